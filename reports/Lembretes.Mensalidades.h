#pragma once
#include "Colunas.h"
#include "Mensagem.Lembrete.h"
#include <QList>
#include <QSet>
#include <QString>

// The reminders of overdue fees sent from the overdue-fee windows: who is
// reminded of which instalments, the text, and the record of each reminder
// sent (table LEMBRETES_MENSALIDADES).
namespace LembretesMensalidades {

inline const QString canalWhatsApp = QStringLiteral("WhatsApp");

// Who answers for some of the chosen instalments: the student's first
// guardian, or the student when no guardian is registered.
struct Destinatario
{
    int idResponsavel = 0; // 0: the student answers
    QString nome;
    QString whatsapp; // as stored; empty or without digits: no conversation
    QString telefones; // phone and mobile, for a call
    QList<MensagemLembrete::Parcela> parcelas;
    bool temWhatsApp() const;
    QList<int> ids() const;
};

const Colunas::Tabela &colunas();

// The open instalments among the ids, grouped by who answers for them (in
// the order their first instalment was given), with the amount each owes
// today by the fee settings' rule and its PIX code for that amount.
QList<Destinatario> destinatarios(const QList<int> &parcelas);
// The ids that already had a reminder today.
QSet<int> lembradasHoje(const QList<int> &parcelas);
// The reminders' text: the school's, else the program's own.
QString modelo();

// One reminder sent: the guardian, the number it went to and the
// instalments it named.
struct Pedido
{
    int idResponsavel = 0;
    QString responsavel;
    QString contato;
    QString canal = canalWhatsApp;
    QList<int> parcelas;
};
// One operation: the right checked (refused with the system's warning),
// then one row per instalment and the event-log line in one transaction.
void registrar(const Pedido &pedido);

} // namespace LembretesMensalidades
