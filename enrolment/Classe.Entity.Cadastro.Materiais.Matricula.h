#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <QList>

class MemDataSet;

// The school materials given to a student with an enrolment (table
// MATERIAIS_ESC_ALUNO). Each row written takes its quantity out of the
// material's stock (decrementarEstoque, right after gravar); a caller that
// writes a row and its decrement runs both in one Database::Transaction, so
// neither is kept without the other. Removing a row gives nothing back.
class iCadastroMatriculasMateriaisEscolares : public iEntidadeCadastro<iCadastroMatriculasMateriaisEscolares>
{
public:
    using I = iCadastroMatriculasMateriaisEscolares;
    virtual I &getID(int value) = 0; // kept, never written
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getNOME_ALUNO(const QString &value) = 0;
    virtual I &getID_MATRICULA(int value) = 0;
    virtual I &getID_PRODUTO(int value) = 0;
    virtual I &getPRODUTO(const QString &value) = 0;
    virtual I &getVALOR_MATERIAL(Money value) = 0; // written to VALOR
    virtual I &getQUANTIDADE(int value) = 0;
    virtual I &getVALOR_TOTAL(Money value) = 0;
    virtual I &getOBS(const QString &value) = 0;
    // Deletes every row of the enrolment whose material is in the list.
    virtual I &removerMaterial(const QList<int> &value, int matricula) = 0;
    // Appends the listed rows (ID_PRODUTO, PRODUTO, VALOR, QUANTIDADE,
    // VALOR_TOTAL) to the window's list, which is not emptied first.
    virtual I &preencherDataSet(MemDataSet *aValue) = 0;
    // Takes the quantity out of the material's stock, with no lower bound;
    // a material without a row changes nothing.
    virtual I &decrementarEstoque(int produto, int quantidade) = 0;
};

class TClasseEntityMatriculaMateriais final : public TEntidadeCadastro<iCadastroMatriculasMateriaisEscolares>
{
public:
    TClasseEntityMatriculaMateriais();
    // With no list opened: for an operation that only writes rows.
    explicit TClasseEntityMatriculaMateriais(Cadastro::SemLista);
    static std::shared_ptr<iCadastroMatriculasMateriaisEscolares> New();
    static const Colunas::Tabela &colunas();

    I &getID(int value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(int value) override;
    I &getID_PRODUTO(int value) override;
    I &getPRODUTO(const QString &value) override;
    I &getVALOR_MATERIAL(Money value) override;
    I &getQUANTIDADE(int value) override;
    I &getVALOR_TOTAL(Money value) override;
    I &getOBS(const QString &value) override;
    I &removerMaterial(const QList<int> &value, int matricula) override;
    I &preencherDataSet(MemDataSet *aValue) override;
    I &decrementarEstoque(int produto, int quantidade) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATERIAIS_ESC_ALUNO_ID"); }

private:
    int FID = 0;
};
