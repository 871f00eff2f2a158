// Reprinting a fee receipt: only paid instalments are listed and searched,
// the receipt record carries the row, its enrolment's package and the
// company, and only a receipt actually printed again is logged.
#include "Aplicacao.h"
#include "Classe.Entity.Reimpressao.Recibo.Mensalidades.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Reimpressao.Recibos.Mensalidades.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Adds a fee row with fixed amounts, number and dates, so tests vary just the key, enrolment,
// state and student. The paid amount of 163 comes back in the receipt check as "163.0000". The
// name is decoded as UTF-8 because of accents such as in JOSÉ, while the state is read as Latin-1
// and should stay plain ASCII.
void parcela(int id, int matricula, const char *situacao, int aluno = 7, const char *nome = "MARIA DA SILVA")
{
    SqlDataSet::execute(
        QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, VALOR_PARCELA, VALOR_PAGO, "
                       "NUMERO_PARCELA, DATA_VENCIMENTO, DATA_PAGAMENTO, FORMA_PAGAMENTO, SITUACAO) "
                       "values (:id, :a, :n, :m, 150, 163, 2, '2025-02-10', '2025-03-05', 'PIX', :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("m"), matricula}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// Returns the whole log as a list in ID order, so comparing it with an expected list also fails on
// a surplus line, not just on a missing one.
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

// Signs in employee 3 with the given value of the fee right. The right is stored before
// carregar(3) is called, and the employee number has to agree in the insert, the sign-in and the
// load.
void entrar(const QString &direito)
{
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                       "FIN_QUITAR_MENSALIDADE) select ID, 3, 'ANA', :v from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("v"), direito}});
    Sessao::entrar(3, QStringLiteral("ANA"));
    Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
}

// Waits until the window is active, since the focus check and the key presses that follow depend
// on it, then checks that the frame fits the screen's available area.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// Collects the first column as text and sorts it, so the tests do not depend on the grid's row
// order. The sort is by characters: "120" comes before "13", and "2" comes last.
QStringList ids(QTableView *grade)
{
    QStringList l;
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        l << grade->model()->index(r, 0).data().toString();
    l.sort();
    return l;
}

// Chooses the search field, empties the box and types as a user would, ending with Return. With an
// empty text no character is typed, so Return is pressed on an empty box.
void pesquisar(TFormReimpressaoRecibosMensalidades &j, const QString &item, const QString &texto)
{
    j.cbPesquisar->setCurrentText(item);
    j.SearchBox1->clear();
    j.SearchBox1->setFocus();
    QTest::keyClicks(j.SearchBox1, texto);
    QTest::keyClick(j.SearchBox1, Qt::Key_Return);
}

} // namespace

class TestReimpressao : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no test sees the rows or log lines of another.
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        Clock::pin(QDateTime(QDate(2025, 3, 12), QTime(9, 30)));
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                                           "values (1, 'ESCOLA ANTIGA', '00.000.000/0001-00')"));
        // A second company row with a higher ID, so the receipt test can tell which of the two is
        // printed: it expects ESCOLA AURORA.
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                                           "values (2, 'ESCOLA AURORA', '11.222.333/0001-81')"));
        // Enrolment 12 is the one enrolment stored. The instalments below that point to 3 and 13
        // have no enrolment row, which the test of the missing package relies on.
        SqlDataSet::execute(
            QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, PACOTE) values (12, 7, 'INGLÊS KIDS')"));
        // The ids 12, 120 and 1200 share a prefix and are paid; 121 and 122 share it too but are
        // unpaid or cancelled, so a prefix search that forgot the state would show them. 13 and 2
        // are paid but fall outside the prefix.
        parcela(12, 12, "Sim");
        parcela(120, 12, "Sim");
        parcela(1200, 3, "Sim", 8, "JOSÉ SOUZA");
        parcela(121, 12, "Nao");
        parcela(122, 12, "CANCELADA");
        parcela(13, 13, "Sim", 12, "MARCOS LIMA");
        parcela(2, 12, "Sim");
    }
    void cleanup()
    {
        Clock::pin({});
        m_programa.reset();
    }

    // Paid instalments only, whatever is searched; a number by its start
    // ("12" under "Parcela": 12, 120 to 129, 1200 ...), a name in upper case.
    void listsAndSearchesPaidInstalmentsOnly_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("instalment 12") << "Parcela"
                                       << "12" << QStringList{"12", "120", "1200"};
        // The students are 7, 8 and 12, so "1" reaches only student 12, whose paid instalment is
        // 13. A search by equality would find nothing.
        QTest::newRow("student 1") << "Cód. Aluno"
                                   << "1" << QStringList{"13"};
        // "ma" typed in lower case matches MARIA (12, 120, 2) and MARCOS (13) and leaves out JOSÉ
        // SOUZA (1200).
        QTest::newRow("name ma") << "Nome"
                                 << "ma" << QStringList{"12", "120", "13", "2"};
        // Enrolments 12 and 13 start with "1" and enrolment 3 does not, so 1200 drops out.
        QTest::newRow("enrolment 1") << "Matrícula"
                                     << "1" << QStringList{"12", "120", "13", "2"};
        // Instalment 121 exists, but its state is "Nao", so the expected list is empty.
        QTest::newRow("nothing paid") << "Parcela"
                                      << "121" << QStringList{};
    }
    void listsAndSearchesPaidInstalmentsOnly()
    {
        QFETCH(QString, item);
        QFETCH(QString, texto);
        entrar(QStringLiteral("SIM"));
        ScriptedDialogs dialogs;
        TFormReimpressaoRecibosMensalidades j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Reimpressão de recibo - Mensalidades"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome"));
        QVERIFY(j.SearchBox1->hasFocus());
        QVERIFY(j.sbImprimir->isHidden());
        QCOMPARE(j.sbexportar->text(), QStringLiteral("Imprimir recibo"));
        // Five of the seven rows from init: 121 and 122 are left out before anything is searched.
        QCOMPARE(ids(j.DBGrid1), (QStringList{"12", "120", "1200", "13", "2"}));
        QStringList titulos;
        for (int c = 0; c < j.DBGrid1->model()->columnCount(); ++c)
            titulos << j.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos,
            (QStringList{"Nº Parcela", "Cód. Aluno", "Nome do aluno", "Matrícula", "Valor da parcela",
                "Número da parcela", "Data de vencimento", "Juros", "Multa", "Desconto", "Acréscimo", "Motivo desconto",
                "Motivo acréscimo", "Valor pago", "Data de pagamento", "Horário", "Forma de pagamento", "Pago",
                "Cód. Funcionário", "Funcionário", "Observação"}));
        // An empty search box leaves the list as it is.
        pesquisar(j, item, QString());
        QCOMPARE(ids(j.DBGrid1).size(), 5);
        pesquisar(j, item, texto);
        QTEST(ids(j.DBGrid1), "esperadas");
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The receipt record of the chosen row, with its package and the newest
    // company row; the log line only when the receipt is printed again.
    void aReprintIsLoggedOnlyWhenPrinted_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aReprintIsLoggedOnlyWhenPrinted()
    {
        QFETCH(bool, sim);
        entrar(QStringLiteral("SIM"));
        ScriptedDialogs dialogs;
        TFormReimpressaoRecibosMensalidades j;
        mostrar(j);
        pesquisar(j, QStringLiteral("Parcela"), QStringLiteral("120"));
        QCOMPARE(ids(j.DBGrid1), (QStringList{"120", "1200"}));
        // The prefix "120" also finds 1200, so the row of 120 is looked up rather than assumed.
        // The loop ends because the check above has shown that 120 is in the grid.
        int linha = 0;
        while (j.DBGrid1->model()->index(linha, 0).data().toString() != QLatin1String("120"))
            ++linha;
        const QRect celula = j.DBGrid1->visualRect(j.DBGrid1->model()->index(linha, 0));
        QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
        // The answer is queued before the click, because the question is asked while the click is
        // still being handled.
        dialogs.answers << sim;
        QStringList recibo;
        QTimer vigia;
        vigia.setInterval(10);
        // The receipt window is modal and holds up the click below, so this timer does the work
        // from inside its event loop: it finds the window, copies the fields and closes it, which
        // lets the click return. Ticks that find no such window do nothing.
        QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
            auto *r = qobject_cast<TFormSelecionarTipoImpressaoMensalidade *>(QApplication::activeModalWidget());
            if (!r)
                return;
            // Stopped before reading, so a later tick cannot append the same fields a second time.
            vigia.stop();
            DataSet *d = r->FDataSource_DadosImpressao->dataSet();
            for (const char *c : {"parcela", "matricula", "nome", "pacote", "valor_pago", "empresa"})
                recibo << d->fieldByName(QString::fromLatin1(c)).asString();
            r->close();
        });
        vigia.start();
        j.sbexportar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja reimprimir o comprovante de pagamento")});
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema"));
        if (sim) {
            // Instalment 120 belongs to enrolment 12, which supplies the package, and the company
            // is the row with ID 2 rather than ID 1.
            QCOMPARE(recibo, (QStringList{"120", "12", "MARIA DA SILVA", "INGLÊS KIDS", "163.0000", "ESCOLA AURORA"}));
            QCOMPARE(
                logs(), QStringList{QStringLiteral("Quitou a parcela: 120 da Matrícula: 12 Aluno: MARIA DA SILVA")});
        } else {
            // After a "no" the receipt window never opens, so the timer has copied nothing and the
            // list is still empty.
            QVERIFY(recibo.isEmpty());
            QVERIFY(logs().isEmpty());
        }
    }

    // An enrolment that no longer exists leaves the package empty.
    void aMissingEnrolmentGivesNoPackage()
    {
        entrar(QStringLiteral("SIM"));
        ScriptedDialogs dialogs;
        TFormReimpressaoRecibosMensalidades j;
        mostrar(j);
        // "1200" matches a single row, so no click is needed to choose it. It belongs to enrolment
        // 3, which init does not store.
        pesquisar(j, QStringLiteral("Parcela"), QStringLiteral("1200"));
        dialogs.answers << true;
        // Starts as "-" so that the last check fails if the timer never reached the receipt
        // window; an empty start would pass unnoticed.
        QString pacote = QStringLiteral("-");
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
            auto *r = qobject_cast<TFormSelecionarTipoImpressaoMensalidade *>(QApplication::activeModalWidget());
            if (!r)
                return;
            vigia.stop();
            pacote = r->FDataSource_DadosImpressao->dataSet()->fieldByName(QStringLiteral("pacote")).asString();
            r->close();
        });
        vigia.start();
        j.sbexportar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja reimprimir o comprovante de pagamento")});
        QCOMPARE(pacote, QString());
    }

    // Without the right: the warning, no question, no log line.
    void withoutTheRightNothingIsPrinted()
    {
        entrar(QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        TFormReimpressaoRecibosMensalidades j;
        mostrar(j);
        j.sbexportar->click();
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso do sistema!")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QVERIFY(logs().isEmpty());
    }

    // The route, gated by the right to settle fees.
    void theRouteNeedsTheRight()
    {
        entrar(QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        // The refusal leaves the route as an EAbort exception after the warning has been shown, so
        // both are checked. The text differs from the window's own warning, which ends in "do
        // sistema".
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->reimpressaoRecidoMensalidade());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
    }

private:
    // Held by pointer so that init can build a new one for each test and cleanup can destroy it
    // before the next.
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestReimpressao, 1366, 768)
#include "tst_reimpressao.moc"
