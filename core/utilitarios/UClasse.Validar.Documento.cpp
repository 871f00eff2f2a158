#include "UClasse.Validar.Documento.h"
#include <array>
#include <span>

namespace {

bool digitoDecimal(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool letraMaiuscula(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Check digit of the leading characters under the given weights; -1 when
// one of them is not allowed. Each character counts as its code minus 48,
// so a digit counts as itself and a letter (allowed in a CNPJ's first
// twelve positions) as 17 for "A" up to 42 for "Z".
int digitoVerificador(const QString &numero, std::span<const int> pesos, bool aceitaLetras)
{
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const QChar c = numero.at(int(i));
        if (!digitoDecimal(c) && !(aceitaLetras && letraMaiuscula(c)))
            return -1;
        soma += (c.unicode() - u'0') * pesos[i];
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool todosIguais(const QString &numero)
{
    for (const QChar c : numero)
        if (c != numero.front())
            return false;
    return true;
}

// The two check digits, always decimal, after the base; letters in the base
// only where allowed (the CNPJ's twelve leading positions).
bool confere(const QString &numero, std::span<const int> pesos1, std::span<const int> pesos2, bool aceitaLetras)
{
    if (todosIguais(numero))
        return false;
    const int n = int(numero.size());
    if (!digitoDecimal(numero.at(n - 2)) || !digitoDecimal(numero.at(n - 1)))
        return false;
    const int dv1 = digitoVerificador(numero, pesos1, aceitaLetras);
    const int dv2 = digitoVerificador(numero, pesos2, aceitaLetras);
    if (dv1 < 0 || dv2 < 0)
        return false;
    return dv1 == numero.at(n - 2).digitValue() && dv2 == numero.at(n - 1).digitValue();
}

// Letters as the CNPJ edits give them: in upper case. Only a to z change,
// so the text keeps its length.
QString letrasMaiusculas(QString texto)
{
    for (QChar &c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    return texto;
}

constexpr std::array<int, 9> PesosCpf1{10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 10> PesosCpf2{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 12> PesosCnpj1{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 13> PesosCnpj2{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

} // namespace

std::shared_ptr<iValidarDocumento> TValidarDocumento::New() { return std::make_shared<TValidarDocumento>(); }

bool TValidarDocumento::getDocumento(const QString &value)
{
    QString numero = value;
    for (const QChar separador : {u'/', u'-', u'.', u',', u'\\'})
        numero.remove(separador);
    if (numero.size() == 11)
        return confere(numero, PesosCpf1, PesosCpf2, false);
    if (numero.size() == 14)
        return confere(letrasMaiusculas(numero), PesosCnpj1, PesosCnpj2, true);
    return false;
}
