// The foot buttons of the small dialogs: made in one place, each dialog keeps
// its own buttons, the order Tab reaches them in, and whether Enter presses
// the one that has the focus.
#include "Aplicacao.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Adicionar.Mensalidade.h"
#include "Form.Caixa.Abertura.Manual.h"
#include "Form.Caixa.Fechamento.Manual.h"
#include "Form.Cadastro.Compromissos.Criar.h"
#include "Form.Cadastro.Feriado.Criar.h"
#include "Form.Editar.Mensalidade.h"
#include "Form.Finalizar.Venda.h"
#include "Form.Informacoes.Entrega.h"
#include "Form.Pagamento.Mensalidades.Acesso.Rapido.h"
#include "Form.Pagar.Mensalidade.h"
#include "Form.Parcela.Vendas.h"
#include "Form.Quitar.Conta.h"
#include "Form.Quitar.Mensalidades.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Form.Tipo.Venda.h"
#include "Form.Trancar.Aluno.Acesso.Rapido.h"
#include "TestSupport.h"
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using Fabrica = std::function<std::unique_ptr<TFormModeloBase>()>;
// Copies the constructor arguments now and builds the dialog only when the returned function is
// called, so a data row holds a recipe instead of a live window. A dialog is thus created inside
// the test that uses it and dies with it.
template <class T, class... A> Fabrica fabrica(A... args)
{
    // The captured copies are const inside the lambda, so T's constructor must accept const
    // arguments. The caller owns the result through the base type.
    return [=] { return std::unique_ptr<TFormModeloBase>(new T(args...)); };
}

// The bottom panel's buttons in the order Tab reaches them, each as
// "name:caption".
QStringList naOrdemDoTab(TFormModeloBase &janela)
{
    // The focus chain is a ring that runs through the window itself. Starting at the window and
    // stepping before each test visits every widget once, and coming back to the window ends the
    // walk.
    QStringList botoes;
    QWidget *w = &janela;
    do {
        w = w->nextInFocusChain();
        // Only direct children of Panel2 count, so buttons elsewhere in the dialog do not disturb
        // the list. Visibility, enabled state and focus policy are not looked at: a hidden or
        // disabled button is still listed.
        if (auto *b = qobject_cast<QPushButton *>(w); b && b->parentWidget() == janela.Panel2)
            botoes << b->objectName() + QLatin1Char(':') + b->text();
    } while (w != &janela);
    return botoes;
}
} // namespace

