// An enrolment's ending (finalising, cancelling, dropping out, locking) and
// its reactivation, through the register windows and the quick dialogs,
// driven as a user would, with the clock pinned.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Classe.Historico.Alunos.Turmas.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Form.Cancelar.Aluno.Acesso.Rapido.h"
#include "Form.Finalizar.Aluno.Acesso.Rapido.h"
#include "Form.Localizar.h"
#include "Interface.Mensalidades.h"
#include "Servicos.h"
#include "Form.Matricula.Cancelamento.h"
#include "Form.Matricula.Finalizar.h"
#include "Form.Matricula.Reativar.h"
#include "Form.Matricula.Trancar.h"
#include "Form.Reativar.Aluno.Acesso.Rapido.h"
#include "Form.Trancar.Aluno.Acesso.Rapido.h"
#include "Menu.Telas.h"
#include "Registro.Telas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using TestSupport::filho;

namespace {
// The day the clock is pinned to. The due dates made by matricula() count from it, and dates
// written by an operation are expected to equal it.
const QDate HOJE(2025, 3, 10);
// The refusal shared by finalising, cancelling and locking; reactivating has the opposite rule and
// the text below.
const QString kNaoAtiva = QStringLiteral("ERRO! Esta matricula não esta ativa.");
const QString kJaAtiva = QStringLiteral("ERRO! A matrícula já esta ativa.");

QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// A null or missing value becomes 0.
int contar(const QString &sql) { return valor(sql).toInt(); }

// The first field of each row as text, in the order the query returns them. A caller that compares
// more than one row needs an "order by" in its SQL.
QStringList coluna(const QString &sql)
{
    SqlDataSet ds;
    ds.setSQL(sql);
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Ordered by ID, so the list reads in the order the events were written.
QStringList log() { return coluna(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }
QString situacao(int m)
{
    // The column is spelled SITAUCAO_MATRICULA in each statement here; correcting the letters
    // would name a different column.
    return valor(QStringLiteral("select SITAUCAO_MATRICULA from MATRICULA where ID = %1").arg(m)).toString();
}
QStringList parcelas(int m)
{
    // ID order is also the order of the states passed to matricula(), so results can be compared
    // position by position.
    return coluna(QStringLiteral("select SITUACAO from MENSALIDADES where ID_MATRICULA = %1 order by ID").arg(m));
}
int turmas(int m)
{
    return contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_MATRICULA = %1").arg(m));
}
// Rows of every lifecycle table, the history included.
int linhasCiclo()
{
    // RDB$DATABASE holds exactly one row, so the sum comes back as a single value. Counts cannot
    // be negative, hence a total of 0 proves that each of the five tables is empty.
    return contar(QStringLiteral("select (select count(*) from MATRICULAS_FINALIZADOS) + (select count(*) from "
                                 "MATRICULAS_CANCELADAS) + (select count(*) from MATRICULAS_TRANCADAS) + (select "
                                 "count(*) from REATIVAR_ALUNO) + (select count(*) from HISTORICO_ALUNOS_TURMAS) "
                                 "from RDB$DATABASE"));
}

// A student (id = enrolment id + 100, named "ALUNO <enrolment>") with one
// enrolment in the given status, its class rows (classes 1..n) and its
// instalments in the states given.
void matricula(int id, const QString &status, int nTurmas, const QStringList &estados)
{
    // Enrolment 10 belongs to student 110. The two numbers differ so that a mix-up of student and
    // enrolment shows in the checks.
    const int aluno = id + 100;
    const QString nome = QStringLiteral("ALUNO %1").arg(id);
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (:a, :n)"),
        {{QStringLiteral("a"), aluno}, {QStringLiteral("n"), nome}});
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                                       "values (:m, :a, :n, :s)"),
        {{QStringLiteral("m"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), nome},
            {QStringLiteral("s"), status}});
    // Class 2 of enrolment 10 gets row ID 102, "DIA 2", "02:00", "SALA 2" and "TURMA 2". Both the
    // ID and the hour text assume a single digit, so keep nTurmas below 10.
    for (int t = 1; t <= nTurmas; ++t)
        SqlDataSet::execute(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                           "ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, ID_TURMA, TURMA) "
                                           "values (:i, :a, :n, :m, :t, 'DIA ' || :t, :t, '0' || :t || ':00', :t, "
                                           "'SALA ' || :t, :t, 'TURMA ' || :t)"),
            {{QStringLiteral("i"), id * 10 + t}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), nome},
                {QStringLiteral("m"), id}, {QStringLiteral("t"), t}});
    // Counts from 0: with enrolment 10 the IDs are 100, 101, 102 and the instalment numbers 1, 2,
    // 3. The first falls due a month before HOJE (10/02/2025), the second on HOJE and the third a
    // month later.
    for (int p = 0; p < estados.size(); ++p)
        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                           "NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, SITUACAO) values "
                                           "(:i, :a, :n, :m, :p, 100, :v, :s)"),
            {{QStringLiteral("i"), id * 10 + p}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), nome},
                {QStringLiteral("m"), id}, {QStringLiteral("p"), p + 1}, {QStringLiteral("v"), HOJE.addMonths(p - 1)},
                {QStringLiteral("s"), estados.at(p)}});
}

// Runs `abrir` and, when a modal window of type T opens, `acao` on it.
// Returns whether one opened.
template <class T> bool comJanela(const std::function<void()> &abrir, const std::function<void(T &)> &acao)
{
    // A modal window runs its own event loop inside abrir(), which does not return until the
    // window closes. The timer therefore has to be running beforehand, so that its ticks arrive in
    // that inner loop and can work the window.
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // A modal window of another type is left alone and the timer goes on polling.
        if (auto *j = qobject_cast<T *>(QApplication::activeModalWidget()); j && !abriu) {
            // Set, and the timer stopped, before acao runs: acao may open a modal window of its
            // own, and ticks in that nested loop must not start it a second time.
            abriu = true;
            vigia.stop();
            acao(*j);
            // If acao left the window open, abrir() would never return and the test would hang;
            // rejecting it ends the loop.
            if (j->isVisible())
                j->reject();
        }
    });
    // Remembered because closing the modal window can leave no window active, and the tests send
    // keys and check focus in the one behind it.
    QWidget *ativa = QApplication::activeWindow();
    vigia.start(10);
    abrir();
    // Needed when no matching window opened, since the timer is then still ticking.
    vigia.stop();
    if (ativa && !QApplication::activeWindow()) {
        ativa->activateWindow();
        (void)QTest::qWaitForWindowActive(ativa);
    }
    return abriu;
}

// Searches the lookup by its second field and picks the first row found;
// an empty text closes it without a choice.
std::function<void(TFormLocalizarRegistro &)> escolher(const QString &texto)
{
    // Captures the text by value: the returned function runs later, when the parameter of
    // escolher() no longer exists.
    return [texto](TFormLocalizarRegistro &j) {
        if (texto.isEmpty()) {
            QTest::mouseClick(j.SpeedButton3, Qt::LeftButton);
            return;
        }
        // The field is chosen before the search runs; Return then searches, and SpeedButton2
        // accepts the row the lookup stands on.
        j.cbPesquisar->setCurrentIndex(1);
        j.SearchBox2->setText(texto);
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QTest::mouseClick(j.SpeedButton2, Qt::LeftButton);
    };
}

