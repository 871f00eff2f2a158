#pragma once
#include "Form.Mensagem.Unica.h"
#include "Money.h"
#include <memory>

class iCadastroConfigurarMensalidades;
class iMensagemCarne;

// "Mensagem do carnê": the one message printed on every payment booklet.
// A new one starts from the late charges of the fee settings.
class TFormMensagemCarne : public TFormMensagemUnica
{
    Q_OBJECT
public:
    explicit TFormMensagemCarne(QWidget *parent = nullptr);
    ~TFormMensagemCarne() override;

    // The line a new message starts from: "Multa por atraso de R$" + the
    // fine + ", Juros por atraso de " + the rate + "%", both numbers with a
    // decimal comma, no grouping and no trailing zeros.
    static QString mensagemPadrao(Money multa, double juros);

protected:
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    std::shared_ptr<iMensagemCarne> FEntity;
    std::shared_ptr<iCadastroConfigurarMensalidades> FEntityConfig;
};
