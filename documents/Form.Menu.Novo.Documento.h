#pragma once
// "Novo documento": asks the new model's description.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormMenuNovoDocumento : public QDialog
{
    Q_OBJECT
public:
    explicit TFormMenuNovoDocumento(QWidget *parent = nullptr);
    // The description confirmed; empty after "Voltar" or "Cancelar".
    QString retornarDescricao() const { return FDescricao; }

    QLabel *lblTitulo;
    QLineEdit *edtDescricao;
    QPushButton *btnVoltar, *btnConfirmar, *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmar();
    QString FDescricao;
};
