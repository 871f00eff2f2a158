// Sign-in: the cipher, the password store, the login window with its
// remembered login, and the local settings classes.
#include "AppPaths.h"
#include "Sessao.h"
#include "Aplicacao.h"
#include "Classe.Auxiliar.Lembrar.Senha.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Form.Config.Inicio.Aplicacao.h"
#include "Form.Configurar.Conexao.h"
#include "Form.Login.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Principal.Quentara.h"
#include "TestSupport.h"
#include "UClasse.Config.Imagem.Logo.h"
#include "UClasse.Config.Panel.Mensalidade.h"
#include "UClasse.CapturarErro.h"
#include "UClasse.Cript.password.h"
#include "UClasse.Criptografia.h"
#include "UClasse.Fenwarel.Client.RW.h"
#include "Classe.Login.h"
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Checks sign-in from the cipher and stored passwords up to the login and main windows, then the
// local settings they rely on. Cases that need files build a TestProgramDir, often on a fresh
// database, drive the windows with clicks and keys, and read the result from the session, the
// captured dialogs and the settings file. The session and the thread's connection outlive a case,
// so init() and cleanup() reset them between cases.
const QString kChave = QStringLiteral("LTXRMYTCDTORCIRABOWPQDBBETORNGFAJXERUQPPUOTE");
// One text for a wrong password, an unknown name, an overlong name and an inactive user with a
// wrong password, so the reply does not tell which names exist.
const QString kIncorretos = QStringLiteral("ATENÇÃO! Usuário ou Senha incorretos");
// Compared letter for letter with the dialog, so its spelling has to follow the program's.
const QString kInativo =
    QStringLiteral("ATENÇÃO! O usuário inforamdo não esta ativo. Entre em contato com o Adminstrador do sistema");

// Runs statements on the test program's local settings file; returns the
// first column of the last statement's rows.
QStringList config(const TestProgramDir &programa, const QStringList &sqls)
{
    QStringList result;
    {
        // A connection name of its own keeps this apart from Qt's default connection and from
        // those the program opens.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("teste-config"));
        db.setDatabaseName(programa.file(QStringLiteral("Config/config.db")));
        db.open();
        QSqlQuery q(db);
        for (const QString &sql : sqls) {
            // Cleared before each statement, so rows of earlier ones are dropped; a last statement
            // without rows, such as an insert, gives an empty list.
            result.clear();
            // A mistake in the test's own SQL aborts the whole run, as later checks would mean
            // nothing.
            if (!q.exec(sql))
                qFatal("%s", qPrintable(sql));
            while (q.next())
                result << q.value(0).toString();
        }
    }
    // Both the database handle and the query must be gone before the connection is removed, which
    // is why they live in the inner block; Qt warns of a connection still in use otherwise.
    QSqlDatabase::removeDatabase(QStringLiteral("teste-config"));
    return result;
}

// Returns the stored form, not a password, so a case can see whether a sign-in rewrote it. The
// name is matched as stored, in upper case for the callers here.
QString senhaDe(const QString &usuario)
{
    return SqlDataSet::scalar(
        QStringLiteral("select SENHA from CADASTRO_FUNCIONARIOS where USUARIO = :u"), {{QStringLiteral("u"), usuario}})
        .toString();
}

// The ID comes from the generator procedure, so it cannot clash with the demo rows. The password
// is stored exactly as given: callers must pass it already hashed, or as an old digest to test
// that path.
void novoFuncionario(const QString &usuario, const QString &senhaArmazenada, const QString &ativo)
{
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_FUNCIONARIOS (ID, NOME, USUARIO, SENHA, ATIVO) "
                                       "select ID, :n, :u, :s, :a from SP_GEN_CADASTRO_FUNCIONARIOS_ID"),
        {{QStringLiteral("n"), QStringLiteral("FUNCIONARIO ") + usuario}, {QStringLiteral("u"), usuario},
            {QStringLiteral("s"), senhaArmazenada}, {QStringLiteral("a"), ativo}});
}

// A window that, like a desktop's window manager, closes on Alt+F4.
class FechaComAltF4 : public QWidget
{
protected:
    // QTest delivers just the key event, and no window manager sees it, so the window has to act
    // on Alt+F4 itself.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier))
            close();
    }
};

// Closes the modal window of the given class as soon as it shows, after
// running the given steps on it; returns whether it was shown.
template <class Janela> std::shared_ptr<bool> aoMostrar(std::function<void(Janela *)> passos = {})
{
    // Shared between the caller and the timer's lambda, because the lambda runs after this
    // function has returned.
    auto mostrada = std::make_shared<bool>(false);
    // Fires on the next pass of an event loop, which is the modal window's own loop. Call this
    // before the click that opens the window, since that click does not return until the window
    // closes. It looks once: with no modal window, or one of another class, the flag stays false.
    QTimer::singleShot(0, [mostrada, passos] {
        if (auto *j = qobject_cast<Janela *>(QApplication::activeModalWidget())) {
            *mostrada = true;
            // Calling an empty std::function throws, and the default argument is empty.
            if (passos)
                passos(j);
            j->done(QDialog::Rejected); // never left waiting, whatever the steps did
        }
    });
    return mostrada;
}

// Gives location, host, user and port as one text, such as "/srv/BASE.FDB|servidor||3050" for an
// empty user. In SQL a null makes the whole concatenation null, so the host is coalesced.
QStringList linhaConexao(const TestProgramDir &programa)
{
    return config(programa,
        {QStringLiteral(
            "select local_bd || '|' || coalesce(host, '') || '|' || \"user\" || '|' || port from fenwarel")});
}
} // namespace

// Qt Test runs the cases in the order they are declared, and that order matters once: the Alt+F4
// case has to come before any that creates a login window, because the key filter then stays for
// the rest of the run.
class TestSignin : public QObject
{
    Q_OBJECT

