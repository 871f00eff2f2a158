// Windows on a small laptop's screen (1366x768): they fit it with every
// button reachable, open centred on the main window, close on Escape unless
// an insert or edit is pending, and name their controls for screen readers;
// Enter in a search box searches and presses no button; the yes/no box
// answers in Portuguese; the dashboard's tiles work from the keyboard; the
// login's title-bar close ends the program.
#include "Aplicacao.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Form.Caixa.Fechamento.Manual.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Localizar.Aluno.Matricula.h"
#include "Form.Localizar.Venda.h"
#include "Form.Localizar.h"
#include "Form.Log.Eventos.h"
#include "Form.Sobre.h"
#include "Form.Login.h"
#include "Form.Principal.Quentara.h"
#include "Registro.Telas.h"
#include "Rotas.Cursos.h"
#include "Rotas.Nucleo.h"
#include "Rotas.Relatorios.h"
#include "Sessao.h"
#include "GridModel.h"
#include "Relatorio.Visualizar.h"
#include "TestSupport.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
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

// Scrolls every scrolling area around the widget so that it is in view.
void trazerAVista(QWidget *w, const QWidget *janela)
{
    for (QWidget *a = w->parentWidget(); a && a != janela; a = a->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(a))
            area->ensureWidgetVisible(w, 0, 0);
}

// A control that takes the keyboard and that a user reaches in the window:
// hidden neither itself nor by a box or panel around it (a page of tabs not
// shown counts as reachable); a combo box's or date field's own edit is
// reached through its field, a widget handing its focus on through the one
// it hands it to.
bool controleAlcancavel(const QWidget *w, const QWidget *janela)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    const QWidget *pai = w->parentWidget();
    if (qobject_cast<const QComboBox *>(pai) || qobject_cast<const QAbstractSpinBox *>(pai))
        return false;
    for (const QWidget *a = w; a && a != janela; a = a->parentWidget())
        if (a->isHidden() && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
            return false;
    return true;
}

