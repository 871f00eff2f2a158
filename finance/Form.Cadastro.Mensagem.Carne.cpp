/*
 * Edits the booklet message and proposes its first text from the fee settings. FEntity is bound to
 * the window and stores the message, while FEntityConfig is only read for the fine and the
 * interest. sbNovoClick() writes the proposal into the editor, and gravarRegistro() saves what the
 * editor holds by then.
 */
#include "Form.Cadastro.Mensagem.Carne.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include <QPlainTextEdit>

namespace {
const int kTamanhoMensagem = 255;

// An amount as a plain number: no grouping, only the decimals it needs.
QString numeroSimples(Money valor)
{
    QString s = valor.toDecimalString();
    if (s.contains(QLatin1Char('.'))) {
        // The point stops the loop, so zeros of the whole part survive: "100.00" ends as "100" and
        // "2.50" as "2,5" after the replace below. Without a point the block is skipped and "100"
        // stays as it is.
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

TFormMensagemCarne::TFormMensagemCarne(QWidget *parent)
    : TFormMensagemUnica(parent, QStringLiteral("MENSAGEM_CARNE"), kTamanhoMensagem,
        {.texto = QStringLiteral("ATENÇÃO! Não é possível ter mais de uma mesagem cadastrada")})
{
    setObjectName(QStringLiteral("FormMensagemCarne"));
    setWindowTitle(QStringLiteral("Mensagem do carnê"));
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

void TFormMensagemCarne::sbNovoClick()
{
    TFormMensagemUnica::sbNovoClick();
    // The late charges as the settings stand now.
    FEntityConfig->abrir();
    // The charges go in as plain text, so a message already written does not follow later changes
    // in the settings.
    edtMensagem->setPlainText(mensagemPadrao(FEntityConfig->returMultaAtraso(), FEntityConfig->returnJurosAtraso()));
}

void TFormMensagemCarne::gravarRegistro() { FEntity->getMENSAGEM_CARNE(edtMensagem).gravar(); }
