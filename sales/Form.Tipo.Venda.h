#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include "Operacoes.Vendas.h"

class QPushButton;
class QRadioButton;

// "Selecione o tipo da venda": cash or instalments, then the finishing
// window of that kind, modal. Closes itself once that window stored the
// sale (its status "finalizada" is copied here).
class TFormTipoVenda : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormTipoVenda(QWidget *parent = nullptr);

    TFormTipoVenda &NomeCliente(const QString &value);
    TFormTipoVenda &CPFCliente(const QString &value);
    TFormTipoVenda &CodigoAluno(int value);
    TFormTipoVenda &Itens(const QList<OperacoesVendas::Item> &value);
    TFormTipoVenda &ValorVenda(Money value);
    QString StatusVendas() const { return FStatus; }
    int codigoVenda() const { return FCodigoVenda; }

    QRadioButton *rbAVista, *rbParcelada;
    QPushButton *sbConfirmar, *sbCancelar;

protected:
    void FormShow() override;

private:
    void confirmar();

    QString FNome, FCpf, FStatus;
    int FCodigoAluno = 0;
    int FCodigoVenda = 0;
    Money FValor;
    QList<OperacoesVendas::Item> FItens;
};
