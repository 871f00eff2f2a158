#pragma once
#include "Form.Relatorio.Quadro.h"
#include "Colunas.h"

class iCompromissos;

// "Relatório de compromissos": the agenda's appointments of a day, a month or
// a year, searched by code or text, exported and printed. Its rows come from
// the agenda's own appointments object.
class TFormRelatorioCompromissos : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioCompromissos(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();
    // The grid's columns: every column of the appointments, as described.
    static const Colunas::Vista &colunas();

    iCompromissos &compromissos() const;
    // Today's appointments (the dashboard's shortcut opens on them).
    void selecionarCompromissosDiaAtual();
};
