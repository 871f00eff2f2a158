/*
 * Writes numbers as Portuguese words, building them up from digits to groups of three and then to
 * the whole number. ValorPorExtenso splits an amount into reais and centavos and words each part,
 * while the two valorPorExtensoSimples overloads go through simples, which adds the sign and the
 * word for zero. All of them rely on porGrupos for the whole part, and it needs a number within
 * MaiorValor. A number beyond the limit yields a message as the returned text, not an exception.
 */
#include "UClasse.Valor.Por.Extenso.h"
#include <array>
#include <cmath>

namespace {

// Only the words for 1 and 2 differ between the genders; the tables for 10 to 19, the tens and the
// hundreds are shared.
enum class Genero { Masculino, Feminino };

// In the tables of units, tens and hundreds the digit itself is the index, so the entries without
// a word of their own stay as empty strings to keep the others in place.
const std::array<QString, 10> UnidadesMasculino{QString(), QStringLiteral("um"), QStringLiteral("dois"),
    QStringLiteral("três"), QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis"),
    QStringLiteral("sete"), QStringLiteral("oito"), QStringLiteral("nove")};
const std::array<QString, 10> UnidadesFeminino{QString(), QStringLiteral("uma"), QStringLiteral("duas"),
    QStringLiteral("três"), QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis"),
    QStringLiteral("sete"), QStringLiteral("oito"), QStringLiteral("nove")};
const std::array<QString, 10> DezADezenove{QStringLiteral("dez"), QStringLiteral("onze"), QStringLiteral("doze"),
    QStringLiteral("treze"), QStringLiteral("quatorze"), QStringLiteral("quinze"), QStringLiteral("dezesseis"),
    QStringLiteral("dezessete"), QStringLiteral("dezoito"), QStringLiteral("dezenove")};
const std::array<QString, 10> Dezenas{QString(), QString(), QStringLiteral("vinte"), QStringLiteral("trinta"),
    QStringLiteral("quarenta"), QStringLiteral("cinquenta"), QStringLiteral("sessenta"), QStringLiteral("setenta"),
    QStringLiteral("oitenta"), QStringLiteral("noventa")};
const std::array<QString, 10> Centenas{QString(), QStringLiteral("cento"), QStringLiteral("duzentos"),
    QStringLiteral("trezentos"), QStringLiteral("quatrocentos"), QStringLiteral("quinhentos"),
    QStringLiteral("seiscentos"), QStringLiteral("setecentos"), QStringLiteral("oitocentos"),
    QStringLiteral("novecentos")};
// Index = group position: 1 thousands, 2 millions, 3 billions, 4 trillions.
const std::array<QString, 5> EscalaSingular{
    QString(), QStringLiteral("mil"), QStringLiteral("milhão"), QStringLiteral("bilhão"), QStringLiteral("trilhão")};
const std::array<QString, 5> EscalaPlural{
    QString(), QStringLiteral("mil"), QStringLiteral("milhões"), QStringLiteral("bilhões"), QStringLiteral("trilhões")};

constexpr quint64 MaiorValor = 999999999999999ULL; // fifteen digits

const QString &unidade(int n, Genero genero)
{
    return genero == Genero::Feminino ? UnidadesFeminino[n] : UnidadesMasculino[n];
}

// 1 to 99: "dezenove", "vinte e um".
QString ateNoventaENove(int n, Genero genero)
{
    if (n < 10)
        return unidade(n, genero);
    if (n < 20)
        return DezADezenove[n - 10];
    // From 20 up, n / 10 is 2 to 9, so the two empty entries of Dezenas are not reached.
    QString w = Dezenas[n / 10];
    if (n % 10 != 0)
        w += QStringLiteral(" e ") + unidade(n % 10, genero);
    return w;
}

// One group of three digits, 1 to 999.
QString grupo(int h, Genero genero)
{
    // Exactly 100 has its own word and must be caught first; the table's "cento" is for 101 to
    // 199, as in "cento e um".
    if (h == 100)
        return QStringLiteral("cem");
    QString w;
    if (h / 100 != 0)
        w = Centenas[h / 100];
    if (h % 100 != 0) {
        if (!w.isEmpty())
            w += QStringLiteral(" e ");
        w += ateNoventaENove(h % 100, genero);
    }
    return w;
}

// The whole number by groups of three digits joined by ", ", each group
// with its own scale word. n is at most fifteen digits long.
QString porGrupos(quint64 n, Genero genero)
{
    QString r;
    // Takes the groups from the lowest up and puts each in front of the text so far; 1234000 gives
    // "duzentos e trinta e quatro mil", then "um milhão, duzentos e trinta e quatro mil". Empty
    // groups are skipped but still advance i, which keeps the scale words right. Fifteen digits
    // make i at most 4, the last index of the scale tables. Zero returns an empty text.
    for (int i = 0; n != 0; ++i, n /= 1000) {
        const int h = int(n % 1000);
        if (h == 0)
            continue;
        QString w = grupo(h, genero);
        if (i > 0)
            w += QLatin1Char(' ') + (h == 1 ? EscalaSingular[i] : EscalaPlural[i]);
        r = r.isEmpty() ? w : w + QStringLiteral(", ") + r;
    }
    return r;
}

QString simples(qint64 n, Genero genero)
{
    if (n == 0)
        return QStringLiteral("zero");
    // Negating after the conversion to unsigned also gives the right magnitude for the smallest
    // qint64, whose negation would overflow as a signed number.
    const quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
    if (a > MaiorValor)
        return TObertValorPorExtenco::mensagemLimite();
    // No rule of the old system covered negatives; they read as "menos ...".
    return (n < 0 ? QStringLiteral("menos ") : QString()) + porGrupos(a, genero);
}

} // namespace

