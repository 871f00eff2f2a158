/*
 * Builds a seating grid for one room on one day and can draw it with a painter. Row 0 holds the
 * class captions and column 0 the seat numbers; each further column is a class, filled from row 1
 * with its students and then its make-up lessons. selecionarSala must run before selecionarDias,
 * which relies on the room code and the row count it leaves behind. Cells that a new filling does
 * not reach keep their old text, so limparGrid belongs before both.
 */
#include "Classe.Entity.Grade.Horario.h"
#include "Classe.Query.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Datas.h"
#include <QPainter>
#include <QTableWidget>

namespace {
void escrever(QTableWidget *grid, int coluna, int linha, const QString &texto)
{
    // Nothing below the last seat, nor beyond the last column.
    if (linha >= grid->rowCount() || coluna >= grid->columnCount())
        return;
    auto *item = grid->item(linha, coluna);
    // A cell never written has no item yet. The new one lacks the editable flag, so the user can
    // select it but not type in it, and setItem hands its ownership to the table.
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(linha, coluna, item);
    }
    item->setText(texto);
}
} // namespace

std::shared_ptr<iGradeHorarios> TEntityGradeHorarios::New() { return std::make_shared<TEntityGradeHorarios>(); }

TEntityGradeHorarios::TEntityGradeHorarios()
    : FQuerySala(TclasseQuery::New()),
      FQueryDias(TclasseQuery::New()),
      FQueryTurma(TclasseQuery::New()),
      FQueryAluno(TclasseQuery::New()),
      FQueryReposicao(TclasseQuery::New())
{
    FQuerySala->openQuery(QStringLiteral("SALA"));
    FQueryDias->openQuery(QStringLiteral("DIAS"));
    FQueryTurma->openQueryCrud(QStringLiteral("TURMAS"));
}

TEntityGradeHorarios::~TEntityGradeHorarios() = default;

iGradeHorarios &TEntityGradeHorarios::selecionarSala(const QString &value, QTableWidget *grid)
{
    FQuerySala->getCampo(QStringLiteral("SALA")).getValor(value).sqlPesquisaEstatica(QStringLiteral("SALA"));
    SqlDataSet &salas = FQuerySala->TQuery();
    // A room that is not found counts as code 0 with no seats, which leaves only the caption row.
    FSala = salas.isEmpty() ? 0 : salas.fieldByName(Tab::SALA::ID).asInteger();
    // A negative seat count is raised to 0, so the row count set below is at least 1. With 20
    // seats the grid gets 21 rows, and rows 1 to 20 are labelled "1º" to "20º".
    FLinhas = salas.isEmpty() ? 0 : std::max(0, salas.fieldByName(Tab::SALA::VAGAS).asInteger());
    grid->setRowCount(FLinhas + 1);
    for (int r = 1; r <= FLinhas; ++r)
        escrever(grid, 0, r, QString::number(r) + QStringLiteral("º"));
    return *this;
}

iGradeHorarios &TEntityGradeHorarios::selecionarDias(const QString &value, QTableWidget *grid)
{
    FQueryDias->getCampo(QStringLiteral("DIAS")).getValor(value).sqlPesquisaEstatica(QStringLiteral("DIAS"));
    SqlDataSet &dias = FQueryDias->TQuery();
    FDia = dias.isEmpty() ? 0 : dias.fieldByName(Tab::DIAS::ID).asInteger();
    // Uses the room chosen by the last selecionarSala call; a day that is not found is searched as
    // code 0.
    FQueryTurma->executeSQL(QStringLiteral("select * from TURMAS where ID_DIAS =:D and ID_SALA =:S"),
        {{QStringLiteral("D"), FDia}, {QStringLiteral("S"), FSala}});
    SqlDataSet &turmas = FQueryTurma->TQuery();
    // One column more than the classes, for the seat numbers: 3 classes give 4 columns, with the
    // classes in 1 to 3.
    grid->setColumnCount(turmas.recordCount() + 1);
    int c = 1;
    for (turmas.first(); !turmas.eof(); turmas.next(), ++c) {
        escrever(grid, c, 0,
            turmas.fieldByName(Tab::TURMAS::DIAS).asString() + QLatin1Char(' ')
                + turmas.fieldByName(Tab::TURMAS::HORARIOS).asString() + QLatin1Char(' ')
                + turmas.fieldByName(Tab::TURMAS::NOME_TURMA).asString());
        // Must be set before preencherColuna, whose two queries take the class from this field and
        // not from a parameter.
        FTurma = turmas.fieldByName(Tab::TURMAS::ID).asInteger();
        preencherColuna(grid, c, 1);
        grid->setColumnWidth(c, 350);
    }
    return *this;
}