void escolherMotivo(QPushButton *botao)
{
    // "MUD" is enough to find MUDANÇA, reason 7 from init(). A QVERIFY that fails here returns
    // from this helper only; the calling test is marked as failed but carries on.
    QVERIFY(comJanela<TFormLocalizarRegistro>([botao] { botao->click(); }, escolher(QStringLiteral("MUD"))));
}

// "Localizar aluno" and the student picked by name.
void localizarAluno(TFormCicloMatricula &j, const QString &nome)
{
    // The click on sbNovo opens the lookup as a modal window, so it has to go through comJanela;
    // called directly it would block the test.
    QVERIFY(comJanela<TFormLocalizarRegistro>([&j] { j.sbNovo->click(); }, escolher(nome)));
}

// A new register window of the operation.
std::unique_ptr<TFormCicloMatricula> janela(const QString &operacao)
{
    // Any name other than the three tested here gives the reactivation window, so a misspelt
    // operation is not reported. The window comes back hidden, and the caller shows it.
    if (operacao == QLatin1String("finalizar"))
        return std::make_unique<TFormMatriculaFinalizar>();
    if (operacao == QLatin1String("cancelar"))
        return std::make_unique<TFormMatriculaCancelamento>();
    if (operacao == QLatin1String("trancar"))
        return std::make_unique<TFormMatriculaTrancar>();
    return std::make_unique<TFormMatriculaReativar>();
}

// A quick dialog of the operation on an enrolment; its main button.
std::unique_ptr<TFormCicloAcessoRapido> dialogo(const QString &operacao, int m)
{
    // The dialogs take their enrolment through differently named methods, which this hides from
    // the tests. The enrolment is set before the dialog is shown, and the caller owns the result.
    if (operacao == QLatin1String("finalizar")) {
        auto d = std::make_unique<TFormFinalizarAluno>();
        d->selecionarAluno(m);
        return d;
    }
    if (operacao == QLatin1String("cancelar")) {
        auto d = std::make_unique<TFormCancelarMatriculaAcessoRapido>();
        d->Matricula(m);
        return d;
    }
    if (operacao == QLatin1String("trancar")) {
        auto d = std::make_unique<TFormTrancarMatriculaAcessoRapido>();
        d->Matricula(m);
        return d;
    }
    auto d = std::make_unique<TFormReativaralunoAcessoRapido>();
    d->matricula(m);
    return d;
}

QString perguntaFinalizar(int m) { return QStringLiteral("Deseja realmente finalizar a matrícula Nº %1?").arg(m); }

// Finalising and cancelling share the general text at the end; locking and reactivating have their
// own.
QString sucessoDe(const QString &operacao)
{
    if (operacao == QLatin1String("trancar"))
        return QStringLiteral("Matrícula trancada com sucesso!!!");
    if (operacao == QLatin1String("reativar"))
        return QStringLiteral("Matrícula reativada com sucesso!!!");
    return QStringLiteral("Operação realizada com sucesso!!!");
}
} // namespace

