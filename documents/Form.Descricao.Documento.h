#pragma once
// The small borderless box that asks a document model's description: the
// title, "Voltar" at the top right, the label and the edit, "Confirmar" and
// "Cancelar". An empty description is refused in the window's own words.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormDescricaoDocumento : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblTitulo;
    QLineEdit *edtDescricao;
    QPushButton *btnVoltar, *btnConfirmar, *btnCancelar;

protected:
    TFormDescricaoDocumento(const QString &nome, const QString &titulo, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    // Keeps the description and closes; an empty one is refused with `recusa`.
    void confirmar(const QString &recusa);

    QString FDescricao;
};
