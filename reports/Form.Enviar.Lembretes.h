#pragma once
#include "Form.Modelo.Base.h"
#include "Lembretes.Mensalidades.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Enviar lembretes": the guardians of the chosen overdue fees, one
// WhatsApp conversation at a time. "Abrir conversa" records the reminder
// and opens the next guardian's conversation with the message written in
// it; the progress reads "3 de 12"; "Parar" ends the sending, keeping what
// was sent. Those without a WhatsApp number are listed apart, with their
// phones, for a call.
class TFormEnviarLembretes : public TFormModeloBase
{
    Q_OBJECT
public:
    TFormEnviarLembretes(const QList<LembretesMensalidades::Destinatario> &destinatarios, const QString &modelo,
        QWidget *parent = nullptr);

    QLabel *lblProgresso = nullptr;
    QLabel *lblDestinatario = nullptr;
    QPlainTextEdit *edtMensagem = nullptr;
    QPushButton *sbAbrirConversa = nullptr;
    QPushButton *sbParar = nullptr;
    QTableWidget *grdSemWhatsApp = nullptr; // "Sem WhatsApp: ligar"

    // How many conversations were opened (and recorded).
    int enviados() const { return m_enviados; }
    int total() const { return int(m_comWhatsApp.size()); }

private:
    void mostrarProximo();
    void sbAbrirConversaClick();

    QList<LembretesMensalidades::Destinatario> m_comWhatsApp;
    QString m_modelo;
    int m_enviados = 0;
};
