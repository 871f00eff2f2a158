#pragma once
// The route names of the students and enrolments screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include "Registro.Telas.h"
#include <QString>
#include <QVariantHash>

namespace RotasMatriculas {
inline const QString cadastroMatriculas = QStringLiteral("cadastroMatriculas");
inline const QString cadastroMatriculasAluno = QStringLiteral("cadastroMatriculas:aluno");
inline const QString cadastroMotivoDesistencia = QStringLiteral("cadastroMotivoDesistencia");
inline const QString recado_Alunos = QStringLiteral("recado_Alunos");
inline const QString tipo_Matricula = QStringLiteral("tipo_Matricula");
inline const QString cancelamento_Matricula = QStringLiteral("cancelamento_Matricula");
inline const QString comportamento_Aluno = QStringLiteral("comportamento_Aluno");
inline const QString finalizarMatricula = QStringLiteral("finalizarMatricula");
inline const QString reativarmatricula = QStringLiteral("reativarmatricula");
inline const QString form_TrancarMatricula = QStringLiteral("form_TrancarMatricula");
inline const QString form_FinalizarAlunoAcessoRapido = QStringLiteral("form_FinalizarAlunoAcessoRapido");
inline const QString form_ReativarAlunoAcessoRapido = QStringLiteral("form_ReativarAlunoAcessoRapido");
inline const QString form_CancelarMatriculaAcessoRapido = QStringLiteral("form_CancelarMatriculaAcessoRapido");
inline const QString form_TrancarMatriculaAcessoRapido = QStringLiteral("form_TrancarMatriculaAcessoRapido");

// What the student window on one student takes: the student, the enrolment
// to show and the name its caption carries.
struct ArgumentosAluno
{
    inline static const QString CodigoAluno = QStringLiteral("codigoAluno");
    inline static const QString Matricula = ArgumentoMatricula;
    inline static const QString Nome = QStringLiteral("nome");
    int codigoAluno = 0;
    int matricula = 0;
    QString nome;

    QVariantHash hash() const { return {{CodigoAluno, codigoAluno}, {Matricula, matricula}, {Nome, nome}}; }
    static ArgumentosAluno de(const QVariantHash &a)
    {
        conferirArgumentos(cadastroMatriculasAluno, a, {CodigoAluno, Matricula, Nome});
        return {a.value(CodigoAluno).toInt(), a.value(Matricula).toInt(), a.value(Nome).toString()};
    }
};

// The enrolment a quick-access dialog is opened on.
inline int matriculaDe(const QString &rota, const QVariantHash &a)
{
    conferirArgumentos(rota, a, {ArgumentoMatricula});
    return a.value(ArgumentoMatricula).toInt();
}
} // namespace RotasMatriculas
