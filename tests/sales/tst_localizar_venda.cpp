// The sale's two lookups driven as a user would: "Localizar Clientes /
// Alunos" (a student by the start of a column, however the name was typed,
// or a customer typed by name and CPF) and "Localizar Produtos" (no stock is
// refused, the minimum stock warned about), and how "Venda" takes what they
// return through F2 and its buttons.
#include "Aplicacao.h"
#include "Classe.Localizar.Produtos.Venda.h"
#include "Classe.Localizar.Cliente.Venda.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Firebird.h"
#include "Form.Localizar.Clientes.Alunos.h"
#include "Form.Localizar.Produtos.Venda.h"
#include "Form.Venda.h"
#include "GridModel.h"
#include "Interface.Controle.Caixa.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);

void digitar(QLineEdit *e, const QString &texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // Key clicks take plain ASCII; accented letters arrive as typed text.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(e, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

SqlDataSet *dados(GridModel *m) { return qobject_cast<SqlDataSet *>(m->dataSet()); }

int linhas(QTableView *grade) { return grade->model() ? grade->model()->rowCount() : 0; }

QByteArray jpeg()
{
    QImage imagem(16, 16, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

void produto(int id, const QString &nome, const QString &barras, int estoque, int minimo, const QVariant &vender)
{
    Database::execute(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, COD_BARRAS, VALOR_VENDA, QUANTIDADE_ATUAL, "
                                     "QUANTIDADE_MINIMA, VENDER_COM_EST_BAIXO) values (:id, :n, :b, 12.5, :e, :m, :v)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("b"), barras},
            {QStringLiteral("e"), estoque}, {QStringLiteral("m"), minimo}, {QStringLiteral("v"), vender}});
}

} // namespace

class TestLocalizarVenda : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // 120 students of one enrolment each (more than a screenful), and
        // two whose names the searches look for.
        TestDatabase::exec(
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 120) do begin "
                           "insert into CADASTRO_ALUNO (ID, NOME, CPF) values (:i, 'ALUNO ' || :i, lpad(:i, 11, '0')); "
                           "insert into MATRICULA (ID, ID_ALUNO) values (1000 + :i, :i); i = i + 1; end end"));
        TestDatabase::exec(
            QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, CPF) values (500, 'JOÃO ÁVILA', '529.982.247-25')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO) values (1500, 500)"));
        // 120 products, and those the choices look at.
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 120) do begin "
            "insert into PRODUTOS (ID, PRODUTO, COD_BARRAS, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
            "VENDER_COM_EST_BAIXO) values (:i, 'PRODUTO ' || :i, '100' || lpad(:i, 5, '0'), 1, 50, 1, 'Nao'); "
            "i = i + 1; end end"));
        produto(201, QStringLiteral("CADERNO SEM ESTOQUE"), QStringLiteral("201"), 0, 0, QStringLiteral("Sim"));
        produto(202, QStringLiteral("CADERNO NO MÍNIMO"), QStringLiteral("202"), 3, 3, QStringLiteral("Nao"));
        produto(203, QStringLiteral("CANETA AZUL"), QStringLiteral("203"), 9, 1, QVariant());
        Database::execute(
            QStringLiteral("update PRODUTOS set FOTO = :f where ID = 203"), {{QStringLiteral("f"), jpeg()}});
        abrirCaixa(HOJE);
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The customer window opens on its first screen, newest first, with
    // "Matrícula" chosen and the search box focused.
    void customerWindowOpens()
    {
        TFormLocalizarClientesAlunos janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Localizar Clientes / Alunos"));
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Matrícula"));
        QCOMPARE(janela.PageControl1->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), janela.SearchBox1);
        SqlDataSet *ds = dados(janela.DataSource1);
        QVERIFY(ds);
        QVERIFY(linhas(janela.DBGrid1) > 0);
        QVERIFY2(!ds->allFetched() && ds->fetchedCount() < 121, qPrintable(QString::number(ds->fetchedCount())));
        QCOMPARE(ds->fieldByName(QStringLiteral("ID")).asInteger(), 500);
        QVERIFY(QRect(0, 0, 1366, 768).contains(janela.frameGeometry()));
    }

    // A student found by any column's start, the name however typed; Enter
    // on the grid picks the row.
    void studentPicked_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("name, lower case, no accents") << "Aluno"
                                                      << "joao av";
        QTest::newRow("name with its accents") << "Aluno"
                                               << "JOÃO Á";
        QTest::newRow("CPF's start") << "CPF"
                                     << "529.98";
        QTest::newRow("code") << "Código"
                              << "500";
        QTest::newRow("enrolment") << "Matrícula"
                                   << "1500";
    }
    void studentPicked()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        TFormLocalizarClientesAlunos janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        janela.cbPesquisar->setCurrentText(campo);
        digitar(janela.SearchBox1, digitado);
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(linhas(janela.DBGrid1), 1);
        QCOMPARE(QApplication::focusWidget(), janela.DBGrid1);
        QTest::keyClick(janela.DBGrid1, Qt::Key_Return);
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE((QStringList{janela.retornarNome(), janela.retornarCPF(), QString::number(janela.retornarCodigo())}),
            (QStringList{"JOÃO ÁVILA", "529.982.247-25", "500"}));
    }

    // Nothing found: "Confirmar" keeps the window open; "Voltar" leaves
    // without a customer.
    void nothingFoundKeepsTheWindow()
    {
        TFormLocalizarClientesAlunos janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        janela.cbPesquisar->setCurrentText(QStringLiteral("Aluno"));
        digitar(janela.SearchBox1, QStringLiteral("ninguém"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(linhas(janela.DBGrid1), 0);
        janela.sbConfirmar->click();
        QVERIFY(janela.isVisible());
        janela.sbVoltar->click();
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.retornarNome(), QString());
        QCOMPARE(janela.retornarCodigo(), 0);
    }

    // A customer who is no student: the name is required, the CPF only
    // marked ("CPF invalido" in red), the code stays 0.
    void typedCustomer()
    {
        ScriptedDialogs dialogs;
        TFormLocalizarClientesAlunos janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::mouseClick(janela.pnlInformarCliente, Qt::LeftButton);
        QCOMPARE(janela.PageControl1->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), janela.edtNome);
        // Enter in the name goes to the CPF; Enter there confirms.
        QTest::keyClick(janela.edtNome, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), janela.edtCPF);
        QTest::keyClicks(janela.edtCPF, QStringLiteral("111.222.333-44"));
        QTest::keyClick(janela.edtCPF, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{"ERRO! Informe o nome do cliente"});
        QVERIFY(janela.isVisible());
        QCOMPARE(QApplication::focusWidget(), janela.edtNome);
        QCOMPARE(janela.lblCPF->text(), QStringLiteral("CPF invalido"));
        QVERIFY(janela.lblCPF->styleSheet().contains(QStringLiteral("red")));
        // A valid CPF turns the mark back.
        digitar(janela.edtCPF, QStringLiteral("529.982.247-25"));
        janela.edtNome->setFocus();
        QCOMPARE(janela.lblCPF->text(), QStringLiteral("CPF"));
        // An invalid one is still taken.
        digitar(janela.edtCPF, QStringLiteral("123"));
        digitar(janela.edtNome, QStringLiteral("Maria Visitante"));
        janela.sbConfirmar->click();
        QCOMPARE(janela.lblCPF->text(), QStringLiteral("CPF invalido"));
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE((QStringList{janela.retornarNome(), janela.retornarCPF(), QString::number(janela.retornarCodigo())}),
            (QStringList{"Maria Visitante", "123", "0"}));
    }

    // The product window: its first screen only; an empty search lists every
    // product.
    void productWindowLists()
    {
        TFormLocalizarProdutosVenda janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Localizar Produtos"));
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Produto"));
        QCOMPARE(QApplication::focusWidget(), janela.SearchBox1);
        SqlDataSet *ds = dados(janela.DataSource1);
        QVERIFY(ds);
        QVERIFY(!ds->allFetched() && ds->fetchedCount() < 123);
        QCOMPARE(ds->fieldByName(QStringLiteral("ID")).asInteger(), 203);
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(dados(janela.DataSource1)->recordCount(), 123);
        // A name however typed.
        digitar(janela.SearchBox1, QStringLiteral("caderno no minimo"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(linhas(janela.DBGrid1), 1);
        QVERIFY(QRect(0, 0, 1366, 768).contains(janela.frameGeometry()));
    }

    // Choosing: no stock is refused whatever the sell-beyond setting; at
    // the minimum a warning, then chosen; the setting is "Nao" exactly or
    // the product may be sold beyond its stock.
    void productChoice_data()
    {
        QTest::addColumn<QString>("barras");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("vender");
        QTest::newRow("stock 0, may sell beyond")
            << "201" << QStringList{"ATENÇÃO! O estoque do produto selecionado esta zerado"} << 0 << false;
        QTest::newRow("stock 3, minimum 3")
            << "202" << QStringList{"ATENÇÃO! O produto selecionado esta abaixo ou  no estoque mínimo"} << 202 << false;
        QTest::newRow("no setting") << "203" << QStringList() << 203 << true;
    }
    void productChoice()
    {
        QFETCH(QString, barras);
        QFETCH(QStringList, avisos);
        QFETCH(int, codigo);
        QFETCH(bool, vender);
        ScriptedDialogs dialogs;
        TFormLocalizarProdutosVenda janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        janela.cbPesquisar->setCurrentText(QStringLiteral("Código de baras"));
        digitar(janela.SearchBox1, barras);
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(linhas(janela.DBGrid1), 1);
        janela.sbConfirmar->click();
        QCOMPARE(dialogs.texts(), avisos);
        QCOMPARE(janela.isVisible(), codigo == 0);
        QCOMPARE(janela.retornarCodigo(), codigo);
        if (codigo != 0) {
            QCOMPARE(janela.retornarCodigoBarras(), barras);
            QCOMPARE(janela.retornarValorUnitario().toBrlNumber(), QStringLiteral("12,50"));
            QCOMPARE(janela.venderComEstoqueBaixo(), vender);
        }
    }

    // Every search reaches an index of the column searched, on a database
    // without statistics: none reads a whole table.
    void searchesUseAnIndex_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("student's code") << "ID"
                                        << "5";
        QTest::newRow("name") << "NOME"
                              << "jo";
        QTest::newRow("CPF") << "CPF"
                             << "529";
        QTest::newRow("enrolment") << "MATRICULAS"
                                   << "15";
        QTest::newRow("product's code") << "P:ID"
                                        << "20";
        QTest::newRow("product") << "P:PRODUTO"
                                 << "cad";
        QTest::newRow("barcode") << "P:COD_BARRAS"
                                 << "100";
    }
    void searchesUseAnIndex()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        auto clientes = TEntityLocalizarClienteVenda::New();
        auto produtos = TEntityLocalizarProdutosVenda::New();
        SqlDataSet *ds = nullptr;
        if (campo.startsWith(QLatin1String("P:"))) {
            produtos->getCampo(campo.mid(2)).getValor(valor).pesquisar();
            ds = &produtos->dados();
        } else {
            clientes->getCampo(campo).getValor(valor).pesquisar();
            ds = &clientes->dados();
        }
        QVERIFY(!ds->isEmpty());
        Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
        Fb::Comando c(t, ds->sql(), ds->params());
        const QString plano = c.plano();
        QVERIFY2(!plano.contains(QStringLiteral("NATURAL")), qPrintable(plano));
    }

    // The sell-beyond rule: anything but exactly "Nao".
    void sellBeyondStock_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("vender");
        QTest::newRow("Nao") << "Nao" << false;
        QTest::newRow("Sim") << "Sim" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("nao") << "nao" << true;
        QTest::newRow("NAO") << "NAO" << true;
    }
    void sellBeyondStock()
    {
        QFETCH(QString, valor);
        QFETCH(bool, vender);
        TestDatabase::exec(QStringLiteral("update PRODUTOS set VENDER_COM_EST_BAIXO = '%1' where ID = 203").arg(valor));
        auto p = TEntityLocalizarProdutosVenda::New();
        p->getCampo(QStringLiteral("COD_BARRAS")).getValor(QStringLiteral("203")).pesquisar();
        QCOMPARE(p->retornarCodigo(), 203);
        QCOMPARE(p->venderComEstoqueBaixo(), vender);
    }

    // "Venda": F2 in the customer box takes a student, the search button
    // starts a new sale first; a lookup closed without a choice leaves the
    // lines as they were.
    void saleTakesTheCustomer()
    {
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        digitar(v.SearchBox2, QStringLiteral("10000001"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        v.sbAdicionar->click();
        QCOMPARE(v.itens().size(), 1);

        aoMostrar<TFormLocalizarClientesAlunos>([](TFormLocalizarClientesAlunos *j) {
            j->cbPesquisar->setCurrentText(QStringLiteral("Aluno"));
            digitar(j->SearchBox1, QStringLiteral("joão"));
            QTest::keyClick(j->SearchBox1, Qt::Key_Return);
            QTest::keyClick(j->DBGrid1, Qt::Key_Return);
        });
        QTest::keyClick(v.SearchBox1, Qt::Key_F2);
        QCOMPARE((QStringList{v.lblCliente->text(), v.SearchBox1->text(), v.lblStatusVenda->text()}),
            (QStringList{"Cliente:JOÃO ÁVILA", "529.982.247-25", "Venda em andamento"}));
        QCOMPARE(v.itens().size(), 1);
        QCOMPARE(v.focusWidget(), v.SearchBox2);

        // Closed without a choice: no customer, the lines stay.
        aoMostrar<TFormLocalizarClientesAlunos>([](TFormLocalizarClientesAlunos *j) { j->sbVoltar->click(); });
        QTest::keyClick(v.SearchBox1, Qt::Key_F2);
        QCOMPARE((QStringList{v.lblCliente->text(), v.lblStatusVenda->text()}), (QStringList{"Cliente:", "Venda"}));
        QCOMPARE(v.itens().size(), 1);

        // The search button: a new sale, then a typed customer.
        aoMostrar<TFormLocalizarClientesAlunos>([](TFormLocalizarClientesAlunos *j) {
            QTest::mouseClick(j->pnlInformarCliente, Qt::LeftButton);
            digitar(j->edtNome, QStringLiteral("MARIA VISITANTE"));
            j->sbConfirmar->click();
        });
        v.sbPesquisarCliente->click();
        QCOMPARE(v.itens().size(), 0);
        QCOMPARE(v.lblCliente->text(), QStringLiteral("Cliente:MARIA VISITANTE"));
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // F2 in the barcode box and the lookup button take a product with its
    // photo; a lookup closed without a choice clears the product only.
    void saleTakesTheProduct()
    {
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        // The barcode's start shows the photo too.
        digitar(v.SearchBox2, QStringLiteral("203"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        QVERIFY(!v.imgFoto->pixmap().isNull());
        v.sbAdicionar->click();

        aoMostrar<TFormLocalizarProdutosVenda>([](TFormLocalizarProdutosVenda *j) {
            digitar(j->SearchBox1, QStringLiteral("caderno no"));
            QTest::keyClick(j->SearchBox1, Qt::Key_Return);
            QTest::keyClick(j->DBGrid1, Qt::Key_Return);
        });
        QTest::keyClick(v.SearchBox2, Qt::Key_F2);
        QCOMPARE(dialogs.texts(), QStringList{"ATENÇÃO! O produto selecionado esta abaixo ou  no estoque mínimo"});
        QCOMPARE(
            (QStringList{v.lblProduto->text(), v.lblCodBarras->text(), v.edtQuantidade->text(), v.edtTotal->text()}),
            (QStringList{"CADERNO NO MÍNIMO", "202", "1", "12,50"}));
        QVERIFY(v.imgFoto->pixmap().isNull());
        QCOMPARE(v.focusWidget(), v.edtQuantidade);
        // Its stock of 3 counts: 4 are refused.
        digitar(v.edtQuantidade, QStringLiteral("4"));
        v.sbAdicionar->click();
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ATENÇÃO! Não há produtos no estoque suficientes para a quantidade informada "));

        aoMostrar<TFormLocalizarProdutosVenda>([](TFormLocalizarProdutosVenda *j) { j->sbCancelar->click(); });
        v.sbLocalizarProduto->click();
        QCOMPARE((QStringList{v.lblProduto->text(), v.edtQuantidade->text()}), (QStringList{"", "0"}));
        QCOMPARE(v.itens().size(), 1);
        QCOMPARE(v.itens().first().produto, 203);
    }
};

BRV_TEST_MAIN_TELA(TestLocalizarVenda, 1366, 768)
#include "tst_localizar_venda.moc"
