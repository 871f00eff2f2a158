// The student's record sheet and the enrolment list, driven as a user: the
// sheet opened on an enrolment (the student window's way, no right read) or
// from the menu and searched, an enrolment chosen among a student's; the
// list searched by text, by date and status, its details following the
// enrolment under the cursor; each page's print and the whole sheet's; the
// search box of the report windows following the field chosen.
#include "Aplicacao.h"
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Relatorio.Ficha.Matricula.Aluno.dois.h"
#include "Form.Relatorio.Estoque.h"
#include "Form.Relatorio.Lista.Matriculas.h"
#include "Form.Relatorio.Quadro.h"
#include "Interfaces.Routes.h"
#include "GridModel.h"
#include "Paginas.Ficha.Aluno.h"
#include "Rotas.Relatorios.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Fills a new database with three students and six enrolments, then works the record sheet and the
// enrolment list through typed keys, clicks and menu routes, reading the results back from grids,
// labels, dialogs and printed PDFs. The free functions insert rows and read grids; the test slots
// rely on exactly the values those functions and init() write, so a changed name, number, date or
// amount has to be changed in the expectations too. The database is rebuilt around each test, so
// no test depends on another. A ScriptedDialogs object collects the messages shown while it lives,
// and most tests require that it stays empty.
void exec(const QString &sql, const QVariantHash &p = {}) { SqlDataSet::execute(sql, p); }

// The city is the same for each student, and theWholeSheetPrints() looks for it in the print. The
// name is read as UTF-8 because it can carry accents; the CPF goes through Latin-1 and holds
// digits and punctuation.
void aluno(int id, const char *nome, const char *cpf)
{
    exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, CPF, CIDADE) values (:i, :n, :c, 'SANTOS')"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("c"), QString::fromLatin1(cpf)}});
}

// The student's name is stored again in the enrolment, so a caller has to pass the same name it
// gave to aluno(). Package 5 and the value 80 are fixed: the "Cód. Pacote" search and the "R$
// 80,00" in the prints depend on them. The misspelt status column in the SQL is the name the
// insert uses and has to match the table.
void matricula(int id, int aluno, const char *nome, const QDate &data, const char *situacao)
{
    exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA, SITAUCAO_MATRICULA, "
                        "ID_PACOTE, PACOTE, VALOR_MATRICULA) values (:i, :a, :n, :d, :s, 5, 'INGLÊS', 80)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("d"), data}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// A class, a module and a material of an enrolment, each named after it.
void detalhes(int id, int matricula, int aluno, const QString &sufixo)
{
    // One set of bindings serves the three inserts, so the same id is used once in each table and
    // has to be new to all three. The suffix is joined on in SQL: "DOZE" becomes "TURMA DOZE",
    // "MÓDULO DOZE" and "LIVRO DOZE", which lets a test tell which enrolment a page is showing.
    const QVariantHash p{{QStringLiteral("i"), id}, {QStringLiteral("m"), matricula}, {QStringLiteral("a"), aluno},
        {QStringLiteral("s"), sufixo}};
    exec(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, TURMA, DIAS, HORARIOS, SALA) "
                        "values (:i, :a, :m, 'TURMA ' || :s, 'SEGUNDA', '08:00', 'SALA 1')"),
        p);
    exec(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_ALUNO, ID_MATRICULA, MODULO) "
                        "values (:i, :a, :m, 'MÓDULO ' || :s)"),
        p);
    // Price 50, quantity 2 and total 100 agree with each other; the total is written here and not
    // computed. The materials print is expected to show "R$ 50,00" and "R$ 100,00".
    exec(QStringLiteral("insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, ID_MATRICULA, ID_PRODUTO, PRODUTO, VALOR, "
                        "QUANTIDADE, VALOR_TOTAL) values (:i, :a, :m, 9, 'LIVRO ' || :s, 50, 2, 100)"),
        p);
}

// The student's name is selected from CADASTRO_ALUNO, so aluno() has to run first. With an unknown
// student the select yields no row and the insert adds nothing.
void responsavel(int id, int aluno, const char *nome)
{
    exec(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME_ALUNO, NOME) "
                        "select :i, :a, NOME, :n from CADASTRO_ALUNO where ID = :a"),
        {{QStringLiteral("i"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
}

// The grid's values of a column, by its title, in the grid's order.
QStringList coluna(QTableView *grade, const QString &titulo)
{
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            // A model that loads its rows in portions counts only those already fetched, so the
            // rest is drawn in before rowCount() is used. Without this a long list could be
            // compared by its first portion.
            while (m->canFetchMore({}))
                m->fetchMore({});
            QStringList l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toString();
            return l;
        }
    // An unknown title gives one telling entry and not an empty list, so a renamed column fails
    // the comparison with its title in the message and cannot pass for a column without rows.
    return {QStringLiteral("no column ") + titulo};
}

// The order is that of text, not of numbers: "125" comes before "13" because '2' is less than '3'.
// Expected lists of enrolment numbers have to be written in this order.
QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

void clicarCelula(QTableView *grade, int linha)
{
    // The row is brought into view first, since visualRect() of a row scrolled out lies outside
    // the visible area and the click would miss it. The click goes to the viewport, which is the
    // widget that receives an item view's mouse events. The row has to exist in the model.
    grade->scrollTo(grade->model()->index(linha, 0));
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(linha, 0)).center());
}

