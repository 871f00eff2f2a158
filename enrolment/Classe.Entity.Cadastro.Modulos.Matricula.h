#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QList>

class MemDataSet;

// The modules of an enrolment (table MATRICULA_MODULO), one row per module.
// The enrolment's save writes the modules added and removes those taken out;
// a save shows no message of its own.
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

class TClasseEntityModulosMatriculas final : public TEntidadeCadastro<iCadastrarMatriculasModulos>
{
public:
    TClasseEntityModulosMatriculas();
    static std::shared_ptr<iCadastrarMatriculasModulos> New();
    static const Colunas::Tabela &colunas();

    iCadastrarMatriculasModulos &getID(QLineEdit *aValue) override;
    iCadastrarMatriculasModulos &getID_ALUNO(int value) override;
    iCadastrarMatriculasModulos &getNOME_ALUNO(const QString &value) override;
    iCadastrarMatriculasModulos &getID_MATRICULA(int value) override;
    iCadastrarMatriculasModulos &getID_MODULO(int value) override;
    iCadastrarMatriculasModulos &getMODULO(const QString &value) override;
    iCadastrarMatriculasModulos &removerModulo(const QList<int> &value, int Matricula) override;
    iCadastrarMatriculasModulos &preencherDataSet(MemDataSet *aValue) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATRICULA_MODULO_ID"); }
};
