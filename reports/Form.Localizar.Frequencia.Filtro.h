#pragma once
#include "Form.Modelo.Base.h"

class QComboBox;
class QPushButton;
class TEditData;
class iRelatorioFrequencia;

// "Filtro de pesquisa" of the attendance report: the marks of one situation
// within a period, selected in the report's own query object. The report
// window lists its rows again however the dialog ends.
class TFormRelatorioFrequenciaFiltrar : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioFrequenciaFiltrar(QWidget *parent = nullptr);

    // The query object the filter selects in (the report window's).
    void frequencia(iRelatorioFrequencia &value) { FRelFrequencia = &value; }

    TEditData *edtDataInicial;
    TEditData *edtDataFinal;
    QComboBox *cbSituacao; // typed text is kept: it selects as typed
    QPushButton *sbPesquisar;

protected:
    void FormShow() override;

private:
    void pesquisar();

    iRelatorioFrequencia *FRelFrequencia = nullptr;
};
