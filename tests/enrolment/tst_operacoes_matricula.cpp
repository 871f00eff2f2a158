// The enrolment operations without a window: what a save refuses before
// writing anything, what it writes in every table, that a failure at any
// later row keeps nothing; each lifecycle change and its refusals; the
// delete; and the notices, sent only after a commit.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "Avisos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Estoque.Insuficiente.h"
#include "Firebird.h"
#include "Operacoes.Matricula.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <thread>

using CursosTeste::linhas;
using OperacoesMatricula::Mudanca;
using OperacoesMatricula::PedidoAluno;
using OperacoesMatricula::PedidoMatricula;
using OperacoesMatricula::PedidoMudanca;

using Ajuste = std::function<void(PedidoMatricula &)>;
// The _data slots pass these functions to the test bodies through QTest::addColumn and QFETCH, and
// both need the type to be known to QMetaType. A row thus carries a function that spoils one field
// of a good request, not a whole request.
Q_DECLARE_METATYPE(Ajuste)
using AjusteMudanca = std::function<void(PedidoMudanca &)>;
// Each request struct has its own std::function type, and a metatype is declared per type, so the
// declaration above does not cover this one.
Q_DECLARE_METATYPE(AjusteMudanca)
Q_DECLARE_METATYPE(Mudanca)
using AjusteAluno = std::function<void(PedidoAluno &)>;
// Used by the student rows alone; without it their addColumn<AjusteAluno> would not compile.
Q_DECLARE_METATYPE(AjusteAluno)

namespace {

// QVariant::toInt gives 0 for a null as well as for a zero, so a result of 0 does not by itself
// show that a row exists.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Rows of every table an enrolment save writes.
QString escrito()
{
    // The order is enrolments, modules, materials, instalments, log lines. One save of valido() on
    // a fresh database reads "1 2 1 12 1", the 12 being ten instalments, the fee and the extra
    // one. The stock is an update of an existing row, which no count can show, so the tests read
    // it separately.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(contar(QStringLiteral("select count(*) from MATRICULA")))
        .arg(contar(QStringLiteral("select count(*) from MATRICULA_MODULO")))
        .arg(contar(QStringLiteral("select count(*) from MATERIAIS_ESC_ALUNO")))
        .arg(contar(QStringLiteral("select count(*) from MENSALIDADES")))
        .arg(contar(QStringLiteral("select count(*) from LOG_EVENTOS")));
}

// A new enrolment of student 1 in package 1: 10 × 150,00 from 10/04/2025,
// a fee of 80,00, two modules and two of material 1 charged as an extra
// instalment.
PedidoMatricula valido()
{
    // The baseline the refusal rows spoil one field at a time, so it has to pass every check
    // against what init() inserts: student 1, package 1, five units of material 1 and a clock at
    // 01/03/2025. idMatricula is left unset, which makes it a new enrolment. It is returned by
    // value, so a test can change its copy freely.
    PedidoMatricula p;
    p.idAluno = 1;
    p.nomeAluno = QStringLiteral("ANA SOUZA");
    p.tipoMatricula = QStringLiteral("NOVA MATRÍCULA");
    p.idPacote = 1;
    p.pacote = QStringLiteral("CURSO DEZ");
    p.dataMatricula = QDate(2025, 3, 1);
    p.valorTotalPacote = Money::fromInt(1500);
    p.valorTotalPacoteDesconto = Money::fromInt(1400);
    p.valorTotalParcelado = Money::fromInt(1500);
    p.valorPorParcela = Money::fromInt(150);
    p.quantidadeParcelas = 10;
    p.dataInicio = QDate(2025, 3, 10);
    p.dataTermino = QDate(2026, 1, 10);
    // The first due date of the series. Ten monthly instalments from here end nine months later,
    // on 10/01/2026, which the save test expects of the last row.
    p.vencimentoAPartir = QDate(2025, 4, 10);
    p.duracaoMediaCurso = 10.5;
    p.idConsultor = 0;
    p.obs = QStringLiteral("TURMA DA MANHÃ");
    p.valorMatricula = Money::fromInt(80);
    p.vencimentoMatricula = QDate(2025, 3, 5);
    // qtdeHorasSemana is left unset on purpose of the read-back: the save test expects 0 in
    // QTDE_HORAS_SEMANA.
    p.qtdeDiasSemana = 2;
    p.carneEntregue = QStringLiteral("SIM");
    p.modulosIncluir = {{1, QStringLiteral("INGLÊS")}, {2, QStringLiteral("WORD")}};
    // The fields are material id, name, unit price, row total and quantity: 2 × 45 = 90.
    p.materiaisIncluir = {{1, QStringLiteral("APOSTILA"), Money::fromInt(45), Money::fromInt(90), 2}};
    // Charging the materials is a field of its own, not something the material rows bring with
    // them. It is kept equal to their total, 90, and has to be changed along with them.
    p.parcelaExtra = Money::fromInt(90);
    return p;
}

// What the user is told of a failed action: the box shown once it ended,
// or the error its handler's edge reports.
QString falha(ScriptedDialogs &d, const std::function<void()> &acao)
{
    // An EAbort means the user has already been told, so the text is taken from the scripted box;
    // its handler stands first so that an abort is read from there. An Exception has shown nothing
    // yet and gives its own message. Anything else thrown passes through and fails the test.
    try {
        acao();
    } catch (const EAbort &) {
        return d.lastText();
    } catch (const Exception &e) {
        return e.message();
    }
    // A text that matches no expected message, so an action that wrongly succeeds fails the
    // caller's comparison and says why in the test output.
    return QStringLiteral("(not refused)");
}

// Enrolment 7 of student 1 in the given state: two classes, and four
// instalments, the first paid, one already cancelled.
void matriculaComTurmas(const QString &situacao)
{
    // Plain SQL instead of gravar, so the enrolment can start in whatever state is asked and
    // LOG_EVENTOS holds nothing of its making. Id 7 is fixed because mudanca() and estado() both
    // refer to it.
    TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                      "(7, 1, 'ANA SOUZA', '%1')")
                           .arg(situacao));
    // The reason mudanca() names by both its id, 1, and its text.
    TestDatabase::exec(QStringLiteral("insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (1, 'MUDANÇA')"));
    for (int t = 1; t <= 2; ++t) {
        // QString::arg replaces every %1 at once, so class 1 is also named TURMA 1.
        TestDatabase::exec(QStringLiteral("insert into TURMAS (ID, NOME_TURMA) values (%1, 'TURMA %1')").arg(t));
        // The row id, class, day and time all take the value of t, while both rows share room 1.
        TestDatabase::exec(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                          "ID_TURMA, TURMA, ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA) values "
                                          "(%1, 1, 'ANA SOUZA', 7, %1, 'TURMA %1', %1, 'SEG', %1, '08:00', 1, 'SALA')")
                               .arg(t));
    }
    // One paid, two open, one cancelled: enough to tell the changes apart. Cancelling must turn
    // only the two open ones, reactivating must bring the cancelled one back to Nao, and the paid
    // one must stay Sim throughout.
    const char *situacoes[] = {"Sim", "Nao", "Nao", "CANCELADA"};
    // k counts from 0 for the array, while the row id and the instalment number are k + 1.
    // estado() lists the states by id, so they come out in the order of the array.
    for (int k = 0; k < 4; ++k)
        TestDatabase::exec(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                          "NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, SITUACAO) values (%1, 1, "
                                          "'ANA SOUZA', 7, %1, 100, '2025-04-10', '%2')")
                               .arg(k + 1)
                               .arg(QLatin1String(situacoes[k])));
}

