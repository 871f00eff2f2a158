// The enrolment statistics driven as a user drives them: the totals by
// status, the month windows and their chart, the modules by status, and
// the lock and cancellation lists with their filter dialog.
#include "Aplicacao.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Filtrar.Pesquisa.Matriculas.Trancadas.h"
#include "Form.Graficos.Matriculas.h"
#include "Form.Relatorio.Consultores.Matriculas.h"
#include "Form.Relatorio.Estatisticas.h"
#include "Form.Relatorio.Matriculas.Por.Funcionarios.h"
#include "GridModel.h"
#include <QFile>
#include <QHeaderView>
#include "Form.Relatorio.Quadro.h"
#include "Form.Relatorio.Totais.Mes.h"
#include "Form.Totais.Alunos.h"
#include "TestSupport.h"
#include "Edit.Data.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Seeds one enrolment. The same number serves as the row's ID and the student's, and the student
// name is constant, so rows differ only in number, date and status. Columns not named here, such
// as ID_FUNCIONARIO or ID_CONSULTOR, are left to the table; tests that need them insert or update
// them on their own.
void matricula(int id, const QDate &data, const char *situacao)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA, "
                                       "SITAUCAO_MATRICULA) values (:id, :id, 'ALUNO', :d, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("d"), data},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// Seeds a row in the lock or the cancellation table, which share these columns. The table name is
// put in with arg() because an SQL identifier cannot be a bound value; the rest is bound. One
// number fills the row, student and enrolment IDs, so a test can tell rows apart by the enrolment
// alone.
void trancada(const char *tabela, int id, const QDate &data, const char *motivo)
{
    SqlDataSet::execute(QStringLiteral("insert into %1 (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_TRANCADO, "
                                       "MOTIVO) values (:id, :id, 'ALUNO', :id, :d, :m)")
                            .arg(QLatin1String(tabela)),
        {{QStringLiteral("id"), id}, {QStringLiteral("d"), data}, {QStringLiteral("m"), QString::fromLatin1(motivo)}});
}

// Later clicks and key presses need a window that is really on screen, so this waits for the
// exposure and not just for show(). The totals test also depends on the showing itself to replace
// the initial "00".
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

// The grid's rows, each as its visible cells joined by "|", sorted unless
// the order is asked for.
QStringList linhas(QTableView *grade, bool ordenar = true)
{
    QAbstractItemModel *m = grade->model();
    // A model may load its rows in blocks, and rowCount() counts only those already loaded.
    // Without this loop a long list would be compared cut short.
    while (m->canFetchMore({}))
        m->fetchMore({});
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celulas;
        // Cells follow the model's column order, and hidden columns are dropped, so an expected
        // string names only what the user can see.
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grade->isColumnHidden(c))
                celulas << m->index(r, c).data().toString();
        l << celulas.join(QLatin1Char('|'));
    }
    // The sort compares text, not numbers: "12|2023|2" would come before "3|2024|1". Expected
    // lists must be written in that order.
    if (ordenar)
        l.sort();
    return l;
}

// Runs `passo` on the modal window of type T once it is up.
template <class T> void quandoAbrir(const std::function<void(T &)> &passo)
{
    // A modal window blocks the click that opens it, so the step has to be scheduled before that
    // click; the timer then fires inside the window's own event loop. The step must also leave the
    // window closed, or the click never returns. Callers capture locals by reference, which holds
    // because the click returns only after the step is done.
    QTimer::singleShot(0, [passo] {
        for (int i = 0; i < 200; ++i) {
            // The cast gives null both when no modal window is up and when the one on top is of
            // another type; in either case the loop goes on waiting, up to 200 rounds of 10 ms,
            // about two seconds.
            if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
                passo(*w);
                return;
            }
            // qWait keeps processing events, which the window needs in order to appear; a plain
            // sleep would hold it back.
            QTest::qWait(10);
        }
        QFAIL("the window never opened");
    });
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init() before and cleanup() after it,
// and does so again for each data row of locksFilter. The tests therefore share no rows and no
// date, and may run alone or in any order.
class TestEstatisticas : public QObject
{
    Q_OBJECT
private slots:
    // The tests reuse small IDs such as 1, 2 and 3, so each needs a database without the rows of
    // the one before.
    void init() { TestDatabase::fresh(); }
    // Runs after a failed test too, so a date pinned by one test is replaced before the next one
    // starts.
    void cleanup() { Clock::pin(QDateTime()); }

