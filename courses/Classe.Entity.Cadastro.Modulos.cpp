/*
 * Describes the MODULOS table and converts its form controls into column values. The setters
 * differ in how they treat an empty control: durations and most prices become zero through the
 * helpers duracao and valor, while the name and the instalment price are refused. Refusals go
 * through Recusa::erro, and a failed deletion is explained to the user by relatarFalhaExclusao.
 */
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Colunas.Montar.h"
#include "Numero.Decimal.h"
#include "Recusa.h"
#include "Database.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include <QLineEdit>

namespace {
// A setter's refusal: focus the control, show the text once the running
// operation has ended, end the save.
} // namespace

const Colunas::Tabela &TClasseEntityCadastroModuloas::colunas()
{
    using Colunas::coluna;
    static const Colunas::Tabela tabela(QStringLiteral("MODULOS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("MODULO", FieldType::String, "Modulo", 100, 30),
            coluna("DURACAO_MEDIA_MESES", FieldType::Float, "Duração meses"),
            coluna("DURACAO_MEDIA_HORAS", FieldType::Float, "Duração horas"),
            coluna("VALOR_MODULO_AVISTA", FieldType::Money, "Vlr mod a vista"),
            coluna("VALOR_MODULO_DESCONTO", FieldType::Money, "Vlr mod desconto"),
            coluna("VALOR_PARCELADO", FieldType::Money, "Vlr parcelado"),
            coluna("VALOR_POR_PARCELA", FieldType::Money, "Vlr parcela"),
            coluna("OBS", FieldType::String, "Observação", 500, 30),
        },
        {QStringLiteral("ID"), QStringLiteral("MODULO"), QStringLiteral("VALOR_MODULO_AVISTA"),
            QStringLiteral("VALOR_PARCELADO"), QStringLiteral("VALOR_POR_PARCELA")});
    return tabela;
}

TClasseEntityCadastroModuloas::TClasseEntityCadastroModuloas() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroModulos> TClasseEntityCadastroModuloas::New()
{
    return std::make_shared<TClasseEntityCadastroModuloas>();
}

// Public entry to Decimal::ler, also used by the worked-hours entity; the result says whether the
// text was a number, so valor should be used only after true.
bool TClasseEntityCadastroModuloas::lerNumero(const QString &texto, double *valor)
{
    return Decimal::ler(texto, valor);
}

QString TClasseEntityCadastroModuloas::textoNumero(double valor) { return Decimal::texto(valor); }

iCadastroModulos &TClasseEntityCadastroModuloas::getID(int value)
{
    // Kept in the member only; this call does not put the ID column into the record.
    FID = value;
    return *this;
}

iCadastroModulos &TClasseEntityCadastroModuloas::getID(QLineEdit *) { return *this; }

iCadastroModulos &TClasseEntityCadastroModuloas::getMODULO(QLineEdit *value)
{
    // Only an empty name is refused; blanks are a name.
    return exigirTexto(QStringLiteral("MODULO"), value, QStringLiteral("Você precisa informar um nome para o Modulo"));
}

// Common path of both duration setters; coluna is the field to fill and campo the name shown in
// the refusal.
iCadastroModulos &TClasseEntityCadastroModuloas::duracao(
    const QString &coluna, QLineEdit *controle, const QString &campo)
{
    const QString texto = Cadastro::texto(controle);
    // Empty means zero, not an error. The text is not trimmed, so blanks go on to lerNumero.
    if (texto.isEmpty())
        return definir(coluna, 0.0);
    double valor = 0;
    if (!lerNumero(texto, &valor))
        Recusa::erro(QStringLiteral("Você deve  informar um valor válido para o campo \"") + campo, controle);
    return definir(coluna, valor);
}

iCadastroModulos &TClasseEntityCadastroModuloas::getDURACAO_MEDIA_MESES(QLineEdit *value)
{
    return duracao(QStringLiteral("DURACAO_MEDIA_MESES"), value, QStringLiteral("Duração média em meses "));
}

iCadastroModulos &TClasseEntityCadastroModuloas::getDURACAO_MEDIA_HORAS(QLineEdit *value)
{
    return duracao(QStringLiteral("DURACAO_MEDIA_HORAS"), value, QStringLiteral("Duração média em horas "));
}

// Common path of three of the price setters. The instalment price stays out of it because it has
// no zero default.
iCadastroModulos &TClasseEntityCadastroModuloas::valor(
    const QString &coluna, TEditMoeda *controle, const QString &campo)
{
    // A null control is treated like an empty one and stores zero money, which also keeps the
    // reading below from dereferencing null.
    if (!controle || controle->text().isEmpty())
        return definir(coluna, QVariant::fromValue(Money()));
    try {
        // Money travels in a QVariant as its own type, so the amount does not pass through a
        // double on the way to the record.
        return definir(coluna, QVariant::fromValue(controle->valor()));
    } catch (const Exception &) {
        // Replaces the control's own error with one naming the field. No return follows, so this
        // function depends on Recusa::erro never coming back.
        Recusa::erro(
            QStringLiteral("Você deve informar um valor válido no campo \"") + campo + QStringLiteral("\" "), controle);
    }
}

iCadastroModulos &TClasseEntityCadastroModuloas::getVALOR_MODULO_AVISTA(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_MODULO_AVISTA"), value, QStringLiteral("Valor do Modulo a vista"));
}

iCadastroModulos &TClasseEntityCadastroModuloas::getVALOR_MODULO_DESCONTO(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_MODULO_DESCONTO"), value, QStringLiteral("Valor do Modulo com desconto"));
}

iCadastroModulos &TClasseEntityCadastroModuloas::getVALOR_PARCELADO(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_PARCELADO"), value, QStringLiteral("Valor parcelado"));
}

iCadastroModulos &TClasseEntityCadastroModuloas::getVALOR_POR_PARCELA(TEditMoeda *value)
{
    // No empty case: an empty instalment is as wrong as a misspelt one.
    try {
        // A missing control is raised as an Exception with no text, just to reach the handler
        // below and be refused like an unreadable amount.
        if (!value)
            throw Exception(QString());
        return definir(QStringLiteral("VALOR_POR_PARCELA"), QVariant::fromValue(value->valor()));
    } catch (const Exception &) {
        Recusa::erro(QStringLiteral("ERRO!, Você deve informar um valor valido para o campo Valor por parcela"), value);
    }
}

iCadastroModulos &TClasseEntityCadastroModuloas::getOBS(QLineEdit *value)
{
    // Free text without a check; an empty note is accepted.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

void TClasseEntityCadastroModuloas::relatarFalhaExclusao(const Exception &erro)
{
    // Another desk's change in the way keeps its own warning; anything else
    // is a module that packages or enrolments still hold.
    if (dynamic_cast<const EConcorrencia *>(&erro)) {
        // The empty first argument adds no text of this entity's own, and the return keeps the
        // "already in use" message from appearing as well.
        Cadastro::relatarFalha(QString(), erro);
        return;
    }
    // The message box waits until the transaction has ended, so it does not hold the transaction
    // open while the user reads. The lambda captures nothing and so does not depend on erro or
    // this object still existing by then.
    Database::Transaction::afterEnd([] {
        Msg::error(QStringLiteral("ERRO! Não foi possível excluir o registro. Este Modulo / Curso já está adicionado a "
                                  "algum Pacote ou Matrícula"));
    });
}
