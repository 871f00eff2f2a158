#pragma once
#include <QList>
#include <QString>
#include <optional>

// How the school turns a period's marks into an average and a result: the
// marks are added up; SOMAR exactly "Sim" keeps the sum, anything else
// divides it by DIVIDIR_POR (how many marks there are plays no part). An
// average at or above the pass mark passes. Nothing is rounded.
namespace RegraMedia {

// The grade settings in force (the CONFIG_NOTAS row with the highest ID).
struct Configuracao
{
    double mediaAprovacao = 0;
    QString somar;
    double dividirPor = 0;
};

// The average of the marks; none when the settings cannot give one (no
// settings row, or a division by zero or by a negative divisor).
std::optional<double> media(const QList<double> &notas, const std::optional<Configuracao> &configuracao);
// "Aprovado" at or above the pass mark, else "Reprovado".
QString situacao(double media, double mediaAprovacao);

} // namespace RegraMedia
