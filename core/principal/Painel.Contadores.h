#pragma once
#include <QObject>
#include <QString>
#include <QVariantHash>

class QThread;
class TrabalhadorPainel;
class iQueryFireDac;

// The five texts of the main window's dashboard tiles, named after the
// labels that show them.
struct TTextosPainel
{
    QString lblMensalidadeAtrasada; // "Há n mensalidade(s) atrasada(s)"
    QString lblMensalidadeHoje; // "Há n mensalidade(s) com vencimento  para hoje"
    QString lblCompromissos; // "Temos n compromissos agendados para hoje"
    QString lblTotalMatricula; // "n nova(s) matrícula(s) realizada(s) hoje"
    QString lblTotalRecados; // " Há n recado(s) anotado(s) para hoje"
};

// The dashboard counters. Every count runs on the calling thread's database
// connection and touches no widget, so the ten-second refresh can run on a
// worker thread with a connection of its own for the task:
//
//     Database::ThreadConnection conexao;
//     const TTextosPainel textos = PainelContadores::calcular();
//
// and hand the texts to the labels on the main thread. A database error is
// raised to the caller (the refresh then leaves the labels as they were).
// "Today" is the clock's date at the moment each count runs.
namespace PainelContadores {
// All five texts.
TTextosPainel calcular();
// The appointments of today's day, month and year, done or not.
QString compromissosHoje();
// Runs a SELECT COUNT(*) statement on a query object (which is left open on
// its result) and returns the count.
qint64 contar(iQueryFireDac &query, const QString &sql, const QVariantHash &params);
} // namespace PainelContadores

// The dashboard refresh in the background: the texts are computed on a
// thread of its own, with its own database connection kept for the
// thread's life, and handed back on the owner's thread. At most one refresh
// runs at a time; a failed one is logged and leaves the texts as they were.
class TAtualizacaoPainel : public QObject
{
    Q_OBJECT
public:
    explicit TAtualizacaoPainel(QObject *parent = nullptr);
    ~TAtualizacaoPainel() override;
    // Starts a refresh unless one is running.
    void iniciar();
    bool atualizando() const { return m_atualizando; }

signals:
    void calculado(const TTextosPainel &textos);
    void terminou(); // after every refresh, failed or not

private:
    bool m_atualizando = false;
    QThread *m_thread = nullptr;
    TrabalhadorPainel *m_trabalhador = nullptr;
};
