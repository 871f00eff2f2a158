// Bills, cash outflows and their types, the cash flow and the receivables
// forecast, driven as a user would on a 1366x768 screen.
#include "Aplicacao.h"
#include "Classe.Controle.Caixa.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Contas.APagar.h"
#include "Classe.Previsao.Recebimento.h"
#include "Form.Previsao.Recebimentos.h"
#include "Form.Quitar.Conta.h"
#include "Form.Relatorio.Fluxo.Caixa.h"
#include "Form.Saida.Valores.h"
#include "Form.Tipo.Saida.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QCheckBox>
#include <QComboBox>
#include "Edit.Data.h"
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The day the tests take as today: init pins the clock to it at 10:00. Rows that must count for
// the current desk carry this date, and others are set off from it, such as HOJE.addDays(-2) for a
// bill paid on 13/03/2025.
const QDate HOJE(2025, 3, 15);

QVariant sql(const QString &texto, const QVariantHash &p = {}) { return SqlDataSet::scalar(texto, p); }
int contar(const QString &texto, const QVariantHash &p = {}) { return sql(texto, p).toInt(); }
QString br(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// Takes a literal with a decimal point, as in "95.50". The window edits are fed the Brazilian form
// "95,50", so the two notations must not be swapped between R() and setText().
Money R(const char *v) { return Money::fromString(QString::fromLatin1(v)); }

// The key goes to the window itself, whichever control has the focus. The tests use F2 to begin a
// record, F3 to save it, F4 to edit, F5 to delete and F6 to give up what is being typed.
void tecla(QWidget *janela, Qt::Key k) { QTest::keyClick(janela, k); }

// Waits until the window is exposed, since its frame is not settled before that; then the whole
// frame, title bar included, must lie within the free area of the screen. QVERIFY returns from
// this helper alone: a failure is recorded, but the calling test runs on.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QVERIFY2(tela.contains(janela.frameGeometry()), qPrintable(janela.objectName()));
}

// visualRect answers in viewport coordinates, so the click has to go to the viewport and not to
// the table view. The centre of column 0 stands for the row, which must be in view for the click
// to land on it.
void clicarLinha(QTableView *grade, int linha)
{
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(linha, 0)).center());
}

QStringList titulos(QAbstractItemModel *grade)
{
    QStringList t;
    for (int c = 0; c < grade->columnCount(); ++c)
        t << grade->headerData(c, Qt::Horizontal).toString();
    return t;
}

// Runs `acao` on the next modal window of type J that shows.
template <class J> void aoMostrar(std::function<void(J &)> acao)
{
    // The timer lives on the heap because the click that opens the modal window comes after this
    // function has returned, and then blocks until the window closes. Meanwhile the timer fires in
    // the window's own event loop, every 10 ms, until a J is the active modal widget. Call this
    // before the action that opens the window.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, acao] {
        if (auto *j = qobject_cast<J *>(QApplication::activeModalWidget())) {
            // Stopped before acao runs: acao may process events itself, and another timeout would
            // then start it a second time. deleteLater is used because the timer is still in the
            // middle of its own signal, whose lambda holds acao.
            timer->stop();
            timer->deleteLater();
            acao(*j);
        }
    });
    timer->start(10);
}

QStringList logs()
{
    // The texts come in the order of their IDs, so a test can compare the whole sequence or take
    // last() for the latest entry.
    QStringList l;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

void desk(const QDate &dia, const char *base, const char *situacao = "aberto")
{
    // One amount fills both VALOR_CAIXA and VALOR_INFORMADO, since :v stands twice in the
    // statement. The ID comes from the stored procedure, which lets a test hold several desks
    // without choosing their keys.
    SqlDataSet::execute(
        QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, VALOR_CAIXA, VALOR_INFORMADO, "
                       "SITUACAO) select ID, :d, '08:00:00', :v, :v, :s from SP_GEN_CONTROLE_CAIXA_ID"),
        {{QStringLiteral("d"), dia}, {QStringLiteral("v"), QVariant::fromValue(R(base))},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

void fee(int id, const QDate &venc, const char *situacao, const char *parcela, const QDate &pago = {},
    const char *valorPago = nullptr)
{
    // Without pago or valorPago the columns are written as NULL, through a null QVariant that
    // still has a type. An open instalment leaves both out; a paid one gives the day and the
    // amount, which may differ from the instalment's own value.
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_MATRICULA, NUMERO_PARCELA, DATA_VENCIMENTO, "
                                       "SITUACAO, VALOR_PARCELA, DATA_PAGAMENTO, VALOR_PAGO) "
                                       "values (:i, 1, 1, :v, :s, :p, :dp, :vp)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("v"), venc}, {QStringLiteral("s"), QString::fromLatin1(situacao)},
            {QStringLiteral("p"), QVariant::fromValue(R(parcela))},
            {QStringLiteral("dp"), pago.isValid() ? QVariant(pago) : QVariant(QMetaType::fromType<QDate>())},
            {QStringLiteral("vp"),
                valorPago ? QVariant::fromValue(R(valorPago)) : QVariant(QMetaType::fromType<QString>())}});
}

// A new bill typed in the window (the repeat group untouched).
void digitarConta(TFormContasAPagar &j, const QString &conta, const QString &vencimento, const QString &valor)
{
    // F2 has to come first, as it opens the record that the edits then fill. The name goes in as
    // keystrokes: the tests type "aluguel" and look for ALUGUEL in the table. Date and amount are
    // set as whole texts.
    tecla(&j, Qt::Key_F2);
    QTest::keyClicks(j.edtConta, conta);
    j.edtVencimento->setText(vencimento);
    j.edtValor->setText(valor);
    QTest::keyClick(j.edtValor, Qt::Key_Return); // proposes it as the total
}

QStringList vencimentos()
{
    // Looks at the bills named ALUGUEL alone, so other rows in the table do not disturb the
    // comparison, and sorts by due date, so the order in which a series was written does not
    // matter.
    QStringList l;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select VENCIMENTO from CONTAS_A_PAGAR where CONTA = 'ALUGUEL' order by VENCIMENTO"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        l << br(ds.field(0).asDate());
    return l;
}

} // namespace

