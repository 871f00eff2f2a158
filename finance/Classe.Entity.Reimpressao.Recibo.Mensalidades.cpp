#include "Classe.Entity.Reimpressao.Recibo.Mensalidades.h"
#include "Recusa.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Interface.Mensalidades.h"

const Colunas::Tabela &TEntityReimpressaoReciboMensalidade::colunas()
{
    auto coluna = [](const char *nome, FieldType tipo, int tamanho, const char *rotulo, int largura = 0,
                      bool visivel = true) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura,
            .visivel = visivel};
    };
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, M = FieldType::Money;
    static const Colunas::Tabela tabela(QStringLiteral("MENSALIDADES"),
        {
            coluna("ID", I, 0, "Nº Parcela"),
            coluna("ID_ALUNO", I, 0, "Cód. Aluno"),
            coluna("NOME_ALUNO", T, 150, "Nome do aluno", 30),
            coluna("ID_MATRICULA", I, 0, "Matrícula"),
            coluna("QUANTIDADE_PARCELAS", I, 0, "", 0, false),
            coluna("VALOR_PARCELA", M, 0, "Valor da parcela"),
            coluna("NUMERO_PARCELA", I, 0, "Número da parcela"),
            coluna("DATA_VENCIMENTO", D, 0, "Data de vencimento"),
            coluna("JUROS", M, 0, "Juros"),
            coluna("MULTA", M, 0, "Multa"),
            coluna("DESCONTO", M, 0, "Desconto"),
            coluna("ACRESCIMO", M, 0, "Acréscimo"),
            coluna("MOTIVO_DESCONTO", T, 200, "Motivo desconto", 20),
            coluna("MOTIVO_ACRESCIMO", T, 200, "Motivo acréscimo", 20),
            coluna("VALOR_PAGO", M, 0, "Valor pago"),
            coluna("DATA_PAGAMENTO", D, 0, "Data de pagamento"),
            coluna("HORARIO", FieldType::Time, 0, "Horário"),
            coluna("FORMA_PAGAMENTO", T, 100, "Forma de pagamento"),
            coluna("PAGAMENTO_FEITO_POR", T, 150, "", 0, false),
            coluna("SITUACAO", T, 20, "Pago"),
            coluna("ID_FUNCIONARIO", I, 0, "Cód. Funcionário"),
            coluna("NOME_FUNCIONARIO", T, 100, "Funcionário", 30),
            coluna("OBS", T, 500, "Observação", 50),
        });
    return tabela;
}

TEntityReimpressaoReciboMensalidade::TEntityReimpressaoReciboMensalidade()
    : FQuery(TclasseQuery::New()), FTabela(QStringLiteral("MENSALIDADES"))
{
    // Opened on nothing: the window lists the paid instalments when shown.
    FQuery->executeSQL(QStringLiteral("select * from MENSALIDADES where ID is null"));
}

TEntityReimpressaoReciboMensalidade::~TEntityReimpressaoReciboMensalidade() = default;

std::shared_ptr<iReimpressaoReciboMensalidades> TEntityReimpressaoReciboMensalidade::New()
{
    return std::make_shared<TEntityReimpressaoReciboMensalidade>();
}

SqlDataSet &TEntityReimpressaoReciboMensalidade::dados() { return FQuery->TQuery(); }

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::getCampo(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja iniciar a pesquisa"));
    FCampo = value;
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::getValor(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para a sua pesquisa"));
    FValor = value.toUpper();
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::pesquisar()
{
    QVariantHash params{{QStringLiteral("situacao"), SituacaoParcela::paga()}};
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    FQuery->executeSQL(
        QStringLiteral("select * from MENSALIDADES where ") + condicao + QStringLiteral(" and SITUACAO = :situacao"),
        params);
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::pesquisarTodas()
{
    FQuery->executeSQL(QStringLiteral("select * from MENSALIDADES where SITUACAO = :situacao"),
        {{QStringLiteral("situacao"), SituacaoParcela::paga()}});
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::listarGrid(GridModel *dataSource)
{
    colunas().rotular(dados());
    dataSource->setDataSet(&dados());
    return *this;
}
