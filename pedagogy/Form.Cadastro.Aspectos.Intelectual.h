#pragma once
#include "Form.Cadastro.Aspectos.h"

class iApesctoIntelectual;

// "Aspectos intelectual": the intellectual assessment of a student per
// module and bimester; module and package may be left out.
class TFormAspectosIntelectual : public TFormCadastroAspectos
{
    Q_OBJECT
public:
    explicit TFormAspectosIntelectual(QWidget *parent = nullptr);
    ~TFormAspectosIntelectual() override;

protected:
    void salvarAspectos() override;
    int localizarPacote(int matricula, QLineEdit *pacote) override;

private:
    std::shared_ptr<iApesctoIntelectual> FEntityAspectos;
};
