#include "Form.Relatorio.Quadro.h"
#include "Controles.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Relatorio.h"
#include "Clock.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Factory.h"
#include "GridModel.h"
#include "Registro.Telas.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace {
// The student window's route on a given student and enrolment.
} // namespace

TFormRelatorioQuadro::TFormRelatorioQuadro(QWidget *parent) : TFormModeloRelatorio(parent)
{
    // Fits a 1366x768 screen with room for the enrolments' many columns.
    resize(1200, 640);
    cbPesquisar->setEditable(true);
    cbPesquisar->setInsertPolicy(QComboBox::NoInsert);
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormRelatorioQuadro::SearchBox1InvokeSearch);
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, &TFormRelatorioQuadro::limitarPesquisa);
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRelatorioQuadro::DBGrid1TitleClick);
    conectar(sbexportar, &QPushButton::clicked, this, &TFormRelatorioQuadro::sbexportarClick);
    conectar(sbImprimir, &QPushButton::clicked, this, &TFormRelatorioQuadro::sbImprimirClick);
    Controles::larguras(DBGrid1, DataSource1);
}

TFormRelatorioQuadro::~TFormRelatorioQuadro() { DataSource1->setDataSet(nullptr); }

void TFormRelatorioQuadro::definirConsulta(std::shared_ptr<iOperacoesRelatorio> consulta)
{
    m_consulta = std::move(consulta);
}

void TFormRelatorioQuadro::definirPesquisa(const QList<QPair<QString, QString>> &itens, int escolhido)
{
    m_pesquisa = itens;
    cbPesquisar->clear();
    for (const auto &item : itens)
        cbPesquisar->addItem(item.first);
    cbPesquisar->setCurrentIndex(escolhido);
    limitarPesquisa();
}

void TFormRelatorioQuadro::definirModelo(const QString &modelo, const QString &conjunto)
{
    m_modelo = modelo;
    m_conjunto = conjunto;
}

void TFormRelatorioQuadro::contarRegistros(const QString &nomeRotulo)
{
    Label1 = new QLabel(QStringLiteral("Total de registros:"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTotalRegistros = new QLabel(QStringLiteral("0"), Panel2);
    lblTotalRegistros->setObjectName(nomeRotulo);
    adicionarRodape(Label1);
    adicionarRodape(lblTotalRegistros);
}

void TFormRelatorioQuadro::abrirMatriculaDoAluno()
{
    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Dadosdoaluno1 = PopupMenu1->addAction(QStringLiteral("Dados do aluno"));
    Dadosdoaluno1->setObjectName(QStringLiteral("Dadosdoaluno1"));
    // Offered once the student window is part of the program.
    Dadosdoaluno1->setEnabled(TFactory::New()->Routes()->cadastroMatriculasConstruida());
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(p)); });
    conectar(Dadosdoaluno1, &QAction::triggered, this, &TFormRelatorioQuadro::Dadosdoaluno1Click);
    conectar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormRelatorioQuadro::Dadosdoaluno1Click);
}

void TFormRelatorioQuadro::adicionarRodape(QWidget *widget) { layoutBotoes()->insertWidget(m_rodape++, widget); }

QLineEdit *TFormRelatorioQuadro::caixaData(QWidget *pai, const QString &nome)
{
    auto *caixa = new QLineEdit(pai);
    caixa->setObjectName(nome);
    caixa->setInputMask(QStringLiteral("00/00/0000"));
    caixa->setMaximumWidth(100);
    return caixa;
}

void TFormRelatorioQuadro::FormShow()
{
    TFormModeloRelatorio::FormShow();
    listar();
}

void TFormRelatorioQuadro::listar() { m_consulta->opListarGrid(DataSource1); }

void TFormRelatorioQuadro::atualizarTotal()
{
    if (lblTotalRegistros)
        lblTotalRegistros->setText(QString::number(m_consulta->totalRegistros()));
}

QString TFormRelatorioQuadro::colunaPesquisa() const
{
    const int item = cbPesquisar->findText(cbPesquisar->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return item < 0 || item >= m_pesquisa.size() ? QString() : m_pesquisa.at(item).second;
}

void TFormRelatorioQuadro::limitarPesquisa()
{
    const QString coluna = colunaPesquisa();
    const Colunas::Coluna *c = coluna.isEmpty() || !m_consulta ? nullptr : m_consulta->colunas().procurar(coluna);
    if (c)
        CaixaPesquisa::limitar(SearchBox1, *c);
    else
        CaixaPesquisa::liberar(SearchBox1);
}

void TFormRelatorioQuadro::SearchBox1InvokeSearch()
{
    if (!SearchBox1->text().isEmpty()) {
        m_consulta->opPesquisar(colunaPesquisa(), SearchBox1->text());
        listar();
    }
    atualizarTotal();
}

void TFormRelatorioQuadro::DBGrid1TitleClick(int coluna)
{
    DataSet *ds = DataSource1->dataSet();
    const int campo = DataSource1->fieldIndex(coluna);
    if (!ds || campo < 0)
        return;
    // The rows come back sorted from the database, on the first row; a
    // window that keeps its place looks for its row among as many as it
    // had read.
    const int id = ds->findField(QStringLiteral("ID")) ? ds->fieldByName(QStringLiteral("ID")).index() : -1;
    const QVariant atual = id >= 0 && ds->recNo() > 0 ? ds->rowValue(ds->recNo() - 1, id) : QVariant();
    const int lidas = ds->fetchedCount();
    m_consulta->opOrdenarGrid(ds->field(campo).fieldName());
    if (m_primeiraLinha || !atual.isValid()) {
        ds->first();
        return;
    }
    for (int r = 0; r < lidas && r < ds->fetchedCount(); ++r)
        if (ds->rowValue(r, id) == atual) {
            ds->setRecNo(r + 1);
            return;
        }
}

void TFormRelatorioQuadro::sbexportarClick() { m_consulta->opExportar(); }

void TFormRelatorioQuadro::sbImprimirClick()
{
    Relatorio relatorio(m_modelo);
    relatorio.vincular(m_conjunto, &m_consulta->dados());
    relatorio.visualizar(this);
}

void TFormRelatorioQuadro::Dadosdoaluno1Click()
{
    if (!TFactory::New()->Routes()->cadastroMatriculasConstruida())
        return; // the student window is not part of the program yet
    SqlDataSet &ds = m_consulta->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    TFactory::New()->Routes()->cadastroMatriculas(ds.fieldByName(QStringLiteral("ID_ALUNO")).asInteger(),
        ds.fieldByName(QStringLiteral("ID")).asInteger(), ds.fieldByName(QStringLiteral("NOME_ALUNO")).asString());
}

void TFormRelatorioQuadro::pesquisarData(const QString &coluna, QLineEdit *inicio, QLineEdit *fim)
{
    m_consulta->opPesquisarData(coluna, inicio, fim);
    listar();
    atualizarTotal();
}

void TFormRelatorioQuadro::listarTudo(const QString &pergunta, const std::function<void()> &selecionar)
{
    if (!Dialogs::instance().question(QStringLiteral("Pergunta do sistema!"), pergunta))
        return;
    selecionar();
    listar();
    atualizarTotal();
}

void TFormRelatorioQuadro::preselecionarHoje(const QString &coluna)
{
    const QString hoje = Datas::paraTexto(Clock::today());
    m_consulta->opPesquisarPeriodo(coluna, hoje, hoje);
    listar();
}
