/*
 * Turns an instalment into a PIX payment code for the amount due today. The constructor reads the
 * key, the late-payment rates and the company's name and city once, and the methods then work from
 * those fields. codigoHoje(int) reads the instalment from the database and passes it to the longer
 * codigoHoje, which gets the amount with charges from valorHoje and hands it to codigo. Without a
 * key the code methods return an empty string.
 */
#include "Pix.Mensalidade.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Query.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Errors.h"
#include "Form.Mensalidades.Comum.h"
#include "Pix.Codigo.h"
#include "UClasse.Encargos.Atraso.h"

std::shared_ptr<iPixMensalidade> TPixMensalidade::New() { return std::make_shared<TPixMensalidade>(); }

TPixMensalidade::TPixMensalidade()
{
    const std::shared_ptr<iCadastroConfigurarMensalidades> config = TClasseEntityCadastroConfMensalidade::New();
    SqlDataSet &ds = config->dados();
    if (ds.active() && !ds.isEmpty())
        m_chave = ds.fieldByName(Tab::CONFIGURAR_MENSALIDADES::PIX_PAGAMENTO).asString().trimmed();
    // Read before the early return, so valorHoje() has its rates even when no PIX key is
    // configured.
    m_juros = config->returnJurosAtraso();
    m_multa = config->returMultaAtraso();
    if (!ativo())
        return;
    // The newest company row, as the receipts name it; the trade name is what
    // the payer's bank shows, the legal name where there is none.
    MensalidadesUi::EmpresaRecibo empresa;
    DataSet &dados = empresa.carregar();
    if (dados.isEmpty())
        return;
    dados.first();
    m_nome = dados.fieldByName(Tab::DADOS_EMPRESA::NOME_FANTASIA).asString().trimmed();
    if (m_nome.isEmpty())
        m_nome = dados.fieldByName(Tab::DADOS_EMPRESA::RAZAO_SOCIAL).asString().trimmed();
    m_cidade = dados.fieldByName(Tab::DADOS_EMPRESA::CIDADE).asString().trimmed();
}

QString TPixMensalidade::codigo(int parcela, Money valor) const
{
    if (!ativo())
        return QString();
    // The constructor accepts a missing name or city; the gap is reported only when a code is
    // asked for with a key set.
    if (m_nome.isEmpty() || m_cidade.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o nome e a cidade nos dados da empresa para gerar o código PIX."));
    // The instalment's number goes in as the txid, which ties the code to that instalment.
    return Pix::gerar({.chave = m_chave, .valor = valor, .nome = m_nome, .cidade = m_cidade,
        .txid = QString::number(parcela)});
}

Money TPixMensalidade::valorHoje(Money valorParcela, const QDate &vencimento, const QString &situacao) const
{
    return TCalcularEncargosAtraso(m_juros, m_multa).calcular(valorParcela, vencimento, situacao).valorAPagar;
}

QString TPixMensalidade::codigoHoje(int parcela, Money valorParcela, const QDate &vencimento, const QString &situacao) const
{
    return codigo(parcela, valorHoje(valorParcela, vencimento, situacao));
}

QString TPixMensalidade::codigoHoje(int parcela) const
{
    if (!ativo())
        return QString();
    const std::shared_ptr<iQueryFireDac> query = TclasseQuery::New();
    query->abrirSql(QStringLiteral("SELECT ID, VALOR_PARCELA, DATA_VENCIMENTO, SITUACAO FROM MENSALIDADES WHERE ID = :ID"),
        QStringLiteral("MENSALIDADES"), {{QStringLiteral("ID"), parcela}});
    SqlDataSet &ds = query->TQuery();
    // Unlike a missing key, which gives an empty string, an unknown instalment is an error.
    if (ds.isEmpty())
        throw Exception(QStringLiteral("ERRO! A mensalidade %1 não foi encontrada.").arg(parcela));
    return codigoHoje(parcela, ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney(),
        ds.fieldByName(Tab::MENSALIDADES::DATA_VENCIMENTO).asDate(),
        ds.fieldByName(Tab::MENSALIDADES::SITUACAO).asString());
}
