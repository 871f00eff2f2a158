/*
 * Checks and converts what the window holds for a sales consultant and sets it as column values of
 * CONSULTORES. Each setter takes a control, refuses what the column cannot take, and passes the
 * result to definir, or to descartar when the stored value should stay untouched. Plain text
 * columns go through the private texto helper, while dates, numbers, phones and combos have their
 * own rules for empty input. A refusal relies on Recusa::erro not returning, as the lines after it
 * use the value unchecked.
 */
#include "Classe.Entity.Cadastro.Consultores.h"
#include "Clock.h"
#include "Datas.h"
#include "Edit.Telefone.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

const Colunas::Tabela &TClasseEntityCadastroConsultores::colunas()
{
    using Colunas::outra;
    using Colunas::texto;
    // Created on the first call and shared by all instances; the constructor hands it to the base
    // class.
    static const Colunas::Tabela tabela(QStringLiteral("CONSULTORES"),
        {
            outra("ID", FieldType::Integer, "Código"),
            texto("NOME", 100, "Nome", 40).emMaiusculas(),
            texto("CPF", 20, "CPF"),
            texto("ENDERECO", 150, "Endereço", 40),
            texto("BAIRRO", 100, "Bairro", 40),
            outra("NUMERO", FieldType::Integer, "Número"),
            texto("COMPLEMENTO", 100, "Complemento", 30),
            texto("CEP", 10, "CEP"),
            texto("CIDADE", 100, "Cidade"),
            texto("ESTADO", 30, "Estado"),
            texto("TELEFONE", 20, "Telefone"),
            texto("CELULAR", 20, "Celular"),
            texto("WHATSAPP", 20, "WhatsApp"),
            texto("EMAIL", 150, "E-mail", 40),
            texto("APLICAR_COMISSAO", 3, "Aplicar comissão"),
            outra("COMISSAO_POR_VENDA", FieldType::Float, "Comissão por venda"),
            texto("OBS", 500, "Observação", 40),
            outra("DATA_NASCIMENTO", FieldType::Date, "Data de nascimento"),
            outra("DATA_CADASTRO", FieldType::Date, "Data de cadastro"),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("TELEFONE"), QStringLiteral("CELULAR"),
            QStringLiteral("WHATSAPP"), QStringLiteral("EMAIL")});
    return tabela;
}

TClasseEntityCadastroConsultores::TClasseEntityCadastroConsultores() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroConsultores> TClasseEntityCadastroConsultores::New()
{
    return std::make_shared<TClasseEntityCadastroConsultores>();
}

// Up to 15 significant digits without trailing zeros, so 5.0 shows as "5", and 2.5 as "2,5" under
// a Brazilian default locale. getCOMISSAO_POR_VENDA tries this same locale first, so a displayed
// value can be read back.
QString TClasseEntityCadastroConsultores::comissaoEmTexto(double valor) { return QLocale().toString(valor, 'g', 15); }

iCadastroConsultores &TClasseEntityCadastroConsultores::texto(const char *coluna, QLineEdit *controle)
{
    return definir(QString::fromLatin1(coluna), Cadastro::texto(controle));
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getNOME(QLineEdit *value)
{
    // Trimmed for the check, so a name made only of spaces is refused too.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Infome o nome do do consultor"), value);
    return texto("NOME", value);
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getDATA_NASCIMENTO(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        return descartar(QStringLiteral("DATA_NASCIMENTO"));
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Digite uma data de nascimento valida"), value);
    // The zero date stands for no date, so typing it has the same effect as leaving the field
    // empty.
    if (data == ZeroDate::value())
        return descartar(QStringLiteral("DATA_NASCIMENTO"));
    return definir(QStringLiteral("DATA_NASCIMENTO"), data);
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getDATA_CADASTRO(QLineEdit *value)
{
    // Unlike the birth date, an empty field here sets a value: today's date, taken from Clock.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA_CADASTRO"), Clock::today());
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Digite uma data valida para a data de cadastro"), value);
    return definir(QStringLiteral("DATA_CADASTRO"), data);
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getNUMERO(QLineEdit *value)
{
    // "" gives 0 and " 12 " gives 12, while "12A", "-3" and a number too large for an int are
    // refused.
    const QString t = Cadastro::texto(value).trimmed();
    if (t.isEmpty())
        return definir(QStringLiteral("NUMERO"), 0);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Número"), value);
    return definir(QStringLiteral("NUMERO"), n);
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getESTADO(QComboBox *value)
{
    return definir(QStringLiteral("ESTADO"), value ? value->currentText() : QString());
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getTELEFONE(QLineEdit *value)
{
    return definir(QStringLiteral("TELEFONE"), TEditTelefone::paraGravar(value, QStringLiteral("Telefone")));
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getCELULAR(QLineEdit *value)
{
    return definir(QStringLiteral("CELULAR"), TEditTelefone::paraGravar(value, QStringLiteral("Celular")));
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getWHATSAPP(QLineEdit *value)
{
    return definir(QStringLiteral("WHATSAPP"), TEditTelefone::paraGravar(value, QStringLiteral("WhatsApp")));
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getAPLICAR_COMISSAO(QComboBox *value)
{
    const QString t = value ? value->currentText() : QString();
    // A missing combo and an empty choice both end as "Nao", so the column is not set to an empty
    // text.
    return definir(QStringLiteral("APLICAR_COMISSAO"), t.isEmpty() ? QStringLiteral("Nao") : t);
}

iCadastroConsultores &TClasseEntityCadastroConsultores::getCOMISSAO_POR_VENDA(QLineEdit *value)
{
    // Typed the Brazilian way ("2,5"); a point is taken as the decimal mark too.
    QString t = Cadastro::texto(value).trimmed();
    bool ok = false;
    // The default locale is tried first and the C locale only if that fails. Under a Brazilian
    // locale "2,5" is read at once, while "2.5" is refused there and then read as 2.5 by the
    // second attempt.
    double n = QLocale().toDouble(t, &ok);
    if (!ok)
        n = QLocale::c().toDouble(t, &ok);
    // An empty field fails both readings and is refused, so no commission has to be typed as 0.
    if (!ok || n < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor válido para o campo Comissão por venda"), value);
    return definir(QStringLiteral("COMISSAO_POR_VENDA"), n);
}
