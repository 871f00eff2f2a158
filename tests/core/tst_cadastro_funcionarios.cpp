// The staff window, driven as a user would on a 1366x768 screen: what a
// save refuses and stores, the password and the photo, the list after a
// save and a delete, "Permissões" with and without the right, the event
// lines, the CPF verdict, the postal-code lookup, the print, the route; and
// an employee added here signing in to exactly the screens granted.
#include "Servidor.Cep.h"
#include "Aplicacao.h"
#include "Classe.Login.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Funcionarios.h"
#include "Form.Nivel.Acesso.Funcionarios.h"
#include "Form.Principal.Quentara.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Interfaces.Routes.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "UClasse.Cript.password.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// The tests compare whole dialog texts with these two, so a change of wording in the program has
// to be repeated here.
const QString kOk = QStringLiteral("Operação realizada com sucesso!!!");
const QString kRecusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");

QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// A null value converts to 0, so a query that yields null reads the same as a count of zero.
int contar(const QString &sql) { return valor(sql).toInt(); }

// Reads the event log in ID order. The tests compare the entire list, so an extra or missing event
// fails just as a wrong text does.
QStringList eventos()
{
    QStringList linhas;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.fieldByName(QStringLiteral("OPERACAO")).asString();
    return linhas;
}

// Shows the window and checks that it fits the screen. The wait comes first because the frame
// around a window is known only once it is on screen.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    // The usable area must be the full 1366x768, with nothing reserved for a panel; otherwise the
    // fit check below would measure against another size.
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    // frameGeometry includes the title bar and borders, so a window whose contents alone fit can
    // still fail.
    QVERIFY(tela.contains(janela.frameGeometry()));
}

// A click at the centre of the row's first cell. visualRect answers in viewport coordinates, which
// is why the click goes to the viewport and not to the grid.
void clicarLinha(QTableView *grade, int linha)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// Clicks the grid's row of the employee named.
void clicarNome(TFormCadastroFuncionarios &j, const QString &nome)
{
    // The name is read through the field's index in the data set, so reordering the grid's columns
    // does not affect the lookup.
    DataSet *ds = j.DataSource1->dataSet();
    for (int r = 0; r < j.DataSource1->rowCount(); ++r)
        if (ds->rowValue(r, ds->fieldByName(QStringLiteral("NOME")).index()).toString() == nome)
            return clicarLinha(j.DBGrid2, r);
    // Reached only when no row matched; the name looked for becomes the failure message.
    QFAIL(qPrintable(nome));
}

// The column is chosen before Return starts the search, so the text is looked up in the right
// field. Index 3 is the login name, as the searches below rely on.
void pesquisar(TFormCadastroFuncionarios &j, int coluna, const QString &texto)
{
    j.cbPesquisar->setCurrentIndex(coluna);
    j.SearchBox2->setText(texto);
    QTest::keyClick(j.SearchBox2, Qt::Key_Return);
}

// An employee with the id given (the window's ids start at 500).
void funcionario(int id, const char *nome, const char *usuario)
{
    // Writes straight to the table, past the window's checks and its event lines, so a test can
    // count events from zero. The password stored is the digest of 1111.
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_FUNCIONARIOS (ID, NOME, USUARIO, ATIVO, NUMERO, SENHA) "
                                       "values (:i, :n, :u, 'SIM', 1, :s)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("u"), QString::fromUtf8(usuario)},
            {QStringLiteral("s"), TFactory::New()->cript()->gerarSenha(QStringLiteral("1111"))}});
}

// Employee 50 signed in, with the two rights of this window.
void gestor(const QString &funcionarios, const QString &niveis)
{
    // The old row goes first, so a test can call this again with other rights after init has
    // already granted both.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    // The row takes its ID from the database's own generator procedure, so it does not collide
    // with a rights row that the window creates later.
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_FUNCIONARIOS, "
                       "CAD_NIVEL_ACESSO_FUNC) select ID, 50, 'GESTOR', :f, :n from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("f"), funcionarios}, {QStringLiteral("n"), niveis}});
    // Opens the session directly, without a password. Employee 50 has a rights row but no row in
    // CADASTRO_FUNCIONARIOS, so counts of that table do not include the signed-in user.
    Sessao::entrar(50, QStringLiteral("GESTOR"));
}

