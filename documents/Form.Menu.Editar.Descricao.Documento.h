#pragma once
// "Editar Descrição do Documento": the shown model's description, changed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormEditarDescricaoDocumento : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEditarDescricaoDocumento(QWidget *parent = nullptr);
    // Puts the description in the edit; "Voltar" and "Cancelar" return it.
    void Descricao(const QString &descricao);
    QString RetornarDescricao() const { return FDescricao; }

    QLabel *lblTitulo;
    QLineEdit *edtDescricao;
    QPushButton *btnVoltar, *btnConfirmar, *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmar();
    QString FDescricao;
};
