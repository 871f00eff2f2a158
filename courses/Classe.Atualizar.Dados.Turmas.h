#pragma once
#include <QString>
#include <memory>

namespace Colunas {
class Tabela;
}

// Classes (TURMAS) and the enrolments' class rows (MATRICULAS_TURMAS) keep
// copies of the names of their day, time slot and room, and the class rows
// a copy of the class name too. When one of these changes, the copies are
// rewritten here, each rewrite as one transaction (all its rows or none):
// - a renamed day, time slot or room: the classes at once, before the call
//   returns; the enrolments' class rows on the background worker
//   (SegundoPlano), in the order the renames were saved, once the calling
//   operation has committed;
// - an edited class (atualizarDadosMatriculasturmas): its enrolment class
//   rows at once, with the names and, where given, the ids of its day, time
//   slot and room, so that a class moved elsewhere keeps its students in
//   the timetable.
// An immediate rewrite that fails raises its error to the caller; a
// background one goes to the error log.
class iAtualizarDadosTurmas
{
public:
    virtual ~iAtualizarDadosTurmas() = default;
    virtual iAtualizarDadosTurmas &atualizarDiasTurmas(const QString &Dia, int idDia) = 0;
    virtual iAtualizarDadosTurmas &atualizarHorariosTurmas(const QString &Horario, int idHorario) = 0;
    virtual iAtualizarDadosTurmas &atualizarSalaTurmas(const QString &Sala, int idSala) = 0;
    virtual iAtualizarDadosTurmas &getId_Dia(int value) = 0;
    virtual iAtualizarDadosTurmas &getDia(const QString &value) = 0;
    virtual iAtualizarDadosTurmas &getId_Horario(int value) = 0;
    virtual iAtualizarDadosTurmas &getHorario(const QString &value) = 0;
    virtual iAtualizarDadosTurmas &getId_Sala(int value) = 0;
    virtual iAtualizarDadosTurmas &getSala(const QString &value) = 0;
    virtual iAtualizarDadosTurmas &getIdTurma(int value) = 0;
    virtual iAtualizarDadosTurmas &getNomeTurma(const QString &value) = 0;
    virtual iAtualizarDadosTurmas &atualizarDadosMatriculasturmas() = 0;
};

class TEntityAtualizarDadosTurmas final : public iAtualizarDadosTurmas
{
public:
    static std::shared_ptr<iAtualizarDadosTurmas> New();
    // The enrolments' class rows, as the rewrites and the catalogue see them.
    static const Colunas::Tabela &colunasMatriculasTurmas();

    iAtualizarDadosTurmas &atualizarDiasTurmas(const QString &Dia, int idDia) override;
    iAtualizarDadosTurmas &atualizarHorariosTurmas(const QString &Horario, int idHorario) override;
    iAtualizarDadosTurmas &atualizarSalaTurmas(const QString &Sala, int idSala) override;
    iAtualizarDadosTurmas &getId_Dia(int value) override;
    iAtualizarDadosTurmas &getDia(const QString &value) override;
    iAtualizarDadosTurmas &getId_Horario(int value) override;
    iAtualizarDadosTurmas &getHorario(const QString &value) override;
    iAtualizarDadosTurmas &getId_Sala(int value) override;
    iAtualizarDadosTurmas &getSala(const QString &value) override;
    iAtualizarDadosTurmas &getIdTurma(int value) override;
    iAtualizarDadosTurmas &getNomeTurma(const QString &value) override;
    iAtualizarDadosTurmas &atualizarDadosMatriculasturmas() override;

private:
    // One name in the classes at once, then the same name in the
    // enrolments' class rows handed to the worker.
    void atualizar(const QString &coluna, const QString &chaveTurmas, const QString &chaveMatriculas,
        const QString &operacao, const QString &nome, int id);

    int FIdTurma = 0;
    QString FNomeTurma;
    QString FDia;
    QString FHorario;
    QString FSala;
    int FIdDia = 0;
    int FIdHorario = 0;
    int FIdSala = 0;
};
