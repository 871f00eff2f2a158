#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroPromocaoDivulgacao;

// "Cadastro de Promoções ou Divulgações": the school's promotions and
// publicity actions, who ran them and from when to when. Writes no
// event-log line.
class TFormCadastroDivulgacaoPromocao : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroDivulgacaoPromocao(QWidget *parent = nullptr);
    ~TFormCadastroDivulgacaoPromocao() override;

    QLineEdit *edtCodigo, *edtDivulgacao, *edtResponsavel, *edtObservacao;
    QLineEdit *edtDataCadastro, *edtDataInicio, *edtDataTermino;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void pesquisar() override;

private:
    std::shared_ptr<iCadastroPromocaoDivulgacao> FEntity;
};
