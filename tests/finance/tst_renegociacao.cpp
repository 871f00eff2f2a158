// Renegotiating an enrolment's open instalments: which rows are listed, the
// figures of the new series, and the confirmation as one operation, driven
// through the window as the desk uses it. A refused or failed confirmation
// and a row paid at another desk meanwhile leave everything as it was.
#include "Aplicacao.h"
#include "Classe.Entity.Renegociacao.Mensalidade.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Form.Ajuste.Mensalidade.Responsavel.h"
#include "Form.Renegociar.Mensalidade.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The day init pins the clock to. Due dates in the tests are given relative to it, so "overdue"
// and "due today" do not depend on the day the tests run.
const QDate HOJE(2025, 3, 12);
const QString kAlterada = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
// Shared by the refusals at confirmation and by the check made on leaving the count field, which
// show the same text.
const QString kQuantidade = QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no mínimo 1)");
const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

// Turns an amount written with a decimal point, such as "150.5", into Money. It is meant for
// literals in the tests: a text that does not parse stops a debug build at the assertion.
Money R(const char *texto)
{
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    Q_ASSERT(ok);
    return m;
}

// Brings a database value to Money whichever way it arrives: a null becomes a default Money, a
// Money is taken as it is, and anything else is parsed from its text. This lets columns and SQL
// sums be compared in the same way.
Money dinheiro(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>() : Money::fromString(v.toString());
}

// An instalment put in directly, its id 900 on (the series draws 1 on).
void parcela(int id, int matricula, const QDate &vencimento, const char *valor = "150", const char *situacao = "Nao",
    int numero = 1)
{
    // Callers pass small numbers and find the row under 900 more: parcela(1, ...) is row 901. The
    // count column is set to 10 and OBS is not set, so rows of a new series stand out by their own
    // count and by their note.
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, 7, 'MARIA DA SILVA', :m, 10, :v, :n, :venc, :s)"),
        {{QStringLiteral("id"), 900 + id}, {QStringLiteral("m"), matricula},
            {QStringLiteral("v"), QString::fromLatin1(valor)}, {QStringLiteral("n"), numero},
            {QStringLiteral("venc"), vencimento}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// Every row of a query, its columns joined by "|".
QStringList linhas(const QString &sql, const QVariantHash &params = {})
{
    // Uses the display text of each field, so dates come out as 31/01/2025, and expected rows are
    // written in that form. Parameters are bound by name; an empty result gives an empty list.
    SqlDataSet ds;
    ds.setSQL(sql);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList c;
        for (int i = 0; i < ds.fieldCount(); ++i)
            c << ds.field(i).displayText();
        l << c.join(QLatin1Char('|'));
    }
    return l;
}

// Both tables whole: what "nothing changed" compares.
QStringList tudo()
{
    // Selects every column, so a change to any field of either table shows up, not just rows added
    // or removed. The order by ID makes two snapshots comparable.
    return linhas(QStringLiteral("select * from MENSALIDADES order by ID"))
        + linhas(QStringLiteral("select * from RENEGOCIACAO_MENSALIDADES order by ID"));
}

// The new series of the enrolment: number, value, due date, count, state, note.
QStringList serie(int matricula)
{
    // New rows are told from the old ones by having a note, which the rows put in by parcela do
    // not. The value is cast to text in SQL, so it reads "66.6600" with a point and four decimals,
    // whatever the display format is.
    return linhas(
        QStringLiteral(
            "select NUMERO_PARCELA, cast(VALOR_PARCELA as varchar(20)), DATA_VENCIMENTO, QUANTIDADE_PARCELAS, "
            "SITUACAO, OBS from MENSALIDADES where ID_MATRICULA = :m and OBS is not null "
            "order by ID"),
        {{QStringLiteral("m"), matricula}});
}

// Gives the listed ids as the tests number them, with the 900 taken off again. All rows are
// fetched first, so a listing read in portions is not cut short; a dataset that is not open counts
// as empty.
QSet<int> ids(DataSet &ds)
{
    QSet<int> s;
    if (!ds.active())
        return s;
    ds.fetchAll();
    for (int r = 0; r < ds.fetchedCount(); ++r)
        s.insert(ds.rowValue(r, ds.fieldByName(QStringLiteral("ID")).index()).toInt() - 900);
    return s;
}

// The window on the 1366 x 768 screen, with enrolment `matricula` chosen
// through the student search.
class Janela
{
public:
    // Opens the window and waits for it to be active, since the tests drive it with keys. Passing
    // 0 skips the choice of an enrolment, for tests that need the window before anything is
    // chosen.
    explicit Janela(int matricula = 1)
    {
        janela = std::make_unique<TFormRenegociarMensalidade>();
        janela->show();
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        const QRect tela = janela->screen()->availableGeometry();
        QVERIFY(tela.contains(janela->frameGeometry()));
        if (matricula > 0)
            escolher(matricula);
    }
    // Makes the choice through the search box and a click on the student list, so the window
    // reacts as it does at the desk. It may be called again on the same window to choose another
    // enrolment or to repeat the choice.
    void escolher(int matricula)
    {
        janela->cbPesquisar->setCurrentIndex(1); // "Matricula"
        janela->SearchBox2->setText(QString::number(matricula));
        QTest::keyClick(janela->SearchBox2, Qt::Key_Return);
        // The search is by prefix ("1" finds 10 and 100 too): the row of this one.
        auto *m = janela->DBGrid2->model();
        // The enrolment column is found by its heading, so moving columns about does not break the
        // helper. A value of -1 means not found and is caught before it is used as an index.
        int coluna = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Matrícula"))
                coluna = c;
        QVERIFY(coluna >= 0);
        int linha = -1;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, coluna).data().toString() == QString::number(matricula))
                linha = r;
        QVERIFY(linha >= 0);
        const QModelIndex i = m->index(linha, 0);
        // The click goes to the viewport because visualRect gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(janela->DBGrid2->viewport(), Qt::LeftButton, {}, janela->DBGrid2->visualRect(i).center());
    }
    void nova() { janela->sbNovo->click(); }
    // Types into the count field as a user, then leaves it.
    void quantidade(const QString &texto)
    {
        // Everything is selected first, so the typed text replaces the old count instead of being
        // added to it.
        janela->edtQtdeParcelas->setFocus();
        janela->edtQtdeParcelas->selectAll();
        QTest::keyClicks(janela->edtQtdeParcelas, texto);
        // An empty text types nothing, so the selected count would stay; Delete clears it.
        if (texto.isEmpty())
            QTest::keyClick(janela->edtQtdeParcelas, Qt::Key_Delete);
        // Return ends the entry. The tests read the recalculated value, or the message about a bad
        // count, right after this.
        QTest::keyClick(janela->edtQtdeParcelas, Qt::Key_Return);
    }
    // Fills in the reason and saves. The default reason is for tests where the reason does not
    // matter; an empty one is passed to see it refused.
    void confirmar(const QString &motivo = QStringLiteral("DESEMPREGO"))
    {
        janela->edtMotivo->setText(motivo);
        janela->sbSalvar->click();
    }
    QString totalPorParcela() const { return janela->edtTotalPorParcela->text(); }
    // The model hands out rows in portions, so rowCount alone may give only those loaded so far.
    // The loop loads the rest before counting.
    int linhasDaGrade() const
    {
        auto *m = janela->DBGrid1->model();
        while (m->canFetchMore({}))
            m->fetchMore({});
        return m->rowCount();
    }
    std::unique_ptr<TFormRenegociarMensalidade> janela;
};

} // namespace

