/*
 * Makes the student and enrolment subsystem known to the rest of the program through four
 * registries: screens, services, column sets and pages of the student window. The helpers in the
 * unnamed namespace are private to this unit, so Matriculas::registrar is the way in. It hands
 * over the screen table built by telas(), then the service factories and column sets, and last the
 * pages, wrapped by paginaAluno. Screens and pages are passed as functions that build them, so no
 * window is created while registering. A screen or page added to the subsystem has to be entered
 * here to be found through these registries.
 */
#include "Rotas.Matriculas.h"
#include "Registro.Matriculas.h"
#include "Direitos.h"
#include "Classe.Atualizar.Dados.Aluno.h"
#include "Classe.Cadastro.Responsavel.Financeiro.h"
#include "Classe.Cadastro.Responsavel.Pedagogico.h"
#include "Classe.Contato.Adicional.h"
#include "Classe.Entity.Cadastro.Responsavel.h"
#include "Classe.Restricoes.Medicas.h"
#include "Classe.Localizar.Aluno.Matricula.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Classe.Entity.Cadastro.Config.Desistencia.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Entity.Cadastro.Tipo.h"
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Colunas.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Form.Cadastro.Config.Desistencia.h"
#include "Form.Cadastro.Recado.Alunos.h"
#include "Form.Informacoes.Comportamento.Aluno.h"
#include "Form.Cadastro.Tipo.Matriculas.h"
#include "Classe.Entity.Finalizar.Matricula.h"
#include "Classe.Entity.Reativar.Matricula.h"
#include "Classe.Historico.Alunos.Turmas.h"
#include "Classe.Matricula.Trancar.h"
#include "Classe.Matriculas.Cancelar.h"
#include "Form.Cancelar.Aluno.Acesso.Rapido.h"
#include "Form.Finalizar.Aluno.Acesso.Rapido.h"
#include "Form.Matricula.Cancelamento.h"
#include "Form.Matricula.Finalizar.h"
#include "Form.Matricula.Reativar.h"
#include "Form.Matricula.Trancar.h"
#include "Form.Reativar.Aluno.Acesso.Rapido.h"
#include "Form.Trancar.Aluno.Acesso.Rapido.h"
#include "Registro.Telas.h"
#include "Pagina.Aluno.Comportamento.h"
#include "Pagina.Aluno.Consulta.h"
#include "Pagina.Aluno.Dados.h"
#include "Pagina.Aluno.Informacoes.h"
#include "Pagina.Aluno.Matricula.h"
#include "Pagina.Aluno.Parcelas.h"
#include "Pagina.Aluno.Responsavel.h"
#include "Pagina.Aluno.Turmas.h"
#include "Registro.Paginas.Aluno.h"
#include "Servicos.h"

