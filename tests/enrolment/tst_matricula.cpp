// The enrolment record: what its setters take and refuse, what a save writes
// (defaults, dates, contract number, the employee), failures and deletion.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "GridModel.h"
#include "Sinais.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The day every test runs on: init() pins the clock to 09:30 of it, and the "blanks" row expects
// it as the fee's due date. The dates typed into Aba are literals and do not move with it.
const QDate HOJE(2025, 3, 12);

// The enrolment tab's controls, filled with a valid enrolment.
struct Aba : QWidget
{
    // Members are initialised in the order they are declared, and the initialisers below call
    // edit(), data(), moeda() and combo(), which add to this layout. Declared after them, it would
    // be used while still uninitialised.
    QVBoxLayout *colunas = new QVBoxLayout(this); // before the controls it holds

    // The control is a child of the Aba, which deletes it, so the raw pointers kept in the fields
    // are good for as long as the Aba lives.
    QLineEdit *edit(const QString &texto = QString())
    {
        auto *e = new QLineEdit(texto, this);
        colunas->addWidget(e);
        return e;
    }
    QLineEdit *data(const QString &texto = QString())
    {
        QLineEdit *e = edit();
        // The mask comes before the text so that the text is fitted into it. A control left blank
        // then reads "//", not an empty string. The mask checks digits only, so 31/02/2025 can be
        // typed and it is the setter that must refuse it.
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setText(texto);
        return e;
    }
    // Takes the amount as a user would type it, with a decimal comma and with or without thousands
    // points, so the setters do the parsing.
    TEditMoeda *moeda(const QString &texto)
    {
        auto *e = new TEditMoeda(this);
        e->setText(texto);
        colunas->addWidget(e);
        return e;
    }
    QComboBox *combo(const QStringList &itens, int atual)
    {
        auto *c = new QComboBox(this);
        c->addItems(itens);
        // Chosen after the items are in: on an empty box the index would not take, and the first
        // item added would become the current one.
        c->setCurrentIndex(atual);
        colunas->addWidget(c);
        return c;
    }

    QComboBox *tipo = combo({QStringLiteral("NOVA MATRÍCULA"), QStringLiteral("REMATRÍCULA")}, 0);
    QLineEdit *idPacote = edit(QStringLiteral("4"));
    QLineEdit *pacote = edit(QStringLiteral("INGLÊS KIDS"));
    QLineEdit *dataMatricula = data(QStringLiteral("10/03/2025"));
    // The amounts are spelled differently on purpose: "1.800,00" here and "1800" in parcelado must
    // both be stored as 18000000 units, and "135,0050" in porParcela has to keep all four
    // decimals.
    TEditMoeda *total = moeda(QStringLiteral("1.800,00"));
    TEditMoeda *totalDesconto = moeda(QStringLiteral("1.620,00"));
    TEditMoeda *parcelado = moeda(QStringLiteral("1800"));
    TEditMoeda *porParcela = moeda(QStringLiteral("135,0050"));
    QLineEdit *parcelas = edit(QStringLiteral("12"));
    QLineEdit *inicio = data(QStringLiteral("17/03/2025"));
    QLineEdit *termino = data(QStringLiteral("17/03/2026"));
    // Filled through setDate() rather than with text, and given no entry in setters(), so no row
    // feeds it a bad date.
    TEditData *vencimentoAPartir = [this] {
        auto *d = new TEditData(this);
        d->setDate(QDate(2025, 4, 10));
        return d;
    }();
    // The comma is the decimal separator: a save has to store 12.5.
    QLineEdit *duracao = edit(QStringLiteral("12,5"));
    QLineEdit *situacao = edit();
    QLineEdit *idConsultor = edit(QStringLiteral("0"));
    QLineEdit *consultor = edit();
    QLineEdit *pedido = edit();
    QLineEdit *certificado = edit();
    // Not the employee init() signs in (3, ANA). If a save stored 999 or OUTRO, it would have
    // taken the window's value instead of the session's.
    QLineEdit *idFuncionario = edit(QStringLiteral("999"));
    QLineEdit *nomeFuncionario = edit(QStringLiteral("OUTRO"));
    QLineEdit *obs = edit(QStringLiteral("PAGA NO DIA 10"));
    TEditMoeda *valorMatricula = moeda(QStringLiteral("100,00"));
    // Blank, which is allowed here: the save then stores today's date, unlike the other date
    // controls, whose setters refuse a blank.
    QLineEdit *vencimentoMatricula = data();
    QLineEdit *dias = edit();
    QLineEdit *horas = edit();
    // Index 0 is the blank choice, stored as NAO; index 1 is SIM.
    QComboBox *carne = combo({QString(), QStringLiteral("SIM"), QStringLiteral("NAO")}, 0);
};