    // Each count is the database's count of its exact status: a dropout is
    // counted only in the total.
    void totalsCountByExactStatus()
    {
        // Eight rows, of which the four status labels account for six: 2 active, 1 cancelled, 1
        // locked and 2 finished. The other two, "Desistente" and the lower-case "ativa", show up
        // only in the total of 8.
        matricula(1, QDate(2024, 1, 1), "ATIVA");
        matricula(2, QDate(2024, 1, 1), "ATIVA");
        matricula(3, QDate(2024, 1, 1), "Cancelada");
        matricula(4, QDate(2024, 1, 1), "Desistente");
        matricula(5, QDate(2024, 1, 1), "Trancada");
        matricula(6, QDate(2024, 1, 1), "Finalizada");
        matricula(7, QDate(2024, 1, 1), "Finalizada");
        matricula(8, QDate(2024, 1, 1), "ativa");
        TFormTotaisAlunos j;
        // Building the window counts nothing yet; the labels hold their initial text until it is
        // shown.
        QCOMPARE(j.lblTotalAlunos->text(), QStringLiteral("00"));
        mostrar(j);
        QCOMPARE(j.lblTotalAlunos->text(), QStringLiteral("8"));
        QCOMPARE(j.lblAlunosAtivos->text(), QStringLiteral("2"));
        QCOMPARE(j.lblMatriculasTrancadas->text(), QStringLiteral("1"));
        QCOMPARE(j.lblMatriculasCanceladas->text(), QStringLiteral("1"));
        QCOMPARE(j.lblMatriculasFinalizadas->text(), QStringLiteral("2"));

        // The period is kept and changes no count.
        TEntityTotaisAlunos t;
        // Any day stands for its whole month: 10 February 2024 gives the 1st to the 29th, a leap
        // year, so a fixed month length would fail here.
        t.localizarAlunosPeriodo(QDate(2024, 2, 10));
        QCOMPARE(t.dataInicio(), QDate(2024, 2, 1));
        QCOMPARE(t.dataFim(), QDate(2024, 2, 29));
    }

