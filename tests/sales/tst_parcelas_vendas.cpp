// The sale-instalment windows on a real database, driven as a user would:
// the buttons and the colour by the clicked row's state, settling with
// charges, a row another desk settled first, a closing in flight there, the
// reversal refused for a sale without a customer, the buttons after a
// search and with the keys, the booklet of a sale and with nothing listed,
// the window's size, and the searches the sales lists share.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Form.Estornar.Venda.h"
#include "Form.Parcela.Vendas.h"
#include "Form.Reimpressao.Recibo.Vendas.h"
#include "GradeSituacao.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);
const QString kAlterada =
    QStringLiteral("ATENÇÃO! Esta parcela foi alterada em outro computador. Atualize a pesquisa e tente novamente.");

// Lists the instalment of that id alone, as a user searching by "Parcela",
// and clicks its row.
void escolher(TFormParcelaVendas &janela, int id)
{
    janela.cbPesquisar->setCurrentIndex(0);
    janela.SearchBox1->setText(QString::number(id));
    QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
    if (janela.DataSource1->rowCount() == 0)
        return;
    const QRect celula = janela.DBGrid1->visualRect(janela.DataSource1->index(0, 0));
    QTest::mouseClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
}

// Clicks "Quitar" and, once the payment window is up, hands it to `preencher`.
void quitar(TFormParcelaVendas &janela, const std::function<void(TFormPagamentoParcelaVenda &)> &preencher)
{
    bool feito = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *p = qobject_cast<TFormPagamentoParcelaVenda *>(QApplication::activeModalWidget());
        if (!p || feito)
            return;
        feito = true;
        preencher(*p);
        if (p->isVisible())
            p->reject();
    });
    vigia.start();
    QTest::mouseClick(janela.sbQuitar, Qt::LeftButton);
    QVERIFY(feito);
}

void digitar(QLineEdit *e, const QString &texto)
{
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

} // namespace