// A new employee typed as a user would.
void preencherNovo(TFormCadastroFuncionarios &j, const QString &nome, const QString &usuario, const QString &senha)
{
    // "Novo" must come first, since it puts the window into inserting. The fields are typed key by
    // key so that whatever they do to typed text, such as turning it to capitals, takes effect.
    // Nothing is saved here: the caller presses "Salvar".
    QTest::mouseClick(j.sbNovo, Qt::LeftButton);
    QTest::keyClicks(j.edtNome, nome);
    QTest::keyClicks(j.edtUsuario, usuario);
    QTest::keyClicks(j.edtSenha, senha);
    QTest::keyClicks(j.edtConfirmarSenha, senha);
    // "Ativo" has to be chosen because a save without it is refused, as the last row of
    // refusedNewEmployee_data shows.
    j.edtAtivo->setCurrentText(QStringLiteral("SIM"));
}

// A null FOTO comes back as an empty array, so isEmpty tells whether a photo is stored.
QByteArray fotoDe(int id)
{
    return valor(QStringLiteral("select FOTO from CADASTRO_FUNCIONARIOS where ID = %1").arg(id)).toByteArray();
}

// Runs a step on the modal window that an action opens, then closes it.
class NaJanelaModal
{
public:
    // Must be created before the action that opens the window: that action does not return until
    // the window closes, so only a timer running inside the window's own event loop can reach it.
    explicit NaJanelaModal(std::function<void(QDialog &)> passo) : m_passo(std::move(passo))
    {
        // Looks for a modal dialog every 10 ms and does nothing until there is one.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                // Stopped before the step runs: a step that processes events would otherwise let
                // the timer fire again on the same window. One object therefore serves one window.
                m_timer.stop();
                titulos << j->windowTitle();
                m_passo(*j);
                // Closes the window whatever the step did, which gives control back to the click
                // or route that opened it.
                j->done(QDialog::Rejected);
            }
        });
        m_timer.start(10);
    }
    // Titles of the windows met. It stays empty when none opened, and that is how the tests prove
    // a refusal.
    QStringList titulos;

private:
    std::function<void(QDialog &)> m_passo;
    QTimer m_timer;
};

using Preencher = std::function<void(TFormCadastroFuncionarios &)>;

} // namespace

// Lets a function be a column type for addColumn and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Preencher)

