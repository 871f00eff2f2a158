// The packages window, driven as a user would on a 1366x768 screen: the
// totals proposed while composing, what one "Salvar" writes (the package,
// its module rows, the enrolments' copy of its name) all together or not at
// all, the refusals, the event-log lines and both prints.
#include "Aplicacao.h"
#include "Classe.Atualizar.Dados.Aluno.h"
#include "Cursos.Teste.h"
#include "Edit.Moeda.h"
#include "Form.Cadastro.Pacotes.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QTemporaryDir>

using CursosTeste::linhas;

namespace {

// Waits until the window is active, not merely shown, because the tests send it key presses and
// clicks. A failed QVERIFY returns from this helper alone: the test is marked as failed, but its
// caller still goes on to the next line.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// The parameter :a is used twice, so the cash price and the discounted price of a module are the
// same. Months and hours are doubles so that a module can carry a fraction, such as 1.5 months.
void modulo(int id, const char *nome, int aVista, int parcelado, double meses, double horas)
{
    SqlDataSet::execute(QStringLiteral("insert into MODULOS (ID, MODULO, VALOR_MODULO_AVISTA, VALOR_MODULO_DESCONTO, "
                                       "VALOR_PARCELADO, DURACAO_MEDIA_MESES, DURACAO_MEDIA_HORAS) "
                                       "values (:i, :n, :a, :a, :p, :m, :h)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("a"), aVista},
            {QStringLiteral("p"), parcelado}, {QStringLiteral("m"), meses}, {QStringLiteral("h"), horas}});
}

// Finds the module by name in the available list and presses "Adicionar".
void adicionar(TFormCadastroPacotes &j, const QString &nome)
{
    // When the name matches no module the button is still clicked, and the window has to answer
    // with its own refusal, as the test with "ZZZ" expects.
    j.SearchBoxModulo->setText(nome);
    QTest::keyClick(j.SearchBoxModulo, Qt::Key_Return);
    QTest::mouseClick(j.sbAdicionar, Qt::LeftButton);
}

// Clicks the module in the package's list and presses "Remover".
void remover(TFormCadastroPacotes &j, const QString &nome)
{
    // Column 1 of the model holds the module's name. The click goes to the grid's viewport at the
    // centre of that cell, since visualRect() gives viewport coordinates. If no row matches,
    // nothing is selected here and "Remover" acts on whatever was current before.
    for (int r = 0; r < j.ds_tem_modulos->rowCount(); ++r) {
        if (j.ds_tem_modulos->index(r, 1).data().toString() == nome) {
            const QRect c = j.DBGrid3->visualRect(j.ds_tem_modulos->index(r, 1));
            QTest::mouseClick(j.DBGrid3->viewport(), Qt::LeftButton, {}, c.center());
        }
    }
    QTest::mouseClick(j.sbRemover, Qt::LeftButton);
}

// Gives cash price, instalment total, months, hours and price per instalment, in that order.
// Prices are read as amounts with four decimals and a point, durations as the text on screen with
// a decimal comma, so one list can hold both "36.0000" and "60,5".
QStringList propostas(TFormCadastroPacotes &j)
{
    return {j.edtValorAVista->valor().toDecimalString(), j.edtValorParcelado->valor().toDecimalString(),
        j.edtDuracaoMeses->text(), j.edtDuracaoHoras->text(), j.edtValorPorParcela->valor().toDecimalString()};
}

// Each row comes back as one string with its columns joined by "|". Ordering by module makes the
// result independent of the order in which the rows were written.
QStringList modulosDoPacote(int id)
{
    return linhas(QStringLiteral("select ID_MODULO, PACOTE, MODULO from MODULOS_PACOTES where ID_PACOTE = %1 order by "
                                 "ID_MODULO")
                      .arg(id));
}

// Ordered by ID, so the expected lists also check the order in which the lines were logged.
QStringList eventos() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

} // namespace