// A request that is good for each of the four kinds, given an enrolment in a fitting state. The
// rows of changeRefusals_data() spoil one field of it.
PedidoMudanca mudanca(Mudanca tipo)
{
    PedidoMudanca p;
    p.mudanca = tipo;
    p.idAluno = 1;
    p.nomeAluno = QStringLiteral("ANA SOUZA");
    p.idMatricula = 7;
    p.data = QDate(2025, 3, 1);
    // Half an hour after the pinned clock of 09:00, so a stored 09:30 proves that the time came
    // from the request and not from the clock.
    p.hora = QTime(9, 30);
    p.idMotivo = 1;
    p.motivo = QStringLiteral("MUDANÇA");
    p.status = QStringLiteral("Cancelada");
    p.obs = QStringLiteral("PEDIDO DA FAMÍLIA");
    return p;
}

// The enrolment's state, its instalments' states in order, its classes and
// the class history's kinds.
QString estado()
{
    // The four texts go into one arg() call, which fills all places in a single pass, so a value
    // containing a percent sign and digit could not be taken for a place. A query with no rows
    // joins to an empty text, hence the bare gap between two bars in the expected states:
    // "CANCELADA |  | Cancelada".
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(linhas(QStringLiteral("select SITAUCAO_MATRICULA from MATRICULA where ID = 7")).join(QLatin1Char(',')),
            linhas(QStringLiteral("select SITUACAO from MENSALIDADES order by ID")).join(QLatin1Char(',')),
            linhas(QStringLiteral("select ID_TURMA from MATRICULAS_TURMAS order by ID_TURMA")).join(QLatin1Char(',')),
            linhas(QStringLiteral("select TIPO from HISTORICO_ALUNOS_TURMAS order by ID_TURMA"))
                .join(QLatin1Char(',')));
}

