#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class QLineEdit;
class QPushButton;
class TEditMoeda;
class iControleCaixa;

// Opening a new desk, or reopening today's closed desk, from the menu. What
// it offers depends on the status read when it is shown: a new desk only
// when the last desk was closed on an earlier day, reopening only when
// today's desk is closed.
class TFormAberturaCaixaManual : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAberturaCaixaManual(QWidget *parent = nullptr);
    ~TFormAberturaCaixaManual() override;

    TEditMoeda *edtValorCaixa;
    TEditMoeda *edtValorInformado;
    QLineEdit *edtObservacao;
    QPushButton *sbOperacaoCaixa; // "Iniciar novo caixa"
    QPushButton *sbCancelar;
    QPushButton *sbReabrirCaixa; // "Reabrir caixa atual"

protected:
    void FormShow() override;

private:
    void sbOperacaoCaixaClick();
    void sbReabrirCaixaClick();

    std::shared_ptr<iControleCaixa> FEntityCaixa;
    QString FStatusCaixa;
    Money FValorUltimoCaixa;
};
