// The register pattern, end to end on class days: window, entity and gate.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Dias.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Dias.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// A register over a scratch table with a date, money and the audit stamp,
// to prove what the shared machinery does with them.
class iTeste : public iEntidadeCadastro<iTeste>
{
public:
    // The setters return iTeste rather than the base type, so a save reads as one chain: inserir,
    // the columns to fill, then gravar. Despite the get prefix they write: the implementations
    // below pass the value to definir.
    virtual iTeste &getNOME(const QString &v) = 0;
    virtual iTeste &getDATA(const QDate &v) = 0;
    virtual iTeste &getVALOR(Money v) = 0;
};

// The smallest entity the shared base accepts here: a column table handed to the base constructor,
// one setter per column a test fills, and the name of the procedure that gives new IDs. The two
// FUNCIONARIO columns have no setter, because the test expects the base to fill them from the
// session.
class TEntidadeTeste final : public TEntidadeCadastro<iTeste>
{
public:
    static const Colunas::Tabela &colunas()
    {
        // A local static is built on the first call and lives until the program ends, so the
        // reference handed to the base constructor stays valid for every entity. The column order
        // here is the order of the CSV fields. Just NOME has a label; the others are expected to
        // show their column name in the CSV heading.
        static const Colunas::Tabela tabela(QStringLiteral("TESTE"),
            {
                {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer},
                {.nome = QStringLiteral("NOME"),
                    .tipo = FieldType::String,
                    .tamanho = 60,
                    .rotulo = QStringLiteral("Nome")},
                {.nome = QStringLiteral("DATA"), .tipo = FieldType::Date},
                {.nome = QStringLiteral("VALOR"), .tipo = FieldType::Money},
                {.nome = QStringLiteral("ID_FUNCIONARIO"), .tipo = FieldType::Integer, .visivel = false},
                {.nome = QStringLiteral("NOME_FUNCIONARIO"), .tipo = FieldType::String, .tamanho = 60},
            });
        return tabela;
    }
    TEntidadeTeste() : TEntidadeCadastro(colunas()) { }
    iTeste &getNOME(const QString &v) override { return definir(QStringLiteral("NOME"), v); }
    iTeste &getDATA(const QDate &v) override { return definir(QStringLiteral("DATA"), v); }
    // QVariant has constructors of its own for QString and QDate, but a program's own type such as
    // Money has to be wrapped with fromValue.
    iTeste &getVALOR(Money v) override { return definir(QStringLiteral("VALOR"), QVariant::fromValue(v)); }
    // A setter whose column the table lacks.
    iTeste &getNOMEE(const QString &v) { return definir(QStringLiteral("NOMEE"), v); }

protected:
    // Must match the procedure made by criarTabelaTeste, or a save finds no source for its ID.
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_TESTE_ID"); }
};

// Creates in the database what TEntidadeTeste::colunas describes; the two lists of columns must be
// changed together. Runs after init has given a fresh database, since a second create of the same
// table would fail.
void criarTabelaTeste()
{
    TestDatabase::exec(
        QStringLiteral("create table TESTE (ID integer not null primary key, NOME varchar(60), "
                       "DATA date, VALOR numeric(18,4), ID_FUNCIONARIO integer, NOME_FUNCIONARIO varchar(60))"));
    // The sequence comes before the procedure, whose body names it and would not compile without
    // it.
    TestDatabase::exec(QStringLiteral("create sequence GEN_TESTE_ID"));
    TestDatabase::exec(QStringLiteral("create procedure SP_GEN_TESTE_ID returns (ID integer) as "
                                      "begin ID = next value for GEN_TESTE_ID; suspend; end"));
}

// For queries that give one number. A null converts to 0 as well, so it suits count(*), which
// never gives null.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Sums up the window's state in one string, so that a single comparison covers five buttons and
// the tab. The digits stand for Novo, Salvar, Editar, Excluir and Cancelar in that order, 1 when
// enabled: "01001 Cadastro" means that Salvar and Cancelar are enabled on the entry tab.
QString botoes(TFormModeloBaseCadastros &j)
{
    QString s;
    // The order of this list fixes the meaning of each digit; changing it breaks the expected
    // strings throughout the tests.
    for (QPushButton *b : {j.sbNovo, j.sbSalvar, j.sbEditar, j.sbExcluir, j.sbCancelar})
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s
        + (j.PageControl1->currentWidget() == j.tsCadastro ? QStringLiteral(" Cadastro")
                                                           : QStringLiteral(" Consultar"));
}

} // namespace