// Student 1's page renamed, every other value as typed.
PedidoAluno aluno()
{
    // The new name differs from the one init() inserts, so any write that slips through a refusal
    // is visible in NOME.
    PedidoAluno p;
    p.idAluno = 1;
    p.nome = QStringLiteral("ANA SOUZA LIMA");
    p.dataNascimento = QDate(2010, 5, 20);
    p.dataCadastro = QDate(2025, 2, 1);
    p.horaCadastro = QTime(10, 15);
    p.numero = 120;
    // The text fields travel as pairs of column name and value; the rename test reads these three
    // back from the columns so named.
    p.textos = {{QStringLiteral("CPF"), QStringLiteral("123.456.789-09")},
        {QStringLiteral("TELEFONE"), QStringLiteral("(11)3333-4444")},
        {QStringLiteral("CIDADE"), QStringLiteral("SANTOS")}};
    return p;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so no row sees what another wrote. The
// refusals share one shape: take a good request, spoil one field, expect EAbort, compare the boxes
// shown with exactly one text, then compare the tables with their state before. The tests of what
// is kept read the tables back with SQL, and signal spies on Avisos count the notices.
class TestOperacoesMatricula : public QObject
{
    Q_OBJECT
private slots:
    // The database has to be fresh before the rows below go in, since they use fixed ids that the
    // tests rely on. User 3, ANA, is the one later expected in ID_FUNCIONARIO and
    // NOME_FUNCIONARIO.
    void init()
    {
        TestDatabase::fresh();
        // Several expectations are counted from this day: the due-date limits ten years either way
        // and the birth date of tomorrow. Moving it means moving those rows too.
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        Sessao::entrar(3, QStringLiteral("ANA"));
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'ANA SOUZA')"));
        // A second student, needed to own an enrolment that student 1 must not be able to edit or
        // change.
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (2, 'BRUNO LIMA')"));
        TestDatabase::exec(
            QStringLiteral("insert into PACOTE (ID, NOME_PACOTE, DURACAO_MESES) values (1, 'CURSO DEZ', 10)"));
        // The stock of five is behind every stock figure in the tests: 5 - 2 = 3 after a normal
        // save, 5 - 3 = 2 for three units, 5 - 4 = 1 after the other desk.
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) "
                                          "values (1, 'APOSTILA', 5, 45)"));
    }
    // Qt Test calls this after a failed test as well, so the pinned moment is replaced even when a
    // check has left the test early.
    void cleanup() { Clock::pin({}); }

    // Each row changes only what its message is about, so that no other check can answer in its
    // place. The texts are compared whole, down to the trailing space after "por semana".
    void refusesBeforeWriting_data()
    {
        QTest::addColumn<Ajuste>("ajuste");
        QTest::addColumn<QString>("texto");
        const QString semAluno = QStringLiteral("ERRO! Nenhum aluno foi selecionado para a matricula");
        const QString semPacote = QStringLiteral("ERRO!, Você deve informar o pacote para para a matricula do aluno");
        // Taking the function as an Ajuste parameter turns each generic lambda into the column's
        // type. Streamed straight into the row, a lambda would carry its own closure type, which
        // does not match the column.
        auto linha = [](const char *nome, Ajuste a, const QString &t) { QTest::newRow(nome) << a << t; };
        linha(
            "no student", [](auto &p) { p.idAluno = 0; }, semAluno);
        linha(
            "no student name", [](auto &p) { p.nomeAluno.clear(); }, semAluno);
        // An id that is set but has no row must end as no student at all, with the same text, so
        // the check has to look the student up and not only test for zero.
        linha(
            "unknown student", [](auto &p) { p.idAluno = 99; }, semAluno);
        linha(
            "no package", [](auto &p) { p.idPacote = 0; }, semPacote);
        linha(
            "unknown package", [](auto &p) { p.idPacote = 99; }, semPacote);
        linha(
            "no enrolment date", [](auto &p) { p.dataMatricula = {}; },
            QStringLiteral("ERRO! Informe a data de matrícula do aluno"));
        // Digitado keeps two cases apart: {} is a field left empty, as in the row above, while
        // invalido() holds typed text that did not parse. Each has its own message.
        linha(
            "invalid enrolment date",
            [](auto &p) { p.dataMatricula = Digitado<QDate>::invalido(QStringLiteral("31/02/2025")); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Data de matricula"));
        // QDate(2025, 2, 31) is a QDate whose isValid() is false, passed here as an ordinary
        // value. It must be told as an invalid date, not as a missing one.
        linha(
            "a date that is none", [](auto &p) { p.dataMatricula = QDate(2025, 2, 31); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Data de matricula"));
        linha(
            "no package total", [](auto &p) { p.valorTotalPacote = {}; },
            QStringLiteral("ERRO! Informe o valor total do pacote"));
        linha(
            "unparsable instalment total",
            [](auto &p) { p.valorTotalParcelado = Digitado<Money>::invalido(QStringLiteral("1.5.0")); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor da parcela"));
        // This message quotes what was typed, so the raw text has to survive the failed parse.
        linha(
            "unparsable count", [](auto &p) { p.quantidadeParcelas = Digitado<int>::invalido(QStringLiteral("doze")); },
            QStringLiteral("'doze' não é um valor inteiro válido"));
        linha(
            "negative count", [](auto &p) { p.quantidadeParcelas = -3; },
            QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"));
        // Hostile values: amounts and counts below zero, no instalment at
        // all, due dates no one would give.
        const QString contagem = QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado");
        linha(
            "zero count", [](auto &p) { p.quantidadeParcelas = 0; }, contagem);
        linha(
            "count of minus one", [](auto &p) { p.quantidadeParcelas = -1; }, contagem);
        // No longer series than anywhere else in the system.
        const QString teto = QStringLiteral("ERRO! O campo Qtde. Parcelas aceita no máximo 360 parcelas.");
        // The first count over the limit of 360 named in the message; the next row makes sure that
        // a far larger one gets the same answer.
        linha(
            "361 instalments", [](auto &p) { p.quantidadeParcelas = 361; }, teto);
        linha(
            "100 000 instalments", [](auto &p) { p.quantidadeParcelas = 100000; }, teto);
        linha(
            "negative package total", [](auto &p) { p.valorTotalPacote = Money::fromInt(-1500); },
            QStringLiteral("ERRO! Informe um valor valido para o total do pacote"));
        // Money counts in ten-thousandths, matching the four decimals read back from the tables,
        // so -100 units is -0,01: the smallest amount below zero in whole cents.
        linha(
            "package total a cent below zero", [](auto &p) { p.valorTotalPacote = Money::fromUnits(-100); },
            QStringLiteral("ERRO! Informe um valor valido para o total do pacote"));
        linha(
            "negative discounted total", [](auto &p) { p.valorTotalPacoteDesconto = Money::fromInt(-1); },
            QStringLiteral("ERRO! Informe um valor valido para o total do pacote com desconto"));
        linha(
            "negative instalment total", [](auto &p) { p.valorTotalParcelado = Money::fromInt(-1500); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor da parcela"));
        linha(
            "negative instalment", [](auto &p) { p.valorPorParcela = Money::fromInt(-500); },
            QStringLiteral("ERRO! Infome uma valor valido para o campo Valor da parcela com desconto"));
        linha(
            "negative fee", [](auto &p) { p.valorMatricula = Money::fromInt(-80); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor da matricula"));
        linha(
            "negative days a week", [](auto &p) { p.qtdeDiasSemana = -2; },
            QStringLiteral("ERRO! Informe um valor valido para o campo Qtde. Dias por semana."));
        linha(
            "negative hours a week", [](auto &p) { p.qtdeHorasSemana = -4; },
            QStringLiteral("ERRO! Informe um valor valido para o campo Qtde Horas por semana "));
        const QString diaVencimento =
            QStringLiteral("ERRO! Informe uma data valida para o campo Dia para o vencimento");
        linha(
            "series due in 2999", [](auto &p) { p.vencimentoAPartir = QDate(2999, 4, 10); }, diaVencimento);
        // Ten years from the pinned 01/03/2025 is 01/03/2035, so 02/03/2035 is the first day
        // beyond the limit.
        linha(
            "series due ten years and a day ahead", [](auto &p) { p.vencimentoAPartir = QDate(2035, 3, 2); },
            diaVencimento);
        // The same limit backwards: ten years before is 01/03/2015, and 28/02/2015 is the day
        // before that.
        linha(
            "series due ten years and a day ago", [](auto &p) { p.vencimentoAPartir = QDate(2015, 2, 28); },
            diaVencimento);
        linha(
            "series with no due date", [](auto &p) { p.vencimentoAPartir = QDate(); }, diaVencimento);
        linha(
            "fee due in 2999", [](auto &p) { p.vencimentoMatricula = QDate(2999, 3, 5); },
            QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"));
        linha(
            "no start date", [](auto &p) { p.dataInicio = {}; },
            QStringLiteral("ERRO! Informe a data de inicio do curso"));
        linha(
            "invalid end date",
            [](auto &p) { p.dataTermino = Digitado<QDate>::invalido(QStringLiteral("99/99/2025")); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Previsão de término"));
        linha(
            "unparsable duration",
            [](auto &p) { p.duracaoMediaCurso = Digitado<double>::invalido(QStringLiteral("dez")); },
            QStringLiteral("'dez' não é um valor de ponto flutuante válido"));
        // An empty fee is refused with the same text as a negative one.
        linha(
            "no fee", [](auto &p) { p.valorMatricula = {}; },
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor da matricula"));
        linha(
            "invalid fee due date",
            [](auto &p) { p.vencimentoMatricula = Digitado<QDate>::invalido(QStringLiteral("32/01/2025")); },
            QStringLiteral("ERRO! Informe uma data valida para o campo Vencimento da matricula"));
        linha(
            "unparsable days a week", [](auto &p) { p.qtdeDiasSemana = Digitado<int>::invalido(QStringLiteral("x")); },
            QStringLiteral("ERRO! Informe um valor valido para o campo Qtde. Dias por semana."));
        // A material quantity below one, or beyond the stock of five.
        const QString quantidade = QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade");
        // The stock check alone would let 0 and -1 through, as both are below five, and taking off
        // -1 would raise the stock. The lower bound therefore needs a check of its own.
        linha(
            "material quantity 0", [](auto &p) { p.materiaisIncluir.first().quantidade = 0; }, quantidade);
        linha(
            "material quantity -1", [](auto &p) { p.materiaisIncluir.first().quantidade = -1; }, quantidade);
        // Named as the material is stored, whatever the page called it.
        linha(
            "material quantity 99999",
            [](auto &p) {
                // 99999 is under the ceiling of 1.000.000 units, so this row gets as far as the
                // stock check.
                p.materiaisIncluir.first().quantidade = 99999;
                // The request carries another name, so finding APOSTILA in the message proves that
                // the name was read from MATERIAIS_ESCOLARES.
                p.materiaisIncluir.first().produto = QStringLiteral("apostila velha");
            },
            EstoqueInsuficiente::texto(QStringLiteral("APOSTILA"), 5));
        // The largest 32-bit int is beyond the stock as well, yet the expected text is that of the
        // ceiling: the ceiling is checked before the stock.
        linha(
            "material quantity 2 147 483 647", [](auto &p) { p.materiaisIncluir.first().quantidade = 2147483647; },
            QStringLiteral("ERRO! O campo Quantidade aceita no máximo 1.000.000 unidades."));
        linha(
            "one material on two rows beyond the stock",
            [](auto &p) {
                // Three units fit in a stock of five, but two rows of three ask for six. Only a
                // check on the sum per material refuses this.
                const OperacoesMatricula::Material tres{
                    1, QStringLiteral("APOSTILA"), Money::fromInt(45), Money::fromInt(135), 3};
                p.materiaisIncluir = {tres, tres};
            },
            EstoqueInsuficiente::texto(QStringLiteral("APOSTILA"), 5));
        linha(
            "unknown enrolment", [](auto &p) { p.idMatricula = 99; },
            QStringLiteral("ERRO! Matrícula não encontrada para este aluno."));
        // Enrolment 7, inserted by the test body, belongs to student 2. The text is the same as
        // for an id that does not exist.
        linha(
            "another student's enrolment", [](auto &p) { p.idMatricula = 7; },
            QStringLiteral("ERRO! Matrícula não encontrada para este aluno."));
        // Enrolment 8 does belong to student 1, so the owner check passes and its state, Trancada,
        // is what refuses the edit.
        linha(
            "an enrolment not active", [](auto &p) { p.idMatricula = 8; },
            QStringLiteral("ERRO! Não é possível editar um aluno que não esteja ativo"));
    }
    void refusesBeforeWriting()
    {
        QFETCH(Ajuste, ajuste);
        QFETCH(QString, texto);
        // These two go in for every row, although only the last rows of the table use them.
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(7, 2, 'BRUNO LIMA', 'ATIVA')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(8, 1, 'ANA SOUZA', 'Trancada')"));
        // Taken after the two inserts, so the baseline already counts both enrolments and the
        // comparison below is with this text and not with zeros.
        const QString antes = escrito();
        ScriptedDialogs d;
        QSignalSpy avisos(&Avisos::instancia(), &Avisos::matriculaMudou);
        PedidoMatricula p = valido();
        ajuste(p);
        QVERIFY_THROWS_EXCEPTION(EAbort, OperacoesMatricula::gravar(p));
        // The whole list is compared, so a second box after the first refusal also fails the test.
        QCOMPARE(d.texts(), QStringList{texto});
        QCOMPARE(escrito(), antes);
        // escrito() leaves the stock out, so it is checked on its own.
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 5);
        QCOMPARE(avisos.count(), 0);
    }

    // A new enrolment, then an edit of it, read back from every table.
    void saveWritesEveryTableThenEditAddsNoInstalment()
    {
        ScriptedDialogs d;
        // Both spies are made before the save and live through the edit, so the counts further
        // down are running totals.
        QSignalSpy matriculas(&Avisos::instancia(), &Avisos::matriculaMudou);
        QSignalSpy mensalidades(&Avisos::instancia(), &Avisos::mensalidadesMudaram);
        const int id = OperacoesMatricula::gravar(valido());
        QVERIFY(id > 0);
        // Some of these values are not in the request: the state ATIVA, the employee 3 and ANA
        // from the session, and the contract number, of which only the length is checked.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, NOME_ALUNO, TIPO_MATRICULA, ID_PACOTE, PACOTE, "
                                       "VALOR_TOTAL_PACOTE, VALOR_TOTAL_PACOTE_DESCONTO, VALOR_POR_PARCELA, "
                                       "QUANTIDADE_PARCELAS, DURACAO_MEDIA_CURSO, SITAUCAO_MATRICULA, OBS, "
                                       "VALOR_MATRICULA, QTDE_DIAS_SEMANA, QTDE_HORAS_SEMANA, CARNE_ENTREGUE, "
                                       "DATA_MATRICULA, DATA_INICIO_CURSO, DATA_TERMINO_CURSO, VENCIMENTO_A_PARTIR, "
                                       "DATA_VENCIMENTO_MATRICULA, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                       "char_length(NUMERO_CONTRATO) from MATRICULA")),
            QStringList{QStringLiteral("1|ANA SOUZA|NOVA MATRÍCULA|1|CURSO DEZ|1500.0000|1400.0000|150.0000|10|10.5|"
                                       "ATIVA|TURMA DA MANHÃ|80.0000|2|0|SIM|01/03/2025|10/03/2025|10/01/2026|"
                                       "10/04/2025|05/03/2025|3|ANA|38")});
        QCOMPARE(linhas(QStringLiteral("select ID_MATRICULA, ID_ALUNO, ID_MODULO, MODULO from MATRICULA_MODULO "
                                       "order by ID_MODULO")),
            (QStringList{QStringLiteral("%1|1|1|INGLÊS").arg(id), QStringLiteral("%1|1|2|WORD").arg(id)}));
        QCOMPARE(linhas(QStringLiteral("select ID_MATRICULA, ID_PRODUTO, VALOR, QUANTIDADE, VALOR_TOTAL from "
                                       "MATERIAIS_ESC_ALUNO")),
            QStringList{QStringLiteral("%1|1|45.0000|2|90.0000").arg(id)});
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 3);
        const QStringList parcelas = linhas(
            QStringLiteral("select NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, coalesce(OBS, '') from MENSALIDADES "
                           "where ID_MATRICULA = %1 order by DATA_VENCIMENTO, ID")
                .arg(id));
        // One fee, ten instalments of the series and one extra for the materials.
        QCOMPARE(parcelas.size(), 12);
        // The fee is due on 05/03/2025, before the series starts, so ordering by due date puts it
        // first.
        QCOMPARE(parcelas.first(), QStringLiteral("1|80.0000|05/03/2025|Valor da matricula"));
        // The first of the series and the extra one are both due on 10/04/2025, so their ids
        // decide the order: this line also requires the series row to have been inserted before
        // the extra.
        QCOMPARE(parcelas.at(1), QStringLiteral("1|150.0000|10/04/2025|"));
        // The extra instalment is numbered 1 and falls due with the first of the series; its note
        // is what tells it apart.
        QVERIFY(parcelas.contains(
            QStringLiteral("1|90.0000|10/04/2025|Parcela extra referentes aos materiais incluídos na matricula")));
        // Nine months after 10/04/2025.
        QCOMPARE(parcelas.last(), QStringLiteral("10|150.0000|10/01/2026|"));
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS")),
            QStringList{QStringLiteral("Salvou as alterações / edições da matrícula: %1 Aluno: ANA SOUZA").arg(id)});
        // One notice for the whole save, however many rows it wrote, carrying the new id.
        QCOMPARE(matriculas.count(), 1);
        QCOMPARE(matriculas.first().first().toInt(), id);
        QCOMPARE(mensalidades.count(), 1);
        QCOMPARE(mensalidades.first().first().toInt(), id);

        // The edit: one module and the material taken out, the note changed;
        // no instalment, module or stock added.
        PedidoMatricula edicao = valido();
        // A set id is what turns the same request into an edit. The fee and the ten instalments
        // are still filled in below, and must not be charged again.
        edicao.idMatricula = id;
        edicao.obs = QStringLiteral("TURMA DA TARDE");
        edicao.modulosIncluir.clear();
        edicao.materiaisIncluir.clear();
        edicao.parcelaExtra = Money();
        // The removal lists hold the ids of the MATRICULA_MODULO and MATERIAIS_ESC_ALUNO rows, not
        // those of the module or the material, so they have to be looked up first.
        edicao.modulosRemover = {contar(QStringLiteral("select ID from MATRICULA_MODULO where ID_MODULO = 2"))};
        edicao.materiaisRemover = {contar(QStringLiteral("select ID from MATERIAIS_ESC_ALUNO"))};
        QCOMPARE(OperacoesMatricula::gravar(edicao), id);
        QCOMPARE(linhas(QStringLiteral("select OBS from MATRICULA")), QStringList{QStringLiteral("TURMA DA TARDE")});
        QCOMPARE(linhas(QStringLiteral("select ID_MODULO from MATRICULA_MODULO")), QStringList{QStringLiteral("1")});
        // One enrolment, one module left of two, no material, the same twelve instalments, and a
        // second log line for the edit.
        QCOMPARE(escrito(), QStringLiteral("1 1 0 12 2"));
        // Taking the material off the enrolment does not return its two units: the stock stays at
        // 3 and does not go back to 5.
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 3);
        QCOMPARE(matriculas.count(), 2);
        // Still the one from the first save, since the edit touched no instalment.
        QCOMPARE(mensalidades.count(), 1);
    }

    // What a save reads on the way: a new enrolment's id is new, so its
    // material rows are neither read back nor replaced, and each material's
    // stock and name come with its lock, the units taken off by the same
    // statement. An edit still
    // reads what the enrolment holds and takes only the units added off the
    // stock.
    void aSaveReadsOnlyWhatItNeeds()
    {
        ScriptedDialogs d;
        QStringList materiais, todas;
        // todas keeps every statement in full, to see which came last; materiais keeps only the
        // first word of those on the materials. The fragment MATERIAIS_ES matches both
        // MATERIAIS_ESC_ALUNO and MATERIAIS_ESCOLARES.
        auto anotar = [&materiais, &todas](const QString &sql, const QVariantHash &) {
            todas << sql.simplified();
            // (not the ids drawn, nor the list the writing entity opens when
            // made, nor the empty one it starts a row on)
            if (sql.contains(QStringLiteral("MATERIAIS_ES")) && !sql.contains(QStringLiteral("SP_GEN_"))
                && !sql.endsWith(QStringLiteral("order by id desc"))
                && !sql.endsWith(QStringLiteral("where ID is null")))
                materiais << sql.simplified().section(QLatin1Char(' '), 0, 0).toLower();
        };
        // The call returns the observer that was in place, so it can be put back. anotar refers to
        // the two local lists and must not stay installed once they are gone.
        const auto anterior = Fb::observarSentencas(anotar);
        const int id = OperacoesMatricula::gravar(valido());
        Fb::observarSentencas(anterior);
        // the row, then the stock locked and taken off in one statement: the
        // last of the save, so desks enrolling with the same material hold
        // its row only for the commit
        QCOMPARE(materiais, (QStringList{"insert", "update"}));
        // Looks at all statements, not only those on the materials, so a log line or an instalment
        // written after the stock fails here.
        QVERIFY2(todas.last().startsWith(QStringLiteral("update MATERIAIS_ESCOLARES")), qPrintable(todas.last()));
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 3);

        PedidoMatricula edicao = valido();
        edicao.idMatricula = id;
        edicao.modulosIncluir.clear();
        edicao.parcelaExtra = Money();
        // The enrolment holds two units and the edit asks for one more row of three: the row is
        // replaced by one of three units at 135.
        edicao.materiaisIncluir = {{1, QStringLiteral("APOSTILA"), Money::fromInt(45), Money::fromInt(135), 3}};
        // The observer only appends, so both lists are emptied to leave the statements of the edit
        // alone.
        materiais.clear();
        todas.clear();
        Fb::observarSentencas(anotar);
        QCOMPARE(OperacoesMatricula::gravar(edicao), id);
        Fb::observarSentencas(anterior);
        // The select finds the two units already held, delete and insert replace the row, and the
        // update takes off the difference.
        QCOMPARE(materiais, (QStringList{"select", "delete", "insert", "update"}));
        QVERIFY2(todas.last().startsWith(QStringLiteral("update MATERIAIS_ESCOLARES")), qPrintable(todas.last()));
        QCOMPARE(linhas(QStringLiteral("select ID_MATRICULA, ID_PRODUTO, QUANTIDADE, VALOR_TOTAL from "
                                       "MATERIAIS_ESC_ALUNO")),
            QStringList{QStringLiteral("%1|1|3|135.0000").arg(id)});
        // 3 - (3 - 2) = 2. Taking off the full three again would leave 0.
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 2);
    }

    // A new enrolment writes its rows without reading any of the rows its
    // tables already hold: the student and the package are looked up
    // together, each writing entity starts from an empty list (the event
    // log's line too).
    void aNewEnrolmentReadsNoScreenfulOfItsTables()
    {
        ScriptedDialogs d;
        QStringList listas, consultas;
        // The fourth word of a "select * from TABLE ..." is the table name, so listas names the
        // tables whose list was opened. consultas collects each statement that touches the student
        // or the package.
        const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &) {
            const QString s = sql.simplified();
            if (s.endsWith(QStringLiteral("order by id desc")))
                listas << s.section(QLatin1Char(' '), 3, 3);
            if (s.contains(QStringLiteral("CADASTRO_ALUNO")) || s.contains(QStringLiteral("from PACOTE")))
                consultas << s;
        });
        OperacoesMatricula::gravar(valido());
        Fb::observarSentencas(anterior);
        // On failure the message names the tables that were read.
        QVERIFY2(listas.isEmpty(), qPrintable(listas.join(QLatin1Char(' '))));
        // Two separate look-ups would give 2 here; a single statement has to answer for both
        // student and package.
        QCOMPARE(consultas.size(), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA_MODULO")), int(valido().modulosIncluir.size()));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATERIAIS_ESC_ALUNO")), 1);
    }

    // Two rows of one material are saved as one row of their sum.
    void oneMaterialOnTwoRowsIsOneRow()
    {
        ScriptedDialogs d;
        PedidoMatricula p = valido();
        // Added to the two units of valido(): 2 + 1 = 3 units and 90 + 45 = 135.
        p.materiaisIncluir.append({1, QStringLiteral("APOSTILA"), Money::fromInt(45), Money::fromInt(45), 1});
        const int id = OperacoesMatricula::gravar(p);
        QCOMPARE(linhas(QStringLiteral("select ID_MATRICULA, ID_PRODUTO, QUANTIDADE, VALOR_TOTAL from "
                                       "MATERIAIS_ESC_ALUNO")),
            QStringList{QStringLiteral("%1|1|3|135.0000").arg(id)});
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 2);
    }

    // The other desk has taken four apostilas and not committed yet; this
    // desk's save of two waits for it, then reads the one left and keeps
    // nothing: two desks never take the stock below zero.
    void twoDesksNeverTakeTheStockBelowZero()
    {
        // A second connection whose update stays uncommitted, so it holds the lock on the stock
        // row while this desk saves.
        OutraEstacao outra;
        outra.segurar(QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = QUANTIDADE - 4 where ID = 1"));
        // The save below blocks this thread on that lock, so the commit has to come from another.
        // The second of delay gives the save time to reach the locked row first.
        std::thread confirmar([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            outra.confirmar();
        });
        ScriptedDialogs d;
        // falha() catches the refusal, so control reaches the join. The check macros return from
        // the function on failure, and destroying a std::thread that was not joined ends the
        // program; no check may therefore stand between the thread's start and its join.
        const QString texto = falha(d, [] { OperacoesMatricula::gravar(valido()); });
        confirmar.join();
        // 5 - 4 leaves 1, fewer than the two asked for. The figure in the text shows that the
        // stock was read after the other desk's commit, not before.
        QCOMPARE(texto, EstoqueInsuficiente::texto(QStringLiteral("APOSTILA"), 1));
        QCOMPARE(escrito(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 1);
    }

    // A database failure at any row after the enrolment's own: nothing of the
    // save is kept, one error box shows after it, no notice goes out, and the
    // same request saves once the cause is gone.
    void failureAfterTheFirstRowKeepsNothing_data()
    {
        // One row for each table the save writes after MATRICULA. The stock is written last, so
        // that row has every other one already in place when the failure comes.
        QTest::addColumn<QString>("tabela");
        QTest::newRow("module") << QStringLiteral("MATRICULA_MODULO");
        QTest::newRow("material") << QStringLiteral("MATERIAIS_ESC_ALUNO");
        QTest::newRow("stock") << QStringLiteral("MATERIAIS_ESCOLARES");
        QTest::newRow("instalment") << QStringLiteral("MENSALIDADES");
        QTest::newRow("log line") << QStringLiteral("LOG_EVENTOS");
    }
    void failureAfterTheFirstRowKeepsNothing()
    {
        QFETCH(QString, tabela);
        TestDatabase::exec(QStringLiteral("create exception FALHA_INJETADA 'falha injetada'"));
        // Both insert and update are covered because the stock row is updated while the others are
        // inserted. The trigger is created after init() has filled the tables, so the fixture does
        // not trip it.
        TestDatabase::exec(QStringLiteral("create trigger FALHA_%1 for %1 before insert or update as begin "
                                          "exception FALHA_INJETADA; end")
                               .arg(tabela));
        ScriptedDialogs d;
        QSignalSpy avisos(&Avisos::instancia(), &Avisos::matriculaMudou);
        const QString texto = falha(d, [] { OperacoesMatricula::gravar(valido()); });
        QVERIFY2(texto.contains(QStringLiteral("falha injetada")), qPrintable(texto));
        // The failure may reach the user as a box or as the message of the exception, and falha()
        // returns either; what is ruled out is a second box.
        QVERIFY(d.shown.size() <= 1);
        QCOMPARE(escrito(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 1")), 5);
        QCOMPARE(avisos.count(), 0);

        // With the cause gone, an identical request has to succeed, which also shows that the
        // failed one left no open transaction or half-kept row in its way.
        TestDatabase::exec(QStringLiteral("drop trigger FALHA_%1").arg(tabela));
        OperacoesMatricula::gravar(valido());
        QCOMPARE(escrito(), QStringLiteral("1 2 1 12 1"));
    }

    // Each change: its row, the enrolment's state, the instalments, the
    // classes and their history, the log line, the notices.
    void changesOfAnEnrolment_data()
    {
        // linha is a select that joins the stored fields into one text, and it must end with the
        // table name, because the test body cuts the name from there. depois is in the form that
        // estado() gives.
        QTest::addColumn<Mudanca>("tipo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("evento");
        // Only the two open instalments change. Both classes are gone from the enrolment, and each
        // has left one history row.
        QTest::newRow("cancel") << Mudanca::Cancelar << "ATIVA"
                                << "Cancelada"
                                << "select NOME_ALUNO || ' ' || MOTIVO || ' ' || STATUS || ' ' || DATA_TRANCADO || ' ' "
                                   "|| HORA_TRANCADO || ' ' || ID_FUNCIONARIO || ' ' || OBS from MATRICULAS_CANCELADAS"
                                << "Cancelada | Sim,CANCELADA,CANCELADA,CANCELADA |  | Cancelada,Cancelada"
                                << "Cancelou a Matrícula do aluno: 7 ANA SOUZA";
        // The same operation with another status: the enrolment takes Desistente from the request,
        // while the class history still records Cancelada.
        QTest::newRow("dropout")
            << Mudanca::Cancelar << "ATIVA"
            << "Desistente"
            << "select NOME_ALUNO || ' ' || MOTIVO || ' ' || STATUS || ' ' || DATA_TRANCADO || ' ' "
               "|| HORA_TRANCADO || ' ' || ID_FUNCIONARIO || ' ' || OBS from "
               "MATRICULAS_CANCELADAS"
            << "Desistente | Sim,CANCELADA,CANCELADA,CANCELADA |  | Cancelada,Cancelada"
            << "Cancelou a Matrícula do aluno: 7 ANA SOUZA";
        // In SQL, joining a NULL makes the whole text NULL. The request sets no return period, so
        // this row passes only if the column is stored as something other than NULL.
        QTest::newRow("lock") << Mudanca::Trancar << "ATIVA"
                              << ""
                              << "select NOME_ALUNO || ' ' || MOTIVO || ' ' || PERIODO_PARA_RETORNO || ' ' || "
                                 "DATA_TRANCADO || ' ' || HORA_TRANCADO || ' ' || ID_FUNCIONARIO || ' ' || OBS from "
                                 "MATRICULAS_TRANCADAS"
                              << "Trancada | Sim,CANCELADA,CANCELADA,CANCELADA |  | Trancada,Trancada"
                              << "Trancou a Matrícula: 7 ANA SOUZA";
        // Finalising leaves the two open instalments as they are, still to be paid, but takes the
        // student out of the classes as the other endings do.
        QTest::newRow("finalise") << Mudanca::Finalizar << "ATIVA"
                                  << ""
                                  << "select NOME_ALUNO || ' ' || DATA_FINALIZACA || ' ' || HORA_FINALIZACAO || ' ' || "
                                     "ID_FUNCIONARIO || ' ' || OBS from MATRICULAS_FINALIZADOS"
                                  << "Finalizada | Sim,Nao,Nao,CANCELADA |  | Finalizada,Finalizada"
                                  << "Marcando como finalizada a Matrícula: 7 ANA SOUZA";
        // The cancelled instalment returns to Nao and the paid one stays Sim. The classes 1 and 2
        // are those the fixture inserted; reactivating neither removes them nor writes history.
        QTest::newRow("reactivate")
            << Mudanca::Reativar << "Trancada"
            << ""
            << "select NOME || ' ' || DATA || ' ' || HORA || ' ' || ID_FUNCIONARIO || ' ' || OBS "
               "from REATIVAR_ALUNO"
            << "ATIVA | Sim,Nao,Nao,Nao | 1,2 | "
            << "Reativando a matrícula: 7 ANA SOUZA";
    }
    void changesOfAnEnrolment()
    {
        QFETCH(Mudanca, tipo);
        QFETCH(QString, inicial);
        QFETCH(QString, status);
        QFETCH(QString, linha);
        QFETCH(QString, depois);
        QFETCH(QString, evento);
        matriculaComTurmas(inicial);
        ScriptedDialogs d;
        QSignalSpy matriculas(&Avisos::instancia(), &Avisos::matriculaMudou);
        QSignalSpy mensalidades(&Avisos::instancia(), &Avisos::mensalidadesMudaram);
        PedidoMudanca p = mudanca(tipo);
        // Replaces the default even with an empty text, so the lock, finalise and reactivate rows
        // also show that these kinds need no status.
        p.status = status;
        const int id = OperacoesMatricula::mudar(p);
        QCOMPARE(estado(), depois);
        // Everything after the last space of the select, such as MATRICULAS_TRANCADAS.
        const QString tabela = linha.mid(linha.lastIndexOf(QLatin1Char(' ')) + 1);
        // mudar() returns the id of the row it added to the lifecycle table, not that of the
        // enrolment.
        QCOMPARE(linhas(QStringLiteral("select ID from ") + tabela), QStringList{QString::number(id)});
        const QStringList gravada = linhas(linha);
        QCOMPARE(gravada.size(), 1);
        QVERIFY2(gravada.first().startsWith(QStringLiteral("ANA SOUZA ")), qPrintable(gravada.first()));
        // The day and time of the request, not the 09:00 of the clock. contains() leaves room for
        // the fractions of a second that Firebird adds when it turns a time into text.
        QVERIFY2(gravada.first().contains(QStringLiteral("2025-03-01 09:30:00")), qPrintable(gravada.first()));
        // 3 is the session's user, stored just before the note.
        QVERIFY2(gravada.first().endsWith(QStringLiteral(" 3 PEDIDO DA FAMÍLIA")), qPrintable(gravada.first()));
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS")), QStringList{evento});
        QCOMPARE(matriculas.count(), 1);
        // Finalising changes no instalment, so it sends no notice about them.
        QCOMPARE(mensalidades.count(), tipo == Mudanca::Finalizar ? 0 : 1);
    }

    // Refused before anything is written: the enrolment, its instalments,
    // classes, history and the lifecycle tables stay as they were.
    void changeRefusals_data()
    {
        QTest::addColumn<Mudanca>("tipo");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<AjusteMudanca>("ajuste");
        QTest::addColumn<QString>("texto");
        // For the rows where the starting state alone is the reason to refuse. It is declared as
        // AjusteMudanca because the column accepts only that type, which is also why the lambdas
        // below are wrapped.
        const AjusteMudanca nada = [](PedidoMudanca &) {};
        QTest::newRow("cancel an inactive one")
            << Mudanca::Cancelar << "Trancada" << nada << QStringLiteral("ERRO! Esta matricula não esta ativa.");
        QTest::newRow("finalise a finalised one")
            << Mudanca::Finalizar << "Finalizada" << nada << QStringLiteral("ERRO! Esta matricula não esta ativa.");
        // The opposite condition to the other three kinds, which need an active enrolment.
        QTest::newRow("reactivate an active one")
            << Mudanca::Reativar << "ATIVA" << nada << QStringLiteral("ERRO! A matrícula já esta ativa.");
        QTest::newRow("another student's")
            << Mudanca::Trancar << "ATIVA" << AjusteMudanca([](auto &p) { p.idAluno = 2; })
            << QStringLiteral("ERRO! Matrícula não encontrada para este aluno.");
        QTest::newRow("unknown enrolment")
            << Mudanca::Finalizar << "ATIVA" << AjusteMudanca([](auto &p) { p.idMatricula = 99; })
            << QStringLiteral("ERRO! Matrícula não encontrada para este aluno.");
        QTest::newRow("no student") << Mudanca::Cancelar << "ATIVA" << AjusteMudanca([](auto &p) { p.idAluno = 0; })
                                    << QStringLiteral("ERRO! Informe o código do aluno");
        QTest::newRow("no enrolment") << Mudanca::Finalizar << "ATIVA"
                                      << AjusteMudanca([](auto &p) { p.idMatricula = 0; })
                                      << QStringLiteral("ERRO! Informe um valor para o campo de matrícula do aluno");
        QTest::newRow("no reason to cancel")
            << Mudanca::Cancelar << "ATIVA" << AjusteMudanca([](auto &p) { p.idMotivo = 0; })
            << QStringLiteral("ERRO! Informe o motivo do cancelamento da matrícula");
        // The id of the reason is still 1 here: an empty text is enough to refuse.
        QTest::newRow("no reason to lock")
            << Mudanca::Trancar << "ATIVA" << AjusteMudanca([](auto &p) { p.motivo.clear(); })
            << QStringLiteral("ERRO! Informe o motivo do aluno esta trancando a matrícula");
        QTest::newRow("no status") << Mudanca::Cancelar << "ATIVA" << AjusteMudanca([](auto &p) { p.status.clear(); })
                                   << QStringLiteral("ERRO! Informe o status da matricula");
        QTest::newRow("invalid lock date") << Mudanca::Trancar << "ATIVA" << AjusteMudanca([](auto &p) {
            p.data = Digitado<QDate>::invalido(QStringLiteral("31/02/2025"));
        }) << QStringLiteral("ERRO! Informe uma data valida para o campo data");
        QTest::newRow("no reactivation time")
            << Mudanca::Reativar << "Trancada" << AjusteMudanca([](auto &p) { p.hora = {}; })
            << QStringLiteral("ERRO! Informe um horário valido");
    }
    void changeRefusals()
    {
        QFETCH(Mudanca, tipo);
        QFETCH(QString, inicial);
        QFETCH(AjusteMudanca, ajuste);
        QFETCH(QString, texto);
        matriculaComTurmas(inicial);
        // Read after the fixture is in, so it holds the state that must survive the refusal.
        const QString antes = estado();
        ScriptedDialogs d;
        PedidoMudanca p = mudanca(tipo);
        ajuste(p);
        QVERIFY_THROWS_EXCEPTION(EAbort, OperacoesMatricula::mudar(p));
        QCOMPARE(d.texts(), QStringList{texto});
        QCOMPARE(estado(), antes);
        // RDB$DATABASE is Firebird's table of exactly one row, which lets five counts be added in
        // a single select. The fixture writes to none of these tables, so any sum above 0 comes
        // from the refused change.
        QCOMPARE(contar(QStringLiteral("select (select count(*) from MATRICULAS_CANCELADAS) + (select count(*) from "
                                       "MATRICULAS_TRANCADAS) + (select count(*) from MATRICULAS_FINALIZADOS) + "
                                       "(select count(*) from REATIVAR_ALUNO) + (select count(*) from LOG_EVENTOS) "
                                       "from RDB$DATABASE")),
            0);
    }

    void studentSaveRefusals_data()
    {
        QTest::addColumn<AjusteAluno>("ajuste");
        QTest::addColumn<QString>("texto");
        QTest::newRow("no name") << AjusteAluno([](auto &p) { p.nome.clear(); })
                                 << QStringLiteral("ERRO! Você precisa informar o nome do aluno");
        QTest::newRow("no birth date") << AjusteAluno([](auto &p) { p.dataNascimento = {}; })
                                       << QStringLiteral("ERRO! Informe um data de nascimento valida");
        QTest::newRow("invalid registration date")
            << AjusteAluno([](auto &p) { p.dataCadastro = Digitado<QDate>::invalido(QStringLiteral("30/02/2025")); })
            << QStringLiteral("ERRO! Informe um data de cadastro valida");
        QTest::newRow("invalid time") << AjusteAluno([](auto &p) {
            p.horaCadastro = Digitado<QTime>::invalido(QStringLiteral("25:00"));
        }) << QStringLiteral("ERRO! Informe um horário de cadastro valido");
        QTest::newRow("unparsable number")
            << AjusteAluno([](auto &p) { p.numero = Digitado<int>::invalido(QStringLiteral("S/N")); })
            << QStringLiteral("ERRO! Informe uma valor para o Número valido");
        // Hostile values: a name of blanks, a birth not yet come, a house
        // number below zero.
        QTest::newRow("a name of blanks") << AjusteAluno([](auto &p) { p.nome = QStringLiteral("   "); })
                                          << QStringLiteral("ERRO! Você precisa informar o nome do aluno");
        QTest::newRow("born in 2999") << AjusteAluno([](auto &p) { p.dataNascimento = QDate(2999, 5, 20); })
                                      << QStringLiteral("ERRO! Informe um data de nascimento valida");
        // One day after the pinned clock: the nearest birth date that must be refused.
        QTest::newRow("born tomorrow") << AjusteAluno([](auto &p) { p.dataNascimento = QDate(2025, 3, 2); })
                                       << QStringLiteral("ERRO! Informe um data de nascimento valida");
        QTest::newRow("house number -5") << AjusteAluno([](auto &p) { p.numero = -5; })
                                         << QStringLiteral("ERRO! Informe uma valor para o Número valido");
    }
    void studentSaveRefusals()
    {
        QFETCH(AjusteAluno, ajuste);
        QFETCH(QString, texto);
        ScriptedDialogs d;
        PedidoAluno p = aluno();
        ajuste(p);
        QVERIFY_THROWS_EXCEPTION(EAbort, OperacoesMatricula::gravarAluno(p));
        QCOMPARE(d.texts(), QStringList{texto});
        // The request asks for a rename, so the old name still being there shows that the
        // student's row was not written.
        QCOMPARE(linhas(QStringLiteral("select NOME from CADASTRO_ALUNO where ID = 1")),
            QStringList{QStringLiteral("ANA SOUZA")});
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0);
    }

    // A rename reaches the copies of the name; a failure at a copy keeps the
    // old name everywhere and sends no notice.
    void studentRenameReachesEveryCopyOrNone()
    {
        // Puts a copy of the name in the enrolment, in four instalments and in two class rows.
        matriculaComTurmas(QStringLiteral("ATIVA"));
        // list(distinct ...) gives one name only when all rows of a table agree; a table renamed
        // in part would show two names joined by a comma.
        const QString copias = QStringLiteral(
            "select (select list(distinct NOME_ALUNO) from MATRICULA) || ' ' || (select list(distinct NOME_ALUNO) "
            "from MENSALIDADES) || ' ' || (select list(distinct NOME_ALUNO) from MATRICULAS_TURMAS) from RDB$DATABASE");
        ScriptedDialogs d;
        QSignalSpy alunos(&Avisos::instancia(), &Avisos::alunoMudou);
        TestDatabase::exec(QStringLiteral("create exception FALHA_INJETADA 'falha injetada'"));
        // Fires on update only and is created after the fixture, so nothing but the rename itself
        // can trip it.
        TestDatabase::exec(QStringLiteral(
            "create trigger FALHA_COPIA for MATRICULAS_TURMAS before update as begin exception FALHA_INJETADA; end"));
        const QString texto = falha(d, [] { OperacoesMatricula::gravarAluno(aluno()); });
        QVERIFY2(texto.contains(QStringLiteral("falha injetada")), qPrintable(texto));
        // Writes made before the failing one have to be undone too, not just the one that failed.
        QCOMPARE(linhas(copias), QStringList{QStringLiteral("ANA SOUZA ANA SOUZA ANA SOUZA")});
        QCOMPARE(linhas(QStringLiteral("select NOME from CADASTRO_ALUNO where ID = 1")),
            QStringList{QStringLiteral("ANA SOUZA")});
        QCOMPARE(alunos.count(), 0);

        TestDatabase::exec(QStringLiteral("drop trigger FALHA_COPIA"));
        const OperacoesMatricula::AlunoGravado gravado = OperacoesMatricula::gravarAluno(aluno());
        QCOMPARE(gravado.id, 1);
        QCOMPARE(gravado.nome, QStringLiteral("ANA SOUZA LIMA"));
        QCOMPARE(linhas(copias), QStringList{QStringLiteral("ANA SOUZA LIMA ANA SOUZA LIMA ANA SOUZA LIMA")});
        // OPTANTE_NFE is not in the request; the save fills it with NAO.
        QCOMPARE(linhas(QStringLiteral("select NOME, DATA_NASCIMENTO, NUMERO, CPF, TELEFONE, CIDADE, OPTANTE_NFE from "
                                       "CADASTRO_ALUNO where ID = 1")),
            QStringList{QStringLiteral("ANA SOUZA LIMA|20/05/2010|120|123.456.789-09|(11)3333-4444|SANTOS|NAO")});
        // A single line, so the failed attempt left none behind.
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS")),
            QStringList{QStringLiteral("Salvou as alterações / edições nos dados do aluno: ANA SOUZA LIMA Código: 1")});
        // Counts both attempts: the failed one must have added nothing.
        QCOMPARE(alunos.count(), 1);
        QCOMPARE(alunos.first().first().toInt(), 1);
    }

    // Two desks on one student or enrolment: the edit saved second, over a
    // row the other desk changed after this window read it, is refused and
    // writes nothing; with the row as read, it is saved.
    void anEditOverAnotherDesksChangeIsRefused()
    {
        // Reads the whole row as a window would when it opens and returns its values by column
        // name. This is the snapshot that the save compares with the row as it now stands.
        auto lido = [](const QString &tabela, int id) {
            SqlDataSet q;
            q.setSQL(QStringLiteral("select * from %1 where ID = %2").arg(tabela).arg(id));
            q.open();
            return q.valoresLidos();
        };
        ScriptedDialogs d;
        PedidoAluno p = aluno();
        p.lido = lido(QStringLiteral("CADASTRO_ALUNO"), 1);
        // Makes sure the snapshot really holds the row: the other tests leave lido unset and are
        // saved without any conflict being found.
        QVERIFY(p.lido.contains(QStringLiteral("NOME")));
        // Plays the other desk, on a column the rename is not about: a change to any value read
        // counts, not just to the name.
        TestDatabase::exec(QStringLiteral("update CADASTRO_ALUNO set CIDADE = 'OUTRA' where ID = 1"));
        QVERIFY(falha(d, [&] {
            OperacoesMatricula::gravarAluno(p);
        }).contains(QStringLiteral("alterado ou excluído em outro computador")));
        QCOMPARE(linhas(QStringLiteral("select NOME || '|' || CIDADE from CADASTRO_ALUNO where ID = 1")),
            QStringList{QStringLiteral("ANA SOUZA|OUTRA")});
        // Reading the row again makes OUTRA part of what this window has seen, so the same request
        // is no longer a conflict.
        p.lido = lido(QStringLiteral("CADASTRO_ALUNO"), 1);
        QCOMPARE(OperacoesMatricula::gravarAluno(p).nome, QStringLiteral("ANA SOUZA LIMA"));

        const int idMatricula = OperacoesMatricula::gravar(valido());
        // Read before the other desk changes the note, so it is out of date by the time the edit
        // is saved.
        const QVariantHash matricula = lido(QStringLiteral("MATRICULA"), idMatricula);
        TestDatabase::exec(QStringLiteral("update MATRICULA set OBS = 'OUTRA MESA' where ID = %1").arg(idMatricula));
        const QString texto = falha(d, [&] {
            PedidoMatricula m = valido();
            // The id makes this an edit; only then is there a stored row to compare the snapshot
            // with.
            m.idMatricula = idMatricula;
            m.lido = matricula;
            OperacoesMatricula::gravar(m);
        });
        QVERIFY2(texto.contains(QStringLiteral("alterado ou excluído em outro computador")), qPrintable(texto));
    }

    void deleteTakesOnlyAnEnrolmentNothingPointsTo()
    {
        // Inserted directly, so that it has no modules, materials or instalments, unlike the one
        // gravar() makes below.
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                                          "(7, 1, 'ANA SOUZA', 'ATIVA')"));
        ScriptedDialogs d;
        const int comParcelas = OperacoesMatricula::gravar(valido());
        // Drops whatever the save showed, so the next comparison sees only the boxes of the
        // delete.
        d.clear();
        // Made after the save, so its notice is not counted.
        QSignalSpy avisos(&Avisos::instancia(), &Avisos::matriculaMudou);
        QVERIFY_THROWS_EXCEPTION(EAbort, OperacoesMatricula::excluir(comParcelas, QStringLiteral("ANA SOUZA")));
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Esta matrícula possui registros vinculados (módulos, "
                                       "materiais ou mensalidades) e não pode ser excluída.")});
        // Both enrolments are still there: the refused one and number 7.
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 2);

        d.clear();
        OperacoesMatricula::excluir(7, QStringLiteral("ANA SOUZA"));
        QCOMPARE(linhas(QStringLiteral("select ID from MATRICULA")), QStringList{QString::number(comParcelas)});
        // Here the single box is the confirmation, not a refusal.
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Registro deletado com sucesso!!!")});
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS where OPERACAO = 'Excluiu a matrícula: 7 ANA "
                                       "SOUZA'")),
            1);
        // Covers both calls, so the refused delete sent no notice and the successful one sent
        // exactly one.
        QCOMPARE(avisos.count(), 1);
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output has to be included in this same file
// after the class; without it the meta-object is undefined at link time.
BRV_TEST_MAIN(TestOperacoesMatricula)
#include "tst_operacoes_matricula.moc"
