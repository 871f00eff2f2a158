#pragma once
#include <QDate>
#include <QString>
#include <QTime>

// The last evaluation saved in the evaluation window, kept for "Repetir
// dados do aluno ": the next evaluation of the same student starts from it.
// It lives as long as the window; an ID_ALUNO of 0 means it holds nothing.
// The situation is not kept: the next mark proposes its own.
class TReutilizarDadosAvaliacaoAluno
{
public:
    int ID_ALUNO = 0;
    int MATRICULA = 0;
    QString ALUNO;
    int ID_CURSO = 0;
    QString CURSO;
    QString AVALIACAO;
    double NOTA = 0;
    QDate DATA_AVALIACAO;
    QTime HORA_AVALIACAO;
    int ID_PROFESSOR = 0;
    QString PROFESSOR;
    QString BIMESTRE;
    int ID_PACOTE = 0;
    QString PACOTE;
    QString OBSERVACAO;
};
