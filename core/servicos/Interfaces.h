#pragma once
// Interfaces through which the core reaches services of the subsystems
// above it (see Servicos.h); each subsystem implements its own.
#include <QString>

class GridModel;
class SqlDataSet;
namespace Colunas {
class Tabela;
}

// The student quick search: students with their enrolments and guardian
// (view V_ALUNO_MATR_RESP3), newest first, at most 100 rows. Unlike the
// registers' prefix searches it finds the value anywhere in the column.
class iPesquisarAlunos
{
public:
    virtual ~iPesquisarAlunos() = default;
    // One of the view's columns, chosen by the program (never typed text).
    virtual iPesquisarAlunos &getCampo(const QString &value) = 0;
    // The text to find; kept in upper case.
    virtual iPesquisarAlunos &getValor(const QString &value) = 0;
    virtual iPesquisarAlunos &sqlPesquiar() = 0;
    // The rows of one student: only the given enrolment's when it is not 0.
    virtual iPesquisarAlunos &sqlAluno(int aluno, int matricula) = 0;
    virtual iPesquisarAlunos &atualizar() = 0;
    virtual iPesquisarAlunos &ordenarGrid(const QString &campo) = 0;
    virtual iPesquisarAlunos &listarDataSource(GridModel *dataSource) = 0;
    // The rows of the last search.
    virtual SqlDataSet &dados() = 0;
    // The view's columns: the grid's labels and what a search box takes.
    virtual const Colunas::Tabela &colunas() const = 0;
};

// The overdue-fee report's query class over MENSALIDADES. An unpaid fee has
// SITUACAO "Nao" (exactly so; paid fees hold "Sim", cancelled ones
// "CANCELADA"); it is overdue when due before today and due today when due
// today. The main window's dashboard takes its two fee counters from here.
class iRelatorioMensalidadeAtrasada
{
public:
    virtual ~iRelatorioMensalidadeAtrasada() = default;
    // "Há n mensalidade(s) atrasada(s)"
    virtual QString exibirQtdemensalidades() = 0;
    // "Há n mensalidade(s) com vencimento  para hoje"
    virtual QString exibirQtdeMensalidadesDataAtual() = 0;
};
