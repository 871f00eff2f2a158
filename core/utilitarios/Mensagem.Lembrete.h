#pragma once
#include "Money.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The reminder a guardian receives about overdue fees, written from the
// school's text with tags. One message names every instalment the guardian
// is reminded of: the lines between [PARCELAS] and [/PARCELAS] are written
// once per instalment with its own values. Outside that block an
// instalment's tag lists the values of all of them ("ANA e JOÃO"), [TOTAL]
// is what they owe together today. A line whose only content is the
// PIX code is left out when the school has no PIX key.
namespace MensagemLembrete {

struct Parcela
{
    int id = 0;
    QString aluno;
    int numero = 0;
    int quantidade = 0;
    QDate vencimento;
    Money valorHoje; // the amount with interest and fine as of today
    QString pix; // the PIX copia e cola for that amount; empty without a key
};

inline const QString tagResponsavel = QStringLiteral("[RESPONSAVEL]");
inline const QString tagAluno = QStringLiteral("[ALUNO]");
inline const QString tagParcela = QStringLiteral("[PARCELA]");
inline const QString tagVencimento = QStringLiteral("[VENCIMENTO]");
inline const QString tagValor = QStringLiteral("[VALOR]");
inline const QString tagPix = QStringLiteral("[PIX]");
inline const QString tagTotal = QStringLiteral("[TOTAL]");
inline const QString inicioParcelas = QStringLiteral("[PARCELAS]");
inline const QString fimParcelas = QStringLiteral("[/PARCELAS]");

// Every tag with what it becomes, for the register's help text.
QString legenda();
// The text a school starts from.
QString padrao();
// The message for one guardian and the instalments, in the order given.
QString compor(const QString &modelo, const QString &responsavel, const QList<Parcela> &parcelas);

} // namespace MensagemLembrete
