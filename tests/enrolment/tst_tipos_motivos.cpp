// The enrolment-type and cancellation-reason registers, driven as a user
// would, through their routes and menu entries.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Config.Desistencia.h"
#include "Form.Cadastro.Tipo.Matriculas.h"
#include "Form.Principal.Quentara.h"
#include "Interfaces.Routes.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Rewrites employee 50's rights from scratch and logs in as that employee. Deleting first means a
// second call in the same test replaces the right that init() gave instead of adding a second row.
void funcionario(const QString &direito)
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    // The one bound value :d fills both rights columns, so each register is granted or refused
    // together with the other. The ID comes from selecting on the generator procedure.
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_TIPO_MATRICULA, "
                       "CAD_CONFIG_DESISTENCIA) select ID, 50, 'TESTE', :d, :d from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("d"), direito}});
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

// One register: its window, its edit, its table and texts.
struct Registro
{
    // tabela and coluna are spliced into the SQL text by linhas(), since identifiers cannot be
    // bound as parameters; they must be plain names.
    QString tabela;
    QString coluna;
    QString titulo;
    QString vazio;
    QString excluido;
    // Returns a bare new window without a parent, so the caller must take ownership.
    std::function<TFormModeloBaseCadastros *()> criar;
    // Uses a static_cast to the register's own form class, so it may only be given a window of
    // that same register.
    std::function<QLineEdit *(TFormModeloBaseCadastros *)> campo;
    std::function<void(iRoutes &)> rota;
    QString menu;
};

Registro tipos()
{
    return {QStringLiteral("TIPO_CADASTRO"), QStringLiteral("TIPO"), QStringLiteral("Cadastro tipos de matricula"),
        QStringLiteral("ERRO! Você deve informar um valor valido para o campo Tipo"),
        QStringLiteral("Registro excluido com sucesso"), [] { return new TFormCadastroTipoMatriculas; },
        [](TFormModeloBaseCadastros *j) { return static_cast<TFormCadastroTipoMatriculas *>(j)->edtTipo; },
        [](iRoutes &r) { r.tipo_Matricula(); }, QStringLiteral("Tipo de Matricula")};
}

Registro motivos()
{
    return {QStringLiteral("MOTIVOS_CANC_DESIST"), QStringLiteral("MOTIVO"),
        QStringLiteral("Configurações motivos Desistência, Cancelados, Trancados"),
        QStringLiteral("ERRO! Você deve informar um valor para o campo MOtivo"),
        QStringLiteral("Registro deletado com sucesso!"), [] { return new TFormCadastroConfigDesistencia; },
        [](TFormModeloBaseCadastros *j) { return static_cast<TFormCadastroConfigDesistencia *>(j)->edtMotivo; },
        [](iRoutes &r) { r.cadastroMotivoDesistencia(); }, QStringLiteral("Config. Desistência")};
}

// Reads the table itself rather than the grid, so the tests check what was really stored. Ordering
// by ID keeps the result stable for list comparisons.
QStringList linhas(const Registro &r)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select %1 from %2 order by ID").arg(r.coluna, r.tabela));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// f is the number printed on the key: 2 gives Key_F1 + 2 - 1, which is Key_F2. The tests use F2 to
// start a record, F3 to save, F5 to delete and F6 to leave the edit.
void tecla(QWidget *janela, int f) { QTest::keyClick(janela, Qt::Key(Qt::Key_F1 + f - 1)); }

} // namespace

// Lets QTest carry a Registro in a data column. It specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Registro)

