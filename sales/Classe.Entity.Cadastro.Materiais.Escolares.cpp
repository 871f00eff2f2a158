/*
 * Carries a school material from the form's controls to the columns of its record. Each setter
 * reads one control, checks it where the column needs it, and stores the value through definir,
 * returning the entity so that calls can be chained. vista() describes the columns to the base
 * class.
 */
#include "Classe.Entity.Cadastro.Materiais.Escolares.h"
#include "Edit.Moeda.h"
#include "Recusa.h"
#include <QLineEdit>
#include <QRegularExpression>

const Colunas::Vista &TClasseEntityCadastroMateriais::vista()
{
    // The table is described once, by the lookup that the enrolment picks
    // materials with; the register shows it with its own captions.
    auto item = [](const char *coluna, const char *rotulo, int largura = 0) {
        // A width of 0 means none was given and becomes nullopt: ID gets no width, PRODUTO gets
        // 40. Captions go through fromUtf8 because they carry accents, as in "Código".
        return Colunas::Vista::Item{.coluna = QString::fromLatin1(coluna),
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura ? std::optional<int>(largura) : std::nullopt,
            .visivel = true};
    };
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // VALOR_CUSTO and OBS are shown but are not among the comChaves columns.
    static const Colunas::Vista v =
        Colunas::Vista::completa(QStringLiteral("materiaisEscolares"), QStringLiteral("MATERIAIS_ESCOLARES"),
            {item("ID", "Código"), item("PRODUTO", "Produto", 40), item("QUANTIDADE", "Quantidade"),
                item("VALOR_CUSTO", "Valor de custo"), item("VALOR_VENDA", "Valor de venda"),
                item("OBS", "Observação", 40)})
            .comChaves({QStringLiteral("ID"), QStringLiteral("PRODUTO"), QStringLiteral("QUANTIDADE"),
                QStringLiteral("VALOR_VENDA")});
    return v;
}

// vista() runs before the base class is constructed, so it must not touch the object's members.
TClasseEntityCadastroMateriais::TClasseEntityCadastroMateriais() : TEntidadeCadastro(vista()) { }

std::shared_ptr<iCadastroMaterialEscolas> TClasseEntityCadastroMateriais::New()
{
    return std::make_shared<TClasseEntityCadastroMateriais>();
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getID(QLineEdit *value)
{
    // A null control, an empty text or one that is not a number gives 0.
    FID = value ? value->text().toInt() : 0;
    return *this;
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getPRODUTO(QLineEdit *value)
{
    // Trimming serves only this test, so that a name made of spaces counts as missing.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um nome para o produto"), value);
    return definir(QStringLiteral("PRODUTO"), Colunas::maiusculas(Cadastro::texto(value)));
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::getQUANTIDADE(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        return definir(QStringLiteral("QUANTIDADE"), 0);
    // Digits only: a stock typed here is never negative.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    // Nine digits at most keep toInt within range: 999999999 fits a 32-bit int. "007" passes and
    // is stored as 7, while "-1" and "1.5" do not match. An empty field never gets here, having
    // been stored as 0.
    if (!digitos.match(texto).hasMatch())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo quantidade"), value);
    return definir(QStringLiteral("QUANTIDADE"), texto.toInt());
}

iCadastroMaterialEscolas &TClasseEntityCadastroMateriais::valor(
    const QString &coluna, TEditMoeda *controle, const QString &mensagem)
{
    // Both price setters end here, differing only in column and message.
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, mensagem)));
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
    // Unlike PRODUTO, a blank note is accepted.
    return definir(QStringLiteral("OBS"), Colunas::maiusculas(Cadastro::texto(value)));
}
