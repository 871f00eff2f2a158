/*
 * Describes the monthly enrolment report as a static record of names, filter boxes and callbacks,
 * which the constructor hands to TFormRelatorioQuadro. The button's callback turns the month name
 * and the typed year into the first day of that month and passes this date to the query object.
 * FormShow makes the same selection for the current month before the base class's FormShow runs.
 */
#include "Form.Relatorio.Matriculas.Mes.h"
#include "Datas.h"
#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Clock.h"
#include "Filtro.Mes.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;
const RegistroRelatorio kMes{
    .nome = "FormRelatorioMatriculasMes",
    .titulo = "Matrículas realizadas por mês",
    .consulta = [] { return TEntityRelatorioMatriculaMes::New(); },
    .modelo = "relatorio_matricula_mes",
    .conjunto = "frxDB_RelMatriculaMes",
    .chaves = {"ID", "NOME_ALUNO", "PACOTE", "TIPO_MATRICULA", "DATA_MATRICULA", "SITAUCAO_MATRICULA"},
    .filtros = {{.controles = {FiltroMes::mes("cbMes"), FiltroMes::ano("edtAno", "[0-9]{0,4}"),
                     {.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Pesquisar"}},
        .gatilho = "SpeedButton1",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // A typed month that is none of the twelve is no month.
                const int mes = Datas::meses().indexOf(j.valor("cbMes"));
                if (mes < 0)
                    Recusa::erro(
                        QStringLiteral("ERRO! Informe o mês que deseja buscar"), j.controle<QComboBox>("cbMes"));
                // The position is zero-based, hence the + 1: the third month with 2024 typed gives
                // the text 01/3/2024. The year has no test of its own; one that does not read
                // shows up as an invalid date below.
                const QDate primeiro =
                    ConsultaRelatorio::lerData(QStringLiteral("01/%1/%2").arg(mes + 1).arg(j.valor("edtAno")));
                if (!primeiro.isValid())
                    Recusa::erro(
                        QStringLiteral("ERRO! Informe o ano que deseja buscar"), j.controle<QLineEdit>("edtAno"));
                j.consultaComo<iRelatorioMatriculasMes>().selecionarPorMes(primeiro);
                return true;
            }}},
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

const RegistroRelatorio &TFormRelatorioMatriculasMes::definicao() { return kMes; }

TFormRelatorioMatriculasMes::TFormRelatorioMatriculasMes(QWidget *parent) : TFormRelatorioQuadro(kMes, parent) { }

void TFormRelatorioMatriculasMes::FormShow()
{
    // The boxes show this month and year: the grid lists that month, not
    // every enrolment under a month it does not hold.
    const QDate hoje = Clock::today();
    // Day 1 stands for the whole month, as in the button's search: opened on 17 May, the window
    // asks for 1 May.
    consultaComo<iRelatorioMatriculasMes>().selecionarPorMes(QDate(hoje.year(), hoje.month(), 1));
    TFormRelatorioQuadro::FormShow();
}
