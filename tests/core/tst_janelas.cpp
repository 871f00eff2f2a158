// Windows on a small laptop's screen (1366x768): they fit it with every
// button reachable; Enter in a search box searches and presses no button;
// the yes/no box answers in Portuguese; the login's title-bar close ends
// the program.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Log.Eventos.h"
#include "Form.Login.h"
#include "GridModel.h"
#include "Relatorio.Visualizar.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace {

QRect naTela(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Every button the window shows lies on the screen, those in a scrolling
// body once it is scrolled to them, and nothing of the window covers it.
void botoesAlcancaveis(QWidget *janela)
{
    const QRect tela = janela->screen()->availableGeometry();
    int vistos = 0;
    for (QPushButton *b : janela->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(janela))
            continue;
        for (QWidget *w = b->parentWidget(); w && w != janela; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w))
                area->ensureWidgetVisible(b);
        QVERIFY2(tela.contains(naTela(b)), qPrintable(b->objectName()));
        QVERIFY2(
            b->visibleRegion().boundingRect() == b->rect(), qPrintable(b->objectName() + QStringLiteral(" is cut")));
        ++vistos;
    }
    QVERIFY(vistos > 0);
}

void evento(const char *nome, const char *operacao)
{
    SqlDataSet::execute(
        QStringLiteral("insert into LOG_EVENTOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, DATA, HORA, OPERACAO) "
                       "select ID, 1, :n, :d, '10:00:00', :o from SP_GEN_LOG_EVENTOS_ID"),
        {{QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("d"), Clock::today()},
            {QStringLiteral("o"), QString::fromUtf8(operacao)}});
}

} // namespace

class TestJanelas : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }

    void companyWindowAndItsPreviewFitTheScreen()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
        TestProgramDir programa;
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, NUMERO) "
                                           "values (1, 'ESCOLA', '11.222.333/0001-81', 1)"));
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QRect tela = janela.screen()->availableGeometry();
        QVERIFY2(tela.contains(janela.frameGeometry()),
            qPrintable(
                QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
        botoesAlcancaveis(&janela);

        // Its fields need more height than the screen has: they scroll, and
        // the buttons beside them are reached by scrolling.
        QTest::mouseClick(janela.pnlTabCadastro, Qt::LeftButton);
        QVERIFY(janela.findChild<QScrollArea *>(QStringLiteral("corpoRolagem"))->verticalScrollBar()->maximum() > 0);
        QVERIFY(janela.btnCarregarLogo->isVisibleTo(&janela));
        botoesAlcancaveis(&janela);

        // Imprimir opens the preview, as tall as a page would like, capped
        // to the screen with its toolbar in view.
        QRect preview;
        QStringList foraDaTela;
        QTimer::singleShot(0, [&] {
            auto *v = qobject_cast<RelatorioVisualizacao *>(QApplication::activeModalWidget());
            if (!v)
                return;
            preview = v->frameGeometry();
            for (QAction *a : v->findChild<QToolBar *>()->actions()) {
                QWidget *w = v->findChild<QToolBar *>()->widgetForAction(a);
                if (w && w->isVisible() && !tela.contains(naTela(w)))
                    foraDaTela << a->objectName();
            }
            v->findChild<QAction *>(QStringLiteral("acFechar"))->trigger();
        });
        QTest::mouseClick(janela.SpeedButton2, Qt::LeftButton);
        QVERIFY(!preview.isEmpty());
        QVERIFY2(
            tela.contains(preview), qPrintable(QStringLiteral("%1x%2").arg(preview.width()).arg(preview.height())));
        QCOMPARE(foraDaTela, QStringList());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void enterInTheEventLogSearchesAndPressesNoButton()
    {
        ScriptedDialogs dialogs;
        evento("MARIA", "Primeiro");
        evento("ANA", "Segundo");
        TFormLogeventos janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(janela.DataSource1->rowCount(), 2);
        janela.SearchBox1->setFocus();
        QTest::keyClicks(janela.SearchBox1, QStringLiteral("mar"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QTest::keyClick(janela.SearchBox1, Qt::Key_Enter);
        QCOMPARE(dialogs.fileFilters, QStringList()); // "Exportar" was not pressed
        QVERIFY(dialogs.shown.isEmpty());
    }

    void enterInARegisterWindowPressesNoButton()
    {
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
        QTest::keyClicks(janela.edtNomeFantasia, QStringLiteral("escola"));
        QTest::keyClick(janela.edtNomeFantasia, Qt::Key_Return);
        QTest::keyClick(janela.edtCEP, Qt::Key_Return);
        // Neither the address lookup nor the logo's file dialog ran.
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(dialogs.fileFilters, QStringList());
        QCOMPARE(janela.edtNomeFantasia->text(), QStringLiteral("ESCOLA"));
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
    }

    void yesNoBoxSaysSimAndNao()
    {
        QStringList botoes;
        QString titulo, texto;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            titulo = box->windowTitle();
            texto = box->text();
            for (QAbstractButton *b : box->buttons())
                botoes << b->text();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!Msg::ask(
            QStringLiteral("Deseja realmente excluir este registro?"), QStringLiteral("Pergunta do sistema!")));
        botoes.sort();
        QCOMPARE(botoes, (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
        QCOMPARE(titulo, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(texto, QStringLiteral("Deseja realmente excluir este registro?"));
    }

    // The login window closed from its title bar (the window system's close,
    // as the window manager sends it) ends the program, as "SAIR" does; a
    // close the program sends itself does not get past it.
    void theLoginsTitleBarCloseEndsTheProgram()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TFormLogin janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.close();
        QVERIFY(janela.isVisible());
        QVERIFY(!Aplicacao::terminated());
        QCloseEvent titulo; // what the window system sends for the title bar's button
        QCoreApplication::sendEvent(janela.windowHandle(), &titulo);
        QTRY_VERIFY(Aplicacao::terminated());
        QVERIFY(!janela.isVisible());
        QVERIFY(dialogs.shown.isEmpty());
    }
};

BRV_TEST_MAIN_TELA(TestJanelas, 1366, 768)
#include "tst_janelas.moc"
