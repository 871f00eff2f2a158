// The sale instalments report driven as a user drives it, today pinned to
// 10/03/2025: the three states with their colours, the empty search box,
// the filter dialog ("Pagas" stands for "Pago", part of a name anywhere,
// staying open when nothing is found) and the print of the total to pay.
#include "Aplicacao.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Filtrar.Parcelas.Vendas.h"
#include "Form.Relatorio.Parcela.Vendas.h"
#include "Segundo.Plano.h"
#include "Relatorios.Teste.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace RelatoriosTeste;

namespace {

// Runs the report window against a database that holds five known instalments and compares the ids
// left in the grid with the ids expected. Before each test the fixture builds a new database, pins
// the clock to this date and inserts the rows. The tests then open the window, choose a state,
// search, filter or print, and read back the grid, the dialogs' texts or the PDF. Searches may
// finish on the background worker, so the tests that change the list through a state or the filter
// let events run before they look at the result.
const QDate kHoje(2025, 3, 10);

// Inserts one instalment, with `id` serving as the sale's id too. VALOR_PARCELA is fixed at 100,
// so a test can tell it from the total only when `total` differs. `vencimento` must be an ISO
// date, since any other text gives an invalid QDate. The name is read as UTF-8 because one of them
// has an accent.
void parcela(int id, const char *nome, const char *vencimento, const char *situacao, const char *total)
{
    SqlDataSet::execute(QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, "
                                       "VALOR_PARCELA, VALOR_TOTAL_PAGAMENTO, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, :id, 7, :n, 100, :t, :d, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("t"), QString::fromLatin1(total)},
            {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(vencimento), Qt::ISODate)},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// Due yesterday and today, open; paid; a mixed-case name; cancelled.
void parcelas()
{
    // Cleared first so that ids 1 to 5 are the only rows, which the exact lists in the tests rely
    // on.
    SqlDataSet::execute(QStringLiteral("delete from PARCELAS_VENDAS"));
    // The only total that is not 100: the print test finds this row by it.
    parcela(1, "MARIA DA SILVA", "2025-03-09", "A receber", "111.11");
    parcela(2, "JOÃO SILVEIRA", "2025-03-10", "A receber", "100");
    parcela(3, "ANA SOUZA", "2025-03-01", "Pago", "100");
    parcela(4, "Ana Silva", "2025-03-20", "A receber", "100");
    // Due later than today but cancelled, so it belongs to the full list and to none of the three
    // states.
    parcela(5, "D'AVILA SILVA", "2025-03-21", "Cancelada", "100");
}

// Returns the ids in ascending order, so comparisons check which rows are listed and not the order
// the grid shows them in.
QList<int> parcelasListadas(QTableView *grade)
{
    QAbstractItemModel *m = grade->model();
    // The model may load its rows in portions, and rowCount() counts just those loaded so far.
    // Without this loop a long list would be read short.
    while (m->canFetchMore({}))
        m->fetchMore({});
    QList<int> l;
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->index(r, 0).data().toInt();
    std::sort(l.begin(), l.end());
    return l;
}

// Presses "Filtrar" and lets `usar` work the dialog; whether it was still
// up afterwards (it is then closed with "Fechar").
using UsoDoFiltro = std::function<void(TFormFiltrarParcelasVendas &)>;
// Works the modal dialog from a timer, because the click on "Filtrar" may not return until the
// dialog is closed. By the time it returns, the background work is done and the grid can be read.
bool filtrar(TFormRelatorioQuadro &j, const UsoDoFiltro &usar)
{
    bool aberto = false, visto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TFormFiltrarParcelasVendas *>(QApplication::activeModalWidget());
        if (!d || visto)
            return;
        // Set before `usar` runs: its clicks can process events, and a further tick would
        // otherwise work the dialog a second time.
        visto = true;
        usar(*d);
        // Lets a close requested by the search take effect before visibility is read.
        QCoreApplication::processEvents();
        aberto = d->isVisible();
        if (aberto)
            QTest::mouseClick(d->btnFechar, Qt::LeftButton);
    });
    espera.start(10);
    QTest::mouseClick(j.controle<QPushButton>("sbFiltrar"), Qt::LeftButton);
    // The wait comes first and the events after it, so that what the worker hands back to the
    // window's thread is delivered before the caller reads the grid.
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
    return aberto;
}

} // namespace

