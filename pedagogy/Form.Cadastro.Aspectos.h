#pragma once
#include "Colunas.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QPlainTextEdit;
class QToolButton;
class TEditData;
class iCadastroEmpresa;
namespace Aspectos {
struct Descricao;
}

// The register window both qualitative assessments share: the student from
// the lookup (the package with it), the module from the enrolment's picker,
// the bimester, seven answers, date, time, notes and an observation. What
// tells the two apart is their description and these differences; each
// window keeps its own save (its setters' order and checks).
class TFormCadastroAspectos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    struct Diferencas
    {
        QString objeto;
        QString titulo;
        QString rotuloNome;
        QString rotuloObservacao;
        bool respostasMaiusculas = false;
        QString logNovo;
        QString logEditar;
        QString logExcluir;
        QString logSalvar;
        QString modelo;
        QString conjunto;
    };

    ~TFormCadastroAspectos() override;

    QLineEdit *edtNome;
    QToolButton *sbPesquisarAluno;
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtCurso;
    QToolButton *sbPesquisarCurso;
    QLineEdit *edtPacote;
    QComboBox *edtBimestre;
    QList<QComboBox *> respostas; // in the table's order, named cb<column>
    TEditData *edtData;
    QLineEdit *edtHora;
    QPlainTextEdit *mmAnotacoes;
    QLineEdit *edtObservacao;

protected:
    TFormCadastroAspectos(const Aspectos::Descricao &descricao, const Colunas::Tabela &tabela,
        const Diferencas &diferencas, QWidget *parent);

    void FormShow() override;
    void preencherCampos() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void imprimir() override;
    // The window's save: its entity's setters in its order, then gravar.
    virtual void salvarAspectos() = 0;
    // The enrolment's package, through the window's entity.
    virtual int localizarPacote(int matricula, QLineEdit *pacote) = 0;
    QString alunoDoAspecto() const;

    int FCodCurso = 0;
    int FCodPacote = 0;

private:
    void gravarRegistro() final;
    void localizarAluno();
    void escolherCurso();

    const Aspectos::Descricao &m_descricao;
    const Diferencas &m_diferencas;
    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    GridModel *dsEmpresa;
};
