/*
 * Keeps the teachers' records, with separate queries for the list and for the record being edited.
 * FQuery starts as a list without photos, while FQueryCrud, reached through registro, holds the
 * full row that selecionarRegistro loads. The search methods only store their filters and keep the
 * earlier value when the input is bad. The setters pass form values to definir and differ in
 * strictness: some refuse and end the save, getNUMERO reports and goes on with zero, and
 * getVALOR_POR_ALUNO lets the conversion error through.
 */
#include "Classe.Entity.Cadastro.Professores.h"
#include "Edit.Telefone.h"
#include "Recusa.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Painel.Foto.h"
#include "Sessao.h"
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {

// A box shown once the running operation has ended (at once outside one).
void caixaDeErro(const QString &texto)
{
    // The text is captured by value because the box may open after this function has returned,
    // when the caller's string may be gone.
    Database::Transaction::afterEnd([texto] { Msg::error(texto); });
}

// A setter's refusal: focus the control, show the text, end the save.

// The date typed in a date mask edit; an invalid date when none is typed.
// A text that is no date raises the conversion's error.
QDate dataDigitada(QLineEdit *controle)
{
    // An empty control returns an invalid QDate and raises nothing, so each caller decides what a
    // missing date means: getDATA_NASCIMENTO writes none, getDATA_CADASTRO uses today.
    if (Cadastro::vazio(controle))
        return {};
    const QDate data = Datas::deTexto(Cadastro::texto(controle));
    // The message quotes displayText, which shows the mask's blanks as the user sees them, while
    // text() would leave them out.
    if (!data.isValid())
        throw Exception(QStringLiteral("'%1' não é uma data válida").arg(controle->displayText().trimmed()));
    return data;
}

} // namespace

const Colunas::Tabela &TClasseEntityCadastroProfessores::colunas()
{
    using Colunas::outra;
    using Colunas::texto;
    // The using declaration for Colunas::texto is needed inside this function: without it, the
    // name texto would find the class's own setter helper first.
    static const Colunas::Tabela tabela(QStringLiteral("CADASTRO_PROFESSORES"),
        {
            outra("ID", FieldType::Integer, "Código"),
            texto("NOME", 75, "Nome", 20).emMaiusculas(),
            texto("CPF", 20, "CPF"),
            texto("ENDERECO", 150, "Endereço", 20),
            texto("BAIRRO", 100, "Bairro", 20),
            texto("COMPLEMENTO", 100, "Complemento", 20),
            outra("NUMERO", FieldType::Integer, "Número"),
            texto("CEP", 10, "CEP"),
            texto("CIDADE", 100, "Cidade", 20),
            texto("ESTADO", 30, "Estado"),
            texto("TELEFONE", 20, "Telefone"),
            texto("CELULAR", 20, "Celular"),
            texto("WHATSAPP", 20, "WhatsApp", 20),
            texto("EMAIL", 150, "E-mail", 30),
            outra("VALOR_POR_HORA_AULA", FieldType::Money, "Valor por hora aula"),
            outra("VALOR_POR_ALUNO", FieldType::Money, "Valor por aluno(a)"),
            outra("ID_FUNCIONARIO", FieldType::Integer, "Cód. Funcionário"),
            texto("NOME_FUNCIONARIO", 100, "Funcionário", 30),
            texto("OBS", 500, "Observação", 50),
            outra("DATA_NASCIMENTO", FieldType::Date, "Data de nascimento"),
            outra("DATA_CADASTRO", FieldType::Date, "Data de cadastro"),
            // The grid cannot show a picture.
            {.nome = QStringLiteral("FOTO"), .tipo = FieldType::Blob, .visivel = false},
        },
        {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("TELEFONE"), QStringLiteral("CELULAR"),
            QStringLiteral("WHATSAPP"), QStringLiteral("EMAIL")});
    return tabela;
}

// The base class is built first, so FQuery and FTabela are ready for use in this body. The select
// names every column of colunas() except FOTO; a column added there must be added here as well to
// appear in the first list.
TClasseEntityCadastroProfessores::TClasseEntityCadastroProfessores()
    : TEntidadeCadastro(colunas()), FQueryCrud(TclasseQuery::New())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    // The list without the photos until the first search.
    FQuery->executeSQL(
        QStringLiteral("select ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, CPF, ENDERECO, BAIRRO, COMPLEMENTO, NUMERO, "
                       "CEP, CIDADE, ESTADO, TELEFONE, CELULAR, WHATSAPP, EMAIL, VALOR_POR_HORA_AULA, "
                       "VALOR_POR_ALUNO, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS from CADASTRO_PROFESSORES"));
    // The record query holds the table until a teacher is selected; a new
    // row needs its columns, not its rows.
    FQueryCrud->TQuery().setPrimeiraLeitura(1);
    // Has to follow setPrimeiraLeitura, since the limit must be set before the read starts.
    // selecionarRegistro later replaces this result with a single row.
    FQueryCrud->openQuery(FTabela);
}

