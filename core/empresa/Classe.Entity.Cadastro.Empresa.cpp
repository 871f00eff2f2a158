/*
 * Describes the columns of DADOS_EMPRESA and turns the controls of a window into values for them.
 * Each setter reads one control, checks it where the column needs it, and passes the result to
 * definir(), returning the object so that calls can be chained. A refused value goes to
 * Recusa::erro with the control at fault. The opening date and the logo are special: when the
 * window gives none, they are left out of the save, not written empty.
 */
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Edit.Telefone.h"
#include "Recusa.h"
#include "Datas.h"
#include "Dialogs.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
// A setter's refusal: focus the control, show the text, end the action.
} // namespace

// The table is built on the first call and then shared by all objects of the class. The
// constructor hands it to the base class.
const Colunas::Tabela &TClasseEntityCadastroEmpresa::colunas()
{
    using Colunas::texto;
    // LOGO is the one column marked as not visible.
    static const Colunas::Tabela tabela(QStringLiteral("DADOS_EMPRESA"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            texto("NOME_FANTASIA", 150, "Nome fantasia", 40),
            texto("RAZAO_SOCIAL", 150, "Razão social", 30),
            texto("CNPJ", 30, "CNPJ"),
            texto("INSCRICAO_ESTADUAL", 30, "Inscrição estadual"),
            {.nome = QStringLiteral("DATA_ABERTURA"),
                .tipo = FieldType::Date,
                .rotulo = QStringLiteral("Data de abertura")},
            texto("SOCIOS", 250, "Sócios", 30),
            texto("ENDERECO", 150, "Endereço", 40),
            texto("BAIRRO", 100, "Bairro", 30),
            {.nome = QStringLiteral("NUMERO"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Número")},
            texto("COMPLEMENTO", 100, "Complemento", 30),
            texto("CEP", 15, "CEP"),
            texto("CIDADE", 100, "Cidade", 30),
            texto("ESTADO", 2, "Estado"),
            texto("TELEFONE", 20, "Telefone"),
            texto("CELULAR", 20, "Celular"),
            texto("WHATSAPP", 20, "WhatsApp"),
            texto("EMAIL", 150, "E-Mail", 40),
            texto("RESPONSAVEL", 150, "Responsável", 40),
            {.nome = QStringLiteral("LOGO"), .tipo = FieldType::Blob, .visivel = false},
            texto("OBS", 500, "Observação", 40),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CNPJ")});
    return tabela;
}

TClasseEntityCadastroEmpresa::TClasseEntityCadastroEmpresa() : TEntidadeCadastro(colunas())
{
    FTextoSucesso = QStringLiteral("As informações da empresa foram atualizadas com sucesso!!!");
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível atualizar as infomações da empresa. ");
    FTextoExcluido = QStringLiteral("Regitro deletado com sucesso!!!");
    // The window offers no field for the responsible person: every save writes it empty.
    definir(QStringLiteral("RESPONSAVEL"), QString());
}

// Callers get the interface, not the class, and share ownership of the object.
std::shared_ptr<iCadastroEmpresa> TClasseEntityCadastroEmpresa::New()
{
    return std::make_shared<TClasseEntityCadastroEmpresa>();
}

// Stores the text without any check, so an empty box is accepted. Cadastro:: must be written out,
// because this method hides the function of the same name.
iCadastroEmpresa &TClasseEntityCadastroEmpresa::texto(const QString &coluna, QLineEdit *controle)
{
    return definir(coluna, Cadastro::texto(controle));
}

// campo is the field's label, passed along with the control; coluna is the database name.
iCadastroEmpresa &TClasseEntityCadastroEmpresa::telefone(
    const QString &coluna, const QString &campo, QLineEdit *controle)
{
    // A landline or a mobile in its form, or the box's blank.
    return definir(coluna, TEditTelefone::paraGravar(controle, campo));
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getID(QLineEdit *value)
{
    // toInt() gives 0 for an empty or non-numeric box, so no error is raised here.
    return definir(QStringLiteral("ID"), Cadastro::texto(value).toInt());
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getNOME_FANTASIA(QLineEdit *value)
{
    // Besides the number and a date that was typed wrongly, this is the only field refused here:
    // the name may not be empty.
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Você deve informar o Nome fantasia"), value);
    return definir(QStringLiteral("NOME_FANTASIA"), Cadastro::texto(value));
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getDATA_ABERTURA(QLineEdit *value)
{
    // An empty date edit gives no date: the stored one stays.
    if (Cadastro::vazio(value))
        return *this;
    // Text that is present but is no date is refused, unlike an empty box, which was let through
    // above.
    const QDate data = Datas::deTexto(value->text());
    if (!data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de abertura válida."), value);
    return definir(QStringLiteral("DATA_ABERTURA"), data);
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getNUMERO(QLineEdit *value)
{
    bool ok = false;
    // A number is required: " 12 " gives 12, while an empty box, "12A" or a value too large for
    // int leaves ok false and is refused.
    const int numero = Cadastro::texto(value).trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(QStringLiteral("ERRO! Informe um número valido"), value);
    return definir(QStringLiteral("NUMERO"), numero);
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getESTADO(QComboBox *value)
{
    // A null combo box gives an empty state.
    return definir(QStringLiteral("ESTADO"), value ? value->currentText() : QString());
}

iCadastroEmpresa &TClasseEntityCadastroEmpresa::getLOGO(const ImagemJpeg *value)
{
    // The stored logo stays unless a new picture was loaded.
    if (value && !value->vazia())
        return definir(QStringLiteral("LOGO"), value->bytes);
    // Also drops a picture set by an earlier call, so a logo already saved is not sent again once
    // the window's picture is empty.
    return descartar(QStringLiteral("LOGO"));
}

// The object can be saved more than once. Without this, a date given for one save would still be
// set on the next, when the box may be empty and getDATA_ABERTURA() sets nothing.
void TClasseEntityCadastroEmpresa::aposGravar()
{
    // A date is written only when it was given on this save.
    descartar(QStringLiteral("DATA_ABERTURA"));
}
