/*
 * Turns what was typed for a stock movement into checked values and builds column descriptions for
 * its grid. Each check relies on Recusa::erro not returning, since the lines after it use the
 * value with no further test. No state is shared, so the caller's order of calls alone decides
 * which refusal is met first.
 */
#include "Movimento.Estoque.h"
#include "Clock.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Limites.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.h"
#include <QLineEdit>

namespace MovimentoEstoque {

Colunas::Coluna coluna(const char *nome, FieldType tipo, const char *rotulo, int tamanho, int largura)
{
    // Labels carry accents and are read as UTF-8; the name is read as Latin-1, so keep it plain
    // ASCII.
    return Colunas::Coluna{.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura};
}

QList<Colunas::Coluna> colunasDoFuncionario()
{
    return {{.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
        {.nome = QStringLiteral("NOME_FUNCIONARIO"),
            .tipo = FieldType::String,
            .tamanho = 100,
            .rotulo = QStringLiteral("Funcionário"),
            .visivel = false}};
}

int idProduto(int valor)
{
    // Only zero counts as no product chosen; there is no control to focus here.
    if (valor == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o Código do Produto"));
    return valor;
}

QString produto(QLineEdit *controle)
{
    const QString texto = Cadastro::texto(controle);
    if (texto.trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o Produto"), controle);
    // Trimming serves the test alone: the name goes back with its outer spaces.
    return texto;
}

QDate data(QLineEdit *controle, const QString &mensagem)
{
    if (Cadastro::vazio(controle))
        return Clock::today();
    const QDate dia = Datas::deTexto(Cadastro::texto(controle));
    if (!dia.isValid())
        Recusa::erro(mensagem, controle);
    return dia;
}

Money valor(TEditMoeda *controle, const QString &mensagem) { return TEditMoeda::exigir(controle, mensagem); }

int quantidade(QLineEdit *controle, const QString &mensagem)
{
    bool ok = false;
    // " 12 " gives 12; an empty box, "2,5" or a number too big for an int leaves ok false and is
    // refused below.
    const int unidades = Cadastro::texto(controle).trimmed().toInt(&ok);
    // A movement moves goods: a count of none or below it is no movement.
    if (!ok || unidades < 1)
        Recusa::erro(mensagem, controle);
    if (unidades > Limites::kMaximoQuantidade)
        Recusa::erro(Limites::acimaDoMaximo(
                         QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")),
            controle);
    return unidades;
}

} // namespace MovimentoEstoque
