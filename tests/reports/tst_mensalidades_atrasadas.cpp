// The overdue and due-today fee windows driven as a user drives them: which
// fees each lists, the clock past midnight, the due-date range with its red
// rows and totals, the prefix searches, the contact list and the hand-over
// to the settle window by the cash desk's state.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Form.Relatorio.Mensalidades.h"
#include "Form.Relatorio.Mensalidades.Vencimento.Hoje.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Money.h"
#include "Planilha.Teste.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace {

// Fixed day that init pins the clock to. The seed fees count from it, while other tests use
// literal dates such as 01/03/2025 to 31/03/2025 and 2025-03-05, so moving it means revisiting
// those dates as well.
const QDate kHoje(2025, 3, 10);

// Writes one fee straight into the table, past the program's own windows. The amount is in whole
// units and NUMERO_PARCELA is fixed at 1, so tests tell fees apart by ID. The name is read as
// UTF-8 because some carry accents.
void mensalidade(
    int id, int matricula, int aluno, const char *nome, const QDate &vencimento, const char *situacao, int valor = 100)
{
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, :a, :n, :m, 12, :v, 1, :d, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("m"), matricula}, {QStringLiteral("v"), QVariant::fromValue(Money::fromInt(valor))},
            {QStringLiteral("d"), vencimento}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// Rebuilds the rights row of employee 3 and then logs in as that employee. The row grants only the
// overdue report; handOver later updates this same row to grant or deny settling.
void entrar()
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                       "REL_MENSALIDADES_ATRASADAS) select ID, 3, 'ANA', 'SIM' "
                                       "from SP_GEN_ACESSO_RECURSOS_ID"));
    Sessao::entrar(3, QStringLiteral("ANA"));
}

// The cash desk in one of its states (the last row decides).
void caixa(const QString &estado)
{
    // The old rows go first, so the table ends with one row at most and no earlier state can
    // decide the result.
    SqlDataSet::execute(QStringLiteral("delete from CONTROLE_CAIXA"));
    QDate dia;
    QString situacao;
    // Each state is a pair of day and status. "nao foi fechado" is a desk opened on 9 March and
    // still "aberto", while "iniciar caixa" is one of 9 March already "fechado", so nothing exists
    // yet for 10 March.
    if (estado == QLatin1String("iniciar caixa"))
        dia = kHoje.addDays(-1), situacao = QStringLiteral("fechado");
    else if (estado == QLatin1String("fechado"))
        dia = kHoje, situacao = QStringLiteral("fechado");
    else if (estado == QLatin1String("nao foi fechado"))
        dia = kHoje.addDays(-1), situacao = QStringLiteral("aberto");
    else if (estado == QLatin1String("aberto"))
        dia = kHoje, situacao = QStringLiteral("aberto");
    // A QDate left unset is invalid. Any text not matched above also ends here, so a new state
    // needs its own branch or it will be tested as a desk that never existed.
    if (!dia.isValid())
        return; // "nao iniciado": no desk ever
    SqlDataSet::execute(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, VALOR_CAIXA, "
                                       "VALOR_INFORMADO, SITUACAO) select ID, :d, '08:00:00', 0, 0, :s "
                                       "from SP_GEN_CONTROLE_CAIXA_ID"),
        {{QStringLiteral("d"), dia}, {QStringLiteral("s"), situacao}});
}

// The overdue window's totals come once its first screen shows (from the
// background worker when they are summed on the rows).
void totaisProntos()
{
    // The order matters: the worker has to finish first, and only then can the event loop deliver
    // to this thread what the finished work queued for it.
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// Shows a window and returns once it is active and its totals are in. A failed check here leaves
// only this helper, so the calling test carries on with the failure already recorded.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    // Tests type into fields and click after this, and keyboard focus is only dependable in an
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // The frame, title bar included, must fit within the usable area of the screen, so a window
    // that grows too large fails here.
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
    totaisProntos();
}

