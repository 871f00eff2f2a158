#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Interface.Cadastro.Turma.h"

class QComboBox;

// Classes (table TURMAS): a named group that meets on one class day, in one
// time slot and one room, with an optional teacher, in a shift, active or
// not. It keeps copies of the names of its day, slot, room and teacher.
class TClasseEntityCadastroTurmas final : public TEntidadeCadastro<iCadastroTurma>
{
public:
    TClasseEntityCadastroTurmas();
    static std::shared_ptr<iCadastroTurma> New();
    static const Colunas::Tabela &colunas();

    iCadastroTurma &getID(QLineEdit *value) override;
    iCadastroTurma &getID_DIAS(QLineEdit *value) override;
    iCadastroTurma &getID_DIAS(const QString &value) override;
    iCadastroTurma &getDias(QLineEdit *value) override;
    iCadastroTurma &getID_HORARIO(QLineEdit *value) override;
    iCadastroTurma &getID_HORARIO(const QString &value) override;
    iCadastroTurma &getHORARIOS(QLineEdit *value) override;
    iCadastroTurma &getID_SALA(QLineEdit *value) override;
    iCadastroTurma &getID_SALA(const QString &value) override;
    iCadastroTurma &getSala(QLineEdit *value) override;
    iCadastroTurma &getID_PROFESSOR(QLineEdit *value) override;
    iCadastroTurma &getID_PROFESSOR(const QString &value) override;
    iCadastroTurma &getPROFESSOR(QLineEdit *value) override;
    iCadastroTurma &getTURNO(QComboBox *value) override;
    iCadastroTurma &getNOME_TURMA(QLineEdit *value) override;
    iCadastroTurma &getAtiva(QComboBox *value) override;
    iCadastroTurma &getOBS(QLineEdit *value) override;

    // The teacher is written only when one is given (code not 0): without
    // one the row keeps what it holds.
    iCadastroTurma &gravar() override;

protected:
    void relatarFalhaExclusao(const Exception &erro) override;
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_TURMAS_ID"); }

private:
    // A code passed as text: an empty one refused with the message, the
    // control focused when there is one.
    iCadastroTurma &codigo(const QString &coluna, const QString &texto, QLineEdit *controle, const QString &mensagem);
    // A name that must not be empty.
    iCadastroTurma &nome(const QString &coluna, QLineEdit *controle, const QString &mensagem);

    int FID_PROFESSOR = 0;
    QString FPROFESSOR;
};