// Each test and each data row starts from the database, clock and session made in init(). Most
// work through the controls (clicks, keys, box texts) and then read the tables directly, so both
// what the user sees and what was written are checked.
class TestCicloMatricula : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The returned value is kept because printsToPdf() needs it to set up its program
        // directory.
        m_banco = TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30, 15)));
        // Employee 50 is the one the ACESSO_RECURSOS rows inserted by some tests refer to; change
        // both together.
        Sessao::entrar(50, QStringLiteral("TESTE"));
        // The three classes have the IDs matricula() refers to, 1 to nTurmas, so a test should not
        // ask for more than three. arg() fills both places of %1 with the same number.
        for (int t = 1; t <= 3; ++t)
            SqlDataSet::execute(QStringLiteral("insert into TURMAS (ID, NOME_TURMA) values (%1, 'TURMA %1')").arg(t));
        // The single reason on file; escolherMotivo() finds it by the start of its text, and tests
        // expect its ID, 7.
        SqlDataSet::execute(QStringLiteral("insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (7, 'MUDANÇA')"));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The quick lock: one row, the enrolment "Trancada", its seats freed into
    // three history rows of today, the paid instalment kept and the open ones
    // cancelled, one log line; the success box after it all.
    void lockThroughTheDialog()
    {
        matricula(
            10, QStringLiteral("ATIVA"), 3, {QStringLiteral("Sim"), QStringLiteral("Nao"), QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        TFormTrancarMatriculaAcessoRapido d;
        d.Matricula(10);
        d.show();
        QCOMPARE(d.lblCaption->text(), QStringLiteral("Trancar Matrícula Selecionada"));
        QCOMPARE(d.edtNomeAluno->text(), QStringLiteral("ALUNO 10"));
        QCOMPARE(d.edtCodigoAluno->text(), QStringLiteral("110"));
        // Date and time come from the pinned clock, shown as day/month/year.
        QCOMPARE(d.edtData->text(), QStringLiteral("10/03/2025"));
        QCOMPARE(d.edtHora->text(), QStringLiteral("09:30:15"));
        QVERIFY(d.edtNomeAluno->isReadOnly() && d.edtMatricula->isReadOnly() && d.edtCodigoAluno->isReadOnly());
        escolherMotivo(d.SpeedButton4);
        QCOMPARE(d.edtMotivo->text(), QStringLiteral("MUDANÇA"));
        // Typed key by key in lower case; the stored value is expected in capitals, "SEIS MESES".
        QTest::keyClicks(d.edtPeriodoParaRetorno, QStringLiteral("seis meses"));
        d.sbSalvar->click();

        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Matrícula trancada com sucesso!!!")});
        // The table holds just this one row, so the query needs no condition to find its ID.
        const QVariantHash linha = TestDatabase::linha(QStringLiteral("MATRICULAS_TRANCADAS"),
            valor(QStringLiteral("select ID from MATRICULAS_TRANCADAS")).toInt());
        QCOMPARE(linha.value(QStringLiteral("ID_MATRICULA")).toInt(), 10);
        QCOMPARE(linha.value(QStringLiteral("ID_MOTIVO")).toInt(), 7);
        QCOMPARE(linha.value(QStringLiteral("PERIODO_PARA_RETORNO")).toString(), QStringLiteral("SEIS MESES"));
        QCOMPARE(linha.value(QStringLiteral("NOME_FUNCIONARIO")).toString(), QStringLiteral("TESTE"));
        QCOMPARE(situacao(10), QStringLiteral("Trancada"));
        QCOMPARE(turmas(10), 0);
        // Joining the columns makes one text per class. In SQL a null in any part makes the whole
        // text null, so a column left unfilled would show up as an empty entry.
        QCOMPARE(coluna(QStringLiteral("select TIPO || ' ' || DATA_REMOCAO || ' ' || TURMA || ' ' || DIA || ' ' || "
                                       "HORARIO || ' ' || SALA from HISTORICO_ALUNOS_TURMAS where ID_MATRICULA = 10 "
                                       "and ID_ALUNO = 110 order by ID_TURMA")),
            (QStringList{QStringLiteral("Trancada 2025-03-10 TURMA 1 DIA 1 01:00 SALA 1"),
                QStringLiteral("Trancada 2025-03-10 TURMA 2 DIA 2 02:00 SALA 2"),
                QStringLiteral("Trancada 2025-03-10 TURMA 3 DIA 3 03:00 SALA 3")}));
        // Position by position, "Sim" stays as it was and both "Nao" become "CANCELADA".
        QCOMPARE(parcelas(10),
            (QStringList{QStringLiteral("Sim"), QStringLiteral("CANCELADA"), QStringLiteral("CANCELADA")}));
        QCOMPARE(log(), QStringList{QStringLiteral("Trancou a Matrícula: 10 ALUNO 10")});
    }

    // A dropout: "Desistente" in the row and the enrolment, "Cancelada" in
    // the history. Editing its row to "Cancelada" changes the row alone, and
    // F5 then deletes nothing (the delete button is hidden).
    void dropoutThenEditThenF5()
    {
        matricula(20, QStringLiteral("ATIVA"), 2, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        TFormMatriculaCancelamento j;
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome do aluno"));
        localizarAluno(j, QStringLiteral("ALUNO 20"));
        QCOMPARE(j.edtMatricula->text(), QStringLiteral("20"));
        escolherMotivo(j.SpeedButton4);
        // The status box decides between a cancellation and a dropout, so it is set before the
        // save.
        j.edtStatus->setCurrentText(QStringLiteral("Desistente"));
        // F3 does what the save button does.
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{sucessoDe(QStringLiteral("cancelar"))});
        QCOMPARE(situacao(20), QStringLiteral("Desistente"));
        QCOMPARE(
            valor(QStringLiteral("select STATUS from MATRICULAS_CANCELADAS")).toString(), QStringLiteral("Desistente"));
        // Two classes give two history rows; "distinct" folds them into one entry only if both
        // have the same type.
        QCOMPARE(coluna(QStringLiteral("select distinct TIPO from HISTORICO_ALUNOS_TURMAS")),
            QStringList{QStringLiteral("Cancelada")});
        QCOMPARE(turmas(20), 0);
        QCOMPARE(parcelas(20), QStringList{QStringLiteral("CANCELADA")});

        // F5 right after the save: the hidden button has no key.
        dialogs.answers << true;
        // A "Sim" is waiting, so if F5 did reach a delete question it would be accepted and the
        // row would go. The answer still in the queue afterwards shows that nothing asked for it.
        QTest::keyClick(&j, Qt::Key_F5);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_CANCELADAS")), 1);
        QCOMPARE(dialogs.answers.size(), 1); // nothing asked
        // The unused answer must not be left for a later question.
        dialogs.answers.clear();

        // The edit works on the row just saved, with no new click in the grid.
        j.sbEditar->click();
        j.edtStatus->setCurrentText(QStringLiteral("Cancelada"));
        j.sbSalvar->click();
        QCOMPARE(
            valor(QStringLiteral("select STATUS from MATRICULAS_CANCELADAS")).toString(), QStringLiteral("Cancelada"));
        // Editing touches the cancellation row alone, so the enrolment keeps the status from the
        // first save, and the history below still has its two rows.
        QCOMPARE(situacao(20), QStringLiteral("Desistente"));
        QCOMPARE(contar(QStringLiteral("select count(*) from HISTORICO_ALUNOS_TURMAS")), 2);
        // Each save leaves two lines, one on entering the insert or edit and one on writing. The
        // F5 between them adds none.
        QCOMPARE(log(),
            (QStringList{QStringLiteral("Preparando para cancelar uma nova Matrícula"),
                QStringLiteral("Cancelou a Matrícula do aluno: 20 ALUNO 20"),
                QStringLiteral("Preparando para editar os dados do cancelamento da Matrícula do aluno: 20 "
                               "ALUNO 20"),
                QStringLiteral("Editou os dados do cancelamento da Matrícula do aluno: 20 ALUNO 20")}));
    }

    // The buttons a window hides have no key: after a save and a click on
    // the new row, F4 and F5 ask nothing and leave the row, the enrolment and
    // the window as they were (Cancelar and Trancar keep Editar on F4).
    void hiddenButtonsHaveNoKey_data()
    {
        // `status` is the state the enrolment must start in for the operation to be accepted, and
        // `teclas` holds the keys whose buttons that window hides.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QList<int>>("teclas");
        const QList<int> ambas{Qt::Key_F4, Qt::Key_F5}, excluir{Qt::Key_F5};
        // Reactivating is the one case that starts from "Trancada", since it refuses an active
        // enrolment.
        const struct
        {
            const char *operacao, *status, *tabela;
            QList<int> teclas;
        } casos[] = {{"finalizar", "ATIVA", "MATRICULAS_FINALIZADOS", ambas},
            {"cancelar", "ATIVA", "MATRICULAS_CANCELADAS", excluir},
            {"trancar", "ATIVA", "MATRICULAS_TRANCADAS", excluir}, {"reativar", "Trancada", "REATIVAR_ALUNO", ambas}};
        for (const auto &c : casos)
            QTest::newRow(c.operacao) << QString::fromLatin1(c.operacao) << QString::fromLatin1(c.status)
                                      << QString::fromLatin1(c.tabela) << c.teclas;
    }
    void hiddenButtonsHaveNoKey()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, status);
        QFETCH(QString, tabela);
        QFETCH(QList<int>, teclas);
        matricula(40, status, 1, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        auto j = janela(operacao);
        j->show();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        localizarAluno(*j, QStringLiteral("ALUNO 40"));
        // The pointer is null in windows that ask for no reason, so test it before use.
        if (j->SpeedButton4)
            escolherMotivo(j->SpeedButton4);
        const bool finalizar = operacao == QLatin1String("finalizar");
        if (finalizar)
            dialogs.answers << true; // F3 asks as the button does
        QTest::keyClick(j.get(), Qt::Key_F3);
        // Finalising shows its question first, so the success text is second in the list. value()
        // gives an empty string if the text is missing, which fails the comparison instead of
        // reading out of range.
        QCOMPARE(dialogs.texts().value(finalizar ? 1 : 0), sucessoDe(operacao));
        // A table name cannot be a bound parameter, so it is put into the SQL text.
        const int id = valor(QStringLiteral("select max(ID) from %1").arg(tabela)).toInt();
        // The whole row, the status and the log are kept here and compared again after the keys,
        // so a change in any column is noticed.
        const QVariantHash gravada = TestDatabase::linha(tabela, id);
        const QString depois = situacao(40);
        // Makes sure that the save changed the status; otherwise the comparisons below would prove
        // little.
        QVERIFY(depois != status);
        const QStringList logAntes = log();

        // An item view receives its mouse events on the viewport, and visualRect is in viewport
        // coordinates. The click lands in the middle of the first row's second column.
        QTest::mouseClick(j->DBGrid2->viewport(), Qt::LeftButton, {},
            j->DBGrid2->visualRect(j->DBGrid2->model()->index(0, 1)).center());
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        dialogs.clear();
        // One "Sim" for each possible key, so that any question would be accepted and do its harm;
        // both must still be there at the end.
        dialogs.answers << true << true;
        for (int tecla : teclas)
            QTest::keyClick(j.get(), Qt::Key(tecla));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(dialogs.answers.size(), 2); // no question asked
        // A disabled save button on the consult page means that F4 did not start an edit.
        QVERIFY(!j->sbSalvar->isEnabled());
        QCOMPARE(j->PageControl1->currentWidget(), j->tsConsultar);
        QCOMPARE(contar(QStringLiteral("select count(*) from %1").arg(tabela)), 1);
        QCOMPARE(TestDatabase::linha(tabela, id), gravada);
        QCOMPARE(situacao(40), depois);
        QCOMPARE(log(), logAntes);
    }

    // A listed row shows in every box of the window that wrote it: the
    // student, the enrolment, the reason, the employee, the note, the date
    // and time, and the window's own box; Editar and Salvar keep the reason
    // the row holds. A search that finds nothing empties the row's boxes.
    void listedRowFillsTheBoxes_data()
    {
        // `proprio` is the object name of the box that this window alone has, and `valorProprio`
        // its expected text; both are empty for a window without one.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("proprio");
        QTest::addColumn<QString>("valorProprio");
        // %1 takes the columns and %2 the values that differ from table to table; their order must
        // match. The employee is MARIA, not the session's TESTE, so the box must have been filled
        // from the row.
        const QString comum = QStringLiteral("ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, %1, ID_FUNCIONARIO, "
                                             "NOME_FUNCIONARIO, OBS) values (1, 120, 'ALUNO 20', 20, %2, 50, "
                                             "'MARIA', 'NOTA A')");
        QTest::newRow("cancelar") << QStringLiteral("cancelar")
                                  << QStringLiteral("insert into MATRICULAS_CANCELADAS (")
                + comum.arg(QStringLiteral("DATA_TRANCADO, HORA_TRANCADO, ID_MOTIVO, MOTIVO, STATUS"),
                    QStringLiteral("'2025-03-05', '14:20:00', 7, 'MUDANÇA', 'Desistente'"))
                                  << QStringLiteral("edtStatus") << QStringLiteral("Desistente");
        QTest::newRow("trancar") << QStringLiteral("trancar")
                                 << QStringLiteral("insert into MATRICULAS_TRANCADAS (")
                + comum.arg(QStringLiteral("DATA_TRANCADO, HORA_TRANCADO, ID_MOTIVO, MOTIVO, PERIODO_PARA_RETORNO"),
                    QStringLiteral("'2025-03-05', '14:20:00', 7, 'MUDANÇA', 'JULHO'"))
                                 << QStringLiteral("edtPeriodoParaRetorno") << QStringLiteral("JULHO");
        // This table has its own names for date and time, DATA_FINALIZACA being spelled that way,
        // and no reason columns.
        QTest::newRow("finalizar") << QStringLiteral("finalizar")
                                   << QStringLiteral("insert into MATRICULAS_FINALIZADOS (")
                + comum.arg(
                    QStringLiteral("DATA_FINALIZACA, HORA_FINALIZACAO"), QStringLiteral("'2025-03-05', '14:20:00'"))
                                   << QString() << QString();
    }
    void listedRowFillsTheBoxes()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, insercao);
        QFETCH(QString, proprio);
        QFETCH(QString, valorProprio);
        matricula(20, QStringLiteral("Desistente"), 0, {});
        // Inserted before the window is created, so that its first listing already contains the
        // row.
        SqlDataSet::execute(insercao);
        ScriptedDialogs dialogs;
        auto j = janela(operacao);
        j->show();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        // The window's own box is a combo for cancelling and a line edit for locking, so both
        // types are tried. With no name, or nothing found, the result is empty.
        auto textoProprio = [&j, &proprio]() -> QString {
            if (proprio.isEmpty())
                return QString();
            if (auto *caixa = j->findChild<QComboBox *>(proprio))
                return caixa->currentText();
            auto *edit = j->findChild<QLineEdit *>(proprio);
            return edit ? edit->text() : QString();
        };
        // The row holds 2025-03-05 14:20:00 while the clock stands at 10/03/2025 09:30:15, so
        // these two boxes cannot have been filled with the present moment.
        const QList<std::pair<QLineEdit *, QString>> esperados{{j->edtNomeAluno, QStringLiteral("ALUNO 20")},
            {j->edtCodigoAluno, QStringLiteral("120")}, {j->edtMatricula, QStringLiteral("20")},
            {j->edtFuncionario, QStringLiteral("MARIA")}, {j->edtObservacao, QStringLiteral("NOTA A")},
            {j->edtData, QStringLiteral("05/03/2025")}, {j->edtHora, QStringLiteral("14:20:00")}};
        for (const auto &[caixa, texto] : esperados)
            QCOMPARE(caixa->text(), texto);
        // Null for a window without a reason, as in finalising.
        if (j->edtMotivo)
            QCOMPARE(j->edtMotivo->text(), QStringLiteral("MUDANÇA"));
        QCOMPARE(textoProprio(), valorProprio);

        // isVisibleTo asks whether the button itself is hidden, whatever the window's own state.
        // Of the three windows, cancelling and locking show it, which is why two table names are
        // enough below.
        if (j->sbEditar->isVisibleTo(j.get())) {
            QTest::mouseClick(j->DBGrid2->viewport(), Qt::LeftButton, {},
                j->DBGrid2->visualRect(j->DBGrid2->model()->index(0, 1)).center());
            j->sbEditar->click();
            j->sbSalvar->click();
            QCOMPARE(dialogs.texts(), QStringList{sucessoDe(operacao)});
            const QString tabela = operacao == QLatin1String("cancelar") ? QStringLiteral("MATRICULAS_CANCELADAS")
                                                                         : QStringLiteral("MATRICULAS_TRANCADAS");
            // The box shows the reason's text but not its ID, so the entity has to carry the 7
            // through the edit; no reason is chosen again here.
            QCOMPARE(TestDatabase::linha(tabela, 1).value(QStringLiteral("ID_MOTIVO")).toInt(), 7);
        }

        // Searches another field for a name nobody has, which leaves the grid without a current
        // row.
        j->cbPesquisar->setCurrentIndex(2);
        j->SearchBox2->setText(QStringLiteral("NINGUEM"));
        QTest::keyClick(j->SearchBox2, Qt::Key_Return);
        QCOMPARE(j->DBGrid2->model()->rowCount(), 0);
        for (QLineEdit *caixa :
            {j->edtNomeAluno, j->edtCodigoAluno, j->edtMatricula, j->edtFuncionario, j->edtObservacao})
            QVERIFY2(caixa->text().isEmpty(), qPrintable(caixa->objectName()));
        if (j->edtMotivo)
            QVERIFY(j->edtMotivo->text().isEmpty());
        // Checks the line edit alone; the status combo of the cancelling window is not compared
        // here.
        if (proprio == QLatin1String("edtPeriodoParaRetorno"))
            QVERIFY(textoProprio().isEmpty());
    }

    // Finalising keeps the instalments as they were; the window then lists,
    // searches and prints the row.
    void finaliseLeavesInstalmentsAndPrints()
    {
        matricula(30, QStringLiteral("ATIVA"), 1, {QStringLiteral("Sim"), QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        TFormMatriculaFinalizar j;
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        localizarAluno(j, QStringLiteral("ALUNO 30"));
        // The note contains both a separator and quotes, the two characters the export below has
        // to handle.
        j.edtObservacao->setText(QStringLiteral("NOTA; \"A\""));
        dialogs.answers << true;
        j.sbSalvar->click();
        QCOMPARE(dialogs.texts().first(), perguntaFinalizar(30));
        QCOMPARE(situacao(30), QStringLiteral("Finalizada"));
        // Finalising differs here from locking and cancelling: the open instalment stays "Nao".
        QCOMPARE(parcelas(30), (QStringList{QStringLiteral("Sim"), QStringLiteral("Nao")}));
        QCOMPARE(coluna(QStringLiteral("select TIPO from HISTORICO_ALUNOS_TURMAS")),
            QStringList{QStringLiteral("Finalizada")});
        QCOMPARE(log().last(), QStringLiteral("Marcando como finalizada a Matrícula: 30 ALUNO 30"));
        QCOMPARE(j.DBGrid2->model()->rowCount(), 1);
        // Part of the name, in lower case, still finds "ALUNO 30".
        j.SearchBox2->setText(QStringLiteral("aluno 3"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(j.DBGrid2->model()->rowCount(), 1);
        // The export quotes the note that holds a separator and quotes.
        QTemporaryDir dir;
        // The scripted file dialog hands out this path when the export asks where to save.
        dialogs.files << dir.filePath(QStringLiteral("f.csv"));
        j.SpeedButton1->click();
        QFile csv(dir.filePath(QStringLiteral("f.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLocal8Bit(csv.readAll());
        // The note NOTA; "A" is written in outer quotes with its inner ones doubled, giving "NOTA;
        // ""A""", and stands between two separators as one field.
        QVERIFY2(texto.contains(QStringLiteral(";\"NOTA; \"\"A\"\"\";")), qPrintable(texto));
        j.SearchBox2->setText(QStringLiteral("OUTRO"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(j.DBGrid2->model()->rowCount(), 0);
    }

    // Reactivating a locked enrolment: paid kept, cancelled reopened, no
    // class restored; the warning after the success box, and the log line.
    void reactivateThroughTheDialog()
    {
        matricula(40, QStringLiteral("Trancada"), 0, {QStringLiteral("Sim"), QStringLiteral("CANCELADA")});
        ScriptedDialogs dialogs;
        TFormReativaralunoAcessoRapido d;
        d.matricula(40);
        d.show();
        QCOMPARE(d.edtNomeAluno->text(), QStringLiteral("ALUNO 40"));
        d.sbSalvar->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(situacao(40), QStringLiteral("ATIVA"));
        // The reverse of locking: "CANCELADA" goes back to "Nao", while "Sim" is untouched.
        QCOMPARE(parcelas(40), (QStringList{QStringLiteral("Sim"), QStringLiteral("Nao")}));
        QCOMPARE(turmas(40), 0);
        // The order matters: the success text first, then the warning that the class days have to
        // be entered again.
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Matrícula reativada com sucesso!!!"),
                QStringLiteral("ATENÇÃO! Você precisa incluir novamente os dias de aula do aluno(a)")}));
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Warning);
        QCOMPARE(log(), QStringList{QStringLiteral("Reativando a matrícula: 40 ALUNO 40")});
    }

    // The last instalment paid, the user accepts to finalise: the route
    // opens the finalise dialog on the enrolment, which finalises it. A
    // second time, on the finalised enrolment, the dialog refuses.
    void finaliseAfterTheLastPayment()
    {
        matricula(35, QStringLiteral("ATIVA"), 2, {QStringLiteral("Sim"), QStringLiteral("Sim")});
        // Gives the session's employee, 50, access to finalising.
        SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                           "MAT_FINALIZAR_MATRICULA) values (1, 50, 'TESTE', 'SIM')"));
        ScriptedDialogs dialogs;
        // The second pass runs on the enrolment the first one finalised, without resetting
        // anything in between.
        for (const bool primeira : {true, false}) {
            dialogs.clear();
            // The first "Sim" accepts the offer to finalise, the second answers the dialog's own
            // question.
            dialogs.answers << true << true;
            QString situacaoMostrada;
            QVERIFY(comJanela<TFormFinalizarAluno>(
                [] { Servicos::criar<iCadastroMatriculaParcelas>()->verificarUltimaParcelaQuitada(35); },
                [&](TFormFinalizarAluno &d) {
                    // Copied out because the dialog is finished with by the time the status is
                    // compared.
                    situacaoMostrada = d.edtSituacao->text();
                    QCOMPARE(d.edtMatricula->text(), QStringLiteral("35"));
                    d.sbSalvar->click();
                }));
            QCOMPARE(situacaoMostrada, primeira ? QStringLiteral("ATIVA") : QStringLiteral("Finalizada"));
            // mid(1) skips the text of the offer. What remains is the dialog's question, then
            // success on the first pass and the refusal on the second.
            QCOMPARE(dialogs.texts().mid(1),
                (QStringList{perguntaFinalizar(35), primeira ? sucessoDe(QStringLiteral("finalizar")) : kNaoAtiva}));
            QCOMPARE(situacao(35), QStringLiteral("Finalizada"));
            // Still one row and two history entries after the second pass, so the refused attempt
            // added nothing.
            QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_FINALIZADOS")), 1);
            QCOMPARE(contar(QStringLiteral("select count(*) from HISTORICO_ALUNOS_TURMAS")), 2);
        }
    }

    // Finalising takes the student out of her classes: both windows ask
    // first (the scripted dialogs fail a question inside a transaction), and "Não" leaves everything as it
    // was (the window still inserting, the dialog still open); "Sim" then
    // finalises from the same window.
    void finaliseAsksFirst()
    {
        matricula(32, QStringLiteral("ATIVA"), 2, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        {
            // The block destroys the window before the quick dialog is tried on the same
            // enrolment.
            TFormMatriculaFinalizar j;
            j.show();
            QVERIFY(QTest::qWaitForWindowActive(&j));
            localizarAluno(j, QStringLiteral("ALUNO 32"));
            dialogs.answers << false;
            j.sbSalvar->click();
            QCOMPARE(dialogs.texts(), QStringList{perguntaFinalizar(32)});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Question);
            QCOMPARE(situacao(32), QStringLiteral("ATIVA"));
            QCOMPARE(turmas(32), 2);
            QCOMPARE(linhasCiclo(), 0);
            // The save button still enabled and the enrolment still in its box show that the
            // window has not left the insert.
            QVERIFY(j.sbSalvar->isEnabled());
            QCOMPARE(j.edtMatricula->text(), QStringLiteral("32"));
        }
        dialogs.clear();
        {
            TFormFinalizarAluno d;
            d.selecionarAluno(32);
            d.show();
            dialogs.answers << false;
            d.sbSalvar->click();
            QCOMPARE(dialogs.texts(), QStringList{perguntaFinalizar(32)});
            QVERIFY(d.isVisible());
            QCOMPARE(situacao(32), QStringLiteral("ATIVA"));
            QCOMPARE(turmas(32), 2);
            // Forgets the first question, so the list below holds just what the second attempt
            // shows.
            dialogs.clear();
            dialogs.answers << true;
            // The same dialog is used again, which shows that a "Não" leaves it able to save.
            d.sbSalvar->click();
            QCOMPARE(dialogs.texts(), (QStringList{perguntaFinalizar(32), sucessoDe(QStringLiteral("finalizar"))}));
            QCOMPARE(situacao(32), QStringLiteral("Finalizada"));
            QCOMPARE(turmas(32), 0);
        }
    }

    // Four operations by five statuses: the register window's lookup refuses
    // the wrong state (and returns to browsing); the dialog's save does.
    void statusRules_data()
    {
        // `recusa` is the refusal text expected for the pair; empty means that the operation goes
        // through.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("recusa");
        const QStringList todas{QStringLiteral("ATIVA"), QStringLiteral("Finalizada"), QStringLiteral("Trancada"),
            QStringLiteral("Cancelada"), QStringLiteral("Desistente")};
        // Four operations by five statuses make 20 rows. Three operations accept "ATIVA" alone,
        // which gives 12 refusals; reactivating refuses "ATIVA" alone, which makes 13. The other 7
        // rows must succeed.
        for (const char *op : {"finalizar", "cancelar", "trancar", "reativar"})
            for (const QString &s : todas) {
                const bool reativar = QLatin1String(op) == QLatin1String("reativar");
                const bool ativa = s == QLatin1String("ATIVA");
                const QString recusa = reativar ? (ativa ? kJaAtiva : QString()) : (ativa ? QString() : kNaoAtiva);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(op), s)))
                    << QString::fromLatin1(op) << s << recusa;
            }
    }
    void statusRules()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, status);
        QFETCH(QString, recusa);
        matricula(50, status, 1, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        {
            auto j = janela(operacao);
            j->show();
            QVERIFY(QTest::qWaitForWindowActive(j.get()));
            localizarAluno(*j, QStringLiteral("ALUNO 50"));
            // The new button is disabled while a record is being inserted, so its state tells
            // whether the window kept the student or went back to browsing.
            if (recusa.isEmpty()) {
                QCOMPARE(j->edtMatricula->text(), QStringLiteral("50"));
                QVERIFY(!j->sbNovo->isEnabled());
            } else {
                QCOMPARE(dialogs.texts(), QStringList{recusa});
                // The window refuses at the lookup with a warning; the dialog below refuses at its
                // save with an error.
                QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
                QVERIFY(j->sbNovo->isEnabled());
                QVERIFY(j->edtMatricula->text().isEmpty());
            }
        }
        dialogs.clear();
        // The dialog opens on an enrolment in any status, and the rule is applied when saving. The
        // window above saved nothing, so the enrolment is still as matricula() made it.
        auto d = dialogo(operacao, 50);
        d->show();
        if (d->SpeedButton4)
            escolherMotivo(d->SpeedButton4);
        const bool finalizar = operacao == QLatin1String("finalizar");
        // The question comes before the status is checked, so finalising needs an answer even in
        // the rows that end in a refusal.
        if (finalizar)
            dialogs.answers << true;
        d->sbSalvar->click();
        if (finalizar) {
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Question);
            // Taking the question off the list lets the checks below be the same for all four
            // operations.
            QCOMPARE(dialogs.shown.takeFirst().text, perguntaFinalizar(50));
        }
        if (recusa.isEmpty()) {
            QCOMPARE(dialogs.texts().first(), sucessoDe(operacao));
            QVERIFY(situacao(50) != status);
        } else {
            QCOMPARE(dialogs.texts(), QStringList{recusa});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
            QVERIFY(d->isVisible());
            QCOMPARE(situacao(50), status);
            // A refusal must leave no row in any lifecycle table, and the one class seat in place.
            QCOMPARE(linhasCiclo(), 0);
            QCOMPARE(turmas(50), 1);
        }
    }

    // Another desk ended the enrolment while the dialog was open: the save
    // is refused. Another desk holding the enrolment's row: the save waits,
    // then says so; nothing is written either time.
    void anotherDesk()
    {
        matricula(60, QStringLiteral("ATIVA"), 2, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        // A second connection to the same database, playing the other computer.
        OutraEstacao outra;
        {
            TFormFinalizarAluno d;
            d.selecionarAluno(60);
            d.show();
            QCOMPARE(d.edtSituacao->text(), QStringLiteral("ATIVA"));
            // The dialog already shows "ATIVA" when this changes the row, so the save must read
            // the status again instead of relying on what it loaded.
            outra.executar(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = 'Cancelada' where ID = 60"));
            dialogs.answers << true;
            d.sbSalvar->click();
            QCOMPARE(dialogs.texts(), (QStringList{perguntaFinalizar(60), kNaoAtiva}));
            QCOMPARE(linhasCiclo(), 0);
            QCOMPARE(turmas(60), 2);
        }
        // Puts the status back for the second half, which is about a held row and not about a
        // changed status.
        outra.executar(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = 'ATIVA' where ID = 60"));
        dialogs.clear();
        TFormCancelarMatriculaAcessoRapido d;
        d.Matricula(60);
        d.show();
        escolherMotivo(d.SpeedButton4);
        // Leaves the update pending, so the row stays locked. Changing OBS is enough, since the
        // lock covers the whole row, and the status the save looks at stays "ATIVA".
        outra.segurar(QStringLiteral("update MATRICULA set OBS = 'OUTRA' where ID = 60"));
        d.sbSalvar->click();
        // Let go only after the save has come back, so the save met the lock for its whole wait.
        outra.soltar();
        QCOMPARE(dialogs.shown.size(), 1);
        // A held row is reported as a warning that mentions another computer, not as an error in
        // the input.
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QVERIFY(dialogs.lastText().contains(QStringLiteral("outro computador")));
        QCOMPARE(situacao(60), QStringLiteral("ATIVA"));
        QCOMPARE(linhasCiclo(), 0);
        QCOMPARE(parcelas(60), QStringList{QStringLiteral("Nao")});
        // The same dialog saves once the other desk has let go.
        dialogs.clear();
        // Nothing is typed or chosen again: the dialog kept its reason and its enrolment through
        // the failed save.
        d.sbSalvar->click();
        QCOMPARE(situacao(60), QStringLiteral("Cancelada"));
    }

    // The history cannot be written (its id procedure is gone): the whole
    // lock is undone, with the history's text; the window stays inserting.
    void failureAtTheHistoryUndoesAll()
    {
        matricula(70, QStringLiteral("ATIVA"), 3, {QStringLiteral("Sim"), QStringLiteral("Nao")});
        // Affects this test alone, since init() makes a new database for the next one. The failure
        // comes at the history, after the operation has begun, which is what makes the undo worth
        // checking.
        TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_HIST_ALUNOS_TURMAS_ID"));
        ScriptedDialogs dialogs;
        TFormMatriculaTrancar j;
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        localizarAluno(j, QStringLiteral("ALUNO 70"));
        escolherMotivo(j.SpeedButton4);
        j.sbSalvar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")));
        QCOMPARE(situacao(70), QStringLiteral("ATIVA"));
        QCOMPARE(linhasCiclo(), 0);
        // The three seats and the open instalment are still there, so the steps of the lock are
        // undone together and not just the one that failed.
        QCOMPARE(turmas(70), 3);
        QCOMPARE(parcelas(70), (QStringList{QStringLiteral("Sim"), QStringLiteral("Nao")}));
        // The line written on entering the insert remains; the line for the lock itself must not
        // appear.
        QCOMPARE(log(), QStringList{QStringLiteral("Preparando para trancar um nova Matrícula")});
        QVERIFY(j.sbSalvar->isEnabled());
        QCOMPARE(j.edtMatricula->text(), QStringLiteral("70"));
    }

    // What a user gets wrong: each refusal shows its text and writes nothing.
    void badInput_data()
    {
        // `caso` selects the mistake in the test below and `erro` is the one text the user must
        // see.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("erro");
        QTest::newRow("lookup closed, then Finalizar") << "sem escolha"
                                                       << "ERRO! Informe o código do aluno";
        QTest::newRow("no reason") << "sem motivo"
                                   << "ERRO! Informe o motivo do cancelamento da matrícula";
        QTest::newRow("31/02/2025") << "data"
                                    << "ERRO! Informe um data para o cancelamento valida";
        QTest::newRow("25:00:00") << "hora"
                                  << "ERRO! Informe um horário para o cancelamento valido";
        QTest::newRow("an id that matches no enrolment") << "inexistente"
                                                         << "ERRO! Informe o código do aluno";
    }
    void badInput()
    {
        QFETCH(QString, caso);
        QFETCH(QString, erro);
        matricula(80, QStringLiteral("ATIVA"), 1, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        // The one case that uses a register window; the others go through the quick cancelling
        // dialog.
        if (caso == QLatin1String("sem escolha")) {
            TFormMatriculaFinalizar j;
            j.show();
            QVERIFY(QTest::qWaitForWindowActive(&j));
            QVERIFY(comJanela<TFormLocalizarRegistro>([&j] { j.sbNovo->click(); }, escolher(QString())));
            // Closing the lookup without a choice leaves the window inserting with no student, so
            // the save can still be pressed.
            QVERIFY(j.sbSalvar->isEnabled());
            j.sbSalvar->click();
        } else {
            TFormCancelarMatriculaAcessoRapido d;
            // No enrolment 999 exists, and the dialog opens with its boxes empty.
            d.Matricula(caso == QLatin1String("inexistente") ? 999 : 80);
            d.show();
            if (caso == QLatin1String("inexistente"))
                QVERIFY(d.edtNomeAluno->text().isEmpty());
            // The reason is chosen in the other cases too, so that the mistake under test is the
            // only one and the message cannot come from a missing reason.
            if (caso != QLatin1String("sem motivo"))
                escolherMotivo(d.SpeedButton4);
            if (caso == QLatin1String("data"))
                d.edtData->setText(QStringLiteral("31/02/2025"));
            if (caso == QLatin1String("hora"))
                d.edtHora->setText(QStringLiteral("25:00:00"));
            d.sbSalvar->click();
            QVERIFY(d.isVisible());
        }
        QCOMPARE(dialogs.texts(), QStringList{erro});
        QCOMPARE(situacao(80), QStringLiteral("ATIVA"));
        QCOMPARE(linhasCiclo(), 0);
        QCOMPARE(parcelas(80), QStringList{QStringLiteral("Nao")});
    }

    // An enrolment without class rows or instalments is locked all the same.
    void nothingToFreeOrCancel()
    {
        // With neither seats nor instalments, the steps that free and cancel find no rows; that
        // must not count as a failure.
        matricula(90, QStringLiteral("ATIVA"), 0, {});
        ScriptedDialogs dialogs;
        TFormTrancarMatriculaAcessoRapido d;
        d.Matricula(90);
        d.show();
        escolherMotivo(d.SpeedButton4);
        d.sbSalvar->click();
        QCOMPARE(situacao(90), QStringLiteral("Trancada"));
        QCOMPARE(contar(QStringLiteral("select count(*) from HISTORICO_ALUNOS_TURMAS")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TRANCADAS")), 1);
    }

    // From the student window: a dropout is reactivated (its rule refuses
    // only "ATIVA"); "Voltar" writes nothing, and the search is read again
    // after the dialog either way.
    void studentWindowReactivatesADropout()
    {
        matricula(45, QStringLiteral("Desistente"), 0, {QStringLiteral("CANCELADA")});
        // Gives the session's employee access to reactivating, which the quick button below needs.
        SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                           "MAT_REATIVAR_MATRICULA) values (1, 50, 'TESTE', 'SIM')"));
        ScriptedDialogs dialogs;
        TFormCadastroAlunos w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Finds the search field by its caption, so the test does not depend on its place in the
        // list.
        filho<QComboBox>(&w, "ComboBox1")
            ->setCurrentIndex(filho<QComboBox>(&w, "ComboBox1")->findText(QStringLiteral("Nome")));
        filho<QLineEdit>(&w, "SearchBox1")->setText(QStringLiteral("ALUNO 45"));
        QTest::keyClick(filho<QLineEdit>(&w, "SearchBox1"), Qt::Key_Return);
        QTest::mouseClick(filho<QPushButton>(&w, "pnlMenuConsultar"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(&w, "SpeedButton21"), Qt::LeftButton);
        QVERIFY(filho<QPushButton>(&w, "btAcaoRapida2")->isEnabled());
        // Reads the first row of the grid, not the database, to show whether the window refreshed
        // its search. The column is found by its heading; if it is missing the result is empty and
        // the comparison fails.
        auto situacaoListada = [&w] {
            const QAbstractItemModel *m = filho<QTableView>(&w, "DBGrid_PesquiarAluno")->model();
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Situação"))
                    return m->index(0, c).data().toString();
            return QString();
        };
        QCOMPARE(situacaoListada(), QStringLiteral("Desistente"));
        // The button opens the dialog modally, so the checks and the click on "Voltar" run inside
        // comJanela.
        QVERIFY(comJanela<TFormReativaralunoAcessoRapido>(
            [&w] { QTest::mouseClick(filho<QPushButton>(&w, "btAcaoRapida2"), Qt::LeftButton); },
            [](TFormReativaralunoAcessoRapido &d) {
                QCOMPARE(d.edtMatricula->text(), QStringLiteral("45"));
                d.SpeedButton1->click();
            }));
        QCOMPARE(situacao(45), QStringLiteral("Desistente"));
        QCOMPARE(linhasCiclo(), 0);
        // The same button once more, without searching again, this time saving.
        QVERIFY(comJanela<TFormReativaralunoAcessoRapido>(
            [&w] { QTest::mouseClick(filho<QPushButton>(&w, "btAcaoRapida2"), Qt::LeftButton); },
            [](TFormReativaralunoAcessoRapido &d) { d.sbSalvar->click(); }));
        QCOMPARE(situacao(45), QStringLiteral("ATIVA"));
        QCOMPARE(parcelas(45), QStringList{QStringLiteral("Nao")});
        // The new status is in the grid although the test did not repeat the search.
        QCOMPARE(situacaoListada(), QStringLiteral("ATIVA"));
        QVERIFY(dialogs.texts().contains(
            QStringLiteral("ATENÇÃO! Você precisa incluir novamente os dias de aula do aluno(a)")));
    }

    // A history row written by hand: dated the day it is written whatever
    // date it was given, with no message; each gravar starts its own row
    // from what was set for it alone.
    void historyRowIsDatedToday()
    {
        ScriptedDialogs dialogs;
        auto h = TEntityHIstoricoAlunosTurmas::New();
        {
            // The two rows are written in one transaction opened by the caller; gravar() is called
            // inside it and the commit is made here, explicitly.
            Database::Transaction operacao;
            // The first row is given a date in 2020 and the second none. Both are expected with
            // 2025-03-10, so the second also shows that the 2020 date was not carried over.
            h->getID_ALUNO(1)
                .getID_MATRICULA(2)
                .getID_TURMA(3)
                .getTURMA(QStringLiteral("TURMA 3"))
                .getDATA_REMOCAO(QDate(2020, 1, 1))
                .getTipo(QStringLiteral("Trancada"))
                .gravar()
                .getID_ALUNO(1)
                .getID_MATRICULA(2)
                .getID_TURMA(1)
                .getTURMA(QStringLiteral("TURMA 1"))
                .getTipo(QStringLiteral("Trancada"))
                .gravar();
            operacao.commit();
        }
        // Ordered by ID, so class 3, written first, comes first. A value lost between the two
        // calls to gravar() would make its joined text null.
        QCOMPARE(coluna(QStringLiteral("select ID_MATRICULA || ' ' || ID_TURMA || ' ' || TURMA || ' ' || DATA_REMOCAO "
                                       "|| ' ' || TIPO from HISTORICO_ALUNOS_TURMAS order by ID")),
            (QStringList{
                QStringLiteral("2 3 TURMA 3 2025-03-10 Trancada"), QStringLiteral("2 1 TURMA 1 2025-03-10 Trancada")}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The quick search's rule per action and status, with its refusal text:
    // it refuses to reactivate a dropout.
    void quickActionRefusals_data()
    {
        // `item` is the caption of the quick action, `status` that of the enrolment, and an empty
        // `recusa` means that the action is allowed.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("recusa");
        const QString finalizar =
            QStringLiteral("ATENÇÃO! Não é possível finalizar um aluno que não esteja com a matrícula Ativa");
        const QString reativar = QStringLiteral("ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa");
        QTest::newRow("finalise ATIVA") << "Finalizar Matrícula"
                                        << "ATIVA" << QString();
        QTest::newRow("finalise Trancada") << "Finalizar Matrícula"
                                           << "Trancada" << finalizar;
        QTest::newRow("cancel Finalizada")
            << "Cancelar Matrícula"
            << "Finalizada" << QStringLiteral("ATENÇÃO! Não é possível Cancelar uma matrícula que não esteja ativa");
        QTest::newRow("lock Cancelada") << "Trancar Matrícula"
                                        << "Cancelada"
                                        << QStringLiteral(
                                               "ATENÇÃO! Não é possível Trancar uma matrícula que não esteja ativa");
        QTest::newRow("reactivate ATIVA") << "Reativar Matrícula"
                                          << "ATIVA" << reativar;
        // Stricter than the reactivation dialog, which accepts a dropout; the text is the same as
        // for an active enrolment.
        QTest::newRow("reactivate Desistente") << "Reativar Matrícula"
                                               << "Desistente" << reativar;
        QTest::newRow("reactivate Finalizada") << "Reativar Matrícula"
                                               << "Finalizada" << QString();
    }
    void quickActionRefusals()
    {
        QFETCH(QString, item);
        QFETCH(QString, status);
        QFETCH(QString, recusa);
        ScriptedDialogs dialogs;
        const Tela *tela = nullptr;
        bool recusou = false;
        // A refusal shows its box and then throws EAbort, leaving `tela` null; an allowed action
        // returns normally.
        try {
            tela = MenuTelas::acaoPermitida(item, status);
        } catch (const EAbort &) {
            recusou = true; // the action ends there
        }
        // Checked both ways: a refusal must throw, and an allowed action must neither throw nor
        // show a box.
        QCOMPARE(recusou, !recusa.isEmpty());
        QCOMPARE(dialogs.texts(), recusa.isEmpty() ? QStringList() : QStringList{recusa});
        if (tela)
            QVERIFY(tela->construida());
    }

    // The four prints list the grid's rows.
    void printsToPdf_data()
    {
        // `titulo` is the heading that must be found in the text of the printed PDF.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("finalised") << "finalizar"
                                   << "Matrículas Finalizadas";
        QTest::newRow("cancelled") << "cancelar"
                                   << "Matrículas Canceladas / Desistentes";
        QTest::newRow("locked") << "trancar"
                                << "Matrículas Trancadas";
        QTest::newRow("reactivated") << "reativar"
                                     << "Matrículas Reativadas";
    }
    void printsToPdf()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, titulo);
        const bool reativar = operacao == QLatin1String("reativar");
        // Lives until the end of the test, so its directory is still there when the print runs.
        TestProgramDir programa(m_banco);
        // Reactivating needs an enrolment that is not active, and the other three need an active
        // one.
        matricula(95, reativar ? QStringLiteral("Trancada") : QStringLiteral("ATIVA"), 1, {QStringLiteral("Nao")});
        ScriptedDialogs dialogs;
        // The row to print is made by really running the operation, so the print shows what a save
        // writes.
        auto d = dialogo(operacao, 95);
        d->show();
        if (d->SpeedButton4)
            escolherMotivo(d->SpeedButton4);
        const bool finalizar = operacao == QLatin1String("finalizar");
        if (finalizar)
            dialogs.answers << true;
        d->sbSalvar->click();
        QCOMPARE(dialogs.texts().value(finalizar ? 1 : 0), sucessoDe(operacao));
        // Opened after the save, so its listing already holds the new row.
        auto j = janela(operacao);
        j->show();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(j->SpeedButton2, dialogs, dir.filePath(QStringLiteral("c.pdf")));
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("ALUNO 95")));
        // The pinned day in day/month/year form, as the save stored it.
        QVERIFY(texto.contains(QStringLiteral("10/03/2025")));
    }

private:
    // Set by init() for each test and read by printsToPdf().
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestCicloMatricula, 1366, 768)
#include "tst_ciclo_matricula.moc"
