/*
 * Keeps a list of student cards in memory, shows the photo of the current one, and previews the
 * list with the chosen layout. The grid, the picker window and the report all work on the same
 * data set, FCartoes: the picker adds to it directly, and the buttons remove one row or empty it.
 * The photo follows that data set through its signals and is also refreshed after each change made
 * here.
 */
#include "Form.Impressao.Carteiras.h"
#include "Botoes.Rodape.h"
#include "Classe.Impressao.Carteira.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Form.Localizar.Alunos.Carteira.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using namespace Qt::StringLiterals;
} // namespace

TFormImpressaoCarteiras::TFormImpressaoCarteiras(QWidget *parent)
    : TFormModeloBase(parent),
      FCartoes(CartoesAlunos::criarTabelaCarteiras()),
      dsCarteiras(std::make_unique<GridModel>(nullptr))
{
    setObjectName(u"form_ImpressaoCarteira"_s);
    setWindowTitle(u"Impressão de carteiras"_s);
    Panel1->show();
    resize(1000, 560);

    auto *layout = new QVBoxLayout(corpo());
    GroupBox1 = new QGroupBox(u"Informações dos alunos"_s, corpo());
    GroupBox1->setObjectName(u"GroupBox1"_s);
    auto *grupo = new QVBoxLayout(GroupBox1);
    btnSelecionarAlunos = new QPushButton(u"Selecionar alunos"_s, GroupBox1);
    btnSelecionarAlunos->setObjectName(u"btnSelecionarAlunos"_s);
    btnSelecionarAlunos->setAutoDefault(false);
    auto *topo = new QHBoxLayout;
    topo->addWidget(btnSelecionarAlunos);
    topo->addStretch();
    grupo->addLayout(topo);
    auto *meio = new QHBoxLayout;
    DBGrid1 = criarGrade(GroupBox1, u"DBGrid1"_s);
    // The model gets a plain pointer; the form keeps ownership. FCartoes is declared before
    // dsCarteiras in the class, so the model is destroyed before the data set it points to.
    dsCarteiras->setDataSet(FCartoes.get());
    DBGrid1->setModel(dsCarteiras.get());
    Controles::larguras(DBGrid1, dsCarteiras.get());
    Controles::chaves(DBGrid1, {u"ID"_s, u"NOME"_s, u"MATRICULA"_s});
    imgFoto = new QLabel(GroupBox1);
    imgFoto->setObjectName(u"imgFoto"_s);
    imgFoto->setFixedSize(120, 150);
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setAlignment(Qt::AlignCenter);
    meio->addWidget(DBGrid1, 1);
    meio->addWidget(imgFoto, 0, Qt::AlignTop);
    grupo->addLayout(meio, 1);
    layout->addWidget(GroupBox1, 1);

    auto *modelos = new QHBoxLayout;
    // Sharing a parent makes the two radio buttons exclude each other. Neither starts checked, so
    // imprimir() has to handle the case of no choice.
    rbModeloSimples = new QRadioButton(u"Modelo simples"_s, corpo());
    rbModeloSimples->setObjectName(u"rbModeloSimples"_s);
    rbFrenteVerso = new QRadioButton(u"Frente e verso"_s, corpo());
    rbFrenteVerso->setObjectName(u"rbFrenteVerso"_s);
    modelos->addWidget(rbModeloSimples);
    modelos->addWidget(rbFrenteVerso);
    modelos->addStretch();
    layout->addLayout(modelos);

    // The note shows only where the installation names an address.
    const QString endereco = InstallationSettings::value(chaveEnderecoSugestoes());
    lblSugestao = new QLabel(u"Envie sugestões de modelos de carteiras para o e-mail %1"_s.arg(endereco), corpo());
    lblSugestao->setObjectName(u"lblSugestao"_s);
    lblSugestao->setVisible(!endereco.isEmpty());
    layout->addWidget(lblSugestao);

    const BotoesRodape botao(Panel2, layoutBotoes());
    btnExcluir = botao(u"Excluir"_s, u"btnExcluir"_s);
    btnLimpar = botao(u"Limpar"_s, u"btnLimpar"_s);
    layoutBotoes()->addStretch();
    btnImprimir = botao(u"Imprimir apenas do registro selecionado"_s, u"btnImprimir"_s);

    conectar(btnSelecionarAlunos, &QPushButton::clicked, this, &TFormImpressaoCarteiras::selecionarAlunos);
    conectar(btnExcluir, &QPushButton::clicked, this, &TFormImpressaoCarteiras::excluir);
    conectar(btnLimpar, &QPushButton::clicked, this, &TFormImpressaoCarteiras::limpar);
    conectar(btnImprimir, &QPushButton::clicked, this, &TFormImpressaoCarteiras::imprimir);
    // Moving to another row and replacing the rows are separate signals, and either can change
    // which photo belongs in the label.
    conectar(FCartoes.get(), &DataSet::currentChanged, this, [this] { mostrarFoto(); });
    conectar(FCartoes.get(), &DataSet::rowsReset, this, [this] { mostrarFoto(); });
}

TFormImpressaoCarteiras::~TFormImpressaoCarteiras() = default;

void TFormImpressaoCarteiras::mostrarFoto()
{
    QPixmap foto;
    // An empty list, an empty FOTO and bytes that are no readable image all end here, so the photo
    // of an earlier row does not stay on screen.
    if (FCartoes->isEmpty() || !foto.loadFromData(FCartoes->fieldByName(u"FOTO"_s).asBytes())) {
        imgFoto->clear();
        return;
    }
    // Fits the picture into the label's 120 x 150 without distortion: a 300 x 600 photo becomes 75
    // x 150.
    imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormImpressaoCarteiras::selecionarAlunos()
{
    // The picker holds a reference to the list and adds the card itself, so the result of exec()
    // is not needed; after a cancel the refresh below just repeats the same state.
    TFormLocalizarAlunosCarteira picker(*FCartoes, this);
    picker.exec();
    Controles::larguras(DBGrid1, dsCarteiras.get());
    mostrarFoto();
}

void TFormImpressaoCarteiras::excluir()
{
    // deleteRecord() acts on the current row, so there must be one.
    if (FCartoes->isEmpty())
        return;
    FCartoes->deleteRecord();
    mostrarFoto();
}

void TFormImpressaoCarteiras::limpar()
{
    FCartoes->emptyDataSet();
    mostrarFoto();
}

void TFormImpressaoCarteiras::imprimir()
{
    if (FCartoes->isEmpty())
        return;
    QString modelo;
    // The layout's name selects the report. Without a choice modelo would stay empty, so this
    // relies on Abort() leaving the method before the report is created.
    if (rbModeloSimples->isChecked())
        modelo = u"carteira"_s;
    else if (rbFrenteVerso->isChecked())
        modelo = u"carteira_frente_verso"_s;
    else {
        Msg::warning(u"AENÇÃO! Selecione o tipo de carteira que deseja"_s);
        Abort();
    }
    // Every card of the list is printed, whichever row is selected.
    Relatorio relatorio(modelo);
    // Binds the in-memory list to the report under this name; the report works on the form's own
    // data set, not on a new query.
    relatorio.vincular(u"frxDB_Carteira"_s, FCartoes.get());
    relatorio.visualizar(this);
}
