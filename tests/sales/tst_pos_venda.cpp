// After the counter, on a real database. Reversing a sale: the reversal row,
// the sale and every instalment "Cancelada" and the log line kept together;
// the refusals before anything opens; a sale with a payment taken after it
// was sold refused until that payment is reversed, also when the payment
// races the reversal on another desk; a failure at the instalments keeping
// nothing; another desk reversing the same sale first; the window driven as
// a user would, opened with its own right only, its print and export.
// Adding instalments to a sale: numbered on,
// a month apart, and the quantities refused with nothing written.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Form.Estornar.Venda.h"
#include "Form.Localizar.Venda.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Form.Principal.Quentara.h"
#include "GridModel.h"
#include "Operacoes.Estorno.Venda.h"
#include "Operacoes.Parcelas.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);
using Pedido = OperacoesVendas::Estorno;
const QString kJaEstornada = QStringLiteral("ATENÇÃO! Esta venda já foi estornada");
const QString kParcelaPaga =
    QStringLiteral("ATENÇÃO! Esta venda possui parcelas pagas. Estorne primeiro o pagamento dessas parcelas na janela "
                   "\"Parcelas vendas\" e depois estorne a venda.");

// Sale 57 sold 2 of product 7 in three open instalments; sale 58 is another
// customer's cash sale, paid at the counter.
void semear()
{
    TestDatabase::exec(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL) "
                                      "values (7, 'CANETA', 45, 3)"));
    for (const QString &sql :
        {QStringLiteral("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, VALOR_TOTAL_VENDA, "
                        "QUANTIDADE_PARCELAS, SITUACAO, DATA_VENDA) values (57, 12, 'ANA', 90, 3, 'parcelada', "
                        "'2025-01-10')"),
            QStringLiteral("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, VALOR_TOTAL_VENDA, "
                           "QUANTIDADE_PARCELAS, SITUACAO, DATA_VENDA) values (58, 13, 'RUI', 10, 1, 'Pago', "
                           "'2025-01-10')"),
            QStringLiteral("insert into ITENS_VENDAS (ID, ID_VENDA, ID_PRODUTO, PRODUTO, QUANTIDADE) "
                           "values (1, 57, 7, 'CANETA', 2)"),
            QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, NUMERO_PARCELAS, "
                           "VALOR_PARCELA, SITUACAO) values (1, 57, 12, 'ANA', 1, 30, 'A receber')"),
            QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, NUMERO_PARCELAS, "
                           "VALOR_PARCELA, SITUACAO) values (2, 57, 12, 'ANA', 2, 30, 'A receber')"),
            QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, NUMERO_PARCELAS, "
                           "VALOR_PARCELA, SITUACAO) values (3, 57, 12, 'ANA', 3, 30, 'A receber')"),
            QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, NUMERO_PARCELAS, VALOR_PARCELA, "
                           "VALOR_TOTAL_PAGAMENTO, SITUACAO, DATA_PAGAMENTO) values (4, 58, 1, 10, 10, 'Pago', "
                           "'2025-01-20')")})
        TestDatabase::exec(sql);
    // New instalments take ids after the ones written by hand.
    TestDatabase::exec(QStringLiteral("alter sequence GEN_PARCELAS_VENDAS_ID restart with 10"));
    abrirCaixa(HOJE);
}

// Instalment `id` as the sale-instalment window lists it.
std::shared_ptr<iParcelaVendas> listar(int id)
{
    auto p = TEntityParcelaVenda::New();
    p->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    return p;
}

// The listed instalment paid, as the window's "Quitar" does.
void pagar(iParcelaVendas &p)
{
    p.getVALOR_TOTAL_PAGAMENTO(R("30"))
        .getDATA_PAGAMENTO(HOJE)
        .getFORMA_PAGAMENTO(QStringLiteral("DINHEIRO"))
        .quitarParcela();
}

