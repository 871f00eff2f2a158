/*
 * Supplies the captions, widths and hidden columns of the make-up class report and leaves its
 * searches to the base class. The constructor passes the shared view and the options on, and New
 * returns the object through its interface.
 */
#include "Classe.Relatorio.Reposicao.h"

const Colunas::Vista &TEntityRelatorioReposicao::tabela()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and every instance shares one view.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioReposicoes"),
        ConsultaRelatorio::fonte(QStringLiteral("LANCAMENTO_REPOSICAO")),
        {
            {.nome = "ID", .oculta = true},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"},
            {"DATA_REPOSICAO", "Data de reposição"},
            {"HORARIO_REPOISCAO", "Horário de resposição"},
            {.nome = "ID_TURMA", .oculta = true},
            {"TURMA", "Turma", 30},
            {"DIA_TURMA", "Dia", 30},
            {"DATA_MARCACAO", "Data de marcação"},
            {"HORARIO_MARCACAO", "Horário de marcação"},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {"SITUACAO", "Situação", 20},
            {"OBS", "Observação", 50},
        });
    return t;
}

// tabela() is static, so it can be called here before the base class is constructed.
TEntityRelatorioReposicao::TEntityRelatorioReposicao()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioReposicao> TEntityRelatorioReposicao::New()
{
    return std::make_shared<TEntityRelatorioReposicao>();
}
