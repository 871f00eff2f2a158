/*
 * Declares the room form, which replaces the base register's steps for filling, writing and
 * saving.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroSala;

// Register of rooms and their seats.
class TFormCadastroSalas : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroSalas(QWidget *parent = nullptr);
    ~TFormCadastroSalas() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtSala;
    QLineEdit *edtVagas;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbSalvarClick() override;

private:
    // Created at the end of the constructor; the three overrides use it without a null check.
    std::shared_ptr<iCadastroSala> FEntitySala;
};