Pedido pedido(int venda = 57)
{
    return {.venda = venda,
        .motivo = QStringLiteral("PRODUTO COM DEFEITO"),
        .valor = R("90"),
        .data = QStringLiteral("  /  /    "),
        .hora = QStringLiteral("14:05:00"),
        .obs = QStringLiteral("TROCA; SEM DEVOLUÇÃO")};
}

// Everything a reversal can touch, to show that a refusal touched nothing.
QStringList estado()
{
    return linhas(QStringLiteral("select ID, SITUACAO from VENDAS_PRODUTOS order by ID"))
        + linhas(QStringLiteral("select ID, SITUACAO, DATA_PAGAMENTO from PARCELAS_VENDAS order by ID"))
        + linhas(QStringLiteral("select ID_VENDA, MOTIVO from VENDAS_ESTORNADAS order by ID"))
        + linhas(QStringLiteral("select count(*) from LOG_EVENTOS where OPERACAO starting 'Estornou'"))
        + linhas(QStringLiteral("select ID, QUANTIDADE_ATUAL from PRODUTOS order by ID"));
}

// Clicks "Localizar venda" and, in the lookup once it lists, picks the sale
// by its number (0: leaves it without choosing).
void localizar(TFormEstornarVenda &janela, int venda)
{
    bool feito = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *l = qobject_cast<TFormLocalizarVenda *>(QApplication::activeModalWidget());
        if (!l || feito || !l->DataSource1->dataSet())
            return;
        feito = true;
        if (venda == 0) {
            QTest::keyClick(l, Qt::Key_Escape);
            if (l->isVisible())
                l->reject();
            return;
        }
        l->SearchBox1->setText(QString::number(venda));
        QTest::keyClick(l->SearchBox1, Qt::Key_Return);
        QTest::mouseClick(l->sbConfirmar, Qt::LeftButton);
        // A sale the lookup refuses leaves it open: the user goes back.
        if (l->isVisible())
            l->reject();
    });
    vigia.start();
    QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
    QVERIFY(feito);
}

} // namespace

