#pragma once
#include "Form.Modelo.Base.h"
#include <QDate>
#include <QTime>

class QLineEdit;
class QPushButton;
class TEditData;

// "Informações da entrega": the date and time an order was handed over.
// Counts as confirmed only after "Confirmar" with a valid time.
class TFormInformacoesEntrega : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormInformacoesEntrega(QWidget *parent = nullptr);

    bool entregar() const { return FEntregar; }
    QDate retornarData() const { return FData; }
    QTime retornarHora() const { return FHora; }

    TEditData *edtDataEntrega;
    QLineEdit *edtHoraEntrega;
    QPushButton *sbConfirmar, *sbCancelar, *sbVoltar;

protected:
    void FormShow() override;

private:
    void confirmar();

    bool FEntregar = false;
    QDate FData;
    QTime FHora;
};
