#include "UClasse.Validar.Documento.h"
#include <array>
#include <span>

namespace {

bool digitoDecimal(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Check digit of the leading characters under the given weights; -1 when
// one of them is not a decimal digit.
int digitoVerificador(const QString &numero, std::span<const int> pesos)
{
    int soma = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const QChar c = numero.at(int(i));
        if (!digitoDecimal(c))
            return -1;
        soma += c.digitValue() * pesos[i];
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

bool confere(const QString &numero, std::span<const int> pesos1, std::span<const int> pesos2)
{
    if (todosIguais(numero))
        return false;
    const int n = int(numero.size());
    const int dv1 = digitoVerificador(numero, pesos1);
    const int dv2 = digitoVerificador(numero, pesos2);
    if (dv1 < 0 || dv2 < 0 || !digitoDecimal(numero.at(n - 2)) || !digitoDecimal(numero.at(n - 1)))
        return false;
    return dv1 == numero.at(n - 2).digitValue() && dv2 == numero.at(n - 1).digitValue();
}

constexpr std::array<int, 9> PesosCpf1{10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 10> PesosCpf2{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 12> PesosCnpj1{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 13> PesosCnpj2{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

} // namespace

std::shared_ptr<iValidarDocumento> TValidarDocumento::New()
{
    return std::make_shared<TValidarDocumento>();
}

bool TValidarDocumento::getDocumento(const QString &value)
{
    QString numero = value;
    for (const QChar separador : {u'/', u'-', u'.', u',', u'\\'})
        numero.remove(separador);
    if (numero.size() == 11)
        return confere(numero, PesosCpf1, PesosCpf2);
    if (numero.size() == 14)
        return confere(numero, PesosCnpj1, PesosCnpj2);
    return false;
}
