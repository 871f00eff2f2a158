#pragma once
#include <QString>
#include <memory>

class QPainter;
class QTableWidget;
class iQueryFireDac;

// The timetable of one room on one class day: a column per class held
// there, its seats numbered down the left, and seat by seat the class's
// students, then the make-up lessons booked in it from today on. Reads only.
class iGradeHorarios
{
public:
    virtual ~iGradeHorarios() = default;
    // The room: its seats become the rows (none when no room has the name).
    virtual iGradeHorarios &selecionarSala(const QString &value, QTableWidget *grid) = 0;
    // The day: the room's classes of that day become the columns.
    virtual iGradeHorarios &selecionarDias(const QString &value, QTableWidget *grid) = 0;
    virtual iGradeHorarios &selecionarAlunos(QTableWidget *value) = 0;
    virtual iGradeHorarios &selecionarReposicao(QTableWidget *value) = 0;
    // Empties every cell below the header row.
    virtual iGradeHorarios &limparGrid(QTableWidget *value) = 0;
};

class TEntityGradeHorarios final : public iGradeHorarios
{
public:
    TEntityGradeHorarios();
    ~TEntityGradeHorarios() override;
    static std::shared_ptr<iGradeHorarios> New();

    iGradeHorarios &selecionarSala(const QString &value, QTableWidget *grid) override;
    iGradeHorarios &selecionarDias(const QString &value, QTableWidget *grid) override;
    iGradeHorarios &selecionarAlunos(QTableWidget *value) override;
    iGradeHorarios &selecionarReposicao(QTableWidget *value) override;
    iGradeHorarios &limparGrid(QTableWidget *value) override;

    // The grid on a page of a device of `dpi` dots per inch (the default
    // printer at 600 dpi): title, then each column's cells in boxes five
    // times the screen widths, all on one page.
    static void desenharGrade(QPainter &pintor, QTableWidget *grid, const QString &titulo, int dpi);

private:
    void preencherColuna(QTableWidget *grid, int coluna, int linha);

    std::shared_ptr<iQueryFireDac> FQuerySala, FQueryDias, FQueryTurma, FQueryAluno, FQueryReposicao;
    int FLinhas = 0;
    int FSala = 0;
    int FDia = 0;
    int FTurma = 0;
};
