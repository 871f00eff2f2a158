// The main road: routes and their rights, the main window's panels, cash
// guards, dashboard refresh, quick search and actions, change of user.
#include "Aplicacao.h"
#include "Avisos.h"
#include "Database.h"
#include "Sessao.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Principal.Quentara.h"
#include "Interfaces.Routes.h"
#include "Interface.Controle.Caixa.h"
#include "Registro.Telas.h"
#include "Resumo.Matriculas.h"
#include "Resumo.Mensalidades.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {
// An employee (id 50) with one right set, or no rights row at all.
void funcionario(const QString &cadDias, bool comLinha = true)
{
    // Removing earlier rows first means a repeated call leaves employee 50 with at most one rights
    // row. With comLinha false nothing is inserted and cadDias is not used.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    if (comLinha)
        SqlDataSet::execute(
            QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_DIAS) "
                           "select ID, 50, 'TESTE', :v from SP_GEN_ACESSO_RECURSOS_ID"),
            {{QStringLiteral("v"), cadDias}});
    // Signing in comes after the row is written, so the session starts with the right already in
    // the database.
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

// Closes the first modal window of a type that shows; counts the windows seen.
template <class Janela> std::shared_ptr<int> fecharAoMostrar(QObject *dono)
{
    // The counter is shared between the timer's lambda and the caller, so it outlives whichever of
    // them goes first. The caller reads it after the route has returned.
    auto vistas = std::make_shared<int>(0);
    // The timer belongs to dono. When the test's dono goes out of scope the polling stops, and no
    // later case has its windows closed by it.
    auto *timer = new QTimer(dono);
    QObject::connect(timer, &QTimer::timeout, [vistas] {
        // A modal window runs its own event loop, in which this timer still fires. Modal windows
        // of another type are left alone. The timer is not stopped after a match, so a later
        // window of the same type is closed and counted too.
        if (auto *j = qobject_cast<Janela *>(QApplication::activeModalWidget())) {
            ++*vistas;
            j->done(QDialog::Rejected);
        }
    });
    timer->start(10);
    return vistas;
}
} // namespace

