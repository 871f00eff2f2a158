#include "Painel.Contadores.h"
#include "Classe.Exibir.Total.Matriculas.Dia.Atual.h"
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Classe.Query.h"
#include "Interface.Compromissos.h"
#include "Interfaces.h"
#include "Servicos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "UClasse.CapturarErro.h"
#include <QThread>

qint64 PainelContadores::contar(iQueryFireDac &query, const QString &sql, const QVariantHash &params)
{
    // The database counts; no row is fetched to be counted here.
    query.executeSQL(sql, params);
    return query.TQuery().field(0).asLargeInt();
}

QString PainelContadores::compromissosHoje()
{
    // Today in the stored form, as the agenda's day selection takes it.
    const DiaAgenda hoje = DiaAgenda::de(Clock::today());
    auto query = TclasseQuery::New();
    const qint64 n =
        contar(*query, QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where dia =:d and mes =:m and ano =:a"),
            {{QStringLiteral("d"), hoje.dia}, {QStringLiteral("m"), hoje.mes}, {QStringLiteral("a"), hoje.ano}});
    return QStringLiteral("Temos ") + QString::number(n) + QStringLiteral(" compromissos agendados para hoje");
}

TTextosPainel PainelContadores::calcular()
{
    TTextosPainel textos;
    auto mensalidades = Servicos::criar<iRelatorioMensalidadeAtrasada>();
    textos.lblMensalidadeAtrasada = mensalidades->exibirQtdemensalidades();
    textos.lblMensalidadeHoje = mensalidades->exibirQtdeMensalidadesDataAtual();
    textos.lblCompromissos = compromissosHoje();
    textos.lblTotalMatricula = TClasseEntityExibirTotalMatricula::New()->exibirTotalMatriculaDataAtual();
    textos.lblTotalRecados = TClasseEntityExibirRecados::New()->exibirTotalRecadosAlunos();
    return textos;
}

// Computes the texts on the refresh thread; hands them back by signal.
class TrabalhadorPainel : public QObject
{
    Q_OBJECT
public:
    void calcular()
    {
        try {
            const TTextosPainel t = PainelContadores::calcular();
            m_emFalha = false;
            emit calculado(QStringList{t.lblMensalidadeAtrasada, t.lblMensalidadeHoje, t.lblCompromissos,
                t.lblTotalMatricula, t.lblTotalRecados});
        } catch (const std::exception &e) {
            // A failed refresh keeps the last texts; the error goes to the log
            // only, once per outage: the refreshes that fail after it (every
            // ten seconds while the server is away) add nothing.
            if (!m_emFalha)
                TException::instance().RegistrarErro(
                    QStringLiteral("formPrincialQuentara"), QStringLiteral("Painel"), e);
            m_emFalha = true;
            emit falhou();
        }
    }

private:
    bool m_emFalha = false;

public:
signals:
    void calculado(const QStringList &textos);
    void falhou();
};

TAtualizacaoPainel::TAtualizacaoPainel(QObject *parent) : QObject(parent)
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("painel"));
    m_trabalhador = new TrabalhadorPainel;
    m_trabalhador->moveToThread(m_thread);
    connect(
        m_thread, &QThread::finished, m_trabalhador, [] { Database::closeThreadConnection(); }, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_trabalhador, &QObject::deleteLater);
    connect(m_trabalhador, &TrabalhadorPainel::calculado, this, [this](const QStringList &t) {
        m_atualizando = false;
        emit calculado({t.value(0), t.value(1), t.value(2), t.value(3), t.value(4)});
        emit terminou();
    });
    connect(m_trabalhador, &TrabalhadorPainel::falhou, this, [this] {
        m_atualizando = false;
        emit terminou();
    });
    m_thread->start();
}

TAtualizacaoPainel::~TAtualizacaoPainel()
{
    m_thread->quit();
    m_thread->wait();
}

void TAtualizacaoPainel::iniciar()
{
    if (m_atualizando)
        return; // the last refresh is still running
    m_atualizando = true;
    QMetaObject::invokeMethod(m_trabalhador, &TrabalhadorPainel::calcular, Qt::QueuedConnection);
}

#include "Painel.Contadores.moc"
