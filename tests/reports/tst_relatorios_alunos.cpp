// The student lists driven as a user drives them: the birthdays of a month
// (students, staff, teachers) across month and year ends and 29 February,
// the contacts of a class picked in its dialog, the students and their
// filter, the students without enrolment, the notes and the dashboard's
// day, each export and print following the grid.
#include "Aplicacao.h"
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Classe.Relatorio.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Filtrar.Pesquisa.Contatos.Alunos.h"
#include "Form.Relatorio.Alunos.h"
#include "Form.Relatorio.Aniversariantes.h"
#include "Form.Relatorio.Contatos.Matriculas.h"
#include "Form.Relatorio.Recado.Alunos.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Values are bound by name from the hash, so a name used twice in a statement, such as :t in
// `dentroDaTurma`, needs one entry.
void exec(const QString &sql, const QVariantHash &p = {}) { SqlDataSet::execute(sql, p); }

// The name is a QVariant so that a student can be stored without one, as the student list test
// does. What a call leaves out becomes no registration date, no marketing and "NAO" for the
// invoice option.
void aluno(int id, const QVariant &nome, const QDate &nascimento, const QDate &cadastro = {},
    const QString &marketing = {}, const QString &optante = QStringLiteral("NAO"))
{
    exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, DATA_NASCIMENTO, DATA_CADASTRO, MARKETING, OPTANTE_NFE, "
                        "TELEFONE) values (:id, :n, :d, :c, :m, :o, '(11)3333-4444')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("d"), nascimento},
            {QStringLiteral("c"), cadastro}, {QStringLiteral("m"), marketing}, {QStringLiteral("o"), optante}});
}

// The status is stored exactly as given; the tests use both "ATIVA" and "Cancelada" to cover the
// two ways of writing it.
void matricula(int id, int aluno, const QString &situacao)
{
    exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, SITAUCAO_MATRICULA) values (:id, :a, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("s"), situacao}});
}

// Ties an enrolment and its student to a class. The class name is built from its number, so class
// 10 is stored as 'TURMA 10'.
void dentroDaTurma(int id, int matricula, int aluno, int turma)
{
    exec(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_MATRICULA, ID_ALUNO, ID_TURMA, TURMA) "
                        "values (:id, :m, :a, :t, 'TURMA ' || :t)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("m"), matricula}, {QStringLiteral("a"), aluno},
            {QStringLiteral("t"), turma}});
}

// The window shown, its first screen read.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

// The grid's values of a column, by its title, in the grid's order.
QStringList coluna(QTableView *grade, const QString &titulo)
{
    // Finds the column by its caption, then fetches the remaining rows before counting, since a
    // model that loads in steps reports just the fetched ones.
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            while (m->canFetchMore({}))
                m->fetchMore({});
            QStringList l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toString();
            return l;
        }
    // A wrong title gives one entry that names it, so it can't be taken for an empty grid and the
    // failed comparison says why.
    return {QStringLiteral("no column ") + titulo};
}

// Takes the list by value, so the caller's order is untouched. Used where the order of the rows
// isn't part of the check. The sort is by text, so "10" would come before "2".
QStringList ordenada(QStringList l)
{
    l.sort();
    return l;
}

void clicarTitulo(QTableView *grade, const QString &titulo)
{
    QHeaderView *h = grade->horizontalHeader();
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo) {
            // Brings the column into view through its first row, so the grid needs at least one
            // row for this to act. The click then falls in the middle of the caption, 5 pixels
            // below its top edge.
            grade->scrollTo(grade->model()->index(0, c));
            QTest::mouseClick(
                h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 5));
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no column ") + titulo));
}

// Clicks the grid's row whose column holds the value.
void clicarLinha(QTableView *grade, const QString &titulo, const QString &valor)
{
    // `coluna` has fetched the rows, so a position in its list is a row number. indexOf() compares
    // whole entries: looking for "1" doesn't stop at "10".
    const QStringList valores = coluna(grade, titulo);
    const int r = int(valores.indexOf(valor));
    QVERIFY2(r >= 0, qPrintable(valores.join(QLatin1Char(','))));
    // The click goes to the first column of the row, whichever column the value was found in.
    const QModelIndex i = grade->model()->index(r, 0);
    grade->scrollTo(i);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
}