// Drives the real main window and routes against a database made anew for each case. Most cases
// create a TestProgramDir on that database, then ScriptedDialogs to record messages and supply
// answers, then the window itself. Qt Test runs the slots in the order they are declared, which
// matters here because the last two end the program.
class TestPrincipal : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each case and before each data row, so one row's updates cannot change the next
    // row's counts or rights.
    void init() { m_banco = TestDatabase::fresh(true); }
    void cleanup() { Clock::pin({}); }

    // The value must match to the letter: lower case, mixed case and a leading blank are each
    // refused. In the last row comLinha is false, so the empty value never reaches the database
    // and what is tested is an employee without a rights row.
    void routesGrantOnlyAnExactSim_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<bool>("abre");
        QTest::newRow("SIM") << "SIM" << true << true;
        QTest::newRow("sim") << "sim" << true << false;
        QTest::newRow("Sim") << "Sim" << true << false;
        QTest::newRow("blank SIM") << " SIM" << true << false;
        QTest::newRow("NAO") << "NAO" << true << false;
        QTest::newRow("no rights row") << "" << false << false;
    }
    void routesGrantOnlyAnExactSim()
    {
        QFETCH(QString, valor);
        QFETCH(bool, comLinha);
        QFETCH(bool, abre);
        funcionario(valor, comLinha);
        ScriptedDialogs dialogs;
        QObject dono;
        // The watcher has to be running before the route is called, because an opened window is
        // modal and would hold the test until something closed it.
        const auto vistas = fecharAoMostrar<TFormCadastroDias>(&dono);
        auto rotas = TFactory::New()->Routes();
        if (abre) {
            rotas->CadastroDias();
            QCOMPARE(*vistas, 1);
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            // A refusal is seen three ways: EAbort leaves the route, no window of the type was
            // counted, and exactly one message was recorded.
            QVERIFY_THROWS_EXCEPTION(EAbort, rotas->CadastroDias());
            QCOMPARE(*vistas, 0);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        }
    }

    // The same employee stays signed in throughout and only the database row changes between the
    // two calls. A right remembered from sign-in or from the first refusal would make the second
    // call throw. The final count of 1 belongs to the second call alone.
    void rightsAreReadAfreshForEveryNavigation()
    {
        funcionario(QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        QObject dono;
        const auto vistas = fecharAoMostrar<TFormCadastroDias>(&dono);
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->CadastroDias());
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set CAD_DIAS = 'SIM' where ID_FUNCIONARIO = 50"));
        TFactory::New()->Routes()->CadastroDias();
        QCOMPARE(*vistas, 1);
    }

    void menuEntriesOpenTheirScreensOrWaitForThem()
    {
        TestProgramDir programa(m_banco);
        funcionario(QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        // A screen whose window exists opens through its route and its right;
        // the refusal ends the click quietly after the warning.
        QPushButton *dias = principal.entrada(QStringLiteral("Cadastros"), QStringLiteral("Dias de aula"));
        // The entry stays enabled although the employee lacks the right: the right is checked when
        // the route is called, not when the menu is built.
        QVERIFY(dias && dias->isEnabled());
        dias->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        // Every screen of the menus is built: each entry can be chosen.
        for (const Tela &t : RegistroTelas::telas()) {
            // Screens without a category have no menu entry, so there is no button to look for.
            if (t.menu.categoria.isEmpty())
                continue;
            QPushButton *entrada = principal.entrada(t.menu.categoria, t.menu.legenda);
            QVERIFY2(entrada && entrada->isEnabled(), qPrintable(t.rota));
        }
        QVERIFY(principal.entrada(QStringLiteral("Configurações"), QStringLiteral("Conexão"))->isEnabled());
        QVERIFY(principal.entrada(QStringLiteral("Extras"), QStringLiteral("Log Eventos"))->isEnabled());
        QVERIFY(
            principal.entrada(QStringLiteral("Configurações"), QStringLiteral("Backup e restauração"))->isEnabled());
        // Tiles are found by object name, so renaming Panel10 makes this lookup return null and
        // the next line fail on it.
        QPushButton *vendas = principal.findChild<QPushButton *>(QStringLiteral("Panel10"));
        QCOMPARE(vendas->text(), QStringLiteral("Vendas de produtos"));
        QVERIFY(vendas->isEnabled()); // the sale window exists
        QVERIFY(principal.lblTotalRecados->isEnabled()); // today's notes: their report exists
        // The fee tiles: their windows exist.
        QVERIFY(principal.lblMensalidadeAtrasada->isEnabled());
        QVERIFY(principal.lblMensalidadeHoje->isEnabled());
        QVERIFY(principal.Label12->isEnabled()); // the cash flow's tile: its window exists
        // Entries by group and order, a separator line between two groups.
        QStringList agenda;
        // findChildren gives siblings in the order they were added to their parent, so the list
        // below checks the sequence as well as the captions. The separator appears in it because
        // it is a button too, with underscores as its text.
        for (QPushButton *b : principal.painel(QStringLiteral("Agenda"))->findChildren<QPushButton *>())
            agenda << b->text();
        QCOMPARE(agenda,
            (QStringList{QStringLiteral("Contatos"), QStringLiteral("Feriados"), QStringLiteral("Compromissos"),
                QStringLiteral("________________________"), QStringLiteral("Relatório compromissos")}));
        // Every quick action has its window: the lifecycle ones, attendance
        // and make-up.
        QStringList acoes;
        for (QAction *a : principal.PopupMenuAluno->actions()) {
            acoes << a->text();
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        }
        // The captions are compared in menu order. They are also the keys
        // quickSearchAndQuickActions passes to acaoRapida, so a renamed caption has to change in
        // both cases.
        QCOMPARE(acoes,
            (QStringList{QStringLiteral("Finalizar Matrícula"), QStringLiteral("Reativar Matrícula"),
                QStringLiteral("Cancelar Matrícula"), QStringLiteral("Trancar Matrícula"),
                QStringLiteral("Frequência do aluno(a)"), QStringLiteral("Reposição")}));
    }

    void oneCategoryPanelAtATime()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        // The category's button carries the category's name as its object name. EAbort is caught
        // here because a direct click() lets it come back to the caller, and it would otherwise
        // fail the case.
        auto clicar = [&](const QString &categoria) {
            try {
                principal.findChild<QPushButton *>(categoria)->click();
            } catch (const EAbort &) {
                // closing the open panel ends the click silently
            }
        };
        // Uses isHidden rather than isVisible because the main window is not shown in this case: a
        // child of an unshown window is never visible, so isVisible would report no open panel at
        // all.
        auto abertos = [&] {
            QStringList l;
            for (const QString &c :
                {QStringLiteral("Cadastros"), QStringLiteral("Matriculas"), QStringLiteral("Financeiro")})
                if (!principal.painel(c)->isHidden())
                    l << c;
            return l;
        };
        clicar(QStringLiteral("Cadastros"));
        QCOMPARE(abertos(), QStringList{QStringLiteral("Cadastros")});
        // Opening Financeiro while Cadastros is open must close Cadastros, so the list holds one
        // name and not two. The second click on Financeiro then leaves none.
        clicar(QStringLiteral("Financeiro"));
        QCOMPARE(abertos(), QStringList{QStringLiteral("Financeiro")});
        clicar(QStringLiteral("Financeiro"));
        QVERIFY(abertos().isEmpty());
        clicar(QStringLiteral("Cadastros"));
        clicar(QStringLiteral("Cadastros"));
        QVERIFY(abertos().isEmpty());
        QVERIFY(dialogs.shown.isEmpty()); // closing by a second click says nothing
    }

    // Signing in hands the daily check of both summaries the database keeps
    // to the background worker: an enrolment written while its trigger was
    // off is in the month view once the check has run, and both record the
    // day.
    void signingInChecksTheSummaries()
    {
        // With the trigger off, the insert reaches MATRICULA but not the month's total. The
        // trigger is switched on again before signing in, so only this one enrolment is missing
        // from the summary.
        TestDatabase::exec(QStringLiteral("alter trigger MATRICULA_RESUMO inactive"));
        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, DATA_MATRICULA) values (9001, 1, :d)"),
            {{QStringLiteral("d"), Clock::today()}});
        TestDatabase::exec(QStringLiteral("alter trigger MATRICULA_RESUMO active"));
        const QString doMes = QStringLiteral("select QUANTIDADE from REL_QTDE_MATRICULAS_MES where MES = %1 and ANO = %2")
                                  .arg(Clock::today().month())
                                  .arg(Clock::today().year());
        // Read before signing in, since the check started there corrects the total. If the month
        // has no row yet, value(0) is an empty string and counts as 0, so the expected result is
        // 1; with a total of 7 it would be 8.
        const QStringList antes = TestDatabase::linhas(doMes);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        // The check runs on the background worker, so both dates and the new total may be read
        // only after it has finished.
        SegundoPlano::aguardar();
        QCOMPARE(ResumoMensalidades::ultimaConferencia(), Clock::today());
        QCOMPARE(ResumoMatriculas::ultimaConferencia(), Clock::today());
        const QStringList depois = TestDatabase::linhas(doMes);
        QCOMPARE(depois.value(0).toInt(), antes.value(0).toInt() + 1);
    }

    // Every category panel fits the window at 1366 × 768 and 1280 × 720 or
    // scrolls with its bar in sight, its last entry reachable; the window
    // keeps its size and the counters move out from under the open panel.
    void categoryPanelsFitOrScrollBesideTheCounters_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
    }
    void categoryPanelsFitOrScrollBesideTheCounters()
    {
        QFETCH(QSize, tamanho);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        // Leaves any maximised state first, as a maximised window would not keep the geometry set
        // next. The size is then polled, because a window system may apply it later.
        principal.showNormal();
        principal.setGeometry(QRect(QPoint(0, 0), tamanho));
        QTRY_COMPARE(principal.size(), tamanho);
        QStringList categorias;
        for (const Tela &t : RegistroTelas::telas())
            if (!t.menu.categoria.isEmpty() && !categorias.contains(t.menu.categoria))
                categorias << t.menu.categoria;
        // Guards the loop below: were the categories collected wrongly or not at all, the loop
        // would check too little and still pass.
        QVERIFY(categorias.contains(QStringLiteral("Relatórios")));
        for (const QString &c : categorias) {
            principal.findChild<QPushButton *>(c)->click();
            QWidget *painel = principal.painel(c);
            QVERIFY(painel && painel->isVisible());
            // Lets pending layout and resize events run, so the positions measured next are those
            // of the opened panel.
            QCoreApplication::processEvents();
            const QRect noJanela(painel->mapTo(&principal, QPoint(0, 0)), painel->size());
            QVERIFY2(QRect(QPoint(0, 0), tamanho).contains(noJanela), qPrintable(c));
            // A panel taller than the window could push the window's minimum size up. This shows
            // that the panel scrolls instead of making the window grow.
            QCOMPARE(principal.size(), tamanho);
            // The counters start right of the panel.
            QVERIFY2(principal.pnlStatusMensalidade->mapTo(&principal, QPoint(0, 0)).x() >= noJanela.right(),
                qPrintable(c));
            auto *rolagem = painel->findChild<QScrollArea *>();
            QVERIFY(rolagem);
            // Compares the height the entries ask for with the height on show. If they ask for 900
            // pixels and 600 are in view, the bar must be visible; if they ask for 400, it must
            // not be.
            const bool maisAlto = rolagem->widget()->sizeHint().height() > rolagem->viewport()->height();
            QCOMPARE(rolagem->verticalScrollBar()->isVisible(), maisAlto);
            // The last entry, scrolled to, is wholly inside the panel.
            QPushButton *ultima = nullptr;
            // Keeps the last enabled button in child order, passing over disabled ones, so the
            // entry tested is one a user could choose.
            for (QPushButton *b : rolagem->widget()->findChildren<QPushButton *>())
                if (b->isEnabled())
                    ultima = b;
            QVERIFY(ultima);
            rolagem->ensureWidgetVisible(ultima);
            QCoreApplication::processEvents();
            // Measured in the panel's coordinates, not the scroll area's content, so an entry
            // still scrolled out of sight falls outside the panel's rectangle.
            const QRect entrada(ultima->mapTo(painel, QPoint(0, 0)), ultima->size());
            QVERIFY2(painel->rect().contains(entrada), qPrintable(c + QLatin1Char(' ') + ultima->text()));
            // The second click closes the panel, so the next category starts with none open and
            // its click opens rather than switches.
            try {
                principal.findChild<QPushButton *>(c)->click();
            } catch (const EAbort &) {
                // closing the open panel ends the click silently
            }
        }
    }

    // The column caixa holds the kind of dialog expected, stored as an int. Six routes refuse with
    // an error and only saidaDeValores with a warning. The texts are compared letter for letter,
    // so they must match the program's spelling exactly.
    void cashGuards_data()
    {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("texto");
        const int erro = int(Dialogs::Kind::Error);
        QTest::newRow("venda") << "venda" << erro << "ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas";
        QTest::newRow("estornarVenda") << "estornarVenda" << erro
                                       << "ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas";
        QTest::newRow("reimpressaoReciboVendas")
            << "reimpressaoReciboVendas" << erro
            << "ATENÇÃO! O caixa esta fechado. Não é possível reimprimir o recibo da venda";
        QTest::newRow("pagarMensalidade")
            << "pagarMensalidade" << erro << "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades";
        QTest::newRow("quitarMensalidade")
            << "quitarMensalidade" << erro
            << "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades";
        QTest::newRow("reimpressaoRecidoMensalidade")
            << "reimpressaoRecidoMensalidade" << erro
            << "ATENÇÃO! O caixa se encontra fechado. Não é possível imprimir o recido da mensalidade";
        QTest::newRow("saidaDeValores")
            << "saidaDeValores" << int(Dialogs::Kind::Warning)
            << "ATENÇÃO! Não é possível realizar retirada de valores enquanto o caixa estiver fechado";
    }
    void cashGuards()
    {
        QFETCH(QString, rota);
        QFETCH(int, caixa);
        QFETCH(QString, texto);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        // States the precondition: the desk must still need opening today. Without it the refusals
        // below could pass or fail for another reason.
        QCOMPARE(TFactory::New()->controleCaixa()->statusCaixa(),
            StatusCaixa::iniciarCaixa()); // the demo desk closed yesterday
        QVERIFY_THROWS_EXCEPTION(EAbort, principal.verificarCaixa(rota));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(int(dialogs.shown.first().kind), caixa);
        QCOMPARE(dialogs.lastText(), texto);
        // With today's desk open the route is called.
        TFactory::New()->controleCaixa()->iniciarCaixa(
            Clock::today(), Clock::time(), Money::fromInt(10), Money::fromInt(10), QString());
        // Drops the refusal recorded above, so the last check sees only what the second call says.
        // That check proves the guard stays silent, not which window the route leads to.
        dialogs.clear();
        principal.verificarCaixa(rota);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void dashboardRefreshesInTheBackground()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        const QString antes = principal.lblMensalidadeAtrasada->text();
        QVERIFY(
            antes.startsWith(QStringLiteral("Há ")) && antes.endsWith(QStringLiteral(" mensalidade(s) atrasada(s)")));
        // A new overdue fee shows at the next refresh; a second tick while
        // the refresh runs starts none.
        const int atrasadas = SqlDataSet::scalar(
            QStringLiteral(
                "select count(*) from MENSALIDADES where DATA_VENCIMENTO < current_date and SITUACAO = 'Nao'"))
                                  .toInt();
        // Moves one unpaid fee that is not yet overdue to three days ago. Picking one due today or
        // later is what makes the count rise by exactly one: 12 overdue fees become 13, whereas
        // moving a fee already overdue would leave 12.
        SqlDataSet::execute(QStringLiteral(
            "update MENSALIDADES set DATA_VENCIMENTO = current_date - 3 where ID = "
            "(select min(ID) from MENSALIDADES where SITUACAO = 'Nao' and DATA_VENCIMENTO >= current_date)"));
        // The spy must exist before the refresh starts, or a signal sent early would be missed and
        // the wait would run out.
        QSignalSpy pronto(&principal, &TformPrincialQuentara::painelAtualizado);
        principal.Timer2Timer();
        QVERIFY(principal.atualizandoPainel());
        principal.Timer2Timer();
        QVERIFY(pronto.wait(20000));
        // One signal together with no refresh still running shows that the second tick was
        // dropped, neither run alongside the first nor queued after it.
        QCOMPARE(pronto.count(), 1);
        QVERIFY(!principal.atualizandoPainel());
        QCOMPARE(principal.lblMensalidadeAtrasada->text(),
            QStringLiteral("Há %1 mensalidade(s) atrasada(s)").arg(atrasadas + 1));
        QVERIFY(
            principal.lblMensalidadeHoje->text().endsWith(QStringLiteral(" mensalidade(s) com vencimento  para hoje")));
        QVERIFY(principal.lblTotalRecados->text().startsWith(QStringLiteral(" Há ")));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An operation's notice, sent after its commit, refreshes the counters
    // without waiting for the timer; a rolled-back operation sends none.
    void countersFollowTheNoticesOfThisDesk()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        QSignalSpy pronto(&principal, &TformPrincialQuentara::painelAtualizado);
        {
            // No commit is called, so leaving the block rolls the update back, and the notice sent
            // inside it must go with it.
            Database::Transaction desfeita;
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set DATA_VENCIMENTO = current_date - 3 where ID = "
                                               "(select min(ID) from MENSALIDADES where SITUACAO = 'Nao')"));
            Avisos::mensalidades(1);
        }
        QVERIFY(!principal.atualizandoPainel());
        // Counted after the rollback, so the undone change is not in the starting figure.
        const int atrasadas = SqlDataSet::scalar(
            QStringLiteral(
                "select count(*) from MENSALIDADES where DATA_VENCIMENTO < current_date and SITUACAO = 'Nao'"))
                                  .toInt();
        {
            Database::Transaction operacao;
            SqlDataSet::execute(QStringLiteral(
                "update MENSALIDADES set DATA_VENCIMENTO = current_date - 3 where ID = "
                "(select min(ID) from MENSALIDADES where SITUACAO = 'Nao' and DATA_VENCIMENTO >= current_date)"));
            // Two notices in one transaction must lead to one refresh; the signal count of 1 below
            // depends on their being merged.
            Avisos::mensalidades(1);
            Avisos::mensalidades(1);
            QVERIFY(!principal.atualizandoPainel()); // nothing before the commit
            operacao.commit();
        }
        QVERIFY(pronto.wait(20000));
        QCOMPARE(pronto.count(), 1);
        QCOMPARE(principal.lblMensalidadeAtrasada->text(),
            QStringLiteral("Há %1 mensalidade(s) atrasada(s)").arg(atrasadas + 1));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void quickSearchAndQuickActions()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        principal.SearchBox1InvokeSearch();
        QVERIFY(principal.pnlLocalizarAluno->isHidden()); // empty box
        const QString nome =
            SqlDataSet::scalar(QStringLiteral("select first 1 NOME from CADASTRO_ALUNO order by ID")).toString();
        // Takes five letters from inside the name and lowers them, so the search must match
        // anywhere and ignore case. For a name such as MARIA SILVA the text is "ria s".
        principal.SearchBox1->setText(nome.mid(2, 5).toLower());
        principal.SearchBox1InvokeSearch();
        QVERIFY(!principal.pnlLocalizarAluno->isHidden());
        QAbstractItemModel *grade = principal.DBGrid1->model();
        QVERIFY(grade->rowCount() >= 1);
        // The list is capped at 100 rows, however many students match.
        QVERIFY(grade->rowCount() <= 100);

        // Each action refuses an enrolment whose status does not allow it.
        const struct
        {
            const char *item;
            const char *situacao;
            const char *recusa;
        } casos[] = {
            {"Finalizar Matrícula", "Trancada",
                "ATENÇÃO! Não é possível finalizar um aluno que não esteja com a matrícula Ativa"},
            {"Reativar Matrícula", "ATIVA", "ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa"},
            {"Reativar Matrícula", "", "ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa"},
            {"Cancelar Matrícula", "Trancada", "ATENÇÃO! Não é possível Cancelar uma matrícula que não esteja ativa"},
            {"Trancar Matrícula", "Cancelada", "ATENÇÃO! Não é possível Trancar uma matrícula que não esteja ativa"},
            {"Reposição", "Finalizada",
                "ATENÇÃO! Não é possível lançar uma reposição para um aluno que não esteja com matrícula Ativa"},
        };
        for (const auto &c : casos) {
            // Sets the status on every enrolment, so the result does not depend on which student
            // the grid has current. The search is then repeated so that the grid holds the new
            // status before the action looks at it.
            SqlDataSet::execute(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = :s"),
                {{QStringLiteral("s"), QString::fromUtf8(c.situacao)}});
            principal.SearchBox1InvokeSearch();
            dialogs.clear();
            QVERIFY_THROWS_EXCEPTION(EAbort, principal.acaoRapida(QString::fromUtf8(c.item)));
            QCOMPARE(dialogs.lastText(), QString::fromUtf8(c.recusa));
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        }
    }

    // The search list is for choosing: once a student is chosen, or another
    // window opens from a menu or a tile, it is gone, not left open over the
    // dashboard behind (and after) that window.
    void quickSearchListClosesWhenAWindowOpens()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        const QString nome =
            SqlDataSet::scalar(QStringLiteral("select first 1 NOME from CADASTRO_ALUNO order by ID")).toString();
        // Closes the window that opens; notes whether the list was in sight then.
        QStringList listaAoAbrir;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Matches any modal dialog, unlike fecharAoMostrar, because three different windows
            // open here. The list's state is noted before the dialog is closed, while the window
            // is still in front.
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                listaAoAbrir << (principal.pnlLocalizarAluno->isVisible() ? QStringLiteral("lista à vista")
                                                                           : QStringLiteral("lista fechada"));
                j->done(QDialog::Rejected);
            }
        });
        vigia.start(10);
        // Searches by the Return key as a user would and confirms that the list is open. Without
        // that, a list that never opened would pass as one that closed.
        auto pesquisar = [&] {
            principal.SearchBox1->setText(nome.left(4));
            QTest::keyClick(principal.SearchBox1, Qt::Key_Return);
            QVERIFY(principal.pnlLocalizarAluno->isVisible());
            QVERIFY(principal.DBGrid1->model()->rowCount() >= 1);
        };
        pesquisar();
        principal.DBGrid1->selectRow(0);
        principal.findChild<QPushButton *>(QStringLiteral("btnVisualizarAluno"))->click();
        QCOMPARE(listaAoAbrir, QStringList{QStringLiteral("lista fechada")});
        QVERIFY(!principal.pnlLocalizarAluno->isVisible());
        // A menu entry and a shortcut tile.
        pesquisar();
        principal.entrada(QStringLiteral("Cadastros"), QStringLiteral("Dias de aula"))->click();
        pesquisar();
        QPushButton *grade = nullptr;
        // Both the name's prefix and the caption must match, which picks the shortcut tile and not
        // another button with the same text.
        for (QPushButton *b : principal.findChildren<QPushButton *>())
            if (b->objectName().startsWith(QLatin1String("Panel")) && b->text() == QStringLiteral("Grade de horários"))
                grade = b;
        QVERIFY(grade);
        grade->click();
        vigia.stop();
        // One window each for the view button, the menu entry and the tile. Checking the size as
        // well as the count shows that no extra window opened and none was skipped.
        QCOMPARE(listaAoAbrir.size(), 3);
        QCOMPARE(listaAoAbrir.count(QStringLiteral("lista fechada")), 3);
        QVERIFY(!principal.pnlLocalizarAluno->isVisible());
    }

    void quickSearchTakesWhatItsColumnHolds()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        principal.SearchBox1->setFocus();
        // Typed key by key because the limit is on what the box accepts: of 120 letters the first
        // 100 stay.
        QTest::keyClicks(principal.SearchBox1, QString(120, QLatin1Char('A')));
        QCOMPARE(principal.SearchBox1->text(), QString(100, QLatin1Char('A')));
        QTest::keyClick(principal.SearchBox1, Qt::Key_Return);
        // A full box of characters the search takes literally: a longer
        // pattern than the column, still no driver's text.
        principal.SearchBox1->setText(QString(100, QLatin1Char('%')));
        QTest::keyClick(principal.SearchBox1, Qt::Key_Return);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QVERIFY(!principal.pnlLocalizarAluno->isHidden());
        // An open but empty list shows that the percent signs were not wildcards; as wildcards
        // they would have matched every name.
        QCOMPARE(principal.DBGrid1->model()->rowCount(), 0);
    }

    void schoolDataOnlyWhileSignedIn()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TformPrincialQuentara principal;
        auto contadores = [&principal] {
            return QStringList{principal.lblMensalidadeAtrasada->text(), principal.lblMensalidadeHoje->text(),
                principal.lblTotalMatricula->text(), principal.lblTotalRecados->text(),
                principal.lblCompromissos->text()};
        };
        // Run twice: behind the login window and again after the change of user. It also forces a
        // tick and a search, because a stopped timer and a disabled box do not prove that the
        // handlers themselves refuse. The box is cleared at the end to leave no text behind.
        auto nadaDaEscola = [&] {
            QCOMPARE(contadores(), QStringList(5, QString()));
            QVERIFY(!principal.SearchBox1->isEnabled());
            QVERIFY(principal.pnlLocalizarAluno->isHidden());
            QVERIFY(!principal.DBGrid1->model() || principal.DBGrid1->model()->rowCount() == 0);
            QVERIFY(principal.lblTituloEmpersa->text().isEmpty());
            QVERIFY(!principal.Timer2->isActive());
            principal.Timer2Timer(); // a tick, had it come, reads nothing
            QVERIFY(!principal.atualizandoPainel());
            principal.SearchBox1->setText(QStringLiteral("A"));
            principal.SearchBox1InvokeSearch();
            QVERIFY(principal.pnlLocalizarAluno->isHidden());
            principal.SearchBox1->clear();
        };
        bool conferido = false;
        // The callback runs while the login window is up. The flag conferido proves that it was
        // called, since a callback never run would check nothing and still pass.
        QVERIFY(TestSupport::entrarNaPrincipal(principal, QStringLiteral("ADMIN"), QStringLiteral("admin"), [&] {
            nadaDaEscola(); // behind the login window
            conferido = true;
        }));
        QVERIFY(conferido);
        // A failed QVERIFY inside a lambda returns only from the lambda. This stops the case here
        // if the checks behind the login window failed.
        QVERIFY(!QTest::currentTestFailed());

        for (const QString &t : contadores())
            QVERIFY2(t.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(t));
        QVERIFY(principal.Timer2->isActive());
        QVERIFY(principal.SearchBox1->isEnabled());
        principal.SearchBox1->setText(QStringLiteral("A"));
        QTest::keyClick(principal.SearchBox1, Qt::Key_Return);
        QVERIFY(principal.DBGrid1->model()->rowCount() > 0);

        // Changing user hides it all at once, even from a refresh that was
        // running when the user asked.
        // (It ends the program: this case runs last but one.)
        principal.Timer2Timer();
        QVERIFY(principal.atualizandoPainel());
        dialogs.answers << true;
        principal.findChild<QMenu *>(QStringLiteral("PopupMenuUsuario"))->actions().at(0)->trigger();
        // Waits for that refresh to end before checking, so figures arriving late would already be
        // on the labels if they were not discarded.
        QTRY_VERIFY_WITH_TIMEOUT(!principal.atualizandoPainel(), 20000);
        nadaDaEscola();
        QVERIFY(principal.lblUsuario->text().isEmpty());
        QCOMPARE(shell.started, QStringList{QCoreApplication::applicationFilePath()});
        QVERIFY(dialogs.texts().size() == 1); // the question only
    }

    // Must stay the last slot: a confirmed change ends the program, and the terminated state it
    // checks would carry over into any case placed after it.
    void changeOfUserAsksAndRestarts()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TformPrincialQuentara principal;
        QMenu *menu = principal.findChild<QMenu *>(QStringLiteral("PopupMenuUsuario"));
        QAction *trocar = menu->actions().at(0);
        QCOMPARE(trocar->text(), QStringLiteral("Trocar de usuário"));
        // The answers are used in order: the first trigger is refused and must start nothing, the
        // second is accepted and starts the program's own file again. RecordingShell notes the
        // start, which is how the path can be compared.
        dialogs.answers << false << true;
        trocar->trigger();
        QVERIFY(shell.started.isEmpty());
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema"));
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Deseja realmente trocar de usuário>"));
        trocar->trigger();
        QCOMPARE(shell.started, QStringList{QCoreApplication::applicationFilePath()});
        QVERIFY(Aplicacao::terminated());
    }

private:
    // What TestDatabase::fresh returned for the current case. init sets it, and each case that
    // needs the program's folder passes it to TestProgramDir.
    QString m_banco;
};

BRV_TEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
