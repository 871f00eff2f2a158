/*
 * Declares the window that edits grading periods, whose entity is shared between filling the boxes
 * and saving them.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iConfigurarBimestre;

// "Informe os bimestres": the list of grading periods.
class TFormConfigBimestre : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormConfigBimestre(QWidget *parent = nullptr);
    ~TFormConfigBimestre() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtBimestre;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    std::shared_ptr<iConfigurarBimestre> FEntityConfig;
};
