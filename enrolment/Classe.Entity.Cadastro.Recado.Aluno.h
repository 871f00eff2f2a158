#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>

class QComboBox;
class QPlainTextEdit;

// Messages left for a student (table RECADOS_ALUNOS), brought up on their
// reminder day until someone marks them seen. The messages report reads
// them through this interface too.
class iCadastroRecadoAluno : public iEntidadeCadastro<iCadastroRecadoAluno>
{
public:
    using I = iCadastroRecadoAluno;
    virtual I &getID(int value) = 0;
    // Setters from the window's boxes: a refused value focuses its box, shows
    // its error box and ends the save silently.
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    // Setters from a chosen student and enrolment: a missing one warns.
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getNOME_ALUNO(const QString &value) = 0;
    virtual I &getID_MATRICULA(int value) = 0;
    virtual I &getRECADO(QPlainTextEdit *value) = 0;
    virtual I &getQUEM_DEIXOU_RECADO(QLineEdit *value) = 0;
    virtual I &getDATA(QLineEdit *value) = 0;
    virtual I &getHORA(QLineEdit *value) = 0;
    virtual I &getDATA_AVISO(QLineEdit *value) = 0;
    virtual I &getHORA_AVISO(QLineEdit *value) = 0;
    virtual I &getDATA_AVISO(const QDate &value) = 0;
    virtual I &getHORA_AVISO(const QTime &value) = 0;
    // "Nao" when the combo is left empty.
    virtual I &getVISTO(QComboBox *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // Lists today's messages not yet seen (the dashboard counts the same).
    virtual I &selecionarRecadosDataAtual() = 0;
    // The seen flag to search for, exactly as stored ("Sim", "Nao").
    virtual I &selecionarRecadosVistos(const QString &value) = 0;
    // Whether the last deletar removed the row.
    virtual bool excluiu() const = 0;
};

class TClasseEntityCadastroRecadoAluno final : public TEntidadeCadastro<iCadastroRecadoAluno>
{
public:
    TClasseEntityCadastroRecadoAluno();
    static std::shared_ptr<iCadastroRecadoAluno> New();
    static const Colunas::Tabela &colunas();
    // A time of day as typed in a "00:00:00" box; invalid for anything else.
    static QTime lerHora(const QString &texto);

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(int value) override;
    I &getRECADO(QPlainTextEdit *value) override;
    I &getQUEM_DEIXOU_RECADO(QLineEdit *value) override;
    I &getDATA(QLineEdit *value) override;
    I &getHORA(QLineEdit *value) override;
    I &getDATA_AVISO(QLineEdit *value) override;
    I &getHORA_AVISO(QLineEdit *value) override;
    I &getDATA_AVISO(const QDate &value) override;
    I &getHORA_AVISO(const QTime &value) override;
    I &getVISTO(QComboBox *value) override;
    I &getOBS(QLineEdit *value) override;
    I &selecionarRecadosDataAtual() override;
    I &selecionarRecadosVistos(const QString &value) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_RECADOS_ALUNOS_ID"); }

private:
    int FID = 0; // kept, never read
};