class TestRenegociacao : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The signed-in employee 3 and the pinned time of
    // 10:15:30 are what the confirmation test expects to find in the record.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 15, 30)));
        Sessao::entrar(3, QStringLiteral("ANA"));
        SqlDataSet::execute(QStringLiteral(
            "insert into CADASTRO_ALUNO (ID, NOME, CPF) values (7, 'MARIA DA SILVA', '111.222.333-44')"));
        // Four enrolments of the same student, all starting with "1". Choosing enrolment 1
        // therefore shows whether the code compares the whole number or just its start.
        for (int m : {1, 10, 15, 100})
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE, "
                                               "SITAUCAO_MATRICULA) values (:m, 7, 'MARIA DA SILVA', 'INGLÊS KIDS', "
                                               "'ATIVA')"),
                {{QStringLiteral("m"), m}});
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                                           "values (1, 'ESCOLA AURORA', '11.222.333/0001-81')"));
    }
    void cleanup() { Clock::pin({}); }

    // The enrolment by equality, unpaid rows only; overdue is strictly
    // before today.
    void listings_data()
    {
        QTest::addColumn<bool>("atrasadas");
        QTest::addColumn<QList<int>>("esperadas");
        QTest::newRow("todas as não pagas") << false << QList<int>{1, 2, 3};
        QTest::newRow("só as atrasadas") << true << QList<int>{1};
    }
    void listings()
    {
        QFETCH(bool, atrasadas);
        QFETCH(QList<int>, esperadas);
        parcela(1, 1, HOJE.addDays(-1)); // overdue
        parcela(2, 1, HOJE); // due today: not overdue
        parcela(3, 1, HOJE.addMonths(1));
        // This row and the next are past their due date, so only their state keeps them out of the
        // overdue list.
        parcela(4, 1, HOJE.addDays(-5), "150", "Sim");
        parcela(5, 1, HOJE.addDays(-5), "150", "CANCELADA");
        // Overdue and unpaid, but in enrolments 10, 15 and 100. They would appear if enrolment 1
        // were matched by prefix.
        parcela(6, 10, HOJE.addDays(-5));
        parcela(7, 15, HOJE.addDays(-5));
        parcela(8, 100, HOJE.addDays(-5));
        auto e = TClasseEntityRenegociacaoMensalidade::New();
        // The enrolment is handed over as text before the listing; the listing calls below do not
        // name it again.
        e->getValor(QStringLiteral("1"));
        if (atrasadas)
            e->selecionarMensalidadesAtrasadas(nullptr);
        else
            e->selecionarMensalidadesNaoPagas(nullptr);
        // Compared as sets, so the order of the listing is not part of this test.
        QCOMPARE(ids(e->mensalidades()), QSet<int>(esperadas.begin(), esperadas.end()));
        if (!atrasadas) {
            // The overload that takes the enrolment as a number has to give the same rows as the
            // one that uses the value set earlier.
            e->selecionarMensalidadesNaoPagas(1, nullptr);
            QCOMPARE(ids(e->mensalidades()), QSet<int>(esperadas.begin(), esperadas.end()));
        }
    }

    // The student search: only the four columns, by prefix; an empty text
    // searches nothing.
    void studentSearch()
    {
        auto e = TClasseEntityRenegociacaoMensalidade::New();
        e->selecionarAlunosMatriculas(QStringLiteral("MATRICULAS"), QStringLiteral("1"), nullptr);
        QCOMPARE(e->alunos().recordCount(), 4); // 1, 10, 15 and 100
        // The only student has ID 7, so a search for "0" matches no prefix and gives no rows.
        e->selecionarAlunosMatriculas(QStringLiteral("ID"), QStringLiteral("0"), nullptr);
        QCOMPARE(e->alunos().recordCount(), 0);
        e->selecionarAlunosMatriculas(QStringLiteral("NOME"), QStringLiteral("maria"), nullptr);
        QCOMPARE(e->alunos().recordCount(), 4);
        // A column outside the accepted ones ends in an exception rather than an empty result.
        QVERIFY_THROWS_EXCEPTION(
            Exception, e->selecionarAlunosMatriculas(QStringLiteral("NOME_PAI"), QStringLiteral("A"), nullptr));

        ScriptedDialogs dialogs;
        Janela j(0);
        j.janela->cbPesquisar->setCurrentIndex(2);
        // Return on an empty box: the list stays empty and no message appears, in contrast to the
        // choice of enrolment 15 further down, which fills the student's fields.
        QTest::keyClick(j.janela->SearchBox2, Qt::Key_Return);
        QCOMPARE(j.janela->DBGrid2->model()->rowCount(), 0);
        QVERIFY(dialogs.shown.isEmpty());
        j.escolher(15);
        QCOMPARE(j.janela->edtCodigoAluno->text(), QStringLiteral("7"));
        QCOMPARE(j.janela->edtMatricula->text(), QStringLiteral("15"));
        QCOMPARE(j.janela->edtNomeAluno->text(), QStringLiteral("MARIA DA SILVA"));
        QCOMPARE(j.janela->edtCPF->text(), QStringLiteral("111.222.333-44"));
    }

    // The new series always adds up to the debt: the sum over the count in
    // whole cents, the cents left over on the last instalment, worked out on
    // "Nova renegociação", on every change of the count or the sum, and once
    // more at confirmation. A value typed by hand after that is kept: the
    // series is then that value times the count. The new total shows beside
    // the current one before confirming, and the summary shows the new
    // series after it.
    void figures_data()
    {
        QTest::addColumn<QStringList>("valores"); // listed instalments
        QTest::addColumn<QString>("somaDigitada"); // empty: the listed sum kept
        QTest::addColumn<QString>("quantidade"); // empty: not typed
        QTest::addColumn<QString>("porParcelaDigitado"); // empty: not typed
        QTest::addColumn<QString>("quantidadeDepois"); // typed after the value; empty: none
        QTest::addColumn<QString>("porParcela"); // "Total por parcela" before confirming
        QTest::addColumn<QString>("totalAtual"); // the new series' total, shown and recorded
        QTest::addColumn<QString>("serie"); // "valor*vezes ..." of the new rows, in order
        // Ten instalments of 150 and one of 45 make 1.545,00 over 11. That is 140,4545..., cut to
        // 140,45; ten of those are 1.404,50, which leaves 140,50 for the last one.
        QStringList dez(10, QStringLiteral("150"));
        dez << QStringLiteral("45");
        QTest::newRow("10 x 150,00 + 45,00, contagem inalterada")
            << dez << QString() << QString() << QString() << QString() << "140,45"
            << "1.545,00"
            << "140,45*10 140,50";
        // 65,00 over 3 is 21,666..., and the expected value is 21,66, so the cents are cut, not
        // rounded up to 21,67. Two of them make 43,32, and the last one carries 21,68.
        QTest::newRow("10 + 20 + 35, contagem inalterada")
            << QStringList{"10", "20", "35"} << QString() << QString() << QString() << QString() << "21,66"
            << "65,00"
            << "21,66*2 21,68";
        QTest::newRow("100,00 em 3") << QStringList{"50", "50"} << QString() << "3" << QString() << QString() << "33,33"
                                     << "100,00"
                                     << "33,33*2 33,34";
        // The typed 120,00 replaces the listed 80,00 as the sum to divide, while the record still
        // keeps 80,00 as the previous total.
        QTest::newRow("soma digitada 120,00 em 4") << QStringList{"40", "40"} << "120,00"
                                                   << "4" << QString() << QString() << "30,00"
                                                   << "120,00"
                                                   << "30,00*4";
        QTest::newRow("soma digitada, contagem inalterada")
            << QStringList{"40", "40"} << "90,00" << QString() << QString() << QString() << "45,00"
            << "90,00"
            << "45,00*2";
        // Three times the typed 40,00 is 120,00, more than the debt of 100,00. The typed value
        // wins, and nothing is shifted to the last instalment.
        QTest::newRow("valor digitado à mão") << QStringList{"50", "50"} << QString() << "3"
                                              << "40,00" << QString() << "40,00"
                                              << "120,00"
                                              << "40,00*3";
        // Changing the count afterwards works the value out again from the sum: 100,00 over 4 is
        // 25,00, and the typed 40,00 is gone.
        QTest::newRow("contagem mudada depois do valor digitado") << QStringList{"50", "50"} << QString() << "3"
                                                                  << "40,00"
                                                                  << "4"
                                                                  << "25,00"
                                                                  << "100,00"
                                                                  << "25,00*4";
    }
    void figures()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, somaDigitada);
        QFETCH(QString, quantidade);
        QFETCH(QString, porParcelaDigitado);
        QFETCH(QString, quantidadeDepois);
        QFETCH(QString, porParcela);
        QFETCH(QString, totalAtual);
        QFETCH(QString, serie);
        Money totalAnterior;
        for (int i = 0; i < valores.size(); ++i) {
            // Each row falls due a month after the one before and is numbered in the same order,
            // so the last value in the list is also the last instalment. The check of
            // VALOR_PARCELA_ANTERIOR below depends on that.
            parcela(10 + i, 1, HOJE.addMonths(i), qPrintable(valores.at(i)), "Nao", i + 1);
            totalAnterior += R(qPrintable(valores.at(i)));
        }
        ScriptedDialogs dialogs;
        Janela j;
        // The count is filled in from the listing as soon as the enrolment is chosen, before "Nova
        // renegociação" is pressed.
        QCOMPARE(j.janela->edtQtdeParcelas->text(), QString::number(valores.size()));
        j.nova();
        QCOMPARE(j.janela->lblQtdeParcelas->text(), QString::number(valores.size()));
        QCOMPARE(j.janela->lblTotal->text(), totalAnterior.toBrl());
        if (!somaDigitada.isEmpty()) {
            j.janela->edtSomaParcelas->setFocus();
            j.janela->edtSomaParcelas->selectAll();
            QTest::keyClicks(j.janela->edtSomaParcelas, somaDigitada);
        }
        // The order of these entries matters. A value per instalment typed before the count would
        // be worked out anew when the count changes, which is what the last data row checks on
        // purpose.
        if (!quantidade.isEmpty())
            j.quantidade(quantidade);
        if (!porParcelaDigitado.isEmpty()) {
            j.janela->edtTotalPorParcela->setFocus();
            j.janela->edtTotalPorParcela->selectAll();
            QTest::keyClicks(j.janela->edtTotalPorParcela, porParcelaDigitado);
        }
        if (!quantidadeDepois.isEmpty())
            j.quantidade(quantidadeDepois);
        QCOMPARE(j.totalPorParcela(), porParcela);
        QCOMPARE(j.janela->lblTotalNovo->text(), QStringLiteral("R$ ") + totalAtual);
        QCOMPARE(j.janela->lblTotal->text(), totalAnterior.toBrl());
        j.confirmar();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // The database is new for each data row, so the first renegotiation is record 1.
        const QVariantHash r = TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1);
        QCOMPARE(dinheiro(r.value(QStringLiteral("VALOR_TOTAL_ANTERIOR"))), totalAnterior);
        QCOMPARE(dinheiro(r.value(QStringLiteral("VALOR_TOTAL_ATUAL"))).toBrlNumber(), totalAtual);
        // The record keeps the regular value of the new instalments, not the last one with the
        // leftover cents: 21,66 and not 21,68 for the 65,00 case.
        QCOMPARE(dinheiro(r.value(QStringLiteral("VALOR_PARCELA_ATUAL"))).toBrlNumber(), porParcela);
        // The previous value is taken from the last listed instalment, for example 35 when the
        // rows are 10, 20 and 35.
        QCOMPARE(dinheiro(r.value(QStringLiteral("VALOR_PARCELA_ANTERIOR"))), R(qPrintable(valores.last())));
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ANTERIOR")).toInt(), int(valores.size()));
        QStringList esperada;
        // Unfolds the short form of the data: "21,66*2 21,68" becomes 21,66, 21,66 and 21,68. A
        // part without "*" counts once.
        for (const QString &parte : serie.split(QLatin1Char(' '))) {
            const QStringList vezes = parte.split(QLatin1Char('*'));
            for (int i = 0; i < vezes.value(1, QStringLiteral("1")).toInt(); ++i)
                esperada << vezes.first();
        }
        QStringList gravada;
        // No filter on the note is needed here: the old rows of enrolment 1 are deleted by the
        // confirmation, so an old row left behind makes this list too long.
        for (const QString &v : linhas(QStringLiteral("select cast(VALOR_PARCELA as varchar(20)) from MENSALIDADES "
                                                      "where ID_MATRICULA = 1 order by NUMERO_PARCELA")))
            gravada << Money::fromString(v).toBrlNumber();
        QCOMPARE(gravada, esperada);
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ATUAL")).toInt(), int(esperada.size()));
        // Confirmed, the summary shows the new series.
        QCOMPARE(j.janela->lblQtdeParcelas->text(), QString::number(esperada.size()));
        QCOMPARE(j.janela->lblTotal->text(), QStringLiteral("R$ ") + totalAtual);
    }

    // A confirmation end to end: the record stamped now by whoever is signed
    // in, the listed rows gone, the series numbered from 1, each due one
    // calendar month after the previous one; the grid then shows the new
    // rows and the window is back on Selecionar.
    void confirmation_data()
    {
        QTest::addColumn<QDate>("base");
        QTest::addColumn<QStringList>("vencimentos");
        // Each date is counted from the one before, so the day lost in February is not regained:
        // 31 January, 28 February, 28 March. Counting from the base date would give 31 March
        // instead.
        QTest::newRow("2025") << QDate(2025, 1, 31) << QStringList{"31/01/2025", "28/02/2025", "28/03/2025"};
        QTest::newRow("2024, bissexto") << QDate(2024, 1, 31) << QStringList{"31/01/2024", "29/02/2024", "29/03/2024"};
    }
    void confirmation()
    {
        QFETCH(QDate, base);
        QFETCH(QStringList, vencimentos);
        // Rows 1 and 2 are the debt of 200,00. Rows 3 and 4 differ from them in one respect each,
        // the enrolment or the state, and have to survive the confirmation.
        parcela(1, 1, HOJE.addMonths(-1), "100");
        parcela(2, 1, HOJE.addMonths(1), "100");
        parcela(3, 10, HOJE.addMonths(1), "100"); // another enrolment: untouched
        parcela(4, 1, HOJE.addMonths(-2), "100", "Sim"); // paid: untouched
        ScriptedDialogs dialogs;
        Janela j;
        QCOMPARE(j.linhasDaGrade(), 2);
        j.nova();
        QCOMPARE(j.janela->PageControl1->currentWidget(), j.janela->tsCadastro);
        j.janela->edtDataBase->setDate(base);
        j.quantidade(QStringLiteral("3"));
        // 200,00 over 3, cut to whole cents; the first two rows carry this value and the third
        // 66,68.
        QCOMPARE(j.totalPorParcela(), QStringLiteral("66,66"));
        j.confirmar(QStringLiteral("PERDEU O EMPREGO"));
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});

        const QVariantHash r = TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1);
        QCOMPARE(r.value(QStringLiteral("ID_ALUNO")).toInt(), 7);
        QCOMPARE(r.value(QStringLiteral("MATRICULA")).toInt(), 1);
        QCOMPARE(r.value(QStringLiteral("MOTIVO")).toString(), QStringLiteral("PERDEU O EMPREGO"));
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ANTERIOR")).toInt(), 2);
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ATUAL")).toInt(), 3);
        QCOMPARE(r.value(QStringLiteral("DATA")).toDate(), HOJE);
        QCOMPARE(r.value(QStringLiteral("HORA")).toTime(), QTime(10, 15, 30));
        QCOMPARE(r.value(QStringLiteral("ID_FUNCIONARIO")).toInt(), 3);
        QCOMPARE(r.value(QStringLiteral("OBS")).toString(), QString());

        // The two renegotiated rows are removed from the table, not marked with another state.
        QVERIFY(TestDatabase::linha(QStringLiteral("MENSALIDADES"), 901).isEmpty());
        QVERIFY(TestDatabase::linha(QStringLiteral("MENSALIDADES"), 902).isEmpty());
        QCOMPARE(linhas(QStringLiteral("select ID from MENSALIDADES where ID in (903, 904) order by ID")),
            (QStringList{"903", "904"}));
        // Builds the rows in the form serie gives them. The count is 3 here, while the old rows
        // were stored with 10, so a count copied from the old rows would be noticed.
        QStringList esperada;
        // 200,00 in three: the cents left over on the last one.
        for (int i = 0; i < 3; ++i)
            esperada << QStringLiteral("%1|%2|%3|3|Nao|Parcela renegociada")
                            .arg(i + 1)
                            .arg(i < 2 ? QStringLiteral("66.6600") : QStringLiteral("66.6800"))
                            .arg(vencimentos.at(i));
        QCOMPARE(serie(1), esperada);
        QCOMPARE(j.linhasDaGrade(), 3);
        QCOMPARE(j.janela->PageControl1->currentWidget(), j.janela->tsConsultar);

        // A renegotiation is written once: Editar and Excluir are not on the
        // bar, and their keys neither edit nor delete it.
        j.escolher(1);
        dialogs.clear();
        // A "yes" is kept ready, so that if F5 did ask about deleting, the question would be
        // accepted and the record checks below would fail as well.
        dialogs.answers << true;
        QTest::keyClick(j.janela.get(), Qt::Key_F4);
        QTest::keyClick(j.janela.get(), Qt::Key_F5);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!j.janela->sbSalvar->isEnabled());
        QCOMPARE(j.janela->PageControl1->currentWidget(), j.janela->tsConsultar);
        // Compares the whole record with the copy taken after the confirmation, so a change to any
        // one column is noticed.
        QCOMPARE(TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1), r);
        QCOMPARE(linhas(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")), QStringList{"1"});
        QCOMPARE(serie(1), esperada);
    }

    // "Data base de vencimento" takes a date typed over the one it shows,
    // as digits or with slashes; a text that is no date is refused with the
    // window's message and nothing is renegotiated.
    void theBaseDateIsTyped_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("primeiro"); // the new series' first due date; empty: refused
        // The same first due date is expected from digits alone and from a date with slashes; both
        // forms have to be understood by the field.
        QTest::newRow("digits") << "31012025"
                                << "31/01/2025";
        QTest::newRow("slashes") << "31/01/2025"
                                 << "31/01/2025";
        QTest::newRow("one-digit day and month") << "5/2/2025"
                                                 << "05/02/2025";
        // Well formed, but not a day in the calendar, so it has to be refused rather than moved on
        // to March.
        QTest::newRow("31 February") << "31/02/2025"
                                     << "";
        QTest::newRow("zeros") << "00/00/0000"
                               << "";
        QTest::newRow("1/1/1") << "1/1/1"
                               << "";
        // Day and month without a year: the entry is refused, not completed with the current year.
        QTest::newRow("half a date") << "3101"
                                     << "";
    }
    void theBaseDateIsTyped()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, primeiro);
        parcela(1, 1, HOJE.addMonths(-1), "100");
        ScriptedDialogs dialogs;
        Janela j;
        j.nova();
        TEditData *campo = j.janela->edtDataBase;
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier); // the date shown, selected
        QTest::keyClicks(campo, digitado);
        // Entering the count moves the focus out of the date field before confirming, as it would
        // at the desk.
        j.quantidade(QStringLiteral("2"));
        j.confirmar();
        if (primeiro.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe uma data de vencimento valida")});
            // A refusal has to leave both sides alone: no record is written and the old instalment
            // is still there.
            QVERIFY(TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1).isEmpty());
            QVERIFY(!TestDatabase::linha(QStringLiteral("MENSALIDADES"), 901).isEmpty());
            return;
        }
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        const QStringList s = serie(1);
        QCOMPARE(s.size(), 2);
        // The due date is the third of the columns that serie joins with "|", hence index 2.
        QCOMPARE(s.first().section(QLatin1Char('|'), 2, 2), primeiro);
    }

    // The grid of instalments follows the student list's current row
    // however it moves (a click, then the arrow keys): the series is made
    // for the enrolment whose rows the grid shows, and only those rows go.
    void theGridFollowsTheStudentList()
    {
        // The two enrolments owe different sums, 100 and twice 70, so the new total shows which of
        // them was renegotiated.
        parcela(1, 1, HOJE, "100");
        parcela(2, 10, HOJE, "70");
        parcela(3, 10, HOJE.addMonths(1), "70");
        ScriptedDialogs dialogs;
        Janela j(1);
        QCOMPARE(j.linhasDaGrade(), 1);
        QTableView *lista = j.janela->DBGrid2;
        lista->setFocus();
        const int linhas = lista->model()->rowCount();
        // Pressing Up once per row is enough to reach the top from any position, so the walk down
        // starts from a known place.
        for (int i = 0; i < linhas; ++i)
            QTest::keyClick(lista, Qt::Key_Up);
        // Goes down until the field shows enrolment 10. The row count limits the loop, so the test
        // ends with a failed check instead of hanging if 10 never comes up.
        for (int i = 0; i < linhas && j.janela->edtMatricula->text() != QLatin1String("10"); ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(j.janela->edtMatricula->text(), QStringLiteral("10"));
        QVERIFY(j.janela->DataSource2->dataSet());
        // The grid's own dataset is read here: the field at the top and the instalments must have
        // moved on together.
        QCOMPARE(ids(*j.janela->DataSource2->dataSet()), (QSet<int>{2, 3}));
        j.nova();
        j.quantidade(QStringLiteral("1"));
        j.confirmar();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // Both rows of 70 become a single instalment of 140. The base date was left alone, and the
        // first due date is the pinned day.
        QCOMPARE(serie(10), QStringList{QStringLiteral("1|140.0000|12/03/2025|1|Nao|Parcela renegociada")});
        QVERIFY(serie(1).isEmpty());
        QVERIFY(!TestDatabase::linha(QStringLiteral("MENSALIDADES"), 901).isEmpty());
        QCOMPARE(TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1).value(QStringLiteral("MATRICULA")),
            QVariant(10));
        QCOMPARE(j.janela->lblQtdeParcelas->text(), QStringLiteral("1"));
        QCOMPARE(j.janela->lblTotal->text(), QStringLiteral("R$ 140,00"));
    }

    // Only the overdue rows taken: the later ones keep their numbers, and
    // the new series starts at 1 beside them.
    void overdueOnlyKeepsTheLaterRows()
    {
        parcela(1, 1, HOJE.addMonths(-2), "100", "Nao", 1);
        parcela(2, 1, HOJE.addMonths(-1), "100", "Nao", 2);
        parcela(3, 1, HOJE, "100", "Nao", 3);
        ScriptedDialogs dialogs;
        Janela j;
        // With this option the row due today is no longer listed, so two of the three unpaid rows
        // are taken into the renegotiation.
        j.janela->rbAtrasadas->click();
        QCOMPARE(j.linhasDaGrade(), 2);
        QCOMPARE(j.janela->corDaLinha(0), QColor(0xFF, 0x00, 0x00));
        j.nova();
        j.quantidade(QStringLiteral("4"));
        j.confirmar();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // The row that was not taken keeps its number 3, although the new series beside it also
        // has a number 3.
        QCOMPARE(linhas(QStringLiteral("select ID, NUMERO_PARCELA from MENSALIDADES where ID_MATRICULA = 1 and "
                                       "OBS is null")),
            QStringList{QStringLiteral("903|3")});
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELA from MENSALIDADES where OBS = 'Parcela renegociada' "
                                       "order by ID")),
            (QStringList{"1", "2", "3", "4"}));
        // The unpaid row due today is green in the refilled grid.
        QCOMPARE(j.linhasDaGrade(), 5);
        QCOMPARE(j.janela->corDaLinha(0), QColor(0x00, 0x80, 0x00));
    }

    // Refused before anything is written: the window stays on Renegociar
    // with its figures, and a later confirmation goes through.
    void refusals_data()
    {
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("porParcela"); // empty: as worked out
        QTest::addColumn<QString>("soma"); // empty: as listed
        QTest::addColumn<QString>("mensagem");
        // An empty reason is refused even though the count and the values are in order. Each row
        // of this table spoils one entry, so the message expected is the one for that entry.
        QTest::newRow("sem motivo") << QString() << "2" << QString() << QString()
                                    << "ATENÇÃO! Informe o motivo da renegociação";
        QTest::newRow("zero parcelas") << "DESEMPREGO"
                                       << "0" << QString() << QString() << kQuantidade;
        QTest::newRow("quantidade abc") << "DESEMPREGO"
                                        << "abc" << QString() << QString() << kQuantidade;
        QTest::newRow("menos uma parcela") << "DESEMPREGO"
                                           << "-1" << QString() << QString() << kQuantidade;
        // The count has an upper limit of 120 as well as a lower one of 1, and each has its own
        // message.
        QTest::newRow("1000 parcelas") << "DESEMPREGO"
                                       << "1000" << QString() << QString()
                                       << "ATENÇÃO! Informe em quantas parcelas deseja renegociar (no máximo 120)";
        QTest::newRow("total por parcela -100,00")
            << "DESEMPREGO"
            << "2"
            << "-100,00" << QString() << "ATENÇÃO! Informe o valor de cada nova parcela no campo \"Total por parcela\"";
        QTest::newRow("soma -1.500,00")
            << "DESEMPREGO"
            << "2" << QString() << "-1.500,00"
            << "ATENÇÃO! Informe um valor válido no campo \"Soma de todas as parcelas não pagas\"";
        QTest::newRow("total por parcela zero") << "DESEMPREGO"
                                                << "2"
                                                << "0,00" << QString()
                                                << "ATENÇÃO! Informe o valor de cada nova parcela no campo \"Total por "
                                                   "parcela\"";
        // Two decimal commas make the text unreadable as an amount. The message names the field at
        // fault, and no part such as 12,3 is used instead.
        QTest::newRow("soma 12,3,4") << "DESEMPREGO"
                                     << "2" << QString() << "12,3,4"
                                     << "ATENÇÃO! Informe um valor válido no campo \"Soma de todas as parcelas não "
                                        "pagas\"";
    }
    void refusals()
    {
        QFETCH(QString, motivo);
        QFETCH(QString, quantidade);
        QFETCH(QString, porParcela);
        QFETCH(QString, soma);
        QFETCH(QString, mensagem);
        parcela(1, 1, HOJE.addMonths(-1), "100");
        parcela(2, 1, HOJE.addMonths(1), "100");
        // Taken before the window is opened, so the comparison after the refusal also covers
        // anything opening it or filling it in might have written.
        const QStringList antes = tudo();
        ScriptedDialogs dialogs;
        Janela j;
        j.nova();
        // The count goes in first, because a change of count works out the value per instalment
        // again and would overwrite the value set below.
        j.quantidade(quantidade);
        if (!porParcela.isEmpty())
            j.janela->edtTotalPorParcela->setText(porParcela);
        if (!soma.isEmpty())
            j.janela->edtSomaParcelas->setText(soma);
        // A bad count already brings up a message on leaving the field. Clearing here leaves just
        // the message from the confirmation to be compared.
        dialogs.clear();
        j.confirmar(motivo);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(tudo(), antes);
        QCOMPARE(j.janela->PageControl1->currentWidget(), j.janela->tsCadastro);
        QVERIFY(j.janela->sbSalvar->isEnabled());
        // Put right, the same window confirms.
        j.janela->edtSomaParcelas->setText(QStringLiteral("200,00"));
        j.quantidade(QStringLiteral("2"));
        dialogs.clear();
        j.confirmar(QStringLiteral("DESEMPREGO"));
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // One record and two instalments: the refused attempt has left nothing that would be
        // counted here.
        QCOMPARE(linhas(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")), QStringList{"1"});
        QCOMPARE(serie(1).size(), 2);
    }

    // A count that is no whole number of at least 1 leaves "Total por
    // parcela" as it was and says why.
    void badCountKeepsTheValue_data()
    {
        QTest::addColumn<QString>("quantidade");
        // The text itself names the data row. The empty string stands for a count that has been
        // deleted, which the helper does with the Delete key.
        for (const char *q : {"abc", "", "0", "-1"})
            QTest::newRow(q) << QString::fromLatin1(q);
    }
    void badCountKeepsTheValue()
    {
        QFETCH(QString, quantidade);
        parcela(1, 1, HOJE, "100");
        parcela(2, 1, HOJE.addMonths(1), "100");
        ScriptedDialogs dialogs;
        Janela j;
        j.nova();
        // 200,00 over the 2 listed instalments; this is the value that has to survive the bad
        // count.
        QCOMPARE(j.totalPorParcela(), QStringLiteral("100,00"));
        dialogs.clear();
        j.quantidade(quantidade);
        QCOMPARE(j.totalPorParcela(), QStringLiteral("100,00"));
        // The loop below would pass without a single message, so it has to be checked first that
        // there was one. More than one is accepted, provided they all have the same text.
        QVERIFY(!dialogs.shown.isEmpty());
        for (const QString &t : dialogs.texts())
            QCOMPARE(t, kQuantidade);
    }

    // Nothing listed: the count and value typed make the series, the record
    // keeps 0 previous instalments and nothing is deleted.
    void emptyListingConfirmed()
    {
        // The only instalment is paid, so the enrolment has nothing to list and the count starts
        // at 0.
        parcela(1, 1, HOJE, "100", "Sim");
        ScriptedDialogs dialogs;
        Janela j;
        QCOMPARE(j.linhasDaGrade(), 0);
        QCOMPARE(j.janela->edtQtdeParcelas->text(), QStringLiteral("0"));
        j.nova();
        j.quantidade(QStringLiteral("2"));
        // With nothing listed there is no debt to divide, so the value is set by hand, and after
        // the count, which would otherwise work it out again.
        j.janela->edtTotalPorParcela->setText(QStringLiteral("50,00"));
        j.confirmar();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        const QVariantHash r = TestDatabase::linha(QStringLiteral("RENEGOCIACAO_MENSALIDADES"), 1);
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ANTERIOR")).toInt(), 0);
        QCOMPARE(r.value(QStringLiteral("QTDE_PARCELAS_ATUAL")).toInt(), 2);
        QCOMPARE(serie(1).size(), 2);
        // Two instalments of 50,00. The sum is compared as Money, so the number of decimals the
        // database returns does not matter.
        QCOMPARE(dinheiro(SqlDataSet::scalar(
                     QStringLiteral("select sum(VALOR_PARCELA) from MENSALIDADES where OBS = 'Parcela renegociada'"))),
            R("100"));
        QVERIFY(!TestDatabase::linha(QStringLiteral("MENSALIDADES"), 901).isEmpty());
    }

    // A failure at the series or a row changed at another desk since the
    // listing: the record, the deletions and the series all undone; the
    // window stays on Renegociar with its figures.
    void nothingKeptOnFailure_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem"); // the start of the box
        QTest::newRow("série sem procedimento de código") << "serie"
                                                          << "ERRO! Não foi possível salvar as informações. ";
        // In this case and the next the row was listed as unpaid but is paid or gone by the time
        // of the confirmation. The message asks for the search to be repeated.
        QTest::newRow("parcela paga em outra mesa") << "paga" << kAlterada;
        QTest::newRow("parcela renegociada em outra mesa") << "renegociada" << kAlterada;
        QTest::newRow("parcela travada em outra mesa") << "travada" << kAlterada;
    }
    void nothingKeptOnFailure()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        parcela(1, 1, HOJE.addMonths(-1), "100");
        parcela(2, 1, HOJE.addMonths(1), "100");
        ScriptedDialogs dialogs;
        // The listing is read here, before the other desk acts, so the window goes into the
        // confirmation with figures that are out of date.
        Janela j;
        j.nova();
        j.quantidade(QStringLiteral("4"));
        OutraEstacao outra;
        // Without this procedure the new rows cannot get their codes, so the failure comes at the
        // series, and the test can see whether the rest of the operation is undone with it.
        if (caso == QLatin1String("serie"))
            TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_MENSALIDADES_ID"));
        else if (caso == QLatin1String("paga"))
            outra.executar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = 902"));
        else if (caso == QLatin1String("renegociada"))
            outra.executar(QStringLiteral("delete from MENSALIDADES where ID = 902"));
        else
            outra.segurar(QStringLiteral("update MENSALIDADES set VALOR_PAGO = 100 where ID = 902"));
        // Taken after the other desk's change, so the comparison below shows what the confirmation
        // itself did, and a payment or deletion made elsewhere does not count as a difference.
        const QStringList antes = tudo();
        dialogs.clear();
        j.confirmar();
        if (caso == QLatin1String("travada"))
            outra.soltar();
        QCOMPARE(dialogs.shown.size(), 1);
        // Only the start is compared, because the general failure message goes on with details of
        // the error.
        QVERIFY2(dialogs.lastText().startsWith(mensagem), qPrintable(dialogs.lastText()));
        QCOMPARE(tudo(), antes);
        QCOMPARE(j.janela->PageControl1->currentWidget(), j.janela->tsCadastro);
        // 200,00 over 4: the figure worked out before the failure is still in the window, so the
        // user can try again without typing it anew.
        QCOMPARE(j.totalPorParcela(), QStringLiteral("50,00"));
        QVERIFY(j.janela->sbSalvar->isEnabled());
    }

    // "Imprimir": the booklet of the instalments listed, with the company,
    // the enrolment's package and the message.
    void bookletShowsTheListedRows()
    {
        // The value has a single decimal so that the booklet shows whether it is written out in
        // full, as R$ 150,50.
        parcela(1, 1, QDate(2025, 2, 10), "150.5", "Nao", 1);
        parcela(2, 1, QDate(2025, 4, 10), "99", "Nao", 2);
        parcela(3, 1, QDate(2025, 1, 10), "150", "Sim", 3); // paid: not listed
        SqlDataSet::execute(
            QStringLiteral("insert into MENSAGEM_CARNE (ID, MENSAGEM) values (1, 'Evite juros, pague em dia')"));
        TestProgramDir programa; // the templates beside the program
        QTemporaryDir pasta;
        ScriptedDialogs dialogs;
        Janela j;
        const QString texto =
            TestSupport::imprimirEmPdf(j.janela->SpeedButton2, dialogs, pasta.filePath(QStringLiteral("carne.pdf")));
        // Looks for each piece of text on its own, so the layout of the booklet may change without
        // breaking the test. The texts are decoded as UTF-8 because of the accent in INGLÊS.
        for (const char *esperado : {"Aluno: MARIA DA SILVA", "Matricula: 1", "Parcela: 1", "Parcela: 2", "R$ 150,50",
                 "R$ 99,00", "Vencimento: 10/02/2025", "Vencimento: 10/04/2025", "Curso / Pacote: INGLÊS KIDS",
                 "ESCOLA AURORA", "Evite juros, pague em dia"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // The due date of the paid instalment appears nowhere else in the data, so finding it
        // would mean that row had been printed.
        QVERIFY(!texto.contains(QStringLiteral("10/01/2025")));
    }

    // "Exportar": the chosen enrolment's renegotiations, every one before a
    // choice.
    void exportWritesTheEnrolmentsRecords()
    {
        // One record for each of two enrolments. The reason carries the enrolment number, which
        // makes the records recognisable in the exported text.
        for (const auto &[id, matricula] : {std::pair{1, 1}, {2, 10}})
            SqlDataSet::execute(
                QStringLiteral("insert into RENEGOCIACAO_MENSALIDADES (ID, ID_ALUNO, MATRICULA, MOTIVO) "
                               "values (:id, 7, :m, :motivo)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("m"), matricula},
                    {QStringLiteral("motivo"), QStringLiteral("MOTIVO %1").arg(matricula)}});
        QTemporaryDir pasta;
        ScriptedDialogs dialogs;
        // Opened without choosing an enrolment, so the first export covers the records of both.
        Janela j(0);
        auto exportar = [&](const QString &nome) {
            const QString arquivo = pasta.filePath(nome);
            // The file name is queued before the click, since it is asked for while the export
            // runs.
            dialogs.files.enqueue(arquivo);
            j.janela->SpeedButton1->click();
            QFile f(arquivo);
            // A file that was not written gives an empty text, which then fails the checks for the
            // headings or the reason.
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        const QString todas = exportar(QStringLiteral("todas.csv"));
        QVERIFY(todas.startsWith(QStringLiteral("Código;Cód. Aluno;Matrícula;Motivo;")));
        QVERIFY(todas.contains(QStringLiteral("MOTIVO 1")) && todas.contains(QStringLiteral("MOTIVO 10")));
        j.escolher(1);
        const QString uma = exportar(QStringLiteral("uma.csv"));
        // The semicolon belongs to the search text: "MOTIVO 1" alone is also the start of "MOTIVO
        // 10" and would be found in either record.
        QVERIFY(uma.contains(QStringLiteral("MOTIVO 1;")));
        QVERIFY(!uma.contains(QStringLiteral("MOTIVO 10")));
    }

    // The guardian fee-adjustment window: its layout on the small screen and
    // its one behaviour, a guardian row's code and name copied to the top.
    void guardianAdjustmentWindow()
    {
        TFormAjusteMensalidadeResponsavel janela;
        janela.show();
        // Waiting for the window to be exposed is enough here, because this test sends it no keys.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Ajuste de mensalidades por responsável"));
        QVERIFY(janela.edtCodigoResponsavel->text().isEmpty());
        // An in-memory dataset takes the place of a query, so the copying of the fields is tested
        // without any guardian in the database.
        MemDataSet responsaveis;
        responsaveis.addField(QStringLiteral("ID"), FieldType::Integer);
        responsaveis.addField(QStringLiteral("NOME"), FieldType::String, 100);
        responsaveis.createDataSet();
        for (const auto &[id, nome] : {std::pair{5, "JOSÉ PEREIRA"}, {8, "ANA LIMA"}}) {
            responsaveis.append();
            responsaveis.fieldByName(QStringLiteral("ID")).setAsInteger(id);
            responsaveis.fieldByName(QStringLiteral("NOME")).setAsString(QString::fromUtf8(nome));
            responsaveis.post();
        }
        janela.DataSource_Responsavel->setDataSet(&responsaveis);
        // After the two rows were added the dataset is not on the first one, so it is moved there;
        // the fields at the top have to follow to guardian 5.
        responsaveis.first();
        QCOMPARE(janela.edtCodigoResponsavel->text(), QStringLiteral("5"));
        QCOMPARE(janela.edtNomeResponsavel->text(), QStringLiteral("JOSÉ PEREIRA"));
        // Moves the dataset itself rather than clicking in the grid: the fields follow the current
        // row however it changes.
        responsaveis.next();
        QCOMPARE(janela.edtCodigoResponsavel->text(), QStringLiteral("8"));
        QCOMPARE(janela.edtNomeResponsavel->text(), QStringLiteral("ANA LIMA"));
    }
};

BRV_TEST_MAIN_TELA(TestRenegociacao, 1366, 768)
#include "tst_renegociacao.moc"
