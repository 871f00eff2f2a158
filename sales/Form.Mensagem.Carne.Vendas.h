#pragma once
#include "Form.Mensagem.Unica.h"
#include <memory>

class QLabel;
class iMensagemCarneVendas;

// "Mensagem do carnê das vendas": the one message printed on the booklets
// of instalment sales, with a count of the characters typed.
class TFormMensagemCarneVendas : public TFormMensagemUnica
{
    Q_OBJECT
public:
    explicit TFormMensagemCarneVendas(QWidget *parent = nullptr);
    ~TFormMensagemCarneVendas() override;

    QLabel *lblTotalCaracteres;

protected:
    void gravarRegistro() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<iMensagemCarneVendas> FEntity;
};
