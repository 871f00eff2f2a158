// The fee and cash reports driven as a user drives them: which rows each
// lists at opening and after its searches and filters, the fee filter
// dialog with its refusals, the totals worked out exactly by the database,
// the export and the prints of the listed rows.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Factory.h"
#include "Form.Filtrar.Pesquisa.Mensalidades.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Mensalidades.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Money.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "Relatorios.Teste.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <tuple>

using RelatoriosTeste::coluna;
using RelatoriosTeste::janelaDaRota;
using RelatoriosTeste::mostrar;
using RelatoriosTeste::pesquisar;

namespace {

// The day the tests take as today. It decides which unpaid fees are overdue: 5 (due 06/03) and 8
// (due 01/02) are, while 9 (due 31/03) and 10 (due 10/05) are not yet. Moving it changes the
// expected rows of the overdue report.
const QDate kHoje(2025, 3, 10);

// Reads a date written as year-month-day; text that isn't a date gives a null QDate, not an error.
QDate dia(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Inserts one fee. Leaving out the payment date makes it unpaid, with both the amount paid and the
// date stored as null; giving one stores the face value as the amount paid. Amounts are written
// with a decimal comma and go through Money, so they never pass through a floating number.
void mensalidade(int id, int matricula, int aluno, const char *nome, const char *vencimento, const char *situacao,
    const char *valor, const char *pagamento = nullptr)
{
    // Every fee is stored as instalment number 1 of 12, yet the tests expect 1 to 10 under
    // "Parcela": the ids in their lists are the fees' own IDs.
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, "
                                       "SITUACAO, VALOR_PAGO, DATA_PAGAMENTO) "
                                       "values (:id, :a, :n, :m, 12, :v, 1, :d, :s, :vp, :p)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("m"), matricula},
            {QStringLiteral("v"), QVariant::fromValue(Money::fromString(QString::fromLatin1(valor)))},
            {QStringLiteral("d"), dia(vencimento)}, {QStringLiteral("s"), QString::fromLatin1(situacao)},
            {QStringLiteral("vp"),
                pagamento ? QVariant::fromValue(Money::fromString(QString::fromLatin1(valor))) : QVariant()},
            {QStringLiteral("p"), pagamento ? QVariant(dia(pagamento)) : QVariant()}});
}

// Writes the enrolment and also the student's own record, so that reports which take the name from
// either table find the same one.
void matricula(int id, int aluno, const char *nome, const char *situacao)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, TIPO_MATRICULA, "
                                       "SITAUCAO_MATRICULA) values (:id, :a, :n, 'REGULAR', :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
    // "update or insert ... matching" changes the record if the student already exists, so a
    // second enrolment of one student would not break on a duplicate key.
    SqlDataSet::execute(QStringLiteral("update or insert into CADASTRO_ALUNO (ID, NOME) values (:a, :n) matching (ID)"),
        {{QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
}

// Adds a guardian to a student. The call order and the ids both count up, so for a student with
// two guardians the first one registered also has the lower id.
void responsavel(int id, int aluno, const char *nome, const char *cpf)
{
    SqlDataSet::execute(
        QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, CPF) values (:id, :n, :a, :c)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("a"), aluno},
            {QStringLiteral("c"), QString::fromLatin1(cpf)}});
}

// Three enrolments: 12 active, 20 cancelled, 30 locked; ten fees of every
// status, amounts with cents so a floating sum would show.
void escola()
{
    matricula(12, 7, "MARIA DA SILVA", "ATIVA");
    matricula(20, 8, "JOÃO PEREIRA", "CANCELADA");
    matricula(30, 9, "ANA SOUZA", "TRANCADA");
    // Fees 1 to 4 are paid on 28/02, 01/03, 31/03 and 01/04, on and just outside the limits of
    // March. Their due dates differ from the payment dates, so a search on the wrong column gives
    // other rows: by due date March takes 2 and 3 as well, but together with unpaid and cancelled
    // fees.
    mensalidade(1, 12, 7, "MARIA DA SILVA", "2025-02-05", "Sim", "100,10", "2025-02-28");
    mensalidade(2, 12, 7, "MARIA DA SILVA", "2025-03-05", "Sim", "100,10", "2025-03-01");
    mensalidade(3, 12, 7, "MARIA DA SILVA", "2025-03-20", "Sim", "100,10", "2025-03-31");
    mensalidade(4, 12, 7, "MARIA DA SILVA", "2025-04-05", "Sim", "100,10", "2025-04-01");
    // Unpaid and four days late on the pinned day, which makes it the overdue fee of the active
    // enrolment.
    mensalidade(5, 12, 7, "MARIA DA SILVA", "2025-03-06", "Nao", "200,20");
    mensalidade(6, 20, 8, "JOÃO PEREIRA", "2025-03-15", "CANCELADA", "300,30");
    mensalidade(7, 20, 8, "JOÃO PEREIRA", "2025-03-01", "CANCELADA", "50,05");
    // An unpaid fee in a cancelled enrolment: the fee's status and the enrolment's status differ
    // here, which tells apart the reports that look at one or the other.
    mensalidade(8, 20, 8, "JOÃO PEREIRA", "2025-02-01", "Nao", "70,07");
    // Due on the last day of March, so it tests the inclusive end of a period; on the pinned day
    // it is not yet overdue.
    mensalidade(9, 30, 9, "ANA SOUZA", "2025-03-31", "Nao", "80,08");
    mensalidade(10, 30, 9, "ANA SOUZA", "2025-05-10", "Nao", "90,09");
    // Maria has two guardians: the first registered answers for her fees.
    responsavel(31, 7, "JOSÉ DA SILVA", "123.456.789-00");
    responsavel(32, 7, "LUCIA DA SILVA", "987.654.321-00");
    // Student 9 is given no guardian. Fee 9 must still appear in the overdue report when its
    // period covers it.
    responsavel(33, 8, "CARLA PEREIRA", "111.222.333-44");
}

