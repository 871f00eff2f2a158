/*
 * Enciphers text into pairs of hexadecimal digits and back. The first pair is a random start; each
 * later one mixes a character with the pair before it and the next key character. Deciphering must
 * therefore walk the pairs in order with the same key.
 */
#include "UClasse.Criptografia.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include <QRandomGenerator>
#include <algorithm>

TClasseCriptografia::TClasseCriptografia() : FChave(InstallationSettings::cipherKey()) { }

TClasseCriptografia::TClasseCriptografia(QString chave) : FChave(std::move(chave)) { }

std::shared_ptr<iCriptografia> TClasseCriptografia::New() { return std::make_shared<TClasseCriptografia>(); }

namespace {
QString hex2(int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

int lerHex(const QString &src, int pos)
{
    const QString digitos = src.mid(pos, 2);
    int v = 0;
    for (const QChar c : digitos) {
        const int d = c.isDigit()                              ? c.unicode() - '0'
            : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
            : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                                                               : -1;
        // isDigit also accepts decimal digits of other scripts, so the code limit refuses those.
        if (d < 0 || c.unicode() > 127)
            throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(digitos));
        v = v * 16 + d;
    }
    return v;
}
} // namespace

bool TClasseCriptografia::reversivel(const QString &texto)
{
    // Code 0 is out because modulo 255 it enciphers as 255 does, just as 256 enciphers as 1.
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 255; });
}

QString TClasseCriptografia::Criptografia(const QString &Action, const QString &Src)
{
    if (Src.isEmpty() || (Action != QLatin1String("C") && Action != QLatin1String("D")))
        return {};
    // Tested after the empty-text return, so an empty Src gives an empty text even without a key.
    if (FChave.isEmpty())
        throw Exception(QStringLiteral("ERRO! A chave de criptografia da instalação não está configurada"));

    const int keyLen = int(FChave.size());
    int keyPos = 0;
    // The key position cycles through 1..keyLen, advancing before each use.
    auto proximaChave = [&]() -> int {
        keyPos = keyPos < keyLen ? keyPos + 1 : 1;
        return FChave.at(keyPos - 1).unicode();
    };

    QString dest;
    if (Action == QLatin1String("C")) {
        int offset = int(QRandomGenerator::global()->bounded(256));
        dest = hex2(offset);
        for (const QChar c : Src) {
            // With start 10 ("0A"), 'a' (97) and key character 'A' (65): 107 ^ 65 = 42, so the
            // text becomes "0A2A".
            offset = ((offset + c.unicode()) % 255) ^ proximaChave();
            dest += hex2(offset);
        }
        return dest;
    }

    int anterior = lerHex(Src, 0);
    for (int pos = 2; pos < Src.size(); pos += 2) {
        const int valor = lerHex(Src, pos);
        const int t = valor ^ proximaChave();
        // Undoes the modulo. For "0A2A", t is 42 ^ 65 = 107 and 107 - 10 = 97; with a previous
        // value of 200, t = 42 gives 42 - 200 + 255 = 97. Equal values mean 255, not 0.
        const int codigo = anterior < t ? t - anterior : t - anterior + 255;
        dest += QChar(char16_t(codigo));
        anterior = valor;
    }
    return dest;
}
