/*
 * Prepares the lines of a sale for ITENS_VENDAS, one set of column values per line. Most columns
 * have two setters: one reads and checks a control, the other takes a value the program already
 * holds. Both end in definir and return the entity, so a line can be filled in one chain. The
 * helpers inteiro and dinheiro carry the number rules, and a refusal in them ends the action
 * before the column is set.
 */
#include "Classe.Entity.Itens.Venda.h"
#include "Colunas.Montar.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QLineEdit>
#include <QRegularExpression>

namespace {
// Shared by both QUANTIDADE setters, so that a typed and a computed quantity are refused in the
// same words.
const QString kQuantidade = QStringLiteral("ERRO! Informe um quantidade valida de produtos");
}

// Built on the first call and reused afterwards. ID stays in the table for the row's key but is
// hidden from the grid.
const Colunas::Tabela &TClasseEntityItensVenda::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer, M = FieldType::Money;
    static const Colunas::Tabela tabela(QStringLiteral("ITENS_VENDAS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = I, .visivel = false},
            coluna("ID_VENDA", I, "Venda"),
            coluna("ID_CLIENTE", I, "Cod. Aluno"),
            coluna("NOME_CLIENTE", T, "Nome do cliente / aluno", 150, 30),
            coluna("ID_PRODUTO", I, "Cód. Produto"),
            coluna("PRODUTO", T, "Produto", 100, 30).emMaiusculas(),
            coluna("VALOR_UN", M, "Valor UN"),
            coluna("QUANTIDADE", I, "Quantidade"),
            coluna("VALOR_TOTAL", M, "Valor total"),
        });
    return tabela;
}

TClasseEntityItensVenda::TClasseEntityItensVenda() : TEntidadeCadastro(colunas())
{
    FExporta = false;
    // A line is part of its sale's operation, which speaks for it.
    FTextoSucesso.clear();
    // Starting values for columns no setter touches: zeros and empty texts. They do not pass the
    // setters' checks, so QUANTIDADE starts at 0 although its setters take nothing below 1.
    definirPadrao(QStringLiteral("ID_VENDA"), 0);
    definirPadrao(QStringLiteral("ID_CLIENTE"), 0);
    definirPadrao(QStringLiteral("NOME_CLIENTE"), QString());
    definirPadrao(QStringLiteral("ID_PRODUTO"), 0);
    definirPadrao(QStringLiteral("PRODUTO"), QString());
    definirPadrao(QStringLiteral("VALOR_UN"), QVariant::fromValue(Money()));
    definirPadrao(QStringLiteral("QUANTIDADE"), 0);
    definirPadrao(QStringLiteral("VALOR_TOTAL"), QVariant::fromValue(Money()));
}

std::shared_ptr<iItensVendas> TClasseEntityItensVenda::New() { return std::make_shared<TClasseEntityItensVenda>(); }

// Reads a whole number no smaller than minimo. With minimo 1, " 12 " is trimmed and stored as 12,
// while "0" is refused with the message in invalido.
iItensVendas &TClasseEntityItensVenda::inteiro(
    const QString &coluna, QLineEdit *controle, const QString &invalido, int minimo)
{
    // Nine digits at most keep toInt from overflowing: 999999999 fits an int, whereas ten digits
    // may not and are refused even when they would. An empty text or a leading plus sign does not
    // match either.
    static const QRegularExpression digitos(QStringLiteral("^-?\\d{1,9}$"));
    const QString t = Cadastro::texto(controle).trimmed();
    // The pattern is needed besides the minimum because toInt returns 0 for unreadable text, which
    // would pass as a real 0 wherever minimo is 0.
    if (!digitos.match(t).hasMatch() || t.toInt() < minimo)
        Recusa::erro(invalido, controle);
    return definir(coluna, t.toInt());
}

