#pragma once
#include "Form.Relatorio.Quadro.h"

class QPushButton;

// "Relatório Mensalidades": every fee, whatever its status, narrowed through
// the filter dialog ("Filtrar"), its total the sum of the listed fees' face
// value; printed as a sheet per fee ("Imprimir") or as a list ("Imprimir
// lista").
class TFormRelatorioMensalidades : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMensalidades(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    QPushButton *sbImprimirLista = nullptr; // "Imprimir lista"

private:
    void sbImprimirListaClick();
};
