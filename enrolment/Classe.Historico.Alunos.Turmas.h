#pragma once
#include "Classe.Entity.Cadastro.h"

// The class history (HISTORICO_ALUNOS_TURMAS): the class rows of an
// enrolment that ended, kept when they were removed. Written only by the
// lifecycle steps; nothing edits or deletes them.
class iHistoricoAlunosTurmas : public iEntidadeCadastro<iHistoricoAlunosTurmas>
{
public:
    using I = iHistoricoAlunosTurmas;
    // Setters store their value unchecked, kept for every later row.
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getID_MATRICULA(int value) = 0;
    virtual I &getID_TURMA(int value) = 0;
    virtual I &getTURMA(const QString &value) = 0;
    virtual I &getID_DIA(int value) = 0;
    virtual I &getDIA(const QString &value) = 0;
    virtual I &getID_HORARIO(int value) = 0;
    virtual I &getHORARIO(const QString &value) = 0;
    virtual I &getID_SALA(int value) = 0;
    virtual I &getSALA(const QString &value) = 0;
    // Kept, never written: a row is dated the day it is written.
    virtual I &getDATA_REMOCAO(const QDate &value) = 0;
    virtual I &getTipo(const QString &value) = 0;
};

class TEntityHIstoricoAlunosTurmas final : public TEntidadeCadastro<iHistoricoAlunosTurmas>
{
public:
    TEntityHIstoricoAlunosTurmas();
    static std::shared_ptr<iHistoricoAlunosTurmas> New();
    static const Colunas::Tabela &colunas();

    // Starts a new row itself, dated today, and says nothing on success.
    I &gravar() override;
    // Copies every class row of the enrolment into the history in one
    // statement, each row as gravar writes it (its id from the table's
    // procedure, dated today); a failure shows gravar's text and aborts.
    static void copiarTurmas(int aluno, int matricula, const QString &tipo);
    I &exportar() override { return *this; } // the history exports nothing

    I &getID(int value) override;
    I &getID_ALUNO(int value) override { return definir(QStringLiteral("ID_ALUNO"), value); }
    I &getID_MATRICULA(int value) override { return definir(QStringLiteral("ID_MATRICULA"), value); }
    I &getID_TURMA(int value) override { return definir(QStringLiteral("ID_TURMA"), value); }
    I &getTURMA(const QString &value) override { return definir(QStringLiteral("TURMA"), value); }
    I &getID_DIA(int value) override { return definir(QStringLiteral("ID_DIA"), value); }
    I &getDIA(const QString &value) override { return definir(QStringLiteral("DIA"), value); }
    I &getID_HORARIO(int value) override { return definir(QStringLiteral("ID_HORARIO"), value); }
    I &getHORARIO(const QString &value) override { return definir(QStringLiteral("HORARIO"), value); }
    I &getID_SALA(int value) override { return definir(QStringLiteral("ID_SALA"), value); }
    I &getSALA(const QString &value) override { return definir(QStringLiteral("SALA"), value); }
    I &getDATA_REMOCAO(const QDate &value) override;
    I &getTipo(const QString &value) override { return definir(QStringLiteral("TIPO"), value); }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_HIST_ALUNOS_TURMAS_ID"); }

private:
    int FID = 0; // kept, never read
    QDate FDATA_REMOCAO; // kept, never written
};
