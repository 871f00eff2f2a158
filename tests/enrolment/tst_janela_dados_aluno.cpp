// The student window's student, guardian and additional-information pages
// driven as a user: a new student as their own guardian or not, a rename
// that reaches every copy or none, deletions answered "Não", CPF labels,
// prospect import, guardian reuse and lookup, the additional groups'
// refusals and reuse, prints, postal codes, messaging links and the photo.
#include "Servidor.Cep.h"
#include "../courses/Cursos.Teste.h"
#include "Sessao.h"
#include "Aplicacao.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Clock.h"
#include "Data.Module.h"
#include "Database.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "InstallationSettings.h"
#include "Painel.Foto.h"
#include "Pergunta.Vigiada.h"
#include "TestSupport.h"
#include <QBuffer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using CursosTeste::cancelar;
using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::linhas;

namespace {

// Reads one value through the program's own SqlDataSet rather than through TestDatabase. It stays
// a QVariant so that each caller picks the conversion: toInt for ids and counts, toByteArray for
// pictures, toDate for dates, and isNull where a test must tell a null column from an empty one.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// QVariant::toInt gives 0 for a null or a value that is no number. A lookup that finds nothing
// therefore reads as 0, which is why tests that expect rows compare with an exact count.
int contar(const QString &sql) { return valor(sql).toInt(); }
// The operations logged so far, in ID order. Comparing the whole list, and not just its last
// entry, also catches an entry that is missing, doubled or out of order; an empty list shows that
// an action left no trace.
QStringList registros() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// Puts the focus in the box and then sends it a focus-out event directly. The handlers that run on
// leaving a box have finished when this returns, and no other control had to take the focus, so no
// second handler is mixed into the result.
void sair(QWidget *campo)
{
    campo->setFocus();
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(campo, &saida);
}

// A picture file of the given size, in the temporary folder.
QString figura(const QTemporaryDir &dir, const QString &nome, QSize tamanho, Qt::GlobalColor cor)
{
    // A plain one-colour picture is enough, because the tests recognise a stored photo by its
    // size. Give each person's picture its own size, as 40 x 60 for the student and 30 x 45 for
    // the guardian, so that a mix-up would show.
    QImage i(tamanho, QImage::Format_RGB32);
    i.fill(cor);
    const QString arquivo = dir.filePath(nome);
    // QImage picks the format from the suffix of the file name, so the name must end in one Qt can
    // write, such as .png.
    i.save(arquivo);
    return arquivo;
}

// Decodes the picture bytes that the query returns. A null column or bytes that are no picture
// leave the image null, whose size is 0 x 0, so a comparison with 40 x 60 proves both that
// something was stored and that it can be read back as a picture.
QSize tamanhoDaFoto(const QString &sql)
{
    QImage i;
    i.loadFromData(valor(sql).toByteArray());
    return i.size();
}

// Types the text a character at a time, as a keyboard does (accented
// letters included, which QTest::keyClicks cannot send).
void teclar(QWidget *campo, const QString &texto)
{
    campo->setFocus();
    for (const QChar c : texto) {
        // A line edit inserts the text carried by the key event, so the key code can stay unknown.
        // That is what lets letters such as "ã" or "ç" through, one event each, while anything
        // that reacts to typing still sees every character on its own.
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &solta);
    }
}

// Tables that keep a copy of the student's name in NOME_ALUNO and must follow a rename. The order
// matters: init already gives student 1 a row in the first two, so the rename test fills the
// others with mid(2). A table added here needs either a row from init or a place after the second
// entry with the columns ID, ID_ALUNO, NOME_ALUNO and ID_MATRICULA.
const QStringList kCopias{QStringLiteral("RESPONSAVEL_ALUNO"), QStringLiteral("MATRICULA"),
    QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("MENSALIDADES"), QStringLiteral("MATERIAIS_ESC_ALUNO"),
    QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("MATRICULA_MODULO")};

} // namespace

