// What a window exists to show is in sight at 1366x768: every grid of every
// screen's window, opened on the demonstration rows, shows its key columns
// (code, name, then the figures, dates and contacts the window is for)
// first, inside the grid's width, none cut: neither a value of the rows in
// view nor a caption. The rest is reached by scrolling, in the grid's own
// order after them, and an export keeps that order.
#include "Aplicacao.h"
#include "Controles.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Registro.Telas.h"
#include "Rotas.Documentos.h"
#include "Rotas.Financeiro.h"
#include "Rotas.Relatorios.h"
#include "Rotas.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

namespace {

// The grids the window shows, each on its page when it lies on a tab.
QList<QTableView *> gradesVisiveis(QDialog &janela)
{
    // A grid counts when neither it nor a parent below the window is hidden, so a grid on a tab
    // page that is not current is left out. The model test matters as much: chavesCortadas uses
    // the GridModel without checking the cast, so a table with another kind of model must not get
    // into this list.
    QList<QTableView *> grades;
    for (QTableView *g : janela.findChildren<QTableView *>())
        if (g->isVisibleTo(&janela) && qobject_cast<GridModel *>(g->model()))
            grades << g;
    return grades;
}

// The column is a logical index, the model's own numbering. A caller that walks the header from
// left to right has to translate the place with logicalIndex first.
QString captionOf(const QTableView *g, int coluna) { return g->model()->headerData(coluna, Qt::Horizontal).toString(); }

// The grid's key columns that are not wholly in sight, each with why.
QStringList chavesCortadas(QTableView *g)
{
    // Faults are gathered rather than stopping at the first one, and one column can add several. A
    // grid whose model has no data set returns an empty list, which callers read as no fault.
    QStringList faltas;
    auto *modelo = qobject_cast<GridModel *>(g->model());
    const DataSet *ds = modelo->dataSet();
    if (!ds)
        return faltas;
    // sectionViewportPosition counts from the scrolled edge, so the grid goes back to the far left
    // before measuring. Otherwise the first columns would get a negative x and be reported as
    // outside. The grid is left scrolled to the left afterwards.
    g->horizontalScrollBar()->setValue(0);
    const QHeaderView *h = g->horizontalHeader();
    // The header draws its caption with this margin at both ends, which is why the caption check
    // below adds it twice.
    const int margem = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int largura = g->viewport()->width();
    // the rows in view (none when the grid opened empty: its captions and
    // places are still checked)
    const int linhas = modelo->rowCount() == 0
        ? 0
        : std::min(modelo->rowCount(), std::max(1, g->viewport()->height() / g->rowHeight(0)));
    // These are field names, not captions, and their order is the order the columns must have on
    // screen. With an empty list the loop below does nothing, so the lack of keys is reported as a
    // fault of its own.
    const QStringList chaves = Controles::chaves(g);
    if (chaves.isEmpty())
        faltas << QStringLiteral("no key column");
    // a grid that scrolls sideways says which of its columns stay in sight
    int total = 0;
    // The sum takes in the visible sections only and is compared with the viewport. Sections
    // adding up to 1200 in a viewport of 1000 mean sideways scrolling, and then the grid must have
    // declared its keys; a grid that fits may leave them undeclared.
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c))
            total += h->sectionSize(c);
    if (total > largura && !Controles::chavesDeclaradas(g))
        faltas << QStringLiteral("wider than its window, it states no key columns");
    // The place expected of the next key. It moves on only for keys that have a column: with keys
    // A, B, C and no column for B, C is expected at place 1, so one absent key does not make the
    // later ones look misplaced.
    int lugar = 0;
    for (const QString &nome : chaves) {
        int coluna = -1;
        // The model may show the fields in another order than the data set has them, so each
        // column is turned into its field through fieldIndex before the names are compared. The
        // search ends at the first match.
        for (int c = 0; c < modelo->columnCount() && coluna < 0; ++c)
            if (ds->field(modelo->fieldIndex(c)).fieldName() == nome)
                coluna = c;
        if (coluna < 0) {
            faltas << nome + QStringLiteral(" is not shown");
            continue;
        }
        const QString legenda = captionOf(g, coluna);
        const int x = h->sectionViewportPosition(coluna);
        const int w = h->sectionSize(coluna);
        // visualIndex follows the order on screen but counts hidden sections too, so a hidden
        // column standing before a key also puts that key out of place. The counter advances
        // whether or not the place was right.
        if (h->visualIndex(coluna) != lugar++)
            faltas << QStringLiteral("\"%1\" is not in its place among the first").arg(legenda);
        // Ending exactly at the viewport's edge is allowed. In a viewport of 1000, a column at 880
        // that is 120 wide passes, while the same column at 900 ends at 1020 and is reported.
        if (h->isSectionHidden(coluna) || x < 0 || x + w > largura)
            faltas << QStringLiteral("\"%1\" at %2+%3 outside %4").arg(legenda).arg(x).arg(w).arg(largura);
        // A caption 80 pixels wide with a margin of 4 needs 88, so a section of 85 is reported as
        // cutting it.
        if (h->fontMetrics().horizontalAdvance(legenda) + 2 * margem > w)
            faltas << QStringLiteral("\"%1\" caption cut").arg(legenda);
        // A caption equal to the field name is accepted when it has no underscore, since a plain
        // word can serve as both. With an underscore it is the raw name showing through.
        if (legenda == nome && nome.contains(QLatin1Char('_')))
            faltas << QStringLiteral("\"%1\" is a column name, not a caption").arg(legenda);
        // The number of rows is the viewport's height divided by the first row's, rounded down, at
        // least 1 and at most the rows there are: 300 over 24 gives 12. An empty grid gives 0
        // without dividing, as it has no row height.
        for (int r = 0; r < linhas; ++r) {
            const QModelIndex i = modelo->index(r, coluna);
            // The size hint comes from the cell's delegate, so it covers the font and padding as
            // well as the text. One cut value is enough to condemn the column, hence the break.
            if (g->sizeHintForIndex(i).width() > w) {
                faltas << QStringLiteral("\"%1\" cuts \"%2\"").arg(legenda, i.data().toString());
                break;
            }
        }
    }
    return faltas;
}

} // namespace

