#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroHorarios;

// Register of time slots: the start and the end time typed in two masks,
// stored as one text.
class TFormCadastroHorarios : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroHorarios(QWidget *parent = nullptr);
    ~TFormCadastroHorarios() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtInicio;
    QLineEdit *edtTermino;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbSalvarClick() override;

private:
    void validarHorarios();

    std::shared_ptr<iCadastroHorarios> FEntityHorarios;
};
