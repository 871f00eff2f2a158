/*
 * Turns what was typed or chosen in the prospect window into typed column values, and describes
 * the columns of the table they belong to. A setter reads its control, checks it where a rule
 * applies, and ends in definir, which takes the column name and the value. Helpers cover the
 * repeated cases: plain text, combo text, phones, amounts and required codes. A refusal through
 * Recusa::erro must not return, because the lines after it store the value without a further test.
 * In a chain of setters the calls run left to right, so the first refused box is the one reported.
 */
#include "Classe.Entity.Cadastro.Interessados.h"
#include "Clock.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Edit.Telefone.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

// Builds the table once, on the first call, and hands out the same one afterwards. Inside this
// body texto means the column builder: the using-declaration hides the member helper of that name.
// The short list after the columns repeats names from the long one, so a renamed column has to
// change in both, and in the setter that fills it.
const Colunas::Tabela &TClasseEntityCadastroInteressados::colunas()
{
    using Colunas::outra;
    using Colunas::texto;
    // The grid's amounts keep the money form of every grid; the two employee
    // columns are hidden, so the CSV header names them by their columns.
    static const Colunas::Tabela tabela(QStringLiteral("INTERESSADOS"),
        {
            outra("ID", FieldType::Integer, "Código"),
            texto("NOME", 100, "Nome", 40).emMaiusculas(),
            outra("DATA_NASCIMENTO", FieldType::Date, "Data de nascimento"),
            texto("ENDERECO", 150, "Endereço", 40),
            texto("BAIRRO", 100, "Bairro", 30),
            texto("COMPLEMENTO", 100, "Complemento", 30),
            outra("NUMERO", FieldType::Integer, "Número"),
            texto("CEP", 10, "CEP"),
            texto("CIDADE", 100, "Cidade", 30),
            texto("ESTADO", 30, "Estado"),
            texto("CPF", 20, "CPF"),
            texto("RG", 20, "RG"),
            outra("ID_PACOTE", FieldType::Integer, "Cód. Pacote"),
            texto("PACOTE", 100, "Pacote", 40),
            outra("ID_MARKETING", FieldType::Integer, "Cód. Marketing"),
            texto("MARKETING", 100, "Marketing", 40),
            outra("ID_SITUACAO", FieldType::Integer, "Cód. Situação"),
            texto("SITUACAO", 100, "Situação"),
            texto("TELEFONE", 20, "Telefone"),
            texto("CELULAR", 20, "Celular"),
            texto("WHATSAPP", 20, "WhatsApp"),
            texto("EMAIL", 150, "E-mail", 40),
            outra("DATA_CADASTRO", FieldType::Date, "Cadastro"),
            outra("HORA_CADASTRO", FieldType::Time, "Horário de cadastro"),
            texto("GRAU_INTERESSE", 20, "Grau de interesse"),
            texto("TURNO_PREFERENCIAL", 20, "Turno de preferência"),
            texto("TURMAR_INTERESSE1", 100, "1ª Turma de interesse"),
            texto("TURMAR_INTERESSE2", 100, "2ª Turma de interesse"),
            texto("TURMAR_INTERESSE3", 100, "3ª Turma de interesse"),
            texto("MEIO_PAGAMENTO", 100, "Meio de pagamento"),
            outra("VALOR_DO_ORCAMENTO", FieldType::Money, "valor do orçamento"),
            outra("VALOR_DO_ORCAMENTO_DESCONTO", FieldType::Money, "Orçamento com desconto"),
            outra("QUANTIDADE_PARCELAS", FieldType::Integer, "Qtde. Parcelas"),
            outra("VALOR_PARCELADO", FieldType::Money, "Valor parcelado"),
            texto("RESPONSAVEL", 100, "Responsável", 40),
            {.nome = QStringLiteral("ID_FUNCIONARIO"), .tipo = FieldType::Integer, .visivel = false},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"), .tipo = FieldType::String, .tamanho = 100, .visivel = false},
            texto("OBS", 500, "Observação", 40),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("SITUACAO"), QStringLiteral("TELEFONE"),
            QStringLiteral("CELULAR"), QStringLiteral("WHATSAPP"), QStringLiteral("EMAIL")});
    // A reference is sound here because the table is static and outlives the call.
    return tabela;
}