std::shared_ptr<iCadastroProfessores> TClasseEntityCadastroProfessores::New()
{
    return std::make_shared<TClasseEntityCadastroProfessores>();
}

// The record query, not the list query: moving through the list does not move this one.
SqlDataSet &TClasseEntityCadastroProfessores::registro() { return FQueryCrud->TQuery(); }

// ------------------------------------------------------------ searches

iCadastroProfessores &TClasseEntityCadastroProfessores::getCampo(QLineEdit *campo)
{
    // An empty search box is reported but raises nothing, so the chain goes on and FCampo keeps
    // the text of the previous search.
    if (Cadastro::vazio(campo)) {
        campo->setFocus();
        Msg::error(QStringLiteral("ERRO! Digite qual informação deseja buscar"));
        return *this;
    }
    FCampo = Cadastro::texto(campo);
    return *this;
}

// Reports a bad date and still returns it, invalid. The two callers store only a valid one, so an
// earlier filter date survives a mistyped one.
QDate TClasseEntityCadastroProfessores::lerDataPesquisa(const QString &texto)
{
    const QDate data = Datas::deTexto(texto);
    if (!data.isValid())
        Msg::error(QStringLiteral("ERRO! Informe uma data valida."));
    return data;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getDataInicial(const QString &data)
{
    if (const QDate d = lerDataPesquisa(data); d.isValid())
        FDataInicial = d;
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getDataFinal(const QString &data)
{
    if (const QDate d = lerDataPesquisa(data); d.isValid())
        FDataFinal = d;
    return *this;
}

// Unlike the overload that takes a string, this one can put the focus back on the control, and its
// message says which of the two dates is wrong.
iCadastroProfessores &TClasseEntityCadastroProfessores::getDataInicial(QLineEdit *data)
{
    const QDate d = Datas::deTexto(Cadastro::texto(data));
    // Empty and unreadable text are treated alike. The early return skips the assignment, so
    // FDataInicial keeps its former value and no exception stops the chain.
    if (Cadastro::vazio(data) || !d.isValid()) {
        data->setFocus();
        Msg::error(QStringLiteral("ERRO! Digite una data inicial valida"));
        return *this;
    }
    FDataInicial = d;
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getDataFinal(QLineEdit *data)
{
    const QDate d = Datas::deTexto(Cadastro::texto(data));
    // Same rule as for the initial date. The two dates are not compared here, so their order is
    // not checked at this point.
    if (Cadastro::vazio(data) || !d.isValid()) {
        data->setFocus();
        Msg::error(QStringLiteral("ERRO! Digite uma data final valida"));
        return *this;
    }
    FDataFinal = d;
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::atualizar()
{
    // Narrows the list to the one row whose ID is FUltimoCadastro; the constructor's full select
    // is not run again.
    FQuery->getCampo(QStringLiteral("ID")).getValor(QString::number(FUltimoCadastro)).sqlPesquisaEstatica(FTabela);
    return *this;
}

// ------------------------------------------------------------ the record

iCadastroProfessores &TClasseEntityCadastroProfessores::selecionarRegistro(int id)
{
    // The id is bound as a parameter. This select includes FOTO, unlike the list, and an id with
    // no row leaves the record query empty.
    FQueryCrud->executeSQL(
        QStringLiteral("select * from CADASTRO_PROFESSORES where ID = :id"), {{QStringLiteral("id"), id}});
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::retonarFoto(int id, QLabel *imagem)
{
    // Read on its own: a teacher being inserted or edited in the record
    // query is not disturbed by looking at another one's photo.
    QImage foto;
    // A null FOTO turns into an empty byte array, which loadFromData cannot decode. The image then
    // stays null and is still passed on, so the label is updated in that case too.
    foto.loadFromData(SqlDataSet::scalar(QStringLiteral("select FOTO from CADASTRO_PROFESSORES where ID = :id"),
        {{QStringLiteral("id"),
            id}}).toByteArray());
    TPainelFoto::mostrarEm(imagem, foto);
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroProfessores &TClasseEntityCadastroProfessores::texto(const QString &coluna, QLineEdit *controle)
{
    // Stores the text with no check, so an empty control is accepted.
    return definir(coluna, Cadastro::texto(controle));
}

iCadastroProfessores &TClasseEntityCadastroProfessores::telefone(
    const QString &coluna, const QString &campo, QLineEdit *controle)
{
    // A landline or a mobile in its form, or the box's blank.
    return definir(coluna, TEditTelefone::paraGravar(controle, campo));
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getID(int value)
{
    FID = value;
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getID(QLineEdit *value)
{
    // toInt gives 0 for text that is no number, so a bad ID becomes 0 without a message.
    FID = Cadastro::texto(value).toInt();
    return *this;
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getNOME(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("NOME"), value, QStringLiteral("ERRO! Informe o nome do(a) Professor(a)"));
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getDATA_NASCIMENTO(QLineEdit *value)
{
    // No return follows the catch block: the function relies on Recusa::erro never coming back.
    // The reason raised by dataDigitada is added to the end of the message.
    try {
        // No date typed: none is written.
        return definir(QStringLiteral("DATA_NASCIMENTO"), dataDigitada(value));
    } catch (const Exception &e) {
        Recusa::erro(QStringLiteral("ERRO! Informe um data de nascimento valida valida. ") + e.message(), value);
    }
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getDATA_CADASTRO(QLineEdit *value)
{
    try {
        const QDate data = dataDigitada(value);
        // An empty control means registered today, taken from Clock; a date that was typed is kept
        // as it is. Unreadable text never gets this far, as dataDigitada raises first.
        return definir(QStringLiteral("DATA_CADASTRO"), data.isValid() ? data : Clock::today());
    } catch (const Exception &e) {
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de cadastro valida. ") + e.message(), value);
    }
}

// An empty control stores 0 and "12" stores 12. "12A" shows an error and also stores 0, so a bad
// house number does not stop the save.
iCadastroProfessores &TClasseEntityCadastroProfessores::getNUMERO(QLineEdit *value)
{
    const QString numero = Cadastro::texto(value);
    if (numero.isEmpty())
        return definir(QStringLiteral("NUMERO"), 0);
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok) {
        if (value)
            value->setFocus();
        // The box is deferred because the save goes on after this setter: the message appears once
        // the running operation has ended.
        caixaDeErro(QStringLiteral("ERRO! Informe o número da residência valido. ")
            + QStringLiteral("'%1' não é um número inteiro válido").arg(numero));
        return definir(QStringLiteral("NUMERO"), 0);
    }
    return definir(QStringLiteral("NUMERO"), n);
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getESTADO(QComboBox *value)
{
    // A missing combo box gives an empty state and raises nothing.
    return definir(QStringLiteral("ESTADO"), value ? value->currentText() : QString());
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getVALOR_POR_HORA_AULA(TEditMoeda *value)
{
    // A blank amount is stored as zero. The control is focused but no message is shown, and the
    // save continues; only text that cannot be read is refused, in the catch below.
    if (!value || value->text().trimmed().isEmpty()) {
        if (value)
            value->setFocus();
        return definir(QStringLiteral("VALOR_POR_HORA_AULA"), QVariant::fromValue(Money()));
    }
    try {
        return definir(QStringLiteral("VALOR_POR_HORA_AULA"), QVariant::fromValue(value->valor()));
    } catch (const Exception &e) {
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para hora válido. ") + e.message(), value);
    }
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getVALOR_POR_ALUNO(TEditMoeda *value)
{
    // No empty case: an amount that cannot be read is an error of its own.
    if (!value)
        throw Exception(QStringLiteral("'' não é um valor válido"));
    // The error from valor() is not caught here, so it reaches the caller in its own words and
    // without the control being focused, unlike in getVALOR_POR_HORA_AULA.
    return definir(QStringLiteral("VALOR_POR_ALUNO"), QVariant::fromValue(value->valor()));
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getID_FUNCIONARIO()
{
    // Taken from the session and not from the form, so the row names the employee who is logged
    // in. getNOME_FUNCIONARIO reads the same session, and calling both keeps the id and the name
    // in step.
    return definir(QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getNOME_FUNCIONARIO()
{
    return definir(QStringLiteral("NOME_FUNCIONARIO"), Sessao::usuario());
}

iCadastroProfessores &TClasseEntityCadastroProfessores::getFoto(const std::optional<QByteArray> &value)
{
    // Three cases must stay apart: no value hands the column to descartar and defines nothing for
    // it, an empty array writes a null that clears the photo, and any other bytes are written as
    // the new photo. Passing an empty array to mean "unchanged" would erase the picture.
    if (!value)
        return descartar(QStringLiteral("FOTO"));
    return definir(QStringLiteral("FOTO"), value->isEmpty() ? QVariant() : QVariant(*value));
}
