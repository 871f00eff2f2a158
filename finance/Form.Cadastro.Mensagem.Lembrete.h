#pragma once
#include "Form.Mensagem.Unica.h"
#include <memory>

class iMensagemLembrete;
class QLabel;

// "Mensagem de lembrete": the one text of the reminders sent from the
// overdue-fee windows, with the tags it may use listed below it. A new one
// starts from the program's own text.
class TFormMensagemLembrete : public TFormMensagemUnica
{
    Q_OBJECT
public:
    explicit TFormMensagemLembrete(QWidget *parent = nullptr);
    ~TFormMensagemLembrete() override;

    QLabel *lblTags = nullptr;

protected:
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    std::shared_ptr<iMensagemLembrete> FEntity;
};