class TestTiposMotivos : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row, so each one starts on a new database. The database must come
    // first because funcionario() writes to it.
    void init()
    {
        m_banco = TestDatabase::fresh();
        funcionario(QStringLiteral("SIM"));
    }

    // Shared rows for tests that run once per register. Qt Test does not run a slot ending in
    // _data as a test by itself.
    void registers_data()
    {
        QTest::addColumn<Registro>("r");
        QTest::newRow("types") << tipos();
        QTest::newRow("reasons") << motivos();
    }

    // Duplicates are saved, an empty text is refused and the window stays
    // editing; deleting asks and says so.
    void addRefuseAndDelete_data() { registers_data(); }
    void addRefuseAndDelete()
    {
        QFETCH(Registro, r);
        ScriptedDialogs dialogs;
        std::unique_ptr<TFormModeloBaseCadastros> j(r.criar());
        j->show();
        // Focus, geometry and mouse clicks are only dependable once the window is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        QCOMPARE(j->windowTitle(), r.titulo);
        QVERIFY(!j->SearchBox2->isVisible());
        QVERIFY(!j->SpeedButton1->isVisible());
        QVERIFY(!j->SpeedButton2->isVisible());
        QVERIFY(j->screen()->availableGeometry().contains(j->frameGeometry()));
        // The same text is saved twice; two rows and two success messages show that duplicates are
        // accepted.
        for (int vez = 0; vez < 2; ++vez) {
            tecla(j.get(), 2);
            r.campo(j.get())->setText(QStringLiteral("TRANSFERÊNCIA"));
            tecla(j.get(), 3);
        }
        QCOMPARE(linhas(r), QStringList(2, QStringLiteral("TRANSFERÊNCIA")));
        QCOMPARE(dialogs.texts(), QStringList(2, QStringLiteral("Operação realizada com sucesso!!!")));

        // Drops the two success messages, so the next comparison sees the refusal alone.
        dialogs.clear();
        tecla(j.get(), 2);
        tecla(j.get(), 3);
        QCOMPARE(dialogs.texts(), QStringList{r.vazio});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY(j->sbSalvar->isEnabled());
        QCOMPARE(j->PageControl1->currentWidget(), j->tsCadastro);
        QVERIFY(r.campo(j.get())->hasFocus());
        // Leaving the edit must not store the blank record: the count stays at 2.
        tecla(j.get(), 6);
        QCOMPARE(linhas(r).size(), 2);

        // The newest row is the current one: "No" keeps it, "Yes" deletes it.
        dialogs.clear();
        // Answers are queued for both deletions below: the first F5 gets "No", the second "Yes".
        dialogs.answers << false << true;
        j->DBGrid2->setFocus();
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the grid itself.
        QTest::mouseClick(j->DBGrid2->viewport(), Qt::LeftButton, {},
            j->DBGrid2->visualRect(j->DBGrid2->model()->index(0, 0)).center());
        tecla(j.get(), 5);
        QCOMPARE(linhas(r).size(), 2);
        j->DBGrid2->setFocus();
        QTest::mouseClick(j->DBGrid2->viewport(), Qt::LeftButton, {},
            j->DBGrid2->visualRect(j->DBGrid2->model()->index(0, 0)).center());
        tecla(j.get(), 5);
        QCOMPARE(linhas(r).size(), 1);
        // The confirmation question is recorded too, so only the last text is compared.
        QCOMPARE(dialogs.shown.last().text, r.excluido);
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0);
    }

    // Opened through its route and its menu entry, the window shows what an
    // earlier opening saved; without the right, it is refused.
    void routesAndMenuEntries_data()
    {
        QTest::addColumn<Registro>("r");
        QTest::addColumn<QString>("direito");
        QTest::newRow("types") << tipos() << "SIM";
        QTest::newRow("reasons") << motivos() << "SIM";
        QTest::newRow("types refused") << tipos() << "NAO";
        QTest::newRow("reasons refused") << motivos() << "NAO";
    }
    void routesAndMenuEntries()
    {
        QFETCH(Registro, r);
        QFETCH(QString, direito);
        funcionario(direito);
        ScriptedDialogs dialogs;
        std::function<void(TFormModeloBaseCadastros *)> acao;
        QStringList vistas;
        QTimer agir;
        // A route blocks in the window's modal loop, so the test acts from this timer, which still
        // fires inside that loop. With no modal register window open, the cast gives null and the
        // tick does nothing.
        connect(&agir, &QTimer::timeout, [&] {
            auto *j = qobject_cast<TFormModeloBaseCadastros *>(QApplication::activeModalWidget());
            if (!j)
                return;
            vistas << j->windowTitle();
            if (acao)
                acao(j);
            // Ends the modal loop so that the blocked route or menu click can return.
            j->done(QDialog::Rejected);
        });
        agir.start(10);
        const bool sim = direito == QLatin1String("SIM");
        acao = [&](TFormModeloBaseCadastros *j) {
            j->sbNovo->click();
            r.campo(j)->setText(QStringLiteral("PELA ROTA"));
            j->sbSalvar->click();
        };
        if (sim) {
            r.rota(*TFactory::New()->Routes());
        } else {
            // The refusal leaves the route as EAbort before a window appears, which is why vistas
            // and the table are both expected empty.
            QVERIFY_THROWS_EXCEPTION(EAbort, r.rota(*TFactory::New()->Routes()));
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        }
        QCOMPARE(vistas, sim ? QStringList{r.titulo} : QStringList());
        QCOMPARE(linhas(r), sim ? QStringList{QStringLiteral("PELA ROTA")} : QStringList());

        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        QPushButton *entrada = principal.entrada(QStringLiteral("Cadastros"), r.menu);
        // The entry is enabled even for "NAO"; the right is enforced on opening, not by greying
        // out the menu.
        QVERIFY(entrada && entrada->isEnabled());
        QStringList lidas;
        // Replaces the saving action with one that only reads, so a row seen now must come from
        // the earlier opening through the route.
        acao = [&](TFormModeloBaseCadastros *j) {
            for (int i = 0; i < j->DBGrid2->model()->rowCount(); ++i)
                lidas << j->DBGrid2->model()->index(i, 1).data().toString();
        };
        // Forgets the title seen through the route; otherwise the menu check would find two.
        vistas.clear();
        dialogs.clear();
        entrada->click();
        QCOMPARE(vistas, sim ? QStringList{r.titulo} : QStringList());
        QCOMPARE(lidas, sim ? QStringList{QStringLiteral("PELA ROTA")} : QStringList());
    }

private:
    // Set by init() for each row and passed to TestProgramDir before the main window is built.
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestTiposMotivos, 1366, 768)
#include "tst_tipos_motivos.moc"
