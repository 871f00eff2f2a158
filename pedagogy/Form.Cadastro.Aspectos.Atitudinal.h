#pragma once
#include "Form.Cadastro.Aspectos.h"

class iAspectosAtitudinal;

// "Aspectos atitudinal": the attitudinal assessment of a student per module
// and bimester; module and package are required.
class TFormAspectosAtitudinal : public TFormCadastroAspectos
{
    Q_OBJECT
public:
    explicit TFormAspectosAtitudinal(QWidget *parent = nullptr);
    ~TFormAspectosAtitudinal() override;

protected:
    void salvarAspectos() override;
    int localizarPacote(int matricula, QLineEdit *pacote) override;

private:
    std::shared_ptr<iAspectosAtitudinal> FEntityAspectos;
};
