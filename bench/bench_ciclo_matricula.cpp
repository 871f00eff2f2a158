// Locking an enrolment on the benchmark school (50 000 students, 1 000 000
// instalments) with 200 000 class rows: the lock chain of the lock dialog
// (the row, the status, three history rows, the class removal, 24
// instalments of which the open ones are cancelled, the log line) in one
// operation, beside the same plain statements in one transaction. Then a
// new enrolment saved through its operation (the row, one module, one
// material and its stock, 12 monthly instalments and the fee, the log line),
// beside the page's former save and the same plain statements.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Matricula.Trancar.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Interface.Mensalidades.h"
#include "Operacoes.Matricula.h"
#include "Firebird.h"
#include "Registro.Subsistemas.h"
#include "Servicos.h"
#include "Sessao.h"
#include <QApplication>
#include <QComboBox>
#include "Edit.Data.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Only the success boxes are expected.
class Silencio : public Dialogs
{
public:
    // Nothing is shown and nothing waits for a click, so the run cannot stall on a box. An
    // unexpected text goes to stderr and the run goes on, which means a refusal that comes as a
    // box must be looked for there.
    void message(Kind, const QString &, const QString &text) override
    {
        // The match is on the full text, accents and the three exclamation marks included, so a
        // change of wording in the program makes its success box print here as unexpected.
        if (text != QStringLiteral("Matrícula trancada com sucesso!!!")
            && text != QStringLiteral("Operação realizada com sucesso!!!"))
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    // Answering yes lets a step that asks for confirmation go on as if the user had accepted it.
    bool question(const QString &, const QString &) override { return true; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// The measured enrolments (each with a student of the same id) start past
// every student and enrolment the school holds, whatever its size; read from
// the data once the school is loaded.
int primeiraMatricula = 0;

// The lock dialog's main button on one enrolment: its entity is made, and
// its new row started, when the dialog opens.
void programa(iTrancarMatricula &entidade, int m)
{
    // The controls stand in for the dialog's fields and are passed on by address, so they must
    // live until the chain below has run. The number m fills both the student and the enrolment
    // field because the measured rows are seeded with equal ids.
    QLineEdit aluno(QString::number(m)), matricula(QString::number(m)), nome(QStringLiteral("ALUNO BENCH")),
        data(QStringLiteral("10/03/2025")), hora(QStringLiteral("09:30:00")), motivo(QStringLiteral("MUDANÇA")),
        periodo(QStringLiteral("6 MESES")), obs;
    // Opened before the first setter and committed after the log line, so that the whole lock is
    // timed as one operation, as in the plain version.
    Database::Transaction operacao;
    // The setters fill the row that aberta() started, so they come before gravar(). The class
    // history is saved before the classes are removed, since it is taken from the class rows, as
    // the insert from select in plano() shows.
    entidade.getID_ALUNO(&aluno)
        .getID_MATRICULA(&matricula)
        .getNOME_ALUNO(&nome)
        .getDATA_TRANCADO(&data)
        .getHORA_TRANCADO(&hora)
        .getID_MOTIVO(1)
        .getMOTIVO(&motivo)
        .getPERIODO_PARA_RETORNO(&periodo)
        .getOBS(&obs)
        .gravar()
        .cancelarMatricula(&matricula)
        .salvarHistoricoturmas(&matricula)
        .removerTurmasMatricula(&matricula)
        .cancelarMensalidades(&matricula);
    TFactory::New()->logEventos()->gravarLog(QStringLiteral("Trancou a Matrícula: %1 ALUNO BENCH").arg(m));
    operacao.commit();
}

// The lock through the enrolment operation, as the lock windows now give it.
void trancarPorOperacao(int m)
{
    // The request carries the same date, time, reason and return period as programa(), so the two
    // timings compare equal work. No transaction is opened here, in contrast to programa(): the
    // call to mudar() is measured as it stands.
    OperacoesMatricula::PedidoMudanca p;
    p.mudanca = OperacoesMatricula::Mudanca::Trancar;
    p.idAluno = m;
    p.nomeAluno = QStringLiteral("ALUNO BENCH");
    p.idMatricula = m;
    p.data = QDate(2025, 3, 10);
    p.hora = QTime(9, 30);
    p.idMotivo = 1;
    p.motivo = QStringLiteral("MUDANÇA");
    p.periodoRetorno = QStringLiteral("6 MESES");
    OperacoesMatricula::mudar(p);
}

// A dialog's entity, its row started.
std::shared_ptr<iTrancarMatricula> aberta()
{
    // The entity must come back with its new row already started, because programa() goes straight
    // to the setters. Keeping this apart lets emRodizio() run it as the untimed preparation of the
    // step.
    auto entidade = TClasseEntityTrancarMatricula::New();
    entidade->inserir();
    return entidade;
}

// The same work as plain statements through the client library.
void plano(int m)
{
    // Everything below runs in this one write transaction up to the commit at the end, so the cost
    // of committing is paid once, as in the lock chain.
    Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
    // One parameter is enough for both ids: the insert below uses :m as ID_ALUNO and as
    // ID_MATRICULA, which holds for the seeded enrolments alone.
    const QVariantHash id{{QStringLiteral("m"), m}};
    // A new command is made for each statement, so its preparation is part of the measured time.
    auto sql = [&t](const QString &texto, const QVariantHash &p) {
        Fb::Comando c(t, texto, p);
        c.executar();
        // A select has to be read to its end for its work to be done. The test looks at the start
        // of the text, in lower case, so the history statement, an insert fed by a select, is not
        // fetched from.
        if (texto.startsWith(QLatin1String("select"))) {
            QVector<QVariant> linha;
            while (c.proxima(linha)) { }
        }
    };
    // Firebird locks a row under "with lock" as it is fetched, so the read loop in the helper is
    // what takes the lock. It comes first so that the enrolment is held before anything about it
    // changes.
    sql(QStringLiteral("select ID_ALUNO, SITAUCAO_MATRICULA from MATRICULA where ID = :m with lock"), id);
    sql(QStringLiteral("insert into MATRICULAS_TRANCADAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_TRANCADO, "
                       "HORA_TRANCADO, ID_MOTIVO, MOTIVO, PERIODO_PARA_RETORNO, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS) "
                       "values (next value for GEN_MATRICULAS_TRANCADAS_ID, :m, 'ALUNO BENCH', :m, '2025-03-10', "
                       "'09:30:00', 1, 'MUDANÇA', '6 MESES', 1, 'ADMIN', '')"),
        id);
    sql(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = 'Trancada' where ID = :m"), id);
    // Writes one history row per class row of the enrolment, so three for a measured one.
    sql(QStringLiteral("insert into HISTORICO_ALUNOS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, DIA, "
                       "ID_HORARIO, HORARIO, ID_SALA, SALA, DATA_REMOCAO, TIPO) select next value for "
                       "GEN_HISTORICO_ALUNOS_TURMAS_ID, ID_ALUNO, ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, DIAS, "
                       "ID_HORARIO, HORARIOS, ID_SALA, SALA, current_date, 'Trancada' from MATRICULAS_TURMAS where "
                       "ID_MATRICULA = :m"),
        id);
    // Must follow the history insert, which reads these same rows; the other way round it would
    // find none and no history would be kept.
    sql(QStringLiteral("delete from MATRICULAS_TURMAS where ID_MATRICULA = :m"), id);
    // The filter on 'Nao' leaves the paid instalments as they are. Of the 24 seeded, numbers 1 to
    // 8 are 'Sim', so 16 rows change.
    sql(QStringLiteral("update MENSALIDADES set SITUACAO = 'CANCELADA' where ID_MATRICULA = :m and SITUACAO = 'Nao'"),
        id);
    sql(QStringLiteral("insert into LOG_EVENTOS (ID, OPERACAO) values (next value for GEN_LOG_EVENTOS_ID, "
                       "'Trancou a Matrícula')"),
        {});
    t.commit();
}

// The student given the measured new enrolments (also the id of their
// package and material): past the measured enrolments and every package and
// material the school holds.
int alunoMatricula = 0;

// The enrolment page of a new enrolment as the window hands it over.
OperacoesMatricula::PedidoMatricula pedido()
{
    // These values are repeated in PaginaAntiga and in matriculaPlana(). Change them in all three
    // places, or the ratios compare different work. The figures agree with each other: 12
    // instalments of 100 make the 1200 of the package, and the fee of 80 comes on top.
    OperacoesMatricula::PedidoMatricula p;
    p.idAluno = alunoMatricula;
    p.nomeAluno = QStringLiteral("ALUNO MATRICULA");
    p.tipoMatricula = QStringLiteral("NOVA MATRÍCULA");
    p.idPacote = alunoMatricula;
    p.pacote = QStringLiteral("PACOTE BENCH");
    p.dataMatricula = QDate(2025, 3, 10);
    p.valorTotalPacote = Money::fromInt(1200);
    p.valorTotalPacoteDesconto = Money::fromInt(1200);
    p.valorTotalParcelado = Money::fromInt(1200);
    p.valorPorParcela = Money::fromInt(100);
    p.quantidadeParcelas = 12;
    p.dataInicio = QDate(2025, 3, 17);
    p.dataTermino = QDate(2026, 3, 17);
    p.vencimentoAPartir = QDate(2025, 4, 10);
    p.duracaoMediaCurso = 12.0;
    p.valorMatricula = Money::fromInt(80);
    p.vencimentoMatricula = QDate(2025, 3, 10);
    p.modulosIncluir = {{alunoMatricula, QStringLiteral("MODULO BENCH")}};
    // With a quantity of 1 the material's price and its total are both 45, the same pair the
    // former save and the plain insert write.
    p.materiaisIncluir = {
        {alunoMatricula, QStringLiteral("APOSTILA BENCH"), Money::fromInt(45), Money::fromInt(45), 1}};
    return p;
}

// The same new enrolment as the student window saved it before the
// operation: its entities made when the window opened, the page's controls
// handed to their setters inside one transaction.
struct PaginaAntiga
{
    // The entities are members, made once and used again by every salvar(), which starts a new row
    // on them with inserir(). Their creation therefore stays out of the timing, like the opening
    // of the window.
    std::shared_ptr<iCadastroMatricula> matricula = TClasseEntityCadastroMatricula::New();
    std::shared_ptr<iCadastrarMatriculasModulos> modulos = TClasseEntityModulosMatriculas::New();
    std::shared_ptr<iCadastroMatriculasMateriaisEscolares> materiais = TClasseEntityMatriculaMateriais::New();
    std::shared_ptr<iCadastroMatriculaParcelas> parcelas = Servicos::criar<iCadastroMatriculaParcelas>();
    QComboBox tipo, carne;
    QLineEdit pacote{QStringLiteral("PACOTE BENCH")}, data{QStringLiteral("10/03/2025")},
        quantidade{QStringLiteral("12")}, inicio{QStringLiteral("17/03/2025")}, termino{QStringLiteral("17/03/2026")},
        duracao{QStringLiteral("12")}, situacao{QStringLiteral("ATIVA")}, consultor, obs,
        vencimentoTaxa{QStringLiteral("10/03/2025")}, dias, horas;
    TEditMoeda total, desconto, parcelado, porParcela, taxa;
    TEditData vencimento;

    PaginaAntiga()
    {
        // The controls whose content cannot be given in their initialisers are filled here, once,
        // so that salvar() measures the reading of the page and not its filling.
        vencimento.setDate(QDate(2025, 4, 10));
        tipo.addItem(QStringLiteral("NOVA MATRÍCULA"));
        carne.addItem(QStringLiteral("NAO"));
        // Pairs each money field with its amount in whole units; the amounts are those of
        // pedido().
        for (auto [e, v] : {std::pair{&total, 1200}, std::pair{&desconto, 1200}, std::pair{&parcelado, 1200},
                 std::pair{&porParcela, 100}, std::pair{&taxa, 80}})
            e->setValor(Money::fromInt(v));
    }

    void salvar()
    {
        // Covers the four entities and the log line, so the former save pays for one commit, like
        // the plain statements it is set beside.
        Database::Transaction operacao;
        // The enrolment is written first because its id is needed by the module, the material and
        // the instalments that follow.
        matricula->inserir()
            .getID_ALUNO(alunoMatricula)
            .getNOME_ALUNO(QStringLiteral("ALUNO MATRICULA"))
            .getTIPO_MATRICULA(&tipo)
            .getID_PACOTE(alunoMatricula)
            .getPACOTE(&pacote)
            .getDATA_MATRICULA(&data)
            .getVALOR_TOTAL_PACOTE(&total)
            .getVALOR_TOTAL_PACOTE_DESCONTO(&desconto)
            .getVALOR_TOTAL_PARCELADO(&parcelado)
            .getVALOR_POR_PARCELA(&porParcela)
            .getQUANTIDADE_PARCELAS(&quantidade)
            .getDATA_INICIO_CURSO(&inicio)
            .getDATA_TERMINO_CURSO(&termino)
            .getVENCIMENTO_A_PARTIR(&vencimento)
            .getDURACAO_MEDIA_CURSO(&duracao)
            .getSITAUCAO_MATRICULA(&situacao)
            .getID_CONSULTOR(QStringLiteral("0"))
            .getCONSULTOR(&consultor)
            .getOBS(&obs)
            .getNUMERO_CONTRATO()
            .getVALOR_MATRICULA(&taxa)
            .getDATA_VENCIMENTO_MATRICULA(&vencimentoTaxa)
            .getQTDE_DIAS_SEMANA(&dias)
            .getQTDE_HORAS_SEMANA(&horas)
            .getCARNE_ENTREGUE(&carne)
            .gravar();
        // The id is read back from the entity's own data after gravar(), not from a second query.
        const int id = matricula->dados().fieldByName(QStringLiteral("ID")).asInteger();
        modulos->inserir()
            .getID_ALUNO(alunoMatricula)
            .getNOME_ALUNO(QStringLiteral("ALUNO MATRICULA"))
            .getID_MATRICULA(id)
            .getID_MODULO(alunoMatricula)
            .getMODULO(QStringLiteral("MODULO BENCH"))
            .gravar();
        // The stock goes down by the same quantity, 1, that the material row records, and inside
        // the same transaction, so the two are committed together.
        materiais->inserir()
            .getID_ALUNO(alunoMatricula)
            .getNOME_ALUNO(QStringLiteral("ALUNO MATRICULA"))
            .getID_MATRICULA(id)
            .getID_PRODUTO(alunoMatricula)
            .getPRODUTO(QStringLiteral("APOSTILA BENCH"))
            .getVALOR_MATERIAL(Money::fromInt(45))
            .getVALOR_TOTAL(Money::fromInt(45))
            .getQUANTIDADE(1)
            .gravar()
            .decrementarEstoque(alunoMatricula, 1);
        // Student and enrolment are set once and serve both calls of gerarParcelas() below; the
        // count, value, first due date and note are set anew before each call.
        parcelas->getID_ALUNO(alunoMatricula).getID_MATRICULA(id).getNOME_ALUNO(QStringLiteral("ALUNO MATRICULA"));
        parcelas->getQUANTIDADE_PARCELAS(12)
            .getVALOR_PARCELA(Money::fromInt(100))
            .getDATA_VENCIMENTO(QStringLiteral("10/04/2025"))
            .getOBS(QString())
            .gerarParcelas();
        // The fee is an instalment of its own, told apart by its note. With the 12 monthly ones
        // this makes 13 rows per enrolment, the number the check at the end of main() relies on.
        parcelas->getQUANTIDADE_PARCELAS(1)
            .getVALOR_PARCELA(Money::fromInt(80))
            .getDATA_VENCIMENTO(QStringLiteral("10/03/2025"))
            .getOBS(QStringLiteral("Valor da matricula"))
            .gerarParcelas();
        TFactory::New()->logEventos()->gravarLog(
            QStringLiteral("Salvou as alterações / edições da matrícula: %1 Aluno: ALUNO MATRICULA").arg(id));
        operacao.commit();
    }
};

// The same new enrolment as plain statements through the client library.
void matriculaPlana()
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
    // Unlike the helper in plano(), this one fetches nothing: the statements given to it are
    // inserts and an update. The number is drawn by a separate command whose row is read by hand.
    auto sql = [&t](const QString &texto, const QVariantHash &p = {}) {
        Fb::Comando c(t, texto, p);
        c.executar();
    };
    // The id is drawn before the insert because four kinds of rows share it. RDB$DATABASE is
    // Firebird's one-row system table, so the select takes exactly one number from the generator.
    Fb::Comando gerador(t, QStringLiteral("select next value for GEN_MATRICULA_ID from RDB$DATABASE"), {});
    gerador.executar();
    QVector<QVariant> linha;
    gerador.proxima(linha);
    // The base parameters of every statement below: :m is the new enrolment, and :a serves as
    // student, package, module and material id alike, since the bench gives them one number.
    const QVariantHash m{{QStringLiteral("m"), linha.value(0)}, {QStringLiteral("a"), alunoMatricula}};
    sql(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, TIPO_MATRICULA, ID_PACOTE, PACOTE, "
                       "VALOR_TOTAL_PACOTE, VALOR_TOTAL_PACOTE_DESCONTO, VALOR_TOTAL_PARCELADO, VALOR_POR_PARCELA, "
                       "QUANTIDADE_PARCELAS, DURACAO_MEDIA_CURSO, SITAUCAO_MATRICULA, ID_CONSULTOR, CONSULTOR, "
                       "NUMERO_CONTRATO, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS, VALOR_MATRICULA, QTDE_DIAS_SEMANA, "
                       "QTDE_HORAS_SEMANA, CARNE_ENTREGUE, DATA_MATRICULA, DATA_INICIO_CURSO, DATA_TERMINO_CURSO, "
                       "VENCIMENTO_A_PARTIR, DATA_VENCIMENTO_MATRICULA) values (:m, :a, 'ALUNO MATRICULA', "
                       "'NOVA MATRÍCULA', :a, 'PACOTE BENCH', 1200, 1200, 1200, 100, 12, 12, 'ATIVA', 0, '', "
                       "uuid_to_char(gen_uuid()), 1, 'ADMIN', '', 80, 0, 0, 'NAO', '2025-03-10', '2025-03-17', "
                       "'2026-03-17', '2025-04-10', '2025-03-10')"),
        m);
    sql(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_MODULO, MODULO) "
                       "values (next value for GEN_MATRICULA_MODULO_ID, :a, 'ALUNO MATRICULA', :m, :a, "
                       "'MODULO BENCH')"),
        m);
    sql(QStringLiteral("insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_PRODUTO, PRODUTO, "
                       "VALOR, QUANTIDADE, VALOR_TOTAL) values (next value for GEN_MATERIAIS_ESC_ALUNO_ID, :a, "
                       "'ALUNO MATRICULA', :m, :a, 'APOSTILA BENCH', 45, 1, 45)"),
        m);
    sql(QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = QUANTIDADE - 1 where ID = :a"), m);
    // One text for the monthly instalments and the fee, which differ just in number, value, due
    // date and note.
    const QString parcela = QStringLiteral(
        "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, NUMERO_PARCELA, VALOR_PARCELA, "
        "DATA_VENCIMENTO, SITUACAO, OBS) values (next value for GEN_MENSALIDADES_ID, :a, 'ALUNO MATRICULA', :m, :n, "
        ":v, :d, 'Nao', :o)");
    for (int k = 1; k <= 12; ++k) {
        // A copy per instalment keeps the base map free of :n, :v, :d and :o, so the fee below
        // starts from the same two parameters.
        QVariantHash p = m;
        p.insert(QStringLiteral("n"), k);
        p.insert(QStringLiteral("v"), 100);
        // Counting from k - 1 puts the first instalment on the start date itself: k = 1 gives 10
        // April 2025 and k = 12 gives 10 March 2026.
        p.insert(QStringLiteral("d"), QDate(2025, 4, 10).addMonths(k - 1));
        p.insert(QStringLiteral("o"), QString());
        sql(parcela, p);
    }
    // The fee is numbered 1, as is the first monthly instalment, so NUMERO_PARCELA alone does not
    // identify a row of this enrolment; the note does.
    QVariantHash taxa = m;
    taxa.insert(QStringLiteral("n"), 1);
    taxa.insert(QStringLiteral("v"), 80);
    taxa.insert(QStringLiteral("d"), QDate(2025, 3, 10));
    taxa.insert(QStringLiteral("o"), QStringLiteral("Valor da matricula"));
    sql(parcela, taxa);
    sql(QStringLiteral("insert into LOG_EVENTOS (ID, OPERACAO) values (next value for GEN_LOG_EVENTOS_ID, "
                       "'Salvou as alterações / edições da matrícula')"));
    t.commit();
}

// Takes the samples by value, because sorting must not disturb the caller's vectors, which are
// read several times for the printed lines and the goals.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // Needs at least one sample. With an odd count this is the true middle: for 31 rounds, index
    // 15, the 16th smallest. With an even count it would be the upper of the two middle values.
    return v[v.size() / 2];
}

