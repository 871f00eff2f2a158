/*
 * Builds the whole window in its constructor: a read-only row for the guardian, a grid for the
 * linked students and a box of editable adjustment fields. Two GridModel objects stand behind it,
 * one shown by the grid, the other given no view and used for its row-change signal. That signal
 * is the one path of data here: a new current row copies its code and name into the top fields.
 */
#include "Form.Ajuste.Mensalidade.Responsavel.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The edit belongs to pai through Qt's parent ownership, so it needs no delete. With leitura true
// the text can still be selected and copied; only editing is blocked.
QLineEdit *campo(QWidget *pai, const QString &nome, bool leitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(leitura);
    return e;
}
} // namespace

TFormAjusteMensalidadeResponsavel::TFormAjusteMensalidadeResponsavel(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormAjusteMensalidadeResponsavel"));
    setWindowTitle(QStringLiteral("Ajuste de mensalidades por responsável"));
    resize(820, 560);

    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QGridLayout;
    edtCodigoResponsavel = campo(corpo(), QStringLiteral("edtCodigoResponsavel"), true);
    edtNomeResponsavel = campo(corpo(), QStringLiteral("edtNomeResponsavel"), true);
    edtCPF = campo(corpo(), QStringLiteral("edtCPF"), true);
    edtSomaParcelas = campo(corpo(), QStringLiteral("edtSomaParcelas"), true);
    int coluna = 0;
    // Only the first entry spells out std::pair: it fixes the element type, and the braced entries
    // after it convert to that. The captions are plain char strings with accented letters, hence
    // the UTF-8 decoding below.
    for (const auto &[rotulo, edit] :
        {std::pair{"Cód. Responsável", edtCodigoResponsavel}, {"Nome do responsável", edtNomeResponsavel},
            {"CPF", edtCPF}, {"Soma de todas as parcelas", edtSomaParcelas}}) {
        // Caption in row 0, field in row 1 of the same column. The four fields take columns 0 to 3
        // and coluna leaves the loop at 4, which puts the search button right after the last
        // field.
        topo->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()), 0, coluna);
        topo->addWidget(edit, 1, coluna);
        ++coluna;
    }
    btnLocalizarResponsavel =
        Controles::botao(corpo(), QStringLiteral("btnLocalizarResponsavel"), QStringLiteral("Localizar responsável"));
    topo->addWidget(btnLocalizarResponsavel, 1, coluna);
    layout->addLayout(topo);

    layout->addWidget(new QLabel(QStringLiteral("Alunos ligados ao responsável"), corpo()));
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    DataSource_Alunos = new GridModel(nullptr, this);
    DBGrid1->setModel(DataSource_Alunos);
    // Stretch 1 gives the grid the spare height when the window grows; the other items are added
    // with no stretch.
    layout->addWidget(DBGrid1, 1);

    gbAjuste = new QGroupBox(QStringLiteral("Informações do ajuste"), corpo());
    gbAjuste->setObjectName(QStringLiteral("gbAjuste"));
    auto *ajuste = new QGridLayout(gbAjuste);
    edtSomaAjuste = campo(gbAjuste, QStringLiteral("edtSomaAjuste"), false);
    edtQtdeParcelas = campo(gbAjuste, QStringLiteral("edtQtdeParcelas"), false);
    // The pattern accepts empty text and sets no length limit, so code that converts this field
    // has to handle both an empty and an overflowing number.
    edtQtdeParcelas->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtQtdeParcelas));
    edtValorParcela = campo(gbAjuste, QStringLiteral("edtValorParcela"), false);
    cbAlunoPrincipal = new QComboBox(gbAjuste);
    cbAlunoPrincipal->setObjectName(QStringLiteral("cbAlunoPrincipal"));
    ajuste->addWidget(new QLabel(QStringLiteral("Soma de todas as parcelas"), gbAjuste), 0, 0);
    ajuste->addWidget(edtSomaAjuste, 1, 0);
    ajuste->addWidget(new QLabel(QStringLiteral("Qtde. Parcelas"), gbAjuste), 0, 1);
    ajuste->addWidget(edtQtdeParcelas, 1, 1);
    ajuste->addWidget(new QLabel(QStringLiteral("Valor por parcela"), gbAjuste), 0, 2);
    ajuste->addWidget(edtValorParcela, 1, 2);
    ajuste->addWidget(
        new QLabel(QStringLiteral("Selecione o aluno principal (As nova mensalidade serão incluida nesta matricula)"),
            gbAjuste),
        2, 0, 1, 3);
    ajuste->addWidget(cbAlunoPrincipal, 3, 0, 1, 3);
    layout->addWidget(gbAjuste);

    // The guardian source: its row's code and name go to the top fields.
    DataSource_Responsavel = new GridModel(nullptr, this);
    // linha is only tested, a negative value meaning no row; the texts come from the record the
    // data set is on. Without an open data set or a row the function returns early, and the two
    // fields keep their previous text instead of being cleared.
    conectar(DataSource_Responsavel, &GridModel::currentRowChanged, this, [this](int linha) {
        DataSet *ds = DataSource_Responsavel->dataSet();
        if (!ds || !ds->active() || linha < 0)
            return;
        edtCodigoResponsavel->setText(ds->fieldByName(Tab::CADASTRO_ALUNO::ID).asString());
        edtNomeResponsavel->setText(ds->fieldByName(Tab::CADASTRO_ALUNO::NOME).asString());
    });
}
