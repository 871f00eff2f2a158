/*
 * Declares the attitudinal assessment as an interface for callers and one final class that
 * implements it. Callers get an entity from New() and chain the setters, each of which returns the
 * interface. The shared base template supplies the helpers that the setters use, the package
 * lookup and the name of the id procedure. The description and the column table are static, so
 * they can be read without an entity.
 */
#pragma once
#include "Classe.Aspectos.Base.h"

// The attitudinal assessment (table ASPECTOS_ATITUDINAL): whether a student
// is disciplined, punctual, assiduous, responsible, organised, attentive and
// gets on well, per module and bimester. Module and package are required.
class iAspectosAtitudinal : public iEntidadeCadastro<iAspectosAtitudinal>
{
public:
    virtual iAspectosAtitudinal &getID(int value) = 0; // kept, not written
    // Takes the edit itself, not its text, so that a refusal can be given the control along with
    // its message.
    virtual iAspectosAtitudinal &getID_ALUNO(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getMATRICULA(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getNOME(QLineEdit *value) = 0;
    // Course and package ids come as numbers, while their names below come from edits; set both
    // halves so that the row's id and name agree.
    virtual iAspectosAtitudinal &getID_CURSO(int value) = 0;
    virtual iAspectosAtitudinal &getCURSO(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getID_PACOTE(int value) = 0;
    virtual iAspectosAtitudinal &getPACOTE(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getBIMESTRE(QComboBox *value) = 0;
    // The seven answers are stored as the text the combo shows, not as an index, so rewording an
    // answer changes what new rows hold.
    virtual iAspectosAtitudinal &getALUNO_DISCIPLINADO(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getALUNO_PONTUAL(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getALUNO_ASSIDUO(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getALUNO_RESPONSAVEL(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getALUNO_ORGANIZADO(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getALUNO_ATENCIOSO(QComboBox *value) = 0;
    virtual iAspectosAtitudinal &getBOM_RELACIONAMENTO(QComboBox *value) = 0;
    // Multi-line text; the column is a Memo here because the description gives it no size.
    virtual iAspectosAtitudinal &getANOTACOES(QPlainTextEdit *value) = 0;
    virtual iAspectosAtitudinal &getDATA(QLineEdit *value) = 0;
    // Expects hours, minutes and seconds, as in "14:05:00".
    virtual iAspectosAtitudinal &getHORA(QLineEdit *value) = 0;
    // The employee columns always come from the signed-in employee.
    virtual iAspectosAtitudinal &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getFUNCIONARIO(QLineEdit *value) = 0;
    virtual iAspectosAtitudinal &getOBS(QLineEdit *value) = 0;
    // Implemented in TEntidadeAspectos, whose method is marked `override`: this declaration must
    // stay, with the same signature, or the template no longer compiles for this interface.
    virtual int localizarPacote(int matricula, QLineEdit *value) = 0;
};

// The interface is the template's argument, which is why the inherited helpers return it and the
// setters can pass their result straight on.
class TClasseEntityAspectosAtitudinal final : public TEntidadeAspectos<iAspectosAtitudinal>
{
public:
    TClasseEntityAspectosAtitudinal();
    // Hands out the interface, so callers do not depend on this class.
    static std::shared_ptr<iAspectosAtitudinal> New();
    static const Aspectos::Descricao &descricao();
    // The returned reference stays valid for the rest of the program, since the table is a
    // function-local static.
    static const Colunas::Tabela &colunas();

    iAspectosAtitudinal &getID(int value) override;
    iAspectosAtitudinal &getID_ALUNO(QLineEdit *value) override;
    iAspectosAtitudinal &getMATRICULA(QLineEdit *value) override;
    iAspectosAtitudinal &getNOME(QLineEdit *value) override;
    iAspectosAtitudinal &getID_CURSO(int value) override;
    iAspectosAtitudinal &getCURSO(QLineEdit *value) override;
    iAspectosAtitudinal &getID_PACOTE(int value) override;
    iAspectosAtitudinal &getPACOTE(QLineEdit *value) override;
    iAspectosAtitudinal &getBIMESTRE(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_DISCIPLINADO(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_PONTUAL(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_ASSIDUO(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_RESPONSAVEL(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_ORGANIZADO(QComboBox *value) override;
    iAspectosAtitudinal &getALUNO_ATENCIOSO(QComboBox *value) override;
    iAspectosAtitudinal &getBOM_RELACIONAMENTO(QComboBox *value) override;
    iAspectosAtitudinal &getANOTACOES(QPlainTextEdit *value) override;
    iAspectosAtitudinal &getDATA(QLineEdit *value) override;
    iAspectosAtitudinal &getHORA(QLineEdit *value) override;
    iAspectosAtitudinal &getID_FUNCIONARIO(QLineEdit *value) override;
    iAspectosAtitudinal &getFUNCIONARIO(QLineEdit *value) override;
    iAspectosAtitudinal &getOBS(QLineEdit *value) override;

private:
    int FID = 0;
};
