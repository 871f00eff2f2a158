// The fee settings and payment methods windows, driven as a user would, on
// a 1366x768 screen, and the routes and menu entries that open them.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.FDTable.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Config.Mensalidades.h"
#include "Form.Cadastro.Formas.Pagamento.h"
#include "Formas.Pagamento.h"
#include "Form.Principal.Quentara.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Reads the first value of the query as an int. A NULL or non-numeric value comes out as 0, so an
// empty result and a count of zero look alike.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Condenses the window's state into one string: a digit each for sbNovo, sbSalvar, sbEditar,
// sbExcluir and sbCancelar, 1 when enabled, then the page shown. While a record is being edited it
// gives "01001 Cadastro", meaning only save and cancel are enabled. Changing the order of the
// buttons in the list changes the meaning of the strings the tests compare with.
QString botoes(TFormModeloBaseCadastros &j)
{
    QString s;
    for (QPushButton *b : {j.sbNovo, j.sbSalvar, j.sbEditar, j.sbExcluir, j.sbCancelar})
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    // A current page that is not tsCadastro is reported as Consultar, so the suffix does not check
    // tsConsultar by itself.
    return s
        + (j.PageControl1->currentWidget() == j.tsCadastro ? QStringLiteral(" Cadastro")
                                                           : QStringLiteral(" Consultar"));
}

// Collects the header texts from left to right, so comparing the list checks number, order and
// wording of the columns at once.
QStringList titulos(GridModel *grade)
{
    QStringList t;
    for (int c = 0; c < grade->columnCount(); ++c)
        t << grade->headerData(c, Qt::Horizontal).toString();
    return t;
}

// The key goes to the window itself and not to the field with the focus, so the function keys are
// tried as window shortcuts wherever the cursor is.
void tecla(QWidget *janela, Qt::Key k) { QTest::keyClick(janela, k); }

// The checks in here return from this helper only. A failure is recorded against the running test,
// but the calling test still goes on with its next line.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    // The size must agree with the one given to the main macro at the end of the file. On a larger
    // screen the fit check below would pass for windows that are too big.
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    // frameGeometry includes the title bar and borders, which exist only once the window is
    // exposed, hence the wait before it. The message gives the actual size when it does not fit.
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// Employee 50 signed in with the two rights given.
void funcionario(const QString &formas, const QString &configuracao)
{
    // Removing the earlier row first leaves employee 50 with a single set of rights, however often
    // the helper is called.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_FORMAS_PAGAMENTO, "
                       "CAD_CONFIG_MENSALIDADES) select ID, 50, 'TESTE', :f, :c from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("f"), formas}, {QStringLiteral("c"), configuracao}});
    // The rights are stored before the sign-in, so it makes no difference whether they are read at
    // that moment or when a route is called.
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

// Closes each modal window that shows; the captions of those seen.
std::shared_ptr<QStringList> fecharAoMostrar(QObject *dono)
{
    // The list is shared between the timer's lambda and the caller, so it stays valid whichever of
    // the two goes first.
    auto vistas = std::make_shared<QStringList>();
    // The timer belongs to dono. Destroying dono ends the watching, so dono has to live as long as
    // windows may open.
    auto *timer = new QTimer(dono);
    QObject::connect(timer, &QTimer::timeout, [vistas] {
        // A modal window runs its own event loop, in which this timer keeps firing. That is how
        // the window gets closed while the code that opened it is still waiting.
        if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            *vistas << j->windowTitle();
            // The title is taken before this call, because done ends the modal loop and the opener
            // may then destroy the window.
            j->done(QDialog::Rejected);
        }
    });
    timer->start(10);
    return vistas;
}

} // namespace

