// The receivables forecast and the cash flow on a school of 1 000 000
// instalments, each beside the plain SQL that reads the same first screens
// and sums the same rows on the same connection.
#include "Bench.Comum.h"
#include "Registro.Subsistemas.h"
#include "Resumo.Mensalidades.h"
#include "Classe.Fluxo.Caixa.h"
#include "Classe.Previsao.Recebimento.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 40; // rows of a first screen

// The phase being measured, named in each measure.
const char *fase = "";

// No time goal of their own here (the month's first screens have theirs in
// bench_planos); a month's totals must not grow with the years.
void report(const char *what, double ours, double raw, bool plana = false)
{
    std::printf("%-46s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, ours, raw, ours / raw);
    Bench::Meta m;
    m.medida = QByteArray(what) + " (" + fase + ')';
    m.mediana = ours;
    m.limite = raw;
    m.plana = plana;
    Bench::registrar(m);
}

// The school's enrolments (100 000 at the default size), each of ten monthly instalments over the last six years and
// the next year: past ones paid but one in twenty; one enrolment in thirty
// cancelled. Every day of those years has a desk, a paid sale instalment,
// a paid bill and an outflow.
const char *const GERAR = R"(
execute block as
  declare e integer = 1;
  declare n integer;
  declare d integer;
  declare data_mat date;
  declare venc date;
  declare situacao varchar(20);
  declare hoje date = current_date;
begin
  while (e <= {MATRICULAS}) do
  begin
    data_mat = dateadd(-mod(e * 37, 2200) day to :hoje);
    n = 1;
    while (n <= 10) do
    begin
      venc = dateadd(n month to data_mat);
      situacao = iif(venc < hoje and mod(e * 7 + n * 3, 20) <> 0, 'Sim', iif(mod(e, 30) = 0, 'CANCELADA', 'Nao'));
      insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, VALOR_PAGO, DATA_PAGAMENTO)
        values ((:e - 1) * 10 + :n, :e, 'ALUNO ' || :e, :e, 10, 150, :n, :venc, :situacao,
                iif(:situacao = 'Sim', 150, null), iif(:situacao = 'Sim', :venc, null));
      n = n + 1;
    end
    e = e + 1;
  end
  d = 0;
  while (d < 2200) do
  begin
    venc = dateadd(-d day to :hoje);
    insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, VALOR_CAIXA, VALOR_INFORMADO, SITUACAO)
      values (:d + 1, :venc, '08:00:00', 100, 100, 'fechado');
    insert into PARCELAS_VENDAS (ID, SITUACAO, DATA_PAGAMENTO, VALOR_TOTAL_PAGAMENTO)
      values (:d + 1, 'Pago', :venc, 35);
    insert into CONTAS_A_PAGAR (ID, CONTA, VENCIMENTO, SITUACAO, DATA_PAGAMENTO, VALOR, VALOR_TOTAL)
      values (:d + 1, 'CONTA ' || :d, :venc, 'SIM', :venc, 80, 80);
    insert into SAIDA_VALORES (ID, MOTIVO, DATA, HORA, VALOR) values (:d + 1, 'SAIDA ' || :d, :venc, '12:00:00', 20);
    d = d + 1;
  end
end)";

// The first screen of a list: what the grid reads when it is shown.
void primeiraTela(SqlDataSet &ds)
{
    int n = 0;
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        for (int c = 0; c < ds.fieldCount(); ++c)
            (void)ds.field(c).value();
}

void previsaoPrograma(const QDate &d1, const QDate &d2)
{
    auto p = TClasseEntityPrevisaoRecebimento::New();
    p->getDataInicio(d1).getDataFim(d2).selecionarAReceber(nullptr).selecionarAtrasadas(nullptr).selecionarPagas(
        nullptr);
    primeiraTela(p->dadosAReceber());
    primeiraTela(p->dadosAtrasadas());
    primeiraTela(p->dadosPagas());
    (void)p->totalAReceber();
    (void)p->totalAtrasadas();
    (void)p->totalPagas();
}

void previsaoPlana(const QDate &d1, const QDate &d2)
{
    const QVariantHash p{{QStringLiteral("d1"), d1}, {QStringLiteral("d2"), d2}};
    const QVariantHash h{{QStringLiteral("h"), Clock::today()}};
    const QString r = QStringLiteral(
        " from MENSALIDADES where DATA_VENCIMENTO >= :d1 and DATA_VENCIMENTO <= :d2 and SITUACAO = 'Nao'");
    const QString a = QStringLiteral(" from MENSALIDADES where DATA_VENCIMENTO < :h and SITUACAO = 'Nao'");
    const QString g =
        QStringLiteral(" from MENSALIDADES where DATA_PAGAMENTO >= :d1 and DATA_PAGAMENTO <= :d2 and SITUACAO = 'Sim'");
    Bench::ler(QStringLiteral("select *") + r, p, kTela, 23);
    Bench::ler(QStringLiteral("select *") + a, h, kTela, 23);
    Bench::ler(QStringLiteral("select *") + g, p, kTela, 23);
    Bench::contar(QStringLiteral("select sum(VALOR_PARCELA)") + r, p);
    Bench::contar(QStringLiteral("select sum(VALOR_PARCELA)") + a, h);
    Bench::contar(QStringLiteral("select sum(VALOR_PAGO)") + g, p);
}

