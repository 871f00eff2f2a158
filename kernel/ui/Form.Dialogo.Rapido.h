#pragma once
// The small borderless dialogs that act on the one row picked elsewhere (a
// student search, the student window, the last payment): "Voltar" in the
// title bar, a column of labelled boxes, and the main button with
// "Cancelar". The main button runs `salvar` and closes; a refusal ends it
// silently and the dialog stays. "Voltar" and "Cancelar" close without
// writing.
#include "Form.Modelo.Base.h"

class QGridLayout;
class QLineEdit;
class QPushButton;

class TFormDialogoRapido : public TFormModeloBase
{
    Q_OBJECT
public:
    QPushButton *SpeedButton1; // Voltar
    QPushButton *sbSalvar = nullptr;
    QPushButton *sbCancelar = nullptr;

protected:
    // The frame, "Voltar" and the box column; the window is 620 wide.
    TFormDialogoRapido(int altura, QWidget *parent);

    // The main button (its caption) and "Cancelar". A dialog makes them
    // after the boxes the keyboard reaches first.
    void criarBotoes(const QString &botao);
    // A box and its label, one row of the column.
    QLineEdit *adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura = false);
    void adicionarControle(const QString &rotulo, QWidget *controle);

    virtual void salvar() = 0;
    void sbSalvarClick();

private:
    QGridLayout *m_campos;
};