// The controls without a name a screen reader could say.
QStringList semNome(QWidget *janela)
{
    QStringList achados;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (controleAlcancavel(w, janela) && Controles::nomeAcessivel(w).isEmpty())
            achados << QStringLiteral("%1 (%2)").arg(
                w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    return achados;
}

// A window with a control in each of the ways screens set them beside their
// labels, named as the label pass names a window when it is shown.
std::unique_ptr<QWidget> janelaDeRotulos()
{
    auto janela = std::make_unique<QWidget>();
    janela->setWindowTitle(QStringLiteral("Rótulos"));
    auto *coluna = new QVBoxLayout(janela.get());
    auto edit = [&](const char *nome) {
        auto *e = new QLineEdit(janela.get());
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Nome:"), edit("formulario"));
    auto *linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(edit("formularioComBotao"));
    linhaArquivo->addWidget(new QPushButton(QStringLiteral("Ver"), janela.get()));
    form->addRow(QStringLiteral("Arquivo de log"), linhaArquivo);
    coluna->addLayout(form);

    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Soma"), janela.get()), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Total por parcela"), janela.get()), 0, 1);
    grade->addWidget(edit("gradeEsquerda"), 1, 0);
    grade->addWidget(edit("gradeAcima"), 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Motivo"), janela.get()), 1, 2);
    grade->addWidget(edit("gradeAoLado"), 1, 3);
    coluna->addLayout(grade);

    auto *lembrar = new QHBoxLayout;
    auto *caixa = new QCheckBox(janela.get());
    caixa->setObjectName(QStringLiteral("caixaSemLegenda"));
    lembrar->addWidget(caixa);
    lembrar->addWidget(new QLabel(QStringLiteral("Lembrar senha?"), janela.get()));
    coluna->addLayout(lembrar);

    auto *acima = new QVBoxLayout;
    acima->addWidget(new QLabel(QStringLiteral("Pacote *"), janela.get()));
    auto *painel = new QWidget(janela.get());
    auto *lp = new QHBoxLayout(painel);
    auto *noPainel = new QLineEdit(painel);
    noPainel->setObjectName(QStringLiteral("painelComBotao"));
    lp->addWidget(noPainel);
    lp->addWidget(new QPushButton(QStringLiteral("..."), painel));
    acima->addWidget(painel);
    coluna->addLayout(acima);

    auto *amigo = new QLabel(QStringLiteral("&Cidade"), janela.get());
    amigo->setBuddy(edit("amigo"));
    coluna->addWidget(janela->findChild<QLineEdit *>(QStringLiteral("amigo")));
    coluna->addWidget(amigo);

    auto *grupo = new QGroupBox(QStringLiteral("Salvar os backups em:"), janela.get());
    auto *lg = new QHBoxLayout(grupo);
    auto *noGrupo = new QLineEdit(grupo);
    noGrupo->setObjectName(QStringLiteral("grupo"));
    lg->addWidget(noGrupo);
    lg->addWidget(new QPushButton(QStringLiteral("Salvar"), grupo));
    coluna->addWidget(grupo);

    auto *dica = edit("placeholder");
    dica->setPlaceholderText(QStringLiteral("Pesquisar"));
    coluna->addWidget(dica);
    auto *dado = edit("jaNomeado");
    dado->setAccessibleName(QStringLiteral("Data final"));
    coluna->addWidget(dado);
    auto *icone = new QToolButton(janela.get());
    icone->setObjectName(QStringLiteral("icone"));
    icone->setToolTip(QStringLiteral("Próximo"));
    coluna->addWidget(icone);
    auto *grade2 = TFormModeloBase::criarGrade(janela.get(), QStringLiteral("lista"));
    coluna->addWidget(grade2);
    Controles::nomear(janela.get());
    return janela;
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
        QStringList foraDaTela, semNomeNaVisualizacao;
        QTimer::singleShot(0, [&] {
            auto *v = qobject_cast<RelatorioVisualizacao *>(QApplication::activeModalWidget());
            if (!v)
                return;
            preview = v->frameGeometry();
            semNomeNaVisualizacao = semNome(v);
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
        QCOMPARE(semNomeNaVisualizacao, QStringList());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Every screen's window, as its route makes it: the window and each
    // control it shows lie on the screen (a scrolling body scrolled to the
    // control), and Escape, pressed where the focus is, closes it.
    void everyWindowFitsTheScreenAndClosesOnEscape()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        QStringList fora, abertas;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            janela.activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(&janela), qPrintable(t.rota));
            const QRect tela = janela.screen()->availableGeometry();
            if (!tela.contains(janela.frameGeometry()))
                fora << QStringLiteral("%1: the window at %2,%3 %4x%5")
                            .arg(t.rota)
                            .arg(janela.frameGeometry().x())
                            .arg(janela.frameGeometry().y())
                            .arg(janela.frameGeometry().width())
                            .arg(janela.frameGeometry().height());
            for (QWidget *w : janela.findChildren<QWidget *>()) {
                const bool controle = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(w)
                    || qobject_cast<QLabel *>(w);
                if (!controle || !w->isVisibleTo(&janela))
                    continue;
                trazerAVista(w, &janela);
                if (!tela.contains(naTela(w)))
                    fora << t.rota + QStringLiteral(": ") + w->objectName();
            }
            QWidget *foco = janela.focusWidget();
            QTest::keyClick(foco ? foco : &janela, Qt::Key_Escape);
            if (janela.isVisible())
                abertas << t.rota;
        });
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
        QVERIFY2(abertas.isEmpty(), qPrintable(abertas.join(QLatin1Char('\n'))));
    }

    // With a row being typed, Escape leaves the window and what was typed
    // as they are; once the edit is cancelled, Escape closes the window.
    void escapeKeepsAWindowWithAnInsertPending_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("class days") << "dias";
        QTest::newRow("student") << "aluno";
    }
    void escapeKeepsAWindowWithAnInsertPending()
    {
        QFETCH(QString, janela);
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        std::unique_ptr<TFormModeloBase> j;
        QPushButton *novo = nullptr, *cancelar = nullptr;
        if (janela == QLatin1String("dias")) {
            auto *dias = new TFormCadastroDias;
            j.reset(dias);
            novo = dias->sbNovo;
            cancelar = dias->sbCancelar;
        } else {
            j.reset(new TFormCadastroAlunos);
        }
        j->show();
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        if (!novo) {
            QTest::mouseClick(TestSupport::filho<QPushButton>(j.get(), "pnlMenuAluno"), Qt::LeftButton);
            novo = TestSupport::filho<QPushButton>(j.get(), "sbNovoAluno");
            cancelar = TestSupport::filho<QPushButton>(j.get(), "sbCancelarAluno");
        }
        QTest::mouseClick(novo, Qt::LeftButton);
        QVERIFY(cancelar->isEnabled());
        QWidget *campo = j->focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(campo));
        QTest::keyClicks(campo, QStringLiteral("SEGUNDA"));
        QTest::keyClick(campo, Qt::Key_Escape);
        QVERIFY(j->isVisible());
        QCOMPARE(qobject_cast<QLineEdit *>(campo)->text(), QStringLiteral("SEGUNDA"));
        QVERIFY(cancelar->isEnabled());
        QTest::mouseClick(cancelar, Qt::LeftButton);
        QWidget *foco = j->focusWidget();
        QTest::keyClick(foco ? foco : j.get(), Qt::Key_Escape);
        QVERIFY(!j->isVisible());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A window opens centred on the main window wherever that stands, and
    // inside the screen when the main window is near its edge; one that a
    // window manager put partly off the screen comes back onto it.
    void windowsOpenCentredOnTheMainWindowAndOnTheScreen()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        principal.showNormal();
        principal.setGeometry(60, 40, 900, 600);
        const QRect tela = principal.screen()->availableGeometry();

        TFormCadastroDias dias;
        dias.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dias));
        const QPoint desvio = dias.frameGeometry().center() - principal.frameGeometry().center();
        QVERIFY2(desvio.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(desvio.x()).arg(desvio.y())));
        QVERIFY(tela.contains(dias.frameGeometry()));
        dias.close();

        principal.setGeometry(0, 0, 420, 300);
        TFormEncerramentoDoCaixa caixa;
        caixa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caixa));
        QVERIFY2(tela.contains(caixa.frameGeometry()),
            qPrintable(QStringLiteral("%1,%2").arg(caixa.frameGeometry().x()).arg(caixa.frameGeometry().y())));
        caixa.close();

        TFormCadastroDias deslocada;
        deslocada.show();
        deslocada.move(-150, -60); // as a window manager that placed it itself
        QTRY_VERIFY(tela.contains(deslocada.frameGeometry()));
    }

    // Where the label pass finds a control's name, each way a screen sets
    // a label beside its control.
    void theLabelPassNamesControlsFromTheirLabels_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nome");
        QTest::newRow("form row") << "formulario"
                                  << "Nome";
        QTest::newRow("form row of a field and its button") << "formularioComBotao"
                                                            << "Arquivo de log";
        QTest::newRow("grid, label to the left") << "gradeAoLado"
                                                 << "Motivo";
        QTest::newRow("grid, label above") << "gradeEsquerda"
                                           << "Soma";
        QTest::newRow("grid, a field to the left, label above") << "gradeAcima"
                                                                << "Total por parcela";
        QTest::newRow("check box, caption to its right") << "caixaSemLegenda"
                                                         << "Lembrar senha?";
        QTest::newRow("panel of a field and its button") << "painelComBotao"
                                                         << "Pacote *";
        QTest::newRow("buddy anywhere") << "amigo"
                                        << "Cidade";
        QTest::newRow("first field of a box") << "grupo"
                                              << "Salvar os backups em";
        QTest::newRow("placeholder") << "placeholder"
                                     << "Pesquisar";
        QTest::newRow("a name given is kept") << "jaNomeado"
                                              << "Data final";
        QTest::newRow("icon button, its tool tip") << "icone"
                                                   << "Próximo";
        QTest::newRow("a list, the window's title") << "lista"
                                                    << "Rótulos";
    }
    void theLabelPassNamesControlsFromTheirLabels()
    {
        QFETCH(QString, controle);
        QFETCH(QString, nome);
        const std::unique_ptr<QWidget> janela = janelaDeRotulos();
        auto *w = janela->findChild<QWidget *>(controle);
        QVERIFY(w);
        QCOMPARE(Controles::nomeAcessivel(w), nome);
    }

    // Every control of every screen's window that takes the keyboard has a
    // name a screen reader can say.
    void everyWindowsControlsHaveNames()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        QStringList achados;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            for (const QString &c : semNome(&janela))
                achados << t.rota + QStringLiteral(" ") + c;
        });
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
    }

    // The windows no screen record makes, opened from the screens: the
    // lookups, the about box and the report preview.
    void theLookupsNameTheirControls()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        auto conferir = [](QDialog &janela) {
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QCoreApplication::processEvents();
            const QStringList achados = semNome(&janela);
            QVERIFY2(achados.isEmpty(), qPrintable(janela.objectName() + QStringLiteral(": ") + achados.join(u' ')));
        };
        TFormLocalizarRegistro registro;
        registro.prepararTabela(QStringLiteral("Código"), QStringLiteral("Sala"), QStringLiteral("SALA"));
        conferir(registro);
        TFormLocalizarVenda venda;
        conferir(venda);
        TFormLocalizarAlunoMatricula aluno;
        conferir(aluno);
        TformSobre sobre;
        conferir(sobre);
    }

    // The student window's fields, on its student, guardian and enrolment
    // pages, say their labels' texts.
    void theStudentsFieldsAreNamedByTheirLabels()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        TFormCadastroAlunos janela;
        janela.show();
        const QList<QPair<const char *, const char *>> campos{{"edtNome", "Nome *"}, {"edtCPF", "CPF"},
            {"edtTelefone", "Telefone Fixo"}, {"edtResponsavelNome", "Nome *"}, {"edtParentesco", "Parentesco *"},
            {"edtTipoMatricula", "Tipo de matricula"}, {"edtDiaDeVencimento", "Dia para o vencimento"}};
        for (const auto &[nome, rotulo] : campos)
            QCOMPARE(Controles::nomeAcessivel(TestSupport::filho<QWidget>(&janela, nome)), QString::fromUtf8(rotulo));
    }

    // The login's controls and the main window's: the remember box, the side
    // strip's icon buttons (a tool tip as well) and the tiles.
    void theLoginAndTheMainWindowNameTheirControls()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        QStringList login;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal, QStringLiteral("ADMIN"), QStringLiteral("admin"), [&] {
            auto *janela = qobject_cast<TFormLogin *>(QApplication::activeModalWidget());
            if (!janela)
                return;
            login = semNome(janela);
            if (Controles::nomeAcessivel(janela->CheckBox1) != QStringLiteral("Lembrar senha?"))
                login << QStringLiteral("CheckBox1: ") + Controles::nomeAcessivel(janela->CheckBox1);
        }));
        QCOMPARE(login, QStringList());
        QCOMPARE(semNome(&principal), QStringList());
        for (const char *categoria :
            {"Cadastros", "Matriculas", "Financeiro", "Estoque", "Relatórios", "Agenda", "Extras", "Configurações"}) {
            auto *b = principal.findChild<QPushButton *>(QString::fromUtf8(categoria));
            QVERIFY(b && b->text().isEmpty());
            QCOMPARE(b->toolTip(), QString::fromUtf8(categoria));
            QCOMPARE(Controles::nomeAcessivel(b), QString::fromUtf8(categoria));
        }
    }

    // The longest category panel fits the window: each of its entries can
    // be brought into view inside the panel and on the screen.
    void theReportsPanelReachesEveryEntry()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        const QRect tela = principal.screen()->availableGeometry();
        QTest::mouseClick(principal.findChild<QPushButton *>(QStringLiteral("Relatórios")), Qt::LeftButton);
        QWidget *painel = principal.painel(QStringLiteral("Relatórios"));
        QTRY_VERIFY(painel->isVisible());
        const QRect areaPainel = QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()).intersected(tela);
        int entradas = 0;
        for (QPushButton *b : painel->findChildren<QPushButton *>()) {
            trazerAVista(b, &principal);
            QVERIFY2(areaPainel.contains(naTela(b)), qPrintable(b->text()));
            ++entradas;
        }
        QVERIFY(entradas > 20);
    }

    // A dashboard tile is reached by Tab and opens its screen on Enter or
    // Space as a click does.
    void aTileOpensItsScreenFromTheKeyboard_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aTileOpensItsScreenFromTheKeyboard()
    {
        QFETCH(int, tecla);
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        principal.SearchBox1->setFocus();
        int passos = 0;
        while (QApplication::focusWidget() != principal.lblMensalidadeAtrasada && passos++ < 80)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), principal.lblMensalidadeAtrasada);
        QString aberta;
        QTimer::singleShot(0, [&] {
            if (QWidget *j = QApplication::activeModalWidget()) {
                aberta = QString::fromLatin1(j->metaObject()->className());
                qobject_cast<QDialog *>(j)->done(QDialog::Rejected);
            }
        });
        QTest::keyClick(principal.lblMensalidadeAtrasada, Qt::Key(tecla));
        QCOMPARE(aberta, QStringLiteral("TFormRelatorioMensalidadesAtrasadas"));

        // A shortcut tile takes Enter too.
        auto *atalho = principal.findChild<QPushButton *>(QStringLiteral("Panel4"));
        QVERIFY(atalho && atalho->isEnabled() && (atalho->focusPolicy() & Qt::TabFocus));
        aberta.clear();
        QTimer::singleShot(0, [&] {
            if (QWidget *j = QApplication::activeModalWidget()) {
                aberta = QString::fromLatin1(j->metaObject()->className());
                qobject_cast<QDialog *>(j)->done(QDialog::Rejected);
            }
        });
        atalho->setFocus();
        QTest::keyClick(atalho, Qt::Key(tecla));
        QVERIFY(!aberta.isEmpty());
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

    // A window's bottom buttons: left to right with their names and
    // captions, the order Tab reaches those it reaches (a spreadsheet export
    // laid beside its export but reached after the next button), and those
    // Enter presses once focused.
    void bottomButtonsKeepTheirPlaceAndKeys_data()
    {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QStringList>("linha");
        QTest::addColumn<QStringList>("tab");
        QTest::addColumn<QStringList>("enter");
        const QStringList exportarImprimir{QStringLiteral("sbExportar Exportar"),
            QStringLiteral("sbExportarExcel Exportar Excel"), QStringLiteral("sbImprimir Imprimir")};
        const QStringList planilhaPorUltimo{
            QStringLiteral("sbExportar"), QStringLiteral("sbImprimir"), QStringLiteral("sbExportarExcel")};
        QTest::newRow("students per class") << RotasCursos::alunos_PorTurma << exportarImprimir << planilhaPorUltimo
                                            << QStringList();
        QTest::newRow("worked hours") << RotasCursos::horas_Trabalhadas << exportarImprimir << planilhaPorUltimo
                                      << QStringList();
        QTest::newRow("students per package")
            << RotasRelatorios::rel_AlunosPorPacote
            << QStringList{QStringLiteral("sbexportar Exportar"), QStringLiteral("sbexportarExcel Exportar Excel")}
            << QStringList{QStringLiteral("sbexportar"), QStringLiteral("sbexportarExcel")} << QStringList();
        QTest::newRow("event log")
            << RotasNucleo::logEventos
            << QStringList{QStringLiteral("sbExportar Exportar"), QStringLiteral("sbExportarExcel Exportar Excel")}
            << QStringList{QStringLiteral("sbExportar"), QStringLiteral("sbExportarExcel")}
            << QStringList{QStringLiteral("sbExportar")};
        QTest::newRow("report base")
            << RotasRelatorios::rel_MatriculasPorFuncionarios
            << QStringList{QStringLiteral("sbexportar Exportar"), QStringLiteral("sbexportarExcel Exportar Excel"),
                   QStringLiteral("sbImprimir Imprimir")}
            << QStringList{QStringLiteral("sbexportar"), QStringLiteral("sbexportarExcel"), QStringLiteral("sbImprimir")}
            << QStringList{QStringLiteral("sbexportar"), QStringLiteral("sbImprimir")};
        QTest::newRow("register base with its own button")
            << RotasNucleo::CadastroFuncionarios
            << QStringList{QStringLiteral("sbNovo Novo"), QStringLiteral("sbSalvar Salvar"),
                   QStringLiteral("sbEditar Editar"), QStringLiteral("sbExcluir Excluir"),
                   QStringLiteral("sbCancelar Cancelar"), QStringLiteral("sbPermissoes Permissões"),
                   QStringLiteral("SpeedButton1 Exportar"), QStringLiteral("sbExportarExcel Exportar Excel"),
                   QStringLiteral("SpeedButton2 Imprimir")}
            << QStringList() << QStringList();
    }
    void bottomButtonsKeepTheirPlaceAndKeys()
    {
        QFETCH(QString, rota);
        QFETCH(QStringList, linha);
        QFETCH(QStringList, tab);
        QFETCH(QStringList, enter);
        TestProgramDir programa(TestDatabase::fresh());
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        const Tela *tela = RegistroTelas::tela(rota);
        QVERIFY2(tela && tela->construida(), qPrintable(rota));
        std::unique_ptr<QDialog> janela(tela->criar({}));
        janela->show();
        auto *painel = janela->findChild<QWidget *>(QStringLiteral("Panel2"));
        QVERIFY(painel && painel->layout());
        QStringList vistos, nomes;
        QList<QPushButton *> botoes;
        for (int i = 0; i < painel->layout()->count(); ++i) {
            if (auto *b = qobject_cast<QPushButton *>(painel->layout()->itemAt(i)->widget())) {
                botoes << b;
                vistos << b->objectName() + QLatin1Char(' ') + b->text();
            }
        }
        QCOMPARE(vistos, linha);
        QStringList porTab, porEnter;
        for (QWidget *w = janela->nextInFocusChain(); w != janela.get(); w = w->nextInFocusChain()) {
            auto *b = qobject_cast<QPushButton *>(w);
            if (botoes.contains(b) && (b->focusPolicy() & Qt::TabFocus))
                porTab << b->objectName();
        }
        for (QPushButton *b : botoes) {
            if (b->autoDefault())
                porEnter << b->objectName();
        }
        QCOMPARE(porTab, tab);
        QCOMPARE(porEnter, enter);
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