namespace {

// A page of the student window from this subsystem: it sees the context
// with the state the subsystem's pages share.
template <class Pagina> auto paginaAluno()
{
    // The registry deals in the general ContextoAluno, while these pages need the subsystem's own
    // TContextoAlunoMatricula, so the factory casts down on the way. Because the cast is to a
    // reference, a context of another type throws std::bad_cast instead of giving a null pointer.
    // The page is created with pai as its parent, and Qt's parent rule then deletes it along with
    // that widget. Pagina must have a constructor taking these two arguments, or the instantiation
    // does not compile.
    return [](QWidget *pai, ContextoAluno &contexto) -> QWidget * {
        return new Pagina(pai, dynamic_cast<TContextoAlunoMatricula &>(contexto));
    };
}

// The screens of students and enrolments.
QList<Tela> telas()
{
    // Designated initialisers must follow the order in which Tela declares its members; those left
    // out keep their defaults, so the silent and quick entries have no menu. A quick entry carries
    // the enrolment states it accepts and the message for other states: finalising, cancelling and
    // locking take "ATIVA", reactivating takes "Trancada", "Cancelada" or "Finalizada". It uses
    // the same right as the full window for that change, so cancelling needs
    // MAT_CANCELAR_MATRICULA either way. Its route is written twice, in rota and in the argument
    // of rapida, and the two must be changed together.
    return {
        {.rota = RotasMatriculas::cadastroMatriculas,
            .coluna = Direito::MAT_MATRICULAS,
            .menu = {"Matriculas", "Alunos e Matrículas", 1, 1},
            .atalho = {"Alunos e Matrículas", 1},
            .criar = janela<TFormCadastroAlunos>()},
        {.rota = RotasMatriculas::cadastroMatriculasAluno,
            .coluna = Direito::MAT_MATRICULAS,
            .forma = Forma::Silenciosa,
            .criar = [](const QVariantHash &a) -> QDialog * {
                // This route opens the same window class, under the same right, as the menu entry
                // above, but for a given student. The loose hash is first turned into typed
                // arguments, so the key names stay inside ArgumentosAluno.
                const auto argumentos = RotasMatriculas::ArgumentosAluno::de(a);
                auto *janela = new TFormCadastroAlunos;
                // The enrolment is loaded before the window is returned, so the caller receives it
                // already set to that student.
                janela->GetMatricula(argumentos.codigoAluno, argumentos.matricula, argumentos.nome);
                // The window was created without a parent here, so the caller has to look after
                // its lifetime.
                return janela;
            }},
        {.rota = RotasMatriculas::cadastroMotivoDesistencia,
            .coluna = Direito::CAD_CONFIG_DESISTENCIA,
            .menu = {"Cadastros", "Config. Desistência", 3, 6},
            .criar = janela<TFormCadastroConfigDesistencia>()},
        {.rota = RotasMatriculas::recado_Alunos,
            .coluna = Direito::MAT_RECADO_ALUNOS,
            .menu = {"Matriculas", "Recados Alunos", 2, 3},
            .criar = janela<TFormCadastroRecadoAlunos>()},
        {.rota = RotasMatriculas::tipo_Matricula,
            .coluna = Direito::CAD_TIPO_MATRICULA,
            .menu = {"Cadastros", "Tipo de Matricula", 3, 2},
            .criar = janela<TFormCadastroTipoMatriculas>()},
        {.rota = RotasMatriculas::cancelamento_Matricula,
            .coluna = Direito::MAT_CANCELAR_MATRICULA,
            .menu = {"Matriculas", "Cancelar", 1, 2},
            .criar = janela<TFormMatriculaCancelamento>()},
        {.rota = RotasMatriculas::comportamento_Aluno,
            .coluna = Direito::MAT_COMPORTAMENTO_ALUNO,
            .menu = {"Matriculas", "Comportamento aluno", 2, 4},
            .criar = janela<TFormInformacoesComportamentoAluno>()},
        {.rota = RotasMatriculas::finalizarMatricula,
            .coluna = Direito::MAT_FINALIZAR_MATRICULA,
            .menu = {"Matriculas", "Finalizar matrícula", 1, 4},
            .criar = janela<TFormMatriculaFinalizar>()},
        {.rota = RotasMatriculas::reativarmatricula,
            .coluna = Direito::MAT_REATIVAR_MATRICULA,
            .menu = {"Matriculas", "Reativar matrícula", 1, 5},
            .criar = janela<TFormMatriculaReativar>()},
        {.rota = RotasMatriculas::form_TrancarMatricula,
            .coluna = Direito::MAT_TRANCAR_MATRICULA,
            .menu = {"Matriculas", "Trancar", 1, 3},
            .criar = janela<TFormMatriculaTrancar>()},
        {.rota = RotasMatriculas::form_FinalizarAlunoAcessoRapido,
            .coluna = Direito::MAT_FINALIZAR_MATRICULA,
            .forma = Forma::Rapida,
            .acao = {"Finalizar Matrícula", {"ATIVA"},
                "ATENÇÃO! Não é possível finalizar um aluno que não esteja com a matrícula Ativa", true, 1},
            .criar = rapida<TFormFinalizarAluno, &TFormFinalizarAluno::selecionarAluno>(
                RotasMatriculas::form_FinalizarAlunoAcessoRapido)},
        {.rota = RotasMatriculas::form_ReativarAlunoAcessoRapido,
            .coluna = Direito::MAT_REATIVAR_MATRICULA,
            .forma = Forma::Rapida,
            .acao = {"Reativar Matrícula", {"Trancada", "Cancelada", "Finalizada"},
                "ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa", true, 2},
            .criar = rapida<TFormReativaralunoAcessoRapido, &TFormReativaralunoAcessoRapido::matricula>(
                RotasMatriculas::form_ReativarAlunoAcessoRapido)},
        {.rota = RotasMatriculas::form_CancelarMatriculaAcessoRapido,
            .coluna = Direito::MAT_CANCELAR_MATRICULA,
            .forma = Forma::Rapida,
            .acao = {"Cancelar Matrícula", {"ATIVA"},
                "ATENÇÃO! Não é possível Cancelar uma matrícula que não esteja ativa", true, 3},
            .criar = rapida<TFormCancelarMatriculaAcessoRapido, &TFormCancelarMatriculaAcessoRapido::Matricula>(
                RotasMatriculas::form_CancelarMatriculaAcessoRapido)},
        {.rota = RotasMatriculas::form_TrancarMatriculaAcessoRapido,
            .coluna = Direito::MAT_TRANCAR_MATRICULA,
            .forma = Forma::Rapida,
            .acao = {"Trancar Matrícula", {"ATIVA"},
                "ATENÇÃO! Não é possível Trancar uma matrícula que não esteja ativa", true, 4},
            .criar = rapida<TFormTrancarMatriculaAcessoRapido, &TFormTrancarMatriculaAcessoRapido::Matricula>(
                RotasMatriculas::form_TrancarMatriculaAcessoRapido)},
    };
}

} // namespace