class TestCadastroFuncionarios : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so none of them sees employees, rights or events
    // left by another.
    void init()
    {
        // The database is kept in a member because some tests build a program directory on it
        // later.
        m_banco = TestDatabase::fresh();
        // The next ID drawn is 500. Employees inserted by hand use 1 to 3 and the signed-in one is
        // 50, so a saved employee can be addressed as 500 without a clash.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_CADASTRO_FUNCIONARIOS_ID restart with 499"));
        gestor(QStringLiteral("SIM"), QStringLiteral("SIM"));
        // The registration date and the date on the print come from this clock, so they can be
        // compared as 10/05/2024.
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    }
    void cleanup()
    {
        // A null time takes the place of the pinned one, so the fixed date does not reach past
        // this test.
        Clock::pin(QDateTime());
        // The connection is dropped here because the next init starts on a new database.
        Database::closeThreadConnection();
    }

    // A new employee the save refuses: its message, nothing kept, the
    // window still inserting with the user's input.
    void refusedNewEmployee_data()
    {
        // Each step runs on a form that is already filled in correctly, so a row spoils exactly
        // one thing and the message can be put down to it.
        QTest::addColumn<Preencher>("preencher");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("password and confirmation differ") << Preencher([](TFormCadastroFuncionarios &j) {
            // Adds one digit to the confirmation: 1234 against 12349.
            QTest::keyClicks(j.edtConfirmarSenha, QStringLiteral("9"));
        }) << "ERRO! As senha digitadas não são iguais";
        QTest::newRow("a login name in use, typed in lower case")
            << Preencher([](TFormCadastroFuncionarios &j) {
                   j.edtUsuario->clear();
                   QTest::keyClicks(j.edtUsuario, QStringLiteral("joao"));
                   // The field turns typed letters into capitals, so "joao" meets the stored
                   // "JOAO" and counts as the same login name.
                   QCOMPARE(j.edtUsuario->text(), QStringLiteral("JOAO"));
               })
            << "ERRO! Já existe um funcionário(a) cadastrado(a) com este usuário. Por favor escolha outro nome de "
               "usuário";
        QTest::newRow("no name") << Preencher([](TFormCadastroFuncionarios &j) { j.edtNome->clear(); })
                                 << "ERRO! Informe o nome para o funcionário";
        QTest::newRow("no password") << Preencher([](TFormCadastroFuncionarios &j) {
            // Both fields are emptied, so they still agree and the refusal is for the missing
            // password, not for a difference.
            j.edtSenha->clear();
            j.edtConfirmarSenha->clear();
        }) << "ERRO! Você precisa informar uma senha para este usuário";
        QTest::newRow("active not chosen again after Novo")
            << Preencher([](TFormCadastroFuncionarios &j) { j.edtAtivo->setCurrentIndex(-1); })
            << "ERRO! Informe se o usuário esta Ativo ou Inativo no sistema";
    }
    void refusedNewEmployee()
    {
        QFETCH(Preencher, preencher);
        QFETCH(QString, mensagem);
        // Gives the duplicate login row something to collide with, and is the single employee
        // counted after the refusal.
        funcionario(1, "JOAO SILVA", "JOAO");
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        preencherNovo(janela, QStringLiteral("ana"), QStringLiteral("ana"), QStringLiteral("1234"));
        preencher(janela);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The refusal must be the only dialog: a success message after it would make the list
        // longer.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS")), 1);
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
        // "Salvar" stays enabled and the form page stays in front, so the user can correct the
        // input and try again.
        QVERIFY(janela.sbSalvar->isEnabled());
        // The new employee has no stored row yet, so there is nobody to give permissions to.
        QVERIFY(!janela.sbPermissoes->isEnabled());
        // "Novo" logs its line at once; the refused save adds none.
        QCOMPARE(eventos(), QStringList{QStringLiteral("Iniciou o cadastro de um novo funcionário")});
    }

    // A new employee saved, then "Editar", "Permissões" and "Excluir" act
    // on it; the password is stored only as its digest and never shown;
    // answering no to the delete logs nothing; the four event lines.
    void aNewEmployeeThenEditPermissionsDelete()
    {
        funcionario(1, "JOAO SILVA", "JOAO");
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Nome"));
        // A row in the list is not enough: "Permissões" waits for a selected employee.
        QVERIFY(!janela.sbPermissoes->isEnabled());
        preencherNovo(janela, QStringLiteral("ana lima"), QStringLiteral("ana"), QStringLiteral("12ab34"));
        QCOMPARE(janela.edtDataCadastro->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(janela.edtSenha->text(), QStringLiteral("1234")); // digits only
        QCOMPARE(janela.edtSenha->echoMode(), QLineEdit::Password);
        // The button toggles: one press shows the digits, the next hides them again.
        QTest::mouseClick(janela.SpeedButton6, Qt::LeftButton);
        QCOMPARE(janela.edtSenha->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(janela.SpeedButton6, Qt::LeftButton);
        QCOMPARE(janela.edtSenha->echoMode(), QLineEdit::Password);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kOk});

        const QVariantHash ana = TestDatabase::linha(QStringLiteral("CADASTRO_FUNCIONARIOS"), 500);
        QCOMPARE(ana.value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA LIMA"));
        QCOMPARE(ana.value(QStringLiteral("USUARIO")).toString(), QStringLiteral("ANA"));
        QCOMPARE(ana.value(QStringLiteral("DATA_CADASTRO")).toDate(), QDate(2024, 5, 10));
        // From here to NUMERO: what untouched fields store. The date is null, the two phones keep
        // their empty masks with the punctuation, and the number becomes 0.
        QVERIFY(ana.value(QStringLiteral("DATA_NASCIMENTO")).isNull());
        QCOMPARE(ana.value(QStringLiteral("TELEFONE")).toString(), QStringLiteral("(  )    -    "));
        QCOMPARE(ana.value(QStringLiteral("CELULAR")).toString(), QStringLiteral("(  )     -    "));
        QCOMPARE(ana.value(QStringLiteral("NUMERO")).toInt(), 0);
        QCOMPARE(ana.value(QStringLiteral("ATIVO")).toString(), QStringLiteral("SIM"));
        const QString digest = ana.value(QStringLiteral("SENHA")).toString();
        QVERIFY(!digest.contains(QStringLiteral("1234")));
        // The digest is checked through conferirSenha, the same class that makes it, and not
        // against a fixed string.
        QVERIFY(TFactory::New()->cript()->conferirSenha(QStringLiteral("1234"), digest));
        // The list holds the saved employee alone, selected; no password anywhere.
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QCOMPARE(janela.funcionarioSelecionado(), 500);
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsConsultar);
        QVERIFY(janela.sbPermissoes->isEnabled());
        QVERIFY(janela.edtSenha->text().isEmpty() && janela.edtConfirmarSenha->text().isEmpty());
        // Neither a header nor a cell may give the password away, so both are checked in every
        // column of the list.
        for (int c = 0; c < janela.DataSource1->columnCount(); ++c) {
            QVERIFY(janela.DataSource1->headerData(c, Qt::Horizontal).toString() != QLatin1String("SENHA"));
            QVERIFY(janela.DataSource1->data(janela.DataSource1->index(0, c)).toString() != digest);
        }
        // Its columns carry their labels, never the table's names.
        QStringList cabecalhos;
        for (int c = 0; c < janela.DataSource1->columnCount(); ++c)
            cabecalhos << janela.DataSource1->headerData(c, Qt::Horizontal).toString();
        for (const char *rotulo : {"Data de admissão", "Data de demissão"})
            QVERIFY2(cabecalhos.contains(QString::fromUtf8(rotulo)), qPrintable(cabecalhos.join(QLatin1Char(','))));
        for (const char *cru : {"DATA_ADMISSAO", "DATA_DEMISSAO", "FOTO"})
            QVERIFY2(!cabecalhos.contains(QString::fromLatin1(cru)), qPrintable(cabecalhos.join(QLatin1Char(','))));

        // Editar acts on it: a phone changed, the password kept.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // Plain digits go in and the field's mask does the rest: 1133334444 is stored as
        // (11)3333-4444.
        janela.edtTelefone->setText(QStringLiteral("1133334444"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(valor(QStringLiteral("select TELEFONE from CADASTRO_FUNCIONARIOS where ID = 500")).toString(),
            QStringLiteral("(11)3333-4444"));
        // The password field was left empty in this edit, and the stored digest must be the very
        // same text as before.
        QCOMPARE(valor(QStringLiteral("select SENHA from CADASTRO_FUNCIONARIOS where ID = 500")).toString(), digest);
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS")), 2);

        // Permissões opens its rights, named in the caption.
        {
            NaJanelaModal modal([](QDialog &d) {
                auto &niveis = dynamic_cast<TFormNiveisAcessoFuncionarios &>(d);
                // ComboBox1 sets the rights in one go: CAD_DIAS is checked as SIM below although
                // its own combo was not touched. SpeedButton1 then saves.
                niveis.ComboBox1->setCurrentText(QStringLiteral("SIM"));
                QTest::mouseClick(niveis.SpeedButton1, Qt::LeftButton);
            });
            QTest::mouseClick(janela.sbPermissoes, Qt::LeftButton);
            // The click returns only after the modal window has closed, so its title can be
            // compared straight away.
            QCOMPARE(
                modal.titulos, QStringList{QStringLiteral("Definição dos níveis de acesso do funcionário - ANA LIMA")});
        }
        // ANA had no rights row before, since only employee 50 was given one. Saving created it,
        // with her name beside her ID.
        QCOMPARE(
            valor(QStringLiteral("select NOME_FUNCIONARIO from ACESSO_RECURSOS where ID_FUNCIONARIO = 500")).toString(),
            QStringLiteral("ANA LIMA"));
        QCOMPARE(valor(QStringLiteral("select CAD_DIAS from ACESSO_RECURSOS where ID_FUNCIONARIO = 500")).toString(),
            QStringLiteral("SIM"));

        // Excluir: a "no" keeps it and logs nothing; a "yes" deletes it.
        dialogs.answers << false << true;
        // The answers are used in order: this click gets the "no", the second one the "yes".
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS where ID = 500")), 1);
        QCOMPARE(janela.DataSource1->rowCount(), 2); // the "Nome" search again, with no text
        // After the "no" the list holds both employees again, so ANA has to be picked by name
        // before the second attempt.
        clicarNome(janela, QStringLiteral("ANA LIMA"));
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_FUNCIONARIOS where ID = 500")), 0);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(janela.DataSource1->rowCount(), 1); // JOAO
        // Five lines in all. The repeated "Alterou / inseriu" is the insert followed by the phone
        // edit, and the delete answered with "no" has left no line between the rights and the
        // final delete.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Iniciou o cadastro de um novo funcionário"),
                QStringLiteral("Alterou / inseriu o funcionário ANA LIMA 500"),
                QStringLiteral("Alterou / inseriu o funcionário ANA LIMA 500"),
                QStringLiteral("Alteração no nível de acesso do funcionário ANA LIMA 500"),
                QStringLiteral("Excluiu o funcionário ANA LIMA 500")}));
        // The typed password must not turn up in any event text.
        QVERIFY(!eventos().join(QString()).contains(QStringLiteral("1234")));
    }

    // An edit stores a new password without comparing the confirmation;
    // an empty password field keeps the stored one.
    void editingThePassword()
    {
        funcionario(1, "JOAO SILVA", "JOAO");
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QCOMPARE(janela.edtSenha->text(), QString()); // never filled
        QTest::keyClicks(janela.edtSenha, QStringLiteral("5678"));
        // The confirmation differs on purpose: 5678 against 0000 is refused for a new employee,
        // but the edit goes through.
        QTest::keyClicks(janela.edtConfirmarSenha, QStringLiteral("0000"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kOk});
        const QString digest = valor(QStringLiteral("select SENHA from CADASTRO_FUNCIONARIOS where ID = 1")).toString();
        QVERIFY(TFactory::New()->cript()->conferirSenha(QStringLiteral("5678"), digest));

        // Keeping one's own login name passes; another's is refused.
        funcionario(2, "BIA", "BIA");
        // The search by login name brings the list down to JOAO, so row 0 is certain to be him now
        // that BIA exists.
        pesquisar(janela, 3, QStringLiteral("JOAO"));
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Two things are checked by this save: JOAO's own login name is not taken for a duplicate,
        // and the empty password field leaves the digest alone.
        QCOMPARE(valor(QStringLiteral("select SENHA from CADASTRO_FUNCIONARIOS where ID = 1")).toString(), digest);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtUsuario->setText(QStringLiteral("BIA"));
        // Forgets the earlier success messages, so the text checked next belongs to the refused
        // save.
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Já existe um funcionário(a)")));
        // The refusal must also leave the stored login name as it was.
        QCOMPARE(valor(QStringLiteral("select USUARIO from CADASTRO_FUNCIONARIOS where ID = 1")).toString(),
            QStringLiteral("JOAO"));
    }

    // The photo: any picture file becomes a JPEG of quality 20; an edit of
    // the phone keeps it, clearing removes it; a photo loaded with one
    // employee selected is never written to another; a file that is no
    // picture changes nothing.
    void thePhoto()
    {
        QTemporaryDir dir;
        QImage verde(30, 40, QImage::Format_RGB32);
        verde.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("verde.png"));
        QVERIFY(verde.save(png));
        // The name ends in .jpg but the content is text, so only reading the file can show that it
        // is no picture.
        const QString texto = dir.filePath(QStringLiteral("nota.jpg"));
        {
            // The block closes the file, so its text is on disk before the window reads it.
            QFile f(texto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é uma foto");
        }
        funcionario(1, "BRUNO", "BRUNO");
        funcionario(2, "CARLA", "CARLA");
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        QCOMPARE(janela.pnlFoto->sbCapturar->objectName(), QStringLiteral("SpeedButton5"));

        // Loaded while BRUNO is selected, then CARLA edited: she gets none.
        clicarLinha(janela.DBGrid2, 0);
        // The IDs are taken from the selection and not assumed, so the test does not depend on how
        // the list is sorted.
        const int bruno = janela.funcionarioSelecionado();
        // Queues the path that the file dialog will hand back; it must be there before the button
        // is pressed.
        dialogs.files << png;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        // Changing the selection with a photo loaded but not saved is the point of this step: the
        // picture must be dropped, not carried over to the other employee.
        clicarLinha(janela.DBGrid2, 1);
        const int carla = janela.funcionarioSelecionado();
        QVERIFY(carla != bruno);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // count(FOTO) counts only rows where the photo is not null, so 0 means that neither
        // employee got one.
        QCOMPARE(contar(QStringLiteral("select count(FOTO) from CADASTRO_FUNCIONARIOS")), 0);

        // Loaded for CARLA just before Editar: saved with the edit.
        dialogs.files << png;
        // CARLA is still selected after her save, so this time the picture belongs to her and
        // "Editar" must not discard it.
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        const QByteArray jpeg = fotoDe(carla);
        QImage lida;
        // The PNG came back as a JPEG: it decodes as one and keeps its 30x40 size.
        QVERIFY(lida.loadFromData(jpeg, "JPG"));
        QCOMPARE(lida.size(), verde.size());
        // FF D8 is the marker that opens a JPEG stream.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        // FF DB opens a quantisation table: two marker bytes, two of length and one table
        // identifier put the first entry at offset 5. The standard luminance table starts with 16,
        // and quality 20 scales it by 5000 / 20 = 250 per cent, which gives 40.
        QCOMPARE(quint8(jpeg.at(int(jpeg.indexOf("\xFF\xDB")) + 5)), quint8(40)); // quality 20

        // A file that is no picture: its error, the stored photo kept.
        clicarLinha(janela.DBGrid2, 0);
        // Selecting the employee in the list is enough to show the stored photo.
        QVERIFY(!janela.pnlFoto->Image1->pixmap().isNull());
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // Cleared so that the count below sees only the message about the bad file.
        dialogs.clear();
        dialogs.files << texto;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("nota.jpg")), qPrintable(dialogs.lastText()));
        // An edit of the phone keeps it.
        janela.edtTelefone->setText(QStringLiteral("1133334444"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Byte for byte the same: an edit that leaves the photo alone must not compress it again,
        // which would lose quality each time.
        QCOMPARE(fotoDe(carla), jpeg);

        // Clearing removes it.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.pnlFoto->sbLimparImagem, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Clearing stores null and not an empty picture, because an empty value would still be
        // counted.
        QCOMPARE(contar(QStringLiteral("select count(FOTO) from CADASTRO_FUNCIONARIOS")), 0);
    }

    // "Permissões" for someone without the right: the gate's warning, no
    // rights row created or changed.
    void permissionsWithoutTheRight_data()
    {
        QTest::addColumn<QString>("direito");
        QTest::newRow("NAO") << "NAO";
        // Only the exact text "SIM" grants a right, so "sim" is refused like "NAO" and like an
        // empty value.
        QTest::newRow("lower case") << "sim";
        QTest::newRow("empty") << "";
    }
    void permissionsWithoutTheRight()
    {
        QFETCH(QString, direito);
        // Replaces the full rights from init: the window itself stays allowed and only the access
        // levels are withheld.
        gestor(QStringLiteral("SIM"), direito);
        funcionario(1, "BRUNO", "BRUNO");
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, 0);
        // The button follows the selection, not the right; the right is checked when it is
        // pressed.
        QVERIFY(janela.sbPermissoes->isEnabled());
        NaJanelaModal modal([](QDialog &) {});
        QTest::mouseClick(janela.sbPermissoes, Qt::LeftButton);
        // Gives the 10 ms timer time for several looks, so a window that opened late would be
        // noticed too.
        QTest::qWait(30);
        QVERIFY(modal.titulos.isEmpty());
        QCOMPARE(dialogs.texts(), QStringList{kRecusa});
        QCOMPARE(contar(QStringLiteral("select count(*) from ACESSO_RECURSOS")), 1); // the signed-in one's
        // The event line is written even though the rights window did not open: it records the
        // press, not a change.
        QCOMPARE(eventos(), QStringList{QStringLiteral("Alteração no nível de acesso do funcionário BRUNO 1")});
    }

    void cpfVerdict()
    {
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        preencherNovo(janela, QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("1"));
        // The empty text, a valid number and one of equal digits. For 529982247 the weights 10 to
        // 2 sum to 295, remainder 9 by 11, so the first digit is 2; with it the second sum is 347,
        // remainder 6, digit 5. Eleven ones also satisfy that arithmetic (54 and 65 both leave 10,
        // digit 1), so they need a refusal of their own.
        for (const auto &[cpf, rotulo, cor] : {std::tuple{"", "CPF invalido", "red"},
                 std::tuple{"529.982.247-25", "CPF", "black"}, std::tuple{"111.111.111-11", "CPF invalido", "red"}}) {
            // The verdict is given when the field loses the focus, so the focus goes in, the text
            // is set, and the focus moves on to the postal code.
            janela.edtCPF->setFocus();
            janela.edtCPF->setText(QString::fromLatin1(cpf));
            janela.edtCEP->setFocus();
            QCOMPARE(janela.lblCPF->text(), QString::fromLatin1(rotulo));
            QVERIFY(janela.lblCPF->styleSheet().contains(QLatin1String(cor)));
        }
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton); // an invalid CPF does not stop it
        QCOMPARE(valor(QStringLiteral("select CPF from CADASTRO_FUNCIONARIOS")).toString(),
            QStringLiteral("111.111.111-11"));
    }

    void postalCodeLookup()
    {
        // The lookup reads its service address from the installation settings, so the test needs a
        // program directory with a settings file of its own.
        TestProgramDir programa(m_banco);
        ServidorCep servidor;
        InstallationSettings::Values v;
        // Points the lookup at the local server, so no request leaves the machine. The file is
        // written before the window is created.
        v.postalCodeServiceUrl = servidor.url();
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), v);
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);

        janela.edtCEP->setText(QStringLiteral("01001000"));
        QTest::mouseClick(janela.SpeedButton3, Qt::LeftButton); // browsing: nothing
        QVERIFY(servidor.pedidos.isEmpty());

        preencherNovo(janela, QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("1"));
        // The house number is not part of the service's answer; 77 is there to show that the
        // lookup leaves it alone.
        janela.edtNumero->setText(QStringLiteral("77"));
        janela.edtCEP->setText(QStringLiteral("01001000"));
        // Two answers that differ in every field but the city, so the fields show which one was
        // used. The second has an empty complement, which must replace the "lado ímpar" of the
        // first.
        servidor.corpo = QStringLiteral(
            R"([{"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "bairro": "Sé",
                 "localidade": "São Paulo", "uf": "SP"},
                {"cep": "01001-001", "logradouro": "Avenida Paulista", "complemento": "", "bairro": "Bela Vista",
                 "localidade": "São Paulo", "uf": "RJ"}])")
                             .toUtf8();
        QTest::mouseClick(janela.SpeedButton3, Qt::LeftButton);
        // Exactly one request, with the eight digits of the postal code and no hyphen.
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("GET /ws/01001000/json/ HTTP/1.1")});
        // The street is expected with "Rua " in front of whatever the service sent, here "Rua
        // Avenida Paulista".
        const QStringList achado{QStringLiteral("01001-001"), QStringLiteral("Rua Avenida Paulista"), QString(),
            QStringLiteral("Bela Vista"), QStringLiteral("São Paulo"), QStringLiteral("RJ"), QStringLiteral("77")};
        // Captures the window by reference, so each call reads the fields as they are then and the
        // same check serves after the failures.
        auto campos = [&janela] {
            return QStringList{janela.edtCEP->text(), janela.edtEndereco->text(), janela.edtComplemento->text(),
                janela.edtBairro->text(), janela.edtCidade->text(), janela.edtEstado->currentText(),
                janela.edtNumero->text()};
        };
        QCOMPARE(campos(), achado); // the last answer wins

        // An unknown CEP, then a service out of reach: their messages, no
        // field changed.
        servidor.corpo = R"({"erro": true})";
        // The field now holds 01001-001 from the answer above, which is why the message names that
        // code and not the one first typed.
        QTest::mouseClick(janela.SpeedButton3, Qt::LeftButton);
        // With the server stopped the next click meets a failed connection instead of an answer.
        servidor.parar();
        QTest::mouseClick(janela.SpeedButton3, Qt::LeftButton);
        QCOMPARE(dialogs.texts().size(), 2);
        QCOMPARE(dialogs.texts().first(), QStringLiteral("ERRO! CEP 01001-001 não encontrado."));
        // The wording of a network error is not fixed, so the test asks only that something was
        // said.
        QVERIFY(!dialogs.texts().last().isEmpty());
        QCOMPARE(campos(), achado);
    }

    void searchesAndPrints()
    {
        TestProgramDir programa(m_banco);
        // The login names are picked against the names: ZECA and ZILDA have a Z where BRUNO and
        // CARLA have none, and with ZULMIRA, login MIRA, it is the other way round. A search in
        // the wrong column gives a different count.
        funcionario(1, "BRUNO", "ZECA");
        funcionario(2, "CARLA", "ZILDA");
        funcionario(3, "ZULMIRA", "MIRA");
        SqlDataSet::execute(QStringLiteral(
            "update CADASTRO_FUNCIONARIOS set DATA_NASCIMENTO = '1985-04-12', EMAIL = 'b@escola.br' where ID = 1"));
        ScriptedDialogs dialogs;
        TFormCadastroFuncionarios janela;
        mostrar(janela);
        QCOMPARE(janela.cbPesquisar->count(), 4);
        // A lower-case "z" finds names stored in capitals.
        pesquisar(janela, 3, QStringLiteral("z"));
        QCOMPARE(janela.DataSource1->rowCount(), 2); // by login name
        pesquisar(janela, 1, QStringLiteral("z"));
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        // Repeats the two-row search so that the print has a filtered list to follow.
        pesquisar(janela, 3, QStringLiteral("z"));
        QTemporaryDir dir;
        // Presses the print button, has the output go to a PDF and gets its text back for the
        // checks.
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("f.pdf")));
        for (const char *esperado : {"Cadastro de Funcionários", "10/05/2024", "BRUNO", "CARLA", "12/04/1985",
                 "b@escola.br", "Nome de usuário:", "ZECA", "Ativo:", "Observação:", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("ZULMIRA"))); // the grid's search only
        // A stored digest carries this word, so finding it would mean that the password column was
        // printed.
        QVERIFY(!texto.contains(QStringLiteral("pbkdf2")));
    }

    // The route and the menu entry, after the right.
    void routeAndMenuEntry_data()
    {
        QTest::addColumn<QString>("direito");
        QTest::newRow("granted") << "SIM";
        QTest::newRow("refused") << "NAO";
    }
    void routeAndMenuEntry()
    {
        QFETCH(QString, direito);
        // Replaces the full rights from init, this time varying the right to the window itself.
        gestor(direito, QStringLiteral("SIM"));
        ScriptedDialogs dialogs;
        const bool sim = direito == QLatin1String("SIM");
        {
            // The block ends this watcher before the menu part starts its own, since each one
            // handles a single window.
            NaJanelaModal modal([](QDialog &) {});
            if (sim)
                TFactory::New()->Routes()->CadastroFuncionarios();
            else
                QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->CadastroFuncionarios());
            QCOMPARE(modal.titulos, sim ? QStringList{QStringLiteral("Cadastro de funcionários")} : QStringList());
            QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{kRecusa});
        }
        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        QPushButton *entrada = principal.entrada(QStringLiteral("Cadastros"), QStringLiteral("Funcionários"));
        // The entry is enabled in both rows: the refusal comes on the click, not from a greyed-out
        // menu.
        QVERIFY(entrada && entrada->isEnabled());
        dialogs.clear();
        NaJanelaModal modal([](QDialog &) {});
        // The same refusal as by the route, but through the button no exception is expected here:
        // only the warning is seen.
        entrada->click();
        QTest::qWait(30);
        QCOMPARE(modal.titulos, sim ? QStringList{QStringLiteral("Cadastro de funcionários")} : QStringList());
        QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{kRecusa});
    }

    // From the window an employee is added with a photo and given rights;
    // signed in, that employee opens exactly the screens granted.
    void anEmployeeAddedOpensExactlyTheScreensGranted()
    {
        QTemporaryDir dir;
        // A bitmap this time, to go with the PNG used in thePhoto: the picture's format should not
        // matter.
        QImage azul(20, 20, QImage::Format_RGB32);
        azul.fill(Qt::blue);
        const QString bmp = dir.filePath(QStringLiteral("azul.bmp"));
        QVERIFY(azul.save(bmp));
        ScriptedDialogs dialogs;
        {
            // The window lives in this block only and is gone before the new employee signs in.
            TFormCadastroFuncionarios janela;
            mostrar(janela);
            preencherNovo(janela, QStringLiteral("caio"), QStringLiteral("caio"), QStringLiteral("4321"));
            dialogs.files << bmp;
            QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
            QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
            NaJanelaModal modal([](QDialog &d) {
                auto &niveis = dynamic_cast<TFormNiveisAcessoFuncionarios &>(d);
                // The order matters: ComboBox1 sets all the rights to "NAO" first, and then
                // CAD_DIAS alone is raised. The other way round, the grant would be wiped out.
                niveis.ComboBox1->setCurrentText(QStringLiteral("NAO"));
                niveis.combo(QStringLiteral("CAD_DIAS"))->setCurrentText(QStringLiteral("SIM"));
                QTest::mouseClick(niveis.SpeedButton1, Qt::LeftButton);
            });
            // Works straight after the save, without a click in the list, because the saved
            // employee is left selected.
            QTest::mouseClick(janela.sbPermissoes, Qt::LeftButton);
            QCOMPARE(modal.titulos.size(), 1);
        }
        QVERIFY(!fotoDe(500).isEmpty());

        // Two loose fields stand in for the login window, since login reads the name and password
        // from line edits.
        QLineEdit usuario, senha;
        usuario.setText(QStringLiteral("CAIO"));
        senha.setText(QStringLiteral("4321"));
        // The digest stored by the employee window has to satisfy the real login, so the two sides
        // are tested against each other.
        QVERIFY(TEntityLogin::New()->login(usuario, senha));
        // The session has moved from employee 50 to 500, so the routes below are judged by the
        // rights just granted.
        QCOMPARE(Sessao::idFuncionario(), 500);
        dialogs.clear();
        {
            NaJanelaModal modal([](QDialog &) {});
            // The one right granted opens its window, and no warning is added to the dialogs.
            TFactory::New()->Routes()->CadastroDias();
            QCOMPARE(modal.titulos, QStringList{QStringLiteral("Cadastrando os dias de aula")});
        }
        NaJanelaModal modal([](QDialog &) {});
        // Two routes whose rights were left at "NAO": each throws and leaves one warning, which
        // makes the two compared at the end.
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->CadastroFuncionarios());
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->CadastroEmpresa());
        QVERIFY(modal.titulos.isEmpty());
        QCOMPARE(dialogs.texts(), (QStringList{kRecusa, kRecusa}));
    }

private:
    // The database made by init for the current test, for tests that need a program directory on
    // it.
    QString m_banco;
};

// The size given here is the one that mostrar demands of the screen, so the two have to change
// together.
BRV_TEST_MAIN_TELA(TestCadastroFuncionarios, 1366, 768)
#include "tst_cadastro_funcionarios.moc"
