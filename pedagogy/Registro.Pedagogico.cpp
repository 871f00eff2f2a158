/*
 * Describes the attendance and grades screens as a table and hands it to the shared screen
 * registry, together with the column definitions their grids and entities use. Each entry ties a
 * route to the right it requires, the places it is offered from and the way its window is created.
 * registrar is the single entry point. A new screen needs a route constant, an entry in telas and,
 * if it brings its own table or view, a registration of those columns.
 */
#include "Rotas.Pedagogico.h"
#include "Registro.Pedagogico.h"
#include "Direitos.h"
#include "Registro.Telas.h"
#include "Classe.Entity.Lancamento.Reposicao.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Colunas.h"
#include "Form.Frequencia.Acesso.Rapido.h"
#include "Form.Lancamento.Frequencia.h"
#include "Form.Lancamento.Reposicao.Atual.h"
#include "Form.Reposicao.Acesso.Rapido.h"
#include "Classe.Configurar.Notas.h"
#include "Classe.Entity.Cadastrar.Avaliacaoes.Aluno.h"
#include "Classe.Entity.Config.Bimestre.h"
#include "Colunas.h"
#include "Form.Config.Bimestre.h"
#include "Form.Configurar.Notas.h"
#include "Form.Lancamento.Avaliacoes.h"
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "Classe.Aspectos.Atitudinal.h"
#include "Classe.Aspectos.Intelectual.h"
#include "Classe.Media.Alunos.h"
#include "Form.Cadastro.Aspectos.Atitudinal.h"
#include "Form.Cadastro.Aspectos.Intelectual.h"
#include "Form.Media.Alunos.h"

namespace {

// The screens of attendance and grades.
QList<Tela> telas()
{
    // Members an entry does not name keep their defaults, and those it names must follow the order
    // in which Tela declares them, or the code does not compile. The make-up window has two
    // entries, one for the menu and one for the shortcut, under the same right; attendance carries
    // both in a single entry. The two Forma::Rapida entries also name the method that takes the
    // enrolment number, since their dialogs look that enrolment up when shown. Their action lists
    // "ATIVA" as the status, with the message for any other one.
    return {
        {.rota = RotasPedagogico::aspectos_Atitudinal,
            .coluna = Direito::MAT_LANC_ASPECTOS_ATITUDINAL,
            .menu = {"Matriculas", "Aspectos atitudinal", 3, 4},
            .criar = janela<TFormAspectosAtitudinal>()},
        {.rota = RotasPedagogico::aspectos_Intelectual,
            .coluna = Direito::MAT_LANC_ASPECTO_INTELECTUAL,
            .menu = {"Matriculas", "Aspectos intelectual", 3, 3},
            .criar = janela<TFormAspectosIntelectual>()},
        {.rota = RotasPedagogico::configurar_Notas,
            .coluna = Direito::CAD_CONFIG_NOTAS,
            .menu = {"Cadastros", "Configurar notas", 3, 7},
            .criar = janela<TFormConfigurarNotas>()},
        {.rota = RotasPedagogico::configurarBimestre,
            .coluna = Direito::CAD_CONFIG_BIMESTRE,
            .menu = {"Cadastros", "Config. Bimestre", 3, 8},
            .criar = janela<TFormConfigBimestre>()},
        {.rota = RotasPedagogico::lancamentoDeAvaliacoes,
            .coluna = Direito::MAT_LANC_AVALIACOES,
            .menu = {"Matriculas", "Avaliações", 3, 1},
            .criar = janela<TformLancamentoDeAvaliacoes>()},
        {.rota = RotasPedagogico::lancamentoFrequencia,
            .coluna = Direito::MAT_LANCAMENTO_FREQUENCIA,
            .menu = {"Matriculas", "Frequência", 1, 6},
            .atalho = {"Frequência do aluno", 2},
            .criar = janela<TFormLancamentoFrequencia>()},
        {.rota = RotasPedagogico::lancamentoReposicoes,
            .coluna = Direito::MAT_LANCAMENTO_REPOSICAO,
            .menu = {"Matriculas", "Reposição", 1, 7},
            .criar = janela<TFormLancarReposicao>()},
        {.rota = RotasPedagogico::mediaAlunos,
            .coluna = Direito::MAT_LANC_MEDIA_ALUNO,
            .menu = {"Matriculas", "Média do aluno", 3, 2},
            .criar = janela<TFormMediaAluno>()},
        {.rota = RotasPedagogico::lbl_Reposicao,
            .coluna = Direito::MAT_LANCAMENTO_REPOSICAO,
            .atalho = {"Reposições", 4},
            .criar = janela<TFormLancarReposicao>()},
        {.rota = RotasPedagogico::form_FrequenciaAcessoRapdio,
            .coluna = Direito::MAT_LANCAMENTO_FREQUENCIA,
            .forma = Forma::Rapida,
            .acao = {"Frequência do aluno(a)", {"ATIVA"},
                "ATENÇÃO! Só é possível lançar a frequência de um aluno com matrícula Ativa", false, 5},
            .criar = rapida<TFormFrequenciaAcessoRapido, &TFormFrequenciaAcessoRapido::Matricula>(
                RotasPedagogico::form_FrequenciaAcessoRapdio)},
        {.rota = RotasPedagogico::form_ReposicaoAcessoRapido,
            .coluna = Direito::MAT_LANCAMENTO_REPOSICAO,
            .forma = Forma::Rapida,
            .acao = {"Reposição", {"ATIVA"},
                "ATENÇÃO! Não é possível lançar uma reposição para um aluno que não esteja com matrícula Ativa", false,
                6},
            .criar = rapida<TFormResposicaoAcessoRapido, &TFormResposicaoAcessoRapido::matricula>(
                RotasPedagogico::form_ReposicaoAcessoRapido)},
    };
}

} // namespace

// Registers the screens first and then the columns, table by table. Each colunas or vista call
// builds its definition on demand, so no entity or window has to be created for this.
void Pedagogico::registrar()
{
    RegistroTelas::registrar(telas());
    // Attendance registers its columns through its own method, unlike the entities below, which
    // hand over their definitions here.
    TClasseEntityLancamentoFrequencia::registrarColunas();
    // The same definitions from which the quick make-up dialog takes the limit of its OBS edit.
    Colunas::registrar(TClasseEntityReposicao::colunas());
    Colunas::registrar(TClasseEntityConfigurarNotas::colunas());
    Colunas::registrar(TClasseEntityConfigBimestre::colunas());
    Colunas::registrar(TClasseEntityAvaliacoesAluno::colunas());
    // The module picker has no entry in telas, because other windows open it directly through
    // escolherCurso; only its view has to be registered.
    Colunas::registrar(TFormModulosAvaliacoesAluno::vista());
    // The averages entity brings three definitions: its own table and the views for the modules
    // and for the marks. A column changed in one of them does not change the others.
    Colunas::registrar(TClasseEntityMediaAluno::colunas());
    Colunas::registrar(TClasseEntityMediaAluno::vistaModulos());
    Colunas::registrar(TClasseEntityMediaAluno::vistaAvaliacoes());
    Colunas::registrar(TClasseEntityAspectosIntelectual::colunas());
    Colunas::registrar(TClasseEntityAspectosAtitudinal::colunas());
}