// The single entry point of the subsystem. It has to run before anything looks up these screens,
// services, columns or pages, since the registries learn of them through the calls below.
void Matriculas::registrar()
{
    RegistroTelas::registrar(telas());
    // The address of New is passed, not its result, so no entity is made now. The type in angle
    // brackets is the interface under which the factory is registered, and New has to return
    // something that fits it.
    Servicos::registrar<iPesquisarAlunos>(&TEntityPesquisarAluno::New);
    // Unlike the factories, column descriptions are built at once: the function is called here and
    // its result handed over. These functions therefore run during registration and must not
    // depend on a window or a shown student.
    Colunas::registrar(TEntityPesquisarAluno::tabela());
    Colunas::registrar(TClasseEntityLocalizarAlunoMatricula::alunosTabela());
    Colunas::registrar(TClasseEntityLocalizarAlunoMatricula::matriculasTabela());
    Servicos::registrar<iCadastroMatricula>(&TClasseEntityCadastroMatricula::New);
    Colunas::registrar(TClasseEntityCadastroMatricula::colunas());
    Colunas::registrar(TClasseEntityModulosMatriculas::colunas());
    // This entity has its columns registered but no service: TPaginaTurmas calls its New directly.
    // Columns and services are separate registrations, and having one does not bring the other.
    Colunas::registrar(TClasseEntityTurmasMatricula::colunas());
    Colunas::registrar(TClasseEntityMatriculaMateriais::colunas());
    Colunas::registrar(TClasseEntityCadastroAluno::colunas());
    // The student entity describes two sets, one from colunas() and one from colunasLista(), and
    // both need their own call.
    Colunas::registrar(TClasseEntityCadastroAluno::colunasLista());
    Colunas::registrar(TClasseEntityCadastroTipo::colunas());
    Colunas::registrar(TClasseEntityCadatroConfifDesistencia::colunas());
    Colunas::registrar(TClasseEntityCadastroRecadoAluno::colunas());
    Colunas::registrar(TClasseEntityComportamentoAluno::colunas());
    Servicos::registrar<iAtualizarTabelasDadosAlunos>(&TEntityAtualizarDadosAluno::New);
    Colunas::registrar(TClasseEntityCadastroResponsavel::colunas());
    Colunas::registrar(TEntityResponsavelFinanceiro::colunas());
    Colunas::registrar(TEntityRespPedagogico::colunas());
    Colunas::registrar(TEntityContatoAdicional::colunas());
    Colunas::registrar(TEntityRestricoesMedicas::colunas());
    Colunas::registrar(TEntityHIstoricoAlunosTurmas::colunas());
    Colunas::registrar(TClasseEntityFinalizarMatricula::colunas());
    Colunas::registrar(TClasseEntityMatriculaCancelar::colunas());
    Colunas::registrar(TClasseEntityTrancarMatricula::colunas());
    Colunas::registrar(TClasseEntityReativarMatricula::colunas());
    Servicos::registrar<iCadastrarMatriculasModulos>(&TClasseEntityModulosMatriculas::New);
    Servicos::registrar<iCadastroRecadoAluno>(&TClasseEntityCadastroRecadoAluno::New);

    // The pages of the student window follow. Each entry gives a key, a title, a path-like
    // caption, a number and a factory. paginaAluno is called here but merely returns the factory;
    // the page's constructor, with its widgets and first queries, runs when that factory is given
    // a parent and a context.
    RegistroPaginasAluno::registrar({QStringLiteral("aluno"), QStringLiteral("Dados do aluno"),
        QStringLiteral("Alunos e Matrículas  -> Alunos"), 0, paginaAluno<TPaginaDadosAluno>()});
    // The key is the same text that TPaginaResponsavel::grupoTeclas() returns, so keep the two in
    // step when renaming.
    RegistroPaginasAluno::registrar({QStringLiteral("responsavel"), QStringLiteral("Dados do responsável"),
        QStringLiteral("Alunos e Matrículas -> Responsável"), 10, paginaAluno<TPaginaResponsavel>()});
    RegistroPaginasAluno::registrar({QStringLiteral("matricula"), QStringLiteral("Dados da matrícula"),
        QStringLiteral("Alunos e Matrículas -> Matrícula"), 20, paginaAluno<TPaginaMatricula>()});
    RegistroPaginasAluno::registrar({QStringLiteral("parcela"), QStringLiteral("Mensalidades"),
        QStringLiteral("Alunos e Matrículas -> Mensalidade"), 30, paginaAluno<TPaginaParcelas>()});
    RegistroPaginasAluno::registrar({QStringLiteral("consultar"), QStringLiteral("Realizar consulta"),
        QStringLiteral("Alunos e Matrículas -> Consultando"), 50, paginaAluno<TPaginaConsulta>()});
    RegistroPaginasAluno::registrar(
        {QStringLiteral("inf_comportamento"), QStringLiteral("Informações sobre comportamento"),
            QStringLiteral("Alunos e Matrículas -> Inf. comportamento"), 70, paginaAluno<TPaginaComportamento>()});
    // The number does not follow the order of the calls: this page passes 100, while the one
    // registered after it passes 90. Moving a call therefore does not change its page's number.
    RegistroPaginasAluno::registrar({QStringLiteral("turmas"), QStringLiteral("Turmas, dias e horários"),
        QStringLiteral("Alunos e Matrículas -> Turmas e dias do aluno"), 100, paginaAluno<TPaginaTurmas>()});
    RegistroPaginasAluno::registrar({QStringLiteral("inf_adicionais"), QStringLiteral("Inf. Adicionais"),
        QStringLiteral("Alunos e Matrículas -> Informações adicionais"), 90, paginaAluno<TPaginaInformacoes>()});
}
