#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditMoeda;
class TGradeMensalidades;
class iCadastroMatriculaParcelas;

// "Editar mensalidade": changes the amount, due date and note of one open
// instalment, or the amount and note of every open instalment from the
// chosen one to the end of the list. It works on the rows and the entity of
// the window that lists them, so that list sees the changes at once.
class TFormEditarMensalidade : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormEditarMensalidade(std::shared_ptr<iCadastroMatriculaParcelas> entidade, QWidget *parent = nullptr);
    ~TFormEditarMensalidade() override;

    void dadosAluno(int codigo, int matricula, const QString &nome);
    // Shows the rows (and follows the current row) of the list's grid.
    void GetDataSource(GridModel *value);

    QLabel *lblAlunoSelecionado;
    QTableView *DBGrid1;
    TGradeMensalidades *DataSource1;
    TEditMoeda *edtValorDaParcela;
    QLineEdit *edtDataVencimento;
    QCheckBox *CheckBox1;
    QLineEdit *edtObs;
    QPushButton *sbEditar;
    QPushButton *sbCancelar;
    QPushButton *sbSalvar;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;
    bool edicaoPendente() const override { return sbSalvar->isEnabled(); } // Editar was pressed

private:
    void preencherCampos();
    void sbEditarClick();
    void sbSalvarClick();
    void salvarEmMassa(const QString &valor, const QString &obs);
    void salvarParcela(const QString &valor, const QString &obs);

    std::shared_ptr<iCadastroMatriculaParcelas> FEntity;
    bool FAlterarValoresEmMassa = false;
    int FCodigoAluno = 0;
    int FMatriculaAluno = 0;
    QString FNomeAluno;
};
