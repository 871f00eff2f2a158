#include "Classe.Entity.Saida.Produtos.h"
#include "Clock.h"
#include "Datas.h"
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

const Colunas::Tabela &TClasseEntitySaidaProdutos::colunas()
{
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura};
    };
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
            {.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Funcionário"),
                .visivel = false},
            [&] {
                Colunas::Coluna c = coluna("OBS", FieldType::String, "OBS", 500, 50);
                c.campo = QStringLiteral("Observação");
                return c;
            }(),
        },
        {QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("DATA"), QStringLiteral("QUANTIDADE"),
            QStringLiteral("VALOR_TOTAL"), QStringLiteral("MOTIVO")});
    return tabela;
}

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
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o Código do Produto"));
    return definir(QStringLiteral("ID_PRODUTO"), value);
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getPRODUTO(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Produto"), value);
    return definir(QStringLiteral("PRODUTO"), Cadastro::texto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getDATA(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA"), Clock::today());
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data Valida"), value);
    return definir(QStringLiteral("DATA"), data);
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getHORA(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("HORA"), Clock::time());
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"), value);
    return definir(QStringLiteral("HORA"), hora);
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getMOTIVO(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Motivo da Saída"), value);
    return definir(QStringLiteral("MOTIVO"), Cadastro::texto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getVALOR_UNITARIO(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR_UNITARIO"),
        QVariant::fromValue(
            valorDigitado(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Unitário"))));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getQUANTIDADE(QLineEdit *value)
{
    bool ok = false;
    const int quantidade = Cadastro::texto(value).trimmed().toInt(&ok);
    // An exit takes goods out: a count of none or below it is no exit.
    if (!ok || quantidade < 1)
        Recusa::erro(QStringLiteral("ERRO! Informe a Quantidade Produtos"), value);
    if (quantidade > Limites::kMaximoQuantidade)
        Recusa::erro(Limites::acimaDoMaximo(
                         QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")),
            value);
    return definir(QStringLiteral("QUANTIDADE"), quantidade);
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getVALOR_TOTAL(TEditMoeda *value)
{
    return definir(QStringLiteral("VALOR_TOTAL"),
        QVariant::fromValue(
            valorDigitado(value, QStringLiteral("ERRO! Informe um valor valido para o campo Valor Total"))));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iSaidaProdutos &TClasseEntitySaidaProdutos::decrementarEstoque(int idProduto, int quantidade)
{
    EstoqueProdutos::retirar(
        idProduto, quantidade, QStringLiteral("ERRO! Não foi possível atualizar as informações do estoque. "));
    return *this;
}
