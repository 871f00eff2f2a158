/*
 * Edits the reminder text on top of the one-message base window, adds a label listing the tags,
 * and fills a new record with MensagemLembrete::padrao(), which the user can adjust before
 * gravarRegistro() stores it.
 */
#include "Form.Cadastro.Mensagem.Lembrete.h"
#include "Classe.Entity.Cadastro.Mensagem.Lembrete.h"
#include "Mensagem.Lembrete.h"
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const int kTamanhoMensagem = 2000;
}

TFormMensagemLembrete::TFormMensagemLembrete(QWidget *parent)
    : TFormMensagemUnica(parent, QStringLiteral("MENSAGEM_LEMBRETE"), kTamanhoMensagem,
        {.texto = QStringLiteral("ATENÇÃO! Não é possível ter mais de uma mensagem de lembrete cadastrada")})
{
    setObjectName(QStringLiteral("FormMensagemLembrete"));
    setWindowTitle(QStringLiteral("Mensagem de lembrete"));
    // The editor comes from the base, whose constructor has already run. Capping its height leaves
    // room for the tag label added after it.
    edtMensagem->setMaximumHeight(180);
    lblTags = new QLabel(MensagemLembrete::legenda());
    lblTags->setObjectName(QStringLiteral("lblTags"));
    lblTags->setWordWrap(true);
    adicionarControle(QStringLiteral("Tags"), lblTags);
    FEntity = TClasseMensagemLembrete::New();
    vincularEntidade(FEntity.get());
}

TFormMensagemLembrete::~TFormMensagemLembrete() = default;

void TFormMensagemLembrete::sbNovoClick()
{
    TFormMensagemUnica::sbNovoClick();
    edtMensagem->setPlainText(MensagemLembrete::padrao());
}

void TFormMensagemLembrete::gravarRegistro() { FEntity->getMENSAGEM(edtMensagem).gravar(); }
