#include "UClasse.Cript.password.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
const QString kPrefixo = QStringLiteral("pbkdf2_sha256$");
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
} // namespace

std::shared_ptr<iCriptPasss> TCriptPass::New() { return std::make_shared<TCriptPass>(); }

QString TCriptPass::md5(const QString &Input)
{
    // Only the first half of the UTF-16 bytes: the form every stored digest
    // of the earlier versions has.
    const QByteArray bytes(reinterpret_cast<const char *>(Input.utf16()), Input.size());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toLower();
}

QString TCriptPass::gerarSenha(const QString &senha)
{
    QByteArray sal(kBytesSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(sal.data()), kBytesSal / int(sizeof(quint32)));
    const QByteArray chave = derivar(senha, sal, kIteracoes);
    return kPrefixo + QString::number(kIteracoes) + QLatin1Char('$') + QString::fromLatin1(sal.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(chave.toBase64());
}

bool TCriptPass::senhaLegada(const QString &armazenada)
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return hex32.match(armazenada).hasMatch();
}

bool TCriptPass::conferirSenha(const QString &senha, const QString &armazenada)
{
    if (senhaLegada(armazenada))
        return iguais(md5(senha).toLatin1(), armazenada.toLower().toLatin1());
    if (!armazenada.startsWith(kPrefixo))
        return false;
    const QStringList partes = armazenada.mid(kPrefixo.size()).split(QLatin1Char('$'));
    if (partes.size() != 3)
        return false;
    bool ok = false;
    const int iteracoes = partes.at(0).toInt(&ok);
    const QByteArray sal = QByteArray::fromBase64(partes.at(1).toLatin1());
    const QByteArray chave = QByteArray::fromBase64(partes.at(2).toLatin1());
    // Bounds keep a damaged value from costing minutes or matching trivially.
    if (!ok || iteracoes < 1000 || iteracoes > 10000000 || sal.isEmpty() || chave.size() != kBytesChave)
        return false;
    return iguais(derivar(senha, sal, iteracoes), chave);
}