// Grants employee 3 the rights of the reports tested here and then signs in. As in the stock
// tests, a report with a new right needs its column added to this insert.
void entrar()
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    SqlDataSet::execute(QStringLiteral(
        "insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, REL_MENSALIDADES, "
        "REL_MENSALIDADES_CANCELADAS, REL_MENSALIDADES_ATRASADAS, RELATORIOHISTORICORENEGOCIACOES, "
        "FIN_REL_SAIDA_VALORES, FIN_REL_CONTAS_A_PAGAR, FIN_REL_CONTROLE_CAIXA) "
        "select ID, 3, 'ANA', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM' from SP_GEN_ACESSO_RECURSOS_ID"));
    Sessao::entrar(3, QStringLiteral("ANA"));
}

// Reads the headings from the model and not from the view, so a column that was merely hidden in
// the view would still be in the result.
QStringList titulos(QTableView *grade)
{
    QStringList l;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        l << grade->model()->headerData(c, Qt::Horizontal).toString();
    return l;
}

// Fills both ends and presses the search button as well, unlike the helper of the same name in the
// stock tests, which leaves the click to its caller.
void periodo(
    TFormRelatorioQuadro &j, const char *inicio, const char *fim, const char *botao, const char *de, const char *ate)
{
    for (auto [nome, texto] : {std::pair{inicio, de}, std::pair{fim, ate}}) {
        QLineEdit *e = j.controle<QLineEdit>(nome);
        // The field is emptied first because several tests search more than once in the same
        // window, and digits left from the previous date would mix with the new ones.
        e->clear();
        e->setFocus();
        e->home(false);
        // Only the digits are typed, as "31/03/2025" becomes "31032025"; the field is expected to
        // hold the slashes itself.
        QTest::keyClicks(e, QString::fromLatin1(texto).remove(QLatin1Char('/')));
    }
    QTest::mouseClick(j.controle<QPushButton>(botao), Qt::LeftButton);
}

// Types a date from the start of the field without emptying it, which is enough for the boxes of a
// filter dialog that has just opened. The using declarations above name four functions one by one,
// so this helper doesn't clash with one of the same name in RelatoriosTeste.
void digitarData(QLineEdit *e, const QString &texto)
{
    e->setFocus();
    e->home(false);
    QTest::keyClicks(e, QString(texto).remove(QLatin1Char('/')));
}

// Presses "Filtrar" and, while the dialog is up, lets `usar` work it; the
// dialog is left with "Voltar" if it is still up afterwards. Whether it was
// still up after `usar`.
using UsoDoFiltro = std::function<void(TFormFiltrarPesquisaMensalidades &)>;
// The click on "Filtrar" does not return while the modal dialog is up, so the work on the dialog
// is done from a timer that ticks inside the dialog's own event loop. A result of false means that
// the dialog closed by itself, as after an accepted search; true means that it stayed open, as
// after a refusal.
bool filtrar(TFormRelatorioMensalidades &j, const UsoDoFiltro &usar)
{
    bool aberto = false, visto = false;
    QTimer espera;
    // The lambda captures local variables by reference. That holds because the timer is a local
    // too and stops when this function ends.
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TFormFiltrarPesquisaMensalidades *>(QApplication::activeModalWidget());
        // Until the filter dialog is the active modal window the cast gives null and the tick is
        // skipped; after the first run visto stops the later ticks.
        if (!d || visto)
            return;
        // Set before usar() runs: the timer keeps ticking, and the events processed below could
        // otherwise start the steps a second time.
        visto = true;
        usar(*d);
        // Lets the dialog finish closing before its visibility is read.
        QCoreApplication::processEvents();
        aberto = d->isVisible();
        // Without this click a refused dialog would stay open and the click on "Filtrar" below
        // would never return.
        if (aberto)
            QTest::mouseClick(d->sbVoltar, Qt::LeftButton);
    });
    // Has to be started before the click, since nothing after the click runs until the dialog has
    // closed.
    espera.start(10);
    QTest::mouseClick(j.controle<QPushButton>("sbFiltrar"), Qt::LeftButton);
    // The search chosen in the dialog may still be running when it closes, so the rows and the
    // total are waited for here.
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
    return aberto;
}