// Times each step once per round, `vezes` rounds, each round starting one
// step later than the last: a step that always ran first (or last) would
// pay alone for what the round before it left (its commits' writes, the
// old versions the engine collects), and a ratio of two steps' medians
// would move with that place instead of with their work.
struct Passo
{
    std::function<void()> antes; // untimed, right before the step (may be empty)
    std::function<void()> medir;
};

// The result is indexed by step first, in the order of the list passed in and not in the order of
// running, and then by round. The steps run one after another on this thread, so they may share
// captured variables.
std::vector<std::vector<double>> emRodizio(int vezes, const std::vector<Passo> &passos)
{
    std::vector<std::vector<double>> tempos(passos.size());
    for (int i = 0; i < vezes; ++i)
        for (std::size_t k = 0; k < passos.size(); ++k) {
            // With three steps, round 0 runs 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2, 0,
            // 1. Over 31 rounds step 0 goes first 11 times and the other two 10 times each.
            const std::size_t j = (std::size_t(i) + k) % passos.size();
            if (passos[j].antes)
                passos[j].antes();
            // Started after the preparation, so whatever that does, including releasing what the
            // last round left in its variables, is not counted.
            QElapsedTimer t;
            t.start();
            passos[j].medir();
            // Stored under j, the step that ran, and not under k, its place in the round.
            // Nanoseconds divided by 1e6 give milliseconds with their fraction.
            tempos[j].push_back(double(t.nsecsElapsed()) / 1e6);
        }
    return tempos;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform when the application object is built, so this has to be set before
    // it. The offscreen platform lets the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without buffering, the figures printed so far are out even if a later step ends the process,
    // and they keep their order beside the messages on stderr.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    Silencio silencio;
    // The object is handed over by address and lives in main(), so it is there for every box
    // raised during the run.
    Dialogs::install(&silencio);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    // User 1, ADMIN, is also what the plain statements write as literals in ID_FUNCIONARIO and
    // NOME_FUNCIONARIO.
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    // Odd, so that the median is a measured value. The number of seeded enrolments, the id of the
    // new student and both final checks are derived from it: 3 * 31 + 3 = 96.
    const int vezes = 31;
    {
        QElapsedTimer t;
        t.start();
        // "--pequeno": the measured enrolments alone (a quick check of the bench).
        const bool pequeno = argc > 1 && qstrcmp(argv[1], "--pequeno") == 0;
        // The quick check skips the school by short circuit; the steps below then work on whatever
        // the new database holds, which is why the largest ids are read with coalesce.
        if (!pequeno && !Bench::gerarEscola())
            return 1;
        // Ids 1 to 3 are the classes that the seeded class rows refer to, the measured enrolments
        // being placed in all three.
        for (int turma = 1; turma <= 3; ++turma)
            Bench::executar(QStringLiteral("insert into TURMAS (ID, NOME_TURMA) values (%1, 'TURMA %1')").arg(turma));
        // Two class rows per enrolment, then the measured enrolments: 3
        // classes and 24 instalments each, the first 8 paid.
        Bench::executar(QStringLiteral(
            "execute block as declare m integer; declare a integer; declare n varchar(100); begin "
            "for select ID, ID_ALUNO, NOME_ALUNO from MATRICULA into :m, :a, :n do begin "
            "insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, DIAS, "
            "ID_HORARIO, HORARIOS, ID_SALA, SALA) values (2 * :m - 1, :a, :n, :m, 1, 'TURMA 1', 1, 'SEG', 1, "
            "'08:00', 1, 'SALA 1'); "
            "insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, DIAS, "
            "ID_HORARIO, HORARIOS, ID_SALA, SALA) values (2 * :m, :a, :n, :m, 2, 'TURMA 2', 2, 'TER', 2, "
            "'09:00', 2, 'SALA 2'); end end"));
        // The block above computed its ids itself, 2m - 1 and 2m (enrolment 5 gets 9 and 10),
        // without drawing from the generator. The seeding below does draw from it, so it is moved
        // up here.
        Bench::executar(QStringLiteral("alter sequence GEN_MATRICULAS_TURMAS_ID restart with %1")
                            .arg(Bench::contar(QStringLiteral("select coalesce(max(ID), 0) from MATRICULAS_TURMAS"))));
        // Returns the largest id over a space-separated list of tables. An empty table counts as
        // 0, so the caller can add 1 and get an id that is free in each of them.
        auto maior = [](const char *tabelas) {
            QStringList partes;
            for (const QString &tabela : QString::fromLatin1(tabelas).split(QLatin1Char(' ')))
                partes << QStringLiteral("select coalesce(max(ID), 0) as N from ") + tabela;
            return Bench::contar(QStringLiteral("select max(N) from (") + partes.join(QStringLiteral(" union all "))
                + QStringLiteral(")"));
        };
        // Both tables are looked at because one number is used as student id and as enrolment id.
        primeiraMatricula = int(maior("CADASTRO_ALUNO MATRICULA") + 1);
        // The measured enrolments take 96 ids from primeiraMatricula on, so the new student comes
        // right after them, or further on if a package or material already has a higher id. With
        // primeiraMatricula = 1 the measured ones are 1 to 96, and the student is 97 unless the
        // second term is larger.
        alunoMatricula =
            int(std::max<qint64>(primeiraMatricula + 3 * vezes + 3, maior("PACOTE MATERIAIS_ESCOLARES") + 1));
        Bench::executar(QStringLiteral("insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (1, 'MUDANÇA')"));
        // A single block seeds all the measured enrolments inside the engine. Instalment k falls
        // due k months after 10 January 2024, so the first is due on 10 February 2024 and the 24th
        // on 10 January 2026.
        Bench::executar(
            QStringLiteral("execute block as declare m integer; declare k integer; begin m = %1; "
                           "while (m < %1 + %2) do begin "
                           "insert into CADASTRO_ALUNO (ID, NOME) values (:m, 'ALUNO BENCH'); "
                           "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                           "values (:m, :m, 'ALUNO BENCH', 'ATIVA'); k = 1; "
                           "while (k <= 3) do begin insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, "
                           "ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA) "
                           "values (next value for GEN_MATRICULAS_TURMAS_ID, :m, 'ALUNO BENCH', :m, :k, 'TURMA', "
                           ":k, 'DIA', :k, '10:00', :k, 'SALA'); k = k + 1; end k = 1; "
                           "while (k <= 24) do begin insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, "
                           "ID_MATRICULA, NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, SITUACAO) values (next "
                           "value for GEN_MENSALIDADES_ID, :m, 'ALUNO BENCH', :m, :k, 100, dateadd(:k month to "
                           "date '2024-01-10'), iif(:k <= 8, 'Sim', 'Nao')); k = k + 1; end m = m + 1; end end")
                .arg(primeiraMatricula)
                .arg(3 * vezes + 3));
        // The enrolments and students the program makes next come after them.
        for (const char *tabela : {"MATRICULA", "CADASTRO_ALUNO"})
            Bench::executar(
                QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                    .arg(QString::fromLatin1(tabela))
                    .arg(Bench::contar(QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))));
        std::printf("seeded in %.0f ms: %lld instalments, %lld class rows\n", double(t.elapsed()),
            Bench::contar(QStringLiteral("select count(*) from MENSALIDADES")),
            Bench::contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS")));
    }
    // Every lock takes the next enrolment, whichever step runs, so none is locked twice. Three
    // warm-up calls and 3 * 31 timed ones use up exactly the 96 seeded; a further call would need
    // the seeding raised too.
    int m = primeiraMatricula;
    try {
        programa(*aberta(), m++); // a running server's cache
    } catch (const EAbort &) {
        std::fprintf(stderr, "the lock chain was refused\n");
        return 1;
    }
    // The plain and the operation path are also run once untimed, so that no step carries its
    // first-run costs into the rounds.
    plano(m++);
    trancarPorOperacao(m++);
    // The lock chain's entity is made before its step is timed, as the
    // dialog has it open before the click.
    decltype(aberta()) entidade;
    // The order of this list fixes the indices read below: 0 the chain, 1 the plain statements, 2
    // the operation. A nullptr makes an empty function, which emRodizio() skips.
    const auto tempos = emRodizio(vezes,
        {{[&] { entidade = aberta(); }, [&] { programa(*entidade, m++); }}, {nullptr, [&] { plano(m++); }},
            {nullptr, [&] { trancarPorOperacao(m++); }}});
    const std::vector<double> &nosso = tempos[0], &cru = tempos[1], &porOperacao = tempos[2];
    // Counting from the first measured id leaves out enrolments of the school that may carry the
    // same status.
    const qint64 trancadas = Bench::contar(
        QStringLiteral("select count(*) from MATRICULA where SITAUCAO_MATRICULA = 'Trancada' and ID >= %1")
            .arg(primeiraMatricula));
    const qint64 historico = Bench::contar(QStringLiteral("select count(*) from HISTORICO_ALUNOS_TURMAS"));
    // With 16 open instalments per enrolment, 96 full locks give 1536 here. The figure is printed
    // for the reader and takes no part in the check below.
    const qint64 canceladas = Bench::contar(
        QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA >= %1 and SITUACAO = 'CANCELADA'")
            .arg(primeiraMatricula));
    std::printf("locking an enrolment (24 instalments, 3 classes), median of %d:\n", vezes);
    std::printf("  lock chain, one operation                  %8.3f ms  (goal < 100 ms)\n", mediana(nosso));
    std::printf("  enrolment operation (the windows' path)    %8.3f ms  (goal < 100 ms)\n", mediana(porOperacao));
    std::printf("  plain statements, one transaction          %8.3f ms\n", mediana(cru));
    // A ratio of the two medians, not a median of ratios per round.
    std::printf("  ratio                                      %8.2f    (goal <= 1.5)\n", mediana(nosso) / mediana(cru));
    std::printf("  operation / lock chain                     %8.2f    (goal <= 1.05)\n",
        mediana(porOperacao) / mediana(nosso));
    std::printf(
        "  locked %lld enrolments, %lld history rows, %lld instalments cancelled\n", trancadas, historico, canceladas);
    Bench::meta("enrolment lock chain, one operation", mediana(nosso), 100, mediana(cru), 1.5);
    Bench::meta("enrolment lock, the windows' operation", mediana(porOperacao), 100);
    {
        // This goal is a ratio and not a time, so the record is filled by hand with its own unit
        // and limit.
        Bench::Meta razao;
        razao.medida = "enrolment lock: operation / lock chain";
        razao.mediana = mediana(porOperacao) / mediana(nosso);
        razao.unidade = "x";
        razao.ate = 1.05;
        Bench::registrar(razao);
    }
    // All 96 seeded enrolments must be locked, whichever way was used. Otherwise the times
    // describe work that was not done, and the run ends here with 1 before the second part.
    if (trancadas != 3 * vezes + 3)
        return Bench::concluir(1);

    // New enrolments: the operation beside the plain statements.
    Bench::executar(
        QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (%1, 'ALUNO MATRICULA')").arg(alunoMatricula));
    // The package and the material below share the student's number, which pedido() and the two
    // other saves rely on.
    Bench::executar(
        QStringLiteral("insert into PACOTE (ID, NOME_PACOTE, DURACAO_MESES) values (%1, 'PACOTE BENCH', 12)")
            .arg(alunoMatricula));
    // A stock of 100000 is far more than the 96 units the saves take, one each.
    Bench::executar(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) values "
                                   "(%1, 'APOSTILA BENCH', 100000, 45)")
                        .arg(alunoMatricula));
    // Taken after the locks and before the first save, so that the difference later on is the
    // instalments of the new enrolments alone.
    const qint64 antes = Bench::contar(QStringLiteral("select count(*) from MENSALIDADES"));
    try {
        OperacoesMatricula::gravar(pedido()); // a running server's cache
    } catch (const EAbort &) {
        std::fprintf(stderr, "the enrolment save was refused\n");
        return Bench::concluir(1);
    }
    // These untimed saves by the plain statements and by the former page, with the one above,
    // write real rows, which is why the final check expects three more than the timed rounds.
    matriculaPlana();
    PaginaAntiga antiga;
    antiga.salvar();
    OperacoesMatricula::PedidoMatricula p; // what the window collects, not measured
    // Here index 0 is the operation, 1 the plain statements and 2 the former save. The request is
    // built in the untimed part and kept in p, outside the lambdas, for the timed call.
    const auto salvos = emRodizio(vezes,
        {{[&] { p = pedido(); }, [&] { OperacoesMatricula::gravar(p); }}, {nullptr, [] { matriculaPlana(); }},
            {nullptr, [&] { antiga.salvar(); }}});
    const std::vector<double> &operacao = salvos[0], &plana = salvos[1], &anterior = salvos[2];
    // The new enrolments all belong to this one student, who had none before, so the filter counts
    // what the three ways saved together.
    const qint64 novas =
        Bench::contar(QStringLiteral("select count(*) from MATRICULA where ID_ALUNO = %1").arg(alunoMatricula));
    const qint64 parcelas = Bench::contar(QStringLiteral("select count(*) from MENSALIDADES")) - antes;
    std::printf("saving a new enrolment (1 module, 1 material, 12 instalments and the fee), median of %d:\n", vezes);
    std::printf("  enrolment operation                        %8.3f ms\n", mediana(operacao));
    std::printf("  the page's former save, one transaction    %8.3f ms\n", mediana(anterior));
    std::printf("  plain statements, one transaction          %8.3f ms\n", mediana(plana));
    std::printf("  operation / plain statements               %8.2f\n", mediana(operacao) / mediana(plana));
    std::printf("  operation / former save                    %8.2f    (goal <= 1.05)\n",
        mediana(operacao) / mediana(anterior));
    std::printf("  saved %lld enrolments, %lld instalments\n", novas, parcelas);
    // The 0 stands where the lock measurements pass their limit in milliseconds; the printed line
    // for this figure names no goal either.
    Bench::meta("new enrolment saved (12 instalments and the fee)", mediana(operacao), 0, mediana(plana));
    {
        Bench::Meta razao;
        razao.medida = "new enrolment saved: operation / former save";
        razao.mediana = mediana(operacao) / mediana(anterior);
        razao.unidade = "x";
        razao.ate = 1.05;
        Bench::registrar(razao);
    }
    // Success needs 96 enrolments and 13 instalments for each, 1248 in all, so a way of saving
    // that dropped the fee or a month would fail the run however fast it was.
    return Bench::concluir(novas == 3 * vezes + 3 && parcelas == 13 * novas ? 0 : 1);
}
