#pragma once
#include "Form.Relatorio.Quadro.h"

// "Lista de contatos por turma": the contacts of the students of the
// classes, narrowed to one class picked in "Filtrar pesquisa".
class TFormRelatorioListaContatosMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioListaContatosMatriculas(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();
};