// Every setter, in the enrolment window's order, then a new contract
// number and the save.
void salvar(iCadastroMatricula &e, Aba &a, int aluno = 7, const QString &nome = QStringLiteral("MARIA DA SILVA"))
{
    // The caller must have called inserir() or editar() first. A setter that refuses its value
    // throws, which ends the chain before gravar(), so a bad control means no save. The fields are
    // read from the controls afresh on each call, so a test can correct one and call this again.
    e.getID_ALUNO(aluno)
        .getNOME_ALUNO(nome)
        .getTIPO_MATRICULA(a.tipo)
        .getID_PACOTE(a.idPacote)
        .getPACOTE(a.pacote)
        .getDATA_MATRICULA(a.dataMatricula)
        .getVALOR_TOTAL_PACOTE(a.total)
        .getVALOR_TOTAL_PACOTE_DESCONTO(a.totalDesconto)
        .getVALOR_TOTAL_PARCELADO(a.parcelado)
        .getVALOR_POR_PARCELA(a.porParcela)
        .getQUANTIDADE_PARCELAS(a.parcelas)
        .getDATA_INICIO_CURSO(a.inicio)
        .getDATA_TERMINO_CURSO(a.termino)
        .getVENCIMENTO_A_PARTIR(a.vencimentoAPartir)
        .getDURACAO_MEDIA_CURSO(a.duracao)
        .getSITAUCAO_MATRICULA(a.situacao)
        .getID_CONSULTOR(a.idConsultor)
        .getCONSULTOR(a.consultor)
        .getPEDIDO_CERTIFICADO(a.pedido)
        .getNUMERO_CERTIFICADO(a.certificado)
        .getID_FUNCIONARIO(a.idFuncionario)
        .getNOME_FUNCIONARIO(a.nomeFuncionario)
        .getOBS(a.obs)
        .getVALOR_MATRICULA(a.valorMatricula)
        .getDATA_VENCIMENTO_MATRICULA(a.vencimentoMatricula)
        .getQTDE_DIAS_SEMANA(a.dias)
        .getQTDE_HORAS_SEMANA(a.horas)
        .getCARNE_ENTREGUE(a.carne)
        .getNUMERO_CONTRATO()
        .gravar();
}

// Fetched through TestDatabase and not through the entity, so the checks compare what was stored
// and not what the entity still holds in memory.
QVariantHash linha(int id) { return TestDatabase::linha(QStringLiteral("MATRICULA"), id); }

// Without an argument it counts the whole table; a test passes its own query to count by a
// condition, as with OBS = 'CORRIGIDO'.
int contar(const QString &sql = QStringLiteral("select count(*) from MATRICULA"))
{
    return SqlDataSet::scalar(sql).toInt();
}

// Changes who is signed in. Saves stamp this id and name on the row, so a test can switch employee
// halfway to see whose name an edit leaves.
void funcionario(int id, const QString &usuario) { Sessao::entrar(id, usuario); }

// Each tells the control it reads (none for plain values) before reading it.
using Setter = std::function<void(iCadastroMatricula &, Aba &, const QString &, QWidget *&)>;

