// Paying fees: the settle window with its lookup, the instalment list and the
// quick payment window, driven as the desk uses them. The charges on screen
// are what is recorded, a payment and its log line are one operation, two
// desks never both take one instalment, and each window refuses what it must.
#include "Aplicacao.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Localizar.Mensalidades.h"
#include "Form.Mensalidades.Comum.h"
#include "Form.Pagamento.Mensalidades.Acesso.Rapido.h"
#include "Form.Pagar.Mensalidade.h"
#include "Form.Quitar.Mensalidades.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Pix.Codigo.h"
#include "Interface.Pix.Mensalidades.h"
#include "Servicos.h"
#include "Routes.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <mutex>
#include <semaphore>
#include <thread>

namespace {

const QDate HOJE(2025, 3, 12);
const QString kAlterada = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
const QString kQuitada = QStringLiteral("Mensalidade quitada com sucesso!!!");
const QString kComprovante = QStringLiteral("Deseja imprimir o comprovante de pagamento");
const QString kFinalizar = QStringLiteral("Este aluno já quitou todas as mensalidades. Deseja finalizar este aluno?");

Money R(const char *texto)
{
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    Q_ASSERT(ok);
    return m;
}

// An instalment of student 7 put in directly.
void parcela(int id, int matricula, const char *situacao, const QDate &vencimento = HOJE, int aluno = 7,
    const QString &nome = QStringLiteral("MARIA DA SILVA"))
{
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, :a, :n, :m, 10, 150, 1, :v, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("n"), nome},
            {QStringLiteral("m"), matricula}, {QStringLiteral("v"), vencimento},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

QVariantHash linha(int id)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select * from MENSALIDADES where ID = :id"));
    ds.setParam(QStringLiteral("id"), id);
    ds.open();
    QVariantHash h;
    if (!ds.isEmpty())
        for (int i = 0; i < ds.fieldCount(); ++i)
            h.insert(ds.field(i).fieldName(), ds.field(i).value());
    return h;
}

QString situacao(int id) { return linha(id).value(QStringLiteral("SITUACAO")).toString(); }

QStringList logs()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Employee 3 ("ANA") signed in with the fee rights set to `valor`.
void entrar(const QString &valor)
{
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, FIN_QUITAR_MENSALIDADE, "
                       "FIN_PAGAR_MENSALIDADE, ESTORNAR_MENSALIDADE) select ID, 3, 'ANA', :v, 'SIM', :v "
                       "from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("v"), valor}});
    Sessao::entrar(3, QStringLiteral("ANA"));
    Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
}

void abrirCaixa()
{
    SqlDataSet::execute(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO, VALOR_INFORMADO) "
                                       "values (1, :h, 'aberto', 100)"),
        {{QStringLiteral("h"), HOJE}});
}

// Shows a window on the 1366 x 768 screen, active, and checks that it fits.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

void clicarLinha(QTableView *grade, int linha)
{
    const QModelIndex i = grade->model()->index(linha, 0);
    QVERIFY(i.isValid());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(i).center());
}

// The row of the grid that shows the instalment of that id.
int linhaDe(QTableView *grade, int id)
{
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        if (grade->model()->index(r, 0).data().toString() == QString::number(id))
            return r;
    return -1;
}

QStringList idsDaGrade(QTableView *grade)
{
    QStringList ids;
    while (grade->model()->canFetchMore({}))
        grade->model()->fetchMore({});
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        ids << grade->model()->index(r, 0).data().toString();
    ids.sort();
    return ids;
}

QStringList titulos(QTableView *grade)
{
    QStringList t;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        t << grade->model()->headerData(c, Qt::Horizontal).toString();
    return t;
}

// Runs `acao` on the modal window of type T once it shows, then closes it
// (unless the action did). Watches while it lives.
template <class T> class AoAbrir
{
public:
    explicit AoAbrir(std::function<void(T *)> acao)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, acao] {
            auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!janela)
                return;
            m_timer.stop();
            ++vezes;
            QPointer<T> vigia(janela);
            QVERIFY(QTest::qWaitForWindowActive(janela));
            acao(janela);
            if (vigia && vigia->isVisible())
                vigia->close();
        });
        m_timer.start();
    }
    int vezes = 0;

private:
    QTimer m_timer;
};

// Boxes shown by this desk and by another desk's thread.
class DialogosDeDuasMesas : public ScriptedDialogs
{
public:
    void message(Kind kind, const QString &title, const QString &text) override
    {
        std::lock_guard g(m_trava);
        ScriptedDialogs::message(kind, title, text);
    }

private:
    std::mutex m_trava;
};

// A routes object that stands in for the finalise dialog (the program has
// none yet) and records the enrolments offered to it; it may refuse as the
// quick route does without the right. Other routes are the program's.
class RotasComFinalizar : public iRoutes
{
public:
    bool recusar = false;
    QList<int> matriculas;

