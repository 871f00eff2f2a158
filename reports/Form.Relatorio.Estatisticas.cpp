/*
 * Builds the records of the enrolment statistics windows: finished, by module, locked, cancelled,
 * and packages sold. Each public function returns a reference to a static record made on its first
 * call, which the frame uses to build a window and create its query. Filter handlers read the
 * window's controls or a dialog and run a selection on that query, returning false when they leave
 * the rows as they were. The locked and cancelled windows share one builder and one filter; the
 * packages window uses its filter button to show a chart instead.
 */
#include "Form.Relatorio.Estatisticas.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Form.Filtrar.Pesquisa.Matriculas.Trancadas.h"
#include "Form.Relatorio.Quadro.h"
#include "Periodo.Relatorio.h"
#include "Relatorio.h"
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

// Lists the columns with their headings and, for some, a width. Hidden columns stay part of the
// view and are only kept from display.
const Colunas::Vista &vistaConcluidas()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMatriculasConcluidas"),
        ConsultaRelatorio::fonte(QStringLiteral("MATRICULAS_FINALIZADOS")),
        {{.nome = "ID", .oculta = true}, {"ID_ALUNO", "Cód. Aluno"}, {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"}, {"DATA_FINALIZACA", "Data"}, {"HORA_FINALIZACAO", "Hora"},
            {.nome = "ID_FUNCIONARIO", .oculta = true}, {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {"OBS", "Observação", 50}});
    return v;
}

// ID is the enrolment number here, as its heading says. ID_ALUNO is hidden but still offered as a
// search column by the record below, so it can't simply be dropped from the view.
const Colunas::Vista &vistaModulos()
{
    static const Colunas::Vista v =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMatriculasModulos"), Estatisticas::modulos(),
            {{"ID", "Matrícula"}, {.nome = "ID_ALUNO", .oculta = true}, {"NOME_ALUNO", "Nome do aluno", 30},
                {"ID_MODULO", "Cód. Curso / Modulo"}, {"MODULO", "Curso / Modulo", 30}, {"ID_PACOTE", "Cód. Pacote"},
                {"PACOTES", "Pacote", 30}, {"SITUACAO", "Situação"}});
    return v;
}

// STARTING WITH compares from the beginning of the column and treats % and _ as ordinary
// characters. The status is a bound parameter and never becomes part of the SQL text.
const QString kModulosPorSituacao =
    QStringLiteral("SELECT * FROM VISUALIZAR_MATRICULAS_MODULOS WHERE SITUACAO STARTING WITH :S");

// The lock and cancellation windows' "Filtrar pesquisa": the dialog's
// choice runs on the window's query class; "Voltar" keeps the rows.
bool filtrar(TFormRelatorioQuadro &j)
{
    // exec() returns once the dialog is closed; the choices are then read from the object, which
    // lives until this function ends.
    TFormFiltarMatriculasTrancadas dialogo(&j);
    dialogo.exec();
    auto &c = j.consultaComo<iRelatorioMatriculasTrancadas>();
    const QString tipo = dialogo.tipoPesquisa();
    if (tipo == QLatin1String("data")) {
        // The column and both ends of the interval are stored in the query first, because the last
        // call takes no arguments and works from them.
        c.getCampo(QStringLiteral("DATA_TRANCADO"))
            .getDataInicial(dialogo.data1())
            .getDataFinal(dialogo.data2())
            .sqlPesquisaData();
    } else if (tipo == QLatin1String("motivo")) {
        c.getCampo(QStringLiteral("MOTIVO")).getValor(dialogo.motivo()).sqlPesquisa();
    } else if (tipo == QLatin1String("dataMotivo")) {
        // No column is named in this branch: the dates are stored beforehand and the reason is
        // passed straight to the method that runs the selection.
        c.getDataInicial(dialogo.data1()).getDataFinal(dialogo.data2()).selecionarDadosDataMotivo(dialogo.motivo());
    } else {
        // Reached for any type other than the three above, such as when the dialog closes without
        // a choice. No setter has been called by then.
        return false;
    }
    return true;
}

