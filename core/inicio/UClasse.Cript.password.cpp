#include "UClasse.Cript.password.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <optional>

namespace {
// Over the whole password.
const QString kPrefixo = QStringLiteral("pbkdf2_sha256$");
// Over an earlier digest (the text of its 32 hexadecimal digits).
const QString kPrefixoLegada = QStringLiteral("pbkdf2_sha256_md5$");
constexpr int kBytesSal = 16;
constexpr int kBytesChave = 32;

// Compares without stopping at the first difference, so the time taken says
// nothing about how much of a digest matched.
bool iguais(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray derivar(const QString &senha, const QByteArray &sal, int iteracoes)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal, iteracoes, kBytesChave);
}

QString armazenar(const QString &prefixo, const QString &senha)
{
    QByteArray sal(kBytesSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(sal.data()), kBytesSal / int(sizeof(quint32)));
    const QByteArray chave = derivar(senha, sal, TCriptPass::kIteracoes);
    return prefixo + QString::number(TCriptPass::kIteracoes) + QLatin1Char('$') + QString::fromLatin1(sal.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(chave.toBase64());
}

struct Esticada
{
    int iteracoes = 0;
    QByteArray sal;
    QByteArray chave;
};

// The parts of a stretched value after its prefix; none when damaged.
// Bounds keep a damaged value from costing minutes or matching trivially.
std::optional<Esticada> partes(const QString &resto)
{
    const QStringList p = resto.split(QLatin1Char('$'));
    if (p.size() != 3)
        return std::nullopt;
    bool ok = false;
    Esticada e{
        p.at(0).toInt(&ok), QByteArray::fromBase64(p.at(1).toLatin1()), QByteArray::fromBase64(p.at(2).toLatin1())};
    if (!ok || e.iteracoes < 1000 || e.iteracoes > 10000000 || e.sal.isEmpty() || e.chave.size() != kBytesChave)
        return std::nullopt;
    return e;
}

const QByteArray &salFicticio()
{
    static const QByteArray sal(kBytesSal, 's');
    return sal;
}
} // namespace

std::shared_ptr<iCriptPasss> TCriptPass::New() { return std::make_shared<TCriptPass>(); }

QString TCriptPass::md5(const QString &Input)
{
    // Only the first half of the UTF-16 bytes: the form every stored digest
    // of the earlier versions has.
    const QByteArray bytes(reinterpret_cast<const char *>(Input.utf16()), Input.size());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toLower();
}

QString TCriptPass::gerarSenha(const QString &senha) { return armazenar(kPrefixo, senha); }

QString TCriptPass::protegerLegada(const QString &digest) { return armazenar(kPrefixoLegada, digest.toLower()); }

bool TCriptPass::senhaLegada(const QString &armazenada)
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return hex32.match(armazenada).hasMatch();
}

void TCriptPass::conferirNenhuma(const QString &senha) { derivar(md5(senha), salFicticio(), kIteracoes); }

bool TCriptPass::conferirSenha(const QString &senha, const QString &armazenada)
{
    if (senhaLegada(armazenada)) {
        // As long as one check of the stretched forms, so that a
        // not-yet-replaced digest cannot be told apart by its answer time.
        conferirNenhuma(senha);
        return iguais(md5(senha).toLatin1(), armazenada.toLower().toLatin1());
    }
    const bool legada = armazenada.startsWith(kPrefixoLegada);
    if (!legada && !armazenada.startsWith(kPrefixo)) {
        conferirNenhuma(senha);
        return false;
    }
    const auto e = partes(armazenada.mid(legada ? kPrefixoLegada.size() : kPrefixo.size()));
    if (!e) {
        conferirNenhuma(senha);
        return false;
    }
    return iguais(derivar(legada ? md5(senha) : senha, e->sal, e->iteracoes), e->chave);
}