// Each test starts on its own database with the same five modules and builds its own window, so no
// test depends on what another wrote. Tests that need stored packages insert them before the
// window is created.
class TestPacotes : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init(), so the registration is in place before any window is
    // built.
    void initTestCase() { Servicos::registrar<iAtualizarTabelasDadosAlunos>(&TEntityAtualizarDadosAluno::New); }

    // The database has to come first, because the module rows go into it.
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        // The figures are chosen for the sums below. BETA's 20.5 hours bring a decimal comma into
        // the total, MEIO's 1.5 months make a total that is not whole, and GAMA and DELTA share a
        // cash price of 80 but differ in instalment price, months and hours.
        modulo(1, "ALFA", 100, 120, 3, 40);
        modulo(2, "BETA", 50, 60, 2, 20.5);
        modulo(3, "GAMA", 80, 80, 1, 10);
        modulo(4, "DELTA", 80, 90, 2, 16);
        modulo(5, "MEIO", 10, 10, 1.5, 4);
    }

    // Inserting: the totals follow the list on screen; a module added and
    // taken out again before the save is neither written nor deleted.
    void theTotalsProposedWhileInserting()
    {
        // Declared before the window and therefore destroyed after it, so it outlasts any box the
        // window may show.
        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        QVERIFY(janela.width() <= 1366 && janela.height() <= 768);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNomePacote->setText(QStringLiteral("INGLÊS COMPLETO"));
        adicionar(janela, QStringLiteral("ALFA"));
        adicionar(janela, QStringLiteral("BETA"));
        // ALFA plus BETA: 100 + 50 cash, 120 + 60 in instalments, 3 + 2 months, 40 + 20.5 hours,
        // and 180 / 5 = 36 per instalment.
        QCOMPARE(propostas(janela), (QStringList{"150.0000", "180.0000", "5", "60,5", "36.0000"}));
        // A second BETA is refused with a message, and the list keeps its two rows.
        adicionar(janela, QStringLiteral("BETA"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Este módulo / curso já está incluído no pacote")});
        QCOMPARE(janela.cds_tem_modulos->recordCount(), 2);
        remover(janela, QStringLiteral("BETA"));
        // Back to ALFA alone, with the instalment worked out anew as 120 / 3 = 40.
        QCOMPARE(propostas(janela), (QStringList{"100.0000", "120.0000", "3", "40", "40.0000"}));
        // BETA had no stored row, so taking it out just drops its pending insert. An entry in the
        // remove list would ask the save to delete something that was never written.
        QCOMPARE(janela.cds_tem_modulos_Insert->recordCount(), 1);
        QCOMPARE(janela.cds_tem_modulos_remove->recordCount(), 0);

        // No module found: nothing to add.
        dialogs.clear();
        adicionar(janela, QStringLiteral("ZZZ"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Você precisa informar o modulo para o pacote")});
        QCOMPARE(janela.cds_tem_modulos->recordCount(), 1);

        // Emptied so that the next comparison sees the boxes of the save and none from the
        // refusals above.
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QStringList pacote = linhas(QStringLiteral(
            "select ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, DURACAO_MESES, DURACAO_HORAS, VALOR_POR_PARCELA "
            "from PACOTE"));
        QCOMPARE(pacote.size(), 1);
        // The ID is assigned during the save, so it is read back from the first "|" field. The
        // remaining fields are compared as one string.
        const int id = pacote.first().section(QLatin1Char('|'), 0, 0).toInt();
        QCOMPARE(pacote.first().section(QLatin1Char('|'), 1),
            QStringLiteral("INGLÊS COMPLETO|100.0000|120.0000|3|40|40.0000"));
        QCOMPARE(modulosDoPacote(id), QStringList{QStringLiteral("1|INGLÊS COMPLETO|ALFA")});
        // A successful save empties the pending list; a row left in it would still count as
        // waiting to be written.
        QCOMPARE(janela.cds_tem_modulos_Insert->recordCount(), 0);
        // Exactly two lines: the refused duplicate and the search without a result logged nothing.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para inserir um novo pacote"),
                QStringLiteral("Salvou / Editou os dados do Pacote: %1 INGLÊS COMPLETO").arg(id)}));
    }

    // A months total that is no whole number is refused at the save.
    void fractionalMonthsAreRefused()
    {
        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QTest::keyClicks(janela.edtNomePacote, QStringLiteral("X"));
        adicionar(janela, QStringLiteral("MEIO"));
        adicionar(janela, QStringLiteral("BETA"));
        // MEIO and BETA give 1.5 + 2 = 3.5 months, shown with a decimal comma.
        QCOMPARE(janela.edtDuracaoMeses->text(), QStringLiteral("3,5"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("Você precisa informar uma valor valido para o campo \"Duração em meses\""));
        QCOMPARE(linhas(QStringLiteral("select count(*) from PACOTE")), QStringList{QStringLiteral("0")});
        // The same window is used again: typing a whole number over the proposal is enough for the
        // save to pass, and both modules added before the refusal are still written.
        janela.edtDuracaoMeses->setText(QStringLiteral("4"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select DURACAO_MESES from PACOTE")), QStringList{QStringLiteral("4")});
        QCOMPARE(linhas(QStringLiteral("select count(*) from MODULOS_PACOTES")), QStringList{QStringLiteral("2")});
    }

    // Prices and durations below zero are refused at the save with their
    // field's text; nothing is written.
    void negativeValuesAreRefused_data()
    {
        // Each row names one edit, the text put into it and the one message expected. Messages are
        // compared as whole strings, so their spelling here has to match the window's letter for
        // letter.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("cash price") << "edtValorAVista"
                                    << "-100,00"
                                    << "Você precisa informar um valor valido para o campo \"Valor a vista\"";
        // One cent is the smallest step below zero; a check that first cut the amount to whole
        // units would let it through.
        QTest::newRow("instalment price a cent below zero")
            << "edtValorParcelado"
            << "-0,01"
            << "Você precisa informar um valor valido para o campo \"Valor Parcelado\"";
        QTest::newRow("discounted price")
            << "edtValorComDesconto"
            << "-5"
            << "Cocê precisa informar um valor valido para o campo \"Valor com desconto\"";
        QTest::newRow("per instalment") << "edtValorPorParcela"
                                        << "-40,00"
                                        << "ERRO! Você precisa informar um valor valido no campo Valor por parcela";
        QTest::newRow("months") << "edtDuracaoMeses"
                                << "-3"
                                << "Você precisa informar uma valor valido para o campo \"Duração em meses\"";
        QTest::newRow("hours") << "edtDuracaoHoras"
                               << "-40"
                               << "Você precisa informar um valor valido para o campo \"Duraçao em horas\"";
    }
    void negativeValuesAreRefused()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QTest::keyClicks(janela.edtNomePacote, QStringLiteral("X"));
        // Adding ALFA fills the edits with valid proposals, so the value replaced next is the one
        // that causes the refusal. The order matters: adding a module afterwards would propose new
        // totals over the text under test.
        adicionar(janela, QStringLiteral("ALFA"));
        // The edits have different classes, so the map holds them as QLineEdit pointers.
        const QHash<QString, QLineEdit *> edits{{QStringLiteral("edtValorAVista"), janela.edtValorAVista},
            {QStringLiteral("edtValorParcelado"), janela.edtValorParcelado},
            {QStringLiteral("edtValorComDesconto"), janela.edtValorComDesconto},
            {QStringLiteral("edtValorPorParcela"), janela.edtValorPorParcela},
            {QStringLiteral("edtDuracaoMeses"), janela.edtDuracaoMeses},
            {QStringLiteral("edtDuracaoHoras"), janela.edtDuracaoHoras}};
        QLineEdit *edit = edits.value(campo);
        // QHash::value() gives a null pointer for a name that is not in the map, so a mistyped
        // data row fails here rather than crashing on the next line.
        QVERIFY(edit);
        edit->setText(texto);
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // One box and no more: the save stops at the refused field and does not go on to report
        // success.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(linhas(QStringLiteral("select count(*) from PACOTE")), QStringList{QStringLiteral("0")});
        QCOMPARE(linhas(QStringLiteral("select count(*) from MODULOS_PACOTES")), QStringList{QStringLiteral("0")});
    }

    // Editing: the stored totals carry the loaded modules; removals take the
    // catalogue prices off; the save deletes, adds and renames every
    // enrolment of the package in one go.
    void editingAPackage()
    {
        // The stored totals differ on purpose from the sum of the package's modules: ALFA, DELTA
        // and MEIO come to 190 cash, while 300 is stored. A window that added up the loaded
        // modules instead of starting from the stored figures would show other totals below.
        SqlDataSet::execute(QStringLiteral(
            "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
            "DURACAO_HORAS, VALOR_POR_PARCELA) values (1, 'COMBO', 300, 360, 300, 6, 70, 60)"));
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (2, 'OUTRO')"));
        TestDatabase::exec(QStringLiteral("alter sequence GEN_PACOTE_ID restart with 10"));
        // Copies ID and name from the catalogue, so each of these rows has the same ID as its
        // module: 1, 4 and 5. The single arg(m) fills both places marked %1.
        for (int m : {1, 4, 5})
            SqlDataSet::execute(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                               "select %1, 1, 'COMBO', ID, MODULO from MODULOS where ID = %1")
                                    .arg(m));
        // The other package also contains DELTA. Removing DELTA from COMBO must leave this row
        // alone, which is checked after the save.
        SqlDataSet::execute(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                           "values (9, 2, 'OUTRO', 4, 'DELTA')"));
        // Moves the sequence past the IDs inserted by hand, so that the row the window adds cannot
        // collide with 1, 4, 5 or 9.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_MODULOS_PACOTES_ID restart with 100"));
        // Enrolments 1 and 2 belong to COMBO, the second being cancelled, and enrolment 3 belongs
        // to OUTRO. All start with the name "VELHO", so a row that was not renamed is easy to
        // tell.
        for (int m = 1; m <= 3; ++m)
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, PACOTE, "
                                               "SITAUCAO_MATRICULA) values (%1, %1, 'ALUNO', %2, 'VELHO', '%3')")
                                    .arg(m)
                                    .arg(m == 3 ? 2 : 1)
                                    .arg(m == 2 ? QStringLiteral("Cancelada") : QStringLiteral("ATIVA")));

        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        QVERIFY(CursosTeste::selecionar(janela, QStringLiteral("Nome do pacote"), QStringLiteral("COMBO")));
        QCOMPARE(janela.cds_tem_modulos->recordCount(), 3);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // The loaded modules add nothing: the stored 300,00 carries them.
        adicionar(janela, QStringLiteral("GAMA"));
        // GAMA goes on top of the stored figures: 300 + 80, 360 + 80, 6 + 1 months, 70 + 10 hours,
        // and 440 / 7 rounded to 62.8571.
        QCOMPARE(propostas(janela), (QStringList{"380.0000", "440.0000", "7", "80", "62.8571"}));
        // DELTA came with the stored package and was not added in this session, yet it counts as
        // already included.
        adicionar(janela, QStringLiteral("DELTA"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Este módulo / curso já está incluído no pacote"));
        // A loaded module of 80,00 comes off the 380,00 shown.
        remover(janela, QStringLiteral("DELTA"));
        // DELTA comes off as 380 - 80, 440 - 90, 7 - 2 and 80 - 16. The price per instalment stays
        // at 62.8571: removing a loaded module does not divide again, which would give 350 / 5 =
        // 70.
        QCOMPARE(propostas(janela), (QStringList{"300.0000", "350.0000", "5", "64", "62.8571"}));
        // With no cash price the five price and duration edits become "0".
        janela.edtValorAVista->setText(QStringLiteral("0"));
        remover(janela, QStringLiteral("ALFA"));
        // The casts bring the money edits to the type of the duration edits, since an initializer
        // list needs one element type. The price per instalment is not among the five.
        for (QLineEdit *e :
            {static_cast<QLineEdit *>(janela.edtValorAVista), static_cast<QLineEdit *>(janela.edtValorComDesconto),
                static_cast<QLineEdit *>(janela.edtValorParcelado), janela.edtDuracaoMeses, janela.edtDuracaoHoras})
            QCOMPARE(e->text(), QStringLiteral("0"));
        janela.edtNomePacote->setText(QStringLiteral("COMBO NOVO"));
        // The cash price is typed again before the save, while both durations stay at "0", which
        // the save accepts.
        janela.edtValorAVista->setText(QStringLiteral("380"));
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // Rows kept keep the old name; the row added carries the new one.
        QCOMPARE(modulosDoPacote(1), (QStringList{"3|COMBO NOVO|GAMA", "5|COMBO|MEIO"}));
        QCOMPARE(linhas(QStringLiteral("select ID from MODULOS_PACOTES where ID_MODULO = 3")), QStringList{"101"});
        QCOMPARE(modulosDoPacote(2), QStringList{QStringLiteral("4|OUTRO|DELTA")});
        // Every enrolment of the package, whatever its status; no other.
        QCOMPARE(linhas(QStringLiteral("select ID, PACOTE from MATRICULA order by ID")),
            (QStringList{"1|COMBO NOVO", "2|COMBO NOVO", "3|VELHO"}));
        QCOMPARE(linhas(QStringLiteral("select VALOR_AVISTA from PACOTE where ID = 1")), QStringList{"380.0000"});
        // The first line is written when editing starts and has the old name; the second comes
        // from the save and has the new one.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para editar os dados do Pacote: 1 COMBO"),
                QStringLiteral("Salvou / Editou os dados do Pacote: 1 COMBO NOVO")}));
    }

    // A failing module row keeps nothing of the save, leaves the window as
    // it was, and "Salvar" again goes through once the fault is gone.
    void aFailedSaveKeepsNothingAndCanBeRepeated()
    {
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, DURACAO_MESES) values "
                                           "(1, 'COMBO', 100, 3)"));
        SqlDataSet::execute(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                           "values (1, 1, 'COMBO', 1, 'ALFA')"));
        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, ID_PACOTE, PACOTE) values (1, 1, 1, "
                                           "'COMBO')"));
        // The exception has to exist before the trigger that raises it. Both come after the module
        // row above, which the trigger would otherwise refuse as well.
        TestDatabase::exec(QStringLiteral("create exception FALHA_TESTE 'modulo recusado'"));
        // The trigger acts on inserts alone, so deleting ALFA is not blocked by it. Finding ALFA
        // still stored after the failure shows that the save is undone as a whole.
        TestDatabase::exec(QStringLiteral("create trigger RECUSAR_MODULO for MODULOS_PACOTES before insert as begin "
                                          "exception FALHA_TESTE; end"));

        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        QVERIFY(CursosTeste::selecionar(janela, QStringLiteral("Nome do pacote"), QStringLiteral("COMBO")));
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // One removal and one addition, so both pending lists hold something when the save fails.
        remover(janela, QStringLiteral("ALFA"));
        adicionar(janela, QStringLiteral("BETA"));
        janela.edtNomePacote->setText(QStringLiteral("RENOMEADO"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The opening words are the window's own and the database's text follows them, so the
        // start and the trigger's message are checked separately.
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível salvar as informações. ")),
            qPrintable(dialogs.lastText()));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("modulo recusado")));
        QCOMPARE(linhas(QStringLiteral("select NOME_PACOTE, VALOR_AVISTA from PACOTE")), QStringList{"COMBO|100.0000"});
        QCOMPARE(modulosDoPacote(1), QStringList{QStringLiteral("1|COMBO|ALFA")});
        QCOMPARE(linhas(QStringLiteral("select PACOTE from MATRICULA")), QStringList{"COMBO"});
        // last() needs a non-empty list; pressing "Editar" has already logged a line, so there is
        // one. The line about saving must not outlive a failed save.
        QVERIFY(!eventos().last().startsWith(QStringLiteral("Salvou")));
        // The button, the typed name and both pending lists are what the second attempt works
        // from. If the failed save had cleared either list, the repeat would lose that change
        // without notice.
        QVERIFY(janela.sbSalvar->isEnabled());
        QCOMPARE(janela.edtNomePacote->text(), QStringLiteral("RENOMEADO"));
        QCOMPARE(janela.cds_tem_modulos_Insert->recordCount(), 1);
        QCOMPARE(janela.cds_tem_modulos_remove->recordCount(), 1);

        // With the trigger gone nothing else is changed, neither in the window nor in the tables,
        // before "Salvar" is pressed again.
        TestDatabase::exec(QStringLiteral("drop trigger RECUSAR_MODULO"));
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select NOME_PACOTE from PACOTE")), QStringList{"RENOMEADO"});
        QCOMPARE(modulosDoPacote(1), QStringList{QStringLiteral("2|RENOMEADO|BETA")});
        QCOMPARE(linhas(QStringLiteral("select PACOTE from MATRICULA")), QStringList{"RENOMEADO"});
        // Disabled now, unlike after the failure: the edit ends with a save that went through.
        QVERIFY(!janela.sbSalvar->isEnabled());
    }

    // Both prints: the package with its modules, and the price list of the search.
    void thePrints()
    {
        // The discounted price of 280 differs from the cash price of 300, so each can be
        // recognised in the printed text.
        SqlDataSet::execute(QStringLiteral(
            "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
            "DURACAO_HORAS, VALOR_POR_PARCELA) values (1, 'COMBO', 300, 360, 280, 6, 70, 60)"));
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (2, 'OUTRO')"));
        SqlDataSet::execute(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                           "values (1, 1, 'COMBO', 1, 'ALFA')"));
        // Built on the database file of this test, and before the window that prints.
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormCadastroPacotes janela;
        mostrar(janela);
        janela.cbPesquisar->setCurrentIndex(1);
        // Typed in lower case, and it still has to find COMBO.
        janela.SearchBox2->setText(QStringLiteral("com"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        // The modules of the package found are loaded by the search itself; no row is clicked.
        QCOMPARE(janela.cds_tem_modulos->recordCount(), 1);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pacote.pdf"));
        QString texto = TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, pdf);
        // Looks for each caption and value anywhere in the text of the PDF, so the layout may
        // change without breaking the test. The literals go through fromUtf8() because of their
        // accents.
        for (const char *esperado : {"Dados do pacote", "Código:", "Pacote:", "COMBO", "Valor a vista:", "300,00",
                 "Valor parcelado (Total):", "360,00", "Valor com desconto:", "280,00", "Duração em meses:",
                 "Duração em horas:", "Valor por parcela:", "60,00", "Observação:", "Cód. Modulo", "ALFA", "Página 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
        const QString lista = dir.filePath(QStringLiteral("lista.pdf"));
        texto = TestSupport::imprimirEmPdf(janela.sbListaPrecos, dialogs, lista);
        for (const char *esperado : {"Lista de preços", "Vlr. Parcelado", "Vlr à Vista", "Vlr C Desconto",
                 "Qtde. Meses", "Vlr. Por Parcela", "COMBO", "360,00"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
        // OUTRO is stored but does not match the search, so the price list must leave it out.
        QVERIFY(!texto.contains(QStringLiteral("OUTRO")));
    }

private:
    // What TestDatabase::fresh() returned for the current test, replaced before each one and
    // handed to TestProgramDir by the test that prints.
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestPacotes, 1366, 768)
#include "tst_pacotes.moc"
