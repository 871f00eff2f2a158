#pragma once
#include "Classe.Entity.Cadastro.h"

// The classes (TURMAS), filtered by room and day or by being active, and the
// students of one class (MATRICULAS_TURMAS) with its room's seats. Reads only.
class iVisualizarTurmasAlunos : public iEntidadeCadastro<iVisualizarTurmasAlunos>
{
public:
    // Every class when either name is empty; else the room's and day's by name.
    virtual iVisualizarTurmasAlunos &retornarTurmas(GridModel *aValue, const QString &sala, const QString &dia) = 0;
    // The students of the class (nothing for class 0), in all rooms.
    virtual iVisualizarTurmasAlunos &retornaralunos(GridModel *aValue, int turma) = 0;
    virtual iVisualizarTurmasAlunos &ordenarGridTurma(const QString &column) = 0;
    virtual iVisualizarTurmasAlunos &ordenarGridAlunos(const QString &column) = 0;
    virtual iVisualizarTurmasAlunos &retornarTurmasPorSituacao(const QString &value, GridModel *aValue) = 0;
    // The room's seats; 0 when no room has the id.
    virtual int retornarTotalVagas(int codSala) = 0;
    virtual SqlDataSet &alunos() = 0;
    virtual SqlDataSet &turmas() = 0;
};

class TClasseEntityVisualzarAlunosTurmas final : public TEntidadeCadastro<iVisualizarTurmasAlunos>
{
public:
    TClasseEntityVisualzarAlunosTurmas();
    static std::shared_ptr<iVisualizarTurmasAlunos> New();

    iVisualizarTurmasAlunos &retornarTurmas(GridModel *aValue, const QString &sala, const QString &dia) override;
    iVisualizarTurmasAlunos &retornaralunos(GridModel *aValue, int turma) override;
    iVisualizarTurmasAlunos &ordenarGridTurma(const QString &column) override;
    iVisualizarTurmasAlunos &ordenarGridAlunos(const QString &column) override;
    iVisualizarTurmasAlunos &retornarTurmasPorSituacao(const QString &value, GridModel *aValue) override;
    int retornarTotalVagas(int codSala) override;
    SqlDataSet &alunos() override;
    SqlDataSet &turmas() override { return dados(); }
    // The student list as CSV.
    iVisualizarTurmasAlunos &exportar() override;

protected:
    QString procedimentoId() const override { return QString(); }

private:
    void rotularTurmas();
    std::shared_ptr<iQueryFireDac> FQueryAlunos;
};
