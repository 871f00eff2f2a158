/*
 * Keeps the attendance record and the two lists it is picked from, classes and students. The
 * setters pass their values to definir or the inherited exigir helpers, with a check first where
 * the column needs one. The record's rows open in the inherited FQuery, while classes and students
 * have queries of their own, FQueryTurmas and FQueryAlunos. A list method runs its query, labels
 * the columns from a view and hands the data set itself to the grid. The attendance sheet is made
 * from whatever student list is loaded, so listarAlunos or localizarAluno has to run first.
 */
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Colunas.Montar.h"
#include "Colunas.Banco.h"
#include "Datas.h"
#include "GridModel.h"
#include "Planilha.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The entry that stands for no filter. It is put into both combo boxes and compared with the
// chosen text in listarTurmas and localizarTurmas, so both sides must use this one constant:
// another wording in a box would be searched as a class name.
const QString kTodos = QStringLiteral("Todos");
const QString kSemAluno = QStringLiteral("ERRO! Informe o código do aluno");
const QString kSemMatricula = QStringLiteral("ERRO! Informe a matrícula do aluno");

// The attendance window's class grid; without the shift where the list is
// of active classes.
const Colunas::Vista &vistaTurmas(bool comTurno)
{
    // Two views under two names, not one view changed on request: registrarColunas registers them
    // separately. A local static is built on the first call and lives until the program ends, so
    // the returned reference stays valid.
    static const Colunas::Vista com = Colunas::Vista(QStringLiteral("frequenciaTurmas"), QStringLiteral("TURMAS"),
        {{.coluna = QStringLiteral("NOME_TURMA"), .rotulo = QStringLiteral("Turma"), .largura = 30},
            {.coluna = QStringLiteral("DIAS"), .rotulo = QStringLiteral("Dias"), .largura = 30},
            {.coluna = QStringLiteral("HORARIOS"), .rotulo = QStringLiteral("Horários"), .largura = 30},
            {.coluna = QStringLiteral("SALA"), .rotulo = QStringLiteral("Sala"), .largura = 30},
            {.coluna = QStringLiteral("TURNO"), .rotulo = QStringLiteral("Turno"), .largura = 30},
            {.coluna = QStringLiteral("ATIVA"), .rotulo = QStringLiteral("Ativa")}})
                                          .comChaves({QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"),
                                              QStringLiteral("HORARIOS"), QStringLiteral("SALA")});
    static const Colunas::Vista sem = Colunas::Vista(QStringLiteral("frequenciaTurmasAtivas"), QStringLiteral("TURMAS"),
        {{.coluna = QStringLiteral("NOME_TURMA"), .rotulo = QStringLiteral("Turma"), .largura = 30},
            {.coluna = QStringLiteral("DIAS"), .rotulo = QStringLiteral("Dias"), .largura = 30},
            {.coluna = QStringLiteral("HORARIOS"), .rotulo = QStringLiteral("Horários"), .largura = 30},
            {.coluna = QStringLiteral("SALA"), .rotulo = QStringLiteral("Sala"), .largura = 30},
            {.coluna = QStringLiteral("ATIVA"), .rotulo = QStringLiteral("Ativa")}})
                                          .comChaves({QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"),
                                              QStringLiteral("HORARIOS"), QStringLiteral("SALA")});
    return comTurno ? com : sem;
}

