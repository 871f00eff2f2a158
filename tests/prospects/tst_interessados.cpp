// The prospects register and its window, driven as a user would on a
// 1366x768 screen: what a save stores and stamps, the refusals of the
// setters, the situation check on an edit, the delete, the CSV header, the
// WhatsApp conversation, the lookups, the search and the print.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Interessados.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Form.Cadastro.Interessados.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using CursosTeste::cancelar;
using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::linhas;

namespace {

// Reads the database directly instead of through the window, so the checks see what was really
// stored.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// A NULL or non-numeric result becomes 0 here, so this suits counts and not columns where NULL
// matters.
int contar(const QString &sql) { return valor(sql).toInt(); }

// The checks in this helper return from the helper itself when they fail: the test is marked as
// failed, but the caller carries on with its next line.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // availableGeometry leaves out panels and docks, so the test screen has to offer the full
    // 1366x768 without any.
    const QRect tela = janela.screen()->availableGeometry();
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    // frameGeometry includes the title bar and borders, so the window has to fit together with its
    // decoration; the failure text gives its real size.
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// Ordering by ID returns the log lines in the order they were written, which lets the tests
// compare whole sequences.
QStringList eventos() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// Clicks the list's row of the prospect.
void clicarInteressado(TFormCadastroInteressados &j, int id)
{
    // The row is found by the text of its code column rather than by position, so the sort order
    // of the list does not matter.
    QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QString::number(id)));
}

void escolherSituacao(TFormCadastroInteressados &j, const QString &texto)
{
    // findText gives -1 for a text that is not in the list, and index -1 leaves the combo without
    // a choice. A misspelt situation therefore surfaces later as a refused save.
    j.edtSituacao->setCurrentIndex(j.edtSituacao->findText(texto));
}

// A new prospect with what every save needs; the test changes the rest.
void basico(TFormCadastroInteressados &j, bool comSituacao = true)
{
    j.edtNome->setText(QStringLiteral("ANA PAULA"));
    // Bare digits in day, month, year order: 15062010 is expected back as 2010-06-15.
    j.edtDataNascimento->setText(QStringLiteral("15062010"));
    // An instalment count is needed because the setter refuses an empty one.
    j.edtQuantidadeParcelas->setText(QStringLiteral("10"));
    if (comSituacao)
        escolherSituacao(j, QStringLiteral("VISITOU A ESCOLA"));
}

using Preencher = std::function<void(TFormCadastroInteressados &)>;
using Setter = std::function<void(iCadastroInteressados &)>;

} // namespace

// The macro must stand at global scope, outside the unnamed namespace. It lets the std::function
// types travel through addColumn and QFETCH as data columns.
Q_DECLARE_METATYPE(Preencher)
Q_DECLARE_METATYPE(Setter)

