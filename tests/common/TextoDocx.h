#pragma once
// What another word processor reads in a .docx: LibreOffice (scripts/packages)
// prints it to PDF, headers and footers included, and pdftotext reads it.
#include "TestSupport.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TextoDocx {

inline bool disponivel() { return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(); }

// The text of each file, in the order given; an empty text for a file the
// word processor could not open. Every file in one run of LibreOffice.
inline QStringList ler(const QStringList &arquivos)
{
    QTemporaryDir pasta;
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    // A profile of its own, so runs side by side never share one.
    p.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("HOME=") + pasta.path());
    p.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
        QStringList{QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
            QStringLiteral("--outdir"), pasta.path()}
            + arquivos);
    p.waitForFinished(180000);
    QStringList textos;
    for (const QString &a : arquivos)
        textos << TestSupport::textoPdf(pasta.filePath(QFileInfo(a).completeBaseName() + QStringLiteral(".pdf")));
    return textos;
}

} // namespace TextoDocx

#include <QRegularExpression>

namespace TextoDocx {

// The text of each paragraph of a part's XML, as the word processor shows
// it, joined by "|".
inline QString paragrafos(const QByteArray &xml)
{
    static const QRegularExpression p(QStringLiteral("<w:p[ >].*?</w:p>"));
    static const QRegularExpression t(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    QStringList saida;
    const QString s = QString::fromUtf8(xml);
    for (const auto &mp : p.globalMatch(s)) {
        QString texto;
        for (const auto &mt : t.globalMatch(mp.captured()))
            texto += mt.captured(1);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        saida << texto;
    }
    return saida.join(QLatin1Char('|'));
}

} // namespace TextoDocx
