#pragma once
// The report frame's common filters: a period (two date boxes with their
// button, both read into the window's query class) and a list of states.
#include "Definicao.Relatorio.h"
#include "Form.Relatorio.Quadro.h"
#include <QLineEdit>

namespace PeriodoRelatorio {

// Two date boxes and their button, in a group of the top panel.
inline QList<ControleFiltro> periodo(const char *inicio, const char *fim, const char *botao)
{
    using T = ControleFiltro::Tipo;
    return {{.tipo = T::Data, .nome = inicio, .texto = "Data inicial"},
        {.tipo = T::Data, .nome = fim, .texto = "Data final"}, {.tipo = T::Botao, .nome = botao, .texto = "Pesquisar"}};
}

// Both boxes checked first ("Digite uma data valida."), then read.
template <class I> I &datas(TFormRelatorioQuadro &j, const char *inicio, const char *fim)
{
    I &c = j.consultaComo<I>();
    QLineEdit *de = j.controle<QLineEdit>(inicio);
    QLineEdit *ate = j.controle<QLineEdit>(fim);
    c.validarData(de).validarData(ate);
    c.getDataInicial(de).getDataFinal(ate);
    return c;
}

// A period filter in a group of its own: the boxes and their button; the
// button checks and reads both boxes (datas), then runs `pesquisar` on the
// query class. Its selection is marked "data".
template <class I>
FiltroRelatorio filtroPeriodo(
    const char *grupo, const char *inicio, const char *fim, const char *botao, void (*pesquisar)(I &consulta))
{
    return {.grupo = grupo,
        .controles = periodo(inicio, fim, botao),
        .gatilho = botao,
        .selecionar =
            [inicio, fim, pesquisar](TFormRelatorioQuadro &j) {
                pesquisar(datas<I>(j, inicio, fim));
                return true;
            },
        .marca = "data"};
}

// A state filter in a group of its own: the list "cbPesquisarSituacao" with
// its caption, items and width. Choosing an item runs `pesquisar` with its
// text; an empty text selects nothing. Its selection is marked "situacao".
inline FiltroRelatorio filtroSituacao(const char *grupo, const char *texto, const QStringList &itens, int caracteres,
    void (*pesquisar)(TFormRelatorioQuadro &j, const QString &situacao))
{
    using T = ControleFiltro::Tipo;
    return {.grupo = grupo,
        .controles = {{.tipo = T::Lista,
            .nome = "cbPesquisarSituacao",
            .texto = texto,
            .itens = itens,
            .caracteres = caracteres}},
        .gatilho = "cbPesquisarSituacao",
        .selecionar =
            [pesquisar](TFormRelatorioQuadro &j) {
                const QString situacao = j.valor("cbPesquisarSituacao");
                if (situacao.isEmpty())
                    return false;
                pesquisar(j, situacao);
                return true;
            },
        .marca = "situacao"};
}

} // namespace PeriodoRelatorio
