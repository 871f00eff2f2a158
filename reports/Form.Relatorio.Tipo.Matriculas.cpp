#include "Form.Relatorio.Tipo.Matriculas.h"
#include "Classe.FDTable.h"
#include "Classe.Relatorio.Tipo.Matriculas.h"
#include "Controles.h"
#include "Factory.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QComboBox *combo(QWidget *pai, const QString &nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(14);
    return c;
}
} // namespace

TFormRelatorioTipoMatriculas::TFormRelatorioTipoMatriculas(QWidget *parent) : TFormRelatorioQuadro(parent)
{
    setObjectName(QStringLiteral("FormRelatorioTipoMatriculas"));
    setWindowTitle(QStringLiteral("Relatório Tipos de Matrículas"));
    FEntityTipo = TEntityRelatorioTipoMatriculas::New();
    definirConsulta(FEntityTipo);
    definirModelo(QStringLiteral("tipo_matricula"), QStringLiteral("frxDB_RelTipoMatricula"));
    cbPesquisar->hide();
    SearchBox1->hide();

    auto *topo = static_cast<QHBoxLayout *>(Panel3->layout());
    auto *tipo = new QGroupBox(QStringLiteral("Pesquisar por Tipo de Matrícula"), Panel3);
    auto *tipoLayout = new QHBoxLayout(tipo);
    cbPesquisarTipo = combo(tipo, QStringLiteral("cbPesquisarTipo"));
    cbPesquisarTipo->setToolTip(QStringLiteral("Selecione o tipo de matrícula"));
    tipoLayout->addWidget(cbPesquisarTipo);
    topo->addWidget(tipo);

    auto *datas = new QGroupBox(QStringLiteral("Pesquisar por Tipo de Matrícula e por data de cadastro"), Panel3);
    auto *datasLayout = new QHBoxLayout(datas);
    edtData1 = caixaData(datas, QStringLiteral("edtData1"));
    edtData2 = caixaData(datas, QStringLiteral("edtData2"));
    cbSituacao = combo(datas, QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Ativa"), QStringLiteral("Finalizada"), QStringLiteral("Trancada"),
        QStringLiteral("Cancelada")});
    cbSituacao->setCurrentIndex(-1);
    cbTipo = combo(datas, QStringLiteral("cbTipo"));
    sbPesquisar = Controles::botao(datas, QStringLiteral("sbPesquisar"), QStringLiteral("Pesquisar"));
    datasLayout->addWidget(edtData1);
    datasLayout->addWidget(edtData2);
    datasLayout->addWidget(cbSituacao);
    datasLayout->addWidget(cbTipo);
    datasLayout->addWidget(sbPesquisar);
    topo->addWidget(datas, 1);
    contarRegistros(QStringLiteral("lblTotalDeRegistros"));

    // Every enrolment type, newest first, into both type combos; nothing
    // chosen.
    TFactory::New()
        ->Table()
        ->getTabela(QStringLiteral("TIPO_CADASTRO"))
        .getCampo(QStringLiteral("TIPO"))
        .getComponenteParaPopular(cbPesquisarTipo, cbTipo);
    cbPesquisarTipo->setCurrentIndex(-1);
    cbTipo->setCurrentIndex(-1);

    conectar(
        cbPesquisarTipo, &QComboBox::currentTextChanged, this, &TFormRelatorioTipoMatriculas::cbPesquisarTipoChange);
    conectar(sbPesquisar, &QPushButton::clicked, this, &TFormRelatorioTipoMatriculas::sbPesquisarClick);
}

void TFormRelatorioTipoMatriculas::cbPesquisarTipoChange()
{
    FEntityTipo->selecionarTipoMatriculas(cbPesquisarTipo->currentText());
    listar();
    atualizarTotal();
}

void TFormRelatorioTipoMatriculas::sbPesquisarClick()
{
    // The combo's texts differ from the stored ones only for the active
    // status; any other text (none chosen too) is a status no enrolment has.
    const QString texto = cbSituacao->currentText();
    QString situacao;
    if (texto == QLatin1String("Ativa"))
        situacao = QStringLiteral("ATIVA");
    else if (texto == QLatin1String("Finalizada") || texto == QLatin1String("Trancada")
        || texto == QLatin1String("Cancelada"))
        situacao = texto;
    FEntityTipo->selecionarRegistrosData(edtData1->text(), edtData2->text(), situacao, cbTipo->currentText());
    listar();
    atualizarTotal();
}