class TestParcelasVendas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(
            QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'DINHEIRO')"));
        TestDatabase::exec(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (2, 'PIX')"));
        // Sale 57 (customer 12): paid, overdue since yesterday, due today
        // (50,00), reversed. Sale 58 was sold to no one (customer 0).
        const QString insercao = QStringLiteral(
            "insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, NUMERO_PARCELAS, VALOR_PARCELA, "
            "VALOR_TOTAL_PAGAMENTO, SITUACAO, DATA_VENCIMENTO, DATA_PAGAMENTO) values (%1)");
        for (const char *valores : {"1, 57, 12, 'ANA', 1, 30, 30, 'Pago', '2025-01-10', '2025-01-10'",
                 "2, 57, 12, 'ANA', 2, 30, null, 'A receber', '2025-01-19', null",
                 "3, 57, 12, 'ANA', 3, 50, null, 'A receber', '2025-01-20', null",
                 "4, 57, 12, 'ANA', 4, 30, null, 'Cancelada', '2025-02-20', null",
                 "5, 58, 0, '', 1, 10, 10, 'Pago', '2025-01-20', '2025-01-20'"})
            TestDatabase::exec(insercao.arg(QString::fromLatin1(valores)));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Five buttons disabled at first; then the clicked row's state decides
    // them, and its text takes the state's colour.
    void buttonsAndColourByState_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("quitar");
        QTest::addColumn<bool>("estornar");
        QTest::addColumn<bool>("outros");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("pago") << 1 << false << true << true << QColor(Qt::blue);
        QTest::newRow("vencida ontem") << 2 << true << false << true << QColor(Qt::red);
        QTest::newRow("vence hoje") << 3 << true << false << true << QColor(0, 128, 0);
        QTest::newRow("cancelada") << 4 << false << false << false << QColor();
    }
    void buttonsAndColourByState()
    {
        QFETCH(int, id);
        QFETCH(bool, quitar);
        QFETCH(bool, estornar);
        QFETCH(bool, outros);
        QFETCH(QColor, cor);
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        for (QPushButton *b :
            {janela.sbQuitar, janela.sbEstornar, janela.sbAdicionar, janela.sbExcluir, janela.sbCancelar})
            QVERIFY(!b->isEnabled());
        QCOMPARE(janela.sbImprimirCarne->text(), QStringLiteral("Imprimir Carnê "));
        escolher(janela, id);
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QCOMPARE(janela.sbQuitar->isEnabled(), quitar);
        QCOMPARE(janela.sbEstornar->isEnabled(), estornar);
        for (QPushButton *b : {janela.sbAdicionar, janela.sbExcluir, janela.sbCancelar})
            QCOMPARE(b->isEnabled(), outros);
        const QVariant texto = janela.DataSource1->data(janela.DataSource1->index(0, 0), Qt::ForegroundRole);
        QCOMPARE(texto.isValid() ? texto.value<QColor>() : QColor(), cor);
        QVERIFY(dialogs.texts().isEmpty());
    }

    // 50,00 with interest 2,00, fine 1,00 and discount 0,50: 52,50 "Pago",
    // method id 0. A payment date that does not exist, then no method
    // chosen: refused, the window stays open.
    // Then the buttons follow the paid row, so "Quitar" cannot pay it twice.
    void settlesWithCharges()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 3);
        QStringList aoAbrir;
        bool abertaDepoisDaRecusa = false;
        quitar(janela, [&](TFormPagamentoParcelaVenda &p) {
            aoAbrir << p.edtParcela->text() << p.edtValorPagar->text() << p.edtDataPagamento->text()
                    << p.edtHorario->text() << p.lblCliente->text()
                    << QString::number(p.cbFormaPagamento->currentIndex()) << p.cbFormaPagamento->itemText(0);
            digitar(p.edtJuros, QStringLiteral("2,00"));
            digitar(p.edtMulta, QStringLiteral("1,00"));
            digitar(p.edtDesconto, QStringLiteral("0,50"));
            QCOMPARE(p.edtValorPagar->valor(), Money::fromString(QStringLiteral("52,50")));
            digitar(p.edtDataPagamento, QStringLiteral("31022025"));
            QTest::mouseClick(p.sbQuitar, Qt::LeftButton);
            digitar(p.edtDataPagamento, QStringLiteral("20012025"));
            QTest::mouseClick(p.sbQuitar, Qt::LeftButton);
            abertaDepoisDaRecusa = p.isVisible();
            p.cbFormaPagamento->setCurrentIndex(p.cbFormaPagamento->findText(QStringLiteral("DINHEIRO")));
            QTest::mouseClick(p.sbQuitar, Qt::LeftButton);
        });
        QCOMPARE(aoAbrir,
            (QStringList{QStringLiteral("3"), QStringLiteral("50,00"), QStringLiteral("20/01/2025"),
                QStringLiteral("10:30:00"), QStringLiteral("Cliente: ANA"), QStringLiteral("-1"),
                QStringLiteral("PIX")}));
        QVERIFY(abertaDepoisDaRecusa);
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Digite uma data valida."),
                QStringLiteral("ATENÇÃO! Selecione a forma de pagamento!"),
                QStringLiteral("Parcela quitada com sucesso!!!")}));
        QCOMPARE(linhas(QStringLiteral("select SITUACAO, JUROS, MULTA, DESCONTO, VALOR_TOTAL_PAGAMENTO, "
                                       "ID_FORMA_PAGAMENTO, FORMA_PAGAMENTO, DATA_PAGAMENTO from PARCELAS_VENDAS "
                                       "where ID = 3")),
            QStringList{QStringLiteral("Pago|2.0000|1.0000|0.5000|52.5000|0|DINHEIRO|20/01/2025")});
        QVERIFY(!janela.sbQuitar->isEnabled());
        QVERIFY(janela.sbEstornar->isEnabled());
    }

    // Another desk settles the row while it is listed here as open: this
    // desk's "Quitar" is refused, one payment is stored and counted once in
    // the day's cash, and the buttons follow the row as it stands.
    void otherDeskSettledFirst()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 3);
        {
            OutraEstacao estacao;
            estacao.executar(QStringLiteral("update PARCELAS_VENDAS set SITUACAO = 'Pago', VALOR_TOTAL_PAGAMENTO = 50, "
                                            "FORMA_PAGAMENTO = 'PIX', DATA_PAGAMENTO = '2025-01-20' where ID = 3"));
        }
        quitar(janela, [](TFormPagamentoParcelaVenda &p) {
            p.cbFormaPagamento->setCurrentIndex(0);
            QTest::mouseClick(p.sbQuitar, Qt::LeftButton);
        });
        QCOMPARE(dialogs.texts(), QStringList{kAlterada});
        QCOMPARE(linhas(QStringLiteral("select SITUACAO, VALOR_TOTAL_PAGAMENTO, FORMA_PAGAMENTO from PARCELAS_VENDAS "
                                       "where ID = 3")),
            QStringList{QStringLiteral("Pago|50.0000|PIX")});
        // The day's cash counts it once, beside sale 58's 10,00.
        QCOMPARE(TFactory::New()->controleCaixa()->somarVendas(HOJE), Money::fromString(QStringLiteral("60")));
        QVERIFY(!janela.sbQuitar->isEnabled());
        QVERIFY(janela.sbEstornar->isEnabled());
    }

    // A closing in flight on another desk (its desk row written and every
    // place on the desk held, not yet committed) makes this settlement wait for it, so the closing never
    // sums the day without a payment made meanwhile; then the payment is
    // stored, the list needing no open desk.
    void settlingWaitsForAClosingInFlight()
    {
        TestDatabase::exec(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO) "
                                          "values (1, '2025-01-20', 'aberto')"));
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 3);
        OutraEstacao outra;
        outra.segurar(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado' where ID = 1"));
        outra.segurar(QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < 64) do begin "
            "update or insert into CONTROLE_CAIXA_VAGAS (ID) values (:i) matching (ID); i = i + 1; end end"));
        std::thread confirma([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            outra.confirmar();
        });
        qint64 esperou = 0;
        quitar(janela, [&esperou](TFormPagamentoParcelaVenda &p) {
            p.cbFormaPagamento->setCurrentIndex(0);
            QElapsedTimer relogio;
            relogio.start();
            QTest::mouseClick(p.sbQuitar, Qt::LeftButton);
            esperou = relogio.elapsed();
        });
        confirma.join();
        QVERIFY2(esperou >= 300, qPrintable(QString::number(esperou)));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Parcela quitada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select SITUACAO, VALOR_TOTAL_PAGAMENTO from PARCELAS_VENDAS where ID = 3")),
            QStringList{QStringLiteral("Pago|50.0000")});
    }

    // A paid row of a sale sold to no one is not reversed here; one of a
    // customer's sale is, back to "A receber" with every payment column
    // cleared and its amount and due date kept.
    void reversal()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 5);
        QTest::mouseClick(janela.sbEstornar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            QStringList{
                QStringLiteral("ATENÇÃO! Esta venda não possui um cliente/aluno selecionado. Você deve cancelar "
                               "a venda pela opção \"Estornar Venda\" ou excluir a parcela selecionada")});
        QCOMPARE(linhas(QStringLiteral("select SITUACAO, VALOR_TOTAL_PAGAMENTO from PARCELAS_VENDAS where ID = 5")),
            QStringList{QStringLiteral("Pago|10.0000")});
        dialogs.clear();
        TestDatabase::exec(
            QStringLiteral("update PARCELAS_VENDAS set JUROS = 1, MULTA = 2, ACRESCIMO = 3, DESCONTO = 4, "
                           "ID_FORMA_PAGAMENTO = 2, FORMA_PAGAMENTO = 'PIX', ID_FUNCIONARIO = 1, "
                           "NOME_FUNCIONARIO = 'ADMIN' where ID = 1"));
        escolher(janela, 1);
        QTest::mouseClick(janela.sbEstornar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Pagamento estornado com sucesso!!!")});
        QCOMPARE(
            linhas(QStringLiteral("select SITUACAO, JUROS, MULTA, ACRESCIMO, DESCONTO, VALOR_TOTAL_PAGAMENTO, "
                                  "ID_FORMA_PAGAMENTO, FORMA_PAGAMENTO, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                  "DATA_PAGAMENTO, VALOR_PARCELA, DATA_VENCIMENTO from PARCELAS_VENDAS where ID = 1")),
            QStringList{QStringLiteral("A receber|||||||||||30.0000|10/01/2025")});
        QVERIFY(janela.sbQuitar->isEnabled());
        QVERIFY(!janela.sbEstornar->isEnabled());
    }

    // A new search chooses no row: the five buttons are off until a click.
    // Once a row is clicked they follow the row the grid points at, moved
    // by the keys too.
    void buttonsFollowTheChosenRow()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 3);
        QVERIFY(janela.sbQuitar->isEnabled());
        janela.cbPesquisar->setCurrentIndex(1);
        janela.SearchBox1->setText(QStringLiteral("57"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 4);
        for (QPushButton *b :
            {janela.sbQuitar, janela.sbEstornar, janela.sbAdicionar, janela.sbExcluir, janela.sbCancelar})
            QVERIFY(!b->isEnabled());
        const QRect primeira = janela.DBGrid1->visualRect(janela.DataSource1->index(0, 0));
        QTest::mouseClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, primeira.center());
        DataSet *ds = janela.DataSource1->dataSet();
        for (int passo = 0; passo < 4; ++passo) {
            const QString situacao = ds->fieldByName(QStringLiteral("SITUACAO")).asString();
            QCOMPARE(janela.sbQuitar->isEnabled(), situacao == QLatin1String("A receber"));
            QCOMPARE(janela.sbEstornar->isEnabled(), situacao == QLatin1String("Pago"));
            QCOMPARE(janela.sbExcluir->isEnabled(), situacao != QLatin1String("Cancelada"));
            QTest::keyClick(janela.DBGrid1, Qt::Key_Down);
        }
        QCOMPARE(ds->recNo(), 4);
        QVERIFY(dialogs.texts().isEmpty());
    }

    // "Imprimir Carnê " prints the chosen row's sale: a slip per instalment,
    // each in its two parts, with the company and the booklet message.
    void bookletOfTheChosenSale()
    {
        TestDatabase::exec(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                                          "values (1, 'ESCOLA AURORA', '11.222.333/0001-81')"));
        TestDatabase::exec(
            QStringLiteral("insert into MENSGEM_CARNE_VENDAS (ID, MENSAGEM) values (1, 'PAGUE EM DIA')"));
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 2);
        const QString texto =
            TestSupport::imprimirEmPdf(janela.sbImprimirCarne, dialogs, programa.file(QStringLiteral("carne.pdf")));
        QVERIFY2(!texto.isEmpty(), "no preview");
        for (const char *esperado : {"ESCOLA AURORA", "CNPJ: 11.222.333/0001-81", "Cliente: ANA", "Venda: 57",
                 "19/01/2025", "20/01/2025", "R$ 50,00", "PAGUE EM DIA"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        for (const char *parcela : {"Parcela: 1", "Parcela: 2", "Parcela: 3", "Parcela: 4"})
            QCOMPARE(texto.count(QString::fromLatin1(parcela)), 2);
        QVERIFY(!texto.contains(QStringLiteral("Venda: 58")));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // "Imprimir Carnê " with nothing listed: the booklet has no sale to look for.
    void bookletWithEmptyGrid()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolher(janela, 999);
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        QTest::mouseClick(janela.sbImprimirCarne, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Digite qual informação deseja buscar")});
    }

    // The three windows fit a 1366 x 768 screen.
    void fitsTheScreen()
    {
        ScriptedDialogs dialogs;
        TFormParcelaVendas lista;
        TFormPagamentoParcelaVenda pagamento;
        TFormAdicionarParcelaVenda adicionar;
        for (QWidget *w : std::initializer_list<QWidget *>{&lista, &pagamento, &adicionar}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY2(
                w->frameGeometry().width() <= 1366 && w->frameGeometry().height() <= 768, qPrintable(w->windowTitle()));
            w->close();
        }
    }

    // The search by a period of every sales list: its boxes as the desk
    // reads them, and a date that does not exist refused with the cursor on
    // its box, the start checked before the end.
    void periodSearchOfTheSalesLists()
    {
        const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> listas[] = {
            {"instalments", [] { return std::make_unique<TFormParcelaVendas>(); }},
            {"reversals", [] { return std::make_unique<TFormEstornarVenda>(); }},
            {"receipts", [] { return std::make_unique<TFormReimpressaoReciboVendas>(); }},
        };
        const QString recusa = QStringLiteral("Digite uma data valida.");
        for (const auto &[nome, abrir] : listas) {
            ScriptedDialogs dialogs;
            const std::unique_ptr<QWidget> janela = abrir();
            janela->show();
            janela->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(janela.get()));
            auto *inicio = janela->findChild<TEditData *>(QStringLiteral("edtDataInicial"));
            auto *fim = janela->findChild<TEditData *>(QStringLiteral("edtDataFinal"));
            auto *pesquisar = janela->findChild<QPushButton *>(QStringLiteral("sbPesquisarData"));
            QVERIFY2(inicio && fim && pesquisar, nome);
            QCOMPARE(inicio->accessibleName(), QStringLiteral("Data inicial"));
            QCOMPARE(fim->accessibleName(), QStringLiteral("Data final"));
            QCOMPARE(pesquisar->text(), QStringLiteral("Pesquisar"));

            digitar(inicio, QStringLiteral("31022025"));
            digitar(fim, QStringLiteral("31022025"));
            pesquisar->click();
            QVERIFY2(QApplication::focusWidget() == inicio, nome);
            digitar(inicio, QStringLiteral("10012025"));
            pesquisar->click();
            QVERIFY2(QApplication::focusWidget() == fim, nome);
            digitar(fim, QStringLiteral("19012025"));
            pesquisar->click();
            QVERIFY2(dialogs.texts() == (QStringList{recusa, recusa}), qPrintable(dialogs.texts().join(u'/')));
        }
    }

    // The lists searched by one field: a field chosen puts the cursor in the
    // search box, which takes what that field's column holds.
    void searchFieldOfTheSalesLists()
    {
        struct Lista
        {
            const char *nome;
            std::function<std::unique_ptr<QWidget>()> abrir;
            int codigo, nomeCliente; // a whole-number field and a name field
        };
        const Lista listas[] = {
            {"instalments", [] { return std::make_unique<TFormParcelaVendas>(); }, 0, 3},
            {"receipts", [] { return std::make_unique<TFormReimpressaoReciboVendas>(); }, 0, 2},
        };
        for (const Lista &l : listas) {
            ScriptedDialogs dialogs;
            const std::unique_ptr<QWidget> janela = l.abrir();
            janela->show();
            janela->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(janela.get()));
            auto *campos = janela->findChild<QComboBox *>(QStringLiteral("cbPesquisar"));
            auto *caixa = janela->findChild<QLineEdit *>(QStringLiteral("SearchBox1"));
            QVERIFY2(campos && caixa, l.nome);
            janela->findChild<QWidget *>(QStringLiteral("edtDataInicial"))->setFocus();
            campos->setCurrentIndex(l.nomeCliente);
            QVERIFY2(QApplication::focusWidget() == caixa, l.nome);
            QTest::keyClicks(caixa, QStringLiteral("ANA 2"));
            QCOMPARE(caixa->text(), QStringLiteral("ANA 2"));
            janela->findChild<QWidget *>(QStringLiteral("edtDataInicial"))->setFocus();
            campos->setCurrentIndex(l.codigo);
            QVERIFY2(QApplication::focusWidget() == caixa, l.nome);
            caixa->clear();
            QTest::keyClicks(caixa, QStringLiteral("12A"));
            QVERIFY2(caixa->text() == QStringLiteral("12"), qPrintable(caixa->text()));
            QVERIFY(dialogs.shown.isEmpty());
        }
    }

private:
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestParcelasVendas, 1366, 768)
#include "tst_parcelas_vendas.moc"
