// Stock entries and exits and the product lookup they share, driven as a
// user would on a 1366x768 screen: the stock each save and delete leaves,
// the checks, the event log, a failure in the stock update, two desks on one
// product, the prints, and the routes from the Estoque menu.
#include "Aplicacao.h"
#include "Clock.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Estoque.Teste.h"
#include "Factory.h"
#include "Form.Entrada.Produtos.h"
#include "Form.Localizar.Produtos.h"
#include "Form.Principal.Quentara.h"
#include "Form.Saida.Produtos.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Sessao.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <thread>

using namespace EstoqueTeste;

namespace {

// Clicks the window's product button and, in the lookup it opens, runs the
// action. False when no lookup opened.
bool naPesquisa(QPushButton *botao, const std::function<void(TFormLocalizarProdutos &)> &acao)
{
    bool visto = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *j = qobject_cast<TFormLocalizarProdutos *>(QApplication::activeModalWidget());
        if (!j || visto)
            return;
        visto = true;
        vigia.stop();
        acao(*j);
        if (j->isVisible())
            j->reject();
    });
    vigia.start(10);
    QTest::mouseClick(botao, Qt::LeftButton);
    // The window the lookup belonged to takes the keyboard again.
    botao->window()->activateWindow();
    if (!QTest::qWaitFor([botao] { return botao->window()->isActiveWindow(); }))
        qWarning("the window did not take the keyboard again");
    return visto;
}

// Chooses the product by its code, as a user would: "Código", the code,
// Enter, Confirmar.
bool escolher(QPushButton *botao, int produto)
{
    return naPesquisa(botao, [produto](TFormLocalizarProdutos &j) {
        j.cbPesquisar->setCurrentIndex(0);
        j.SearchBox1->setText(QString::number(produto));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QTest::mouseClick(j.sbConfirmar, Qt::LeftButton);
    });
}

// A new entry of the product: quantity and unit value typed, saved.
void novaEntrada(TFormEntradaProdutos &j, int produto, const QString &quantidade, const QString &unitario = "2,50")
{
    QTest::mouseClick(j.sbNovo, Qt::LeftButton);
    QVERIFY(escolher(j.sbPesquisarProduto, produto));
    j.edtValorUnitario->setText(unitario);
    j.edtQuantidade->setText(quantidade);
    QTest::keyClick(j.edtQuantidade, Qt::Key_Return);
    QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
}

// A new exit of the product for the reason given.
void novaSaida(TFormSaidaProdutos &j, int produto, const QString &quantidade, const QString &motivo = "AVARIA")
{
    QTest::mouseClick(j.sbNovo, Qt::LeftButton);
    QVERIFY(escolher(j.sbPesquisarProduto, produto));
    j.edtMotivo->setText(motivo);
    j.edtQuantidade->setText(quantidade);
    QTest::keyClick(j.edtQuantidade, Qt::Key_Return);
    QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
}

// The entry or exit window shown, with a new movement of the product saved.
std::unique_ptr<TFormModeloBaseCadastros> novoMovimento(bool entrada, int produto, const QString &quantidade)
{
    if (entrada) {
        auto j = std::make_unique<TFormEntradaProdutos>();
        mostrar(*j);
        novaEntrada(*j, produto, quantidade);
        return j;
    }
    auto j = std::make_unique<TFormSaidaProdutos>();
    mostrar(*j);
    novaSaida(*j, produto, quantidade);
    return j;
}

// Employee 50 signed in with the three rights given.
void funcionario(const QString &direito)
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, EST_CADASTRO_PRODUTO, "
                       "EST_ENTRADA_PRODUTOS, EST_SAIDA_PRODUTOS) select ID, 50, 'TESTE', :d, :d, :d "
                       "from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("d"), direito}});
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");
const QString kExcluir = QStringLiteral("Deseja realmente excluir este registro?");
const QString kAtualizar = QStringLiteral("Deseja atualizar a quantidade do estoque deste produto?");

} // namespace

