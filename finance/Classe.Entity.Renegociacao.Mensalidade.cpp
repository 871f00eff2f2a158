/*
 * Replaces an enrolment's unpaid instalments with a new plan and records the renegotiation in
 * RENEGOCIACAO_MENSALIDADES. One query lists students with their enrolments, another the unpaid
 * instalments, while the setters gather values in fields. gravar copies those fields to the
 * record, deletarParcelas removes the listed rows and gerarParcelas inserts the new ones, so the
 * enrolment, student, count, values and first due date must be set before the step that uses them.
 * The last two each commit their Transaction only after their last statement.
 */
#include "Classe.Entity.Renegociacao.Mensalidade.h"
#include "Colunas.h"
#include "Recusa.h"
#include <algorithm>
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Firebird.h"
#include "GridModel.h"
#include "Interface.Mensalidades.h"
#include "Sessao.h"
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const QString kAlteradaEmOutroComputador = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
const QString kFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações. ");
const QString kFalhaDeletar = QStringLiteral("ERRO! Não foi possível deletar o registro selecionado. ");
// Names the view for the captions and for condicaoPrefixo; the student search itself reads the two
// tables behind it.
const QString kVisao = QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001");

// A whole number above zero typed in the control, or 0.
int numeroPositivo(QLineEdit *controle)
{
    bool ok = false;
    // toInt reports failure for text such as "12a" or a number too big for an int, while "-5"
    // parses but fails the test for above zero. All of these, and a null control, give 0, which
    // the callers treat as not filled in.
    const int n = controle ? controle->text().trimmed().toInt(&ok) : 0;
    return ok && n > 0 ? n : 0;
}

// The count of an edit: empty leaves it as it was, anything but a whole
// number is refused.
void lerQuantidade(QLineEdit *controle, int &destino, const QString &mensagem)
{
    // destino is written only after a good parse. With 10 in the field, an empty control or a null
    // one leaves 10, " 12 " makes it 12, and "abc" is refused with the 10 still there.
    const QString texto = controle ? controle->text().trimmed() : QString();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        Recusa::erro(mensagem);
    destino = n;
}

// A statement of the running operation and the rows it changed; another
// desk's lock or change in the way is a conflict.
qint64 executarContando(const QString &sql, const QVariantHash &params)
{
    // Only an error that Fb::conflito recognises changes type. That lets deletarParcelas tell the
    // user to refresh the search instead of reporting a failed deletion; other errors go on
    // unchanged through the bare throw.
    try {
        return Database::executeCounting(sql, params);
    } catch (const EDatabaseError &e) {
        if (Fb::conflito(e))
            throw EConcorrencia();
        throw;
    }
}

} // namespace

const Colunas::Tabela &TClasseEntityRenegociacaoMensalidade::colunas()
{
    const FieldType T = FieldType::String, I = FieldType::Integer, M = FieldType::Money;
    // gravar passes these same names to definir, so a renamed column has to change in both places.
    // The size given for MOTIVO is also the limit the getMOTIVO setters check against.
    static const Colunas::Tabela tabela(QStringLiteral("RENEGOCIACAO_MENSALIDADES"),
        {
            {.nome = QStringLiteral("ID"), .tipo = I, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("ID_ALUNO"), .tipo = I, .rotulo = QStringLiteral("Cód. Aluno")},
            {.nome = QStringLiteral("MATRICULA"), .tipo = I, .rotulo = QStringLiteral("Matrícula")},
            {.nome = QStringLiteral("MOTIVO"), .tipo = T, .tamanho = 500, .rotulo = QStringLiteral("Motivo")},
            {.nome = QStringLiteral("QTDE_PARCELAS_ANTERIOR"),
                .tipo = I,
                .rotulo = QStringLiteral("Qtde. Parcelas anterior")},
            {.nome = QStringLiteral("QTDE_PARCELAS_ATUAL"),
                .tipo = I,
                .rotulo = QStringLiteral("Qtde. Parcelas atual")},
            {.nome = QStringLiteral("VALOR_PARCELA_ANTERIOR"),
                .tipo = M,
                .rotulo = QStringLiteral("Valor da parcela anterior")},
            {.nome = QStringLiteral("VALOR_PARCELA_ATUAL"),
                .tipo = M,
                .rotulo = QStringLiteral("Valor da parcela atual")},
            {.nome = QStringLiteral("VALOR_TOTAL_ANTERIOR"),
                .tipo = M,
                .rotulo = QStringLiteral("Valor total anterior")},
            {.nome = QStringLiteral("VALOR_TOTAL_ATUAL"), .tipo = M, .rotulo = QStringLiteral("Valor total atual")},
            {.nome = QStringLiteral("DATA"), .tipo = FieldType::Date, .rotulo = QStringLiteral("Data")},
            {.nome = QStringLiteral("HORA"), .tipo = FieldType::Time, .rotulo = QStringLiteral("Hora")},
            {.nome = QStringLiteral("ID_FUNCIONARIO"), .tipo = I, .rotulo = QStringLiteral("Cód. Funcionário")},
            {.nome = QStringLiteral("OBS"), .tipo = T, .tamanho = 500, .rotulo = QStringLiteral("Observação")},
        });
    return tabela;
}

