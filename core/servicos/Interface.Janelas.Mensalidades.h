#pragma once
// The small windows of the fees and cash subsystem that change one
// enrolment's instalment list from a window of another subsystem (the
// student window): each works on the caller's own instalment entity, so the
// caller's list sees the changes at once. The caller shows the window it
// gets (modally) and frees it.
#include "Money.h"
#include <QString>
#include <memory>

class GridModel;
class QDialog;
class iCadastroMatriculaParcelas;

class iJanelasMensalidades
{
public:
    virtual ~iJanelasMensalidades() = default;
    // "Adicionar mensalidades" for the student, the enrolment, the number of
    // instalments it has, the name and a suggested amount.
    virtual QDialog *adicionar(const std::shared_ptr<iCadastroMatriculaParcelas> &entidade, int codigo, int matricula,
        int quantidadeParcelas, const QString &nome, Money valorParcela) = 0;
    // "Editar mensalidade" over the caller's list (its rows and current row).
    virtual QDialog *editar(const std::shared_ptr<iCadastroMatriculaParcelas> &entidade, GridModel *lista, int codigo,
        int matricula, const QString &nome) = 0;
};
