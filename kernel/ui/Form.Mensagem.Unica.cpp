#include "Form.Mensagem.Unica.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

TFormMensagemUnica::TFormMensagemUnica(QWidget *parent, const QString &tabela, int tamanho, NovoRecusado novo)
    : TFormModeloBaseCadastros(parent), m_tabela(tabela), m_novo(std::move(novo))
{
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMensagem = new QPlainTextEdit;
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    edtMensagem->setMaximumHeight(110);
    edtMensagem->setReadOnly(true);
    adicionarControle(QStringLiteral("Mensagem"), edtMensagem);
    // The memo holds what the column holds: a longer paste is cut there.
    conectar(edtMensagem, &QPlainTextEdit::textChanged, this, [this, tamanho] {
        const QString texto = edtMensagem->toPlainText();
        if (texto.size() <= tamanho)
            return;
        edtMensagem->setPlainText(texto.left(tamanho));
        edtMensagem->moveCursor(QTextCursor::End);
    });
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
}

void TFormMensagemUnica::preencherCampos()
{
    if (!entidade())
        return;
    DataSet &ds = entidade()->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    edtMensagem->clear();
    edtCodigo->setText(linha ? ds.fieldByName(QStringLiteral("ID")).asString() : QString());
    if (linha)
        edtMensagem->setPlainText(ds.fieldByName(QStringLiteral("MENSAGEM")).asString());
    // Typed in only while a message is being written.
    edtMensagem->setReadOnly(!ds.active() || ds.state() == DataSet::State::Browse);
}

void TFormMensagemUnica::sbNovoClick()
{
    // One message for every booklet: the one there is, at this desk or
    // another, gets edited.
    if (!SqlDataSet::scalar(QStringLiteral("SELECT FIRST 1 ID FROM ") + m_tabela).isNull()) {
        if (m_novo.aviso)
            Recusa::aviso(m_novo.texto);
        Recusa::erro(m_novo.texto);
    }
    TFormModeloBaseCadastros::sbNovoClick();
    edtMensagem->setFocus();
    edtMensagem->clear();
}

void TFormMensagemUnica::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtMensagem->setFocus();
}

void TFormMensagemUnica::sbExcluirClick()
{
    // The label and buttons tell of a deletion only once the row is gone: a
    // "no" to the question leaves the window as it was. The question comes
    // before the operation opens.
    if (!entidade() || !entidade()->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        Database::Transaction operacao;
        excluiu = entidade()->opExcluir();
        operacao.commit();
    }
    if (!excluiu)
        return;
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    mostrarPagina(false);
    lblOperacao->setText(QStringLiteral("Operação > Registro excluído com sucesso"));
}
