/*
 * Runs the general fee report and its filter dialog. The record's single filter calls filtrar,
 * which shows the dialog, copies its choices, sets them on the query class and runs one of three
 * searches. The constructor adds a second print button, which sends the query's rows through a
 * list template instead of the one named in the record.
 */
#include "Form.Relatorio.Mensalidades.h"
#include "Classe.Relatorio.Mensalidades.h"
#include "Controles.h"
#include "Datas.h"
#include "Form.Filtrar.Pesquisa.Mensalidades.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QPushButton>

namespace {
using T = ControleFiltro::Tipo;

// "Filtrar": the dialog's choice, run on the query class; false when the
// user went back (the list stays, its total is worked out again).
bool filtrar(TFormRelatorioQuadro &j)
{
    iRelatorioMensalidade &m = j.consultaComo<iRelatorioMensalidade>();
    QString tipo, campo, situacao;
    QDate inicio, termino;
    {
        // The dialog lives only in this block: its choices are copied out and it is destroyed
        // before a query runs. The result of exec is not used; the search type alone decides what
        // follows.
        TFormFiltrarPesquisaMensalidades filtro(&j);
        filtro.exec();
        tipo = filtro.tipoPesquisa();
        campo = filtro.campo();
        inicio = filtro.dataInicio();
        termino = filtro.dataTermino();
        situacao = filtro.situacao();
    }
    if (tipo == QLatin1String("por data")) {
        // sqlPesquisaData takes no arguments, so the column and both ends of the period must be
        // set before it is called.
        m.getCampo(campo).getDataInicial(Datas::paraTexto(inicio)).getDataFinal(Datas::paraTexto(termino));
        m.sqlPesquisaData();
    } else if (tipo == QLatin1String("por data situacao")) {
        m.getCampo(campo).getDataInicial(Datas::paraTexto(inicio)).getDataFinal(Datas::paraTexto(termino));
        m.selecionarMensalidadeSituacaoData(situacao);
    } else if (tipo == QLatin1String("situacao")) {
        // A search by status alone: the column and dates copied from the dialog are not used.
        m.selecionarMatriculas(situacao);
    } else {
        // Any other type, an empty one included, runs no query and leaves the query class as it
        // was.
        return false;
    }
    return true;
}

const RegistroRelatorio kMensalidades{
    .nome = "FormRelatorioMensalidades",
    .titulo = "Relatório Mensalidades",
    .consulta = [] { return TEntityRelatorioMensalidades::New(); },
    .pesquisa = {{"Parcela", "ID"}, {"Cód. aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"},
        {"Nome do aluno", "NOME_ALUNO"}},
    .escolhido = 2,
    .marcaPesquisa = "personalizada",
    .modelo = "relatorio_mensalidades",
    .conjunto = "frxDB_RelMensalidades",
    .chaves = {"ID", "NOME_ALUNO", "VALOR_PARCELA", "DATA_VENCIMENTO", "SITUACAO", "VALOR_PAGO", "DATA_PAGAMENTO"},
    .filtros = {{.grupo = "Filtro",
        .controles = {{.tipo = T::Botao, .nome = "sbFiltrar", .texto = "Filtrar"}},
        .gatilho = "sbFiltrar",
        .selecionar = filtrar,
        .marca = "filtro"}},
    .soma = "VALOR_PARCELA",
    // The total of the rows listed shows from the first screen on.
    .totaisAoMostrar = true,
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

const RegistroRelatorio &TFormRelatorioMensalidades::definicao() { return kMensalidades; }

TFormRelatorioMensalidades::TFormRelatorioMensalidades(QWidget *parent) : TFormRelatorioQuadro(kMensalidades, parent)
{
    sbImprimirLista = Controles::botao(Panel2, QStringLiteral("sbImprimirLista"), QStringLiteral("Imprimir lista"));
    adicionarRodape(sbImprimirLista);
    conectar(sbImprimirLista, &QPushButton::clicked, this, &TFormRelatorioMensalidades::sbImprimirListaClick);
}

void TFormRelatorioMensalidades::sbImprimirListaClick()
{
    Relatorio relatorio(QStringLiteral("lista_mensalidade"));
    // The rows are bound under the data set name from the record, frxDB_RelMensalidades, so the
    // lista_mensalidade template has to refer to them by that name. They are the rows of the last
    // search, not a new selection.
    relatorio.vincular(QString::fromLatin1(registro().conjunto), &consulta().dados());
    relatorio.visualizar(this);
}
