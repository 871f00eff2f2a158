#pragma once
#include "Contexto.Aluno.h"
#include <memory>

class DataSet;
class QLineEdit;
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
    // The enrolment page's id box: the guardian and information records
    // read the shown enrolment from it (the page hands it in once).
    QLineEdit *campoMatricula() const { return FCampoMatricula; }
    void definirCampoMatricula(QLineEdit *campo) { FCampoMatricula = campo; }

    // A page asks the window to show another page (by its key word).
    void exibirPagina(const QString &chave) { emit paginaPedida(chave); }

    // A page changed what the search list shows (a payment, a new
    // enrolment): the search page reads its list again.
    // `todos`: every student again, not the last search.
    void atualizarPesquisa(bool todos = false) { emit pesquisaDesatualizada(todos); }

signals:
    void pesquisaDesatualizada(bool todos);
    void paginaPedida(const QString &chave);
    // A new student is being typed: the enrolment page shows nothing.
    void limpezaMatriculaPedida();
    // The search page's "Novo" and "Editar" act on the student page.
    void alunoNovoPedido();
    void edicaoAlunoPedida();
    // The search's "message to the guardian" goes to the guardian page's number.
    void mensagemResponsavelPedida();

private:
    int FAluno = 0;
    int FMatricula = 0;
    QString FNomeAluno;
    DataSet *FMatriculaMostrada = nullptr;
    QLineEdit *FCampoMatricula = nullptr;
    std::unique_ptr<TClasseControleBotoesFormAlunos> FBotoes;
    std::unique_ptr<TClasseDadosInteressados> FInteressados;
    std::unique_ptr<TClasseDadosResponsavelTemporario> FResponsavel;
};
