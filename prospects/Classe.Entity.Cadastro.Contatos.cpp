/*
 * Describes the contact list table AGENDA_CONTATOS and turns the window's controls into its column
 * values. Text columns and phone columns each have a helper that takes the column name and the
 * control; name, number and state have setters with their own checks. Each path ends in definir,
 * which holds the value for the save.
 */
#include "Classe.Entity.Cadastro.Contatos.h"
#include "Edit.Telefone.h"
#include "FieldType.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityCadastroContatos::colunas()
{
    using Colunas::texto;
    // The names given here are the ones the setters pass to definir, so the two must match letter
    // by letter; ESTATO is spelled the same way in both places.
    static const Colunas::Tabela tabela(QStringLiteral("AGENDA_CONTATOS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            texto("NOME", 100, "Nome", 30).emMaiusculas(),
            texto("ENDERECO", 150, "Endereço", 30),
            texto("BAIRRO", 100, "Bairro", 20),
            {.nome = QStringLiteral("NUMERO"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Número")},
            texto("COMPLEMENTO", 100, "Complemento", 20),
            texto("CEP", 10, "CEP"),
            texto("CIDADE", 100, "Cidade", 30),
            texto("ESTATO", 30, "Estado"),
            texto("TELEFONE1", 20, "Telefone 1"),
            texto("TELEFONE2", 20, "Telefone 2"),
            texto("TELEFONE3", 20, "Telefone 3"),
            texto("CELULAR1", 20, "Celular 1"),
            texto("CELULAR2", 20, "Celular 2"),
            texto("CELULAR3", 20, "Celular 3"),
            texto("WHATSAPP", 20, "WhatsApp"),
            texto("EMAIL", 150, "E-mail", 40),
            texto("OBS", 500, "Observação", 50),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("TELEFONE1"), QStringLiteral("CELULAR1"),
            QStringLiteral("WHATSAPP"), QStringLiteral("EMAIL")});
    return tabela;
}

// Opened in the order the rows were stored.
TClasseEntityCadastroContatos::TClasseEntityCadastroContatos() : TEntidadeCadastro(colunas(), true)
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível as informações. ");
}

std::shared_ptr<iCadastroContatos> TClasseEntityCadastroContatos::New()
{
    return std::make_shared<TClasseEntityCadastroContatos>();
}

iCadastroContatos &TClasseEntityCadastroContatos::texto(const char *coluna, QLineEdit *controle)
{
    return definir(QString::fromLatin1(coluna), Cadastro::texto(controle));
}

iCadastroContatos &TClasseEntityCadastroContatos::telefone(const char *coluna, const char *campo, QLineEdit *controle)
{
    // The column name is plain ASCII, but the field's label may carry accents and is therefore
    // decoded as UTF-8.
    return definir(QString::fromLatin1(coluna), TEditTelefone::paraGravar(controle, QString::fromUtf8(campo)));
}

iCadastroContatos &TClasseEntityCadastroContatos::getNOME(QLineEdit *value)
{
    // Spaces alone do not count as a name.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do Contato"), value);
    return texto("NOME", value);
}

iCadastroContatos &TClasseEntityCadastroContatos::getNUMERO(QLineEdit *value)
{
    bool ok = false;
    // An empty field is refused here, because toInt fails on an empty text; a contact without a
    // house number needs a typed 0. "12" passes, "12A" and "-1" do not.
    const int n = Cadastro::texto(value).trimmed().toInt(&ok);
    if (!ok || n < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe um número valido"), value);
    return definir(QStringLiteral("NUMERO"), n);
}

iCadastroContatos &TClasseEntityCadastroContatos::getESTATO(QComboBox *value)
{
    // A null combo gives an empty state instead of being dereferenced.
    return definir(QStringLiteral("ESTATO"), value ? value->currentText() : QString());
}
