#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroMarketing;

// "Cadastro de Marketing": the channels that bring students and prospects.
// No search, export or print.
class TFormCadastroMarketing : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroMarketing(QWidget *parent = nullptr);
    ~TFormCadastroMarketing() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtMarketing;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    std::shared_ptr<iCadastroMarketing> FEntity;
};
