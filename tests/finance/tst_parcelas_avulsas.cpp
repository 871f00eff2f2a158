// Adding instalments to an enrolment and changing them, through the windows
// the student window opens on its own instalment entity: numbering and due
// dates of the added series, single and mass changes, and each change kept
// whole with its log line or not at all.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Form.Adicionar.Mensalidade.h"
#include "Form.Editar.Mensalidade.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// The day the clock is pinned to for each test. In a series from 10/01/2025, the first three due
// dates are already past and the fourth, 10/04, is still ahead.
const QDate HOJE(2025, 3, 12);

// Enrolment 44 of student 7 with `quantas` open instalments of 150,00 from
// 10/01/2025, numbered 1 on; `pagas` of them (by number) paid.
void serie(int quantas, const QList<int> &pagas = {})
{
    // The setters only fill the entity and gerarParcelas() creates the rows, so it comes last. For
    // example, serie(7, {7}) gives due dates from 10/01 to 10/07 with the seventh paid.
    auto e = TClasseEntityMensalidadeMatriculas::New();
    e->getID_ALUNO(7)
        .getNOME_ALUNO(QStringLiteral("MARIA DA SILVA"))
        .getID_MATRICULA(44)
        .getQUANTIDADE_PARCELAS(quantas)
        .getVALOR_PARCELA(Money::fromInt(150))
        .getDATA_VENCIMENTO(QStringLiteral("10/01/2025"))
        .getOBS(QStringLiteral("MENSALIDADE"))
        .gerarParcelas();
    // Paid rows are marked straight in the table, bypassing the payment windows and their log
    // lines. The update filters by number alone, which is enough while the tests create
    // instalments for a single enrolment.
    for (int n : pagas)
        SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where NUMERO_PARCELA = :n"),
            {{QStringLiteral("n"), n}});
}

// "numero:vencimento:quantidade:valor:situacao:obs" of enrolment 44, by number.
QStringList parcelas()
{
    // Uses a query of its own and not the entity's dataset, so the result is what the database
    // holds, not what a window has pending.
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select NUMERO_PARCELA, DATA_VENCIMENTO, QUANTIDADE_PARCELAS, VALOR_PARCELA, SITUACAO, "
                             "OBS from MENSALIDADES where ID_MATRICULA = 44 order by NUMERO_PARCELA"));
    ds.open();
    QStringList l;
    // A line looks like "11:10/03:12:175,50:Nao:REPOSICAO". The due date drops its year, so a
    // comparison of these lines does not notice a wrong one.
    for (ds.first(); !ds.eof(); ds.next())
        l << QStringLiteral("%1:%2:%3:%4:%5:%6")
                 .arg(ds.field(0).asInteger())
                 .arg(ds.field(1).asDate().toString(QStringLiteral("dd/MM")))
                 .arg(ds.field(2).asInteger())
                 .arg(ds.field(3).asMoney().toBrlNumber(), ds.field(4).asString(), ds.field(5).asString());
    return l;
}

// Returns the whole log in order of ID with no filter, so comparing it with one line also proves
// that nothing else was logged.
QStringList logs()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// The student window's instalment entity, listing enrolment 44 by number.
std::shared_ptr<iCadastroMatriculaParcelas> daMatricula()
{
    // The test and the window hold the same entity through the shared pointer. That lets a test
    // look at dados() and see the position and state the window left there.
    auto e = TClasseEntityMensalidadeMatriculas::New();
    e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("44")).sqlPesquisaEstatica();
    // Order by number is what ties grid rows to instalments: with numbers starting at 1, number n
    // sits at row n - 1.
    e->ordenarGrid(QStringLiteral("NUMERO_PARCELA"));
    return e;
}

void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    // Typed keys and the hasFocus() checks depend on the window being active, so the tests wait
    // for that before touching a field.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // The window must fit, frame included, in the part of the screen left free for applications.
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// `linha` counts from 0. A real click is sent, not a selection set in code, so the test goes
// through the same path as a user choosing a row.
void clicarLinha(QTableView *grade, int linha)
{
    const QModelIndex i = grade->model()->index(linha, 0);
    QVERIFY(i.isValid());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
}

} // namespace

