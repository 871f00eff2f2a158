// The student's guardians (legal, financial, pedagogical), additional
// contact and medical restrictions: what their setters refuse and how, the
// one row a student may have of each, what a save writes and says, the
// delete question, the lists' captions and the CSV export.
#include "Aplicacao.h"
#include "Classe.Cadastro.Responsavel.Financeiro.h"
#include "Classe.Cadastro.Responsavel.Pedagogico.h"
#include "Classe.Contato.Adicional.h"
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Classe.Restricoes.Medicas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// The pinned clock's time. It differs from the form's default registration date and hour
// (10/03/2025, 14:05:00), so a stored "now" can't be mistaken for a typed value.
const QDateTime AGORA(QDate(2025, 3, 12), QTime(9, 30, 15));

// The guardian tabs' controls, filled with valid values.
struct Aba : QWidget
{
    // Must stay the first members: default initializers run in declaration order, and each edit()
    // call below already uses the layout and the hash.
    QVBoxLayout *colunas = new QVBoxLayout(this);
    // Finds a box by the key the test rows carry in their "campo" column. It owns nothing; the
    // boxes are children of this widget.
    QHash<QString, QLineEdit *> edits;

    // Builds a box, registers it under its key and returns it, so one member initializer does all
    // three. An empty mask leaves the box free, which is what lets a row type "12a" into a numeric
    // field.
    QLineEdit *edit(const QString &chave, const QString &texto, const QString &mascara = QString())
    {
        auto *e = new QLineEdit(this);
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        // Set after the mask, which then shapes the text: "11987654321" becomes "(11)98765-4321".
        e->setText(texto);
        colunas->addWidget(e);
        edits.insert(chave, e);
        return e;
    }
    // Gives a null pointer for an unknown key, hence the check in recusa() before the box is used.
    QLineEdit *operator[](const QString &chave) const { return edits.value(chave); }

    // Each default passes its own setter, so a test that spoils one box knows which setter must
    // refuse. Student 1 and enrolment 10 are the values the saves are later checked against.
    QLineEdit *nome = edit("nome", "ANA RESPONSÁVEL");
    QLineEdit *aluno = edit("aluno", "1");
    QLineEdit *matricula = edit("matricula", "10");
    QLineEdit *nascimento = edit("nascimento", "05/06/1980", "00/00/0000");
    QLineEdit *cadastro = edit("cadastro", "10/03/2025", "00/00/0000");
    QLineEdit *hora = edit("hora", "14:05:00", "00:00:00");
    QLineEdit *numero = edit("numero", "120");
    QLineEdit *parentesco = edit("parentesco", "MÃE");
    QLineEdit *telefone = edit("telefone", "", "(00)0000-0000");
    QLineEdit *celular = edit("celular", "11987654321", "(00)00000-0000");
    QLineEdit *whatsapp = edit("whatsapp", "", "(00)00000-0000");
    // Feeds the text fields whose content doesn't matter to a test (CPF, address, e-mail, notes
    // and so on), and holds the focus, so that a setter moving the focus elsewhere shows up.
    QLineEdit *livre = edit("livre", "LIVRE");
    // Used for the state and, in the guardian's save, for the marital status as well.
    QComboBox *estado = new QComboBox(this);

    Aba()
    {
        // Adding items to an empty combo box makes the first one current, so saves hold "SP"
        // without a selection being made.
        estado->addItems({QStringLiteral("SP"), QStringLiteral("RJ")});
        colunas->addWidget(estado);
    }
    // Shown and active, the focus on a box no setter reads.
    bool mostrar()
    {
        show();
        activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so focus
        // checks would mean nothing without this wait. Callers wrap the result in QVERIFY.
        if (!QTest::qWaitForWindowActive(this))
            return false;
        livre->setFocus();
        return true;
    }
};

// The window's saves, in its order.
void salvar(iCadastroResponsavel &e, Aba &a, int idAluno = 1, const QString &nomeAluno = QStringLiteral("CAIO"),
    const std::optional<QByteArray> &foto = std::nullopt)
{
    // Runs the setters as one chain that ends in gravar(). A setter that refuses throws, which
    // leaves the chain at that point, so the later setters and the save are not reached. The
    // student's id and name are plain arguments here, so changing the "aluno" box has no effect on
    // this save.
    e.getNOME(a.nome)
        .getID_ALUNO(idAluno)
        .getNOME_ALUNO(nomeAluno)
        .getDATA_NASCIMENTO(a.nascimento)
        .getDATA_CADASTRO(a.cadastro)
        .getHORA_CADASTRO(a.hora)
        .getCPF(a.livre)
        .getRG(a.livre)
        .getORGAO_EXPEDIDOR(a.livre)
        .getENDERECO(a.livre)
        .getBAIRRO(a.livre)
        .getNUMERO(a.numero)
        .getCOMPLEMENTO(a.livre)
        .getCEP(a.livre)
        .getCIDADE(a.livre)
        .getESTATO(a.estado)
        .getTELEFONE(a.telefone)
        .getCELULAR(a.celular)
        .getWHATSAPP(a.whatsapp)
        .getEMAIL(a.livre)
        .getNACIONALIDADE(a.livre)
        .getFOTO(foto)
        .getOBS(a.livre)
        .getESTADO_CIVIL(a.estado)
        .getPROFISSAO(a.livre)
        .getPARENTESCO(a.parentesco)
        .gravar();
}

template <class I> void salvar(iResponsavelMatricula<I> &e, Aba &a)
{
    e.getID_ALUNO(a.aluno)
        .getMATRICULA(a.matricula)
        .getNOME(a.nome)
        .getCPF(a.livre)
        .getRG(a.livre)
        .getORGAO_EXPEDIDOR(a.livre)
        .getPARENTESCO(a.parentesco)
        .getENDERECO(a.livre)
        .getBAIRRO(a.livre)
        .getNUMERO(a.numero)
        .getCOMPLEMENTO(a.livre)
        .getCEP(a.livre)
        .getCIDADE(a.livre)
        .getUF(a.estado)
        .getEMAIL(a.livre)
        .getTELEFONE(a.telefone)
        .getCELULAR(a.celular)
        .getWHATSAPP(a.whatsapp)
        .getOBS(a.livre)
        .gravar();
}

