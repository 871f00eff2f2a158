#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class TEditMoeda;
class iCadastroConfigurarMensalidades;
class iCadastroMatriculaParcelas;
namespace MensalidadesUi {
class EmpresaRecibo;
}

// "Quitar Mensalidade": pays one instalment, handed in by the route with its
// package, with its late charges, discount, surcharge and payer; offers the
// receipt and closes. It checks the cash desk itself when paying. F2 pays,
// F6 is "Cancelar".
class TFormPagamentoMensalidadeAcessoRapido : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormPagamentoMensalidadeAcessoRapido(QWidget *parent = nullptr);
    ~TFormPagamentoMensalidadeAcessoRapido() override;

    // The instalment to pay and the package the receipt names; set before
    // the window is shown.
    void Parcela(int value) { FParcela = value; }
    void NomePacote(const QString &value) { FNomePacote = value; }

    QLineEdit *edtParcelaNumero;
    TEditMoeda *edtParcelaValor;
    TEditMoeda *edtParcelaJuros;
    TEditMoeda *edtParcelaMulta;
    TEditMoeda *edtParcelaDesconto;
    TEditMoeda *edtParcelaAcrescimo;
    TEditMoeda *edtParcelaValorPago;
    QLineEdit *edtParcelaMotivoDesconto;
    QLineEdit *edtParcelaMotivoAcrescimo;
    QLineEdit *edtParcelaVencimento;
    QLineEdit *edtParcelaDataPagamento;
    QLineEdit *edtHorario;
    QComboBox *edtParcelaFormaPagamento;
    QComboBox *edtParcelaSituacao;
    QLineEdit *edtParcelaPagamentoEfeutadoPor;
    QLineEdit *edtParcelaObservacao;
    QPushButton *sbParcelaQuitar;
    QPushButton *sbParcelaCancelar;
    QPushButton *sbVoltar;
    GridModel *DataSource1; // the instalment being paid

protected:
    void FormShow() override;

private:
    void atualizarTotal();
    void sbParcelaQuitarClick();

    std::shared_ptr<iCadastroMatriculaParcelas> FEntityMensalidade;
    std::shared_ptr<iCadastroConfigurarMensalidades> FEntityConfig;
    std::unique_ptr<MensalidadesUi::EmpresaRecibo> F_DataSourceEmpresa;
    int FParcela = 0;
    QString FNomePacote;
    double FJurosAtraso = 0;
    Money FMultaAtraso;
};
