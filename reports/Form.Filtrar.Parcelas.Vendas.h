#pragma once
#include "Form.Filtro.Relatorio.h"

class iRelatorioParcelasVendas;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Filtrar pesquisa" of the sale instalments report: it selects on the
// report's own query class, so the report's grid shows the rows at once.
// Each group checks its dates and selects by due-date range and status
// ("Pagas" stands for "Pago"), the second with part of the customer's name
// anywhere in it; the dialog closes only when rows were found.
class TFormFiltrarParcelasVendas : public TFormFiltroRelatorio
{
    Q_OBJECT
public:
    explicit TFormFiltrarParcelasVendas(iRelatorioParcelasVendas &entity, QWidget *parent = nullptr);

    QPushButton *sbFechar = nullptr; // the close picture of the title bar
    QPushButton *btnFechar = nullptr; // "Fechar"
    QLineEdit *edtDataInicial1 = nullptr;
    QLineEdit *edtDataFinal1 = nullptr;
    QComboBox *cbSituacao1 = nullptr;
    QPushButton *sbPesquisar1 = nullptr;
    QLineEdit *edtDataInicial2 = nullptr;
    QLineEdit *edtDataFinal2 = nullptr;
    QComboBox *cbSituacao2 = nullptr;
    QLineEdit *edtNomeCliente = nullptr;
    QPushButton *sbPesquisar2 = nullptr;

private:
    void pesquisar(QLineEdit *inicio, QLineEdit *fim, QComboBox *situacao, QLineEdit *cliente);

    iRelatorioParcelasVendas &FEntity;
};
