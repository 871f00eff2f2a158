// The enrolment reports driven as a user drives them: the search box and
// its count, the booklet and period searches, list-everything, the title
// sort, the export and print of exactly the grid's rows, the routes and
// the dashboard's day, the month search and the student window on a row.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Relatorio.Historico.Matriculas.h"
#include "Form.Relatorio.Matriculas.h"
#include "Form.Relatorio.Matriculas.Mes.h"
#include "Form.Relatorio.Tipo.Matriculas.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Registro.Telas.h"
#include "Rotas.Matriculas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Adds one enrolment through bound parameters, so the apostrophe in a name such as JOSÉ O'BRIEN
// needs no escaping. The name is read as UTF-8 and so may carry accents; the status and the
// booklet flag are read as Latin-1, so callers pass them in plain ASCII. The package is the same
// for each row.
void matricula(int id, int aluno, const char *nome, const QDate &data, const char *situacao, const char *carne)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA, "
                                       "SITAUCAO_MATRICULA, CARNE_ENTREGUE, PACOTE) values (:id, :a, :n, :d, :s, :c, "
                                       "'INGLÊS')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("d"), data}, {QStringLiteral("s"), QString::fromLatin1(situacao)},
            {QStringLiteral("c"), QString::fromLatin1(carne)}});
}

// The signed-in employee with these rights ("SIM" or "NAO") for the
// reports and the student window.
void entrar(const QString &relatorios, const QString &alunos = QStringLiteral("SIM"))
{
    // The old rights go first, so a second call within one test replaces them and employee 3 is
    // left with a single row.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    // The row's ID comes from the generator procedure, which is why this is an insert from a
    // select. One value, :r, fills all four report rights at once; the student window has its own,
    // :a, so a test can withhold that alone.
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, REL_MATRICULAS, "
                       "REL_MATRICULA_MES, REL_HISTORICO_MATRICULAS, REL_TIPOS_MATRICULAS, MAT_MATRICULAS) "
                       "select ID, 3, 'ANA', :r, :r, :r, :r, :a from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("r"), relatorios}, {QStringLiteral("a"), alunos}});
    Sessao::entrar(3, QStringLiteral("ANA"));
}

// Waiting for the window to be active matters to the callers: they set the focus and send keys
// next. The geometry check fails a window whose frame, title bar included, does not fit the
// screen's free area.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// The grid's values of a column, by its title, in the grid's order.
QStringList coluna(QTableView *grade, const QString &titulo)
{
    // A missing title gives a one-item list that names it, so a failed comparison shows the cause
    // instead of an empty list. This also means a caller expecting no rows still notices that the
    // column is gone.
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            // The model loads its rows in portions and rowCount() covers just those loaded.
            // Without this loop a long result would be cut short. As a side effect the whole
            // result is loaded afterwards, so any check on partial loading has to come before a
            // call to this.
            while (m->canFetchMore({}))
                m->fetchMore({});
            QStringList l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toString();
            return l;
        }
    return {QStringLiteral("no column ") + titulo};
}

// Sorts as text, not as numbers: 12, 120, 1200, 121, 21, 3. Expected lists compared with this must
// be written in that order. It is for tests where the grid's own order does not matter.
QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// The column's index in the model, or -1 when no header carries the title. The callers use it both
// for model indexes and for the header's sections.
int secao(QTableView *grade, const QString &titulo)
{
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo)
            return c;
    return -1;
}

// Sorts the way a user does, with a real click on the header, so the click handler runs too.
void clicarTitulo(QTableView *grade, const QString &titulo)
{
    QHeaderView *h = grade->horizontalHeader();
    const int c = secao(grade, titulo);
    QVERIFY(c >= 0);
    // A wide grid may have the column scrolled out of sight, and a click outside the header's
    // viewport would miss it. This brings it into view through the first row's cell, so the grid
    // needs at least one row for the scroll to work.
    grade->scrollTo(grade->model()->index(0, c));
    // The click lands in the middle of the section, away from its edges, where a press would start
    // a resize. A section at 200 that is 80 wide is clicked at x = 240, 5 pixels below the top.
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 5));
}