// Zero is accepted, anything below it refused. controle may be null, as it is when the amount did
// not come from a box.
iItensVendas &TClasseEntityItensVenda::dinheiro(
    const QString &coluna, Money valor, QWidget *controle, const QString &campo)
{
    if (valor < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo ") + campo, controle);
    return definir(coluna, QVariant::fromValue(valor));
}

// The number is ignored and no column is set; the method only keeps the chain going.
iItensVendas &TClasseEntityItensVenda::getID(int) { return *this; }

iItensVendas &TClasseEntityItensVenda::getID_VENDA(QLineEdit *value)
{
    // The minimum of 0 lets 0 through, the same value the column has by default.
    return inteiro(QStringLiteral("ID_VENDA"), value, QStringLiteral("ERRO! Informe o código da venda"), 0);
}

// Takes the number unchecked, unlike the version that reads a box; the caller answers for it.
iItensVendas &TClasseEntityItensVenda::getID_VENDA(int value) { return definir(QStringLiteral("ID_VENDA"), value); }

iItensVendas &TClasseEntityItensVenda::getID_CLIENTE(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_CLIENTE"), value, QStringLiteral("ERRO! Informe Código do cliente"), 0);
}

iItensVendas &TClasseEntityItensVenda::getID_CLIENTE(int value) { return definir(QStringLiteral("ID_CLIENTE"), value); }

iItensVendas &TClasseEntityItensVenda::getNOME_CLIENTE(QLineEdit *value)
{
    return definir(QStringLiteral("NOME_CLIENTE"), Cadastro::texto(value));
}

iItensVendas &TClasseEntityItensVenda::getNOME_CLIENTE(const QString &value)
{
    return definir(QStringLiteral("NOME_CLIENTE"), value);
}

iItensVendas &TClasseEntityItensVenda::getID_PRODUTO(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_PRODUTO"), value, QStringLiteral("ERRO! Informe Código do produto"), 0);
}

iItensVendas &TClasseEntityItensVenda::getID_PRODUTO(int value) { return definir(QStringLiteral("ID_PRODUTO"), value); }

iItensVendas &TClasseEntityItensVenda::getPRODUTO(QLineEdit *value)
{
    return definir(QStringLiteral("PRODUTO"), Cadastro::texto(value));
}

iItensVendas &TClasseEntityItensVenda::getPRODUTO(const QString &value)
{
    return definir(QStringLiteral("PRODUTO"), value);
}

iItensVendas &TClasseEntityItensVenda::getVALOR_UN(TEditMoeda *value)
{
    // The edit's own conversion error stops the action at its handler.
    return dinheiro(QStringLiteral("VALOR_UN"), value->valor(), value, QStringLiteral("Valor UN"));
}

iItensVendas &TClasseEntityItensVenda::getVALOR_UN(Money value)
{
    // The same check on negatives as for a typed price, only with no control to focus.
    return dinheiro(QStringLiteral("VALOR_UN"), value, nullptr, QStringLiteral("Valor UN"));
}

iItensVendas &TClasseEntityItensVenda::getQUANTIDADE(QLineEdit *value)
{
    return inteiro(QStringLiteral("QUANTIDADE"), value, kQuantidade, 1);
}

iItensVendas &TClasseEntityItensVenda::getQUANTIDADE(int value)
{
    // Only the lower bound is tested here; the nine-digit limit applies to typed text alone.
    if (value < 1)
        Recusa::erro(kQuantidade);
    return definir(QStringLiteral("QUANTIDADE"), value);
}

iItensVendas &TClasseEntityItensVenda::getVALOR_TOTAL(TEditMoeda *value)
{
    // The control is read directly, so it must exist. The total is stored as given, not multiplied
    // out from VALOR_UN and QUANTIDADE, so the caller must keep the three in step.
    return dinheiro(QStringLiteral("VALOR_TOTAL"), value->valor(), value, QStringLiteral("Valor total"));
}

iItensVendas &TClasseEntityItensVenda::getVALOR_TOTAL(Money value)
{
    return dinheiro(QStringLiteral("VALOR_TOTAL"), value, nullptr, QStringLiteral("Valor total"));
}
