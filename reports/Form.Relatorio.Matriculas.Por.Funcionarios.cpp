/*
 * Builds and runs a grid of enrolments per employee for one month and year. The constructor turns
 * the base window's search combo into a month list, puts a year box and a search button beside it,
 * and connects searching, sorting by header, export and printing to one query object. FormShow
 * runs the query for the current month and then fills the boxes and lays out the columns;
 * SpeedButton1Click repeats the query with what the boxes hold. Both hand DataSource1 to the query
 * so that the rows reach the grid.
 */
#include "Form.Relatorio.Matriculas.Por.Funcionarios.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Classe.Relatorio.Matriculas.Mes.Funcionarios.h"
#include "Clock.h"
#include "Controles.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

TFormRelatorioMatriculasPorFuncionarios::TFormRelatorioMatriculasPorFuncionarios(QWidget *parent)
    : TFormModeloRelatorio(parent), FEntityRelatorio(TEntityRelatorioMatriculasFuncionarios::New())
{
    setObjectName(QStringLiteral("FormRelatorioMatriculasPorFuncionarios"));
    setWindowTitle(QStringLiteral("Matrículas por funcionários"));
    resize(900, 560);
    // The search combo is the month; the search box is not used.
    cbPesquisar->setEditable(true);
    // Without NoInsert, pressing Enter on a typed text would add it to the months as a new item.
    cbPesquisar->setInsertPolicy(QComboBox::NoInsert);
    cbPesquisar->addItems(Estatisticas::meses());
    cbPesquisar->setToolTip(QStringLiteral("Mês"));
    SearchBox1->hide();
    edtAno = new QLineEdit(Panel3);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setToolTip(QStringLiteral("Ano"));
    edtAno->setMaxLength(4);
    edtAno->setMaximumWidth(edtAno->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
    // Zero to four digits are accepted, so the validator lets an empty box through; the click
    // handler catches that case.
    edtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edtAno));
    SpeedButton1 = Controles::botao(Panel3, QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
    // The cast is unchecked: Panel3's layout has to be a QHBoxLayout. Each insert looks up its
    // left neighbour, which gives the order combo, year, button.
    auto *topo = static_cast<QHBoxLayout *>(Panel3->layout());
    topo->insertWidget(topo->indexOf(cbPesquisar) + 1, edtAno);
    topo->insertWidget(topo->indexOf(edtAno) + 1, SpeedButton1);

    conectar(SpeedButton1, &QPushButton::clicked, this, &TFormRelatorioMatriculasPorFuncionarios::SpeedButton1Click);
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        DataSet *ds = DataSource1->dataSet();
        const int campo = DataSource1->fieldIndex(coluna);
        // The clicked header section was translated into a field index; without a data set, or for
        // a column with a negative index, the click sorts nothing.
        if (ds && campo >= 0)
            FEntityRelatorio->ordenarGrid2(ds->field(campo).fieldName());
    });
    conectar(sbexportar, &QPushButton::clicked, this, [this] { FEntityRelatorio->exportar(); });
    conectar(sbImprimir, &QPushButton::clicked, this, [this] {
        Relatorio relatorio(QStringLiteral("relatorio_funcionarios_matriculas"));
        relatorio.vincular(QStringLiteral("frxDB_RelMatriculafuncionario"), FEntityRelatorio->relatorio());
        relatorio.visualizar(this);
    });
}

TFormRelatorioMatriculasPorFuncionarios::~TFormRelatorioMatriculasPorFuncionarios()
{
    // Detaches the grid model while FEntityRelatorio still holds its reference, since members are
    // released only after this body has run.
    DataSource1->setDataSet(nullptr);
}

void TFormRelatorioMatriculasPorFuncionarios::FormShow()
{
    TFormModeloRelatorio::FormShow();
    FMes = QString::number(Clock::today().month());
    FAno = QString::number(Clock::today().year());
    FEntityRelatorio->ordenarPesquisar(FMes, FAno, DataSource1);
    // Months count from 1 and combo items from 0: May is 5 in FMes and item 4 here.
    cbPesquisar->setCurrentIndex(FMes.toInt() - 1);
    edtAno->setText(FAno);
    Controles::larguras(DBGrid1, DataSource1);
    Controles::chaves(
        DBGrid1, {QStringLiteral("FUNCIONARIO"), QStringLiteral("QTDE"), QStringLiteral("MES"), QStringLiteral("ANO")});
}

void TFormRelatorioMatriculasPorFuncionarios::SpeedButton1Click()
{
    // A typed month that is none of the twelve has no name: refused like
    // an empty one.
    const int mes = Estatisticas::meses().indexOf(cbPesquisar->currentText()) + 1;
    // indexOf gives -1 for a text outside the list, so after the + 1 a zero means no month.
    if (mes == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o mês que deseja buscar"), cbPesquisar);
    if (edtAno->text().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o ano que deseja buscar"), edtAno);
    FEntityRelatorio->ordenarPesquisar(QString::number(mes), edtAno->text(), DataSource1);
}
