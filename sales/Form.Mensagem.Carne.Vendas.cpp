/*
 * Edits the single message of the sales booklets on top of the base form, which gets the column's
 * size as its limit and the text of a warning. An event filter on the edit box refreshes the
 * character count, and gravarRegistro passes the text to the entity to be stored.
 */
#include "Form.Mensagem.Carne.Vendas.h"
#include "Classe.Entity.Mensagem.Carne.Vendas.h"
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
QString total(int caracteres) { return QStringLiteral("Total de caracteres: ") + QString::number(caracteres); }
} // namespace

TFormMensagemCarneVendas::TFormMensagemCarneVendas(QWidget *parent)
    : TFormMensagemUnica(parent, QStringLiteral("MENSGEM_CARNE_VENDAS"),
        TEntityMensagemCarneVendas::colunas()[QStringLiteral("MENSAGEM")].tamanho,
        {.texto = QStringLiteral("ATENÇÃO! Não é possível ter mais de duas configurações cadastradas no sistema"),
            .aviso = true})
{
    setObjectName(QStringLiteral("FormMensagemCarneVendas"));
    setWindowTitle(QStringLiteral("Mensagem do carnê das vendas"));
    lblTotalCaracteres = new QLabel(total(0));
    lblTotalCaracteres->setObjectName(QStringLiteral("lblTotalCaracteres"));
    adicionarControle(QString(), lblTotalCaracteres);
    // The count is of the text as it stands when a key is pressed, before
    // the key itself.
    edtMensagem->installEventFilter(this);
    FEntity = TEntityMensagemCarneVendas::New();
    // The base gets a plain pointer, so FEntity has to keep the entity alive for as long as the
    // base may use it.
    vincularEntidade(FEntity.get());
}

TFormMensagemCarneVendas::~TFormMensagemCarneVendas() = default;

bool TFormMensagemCarneVendas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtMensagem && event->type() == QEvent::KeyPress)
        lblTotalCaracteres->setText(total(static_cast<int>(edtMensagem->toPlainText().size())));
    // The event is passed on after the count, so the key still reaches the edit box.
    return TFormMensagemUnica::eventFilter(watched, event);
}

void TFormMensagemCarneVendas::gravarRegistro() { FEntity->getMENSAGEM(edtMensagem->toPlainText()).gravar(); }
