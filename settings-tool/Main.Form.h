#pragma once
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class TClasseConfigurarConexao;

// Fenwarel's one window: sets the database server's host and restores the
// default connection row.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QLineEdit *edtHostName;
    QLineEdit *edtLocalizacaoBanco;
    QPushButton *btnConfirmarAlteracoes;
    QPushButton *btnRestaurarConexao;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmarAlteracoes();
    void restaurarConexao();

    std::unique_ptr<TClasseConfigurarConexao> FConexao;
    bool FLido = false;
};