// QtTest calls the private slots: init before and cleanup after each test function, and again for
// each row that a function's _data partner supplies. The helpers above the slots act on the window
// held in w, so a test has to call abrir before it uses them.
class TestJanelaDadosAluno : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;
    // Lives as long as the test object, so the files of all the tests share one folder; a name
    // used twice is simply overwritten. The folder is removed with the object.
    QTemporaryDir m_dir;
    // What TestDatabase::fresh returned for the running test. The tests that print or read
    // installation settings pass it to TestProgramDir.
    QString m_banco;

    // Finds a control of the open window by its object name, at any depth. Both the name and the
    // type must fit: asking for a QLabel under a line edit's name finds nothing. A missing control
    // ends the whole run with its name, since the helper returns a pointer and cannot use QVERIFY,
    // which returns without a value.
    template <class T> T *filho(const char *nome)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(nome));
        if (!c)
            qFatal("no control %s", nome);
        return c;
    }
    QPushButton *botao(const char *nome) { return filho<QPushButton>(nome); }
    QLineEdit *edit(const char *nome) { return filho<QLineEdit>(nome); }
    // Sends a real mouse click instead of calling the handler, so a disabled button does not
    // react, just as for a user.
    void clicar(const char *nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }
    // For buttons reached through a pointer, such as those of the photo panels, which are members
    // of TPainelFoto and not looked up by name here.
    void clicar(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // The window, open on a student and enrolment (0: none).
    void abrir(int aluno = 0, int matricula = 0, const QString &nome = QString())
    {
        // Calling this again within a test replaces the window. The new one is built before the
        // assignment destroys the old one, so both exist for a moment, and pointers to controls of
        // the old window must not be used afterwards.
        w = std::make_unique<TFormCadastroAlunos>();
        if (aluno)
            w->GetMatricula(aluno, matricula, nome);
        w->show();
        // Clicks, focus and key events need a window that is really on screen, so the helper waits
        // for that before the test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Opens the additional-information page and then one of its parts: 0 financial guardian, 1
    // pedagogical guardian, 2 contact, 3 medical restrictions. The index goes straight into the
    // array below, so it must lie between 0 and 3. The data rows and the table of prints rely on
    // the same numbering.
    void informacao(int indice)
    {
        clicar(filho<QPushButton>("pnlMenuInfAdicionais"));
        // These are object names of the form and must match it letter for letter, spelling
        // included; otherwise filho ends the run.
        const char *paineis[] = {"pnlInfAdicionalFiananceiro", "pnlInfAdicionalPedagogico", "pnlInfAdicionalContato",
            "pnlInfAdicionalMedicas"};
        clicar(paineis[indice]);
    }
    // A new student typed in, ready to save.
    void novoAluno(const QString &nome)
    {
        clicar(filho<QPushButton>("pnlMenuAluno"));
        clicar(filho<QPushButton>("sbNovoAluno"));
        filho<QLineEdit>("edtNome")->setText(nome);
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("01/02/2000"));
        // A CPF whose check digits are right. The first nine digits weighted 10 down to 2 sum to
        // 295, and 2950 modulo 11 is 2; with that digit added and weights 11 down to 2 the sum is
        // 347, and 3470 modulo 11 is 5. Hence "-25".
        filho<QLineEdit>("edtCPF")->setText(QStringLiteral("529.982.247-25"));
        filho<QLineEdit>("edtEndereco")->setText(QStringLiteral("RUA A"));
        filho<QLineEdit>("edtNumero")->setText(QStringLiteral("12"));
        filho<QLineEdit>("edtWhatsapp")->setText(QStringLiteral("11987654321"));
        filho<QComboBox>("edtEstado")->setCurrentText(QStringLiteral("SP"));
    }

private slots:
    // Runs before each test and each data row on a database of its own, so no test sees rows left
    // by another and ids can be written as constants.
    void init()
    {
        m_banco = TestDatabase::fresh();
        // With the time fixed, the registration date shown for a new row is exactly 01/03/2025,
        // whatever day the tests run on.
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        auto sql = [](const QString &s) { TestDatabase::exec(s); };
        // Student 1 gets an enrolment and a guardian below, while 2 and 3 get neither; that is why
        // 3 can be deleted and 1 cannot. None of them has a birth date, so the tests that edit one
        // of them and save type a date first.
        sql(QStringLiteral(
            "insert into CADASTRO_ALUNO (ID, NOME, NUMERO, DATA_CADASTRO) values (1, 'ANA SOUZA', 5, '2025-01-01')"));
        sql(QStringLiteral(
            "insert into CADASTRO_ALUNO (ID, NOME, NUMERO, DATA_CADASTRO) values (2, 'BRUNO LIMA', 7, '2025-01-01')"));
        sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, NUMERO, DATA_CADASTRO) values (3, 'CARLA SEM NADA', "
                           "9, '2025-01-01')"));
        sql(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values "
                           "(10, 1, 'ANA SOUZA', 'ATIVA')"));
        // The number is untidy on purpose for the messaging test: spaces, brackets, a hyphen and
        // trailing letters must all disappear, leaving 11987654321 in the link.
        sql(QStringLiteral(
            "insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF, ESTATO, WHATSAPP, PARENTESCO) "
            "values (50, 'MARIA SOUZA', 1, 'ANA SOUZA', '111', 'MG', '(11) 9 8765-4321;rm', 'MÃE')"));
        sql(QStringLiteral("insert into MARKETING (ID, MARKETING) values (4, 'INDICAÇÃO')"));
        // Lifts the generated ids of students and guardians far above the seeded 1 to 3 and 50.
        // They cannot collide, and a test can recognise a row made by the program by its id, as in
        // "ID >= 100".
        for (const char *g : {"GEN_CADASTRO_ALUNO_ID", "GEN_RESPONSAVEL_ALUNO_ID"})
            sql(QStringLiteral("alter sequence %1 restart with 100").arg(QString::fromLatin1(g)));
    }
    // QtTest calls this even when the test has failed. The window is destroyed first, while the
    // time is still pinned and this test's database is still the current one; the next init brings
    // a new one.
    void cleanup()
    {
        w.reset();
        Clock::pin({});
    }

    void novoAlunoComoProprioResponsavel_data()
    {
        // The answer given when the save asks whether the student is their own guardian. It
        // decides what is stored, and also which page comes next.
        QTest::addColumn<bool>("proprio");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void novoAlunoComoProprioResponsavel()
    {
        QFETCH(bool, proprio);
        abrir();
        // From here on dialogs take their replies from the queues "answers" and "files", and their
        // texts are recorded. Queue a reply before the click that opens the dialog, because the
        // click returns only after the dialog has been dealt with.
        ScriptedDialogs d;
        novoAluno(QStringLiteral("DAVI NOVO"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Alunos -> INSERINDO UM NOVO ALUNO**"));
        QCOMPARE(filho<QLineEdit>("edtDataCadastro")->text(), QStringLiteral("01/03/2025"));
        // The window must still fit the 1366 x 768 screen given to the test's main macro at the
        // end.
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
        d.files.enqueue(figura(m_dir, QStringLiteral("davi.png"), QSize(40, 60), Qt::red));
        clicar(filho<TPainelFoto>("pnlFotoAluno")->sbBuscarFoto);
        // A birth date that is no date stops the save: nothing written.
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("31/02/2000"));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! Informe um data de nascimento valida"));
        // Three is the number of students that init inserts, so an unchanged count means the
        // refused save wrote no row.
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO")), 3);
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("01/02/2000"));
        // Drops the error recorded by the refused save, so that the texts printed if the next
        // check fails belong to the second save.
        d.clear();
        d.answers.enqueue(proprio);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // The generator chooses the id, so it is looked up by name. A missing row would read as 0
        // and a seeded one as 1 to 3; "id > 3" rules out both, and the dialogs' texts are printed
        // as the likely reason.
        const int id = valor(QStringLiteral("select ID from CADASTRO_ALUNO where NOME = 'DAVI NOVO'")).toInt();
        QVERIFY2(id > 3, qPrintable(d.texts().join(QLatin1Char('/'))));
        QCOMPARE(w->codigoAluno(), id);
        QCOMPARE(filho<QLabel>("lblAluno_Selecionado")->text(), QStringLiteral("Aluno(a): DAVI NOVO"));
        QCOMPARE(tamanhoDaFoto(QStringLiteral("select FOTO from CADASTRO_ALUNO where ID = %1").arg(id)), QSize(40, 60));
        // Two entries although save was pressed twice: the save refused over the birth date must
        // leave nothing in the log.
        QCOMPARE(registros(),
            (QStringList{QStringLiteral("Iniciou o cadastro de um novo aluno"),
                QStringLiteral("Salvou as alterações / edições nos dados do aluno: DAVI NOVO Código: %1").arg(id)}));
        // In SQL a null makes the whole concatenation null. Comparing the joined text therefore
        // also proves that none of the six columns was left without a value.
        const QString responsavel = QStringLiteral(
            "select NOME || '|' || ID_ALUNO || '|' || NOME_ALUNO || '|' || CPF || '|' || ESTATO || '|' || NUMERO "
            "from RESPONSAVEL_ALUNO where ID_ALUNO = %1")
                                        .arg(id);
        // Answered "yes": a guardian row is expected with the student's name, CPF, state, number
        // and photo, and the window goes straight on to the enrolment.
        if (proprio) {
            QCOMPARE(linhas(responsavel),
                QStringList{QStringLiteral("DAVI NOVO|%1|DAVI NOVO|529.982.247-25|SP|12").arg(id)});
            QCOMPARE(tamanhoDaFoto(QStringLiteral("select FOTO from RESPONSAVEL_ALUNO where ID_ALUNO = %1").arg(id)),
                QSize(40, 60));
            // In this tab control page 1 is the guardian and page 2 the enrolment. A window opened
            // on an existing enrolment starts on page 5, as the rename test checks.
            QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 2);
            QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Matrícula"));
            QCOMPARE(filho<QLineEdit>("edtResponsavelNome")->text(), QStringLiteral("DAVI NOVO"));
            // The temporary guardian object has to hold the same person as the new row, with the
            // number as an integer: "12" typed in the student's box becomes 12 here.
            QCOMPARE(TClasseDadosResponsavelTemporario::atual()->NOME, QStringLiteral("DAVI NOVO"));
            QCOMPARE(TClasseDadosResponsavelTemporario::atual()->NUMERO, 12);
            return;
        }
        // Answered "no": no guardian row is made. The window moves to the guardian page, which
        // stays blank and is not yet inserting, as the enabled "new" button shows.
        QVERIFY(linhas(responsavel).isEmpty());
        QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 1);
        QVERIFY(filho<QLineEdit>("edtResponsavelNome")->text().isEmpty());
        QVERIFY(filho<QLineEdit>("edtResponsavelCPF")->text().isEmpty());
        QVERIFY(filho<QPushButton>("sbNovoResponsavel")->isEnabled());
    }

    // Names typed in small letters, accents and all, are kept in upper case
    // (the student's shows so as it is typed; the guardian's, set by the
    // program, is raised when written), and the student window finds the
    // student typed without accents.
    void nomesDigitadosFicamEmMaiusculas()
    {
        abrir();
        ScriptedDialogs d;
        // An empty name, because teclar adds its characters to what is already in the box.
        novoAluno(QString());
        QLineEdit *nome = edit("edtNome");
        teclar(nome, QStringLiteral("joão da conceição"));
        QCOMPARE(nome->text(), QStringLiteral("JOÃO DA CONCEIÇÃO"));
        d.answers.enqueue(false);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        QCOMPARE(linhas(QStringLiteral("select NOME from CADASTRO_ALUNO where ID >= 100")),
            QStringList{QStringLiteral("JOÃO DA CONCEIÇÃO")});
        const int id = w->codigoAluno();
        QVERIFY2(id >= 100, qPrintable(d.texts().join(QLatin1Char('/'))));

        clicar(filho<QPushButton>("sbNovoResponsavel"));
        edit("edtResponsavelNome")->setText(QStringLiteral("josé da conceição"));
        edit("edtParentesco")->setText(QStringLiteral("PAI"));
        edit("edtResponsavelDataNascimento")->setText(QStringLiteral("10/10/1970"));
        // Another CPF with correct check digits, different from the student's: the sums are 162
        // and 204, and 1620 and 2040 modulo 11 give 3 and 5.
        edit("edtResponsavelCPF")->setText(QStringLiteral("111.444.777-35"));
        edit("edtResponsavelNumero")->setText(QStringLiteral("8"));
        filho<QComboBox>("edtResponsavelEstado")->setCurrentText(QStringLiteral("SP"));
        edit("edtResponsavelWhatApp")->setText(QStringLiteral("11988887777"));
        clicar(filho<QPushButton>("sbSalvarResponsavel"));
        // Checks two names in one row: the guardian's, raised when written, and the copy of the
        // student's, which was already in upper case.
        QCOMPARE(
            linhas(
                QStringLiteral("select NOME || '|' || NOME_ALUNO from RESPONSAVEL_ALUNO where ID_ALUNO = %1").arg(id)),
            QStringList{QStringLiteral("JOSÉ DA CONCEIÇÃO|JOÃO DA CONCEIÇÃO")});

        // Found from another student, by a part of the name without accents.
        clicar(filho<QPushButton>("pnlMenuConsultar"));
        auto *campo = filho<QComboBox>("ComboBox1");
        // Moves to student 2 before searching by name. Without this step the new student would
        // still be the one shown, and the last comparison would pass even if the search had found
        // nobody.
        campo->setCurrentIndex(campo->findText(QStringLiteral("Código do aluno")));
        edit("SearchBox1")->setText(QStringLiteral("2"));
        QTest::keyClick(edit("SearchBox1"), Qt::Key_Return);
        QCOMPARE(w->codigoAluno(), 2);
        campo->setCurrentIndex(campo->findText(QStringLiteral("Nome")));
        edit("SearchBox1")->setText(QStringLiteral("joao da conceicao"));
        QTest::keyClick(edit("SearchBox1"), Qt::Key_Return);
        QCOMPARE(w->codigoAluno(), id);
    }

    // A student saved while another's enrolment was shown leaves that
    // enrolment behind: nothing typed next may land on it.
    void novoAlunoDeixaAMatriculaAnterior()
    {
        // The window is opened on an enrolment so that there is something to leave behind; the
        // next check makes sure that it really was loaded.
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        QCOMPARE(w->matricula(), 10);
        ScriptedDialogs d;
        novoAluno(QStringLiteral("ELISA NOVA"));
        d.answers.enqueue(false);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        const int id = valor(QStringLiteral("select ID from CADASTRO_ALUNO where NOME = 'ELISA NOVA'")).toInt();
        QVERIFY2(id > 3, qPrintable(d.texts().join(QLatin1Char('/'))));
        QCOMPARE(w->codigoAluno(), id);
        // The number kept by the window and the label must both be back at zero. Either one left
        // at 10 would tie what is typed next to the enrolment of ANA SOUZA.
        QCOMPARE(w->matricula(), 0);
        QCOMPARE(filho<QLabel>("lblMatriculaSelecionada")->text(), QStringLiteral("Matrícula: 0"));
        QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 1);
        QVERIFY(filho<QPushButton>("sbEditarAluno")->isEnabled());
    }

    // While a new student is typed, the pages of an enrolment show none of
    // the one shown before, and nothing is added to it.
    void novoAlunoEsvaziaAsPaginasDaMatricula()
    {
        // Gives enrolment 10 a financial guardian, so that the page has visible content which must
        // disappear when a new student is begun.
        TestDatabase::exec(QStringLiteral(
            "insert into RESPONSAVEL_FINANCEIRO (ID, ID_ALUNO, MATRICULA, NOME) values (80, 1, 10, 'MARIA SOUZA')"));
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        // Checks that the boxes are filled before the new student is started; otherwise finding
        // them empty afterwards would prove nothing.
        QCOMPARE(edit("edtMatricula")->text(), QStringLiteral("10"));
        QCOMPARE(edit("edtRespFinanceiroNome")->text(), QStringLiteral("MARIA SOUZA"));
        // The student's photo sits in the side menu.
        QCOMPARE(filho<TPainelFoto>("pnlFotoAluno")->parentWidget(), filho<QWidget>("pnlMenuGlobal"));
        clicar(filho<QPushButton>("pnlMenuAluno"));
        clicar("sbNovoAluno");
        QVERIFY(edit("edtMatricula")->text().isEmpty());
        QVERIFY(edit("edtRespFinanceiroNome")->text().isEmpty());
        informacao(0);
        ScriptedDialogs d;
        clicar("sbNovoRespFinanceiro");
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral(
                "ERRO! Você não pode inserir um responsável financeiro sem antes Matricular o aluno(a)")});
        // The one row is the one inserted at the start of the test, so the refusal added nothing
        // to the earlier enrolment.
        QCOMPARE(contar(QStringLiteral("select count(*) from RESPONSAVEL_FINANCEIRO")), 1);
    }

    // A student's file from the first save to a rename, each step logged once.
    void fichaCompletaDoAluno()
    {
        // The enrolment saved below needs a registration type and a package to choose. The
        // package's numbers agree with each other: 10 months at 150 make the 1500 of the price in
        // instalments.
        TestDatabase::exec(QStringLiteral("insert into TIPO_CADASTRO (ID, TIPO) values (1, 'NOVA MATRÍCULA')"));
        TestDatabase::exec(QStringLiteral(
            "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
            "VALOR_POR_PARCELA) values (1, 'CURSO DEZ', 1500, 1500, 1400, 10, 150)"));
        // Stands until the end of the test because the print further down runs within it. It is
        // created before the window, so the window finds it from the start.
        TestProgramDir programa(m_banco);
        abrir();
        ScriptedDialogs d;
        novoAluno(QStringLiteral("FABIO FICHA"));
        // "Yes" gives the student a guardian row at once and opens the enrolment page, so the test
        // can go on to enrol without filling the guardian page.
        d.answers.enqueue(true);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        const int aluno = w->codigoAluno();
        QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 2);
        clicar(filho<QPushButton>("sbNovoMatricula"));
        // comLocalizar runs the click and, in the lookup window it opens, does what its second
        // argument says: escolher picks the row with the given text and cancelar closes the window
        // without a pick. It returns the lookup's title, which other tests compare.
        comLocalizar([&] { clicar(filho<QPushButton>("sbPacote")); }, escolher(QStringLiteral("CURSO DEZ")));
        clicar(filho<QPushButton>("sbSalvarMatricula"));
        const int matricula = w->matricula();
        QVERIFY2(matricula > 0, qPrintable(d.texts().join(QLatin1Char('/'))));
        QCOMPARE(filho<QLineEdit>("edtMatricula")->text(), QString::number(matricula));

        informacao(0);
        // Copies the student's guardian into a new financial guardian. As the student is their own
        // guardian here, FABIO FICHA is the name expected in the log.
        clicar("SpeedButton39");
        edit("edtRespFinanceiroParentesco")->setText(QStringLiteral("O PRÓPRIO"));
        clicar("sbSalvarRespFinanceiro");
        informacao(2);
        clicar("sbNovoContatoAdicional");
        edit("edtContatoAdicionalNome")->setText(QStringLiteral("TIA LU"));
        edit("edtContatoAdicionalParentesco")->setText(QStringLiteral("TIA"));
        clicar("sbSalvarContatoAdicional");
        informacao(3);
        clicar("sbNovoRestricoesMedicas");
        edit("edtRestricoesMedicasFisica")->setText(QStringLiteral("ASMA"));
        clicar("sbSalvarRestricoesMedicas");
        informacao(0);
        const QString pdf = m_dir.filePath(QStringLiteral("ficha.pdf"));
        // The helper prints to a PDF file and returns its text, so finding the student's name
        // shows that the report was filled with data.
        QVERIFY(TestSupport::imprimirEmPdf(botao("SpeedButton42"), d, pdf).contains(QLatin1String("FABIO FICHA")));

        clicar(filho<QPushButton>("pnlMenuAluno"));
        clicar(filho<QPushButton>("sbEditarAluno"));
        filho<QLineEdit>("edtNome")->setText(QStringLiteral("FABIO RENOMEADO"));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // "distinct" makes one comparison cover all the student's rows. A row that was passed over
        // would add the old name to the list, and a table without rows would give an empty list;
        // both fail.
        for (const char *t : {"RESPONSAVEL_ALUNO", "MATRICULA", "MENSALIDADES"})
            QCOMPARE(linhas(QStringLiteral("select distinct NOME_ALUNO from %1 where ID_ALUNO = %2")
                                .arg(QString::fromLatin1(t))
                                .arg(aluno)),
                QStringList{QStringLiteral("FABIO RENOMEADO")});

        informacao(2);
        const int contato = valor(QStringLiteral("select ID from CONTATO_ADICIONAL")).toInt();
        // The deletion asks first, so its "yes" has to be queued before the click.
        d.answers.enqueue(true);
        clicar("sbExcluirContatoAdicional");
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTATO_ADICIONAL")), 0);
        const int financeiro = valor(QStringLiteral("select ID from RESPONSAVEL_FINANCEIRO")).toInt();
        const QString m = QString::number(matricula);
        // The whole history in order. Neither the guardian row made along with the student nor the
        // PDF print has an entry of its own, and the rename logs the old name at its start and the
        // new one when saved. The texts must match the program's wording letter by letter.
        QCOMPARE(registros(),
            (QStringList{QStringLiteral("Iniciou o cadastro de um novo aluno"),
                QStringLiteral("Salvou as alterações / edições nos dados do aluno: FABIO FICHA Código: %1").arg(aluno),
                QStringLiteral("Iniciou o processo de matricula"),
                QStringLiteral("Salvou as alterações / edições da matrícula: %1 Aluno: FABIO FICHA").arg(m),
                QStringLiteral("Iniciou o processor para inseir um novo responsável financeiro"),
                QStringLiteral("Salvou as alterações / edições nos dados do responsável financeiro: %1 FABIO FICHA")
                    .arg(financeiro),
                QStringLiteral("Iniciou o processor para inseir um novo contato adicional"),
                QStringLiteral("Salvou as alterações / edições nos dados do contato adicional: %1 TIA LU").arg(contato),
                QStringLiteral("Iniciou o processor para inseir um nova restrição médica"),
                QStringLiteral(
                    "Salvou as alterações / edições nos dados das restrições médicas: Matrícula: %1 Nome: FABIO FICHA")
                    .arg(m),
                QStringLiteral("Iniciou o processo para editar o cadastro do aluno: %1 Nome: FABIO FICHA").arg(aluno),
                QStringLiteral("Salvou as alterações / edições nos dados do aluno: FABIO RENOMEADO Código: %1")
                    .arg(aluno),
                QStringLiteral("Deletou o Contato Adicional : %1 TIA LU Matrícula: %2").arg(contato).arg(m)}));
    }

    void renomearAlcancaTodasAsCopiasOuNenhuma_data()
    {
        QTest::addColumn<QString>("recusa"); // a table whose copy fails ("": none)
        QTest::newRow("every copy") << QString();
        // One failing copy is enough to show whether the name and all its copies are written
        // together or not at all.
        QTest::newRow("modules refuse") << QStringLiteral("MATRICULA_MODULO");
    }
    void renomearAlcancaTodasAsCopiasOuNenhuma()
    {
        QFETCH(QString, recusa);
        // The number is raised before use, so the five tables get the ids 901 to 905, clear of the
        // seeded rows.
        int id = 900;
        for (const QString &t : kCopias.mid(2))
            TestDatabase::exec(QStringLiteral(
                "insert into %1 (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA) values (%2, 1, 'ANA SOUZA', 10)")
                                   .arg(t)
                                   .arg(++id));
        // The database itself is made to refuse: a trigger raises an exception as soon as the
        // chosen table is updated. The exception has to be created first, because the trigger
        // names it.
        if (!recusa.isEmpty()) {
            TestDatabase::exec(QStringLiteral("create exception E_TESTE 'cópia recusada pelo teste'"));
            TestDatabase::exec(
                QStringLiteral("create trigger T_TESTE for %1 before update as begin exception E_TESTE; end")
                    .arg(recusa));
        }
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        ScriptedDialogs d;
        QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 5);
        clicar(filho<QPushButton>("pnlMenuAluno"));
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("ANA SOUZA"));
        QCOMPARE(
            filho<QLineEdit>("edtDataNascimento")->displayText(), QStringLiteral("  /  /    ")); // no birth date stored
        clicar(filho<QPushButton>("sbEditarAluno"));
        filho<QLineEdit>("edtNome")->setText(QStringLiteral("ANA RENOMEADA"));
        // The date also serves as a second changed column. When the rename is refused, the stored
        // date must still be missing, which shows that the student's own row was taken back as a
        // whole.
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("03/04/2001"));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // After a refusal the old name is expected everywhere: in the student's row and in all the
        // copies, including the tables whose own update would have succeeded.
        const QString esperado = recusa.isEmpty() ? QStringLiteral("ANA RENOMEADA") : QStringLiteral("ANA SOUZA");
        QCOMPARE(valor(QStringLiteral("select NOME from CADASTRO_ALUNO where ID = 1")).toString(), esperado);
        // Walks through the seven tables and expects a single name in each, so a copy left with a
        // different name fails the test.
        for (const QString &t : kCopias)
            QCOMPARE(linhas(QStringLiteral("select distinct NOME_ALUNO from %1 where ID_ALUNO = 1").arg(t)),
                QStringList{esperado});
        if (recusa.isEmpty()) {
            QCOMPARE(registros().last(),
                QStringLiteral("Salvou as alterações / edições nos dados do aluno: ANA RENOMEADA Código: 1"));
            // The side menu names the student anew; the enrolment shown stays.
            QCOMPARE(filho<QLabel>("lblAluno_Selecionado")->text(), QStringLiteral("Aluno(a): ANA RENOMEADA"));
            QCOMPARE(w->matricula(), 10);
            return;
        }
        // The reason is read; the student stays in edit mode, as typed.
        QCOMPARE(d.shown.last().kind, Dialogs::Kind::Error);
        QVERIFY2(d.lastText().startsWith(QStringLiteral("ERRO! Não foi possível atualizar as informações. ")),
            qPrintable(d.lastText()));
        // A null column gives an invalid date, so this checks that the new birth date did not
        // reach the table either.
        QVERIFY(!valor(QStringLiteral("select DATA_NASCIMENTO from CADASTRO_ALUNO where ID = 1")).toDate().isValid());
        QVERIFY(filho<QPushButton>("sbSalvarAluno")->isEnabled());
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("ANA RENOMEADA"));
        QCOMPARE(registros().size(), 1); // only the edit's start
        // With the obstacle gone, the same click must succeed without anything being typed again.
        // That proves the failed save left the edit and its values intact.
        TestDatabase::exec(QStringLiteral("drop trigger T_TESTE"));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        QCOMPARE(valor(QStringLiteral("select NOME from CADASTRO_ALUNO where ID = 1")).toString(),
            QStringLiteral("ANA RENOMEADA"));
    }

    void exclusaoRespondidaNaoNadaRegistra_data()
    {
        QTest::addColumn<int>("aluno");
        QTest::addColumn<int>("pagina"); // -2: student, -1: guardian, 0..3: additional information
        QTest::addColumn<QString>("botao");
        // Goes into the query right after "from", so it may carry a condition. The student's row
        // needs one because init inserts three students; the other tables hold exactly one row.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("log");
        QTest::newRow("student") << 3 << -2 << "sbExcluirAluno"
                                 << "CADASTRO_ALUNO where ID = 3"
                                 << "Excluir o aluno: 3 CARLA SEM NADA";
        QTest::newRow("guardian") << 1 << -1 << "sbExcluirResponsavel"
                                  << "RESPONSAVEL_ALUNO"
                                  << "Excluiu o responsavel: 50 MARIA SOUZA";
        QTest::newRow("financial") << 1 << 0 << "sbExcluirRespFinanceiro"
                                   << "RESPONSAVEL_FINANCEIRO"
                                   << "Deletou o responsavel fiananceiro : 60 PAULO Matrícula: 10";
        QTest::newRow("pedagogical") << 1 << 1 << "sbExcluirRespPedagogico"
                                     << "RESPONSAVEL_PEDAGOGICO"
                                     << "Deletou o responsavel pedagógico : 61 RITA Matrícula: 10";
        QTest::newRow("contact") << 1 << 2 << "sbExcluirContatoAdicional"
                                 << "CONTATO_ADICIONAL"
                                 << "Deletou o Contato Adicional : 62 TIO Matrícula: 10";
        QTest::newRow("medical") << 1 << 3 << "sbExcluirRestricoesMedicas"
                                 << "RESTRICOES_MEDICAS"
                                 << "Deletou as restrições médicas : 63 ANA SOUZA Matrícula: 10";
    }
    void exclusaoRespondidaNaoNadaRegistra()
    {
        QFETCH(int, aluno);
        QFETCH(int, pagina);
        QFETCH(QString, botao);
        QFETCH(QString, tabela);
        QFETCH(QString, log);
        // Picks the row's id and name by the character at index 12. "RESPONSAVEL_" is 12
        // characters long, so that character is 'F' or 'P' for the two guardian tables; in
        // CONTATO_ADICIONAL it is 'I', which falls through to 62 and "TIO".
        for (const char *t : {"RESPONSAVEL_FINANCEIRO", "RESPONSAVEL_PEDAGOGICO", "CONTATO_ADICIONAL"})
            TestDatabase::exec(QStringLiteral("insert into %1 (ID, ID_ALUNO, MATRICULA, NOME) values (%2, 1, 10, '%3')")
                                   .arg(QString::fromLatin1(t))
                                   .arg(t[12] == 'F'      ? 60
                                           : t[12] == 'P' ? 61
                                                          : 62)
                                   .arg(t[12] == 'F'      ? "PAULO"
                                           : t[12] == 'P' ? "RITA"
                                                          : "TIO"));
        TestDatabase::exec(QStringLiteral(
            "insert into RESTRICOES_MEDICAS (ID, ID_ALUNO, ID_MATRICULA, ALIMENTAR) values (63, 1, 10, 'LACTOSE')"));
        // Student 1 is opened with enrolment 10, the student to be deleted without any. The name
        // handed over is "X", yet the log of the medical row must say ANA SOUZA, so a log that
        // simply repeated the name given here would fail.
        abrir(aluno, aluno == 1 ? 10 : 0, QStringLiteral("X"));
        if (pagina == -2)
            clicar(filho<QPushButton>("pnlMenuAluno"));
        else if (pagina == -1)
            clicar(filho<QPushButton>("pnlMenuResponsavel"));
        else
            informacao(pagina);
        const QString contagem = QStringLiteral("select count(*) from ") + tabela;
        // Kept for comparison: a deletion answered "no" must leave even the window's title as it
        // was.
        const QString titulo = w->windowTitle();
        // Works like the scripted dialogs and also records in "abertas", for each question, how
        // many write transactions were open while it was on screen.
        PerguntaVigiada d;
        // First round, answered "no": one question, the row still there, nothing logged and the
        // title unchanged. The second round repeats the same click with "yes", so the difference
        // comes from the answer alone.
        d.answers.enqueue(false);
        // The byte array returned by toLatin1 lives until the end of this statement, so the
        // pointer into it stays valid for the whole click.
        clicar(botao.toLatin1().constData());
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Deseja realmente excluir este registro?")});
        QCOMPARE(contar(contagem), 1);
        QVERIFY(registros().isEmpty());
        QCOMPARE(w->windowTitle(), titulo);
        d.answers.enqueue(true);
        clicar(botao.toLatin1().constData());
        QCOMPARE(contar(contagem), 0);
        QCOMPARE(registros(), QStringList{log});
        // Both questions were up while this desk held no write transaction.
        QCOMPARE(d.abertas, (QList<int>{0, 0}));
        QVERIFY(w->windowTitle().endsWith(QLatin1String("**")));
    }

    void alunoComMatriculaNaoEExcluido()
    {
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        clicar(filho<QPushButton>("pnlMenuAluno"));
        ScriptedDialogs d;
        clicar(filho<QPushButton>("sbExcluirAluno"));
        // No answer is queued and the warning is the only text expected: the refusal comes instead
        // of the question, not after it.
        QCOMPARE(d.texts(),
            QStringList{
                QStringLiteral("ATENÇÃO! Este aluno possui matrículas ou outros registros e não pode ser excluído.")});
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO where ID = 1")), 1);
        QVERIFY(registros().isEmpty());
    }

    void rotulosDeCpf_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("rotulo");
        // The label's normal caption. The test expects it before the check and again after a valid
        // CPF, so a label that is both caption and error message must find its way back to its own
        // text, such as "CPF da mãe".
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("pagina"); // -2 student, -1 guardian, 0/1 financial/pedagogical
        QTest::newRow("student") << "edtCPF"
                                 << "Label8"
                                 << "CPF" << -2;
        QTest::newRow("mother") << "edtCPFMae"
                                << "Label76"
                                << "CPF da mãe" << -2;
        QTest::newRow("father") << "edtCPFPai"
                                << "Label78"
                                << "CPF do pai" << -2;
        QTest::newRow("guardian") << "edtResponsavelCPF"
                                  << "Label29"
                                  << "CPF" << -1;
        QTest::newRow("financial") << "edtRespFinanceiroCPF"
                                   << "Label81"
                                   << "CPF" << 0;
        QTest::newRow("pedagogical") << "edtRespPedagogicoCPF"
                                     << "Label116"
                                     << "CPF" << 1;
    }
    void rotulosDeCpf()
    {
        QFETCH(QString, campo);
        QFETCH(QString, rotulo);
        QFETCH(QString, legenda);
        QFETCH(int, pagina);
        // The student has an enrolment, so the pages that depend on one can be opened as well.
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        if (pagina == -2)
            clicar(filho<QPushButton>("pnlMenuAluno"));
        else if (pagina == -1)
            clicar(filho<QPushButton>("pnlMenuResponsavel"));
        else
            informacao(pagina);
        QLineEdit *e = edit(campo.toLatin1().constData());
        QLabel *r = filho<QLabel>(rotulo.toLatin1().constData());
        QCOMPARE(r->text(), legenda);
        ScriptedDialogs d;
        // The last digit is wrong. For 123456789 the first sum is 210, and 2100 modulo 11 is 10,
        // which counts as 0; the second sum is 255, and 2550 modulo 11 is 9. The CPF would have to
        // end in 09.
        e->setText(QStringLiteral("123.456.789-00"));
        sair(e);
        QCOMPARE(r->text(), QStringLiteral("CPF invalido"));
        QVERIFY(r->styleSheet().contains(QLatin1String("red")));
        e->clear(); // an empty box changes nothing
        sair(e);
        QCOMPARE(r->text(), QStringLiteral("CPF invalido"));
        e->setText(QStringLiteral("529.982.247-25"));
        sair(e);
        QCOMPARE(r->text(), legenda);
        QVERIFY(r->styleSheet().contains(QLatin1String("black")));
        // The verdict on a box is given by its label alone; leaving the box must not open a
        // dialog, whether the CPF is right or wrong.
        QVERIFY(d.shown.isEmpty());
    }

    void cpfRepetidoPerguntaAoInserir()
    {
        // Gives student 2 the very CPF that novoAluno types, so the new student is a duplicate
        // from the start.
        TestDatabase::exec(QStringLiteral("update CADASTRO_ALUNO set CPF = '529.982.247-25' where ID = 2"));
        abrir();
        ScriptedDialogs d;
        novoAluno(QStringLiteral("DUPLICADO"));
        // Leaving the box asks, and the save asks again: "Não" writes nothing.
        d.answers << false << false << false;
        sair(filho<QLineEdit>("edtCPF"));
        QCOMPARE(d.texts().size(), 1);
        QVERIFY(d.lastText().startsWith(QStringLiteral("ATENÇÃO! Já existe um aluno cadastrado com este CPF")));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // At least one more question must come from the save. Since each dialog shown has to be a
        // question, neither an error nor a success message may have slipped in between.
        QVERIFY(d.shown.size() >= 2);
        for (const auto &s : d.shown)
            QCOMPARE(s.kind, Dialogs::Kind::Question);
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO")), 3);
        // Save is still enabled: answering "no" keeps the new student open for correction instead
        // of throwing away what was typed.
        QVERIFY(filho<QPushButton>("sbSalvarAluno")->isEnabled());
    }

    void importarInteressado()
    {
        // Every column that is read back has a value of its own, so a value copied into the wrong
        // box would show. The marketing id 4 is the row that init inserts. The CPF does not
        // compute (its check digits would be 96), and the student is still expected to be stored.
        TestDatabase::exec(QStringLiteral(
            "insert into INTERESSADOS (ID, NOME, DATA_NASCIMENTO, CPF, RG, CEP, ENDERECO, BAIRRO, COMPLEMENTO, "
            "NUMERO, CIDADE, ESTADO, TELEFONE, CELULAR, WHATSAPP, EMAIL, MARKETING, ID_MARKETING) values (7, "
            "'ELISA INTERESSADA', '2001-05-06', '111.222.333-44', 'RG9', '01001-000', 'RUA B', 'CENTRO', 'AP 2', 33, "
            "'SANTOS', 'SP', '(13)3333-4444', '(13)99999-8888', '(13)99999-7777', 'e@x.br', 'INDICAÇÃO', 4)"));
        // A snapshot of the whole prospect row, compared at the end to show that the import only
        // reads it.
        const QVariantHash interessado = TestDatabase::linha(QStringLiteral("INTERESSADOS"), 7);
        abrir(2, 0, QStringLiteral("BRUNO LIMA"));
        clicar(filho<QPushButton>("pnlMenuAluno"));
        ScriptedDialogs d;
        // Closed without a pick: no student is started.
        const QString operacao = filho<QLabel>("lblOperacao")->text();
        comLocalizar([&] { clicar(filho<QPushButton>("sbBuscarInteressados")); }, cancelar);
        QVERIFY(filho<QPushButton>("sbNovoAluno")->isEnabled());
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("BRUNO LIMA"));
        QCOMPARE(filho<QLabel>("lblOperacao")->text(), operacao);
        // Editing: the import gives up and cancels the edit.
        clicar(filho<QPushButton>("sbEditarAluno"));
        // An unsaved change. After the import gives up, the box must show the stored name again,
        // which tells a cancelled edit from one that merely stopped.
        filho<QLineEdit>("edtNome")->setText(QStringLiteral("BRUNO EDITADO"));
        comLocalizar([&] { clicar(filho<QPushButton>("sbBuscarInteressados")); }, escolher(QStringLiteral("ELISA")));
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("BRUNO LIMA"));
        QVERIFY(filho<QPushButton>("sbNovoAluno")->isEnabled());
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO")), 3);
        // Browsing: a new student from the prospect.
        const QString titulo = comLocalizar(
            [&] { clicar(filho<QPushButton>("sbBuscarInteressados")); }, escolher(QStringLiteral("ELISA")));
        QCOMPARE(titulo, QStringLiteral("Localizar interessados"));
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("ELISA INTERESSADA"));
        // Stored as 2001-05-06 and shown with the day first. Both parts are below 13, so a swap of
        // day and month would still be a valid date; only the exact text reveals it.
        QCOMPARE(filho<QLineEdit>("edtDataNascimento")->text(), QStringLiteral("06/05/2001"));
        QCOMPARE(filho<QLineEdit>("edtCPF")->text(), QStringLiteral("111.222.333-44"));
        QCOMPARE(filho<QLineEdit>("edtNumero")->text(), QStringLiteral("33"));
        QCOMPARE(filho<QComboBox>("edtEstado")->currentText(), QStringLiteral("SP"));
        QCOMPARE(filho<QLineEdit>("edtWhatsapp")->text(), QStringLiteral("(13)99999-7777"));
        QCOMPARE(filho<QComboBox>("edtMarketing")->currentText(), QStringLiteral("INDICAÇÃO"));
        QCOMPARE(filho<QLineEdit>("edtDataCadastro")->text(), QStringLiteral("01/03/2025"));
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
        QCOMPARE(
            filho<QLabel>("lblOperacao")->text(), QStringLiteral("Operação -> Aba cadastro de alunos -> Inserindo"));
        d.answers.enqueue(false);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // The marketing source has to arrive both as id and as text. The lines helper joins the
        // columns with "|", which gives "4|INDICAÇÃO|SANTOS".
        QCOMPARE(linhas(QStringLiteral("select ID_MARKETING, MARKETING, CIDADE from CADASTRO_ALUNO where NOME = "
                                       "'ELISA INTERESSADA'")),
            QStringList{QStringLiteral("4|INDICAÇÃO|SANTOS")});
        // The prospect stays as it was; a second lookup closed without a
        // pick does not bring the earlier pick back.
        QCOMPARE(TestDatabase::linha(QStringLiteral("INTERESSADOS"), 7), interessado);
        comLocalizar([&] { clicar(filho<QPushButton>("sbBuscarInteressados")); }, cancelar);
        QVERIFY(filho<QPushButton>("sbNovoAluno")->isEnabled());
        QVERIFY(!filho<QPushButton>("sbSalvarAluno")->isEnabled());
        // The three seeded students plus the imported one; the cancelled lookup added no fifth row
        // and began no insert.
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO")), 4);
    }

    void responsavelReutilizadoEmOutroAluno()
    {
        // Student 1 must start without a guardian, since a student can have only one and the
        // seeded row would block the new one.
        TestDatabase::exec(QStringLiteral("delete from RESPONSAVEL_ALUNO"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                                          "values (20, 2, 'BRUNO LIMA', 'ATIVA')"));
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        ScriptedDialogs d;
        // No guardian has been saved yet, so there is nobody to reuse and the button has to say so
        // instead of opening an empty insert.
        clicar(filho<QPushButton>("SpeedButton11"));
        QCOMPARE(d.texts(), QStringList{QStringLiteral("ERRO! Nenhum responsável foi encontrado")});
        clicar(filho<QPushButton>("sbNovoResponsavel"));
        QCOMPARE(
            w->windowTitle(), QStringLiteral("Alunos e Matrículas -> Responsável -> INSERINDO UM NOVO RESPONSÁVEL**"));
        filho<QLineEdit>("edtResponsavelNome")->setText(QStringLiteral("JOANA MÃE"));
        filho<QLineEdit>("edtParentesco")->setText(QStringLiteral("MÃE"));
        filho<QLineEdit>("edtResponsavelDataNascimento")->setText(QStringLiteral("10/10/1970"));
        filho<QLineEdit>("edtResponsavelCPF")->setText(QStringLiteral("529.982.247-25"));
        filho<QLineEdit>("edtResponsavelNumero")->setText(QStringLiteral("88"));
        filho<QComboBox>("edtResponsavelEstado")->setCurrentText(QStringLiteral("RJ"));
        filho<QLineEdit>("edtResponsavelWhatApp")->setText(QStringLiteral("21988887777"));
        d.files.enqueue(figura(m_dir, QStringLiteral("joana.png"), QSize(30, 45), Qt::blue));
        clicar(filho<TPainelFoto>("pnlFotoResponsavel")->sbBuscarFoto);
        // Forgets the dialogs shown so far, so the rest of the test starts with an empty record.
        d.clear();
        clicar(filho<QPushButton>("sbSalvarResponsavel"));
        QCOMPARE(filho<QTabWidget>("PageControl1")->currentIndex(), 2);
        QCOMPARE(registros().last(),
            QStringLiteral("Salvou as alterações / edições nos dados do responsável: %1 JOANA MÃE")
                .arg(valor(QStringLiteral("select ID from RESPONSAVEL_ALUNO where ID_ALUNO = 1")).toInt()));

        // Another student, the same guardian with one click.
        filho<QComboBox>("ComboBox1")
            ->setCurrentIndex(filho<QComboBox>("ComboBox1")->findText(QStringLiteral("Código do aluno")));
        clicar(filho<QPushButton>("pnlMenuConsultar"));
        filho<QLineEdit>("SearchBox1")->setText(QStringLiteral("2"));
        QTest::keyClick(filho<QLineEdit>("SearchBox1"), Qt::Key_Return);
        QCOMPARE(w->codigoAluno(), 2);
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        // Student 2 has no guardian, so the page must be blank; JOANA appearing already here would
        // mean that data of the previous student was left on it.
        QVERIFY(filho<QLineEdit>("edtResponsavelNome")->text().isEmpty());
        clicar(filho<QPushButton>("SpeedButton11"));
        QCOMPARE(filho<QLineEdit>("edtResponsavelNome")->text(), QStringLiteral("JOANA MÃE"));
        QCOMPARE(filho<QComboBox>("edtResponsavelEstado")->currentText(), QStringLiteral("RJ"));
        QCOMPARE(filho<QLineEdit>("edtResponsavelDataNascimento")->text(), QStringLiteral("10/10/1970"));
        // The relationship is typed again for this student. The comparison below leaves it out,
        // together with the student's id and name, and looks at the person's own data.
        filho<QLineEdit>("edtParentesco")->setText(QStringLiteral("MÃE"));
        clicar(filho<QPushButton>("sbSalvarResponsavel"));
        const QString dados =
            QStringLiteral("select NOME || '|' || CPF || '|' || NUMERO || '|' || ESTATO || '|' || WHATSAPP || '|' || "
                           "DATA_NASCIMENTO from RESPONSAVEL_ALUNO where ID_ALUNO = %1");
        QCOMPARE(linhas(dados.arg(2)), linhas(dados.arg(1)));
        // Two empty results would also be equal, so the row count makes sure that the comparison
        // above really had a guardian on both sides.
        QCOMPARE(linhas(dados.arg(2)).size(), 1);
        QCOMPARE(tamanhoDaFoto(QStringLiteral("select FOTO from RESPONSAVEL_ALUNO where ID_ALUNO = 2")), QSize(30, 45));
        // One guardian per student.
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        d.clear();
        clicar(filho<QPushButton>("SpeedButton11"));
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from RESPONSAVEL_ALUNO where ID_ALUNO = 2")), 1);
    }

    // Phones typed as a user types them on the student and guardian pages,
    // then saved: a landline and a mobile each kept in its form, an empty
    // box kept as that box's blank, a number of another size refused with
    // the field's caption and nothing saved.
    void telefonesDigitados_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado"); // empty: refused
        QTest::addColumn<QString>("rotulo");
        // The message with a gap for the caption of the box. The student's box is called "Telefone
        // Fixo" and the guardian's "Telefone", so the two refusals differ in that word only.
        const QString recusa = QStringLiteral("ERRO! Informe um telefone valido para o campo %1: o DDD e o número, com "
                                              "10 dígitos (fixo) ou 11 (celular).");
        // The number of digits decides the form: 10 are split 2-4-4 as (11)3333-4444, and 11 are
        // split 2-5-4 as (11)93333-4444. Both forms are accepted in the landline and in the mobile
        // boxes.
        QTest::newRow("student landline, 10 digits") << "aluno"
                                                     << "edtTelefone"
                                                     << "TELEFONE"
                                                     << "1133334444"
                                                     << "(11)3333-4444"
                                                     << "";
        QTest::newRow("student landline, 11 digits") << "aluno"
                                                     << "edtTelefone"
                                                     << "TELEFONE"
                                                     << "11933334444"
                                                     << "(11)93333-4444"
                                                     << "";
        // An empty box is stored as its blank form, not as null. This one has five spaces after
        // the bracket, while the guardian's phone further down has four, so the two expected texts
        // are not interchangeable.
        QTest::newRow("student landline, empty") << "aluno"
                                                 << "edtTelefone"
                                                 << "TELEFONE"
                                                 << ""
                                                 << "(  )     -    "
                                                 << "";
        // Nine digits are an area code and only seven more, which fits neither form.
        QTest::newRow("student landline, 9 digits") << "aluno"
                                                    << "edtTelefone"
                                                    << "TELEFONE"
                                                    << "113333444"
                                                    << "" << recusa.arg(QStringLiteral("Telefone Fixo"));
        QTest::newRow("student mobile, 10 digits") << "aluno"
                                                   << "edtCelular"
                                                   << "CELULAR"
                                                   << "1133334444"
                                                   << "(11)3333-4444"
                                                   << "";
        // The twelfth digit finds no room: 119333344445 keeps its first eleven digits and loses
        // the final 5.
        QTest::newRow("student mobile, 12 digits") << "aluno"
                                                   << "edtCelular"
                                                   << "CELULAR"
                                                   << "119333344445"
                                                   << "(11)93333-4444"
                                                   << "";
        // Letters are skipped as they are typed and do not use up a place, so 11x9333y34444 leaves
        // the eleven digits 11933334444.
        QTest::newRow("student mobile, letters") << "aluno"
                                                 << "edtCelular"
                                                 << "CELULAR"
                                                 << "11x9333y34444"
                                                 << "(11)93333-4444"
                                                 << "";
        QTest::newRow("guardian phone, 11 digits") << "responsavel"
                                                   << "edtResponsavelTelefone"
                                                   << "TELEFONE"
                                                   << "11933334444"
                                                   << "(11)93333-4444"
                                                   << "";
        QTest::newRow("guardian phone, 10 digits") << "responsavel"
                                                   << "edtResponsavelTelefone"
                                                   << "TELEFONE"
                                                   << "1133334444"
                                                   << "(11)3333-4444"
                                                   << "";
        QTest::newRow("guardian phone, empty") << "responsavel"
                                               << "edtResponsavelTelefone"
                                               << "TELEFONE"
                                               << ""
                                               << "(  )    -    "
                                               << "";
        QTest::newRow("guardian phone, 9 digits") << "responsavel"
                                                  << "edtResponsavelTelefone"
                                                  << "TELEFONE"
                                                  << "113333444"
                                                  << "" << recusa.arg(QStringLiteral("Telefone"));
        QTest::newRow("guardian mobile, 10 digits") << "responsavel"
                                                    << "edtResponsavelCelular"
                                                    << "CELULAR"
                                                    << "2133334444"
                                                    << "(21)3333-4444"
                                                    << "";
    }
    void telefonesDigitados()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, campo);
        QFETCH(QString, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QString, rotulo);
        const bool aluno = pagina == QLatin1String("aluno");
        QString consulta;
        // Each branch brings its page to the point of saving with everything valid except perhaps
        // the phone, and prepares the query that reads back the one column under test. On the
        // guardian's side the seeded row has to go first, because a second guardian would be
        // refused.
        if (aluno) {
            abrir();
            novoAluno(QStringLiteral("DAVI NOVO"));
            consulta = QStringLiteral("select %1 from CADASTRO_ALUNO where NOME = 'DAVI NOVO'").arg(coluna);
        } else {
            TestDatabase::exec(QStringLiteral("delete from RESPONSAVEL_ALUNO"));
            abrir(1, 10, QStringLiteral("ANA SOUZA"));
            clicar(filho<QPushButton>("pnlMenuResponsavel"));
            clicar(filho<QPushButton>("sbNovoResponsavel"));
            filho<QLineEdit>("edtResponsavelNome")->setText(QStringLiteral("JOANA MÃE"));
            filho<QLineEdit>("edtParentesco")->setText(QStringLiteral("MÃE"));
            filho<QLineEdit>("edtResponsavelDataNascimento")->setText(QStringLiteral("10/10/1970"));
            filho<QLineEdit>("edtResponsavelCPF")->setText(QStringLiteral("529.982.247-25"));
            consulta = QStringLiteral("select %1 from RESPONSAVEL_ALUNO where ID_ALUNO = 1").arg(coluna);
        }
        QLineEdit *e = edit(qPrintable(campo));
        // The click lands in the middle of the box, where a user may well click too, and the
        // digits must still end up in order. They are then sent key by key, because setText would
        // pass by the handling of single keys.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, digitado);
        ScriptedDialogs d;
        d.answers.enqueue(false); // the student is not their own guardian
        clicar(aluno ? "sbSalvarAluno" : "sbSalvarResponsavel");
        if (gravado.isEmpty()) {
            // The joined texts must equal the refusal exactly, so no second message may appear.
            // The query must find no row at all: the whole record is held back, not just the
            // phone.
            QCOMPARE(d.texts().join(QLatin1Char('/')), rotulo);
            QVERIFY(linhas(consulta).isEmpty());
            return;
        }
        QCOMPARE(linhas(consulta), QStringList{gravado});
    }

    void buscarResponsavelPelaLocalizacao()
    {
        abrir(2, 0, QStringLiteral("BRUNO LIMA"));
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        // The time is moved on after the window has opened. The registration date and time
        // expected below can therefore only come from the moment of the pick, not from the opening
        // of the window and not from the guardian found.
        Clock::pin(QDateTime(QDate(2025, 3, 2), QTime(14, 30, 5)));
        const QString titulo =
            comLocalizar([&] { clicar(filho<QPushButton>("SpeedButton16")); }, escolher(QStringLiteral("MARIA")));
        QCOMPARE(titulo, QStringLiteral("Localizar responsável"));
        QCOMPARE(filho<QLineEdit>("edtResponsavelNome")->text(), QStringLiteral("MARIA SOUZA"));
        QCOMPARE(filho<QComboBox>("edtResponsavelEstado")->currentText(), QStringLiteral("MG"));
        QCOMPARE(filho<QLineEdit>("edtResponsavelDataDeCadastro")->text(), QStringLiteral("02/03/2025"));
        QCOMPARE(filho<QLineEdit>("edtResponsavelHorarioDeCadastro")->text(), QStringLiteral("14:30:05"));
        // The found guardian is the start of a new row for this student: "new" is blocked and
        // "save" is waiting, with nothing written yet.
        QVERIFY(!filho<QPushButton>("sbNovoResponsavel")->isEnabled());
        QVERIFY(filho<QPushButton>("sbSalvarResponsavel")->isEnabled());
    }

    // The guardian just saved on the guardian page is the one reused as the
    // financial guardian; her house number left empty is no refusal, on the
    // guardian page nor on the financial one.
    void responsavelRecemGravadoReutilizado()
    {
        TestDatabase::exec(QStringLiteral("delete from RESPONSAVEL_ALUNO"));
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        clicar(filho<QPushButton>("sbNovoResponsavel"));
        filho<QLineEdit>("edtResponsavelNome")->setText(QStringLiteral("JOANA MÃE"));
        filho<QLineEdit>("edtParentesco")->setText(QStringLiteral("MÃE"));
        filho<QLineEdit>("edtResponsavelDataNascimento")->setText(QStringLiteral("10/10/1970"));
        filho<QLineEdit>("edtResponsavelCPF")->setText(QStringLiteral("529.982.247-25"));
        edit("edtResponsavelNumero")->setText(QStringLiteral("12"));
        ScriptedDialogs d;
        clicar(filho<QPushButton>("sbSalvarResponsavel"));
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select NOME, NUMERO from RESPONSAVEL_ALUNO")),
            QStringList{QStringLiteral("JOANA MÃE|12")});
        // Empties the record, so that the check after the reuse proves that pressing "new" and
        // then the reuse button opens no dialog at all.
        d.clear();
        informacao(0);
        // "Novo" first, then the reuse: the empty new row is filled, not
        // written.
        clicar("sbNovoRespFinanceiro");
        clicar("SpeedButton39");
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('/'))));
        QCOMPARE(edit("edtRespFinanceiroNome")->text(), QStringLiteral("JOANA MÃE"));
        QCOMPARE(edit("edtRespFinanceiroCPF")->text(), QStringLiteral("529.982.247-25"));
        QCOMPARE(edit("edtRespFinanceiroNumero")->text(), QStringLiteral("12"));
        // No house number: saved without one.
        edit("edtRespFinanceiroNumero")->clear();
        clicar("sbSalvarRespFinanceiro");
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // Turns a missing number into -1, which the lines can show. This tells "no number" from a
        // stored 0, which would appear as 0.
        QCOMPARE(linhas(QStringLiteral("select NOME, CPF, coalesce(NUMERO, -1) from RESPONSAVEL_FINANCEIRO")),
            QStringList{QStringLiteral("JOANA MÃE|529.982.247-25|-1")});
    }

    void informacoesAdicionais()
    {
        // No enrolment shown: refused.
        abrir(2, 0, QStringLiteral("BRUNO LIMA"));
        informacao(0);
        ScriptedDialogs d;
        clicar("sbNovoRespFinanceiro");
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral(
                "ERRO! Você não pode inserir um responsável financeiro sem antes Matricular o aluno(a)")});
        QVERIFY(registros().isEmpty());

        // The guardian's data reused as financial guardian, state into "UF".
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        informacao(0);
        d.clear();
        // No "new" is pressed first: the reuse starts the insert by itself, as the title shows. No
        // guardian was saved in this window, so the data has to come from the seeded row of MARIA
        // SOUZA.
        clicar("SpeedButton39");
        QCOMPARE(edit("edtRespFinanceiroNome")->text(), QStringLiteral("MARIA SOUZA"));
        QCOMPARE(filho<QComboBox>("edtRespFinanceiroUF")->currentText(), QStringLiteral("MG"));
        QCOMPARE(w->windowTitle(),
            QStringLiteral(
                "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> INSERINDO UM NOVO RESPONSÁVEL FINANCEIRO**"));
        edit("edtRespFinanceiroNumero")->setText(QStringLiteral("3"));
        clicar("sbSalvarRespFinanceiro");
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, MATRICULA, NOME, UF, NUMERO from RESPONSAVEL_FINANCEIRO")),
            QStringList{QStringLiteral("1|10|MARIA SOUZA|MG|3")});
        QCOMPARE(w->windowTitle(), QStringLiteral("Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO FINANCEIRO"));
        const int id = valor(QStringLiteral("select ID from RESPONSAVEL_FINANCEIRO")).toInt();
        // The list starts with the accepted insert, so the attempt refused for student 2 at the
        // beginning has left no entry.
        QCOMPARE(registros(),
            (QStringList{QStringLiteral("Iniciou o processor para inseir um novo responsável financeiro"),
                QStringLiteral("Salvou as alterações / edições nos dados do responsável financeiro: %1 MARIA SOUZA")
                    .arg(id)}));
        // A second financial guardian is refused.
        clicar("sbNovoRespFinanceiro");
        QCOMPARE(d.shown.last().kind, Dialogs::Kind::Error);
        QCOMPARE(contar(QStringLiteral("select count(*) from RESPONSAVEL_FINANCEIRO")), 1);
        // F2 on the financial sub-page is its "Novo"; on the contact sub-page nothing.
        informacao(2);
        d.clear();
        QTest::keyClick(w.get(), Qt::Key_F2);
        QVERIFY(d.shown.isEmpty());
        QVERIFY(botao("sbNovoContatoAdicional")->isEnabled());

        // A contact and the restrictions, each once.
        clicar("sbNovoContatoAdicional");
        edit("edtContatoAdicionalNome")->setText(QStringLiteral("TIO JOÃO"));
        edit("edtContatoAdicionalParentesco")->setText(QStringLiteral("TIO"));
        clicar("sbSalvarContatoAdicional");
        informacao(3);
        clicar("sbNovoRestricoesMedicas");
        edit("edtRestricoesMedicasAlimentar")->setText(QStringLiteral("LACTOSE"));
        clicar("sbSalvarRestricoesMedicas");
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, MATRICULA, NOME from CONTATO_ADICIONAL")),
            QStringList{QStringLiteral("1|10|TIO JOÃO")});
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, ID_MATRICULA, ALIMENTAR from RESTRICOES_MEDICAS")),
            QStringList{QStringLiteral("1|10|LACTOSE")});
        QCOMPARE(registros().last(),
            QStringLiteral(
                "Salvou as alterações / edições nos dados das restrições médicas: Matrícula: 10 Nome: ANA SOUZA"));

        // The four prints over the shown enrolment's rows.
        TestProgramDir programa(m_banco);
        // This row is written past the window, so the window is opened again below in order to
        // load it.
        TestDatabase::exec(QStringLiteral("insert into RESPONSAVEL_PEDAGOGICO (ID, ID_ALUNO, MATRICULA, NOME) values "
                                          "(70, 1, 10, 'RITA PROFESSORA')"));
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        // Pairs each print button with a text that its report must contain. The position in the
        // table is also the page number given to informacao, so the order must stay financial,
        // pedagogical, contact, medical.
        const char *impressoes[][2] = {{"SpeedButton42", "MARIA SOUZA"}, {"SpeedButton43", "RITA PROFESSORA"},
            {"SpeedButton45", "TIO JOÃO"}, {"SpeedButton47", "LACTOSE"}};
        for (int i = 0; i < 4; ++i) {
            informacao(i);
            const QString pdf = m_dir.filePath(QStringLiteral("info%1.pdf").arg(i));
            const QString texto = TestSupport::imprimirEmPdf(botao(impressoes[i][0]), d, pdf);
            // The expected texts are UTF-8 literals, so "TIO JOÃO" has to be converted as UTF-8 to
            // match the text of the report.
            QVERIFY2(texto.contains(QString::fromUtf8(impressoes[i][1])), qPrintable(texto));
        }
    }

    void cepDosQuatroEnderecos()
    {
        TestProgramDir programa(m_banco);
        // The guardian page can only start an insert while the student has no guardian.
        TestDatabase::exec(QStringLiteral("delete from RESPONSAVEL_ALUNO"));
        ServidorCep servidor;
        InstallationSettings::Values v;
        v.postalCodeServiceUrl = servidor.url();
        // The address of the test's own server is written to the settings before the window is
        // opened, so that the lookups go there and not to a public service.
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), v);
        // The reply holds two addresses, with a different street, district and state in each. The
        // values expected below are those of the last one, and the CEP box itself changes from
        // 01001-000 to 01001-001.
        servidor.corpo = QStringLiteral(
            R"([{"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "bairro": "Sé",
                 "localidade": "São Paulo", "uf": "SP"},
                {"cep": "01001-001", "logradouro": "Avenida Paulista", "complemento": "", "bairro": "Bela Vista",
                 "localidade": "São Paulo", "uf": "RJ"}])")
                             .toUtf8();
        abrir(1, 10, QStringLiteral("ANA"));
        ScriptedDialogs d;
        // One address block of the window: how to reach its page, the button that starts an
        // insert, the lookup button, and the boxes that the answer fills.
        struct Grupo
        {
            std::function<void()> pagina;
            const char *novo, *botao, *cep, *endereco, *bairro, *estado;
        };
        // The student's page has to come last. Its "new" button starts another student and empties
        // the pages of the enrolment, which the financial and pedagogical blocks still need. It
        // also leaves the student page in insert mode for the unknown CEP after the loop.
        const QList<Grupo> grupos{
            {[&] { clicar(filho<QPushButton>("pnlMenuResponsavel")); }, "sbNovoResponsavel", "SpeedButton2",
                "edtResponsavelCEP", "edtResponsavelEndereco", "edtResponsavelBairro", "edtResponsavelEstado"},
            {[&] { informacao(0); }, "sbNovoRespFinanceiro", "SpeedButton37", "edtRespFinanceiroCEP",
                "edtRespFinanceiroEndereco", "edtRespFinanceiroBairro", "edtRespFinanceiroUF"},
            {[&] { informacao(1); }, "sbNovoRespPedagogico", "SpeedButton38", "edtRespPedagogicoCEP",
                "edtRespPedagogicoEndereco", "edtRespPedagogicoBairro", "edtRespPedagogicoUF"},
            {[&] { clicar(filho<QPushButton>("pnlMenuAluno")); }, "sbNovoAluno", "SpeedButton5", "edtCEP",
                "edtEndereco", "edtBairro", "edtEstado"},
        };
        for (const Grupo &g : grupos) {
            g.pagina();
            // Browsing: no lookup.
            edit(g.cep)->setText(QStringLiteral("01001000"));
            // Clears the requests of the previous block, so the next checks count only what this
            // block asks for.
            servidor.pedidos.clear();
            clicar(g.botao);
            QVERIFY(servidor.pedidos.isEmpty());
            clicar(g.novo);
            edit(g.cep)->setText(QStringLiteral("01001000"));
            clicar(g.botao);
            // Exactly one request, carrying the eight digits without the hyphen that the box
            // displays.
            QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("GET /ws/01001000/json/ HTTP/1.1")});
            QCOMPARE(edit(g.cep)->text(), QStringLiteral("01001-001"));
            QCOMPARE(edit(g.endereco)->text(), QStringLiteral("Avenida Paulista"));
            QCOMPARE(edit(g.bairro)->text(), QStringLiteral("Bela Vista"));
            QCOMPARE(filho<QComboBox>(g.estado)->currentText(), QStringLiteral("RJ"));
        }
        // An unknown CEP: its message, no field changed.
        servidor.corpo = R"({"erro": true})";
        filho<QLineEdit>("edtCEP")->setText(QStringLiteral("99999-999"));
        d.clear();
        clicar(filho<QPushButton>("SpeedButton5"));
        QCOMPARE(d.texts(), QStringList{QStringLiteral("ERRO! CEP 99999-999 não encontrado.")});
        // The street still comes from the successful lookup in the loop, so this shows that a
        // failed lookup does not blank the boxes.
        QCOMPARE(filho<QLineEdit>("edtEndereco")->text(), QStringLiteral("Avenida Paulista"));
        QCOMPARE(filho<QLineEdit>("edtCEP")->text(), QStringLiteral("99999-999"));
    }

    void mensagensPeloWhatsapp()
    {
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        // Records what would be opened or started, so the test can read the links without any
        // messaging program being launched.
        RecordingShell shell;
        clicar(filho<QPushButton>("pnlMenuResponsavel"));
        clicar(filho<QPushButton>("SpeedButton53"));
        filho<QAction>("EnviarResponsavelApp1")->trigger();
        // The button and the menu action must build the same link. The stored "(11) 9
        // 8765-4321;rm" is reduced to its digits, so nothing else from that column can end up in
        // the link.
        QCOMPARE(shell.opened,
            (QStringList{QStringLiteral("whatsapp://send?phone=11987654321"),
                QStringLiteral("whatsapp://send?phone=11987654321")}));
        QVERIFY(shell.started.isEmpty());
        // A student without a number opens nothing.
        clicar(filho<QPushButton>("pnlMenuAluno"));
        clicar(filho<QPushButton>("SpeedButton54"));
        // Still the two links from the guardian page: the student has no number, so no link with
        // an empty phone may be opened.
        QCOMPARE(shell.opened.size(), 2);
    }

    void fotoApagadaSomeEIntocadaFica()
    {
        QImage i(20, 25, QImage::Format_RGB32);
        i.fill(Qt::green);
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "JPG");
        // The picture is passed as a bound parameter because its bytes cannot stand in the text of
        // the statement. Both students get the same bytes: one photo is to be deleted, the other
        // to be left alone.
        for (int id : {1, 2})
            SqlDataSet::execute(QStringLiteral("update CADASTRO_ALUNO set FOTO = :F where ID = :I"),
                {{QStringLiteral("F"), jpeg}, {QStringLiteral("I"), id}});
        abrir(1, 10, QStringLiteral("ANA SOUZA"));
        clicar(filho<QPushButton>("pnlMenuAluno"));
        ScriptedDialogs d;
        // Browsing: the photo cannot change.
        clicar(filho<TPainelFoto>("pnlFotoAluno")->sbBuscarFoto);
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Você deve selecionar e clicar no botão \"Editar\" na aba do aluno "
                                       "para que possa alterar a foto do aluno")});
        clicar(filho<QPushButton>("sbEditarAluno"));
        {
            // No camera on this computer: its warning, nothing else.
            CamerasDeTeste cameras;
            // Empties the list of devices that the program is shown, so the result does not depend
            // on the computer running the test. The surrounding block ends this arrangement before
            // the test goes on.
            cameras.dispositivos.clear();
            d.clear();
            clicar(filho<TPainelFoto>("pnlFotoAluno")->sbAtivarCamera);
            QCOMPARE(
                d.texts(), QStringList{QStringLiteral("ATENÇÃO! Nenhuma câmera foi encontrada neste computador.")});
        }
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("01/01/2001"));
        clicar(filho<TPainelFoto>("pnlFotoAluno")->sbLimparImagem);
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // A deleted photo must be stored as null, not as an empty or a blank picture.
        QVERIFY(valor(QStringLiteral("select FOTO from CADASTRO_ALUNO where ID = 1")).isNull());
        // A file that is no picture: its error, the photo as it was.
        abrir(2, 0, QStringLiteral("BRUNO LIMA"));
        clicar(filho<QPushButton>("pnlMenuAluno"));
        clicar(filho<QPushButton>("sbEditarAluno"));
        // The name looks like a picture but the content is plain text, so the refusal has to come
        // from reading the file and not from its suffix.
        QFile lixo(m_dir.filePath(QStringLiteral("lixo.jpg")));
        QVERIFY(lixo.open(QIODevice::WriteOnly));
        lixo.write("não é figura");
        // Closing writes the buffered text to disk; the program opens the same file by name a few
        // lines below.
        lixo.close();
        d.clear();
        d.files.enqueue(lixo.fileName());
        clicar(filho<TPainelFoto>("pnlFotoAluno")->sbBuscarFoto);
        QCOMPARE(d.shown.size(), 1);
        filho<QLineEdit>("edtDataNascimento")->setText(QStringLiteral("01/01/2001"));
        clicar(filho<QPushButton>("sbSalvarAluno"));
        // Compares the bytes, not just the size. Decoding and saving a JPEG again would normally
        // change them, so this also shows that saving another field does not rewrite an untouched
        // photo.
        QCOMPARE(valor(QStringLiteral("select FOTO from CADASTRO_ALUNO where ID = 2")).toByteArray(), jpeg);
    }
};

// Passes the screen size that the checks on the window's width and height refer to. The include
// that follows has to stay after the class: a Q_OBJECT class defined in a source file gets its
// generated code that way.
BRV_TEST_MAIN_TELA(TestJanelaDadosAluno, 1366, 768)
#include "tst_janela_dados_aluno.moc"
