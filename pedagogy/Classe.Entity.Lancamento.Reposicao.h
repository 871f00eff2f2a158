#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>

class QComboBox;

// Make-up lessons (LANCAMENTO_REPOSICAO): an enrolled student booked into
// one lesson of another class while its room has a free seat, then marked
// present, absent or cancelled. Enrolments and classes are only read here.
class iLancarReposicao : public iEntidadeCadastro<iLancarReposicao>
{
public:
    using I = iLancarReposicao;
    // A refused value shows its error box and ends the action silently.
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(const QString &value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(int value) = 0;
    virtual I &getDATA_REPOSICAO(const QDate &value) = 0;
    virtual I &getDATA_REPOSICAO(QLineEdit *value) = 0;
    virtual I &getHORARIO_REPOISCAO(QLineEdit *value) = 0;
    virtual I &getID_TURMA(QLineEdit *value) = 0;
    virtual I &getID_TURMA(int value) = 0;
    virtual I &getTURMA(QLineEdit *value) = 0;
    virtual I &getDIA_TURMA(QLineEdit *value) = 0;
    virtual I &getDATA_MARCACAO(QLineEdit *value) = 0;
    virtual I &getDATA_MARCACAO(const QDate &value) = 0;
    virtual I &getHORARIO_MARCACAO(QLineEdit *value) = 0;
    virtual I &getHORARIO_MARCACAO(const QTime &value) = 0;
    // The employee comes from the sign-in state: these do nothing.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getSITUACAO(QComboBox *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;

    // The checks: each goes on when it passes and otherwise warns and ends
    // the action silently. The seat check counts the class's students (and,
    // with a date and time, the bookings "Marcada" then) against its room's
    // seats; the room is the given one, or the class's own.
    virtual bool verificarDisponibilidadeTurma(int turma) = 0;
    virtual bool verificarDisponibilidadeTurma(int turma, int sala) = 0;
    virtual bool verificarDisponibilidadeTurma(int turma, const QDate &data, const QTime &horario) = 0;
    virtual bool verificarDisponibilidadeTurma(int turma, int sala, const QDate &data, const QTime &horario) = 0;
    virtual bool verificarExistenciaReposicao(int matricula, int turma, const QDate &data, const QTime &horario) = 0;
    virtual bool verificarTurmaAluno(int matricula, int turma) = 0;
    // The three checks of a save, in order, inside the caller's operation,
    // the class's row locked first so that two desks cannot both take its
    // last seat. A booking being edited is not counted against itself.
    virtual void verificarReserva(int matricula, int turma, const QDate &data, const QTime &horario) = 0;
    // A booking saved as one operation: the three checks with the date and
    // the time typed (a time that is none counts as no time), the setters
    // the window passes (preencher, which refuse what is no value), gravar
    // and the window's event-log line (registrar), all kept together or not
    // at all.
    virtual void lancar(int matricula, int turma, const QDate &data, QLineEdit *horario,
        const std::function<void()> &preencher, const std::function<void()> &registrar) = 0;

    // The current booking's situation, each with its question first; true
    // once changed (No, or an empty list: false, nothing written). The
    // window writes its event-log line in the same operation (registrar).
    virtual bool MarcarPresenca(const std::function<void()> &registrar = {}) = 0;
    virtual bool MarcarAusencia(const std::function<void()> &registrar = {}) = 0;
    virtual bool cancelarReposicao(const std::function<void()> &registrar = {}) = 0;
};

class TClasseEntityReposicao final : public TEntidadeCadastro<iLancarReposicao>
{
public:
    TClasseEntityReposicao();
    static std::shared_ptr<iLancarReposicao> New();
    static const Colunas::Tabela &colunas();

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getID_MATRICULA(int value) override;
    I &getDATA_REPOSICAO(const QDate &value) override;
    I &getDATA_REPOSICAO(QLineEdit *value) override;
    I &getHORARIO_REPOISCAO(QLineEdit *value) override;
    I &getID_TURMA(QLineEdit *value) override;
    I &getID_TURMA(int value) override;
    I &getTURMA(QLineEdit *value) override;
    I &getDIA_TURMA(QLineEdit *value) override;
    I &getDATA_MARCACAO(QLineEdit *value) override;
    I &getDATA_MARCACAO(const QDate &value) override;
    I &getHORARIO_MARCACAO(QLineEdit *value) override;
    I &getHORARIO_MARCACAO(const QTime &value) override;
    I &getID_FUNCIONARIO(QLineEdit *value) override;
    I &getNOME_FUNCIONARIO(QLineEdit *value) override;
    I &getSITUACAO(QComboBox *value) override;
    I &getOBS(QLineEdit *value) override;
    bool verificarDisponibilidadeTurma(int turma) override;
    bool verificarDisponibilidadeTurma(int turma, int sala) override;
    bool verificarDisponibilidadeTurma(int turma, const QDate &data, const QTime &horario) override;
    bool verificarDisponibilidadeTurma(int turma, int sala, const QDate &data, const QTime &horario) override;
    bool verificarExistenciaReposicao(int matricula, int turma, const QDate &data, const QTime &horario) override;
    bool verificarTurmaAluno(int matricula, int turma) override;
    void verificarReserva(int matricula, int turma, const QDate &data, const QTime &horario) override;
    void lancar(int matricula, int turma, const QDate &data, QLineEdit *horario, const std::function<void()> &preencher,
        const std::function<void()> &registrar) override;
    bool MarcarPresenca(const std::function<void()> &registrar) override;
    bool MarcarAusencia(const std::function<void()> &registrar) override;
    bool cancelarReposicao(const std::function<void()> &registrar) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_LANCAMENTO_REPOSICAO_ID"); }

private:
    // The seat rule: occupancy (students of the class, plus the bookings
    // "Marcada" at that date and time when given) below the room's seats.
    bool haVaga(int turma, int sala, const QDate *data, const QTime *horario);
    // The booking being edited, left out of its own counts (0: none).
    int emEdicao();
    bool mudarSituacao(const QString &situacao, const QString &pergunta, const QString &feito, const QString &falha,
        const std::function<void()> &registrar);

    int FID = 0; // kept, never written
};
