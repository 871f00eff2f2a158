// A fee taken at the desk from the main window, on the demo school: the
// menu refuses while the desk is closed; once open, "Quitar mensalidade"
// finds an overdue instalment, the quick window pays it with its charges,
// logs it and prints its receipt; "Recibo mensalidades" prints it again.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "DataSet.h"
#include "Form.Pagamento.Mensalidades.Acesso.Rapido.h"
#include "Form.Pagar.Mensalidade.h"
#include "Factory.h"
#include "Form.Principal.Quentara.h"
#include "Form.Reimpressao.Recibos.Mensalidades.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Interface.Controle.Caixa.h"
#include "Clock.h"
#include "TestSupport.h"
#include "UClasse.Encargos.Atraso.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Runs `acao` on the modal window of type T once it shows and is active,
// then closes it (unless the action did).
template <class T> class AoAbrir
{
public:
    // Create the object before the click that opens the window. That click returns only after the
    // modal window has closed, and until then the timer is what reaches the window.
    explicit AoAbrir(std::function<void(T *)> acao)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, acao] {
            // The cast gives null while no modal window is up or when the one on top has another
            // type. Several of these objects can therefore poll at once, each waiting for its own
            // window.
            auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!janela)
                return;
            // Stopping here makes the object act once, on the first window of its type. Events
            // processed during the wait or the action below cannot start it again.
            m_timer.stop();
            ++vezes;
            // The action may close and even delete the window. The guarded pointer then becomes
            // null, so the check after the action does not touch a dead object.
            QPointer<T> vigia(janela);
            QVERIFY(QTest::qWaitForWindowActive(janela));
            acao(janela);
            if (vigia && vigia->isVisible())
                vigia->close();
        });
        m_timer.start();
    }
    // Times the window was caught, 0 or 1 since the timer stops at the first. Tests read it after
    // the click returns, because a window that never opened would otherwise pass unnoticed.
    int vezes = 0;

private:
    QTimer m_timer;
};

// Finds an instalment by its number and chooses it in the grid.
void buscar(QComboBox *campo, QLineEdit *caixa, QTableView *grade, const QString &parcela)
{
    campo->setCurrentText(QStringLiteral("Parcela"));
    caixa->setFocus();
    QTest::keyClicks(caixa, parcela);
    QTest::keyClick(caixa, Qt::Key_Return);
    for (int r = 0; r < grade->model()->rowCount(); ++r) {
        // Column 0 is compared with the text typed in the search, so `parcela` must be written
        // exactly as the grid shows it.
        const QModelIndex i = grade->model()->index(r, 0);
        if (i.data().toString() == parcela) {
            // visualRect() is in viewport coordinates, so the click goes to the viewport and not
            // to the table itself.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
            return;
        }
    }
    QFAIL("the instalment is not listed");
}

// Shared by the first print and the reprint: both choose the thermal printer, whose output the
// test then reads from cupom.txt.
void imprimirNaTermica(TFormSelecionarTipoImpressaoMensalidade *recibo)
{
    recibo->rbImpressoraTermica->setChecked(true);
    recibo->btnImprimir->click();
}

} // namespace