// Clicks a button that opens a modal dialog and hands the dialog, once up,
// to `usar`, which must close it.
void comDialogo(QAbstractButton *botao, const std::function<void(QDialog *)> &usar)
{
    // The click doesn't return while the modal dialog is open, so the dialog has to be handled
    // from inside its own event loop. The timer does that: it looks for an active modal dialog
    // every 10 ms.
    bool visto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // No dialog yet means try again at the next tick. Once one has been handled, later ticks
        // do nothing.
        if (!d || visto)
            return;
        // Set before the call because `usar` itself processes events when it clicks and types, and
        // the timer could otherwise enter it a second time.
        visto = true;
        usar(d);
    });
    // Has to start before the click, which blocks until the dialog closes.
    espera.start(10);
    QTest::mouseClick(botao, Qt::LeftButton);
    // Reached after the dialog has closed, or at once if the button opened none, which is the case
    // this catches.
    QVERIFY(visto);
}

} // namespace

// Each test builds its own rows in a fresh database and opens the windows itself; those that
// depend on the current day pin the clock before doing so.
class TestRelatoriosAlunos : public QObject
{
    Q_OBJECT
private slots:
    // The program's folder beside a fresh database: the print finds its
    // templates there.
    void init() { m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh()); }
    void cleanup()
    {
        // Takes back the pinned day, so a test that doesn't set one isn't run on the day of the
        // test before it.
        Clock::pin(QDateTime());
        m_programa.reset();
    }

    // A birthday is the month alone: the last day of a month and the first
    // of the next, the turn of the year and 29 February in a year without
    // one. Opening lists the current month; each month list starts on it.
    void studentBirthdaysOfTheMonth_data()
    {
        // The pinned day, the month name the window must start on, and the names it must list. The
        // names are written in alphabetical order because the test sorts the grid's side alone.
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("nomes");
        // The neighbours stay out: 29 February on one side and 1 April on the other.
        QTest::newRow("March: the 1st and the 31st of any year")
            << QDate(2025, 3, 1) << "Março" << QStringList{"CARLA", "DIEGO"};
        QTest::newRow("February of a common year lists 29 February")
            << QDate(2025, 2, 28) << "Fevereiro" << QStringList{"BEATRIZ"};
        QTest::newRow("31 December: not January") << QDate(2024, 12, 31) << "Dezembro" << QStringList{"FABIO"};
        QTest::newRow("1 January: not December") << QDate(2025, 1, 1) << "Janeiro" << QStringList{"GABI"};
    }
    void studentBirthdaysOfTheMonth()
    {
        QFETCH(QDate, hoje);
        QFETCH(QString, mes);
        QFETCH(QStringList, nomes);
        // Pinned before the window is built, because opening it already lists the month of the
        // current day.
        Clock::pin(QDateTime(hoje, QTime(9, 0)));
        // Birthdays on the edges of their months, in different years, so a search that compared
        // the year or slipped by a day would give other names.
        const QList<std::pair<const char *, QDate>> nascidos{{"BEATRIZ", QDate(2000, 2, 29)},
            {"CARLA", QDate(1990, 3, 31)}, {"DIEGO", QDate(2012, 3, 1)}, {"EDU", QDate(1985, 4, 1)},
            {"FABIO", QDate(2001, 12, 31)}, {"GABI", QDate(2002, 1, 1)}};
        int id = 0;
        // Each student also gets an enrolment, numbered from 101 to 106, since this list shows
        // enrolments beside the names.
        for (const auto &[nome, dia] : nascidos) {
            aluno(++id, QString::fromLatin1(nome), dia);
            matricula(100 + id, id, QStringLiteral("ATIVA"));
        }
        // The report definition is turned into a function that builds the window; the pointer it
        // returns is owned here and deleted at the end of the test.
        std::unique_ptr<QDialog> j(quadro(RelatoriosAniversariantes::alunos())({}));
        // An unchecked cast: it relies on `quadro` building a TFormRelatorioQuadro.
        auto &r = static_cast<TFormRelatorioQuadro &>(*j);
        mostrar(r);
        QCOMPARE(ordenada(coluna(r.DBGrid1, QStringLiteral("Nome"))), nomes);
        QCOMPARE(r.valor("cbMes"), mes);
        QCOMPARE(r.valor("cbMesSituacao"), mes);
    }

    // Opened in March: "Ativa" with "Março" lists the active enrolments
    // only; another month from the list; a typed month or an empty status
    // is refused with the window's message and the rows stay.
    void studentBirthdaysByStatusAndBadMonths()
    {
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        aluno(1, QStringLiteral("ANA"), QDate(1990, 3, 5));
        aluno(2, QStringLiteral("BIA"), QDate(1995, 3, 20));
        aluno(3, QStringLiteral("CAIO"), QDate(1999, 5, 2));
        // Student 1 has two enrolments, 11 and 13, and therefore two rows. Enrolment 14 belongs to
        // a May birthday and must be missing from the March list.
        matricula(11, 1, QStringLiteral("ATIVA"));
        matricula(12, 2, QStringLiteral("Cancelada"));
        matricula(13, 1, QStringLiteral("Finalizada"));
        matricula(14, 3, QStringLiteral("ATIVA"));
        ScriptedDialogs dialogs;
        std::unique_ptr<QDialog> j(quadro(RelatoriosAniversariantes::alunos())({}));
        auto &r = static_cast<TFormRelatorioQuadro &>(*j);
        mostrar(r);
        QCOMPARE(ordenada(coluna(r.DBGrid1, QStringLiteral("Matrícula"))), (QStringList{"11", "12", "13"}));

        // The status list says "Ativa" and the table holds "ATIVA"; enrolment 11 must be found all
        // the same. The month beside it is left at March, where the window opened.
        r.controle<QComboBox>("cbSituacao")->setCurrentText(QStringLiteral("Ativa"));
        QTest::mouseClick(r.controle<QPushButton>("sbPesquisarSituacao"), Qt::LeftButton);
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Matrícula")), QStringList{"11"});
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Situação")), QStringList{"ATIVA"});

        r.controle<QComboBox>("cbMes")->setCurrentText(QStringLiteral("Maio"));
        QTest::mouseClick(r.controle<QPushButton>("sbPesquisarMes"), Qt::LeftButton);
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Nome")), QStringList{"CAIO"});
        QVERIFY(dialogs.shown.isEmpty());

        // "Marco" without its cedilla is no month name. The search must be refused, not run with
        // an unknown month.
        r.controle<QComboBox>("cbMes")->setCurrentText(QStringLiteral("Marco"));
        QTest::mouseClick(r.controle<QPushButton>("sbPesquisarMes"), Qt::LeftButton);
        r.controle<QComboBox>("cbSituacao")->setCurrentText(QString());
        QTest::mouseClick(r.controle<QPushButton>("sbPesquisarSituacao"), Qt::LeftButton);
        // The two messages in the order of the two clicks, with nothing shown for the valid
        // searches before them.
        QCOMPARE(dialogs.texts(),
            (QStringList{"ERRO! Selecione por qual mês deseja pesquisar",
                "ERRO! Selecione por qual situação do aluno deseja pesquisar"}));
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Nome")), QStringList{"CAIO"});
    }

    // Staff: "Maio" lists May; the export writes the staff view's May rows
    // under its column names; no dataset of the window holds the password
    // digest. Teachers: the picker on 17 July lists July, shown as "julho".
    void staffAndTeacherBirthdays()
    {
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        // Stores a recognisable text as the password digest and the name as the user name too,
        // since :n is used twice.
        auto funcionario = [](int id, const char *nome, const QDate &dia) {
            exec(QStringLiteral("insert into CADASTRO_FUNCIONARIOS (ID, NOME, USUARIO, SENHA, DATA_NASCIMENTO, ATIVO) "
                                "values (:id, :n, :n, 'digest-secreto', :d, 'SIM')"),
                {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)},
                    {QStringLiteral("d"), dia}});
        };
        // The first and the last day of May, plus one March birthday that the window lists on
        // opening and the May search must drop.
        funcionario(51, "MARIA MAIO", QDate(1980, 5, 31));
        funcionario(52, "JOAO MAIO", QDate(1990, 5, 1));
        funcionario(53, "PEDRO MARCO", QDate(1985, 3, 15));
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        std::unique_ptr<QDialog> j(quadro(RelatoriosAniversariantes::funcionarios())({}));
        auto &r = static_cast<TFormRelatorioQuadro &>(*j);
        mostrar(r);
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Nome do funcionário")), QStringList{"PEDRO MARCO"});
        r.controle<QComboBox>("cbMes")->setCurrentText(QStringLiteral("Maio"));
        QTest::mouseClick(r.controle<QPushButton>("sbPesquisar"), Qt::LeftButton);
        QCOMPARE(ordenada(coluna(r.DBGrid1, QStringLiteral("Nome do funcionário"))),
            (QStringList{"JOAO MAIO", "MARIA MAIO"}));
        // Queued before the click, because the export takes its file name from here instead of
        // from a user.
        dialogs.files.enqueue(dir.filePath(QStringLiteral("f.csv")));
        QTest::mouseClick(r.sbexportar, Qt::LeftButton);
        QFile f(dir.filePath(QStringLiteral("f.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString csv = QString::fromLocal8Bit(f.readAll());
        const QStringList linhas = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One header line and the two May rows, so the export follows the last search and not the
        // month the window opened on.
        QCOMPARE(linhas.size(), 3);
        // The export is headed by column names such as DATA_NASCIMENTO, not by the captions seen
        // in the grid.
        QVERIFY2(linhas.at(0).startsWith(QStringLiteral("ID;NOME;DATA_NASCIMENTO;DATA_CADASTRO;CPF;")),
            qPrintable(linhas.at(0)));
        QVERIFY(csv.contains(QStringLiteral("MARIA MAIO")) && csv.contains(QStringLiteral("JOAO MAIO")));
        QVERIFY(!csv.contains(QStringLiteral("PEDRO")) && !csv.contains(QStringLiteral("SENHA")));
        // The column must be missing from the loaded data, not just from the export. The query may
        // hold no asterisk either, so a column of the table can't come in without being named.
        QVERIFY(!r.consulta().dados().findField(QStringLiteral("SENHA")));
        QVERIFY(!r.consulta().dados().sql().contains(QStringLiteral("*")));

        // The last day of July and the first of August are the pair that tells the month's end;
        // the third teacher is the one listed on opening in March.
        exec(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, DATA_NASCIMENTO) values "
                            "(1, 'ANA JULHO', '1970-07-31')"));
        exec(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, DATA_NASCIMENTO) values "
                            "(2, 'BETO AGOSTO', '1970-08-01')"));
        exec(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, DATA_NASCIMENTO) values "
                            "(3, 'CIDA MARCO', '2000-03-01')"));
        TFormRelatorioProfessoresAniversariantes p;
        mostrar(p);
        QCOMPARE(coluna(p.DBGrid1, QStringLiteral("Nome")), QStringList{"CIDA MARCO"});
        // The day in the picker doesn't count: the 17th is chosen and the teacher born on the 31st
        // must be found.
        p.dtpMes->setDate(QDate(2025, 7, 17));
        QCOMPARE(p.dtpMes->text(), QStringLiteral("julho"));
        QTest::mouseClick(p.controle<QPushButton>("sbPesquisar"), Qt::LeftButton);
        QCOMPARE(coluna(p.DBGrid1, QStringLiteral("Nome")), QStringList{"ANA JULHO"});
    }

    // The contacts of one class: class 1 while 10 to 19 exist lists class 1
    // only; "Voltar" alone changes nothing, a class clicked then "Voltar"
    // filters; "Confirmar" on an empty list leaves the dialog open. One
    // line per student and class, with the first guardian registered.
    void contactsOfAClass()
    {
        // Class numbers that all begin with 1, so a filter comparing them as text from the left
        // would mix them up. No student is placed in class 19.
        for (int t : {1, 10, 12, 19})
            exec(QStringLiteral("insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, ATIVA) values "
                                "(:t, 'TURMA ' || :t, 'SEGUNDA', '08:00', 'Sim')"),
                {{QStringLiteral("t"), t}});
        aluno(1, QStringLiteral("ANA"), QDate(2000, 1, 1));
        aluno(2, QStringLiteral("BIA"), QDate(2000, 1, 1));
        aluno(3, QStringLiteral("CAIO"), QDate(2000, 1, 1));
        matricula(11, 1, QStringLiteral("ATIVA"));
        matricula(12, 2, QStringLiteral("ATIVA"));
        matricula(13, 3, QStringLiteral("ATIVA"));
        // One student for each of the classes 1, 10 and 12, so the name left in the grid tells
        // which class was applied.
        dentroDaTurma(1, 11, 1, 1);
        dentroDaTurma(2, 12, 2, 10);
        dentroDaTurma(3, 13, 3, 12);
        // Guardian 7 is inserted before guardian 5, yet 5 is the one expected: first means the
        // lowest ID, not the order of insertion.
        for (const auto &[id, nome] : {std::pair{7, "MAE DA ANA"}, std::pair{5, "PAI DA ANA"}})
            exec(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME) values (:id, 1, :n)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}});

        ScriptedDialogs dialogs;
        TFormRelatorioListaContatosMatriculas j;
        mostrar(j);
        auto *filtrar = j.controle<QPushButton>("sbFiltrar");
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Nome"))), (QStringList{"ANA", "BIA", "CAIO"}));
        // A student with two guardians still has one row, so the name appears once.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Responsável")).count(QStringLiteral("PAI DA ANA")), 1);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Dias")), (QStringList{"SEGUNDA", "SEGUNDA", "SEGUNDA"}));

        // First visit: click class 1 and confirm. Students of classes 10 and 12 must not come
        // along.
        comDialogo(filtrar, [](QDialog *d) {
            auto *f = qobject_cast<TFormFiltrarContatosAlunos *>(d);
            QCOMPARE(f->windowTitle(), QStringLiteral("Filtrar pesquisa"));
            clicarLinha(f->DBGrid1, QStringLiteral("Código"), QStringLiteral("1"));
            QTest::mouseClick(f->sbConfirmar, Qt::LeftButton);
        });
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Nome")), QStringList{"ANA"});

        // Second visit: going back without clicking a class must leave the filter of the first
        // visit in place.
        comDialogo(filtrar, [](QDialog *d) {
            QTest::mouseClick(qobject_cast<TFormFiltrarContatosAlunos *>(d)->sbVoltar, Qt::LeftButton);
        });
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Nome")), QStringList{"ANA"});

        // Third visit, all in one dialog: a search without result, a refused confirmation, then a
        // new search and a clicked class.
        comDialogo(filtrar, [](QDialog *d) {
            auto *f = qobject_cast<TFormFiltrarContatosAlunos *>(d);
            QTest::keyClicks(f->SearchBox1, QStringLiteral("nenhuma"));
            QTest::keyClick(f->SearchBox1, Qt::Key_Return);
            QCOMPARE(f->DBGrid1->model()->rowCount(), 0);
            QTest::mouseClick(f->sbConfirmar, Qt::LeftButton);
            // Still open after the confirmation, so the user can search again, which the next
            // steps do.
            QVERIFY(f->isVisible());
            f->SearchBox1->clear();
            // Part of the name in small letters must find 'TURMA 12'. The box was cleared first,
            // or this text would follow the earlier one.
            QTest::keyClicks(f->SearchBox1, QStringLiteral("turma 1"));
            QTest::keyClick(f->SearchBox1, Qt::Key_Return);
            clicarLinha(f->DBGrid1, QStringLiteral("Código"), QStringLiteral("12"));
            QTest::mouseClick(f->sbVoltar, Qt::LeftButton);
        });
        // Student 3 of class 12: this time going back did apply the class, because a row had been
        // clicked.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Nome")), QStringList{"CAIO"});
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The student list: "Nome" with an empty box lists every student with a
    // name; "sim" finds "SIM"; a cleared marketing list keeps the rows;
    // the filter's period includes both ends, an empty marketing text finds
    // the students without one, and closing it without its button keeps
    // the rows. Its pickers start on today and the same day next month,
    // that month's last day when it is shorter.
    void studentListAndItsFilter()
    {
        // 31 January is chosen because the next month has no such day: the filter's end date has
        // to fall back to 28 February 2025.
        Clock::pin(QDateTime(QDate(2025, 1, 31), QTime(9, 0)));
        exec(QStringLiteral("insert into MARKETING (ID, MARKETING) values (1, 'INSTAGRAM')"));
        // One birth date for everyone, as this test doesn't look at it.
        const QDate n(2000, 1, 1);
        // The registrations surround March: its first and last day, two on the 10th and one on 1
        // April. Student 2 is the one without marketing, student 4 the one without a name, and
        // student 1 the one with "SIM".
        aluno(1, QStringLiteral("ANA"), n, QDate(2025, 3, 1), QStringLiteral("INSTAGRAM"), QStringLiteral("SIM"));
        aluno(2, QStringLiteral("BRUNO"), n, QDate(2025, 3, 10), QString());
        aluno(3, QStringLiteral("CAIO"), n, QDate(2025, 3, 31), QStringLiteral("INSTAGRAM"));
        aluno(4, QVariant(), n, QDate(2025, 3, 10), QStringLiteral("INSTAGRAM"));
        aluno(5, QStringLiteral("DORA"), n, QDate(2025, 4, 1), QStringLiteral("INSTAGRAM"));
        ScriptedDialogs dialogs;
        TFormRelatorioAlunos j;
        mostrar(j);
        // On opening the highest code comes first and the student without a name is included; the
        // name search that follows drops him.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QStringList{"5", "4", "3", "2", "1"}));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome"));
        j.SearchBox1->setFocus();
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"1", "2", "3", "5"}));

        auto *optante = j.controle<QComboBox>("cbOptanteNfe");
        optante->setCurrentText(QStringLiteral("sim"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QStringList{"1"});
        auto *marketing = j.controle<QComboBox>("cbMarketing");
        // The choices come from the MARKETING table: the row inserted above must be the first
        // entry.
        QCOMPARE(marketing->findText(QStringLiteral("INSTAGRAM")), 0);
        marketing->setCurrentText(QStringLiteral("INSTAGRAM"));
        // Student 4 is back and "SIM" no longer limits the rows, so each of these searches
        // replaces the one before instead of narrowing it.
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"1", "3", "4", "5"}));
        marketing->setCurrentText(QString());
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"1", "3", "4", "5"}));

        auto *fltrar = j.findChild<QPushButton *>(QStringLiteral("sbFiltrar"));
        QCOMPARE(fltrar->text(), QStringLiteral("Fltrar"));
        // Opens the filter, checks what its pickers start on, then fills the fields and presses
        // its button, which also closes it. Because the check runs at each opening, values typed
        // the last time must not remain.
        auto filtrar = [&](const QString &texto, const QString &de, const QString &ate) {
            comDialogo(fltrar, [&](QDialog *d) {
                auto *f = qobject_cast<TFormRelatorioAlunosFiltrar *>(d);
                QCOMPARE(f->windowTitle(), QStringLiteral("Filtrar alunos"));
                QCOMPARE(f->edtDataInicial->text(), QStringLiteral("31/01/2025"));
                QCOMPARE(f->edtDataFinal->text(), QStringLiteral("28/02/2025"));
                f->cbMarketing->setCurrentText(texto);
                f->edtDataInicial->setText(de);
                f->edtDataFinal->setText(ate);
                QTest::mouseClick(f->sbFiltrar, Qt::LeftButton);
            });
        };
        // Students 1 and 3 lie on the two ends of the period and count; student 5, one day later,
        // doesn't, and student 2 has no marketing.
        filtrar(QStringLiteral("INSTAGRAM"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"1", "3", "4"}));
        // An empty text is itself a condition: it leaves student 2 alone and doesn't bring back 1,
        // 3 and 4 from the same period.
        filtrar(QString(), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QStringList{"2"});
        comDialogo(fltrar, [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QStringList{"2"});
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Without enrolment: a student with any enrolment (a cancelled one too)
    // is out; a name search, then the button brings every row back.
    void studentsWithoutEnrolment()
    {
        const QDate n(2000, 1, 1);
        aluno(1, QStringLiteral("ANA"), n);
        aluno(2, QStringLiteral("ANDRE"), n);
        aluno(3, QStringLiteral("BIA"), n);
        aluno(4, QStringLiteral("CAIO"), n);
        // Cancelled, but an enrolment nonetheless, so student 2 must not be listed.
        matricula(10, 2, QStringLiteral("Cancelada"));
        std::unique_ptr<QDialog> j(quadro(RelatoriosAlunos::semMatriculas())({}));
        auto &r = static_cast<TFormRelatorioQuadro &>(*j);
        mostrar(r);
        QCOMPARE(ordenada(coluna(r.DBGrid1, QStringLiteral("Nome"))), (QStringList{"ANA", "BIA", "CAIO"}));
        QCOMPARE(r.cbPesquisar->currentText(), QStringLiteral("Nome"));
        // Student 2's name also contains "an". Its absence shows that the search works within the
        // students without enrolment, and the small letters must find names stored in capitals.
        QTest::keyClicks(r.SearchBox1, QStringLiteral("an"));
        QTest::keyClick(r.SearchBox1, Qt::Key_Return);
        QCOMPARE(coluna(r.DBGrid1, QStringLiteral("Nome")), QStringList{"ANA"});
        QTest::mouseClick(r.controle<QPushButton>("sbTodos"), Qt::LeftButton);
        QCOMPARE(ordenada(coluna(r.DBGrid1, QStringLiteral("Nome"))), (QStringList{"ANA", "BIA", "CAIO"}));
    }

    // Notes: the dashboard route lists today's unseen notes, the rows the
    // counter counts (a seen one of today and an unseen one of yesterday
    // are out); "Visto" "Sim" lists the seen ones as stored; a title sort
    // then print keeps the grid's rows and order.
    void notesAndTheDashboardDay()
    {
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
        // Code, day of the notice, seen or not, and text. With today at 10 March, note 1 alone is
        // both of today and unseen; each of the others misses at least one of the two.
        const QList<std::tuple<int, QDate, const char *, const char *>> notas{
            {1, QDate(2025, 3, 10), "Nao", "LEVAR O LIVRO"}, {2, QDate(2025, 3, 10), "Sim", "RECADO VISTO HOJE"},
            {3, QDate(2025, 3, 9), "Nao", "RECADO DE ONTEM"}, {4, QDate(2025, 3, 11), "Sim", "RECADO DE AMANHA"}};
        for (const auto &[id, aviso, visto, texto] : notas)
            exec(QStringLiteral("insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, RECADO, "
                                "DATA_AVISO, HORA_AVISO, VISTO) values (:id, 1, 'ANA', 10 + :id, :r, :d, '08:00', :v)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("r"), QString::fromLatin1(texto)},
                    {QStringLiteral("d"), aviso}, {QStringLiteral("v"), QString::fromLatin1(visto)}});
        // Gives employee 3 the right to the notes report. Earlier rows are removed first so that
        // this one decides, and its ID comes from the database's own procedure.
        exec(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
        exec(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, REL_RECADOS) "
                            "select ID, 3, 'ANA', 'SIM' from SP_GEN_ACESSO_RECURSOS_ID"));
        // The session starts after the right is stored, and the route further down opens the
        // window as this employee.
        Sessao::entrar(3, QStringLiteral("ANA"));
        QCOMPARE(TClasseEntityExibirRecados::New()->exibirTotalRecadosAlunos(),
            QStringLiteral(" Há 1 recado(s) anotado(s) para hoje"));
        QStringList doDia;
        bool visto = false;
        QTimer espera;
        // The same waiting as in `comDialogo`, written out because a route and not a button opens
        // the window. The rows are read before the window is closed.
        connect(&espera, &QTimer::timeout, [&] {
            auto *w = qobject_cast<TFormRelatorioRecadoAlunos *>(QApplication::activeModalWidget());
            if (!w || visto)
                return;
            visto = true;
            doDia = coluna(w->DBGrid1, QStringLiteral("Código"));
            w->close();
        });
        // Started ahead of the route, which doesn't return until the window is closed.
        espera.start(10);
        TFactory::New()->Routes()->lbl_TotalRecados();
        QVERIFY(visto);
        QCOMPARE(doDia, QStringList{"1"});

        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        // Built directly instead of through the route, so it opens on the notes of all four rows,
        // not on today's.
        TFormRelatorioRecadoAlunos j;
        mostrar(j);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QStringList{"4", "3", "2", "1"}));
        j.controle<QComboBox>("cbVisto")->setCurrentText(QStringLiteral("Sim"));
        QTest::mouseClick(j.controle<QPushButton>("sbVisto"), Qt::LeftButton);
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"2", "4"}));
        // The same word in capitals finds nothing: unlike the name searches, this one respects
        // letter case.
        j.controle<QComboBox>("cbVisto")->setCurrentText(QStringLiteral("SIM"));
        QTest::mouseClick(j.controle<QPushButton>("sbVisto"), Qt::LeftButton);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QStringList());
        // Brings notes 2 and 4 back, as the sort and the print need rows.
        j.controle<QComboBox>("cbVisto")->setCurrentText(QStringLiteral("Sim"));
        QTest::mouseClick(j.controle<QPushButton>("sbVisto"), Qt::LeftButton);
        // After two clicks on the title the codes must run from high to low, 4 before 2, and the
        // print is then held to that order.
        clicarTitulo(j.DBGrid1, QStringLiteral("Código"));
        clicarTitulo(j.DBGrid1, QStringLiteral("Código"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QStringList{"4", "2"}));
        const QString texto = TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, dir.filePath(QStringLiteral("r.pdf")));
        QVERIFY(texto.contains(QStringLiteral("Relatório Recados (Resumo)")));
        // Checked on its own because indexOf() gives -1 for a missing text, and -1 would pass the
        // order check on the next line.
        QVERIFY(texto.indexOf(QStringLiteral("RECADO DE AMANHA")) >= 0);
        QVERIFY(texto.indexOf(QStringLiteral("RECADO DE AMANHA")) < texto.indexOf(QStringLiteral("RECADO VISTO HOJE")));
        // Notes 1 and 3 are unseen and so outside the grid; their texts must not reach the print
        // either. The student's name isn't part of this summary.
        QVERIFY(!texto.contains(QStringLiteral("LEVAR O LIVRO")) && !texto.contains(QStringLiteral("ONTEM")));
        QVERIFY(!texto.contains(QStringLiteral("ANA")));

        // Both days count, which gives notes 1, 2 and 3, while note 4 of 11 March stays out. Notes
        // 1 and 3 being unseen shows that the "Visto" search is no longer in force.
        j.controle<QLineEdit>("edtDataInicial")->setText(QStringLiteral("09/03/2025"));
        j.controle<QLineEdit>("edtDataFinal")->setText(QStringLiteral("10/03/2025"));
        QTest::mouseClick(j.controle<QPushButton>("sbPesquisarData"), Qt::LeftButton);
        QCOMPARE(ordenada(coluna(j.DBGrid1, QStringLiteral("Código"))), (QStringList{"1", "2", "3"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

private:
    // Replaced in `init` and released in `cleanup`, so each test has its own program folder and
    // database.
    std::unique_ptr<TestProgramDir> m_programa;
};

// Runs the tests against a screen of 1366 by 768.
BRV_TEST_MAIN_TELA(TestRelatoriosAlunos, 1366, 768)
#include "tst_relatorios_alunos.moc"
