#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class MemDataSet;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditData;
class iCadastroEmpresa;
class iImpressaoCarteira;

// "Localizar aluno": finds an enrolment and adds one card for it to the
// print window's card list, with the school's data and the card settings as
// they are now.
class TFormLocalizarAlunosCarteira : public TFormModeloBase
{
    Q_OBJECT
public:
    TFormLocalizarAlunosCarteira(MemDataSet &cartoes, QWidget *parent = nullptr);
    ~TFormLocalizarAlunosCarteira() override;

    QComboBox *cbPesquisa;
    QLineEdit *edtPesquisa;
    QPushButton *btnPesquisar;
    QTableView *DBGrid1;
    QGroupBox *GroupBox2;
    TEditData *edtDataValidade;
    QPushButton *btnSelecionar;
    QPushButton *btnVoltar;
    QPushButton *btnCancelar;

    // The search box's column for each choice of the combo.
    static QString colunaDaEscolha(int indice);

protected:
    void FormShow() override;

private:
    void pesquisar();
    void selecionar();
    void adicionarAlunoCarteira();

    MemDataSet &FCartoes;
    std::shared_ptr<iImpressaoCarteira> FEntity;
    std::shared_ptr<iCadastroEmpresa> FEmpresa;
    std::unique_ptr<GridModel> dsCarteiras;
    std::unique_ptr<GridModel> dsEmpresa;
    std::unique_ptr<GridModel> dsConfiguracoes;
};
