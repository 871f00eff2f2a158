/*
 * Declares the form for one class day, its code and its text, where saving an edit also updates
 * the text kept in the classes.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroDias;

// Register of class days.
class TFormCadastroDias : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroDias(QWidget *parent = nullptr);
    ~TFormCadastroDias() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtDias;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbSalvarClick() override;

private:
    std::shared_ptr<iCadastroDias> FEntity;
};