class TestPosVenda : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        semear();
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The sale, its three open instalments "Cancelada", one reversal
    // row stamped with the employee, a blank date stored as today with the
    // typed time, the log line; the stock and the other sale untouched. A
    // second reversal of the same sale is refused with nothing written.
    void reversesWholeSaleOnce()
    {
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs, [] { OperacoesVendas::estornar(pedido()); }), QString());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select ID, SITUACAO from VENDAS_PRODUTOS order by ID")),
            (QStringList{"57|Cancelada", "58|Pago"}));
        QCOMPARE(linhas(QStringLiteral("select ID, SITUACAO, DATA_PAGAMENTO from PARCELAS_VENDAS order by ID")),
            (QStringList{"1|Cancelada|", "2|Cancelada|", "3|Cancelada|", "4|Pago|20/01/2025"}));
        QCOMPARE(linhas(QStringLiteral("select ID_VENDA, MOTIVO, VALOR, ID_FUNCIONARIO, NOME_FUNCRIONARIO, OBS, DATA, "
                                       "HORA from VENDAS_ESTORNADAS")),
            QStringList{
                QStringLiteral("57|PRODUTO COM DEFEITO|90.0000|1|ADMIN|TROCA; SEM DEVOLUÇÃO|20/01/2025|14:05:00")});
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS where OPERACAO starting 'Estornou'")),
            QStringList{QStringLiteral("Estornou a venda Nº: 57")});
        QCOMPARE(valor(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")).toInt(), 3);

        const QStringList depois = estado();
        QCOMPARE(desfecho(dialogs, [] { OperacoesVendas::estornar(pedido()); }), kJaEstornada);
        QCOMPARE(estado(), depois);
    }

    // A payment taken after the sale (at the sale-instalment window) is
    // money received: the sale is refused with nothing written. The one
    // instalment a cash sale paid at the counter goes with its sale.
    void paidInstalmentRefused_data()
    {
        QTest::addColumn<QString>("antes"); // run before the reversal
        QTest::addColumn<int>("venda");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("an instalment sale, one paid")
            << "update PARCELAS_VENDAS set SITUACAO = 'Pago', VALOR_TOTAL_PAGAMENTO = 30, DATA_PAGAMENTO = "
               "'2025-01-15' where ID = 2"
            << 57 << kParcelaPaga;
        QTest::newRow("an instalment sale, all paid")
            << "update PARCELAS_VENDAS set SITUACAO = 'Pago', DATA_PAGAMENTO = '2025-01-15' where ID_VENDA = 57" << 57
            << kParcelaPaga;
        QTest::newRow("a cash sale owed, paid later")
            << "update VENDAS_PRODUTOS set SITUACAO = 'Não pago' where ID = 58" << 58 << kParcelaPaga;
        QTest::newRow("a cash sale paid at the counter, an added instalment paid")
            << "insert into PARCELAS_VENDAS (ID, ID_VENDA, NUMERO_PARCELAS, VALOR_PARCELA, SITUACAO, DATA_PAGAMENTO) "
               "values (5, 58, 2, 5, 'Pago', '2025-01-15')"
            << 58 << kParcelaPaga;
        QTest::newRow("a cash sale paid at the counter") << "" << 58 << "";
        QTest::newRow("an instalment sale, a payment reversed") << "" << 57 << "";
    }
    void paidInstalmentRefused()
    {
        QFETCH(QString, antes);
        QFETCH(int, venda);
        QFETCH(QString, mensagem);
        if (!antes.isEmpty())
            TestDatabase::exec(antes);
        ScriptedDialogs dialogs;
        if (QByteArray(QTest::currentDataTag()) == "an instalment sale, a payment reversed") {
            // Paid, then its payment reversed at the window: no payment left.
            auto p = listar(2);
            pagar(*p);
            p->estornarParcela();
        }
        const QStringList estadoAntes = estado();
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::estornar(pedido(venda)); }), mensagem);
        if (!mensagem.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList{mensagem});
            QCOMPARE(estado(), estadoAntes);
            return;
        }
        QCOMPARE(valor(QStringLiteral("select SITUACAO from VENDAS_PRODUTOS where ID = :v"), {{"v", venda}}).toString(),
            QStringLiteral("Cancelada"));
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS where ID_VENDA = :v and SITUACAO <> "
                                       "'Cancelada'"),
                     {{"v", venda}}),
            0);
    }

    // Two desks through the server, thirty times: one reverses sale 57
    // while the other pays its second instalment. Never both: either the
    // payment is kept and the reversal refused as paid, or the sale is
    // reversed and the payment refused as changed on another computer.
    void reversalRacesPayment()
    {
        QTemporaryDir pasta;
        if (TestDatabase::freshNoServidor(pasta).isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        semear();
        const QString alterada = QStringLiteral(
            "ATENÇÃO! Esta parcela foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
        std::shared_ptr<iParcelaVendas> lista;
        const Mesa estornar{{}, [] { OperacoesVendas::estornar(pedido()); }};
        int rodada = 0;
        // The payment starts from a few milliseconds late to on time, so that
        // either desk comes first.
        const Mesa quitar{[&lista] { lista = listar(2); },
            [&lista, &rodada] {
                std::this_thread::sleep_for(std::chrono::milliseconds(rodada * 7 % 31));
                pagar(*lista);
                lista.reset();
            }};
        int pagas = 0, estornadas = 0;
        for (rodada = 1; rodada <= 30; ++rodada) {
            for (const char *sql : {"update VENDAS_PRODUTOS set SITUACAO = 'parcelada' where ID = 57",
                     "update PARCELAS_VENDAS set SITUACAO = 'A receber', VALOR_TOTAL_PAGAMENTO = null, "
                     "DATA_PAGAMENTO = null, FORMA_PAGAMENTO = null where ID_VENDA = 57",
                     "delete from VENDAS_ESTORNADAS"})
                TestDatabase::exec(QString::fromLatin1(sql));
            const auto [estorno, pagamento] = duasMesas(estornar, quitar);
            const QString r =
                QStringLiteral("round %1: %2 / %3").arg(rodada).arg(estorno.join(u'|'), pagamento.join(u'|'));
            const bool paga = valor(QStringLiteral("select SITUACAO from PARCELAS_VENDAS where ID = 2")).toString()
                == QLatin1String("Pago");
            const bool estornada =
                valor(QStringLiteral("select SITUACAO from VENDAS_PRODUTOS where ID = 57")).toString()
                == QLatin1String("Cancelada");
            QVERIFY2(paga != estornada, qPrintable(r));
            if (paga) {
                ++pagas;
                QVERIFY2(estorno == QStringList{kParcelaPaga}, qPrintable(r));
                QVERIFY2(pagamento == QStringList{QStringLiteral("Parcela quitada com sucesso!!!")}, qPrintable(r));
                QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_ESTORNADAS")), 0);
            } else {
                ++estornadas;
                QVERIFY2(estorno == QStringList{QStringLiteral("Operação realizada com sucesso!!!")}, qPrintable(r));
                QVERIFY2(pagamento == QStringList{alterada}, qPrintable(r));
                QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS where ID_VENDA = 57 and "
                                               "(SITUACAO <> 'Cancelada' or DATA_PAGAMENTO is not null)")),
                    0);
            }
        }
        qInfo("payment first %d times, reversal first %d times", pagas, estornadas);
        Database::closeThreadConnection();
    }

    // A typed date is stored as typed.
    void typedDateKept()
    {
        ScriptedDialogs dialogs;
        Pedido p = pedido();
        p.data = QStringLiteral("18/01/2025");
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::estornar(p); }), QString());
        QCOMPARE(linhas(QStringLiteral("select DATA, HORA from VENDAS_ESTORNADAS")),
            QStringList{QStringLiteral("18/01/2025|14:05:00")});
    }

    // Refused before anything opens (or, for the desk and an unknown sale,
    // inside the operation before anything is written): nothing changes.
    void refused_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no sale chosen") << "venda"
                                        << "0"
                                        << "ERRO! Informe a venda que esta estornando";
        QTest::newRow("unknown sale") << "venda"
                                      << "99"
                                      << "ERRO! Informe a venda que esta estornando";
        QTest::newRow("blank reason") << "motivo"
                                      << "   "
                                      << "ERRO! Informe o motivo do estorno";
        QTest::newRow("reason too long") << "motivo" << QString(201, QLatin1Char('X'))
                                         << "ERRO! O campo Motivo aceita no máximo 200 caracteres.";
        QTest::newRow("negative value") << "valor"
                                        << "-0.01"
                                        << "ERRO! Informe o valor da venda";
        QTest::newRow("31/02/2025") << "data"
                                    << "31/02/2025"
                                    << "ERRO! Informe um data valida";
        QTest::newRow("25:61:00") << "hora"
                                  << "25:61:00"
                                  << "ERRO! Informe um horário valido";
        QTest::newRow("desk closed") << "caixa"
                                     << ""
                                     << "ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas";
    }
    void refused()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        if (campo == QLatin1String("caixa"))
            TestDatabase::exec(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        Pedido p = pedido();
        if (campo == QLatin1String("venda"))
            p.venda = valor.toInt();
        else if (campo == QLatin1String("motivo"))
            p.motivo = valor;
        else if (campo == QLatin1String("valor"))
            p.valor = Money::fromString(valor);
        else if (campo == QLatin1String("data"))
            p.data = valor;
        else if (campo == QLatin1String("hora"))
            p.hora = valor;
        const QStringList antes = estado();
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::estornar(p); }), mensagem);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(estado(), antes);
    }

    // A failure while the instalments are cancelled keeps nothing: no
    // reversal row, the sale as it was, no log line.
    void failureAtInstalmentsKeepsNothing()
    {
        TestDatabase::exec(QStringLiteral("create trigger FALHA_PARCELAS for PARCELAS_VENDAS before update as "
                                          "begin if (new.ID = 3) then new.NUMERO_PARCELAS = 1 / 0; end"));
        const QStringList antes = estado();
        ScriptedDialogs dialogs;
        const QString r = desfecho(dialogs, [] { OperacoesVendas::estornar(pedido()); });
        QVERIFY2(r.startsWith(QStringLiteral("ERRO! Não foi possível estornar a venda. ")), qPrintable(r));
        QCOMPARE(dialogs.texts().size(), 1);
        QCOMPARE(estado(), antes);
    }

    // Another desk reversed the sale after this one chose it, or holds it
    // locked: refused, nothing written here.
    void otherDeskFirst_data()
    {
        QTest::addColumn<bool>("segurar");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("reversed there first") << false << kJaEstornada;
        QTest::newRow("held locked there") << true << EConcorrencia().message();
    }
    void otherDeskFirst()
    {
        QFETCH(bool, segurar);
        QFETCH(QString, mensagem);
        OutraEstacao estacao;
        const QString sql = QStringLiteral("update VENDAS_PRODUTOS set SITUACAO = 'Cancelada' where ID = 57");
        if (segurar)
            estacao.segurar(sql);
        else
            estacao.executar(sql);
        const QStringList antes = estado();
        ScriptedDialogs dialogs;
        const QString r = desfecho(dialogs, [] { OperacoesVendas::estornar(pedido()); });
        if (segurar)
            estacao.soltar();
        QCOMPARE(r, mensagem);
        QCOMPARE(estado(), antes);
        QCOMPARE(valor(QStringLiteral("select count(*) from VENDAS_ESTORNADAS")).toInt(), 0);
    }

    // The window as a user drives it: "Localizar venda" fills the sale, its
    // total, today and now; a reason and "Salvar" reverse it and list the
    // reversal. Editing and deleting are not offered, not even on F4 and F5;
    // the lookup refuses the sale from then on.
    void windowReversesAPickedSale()
    {
        ScriptedDialogs dialogs;
        TFormEstornarVenda janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(janela.sbNovo->text(), QStringLiteral("Localizar venda"));
        QVERIFY(!janela.sbEditar->isVisible());
        QVERIFY(!janela.sbExcluir->isVisible());
        localizar(janela, 57);
        QCOMPARE(janela.edtVenda->text(), QStringLiteral("57"));
        QCOMPARE(janela.edtValor->valor(), R("90"));
        QCOMPARE(janela.edtData->text(), QStringLiteral("20/01/2025"));
        QCOMPARE(janela.edtHora->text(), QStringLiteral("10:30:00"));
        QTest::keyClicks(janela.edtMotivo, QStringLiteral("DEFEITO"));
        // A day or a time that does not exist: refused with the focus on
        // its box, nothing written.
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        for (QLineEdit *campo : {janela.edtData, janela.edtHora}) {
            const QString lido = campo->text();
            campo->setText(campo == janela.edtData ? QStringLiteral("31/02/2025") : QStringLiteral("25:61:00"));
            QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), campo);
            campo->setText(lido);
        }
        QCOMPARE(dialogs.texts(),
            (QStringList{
                QStringLiteral("ERRO! Informe um data valida"), QStringLiteral("ERRO! Informe um horário valido")}));
        QCOMPARE(valor(QStringLiteral("select count(*) from VENDAS_ESTORNADAS")).toInt(), 0);
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select ID_VENDA, MOTIVO, DATA, HORA from VENDAS_ESTORNADAS")),
            QStringList{QStringLiteral("57|DEFEITO|20/01/2025|10:30:00")});
        QCOMPARE(valor(QStringLiteral("select SITUACAO from VENDAS_PRODUTOS where ID = 57")).toString(),
            QStringLiteral("Cancelada"));
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QVERIFY(!janela.sbSalvar->isEnabled());
        // Editing and deleting are not there on their keys either, a row
        // clicked or not.
        dialogs.clear();
        const QRect celula = janela.DBGrid2->visualRect(janela.DataSource1->index(0, 1));
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F4);
        QTest::keyClick(&janela, Qt::Key_F5);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!janela.sbSalvar->isEnabled());
        QCOMPARE(valor(QStringLiteral("select count(*) from VENDAS_ESTORNADAS")).toInt(), 1);

        // The same sale again: the lookup refuses it, nothing is filled.
        dialogs.clear();
        localizar(janela, 57);
        QCOMPARE(dialogs.texts(), QStringList{kJaEstornada});
        QCOMPARE(janela.edtVenda->text(), QString());
        QCOMPARE(valor(QStringLiteral("select count(*) from VENDAS_ESTORNADAS")).toInt(), 1);
    }

    // The main window's "Estornar venda" asks the window's own right only:
    // an employee with it and without the operation right ESTORNAR_VENDA
    // opens the window and reverses, the row stamped with that employee.
    void reversedWithTheWindowsRightOnly()
    {
        TestDatabase::exec(QStringLiteral(
            "insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, EST_ESTORNAR_VENDA, ESTORNAR_VENDA) "
            "select ID, 50, 'BIA', 'SIM', 'NAO' from SP_GEN_ACESSO_RECURSOS_ID"));
        Sessao::entrar(50, QStringLiteral("BIA"));
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        bool aberta = false;
        QTimer vigia;
        vigia.setSingleShot(true);
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto *j = qobject_cast<TFormEstornarVenda *>(QApplication::activeModalWidget());
            if (!j) {
                vigia.start();
                return;
            }
            aberta = true;
            localizar(*j, 57);
            QTest::keyClicks(j->edtMotivo, QStringLiteral("DESISTIU"));
            QTest::mouseClick(j->sbSalvar, Qt::LeftButton);
            QTest::keyClick(j, Qt::Key_Escape);
        });
        vigia.start();
        QPushButton *entrada = principal.entrada(QStringLiteral("Estoque"), QStringLiteral("Estornar venda"));
        QVERIFY(entrada && entrada->isEnabled());
        entrada->click();
        QVERIFY(aberta);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select ID_VENDA, MOTIVO, ID_FUNCIONARIO, NOME_FUNCRIONARIO from "
                                       "VENDAS_ESTORNADAS")),
            QStringList{QStringLiteral("57|DESISTIU|50|BIA")});
    }

    // The lookup left without a choice, then "Salvar": refused, nothing
    // written, the window still inserting.
    void windowWithoutSaleRefused()
    {
        ScriptedDialogs dialogs;
        TFormEstornarVenda janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        localizar(janela, 0);
        QCOMPARE(janela.edtVenda->text(), QString());
        QTest::keyClicks(janela.edtMotivo, QStringLiteral("DEFEITO"));
        const QStringList antes = estado();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe a venda que esta estornando")});
        QCOMPARE(estado(), antes);
        QVERIFY(janela.sbSalvar->isEnabled());
    }

    // The reversals between two days, both days included; a day that is
    // no date is refused and the list stays as it was.
    void searchByReversalDate()
    {
        for (const char *valores : {"1, 57, 'A', '2025-01-09'", "2, 57, 'B', '2025-01-10'", "3, 58, 'C', '2025-01-15'",
                 "4, 58, 'D', '2025-01-16'"})
            TestDatabase::exec(QStringLiteral("insert into VENDAS_ESTORNADAS (ID, ID_VENDA, MOTIVO, DATA) values (%1)")
                                   .arg(QString::fromLatin1(valores)));
        ScriptedDialogs dialogs;
        TFormEstornarVenda janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto motivos = [&janela] {
            QStringList r;
            for (int i = 0; i < janela.DataSource1->rowCount(); ++i) {
                DataSet *ds = janela.DataSource1->dataSet();
                r << ds->rowValue(i, ds->findField(QStringLiteral("MOTIVO"))->index()).toString();
            }
            r.sort();
            return r;
        };
        QTest::keyClicks(janela.edtDataInicial, QStringLiteral("10012025"));
        QTest::keyClicks(janela.edtDataFinal, QStringLiteral("15012025"));
        QTest::mouseClick(janela.sbPesquisarData, Qt::LeftButton);
        QCOMPARE(motivos(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        janela.edtDataFinal->clear();
        QTest::keyClicks(janela.edtDataFinal, QStringLiteral("31022025"));
        QTest::mouseClick(janela.sbPesquisarData, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        QCOMPARE(motivos(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    }

    // "Imprimir" prints the listed reversals, "Exportar" writes them as CSV:
    // a reason holding ";" is one quoted value there.
    void printedAndExported()
    {
        ScriptedDialogs dialogs;
        Pedido p = pedido();
        p.motivo = QStringLiteral("DEFEITO; TROCADO");
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::estornar(p); }), QString());
        TFormEstornarVenda janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        TestProgramDir programa(m_banco);
        QTemporaryDir pasta;
        const QString impresso =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, pasta.filePath(QStringLiteral("e.pdf")));
        for (const char *esperado :
            {"Vendas estornadas", "57", "DEFEITO; TROCADO", "R$ 90,00", "TROCA; SEM DEVOLUÇÃO", "Página 1 de 1"})
            QVERIFY2(impresso.contains(QString::fromUtf8(esperado)), qPrintable(impresso));

        const QString csv = pasta.filePath(QStringLiteral("estornos.csv"));
        dialogs.files.enqueue(csv);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QFile arquivo(csv);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QStringList linhasCsv = QString::fromLocal8Bit(arquivo.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY2(
            linhasCsv.value(1).contains(QStringLiteral(";57;\"DEFEITO; TROCADO\";")), qPrintable(linhasCsv.value(1)));
    }

    // Two added to sale 57's three: numbers 4 and 5, the count each was
    // added with (3), due on the picked date and a month later, open, the
    // sale's customer; the success text once committed.
    void addsInstalments()
    {
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs,
                     [] {
                         OperacoesVendas::adicionarParcelas({.venda = 57,
                             .quantidade = QStringLiteral("2"),
                             .valorParcela = R("15"),
                             .vencimento = QDate(2025, 3, 31),
                             .obs = QStringLiteral("RENEGOCIADA")});
                     }),
            QString());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Parcelas incluidas com sucesso!")});
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELAS, QUANTIDADE_PARCELAS, DATA_VENCIMENTO, SITUACAO, "
                                       "VALOR_PARCELA, ID_CLIENTE, NOME_CLIENTE, OBS from PARCELAS_VENDAS "
                                       "where ID_VENDA = 57 and ID > 4 order by ID")),
            (QStringList{"4|3|31/03/2025|A receber|15.0000|12|ANA|RENEGOCIADA",
                "5|3|30/04/2025|A receber|15.0000|12|ANA|RENEGOCIADA"}));
    }

    // A quantity that is no sensible count, a reversed sale: refused,
    // nothing written.
    void addRefused_data()
    {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<bool>("estornada");
        QTest::addColumn<QString>("mensagem");
        const QString q = QStringLiteral("ATENÇÃO! Informe um valor valido para o campo Quantidade de Parcelas");
        QTest::newRow("empty") << "" << false << q;
        QTest::newRow("abc") << "abc" << false << q;
        QTest::newRow("0") << "0" << false << q;
        QTest::newRow("-1") << "-1" << false << q;
        QTest::newRow("99999999999") << "99999999999" << false << q;
        QTest::newRow("361") << "361" << false << q;
        QTest::newRow("sale reversed") << "1" << true << kJaEstornada;
    }
    void addRefused()
    {
        QFETCH(QString, quantidade);
        QFETCH(bool, estornada);
        QFETCH(QString, mensagem);
        if (estornada)
            TestDatabase::exec(QStringLiteral("update VENDAS_PRODUTOS set SITUACAO = 'Cancelada' where ID = 57"));
        const QStringList antes = estado();
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs,
                     [&] {
                         OperacoesVendas::adicionarParcelas(
                             {.venda = 57, .quantidade = quantidade, .valorParcela = R("15"), .vencimento = HOJE});
                     }),
            mensagem);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(estado(), antes);
    }

private:
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestPosVenda, 1366, 768)
#include "tst_pos_venda.moc"
