#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class TEditData;
class QPushButton;
class TEditMoeda;
class iContasAPagar;

// Settles the bill selected in the payables window: the amount paid and
// the day, on the payables window's own entity (its current row).
class TFormQuitarConta : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormQuitarConta(QWidget *parent = nullptr);
    ~TFormQuitarConta() override;

    // The entity whose current row is settled.
    void getEntidade(const std::shared_ptr<iContasAPagar> &entidade) { FEntity = entidade; }
    // The amount proposed: the bill's total.
    void ValorConta(Money valor);

    TEditMoeda *edtValorTotal;
    TEditData *DatePicker1;
    QPushButton *sbQuitar;
    QPushButton *sbCancelar;

protected:
    void FormShow() override;

private:
    void sbQuitarClick();

    std::shared_ptr<iContasAPagar> FEntity;
};