class TestPagamentoPrincipal : public QObject
{
    Q_OBJECT
private slots:
    void aFeeTakenAtTheDesk()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        QPushButton *quitar = principal.entrada(QStringLiteral("Financeiro"), QStringLiteral("Quitar mensalidade"));
        QPushButton *recibo = principal.entrada(QStringLiteral("Financeiro"), QStringLiteral("Recibo mensalidades"));
        QVERIFY(quitar && quitar->isEnabled());
        QVERIFY(recibo && recibo->isEnabled());
        // The shortcut is found by its plural text, "Quitar mensalidades". The menu entry says
        // "Quitar mensalidade", so the exact comparison cannot pick it up by mistake.
        QPushButton *atalho = nullptr;
        for (QPushButton *b : principal.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Quitar mensalidades"))
                atalho = b;
        QVERIFY(atalho && atalho->isEnabled());

        // The demo desk closed yesterday: no fee is taken until today's is open.
        dialogs.clear();
        // Three clicks give three refusals in this order. The menu entry and the shortcut share
        // one text, while the receipt entry has its own.
        quitar->click();
        atalho->click();
        recibo->click();
        QCOMPARE(dialogs.texts(),
            (QStringList{"ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades",
                "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades",
                "ATENÇÃO! O caixa se encontra fechado. Não é possível imprimir o recido da mensalidade"}));
        // Opens today's desk, without which the later clicks on the same buttons would meet the
        // refusals just checked.
        TFactory::New()->controleCaixa()->iniciarCaixa(
            Clock::today(), Clock::time(), Money::fromInt(50), Money::fromInt(50), {});

        SqlDataSet atrasada;
        // Taking the lowest ID makes the choice repeatable, and being more than 30 days late
        // leaves room for charges to apply.
        atrasada.setSQL(QStringLiteral("select first 1 * from MENSALIDADES where SITUACAO = 'Nao' "
                                       "and DATA_VENCIMENTO < current_date - 30 order by ID"));
        atrasada.open();
        QVERIFY(!atrasada.isEmpty());
        // These values are copied before the payment because the search, the reread of the row and
        // the expected log lines all need them afterwards.
        const QString id = atrasada.fieldByName(QStringLiteral("ID")).asString();
        const QString matricula = atrasada.fieldByName(QStringLiteral("ID_MATRICULA")).asString();
        const QString nome = atrasada.fieldByName(QStringLiteral("NOME_ALUNO")).asString();
        auto config = TClasseEntityCadastroConfMensalidade::New();
        // The expected amounts come from the calculator and the stored interest and fine settings,
        // not from fixed numbers, so they follow whatever the demo data holds.
        const EncargosAtraso devido =
            TCalcularEncargosAtraso(config->returnJurosAtraso(), config->returMultaAtraso())
                .calcular(atrasada.fieldByName(QStringLiteral("VALOR_PARCELA")).asMoney(),
                    atrasada.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate(), QStringLiteral("Nao"));
        // Without a fine above zero, the comparison of MULTA further down would prove nothing
        // about charges.
        QVERIFY(devido.atrasada && !devido.multa.isZero());
        const qint64 pagoAntes = SqlDataSet::scalar(QStringLiteral("select count(*) from MENSALIDADES where "
                                                                   "SITUACAO = 'Sim'"))
                                     .toLongLong();

        dialogs.clear();
        dialogs.answers << true; // the receipt
        // The three objects are armed before the one click that sets off the whole chain: list,
        // quick payment, print choice. Their order of declaration does not matter, since each
        // waits for its own type.
        AoAbrir<TFormSelecionarTipoImpressaoMensalidade> impressao(&imprimirNaTermica);
        // Only the payment method is set before F2. The amounts are left as the window proposes
        // them, so the stored values checked below are its own calculation.
        AoAbrir<TFormPagamentoMensalidadeAcessoRapido> pagamento([](TFormPagamentoMensalidadeAcessoRapido *p) {
            p->edtParcelaFormaPagamento->setCurrentText(QStringLiteral("PIX"));
            QTest::keyClick(p, Qt::Key_F2);
        });
        AoAbrir<TFormPagarMensalidade> lista([&id](TFormPagarMensalidade *l) {
            buscar(l->cbPesquisar, l->SearchBox1, l->DBGrid1, id);
            l->sbQuitar->click();
        });
        quitar->click();
        QCOMPARE(lista.vezes, 1);
        QCOMPARE(pagamento.vezes, 1);
        QCOMPARE(impressao.vezes, 1);
        SqlDataSet paga;
        paga.setSQL(QStringLiteral("select * from MENSALIDADES where ID = :id"));
        paga.setParam(QStringLiteral("id"), id);
        paga.open();
        QCOMPARE(paga.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Sim"));
        QCOMPARE(paga.fieldByName(QStringLiteral("VALOR_PAGO")).asMoney(), devido.valorAPagar);
        QCOMPARE(paga.fieldByName(QStringLiteral("JUROS")).asMoney(), devido.juros);
        QCOMPARE(paga.fieldByName(QStringLiteral("MULTA")).asMoney(), devido.multa);
        // Exactly one more paid row: the payment must not settle other instalments along with the
        // chosen one.
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select count(*) from MENSALIDADES where SITUACAO = 'Sim'")).toLongLong(),
            pagoAntes + 1);
        const QString totalImpresso = QStringLiteral("Total R$: ") + devido.valorAPagar.toBrlNumber();
        QFile cupom(programa.file(QStringLiteral("cupom.txt")));
        QVERIFY(cupom.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromLatin1(cupom.readAll()).contains(totalImpresso));
        cupom.close();
        // The file must go before the reprint. Otherwise the total found later could be the one
        // left by the first receipt.
        QVERIFY(cupom.remove());

        // The receipt printed again from the reprint window.
        dialogs.answers << true;
        AoAbrir<TFormSelecionarTipoImpressaoMensalidade> reimpressao(&imprimirNaTermica);
        AoAbrir<TFormReimpressaoRecibosMensalidades> janela([&id](TFormReimpressaoRecibosMensalidades *r) {
            buscar(r->cbPesquisar, r->SearchBox1, r->DBGrid1, id);
            r->sbexportar->click();
        });
        recibo->click();
        QCOMPARE(janela.vezes, 1);
        QCOMPARE(reimpressao.vezes, 1);
        QVERIFY(cupom.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromLatin1(cupom.readAll()).contains(totalImpresso));

        SqlDataSet log;
        log.setSQL(
            QStringLiteral("select OPERACAO from LOG_EVENTOS where OPERACAO starting with 'Quitou' order by ID"));
        log.open();
        QStringList linhas;
        for (log.first(); !log.eof(); log.next())
            linhas << log.field(0).asString();
        // One payment leaves two log lines, which differ by the "da" before "Matrícula". The
        // reprint adds no line starting with "Quitou".
        QCOMPARE(linhas,
            (QStringList{QStringLiteral("Quitou a parcela: %1 Matrícula: %2 Aluno: %3").arg(id, matricula, nome),
                QStringLiteral("Quitou a parcela: %1 da Matrícula: %2 Aluno: %3").arg(id, matricula, nome)}));
        // The list was last cleared before the payment, so it covers both prints. The first two
        // texts belong to the payment and the third to the reprint, which shows no closing
        // message.
        QCOMPARE(dialogs.texts(),
            (QStringList{"Mensalidade quitada com sucesso!!!", "Deseja imprimir o comprovante de pagamento",
                "Deseja reimprimir o comprovante de pagamento"}));
    }
};

// The test class carries Q_OBJECT and is declared in this .cpp, so its generated moc code has to
// be included below, after the class.
BRV_TEST_MAIN_TELA(TestPagamentoPrincipal, 1366, 768)
#include "tst_pagamento_principal.moc"
