// The student window's instalments and classes pages driven as a user: the
// row states and colours, every refusal, a reversal and a delete with their
// log lines, stale buttons and another desk's payment, adding, the booklet;
// attaching and detaching classes within the places and without clashes,
// also when two desks take the last place.
#include "Aplicacao.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Sessao.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <thread>

using TestSupport::filho;

namespace {

void exec(const QString &sql) { TestDatabase::exec(sql); }
// A value that is not a number converts to 0, so this suits count queries, where 0 is a real
// answer.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }
// Reads the stored state straight from the table and not from the window's list, so a check sees
// what was really written.
QString situacao(int parcela)
{
    return SqlDataSet::scalar(QStringLiteral("select SITUACAO from MENSALIDADES where ID = %1").arg(parcela))
        .toString();
}
// Every instalment's id and state.
QStringList estados()
{
    QStringList r;
    SqlDataSet ds;
    // Each entry reads like "102:Nao". The order by ID lets two lists taken at different moments
    // be compared whole, so a changed, added or missing row shows up.
    ds.setSQL(QStringLiteral("select ID || ':' || SITUACAO from MENSALIDADES order by ID"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.field(0).asString();
    return r;
}

QStringList registros()
{
    QStringList r;
    SqlDataSet ds;
    // Ordered by ID, so last() is the newest line and size() tells how many were written. An empty
    // list proves that nothing was logged.
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.field(0).asString();
    return r;
}

// Clicks the row of a grid whose column (by title) shows the text.
bool clicar(QTableView *grade, const QString &titulo, const QString &texto)
{
    // Looks the column up by its header, then takes the first row whose displayed text matches
    // exactly. The result is false when no cell matches, and callers check it so that a test never
    // goes on as if a row had been chosen.
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() != titulo)
            continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, c).data().toString() != texto)
                continue;
            // The click position below is relative to the visible area. A row scrolled out of view
            // would give a point outside the viewport and the click would miss it.
            grade->scrollTo(m->index(r, c));
            // The event goes to the viewport because that is the widget that receives the mouse in
            // an item view. The 5 pixels move the point from the cell's corner to its inside.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                QPoint(grade->columnViewportPosition(c) + 5, grade->rowViewportPosition(r) + 5));
            return true;
        }
    }
    return false;
}

// Writes one instalment of student 1 directly to the table, with no log line, so the log holds
// only what the window does. The estado text is stored as given: the tests use "Sim" for paid,
// "Nao" for open and "CANCELADA".
void parcela(int id, int numero, const char *vencimento, const char *estado, int matricula = 10)
{
    // Each arg call fills the lowest marker still left, so the call order is id, numero, the two
    // texts, then matricula for %5, although %5 stands before %2 in the statement.
    exec(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, "
                        "VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (%1, 1, 'ANA SOUZA', %5, 4, "
                        "150, %2, '%3', '%4')")
             .arg(id)
             .arg(numero)
             .arg(QString::fromLatin1(vencimento), QString::fromLatin1(estado))
             .arg(matricula));
}

// Gives the four instalment rights the same value. The old row is removed first, so a test can
// call this again after init has done so.
void direitos(const QString &valor)
{
    exec(QStringLiteral("delete from ACESSO_RECURSOS"));
    exec(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, ESTORNAR_MENSALIDADE, "
                        "ADICIONAR_MENSALIADE, EDITAR_MENSALIDADE, EXCLUIR_MENSALIDADE) values (1, 1, 'ADMIN', '%1', "
                        "'%1', '%1', '%1')")
             .arg(valor));
    // The session is handed the rights as loaded from the table, so this must come after the
    // insert. Changing the table alone would not pass the new values to it.
    Sessao::definirDireitos(TAcessoFuncionario::carregar(1));
}

// Closes each modal window that shows; their captions.
std::shared_ptr<QStringList> fecharAoMostrar(QObject *dono, const std::function<void(QDialog *)> &antes = {})
{
    // Shared between the caller and the timer's function, so the list stays valid whichever of
    // them ends first.
    auto vistas = std::make_shared<QStringList>();
    // The timer is a child of dono, so destroying dono is what stops the watching. A test limits
    // it to one step by declaring dono in an inner block.
    auto *timer = new QTimer(dono);
    QObject::connect(timer, &QTimer::timeout, [vistas, antes] {
        // A modal window runs its own event loop and holds up the test's code until it closes. The
        // timer still fires inside that loop, which is why the closing has to happen here.
        auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!j || !j->isVisible())
            return;
        *vistas << j->windowTitle();
        // Runs while the window is still open, so a test can fill in fields and press buttons
        // before it is closed.
        if (antes)
            antes(j);
        // The callback may already have closed the window, for instance by pressing its confirm
        // button. Closing again is only for one that is still showing.
        if (j->isVisible())
            j->done(QDialog::Rejected);
    });
    // The timer repeats, so windows that open one after another are each recorded and closed.
    timer->start(10);
    return vistas;
}

