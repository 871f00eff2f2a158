/*
 * Declares the enrolment type register: a code box, a type box, and the two overrides that move a
 * row between them and the shared entity.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroTipoMatricula;

// Register of enrolment types.
class TFormCadastroTipoMatriculas : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroTipoMatriculas(QWidget *parent = nullptr);
    ~TFormCadastroTipoMatriculas() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtTipo;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    std::shared_ptr<iCadastroTipoMatricula> FEntity;
};