// Same order as the enrolment guardians' save, reduced to the fields a contact has. Student and
// enrolment come from boxes here too.
void salvar(iContatoAdicional &e, Aba &a)
{
    e.getID_ALUNO(a.aluno)
        .getMATRICULA(a.matricula)
        .getNOME(a.nome)
        .getPARENTESCO(a.parentesco)
        .getEMAIL(a.livre)
        .getTELEFONE(a.telefone)
        .getCELULAR(a.celular)
        .getWHATSAPP(a.whatsapp)
        .getOBS(a.livre)
        .gravar();
}

// The four restriction texts share one box, so clearing "livre" empties all of them at once. The
// enrolment setter has another name here, as has its column, ID_MATRICULA.
void salvar(iRestricoesMedicas &e, Aba &a)
{
    e.getID_ALUNO(a.aluno)
        .getID_MATRICULA(a.matricula)
        .getALIMENTAR(a.livre)
        .getFISICA(a.livre)
        .getMENTAL(a.livre)
        .getOUTROS(a.livre)
        .gravar();
}

// The table name is spliced into the text because SQL takes no parameter in that place; callers
// pass fixed names from this file.
int contar(const QString &tabela)
{
    return SqlDataSet::scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
}

// Takes the highest ID as the newest row, which fits tests that save through one entity in a fresh
// database. After an edit it reads the same row again, since no row was added.
QVariantHash ultimo(const QString &tabela)
{
    return TestDatabase::linha(
        tabela, SqlDataSet::scalar(QStringLiteral("select max(ID) from %1").arg(tabela)).toInt());
}

// One record of the five: its table, a new entity and its window's save.
struct Registro
{
    // Also used by the tests to count rows, insert rows directly and attach a trigger.
    QString tabela;
    // Hands the entity out under the interface common to the five, so one test body can insert,
    // open and delete whichever record it was given.
    std::function<std::shared_ptr<iOperacoesCadastro>()> criar;
    // This callback and the two after it cast the entity back to its own interface. The cast is on
    // a reference and throws std::bad_cast on a mismatch, so pass them an entity made by criar of
    // the same Registro.
    std::function<void(iOperacoesCadastro &, Aba &)> salvar;
    // Asks whether the student with this id may get a row; it throws EAbort after a dialog if
    // there is one already.
    std::function<void(iOperacoesCadastro &, int)> verificar;
    // Tells whether the entity's latest delete request really removed the row.
    std::function<bool(iOperacoesCadastro &)> excluiu;
};

// Turns the key in a test row into the record's callbacks. The interface named in each cast is
// what selects the matching salvar() overload. Keys other than the four compared end at the last
// return, the one used for "restricoes".
Registro registroDe(const QString &nome)
{
    // This save runs with the overload's defaults, student 1 named CAIO, whatever the "aluno" box
    // holds. A test that needs another student has to call salvar() itself.
    if (nome == QLatin1String("responsavel"))
        return {QStringLiteral("RESPONSAVEL_ALUNO"), [] { return TClasseEntityCadastroResponsavel::New(); },
            [](iOperacoesCadastro &e, Aba &a) { salvar(dynamic_cast<iCadastroResponsavel &>(e), a); },
            [](iOperacoesCadastro &e, int id) { dynamic_cast<iCadastroResponsavel &>(e).verificarResponsavel(id); },
            [](iOperacoesCadastro &e) { return dynamic_cast<iCadastroResponsavel &>(e).excluiu(); }};
    if (nome == QLatin1String("financeiro"))
        return {QStringLiteral("RESPONSAVEL_FINANCEIRO"), [] { return TEntityResponsavelFinanceiro::New(); },
            [](iOperacoesCadastro &e, Aba &a) { salvar(dynamic_cast<iResponsavelFinanceiro &>(e), a); },
            [](iOperacoesCadastro &e, int id) { dynamic_cast<iResponsavelFinanceiro &>(e).verificarResponsavel(id); },
            [](iOperacoesCadastro &e) { return dynamic_cast<iResponsavelFinanceiro &>(e).excluiu(); }};
    if (nome == QLatin1String("pedagogico"))
        return {QStringLiteral("RESPONSAVEL_PEDAGOGICO"), [] { return TEntityRespPedagogico::New(); },
            [](iOperacoesCadastro &e, Aba &a) { salvar(dynamic_cast<iResponsavelPedagogico &>(e), a); },
            [](iOperacoesCadastro &e, int id) { dynamic_cast<iResponsavelPedagogico &>(e).verificarResponsavel(id); },
            [](iOperacoesCadastro &e) { return dynamic_cast<iResponsavelPedagogico &>(e).excluiu(); }};
    if (nome == QLatin1String("contato"))
        return {QStringLiteral("CONTATO_ADICIONAL"), [] { return TEntityContatoAdicional::New(); },
            [](iOperacoesCadastro &e, Aba &a) { salvar(dynamic_cast<iContatoAdicional &>(e), a); },
            [](iOperacoesCadastro &e, int id) { dynamic_cast<iContatoAdicional &>(e).verificarContato(id); },
            [](iOperacoesCadastro &e) { return dynamic_cast<iContatoAdicional &>(e).excluiu(); }};
    return {QStringLiteral("RESTRICOES_MEDICAS"), [] { return TEntityRestricoesMedicas::New(); },
        [](iOperacoesCadastro &e, Aba &a) { salvar(dynamic_cast<iRestricoesMedicas &>(e), a); },
        [](iOperacoesCadastro &e, int id) { dynamic_cast<iRestricoesMedicas &>(e).verificarRestricoes(id); },
        [](iOperacoesCadastro &e) { return dynamic_cast<iRestricoesMedicas &>(e).excluiu(); }};
}

