#pragma once
// The enrolment record (table MATRICULA) as every subsystem sees it: the
// student and enrolment window saves through it, the fee windows and the
// quick-access dialogs look enrolments up with it. The class lives with the
// students and enrolments subsystem, which registers it with Servicos.
#include "Classe.Entity.Cadastro.h"

class QComboBox;
class TEditData;
class TEditMoeda;

// Statuses of SITAUCAO_MATRICULA, cased exactly so.
namespace SituacaoMatricula {
inline QString ativa() { return QStringLiteral("ATIVA"); }
inline QString finalizada() { return QStringLiteral("Finalizada"); }
inline QString trancada() { return QStringLiteral("Trancada"); }
inline QString cancelada() { return QStringLiteral("Cancelada"); }
inline QString desistente() { return QStringLiteral("Desistente"); }
} // namespace SituacaoMatricula

// Column setters take the window's own controls and read their text. A
// refused value focuses the control, shows its message and ends the
// operation silently; text that is no number where a whole or real number
// is expected raises a conversion error (logged and shown by the handler).
// Every value is kept for later saves until it is set again.
class iCadastroMatricula : public iEntidadeCadastro<iCadastroMatricula>
{
public:
    virtual iCadastroMatricula &getID(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getID_ALUNO(int value) = 0;
    virtual iCadastroMatricula &getNOME_ALUNO(const QString &value) = 0;
    virtual iCadastroMatricula &getTIPO_MATRICULA(QComboBox *aValue) = 0;
    virtual iCadastroMatricula &getID_PACOTE(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getID_PACOTE(int value) = 0;
    virtual iCadastroMatricula &getPACOTE(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getDATA_MATRICULA(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getVALOR_TOTAL_PACOTE(TEditMoeda *aValue) = 0;
    virtual iCadastroMatricula &getVALOR_TOTAL_PACOTE_DESCONTO(TEditMoeda *aValue) = 0;
    virtual iCadastroMatricula &getVALOR_TOTAL_PARCELADO(TEditMoeda *aValue) = 0;
    virtual iCadastroMatricula &getVALOR_POR_PARCELA(TEditMoeda *aValue) = 0;
    virtual iCadastroMatricula &getQUANTIDADE_PARCELAS(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getDATA_INICIO_CURSO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getDATA_TERMINO_CURSO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getVENCIMENTO_A_PARTIR(TEditData *aValue) = 0;
    virtual iCadastroMatricula &getDURACAO_MEDIA_CURSO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getSITAUCAO_MATRICULA(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getID_CONSULTOR(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getID_CONSULTOR(const QString &value) = 0;
    virtual iCadastroMatricula &getCONSULTOR(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getNUMERO_CONTRATO(QLineEdit *aValue) = 0;
    // A new contract number: a new GUID in its braced upper-case form.
    virtual iCadastroMatricula &getNUMERO_CONTRATO() = 0;
    virtual iCadastroMatricula &getPEDIDO_CERTIFICADO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getNUMERO_CERTIFICADO(QLineEdit *aValue) = 0;
    // Kept but never written: a save always names the signed-in employee.
    virtual iCadastroMatricula &getID_FUNCIONARIO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getNOME_FUNCIONARIO(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getOBS(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getVALOR_MATRICULA(TEditMoeda *aValue) = 0;
    virtual iCadastroMatricula &getDATA_VENCIMENTO_MATRICULA(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getQTDE_DIAS_SEMANA(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getQTDE_HORAS_SEMANA(QLineEdit *aValue) = 0;
    virtual iCadastroMatricula &getCARNE_ENTREGUE(QComboBox *aValue) = 0;
};
