#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QStringList>
#include <QTime>

class QComboBox;
class QPlainTextEdit;

// Attendance marks (LACAMENTO_FREQUENCIAS), one per student and lesson day,
// and the class and student lists the attendance window picks them from.
// The class rows (TURMAS) and the class membership rows (MATRICULAS_TURMAS)
// are only read here.
class iLancamentoDeFrequencia : public iEntidadeCadastro<iLancamentoDeFrequencia>
{
public:
    using I = iLancamentoDeFrequencia;
    // A refused value shows its error box (the focus back on its control)
    // and ends the action silently.
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(const QString &value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(int value) = 0;
    virtual I &getDATA_FREQUENCIA(QLineEdit *value) = 0;
    virtual I &getDATA_FREQUENCIA(const QDate &value) = 0;
    virtual I &getHORARIO_LANCAMENTO(QLineEdit *value) = 0;
    virtual I &getHORARIO_ENTRADA(QLineEdit *value) = 0;
    virtual I &getHORARIO_SAIDA(QLineEdit *value) = 0;
    virtual I &getSITUACAO(QComboBox *value) = 0;
    virtual I &getJUSTIFICATIVA(QLineEdit *value) = 0;
    virtual I &getCONTEUDO_AULA(QPlainTextEdit *value) = 0;
    virtual I &getCONTEUDO_AULA(const QString &value) = 0;
    // The employee comes from the sign-in state: these do nothing.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;

    // The students of a class (0: none) into ds.
    virtual I &listarAlunos(int codTurma, GridModel *ds) = 0;
    // The classes of that name and days; "Todos" or an empty text in either
    // lists every class, active or not.
    virtual I &listarTurmas(const QString &turma, const QString &dia, GridModel *ds) = 0;
    // The classes whose ATIVA is the value ("Sim", "Nao").
    virtual I &retornarTurmasPorSituacao(const QString &value, GridModel *aValue) = 0;
    // Appends "Todos" and the class names (newest first) to the list; the
    // list is not cleared first.
    virtual I &preencherComboboxTurmas(QComboBox *combo) = 0;
    // Appends "Todos" and the lesson days (newest first); not cleared first.
    virtual I &preencherComboboxDias(QComboBox *combo) = 0;
    virtual I &localizarTurmas(const QString &turma, const QString &dia) = 0;
    // The class membership rows of every class whose column starts with the
    // value (ID_MATRICULA, ID_ALUNO or NOME_ALUNO).
    virtual I &localizarAluno(const QString &campo, const QString &valor, GridModel *ds) = 0;
    // One enrolment's marks, newest first (of one date, or all).
    virtual I &localizarFrequencia(int matricula, const QDate &data) = 0;
    virtual I &localizarFrequencia(int matricula) = 0;
    // The attendance sheet of the student list as a spreadsheet, opened on
    // the desktop; an empty list makes none.
    virtual I &fichaDePresencaExcel() = 0;

    // The lists the window shows and prints.
    virtual SqlDataSet &turmas() = 0;
    virtual SqlDataSet &alunos() = 0;
};

class TClasseEntityLancamentoFrequencia final : public TEntidadeCadastro<iLancamentoDeFrequencia>
{
public:
    TClasseEntityLancamentoFrequencia();
    ~TClasseEntityLancamentoFrequencia() override;
    static std::shared_ptr<iLancamentoDeFrequencia> New();
    static const Colunas::Tabela &colunas();
    // The table and the class and student lists' views, for the catalogue.
    static void registrarColunas();
    // The headers of the attendance sheet, in its column order.
    static QStringList cabecalhoFicha();

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getID_MATRICULA(int value) override;
    I &getDATA_FREQUENCIA(QLineEdit *value) override;
    I &getDATA_FREQUENCIA(const QDate &value) override;
    I &getHORARIO_LANCAMENTO(QLineEdit *value) override;
    I &getHORARIO_ENTRADA(QLineEdit *value) override;
    I &getHORARIO_SAIDA(QLineEdit *value) override;
    I &getSITUACAO(QComboBox *value) override;
    I &getJUSTIFICATIVA(QLineEdit *value) override;
    I &getCONTEUDO_AULA(QPlainTextEdit *value) override;
    I &getCONTEUDO_AULA(const QString &value) override;
    I &getID_FUNCIONARIO(QLineEdit *value) override;
    I &getNOME_FUNCIONARIO(QLineEdit *value) override;
    I &getOBS(QLineEdit *value) override;
    I &listarAlunos(int codTurma, GridModel *ds) override;
    I &listarTurmas(const QString &turma, const QString &dia, GridModel *ds) override;
    I &retornarTurmasPorSituacao(const QString &value, GridModel *aValue) override;
    I &preencherComboboxTurmas(QComboBox *combo) override;
    I &preencherComboboxDias(QComboBox *combo) override;
    I &localizarTurmas(const QString &turma, const QString &dia) override;
    I &localizarAluno(const QString &campo, const QString &valor, GridModel *ds) override;
    I &localizarFrequencia(int matricula, const QDate &data) override;
    I &localizarFrequencia(int matricula) override;
    I &fichaDePresencaExcel() override;
    SqlDataSet &turmas() override;
    SqlDataSet &alunos() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_LACAMENTO_FREQUENCIAS_ID"); }

private:
    I &hora(QLineEdit *value, const char *coluna, const QString &mensagem);
    void rotularTurmas(GridModel *ds, bool comTurno);
    void rotularAlunos(GridModel *ds);

    std::shared_ptr<iQueryFireDac> FQueryTurmas;
    std::shared_ptr<iQueryFireDac> FQueryAlunos;
    QStringList FListaTurmas;
    int FID = 0; // kept, never written
};
