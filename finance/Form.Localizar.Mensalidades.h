#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TGradeMensalidades;
class iCadastroMatriculaParcelas;

// "Localizar mensalidade": finds instalments by the start of their id,
// student code, enrolment or student name; a double click chooses one. The
// caller shows it modally and reads retornarCodigo (0: none chosen).
class TFormLocalizarMensalidade : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormLocalizarMensalidade(QWidget *parent = nullptr);
    ~TFormLocalizarMensalidade() override;

    int retornarCodigo() const { return FCodigoParcela; }

    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1;
    TGradeMensalidades *DataSource1;
    QPushButton *sbVoltar;

protected:
    void FormShow() override;

private:
    void listar();
    void pesquisar();
    void limitarPesquisa();
    void DBGrid1DblClick();

    std::shared_ptr<iCadastroMatriculaParcelas> FEntity;
    int FCodigoParcela = 0;
};
