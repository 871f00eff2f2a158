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
