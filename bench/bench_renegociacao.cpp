// The fee renegotiation on the benchmark school of 1 000 000 instalments:
// opening the window, choosing an enrolment, and a confirmation replacing 12
// open instalments by 12, each beside the plain SQL that reads or writes the
// same rows on the same connection.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Firebird.h"
#include "Form.Renegociar.Mensalidade.h"
#include "Registro.Subsistemas.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// An enrolment in the middle of the school (54 321 at the default size).
const int kMatricula = int(Bench::escala().matriculas() * 54321 / 100000);
const int kTela = 50;

// Only the success message is expected.
class Silencio : public Dialogs
{
public:
    // Any other text is printed and the run goes on, so a refused confirmation shows up in the
    // output without stopping the benchmark.
    void message(Kind, const QString &, const QString &text) override
    {
        if (text != QStringLiteral("Operação realizada com sucesso!!!"))
            std::printf("unexpected message: %s\n", qPrintable(text));
    }
    // Answers yes at once, so a confirmation never waits for a user.
    bool question(const QString &, const QString &) override { return true; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// The ratio is printed for reading; no limit in milliseconds and no ratio limit is passed on with
// it.
void report(const char *what, double ours, double raw)
{
    std::printf("%-44s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, ours, raw, ours / raw);
    Bench::meta(QByteArray("renegotiation: ") + what, ours, 0, raw);
}

// The caller builds the window, so whether construction is timed depends on where the caller does
// it. Events are processed here so that the work queued by show() is done before returning.
void abrir(TFormRenegociarMensalidade &janela)
{
    janela.show();
    QCoreApplication::processEvents();
}

// The enrolment searched by its number and clicked in the student list.
void escolher(TFormRenegociarMensalidade &janela)
{
    janela.cbPesquisar->setCurrentIndex(1);
    janela.SearchBox2->setText(QString::number(kMatricula));
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack. The search has therefore been handled when the row is selected below.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.SearchBox2, &enter);
    janela.DBGrid2->selectRow(0);
    // Selecting a row from code does not emit clicked, so the signal is sent by hand. The search
    // must have left at least one row for index(0, 0) to stand for the enrolment.
    emit janela.DBGrid2->clicked(janela.DBGrid2->model()->index(0, 0));
    QCoreApplication::processEvents();
}

// What the window reads to open, as plain statements.
void abrirPlano()
{
    Bench::ler(QStringLiteral("select A.ID, A.NOME, A.CPF, A.RG, M.ID, M.SITAUCAO_MATRICULA, M.ID_PACOTE "
                              "from MATRICULA M join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO where A.ID = 0"),
        {}, kTela, 7);
    Bench::ler(QStringLiteral("select * from DADOS_EMPRESA order by ID desc"), {}, kTela, 10);
    Bench::ler(QStringLiteral("select * from RENEGOCIACAO_MENSALIDADES order by ID desc"), {}, kTela, 14);
    Bench::ler(QStringLiteral("select * from MATRICULA order by ID desc"), {}, kTela, 20);
}

// What choosing reads, as plain statements.
void escolherPlano()
{
    const QVariantHash m{{QStringLiteral("m"), kMatricula}};
    // Joins the two tables directly by enrolment number. main also times the same enrolment
    // through VISUALIZAR_ALUNOS_MATRIC_001, for comparison.
    Bench::ler(QStringLiteral("select A.ID, A.NOME, A.CPF, A.RG, M.ID, M.SITAUCAO_MATRICULA, M.ID_PACOTE "
                              "from MATRICULA M join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO where M.ID = :m"),
        m, kTela, 7);
    Bench::ler(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = :m and SITUACAO = 'Nao'"), m, kTela, 23);
    Bench::ler(QStringLiteral("select * from MATRICULA where ID = :m"), m, kTela, 20);
    Bench::ler(QStringLiteral("select * from RENEGOCIACAO_MENSALIDADES where MATRICULA = :m"), m, kTela, 14);
}

// The enrolment's 12 open rows replaced by 12, as plain statements in one
// transaction, then read again.
QList<int> abertas()
{
    // Collects the ids of the open instalments and changes nothing; confirmarPlano does the
    // replacing. main calls this before starting its timer, so the lookup does not count against
    // the plain side. With nothing open the list is empty.
    QList<int> ids;
    {
        // The inner block ends the read transaction before the ids are returned, so it is gone
        // when confirmarPlano starts writing. The command is declared after the transaction it
        // uses and so is destroyed before it.
        Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
        Fb::Comando c(t, QStringLiteral("select ID from MENSALIDADES where ID_MATRICULA = :m and SITUACAO = 'Nao'"),
            {{QStringLiteral("m"), kMatricula}});
        c.executar();
        QVector<QVariant> linha;
        while (c.proxima(linha))
            ids << linha.at(0).toInt();
    }
    return ids;
}

// One write transaction holds the renegotiation record, the deletes and the 12 new instalments, so
// they take effect together at the commit.
void confirmarPlano(const QList<int> &ids)
{
    Fb::Transacao tr(Database::connection(), Fb::Modo::Escrita);
    auto executar = [&](const QString &sql, const QVariantHash &p) {
        Fb::Comando c(tr, sql, p);
        c.executar();
    };
    // The new ID comes from the row that the procedure returns. The amounts are fixed and agree
    // with each other: 12 instalments of 150 make 1800.
    executar(
        QStringLiteral("insert into RENEGOCIACAO_MENSALIDADES (ID, ID_ALUNO, MATRICULA, MOTIVO, "
                       "QTDE_PARCELAS_ANTERIOR, QTDE_PARCELAS_ATUAL, VALOR_PARCELA_ANTERIOR, VALOR_PARCELA_ATUAL, "
                       "VALOR_TOTAL_ANTERIOR, VALOR_TOTAL_ATUAL, DATA, HORA, ID_FUNCIONARIO, OBS) select ID, 1, :m, "
                       "'BENCH', 12, 12, '150', '150', '1800', '1800', current_date, current_time, 1, '' "
                       "from SP_GEN_RENEGOCIACAO_MENSALIDADE"),
        {{QStringLiteral("m"), kMatricula}});
    // The enrolment and the state are checked again next to the id, so a row that is no longer
    // open would stay. An empty list skips the deletes, but the 12 inserts below still run.
    for (const int id : ids)
        executar(QStringLiteral("delete from MENSALIDADES where ID = :id and ID_MATRICULA = :m and SITUACAO = 'Nao'"),
            {{QStringLiteral("id"), id}, {QStringLiteral("m"), kMatricula}});
    // The first instalment falls due one month from today and the twelfth twelve months from
    // today. All are written as 'Nao', which is what lets the next call of abertas() find 12
    // again.
    for (int i = 1; i <= 12; ++i)
        executar(
            QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, "
                           "VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, OBS) select ID, 1, 'ALUNO', "
                           ":m, 12, '150', :i, dateadd(:i month to current_date), 'Nao', "
                           "'Parcela renegociada' from SP_GEN_MENSALIDADES_ID"),
            {{QStringLiteral("m"), kMatricula}, {QStringLiteral("i"), i}});
    tr.commit();
    // Read after the commit, because Firebird does not show uncommitted rows to another
    // transaction.
    Bench::ler(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = :m and SITUACAO = 'Nao'"),
        {{QStringLiteral("m"), kMatricula}}, kTela, 23);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Handed over by address, so it must outlive the windows. It is declared before them in main
    // and is therefore destroyed after them.
    Silencio silencio;
    Dialogs::install(&silencio);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    {
        QElapsedTimer t;
        t.start();
        // The school has to exist before the statements below, which adjust one of its enrolments.
        if (!Bench::gerarEscola())
            return 1;
        std::printf("generated the school in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    // The series draws ids past the generated ones; the enrolment owes 12.
    Bench::executar(QStringLiteral("alter sequence GEN_MENSALIDADES_ID restart with %1")
                        .arg(2 * Bench::escala().mensalidades()));
    // Reopens whatever instalments of this enrolment were generated as paid, so that they all
    // count as owed.
    Bench::executar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Nao', VALOR_PAGO = null, DATA_PAGAMENTO = null "
                                   "where ID_MATRICULA = :m"),
        {{QStringLiteral("m"), kMatricula}});
    // Copies instalments 1 and 2 as 11 and 12, due ten months later, which brings the ten of the
    // enrolment to twelve. With 1 000 000 instalments their ids are 1 500 001 and 1 500 002, above
    // the generated ones and below the restarted sequence, so neither collides.
    Bench::executar(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                   "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                   "select %1 + NUMERO_PARCELA, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, 12, 150, "
                                   "10 + NUMERO_PARCELA, dateadd(10 month to DATA_VENCIMENTO), 'Nao' from MENSALIDADES "
                                   "where ID_MATRICULA = :m and NUMERO_PARCELA <= 2")
                        .arg(3 * Bench::escala().mensalidades() / 2),
        {{QStringLiteral("m"), kMatricula}});
    {
        // Firebird does not refresh index selectivity by itself after a bulk load, and the
        // optimizer relies on it to choose plans. The names are gathered and the data set closed
        // before any index is recalculated. trim removes the padding of the name column, and the
        // filter leaves out system indexes.
        SqlDataSet lista;
        lista.setSQL(
            QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        lista.open();
        QStringList indices;
        for (lista.first(); !lista.eof(); lista.next())
            indices << lista.field(0).asString();
        lista.close();
        for (const QString &i : indices)
            Bench::executar(QStringLiteral("set statistics index %1").arg(i));
    }

    const int runs = 15;
    {
        // A window opened and used once, then destroyed at the end of the block. With the two
        // plain calls after it, both sides start their medians warm.
        TFormRenegociarMensalidade aquecer;
        abrir(aquecer);
        escolher(aquecer);
    }
    abrirPlano();
    escolherPlano();

    report("opening the window",
        Bench::medianMs(runs,
            [] {
                // Building and destroying the window are both inside the timed call.
                TFormRenegociarMensalidade janela;
                abrir(janela);
            }),
        Bench::medianMs(runs, [] { abrirPlano(); }));

    // One window serves all the remaining measures, so its opening is not timed again.
    TFormRenegociarMensalidade janela;
    abrir(janela);
    {
        // Printed for comparison and not recorded as a result, hence the smaller number of runs.
        const double visao = Bench::medianMs(5, [] {
            Bench::ler(QStringLiteral("select * from VISUALIZAR_ALUNOS_MATRIC_001 where MATRICULAS = :m"),
                {{QStringLiteral("m"), kMatricula}}, kTela, 7);
        });
        std::printf("%-44s (for comparison) plain SQL %8.2f ms\n", "the enrolment through the view itself", visao);
    }
    report("choosing an enrolment (search and click)", Bench::medianMs(runs, [&] { escolher(janela); }),
        Bench::medianMs(runs, [] { escolherPlano(); }));

    const int listadas = janela.DBGrid1->model()->rowCount();
    std::printf("the enrolment lists %d open instalments\n", listadas);
    // Each confirmation replaces the 12 open rows by 12 new ones, so the
    // next run finds 12 again.
    std::vector<double> programa;
    for (int r = 0; r < runs; ++r) {
        // The previous confirmation replaced the rows, so the enrolment is chosen again to list
        // the new ones. This and filling in the reason come before the timer, which covers the
        // click on save and the events it leaves queued.
        escolher(janela);
        janela.sbNovo->click();
        janela.edtMotivo->setText(QStringLiteral("BENCH"));
        QElapsedTimer t;
        t.start();
        janela.sbSalvar->click();
        QCoreApplication::processEvents();
        programa.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sorted so that the middle element is the median: with 15 runs that is index 7, with seven
    // times on either side.
    std::sort(programa.begin(), programa.end());
    std::vector<double> plano;
    for (int r = 0; r < runs; ++r) {
        const QList<int> ids = abertas();
        QElapsedTimer t;
        t.start();
        confirmarPlano(ids);
        plano.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(plano.begin(), plano.end());
    report("confirming 12 instalments replaced by 12", programa[programa.size() / 2], plano[plano.size() / 2]);
    // Thirty replacements of 12 by 12 should leave 12. Another number means that some run did not
    // replace what it found.
    std::printf("open instalments after the runs: %lld\n",
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = %1 and SITUACAO = 'Nao'")
                          .arg(kMatricula)));
    return Bench::concluir();
}
