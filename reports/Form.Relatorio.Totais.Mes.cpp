/*
 * Serves four monthly-total windows from one class, with their differences kept in the kJanelas
 * table. registro() turns a row of that table into a full report definition, and definicaoDe()
 * builds the four definitions once and picks one by window type. In each window a month search and
 * a year search change the grid's query, while the chart button runs a separate query.
 */
#include "Form.Relatorio.Totais.Mes.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Clock.h"
#include "Form.Graficos.Matriculas.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

// One row per window. The texts are string literals that last as long as the program, so the
// handlers can safely keep the bare pointers.
struct Janela
{
    const char *nome;
    const char *titulo;
    // Selects the column view, and through it the query object that TEntityRelatorioTotaisMes::New
    // makes.
    const char *view;
    const char *caixaAno; // the year-search box
    const char *botaoAno;
    // The two button names are not fixed by role: SpeedButton3 opens the chart in three windows,
    // but in the cancelled one it searches the year and SpeedButton2 opens the chart.
    const char *botaoGrafico;
    const char *tituloGrafico;
    const char *modelo;
    const char *conjunto;
    bool ordenar;
};

// Rows must stay in the order of the enum Tipo, because the type is used as the index: Finalizadas
// is 0, Canceladas 1, Trancadas 2 and Total 3.
const Janela kJanelas[] = {
    {"FormRelatorioMatriculasFinalizadasMes", "Relatório Matrículas Finalizadas Mês", "VISUALIZAR_TOTAL_FINALIZADAS",
        "edtAnoPesquisar", "SpeedButton2", "SpeedButton3", "Matrículas finalizadas / concluídas",
        "relatorio_matriculas_finalizadas", "frxDB_RelMatriculasFinalizadas", true},
    {"FormRelatroioMatriculasCanceladasMes", "Relatório Matrículas Canceladas Mês", "VISUALIZAR_TOTAL_CANCELADAS",
        "edtAnoPesquisa", "SpeedButton3", "SpeedButton2", "Matrículas canceladas",
        "relatorio_matriculas_canceladas_mes", "frxDB_RelCanceladosMes", true},
    {"FormRelatorioMatriculasTrancadasMes", "Relatório Matrículas Trancadas Mês", "VISUALIZAR_TOTAL_TRANCADAS",
        "edtAnoPesquisa", "SpeedButton2", "SpeedButton3", "Matrículas trancadas", "relatorio_matriculas_trancadas_mes",
        "frxDB_RelMatriculasTrancadasMes", true},
    {"FormRelatorioTotalMatriculasMes", "Total de matrículas por mês", "REL_QTDE_MATRICULAS_MES", "edtPesquisarAno",
        "SpeedButton2", "SpeedButton3", "Total de matrículas por mês", "relatorio_total_matriculas_mes",
        "frxDB_RelTotalMatriculas", false},
};

// Given to .aoMostrar as a function, so the year is read when it is called and not when the
// definitions are built.
QString anoAtual() { return QString::number(Clock::today().year()); }

iRelatorioTotaisMes &consulta(TFormRelatorioQuadro &j) { return j.consultaComo<iRelatorioTotaisMes>(); }

