#pragma once
#include "Classe.Localizar.h"

// Students with each of their enrolments.
class iLocalizarAluno : public iLocalizar<iLocalizarAluno>
{
public:
    virtual QString resultCPF() = 0;
    virtual int resultMatricula() = 0;
};

class TEntityPesquisarAlunos final : public TLocalizar<iLocalizarAluno>
{
public:
    TEntityPesquisarAlunos();
    static std::shared_ptr<iLocalizarAluno> New();
    static const Localizar::Definicao &definicao();

    QString resultCPF() override { return Localizar::texto(dados(), QStringLiteral("CPF")); }
    int resultMatricula() override { return Localizar::inteiro(dados(), QStringLiteral("MATRICULAS")); }
    // By code, CPF or enrolment: the view's rows read through the tables
    // that hold those keys; by name, the view itself.
    iLocalizarAluno &sqlPesquisa() override;
    // Opens on `query` the rows of the students' view whose enrolment number
    // begins with `valor`, read through the enrolments (the sale's customer
    // lookup searches the same view).
    static void abrirPorMatricula(iQueryFireDac &query, const QString &valor);
};
