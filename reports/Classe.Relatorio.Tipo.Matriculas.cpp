#include "Classe.Relatorio.Tipo.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"

namespace {
const QString kPeriodoETipo = QStringLiteral("SELECT * FROM MATRICULA WHERE DATA_MATRICULA BETWEEN :D1 AND :D2 "
                                             "AND SITAUCAO_MATRICULA =:S AND TIPO_MATRICULA =:T");
const QString kTipo = QStringLiteral("SELECT * FROM MATRICULA WHERE TIPO_MATRICULA =:T");
} // namespace

const Colunas::Vista &TEntityRelatorioTipoMatriculas::tabela()
{
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioTipoMatriculas"), RelatorioMatricula::fonte(),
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
                {"QUANTIDADE_PARCELAS", "QTDE. Parcelas"},
                {"VALOR_MATRICULA", "Valor da matrícula"},
                {"DATA_VENCIMENTO_MATRICULA", "Vencimento da matrícula"},
                {"DATA_INICIO_CURSO", "Início do curso"},
                {"DATA_TERMINO_CURSO", "Término do curso"},
                {"VENCIMENTO_A_PARTIR", "Vencimento a partir"},
                {"DURACAO_MEDIA_CURSO", "Duração média"},
                {"QTDE_DIAS_SEMANA", "QTDE dias"},
                {"QTDE_HORAS_SEMANA", "QTDE horas"},
                {"SITAUCAO_MATRICULA", "Situação da matricula"},
                {.nome = "ID_CONSULTOR", .oculta = true},
                {"CONSULTOR", "Consultor", 40},
                {"NUMERO_CONTRATO", "Número do contrato"},
                {"PEDIDO_CERTIFICADO", "Pedido de certificado"},
                {"NUMERO_CERTIFICADO", "Número do certificado"},
                {.nome = "ID_FUNCIONARIO", .oculta = true},
                {"NOME_FUNCIONARIO", "Funcionário", 40},
                {"OBS", "Observação", 50},
                {"CARNE_ENTREGUE", "Carnê entregue?"},
            });
    return t;
}

TEntityRelatorioTipoMatriculas::TEntityRelatorioTipoMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioTipoMatriculas> TEntityRelatorioTipoMatriculas::New()
{
    return std::make_shared<TEntityRelatorioTipoMatriculas>();
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarRegistrosData(
    const QString &data1, const QString &data2, const QString &situacao, const QString &tipo)
{
    const auto [d1, d2] = RelatorioMatricula::periodo(data1, data2);
    selecionar(kPeriodoETipo,
        {{QStringLiteral("D1"), d1}, {QStringLiteral("D2"), d2}, {QStringLiteral("S"), situacao},
            {QStringLiteral("T"), tipo}});
    return *this;
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarRegistrosativos()
{
    selecionar(RelatorioMatricula::sqlAtivas(), {{QStringLiteral("S"), QStringLiteral("ATIVA")}});
    return *this;
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarTipoMatriculas(const QString &tipo)
{
    TclasseQuery::conferirPesquisa(QStringLiteral("MATRICULA"), QStringLiteral("TIPO_MATRICULA"), tipo);
    selecionar(kTipo, {{QStringLiteral("T"), tipo}});
    return *this;
}

QStringList TEntityRelatorioTipoMatriculas::sentencas() const
{
    return TEntityRelatorio::sentencas() << kPeriodoETipo << kTipo << RelatorioMatricula::sqlAtivas();
}