// One data-driven test: each row pairs a dialog with the buttons expected in its bottom panel and
// the autoDefault value they all share. The dialogs are built but not shown.
class TestBotoesDialogo : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first row, so all the dialogs are built against the same database and
    // program directory.
    void initTestCase()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh()); // the printer chooser reads its settings
    }

    void keepTheirOrderAndEnter_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<QStringList>("botoes");
        QTest::addColumn<bool>("enterPressiona");
        // The null pointer only satisfies the constructor: the test looks at the buttons and does
        // not save, so no entity is supplied.
        QTest::newRow("appointment") << fabrica<TFormCriarCompromissos>(std::shared_ptr<iCompromissos>())
                                     << QStringList{"sbSalvar:Salvar", "sbCancelar:Cancelar"} << true;
        QTest::newRow("holiday") << fabrica<TFormCadastrarEditarFeriado>(std::shared_ptr<iFeriados>())
                                 << QStringList{"sbSalvar:Salvar", "sbCancelar:Cancelar"} << true;
        QTest::newRow("bill") << fabrica<TFormQuitarConta>()
                              << QStringList{"sbQuitar:Quitar conta", "sbCancelar:Cancelar"} << true;
        // The list follows Tab, so "Reabrir caixa atual" comes after "Cancelar" here. Swapping two
        // entries fails the row even when the names and captions are right.
        QTest::newRow("desk opened by hand") << fabrica<TFormAberturaCaixaManual>()
                                             << QStringList{"sbOperacaoCaixa:Iniciar novo caixa", "sbCancelar:Cancelar",
                                                    "sbReabrirCaixa:Reabrir caixa atual"}
                                             << true;
        QTest::newRow("desk closed by hand")
            << fabrica<TFormEncerramentoDoCaixa>()
            << QStringList{"sbOperacaoCaixa:Iniciar caixa", "sbCancelar:Cancelar"} << true;
        QTest::newRow("desk opening") << fabrica<TFormAberturaCaixa>()
                                      << QStringList{"sbIniciarCaixa:Iniciar caixa", "sbCancelar:Cancelar"} << true;
        QTest::newRow("fee edited") << fabrica<TFormEditarMensalidade>(std::shared_ptr<iCadastroMatriculaParcelas>())
                                    << QStringList{"sbEditar:Editar", "sbCancelar:Cancelar", "sbSalvar:Salvar"} << true;
        QTest::newRow("fees added") << fabrica<TFormAdicionarMensalidades>(
            std::shared_ptr<iCadastroMatriculaParcelas>())
                                    << QStringList{"sbGerar:Gerar", "sbCancelar:Cancelar"} << true;
        QTest::newRow("fee paid from the list")
            << fabrica<TFormPagarMensalidade>()
            << QStringList{"sbQuitar:Quitar mensalidade", "sbEstornar:Estornar", "sbCancelar:Cancelar"} << true;
        QTest::newRow("fee paid") << fabrica<TFormQuitarMensalidade>()
                                  << QStringList{"sbLocalizar:Localizar mensalidade", "sbQuitar:Quitar mensalidade",
                                         "sbCancelarPagamento:Cancelar pagamento", "sbCancelar:Cancelar"}
                                  << true;
        QTest::newRow("fee paid quickly")
            << fabrica<TFormPagamentoMensalidadeAcessoRapido>()
            << QStringList{"sbParcelaQuitar:Quitar", "sbParcelaCancelar:Cancelar", "sbVoltar:Voltar"} << true;
        QTest::newRow("sale instalment paid")
            << fabrica<TFormPagamentoParcelaVenda>()
            << QStringList{"sbQuitar:Quitar", "sbCancelar:Cancelar", "sbVoltar:Voltar"} << true;
        QTest::newRow("sale instalments added")
            << fabrica<TFormAdicionarParcelaVenda>() << QStringList{"sbGerar:Gerar", "sbCancelar:Cancelar"} << true;
        QTest::newRow("receipt printer") << fabrica<TFormSelecionarTipoImpressaoMensalidade>()
                                         << QStringList{"btnImprimir:Imprimir", "btnCancelar:Cancelar"} << true;
        // From this row on autoDefault is expected to be off: in a Qt dialog, Enter on a focused
        // button presses it only when it is an auto-default or default one.
        QTest::newRow("enrolment locked") << fabrica<TFormTrancarMatriculaAcessoRapido>()
                                          << QStringList{"sbSalvar:Trancar matrícula", "sbCancelar:Cancelar"} << false;
        QTest::newRow("delivery") << fabrica<TFormInformacoesEntrega>()
                                  << QStringList{"sbConfirmar:Confirmar", "sbCancelar:Cancelar", "sbVoltar:Voltar"}
                                  << false;
        QTest::newRow("kind of sale") << fabrica<TFormTipoVenda>()
                                      << QStringList{"sbConfirmar:Confirmar", "sbCancelar:Cancelar"} << false;
        QTest::newRow("sale finished") << fabrica<TFormFinalizarVenda>()
                                       << QStringList{"sbFinalizar:Finalizar venda", "sbCancelar:Cancelar",
                                              "sbImprimirComprovante:Imprimir comprovante"}
                                       << false;
    }
    void keepTheirOrderAndEnter()
    {
        QFETCH(Fabrica, fabrica);
        QFETCH(QStringList, botoes);
        QFETCH(bool, enterPressiona);
        const std::unique_ptr<TFormModeloBase> janela = fabrica();
        // One comparison covers names, captions, number and order. It returns on a mismatch, so
        // the loop below only looks up buttons known to exist.
        QCOMPARE(naOrdemDoTab(*janela), botoes);
        for (const QString &b : botoes) {
            // The part before the first colon is the object name: "sbSalvar:Salvar" gives
            // "sbSalvar".
            auto *botao = janela->Panel2->findChild<QPushButton *>(b.section(QLatin1Char(':'), 0, 0));
            // The failure message carries the button's entry, because the row's name tells only
            // which dialog failed.
            QVERIFY2(botao->autoDefault() == enterPressiona, qPrintable(b));
        }
    }

private:
    // Kept as a member so that the program directory outlives initTestCase and is still there for
    // every row.
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN(TestBotoesDialogo)
#include "tst_botoes_dialogo.moc"
