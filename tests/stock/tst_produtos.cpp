// The products window, driven as a user would on a 1366x768 screen: what a
// save stores and refuses, the proposed price, the stock colours, the
// barcode, the photo, the search, the event log and the print.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Clock.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Estoque.Teste.h"
#include "Form.Cadastro.Produtos.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Sessao.h"
#include "UClasse.Gerar.Codigo.Barras.h"
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace EstoqueTeste;

namespace {

using Preencher = std::function<void(TFormCadastroProdutos &)>;

// The fields a product needs to be saved.
void basico(TFormCadastroProdutos &j)
{
    // Cost 10 plus a margin of 30 percent gives exactly the 13 set as price, so these values agree
    // with one another. Table rows call this first and then change single fields, which makes that
    // change the one thing under test.
    j.edtProduto->setText(QStringLiteral("CANETA"));
    j.edtValorDeCusto->setText(QStringLiteral("10"));
    j.edtMargemLucro->setText(QStringLiteral("30"));
    j.edtValorDeVenda->setText(QStringLiteral("13"));
    j.edtQuantidadeMinima->setText(QStringLiteral("5"));
    // This edit feeds the column QUANTIDADE_ATUAL, the stock on hand, and not a maximum: the row
    // that sets it to -3 expects QUANTIDADE_ATUAL to be -3.
    j.edtQuantidadeMaxima->setText(QStringLiteral("8"));
}

// A column without a photo comes back as a null array, which thePhoto tells apart from an empty
// one with isNull().
QByteArray fotoDe(int id)
{
    return valor(QStringLiteral("select FOTO from PRODUTOS where ID = :id"), {{QStringLiteral("id"), id}})
        .toByteArray();
}

} // namespace

// Lets a fill function travel as a column of the test table. The macro specialises a Qt template,
// so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Preencher)

