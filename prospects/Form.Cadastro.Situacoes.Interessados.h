#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroSituacaoInteressados;

// "Cadastro de situações dos interessados": the follow-up situations the
// prospects window offers. The grid only: no search, export or print.
class TFormCadastroSituacoesInteressados : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroSituacoesInteressados(QWidget *parent = nullptr);
    ~TFormCadastroSituacoesInteressados() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtSituacao;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    std::shared_ptr<iCadastroSituacaoInteressados> FEntity;
};
