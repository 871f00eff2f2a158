#pragma once
#include "Form.Relatorio.Mensalidades.Quadro.h"

class TLembretesQuadro;

// "Mensalidades atrasadas": the overdue fees, searched by a column or by a
// due-date range, with their number and the sum of their values; overdue
// rows in red; the reminders to the guardians of the chosen fees.
class TFormRelatorioMensalidadesAtrasadas : public TFormRelatorioMensalidadesQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMensalidadesAtrasadas(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    // The route's preselection: the overdue fees.
    void selecionarMensalidadesHoje() { preselecionar(); }

    QLineEdit *edtDataInicial = controle<QLineEdit>("edtDataInicial");
    QLineEdit *edtDataFinal = controle<QLineEdit>("edtDataFinal");
    QPushButton *sbPesquisarData = controle<QPushButton>("sbPesquisarData");

    // The last search: "personalizada" (the search box), "data" (the range)
    // or empty (the overdue fees).
    const QString &FTipoPesquisar = selecao();

    TLembretesQuadro *lembretes = nullptr;

protected:
    bool selecionarContatos() override;
};
