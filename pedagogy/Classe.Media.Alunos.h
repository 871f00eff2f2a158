#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Regra.Media.h"
#include <optional>

class QComboBox;

// The averages (table MEDIA_ALUNO): one row per enrolment, module and
// bimester with the average of that period's marks, the make-up and
// second-chance marks as typed, the final average and the situation. It
// also reads the enrolment's modules, the bimesters, the grade settings in
// force when it was made and the marks being averaged.
class iMediaAlunos : public iEntidadeCadastro<iMediaAlunos>
{
public:
    virtual iMediaAlunos &getID(int value) = 0; // kept, not written: ids come from the procedure
    virtual iMediaAlunos &getID_ALUNO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getID_ALUNO(int value) = 0;
    virtual iMediaAlunos &getMATRICULA(QLineEdit *value) = 0;
    virtual iMediaAlunos &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getID_CURSO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getID_CURSO(int value) = 0;
    virtual iMediaAlunos &getCURSO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getCURSO(const QString &value) = 0;
    virtual iMediaAlunos &getID_PACOTE(QLineEdit *value) = 0;
    virtual iMediaAlunos &getID_PACOTE(int value) = 0;
    virtual iMediaAlunos &getPACOTE(QLineEdit *value) = 0;
    virtual iMediaAlunos &getPACOTE(const QString &value) = 0;
    virtual iMediaAlunos &getBIMESTRE(QLineEdit *value) = 0;
    // The four marks as typed in the program's number format.
    virtual iMediaAlunos &getMEDIA(QLineEdit *value) = 0;
    virtual iMediaAlunos &getRECUPERACAO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getSEGUNDA_CHANCE(QLineEdit *value) = 0;
    virtual iMediaAlunos &getMEDIA_FINAL(QLineEdit *value) = 0;
    virtual iMediaAlunos &getSITUACAO(QComboBox *value) = 0;
    virtual iMediaAlunos &getID_PROFESSOR(QLineEdit *value) = 0;
    virtual iMediaAlunos &getID_PROFESSOR(int value) = 0;
    virtual iMediaAlunos &getPROFESSOR(QLineEdit *value) = 0;
    // The employee columns always come from the signed-in employee.
    virtual iMediaAlunos &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iMediaAlunos &getFUNCIONARIO(QLineEdit *value) = 0;

    // Whether an average of the enrolment, module and bimester is stored;
    // idMedia() is then its row.
    virtual bool verificarMedia(int matricula, int modulo, const QString &bimestre) = 0;
    virtual int idMedia() const = 0;
    // The enrolment's modules onto the grid.
    virtual iMediaAlunos &selecionarModulos(GridModel *dataSource, int matricula) = 0;
    virtual SqlDataSet &modulos() = 0;
    // The settings are read once, when the object is made.
    virtual iMediaAlunos &selecionarConfiguracoesMedia() = 0;
    // Appends the school's bimesters to the list and selects the first.
    virtual iMediaAlunos &selecionarBimestre(QComboBox *value) = 0;
    // The marks of one enrolment, bimester and module: what calcularMedia
    // averages.
    virtual iMediaAlunos &selecionarAvaliacoes(int matricula, const QString &bimestre, int curso) = 0;
    virtual iMediaAlunos &listarAvaliacoes(GridModel *dataSource) = 0;
    virtual SqlDataSet &avaliacoes() = 0;
    // What the last selecionarAvaliacoes asked for.
    struct Busca
    {
        int matricula = 0;
        QString bimestre;
        int curso = 0;
    };
    virtual Busca buscaAvaliacoes() const = 0;
    // The average of the marks listed, by the school's rule; refused when
    // the settings cannot give one (none stored, or no divisor above 0).
    virtual iMediaAlunos &calcularMedia() = 0;
    virtual double mediarObtida() const = 0;
    // "Aprovado" or "Reprovado" for the last average against the pass mark.
    virtual QString arpovado() = 0;
};

class TClasseEntityMediaAluno final : public TEntidadeCadastro<iMediaAlunos>
{
public:
    TClasseEntityMediaAluno();
    ~TClasseEntityMediaAluno() override;
    static std::shared_ptr<iMediaAlunos> New();
    static const Colunas::Tabela &colunas();
    // How the window lists an enrolment's modules and the marks averaged.
    static const Colunas::Vista &vistaModulos();
    static const Colunas::Vista &vistaAvaliacoes();

    iMediaAlunos &getID(int value) override;
    iMediaAlunos &getID_ALUNO(QLineEdit *value) override;
    iMediaAlunos &getID_ALUNO(int value) override;
    iMediaAlunos &getMATRICULA(QLineEdit *value) override;
    iMediaAlunos &getNOME_ALUNO(QLineEdit *value) override;
    iMediaAlunos &getID_CURSO(QLineEdit *value) override;
    iMediaAlunos &getID_CURSO(int value) override;
    iMediaAlunos &getCURSO(QLineEdit *value) override;
    iMediaAlunos &getCURSO(const QString &value) override;
    iMediaAlunos &getID_PACOTE(QLineEdit *value) override;
    iMediaAlunos &getID_PACOTE(int value) override;
    iMediaAlunos &getPACOTE(QLineEdit *value) override;
    iMediaAlunos &getPACOTE(const QString &value) override;
    iMediaAlunos &getBIMESTRE(QLineEdit *value) override;
    iMediaAlunos &getMEDIA(QLineEdit *value) override;
    iMediaAlunos &getRECUPERACAO(QLineEdit *value) override;
    iMediaAlunos &getSEGUNDA_CHANCE(QLineEdit *value) override;
    iMediaAlunos &getMEDIA_FINAL(QLineEdit *value) override;
    iMediaAlunos &getSITUACAO(QComboBox *value) override;
    iMediaAlunos &getID_PROFESSOR(QLineEdit *value) override;
    iMediaAlunos &getID_PROFESSOR(int value) override;
    iMediaAlunos &getPROFESSOR(QLineEdit *value) override;
    iMediaAlunos &getID_FUNCIONARIO(QLineEdit *value) override;
    iMediaAlunos &getFUNCIONARIO(QLineEdit *value) override;

    bool verificarMedia(int matricula, int modulo, const QString &bimestre) override;
    int idMedia() const override { return FIdMedia; }
    iMediaAlunos &selecionarModulos(GridModel *dataSource, int matricula) override;
    SqlDataSet &modulos() override { return *FQueryModulos; }
    iMediaAlunos &selecionarConfiguracoesMedia() override { return *this; }
    iMediaAlunos &selecionarBimestre(QComboBox *value) override;
    iMediaAlunos &selecionarAvaliacoes(int matricula, const QString &bimestre, int curso) override;
    iMediaAlunos &listarAvaliacoes(GridModel *dataSource) override;
    SqlDataSet &avaliacoes() override { return *FQueryAvaliacoes; }
    Busca buscaAvaliacoes() const override { return FBusca; }
    iMediaAlunos &calcularMedia() override;
    double mediarObtida() const override { return FMediaObtida; }
    QString arpovado() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MEDIA_ALUNO_ID"); }

private:
    iMediaAlunos &nota(QLineEdit *value, const QString &coluna, const QString &mensagem);
    iMediaAlunos &naFaixa(QLineEdit *value, const QString &campo);

    std::unique_ptr<SqlDataSet> FQueryModulos;
    std::unique_ptr<SqlDataSet> FQueryAvaliacoes;
    std::optional<RegraMedia::Configuracao> FConfiguracao;
    Busca FBusca;
    int FID = 0;
    int FIdMedia = 0;
    double FMediaObtida = 0;
    double FMediaAprovacao = 0;
};
