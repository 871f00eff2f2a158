/*
 * Describes the enrolment table, gathers an enrolment's values from the window and deletes
 * enrolments. The constructor gives nearly every column a starting value, and the setters replace
 * these one by one through definir, for a later save. Reading and checking are shared by a few
 * private helpers: texto takes text as it is, data and valor refuse blank or unreadable input, and
 * inteiroOuZero turns a blank into 0. The employee's identifier and name go to members instead of
 * the column values. Deletion works on the current row of the list and depends on no setter.
 */
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Lista.Vazia.h"
#include "Classe.Registros.Vinculados.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Numero.Decimal.h"
#include "Recusa.h"
#include <QComboBox>
#include "Edit.Data.h"
#include "Numero.Inteiro.h"
#include <QLineEdit>
#include <QUuid>

namespace {

// Shared by the setters for the student's identifier and name, so either one missing gives the
// same message.
const QString kSemAluno = QStringLiteral("ERRO! Nenhum aluno foi selecionado para a matricula");
const QString kSemPacote = QStringLiteral("ERRO!, Você deve informar o pacote para para a matricula do aluno");

// A real number as typed here: one decimal comma (or point), no grouping.
double real(const QString &texto)
{
    double valor = 0;
    // A failed reading throws here with the typed text in the message, so the 0 above is never
    // returned in place of an unreadable number.
    if (!Decimal::ler(texto, &valor))
        throw Exception(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
    return valor;
}

} // namespace

const Colunas::Tabela &TClasseEntityCadastroMatricula::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    // Local shorthands for the column types below. The table is built from them on the first call
    // only; later calls return the same object.
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, M = FieldType::Money;
    // In the order a save writes them: the dates last. Columns without a
    // label keep their name in the grid.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULA"),
        {
            coluna("ID", I, "Código"),
            oculta("ID_ALUNO", I),
            oculta("NOME_ALUNO", T, 100),
            coluna("TIPO_MATRICULA", T, "Tipo de matricula", 100),
            oculta("ID_PACOTE", I),
            coluna("PACOTE", T, "Pacote", 100),
            coluna("VALOR_TOTAL_PACOTE", M, "Valor total do pacote"),
            coluna("VALOR_TOTAL_PACOTE_DESCONTO", M, "Vlr do pacote com desconto"),
            coluna("VALOR_TOTAL_PARCELADO", M, "Valor da parcela"),
            coluna("VALOR_POR_PARCELA", M, "valor parcela com desconto"),
            coluna("QUANTIDADE_PARCELAS", I, "Quantidade de parcelas"),
            coluna("DURACAO_MEDIA_CURSO", FieldType::Float, "Duração média do curso"),
            coluna("SITAUCAO_MATRICULA", T, "Situação da matricula", 20),
            oculta("ID_CONSULTOR", I),
            coluna("CONSULTOR", T, "Consultor", 100),
            coluna("NUMERO_CONTRATO", T, "Número do contrato", 40),
            coluna("PEDIDO_CERTIFICADO", T, "Pedido de certificado", 100),
            coluna("NUMERO_CERTIFICADO", T, "Número do certificado", 100),
            oculta("ID_FUNCIONARIO", I),
            oculta("NOME_FUNCIONARIO", T, 100),
            coluna("OBS", T, "Observação", 1000),
            coluna("VALOR_MATRICULA", M, ""),
            coluna("QTDE_DIAS_SEMANA", I, ""),
            coluna("QTDE_HORAS_SEMANA", I, ""),
            coluna("CARNE_ENTREGUE", T, "Carnê entregue", 3),
            coluna("DATA_MATRICULA", D, "Data de matricula"),
            coluna("DATA_INICIO_CURSO", D, "Data de início"),
            coluna("DATA_TERMINO_CURSO", D, "Previsão de término"),
            coluna("VENCIMENTO_A_PARTIR", D, "Vencimento a partir de"),
            coluna("DATA_VENCIMENTO_MATRICULA", D, ""),
        });
    return tabela;
}

