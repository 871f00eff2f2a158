#include "UClasse.Gerar.Codigo.Barras.h"
#include "Errors.h"
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <array>

namespace {

// The standard EAN-13 digit patterns: set A (L), set B (G) and set C (R).
const std::array<const char *, 10> ConjuntoA{
    "0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"};
const std::array<const char *, 10> ConjuntoB{
    "0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001", "0010111"};
const std::array<const char *, 10> ConjuntoC{
    "1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100", "1001000", "1110100"};
// Sets of digits 2 to 7, chosen by the first digit.
const std::array<const char *, 10> Paridade{
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

int digito(const QString &codigo, int posicao)
{
    const QChar c = posicao < codigo.size() ? codigo.at(posicao) : QChar();
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw Exception(QStringLiteral("'%1' não é um número inteiro válido").arg(c.isNull() ? QString() : QString(c)));
    return c.digitValue();
}

// Delphi's TextOut: the text's cell, top left at (x, y), filled with the brush.
void escrever(QPainter &p, int x, int y, const QString &texto)
{
    const QFontMetrics fm = p.fontMetrics();
    const QRect celula(x, y, fm.horizontalAdvance(texto), fm.height());
    p.fillRect(celula, p.brush());
    p.drawText(celula, Qt::AlignLeft | Qt::AlignTop, texto);
}

// Module n (1 to 95) is the column x = 9 + n, 50 pixels high, or 55 for
// the guard modules so that they reach into the digit row. Spaces are
// painted white too, so the whole bar area is repainted.
void barras(QPainter &p, const QString &modulos)
{
    for (int n = 1; n <= modulos.size(); ++n) {
        const bool guarda = n <= 3 || (n >= 46 && n <= 50) || (n >= 93 && n <= 95);
        const QColor cor = modulos.at(n - 1) == QLatin1Char('0') ? Qt::white : Qt::black;
        p.fillRect(QRect(9 + n, 0, 1, guarda ? 55 : 50), cor);
    }
}

} // namespace

std::shared_ptr<iGerarCodigoBarras> TClasseGerarCodigoBarras::New()
{
    return std::make_shared<TClasseGerarCodigoBarras>();
}

QString TClasseGerarCodigoBarras::EAN13(const QString &codigo)
{
    // From the twelfth digit back to the first, weights 3 and 1 alternately.
    int soma = 0;
    for (int i = 11; i >= 0; --i)
        soma += digito(codigo, i) * ((11 - i) % 2 == 0 ? 3 : 1);
    const int dv = (soma / 10 + 1) * 10 - soma;
    return QString::number(dv == 10 ? 0 : dv);
}

QString TClasseGerarCodigoBarras::exibirCodigo()
{
    QString codigo;
    for (int i = 0; i < 12; ++i)
        codigo += QChar(u'0' + QRandomGenerator::global()->bounded(9)); // 0 to 8
    return codigo + EAN13(codigo);
}

QString TClasseGerarCodigoBarras::modulosEAN13(const QString &codigo)
{
    // A first character that is not a digit picks the parity of 0.
    const QChar primeiro = codigo.isEmpty() ? QChar() : codigo.at(0);
    const int p = primeiro >= QLatin1Char('0') && primeiro <= QLatin1Char('9') ? primeiro.digitValue() : 0;
    const QString conjuntos = QLatin1String(Paridade[p]) + QStringLiteral("CCCCCC");
    QString modulos = QStringLiteral("101");
    for (int i = 0; i < 12; ++i) {
        const int d = digito(codigo, i + 1);
        const QChar conjunto = conjuntos.at(i);
        modulos += QLatin1String(conjunto == u'A' ? ConjuntoA[d] : conjunto == u'B' ? ConjuntoB[d] : ConjuntoC[d]);
        if (i == 5)
            modulos += QStringLiteral("01010");
    }
    return modulos + QStringLiteral("101");
}

void TClasseGerarCodigoBarras::GeraBarrasEAN13(const QString &codigo, QPaintDevice &canvas)
{
    const QString modulos = modulosEAN13(codigo); // raises before anything is drawn
    QPainter p(&canvas);
    QFont fonte = p.font();
    fonte.setPointSize(10);
    p.setFont(fonte);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    escrever(p, 2, 51, codigo.left(1));
    escrever(p, 13, 51, codigo.mid(1, 6));
    escrever(p, 60, 51, codigo.mid(7, 6));
    barras(p, modulos);
}

iGerarCodigoBarras &TClasseGerarCodigoBarras::DesenhaBarras(const QString &modulos, QPaintDevice &canvas)
{
    QPainter p(&canvas);
    barras(p, modulos);
    return *this;
}
