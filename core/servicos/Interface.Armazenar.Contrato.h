#pragma once
// The school's contract template (table MODELO_CONTRATO), kept as RTF. The
// documents subsystem registers it with Servicos; the template editor and
// the student window's contract page load it so.
class QTextEdit;

class iArmazenarContrato
{
public:
    virtual ~iArmazenarContrato() = default;
    // The editor whose content gravar stores (not owned).
    virtual iArmazenarContrato &getModeloContrato(QTextEdit *editor) = 0;
    // Stores the editor's content as the template: the first save inserts
    // the row, later saves replace it; one operation, a notice after commit.
    // A failure shows its error box and ends the caller's action silently.
    virtual void gravar() = 0;
    // Loads the stored template into the editor, replacing its content
    // (rich text, or plain text when it is not RTF); no row leaves it empty.
    virtual iArmazenarContrato &retornarModeloContrato(QTextEdit *editor) = 0;
};
