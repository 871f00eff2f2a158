#pragma once
#include "Classe.Responsavel.Matricula.h"

// The student's financial guardian (table RESPONSAVEL_FINANCEIRO), one per
// student, listed under the enrolment with which it was saved.
class iResponsavelFinanceiro : public iResponsavelMatricula<iResponsavelFinanceiro>
{ };

class TEntityResponsavelFinanceiro final : public TResponsavelMatricula<iResponsavelFinanceiro>
{
public:
    TEntityResponsavelFinanceiro();
    static std::shared_ptr<iResponsavelFinanceiro> New();
    static const Colunas::Tabela &colunas();

    // The ids and the number by plain conversion: text that is no whole
    // number is the handler's conversion error.
    iResponsavelFinanceiro &getID_ALUNO(QLineEdit *value) override;
    iResponsavelFinanceiro &getMATRICULA(QLineEdit *value) override;
    iResponsavelFinanceiro &getNUMERO(QLineEdit *value) override;
    iResponsavelFinanceiro &getNOME(QLineEdit *value) override;
    iResponsavelFinanceiro &getPARENTESCO(QLineEdit *value) override;
};
