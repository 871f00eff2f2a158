#pragma once
#include "Colunas.h"
#include "Form.Relatorio.Quadro.h"

class iCadastroRecadoAluno;

// "Recado alunos": the notes left for students, read through the notes
// class of the enrolment subsystem.
class TFormRelatorioRecadoAlunos : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioRecadoAlunos(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();
    static const Colunas::Vista &colunas();

    // Today's notes nobody has seen yet (the dashboard's counter).
    void selecionarRecadosDataAtual();
};
