#include "Registro.Cursos.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Dias.h"
#include "Classe.Entity.Cadastro.Horarios.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Classe.Entity.Cadastro.Professores.h"
#include "Classe.Entity.Cadastro.Sala.h"
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Classe.Entity.Disciplina.Professores.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Horarios.h"
#include "Form.Cadastro.Modulos.h"
#include "Form.Cadastro.Professores.h"
#include "Form.Cadastro.Salas.h"
#include "Form.Cadastro.Turmas.h"
#include "Form.Disciplina.Professores.h"
#include "Registro.Telas.h"

namespace {

// The screens of courses and classes.
QList<Tela> telas()
{
    return {
        {.rota = "CadastroSalas",
            .coluna = "CADO_SALA",
            .menu = {"Cadastros", "Salas de aulas", 1, 3},
            .criar = janela<TFormCadastroSalas>()},
        {.rota = "CadastroDias",
            .coluna = "CAD_DIAS",
            .menu = {"Cadastros", "Dias de aula", 1, 1},
            .criar = janela<TFormCadastroDias>()},
        {.rota = "cadastroHorarios",
            .coluna = "CAD_HORARIOS",
            .menu = {"Cadastros", "Horários de aulas", 1, 2},
            .criar = janela<TFormCadastroHorarios>()},
        {.rota = "alunos_PorTurma",
            .coluna = "MAT_ALUNOS_POR_TURMA",
            .menu = {"Matriculas", "Alunos por turma", 2, 2},
            .atalho = {"Alunos por turmas", 5}},
        {.rota = "cadastro_Pacote", .coluna = "CAD_PACOTES", .menu = {"Cadastros", "Cursos ou pacotes", 1, 6}},
        {.rota = "cadastro_Professores",
            .coluna = "CAD_PROFESSOR",
            .menu = {"Cadastros", "Professores", 2, 1},
            .criar = janela<TFormCadastroProfessores>()},
        {.rota = "cadastro_Turmas",
            .coluna = "CAD_TURMA",
            .menu = {"Cadastros", "Turmas", 1, 4},
            .criar = janela<TFormCadastrandoTurmas>()},
        {.rota = "horas_Trabalhadas",
            .coluna = "FIN_HORAS_PROFESSOR",
            .menu = {"Financeiro", "Horas professor(a)", 3, 6}},
        {.rota = "gradeHorarios",
            .coluna = "MAT_GRADE_HORARIOS",
            .menu = {"Matriculas", "Grade de horários", 2, 1},
            .atalho = {"Grade de horários", 3}},
        {.rota = "horasTrabalhadasProfessor",
            .coluna = "CAD_HORAS_PROFESSOR",
            .menu = {"Cadastros", "Horas professor(a)", 2, 3}},
        {.rota = "inserirDisciplinaProfessor",
            .coluna = "CAD_DISCIPLINA_PROFESSOR",
            .menu = {"Cadastros", "Disciplinas professores", 2, 2},
            .criar = janela<TFormInserirDisciplinasProfessores>()},
        {.rota = "modulos",
            .coluna = "CAD_MODULOS",
            .menu = {"Cadastros", "Disciplinas ou modulos", 1, 5},
            .criar = janela<TFormCadastroModulos>()},
    };
}

} // namespace

void Cursos::registrar()
{
    Colunas::registrar(TClasseEntityCadastroDias::colunas());
    Colunas::registrar(TClasseEntityCadastroHorarios::colunas());
    Colunas::registrar(TClasseEntityCadastroSala::colunas());
    Colunas::registrar(TClasseEntityCadastroTurmas::colunas());
    Colunas::registrar(TEntityAtualizarDadosTurmas::colunasMatriculasTurmas());
    Colunas::registrar(TClasseEntityCadastroProfessores::colunas());
    Colunas::registrar(TClasseEntityCadastroModuloas::colunas());
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunas());
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunasProfessores());
    Colunas::registrar(TClasseEntityDisciplinaProfessores::colunasDisciplinas());
    RegistroTelas::registrar(telas());
}
