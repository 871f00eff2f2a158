/*
 * Declares the intellectual assessment's interface and the final class behind it. Callers obtain
 * an entity from New() and chain setters that each return the interface. Where a column has
 * overloads, the argument's type picks the source, and with it how strictly the value is checked.
 * The shared template adds the package lookup, the id procedure's name and the helpers behind the
 * setters, while the static members give the table's description without an entity.
 */
#pragma once
#include "Classe.Aspectos.Base.h"

// The intellectual assessment (table ASPECTO_INTELECTUAL): how a student
// takes in content, shows interest, takes part, does the classroom work,
// interprets information and respects the teacher and the classmates, per
// module and bimester. Module and package may be missing (0 and empty).
class iApesctoIntelectual : public iEntidadeCadastro<iApesctoIntelectual>
{
public:
    virtual iApesctoIntelectual &getID(int value) = 0; // kept, not written
    virtual iApesctoIntelectual &getID_ALUNO(QLineEdit *value) = 0;
    // Same column as the box version; both demand a value.
    virtual iApesctoIntelectual &getID_ALUNO(int value) = 0;
    // Tells a blank box from an invalid number by giving each its own message.
    virtual iApesctoIntelectual &getMATRICULA(QLineEdit *value) = 0;
    virtual iApesctoIntelectual &getMATRICULA(int value) = 0;
    virtual iApesctoIntelectual &getNOME_ALUNO(QLineEdit *value) = 0;
    // Reads a required number from the box.
    virtual iApesctoIntelectual &getID_CURSO(QLineEdit *value) = 0;
    // Accepts 0, which the box version's message does not provide for; this is the one to call for
    // a student without a module.
    virtual iApesctoIntelectual &getID_CURSO(int value) = 0;
    // May be empty, in step with a course id of 0.
    virtual iApesctoIntelectual &getCURSO(QLineEdit *value) = 0;
    virtual iApesctoIntelectual &getBIMESTRE(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getID_PACOTE(QLineEdit *value) = 0;
    // Accepts 0 for an enrolment without a package, which is also the id localizarPacote returns
    // when it finds none.
    virtual iApesctoIntelectual &getID_PACOTE(int value) = 0;
    virtual iApesctoIntelectual &getPACOTE(QLineEdit *value) = 0;
    // This and the other answers are kept as the text shown in the combo, not as a position in the
    // list.
    virtual iApesctoIntelectual &getASSIM_CONT_FACILIDADE(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getINTERESSE_ATIVIADES(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getPARTICIPA_AULAS(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getREALIZA_ATIVIDADES_SALA(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getDESRESPEITO_C_PROFESSOR(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getINTERPRETA_INFORMACOES(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getDESRESPEITO_C_COLEGAS(QComboBox *value) = 0;
    virtual iApesctoIntelectual &getDATA(QLineEdit *value) = 0;
    // Needs the seconds too, as in "19:30:00".
    virtual iApesctoIntelectual &getHORA(QLineEdit *value) = 0;
    // The employee columns always come from the signed-in employee.
    virtual iApesctoIntelectual &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iApesctoIntelectual &getFUNCIONARIO(QLineEdit *value) = 0;
    virtual iApesctoIntelectual &getANOTACOES(QPlainTextEdit *value) = 0;
    // A bare nullptr fits both ANOTACOES overloads and does not compile; pass a typed pointer.
    virtual iApesctoIntelectual &getANOTACOES(QLineEdit *value) = 0;
    virtual iApesctoIntelectual &getOBS(QLineEdit *value) = 0;
    // The template overrides this, so the signature here and there must change together. It fills
    // the edit and returns the id, which can then go to getID_PACOTE(int).
    virtual int localizarPacote(int matricula, QLineEdit *value) = 0;
};

// Holds only what differs from the attitudinal entity: the texts, the checks and the optional
// course and package.
class TClasseEntityAspectosIntelectual final : public TEntidadeAspectos<iApesctoIntelectual>
{
public:
    // Sets the defaults that let a row be saved without course or package ids having been given.
    TClasseEntityAspectosIntelectual();
    static std::shared_ptr<iApesctoIntelectual> New();
    // One object for the whole program, built on the first call; colunas() is derived from it.
    static const Aspectos::Descricao &descricao();
    static const Colunas::Tabela &colunas();

    iApesctoIntelectual &getID(int value) override;
    iApesctoIntelectual &getID_ALUNO(QLineEdit *value) override;
    iApesctoIntelectual &getID_ALUNO(int value) override;
    iApesctoIntelectual &getMATRICULA(QLineEdit *value) override;
    iApesctoIntelectual &getMATRICULA(int value) override;
    iApesctoIntelectual &getNOME_ALUNO(QLineEdit *value) override;
    iApesctoIntelectual &getID_CURSO(QLineEdit *value) override;
    iApesctoIntelectual &getID_CURSO(int value) override;
    iApesctoIntelectual &getCURSO(QLineEdit *value) override;
    iApesctoIntelectual &getBIMESTRE(QComboBox *value) override;
    iApesctoIntelectual &getID_PACOTE(QLineEdit *value) override;
    iApesctoIntelectual &getID_PACOTE(int value) override;
    iApesctoIntelectual &getPACOTE(QLineEdit *value) override;
    iApesctoIntelectual &getASSIM_CONT_FACILIDADE(QComboBox *value) override;
    iApesctoIntelectual &getINTERESSE_ATIVIADES(QComboBox *value) override;
    iApesctoIntelectual &getPARTICIPA_AULAS(QComboBox *value) override;
    iApesctoIntelectual &getREALIZA_ATIVIDADES_SALA(QComboBox *value) override;
    iApesctoIntelectual &getDESRESPEITO_C_PROFESSOR(QComboBox *value) override;
    iApesctoIntelectual &getINTERPRETA_INFORMACOES(QComboBox *value) override;
    iApesctoIntelectual &getDESRESPEITO_C_COLEGAS(QComboBox *value) override;
    iApesctoIntelectual &getDATA(QLineEdit *value) override;
    iApesctoIntelectual &getHORA(QLineEdit *value) override;
    iApesctoIntelectual &getID_FUNCIONARIO(QLineEdit *value) override;
    iApesctoIntelectual &getFUNCIONARIO(QLineEdit *value) override;
    iApesctoIntelectual &getANOTACOES(QPlainTextEdit *value) override;
    iApesctoIntelectual &getANOTACOES(QLineEdit *value) override;
    iApesctoIntelectual &getOBS(QLineEdit *value) override;

private:
    int FID = 0;
};
