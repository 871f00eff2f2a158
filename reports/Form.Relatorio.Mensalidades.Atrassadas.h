#pragma once
#include "Form.Relatorio.Mensalidades.Quadro.h"

class QLabel;
class QColor;

// "Mensalidades atrasadas": the overdue fees, searched by a column or by a
// due-date range, with their number and the sum of their values; overdue
// rows in red.
class TFormRelatorioMensalidadesAtrasadas : public TFormRelatorioMensalidadesQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMensalidadesAtrasadas(QWidget *parent = nullptr);

    // The route's preselection: the overdue fees.
    void selecionarMensalidadesHoje();

    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QPushButton *sbPesquisarData;
    QLabel *Label2; // "Total: "
    QLabel *lblTotal;

    QString FCampo; // the column of the last search
    QString FTipoPesquisar = QStringLiteral("completa"); // "completa", "personalizada" or "data"

    // The text colour of a listed row: pure red for an unpaid fee due
    // before today, none otherwise.
    QColor corDaLinha(int linha) const;

protected:
    void FormShow() override;
    void SearchBox1InvokeSearch() override;
    bool selecionarContatos() override;
    void aposQuitar() override { totais(); }

private:
    void sbPesquisarDataClick();
    void totais();
};
