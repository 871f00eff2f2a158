/*
 * Gives the windows for notes about a student their common boxes, search and listing. A derived
 * window calls criarAluno and definirPesquisaAluno to set them up, and the entity it works with
 * serves FormShow and pesquisar. Both finish by calling opListarGrid on DataSource1, so the rows
 * are listed on opening and again after a search.
 */
#include "Form.Nota.Aluno.h"
#include "Classe.Entity.Cadastro.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Leitura.Linha.h"
#include "Localizar.Aluno.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The order is a contract: definirPesquisaAluno pairs the captions by position and pesquisar turns
// the combo's index back into a column, so index 1 with the text 250 searches ID_MATRICULA for
// 250.
const char *const ColunasPesquisa[] = {"ID_ALUNO", "ID_MATRICULA", "NOME_ALUNO"};
} // namespace

TFormNotaAluno::TFormNotaAluno(QWidget *parent) : TFormModeloBaseCadastros(parent) { }

// The constructor makes none of these controls, so their pointers are unset until this has run;
// preencherAluno and alunoDaLinha need it first.
void TFormNotaAluno::criarAluno(const Colunas::Coluna &colunaNome)
{
    edtCodigoDoAluno = adicionarCampo(QStringLiteral("Código do aluno(a)"), QStringLiteral("edtCodigoDoAluno"));
    edtAluno = adicionarCampo(QStringLiteral("Aluno(a)"), QStringLiteral("edtAluno"), colunaNome);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"));
    sbPesquisarAluno = new QPushButton(QStringLiteral("Pesquisar aluno"));
    sbPesquisarAluno->setObjectName(QStringLiteral("sbPesquisarAluno"));
    sbPesquisarAluno->setAutoDefault(false);
    adicionarControle(QString(), sbPesquisarAluno);
    conectar(sbPesquisarAluno, &QPushButton::clicked, this, [this] { sbPesquisarAlunoClick(); });
}

void TFormNotaAluno::definirPesquisaAluno(const QString &codigo, const QString &nome)
{
    definirPesquisa({{codigo, QString::fromLatin1(ColunasPesquisa[0])},
        {QStringLiteral("Matricula"), QString::fromLatin1(ColunasPesquisa[1])},
        {nome, QString::fromLatin1(ColunasPesquisa[2])}});
}

bool TFormNotaAluno::temLinha(DataSet &ds) { return LeituraLinha::atualOuDigitada(ds); }

QString TFormNotaAluno::textoLinha(DataSet &ds, const char *coluna)
{
    return temLinha(ds) ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
}

// With no row to show, textoLinha gives empty text and the three boxes are cleared.
void TFormNotaAluno::preencherAluno(DataSet &ds)
{
    edtCodigoDoAluno->setText(textoLinha(ds, "ID_ALUNO"));
    edtAluno->setText(textoLinha(ds, "NOME_ALUNO"));
    edtMatricula->setText(textoLinha(ds, "ID_MATRICULA"));
}

// Reads the boxes, not the dataset; with both empty the result is a single space.
QString TFormNotaAluno::alunoDaLinha() const { return edtCodigoDoAluno->text() + QLatin1Char(' ') + edtAluno->text(); }

void TFormNotaAluno::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    entidade()->opListarGrid(DataSource1);
}

void TFormNotaAluno::pesquisar()
{
    if (SearchBox2->text().isEmpty())
        return;
    // With no item chosen the column is empty and the query refuses the search.
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    entidade()->opPesquisar(campo, SearchBox2->text());
    entidade()->opListarGrid(DataSource1);
}

void TFormNotaAluno::sbPesquisarAlunoClick()
{
    // Only while inserting or editing.
    if (sbNovo->isEnabled())
        return;
    LocalizarAluno::preencher(this, edtAluno, edtCodigoDoAluno, edtMatricula);
}
