#pragma once
// Classes (table TURMAS). The courses subsystem owns the table and registers
// its class with Servicos; the class picker of the contact list reads them
// through this interface.
#include "Classe.Entity.Cadastro.h"

class QComboBox;

class iCadastroTurma : public iEntidadeCadastro<iCadastroTurma>
{
public:
    virtual iCadastroTurma &getID(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_DIAS(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_DIAS(const QString &value) = 0;
    virtual iCadastroTurma &getDias(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_HORARIO(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_HORARIO(const QString &value) = 0;
    virtual iCadastroTurma &getHORARIOS(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_SALA(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_SALA(const QString &value) = 0;
    virtual iCadastroTurma &getSala(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_PROFESSOR(QLineEdit *value) = 0;
    virtual iCadastroTurma &getID_PROFESSOR(const QString &value) = 0;
    virtual iCadastroTurma &getPROFESSOR(QLineEdit *value) = 0;
    virtual iCadastroTurma &getTURNO(QComboBox *value) = 0;
    virtual iCadastroTurma &getNOME_TURMA(QLineEdit *value) = 0;
    virtual iCadastroTurma &getAtiva(QComboBox *value) = 0;
    virtual iCadastroTurma &getOBS(QLineEdit *value) = 0;
};