TClasseEntityCadastroMatricula::TClasseEntityCadastroMatricula() : TClasseEntityCadastroMatricula(Cadastro::SemLista{})
{
    // By now the delegated constructor has set the texts and the starting values, so both ways of
    // constructing differ only in the list that is opened.
    FQuery->openQuery(FTabela);
}

TClasseEntityCadastroMatricula::TClasseEntityCadastroMatricula(Cadastro::SemLista)
    : TEntidadeCadastro(colunas(), Cadastro::SemLista{})
{
    // An operation that only writes an enrolment starts from an empty list, without loading the
    // table.
    Cadastro::listaVazia(*FQuery, FTabela);
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar os dados. ");
    FTextoExcluido = QStringLiteral("Registro deletado com sucesso!!!");
    FSucessoInformativo = true;
    FExporta = false;
    // A new enrolment starts with every value zero or empty, so a save
    // writes every column; a date never set is not written at all.
    for (const Colunas::Coluna &c : colunas().colunas()) {
        // These three get no starting value. The employee's two columns are also left out of
        // definir by their setters, which fill FID_FUNCIONARIO and FNOME_FUNCIONARIO.
        if (c.nome == QLatin1String("ID") || c.nome == QLatin1String("ID_FUNCIONARIO")
            || c.nome == QLatin1String("NOME_FUNCIONARIO"))
            continue;
        switch (c.tipo) {
        case FieldType::String:
            definirPadrao(c.nome, QStringLiteral(""));
            break;
        case FieldType::Integer:
            definirPadrao(c.nome, 0);
            break;
        case FieldType::Float:
            // Written as 0.0 so that the stored value is a double; a plain 0 would make it an int.
            definirPadrao(c.nome, 0.0);
            break;
        case FieldType::Money:
            definirPadrao(c.nome, QVariant::fromValue(Money()));
            break;
        default:
            // Only the five date columns get here, since every other type in the table has its own
            // case. A new column type needs a case of its own, or it would start out as a date.
            definirPadrao(c.nome, ZeroDate::value());
        }
    }
}

std::shared_ptr<iCadastroMatricula> TClasseEntityCadastroMatricula::New()
{
    return std::make_shared<TClasseEntityCadastroMatricula>();
}

// Deletes the row the list stands on, after checking for linked rows and asking the user. FExcluiu
// ends up true only when the commit went through; a closed or empty list returns quietly with it
// false.
iCadastroMatricula &TClasseEntityCadastroMatricula::deletar()
{
    FExcluiu = false; // says only what this call did
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        return *this;
    // An enrolment that other rows still point to stays: deleting it would
    // leave them pointing at nothing. The refusal names what was found.
    const QString vinculada =
        RegistrosVinculados::recusaExclusaoMatricula(ds.fieldByName(Tab::MATRICULA::ID).asInteger());
    // An empty text means nothing linked was found. Checking before the question spares the user
    // from confirming a deletion that would then be refused.
    if (!vinculada.isEmpty())
        Recusa::aviso(vinculada);
    // Asked before the try block and the transaction, so a "no" neither holds a transaction open
    // nor gets wrapped as a failed deletion by the handlers below.
    if (!Dialogs::instance().question(
            QStringLiteral("Pergunta do sistema!"), QStringLiteral("Deseja realmente excluir este registro?")))
        Abort();
    try {
        Database::Transaction operacao;
        ds.deleteRecord();
        // The message waits for the commit, so success is not announced for a deletion that is
        // then undone. The text is captured by copy, which leaves the callback independent of this
        // object.
        Database::Transaction::afterCommit([texto = FTextoExcluido] { Msg::plain(texto); });
        operacao.commit();
        // Must stay after commit: if that throws, the flag remains false.
        FExcluiu = true;
    } catch (const EConcorrencia &e) {
        // Handlers are tried in order. Standing first, this one reports a concurrent change and
        // ends with Abort, instead of letting it be rethrown with the prefix used below.
        Cadastro::relatarFalha(QString(), e);
        Abort();
    } catch (const Exception &e) {
        // A failed commit also ends up here, as it is inside the same try. The cause's own message
        // is kept after the prefix.
        throw Exception(QStringLiteral("Não foi possível deletar o registro selecionado. ") + e.message());
    }
    return *this;
}