// Searches as a user would: field chosen, old text cleared, new text entered, Return pressed. The
// combo takes any text, so a test can also pass a field name that is not in its list.
void pesquisar(TFormRelatorioQuadro &j, const QString &item, const QString &texto)
{
    j.cbPesquisar->setCurrentText(item);
    j.SearchBox1->clear();
    j.SearchBox1->setFocus();
    // Typed key by key where the test's keyboard has the keys.
    bool ascii = true;
    // QTest can only type characters it can map to keys, so one accented letter, as in "josé",
    // sends the whole text through setText() instead. Return is a real key press in both cases.
    for (const QChar c : texto)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(j.SearchBox1, texto);
    else
        j.SearchBox1->setText(texto);
    QTest::keyClick(j.SearchBox1, Qt::Key_Return);
}

// Runs a route and, once its window is up, hands it to `olhar` and closes
// it. False when no window showed.
bool abrirRota(const std::function<void()> &rota, const std::function<void(QWidget *)> &olhar)
{
    // A route that opens a modal window does not return until it closes, so nothing after the call
    // could inspect it. The timer is therefore started first: its ticks run inside the window's
    // own event loop, find the active modal widget, inspect it and close it, and that lets the
    // route return.
    bool visto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || visto)
            return;
        // Set before `olhar` runs, because that code may process events and let the timer fire
        // again; a second tick then leaves at the check above. Only the first window seen is
        // inspected and closed.
        visto = true;
        olhar(w);
        w->close();
    });
    espera.start(10);
    // A route may end by throwing EAbort. That is taken as an ordinary end here, and `visto` stays
    // false if no window came up before it.
    try {
        rota();
    } catch (const EAbort &) { }
    return visto;
}

