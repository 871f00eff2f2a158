/*
 * Turns text into barcode modules, true for a bar or dark square, with no sizes and no quiet
 * margin around them. EAN-13 input goes through ean13Texto, which checks or completes the digits,
 * before the tables are consulted; Code 128 first builds a list of symbol values and then expands
 * it into bars. The QR matrix is copied out of libqrencode. Input that cannot be encoded gives an
 * empty result, not an error, so callers test for that before drawing.
 */
#include "Relatorio.Barras.h"
#include <qrencode.h>
#include <array>

namespace relatorio::barras {

namespace {

    // EanR is EanL with bars and spaces swapped, and EanG is EanR read backwards: for 0, 0001101
    // gives 1110010 and then 0100111.
    const char *const EanL[10] = {
        "0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};
    const char *const EanG[10] = {
        "0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001", "0010111"};
    const char *const EanR[10] = {
        "1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100", "1001000", "1110100"};
    // Which of the six left digits use the G set, by the first digit.
    const char *const EanParidade[10] = {
        "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

    void acrescentar(std::vector<bool> &m, const char *bits)
    {
        for (const char *c = bits; *c; ++c)
            m.push_back(*c == '1');
    }

    // Accepts ASCII digits only, so that digitValue() can index the tables from 0 to 9; empty text
    // is refused.
    bool soDigitos(const QString &s)
    {
        for (const QChar c : s)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return !s.isEmpty();
    }

    // Bar and space widths of the 107 Code 128 symbols; 106 is the stop.
    const char *const Code128[107] = {"212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",
        "132212", "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211",
        "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
        "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113",
        "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113",
        "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
        "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112",
        "142211", "241211", "221114", "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112",
        "124211", "411212", "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
        "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
    // These values are indexes into Code128. A value's meaning depends on the set in force: 99
    // switches to set C from A or B, but inside C it is the digit pair 99.
    enum { CodeC = 99, CodeB = 100, CodeA = 101, StartA = 103, StartB = 104, StartC = 105, Stop = 106 };

    int digitosSeguidos(const QString &t, int i)
    {
        int n = 0;
        while (i + n < t.size() && t.at(i + n) >= QLatin1Char('0') && t.at(i + n) <= QLatin1Char('9'))
            ++n;
        return n;
    }

} // namespace

// Weights alternate 1 and 3 from the left: 123456789012 sums to 92, so the digit is 8. The outer
// modulo turns 10 into 0. The text must hold at least 12 digits; a thirteenth is ignored.
int ean13DigitoVerificador(const QString &doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += doze.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - soma % 10) % 10;
}

QString ean13Texto(const QString &digitos)
{
    if (!soDigitos(digitos))
        return {};
    if (digitos.size() == 12)
        return digitos + QString::number(ean13DigitoVerificador(digitos));
    if (digitos.size() == 13 && ean13DigitoVerificador(digitos) == digitos.at(12).digitValue())
        return digitos;
    return {};
}

std::vector<bool> ean13(const QString &digitos)
{
    const QString t = ean13Texto(digitos);
    if (t.isEmpty())
        return {};
    std::vector<bool> m;
    m.reserve(95);
    acrescentar(m, "101");
    // The first digit has no bars of its own; it is carried by the choice of L or G for the next
    // six. A first digit 1 gives LLGLGG, so the third, fifth and sixth of them use G.
    const char *paridade = EanParidade[t.at(0).digitValue()];
    for (int i = 1; i <= 6; ++i) {
        const int d = t.at(i).digitValue();
        acrescentar(m, paridade[i - 1] == 'G' ? EanG[d] : EanL[d]);
    }
    acrescentar(m, "01010");
    for (int i = 7; i <= 12; ++i)
        acrescentar(m, EanR[t.at(i).digitValue()]);
    acrescentar(m, "101");
    return m;
}

std::vector<bool> code128(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    for (const QChar c : texto)
        if (c.unicode() > 127)
            return {};
    std::vector<int> valores;
    int conjunto = 0; // 'A', 'B' or 'C'
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        const int digitos = digitosSeguidos(texto, i);
        // Code set C packs two digits per symbol: worth it for four or more
        // (two or more when the whole text is digits).
        const bool usarC = digitos >= 4 || (digitos == n && n % 2 == 0);
        // An odd run leaves its last digit for sets A or B: "12345" becomes the pairs 12 and 34,
        // then a switch to B for the 5.
        if (usarC) {
            if (conjunto != 'C') {
                valores.push_back(conjunto == 0 ? StartC : CodeC);
                conjunto = 'C';
            }
            const int pares = digitos / 2;
            for (int p = 0; p < pares; ++p, i += 2)
                valores.push_back(texto.at(i).digitValue() * 10 + texto.at(i + 1).digitValue());
            continue;
        }
        const int c = texto.at(i).unicode();
        // Control characters exist in set A alone. Once in A the text stays there while it can, up
        // to code 95; lower case forces B.
        const int quer = c < 32 ? 'A' : (conjunto == 'A' && c < 96 ? 'A' : 'B');
        if (conjunto != quer) {
            valores.push_back(conjunto == 0 ? (quer == 'A' ? StartA : StartB) : (quer == 'A' ? CodeA : CodeB));
            conjunto = quer;
        }
        valores.push_back(quer == 'A' ? (c < 32 ? c + 64 : c - 32) : c - 32);
        ++i;
    }
    // The start symbol and the first one after it both weigh 1, the next 2, and so on. For "12":
    // 105 + 12 = 117, and 117 % 103 = 14.
    int soma = valores.front();
    for (size_t k = 1; k < valores.size(); ++k)
        soma += valores[k] * int(k);
    valores.push_back(soma % 103);
    valores.push_back(Stop);

    std::vector<bool> m;
    for (int v : valores) {
        bool barra = true;
        // Widths alternate bar and space, starting with a bar. The stop symbol has seven widths,
        // not six, so the code ends on a bar.
        for (const char *w = Code128[v]; *w; ++w) {
            for (int k = 0; k < *w - '0'; ++k)
                m.push_back(barra);
            barra = !barra;
        }
    }
    return m;
}

MatrizQr qr(const QString &texto, int nivel)
{
    MatrizQr out;
    const QByteArray bytes = texto.toUtf8();
    if (bytes.isEmpty())
        return out;
    static const QRecLevel niveis[4] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    // Version 0 lets the library pick the smallest symbol that holds the data.
    QRcode *code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
        niveis[std::clamp(nivel, 0, 3)]);
    if (!code)
        return out;
    out.largura = code->width;
    out.modulos.resize(size_t(code->width) * size_t(code->width));
    // The low bit of each byte is the module's colour; the other bits describe its role in the
    // symbol.
    for (size_t k = 0; k < out.modulos.size(); ++k)
        out.modulos[k] = code->data[k] & 1;
    QRcode_free(code);
    return out;
}

} // namespace relatorio::barras