class TestInteressados : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and again before every data row, so each starts
    // from exactly one prospect, id 5. The checks that expect a count of 1 after a refusal rely on
    // that.
    void init()
    {
        TestDatabase::fresh();
        // Situation 1 belongs to the stored prospect and situation 2 is the one basico picks, so a
        // wrong id in a saved row can be told apart.
        TestDatabase::exec(
            QStringLiteral("insert into SITUACAO_INTERESSADOS (ID, SITUACAO) values (1, 'AGUARDANDO RETORNO')"));
        TestDatabase::exec(
            QStringLiteral("insert into SITUACAO_INTERESSADOS (ID, SITUACAO) values (2, 'VISITOU A ESCOLA')"));
        TestDatabase::exec(QStringLiteral("insert into MARKETING (ID, MARKETING) values (4, 'INSTAGRAM')"));
        // Two payment forms are inserted so that the order of the combo can be seen: BOLETO, with
        // the higher id, is expected before PIX.
        TestDatabase::exec(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'PIX')"));
        TestDatabase::exec(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (2, 'BOLETO')"));
        // The values are chosen to differ from what a save stamps: employee 1 ADMIN against the
        // session's 7 MARIA, and 2024-05-01 against the pinned 2024-05-10. An edit that stamps too
        // much or too little then shows up.
        TestDatabase::exec(QStringLiteral(
            "insert into INTERESSADOS (ID, NOME, DATA_NASCIMENTO, NUMERO, ESTADO, ID_PACOTE, PACOTE, ID_MARKETING, "
            "MARKETING, ID_SITUACAO, SITUACAO, WHATSAPP, DATA_CADASTRO, HORA_CADASTRO, TURMAR_INTERESSE3, "
            "MEIO_PAGAMENTO, VALOR_DO_ORCAMENTO, VALOR_DO_ORCAMENTO_DESCONTO, QUANTIDADE_PARCELAS, VALOR_PARCELADO, "
            "ID_FUNCIONARIO, NOME_FUNCIONARIO) values (5, 'BEATRIZ MACHADO', '2012-06-15', 210, 'SP', 3, 'INGLÊS', "
            "4, 'INSTAGRAM', 1, 'AGUARDANDO RETORNO', '(11)98765-4321', '2024-05-01', '10:30:00', 'TURMA X', "
            "'PIX', 1800, 1620, 12, 1800, 1, 'ADMIN')"));
        // After this restart the tests expect the next saved prospect under id 100, well away from
        // the ids 5 and 8 inserted by hand.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_INTERESSADOS_ID restart with 99"));
        // This is the employee expected in ID_FUNCIONARIO and NOME_FUNCIONARIO after a save.
        Sessao::entrar(7, QStringLiteral("MARIA"));
        // With the clock fixed, the default registration date and the stamps have known values:
        // 10/05/2024 and 09:15:30.
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 15, 30)));
    }
    // QtTest calls this after each test or data row, failed ones included, so the instant pinned
    // in init is replaced even when a check stopped the test early.
    void cleanup() { Clock::pin(QDateTime()); }

    // What a save through the window stores, and the refusals the window
    // itself meets.
    void aSaveStores_data()
    {
        QTest::addColumn<Preencher>("preencher");
        QTest::addColumn<QStringList>("mensagens");
        // The keys are column names that go straight into a select. A null value expects NULL in
        // the column, and the type of the others decides how they are compared.
        QTest::addColumn<QVariantHash>("gravado"); // empty: nothing saved
        const QString ok = QStringLiteral("Operação realizada com sucesso!!!");
        // Clearing both stamps makes the save fall back on the pinned clock. The same row shows
        // that 12A as house number is stored as 0 instead of being refused, that 1.800,50 is read
        // as 1800.5 with the dot for thousands, and that an untouched package is saved as code 0
        // with an empty name.
        QTest::newRow("date and time left blank")
            << Preencher([](TFormCadastroInteressados &j) {
                   basico(j);
                   j.edtDataCadastro->clear();
                   j.edtHorarioCadastro->clear();
                   j.edtNumero->setText(QStringLiteral("12A"));
                   j.edtValorOrcamento->setText(QStringLiteral("1.800,50"));
               })
            << QStringList{ok}
            << QVariantHash{{"DATA_CADASTRO", QDate(2024, 5, 10)}, {"HORA_CADASTRO", QTime(9, 15, 30)},
                   {"DATA_NASCIMENTO", QDate(2010, 6, 15)}, {"NUMERO", 0}, {"ID_SITUACAO", 2},
                   {"SITUACAO", "VISITOU A ESCOLA"}, {"ID_PACOTE", 0}, {"PACOTE", ""}, {"ID_MARKETING", 0},
                   {"VALOR_DO_ORCAMENTO", 1800.5}, {"QUANTIDADE_PARCELAS", 10}, {"ID_FUNCIONARIO", 7},
                   {"NOME_FUNCIONARIO", "MARIA"}};
        // 30/12/1899 is a real calendar date, yet the column must end up NULL while the save still
        // reports success. An empty birth date, two rows below, is refused instead.
        QTest::newRow("birth on day zero") << Preencher([](TFormCadastroInteressados &j) {
            basico(j);
            j.edtDataNascimento->setText(QStringLiteral("30121899"));
        }) << QStringList{ok} << QVariantHash{{"DATA_NASCIMENTO", QVariant()}};
        // Everything else is filled in, so the missing situation is the sole reason for the
        // refusal.
        QTest::newRow("no situation chosen")
            << Preencher([](TFormCadastroInteressados &j) { basico(j, false); })
            << QStringList{QStringLiteral("ERRO! Informe um valor para o campo Situação")} << QVariantHash();
        QTest::newRow("birth left blank") << Preencher([](TFormCadastroInteressados &j) {
            basico(j);
            j.edtDataNascimento->clear();
        }) << QStringList{QStringLiteral("ERRO! Você deve informar uma data valida para o campo Data de nascimento")}
                                          << QVariantHash();
        // A second comma makes the amount unreadable. The text is accepted by the box and refused
        // when the save reads it.
        QTest::newRow("an amount typed as 12,3,4") << Preencher([](TFormCadastroInteressados &j) {
            basico(j);
            j.edtValorParcelado->setText(QStringLiteral("12,3,4"));
        }) << QStringList{QStringLiteral("ERRO! Você deve informar um valor valido para o campo Valor parcelado")}
                                                   << QVariantHash();
    }
    void aSaveStores()
    {
        QFETCH(Preencher, preencher);
        QFETCH(QStringList, mensagens);
        QFETCH(QVariantHash, gravado);
        // Declared before the window, so it is destroyed after it and still exists while the
        // window closes.
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // Novo fills in defaults of its own: the pinned day as registration date and 0 as package
        // code.
        QCOMPARE(janela.edtDataCadastro->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(janela.edtCodPacote->text(), QStringLiteral("0"));
        // The row's changes come after Novo, because they have to replace its defaults; the first
        // row clears the registration date that Novo has just set.
        preencher(janela);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The whole list is compared, so a second message after the expected one also fails the
        // test.
        QCOMPARE(dialogs.texts(), mensagens);
        // A refused save must leave the table at the one prospect from init and the log with no
        // more than the line written by Novo.
        if (gravado.isEmpty()) {
            QCOMPARE(contar(QStringLiteral("select count(*) from INTERESSADOS")), 1);
            QVERIFY(janela.sbSalvar->isEnabled()); // still inserting, the typing kept
            QCOMPARE(janela.edtNome->text(), QStringLiteral("ANA PAULA"));
            QCOMPARE(eventos(), QStringList{QStringLiteral("Inserindo um novo cadastro de interessados")});
            return;
        }
        for (auto it = gravado.constBegin(); it != gravado.constEnd(); ++it) {
            // The id is fixed because init restarted the sequence; the column name comes from the
            // hash key.
            const QVariant v = valor(QStringLiteral("select %1 from INTERESSADOS where ID = 100").arg(it.key()));
            // NULL needs a check of its own, since a null variant and an empty string both give an
            // empty text. Amounts are compared as Money and times as QTime, so their text formats
            // play no part; the rest, such as 10 against "10", is compared as text.
            if (it.value().isNull())
                QVERIFY2(v.isNull(), qPrintable(it.key()));
            else if (it.value().metaType().id() == QMetaType::Double)
                QCOMPARE(v.value<Money>(), Money::fromDouble(it.value().toDouble()));
            else if (it.value().metaType().id() == QMetaType::QTime)
                QCOMPARE(v.toTime(), it.value().toTime());
            else
                QCOMPARE(v.toString(), it.value().toString());
        }
        QCOMPARE(eventos(),
            QStringList({QStringLiteral("Inserindo um novo cadastro de interessados"),
                QStringLiteral("Salvou / editou os dados do interessado: 100 ANA PAULA")}));
    }

    // The setters' refusals, each on its own: the message, and the save
    // never reached.
    void settersRefuse_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::addColumn<QString>("mensagem");
        // The mask is set before the text, so the text is laid over it. With nothing typed the
        // separators still remain in the field, which is how an untouched date box looks to a
        // setter.
        auto edit = [](const QString &texto, const QString &mascara = QString()) {
            auto *e = new QLineEdit;
            e->setInputMask(mascara);
            e->setText(texto);
            return e;
        };
        // In a QLineEdit mask 0 permits a digit without requiring one, and the part after the
        // semicolon makes the blank a space. Incomplete dates can therefore reach the setter.
        const QString data = QStringLiteral("00/00/0000; ");
        // The amount setters are given a TEditMoeda, so they need a builder separate from the
        // plain line edit.
        auto moeda = [](const QString &texto) {
            auto *e = new TEditMoeda;
            e->setText(texto);
            return e;
        };
        // The messages are plain char literals with accents, so they are decoded as UTF-8 before
        // being compared with the dialog text.
        auto linha = [](const char *nome, Setter s, const char *mensagem) {
            QTest::newRow(nome) << s << QString::fromUtf8(mensagem);
        };
        // The lambdas capture by value because they run later, in settersRefuse, when the locals
        // of this function are gone. The edit box is likewise built at that time.
        linha(
            "empty name", [=](iCadastroInteressados &e) { e.getNOME(edit(QString())); },
            "ERRO! Você deve informar o nome do interessados");
        linha(
            "birth date not typed", [=](iCadastroInteressados &e) { e.getDATA_NASCIMENTO(edit(QString(), data)); },
            "ERRO! Você deve informar uma data valida para o campo Data de nascimento");
        // The text fits the mask, but February 2001 had 28 days, so the refusal has to come from
        // reading the date and not from its shape.
        linha(
            "birth date that is no date",
            [=](iCadastroInteressados &e) { e.getDATA_NASCIMENTO(edit(QStringLiteral("31/02/2001"), data)); },
            "ERRO! Você deve informar uma data valida para o campo Data de nascimento");
        linha(
            "registration date that is no date",
            [=](iCadastroInteressados &e) { e.getDATA_CADASTRO(edit(QStringLiteral("32/01/2001"), data)); },
            "ERRO! Você deve informar uma data valida para o campo Data de cadastro");
        // Hour 25 is out of range. This message has no "ERRO!" in front, unlike the others in the
        // table.
        linha(
            "registration time that is no time",
            [=](iCadastroInteressados &e) { e.getHORA_CADASTRO(edit(QStringLiteral("25:00:00"))); },
            "Informe um valor valido para o campo Horário de cadastro");
        linha(
            "empty package code", [=](iCadastroInteressados &e) { e.getID_PACOTE(edit(QString())); },
            "ERRO! Você deve informar um valor para o campo Pacote");
        // An empty code and an unreadable one have different messages: "um valor" for the empty
        // box, "um valor valido" for 3A. The situation code below follows the same pattern.
        linha(
            "package code with a letter", [=](iCadastroInteressados &e) { e.getID_PACOTE(edit("3A")); },
            "ERRO! Você deve informar um valor valido para o campo Pacote");
        linha(
            "empty situation code", [=](iCadastroInteressados &e) { e.getID_SITUACAO(edit(QString())); },
            "ERRO! Você deve informar um valor para o campo Situação");
        linha(
            "situation code with a letter", [=](iCadastroInteressados &e) { e.getID_SITUACAO(edit("x")); },
            "ERRO! Você deve informar um valor valido para o campo Situação");
        // The literal 0 is an int, so it selects the overload that takes an id rather than the one
        // that takes an edit box. Its message is the one the window shows when no situation was
        // chosen.
        linha(
            "situation id 0", [](iCadastroInteressados &e) { e.getID_SITUACAO(0); },
            "ERRO! Informe um valor para o campo Situação");
        linha(
            "quoted amount 12,3,4", [=](iCadastroInteressados &e) { e.getVALOR_DO_ORCAMENTO(moeda("12,3,4")); },
            "ERRO! Você deve informar um valor valido para o campo Valor do orçamento");
        // -10,00 reads well as a number, so this row covers the sign check and not the parsing.
        linha(
            "negative discounted amount",
            [=](iCadastroInteressados &e) { e.getVALOR_DO_ORCAMENTO_DESCONTO(moeda("-10,00")); },
            "ERRO! Você deve informar um valor valido para o campo Valor do orçamento com desconto");
        // Empty, non-numeric and negative counts share one message, unlike the codes above.
        linha(
            "empty instalment count", [=](iCadastroInteressados &e) { e.getQUANTIDADE_PARCELAS(edit(QString())); },
            "ERRO! Informe um valor valido para o campo Quantidade de parcelas");
        linha(
            "instalment count that is no number",
            [=](iCadastroInteressados &e) { e.getQUANTIDADE_PARCELAS(edit("doze")); },
            "ERRO! Informe um valor valido para o campo Quantidade de parcelas");
        linha(
            "negative instalment count", [=](iCadastroInteressados &e) { e.getQUANTIDADE_PARCELAS(edit("-2")); },
            "ERRO! Informe um valor valido para o campo Quantidade de parcelas");
        // The column's own refusal, through the save.
        linha(
            "a name longer than the column",
            [=](iCadastroInteressados &e) {
                // The setters return the entity, so the calls chain up to gravar. A name of 101
                // characters passes the setter and is refused at the column's limit of 100; the
                // save puts its own sentence before the column's message, and both arrive in a
                // single dialog.
                e.inserir().getNOME(edit(QString(101, QLatin1Char('A')))).getID_SITUACAO(1).gravar();
            },
            "ERRO! Não foi possível salvar as informações. ERRO! O campo Nome aceita no máximo 100 caracteres.");
    }
    void settersRefuse()
    {
        QFETCH(Setter, setter);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        // The entity is used without its window, so the refusal can come from nothing but the
        // entity.
        auto entidade = TClasseEntityCadastroInteressados::New();
        // The setter shows its message first and then throws EAbort, which is why both the
        // exception and the dialog text are checked.
        QVERIFY_THROWS_EXCEPTION(EAbort, setter(*entidade));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(contar(QStringLiteral("select count(*) from INTERESSADOS")), 1);
    }

    // An edit by another employee stamps them, and leaves the third class of
    // interest (no field writes it) as stored.
    void anEditRestampsAndKeepsTheThirdClass()
    {
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        // Selecting the row loads the prospect into the fields that the edit then starts from.
        clicarInteressado(janela, 5);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QCOMPARE(janela.edtSituacao->currentText(), QStringLiteral("AGUARDANDO RETORNO"));
        // The stored registration date is shown, not the pinned day; an edit must not replace it.
        QCOMPARE(janela.edtDataCadastro->text(), QStringLiteral("01/05/2024"));
        janela.edtNome->setText(QStringLiteral("BEATRIZ M. SOUZA"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // There is no where clause, so a single returned line also proves that the edit updated
        // the row and did not insert another. The employee changes from 1 to 7, while the class,
        // codes and date stay as inserted.
        QCOMPARE(linhas(QStringLiteral("select NOME, ID_FUNCIONARIO, NOME_FUNCIONARIO, TURMAR_INTERESSE3, "
                                       "ID_SITUACAO, ID_PACOTE, ID_MARKETING, DATA_CADASTRO from INTERESSADOS")),
            QStringList{QStringLiteral("BEATRIZ M. SOUZA|7|MARIA|TURMA X|1|3|4|01/05/2024")});
        // The opening line carries the old name and the closing line the new one, as each is
        // written with the name valid at that moment.
        QCOMPARE(eventos(),
            QStringList({QStringLiteral("Iniciou o processo para editar os dados do interessado: 5 BEATRIZ MACHADO"),
                QStringLiteral("Salvou / editou os dados do interessado: 5 BEATRIZ M. SOUZA")}));
    }

    // An edit whose situation text was erased: refused on the second page,
    // nothing written, still editing.
    void anErasedSituationIsRefusedOnPageTwo()
    {
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        clicarInteressado(janela, 5);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // The starting page is checked first, so that the later move to page 1 is known to come
        // from the refusal.
        QCOMPARE(janela.pcCadastro->currentIndex(), 0);
        janela.edtNome->setText(QStringLiteral("OUTRO NOME"));
        // On an editable combo setCurrentText changes the text alone and may leave the old index
        // selected, which is a different state from never having chosen a situation.
        janela.edtSituacao->setCurrentText(QString());
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The wording differs from the refusal a new prospect gets without a situation, which
        // shows that another check stopped this save.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Você deve infomar a situação do interessados")});
        QCOMPARE(janela.pcCadastro->currentIndex(), 1);
        QVERIFY(janela.sbSalvar->isEnabled());
        // The new name was valid, yet it must not reach the table either: a refused edit writes
        // none of its fields.
        QCOMPARE(linhas(QStringLiteral("select NOME, SITUACAO from INTERESSADOS")),
            QStringList{QStringLiteral("BEATRIZ MACHADO|AGUARDANDO RETORNO")});
        QCOMPARE(eventos().size(), 1); // the edit's start only
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("semLinhas");
        // One entry for each question the delete is expected to ask, so an empty list means that
        // no question may appear.
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("restantes");
        QTest::addColumn<QStringList>("linhasDoLog");
        QTest::newRow("no row") << true << QList<bool>{} << 0 << QStringList{};
        QTest::newRow("answered no") << false << QList<bool>{false} << 1 << QStringList{};
        QTest::newRow("answered yes") << false << QList<bool>{true} << 0
                                      << QStringList{
                                             QStringLiteral("Excluiu os dados do interessado: 5 BEATRIZ MACHADO")};
    }
    void deleting()
    {
        QFETCH(bool, semLinhas);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, restantes);
        QFETCH(QStringList, linhasDoLog);
        // The table is emptied before the window is built, so the list opens without rows.
        if (semLinhas)
            TestDatabase::exec(QStringLiteral("delete from INTERESSADOS"));
        ScriptedDialogs dialogs;
        // The answers have to be queued before the click, since the question is asked and answered
        // during it.
        for (bool r : respostas)
            dialogs.answers.enqueue(r);
        TFormCadastroInteressados janela;
        mostrar(janela);
        if (semLinhas) {
            janela.sbExcluir->setEnabled(true); // nothing to delete, even so
            QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        } else {
            clicarInteressado(janela, 5);
            QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        }
        // An empty queue shows that every prepared answer was used. Together with the count of
        // questions below, it proves that the delete asked exactly as often as the row says.
        QVERIFY(dialogs.answers.isEmpty());
        QCOMPARE(contar(QStringLiteral("select count(*) from INTERESSADOS")), restantes);
        QCOMPARE(eventos(), linhasDoLog);
        // Other dialogs may be recorded as well, so questions are picked out by their title.
        const int perguntas = int(std::count_if(dialogs.shown.cbegin(), dialogs.shown.cend(),
            [](const ScriptedDialogs::Shown &s) { return s.title == QStringLiteral("Pergunta do sistema!"); }));
        QCOMPARE(perguntas, int(respostas.size()));
    }

    // The hidden employee columns reach the CSV header under their names.
    void csvHeader()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        // The name is given without an extension, and the file is then read back as
        // interessados.csv, so the export has to add it.
        dialogs.files.enqueue(dir.filePath(QStringLiteral("interessados")));
        TFormCadastroInteressados janela;
        mostrar(janela);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QFile f(dir.filePath(QStringLiteral("interessados.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is decoded with the local 8-bit encoding; a mismatch would show in the accented
        // heading checked next.
        const QString cabecalho = QString::fromLocal8Bit(f.readLine());
        QVERIFY2(cabecalho.contains(QStringLiteral("valor do orçamento;")), qPrintable(cabecalho));
        // The semicolons on both sides prove that these are complete column names standing next to
        // each other.
        QVERIFY(cabecalho.contains(QStringLiteral(";ID_FUNCIONARIO;NOME_FUNCIONARIO;")));
        // readAll continues after the header line already read, so the name has to be found among
        // the data rows.
        QVERIFY(QString::fromLocal8Bit(f.readAll()).contains(QStringLiteral("BEATRIZ MACHADO")));
    }

    void messaging_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("abertos");
        // Two openings are expected because the test goes through the button and then the menu
        // action. The brackets and the hyphen are dropped: (11)98765-4321 becomes 11987654321.
        QTest::newRow("a stored number") << QStringLiteral("(11)98765-4321")
                                         << QStringList(2, QStringLiteral("whatsapp://send?phone=11987654321"));
        QTest::newRow("with blanks") << QStringLiteral(" (11) 98765 4321 ")
                                     << QStringList(2, QStringLiteral("whatsapp://send?phone=11987654321"));
        QTest::newRow("no number") << QString() << QStringList{};
        // The box's punctuation without digits counts as no number, just like an empty column.
        QTest::newRow("the blank of the box") << QStringLiteral("(  )     -    ") << QStringList{};
    }
    void messaging()
    {
        QFETCH(QString, numero);
        QFETCH(QStringList, abertos);
        // The number is changed before the window is built, so the list loads the new value.
        SqlDataSet::execute(
            QStringLiteral("update INTERESSADOS set WHATSAPP = :w where ID = 5"), {{QStringLiteral("w"), numero}});
        RecordingShell shell;
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        clicarInteressado(janela, 5);
        QTest::mouseClick(janela.sbWhatsApp, Qt::LeftButton);
        janela.EnviarWhatsApp1->trigger();
        QCOMPARE(shell.opened, abertos);
        // Without a number nothing happens at all: no address opened, no program started and no
        // message shown.
        QVERIFY(shell.started.isEmpty());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A situation text registered twice: offered once, the newest row's id
    // saved, and the combos after it still filled.
    void aRepeatedSituationKeepsTheWindowWorking()
    {
        TestDatabase::exec(
            QStringLiteral("insert into SITUACAO_INTERESSADOS (ID, SITUACAO) values (3, 'VISITOU A ESCOLA')"));
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        // Ids 3 and 2 share one text and id 1 has the other, so newest first with repeats dropped
        // gives two items.
        QStringList situacoes;
        for (int i = 0; i < janela.edtSituacao->count(); ++i)
            situacoes << janela.edtSituacao->itemText(i);
        QCOMPARE(situacoes, QStringList({QStringLiteral("VISITOU A ESCOLA"), QStringLiteral("AGUARDANDO RETORNO")}));
        // Brazil has 26 states and the federal district. Together with the payment combo below,
        // the count shows that filling did not stop at the repeated situation.
        QCOMPARE(janela.edtEstado->count(), 27);
        QCOMPARE(janela.edtFormaDePagamento->itemText(0), QStringLiteral("BOLETO"));
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        basico(janela);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // basico chooses by text, and that text stands for both id 2 and id 3; the higher one must
        // be stored.
        QCOMPARE(valor(QStringLiteral("select ID_SITUACAO from INTERESSADOS where ID = 100")).toInt(), 3);
    }

    // The lookups open only while a prospect is typed; one closed without a
    // pick clears its field (the package's code shows "0").
    void lookups()
    {
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        // No edit has started yet, so the click opens no lookup and comLocalizar returns an empty
        // string in place of a title.
        QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbMarketing, Qt::LeftButton); }, cancelar), QString());
        clicarInteressado(janela, 5);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbPacote, Qt::LeftButton); }, cancelar),
            QStringLiteral("Localizar pacote"));
        // The stored prospect had package 3, INGLÊS; closing the lookup without a pick replaces
        // both parts, the code by 0 and the name by nothing.
        QCOMPARE(janela.edtCodPacote->text(), QStringLiteral("0"));
        QCOMPARE(janela.edtPacote->text(), QString());
        // This row is added while the window is already open, so the lookup has to read the table
        // when it is used.
        TestDatabase::exec(QStringLiteral("insert into MARKETING (ID, MARKETING) values (6, 'PANFLETO')"));
        comLocalizar([&] { QTest::mouseClick(janela.sbMarketing, Qt::LeftButton); }, escolher(QStringLiteral("PAN")));
        QCOMPARE(janela.edtMarketing->text(), QStringLiteral("PANFLETO"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The cleared package and the picked source are saved together, the source with its id 6
        // as well as its text.
        QCOMPARE(linhas(QStringLiteral("select ID_PACOTE, PACOTE, ID_MARKETING, MARKETING from INTERESSADOS")),
            QStringList{QStringLiteral("0||6|PANFLETO")});
    }

    // Enter searches however the name is typed; an empty box lists every
    // prospect, newest first.
    void searching()
    {
        // This row has no value but its id and name, so the list and the fields also have to cope
        // with NULL in the other columns.
        TestDatabase::exec(QStringLiteral("insert into INTERESSADOS (ID, NOME) values (8, 'JOÃO PEDRO')"));
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Nome"));
        // The lower-case, unaccented text has to match JOÃO PEDRO.
        QTest::keyClicks(janela.SearchBox2, QStringLiteral("joao"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        // The fields follow the list: they show the found row without a click on it.
        QCOMPARE(janela.edtNome->text(), QStringLiteral("JOÃO PEDRO"));
        janela.SearchBox2->clear();
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 2);
        // With both rows listed, id 8 comes before id 5 and is the one shown in the fields.
        QCOMPARE(janela.edtCodigo->text(), QStringLiteral("8"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void printing()
    {
        TestProgramDir programa; // the templates beside the program
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TFormCadastroInteressados janela;
        mostrar(janela);
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("i.pdf")));
        // The labels are compared exactly as they are printed, spelling included, so a change to a
        // template's text needs the same change here. 1.620,00 and 15/06/2012 check how the stored
        // 1620 and 2012-06-15 are formatted.
        for (const char *esperado : {"Cadastro de Interessados", "BEATRIZ MACHADO",
                 "Valro com desconto:", "Turma de interesse1:", "1.620,00", "15/06/2012", "AGUARDANDO RETORNO"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
    }
};

// The size given here has to agree with the one mostrar compares against, or every test that shows
// the window fails.
BRV_TEST_MAIN_TELA(TestInteressados, 1366, 768)
#include "tst_interessados.moc"