// The students of a class as the attendance window lists and prints them.
const Colunas::Vista &vistaAlunos()
{
    // The view sits on the membership table, which carries the student's name, days, times and
    // room itself, so the list needs no join.
    static const Colunas::Vista v =
        Colunas::Vista(QStringLiteral("frequenciaAlunos"), QStringLiteral("MATRICULAS_TURMAS"),
            {{.coluna = QStringLiteral("NOME_ALUNO"), .rotulo = QStringLiteral("Aluno"), .largura = 40},
                {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula")},
                {.coluna = QStringLiteral("DIAS"), .rotulo = QStringLiteral("Dias"), .largura = 30},
                {.coluna = QStringLiteral("HORARIOS"), .rotulo = QStringLiteral("Horários"), .largura = 30},
                {.coluna = QStringLiteral("SALA"), .rotulo = QStringLiteral("Sala"), .largura = 30},
                {.coluna = QStringLiteral("TURMA"), .rotulo = QStringLiteral("Turma"), .largura = 30}})
            .comChaves({QStringLiteral("NOME_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("TURMA")});
    return v;
}

} // namespace

// Built once and handed to the base class by the constructor. The table name is spelt as
// localizarFrequencia spells it in its SQL, so the two have to change together.
const Colunas::Tabela &TClasseEntityLancamentoFrequencia::colunas()
{
    // Hidden unless said otherwise.
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0,
                      bool visivel = false) { return Colunas::coluna(nome, tipo, rotulo, tamanho, largura, visivel); };
    // The two numbers are the size and the grid width: NOME_ALUNO holds 100 characters and is 40
    // wide. The visible flag is the last argument, so a column without a size passes 0, 0 to reach
    // it, as DATA_FREQUENCIA does.
    static const Colunas::Tabela tabela(QStringLiteral("LACAMENTO_FREQUENCIAS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Código do aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 40).emMaiusculas(),
            coluna("ID_MATRICULA", FieldType::Integer, "Matrícula"),
            coluna("DATA_FREQUENCIA", FieldType::Date, "Data", 0, 0, true),
            coluna("HORARIO_LANCAMENTO", FieldType::Time, "Lançado as", 0, 0, true),
            coluna("HORARIO_ENTRADA", FieldType::Time, "Entrada", 0, 0, true),
            coluna("HORARIO_SAIDA", FieldType::Time, "Saída", 0, 0, true),
            coluna("SITUACAO", FieldType::String, "Situação", 20, 15, true),
            coluna("JUSTIFICATIVA", FieldType::String, "Justificativa", 500, 40),
            coluna("CONTEUDO_AULA", FieldType::Memo, "Conteúdo da aula", 0, 40),
            coluna("ID_FUNCIONARIO", FieldType::Integer, ""),
            coluna("NOME_FUNCIONARIO", FieldType::String, "", 100),
            coluna("OBS", FieldType::String, "Observação", 500, 40),
        });
    return tabela;
}

// Needs no object: the column sets are statics, built here if this is their first use.
void TClasseEntityLancamentoFrequencia::registrarColunas()
{
    Colunas::registrar(colunas());
    Colunas::registrar(vistaTurmas(true));
    Colunas::registrar(vistaTurmas(false));
    Colunas::registrar(vistaAlunos());
}

// The order is shared with the rows built in fichaDePresencaExcel, which fill the first six
// columns. Presente, Ausente and Justificativa get a heading and no value, so a new data column
// has to go in before them in both places.
QStringList TClasseEntityLancamentoFrequencia::cabecalhoFicha()
{
    return {QStringLiteral("Matricula"), QStringLiteral("Nome"), QStringLiteral("Dias"), QStringLiteral("Horários"),
        QStringLiteral("Sala"), QStringLiteral("turma"), QStringLiteral("Presente"), QStringLiteral("Ausente"),
        QStringLiteral("Justificativa")};
}

// The two list queries are created but not opened here; they get their rows when a list or search
// method runs.
TClasseEntityLancamentoFrequencia::TClasseEntityLancamentoFrequencia()
    : TEntidadeCadastro(colunas()), FQueryTurmas(TclasseQuery::New()), FQueryAlunos(TclasseQuery::New())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações da frequência. ");
    // The class names for the class list, once, active or not.
    SqlDataSet nomes;
    // The names are copied into FListaTurmas, so a class created later appears in a new object and
    // not in this one. There is no distinct: two classes of one name give two entries.
    nomes.setSQL(QStringLiteral("select NOME_TURMA from TURMAS order by ID desc"));
    nomes.open();
    FListaTurmas << kTodos;
    for (nomes.first(); !nomes.eof(); nomes.next())
        FListaTurmas << nomes.fieldByName(Tab::TURMAS::NOME_TURMA).asString();
    nomes.close();
}

TClasseEntityLancamentoFrequencia::~TClasseEntityLancamentoFrequencia() = default;

// The data sets given to grids belong to this object, so the caller has to keep the pointer while
// those grids are in use.
std::shared_ptr<iLancamentoDeFrequencia> TClasseEntityLancamentoFrequencia::New()
{
    return std::make_shared<TClasseEntityLancamentoFrequencia>();
}

auto TClasseEntityLancamentoFrequencia::getID(int value) -> I &
{
    FID = value;
    return *this;
}

// The text form passes its box along, so a refusal can put the focus back on it; the number form
// has no box to return to.
auto TClasseEntityLancamentoFrequencia::getID_ALUNO(QLineEdit *value) -> I &
{
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, kSemAluno);
}

