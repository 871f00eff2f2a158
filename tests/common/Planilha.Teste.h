#pragma once
// An .xlsx file as another program reads it: openpyxl (python3-openpyxl,
// scripts/packages), run in a python3 of its own, gives each cell's value,
// its Python type and its number format, the sheets' names and the widths
// of the columns.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace PlanilhaLida {

struct Celula
{
    QVariant valor; // dates come as ISO text ("2025-03-09T00:00:00")
    QString tipo; // "str", "int", "float", "datetime", "time", "NoneType"
    QString formato; // the cell's number format ("General", "\"R$\" #,##0.00"...)
};

struct Planilha
{
    QString erro; // why the file could not be read; empty when it was
    QStringList folhas;
    QList<QList<Celula>> linhas;
    QList<double> larguras; // per column, in characters
};

// A python3 that has openpyxl: the system's (the Debian package installs
// there), else the first on the PATH.
inline QString python()
{
    QStringList candidatos{QStringLiteral("/usr/bin/python3")};
    const QString doPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!doPath.isEmpty())
        candidatos << doPath;
    for (const QString &p : candidatos) {
        if (!QFile::exists(p))
            continue;
        QProcess teste;
        teste.start(p, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (teste.waitForFinished(30000) && teste.exitStatus() == QProcess::NormalExit && teste.exitCode() == 0)
            return p;
    }
    return {};
}

inline Planilha ler(const QString &arquivo)
{
    static const char *kScript = R"(
import datetime, json, sys
import openpyxl
from openpyxl.utils import get_column_letter
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
def valor(v):
    if isinstance(v, (datetime.datetime, datetime.date, datetime.time)):
        return v.isoformat()
    return v
saida = {"folhas": wb.sheetnames, "linhas": [], "larguras": []}
for linha in ws.iter_rows():
    saida["linhas"].append([{"v": valor(c.value), "t": type(c.value).__name__, "f": c.number_format} for c in linha])
for i in range(1, ws.max_column + 1):
    saida["larguras"].append(ws.column_dimensions[get_column_letter(i)].width or 0)
print(json.dumps(saida))
)";
    Planilha p;
    const QString py = python();
    if (py.isEmpty()) {
        p.erro = QStringLiteral("no python3 with openpyxl (python3-openpyxl, scripts/packages)");
        return p;
    }
    QProcess leitor;
    leitor.start(py, {QStringLiteral("-c"), QString::fromUtf8(kScript), arquivo});
    if (!leitor.waitForFinished(60000) || leitor.exitStatus() != QProcess::NormalExit || leitor.exitCode() != 0) {
        p.erro = QStringLiteral("openpyxl: ") + QString::fromUtf8(leitor.readAllStandardError());
        return p;
    }
    const QJsonObject o = QJsonDocument::fromJson(leitor.readAllStandardOutput()).object();
    for (const QJsonValue &f : o.value(QStringLiteral("folhas")).toArray())
        p.folhas << f.toString();
    for (const QJsonValue &l : o.value(QStringLiteral("linhas")).toArray()) {
        QList<Celula> linha;
        for (const QJsonValue &c : l.toArray()) {
            const QJsonObject cel = c.toObject();
            linha << Celula{cel.value(QStringLiteral("v")).toVariant(), cel.value(QStringLiteral("t")).toString(),
                cel.value(QStringLiteral("f")).toString()};
        }
        p.linhas << linha;
    }
    for (const QJsonValue &l : o.value(QStringLiteral("larguras")).toArray())
        p.larguras << l.toDouble();
    return p;
}

// The header row's texts.
inline QStringList cabecalho(const Planilha &p)
{
    QStringList t;
    if (!p.linhas.isEmpty())
        for (const Celula &c : p.linhas.first())
            t << c.valor.toString();
    return t;
}

} // namespace PlanilhaLida
