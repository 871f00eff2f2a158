#pragma once
// A period filter of the report frame: two date boxes with their button, and
// the reading of both boxes into the window's query class.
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

} // namespace PeriodoRelatorio