const Colunas::Vista &TClasseEntityRenegociacaoMensalidade::colunasMensalidades()
{
    // listar selects every column of the table, so those the list doesn't show are named here with
    // visivel false rather than left out.
    static const Colunas::Vista tabela(QStringLiteral("renegociacaoMensalidades"), QStringLiteral("MENSALIDADES"),
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Parcela")},
            {.coluna = QStringLiteral("ID_ALUNO"), .rotulo = QStringLiteral("Cód. Aluno")},
            {.coluna = QStringLiteral("NOME_ALUNO"), .rotulo = QStringLiteral("Aluno"), .largura = 30},
            {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula")},
            {.coluna = QStringLiteral("QUANTIDADE_PARCELAS"), .rotulo = QStringLiteral("Qtde. Parcelas")},
            {.coluna = QStringLiteral("VALOR_PARCELA"), .rotulo = QStringLiteral("Valor da parcela")},
            {.coluna = QStringLiteral("NUMERO_PARCELA"), .rotulo = QStringLiteral("Nº Parcela")},
            {.coluna = QStringLiteral("DATA_VENCIMENTO"), .rotulo = QStringLiteral("Vencimento")},
            {.coluna = QStringLiteral("JUROS"), .visivel = false},
            {.coluna = QStringLiteral("MULTA"), .visivel = false},
            {.coluna = QStringLiteral("DESCONTO"), .visivel = false},
            {.coluna = QStringLiteral("ACRESCIMO"), .visivel = false},
            {.coluna = QStringLiteral("MOTIVO_DESCONTO"), .visivel = false},
            {.coluna = QStringLiteral("MOTIVO_ACRESCIMO"), .visivel = false},
            {.coluna = QStringLiteral("VALOR_PAGO"), .visivel = false},
            {.coluna = QStringLiteral("DATA_PAGAMENTO"), .visivel = false},
            {.coluna = QStringLiteral("HORARIO"), .visivel = false},
            {.coluna = QStringLiteral("FORMA_PAGAMENTO"), .visivel = false},
            {.coluna = QStringLiteral("PAGAMENTO_FEITO_POR"), .visivel = false},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"), .visivel = false},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .visivel = false},
            {.coluna = QStringLiteral("OBS"), .visivel = false},
        });
    return tabela;
}

