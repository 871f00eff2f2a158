// Fees and cash: the finance tables and the cash desk.
#include "Aplicacao.h"
#include "DataSet.h"
#include "TestSupport.h"
#include <QSqlQuery>
#include <QTest>

namespace {

// Every column each finance table must have, in order, with the data layer's
// type for it (money must arrive as Money, never as a double).
struct Coluna
{
    const char *nome;
    FieldType tipo;
};

const FieldType I = FieldType::Integer, T = FieldType::String, M = FieldType::Money, D = FieldType::Date,
                H = FieldType::Time, F = FieldType::Float;

QList<Coluna> colunasDe(const QString &tabela)
{
    if (tabela == QLatin1String("MENSALIDADES"))
        return {{"ID", I}, {"ID_ALUNO", I}, {"NOME_ALUNO", T}, {"ID_MATRICULA", I}, {"QUANTIDADE_PARCELAS", I},
                {"VALOR_PARCELA", M}, {"NUMERO_PARCELA", I}, {"DATA_VENCIMENTO", D}, {"JUROS", M}, {"MULTA", M},
                {"DESCONTO", M}, {"ACRESCIMO", M}, {"MOTIVO_DESCONTO", T}, {"MOTIVO_ACRESCIMO", T}, {"VALOR_PAGO", M},
                {"DATA_PAGAMENTO", D}, {"HORARIO", H}, {"FORMA_PAGAMENTO", T}, {"PAGAMENTO_FEITO_POR", T},
                {"SITUACAO", T}, {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    if (tabela == QLatin1String("CONTAS_A_PAGAR"))
        return {{"ID", I}, {"CONTA", T}, {"DATA_CADASTRO", D}, {"VENCIMENTO", D}, {"VALOR", M}, {"JUROS", F},
                {"MULTA", M}, {"DESCONTO", M}, {"ACRESCIMO", M}, {"VALOR_TOTAL", M}, {"SITUACAO", T},
                {"DATA_PAGAMENTO", D}, {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    if (tabela == QLatin1String("SAIDA_VALORES"))
        return {{"ID", I}, {"ID_TIPO", I}, {"TIPO", T}, {"VALOR", M}, {"MOTIVO", T}, {"DATA", D}, {"HORA", H},
                {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    if (tabela == QLatin1String("CADASTRO_TIPO_SAIDA"))
        return {{"ID", I}, {"SAIDA", T}};
    if (tabela == QLatin1String("CONTROLE_CAIXA"))
        return {{"ID", I}, {"DATA_ABERTURA", D}, {"HORA_ABERTURA", H}, {"ID_FUNCIONARIO_ABERTURA", I},
                {"FUNCIONARIO_ABERTURA", T}, {"VALOR_CAIXA", M}, {"VALOR_INFORMADO", M}, {"SITUACAO", T}, {"OBS", T},
                {"DATA_ENCERRAMENTO", D}, {"HORA_ENCERRAMETO", H}, {"ID_FUNCIONARIO_ENCERRAMENTO", I},
                {"FUNCIONARIO_ENCERRAMENTO", T}, {"VALOR_CAIXA_ENCERRAMENTO", M}};
    if (tabela == QLatin1String("PARCELAS_VENDAS"))
        return {{"ID", I}, {"ID_VENDA", I}, {"ID_CLIENTE", I}, {"NOME_CLIENTE", T}, {"QUANTIDADE_PARCELAS", I},
                {"NUMERO_PARCELAS", I}, {"VALOR_PARCELA", M}, {"JUROS", M}, {"MULTA", M}, {"ACRESCIMO", M},
                {"DESCONTO", M}, {"VALOR_TOTAL_PAGAMENTO", M}, {"ID_FORMA_PAGAMENTO", I}, {"FORMA_PAGAMENTO", T},
                {"SITUACAO", T}, {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}, {"DATA_VENCIMENTO", D},
                {"DATA_PAGAMENTO", D}};
    return {};
}

} // namespace

class TestCaixa : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }

    void financeTablesHaveEveryColumnAndIdProcedure_data()
    {
        QTest::addColumn<QString>("tabela");
        for (const char *t : {"MENSALIDADES", "CONTAS_A_PAGAR", "SAIDA_VALORES", "CADASTRO_TIPO_SAIDA", "CONTROLE_CAIXA",
                              "PARCELAS_VENDAS"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void financeTablesHaveEveryColumnAndIdProcedure()
    {
        QFETCH(QString, tabela);
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from ") + tabela);
        ds.open();
        const QList<Coluna> esperadas = colunasDe(tabela);
        QStringList nomes;
        for (const Coluna &c : esperadas)
            nomes << QString::fromLatin1(c.nome);
        QCOMPARE(ds.fieldNames(), nomes);
        for (const Coluna &c : esperadas)
            QVERIFY2(ds.fieldByName(QString::fromLatin1(c.nome)).dataType() == c.tipo, c.nome);

        // Money keeps four decimals exactly through a round trip.
        const int id = SqlDataSet::scalar(QStringLiteral("select ID from SP_GEN_%1_ID").arg(tabela)).toInt();
        QVERIFY(id > 0);
        SqlDataSet::execute(QStringLiteral("insert into %1 (ID) values (:i)").arg(tabela), {{QStringLiteral("i"), id}});
        ds.open();
        ds.edit();
        for (const Coluna &c : esperadas)
            if (c.tipo == FieldType::Money)
                ds.fieldByName(QString::fromLatin1(c.nome)).setAsMoney(Money::fromUnits(123456789012345LL));
        ds.post();
        ds.open();
        for (const Coluna &c : esperadas)
            if (c.tipo == FieldType::Money)
                QCOMPARE(ds.fieldByName(QString::fromLatin1(c.nome)).asMoney(), Money::fromUnits(123456789012345LL));
    }
};

BRV_TEST_MAIN(TestCaixa)
#include "tst_caixa.moc"