// Tests start from a fresh database, a pinned clock and a signed-in user, open a window and drive
// it by keys and clicks. Results are then read from three places: the scripted dialogs for the
// messages, the window's labels and grids, and the tables by SQL.
class TestContas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 0)));
        // ADMIN is the name that saved bills and outflows are expected to carry in
        // NOME_FUNCIONARIO. The routes test signs in as another user on top of this to check
        // rights.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
    }
    // Runs after a failed test too, so the time pinned in init does not last beyond the test it
    // was meant for.
    void cleanup() { Clock::pin(QDateTime()); }

    // A new bill repeated monthly: whole 30-day spans to the chosen date,
    // at least one, plus the first; each a calendar month after the one
    // before. An earlier end writes nothing.
    void repeatedBills_data()
    {
        QTest::addColumn<QDate>("primeiro");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QStringList>("esperados");
        // 59 / 30 gives 1 whole span, and the first bill makes 2. One day more would complete a
        // second span and add a third bill.
        QTest::newRow("59 days") << QDate(2025, 1, 10) << 59 << QStringList{"10/01/2025", "10/02/2025"};
        QTest::newRow("64 days") << QDate(2025, 1, 10) << 64 << QStringList{"10/01/2025", "10/02/2025", "10/03/2025"};
        // 10 / 30 gives 0 whole spans, raised to 1: the repeat still yields the next month's bill,
        // although 10/02 lies after the chosen end of 20/01.
        QTest::newRow("same month") << QDate(2025, 1, 10) << 10 << QStringList{"10/01/2025", "10/02/2025"};
        // 31/01 plus a month is 28/02 in 2025, and the next date is counted from that 28/02, not
        // from the 31st, so the third bill falls on 28/03. 64 / 30 = 2 spans plus the first give
        // the three bills.
        QTest::newRow("from the 31st") << QDate(2025, 1, 31) << 64
                                       << QStringList{"31/01/2025", "28/02/2025", "28/03/2025"};
        // The end, 09/01, is one day before the first due date. The empty list sends the test into
        // its refusal branch.
        QTest::newRow("earlier end") << QDate(2025, 1, 10) << -1 << QStringList();
    }
    void repeatedBills()
    {
        QFETCH(QDate, primeiro);
        QFETCH(int, dias);
        QFETCH(QStringList, esperados);
        ScriptedDialogs dialogs;
        TFormContasAPagar j;
        mostrar(j);
        // Counted before saving, because the fresh database may already hold bills; the checks
        // below work on the difference.
        const int antes = contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR"));
        digitarConta(j, QStringLiteral("aluguel"), br(primeiro), QStringLiteral("1.500,00"));
        QVERIFY(j.GroupBox1->isEnabled());
        j.CheckBox1->setChecked(true);
        j.DatePicker2->setDate(primeiro.addDays(dias));
        // Read back so that a picker that altered the date fails here, and not later as a puzzling
        // list of due dates.
        QCOMPARE(j.DatePicker2->date(), primeiro.addDays(dias));
        tecla(&j, Qt::Key_F3);
        QCOMPARE(vencimentos(), esperados);
        // A refusal must leave no trace: the same count, no "Salvou" line at the end of the log,
        // and the save button still enabled, so the user can correct the end date and press F3
        // again.
        if (esperados.isEmpty()) {
            QCOMPARE(dialogs.lastText(), QStringLiteral("A data data atual não pode ser menor que a data inicial"));
            QCOMPARE(contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR")), antes);
            QVERIFY(!logs().last().startsWith(QStringLiteral("Salvou")));
            QVERIFY(j.sbSalvar->isEnabled()); // still inserting
            return;
        }
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR")), antes + esperados.size());
        // Each bill of the series holds the full 1.500,00 and not a share of it, is open, and has
        // today as its registration date; the due date is what moves from one to the next.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR where CONTA = 'ALUGUEL' and "
                                       "VALOR_TOTAL = 1500 and SITUACAO = 'NAO' and DATA_CADASTRO = :h"),
                     {{QStringLiteral("h"), HOJE}}),
            esperados.size());
        QVERIFY(logs().last().startsWith(QStringLiteral("Salvou / Editou os dados da conta: ")));
        // Saving clears the repetition, so the next bill is not repeated by accident.
        QVERIFY(!j.CheckBox1->isChecked());
        QVERIFY(!j.GroupBox1->isEnabled());
    }

    // Defaults, refusals in their order, and the log lines of the window.
    void billDefaultsAndRefusals()
    {
        ScriptedDialogs dialogs;
        TFormContasAPagar j;
        mostrar(j);
        QCOMPARE(titulos(j.DataSource1),
            (QStringList{"Código", "Conta", "Data de Cadastro", "Vencimento", "Valor", "Juros", "Multa", "Desconto",
                "Acréscimo", "Valor total", "Situação", "Data de pagamento", "Observação"}));
        digitarConta(j, QStringLiteral("luz"), QStringLiteral("20/03/2025"), QStringLiteral("80,10"));
        // Checks the proposal made by Return in the amount edit: with no interest, fine, discount
        // or surcharge typed, the total is the amount itself.
        QCOMPARE(j.edtValorTotal->valor(), R("80.10"));

        // "SIM" with no payment date: refused before any setter runs.
        j.edtConta->clear();
        j.edtSituacao->setCurrentText(QStringLiteral("SIM"));
        tecla(&j, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe uma data de pagamento valida"));
        QCOMPARE(QApplication::focusWidget(), j.edtDataPagamento);
        // Leaves no situation chosen for the saves that follow. The bill finally saved is expected
        // to hold NAO, the default for an empty choice.
        j.edtSituacao->setCurrentIndex(-1);
        QTest::keyClicks(j.edtConta, QStringLiteral("luz"));

        // Each case spoils one field, expects that field's message and the focus on it, and then
        // puts the old text back, so that the next refusal comes from its own field and not from a
        // left-over. In the last case the situation is empty: a malformed payment date is refused
        // then too, not just with "SIM".
        struct Caso
        {
            QLineEdit *campo;
            QString texto;
            QString erro;
        };
        for (const Caso &c : {Caso{j.edtVencimento, QStringLiteral("31/02/2025"),
                                  QStringLiteral("ERRO! Informe um data valida para o vencimento para a conta")},
                 Caso{j.edtVencimento, QString(), QStringLiteral("ERRO! Informe um data de vencimento para a conta")},
                 Caso{j.edtDataCadastro, QStringLiteral("31/02/2025"),
                     QStringLiteral("ERRO! Informe um data de Cadastro Valida")},
                 Caso{j.edtJuros, QStringLiteral("abc"),
                     QStringLiteral("ERRO! Informe um valor valido para o campo Juros")},
                 Caso{j.edtDataPagamento, QStringLiteral("31/02/2025"),
                     QStringLiteral("ERRO! Informe uma data de pagamento valida")}}) {
            const QString antes = c.campo->text();
            c.campo->setText(c.texto);
            tecla(&j, Qt::Key_F3);
            QCOMPARE(dialogs.lastText(), c.erro);
            QCOMPARE(QApplication::focusWidget(), c.campo);
            c.campo->setText(antes);
        }
        // An amount that is none: the edit's own error, nothing written.
        j.edtMulta->setText(QStringLiteral("12,3,4"));
        tecla(&j, Qt::Key_F3);
        QVERIFY(dialogs.lastText().contains(QStringLiteral("12,3,4")));
        j.edtMulta->setText(QString());
        // Seven saves have been refused by now, one for "SIM", five in the loop and one for the
        // fine; none of them may have left a row.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR where CONTA = 'LUZ'")), 0);

        j.edtJuros->setText(QStringLiteral("1,5"));
        tecla(&j, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        // After the save edtCodigo shows the ID of the new row, which is then read straight from
        // the table.
        const QVariantHash linha = TestDatabase::linha(QStringLiteral("CONTAS_A_PAGAR"), j.edtCodigo->text().toInt());
        QCOMPARE(linha.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("NAO"));
        QCOMPARE(linha.value(QStringLiteral("DATA_CADASTRO")).toDate(), HOJE);
        QVERIFY(linha.value(QStringLiteral("DATA_PAGAMENTO")).isNull());
        QCOMPARE(linha.value(QStringLiteral("JUROS")).toDouble(), 1.5);
        QCOMPARE(linha.value(QStringLiteral("NOME_FUNCIONARIO")).toString(), QStringLiteral("ADMIN"));

        TestProgramDir programa(m_banco);
        QTemporaryDir pasta;
        const QString impresso =
            TestSupport::imprimirEmPdf(j.SpeedButton2, dialogs, pasta.filePath(QStringLiteral("c.pdf")));
        for (const char *esperado : {"Contas a pagar", "LUZ", "R$ 80,10", "20/03/2025", "Página 1 de 1"})
            QVERIFY2(impresso.contains(QString::fromUtf8(esperado)), qPrintable(impresso));
        // Printing may take the activation away from this window, so it is made active again, and
        // waited for, before more keys and clicks are sent.
        j.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&j));

        // Taken now, while the bill is still loaded: three of the log lines compared below end in
        // this ID and name, and by then the bill is deleted.
        const QString codigo = j.edtCodigo->text() + QStringLiteral(" LUZ");
        tecla(&j, Qt::Key_F4);
        // An existing bill cannot be repeated: F4 edits it with the repeat group closed, unlike
        // F2, which opens the group.
        QVERIFY(!j.GroupBox1->isEnabled());
        tecla(&j, Qt::Key_F6);
        // Queues a yes for the delete question before F5 asks it.
        dialogs.answers << true;
        clicarLinha(j.DBGrid2, 0);
        tecla(&j, Qt::Key_F5);
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTAS_A_PAGAR where CONTA = 'LUZ'")), 0);
        // The whole log is compared, so this also shows what writes no line: the refused saves,
        // the printing and the F6.
        QCOMPARE(logs(),
            (QStringList{QStringLiteral("Iniciou o processo para cadastrar uma nova conta"),
                QStringLiteral("Salvou / Editou os dados da conta: ") + codigo,
                QStringLiteral("Preparando para editar os dados da conta: ") + codigo,
                QStringLiteral("Excluiu os dados da conta: ") + codigo}));
    }

    // Settling stores the amount and day typed there; that day's desk
    // counts it. A paid bill is not settled again.
    void settlingABill()
    {
        ScriptedDialogs dialogs;
        TFormContasAPagar j;
        mostrar(j);
        digitarConta(j, QStringLiteral("agua"), QStringLiteral("10/03/2025"), QStringLiteral("90,00"));
        tecla(&j, Qt::Key_F3);
        const int id = j.edtCodigo->text().toInt();
        clicarLinha(j.DBGrid2, 0);
        QCOMPARE(j.edtCodigo->text().toInt(), id);
        // 13/03/2025 is neither the due date nor today, so the checks below can tell the three
        // days apart.
        const QDate dia = HOJE.addDays(-2);
        // Armed before the click, because the settle window is modal and click() returns after it
        // has closed. The window opens with the bill's total of 90,00 and today's date; both are
        // replaced before sbQuitar is pressed.
        aoMostrar<TFormQuitarConta>([dia](TFormQuitarConta &q) {
            QCOMPARE(q.windowTitle(), QStringLiteral("Quitar Conta"));
            QCOMPARE(q.edtValorTotal->valor(), R("90"));
            QCOMPARE(q.DatePicker1->date(), HOJE);
            q.edtValorTotal->setText(QStringLiteral("95,50"));
            q.DatePicker1->setDate(dia);
            q.sbQuitar->click();
        });
        j.SpeedButton3->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("A conta selecionada foi quitada com sucesso!!!"));
        const QVariantHash linha = TestDatabase::linha(QStringLiteral("CONTAS_A_PAGAR"), id);
        QCOMPARE(linha.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("SIM"));
        // The amount typed in the settle window replaces the bill's total: 90,00 becomes 95,50.
        QCOMPARE(linha.value(QStringLiteral("VALOR_TOTAL")).value<Money>(), R("95.50"));
        QCOMPARE(linha.value(QStringLiteral("DATA_PAGAMENTO")).toDate(), dia);
        // Counted by the desk of the day it was paid, not of today.
        const auto caixa = TClasseEntityContrleCaixa::New();
        QCOMPARE(caixa->somarContas(dia), R("95.50"));
        // Without an argument the sum is for the pinned today, 15/03, on which no bill was paid.
        QCOMPARE(caixa->somarContas(), Money());
        QCOMPARE(j.corDaLinha(0), QColor(0, 0, 255));

        // Already paid: a warning, no settle window.
        clicarLinha(j.DBGrid2, 0);
        // No aoMostrar is armed this time: a settle window opened by mistake would wait for an
        // answer and hold the test here.
        j.SpeedButton3->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("ATENÇÃO! A Conta selecionada já esta conta já esta quitada"));
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Warning);
    }

    // The money in the desk: base + receipts − payments of today, computed
    // again inside each save; equal accepted, more refused.
    void outflowsStayWithinTheDesk()
    {
        // The two tables that count as payments are emptied, so that the 100,00 of the desk opened
        // below is the whole balance.
        SqlDataSet::execute(QStringLiteral("delete from SAIDA_VALORES"));
        SqlDataSet::execute(QStringLiteral("delete from CONTAS_A_PAGAR"));
        desk(HOJE, "100");
        ScriptedDialogs dialogs;
        TFormSaidaValores j;
        mostrar(j);
        QVERIFY(!j.sbEditar->isVisible());
        QCOMPARE(j.lblTotalCaixa->text(), QStringLiteral("R$ 100,00"));
        // Runs one whole outflow and returns the last message. dialogs is cleared just before F3,
        // so the text cannot stem from an earlier save. A wrong date is told by a returned text
        // and not by QVERIFY, whose bare return does not compile in a lambda that returns QString.
        auto retirar = [&](const QString &valor) -> QString {
            tecla(&j, Qt::Key_F2);
            if (j.edtData->text() != br(HOJE))
                return QStringLiteral("date not proposed");
            QTest::keyClicks(j.edtMotivo, QStringLiteral("troco"));
            j.edtValor->setText(valor);
            dialogs.clear();
            tecla(&j, Qt::Key_F3);
            return dialogs.lastText();
        };
        const QString excede =
            QStringLiteral("ATENÇÃO! o valor da saída é superior ao valor em caixa. Informe um valor menor");
        QCOMPARE(
            retirar(QStringLiteral("-5,00")), QStringLiteral("ERRO! Informe um valor valido para o Valor da Saída"));
        // The refused outflow is still being edited; F6 drops it so that the next F2 starts a new
        // one.
        tecla(&j, Qt::Key_F6);
        QCOMPARE(retirar(QStringLiteral("100,00")), QStringLiteral("Operação realizada com sucesso!!!"));
        QCOMPARE(j.lblTotalCaixa->text(), QStringLiteral("R$ 0,00"));
        // 100 − 100 leaves 0,00, so even one cent is too much. The equal amount just before was
        // accepted: the limit itself is allowed.
        QCOMPARE(retirar(QStringLiteral("0,01")), excede);
        QCOMPARE(QApplication::focusWidget(), j.edtValor);
        tecla(&j, Qt::Key_F6);

        // Another desk's receipt and outflow after this window computed.
        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, SITUACAO, DATA_PAGAMENTO, VALOR_PAGO) "
                                           "values (9001, 'Sim', :h, 50)"),
            {{QStringLiteral("h"), HOJE}});
        {
            // Acts as another workstation on the same database. With its 30,00 the balance becomes
            // 100 + 50 − (100 + 30) = 20,00, while the label of this window was last seen at R$
            // 0,00.
            OutraEstacao outra;
            outra.executar(QStringLiteral("insert into SAIDA_VALORES (ID, VALOR, MOTIVO, DATA, HORA) "
                                          "select ID, 30, 'OUTRA', :h, '09:00:00' from SP_GEN_SAIDA_VALORES_ID"),
                {{QStringLiteral("h"), HOJE}});
        }
        QCOMPARE(retirar(QStringLiteral("20,01")), excede);
        QCOMPARE(j.lblTotalCaixa->text(), QStringLiteral("R$ 20,00"));
        tecla(&j, Qt::Key_F6);
        QCOMPARE(retirar(QStringLiteral("20,00")), QStringLiteral("Operação realizada com sucesso!!!"));
        // Two and not three: the 100,00 and the 20,00 saved in this window carry the user's name,
        // while the 30,00 of the other workstation was written without one.
        QCOMPARE(contar(QStringLiteral("select count(*) from SAIDA_VALORES where NOME_FUNCIONARIO = 'ADMIN'")), 2);
        TestProgramDir programa(m_banco);
        QTemporaryDir pasta;
        const QString impresso =
            TestSupport::imprimirEmPdf(j.SpeedButton2, dialogs, pasta.filePath(QStringLiteral("s.pdf")));
        j.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        for (const char *esperado : {"Saída de valores", "TROCO", "R$ 100,00", "R$ 20,00", "ADMIN"})
            QVERIFY2(impresso.contains(QString::fromUtf8(esperado)), qPrintable(impresso));

        // Delete: "Não" keeps it, "Sim" gives its amount back to the desk.
        j.cbPesquisar->setCurrentIndex(0);
        QTest::keyClicks(
            j.SearchBox2, sql(QStringLiteral("select max(ID) from SAIDA_VALORES where VALOR = 20")).toString());
        // Return runs the search, which leaves the 20,00 outflow as row 0 for the clicks below.
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        // Never edited: F4 on the clicked row starts no edit.
        const int saida = sql(QStringLiteral("select max(ID) from SAIDA_VALORES where VALOR = 20")).toInt();
        const QVariantHash gravada = TestDatabase::linha(QStringLiteral("SAIDA_VALORES"), saida);
        clicarLinha(j.DBGrid2, 0);
        tecla(&j, Qt::Key_F4);
        QVERIFY(!j.sbSalvar->isEnabled());
        QCOMPARE(j.PageControl1->currentWidget(), j.tsConsultar);
        QCOMPARE(TestDatabase::linha(QStringLiteral("SAIDA_VALORES"), saida), gravada);
        // First a no, then a yes. The desk stands at 0,00 after the second outflow; the no leaves
        // it there and the yes returns the 20,00.
        for (bool sim : {false, true}) {
            dialogs.answers << sim;
            clicarLinha(j.DBGrid2, 0);
            QCOMPARE(j.edtValor->valor(), R("20"));
            tecla(&j, Qt::Key_F5);
            QCOMPARE(j.lblTotalCaixa->text(), sim ? QStringLiteral("R$ 20,00") : QStringLiteral("R$ 0,00"));
        }

        // A desk closed since the window showed: nothing goes out.
        SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        QCOMPARE(retirar(QStringLiteral("1,00")),
            QStringLiteral("ATENÇÃO! Não é possível realizar retirada de valores enquanto o caixa estiver fechado"));
        QCOMPARE(contar(QStringLiteral("select count(*) from SAIDA_VALORES where VALOR = 1")), 0);
        // Outflows write nothing to the event log: after two saves and a deletion the table is
        // still empty.
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0);
    }

    // The types window checks the name before it leaves editing.
    void outflowTypes()
    {
        ScriptedDialogs dialogs;
        TFormTipoSaidas j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Tipos de saídas"));
        QVERIFY(!j.SearchBox2->isVisible());
        tecla(&j, Qt::Key_F2);
        // F3 with an empty name has to be refused while the record is still open, so the save
        // button stays enabled and the status label must not announce success.
        tecla(&j, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o Tipo da Saída")});
        QVERIFY(j.sbSalvar->isEnabled());
        QVERIFY(j.lblOperacao->text() != QStringLiteral("Operação > Operação realizada com sucesso!"));
        QTest::keyClicks(j.edtTipoSaida, QStringLiteral("sangria extra"));
        tecla(&j, Qt::Key_F3);
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_TIPO_SAIDA where SAIDA = 'SANGRIA EXTRA'")), 1);
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação > Operação realizada com sucesso!"));
    }

    // One movement of each kind in and out of the period, two desks, a
    // reversed fee; an empty period; an export with the hidden columns.
    void cashFlow()
    {
        for (const char *t : {"MENSALIDADES", "PARCELAS_VENDAS", "CONTAS_A_PAGAR", "SAIDA_VALORES", "CONTROLE_CAIXA"})
            SqlDataSet::execute(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        // The period runs from 10/03 to 11/03, and fora is the day just before it, so rows on that
        // day test the lower edge.
        const QDate d1(2025, 3, 10), d2(2025, 3, 11), fora(2025, 3, 9);
        desk(d2, "7");
        desk(d1, "5", "fechado"); // a later ID for the earlier day
        SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set ID = ID + 100 where DATA_ABERTURA = :d"),
            {{QStringLiteral("d"), d2}});
        // What counts is the amount paid, 110, and not the instalment's 100.
        fee(1, d1, "Sim", "100", d1, "110");
        // The amounts outside the period are in the thousands, from 1000 to 4000, so a row let in
        // by mistake shows at once in its total.
        fee(2, d1, "Sim", "100", fora, "1000");
        fee(3, d1, "Nao", "100", d1, "500"); // reversed: no longer paid
        auto inserir = [](const QString &s, const QDate &d, const char *v) {
            SqlDataSet::execute(s, {{QStringLiteral("d"), d}, {QStringLiteral("v"), QVariant::fromValue(R(v))}});
        };
        const QString venda =
            QStringLiteral("insert into PARCELAS_VENDAS (ID, SITUACAO, DATA_PAGAMENTO, "
                           "VALOR_TOTAL_PAGAMENTO) select ID, 'Pago', :d, :v from SP_GEN_PARCELAS_VENDAS_ID");
        // The bill is due long before the period, so its payment date alone decides whether it
        // counts.
        const QString conta = QStringLiteral("insert into CONTAS_A_PAGAR (ID, CONTA, SITUACAO, VENCIMENTO, "
                                             "DATA_PAGAMENTO, VALOR_TOTAL) select ID, 'X', 'SIM', '2020-01-01', :d, :v "
                                             "from SP_GEN_CONTAS_A_PAGAR_ID");
        const QString saida = QStringLiteral("insert into SAIDA_VALORES (ID, MOTIVO, DATA, VALOR) "
                                             "select ID, 'X', :d, :v from SP_GEN_SAIDA_VALORES_ID");
        inserir(venda, d2, "20");
        inserir(venda, fora, "2000");
        inserir(conta, d2, "200");
        inserir(conta, fora, "3000");
        inserir(saida, d1, "30");
        inserir(saida, fora, "4000");

        ScriptedDialogs dialogs;
        TFormRelatorioFluxoCaixa j;
        mostrar(j);
        // Reads the labels afresh at each call, in the order of the expected lists: fees, sales,
        // bills, outflows, desk and total.
        auto rotulos = [&] {
            return QStringList{j.lblMensalidades->text(), j.lblVendas->text(), j.lblContas->text(), j.lblSaidas->text(),
                j.lblCaixa->text(), j.lblTotalCaixa->text()};
        };
        const QStringList zeros(6, QStringLiteral("R$ 0,00"));
        QCOMPARE(rotulos(), zeros); // today: nothing
        QCOMPARE(j.DateTimePicker1->date(), HOJE);
        QCOMPARE(j.PageControl1->currentIndex(), 0);

        j.DateTimePicker1->setDate(d1);
        j.DateTimePicker2->setDate(d2);
        j.SpeedButton1->click();
        // 110 + 20 + 5 (the earliest desk) − (200 + 30).
        QCOMPARE(rotulos(), (QStringList{"R$ 110,00", "R$ 20,00", "R$ 200,00", "R$ 30,00", "R$ 5,00", "-R$ 95,00"}));
        // Rows per tab, in the order of the first five labels. Both desks are listed, hence the 2,
        // though just the 5,00 of the earliest one goes into the total.
        const QList<int> linhas{1, 1, 1, 1, 2};
        for (int i = 0; i < linhas.size(); ++i)
            QCOMPARE(j.fontes[i]->rowCount(), linhas[i]);
        QCOMPARE(j.fontes[0]->data(j.fontes[0]->index(0, 0)).toString(), QStringLiteral("1"));
        QVERIFY(!titulos(j.fontes[0]).contains(QStringLiteral("Nome do aluno")));
        QVERIFY(titulos(j.fontes[0]).contains(QStringLiteral("Valor pago")));

        j.paineis[4]->click();
        QCOMPARE(j.PageControl1->currentIndex(), 4);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("caixa.csv"));
        // Answers the file dialog in advance; the export button below then writes to this path.
        dialogs.files << arquivo;
        j.exportar[4]->click();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linhasCsv = QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(linhasCsv.first().contains(QStringLiteral("Funcionário abertura;")));
        QVERIFY(linhasCsv.first().startsWith(QStringLiteral("Código;Data de abertura;")));
        QCOMPARE(linhasCsv.size(), 4); // header, two desks, the last line end

        // A first day after the last selects nothing.
        j.DateTimePicker1->setDate(d2);
        j.DateTimePicker2->setDate(d1);
        j.SpeedButton1->click();
        QCOMPARE(rotulos(), zeros);
        for (GridModel *g : j.fontes)
            QCOMPARE(g->rowCount(), 0);
    }

    // Opened on 15/03: the month's lists and their whole-real totals.
    void forecast()
    {
        SqlDataSet::execute(QStringLiteral("delete from MENSALIDADES"));
        // Due before today and still open, so it stands in two lists, to receive and late.
        fee(1, QDate(2025, 3, 10), "Nao", "0.40");
        // Due today, which is not late yet: it appears under the instalments to receive alone.
        fee(2, QDate(2025, 3, 15), "Nao", "1000");
        fee(3, QDate(2025, 3, 31), "Nao", "234.56");
        fee(4, QDate(2025, 4, 1), "Nao", "77");
        fee(5, QDate(2025, 3, 1), "CANCELADA", "99");
        // The paid list goes by the day and the amount of the payment: this one was due in
        // February, but it was paid on the last day of March and counts with 1.234,56 instead of
        // 150.
        fee(6, QDate(2025, 2, 1), "Sim", "150", QDate(2025, 3, 31), "1234.56");
        // Due in March but paid on 01/04: it is in none of the three lists, being no longer open
        // and paid after the period.
        fee(7, QDate(2025, 3, 20), "Sim", "150", QDate(2025, 4, 1), "150");
        ScriptedDialogs dialogs;
        TFormPrevisaoRecebimentos j;
        mostrar(j);
        QCOMPARE(j.edtDataInicial->text(), QStringLiteral("01/03/2025"));
        QCOMPARE(j.edtDataFinal->text(), QStringLiteral("31/03/2025"));
        auto ids = [](GridModel *g) {
            QStringList l;
            for (int r = 0; r < g->rowCount(); ++r)
                l << g->data(g->index(r, 0)).toString();
            l.sort();
            return l;
        };
        QCOMPARE(ids(j.DataSource_AReceber), (QStringList{"1", "2", "3"}));
        QCOMPARE(ids(j.DataSource_Atrasadas), (QStringList{"1"}));
        QCOMPARE(ids(j.DataSource_Pagas), (QStringList{"6"}));
        // 0,40 + 1.000 + 234,56 = 1.234,96, shown as R$ 1.235. The late 0,40 rounds down to R$ 0,
        // and the paid 1.234,56 rounds up to R$ 1.235.
        QCOMPARE(j.lblTotalAReceber->text(), QStringLiteral("R$ 1.235"));
        QCOMPARE(j.lblTotalAtrasadas->text(), QStringLiteral("R$ 0"));
        QCOMPARE(j.lblTotalPagas->text(), QStringLiteral("R$ 1.235"));
        QCOMPARE(titulos(j.DataSource_AReceber),
            (QStringList{
                "Mensalidade", "Matrícula", "Valor da parcela", "Nº da Parcela", "Data de vencimento", "Pago"}));
        QVERIFY(titulos(j.DataSource_Pagas).contains(QStringLiteral("Valor pago")));

        // The paid list's export: every column, the state under "Pago".
        QTemporaryDir pasta;
        dialogs.files << pasta.filePath(QStringLiteral("pagas.csv"));
        j.btnExportarPagas->click();
        QFile f(pasta.filePath(QStringLiteral("pagas.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString cabecalho = QString::fromLocal8Bit(f.readLine());
        QVERIFY(cabecalho.contains(QStringLiteral(";Pago;")));
        QVERIFY(cabecalho.contains(QStringLiteral("Pagamento efetuado por;")));

        // Wrong dates keep what was shown; an inverted period empties two lists.
        for (const QString &t : {QStringLiteral("31/02/2025"), QString()}) {
            j.edtDataInicial->setText(t);
            j.btnPesquisar->click();
            QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe um data valida"));
            QCOMPARE(QApplication::focusWidget(), j.edtDataInicial);
            QCOMPARE(j.DataSource_AReceber->rowCount(), 3);
        }
        j.edtDataInicial->setText(QStringLiteral("01/04/2025"));
        j.edtDataFinal->setText(QStringLiteral("31/03/2025"));
        j.btnPesquisar->click();
        QCOMPARE(j.DataSource_AReceber->rowCount(), 0);
        QCOMPARE(j.DataSource_Pagas->rowCount(), 0);
        // The late list does not follow the typed period: the instalment of 10/03 stays while the
        // other two lists are empty.
        QCOMPARE(j.DataSource_Atrasadas->rowCount(), 1);
        QCOMPARE(j.lblTotalAReceber->text(), QStringLiteral("R$ 0"));

        // "Visualizar": nothing for an empty list; the list enlarged otherwise.
        int vistas = 0;
        QString titulo;
        // The watcher stays armed through the call on the empty list, which must open nothing, and
        // fires on the popup action of the late list. The title is copied out because it is
        // checked after the window has closed.
        aoMostrar<TFormPrevisaoRecebimentosVisualizar>([&](TFormPrevisaoRecebimentosVisualizar &v) {
            ++vistas;
            titulo = v.windowTitle();
            QCOMPARE(v.DataSource1->rowCount(), 1);
            v.close();
        });
        j.visualizar(TFormPrevisaoRecebimentos::AReceber);
        QCOMPARE(vistas, 0);
        j.PopupAtrasadas->actions().first()->trigger();
        QCOMPARE(vistas, 1);
        QCOMPARE(titulo, QStringLiteral("Visualizar mensalidades (Mensalidades atrasadas)"));
        // −0,40 rounds to zero and shows no minus sign. 2,50 gives 3, where rounding halves to
        // even would give 2.
        QCOMPARE(TClasseEntityPrevisaoRecebimento::reaisInteiros(R("-0.40")), QStringLiteral("R$ 0"));
        QCOMPARE(TClasseEntityPrevisaoRecebimento::reaisInteiros(R("2.50")), QStringLiteral("R$ 3"));
    }

    // The routes and their rights; the outflows behind the desk's guard.
    void routes()
    {
        SqlDataSet::execute(
            QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                           "FIN_CONTAS_A_PAGAR, FIN_FLUXO_CAIXA, FIN_PREVISAO_RECEBIMENTOS) "
                           "select ID, 50, 'TESTE', 'NAO', 'SIM', 'SIM' from SP_GEN_ACESSO_RECURSOS_ID"));
        Sessao::entrar(50, Sessao::usuario());
        ScriptedDialogs dialogs;
        QStringList vistas;
        // Unlike aoMostrar, this timer keeps running: it notes the title of each dialog that
        // becomes modal and closes it, so that the route calls below return.
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, [&vistas] {
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                vistas << j->windowTitle();
                j->done(QDialog::Rejected);
            }
        });
        timer->start(10);
        auto rotas = TFactory::New()->Routes();
        // The refused route shows its message and raises EAbort without opening a window, so
        // vistas starts with the first route that is allowed.
        QVERIFY_THROWS_EXCEPTION(EAbort, rotas->contasAPagar());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        rotas->fluxoCaixa();
        rotas->lbl_FluxoCaixa();
        rotas->previsaoRecebimentos();
        rotas->form_TipoSaida();
        QCOMPARE(
            vistas, (QStringList{"Fluxo de caixa", "Fluxo de caixa", "Previsão de recebimentos", "Tipos de saídas"}));
        // Deleted by hand because its lambda refers to the local vistas, while its parent, the
        // test object, outlives this function.
        delete timer;
    }

private:
    // What TestDatabase::fresh() returned, renewed by init before each test; the two tests that
    // print hand it to TestProgramDir.
    QString m_banco;
};

// The size given here is the screen that mostrar() holds the windows to.
BRV_TEST_MAIN_TELA(TestContas, 1366, 768)
#include "tst_contas.moc"
