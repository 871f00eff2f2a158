// The plans of the statements the busiest screens run, read from a freshly
// created database, whose indexes' statistics were never computed (a school's
// database that grew from empty stays so): each must reach its rows through
// the index meant for it, never by a bitmap of most of the table. And the
// background job that keeps the statistics current.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Estatisticas.Indices.h"
#include "Firebird.h"
#include "Classe.Fluxo.Caixa.h"
#include "Classe.Previsao.Recebimento.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Matriculas.Atrasadas.Responsavel.h"
#include "Classe.Relatorio.Mensalidades.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Classe.Relatorio.Matriculas.Mes.Funcionarios.h"
#include "Classe.Relatorio.Aniversariantes.h"
#include "Classe.Relatorio.Contatos.Matriculas.h"
#include "Form.Relatorio.Recado.Alunos.h"
#include "Classe.Relatorio.Alunos.Por.Pacote.h"
#include "Classe.Relatorio.Frequencia.h"
#include "Classe.Relatorio.Historico.Alunos.Turmas.h"
#include "Classe.Relatorio.Reposicao.h"
#include "Classe.Relatorio.Entrada.Produtos.h"
#include "Classe.Relatorio.Saida.Produtos.h"
#include "Classe.Relatorio.Venda.Estornada.h"
#include "Classe.Relatorio.Pedido.Compra.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Classe.Relatorio.Venda.h"
#include "Form.Pagar.Mensalidade.h"
#include "GridModel.h"
#include "Painel.Contadores.h"
#include "Registro.Telas.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <future>

namespace {

const QDate kHoje(2025, 3, 10);

// The statements (reads of the instalments) a piece of work prepared on
// this thread, each once, in the order they came.
QList<QPair<QString, QVariantHash>> sentencas(const std::function<void()> &trabalho)
{
    QList<QPair<QString, QVariantHash>> lista;
    QStringList vistas;
    const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &parametros) {
        if ((!sql.contains(QStringLiteral("MENSALIDADES"), Qt::CaseInsensitive)
                && !sql.contains(QStringLiteral("MENS_RESUMO"), Qt::CaseInsensitive))
            || !sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive) || vistas.contains(sql))
            return;
        vistas << sql;
        lista << qMakePair(sql, parametros);
    });
    trabalho();
    Fb::observarSentencas(anterior);
    return lista;
}

QString plano(const QString &sql, const QVariantHash &parametros)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    Fb::Comando c(t, sql, parametros);
    return c.plano().simplified();
}

// The name the engine gave a table's primary key (the instalments' unless
// told).
QString chave(const QString &tabela = QStringLiteral("MENSALIDADES"))
{
    return SqlDataSet::scalar(QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
                                             "where RDB$RELATION_NAME = :t "
                                             "and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
        {{QStringLiteral("t"), tabela}})
        .toString();
}

double estatistica(const QString &indice)
{
    return SqlDataSet::scalar(QStringLiteral("select RDB$STATISTICS from RDB$INDICES where RDB$INDEX_NAME = :i"),
        {{QStringLiteral("i"), indice}})
        .toDouble();
}

using Trabalho = std::function<void()>;

} // namespace

