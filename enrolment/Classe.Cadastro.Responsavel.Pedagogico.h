#pragma once
#include "Classe.Responsavel.Matricula.h"

// The student's pedagogical guardian (table RESPONSAVEL_PEDAGOGICO), one
// per student, listed under the enrolment with which it was saved.
class iResponsavelPedagogico : public iResponsavelMatricula<iResponsavelPedagogico>
{ };

class TEntityRespPedagogico final : public TResponsavelMatricula<iResponsavelPedagogico>
{
public:
    TEntityRespPedagogico();
    static std::shared_ptr<iResponsavelPedagogico> New();
    static const Colunas::Tabela &colunas();

    iResponsavelPedagogico &getID_ALUNO(QLineEdit *value) override;
    iResponsavelPedagogico &getMATRICULA(QLineEdit *value) override;
    iResponsavelPedagogico &getNUMERO(QLineEdit *value) override;
    iResponsavelPedagogico &getNOME(QLineEdit *value) override;
    iResponsavelPedagogico &getPARENTESCO(QLineEdit *value) override;
};