    // The month windows open on the current month; a month and a year
    // search; a typed month that is no item lists nothing; the two errors
    // keep the rows; the chart shows the whole year of the year box.
    void monthWindows()
    {
        // The clock is pinned before the window is built, because the opening month and both year
        // boxes come from the current date.
        Clock::pin(QDateTime(QDate(2024, 8, 15), QTime(10, 0)));
        for (int i = 1; i <= 3; ++i)
            matricula(i, QDate(2024, 8, i), "ATIVA");
        // These rows sit on the edges: 31 March, and both the first and last day of December.
        // August 2023 is there so that a search on the month alone, without the year, would count
        // 4 for August and not 3.
        matricula(4, QDate(2024, 3, 31), "ATIVA");
        matricula(5, QDate(2023, 12, 1), "ATIVA");
        matricula(6, QDate(2023, 12, 31), "ATIVA");
        matricula(7, QDate(2023, 8, 1), "ATIVA");
        ScriptedDialogs dialogs;
        TFormRelatorioTotaisMes j(TFormRelatorioTotaisMes::Total);
        mostrar(j);
        auto *cbMes = TestSupport::filho<QComboBox>(&j, "cbMes");
        auto *edtAno = TestSupport::filho<QLineEdit>(&j, "edtAno");
        auto *anoPesquisa = TestSupport::filho<QLineEdit>(&j, "edtPesquisarAno");
        QCOMPARE(j.windowTitle(), QStringLiteral("Total de matrículas por mês"));
        QCOMPARE(cbMes->currentText(), QStringLiteral("Agosto"));
        QCOMPARE(edtAno->text(), QStringLiteral("2024"));
        QCOMPARE(anoPesquisa->text(), QStringLiteral("2024"));
        // A row reads month number, year, count.
        QCOMPARE(linhas(j.DBGrid1), QStringList{QStringLiteral("8|2024|3")});

        cbMes->setCurrentText(QStringLiteral("Dezembro"));
        edtAno->setText(QStringLiteral("2023"));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(linhas(j.DBGrid1), QStringList{QStringLiteral("12|2023|2")});

        cbMes->setCurrentText(QStringLiteral("13"));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        QVERIFY(linhas(j.DBGrid1).isEmpty());

        // A good search first brings December 2023 back after the empty list, so that the two
        // refused searches below have rows to keep.
        cbMes->setCurrentText(QStringLiteral("Dezembro"));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        edtAno->clear();
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        // The year box is still empty at this point, yet the message is the one for the month:
        // with both missing, the month is the one reported.
        cbMes->setCurrentText(QString());
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! Informe o ano que deseja buscar"),
                QStringLiteral("ERRO! Informe o mês que deseja buscar")}));
        QCOMPARE(linhas(j.DBGrid1), QStringList{QStringLiteral("12|2023|2")});

        // This button searches the whole year and reads its own year box, which still says 2024
        // although edtAno was changed and then cleared.
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton2"), Qt::LeftButton);
        QCOMPARE(linhas(j.DBGrid1), (QStringList{QStringLiteral("3|2024|1"), QStringLiteral("8|2024|3")}));
        // Unlike the month search, an empty year here lists nothing and raises no message; the
        // count of two dialogs at the end of the test confirms it.
        anoPesquisa->clear();
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton2"), Qt::LeftButton);
        QVERIFY(linhas(j.DBGrid1).isEmpty());

        // The chart after a month search: the year of the year box, "agosto"
        // in lower case, the categories in descending order of their text.
        cbMes->setCurrentText(QStringLiteral("Dezembro"));
        edtAno->setText(QStringLiteral("2023"));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        // The grid now holds December 2023 while the year box says 2024. A chart drawn from the
        // grid would have a single December column, so the two sources cannot be confused.
        anoPesquisa->setText(QStringLiteral("2024"));
        QList<QPair<QString, int>> colunas;
        QString titulo;
        // The columns and title are copied out while the chart is open, since the window is gone
        // once the click below returns.
        quandoAbrir<TFormGraficosMatriculas>([&](TFormGraficosMatriculas &g) {
            colunas = g.colunas();
            titulo = g.windowTitle();
            g.close();
        });
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(titulo, QStringLiteral("Total de matrículas por mês"));
        QCOMPARE(colunas, (QList<QPair<QString, int>>{{QStringLiteral("Março"), 1}, {QStringLiteral("agosto"), 3}}));
        // Drawing the chart reads its year separately and leaves the grid on the last month
        // search.
        QCOMPARE(linhas(j.DBGrid1), QStringList{QStringLiteral("12|2023|2")});
        QVERIFY(dialogs.texts().size() == 2);
    }

    // A full year's categories in descending order of their text, compared
    // as Portuguese text whatever the case.
    void chartCategoriesOfAFullYear()
    {
        // One enrolment in each month, on the 5th, with the month number as ID, so that no
        // category is missing from the order checked below.
        for (int m = 1; m <= 12; ++m)
            matricula(m, QDate(2023, m, 5), "ATIVA");
        auto ano =
            TEntityRelatorioTotaisMes::New(TEntityRelatorioTotaisMes::vista(QStringLiteral("REL_QTDE_MATRICULAS_MES")));
        ano->selecionarPorMes(QStringLiteral("2023"));
        TFormGraficosMatriculas g;
        // The chart is fed directly from the entity's data and never shown; its columns are ready
        // as soon as the data source is read.
        g.lerDataSource(ano->dados());
        QStringList categorias;
        for (const auto &c : g.colunas())
            categorias << c.first;
        // "agosto" is the telling entry. Compared by character code, lower case ranks above upper
        // case and it would come first in descending order; compared as text it falls between
        // "Dezembro" and "Abril".
        QCOMPARE(categorias,
            (QStringList{"Setembro", "Outubro", "Novembro", "Março", "Maio", "Junho", "Julho", "Janeiro", "Fevereiro",
                "Dezembro", "agosto", "Abril"}));
    }

    // The status search takes the status as written: "Cancelada" finds no
    // "Desistente", and is not upper-cased (the stored text is mixed case).
    void modulesByStatus()
    {
        matricula(1, QDate(2024, 1, 1), "Cancelada");
        matricula(2, QDate(2024, 1, 1), "Desistente");
        matricula(3, QDate(2024, 1, 1), "ATIVA");
        // Each enrolment gets one row of the same module, with the one bound value serving as both
        // row ID and enrolment ID. The three rows thus differ only by the enrolment's status.
        for (int i = 1; i <= 3; ++i)
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_MATRICULA, ID_MODULO, "
                                               "MODULO) values (:i, :i, 7, 'BÁSICO')"),
                {{QStringLiteral("i"), i}});
        TFormRelatorioQuadro j(RelatoriosEstatisticas::modulos());
        mostrar(j);
        // All three rows are listed although the status box already reads "ATIVA": the box filters
        // nothing until the search button is clicked.
        QCOMPARE(linhas(j.DBGrid1).size(), 3);
        auto *situacao = TestSupport::filho<QComboBox>(&j, "ComboBox1");
        QCOMPARE(situacao->currentText(), QStringLiteral("ATIVA"));
        situacao->setCurrentText(QStringLiteral("Cancelada"));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        const QStringList achadas = linhas(j.DBGrid1);
        QCOMPARE(achadas.size(), 1);
        // Checking the first and last cells ties the row found to enrolment 1 and to the status
        // exactly as stored.
        QVERIFY(achadas.first().startsWith(QStringLiteral("1|")));
        QVERIFY(achadas.first().endsWith(QStringLiteral("|Cancelada")));
    }

    // The lock list's filter dialog: a reason alone is a prefix found
    // however typed; with a period it must be exact; a period holds both
    // ends; a date that is no date keeps the dialog open; an empty reason
    // is refused and the rows stay; "Voltar" changes nothing.
    void locksFilter_data()
    {
        // This column only chooses which controls locksFilter() fills in and which button it
        // clicks; it is not typed into the dialog.
        QTest::addColumn<QString>("grupo"); // "data", "dataMotivo", "motivo", "voltar"
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QStringList>("matriculas");
        QTest::addColumn<QStringList>("mensagens");
        // The full list is expected wherever no filter may take effect, that is after a refused
        // entry or after going back.
        const QStringList todas{"1", "2", "3", "4"};
        // Lock 2, "VIAGEM AO EXTERIOR", is found by its prefix, and lock 4 of April is included
        // because no period applies.
        QTest::newRow("reason VIAGEM") << "motivo"
                                       << ""
                                       << ""
                                       << "VIAGEM" << QStringList{"1", "2", "4"} << QStringList{};
        QTest::newRow("reason in lower case") << "motivo"
                                              << ""
                                              << ""
                                              << "viagem" << QStringList{"1", "2", "4"} << QStringList{};
        // Only lock 1 passes both conditions: lock 2 is within March but its reason is longer, and
        // lock 4 has the exact reason but falls on 1 April.
        QTest::newRow("period and reason") << "dataMotivo"
                                           << "01/03/2024"
                                           << "31/03/2024"
                                           << "VIAGEM" << QStringList{"1"} << QStringList{};
        QTest::newRow("period and lower-case reason") << "dataMotivo"
                                                      << "01/03/2024"
                                                      << "31/03/2024"
                                                      << "viagem" << QStringList{} << QStringList{};
        // Locks 1 and 2 lie on the very first and last day, and lock 4 one day past the end, so an
        // error of one day at either limit changes the result.
        QTest::newRow("period holds both ends") << "data"
                                                << "01/03/2024"
                                                << "31/03/2024"
                                                << "" << QStringList{"1", "2", "3"} << QStringList{};
        // A start after the end is accepted as an ordinary filter that matches nothing: no
        // message, and the dialog closes.
        QTest::newRow("reversed period") << "data"
                                         << "31/03/2024"
                                         << "01/03/2024"
                                         << "" << QStringList{} << QStringList{};
        QTest::newRow("no such day") << "data"
                                     << "31/02/2024"
                                     << "31/03/2024"
                                     << "" << todas << QStringList{"ATENÇÃO! Informe um data inicial valida"};
        // The message appears and the rows stay, but the dialog does not remain open, unlike after
        // an invalid date.
        QTest::newRow("empty reason") << "motivo"
                                      << ""
                                      << ""
                                      << "" << todas << QStringList{"Digite a informação que deseja pesquisar"};
        // The dates are typed in on purpose: had they been applied, lock 4 would be missing from
        // the list.
        QTest::newRow("Voltar") << "voltar"
                                << "01/03/2024"
                                << "31/03/2024"
                                << "" << todas << QStringList{};
    }

    // Seeds the same four locks for each data row, opens the filter dialog from the report, works
    // it as the row says, and then compares the dialog's reasons, the messages, whether it stayed
    // open and the rows left in the grid.
    void locksFilter()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, motivo);
        QFETCH(QStringList, matriculas);
        QFETCH(QStringList, mensagens);
        trancada("MATRICULAS_TRANCADAS", 1, QDate(2024, 3, 1), "VIAGEM");
        trancada("MATRICULAS_TRANCADAS", 2, QDate(2024, 3, 31), "VIAGEM AO EXTERIOR");
        trancada("MATRICULAS_TRANCADAS", 3, QDate(2024, 3, 15), "SAÚDE");
        trancada("MATRICULAS_TRANCADAS", 4, QDate(2024, 4, 1), "VIAGEM");
        // The reasons are registered with VIAGEM first, while the box is expected to offer SAÚDE
        // first, so the list follows the name and not the ID.
        SqlDataSet::execute(QStringLiteral("insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (1, 'VIAGEM')"));
        SqlDataSet::execute(QStringLiteral("insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (2, 'SAÚDE')"));
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosEstatisticas::trancadas());
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matrícula"));
        bool abertoAposErro = false;
        QStringList itens;
        // Has to be set up before the click on the report's SpeedButton1 further down, which
        // blocks until the dialog closes.
        quandoAbrir<TFormFiltarMatriculasTrancadas>([&](TFormFiltarMatriculasTrancadas &d) {
            for (int i = 0; i < d.cbPesquisarMotivo->count(); ++i)
                itens << d.cbPesquisarMotivo->itemText(i);
            // SpeedButton1 here belongs to the dialog and leaves it without filtering; the
            // report's button of the same name is the one that opens it.
            if (grupo == QLatin1String("voltar")) {
                d.edtData1->setText(inicio);
                d.edtData2->setText(fim);
                QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
            } else if (grupo == QLatin1String("data")) {
                d.edtData1->setText(inicio);
                d.edtData2->setText(fim);
                QTest::mouseClick(d.SpeedButton4, Qt::LeftButton);
            } else if (grupo == QLatin1String("dataMotivo")) {
                d.edtData1Motivo->setText(inicio);
                d.edtData2Motivo->setText(fim);
                d.cbPesquisarDataMotivo->setCurrentText(motivo);
                QTest::mouseClick(d.SpeedButton5, Qt::LeftButton);
            } else {
                d.cbPesquisarMotivo->setCurrentText(motivo);
                QTest::mouseClick(d.SpeedButton6, Qt::LeftButton);
            }
            // Read straight after the button click, before the step closes the dialog itself;
            // otherwise it would be false in all cases.
            abertoAposErro = d.isVisible();
            // A dialog kept open by an invalid date must still be closed, or the report's click
            // would never return.
            if (d.isVisible())
                QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
        });
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(itens, (QStringList{"SAÚDE", "VIAGEM"}));
        QCOMPARE(dialogs.texts(), mensagens);
        // Of the refused entries, only the one in the plain period group keeps the dialog open;
        // the empty reason also has a message but expects false.
        QCOMPARE(abertoAposErro, grupo == QLatin1String("data") && !mensagens.isEmpty());
        QStringList achadas;
        // Sections count from 0, so index 2 is the third visible cell, which holds the enrolment
        // number. The result is sorted again because the grid lines were ordered by their first
        // cell.
        for (const QString &l : linhas(j.DBGrid1))
            achadas << l.section(QLatin1Char('|'), 2, 2);
        achadas.sort();
        QCOMPARE(achadas, matriculas);
    }

    // The cancellation twin lists its own table and the search box searches
    // the enrolment by prefix.
    void cancellationsSearch()
    {
        // "12" is a prefix of 12 and 120 but not of 21, hence two rows out of three.
        trancada("MATRICULAS_CANCELADAS", 12, QDate(2024, 3, 1), "MUDANÇA");
        trancada("MATRICULAS_CANCELADAS", 120, QDate(2024, 3, 2), "MUDANÇA");
        trancada("MATRICULAS_CANCELADAS", 21, QDate(2024, 3, 3), "MUDANÇA");
        TFormRelatorioQuadro j(RelatoriosEstatisticas::canceladas());
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Relatório matrículas canceladas"));
        QCOMPARE(linhas(j.DBGrid1).size(), 3);
        j.SearchBox1->setText(QStringLiteral("12"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(linhas(j.DBGrid1).size(), 2);
    }

    // One row per employee, active or not, 0 for those without enrolments
    // in the month; three title clicks sort ascending, descending,
    // ascending; the export writes the table; a typed month that is no
    // item is refused and the table stays.
    void enrolmentsPerEmployee()
    {
        Clock::pin(QDateTime(QDate(2024, 8, 15), QTime(10, 0)));
        SqlDataSet::execute(QStringLiteral("delete from CADASTRO_FUNCIONARIOS where ID not in "
                                           "(select ID_FUNCIONARIO from ACESSO_RECURSOS)"));
        // Employees that survive the deletion are counted here, so the later expectations are
        // relative to this number and do not depend on what a fresh database contains.
        const int antes = SqlDataSet::scalar(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS")).toInt();
        for (const auto &[id, nome, ativo] :
            {std::tuple{901, "ANA", "SIM"}, std::tuple{902, "BRUNO", "SIM"}, std::tuple{903, "CARLA", "NAO"}})
            SqlDataSet::execute(
                QStringLiteral("insert into CADASTRO_FUNCIONARIOS (ID, NOME, ATIVO) values (:i, :n, :a)"),
                {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)},
                    {QStringLiteral("a"), QString::fromLatin1(ativo)}});
        // BRUNO gets five enrolments in August, and ANA's only one falls in July. ANA must
        // therefore show 0 for August and 1 once July is searched.
        for (int i = 1; i <= 5; ++i)
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, DATA_MATRICULA, ID_FUNCIONARIO) "
                                               "values (:i, :d, 902)"),
                {{QStringLiteral("i"), i}, {QStringLiteral("d"), QDate(2024, 8, i)}});
        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, DATA_MATRICULA, ID_FUNCIONARIO) "
                                           "values (6, '2024-07-01', 901)"));
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        TFormRelatorioMatriculasPorFuncionarios j;
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Agosto"));
        QCOMPARE(j.edtAno->text(), QStringLiteral("2024"));
        const QStringList nossas{"901|ANA|0|Agosto|2024", "902|BRUNO|5|Agosto|2024", "903|CARLA|0|Agosto|2024"};
        QStringList todas = linhas(j.DBGrid1);
        QCOMPARE(todas.size(), antes + 3);
        for (const QString &l : nossas)
            QVERIFY2(todas.contains(l), qPrintable(l));

        // Sorted by the count: the one 5 last, first, last.
        const int qtde = j.DataSource1->dataSet()->fieldByName(QStringLiteral("qtde")).index();
        QHeaderView *h = j.DBGrid1->horizontalHeader();
        for (const bool ultima : {true, false, true}) {
            // The click lands in the middle of the title, away from the section borders, where a
            // press would start a resize. The position is asked for again on each round.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                QPoint(h->sectionViewportPosition(qtde) + h->sectionSize(qtde) / 2, 5));
            // The grid's own order is what is being tested here, so the helper must not sort.
            const QStringList l = linhas(j.DBGrid1, false);
            QCOMPARE(ultima ? l.last() : l.first(), nossas.at(1));
        }

        // The file name has to be queued before the export button is clicked, since the file
        // dialog is answered from this list.
        dialogs.files << dir.filePath(QStringLiteral("f.csv"));
        QTest::mouseClick(j.sbexportar, Qt::LeftButton);
        QFile csv(dir.filePath(QStringLiteral("f.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList csvLinhas =
            QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Each title is followed by a semicolon, the last one included.
        QCOMPARE(csvLinhas.first(), QStringLiteral("Cód. Funcionário;Funcionário;Qtde;Mês;Ano;"));
        // One title line plus one line per employee: 1 + antes + 3.
        QCOMPARE(csvLinhas.size(), antes + 4);

        j.cbPesquisar->setCurrentText(QStringLiteral("Julho"));
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QVERIFY(linhas(j.DBGrid1).contains(QStringLiteral("901|ANA|1|Julho|2024")));
        // Here a typed "13" brings the month error and keeps the table, whereas the month windows
        // accept it and list nothing. The month is then put right before the year is cleared, so
        // that the second click reports the year.
        j.cbPesquisar->setCurrentText(QStringLiteral("13"));
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        j.cbPesquisar->setCurrentText(QStringLiteral("Julho"));
        j.edtAno->clear();
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! Informe o mês que deseja buscar"),
                QStringLiteral("ERRO! Informe o ano que deseja buscar")}));
        QVERIFY(linhas(j.DBGrid1).contains(QStringLiteral("901|ANA|1|Julho|2024")));
    }

    // The packages sold, counted per package; after a title sort the print
    // follows the grid's order.
    void packagesSold()
    {
        // Only the tests that print build this directory. It is declared ahead of the report
        // window and so outlives it.
        TestProgramDir programa(TestDatabase::fresh());
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (71, 'INGLÊS KIDS')"));
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (72, 'ESPANHOL')"));
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (73, 'NUNCA VENDIDO')"));
        // Enrolment 1 goes to package 72 and enrolments 2 and 3 to package 71, giving counts of 1
        // and 2. Package 73 gets none and must appear neither in the list nor in the pie.
        for (int i = 1; i <= 3; ++i)
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_PACOTE) values (:i, :p)"),
                {{QStringLiteral("i"), i}, {QStringLiteral("p"), i == 1 ? 72 : 71}});
        TFormRelatorioQuadro j(RelatoriosEstatisticas::pacotesMaisVendidos());
        mostrar(j);
        QCOMPARE(linhas(j.DBGrid1), (QStringList{"ESPANHOL|1", "INGLÊS KIDS|2"}));
        QHeaderView *h = j.DBGrid1->horizontalHeader();
        // The first click on the count column sorts ascending and the second descending, which
        // puts the package with 2 on top.
        for (int vez = 0; vez < 2; ++vez)
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(linhas(j.DBGrid1, false), (QStringList{"INGLÊS KIDS|2", "ESPANHOL|1"}));
        const QString texto = TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, dir.filePath(QStringLiteral("p.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Pacotes Mais Vendidos")), qPrintable(texto));
        QVERIFY(texto.indexOf(QStringLiteral("INGLÊS KIDS")) < texto.indexOf(QStringLiteral("ESPANHOL")));
        // The pie: a slice per row, labelled and in the same order.
        const QString pizza = TestSupport::imprimirEmPdf(
            TestSupport::filho<QPushButton>(&j, "SpeedButton2"), dialogs, dir.filePath(QStringLiteral("g.pdf")));
        // A slice's label is the package name with its count in brackets.
        QVERIFY2(pizza.contains(QStringLiteral("INGLÊS KIDS (2)")), qPrintable(pizza));
        QVERIFY(pizza.contains(QStringLiteral("ESPANHOL (1)")));
        QVERIFY(!pizza.contains(QStringLiteral("NUNCA VENDIDO")));
        QFile::copy(dir.filePath(QStringLiteral("g.pdf")), QStringLiteral("/tmp/i59-pizza.pdf"));
    }

    // Opens empty with "0"; a one-day range lists that day and counts it.
    void consultants()
    {
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        SqlDataSet::execute(QStringLiteral("insert into CONSULTORES (ID, NOME) values (5, 'RITA')"));
        // Enrolment 1 lies one day before the range, 2 and 3 on the day itself with different
        // statuses. Enrolment 4 is also on the day, but the update below stops short of it, so it
        // has no consultant.
        matricula(1, QDate(2024, 5, 9), "ATIVA");
        matricula(2, QDate(2024, 5, 10), "ATIVA");
        matricula(3, QDate(2024, 5, 10), "Cancelada");
        matricula(4, QDate(2024, 5, 10), "ATIVA");
        SqlDataSet::execute(QStringLiteral("update MATRICULA set ID_CONSULTOR = 5 where ID < 4"));
        TFormRelatorioConsultoresMatriculas j;
        mostrar(j);
        QVERIFY(linhas(j.DBGrid1).isEmpty());
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("0"));
        QCOMPARE(j.Label1->text(), QStringLiteral("Total de regsitros:"));
        QCOMPARE(TestSupport::filho<QLineEdit>(&j, "DateTimePicker1")->text(), QStringLiteral("10/05/2024"));
        // The dates are left as the window opened them, on the pinned day, which makes the range a
        // single day.
        QTest::mouseClick(TestSupport::filho<QPushButton>(&j, "sbPesquisarData"), Qt::LeftButton);
        // Enrolment 4 is absent for want of a consultant, while the cancelled enrolment 3 is
        // listed: the status does not filter.
        QCOMPARE(linhas(j.DBGrid1), (QStringList{"2|10/05/2024|5|RITA|ATIVA", "3|10/05/2024|5|RITA|Cancelada"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("2"));
        j.SearchBox1->setText(QStringLiteral("rita"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        // The name is found in lower case, and the count rises to 3 because enrolment 1 of 9 May
        // comes in: the name search is not bound by the date range.
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
    }

    // Prints: each window's template over the grid's rows.
    void prints()
    {
        QTemporaryDir dir;
        TestProgramDir programa(TestDatabase::fresh());
        ScriptedDialogs dialogs;
        Clock::pin(QDateTime(QDate(2024, 8, 15), QTime(10, 0)));
        matricula(1, QDate(2024, 8, 1), "ATIVA");
        trancada("MATRICULAS_TRANCADAS", 1, QDate(2024, 3, 1), "VIAGEM");
        TFormRelatorioTotaisMes m(TFormRelatorioTotaisMes::Total);
        mostrar(m);
        const QString mes = TestSupport::imprimirEmPdf(m.sbImprimir, dialogs, dir.filePath(QStringLiteral("m.pdf")));
        QVERIFY2(mes.contains(QStringLiteral("Total de Matrículas por Mês")), qPrintable(mes));
        QVERIFY(mes.contains(QStringLiteral("2024")));
        // The pinned date must not turn up in the month report, where a row carries just month,
        // year and count.
        QVERIFY(!mes.contains(QStringLiteral("15/08/2024")));
        TFormRelatorioQuadro t(RelatoriosEstatisticas::trancadas());
        mostrar(t);
        const QString tr = TestSupport::imprimirEmPdf(t.sbImprimir, dialogs, dir.filePath(QStringLiteral("t.pdf")));
        QVERIFY2(tr.contains(QStringLiteral("Relatório das Matrículas Trancadas")), qPrintable(tr));
        QVERIFY(tr.contains(QStringLiteral("VIAGEM")));
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so its generated moc code has to
// be included after it, as the last line does; otherwise the program would not link.
BRV_TEST_MAIN_TELA(TestEstatisticas, 1366, 768)
#include "tst_estatisticas.moc"
