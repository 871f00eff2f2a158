#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QList>

class MemDataSet;

// The classes an enrolment attends (table MATRICULAS_TURMAS), one row per
// class with copies of the names of the student, class, day, time slot and
// room. The window attaches and detaches them one at a time.
class iCadastroMatriculasTurmas : public iEntidadeCadastro<iCadastroMatriculasTurmas>
{
public:
    virtual iCadastroMatriculasTurmas &getID(int value) = 0; // ignored
    virtual iCadastroMatriculasTurmas &getID_ALUNO(int value) = 0;
    virtual iCadastroMatriculasTurmas &getNOME_ALUNO(const QString &value) = 0;
    virtual iCadastroMatriculasTurmas &getID_MATRICULA(int value) = 0;
    virtual iCadastroMatriculasTurmas &getID_DIA(int value) = 0;
    virtual iCadastroMatriculasTurmas &getDIAS(const QString &value) = 0;
    virtual iCadastroMatriculasTurmas &getID_HORARIO(int value) = 0;
    virtual iCadastroMatriculasTurmas &getHORARIOS(const QString &value) = 0;
    virtual iCadastroMatriculasTurmas &getID_SALA(int value) = 0;
    virtual iCadastroMatriculasTurmas &getSALA(const QString &value) = 0;
    virtual iCadastroMatriculasTurmas &getID_TURMA(int value) = 0;
    virtual iCadastroMatriculasTurmas &getTURMA(const QString &value) = 0;
    // For each class of the list, the first row of the enrolment with it
    // goes; nothing is shown.
    virtual iCadastroMatriculasTurmas &removerTurma(const QList<int> &value, int matricula) = 0;
    // Detaches one class: its first row of the enrolment goes, without a
    // question, and "Turma removida com sucesso!" is shown; a class the
    // enrolment lacks changes nothing and shows nothing.
    virtual iCadastroMatriculasTurmas &RemoverTurma(int Matricula, int turma) = 0;
    // Empties the window's list, then copies the listed rows into it
    // (id_turma, turma, id_dia, dias, id_horario, horarios, id_sala, sala).
    virtual iCadastroMatriculasTurmas &preencherDataSet(MemDataSet *aValue) = 0;
};

class TClasseEntityTurmasMatricula final : public TEntidadeCadastro<iCadastroMatriculasTurmas>
{
public:
    TClasseEntityTurmasMatricula();
    static std::shared_ptr<iCadastroMatriculasTurmas> New();
    static const Colunas::Tabela &colunas();

    iCadastroMatriculasTurmas &getID(int value) override;
    iCadastroMatriculasTurmas &getID_ALUNO(int value) override;
    iCadastroMatriculasTurmas &getNOME_ALUNO(const QString &value) override;
    iCadastroMatriculasTurmas &getID_MATRICULA(int value) override;
    iCadastroMatriculasTurmas &getID_DIA(int value) override;
    iCadastroMatriculasTurmas &getDIAS(const QString &value) override;
    iCadastroMatriculasTurmas &getID_HORARIO(int value) override;
    iCadastroMatriculasTurmas &getHORARIOS(const QString &value) override;
    iCadastroMatriculasTurmas &getID_SALA(int value) override;
    iCadastroMatriculasTurmas &getSALA(const QString &value) override;
    iCadastroMatriculasTurmas &getID_TURMA(int value) override;
    iCadastroMatriculasTurmas &getTURMA(const QString &value) override;
    iCadastroMatriculasTurmas &removerTurma(const QList<int> &value, int matricula) override;
    iCadastroMatriculasTurmas &RemoverTurma(int Matricula, int turma) override;
    iCadastroMatriculasTurmas &preencherDataSet(MemDataSet *aValue) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATRICULAS_TURMAS_ID"); }
};
