/*
 * Writes and reads the text of a static PIX code as nested fields of ID, length and value. gerar()
 * checks and normalizes the charge, builds the fields with campo() and closes the text with
 * crc16(). ler() goes the other way: lerCampos() splits the text, the CRC is compared, and the
 * values then fill a Cobranca. Both share the size limits and tipoChave(). gerar() refuses by
 * throwing, while ler() returns nothing and puts the reason in *erro.
 */
#include "Pix.Codigo.h"
#include "Errors.h"
#include "UClasse.Validar.Documento.h"
#include <QRegularExpression>
#include <QSet>

namespace Pix {

namespace {

const QString guiPix = QStringLiteral("br.gov.bcb.pix");
constexpr int maximoCampo = 99; // two digits of length
constexpr int maximoNome = 25;
constexpr int maximoCidade = 15;
constexpr int maximoTxid = 25;
// Room for ten digits, the point and two decimals, as in 9999999999.99; the pattern ler() applies
// to field 54 allows the same.
constexpr int maximoValor = 13;
// What field 26 leaves for a key out of its 99 characters: the GUI field takes 4 + 14 = 18, and
// the key's own ID and length take 4.
constexpr int maximoEmail = 77;

bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Accents off ("ção" -> "cao") and only printable ASCII kept.
QString semAcentos(const QString &texto)
{
    QString saida;
    const QString decomposto = texto.normalized(QString::NormalizationForm_KD);
    saida.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
            saida.append(c);
        else if (c.isSpace())
            saida.append(QLatin1Char(' '));
    }
    return saida;
}

// Builds one field with its length padded to two digits: ID "59" and "MARIA" give "5905MARIA". A
// value over 99 characters would need a third length digit, and a reader would then lose its place
// in everything after it, so it throws.
QString campo(const QString &id, const QString &valor)
{
    if (valor.size() > maximoCampo)
        throw Exception(QStringLiteral("ERRO! O campo %1 do código PIX tem mais de %2 caracteres.").arg(id).arg(maximoCampo));
    return id + QStringLiteral("%1").arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

QString hex4(quint16 crc) { return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper(); }

QString textoValor(Money valor)
{
    // Rounding comes first because the division drops whatever lies below a centavo. An amount of
    // 12.5 becomes 1250 centavos and prints as "12.50". gerar() refuses negative amounts before
    // calling this, since a negative remainder would print its own minus sign after the point.
    const qint64 centavos = valor.roundedToCents().units() / (Money::Scale / 100);
    return QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

std::optional<Cobranca> recusa(QString *erro, const QString &motivo)
{
    if (erro)
        *erro = motivo;
    return std::nullopt;
}

// Separators a CPF or CNPJ is typed with.
QString semSeparadores(const QString &texto)
{
    QString saida;
    for (const QChar c : texto)
        if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/'))
            saida.append(c);
    return saida;
}

// A phone as typed: "+55 (11) 98765-4321" -> "+5511987654321".
QString telefoneCompacto(const QString &texto)
{
    QString saida;
    for (const QChar c : texto)
        if (!c.isSpace() && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('-'))
            saida.append(c);
    return saida;
}

} // namespace

// Tries the most distinctive shapes first. An "@" or a leading "+" settles the kind, so a
// malformed e-mail or phone is invalid and is not tried as a document. Eleven bare digits are
// therefore judged as a CPF; a phone needs its "+55".
TipoChave tipoChave(const QString &chave)
{
    static const QRegularExpression aleatoria(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    static const QRegularExpression email(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    static const QRegularExpression telefone(QStringLiteral("^\\+55[0-9]{10,11}$"));
    const QString texto = chave.trimmed();
    if (texto.isEmpty())
        return TipoChave::Invalida;
    if (aleatoria.match(texto).hasMatch())
        return TipoChave::Aleatoria;
    if (texto.contains(QLatin1Char('@')))
        return texto.size() <= maximoEmail && email.match(texto).hasMatch() ? TipoChave::Email : TipoChave::Invalida;
    if (texto.startsWith(QLatin1Char('+')))
        return telefone.match(telefoneCompacto(texto)).hasMatch() ? TipoChave::Telefone : TipoChave::Invalida;
    const QString documento = semSeparadores(texto).toUpper();
    if (documento.size() != 11 && documento.size() != 14)
        return TipoChave::Invalida;
    if (!TValidarDocumento::New()->getDocumento(documento))
        return TipoChave::Invalida;
    // A letter is tolerated only in the 14-character form; a document of 11 characters must be all
    // digits.
    if (documento.size() == 11)
        return std::all_of(documento.begin(), documento.end(), digito) ? TipoChave::Cpf : TipoChave::Invalida;
    return TipoChave::Cnpj;
}

QString normalizarChave(const QString &chave)
{
    const QString texto = chave.trimmed();
    switch (tipoChave(texto)) {
    case TipoChave::Cpf:
    case TipoChave::Cnpj:
        return semSeparadores(texto).toUpper();
    case TipoChave::Email:
    case TipoChave::Aleatoria:
        return texto.toLower();
    case TipoChave::Telefone:
        return telefoneCompacto(texto);
    case TipoChave::Invalida:
        break;
    }
    return texto;
}

QString textoDoCodigo(const QString &texto, int maximo)
{
    // The second trim is needed because the cut can fall right after a word: "São Caetano do Sul"
    // cut at 15 is "SAO CAETANO DO " and loses its last blank.
    return semAcentos(texto).simplified().toUpper().left(maximo).trimmed();
}

QString identificador(const QString &texto)
{
    QString saida;
    for (const QChar c : semAcentos(texto))
        if (digito(c) || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z')))
            saida.append(c.toUpper());
    saida.truncate(maximoTxid);
    // The placeholder survives a round trip: ler() returns "***" as the txid, no letter or digit
    // is found in it here, and "***" is written again.
    return saida.isEmpty() ? QStringLiteral("***") : saida;
}

quint16 crc16(const QByteArray &dados)
{
    quint16 crc = 0xFFFF;
    for (const char byte : dados) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString gerar(const Cobranca &cobranca)
{
    if (tipoChave(cobranca.chave) == TipoChave::Invalida)
        throw Exception(QStringLiteral("ERRO! A chave PIX \"%1\" não é um CPF, CNPJ, e-mail, telefone (+55) "
                                       "ou chave aleatória válida.")
                            .arg(cobranca.chave.trimmed()));
    if (cobranca.valor < Money())
        throw Exception(QStringLiteral("ERRO! O valor do código PIX não pode ser negativo."));
    // Emptiness is tested after the conversion, since a name made only of characters with no ASCII
    // form is reduced to nothing.
    const QString nome = textoDoCodigo(cobranca.nome, maximoNome);
    const QString cidade = textoDoCodigo(cobranca.cidade, maximoCidade);
    if (nome.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o nome da empresa para gerar o código PIX."));
    if (cidade.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe a cidade da empresa para gerar o código PIX."));
    const QString valor = textoValor(cobranca.valor);
    if (valor.size() > maximoValor)
        throw Exception(QStringLiteral("ERRO! O valor do código PIX passa do limite."));

    QString conta = campo(QStringLiteral("00"), guiPix) + campo(QStringLiteral("01"), normalizarChave(cobranca.chave));
    // The description takes what the account field leaves of its 99 characters.
    const int livre = maximoCampo - int(conta.size()) - 4;
    // With a 36-character random key the account holds 18 + 40 = 58 characters, so 99 - 58 - 4
    // leaves 37 for the description. A 77-character e-mail fills all 99, and qMax turns the
    // resulting -4 into no description.
    const QString descricao = semAcentos(cobranca.descricao).simplified().left(qMax(0, livre)).trimmed();
    if (!descricao.isEmpty())
        conta += campo(QStringLiteral("02"), descricao);

    QString codigo = campo(QStringLiteral("00"), QStringLiteral("01")) + campo(QStringLiteral("26"), conta)
        + campo(QStringLiteral("52"), QStringLiteral("0000")) + campo(QStringLiteral("53"), QStringLiteral("986"));
    // Tests the rounded amount, so a fraction that rounds to zero centavos leaves field 54 out
    // instead of writing 0.00.
    if (!cobranca.valor.roundedToCents().isZero())
        codigo += campo(QStringLiteral("54"), valor);
    codigo += campo(QStringLiteral("58"), QStringLiteral("BR")) + campo(QStringLiteral("59"), nome)
        + campo(QStringLiteral("60"), cidade)
        + campo(QStringLiteral("62"), campo(QStringLiteral("05"), identificador(cobranca.txid)))
        + QStringLiteral("6304");
    // The text already ends in "6304", the CRC field's ID and length, because the checksum covers
    // them too; ler() matches this by leaving out only the last four characters.
    return codigo + hex4(crc16(codigo.toLatin1()));
}

// Splits one level only; a template's value comes back whole and needs its own call. An empty text
// gives an empty list, not a refusal, and *erro is written only on refusal.
std::optional<QList<Campo>> lerCampos(const QString &texto, QString *erro)
{
    QList<Campo> campos;
    qsizetype i = 0;
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            if (erro)
                *erro = QStringLiteral("O código PIX tem caracteres fora do padrão.");
            return std::nullopt;
        }
    // Each turn consumes one whole field: "5303986" yields ID 53 and value 986, and i moves from 0
    // to 7. A length of 00 gives an empty value.
    while (i < texto.size()) {
        if (texto.size() - i < 4 || !digito(texto.at(i)) || !digito(texto.at(i + 1)) || !digito(texto.at(i + 2))
            || !digito(texto.at(i + 3))) {
            if (erro)
                *erro = QStringLiteral("O código PIX tem um campo sem identificação ou tamanho na posição %1.").arg(i + 1);
            return std::nullopt;
        }
        const int tamanho = texto.mid(i + 2, 2).toInt();
        if (i + 4 + tamanho > texto.size()) {
            if (erro)
                *erro = QStringLiteral("O campo %1 do código PIX passa do fim do texto.").arg(texto.mid(i, 2));
            return std::nullopt;
        }
        campos.append({.id = texto.mid(i, 2), .valor = texto.mid(i + 4, tamanho)});
        i += 4 + tamanho;
    }
    return campos;
}

QString montarCampos(const QList<Campo> &campos)
{
    QString texto;
    for (const Campo &c : campos)
        texto += campo(c.id, c.valor);
    return texto;
}

std::optional<Cobranca> ler(const QString &codigo, QString *erro)
{
    const std::optional<QList<Campo>> campos = lerCampos(codigo, erro);
    if (!campos)
        return std::nullopt;
    if (campos->isEmpty() || campos->front().id != QLatin1String("00") || campos->front().valor != QLatin1String("01"))
        return recusa(erro, QStringLiteral("O código PIX não começa pelo indicador de formato \"01\"."));
    if (campos->back().id != QLatin1String("63") || campos->back().valor.size() != 4)
        return recusa(erro, QStringLiteral("O código PIX não termina pelo CRC."));
    // The last field is known to hold four characters, so they are exactly the end of the text.
    // The comparison is case-sensitive, so a CRC in lower-case hex is refused.
    const QString esperado = hex4(crc16(codigo.left(codigo.size() - 4).toLatin1()));
    if (campos->back().valor != esperado)
        return recusa(erro, QStringLiteral("O CRC do código PIX não confere (%1, esperado %2).").arg(campos->back().valor, esperado));

    Cobranca cobranca;
    QSet<QString> vistos;
    // These start false, so a missing account, currency or country is refused just as a wrong one
    // is.
    bool conta = false, moeda = false, pais = false;
    for (const Campo &c : *campos) {
        // Without this check a repeated field would silently replace the value read first. IDs
        // with no branch below, such as 52, are checked only for repetition.
        if (vistos.contains(c.id))
            return recusa(erro, QStringLiteral("O campo %1 aparece duas vezes no código PIX.").arg(c.id));
        vistos.insert(c.id);
        if (c.id == QLatin1String("26")) {
            const std::optional<QList<Campo>> sub = lerCampos(c.valor, erro);
            if (!sub)
                return std::nullopt;
            for (const Campo &s : *sub) {
                if (s.id == QLatin1String("00"))
                    conta = s.valor.compare(guiPix, Qt::CaseInsensitive) == 0;
                else if (s.id == QLatin1String("01"))
                    cobranca.chave = s.valor;
                else if (s.id == QLatin1String("02"))
                    cobranca.descricao = s.valor;
            }
        } else if (c.id == QLatin1String("53")) {
            moeda = c.valor == QLatin1String("986");
        } else if (c.id == QLatin1String("54")) {
            // ok stays false when the pattern fails, so a bad shape and a failed conversion share
            // one refusal. Without a field 54 the amount keeps its default, which gerar() writes
            // as no amount.
            static const QRegularExpression formato(QStringLiteral("^[0-9]{1,10}\\.[0-9]{2}$"));
            bool ok = false;
            if (formato.match(c.valor).hasMatch())
                cobranca.valor = Money::fromString(c.valor, &ok);
            if (!ok)
                return recusa(erro, QStringLiteral("O valor \"%1\" do código PIX não está no formato 0.00.").arg(c.valor));
        } else if (c.id == QLatin1String("58")) {
            pais = c.valor == QLatin1String("BR");
        } else if (c.id == QLatin1String("59")) {
            cobranca.nome = c.valor;
        } else if (c.id == QLatin1String("60")) {
            cobranca.cidade = c.valor;
        } else if (c.id == QLatin1String("62")) {
            const std::optional<QList<Campo>> sub = lerCampos(c.valor, erro);
            if (!sub)
                return std::nullopt;
            for (const Campo &s : *sub)
                if (s.id == QLatin1String("05"))
                    cobranca.txid = s.valor;
        }
    }
    if (!conta)
        return recusa(erro, QStringLiteral("O código PIX não traz a conta PIX (br.gov.bcb.pix)."));
    // A code without a key ends here too, since tipoChave() takes an empty text as invalid.
    if (tipoChave(cobranca.chave) == TipoChave::Invalida)
        return recusa(erro, QStringLiteral("A chave \"%1\" do código PIX não é válida.").arg(cobranca.chave));
    if (!moeda || !pais)
        return recusa(erro, QStringLiteral("O código PIX não é em reais (986) no Brasil (BR)."));
    if (cobranca.nome.isEmpty() || cobranca.cidade.isEmpty())
        return recusa(erro, QStringLiteral("O código PIX não traz o nome e a cidade de quem recebe."));
    // gerar() would cut a longer name or city, so the same code could not be rebuilt from what was
    // read.
    if (cobranca.nome.size() > maximoNome || cobranca.cidade.size() > maximoCidade)
        return recusa(erro, QStringLiteral("O nome ou a cidade do código PIX passa do tamanho permitido."));
    return cobranca;
}

} // namespace Pix
