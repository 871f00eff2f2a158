#pragma once
// What the registers of notes about a student share (the messages left for
// the student, the behaviour notes): the student's code, name and enrolment
// filled by the student search, the search of the listed rows by the
// student's code, the enrolment or the name, the rows listed as the window
// opens, and the student named in the log lines.
#include "Form.Modelo.Cadastros.h"

class DataSet;

class TFormNotaAluno : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    QLineEdit *edtCodigoDoAluno;
    QLineEdit *edtAluno;
    QLineEdit *edtMatricula;
    QPushButton *sbPesquisarAluno;

protected:
    explicit TFormNotaAluno(QWidget *parent = nullptr);

    // The student's boxes and the search button, the first of the window.
    void criarAluno(const Colunas::Coluna &colunaNome);
    // The search's captions, over ID_ALUNO, ID_MATRICULA and NOME_ALUNO.
    void definirPesquisaAluno(const QString &codigo, const QString &nome);

    // Whether there is a row to show (a new row being typed counts), and a
    // column's text there (empty without one).
    static bool temLinha(DataSet &ds);
    static QString textoLinha(DataSet &ds, const char *coluna);
    // The student's boxes from the current row.
    void preencherAluno(DataSet &ds);
    // "code name" of the student in the boxes, for the log lines.
    QString alunoDaLinha() const;

    void FormShow() override;
    void pesquisar() override;

private:
    void sbPesquisarAlunoClick();
};
