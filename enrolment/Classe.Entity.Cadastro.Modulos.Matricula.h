#pragma once
#include "Interface.Matriculas.Modulos.h"

// The modules of an enrolment (table MATRICULA_MODULO); the interface is
// in the core, so the grade windows reach it through Servicos.
class TClasseEntityModulosMatriculas final : public TEntidadeCadastro<iCadastrarMatriculasModulos>
{
public:
    TClasseEntityModulosMatriculas();
    // With no list opened: for an operation that only writes rows.
    explicit TClasseEntityModulosMatriculas(Cadastro::SemLista);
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
