#pragma once
#include "Classe.Entity.Cadastro.h"

// The school's grading periods (table BIMESTRE), each a text as the school
// names it. Evaluations and averages copy the text, not the id, so a
// renamed or deleted period leaves them as they were.
class iConfigurarBimestre : public iEntidadeCadastro<iConfigurarBimestre>
{
public:
    virtual iConfigurarBimestre &getID(int value) = 0;
    virtual iConfigurarBimestre &getBIMESTRE(QLineEdit *value) = 0;
};

class TClasseEntityConfigBimestre final : public TEntidadeCadastro<iConfigurarBimestre>
{
public:
    TClasseEntityConfigBimestre();
    static std::shared_ptr<iConfigurarBimestre> New();
    static const Colunas::Tabela &colunas();

    iConfigurarBimestre &getID(int value) override;
    iConfigurarBimestre &getBIMESTRE(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_BIMESTRE_ID"); }
};
