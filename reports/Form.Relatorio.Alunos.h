#pragma once
#include "Form.Relatorio.Quadro.h"
#include "Form.Modelo.Base.h"

class QComboBox;
class TEditData;
class iRelatorioAlunos;

namespace RelatoriosAlunos {
// "Relatório Alunos Sem Matrículas" and "Relatório Responsáveis".
const RegistroRelatorio &semMatriculas();
const RegistroRelatorio &responsaveis();
} // namespace RelatoriosAlunos

// "Relatório de alunos": the register's students, searched by a column
// (an empty box lists every student the column holds a value for), by
// marketing source, by invoice option, or filtered by registration period
// and marketing source in "Filtrar alunos".
class TFormRelatorioAlunos : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioAlunos(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

private:
    void pesquisarTudo();
    void filtrar();
};

// "Filtrar alunos": a registration period and a marketing source.
class TFormRelatorioAlunosFiltrar : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioAlunosFiltrar(QWidget *parent = nullptr);
    // The query object the filter runs on.
    void relatorioAlunos(iRelatorioAlunos &value) { FRelAlunos = &value; }

    TEditData *edtDataInicial = nullptr;
    TEditData *edtDataFinal = nullptr;
    QComboBox *cbMarketing = nullptr;
    QPushButton *sbFiltrar = nullptr;

protected:
    void FormShow() override;

private:
    void filtrar();

    iRelatorioAlunos *FRelAlunos = nullptr;
};
