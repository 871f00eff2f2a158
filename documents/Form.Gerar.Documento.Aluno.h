#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class TPainelTextoRico;
class iGerarDocumento;

// "Gerar Documento": a document model filled with the data of the student's
// enrolment picked in the student lookup, read when "Gerar documento" is
// pressed; the result can still be edited, printed or saved as RTF. Nothing
// is written but the log line.
class TFormGerarDocumento : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormGerarDocumento(QWidget *parent = nullptr);
    ~TFormGerarDocumento() override;

    QLabel *lblAluno;
    QPushButton *btnSelecionarAluno;
    QLineEdit *edtPesquisa;
    QTableView *DBGrid1;
    TPainelTextoRico *painel;
    QTextEdit *RxRichEdit1;
    QPushButton *btnGerarDocumento, *btnImprimir, *btnSalvar;

protected:
    void FormShow() override;

private:
    void selecionarAluno();
    void pesquisar();
    void selecionarModelo();
    void gerarDocumento();
    void carregarDadosDocumento();
    void listar();

    std::shared_ptr<iGerarDocumento> FEntityDocumento;
    std::unique_ptr<GridModel> FGrade;
    int FCodigoAluno = 0;
    int FMatricula = 0;
    QString FNome;
};
