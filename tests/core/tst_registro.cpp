// The screen registry: every record against the database and the main
// window, the route shapes it drives, and the main window's panels on a
// 1366 x 768 screen.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Login.h"
#include "Form.Principal.Quentara.h"
#include "Registro.Telas.h"
#include "Rotas.Cursos.h"
#include "Rotas.Financeiro.h"
#include "Rotas.Interessados.h"
#include "Rotas.Matriculas.h"
#include "Rotas.Nucleo.h"
#include "Rotas.Pedagogico.h"
#include "Rotas.Relatorios.h"
#include "Rotas.Vendas.h"
#include "Rotas.Documentos.h"
#include "TestSupport.h"
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Records what the forwards open instead of opening it.
class RotasGravadas : public iRoutes
{
public:
    // Both fields hold just the most recent call, since each abrir overwrites them. A test must
    // therefore read them right after the forward it checks and before calling the next one.
    QString rota;
    QVariantHash argumentos;
    void abrir(const QString &r, const QVariantHash &a) override
    {
        rota = r;
        argumentos = a;
    }
};

// What happened to the fixture windows of the route shapes.
struct Historico
{
    // Steps in the order they happened. JanelaTeste writes "criada", "mostrada" and "liberada",
    // and the preSelecao of the teste_hoje record writes "hoje", so the order shows when the right
    // was checked as well as whether it was.
    QStringList passos;
    // The arguments the last window was built with. Stays empty when a route refuses before
    // building one.
    QVariantHash argumentos;
};
// Lives at namespace scope because the window's destructor writes here too, after the test has
// lost any access to the window. It is shared by all rows, so each row has to clear it before
// opening its route.
Historico historico;

// A window that records its life instead of running a modal loop.
class JanelaTeste : public QDialog
{
public:
    // Only the factory registered below builds this window, so "criada" in the steps means the
    // route reached its criar function.
    explicit JanelaTeste(const QVariantHash &a)
    {
        historico.passos << QStringLiteral("criada");
        historico.argumentos = a;
    }
    // The test compares the steps as soon as abrir returns, so a window that was leaked or left
    // for a later deletion would lack this last step and fail the row.
    ~JanelaTeste() override { historico.passos << QStringLiteral("liberada"); }
    // Returns Accepted at once. The real exec would start a modal loop that nobody closes, and the
    // test would hang there.
    int exec() override
    {
        historico.passos << QStringLiteral("mostrada");
        return Accepted;
    }
};

// One fixture screen per shape, gated (where it reads a right) by CAD_DIAS.
void registrarTelasDeTeste()
{
    // One factory serves all the fixture records: the shapes differ in what happens around the
    // window, not in the window. It returns a bare pointer, so whoever opens the route has to
    // delete it; the expected "liberada" step checks that.
    const CriarJanela criar = [](const QVariantHash &a) -> QDialog * { return new JanelaTeste(a); };
    QList<Tela> telas;
    // The names here are the routes that the rows of routesApplyTheRecordsShape_data ask for, so a
    // renamed or added shape has to change in both places.
    const std::pair<const char *, Forma> formas[] = {{"teste_portao", Forma::Portao}, {"teste_hoje", Forma::PortaoHoje},
        {"teste_livre", Forma::Livre}, {"teste_direta", Forma::Direta}, {"teste_rapida", Forma::Rapida},
        {"teste_silenciosa", Forma::Silenciosa}};
    for (const auto &[nome, forma] : formas) {
        // Members not named here keep their defaults. The fixtures claim no menu place, shortcut,
        // action or counter of their own.
        Tela t{.rota = QString::fromLatin1(nome), .forma = forma, .criar = criar};
        // Livre and Direta must leave coluna empty: everyRecordFitsTheDatabaseAndTheMainWindow
        // demands an empty column for exactly these two shapes and a real one for the others.
        if (forma != Forma::Livre && forma != Forma::Direta)
            t.coluna = QStringLiteral("CAD_DIAS");
        // Only the "today" shape gets a preselection. Its step falls between "criada" and
        // "mostrada" when the right is granted, and still appears when it is refused.
        if (forma == Forma::PortaoHoje)
            t.preSelecao = [](QDialog &) { historico.passos << QStringLiteral("hoje"); };
        telas << t;
    }
    RegistroTelas::registrar(telas);
}