// ------------------------------------------------------------ setters

iCadastroMatricula &TClasseEntityCadastroMatricula::texto(const QString &coluna, QLineEdit *controle)
{
    // Nothing is checked here, so a setter whose column must be filled tests the text first, as
    // getPACOTE does.
    return definir(coluna, Cadastro::texto(controle));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::data(
    const QString &coluna, QLineEdit *controle, const QString &vazia, const QString &invalida)
{
    // Tested before parsing, so that a blank box gets its own message and not the one for an
    // invalid date.
    if (Cadastro::vazio(controle))
        Recusa::erro(vazia, controle);
    const QDate d = Datas::deTexto(Cadastro::texto(controle));
    if (!d.isValid())
        Recusa::erro(invalida, controle);
    // The column receives a QDate, not the typed text, and it replaces the ZeroDate the
    // constructor put there.
    return definir(coluna, d);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::valor(
    const QString &coluna, TEditMoeda *controle, const QString &vazio, const QString &invalido)
{
    // Passing an empty vazio switches this check off, and a blank or null control then goes
    // straight to TEditMoeda::exigir with the invalido message.
    if (!vazio.isEmpty() && (!controle || controle->text().trimmed().isEmpty()))
        Recusa::erro(vazio, controle);
    // An amount below zero is one the enrolment keeps.
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, invalido, TEditMoeda::Negativo::Aceito)));
}

// Blank counts as 0 and is accepted. Otherwise the whole trimmed text must be an int: " 3 " gives
// 3 and "-1" gives -1, while "2,5", "abc" and "3000000000", which is beyond the range of int, are
// refused.
iCadastroMatricula &TClasseEntityCadastroMatricula::inteiroOuZero(
    const QString &coluna, QLineEdit *controle, const QString &invalido)
{
    const QString t = Cadastro::texto(controle).trimmed();
    if (t.isEmpty())
        return definir(coluna, 0);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        Recusa::erro(invalido, controle);
    return definir(coluna, n);
}