// The setters that refuse, by name, each fed the text of a row.
const QHash<QString, Setter> &setters()
{
    // Built once and shared by all rows; the lambdas capture nothing, so no state passes from one
    // row to the next. The keys must match the "setter" column of the data tables letter for
    // letter: an unknown key yields an empty std::function, and calling that throws
    // std::bad_function_call.
    static const QHash<QString, Setter> s{
        {QStringLiteral("ID_ALUNO"), [](auto &e, auto &, const QString &t, QWidget *&) { e.getID_ALUNO(t.toInt()); }},
        {QStringLiteral("NOME_ALUNO"), [](auto &e, auto &, const QString &t, QWidget *&) { e.getNOME_ALUNO(t); }},
        {QStringLiteral("ID_PACOTE"), [](auto &e, auto &, const QString &t, QWidget *&) { e.getID_PACOTE(t.toInt()); }},
        {QStringLiteral("ID_PACOTE edit"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // The overload that reads a control, beside the one above that takes a plain id.
                // An empty text here is refused with the package message, while "4a" is a
                // conversion error.
                a.idPacote->setText(t);
                // Set before the call, here and in the entries below, because the setter is
                // expected to throw. Set afterwards it would stay null, and the focus check would
                // look for the wrong control.
                c = a.idPacote;
                e.getID_PACOTE(a.idPacote);
            }},
        {QStringLiteral("PACOTE"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.pacote->setText(t);
                c = a.pacote;
                e.getPACOTE(a.pacote);
            }},
        {QStringLiteral("DATA_MATRICULA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // An empty text leaves the masked control with its separators only, so this entry
                // serves both the blank row and the 31/02 row, which have different messages.
                a.dataMatricula->setText(t);
                c = a.dataMatricula;
                e.getDATA_MATRICULA(a.dataMatricula);
            }},
        {QStringLiteral("VALOR_TOTAL_PACOTE"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.total->setText(t);
                c = a.total;
                e.getVALOR_TOTAL_PACOTE(a.total);
            }},
        {QStringLiteral("VALOR_TOTAL_PACOTE_DESCONTO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.totalDesconto->setText(t);
                c = a.totalDesconto;
                e.getVALOR_TOTAL_PACOTE_DESCONTO(a.totalDesconto);
            }},
        {QStringLiteral("VALOR_TOTAL_PARCELADO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.parcelado->setText(t);
                c = a.parcelado;
                e.getVALOR_TOTAL_PARCELADO(a.parcelado);
            }},
        {QStringLiteral("VALOR_POR_PARCELA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.porParcela->setText(t);
                c = a.porParcela;
                e.getVALOR_POR_PARCELA(a.porParcela);
            }},
        {QStringLiteral("DATA_INICIO_CURSO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.inicio->setText(t);
                c = a.inicio;
                e.getDATA_INICIO_CURSO(a.inicio);
            }},
        {QStringLiteral("DATA_TERMINO_CURSO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.termino->setText(t);
                c = a.termino;
                e.getDATA_TERMINO_CURSO(a.termino);
            }},
        {QStringLiteral("VALOR_MATRICULA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.valorMatricula->setText(t);
                c = a.valorMatricula;
                e.getVALOR_MATRICULA(a.valorMatricula);
            }},
        {QStringLiteral("DATA_VENCIMENTO_MATRICULA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // Only an impossible date is refused. A blank one is accepted and becomes today,
                // which saveWritesEveryColumn checks.
                a.vencimentoMatricula->setText(t);
                c = a.vencimentoMatricula;
                e.getDATA_VENCIMENTO_MATRICULA(a.vencimentoMatricula);
            }},
        {QStringLiteral("QTDE_DIAS_SEMANA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // Blank is accepted and stored as 0, so the refusal row has to feed text that is
                // no number, "2a".
                a.dias->setText(t);
                c = a.dias;
                e.getQTDE_DIAS_SEMANA(a.dias);
            }},
        {QStringLiteral("QTDE_HORAS_SEMANA"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // Whole hours only: "1,5" is refused, though the same kind of text is a good value
                // for the course duration.
                a.horas->setText(t);
                c = a.horas;
                e.getQTDE_HORAS_SEMANA(a.horas);
            }},
        {QStringLiteral("QUANTIDADE_PARCELAS"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // This entry and the three after it are used by the conversion error rows, where
                // the failure is no refusal of the setter's own but goes to the error handler.
                // That test does not look at the control handed back.
                a.parcelas->setText(t);
                c = a.parcelas;
                e.getQUANTIDADE_PARCELAS(a.parcelas);
            }},
        {QStringLiteral("DURACAO_MEDIA_CURSO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.duracao->setText(t);
                c = a.duracao;
                e.getDURACAO_MEDIA_CURSO(a.duracao);
            }},
        {QStringLiteral("ID_CONSULTOR"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                a.idConsultor->setText(t);
                c = a.idConsultor;
                e.getID_CONSULTOR(a.idConsultor);
            }},
        {QStringLiteral("ID_FUNCIONARIO"),
            [](auto &e, Aba &a, const QString &t, QWidget *&c) {
                // The text is still converted, so "ana" is an error even though a save stamps the
                // signed-in employee and not this value.
                a.idFuncionario->setText(t);
                c = a.idFuncionario;
                e.getID_FUNCIONARIO(a.idFuncionario);
            }},
    };
    return s;
}

} // namespace

