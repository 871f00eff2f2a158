#pragma once
// The payment booklet ("carnê") of an enrolment's instalments and its one
// free message (table MENSAGEM_CARNE). Both belong to the fees and cash
// subsystem, which registers them with Servicos; the student window reaches
// them so.
#include "Classe.Entity.Cadastro.h"

class DataSet;
class QPlainTextEdit;
class QWidget;

// The booklet message: at most one row, kept by "Mensagem do carnê".
class iMensagemCarne : public iEntidadeCadastro<iMensagemCarne>
{
public:
    virtual iMensagemCarne &getID(int value) = 0; // no effect
    // The message to save; an empty memo is focused and refused with an
    // error box, ending the caller's action silently.
    virtual iMensagemCarne &getMENSAGEM_CARNE(QPlainTextEdit *value) = 0;
};

// What a booklet prints from, besides the message (read afresh for each
// booklet). The datasets must outlive the call; they are printed as they
// stand, every row, paid or not.
struct DadosCarne
{
    DataSet *parcelas = nullptr; // the instalment rows (MENSALIDADES columns)
    DataSet *empresa = nullptr; // the company rows, newest first
    DataSet *matricula = nullptr; // the enrolment's row (its PACOTE)
    // The fee settings row with the PIX key, read afresh: its QR code on
    // every slip. The renegotiation's booklet goes without (no QR).
    bool comPix = true;
};

class iCarneMensalidades
{
public:
    virtual ~iCarneMensalidades() = default;
    // The booklet in the preview, from which the user prints it.
    virtual void visualizar(QWidget *pai, const DadosCarne &dados) = 0;
    // The same pages written to a PDF file.
    virtual void exportarPdf(const QString &arquivo, const DadosCarne &dados) = 0;
};
