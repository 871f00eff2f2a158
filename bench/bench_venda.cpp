// The point of sale on the benchmark school and shop (200 000 sales,
// 1 000 000 sale instalments, 20 000 products): finishing a 20-line sale,
// paid at once and in 12 instalments, from "Finalizar venda" to the commit,
// beside the same writes as plain statements in one transaction; and the
// sale window's barcode and CPF searches, beside the plain statement that
// reads the same first row.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Form.Finalizar.Venda.h"
#include "Form.Venda.h"
#include "Registro.Subsistemas.h"
#include "Sessao.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kLinhas = 20;
const double kMetaVenda = 300.0; // ms
const double kMetaBusca = 50.0; // ms

// The messages a finished sale shows; a question (the receipt) is declined.
class Silencio : public Dialogs
{
public:
    // Any text but the success one is printed, so a refused or failed sale shows among the figures
    // instead of passing as a fast run.
    void message(Kind, const QString &, const QString &text) override
    {
        if (text != QStringLiteral("Operação realizada com sucesso!!!"))
            std::printf("unexpected message: %s\n", qPrintable(text));
    }
    bool question(const QString &, const QString &) override { return false; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Twenty lines of products spread over the shop (counted stock, and one
// that may be sold beyond it), two units each.
QList<OperacoesVendas::Item> itens(int rodada)
{
    const qint64 produtos = Bench::loja().produtos();
    QList<OperacoesVendas::Item> l;
    for (int i = 0; i < kLinhas; ++i) {
        const int id = int(1 + (qint64(rodada) * kLinhas + i) * 37 % produtos);
        // Prices run from 10 to 99: product 741 costs 10 + 21 = 31, so its line totals 62. Ids
        // ending in 0 may be sold beyond their stock; with 20 000 products that is two lines in
        // each sale, as 260 and 630 in round 0.
        const Money preco = Money::fromInt(10 + id % 90);
        l << OperacoesVendas::Item{id, QStringLiteral("PRODUTO %1").arg(id), preco, 2, preco * 2, id % 10 == 0};
    }
    return l;
}

Money soma(const QList<OperacoesVendas::Item> &l)
{
    Money t;
    for (const auto &i : l)
        t += i.total;
    return t;
}

// The window made and shown, then only "Finalizar venda" timed, to the
// commit and the messages after it.
double finalizarPelaJanela(int rodada, bool parcelada)
{
    // Items, window and customer are all prepared before the clock starts, so none of that work
    // enters the figure.
    const QList<OperacoesVendas::Item> l = itens(rodada);
    std::unique_ptr<TFormFinalizarVendaComum> janela;
    if (parcelada)
        janela = std::make_unique<TFormFinalizarVendaParcelada>();
    else
        janela = std::make_unique<TFormFinalizarVenda>();
    if (parcelada)
        janela->nomeCliente(QStringLiteral("ANA CAMPOS ALMEIDA"))
            .cpfCliente(QStringLiteral("00000000001"))
            .codigoAluno(1);
    janela->itens(l).valorVenda(soma(l));
    janela->show();
    // Handles the events that showing the window has queued, which would otherwise still be
    // pending when the clock starts.
    QCoreApplication::processEvents();
    // The cast gives null for the cash window, which skips this step. QLineEdit emits
    // editingFinished only for a user's editing, not for setText, so it is emitted by hand to make
    // the window take the 12 instalments.
    if (auto *p = dynamic_cast<TFormFinalizarVendaParcelada *>(janela.get())) {
        p->edtQtdeParcelas->setText(QStringLiteral("12"));
        emit p->edtQtdeParcelas->editingFinished();
    }
    QElapsedTimer t;
    t.start();
    // click() runs the directly connected slots before it returns, so the elapsed time read next
    // covers their work.
    janela->sbFinalizar->click();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // Checked after the time is taken. An unfinished sale is only reported: its time is still
    // returned and counts in the median.
    if (janela->StatusVendas() != QLatin1String("finalizada"))
        std::printf("the sale was not finished\n");
    return ms;
}

// The same writes as plain statements, in one transaction committed once:
// a place on the desk taken and the desk read, the sale, per line the stock
// and the line, the instalments and the log line.
double finalizarEmSql(int rodada, int parcelas)
{
    const QList<OperacoesVendas::Item> l = itens(rodada);
    const Money total = soma(l);
    const QDate hoje = Clock::today();
    QElapsedTimer t;
    // The clock starts before the transaction is opened and is read after the commit, so both ends
    // of the transaction are part of the figure.
    t.start();
    Fb::Transacao tr(Database::connection(), Fb::Modo::Escrita);
    // Runs one statement in the shared transaction and returns the first column of its first row,
    // or a null QVariant when there is no row. At most one row is fetched, so the desk's "SELECT
    // *" also reads just one.
    auto um = [&](const QString &sql, const QVariantHash &p = {}) {
        Fb::Comando c(tr, sql, p);
        c.executar();
        QVector<QVariant> linha;
        return c.proxima(linha) ? linha.value(0) : QVariant();
    };
    // Each new ID costs a select of its own from the table's procedure. Used among an insert's
    // parameters, it runs before that insert, since arguments are evaluated before the call.
    auto id = [&](const char *procedimento) {
        return um(QStringLiteral("select ID from %1").arg(QLatin1String(procedimento))).toInt();
    };
    // The desk's lock is a place on it, as a sale holds one (the desk's own
    // row is only read), then the desk read.
    const QVariant vaga =
        um(QStringLiteral("SELECT MOD(GEN_ID(GEN_CONTROLE_CAIXA_VAGAS_ID, 1), 64) FROM RDB$DATABASE"));
    // MOD 64 keeps the places within 0 to 63, so a generator value of 130 takes place 2. The first
    // use of a place inserts its row and later uses update it; the row stays locked until the
    // commit.
    um(QStringLiteral("UPDATE OR INSERT INTO CONTROLE_CAIXA_VAGAS (ID) VALUES (:v) MATCHING (ID)"),
        {{QStringLiteral("v"), vaga}});
    const QVariant caixa = um(QStringLiteral("SELECT MAX(ID) FROM CONTROLE_CAIXA"));
    um(QStringLiteral("SELECT * FROM CONTROLE_CAIXA WHERE ID =:I"), {{QStringLiteral("I"), caixa}});
    const int venda = id("SP_GEN_VENDAS_PRODUTOS_ID");
    // The one value :v fills both VALOR_VENDA and VALOR_TOTAL_VENDA, since discount and surcharge
    // are 0.
    um(QStringLiteral("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, "
                      "ACRESCIMO, VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, ID_FUNCIONARIO, "
                      "NOME_FUNCIONARIO, DATA_VENDA, HORA_VENDA) values (:id, 1, 'ANA CAMPOS ALMEIDA', '00000000001', "
                      ":v, 0, 0, :v, :n, 'DINHEIRO', :s, 1, 'ADMIN', :d, :h)"),
        {{QStringLiteral("id"), venda}, {QStringLiteral("v"), QVariant::fromValue(total)},
            {QStringLiteral("n"), parcelas},
            {QStringLiteral("s"), parcelas > 1 ? QStringLiteral("parcelada") : QStringLiteral("Pago")},
            {QStringLiteral("d"), hoje}, {QStringLiteral("h"), QTime(10, 0)}});
    for (const auto &i : l) {
        // Products that may be sold beyond their stock get no stock update, so their lines cost
        // one write less.
        if (!i.venderComEstoqueBaixo)
            um(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL - :q where ID = :p"),
                {{QStringLiteral("q"), i.quantidade}, {QStringLiteral("p"), i.produto}});
        um(QStringLiteral("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, "
                          "VALOR_UN, QUANTIDADE, VALOR_TOTAL) values (:id, :venda, 1, 'ANA CAMPOS ALMEIDA', :p, :nome, "
                          ":un, :q, :t)"),
            {{QStringLiteral("id"), id("SP_GEN_ITENS_VENDAS_ID")}, {QStringLiteral("venda"), venda},
                {QStringLiteral("p"), i.produto}, {QStringLiteral("nome"), i.nome},
                {QStringLiteral("un"), QVariant::fromValue(i.valorUnitario)}, {QStringLiteral("q"), i.quantidade},
                {QStringLiteral("t"), QVariant::fromValue(i.total)}});
    }
    // A cash sale also writes one row, already "Pago" and with today as its payment date. With 12
    // instalments the first is due today and the twelfth 11 months later, each "A receber" with a
    // null payment date.
    for (int n = 1; n <= parcelas; ++n)
        um(QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, QUANTIDADE_PARCELAS, "
                          "NUMERO_PARCELAS, VALOR_PARCELA, VALOR_TOTAL_PAGAMENTO, SITUACAO, ID_FUNCIONARIO, "
                          "NOME_FUNCIONARIO, DATA_VENCIMENTO, DATA_PAGAMENTO) values (:id, :venda, 1, "
                          "'ANA CAMPOS ALMEIDA', :qt, :n, :vp, :v, :s, 1, 'ADMIN', :venc, :pg)"),
            {{QStringLiteral("id"), id("SP_GEN_PARCELAS_VENDAS_ID")}, {QStringLiteral("venda"), venda},
                {QStringLiteral("qt"), parcelas}, {QStringLiteral("n"), n},
                {QStringLiteral("vp"), QVariant::fromValue(total / parcelas)},
                {QStringLiteral("v"), QVariant::fromValue(total)},
                {QStringLiteral("s"), parcelas > 1 ? QStringLiteral("A receber") : QStringLiteral("Pago")},
                {QStringLiteral("venc"), hoje.addMonths(n - 1)},
                {QStringLiteral("pg"), parcelas > 1 ? QVariant() : QVariant(hoje)}});
    // The log text is built by linhaLog from OperacoesVendas rather than written out here.
    um(QStringLiteral("insert into LOG_EVENTOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, DATA, HORA, OPERACAO) values "
                      "(:id, 1, 'ADMIN', :d, :h, :o)"),
        {{QStringLiteral("id"), id("SP_GEN_LOG_EVENTOS_ID")}, {QStringLiteral("d"), hoje},
            {QStringLiteral("h"), QTime(10, 0)},
            {QStringLiteral("o"), OperacoesVendas::linhaLog(venda, 1, QStringLiteral("ANA CAMPOS ALMEIDA"))}});
    tr.commit();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes its own copy because it sorts it. The list must not be empty; 15 times give the eighth
// smallest, and an even count would give the upper of the two middle ones.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A search typed in the sale window's box and confirmed with Enter.
void buscar(TFormVenda &janela, QLineEdit *caixa, const QString &texto)
{
    // setText alone presses no key, so the Enter press is sent straight to the box. sendEvent
    // returns once the box has handled it, and processEvents then runs what the search left
    // queued, so a timed call includes that too.
    caixa->setText(texto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &enter);
    QCoreApplication::processEvents();
    Q_UNUSED(janela);
}

const char *veredito(bool ok) { return ok ? "ok" : "OVER"; }

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin; the windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    {
        QElapsedTimer t;
        t.start();
        // The shop is generated only once the school has succeeded; if either fails, the bench
        // ends with code 1 before measuring anything.
        if (!Bench::gerarEscola() || !Bench::gerarLoja())
            return 1;
        std::printf("generated the school and the shop in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    // The same employee, 1 and "ADMIN", that the plain statements write into their rows.
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    Bench::executar(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'DINHEIRO')"));
    // Opens today's cash desk with its ID drawn from the procedure. The plain statements find a
    // desk by the highest ID, so one must exist before the first sale.
    Bench::executar(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO, VALOR_INFORMADO) "
                                   "select ID, :d, 'aberto', 100 from SP_GEN_CONTROLE_CAIXA_ID"),
        {{QStringLiteral("d"), Clock::today()}});
    // Installed by address, so it has to outlive the windows that show messages; it is uninstalled
    // at the end of main, before it is destroyed.
    Silencio silencio;
    Dialogs::install(&silencio);

    const int runs = 15;
    // Raised at every call and never reset between the two kinds of sale. Each kind takes 2
    // warm-up and 30 measured rounds, 64 in all or 1280 lines, so with 20 000 products no sale
    // finds its products already touched by an earlier one.
    int rodada = 0;
    for (const bool parcelada : {false, true}) {
        const int parcelas = parcelada ? 12 : 1;
        // One of each first, to warm the statements' caches.
        finalizarPelaJanela(rodada++, parcelada);
        finalizarEmSql(rodada++, parcelas);
        std::vector<double> janela, sql;
        // The two ways alternate, so both meet the tables at nearly the same size as the sales
        // pile up.
        for (int r = 0; r < runs; ++r) {
            janela.push_back(finalizarPelaJanela(rodada++, parcelada));
            sql.push_back(finalizarEmSql(rodada++, parcelas));
        }
        const double a = mediana(janela), b = mediana(sql);
        // Both goals must hold: 90 ms against 50 ms of plain SQL is well under 300 ms, yet its
        // ratio of 1.8 prints OVER. This verdict is only printed; the call to Bench::meta below
        // records the measure.
        std::printf("%-40s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f (goal <= 1.5, under %.0f ms: %s)\n",
            parcelada ? "finishing a 20-line sale, 12 instalments" : "finishing a 20-line sale, cash", a, b, a / b,
            kMetaVenda, veredito(a / b <= 1.5 && a < kMetaVenda));
        Bench::meta(parcelada ? "finishing a 20-line sale, 12 instalments" : "finishing a 20-line sale, cash", a,
            kMetaVenda, b, 1.5);
    }

    {
        TFormVenda venda;
        venda.show();
        QCoreApplication::processEvents();
        const qint64 produtos = Bench::loja().produtos();
        const qint64 alunos = Bench::escala().alunos;
        int n = 0;
        // Each call gives a new 13-digit code: "789" and a product number padded to ten digits,
        // first 7890000000001, then 7890000007920. The step of 7919 spreads the searches over the
        // products, so that one search does not ask for its predecessor's row.
        auto barras = [&] {
            return QStringLiteral("789")
                + QString::number(1 + (n++ * 7919) % produtos).rightJustified(10, QLatin1Char('0'));
        };
        // Shares the counter with the barcodes and goes on from where they stopped, padding the
        // number to the 11 digits of a CPF.
        auto cpf = [&] { return QString::number(1 + (n++ * 7919) % alunos).rightJustified(11, QLatin1Char('0')); };
        // A first search outside the measure, so that its one-time costs stay out of the median.
        buscar(venda, venda.SearchBox2, barras());
        const double programa = Bench::medianMs(runs, [&] { buscar(venda, venda.SearchBox2, barras()); });
        const double plano = Bench::medianMs(runs, [&] {
            Bench::ler(QStringLiteral("select * from PRODUTOS where COD_BARRAS starting with :c"),
                {{QStringLiteral("c"), barras()}}, 1, 22);
        });
        // The label is read after the runs, so it shows what the window's searches left there; the
        // plain statements do not touch the window.
        std::printf("%-40s program %8.2f ms   plain SQL %8.2f ms   (goal under %.0f ms: %s)   found %s\n",
            "a barcode search", programa, plano, kMetaBusca, veredito(programa < kMetaBusca),
            qPrintable(venda.lblProduto->text()));
        Bench::meta("sale: a barcode search", programa, kMetaBusca, plano);
        buscar(venda, venda.SearchBox1, cpf());
        const double programaCpf = Bench::medianMs(runs, [&] { buscar(venda, venda.SearchBox1, cpf()); });
        const double planoCpf = Bench::medianMs(runs, [&] {
            Bench::ler(QStringLiteral("select * from VISUALIZAR_ALUNOS_MATRIC_001 where CPF starting with :c"),
                {{QStringLiteral("c"), cpf()}}, 1, 7);
        });
        std::printf("%-40s program %8.2f ms   plain SQL %8.2f ms   (goal under %.0f ms: %s)   found %s\n",
            "a CPF search", programaCpf, planoCpf, kMetaBusca, veredito(programaCpf < kMetaBusca),
            qPrintable(venda.lblCliente->text()));
        Bench::meta("sale: a CPF search", programaCpf, kMetaBusca, planoCpf);
    }
    Dialogs::install(nullptr);
    return Bench::concluir();
}
