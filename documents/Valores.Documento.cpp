/*
 * Joins an enrolment's class rows, and separately its module rows, into running texts for a
 * template. No rows give empty texts.
 */
#include "Valores.Documento.h"

ValoresDocumento::Turmas ValoresDocumento::turmas(const QList<QVariantHash> &linhas)
{
    Turmas t;
    for (const QVariantHash &r : linhas) {
        const QString d = texto(r, "DIAS"), h = texto(r, "HORARIOS"), turma = texto(r, "TURMA"), s = texto(r, "SALA");
        t.dias += d + QStringLiteral(", ");
        t.horarios += h + QStringLiteral(", ");
        t.turmas += turma + QStringLiteral(", ");
        t.salas += s + QStringLiteral(", ");
        // The single lists end each piece with a comma and one space, the combined ones with a
        // comma and two: DIAS "SEG" and HORARIOS "08:00" add "SEG das 08:00,  " here.
        t.diaHorario += d + QStringLiteral(" das ") + h + QStringLiteral(",  ");
        t.diaHorarioTurma +=
            d + QStringLiteral(" das ") + h + QStringLiteral(" turma: ") + turma + QStringLiteral(",  ");
        t.diaHorarioTurmaSala += d + QStringLiteral(" das ") + h + QStringLiteral(" Turma: ") + turma
            + QStringLiteral(" Sala(s): ") + s + QStringLiteral(",  ");
    }
    return t;
}

QString ValoresDocumento::modulos(const QList<QVariantHash> &linhas)
{
    QString m;
    for (const QVariantHash &r : linhas)
        m += texto(r, "MODULO") + QStringLiteral(", ");
    return m;
}
