#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QToolButton;
class iCadastroTurma;

// Register of classes. The day, time slot, room and teacher of a class are
// picked through the lookup window and kept as codes beside their names;
// saving an edited class rewrites the copies in its enrolments' class rows.
class TFormCadastrandoTurmas : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastrandoTurmas(QWidget *parent = nullptr);
    ~TFormCadastrandoTurmas() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtNomeTurma;
    QLineEdit *edtDiasAula;
    QToolButton *sbPesquisarDias;
    QLineEdit *edtHorarioAula;
    QToolButton *sbPesquisarHorario;
    QLineEdit *edtSala;
    QToolButton *sbPesquisarSala;
    QLineEdit *edtProfessor;
    QToolButton *sbPesquisarProfessor;
    QComboBox *edtTurno;
    QLineEdit *edtObservacao;
    QComboBox *edtTurmaAtiva;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbSalvarClick() override;
    void pesquisar() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An edit filled by a lookup, with its search button beside it.
    QLineEdit *campoLocalizado(const QString &rotulo, const QString &nome, const QString &nomeBotao,
        QToolButton **botao, const QString &legenda, const QString &tabela, int *codigo);
    void localizar(const QString &legenda, const QString &tabela, int *codigo, QLineEdit *campo);

    std::shared_ptr<iCadastroTurma> FEntityTurmas;
    // Codes of the chosen day, time slot, room and teacher; 0: none.
    int FCod_Dia = 0;
    int FCod_Horario = 0;
    int FCod_Sala = 0;
    int FCod_Professor = 0;
};