// The windows are opened once, in initTestCase, which records each grid's captions and faults. Two
// of the tests only read those records; the student fees test opens its own window, because its
// grid needs a student chosen first.
class TestColunasChave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Kept in a member because the student window is opened later, in a test of its own, and
        // needs the same program folder and database as the sweep.
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        ScriptedDialogs dialogs;
        // BRV_CAPTURAS=<folder> keeps a picture of each window as it opened.
        const QString capturas = qEnvironmentVariable("BRV_CAPTURAS");
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            // Pending layout and resize events are handled first, so that the picture and the
            // measured widths are those of the settled window.
            QCoreApplication::processEvents();
            if (!capturas.isEmpty())
                janela.grab().save(QDir(capturas).filePath(t.rota + QStringLiteral(".png")));
            for (QTableView *g : gradesVisiveis(janela)) {
                // Route, a space and the grid's object name. The data rows further down build the
                // same key, so a change of form here has to be made there too.
                const QString onde = t.rota + QLatin1Char(' ') + g->objectName();
                QStringList primeiras;
                for (int v = 0; v < g->horizontalHeader()->count(); ++v) {
                    // Walking the visual places and translating each to its logical column gives
                    // the captions as read from left to right, hidden columns left out.
                    const int c = g->horizontalHeader()->logicalIndex(v);
                    if (!g->horizontalHeader()->isSectionHidden(c))
                        primeiras << captionOf(g, c);
                }
                m_primeiras.insert(onde, primeiras);
                for (const QString &f : chavesCortadas(g))
                    m_cortadas << onde + QStringLiteral(": ") + f;
            }
        });
    }
    void cleanupTestCase() { m_programa.reset(); }

    // Every grid that opens with rows shows its key columns whole.
    void everyGridShowsItsKeyColumnsWhole()
    {
        // Each fault is printed on its own line because the failure message below carries only
        // their number.
        for (const QString &c : m_cortadas)
            qWarning().noquote() << c;
        QVERIFY2(m_cortadas.isEmpty(), qPrintable(QString::number(m_cortadas.size()) + QStringLiteral(" cut")));
    }

    // The student window's fees, on their page once a student is shown:
    // the amounts, due dates and payments in sight.
    void theStudentsFeesShowTheirAmountsAndDates()
    {
        ScriptedDialogs dialogs;
        TFormCadastroAlunos janela;
        janela.GetMatricula(1, 1, QStringLiteral("HEITOR VIEIRA SILVA"));
        janela.show();
        // Column positions and viewport width mean little before the window has been laid out on
        // screen, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::mouseClick(TestSupport::filho<QPushButton>(&janela, "pnlMenuMensalidade"), Qt::LeftButton);
        auto *grade = TestSupport::filho<QTableView>(&janela, "DBGridParcela");
        // The page and its rows may come some time after the click, so the condition is retried
        // until it holds or times out.
        QTRY_VERIFY(grade->isVisible() && grade->model()->rowCount() > 0);
        QCoreApplication::processEvents();
        const QStringList cortadas = chavesCortadas(grade);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QLatin1Char('\n'))));
        QStringList primeiras;
        // Unlike the sweep, this loop does not skip hidden sections: a hidden column among the
        // first seven places would appear in the list and fail the comparison.
        for (int v = 0; v < 7; ++v)
            primeiras << captionOf(grade, grade->horizontalHeader()->logicalIndex(v));
        QCOMPARE(primeiras,
            (QStringList{QStringLiteral("Parcela"), QStringLiteral("Parcelas"), QStringLiteral("Valor da parcela"),
                QStringLiteral("Vencimento"), QStringLiteral("Situação"), QStringLiteral("Valor pago"),
                QStringLiteral("Data de pagamento")}));
    }

    // The windows a secretary opens for what a column holds begin with it.
    void theGridsBeginWithWhatTheirWindowIsFor_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("primeiras");
        // Builds one data row: the text key under which initTestCase stored the grid, and the
        // captions it must begin with. The list may be shorter than the grid, as only its length
        // is compared.
        auto linha = [](const char *caso, const QString &rota, const char *grade, QStringList primeiras) {
            QTest::newRow(caso) << rota + QLatin1Char(' ') + QString::fromLatin1(grade) << primeiras;
        };
        const QString parcela = QStringLiteral("Parcela"), situacao = QStringLiteral("Situação"),
                      valorPago = QStringLiteral("Valor pago"), valorParcela = QStringLiteral("Valor da parcela");
        // Four captions in a fixed order, appended to the opening columns of the three contact
        // reports below.
        const QStringList contatos{QStringLiteral("Telefone"), QStringLiteral("Celular"), QStringLiteral("WhatsApp"),
            QStringLiteral("E-mail")};
        linha("fee report: the amount and the due date, paid or not", RotasRelatorios::rel_Mensalidades, "DBGrid1",
            {parcela, QStringLiteral("Nome do aluno"), valorParcela, QStringLiteral("Data de vencimento"), situacao,
                valorPago, QStringLiteral("Data de pagamento")});
        linha("overdue fees: the amount, the due date and the last reminder", RotasRelatorios::rel_MensalidadesAtrasadas,
            "DBGrid1",
            {parcela, QStringLiteral("Aluno"), valorParcela, QStringLiteral("Data de vencimento"), situacao,
                QStringLiteral("Último lembrete")});
        linha("overdue fees by guardian: the guardian and the last reminder",
            RotasRelatorios::rel_MensalidadesAtrasadasPorResponsavel, "DBGrid1",
            {parcela, QStringLiteral("Aluno"), valorParcela, QStringLiteral("Vencimento"), QStringLiteral("Responsável"),
                QStringLiteral("CPF Responsável"), QStringLiteral("Último lembrete")});
        linha("sales report: date, time and total", RotasRelatorios::rel_Vendas, "DBGrid1",
            {QStringLiteral("Venda"), QStringLiteral("Cliente / Aluno"), QStringLiteral("Data"), QStringLiteral("Hora"),
                QStringLiteral("Total da venda")});
        linha("students report: the phones and the e-mail", RotasRelatorios::rel_alunos, "DBGrid1",
            QStringList{QStringLiteral("Código"), QStringLiteral("Nome")} + contatos);
        linha("contacts by class: the phones, WhatsApp and e-mail", RotasRelatorios::rel_ListaContatosMatriculas,
            "DBGrid1", QStringList{QStringLiteral("Matrícula"), QStringLiteral("Nome")} + contatos);
        linha("guardians report: the guardian's contacts", RotasRelatorios::rel_ResponsaveisAlunos, "DBGrid1",
            QStringList{
                QStringLiteral("Código"), QStringLiteral("Nome do responsável"), QStringLiteral("Nome do aluno")}
                + contatos);
        linha("settling a fee: amount, due date, amount and date paid", RotasFinanceiro::quitarMensalidade, "DBGrid1",
            {parcela, QStringLiteral("Nome"), valorParcela, QStringLiteral("Vencimento"), situacao, valorPago,
                QStringLiteral("Data de pagamento")});
        linha("products register: price and stock", RotasVendas::produtos, "DBGrid2",
            {QStringLiteral("Código"), QStringLiteral("Produtos"), QStringLiteral("Valor de venda"),
                QStringLiteral("Qtde. Máxima"), QStringLiteral("Qtde. Mínima")});
        linha("certificates: the course tells two apart", RotasDocumentos::certificados, "DBGrid2",
            {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Pacote")});
        linha("cash flow: the fee's amount and payment", RotasFinanceiro::lbl_FluxoCaixa, "DBGridMensalidades",
            {QStringLiteral("Mensalidade"), QStringLiteral("Valor da mensalidade"), valorPago,
                QStringLiteral("Data Pgto"), QStringLiteral("Forma de pagamento")});
    }
    void theGridsBeginWithWhatTheirWindowIsFor()
    {
        QFETCH(QString, grade);
        QFETCH(QStringList, primeiras);
        // Checked first because value() gives an empty list for an unknown key, which would look
        // like a grid without columns. The message names the key that was not found.
        QVERIFY2(m_primeiras.contains(grade), qPrintable(grade));
        // Only the beginning is compared: three expected captions are held against the first three
        // of the grid, whatever follows. A grid with fewer columns gives a shorter list and fails.
        QCOMPARE(m_primeiras.value(grade).mid(0, primeiras.size()), primeiras);
    }

private:
    std::unique_ptr<TestProgramDir> m_programa;
    // Visible captions from left to right, by route and grid name. Filled by initTestCase and only
    // read afterwards.
    QMap<QString, QStringList> m_primeiras;
    QStringList m_cortadas;
};

// The screen size is part of the test: the viewport widths, and so what counts as outside or cut,
// depend on it.
BRV_TEST_MAIN_TELA(TestColunasChave, 1366, 768)
#include "tst_colunas_chave.moc"
