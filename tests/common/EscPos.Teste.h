#pragma once
// A reader of the bytes a receipt printer receives, written from the
// public ESC/POS command table (Epson's): the commands our receipts use,
// the lines as the paper shows them with the width each takes, the code
// page selected and the cuts. A byte sequence it does not know is an error,
// so a command sent by mistake fails the test that reads it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace EscPos {

struct Linha
{
    QString texto;
    int pontos = 0; // dots wide: font A 12 per character, font B 9, doubled when expanded
};

struct Cupom
{
    QList<Linha> linhas; // each line fed (LF, or the print of ESC d)
    QList<int> paginas; // each ESC t n, in order
    int cortes = 0;
    // Every cut fed the paper to the cutter first (GS V 65 or 66): a cut at
    // once (GS V 0) leaves the last lines printed below the cutter's blade.
    bool corteComAvanco = true;
    bool corteNoInicioDaLinha = true; // every cut came with no text waiting on its line
    bool textoAposCorte = false;
    QString erro; // the first byte sequence not understood
};

// The upper half of code page 850 (IBM PC Multilingual), as far as a
// Portuguese receipt needs it: the byte of each letter.
inline QHash<char, QChar> pagina850()
{
    static const QHash<char, QChar> tabela{
        {char(0x80), u'Ç'}, {char(0x81), u'ü'}, {char(0x82), u'é'}, {char(0x83), u'â'}, {char(0x85), u'à'},
        {char(0x87), u'ç'}, {char(0x88), u'ê'}, {char(0x8a), u'è'}, {char(0x90), u'É'}, {char(0x93), u'ô'},
        {char(0xa0), u'á'}, {char(0xa1), u'í'}, {char(0xa2), u'ó'}, {char(0xa3), u'ú'}, {char(0xa6), u'ª'},
        {char(0xa7), u'º'}, {char(0xb5), u'Á'}, {char(0xb6), u'Â'}, {char(0xb7), u'À'}, {char(0xc6), u'ã'},
        {char(0xc7), u'Ã'}, {char(0xd2), u'Ê'}, {char(0xd6), u'Í'}, {char(0xe0), u'Ó'}, {char(0xe2), u'Ô'},
        {char(0xe4), u'õ'}, {char(0xe5), u'Õ'}, {char(0xe9), u'Ú'},
    };
    return tabela;
}

inline Cupom ler(const QByteArray &b)
{
    Cupom c;
    Linha atual;
    bool fonteB = false;
    int largura = 1;
    int pagina = 0; // the printer's own default, PC437
    bool houveCorte = false;
    const QHash<char, QChar> p850 = pagina850();
    auto alimentar = [&] {
        c.linhas << atual;
        atual = Linha();
    };
    auto erro = [&](qsizetype i, const char *o) {
        if (c.erro.isEmpty())
            c.erro = QStringLiteral("byte %1 (%2): %3").arg(i).arg(QString::fromLatin1(b.mid(i, 4).toHex(' ')), QLatin1String(o));
    };
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto u = uchar(b.at(i));
        auto arg = [&](int n) { return i + n < b.size() ? int(uchar(b.at(i + n))) : -1; };
        if (u == 0x1b) { // ESC
            switch (arg(1)) {
            case '@': // initialise: font A, normal width
                fonteB = false;
                largura = 1;
                i += 1;
                break;
            case 't': // select character code table
                pagina = arg(2);
                c.paginas << pagina;
                i += 2;
                break;
            case '3': // line spacing
            case 'E': // emphasis
            case '-': // underline
                i += 2;
                break;
            case 'M': // character font
                fonteB = (arg(2) & 1) != 0;
                i += 2;
                break;
            case 'd': // print and feed n lines
                alimentar();
                for (int n = 1; n < arg(2); ++n)
                    alimentar();
                i += 2;
                break;
            default:
                erro(i, "ESC unknown");
                i += 1;
            }
            continue;
        }
        if (u == 0x1d) { // GS
            switch (arg(1)) {
            case '!': // character size: width in the high nibble
                largura = (arg(2) >> 4) + 1;
                i += 2;
                break;
            case 'B': // reverse
                i += 2;
                break;
            case 'V': { // cut: 0, 1, 48, 49 at once; 65, 66 feed to the cutter first
                const int m = arg(2);
                const bool comAvanco = m == 65 || m == 66;
                if (!comAvanco && m != 0 && m != 1 && m != 48 && m != 49)
                    erro(i, "GS V unknown mode");
                ++c.cortes;
                if (!comAvanco)
                    c.corteComAvanco = false;
                if (!atual.texto.isEmpty())
                    c.corteNoInicioDaLinha = false;
                houveCorte = true;
                i += comAvanco ? 3 : 2;
                break;
            }
            default:
                erro(i, "GS unknown");
                i += 1;
            }
            continue;
        }
        if (u == '\n') {
            alimentar();
            continue;
        }
        if (u < 0x20) {
            erro(i, "control byte");
            continue;
        }
        QChar letra = QChar(u);
        if (u >= 0x80) {
            if (pagina != 2 || !p850.contains(char(u)))
                erro(i, "byte outside the letters of page 850");
            letra = p850.value(char(u), QChar(0xfffd));
        }
        atual.texto += letra;
        atual.pontos += (fonteB ? 9 : 12) * largura;
        if (houveCorte && !letra.isSpace())
            c.textoAposCorte = true;
    }
    if (!atual.texto.isEmpty())
        c.linhas << atual;
    return c;
}

inline QStringList textos(const Cupom &c)
{
    QStringList t;
    for (const Linha &l : c.linhas)
        t << l.texto;
    return t;
}

} // namespace EscPos
