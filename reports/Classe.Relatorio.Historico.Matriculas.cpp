#include "Classe.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"

const Colunas::Vista &TEntityRelatorioHistoricoMatriculas::tabela()
{
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioHistoricoMatriculas"), RelatorioMatricula::fonte(),
            {
                {"ID", "Matrícula"},
                {"ID_ALUNO", "Cód. Aluno"},
                {"NOME_ALUNO", "Nome do aluno", 40},
                {"TIPO_MATRICULA", "Tipo da matrícula", 20},
                {.nome = "ID_PACOTE", .oculta = true},
                {"PACOTE", "Pacote", 30},
                {"DATA_MATRICULA", "Data de matrícula"},
                {.nome = "VALOR_TOTAL_PACOTE", .oculta = true},
                {.nome = "VALOR_TOTAL_PACOTE_DESCONTO", .oculta = true},
                {.nome = "VALOR_TOTAL_PARCELADO", .oculta = true},
                {.nome = "VALOR_POR_PARCELA", .oculta = true},
                {.nome = "QUANTIDADE_PARCELAS", .oculta = true},
                {.nome = "VALOR_MATRICULA", .oculta = true},
                {.nome = "DATA_VENCIMENTO_MATRICULA", .oculta = true},
                {.nome = "DATA_INICIO_CURSO", .oculta = true},
                {.nome = "DATA_TERMINO_CURSO", .oculta = true},
                {.nome = "VENCIMENTO_A_PARTIR", .oculta = true},
                {.nome = "DURACAO_MEDIA_CURSO", .oculta = true},
                {.nome = "QTDE_DIAS_SEMANA", .oculta = true},
                {.nome = "QTDE_HORAS_SEMANA", .oculta = true},
                {"SITAUCAO_MATRICULA", "Situação"},
                {.nome = "ID_CONSULTOR", .oculta = true},
                {.nome = "CONSULTOR", .oculta = true},
                {.nome = "NUMERO_CONTRATO", .oculta = true},
                {.nome = "PEDIDO_CERTIFICADO", .oculta = true},
                {.nome = "NUMERO_CERTIFICADO", .oculta = true},
                {.nome = "ID_FUNCIONARIO", .oculta = true},
                {.nome = "NOME_FUNCIONARIO", .oculta = true},
                {.nome = "OBS", .oculta = true},
                {"CARNE_ENTREGUE", "Carnê entregue?"},
            });
    return t;
}

TEntityRelatorioHistoricoMatriculas::TEntityRelatorioHistoricoMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioHistoricoMatriculas> TEntityRelatorioHistoricoMatriculas::New()
{
    return std::make_shared<TEntityRelatorioHistoricoMatriculas>();
}