// Ignores its control: a call in the chain changes nothing, and the ID among the values stays
// unset.
iCadastroMatricula &TClasseEntityCadastroMatricula::getID(QLineEdit *) { return *this; }

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_ALUNO(int value)
{
    // Zero means no student was chosen. The number does not come from a control, so the refusal
    // has none to point at.
    if (value == 0)
        Recusa::erro(kSemAluno);
    return definir(QStringLiteral("ID_ALUNO"), value);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getNOME_ALUNO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(kSemAluno);
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getTIPO_MATRICULA(QComboBox *aValue)
{
    // Any choice is accepted; a missing combo box stores an empty text.
    return definir(QStringLiteral("TIPO_MATRICULA"), aValue ? aValue->currentText() : QString());
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_PACOTE(QLineEdit *aValue)
{
    if (Cadastro::texto(aValue).isEmpty())
        Recusa::erro(kSemPacote, aValue);
    // The number goes through the other overload, so a typed "0" passes the blank check here and
    // is still refused there.
    return getID_PACOTE(Inteiro::exigir(Cadastro::texto(aValue)));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_PACOTE(int value)
{
    // Also guards callers that already hold a number. There is no control to pass along with the
    // refusal.
    if (value == 0)
        Recusa::erro(kSemPacote);
    return definir(QStringLiteral("ID_PACOTE"), value);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getPACOTE(QLineEdit *aValue)
{
    if (Cadastro::texto(aValue).isEmpty())
        Recusa::erro(kSemPacote, aValue);
    return texto(QStringLiteral("PACOTE"), aValue);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getDATA_MATRICULA(QLineEdit *aValue)
{
    return data(QStringLiteral("DATA_MATRICULA"), aValue, QStringLiteral("ERRO! Informe a data de matrícula do aluno"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Data de matricula"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVALOR_TOTAL_PACOTE(TEditMoeda *aValue)
{
    return valor(QStringLiteral("VALOR_TOTAL_PACOTE"), aValue, QStringLiteral("ERRO! Informe o valor total do pacote"),
        QStringLiteral("ERRO! Informe um valor valido para o total do pacote"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVALOR_TOTAL_PACOTE_DESCONTO(TEditMoeda *aValue)
{
    return valor(QStringLiteral("VALOR_TOTAL_PACOTE_DESCONTO"), aValue,
        QStringLiteral("ERRO! Informe um valor para o total do pacote com desconto"),
        QStringLiteral("ERRO! Informe um valor valido para o total do pacote com desconto"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVALOR_TOTAL_PARCELADO(TEditMoeda *aValue)
{
    // Despite the column's name, both the message and the grid caption treat this as the price of
    // one instalment before discount; VALOR_POR_PARCELA holds the discounted one.
    return valor(QStringLiteral("VALOR_TOTAL_PARCELADO"), aValue,
        QStringLiteral("Erro! Você deve informar o valor da parcela"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor da parcela"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVALOR_POR_PARCELA(TEditMoeda *aValue)
{
    return valor(QStringLiteral("VALOR_POR_PARCELA"), aValue,
        QStringLiteral("ERRO! Informe um valor para o campo Valor da parcela com desconto"),
        QStringLiteral("ERRO! Infome uma valor valido para o campo Valor da parcela com desconto"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getQUANTIDADE_PARCELAS(QLineEdit *aValue)
{
    // Conversion is left to Inteiro::exigir, with no message for this field and no test for zero
    // or negative counts.
    return definir(QStringLiteral("QUANTIDADE_PARCELAS"), Inteiro::exigir(Cadastro::texto(aValue)));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getDATA_INICIO_CURSO(QLineEdit *aValue)
{
    return data(QStringLiteral("DATA_INICIO_CURSO"), aValue, QStringLiteral("ERRO! Informe a data de inicio do curso"),
        QStringLiteral("ERRO! Informe uma data de início valida "));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getDATA_TERMINO_CURSO(QLineEdit *aValue)
{
    return data(QStringLiteral("DATA_TERMINO_CURSO"), aValue,
        QStringLiteral("ERRO! Informe a data de previsão de término do curso"),
        QStringLiteral("ERRO! Informe um valor valido para o campo Previsão de término"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVENCIMENTO_A_PARTIR(TEditData *aValue)
{
    // The date edit hands over a QDate directly, so there is no text to parse and nothing is
    // refused here.
    return definir(QStringLiteral("VENCIMENTO_A_PARTIR"), aValue ? aValue->date() : QDate());
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getDURACAO_MEDIA_CURSO(QLineEdit *aValue)
{
    // Goes through real, so a half is entered as "1,5" and kept as the double 1.5.
    return definir(QStringLiteral("DURACAO_MEDIA_CURSO"), real(Cadastro::texto(aValue)));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getSITAUCAO_MATRICULA(QLineEdit *aValue)
{
    const QString situacao = Cadastro::texto(aValue);
    // A blank status becomes the active one, so an enrolment saved without touching the field
    // counts as active; other text is kept as typed.
    return definir(QStringLiteral("SITAUCAO_MATRICULA"), situacao.isEmpty() ? SituacaoMatricula::ativa() : situacao);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_CONSULTOR(QLineEdit *aValue)
{
    // Both overloads convert in one place, the text version below.
    return getID_CONSULTOR(Cadastro::texto(aValue));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_CONSULTOR(const QString &value)
{
    return definir(QStringLiteral("ID_CONSULTOR"), Inteiro::exigir(value));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getCONSULTOR(QLineEdit *aValue)
{
    return texto(QStringLiteral("CONSULTOR"), aValue);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getNUMERO_CONTRATO(QLineEdit *aValue)
{
    // The member and the column value are set together in both overloads, so they hold the same
    // number; change one only with the other.
    FNUMERO_CONTRATO = Cadastro::texto(aValue);
    return definir(QStringLiteral("NUMERO_CONTRATO"), FNUMERO_CONTRATO);
}

// Makes a new random number on each call, replacing the previous one, so it should be called once
// per enrolment. The text fits the column, which is 40 characters wide.
iCadastroMatricula &TClasseEntityCadastroMatricula::getNUMERO_CONTRATO()
{
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters.
    FNUMERO_CONTRATO = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return definir(QStringLiteral("NUMERO_CONTRATO"), FNUMERO_CONTRATO);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getPEDIDO_CERTIFICADO(QLineEdit *aValue)
{
    return texto(QStringLiteral("PEDIDO_CERTIFICADO"), aValue);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getNUMERO_CERTIFICADO(QLineEdit *aValue)
{
    return texto(QStringLiteral("NUMERO_CERTIFICADO"), aValue);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getID_FUNCIONARIO(QLineEdit *aValue)
{
    // Kept outside the column values, so calling this does not by itself change what definir has
    // gathered for the enrolment.
    FID_FUNCIONARIO = Inteiro::exigir(Cadastro::texto(aValue));
    return *this;
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getNOME_FUNCIONARIO(QLineEdit *aValue)
{
    FNOME_FUNCIONARIO = Cadastro::texto(aValue);
    return *this;
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getOBS(QLineEdit *aValue)
{
    return texto(QStringLiteral("OBS"), aValue);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getVALOR_MATRICULA(TEditMoeda *aValue)
{
    // The empty text is no amount either.
    return valor(QStringLiteral("VALOR_MATRICULA"), aValue, QString(),
        QStringLiteral("ERRO! Informe um valor valido para o campo Valor da matricula"));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getDATA_VENCIMENTO_MATRICULA(QLineEdit *aValue)
{
    // A blank due date falls back to today instead of being refused, which is why this setter does
    // not use the data helper.
    if (Cadastro::vazio(aValue))
        return definir(QStringLiteral("DATA_VENCIMENTO_MATRICULA"), Clock::today());
    const QDate d = Datas::deTexto(Cadastro::texto(aValue));
    if (!d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"), aValue);
    return definir(QStringLiteral("DATA_VENCIMENTO_MATRICULA"), d);
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getQTDE_DIAS_SEMANA(QLineEdit *aValue)
{
    // Optional: a blank box stores 0, the same value a new enrolment starts with.
    return inteiroOuZero(QStringLiteral("QTDE_DIAS_SEMANA"), aValue,
        QStringLiteral("ERRO! Informe um valor valido para o campo Qtde. Dias por semana."));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getQTDE_HORAS_SEMANA(QLineEdit *aValue)
{
    return inteiroOuZero(QStringLiteral("QTDE_HORAS_SEMANA"), aValue,
        QStringLiteral("ERRO! Informe um valor valido para o campo Qtde Horas por semana "));
}

iCadastroMatricula &TClasseEntityCadastroMatricula::getCARNE_ENTREGUE(QComboBox *aValue)
{
    const QString texto = aValue ? aValue->currentText() : QString();
    // A missing combo box and a blank choice both count as not delivered. The value has to fit the
    // column's 3 characters, as "NAO" does.
    return definir(QStringLiteral("CARNE_ENTREGUE"), texto.isEmpty() ? QStringLiteral("NAO") : texto);
}