const Colunas::Vista &TClasseEntityRenegociacaoMensalidade::colunasAlunos()
{
    // The names must match the columns and aliases of the select in selecionarAlunosMatriculas,
    // SITAUCAO_MATRICULA included: the SQL spells it that way too.
    static const Colunas::Vista tabela(QStringLiteral("renegociacaoAlunos"), kVisao,
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
            {.coluna = QStringLiteral("NOME"), .rotulo = QStringLiteral("Nome"), .largura = 30},
            {.coluna = QStringLiteral("CPF"), .rotulo = QStringLiteral("CPF")},
            {.coluna = QStringLiteral("RG"), .rotulo = QStringLiteral("RG")},
            {.coluna = QStringLiteral("MATRICULAS"), .rotulo = QStringLiteral("Matrícula")},
            {.coluna = QStringLiteral("SITAUCAO_MATRICULA"), .rotulo = QStringLiteral("Situação da matrícula")},
            {.coluna = QStringLiteral("ID_PACOTE"), .visivel = false},
        });
    return tabela;
}

// Two separate queries, so that listing the instalments of one enrolment leaves the student list
// open beside it.
TClasseEntityRenegociacaoMensalidade::TClasseEntityRenegociacaoMensalidade()
    : TEntidadeCadastro(colunas()), FQueryMensalidades(TclasseQuery::New()), FQueryMatriculas(TclasseQuery::New())
{
    // The instalments are read per enrolment only: the table is never
    // opened whole.
}

TClasseEntityRenegociacaoMensalidade::~TClasseEntityRenegociacaoMensalidade() = default;

std::shared_ptr<iRenegociacaoMensalidades> TClasseEntityRenegociacaoMensalidade::New()
{
    return std::make_shared<TClasseEntityRenegociacaoMensalidade>();
}

SqlDataSet &TClasseEntityRenegociacaoMensalidade::mensalidades() { return FQueryMensalidades->TQuery(); }
SqlDataSet &TClasseEntityRenegociacaoMensalidade::alunos() { return FQueryMatriculas->TQuery(); }

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::inserir()
{
    // A record left pending by a refused confirmation holds nothing set: a
    // new confirmation starts from a fresh one.
    SqlDataSet &ds = registro();
    // Insert means that an earlier append was neither saved nor cancelled. In any other state the
    // new record is added straight away.
    if (ds.state() == DataSet::State::Insert)
        ds.cancel();
    ds.append();
    return *this;
}

