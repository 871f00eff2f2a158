#pragma once
#include "Form.Modelo.Localizar.h"
#include "Money.h"
#include <memory>

class QLineEdit;
class QPushButton;
class iLocalizarVenda;

// "Localizar venda": find one sale and return its number and total. A sale
// already reversed cannot be chosen. The caller shows the window modally and
// reads retornarCodigo and retornarValor afterwards: both 0 when the user
// left without choosing.
class TFormLocalizarVenda : public TFormModeloLocalizar
{
    Q_OBJECT
public:
    explicit TFormLocalizarVenda(QWidget *parent = nullptr);
    ~TFormLocalizarVenda() override;

    int retornarCodigo() const { return FCodigoVenda; }
    Money retornarValor() const { return FValorVenda; }

    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QPushButton *sbPesquisarData;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pesquisar();
    void pesquisarPeriodo();
    void selecionar();

    std::shared_ptr<iLocalizarVenda> FEntity;
    int FCodigoVenda = 0;
    Money FValorVenda;
};
