/*
 * Collects the data of one cash outflow from the window's controls and checks it on the way in.
 * Most setters validate their control and pass the value to definir under its column name, while
 * the id and the two type setters only fill private fields. The code after each Recusa::erro
 * counts on that call not returning, so a refused value is never stored. Setters return the object
 * so that a window can chain them.
 */
#include "Classe.Saida.Valores.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include <QLineEdit>

// The column names here are the ones the setters give to definir, so rename them in both places.
// The table is built once, on the first call.
const Colunas::Tabela &TClasseEntitySaidasValores::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela tabela(QStringLiteral("SAIDA_VALORES"),
        {
            coluna("ID", I, "Código"),
            {.nome = QStringLiteral("ID_TIPO"), .tipo = I, .visivel = false},
            {.nome = QStringLiteral("TIPO"), .tipo = T, .tamanho = 100, .largura = 20, .visivel = false},
            coluna("VALOR", FieldType::Money, "Valor"),
            coluna("MOTIVO", T, "Motivo", 200, 30),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("ID_FUNCIONARIO", I, "Cód. Funcionário"),
            coluna("NOME_FUNCIONARIO", T, "Funcionário", 100, 30),
            coluna("OBS", T, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("VALOR"), QStringLiteral("MOTIVO"), QStringLiteral("DATA"),
            QStringLiteral("HORA")});
    return tabela;
}

// colunas() is static, so it can be called here before the object itself exists.
TClasseEntitySaidasValores::TClasseEntitySaidasValores() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível as informações. ");
}

std::shared_ptr<iSaidaValores> TClasseEntitySaidasValores::New()
{
    return std::make_shared<TClasseEntitySaidasValores>();
}

iSaidaValores &TClasseEntitySaidasValores::getID(int value)
{
    FID = value;
    return *this;
}

// Blank text and zero get the same refusal, while text that isn't an integer, or is too large for
// an int, raises an exception quoting it. " 12 " is trimmed and stored as 12, "0" is refused and
// "abc" raises the exception.
iSaidaValores &TClasseEntitySaidasValores::getID_TIPO(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe  tipo da saída"), value);
    bool ok = false;
    const int id = texto.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    if (id == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe  tipo da saída"), value);
    FID_TIPO = id;
    return *this;
}

// For callers without a text box: the refusal has no control to point to.
iSaidaValores &TClasseEntitySaidasValores::getID_TIPO(int value)
{
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o tipo da saida"));
    FID_TIPO = value;
    return *this;
}

iSaidaValores &TClasseEntitySaidasValores::getTIPO(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Informe o tipo da saída"), value);
    FTIPO = Cadastro::texto(value);
    return *this;
}

iSaidaValores &TClasseEntitySaidasValores::getVALOR_SAIDA(TEditMoeda *value)
{
    // Money is not a built-in QVariant type, hence fromValue.
    return definir(QStringLiteral("VALOR"),
        QVariant::fromValue(TEditMoeda::exigir(value, QStringLiteral("ERRO! Informe um valor valido para o Valor da Saída"))));
}

iSaidaValores &TClasseEntitySaidasValores::getMOTIVO(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o motivo da saída"), value);
    return definir(QStringLiteral("MOTIVO"), Cadastro::texto(value));
}

iSaidaValores &TClasseEntitySaidasValores::getDATA(QLineEdit *value)
{
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    // The text is parsed first, but the result is used only if the box isn't blank and the date is
    // valid.
    if (Cadastro::vazio(value) || !d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"), value);
    return definir(QStringLiteral("DATA"), d);
}

iSaidaValores &TClasseEntitySaidasValores::getHORA(QLineEdit *value)
{
    const QTime h = Datas::horaDeTexto(Cadastro::texto(value));
    if (Cadastro::vazio(value) || !h.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"), value);
    return definir(QStringLiteral("HORA"), h);
}

// These two ignore their box and change nothing; they exist because the interface requires them.
iSaidaValores &TClasseEntitySaidasValores::getID_FUNCIONARIO(QLineEdit *) { return *this; }
iSaidaValores &TClasseEntitySaidasValores::getNOME_FUNCIONARIO(QLineEdit *) { return *this; }

// The remark is optional, so empty text is accepted.
iSaidaValores &TClasseEntitySaidasValores::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}
