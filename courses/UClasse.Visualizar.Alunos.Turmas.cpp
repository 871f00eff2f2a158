/*
 * Loads two lists for viewing: classes through the inherited FQuery and the students of one class
 * through FQueryAlunos. Each load runs its query, sets which columns show and under what captions,
 * and then gives the dataset to the caller's grid model. Sorting and export work on whatever was
 * loaded last.
 */
#include "UClasse.Visualizar.Alunos.Turmas.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Colunas.Banco.h"
#include "GridModel.h"

// The student list has a query of its own, so loading the students of a class leaves the class
// list and its current row in place.
TClasseEntityVisualzarAlunosTurmas::TClasseEntityVisualzarAlunosTurmas()
    : TEntidadeCadastro(TClasseEntityCadastroTurmas::colunas()), FQueryAlunos(TclasseQuery::New())
{
    // Newest first along the key: in stored order the list would start
    // from the oldest class rows of a table that grows every term.
    FQueryAlunos->openQuery(QStringLiteral("MATRICULAS_TURMAS"));
}

std::shared_ptr<iVisualizarTurmasAlunos> TClasseEntityVisualzarAlunosTurmas::New()
{
    return std::make_shared<TClasseEntityVisualzarAlunosTurmas>();
}

SqlDataSet &TClasseEntityVisualzarAlunosTurmas::alunos() { return FQueryAlunos->TQuery(); }

// Hides the ids and secondary columns, then captions the ones to show. It uses findField and skips
// a null result, so a column absent from the dataset is passed over.
void TClasseEntityVisualzarAlunosTurmas::rotularTurmas()
{
    SqlDataSet &ds = dados();
    for (Field *f : {ds.findField(QStringLiteral("ID")), ds.findField(QStringLiteral("ID_DIAS")),
             ds.findField(QStringLiteral("ID_HORARIO")), ds.findField(QStringLiteral("ID_SALA")),
             ds.findField(QStringLiteral("ID_PROFESSOR")), ds.findField(QStringLiteral("PROFESSOR")),
             ds.findField(QStringLiteral("TURNO")), ds.findField(QStringLiteral("OBS"))})
        if (f)
            f->setVisible(false);
    auto rotulo = [&ds](const char *nome, const char *texto, int largura) {
        if (Field *f = ds.findField(QLatin1String(nome))) {
            f->setVisible(true);
            f->setDisplayLabel(QString::fromUtf8(texto));
            f->setDisplayWidth(largura);
        }
    };
    rotulo("DIAS", "Dias", 30);
    rotulo("HORARIOS", "Horários", 30);
    rotulo("NOME_TURMA", "Turma", 30);
    rotulo("SALA", "Sala", 30);
    rotulo("ATIVA", "Ativa", 0);
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::retornarTurmas(
    GridModel *aValue, const QString &sala, const QString &dia)
{
    // The filter needs both names: a room with no day lists every class. The names travel as
    // parameters, so a quote inside one cannot break the statement.
    if (!sala.isEmpty() && !dia.isEmpty())
        FQuery->executeSQL(QStringLiteral("select * from TURMAS where sala =:s and dias =:d"),
            {{QStringLiteral("s"), sala}, {QStringLiteral("d"), dia}});
    else
        FQuery->executeSQL(QStringLiteral("select * from TURMAS"));
    // Done after the query and before the grid receives the dataset, so the grid starts with the
    // right columns.
    rotularTurmas();
    aValue->setDataSet(&dados());
    return *this;
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::retornarTurmasPorSituacao(
    const QString &value, GridModel *aValue)
{
    FQuery->executeSQL(QStringLiteral("select * from TURMAS where ATIVA =:A"), {{QStringLiteral("A"), value}});
    rotularTurmas();
    aValue->setDataSet(&dados());
    return *this;
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::retornaralunos(GridModel *aValue, int turma)
{
    // Leaves before the query and before touching the model, so the grid keeps the students it was
    // showing.
    if (turma == 0)
        return *this;
    FQueryAlunos->executeSQL(
        QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA =:t"), {{QStringLiteral("t"), turma}});
    SqlDataSet &ds = alunos();
    // The order matters: the table's own captions first, then every column hidden, then three
    // turned back on with this list's captions. Hiding last would leave the grid without columns.
    TEntityAtualizarDadosTurmas::colunasMatriculasTurmas().rotular(ds);
    for (int i = 0; i < ds.fieldCount(); ++i)
        ds.field(i).setVisible(false);
    auto rotulo = [&ds](const char *nome, const char *texto, int largura) {
        Field &f = ds.fieldByName(QLatin1String(nome));
        f.setVisible(true);
        f.setDisplayLabel(QString::fromUtf8(texto));
        f.setDisplayWidth(largura);
    };
    rotulo("ID_ALUNO", "Cód. Aluno", 0);
    rotulo("NOME_ALUNO", "Nome do aluno", 60);
    rotulo("ID_MATRICULA", "Matrícula", 0);
    aValue->setDataSet(&ds);
    return *this;
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::ordenarGridTurma(const QString &column)
{
    Cadastro::ordenar(dados(), column);
    // Returns to the top row, so the list is read from the start of the new order.
    dados().first();
    return *this;
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::ordenarGridAlunos(const QString &column)
{
    Cadastro::ordenar(alunos(), column);
    alunos().first();
    return *this;
}

int TClasseEntityVisualzarAlunosTurmas::retornarTotalVagas(int codSala)
{
    // A separate query for a single lookup, so neither list on screen is disturbed.
    auto sala = TclasseQuery::New();
    sala->getCampo(QStringLiteral("ID")).getValor(QString::number(codSala)).sqlPesquisaEstatica(QStringLiteral("SALA"));
    SqlDataSet &ds = sala->TQuery();
    return ds.isEmpty() ? 0 : ds.fieldByName(Tab::SALA::VAGAS).asInteger();
}

iVisualizarTurmasAlunos &TClasseEntityVisualzarAlunosTurmas::exportar()
{
    // Exports the students, not the classes that dados() holds.
    Cadastro::exportar(alunos());
    return *this;
}