RegistroRelatorio registro(const Janela &d)
{
    // The handlers keep this reference after registro() has returned, so vista() must return an
    // object that outlives the definitions.
    const Colunas::Vista &vista = TEntityRelatorioTotaisMes::vista(QString::fromLatin1(d.view));
    return RegistroRelatorio{
        .nome = d.nome,
        .titulo = d.titulo,
        .consulta = [&vista] { return TEntityRelatorioTotaisMes::New(vista); },
        .modelo = d.modelo,
        .conjunto = d.conjunto,
        .chaves = {"MES", "ANO", "QUANTIDADE"},
        .filtros =
            {
                {.grupo = "Pesquisar por mês",
                    .controles = {{.tipo = T::Lista,
                                      .nome = "cbMes",
                                      .texto = "Mês",
                                      .itens = Estatisticas::meses(),
                                      .aoMostrar = [] { return Estatisticas::meses().at(Clock::today().month() - 1); }},
                        {.tipo = T::Texto,
                            .nome = "edtAno",
                            .texto = "Ano",
                            .caracteres = 4,
                            .aceita = "[0-9]{0,4}",
                            .aoMostrar = anoAtual},
                        {.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Pesquisar"}},
                    .gatilho = "SpeedButton1",
                    .selecionar =
                        [](TFormRelatorioQuadro &j) {
                            // The box itself is needed, not just its text, because the refusal
                            // takes it as an argument. Neither check has a return after it:
                            // stopping the search is left to Recusa::erro.
                            auto *cbMes = j.controle<QComboBox>("cbMes");
                            if (cbMes->currentText().isEmpty())
                                Recusa::erro(QStringLiteral("ERRO! Informe o mês que deseja buscar"), cbMes);
                            if (j.valor("edtAno").isEmpty())
                                Recusa::erro(QStringLiteral("ERRO! Informe o ano que deseja buscar"),
                                    j.controle<QLineEdit>("edtAno"));
                            // A typed month that is none of the twelve is month 0: nothing.
                            const int mes = Estatisticas::meses().indexOf(cbMes->currentText()) + 1;
                            // The third name in the list has index 2 and is sent as "3"; a text
                            // not found has index -1 and is sent as "0".
                            consulta(j).selecionarPorMes(QString::number(mes), j.valor("edtAno"));
                            return true;
                        },
                    .marca = "mes"},
                {.grupo = "Pesquisar por ano",
                    .controles = {{.tipo = T::Texto,
                                      .nome = d.caixaAno,
                                      .texto = "Ano da pesquisa",
                                      .caracteres = 4,
                                      .aceita = "[0-9]{0,4}",
                                      .aoMostrar = anoAtual},
                        {.tipo = T::Botao, .nome = d.botaoAno, .texto = "Pesquisar ano"}},
                    .gatilho = d.botaoAno,
                    .selecionar =
                        [caixa = d.caixaAno](TFormRelatorioQuadro &j) {
                            // With the year alone, selecionarPorMes covers the whole year. The box
                            // name is captured because it differs between windows.
                            consulta(j).selecionarPorMes(j.valor(caixa));
                            return true;
                        },
                    .marca = "ano"},
                {.controles = {{.tipo = T::Botao, .nome = d.botaoGrafico, .texto = "Gráfico"}},
                    .gatilho = d.botaoGrafico,
                    .selecionar =
                        [&vista, caixa = d.caixaAno, titulo = d.tituloGrafico](TFormRelatorioQuadro &j) {
                            // Always the whole year of the year-search box, on a query
                            // object of its own: the grid keeps what it shows.
                            auto ano = TEntityRelatorioTotaisMes::New(vista);
                            ano->selecionarPorMes(j.valor(caixa));
                            // The dialog lives on the stack and exec() blocks until it closes, so
                            // both it and the data set of ano stay alive while the chart is on
                            // screen.
                            TFormGraficosMatriculas grafico(&j);
                            grafico.lerDataSource(ano->dados());
                            grafico.informarTitulo(QString::fromUtf8(titulo));
                            grafico.exec();
                            // The grid's own query was not touched, so there is no new result to
                            // report.
                            return false;
                        }},
            },
        .ordenar = d.ordenar,
        .primeiraLinhaAoOrdenar = true,
        .tamanho = {900, 560},
    };
}

const RegistroRelatorio &definicaoDe(TFormRelatorioTotaisMes::Tipo tipo)
{
    // Built on the first call and constant from then on, so the references handed to the windows
    // stay valid.
    static const QList<RegistroRelatorio> registros = [] {
        QList<RegistroRelatorio> l;
        for (const Janela &j : kJanelas)
            l << registro(j);
        return l;
    }();
    return registros.at(tipo);
}
} // namespace

const RegistroRelatorio &TFormRelatorioTotaisMes::definicao(Tipo tipo) { return definicaoDe(tipo); }

CriarJanela TFormRelatorioTotaisMes::criar(Tipo tipo)
{
    // The QVariantHash is ignored and the window gets no parent, so no parent object will delete
    // it.
    return [tipo](const QVariantHash &) -> QDialog * { return new TFormRelatorioTotaisMes(tipo); };
}

TFormRelatorioTotaisMes::TFormRelatorioTotaisMes(Tipo tipo, QWidget *parent)
    : TFormRelatorioQuadro(definicaoDe(tipo), parent), m_tipo(tipo)
{ }

void TFormRelatorioTotaisMes::FormShow()
{
    // Read once, so that month and year belong to the same day even if midnight passes between the
    // two uses.
    const QDate hoje = Clock::today();
    // Selecting before the frame's FormShow means that the window opens with this query in place.
    // In March 2024 the arguments are "3" and "2024".
    consultaComo<iRelatorioTotaisMes>().selecionarPorMes(QString::number(hoje.month()), QString::number(hoje.year()));
    TFormRelatorioQuadro::FormShow();
}
