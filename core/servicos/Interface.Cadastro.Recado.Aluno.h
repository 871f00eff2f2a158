#pragma once
// Messages left for a student (table RECADOS_ALUNOS). The enrolment subsystem
// owns the table and registers its class with Servicos; the notes report
// reads them through this interface.
#include "Classe.Entity.Cadastro.h"
#include <QTime>

class QComboBox;
class QPlainTextEdit;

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