// colunas() runs before the base is built, which works because it is static and touches no member.
TClasseEntityCadastroInteressados::TClasseEntityCadastroInteressados() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroInteressados> TClasseEntityCadastroInteressados::New()
{
    // The caller gets the interface, while the shared pointer still destroys the object as the
    // class it was made as.
    return std::make_shared<TClasseEntityCadastroInteressados>();
}

// ------------------------------------------------------------ helpers

iCadastroInteressados &TClasseEntityCadastroInteressados::texto(const char *coluna, QLineEdit *controle)
{
    // Column names are plain ASCII, so the Latin-1 conversion is exact.
    return definir(QString::fromLatin1(coluna), Cadastro::texto(controle));
}

// Stores the text shown in the combo, not its index. A null combo, or one with nothing selected,
// gives an empty string and no refusal.
iCadastroInteressados &TClasseEntityCadastroInteressados::escolha(const char *coluna, QComboBox *controle)
{
    return definir(QString::fromLatin1(coluna), controle ? controle->currentText() : QString());
}

iCadastroInteressados &TClasseEntityCadastroInteressados::telefone(
    const char *coluna, const char *campo, QLineEdit *controle)
{
    // The label is converted as UTF-8, unlike the column name, so it may carry accents.
    return definir(QString::fromLatin1(coluna), TEditTelefone::paraGravar(controle, QString::fromUtf8(campo)));
}

// Shared by the three amounts; the caller supplies the whole message because the wording names the
// field.
iCadastroInteressados &TClasseEntityCadastroInteressados::dinheiro(
    const char *coluna, const QString &mensagem, TEditMoeda *controle)
{
    // An amount that cannot be read, or below zero, is no quotation.
    Money valor;
    // The order matters: the null test guards text(), and valor is compared only after it was
    // read. Zero passes, so 0 is stored while -1 is refused.
    if (!controle || !TEditMoeda::lerValor(controle->text(), &valor) || valor < Money())
        Recusa::erro(mensagem, controle);
    // Money is not one of Qt's built-in types, so it has to be wrapped by fromValue.
    return definir(QString::fromLatin1(coluna), QVariant::fromValue(valor));
}

// Reads a code that must be present, with one message for an empty box and another for text that
// is no int. " 7 " gives 7, "" gets vazio, and "7a" or "3000000000", which is beyond the int
// range, gets invalido. The sign is not tested.
iCadastroInteressados &TClasseEntityCadastroInteressados::codigoObrigatorio(
    const char *coluna, const QString &vazio, const QString &invalido, QLineEdit *controle)
{
    const QString t = Cadastro::texto(controle).trimmed();
    if (t.isEmpty())
        Recusa::erro(vazio, controle);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        Recusa::erro(invalido, controle);
    return definir(QString::fromLatin1(coluna), n);
}

// ------------------------------------------------------------ setters