auto TClasseEntityLancamentoFrequencia::getID_ALUNO(int value) -> I &
{
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, kSemAluno);
}

auto TClasseEntityLancamentoFrequencia::getNOME_ALUNO(QLineEdit *value) -> I &
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Informe o nome do aluno"));
}

auto TClasseEntityLancamentoFrequencia::getNOME_ALUNO(const QString &value) -> I &
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Informe o nome do aluno"));
}

auto TClasseEntityLancamentoFrequencia::getID_MATRICULA(QLineEdit *value) -> I &
{
    return exigirInteiro(QStringLiteral("ID_MATRICULA"), value, kSemMatricula);
}

auto TClasseEntityLancamentoFrequencia::getID_MATRICULA(int value) -> I &
{
    return exigirCodigo(QStringLiteral("ID_MATRICULA"), value, kSemMatricula);
}

// The check is made on the parsed date and not on the text, so this form and the QDate form keep
// one rule. A refusal comes before definir and leaves DATA_FREQUENCIA as it was.
auto TClasseEntityLancamentoFrequencia::getDATA_FREQUENCIA(QLineEdit *value) -> I &
{
    // A lesson within ten years of today: "2999" or "1900" is a typing slip.
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (!Datas::plausivel(data))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data para a frequência valida"), value);
    return definir(QStringLiteral("DATA_FREQUENCIA"), data);
}

auto TClasseEntityLancamentoFrequencia::getDATA_FREQUENCIA(const QDate &value) -> I &
{
    if (!Datas::plausivel(value))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data para a frequência valida"));
    return definir(QStringLiteral("DATA_FREQUENCIA"), value);
}

// The three time setters come through here and differ in column and message alone. The test is
// QTime::isValid, so 00:00 is a valid time and is not mistaken for an empty box.
auto TClasseEntityLancamentoFrequencia::hora(QLineEdit *value, const char *coluna, const QString &mensagem) -> I &
{
    const QTime h = Datas::horaDeTexto(Cadastro::texto(value));
    if (!h.isValid())
        Recusa::erro(mensagem, value);
    return definir(QString::fromLatin1(coluna), h);
}

auto TClasseEntityLancamentoFrequencia::getHORARIO_LANCAMENTO(QLineEdit *value) -> I &
{
    return hora(value, "HORARIO_LANCAMENTO", QStringLiteral("ERRO! Informe um horário de lançamento valido"));
}

auto TClasseEntityLancamentoFrequencia::getHORARIO_ENTRADA(QLineEdit *value) -> I &
{
    return hora(value, "HORARIO_ENTRADA", QStringLiteral("ERRO! Informe um horário de entrada valido"));
}

auto TClasseEntityLancamentoFrequencia::getHORARIO_SAIDA(QLineEdit *value) -> I &
{
    return hora(value, "HORARIO_SAIDA", QStringLiteral("ERRO! Informe um horário para a saída valido"));
}

auto TClasseEntityLancamentoFrequencia::getSITUACAO(QComboBox *value) -> I &
{
    // A missing box counts as an empty text. Trimming comes before the test, so a choice made of
    // blanks is refused, while " X " is stored as "X".
    const QString texto = value ? value->currentText().trimmed() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para o campo Situação"), value);
    return definir(QStringLiteral("SITUACAO"), texto);
}

// Optional, unlike the situation: the text goes in unchecked, empty included.
auto TClasseEntityLancamentoFrequencia::getJUSTIFICATIVA(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("JUSTIFICATIVA"), Cadastro::texto(value));
}

