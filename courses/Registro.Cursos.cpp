/*
 * Connects the courses subsystem to the shared registries at start-up through one call,
 * Cursos::registrar. It hands over the column definitions of the tables, then the list of screens
 * built by telas, then the class that answers for iCadastroTurma. The screens are plain data: each
 * ties a route name to a permission column, a menu place and a form class, so adding a screen here
 * means adding an entry and its route constant.
 */
#include "Rotas.Cursos.h"
#include "Registro.Cursos.h"
#include "Direitos.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Dias.h"
#include "Classe.Entity.Cadastro.Horas.Trabalhadas.Professor.h"
#include "Classe.Entity.Cadastro.Horarios.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Classe.Entity.Cadastro.Pacotes.Modulos.h"
#include "Classe.Entity.Cadastro.Pacotes.h"
#include "Classe.Entity.Cadastro.Professores.h"
#include "Classe.Entity.Cadastro.Sala.h"
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Classe.Entity.Disciplina.Professores.h"
#include "Form.Alunos.Por.Turma.h"
#include "Form.Calcular.Horas.Trabalhadas.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Horarios.h"
#include "Form.Cadastro.Modulos.h"
#include "Form.Cadastro.Pacotes.h"
#include "Form.Cadastro.Professores.h"
#include "Form.Cadastro.Salas.h"
#include "Form.Cadastro.Turmas.h"
#include "Form.Disciplina.Professores.h"
#include "Form.Grade.Horarios.h"
#include "Form.Inserir.Horas.Professor.h"
#include "Registro.Telas.h"
#include "Servicos.h"

namespace {

// The screens of courses and classes.
QList<Tela> telas()
{
    // Designated initialisers must follow the order in which Tela declares its members, and a
    // member left out takes its default; only the class students and the timetable grid set
    // atalho. Within one menu no pair of numbers repeats: under Cadastros they run from 1, 1 to 1,
    // 6 and from 2, 1 to 2, 3, though the entries are not listed in that order. Two entries share
    // the caption "Horas professor(a)": horas_Trabalhadas opens the calculation form under
    // Financeiro, horasTrabalhadasProfessor the entry form under Cadastros.
    return {
        {.rota = RotasCursos::CadastroSalas,
            .coluna = Direito::CADO_SALA,
            .menu = {"Cadastros", "Salas de aulas", 1, 3},
            .criar = janela<TFormCadastroSalas>()},
        {.rota = RotasCursos::CadastroDias,
            .coluna = Direito::CAD_DIAS,
            .menu = {"Cadastros", "Dias de aula", 1, 1},
            .criar = janela<TFormCadastroDias>()},
        {.rota = RotasCursos::cadastroHorarios,
            .coluna = Direito::CAD_HORARIOS,
            .menu = {"Cadastros", "Horários de aulas", 1, 2},
            .criar = janela<TFormCadastroHorarios>()},
        {.rota = RotasCursos::alunos_PorTurma,
            .coluna = Direito::MAT_ALUNOS_POR_TURMA,
            .menu = {"Matriculas", "Alunos por turma", 2, 2},
            .atalho = {"Alunos por turmas", 5},
            .criar = janela<TFormAlunosPorTurma>()},
        {.rota = RotasCursos::cadastro_Pacote,
            .coluna = Direito::CAD_PACOTES,
            .menu = {"Cadastros", "Cursos ou pacotes", 1, 6},
            .criar = janela<TFormCadastroPacotes>()},
        {.rota = RotasCursos::cadastro_Professores,
            .coluna = Direito::CAD_PROFESSOR,
            .menu = {"Cadastros", "Professores", 2, 1},
            .criar = janela<TFormCadastroProfessores>()},
        {.rota = RotasCursos::cadastro_Turmas,
            .coluna = Direito::CAD_TURMA,
            .menu = {"Cadastros", "Turmas", 1, 4},
            .criar = janela<TFormCadastrandoTurmas>()},
        {.rota = RotasCursos::horas_Trabalhadas,
            .coluna = Direito::FIN_HORAS_PROFESSOR,
            .menu = {"Financeiro", "Horas professor(a)", 3, 6},
            .criar = janela<TFormCalcularHorasTrabalhadas>()},
        {.rota = RotasCursos::gradeHorarios,
            .coluna = Direito::MAT_GRADE_HORARIOS,
            .menu = {"Matriculas", "Grade de horários", 2, 1},
            .atalho = {"Grade de horários", 3},
            .criar = janela<TFormGradeHorarios>()},
        {.rota = RotasCursos::horasTrabalhadasProfessor,
            .coluna = Direito::CAD_HORAS_PROFESSOR,
            .menu = {"Cadastros", "Horas professor(a)", 2, 3},
            .criar = janela<TFormHorasTrabalhadasProfessor>()},
        {.rota = RotasCursos::inserirDisciplinaProfessor,
            .coluna = Direito::CAD_DISCIPLINA_PROFESSOR,
            .menu = {"Cadastros", "Disciplinas professores", 2, 2},
            .criar = janela<TFormInserirDisciplinasProfessores>()},
        {.rota = RotasCursos::modulos,
            .coluna = Direito::CAD_MODULOS,
            .menu = {"Cadastros", "Disciplinas ou modulos", 1, 5},
            .criar = janela<TFormCadastroModulos>()},
    };
}

} // namespace

// A table whose definition is not passed here stays unknown to Colunas::registrar, even if its
// entity and window exist, so a new entity of this subsystem needs its own line.
void Cursos::registrar()
{
    // The definitions come from static functions, so no entity object is created just to register
    // its table.
    Colunas::registrar(TClasseEntityCadastroDias::colunas());
    Colunas::registrar(TClasseEntityCadastroHorarios::colunas());
    Colunas::registrar(TClasseEntityCadastroSala::colunas());
    Colunas::registrar(TClasseEntityCadastroTurmas::colunas());
    // The enrolment rows of a class have their definition in the class that updates them; the
    // student list of a class takes its captions from this same definition.
    Colunas::registrar(TEntityAtualizarDadosTurmas::colunasMatriculasTurmas());
    Colunas::registrar(TClasseEntityCadastroProfessores::colunas());
    Colunas::registrar(TClasseEntityCadastroModuloas::colunas());
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunas());
    // One entity supplies three definitions: its own table and, in this line and the next, those
    // for teachers and subjects.
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunasProfessores());
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunasDisciplinas());
    Colunas::registrar(TClasseEntityCadastroPacotes::colunas());
    Colunas::registrar(TClasseEntityPacoteModulo::colunas());
    Colunas::registrar(TClasseEntityHorasProfessor::colunas());
    RegistroTelas::registrar(telas());
    // Passes the address of New without calling it, so nothing is built here. Callers can ask for
    // iCadastroTurma without including the concrete class.
    Servicos::registrar<iCadastroTurma>(&TClasseEntityCadastroTurmas::New);
}
