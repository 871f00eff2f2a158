#pragma once
// Barcode symbols the report engine draws: the modules of EAN-13 and
// Code 128 bars and the dark-module matrix of a QR code.
#include <QString>
#include <vector>

namespace relatorio::barras {

// 95 modules (true = bar) for 12 digits (the check digit is added) or 13
// digits whose check digit is right; empty for anything else.
std::vector<bool> ean13(const QString &digitos);
// The 13 digits printed under an EAN-13 symbol, or empty.
QString ean13Texto(const QString &digitos);
// Check digit of 12 digits.
int ean13DigitoVerificador(const QString &doze);

// Modules of a Code 128 symbol (start, data, check and stop symbols), using
// code set C for runs of digits; empty for text outside ASCII or empty text.
std::vector<bool> code128(const QString &texto);

// A QR code of the text (UTF-8, byte mode) at error-correction level 0..3
// (L, M, Q, H): width x width modules, row by row, true = dark. Empty when
// the text is empty or too long for a QR code.
struct MatrizQr
{
    int largura = 0;
    std::vector<bool> modulos;
    bool escuro(int x, int y) const { return modulos[size_t(y) * size_t(largura) + size_t(x)]; }
};
MatrizQr qr(const QString &texto, int nivel);

} // namespace relatorio::barras
