#pragma once
// The modules of an enrolment (table MATRICULA_MODULO) as every subsystem
// sees them: the enrolment window keeps them, the grade windows pick one of
// an enrolment's modules. The class lives with the students and enrolments
// subsystem, which registers it with Servicos.
#include "Classe.Entity.Cadastro.h"
#include <QList>

class MemDataSet;

// One row per module. The enrolment's save writes the modules added and
// removes those taken out; a save shows no message of its own.
class iCadastrarMatriculasModulos : public iEntidadeCadastro<iCadastrarMatriculasModulos>
{
public:
    virtual iCadastrarMatriculasModulos &getID(QLineEdit *aValue) = 0; // ignored
    virtual iCadastrarMatriculasModulos &getID_ALUNO(int value) = 0;
    virtual iCadastrarMatriculasModulos &getNOME_ALUNO(const QString &value) = 0;
    virtual iCadastrarMatriculasModulos &getID_MATRICULA(int value) = 0;
    virtual iCadastrarMatriculasModulos &getID_MODULO(int value) = 0;
    virtual iCadastrarMatriculasModulos &getMODULO(const QString &value) = 0;
    // Deletes every row of the enrolment whose module is in the list.
    virtual iCadastrarMatriculasModulos &removerModulo(const QList<int> &value, int Matricula) = 0;
    // Appends the listed rows (id_modulo, modulo) to the window's list,
    // which is not emptied first.
    virtual iCadastrarMatriculasModulos &preencherDataSet(MemDataSet *aValue) = 0;
};
