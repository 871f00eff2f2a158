/*
 * Builds a stock exit's row column by column and lowers the product's stock. Each column setter
 * checks or converts its input, largely through the MovimentoEstoque helpers, and hands the result
 * to definir under the column's name; the inherited base keeps those values for the save.
 * decrementarEstoque stands apart: it sets no column and goes straight to EstoqueProdutos, so
 * storing the exit and lowering the stock are two calls that the caller has to make.
 */
#include "Classe.Entity.Saida.Produtos.h"
#include "Clock.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Estoque.Produtos.h"
#include "Movimento.Estoque.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntitySaidaProdutos::colunas()
{
    using MovimentoEstoque::coluna;
    // Built on the first call and kept for the whole run, so the reference handed out here and to
    // the base class stays valid.
    static const Colunas::Tabela tabela(QStringLiteral("SAIDA_PRODUTOS"),
        {
            coluna("ID", FieldType::Integer, "Cód. Saída"),
            coluna("ID_PRODUTO", FieldType::Integer, "Cód. Produto"),
            coluna("PRODUTO", FieldType::String, "Produto", 100, 30).emMaiusculas(),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("MOTIVO", FieldType::String, "Motivo", 200, 30),
            coluna("VALOR_UNITARIO", FieldType::Money, "Valor unitário"),
            coluna("QUANTIDADE", FieldType::Integer, "Quantidade"),
            coluna("VALOR_TOTAL", FieldType::Money, "Valor total"),
            MovimentoEstoque::colunasDoFuncionario()[0],
            MovimentoEstoque::colunasDoFuncionario()[1],
            [&] {
                // Made in a lambda because campo is changed after coluna() returns: the column
                // stays OBS, and only campo carries the accented word.
                Colunas::Coluna c = coluna("OBS", FieldType::String, "OBS", 500, 50);
                c.campo = QStringLiteral("Observação");
                return c;
            }(),
        },
        {QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DATA"), QStringLiteral("QUANTIDADE"),
            QStringLiteral("VALOR_TOTAL"), QStringLiteral("MOTIVO")});
    return tabela;
}

// colunas() is static, so it can be called here before any part of the object exists.
TClasseEntitySaidaProdutos::TClasseEntitySaidaProdutos() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iSaidaProdutos> TClasseEntitySaidaProdutos::New()
{
    return std::make_shared<TClasseEntitySaidaProdutos>();
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getID(int value)
{
    FID = value;
    return *this;
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getID_PRODUTO(int value)
{
    return definir(QStringLiteral("ID_PRODUTO"), MovimentoEstoque::idProduto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getPRODUTO(QLineEdit *value)
{
    return definir(QStringLiteral("PRODUTO"), MovimentoEstoque::produto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getDATA(QLineEdit *value)
{
    // A blank box is not tested here, unlike in getHORA: the helper receives the box itself and
    // settles that case.
    return definir(
        QStringLiteral("DATA"), MovimentoEstoque::data(value, QStringLiteral("ERRO! Informe um data Valida")));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getHORA(QLineEdit *value)
{
    // A blank box is settled first, so the parse below only meets text that was typed.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("HORA"), Clock::time());
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    // The refusal ends the save, so definir is reached with a valid time only.
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"), value);
    return definir(QStringLiteral("HORA"), hora);
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getMOTIVO(QLineEdit *value)
{
    // Trimming serves the test alone: a reason of three blanks is refused, while " Quebra " is
    // handed on with its spaces.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Motivo da Saída"), value);
    return definir(QStringLiteral("MOTIVO"), Cadastro::texto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getVALOR_UNITARIO(TEditMoeda *value)
{
    // Money is not one of QVariant's built-in types, hence the explicit fromValue.
    return definir(QStringLiteral("VALOR_UNITARIO"),
        QVariant::fromValue(MovimentoEstoque::valor(
            value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Unitário"))));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getQUANTIDADE(QLineEdit *value)
{
    return definir(QStringLiteral("QUANTIDADE"),
        MovimentoEstoque::quantidade(value, QStringLiteral("ERRO! Informe a Quantidade Produtos")));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getVALOR_TOTAL(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR_TOTAL"),
        QVariant::fromValue(
            MovimentoEstoque::valor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Total"))));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getOBS(QLineEdit *value)
{
    // The one text column here with no test at all: an empty note is accepted.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::decrementarEstoque(int idProduto, int quantidade)
{
    // The stock rules live in retirar; this method adds only the words for a failure. The sale's
    // method of the same name does not pass through here and follows another rule, so a change to
    // one leaves the other as it was.
    EstoqueProdutos::retirar(
        idProduto, quantidade, QStringLiteral("ERRO! Não foi possível atualizar as informações do estoque. "));
    return *this;
}