class TestMovimentos : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 30, 15)));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The lookup refuses nothing, hands back nothing when left, and
    // Confirmar on an empty list keeps it open.
    void theProductLookup()
    {
        const int vazio = produto(QStringLiteral("SEM ESTOQUE"), 0, 2, 7.5, 12.9);
        ScriptedDialogs dialogs;
        TFormSaidaProdutos janela;
        mostrar(janela);
        // Outside "Nova saída" the button opens nothing.
        QVERIFY(!naPesquisa(janela.sbPesquisarProduto, [](TFormLocalizarProdutos &) {}));
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        bool ficouAberta = false;
        QVERIFY(naPesquisa(janela.sbPesquisarProduto, [&](TFormLocalizarProdutos &j) {
            QCOMPARE(j.lblCaption->text(), QStringLiteral("Localizar produtos"));
            QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Produto"));
            j.SearchBox1->setText(QStringLiteral("nada disso"));
            QTest::keyClick(j.SearchBox1, Qt::Key_Return);
            QCOMPARE(j.DataSource1->rowCount(), 0);
            QTest::mouseClick(j.sbConfirmar, Qt::LeftButton);
            ficouAberta = j.isVisible();
            QTest::mouseClick(j.sbCancelar, Qt::LeftButton);
        }));
        QVERIFY(ficouAberta);
        QCOMPARE(janela.produtoEscolhido(), 0);
        QCOMPARE(janela.edtProduto->text(), QString());
        // "sem" by name finds it, stock 0 and all.
        QVERIFY(naPesquisa(janela.sbPesquisarProduto, [](TFormLocalizarProdutos &j) {
            j.SearchBox1->setText(QStringLiteral("sem"));
            QTest::keyClick(j.SearchBox1, Qt::Key_Return);
            QCOMPARE(j.DataSource1->rowCount(), 1);
            QTest::mouseClick(j.sbConfirmar, Qt::LeftButton);
        }));
        QCOMPARE(janela.produtoEscolhido(), vazio);
        QCOMPARE(janela.edtProduto->text(), QStringLiteral("SEM ESTOQUE"));
        QCOMPARE(janela.edtValorUnitario->valor(), Money::fromDouble(12.9));
        QCOMPARE(janela.edtQuantidade->text(), QStringLiteral("1"));
        QCOMPARE(janela.edtValorTotal->valor(), Money::fromDouble(12.9));
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // A product deleted since it was chosen: the movement is kept, the
    // stock update finds nothing to change.
    void aProductDeletedSinceItWasChosen()
    {
        const int id = produto(QStringLiteral("CANETA"), 5);
        ScriptedDialogs dialogs;
        TFormEntradaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QVERIFY(escolher(janela.sbPesquisarProduto, id));
        janela.edtQuantidade->setText(QStringLiteral("2"));
        OutraEstacao().executar(QStringLiteral("delete from PRODUTOS where ID = %1").arg(id));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(contar(QStringLiteral("select count(*) from ENTRADAS_PRODUTOS where ID_PRODUTO = %1").arg(id)), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), 0);
    }

    // An entry raises the stock; its delete asks twice and takes the
    // quantity off only on two yeses, with no lower bound.
    void anEntryAndItsDelete_data()
    {
        QTest::addColumn<int>("estoqueAntes"); // the stock another desk leaves before the delete (-1: untouched)
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("estoqueFinal");
        QTest::addColumn<bool>("excluida");
        QTest::newRow("yes and yes") << -1 << QList<bool>{true, true} << 5 << true;
        QTest::newRow("yes and no") << -1 << QList<bool>{true, false} << 15 << true;
        QTest::newRow("no") << -1 << QList<bool>{false} << 15 << false;
        QTest::newRow("from a stock of 3") << 3 << QList<bool>{true, true} << -7 << true;
    }
    void anEntryAndItsDelete()
    {
        QFETCH(int, estoqueAntes);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, estoqueFinal);
        QFETCH(bool, excluida);
        const int id = produto(QStringLiteral("CANETA"), 5);
        ScriptedDialogs dialogs;
        TFormEntradaProdutos janela;
        mostrar(janela);
        novaEntrada(janela, id, QStringLiteral("10"));
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(estoque(id), 15);
        QCOMPARE(contar(QStringLiteral("select count(*) from ENTRADAS_PRODUTOS where QUANTIDADE = 10 and "
                                       "VALOR_TOTAL_ENTREGA = 25 and VALOR_UN = 2.5 and PRODUTO = 'CANETA' and "
                                       "ID_FUNCIONARIO = 7 and NOME_FUNCIONARIO = 'MARIA' and "
                                       "DATA = '2024-05-10' and HORA = '09:30:15'")),
            1);
        if (estoqueAntes >= 0) {
            OutraEstacao outra;
            outra.executar(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = %1").arg(estoqueAntes));
        }
        dialogs.clear();
        dialogs.answers.append(respostas);
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(estoque(id), estoqueFinal);
        QCOMPARE(contar(QStringLiteral("select count(*) from ENTRADAS_PRODUTOS")), excluida ? 0 : 1);
        QStringList esperado{QStringLiteral("Preparando para inserir uma nova entrada"),
            QStringLiteral("Inseriu uma entrada do produto: %1 CANETA").arg(id)};
        if (excluida)
            esperado << QStringLiteral("Exclui a entrada do produto: %1 CANETA").arg(id);
        QCOMPARE(linhasDoLog(), esperado);
        QStringList caixas{kExcluir};
        if (excluida)
            caixas << kAtualizar << QStringLiteral("Registro excluido com sucesso");
        QCOMPARE(dialogs.texts(), caixas);
    }

    // Quantity 3 at 2,50 shows 7,50; a cleared time is refused; an empty
    // date is today; no product chosen is refused.
    void theEntryFields()
    {
        const int id = produto(QStringLiteral("CADERNO"), 0);
        ScriptedDialogs dialogs;
        TFormEntradaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QCOMPARE(janela.edtData->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(janela.edtHorario->text(), QStringLiteral("09:30:15"));
        janela.edtQuantidade->setText(QStringLiteral("3"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o Código do Produto")});
        QVERIFY(escolher(janela.sbPesquisarProduto, id));
        QCOMPARE(janela.edtValorUnitario->valor(), Money::fromInt(10)); // the cost
        janela.edtValorUnitario->setText(QStringLiteral("2,50"));
        janela.edtQuantidade->setFocus();
        janela.edtObservacao->setFocus();
        QTRY_COMPARE(janela.edtTotal->text(), QStringLiteral("7,50"));
        janela.edtHorario->clear();
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe um horário de valido")});
        QCOMPARE(contar(QStringLiteral("select count(*) from ENTRADAS_PRODUTOS")), 0);
        janela.edtHorario->setText(QStringLiteral("081500"));
        janela.edtData->clear();
        janela.edtTotal->setText(QStringLiteral("7,00")); // the total typed over is the one kept
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        const QVariantHash linha = TestDatabase::linha(QStringLiteral("ENTRADAS_PRODUTOS"),
            valor(QStringLiteral("select max(ID) from ENTRADAS_PRODUTOS")).toInt());
        QCOMPARE(linha.value(QStringLiteral("DATA")).toDate(), QDate(2024, 5, 10));
        QCOMPARE(linha.value(QStringLiteral("HORA")).toTime(), QTime(8, 15));
        QCOMPARE(linha.value(QStringLiteral("VALOR_TOTAL_ENTREGA")).value<Money>(), Money::fromInt(7));
        QCOMPARE(estoque(id), 3);
    }

    // The quantity of an exit against the stock read when the product was
    // chosen: more is refused, as much passes and gives the total.
    void theExitQuantityCheck_data()
    {
        QTest::addColumn<bool>("escolhe");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("mensagem"); // empty: passes
        QTest::addColumn<QString>("total");
        const QString falta = QStringLiteral("ERRO! Não há produto suficiente para esta saída no estoque");
        QTest::newRow("5 of 4") << true << "5" << falta << "15,00";
        QTest::newRow("4 of 4") << true << "4" << QString() << "60,00";
        QTest::newRow("empty") << true << "" << QStringLiteral("ERRO! Informe uma quantidade valida") << "15,00";
        QTest::newRow("no product chosen: a stock of 0") << false << "1" << falta << "0,00";
    }
    void theExitQuantityCheck()
    {
        QFETCH(bool, escolhe);
        QFETCH(QString, quantidade);
        QFETCH(QString, mensagem);
        QFETCH(QString, total);
        const int id = produto(QStringLiteral("CAMISETA"), 4, 0, 10, 15);
        ScriptedDialogs dialogs;
        TFormSaidaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        if (escolhe)
            QVERIFY(escolher(janela.sbPesquisarProduto, id));
        janela.edtQuantidade->setText(quantidade);
        // Leaving the field checks it.
        janela.edtQuantidade->setFocus();
        janela.edtMotivo->setFocus();
        if (mensagem.isEmpty())
            QTRY_COMPARE(janela.edtValorTotal->text(), total);
        else
            QTRY_COMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(janela.edtValorTotal->text(), total);
        QCOMPARE(estoque(id), 4);
    }

    // Quantities past the ceiling are refused naming the field, and an
    // entry that would take the stock past it names the product: nothing is
    // written, so no later sale meets an overflowing stock. A stock stored
    // before the ceiling (2.147.483.647) takes no exit past it either.
    void movementCeilings_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::addColumn<int>("estoqueAntes");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        QTest::addColumn<int>("estoqueFinal");
        const QString campo = QStringLiteral("ERRO! O campo Quantidade aceita no máximo 1.000.000 unidades.");
        QTest::newRow("entry of 2.147.483.647") << true << 5 << "2147483647" << campo << 5;
        QTest::newRow("entry of 1.000.001") << true << 0 << "1000001" << campo << 0;
        QTest::newRow("entry past the stock's ceiling")
            << true << 999999 << "2"
            << QStringLiteral("ERRO! O estoque do produto CANETA passaria do limite de 1.000.000 unidades.") << 999999;
        QTest::newRow("entry up to the ceiling") << true << 0 << "1000000" << QString() << 1000000;
        QTest::newRow("exit of 2.147.483.647") << false << 2147483647 << "2147483647" << campo << 2147483647;
        QTest::newRow("exit of 1.000.001") << false << 2147483647 << "1000001" << campo << 2147483647;
        QTest::newRow("exit of 1 from a stock stored before the ceiling")
            << false << 2147483647 << "1" << QString() << 2147483646;
    }
    void movementCeilings()
    {
        QFETCH(bool, entrada);
        QFETCH(int, estoqueAntes);
        QFETCH(QString, quantidade);
        QFETCH(QString, mensagem);
        QFETCH(int, estoqueFinal);
        const int id = produto(QStringLiteral("CANETA"), estoqueAntes);
        ScriptedDialogs dialogs;
        const auto janela = novoMovimento(entrada, id, quantidade);
        QCOMPARE(dialogs.texts(), QStringList{mensagem.isEmpty() ? kSucesso : mensagem});
        QCOMPARE(estoque(id), estoqueFinal);
        QCOMPARE(contar(QStringLiteral("select count(*) from %1")
                            .arg(entrada ? QStringLiteral("ENTRADAS_PRODUTOS") : QStringLiteral("SAIDA_PRODUTOS"))),
            mensagem.isEmpty() ? 1 : 0);
    }

    // An exit of 3 from 4 leaves 1; deleting it leaves 1; an empty date and
    // time are today and now; the reason is required.
    void anExitAndItsDelete()
    {
        const int id = produto(QStringLiteral("CAMISETA"), 4, 0, 10, 15);
        ScriptedDialogs dialogs;
        TFormSaidaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QVERIFY(escolher(janela.sbPesquisarProduto, id));
        janela.edtQuantidade->setText(QStringLiteral("3"));
        QTest::keyClick(janela.edtQuantidade, Qt::Key_Return);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o Motivo da Saída")});
        QCOMPARE(contar(QStringLiteral("select count(*) from SAIDA_PRODUTOS")), 0);
        QTest::keyClicks(janela.edtMotivo, QStringLiteral("avaria"));
        janela.edtData->clear();
        janela.edtHora->clear();
        Clock::pin(QDateTime(QDate(2024, 5, 11), QTime(14, 5, 0)));
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(estoque(id), 1);
        const QVariantHash linha = TestDatabase::linha(
            QStringLiteral("SAIDA_PRODUTOS"), valor(QStringLiteral("select max(ID) from SAIDA_PRODUTOS")).toInt());
        QCOMPARE(linha.value(QStringLiteral("DATA")).toDate(), QDate(2024, 5, 11));
        QCOMPARE(linha.value(QStringLiteral("HORA")).toTime(), QTime(14, 5));
        QCOMPARE(linha.value(QStringLiteral("MOTIVO")).toString(), QStringLiteral("AVARIA"));
        QCOMPARE(linha.value(QStringLiteral("VALOR_TOTAL")).value<Money>(), Money::fromInt(45));
        QCOMPARE(linha.value(QStringLiteral("QUANTIDADE")).toInt(), 3);

        dialogs.clear();
        dialogs.answers << true;
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from SAIDA_PRODUTOS")), 0);
        QCOMPARE(estoque(id), 1);
        QCOMPARE(linhasDoLog(),
            (QStringList{QStringLiteral("Preparando para lançar uma nova saída de produtos"),
                QStringLiteral("Salvou os dados da saida do produto: %1 CAMISETA").arg(id),
                QStringLiteral("Excluiu os dados da saida do produto: %1 CAMISETA").arg(id)}));
    }

    // A movement is never edited: after a click on its row F4 starts no
    // edit, so F3 cannot save it again and move the stock a second time.
    void aMovementIsNeverEdited_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::newRow("entry") << true;
        QTest::newRow("exit") << false;
    }
    void aMovementIsNeverEdited()
    {
        QFETCH(bool, entrada);
        const int id = produto(QStringLiteral("CANETA"), 5);
        ScriptedDialogs dialogs;
        const QString tabela = entrada ? QStringLiteral("ENTRADAS_PRODUTOS") : QStringLiteral("SAIDA_PRODUTOS");
        const std::unique_ptr<TFormModeloBaseCadastros> janela = novoMovimento(entrada, id, QStringLiteral("2"));
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        const int depois = entrada ? 7 : 3;
        QCOMPARE(estoque(id), depois);
        const int movimento = valor(QStringLiteral("select max(ID) from %1").arg(tabela)).toInt();
        const QVariantHash gravado = TestDatabase::linha(tabela, movimento);
        const QStringList log = linhasDoLog();

        clicarLinha(janela->DBGrid2, 0);
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        QVERIFY(janela->sbEditar->isEnabled()); // enabled by the click, but not on the bar
        dialogs.clear();
        QTest::keyClick(janela.get(), Qt::Key_F4);
        QVERIFY(!janela->sbSalvar->isEnabled());
        QCOMPARE(janela->PageControl1->currentWidget(), janela->tsConsultar);
        QTest::keyClick(janela.get(), Qt::Key_F3);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(estoque(id), depois);
        QCOMPARE(contar(QStringLiteral("select count(*) from %1").arg(tabela)), 1);
        QCOMPARE(TestDatabase::linha(tabela, movimento), gravado);
        QCOMPARE(linhasDoLog(), log);
    }

    // A failure in the stock update keeps neither the movement nor its
    // line; the window stays inserting, and saves once the failure is gone.
    void aFailedStockUpdateKeepsNothing_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::newRow("entry") << true;
        QTest::newRow("exit") << false;
    }
    void aFailedStockUpdateKeepsNothing()
    {
        QFETCH(bool, entrada);
        const int id = produto(QStringLiteral("CANETA"), 5);
        TestDatabase::exec(QStringLiteral("create exception E_ESTOQUE_TESTE 'estoque bloqueado'"));
        TestDatabase::exec(QStringLiteral("create trigger T_ESTOQUE_TESTE for PRODUTOS before update as "
                                          "begin exception E_ESTOQUE_TESTE; end"));
        ScriptedDialogs dialogs;
        const QString tabela = entrada ? QStringLiteral("ENTRADAS_PRODUTOS") : QStringLiteral("SAIDA_PRODUTOS");
        const std::unique_ptr<TFormModeloBaseCadastros> janela = novoMovimento(entrada, id, QStringLiteral("2"));
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(
                     QStringLiteral("ERRO! Não foi possível atualizar as informações do estoque. "))
                && dialogs.lastText().contains(QStringLiteral("estoque bloqueado")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(contar(QStringLiteral("select count(*) from %1").arg(tabela)), 0);
        QCOMPARE(linhasDoLog().size(), 1); // the line of Novo alone
        QCOMPARE(estoque(id), 5);
        QVERIFY(janela->sbSalvar->isEnabled());

        TestDatabase::exec(QStringLiteral("drop trigger T_ESTOQUE_TESTE"));
        dialogs.clear();
        QTest::mouseClick(janela->sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(contar(QStringLiteral("select count(*) from %1").arg(tabela)), 1);
        QCOMPARE(estoque(id), entrada ? 7 : 3);
        QCOMPARE(linhasDoLog().size(), 2);
    }

    // The window checked 4 against the 5 it read when the product was
    // chosen; another desk took 3 since (committed, or still open and
    // committed while this save waits). The save reads the stock again under
    // its lock: a product that may not be sold below its stock is refused
    // with what is left and nothing written; one that may goes below zero.
    void anExitBeyondWhatIsLeft_data()
    {
        QTest::addColumn<QString>("vender"); // "Vender sem estoque ?"
        QTest::addColumn<bool>("segurada"); // the other desk still open when this one saves
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("fica");
        const QString restam =
            QStringLiteral("ATENÇÃO! Estoque insuficiente para o produto CANETA: restam 2 unidades.");
        QTest::newRow("Nao, taken there first") << "Nao" << false << restam << 2;
        QTest::newRow("Nao, taken there while this desk saves") << "Nao" << true << restam << 2;
        QTest::newRow("Sim, taken there first") << "Sim" << false << kSucesso << -2;
        QTest::newRow("Sim, taken there while this desk saves") << "Sim" << true << kSucesso << -2;
    }
    void anExitBeyondWhatIsLeft()
    {
        QFETCH(QString, vender);
        QFETCH(bool, segurada);
        QFETCH(QString, mensagem);
        QFETCH(int, fica);
        const int id = produto(QStringLiteral("CANETA"), 5);
        SqlDataSet::execute(QStringLiteral("update PRODUTOS set VENDER_COM_EST_BAIXO = :v where ID = :id"),
            {{QStringLiteral("v"), vender}, {QStringLiteral("id"), id}});
        ScriptedDialogs dialogs;
        TFormSaidaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QVERIFY(escolher(janela.sbPesquisarProduto, id));
        janela.edtMotivo->setText(QStringLiteral("AVARIA"));
        janela.edtQuantidade->setText(QStringLiteral("4"));
        QTest::keyClick(janela.edtQuantidade, Qt::Key_Return);
        QVERIFY(dialogs.shown.isEmpty());
        const QString tirar =
            QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL - 3 where ID = %1").arg(id);
        OutraEstacao outra;
        std::thread confirmar;
        if (segurada) {
            outra.segurar(tirar);
            confirmar = std::thread([&outra] {
                std::this_thread::sleep_for(std::chrono::milliseconds(800));
                outra.confirmar();
            });
        } else {
            outra.executar(tirar);
        }
        const int linhasAntes = linhasDoLog().size();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        if (confirmar.joinable())
            confirmar.join();
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(estoque(id), fica);
        const bool salva = mensagem == kSucesso;
        QCOMPARE(contar(QStringLiteral("select count(*) from SAIDA_PRODUTOS")), salva ? 1 : 0);
        QCOMPARE(linhasDoLog().size(), linhasAntes + (salva ? 1 : 0));
        // Refused, the exit is still being typed, as it was.
        QCOMPARE(janela.sbSalvar->isEnabled(), !salva);
        if (!salva)
            QCOMPARE(janela.edtQuantidade->text(), QStringLiteral("4"));
    }

    // Two desks entering 5 each into a product that had none end at 10:
    // the other desk's entry is still open when this one saves; the save
    // waits for it and adds to the stock as it then is, not as it was read.
    void twoDesksLoseNoUnit()
    {
        const int id = produto(QStringLiteral("CANETA"), 0);
        ScriptedDialogs dialogs;
        TFormEntradaProdutos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QVERIFY(escolher(janela.sbPesquisarProduto, id));
        janela.edtQuantidade->setText(QStringLiteral("5"));
        OutraEstacao outra;
        outra.segurar(QStringLiteral("insert into ENTRADAS_PRODUTOS (ID, ID_PRODUTO, PRODUTO, QUANTIDADE) "
                                     "select ID, %1, 'CANETA', 5 from SP_GEN_ENTRADAS_PRODUTOS_ID")
                          .arg(id));
        outra.segurar(
            QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL + 5 where ID = %1").arg(id));
        // The other desk finishes while this save waits for its lock.
        std::thread confirmar([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            outra.confirmar();
        });
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        confirmar.join();
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        QCOMPARE(estoque(id), 10);
        QCOMPARE(contar(QStringLiteral("select sum(QUANTIDADE) from ENTRADAS_PRODUTOS")), 10);
    }

    void printsTheMovements()
    {
        TestProgramDir programa(m_banco);
        const int id = produto(QStringLiteral("CANETA AZUL"), 10);
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        {
            TFormEntradaProdutos janela;
            mostrar(janela);
            novaEntrada(janela, id, QStringLiteral("4"), QStringLiteral("1,25"));
            const QString texto =
                TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("e.pdf")));
            for (const char *esperado : {"Entrada de Produtos", "CANETA AZUL", "Valor unitário:", "R$ 1,25", "R$ 5,00",
                     "Funcionário:", "MARIA", "Página 1 de 1"})
                QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        }
        {
            TFormSaidaProdutos janela;
            mostrar(janela);
            novaSaida(janela, id, QStringLiteral("2"), QStringLiteral("DOAÇÃO"));
            const QString texto =
                TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("s.pdf")));
            for (const char *esperado :
                {"Relatório de Saídas", "CANETA AZUL", "Motivo:", "DOAÇÃO", "R$ 30,00", "Página 1 de 1"})
                QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        }
    }

    // The three windows from the Estoque menu and their routes, after the
    // right.
    void routesAndMenuEntries_data()
    {
        QTest::addColumn<QString>("direito");
        QTest::newRow("granted") << "SIM";
        QTest::newRow("refused") << "NAO";
    }
    void routesAndMenuEntries()
    {
        QFETCH(QString, direito);
        funcionario(direito);
        ScriptedDialogs dialogs;
        QStringList vistas;
        QTimer fechar;
        connect(&fechar, &QTimer::timeout, [&] {
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                vistas << j->windowTitle();
                j->done(QDialog::Rejected);
            }
        });
        fechar.start(10);
        const QList<std::tuple<QString, QString, std::function<void(iRoutes &)>>> telas{
            {QStringLiteral("Produtos"), QStringLiteral("Cadastro de produtos"), [](iRoutes &r) { r.produtos(); }},
            {QStringLiteral("Entradas de produtos"), QStringLiteral("Entradas de Produtos"),
                [](iRoutes &r) { r.entrada_produtos(); }},
            {QStringLiteral("Saída de produtos"), QStringLiteral("Saída de produtos"),
                [](iRoutes &r) { r.saida_Produtos(); }}};
        const QString recusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");
        const bool sim = direito == QLatin1String("SIM");
        for (const auto &[legenda, titulo, rota] : telas) {
            vistas.clear();
            dialogs.clear();
            if (sim)
                rota(*TFactory::New()->Routes());
            else
                QVERIFY_THROWS_EXCEPTION(EAbort, rota(*TFactory::New()->Routes()));
            QCOMPARE(vistas, sim ? QStringList{titulo} : QStringList());
            QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{recusa});
        }
        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        for (const auto &[legenda, titulo, rota] : telas) {
            QPushButton *entrada = principal.entrada(QStringLiteral("Estoque"), legenda);
            QVERIFY2(entrada && entrada->isEnabled(), qPrintable(legenda));
            vistas.clear();
            dialogs.clear();
            entrada->click();
            QCOMPARE(vistas, sim ? QStringList{titulo} : QStringList());
            QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{recusa});
        }
    }

private:
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestMovimentos, 1366, 768)
#include "tst_movimentos.moc"
