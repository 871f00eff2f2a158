#include "Form.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Historico.Matriculas.h"

TFormRelatorioHistoricoMatriculas::TFormRelatorioHistoricoMatriculas(QWidget *parent) : TFormRelatorioQuadro(parent)
{
    setObjectName(QStringLiteral("FormRelatorioHistoricoMatriculas"));
    setWindowTitle(QStringLiteral("Histórico de matrículas"));
    FEntityHistorico = TEntityRelatorioHistoricoMatriculas::New();
    definirConsulta(FEntityHistorico);
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID_ALUNO")}, {QStringLiteral("Matrícula"), QStringLiteral("ID")},
            {QStringLiteral("Nome"), QStringLiteral("NOME_ALUNO")}},
        1);
    definirModelo(QStringLiteral("relatorio_historico_matricula"), QStringLiteral("frxDB_HistoricoMatriculas"));
}
