#include "Classe.Relatorio.Matriculas.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FieldType.h"

const Colunas::Tabela &RelatorioMatricula::fonte()
{
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, M = FieldType::Money;
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULA"),
        {c("ID", I), c("ID_ALUNO", I), c("NOME_ALUNO", T, 100), c("TIPO_MATRICULA", T, 100), c("ID_PACOTE", I),
            c("PACOTE", T, 100), c("DATA_MATRICULA", D), c("VALOR_TOTAL_PACOTE", M),
            c("VALOR_TOTAL_PACOTE_DESCONTO", M), c("VALOR_TOTAL_PARCELADO", M), c("VALOR_POR_PARCELA", M),
            c("QUANTIDADE_PARCELAS", I), c("VALOR_MATRICULA", M), c("DATA_VENCIMENTO_MATRICULA", D),
            c("DATA_INICIO_CURSO", D), c("DATA_TERMINO_CURSO", D), c("VENCIMENTO_A_PARTIR", D),
            c("DURACAO_MEDIA_CURSO", FieldType::Float), c("QTDE_DIAS_SEMANA", I), c("QTDE_HORAS_SEMANA", I),
            c("SITAUCAO_MATRICULA", T, 20), c("ID_CONSULTOR", I), c("CONSULTOR", T, 100), c("NUMERO_CONTRATO", T, 40),
            c("PEDIDO_CERTIFICADO", T, 100), c("NUMERO_CERTIFICADO", T, 100), c("ID_FUNCIONARIO", I),
            c("NOME_FUNCIONARIO", T, 100), c("OBS", T, 1000), c("CARNE_ENTREGUE", T, 3)});
    return tabela;
}

QPair<QDate, QDate> RelatorioMatricula::periodo(const QString &data1, const QString &data2)
{
    const QDate d1 = ConsultaRelatorio::lerData(data1);
    if (!d1.isValid()) {
        Recusa::erro(QStringLiteral("ERRO! Informe um data de início valida"));
    }
    const QDate d2 = ConsultaRelatorio::lerData(data2);
    if (!d2.isValid()) {
        Recusa::erro(QStringLiteral("ERRO! Informe um data de término valida"));
    }
    return {d1, d2};
}

QString RelatorioMatricula::sqlAtivas()
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE SITAUCAO_MATRICULA =:S");
}

QString RelatorioMatricula::sqlPeriodo()
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE DATA_MATRICULA BETWEEN :D1 AND :D2 "
                          "AND SITAUCAO_MATRICULA =:S");
}

const Colunas::Tabela &TEntityRelatorioMatriculas::tabela()
{
    static const Colunas::Tabela t = ConsultaRelatorio::comRotulos(RelatorioMatricula::fonte(),
        {
            {"ID", "Matrícula"},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40},
            {"TIPO_MATRICULA", "Tipo de matricula", 30},
            {"ID_PACOTE", "Cód. Pacote"},
            {"PACOTE", "Pacote", 30},
            {"DATA_MATRICULA", "Data de matrícula"},
            {.nome = "VALOR_TOTAL_PACOTE", .oculta = true},
            {.nome = "VALOR_TOTAL_PACOTE_DESCONTO", .oculta = true},
            {"VALOR_TOTAL_PARCELADO", "Valor do pacote"},
            {"VALOR_POR_PARCELA", "Valor da parcela"},
            {"QUANTIDADE_PARCELAS", "QTDE. Parceças"},
            {"VALOR_MATRICULA", "Valor da matrícula"},
            {"DATA_VENCIMENTO_MATRICULA", "Vencimento da matrícula"},
            {"DATA_INICIO_CURSO", "Início do curso"},
            {"DATA_TERMINO_CURSO", "Término do curso"},
            {"VENCIMENTO_A_PARTIR", "Vencimento a partir"},
            {"DURACAO_MEDIA_CURSO", "Duração média"},
            {"QTDE_DIAS_SEMANA", "QTDE dias"},
            {"QTDE_HORAS_SEMANA", "QTDE horas"},
            {"SITAUCAO_MATRICULA", "Sitação da matricula"},
            {.nome = "ID_CONSULTOR", .oculta = true},
            {"CONSULTOR", "Consultor", 40},
            {"NUMERO_CONTRATO", "Número do contrato", 30},
            {"PEDIDO_CERTIFICADO", "Pedido de certificado"},
            {"NUMERO_CERTIFICADO", "Número do certificado", 30},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {"NOME_FUNCIONARIO", "Funcionário", 40},
            {"OBS", "Observação", 50},
            {"CARNE_ENTREGUE", "Carnê entregue?"},
        });
    return t;
}

TEntityRelatorioMatriculas::TEntityRelatorioMatriculas() : TEntityRelatorio(tabela()) { }

std::shared_ptr<iRelatorioMatriculas> TEntityRelatorioMatriculas::New()
{
    return std::make_shared<TEntityRelatorioMatriculas>();
}

iRelatorioMatriculas &TEntityRelatorioMatriculas::selecionarRegistrosData(
    const QString &data1, const QString &data2, const QString &situacao)
{
    const auto [d1, d2] = RelatorioMatricula::periodo(data1, data2);
    selecionar(RelatorioMatricula::sqlPeriodo(),
        {{QStringLiteral("D1"), d1}, {QStringLiteral("D2"), d2}, {QStringLiteral("S"), situacao}});
    return *this;
}

iRelatorioMatriculas &TEntityRelatorioMatriculas::selecionarRegistrosativos()
{
    selecionar(RelatorioMatricula::sqlAtivas(), {{QStringLiteral("S"), QStringLiteral("ATIVA")}});
    return *this;
}

QStringList TEntityRelatorioMatriculas::sentencas() const
{
    return TEntityRelatorio::sentencas() << RelatorioMatricula::sqlPeriodo() << RelatorioMatricula::sqlAtivas();
}