    void abrir(const QString &rota, const QVariantHash &argumentos) override
    {
        if (rota != QLatin1String("form_FinalizarAlunoAcessoRapido")) {
            TRoutes().abrir(rota, argumentos);
            return;
        }
        matriculas << argumentos.value(ArgumentoMatricula).toInt();
        if (recusar) {
            Msg::warning(QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
            Abort();
        }
    }
    bool construida(const QString &rota) const override
    {
        return rota == QLatin1String("form_FinalizarAlunoAcessoRapido") || iRoutes::construida(rota);
    }
};

// A payment as the settle or the quick window takes it, on instalment 901.
class Janela
{
public:
    explicit Janela(bool rapida) : m_rapida(rapida)
    {
        if (rapida) {
            m_rapidaJanela = std::make_unique<TFormPagamentoMensalidadeAcessoRapido>();
            m_rapidaJanela->Parcela(901);
            m_rapidaJanela->NomePacote(QStringLiteral("INGLÊS KIDS"));
            mostrar(*m_rapidaJanela);
        } else {
            m_quitar = std::make_unique<TFormQuitarMensalidade>();
            mostrar(*m_quitar);
            m_quitar->SelecionarMensalidade(QStringLiteral("901"));
            clicarLinha(m_quitar->DBGrid1, 0);
        }
    }
    TEditMoeda *juros() const { return m_rapida ? m_rapidaJanela->edtParcelaJuros : m_quitar->edtJuros; }
    TEditMoeda *multa() const { return m_rapida ? m_rapidaJanela->edtParcelaMulta : m_quitar->edtMulta; }
    TEditMoeda *desconto() const { return m_rapida ? m_rapidaJanela->edtParcelaDesconto : m_quitar->edtDesconto; }
    TEditMoeda *total() const { return m_rapida ? m_rapidaJanela->edtParcelaValorPago : m_quitar->edtTotalDaParcela; }
    QComboBox *forma() const
    {
        return m_rapida ? m_rapidaJanela->edtParcelaFormaPagamento : m_quitar->edtFormaDePagamento;
    }
    QWidget *janela() const
    {
        return m_rapida ? static_cast<QWidget *>(m_rapidaJanela.get()) : static_cast<QWidget *>(m_quitar.get());
    }
    // "Quitar" as a click that leaves the focus where it is (F2 in the quick window).
    void quitar()
    {
        if (m_rapida)
            QTest::keyClick(m_rapidaJanela.get(), Qt::Key_F2);
        else
            m_quitar->sbQuitar->click();
    }

private:
    bool m_rapida;
    std::unique_ptr<TFormPagamentoMensalidadeAcessoRapido> m_rapidaJanela;
    std::unique_ptr<TFormQuitarMensalidade> m_quitar;
};

// The payment controls of another desk (its setters read controls).
struct Controles : QWidget
{
    TEditMoeda *zero = new TEditMoeda(this);
    TEditMoeda *valor = new TEditMoeda(this);
    QLineEdit *vazio = new QLineEdit(this);
    QLineEdit *hora = new QLineEdit(QStringLiteral("10:00:00"), this);
    QComboBox *forma = new QComboBox(this);
    Controles()
    {
        valor->setValor(R("150"));
        forma->addItem(QStringLiteral("DINHEIRO"));
    }
};

// Another workstation paying instalment 901 through the same entity the
// windows use, on an attachment of its own in a thread of its own, step by
// step as the test tells it: read the row, then pay and log, then commit
// (at once, or a moment later while this desk is left waiting).
class OutraMesa
{
public:
    explicit OutraMesa(int esperaAntesDeConfirmarMs) : m_espera(esperaAntesDeConfirmarMs)
    {
        m_thread = std::thread([this] { rodar(); });
        m_leu.acquire();
    }
    ~OutraMesa()
    {
        if (m_thread.joinable()) {
            m_pagar.release();
            m_thread.join();
        }
    }
    // Its payment as typed at its desk (on this thread: the controls live here).
    void digitar(Controles &c)
    {
        m_entidade->getJUROS(c.zero)
            .getMULTA(c.zero)
            .getDESCONTO(c.zero)
            .getACRESCIMO(c.zero)
            .getMOTIVO_DESCONTO(c.vazio)
            .getMOTIVO_ACRESCIMO(c.vazio)
            .getVALOR_PAGO(c.valor)
            .getDATA_PAGAMENTO(c.vazio)
            .getFORMA_PAGAMENTO(c.forma)
            .getHORARIO(c.hora)
            .getOBS(c.vazio);
    }
    // Pays; returns once the payment is written (committed or not yet).
    void pagar()
    {
        m_pagar.release();
        m_escreveu.acquire();
    }
    void terminar()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool recusada() const { return m_recusada; }

private:
    void rodar()
    {
        Database::ThreadConnection conexao;
        m_entidade = TClasseEntityMensalidadeMatriculas::New();
        m_entidade->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("901")).sqlPesquisaEstatica();
        m_entidade->editar();
        m_leu.release();
        m_pagar.acquire();
        try {
            Database::Transaction operacao;
            m_entidade->quitarParcela();
            TFactory::New()->logEventos()->gravarLog(QStringLiteral("Quitou a parcela: 901 na outra mesa"));
            m_escreveu.release();
            std::this_thread::sleep_for(std::chrono::milliseconds(m_espera));
            operacao.commit();
        } catch (const EAbort &) {
            m_recusada = true;
            m_escreveu.release();
        }
        m_entidade.reset();
    }

    int m_espera;
    std::thread m_thread;
    std::binary_semaphore m_leu{0}, m_pagar{0}, m_escreveu{0};
    std::shared_ptr<iCadastroMatriculaParcelas> m_entidade;
    std::atomic<bool> m_recusada{false};
};

} // namespace