// The student window belongs to another subsystem: while a test runs, a
// stand-in for it records what the route hands over.
class AlunoSubstituto
{
public:
    // Swaps the factory function in the shared screen registry and keeps the former one for the
    // destructor to put back. The screen must already be registered, since its entry is used
    // directly. The const_cast is needed because the registry hands out its entries as const.
    AlunoSubstituto()
    {
        m_tela = const_cast<Tela *>(RegistroTelas::tela(RotasMatriculas::cadastroMatriculasAluno));
        m_antes = m_tela->criar;
        m_tela->criar = [this](const QVariantHash &h) -> QDialog * {
            // The arguments are unpacked with the routes' own de(), so the test reads them as that
            // type defines them. Each opening is stored as student|enrolment|name, for example
            // "9|121|JOSÉ O'BRIEN".
            const auto a = RotasMatriculas::ArgumentosAluno::de(h);
            recebidos << QStringLiteral("%1|%2|%3").arg(a.codigoAluno).arg(a.matricula).arg(a.nome);
            auto *d = new QDialog;
            // A zero timer fires as soon as an event loop runs, so the dialog rejects itself right
            // after it is executed. Without it a modal dialog would wait for a user and the test
            // would hang.
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        };
    }
    // The registry outlives this object and the replaced function captures `this`, so the former
    // function has to be back before the object is gone.
    ~AlunoSubstituto() { m_tela->criar = m_antes; }
    QStringList recebidos;

private:
    Tela *m_tela;
    CriarJanela m_antes;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each row of its data
// table. Every one therefore starts with a new database, the pinned day and the same nine
// enrolments, and may change the data freely.
class TestRelatoriosMatriculas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The program directory with its new database has to exist before the inserts below can
        // run.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        // The reports' idea of today comes from this clock. The fixture depends on it: enrolments
        // 12 and 1200 are dated on this very day, and five of the nine fall in this month.
        Clock::pin(QDateTime(QDate(2025, 3, 12), QTime(9, 30)));
        matricula(12, 7, "MARIA DA SILVA", QDate(2025, 3, 12), "ATIVA", "SIM");
        matricula(120, 8, "MARCOS LIMA", QDate(2025, 3, 1), "Trancada", "NAO");
        matricula(121, 9, "JOSÉ O'BRIEN", QDate(2025, 3, 10), "Trancada", "SIM");
        matricula(1200, 10, "ANA COSTA", QDate(2025, 3, 12), "Cancelada", "NAO");
        matricula(21, 11, "PEDRO ALVES", QDate(2025, 2, 28), "Trancada", "SIM");
        matricula(3, 12, "SOFIA REIS", QDate(2025, 3, 20), "Trancada", "NAO");
        // These three surround February 2024: 42 on its first day, 40 on the 29th and 41 on the
        // first of March. A month search that ends on the 28th loses 40, and one that runs a day
        // too far picks up 41.
        matricula(40, 13, "LUCAS PINTO", QDate(2024, 2, 29), "Finalizada", "NAO");
        matricula(41, 14, "LIA MOURA", QDate(2024, 3, 1), "ATIVA", "NAO");
        matricula(42, 15, "RUI DIAS", QDate(2024, 2, 1), "ATIVA", "NAO");
        entrar(QStringLiteral("SIM"));
    }
    void cleanup()
    {
        Clock::pin({});
        m_programa.reset();
    }

    // The search box through the window's map; the count is the rows the
    // search yields, also after an empty search.
    void searchBoxAndCount_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("enrolment 12, not 21") << "Matricula"
                                              << "12" << QStringList{"12", "120", "1200", "121"};
        QTest::newRow("student 8") << "Código"
                                   << "8" << QStringList{"120"};
        QTest::newRow("name in lower case") << "Nome"
                                            << "mar" << QStringList{"12", "120"};
        QTest::newRow("a quote is bound") << "Nome"
                                          << "josé o'b" << QStringList{"121"};
        // A bound % adds nothing to the pattern but another wildcard, so all nine rows come back
        // and no error is raised.
        QTest::newRow("a wildcard is bound")
            << "Nome"
            << "%" << QStringList{"12", "120", "1200", "121", "21", "3", "40", "41", "42"};
        QTest::newRow("nothing") << "Nome"
                                 << "zé" << QStringList{};
    }
    void searchBoxAndCount()
    {
        QFETCH(QString, item);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperadas);
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Relatório de matrículas"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matricula"));
        // The footer counts the rows shown from the first screen on.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")).size(), 9);
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("9"));
        pesquisar(j, item, texto);
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), esperadas);
        QCOMPARE(j.lblTotalRegistros->text(), QString::number(esperadas.size()));
        // An empty box: the rows stay, counted.
        j.SearchBox1->clear();
        // Return on an empty box must not start a new search. For the "zé" row this means the grid
        // stays empty and the count stays 0, rather than going back to all nine.
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), esperadas);
        QCOMPARE(j.lblTotalRegistros->text(), QString::number(esperadas.size()));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The count is over the statement, not over the rows read so far; a
    // typed combo text that is no item searches nothing and keeps the rows.
    void countAndUnknownItem()
    {
        // Enough rows for the grid not to load them all at once. Their IDs, 5000 to 5149, and
        // their students, 100 to 249, do not clash with the fixture's, and "massa" matches none of
        // the fixture's names.
        for (int i = 0; i < 150; ++i)
            matricula(5000 + i, 100 + i, "MASSA DE TESTE", QDate(2024, 1, 2), "ATIVA", "NAO");
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("massa"));
        // This has to stay ahead of any call to coluna(), which would load the remaining rows.
        // Fewer than 150 loaded rows beside a footer of 150 shows that the count does not come
        // from the grid.
        QVERIFY(j.DataSource1->dataSet()->fetchedCount() < 150);
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("150"));
        pesquisar(j, QStringLiteral("Matrícula do aluno"), QStringLiteral("12"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o campo que deseja pesquisar")});
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("150"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Nome do aluno")).size(), 150);
    }

    // Typing "s" into "Carnê entregue?" searches "S"; clearing it keeps the
    // rows and counts them.
    void bookletDelivered()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        QCOMPARE(j.edtCarneEntregue->currentText(), QString());
        j.edtCarneEntregue->lineEdit()->setFocus();
        // One key is enough: no Return is pressed, so the change of text itself has to run the
        // search. The three rows expected are the fixture's with "SIM", 12, 121 and 21.
        QTest::keyClicks(j.edtCarneEntregue->lineEdit(), QStringLiteral("s"));
        QCOMPARE(j.edtCarneEntregue->currentText(), QStringLiteral("S"));
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"12", "121", "21"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
        QTest::keyClick(j.edtCarneEntregue->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(j.edtCarneEntregue->currentText(), QString());
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")).size(), 3);
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
    }

    // The period search: the status chosen, both ends included; a day that
    // does not read is told and nothing is searched; a typed status lists
    // nothing.
    void periodAndStatus_data()
    {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("ate");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QString>("aviso");
        // Both ends hold a row: 120 is dated on the 1st and 121 on the 10th. The locked enrolments
        // 21, of 28 February, and 3, of 20 March, lie just outside.
        QTest::newRow("locked in March") << "01/03/2025"
                                         << "10/03/2025"
                                         << "Trancada" << QStringList{"120", "121"} << QString();
        QTest::newRow("one day") << "10/03/2025"
                                 << "10/03/2025"
                                 << "Trancada" << QStringList{"121"} << QString();
        QTest::newRow("active") << "01/01/2024"
                                << "31/12/2025"
                                << "ATIVA" << QStringList{"12", "41", "42"} << QString();
        // The status is compared as written, and the fixture stores "ATIVA", so "Ativa" finds none
        // of the three active rows.
        QTest::newRow("typed status") << "01/01/2024"
                                      << "31/12/2025"
                                      << "Ativa" << QStringList{} << QString();
        const QStringList todas{"12", "120", "1200", "121", "21", "3", "40", "41", "42"};
        // 31 February has the form of a date but is no day, so it is refused like a blank one. The
        // nine rows from the window's first screen then remain, which is why the expected list is
        // the full one.
        QTest::newRow("no start") << "31/02/2025"
                                  << "10/03/2025"
                                  << "Trancada" << todas << "ERRO! Informe um data de início valida";
        QTest::newRow("no end") << "01/03/2025"
                                << "  /  /    "
                                << "Trancada" << todas << "ERRO! Informe um data de término valida";
    }
    void periodAndStatus()
    {
        QFETCH(QString, de);
        QFETCH(QString, ate);
        QFETCH(QString, situacao);
        QFETCH(QStringList, esperadas);
        QFETCH(QString, aviso);
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        QCOMPARE(j.edtStituacao->currentText(), QStringLiteral("ATIVA"));
        j.edtData1->setText(de);
        j.edtData2->setText(ate);
        j.edtStituacao->setCurrentText(situacao);
        QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), esperadas);
        QCOMPARE(dialogs.texts(), aviso.isEmpty() ? QStringList{} : QStringList{aviso});
        // A refused search keeps the rows, and the footer still counts them.
        QCOMPARE(j.lblTotalRegistros->text(), QString::number(esperadas.size()));
    }

    // List everything: asked first; No changes nothing.
    void listEverythingAsksFirst()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("ana"));
        // One answer is used up by each question, in order: No to the first click on list
        // everything, Yes to the second, Yes to the active ones.
        dialogs.answers << false << true << true;
        QTest::mouseClick(j.sbTodasASMatriculas, Qt::LeftButton);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")), QStringList{"1200"});
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema!"));
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("Você está prestes a retornar todas as matrículas. ")));
        QTest::mouseClick(j.sbTodasASMatriculas, Qt::LeftButton);
        // Compared without ordenadas(), because the order counts here: highest enrolment number
        // first, as numbers. Sorted as text, 42 would come before 1200.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")),
            (QStringList{"1200", "121", "120", "42", "41", "40", "21", "12", "3"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("9"));
        QTest::mouseClick(j.sbTodasMatriculasAtivas, Qt::LeftButton);
        QVERIFY(
            dialogs.lastText().startsWith(QStringLiteral("Você está prestes a retornar todas as matrículas ativas.")));
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"12", "41", "42"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
    }

    // Title clicks: ascending, descending, ascending, each on the first
    // row; the history keeps the row it was on.
    void titleClicksSort()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        const QStringList asc{"ANA COSTA", "JOSÉ O'BRIEN", "LIA MOURA", "LUCAS PINTO", "MARCOS LIMA", "MARIA DA SILVA",
            "PEDRO ALVES", "RUI DIAS", "SOFIA REIS"};
        QStringList desc = asc;
        std::reverse(desc.begin(), desc.end());
        for (const QStringList &esperada : {asc, desc, asc}) {
            // Moves the current row away from the top before each click, so that finding it at row
            // 0 afterwards is the work of the sort.
            j.DBGrid1->selectRow(4);
            clicarTitulo(j.DBGrid1, QStringLiteral("Nome do aluno"));
            QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Nome do aluno")), esperada);
            QCOMPARE(j.DBGrid1->currentIndex().row(), 0);
        }

        TFormRelatorioHistoricoMatriculas h;
        mostrar(h);
        QCOMPARE(h.cbPesquisar->currentText(), QStringLiteral("Matrícula"));
        QVERIFY(!h.lblTotalRegistros);
        clicarTitulo(h.DBGrid1, QStringLiteral("Nome do aluno"));
        // In ascending order row 1 is JOSÉ O'BRIEN. The next click turns the order round and puts
        // him at row 7, so the current row has to move with him to pass the check.
        h.DBGrid1->selectRow(1);
        const QString nome =
            h.DBGrid1->model()->index(1, secao(h.DBGrid1, QStringLiteral("Nome do aluno"))).data().toString();
        clicarTitulo(h.DBGrid1, QStringLiteral("Nome do aluno"));
        QCOMPARE(coluna(h.DBGrid1, QStringLiteral("Nome do aluno")), desc);
        QCOMPARE(h.DBGrid1->model()
                     ->index(h.DBGrid1->currentIndex().row(), secao(h.DBGrid1, QStringLiteral("Nome do aluno")))
                     .data()
                     .toString(),
            nome);
        pesquisar(h, QStringLiteral("Nome"), QStringLiteral("l"));
        // The history matches the start of the name: MARCOS LIMA and PEDRO ALVES contain an "l"
        // and are left out. The descending order chosen by the clicks above also survives the new
        // search.
        QCOMPARE(coluna(h.DBGrid1, QStringLiteral("Nome do aluno")), (QStringList{"LUCAS PINTO", "LIA MOURA"}));
    }

    // Export: hidden columns in the header, the rows the grid shows; an
    // empty result writes the header alone.
    void exportFollowsTheGrid()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("mar"));
        // The first click sorts ascending and the second descending, so 120 must be written before
        // 12. That differs from the order of the numbers and shows that the file follows the grid.
        clicarTitulo(j.DBGrid1, QStringLiteral("Matrícula"));
        clicarTitulo(j.DBGrid1, QStringLiteral("Matrícula"));
        // Both names are queued now, one for each export. The second is used by the export of the
        // empty result further down.
        dialogs.files << dir.filePath(QStringLiteral("a.csv")) << dir.filePath(QStringLiteral("b.csv"));
        QTest::mouseClick(j.sbexportar, Qt::LeftButton);
        QFile a(dir.filePath(QStringLiteral("a.csv")));
        QVERIFY(a.open(QIODevice::ReadOnly));
        const QStringList linhas =
            QString::fromLocal8Bit(a.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 3);
        QVERIFY(linhas.at(0).startsWith(QStringLiteral("Matrícula;Cód. Aluno;Nome do aluno;")));
        // This field is not offered as a grid title to the user, yet the file must carry it.
        QVERIFY(linhas.at(0).contains(QStringLiteral(";VALOR_TOTAL_PACOTE;")));
        QVERIFY(linhas.at(1).startsWith(QStringLiteral("120;8;MARCOS LIMA;")));
        QVERIFY(linhas.at(2).startsWith(QStringLiteral("12;7;MARIA DA SILVA;")));
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("xavier"));
        QTest::mouseClick(j.sbexportar, Qt::LeftButton);
        QFile b(dir.filePath(QStringLiteral("b.csv")));
        QVERIFY(b.open(QIODevice::ReadOnly));
        // The header must equal the first file's exactly, with one line end after it, so not even
        // a blank row may follow.
        QCOMPARE(QString::fromLocal8Bit(b.readAll()), linhas.at(0) + QStringLiteral("\r\n"));
    }

    // Print after a search and a sort: only the rows found, in the grid's
    // order, under each report's title.
    void printFollowsTheGrid()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculas j;
        mostrar(j);
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("mar"));
        clicarTitulo(j.DBGrid1, QStringLiteral("Matrícula"));
        clicarTitulo(j.DBGrid1, QStringLiteral("Matrícula"));
        const QString texto = TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, dir.filePath(QStringLiteral("m.pdf")));
        QVERIFY(texto.contains(QStringLiteral("Relatório de Matrículas")));
        QVERIFY(texto.contains(QStringLiteral("Dados da Matrícula")));
        // Checked on its own because indexOf() gives -1 for a missing name, and -1 would pass the
        // order check on the next line.
        QVERIFY(texto.indexOf(QStringLiteral("MARCOS LIMA")) >= 0);
        QVERIFY(texto.indexOf(QStringLiteral("MARCOS LIMA")) < texto.indexOf(QStringLiteral("MARIA DA SILVA")));
        QVERIFY(!texto.contains(QStringLiteral("ANA COSTA")));

        TFormRelatorioHistoricoMatriculas h;
        mostrar(h);
        pesquisar(h, QStringLiteral("Nome"), QStringLiteral("l"));
        const QString historico =
            TestSupport::imprimirEmPdf(h.sbImprimir, dialogs, dir.filePath(QStringLiteral("h.pdf")));
        QVERIFY(historico.contains(QStringLiteral("Relatório Histórico de Matriculas")));
        // Two enrolments are printed, so a single occurrence shows that the column title is not
        // repeated for each row.
        QCOMPARE(historico.count(QStringLiteral("Nome do aluno")), 1);
        QVERIFY(historico.contains(QStringLiteral("LUCAS PINTO")) && historico.contains(QStringLiteral("LIA MOURA")));
        QVERIFY(!historico.contains(QStringLiteral("MARIA")));

        TFormRelatorioMatriculasMes m;
        mostrar(m);
        // The boxes already hold March 2025 from the pinned clock, so this searches that month
        // without filling anything in.
        QTest::mouseClick(m.SpeedButton1, Qt::LeftButton);
        const QString mes = TestSupport::imprimirEmPdf(m.sbImprimir, dialogs, dir.filePath(QStringLiteral("s.pdf")));
        QVERIFY(mes.contains(QStringLiteral("Relatório Matrículas Mês")));
        QVERIFY(mes.contains(QStringLiteral("ANA COSTA")) && !mes.contains(QStringLiteral("LUCAS PINTO")));
    }

    // The month report: this month and year at show, and the grid lists
    // that month's enrolments, as the boxes say; February of a leap year
    // holds its 29th; a month or year that makes no date is refused.
    void monthlyEnrolments()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMatriculasMes j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Matrículas realizadas por mês"));
        QVERIFY(!j.lblTotalRegistros);
        QVERIFY(j.SearchBox1->isHidden());
        QCOMPARE(j.cbMes->currentText(), QStringLiteral("Março"));
        QCOMPARE(j.edtAno->text(), QStringLiteral("2025"));
        QStringList marco;
        SqlDataSet doMes;
        // The expected rows are read straight from the table with fixed dates, apart from the
        // window's own search. The two checks that follow make sure the comparison means
        // something: the month has rows, and not all nine belong to it.
        doMes.setSQL(
            QStringLiteral("select ID from MATRICULA where DATA_MATRICULA between '2025-03-01' and '2025-03-31'"));
        doMes.open();
        for (doMes.first(); !doMes.eof(); doMes.next())
            marco << doMes.field(0).asString();
        doMes.close();
        QVERIFY(!marco.isEmpty());
        QVERIFY(marco.size() < 9); // the other months' enrolments are there too
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), ordenadas(marco));
        j.cbMes->setCurrentText(QStringLiteral("Fevereiro"));
        j.edtAno->setText(QStringLiteral("2024"));
        QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
        // 42 and 40 are the first and last days of that February; 41, one day later, must stay
        // out.
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"40", "42"}));
        struct Caso
        {
            const char *mes;
            const char *ano;
            const char *erro;
        };
        // Each case must bring exactly one message, hence the clear() at the top of the loop, and
        // must leave February's rows in the grid. "Fev" shows that a shortened month is not
        // completed, and "25" that a two-digit year is not expanded.
        for (const Caso &c : {Caso{"Fev", "2024", "ERRO! Informe o mês que deseja buscar"},
                 Caso{"", "2024", "ERRO! Informe o mês que deseja buscar"},
                 Caso{"Março", "", "ERRO! Informe o ano que deseja buscar"},
                 Caso{"Março", "0000", "ERRO! Informe o ano que deseja buscar"},
                 Caso{"Março", "25", "ERRO! Informe o ano que deseja buscar"}}) {
            dialogs.clear();
            j.cbMes->setCurrentText(QString::fromUtf8(c.mes));
            j.edtAno->setText(QString::fromLatin1(c.ano));
            QTest::mouseClick(j.SpeedButton1, Qt::LeftButton);
            QCOMPARE(dialogs.texts(), QStringList{QString::fromUtf8(c.erro)});
            QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"40", "42"}));
        }
    }

    // The routes, each gated by its right; the dashboard's opens on today's
    // enrolments with the count "0".
    void routesAndTheDashboard()
    {
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        QStringList abertas;
        auto olhar = [&](QWidget *w) { abertas << w->windowTitle(); };
        QVERIFY(abrirRota([&] { rotas->rel_Matriculas(); }, olhar));
        QVERIFY(abrirRota([&] { rotas->rel_MatriculasMes(); }, olhar));
        QVERIFY(abrirRota([&] { rotas->rel_HistoricoMatriculas(); }, olhar));
        QVERIFY(abrirRota([&] { rotas->rel_TipoMatriculas(); }, olhar));
        QStringList hoje;
        QString total;
        // The grid and the footer are copied out inside the callback, because the window is closed
        // as soon as it returns.
        QVERIFY(abrirRota([&] { rotas->lbl_TotalMatriculas(); },
            [&](QWidget *w) {
                auto *j = qobject_cast<TFormRelatorioMatriculas *>(w);
                hoje = ordenadas(coluna(j->DBGrid1, QStringLiteral("Matrícula")));
                total = j->lblTotalRegistros->text();
            }));
        QCOMPARE(abertas,
            (QStringList{"Relatório de matrículas", "Matrículas realizadas por mês", "Histórico de matrículas",
                "Relatório Tipos de Matrículas"}));
        QCOMPARE(hoje, (QStringList{"12", "1200"}));
        QCOMPARE(total, QStringLiteral("2")); // the footer counts the rows shown
        QVERIFY(dialogs.shown.isEmpty());

        // Rewrites the rights and signs in again, and the routes are then taken anew. A refused
        // route has to show the message and open no window, so abrirRota() must give false.
        entrar(QStringLiteral("NAO"));
        auto negadas = TFactory::New()->Routes();
        for (const auto &rota :
            QList<std::function<void()>>{[&] { negadas->rel_Matriculas(); }, [&] { negadas->rel_MatriculasMes(); },
                [&] { negadas->rel_HistoricoMatriculas(); }, [&] { negadas->lbl_TotalMatriculas(); }}) {
            dialogs.clear();
            QVERIFY(!abrirRota(rota, olhar));
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        }
    }

    // By type: the types newest first in both combos, none chosen; a type
    // chosen lists its enrolments (an empty one those without a type); with
    // a period, "Ativa" searches "ATIVA" and no status lists nothing.
    void enrolmentsByType()
    {
        // Inserted one by one, each with the next generated ID, so CONVÊNIO is the newest and
        // REGULAR the oldest. The combos must list them in the reverse of this order, which puts
        // REGULAR at index 2 for the selection below.
        for (const char *tipo : {"REGULAR", "BOLSA", "CONVÊNIO"})
            SqlDataSet::execute(
                QStringLiteral("insert into TIPO_CADASTRO (ID, TIPO) select ID, :t from SP_GEN_TIPO_CADASTRO_ID"),
                {{QStringLiteral("t"), QString::fromUtf8(tipo)}});
        SqlDataSet::execute(
            QStringLiteral("update MATRICULA set TIPO_MATRICULA = 'REGULAR' where ID in (12, 120, 121)"));
        SqlDataSet::execute(QStringLiteral("update MATRICULA set TIPO_MATRICULA = 'BOLSA' where ID in (1200, 21)"));
        // Only enrolment 3 gets an empty type. 40, 41 and 42 are never given one, and the search
        // by an empty type is expected to list 3 alone.
        SqlDataSet::execute(QStringLiteral("update MATRICULA set TIPO_MATRICULA = '' where ID = 3"));
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TFormRelatorioTipoMatriculas j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Relatório Tipos de Matrículas"));
        QVERIFY(j.cbPesquisar->isHidden() && j.SearchBox1->isHidden());
        // The label has another name in this window, and the shared pointer must still reach it,
        // or the base window could not update the count.
        QCOMPARE(j.lblTotalRegistros->objectName(), QStringLiteral("lblTotalDeRegistros"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")).size(), 9);
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("9"));
        for (QComboBox *c : {j.cbPesquisarTipo, j.cbTipo}) {
            QCOMPARE(c->currentText(), QString());
            QStringList itens;
            for (int i = 0; i < c->count(); ++i)
                itens << c->itemText(i);
            QCOMPARE(itens, (QStringList{"CONVÊNIO", "BOLSA", "REGULAR"}));
        }
        QCOMPARE(j.cbSituacao->currentText(), QString());
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("QTDE. Parcelas")).size(), 9);

        j.cbPesquisarTipo->setCurrentIndex(2);
        QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"12", "120", "121"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
        j.cbPesquisarTipo->setCurrentText(QString());
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")), QStringList{"3"});
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("1"));

        struct Caso
        {
            const char *de;
            const char *situacao;
            const char *tipo;
            QStringList esperadas;
        };
        // All periods end on 12/03/2025. The last case starts in January so as to reach 21, of 28
        // February; the other BOLSA enrolment, 1200, is cancelled and stays out. It comes last on
        // purpose for what follows: its single row is what the refused search must keep and the
        // print must show.
        for (const Caso &c :
            {Caso{"01/03/2025", "Trancada", "REGULAR", {"120", "121"}}, Caso{"01/03/2025", "Ativa", "REGULAR", {"12"}},
                Caso{"01/03/2025", "", "REGULAR", {}}, Caso{"01/01/2025", "Trancada", "BOLSA", {"21"}}}) {
            j.edtData1->setText(QString::fromLatin1(c.de));
            j.edtData2->setText(QStringLiteral("12/03/2025"));
            j.cbSituacao->setCurrentText(QString::fromLatin1(c.situacao));
            j.cbTipo->setCurrentText(QString::fromLatin1(c.tipo));
            QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
            QCOMPARE(ordenadas(coluna(j.DBGrid1, QStringLiteral("Matrícula"))), c.esperadas);
            QCOMPARE(j.lblTotalRegistros->text(), QString::number(c.esperadas.size()));
        }
        QVERIFY(dialogs.shown.isEmpty());
        j.edtData2->setText(QStringLiteral("31/02/2025"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe um data de término valida")});
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")), QStringList{"21"});

        const QString texto = TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, dir.filePath(QStringLiteral("t.pdf")));
        QVERIFY(texto.contains(QStringLiteral("Relatório Tipo de Matrículas")));
        QVERIFY(texto.contains(QStringLiteral("PEDRO ALVES")));
        QVERIFY(!texto.contains(QStringLiteral("MARIA")));
    }

    // "Dados do aluno" and the double click open the student window on the
    // row's student and enrolment, only with its right; nothing on an empty
    // grid; offered only while the student window is part of the program.
    void studentOfTheRow()
    {
        ScriptedDialogs dialogs;
        {
            TFormRelatorioMatriculas semJanela;
            QCOMPARE(semJanela.Dadosdoaluno1->text(), QStringLiteral("Dados do aluno"));
            const Tela *janela = RegistroTelas::tela(RotasMatriculas::cadastroMatriculasAluno);
            QCOMPARE(semJanela.Dadosdoaluno1->isEnabled(), janela && janela->construida());
        }
        // Must come before the next window, whose action is expected to be enabled by it. It also
        // outlives that window, since locals are destroyed in reverse order.
        AlunoSubstituto aluno;
        TFormRelatorioMatriculas j;
        mostrar(j);
        QVERIFY(j.Dadosdoaluno1->isEnabled());
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("josé"));
        j.Dadosdoaluno1->trigger();
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("ana"));
        const QModelIndex celula = j.DBGrid1->model()->index(0, 1);
        const QPoint ponto = j.DBGrid1->visualRect(celula).center();
        // A plain click comes first, as it would from a user, and makes the cell current before
        // the double click arrives.
        QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(aluno.recebidos, (QStringList{"9|121|JOSÉ O'BRIEN", "10|1200|ANA COSTA"}));
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("xavier"));
        j.Dadosdoaluno1->trigger();
        // The window is already open when the right is taken away, so the refusal shows that the
        // right is looked up when the action runs. Neither this nor the empty grid may show a
        // message: the list stays at two and no dialog appears.
        entrar(QStringLiteral("SIM"), QStringLiteral("NAO"));
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("ana"));
        j.Dadosdoaluno1->trigger();
        QCOMPARE(aluno.recebidos.size(), 2);
        QVERIFY(dialogs.shown.isEmpty());
    }

private:
    // Held from init() to cleanup(), so the directory and its database last exactly as long as one
    // test or data row.
    std::unique_ptr<TestProgramDir> m_programa;
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file; without
// it the class has no meta-object, and Qt Test finds its slots through that.
BRV_TEST_MAIN_TELA(TestRelatoriosMatriculas, 1366, 768)
#include "tst_relatorios_matriculas.moc"
