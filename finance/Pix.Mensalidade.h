/*
 * Declares the service that makes PIX codes for instalments; its settings stay fixed after
 * construction, so its const methods work from one snapshot.
 */
#pragma once
#include "Interface.Pix.Mensalidades.h"
#include <memory>

// The instalments' PIX codes from CONFIGURAR_MENSALIDADES and DADOS_EMPRESA,
// read when made.
class TPixMensalidade final : public iPixMensalidade
{
public:
    TPixMensalidade();
    static std::shared_ptr<iPixMensalidade> New();

    bool ativo() const override { return !m_chave.isEmpty(); }
    QString chave() const override { return m_chave; }
    QString codigo(int parcela, Money valor) const override;
    Money valorHoje(Money valorParcela, const QDate &vencimento, const QString &situacao) const override;
    QString codigoHoje(int parcela, Money valorParcela, const QDate &vencimento, const QString &situacao) const override;
    QString codigoHoje(int parcela) const override;

private:
    // Empty means no key is configured: ativo() is then false and the code methods return an empty
    // string.
    QString m_chave;
    QString m_nome;
    QString m_cidade;
    double m_juros = 0;
    Money m_multa;
};