// When the file can't be opened the result is a visible text, so a failed check on an export
// prints "(no file)" and not an empty string.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

} // namespace

// As in the stock tests, each test and each data row starts from a fresh database with the same
// fees. The expected ids and totals below can be worked out by hand from escola().
class TestRelatoriosFinanceiro : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        // The clock is pinned before any window is created, so that a report which asks for today
        // gets kHoje.
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        escola();
        entrar();
    }
    void cleanup()
    {
        SegundoPlano::aguardar();
        // Replaces the pinned moment with an empty one, so that the fixed date doesn't outlive the
        // test.
        Clock::pin({});
        m_programa.reset();
    }

    // Each menu entry's route opens its report window.
    void routesOpenTheirWindows()
    {
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        // The names on the right are compared letter by letter, unusual spellings included.
        const QList<std::pair<std::function<void()>, QString>> casos{
            {[&] { rotas->rel_Mensalidades(); }, "FormRelatorioMensalidades"},
            {[&] { rotas->rel_MensalidadesCanceladas(); }, "FormRelatorioMensalidadesCanceladas"},
            {[&] { rotas->rel_MensalidadesAtrasadasPorResponsavel(); },
                "FormRelatorioMensaslidadesAtrasadasPorResponsavel"},
            {[&] { rotas->rel_HistoricoNegocicoes(); }, "FormRelatorioHistoricoRenegociacoes"},
            {[&] { rotas->rel_SaidaDeValores(); }, "FormRelatorioSaidaValores"},
            {[&] { rotas->rel_ContasAPagar(); }, "FormFinaceiroRelatorioContasAPagar"},
            {[&] { rotas->rel_controleCaixa(); }, "FormFinaceiroRelatorioControleCaixa"},
        };
        for (const auto &[rota, nome] : casos)
            QCOMPARE(janelaDaRota(rota), nome);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // "Filtrar": each group lists its fees, whatever their status unless a
    // status is chosen, and the total adds the listed fees' face value.
    // Going back keeps the list and works its total out again.
    void feeFilter_data()
    {
        // Each row carries its steps in the dialog as a function, which filtrar() runs while the
        // dialog is up, together with the ids and the total expected afterwards.
        QTest::addColumn<UsoDoFiltro>("uso");
        QTest::addColumn<QList<int>>("parcelas");
        QTest::addColumn<QString>("total");
        // 300,30 + 50,05 = 350,35. Fee 8 belongs to the same student but its status is "Nao", so
        // it stays out.
        QTest::newRow("third group, CANCELADA") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            d.cbPago->setCurrentText(QStringLiteral("CANCELADA"));
            QTest::mouseClick(d.sbPesquisarSituacao, Qt::LeftButton);
        }) << QList<int>{6, 7} << QStringLiteral("R$ 350,35");
        // Fees 2 and 3 were paid on the two limit days, 01/03 and 31/03, and give 100,10 + 100,10.
        // Fees 1 and 4, paid one day outside, must not be counted.
        QTest::newRow("second group, paid in March, both ends") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            d.cbTipoPesquisaSituacao->setCurrentText(QStringLiteral("Data de pagamento"));
            digitarData(d.edtInicioSituacao, QStringLiteral("01/03/2025"));
            digitarData(d.edtTerminoSituacao, QStringLiteral("31/03/2025"));
            d.cbPagoData->setCurrentText(QStringLiteral("Sim"));
            QTest::mouseClick(d.sbPesquisarDataSituacao, Qt::LeftButton);
        }) << QList<int>{2, 3} << QStringLiteral("R$ 200,20");
        // The kind of date is left as the dialog opens, and the expected ids show that this is the
        // due date. 100,10 + 100,10 + 200,20 + 300,30 + 50,05 + 80,08 = 830,83, with fee 7 due on
        // the first day and fee 9 on the last.
        QTest::newRow("first group, due in March, every status") << UsoDoFiltro(
            [](TFormFiltrarPesquisaMensalidades &d) {
                digitarData(d.edtInicioDatas, QStringLiteral("01/03/2025"));
                digitarData(d.edtTerminoDatas, QStringLiteral("31/03/2025"));
                QTest::mouseClick(d.sbPesquisarDatas, Qt::LeftButton);
            }) << QList<int>{2, 3, 5, 6, 7, 9} << QStringLiteral("R$ 830,83");
        // Leaves without searching: all ten fees stay, and their total is 1.191,19.
        QTest::newRow("Voltar") << UsoDoFiltro(
            [](TFormFiltrarPesquisaMensalidades &d) { QTest::mouseClick(d.sbVoltar, Qt::LeftButton); })
                                << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QStringLiteral("R$ 1.191,19");
    }
    void feeFilter()
    {
        QFETCH(UsoDoFiltro, uso);
        QFETCH(QList<int>, parcelas);
        QFETCH(QString, total);
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidades j;
        mostrar(j);
        // The total of the rows listed, from the first screen on.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 1.191,19"));
        // Emptied on purpose, so that the check after the dialog can't pass on the text left from
        // opening. It matters most for "Voltar", where the expected total is the same as before.
        j.lblTotal->clear();
        // The dialog must have closed by itself; if it were still open, the steps would have been
        // refused.
        QVERIFY(!filtrar(j, uso));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), parcelas);
        QCOMPARE(j.lblTotal->text(), total);
        // Sorting changes no total.
        QTest::mouseClick(j.DBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(j.DBGrid1->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(j.lblTotal->text(), total);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A check that fails shows its text, focuses its control and keeps the
    // dialog open; going back afterwards keeps the list as it was.
    void feeFilterRefusals_data()
    {
        // Each row breaks one rule and fills in the other boxes its group needs, so the message
        // and the focused control can be traced to that one rule.
        QTest::addColumn<UsoDoFiltro>("uso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Both dates are valid and the kind of date is left as it opens, so the empty "Pago" box
        // is what gets refused.
        QTest::newRow("second group, empty Pago") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            digitarData(d.edtInicioSituacao, QStringLiteral("01/03/2025"));
            digitarData(d.edtTerminoSituacao, QStringLiteral("31/03/2025"));
            QTest::mouseClick(d.sbPesquisarDataSituacao, Qt::LeftButton);
        }) << QStringLiteral("ERRO! Informe a situação da mensalidade que deseja buscar")
                                                  << QStringLiteral("cbPagoData");
        // "Data de" is the beginning of a real choice but not a whole one, and must not be
        // accepted as if it were.
        QTest::newRow("date kind typed") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            d.cbTipoPesquisaDatas->setCurrentText(QStringLiteral("Data de"));
            digitarData(d.edtInicioDatas, QStringLiteral("01/03/2025"));
            digitarData(d.edtTerminoDatas, QStringLiteral("31/03/2025"));
            QTest::mouseClick(d.sbPesquisarDatas, Qt::LeftButton);
        }) << QStringLiteral("ERRO! Informe por qual campo deseja realizar  a pesquisa")
                                         << QStringLiteral("cbTipoPesquisaDatas");
        // The day doesn't exist, so the start must be refused although its box is full; the end is
        // valid.
        QTest::newRow("start date 31/02") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            digitarData(d.edtInicioDatas, QStringLiteral("31/02/2025"));
            digitarData(d.edtTerminoDatas, QStringLiteral("31/03/2025"));
            QTest::mouseClick(d.sbPesquisarDatas, Qt::LeftButton);
        }) << QStringLiteral("ERRO! Informe o data de início do pesquisa")
                                          << QStringLiteral("edtInicioDatas");
        // This group has a single box, so pressing its button straight away is enough to be
        // refused.
        QTest::newRow("third group, empty Pago") << UsoDoFiltro([](TFormFiltrarPesquisaMensalidades &d) {
            QTest::mouseClick(d.sbPesquisarSituacao, Qt::LeftButton);
        }) << QStringLiteral("ERRO! Informe a situação da mensalidade que deseja retornar")
                                                 << QStringLiteral("cbPago");
    }
    void feeFilterRefusals()
    {
        QFETCH(UsoDoFiltro, uso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidades j;
        mostrar(j);
        // Narrows the list before the dialog opens, so that "keeps the list" can be told from
        // "lists everything again". The search has to find "JOÃO" from "joao", ignoring case and
        // accent.
        pesquisar(j, QStringLiteral("Nome do aluno"), QStringLiteral("joao"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7, 8}));
        QString focado;
        // The focus is read inside the callback because filtrar() closes the dialog before it
        // returns.
        QVERIFY(filtrar(j, [&](TFormFiltrarPesquisaMensalidades &d) {
            uso(d);
            // The dialog's own focus child: set even while a loaded machine
            // has not made the dialog the active window yet.
            focado = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        }));
        // Exactly one message is expected; a second check complaining after the first would fail
        // here.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(focado, foco);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7, 8}));
        // 300,30 + 50,05 + 70,07 = 420,42, the three fees of the search and not the ten of the
        // opening.
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 420,42"));
        // An empty box searches nothing: the rows stay, their total shows.
        pesquisar(j, QStringLiteral("Nome do aluno"), QString());
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7, 8}));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 420,42"));
    }

    // Opens on every fee of an enrolment no longer active; a search or a
    // range keeps to the cancelled ones.
    void cancelledFees()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::mensalidadesCanceladas());
        mostrar(j);
        // Fees 6 to 8 belong to the cancelled enrolment 20 and fees 9 and 10 to the locked
        // enrolment 30. At opening the enrolment's status decides, so the unpaid fees are listed
        // too.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7, 8, 9, 10}));
        // Fee 8 was in the opening list but drops out here: its own status is "Nao", and a search
        // looks at the fee's status.
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("joao pe"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7}));
        // Enrolment 30 has fees, but none of them is cancelled, so the list becomes empty.
        pesquisar(j, QStringLiteral("Matrícula"), QStringLiteral("30"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), QList<int>{});
        // The list was empty before this, so getting 6 and 7 back shows that a period searches the
        // table again and not the rows on screen. They are due on 15/03 and 01/03, the latter on
        // the limit itself.
        periodo(j, "edtDataInicial", "edtDataFinal", "sbPesquisarData", "01/03/2025", "31/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7}));
        QVERIFY(dialogs.shown.isEmpty());
        // An impossible date is refused and the list stays; an end before
        // the start lists nothing.
        periodo(j, "edtDataInicial", "edtDataFinal", "sbPesquisarData", "31/02/2025", "31/03/2025");
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        // The refused search leaves the two rows of the last accepted one.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{6, 7}));
        periodo(j, "edtDataInicial", "edtDataFinal", "sbPesquisarData", "31/03/2025", "01/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), QList<int>{});

        QTemporaryDir pasta;
        // The reversed period left the grid empty, so March is searched again to have rows to
        // print.
        periodo(j, "edtDataInicial", "edtDataFinal", "sbPesquisarData", "01/03/2025", "31/03/2025");
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("c.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Mensalidades Canceladas")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("R$ 300,30")) && texto.contains(QStringLiteral("R$ 50,05")),
            qPrintable(texto));
        // Her fee 9 is due in March but isn't cancelled; its presence would mean that the print
        // used a wider list than the grid.
        QVERIFY(!texto.contains(QStringLiteral("ANA SOUZA")));
    }

    // Opens on the overdue fees, each with its one guardian; a range past
    // today adds the unpaid fees not yet due; the counts are the rows.
    void overdueByGuardian()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::mensalidadesPorResponsavel());
        mostrar(j);
        QCOMPARE(j.Label1->text(), QStringLiteral("Quantidade de parcelas"));
        QCOMPARE(j.Label2->text(), QStringLiteral("Total de parcelas"));
        // Maria's two guardians: her overdue fee once, with the first one.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{5, 8}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("2"));
        // 200,20 + 70,07 = 270,27. If each guardian brought a row of its own, fee 5 would be
        // counted twice and the total would be 470,47.
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 270,27"));
        // The beginning of the first guardian's number, with its dot, is enough to find her fee.
        pesquisar(j, QStringLiteral("CPF Responsável"), QStringLiteral("123.4"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), QList<int>{5});
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("1"));
        // This number belongs to the second guardian, who doesn't answer for the fee, so nothing
        // is listed and the total must read zero and not keep the last amount.
        pesquisar(j, QStringLiteral("CPF Responsável"), QStringLiteral("987"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), QList<int>{});
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 0,00"));
        pesquisar(j, QStringLiteral("Responsável"), QStringLiteral("carla"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), QList<int>{8});
        // The period replaces the guardian search before it. Fee 5 is overdue and fee 9 is due on
        // the last day, later than today; fee 8, from February, goes. 200,20 + 80,08 = 280,28.
        periodo(j, "edtDataInicial", "edtDataFinal", "sbPesquisarData", "01/03/2025", "31/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Parcela")), (QList<int>{5, 9}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("2"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 280,28"));
        QVERIFY(dialogs.shown.isEmpty());

        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("r.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório das Mensalidades Atrasadas por Responsável"))
                && texto.contains(QStringLiteral("R$ 200,20")) && texto.contains(QStringLiteral("R$ 80,08")),
            qPrintable(texto));
    }

    // The renegotiation sheet prints its four amounts as money.
    void renegotiationSheet()
    {
        // Both plans add up to the same debt: 4 x 300,30 and 6 x 200,20 are 1.201,20. The insert
        // gives no student name, so the search by name below has to reach it through the ids.
        SqlDataSet::execute(QStringLiteral(
            "insert into RENEGOCIACAO_MENSALIDADES (ID, ID_ALUNO, MATRICULA, MOTIVO, QTDE_PARCELAS_ANTERIOR, "
            "QTDE_PARCELAS_ATUAL, VALOR_PARCELA_ANTERIOR, VALOR_PARCELA_ATUAL, VALOR_TOTAL_ANTERIOR, "
            "VALOR_TOTAL_ATUAL, DATA, HORA, ID_FUNCIONARIO) values (1, 8, 20, 'DESEMPREGO', 4, 6, 300.3, 200.2, "
            "1201.2, 1201.2, '2025-03-01', '10:00:00', 3)"));
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::renegociacoes());
        mostrar(j);
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("joao"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Renegociação")), QList<int>{1});
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("h.pdf")));
        // Each pattern ties an amount to its label, so two amounts printed in each other's place
        // would fail. The gap is matched with \s+ because the spacing in text taken from a PDF
        // isn't fixed.
        for (const char *valor : {"Vlr. Parcela anterior:\\s+R\\$ 300,30", "Vlr. Parcela atual:\\s+R\\$ 200,20",
                 "Valor total anterior:\\s+R\\$ 1\\.201,20", "Valor total atual:\\s+R\\$ 1\\.201,20"})
            QVERIFY2(texto.contains(QRegularExpression(QString::fromLatin1(valor))), qPrintable(texto));
    }

    // Payables: the status list and the range over the chosen date column.
    void payables()
    {
        // Three accounts whose registration, due and payment dates lie in different months or
        // days, so that each choice of date column gives its own rows. VALOR and VALOR_TOTAL
        // differ in account 1 to show which of them is printed.
        SqlDataSet::execute(QStringLiteral(
            "insert into CONTAS_A_PAGAR (ID, CONTA, DATA_CADASTRO, VENCIMENTO, VALOR, VALOR_TOTAL, SITUACAO, "
            "DATA_PAGAMENTO) values (1, 'LUZ', '2025-01-10', '2025-02-10', 100, 110.5, 'SIM', '2025-02-09')"));
        // Not paid, so the payment date is left null and a period over payments can't find this
        // account.
        SqlDataSet::execute(
            QStringLiteral("insert into CONTAS_A_PAGAR (ID, CONTA, DATA_CADASTRO, VENCIMENTO, VALOR, VALOR_TOTAL, "
                           "SITUACAO) values (2, 'AGUA', '2025-02-15', '2025-03-10', 50, 50, 'NAO')"));
        SqlDataSet::execute(QStringLiteral(
            "insert into CONTAS_A_PAGAR (ID, CONTA, DATA_CADASTRO, VENCIMENTO, VALOR, VALOR_TOTAL, SITUACAO, "
            "DATA_PAGAMENTO) values (3, 'ALUGUEL', '2025-03-01', '2025-03-05', 900, 912.34, 'SIM', '2025-03-04')"));
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::contasAPagar());
        mostrar(j);
        auto *situacao = j.controle<QComboBox>("cbPesquisarSituacao");
        auto *datas = j.controle<QComboBox>("cbPesquisarData");
        QCOMPARE(datas->currentText(), QStringLiteral("Vencimento"));
        QCOMPARE(situacao->currentText(), QString());
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 2, 3}));
        // The list changes as soon as a status is chosen, with no button to press. The label
        // "Pago" has to be matched with the stored 'SIM'.
        situacao->setCurrentIndex(situacao->findText(QStringLiteral("Pago")));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 3}));
        situacao->setCurrentIndex(situacao->findText(QStringLiteral("Não pago")));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{2});
        // A text that isn't one of the choices is refused, and the unpaid account listed before
        // stays.
        situacao->setCurrentText(QStringLiteral("Talvez"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite a informação que deseja pesquisar")});
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{2});
        // Drops the message already checked, so that the later isEmpty() covers just the steps
        // from here on.
        dialogs.clear();
        datas->setCurrentIndex(datas->findText(QStringLiteral("Pagamento")));
        // Account 3 was paid on 04/03 and account 1 on 09/02. Account 3 wasn't in the list on
        // screen, so the period doesn't search within the last status.
        periodo(j, "edtData1", "edtData2", "SpeedButton1", "01/03/2025", "31/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{3});
        datas->setCurrentIndex(datas->findText(QStringLiteral("Cadastro")));
        // Registered on 10/01 and 15/02, the second on the end day itself; account 3, registered
        // on 01/03, stays out.
        periodo(j, "edtData1", "edtData2", "SpeedButton1", "01/01/2025", "15/02/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 2}));
        QVERIFY(dialogs.shown.isEmpty());

        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("p.pdf")));
        // R$ 110,50 is the VALOR_TOTAL of account 1, not its VALOR of 100.
        QVERIFY2(texto.contains(QStringLiteral("Relatório de Contas (Resumo)"))
                && texto.contains(QStringLiteral("R$ 110,50")) && texto.contains(QStringLiteral("AGUA"))
                && !texto.contains(QStringLiteral("ALUGUEL")),
            qPrintable(texto));
    }

    // Cash desk: statuses and names compared in lower case; a range with no
    // date column chosen is refused and the list stays.
    void cashDesk()
    {
        // Names are stored in both cases while statuses are in lower case. Each desk opens and
        // closes on the same day, since :d is used for both columns.
        for (const auto &[id, d, quem, situacao] : {std::tuple{1, "2025-03-01", "ana", "fechado"},
                 std::tuple{2, "2025-03-02", "BRUNO", "fechado"}, std::tuple{3, "2025-03-10", "ana", "aberto"}})
            SqlDataSet::execute(
                QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, "
                               "FUNCIONARIO_ABERTURA, VALOR_CAIXA, VALOR_INFORMADO, SITUACAO, "
                               "DATA_ENCERRAMENTO, HORA_ENCERRAMETO, VALOR_CAIXA_ENCERRAMENTO) "
                               "values (:id, :d, '08:00:00', :f, 10.5, 10.5, :s, :d, '18:15:00', 99.99)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("d"), dia(d)},
                    {QStringLiteral("f"), QString::fromLatin1(quem)},
                    {QStringLiteral("s"), QString::fromLatin1(situacao)}});
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::controleCaixa());
        mostrar(j);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 2, 3}));
        auto *situacao = j.controle<QComboBox>("cbPesquisarSituacao");
        // The choice is spelled "Fechado" and the stored status 'fechado', so they match only if
        // case is ignored.
        situacao->setCurrentIndex(situacao->findText(QStringLiteral("Fechado")));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 2}));
        situacao->setCurrentIndex(situacao->findText(QStringLiteral("Aberto")));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{3});
        // Finds 'ana' from capitals. Desk 1 is closed and desk 3 open, so both appearing shows
        // that the status chosen before no longer applies.
        pesquisar(j, QStringLiteral("Funcionario abertura"), QStringLiteral("ANA"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 3}));
        QVERIFY(dialogs.shown.isEmpty());
        auto *datas = j.controle<QComboBox>("cbPesquisarDatas");
        // Nothing is chosen at opening, unlike in the payables report, which starts on
        // "Vencimento"; the next search is refused for this reason.
        QCOMPARE(datas->currentText(), QString());
        periodo(j, "edtData1", "edtData2", "SpeedButton1", "01/03/2025", "31/03/2025");
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe por qual campo deseja realizar a pesquisa")});
        // After the refusal the focus has to be on the box that needs filling in.
        QCOMPARE(QApplication::focusWidget(), datas);
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{1, 3}));
        dialogs.clear();
        datas->setCurrentIndex(datas->findText(QStringLiteral("Abertura")));
        // Desks 2 and 3 were opened on the two limit days, 02/03 and 10/03; desk 1, one day
        // earlier, is left out.
        periodo(j, "edtData1", "edtData2", "SpeedButton1", "02/03/2025", "10/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), (QList<int>{2, 3}));

        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("x.pdf")));
        // 18:15:00 and R$ 99,99 come from the closing columns, so the print has to carry the
        // closing of the desk as well as its opening.
        QVERIFY2(texto.contains(QStringLiteral("Relatório Controle Caixa"))
                && texto.contains(QStringLiteral("18:15:00")) && texto.contains(QStringLiteral("R$ 99,99"))
                && texto.contains(QStringLiteral("02/03/2025")),
            qPrintable(texto));
    }

    // Outflows: the kind is hidden in the grid and written to the export;
    // the period keeps to its dates.
    void outflows()
    {
        SqlDataSet::execute(QStringLiteral("insert into SAIDA_VALORES (ID, ID_TIPO, TIPO, VALOR, MOTIVO, DATA, HORA) "
                                           "values (1, 4, 'BANCO', 250.25, 'DEPÓSITO', '2025-03-03', '11:00:00')"));
        // A February row of another kind, which the March period must keep out of the grid, the
        // export and the print.
        SqlDataSet::execute(QStringLiteral("insert into SAIDA_VALORES (ID, ID_TIPO, TIPO, VALOR, MOTIVO, DATA, HORA) "
                                           "values (2, 5, 'COMPRAS', 19.9, 'PAPEL', '2025-02-03', '11:00:00')"));
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosFinanceiro::saidaValores());
        mostrar(j);
        const QStringList t = titulos(j.DBGrid1);
        QCOMPARE(t.first(), QStringLiteral("Código"));
        // The kind must not be among the headings, while the export further down has to contain
        // it.
        QVERIFY(!t.contains(QStringLiteral("TIPO")) && !t.contains(QStringLiteral("ID_TIPO")));
        periodo(j, "MaskEdit1", "MaskEdit2", "SpeedButton1", "01/03/2025", "31/03/2025");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{1});
        QTemporaryDir pasta;
        const QString csv = pasta.filePath(QStringLiteral("s.csv"));
        // The path is queued before the click because the export asks for a file while the click
        // is being handled.
        dialogs.files.enqueue(csv);
        QTest::mouseClick(j.sbexportar, Qt::LeftButton);
        const QString texto = QString::fromLocal8Bit(ler(csv));
        // The headings and the values 4 and BANCO show that the export writes the columns the grid
        // leaves out. COMPRAS belongs to the February row, so finding it would mean that the
        // export ignored the period.
        QVERIFY2(texto.contains(QStringLiteral("ID_TIPO;TIPO;")) && texto.contains(QStringLiteral(";4;BANCO;"))
                && !texto.contains(QStringLiteral("COMPRAS")),
            qPrintable(texto));
        const QString pdf = TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("s.pdf")));
        QVERIFY2(pdf.contains(QStringLiteral("Relatório Saída de Valores")) && pdf.contains(QStringLiteral("R$ 250,25"))
                && !pdf.contains(QStringLiteral("PAPEL")),
            qPrintable(pdf));
    }

    // The fee report's two prints hold the listed rows: a sheet per fee, or
    // a list with the payment date and status.
    void feePrints()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidades j;
        mostrar(j);
        // The same steps as the second row of feeFilter_data(), which leave fees 2 and 3, both of
        // 100,10, in the grid.
        QVERIFY(!filtrar(j, [](TFormFiltrarPesquisaMensalidades &d) {
            d.cbTipoPesquisaSituacao->setCurrentText(QStringLiteral("Data de pagamento"));
            digitarData(d.edtInicioSituacao, QStringLiteral("01/03/2025"));
            digitarData(d.edtTerminoSituacao, QStringLiteral("31/03/2025"));
            d.cbPagoData->setCurrentText(QStringLiteral("Sim"));
            QTest::mouseClick(d.sbPesquisarDataSituacao, Qt::LeftButton);
        }));
        QTemporaryDir pasta;
        const QString folhas =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("f.pdf")));
        // Two sheets are counted by "Parcela:" with a capital P. The comparison is case-sensitive,
        // so "Valor da parcela:" on the same sheet doesn't add to the count.
        QVERIFY2(folhas.contains(QRegularExpression(QStringLiteral("Valor da parcela:\\s+R\\$ 100,10")))
                && folhas.count(QStringLiteral("Parcela:")) == 2 && folhas.contains(QStringLiteral("31/03/2025")),
            qPrintable(folhas));
        // The second print starts from the same filtered grid, without searching again.
        const QString lista =
            TestSupport::imprimirEmPdf(j.sbImprimirLista, dialogs, pasta.filePath(QStringLiteral("l.pdf")));
        // A dot in the pattern doesn't match a line break, so the amount and the payment date
        // 01/03/2025 have to be on one line of the list. JOÃO has no paid fee and must not appear.
        QVERIFY2(lista.contains(QStringLiteral("Data. Pgto"))
                && lista.contains(QRegularExpression(QStringLiteral("R\\$ 100,10.*01/03/2025\\s+Sim")))
                && !lista.contains(QStringLiteral("JOÃO")),
            qPrintable(lista));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

private:
    // Owned by the test class and replaced for each test: created first in init() and released
    // last in cleanup(), after the background work has ended and the clock is let go.
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestRelatoriosFinanceiro, 1366, 768)
#include "tst_relatorios_financeiro.moc"
