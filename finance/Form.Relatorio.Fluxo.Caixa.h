#pragma once
#include "Form.Modelo.Base.h"
#include <QList>
#include <memory>

class GridModel;
class TEditData;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class iRelatorioFluxoCaixa;

// What came into and went out of the cash in a period: one list per
// movement, their totals and the resulting cash total.
class TFormRelatorioFluxoCaixa : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioFluxoCaixa(QWidget *parent = nullptr);
    ~TFormRelatorioFluxoCaixa() override;

    // The lists, in the order of their panels and pages.
    enum Lista { Mensalidades, Vendas, Contas, Saidas, Caixa, Listas };

    TEditData *DateTimePicker1; // first day
    TEditData *DateTimePicker2; // last day
    QPushButton *SpeedButton1; // search
    QList<QPushButton *> paineis; // "Mensalidades", "Venda / Parcelas", "Contas", "Saídas", "Caixa"
    QStackedWidget *PageControl1;
    QList<QTableView *> grades;
    QList<GridModel *> fontes;
    QList<QPushButton *> exportar;
    QList<QMenu *> menus;
    QLabel *lblMensalidades;
    QLabel *lblVendas;
    QLabel *lblContas;
    QLabel *lblSaidas;
    QLabel *lblCaixa;
    QLabel *lblTotalCaixa;

protected:
    void FormShow() override;

private:
    void calcular();
    void mostrarLista(int lista);
    void exportarLista(int lista);

    std::shared_ptr<iRelatorioFluxoCaixa> FEntity;
};
