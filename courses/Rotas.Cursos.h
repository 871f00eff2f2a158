#pragma once
// The route names of the courses screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasCursos {
inline const QString CadastroSalas = QStringLiteral("CadastroSalas");
inline const QString CadastroDias = QStringLiteral("CadastroDias");
inline const QString cadastroHorarios = QStringLiteral("cadastroHorarios");
inline const QString alunos_PorTurma = QStringLiteral("alunos_PorTurma");
inline const QString cadastro_Pacote = QStringLiteral("cadastro_Pacote");
inline const QString cadastro_Professores = QStringLiteral("cadastro_Professores");
inline const QString cadastro_Turmas = QStringLiteral("cadastro_Turmas");
inline const QString horas_Trabalhadas = QStringLiteral("horas_Trabalhadas");
inline const QString gradeHorarios = QStringLiteral("gradeHorarios");
inline const QString horasTrabalhadasProfessor = QStringLiteral("horasTrabalhadasProfessor");
inline const QString inserirDisciplinaProfessor = QStringLiteral("inserirDisciplinaProfessor");
inline const QString modulos = QStringLiteral("modulos");
} // namespace RotasCursos
