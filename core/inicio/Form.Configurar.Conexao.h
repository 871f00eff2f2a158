#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TClasseConfigurarConexao;

// The main program's connection window: changes the database server's host
// in the connection row. The database location is never written here.
class TFormConfigurarConexao : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormConfigurarConexao(QWidget *parent = nullptr);
    ~TFormConfigurarConexao() override;

    QLineEdit *edtHostName;
    QLineEdit *edtLocalBancoDados;
    QLabel *lblLocalBancoDados;
    QPushButton *btnLocalizarBancoDados;
    QPushButton *sbSalvar;
    QPushButton *SpeedButton1; // restores the default connection
    QPushButton *sbCancelar;

protected:
    void FormShow() override;

private:
    void sbSalvarClick();
    void SpeedButton1Click();

    std::unique_ptr<TClasseConfigurarConexao> FConexao;
};
