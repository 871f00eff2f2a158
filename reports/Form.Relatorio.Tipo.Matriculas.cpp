/*
 * Defines the enrolment-type report as a table of two filters that the frame turns into controls
 * and runs. One filter searches by type as soon as its list fires; the other waits for a button
 * and combines a period, a status and a type. Both handlers read the controls by name and pass the
 * texts to the iRelatorioTipoMatriculas query object.
 */
#include "Form.Relatorio.Tipo.Matriculas.h"
#include "Classe.Relatorio.Tipo.Matriculas.h"

namespace {
using T = ControleFiltro::Tipo;

const RegistroRelatorio kTipo{
    .nome = "FormRelatorioTipoMatriculas",
    .titulo = "Relatório Tipos de Matrículas",
    .consulta = [] { return TEntityRelatorioTipoMatriculas::New(); },
    .modelo = "tipo_matricula",
    .conjunto = "frxDB_RelTipoMatricula",
    .chaves = {"ID", "NOME_ALUNO", "PACOTE", "TIPO_MATRICULA", "DATA_MATRICULA", "SITAUCAO_MATRICULA"},
    .filtros =
        {
            {.grupo = "Pesquisar por Tipo de Matrícula",
                .controles = {{.tipo = T::Lista,
                    .nome = "cbPesquisarTipo",
                    .texto = "Selecione o tipo de matrícula",
                    .itensDe = "TIPO_CADASTRO.TIPO",
                    .caracteres = 14}},
                .gatilho = "cbPesquisarTipo",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The list is its own trigger, so no button is involved. Its text goes on
                        // unchecked, and what an empty one finds is up to
                        // selecionarTipoMatriculas.
                        j.consultaComo<iRelatorioTipoMatriculas>().selecionarTipoMatriculas(j.valor("cbPesquisarTipo"));
                        return true;
                    }},
            {.grupo = "Pesquisar por Tipo de Matrícula e por data de cadastro",
                .controles = {{.tipo = T::Data, .nome = "edtData1", .texto = "Data inicial"},
                    {.tipo = T::Data, .nome = "edtData2", .texto = "Data final"},
                    {.tipo = T::Lista,
                        .nome = "cbSituacao",
                        .texto = "Situação",
                        .itens = {"Ativa", "Finalizada", "Trancada", "Cancelada"},
                        .caracteres = 14},
                    {.tipo = T::Lista,
                        .nome = "cbTipo",
                        .texto = "Tipo de matrícula",
                        .itensDe = "TIPO_CADASTRO.TIPO",
                        .caracteres = 14},
                    {.tipo = T::Botao, .nome = "sbPesquisar", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisar",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The list's texts differ from the stored ones only for the active status; any
                        // other text (none chosen too) is a status no enrolment has.
                        const QString texto = j.valor("cbSituacao");
                        // "Ativa" becomes "ATIVA", "Trancada" stays as it is, and an empty text
                        // gives an empty status. A status added to .itens must be added here as
                        // well, or it too is searched as empty.
                        const QString situacao = texto == QLatin1String("Ativa") ? QStringLiteral("ATIVA")
                            : QStringList({"Finalizada", "Trancada", "Cancelada"}).contains(texto) ? texto
                                                                                                   : QString();
                        // The order is first date, last date, status, type. They are all texts, so
                        // the compiler would not notice two of them swapped.
                        j.consultaComo<iRelatorioTipoMatriculas>().selecionarRegistrosData(
                            j.valor("edtData1"), j.valor("edtData2"), situacao, j.valor("cbTipo"));
                        return true;
                    }},
        },
    .contagem = "lblTotalDeRegistros",
};
} // namespace

const RegistroRelatorio &TFormRelatorioTipoMatriculas::definicao() { return kTipo; }

// The control pointers in the header are initialised right after this base constructor returns.
// The frame must have built the controls of kTipo by then, under the same names.
TFormRelatorioTipoMatriculas::TFormRelatorioTipoMatriculas(QWidget *parent) : TFormRelatorioQuadro(kTipo, parent) { }
