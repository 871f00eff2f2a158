#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Direitos.h"
#include <QHash>

// Access rights of one employee (table ACESSO_RECURSOS, one row per
// employee). Rows are written only by the access levels window.
class iCadatroNivelAcessoFuncionários : public iEntidadeCadastro<iCadatroNivelAcessoFuncionários>
{
public:
    virtual iCadatroNivelAcessoFuncionários &getID(int value) = 0;
    // 0: error box "ERRO! Informe o Código do Funcionário" and a silent abort.
    virtual iCadatroNivelAcessoFuncionários &getID_FUNCIONARIO(int value) = 0;
    // Empty: error box "ERRO! Informe o nome do Funcionário" and a silent abort.
    virtual iCadatroNivelAcessoFuncionários &getNOME_FUNCIONARIO(const QString &value) = 0;
    // One setter per right, storing the text unchanged.
#define X(coluna, rotulo) virtual iCadatroNivelAcessoFuncionários &get##coluna(const QString &value) = 0;
    BRV_DIREITOS_ACESSO(X)
#undef X
};

class TClasseEntityNivelAcessoFuncionarios final : public TEntidadeCadastro<iCadatroNivelAcessoFuncionários>
{
public:
    TClasseEntityNivelAcessoFuncionarios();
    static std::shared_ptr<iCadatroNivelAcessoFuncionários> New();
    static const Colunas::Tabela &colunas();

    // The right columns in writer order.
    static const QStringList &colunasDireitos();

    iCadatroNivelAcessoFuncionários &getID(int value) override;
    iCadatroNivelAcessoFuncionários &getID_FUNCIONARIO(int value) override;
    iCadatroNivelAcessoFuncionários &getNOME_FUNCIONARIO(const QString &value) override;
#define X(coluna, rotulo)                                                                                              \
    iCadatroNivelAcessoFuncionários &get##coluna(const QString &value) override                                        \
    {                                                                                                                  \
        return definir(QStringLiteral(#coluna), value);                                                                \
    }
    BRV_DIREITOS_ACESSO(X)
#undef X

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_ACESSO_RECURSOS_ID"); }
};

// Reads one employee's rights (the first row the database returns for the
// employee; none refuses all): the copy the session checks operations
// against.
class TAcessoFuncionario : public DireitosAcesso
{
public:
    static TAcessoFuncionario carregar(int idFuncionario);
};