iGradeHorarios &TEntityGradeHorarios::selecionarAlunos(QTableWidget *)
{
    // The class's students in its own room only.
    FQueryAluno->executeSQL(QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA =:t and ID_SALA =:s"),
        {{QStringLiteral("t"), FTurma}, {QStringLiteral("s"), FSala}});
    return *this;
}

iGradeHorarios &TEntityGradeHorarios::selecionarReposicao(QTableWidget *)
{
    // Only make-up lessons still marked "Marcada" and dated today or later; unlike the students'
    // query, this one does not filter by room.
    FQueryReposicao->executeSQL(QStringLiteral("select * from LANCAMENTO_REPOSICAO where ID_TURMA =:t and "
                                               "DATA_REPOSICAO >=:d and SITUACAO =:s"),
        {{QStringLiteral("t"), FTurma}, {QStringLiteral("d"), Clock::today()},
            {QStringLiteral("s"), QStringLiteral("Marcada")}});
    return *this;
}

iGradeHorarios &TEntityGradeHorarios::limparGrid(QTableWidget *value)
{
    // Row 0 keeps its captions, but the seat numbers in column 0 are blanked too and come back
    // when selecionarSala runs.
    for (int r = 1; r < value->rowCount(); ++r)
        for (int c = 0; c < value->columnCount(); ++c)
            if (auto *item = value->item(r, c))
                item->setText(QString());
    return *this;
}

void TEntityGradeHorarios::preencherColuna(QTableWidget *grid, int coluna, int linha)
{
    selecionarAlunos(grid);
    selecionarReposicao(grid);
    // One row counter serves both loops, so make-up lessons take the seats after the last student.
    // With 20 seats and 18 students they get rows 19 and 20, and a third one is not shown.
    int r = linha;
    SqlDataSet &alunos = FQueryAluno->TQuery();
    for (alunos.first(); !alunos.eof() && r < grid->rowCount(); alunos.next(), ++r)
        escrever(grid, coluna, r,
            QString::number(alunos.fieldByName(Tab::LANCAMENTO_REPOSICAO::ID_MATRICULA).asInteger()) + QLatin1Char(' ')
                + alunos.fieldByName(Tab::LANCAMENTO_REPOSICAO::NOME_ALUNO).asString());
    SqlDataSet &reposicoes = FQueryReposicao->TQuery();
    for (reposicoes.first(); !reposicoes.eof() && r < grid->rowCount(); reposicoes.next(), ++r)
        escrever(grid, coluna, r,
            QStringLiteral("R -> ")
                + QString::number(reposicoes.fieldByName(Tab::LANCAMENTO_REPOSICAO::ID_MATRICULA).asInteger())
                + QLatin1Char(' ') + reposicoes.fieldByName(Tab::LANCAMENTO_REPOSICAO::NOME_ALUNO).asString()
                + QStringLiteral(" - (")
                + Datas::paraTexto(reposicoes.fieldByName(Tab::LANCAMENTO_REPOSICAO::DATA_REPOSICAO).asDate())
                + QLatin1Char(')'));
}

void TEntityGradeHorarios::desenharGrade(QPainter &pintor, QTableWidget *grid, const QString &titulo, int dpi)
{
    pintor.setPen(Qt::black);
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setPointSizeF(12);
    fonte.setBold(true);
    // Only the title is underlined; the flag is cleared again before the cells are drawn.
    fonte.setUnderline(true);
    // Point sizes on a device of its own resolution.
    auto tamanho = [dpi](QFont &f, double pontos) { f.setPixelSize(qMax(1, int(pontos * dpi / 72.0))); };
    tamanho(fonte, 12);
    pintor.setFont(fonte);
    // drawText places the baseline at the given point, so the ascent is added to put the top of
    // the text at 100.
    pintor.drawText(QPoint(0, 100 + pintor.fontMetrics().ascent()), titulo);
    fonte.setUnderline(false);
    tamanho(fonte, 7);
    int esquerda = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Screen widths are stretched five times: a class column of 350 takes 1750 units, and its
        // box ends 30 earlier to leave a gap.
        const int direita = esquerda + 5 * grid->columnWidth(c);
        for (int r = 0; r < grid->rowCount(); ++r) {
            fonte.setBold(r == 0);
            // Set before the text is placed, because fontMetrics below measures the painter's
            // current font.
            pintor.setFont(fonte);
            const QRect caixa(QPoint(esquerda, 300 + 150 * r), QPoint(direita - 30, 450 + 150 * r));
            auto *item = grid->item(r, c);
            // Saving and restoring confines the clip to this cell; a text wider than its box is
            // cut at the edge instead of running into the next column.
            pintor.save();
            pintor.setClipRect(caixa);
            pintor.drawText(
                QPoint(esquerda + 50, 350 + 150 * r + pintor.fontMetrics().ascent()), item ? item->text() : QString());
            pintor.restore();
        }
        esquerda = direita;
    }
}