void fluxoPrograma(const QDate &d1, const QDate &d2)
{
    auto f = TClasseEntityFluxoCaixa::New();
    f->getDataInicial(d1)
        .getDataFinal(d2)
        .retornarMensalidades(nullptr)
        .retornarVendas(nullptr)
        .retornarContas(nullptr)
        .retornarSaidas(nullptr)
        .retornarCaixa(nullptr);
    (void)f->somarMensalidades();
    (void)f->somarVendas();
    (void)f->somarContas();
    (void)f->somarSaidas();
    (void)f->valorCaixa();
    (void)f->exibirTotalCaixa();
}

void fluxoPlano(const QDate &d1, const QDate &d2)
{
    const QVariantHash p{{QStringLiteral("d1"), d1}, {QStringLiteral("d2"), d2}};
    const QString m =
        QStringLiteral(" from MENSALIDADES where DATA_PAGAMENTO between :d1 and :d2 and SITUACAO = 'Sim'");
    const QString v =
        QStringLiteral(" from PARCELAS_VENDAS where DATA_PAGAMENTO between :d1 and :d2 and SITUACAO = 'Pago'");
    const QString c =
        QStringLiteral(" from CONTAS_A_PAGAR where DATA_PAGAMENTO between :d1 and :d2 and SITUACAO = 'SIM'");
    const QString s = QStringLiteral(" from SAIDA_VALORES where DATA between :d1 and :d2");
    Bench::ler(QStringLiteral("select *") + m, p, kTela, 23);
    Bench::ler(QStringLiteral("select *") + v, p, kTela, 20);
    Bench::ler(QStringLiteral("select *") + c, p, kTela, 15);
    Bench::ler(QStringLiteral("select *") + s, p, kTela, 10);
    Bench::ler(QStringLiteral("select * from CONTROLE_CAIXA where DATA_ABERTURA between :d1 and :d2 order by ID"), p,
        kTela, 14);
    Bench::contar(QStringLiteral("select sum(VALOR_PAGO)") + m, p);
    Bench::contar(QStringLiteral("select sum(VALOR_TOTAL_PAGAMENTO)") + v, p);
    Bench::contar(QStringLiteral("select sum(VALOR_TOTAL)") + c, p);
    Bench::contar(QStringLiteral("select sum(VALOR)") + s, p);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    // The lists name their columns through the subsystems' descriptions.
    Subsistemas::registrar();
    Database::open();
    {
        QElapsedTimer t;
        t.start();
        try {
            Bench::executar(Bench::sql(QString::fromUtf8(GERAR)));
            // The load's summary deltas folded, as the background worker
            // does within a minute of any write: the totals are read as a
            // school's desks read them, not with years of changes unfolded.
            ResumoMensalidades::dobrar();
            // The fold deleted every delta it read; collected now, not by
            // the first measure that reads the summaries.
            Bench::coletarVersoes();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        std::printf("generated %s instalments and 2 200 days of desks, sales, bills and outflows in %.1f s\n",
            Bench::numero(Bench::escala().mensalidades()).constData(), double(t.elapsed()) / 1000.0);
    }
    const QDate hoje = Clock::today();
    const QDate mes(hoje.year(), hoje.month(), 1);
    const QDate fimMes(hoje.year(), hoje.month(), hoje.daysInMonth());
    const QDate mesPassado = mes.addMonths(-1);
    const QDate ano = hoje.addYears(-1);
    const int runs = 15;
    auto medir = [&] {
        previsaoPlana(mes, fimMes); // warm the page cache for both sides
        report("forecast of the month (3 screens + totals)",
            Bench::medianaDeLeitura(runs, [&] { previsaoPrograma(mes, fimMes); }),
            Bench::medianaDeLeitura(runs, [&] { previsaoPlana(mes, fimMes); }), true);
        report("cash flow of a month", Bench::medianaDeLeitura(runs, [&] { fluxoPrograma(mesPassado, mes.addDays(-1)); }),
            Bench::medianaDeLeitura(runs, [&] { fluxoPlano(mesPassado, mes.addDays(-1)); }), true);
        report("cash flow of a year", Bench::medianaDeLeitura(runs, [&] { fluxoPrograma(ano, hoje); }),
            Bench::medianaDeLeitura(runs, [&] { fluxoPlano(ano, hoje); }));
        std::fflush(stdout);
    };
    std::printf("-- index statistics never computed (a database grown from empty)\n");
    fase = "no statistics";
    medir();
    {
        QStringList indices;
        SqlDataSet lista;
        lista.setSQL(
            QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        lista.open();
        for (lista.first(); !lista.eof(); lista.next())
            indices << lista.field(0).asString();
        lista.close();
        for (const QString &i : indices)
            Bench::executar(QStringLiteral("set statistics index %1").arg(i));
    }
    std::printf("-- index statistics computed\n");
    fase = "statistics";
    medir();
    return Bench::concluir();
}