iCadastroInteressados &TClasseEntityCadastroInteressados::getNOME(QLineEdit *value)
{
    // Blanks alone are refused, but the trimmed text serves the test only: " Ana " is handed on
    // with its blanks.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Você deve informar o nome do interessados"), value);
    return texto("NOME", value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getDATA_NASCIMENTO(QLineEdit *value)
{
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    // The empty box has a test of its own, so the refusal does not depend on what deTexto makes of
    // such text.
    if (Cadastro::vazio(value) || !data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Você deve informar uma data valida para o campo Data de nascimento"), value);
    // Day zero is the old "no date": none is stored.
    return definir(QStringLiteral("DATA_NASCIMENTO"), data == ZeroDate::value() ? QVariant() : QVariant(data));
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getNUMERO(QLineEdit *value)
{
    bool ok = false;
    // " 12 " gives 12; "12A" and an empty box give 0.
    const int n = Cadastro::texto(value).trimmed().toInt(&ok);
    return definir(QStringLiteral("NUMERO"), ok ? n : 0);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_PACOTE(QLineEdit *value)
{
    return codigoObrigatorio("ID_PACOTE", QStringLiteral("ERRO! Você deve informar um valor para o campo Pacote"),
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Pacote"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_MARKETING(QLineEdit *value)
{
    const QString t = Cadastro::texto(value).trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    // An empty box ends here too, since toInt fails on empty text. The exception carries the text
    // but not the control, unlike the refusals of the other codes.
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(t));
    return definir(QStringLiteral("ID_MARKETING"), n);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_SITUACAO(QLineEdit *value)
{
    return codigoObrigatorio("ID_SITUACAO", QStringLiteral("ERRO! Você deve informar um valor para o campo Situação"),
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Situação"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getTELEFONE(QLineEdit *value)
{
    return telefone("TELEFONE", "Telefone", value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getCELULAR(QLineEdit *value)
{
    return telefone("CELULAR", "Celular", value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getWHATSAPP(QLineEdit *value)
{
    return telefone("WHATSAPP", "WhatsApp", value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getDATA_CADASTRO(QLineEdit *value)
{
    // Must come before the parsing: an empty box means today here, whereas text that is no date is
    // refused below.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("DATA_CADASTRO"), Clock::today());
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Você deve informar uma data valida para o campo Data de cadastro"), value);
    // Day zero leaves the stored date as it is.
    if (data == ZeroDate::value())
        return descartar(QStringLiteral("DATA_CADASTRO"));
    return definir(QStringLiteral("DATA_CADASTRO"), data);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getHORA_CADASTRO(QLineEdit *value)
{
    // Same order as for the date: the current time stands in for an empty box, never for
    // unreadable text.
    if (Cadastro::vazio(value))
        return definir(QStringLiteral("HORA_CADASTRO"), Clock::time());
    const QTime hora = Datas::horaDeTexto(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("Informe um valor valido para o campo Horário de cadastro"), value);
    return definir(QStringLiteral("HORA_CADASTRO"), hora);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getGRAU_INTERESSE(const QString &value)
{
    // Comes as text and not as a control, and is passed on unchecked.
    return definir(QStringLiteral("GRAU_INTERESSE"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getVALOR_DO_ORCAMENTO(TEditMoeda *value)
{
    return dinheiro("VALOR_DO_ORCAMENTO",
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Valor do orçamento"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getVALOR_DO_ORCAMENTO_DESCONTO(TEditMoeda *value)
{
    return dinheiro("VALOR_DO_ORCAMENTO_DESCONTO",
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Valor do orçamento com desconto"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getVALOR_PARCELADO(TEditMoeda *value)
{
    return dinheiro("VALOR_PARCELADO",
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Valor parcelado"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getQUANTIDADE_PARCELAS(QLineEdit *value)
{
    bool ok = false;
    const int n = Cadastro::texto(value).trimmed().toInt(&ok);
    // An empty box is refused as well, because toInt fails on it. 0 is accepted; "-1" and "2.5"
    // are not.
    if (!ok || n < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade de parcelas"), value);
    return definir(QStringLiteral("QUANTIDADE_PARCELAS"), n);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_PACOTE(int value)
{
    // For callers that already hold the code as a number: it feeds the same column as the edit
    // version, but without a check.
    return definir(QStringLiteral("ID_PACOTE"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_MARKETING(int value)
{
    return definir(QStringLiteral("ID_MARKETING"), value);
}

iCadastroInteressados &TClasseEntityCadastroInteressados::getID_SITUACAO(int value)
{
    // The one numeric version with a check and a message; it passes no control, as it has none to
    // name.
    return exigirCodigo(
        QStringLiteral("ID_SITUACAO"), value, QStringLiteral("ERRO! Informe um valor para o campo Situação"));
}
