/*
 * Declares the form that lists and edits the kinds of outflow, filling its fields from one entity
 * and saving through it.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iTipoSaida;

// Register of the kinds of cash outflow.
class TFormTipoSaidas : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormTipoSaidas(QWidget *parent = nullptr);
    ~TFormTipoSaidas() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtTipoSaida;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    // Keeps alive the entity the base form is bound to.
    std::shared_ptr<iTipoSaida> FEntityTipo;
};