auto TClasseEntityLancamentoFrequencia::getCONTEUDO_AULA(QPlainTextEdit *value) -> I &
{
    // toPlainText keeps the line breaks, as suits a Memo column; a null editor stores an empty
    // text.
    return definir(QStringLiteral("CONTEUDO_AULA"), value ? value->toPlainText() : QString());
}

auto TClasseEntityLancamentoFrequencia::getCONTEUDO_AULA(const QString &value) -> I &
{
    return definir(QStringLiteral("CONTEUDO_AULA"), value);
}

auto TClasseEntityLancamentoFrequencia::getID_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityLancamentoFrequencia::getNOME_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityLancamentoFrequencia::getOBS(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// Called after the query has run, since it labels the data set that query holds. The grid gets a
// pointer to it and no copy of the rows, so a later search through FQueryTurmas replaces what the
// grid stands on. With a null ds the labels are still set.
void TClasseEntityLancamentoFrequencia::rotularTurmas(GridModel *ds, bool comTurno)
{
    vistaTurmas(comTurno).rotular(FQueryTurmas->TQuery());
    if (ds)
        ds->setDataSet(&FQueryTurmas->TQuery());
}

void TClasseEntityLancamentoFrequencia::rotularAlunos(GridModel *ds)
{
    vistaAlunos().rotular(FQueryAlunos->TQuery());
    if (ds)
        ds->setDataSet(&FQueryAlunos->TQuery());
}

// A class with no students leaves an open list with no rows, for which fichaDePresencaExcel makes
// no sheet. The ID order here is also the order of the sheet.
auto TClasseEntityLancamentoFrequencia::listarAlunos(int codTurma, GridModel *ds) -> I &
{
    FQueryAlunos->executeSQL(QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA = :t order by ID"),
        {{QStringLiteral("t"), codTurma}});
    rotularAlunos(ds);
    return *this;
}

auto TClasseEntityLancamentoFrequencia::listarTurmas(const QString &turma, const QString &dia, GridModel *ds) -> I &
{
    if (turma.isEmpty() || dia.isEmpty() || turma == kTodos || dia == kTodos)
        FQueryTurmas->openQuery(QStringLiteral("TURMAS"));
    else
        FQueryTurmas->executeSQL(
            QStringLiteral("select * from TURMAS where NOME_TURMA = :n and DIAS = :d order by ID desc"),
            {{QStringLiteral("n"), turma}, {QStringLiteral("d"), dia}});
    rotularTurmas(ds, true);
    return *this;
}

// Shares FQueryTurmas with listarTurmas, so its result replaces the classes listed before.
auto TClasseEntityLancamentoFrequencia::retornarTurmasPorSituacao(const QString &value, GridModel *aValue) -> I &
{
    FQueryTurmas->executeSQL(
        QStringLiteral("select * from TURMAS where ATIVA = :a order by ID desc"), {{QStringLiteral("a"), value}});
    rotularTurmas(aValue, false);
    return *this;
}

// Uses the names read by the constructor, so no query runs here. The combo must not be null.
auto TClasseEntityLancamentoFrequencia::preencherComboboxTurmas(QComboBox *combo) -> I &
{
    combo->addItems(FListaTurmas);
    return *this;
}

// Unlike the class names, the days are read again at each call. The box is filled after the query
// is closed, so a query that fails by throwing leaves it untouched.
auto TClasseEntityLancamentoFrequencia::preencherComboboxDias(QComboBox *combo) -> I &
{
    SqlDataSet dias;
    dias.setSQL(QStringLiteral("select DIAS from DIAS order by ID desc"));
    dias.open();
    QStringList itens{kTodos};
    for (dias.first(); !dias.eof(); dias.next())
        itens << dias.fieldByName(Tab::DIAS::DIAS).asString();
    dias.close();
    combo->addItems(itens);
    return *this;
}

// Picks its rows by the same rule as listarTurmas, but sets no labels and takes no grid; the
// result is read through turmas().
auto TClasseEntityLancamentoFrequencia::localizarTurmas(const QString &turma, const QString &dia) -> I &
{
    // Closed first, so that marks found for an earlier choice do not stay open beside the new
    // class list.
    dados().close();
    if (!turma.isEmpty() && !dia.isEmpty() && turma != kTodos && dia != kTodos)
        FQueryTurmas->executeSQL(
            QStringLiteral("select * from TURMAS where NOME_TURMA = :n and DIAS = :d order by ID desc"),
            {{QStringLiteral("n"), turma}, {QStringLiteral("d"), dia}});
    else
        FQueryTurmas->openQuery(QStringLiteral("TURMAS"));
    return *this;
}

// Reuses the student query, so the list of one class gives way to the matches, and a sheet made
// next would hold those. The column and the value have to be set before sqlPesquisar, which is
// given the table and runs the search.
auto TClasseEntityLancamentoFrequencia::localizarAluno(const QString &campo, const QString &valor, GridModel *ds) -> I &
{
    // An empty column is refused by the query with its own message.
    FQueryAlunos->getCampo(campo)
        .getValor(Colunas::maiusculas(valor))
        .sqlPesquisar(QStringLiteral("MATRICULAS_TURMAS"));
    rotularAlunos(ds);
    return *this;
}

// Opens in FQuery with the record's own columns, so the class and student lists keep their rows.
auto TClasseEntityLancamentoFrequencia::localizarFrequencia(int matricula, const QDate &data) -> I &
{
    FQuery->abrirSql(QStringLiteral("select * from LACAMENTO_FREQUENCIAS where ID_MATRICULA = :m and "
                                    "DATA_FREQUENCIA = :d order by ID desc"),
        FTabela, {{QStringLiteral("m"), matricula}, {QStringLiteral("d"), data}});
    rotularGrid(dados());
    return *this;
}

// Firebird refuses a statement whose plan names an index that does not exist, so renaming or
// dropping LACAMENTO_FREQUENCIAS_MATRICULA breaks this query. The sort step is what then delivers
// the ID order.
auto TClasseEntityLancamentoFrequencia::localizarFrequencia(int matricula) -> I &
{
    // Through the enrolment's index, whatever the statistics say: the order
    // on the key's own index would walk the whole table.
    FQuery->abrirSql(QStringLiteral("select * from LACAMENTO_FREQUENCIAS where ID_MATRICULA = :m "
                                    "plan sort (LACAMENTO_FREQUENCIAS index (LACAMENTO_FREQUENCIAS_MATRICULA)) "
                                    "order by ID desc"),
        FTabela, {{QStringLiteral("m"), matricula}});
    rotularGrid(dados());
    return *this;
}

auto TClasseEntityLancamentoFrequencia::fichaDePresencaExcel() -> I &
{
    SqlDataSet &ds = alunos();
    // A list not yet opened and an open one with no rows end alike, with no sheet and no message.
    if (!ds.active() || ds.isEmpty())
        return *this;
    Planilha::Conteudo folha{
        .titulo = QStringLiteral("Lista de presença"), .cabecalho = cabecalhoFicha(), .linhas = {}};
    for (ds.first(); !ds.eof(); ds.next()) {
        // Values pair with the headings by position: swapping two of these lines would put the
        // room under Horários without any error.
        folha.linhas << QVariantList{ds.fieldByName(Tab::MATRICULAS_TURMAS::ID_MATRICULA).asInteger(),
            ds.fieldByName(Tab::MATRICULAS_TURMAS::NOME_ALUNO).asString(),
            ds.fieldByName(Tab::MATRICULAS_TURMAS::DIAS).asString(),
            ds.fieldByName(Tab::MATRICULAS_TURMAS::HORARIOS).asString(),
            ds.fieldByName(Tab::MATRICULAS_TURMAS::SALA).asString(),
            ds.fieldByName(Tab::MATRICULAS_TURMAS::TURMA).asString()};
    }
    // The loop ends past the last row of a data set the grid shares, so the cursor goes back to a
    // real row before the sheet opens.
    ds.first();
    Planilha::abrir(folha);
    return *this;
}

// The live data set, the same one a grid is given: moving its cursor or closing it here affects
// that grid too.
SqlDataSet &TClasseEntityLancamentoFrequencia::turmas() { return FQueryTurmas->TQuery(); }

SqlDataSet &TClasseEntityLancamentoFrequencia::alunos() { return FQueryAlunos->TQuery(); }
