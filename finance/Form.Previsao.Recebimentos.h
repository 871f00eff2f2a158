#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class SqlDataSet;
class iPrevisaoRecebimento;

// Fees to receive in a period, every overdue fee, and the fees received in
// the period, each with its total in whole reais.
class TFormPrevisaoRecebimentos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormPrevisaoRecebimentos(QWidget *parent = nullptr);
    ~TFormPrevisaoRecebimentos() override;

    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QPushButton *btnPesquisar;
    QTableView *DBGridAReceber;
    QTableView *DBGridAtrasadas;
    QTableView *DBGridPagas;
    GridModel *DataSource_AReceber;
    GridModel *DataSource_Atrasadas;
    GridModel *DataSource_Pagas;
    QLabel *lblTotalAReceber;
    QLabel *lblTotalAtrasadas;
    QLabel *lblTotalPagas;
    QMenu *PopupAReceber;
    QMenu *PopupAtrasadas;
    QMenu *PopupPagas;
    QPushButton *btnExportarAReceber;
    QPushButton *btnExportarAtrasadas;
    QPushButton *btnExportarPagas;

    // The lists, for their pop-up menus.
    enum Lista { AReceber, Atrasadas, Pagas };
    // "Visualizar": the list enlarged in a window of its own (nothing when empty).
    void visualizar(int lista);
    void exportarLista(int lista);

protected:
    void FormShow() override;

private:
    void selecionar();
    // What the grids show: id, enrolment, value, number, due date and
    // state ("Pago"), and the amount paid in the paid list.
    static void mostrarColunas(SqlDataSet &ds, bool pagas);
    SqlDataSet &dados(int lista);

    std::shared_ptr<iPrevisaoRecebimento> FEntity;
};

// One list of the forecast, enlarged.
class TFormPrevisaoRecebimentosVisualizar : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormPrevisaoRecebimentosVisualizar(QWidget *parent = nullptr);

    QTableView *DBGrid1;
    GridModel *DataSource1;
};
