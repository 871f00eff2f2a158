#include "Regra.Media.h"

std::optional<double> RegraMedia::media(const QList<double> &notas, const std::optional<Configuracao> &configuracao)
{
    if (!configuracao)
        return std::nullopt;
    double soma = 0;
    for (double nota : notas)
        soma += nota;
    if (configuracao->somar == QLatin1String("Sim"))
        return soma;
    // A divisor of 0 or below would store an infinite, undefined or
    // sign-flipped average.
    if (!(configuracao->dividirPor > 0))
        return std::nullopt;
    return soma / configuracao->dividirPor;
}

QString RegraMedia::situacao(double media, double mediaAprovacao)
{
    return mediaAprovacao > media ? QStringLiteral("Reprovado") : QStringLiteral("Aprovado");
}
