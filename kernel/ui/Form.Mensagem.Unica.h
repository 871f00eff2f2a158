#pragma once
#include "Form.Modelo.Cadastros.h"

class QPlainTextEdit;

// The register of a table that keeps one message (a payment booklet's): its
// code and a memo that takes no more than the column holds (a longer paste
// is cut there), "Novo" refused while the message exists (it is edited
// instead), and a delete that tells of itself only once the row is gone.
class TFormMensagemUnica : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    QLineEdit *edtCodigo;
    QPlainTextEdit *edtMensagem;

protected:
    struct NovoRecusado
    {
        QString texto; // why a second message is refused
        bool aviso = false; // a warning box, else an error box
    };
    // tabela: the table holding the message; tamanho: what its column holds.
    TFormMensagemUnica(QWidget *parent, const QString &tabela, int tamanho, NovoRecusado novo);

    void preencherCampos() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;

private:
    QString m_tabela;
    NovoRecusado m_novo;
};