class TestParcelasAvulsas : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no case sees
    // rows, triggers or log lines left by another.
    void init()
    {
        TestDatabase::fresh();
        // Pinned after the database is recreated and before any instalment exists, so the code
        // under test sees the same moment in each run.
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        // The enrolment the instalments belong to: a series is added only to one that exists.
        SqlDataSet::execute(
            QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO) values (44, 7, 'MARIA DA SILVA')"));
        Sessao::entrar(3, QStringLiteral("ANA"));
    }
    // Runs even when a test fails, so the pinned clock is released in that case too.
    void cleanup() { Clock::pin({}); }

    // Two added to an enrolment of ten from 10/03: numbered 11 and 12, each
    // counting 12, due 10/03 and 10/04, seen at once by the list that holds
    // the entity; the ten keep their count.
    void addingAfterTheExistingInstalments()
    {
        serie(10);
        ScriptedDialogs dialogs;
        auto entidade = daMatricula();
        TFormAdicionarMensalidades j(entidade);
        // The 10 is the number of instalments the enrolment already has, and the 150 is the amount
        // the window proposes, checked below as "150,00".
        j.dadosAluno(7, 44, 10, QStringLiteral("MARIA DA SILVA"), Money::fromInt(150));
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Adicionar mensalidades"));
        QCOMPARE(j.lblAlunoSelecionado->text(), QStringLiteral("Código: 7 | Matricula: 44 | MARIA DA SILVA"));
        QCOMPARE(j.edtQuantidade->text(), QStringLiteral("1"));
        QCOMPARE(j.edtValor->text(), QStringLiteral("150,00"));
        // The field already holds "1". Selecting it makes the typed "2" replace the default
        // instead of joining it.
        j.edtQuantidade->selectAll();
        QTest::keyClicks(j.edtQuantidade, QStringLiteral("2"));
        j.edtValor->selectAll();
        QTest::keyClicks(j.edtValor, QStringLiteral("175,50"));
        j.edtVencimento->setFocus();
        // Typing starts at the first position and sends digits only. The due date 10/03 found
        // later shows that the field itself supplies the separators.
        j.edtVencimento->home(false);
        QTest::keyClicks(j.edtVencimento, QStringLiteral("10032025"));
        QTest::keyClicks(j.edtObs, QStringLiteral("REPOSICAO"));
        j.sbGerar->click();
        QVERIFY(!j.isVisible());
        const QStringList todas = parcelas();
        QCOMPARE(todas.size(), 12);
        // The old rows must still say 10 in the count while the new ones say 12. The searched text
        // spans count, amount, situation and note, so a change in one of them fails here.
        for (int i = 0; i < 10; ++i)
            QVERIFY2(todas.at(i).contains(QLatin1String(":10:150,00:Nao:MENSALIDADE")), qPrintable(todas.at(i)));
        // Numbering continues from the ten existing rows, 10 + 1 = 11 and 10 + 2 = 12, and the
        // count is 10 + 2 = 12. The second due date is one month after the first.
        QCOMPARE(todas.mid(10), (QStringList{"11:10/03:12:175,50:Nao:REPOSICAO", "12:10/04:12:175,50:Nao:REPOSICAO"}));
        QCOMPARE(logs(), QStringList{QStringLiteral("Adicionou 2 parcelas para a matrícula: 44 Aluno:MARIA DA SILVA")});
        // The caller's entity already shows 12 records without the test reopening it, so the
        // window must have refreshed the shared list.
        QCOMPARE(entidade->dados().recordCount(), 12);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // What cannot be read stops the series: nothing is written, nothing
    // logged, and the window stays open for a correction.
    void addingRefusesWhatItCannotRead_data()
    {
        // Each row spoils one field and keeps the other two readable, so the message tells which
        // field stopped the series.
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("mensagem");
        // Complete in form, but February has no day 31: a check of the pattern alone would let it
        // through.
        QTest::newRow("31/02") << "2"
                               << "150,00"
                               << "31/02/2025"
                               << "ERRO! Informe uma data de vencimento valida";
        QTest::newRow("half a date") << "2"
                                     << "150,00"
                                     << "31/02"
                                     << "ERRO! Informe uma data de vencimento valida";
        // For quantity and amount the message quotes the rejected text, unlike the fixed message
        // for the due date.
        QTest::newRow("quantity abc") << "abc"
                                      << "150,00"
                                      << "10/03/2025"
                                      << "'abc' não é um número inteiro válido";
        QTest::newRow("amount dez") << "2"
                                    << "dez"
                                    << "10/03/2025"
                                    << "'dez' não é um valor válido";
    }
    void addingRefusesWhatItCannotRead()
    {
        QFETCH(QString, quantidade);
        QFETCH(QString, valor);
        QFETCH(QString, vencimento);
        serie(10);
        ScriptedDialogs dialogs;
        TFormAdicionarMensalidades j(daMatricula());
        j.dadosAluno(7, 44, 10, QStringLiteral("MARIA DA SILVA"), Money::fromInt(150));
        mostrar(j);
        // setText() puts the text in whole, without the keystroke handling the previous test
        // relies on, so the window's own reading of the fields is what gets tested.
        j.edtQuantidade->setText(quantidade);
        j.edtValor->setText(valor);
        j.edtVencimento->setText(vencimento);
        j.sbGerar->click();
        QFETCH(QString, mensagem);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QVERIFY(j.isVisible());
        QCOMPARE(parcelas().size(), 10);
        QVERIFY(logs().isEmpty());
    }

    // The series and its log line are one operation.
    void anAddedSeriesAndItsLogLineAreOneOperation()
    {
        serie(10);
        TestDatabase::exec(QStringLiteral("create exception SEM_LOG 'registro de eventos indisponível'"));
        // The trigger refuses inserts into the log table alone, so the instalments themselves
        // could be written. Only a shared transaction can take them back when the log line fails.
        TestDatabase::exec(QStringLiteral(
            "create trigger LOG_RECUSADO for LOG_EVENTOS before insert as begin exception SEM_LOG; end"));
        ScriptedDialogs dialogs;
        TFormAdicionarMensalidades j(daMatricula());
        j.dadosAluno(7, 44, 10, QStringLiteral("MARIA DA SILVA"), Money::fromInt(150));
        mostrar(j);
        j.edtQuantidade->setText(QStringLiteral("3"));
        j.edtVencimento->setText(QStringLiteral("10/03/2025"));
        j.sbGerar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        // Looks for the exception's text inside the message, since the database may put its own
        // wording around it.
        QVERIFY(dialogs.lastText().contains(QStringLiteral("registro de eventos indisponível")));
        // Three instalments were asked for. If they were saved apart from the log line, there
        // would be 13 here.
        QCOMPARE(parcelas().size(), 10);
        QVERIFY(j.isVisible());
    }

    // Chosen on the third of six open instalments, a mass change sets the
    // amount and note of the third to the sixth, leaves the paid seventh and
    // every due date alone, and leaves the list on its last row.
    void aMassChangeFromTheThirdOfSixOpenInstalments()
    {
        serie(7, {7});
        ScriptedDialogs dialogs;
        auto entidade = daMatricula();
        GridModel lista(nullptr); // the student window's grid
        // Ties the entity's dataset to this grid model. The window then receives the same model
        // through GetDataSource(), so choosing a row in the window also moves the caller's list.
        entidade->listarGrid(&lista);
        TFormEditarMensalidade j(entidade);
        j.GetDataSource(&lista);
        j.dadosAluno(7, 44, QStringLiteral("MARIA DA SILVA"));
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Editar mensalidade"));
        QCOMPARE(j.lblAlunoSelecionado->text(), QStringLiteral("Código: 7 | Matricula: 44 | MARIA DA SILVA"));
        // Until "Editar" is pressed the window is for viewing: saving is off and the amount is
        // read-only. Both are checked again in their other state below.
        QVERIFY(!j.sbSalvar->isEnabled());
        QVERIFY(j.edtValorDaParcela->isReadOnly());
        // Row 2 counted from 0 is the third instalment, which the dataset reports as record 3
        // because recNo() counts from 1.
        clicarLinha(j.DBGrid1, 2);
        QCOMPARE(entidade->dados().recNo(), 3); // the list follows
        QCOMPARE(j.edtDataVencimento->text(), QStringLiteral("10/03/2025"));
        // Ticking the box turns the single change into a mass one. The due date is switched off
        // because each instalment keeps its own, and one date for the whole range would make them
        // fall due together.
        QTest::mouseClick(j.CheckBox1, Qt::LeftButton);
        QVERIFY(!j.edtDataVencimento->isEnabled());
        j.sbEditar->click();
        QVERIFY(j.sbSalvar->isEnabled());
        QVERIFY(j.edtValorDaParcela->hasFocus());
        j.edtValorDaParcela->selectAll();
        QTest::keyClicks(j.edtValorDaParcela, QStringLiteral("175,50"));
        j.edtDataVencimento->setText(QStringLiteral("01/01/2030")); // ignored: the field is off
        QTest::keyClicks(j.edtObs, QStringLiteral("REAJUSTE"));
        j.sbSalvar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Parcela alterada com sucesso!!!")});
        // Rows 1 and 2 come before the chosen one and stay as they were, rows 3 to 6 change, and
        // row 7 is in range but paid. All the due dates remain monthly.
        QCOMPARE(parcelas(),
            (QStringList{"1:10/01:7:150,00:Nao:MENSALIDADE", "2:10/02:7:150,00:Nao:MENSALIDADE",
                "3:10/03:7:175,50:Nao:REAJUSTE", "4:10/04:7:175,50:Nao:REAJUSTE", "5:10/05:7:175,50:Nao:REAJUSTE",
                "6:10/06:7:175,50:Nao:REAJUSTE", "7:10/07:7:150,00:Sim:MENSALIDADE"}));
        // A mass change writes one line for the whole range, naming the enrolment and no
        // instalment, while a single change names the instalment's ID.
        QCOMPARE(logs(),
            QStringList{QStringLiteral("Alterou os dados da parcelas do aluno 7 | Matricula: 44 | MARIA DA SILVA")});
        QCOMPARE(entidade->dados().recNo(), 7);
        QCOMPARE(entidade->dados().state(), DataSet::State::Browse);
        QVERIFY(!j.sbSalvar->isEnabled());
    }

    // A mass change is one operation: a row the database refuses undoes the
    // rows changed before it, and nothing is logged.
    void aMassChangeIsWholeOrNothing()
    {
        serie(6);
        TestDatabase::exec(QStringLiteral("create exception QUINTA 'quinta parcela bloqueada'"));
        // The trigger lets the third and fourth rows change and refuses the fifth, so the failure
        // comes in the middle of the range, with work already done.
        TestDatabase::exec(QStringLiteral("create trigger QUINTA_RECUSADA for MENSALIDADES before update as "
                                          "begin if (new.NUMERO_PARCELA = 5) then exception QUINTA; end"));
        ScriptedDialogs dialogs;
        auto entidade = daMatricula();
        GridModel lista(nullptr);
        entidade->listarGrid(&lista);
        TFormEditarMensalidade j(entidade);
        j.GetDataSource(&lista);
        j.dadosAluno(7, 44, QStringLiteral("MARIA DA SILVA"));
        mostrar(j);
        clicarLinha(j.DBGrid1, 2);
        j.CheckBox1->setChecked(true);
        j.sbEditar->click();
        j.edtValorDaParcela->setText(QStringLiteral("175,50"));
        j.sbSalvar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(
            dialogs.lastText().contains(QStringLiteral("quinta parcela bloqueada")), qPrintable(dialogs.lastText()));
        // Without the rollback, numbers 3 and 4 would show 175,50 here. All six must still have
        // 150,00.
        for (const QString &p : parcelas())
            QVERIFY2(p.contains(QLatin1String(":150,00:")), qPrintable(p));
        QVERIFY(logs().isEmpty());
    }

    // A single change: an open instalment takes amount, due date and note,
    // with its message and log line; a paid one is left as it is without a
    // word; what cannot be read is refused with the entity's text.
    void aSingleChange_data()
    {
        // `numero` picks the instalment, `caixas` lists the message boxes expected, `depois` is
        // the row as parcelas() prints it afterwards, and `registra` says whether a log line is
        // due.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<bool>("registra");
        QTest::newRow("open") << 2 << "99,90"
                              << "15/02/2025" << QStringList{"Parcela alterada com sucesso!!!"}
                              << "2:15/02:3:99,90:Nao:AJUSTE" << true;
        // The values typed are valid, so it is the paid situation that blocks the change. No box
        // and no log line are expected.
        QTest::newRow("paid") << 3 << "99,90"
                              << "15/02/2025" << QStringList{} << "3:10/03:3:150,00:Sim:MENSALIDADE" << false;
        // Two decimal commas make the amount unreadable. The valid due date typed with it must not
        // be saved either, so the row keeps 10/02.
        QTest::newRow("amount 12,3,4") << 2 << "12,3,4"
                                       << "15/02/2025"
                                       << QStringList{"ERRO! Infomer um valor valido para o campo Valor da parcela"}
                                       << "2:10/02:3:150,00:Nao:MENSALIDADE" << false;
        QTest::newRow("due 31/02") << 2 << "99,90"
                                   << "31/02/2025"
                                   << QStringList{"ERRO! Informe uma data valida para o campo Data de vencimento"}
                                   << "2:10/02:3:150,00:Nao:MENSALIDADE" << false;
    }
    void aSingleChange()
    {
        QFETCH(int, numero);
        QFETCH(QString, valor);
        QFETCH(QString, vencimento);
        serie(3, {3});
        ScriptedDialogs dialogs;
        auto entidade = daMatricula();
        GridModel lista(nullptr);
        entidade->listarGrid(&lista);
        TFormEditarMensalidade j(entidade);
        j.GetDataSource(&lista);
        j.dadosAluno(7, 44, QStringLiteral("MARIA DA SILVA"));
        mostrar(j);
        clicarLinha(j.DBGrid1, numero - 1);
        // The log line quotes the instalment's ID, not its number, so the ID is read from the
        // current row before saving can move or reload the list.
        const QString id = entidade->dados().fieldByName(QStringLiteral("ID")).asString();
        j.sbEditar->click();
        j.edtValorDaParcela->setText(valor);
        j.edtDataVencimento->setText(vencimento);
        j.edtObs->setText(QStringLiteral("AJUSTE"));
        j.sbSalvar->click();
        QTEST(dialogs.texts(), "caixas");
        QFETCH(QString, depois);
        // Rows come ordered by number from 1, so instalment 2 is at index 1.
        QCOMPARE(parcelas().at(numero - 1), depois);
        QFETCH(bool, registra);
        QCOMPARE(logs(),
            registra ? QStringList{QStringLiteral("Alterou a parcela: %1 do aluno 7 | Matricula: 44 | MARIA DA SILVA")
                                       .arg(id)}
                     : QStringList{});
        // Holds for the refused and the paid cases too: whatever the outcome, the shared list is
        // not left in the middle of an edit.
        QCOMPARE(entidade->dados().state(), DataSet::State::Browse);
    }

    // "Cancelar" closes the window and drops the change begun on the list.
    void cancelDropsThePendingChange()
    {
        serie(2);
        ScriptedDialogs dialogs;
        auto entidade = daMatricula();
        GridModel lista(nullptr);
        entidade->listarGrid(&lista);
        TFormEditarMensalidade j(entidade);
        j.GetDataSource(&lista);
        j.dadosAluno(7, 44, QStringLiteral("MARIA DA SILVA"));
        mostrar(j);
        // No row is clicked first, so the edit starts on the list's current record. The shared
        // dataset enters Edit at once, before anything is typed.
        j.sbEditar->click();
        QCOMPARE(entidade->dados().state(), DataSet::State::Edit);
        j.sbCancelar->click();
        QVERIFY(!j.isVisible());
        // The entity outlives the window. If cancelling merely closed it, the caller's list would
        // stay in Edit with the change still pending.
        QCOMPARE(entidade->dados().state(), DataSet::State::Browse);
        QVERIFY(dialogs.shown.isEmpty());
    }
};

BRV_TEST_MAIN_TELA(TestParcelasAvulsas, 1366, 768)
#include "tst_parcelas_avulsas.moc"