// Qt Test runs each private slot as a test, except init, which it calls before every test and
// every data row, and the slots ending in _data, which fill the rows for the test of the same
// name. Most tests drive a real window with keys and clicks, let ScriptedDialogs answer and record
// the messages, then compare the window with what the database holds. OutraEstacao plays a second
// desk on a connection of its own.
class TestDias : public QObject
{
    Q_OBJECT
private slots:
    // Each data row starts from a fresh database too, which is why tests can count the whole DIAS
    // table and expect 0 or 1.
    void init() { TestDatabase::fresh(); }

    void buttonStatesAndKeys_data()
    {
        // The names must match those given to QFETCH in the test, and the values in each row
        // follow this order. The first column is a list of keys separated by spaces, pressed from
        // left to right.
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("operacao");
        QTest::newRow("shown") << ""
                               << "10000 Consultar"
                               << "Operação > Consultar";
        // The test fills in a day before pressing F3, so this row proves that the key saves
        // nothing while Salvar is disabled, and not merely that an empty day is refused.
        QTest::newRow("F3 when just shown does nothing") << "F3"
                                                         << "10000 Consultar"
                                                         << "Operação > Consultar";
        QTest::newRow("F2 Novo") << "F2"
                                 << "01001 Cadastro"
                                 << "Operação > Inserindo novo registro";
        // After the save there is a current row, so Editar and Excluir join Novo: 10110, against
        // 10000 when the table is empty.
        QTest::newRow("F2 F3 saves") << "F2 F3"
                                     << "10110 Consultar"
                                     << "Operação > Operação realizada com sucesso!";
        QTest::newRow("F2 F6 cancels") << "F2 F6"
                                       << "10000 Consultar"
                                       << "Operação > Consultar";
        QTest::newRow("F2 F3 F4 edits") << "F2 F3 F4"
                                        << "01001 Cadastro"
                                        << "Operação > Editando registro selecionado";
        QTest::newRow("F4 while disabled") << "F4"
                                           << "10000 Consultar"
                                           << "Operação > Consultar";
        // With its one row deleted the window is back to 10000, but the label keeps the outcome of
        // the delete instead of returning to Consultar.
        QTest::newRow("F2 F3 F5 deletes") << "F2 F3 F5"
                                          << "10000 Consultar"
                                          << "Operação > Registro excluído com sucesso";
    }
    void buttonStatesAndKeys()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, estado);
        QFETCH(QString, operacao);
        ScriptedDialogs dialogs;
        // One queued yes serves all the rows: F5 is the key that asks a question, and it appears
        // once in one row.
        dialogs.answers << true;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Skipping empty parts makes the empty key list of the first row press nothing; otherwise
        // the split would give one empty key name.
        for (const QString &tecla : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A save with an empty day is refused, so the text goes in just before F3. setText
            // also works on a read-only edit, so this holds when the window is not in insert
            // state.
            if (tecla == QLatin1String("F3"))
                janela.edtDias->setText(QStringLiteral("SEGUNDA"));
            // Turns the name into a key code, Qt's function keys being consecutive: "F3" gives 3,
            // and Key_F1 + 3 - 1 is Key_F3.
            QTest::keyClick(&janela, Qt::Key(Qt::Key_F1 + tecla.mid(1).toInt() - 1));
        }
        QCOMPARE(botoes(janela), estado);
        QCOMPARE(janela.lblOperacao->text(), operacao);
        // The day can be typed exactly while the entry tab is the current one, whichever keys led
        // there.
        QCOMPARE(janela.edtDias->isReadOnly(), janela.PageControl1->currentWidget() != janela.tsCadastro);
    }

    void addEditAndDeleteThroughTheWindow()
    {
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        // isVisible is false for any child of a hidden window, so these two checks mean something
        // only after show.
        QVERIFY(!janela.cbPesquisar->isVisible());
        QVERIFY(!janela.SpeedButton1->isVisible());

        // Saving an empty day is refused and keeps the window in insert state.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Comparing the whole list, and not just the last text, also proves that the refusal
        // showed one message and no more.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe um valor para os campos dias")});
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 0);
        QCOMPARE(botoes(janela), QStringLiteral("01001 Cadastro"));

        // Sent as key presses, because the conversion to upper case is part of what is tested.
        // Other steps use setText with text already in upper case.
        QTest::keyClicks(janela.edtDias, QStringLiteral("terca e quinta"));
        QCOMPARE(janela.edtDias->text(), QStringLiteral("TERCA E QUINTA")); // typed in upper case
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        const int id = SqlDataSet::scalar(QStringLiteral("select ID from DIAS")).toInt();
        QVERIFY(id > 0);
        // The code was not typed: the field must show the ID that the save obtained and stored.
        QCOMPARE(janela.edtCodigo->text(), QString::number(id));
        QCOMPARE(janela.DataSource1->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(janela.DataSource1->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dias"));

        // An edit keeps the id.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtDias->setText(QStringLiteral("SÁBADO"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DIAS from DIAS where ID = :i"), {{QStringLiteral("i"), id}})
                     .toString(),
            QStringLiteral("SÁBADO"));
        // Still one row, so the save updated the existing one instead of inserting another.
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 1);

        // While a row is being typed, a click on the grid offers no edit or delete.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // A lone release, with no press before it, aimed at the first row. The button that caused
        // it is the left one, while the set of buttons still held is empty, as in a real release.
        // It lives on the stack and can be sent twice, since sendEvent does not take ownership.
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5),
            janela.DBGrid2->viewport()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // Goes to the viewport, the widget inside an item view that receives the mouse, and not to
        // the grid itself.
        QCoreApplication::sendEvent(janela.DBGrid2->viewport(), &solta);
        QCOMPARE(botoes(janela), QStringLiteral("01001 Cadastro"));
        QTest::mouseClick(janela.sbCancelar, Qt::LeftButton);
        QCoreApplication::sendEvent(janela.DBGrid2->viewport(), &solta); // the row is offered again
        QVERIFY(janela.sbExcluir->isEnabled());

        // The delete question: no keeps the row, yes deletes it.
        dialogs.clear();
        // Used in order: the first click on Excluir gets the no, the second the yes.
        dialogs.answers << false << true;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Deseja realmente excluir este registro?"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 1);
        // Picks the row again after the refused question, before the second attempt.
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 0);

        // Nothing to delete: no question; a click on the empty grid disables Editar and Excluir.
        dialogs.clear();
        // Both are enabled by hand so that the checks after the click can tell that the click
        // disabled them; they could already be off after the delete.
        janela.sbEditar->setEnabled(true);
        janela.sbExcluir->setEnabled(true);
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!janela.sbEditar->isEnabled());
        QVERIFY(!janela.sbExcluir->isEnabled());
        // The same rule one level down: an entity without a row is told to delete directly. The
        // empty list checked next covers this call and the grid click together, as the dialogs
        // were cleared before both.
        FEntityDeletarVazio();
        QVERIFY(dialogs.shown.isEmpty());
    }

    void deleteLabelOnlyOnceTheRowIsGone()
    {
        // A day in use that the database refuses to delete.
        TestDatabase::exec(QStringLiteral("create exception E_DIA_EM_USO 'Dia em uso'"));
        // Raises the exception for the day PRESO alone, so one table offers both a row that cannot
        // be deleted and one that can.
        TestDatabase::exec(QStringLiteral("create trigger TR_DIAS_EM_USO for DIAS before delete as "
                                          "begin if (old.DIAS = 'PRESO') then exception E_DIA_EM_USO; end"));
        // PRESO is inserted last and gets the higher ID. The grid opens with the newest first, so
        // PRESO is row 0 and LIVRE row 1, as the lambda below checks.
        for (const char *d : {"LIVRE", "PRESO"})
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) select ID, :d from SP_GEN_DIAS_ID"),
                {{QStringLiteral("d"), QString::fromLatin1(d)}});
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Picks a row, checks that the fields show it, and answers the delete question. It returns
        // nothing because a failing QCOMPARE does a plain return, which here leaves the lambda and
        // not the test.
        auto excluirLinha = [&](int linha, bool resposta) {
            // Five pixels in from the left and from the top of the row, so the click lands inside
            // the cell and not on its border.
            QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {},
                QPoint(5, janela.DBGrid2->rowViewportPosition(linha) + 5));
            QCOMPARE(janela.edtDias->text(), linha == 0 ? QStringLiteral("PRESO") : QStringLiteral("LIVRE"));
            // Cleared for each attempt, so the counts that follow include this attempt's dialogs
            // only: 1 for a question answered no, 2 for a question and its outcome.
            dialogs.clear();
            dialogs.answers << resposta;
            QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
            QCOMPARE(dialogs.shown.first().text, QStringLiteral("Deseja realmente excluir este registro?"));
        };

        // No: the row stays and so does the label.
        excluirLinha(0, false);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 2);
        QCOMPARE(janela.lblOperacao->text(), QStringLiteral("Operação > Consultar"));

        // Yes, but the database refuses: its reason, and the label as it was.
        excluirLinha(0, true);
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Error);
        // The message has two parts: the entity's own sentence, checked as a prefix, and the
        // database's reason, checked by its text alone because the rest of it is the database's
        // wording.
        QVERIFY(
            dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível deletar o registro selecionado. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("Dia em uso")));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 2);
        // The label must not announce a delete at the moment of the yes, but after the database
        // has accepted it.
        QCOMPARE(janela.lblOperacao->text(), QStringLiteral("Operação > Consultar"));

        // Yes on a row that may go: once it is gone the label says so.
        excluirLinha(1, true);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS where DIAS = 'LIVRE'")), 0);
        QCOMPARE(janela.lblOperacao->text(), QStringLiteral("Operação > Registro excluído com sucesso"));
    }

    void overLongDaysCannotBeTyped()
    {
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
        // 120 presses against a limit of 100: the last 20 must be dropped. The text is passed
        // along with the key so that the edit receives a lower-case letter, and the comparison
        // with U+00C7 proves the upper-casing too.
        for (int i = 0; i < 120; ++i)
            QTest::sendKeyEvent(QTest::Click, janela.edtDias, Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
        QCOMPARE(janela.edtDias->text(), QString(100, QChar(0x00C7)));
        QTest::keyClick(&janela, Qt::Key_F3);
        // What was typed up to the limit also fits the column: 100 characters, though 200 bytes in
        // UTF-8.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DIAS from DIAS")).toString(), QString(100, QChar(0x00C7)));
    }

    // DIAS holds 100 characters, counted as the database counts them: code
    // points, whatever their size in UTF-16 or UTF-8.
    void overLongDaysAreRefusedOnSave_data()
    {
        QTest::addColumn<QString>("dias");
        QTest::addColumn<bool>("cabe");
        // One code point outside the BMP takes two UTF-16 units, so 100 of them make a QString of
        // size 200. A check based on size() would wrongly refuse the row that must fit.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("100 letters") << QString(100, QLatin1Char('A')) << true;
        QTest::newRow("101 letters") << QString(101, QLatin1Char('A')) << false;
        QTest::newRow("100 accented") << QString(100, QChar(0x00C7)) << true;
        QTest::newRow("100 outside the BMP") << emoji.repeated(100) << true;
        QTest::newRow("101 outside the BMP") << emoji.repeated(101) << false;
    }
    void overLongDaysAreRefusedOnSave()
    {
        QFETCH(QString, dias);
        QFETCH(bool, cabe);
        ScriptedDialogs dialogs;
        // Works on the entity without a window, because the edit would stop the typing at 100
        // characters and the check on save would not be reached.
        auto e = TClasseEntityCadastroDias::New();
        e->inserir().getDias(dias);
        if (cabe) {
            e->gravar();
            QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DIAS from DIAS")).toString(), dias);
            return;
        }
        // The setter accepts the long text; it is gravar that refuses it, after showing the
        // message, and EAbort then tells the caller to stop.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->gravar());
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "
                           "ERRO! O campo Dias aceita no máximo 100 caracteres."));
        // The row stays pending, so the caller can correct the value and save again without
        // starting over.
        QCOMPARE(e->dados().state(), DataSet::State::Insert);
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 0);
    }

    // A register open on a big table and left alone holds back nothing: its
    // connection keeps at most the read-only read-committed transaction of
    // the rows not fetched yet, and a save in between commits and ends.
    // Saving one new day after another: the fields show the day just saved
    // (the grid follows the dataset), and the code is never typed.
    void consecutiveSavesShowTheRowJustSaved()
    {
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Three saves in a row, because a window that went back to the first row or kept the
        // previous one would show the wrong day from the second save on.
        for (const char *dia : {"SEGUNDA", "TERCA", "QUARTA"}) {
            QTest::keyClick(&janela, Qt::Key_F2);
            QVERIFY(janela.edtCodigo->isReadOnly());
            QVERIFY(!janela.edtDias->isReadOnly());
            QTest::keyClicks(janela.edtDias, QString::fromLatin1(dia));
            QTest::keyClick(&janela, Qt::Key_F3);
            QCOMPARE(janela.edtDias->text(), QString::fromLatin1(dia));
            // The day identifies the row here, as each one is inserted once into an empty table.
            QCOMPARE(janela.edtCodigo->text(),
                SqlDataSet::scalar(QStringLiteral("select ID from DIAS where DIAS = :d"),
                    {{QStringLiteral("d"), QString::fromLatin1(dia)}})
                    .toString());
            // The dataset must stand on the saved row as well, or a following edit or delete would
            // act on another row than the one in the fields.
            QCOMPARE(janela.DataSource1->dataSet()->fieldByName(QStringLiteral("DIAS")).asString(),
                QString::fromLatin1(dia));
        }
        QTest::keyClick(&janela, Qt::Key_F4);
        QVERIFY(janela.edtCodigo->isReadOnly());
    }

    // Two desks on one row: the one that saves last is told, keeps its
    // typed value in the edit, and overwrites nothing.
    void anotherDesksChangeIsNotOverwritten()
    {
        // A fixed ID lets the other desk name the row directly. It does not come from the
        // generator, which is harmless as nothing else is inserted here.
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA')"));
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // F4 does nothing while Editar is disabled, so the row is picked first.
        QTest::mouseClick(
            janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, janela.DBGrid2->rowViewportPosition(0) + 5));
        QTest::keyClick(&janela, Qt::Key_F4);
        // The order matters: this desk has read SEGUNDA and typed TERÇA before the other desk
        // stores QUARTA, so the save meets a row that is no longer the one it read.
        janela.edtDias->setText(QStringLiteral("TERÇA"));
        OutraEstacao outra;
        outra.executar(QStringLiteral("update DIAS set DIAS = 'QUARTA' where ID = 1"));
        QTest::keyClick(&janela, Qt::Key_F3);
        // One warning and nothing else: the conflict is reported as something the user can act on,
        // not as a database error.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ATENÇÃO! Este registro foi alterado ou excluído em outro "
                           "computador. Atualize a pesquisa e tente novamente."));
        // The window is still in edit, so the typed value is not lost.
        QVERIFY(janela.sbSalvar->isEnabled());
        QCOMPARE(janela.edtDias->text(), QStringLiteral("TERÇA"));
        // Read through the other connection, which shows what is really committed.
        QCOMPARE(
            outra.valor(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(), QStringLiteral("QUARTA"));
    }

    void anIdleRegisterHoldsNoTransaction()
    {
        // Runs inside the server as one statement, far quicker than 10000 separate inserts. It
        // takes its IDs from the generator, so the save made later in this test gets an unused
        // one.
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 10000) do begin "
            "insert into DIAS (ID, DIAS) values (next value for GEN_DIAS_ID, 'DIA ' || :i); i = i + 1; end end"));
        // The number by which the monitoring tables know this desk's connection. rdb$database has
        // exactly one row, which makes it the usual source for selecting a single expression in
        // Firebird.
        const qlonglong eu =
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        OutraEstacao outra;
        // Asked from the second connection and filtered by this desk's number, so the transaction
        // that runs the query itself is not counted.
        auto transacoes = [&] {
            return outra.linhas(QStringLiteral("select MON$ISOLATION_MODE, MON$READ_ONLY from MON$TRANSACTIONS "
                                               "where MON$ATTACHMENT_ID = :a"),
                {{QStringLiteral("a"), eu}});
        };
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // True when each transaction of this desk is read-only and in one of Firebird's
        // read-committed modes, 2 or 3. A pair (2, 1) passes, (2, 0) fails for being able to
        // write, and no transaction at all passes too.
        auto somenteLeitura = [&] {
            for (const auto &t : transacoes())
                if ((t.at(0).toInt() != 2 && t.at(0).toInt() != 3) || t.at(1).toInt() != 1)
                    return false;
            return true;
        };
        // Lets the event loop run for a moment, so that work the window left pending is done
        // before the measurement.
        QTest::qWait(50);
        QVERIFY(somenteLeitura());
        // Proves that the case under test is really there: the grid has not fetched the whole
        // table, so rows are still waiting in the database.
        QVERIFY(janela.DataSource1->rowCount() < 10000);

        QTest::keyClick(&janela, Qt::Key_F2);
        janela.edtDias->setText(QStringLiteral("SÁBADO"));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        // Another connection sees committed data only, so finding the row there shows that the
        // save did commit.
        QCOMPARE(outra.valor(QStringLiteral("select count(*) from DIAS where DIAS = 'SÁBADO'")).toInt(), 1);
        QTest::qWait(50);
        QVERIFY(somenteLeitura());
    }

    // While "Deseja realmente excluir" waits for an answer, this desk holds
    // no write transaction and no lock: another desk can change the very row.
    void theDeleteQuestionHoldsNoWriteTransaction()
    {
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA')"));
        const qlonglong eu =
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        OutraEstacao outra;
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // -1 means the question was not asked. It is set again before each round, so a 0 can come
        // only from a count made while the question was open.
        int escritas = -1;
        // Runs while the question is waiting, the one moment at which a held transaction or lock
        // would show.
        dialogs.aoPerguntar = [&](const QString &) {
            escritas = outra
                           .valor(QStringLiteral("select count(*) from MON$TRANSACTIONS "
                                                 "where MON$ATTACHMENT_ID = :a and MON$READ_ONLY = 0"),
                               {{QStringLiteral("a"), eu}})
                           .toInt();
            // The row is free: another desk renames it at once (a lock held
            // here would make it wait and fail).
            outra.executar(QStringLiteral("update DIAS set DIAS = 'TERÇA' where ID = 1"));
        };
        // No comes first, since the row must survive for the second round. The callback is set
        // once and must work in both: if clear removed it, escritas would stay at -1 and the
        // comparison with 0 would fail.
        for (bool resposta : {false, true}) {
            dialogs.clear();
            dialogs.answers << resposta;
            escritas = -1;
            QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(janela.edtDias->text(), QStringLiteral("SEGUNDA")); // as this desk read it
            QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
            QCOMPARE(dialogs.shown.first().text, QStringLiteral("Deseja realmente excluir este registro?"));
            QCOMPARE(escritas, 0);
            // Nothing stays open after either answer, whether the delete was given up or done.
            QVERIFY(!Database::Transaction::active());
        }
        // The "yes" deletes the row, still there, once the question is gone.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS where ID = 1")), 0);
    }

    void titleClicksSortAscendingThenDescending()
    {
        // Inserted in neither alphabetical nor reverse order, so the order by ID and the order by
        // day can be told apart.
        for (const char *d : {"B", "C", "A"})
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) select ID, :d from SP_GEN_DIAS_ID"),
                {{QStringLiteral("d"), QString::fromLatin1(d)}});
        ScriptedDialogs dialogs;
        TFormCadastroDias janela;
        janela.show();
        // Column 1 is the day; column 0 is the code.
        auto primeiro = [&] { return janela.DataSource1->index(0, 1).data().toString(); };
        QCOMPARE(primeiro(), QStringLiteral("A")); // newest first
        QTest::mouseClick(janela.DBGrid2->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(janela.DBGrid2->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(primeiro(), QStringLiteral("A"));
        // This is the check that proves the sort, since A comes first either way: newest first the
        // rows are A, C, B, sorted by day they are A, B, C, so the third changes from B to C.
        QCOMPARE(janela.DataSource1->index(2, 1).data().toString(), QStringLiteral("C"));
        // Emits the header's signal directly, with no mouse: the first click has already proved
        // that a real one gets there.
        janela.DBGrid2->horizontalHeader()->sectionClicked(1);
        QCOMPARE(primeiro(), QStringLiteral("C"));
        janela.DBGrid2->horizontalHeader()->sectionClicked(1);
        QCOMPARE(primeiro(), QStringLiteral("A"));
        // Another title starts ascending.
        janela.DBGrid2->horizontalHeader()->sectionClicked(0);
        // By ascending ID the oldest row, B, comes first. Had the direction carried over from the
        // other title's toggling, A could be first.
        QCOMPARE(janela.DataSource1->index(0, 1).data().toString(), QStringLiteral("B"));
    }

    void sharedMachineryOnDatesStampSearchAndCsv()
    {
        criarTabelaTeste();
        // Before the first save, because the audit columns are filled from whoever is logged in at
        // that moment.
        Sessao::entrar(7, QStringLiteral("admin"));
        ScriptedDialogs dialogs;
        TEntidadeTeste e;
        // The name holds both the CSV separator and the quote character for the export at the end,
        // and the zero date is expected to be stored as null.
        e.inserir()
            .getNOME(QStringLiteral("MARIA; \"SILVA\""))
            .getDATA(ZeroDate::value())
            .getVALOR(Money::fromString(QStringLiteral("1234.5")))
            .gravar();
        e.inserir().getNOME(QStringLiteral("MARCOS")).getDATA(QDate(2024, 2, 29)).getVALOR(Money()).gravar();
        QCOMPARE(contar(QStringLiteral("select count(*) from TESTE where DATA is null")), 1);
        QCOMPARE(contar(QStringLiteral(
                     "select count(*) from TESTE where ID_FUNCIONARIO = 7 and NOME_FUNCIONARIO = 'admin'")),
            2);

        // An edit with "no date" keeps the stored date.
        e.abrir();
        // QDate() and ZeroDate::value() are different requests: the invalid date leaves the column
        // alone, while the zero date above gave a null. The opened entity stands on MARCOS, the
        // newer row.
        e.editar().getNOME(QStringLiteral("MARCOS")).getDATA(QDate()).gravar();
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DATA from TESTE where NOME = 'MARCOS'")).toDate(),
            QDate(2024, 2, 29));

        // A value typed in lower case is searched upper-cased, by prefix.
        e.getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("mar")).sqlPesquisa();
        // Both names begin with MAR, the upper-case form of what was typed, so both rows are
        // found.
        QCOMPARE(e.dados().recordCount(), 2);

        // A failed save shows the entity's text and leaves the row pending.
        e.inserir().getNOME(QString(300, QLatin1Char('X')));
        // 300 characters against the 60 declared in colunas; the message uses the column's label,
        // Nome.
        QVERIFY_THROWS_EXCEPTION(EAbort, e.gravar());
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ERRO! Não foi possível salvar as informações. "
                           "ERRO! O campo Nome aceita no máximo 60 caracteres."));
        QCOMPARE(e.dados().state(), DataSet::State::Insert);
        e.cancelar();

        // A setter naming a column the table lacks fails the first time it runs.
        try {
            // Called on the concrete class, as iTeste does not declare it. QFAIL leaves by a
            // return and not by an exception, so the catch below cannot hide a missing failure.
            e.getNOMEE(QStringLiteral("X"));
            QFAIL("an unknown column must fail");
        } catch (const Exception &erro) {
            QCOMPARE(erro.message(), QStringLiteral("ERRO! A tabela TESTE não tem a coluna NOMEE."));
        }

        // CSV: UTF-8 with its byte order mark, every label (hidden fields
        // too) and value followed by ";", CR LF.
        e.abrir();
        GridModel grade(nullptr);
        e.listarGrid(&grade);
        // Sorting by name puts MARCOS before MARIA, so ID 2 comes before ID 1 in the file.
        e.ordenarGrid(QStringLiteral("NOME"));
        QTemporaryDir dir;
        // The answer to the file dialog has no extension; the export must add .csv, as the name
        // opened below shows.
        dialogs.files << dir.filePath(QStringLiteral("lista"));
        e.exportar();
        QCOMPARE(dialogs.fileFilters.last(), QStringLiteral("Formato CSV (*.csv)"));
        QFile f(dir.filePath(QStringLiteral("lista.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The mark is read apart, so the rest can be decoded and compared as plain text.
        QCOMPARE(f.read(3), QByteArray("\xEF\xBB\xBF"));
        // Shows the rules for each kind of value: a field with a separator or a quote is wrapped
        // in quotes with its inner quotes doubled, a null date gives an empty field, dates are
        // day/month/year, and 1234.5 becomes R$ 1.234,50.
        QCOMPARE(QString::fromUtf8(f.readAll()),
            QStringLiteral("ID;Nome;DATA;VALOR;ID_FUNCIONARIO;NOME_FUNCIONARIO;\r\n"
                           "2;MARCOS;29/02/2024;R$ 0,00;7;admin;\r\n"
                           "1;\"MARIA; \"\"SILVA\"\"\";;R$ 1.234,50;7;admin;\r\n"));
        // The export walks the dataset to its end and leaves it there.
        QVERIFY(e.dados().eof());
    }

    void missingIdProcedureTakesTheSaveFailurePath()
    {
        ScriptedDialogs dialogs;
        // Affects this test alone, as init gives the next one a fresh database.
        TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_DIAS_ID"));
        auto e = TClasseEntityCadastroDias::New();
        e->inserir().getDias(QStringLiteral("SEXTA"));
        // The procedure is needed at gravar and not at inserir, so a missing one ends like any
        // other failed save: a message, then EAbort.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->gravar());
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("SP_GEN_DIAS_ID")));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 0);
    }

    void gateShowsOnlyOnExactSim_data()
    {
        // The first column is the permission handed to the gate, the second whether the window may
        // show. The variants in other case and the empty text pin down that the comparison is
        // exact.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("abre");
        QTest::newRow("SIM") << "SIM" << true;
        QTest::newRow("Sim") << "Sim" << false;
        QTest::newRow("sim") << "sim" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("NAO") << "NAO" << false;
    }
    void gateShowsOnlyOnExactSim()
    {
        QFETCH(QString, valor);
        QFETCH(bool, abre);
        ScriptedDialogs dialogs;
        // On the heap because the gate takes over the window and frees it, refused or not; a
        // window on the stack would be destroyed twice. The QPointer turns null by itself when the
        // window goes.
        auto *janela = new TFormCadastroDias;
        QPointer<TFormCadastroDias> vigia(janela);
        bool mostrada = false;
        // Queued before the gate is asked, so it fires once events run with the window showing; it
        // notes that and closes the window, which lets the test go on. After a refusal it finds
        // nothing to close.
        QTimer::singleShot(0, [&] {
            if (vigia && vigia->isVisible()) {
                mostrada = true;
                vigia->close();
            }
        });
        auto gate = TFactory::New()->criarForm();
        if (abre) {
            gate->showForm(janela, valor);
        } else {
            // A refusal is one warning followed by EAbort, so the code after showForm does not run
            // in a caller that lets it pass.
            QVERIFY_THROWS_EXCEPTION(EAbort, gate->showForm(janela, valor));
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
            QCOMPARE(dialogs.lastText(), QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
        }
        // Gives the timer its turn before mostrada is read, even when the gate refused and no
        // event loop ran.
        QCoreApplication::processEvents();
        QCOMPARE(mostrada, abre);
        QVERIFY(vigia.isNull()); // freed in both cases
    }

    void factoryGivesNewObjects()
    {
        auto fabrica = TFactory::New();
        auto a = fabrica->criarForm();
        auto b = fabrica->criarForm();
        QVERIFY(a != b);
        // The factory goes first, to show that what it made does not depend on it and that it
        // keeps no reference of its own.
        fabrica.reset();
        QVERIFY(a.use_count() == 1); // still held by the caller
    }

private:
    // Under private and not private slots, so Qt Test does not take it for a test. The entity is
    // new and has no row open, which is the case in which deletar must return without asking.
    void FEntityDeletarVazio()
    {
        auto e = TClasseEntityCadastroDias::New();
        e->deletar();
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code is included at the
// end, after the class it refers to.
BRV_TEST_MAIN(TestDias)
#include "tst_dias.moc"