// Each case starts from its own database, shows a real window and works it through keys and
// clicks. The outcome is then checked in three places: the messages recorded by ScriptedDialogs,
// the button state from botoes and the rows read back by SQL.
class TestCadastros : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs init before each test function and again before each data row, so rows written by
    // one case are not there for the next.
    void init() { m_banco = TestDatabase::fresh(); }

    // One settings row: created once, then only edited. Blanks are 0; a
    // rate or fine that is no number is refused and the window stays in
    // editing.
    void settingsKeepOneRow()
    {
        ScriptedDialogs dialogs;
        TFormConfiguracoesMensalidades janela;
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Configurações das mensalidades"));
        // isVisible is false for a child of a hidden window too, so these two checks mean
        // something only after mostrar.
        QVERIFY(!janela.SearchBox2->isVisible());
        QVERIFY(!janela.cbPesquisar->isVisible());
        QCOMPARE(
            titulos(janela.DataSource1), (QStringList{"Código", "Juros por atraso", "Multa por atraso", "Chave PIX"}));

        // F2 starts a new record, F3 saves and F4 edits. The focus check shows that typing can
        // begin at once in the first field.
        tecla(&janela, Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), janela.edtJuros);
        janela.edtJuros->setText(QStringLiteral("2,5"));
        janela.edtMulta->setText(QStringLiteral("10"));
        janela.edtPIX->setText(QStringLiteral("financeiro@escola.com.br"));
        tecla(&janela, Qt::Key_F3);
        // Comparing the whole list also proves that this was the only message since the dialogs
        // were last cleared.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select JUROS_ATRASO from CONFIGURAR_MENSALIDADES")).toDouble(), 2.5);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select MULTA_ATRASO from CONFIGURAR_MENSALIDADES")).value<Money>(),
            Money::fromInt(10));
        // The fields are filled again after saving: the rate keeps its own decimals, while the
        // fine is shown as money, so "10" becomes "10,00".
        QCOMPARE(janela.edtJuros->text(), QStringLiteral("2,5"));
        QCOMPARE(janela.edtMulta->text(), QStringLiteral("10,00"));
        QCOMPARE(janela.edtPIX->text(), QStringLiteral("financeiro@escola.com.br"));

        // A second row is refused, and nothing else happens.
        dialogs.clear();
        // The state is taken before the refused F2 and compared after it, so the test does not
        // depend on which buttons a saved record leaves enabled.
        const QString antes = botoes(janela);
        tecla(&janela, Qt::Key_F2);
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral(
                "Não é possível cadastrar mais de uma configuração. Tente editar a configuração já existente")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QCOMPARE(botoes(janela), antes);
        QCOMPARE(contar(QStringLiteral("select count(*) from CONFIGURAR_MENSALIDADES")), 1);

        // Refused values: their text, the window still editing, nothing written.
        const QList<std::tuple<QString, QString, QString>> recusas{
            {QStringLiteral("2,5,1"), QStringLiteral("10"),
                QStringLiteral("ERRO! Informe um valor valido para o campo Juros por atraso")},
            {QStringLiteral("3"), QStringLiteral("dez"),
                QStringLiteral("ERRO! Informe um valor valido para o campo Multa por atraso")}};
        // F4 is pressed once for both cases, since a refused save leaves the window in editing.
        tecla(&janela, Qt::Key_F4);
        for (const auto &[juros, multa, mensagem] : recusas) {
            dialogs.clear();
            janela.edtJuros->setText(juros);
            janela.edtMulta->setText(multa);
            tecla(&janela, Qt::Key_F3);
            QCOMPARE(dialogs.texts(), QStringList{mensagem});
            QCOMPARE(botoes(janela), QStringLiteral("01001 Cadastro"));
            // In the second case the rate "3" is valid and only the fine is wrong. The stored 2.5
            // shows that a half valid form is not written in part.
            QCOMPARE(
                SqlDataSet::scalar(QStringLiteral("select JUROS_ATRASO from CONFIGURAR_MENSALIDADES")).toDouble(), 2.5);
        }

        // Left empty: no interest and no fine.
        janela.edtJuros->clear();
        janela.edtMulta->clear();
        tecla(&janela, Qt::Key_F3);
        // NULL would not match "= 0", so a count of 1 proves that zeros were stored. It also
        // proves that the PIX key survived the edit.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONFIGURAR_MENSALIDADES where JUROS_ATRASO = 0 and "
                                       "MULTA_ATRASO = 0 and PIX_PAGAMENTO = 'financeiro@escola.com.br'")),
            1);
        QCOMPARE(janela.edtJuros->text(), QStringLiteral("0"));
        QCOMPARE(janela.edtMulta->text(), QStringLiteral("0,00"));
    }

    // The PIX key as the desk types it: one of the kinds a bank accepts is
    // saved (trimmed, as typed); anything else is refused naming the field,
    // the window still editing and the saved key unchanged. Empty clears it.
    void settingsCheckPixKey()
    {
        ScriptedDialogs dialogs;
        TFormConfiguracoesMensalidades janela;
        mostrar(janela);
        // This first save creates the single row that the loop below keeps editing.
        tecla(&janela, Qt::Key_F2);
        janela.edtPIX->setText(QStringLiteral("financeiro@escola.com.br"));
        tecla(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // Reads the key from the database on each call, so it shows what was stored and not what
        // the field displays.
        const auto salva = [] {
            return SqlDataSet::scalar(QStringLiteral("select PIX_PAGAMENTO from CONFIGURAR_MENSALIDADES")).toString();
        };
        const QString recusa = QStringLiteral(
            "ERRO! Informe uma chave válida para o campo Chave PIX para pagamento: CPF ou CNPJ com os dígitos "
            "corretos, e-mail, telefone com +55 e DDD, ou chave aleatória (36 caracteres)");
        // The pairs differ by one rule at a time. For 123.456.789 the CPF sums are 210 and 255,
        // which modulo 11 leave 1 and 2 and give the digits 0 and 9, so "-09" passes and "-10"
        // does not. The random key has 36 characters with its hyphens and 32 without them.
        const QList<std::pair<QString, bool>> chaves{{QStringLiteral("123.456.789-09"), true},
            {QStringLiteral("123.456.789-10"), false}, {QStringLiteral("11.222.333/0001-81"), true},
            {QStringLiteral("11222333000199"), false}, {QStringLiteral(" tesouraria@escola.org.br "), true},
            {QStringLiteral("tesouraria@escola"), false}, {QStringLiteral("+55 11 98765-4321"), true},
            {QStringLiteral("(11) 98765-4321"), false}, {QStringLiteral("+5511"), false},
            {QStringLiteral("7d9f0c2a-3b4e-4f5a-9c8d-1e2f3a4b5c6d"), true},
            {QStringLiteral("7d9f0c2a3b4e4f5a9c8d1e2f3a4b5c6d"), false}, {QStringLiteral("pix da escola"), false}};
        for (const auto &[chave, aceita] : chaves) {
            dialogs.clear();
            const QString antes = salva();
            // After an accepted key the window has left editing and needs F4. After a refused one
            // it is still editing and sbEditar is disabled, so the key is skipped.
            if (janela.sbEditar->isEnabled())
                tecla(&janela, Qt::Key_F4);
            janela.edtPIX->setText(chave);
            tecla(&janela, Qt::Key_F3);
            if (aceita) {
                QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
                QCOMPARE(salva(), chave.trimmed());
            } else {
                QCOMPARE(dialogs.texts(), QStringList{recusa});
                QCOMPARE(botoes(janela), QStringLiteral("01001 Cadastro"));
                QCOMPARE(salva(), antes);
            }
        }
        dialogs.clear();
        tecla(&janela, Qt::Key_F4);
        janela.edtPIX->clear();
        tecla(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // A null QString equals an empty one, so this accepts both NULL and empty text in the
        // column.
        QCOMPARE(salva(), QString());
    }

    // The one-row check asks the database: a row another desk made since
    // the window opened counts too.
    void settingsSeeAnotherDesksRow()
    {
        ScriptedDialogs dialogs;
        TFormConfiguracoesMensalidades janela;
        mostrar(janela);
        // The row is inserted after the window has loaded its list, so a check against the loaded
        // rows alone would miss it.
        OutraEstacao outra;
        outra.executar(QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO) "
                                      "values (1, 2, 10)"));
        tecla(&janela, Qt::Key_F2);
        QCOMPARE(dialogs.lastText(),
            QStringLiteral(
                "Não é possível cadastrar mais de uma configuração. Tente editar a configuração já existente"));
        // The refused insert leaves the window on the list page, with only sbNovo enabled.
        QCOMPARE(botoes(janela), QStringLiteral("10000 Consultar"));
    }

    // Names are typed in upper case and may repeat; every one is offered in
    // the payment combos; deleting one leaves the payments made with it.
    void paymentMethods()
    {
        ScriptedDialogs dialogs;
        TFormCadastroFormasPagamento janela;
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cadastro de Formas de pagamento"));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 janela.SearchBox2, janela.cbPesquisar, janela.SpeedButton1, janela.SpeedButton2})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(titulos(janela.DataSource1), (QStringList{"Código", "Forma de pagamento"}));

        // Nothing typed: refused, still inserting.
        tecla(&janela, Qt::Key_F2);
        QVERIFY(janela.edtCodigo->isReadOnly());
        tecla(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Você precisa informar a Forma de pagamento")});
        QCOMPARE(QApplication::focusWidget(), janela.edtFormaPagamento);
        QCOMPARE(botoes(janela), QStringLiteral("01001 Cadastro"));

        // The first round continues the insert refused above, so only the second presses F2.
        // Saving the same name twice shows that repeats are allowed.
        for (int i = 0; i < 2; ++i) {
            if (i)
                tecla(&janela, Qt::Key_F2);
            // The letters are sent as key presses in lower case, so the conversion to upper case
            // is exercised as it is for someone typing.
            QTest::keyClicks(janela.edtFormaPagamento, QStringLiteral("boleto"));
            QCOMPARE(janela.edtFormaPagamento->text(), QStringLiteral("BOLETO"));
            tecla(&janela, Qt::Key_F3);
            QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
            // The code is compared only in the first round, while the table holds one row and the
            // query has a single possible answer.
            if (!i)
                QCOMPARE(janela.edtCodigo->text(),
                    SqlDataSet::scalar(QStringLiteral("select ID from FORMAS_PAGAMENTOS")).toString());
        }
        QCOMPARE(contar(QStringLiteral("select count(*) from FORMAS_PAGAMENTOS where FORMA_PAGAMENTO = 'BOLETO'")), 2);
        QComboBox formas;
        TFactory::New()
            ->Table()
            ->getTabela(QStringLiteral("FORMAS_PAGAMENTOS"))
            .getCampo(QStringLiteral("FORMA_PAGAMENTO"))
            .getComponenteParaPopular(&formas);
        // Both rows named BOLETO appear, so the combo is filled row by row and does not merge
        // equal names.
        QCOMPARE(formas.count(), 2);

        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, FORMA_PAGAMENTO, SITUACAO) "
                                           "values (900, 'BOLETO', 'Sim')"));
        // The answer is queued before F5, because the deletion asks for confirmation and goes
        // ahead only on yes.
        dialogs.answers << true;
        // Clicks near the top left corner of the list to choose its first row, which is the record
        // F5 then removes.
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        tecla(&janela, Qt::Key_F5);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from FORMAS_PAGAMENTOS")), 1);
        // The payment holds the method as text, so it still reads BOLETO after the registration is
        // gone.
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select FORMA_PAGAMENTO from MENSALIDADES where ID = 900")).toString(),
            QStringLiteral("BOLETO"));
    }

    // A payment window's list of methods: what it held replaced by every
    // method, newest first; the newest chosen where the window asks for it
    // (the cash sale), else none; none when no method is registered.
    void paymentListsOfferEveryMethodNewestFirst_data()
    {
        QTest::addColumn<QStringList>("cadastradas");
        QTest::addColumn<bool>("primeira");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<int>("escolhida");
        const QStringList tres{QStringLiteral("DINHEIRO"), QStringLiteral("PIX"), QStringLiteral("CARTÃO")};
        const QStringList novasPrimeiro{QStringLiteral("CARTÃO"), QStringLiteral("PIX"), QStringLiteral("DINHEIRO")};
        QTest::newRow("none chosen") << tres << false << novasPrimeiro << -1;
        QTest::newRow("newest chosen") << tres << true << novasPrimeiro << 0;
        QTest::newRow("no method, none chosen") << QStringList() << false << QStringList() << -1;
        QTest::newRow("no method, newest asked") << QStringList() << true << QStringList() << -1;
    }
    void paymentListsOfferEveryMethodNewestFirst()
    {
        QFETCH(QStringList, cadastradas);
        QFETCH(bool, primeira);
        QFETCH(QStringList, itens);
        QFETCH(int, escolhida);
        // The procedure hands out the IDs in insertion order, so the last name of the list is the
        // newest. DINHEIRO, PIX, CARTÃO must come back reversed.
        for (const QString &forma : cadastradas)
            SqlDataSet::execute(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) "
                                               "select ID, :f from SP_GEN_FORMAS_PAGAMENTOS_ID"),
                {{QStringLiteral("f"), forma}});
        QComboBox lista;
        // The list starts with two unrelated items and the second one chosen. Old entries or an
        // old selection that survived would show up in the checks below.
        lista.addItems({QStringLiteral("BOLETO"), QStringLiteral("VALE")});
        lista.setCurrentIndex(1);
        FormasPagamento::preencher(
            &lista, primeira ? FormasPagamento::Escolha::Primeira : FormasPagamento::Escolha::Nenhuma);
        QStringList vistos;
        for (int i = 0; i < lista.count(); ++i)
            vistos << lista.itemText(i);
        QCOMPARE(vistos, itens);
        QCOMPARE(lista.currentIndex(), escolhida);
    }

    // Each window opens through its route only with its own right; the main
    // window's entries are there to choose.
    void routesCheckTheirRight_data()
    {
        QTest::addColumn<QString>("formas");
        QTest::addColumn<QString>("configuracao");
        QTest::newRow("both") << "SIM"
                              << "SIM";
        QTest::newRow("methods only") << "SIM"
                                      << "NAO";
        QTest::newRow("settings only") << "NAO"
                                       << "SIM";
    }
    void routesCheckTheirRight()
    {
        QFETCH(QString, formas);
        QFETCH(QString, configuracao);
        funcionario(formas, configuracao);
        ScriptedDialogs dialogs;
        QObject dono;
        const auto vistas = fecharAoMostrar(&dono);
        const QString recusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");
        // The checks inside this lambda return from the lambda only, so a failure for the first
        // route does not keep the second from being tried.
        auto abrir = [&](const std::function<void(iRoutes &)> &rota, const QString &direito, const QString &titulo) {
            vistas->clear();
            dialogs.clear();
            if (direito == QLatin1String("SIM")) {
                // The route comes back only after the watcher has closed the window, so the
                // captions are complete when the next line compares them. The temporary factory
                // lives until the end of this statement.
                rota(*TFactory::New()->Routes());
                QCOMPARE(*vistas, QStringList{titulo});
                QVERIFY(dialogs.shown.isEmpty());
            } else {
                // Without the right the route warns and then throws EAbort, so code after the call
                // in the caller does not run.
                QVERIFY_THROWS_EXCEPTION(EAbort, rota(*TFactory::New()->Routes()));
                QVERIFY(vistas->isEmpty());
                QCOMPARE(dialogs.texts(), QStringList{recusa});
                QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
            }
        };
        abrir([](iRoutes &r) { r.FormasPagamento(); }, formas, QStringLiteral("Cadastro de Formas de pagamento"));
        abrir([](iRoutes &r) { r.configurar_mensalidade(); }, configuracao,
            QStringLiteral("Configurações das mensalidades"));

        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        for (const auto &[legenda, direito, titulo] : {std::tuple{QStringLiteral("Formas de pagamentos"), formas,
                                                           QStringLiteral("Cadastro de Formas de pagamento")},
                 {QStringLiteral("Config. Mensalidades"), configuracao,
                     QStringLiteral("Configurações das mensalidades")}}) {
            QPushButton *entrada = principal.entrada(QStringLiteral("Cadastros"), legenda);
            // The entry is enabled for employees without the right as well; the refusal comes on
            // the click. The pointer is tested first, so a missing entry fails with its caption.
            QVERIFY2(entrada && entrada->isEnabled(), qPrintable(legenda));
            vistas->clear();
            dialogs.clear();
            entrada->click();
            // Unlike the direct route call, the click is not expected to throw. A refusal shows
            // only as one message and no window.
            QCOMPARE(*vistas, direito == QLatin1String("SIM") ? QStringList{titulo} : QStringList());
            QCOMPARE(dialogs.texts(), direito == QLatin1String("SIM") ? QStringList() : QStringList{recusa});
        }
    }

private:
    // The string returned by TestDatabase::fresh for the current case, which TestProgramDir needs
    // before the main window is built.
    QString m_banco;
};

// The size here is the one mostrar insists on, so the two have to be changed together.
BRV_TEST_MAIN_TELA(TestCadastros, 1366, 768)
#include "tst_cadastros.moc"