class TestProdutos : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // products or log lines left by another. The user 7 MARIA and the day 2024-05-10 are values
    // that whatASaveStores expects to find in the saved row.
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    }
    // Qt Test runs this even when a check failed and the test function returned early, which is
    // why the clock is reset here and not at the end of the tests.
    void cleanup() { Clock::pin(QDateTime()); }

    // What a save stores, and what it refuses (nothing written then, the
    // window still inserting).
    void whatASaveStores_data()
    {
        // The function runs between the click on Novo and the click on Salvar, so it sees a window
        // that is already inserting.
        QTest::addColumn<Preencher>("preencher");
        QTest::addColumn<QString>("mensagem"); // the box after Salvar
        QTest::addColumn<QVariantHash>("gravado"); // empty: nothing saved
        const QString ok = QStringLiteral("Operação realizada com sucesso!!!");
        // A default QVariant among the expected values means the column must be null. The
        // registration date comes from the clock pinned in init, and the employee from the session
        // opened there.
        QTest::newRow("an empty registration date is today")
            << Preencher([](TFormCadastroProdutos &j) {
                   basico(j);
                   j.edtDataCadastro->clear();
               })
            << ok
            << QVariantHash{{"DATA_CADASTRO", QDate(2024, 5, 10)}, {"DATA_VALIDADE", QVariant()},
                   {"DATA_ALTERACAO", QVariant()}, {"VENDER_COM_EST_BAIXO", "Nao"}, {"ID_FUNCIONARIO", 7},
                   {"NOME_FUNCIONARIO", "MARIA"}, {"PRODUTO", "CANETA"}, {"MARGE_LUCRO", 30.0}};
        QTest::newRow("typed dates, a negative stock, a remark typed in lower case")
            << Preencher([](TFormCadastroProdutos &j) {
                   basico(j);
                   // Dates are given as bare digits, day first: 01022024 has to be stored as 1
                   // February 2024, not 2 January.
                   j.edtDataCadastro->setText(QStringLiteral("01022024"));
                   j.edtDataValidade->setText(QStringLiteral("31122025"));
                   j.edtQuantidadeMaxima->setText(QStringLiteral("-3"));
                   j.edtMargemLucro->setText(QStringLiteral("12,5"));
                   // Index 0 is stored as "Sim". The row above leaves the box untouched and
                   // expects "Nao", so the two rows together cover both values.
                   j.edtVenderEstoqueBaixo->setCurrentIndex(0);
                   // Sent key by key, unlike the other fields, because the subject is what happens
                   // to typed letters: "fragil" must reach the column as "FRAGIL".
                   QTest::keyClicks(j.edtObervacao, QStringLiteral("fragil"));
               })
            << ok
            << QVariantHash{{"DATA_CADASTRO", QDate(2024, 2, 1)}, {"DATA_VALIDADE", QDate(2025, 12, 31)},
                   {"QUANTIDADE_ATUAL", -3}, {"MARGE_LUCRO", 12.5}, {"VENDER_COM_EST_BAIXO", "Sim"}, {"OBS", "FRAGIL"}};
        // In the refusal rows the form is filled correctly first and then spoiled in one field, so
        // the message can only concern that field. The expected texts are compared whole, so a
        // changed wording in the program has to be changed here too.
        QTest::newRow("no name") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            j.edtProduto->clear();
        }) << QStringLiteral("ERRO! Informe um nome para o Produto")
                                 << QVariantHash();
        QTest::newRow("a minimum that is no number") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            j.edtQuantidadeMinima->setText(QStringLiteral("cinco"));
        }) << QStringLiteral("ERRO! Informe uma Quantidade Mínima valida")
                                                     << QVariantHash();
        QTest::newRow("an empty stock") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            // A blank stock must be refused rather than read as zero.
            j.edtQuantidadeMaxima->clear();
        }) << QStringLiteral("ERRO! Informe uma Quantidade Atual valida")
                                        << QVariantHash();
        QTest::newRow("an empty margin") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            j.edtMargemLucro->clear();
        }) << QStringLiteral("ERRO! Informe um valor valido para o campo Margem de Lucro")
                                         << QVariantHash();
        QTest::newRow("a cost that is no amount") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            j.edtValorDeCusto->setText(QStringLiteral("dez"));
        }) << QStringLiteral("ERRO! Informe um Valor de Custo valido")
                                                  << QVariantHash();
        QTest::newRow("an expiry that is no date") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            // Eight digits in the right form, but 31 February does not exist, so the calendar has
            // to be checked and not just the shape.
            j.edtDataValidade->setText(QStringLiteral("31022025"));
        }) << QStringLiteral("ERRO! Informe um Data de Validade valida")
                                                   << QVariantHash();
        // Stock fields past the ceiling, either way: the next entry or sale
        // would overflow the column.
        const QString atual = QStringLiteral("ERRO! O campo Quantidade atual aceita no máximo 1.000.000 unidades.");
        const QString minima = QStringLiteral("ERRO! O campo Quantidade mínima aceita no máximo 1.000.000 unidades.");
        // The amounts sit on both sides of two borders. 1000001 and -1000001 are one unit past the
        // ceiling, 2147483647 is the largest signed 32-bit integer, and 99999999999 no longer fits
        // in 32 bits yet must give the same ceiling message and not the one for an invalid number.
        const struct
        {
            const char *nome;
            // True puts the text into the stock edit, false into the minimum. The message in the
            // same entry has to name the matching field.
            bool noAtual;
            const char *texto;
            QString mensagem;
        } estoques[] = {{"a stock of 2.147.483.647", true, "2147483647", atual},
            {"a stock of 1.000.001", true, "1000001", atual}, {"a stock of -1.000.001", true, "-1000001", atual},
            {"a stock of 99.999.999.999", true, "99999999999", atual},
            {"a minimum of 2.147.483.647", false, "2147483647", minima}};
        // The entry is captured by copy because the array is local to this function and gone when
        // the row runs; a reference would dangle. The copied text pointer stays good, since it
        // points to a string literal.
        for (const auto &e : estoques)
            QTest::newRow(e.nome) << Preencher([e](TFormCadastroProdutos &j) {
                basico(j);
                (e.noAtual ? j.edtQuantidadeMaxima : j.edtQuantidadeMinima)->setText(QString::fromLatin1(e.texto));
            }) << e.mensagem << QVariantHash();
        // The ceiling itself is allowed at both ends: 1000000 in one field and -1000000 in the
        // other are saved in the same row.
        QTest::newRow("a stock of 1.000.000, the ceiling") << Preencher([](TFormCadastroProdutos &j) {
            basico(j);
            j.edtQuantidadeMaxima->setText(QStringLiteral("1000000"));
            j.edtQuantidadeMinima->setText(QStringLiteral("-1000000"));
        }) << ok << QVariantHash{{"QUANTIDADE_ATUAL", 1000000}, {"QUANTIDADE_MINIMA", -1000000}};
    }
    // Runs one table row: open the window, press Novo, let the row fill the form, press Salvar.
    // The message is checked in either case; after that an empty expectation leads to the refusal
    // checks and returns, while a filled one is compared with the stored row.
    void whatASaveStores()
    {
        QFETCH(Preencher, preencher);
        QFETCH(QString, mensagem);
        QFETCH(QVariantHash, gravado);
        // Declared before the window so that it is destroyed after it and can still answer a box
        // the window raises late.
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        preencher(janela);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The whole list is compared, so a second box fails the test just as a wrong text does.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        if (gravado.isEmpty()) {
            // The database is new for each row, so a count of zero proves that the refused save
            // wrote nothing.
            QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), 0);
            QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
            QVERIFY(janela.sbSalvar->isEnabled());
            // Only the line of Novo: no save was logged.
            QCOMPARE(linhasDoLog(), QStringList{QStringLiteral("Preprando para cadastrar um novo produto")});
            return;
        }
        // The table was empty before, so the highest ID belongs to the row just saved.
        const QVariantHash linha = TestDatabase::linha(
            QStringLiteral("PRODUTOS"), valor(QStringLiteral("select max(ID) from PRODUTOS")).toInt());
        // Columns are checked only if the row lists them; a column missing from the expectation
        // can hold anything without failing here.
        for (auto it = gravado.constBegin(); it != gravado.constEnd(); ++it) {
            const QVariant v = linha.value(it.key());
            // Null is tested first because a null variant converts to an empty string and would
            // pass the text comparison against an empty value. Doubles are compared as numbers so
            // that their text form does not matter, and the rest as text, such as -3 against "-3".
            if (it.value().isNull())
                QVERIFY2(v.isNull(), qPrintable(it.key()));
            else if (it.value().metaType().id() == QMetaType::Double)
                QCOMPARE(v.toDouble(), it.value().toDouble());
            else
                QCOMPARE(v.toString(), it.value().toString());
        }
    }

    // A name longer than the column holds is refused naming the field.
    void aNameTooLongIsRefused()
    {
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        // The edit stops at 100 characters, so the window cannot deliver a longer name. The rest
        // of the test therefore goes past it and hands the entity plain edits of its own.
        QCOMPARE(janela.edtProduto->maxLength(), 100);
        auto entidade = TClasseEntityCadastroProdutos::New();
        entidade->inserir();
        // One character over the limit of 100; a plain QLineEdit accepts it because its default
        // limit is far higher.
        QLineEdit nome(QString(101, QLatin1Char('A')));
        // The remaining fields get valid values, some used twice, so the name is the only reason
        // left for a refusal.
        QLineEdit quantidade(QStringLiteral("1"));
        QLineEdit margem(QStringLiteral("0"));
        TEditMoeda dinheiro;
        dinheiro.setValor(Money::fromInt(1));
        // The exception may come from a setter or from gravar, since the chain is a single
        // expression. The checks on the box below make sure it was the name that caused it.
        QVERIFY_THROWS_EXCEPTION(EAbort,
            entidade->getPRODUTO(&nome)
                .getVALOR_CUSTO(&dinheiro)
                .getMARGE_LUCRO(&margem)
                .getVALOR_VENDA(&dinheiro)
                .getQUNATIDADE_MINIMA(&quantidade)
                .getQUANTIDADE_ATUAL(&quantidade)
                .gravar());
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("Produto"))
                && dialogs.lastText().contains(QStringLiteral("100")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), 0);
    }

    // Cost 10 and margin 30 propose 13 on leaving the margin or on Enter;
    // the price typed over the proposal is the one saved.
    void theProposedPrice()
    {
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        // Looking at a row proposes nothing.
        QTest::keyClick(janela.edtMargemLucro, Qt::Key_Return);
        // Novo has not been pressed yet, so Enter in the margin must leave the price at its
        // default.
        QCOMPARE(janela.edtValorDeVenda->valor(), Money());
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        basico(janela);
        // Removes the 13 that basico wrote; otherwise the next comparison would pass even if
        // nothing were proposed.
        janela.edtValorDeVenda->clear();
        janela.edtMargemLucro->setFocus();
        janela.edtQuantidadeMinima->setFocus(); // leaves the margin
        // Retries for a while instead of comparing once, because the proposal hangs on the margin
        // losing focus and that may need the event loop to turn.
        QTRY_COMPARE(janela.edtValorDeVenda->valor(), Money::fromInt(13));
        janela.edtValorDeCusto->setText(QStringLiteral("3,33"));
        QTest::keyClick(janela.edtMargemLucro, Qt::Key_Return);
        // 3,33 times 1,30 is 4,329. One unit is a ten-thousandth, so the amount is 43290 units and
        // must not be rounded to 4,33.
        QCOMPARE(janela.edtValorDeVenda->valor(), Money::fromUnits(43290)); // 4,329: four places
        janela.edtMargemLucro->setText(QStringLiteral("trinta"));
        QTest::keyClick(janela.edtMargemLucro, Qt::Key_Return);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("trinta")), qPrintable(dialogs.lastText()));
        // The unreadable margin is quoted in a box, and the earlier proposal stays instead of
        // being cleared or recalculated.
        QCOMPARE(janela.edtValorDeVenda->valor(), Money::fromUnits(43290));
        // A valid margin is put back because the save needs one. Cost and margin would now propose
        // 4,329, so finding 15,90 in the table shows that the save keeps the typed price.
        janela.edtMargemLucro->setText(QStringLiteral("30"));
        janela.edtValorDeVenda->setText(QStringLiteral("15,90"));
        // Drops the box about the bad margin so that the list after the save holds just the
        // success message.
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(valor(QStringLiteral("select VALOR_VENDA from PRODUTOS")).value<Money>(), Money::fromDouble(15.9));
        QCOMPARE(valor(QStringLiteral("select MARGE_LUCRO from PRODUTOS")).toDouble(), 30.0);
    }

    // Rows below their minimum are red, at it purple, above it as drawn.
    void rowColoursFollowTheStock()
    {
        // The second argument is the stock and the third the minimum: 2 against 5, 5 against 5 and
        // 6 against 5 give one row for each colour case.
        produto(QStringLiteral("ABAIXO"), 2, 5);
        produto(QStringLiteral("IGUAL"), 5, 5);
        produto(QStringLiteral("ACIMA"), 6, 5);
        TFormCadastroProdutos janela;
        mostrar(janela);
        QHash<QString, QVariant> cores;
        DataSet *ds = janela.DataSource1->dataSet();
        const int nome = ds->fieldByName(QStringLiteral("PRODUTO")).index();
        // Compares each cell with the first one of its row, so the colour must cover the whole row
        // and reading a single column afterwards is enough.
        for (int r = 0; r < janela.DataSource1->rowCount(); ++r)
            for (int c = 0; c < janela.DataSource1->columnCount(); ++c)
                QCOMPARE(janela.DataSource1->data(janela.DataSource1->index(r, c), Qt::ForegroundRole),
                    janela.DataSource1->data(janela.DataSource1->index(r, 0), Qt::ForegroundRole));
        // Colours are keyed by product name, so the checks do not depend on the order in which the
        // grid lists the rows.
        for (int r = 0; r < janela.DataSource1->rowCount(); ++r)
            cores[ds->rowValue(r, nome).toString()] =
                janela.DataSource1->data(janela.DataSource1->index(r, 1), Qt::ForegroundRole);
        QCOMPARE(cores.value(QStringLiteral("ABAIXO")).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(cores.value(QStringLiteral("IGUAL")).value<QColor>(), QColor(87, 0, 174));
        // The key is checked first because value() also returns an invalid variant for a name that
        // is absent, which would look like a row without a colour.
        QVERIFY(cores.contains(QStringLiteral("ACIMA")) && !cores.value(QStringLiteral("ACIMA")).isValid());
    }

    // The barcode button does nothing while browsing; while editing it
    // gives 13 digits whose last is their check digit.
    void theGeneratedBarcode()
    {
        const int id = produto(QStringLiteral("CANETA"), 1);
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        const QString antes = janela.edtCodigoDeBarras->text();
        // The product must already have a barcode; with an empty edit, the unchanged text after
        // the ignored click would prove little.
        QVERIFY(!antes.isEmpty());
        QTest::mouseClick(janela.sbGerarCodigoBarras, Qt::LeftButton);
        QCOMPARE(janela.edtCodigoDeBarras->text(), antes);
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbGerarCodigoBarras, Qt::LeftButton);
        const QString codigo = janela.edtCodigoDeBarras->text();
        QVERIFY2(codigo.size() == 13 && codigo != antes, qPrintable(codigo));
        // Works out the check digit independently of the program: the first twelve digits are
        // weighted 1 and 3 in turn. For 123456789012 the sum is 92, and 10 - 2 gives 8.
        int soma = 0;
        for (int i = 0; i < 12; ++i)
            soma += codigo.at(i).digitValue() * (i % 2 ? 3 : 1);
        // The outer remainder matters when the sum ends in 0: 10 - 0 would be 10, which has to
        // become the digit 0.
        QCOMPARE(codigo.at(12).digitValue(), (10 - soma % 10) % 10);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(valor(QStringLiteral("select COD_BARRAS from PRODUTOS where ID = %1").arg(id)).toString(), codigo);
        // Exactly two lines are expected, so neither the ignored click nor the one that generated
        // the code may write to the log.
        QCOMPARE(linhasDoLog(),
            (QStringList{QStringLiteral("Preparando para editar os dados do produto: %1 CANETA").arg(id),
                QStringLiteral("Salvou / Editou os dados do produto: %1 CANETA").arg(id)}));
    }

    // The photo: kept by an edit, removed by clear, never carried to a
    // product reached by a search or the keys.
    void thePhoto()
    {
        QTemporaryDir dir;
        QImage verde(30, 40, QImage::Format_RGB32);
        verde.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("verde.png"));
        QVERIFY(verde.save(png));
        const QString texto = dir.filePath(QStringLiteral("nada.png"));
        {
            // The inner block closes the file, which flushes the text to disk before the window
            // tries to read it.
            QFile f(texto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no picture here");
        }
        // Set up before the window so that it outlives it. The still picture is what the capture
        // is expected to deliver.
        CamerasDeTeste cameras;
        cameras.still = QImage(60, 80, QImage::Format_RGB32);
        cameras.still.fill(Qt::red);
        ScriptedDialogs dialogs;
        const int outro = produto(QStringLiteral("BORRACHA"), 1);
        TFormCadastroProdutos janela;
        mostrar(janela);

        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        basico(janela);
        QTest::mouseClick(janela.pnlFoto->sbAtivarCamera, Qt::LeftButton);
        QTest::mouseClick(janela.pnlFoto->sbCapturar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Looked up by name, because BORRACHA is already in the table and a plain select could
        // return its ID.
        const int id = valor(QStringLiteral("select ID from PRODUTOS where PRODUTO = 'CANETA'")).toInt();
        const QByteArray capturada = fotoDe(id);
        QImage lida;
        QVERIFY(lida.loadFromData(capturada, "JPG"));
        // Only the size is compared: JPEG loses detail, so the pixels need not equal those of the
        // original picture.
        QCOMPARE(lida.size(), cameras.still.size());

        // An edit of the price keeps it; the row shows it.
        QVERIFY(!janela.pnlFoto->Image1->pixmap().isNull());
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtValorDeVenda->setText(QStringLiteral("14"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Compared byte for byte, so an edit that decoded the photo and compressed it again would
        // be noticed even if it looked the same.
        QCOMPARE(fotoDe(id), capturada);

        // A file that is no picture is named and changes nothing.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // The choice is queued before the click because the file dialog is opened and answered
        // while the click is being handled.
        dialogs.files << texto;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("nada.png")), qPrintable(dialogs.lastText()));
        // Clearing removes it.
        QTest::mouseClick(janela.pnlFoto->sbLimparImagem, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The column must be null; an empty but non-null array would fail here.
        QVERIFY(fotoDe(id).isNull());

        // A photo loaded while one product is shown, then another reached
        // by a search and edited: the other keeps none.
        dialogs.files << png;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        janela.cbPesquisar->setCurrentIndex(1);
        janela.SearchBox2->setText(QStringLiteral("borr"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        // Makes sure the search really landed on BORRACHA before editing. Otherwise the final
        // count could be zero without the other product ever having been saved.
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QCOMPARE(janela.edtCodigo->text(), QString::number(outro));
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // count(FOTO) skips nulls, so zero means that neither CANETA nor BORRACHA holds a photo.
        QCOMPARE(contar(QStringLiteral("select count(FOTO) from PRODUTOS")), 0);
    }

    // "ca" by Produto finds the names that begin with CA, however typed;
    // an empty text lists every product; quotes and "%" are plain text.
    void theSearch_data()
    {
        // The index chosen in cbPesquisar: 1 searches by name, 2 by barcode.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("texto");
        // Names have to be listed in the order QStringList::sort gives, because the test sorts
        // what it finds before comparing.
        QTest::addColumn<QStringList>("achados");
        QTest::newRow("ca by name") << 1 << "ca" << QStringList{"CADERNO", "CAFÉ D'OURO", "CANETA"};
        QTest::newRow("accents ignored") << 1 << "cafe" << QStringList{"CAFÉ D'OURO"};
        QTest::newRow("a quote") << 1 << "café d'" << QStringList{"CAFÉ D'OURO"};
        // Taken as a wildcard, the sign would find all three names that begin with CA; as plain
        // text it finds none.
        QTest::newRow("a percent sign is a letter") << 1 << "ca%" << QStringList();
        QTest::newRow("empty: every product") << 1 << "" << QStringList{"BORRACHA", "CADERNO", "CAFÉ D'OURO", "CANETA"};
        // The first five digits of the second product's barcode.
        QTest::newRow("barcode prefix") << 2 << "#" << QStringList{"CADERNO"};
    }
    void theSearch()
    {
        QFETCH(int, item);
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        produto(QStringLiteral("CANETA"), 1);
        produto(QStringLiteral("CADERNO"), 1);
        produto(QStringLiteral("BORRACHA"), 1);
        produto(QStringLiteral("CAFÉ D'OURO"), 1);
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Produto"));
        janela.cbPesquisar->setCurrentIndex(item);
        // "#" stands in for a prefix that cannot be known when the table is built, since the
        // products are created only when the row runs. The five digits must differ from the start
        // of the other barcodes for CADERNO to be the single match.
        if (texto == QLatin1String("#"))
            texto =
                valor(QStringLiteral("select COD_BARRAS from PRODUTOS where PRODUTO = 'CADERNO'")).toString().left(5);
        janela.SearchBox2->setText(texto);
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QStringList nomes;
        DataSet *ds = janela.DataSource1->dataSet();
        for (int r = 0; r < janela.DataSource1->rowCount(); ++r)
            nomes << ds->rowValue(r, ds->fieldByName(QStringLiteral("PRODUTO")).index()).toString();
        nomes.sort();
        QCOMPARE(nomes, achados);
        // A search that finds nothing must stay silent too, so the list of boxes is empty in every
        // row.
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // Novo, Editar, Salvar and Excluir each leave their line.
    void deleteAndItsLine()
    {
        const int id = produto(QStringLiteral("CANETA"), 1);
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, 0);
        // The first question is answered with no: the product must remain and the log stay empty,
        // so a line is written only for a deletion that happened.
        dialogs.answers << false;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), 1);
        QCOMPARE(linhasDoLog(), QStringList());
        clicarLinha(janela.DBGrid2, 0);
        dialogs.answers << true;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), 0);
        QCOMPARE(linhasDoLog(), QStringList{QStringLiteral("Excluiu os dados do produto: %1 CANETA").arg(id)});
        // The question appears for both attempts, but the success message only once, after the
        // confirmed one.
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Registro excluido com sucesso")}));
    }

    void printsTheGridsProducts()
    {
        // Receives the database prepared by init, the reason its name is kept in m_banco.
        TestProgramDir programa(m_banco);
        // Stock 8, minimum 20 and cost 1.2; the cost is looked for in the report as "R$ 1,20".
        produto(QStringLiteral("CANETA AZUL"), 8, 20, 1.2, 3);
        produto(QStringLiteral("BORRACHA"), 1);
        ScriptedDialogs dialogs;
        TFormCadastroProdutos janela;
        mostrar(janela);
        // Narrows the grid to CANETA AZUL before printing. BORRACHA exists in the table, so its
        // absence from the text shows that the report follows the grid and not the whole table.
        janela.SearchBox2->setText(QStringLiteral("can"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("p.pdf")));
        // The labels are searched in the text taken from the printed PDF. A failure shows the
        // missing label followed by that entire text.
        for (const char *esperado : {"Relatório de produtos", "CANETA AZUL", "Valor de custo:", "R$ 1,20",
                 "Qtde. Atual:", "Vender com estoque baixo:", "Obsrvação:", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)),
                qPrintable(QString::fromUtf8(esperado) + QStringLiteral(" in ") + texto));
        QVERIFY(!texto.contains(QStringLiteral("BORRACHA")));
    }

private:
    QString m_banco;
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included at
// its end; without it the program would not link.
BRV_TEST_MAIN_TELA(TestProdutos, 1366, 768)
#include "tst_produtos.moc"
