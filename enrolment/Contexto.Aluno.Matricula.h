#pragma once
#include "Contexto.Aluno.h"
#include <memory>

class DataSet;
class QWidget;
class TClasseControleBotoesFormAlunos;
class TClasseDadosInteressados;
class TClasseDadosResponsavelTemporario;

// The student window's context as this subsystem's pages see it: the shown
// student and enrolment, plus what its pages share: the control of every
// page's five buttons (F2 to F6 included), the prospect and guardian holders
// the lookup windows fill while the window is open, and whether the shown
// enrolment is still there (the enrolment page knows; the notes page asks).
class TContextoAlunoMatricula : public ContextoAluno
{
    Q_OBJECT
public:
    explicit TContextoAlunoMatricula(QObject *parent = nullptr);
    ~TContextoAlunoMatricula() override;

    int aluno() const override { return FAluno; }
    int matricula() const override { return FMatricula; }
    QString nomeAluno() const override { return FNomeAluno; }
    void selecionar(int aluno, int matricula, const QString &nomeAluno) override;
    void trocarMatricula(int matricula) override;
    // The ids alone, no page told (the window before it first shows).
    void definir(int aluno, int matricula, const QString &nomeAluno);

    TClasseControleBotoesFormAlunos &botoes() { return *FBotoes; }
    TClasseDadosInteressados &interessados() { return *FInteressados; }
    TClasseDadosResponsavelTemporario &responsavel() { return *FResponsavel; }

    // The shown enrolment's row as the enrolment page read it (its status,
    // package, the booklet's header); the page hands it in once.
    DataSet *matriculaMostrada() const { return FMatriculaMostrada; }
    void definirMatriculaMostrada(DataSet *dados) { FMatriculaMostrada = dados; }
    bool matriculaExiste() const;
    // The student's guardian as the guardian page lists it (other pages copy
    // its data); the page hands it in once.
    DataSet *responsavelMostrado() const { return FResponsavelMostrado; }
    void definirResponsavelMostrado(DataSet *dados) { FResponsavelMostrado = dados; }

    // What the student and enrolment pages' boxes show now: the student's
    // code and name, the enrolment's number (empty while a new student is
    // typed). The additional information is saved under them.
    QString codigoAlunoMostrado() const { return FCodigoMostrado; }
    QString nomeAlunoMostrado() const { return FNomeMostrado; }
    QString numeroMatriculaMostrado() const { return FNumeroMatriculaMostrado; }
    void mostrarCodigoAluno(const QString &texto) { FCodigoMostrado = texto; }
    void mostrarNomeAluno(const QString &texto) { FNomeMostrado = texto; }
    void mostrarNumeroMatricula(const QString &texto) { FNumeroMatriculaMostrado = texto; }

    // The shown student saved under this name: the same ids, the window's
    // label follows.
    void renomearAluno(int aluno, const QString &nomeAluno);
    // Another page of the window comes to the front (its key word).
    void exibirPagina(const QString &chave) { emit paginaPedida(chave); }
    // A new student is being typed: the pages of the enrolment show none.
    void iniciarAlunoNovo() { emit alunoNovoIniciado(); }
    // A page stored the shown student's guardian: the guardian page reads it again.
    void atualizarResponsavel() { emit responsavelDesatualizado(); }
    // A page's control that lives in the window's side menu, at its top.
    void colocarNoMenu(QWidget *controle) { emit controleDoMenu(controle); }

    // A page changed what the search list shows (a payment, a new
    // enrolment): the search page reads its list again.
    // `todos`: every student again, not the last search.
    void atualizarPesquisa(bool todos = false) { emit pesquisaDesatualizada(todos); }

signals:
    void pesquisaDesatualizada(bool todos);
    void paginaPedida(const QString &chave);
    // The search page's "Novo" and "Editar" act on the student page.
    void alunoNovoPedido();
    void edicaoAlunoPedida();
    // The search's "message to the guardian" goes to the guardian page's number.
    void mensagemResponsavelPedida();
    void alunoRenomeado(const QString &nomeAluno);
    void alunoNovoIniciado();
    void responsavelDesatualizado();
    void controleDoMenu(QWidget *controle);

private:
    int FAluno = 0;
    int FMatricula = 0;
    QString FNomeAluno;
    DataSet *FMatriculaMostrada = nullptr;
    DataSet *FResponsavelMostrado = nullptr;
    QString FCodigoMostrado, FNomeMostrado, FNumeroMatriculaMostrado;
    std::unique_ptr<TClasseControleBotoesFormAlunos> FBotoes;
    std::unique_ptr<TClasseDadosInteressados> FInteressados;
    std::unique_ptr<TClasseDadosResponsavelTemporario> FResponsavel;
};
