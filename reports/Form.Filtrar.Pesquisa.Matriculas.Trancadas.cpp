/*
 * Offers three ways to filter, by period, by period and reason, or by reason, and keeps the choice
 * for the caller without running any query. Each search button copies its own group's controls
 * into FData1, FData2 and FMotivo as its kind needs, then escolher stores the kind and closes. The
 * values are kept as text, and which of them count depends on the kind.
 */
#include "Form.Filtrar.Pesquisa.Matriculas.Trancadas.h"
#include "Classe.FDTable.h"
#include "Classe.Relatorio.h"
#include "Controles.h"
#include "Edit.Data.h"
#include "Factory.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The controls come in without a parent; the group takes them over, so they are destroyed together
// with the dialog.
QGroupBox *grupo(QWidget *pai, const QString &titulo, const QList<QWidget *> &controles)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *l = new QHBoxLayout(g);
    for (QWidget *w : controles) {
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

TEditData *caixaData(const QString &nome, const QString &dica)
{
    auto *e = new TEditData;
    e->setObjectName(nome);
    e->setToolTip(dica);
    return e;
}

QComboBox *motivos(const QString &nome)
{
    auto *c = new QComboBox;
    c->setObjectName(nome);
    c->setEditable(true);
    // Enter in the editable box must not add the typed text to the list of registered reasons.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(24);
    c->setToolTip(QStringLiteral("Motivo"));
    return c;
}
} // namespace

TFormFiltarMatriculasTrancadas::TFormFiltarMatriculasTrancadas(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormFiltarMatriculasTrancadas"));
    setWindowTitle(QStringLiteral("Filtrar pesquisa"));
    setWindowFlag(Qt::FramelessWindowHint);
    // The title panel shows: the dialog has no frame and is dragged by it.
    Panel1->show();
    SpeedButton1 = Controles::botao(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Voltar"));
    Panel1->layout()->addWidget(SpeedButton1);
    // SpeedButton1 takes its place on the title panel, so leaving from there goes through escolher
    // and empties the kind.
    ImgClose->hide();

    edtData1 = caixaData(QStringLiteral("edtData1"), QStringLiteral("Data inicial"));
    edtData2 = caixaData(QStringLiteral("edtData2"), QStringLiteral("Data final"));
    SpeedButton4 = Controles::botao(nullptr, QStringLiteral("SpeedButton4"), QStringLiteral("Pesquisar"));
    edtData1Motivo = caixaData(QStringLiteral("edtData1Motivo"), QStringLiteral("Data inicial"));
    edtData2Motivo = caixaData(QStringLiteral("edtData2Motivo"), QStringLiteral("Data final"));
    cbPesquisarDataMotivo = motivos(QStringLiteral("cbPesquisarDataMotivo"));
    SpeedButton5 = Controles::botao(nullptr, QStringLiteral("SpeedButton5"), QStringLiteral("Pesquisar"));
    cbPesquisarMotivo = motivos(QStringLiteral("cbPesquisarMotivo"));
    SpeedButton6 = Controles::botao(nullptr, QStringLiteral("SpeedButton6"), QStringLiteral("Pesquisar"));

    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(grupo(corpo(), QStringLiteral("Selecionar por data"), {edtData1, edtData2, SpeedButton4}));
    layout->addWidget(grupo(corpo(), QStringLiteral("Selecionar por data e motivo"),
        {edtData1Motivo, edtData2Motivo, cbPesquisarDataMotivo, SpeedButton5}));
    layout->addWidget(grupo(corpo(), QStringLiteral("Selecionar por motivo"), {cbPesquisarMotivo, SpeedButton6}));
    // The footer is not needed, as each group has its own button.
    Panel2->hide();
    resize(640, 300);

    // Going back also ends in accept(), with an empty kind, so the caller has to test
    // tipoPesquisa() and not the dialog's result.
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { escolher({}); });
    conectar(SpeedButton4, &QPushButton::clicked, this, [this] {
        // Checked before anything is stored. This relies on Recusa::erro not returning: the lines
        // below would otherwise keep the refused text and close.
        conferirDatas(edtData1, edtData2);
        FData1 = edtData1->text();
        FData2 = edtData2->text();
        escolher(QStringLiteral("data"));
    });
    conectar(SpeedButton5, &QPushButton::clicked, this, [this] {
        conferirDatas(edtData1Motivo, edtData2Motivo);
        // The box is editable, so this is the text in it, whether picked or typed.
        FMotivo = cbPesquisarDataMotivo->currentText();
        FData1 = edtData1Motivo->text();
        FData2 = edtData2Motivo->text();
        escolher(QStringLiteral("dataMotivo"));
    });
    conectar(SpeedButton6, &QPushButton::clicked, this, [this] {
        // The dates are left untouched, so data1() and data2() say nothing about a search of kind
        // "motivo".
        FMotivo = cbPesquisarMotivo->currentText();
        escolher(QStringLiteral("motivo"));
    });
}

void TFormFiltarMatriculasTrancadas::FormShow()
{
    TFormModeloBase::FormShow();
    // The reasons as registered now, newest first; the boxes start empty.
    for (QComboBox *c : {cbPesquisarDataMotivo, cbPesquisarMotivo}) {
        TFactory::New()
            ->Table()
            ->getTabela(QStringLiteral("MOTIVOS_CANC_DESIST"))
            .getCampo(QStringLiteral("MOTIVO"))
            .getComponenteParaPopular(c);
        // Filling an empty box selects its first item; -1 undoes that and also clears the edit
        // line.
        c->setCurrentIndex(-1);
    }
    // Copied on showing, so a title set after construction still reaches the panel.
    lblCaption->setText(windowTitle());
}

// Parsing serves only as a test here, the result is dropped. The start goes first: with both boxes
// blank, the message is about the start date.
void TFormFiltarMatriculasTrancadas::conferirDatas(TEditData *inicio, TEditData *fim)
{
    if (!ConsultaRelatorio::lerData(inicio->text()).isValid())
        Recusa::erro(QStringLiteral("ATENÇÃO! Informe um data inicial valida"), inicio);
    if (!ConsultaRelatorio::lerData(fim->text()).isValid())
        Recusa::erro(QStringLiteral("ATENÇÃO! Informe um data final valida"), fim);
}

void TFormFiltarMatriculasTrancadas::escolher(const QString &tipo)
{
    // Stored before accept(), which may already hand control to whoever reads the kind.
    FTipoPesqusia = tipo;
    accept();
}
