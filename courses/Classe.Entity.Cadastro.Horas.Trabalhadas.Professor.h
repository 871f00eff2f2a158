#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>

// Teachers' worked shifts (table HORAS_TRABALHADAS_PROF): a day, the entry
// and exit times and the whole hours between them.
class iCadastroHorasTrabalhadasProfessores : public iEntidadeCadastro<iCadastroHorasTrabalhadasProfessores>
{
public:
    using I = iCadastroHorasTrabalhadasProfessores;
    virtual I &getID(int value) = 0;
    virtual I &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual I &getID_PROFESSOR(QLineEdit *value) = 0;
    virtual I &getPROFESSOR(QLineEdit *value) = 0;
    virtual I &getDATA(QLineEdit *value) = 0;
    virtual I &getHORARIO_ENTRADA(QLineEdit *value) = 0;
    virtual I &getHORARIO_SAIDA(QLineEdit *value) = 0;
    virtual I &getTOTAL_DE_HORAS(QLineEdit *value) = 0;
    virtual I &getID_FUNCIONARIO_LANCAMENTO(QLineEdit *value) = 0;
    virtual I &getFUNCIONARIO_LANCAMENTO(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // Whether the last deletar removed the row.
    virtual bool excluiu() const = 0;
};

class TClasseEntityHorasProfessor final : public TEntidadeCadastro<iCadastroHorasTrabalhadasProfessores>
{
public:
    TClasseEntityHorasProfessor();
    static std::shared_ptr<iCadastroHorasTrabalhadasProfessores> New();
    static const Colunas::Tabela &colunas();
    // A time of day as typed ("08:30:00"); invalid for anything else.
    static QTime lerHora(const QString &texto);

    I &getID(int value) override;
    I &getID(QLineEdit *value) override;
    I &getID_PROFESSOR(QLineEdit *value) override;
    I &getPROFESSOR(QLineEdit *value) override;
    I &getDATA(QLineEdit *value) override;
    I &getHORARIO_ENTRADA(QLineEdit *value) override;
    I &getHORARIO_SAIDA(QLineEdit *value) override;
    I &getTOTAL_DE_HORAS(QLineEdit *value) override;
    I &getID_FUNCIONARIO_LANCAMENTO(QLineEdit *value) override;
    I &getFUNCIONARIO_LANCAMENTO(QLineEdit *value) override;
    I &getOBS(QLineEdit *value) override;
    I &gravar() override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_HORAS_TRABALHADAS_PROF_I"); }

private:
    int FID = 0; // kept, never written
    int FID_FUNCIONARIO_LANCAMENTO = 0; // kept; the save stamps the signed-in employee
    QString FFUNCIONARIO_LANCAMENTO;
};