// The grid's values of a column, by its title, sorted.
QStringList coluna(QTableView *grade, const QString &titulo)
{
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            // The model may load its rows in portions. Without draining it, rowCount would cover
            // only the loaded part and the lists compared would be short.
            while (m->canFetchMore({}))
                m->fetchMore({});
            QStringList l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toString();
            // Sorting as text makes the result independent of the grid's order, and expected lists
            // must follow it: "1200" comes before "125".
            l.sort();
            return l;
        }
    // A missing title comes back as a one-item list that names it, so the failed comparison says
    // what was wrong instead of showing an empty list.
    return {QStringLiteral("no column ") + titulo};
}

// The column titled "Parcela" shows the fee's ID: the expected lists hold IDs, although the helper
// above stores 1 as the number of every fee.
QStringList parcelas(QTableView *grade) { return coluna(grade, QStringLiteral("Parcela")); }

// Searches as a user would: choose the field, replace the text, press Return. The box is cleared
// first because keyClicks adds to what is there, and an empty text just presses Return on the
// empty box.
void pesquisar(TFormRelatorioMensalidadesAtrasadas &j, const QString &item, const QString &texto)
{
    j.cbPesquisar->setCurrentText(item);
    j.SearchBox1->clear();
    j.SearchBox1->setFocus();
    QTest::keyClicks(j.SearchBox1, texto);
    QTest::keyClick(j.SearchBox1, Qt::Key_Return);
}

// Runs a route; once a modal window is up, hands it to `olhar` and closes
// it. The windows seen, by object name.
QStringList abrirModal(const std::function<void()> &acao, const std::function<void(QWidget *)> &olhar)
{
    // A modal window blocks inside the action, so the work on it has to come from a timer that
    // fires in the window's own event loop. The timer is local and stops when this function
    // returns, so its references stay valid.
    QStringList vistas;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        // Each object name is handled once per call, and it is recorded before the callback runs.
        // The callback may process events, as totaisProntos does, and the timer would otherwise
        // enter it again for the same window. A route must therefore not open two modal windows of
        // the same name.
        if (!w || vistas.contains(w->objectName()))
            return;
        vistas << w->objectName();
        olhar(w);
        // Closing lets the blocked action return. It also runs after a failed QVERIFY or QCOMPARE
        // in the callback, since those return only from the callback.
        w->close();
    });
    espera.start(10);
    // An EAbort counts as an ordinary end of the action, and the windows seen so far are still
    // returned. Other exceptions pass through to the test.
    try {
        acao();
    } catch (const EAbort &) { }
    return vistas;
}

// Sends a plain click and then a double click to the middle of the row's first cell. The events go
// to the viewport because that is the widget that receives the mouse in an item view.
void duploClique(QTableView *grade, int linha)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// Gives a marker text when the file cannot be opened, so a comparison tells a missing file from an
// empty one.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

using AbrirJanela = std::function<std::unique_ptr<TFormRelatorioQuadro>()>;

} // namespace

// QTest::addColumn and QFETCH need the function type known to the meta-type system. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AbrirJanela)

