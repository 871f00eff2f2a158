/*
 * Describes the enrolment history as one constant record and passes it to the shared report frame,
 * its base class; the window adds no behaviour of its own here.
 */
#include "Form.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Historico.Matriculas.h"

namespace {
const RegistroRelatorio kHistorico{
    .nome = "FormRelatorioHistoricoMatriculas",
    .titulo = "Histórico de matrículas",
    .consulta = [] { return TEntityRelatorioHistoricoMatriculas::New(); },
    .pesquisa = {{"Código", "ID_ALUNO"}, {"Matrícula", "ID"}, {"Nome", "NOME_ALUNO"}},
    .escolhido = 1,
    .modelo = "relatorio_historico_matricula",
    .conjunto = "frxDB_HistoricoMatriculas",
    .chaves = {"ID", "NOME_ALUNO", "PACOTE", "TIPO_MATRICULA", "DATA_MATRICULA", "SITAUCAO_MATRICULA"},
};
} // namespace

const RegistroRelatorio &TFormRelatorioHistoricoMatriculas::definicao() { return kHistorico; }

// kHistorico has static storage, so it outlasts a window closed before the program ends.
TFormRelatorioHistoricoMatriculas::TFormRelatorioHistoricoMatriculas(QWidget *parent)
    : TFormRelatorioQuadro(kHistorico, parent)
{ }
