/*
 * Turns the text typed in the fee settings fields into typed values for one row, and reads the
 * interest and the fine back for callers. Each setter that takes a value checks its field and
 * passes the result to definir, which returns the entity so calls can be chained. A blank field is
 * not refused: it gives the same zero or empty key that the constructor sets as defaults. The two
 * readers use the current row of dados() and answer zero when there is none.
 */
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Colunas.Banco.h"
#include "Numero.Decimal.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Pix.Codigo.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityCadastroConfMensalidade::colunas()
{
    // One shared table for all entities, built on first use. The names here must match the strings
    // given to definir and definirPadrao below.
    static const Colunas::Tabela tabela(QStringLiteral("CONFIGURAR_MENSALIDADES"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("JUROS_ATRASO"),
                .tipo = FieldType::Float,
                .rotulo = QStringLiteral("Juros por atraso")},
            {.nome = QStringLiteral("MULTA_ATRASO"),
                .tipo = FieldType::Money,
                .rotulo = QStringLiteral("Multa por atraso")},
            {.nome = QStringLiteral("PIX_PAGAMENTO"),
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = QStringLiteral("Chave PIX"),
                .largura = 30},
        });
    return tabela;
}

TClasseEntityCadastroConfMensalidade::TClasseEntityCadastroConfMensalidade() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
    // A new row with nothing typed has no interest, no fine and no key.
    definirPadrao(QStringLiteral("JUROS_ATRASO"), 0.0);
    // Money is not a type QVariant knows by itself, so it is wrapped with fromValue here and in
    // the setter.
    definirPadrao(QStringLiteral("MULTA_ATRASO"), QVariant::fromValue(Money()));
    definirPadrao(QStringLiteral("PIX_PAGAMENTO"), QStringLiteral(""));
}

std::shared_ptr<iCadastroConfigurarMensalidades> TClasseEntityCadastroConfMensalidade::New()
{
    return std::make_shared<TClasseEntityCadastroConfMensalidade>();
}

bool TClasseEntityCadastroConfMensalidade::lerTaxa(const QString &texto, double *taxa)
{
    return Decimal::ler(texto, taxa);
}

QString TClasseEntityCadastroConfMensalidade::textoTaxa(double taxa) { return Decimal::texto(taxa); }

// The field is ignored: nothing typed in a window can choose the row's ID.
iCadastroConfigurarMensalidades &TClasseEntityCadastroConfMensalidade::getID(QLineEdit *) { return *this; }

iCadastroConfigurarMensalidades &TClasseEntityCadastroConfMensalidade::getJUROS_ATRASO(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value);
    // Blank is handled before parsing, so a field holding only spaces stores 0.0 and shows no
    // error, while "2,5" goes on to lerTaxa and is stored as 2.5.
    if (texto.trimmed().isEmpty())
        return definir(QStringLiteral("JUROS_ATRASO"), 0.0);
    double taxa = 0;
    if (!lerTaxa(texto, &taxa))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Juros por atraso"), value);
    return definir(QStringLiteral("JUROS_ATRASO"), taxa);
}

iCadastroConfigurarMensalidades &TClasseEntityCadastroConfMensalidade::getMULTA_ATRASO(TEditMoeda *value)
{
    // A missing field counts as a blank one, and the pointer is tested first because text() is
    // called on it.
    if (!value || value->text().trimmed().isEmpty())
        return definir(QStringLiteral("MULTA_ATRASO"), QVariant::fromValue(Money()));
    return definir(QStringLiteral("MULTA_ATRASO"),
        QVariant::fromValue(TEditMoeda::exigir(value,
            QStringLiteral("ERRO! Informe um valor valido para o campo Multa por atraso"), TEditMoeda::Negativo::Aceito)));
}

iCadastroConfigurarMensalidades &TClasseEntityCadastroConfMensalidade::getPIX_PAGAMENTO(QLineEdit *value)
{
    // Empty: no PIX on the booklets. Otherwise a key a bank accepts, since
    // every payment code is built from it.
    const QString chave = Cadastro::texto(value).trimmed();
    // The key was trimmed above, so spaces around a pasted key neither fail this check nor reach
    // the row.
    if (!chave.isEmpty() && Pix::tipoChave(chave) == Pix::TipoChave::Invalida)
        Recusa::erro(QStringLiteral("ERRO! Informe uma chave válida para o campo Chave PIX para pagamento: CPF ou CNPJ "
                                    "com os dígitos corretos, e-mail, telefone com +55 e DDD, ou chave aleatória "
                                    "(36 caracteres)"),
            value);
    return definir(QStringLiteral("PIX_PAGAMENTO"), chave);
}

double TClasseEntityCadastroConfMensalidade::returnJurosAtraso()
{
    SqlDataSet &ds = dados();
    // With the query closed or no settings saved yet there is no row to read, so late payments
    // carry no interest.
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::CONFIGURAR_MENSALIDADES::JUROS_ATRASO).asFloat();
}

Money TClasseEntityCadastroConfMensalidade::returMultaAtraso()
{
    SqlDataSet &ds = dados();
    // Same rule as for the interest: without a row the fine is a zero Money.
    if (!ds.active() || ds.isEmpty())
        return Money();
    return ds.fieldByName(Tab::CONFIGURAR_MENSALIDADES::MULTA_ATRASO).asMoney();
}