class TestPagamento : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        m_programa = std::make_unique<TestProgramDir>(m_banco);
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        entrar(QStringLiteral("SIM"));
        abrirCaixa();
        SqlDataSet::execute(
            QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO) values (1, 2, 10)"));
        SqlDataSet::execute(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'PIX')"));
        SqlDataSet::execute(
            QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (2, 'DINHEIRO')"));
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) "
                                           "values (1, 'ESCOLA AURORA', '11.222.333/0001-81')"));
        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) "
                                           "values (44, 7, 'MARIA DA SILVA', 'INGLÊS KIDS')"));
    }
    void cleanup()
    {
        Rotas::registrar(&TRoutes::New);
        Clock::pin({});
        m_programa.reset();
    }

    // The PIX code for an instalment as of today asks for what the quick
    // payment window charges for it: its value, plus interest and fine when
    // late. Without a key there is no code.
    void pixCodeAsksWhatTheWindowCharges_data()
    {
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<Money>("devido");
        QTest::newRow("vence hoje") << HOJE << R("150.00");
        QTest::newRow("um dia de atraso") << HOJE.addDays(-1) << R("163.00"); // 150 + 1 x 2% + 10
        QTest::newRow("65 dias de atraso") << HOJE.addDays(-65) << R("166.00"); // 150 + 2 x 2% + 10
    }
    void pixCodeAsksWhatTheWindowCharges()
    {
        QFETCH(QDate, vencimento);
        QFETCH(Money, devido);
        parcela(901, 44, "Nao", vencimento);
        QVERIFY(Servicos::criar<iPixMensalidade>()->codigoHoje(901).isEmpty());
        SqlDataSet::execute(QStringLiteral("update CONFIGURAR_MENSALIDADES set PIX_PAGAMENTO = '+55 11 98765-4321'"));
        SqlDataSet::execute(QStringLiteral("update DADOS_EMPRESA set CIDADE = 'Guarulhos'"));
        ScriptedDialogs dialogs;
        const Janela janela(true);
        QCOMPARE(janela.total()->valor(), devido);

        // As another subsystem's window asks for it.
        const std::shared_ptr<iPixMensalidade> pix = Servicos::criar<iPixMensalidade>();
        QVERIFY(pix->ativo());
        QString erro;
        const std::optional<Pix::Cobranca> cobranca = Pix::ler(pix->codigoHoje(901), &erro);
        QVERIFY2(cobranca, qPrintable(erro));
        QCOMPARE(cobranca->valor, devido);
        QCOMPARE(cobranca->chave, QStringLiteral("+5511987654321"));
        QCOMPARE(cobranca->nome, QStringLiteral("ESCOLA AURORA"));
        QCOMPARE(cobranca->cidade, QStringLiteral("GUARULHOS"));
        QCOMPARE(cobranca->txid, QStringLiteral("901"));
        QVERIFY_THROWS_EXCEPTION(Exception, pix->codigoHoje(999));
    }

    // What is on screen is what is recorded: the late charges worked out,
    // and a discount typed and paid at once (the focus still in its field)
    // still counts, in the settle and in the quick window alike.
    void theChargesOnScreenAreWhatIsPaid_data()
    {
        QTest::addColumn<bool>("rapida");
        QTest::addColumn<int>("diasAtraso");
        QTest::addColumn<QString>("desconto"); // typed just before paying; empty: none
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("pago");
        for (bool rapida : {false, true}) {
            const char *j = rapida ? "quick" : "settle";
            QTest::addRow("%s, due today", j) << rapida << 0 << ""
                                              << "0,00"
                                              << "0,00"
                                              << "150,00"
                                              << "150";
            QTest::addRow("%s, 45 days late", j) << rapida << 45 << ""
                                                 << "3,00"
                                                 << "10,00"
                                                 << "163,00"
                                                 << "163";
            QTest::addRow("%s, 45 days late, discount typed", j) << rapida << 45 << "13,00"
                                                                 << "3,00"
                                                                 << "10,00"
                                                                 << "163,00"
                                                                 << "150";
        }
    }
    void theChargesOnScreenAreWhatIsPaid()
    {
        QFETCH(bool, rapida);
        QFETCH(int, diasAtraso);
        QFETCH(QString, desconto);
        parcela(901, 44, "Nao", HOJE.addDays(-diasAtraso));
        parcela(902, 44, "Nao", HOJE.addDays(30)); // another one left: no finalise offer
        ScriptedDialogs dialogs;
        Janela j(rapida);
        QTEST(j.juros()->text(), "juros");
        QTEST(j.multa()->text(), "multa");
        QTEST(j.total()->text(), "total");
        j.forma()->setCurrentText(QStringLiteral("PIX"));
        if (!desconto.isEmpty()) {
            j.desconto()->setFocus();
            j.desconto()->selectAll();
            QTest::keyClicks(j.desconto(), desconto);
            QVERIFY(j.desconto()->hasFocus());
        }
        dialogs.answers << false; // no receipt
        j.quitar();
        QCOMPARE(dialogs.texts(), (QStringList{kQuitada, kComprovante}));
        const QVariantHash r = linha(901);
        QCOMPARE(r[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
        QFETCH(QString, pago);
        QCOMPARE(r[QStringLiteral("VALOR_PAGO")].value<Money>(), R(pago.toLatin1().constData()));
        // The charges recorded add up to what was paid.
        const Money soma = r[QStringLiteral("VALOR_PARCELA")].value<Money>() + r[QStringLiteral("JUROS")].value<Money>()
            + r[QStringLiteral("MULTA")].value<Money>() + r[QStringLiteral("ACRESCIMO")].value<Money>()
            - r[QStringLiteral("DESCONTO")].value<Money>();
        QCOMPARE(soma, r[QStringLiteral("VALOR_PAGO")].value<Money>());
        QCOMPARE(r[QStringLiteral("FORMA_PAGAMENTO")].toString(), QStringLiteral("PIX"));
        QCOMPARE(r[QStringLiteral("DATA_PAGAMENTO")].toDate(), HOJE);
        QCOMPARE(r[QStringLiteral("NOME_FUNCIONARIO")].toString(), QStringLiteral("ANA"));
        QCOMPARE(logs(),
            QStringList{rapida ? QStringLiteral("Quitou a parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA")
                               : QStringLiteral("Quitou a parcela: 901 da Matrícula: 44 Aluno: MARIA DA SILVA")});
        // The quick window is done with its one payment; the settle window waits for the next.
        QCOMPARE(j.janela()->isVisible(), !rapida);
        QCOMPARE(situacao(902), QStringLiteral("Nao"));
    }

    // Each refusal stops before anything is written, with its own text.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<bool>("rapida");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        const QString nenhuma =
            QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. Nenhuma parcela foi selecionada.");
        QTest::newRow("quick, desk closed")
            << true << "caixa"
            << "ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado";
        // Closed at another workstation after the settle window showed the
        // instalment ready to pay (that window checks the desk only in the
        // payment itself).
        QTest::newRow("settle, desk closed at another desk")
            << false << "caixa na outra mesa"
            << "ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado";
        QTest::newRow("quick, no right") << true << "direito"
                                         << "ATENÇÃO! Você não tem autorização para quitar esta mensalidade";
        QTest::newRow("settle, no right") << false << "direito"
                                          << "ATENÇÃO! Você não possui acesso a este recurso do sistema!";
        QTest::newRow("quick, interest not an amount") << true << "juros"
                                                       << "ERRO! Informe um valor valido para o campo juros";
        QTest::newRow("settle, fine not an amount") << false << "multa"
                                                    << "ERRO! Informe um valor valido para o campo multa";
        QTest::newRow("quick, no payment method") << true << "forma"
                                                  << "ERRO! Escolha um forma de pagamento da mensalidade";
        QTest::newRow("settle, no payment method") << false << "forma"
                                                   << "ERRO! Escolha um forma de pagamento da mensalidade";
        QTest::newRow("quick, paid row") << true << "Sim" << nenhuma;
        QTest::newRow("quick, CANCELADA row") << true << "CANCELADA" << nenhuma;
    }
    void refusalsWriteNothing()
    {
        QFETCH(bool, rapida);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        const bool linhaFechada = caso == QLatin1String("Sim") || caso == QLatin1String("CANCELADA");
        parcela(901, 44, linhaFechada ? caso.toLatin1().constData() : "Nao", HOJE.addDays(-45));
        if (caso == QLatin1String("caixa"))
            SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        if (caso == QLatin1String("direito")) {
            SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set FIN_QUITAR_MENSALIDADE = 'NAO'"));
            Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
        }
        const QVariantHash antes = linha(901);
        ScriptedDialogs dialogs;
        Janela j(rapida);
        if (caso != QLatin1String("forma"))
            j.forma()->setCurrentText(QStringLiteral("PIX"));
        if (caso == QLatin1String("juros"))
            j.juros()->setText(QStringLiteral("12,3,4"));
        if (caso == QLatin1String("multa"))
            j.multa()->setText(QStringLiteral("dez"));
        if (caso == QLatin1String("caixa na outra mesa"))
            OutraEstacao().executar(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado' where ID = 1"));
        j.quitar();
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(linha(901), antes);
        QVERIFY(logs().isEmpty());
        QVERIFY(j.janela()->isVisible());
    }

    // A payment whose log line cannot be written is not kept either; the
    // window stays as it was, and paying again goes through.
    void aPaymentAndItsLogLineAreOneOperation()
    {
        parcela(901, 44, "Nao", HOJE.addDays(-45));
        parcela(902, 44, "Nao", HOJE.addDays(15)); // still open: no offer to finalise
        TestDatabase::exec(QStringLiteral("create exception SEM_LOG 'registro de eventos indisponível'"));
        TestDatabase::exec(QStringLiteral(
            "create trigger LOG_RECUSADO for LOG_EVENTOS before insert as begin exception SEM_LOG; end"));
        ScriptedDialogs dialogs;
        Janela j(true);
        j.forma()->setCurrentText(QStringLiteral("PIX"));
        j.quitar();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("registro de eventos indisponível")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(situacao(901), QStringLiteral("Nao"));
        QVERIFY(linha(901)[QStringLiteral("VALOR_PAGO")].isNull());
        QVERIFY(j.janela()->isVisible());
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money());

        TestDatabase::exec(QStringLiteral("drop trigger LOG_RECUSADO"));
        dialogs.clear();
        dialogs.answers << false;
        j.quitar();
        QCOMPARE(dialogs.texts(), (QStringList{kQuitada, kComprovante}));
        QCOMPARE(linha(901)[QStringLiteral("VALOR_PAGO")].value<Money>(), R("163"));
        QCOMPARE(logs().size(), 1);
    }

    // Two desks pay one instalment: in turn either way, and with the other
    // desk's payment written but not yet committed when this one pays. One
    // payment is kept, with its one log line; the other desk is told the
    // instalment changed; the day's cash counts the fee once.
    void twoDesksPayOneInstalment_data()
    {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<bool>("janelaGanha");
        QTest::newRow("the other desk first") << "outra" << false;
        QTest::newRow("this desk first") << "esta" << true;
        QTest::newRow("interleaved, before the other commits") << "intercalada" << false;
    }
    void twoDesksPayOneInstalment()
    {
        QFETCH(QString, ordem);
        QFETCH(bool, janelaGanha);
        parcela(901, 44, "Nao");
        parcela(902, 44, "Nao", HOJE.addDays(30));
        DialogosDeDuasMesas dialogs;
        // Both desks have the instalment open, unpaid, on their screens.
        Janela j(true);
        j.forma()->setCurrentText(QStringLiteral("PIX"));
        Controles controles;
        OutraMesa outra(ordem == QLatin1String("intercalada") ? 800 : 0);
        outra.digitar(controles);
        if (ordem == QLatin1String("esta")) {
            dialogs.answers << false;
            j.quitar();
            outra.pagar();
            outra.terminar();
        } else {
            outra.pagar(); // written; committed, or about to be
            if (ordem == QLatin1String("outra"))
                outra.terminar();
            j.quitar(); // waits for the other desk's lock, if it holds one
            outra.terminar();
        }
        QCOMPARE(outra.recusada(), janelaGanha);
        QCOMPARE(situacao(901), QStringLiteral("Sim"));
        QCOMPARE(linha(901)[QStringLiteral("FORMA_PAGAMENTO")].toString(),
            janelaGanha ? QStringLiteral("PIX") : QStringLiteral("DINHEIRO"));
        QCOMPARE(logs().size(), 1);
        QCOMPARE(dialogs.texts().count(kAlterada), 1);
        QCOMPARE(dialogs.texts().count(kQuitada), 1);
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), R("150"));
        QCOMPARE(situacao(902), QStringLiteral("Nao"));
        // The losing window is still open, and says nothing was paid there.
        QCOMPARE(j.janela()->isVisible(), !janelaGanha);
    }

    // Another desk renegotiates the instalment away: before the quick window
    // reads it, or after the window (quick or settle) showed it ready to pay.
    // The payment reads the concurrent-change text, never "nothing
    // selected"; nothing is paid or logged and the window stays open.
    void aPaymentOfAnInstalmentRenegotiatedAway_data()
    {
        QTest::addColumn<bool>("rapida");
        QTest::addColumn<bool>("antesDeAbrir");
        QTest::newRow("quick, gone before the window read it") << true << true;
        QTest::newRow("quick, gone after the window read it") << true << false;
        QTest::newRow("settle, gone after the window read it") << false << false;
    }
    void aPaymentOfAnInstalmentRenegotiatedAway()
    {
        QFETCH(bool, rapida);
        QFETCH(bool, antesDeAbrir);
        parcela(901, 44, "Nao");
        parcela(902, 44, "Nao", HOJE.addDays(30));
        const QString renegociada = QStringLiteral(
            "execute block as begin delete from MENSALIDADES where ID in (901, 902); "
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (950, 7, 'MARIA DA SILVA', 44, 1, 300, 1, "
            "'2025-04-12', 'Nao'); end");
        OutraEstacao outra;
        if (antesDeAbrir)
            outra.executar(renegociada);
        ScriptedDialogs dialogs;
        Janela j(rapida);
        j.forma()->setCurrentText(QStringLiteral("PIX"));
        if (!antesDeAbrir)
            outra.executar(renegociada);
        j.quitar();
        QCOMPARE(dialogs.texts(), QStringList{kAlterada});
        QVERIFY(linha(901).isEmpty());
        QCOMPARE(situacao(950), QStringLiteral("Nao"));
        QVERIFY(logs().isEmpty());
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money());
        QVERIFY(j.janela()->isVisible());
    }

    // With no open instalment left ("CANCELADA" is not open) a payment offers
    // to finalise the enrolment: the settle window before the receipt, the
    // quick window after it. A finalise refused for want of the right leaves
    // the payment and its log line, and the receipt question still comes.
    void finaliseOfferAfterTheLastOpenInstalment_data()
    {
        QTest::addColumn<bool>("rapida");
        QTest::addColumn<QString>("outra"); // the enrolment's other instalment
        QTest::addColumn<bool>("recusar");
        QTest::addColumn<QStringList>("caixas");
        const QString recusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");
        QTest::newRow("settle, last open one")
            << false << "Sim" << false << QStringList{kQuitada, kFinalizar, kComprovante};
        QTest::newRow("settle, only CANCELADA left")
            << false << "CANCELADA" << false << QStringList{kQuitada, kFinalizar, kComprovante};
        QTest::newRow("settle, one still open") << false << "Nao" << false << QStringList{kQuitada, kComprovante};
        QTest::newRow("settle, finalise refused")
            << false << "Sim" << true << QStringList{kQuitada, kFinalizar, recusa, kComprovante};
        QTest::newRow("quick, only CANCELADA left")
            << true << "CANCELADA" << false << QStringList{kQuitada, kComprovante, kFinalizar};
        QTest::newRow("quick, finalise refused")
            << true << "Sim" << true << QStringList{kQuitada, kComprovante, kFinalizar, recusa};
    }
    void finaliseOfferAfterTheLastOpenInstalment()
    {
        QFETCH(bool, rapida);
        QFETCH(QString, outra);
        QFETCH(bool, recusar);
        QFETCH(QStringList, caixas);
        auto rotas = std::make_shared<RotasComFinalizar>();
        rotas->recusar = recusar;
        Rotas::registrar([rotas] { return rotas; });
        parcela(901, 44, "Nao");
        parcela(902, 44, outra.toLatin1().constData());
        parcela(903, 45, "Nao"); // another enrolment's
        ScriptedDialogs dialogs;
        for (const QString &c : caixas)
            if (c == kFinalizar)
                dialogs.answers << true;
            else if (c == kComprovante)
                dialogs.answers << false;
        Janela j(rapida);
        j.forma()->setCurrentText(QStringLiteral("DINHEIRO"));
        j.quitar();
        QCOMPARE(dialogs.texts(), caixas);
        QCOMPARE(rotas->matriculas, caixas.contains(kFinalizar) ? QList<int>{44} : QList<int>{});
        QCOMPARE(situacao(901), QStringLiteral("Sim"));
        QCOMPARE(logs().size(), 1);
    }

    // The settle window: a lookup by the student's name, the instalment
    // chosen with a double click, paid, then the payment reversed; the
    // buttons and the status label follow each step.
    void settleWindowFindsPaysAndReverses()
    {
        parcela(901, 44, "Nao", HOJE.addDays(-45));
        parcela(902, 44, "Sim", HOJE.addDays(-75));
        parcela(903, 45, "Nao", HOJE, 8, QStringLiteral("JOSÉ SOUZA"));
        parcela(904, 44, "Nao", HOJE.addDays(30));
        ScriptedDialogs dialogs;
        TFormQuitarMensalidade j;
        mostrar(j);
        auto botoes = [&j] {
            return QList<bool>{j.sbLocalizar->isEnabled(), j.sbQuitar->isEnabled(), j.sbCancelarPagamento->isEnabled(),
                j.sbCancelar->isEnabled()};
        };
        QCOMPARE(botoes(), (QList<bool>{true, false, false, false}));
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidades"));
        QVERIFY(j.lblOperacao->isHidden());
        QCOMPARE(idsDaGrade(j.DBGrid1), QStringList{"902"}); // the paid ones until a search
        QCOMPARE(titulos(j.DBGrid1).mid(0, 3), (QStringList{"Parcela", "Cód. Aluno", "Nome"}));

        // The lookup closed with "Voltar" chooses nothing.
        {
            AoAbrir<TFormLocalizarMensalidade> voltar([](TFormLocalizarMensalidade *l) { l->sbVoltar->click(); });
            j.sbLocalizar->click();
            QCOMPARE(voltar.vezes, 1);
        }
        QCOMPARE(botoes(), (QList<bool>{true, false, false, false}));

        QStringList achadas;
        AoAbrir<TFormLocalizarMensalidade> localizar([&achadas](TFormLocalizarMensalidade *l) {
            QCOMPARE(l->cbPesquisar->currentText(), QStringLiteral("Parcela"));
            QVERIFY(l->SearchBox1->hasFocus());
            QCOMPARE(titulos(l->DBGrid1),
                (QStringList{"Parcela", "Nome", "Matricula", "Qtde de parcelas", "Valor da parcela", "Parcelas",
                    "Vencimento", "Situação"}));
            l->cbPesquisar->setCurrentText(QStringLiteral("Nome do aluno"));
            QVERIFY(l->SearchBox1->hasFocus());
            QTest::keyClicks(l->SearchBox1, QStringLiteral("maria"));
            QTest::keyClick(l->SearchBox1, Qt::Key_Return);
            achadas = idsDaGrade(l->DBGrid1);
            const int r = linhaDe(l->DBGrid1, 901);
            const QModelIndex i = l->DBGrid1->model()->index(r, 0);
            QTest::mouseClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, l->DBGrid1->visualRect(i).center());
            QTest::mouseDClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, l->DBGrid1->visualRect(i).center());
        });
        j.sbLocalizar->click();
        QCOMPARE(achadas, (QStringList{"901", "902", "904"}));
        QCOMPARE(idsDaGrade(j.DBGrid1), QStringList{"901"});
        QCOMPARE(botoes(), (QList<bool>{false, false, false, true}));
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidade"));
        QCOMPARE(j.edtNome->text(), QStringLiteral("MARIA DA SILVA"));
        QCOMPARE(j.edtVencimento->text(), QStringLiteral("26/01/2025"));

        // "Cancelar" lets the chosen instalment go.
        clicarLinha(j.DBGrid1, 0);
        QCOMPARE(botoes(), (QList<bool>{false, true, false, true}));
        j.sbCancelar->click();
        QCOMPARE(botoes(), (QList<bool>{true, false, false, false}));
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidades"));

        clicarLinha(j.DBGrid1, 0);
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidades -> Pronto para quitar"));
        QCOMPARE(j.edtDataDePagamento->text(), QStringLiteral("12/03/2025"));
        QCOMPARE(j.edtHorario->text(), QStringLiteral("09:30:00"));
        QCOMPARE(j.edtTotalDaParcela->text(), QStringLiteral("163,00"));
        // Reasons and note are typed in upper case.
        j.edtObservacao->setFocus();
        QTest::keyClicks(j.edtObservacao, QStringLiteral("pago no balc"));
        j.edtObservacao->insert(QStringLiteral("ã")); // what keyClicks cannot type
        QTest::keyClicks(j.edtObservacao, QStringLiteral("o"));
        // A charge confirmed with Enter works the total out again.
        j.edtAcrescimo->setFocus();
        j.edtAcrescimo->selectAll();
        QTest::keyClicks(j.edtAcrescimo, QStringLiteral("2,50"));
        QTest::keyClick(j.edtAcrescimo, Qt::Key_Return);
        QCOMPARE(j.edtTotalDaParcela->text(), QStringLiteral("165,50"));
        j.edtFormaDePagamento->setCurrentText(QStringLiteral("PIX"));
        dialogs.answers << false;
        j.sbQuitar->click();
        QCOMPARE(dialogs.texts(), (QStringList{kQuitada, kComprovante}));
        QCOMPARE(botoes(), (QList<bool>{true, false, true, false}));
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidade quitada"));
        QCOMPARE(j.edtSituacao->currentText(), QStringLiteral("Sim"));
        QVariantHash r = linha(901);
        QCOMPARE(r[QStringLiteral("VALOR_PAGO")].value<Money>(), R("165.5"));
        QCOMPARE(r[QStringLiteral("OBS")].toString(), QStringLiteral("PAGO NO BALCÃO"));
        QVERIFY(r[QStringLiteral("PAGAMENTO_FEITO_POR")].toString().isEmpty());

        dialogs.clear();
        j.sbCancelarPagamento->click();
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("O pagamento da parcela foi cancelado / estornado com sucesso!!!")});
        QCOMPARE(botoes(), (QList<bool>{true, false, false, false}));
        QCOMPARE(j.lblOperacao->text(), QStringLiteral("Operação -> Mensalidade Estornada"));
        r = linha(901);
        QCOMPARE(r[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
        QVERIFY(r[QStringLiteral("DATA_PAGAMENTO")].isNull());
        QCOMPARE(logs(),
            (QStringList{"Quitou a parcela: 901 da Matrícula: 44 Aluno: MARIA DA SILVA",
                "Cancelou o pagamento da parcela: 901 da Matrícula: 44 Aluno: MARIA DA SILVA"}));

        // A reversal needs its own right.
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set ESTORNAR_MENSALIDADE = 'NAO'"));
        Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
        dialogs.clear();
        j.SelecionarMensalidade(QStringLiteral("902"));
        clicarLinha(j.DBGrid1, 0);
        j.sbCancelarPagamento->click();
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso do sistema!")});
        QCOMPARE(situacao(902), QStringLiteral("Sim"));
    }

    // "CANCELADA" instalments are neither paid nor reversed: the list offers
    // only "Cancelar", the settle window's reversal leaves them alone.
    void cancelledInstalmentsAreNeitherPaidNorReversed()
    {
        parcela(901, 44, "CANCELADA", HOJE.addDays(-45));
        ScriptedDialogs dialogs;
        {
            TFormPagarMensalidade lista;
            mostrar(lista);
            QTest::keyClicks(lista.SearchBox1, QStringLiteral("44"));
            QTest::keyClick(lista.SearchBox1, Qt::Key_Return);
            clicarLinha(lista.DBGrid1, 0);
            QVERIFY(!lista.sbQuitar->isEnabled());
            QVERIFY(!lista.sbEstornar->isEnabled());
            QVERIFY(lista.sbCancelar->isEnabled());
        }
        TFormQuitarMensalidade quitar;
        mostrar(quitar);
        quitar.SelecionarMensalidade(QStringLiteral("901"));
        clicarLinha(quitar.DBGrid1, 0);
        QVERIFY(!quitar.sbQuitar->isEnabled());
        QVERIFY(quitar.sbCancelarPagamento->isEnabled());
        quitar.sbCancelarPagamento->click();
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(situacao(901), QStringLiteral("CANCELADA"));
        QVERIFY(logs().isEmpty());
    }

    // The list pays an open instalment through the quick window, which gets
    // the instalment and its enrolment's package from the route, prints the
    // receipt and closes; the list reads its rows again. A paid instalment
    // is reversed with its own log line.
    void listPaysThroughTheQuickWindowAndReverses()
    {
        parcela(901, 44, "Nao", HOJE.addDays(-45));
        parcela(902, 44, "Sim", HOJE.addDays(-75));
        parcela(903, 44, "Nao", HOJE.addDays(30));
        ScriptedDialogs dialogs;
        TFormPagarMensalidade j;
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matricula"));
        QCOMPARE(idsDaGrade(j.DBGrid1), QStringList{"902"});
        QTest::keyClicks(j.SearchBox1, QStringLiteral("44"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(idsDaGrade(j.DBGrid1), (QStringList{"901", "902", "903"}));
        clicarLinha(j.DBGrid1, linhaDe(j.DBGrid1, 901));
        QVERIFY(j.sbQuitar->isEnabled() && !j.sbEstornar->isEnabled() && j.sbCancelar->isEnabled());

        QString legenda, pacote, juros, situacaoAoImprimir;
        AoAbrir<TFormSelecionarTipoImpressaoMensalidade> recibo([&](TFormSelecionarTipoImpressaoMensalidade *r) {
            pacote = r->FDataSource_DadosImpressao->dataSet()->fieldByName(QStringLiteral("pacote")).asString();
            // The list behind the receipt already shows the payment.
            situacaoAoImprimir = j.DBGrid1->model()
                                     ->index(linhaDe(j.DBGrid1, 901), titulos(j.DBGrid1).indexOf(QStringLiteral("Situação")))
                                     .data()
                                     .toString();
            r->rbImpressoraTermica->setChecked(true);
            r->btnImprimir->click();
        });
        AoAbrir<TFormPagamentoMensalidadeAcessoRapido> rapida([&](TFormPagamentoMensalidadeAcessoRapido *p) {
            legenda = p->lblCaption->text();
            juros = p->edtParcelaJuros->text();
            QVERIFY(p->windowFlags().testFlag(Qt::FramelessWindowHint));
            p->edtParcelaFormaPagamento->setCurrentText(QStringLiteral("DINHEIRO"));
            p->edtParcelaPagamentoEfeutadoPor->setFocus();
            p->edtParcelaPagamentoEfeutadoPor->insert(QStringLiteral("João Pai"));
            dialogs.answers << true;
            QTest::keyClick(p, Qt::Key_F2);
            QVERIFY(!p->isVisible());
        });
        j.sbQuitar->click();
        QCOMPARE(rapida.vezes, 1);
        QCOMPARE(recibo.vezes, 1);
        QCOMPARE(legenda, QStringLiteral("Quitar Mensalidade -> PRONTO PARA QUITAR A MENSALIDADE**"));
        QCOMPARE(juros, QStringLiteral("3,00"));
        QCOMPARE(pacote, QStringLiteral("INGLÊS KIDS"));
        QCOMPARE(situacaoAoImprimir, QStringLiteral("Sim"));
        const QString cupom = QString::fromLatin1([&] {
            QFile f(m_programa->file(QStringLiteral("cupom.txt")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());
        QVERIFY2(cupom.contains(QStringLiteral("Total R$: 163,00")), qPrintable(cupom));
        QVERIFY(cupom.contains(QStringLiteral("da parcela: 901")));
        QCOMPARE(linha(901)[QStringLiteral("PAGAMENTO_FEITO_POR")].toString(), QStringLiteral("João Pai"));
        // The list read its rows again: the instalment shows paid, without the student's columns.
        const int r = linhaDe(j.DBGrid1, 901);
        QVERIFY(r >= 0);
        QVERIFY(!titulos(j.DBGrid1).contains(QStringLiteral("Nome")));
        QCOMPARE(j.DBGrid1->model()->index(r, titulos(j.DBGrid1).indexOf(QStringLiteral("Situação"))).data().toString(),
            QStringLiteral("Sim"));

        clicarLinha(j.DBGrid1, linhaDe(j.DBGrid1, 902));
        QVERIFY(!j.sbQuitar->isEnabled() && j.sbEstornar->isEnabled() && j.sbCancelar->isEnabled());
        j.sbEstornar->click();
        QCOMPARE(situacao(902), QStringLiteral("Nao"));
        QVERIFY(!j.sbQuitar->isEnabled() && !j.sbEstornar->isEnabled() && !j.sbCancelar->isEnabled());
        QVERIFY(j.SearchBox1->text().isEmpty());
        QCOMPARE(j.focusWidget(), j.SearchBox1);
        QCOMPARE(logs(),
            (QStringList{"Quitou a parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA",
                "Cancelou o pagamento da parcela : 902 Matrícula: 44 Aluno: MARIA DA SILVA"}));

        // Reversing from the list needs the right, with the list's own text.
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set ESTORNAR_MENSALIDADE = 'NAO'"));
        Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
        QTest::keyClicks(j.SearchBox1, QStringLiteral("44"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        clicarLinha(j.DBGrid1, linhaDe(j.DBGrid1, 901));
        dialogs.clear();
        j.sbEstornar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso")});
        QCOMPARE(situacao(901), QStringLiteral("Sim"));
    }

    // The list searches an instalment by its number exactly and everything
    // else by its start (numbers too: "1" is 1, 10 to 19, 100 ...); the
    // lookup searches all four by their start. Text is searched in upper case.
    void searchesByPrefixAndByEquality_data()
    {
        QTest::addColumn<bool>("lista");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("list, enrolment 1") << true << "Matricula"
                                           << "1" << QStringList{"1", "10", "100", "1000", "11"};
        QTest::newRow("list, instalment 1") << true << "Parcela"
                                            << "1" << QStringList{"1"};
        QTest::newRow("list, student 7") << true << "Código do Aluno"
                                         << "7" << QStringList{"1", "10", "100", "110", "2"};
        QTest::newRow("list, name jo") << true << "Nome do Aluno"
                                       << "jo" << QStringList{"10", "100"};
        QTest::newRow("list, enrolment 3") << true << "Matricula"
                                           << "3" << QStringList{};
        QTest::newRow("lookup, instalment 1") << false << "Parcela"
                                              << "1" << QStringList{"1", "10", "100", "1000", "11", "110"};
        QTest::newRow("lookup, enrolment 10") << false << "Matricula"
                                              << "10" << QStringList{"10", "100", "1000"};
    }
    void searchesByPrefixAndByEquality()
    {
        QFETCH(bool, lista);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        const struct
        {
            int id, matricula, aluno;
            const char *nome;
        } linhas[] = {{1, 1, 7, "MARIA"}, {2, 2, 7, "MARIA"}, {10, 10, 70, "JOÃO"}, {11, 11, 8, "ANA"},
            {100, 100, 71, "JOANA"}, {21, 21, 17, "PEDRO"}, {110, 2, 7, "MARIA"}, {1000, 1000, 9, "LUÍS"}};
        for (const auto &l : linhas)
            parcela(l.id, l.matricula, "Nao", HOJE, l.aluno, QString::fromUtf8(l.nome));
        ScriptedDialogs dialogs;
        std::unique_ptr<TFormPagarMensalidade> listaJanela;
        std::unique_ptr<TFormLocalizarMensalidade> localizar;
        QComboBox *combo;
        QLineEdit *caixa;
        QTableView *grade;
        if (lista) {
            listaJanela = std::make_unique<TFormPagarMensalidade>();
            mostrar(*listaJanela);
            combo = listaJanela->cbPesquisar;
            caixa = listaJanela->SearchBox1;
            grade = listaJanela->DBGrid1;
        } else {
            localizar = std::make_unique<TFormLocalizarMensalidade>();
            mostrar(*localizar);
            combo = localizar->cbPesquisar;
            caixa = localizar->SearchBox1;
            grade = localizar->DBGrid1;
        }
        combo->setCurrentText(campo);
        caixa->setFocus();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        QTEST(idsDaGrade(grade), "ids");
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An empty search: the list says what is missing, the lookup does nothing.
    void anEmptySearch()
    {
        parcela(901, 44, "Sim");
        ScriptedDialogs dialogs;
        TFormPagarMensalidade lista;
        mostrar(lista);
        QTest::keyClick(lista.SearchBox1, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Digite qual informação deseja buscar")});
        QCOMPARE(idsDaGrade(lista.DBGrid1), QStringList{"901"});
        dialogs.clear();
        TFormLocalizarMensalidade localizar;
        mostrar(localizar);
        QTest::keyClick(localizar.SearchBox1, Qt::Key_Return);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(idsDaGrade(localizar.DBGrid1), QStringList{"901"});
    }

    // Paid blue, open and due today or later green, overdue red, cancelled
    // as the grid draws it; the selected row grey with black text.
    void gridColoursByState()
    {
        parcela(1, 44, "Sim", HOJE.addDays(-10));
        parcela(2, 44, "Nao", HOJE.addDays(1));
        parcela(3, 44, "Nao", HOJE);
        parcela(4, 44, "Nao", HOJE.addDays(-1));
        parcela(5, 44, "CANCELADA", HOJE.addDays(-1));
        TFormPagarMensalidade j;
        mostrar(j);
        QTest::keyClicks(j.SearchBox1, QStringLiteral("44"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        const QHash<QString, QVariant> esperadas{{"1", QColor(0, 0, 255)}, {"2", QColor(0, 128, 0)},
            {"3", QColor(0, 128, 0)}, {"4", QColor(255, 0, 0)}, {"5", QVariant()}};
        QAbstractItemModel *m = j.DBGrid1->model();
        QCOMPARE(m->rowCount(), 5);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                QCOMPARE(m->index(r, c).data(Qt::ForegroundRole), esperadas.value(m->index(r, 0).data().toString()));
        QCOMPARE(j.DBGrid1->palette().color(QPalette::Highlight), QColor(195, 195, 195));
        QCOMPARE(j.DBGrid1->palette().color(QPalette::HighlightedText), QColor(Qt::black));
    }

    // The way in: with the desk open the main window's "Quitar mensalidade"
    // and its tile open the list, and "Recibo mensalidades" the reprint;
    // the quick route for one instalment needs its right.
    void routesAndMenuEntries()
    {
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        for (const char *rota : {"quitarMensalidade", "pagarMensalidade", "reimpressaoRecidoMensalidade",
                 "form_QuitarMensalidadeAcessoRapido"})
            QVERIFY2(rotas->construida(QString::fromLatin1(rota)), rota);
        {
            AoAbrir<TFormPagarMensalidade> lista([](TFormPagarMensalidade *) {});
            rotas->pagarMensalidade();
            QCOMPARE(lista.vezes, 1);
        }
        {
            AoAbrir<TFormQuitarMensalidade> quitar([](TFormQuitarMensalidade *) {});
            rotas->quitarMensalidade();
            QCOMPARE(quitar.vezes, 1);
        }
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set FIN_PAGAR_MENSALIDADE = 'NAO'"));
        QVERIFY_THROWS_EXCEPTION(EAbort, TFactory::New()->Routes()->form_QuitarMensalidadeAcessoRapido(901, {}));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        QVERIFY(dialogs.shown.first().kind == Dialogs::Kind::Warning);
    }

private:
    QString m_banco;
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestPagamento, 1366, 768)
#include "tst_pagamento.moc"