class TestMensalidadesAtrasadas : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so each starts from the same six fees. Only 1, 2
    // and 3 are open, due yesterday, today and tomorrow. Fees 4 and 5 are paid and cancelled, and
    // 6 has the status "nao" in lower case; no test expects these three in a list.
    void init()
    {
        // Has to come before the inserts below, which need the new database in place.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        mensalidade(1, 12, 7, "MARIA DA SILVA", kHoje.addDays(-1), "Nao", 100);
        mensalidade(2, 12, 7, "MARIA DA SILVA", kHoje, "Nao", 200);
        mensalidade(3, 12, 7, "MARIA DA SILVA", kHoje.addDays(1), "Nao", 300);
        mensalidade(4, 12, 7, "MARIA DA SILVA", kHoje.addDays(-9), "Sim");
        mensalidade(5, 12, 7, "MARIA DA SILVA", kHoje.addDays(-9), "CANCELADA");
        mensalidade(6, 12, 7, "MARIA DA SILVA", kHoje.addDays(-9), "nao");
        entrar();
    }
    // Waits for the worker before the clock and the program directory go away, so that no
    // background job is still using them. An empty date and time releases the pinned clock.
    void cleanup()
    {
        SegundoPlano::aguardar();
        Clock::pin({});
        m_programa.reset();
    }

    // Each route opens its window on the rows behind its dashboard count;
    // past midnight the same routes list the next day's.
    void routesListTheirFees()
    {
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        struct Caso
        {
            std::function<void()> rota;
            QString janela;
            QStringList hoje, amanha;
        };
        // On 10 March only fee 1 is overdue and only fee 2 is due. At 00:05 on 11 March fee 2 has
        // become overdue as well, and fee 3 is the one due.
        const QList<Caso> casos{
            {[&] { rotas->lbl_MensalidadesAtrasadas(); }, "FormRelatorioMensalidadesAtrasadas", {"1"}, {"1", "2"}},
            {[&] { rotas->rel_MensalidadesAtrasadas(); }, "FormRelatorioMensalidadesAtrasadas", {"1"}, {"1", "2"}},
            {[&] { rotas->lbl_MensalidadesHoje(); }, "FormMensalidadesVencimentoHoje", {"2"}, {"3"}},
        };
        // The unshifted day must come first, because the new pin stays in force until cleanup.
        for (const bool amanha : {false, true}) {
            if (amanha)
                Clock::pin(QDateTime(kHoje.addDays(1), QTime(0, 5)));
            for (const Caso &caso : casos) {
                QStringList vistas = abrirModal(caso.rota, [&](QWidget *w) {
                    auto *j = qobject_cast<TFormRelatorioQuadro *>(w);
                    QVERIFY(j);
                    QCOMPARE(parcelas(j->DBGrid1), amanha ? caso.amanha : caso.hoje);
                    // The totals are checked on the overdue window alone: R$ 100,00 on the first
                    // day, and 100 + 200 = 300 after midnight. The due-today window instead has to
                    // keep its search box hidden.
                    if (auto *a = qobject_cast<TFormRelatorioMensalidadesAtrasadas *>(w)) {
                        totaisProntos();
                        QCOMPARE(a->windowTitle(), QStringLiteral("Mensalidades atrasadas"));
                        QCOMPARE(a->lblTotalRegistros->text(), amanha ? QStringLiteral("2") : QStringLiteral("1"));
                        QCOMPARE(
                            a->lblTotal->text(), amanha ? QStringLiteral("R$ 300,00") : QStringLiteral("R$ 100,00"));
                    } else {
                        QCOMPARE(w->windowTitle(), QStringLiteral("Mensalidades com vencimento para hoje"));
                        QVERIFY(!j->SearchBox1->isVisibleTo(j));
                    }
                });
                // Comparing the whole list catches a route that opened no window, in which case
                // none of the checks in the callback would have run.
                QCOMPARE(vistas, QStringList{caso.janela});
            }
        }
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A range into the future lists the fees not yet due, in the normal
    // colour, and adds them to the total; a date that does not read stops.
    void dueDateRange()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        // Both ends of March take in all six seed fees, since 4, 5 and 6 fall on 1 March, yet
        // their status keeps those three out. The total is 100 + 200 + 300 = 600.
        j.edtDataInicial->setText(QStringLiteral("01/03/2025"));
        j.edtDataFinal->setText(QStringLiteral("31/03/2025"));
        QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "2", "3"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("3"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 600,00"));
        QCOMPARE(j.FTipoPesquisar, QStringLiteral("data"));
        DataSet *ds = j.DataSource1->dataSet();
        for (int r = 0; r < 3; ++r) {
            // The ID is read from the data set by row, so the colour check does not depend on the
            // order in which the rows come.
            const int id = ds->rowValue(r, ds->fieldByName(QStringLiteral("ID")).index()).toInt();
            // An invalid QColor stands for the normal colour. Fee 2, due on the pinned day itself,
            // must not be red: only a due date before today is.
            QCOMPARE(j.corDaLinha(r), id == 1 ? QColor(255, 0, 0) : QColor());
        }
        // A selected overdue row stays red.
        j.DBGrid1->selectRow(0);
        QVERIFY(dialogs.shown.isEmpty());

        // February has no day 31, so the text cannot be read as a date. The search must stop with
        // one message and leave the three rows of the previous range in place.
        j.edtDataFinal->setText(QStringLiteral("31/02/2025"));
        QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Informe uma data fianl válida")});
        QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "2", "3"}));
    }

    // Prefix searches over the overdue fees, the empty box, a typed chooser
    // text and a search that finds nothing.
    void searches()
    {
        // Adds six fees of 10 whose IDs are 100 plus the enrolment, such as 220 for 120. With fee
        // 1 of enrolment 12, that makes 7 overdue fees.
        for (int m : {120, 125, 129, 1200, 21, 3})
            mensalidade(100 + m, m, 50 + m, m == 21 ? "JOÃO" : "MARCOS", kHoje.addDays(-2), "Nao", 10);
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Mensalidade"));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("7"));
        // The prefix 12 matches 12, 120, 1200, 125 and 129 but neither 21 nor 3. The total is 100
        // for fee 1 plus four times 10, which is 140.
        pesquisar(j, QStringLiteral("Matrícula"), QStringLiteral("12"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")), (QStringList{"12", "120", "1200", "125", "129"}));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("5"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 140,00"));
        QCOMPARE(j.FTipoPesquisar, QStringLiteral("personalizada"));
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("mar"));
        // Lower-case "mar" finds MARIA once and MARCOS five times, so the name search ignores
        // case; JOÃO of enrolment 21 is left out.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")).size(), 6);
        // An empty box selects nothing; the totals are worked out again.
        SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = 1"));
        pesquisar(j, QStringLiteral("Nome"), QString());
        // Six rows remain because the grid is not read again, while the count drops to 5 because
        // the totals are, and fee 1 has just been paid.
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Matrícula")).size(), 6);
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("5"));
        pesquisar(j, QStringLiteral("Nome"), QStringLiteral("zz"));
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("0"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 0,00"));
        // Checked before the next search, so the message compared below can only come from the
        // unknown field name.
        QVERIFY(dialogs.shown.isEmpty());
        pesquisar(j, QStringLiteral("Aluno"), QStringLiteral("12"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o campo que deseja pesquisar")});
    }

    // The first screen shows before the totals over every overdue fee are
    // counted; a search made meanwhile keeps its own totals, and a window
    // closed before the answer comes is left alone.
    void totalsFollowTheFirstScreen()
    {
        ScriptedDialogs dialogs;
        mensalidade(7, 30, 9, "JOÃO PAULO", kHoje.addDays(-3), "Nao", 40);
        {
            TFormRelatorioMensalidadesAtrasadas j;
            j.selecionarMensalidadesHoje();
            // Shown directly and not through mostrar, which would wait for the totals and so hide
            // the "..." that stands there until they arrive.
            j.show();
            QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "7"}));
            QCOMPARE(j.lblTotal->text(), QStringLiteral("..."));
            // The unaccented "joao" has to find JOÃO PAULO. Its total of 40 must survive the wait
            // below, although the opening selection of two fees would give 140.
            pesquisar(j, QStringLiteral("Nome"), QStringLiteral("joao"));
            totaisProntos();
            QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("1"));
            QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 40,00"));
        }
        {
            TFormRelatorioMensalidadesAtrasadas j;
            j.selecionarMensalidadesHoje();
            j.show();
            totaisProntos();
            QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("2"));
            QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 140,00"));
        }
        {
            TFormRelatorioMensalidadesAtrasadas j;
            j.selecionarMensalidadesHoje();
            j.show();
        }
        // The window is already destroyed here, so an answer that is still pending gets delivered
        // with nobody to receive it. The test passes if that does no harm and brings up no dialog.
        totaisProntos();
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The fee windows open on selections the fee summaries answer: their
    // totals are read on the window's own thread right after the first
    // screen, so they never queue behind the background worker's other
    // work (a fold, the daily check, another window's count), and they are
    // the figures the rows give.
    void summaryTotalsDoNotWaitForTheWorker_data()
    {
        // Each row carries a function that builds the window, not the window itself, so
        // construction happens inside the test once the worker is already occupied.
        QTest::addColumn<AbrirJanela>("abrir");
        QTest::newRow("Mensalidades atrasadas") << AbrirJanela([] {
            auto j = std::make_unique<TFormRelatorioMensalidadesAtrasadas>();
            j->selecionarMensalidadesHoje();
            return std::unique_ptr<TFormRelatorioQuadro>(std::move(j));
        });
        QTest::newRow("Mensalidades atrasadas por responsável") << AbrirJanela([] {
            return std::make_unique<TFormRelatorioQuadro>(RelatoriosFinanceiro::mensalidadesPorResponsavel());
        });
        QTest::newRow("Relatório Mensalidades") << AbrirJanela([] {
            return std::unique_ptr<TFormRelatorioQuadro>(std::make_unique<TFormRelatorioMensalidades>());
        });
    }
    void summaryTotalsDoNotWaitForTheWorker()
    {
        QFETCH(AbrirJanela, abrir);
        ScriptedDialogs dialogs;
        mensalidade(7, 30, 9, "JOÃO PAULO", kHoje.addDays(-3), "Nao", 40);
        // The worker busy until the end of the test (10 s at most).
        std::promise<void> solta;
        // The job captures a shared future and a shared pointer by copy, so it keeps what it needs
        // alive by itself and does not refer to the test's locals.
        std::shared_future<void> soltura = solta.get_future().share();
        auto comecou = std::make_shared<std::promise<void>>();
        std::future<void> comecar = comecou->get_future();
        SegundoPlano::enfileirar(QStringLiteral("teste"), QStringLiteral("ocupado"), [soltura, comecou] {
            comecou->set_value();
            soltura.wait_for(std::chrono::seconds(10));
        });
        // Makes sure the worker is really inside the blocking job. Without this wait the window
        // could open while the worker was still free, and the test would prove nothing.
        comecar.wait();
        // Releases the worker and waits for it on every way out, including the early return of a
        // failed check. It is declared before the window, so the window is destroyed first.
        struct Soltar
        {
            std::promise<void> &p;
            ~Soltar()
            {
                p.set_value();
                SegundoPlano::aguardar();
            }
        } soltar{solta};

        const std::unique_ptr<TFormRelatorioQuadro> j = abrir();
        j->show();
        // The limit of 3 s is well below the 10 s for which the worker may stay blocked. Totals
        // queued behind that job would still read "..." and fail here.
        QTRY_VERIFY_WITH_TIMEOUT(j->lblTotal->text() != QStringLiteral("..."), 3000);
        SqlDataSet &ds = j->consulta().dados();
        SqlDataSet soma;
        // Wraps the window's own SQL as a subquery, so the expected count and sum come from the
        // very selection it lists. The bound parameters have to be copied too, because the text
        // still names them.
        soma.setSQL(QStringLiteral("select count(*), coalesce(sum(VALOR_PARCELA), 0) from (") + ds.sql()
            + QStringLiteral(")"));
        for (auto p = ds.params().cbegin(); p != ds.params().cend(); ++p)
            soma.setParam(p.key(), p.value());
        soma.open();
        // Guards against a selection with no rows, where zero totals would agree without showing
        // anything.
        QVERIFY(soma.field(0).asLargeInt() > 0);
        if (j->lblTotalRegistros) // "Relatório Mensalidades" shows the sum alone
            QCOMPARE(j->lblTotalRegistros->text(), QString::number(soma.field(0).asLargeInt()));
        QCOMPARE(j->lblTotal->text(), soma.field(1).asMoney().toBrl());
        soma.close();
        QVERIFY(dialogs.shown.isEmpty());
    }

    // One contact line per enrolment with its listed fees counted, the
    // first guardian only; the same file twice; a cancelled dialog and a
    // range whose boxes were emptied write nothing.
    void contactList()
    {
        // Paying fees 2 and 3 leaves fee 10, added further down, as the only one due today.
        SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID in (2, 3)"));
        // Enrolment 12 ends with overdue fees 1, 8 and 9, hence the 3 in its line, and enrolment
        // 40 with fee 7 alone. Student 8 gets no registration row, so the contact fields of that
        // line stay empty.
        mensalidade(7, 40, 8, "PEDRO ALVES", kHoje.addDays(-5), "Nao");
        mensalidade(8, 12, 7, "MARIA DA SILVA", kHoje.addDays(-4), "Nao");
        mensalidade(9, 12, 7, "MARIA DA SILVA", kHoje.addDays(-3), "Nao");
        SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, TELEFONE, CELULAR, WHATSAPP, EMAIL) "
                                           "values (7, 'MARIA DA SILVA', '1133334444', '11999990000', '11999990000', "
                                           "'maria@exemplo.com')"));
        // Guardian 31 has no mobile or WhatsApp number, which gives the two empty fields before
        // the e-mail. Guardian 32 belongs to the same student and must not appear.
        SqlDataSet::execute(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, TELEFONE, EMAIL) values "
                                           "(31, 'JOSÉ DA SILVA', 7, '1130001000', 'jose@exemplo.com')"));
        SqlDataSet::execute(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, TELEFONE) values "
                                           "(32, 'ANA DA SILVA', 7, '1130002000')"));
        QTemporaryDir pasta;
        const QString csv = pasta.filePath(QStringLiteral("contatos.csv"));
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "7", "8", "9"}));
        // Queues the name that the next file dialog will answer with, so it has to be set before
        // the click.
        dialogs.files.enqueue(csv);
        QTest::mouseClick(j.sbListaContatos, Qt::LeftButton);
        // Every field ends with a semicolon, the last one included, and lines end in CR LF. The
        // toUtf8 call applies to the text alone; the three leading bytes are joined to the result
        // as they are.
        const QByteArray esperado = "\xEF\xBB\xBF" // UTF-8, and saying so
            + QStringLiteral(
            "Matrícula;Nome;Qtde. Parcelas atrasadas;Telefone do aluno;Celular do aluno;WhatsApp do Aluno;"
            "E-mail do aluno;Responsável;Telefone do responsável;Celular do responsável;WhatsApp do responsável;"
            "E-mail responsável;\r\n"
            "12;MARIA DA SILVA;3;1133334444;11999990000;11999990000;maria@exemplo.com;JOSÉ DA SILVA;1130001000;;;"
            "jose@exemplo.com;\r\n"
            "40;PEDRO ALVES;1;;;;;;;;;;\r\n")
                                        .toUtf8();
        QCOMPARE(ler(csv), esperado);
        // With the first file gone, the second comparison can only pass if the export wrote it
        // again.
        QFile::remove(csv);
        dialogs.files.enqueue(csv);
        QTest::mouseClick(j.sbListaContatos, Qt::LeftButton);
        QCOMPARE(ler(csv), esperado);
        QFile::remove(csv);
        // An empty name plays the cancelled dialog. The file was removed just before, so finding
        // none shows that nothing was written.
        dialogs.files.enqueue(QString());
        QTest::mouseClick(j.sbListaContatos, Qt::LeftButton);
        QVERIFY(!QFile::exists(csv));
        QVERIFY(dialogs.shown.isEmpty());

        // After a range search whose boxes were emptied: the date message.
        j.edtDataInicial->setText(QStringLiteral("01/01/2025"));
        j.edtDataFinal->setText(QStringLiteral("31/12/2025"));
        QTest::mouseClick(j.sbPesquisarData, Qt::LeftButton);
        j.edtDataInicial->clear();
        dialogs.files.enqueue(csv);
        QTest::mouseClick(j.sbListaContatos, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite una data inicial valida")});
        QVERIFY(!QFile::exists(csv));

        // The due-today window's list: its own labels, today's fees.
        mensalidade(10, 12, 7, "MARIA DA SILVA", kHoje, "Nao");
        TFormMensalidadesVencimentoHoje h;
        h.selecionarMensalidadesAtual();
        mostrar(h);
        // Empties the queue, so a name left over from the refused export cannot answer the next
        // dialog.
        dialogs.files.clear();
        dialogs.files.enqueue(csv);
        QTest::mouseClick(h.sbListaContatos, Qt::LeftButton);
        const QList<QByteArray> linhas = ler(csv).split('\n');
        // Heading, one enrolment and the empty piece after the final line break make three parts.
        QCOMPARE(linhas.size(), 3);
        QVERIFY(linhas.at(0).startsWith("\xEF\xBB\xBF" "Matrícula;"));
        QVERIFY(linhas.at(0).contains("WhatsApp do aluno;E-mail do aluno"));
        QVERIFY(linhas.at(0).endsWith("E-mail do responsável;\r"));
        QVERIFY(linhas.at(1).startsWith("12;MARIA DA SILVA;1;"));
    }

    // "Exportar Excel" writes the rows and columns "Exportar" writes, as a
    // spreadsheet openpyxl reads right: the CSV's captions in its order,
    // money as numbers shown "R$ #.##0,00", due dates as dates, names with
    // their accents; the sheet named after the window.
    void exportsASpreadsheet()
    {
        // Inserted by hand because the helper takes whole amounts only and this fee needs 1234.5.
        // Its ID 7 differs from its parcel number 3, so the check on the ID column cannot pass on
        // the wrong value.
        SqlDataSet::execute(QStringLiteral(
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (7, 8, 'JOÃO DA CONCEIÇÃO', 40, 12, 1234.5, 3, "
            "'2025-03-05', 'Nao')"));
        QTemporaryDir pasta;
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje(); // the overdue fees, as the dashboard opens it
        mostrar(j);
        QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "7"}));
        QCOMPARE(j.sbexportarExcel->text(), QStringLiteral("Exportar Excel"));
        QVERIFY(j.sbexportarExcel->isVisible());
        // The name is given without an extension, yet the file is read below as atrasadas.xlsx, so
        // the export has to add it.
        dialogs.files.enqueue(pasta.filePath(QStringLiteral("atrasadas")));
        QTest::mouseClick(j.sbexportarExcel, Qt::LeftButton);
        QCOMPARE(dialogs.fileFilters.last(), QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"));
        dialogs.files.enqueue(pasta.filePath(QStringLiteral("atrasadas.csv")));
        QTest::mouseClick(j.sbexportar, Qt::LeftButton);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.lastText()));

        const QByteArray csv = ler(pasta.filePath(QStringLiteral("atrasadas.csv")));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // The CSV's first line serves as the expected heading of the sheet, which ties the two
        // exports to the same captions in the same order.
        QStringList cabecalhoCsv = QString::fromUtf8(csv).split(QStringLiteral("\r\n")).first().split(QLatin1Char(';'));
        cabecalhoCsv.removeLast(); // after the last ";"
        const PlanilhaLida::Planilha p = PlanilhaLida::ler(pasta.filePath(QStringLiteral("atrasadas.xlsx")));
        QVERIFY2(p.erro.isEmpty(), qPrintable(p.erro));
        QCOMPARE(p.folhas, QStringList{QStringLiteral("Mensalidades atrasadas")});
        QCOMPARE(PlanilhaLida::cabecalho(p), cabecalhoCsv);
        // One heading row plus fees 1 and 7.
        QCOMPARE(p.linhas.size(), 3);

        DataSet *ds = j.DataSource1->dataSet();
        // Finds a field's position through its display label in the CSV heading, so the checks
        // survive a change in column order. A label that is not there gives -1. Inside this test
        // it hides the grid helper of the same name.
        auto coluna = [&](const char *campo) {
            return int(cabecalhoCsv.indexOf(ds->fieldByName(QLatin1String(campo)).displayLabel()));
        };
        const int nome = coluna("NOME_ALUNO");
        QVERIFY(nome >= 0);
        // The search starts after the heading row and goes by name, since the order of the two
        // fees is not assumed.
        const auto joao = std::find_if(p.linhas.begin() + 1, p.linhas.end(),
            [&](const QList<PlanilhaLida::Celula> &l) { return l.value(nome).valor == QStringLiteral("JOÃO DA CONCEIÇÃO"); });
        QVERIFY(joao != p.linhas.end());
        QCOMPARE(joao->at(nome).tipo, QStringLiteral("str"));
        const PlanilhaLida::Celula valor = joao->at(coluna("VALOR_PARCELA"));
        QCOMPARE(valor.valor.toDouble(), 1234.5);
        QCOMPARE(valor.tipo, QStringLiteral("float"));
        // A workbook stores number formats with a comma for thousands and a point for decimals;
        // the spreadsheet program shows them in the user's own notation.
        QCOMPARE(valor.formato, QStringLiteral("\"R$\" #,##0.00"));
        const PlanilhaLida::Celula vencimento = joao->at(coluna("DATA_VENCIMENTO"));
        QCOMPARE(vencimento.tipo, QStringLiteral("datetime"));
        QCOMPARE(vencimento.valor.toString(), QStringLiteral("2025-03-05T00:00:00"));
        QCOMPARE(vencimento.formato, QStringLiteral("dd/mm/yyyy"));
        const PlanilhaLida::Celula parcela = joao->at(coluna("ID"));
        QCOMPARE(parcela.tipo, QStringLiteral("int"));
        QCOMPARE(parcela.valor.toInt(), 7);
        // Wide enough for what the column shows.
        QVERIFY(p.larguras.value(nome) >= QStringLiteral("JOÃO DA CONCEIÇÃO").size());
    }

    // Only an open desk hands the fee over; the others show the window's
    // own text. Paying there takes the fee off the list and the totals.
    void handOver_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("direito");
        // All five desk states run with the right to settle, so a refusal there comes from the
        // desk alone. The extra row below has an open desk and no right.
        for (const char *e : {"nao iniciado", "iniciar caixa", "fechado", "nao foi fechado", "aberto"})
            QTest::newRow(e) << QString::fromLatin1(e) << true;
        QTest::newRow("aberto, sem o direito de quitar") << QStringLiteral("aberto") << false;
    }
    void handOver()
    {
        QFETCH(QString, estado);
        QFETCH(bool, direito);
        caixa(estado);
        // The settle window's own right holds when a report hands it a fee.
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set FIN_QUITAR_MENSALIDADE = '%1' "
                                           "where ID_FUNCIONARIO = 3")
                                .arg(direito ? QStringLiteral("SIM") : QStringLiteral("NAO")));
        // With fee 1 this makes two overdue fees and a total of 100 + 50 = 150.
        mensalidade(11, 30, 9, "RUI DIAS", kHoje.addDays(-2), "Nao", 50);
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 150,00"));
        DataSet *ds = j.DataSource1->dataSet();
        // Only two rows are listed, so if fee 11 is not in the first it is in the second.
        const int linha = ds->rowValue(0, ds->fieldByName(QStringLiteral("ID")).index()).toInt() == 11 ? 0 : 1;
        QStringList parcelaVista;
        // The callback marks the fee as paid while the settle window is still open, so the report
        // has to read its data again after the window closes for the last checks to hold.
        const QStringList vistas = abrirModal([&] { duploClique(j.DBGrid1, linha); },
            [&](QWidget *w) {
                parcelaVista << w->findChild<QLineEdit *>(QStringLiteral("edtParcela"))->text();
                // Paid there (as another desk would have it, once closed).
                SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = 11"));
            });
        // With the desk in any other state no window may open. The callback then never ran, so fee
        // 11 is still unpaid and must still be listed.
        if (estado != QLatin1String("aberto")) {
            QVERIFY(vistas.isEmpty());
            QCOMPARE(dialogs.texts(),
                QStringList{
                    QStringLiteral("ATENÇÃO! Não é possível quitar parcelas enquanto o caixa estiver fecahdo")});
            QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Warning);
            QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "11"}));
            return;
        }
        // The desk is open here, so the refusal comes from the missing right and carries a
        // different message, again without a window having been up.
        if (!direito) {
            QVERIFY(vistas.isEmpty());
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
            QCOMPARE(parcelas(j.DBGrid1), (QStringList{"1", "11"}));
            return;
        }
        QCOMPARE(vistas, QStringList{QStringLiteral("FormQuitarMensalidade")});
        QCOMPARE(parcelaVista, QStringList{QStringLiteral("11")});
        QCOMPARE(parcelas(j.DBGrid1), QStringList{"1"});
        QCOMPARE(j.lblTotalRegistros->text(), QStringLiteral("1"));
        QCOMPARE(j.lblTotal->text(), QStringLiteral("R$ 100,00"));
    }

    // The due-today window's own refusal text.
    void handOverDueTodayRefused()
    {
        // A desk left open since the day before counts as not open for today. Row 0 is fee 2, the
        // only one due on the pinned day.
        caixa(QStringLiteral("nao foi fechado"));
        ScriptedDialogs dialogs;
        TFormMensalidadesVencimentoHoje h;
        h.selecionarMensalidadesAtual();
        mostrar(h);
        duploClique(h.DBGrid1, 0);
        QCOMPARE(dialogs.texts(),
            QStringList{
                QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado")});
    }

private:
    // Set in init and released in cleanup, so the program directory and its database last for
    // exactly one test.
    std::unique_ptr<TestProgramDir> m_programa;
};

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it.
BRV_TEST_MAIN_TELA(TestMensalidadesAtrasadas, 1366, 768)
#include "tst_mensalidades_atrasadas.moc"
