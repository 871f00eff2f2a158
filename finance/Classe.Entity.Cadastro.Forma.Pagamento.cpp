/*
 * Describes the payment methods as a two-column table and lets a window fill a row through chained
 * setters. The name setter refuses an empty box before anything reaches the row; neither ID setter
 * writes to it.
 */
#include "Classe.Entity.Cadastro.Forma.Pagamento.h"
#include "Recusa.h"
#include "Dialogs.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityCadastroFormaPagamento::colunas()
{
    // Built once, on the first call, and handed out by reference from then on.
    static const Colunas::Tabela tabela(QStringLiteral("FORMAS_PAGAMENTOS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("FORMA_PAGAMENTO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Forma de pagamento"),
                .largura = 40},
        });
    return tabela;
}

TClasseEntityCadastroFormaPagamento::TClasseEntityCadastroFormaPagamento() : TEntidadeCadastro(colunas())
{
    FExporta = false;
}

std::shared_ptr<iCadastroFormaPagamento> TClasseEntityCadastroFormaPagamento::New()
{
    return std::make_shared<TClasseEntityCadastroFormaPagamento>();
}

iCadastroFormaPagamento &TClasseEntityCadastroFormaPagamento::getID(int value)
{
    FID = value;
    return *this;
}

iCadastroFormaPagamento &TClasseEntityCadastroFormaPagamento::getID(QLineEdit *) { return *this; }

iCadastroFormaPagamento &TClasseEntityCadastroFormaPagamento::getFORMA_PAGAMENTO(QLineEdit *value)
{
    // The line below relies on Recusa::erro not returning; otherwise the blank name would go into
    // the row.
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Você precisa informar a Forma de pagamento"), value);
    return definir(QStringLiteral("FORMA_PAGAMENTO"), Cadastro::texto(value));
}
