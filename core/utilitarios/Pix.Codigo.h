#pragma once
#include "Money.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The static PIX payment code (the "BR Code" a banking app reads from a QR
// or from the pasted "PIX copia e cola" text): EMV merchant-presented fields,
// each an ID of two digits, the value's length in two digits and the value,
// closed by field 63, a CRC16/CCITT-FALSE over everything before its four
// hex digits. No screen, no table: the fee code that reads the settings is
// finance's (Pix.Mensalidade.h).
namespace Pix {

// What one code asks for. gerar() puts every text into the form the code
// carries (see the functions below), so a code read back by ler() holds the
// texts as printed.
struct Cobranca
{
    QString chave; // the receiver's PIX key
    QString descricao; // optional short text the payer's app shows
    Money valor; // rounded to centavos; zero: no amount, the payer types it
    QString nome; // receiver's name, at most 25 characters in the code
    QString cidade; // receiver's city, at most 15 characters in the code
    QString txid; // names the charge (an instalment's ID), at most 25 letters and digits
};

enum class TipoChave { Invalida, Cpf, Cnpj, Email, Telefone, Aleatoria };

// The kind of key a text is: a CPF or CNPJ with valid check digits (with or
// without ".", "-" and "/"), an e-mail, a phone "+55" followed by the area
// code and the number (blanks, "(", ")" and "-" allowed), or a random key
// in its 36-character form (8-4-4-4-12 hex digits).
TipoChave tipoChave(const QString &chave);

// The key as the code carries it: a CPF or CNPJ as its characters without
// separators, an e-mail in lower case, a phone as "+55" and digits, a
// random key in lower case. An invalid key comes back trimmed, unchanged.
QString normalizarChave(const QString &chave);

// A name or a city as the code carries it: upper case, accents removed,
// only printable ASCII, blanks collapsed, at most `maximo` characters.
QString textoDoCodigo(const QString &texto, int maximo);

// A transaction id as the code carries it: its letters (unaccented, upper
// case) and digits, at most 25; "***" when none is left (the code then names
// no charge).
QString identificador(const QString &texto);

// CRC16/CCITT-FALSE: polynomial 0x1021, start 0xFFFF, no reflection, no
// final xor.
quint16 crc16(const QByteArray &dados);

// The whole code, CRC included. Refuses (Exception, in Portuguese) an
// invalid key, a negative amount, or an empty name or city.
QString gerar(const Cobranca &cobranca);

// One field: its two-digit ID and its value (a template's value holds its
// own fields: lerCampos() reads them too).
struct Campo
{
    QString id;
    QString valor;
};

// The fields of a text, in order; nothing when a length is not two digits,
// runs past the end, or the text is not plain ASCII (the reason in *erro).
// montarCampos(*lerCampos(t)) == t.
std::optional<QList<Campo>> lerCampos(const QString &texto, QString *erro = nullptr);
QString montarCampos(const QList<Campo> &campos);

// A whole code read and checked: the format indicator first, the PIX
// account (ID 26, GUI "br.gov.bcb.pix") with a valid key, currency 986,
// country BR, the CRC last and right. Nothing (the reason in *erro)
// otherwise. For a code gerar() made, gerar(*ler(c)) == c.
std::optional<Cobranca> ler(const QString &codigo, QString *erro = nullptr);

} // namespace Pix
