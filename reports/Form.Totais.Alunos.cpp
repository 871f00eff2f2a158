/*
 * Shows five student totals in a grid of boxed labels. The constructor builds the boxes through
 * contagem(), and FormShow has the query object write a number into each label.
 */
#include "Form.Totais.Alunos.h"
#include "Classe.Relatorio.Estatisticas.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Returns the label and not its box, since the label is what FormShow fills later. Qt parents own
// both, so the caller deletes nothing.
QLabel *contagem(QWidget *pai, QGridLayout *grade, int posicao, const QString &titulo, const QString &nome)
{
    auto *caixa = new QGroupBox(titulo, pai);
    auto *l = new QVBoxLayout(caixa);
    // "00" stands in the label until the count arrives.
    auto *rotulo = new QLabel(QStringLiteral("00"), caixa);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignCenter);
    QFont f = rotulo->font();
    f.setPointSize(20);
    f.setBold(true);
    rotulo->setFont(f);
    l->addWidget(rotulo);
    // Three boxes fit in a row: position 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
    grade->addWidget(caixa, posicao / 3, posicao % 3);
    return rotulo;
}
} // namespace

TFormTotaisAlunos::TFormTotaisAlunos(QWidget *parent)
    : TFormModeloBase(parent), FEntityTotais(TEntityTotaisAlunos::New())
{
    setObjectName(QStringLiteral("FormTotaisAlunos"));
    setWindowTitle(QStringLiteral("Totais de alunos"));
    auto *grade = new QGridLayout(corpo());
    lblTotalAlunos = contagem(corpo(), grade, 0, QStringLiteral("Total de alunos"), QStringLiteral("lblTotalAlunos"));
    lblAlunosAtivos = contagem(corpo(), grade, 1, QStringLiteral("Ativos"), QStringLiteral("lblAlunosAtivos"));
    lblMatriculasTrancadas =
        contagem(corpo(), grade, 2, QStringLiteral("Trancadas"), QStringLiteral("lblMatriculasTrancadas"));
    lblMatriculasCanceladas = contagem(
        corpo(), grade, 3, QStringLiteral("Canceladas / Desistentes"), QStringLiteral("lblMatriculasCanceladas"));
    lblMatriculasFinalizadas =
        contagem(corpo(), grade, 4, QStringLiteral("Finalizadas"), QStringLiteral("lblMatriculasFinalizadas"));
    Panel2->hide();
    resize(640, 300);
}

void TFormTotaisAlunos::FormShow()
{
    TFormModeloBase::FormShow();
    // The counts are read here and not in the constructor, so they date from the moment the window
    // is shown.
    FEntityTotais->retornarTotalAlunos(lblTotalAlunos)
        .retornarTotalAlunosAtivos(lblAlunosAtivos)
        .retornarTotalAlunosTrancadas(lblMatriculasTrancadas)
        .retornarTotalAlunosCanceladas(lblMatriculasCanceladas)
        .retornarTotalAlunosFinalizados(lblMatriculasFinalizadas);
}
