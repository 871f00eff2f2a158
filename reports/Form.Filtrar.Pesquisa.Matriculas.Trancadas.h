#pragma once
#include "Form.Modelo.Base.h"

class QComboBox;
class QPushButton;
class TEditData;

// "Filtrar pesquisa": a period, a period with an exact reason, or a reason
// alone, for the lock and cancellation reports. The caller reads which one
// was chosen (tipoPesquisa: "data", "dataMotivo", "motivo", or empty) and
// its values after the dialog closes.
class TFormFiltarMatriculasTrancadas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormFiltarMatriculasTrancadas(QWidget *parent = nullptr);

    QString tipoPesquisa() const { return FTipoPesqusia; }
    QString data1() const { return FData1; }
    QString data2() const { return FData2; }
    QString motivo() const { return FMotivo; }

    QPushButton *SpeedButton1; // "Voltar"
    TEditData *edtData1;
    TEditData *edtData2;
    QPushButton *SpeedButton4;
    TEditData *edtData1Motivo;
    TEditData *edtData2Motivo;
    QComboBox *cbPesquisarDataMotivo;
    QPushButton *SpeedButton5;
    QComboBox *cbPesquisarMotivo;
    QPushButton *SpeedButton6;

protected:
    void FormShow() override;

private:
    void conferirDatas(TEditData *inicio, TEditData *fim);
    void escolher(const QString &tipo);

    QString FData1;
    QString FData2;
    QString FMotivo;
    QString FTipoPesqusia;
};
