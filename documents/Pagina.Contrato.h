#pragma once
#include <QWidget>
#include <memory>

class ContextoAluno;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TPainelTextoRico;
class iCadastroGerarContrado;

// The student window's "Contrato" page: the shown enrolment's contract,
// generated from the school's template, then edited, printed, saved as RTF
// or as PDF. Without an enrolment its five contract buttons do nothing.
class TPaginaContrato : public QWidget
{
    Q_OBJECT
public:
    TPaginaContrato(QWidget *pai, ContextoAluno &contexto);
    ~TPaginaContrato() override;

    QTextEdit *RxRichEdit1;
    QPushButton *sbGerarContrato, *sbImprimirContrato, *sbSalvarContrato, *sbGerarPDF, *sbGerarContratoWord;
    QPushButton *SpeedButton12, *SpeedButton20;
    QLineEdit *edtLocalizar, *edtSubstituir;

protected:
    // F2 to F6 press the contract buttons: Gerar contrato, Salvar contrato,
    // Imprimir, Gerar para o Word, Gerar PDF (an off button does nothing).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carregarModelo();
    void preencherDadosContrato();
    void gerarContrato();
    void imprimir();
    void gerarPdf();
    void salvarContrato();
    void gerarContratoWord();
    void legenda(const QString &estado);

    ContextoAluno &FContexto;
    std::shared_ptr<iCadastroGerarContrado> FEntitycontrato; // one for every enrolment the window shows
    TPainelTextoRico *FPainel;
};
