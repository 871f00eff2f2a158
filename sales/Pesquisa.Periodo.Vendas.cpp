/*
 * Builds the caption, two date boxes and button of a period search into a caller's row, and
 * refuses a search unless both dates are valid. montar connects no signal, so the button does
 * nothing until its caller wires it.
 */
#include "Pesquisa.Periodo.Vendas.h"
#include "Edit.Data.h"
#include "Recusa.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
TEditData *data(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *e = new TEditData(pai);
    e->setObjectName(nome);
    e->setAccessibleName(legenda);
    return e;
}
} // namespace

PesquisaPeriodoVendas PesquisaPeriodoVendas::montar(QWidget *pai, QHBoxLayout *linha, const QString &legenda)
{
    PesquisaPeriodoVendas p;
    p.rotulo = new QLabel(legenda, pai);
    p.inicio = data(pai, u"edtDataInicial"_s, u"Data inicial"_s);
    p.fim = data(pai, u"edtDataFinal"_s, u"Data final"_s);
    p.pesquisar = new QPushButton(u"Pesquisar"_s, pai);
    p.pesquisar->setObjectName(u"sbPesquisarData"_s);
    linha->addSpacing(16);
    for (QWidget *w : std::initializer_list<QWidget *>{p.rotulo, p.inicio, p.fim, p.pesquisar})
        linha->addWidget(w);
    return p;
}

void PesquisaPeriodoVendas::exigirDatas(TEditData *inicio, TEditData *fim)
{
    // With both dates invalid the refusal points at inicio; fim is named only once inicio holds a
    // valid date.
    if (!inicio->date().isValid() || !fim->date().isValid())
        Recusa::erro(u"Digite uma data valida."_s, inicio->date().isValid() ? fim : inicio);
}
