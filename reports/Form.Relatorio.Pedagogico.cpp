/*
 * Describes three report windows (attendance, make-up classes and class history) as constant
 * records that the shared frame turns into windows. Each record names its query class, template
 * and key columns, and gives filters whose lambdas run when the trigger control fires. The period
 * filters all end in pesquisarPeriodo, which hands a column and two date boxes to the window's
 * query. A lambda that returns true makes the frame list the grid again and store the filter's
 * mark. Controls are found by object name, so the names inside a lambda must be the ones given in
 * the same record's controles.
 */
#include "Form.Relatorio.Pedagogico.h"
#include "Classe.Relatorio.Frequencia.h"
#include "Classe.Relatorio.Historico.Alunos.Turmas.h"
#include "Classe.Relatorio.Reposicao.h"
#include "Clock.h"
#include "Form.Localizar.Frequencia.Filtro.h"
#include "Periodo.Relatorio.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

// One map for all three records, so a change here shows in the search box of each window. It has
// to stay above them: objects in one source file are initialised in order of definition, and the
// records read it while they are built.
const QList<QPair<QString, QString>> kPesquisaAluno{{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
    {QStringLiteral("Matrícula"), QStringLiteral("ID_MATRICULA")},
    {QStringLiteral("Nome"), QStringLiteral("NOME_ALUNO")}};

using PeriodoRelatorio::periodo;

// The period search of the frame on a column: both boxes checked first
// ("Digite uma data valida."), nothing searched when one holds no date.
bool pesquisarPeriodo(TFormRelatorioQuadro &j, const QString &coluna, const char *inicio, const char *fim)
{
    // Both boxes are looked up as QLineEdit by name. The true below is reached only when the query
    // call returns normally, so an exception leaves the grid's list and mark alone.
    j.consulta().opPesquisarData(coluna, j.controle<QLineEdit>(inicio), j.controle<QLineEdit>(fim));
    return true;
}

// Three ways to select: a single day, a period, and the filter dialog. Each replaces the mark of
// the one before it with "dia", "data" or "filtro".
const RegistroRelatorio kFrequencia{
    .nome = "FormRelatorioFrequencia",
    .titulo = "Relatório de frequência",
    .consulta = [] { return TEntityRelatorioFrequencia::New(); },
    .pesquisa = kPesquisaAluno,
    .escolhido = 1,
    .modelo = "relatorio_frequencias",
    .conjunto = "frxDB_RelFrequencia",
    .chaves = {"ID_MATRICULA", "NOME_ALUNO", "DATA_FREQUENCIA", "SITUACAO", "HORARIO_ENTRADA", "HORARIO_SAIDA"},
    .filtros =
        {
            {.grupo = "Pesquisar por data de lançamento",
                .controles = {{.tipo = T::Data,
                                  .nome = "edtDataLancamento",
                                  .texto = "Data do lançamento",
                                  .aoMostrar = [] { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }},
                    {.tipo = T::Botao, .nome = "sbPesquisarDia", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarDia",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        auto *caixa = j.controle<QLineEdit>("edtDataLancamento");
                        // The text is turned into a QDate here because selecionarPorData takes a
                        // date, unlike the period search, which receives the boxes themselves.
                        const QDate dia = ConsultaRelatorio::lerData(caixa->text());
                        if (!dia.isValid())
                            Recusa::erro(QStringLiteral("Digite uma data valida."), caixa);
                        j.consultaComo<iRelatorioFrequencia>().selecionarPorData(dia);
                        return true;
                    },
                .marca = "dia"},
            {.grupo = "Pesquisar entre datas de lançamentos",
                .controles = periodo("edtDataInicial", "edtDataFinal", "sbPesquisarData"),
                .gatilho = "sbPesquisarData",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        return pesquisarPeriodo(j, QStringLiteral("DATA_FREQUENCIA"), "edtDataInicial", "edtDataFinal");
                    },
                .marca = "data"},
            {.controles = {{.tipo = T::Botao, .nome = "sbFiltro", .texto = "Filtro"}},
                .gatilho = "sbFiltro",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // However the dialog ends, the grid lists the query's
                        // rows again: the filter's, or the ones it had.
                        TFormRelatorioFrequenciaFiltrar filtro(&j);
                        // The query has to be handed over before exec, which returns only once the
                        // dialog is closed.
                        filtro.frequencia(j.consultaComo<iRelatorioFrequencia>());
                        filtro.exec();
                        return true;
                    },
                .marca = "filtro"},
        },
    .tamanho = {1200, 640},
};