// One builder keeps both windows alike in search columns, keys and filter. Only the name, title,
// query factory, report model and data set depend on the flag. A change to the shared part
// therefore reaches both windows, and cancellations also use the DATA_TRANCADO column.
RegistroRelatorio registroTrancadas(bool canceladas)
{
    // Both factories spell out the same shared_ptr return type. The conditional needs that, since
    // two lambdas have different types and only meet as pointers to the same kind of function.
    return RegistroRelatorio{
        .nome = canceladas ? "FormRelatorioMatriculasCanceladas" : "FormRelatorioMatriculasTrancadas",
        .titulo = canceladas ? "Relatório matrículas canceladas" : "Relatório matrículas trancadas",
        .consulta = canceladas
            ? [] { return std::shared_ptr<iOperacoesRelatorio>(TEntityRelatorioMatriculasTrancadas::canceladas()); }
            : [] { return std::shared_ptr<iOperacoesRelatorio>(TEntityRelatorioMatriculasTrancadas::trancadas()); },
        .pesquisa = {{"Código do aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"}, {"Nome do aluno", "NOME_ALUNO"}},
        .escolhido = 1,
        .marcaPesquisa = "pesquisa",
        .modelo = canceladas ? "relatorio_matriculas_canceladas" : "relatorio_matriculas_trancadas",
        .conjunto = canceladas ? "frxDB_RelCancelados" : "frxDB_RelTrancados",
        .chaves = {"ID_MATRICULA", "NOME_ALUNO", "DATA_TRANCADO", "MOTIVO"},
        .filtros = {{.grupo = "Filtros",
            .controles = {{.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Filtrar pesquisa"}},
            .gatilho = "SpeedButton1",
            .selecionar = filtrar,
            .marca = "filtro"}},
    };
}
} // namespace

// The static is created once, so callers may keep the reference for as long as the program runs.
const RegistroRelatorio &RelatoriosEstatisticas::concluidas()
{
    static const RegistroRelatorio r{
        .nome = "FormRelatorioMatriculasConcluidas",
        .titulo = "Matrículas Concluídas",
        .consulta =
            [] {
                // Each call makes a new query object, so windows don't share rows or filters.
                return TEntityRelatorioSimples::New(
                    vistaConcluidas(), OpcoesRelatorio{.datasSemValor = true, .recentesPrimeiro = true});
            },
        .pesquisa = {{"Código do aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"}, {"Nome do aluno", "NOME_ALUNO"}},
        .escolhido = 1,
        .marcaPesquisa = "pesquisa",
        .modelo = "relatorio_matriculas_concluidas",
        .conjunto = "frxDB_RelAlunosConcluintes",
        .chaves = {"ID_MATRICULA", "NOME_ALUNO", "DATA_FINALIZACA", "HORA_FINALIZACAO"},
        .filtros = {{.grupo = "Pesquisar entre datas de finalização",
            .controles = PeriodoRelatorio::periodo("edtData1", "edtData2", "SpeedButton1"),
            .gatilho = "SpeedButton1",
            .selecionar =
                [](TFormRelatorioQuadro &j) {
                    // "edtData1" and "edtData2" are the names given to PeriodoRelatorio::periodo
                    // above; renaming one there means renaming it here.
                    j.consulta().opPesquisarData(QStringLiteral("DATA_FINALIZACA"), j.controle<QLineEdit>("edtData1"),
                        j.controle<QLineEdit>("edtData2"));
                    return true;
                },
            .marca = "data"}},
    };
    return r;
}

// The first status in the list is written "ATIVA" and the others in mixed case, because the
// handler sends the text to the query exactly as listed.
const RegistroRelatorio &RelatoriosEstatisticas::modulos()
{
    static const RegistroRelatorio r{
        .nome = "FormRelatorioMatriculasModulos",
        .titulo = "Matrículas por Módulos",
        .consulta = [] { return TEntityRelatorioSimples::New(vistaModulos(), {.recentesPrimeiro = true}); },
        .pesquisa = {{"Cód. Curso / Módulo", "ID_MODULO"}, {"Curso / Módulo", "MODULO"}, {"Matrícula", "ID"},
            {"Cód. Aluno", "ID_ALUNO"}, {"Nome do aluno", "NOME_ALUNO"}},
        .marcaPesquisa = "pesquisa",
        .modelo = "relatorio_matriculas_modulos",
        .conjunto = "frxDB_RelMatriculasModulos",
        .chaves = {"ID", "NOME_ALUNO", "MODULO", "SITUACAO"},
        .filtros = {{.grupo = "Pesquisar por situação",
            .controles = {{.tipo = T::Lista,
                              .nome = "ComboBox1",
                              .texto = "Situação",
                              .itens = {"ATIVA", "Finalizada", "Cancelada", "Trancada", "Desistente"},
                              .escolhido = 0,
                              .caracteres = 12},
                {.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Pesquisar"}},
            .gatilho = "SpeedButton1",
            .selecionar =
                [](TFormRelatorioQuadro &j) {
                    // The status as written in the list, neither upper-cased nor
                    // widened: "Cancelada" finds no "Desistente".
                    const QString situacao = j.valor("ComboBox1");
                    // An empty prefix would match every status that isn't null, so an empty box
                    // stops here and the current rows stay.
                    if (situacao.isEmpty())
                        return false;
                    // The key "S" fills :S in the statement. Choosing "Trancada" selects the rows
                    // whose SITUACAO begins with "Trancada".
                    j.consulta().opSelecionar(kModulosPorSituacao, {{QStringLiteral("S"), situacao}});
                    return true;
                },
            .marca = "situacao"}},
    };
    return r;
}

const RegistroRelatorio &RelatoriosEstatisticas::trancadas()
{
    // Separate from the static in canceladas(), so the two windows have a record each although one
    // function builds both.
    static const RegistroRelatorio r = registroTrancadas(false);
    return r;
}

const RegistroRelatorio &RelatoriosEstatisticas::canceladas()
{
    static const RegistroRelatorio r = registroTrancadas(true);
    return r;
}

// The view is declared before the record and is static too, so the factory lambda can use it
// without a capture and long after this function has returned.
const RegistroRelatorio &RelatoriosEstatisticas::pacotesMaisVendidos()
{
    static const Colunas::Vista vista = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioPacotesMaisVendidos"),
        Estatisticas::pacotesVendidos(), {{"PACOTE", "Pacote", 40}, {"QTDE", "Quantidade"}});
    static const RegistroRelatorio r{
        .nome = "FormRelatorioPacotesMaisVendidos",
        .titulo = "Relatório Pacotes Mais Vendidos",
        .consulta = [] { return TEntityRelatorioSimples::New(vista); },
        .modelo = "pacotes_mais_vendidos",
        .conjunto = "frxDB_PacotesMaisVendidos",
        .chaves = {"PACOTE", "QTDE"},
        .filtros = {{.controles = {{.tipo = T::Botao, .nome = "SpeedButton2", .texto = "Gráfico"}},
            .gatilho = "SpeedButton2",
            .selecionar =
                [](TFormRelatorioQuadro &j) {
                    // The same rows as a pie, in the grid's order.
                    Relatorio grafico(QStringLiteral("grafico_pacotes_mais_vendidos"));
                    // The chart is given the address of the window's own data, so no second query
                    // runs. The data set name equals the record's conjunto, and the binding must
                    // come before the chart is shown.
                    grafico.vincular(QStringLiteral("frxDB_PacotesMaisVendidos"), &j.consulta().dados());
                    grafico.visualizar(&j);
                    // The button only displays what is already loaded; nothing was selected again.
                    return false;
                }}},
        .tamanho = {700, 520},
    };
    return r;
}
