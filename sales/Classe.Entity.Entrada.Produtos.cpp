#include "Classe.Entity.Entrada.Produtos.h"
#include "Clock.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Estoque.Produtos.h"
#include "FieldType.h"
#include "Limites.h"
#include "Recusa.h"
#include <QLineEdit>

namespace {

// An amount typed in a currency edit; refused when it is none or below zero.
Money valorDigitado(TEditMoeda *controle, const QString &mensagem)
{
    Money valor;
    if (!controle || !TEditMoeda::lerValor(controle->text(), &valor) || controle->valor() < Money())
        Recusa::erro(mensagem, controle);
    return controle->valor();
}

} // namespace

const Colunas::Tabela &TClasseEntityEntradaProdutos::colunas()
{
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura};
    };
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
            {.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Funcionário"),
                .visivel = false},
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DATA"), QStringLiteral("QUANTIDADE"),
            QStringLiteral("VALOR_TOTAL_ENTREGA")});
    return tabela;
}

TClasseEntityEntradaProdutos::TClasseEntityEntradaProdutos() : TEntidadeCadastro(colunas())
{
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
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o Código do Produto"));
    return definir(QStringLiteral("ID_PRODUTO"), value);
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getPRODUTO(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Produto"), value);
    return definir(QStringLiteral("PRODUTO"), Cadastro::texto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getDATA(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA"), Clock::today());
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"), value);
    return definir(QStringLiteral("DATA"), data);
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getHORA(QLineEdit *value)
{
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
    return definir(QStringLiteral("VALOR_TOTAL_ENTREGA"),
        QVariant::fromValue(
            valorDigitado(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Total"))));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getVALOR_UN(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR_UN"),
        QVariant::fromValue(
            valorDigitado(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Unitário"))));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getQUANTIDADE(QLineEdit *value)
{
    bool ok = false;
    const int quantidade = Cadastro::texto(value).trimmed().toInt(&ok);
    // An entry brings goods in: a count of none or below it is no entry.
    if (!ok || quantidade < 1)
        Recusa::erro(QStringLiteral("ERRO! Informe uma Quantidade valida"), value);
    if (quantidade > Limites::kMaximoQuantidade)
        Recusa::erro(Limites::acimaDoMaximo(
                         QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")),
            value);
    return definir(QStringLiteral("QUANTIDADE"), quantidade);
}

iEntradaProdutos &TClasseEntityEntradaProdutos::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::incrementarEstoque(int idProduto, int quantidade)
{
    EstoqueProdutos::somar(
        idProduto, quantidade, QStringLiteral("ERRO! Não foi possível atualizar as informações do estoque. "));
    return *this;
}

bool TClasseEntityEntradaProdutos::perguntarAtualizacaoEstoque()
{
    return Dialogs::instance().question(QStringLiteral("Pergunta do sistema!"),
        QStringLiteral("Deseja atualizar a quantidade do estoque deste produto?"));
}

iEntradaProdutos &TClasseEntityEntradaProdutos::decrementarEstoque(int idProduto, int quantidade)
{
    EstoqueProdutos::somar(idProduto, -quantidade, QStringLiteral("ERRO! Não foi possível atualizar o estoque. "));
    return *this;
}
