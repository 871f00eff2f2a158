/*
 * Turns what the product register's controls hold into column values for a row of PRODUTOS, and
 * describes that table's columns for the grid and the lookup. A setter reads its control, checks
 * the content and hands the result to the base class through definir, then returns the entity so
 * that calls can be chained. A refusal leaves through Recusa::erro and the lines after it count on
 * that, so the order in which the setters are called decides which error the user meets first. The
 * small private helpers hold the rules that several columns share.
 */
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Movimento.Estoque.h"
#include "Clock.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Limites.h"
#include "Numero.Decimal.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {

// A stock typed in the register stays within the ceiling either way (a
// product sold beyond its stock goes below zero): a count the next entry or
// sale would overflow is refused with the field's name.
void estoqueNoLimite(QLineEdit *controle, const QString &campo)
{
    // Text that is no number leaves ok false and passes through here, so that exigirInteiro,
    // called next by both users of this check, refuses it with its own message.
    bool ok = false;
    // Read as 64 bits so that a count too large for an int, such as 3000000000, is still a number
    // that can be compared with the ceiling.
    const qlonglong n = Cadastro::texto(controle).trimmed().toLongLong(&ok);
    // The ceiling itself is accepted on both sides. It is widened before the minus sign, so the
    // negation and the comparison are done in 64 bits.
    if (ok && (n > Limites::kMaximoQuantidade || n < -qlonglong(Limites::kMaximoQuantidade)))
        Recusa::erro(Limites::acimaDoMaximo(campo, Limites::kMaximoQuantidade, QStringLiteral("unidades")), controle);
}

} // namespace

// The table is a function-local static: built on the first call, then shared by reference with the
// entities, whose constructor passes it to the base class.
const Colunas::Tabela &TClasseEntityCadastroProdutos::colunas()
{
    // Labels go through fromUtf8 because they carry accents, while the column names are plain
    // ASCII. A width left out is 0.
    auto texto = [](const char *nome, int tamanho, const char *rotulo, int largura = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = FieldType::String,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura};
    };
    auto outra = [](const char *nome, FieldType tipo, const char *rotulo) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .rotulo = QString::fromUtf8(rotulo)};
    };
    // The second list names the columns used for looking a product up; they must be spelled as in
    // the column list above it.
    static const Colunas::Tabela tabela(QStringLiteral("PRODUTOS"),
        {
            outra("ID", FieldType::Integer, "Código"),
            [&] {
                Colunas::Coluna c = texto("PRODUTO", 100, "Produtos", 40).emMaiusculas();
                c.campo = QStringLiteral("Produto");
                return c;
            }(),
            texto("DESCRICAO", 200, "Descrição", 30),
            texto("COD_BARRAS", 20, "Cód. Barras"),
            outra("DATA_CADASTRO", FieldType::Date, "Data de cadastro"),
            outra("VALOR_CUSTO", FieldType::Money, "Valor de custo"),
            outra("MARGE_LUCRO", FieldType::Float, "Margem de lucro"),
            outra("VALOR_VENDA", FieldType::Money, "Valor de venda"),
            outra("QUANTIDADE_MINIMA", FieldType::Integer, "Qtde. Mínima"),
            // The grid has always called the current stock so.
            outra("QUANTIDADE_ATUAL", FieldType::Integer, "Qtde. Máxima"),
            texto("MARCA", 100, "Marca", 30),
            texto("FORNECEDOR", 100, "Fornecedor", 30),
            texto("FABRICANTE", 100, "Fabricante", 30),
            outra("DATA_VALIDADE", FieldType::Date, "Data de validade"),
            outra("DATA_ALTERACAO", FieldType::Date, "Data de alteração"),
            texto("UNIDADE_MEDIDA", 20, "Unidade de medida"),
            texto("VENDER_COM_EST_BAIXO", 3, "Vender sem estoque"),
            // The grid cannot show a picture.
            {.nome = QStringLiteral("FOTO"), .tipo = FieldType::Blob, .visivel = false},
            MovimentoEstoque::colunasDoFuncionario()[0],
            MovimentoEstoque::colunasDoFuncionario()[1],
            [&] {
                Colunas::Coluna c = texto("OBS", 500, "Observação", 50);
                return c;
            }(),
        },
        // a product is looked up for its price and its stock
        {QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("VALOR_VENDA"),
            QStringLiteral("QUANTIDADE_ATUAL"), QStringLiteral("QUANTIDADE_MINIMA")});
    return tabela;
}

TClasseEntityCadastroProdutos::TClasseEntityCadastroProdutos() : TEntidadeCadastro(colunas())
{
    // An empty choice sells only what is in stock.
    definirPadrao(QStringLiteral("VENDER_COM_EST_BAIXO"), QStringLiteral("Nao"));
}

// Each call makes a separate entity. The caller holds it as the interface, so members found only
// in the class, such as ultimoGravado, are out of reach through this pointer.
std::shared_ptr<iCadastroProdutos> TClasseEntityCadastroProdutos::New()
{
    return std::make_shared<TClasseEntityCadastroProdutos>();
}