const QString kAlterada = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");

} // namespace

// Each test gets fresh data from init, but opens the window itself through abrir or a helper that
// calls it. That leaves room to change rights, the cash desk or the classes before the window is
// built. The helpers read either the window's widgets or the tables, and many tests check both, to
// prove that the screen and the stored data agree.
class TestJanelaParcelas : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;

    void abrir(int matricula = 10)
    {
        // The new window is built before the assignment destroys the old one, so a test that opens
        // a second window resets w first.
        w = std::make_unique<TFormCadastroAlunos>();
        w->GetMatricula(1, matricula, QStringLiteral("ANA SOUZA"));
        w->show();
        // Simulated clicks and keys need a window that is really on screen, so the helper waits
        // for it before any input is sent.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The window must fit the same screen size that is given to the test's main macro at the
        // end.
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
    }
    void abrirParcelas(int matricula = 10)
    {
        abrir(matricula);
        // A simulated click on a disabled button does nothing, so this check makes that case fail
        // here and not later as a wrong page.
        QVERIFY(filho<QPushButton>(w, "pnlMenuMensalidade")->isEnabled());
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuMensalidade"), Qt::LeftButton);
        QCOMPARE(filho<QTabWidget>(w, "PageControl1")->currentIndex(), 3);
    }
    bool clicarParcela(int id)
    {
        // The list's "Parcela" column shows the row's ID, such as 101, and not its number within
        // the enrolment, such as 1.
        return clicar(filho<QTableView>(w, "DBGridParcela"), QStringLiteral("Parcela"), QString::number(id));
    }
    QString botoes() const
    {
        // One digit for each button, in the order pay, reverse, add, delete, cancel. "01101"
        // therefore means that reverse, add and cancel are on while pay and delete are off. The
        // print button is left out, because it is enabled even before a row is chosen.
        QString s;
        for (QPushButton *b : {filho<QPushButton>(w, "sbParcelaQuitar"), filho<QPushButton>(w, "sbParcelaEstornar"),
                 filho<QPushButton>(w, "sbParcelaAdicionar"), filho<QPushButton>(w, "sbParcelaExcluir"),
                 filho<QPushButton>(w, "sbParcelaCancelar")})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QColor cor(int id) const
    {
        // Column 0 holds the ID. A row without a colour of its own gives an invalid QColor, which
        // is what the cancelled row expects. A missing row gives the same, so the caller checks
        // the row count first.
        GridModel *m = filho<GridModel>(w, "ds_Parcelas");
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QString::number(id))
                return m->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
        return {};
    }

    // Rooms of 20 places; class 1 and class 2 meet on the same day and slot
    // in different rooms, class 3 on another; class 4 has no room.
    void turmas()
    {
        exec(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (1, 'SALA 01', 20)"));
        exec(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (2, 'SALA 02', 20)"));
        // Each text is a whole values list in the order of the columns named in the insert. The
        // nulls of class 4 stand without quotes so that they are stored as null and not as text.
        const char *linhas[] = {"1, 1, 'SEGUNDA', 1, '08:00', 1, 'SALA 01', 'Matutino', 'INGLES A'",
            "2, 1, 'SEGUNDA', 1, '08:00', 2, 'SALA 02', 'Matutino', 'ESPANHOL B'",
            "3, 2, 'TERCA', 2, '19:00', 2, 'SALA 02', 'Noturno', 'FRANCES C'",
            "4, 3, 'SEXTA', 3, '10:00', null, null, 'Matutino', 'SEM SALA'"};
        for (const char *l : linhas)
            exec(QStringLiteral("insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, "
                                "NOME_TURMA) values (%1)")
                     .arg(QString::fromLatin1(l)));
    }
    void ocupar(int turma, int quantas)
    {
        // Class 1 with 19 places taken gets IDs 9100 to 9118 and enrolments 500 to 518. The IDs of
        // different classes stay apart up to 100 rows each, and these enrolments never include 10,
        // the one under test.
        for (int i = 0; i < quantas; ++i)
            exec(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_MATRICULA, ID_TURMA) values (%1, %2, %3)")
                     .arg(9000 + turma * 100 + i)
                     .arg(500 + i)
                     .arg(turma));
    }
    void abrirTurmas()
    {
        abrir();
        QVERIFY(filho<QPushButton>(w, "PnlTurmasDias")->isEnabled());
        QTest::mouseClick(filho<QPushButton>(w, "PnlTurmasDias"), Qt::LeftButton);
        auto *abas = filho<QTabWidget>(w, "PageControl1");
        // Checked by the tab's title, so the test does not depend on the order of the pages.
        QCOMPARE(abas->tabText(abas->currentIndex()), QStringLiteral("Turmas, dias e horários"));
    }
    QStringList doAluno() const
    {
        QStringList r;
        // Reads the list the window holds, row by row by index, so it shows what the user sees.
        // linhasTurmas is the counterpart that reads the table.
        MemDataSet &m = *filho<MemDataSet>(w, "FClientDataSetTurmaAluno");
        for (int i = 0; i < m.recordCount(); ++i)
            r << m.rowValue(i, m.fieldByName(QStringLiteral("turma")).index()).toString();
        return r;
    }
    bool adicionar(const QString &turma)
    {
        // False means only that the class is not in the list of available ones. Whether the
        // attaching worked or was refused has to be read from the dialogs and the data.
        if (!clicar(filho<QTableView>(w, "DBGrid_TurmasDisponiveis"), QStringLiteral("Turma"), turma))
            return false;
        QTest::mouseClick(filho<QPushButton>(w, "SpeedButton49"), Qt::LeftButton);
        return true;
    }

    QStringList linhasTurmas()
    {
        QStringList r;
        SqlDataSet ds;
        // The query sets no order, so compare the result with a list of one row, or sort it first.
        ds.setSQL(QStringLiteral("select ID_TURMA from MATRICULAS_TURMAS where ID_MATRICULA = 10"));
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.field(0).asString();
        return r;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees what another
    // has changed.
    void init()
    {
        TestDatabase::fresh();
        // The due dates below are chosen around this day: 2025-02-28 is one day late, 2025-03-01
        // falls due today and 2025-04-01 is still to come. Moving the pinned day changes the
        // expected colours and whether the cash desk counts as today's.
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'ANA SOUZA')"));
        // Enrolment 11 gets no instalments and serves as the empty list in the test of adding.
        for (int m : {10, 11})
            exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE, SITAUCAO_MATRICULA) values "
                                "(%1, 1, 'ANA SOUZA', 'CURSO DEZ', 'ATIVA')")
                     .arg(m));
        parcela(101, 1, "2025-02-10", "Sim");
        parcela(102, 2, "2025-02-28", "Nao");
        parcela(103, 3, "2025-03-01", "Nao");
        parcela(104, 4, "2025-04-01", "CANCELADA");
        // A cash desk opened on the pinned day is what lets a reversal through. The refusals
        // replace this row with other states.
        exec(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO) values (1, '2025-03-01', "
                            "'aberto')"));
        direitos(QStringLiteral("SIM"));
    }
    void cleanup()
    {
        // The window is destroyed before the pinned time is taken away, so it never works with a
        // different day from the one its test used.
        w.reset();
        Clock::pin({});
    }

    // The list shows the enrolment's rows without its number; a click sets
    // the buttons and the title by the row's state; colours by state and
    // due date. Nothing is enabled before a click.
    void rowClick_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("botoes");
        // Only the end of the caption: the test puts the window's title in front of it.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("paga") << 101 << "01101"
                              << " -> Mensalidade" << QColor(0, 0, 255);
        // Due on 28 February with the clock at 1 March, so one day is enough to turn the row red.
        QTest::newRow("vencida ontem") << 102 << "10111"
                                       << " -> Mensalidade -> PRONTO PARA QUITAR A MENSALIDADE**" << QColor(255, 0, 0);
        // An instalment due on the pinned day itself is not yet late: it has the same buttons as
        // the late one, but is green.
        QTest::newRow("vence hoje") << 103 << "10111"
                                    << " -> Mensalidade -> PRONTO PARA QUITAR A MENSALIDADE**" << QColor(0, 128, 0);
        // A cancelled instalment can be neither paid, reversed nor deleted. Adding stays on
        // because it concerns the enrolment and not this row.
        QTest::newRow("cancelada") << 104 << "00101"
                                   << " -> Mensalidade" << QColor();
    }
    void rowClick()
    {
        QFETCH(int, id);
        QFETCH(QString, botoes);
        QFETCH(QString, titulo);
        QFETCH(QColor, cor);
        abrirParcelas();
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Mensalidade"));
        QCOMPARE(filho<GridModel>(w, "ds_Parcelas")->rowCount(), 4);
        for (int c = 0; c < filho<GridModel>(w, "ds_Parcelas")->columnCount(); ++c)
            QVERIFY(filho<GridModel>(w, "ds_Parcelas")->headerData(c, Qt::Horizontal).toString()
                != QStringLiteral("Matricula"));
        // The this-> is needed because the fetched local variable has the same name as the helper
        // and hides it.
        QCOMPARE(this->botoes(), QStringLiteral("00000"));
        QVERIFY(filho<QPushButton>(w, "sbParcelaImprimir")->isEnabled());
        QCOMPARE(this->cor(id), cor);
        QVERIFY(clicarParcela(id));
        QCOMPARE(this->botoes(), botoes);
        QCOMPARE(w->lblCaption->text(), w->windowTitle() + titulo);
        // Cancel must bring back the state before the click, with all five buttons off, its own
        // included.
        QTest::mouseClick(filho<QPushButton>(w, "sbParcelaCancelar"), Qt::LeftButton);
        QCOMPARE(this->botoes(), QStringLiteral("00000"));
    }

    // Each refusal shows its text and writes nothing, not even a log line.
    void refusals_data()
    {
        QTest::addColumn<QString>("caixa"); // the desk's state, "" for none
        QTest::addColumn<QString>("direito");
        QTest::addColumn<QString>("matricula");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("texto");
        const QString caixa =
            QStringLiteral("ATENÇÃO! Não é possível Cancelar um pagamento enquanto o caixa estiver fechado!");
        // The texts are compared exactly, so the two spaces after "é" are part of the expected
        // message.
        const QString cancelada = QStringLiteral("ERRO! Não é  possível alterar a parcela de uma matrícula cancelada.");
        const QString finalizada =
            QStringLiteral("ERRO! Não é  possível alterar a parcela de uma matrícula cancelada ou finalizada.");
        QTest::newRow("caixa fechado") << "fechado"
                                       << "SIM"
                                       << "ATIVA"
                                       << "estornar" << caixa;
        // The empty value leaves the table without any cash desk row, which must refuse just like
        // a closed one.
        QTest::newRow("caixa nao iniciado") << ""
                                            << "SIM"
                                            << "ATIVA"
                                            << "estornar" << caixa;
        // "ontem" is not stored as a state. The test turns it into a desk that is still "aberto"
        // but dated 2025-02-28, so being open is not enough when the day is wrong.
        QTest::newRow("caixa nao foi fechado") << "ontem"
                                               << "SIM"
                                               << "ATIVA"
                                               << "estornar" << caixa;
        QTest::newRow("estornar NAO") << "aberto"
                                      << "NAO"
                                      << "ATIVA"
                                      << "estornar"
                                      << "ATENÇÃO! Você não tem autorização para estornar esta mensalidade";
        // An empty right must refuse as "NAO" does. The rows use both values, so that neither is
        // taken for a permission.
        QTest::newRow("excluir sem direito") << "aberto"
                                             << ""
                                             << "ATIVA"
                                             << "excluir"
                                             << "ATENÇÃO! Você não tem autorização para excluir esta mensalidade";
        QTest::newRow("adicionar NAO") << "aberto"
                                       << "NAO"
                                       << "ATIVA"
                                       << "adicionar"
                                       << "ATENÇÃO! Você não tem autorização para adicionar mensalidades";
        QTest::newRow("editar sem direito") << "aberto"
                                            << ""
                                            << "ATIVA"
                                            << "editar"
                                            << "ATENÇÃO! Você não tem autorização para editar esta mensalidade";
        // Deleting has its own shorter text, without "ou finalizada", so the two messages are not
        // interchangeable.
        QTest::newRow("excluir trancada") << "aberto"
                                          << "SIM"
                                          << "Trancada"
                                          << "excluir" << cancelada;
        QTest::newRow("adicionar cancelada") << "aberto"
                                             << "SIM"
                                             << "Cancelada"
                                             << "adicionar" << finalizada;
        // Uses the menu action where the row above uses the button, so both ways to add are held
        // to the same refusal.
        QTest::newRow("adicionar desistente") << "aberto"
                                              << "SIM"
                                              << "Desistente"
                                              << "menu" << finalizada;
        QTest::newRow("editar finalizada") << "aberto"
                                           << "SIM"
                                           << "Finalizada"
                                           << "editar" << finalizada;
    }
    void refusals()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, direito);
        QFETCH(QString, matricula);
        QFETCH(QString, acao);
        QFETCH(QString, texto);
        // init has already opened a desk for today. Left in place, it would let the reversal
        // through in the rows that expect a refusal.
        exec(QStringLiteral("delete from CONTROLE_CAIXA"));
        if (!caixa.isEmpty())
            exec(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO) values (1, '%1', '%2')")
                     .arg(caixa == QLatin1String("ontem") ? QStringLiteral("2025-02-28") : QStringLiteral("2025-03-01"),
                         caixa == QLatin1String("ontem") ? QStringLiteral("aberto") : caixa));
        // Rights and enrolment state are set before the window opens, so the window starts out
        // with them.
        direitos(direito);
        exec(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = '%1' where ID = 10").arg(matricula));
        abrirParcelas();
        ScriptedDialogs dialogs;
        QObject vigia;
        const auto janelas = fecharAoMostrar(&vigia);
        // A reversal needs the paid row 101, because its button is off on an open one. The other
        // actions use the open row 102.
        QVERIFY(clicarParcela(acao == QLatin1String("estornar") ? 101 : 102));
        // click() does nothing on a disabled button, so a button that is wrongly off leaves the
        // message list empty and fails the check below.
        if (acao == QLatin1String("estornar"))
            filho<QPushButton>(w, "sbParcelaEstornar")->click();
        else if (acao == QLatin1String("excluir"))
            filho<QPushButton>(w, "sbParcelaExcluir")->click();
        else if (acao == QLatin1String("adicionar"))
            filho<QPushButton>(w, "sbParcelaAdicionar")->click();
        else if (acao == QLatin1String("menu"))
            filho<QAction>(w, "AdicionarParcelas1")->trigger();
        else
            filho<QAction>(w, "Editarparcelas1")->trigger();
        // Compares the whole list, so a second message or a question before the refusal also
        // fails.
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        // Adding and editing would open a window of their own. None may appear, not even after the
        // warning.
        QVERIFY(janelas->isEmpty());
        QCOMPARE(situacao(101), QStringLiteral("Sim"));
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES")), 4);
        QCOMPARE(registros(), QStringList());
    }

    // F4 on a paid row reverses it, with its log line and caption; a delete
    // answered No keeps the row and logs nothing; answered Yes it goes.
    void reverseAndDelete()
    {
        abrirParcelas();
        ScriptedDialogs dialogs;
        QVERIFY(clicarParcela(101));
        // The key goes to the window and not to the list, so this proves the shortcut as well as
        // the reversal.
        QTest::keyClick(w.get(), Qt::Key_F4);
        QCOMPARE(situacao(101), QStringLiteral("Nao"));
        QCOMPARE(registros(),
            QStringList{QStringLiteral("Estornou o pagamento da parcela: 101 Matrícula: 10 Aluno: ANA SOUZA")});
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Mensalidade -> PAGAMENTO ESTORNADO**"));
        // The reversal leaves no row chosen, which is why the next step has to click one again.
        QCOMPARE(botoes(), QStringLiteral("00000"));

        dialogs.clear();
        QVERIFY(clicarParcela(102));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still being handled.
        dialogs.answers << false;
        QTest::mouseClick(filho<QPushButton>(w, "sbParcelaExcluir"), Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja realmente excluir este registro?")});
        QCOMPARE(situacao(102), QStringLiteral("Nao"));
        // The one line is the reversal's from above. The delete that was answered No must not add
        // a second.
        QCOMPARE(registros().size(), 1);

        dialogs.clear();
        QVERIFY(clicarParcela(102));
        dialogs.answers << true;
        QTest::mouseClick(filho<QPushButton>(w, "sbParcelaExcluir"), Qt::LeftButton);
        // Two messages appear here, the question and then the result, so only the last one is
        // compared.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID = 102")), 0);
        QCOMPARE(registros().last(), QStringLiteral("Excluiu a parcela: 102 Matrícula: 10 Aluno: ANA SOUZA"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Mensalidade -> MENSALIDADE EXCLUIDA**"));
    }

    // Buttons left on by a click on another row, or a payment made at
    // another desk after the click: nothing reversed, nothing deleted.
    // Once a row is chosen, the buttons and the row they act on follow the
    // current row however it is reached: the keys on the list (also away
    // from an open row held ready to pay) or the navigation bar.
    void buttonsFollowTheRowReached_data()
    {
        // The rows appear in the order 101 to 104, so "down" from 101 reaches 102 and "|<" from
        // 104 goes back to 101.
        QTest::addColumn<int>("clicada");
        QTest::addColumn<QString>("passo"); // a key on the list, or the bar's button
        QTest::addColumn<int>("atual");
        QTest::addColumn<QString>("botoes");
        QTest::newRow("paga, seta para a aberta") << 101 << "down" << 102 << "10111";
        QTest::newRow("aberta, seta para a paga") << 102 << "up" << 101 << "01101";
        QTest::newRow("aberta, barra para a cancelada") << 103 << ">" << 104 << "00101";
        QTest::newRow("cancelada, barra para a paga") << 104 << "|<" << 101 << "01101";
    }
    void buttonsFollowTheRowReached()
    {
        QFETCH(int, clicada);
        QFETCH(QString, passo);
        QFETCH(int, atual);
        QFETCH(QString, botoes);
        abrirParcelas();
        ScriptedDialogs dialogs;
        auto *grade = filho<QTableView>(w, "DBGridParcela");
        DataSet &ds = *filho<GridModel>(w, "ds_Parcelas")->dataSet();
        ds.first();
        // The expected neighbours in the data rows hold only in this order, so it is checked
        // before anything moves.
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 101); // the rows in number order
        QVERIFY(clicarParcela(clicada));
        if (passo == QLatin1String("down") || passo == QLatin1String("up")) {
            QTest::keyClick(grade, passo == QLatin1String("down") ? Qt::Key_Down : Qt::Key_Up);
        } else {
            // The bar's buttons are found by the text they show, so a data row names the button by
            // its caption.
            QPushButton *barra = nullptr;
            for (auto *b : filho<QWidget>(w, "DBNavigator1")->findChildren<QPushButton *>())
                if (b->text() == passo)
                    barra = b;
            QVERIFY(barra);
            barra->click();
        }
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), atual);
        // Moving away from a row held ready to pay must not leave an edit open on the row that is
        // reached.
        QCOMPARE(ds.state(), DataSet::State::Browse);
        // View rows count from 0 and recNo from 1, so the grid's highlight and the data set agree
        // when they differ by exactly one.
        QCOMPARE(grade->currentIndex().row() + 1, ds.recNo());
        QCOMPARE(this->botoes(), botoes);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void staleButtonsAndAnotherDesk_data()
    {
        QTest::addColumn<int>("clicada");
        QTest::addColumn<int>("atual");
        QTest::addColumn<bool>("outraPaga");
        QTest::addColumn<QString>("acao");
        QTest::newRow("paga em outra estação") << 103 << 103 << true << "excluir";
    }
    void staleButtonsAndAnotherDesk()
    {
        QFETCH(int, clicada);
        QFETCH(int, atual);
        QFETCH(bool, outraPaga);
        QFETCH(QString, acao);
        abrirParcelas();
        ScriptedDialogs dialogs;
        QVERIFY(clicarParcela(clicada));
        // The navigation bar moves without a click on the list.
        DataSet &ds = *filho<GridModel>(w, "ds_Parcelas")->dataSet();
        // With 103 as both clicked and current row, this stays where the click went. A data row
        // with two different IDs would move the data set without touching the grid.
        QVERIFY(ds.locate(QStringLiteral("ID"), atual));
        if (outraPaga) {
            OutraEstacao outra;
            outra.executar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = %1").arg(atual));
        }
        // Taken after the other desk's payment, so any difference found later can only come from
        // this window.
        const QStringList antes = estados();
        if (acao == QLatin1String("estornar")) {
            QVERIFY(filho<QPushButton>(w, "sbParcelaEstornar")->isEnabled());
            filho<QPushButton>(w, "sbParcelaEstornar")->click();
        } else {
            // The button is still on from the click, although the stored row has been paid since.
            // That is the situation under test, so it is checked first.
            QVERIFY(filho<QPushButton>(w, "sbParcelaExcluir")->isEnabled());
            // The user confirms the delete, so it is the check against the stored row that has to
            // stop it and not the answer.
            dialogs.answers << true;
            filho<QPushButton>(w, "sbParcelaExcluir")->click();
        }
        // The question comes first and the refusal after it, so the last text is the one that
        // counts.
        QCOMPARE(dialogs.lastText(), kAlterada);
        QCOMPARE(estados(), antes);
        QCOMPARE(registros(), QStringList());
    }

    // Adding starts from the list (nothing on an empty one); the button's
    // window appends after the rows there are.
    void adding()
    {
        abrirParcelas(11);
        ScriptedDialogs dialogs;
        {
            // The inner block ends the watching with this step, so this timer cannot close the
            // window opened further down.
            QObject vigia;
            const auto janelas = fecharAoMostrar(&vigia);
            filho<QAction>(w, "AdicionarParcelas1")->trigger();
            QVERIFY(janelas->isEmpty());
            QVERIFY(dialogs.shown.isEmpty());
        }
        // Closes the first window before the next is built, so the two never exist together.
        w.reset();

        abrirParcelas();
        QVERIFY(clicarParcela(103));
        {
            QObject vigia;
            // Plays the user inside the window: two instalments, the first date, then generate.
            // The watcher closes the window afterwards if it is still open.
            const auto janelas = fecharAoMostrar(&vigia, [](QDialog *j) {
                j->findChild<QLineEdit *>(QStringLiteral("edtQuantidade"))->setText(QStringLiteral("2"));
                j->findChild<QLineEdit *>(QStringLiteral("edtVencimento"))->setText(QStringLiteral("10/05/2025"));
                j->findChild<QPushButton *>(QStringLiteral("sbGerar"))->click();
            });
            QTest::keyClick(w.get(), Qt::Key_F3);
            QCOMPARE(*janelas, QStringList{QStringLiteral("Adicionar mensalidades")});
            // The enrolment has instalments 1 to 4, so two more become 5 and 6 and carry the new
            // total of 4 + 2 = 6. Each of them must match, hence the count of 2.
            QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 10 and "
                                           "NUMERO_PARCELA in (5, 6) and QUANTIDADE_PARCELAS = 6")),
                2);
            // The buttons are again those of an open instalment, so the user can go on without
            // another click on the list.
            QCOMPARE(botoes(), QStringLiteral("10111"));
        }

        // The edit window works on the page's list.
        QObject outraVigia;
        const auto edicao = fecharAoMostrar(&outraVigia, [](QDialog *j) {
            // The 4 rows from init and the 2 just added: the edit window must show the list as it
            // stands now, not as it was when the page opened.
            QVERIFY(j->findChild<QTableView *>(QStringLiteral("DBGrid1"))->model()->rowCount() == 6);
        });
        filho<QAction>(w, "Editarparcelas1")->trigger();
        QCOMPARE(*edicao, QStringList{QStringLiteral("Editar mensalidade")});
    }

    // Paying goes through the quick payment's route: without its right the
    // route refuses, and nothing is paid.
    void payingNeedsTheRoutesRight()
    {
        abrirParcelas();
        ScriptedDialogs dialogs;
        QObject vigia;
        const auto janelas = fecharAoMostrar(&vigia);
        QVERIFY(clicarParcela(103));
        // init grants the rights to reverse, add, edit and delete only. None of them covers
        // payment, so the same user who may do all of those is refused here.
        QTest::keyClick(w.get(), Qt::Key_F2);
        QVERIFY(janelas->isEmpty());
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(situacao(103), QStringLiteral("Nao"));
    }

    // The booklet of the list previews and prints every row, paid or not.
    void booklet()
    {
        // The company name and the message are stored before printing because both are looked for
        // in the printed text.
        exec(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA) values (1, 'ESCOLA LUMEN')"));
        exec(QStringLiteral("insert into MENSAGEM_CARNE (ID, MENSAGEM) values (1, 'Pague em dia')"));
        abrirParcelas();
        ScriptedDialogs dialogs;
        TestProgramDir programa; // the templates beside the program
        QTemporaryDir pasta;
        // Prints to a file in the temporary folder and gives back its text, so the contents can be
        // checked without comparing layout.
        const QString texto = TestSupport::imprimirEmPdf(
            filho<QPushButton>(w, "sbParcelaImprimir"), dialogs, pasta.filePath(QStringLiteral("carne.pdf")));
        // "CURSO DEZ" is the package of the enrolment, so the booklet must join data from there
        // too. On failure the missing text itself is reported.
        for (const char *esperado :
            {"Parcela 101", "Parcela 102", "Parcela 103", "Parcela 104", "ESCOLA LUMEN", "Pague em dia", "CURSO DEZ"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }
    // ------------------------------------------------------------ classes

    // 19 of 20 places taken: one more fits; 20: full, nothing written. A
    // class without a room has no place.
    void placesOfAClass_data()
    {
        QTest::addColumn<QString>("turma");
        QTest::addColumn<int>("ocupadas");
        QTest::addColumn<QString>("texto");
        // 19 rows plus this one make 20, exactly the room's places, so the limit itself is still
        // allowed.
        QTest::newRow("19 de 20") << "INGLES A" << 19 << "Turma incluida com sucesso!";
        QTest::newRow("20 de 20") << "INGLES A" << 20
                                  << "ERRO! Esta turma já esta cheia, Por favor escolha outra turma";
        // No one attends this class, yet it counts as full, because without a room there are no
        // places to offer.
        QTest::newRow("sem sala") << "SEM SALA" << 0 << "ERRO! Esta turma já esta cheia, Por favor escolha outra turma";
    }
    void placesOfAClass()
    {
        QFETCH(QString, turma);
        QFETCH(int, ocupadas);
        QFETCH(QString, texto);
        turmas();
        ocupar(1, ocupadas);
        abrirTurmas();
        ScriptedDialogs dialogs;
        QVERIFY(adicionar(turma));
        QCOMPARE(dialogs.texts(), QStringList{texto});
        // The success text starts with "Turma" and the refusals with "ERRO!", so the expected text
        // also decides whether a row must exist.
        const bool entrou = texto.startsWith(QLatin1String("Turma"));
        QCOMPARE(
            contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_MATRICULA = 10")), entrou ? 1 : 0);
        // The window's own list must agree with the table: a refused class may not show there
        // either.
        QCOMPARE(doAluno(), entrou ? QStringList{turma} : QStringList());
    }

    // The same class twice, or another class (another room) on the same day
    // and slot, is refused; "Remover" detaches without a question.
    void clashesAndDetach()
    {
        turmas();
        abrirTurmas();
        ScriptedDialogs dialogs;
        QVERIFY(adicionar(QStringLiteral("INGLES A")));
        QVERIFY(adicionar(QStringLiteral("FRANCES C")));
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its own arguments.
        QCOMPARE(doAluno(), (QStringList{QStringLiteral("INGLES A"), QStringLiteral("FRANCES C")}));
        dialogs.clear();
        QVERIFY(adicionar(QStringLiteral("INGLES A")));
        // Class 2 is in another room, but shares Monday and slot 1 with class 1, so the clash
        // depends on day and slot alone.
        QVERIFY(adicionar(QStringLiteral("ESPANHOL B")));
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! A turma selecionada já foi selecionada para o aluno"),
                QStringLiteral("ERRO! Não é possível adicionar o aluno em várias turmas no mesmo dia e horário!")}));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_MATRICULA = 10")), 2);

        dialogs.clear();
        QVERIFY(
            clicar(filho<QTableView>(w, "DBGridTurmasDoAluno"), QStringLiteral("Turma"), QStringLiteral("INGLES A")));
        QTest::mouseClick(filho<QPushButton>(w, "SpeedButton50"), Qt::LeftButton);
        // A single message is expected, so a confirming question before the removal would fail
        // here.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Turma removida com sucesso!")});
        QCOMPARE(doAluno(), QStringList{QStringLiteral("FRANCES C")});
        // The ID 3 is that of FRANCES C, so the chosen class was detached and the other kept.
        QCOMPARE(linhasTurmas(), QStringList{QStringLiteral("3")});
    }
    // The search: a text finds by name, an empty one lists all; quotes and
    // "%" are only text. Without an enrolment nothing is attached.
    void searchAndNoEnrolment()
    {
        turmas();
        abrirTurmas();
        ScriptedDialogs dialogs;
        QCOMPARE(filho<GridModel>(w, "F_DataSourceListaDeTurmas")->rowCount(), 4);
        // The first element names the pair type and the others take it over. The empty text comes
        // after a narrower search, to show that the list grows back from 1 to 4 rows, and the
        // lower case "fran" must find "FRANCES C".
        for (const auto &[texto, linhas] : {std::pair{"fran", 1}, {"", 4}, {"X'%", 0}}) {
            filho<QLineEdit>(w, "SearchBox_TurmasDisponiveis")->setText(QString::fromLatin1(texto));
            QTest::keyClick(filho<QLineEdit>(w, "SearchBox_TurmasDisponiveis"), Qt::Key_Return);
            QCOMPARE(filho<GridModel>(w, "F_DataSourceListaDeTurmas")->rowCount(), linhas);
        }
        QVERIFY(dialogs.shown.isEmpty());
        w.reset();

        // No enrolment 99 exists in the data. The page is opened by hand because abrirTurmas would
        // open enrolment 10.
        abrir(99);
        QTest::mouseClick(filho<QPushButton>(w, "PnlTurmasDias"), Qt::LeftButton);
        QVERIFY(adicionar(QStringLiteral("INGLES A")));
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ERRO! Selecione uma matrícula antes de inserir as turmas")});
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS")), 0);
    }

    // Another desk takes the last place while this one asks: this one waits
    // for it, then finds the class full. One row for the last place.
    void twoDesksLastPlace()
    {
        turmas();
        // 19 of 20 places are taken, so exactly one is left for the two desks.
        ocupar(1, 19);
        abrirTurmas();
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        // Its attach, in the middle: the class row locked, its row written.
        outra.segurar(QStringLiteral("update TURMAS set NOME_TURMA = NOME_TURMA where ID = 1"));
        // This is the twentieth row, not yet confirmed when the window tries to attach its own.
        outra.segurar(
            QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_MATRICULA, ID_TURMA) values (8000, 77, 1)"));
        // The click below blocks this thread while it waits for the other desk, so the
        // confirmation has to come from a second one. The 800 ms give the click time to reach the
        // lock first; confirming sooner would test a plain full class and no waiting.
        std::thread desk([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            outra.confirmar();
        });
        // The result is kept and checked only after the join. A failed check returns at once, and
        // leaving with the thread still joinable would end the whole program.
        const bool clicou = adicionar(QStringLiteral("INGLES A"));
        desk.join();
        QVERIFY(clicou);
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ERRO! Esta turma já esta cheia, Por favor escolha outra turma")});
        // The 19 rows plus the other desk's one make 20. A 21 would mean that both desks got the
        // last place.
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_TURMA = 1")), 20);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_MATRICULA = 10")), 0);
    }
};

// The size given here is the limit that abrir checks the window against, so the two have to change
// together.
BRV_TEST_MAIN_TELA(TestJanelaParcelas, 1366, 768)
#include "tst_janela_parcelas.moc"