void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    // Focus and typed keys depend on the window being active, so the helper waits for that after
    // show(). The next check requires the whole frame, title bar included, to fit the free area of
    // the screen, so a window that grows too large fails here.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// Every barcode zbarimg reads on the PDF's first page.
QStringList codigos(const QString &pdf)
{
    // With -singlefile, pdftoppm adds only ".png" to this prefix and no page number, which is why
    // the file name passed to zbarimg below can be built in advance.
    const QString png = pdf + QStringLiteral("-p");
    QProcess::execute(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, png});
    // zbarimg writes one line per code as type, colon and content, for example "CODE-128:1". The
    // empty piece after the last line break is dropped, so a page without a barcode gives an empty
    // list. The wait ends after 60 seconds at the latest.
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png + QStringLiteral(".png")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test, except init(), cleanup() and those ending in _data,
// which supply rows to the test of the same name. init() and cleanup() run around each data row as
// well, so a row that changes a window or a table leaves nothing behind for the next.
class TestFichaAluno : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The program directory and its database have to exist before the first insert, since the
        // inserts below are meant for that database.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        aluno(1, "ANA LIMA", "111.111.111-11");
        aluno(2, "BRUNO REIS", "222.222.222-22");
        aluno(3, "JOÃO ALVES", "333.333.333-33");
        // Five of the six numbers begin with 12, so a search for "12" has to be narrowed by status
        // and an exact lookup of 12 must not catch 120 or 125. Each student has two enrolments
        // with different statuses. The dates sit on the edges of January 2024: 31 December, 1 and
        // 31 January, and 1 February.
        matricula(12, 1, "ANA LIMA", QDate(2024, 1, 5), "ATIVA");
        matricula(120, 2, "BRUNO REIS", QDate(2024, 1, 31), "ATIVA");
        matricula(1234, 3, "JOÃO ALVES", QDate(2023, 12, 31), "ATIVA");
        matricula(125, 1, "ANA LIMA", QDate(2024, 1, 31), "Cancelada");
        matricula(13, 2, "BRUNO REIS", QDate(2024, 2, 1), "Cancelada");
        matricula(126, 3, "JOÃO ALVES", QDate(2024, 1, 1), "Finalizada");
        // João has no guardian, and only enrolments 12, 125 and 120 get details. Tests that
        // compare classes, modules or materials therefore work with Ana, or with Bruno's 120.
        responsavel(1, 1, "MARIA LIMA");
        responsavel(2, 2, "PAULO REIS");
        detalhes(1, 12, 1, QStringLiteral("DOZE"));
        detalhes(2, 125, 1, QStringLiteral("CENTO VINTE CINCO"));
        detalhes(3, 120, 2, QStringLiteral("CENTO VINTE"));
        // Existing company rows are removed so that the printed header can only come from the
        // school inserted next.
        exec(QStringLiteral("delete from DADOS_EMPRESA"));
        exec(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                            "values (1, 'ESCOLA BRENVALDOR', '12.345.678/0001-90')"));
    }
    // The old directory is released here and not by the assignment in init(), because make_unique
    // would build the new one there before the old one was destroyed, and the two would exist at
    // once for a moment.
    void cleanup() { m_programa.reset(); }

    // The student window's entry: the sheet on enrolment 12 (not 120, whose
    // number starts the same), for an employee without the sheet's right.
    void openedOnAnEnrolmentWithoutTheRight()
    {
        // Any rights row employee 3 already has is deleted first, so the 'NAO' inserted next is
        // the only answer a lookup can find. The new row's ID is drawn from the generator
        // procedure.
        exec(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
        exec(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, REL_FICHA_ALUNO) "
                            "select ID, 3, 'ANA', 'NAO' from SP_GEN_ACESSO_RECURSOS_ID"));
        Sessao::entrar(3, QStringLiteral("ANA"));
        ScriptedDialogs dialogs;
        QString nome;
        QStringList turmas;
        QStringList matriculas;
        // The route opens the sheet as a modal window and returns only when it closes, so the
        // checks cannot simply follow the call. A timer running inside the modal loop finds the
        // window, copies what it shows into these locals and closes it. The flag keeps later ticks
        // from reading again and afterwards proves that the window did open.
        bool visto = false;
        QTimer espera;
        connect(&espera, &QTimer::timeout, this, [&] {
            auto *j = qobject_cast<TFormRelatorioFichaMatriculaAluno2 *>(QApplication::activeModalWidget());
            if (!j || visto)
                return;
            visto = true;
            nome = j->lblNome->text();
            turmas = coluna(j->paginas->grade(3), QStringLiteral("Turma"));
            matriculas = coluna(j->paginas->grade(1), QStringLiteral("Matrícula"));
            j->close();
        });
        // The timer has to be running before the route is called; started after it, nothing would
        // close the window and the test would hang.
        espera.start(10);
        TFactory::New()->Routes()->rel_fichaAlunomatriculas(12);
        QVERIFY(visto);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        // The sheet is read while open and compared only here, after it has closed, so a mismatch
        // cannot leave the modal window standing.
        QCOMPARE(nome, QStringLiteral("Aluno(a): ANA LIMA"));
        QCOMPARE(turmas, QStringList{QStringLiteral("TURMA DOZE")});
        // Both of Ana's enrolments are listed although the sheet was opened on 12, whereas the
        // classes page holds only those of 12. The rows are sorted because their order on the page
        // is not what is being tested.
        QCOMPARE(ordenadas(matriculas), (QStringList{QStringLiteral("12"), QStringLiteral("125")}));
        // From the menu the right is read.
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->rel_fichaAlunomatriculas());
        // EAbort itself carries no text for the user; the refusal is read from the dialog. No
        // dialog had been shown before this call, so the last one belongs to it.
        QCOMPARE(dialogs.texts().last(), QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
    }

    // From the menu: nothing shown, six pages with their columns and no
    // row; the sheet prints the school's header and empty fields; a click
    // on the enrolments page before any student is refused.
    void fromTheMenuEmpty()
    {
        ScriptedDialogs dialogs;
        // The window is built directly and not through the route, so the employee's right plays no
        // part in this test.
        TFormRelatorioFichaMatriculaAluno2 j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Ficha de matrícula do aluno"));
        QCOMPARE(j.lblNome->text(), QStringLiteral("Aluno(a):"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matrícula"));
        // Pages 0 to 5 are student, enrolments, guardians, classes, modules and materials. Having
        // columns but no rows shows that each grid already has its layout before a search.
        for (int p = 0; p < 6; ++p) {
            QCOMPARE(j.paginas->grade(p)->model()->rowCount(), 0);
            QVERIFY(j.paginas->grade(p)->model()->columnCount() > 0);
        }
        QCOMPARE(j.paginas->atual(), 0);
        // Buttons are found by object name, so renaming one in the window breaks this lookup. The
        // "selecionado" property has to move with the page: true on the button clicked, false on
        // the one left.
        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("pnlMateriais")), Qt::LeftButton);
        QCOMPARE(j.paginas->atual(), 5);
        QCOMPARE(j.findChild<QPushButton *>(QStringLiteral("pnlMateriais"))->property("selecionado").toBool(), true);
        QCOMPARE(j.findChild<QPushButton *>(QStringLiteral("pnlDadosAluno"))->property("selecionado").toBool(), false);

        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimirFicha, dialogs, dir.filePath(QStringLiteral("f.pdf")));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        for (const char *t : {"Ficha de cadastro e matrícula do aluno", "ESCOLA BRENVALDOR", "12.345.678/0001-90",
                 "Dados do aluno", "Dados do Responsável", "Nome do pai:", "vlr. Por parc:"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        // Ana is the first student in the table, so a print that took an arbitrary record when
        // none was chosen would show her name.
        QVERIFY(!texto.contains(QLatin1String("ANA LIMA")));
    }

    // Searched by a name however typed: the first of the student's
    // enrolments fills the pages; a click on the other one replaces the
    // guardian, class, module and material pages; a search that finds
    // nothing, or a column typed into the combo, keeps the pages, and an
    // enrolment clicked while no student is found is refused.
    void searchAndChooseAnEnrolment_data()
    {
        // The columns are the field chosen, the text typed and the label expected. "ana" and
        // "joao" find names stored in capitals and with an accent, and "222." shows that part of a
        // CPF is enough.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nome");
        QTest::newRow("name in lower case") << "Nome"
                                            << "ana"
                                            << "Aluno(a): ANA LIMA";
        QTest::newRow("name without its accent") << "Nome"
                                                 << "joao"
                                                 << "Aluno(a): JOÃO ALVES";
        QTest::newRow("student code") << "Código do aluno"
                                      << "1"
                                      << "Aluno(a): ANA LIMA";
        QTest::newRow("enrolment number") << "Matrícula"
                                          << "125"
                                          << "Aluno(a): ANA LIMA";
        QTest::newRow("CPF") << "CPF"
                             << "222."
                             << "Aluno(a): BRUNO REIS";
    }
    void searchAndChooseAnEnrolment()
    {
        QFETCH(QString, item);
        QFETCH(QString, texto);
        QFETCH(QString, nome);
        ScriptedDialogs dialogs;
        TFormRelatorioFichaMatriculaAluno2 j;
        mostrar(j);
        j.cbPesquisar->setCurrentText(item);
        QTest::keyClicks(j.SearchBox1, texto);
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        QCOMPARE(j.lblNome->text(), nome);
        // Only Ana has a guardian and details on both enrolments, so the rows that find another
        // student end after the label check.
        if (!nome.endsWith(QLatin1String("ANA LIMA")))
            return;
        // Two rows are expected even when the search named 125: the page is filled by student, and
        // the search only decides which enrolment the details start on.
        QTableView *matriculas = j.paginas->grade(1);
        QCOMPARE(coluna(matriculas, QStringLiteral("Matrícula")).size(), 2);
        QCOMPARE(coluna(j.paginas->grade(0), QStringLiteral("Nome")), QStringList{QStringLiteral("ANA LIMA")});
        QCOMPARE(coluna(j.paginas->grade(2), QStringLiteral("Nome")), QStringList{QStringLiteral("MARIA LIMA")});
        // The first row of the search: the oldest of her enrolments, unless
        // the search named one.
        const QString primeira =
            item == QStringLiteral("Matrícula") ? QStringLiteral("CENTO VINTE CINCO") : QStringLiteral("DOZE");
        // The other of Ana's two enrolments, which is clicked further down. Searching "ana" starts
        // on 12 and makes this 125; searching the number 125 turns the pair round.
        const QString outra =
            primeira == QLatin1String("DOZE") ? QStringLiteral("CENTO VINTE CINCO") : QStringLiteral("DOZE");
        QCOMPARE(
            coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA ") + primeira});
        QCOMPARE(
            coluna(j.paginas->grade(4), QStringLiteral("Modulo")), QStringList{QStringLiteral("MÓDULO ") + primeira});
        QCOMPARE(
            coluna(j.paginas->grade(5), QStringLiteral("Produtos")), QStringList{QStringLiteral("LIVRO ") + primeira});

        // The enrolments page has to be the visible one before its grid is clicked, since a hidden
        // grid has no dependable cell positions.
        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("pnlMatricula")), Qt::LeftButton);
        const QStringList linhas = coluna(matriculas, QStringLiteral("Matrícula"));
        // The row is looked up by number, so the click does not depend on how the page orders the
        // two enrolments.
        const int linhaOutra =
            linhas.indexOf(outra == QLatin1String("DOZE") ? QStringLiteral("12") : QStringLiteral("125"));
        clicarCelula(matriculas, linhaOutra);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA ") + outra});
        QCOMPARE(coluna(j.paginas->grade(4), QStringLiteral("Modulo")), QStringList{QStringLiteral("MÓDULO ") + outra});
        QCOMPARE(
            coluna(j.paginas->grade(5), QStringLiteral("Produtos")), QStringList{QStringLiteral("LIVRO ") + outra});
        // Guardians belong to the student and not to the enrolment, so the same one is expected
        // after the change.
        QCOMPARE(coluna(j.paginas->grade(2), QStringLiteral("Nome")), QStringList{QStringLiteral("MARIA LIMA")});

        // Nothing found: the label is emptied, the pages stay.
        j.cbPesquisar->setCurrentText(QStringLiteral("Nome"));
        // keyClicks() adds to what the box holds, so the earlier search text has to go first.
        j.SearchBox1->clear();
        QTest::keyClicks(j.SearchBox1, QStringLiteral("ZZZ"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(j.lblNome->text(), QStringLiteral("Aluno(a):"));
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA ") + outra});
        // In the searches that began on 12, the pages now show 125, so a click on 12 that was not
        // refused would bring back "TURMA DOZE". The check after the message would catch that.
        clicarCelula(matriculas, linhas.indexOf(QStringLiteral("12")));
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Selecione uma aluno antes de selecionar uma matrícula")});
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA ") + outra});
        // A column typed into the combo: the query object's error, pages kept.
        j.cbPesquisar->setCurrentText(QStringLiteral("Endereço"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        // Index 0 holds the refusal of the click just before, so this is the second message.
        // value() gives an empty string if no second dialog came, and the comparison then fails
        // without reading past the end.
        QCOMPARE(dialogs.texts().value(1), QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA ") + outra});
    }

    // Each page's print, by its template, on enrolment 12; the student's
    // shows the code as a barcode.
    void eachPagePrints_data()
    {
        // The page number picks both the page selected and its print button, and the texts mix
        // template captions with stored data. The enrolments page expects "Cancelada" as well as
        // "ATIVA", since it prints both of Ana's enrolments; the class, module and material rows
        // expect what belongs to 12.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("student") << 0
                                 << QStringList{
                                        "Dados de Cadastro do Aluno", "WhastApp:", "ANA LIMA", "111.111.111-11"};
        QTest::newRow("enrolments") << 1
                                    << QStringList{"Dados de Matrícula do Aluno", "Valor da matrícula:", "R$ 80,00",
                                           "Cancelada", "ATIVA"};
        QTest::newRow("guardians") << 2 << QStringList{"Dados do Responsável pelo Aluno", "MARIA LIMA", "ANA LIMA"};
        QTest::newRow("classes") << 3 << QStringList{"Turmas do Aluno", "Horários", "TURMA DOZE", "SEGUNDA"};
        QTest::newRow("modules") << 4 << QStringList{"Modulos / Cursos do Aluno", "MÓDULO DOZE"};
        QTest::newRow("materials") << 5
                                   << QStringList{"Materiais Escolares do Aluno", "Valor Unitário", "LIVRO DOZE",
                                          "R$ 50,00", "R$ 100,00"};
    }
    void eachPagePrints()
    {
        QFETCH(int, pagina);
        QFETCH(QStringList, textos);
        ScriptedDialogs dialogs;
        TFormRelatorioFichaMatriculaAluno2 j;
        // The enrolment is loaded before the window is shown, so the page has data by the time its
        // print button is used.
        j.getMatricula(12);
        mostrar(j);
        j.paginas->selecionar(pagina);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        const QString texto = TestSupport::imprimirEmPdf(j.paginas->botaoImprimir(pagina), dialogs, pdf);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        for (const QString &t : textos)
            QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" in:\n") + texto));
        // The barcode is checked only on the student page and only where zbarimg is installed;
        // elsewhere the text checks stand alone. The expected content 1 is Ana's code, not the
        // enrolment number 12.
        if (pagina == 0 && !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QCOMPARE(codigos(pdf), QStringList{QStringLiteral("CODE-128:1")});
    }

    // The whole sheet of enrolment 12 under the school's header.
    void theWholeSheetPrints()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioFichaMatriculaAluno2 j;
        j.getMatricula(12);
        mostrar(j);
        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimirFicha, dialogs, dir.filePath(QStringLiteral("f.pdf")));
        // One text from each source proves that it reached the sheet: company, student, guardian,
        // class, module and material, then the enrolment's value and the city that aluno() writes.
        for (const char *t : {"ESCOLA BRENVALDOR", "ANA LIMA", "MARIA LIMA", "TURMA DOZE", "MÓDULO DOZE", "LIVRO DOZE",
                 "R$ 80,00", "SANTOS"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                qPrintable(QString::fromUtf8(t) + QStringLiteral(" in:\n") + texto));
        // Ana's other enrolment, 125, has details with this suffix. Its absence shows that the
        // class, module and material sections are limited to the enrolment loaded.
        QVERIFY(!texto.contains(QLatin1String("CENTO VINTE CINCO")));
    }

    // A template that is missing is named, not an empty preview.
    void aMissingTemplateIsNamed()
    {
        ScriptedDialogs dialogs;
        // The test sets up a program directory of its own and takes the templates away from that
        // one. It lives until the end of the test, so the window is built and used while it is in
        // place.
        TestProgramDir outro(TestDatabase::fresh());
        // QFile::remove() deletes a file or a symbolic link but not a folder, so the "relatorios"
        // entry has to be one of those for the templates to disappear.
        QFile::remove(outro.file(QStringLiteral("relatorios")));
        TFormRelatorioFichaMatriculaAluno2 j;
        mostrar(j);
        QTest::mouseClick(j.sbImprimirFicha, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.texts().first().contains(QLatin1String("ficha_cadastro_aluno.rel")),
            qPrintable(dialogs.texts().first()));
    }

    // The list: a text search in a status and a date search in a status;
    // what finds nothing empties the enrolments and keeps the details.
    void theListSearches_data()
    {
        // An empty "de" sends the row through the text search, a filled one through the date
        // search. The expected numbers stand in text order because they are compared after
        // sorting.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("ate");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QStringList>("matriculas");
        // The text matches five enrolments: 12, 120, 1234, 125 and 126. The status then drops 125
        // (Cancelada) and 126 (Finalizada).
        QTest::newRow("number 12, active") << "Matrícula"
                                           << "12"
                                           << ""
                                           << ""
                                           << "ATIVA" << QStringList{"12", "120", "1234"};
        // João has two enrolments, 1234 and 126, and only 126 is Finalizada. The name is stored in
        // capitals, so the lower-case text has to match regardless of case.
        QTest::newRow("student name, however typed") << "Aluno"
                                                     << "joão"
                                                     << ""
                                                     << ""
                                                     << "Finalizada" << QStringList{"126"};
        // All six enrolments have package 5, so the status alone decides the result here.
        QTest::newRow("package code") << "Cód. Pacote"
                                      << "5"
                                      << ""
                                      << ""
                                      << "Cancelada" << QStringList{"125", "13"};
        // Of the two cancelled enrolments, 125 is dated 31 January and 13 is dated 1 February. An
        // end date taken as exclusive would lose 125, and one reaching a day too far would add 13.
        QTest::newRow("January, cancelled, the 31st included") << ""
                                                               << ""
                                                               << "01/01/2024"
                                                               << "31/01/2024"
                                                               << "Cancelada" << QStringList{"125"};
        QTest::newRow("nothing found") << "Aluno"
                                       << "ZZZ"
                                       << ""
                                       << ""
                                       << "ATIVA" << QStringList{};
    }
    void theListSearches()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QString, de);
        QFETCH(QString, ate);
        QFETCH(QString, situacao);
        QFETCH(QStringList, matriculas);
        ScriptedDialogs dialogs;
        TFormRelatorioListaMatriculas j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Lista de matrículas"));
        QCOMPARE(j.paginas->atual(), 0);
        // Every enrolment, newest first; the details empty.
        QCOMPARE(coluna(j.paginas->grade(0), QStringLiteral("Matricula")).first(), QStringLiteral("1234"));
        QCOMPARE(coluna(j.paginas->grade(0), QStringLiteral("Matricula")).size(), 6);
        QCOMPARE(j.paginas->grade(1)->model()->rowCount(), 0);
        // A first search shows enrolment 12's details.
        j.cbPesquisar->setCurrentText(QStringLiteral("Matrícula"));
        QTest::keyClicks(j.edtPesquisar, QStringLiteral("12"));
        j.cbSituacaoMatricula->setCurrentText(QStringLiteral("ATIVA"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA DOZE")});

        if (de.isEmpty()) {
            j.cbPesquisar->setCurrentText(opcao);
            // setText() replaces the "12" left from the first search. This search is then started
            // with Return, while the first used the button, so both ways are exercised.
            j.edtPesquisar->setText(texto);
            j.cbSituacaoMatricula->setCurrentText(situacao);
            QTest::keyClick(j.edtPesquisar, Qt::Key_Return);
        } else {
            // The date search has its own status box and button, separate from those of the text
            // search. The dates are typed key by key, so they pass through the field's own
            // handling of input.
            QTest::keyClicks(j.edtDataInicial, de);
            QTest::keyClicks(j.edtDataFinal, ate);
            j.cbSituacaoMatricula2->setCurrentText(situacao);
            QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        }
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        const QStringList achadas = coluna(j.paginas->grade(0), QStringLiteral("Matricula"));
        QCOMPARE(ordenadas(achadas), matriculas);
        // With no enrolment found, the class page still shows that of 12 from the first search.
        // The test ends here because first() below needs a list that is not empty.
        if (matriculas.isEmpty()) {
            QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA DOZE")});
            return;
        }
        // The details follow the first enrolment found.
        const QString aluno = coluna(j.paginas->grade(0), QStringLiteral("Nome do aluno")).first();
        // The student page holds one student even when several enrolments were found, so the
        // comparison is with a list of one name.
        QCOMPARE(coluna(j.paginas->grade(1), QStringLiteral("Nome")), QStringList{aluno});
    }

    // A click on the student page refreshes the details from the
    // enrolment row under the cursor, not from the clicked row.
    void theDetailsFollowTheEnrolmentUnderTheCursor()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioListaMatriculas j;
        mostrar(j);
        QTableView *matriculas = j.paginas->grade(0);
        j.cbPesquisar->setCurrentText(QStringLiteral("Aluno"));
        QTest::keyClicks(j.edtPesquisar, QStringLiteral("ANA"));
        j.cbSituacaoMatricula->setCurrentText(QStringLiteral("ATIVA"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        // Starting from Ana's details means that Bruno's, expected at the end, can only appear if
        // the pages were refreshed.
        QCOMPARE(coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA DOZE")});
        // Every active enrolment, then the cursor moved to 120's row by keyboard.
        j.cbPesquisar->setCurrentText(QStringLiteral("Cód. Pacote"));
        // With the status still ATIVA, package 5 gives 12, 120 and 1234, one for each student.
        j.edtPesquisar->setText(QStringLiteral("5"));
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        const QStringList linhas = coluna(matriculas, QStringLiteral("Matricula"));
        const int linha = linhas.indexOf(QStringLiteral("120"));
        // indexOf() gives -1 when 120 is not listed, and the test stops here before using that as
        // a row.
        QVERIFY(linha >= 0);
        // The current row is set without a mouse click on the enrolments grid, so only the later
        // click on the student page can count as one.
        matriculas->setCurrentIndex(matriculas->model()->index(linha, 0));
        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("pnlDadosAluno")), Qt::LeftButton);
        QCOMPARE(j.paginas->atual(), 1);
        // Row 0 is the only kind of row the student page can offer, so the click itself says
        // nothing about which enrolment is wanted. Bruno, his guardian Paulo and the class of 120
        // must all come from the enrolment made current above.
        clicarCelula(j.paginas->grade(1), 0);
        QCOMPARE(coluna(j.paginas->grade(1), QStringLiteral("Nome")), QStringList{QStringLiteral("BRUNO REIS")});
        QCOMPARE(coluna(j.paginas->grade(2), QStringLiteral("Nome")), QStringList{QStringLiteral("PAULO REIS")});
        QCOMPARE(
            coluna(j.paginas->grade(3), QStringLiteral("Turma")), QStringList{QStringLiteral("TURMA CENTO VINTE")});
        QVERIFY(dialogs.shown.isEmpty());
    }

    // What the list refuses, each with its message and the focus on the
    // control to mend; the rows stay.
    void theListRefuses_data()
    {
        // Each row has a single fault and is otherwise complete, so its message does not depend on
        // the order in which the window makes its checks. As in the searches, an empty "de"
        // selects the text search and a filled one the date search.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no option") << "Qualquer"
                                   << "12"
                                   << "ATIVA"
                                   << ""
                                   << "ERRO! Informe o campo que deseja pesquisar"
                                   << "cbPesquisar";
        QTest::newRow("no text") << "Matrícula"
                                 << ""
                                 << "ATIVA"
                                 << ""
                                 << "ATENÇÃO! Digite um valor para ser pesquisado"
                                 << "edtPesquisar";
        QTest::newRow("no status") << "Matrícula"
                                   << "12"
                                   << ""
                                   << ""
                                   << "ATENÇÃO! Informe a situação da matrícula"
                                   << "cbSituacaoMatricula";
        // February 2024 has 29 days, so the 31st does not exist. The status is filled in and the
        // end date is valid, which leaves the start date as the only thing to refuse.
        QTest::newRow("no such date") << ""
                                      << ""
                                      << "ATIVA"
                                      << "31/02/2024"
                                      << "ATENÇÃO! Digite uma data valida"
                                      << "edtDataInicial";
        QTest::newRow("no status for the dates") << ""
                                                 << ""
                                                 << ""
                                                 << "01/01/2024"
                                                 << "ATENÇÃO! Informe uma situação para a pesquisa"
                                                 << "cbSituacaoMatricula2";
    }
    void theListRefuses()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QString, situacao);
        QFETCH(QString, de);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        ScriptedDialogs dialogs;
        TFormRelatorioListaMatriculas j;
        mostrar(j);
        if (de.isEmpty()) {
            j.cbPesquisar->setCurrentText(opcao);
            j.edtPesquisar->setText(texto);
            j.cbSituacaoMatricula->setCurrentText(situacao);
            QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        } else {
            QTest::keyClicks(j.edtDataInicial, de);
            QTest::keyClicks(j.edtDataFinal, QStringLiteral("31/01/2024"));
            j.cbSituacaoMatricula2->setCurrentText(situacao);
            QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        }
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // With nothing focused, an empty name is compared, so the test fails with a readable
        // message and does not dereference a null pointer.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
        // Six is the full list the window opens with, so a refused search has neither filtered nor
        // emptied it.
        QCOMPARE(coluna(j.paginas->grade(0), QStringLiteral("Matricula")).size(), 6);
    }

    // The list prints through the sheet's templates: its pop-up entries as
    // written, the enrolments page and the whole sheet of the row shown.
    void theListPrints()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioListaMatriculas j;
        mostrar(j);
        QStringList entradas;
        for (QAction *a : j.PopupMenu1->actions())
            entradas << a->text();
        // The texts are compared letter by letter, including the spelling "Imrpimir" and the
        // double space, and in menu order. A change to a label in the window has to be made here
        // as well.
        QCOMPARE(entradas,
            (QStringList{"Imprimir Matrícula", "Imprimir dados do aluno", "Imprimir dados do responsável",
                "Imprimir dados da turma", "Imrpimir módulos  / cursos", "Imrpimir materiais"}));
        j.cbPesquisar->setCurrentText(QStringLiteral("Matrícula"));
        j.edtPesquisar->setText(QStringLiteral("12"));
        // No status is chosen here, so the search uses the one the window opens with. The later
        // check that no dialog was shown confirms that it was accepted.
        QTest::mouseClick(j.sbPesquisar, Qt::LeftButton);
        QTemporaryDir dir;
        const QString lista =
            TestSupport::imprimirEmPdf(j.paginas->botaoImprimir(0), dialogs, dir.filePath(QStringLiteral("l.pdf")));
        // The enrolments print covers all the rows listed, hence three students, while the whole
        // sheet printed next is checked for the one student on page 1.
        for (const char *t : {"Dados de Matrícula do Aluno", "ANA LIMA", "BRUNO REIS", "JOÃO ALVES"})
            QVERIFY2(lista.contains(QString::fromUtf8(t)), t);
        const QString ficha =
            TestSupport::imprimirEmPdf(j.sbImprimirFicha, dialogs, dir.filePath(QStringLiteral("f.pdf")));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/'))));
        const QString primeiro = coluna(j.paginas->grade(1), QStringLiteral("Nome")).value(0);
        for (const QString &t : {QStringLiteral("ESCOLA BRENVALDOR"), primeiro})
            QVERIFY2(ficha.contains(t), qPrintable(t));
    }

    // The query classes open without reading their tables: the sheet's
    // sources and the list's details hold no row until asked.
    void theSourcesOpenOnNoRow()
    {
        auto f = TEntityRelatorioFichaCadastrAlunos::New();
        // Active but empty means that the data set is open, and so has its columns, without having
        // fetched a student.
        QVERIFY(f->dados().active());
        QVERIFY(f->dados().isEmpty());
        GridModel m(nullptr);
        f->listarMatriculas(&m);
        QCOMPARE(m.rowCount(), 0);
        f->selecionarMatriculas(1).listarMatriculas(&m);
        // Student 1 has enrolments 12 and 125, so the argument of selecionarMatriculas() is a
        // student's code and not an enrolment number.
        QCOMPARE(m.rowCount(), 2);
        auto l = TEntityRelatorioListaMatricula::New();
        l->retornarAluno(&m);
        QCOMPARE(m.rowCount(), 0);
        // Locals are destroyed in reverse order, so l goes before m. Detaching the model here
        // keeps it from being left on a data set that belongs to l.
        m.setDataSet(nullptr);
    }

    // The report windows searched by one field: the box takes what the
    // chosen field's column holds, follows each new choice, and takes
    // anything while the list shows a typed text that is no field.
    void searchBoxFollowsTheField()
    {
        // Describes one window to try. The constructor is wrapped in a function so that each
        // window is built only in its own turn of the loop, and the result is held as a QWidget
        // because the three classes differ. The search box is given by object name, since the list
        // calls it something else.
        struct Janela
        {
            const char *nome;
            std::function<std::unique_ptr<QWidget>()> abrir;
            const char *caixa;
            const char *codigo; // a whole-number field
            const char *texto; // a text field
        };
        const Janela janelas[] = {
            {"record sheet", [] { return std::make_unique<TFormRelatorioFichaMatriculaAluno2>(); }, "SearchBox1",
                "Código do aluno", "Nome"},
            {"enrolment list", [] { return std::make_unique<TFormRelatorioListaMatriculas>(); }, "edtPesquisar",
                "Matrícula", "Aluno"},
            {"report frame", [] { return std::make_unique<TFormRelatorioQuadro>(RelatoriosEstoque::produtos()); },
                "SearchBox1", "Código", "Produto"},
        };
        // Longer than the text columns tried here: the check on the text field requires that fewer
        // than these 300 characters are kept.
        const QString longo(300, QLatin1Char('A'));
        for (const Janela &j : janelas) {
            ScriptedDialogs dialogs;
            // The window is not shown; QTest delivers the keys straight to the box it is given, so
            // neither focus nor activation is needed.
            const std::unique_ptr<QWidget> janela = j.abrir();
            auto *campos = janela->findChild<QComboBox *>(QStringLiteral("cbPesquisar"));
            auto *caixa = janela->findChild<QLineEdit *>(QString::fromLatin1(j.caixa));
            QVERIFY2(campos && caixa, j.nome);
            // Empties the box, types the text and returns what the box kept, so characters it
            // refused are missing from the result.
            auto digitar = [caixa](const QString &texto) {
                caixa->clear();
                QTest::keyClicks(caixa, texto);
                return caixa->text();
            };
            campos->setCurrentText(QString::fromUtf8(j.codigo));
            // The letter is refused as it is typed and the digits stay, so "12A" leaves "12".
            QVERIFY2(digitar(QStringLiteral("12A")) == QStringLiteral("12"), j.nome);
            campos->setCurrentText(QString::fromUtf8(j.texto));
            const QString nome = digitar(longo);
            // The text has to be cut exactly at the box's own limit. The check for an empty result
            // rules out a limit of zero, which would satisfy the other two conditions.
            QVERIFY2(!nome.isEmpty() && nome.size() < longo.size() && nome.size() == caixa->maxLength(), j.nome);
            campos->setCurrentText(QStringLiteral("Endereço"));
            // All 303 characters must be kept, which shows that both the digits-only rule and the
            // length limit of the previous fields are gone.
            QVERIFY2(digitar(QStringLiteral("12A") + longo) == QStringLiteral("12A") + longo, j.nome);
            campos->setCurrentText(QString::fromUtf8(j.codigo));
            // Going back from free text to a number field has to bring the digits-only rule back:
            // "7B" leaves "7".
            QVERIFY2(digitar(QStringLiteral("7B")) == QStringLiteral("7"), j.nome);
            QVERIFY(dialogs.shown.isEmpty());
        }
    }

private:
    // Held as a member so that the program directory outlives init() and stays in place for the
    // whole test.
    std::unique_ptr<TestProgramDir> m_programa;
};

// The class is declared with Q_OBJECT in a source file, so its .moc has to be included after it.
// Without that include the meta-object through which Qt Test finds the slots would be undefined
// when linking.
BRV_TEST_MAIN_TELA(TestFichaAluno, 1366, 768)
#include "tst_ficha_aluno.moc"