// A row of the record for a student, saved under an enrolment.
void linhaDoAluno(const QString &tabela, int id, int aluno, int matricula)
{
    // The tables differ in their enrolment column: the guardian's has none in this insert, the
    // restrictions call it ID_MATRICULA, the other three MATRICULA. The leading comma is part of
    // the piece, so an empty piece leaves valid SQL.
    const QString colunaMatricula = tabela == QLatin1String("RESPONSAVEL_ALUNO") ? QString()
        : tabela == QLatin1String("RESTRICOES_MEDICAS")                          ? QStringLiteral(", ID_MATRICULA")
                                                                                 : QStringLiteral(", MATRICULA");
    // Written directly in SQL, so no setter or dialog takes part. For CONTATO_ADICIONAL with 500,
    // 1, 10 it reads "(ID, ID_ALUNO, MATRICULA) values (500, 1, 10)"; for RESPONSAVEL_ALUNO, "(ID,
    // ID_ALUNO) values (500, 1)".
    TestDatabase::exec(QStringLiteral("insert into %1 (ID, ID_ALUNO%2) values (%3, %4%5)")
                           .arg(tabela, colunaMatricula)
                           .arg(id)
                           .arg(aluno)
                           .arg(colunaMatricula.isEmpty() ? QString() : QStringLiteral(", %1").arg(matricula)));
}

// The fields of one CSV line, quoted values read back whole (a quoted value
// may hold ";", doubled quotes and line breaks).
QList<QStringList> lerCsv(const QString &texto)
{
    // Walks the text once, holding the finished lines, the current line, the current value and
    // whether it is inside quotes. A value is stored when its ";" is met, so the format must put
    // one after the last value too: "1;ANA;" and a line break give two fields.
    QList<QStringList> linhas;
    QStringList linha;
    QString valor;
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (aspas) {
            // Tested before the single quote, or the first of a doubled pair would end the value.
            // Inside quotes, JR"" yields JR" and the index skips the second mark. The size check
            // keeps the look-ahead within the text when a quote is its last character.
            if (c == QLatin1Char('"') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('"')) {
                valor += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                aspas = false;
            } else {
                // Separators and line breaks land here while inside quotes and so stay part of the
                // value.
                valor += c;
            }
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char(';')) {
            // Reached outside quotes only, as are the line-break cases below. A carriage return
            // there is dropped, so both "\r\n" and "\n" end a line.
            linha << valor;
            valor.clear();
        } else if (c == QLatin1Char('\r')) {
        } else if (c == QLatin1Char('\n')) {
            // A line counts once its line break is met, so a break at the end of the file adds no
            // empty line after it.
            linhas << linha;
            linha.clear();
        } else {
            valor += c;
        }
    }
    return linhas;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data, with init() and cleanup() around every run. recusa() and colunasDaRecusa() stand outside
// the slots section, so they are helpers and not tests.
class TestResponsaveis : public QObject
{
    Q_OBJECT

    // Sets one box, saves the record and checks the refusal: its text, its
    // box, where the focus went, and that nothing was written.
    void recusa(const QString &nomeRegistro)
    {
        // QFETCH reads the row of the test now running, so it works from this helper as long as
        // the calling slot has a _data slot built on colunasDaRecusa().
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(int, caixa);
        QFETCH(bool, foco);
        const Registro r = registroDe(nomeRegistro);
        ScriptedDialogs dialogs;
        Aba aba;
        // The window has to be active before the save, because the focus is compared after it.
        QVERIFY(aba.mostrar());
        QLineEdit *controle = aba[campo];
        QVERIFY(controle);
        // Changes one box of an otherwise valid form. setText does not move the focus, which stays
        // on "livre" until a setter takes it.
        controle->setText(texto);
        auto e = r.criar();
        e->opInserir();
        // Two kinds of refusal: a negative "caixa" expects an exception that carries the message,
        // any other value expects a dialog of that kind followed by EAbort.
        if (caixa < 0) {
            // No box of its own: the conversion error, for the handler to show.
            try {
                r.salvar(*e, aba);
                QFAIL("saved");
            } catch (const EAbort &) {
                // EAbort is what a setter throws after its own dialog, so for these rows it is the
                // wrong outcome.
                QFAIL("aborted silently");
            } catch (const Exception &erro) {
                // The error must quote what was typed, such as "12a". For a row with empty text
                // contains() is true anyway, so there the exception's type is the whole check.
                QVERIFY2(erro.message().contains(texto), qPrintable(erro.message()));
            }
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(EAbort, r.salvar(*e, aba));
            // Compares the full list, so a second dialog after the refusal would fail as well.
            QCOMPARE(dialogs.texts(), QStringList{mensagem});
            QCOMPARE(int(dialogs.shown.first().kind), caixa);
            // With "foco" true the refused box must have taken the focus; with false the focus
            // must still be on "livre".
            QCOMPARE(QApplication::focusWidget(), foco ? controle : aba.livre);
        }
        QCOMPARE(contar(r.tabela), 0);
        // Still inserting after the refusal, so the user can correct the box and save again
        // without starting over.
        QCOMPARE(e->dados().state(), DataSet::State::Insert);
    }

    // The columns must exist before the first newRow(), and each row streams its values in this
    // order. Rows with -1 leave "mensagem" empty, as recusa() does not read it for them.
    static void colunasDaRecusa()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("caixa"); // -1: the conversion error
        QTest::addColumn<bool>("foco");
    }