const QString &TObertValorPorExtenco::mensagemLimite()
{
    static const QString texto = QStringLiteral("Erro: valor superior a 999 trilhões.");
    return texto;
}

std::shared_ptr<iObterValorPorExtenso> TObertValorPorExtenco::New()
{
    return std::make_shared<TObertValorPorExtenco>();
}

QString TObertValorPorExtenco::ValorPorExtenso(Money valor)
{
    if (valor.isZero())
        return QStringLiteral("zero");
    const bool negativo = valor < Money();
    const quint64 unidades = negativo ? 0 - quint64(valor.units()) : quint64(valor.units());
    quint64 reais = unidades / Money::Scale;
    // Centavos rounded to the nearest, ties to even (1,125 gives 12); 99,5
    // centavos or more carry into the reais rather than reading "cem centavos".
    const quint64 fracao = unidades % Money::Scale;
    // A unit is 1/10000 of a real, so 100 units make a centavo. For 1,135 the fraction is 1350: 13
    // centavos and a rest of 50, an exact tie, and the odd 13 goes up to 14.
    quint64 centavos = fracao / 100;
    const quint64 resto = fracao % 100;
    if (resto > 50 || (resto == 50 && centavos % 2 != 0))
        ++centavos;
    if (centavos == 100) {
        ++reais;
        centavos = 0;
    }
    if (reais > MaiorValor)
        return mensagemLimite();

    QString r = porGrupos(reais, Genero::Masculino);
    if (!r.isEmpty()) {
        // The last groups decide the ending: 2000 reads "dois mil reais", but 2000000, with its
        // six lowest digits zero, reads "dois milhões de reais".
        if (reais % 1000 == 1)
            r += QStringLiteral(" real");
        else if (reais % 1000000 != 0)
            r += QStringLiteral(" reais");
        else
            r += QStringLiteral(" de reais"); // only millions and larger groups
    }
    if (centavos != 0) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += centavos == 1 ? QStringLiteral("um centavo")
                           : ateNoventaENove(int(centavos), Genero::Masculino) + QStringLiteral(" centavos");
    }
    // A non-zero amount of at most half a centavo rounds to nothing and leaves r empty; the test
    // keeps a lone "menos" from being returned.
    if (negativo && !r.isEmpty())
        r.prepend(QStringLiteral("menos "));
    return r;
}

QString TObertValorPorExtenco::valorPorExtensoSimples(double valor)
{
    if (valor == 0)
        return QStringLiteral("zero");
    // Must come before the cast below, which is undefined for NaN, infinities and values outside
    // qint64. NaN and infinities also give the limit message.
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) // sixteen digits or more
        return mensagemLimite();
    const qint64 inteiro = qint64(std::trunc(valor));
    // A fraction alone (0,5) has no whole part to write.
    return inteiro == 0 ? QString() : simples(inteiro, Genero::Masculino);
}

QString TObertValorPorExtenco::valorPorExtensoSimples(int valor) { return simples(valor, Genero::Feminino); }
