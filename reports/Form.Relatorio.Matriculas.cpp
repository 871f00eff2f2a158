/*
 * Holds the enrolment report as one static record: search columns, filter groups, print template
 * and the callbacks that run the searches. Each filter pairs a trigger control with a selecionar
 * callback that calls the query object and returns true, or false when it ran no search. The two
 * filters that fetch whole sets also carry a question that warns of the wait. The class itself
 * only passes the record to TFormRelatorioQuadro.
 */
#include "Form.Relatorio.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Clock.h"
#include "Datas.h"

namespace {
using T = ControleFiltro::Tipo;
// Serves both as the items of the status combo and as the list a typed status is checked against,
// so the two cannot drift apart. The check is case-sensitive: Ativa does not match ATIVA.
const QStringList kSituacoes{
    QStringLiteral("ATIVA"), QStringLiteral("Finalizada"), QStringLiteral("Trancada"), QStringLiteral("Cancelada")};

// Designated initializers must keep the order in which RegistroRelatorio declares its members, so
// an entry cannot be moved freely. Control names are plain text repeated in gatilho, in the
// callbacks and in the header's controle members; a rename has to reach all of them.
const RegistroRelatorio kMatriculas{
    .nome = "FormRelatorioMatriculas",
    .titulo = "Relatório de matrículas",
    .consulta = [] { return TEntityRelatorioMatriculas::New(); },
    .pesquisa = {{"Matricula", "ID"}, {"Código", "ID_ALUNO"}, {"Nome", "NOME_ALUNO"}},
    .modelo = "relatorio_matricula",
    .conjunto = "frxDB_RelMatriculas",
    .chaves = {"ID", "NOME_ALUNO", "PACOTE", "TIPO_MATRICULA", "DATA_MATRICULA", "SITAUCAO_MATRICULA"},
    .filtros =
        {
            {.grupo = "Carnê entregue?",
                .controles =
                    {{.tipo = T::Lista, .nome = "edtCarneEntregue", .itens = {"SIM", "NAO"}, .maiusculas = true}},
                .gatilho = "edtCarneEntregue",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // This combo is its own trigger, with no button: SIM searches
                        // CARNE_ENTREGUE for SIM, while an empty combo leaves the query untouched
                        // and returns false.
                        const QString texto = j.valor("edtCarneEntregue");
                        if (!texto.isEmpty())
                            j.consulta().opPesquisar(QStringLiteral("CARNE_ENTREGUE"), texto);
                        return !texto.isEmpty();
                    }},
            {.grupo = "Pesquisar entre data de matrículas",
                .controles = {{.tipo = T::Data, .nome = "edtData1", .texto = "Data inicial"},
                    {.tipo = T::Data, .nome = "edtData2", .texto = "Data final"},
                    {.tipo = T::Lista,
                        .nome = "edtStituacao",
                        .texto = "Situação",
                        .itens = kSituacoes,
                        .escolhido = 0},
                    {.tipo = T::Botao, .nome = "sbPesquisarData", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarData",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // A typed text that is no item is the empty status, which no enrolment has.
                        const QString s = j.valor("edtStituacao");
                        // The dates go over as the boxes' text and only the status is checked
                        // here: Trancada is passed on as it is, a typed Tranc becomes an empty
                        // string.
                        j.consultaComo<iRelatorioMatriculas>().selecionarRegistrosData(
                            j.valor("edtData1"), j.valor("edtData2"), kSituacoes.contains(s) ? s : QString());
                        return true;
                    }},
            {.controles = {{.tipo = T::Botao, .nome = "sbTodasASMatriculas", .texto = "Todas as matrículas"}},
                .gatilho = "sbTodasASMatriculas",
                .selecionar = [](TFormRelatorioQuadro &j) { return j.consulta().opAbrir(), true; },
                .pergunta = "Você está prestes a retornar todas as matrículas. Esta operação pode demorar alguns "
                            "minutos dependendo da quantidade de registros. Deseja continuar mesmo assim?"},
            {.controles =
                    {{.tipo = T::Botao, .nome = "sbTodasMatriculasAtivas", .texto = "Todas as matrículas ativas"}},
                .gatilho = "sbTodasMatriculasAtivas",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        j.consultaComo<iRelatorioMatriculas>().selecionarRegistrosativos();
                        return true;
                    },
                .pergunta = "Você está prestes a retornar todas as matrículas ativas. Esta operação pode demorar "
                            "alguns minutos dependendo da quantidade de registros. Deseja continuar mesmo assim?"},
        },
    .contagem = "lblTotalRegistros",
    .preselecao =
        [](TFormRelatorioQuadro &j) {
            // Start and end are the same day, so the period covers just today. The day is read
            // from Clock when the preselection runs, not when the record is built.
            const QString hoje = Datas::paraTexto(Clock::today());
            j.consulta().opPesquisarPeriodo(QStringLiteral("DATA_MATRICULA"), hoje, hoje);
        },
    .primeiraLinhaAoOrdenar = true,
    .abrirAluno = true,
};
} // namespace

// Returns the very record the constructor uses, so its entries can be read without creating a
// window.
const RegistroRelatorio &TFormRelatorioMatriculas::definicao() { return kMatriculas; }

TFormRelatorioMatriculas::TFormRelatorioMatriculas(QWidget *parent) : TFormRelatorioQuadro(kMatriculas, parent) { }
