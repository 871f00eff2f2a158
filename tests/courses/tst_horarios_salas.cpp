// The time-slot and room registers, driven through their windows on a
// small laptop's screen.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Sala.h"
#include "Cursos.Teste.h"
#include "Errors.h"
#include "Form.Cadastro.Horarios.h"
#include "Form.Cadastro.Salas.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include <QScreen>

using namespace CursosTeste;

namespace {

// QVERIFY needs a function returning void, and on failure it leaves only this helper: the calling
// test runs on with the failure already recorded.
void mostrar(TFormModeloBaseCadastros &janela)
{
    janela.show();
    // The wait comes before the geometry check because the frame's size and place are settled only
    // once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // frameGeometry() counts the title bar and borders, so a form whose contents just fit can
    // still fail here.
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
    // The list only: no search, export or print.
    QVERIFY(!janela.SearchBox2->isVisible());
    // These checks mean something only after show(): a child of a window not yet shown reports
    // isVisible() as false whatever its own setting.
    QVERIFY(!janela.cbPesquisar->isVisible());
    QVERIFY(!janela.SpeedButton1->isVisible());
    QVERIFY(!janela.SpeedButton2->isVisible());
}

// Reads the headings from the model in column order, so a test comparing the list fails on a
// renamed, added or moved column.
QStringList titulos(TFormModeloBaseCadastros &janela)
{
    QStringList t;
    for (int c = 0; c < janela.DataSource1->columnCount(); ++c)
        t << janela.DataSource1->headerData(c, Qt::Horizontal).toString();
    return t;
}

// A table name cannot be bound as a parameter, so it is joined to the SQL text. Pass fixed names
// only.
int contar(const QString &tabela)
{
    return SqlDataSet::scalar(QStringLiteral("select count(*) from ") + tabela).toInt();
}

// Doubles as an expected message in the rows of roomsSaveOrSayWhy_data(), where a save that works
// is one of the cases.
const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

} // namespace

// QtTest runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. The tests share no fields: each builds its own window and scripted dialogs, then
// compares the dialogs, the focus and the table contents.
class TestHorariosSalas : public QObject
{
    Q_OBJECT
private slots:
    // Called before each data row as well as each plain test. The counts of 0 and the selects
    // without a where clause rely on no rows being left from an earlier run.
    void init() { TestDatabase::fresh(); }
    // Called after each run even when a failed check has made the test return early, so work that
    // must happen in all cases belongs here.
    void cleanup() { SegundoPlano::aguardar(); }

