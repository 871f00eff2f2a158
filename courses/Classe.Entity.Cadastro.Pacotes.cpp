/*
 * Describes the PACOTE table and turns the controls of the package form into column values. Most
 * prices pass through valor, the durations are parsed in their own setters, and all of them end in
 * definir. Blank prices and durations become zero, except the instalment price, which must be
 * filled in; negative or unreadable ones are refused. After a save, retonarIDPacote supplies the
 * package's ID.
 */
#include "Classe.Entity.Cadastro.Pacotes.h"
#include "Colunas.Montar.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Numero.Decimal.h"
#include "Database.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityCadastroPacotes::colunas()
{
    using Colunas::coluna;
    // Built once and shared by all instances. Every column but ID is named again as a string in a
    // setter below, so a column renamed here must be renamed there too.
    static const Colunas::Tabela tabela(QStringLiteral("PACOTE"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("NOME_PACOTE", FieldType::String, "Nome do pacote", 100, 35),
            coluna("VALOR_AVISTA", FieldType::Money, "Valor a vista"),
            coluna("VALOR_PARCELADO", FieldType::Money, "Valor parcelado (Total)"),
            coluna("VALOR_COM_DESCONTO", FieldType::Money, "Valor com desconto"),
            coluna("DURACAO_MESES", FieldType::Integer, "Duração em meses"),
            coluna("DURACAO_HORAS", FieldType::Float, "Duração em horas"),
            coluna("VALOR_POR_PARCELA", FieldType::Money, "Valor por parcela"),
            coluna("OBS", FieldType::String, "Observação", 500, 40),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_PACOTE"), QStringLiteral("VALOR_AVISTA"),
            QStringLiteral("VALOR_PARCELADO"), QStringLiteral("VALOR_POR_PARCELA")});
    return tabela;
}

TClasseEntityCadastroPacotes::TClasseEntityCadastroPacotes() : TEntidadeCadastro(colunas())
{
    FTextoSucesso.clear(); // the window reports the save once its module rows are written
}

std::shared_ptr<iCadastroPacote> TClasseEntityCadastroPacotes::New()
{
    return std::make_shared<TClasseEntityCadastroPacotes>();
}

iCadastroPacote &TClasseEntityCadastroPacotes::getID(int value)
{
    FID = value;
    return *this;
}

// The control is ignored; only the int overload changes FID.
iCadastroPacote &TClasseEntityCadastroPacotes::getID(QLineEdit *) { return *this; }

// The name is the one text column that must be filled in; getOBS accepts an empty one.
iCadastroPacote &TClasseEntityCadastroPacotes::getNOME_PACOTE(QLineEdit *value)
{
    return exigirTexto(
        QStringLiteral("NOME_PACOTE"), value, QStringLiteral("Você precisa informar um nome para este pacote"));
}

// Shared by three of the four price setters. getVALOR_POR_PARCELA stays out of it because the
// blank case here would turn a missing instalment into zero.
iCadastroPacote &TClasseEntityCadastroPacotes::valor(
    const QString &coluna, TEditMoeda *controle, const QString &mensagem)
{
    // A missing control counts as blank, and so does text of spaces only: both store a zero amount
    // without a message. The null test comes first because text() is then called on the control.
    if (!controle || controle->text().trimmed().isEmpty())
        return definir(coluna, QVariant::fromValue(Money()));
    // A price below zero is no price: refused as text that is none.
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, mensagem)));
}

// The message is used only when the typed text is refused; a blank box is stored as zero. The next
// two setters work the same way.
iCadastroPacote &TClasseEntityCadastroPacotes::getVALOR_AVISTA(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_AVISTA"), value,
        QStringLiteral("Você precisa informar um valor valido para o campo \"Valor a vista\""));
}

iCadastroPacote &TClasseEntityCadastroPacotes::getVALOR_PARCELADO(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_PARCELADO"), value,
        QStringLiteral("Você precisa informar um valor valido para o campo \"Valor Parcelado\""));
}

iCadastroPacote &TClasseEntityCadastroPacotes::getVALOR_COM_DESCONTO(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_COM_DESCONTO"), value,
        QStringLiteral("Cocê precisa informar um valor valido para o campo \"Valor com desconto\""));
}

// Blank text gives 0 and "12" gives 12. "2,5" is refused because toInt takes whole numbers only,
// and "-1" is refused by the sign test even though it parses. A number too large for an int also
// fails in toInt.
iCadastroPacote &TClasseEntityCadastroPacotes::getDURACAO_MESES(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        return definir(QStringLiteral("DURACAO_MESES"), 0);
    bool ok = false;
    const int meses = texto.toInt(&ok);
    if (!ok || meses < 0)
        Recusa::erro(QStringLiteral("Você precisa informar uma valor valido para o campo \"Duração em meses\""), value);
    return definir(QStringLiteral("DURACAO_MESES"), meses);
}

iCadastroPacote &TClasseEntityCadastroPacotes::getDURACAO_HORAS(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    // The zero is written as a double to match the Float column, unlike the integer zero used for
    // the months.
    if (texto.isEmpty())
        return definir(QStringLiteral("DURACAO_HORAS"), 0.0);
    double horas = 0;
    // The sign is tested only once the text has been read, as || stops at a failed ler. Hours may
    // have a fraction, so this goes through Decimal and not toInt.
    if (!Decimal::ler(texto, &horas) || horas < 0)
        Recusa::erro(QStringLiteral("Você precisa informar um valor valido para o campo \"Duraçao em horas\""), value);
    return definir(QStringLiteral("DURACAO_HORAS"), horas);
}

iCadastroPacote &TClasseEntityCadastroPacotes::getVALOR_POR_PARCELA(TEditMoeda *value)
{
    // No empty case: an empty instalment is as wrong as a misspelt one.
    return definir(QStringLiteral("VALOR_POR_PARCELA"),
        QVariant::fromValue(TEditMoeda::exigir(
            value, QStringLiteral("ERRO! Você precisa informar um valor valido no campo Valor por parcela"))));
}

iCadastroPacote &TClasseEntityCadastroPacotes::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// An open query with rows decides the answer, even if another package was saved last. Only when it
// is closed or empty does the ID of the last written row stand in, so a package just inserted can
// still be identified with no row loaded.
int TClasseEntityCadastroPacotes::retonarIDPacote()
{
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        return FUltimoIdGravado;
    return ds.fieldByName(Tab::PACOTE::ID).asInteger();
}
