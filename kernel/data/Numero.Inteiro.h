#pragma once
#include <QString>
#include <optional>

// Whole numbers as the school types them into a box: an optional sign,
// digits, blanks around.
namespace Inteiro {
// "12", " 12 ", "+3", "-4"; nothing for a blank box, letters, a decimal
// or a number beyond the range of an int.
std::optional<int> ler(const QString &texto);
// "'abc' não é um valor inteiro válido": how a refused whole number reads,
// with the text as it was typed.
QString naoInteiro(const QString &texto);
// The whole number in `texto`; otherwise an Exception that reads as
// naoInteiro(texto), which the handler logs and shows.
int exigir(const QString &texto);
} // namespace Inteiro
