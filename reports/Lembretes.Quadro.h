#pragma once
#include <QList>
#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TFormRelatorioQuadro;

// What the overdue-fee windows ("Mensalidades atrasadas" and its
// per-guardian variant) offer for reminders: "Enviar lembretes" for the
// selected rows (or every listed row, "Todas as parcelas listadas"), gated
// by the right to send them; "Copiar código PIX" of the current row with
// the amount due today; and the date of the current row's last reminder
// (the grid's "Último lembrete" column holds it for every row).
// An instalment reminded today is offered again only when the desk says so.
class TLembretesQuadro : public QObject
{
    Q_OBJECT
public:
    explicit TLembretesQuadro(TFormRelatorioQuadro &janela);

    QPushButton *sbEnviarLembretes = nullptr;
    QPushButton *sbCopiarPix = nullptr;
    QCheckBox *cbTodasParcelas = nullptr;
    QLabel *lblUltimoLembrete = nullptr; // "Último lembrete: 24/12/2026 10:30"

    // The ids of the chosen rows, in the grid's order.
    QList<int> parcelasEscolhidas() const;
    void atualizarUltimoLembrete();

private:
    void enviar();
    // After a sending: the listing read again, the chosen rows chosen again.
    void mostrarEnviados(const QList<int> &escolhidas);
    void copiarPix();

    TFormRelatorioQuadro &m_janela;
};
