#pragma once
#include "Classe.Reutilizar.Dados.Avaliacao.Aluno.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QToolButton;
class TEditData;
class iAvaliacoesAluno;
class iConfigNotas;
class iVisualizarDadosAlunosHistorico;

// "Lançamento de avaliações": teachers' marks per module and period. A mark
// typed proposes "APROVADO" or "REPROVADO" from the school's pass mark; the
// last evaluation saved can be repeated for the next one; the evaluations
// and an enrolment's history print.
class TformLancamentoDeAvaliacoes : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TformLancamentoDeAvaliacoes(QWidget *parent = nullptr);
    ~TformLancamentoDeAvaliacoes() override;

    QLineEdit *edtNomeAluno;
    QToolButton *sbPesquisarAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtCurso;
    QToolButton *sbPesquisarCurso;
    QLineEdit *edtAvaliacao;
    QLineEdit *edtNota;
    TEditData *edtDataAvaliacao;
    QLineEdit *edtHoraAvaliacao;
    QLineEdit *edtProfessor;
    QToolButton *sbPesquisarProfessor;
    QComboBox *edtBimestre;
    QLineEdit *edtPacote;
    QLineEdit *edtObservacao;
    QComboBox *edtSituacao;
    QPushButton *sbRepetir;
    QPushButton *sbImpressoes;
    QWidget *pnlImpressoes;
    QPushButton *sbImprimirHistorico;
    QPushButton *sbImprimirAvaliacao;
    QPushButton *sbOcultarImpressoes;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbSalvarClick() override;
    void sbExcluirClick() override;
    void pesquisar() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *campoComBotao(const QString &rotulo, const QString &nome, const QString &nomeBotao, const QString &dica,
        QToolButton **botao, const Colunas::Coluna &coluna, bool emMaiusculas);
    void localizarAluno();
    void localizarProfessor();
    void escolherCurso();
    void conferirNota();
    void repetirDados();
    void imprimirAvaliacoes();
    void imprimirHistorico();
    // The history prints the enrolment last read here.
    void lerHistorico(int matricula);
    QString alunoDaAvaliacao() const;

    int FCodAluno = 0;
    int FCodCurso = 0;
    int FCodProfessor = 0;
    int FCodPacote = 0;
    std::shared_ptr<iAvaliacoesAluno> FentityAvaliacoes;
    std::shared_ptr<iConfigNotas> FEntityNotas;
    std::shared_ptr<iVisualizarDadosAlunosHistorico> FEntityDadosAlunos;
    TReutilizarDadosAvaliacaoAluno FEntityReutilizar;
    TReutilizarDadosAvaliacaoAluno m_salvando; // the window's values while its save runs
    bool m_conferindoNota = false;
};
