#include "Classe.Entity.Cadastro.Materiais.Escolares.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QLineEdit>
#include <QRegularExpression>

const Colunas::Tabela &TClasseEntityCadastroMateriais::colunas()
{
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura};
    };
    static const Colunas::Tabela tabela(QStringLiteral("MATERIAIS_ESCOLARES"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("PRODUTO", FieldType::String, "Produto", 100, 40).emMaiusculas(),
            coluna("QUANTIDADE", FieldType::Integer, "Quantidade"),
            coluna("VALOR_CUSTO", FieldType::Money, "Valor de custo"),
            coluna("VALOR_VENDA", FieldType::Money, "Valor de venda"),
            coluna("OBS", FieldType::String, "Observação", 500, 40).emMaiusculas(),
        });
    return tabela;
}

TClasseEntityCadastroMateriais::TClasseEntityCadastroMateriais() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroMaterialEscolas> TClasseEntityCadastroMateriais::New()
{
    return std::make_shared<TClasseEntityCadastroMateriais>();
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getID(QLineEdit *value)
{
    FID = value ? value->text().toInt() : 0;
    return *this;
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getPRODUTO(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um nome para o produto"), value);
    return definir(QStringLiteral("PRODUTO"), Cadastro::texto(value));
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getQUANTIDADE(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        return definir(QStringLiteral("QUANTIDADE"), 0);
    // Digits only: a stock typed here is never negative.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    if (!digitos.match(texto).hasMatch())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo quantidade"), value);
    return definir(QStringLiteral("QUANTIDADE"), texto.toInt());
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::valor(
    const QString &coluna, TEditMoeda *controle, const QString &mensagem)
{
    Money m;
    if (!controle || !TEditMoeda::lerValor(controle->text(), &m) || m < Money())
        Recusa::erro(mensagem, controle);
    return definir(coluna, QVariant::fromValue(controle->valor()));
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getVALOR_CUSTO(TEditMoeda *value)
{
    return valor(
        QStringLiteral("VALOR_CUSTO"), value, QStringLiteral("ERRO! Informe um valor valido no campo Valor de custo"));
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getVALOR_VENDA(TEditMoeda *value)
{
    return valor(QStringLiteral("VALOR_VENDA"), value,
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor de venda"));
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}
