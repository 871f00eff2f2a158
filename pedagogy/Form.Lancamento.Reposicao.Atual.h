#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class iLancarReposicao;

// "Reposições": books an enrolled student into one lesson of another class
// while its room has a free seat, and records afterwards whether the
// student came, missed it, or the booking was cancelled.
class TFormLancarReposicao : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormLancarReposicao(QWidget *parent = nullptr);
    ~TFormLancarReposicao() override;

    QLineEdit *edtNomeAluno, *edtCodigoDoAluno, *edtMatricula, *edtTurma, *edtDiaTurma;
    QLineEdit *edtDataReposicao, *edtHorarioDeReposicao, *edtDataDemarcacao, *edtHorarioDemarcacao, *edtObservacao;
    QComboBox *edtSituacao;
    QPushButton *sbPesquisarAluno, *sbPesquisarTurma;
    QPushButton *btCancelarReposicao, *btStatus;
    QWidget *pnlMenuSatus;
    QPushButton *btPresente, *btAusente, *btCencelada, *btFecharStatus;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void sbCancelarClick() override;

private:
    void pesquisarAluno();
    void pesquisarTurma();
    void marcarPresenca();
    void marcarAusencia();
    void cancelarReposicao();
    // "<enrolment> <student>" of the booking shown, for the event log.
    QString reposicaoAtual() const;

    std::shared_ptr<iLancarReposicao> FEntityReposicao;
    int FCod_Turma = 0;
};