bool TClasseEntityCadastroProdutos::lerMargem(const QString &texto, double *valor)
{
    return Decimal::ler(texto, valor);
}

QString TClasseEntityCadastroProdutos::textoMargem(double valor) { return Decimal::texto(valor); }

// For free text: nothing is checked here, and an empty box is passed on like any other text.
iCadastroProdutos &TClasseEntityCadastroProdutos::texto(const QString &coluna, QLineEdit *controle)
{
    return definir(coluna, Cadastro::texto(controle));
}

// Negative amounts are let through; mensagem is for content that exigir cannot take as an amount.
iCadastroProdutos &TClasseEntityCadastroProdutos::dinheiro(
    const QString &coluna, TEditMoeda *controle, const QString &mensagem)
{
    // The amount as set keeps its four decimals (the proposed price).
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, mensagem, TEditMoeda::Negativo::Aceito)));
}

// Tells three cases apart: a blank box gives a null date, a readable text gives its date, and
// anything else is refused with mensagem.
iCadastroProdutos &TClasseEntityCadastroProdutos::dataOpcional(
    const QString &coluna, QLineEdit *controle, const QString &mensagem)
{
    if (Cadastro::vazio(controle))
        return definir(coluna, QDate()); // no date: the column stays as stored
    const QDate data = Datas::deTexto(Cadastro::texto(controle));
    // Without this test a mistyped date would reach definir as an invalid QDate, just like a blank
    // box, and the typing error would go unnoticed.
    if (!data.isValid())
        Recusa::erro(mensagem, controle);
    return definir(coluna, data);
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getID(int value)
{
    FID = value;
    return *this;
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getPRODUTO(QLineEdit *value)
{
    // Trimming serves the test only: a name made of spaces is refused, but the text set below is
    // read from the control again.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um nome para o Produto"), value);
    return texto(QStringLiteral("PRODUTO"), value);
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getDATA_CADASTRO(QLineEdit *value)
{
    // Blank is settled before dataOpcional is called, because there it would mean "leave the
    // column alone" instead of today.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA_CADASTRO"), Clock::today());
    return dataOpcional(
        QStringLiteral("DATA_CADASTRO"), value, QStringLiteral("ERRO! Informe um Data de Cadastro valida"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getVALOR_CUSTO(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_CUSTO"), value, QStringLiteral("ERRO! Informe um Valor de Custo valido"));
}

// The margin is stored as typed; neither the cost nor the sale price is recalculated from it here.
iCadastroProdutos &TClasseEntityCadastroProdutos::getMARGE_LUCRO(QLineEdit *value)
{
    double margem = 0;
    if (!lerMargem(Cadastro::texto(value), &margem))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Margem de Lucro"), value);
    return definir(QStringLiteral("MARGE_LUCRO"), margem);
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getVALOR_VENDA(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR_VENDA"), value, QStringLiteral("ERRO! Informe um Valor de Venda valido"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getQUNATIDADE_MINIMA(QLineEdit *value)
{
    // The ceiling is tested first so that an excessive count is answered with the field's name and
    // the limit, not with the general message below.
    estoqueNoLimite(value, QStringLiteral("Quantidade mínima"));
    return exigirInteiro(
        QStringLiteral("QUANTIDADE_MINIMA"), value, QStringLiteral("ERRO! Informe uma Quantidade Mínima valida"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getQUANTIDADE_ATUAL(QLineEdit *value)
{
    // Same order as for the minimum: range first, then whether it is a whole number at all.
    estoqueNoLimite(value, QStringLiteral("Quantidade atual"));
    return exigirInteiro(
        QStringLiteral("QUANTIDADE_ATUAL"), value, QStringLiteral("ERRO! Informe uma Quantidade Atual valida"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getDATA_VALIDADE(QLineEdit *value)
{
    return dataOpcional(
        QStringLiteral("DATA_VALIDADE"), value, QStringLiteral("ERRO! Informe um Data de Validade valida"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getDATA_ALTERACAO(QLineEdit *value)
{
    return dataOpcional(
        QStringLiteral("DATA_ALTERACAO"), value, QStringLiteral("ERRO! Informe um Data de Alteração valida"));
}

iCadastroProdutos &TClasseEntityCadastroProdutos::getVENDER_COM_EST_BAIXO(QComboBox *value)
{
    // A missing combo box counts as an empty choice, and both end as "Nao", the same value the
    // constructor registers as default.
    const QString escolha = value ? value->currentText() : QString();
    return definir(QStringLiteral("VENDER_COM_EST_BAIXO"), escolha.isEmpty() ? QStringLiteral("Nao") : escolha);
}

// Three outcomes: no value drops FOTO from what is written, empty bytes write a null, and other
// bytes are written as the new photo.
iCadastroProdutos &TClasseEntityCadastroProdutos::getFOTO(const std::optional<QByteArray> &value)
{
    if (!value)
        return descartar(QStringLiteral("FOTO"));
    // The empty array is replaced by a null QVariant because a QVariant holding an empty
    // QByteArray would still be a value of its own, not a null.
    return definir(QStringLiteral("FOTO"), value->isEmpty() ? QVariant() : QVariant(*value));
}
