/*
 * Collects the data of a goods receipt for ENTRADAS_PRODUTOS and moves the stock of the product
 * concerned. The column setters pass their input through the checks in MovimentoEstoque or Datas
 * and store the result with definir, each returning the entity for chaining. The stock methods
 * stand apart from those columns: they take the product and quantity as arguments and act at once
 * through EstoqueProdutos. Setting QUANTIDADE therefore moves no stock by itself; the caller has
 * to pair a save with incrementarEstoque, and a deletion, if the user agrees, with
 * decrementarEstoque.
 */
#include "Classe.Entity.Entrada.Produtos.h"
#include "Clock.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Estoque.Produtos.h"
#include "Movimento.Estoque.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityEntradaProdutos::colunas()
{
    using MovimentoEstoque::coluna;
    // Built once, on the first call. The two employee columns come from MovimentoEstoque, which
    // also supplies them to the products table, so a change there shows in both.
    static const Colunas::Tabela tabela(QStringLiteral("ENTRADAS_PRODUTOS"),
        {
            coluna("ID", FieldType::Integer, "Cód. Entrada"),
            coluna("ID_PRODUTO", FieldType::Integer, "Cód. Produto"),
            coluna("PRODUTO", FieldType::String, "Produto", 100, 30).emMaiusculas(),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("NOTA", FieldType::String, "Nota", 50),
            coluna("VALOR_TOTAL_ENTREGA", FieldType::Money, "Valor total"),
            coluna("VALOR_UN", FieldType::Money, "Valor unitário"),
            coluna("QUANTIDADE", FieldType::Integer, "Quantidade"),
            MovimentoEstoque::colunasDoFuncionario()[0],
            MovimentoEstoque::colunasDoFuncionario()[1],
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DATA"), QStringLiteral("QUANTIDADE"),
            QStringLiteral("VALOR_TOTAL_ENTREGA")});
    return tabela;
}

TClasseEntityEntradaProdutos::TClasseEntityEntradaProdutos() : TEntidadeCadastro(colunas())
{
    // Replaces the base class's text for a failed save, for this entity only.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar  as informações. ");
}

std::shared_ptr<iEntradaProdutos> TClasseEntityEntradaProdutos::New()
{
    return std::make_shared<TClasseEntityEntradaProdutos>();
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getID(int value)
{
    FID = value;
    return *this;
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getID_PRODUTO(int value)
{
    // The id comes as a plain number, so a refusal in idProduto has no control to focus.
    return definir(QStringLiteral("ID_PRODUTO"), MovimentoEstoque::idProduto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getPRODUTO(QLineEdit *value)
{
    return definir(QStringLiteral("PRODUTO"), MovimentoEstoque::produto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getDATA(QLineEdit *value)
{
    // The message is for a text that is no date; a blank box becomes today.
    return definir(
        QStringLiteral("DATA"), MovimentoEstoque::data(value, QStringLiteral("ERRO! Informe um data valida")));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getHORA(QLineEdit *value)
{
    // Unlike the date, the time has no default: a blank box becomes a null QTime and is refused
    // below together with unreadable text. Midnight is not caught by this, since QTime(0, 0) is
    // valid and QTime() is not.
    const QTime hora = Cadastro::vazio(value) ? QTime() : Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de valido"), value);
    return definir(QStringLiteral("HORA"), hora);
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getNOTA(QLineEdit *value)
{
    return definir(QStringLiteral("NOTA"), Cadastro::texto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getVALOR_TOTAL(TEditMoeda *value)
{
    // The column's name is longer than the setter's. The total is taken as given, not worked out
    // from unit price and quantity.
    return definir(QStringLiteral("VALOR_TOTAL_ENTREGA"),
        QVariant::fromValue(
            MovimentoEstoque::valor(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Total"))));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getVALOR_UN(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR_UN"),
        QVariant::fromValue(MovimentoEstoque::valor(
            value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Unitário"))));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getQUANTIDADE(QLineEdit *value)
{
    return definir(QStringLiteral("QUANTIDADE"),
        MovimentoEstoque::quantidade(value, QStringLiteral("ERRO! Informe uma Quantidade valida")));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::incrementarEstoque(int idProduto, int quantidade)
{
    // The quantity is added with its sign as received: a stock of 10 and a quantity of 5 give 15.
    EstoqueProdutos::somar(
        idProduto, quantidade, QStringLiteral("ERRO! Não foi possível atualizar as informações do estoque. "));
    return *this;
}

// Only returns the answer; nothing is changed here. The caller keeps it and calls
// decrementarEstoque later if it is true.
bool TClasseEntityEntradaProdutos::perguntarAtualizacaoEstoque()
{
    return Dialogs::instance().question(QStringLiteral("Pergunta do sistema!"),
        QStringLiteral("Deseja atualizar a quantidade do estoque deste produto?"));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::decrementarEstoque(int idProduto, int quantidade)
{
    // The same addition with the sign turned: a stock of 10 and a quantity of 4 add -4 and leave
    // 6. Callers pass the entry's quantity as it is, not already negated.
    EstoqueProdutos::somar(idProduto, -quantidade, QStringLiteral("ERRO! Não foi possível atualizar o estoque. "));
    return *this;
}
