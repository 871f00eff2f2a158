#pragma once
#include "Form.Relatorio.Quadro.h"

// The four month windows (finished, cancelled, locked, all enrolments): one
// month of one year, a whole year, and the year's chart.
class TFormRelatorioTotaisMes : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    enum Tipo { Finalizadas, Canceladas, Trancadas, Total };
    explicit TFormRelatorioTotaisMes(Tipo tipo, QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao(Tipo tipo);
    static CriarJanela criar(Tipo tipo);

    Tipo tipo() const { return m_tipo; }

protected:
    // Opens on the current month of the current year.
    void FormShow() override;

private:
    Tipo m_tipo;
};
