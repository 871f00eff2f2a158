#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class iCadastroTurma;

// "Filtrar pesquisa": picks the class whose contacts the list shows. A
// class clicked stays picked whichever button closes the dialog.
class TFormFiltrarContatosAlunos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormFiltrarContatosAlunos(QWidget *parent = nullptr);
    ~TFormFiltrarContatosAlunos() override;

    // The picked class's code; 0: none.
    int retonarCodigoTurma() const { return FCodigo; }

    QComboBox *cbPesquisar = nullptr;
    QLineEdit *SearchBox1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    GridModel *DataSource1 = nullptr;
    QPushButton *sbConfirmar = nullptr;
    QPushButton *sbVoltar = nullptr;
    QPushButton *sbCancelar = nullptr;

protected:
    void FormShow() override;

private:
    void pesquisar();
    // The current row's class, when the list has rows.
    bool guardarLinha();
    void confirmar();

    std::shared_ptr<iCadastroTurma> FEntityTurmas;
    int FCodigo = 0;
};
