#include "Form.Cadastro.Mensagem.Carne.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Sinais.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {
const int kTamanhoMensagem = 255;

// An amount as a plain number: no grouping, only the decimals it needs.
QString numeroSimples(Money valor)
{
    QString s = valor.toDecimalString();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

TFormMensagemCarne::TFormMensagemCarne(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormMensagemCarne"));
    setWindowTitle(QStringLiteral("Mensagem do carnê"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMensagem = new QPlainTextEdit;
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    edtMensagem->setMaximumHeight(110);
    edtMensagem->setReadOnly(true);
    adicionarControle(QStringLiteral("Mensagem"), edtMensagem);
    // The memo holds what the column holds: a longer paste is cut there.
    conectar(edtMensagem, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = edtMensagem->toPlainText();
        if (texto.size() <= kTamanhoMensagem)
            return;
        edtMensagem->setPlainText(texto.left(kTamanhoMensagem));
        edtMensagem->moveCursor(QTextCursor::End);
    });
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseMensagemCarne::New();
    FEntityConfig = TClasseEntityCadastroConfMensalidade::New();
    vincularEntidade(FEntity.get());
}

TFormMensagemCarne::~TFormMensagemCarne() = default;

QString TFormMensagemCarne::mensagemPadrao(Money multa, double juros)
{
    return QStringLiteral("Multa por atraso de R$") + numeroSimples(multa) + QStringLiteral(", Juros por atraso de ")
        + TClasseEntityCadastroConfMensalidade::textoTaxa(juros) + QStringLiteral("%");
}

void TFormMensagemCarne::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntity->listarGrid(DataSource1);
}

void TFormMensagemCarne::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    edtMensagem->clear();
    edtCodigo->setText(linha ? ds.fieldByName(Tab::MENSAGEM_CARNE::ID).asString() : QString());
    if (linha)
        edtMensagem->setPlainText(ds.fieldByName(Tab::MENSAGEM_CARNE::MENSAGEM).asString());
    // Typed in only while a message is being written.
    edtMensagem->setReadOnly(!ds.active() || ds.state() == DataSet::State::Browse);
}

void TFormMensagemCarne::sbNovoClick()
{
    // One message for every booklet: the one there is gets edited.
    if (!SqlDataSet::scalar(QStringLiteral("SELECT FIRST 1 ID FROM MENSAGEM_CARNE")).isNull())
        Recusa::erro(QStringLiteral("ATENÇÃO! Não é possível ter mais de uma mesagem cadastrada"));
    TFormModeloBaseCadastros::sbNovoClick();
    edtMensagem->setFocus();
    edtMensagem->clear();
    // The late charges as the settings stand now.
    FEntityConfig->abrir();
    edtMensagem->setPlainText(mensagemPadrao(FEntityConfig->returMultaAtraso(), FEntityConfig->returnJurosAtraso()));
}

void TFormMensagemCarne::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtMensagem->setFocus();
}

void TFormMensagemCarne::gravarRegistro() { FEntity->getMENSAGEM_CARNE(edtMensagem).gravar(); }

void TFormMensagemCarne::sbExcluirClick()
{
    // The label and buttons tell of a deletion only once the row is gone: a
    // "no" to the question leaves the window as it was. The question comes
    // before the operation opens.
    if (!entidade()->opConfirmarExclusao())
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
