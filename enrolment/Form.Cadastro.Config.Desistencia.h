/*
 * Ties two edits to one entity through the base form's hooks for filling the boxes and for saving
 * them.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroConfigDeistenciaCanceladosAlunos;

// Register of the reasons for dropping out, cancelling and locking.
class TFormCadastroConfigDesistencia : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroConfigDesistencia(QWidget *parent = nullptr);
    ~TFormCadastroConfigDesistencia() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtMotivo;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    // Owns the entity; the base form is given only a plain pointer.
    std::shared_ptr<iCadastroConfigDeistenciaCanceladosAlunos> FEntity;
};