class TestParcelasVendas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Must come before parcelas(), which writes to the database created here.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        parcelas();
    }
    void cleanup()
    {
        // Work still queued could use the database, so it is finished before the clock is released
        // and the program's directory goes.
        SegundoPlano::aguardar();
        Clock::pin({});
        m_programa.reset();
    }

    // Each state lists its instalments, drawn in its colour.
    void states_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<QColor>("cor");
        // The boundary is today itself: with 10/03 pinned, row 1 due on 09/03 is overdue, while
        // row 2 due on 10/03 still counts as "A receber".
        QTest::newRow("due yesterday") << "Atrasadas" << QList<int>{1} << QColor(255, 0, 0);
        QTest::newRow("due today or later") << "A receber" << QList<int>{2, 4} << QColor(0, 128, 0);
        QTest::newRow("paid") << "Pagas" << QList<int>{3} << QColor(0, 0, 255);
    }
    void states()
    {
        QFETCH(QString, item);
        QFETCH(QList<int>, linhas);
        QFETCH(QColor, cor);
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosVendas::parcelas());
        mostrar(j);
        // With no state chosen the window lists everything, the cancelled row included.
        QCOMPARE(parcelasListadas(j.DBGrid1), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome"));
        j.controle<QComboBox>("cbSelecionar")->setCurrentText(item);
        SegundoPlano::aguardar();
        QCoreApplication::processEvents();
        QCOMPARE(parcelasListadas(j.DBGrid1), linhas);
        // The list was just found equal to `linhas`, so its size is also the number of rows in the
        // grid.
        for (int r = 0; r < linhas.size(); ++r)
            QCOMPARE(j.corDaLinha(r), cor);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // An empty search box is refused with the family's text; the rows stay.
    void emptySearchBox()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosVendas::parcelas());
        mostrar(j);
        j.SearchBox1->setFocus();
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite a informação que deseja pesquisar")});
        QCOMPARE(parcelasListadas(j.DBGrid1), (QList<int>{1, 2, 3, 4, 5}));
    }

    // The dialog's groups: the chosen status's stored value, part of a name
    // found anywhere however it was typed or stored (quotes and "%" are the
    // name's letters), nothing found keeps the dialog open on an empty grid,
    // an impossible date keeps it open on the rows it had.
    void filterDialog_data()
    {
        QTest::addColumn<UsoDoFiltro>("uso");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<QString>("mensagem");
        // Row 3 is due on 01/03, the first day of the period, so this also checks that the start
        // date is included.
        QTest::newRow("Pagas binds Pago") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial1, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal1, QStringLiteral("31/03/2025"));
            d.cbSituacao1->setCurrentText(QStringLiteral("Pagas"));
            QTest::mouseClick(d.sbPesquisar1, Qt::LeftButton);
        }) << QList<int>{3} << false << QString();
        // With the status left unchosen the search finds nothing, and no message is expected.
        QTest::newRow("no status") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial1, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal1, QStringLiteral("31/03/2025"));
            QTest::mouseClick(d.sbPesquisar1, Qt::LeftButton);
        }) << QList<int>{} << true << QString();
        // The lower-case "silv" matches SILVA, SILVEIRA and Silva. Row 5 contains it too but is
        // "Cancelada", so the status leaves it out.
        QTest::newRow("part of a name") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial2, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal2, QStringLiteral("31/03/2025"));
            d.cbSituacao2->setCurrentText(QStringLiteral("A receber"));
            QTest::keyClicks(d.edtNomeCliente, QStringLiteral("silv"));
            QTest::mouseClick(d.sbPesquisar2, Qt::LeftButton);
        }) << QList<int>{1, 2, 4} << false
                                        << QString();
        QTest::newRow("a quote in the name") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial2, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal2, QStringLiteral("31/03/2025"));
            d.cbSituacao2->setCurrentText(QStringLiteral("Cancelada"));
            QTest::keyClicks(d.edtNomeCliente, QStringLiteral("d'a"));
            QTest::mouseClick(d.sbPesquisar2, Qt::LeftButton);
        }) << QList<int>{5} << false << QString();
        // Taken as a wildcard, "%" would match every name and list rows 1, 2 and 4. Taken as a
        // letter it matches none.
        QTest::newRow("a percent sign is a letter") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial2, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal2, QStringLiteral("31/03/2025"));
            d.cbSituacao2->setCurrentText(QStringLiteral("A receber"));
            QTest::keyClicks(d.edtNomeCliente, QStringLiteral("%"));
            QTest::mouseClick(d.sbPesquisar2, Qt::LeftButton);
        }) << QList<int>{} << true << QString();
        // The whole box of percent signs: the escaped pattern is twice the
        // column's length and still binds.
        QTest::newRow("a box full of percent signs") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial2, QStringLiteral("01/03/2025"));
            digitarData(d.edtDataFinal2, QStringLiteral("31/03/2025"));
            d.cbSituacao2->setCurrentText(QStringLiteral("A receber"));
            // Sized from the box's own limit, so the case stays the longest possible input if that
            // limit changes.
            d.edtNomeCliente->setText(QString(d.edtNomeCliente->maxLength(), QLatin1Char('%')));
            QTest::mouseClick(d.sbPesquisar2, Qt::LeftButton);
        }) << QList<int>{} << true << QString();
        // February has no 31st, so the search is refused with a message and the grid keeps all
        // five rows.
        QTest::newRow("31/02") << UsoDoFiltro([](TFormFiltrarParcelasVendas &d) {
            digitarData(d.edtDataInicial1, QStringLiteral("31/02/2025"));
            digitarData(d.edtDataFinal1, QStringLiteral("31/03/2025"));
            d.cbSituacao1->setCurrentText(QStringLiteral("A receber"));
            QTest::mouseClick(d.sbPesquisar1, Qt::LeftButton);
        }) << QList<int>{1, 2, 3, 4, 5}
                               << true << QStringLiteral("Digite uma data valida.");
    }
    void filterDialog()
    {
        QFETCH(UsoDoFiltro, uso);
        QFETCH(QList<int>, linhas);
        QFETCH(bool, aberto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosVendas::parcelas());
        mostrar(j);
        QCOMPARE(filtrar(j, uso), aberto);
        QCOMPARE(parcelasListadas(j.DBGrid1), linhas);
        // An empty `mensagem` means that no dialog at all may appear, not one with an empty text.
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    }

    // "Valor" prints the total to pay as stored, not the instalment's value.
    void printShowsTheTotalToPay()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosVendas::parcelas());
        mostrar(j);
        // Leaves row 1 alone in the list, whose total is 111.11 and whose instalment value is 100.
        j.controle<QComboBox>("cbSelecionar")->setCurrentText(QStringLiteral("Atrasadas"));
        QCoreApplication::processEvents();
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("p.pdf")));
        // "R$ 100,00" must be absent because it is row 1's instalment value, and printing it would
        // mean the wrong column was used. "SILVEIRA" belongs to row 2, so its absence shows that
        // the print follows the chosen state.
        QVERIFY2(texto.contains(QStringLiteral("Parcelas Vendas")) && texto.contains(QStringLiteral("R$ 111,11"))
                && !texto.contains(QStringLiteral("R$ 100,00")) && !texto.contains(QStringLiteral("SILVEIRA")),
            qPrintable(texto));
    }

private:
    // Held from init() to cleanup(), so the directory and its database outlive each window a test
    // opens.
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestParcelasVendas, 1366, 768)
#include "tst_parcelas_vendas.moc"