// Employee 50 signed in, with CAD_DIAS set to the value given.
void funcionario(const QString &cadDias)
{
    // The stored procedure supplies the row's ID, and the right is bound as a parameter, so a row
    // can pass any spelling, such as "Sim". Needs an open test database, so callers run
    // TestDatabase::fresh first.
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_DIAS) "
                                       "select ID, 50, 'TESTE', :v from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("v"), cadDias}});
    // Only the employee number changes; the user already held by the session is passed back in.
    // The number must equal the ID_FUNCIONARIO inserted above, or the right would be looked up for
    // somebody else.
    Sessao::entrar(50, Sessao::usuario());
}

// A child widget's own position is relative to its parent, so the corner is mapped to global
// coordinates before it is compared with the screen. A panel at (10, 20) in a window whose
// contents start at (100, 50) yields a rectangle starting at (110, 70).
QRect naTela(QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace

class TestRegistro : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the fixture records are in the registry
    // for all tests. Registering them per test would offer the same route names again.
    void initTestCase() { registrarTelasDeTeste(); }

    void everyRecordFitsTheDatabaseAndTheMainWindow()
    {
        // Declared before the main window, so it is destroyed after it: the window has its
        // database and program directory for its whole life.
        TestProgramDir programa(TestDatabase::fresh());
        ScriptedDialogs dialogs;
        SqlDataSet catalogo;
        // Firebird's system tables pad names with blanks. Without the trim, "CAD_DIAS" would
        // arrive with trailing spaces and no lookup in the set would match.
        catalogo.setSQL(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                       "where RDB$RELATION_NAME = 'ACESSO_RECURSOS'"));
        catalogo.open();
        QSet<QString> colunas;
        for (catalogo.first(); !catalogo.eof(); catalogo.next())
            colunas << catalogo.field(0).asString();
        // Proves that the catalogue query returned something usable. Otherwise an empty set would
        // surface later as a missing column of whichever gated record came first.
        QVERIFY(colunas.contains(QStringLiteral("CAD_DIAS")));
        TformPrincialQuentara principal;

        // One set holds three kinds of place. Menu entries, shortcuts and actions stay apart
        // through their text: "atalho/3" and "acao/3" can both exist, but two records with
        // "atalho/3" cannot.
        QSet<QString> rotas, lugares;
        // Checks and claims in one call: the first request for a place returns true and stores it,
        // and a second request for the same text returns false. It must therefore be called just
        // once per record and place.
        auto lugarUnico = [&lugares](const QString &lugar) {
            const bool novo = !lugares.contains(lugar);
            lugares << lugar;
            return novo;
        };
        for (const Tela &t : RegistroTelas::telas()) {
            // Kept in a local because it is the failure message of the checks below. The first
            // failing check ends the test, so the message names the first bad record only.
            const QByteArray rota = t.rota.toUtf8();
            QVERIFY2(!t.rota.isEmpty() && !rotas.contains(t.rota), rota);
            rotas << t.rota;
            // A shape that reads a right names an existing column; the others none.
            const bool semDireito = t.forma == Forma::Livre || t.forma == Forma::Direta;
            // Comparing the two booleans catches both mistakes at once: a gated shape without a
            // column, and an ungated shape that names a column it would not read.
            QVERIFY2(t.coluna.isEmpty() == semDireito, rota);
            QVERIFY2(t.coluna.isEmpty() || colunas.contains(t.coluna), rota);
            // A record without a category has no place in the menu, which is allowed. With one,
            // the main window must have a panel under exactly that name.
            if (!t.menu.categoria.isEmpty()) {
                QVERIFY2(principal.painel(t.menu.categoria), rota);
                // The key joins category, group and order, so "Cadastros" with 1 and 2 gives
                // "Cadastros/1/2". The same order may be used again in another group or category,
                // but not within this one.
                QVERIFY2(
                    lugarUnico(QStringLiteral("%1/%2/%3").arg(t.menu.categoria).arg(t.menu.grupo).arg(t.menu.ordem)),
                    rota);
            }
            // Shortcuts are numbered in a single sequence over all records, so the order alone
            // identifies the place. The same holds for the actions below.
            if (!t.atalho.legenda.isEmpty())
                QVERIFY2(lugarUnico(QStringLiteral("atalho/%1").arg(t.atalho.ordem)), rota);
            if (!t.acao.item.isEmpty())
                QVERIFY2(lugarUnico(QStringLiteral("acao/%1").arg(t.acao.ordem)), rota);
            // The counter is the object name of a label somewhere under StackPanel1. The lookup
            // yields null for a wrong name and also for a widget that is not a QLabel.
            if (!t.contador.isEmpty())
                QVERIFY2(principal.StackPanel1->findChild<QLabel *>(t.contador), rota);
        }
    }

    // Each shape, with the right granted and refused: which steps happen,
    // whether the warning shows and whether the caller is aborted.
    void routesApplyTheRecordsShape_data()
    {
        // The values of each row are streamed in the order of these columns, and QFETCH in the
        // test finds them by name and type, so a change here has to be repeated in both.
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("direito");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<bool>("recusa"); // warning and silent abort
        // A refused gate still lists "criada" and "liberada": this shape builds its window first,
        // checks the right afterwards, and frees the window without showing it.
        const QStringList mostrada{"criada", "mostrada", "liberada"}, recusada{"criada", "liberada"};
        QTest::newRow("gate, granted") << "teste_portao"
                                       << "SIM" << mostrada << false;
        QTest::newRow("gate, refused") << "teste_portao"
                                       << "NAO" << recusada << true;
        // The preselection runs before the right is decided, which is why "hoje" is expected in
        // the refused row as well.
        QTest::newRow("today, granted") << "teste_hoje"
                                        << "SIM" << QStringList{"criada", "hoje", "mostrada", "liberada"} << false;
        QTest::newRow("today, refused") << "teste_hoje"
                                        << "NAO" << QStringList{"criada", "hoje", "liberada"} << true;
        // The right is set to "NAO" here and in the next row, yet the window opens: these shapes
        // do not look at it.
        QTest::newRow("unchecked") << "teste_livre"
                                   << "NAO" << mostrada << false;
        QTest::newRow("direct") << "teste_direta"
                                << "NAO" << mostrada << false;
        QTest::newRow("quick, granted") << "teste_rapida"
                                        << "SIM" << mostrada << false;
        // "Sim" is refused, so only the exact upper-case "SIM" grants. The empty step list shows
        // that this shape reads the right before it builds a window.
        QTest::newRow("quick, refused") << "teste_rapida"
                                        << "Sim" << QStringList{} << true;
        QTest::newRow("silent, granted") << "teste_silenciosa"
                                         << "SIM" << mostrada << false;
        // The one refusal that raises nothing: no window, no warning and no abort, so abrir
        // returns to its caller as if it had worked.
        QTest::newRow("silent, refused") << "teste_silenciosa"
                                         << "NAO" << QStringList{} << false;
    }
    void routesApplyTheRecordsShape()
    {
        QFETCH(QString, rota);
        QFETCH(QString, direito);
        QFETCH(QStringList, passos);
        QFETCH(bool, recusa);
        // A new database for each row, so employee 50 has only the rights row that funcionario
        // inserts next. The reverse order would lose that row.
        TestDatabase::fresh();
        funcionario(direito);
        ScriptedDialogs dialogs;
        // Clears the steps and arguments left by the previous row; otherwise they would be counted
        // as this row's.
        historico = {};
        // Mixes numbers and text, and keys that no fixture screen interprets: the point is that
        // the hash reaches the window unchanged, whichever shape opened it.
        const QVariantHash argumentos{{QStringLiteral("matricula"), 77}, {QStringLiteral("parcela"), 5},
            {QStringLiteral("nomePacote"), QStringLiteral("INGLÊS")}};
        auto rotas = TFactory::New()->Routes();
        if (recusa) {
            // The exception is what stops the caller's remaining code after a refusal. Comparing
            // the whole list of texts then proves that the user saw exactly one warning.
            QVERIFY_THROWS_EXCEPTION(EAbort, rotas->abrir(rota, argumentos));
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        } else {
            rotas->abrir(rota, argumentos);
            QVERIFY(dialogs.shown.isEmpty());
        }
        QCOMPARE(historico.passos, passos);
        // Where no window was built, historico.argumentos is still the empty hash from the reset,
        // so comparing it with the caller's would fail a correct refusal.
        if (!passos.isEmpty()) { // the window got the caller's record
            QCOMPARE(historico.argumentos, argumentos);
        }
    }

    // The forwards other subsystems call name their route in the core: each
    // must open the route its subsystem registers, with the keys it reads.
    void forwardsOpenTheirSubsystemsRoutes()
    {
        // Pairs each forward that takes no arguments with the route it must open. A new forward of
        // this kind belongs here. Where a static_cast appears, it selects the overload without
        // parameters, because the name alone would also match one that takes arguments.
        const QList<std::pair<void (iRoutes::*)(), QString>> simples = {
            {&iRoutes::CadastroDias, RotasCursos::CadastroDias},
            {&iRoutes::cadastroHorarios, RotasCursos::cadastroHorarios},
            {&iRoutes::CadastroSalas, RotasCursos::CadastroSalas},
            {&iRoutes::cadastro_Turmas, RotasCursos::cadastro_Turmas},
            {&iRoutes::CadastroEmpresa, RotasNucleo::CadastroEmpresa},
            {&iRoutes::CadastroFuncionarios, RotasNucleo::CadastroFuncionarios},
            {&iRoutes::abeturaCaixa, RotasFinanceiro::abeturaCaixa},
            {&iRoutes::logEventos, RotasNucleo::logEventos},
            {&iRoutes::encerramentoCaixa, RotasFinanceiro::encerramentoCaixa},
            {&iRoutes::configurar_conexao, RotasNucleo::configurar_conexao},
            {&iRoutes::layoutDoSistema, RotasNucleo::layoutDoSistema},
            {&iRoutes::FormasPagamento, RotasFinanceiro::FormasPagamento},
            {&iRoutes::configurar_mensalidade, RotasFinanceiro::configurar_mensalidade},
            {&iRoutes::configurar_Cupom, RotasVendas::configurar_Cupom},
            {&iRoutes::impressoraPadrao, RotasVendas::impressoraPadrao},
            {&iRoutes::cadastroMateriaisEscolares, RotasVendas::cadastroMateriaisEscolares},
            {&iRoutes::pedidoCompra, RotasVendas::pedidoCompra},
            {&iRoutes::cadastro_Professores, RotasCursos::cadastro_Professores},
            {&iRoutes::modulos, RotasCursos::modulos},
            {&iRoutes::inserirDisciplinaProfessor, RotasCursos::inserirDisciplinaProfessor},
            {&iRoutes::cadastro_Pacote, RotasCursos::cadastro_Pacote},
            {&iRoutes::horasTrabalhadasProfessor, RotasCursos::horasTrabalhadasProfessor},
            {&iRoutes::horas_Trabalhadas, RotasCursos::horas_Trabalhadas},
            {&iRoutes::gradeHorarios, RotasCursos::gradeHorarios},
            {&iRoutes::alunos_PorTurma, RotasCursos::alunos_PorTurma},
            {&iRoutes::contasAPagar, RotasFinanceiro::contasAPagar},
            {&iRoutes::saidaDeValores, RotasFinanceiro::saidaDeValores},
            {&iRoutes::form_TipoSaida, RotasFinanceiro::form_TipoSaida},
            {&iRoutes::renegociarMensalidade, RotasFinanceiro::renegociarMensalidade},
            {&iRoutes::ajusteMensalidadeResponsavel, RotasFinanceiro::ajusteMensalidadeResponsavel},
            {&iRoutes::fluxoCaixa, RotasFinanceiro::fluxoCaixa},
            {&iRoutes::lbl_FluxoCaixa, RotasFinanceiro::lbl_FluxoCaixa},
            {&iRoutes::previsaoRecebimentos, RotasFinanceiro::previsaoRecebimentos},
            {&iRoutes::tipo_Matricula, RotasMatriculas::tipo_Matricula},
            {&iRoutes::cadastroMotivoDesistencia, RotasMatriculas::cadastroMotivoDesistencia},
            {&iRoutes::recado_Alunos, RotasMatriculas::recado_Alunos},
            {&iRoutes::comportamento_Aluno, RotasMatriculas::comportamento_Aluno},
            {&iRoutes::finalizarMatricula, RotasMatriculas::finalizarMatricula},
            {&iRoutes::cancelamento_Matricula, RotasMatriculas::cancelamento_Matricula},
            {&iRoutes::form_TrancarMatricula, RotasMatriculas::form_TrancarMatricula},
            {&iRoutes::reativarmatricula, RotasMatriculas::reativarmatricula},
            {&iRoutes::quitarMensalidade, RotasFinanceiro::quitarMensalidade},
            {&iRoutes::pagarMensalidade, RotasFinanceiro::pagarMensalidade},
            {&iRoutes::reimpressaoRecidoMensalidade, RotasFinanceiro::reimpressaoRecidoMensalidade},
            {&iRoutes::mensagemCarne, RotasFinanceiro::mensagemCarne},
            {static_cast<void (iRoutes::*)()>(&iRoutes::cadastroMatriculas), RotasMatriculas::cadastroMatriculas},
            {&iRoutes::rel_Matriculas, RotasRelatorios::rel_Matriculas},
            {&iRoutes::lbl_TotalMatriculas, RotasRelatorios::lbl_TotalMatriculas},
            {&iRoutes::rel_TipoMatriculas, RotasRelatorios::rel_TipoMatriculas},
            {&iRoutes::rel_MatriculasMes, RotasRelatorios::rel_MatriculasMes},
            {&iRoutes::rel_HistoricoMatriculas, RotasRelatorios::rel_HistoricoMatriculas},
            {&iRoutes::rel_MatriculasFinalizadas, RotasRelatorios::rel_MatriculasFinalizadas},
            {&iRoutes::rel_MatriculasModulos, RotasRelatorios::rel_MatriculasModulos},
            {&iRoutes::rel_MatriculasPorConsultores, RotasRelatorios::rel_MatriculasPorConsultores},
            {&iRoutes::rel_TotaisAlunos, RotasRelatorios::rel_TotaisAlunos},
            {&iRoutes::rel_PacotesMaisVendidos, RotasRelatorios::rel_PacotesMaisVendidos},
            {&iRoutes::rel_MatriculasFinalizadasMes, RotasRelatorios::rel_MatriculasFinalizadasMes},
            {&iRoutes::rel_MatriculasCanceladasMes, RotasRelatorios::rel_MatriculasCanceladasMes},
            {&iRoutes::rel_MatriculasTrancadasMes, RotasRelatorios::rel_MatriculasTrancadasMes},
            {&iRoutes::rel_TotalmatriculaMes, RotasRelatorios::rel_TotalmatriculaMes},
            {&iRoutes::rel_MatriculasTrancadas, RotasRelatorios::rel_MatriculasTrancadas},
            {&iRoutes::rel_MatriculasCanceladas, RotasRelatorios::rel_MatriculasCanceladas},
            {&iRoutes::rel_MatriculasPorFuncionarios, RotasRelatorios::rel_MatriculasPorFuncionarios},
            {&iRoutes::rel_MensalidadesAtrasadas, RotasRelatorios::rel_MensalidadesAtrasadas},
            {&iRoutes::lbl_MensalidadesAtrasadas, RotasRelatorios::lbl_MensalidadesAtrasadas},
            {&iRoutes::lbl_MensalidadesHoje, RotasRelatorios::lbl_MensalidadesHoje},
            {&iRoutes::lancamentoFrequencia, RotasPedagogico::lancamentoFrequencia},
            {&iRoutes::lancamentoReposicoes, RotasPedagogico::lancamentoReposicoes},
            {&iRoutes::lbl_Reposicao, RotasPedagogico::lbl_Reposicao},
            {&iRoutes::cadastroInteressados, RotasInteressados::cadastroInteressados},
            {&iRoutes::situacao_interessados, RotasInteressados::situacao_interessados},
            {&iRoutes::cadastroMarketing, RotasInteressados::cadastroMarketing},
            {&iRoutes::produtos, RotasVendas::produtos},
            {&iRoutes::entrada_produtos, RotasVendas::entrada_produtos},
            {&iRoutes::saida_Produtos, RotasVendas::saida_Produtos},
            {&iRoutes::compromissos, RotasInteressados::compromissos},
            {&iRoutes::rel_Compromissos, RotasRelatorios::rel_Compromissos},
            {&iRoutes::lbl_Compromisso, RotasRelatorios::lbl_Compromisso},
            {&iRoutes::configurar_Notas, RotasPedagogico::configurar_Notas},
            {&iRoutes::configurarBimestre, RotasPedagogico::configurarBimestre},
            {&iRoutes::lancamentoDeAvaliacoes, RotasPedagogico::lancamentoDeAvaliacoes},
            {&iRoutes::form_configurarCarteira, RotasDocumentos::form_configurarCarteira},
            {&iRoutes::form_ImpressaoCarteira, RotasDocumentos::form_ImpressaoCarteira},
            {&iRoutes::CadastroConsultores, RotasInteressados::CadastroConsultores},
            {&iRoutes::divulgacao_Promocao, RotasInteressados::divulgacao_Promocao},
            {&iRoutes::contatos, RotasInteressados::contatos},
            {&iRoutes::form_AgendaFeriados, RotasInteressados::form_AgendaFeriados},
            {&iRoutes::mediaAlunos, RotasPedagogico::mediaAlunos},
            {&iRoutes::aspectos_Intelectual, RotasPedagogico::aspectos_Intelectual},
            {&iRoutes::aspectos_Atitudinal, RotasPedagogico::aspectos_Atitudinal},
            {&iRoutes::form_MensagemCarneVendas, RotasVendas::form_MensagemCarneVendas},
            {&iRoutes::editor_Contratos, RotasDocumentos::editor_Contratos},
            {&iRoutes::listaTagsContrato, RotasDocumentos::listaTagsContrato},
            {static_cast<void (iRoutes::*)()>(&iRoutes::rel_fichaAlunomatriculas),
                RotasRelatorios::rel_fichaAlunomatriculas},
            {&iRoutes::rel_ListaMatriculas, RotasRelatorios::rel_ListaMatriculas},
            {&iRoutes::rel_Mensalidades, RotasRelatorios::rel_Mensalidades},
            {&iRoutes::rel_MensalidadesCanceladas, RotasRelatorios::rel_MensalidadesCanceladas},
            {&iRoutes::rel_MensalidadesAtrasadasPorResponsavel, RotasRelatorios::rel_MensalidadesAtrasadasPorResponsavel},
            {&iRoutes::rel_HistoricoNegocicoes, RotasRelatorios::rel_HistoricoNegocicoes},
            {&iRoutes::rel_SaidaDeValores, RotasRelatorios::rel_SaidaDeValores},
            {&iRoutes::rel_ContasAPagar, RotasRelatorios::rel_ContasAPagar},
            {&iRoutes::rel_controleCaixa, RotasRelatorios::rel_controleCaixa},
            {&iRoutes::rel_alunos, RotasRelatorios::rel_alunos},
            {&iRoutes::rel_AlunosSemMatricula, RotasRelatorios::rel_AlunosSemMatricula},
            {&iRoutes::rel_ResponsaveisAlunos, RotasRelatorios::rel_ResponsaveisAlunos},
            {&iRoutes::rel_Recados, RotasRelatorios::rel_Recados},
            {&iRoutes::lbl_TotalRecados, RotasRelatorios::lbl_TotalRecados},
            {&iRoutes::rel_ListaContatosMatriculas, RotasRelatorios::rel_ListaContatosMatriculas},
            {&iRoutes::rel_Aniversariantes, RotasRelatorios::rel_Aniversariantes},
            {&iRoutes::rel_FuncionariosAniversariantes, RotasRelatorios::rel_FuncionariosAniversariantes},
            {&iRoutes::rel_ProfessoresAniversariantes, RotasRelatorios::rel_ProfessoresAniversariantes},
            {&iRoutes::rel_FrequenciaAluno, RotasRelatorios::rel_FrequenciaAluno},
            {&iRoutes::rel_Reposicoes, RotasRelatorios::rel_Reposicoes},
            {&iRoutes::rel_HistoricoAlunosTurmas, RotasRelatorios::rel_HistoricoAlunosTurmas},
            {&iRoutes::rel_AlunosPorPacote, RotasRelatorios::rel_AlunosPorPacote},
            {&iRoutes::rel_AlunosPorProfessor, RotasRelatorios::rel_AlunosPorProfessor},
            {&iRoutes::venda, RotasVendas::venda},
            {&iRoutes::modeloDocumento, RotasDocumentos::modeloDocumento},
            {&iRoutes::gerarDocumentos, RotasDocumentos::gerarDocumentos},
            {&iRoutes::rel_produtos, RotasRelatorios::rel_produtos},
            {&iRoutes::rel_EntradaProdutos, RotasRelatorios::rel_EntradaProdutos},
            {&iRoutes::rel_SaidaProdutos, RotasRelatorios::rel_SaidaProdutos},
            {&iRoutes::rel_VendasEstornadas, RotasRelatorios::rel_VendasEstornadas},
            {&iRoutes::rel_PedidoCompra, RotasRelatorios::rel_PedidoCompra},
            {&iRoutes::rel_ParcelasVenas, RotasRelatorios::rel_ParcelasVenas},
            {&iRoutes::estornarVenda, RotasVendas::estornarVenda},
            {&iRoutes::reimpressaoReciboVendas, RotasVendas::reimpressaoReciboVendas},
            {&iRoutes::form_QuitarParcelaVendas, RotasVendas::form_QuitarParcelaVendas},
        };
        // Only abrir is replaced, so the forwards run their real code from iRoutes and end in the
        // recorder. No window, right or database is involved.
        RotasGravadas rotas;
        // The recorder is not cleared between rounds. A forward that failed to call abrir would
        // leave the previous route in place, which differs from the expected one. The route must
        // also be found in the registry, so a name that core and subsystem share but nobody
        // registered fails too.
        for (const auto &[operacao, rota] : simples) {
            (rotas.*operacao)();
            QCOMPARE(rotas.rota, rota);
            QVERIFY2(RegistroTelas::tela(rota), qPrintable(rota));
            QVERIFY(rotas.argumentos.isEmpty());
        }

        // The overload with a student opens a route of its own, different from the one of the
        // overload without arguments in the table above.
        rotas.cadastroMatriculas(12, 34, QStringLiteral("ANA"));
        QCOMPARE(rotas.rota, RotasMatriculas::cadastroMatriculasAluno);
        // Read back with the function the subsystem itself provides, so the test fails if the
        // forward writes a key under another name than the one read there. The three distinct
        // values also reveal swapped arguments.
        const auto aluno = RotasMatriculas::ArgumentosAluno::de(rotas.argumentos);
        QCOMPARE(aluno.codigoAluno, 12);
        QCOMPARE(aluno.matricula, 34);
        QCOMPARE(aluno.nome, QStringLiteral("ANA"));

        rotas.form_QuitarMensalidadeAcessoRapido(56, QStringLiteral("INGLÊS"));
        QCOMPARE(rotas.rota, RotasFinanceiro::form_QuitarMensalidadeAcessoRapido);
        const auto pagamento = RotasFinanceiro::ArgumentosPagamentoRapido::de(rotas.argumentos);
        QCOMPARE(pagamento.parcela, 56);
        QCOMPARE(pagamento.nomePacote, QStringLiteral("INGLÊS"));

        // Opens the same route as quitarMensalidade without arguments; only the instalment in the
        // hash tells them apart. Comparing the whole hash also rules out additional keys.
        rotas.quitarMensalidade(57);
        QCOMPARE(rotas.rota, RotasFinanceiro::quitarMensalidade);
        QCOMPARE(rotas.argumentos, (QVariantHash{{ArgumentoParcela, 57}}));

        // Forwards that take a single registration number. The number is read back by matriculaDe,
        // which is given the route as well as the arguments.
        const QList<std::pair<void (iRoutes::*)(int), QString>> rapidas = {
            {&iRoutes::form_FinalizarAlunoAcessoRapido, RotasMatriculas::form_FinalizarAlunoAcessoRapido},
            {&iRoutes::form_CancelarMatriculaAcessoRapido, RotasMatriculas::form_CancelarMatriculaAcessoRapido},
            {&iRoutes::form_TrancarMatriculaAcessoRapido, RotasMatriculas::form_TrancarMatriculaAcessoRapido},
            {&iRoutes::form_ReativarAlunoAcessoRapido, RotasMatriculas::form_ReativarAlunoAcessoRapido},
            {&iRoutes::form_FrequenciaAcessoRapdio, RotasPedagogico::form_FrequenciaAcessoRapdio},
            {&iRoutes::form_ReposicaoAcessoRapido, RotasPedagogico::form_ReposicaoAcessoRapido},
        };
        for (const auto &[operacao, rota] : rapidas) {
            (rotas.*operacao)(78);
            QCOMPARE(rotas.rota, rota);
            QCOMPARE(RotasMatriculas::matriculaDe(rota, rotas.argumentos), 78);
        }
        // Unlike cadastroMatriculas above, the number is the only argument, but here too the
        // overload leads to a separate route. Its record must have the Direta shape, which opens
        // without reading a right.
        rotas.rel_fichaAlunomatriculas(79);
        QCOMPARE(rotas.rota, RotasRelatorios::rel_fichaAlunomatriculasMatricula);
        QCOMPARE(rotas.argumentos, (QVariantHash{{ArgumentoMatricula, 79}}));
        QCOMPARE(RegistroTelas::tela(rotas.rota)->forma, Forma::Direta);
        // The shorthand must agree with the general question about the student route, not the
        // plain cadastroMatriculas route. The check holds whether or not that screen is built.
        QVERIFY(rotas.cadastroMatriculasConstruida() == rotas.construida(RotasMatriculas::cadastroMatriculasAluno));

        // A key the route does not take is the caller's fault, named at once.
        try {
            // The message has to name both the route and the offending key. If nothing is thrown,
            // QFAIL on the next line records the failure and leaves the test.
            RotasMatriculas::ArgumentosAluno::de({{QStringLiteral("parcela"), 1}});
            QFAIL("an unknown key was taken");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("A rota cadastroMatriculas:aluno não recebe o argumento parcela."));
        }
    }

    void noRouteForAScreenNotBuiltOrOpenedByTheMainWindow()
    {
        TestDatabase::fresh();
        funcionario(QStringLiteral("SIM"));
        auto rotas = TFactory::New()->Routes();
        // Walks the registry instead of a fixed list, so a screen drops out of this check by
        // itself once it is built. Records that are not opened by route are skipped here.
        for (const Tela &t : RegistroTelas::telas())
            if (!t.construida() && t.abertura == Abertura::Rota)
                QVERIFY_THROWS_EXCEPTION(Exception, rotas->abrir(t.rota));
        // The backup route has a name but is opened by the main window, so asking for it through
        // abrir must raise, just like the wholly unknown name after it.
        QVERIFY_THROWS_EXCEPTION(Exception, rotas->abrir(RotasNucleo::backup));
        QVERIFY_THROWS_EXCEPTION(Exception, rotas->abrir(QStringLiteral("naoExiste")));
    }

    // On a 1366 x 768 screen the signed-in main window keeps its size with
    // any category panel open, and its controls stay on the screen.
    void categoryPanelsOpenInsideTheWindow()
    {
        TestProgramDir programa(TestDatabase::fresh(true));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        // The demo administrator signs in; the opening of the cash desk that
        // follows is closed without opening one.
        QTimer usuario;
        // The sign-in and cash desk windows are modal and run their own event loops, in which this
        // timer still fires. With no modal window active, or a different one, both casts give null
        // and the tick does nothing.
        connect(&usuario, &QTimer::timeout, [] {
            if (auto *login = qobject_cast<TFormLogin *>(QApplication::activeModalWidget())) {
                login->edtUsuario->setText(QStringLiteral("ADMIN"));
                login->edtSenha->setText(QStringLiteral("admin"));
                QTest::mouseClick(login->pnlLogin, Qt::LeftButton);
            } else if (auto *abertura = qobject_cast<TFormAberturaCaixa *>(QApplication::activeModalWidget())) {
                abertura->done(QDialog::Rejected);
            }
        });
        // Started before the window is shown, so that it is already ticking when the first modal
        // window appears.
        usuario.start(20);
        principal.show();
        // Waits for the title first and for the absence of modal windows second. The other way
        // round, the second wait could pass before the sign-in window had even appeared. The timer
        // stops only after both, as it is what closes those windows.
        QTRY_COMPARE(principal.windowTitle(), QStringLiteral("Brenvaldor 2025.3"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        usuario.stop();

        const QRect tela = principal.screen()->geometry();
        // Confirms that the screen configuration written in main took effect. On a screen of
        // another size the checks below would say nothing about 1366 x 768.
        QCOMPARE(tela.size(), QSize(1366, 768));
        QVERIFY(tela.contains(principal.frameGeometry()));
        // Taken after the sign-in, as the baseline for every category: a panel that forces the
        // window to grow would change it.
        const QSize tamanho = principal.size();
        // Controls that must stay reachable whichever panel is open. The two buttons are looked up
        // by object name, so renaming them in the form affects this list.
        QList<QWidget *> controles{principal.SearchBox1, principal.findChild<QPushButton *>(QStringLiteral("Panel10")),
            principal.findChild<QPushButton *>(QStringLiteral("Sair"))};
        // Each text is used both as the object name of the category button and as the key of its
        // panel. Some contain accented letters, hence the conversion from UTF-8 below.
        for (const char *categoria :
            {"Cadastros", "Matriculas", "Financeiro", "Estoque", "Relatórios", "Agenda", "Extras", "Configurações"}) {
            const QString nome = QString::fromUtf8(categoria);
            QTest::mouseClick(principal.findChild<QPushButton *>(nome), Qt::LeftButton);
            QWidget *painel = principal.painel(nome);
            QTRY_VERIFY(painel->isVisible());
            QTest::qWait(20); // any layout change has happened by now
            QCOMPARE(principal.size(), tamanho);
            QVERIFY2(tela.contains(naTela(painel)), categoria);
            // Checked again for each category, since every panel may shift the layout in its own
            // way. The message joins the category and the control, such as "Estoque Sair".
            for (QWidget *w : controles)
                QVERIFY2(
                    w->isVisible() && tela.contains(naTela(w)), qPrintable(nome + QLatin1Char(' ') + w->objectName()));
        }
        // Counts only messages sent through Dialogs. The sign-in and cash desk windows handled by
        // the timer are forms of their own and do not appear here.
        QVERIFY(dialogs.shown.isEmpty());
    }
};

// The tests run on one screen of 1366 x 768, as the smallest the program is
// used on.
int main(int argc, char **argv)
{
    // The directory and the file in it are removed when this object is destroyed at the end of
    // main, so it has to outlive the application that reads the file.
    QTemporaryDir pasta;
    const QString configuracao = pasta.filePath(QStringLiteral("tela.json"));
    QFile arquivo(configuracao);
    if (!arquivo.open(QIODevice::WriteOnly))
        qFatal("could not write the screen configuration");
    arquivo.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
    // Closing flushes the text to disk. Without it the platform plugin could read an empty or
    // partial file.
    arquivo.close();
    // Must be set before the application object exists, because Qt chooses and loads its platform
    // plugin while constructing it. The offscreen plugin then takes its screens from the file
    // named here.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuracao));
    Aplicacao app(argc, argv);
    // Comes after the application object and before qExec, so the services are in place when the
    // first test builds a window or opens a route.
    TestSupport::registrarServicos();
    TestRegistro tc;
    // The result is the number of failed tests, so the process ends with zero only if all of them
    // passed.
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_registro.moc"