class TestPlanos : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        // A few rows: the plans come from the indexes and their (never
        // computed) statistics, not from the rows.
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 400) do begin "
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, VALOR_PAGO, DATA_PAGAMENTO) values (:i, :i, 'MARIA ' || :i, "
            ":i, 10, 150, 1, dateadd(:i - 20 day to date '2025-03-10'), iif(mod(:i, 2) = 0, 'Sim', 'Nao'), "
            "iif(mod(:i, 2) = 0, 150, null), iif(mod(:i, 2) = 0, dateadd(:i - 20 day to date '2025-03-10'), null)); "
            "i = i + 1; end end"));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Each screen's reads of the instalments and the plan each must have;
    // "KEY" stands for the primary key's index.
    void theScreensReadTheInstalmentsThroughTheirIndexes_data()
    {
        QTest::addColumn<Trabalho>("trabalho");
        QTest::addColumn<QStringList>("planos");
        const QString situacaoVenc = QStringLiteral("PLAN (MENSALIDADES INDEX (MENSALIDADES_SITUACAO_VENC))");
        const QString pagamento = QStringLiteral("PLAN (MENSALIDADES INDEX (MENSALIDADES_PAGAMENTO))");
        // A list whose first screen must not grow with the years walks its
        // index in the list's order and stops at the screen.
        const QString abertasEmOrdem = QStringLiteral("PLAN (MENSALIDADES ORDER MENSALIDADES_SITUACAO_VENC)");
        const QString pagasEmOrdem = QStringLiteral("PLAN (MENSALIDADES ORDER MENSALIDADES_PAGAMENTO)");
        // A register or a report opens on its table newest first, along the
        // key's descending index.
        const QString recentes = QStringLiteral("PLAN (MENSALIDADES ORDER DESC_MENSALIDADES)");

        // The fee list (also the settle window's list) reads the paid ones
        // along the key; "Último" the same from its end, along the
        // descending one; the settle window its one instalment by the key.
        // Nothing else: the entity never opens its table only to replace it.
        QTest::newRow("fee list, its last screen, one instalment")
            << Trabalho([] {
                   TFormPagarMensalidade janela;
                   janela.show();
                   QCoreApplication::processEvents();
                   janela.findChild<QToolButton *>(QStringLiteral("btnUltimo"))->click();
                   QCoreApplication::processEvents();
                   auto e = TClasseEntityMensalidadeMatriculas::New();
                   e->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("7")).sqlPesquisaEstatica();
               })
            << QStringList{QStringLiteral("PLAN (MENSALIDADES ORDER KEY)"), recentes,
                   QStringLiteral("PLAN (MENSALIDADES INDEX (KEY))")};

        // The overdue report reads the fees through their view with the last
        // reminder: the fees by the same indexes, and each row's reminders
        // through their index on the instalment (never by walking a key).
        const QString lembrete =
            QStringLiteral("PLAN (REL_MENSALIDADES_LEMBRETE L INDEX (LEMBRETES_MENS_MENSALIDADE)) ");
        const QString atrasadas =
            lembrete + QStringLiteral("PLAN (REL_MENSALIDADES_LEMBRETE M INDEX (MENSALIDADES_SITUACAO_VENC))");
        QTest::newRow("overdue report: open, due today, period, counters") << Trabalho([] {
            auto r = TEntityRelatorioMensalidadesAtrasadas::New();
            r->selecionarMensalidadesAtrasadas();
            r->selecionarMenalidadesAtrasadaHoje();
            r->getDataInicial(QStringLiteral("01/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
            r->sqlPesquisaData();
        }) << QStringList{lembrete + QStringLiteral("PLAN (REL_MENSALIDADES_LEMBRETE M ORDER DESC_MENSALIDADES)"),
                  atrasadas, atrasadas, atrasadas};

        QTest::newRow("overdue report: name search")
            << Trabalho([] {
                   TEntityRelatorioMensalidadesAtrasadas::New()->opPesquisar(
                       QStringLiteral("NOME_ALUNO"), QStringLiteral("MARIA 1"));
               })
            << QStringList{lembrete + QStringLiteral("PLAN (REL_MENSALIDADES_LEMBRETE M ORDER DESC_MENSALIDADES)"),
                   lembrete
                       + QStringLiteral("PLAN (REL_MENSALIDADES_LEMBRETE M INDEX (MENSALIDADES_NOME_ALUNO, "
                                        "MENSALIDADES_SITUACAO_VENC))")};

        // Counts and totals read the fee summaries through their key, never
        // the instalments.
        const QString resumo = QStringLiteral(
            "PLAN (MENS_RESUMO INDEX (MENS_RESUMO_CHAVE), MENS_RESUMO_DELTA INDEX (MENS_RESUMO_DELTA_CHAVE))");
        QTest::newRow("dashboard counters")
            << Trabalho([] { PainelContadores::calcular(); }) << QStringList{resumo, resumo};

        QTest::newRow("receivables forecast of a month") << Trabalho([] {
            auto p = TClasseEntityPrevisaoRecebimento::New();
            p->getDataInicio(QDate(2025, 3, 1)).getDataFim(QDate(2025, 3, 31));
            p->selecionarAReceber(nullptr).selecionarAtrasadas(nullptr).selecionarPagas(nullptr);
            p->totalAReceber();
            p->totalAtrasadas();
            p->totalPagas();
        }) << QStringList{abertasEmOrdem, abertasEmOrdem, pagasEmOrdem, resumo, resumo};

        QTest::newRow("cash flow of a month") << Trabalho([] {
            auto f = TClasseEntityFluxoCaixa::New();
            f->getDataInicial(QDate(2025, 3, 1)).getDataFinal(QDate(2025, 3, 31));
            f->retornarMensalidades(nullptr);
            f->somarMensalidades();
        }) << QStringList{pagasEmOrdem, resumo};

        // The fee report opens newest first; a status alone is checked on
        // the rows along the key (nearly every fee is paid), a status and a
        // period go through the index that holds both, a period alone
        // through its date's index.
        QTest::newRow("fee report: open, status, status and period, period")
            << Trabalho([] {
                   auto r = TEntityRelatorioMensalidades::New();
                   r->selecionarMatriculas(QStringLiteral("Sim"));
                   r->getDataInicial(QStringLiteral("01/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
                   r->getCampo(QStringLiteral("DATA_VENCIMENTO"))
                       .selecionarMensalidadeSituacaoData(QStringLiteral("Nao"));
                   r->getCampo(QStringLiteral("DATA_PAGAMENTO"))
                       .selecionarMensalidadeSituacaoData(QStringLiteral("Sim"));
                   r->getCampo(QStringLiteral("DATA_VENCIMENTO")).sqlPesquisaData();
               })
            << QStringList{recentes, recentes, situacaoVenc, pagamento,
                   QStringLiteral("PLAN (MENSALIDADES INDEX (MENSALIDADES_VENCIMENTO))")};

        // The overdue fees by guardian walk the unpaid fees along their
        // index in due-date order, then the student and the one guardian by their keys (the
        // guardian's id found through the student's guardians' index, never
        // by walking their key), also when searched by a guardian's column
        // or by a period; each row's last reminder through the reminders'
        // index on the instalment.
        QTest::newRow("overdue fees by guardian: open, guardian search, period")
            << Trabalho([] {
                   auto r = TEntityRelMensalidadesAtrasadasResp::New();
                   r->getCampo(QStringLiteral("CPF")).getValor(QStringLiteral("123")).sqlPesquisaersonalizada();
                   r->getDataInicial(QStringLiteral("01/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
                   r->sqlPesquisaersonalizadaData();
               })
            << QStringList(3,
                   QStringLiteral("PLAN (REL_MENSALIDADES_CONTATO R2 INDEX (RESPONSAVEL_ALUNO_ID_ALUNO)) "
                                  "PLAN (REL_MENSALIDADES_CONTATO L INDEX (LEMBRETES_MENS_MENSALIDADE)) "
                                  "PLAN JOIN (JOIN (REL_MENSALIDADES_CONTATO M ORDER MENSALIDADES_SITUACAO_VENC, "
                                  "REL_MENSALIDADES_CONTATO A INDEX (PKA)), REL_MENSALIDADES_CONTATO R INDEX (PKR))"));
    }

    void theScreensReadTheInstalmentsThroughTheirIndexes()
    {
        QFETCH(Trabalho, trabalho);
        QFETCH(QStringList, planos);
        QCOMPARE(estatistica(QStringLiteral("MENSALIDADES_VENCIMENTO")), 0.0); // never computed
        const QString pk = chave();
        QStringList esperados;
        for (QString p : planos)
            esperados << p.replace(QStringLiteral("(KEY)"), QStringLiteral("(") + pk + QLatin1Char(')'))
                             .replace(QStringLiteral("ORDER KEY)"), QStringLiteral("ORDER ") + pk + QLatin1Char(')'))
                             .replace(QStringLiteral("PKR"), chave(QStringLiteral("RESPONSAVEL_ALUNO")))
                             .replace(QStringLiteral("PKA"), chave(QStringLiteral("CADASTRO_ALUNO")));
        QStringList lidos;
        QStringList textos;
        for (const auto &[sql, parametros] : sentencas(trabalho)) {
            lidos << plano(sql, parametros);
            textos << sql;
        }
        QVERIFY2(lidos == esperados,
            qPrintable(QStringLiteral("\nplans: %1\nexpected: %2\nstatements:\n%3")
                           .arg(lidos.join(QStringLiteral(" | ")), esperados.join(QStringLiteral(" | ")),
                               textos.join(QLatin1Char('\n')))));
    }

    // The student lists: a month's staff and teacher birthdays through the
    // month of the birth date, today's notes through their notice day, one class's
    // contacts through the class of the enrolment's class rows.
    void theStudentListsReadThroughTheirIndexes_data()
    {
        QTest::addColumn<Trabalho>("trabalho");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("semVarrer");
        QTest::newRow("staff birthdays") << Trabalho([] { TEntityRelatorioFuncionariosAniversariantes::New(); })
                                         << "INDEX (FUNCIONARIOS_MES_NASC)"
                                         << "NATURAL";
        QTest::newRow("teachers' birthdays")
            << Trabalho([] { TEntityRelatorioProfAniversariantes::New(); }) << "INDEX (PROFESSORES_MES_NASC)"
            << "NATURAL";
        QTest::newRow("today's notes") << Trabalho([] {
            TFormRelatorioRecadoAlunos j;
            j.selecionarRecadosDataAtual();
        }) << "INDEX (RECADOS_ALUNOS_AVISO)"
                                       << "NATURAL";
        QTest::newRow("one class's contacts") << Trabalho([] {
            auto c = TEntityRelatorioContatoMatricula::New();
            c->getCampo(QStringLiteral("ID_TURMA")).getValor(QStringLiteral("1")).sqlPesquisaEstatica();
        }) << "MT INDEX ("
                                              << "MT NATURAL";
        QTest::newRow("attendance of a day")
            << Trabalho([] { TEntityRelatorioFrequencia().selecionarPorData(QDate(2025, 3, 10)); })
            << "INDEX (LACAMENTO_FREQUENCIAS_DATA)" << "NATURAL";
        QTest::newRow("attendance filter") << Trabalho([] {
            TEntityRelatorioFrequencia().filtrarPesquisa(
                QStringLiteral("Presente"), QDate(2025, 3, 1), QDate(2025, 3, 31));
        }) << "INDEX (LACAMENTO_FREQUENCIAS_DATA)"
                                           << "NATURAL";
        QTest::newRow("make-up classes booked in a period") << Trabalho([] {
            TEntityRelatorioReposicao().opPesquisarPeriodo(
                QStringLiteral("DATA_MARCACAO"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
        }) << "INDEX (LANCAMENTO_REPOSICAO_MARCACAO)"
                                                            << "NATURAL";
        QTest::newRow("class history of a period") << Trabalho([] {
            TEntityRelatorioAlunosHistoricoTurmas().opPesquisarPeriodo(
                QStringLiteral("DATA_REMOCAO"), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
        }) << "INDEX (HIST_ALUNOS_TURMAS_REMOCAO)"
                                                   << "NATURAL";
        QTest::newRow("active students of a package") << Trabalho([] {
            TEntityRelatorioAlunosPorTurma().getValor(QStringLiteral("1")).pesquisar();
        }) << "INDEX (MATRICULA_ID_PACOTE)"
                                                      << "MATRICULA_SITAUCAO";
    }
    void theStudentListsReadThroughTheirIndexes()
    {
        QFETCH(Trabalho, trabalho);
        QFETCH(QString, indice);
        QFETCH(QString, semVarrer);
        QString ultima;
        QVariantHash parametros;
        const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &p) {
            if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
                ultima = sql;
                parametros = p;
            }
        });
        trabalho();
        Fb::observarSentencas(anterior);
        const QString lido = plano(ultima, parametros);
        QVERIFY2(lido.contains(indice) && !lido.contains(semVarrer), qPrintable(lido + QLatin1Char('\n') + ultima));
    }

    // The stock and sales reports' periods and selections, each through the
    // index of its column (the stock levels compare two columns of a row
    // and the approval has two values: no index serves them).
    void theStockAndSalesReportsReadThroughTheirIndexes_data()
    {
        QTest::addColumn<Trabalho>("trabalho");
        QTest::addColumn<QString>("indice");
        // The class is made inside the work: it opens its source on the
        // test's database.
        const auto periodo = [](auto criar, const char *coluna) {
            return Trabalho([criar, coluna] {
                criar()->opPesquisarPeriodo(
                    QString::fromLatin1(coluna), QStringLiteral("01/03/2025"), QStringLiteral("31/03/2025"));
            });
        };
        QTest::newRow("stock entries") << periodo([] { return TClasseEntityRelatorioEntradaProdutos::New(); }, "DATA")
                                       << "INDEX (ENTRADAS_PRODUTOS_DATA)";
        QTest::newRow("stock exits") << periodo([] { return TClasseEntityRelatorioSaidaProdutos::New(); }, "DATA")
                                     << "INDEX (SAIDA_PRODUTOS_DATA)";
        QTest::newRow("reversals") << periodo([] { return TClasseEntityRelatorioVendasEstornadas::New(); }, "DATA")
                                   << "INDEX (VENDAS_ESTORNADAS_DATA)";
        QTest::newRow("sales") << periodo([] { return TClasseEntityRelatorioVendas::New(); }, "DATA_VENDA")
                               << "INDEX (VENDAS_PRODUTOS_DATA)";
        QTest::newRow("items of a sale") << Trabalho([] {
            GridModel itens(nullptr);
            TClasseEntityRelatorioVendas::New()->retornarItensVenda(7, &itens);
        }) << "INDEX (ITENS_VENDAS_VENDA)";
        const auto pedidos = [](const char *tipo) {
            return Trabalho([tipo] {
                auto p = TEntityRelatorioPedidoCompra::New();
                p->getDataInicial(QStringLiteral("01/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
                p->selecionarPedidoPorData(QString::fromUtf8(tipo), QStringLiteral("Sim"));
            });
        };
        QTest::newRow("orders by order date") << pedidos("Data do pedido") << "INDEX (PEDIDOS_COMPRAS_DATA_PEDIDO)";
        QTest::newRow("orders by delivery date")
            << pedidos("Data de entrega") << "INDEX (PEDIDOS_COMPRAS_DATA_ENTREGA)";
        QTest::newRow("overdue sale instalments")
            << Trabalho([] { TEntityRelatorioParcelasVendas::New()->parcelasAtrasadas(); })
            << "INDEX (PARCELAS_VENDAS_SITUACAO_VENC)";
        // Nearly every instalment ends up paid: the paid ones are read newest
        // first along the key, never collected through the status's index.
        QTest::newRow("paid sale instalments")
            << Trabalho([] { TEntityRelatorioParcelasVendas::New()->parcelasPagas(); }) << "ORDER DESC_PARCELAS_VENDAS";
    }
    void theStockAndSalesReportsReadThroughTheirIndexes()
    {
        QFETCH(Trabalho, trabalho);
        QFETCH(QString, indice);
        QString ultima;
        QVariantHash parametros;
        const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &p) {
            if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
                ultima = sql;
                parametros = p;
            }
        });
        trabalho();
        Fb::observarSentencas(anterior);
        const QString lido = plano(ultima, parametros);
        QVERIFY2(lido.contains(indice) && !lido.contains(QStringLiteral("NATURAL")),
            qPrintable(lido + QLatin1Char('\n') + ultima));
    }

    // The check runs on the background worker: handed over while the worker
    // is held, it has computed nothing when the call returns; once let go,
    // a table with rows and no statistics gets them, one grown by less than
    // a fifth does not, one grown by more does again, and the full run after
    // the backup computes them whatever the growth. Each run that computed
    // anything leaves its line in the log.
    // No view walks a primary key in order to answer a subquery (the
    // optimizer's choice for MIN(ID) ... WHERE <indexed column> = ? when no
    // statistics were ever computed): read for every row of the view, such
    // a walk costs the whole table each time.
    void noViewWalksAKeyInOrderInsideASubquery()
    {
        const QStringList visoes = TestDatabase::linhas(QStringLiteral(
            "select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$VIEW_BLR is not null "
            "and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1"));
        QVERIFY(!visoes.isEmpty());
        static const QRegularExpression passeioOrdenado(QStringLiteral("ORDER RDB\\$PRIMARY\\d+ INDEX \\("));
        QStringList ruins;
        for (const QString &v : visoes) {
            const QString p = plano(QStringLiteral("select * from ") + v, {});
            if (passeioOrdenado.match(p).hasMatch())
                ruins << v + QStringLiteral(": ") + p;
        }
        QVERIFY2(ruins.isEmpty(), qPrintable(ruins.join(QLatin1Char('\n'))));
    }

    void theStatisticsAreKeptInTheBackground()
    {
        const QString pk = chave();
        QFile log(TException::instance().logFile());
        const qint64 inicioLog = log.exists() ? log.size() : 0;
        auto linhasPorSeletividade = [&](const QString &indice) {
            const double s = estatistica(indice);
            return s > 0 ? qRound64(1.0 / s) : qint64(0);
        };
        auto inserir = [](int de, int ate) {
            TestDatabase::exec(QStringLiteral("execute block as declare i integer = %1; begin while (i <= %2) do begin "
                                              "insert into MENSALIDADES (ID, SITUACAO, DATA_VENCIMENTO) values (:i, "
                                              "'Nao', date '2025-03-10'); i = i + 1; end end")
                                   .arg(de)
                                   .arg(ate));
        };
        QCOMPARE(linhasPorSeletividade(pk), qint64(0));

        std::promise<void> soltar;
        std::shared_future<void> solto = soltar.get_future().share();
        const Qt::HANDLE principal = QThread::currentThreadId();
        Qt::HANDLE daTarefa = nullptr;
        SegundoPlano::enfileirar(QStringLiteral("teste"), QStringLiteral("segurar"), [solto] { solto.wait(); });
        SegundoPlano::enfileirar(
            QStringLiteral("teste"), QStringLiteral("thread"), [&daTarefa] { daTarefa = QThread::currentThreadId(); });
        EstatisticasIndices::conferir();
        QCOMPARE(linhasPorSeletividade(pk), qint64(0));
        soltar.set_value();
        SegundoPlano::aguardar();
        QVERIFY(daTarefa != nullptr && daTarefa != principal);
        QCOMPARE(linhasPorSeletividade(pk), qint64(400));
        QVERIFY(estatistica(QStringLiteral("MENSALIDADES_SITUACAO_VENC")) > 0);
        QVERIFY(estatistica(QStringLiteral("MENSALIDADES_NOME_ALUNO")) > 0);

        inserir(401, 480); // exactly a fifth more
        EstatisticasIndices::conferir();
        SegundoPlano::aguardar();
        QCOMPARE(linhasPorSeletividade(pk), qint64(400));
        inserir(481, 481);
        EstatisticasIndices::conferir();
        SegundoPlano::aguardar();
        QCOMPARE(linhasPorSeletividade(pk), qint64(481));

        TestDatabase::exec(QStringLiteral("delete from MENSALIDADES where ID > 450"));
        EstatisticasIndices::conferir(); // it shrank: nothing to do
        SegundoPlano::aguardar();
        QCOMPARE(linhasPorSeletividade(pk), qint64(481));
        EstatisticasIndices::recalcularTodas();
        SegundoPlano::aguardar();
        QCOMPARE(linhasPorSeletividade(pk), qint64(450));

        QVERIFY(log.open(QIODevice::ReadOnly));
        log.seek(inicioLog);
        const QStringList linhas = QString::fromLocal8Bit(log.readAll()).split(QStringLiteral("\r\n"));
        const QStringList nossas = linhas.filter(QStringLiteral("Estatísticas dos índices recalculadas: "));
        QCOMPARE(nossas.size(), 3);
        QVERIFY2(nossas.at(0).contains(QStringLiteral("MENSALIDADES (400 linhas)")), qPrintable(nossas.at(0)));
        // Only the tables that grew: the instalments and the fee summaries'
        // deltas their inserts added.
        QVERIFY2(nossas.at(1).endsWith(QStringLiteral("recalculadas: MENSALIDADES (481 linhas), MENS_RESUMO_DELTA (962 linhas)")),
            qPrintable(nossas.at(1)));
        QVERIFY2(nossas.at(2).contains(QStringLiteral("MENSALIDADES (450 linhas)")), qPrintable(nossas.at(2)));
    }

    // The record sheet's and the enrolment list's reads, each through the
    // index of the column it selects by ("PK": a primary key's index); the
    // list opens along the key, newest first.
    void theRecordSheetAndTheEnrolmentListReadThroughTheirIndexes()
    {
        QList<QPair<QString, QVariantHash>> lista;
        const QRegularExpression tabelas(QStringLiteral("\\b(MATRICULA|CADASTRO_ALUNO|RESPONSAVEL_ALUNO|"
                                                        "MATRICULAS_TURMAS|MATRICULA_MODULO|MATERIAIS_ESC_ALUNO)\\b"));
        const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &parametros) {
            if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive) && sql.contains(tabelas))
                lista << qMakePair(sql, parametros);
        });
        {
            auto f = TEntityRelatorioFichaCadastrAlunos::New();
            for (const char *campo : {"NOME", "ID", "MATRICULAS", "CPF"})
                f->getCampo(QString::fromLatin1(campo)).getValor(QStringLiteral("12")).sqlPesquisa();
            auto l = TEntityRelatorioListaMatricula::New();
            l->pesquisarAluno(1).pesquisarResponsavel(1).pesquisarTurmas(1).pesquisarModulos(1).pesquisarMateriais(1);
            for (const char *campo : {"ID", "ID_ALUNO", "NOME_ALUNO", "ID_PACOTE", "PACOTE"})
                l->pesquisarMatricula(QString::fromLatin1(campo), QStringLiteral("ATIVA"), QStringLiteral("12"));
            l->pesquisaEntreData(QDate(2024, 1, 1), QDate(2024, 1, 31), QStringLiteral("ATIVA"));
        }
        Fb::observarSentencas(anterior);
        QStringList lidos;
        QStringList textos;
        for (const auto &[sql, parametros] : lista) {
            lidos << plano(sql, parametros)
                         .replace(QRegularExpression(QStringLiteral("RDB\\$PRIMARY\\d+")), QStringLiteral("PK"));
            textos << sql;
        }
        // A prefix of "12" over a whole number: nine ranges, each through the index.
        const auto nove = [](const char *indice) {
            return QStringList(9, QString::fromLatin1(indice)).join(QStringLiteral(", "));
        };
        const QStringList fontes = {QStringLiteral("PLAN (RESPONSAVEL_ALUNO INDEX (RESPONSAVEL_ALUNO_ID_ALUNO))"),
            QStringLiteral("PLAN (MATRICULAS_TURMAS INDEX (MATRICULAS_TURMAS_ID_MATRICULA))"),
            QStringLiteral("PLAN (MATRICULA_MODULO INDEX (FK_MATRICULA_MODULO_MATRICULA))"),
            QStringLiteral("PLAN (MATERIAIS_ESC_ALUNO INDEX (FK_MAT_ESC_ALUNO_MATRICULA))")};
        const QStringList esperados = QStringList{QStringLiteral("PLAN (CADASTRO_ALUNO INDEX (PK))"),
                                          QStringLiteral("PLAN (MATRICULA INDEX (MATRICULA_ID_ALUNO))")}
            + fontes
            + QStringList{QStringLiteral("PLAN JOIN (V M INDEX (PK), V A INDEX (PK))"),
                QStringLiteral("PLAN SORT (JOIN (V A INDEX (CADASTRO_ALUNO_NOME), V M INDEX (MATRICULA_ID_ALUNO)))"),
                QStringLiteral("PLAN SORT (JOIN (V A INDEX (%1), V M INDEX (MATRICULA_ID_ALUNO)))").arg(nove("PK")),
                QStringLiteral("PLAN SORT (JOIN (V M INDEX (%1), V A INDEX (PK)))").arg(nove("PK")),
                QStringLiteral("PLAN SORT (JOIN (V A INDEX (CADASTRO_ALUNO_CPF), V M INDEX (MATRICULA_ID_ALUNO)))"),
                QStringLiteral("PLAN (MATRICULA ORDER DESC_MATRICULA)"),
                QStringLiteral("PLAN (CADASTRO_ALUNO INDEX (PK))")}
            + fontes
            + QStringList{QStringLiteral("PLAN (MATRICULA INDEX (%1))").arg(nove("PK")),
                QStringLiteral("PLAN (MATRICULA INDEX (%1))").arg(nove("MATRICULA_ID_ALUNO")),
                QStringLiteral("PLAN (MATRICULA INDEX (MATRICULA_NOME_ALUNO))"),
                QStringLiteral("PLAN (MATRICULA INDEX (%1))").arg(nove("MATRICULA_ID_PACOTE")),
                // The package's name has no index of its own: its search reads
                // the table.
                QStringLiteral("PLAN (MATRICULA NATURAL)"),
                QStringLiteral("PLAN (MATRICULA INDEX (MATRICULA_DATA_MATRICULA))")};
        QVERIFY2(lidos == esperados,
            qPrintable(QStringLiteral("\nplans:\n%1\nstatements:\n%2")
                           .arg(lidos.join(QLatin1Char('\n')), textos.join(QLatin1Char('\n')))));
    }

    // The month statistics read only the year asked for, whatever the
    // tables' size: the four month totals read the enrolment summary and its
    // deltas through their keys, and the employees' view reads the
    // enrolments through the index on the year of their date, and a month
    // through that index joined with the one on the month: never a whole
    // table.
    void theStatisticsReadOneYearThroughItsIndex_data()
    {
        QTest::addColumn<QStringList>("sentencas");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("indiceMes");
        const auto mes = [](const char *view) {
            return TEntityRelatorioTotaisMes(TEntityRelatorioTotaisMes::vista(QString::fromLatin1(view)))
                .sentencas()
                .mid(1);
        };
        QTest::newRow("finished") << mes("VISUALIZAR_TOTAL_FINALIZADAS") << QString() << QString();
        QTest::newRow("cancelled") << mes("VISUALIZAR_TOTAL_CANCELADAS") << QString() << QString();
        QTest::newRow("locked") << mes("VISUALIZAR_TOTAL_TRANCADAS") << QString() << QString();
        QTest::newRow("enrolments") << mes("REL_QTDE_MATRICULAS_MES") << QString() << QString();
        QTest::newRow("per employee") << TEntityRelatorioMatriculasFuncionarios().sentencas() << "MATRICULA_ANO"
                                    << "MATRICULA_MES";
    }

    void theStatisticsReadOneYearThroughItsIndex()
    {
        QFETCH(QStringList, sentencas);
        QFETCH(QString, indice);
        QFETCH(QString, indiceMes);
        QVERIFY(!sentencas.isEmpty());
        bool mes = false;
        for (const QString &sql : sentencas) {
            QVariantHash parametros{{QStringLiteral("A"), QStringLiteral("2024")}};
            const bool doMes = sql.contains(QStringLiteral(":M"));
            if (doMes)
                parametros.insert(QStringLiteral("M"), QStringLiteral("8"));
            mes = mes || doMes;
            const QString p = plano(sql, parametros);
            QVERIFY2(!p.contains(QStringLiteral("NATURAL")), qPrintable(sql + QStringLiteral(": ") + p));
            if (indice.isEmpty()) {
                // The summary's two tables, each by its key, and nothing else.
                static const QRegularExpression tabela(QStringLiteral("(\\w+) (INDEX|NATURAL|ORDER)"));
                QStringList lidas;
                for (auto i = tabela.globalMatch(p); i.hasNext();)
                    lidas << i.next().captured(1);
                QVERIFY2(lidas == (QStringList{QStringLiteral("MATR_RESUMO"), QStringLiteral("MATR_RESUMO_DELTA")})
                        && p.contains(QStringLiteral("MATR_RESUMO INDEX (MATR_RESUMO_CHAVE)"))
                        && p.contains(QStringLiteral("MATR_RESUMO_DELTA INDEX (MATR_RESUMO_DELTA_CHAVE)")),
                    qPrintable(sql + QStringLiteral(": ") + p));
                continue;
            }
            const QStringList esperados = doMes ? QStringList{indice, indiceMes} : QStringList{indice};
            // The index list of the one table the view reads, in either order.
            static const QRegularExpression lista(QStringLiteral("INDEX \\(([^)]*)\\)"));
            const QRegularExpressionMatch m = lista.match(p);
            QStringList usados = m.hasMatch() ? m.captured(1).split(QStringLiteral(", ")) : QStringList{};
            usados.sort();
            QStringList ordenados = esperados;
            ordenados.sort();
            QVERIFY2(usados == ordenados, qPrintable(sql + QStringLiteral(": ") + p));
        }
        QVERIFY(mes);
    }

    // What the first screen of every window the menu opens reads: no
    // statement reads a table in stored order, but for the tables a school
    // keeps few rows in by their nature, each named here with the reason.
    // A count of every row a list holds (its footer's total) reads them all
    // whatever the plan, and is not a first screen's read.
    void noFirstScreenReadsATableInStoredOrder()
    {
        static const QHash<QString, QString> pequenas{
            {QStringLiteral("RDB$DATABASE"), QStringLiteral("the engine's one row")},
            {QStringLiteral("DADOS_EMPRESA"), QStringLiteral("the school's own record, one row")},
            {QStringLiteral("CONFIG_NOTAS"), QStringLiteral("the grading settings, one row")},
            {QStringLiteral("MARKETING"), QStringLiteral("the ways a student heard of the school, a dozen")},
            {QStringLiteral("TURMAS"), QStringLiteral("the school's classes, some tens")},
            {QStringLiteral("MODULOS"), QStringLiteral("the course modules, some tens")},
            {QStringLiteral("PACOTE"), QStringLiteral("the courses on sale, some tens")},
            {QStringLiteral("MATERIAIS_ESCOLARES"), QStringLiteral("the kinds of school material, some tens")},
            {QStringLiteral("CADASTRO_PROFESSORES"), QStringLiteral("the teachers, some tens")},
            {QStringLiteral("CADASTRO_FUNCIONARIOS"), QStringLiteral("the staff, some tens")},
            {QStringLiteral("AGENDA_CONTATOS"), QStringLiteral("the school's phone book, listed as recorded")},
            // Not small: a row per teacher and day worked. The hours window
            // opens on the monthly totals of every teacher and month, which
            // no index serves yet; it is read whole.
            {QStringLiteral("HORAS_TRABALHADAS_PROF"), QStringLiteral("the hours window's totals of every month")},
        };
        // The windows read the program's settings when made.
        TestProgramDir programa(TestDatabase::fresh());
        static const QRegularExpression natural(QStringLiteral("(?:\\(|, )([A-Z0-9_$ ]+?) NATURAL"));
        static const QRegularExpression contagem(
            QStringLiteral("^select count\\(\\*\\) from"), QRegularExpression::CaseInsensitiveOption);
        QStringList ruins;
        int janelas = 0;
        for (const Tela &t : RegistroTelas::telas()) {
            if (!t.construida() || t.menu.categoria.isEmpty())
                continue;
            QList<QPair<QString, QVariantHash>> lidas;
            const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &parametros) {
                if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)
                    && !contagem.match(sql.trimmed()).hasMatch())
                    lidas << qMakePair(sql, parametros);
            });
            {
                ScriptedDialogs dialogs;
                std::unique_ptr<QDialog> janela(t.criar({}));
                janela->show();
                QCoreApplication::processEvents();
                SegundoPlano::aguardar();
                QCoreApplication::processEvents();
            }
            Fb::observarSentencas(anterior);
            ++janelas;
            for (const auto &[sql, parametros] : lidas) {
                const QString p = plano(sql, parametros);
                for (const QRegularExpressionMatch &m : natural.globalMatch(p)) {
                    // A table's own name, or a view's and the table's alias.
                    const QStringList fonte = m.captured(1).split(QLatin1Char(' '));
                    const QString tabela = fonte.size() > 1
                        ? SqlDataSet::scalar(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$VIEW_RELATIONS "
                                                            "where RDB$VIEW_NAME = :v and RDB$CONTEXT_NAME = :a"),
                              {{QStringLiteral("v"), fonte.first()}, {QStringLiteral("a"), fonte.last()}})
                              .toString()
                        : fonte.first();
                    if (!pequenas.contains(tabela))
                        ruins << t.rota + QStringLiteral(" (") + tabela + QStringLiteral("): ") + p
                                + QStringLiteral("\n    ") + sql.simplified();
                }
            }
        }
        QVERIFY(janelas > 40);
        ruins.removeDuplicates();
        QVERIFY2(ruins.isEmpty(), qPrintable(ruins.join(QLatin1Char('\n'))));
    }
};

BRV_TEST_MAIN(TestPlanos)
#include "tst_planos.moc"
