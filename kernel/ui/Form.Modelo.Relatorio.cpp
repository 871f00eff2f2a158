/*
 * Builds a report window from three bands: a field chooser beside a search box, a grid that takes
 * the spare height, and export and print buttons placed in the base window's footer. The grid and
 * DataSource1 are tied together by GridModel::bindSelection. Choosing a field sends the focus to
 * the search box, and FormShow does the same when a field is already chosen. No click handler for
 * the buttons is connected here.
 */
#include "Form.Modelo.Relatorio.h"
#include "Botoes.Rodape.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormModeloRelatorio::TFormModeloRelatorio(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormModeloRelatorio"));
    setWindowTitle(QStringLiteral("FormModeloRelatorio"));
    resize(900, 560);
    auto *layout = new QVBoxLayout(corpo());

    Panel3 = new QWidget(corpo());
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *topo = new QHBoxLayout(Panel3);
    topo->setContentsMargins(0, 0, 0, 0);
    cbPesquisar = new QComboBox(Panel3);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Selecione o campo"));
    SearchBox1 = new QLineEdit(Panel3);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setToolTip(QStringLiteral("Digite o que deseja buscar"));
    SearchBox1->setClearButtonEnabled(true);
    topo->addWidget(cbPesquisar);
    topo->addWidget(SearchBox1, 1);
    layout->addWidget(Panel3);

    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    layout->addWidget(DBGrid1, 1);
    // Owned by the window through its parent, as the widgets are, so none of them needs deleting
    // by hand.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    GridModel::bindSelection(DBGrid1, DataSource1);

    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::ComoNoDialogo);
    layoutBotoes()->addStretch();
    sbexportar = botao(QStringLiteral("Exportar"), "sbexportar");
    sbexportarExcel = botao.planilha(sbexportar, "sbexportarExcel");
    sbImprimir = botao(QStringLiteral("Imprimir"), "sbImprimir");

    // Fires on a change made in code as well as by the user; the empty text left by clearing the
    // combo does not move the focus.
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, [this](const QString &texto) {
        if (!texto.isEmpty())
            SearchBox1->setFocus();
    });
}

void TFormModeloRelatorio::FormShow()
{
    TFormModeloBase::FormShow();
    // A window without "Exportar" has no spreadsheet either.
    if (sbexportar->isHidden())
        sbexportarExcel->hide();
    if (!cbPesquisar->currentText().isEmpty())
        SearchBox1->setFocus();
}