    // The two masks as typed, joined by " - ", then shown split again.
    void slotTextJoinsTheTwoMasks_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("termino");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("whole times") << "080000"
                                     << "093000"
                                     << "08:00:00 - 09:30:00";
        // With four digits typed, the seconds stay as two blanks. "08:00:  " and " - " then give
        // three spaces before the dash, and the text also ends in two blanks.
        QTest::newRow("hours and minutes only: the blanks are kept") << "0800"
                                                                     << "0930"
                                                                     << "08:00:   - 09:30:  ";
    }
    void slotTextJoinsTheTwoMasks()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, termino);
        QFETCH(QString, gravado);
        // Declared before the window, so it is destroyed after it and is there for the window's
        // whole life.
        ScriptedDialogs dialogs;
        TFormCadastroHorarios janela;
        mostrar(janela);
        QCOMPARE(titulos(janela), (QStringList{"Código", "Horários"}));
        QTest::keyClick(&janela, Qt::Key_F2);
        // F2 must leave the cursor in the start mask, so a user can type at once.
        QCOMPARE(QApplication::focusWidget(), janela.edtInicio);
        QTest::keyClicks(janela.edtInicio, inicio);
        QTest::keyClicks(janela.edtTermino, termino);
        QTest::keyClick(&janela, Qt::Key_F3);
        // Compares the whole list, so a second dialog would fail the test as surely as a wrong
        // text.
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select HORARIOS from HORARIOS_AULAS")).toString(), gravado);
        // displayText() keeps the mask's blanks, which text() would drop. The row with hours and
        // minutes only could not match otherwise.
        QCOMPARE(janela.edtInicio->displayText() + QStringLiteral(" - ") + janela.edtTermino->displayText(), gravado);
    }

    // A stored slot is split at its first "-"; without one it goes whole to
    // the start and the end is left empty.
    void slotTextSplitsAtTheFirstDash_data()
    {
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("termino");
        QTest::newRow("start - end") << "08:00:00 - 09:30:00"
                                     << "08:00:00"
                                     << "09:30:00";
        // The expected end is what an empty mask displays: two blanks for each pair of digits,
        // with the colons between.
        QTest::newRow("no dash") << "19:00:00"
                                 << "19:00:00"
                                 << "  :  :  ";
        // All that follows the first dash, " 08:00:00 - 09:00:00", is meant for the end mask, and
        // only its first time is left showing.
        QTest::newRow("two dashes") << "07:00:00 - 08:00:00 - 09:00:00"
                                    << "07:00:00"
                                    << "08:00:00";
    }
    void slotTextSplitsAtTheFirstDash()
    {
        QFETCH(QString, gravado);
        QFETCH(QString, inicio);
        QFETCH(QString, termino);
        // Inserted directly because the window joins two masks and could not produce the text
        // without a dash. It is done before the window is built, so the list already has the row
        // when it opens.
        SqlDataSet::execute(
            QStringLiteral("insert into HORARIOS_AULAS (ID, HORARIOS) select ID, :h from SP_GEN_HORARIOS_AULAS_ID"),
            {{QStringLiteral("h"), gravado}});
        ScriptedDialogs dialogs;
        TFormCadastroHorarios janela;
        mostrar(janela);
        // The masks are filled by selecting the row, so the comparisons below have no meaning if
        // the row is not found.
        QVERIFY(selecionar(janela, QStringLiteral("Horários"), gravado));
        QCOMPARE(janela.edtInicio->displayText(), inicio);
        QCOMPARE(janela.edtTermino->displayText(), termino);
    }

    // An empty start or end stops the save with its message, the empty mask
    // focused, nothing written and the window still inserting.
    void emptyTimesAreRefused_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("termino");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Typing an empty string sends no keys, so the mask stays as F2 left it.
        QTest::newRow("no start") << ""
                                  << "093000"
                                  << "ERRO! Informe o horário de início"
                                  << "edtInicio";
        QTest::newRow("no end") << "080000"
                                << ""
                                << "ERRO! Informe o horário de término"
                                << "edtTermino";
        // With both masks empty the start is checked first and ends the save: one message, not
        // two.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "ERRO! Informe o horário de início"
                                 << "edtInicio";
    }
    void emptyTimesAreRefused()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, termino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        ScriptedDialogs dialogs;
        TFormCadastroHorarios janela;
        mostrar(janela);
        QTest::keyClick(&janela, Qt::Key_F2);
        QTest::keyClicks(janela.edtInicio, inicio);
        QTest::keyClicks(janela.edtTermino, termino);
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // The row names the mask by its object name, since no window exists when the data table is
        // built. The name set on the widget must therefore match.
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(contar(QStringLiteral("HORARIOS_AULAS")), 0);
        // An enabled save button is the sign that the record is still open for typing.
        QVERIFY(janela.sbSalvar->isEnabled());
    }

    // What the room window refuses, each with its text, and what it saves:
    // 0 seats included.
    void roomsSaveOrSayWhy_data()
    {
        QTest::addColumn<QString>("sala");
        QTest::addColumn<QString>("vagas");
        QTest::addColumn<QString>("mensagem");
        // An empty value marks a refused row. The test derives from it the dialog's kind, the
        // expected table contents and the state of the save button.
        QTest::addColumn<QString>("gravada");
        QTest::newRow("no name") << ""
                                 << "12"
                                 << "Informe uma nome para a sala."
                                 << "";
        QTest::newRow("no seats") << "sala 03"
                                  << ""
                                  << "ERRO! Informe o número total de vagas "
                                  << "";
        // The name is typed in lower case and stored as "SALA 03". The stored row is written as
        // its columns joined by "|".
        QTest::newRow("0 seats") << "sala 03"
                                 << "0" << kSucesso << "SALA 03|0";
        // The field accepts all eleven digits, but the number is far above 2147483647, the largest
        // 32-bit integer. The refusal therefore comes at the save, with the cause added after the
        // general text.
        QTest::newRow("seats beyond a whole number")
            << "sala 03"
            << "99999999999"
            << "ERRO! Não foi possível salvar as informações no banco de dados. "
               "'99999999999' não é um valor inteiro válido"
            << "";
    }
    void roomsSaveOrSayWhy()
    {
        QFETCH(QString, sala);
        QFETCH(QString, vagas);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravada);
        ScriptedDialogs dialogs;
        TFormCadastroSalas janela;
        mostrar(janela);
        QCOMPARE(titulos(janela), (QStringList{"Código", "Sala", "Vagas"}));
        QTest::keyClick(&janela, Qt::Key_F2);
        QTest::keyClicks(janela.edtSala, sala);
        QTest::keyClicks(janela.edtVagas, vagas);
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // first() has an entry to read because the comparison above has already required exactly
        // one dialog.
        QCOMPARE(dialogs.shown.first().kind, gravada.isEmpty() ? Dialogs::Kind::Error : Dialogs::Kind::Plain);
        QCOMPARE(linhas(QStringLiteral("select SALA, VAGAS from SALA")),
            gravada.isEmpty() ? QStringList() : QStringList{gravada});
        QCOMPARE(janela.sbSalvar->isEnabled(), gravada.isEmpty());
    }

    // Seats take digits only.
    void seatsTakeDigitsOnly()
    {
        ScriptedDialogs dialogs;
        TFormCadastroSalas janela;
        mostrar(janela);
        QTest::keyClick(&janela, Qt::Key_F2);
        // The letter and the minus are dropped and the digits kept, "1a2-" giving "12", so a
        // negative count cannot be typed.
        QTest::keyClicks(janela.edtVagas, QStringLiteral("1a2-"));
        QCOMPARE(janela.edtVagas->text(), QStringLiteral("12"));
    }

    // The value setters tell an empty name or seat count and let the call
    // go on; a seat count that is no whole number fails the save.
    void roomValueSettersTellAndGoOn()
    {
        ScriptedDialogs dialogs;
        auto sala = TClasseEntityCadastroSala::New();
        // Both setters run in one chain and both messages arrive, which shows that the first does
        // not throw. The text for an empty name is worded differently from the window's in
        // roomsSaveOrSayWhy_data(), so keep the two expectations apart.
        sala->inserir().getSala(QString()).getVagas(QString());
        QCOMPARE(dialogs.texts(), (QStringList{"Informe nome para a sala.", "ERRO! Informe o número total de vagas "}));
        // Emptied so that the next comparison sees the dialogs of gravar() alone.
        dialogs.clear();
        sala->getSala(QStringLiteral("SALA 04")).getVagas(QStringLiteral("doze"));
        // The setter accepted "doze" without a word. The conversion fails inside gravar(), which
        // tells the user and then throws EAbort.
        QVERIFY_THROWS_EXCEPTION(EAbort, sala->gravar());
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "
                                       "'doze' não é um valor inteiro válido")});
        // The failed save leaves the data set inserting. That is why the retry below needs neither
        // a new inserir() nor the name again: it corrects the seats and stores "SALA 04|20".
        QCOMPARE(sala->dados().state(), DataSet::State::Insert);
        sala->getVagas(QStringLiteral("20")).gravar();
        QCOMPARE(linhas(QStringLiteral("select SALA, VAGAS from SALA")), QStringList{QStringLiteral("SALA 04|20")});
    }
};

// The size given here is the small screen that the fit check in mostrar() is about.
BRV_TEST_MAIN_TELA(TestHorariosSalas, 1366, 768)
#include "tst_horarios_salas.moc"
