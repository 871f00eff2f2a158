#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <QTime>

// The reversals of sales (table VENDAS_ESTORNADAS), listed newest first. A
// reversal row is written with its sale and every instalment of the sale
// set "Cancelada" (OperacoesVendas::estornar); nothing edits or deletes one.
class iEstornarVenda : public iEntidadeCadastro<iEstornarVenda>
{
public:
    virtual iEstornarVenda &getID(int value) = 0;
    // 0: "ERRO! Informe a venda que esta estornando".
    virtual iEstornarVenda &getID_VENDA(int value) = 0;
    // Blank: "ERRO! Informe o motivo do estorno"; longer than the column
    // holds: the column's refusal.
    virtual iEstornarVenda &getMOTIVO(const QString &value) = 0;
    // Below zero: "ERRO! Informe o valor da venda".
    virtual iEstornarVenda &getVALOR(Money value) = 0;
    // No date (null or 30/12/1899): today. Not a date: refused.
    virtual iEstornarVenda &getDATA(const QDate &value) = 0;
    // Not a time: "ERRO! Informe um horário valido".
    virtual iEstornarVenda &getHORA(const QTime &value) = 0;
    virtual iEstornarVenda &getOBS(const QString &value) = 0;
    // The sale, then each of its instalments, "Cancelada", in the caller's
    // operation.
    virtual iEstornarVenda &alterarStatusVenda(int venda) = 0;
    virtual iEstornarVenda &alterarStatusParcelas(int venda) = 0;
};

class TClasseEntityVendasEstornadas final : public TEntidadeCadastro<iEstornarVenda>
{
public:
    TClasseEntityVendasEstornadas();
    static std::shared_ptr<iEstornarVenda> New();
    static const Colunas::Tabela &colunas();

    iEstornarVenda &getID(int value) override;
    iEstornarVenda &getID_VENDA(int value) override;
    iEstornarVenda &getMOTIVO(const QString &value) override;
    iEstornarVenda &getVALOR(Money value) override;
    iEstornarVenda &getDATA(const QDate &value) override;
    iEstornarVenda &getHORA(const QTime &value) override;
    iEstornarVenda &getOBS(const QString &value) override;
    iEstornarVenda &alterarStatusVenda(int venda) override;
    iEstornarVenda &alterarStatusParcelas(int venda) override;
    // Stamps the signed-in employee (its name goes in NOME_FUNCRIONARIO,
    // which the common stamp does not know).
    iEstornarVenda &gravar() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_VENDAS_ESTORNADAS_ID"); }
};
