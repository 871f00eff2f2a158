#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditMoeda;
class iCadastroHorasTrabalhadasProfessores;

// "Horas trabalhadas do professor(a)": a teacher's shift of one day; the
// whole hours between entry and exit are computed (halves to even) by the
// calculate button, on leaving the exit time and first thing on "Salvar".
class TFormHorasTrabalhadasProfessor : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormHorasTrabalhadasProfessor(QWidget *parent = nullptr);
    ~TFormHorasTrabalhadasProfessor() override;

    QLineEdit *edtCodigo, *edtCodigoProfessor, *edtNomeProfessor, *edtData, *edtEntrada, *edtSaida, *edtObservacao,
        *edtTotalHoras;
    TEditMoeda *edtValorPorHoraDoProfessor;
    QPushButton *sbPesquisarProfessor, *sbCalcular;

    // The whole hours between two times, halves to even; the refusals as
    // the window shows them.
    void calcularHoras();

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void pesquisar() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisarProfessor();

    std::shared_ptr<iCadastroHorasTrabalhadasProfessores> FEntityHoras;
};