    // Opens a login window, types and clicks ENTRAR.
    static std::unique_ptr<TFormLogin> entrar(const QString &usuario, const QString &senha, bool lembrar = false)
    {
        auto janela = std::make_unique<TFormLogin>();
        janela->show();
        // Without an active window QApplication::focusWidget() is null, and the cases that check
        // where the focus went could not pass.
        QApplication::setActiveWindow(janela.get());
        janela->edtUsuario->setText(usuario);
        janela->edtSenha->setText(senha);
        janela->CheckBox1->setChecked(lembrar);
        // The click is handled before mouseClick() returns, so the sign-in has succeeded or been
        // refused by the time the caller gets the window.
        QTest::mouseClick(janela->pnlLogin, Qt::LeftButton);
        // Ownership passes to the caller, who can still inspect a hidden window; a caller that
        // ignores the result destroys it at once.
        return janela;
    }

private slots:
    void init()
    {
        // The session is shared by the whole program. These calls leave it with id 0 and an empty
        // name, the state that the refusal cases expect to find unchanged.
        Sessao::entrar(0, Sessao::usuario());
        Sessao::entrar(Sessao::idFuncionario(), QString());
        Sessao::entrar(Sessao::idFuncionario(), Sessao::usuario());
    }
    void cleanup()
    {
        // Also runs after each data row and after a failed case, so the next one starts with a
        // connection to its own database.
        Database::closeThreadConnection();
        // A case that ended the program (SAIR, restart) leaves every event
        // loop told to quit; one pass of the application's loop clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    // ------------------------------------------------------------ cipher

    void cipherRoundTripAndLength_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("one letter") << "a";
        QTest::newRow("password") << "Senha@2024";
        QTest::newRow("accents") << "ção é ÚLTIMA";
        QString todos;
        // Takes in control characters and the accented Latin letters. Code 0 is left out because
        // reversivel() refuses it. The 254 characters give a text of 2 + 508 = 510 digits.
        for (int c = 1; c <= 254; ++c)
            todos += QChar(c);
        QTest::newRow("codes 1 to 254") << todos;
        // The key has 44 letters, so 100 characters show that the key's length does not limit the
        // text.
        QTest::newRow("longer than the key") << QString(100, QLatin1Char('x'));
    }
    void cipherRoundTripAndLength()
    {
        QFETCH(QString, texto);
        TClasseCriptografia c(kChave);
        QSet<QString> vistas;
        // The start value changes from call to call, so one round could miss a value that breaks
        // the round trip.
        for (int i = 0; i < 12; ++i) {
            const QString cifrada = c.Criptografia(QStringLiteral("C"), texto);
            // Two hex digits for the start value and two for each character: "a" gives 4 digits,
            // "Senha@2024" gives 22.
            QCOMPARE(cifrada.size(), 2 + 2 * texto.size());
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(cifrada).hasMatch());
            QCOMPARE(c.Criptografia(QStringLiteral("D"), cifrada), texto);
            // The set keeps equal texts once; twelve equal results would leave a single entry.
            vistas << cifrada;
        }
        QVERIFY(vistas.size() > 1); // a random start value each time
    }

    void cipherEdgeCases()
    {
        // The stored text below has 30 digits: 3A for the start value, then 28 for the 14
        // characters of the plain text.
        TClasseCriptografia c(kChave);
        // Deciphers a text built independently from the algorithm (start
        // value 3A), so the stored form stays readable by other installs.
        QCOMPARE(c.Criptografia(QStringLiteral("D"), QStringLiteral("3AC173B9709C85E357CD56397314CA")),
            QStringLiteral("Senha@2024 ção"));
        // Empty stays empty both ways, with no start value written, so the 2 + 2n length rule
        // holds from one character up.
        QCOMPARE(c.Criptografia(QStringLiteral("C"), QString()), QString());
        QCOMPARE(c.Criptografia(QStringLiteral("D"), QString()), QString());
        // The operation letter is case-sensitive: "c" and "d" give an empty text and no exception,
        // even for well-formed input.
        QCOMPARE(c.Criptografia(QStringLiteral("c"), QStringLiteral("abc")), QString());
        QCOMPARE(c.Criptografia(QStringLiteral("d"), QStringLiteral("3AC1")), QString());
        // The euro sign is code 8364 and does not fit in two hex digits, so it is lost without an
        // error. Callers have to ask reversivel() first.
        QVERIFY(c.Criptografia(QStringLiteral("D"), c.Criptografia(QStringLiteral("C"), QStringLiteral("€")))
            != QStringLiteral("€"));
        // ZZ is not hexadecimal. Damaged stored text throws, so whoever reads it back must be
        // ready for the exception.
        QVERIFY_THROWS_EXCEPTION(Exception, c.Criptografia(QStringLiteral("D"), QStringLiteral("3AZZ")));
        // The accepted codes reach 255 (ÿ); 8364 and 0 are refused.
        QVERIFY(TClasseCriptografia::reversivel(QStringLiteral("Senha ção ÿ")));
        QVERIFY(!TClasseCriptografia::reversivel(QStringLiteral("€")));
        QVERIFY(!TClasseCriptografia::reversivel(QString(1, QChar(0))));
        // Another key reads something else.
        const QString cifrada = c.Criptografia(QStringLiteral("C"), QStringLiteral("segredo"));
        // A wrong key is not reported: deciphering succeeds and gives other text.
        QVERIFY(TClasseCriptografia(QStringLiteral("OUTRACHAVE")).Criptografia(QStringLiteral("D"), cifrada)
            != QStringLiteral("segredo"));
    }

    // ---------------------------------------------------------- passwords

    void legacyDigest()
    {
        TCriptPass p;
        // The digest of no bytes at all.
        QCOMPARE(p.md5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        // MD5 of the bytes 31 00 32 00: the first half of "1234" in UTF-16LE.
        QCOMPARE(p.md5(QStringLiteral("1234")), QStringLiteral("08985faab9f27113eef8adfc2200ac27"));
        // Four characters mean four bytes are hashed, and in UTF-16LE those hold just "12", so the
        // second half of the password has no effect.
        QCOMPARE(p.md5(QStringLiteral("12ab")), p.md5(QStringLiteral("1234")));
        // A fifth character adds a fifth byte, 33, the low byte of "3", and the digest changes.
        QVERIFY(p.md5(QStringLiteral("12345")) != p.md5(QStringLiteral("1234")));
    }

    void saltedPasswords()
    {
        TCriptPass p;
        const QString a = p.gerarSenha(QStringLiteral("123456"));
        const QString b = p.gerarSenha(QStringLiteral("123456"));
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2_sha256$")));
        QVERIFY(a != b); // each has its own salt
        QVERIFY(a.size() <= 200);
        QVERIFY(p.conferirSenha(QStringLiteral("123456"), a));
        QVERIFY(p.conferirSenha(QStringLiteral("123456"), b));
        // "123999" shares its first half with "123456", so the old digest would take one for the
        // other; the salted form must not.
        QVERIFY(!p.conferirSenha(QStringLiteral("123999"), a)); // every character counts
        // A trailing space counts; the typed text is not trimmed.
        QVERIFY(!p.conferirSenha(QStringLiteral("123456 "), a));
        QVERIFY(!p.senhaLegada(a));
        // Older digests are recognised; empty or damaged values match nothing.
        QVERIFY(p.senhaLegada(p.md5(QStringLiteral("1234"))));
        QVERIFY(p.conferirSenha(QStringLiteral("1234"), p.md5(QStringLiteral("1234"))));
        QVERIFY(!p.conferirSenha(QStringLiteral("1234"), QString()));
        // An account with no stored password cannot be entered by leaving the password empty.
        QVERIFY(!p.conferirSenha(QString(), QString()));
        // Four characters short: a cut value has to be refused, not compared as far as it goes.
        // The next line has every field in place, with contents that do not match.
        QVERIFY(!p.conferirSenha(QStringLiteral("123456"), a.left(a.size() - 4)));
        QVERIFY(!p.conferirSenha(QStringLiteral("123456"), QStringLiteral("pbkdf2_sha256$1$AAAA$AAAA")));
        // An earlier digest, protected: the same passwords as the digest.
        const QString protegida = p.protegerLegada(p.md5(QStringLiteral("1234")));
        // Once protected, a value no longer counts as an old digest, which keeps a later sign-in
        // from wrapping it again.
        QVERIFY(!p.senhaLegada(protegida));
        QVERIFY(protegida != p.protegerLegada(p.md5(QStringLiteral("1234"))));
        QVERIFY(p.conferirSenha(QStringLiteral("1234"), protegida));
        // Protection wraps the digest, not the password, so "12ab" still passes for "1234".
        QVERIFY(p.conferirSenha(QStringLiteral("12ab"), protegida));
        // The changed character is the second, inside the half that the digest covers.
        QVERIFY(!p.conferirSenha(QStringLiteral("1x34"), protegida));
        // gerarSenha() treats the digest as if it were the password, so typing "1234" fails. An
        // old digest has to go through protegerLegada().
        QVERIFY(!p.conferirSenha(QStringLiteral("1234"), p.gerarSenha(p.md5(QStringLiteral("1234")))));
    }

    // -------------------------------------------------------------- login

    void escapeAndAltF4DoNotGetPastTheLogin()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        FechaComAltF4 outra;
        outra.show();
        // Shows that the helper window does close on Alt+F4, without which the last check of this
        // case would prove nothing.
        QTest::keyClick(&outra, Qt::Key_F4, Qt::AltModifier);
        // Before the first login window Alt+F4 closes it (this case runs
        // before any other creates a login window).
        QVERIFY(!outra.isVisible());
        outra.show();
        TFormLogin janela;
        janela.show();
        // A QDialog normally rejects itself on Escape, which here would leave the login without a
        // sign-in.
        QTest::keyClick(&janela, Qt::Key_Escape);
        // Sent to the edit box, as the key goes to the widget with the focus and not to the
        // window.
        QTest::keyClick(janela.edtUsuario, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(janela.isVisible());
        // Closing from code, with no key involved, is refused as well.
        janela.close();
        QVERIFY(janela.isVisible());
        // The filter stays for every window of the program.
        QTest::keyClick(&outra, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(outra.isVisible());
        QCOMPARE(Sessao::idFuncionario(), 0);
    }

    void demoAdministratorSignsInByLowerCaseName()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        // The name is typed in lower case and found as ADMIN; the session then holds the stored
        // spelling, not the typed one.
        auto janela = entrar(QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(janela->result(), int(QDialog::Accepted));
        QVERIFY(!janela->isVisible());
        QCOMPARE(Sessao::usuario(), QStringLiteral("ADMIN"));
        QCOMPARE(Sessao::idFuncionario(),
            SqlDataSet::scalar(QStringLiteral("select ID from CADASTRO_FUNCIONARIOS where USUARIO = 'ADMIN'")).toInt());
        QVERIFY(Sessao::foto().isNull()); // the demo employee has no photo
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // A missing field is reported as an error, a refused sign-in as a warning.
        const int erro = int(Dialogs::Kind::Error), aviso = int(Dialogs::Kind::Warning);
        QTest::newRow("no name") << ""
                                 << "admin" << erro << "ATENÇÃO! Informe o usuário"
                                 << "edtUsuario";
        QTest::newRow("no password") << "admin"
                                     << "" << erro << "ATENÇÃO! Informe a senha"
                                     << "edtSenha";
        // The name ignores case but the password does not: "Admin" is refused where "admin" signs
        // in.
        QTest::newRow("wrong password") << "admin"
                                        << "Admin" << aviso << kIncorretos << "edtUsuario";
        QTest::newRow("unknown user") << "ninguem"
                                      << "admin" << aviso << kIncorretos << "edtUsuario";
        // This text is given once the password has been found right. With a wrong one, as in the
        // next row, an inactive user gets the general answer.
        QTest::newRow("inactive") << "inativo"
                                  << "senha1" << aviso << kInativo << "edtUsuario";
        QTest::newRow("inactive, wrong password") << "inativo"
                                                  << "senha2" << aviso << kIncorretos << "edtUsuario";
    }
    void refusals()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, tipo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        TestProgramDir programa(TestDatabase::fresh(true));
        // Inserted for every row, so the rows differ in what is typed and not in the data.
        novoFuncionario(
            QStringLiteral("INATIVO"), TCriptPass().gerarSenha(QStringLiteral("senha1")), QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        // The remember box is ticked on purpose: a name or password stored before the check would
        // show up in the row count at the end.
        auto janela = entrar(usuario, senha, true);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().text, mensagem);
        QCOMPARE(int(dialogs.shown.first().kind), tipo);
        QVERIFY(janela->isVisible()); // another try
        // The focus widget can be null, so it is compared by object name, with an empty text
        // standing for none.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
        QCOMPARE(Sessao::idFuncionario(), 0);
        QVERIFY(Sessao::usuario().isEmpty());
        QCOMPARE(config(programa, {QStringLiteral("select count(*) from auxiliar")}), QStringList{QStringLiteral("0")});
    }

    void enterKeys()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TFormLogin janela;
        janela.show();
        QApplication::setActiveWindow(&janela);
        janela.edtUsuario->setFocus();
        QTest::keyClicks(janela.edtUsuario, QStringLiteral("admin"));
        // Return with an empty password moves the focus and shows no error, unlike a click on the
        // button.
        QTest::keyClick(janela.edtUsuario, Qt::Key_Return); // no password yet: on to the password
        QCOMPARE(QApplication::focusWidget(), janela.edtSenha);
        QVERIFY(janela.isVisible());
        QTest::keyClicks(janela.edtSenha, QStringLiteral("admin"));
        // With both fields filled, Return signs in just as the button does.
        QTest::keyClick(janela.edtSenha, Qt::Key_Return);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(Sessao::usuario(), QStringLiteral("ADMIN"));
        QVERIFY(!janela.isVisible());
    }

    void sairEndsTheProgram()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        TFormLogin janela;
        janela.show();
        // Looked up by object name, so renaming the widget in the form breaks this case.
        QTest::mouseClick(janela.findChild<QWidget *>(QStringLiteral("img_btn_sair")), Qt::LeftButton);
        // The program has been told to quit at this point; cleanup() clears that before the next
        // case.
        QVERIFY(Aplicacao::terminated());
        QVERIFY(!janela.isVisible());
        QCOMPARE(Sessao::idFuncionario(), 0);
    }

    void rememberedLogin_data()
    {
        QTest::addColumn<bool>("lembrar");
        QTest::addColumn<QString>("senha");
        QTest::newRow("box ticked") << true << "admin";
        QTest::newRow("box unticked") << false << "admin";
        // A character the cipher cannot carry: nothing kept, typed next time.
        QTest::newRow("password beyond the cipher") << true << "sénha€";
    }
    void rememberedLogin()
    {
        QFETCH(bool, lembrar);
        QFETCH(QString, senha);
        TestProgramDir programa(TestDatabase::fresh(true));
        // Two conditions for keeping a password: the box is ticked and the cipher can carry the
        // text.
        const bool guardada = lembrar && senha == QLatin1String("admin");
        // The database must hold the unusual password for the sign-in to succeed. The salted hash
        // takes the euro sign, which the cipher cannot.
        if (senha != QLatin1String("admin"))
            SqlDataSet::execute(QStringLiteral("update CADASTRO_FUNCIONARIOS set SENHA = :s where USUARIO = 'ADMIN'"),
                {{QStringLiteral("s"), TCriptPass().gerarSenha(senha)}});
        ScriptedDialogs dialogs;
        entrar(QStringLiteral("admin"), senha, lembrar);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(Sessao::usuario(), QStringLiteral("ADMIN"));
        // Joined with bars, so a null in one column would blank the whole line; a password that is
        // not kept has to be empty text and not null.
        const QStringList linha =
            config(programa, {QStringLiteral("select \"user\" || '|' || password || '|' || lembrar from auxiliar")});
        QCOMPARE(linha.size(), 1);
        const QStringList colunas = linha.first().split(QLatin1Char('|'));
        QCOMPARE(colunas.at(0), QStringLiteral("admin")); // as typed
        QCOMPARE(colunas.at(2), lembrar ? QStringLiteral("1") : QStringLiteral("0"));
        if (guardada) {
            // "admin" has five characters: 2 + 2 * 5 = 12 digits.
            QCOMPARE(colunas.at(1).size(), 2 + 2 * 5);
            QVERIFY(!colunas.at(1).contains(QStringLiteral("admin")));
        } else {
            QVERIFY(colunas.at(1).isEmpty());
        }

        // A second window reads back the row that the first sign-in stored.
        TFormLogin proxima;
        proxima.show();
        QCOMPARE(proxima.CheckBox1->isChecked(), lembrar);
        // The row keeps the name even with the box unticked; it is the flag that decides whether
        // the window is prefilled.
        QCOMPARE(proxima.edtUsuario->text(), lembrar ? QStringLiteral("admin") : QString());
        QCOMPARE(proxima.edtSenha->text(), guardada ? QStringLiteral("admin") : QString());
        if (guardada) { // the prefilled login signs in as it stands
            QTest::mouseClick(proxima.pnlLogin, Qt::LeftButton);
            QVERIFY(dialogs.shown.isEmpty());
            QVERIFY(!proxima.isVisible());
        }
        // A click on the caption toggles the box.
        TFormLogin outra;
        outra.show();
        // The state before the click differs between the rows, so the toggle is compared with it
        // and not with a fixed value.
        const bool antes = outra.CheckBox1->isChecked();
        QTest::mouseClick(outra.lblLembrarSenha, Qt::LeftButton);
        QCOMPARE(outra.CheckBox1->isChecked(), !antes);
        // Rewritten on every sign-in, never a second row.
        QCOMPARE(config(programa, {QStringLiteral("select count(*) from auxiliar")}), QStringList{QStringLiteral("1")});
    }

    void damagedRememberedRowPrefillsNoPassword()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        // The text is not hexadecimal, so the cipher throws on it; the window has to absorb that
        // without a dialog and keep the name and the tick.
        config(programa, {QStringLiteral("insert into auxiliar values ('admin', 'nao-e-cifra', 1)")});
        ScriptedDialogs dialogs;
        TFormLogin janela;
        janela.show();
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(janela.edtUsuario->text(), QStringLiteral("admin"));
        QCOMPARE(janela.edtSenha->text(), QString());
        QVERIFY(janela.CheckBox1->isChecked());
    }

    void missingRememberTableIsLoggedAndSignInStillWorks()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        // Dropped after TestProgramDir has set up the settings file, so this one table is missing
        // and the rest are intact.
        config(programa, {QStringLiteral("drop table auxiliar")});
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        TException log(dir.filePath(QStringLiteral("b.log")));
        // The box is ticked, so the sign-in has a login to remember and nowhere to put it.
        auto janela = entrar(QStringLiteral("admin"), QStringLiteral("admin"), true);
        // One dialog in all, which names the table, and the sign-in still goes through.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("auxiliar")), qPrintable(dialogs.lastText()));
        QFile f(dir.filePath(QStringLiteral("b.log")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromLocal8Bit(f.readAll()).contains(QStringLiteral("Form: FormLogin")));
        QCOMPARE(Sessao::usuario(), QStringLiteral("ADMIN"));
        QVERIFY(!janela->isVisible());
    }

    void legacyDigestIsProtectedWithoutLockingItsOwnerOut()
    {
        // An earlier digest of "abcd1234" covers "abcd" only: "abcdZZZZ" has
        // always signed in with it, and may be what the employee types today.
        TestProgramDir programa(TestDatabase::fresh(true));
        // Eight characters mean eight bytes in UTF-16LE, which is "abcd".
        const QString digest = TCriptPass().md5(QStringLiteral("abcd1234"));
        novoFuncionario(QStringLiteral("ANTIGO"), digest, QStringLiteral("SIM"));
        ScriptedDialogs dialogs;
        entrar(QStringLiteral("antigo"), QStringLiteral("abcdZZZZ"));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(Sessao::usuario(), QStringLiteral("ANTIGO"));
        const QString armazenada = senhaDe(QStringLiteral("ANTIGO"));
        // The old digest is wrapped, not replaced by a hash of what was typed. Hashing "abcdZZZZ"
        // would have shut out an owner who types "abcd1234".
        QVERIFY2(armazenada.startsWith(QStringLiteral("pbkdf2_sha256_md5$")), qPrintable(armazenada));
        QVERIFY(!armazenada.contains(digest));

        for (const QString &senha : {QStringLiteral("abcd1234"), QStringLiteral("abcdZZZZ")}) {
            // The id goes back to 0, so the check below proves this sign-in and not the one
            // before.
            Sessao::entrar(0, Sessao::usuario());
            entrar(QStringLiteral("ANTIGO"), senha);
            QVERIFY2(dialogs.shown.isEmpty(), qPrintable(senha));
            QVERIFY(Sessao::idFuncionario() > 0);
        }
        // Each wrapping takes a new salt, so an unchanged text proves that the later sign-ins did
        // not store it again.
        QCOMPARE(senhaDe(QStringLiteral("ANTIGO")), armazenada); // replaced once only
        // The fourth character differs and lies within the covered half, so this one is refused.
        entrar(QStringLiteral("ANTIGO"), QStringLiteral("abcX1234"));
        QCOMPARE(dialogs.texts(), QStringList{kIncorretos});
    }

    void unknownAndOverlongNamesAnswerAsAWrongPassword()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        // The box takes what the column holds; a longer name from elsewhere
        // is no one's. Never the driver's text.
        auto janela = std::make_unique<TFormLogin>();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        janela->edtUsuario->setFocus();
        // Sixty keys are typed and the box keeps 50.
        QTest::keyClicks(janela->edtUsuario, QString(60, QLatin1Char('A')));
        QCOMPARE(janela->edtUsuario->text().size(), 50);
        janela->edtSenha->setText(QStringLiteral("admin"));
        QTest::mouseClick(janela->pnlLogin, Qt::LeftButton);
        // Plain edit boxes do not have the window's limit of 50, so 51 letters get through to
        // login().
        QLineEdit longo, senha;
        longo.setText(QString(51, QLatin1Char('A')));
        senha.setText(QStringLiteral("admin"));
        // login() first shows its dialog, then throws EAbort. The click above went through the
        // window, which let no exception out.
        QVERIFY_THROWS_EXCEPTION(EAbort, TEntityLogin().login(longo, senha));
        QCOMPARE(dialogs.texts(), (QStringList{kIncorretos, kIncorretos}));
        QCOMPARE(Sessao::idFuncionario(), 0);

        // An unknown name takes as long to refuse as a known name with a
        // wrong password (the same stretching), within a broad margin.
        auto tempo = [&](const QString &usuario) -> qint64 {
            // The quickest of three runs is kept, as an interruption by the system can make a run
            // slower but not faster.
            qint64 menor = std::numeric_limits<qint64>::max();
            for (int i = 0; i < 3; ++i) {
                QLineEdit u, s;
                u.setText(usuario);
                s.setText(QStringLiteral("errada"));
                QElapsedTimer t;
                t.start();
                try {
                    TEntityLogin().login(u, s);
                    // A negative result fails the check that all three times are above zero.
                    return -1; // signed in: not what is measured
                } catch (const EAbort &) { }
                menor = std::min(menor, t.nsecsElapsed());
            }
            return menor;
        };
        const qint64 conhecido = tempo(QStringLiteral("ADMIN"));
        const qint64 desconhecido = tempo(QStringLiteral("NINGUEM"));
        // A name too long for the column still has to cost the password stretching, though it can
        // match no row.
        const qint64 longoDemais = tempo(QString(51, QLatin1Char('B')));
        QVERIFY(conhecido > 0 && desconhecido > 0 && longoDemais > 0);
        // Passes while the refusal takes more than a fifth of the time of a known name: against
        // 100 ms, anything above 20 ms.
        QVERIFY2(desconhecido * 5 > conhecido && longoDemais * 5 > conhecido,
            qPrintable(QStringLiteral("%1 / %2 / %3 ns").arg(conhecido).arg(desconhecido).arg(longoDemais)));
    }

    // ------------------------------------------------- windows around it

    void configuracoesOpensTheConnectionWindowAndOffersRestart_data()
    {
        QTest::addColumn<bool>("reiniciar");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void configuracoesOpensTheConnectionWindowAndOffersRestart()
    {
        QFETCH(bool, reiniciar);
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // Queued before the click, because the question is asked while the click is still being
        // handled.
        dialogs.answers << reiniciar;
        TFormLogin janela;
        janela.show();
        // Armed first, as the click stays inside the connection window until that closes.
        const auto mostrada = aoMostrar<TFormConfigurarConexao>();
        QTest::mouseClick(janela.img_btn_config, Qt::LeftButton);
        QVERIFY(*mostrada); // no access check before anyone signs in
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Question);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema"));
        QCOMPARE(dialogs.lastText(),
            QStringLiteral(
                "O Quentara precisar ser reiniciado após as configurações de conexão Deseja Reiniciar agora?"));
        // The recording shell notes the program that would be started. "Yes" starts this same
        // executable and closes the login; "no" leaves it open for signing in.
        QCOMPARE(shell.started, reiniciar ? QStringList{QCoreApplication::applicationFilePath()} : QStringList());
        QCOMPARE(janela.isVisible(), !reiniciar);
        QCOMPARE(Sessao::idFuncionario(), 0);
    }

    void connectionWindowWritesTheHostOnly()
    {
        // The location is just text in the settings; this window is tested without opening a
        // database there.
        TestProgramDir programa(QStringLiteral("/srv/BASE.FDB"), QStringLiteral("antigo"));
        ScriptedDialogs dialogs;
        const QString sucesso = QStringLiteral("Alteração de conexão realizada com sucesso. Será necessário reiniciar "
                                               "a aplicação para validar as configurações!!!");
        TFormConfigurarConexao janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Configurar conexão como banco de dados"));
        QCOMPARE(janela.lblCaption->text(), janela.windowTitle());
        QCOMPARE(janela.edtHostName->text(), QStringLiteral("antigo"));
        // The window itself is shown, so a false here means that the field is hidden and the
        // location cannot be changed by the user.
        QVERIFY(!janela.edtLocalBancoDados->isVisible());
        QVERIFY(!janela.btnLocalizarBancoDados->isVisible());
        QCOMPARE(janela.SpeedButton1->text(), QStringLiteral("Restaurar conexão "));

        janela.edtHostName->clear();
        // An empty host is refused and the window stays usable: the next save, with a host,
        // succeeds.
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        janela.edtHostName->setText(QStringLiteral("servidor"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The host is the one part that changed; location, empty user and port 3050 are as before.
        QCOMPARE(linhaConexao(programa), QStringList{QStringLiteral("/srv/BASE.FDB|servidor||3050")});
        // Restoring never changes the database location, nor writes an
        // account: that is the installation's file's alone.
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QCOMPARE(linhaConexao(programa), QStringList{QStringLiteral("/srv/BASE.FDB|localhost||3050")});
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! Informe o IP de conexão da maquina servidora. "), sucesso, sucesso}));

        // A row without a location cannot be saved here.
        config(programa, {QStringLiteral("update fenwarel set local_bd = ''")});
        dialogs.clear();
        // Opened after the update, so that it loads the row with the empty location.
        TFormConfigurarConexao outra;
        outra.show();
        QTest::mouseClick(outra.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe a localização do banco de dados. ")});
        QTest::mouseClick(outra.sbCancelar, Qt::LeftButton);
        QVERIFY(!outra.isVisible());
    }

    void layoutWindow()
    {
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        // Has to exist before the layout is saved, since saving also changes the main window that
        // is already open.
        TformPrincialQuentara principal;
        principal.setAttribute(Qt::WA_DontShowOnScreen); // no sign-in on this window
        {
            TFormConfLayoutAplicacao janela;
            janela.show();
            QCOMPARE(janela.selecao(), QString()); // nothing stored: nothing chosen
            QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Selecione o layout desejado!")});
            QVERIFY(janela.isVisible());
            // The picture and the panel around it both select, so the clicks alternate between
            // them.
            QTest::mouseClick(janela.imgFull, Qt::LeftButton);
            QCOMPARE(janela.pnlSelectFull->palette().color(QPalette::Window), QColor(0, 128, 128));
            QTest::mouseClick(janela.pnlSelectNormal, Qt::LeftButton);
            QCOMPARE(janela.selecao(), QStringLiteral("Normal"));
            QCOMPARE(janela.pnlSelectNormal->palette().color(QPalette::Window), QColor(0, 128, 128));
            // Choosing one layout has to clear the mark on the other.
            QVERIFY(janela.pnlSelectFull->palette().color(QPalette::Window) != QColor(0, 128, 128));
            QTest::mouseClick(janela.pnlSelectFull, Qt::LeftButton);
            QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
            QVERIFY(!janela.isVisible());
        }
        QCOMPARE(config(programa, {QStringLiteral("select mode from mode_form")}), QStringList{QStringLiteral("Full")});
        // "Full" means no window frame and a visible footer; "Normal", at the end of this case,
        // takes both back.
        QVERIFY(principal.windowFlags() & Qt::FramelessWindowHint);
        // The main window is not shown here, so isVisible() would be false whatever the footer's
        // state; isVisibleTo() asks whether it would show along with its parent.
        QVERIFY(principal.pnlFooter->isVisibleTo(&principal));
        // Opened again: the stored mode is chosen; saving it again changes nothing.
        TFormConfLayoutAplicacao janela;
        janela.show();
        QCOMPARE(janela.selecao(), QStringLiteral("Full"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QVERIFY(principal.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(
            config(programa, {QStringLiteral("select count(*) from mode_form")}), QStringList{QStringLiteral("1")});
        TFormConfLayoutAplicacao normal;
        normal.show();
        QTest::mouseClick(normal.imgNormal, Qt::LeftButton);
        QTest::mouseClick(normal.sbSalvar, Qt::LeftButton);
        QVERIFY(!(principal.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!principal.pnlFooter->isVisibleTo(&principal));
    }

    void mainWindowSignsInWhenFirstShown()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        principal.show(); // the login comes once this pass of events runs
        // Armed after show(), so the login is already queued ahead of this timer. Armed earlier,
        // it could fire with no modal window up, and it does not try again.
        const auto mostrada = aoMostrar<TFormLogin>([](TFormLogin *login) {
            login->edtUsuario->setText(QStringLiteral("ADMIN"));
            login->edtSenha->setText(QStringLiteral("admin"));
            QTest::mouseClick(login->pnlLogin, Qt::LeftButton);
        });
        // The demo's last desk closed on an earlier day: the opening is offered.
        int aberturas = 0;
        // Repeats, unlike aoMostrar(), because the moment at which this second window opens is not
        // known. It has to be closed from here, since its modal loop holds up the rest of the
        // start.
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, [&aberturas] {
            if (auto *j = qobject_cast<TFormAberturaCaixa *>(QApplication::activeModalWidget())) {
                ++aberturas;
                j->done(QDialog::Rejected);
            }
        });
        vigia.start(20);
        // The QTRY checks keep the event loop running while they wait, which is what lets the
        // login and the timers go ahead.
        QTRY_VERIFY(*mostrada);
        QTRY_COMPARE(Sessao::usuario(), QStringLiteral("ADMIN"));
        QTRY_COMPARE(aberturas, 1);
        QTRY_COMPARE(principal.windowTitle(), QStringLiteral("Brenvaldor 2025.3"));
        // The offered opening was turned down, so the desk still waits to be started.
        QCOMPARE(principal.FStatusCaixa, QStringLiteral("iniciar caixa"));
        QCOMPARE(principal.lblUsuario->text(), QStringLiteral("ADMIN"));
        QCOMPARE(principal.lblTituloEmpersa->text(), QStringLiteral("ESCOLA DEMONSTRAÇÃO : CNPJ 11.222.333/0001-81"));
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(principal.isVisible());
    }

    // ----------------------------------------------------- local settings

    void settingsFileIsPrivateAndHasItsTables()
    {
        TestProgramDir programa;
        const auto p = QFile::permissions(programa.file(QStringLiteral("Config/config.db")));
        // Masked to the bits for group and others; the result must be zero, which leaves the file
        // to its owner.
        QCOMPARE(
            p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
            QFileDevice::Permissions());
        // The full list is compared, so a table added to the settings file has to be added here in
        // name order.
        QCOMPARE(
            config(programa, {QStringLiteral("select name from sqlite_master where type = 'table' order by name")}),
            (QStringList{QStringLiteral("auxiliar"), QStringLiteral("conf_impressao"), QStringLiteral("config_img"),
                QStringLiteral("fenwarel"), QStringLiteral("fenwarel_Client_RW"), QStringLiteral("frame_mensalidade"),
                QStringLiteral("impressora_padrao"), QStringLiteral("mode_form")}));
        QFile::remove(programa.file(QStringLiteral("Config/config.db")));
        // SQLite creates a missing file when it opens one, so a plain open would leave an empty
        // database without tables. It must throw, and the next line checks that no file appeared.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, TConectionClientRW::New());
        QVERIFY(!QFile::exists(programa.file(QStringLiteral("Config/config.db"))));
    }

    void layoutMode()
    {
        TestProgramDir programa;
        auto modo = TConectionClientRW::New();
        QCOMPARE(modo->ModeForm(), QString());
        modo->configModeForm(QStringLiteral("Full"));
        QCOMPARE(modo->ModeForm(), QStringLiteral("Full"));
        // Written through a second object while the first is still alive, so a value cached in the
        // first would show.
        TConectionClientRW::New()->configModeForm(QStringLiteral("Normal"));
        QCOMPARE(modo->ModeForm(), QStringLiteral("Normal")); // read afresh each time
        QCOMPARE(
            config(programa, {QStringLiteral("select count(*) from mode_form")}), QStringList{QStringLiteral("1")});
        // Caught by hand because the message matters too, not just the type of the exception.
        try {
            modo->configModeForm(QString());
            QFAIL("an empty mode must be refused");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! Informe como deseja iniciar a aplicação"));
        }
    }

    void poolerRow()
    {
        TestProgramDir programa;
        // Made with the default key, which is the one the stored password has to be read with.
        const QString cifrada = TClasseCriptografia().Criptografia(QStringLiteral("C"), QStringLiteral("s3nha"));
        // The cipher gives hex digits alone, so the text can go between SQL quotes as it is.
        config(programa,
            {QStringLiteral("insert into fenwarel_Client_RW values ('conta', '%1', 'servidor', '8084', '000')")
                    .arg(cifrada)});
        auto rw = TConectionClientRW::New();
        QCOMPARE(QStringList({rw->Login(), rw->Password(), rw->PoolerName(), rw->PoolerPort(), rw->PoolerService()}),
            (QStringList{QStringLiteral("conta"), QStringLiteral("s3nha"), QStringLiteral("servidor"),
                QStringLiteral("8084"), QStringLiteral("000")}));
        // With an argument, these get... methods set a value and return the object. They are
        // listed as member pointers so that one loop can check that each refuses an empty text
        // with its own message.
        const QList<std::pair<iConnectionClientRW &(iConnectionClientRW::*)(const QString &), QString>> vazios{
            {&iConnectionClientRW::getLogin, QStringLiteral("ERRO! Informe o login de conexão")},
            {&iConnectionClientRW::getPassword, QStringLiteral("ERRO! Informe a senha de conexão")},
            {&iConnectionClientRW::getPoolerName, QStringLiteral("ERRO! Infome o poolername")},
            {&iConnectionClientRW::getPoolerService, QStringLiteral("ERRO! Informe o poolerService")},
            {&iConnectionClientRW::getPoolerPort, QStringLiteral("ERRO! informe o poolerport")}};
        for (const auto &[setter, texto] : vazios) {
            try {
                ((*rw).*setter)(QString());
                QFAIL(qPrintable(texto));
            } catch (const Exception &e) {
                QCOMPARE(e.message(), texto);
            }
        }
        rw->getPoolerName(QStringLiteral("outro"));
        QCOMPARE(rw->PoolerName(), QStringLiteral("outro"));
    }

    void logoFallsBackToTheFile()
    {
        TestProgramDir programa;
        // The sizes tell the sources apart: 30 by 20 is the file, 64 by 48 the image stored later.
        QImage arquivo(30, 20, QImage::Format_RGB32);
        arquivo.fill(Qt::red);
        QVERIFY(arquivo.save(programa.file(QStringLiteral("logo.png"))));
        QLabel label;
        auto logo = TConfigImagemLogo::New();
        logo->getImagemBD(label);
        QCOMPARE(label.pixmap().size(), QSize(30, 20));
        // Unreadable data also falls back.
        config(programa, {QStringLiteral("insert into config_img values (1, x'00112233')")});
        // The four bytes are no image that Qt can read, so the row exists but the file is used.
        logo->getImagemBD(label);
        QCOMPARE(label.pixmap().size(), QSize(30, 20));

        QImage guardada(64, 48, QImage::Format_RGB32);
        guardada.fill(Qt::blue);
        // Takes the place of the unreadable row: the table still has the single id 1 afterwards.
        logo->salvarImagemBd(guardada);
        // A new object, so the picture has to come from the table and not from memory.
        TConfigImagemLogo::New()->getImagemBD(label);
        QCOMPARE(label.pixmap().size(), QSize(64, 48));
        QCOMPARE(config(programa, {QStringLiteral("select id from config_img")}), QStringList{QStringLiteral("1")});
    }

    void feePanelSwitch_data()
    {
        QTest::addColumn<QString>("valor"); // "-": no row
        QTest::addColumn<bool>("visivelAntes");
        QTest::addColumn<bool>("visivelDepois");
        // Without a row the panel is left as it was. The two deciding rows, "sim" and "nao", start
        // from the opposite state, so that a change can be seen.
        QTest::newRow("no row") << "-" << true << true;
        QTest::newRow("sim") << "sim" << false << true;
        QTest::newRow("nao") << "nao" << true << false;
        // The comparison is case-sensitive: "SIM" is not "sim", so a hidden panel stays hidden.
        QTest::newRow("upper case") << "SIM" << false << false;
        QTest::newRow("other") << "talvez" << true << true;
    }
    void feePanelSwitch()
    {
        QFETCH(QString, valor);
        QFETCH(bool, visivelAntes);
        QFETCH(bool, visivelDepois);
        TestProgramDir programa;
        auto painel = TClasseConfigPanelMensalidade::New();
        if (valor != QLatin1String("-")) {
            // The first save creates the row and the second edits it, which is why the count below
            // is 1 and not 2.
            painel->salvar(QStringLiteral("primeiro"));
            painel->salvar(valor); // edits the first row
        }
        QWidget janela;
        QWidget panel(&janela);
        // A child counts as visible just when its window is shown, so the parent comes first.
        janela.show();
        panel.setVisible(visivelAntes);
        painel->habilitarDesabilitarPanel(panel);
        QCOMPARE(panel.isVisible(), visivelDepois);
        QCOMPARE(config(programa, {QStringLiteral("select count(*) from frame_mensalidade")}),
            QStringList{valor == QLatin1String("-") ? QStringLiteral("0") : QStringLiteral("1")});
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below for the test to link.
BRV_TEST_MAIN(TestSignin)
#include "tst_signin.moc"
