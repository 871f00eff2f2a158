#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditMoeda;
class TGradeMensalidades;
class iCadastroConfigurarMensalidades;
class iCadastroMatriculaParcelas;
namespace MensalidadesUi {
class EmpresaRecibo;
}

// "Quitar mensalidade": pays one instalment found through the lookup (or
// handed in by a report) with its late charges, discount and surcharge,
// offers the receipt, and reverses a payment. It stays open for the next
// instalment. The main window opens it only while the cash desk is open.
class TFormQuitarMensalidade : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormQuitarMensalidade(QWidget *parent = nullptr);
    ~TFormQuitarMensalidade() override;

    // Lists the instalment of that id (as text) in the grid.
    void SelecionarMensalidade(const QString &parcela);

    QTableView *DBGrid1;
    TGradeMensalidades *DataSource1;
    QLineEdit *edtParcela;
    QLineEdit *edtMatricula;
    QLineEdit *edtNome;
    QLineEdit *edtNumParcela;
    QLineEdit *edtVencimento;
    TEditMoeda *edtValorDaParcela;
    TEditMoeda *edtJuros;
    TEditMoeda *edtMulta;
    TEditMoeda *edtDesconto;
    TEditMoeda *edtAcrescimo;
    TEditMoeda *edtTotalDaParcela;
    QLineEdit *edtMotivoDesconto;
    QLineEdit *edtMotivoAcrescimo;
    QLineEdit *edtDataDePagamento;
    QLineEdit *edtHorario;
    QComboBox *edtFormaDePagamento;
    QComboBox *edtSituacao;
    QLineEdit *edtObservacao;
    QPushButton *sbLocalizar;
    QPushButton *sbQuitar;
    QPushButton *sbCancelarPagamento;
    QPushButton *sbCancelar;
    QLabel *lblOperacao; // hidden

protected:
    void FormShow() override;

private:
    void preencherCampos();
    void sbLocalizarClick();
    void DBGrid1CellClick(const QModelIndex &indice);
    void atualizarTotal();
    void sbQuitarClick();
    void sbCancelarPagamentoClick();
    void sbCancelarClick();
    void botoes(bool localizar, bool quitar, bool cancelarPagamento, bool cancelar);

    std::shared_ptr<iCadastroMatriculaParcelas> FEntityMensalidade;
    std::shared_ptr<iCadastroConfigurarMensalidades> FEntityConfig;
    std::unique_ptr<MensalidadesUi::EmpresaRecibo> F_DataSourceEmpresa;
    double FJurosAtraso = 0;
    Money FMultaAtraso;
};