// Maps the items of cbPesquisarData to columns. The first texts must be spelled exactly like that
// list's itens, or the choice finds no column.
const QList<QPair<QString, QString>> kDatasReposicao{
    {QStringLiteral("Data da reposição"), QStringLiteral("DATA_REPOSICAO")},
    {QStringLiteral("Data de marcação"), QStringLiteral("DATA_MARCACAO")}};

// The controls are written as an explicit QList so that the ones from periodo can be appended with
// +. The list of date kinds therefore stands before the period's boxes and button, and index 0
// preselects "Data da reposição".
const RegistroRelatorio kReposicoes{
    .nome = "FormRelatorioReposicao",
    .titulo = "Relatório de reposições ",
    .consulta = [] { return TEntityRelatorioReposicao::New(); },
    .pesquisa = kPesquisaAluno,
    .modelo = "relatorio_reposicoes",
    .conjunto = "frxDB_RelReposicoes",
    .chaves = {"ID_MATRICULA", "NOME_ALUNO", "DATA_REPOSICAO", "HORARIO_REPOISCAO", "TURMA", "SITUACAO"},
    .filtros = {{.grupo = "Pesquisar entre datas",
        .controles = QList<ControleFiltro>{{.tipo = T::Lista,
                         .nome = "cbPesquisarData",
                         .texto = "Pesquisar por",
                         .itens = {"Data da reposição", "Data de marcação"},
                         .escolhido = 0}}
            + periodo("edtDataInicial", "edtDataFinal", "sbPesquisarData"),
        .gatilho = "sbPesquisarData",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                const QString texto = j.valor("cbPesquisarData");
                QString coluna;
                // "Data de marcação", for example, ends with coluna = "DATA_MARCACAO". The list is
                // editable, so a typed text can match no pair and leave coluna empty.
                for (const auto &[item, c] : kDatasReposicao)
                    if (item == texto)
                        coluna = c;
                // The column is checked before the dates, so a missing choice is reported first
                // and the focus of the message is the list, not a date box.
                if (coluna.isEmpty())
                    Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja pesquisar"),
                        j.controle<QComboBox>("cbPesquisarData"));
                return pesquisarPeriodo(j, coluna, "edtDataInicial", "edtDataFinal");
            },
        .marca = "data"}},
};

// The period here runs on the removal date, DATA_REMOCAO, and is the record's one filter besides
// the search box.
const RegistroRelatorio kHistoricoTurmas{
    .nome = "FormRelatorioHistoricoAlunosTurmas",
    .titulo = "Histórico de turmas dos alunos",
    .consulta = [] { return TEntityRelatorioAlunosHistoricoTurmas::New(); },
    .pesquisa = kPesquisaAluno,
    .escolhido = 2,
    .modelo = "historico_alunos_turmas",
    .conjunto = "frxDBDataset1",
    .chaves = {"ID_MATRICULA", "NOME_ALUNO", "TURMA", "DIA", "HORARIO", "DATA_REMOCAO"},
    .filtros = {{.grupo = "Pesquisa entre data de remoção",
        .controles = periodo("edtDataInicial", "edtDataFinal", "sbPesquisarData"),
        .gatilho = "sbPesquisarData",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                return pesquisarPeriodo(j, QStringLiteral("DATA_REMOCAO"), "edtDataInicial", "edtDataFinal");
            },
        .marca = "data"}},
};
} // namespace

// The frame keeps this reference for the life of the window, which works because the records have
// static storage.
const RegistroRelatorio &RelatoriosPedagogicos::frequencia() { return kFrequencia; }
const RegistroRelatorio &RelatoriosPedagogicos::reposicoes() { return kReposicoes; }
const RegistroRelatorio &RelatoriosPedagogicos::historicoTurmas() { return kHistoricoTurmas; }