// QTest calls init() before and cleanup() after each test, and for each row of a data table too.
// So each row starts from a fresh database, the pinned time and employee 3, and no test may count
// on rows or a sign-in left by another.
class TestMatricula : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Tests drop a procedure and create a trigger and an exception, so emptying the table
        // would not be enough between them.
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        funcionario(3, QStringLiteral("ANA"));
    }
    // QTest runs this after a failed check as well, so the pinned time is not left behind by a
    // test that stopped early.
    void cleanup() { Clock::pin({}); }

    // What the window shows and what is stored, column by column: blanks
    // take their defaults, every amount its four decimals, and the signed-in
    // employee, not what the window held, is stamped.
    void saveWritesEveryColumn_data()
    {
        // The first four columns are what goes into the window, the last four what must be found
        // in the row. QFETCH looks them up by name and type, so a change here has to be made there
        // too.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("carne");
        QTest::addColumn<QString>("diasHoras");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("situacaoGravada");
        QTest::addColumn<QString>("carneGravado");
        QTest::addColumn<int>("diasHorasGravados");
        QTest::addColumn<QDate>("vencimentoGravado");
        // Traced through: an empty status becomes ATIVA, carnê index 0 becomes NAO, empty days and
        // hours become 0, and a blank due date becomes 12/03/2025, the pinned day.
        QTest::newRow("blanks") << "" << 0 << ""
                                << ""
                                << "ATIVA"
                                << "NAO" << 0 << HOJE;
        // The counterpart of the blanks: a given value must win over its default. "Trancada" is
        // also expected back in its mixed case.
        QTest::newRow("filled") << "Trancada" << 1 << "3"
                                << "20/03/2025"
                                << "Trancada"
                                << "SIM" << 3 << QDate(2025, 3, 20);
    }
    void saveWritesEveryColumn()
    {
        QFETCH(QString, situacao);
        QFETCH(int, carne);
        QFETCH(QString, diasHoras);
        QFETCH(QString, vencimento);
        // Created before anything can open a dialog: it records each box, so the test can check
        // how many came up, of which kind and with what text.
        ScriptedDialogs dialogs;
        Aba aba;
        // Only the controls that have a default are varied; the rest keep the valid values Aba
        // gives them.
        aba.situacao->setText(situacao);
        aba.carne->setCurrentIndex(carne);
        aba.dias->setText(diasHoras);
        aba.horas->setText(diasHoras);
        aba.vencimentoMatricula->setText(vencimento);
        auto e = TClasseEntityCadastroMatricula::New();
        // Opens a new row for the setters to fill; it has to come before salvar().
        e->inserir();
        salvar(*e, aba);
        // Exactly one box: a warning or a second confirmation along the way would fail here.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Information);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));

        // The new id is the current row's, for the window to read.
        const int id = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        QVERIFY(id > 0);
        const QVariantHash r = linha(id);
        QVERIFY(!r.isEmpty());
        QFETCH(QString, situacaoGravada);
        QFETCH(QString, carneGravado);
        QFETCH(int, diasHorasGravados);
        QFETCH(QDate, vencimentoGravado);
        QCOMPARE(r[QStringLiteral("SITAUCAO_MATRICULA")].toString(), situacaoGravada);
        QCOMPARE(r[QStringLiteral("CARNE_ENTREGUE")].toString(), carneGravado);
        QCOMPARE(r[QStringLiteral("QTDE_DIAS_SEMANA")].toInt(), diasHorasGravados);
        // Days and hours were both fed diasHoras, hence one expected value for the two.
        QCOMPARE(r[QStringLiteral("QTDE_HORAS_SEMANA")].toInt(), diasHorasGravados);
        QCOMPARE(r[QStringLiteral("DATA_VENCIMENTO_MATRICULA")].toDate(), vencimentoGravado);

        // ID_FUNCIONARIO and NOME_FUNCIONARIO are 3 and ANA, from the session, although the window
        // held 999 and OUTRO.
        const QList<std::pair<const char *, QVariant>> esperado{
            {"ID_ALUNO", 7},
            {"NOME_ALUNO", QStringLiteral("MARIA DA SILVA")},
            {"TIPO_MATRICULA", QStringLiteral("NOVA MATRÍCULA")},
            {"ID_PACOTE", 4},
            {"PACOTE", QStringLiteral("INGLÊS KIDS")},
            {"QUANTIDADE_PARCELAS", 12},
            {"DURACAO_MEDIA_CURSO", 12.5},
            {"ID_CONSULTOR", 0},
            {"CONSULTOR", QString()},
            {"PEDIDO_CERTIFICADO", QString()},
            {"NUMERO_CERTIFICADO", QString()},
            {"ID_FUNCIONARIO", 3},
            {"NOME_FUNCIONARIO", QStringLiteral("ANA")},
            {"OBS", QStringLiteral("PAGA NO DIA 10")},
            {"DATA_MATRICULA", QDate(2025, 3, 10)},
            {"DATA_INICIO_CURSO", QDate(2025, 3, 17)},
            {"DATA_TERMINO_CURSO", QDate(2026, 3, 17)},
            {"VENCIMENTO_A_PARTIR", QDate(2025, 4, 10)},
        };
        // Compared as text, so it does not matter which numeric type the database returns. As text
        // a null equals an empty string, which is why the isNull() loop at the end is needed as
        // well.
        for (const auto &[coluna, valor] : esperado)
            QCOMPARE(r[QString::fromLatin1(coluna)].toString(), valor.toString());
        // Units are ten-thousandths: "1.620,00" gives 1620 x 10000 = 16200000, and "135,0050"
        // gives 1350050. Comparing whole units leaves no room for rounding.
        const QList<std::pair<const char *, qint64>> valores{{"VALOR_TOTAL_PACOTE", 18000000},
            {"VALOR_TOTAL_PACOTE_DESCONTO", 16200000}, {"VALOR_TOTAL_PARCELADO", 18000000},
            {"VALOR_POR_PARCELA", 1350050}, {"VALOR_MATRICULA", 1000000}};
        for (const auto &[coluna, unidades] : valores)
            QCOMPARE(r[QString::fromLatin1(coluna)].value<Money>().units(), unidades);
        // Only its presence is checked here; everySaveGivesANewContractNumber checks its form.
        QVERIFY(!r[QStringLiteral("NUMERO_CONTRATO")].toString().isEmpty());
        // Left empty in the window: empty text, not a missing value.
        for (const char *c : {"CONSULTOR", "PEDIDO_CERTIFICADO", "NUMERO_CERTIFICADO"})
            QVERIFY2(!r[QString::fromLatin1(c)].isNull(), c);
    }

    // Each refusal: its own text in an error box, the control focused, the
    // operation ended silently, nothing kept.
    void settersRefuseWithTheirText_data()
    {
        // "setter" is a key of setters(), "texto" the value fed to it. "mensagem" is compared
        // whole, so accents, punctuation and trailing spaces count.
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // Shared by the id and the name: either one missing means that no student was chosen.
        const QString aluno = QStringLiteral("ERRO! Nenhum aluno foi selecionado para a matricula");
        // Shared by the three ways a package can be missing: id 0, an empty id control and an
        // empty name.
        const QString pacote = QStringLiteral("ERRO!, Você deve informar o pacote para para a matricula do aluno");
        QTest::newRow("no student id") << "ID_ALUNO"
                                       << "0" << aluno;
        QTest::newRow("no student name") << "NOME_ALUNO"
                                         << "" << aluno;
        QTest::newRow("package id 0") << "ID_PACOTE"
                                      << "0" << pacote;
        QTest::newRow("package id empty") << "ID_PACOTE edit"
                                          << "" << pacote;
        QTest::newRow("package name empty") << "PACOTE"
                                            << "" << pacote;
        QTest::newRow("enrolment date blank") << "DATA_MATRICULA"
                                              << ""
                                              << "ERRO! Informe a data de matrícula do aluno";
        // The digits satisfy the input mask, but February has no 31st. An impossible date gets a
        // message other than that of a blank one.
        QTest::newRow("enrolment date 31/02") << "DATA_MATRICULA"
                                              << "31/02/2025"
                                              << "ERRO! Informe um valor valido para o campo Data de matricula";
        QTest::newRow("package total empty") << "VALOR_TOTAL_PACOTE"
                                             << ""
                                             << "ERRO! Informe o valor total do pacote";
        // Two decimal commas: each character may occur in an amount, but the whole is no number.
        QTest::newRow("package total 12,3,4") << "VALOR_TOTAL_PACOTE"
                                              << "12,3,4"
                                              << "ERRO! Informe um valor valido para o total do pacote";
        QTest::newRow("discounted total empty") << "VALOR_TOTAL_PACOTE_DESCONTO"
                                                << ""
                                                << "ERRO! Informe um valor para o total do pacote com desconto";
        QTest::newRow("discounted total text") << "VALOR_TOTAL_PACOTE_DESCONTO"
                                               << "mil"
                                               << "ERRO! Informe um valor valido para o total do pacote com desconto";
        QTest::newRow("instalment total empty") << "VALOR_TOTAL_PARCELADO"
                                                << ""
                                                << "Erro! Você deve informar o valor da parcela";
        QTest::newRow("instalment total text") << "VALOR_TOTAL_PARCELADO"
                                               << "1,2,3"
                                               << "ERRO! Informe um valor valido para o campo Valor da parcela";
        QTest::newRow("instalment empty") << "VALOR_POR_PARCELA"
                                          << ""
                                          << "ERRO! Informe um valor para o campo Valor da parcela com desconto";
        QTest::newRow("instalment text") << "VALOR_POR_PARCELA"
                                         << "x"
                                         << "ERRO! Infome uma valor valido para o campo Valor da parcela com desconto";
        QTest::newRow("start blank") << "DATA_INICIO_CURSO"
                                     << ""
                                     << "ERRO! Informe a data de inicio do curso";
        QTest::newRow("start 31/02") << "DATA_INICIO_CURSO"
                                     << "31/02/2025"
                                     << "ERRO! Informe uma data de início valida ";
        QTest::newRow("end blank") << "DATA_TERMINO_CURSO"
                                   << ""
                                   << "ERRO! Informe a data de previsão de término do curso";
        // Day 0 and month 13: both parts fit the mask and both are out of range.
        QTest::newRow("end 00/13") << "DATA_TERMINO_CURSO"
                                   << "00/13/2025"
                                   << "ERRO! Informe um valor valido para o campo Previsão de término";
        QTest::newRow("fee empty") << "VALOR_MATRICULA"
                                   << ""
                                   << "ERRO! Informe um valor valido para o campo Valor da matricula";
        // There is no blank row for this field, since a blank due date is not refused but defaults
        // to today.
        QTest::newRow("fee due 31/02") << "DATA_VENCIMENTO_MATRICULA"
                                       << "31/02/2025"
                                       << "ERRO! Informe uma data valida para o campo Vencimento da matricula";
        QTest::newRow("days per week text") << "QTDE_DIAS_SEMANA"
                                            << "2a"
                                            << "ERRO! Informe um valor valido para o campo Qtde. Dias por semana.";
        QTest::newRow("hours per week text") << "QTDE_HORAS_SEMANA"
                                             << "1,5"
                                             << "ERRO! Informe um valor valido para o campo Qtde Horas por semana ";
    }
    void settersRefuseWithTheirText()
    {
        QFETCH(QString, setter);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        Aba aba;
        aba.show();
        aba.activateWindow();
        // QApplication::focusWidget() only reports a widget of the active window. Without this
        // wait the focus check below could run too early and find null.
        QVERIFY(QTest::qWaitForWindowActive(&aba));
        auto e = TClasseEntityCadastroMatricula::New();
        e->inserir();
        // Focus starts on a control that no entry of setters() touches, so finding it elsewhere
        // proves that the refusal moved it, and finding it here proves that it did not.
        aba.tipo->setFocus();
        QWidget *controle = nullptr;
        // EAbort is the exception that ends an operation without a further message; the setter has
        // already shown its own. controle is filled by the lambda before the throw, and stays null
        // for setters of plain values.
        QVERIFY_THROWS_EXCEPTION(EAbort, setters()[setter](*e, aba, texto, controle));
        // The whole list is compared, so a second box would fail too.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The refused control has the focus; setters of plain values leave it.
        QCOMPARE(QApplication::focusWidget(), controle ? controle : aba.tipo);
        // gravar() is never reached here; this checks that a refused setter does not store the
        // pending row by itself.
        QCOMPARE(contar(), 0);
    }

    // Text that is no number in a whole or real number field is a conversion
    // error: the handler logs it and shows it, and nothing is saved.
    void conversionErrorsAreLoggedShownAndStopTheSave_data()
    {
        // Same columns as the refusal table, but the message now quotes the text that could not be
        // converted, so it changes with the input.
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // No default for a blank here, unlike days and hours per week: an empty count cannot be
        // converted.
        QTest::newRow("instalments empty") << "QUANTIDADE_PARCELAS"
                                           << ""
                                           << "'' não é um valor inteiro válido";
        QTest::newRow("instalments text") << "QUANTIDADE_PARCELAS"
                                          << "doze"
                                          << "'doze' não é um valor inteiro válido";
        // The same setter that refuses an empty text with the package message; text that is not
        // empty goes on to the conversion and fails there.
        QTest::newRow("package id text") << "ID_PACOTE edit"
                                         << "4a"
                                         << "'4a' não é um valor inteiro válido";
        QTest::newRow("duration empty") << "DURACAO_MEDIA_CURSO"
                                        << ""
                                        << "'' não é um valor de ponto flutuante válido";
        // "12,5" is a valid duration; a second comma makes it fail.
        QTest::newRow("duration 1,2,3") << "DURACAO_MEDIA_CURSO"
                                        << "1,2,3"
                                        << "'1,2,3' não é um valor de ponto flutuante válido";
        QTest::newRow("consultant text") << "ID_CONSULTOR"
                                         << "JOSÉ"
                                         << "'JOSÉ' não é um valor inteiro válido";
        QTest::newRow("employee text") << "ID_FUNCIONARIO"
                                       << "ana"
                                       << "'ana' não é um valor inteiro válido";
    }
    void conversionErrorsAreLoggedShownAndStopTheSave()
    {
        QFETCH(QString, setter);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        // Declared before erros so that it is destroyed after it: the directory is removed only
        // once the handler that logs into it is gone.
        QTemporaryDir dir;
        TException erros(dir.filePath(QStringLiteral("brenvaldor.log")));
        Aba aba;
        auto e = TClasseEntityCadastroMatricula::New();
        QPushButton salvarBotao(QStringLiteral("Salvar"));
        // The error has to be dealt with on the way out of the slot, since Qt does not support
        // exceptions passing through its signal dispatch. Connecting by conectar() takes it to the
        // handler, which the box and the log line below show.
        conectar(&salvarBotao, &QPushButton::clicked, &salvarBotao, [&] {
            e->inserir();
            QWidget *controle = nullptr;
            // Throws, so salvar() on the next line is skipped. The count of 0 below shows that no
            // row was stored.
            setters()[setter](*e, aba, texto, controle);
            salvar(*e, aba);
        });
        salvarBotao.click();
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(contar(), 0);
        QFile log(erros.logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The handler writes "Erro:" with the message straight after it, with no space. The log is
        // read in the local encoding, which matters for the accented letters.
        QVERIFY(QString::fromLocal8Bit(log.readAll()).contains(QStringLiteral("Erro:") + mensagem));
    }

    // Every save draws a new contract number: saving the same enrolment
    // twice gives it two, each a braced upper-case GUID.
    void everySaveGivesANewContractNumber()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = TClasseEntityCadastroMatricula::New();
        e->inserir();
        salvar(*e, aba);
        // The id given by the first save; both numbers are read from this same row.
        const int id = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        const QString primeiro = linha(id)[QStringLiteral("NUMERO_CONTRATO")].toString();
        // Puts the saved row into edit state, so the second save updates it instead of adding
        // another; the count at the end confirms it.
        e->editar();
        salvar(*e, aba);
        const QString segundo = linha(id)[QStringLiteral("NUMERO_CONTRATO")].toString();
        // Two braces, 32 hexadecimal digits and 4 hyphens make the 38 characters checked below.
        // The size check is not redundant: $ also matches before a closing line break.
        static const QRegularExpression guid(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"));
        for (const QString &n : {primeiro, segundo}) {
            QVERIFY2(guid.match(n).hasMatch(), qPrintable(n));
            QCOMPARE(n.size(), 38);
        }
        QVERIFY(primeiro != segundo);
        // Called on the concrete class, which is what New() was called on, so the cast is valid.
        // It must give the number of the latest save, not the first.
        QCOMPARE(static_cast<TClasseEntityCadastroMatricula &>(*e).retornarNumeroContrato(), segundo);
        QCOMPARE(contar(), 1);
    }

    // An edit keeps the id and restamps the employee who made it, and the
    // dates left unset stay as stored; on a new row they stay empty.
    void editRestampsTheEmployeeAndKeepsUnsetDates()
    {
        ScriptedDialogs dialogs;
        auto nova = TClasseEntityCadastroMatricula::New();
        // No date setter is called at all, which differs from passing a blank control: a blank
        // DATA_VENCIMENTO_MATRICULA is stored as today, one never set stays null.
        nova->inserir()
            .getID_ALUNO(7)
            .getNOME_ALUNO(QStringLiteral("MARIA"))
            .getID_PACOTE(4)
            .getNUMERO_CONTRATO()
            .gravar();
        const int id = nova->dados().fieldByName(QStringLiteral("ID")).asInteger();
        QVariantHash r = linha(id);
        for (const char *d : {"DATA_MATRICULA", "DATA_INICIO_CURSO", "DATA_TERMINO_CURSO", "VENCIMENTO_A_PARTIR",
                 "DATA_VENCIMENTO_MATRICULA"})
            QVERIFY2(r[QString::fromLatin1(d)].isNull(), d);
        // Stamped by the save itself, as getID_FUNCIONARIO() was not called.
        QCOMPARE(r[QStringLiteral("ID_FUNCIONARIO")].toInt(), 3);
        // Two dates are given a value behind the entity's back and DATA_INICIO_CURSO is left null,
        // so the edit can be seen to keep both kinds as they were.
        SqlDataSet::execute(QStringLiteral("update MATRICULA set DATA_MATRICULA = '2025-03-01', "
                                           "DATA_TERMINO_CURSO = '2026-03-01' where ID = :id"),
            {{QStringLiteral("id"), id}});

        // Another employee edits it in a window of their own.
        funcionario(9, QStringLiteral("BRUNO"));
        // Holds the id of the employee who created the row while 9 is signed in, so the check for
        // 9 fails if the control's value is stored.
        QLineEdit outroFuncionario(QStringLiteral("3"));
        QLineEdit obs(QStringLiteral("TROCOU DE TURMA"));
        auto edicao = TClasseEntityCadastroMatricula::New();
        // A new entity loads the row by its id, after the update above, so it starts from the
        // stored dates. The field and the value must be set before the search runs.
        edicao->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
        edicao->editar().getID_FUNCIONARIO(&outroFuncionario).getOBS(&obs).gravar();
        r = linha(id);
        QCOMPARE(r[QStringLiteral("ID")].toInt(), id);
        QCOMPARE(r[QStringLiteral("ID_FUNCIONARIO")].toInt(), 9);
        QCOMPARE(r[QStringLiteral("NOME_FUNCIONARIO")].toString(), QStringLiteral("BRUNO"));
        QCOMPARE(r[QStringLiteral("OBS")].toString(), QStringLiteral("TROCOU DE TURMA"));
        // The edit set nothing but the employee and the note, so a save that wrote unset dates as
        // null would fail here.
        QCOMPARE(r[QStringLiteral("DATA_MATRICULA")].toDate(), QDate(2025, 3, 1));
        QCOMPARE(r[QStringLiteral("DATA_TERMINO_CURSO")].toDate(), QDate(2026, 3, 1));
        QVERIFY(r[QStringLiteral("DATA_INICIO_CURSO")].isNull());
        QCOMPARE(contar(), 1);
    }

    // A save that fails shows why and keeps nothing: the row stays pending,
    // to be corrected and saved again. A failing id procedure is such a
    // failure (never a row with id 0).
    void failedSavesKeepNothingAndStayPending()
    {
        ScriptedDialogs dialogs;
        Aba aba;
        auto e = TClasseEntityCadastroMatricula::New();
        e->inserir();
        // One character over the limit of 1000.
        aba.obs->setText(QString(1001, QLatin1Char('X')));
        QVERIFY_THROWS_EXCEPTION(EAbort, salvar(*e, aba));
        // The general sentence comes first and the reason follows it in the same box.
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ERRO! Não foi possível salvar os dados. "
                           "ERRO! O campo Observação aceita no máximo 1000 caracteres."));
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Error);
        // Still in insert state, which lets the test correct the note and call salvar() again
        // without a new inserir().
        QCOMPARE(e->dados().state(), DataSet::State::Insert);
        QCOMPARE(contar(), 0);
        aba.obs->setText(QStringLiteral("CORRIGIDO"));
        salvar(*e, aba);
        // Counts by the corrected text, which shows that the second attempt stored the new value.
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where OBS = 'CORRIGIDO'")), 1);

        dialogs.clear();
        // Ids for new rows come from this procedure, so without it the save cannot number the row.
        // init() builds a fresh database for the next test.
        TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_MATRICULA_ID"));
        e->inserir();
        QVERIFY_THROWS_EXCEPTION(EAbort, salvar(*e, aba));
        // Only the beginning and the procedure's name are checked, as the words between them are
        // the database's own.
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível salvar os dados. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("SP_GEN_MATRICULA_ID")));
        QCOMPARE(e->dados().state(), DataSet::State::Insert);
        // The one row is that of the corrected save; the failed one added nothing.
        QCOMPARE(contar(), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID = 0")), 0);
    }

    // Deleting asks first. A refusal of the database is raised with its
    // reason, for the handler to show.
    void deleteAsksFirst()
    {
        ScriptedDialogs dialogs;
        auto vazia = TClasseEntityCadastroMatricula::New();
        vazia->deletar(); // nothing to delete: no question
        QVERIFY(dialogs.shown.isEmpty());

        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, NOME_ALUNO) values (1, 'PRESA')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, NOME_ALUNO) values (2, 'LIVRE')"));
        // The exception must exist before the trigger that names it. The trigger refuses only the
        // row named PRESA, so the same entity meets one delete that works and one that fails.
        TestDatabase::exec(QStringLiteral("create exception E_PRESA 'Matrícula presa'"));
        TestDatabase::exec(QStringLiteral("create trigger TR_PRESA for MATRICULA before delete as "
                                          "begin if (old.NOME_ALUNO = 'PRESA') then exception E_PRESA; end"));
        // Created after the inserts, so that it finds both rows.
        auto e = TClasseEntityCadastroMatricula::New();
        QCOMPARE(e->dados().fieldByName(QStringLiteral("ID")).asInteger(), 2); // newest first

        // Answers are queued ahead, one for each question about to be asked.
        dialogs.answers << false;
        // Answering no ends the operation by EAbort, so code after deletar() in a caller does not
        // run as if the row were gone.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->deletar());
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Deseja realmente excluir este registro?"));
        QCOMPARE(contar(), 2);

        dialogs.answers << true;
        // Removes row 2, which leaves row 1, PRESA, as the current one for the next delete.
        e->deletar();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro deletado com sucesso!!!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID = 2")), 0);

        // Clears the boxes recorded so far, so the count of 1 below covers the last delete only.
        dialogs.clear();
        dialogs.answers << true;
        // Written out because two exceptions must be told apart and the message read. EAbort is
        // caught first: were it to reach the general handler, a silent end could not be told from
        // the raised error.
        try {
            e->deletar();
            QFAIL("the database's refusal must be raised");
        } catch (const EAbort &) {
            QFAIL("the database's refusal must be raised, not end silently");
        } catch (const Exception &erro) {
            QVERIFY(erro.message().startsWith(QStringLiteral("Não foi possível deletar o registro selecionado. ")));
            QVERIFY(erro.message().contains(QStringLiteral("Matrícula presa")));
        }
        QCOMPARE(dialogs.shown.size(), 1); // the question only: the handler shows the error
        // Row 1 is still there: the trigger stopped the delete.
        QCOMPARE(contar(), 1);
    }

    void gridCaptionsAndHiddenColumns()
    {
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, NOME_ALUNO) values (1, 'MARIA')"));
        auto e = TClasseEntityCadastroMatricula::New();
        GridModel grade(nullptr);
        e->listarGrid(&grade);
        QStringList visiveis;
        // Walks the columns the model exposes, so a hidden column shows up as a missing caption
        // and not as an empty one.
        for (int c = 0; c < grade.columnCount(); ++c)
            visiveis << grade.headerData(c, Qt::Horizontal).toString();
        // Order counts as well as text, with the dates at the end. The student, the employee, the
        // package id and the consultant id have no caption here, so they must stay hidden. The
        // outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(visiveis,
            (QStringList{QStringLiteral("Código"), QStringLiteral("Tipo de matricula"), QStringLiteral("Pacote"),
                QStringLiteral("Valor total do pacote"), QStringLiteral("Vlr do pacote com desconto"),
                QStringLiteral("Valor da parcela"), QStringLiteral("valor parcela com desconto"),
                QStringLiteral("Quantidade de parcelas"), QStringLiteral("Duração média do curso"),
                QStringLiteral("Situação da matricula"), QStringLiteral("Consultor"),
                QStringLiteral("Número do contrato"), QStringLiteral("Pedido de certificado"),
                QStringLiteral("Número do certificado"), QStringLiteral("Observação"),
                QStringLiteral("VALOR_MATRICULA"), QStringLiteral("QTDE_DIAS_SEMANA"),
                QStringLiteral("QTDE_HORAS_SEMANA"), QStringLiteral("Carnê entregue"),
                QStringLiteral("Data de matricula"), QStringLiteral("Data de início"),
                QStringLiteral("Previsão de término"), QStringLiteral("Vencimento a partir de"),
                QStringLiteral("DATA_VENCIMENTO_MATRICULA")}));
    }
};

// The moc include must stay below the class: a Q_OBJECT class declared in a .cpp needs its
// generated code compiled in the same file, after the declaration.
BRV_TEST_MAIN(TestMatricula)
#include "tst_matricula.moc"
