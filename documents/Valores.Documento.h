#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantHash>
#include <utility>

// What a contract and a generated document fill alike from one enrolment's
// rows: the values each read from a column (the table of contract values
// names it) and the texts of its classes and modules. The contract's values
// and a document's take them through members of the same names, so the
// filling is written once for both.
namespace ValoresDocumento {

// The texts of an enrolment's classes, each piece followed by its
// separator, the last one too.
struct Turmas
{
    QString dias, horarios, turmas, salas, diaHorario, diaHorarioTurma, diaHorarioTurmaSala;
};
// From the class rows (DIAS, HORARIOS, TURMA, SALA), in their order.
Turmas turmas(const QList<QVariantHash> &linhas);
// From the module rows (MODULO), in their order.
QString modulos(const QList<QVariantHash> &linhas);

inline QString texto(const QVariantHash &linha, const char *coluna)
{
    return linha.value(QLatin1String(coluna)).toString();
}

template <class Valores> void preencherTurmas(Valores &v, const Turmas &t, const QString &modulos)
{
    v.getDIAS_AULAS(t.dias)
        .getHORARIOS_AULAS(t.horarios)
        .getMODULOS(modulos)
        .getTURMA(t.turmas)
        .getSALA(t.salas)
        .getDIA_HORARIO(t.diaHorario)
        .getDIA_HORARIO_TURMA(t.diaHorarioTurma)
        .getDIA_HORARIO_TURMA_SALA(t.diaHorarioTurmaSala);
}

// The enrolment's rows by their table (TagsContrato::kMatricula, kAluno,
// ...): every value the table of contract values reads from a column of one
// of them. A missing row (an empty one) gives empty texts, 0 and no dates.
template <class Valores> void preencherLinhas(Valores &v, const QList<std::pair<QString, QVariantHash>> &linhas)
{
    for (const auto &[tabela, linha] : linhas)
        v.preencherDe(tabela, linha);
}

} // namespace ValoresDocumento