private slots:
    void init()
    {
        // Every data row starts with empty tables, which is what lets the tests compare row counts
        // with 0, 1 or 2.
        TestDatabase::fresh();
        Clock::pin(AGORA);
    }
    // Runs after failed tests too, so the time pinned in init() is replaced whatever the outcome.
    void cleanup() { Clock::pin({}); }

    // ------------------------------------------------------------ refusals

    void theGuardianRefuses_data()
    {
        colunasDaRecusa();
        // The "caixa" column is an int, because it also has to hold -1, so the dialog kind is
        // converted here.
        const int erro = int(Dialogs::Kind::Error);
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ERRO! Informe o nome do responsável do aluno" << erro << true;
        QTest::newRow("no birth date") << "nascimento"
                                       << ""
                                       << "ERRO! Informe uma data de nascimento valida" << erro << true;
        // Fits the input mask digit for digit but is no calendar date, so it is the setter that
        // has to notice.
        QTest::newRow("31/02/2000") << "nascimento"
                                    << "31/02/2000"
                                    << "ERRO! Informe uma data de nascimento valida" << erro << true;
        // A wrong registration date is refused, while an empty one is accepted and replaced by the
        // current day (see emptyRegistrationBoxesAreTodayAndNow).
        QTest::newRow("registration 31/02/2000") << "cadastro"
                                                 << "31/02/2000"
                                                 << "ERRO! Informe uma data de cadastro valida" << erro << true;
        // The mask accepts any digits, so hour 25 gets as far as the setter.
        QTest::newRow("25:00:00") << "hora"
                                  << "25:00:00"
                                  << "ERRO! Informe uma horário valido" << erro << true;
        // The guardian needs a house number: an empty box and "12a" get the same refusal.
        QTest::newRow("no number") << "numero"
                                   << ""
                                   << "ERRO! Informe um valor para o campo Número valido" << erro << true;
        QTest::newRow("12a") << "numero"
                             << "12a"
                             << "ERRO! Informe um valor para o campo Número valido" << erro << true;
    }
    void theGuardianRefuses() { recusa(QStringLiteral("responsavel")); }

    // The student's id and name come from the window, not from a box.
    void theGuardianRefusesNoStudent_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        // An id of 0 stands for no student chosen and is refused although the name is filled in.
        QTest::newRow("id 0") << 0 << "CAIO"
                              << "ERRO! Você deve informar o códgio do aluno";
        QTest::newRow("no name") << 1 << ""
                                 << "ERRO! Você deve informar o nome do aluno";
    }
    void theGuardianRefusesNoStudent()
    {
        QFETCH(int, id);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        Aba aba;
        QVERIFY(aba.mostrar());
        auto e = TClasseEntityCadastroResponsavel::New();
        e->inserir();
        // Calls salvar() directly, since the Registro callback would use the default student
        // instead of this row's id and name.
        QVERIFY_THROWS_EXCEPTION(EAbort, salvar(*e, aba, id, nome));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The refused value has no box that could take the focus, so it stays where mostrar() put
        // it.
        QCOMPARE(QApplication::focusWidget(), aba.livre);
        QCOMPARE(contar(QStringLiteral("RESPONSAVEL_ALUNO")), 0);
    }

    void theFinancialGuardianRefuses_data()
    {
        colunasDaRecusa();
        // The guardian refuses with an error box; the financial and pedagogical guardians, the
        // contact and the restrictions refuse with a warning.
        const int aviso = int(Dialogs::Kind::Warning);
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ATENÇÃO! Informe o nome do responsável financeiro" << aviso << true;
        QTest::newRow("no relationship") << "parentesco"
                                         << ""
                                         << "ATENÇÃO! Informe o parentesco do responsável" << aviso << true;
        // From here on the rows expect no dialog: the value is turned into a number and the failed
        // conversion is what reaches the caller.
        QTest::newRow("student 12a") << "aluno"
                                     << "12a"
                                     << "" << -1 << false;
        // An empty enrolment fails as a conversion too, whereas an empty house number is accepted
        // by this same record.
        QTest::newRow("no enrolment") << "matricula"
                                      << ""
                                      << "" << -1 << false;
        QTest::newRow("number 12a") << "numero"
                                    << "12a"
                                    << "" << -1 << false;
    }
    void theFinancialGuardianRefuses() { recusa(QStringLiteral("financeiro")); }

    // Not every address has a house number: the financial guardian is saved
    // without one, and the row holds none.
    void theFinancialGuardianNeedsNoHouseNumber()
    {
        const Registro r = registroDe(QStringLiteral("financeiro"));
        ScriptedDialogs dialogs;
        Aba aba;
        // The form isn't shown in this test, as no focus is compared.
        aba.numero->clear();
        auto e = r.criar();
        e->opInserir();
        r.salvar(*e, aba);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(contar(r.tabela), 1);
        // Null and not 0, so a missing house number can be told from a number that was typed.
        QVERIFY(ultimo(r.tabela).value("NUMERO").isNull());
    }

    void thePedagogicalGuardianRefuses_data()
    {
        colunasDaRecusa();
        const int aviso = int(Dialogs::Kind::Warning);
        // The texts are compared letter by letter, and "aluno(a)" and "aluno" swap places: an
        // empty student box gives the first and "12a" the second, while for the enrolment box it
        // is the other way round.
        QTest::newRow("no student") << "aluno"
                                    << ""
                                    << "ATENÇÃO! Selecione o aluno(a) antes de cadastrar o responsável Pedagógico"
                                    << aviso << false;
        QTest::newRow("student 12a") << "aluno"
                                     << "12a"
                                     << "ATENÇÃO! Selecione o aluno antes de cadastrar o responsável Pedagógico"
                                     << aviso << false;
        QTest::newRow("no enrolment") << "matricula"
                                      << ""
                                      << "ATENÇÃO! Selecione o aluno antes de cadastrar o responsável Pedagógico"
                                      << aviso << false;
        QTest::newRow("enrolment 12a") << "matricula"
                                       << "12a"
                                       << "ATENÇÃO! Selecione o aluno(a) antes de cadastrar o responsável Pedagógico"
                                       << aviso << false;
        // A missing name leaves the focus alone here, while the relationship and the number below
        // do take it.
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ATENÇÃO! Informe o nome do responsável Pedagógico" << aviso << false;
        QTest::newRow("no relationship") << "parentesco"
                                         << ""
                                         << "ATENÇÃO! Informe o parentesco do responsável" << aviso << true;
        // The pedagogical guardian requires the house number that the financial one can do
        // without.
        QTest::newRow("no number") << "numero"
                                   << ""
                                   << "ATENÇÃO! Informe um número valido para o endereço" << aviso << true;
        QTest::newRow("12a") << "numero"
                             << "12a"
                             << "ATENÇÃO! Informe um número valido para o endereço" << aviso << true;
    }
    void thePedagogicalGuardianRefuses() { recusa(QStringLiteral("pedagogico")); }

    void theContactRefuses_data()
    {
        colunasDaRecusa();
        const int aviso = int(Dialogs::Kind::Warning);
        // The same box can fail in two ways: empty, the student or enrolment is refused with a
        // warning and gets the focus; as "12a", it ends in the conversion error of the last two
        // rows.
        QTest::newRow("no student") << "aluno"
                                    << ""
                                    << "ATENÇÃO! Informe o código do aluno" << aviso << true;
        QTest::newRow("no enrolment") << "matricula"
                                      << ""
                                      << "ATENÇÃO! Informe a matrícula do aluno" << aviso << true;
        QTest::newRow("no name") << "nome"
                                 << ""
                                 << "ATENÇÃO! Informe o nome do contato" << aviso << true;
        QTest::newRow("no relationship") << "parentesco"
                                         << ""
                                         << "ATENÇÃO! Informe o parentesco" << aviso << true;
        QTest::newRow("student 12a") << "aluno"
                                     << "12a"
                                     << "" << -1 << false;
        QTest::newRow("enrolment 12a") << "matricula"
                                       << "12a"
                                       << "" << -1 << false;
    }
    void theContactRefuses() { recusa(QStringLiteral("contato")); }

    void theRestrictionsRefuse_data()
    {
        colunasDaRecusa();
        const int aviso = int(Dialogs::Kind::Warning);
        // Shared by both rows: a missing student and a missing enrolment give the same message,
        // and neither takes the focus.
        const char *texto = "ATENÇÃO! Informe o aluno que deseja inserir as informações";
        QTest::newRow("no student") << "aluno"
                                    << "" << texto << aviso << false;
        QTest::newRow("no enrolment") << "matricula"
                                      << "" << texto << aviso << false;
        QTest::newRow("student 12a") << "aluno"
                                     << "12a"
                                     << "" << -1 << false;
        QTest::newRow("enrolment 12a") << "matricula"
                                       << "12a"
                                       << "" << -1 << false;
    }
    void theRestrictionsRefuse() { recusa(QStringLiteral("restricoes")); }

    // ------------------------------------------------------------ one row a student

    void aSecondRowIsRefused_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("mensagem");
        // The space at the end of each text is part of the exact comparison.
        QTest::newRow("guardian") << "responsavel"
                                  << "ERRO! O aluno já possui um responsável cadastrado ";
        QTest::newRow("financial") << "financeiro"
                                   << "ERRO! O aluno já possui um responsável financeiro cadastrado ";
        QTest::newRow("pedagogical") << "pedagogico"
                                     << "ERRO! O aluno já possui um responsável pedagógico cadastrado ";
        QTest::newRow("contact") << "contato"
                                 << "ERRO! O aluno já possui um contato adicional cadastrado. ";
        // The text says "ATENÇÃO!", yet the dialog kind checked below is Error, as for the other
        // four records.
        QTest::newRow("restrictions") << "restricoes"
                                      << "ATENÇÃO! O aluno já possui restrições médicas cadastradas ";
    }
    void aSecondRowIsRefused()
    {
        QFETCH(QString, registro);
        QFETCH(QString, mensagem);
        const Registro r = registroDe(registro);
        // Student 1 has two enrolments; the row was saved under the first.
        linhaDoAluno(r.tabela, 500, 1, 10);
        ScriptedDialogs dialogs;
        auto e = r.criar();
        // The check takes just the student's id. It runs before any insert is begun, so the
        // refusal comes before the user has filled in a form.
        QVERIFY_THROWS_EXCEPTION(EAbort, r.verificar(*e, 1));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);

        // Another student goes on and saves a row of theirs.
        dialogs.clear();
        // The same entity is used again on purpose: a refusal for student 1 must not carry over to
        // student 2.
        r.verificar(*e, 2);
        QVERIFY(dialogs.shown.isEmpty());
        Aba aba;
        // These two boxes serve the records that read the student from the form; the guardian
        // takes its id from the argument below.
        aba.aluno->setText(QStringLiteral("2"));
        aba.matricula->setText(QStringLiteral("20"));
        e->opInserir();
        // r.salvar would store the guardian under its default student 1, so this record is saved
        // through the overload with id 2.
        if (registro == QLatin1String("responsavel"))
            salvar(dynamic_cast<iCadastroResponsavel &>(*e), aba, 2);
        else
            r.salvar(*e, aba);
        // The row placed by SQL plus the one just saved.
        QCOMPARE(contar(r.tabela), 2);

        // Student 1, shown under the second enrolment, is refused still.
        QVERIFY_THROWS_EXCEPTION(EAbort, r.verificar(*e, 1));
    }

    // ------------------------------------------------------------ saves

    void aGuardianSaveStoresItsValues()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        aba.parentesco->clear(); // free in this table
        auto e = TClasseEntityCadastroResponsavel::New();
        e->inserir();
        // Id and name differ from the defaults, so the checks below prove that the arguments were
        // stored.
        salvar(*e, aba, 7, QStringLiteral("CAIO LIMA"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QVariantHash r = ultimo(QStringLiteral("RESPONSAVEL_ALUNO"));
        QCOMPARE(r.value("NOME").toString(), QStringLiteral("ANA RESPONSÁVEL"));
        QCOMPARE(r.value("ID_ALUNO").toInt(), 7);
        QCOMPARE(r.value("NOME_ALUNO").toString(), QStringLiteral("CAIO LIMA"));
        // toString() gives an empty string for null as well, so this accepts either form of "no
        // relationship".
        QCOMPARE(r.value("PARENTESCO").toString(), QString());
        // Dates are read day first: "05/06/1980" is 5 June, not 6 May.
        QCOMPARE(r.value("DATA_NASCIMENTO").toDate(), QDate(1980, 6, 5));
        QCOMPARE(r.value("DATA_CADASTRO").toDate(), QDate(2025, 3, 10));
        QCOMPARE(r.value("HORA_CADASTRO").toTime(), QTime(14, 5));
        QCOMPARE(r.value("ESTATO").toString(), QStringLiteral("SP"));
        QCOMPARE(r.value("NUMERO").toInt(), 120);
        // An empty masked box is stored as its mask with blanks, not as null or an empty text. The
        // mobile masks have five places before the dash, the landline four.
        QCOMPARE(r.value("TELEFONE").toString(), QStringLiteral("(  )    -    "));
        QCOMPARE(r.value("CELULAR").toString(), QStringLiteral("(11)98765-4321"));
        QCOMPARE(r.value("WHATSAPP").toString(), QStringLiteral("(  )     -    "));
        QVERIFY(r.value("FOTO").isNull()); // saved without a picture
    }

    void emptyRegistrationBoxesAreTodayAndNow()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        // Both are emptied because the defaults would be stored as typed.
        aba.cadastro->clear();
        aba.hora->clear();
        auto e = TClasseEntityCadastroResponsavel::New();
        e->inserir();
        salvar(*e, aba);
        const QVariantHash r = ultimo(QStringLiteral("RESPONSAVEL_ALUNO"));
        // An exact match, down to the 15 seconds, is possible because init() pinned the clock.
        QCOMPARE(r.value("DATA_CADASTRO").toDate(), AGORA.date());
        QCOMPARE(r.value("HORA_CADASTRO").toTime(), AGORA.time());
    }

    void theGuardianPhotoBelongsToOneSave()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = TClasseEntityCadastroResponsavel::New();
        // The space after the last escape is needed: a hex escape takes in every hex digit that
        // follows, so the "f" of "foto" would otherwise be read as part of it.
        const QByteArray jpeg("\xFF\xD8\xFF\xE0 foto do responsável");
        e->inserir();
        // The photo argument has three meanings: data replaces the stored photo, nullopt (the
        // default) leaves it as it is, and an empty array removes it. The three saves of this test
        // go through them in that order.
        salvar(*e, aba, 1, QStringLiteral("CAIO"), jpeg);
        QCOMPARE(ultimo(QStringLiteral("RESPONSAVEL_ALUNO")).value("FOTO").toByteArray(), jpeg);
        // None handed over: the stored photo stays.
        e->editar();
        // A changed name proves that the second save wrote the row, so the unchanged photo isn't
        // just the sign of a save that did nothing.
        aba.nome->setText(QStringLiteral("ANA MARIA"));
        salvar(*e, aba);
        QCOMPARE(ultimo(QStringLiteral("RESPONSAVEL_ALUNO")).value("NOME").toString(), QStringLiteral("ANA MARIA"));
        QCOMPARE(ultimo(QStringLiteral("RESPONSAVEL_ALUNO")).value("FOTO").toByteArray(), jpeg);
        // Empty data clears it.
        e->editar();
        salvar(*e, aba, 1, QStringLiteral("CAIO"), QByteArray());
        // Read from the same row, as editing adds none; the column becomes null.
        QVERIFY(ultimo(QStringLiteral("RESPONSAVEL_ALUNO")).value("FOTO").isNull());
    }

    void theFinancialAndPedagogicalSavesStoreTheirValues_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::newRow("financial") << "financeiro";
        QTest::newRow("pedagogical") << "pedagogico";
    }
    void theFinancialAndPedagogicalSavesStoreTheirValues()
    {
        QFETCH(QString, registro);
        const Registro r = registroDe(registro);
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = r.criar();
        e->opInserir();
        r.salvar(*e, aba);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QVariantHash v = ultimo(r.tabela);
        // Student, enrolment and number come from text boxes ("1", "10", "120") and must arrive as
        // numbers.
        QCOMPARE(v.value("ID_ALUNO").toInt(), 1);
        QCOMPARE(v.value("MATRICULA").toInt(), 10);
        QCOMPARE(v.value("PARENTESCO").toString(), QStringLiteral("MÃE"));
        QCOMPARE(v.value("UF").toString(), QStringLiteral("SP"));
        QCOMPARE(v.value("NUMERO").toInt(), 120);
        // As for the guardian, empty phone boxes leave the blank mask in the row.
        QCOMPARE(v.value("TELEFONE").toString(), QStringLiteral("(  )    -    "));
        QCOMPARE(v.value("WHATSAPP").toString(), QStringLiteral("(  )     -    "));
    }

    // The contact says its success; the restrictions are saved without a
    // word, even with four empty texts.
    void theContactSaysSoTheRestrictionsDoNot()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        auto contato = TEntityContatoAdicional::New();
        contato->inserir();
        salvar(*contato, aba);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(
            ultimo(QStringLiteral("CONTATO_ADICIONAL")).value("CELULAR").toString(), QStringLiteral("(11)98765-4321"));

        // Drops the contact's success message, so the empty list checked below speaks for the
        // restrictions alone.
        dialogs.clear();
        // All four restriction setters read this box, so this one call empties them together.
        aba.livre->clear();
        auto restricoes = TEntityRestricoesMedicas::New();
        restricoes->inserir();
        salvar(*restricoes, aba);
        QVERIFY(dialogs.shown.isEmpty());
        const QVariantHash r = ultimo(QStringLiteral("RESTRICOES_MEDICAS"));
        QCOMPARE(r.value("ID_MATRICULA").toInt(), 10);
        QCOMPARE(r.value("ALIMENTAR").toString(), QString());
    }

    // A failed save tells its own text before the database's.
    void aFailedSaveSaysWhichRecord_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("prefixo");
        // Each prefix ends in a space, which parts the record's own text from the database's text
        // that follows it.
        QTest::newRow("guardian") << "responsavel"
                                  << "ERRO! Não foi possível salvar as informações no banco de dados. ";
        QTest::newRow("financial") << "financeiro"
                                   << "ERRO! Não foi possível salvar as informações do responsável financeiro. ";
        QTest::newRow("pedagogical") << "pedagogico"
                                     << "ERRO! Não foi possível salvar as informações do responsável pedagogico. ";
        QTest::newRow("contact") << "contato"
                                 << "ERRO! Não foi possível salvar as informaçòes do contato adicional. ";
        QTest::newRow("restrictions") << "restricoes"
                                      << "ERRO! Não foi possível salvar as informações no banco de dados. ";
    }
    void aFailedSaveSaysWhichRecord()
    {
        QFETCH(QString, registro);
        QFETCH(QString, prefixo);
        const Registro r = registroDe(registro);
        // Makes the database itself reject the insert with a known text, so the values pass all
        // setters and the failure comes from gravar(). The next fresh() gives a database without
        // the exception and the trigger.
        TestDatabase::exec(QStringLiteral("create exception E_TESTE 'gravação recusada pelo teste'"));
        TestDatabase::exec(QStringLiteral("create trigger T_TESTE for %1 before insert as begin exception E_TESTE; end")
                               .arg(r.tabela));
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = r.criar();
        e->opInserir();
        // The database error does not reach the caller as such: the entity shows it in a dialog
        // and leaves with EAbort.
        QVERIFY_THROWS_EXCEPTION(EAbort, r.salvar(*e, aba));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY2(dialogs.lastText().startsWith(prefixo), qPrintable(dialogs.lastText()));
        // The database's own reason must still be in the message, after the prefix.
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("gravação recusada pelo teste")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(contar(r.tabela), 0);
    }

    // ------------------------------------------------------------ delete

    void theDeleteQuestion_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("naoEncerra"); // "Não" ends the window's handler
        QTest::newRow("guardian") << "responsavel" << true;
        QTest::newRow("financial") << "financeiro" << false;
        QTest::newRow("pedagogical") << "pedagogico" << false;
        QTest::newRow("contact") << "contato" << false;
        QTest::newRow("restrictions") << "restricoes" << false;
    }
    void theDeleteQuestion()
    {
        QFETCH(QString, registro);
        QFETCH(bool, naoEncerra);
        const Registro r = registroDe(registro);
        linhaDoAluno(r.tabela, 500, 1, 10);
        ScriptedDialogs dialogs;
        auto e = r.criar();
        // Loads the row inserted by SQL, so that there is a current record to delete.
        e->opAbrir();
        // Queues the answer to the coming question, false for "Não". It has to be set before
        // opDeletar(), which asks at once.
        dialogs.answers << false;
        // On "Não" the guardian throws EAbort, which ends the caller's handler, while the other
        // four return false and let it go on.
        if (naoEncerra)
            QVERIFY_THROWS_EXCEPTION(EAbort, e->opDeletar());
        else
            QVERIFY(!e->opDeletar());
        QVERIFY(!r.excluiu(*e));
        // Exactly one dialog: after "Não" the question is not followed by a success message.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja realmente excluir este registro?")});
        QCOMPARE(contar(r.tabela), 1);

        dialogs.clear();
        dialogs.answers << true;
        // After "Sim" all five behave alike: true is returned, the success text comes last and the
        // row is gone.
        QVERIFY(e->opDeletar());
        QVERIFY(r.excluiu(*e));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(r.tabela), 0);

        // A refused delete after a real one says nothing was deleted.
        linhaDoAluno(r.tabela, 501, 1, 10);
        // Opened again because the new row was added by SQL, outside the entity.
        e->opAbrir();
        dialogs.clear();
        dialogs.answers << false;
        if (naoEncerra)
            QVERIFY_THROWS_EXCEPTION(EAbort, e->opDeletar());
        else
            QVERIFY(!e->opDeletar());
        // The flag was true after the delete above, so this shows that each request sets it anew.
        QVERIFY(!r.excluiu(*e));
        QCOMPARE(contar(r.tabela), 1);
    }

    // Two guardians saved in a row by one entity, the second with only its
    // name and student: it holds nothing typed for the first.
    void aSaveWritesOnlyWhatItSet()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        QVERIFY(aba.mostrar());
        auto e = TClasseEntityCadastroResponsavel::New();
        e->inserir();
        salvar(*e, aba);
        // Without a parent, so it ends with this function; it has to outlive the getNOME() call
        // that reads it.
        QLineEdit segundo;
        segundo.setText(QStringLiteral("BRUNO RESPONSÁVEL"));
        // The same entity starts another insert, the moment at which values left from the first
        // guardian could slip into the second.
        e->inserir();
        e->getNOME(&segundo).getID_ALUNO(2).getNOME_ALUNO(QStringLiteral("DUDA")).gravar();

        // Columns the first save fills and the second leaves out. FOTO can't be listed: the first
        // save hands over no picture, so its value is null and the first check in the loop would
        // fail.
        const QStringList colunas{QStringLiteral("PARENTESCO"), QStringLiteral("CPF"), QStringLiteral("RG"),
            QStringLiteral("ORGAO_EXPEDIDOR"), QStringLiteral("NACIONALIDADE"), QStringLiteral("PROFISSAO"),
            QStringLiteral("ESTADO_CIVIL"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
            QStringLiteral("NUMERO"), QStringLiteral("COMPLEMENTO"), QStringLiteral("CEP"), QStringLiteral("CIDADE"),
            QStringLiteral("ESTATO"), QStringLiteral("CELULAR"), QStringLiteral("EMAIL"), QStringLiteral("OBS"),
            QStringLiteral("DATA_NASCIMENTO")};
        QCOMPARE(contar(QStringLiteral("RESPONSAVEL_ALUNO")), 2);
        for (const QString &coluna : colunas) {
            // Checked for a value first, since an empty column in both rows would prove nothing.
            const QVariant primeira =
                SqlDataSet::scalar(QStringLiteral("select %1 from RESPONSAVEL_ALUNO where ID_ALUNO = 1").arg(coluna));
            const QVariant segunda =
                SqlDataSet::scalar(QStringLiteral("select %1 from RESPONSAVEL_ALUNO where ID_ALUNO = 2").arg(coluna));
            QVERIFY2(!primeira.isNull(), qPrintable(coluna)); // the first did set it
            QVERIFY2(segunda.isNull(), qPrintable(coluna + QStringLiteral(": ") + segunda.toString()));
        }
        // Confirms that the second save did store what it was given, so the nulls above don't come
        // from an empty row.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select NOME from RESPONSAVEL_ALUNO where ID_ALUNO = 2")).toString(),
            QStringLiteral("BRUNO RESPONSÁVEL"));
    }

    // ------------------------------------------------------------ lists and CSV

    void theListCaptions()
    {
        // Lists the entity into a temporary grid and returns "caption|width|visible" for one
        // column, so "E-mail|30|1" is a visible column of width 30. The field is read from the
        // entity's data after listing, because that is when its caption and width are in place.
        auto legenda = [](iOperacoesCadastro &e, const char *coluna) {
            GridModel grade(nullptr);
            e.opListarGrid(&grade);
            const Field &f = e.dados().fieldByName(QString::fromLatin1(coluna));
            return QStringLiteral("%1|%2|%3").arg(f.displayLabel()).arg(f.displayWidth()).arg(f.visible());
        };
        auto responsavel = TClasseEntityCadastroResponsavel::New();
        QCOMPARE(legenda(*responsavel, "ORGAO_EXPEDIDOR"), QStringLiteral("Órgão Expedidor|0|1"));
        // Here the caption is the column name itself, unlike its neighbours.
        QCOMPARE(legenda(*responsavel, "NACIONALIDADE"), QStringLiteral("NACIONALIDADE|0|1"));
        QCOMPARE(legenda(*responsavel, "ENDERECO"), QStringLiteral("Endereço|0|1"));
        // The hidden columns are read straight from the entity, relying on the legenda() calls
        // above to have listed it. The grid is gone by then; the settings live in the entity's
        // fields.
        QVERIFY(!responsavel->dados().fieldByName(QStringLiteral("NOME_ALUNO")).visible());
        QVERIFY(!responsavel->dados().fieldByName(QStringLiteral("FOTO")).visible());
        QVERIFY(!responsavel->dados().fieldByName(QStringLiteral("ID_ALUNO")).visible());

        auto financeiro = TEntityResponsavelFinanceiro::New();
        QCOMPARE(legenda(*financeiro, "ID_ALUNO"), QStringLiteral("Cód. Aluno|0|1"));
        QCOMPARE(legenda(*financeiro, "ORGAO_EXPEDIDOR"), QStringLiteral("Órg. Expdidor|0|1"));
        QCOMPARE(legenda(*financeiro, "COMPLEMENTO"), QStringLiteral("Complemento|30|1"));
        QCOMPARE(legenda(*financeiro, "EMAIL"), QStringLiteral("E-mail|30|1"));

        auto pedagogico = TEntityRespPedagogico::New();
        // Captions are compared as they appear on screen, accents included, and each record has
        // its own: the same column may read differently in the financial and the pedagogical list.
        QCOMPARE(legenda(*pedagogico, "ID_ALUNO"), QStringLiteral("Çód. Aluno|0|1"));
        QCOMPARE(legenda(*pedagogico, "MATRICULA"), QStringLiteral("Matrícula aluno|0|1"));
        QCOMPARE(legenda(*pedagogico, "ORGAO_EXPEDIDOR"), QStringLiteral("Órg. Expedidor|0|1"));
        // Widths belong to each list too: COMPLEMENTO is 20 here and 30 for the financial
        // guardian, EMAIL 50 against 30.
        QCOMPARE(legenda(*pedagogico, "COMPLEMENTO"), QStringLiteral("Complemento|20|1"));
        QCOMPARE(legenda(*pedagogico, "EMAIL"), QStringLiteral("E-mail|50|1"));

        auto contato = TEntityContatoAdicional::New();
        QCOMPARE(legenda(*contato, "PARENTESCO"), QStringLiteral("Parentesco|15|1"));
        auto restricoes = TEntityRestricoesMedicas::New();
        QCOMPARE(legenda(*restricoes, "FISICA"), QStringLiteral("Fisica|30|1"));
        QCOMPARE(legenda(*restricoes, "ID_MATRICULA"), QStringLiteral("Matrícula|0|1"));
    }

    void aCsvReadsBackWhole()
    {
        // Holds the three things that force a value into quotes: the separator, quote marks and a
        // line break.
        const QString nome = QStringLiteral("SILVA; \"JR\"\nSEGUNDA LINHA");
        // The line break is added with ascii_char(10) and joined by ||, so the SQL text stays on
        // one line and the stored name equals the string above.
        TestDatabase::exec(QStringLiteral("insert into RESPONSAVEL_FINANCEIRO (ID, ID_ALUNO, MATRICULA, NOME) "
                                          "values (1, 1, 10, 'SILVA; \"JR\"' || ascii_char(10) || 'SEGUNDA LINHA')"));
        TestDatabase::exec(QStringLiteral(
            "insert into RESPONSAVEL_FINANCEIRO (ID, ID_ALUNO, MATRICULA, NOME) values (2, 2, 20, 'ANA')"));
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("financeiro.csv"));
        ScriptedDialogs dialogs;
        // Answers the file dialog that exportar() opens.
        dialogs.files << arquivo;
        auto e = TEntityResponsavelFinanceiro::New();
        GridModel grade(nullptr);
        // Listing comes before exporting, as it is what loads the rows and captions that the CSV
        // is checked for.
        e->listarGrid(&grade);
        e->exportar();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Decoded with the system's local encoding, so accents such as the one in "Código" come
        // back right if the export wrote them in that encoding.
        const QList<QStringList> linhas = lerCsv(QString::fromLocal8Bit(f.readAll()));
        // The header and two records. The line break inside the long name must not produce a
        // fourth line.
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(0).mid(0, 3), (QStringList{"Código", "Cód. Aluno", "Matrícula"}));
        QCOMPARE(linhas.at(0).size(), 20); // every column, ";" after each
        const int colunaNome = linhas.at(0).indexOf(QStringLiteral("Nome"));
        QCOMPARE(linhas.at(1).at(colunaNome), QStringLiteral("ANA")); // newest first
        QCOMPARE(linhas.at(2).at(colunaNome), nome);
        // Same count as the header, so the ";" in the name did not split it into two fields.
        QCOMPARE(linhas.at(2).size(), 20);

        // Cancelled: nothing written. The guardian list has no export.
        QFile::remove(arquivo);
        // An empty path is the answer of a cancelled file dialog. The earlier file was removed
        // first, so one found afterwards would have been written by this call.
        dialogs.files << QString();
        e->exportar();
        QVERIFY(!QFile::exists(arquivo));
        // Emptied so that an entry found after the next export could come only from the guardian's
        // call, which must not ask for a file at all.
        dialogs.fileFilters.clear();
        TClasseEntityCadastroResponsavel::New()->exportar();
        QVERIFY(dialogs.fileFilters.isEmpty());
    }
};

// The .moc include after it is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
BRV_TEST_MAIN(TestResponsaveis)
#include "tst_responsaveis.moc"