// The setters only fill fields, and the record receives them here. That is why inserir can throw a
// pending record away without losing what was entered, and why a field that isn't set again goes
// in with its earlier value.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::gravar()
{
    definir(QStringLiteral("ID_ALUNO"), FID_ALUNO);
    definir(QStringLiteral("MATRICULA"), FMATRICULA);
    definir(QStringLiteral("MOTIVO"), FMOTIVO);
    definir(QStringLiteral("QTDE_PARCELAS_ANTERIOR"), FQTDE_PARCELAS_ANTERIOR);
    definir(QStringLiteral("QTDE_PARCELAS_ATUAL"), FQTDE_PARCELAS_ATUAL);
    definir(QStringLiteral("VALOR_PARCELA_ANTERIOR"), QVariant::fromValue(FVALOR_PARCELA_ANTERIOR));
    definir(QStringLiteral("VALOR_PARCELA_ATUAL"), QVariant::fromValue(FVALOR_PARCELA_ATUAL));
    definir(QStringLiteral("VALOR_TOTAL_ANTERIOR"), QVariant::fromValue(FVALOR_TOTAL_ANTERIOR));
    definir(QStringLiteral("VALOR_TOTAL_ATUAL"), QVariant::fromValue(FVALOR_TOTAL_ATUAL));
    // Stamped with the moment of the confirmation, whatever the setters got.
    const QDateTime agora = Clock::now();
    // Date and time come from the same reading of the clock. With two readings around midnight,
    // the record could pair one day's date with the next day's time.
    definir(QStringLiteral("DATA"), agora.date());
    const QTime hora = agora.time();
    // Rebuilt from hour, minute and second to drop the milliseconds: 14:05:09.730 is stored as
    // 14:05:09.
    definir(QStringLiteral("HORA"), QTime(hora.hour(), hora.minute(), hora.second()));
    definir(QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
    definir(QStringLiteral("OBS"), FOBS);
    return TEntidadeCadastro::gravar();
}

// ------------------------------------------------------------ listings

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::selecionarAlunosMatriculas(
    const QString &campo, const QString &valor, GridModel *dataSource)
{
    // The column name is joined to the SQL text, where a bound parameter can't stand for it, so
    // only these four names are let through. Another name throws before any query runs, and the
    // list already open stays as it is.
    static const QStringList permitidas{
        QStringLiteral("ID"), QStringLiteral("MATRICULAS"), QStringLiteral("NOME"), QStringLiteral("CPF")};
    if (!permitidas.contains(campo))
        throw Exception(QStringLiteral("ERRO! Coluna de pesquisa inválida: %1").arg(campo));
    const QString texto = Colunas::maiusculas(valor);
    QVariantHash params;
    QString condicao;
    // One to ten digits, the first not 0: "12" matches, while "007", "-3", "1a" and an empty text
    // don't.
    static const QRegularExpression numero(QStringLiteral("^[1-9][0-9]{0,9}$"));
    if (campo == QLatin1String("ID") || campo == QLatin1String("MATRICULAS")) {
        // A number's text starts with a digit other than 0 (0 itself aside):
        // anything else finds nothing, without reading the view.
        if (texto == QLatin1String("0"))
            condicao = campo + QStringLiteral(" = 0");
        else if (!numero.match(texto).hasMatch())
            condicao = QStringLiteral("1 = 0");
    }
    // Still empty for NOME, for CPF and for a number that matched the pattern. These become a
    // search by prefix, so 12 in ID finds 12, 120 and 1234. The fixed conditions above need no
    // parameter, and with them params stays empty.
    if (condicao.isEmpty())
        condicao = TclasseQuery::condicaoPrefixo(kVisao, campo, texto, params);
    // The rows of VISUALIZAR_ALUNOS_MATRIC_001, read through an inner join:
    // the view's outer join makes the engine walk every student before it
    // can use the enrolment's key, while here the condition reaches the
    // index of whichever table it names.
    FQueryMatriculas->executeSQL(
        QStringLiteral("select * from (select A.ID, A.NOME, A.CPF, A.RG, M.ID as MATRICULAS, M.SITAUCAO_MATRICULA, "
                       "M.ID_PACOTE from MATRICULA M join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO) V where ")
            + condicao,
        params);
    // The captions go on after the query has run, because they belong to the data set it has just
    // opened. Without a grid the rows can still be read through alunos().
    colunasAlunos().rotular(alunos());
    if (dataSource)
        dataSource->setDataSet(&alunos());
    return *this;
}

// Does the work of the three instalment listings, which differ only in where the enrolment number
// comes from and in soAtrasadas. They share FQueryMensalidades, so each listing replaces the one
// before.
void TClasseEntityRenegociacaoMensalidade::listar(int matricula, bool soAtrasadas, GridModel *dataSource)
{
    // The enrolment by equality (enrolment 1 is never 10 or 100), unpaid
    // rows only; overdue means due strictly before today.
    QVariantHash params{{QStringLiteral("m"), matricula}, {QStringLiteral("s"), SituacaoParcela::aberta()}};
    QString sql = QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = :m and SITUACAO = :s");
    if (soAtrasadas) {
        // With today at 10/05, an instalment due on 09/05 is listed and one due on 10/05 is not.
        // The parameter is added together with the text that names it, so the full listing binds
        // only :m and :s.
        sql += QStringLiteral(" and DATA_VENCIMENTO < :hoje");
        params.insert(QStringLiteral("hoje"), Clock::today());
    }
    FQueryMensalidades->executeSQL(sql, params);
    colunasMensalidades().rotular(mensalidades());
    if (dataSource)
        dataSource->setDataSet(&mensalidades());
}

namespace {
// The search value as an enrolment number (0 when it is none).
int matriculaDoValor(const QString &valor)
{
    // Text that is no whole number doesn't stop the listing: it runs for enrolment 0.
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::selecionarMensalidadesAtrasadas(GridModel *dataSource)
{
    // FValor must already hold the enrolment number, as text. The listing of all unpaid
    // instalments without a number reads it the same way.
    listar(matriculaDoValor(FValor), true, dataSource);
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::selecionarMensalidadesNaoPagas(GridModel *dataSource)
{
    listar(matriculaDoValor(FValor), false, dataSource);
    return *this;
}

// Takes the enrolment directly and leaves FValor out of it, so it doesn't depend on an earlier
// search.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::selecionarMensalidadesNaoPagas(
    int matricula, GridModel *dataSource)
{
    listar(matricula, false, dataSource);
    return *this;
}

// ------------------------------------------------------------ setters

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getID(QLineEdit *) { return *this; }

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getID_ALUNO(QLineEdit *value)
{
    // Empty, non-numeric, zero and negative texts all come back as 0 and are refused before
    // FID_ALUNO changes.
    const int n = numeroPositivo(value);
    if (n == 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o código do aluno"), value);
    FID_ALUNO = n;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getMATRICULA(QLineEdit *value)
{
    const int n = numeroPositivo(value);
    if (n == 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe a matrícula do aluno"), value);
    // Besides going into the record, this number limits the delete in deletarParcelas and is
    // written to each new instalment.
    FMATRICULA = n;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getMOTIVO(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o motivo da renegociação"), value);
    const QString motivo = Cadastro::texto(value);
    // The limit is read from the table description, so it is kept in one place. FMOTIVO is
    // assigned last, after both checks.
    Colunas::conferirTamanho(colunas()[QStringLiteral("MOTIVO")], motivo);
    FMOTIVO = motivo;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getQTDE_PARCELAS_ANTERIOR(QLineEdit *value)
{
    lerQuantidade(value, FQTDE_PARCELAS_ANTERIOR, QStringLiteral("ERRO! Informe a quantidade de parcelas anterior"));
    return *this;
}

// Stores the number as given; the parsing and the rule that an empty text changes nothing belong
// to the overload that takes a control.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getQTDE_PARCELAS_ANTERIOR(int value)
{
    FQTDE_PARCELAS_ANTERIOR = value;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getQTDE_PARCELAS_ATUAL(QLineEdit *value)
{
    lerQuantidade(value, FQTDE_PARCELAS_ATUAL, QStringLiteral("ERRO! Informe a quantidade de parcelas atual"));
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getQTDE_PARCELAS_ATUAL(int value)
{
    // gerarParcelas counts up to this number, so zero or less produces no instalment.
    FQTDE_PARCELAS_ATUAL = value;
    return *this;
}

// Reads the amount at once, so later typing in the control has no effect until the setter is
// called again. The control must not be null; this holds for the other money setters that take
// one.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_PARCELA_ANTERIOR(TEditMoeda *value)
{
    FVALOR_PARCELA_ANTERIOR = value->valor();
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_PARCELA_ANTERIOR(Money value)
{
    FVALOR_PARCELA_ANTERIOR = value;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_PARCELA_ATUAL(TEditMoeda *value)
{
    FVALOR_PARCELA_ATUAL = value->valor();
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_PARCELA_ATUAL(Money value)
{
    // The amount of each new instalment, including the last unless getVALOR_ULTIMA_PARCELA gave
    // that one its own.
    FVALOR_PARCELA_ATUAL = value;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_TOTAL_ANTERIOR(TEditMoeda *value)
{
    FVALOR_TOTAL_ANTERIOR = value->valor();
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_TOTAL_ANTERIOR(Money value)
{
    FVALOR_TOTAL_ANTERIOR = value;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_TOTAL_ATUAL(TEditMoeda *value)
{
    FVALOR_TOTAL_ATUAL = value->valor();
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getVALOR_TOTAL_ATUAL(Money value)
{
    FVALOR_TOTAL_ATUAL = value;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getDATA(QLineEdit *value)
{
    // Converted first and judged after: an empty text, or one that gives no valid date, is refused
    // and FDATA stays as it was.
    const QDate d = Datas::deTexto(Cadastro::texto(value));
    if (Cadastro::vazio(value) || !d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Infome uma data valida"));
    FDATA = d;
    return *this;
}

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getHORA(QLineEdit *value)
{
    // The text must carry the seconds: "08:05:00" is taken, "08:05" is refused. Blanks around it
    // don't matter.
    const QTime h = QTime::fromString(Cadastro::texto(value).trimmed(), QStringLiteral("HH:mm:ss"));
    if (!h.isValid())
        Recusa::erro(QStringLiteral("Digite um horário valido"));
    FHORA = h;
    return *this;
}

// The control is ignored, because gravar takes the employee from the session.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getID_FUNCIONARIO(QLineEdit *) { return *this; }

// Optional, so unlike the reason it may be empty. It goes to the renegotiation record only; the
// new instalments carry a fixed note of their own.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getOBS(QLineEdit *value)
{
    FOBS = Cadastro::texto(value);
    return *this;
}

// The due date of the first new instalment, from which gerarParcelas works out the others.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getDATA_VENCIMENTO(const QDate &value)
{
    FDATA_VENCIMENTO = value;
    return *this;
}

// Not part of the renegotiation record: the name is kept for gerarParcelas, since each row of
// MENSALIDADES carries the student's name.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::getNOME_ALUNO(QLineEdit *value)
{
    FNOME_ALUNO = Cadastro::texto(value);
    return *this;
}

// The same rule as the overload for a control, but with no control to pass to the refusal. It
// returns the class and not the interface, which keeps setters such as getVALOR_ULTIMA_PARCELA
// within reach in the same chain.
TClasseEntityRenegociacaoMensalidade &TClasseEntityRenegociacaoMensalidade::getID_ALUNO(int value)
{
    if (value <= 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o código do aluno"));
    FID_ALUNO = value;
    return *this;
}

TClasseEntityRenegociacaoMensalidade &TClasseEntityRenegociacaoMensalidade::getMATRICULA(int value)
{
    if (value <= 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe a matrícula do aluno"));
    FMATRICULA = value;
    return *this;
}

TClasseEntityRenegociacaoMensalidade &TClasseEntityRenegociacaoMensalidade::getMOTIVO(const QString &value)
{
    // Trimmed for the test only: blanks alone are refused, but an accepted text is stored with the
    // blanks it came with.
    if (value.trimmed().isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o motivo da renegociação"));
    Colunas::conferirTamanho(colunas()[QStringLiteral("MOTIVO")], value);
    FMOTIVO = value;
    return *this;
}

TClasseEntityRenegociacaoMensalidade &TClasseEntityRenegociacaoMensalidade::getNOME_ALUNO(const QString &value)
{
    FNOME_ALUNO = value;
    return *this;
}

// Lets the last instalment take up the cents that equal parts leave over: three instalments of
// 33.33 make 99.99, so a last one of 33.34 brings the plan to 100.00. If it is never called, the
// last instalment has the same amount as the others.
TClasseEntityRenegociacaoMensalidade &TClasseEntityRenegociacaoMensalidade::getVALOR_ULTIMA_PARCELA(Money value)
{
    FVALOR_ULTIMA_PARCELA = value;
    return *this;
}

// ------------------------------------------------------------ replacing the instalments

iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::deletarParcelas(const QList<int> &ids)
{
    try {
        Database::Transaction operacao;
        // Only a row still unpaid and of this enrolment goes: one paid,
        // cancelled or replaced at another desk since the listing stops the
        // whole renegotiation (nothing of it is kept), or a payment would be
        // erased or the debt counted twice.
        // A few statements for the whole list (the ids are the listing's own
        // integers, in slices the engine's IN list takes): every listed row
        // must go, or none does.
        QList<int> lista = ids;
        // Sorting brings equal ids together, as unique removes only neighbours. Repeats have to go
        // because the deleted rows are counted against the ids: 7, 9, 7 would name three ids,
        // delete two rows and look like a conflict.
        std::sort(lista.begin(), lista.end());
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
        constexpr int kFatia = 1000;
        // 2500 ids make slices of 1000, 1000 and 500. An empty list runs no statement and goes
        // straight to the commit.
        for (qsizetype inicio = 0; inicio < lista.size(); inicio += kFatia) {
            QStringList fatia;
            for (qsizetype i = inicio; i < std::min(lista.size(), inicio + kFatia); ++i)
                fatia << QString::number(lista.at(i));
            // FMATRICULA must be the enrolment whose instalments were listed; with another, the
            // condition matches none of the ids and the count below fails.
            const qint64 linhas = executarContando(
                QStringLiteral("delete from MENSALIDADES where ID in (%1) and ID_MATRICULA = :m and SITUACAO = :s")
                    .arg(fatia.join(QLatin1Char(','))),
                {{QStringLiteral("m"), FMATRICULA}, {QStringLiteral("s"), SituacaoParcela::aberta()}});
            // A smaller count means that some row no longer met the condition, for example 40 ids
            // and 39 rows deleted. The throw skips the commit, so the slices before this one
            // aren't kept either.
            if (linhas != fatia.size())
                throw EConcorrencia();
        }
        operacao.commit();
    } catch (const EConcorrencia &) {
        // Handled apart from other errors, because the remedy is to refresh the search and try
        // again.
        Recusa::aviso(kAlteradaEmOutroComputador);
    } catch (const Exception &e) {
        // The cause is reported first, then Abort leaves by a silent exception, so the caller's
        // next steps don't run after a failed deletion.
        Cadastro::relatarFalha(kFalhaDeletar, e);
        Abort();
    }
    return *this;
}

// Writes the new plan as one unit: if the fifth of ten inserts fails, the commit isn't reached and
// the four before it aren't kept. Student, name, enrolment, count, amounts and first due date all
// come from the setters' fields.
iRenegociacaoMensalidades &TClasseEntityRenegociacaoMensalidade::gerarParcelas()
{
    try {
        Database::Transaction operacao;
        // The one count serves as the loop's limit, as QUANTIDADE_PARCELAS in each row and as the
        // mark of the last instalment.
        const int n = FQTDE_PARCELAS_ATUAL;
        // The first instalment falls on this very date, since the month is added after each
        // insert: 15/01 with three instalments gives 15/01, 15/02 and 15/03.
        QDate vencimento = FDATA_VENCIMENTO;
        // i is also the instalment's number, so it starts at 1. Only i == n takes the separate
        // last amount; in a plan of one, that is the sole instalment.
        for (int i = 1; i <= n; ++i) {
            // The id comes from the table's procedure in the same statement.
            SqlDataSet::execute(
                QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, "
                               "VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, OBS) "
                               "select ID, :a, :nome, :m, :n, :v, :i, :venc, :s, :obs from SP_GEN_MENSALIDADES_ID"),
                {{QStringLiteral("a"), FID_ALUNO}, {QStringLiteral("nome"), FNOME_ALUNO},
                    {QStringLiteral("m"), FMATRICULA}, {QStringLiteral("n"), n},
                    {QStringLiteral("v"),
                        QVariant::fromValue(
                            i == n ? FVALOR_ULTIMA_PARCELA.value_or(FVALOR_PARCELA_ATUAL) : FVALOR_PARCELA_ATUAL)},
                    {QStringLiteral("i"), i}, {QStringLiteral("venc"), vencimento},
                    {QStringLiteral("s"), SituacaoParcela::aberta()},
                    {QStringLiteral("obs"), QStringLiteral("Parcela renegociada")}});
            // One calendar month on from the previous due date: a day a month
            // lacks becomes its last day and stays so (31/01, 28/02, 28/03).
            vencimento = vencimento.addMonths(1);
        }
        // Reached only after all the inserts have succeeded, or at once when the count is zero or
        // less.
        operacao.commit();
    } catch (const Exception &e) {
        // Any failure is reported as one of saving, and Abort then keeps the caller from going on
        // as if the plan existed.
        Cadastro::relatarFalha(kFalhaGravar, e);
        Abort();
    }
    return *this;
}
