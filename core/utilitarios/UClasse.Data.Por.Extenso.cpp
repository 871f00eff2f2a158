/*
 * Takes typed Brazilian dates apart and writes a date out in words. lerData() parses the text;
 * dia(), mes() and ano() each parse it anew and format one part. escrever() turns a QDate back
 * into text and runs it through those same helpers. The class template forwards to these
 * functions, and its two concrete classes differ only in their interface and in the brackets
 * around the day.
 */
#include "UClasse.Data.Por.Extenso.h"
#include "Datas.h"
#include "Clock.h"
#include "Errors.h"
#include "UClasse.Valor.Por.Extenso.h"
#include <QRegularExpression>
#include <array>

namespace {

// Reads a date typed the Brazilian way: "5/3/2024", "05/03/24", "05/03"
// (this year), optionally followed by a time "10:30" or "10:30:15".
QDate lerData(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})(?:/(\d{1,4}))?(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:[.,]\d{1,3})?)?)?\s*$)"));
    const QRegularExpressionMatch m = forma.match(texto);
    QDate data;
    if (m.hasMatch()) {
        const int hoje = Clock::today().year();
        int ano = hoje;
        if (m.hasCaptured(3)) {
            ano = m.captured(3).toInt();
            // If this year is 2024, "74" becomes 2074 and stays, while "80" becomes 2080 and falls
            // back to 1980. The second branch serves years late in a century: in 2080, "20"
            // becomes 2120.
            if (m.capturedLength(3) <= 2) {
                // Two-digit years fall within fifty years of this year.
                ano += hoje - hoje % 100;
                if (ano > hoje + 50)
                    ano -= 100;
                else if (ano <= hoje - 50)
                    ano += 100;
            }
        }
        // The pattern lets through a day the month does not have, such as 31/02; QDate is then
        // invalid and the check below throws.
        data = QDate(ano, m.captured(2).toInt(), m.captured(1).toInt());
        // Seconds left out are captured as empty text, which toInt() reads as 0. An impossible
        // time such as 25:00 voids the whole date.
        if (m.hasCaptured(4) && !QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid())
            data = QDate();
    }
    if (!data.isValid())
        throw Exception(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return data;
}

QString dia(const QString &texto) { return lerData(texto).toString(QStringLiteral("dd")); }
QString mes(const QString &texto) { return lerData(texto).toString(QStringLiteral("MM")); }
QString ano(const QString &texto) { return lerData(texto).toString(QStringLiteral("yyyy")); }

// The day in words (masculine cardinal: "um", "vinte e um"), the month's
// name and the year; null for "no date".
struct DataEscrita
{
    QString dia, mes, ano;
};
DataEscrita escrever(iObterValorPorExtenso &extenso, const QDate &data)
{
    const QString texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    // The month list counts from 0, so "03" picks entry 2.
    return {extenso.valorPorExtensoSimples(dia(texto).toDouble()), Datas::meses().value(mes(texto).toInt() - 1),
        ano(texto)};
}

QString dataTexto(const QDate &data) { return data.toString(QStringLiteral("ddMMyyyy")); }
QString horaTexto(const QTime &hora) { return hora.toString(QStringLiteral("hhmmss")); }

} // namespace

template <class I>
TDataHoraEscrita<I>::TDataHoraEscrita(bool diaEntreParenteses)
    : FValorExtenso(TObertValorPorExtenco::New()), FDiaEntreParenteses(diaEntreParenteses)
{ }

// The leading :: reaches the free function; a bare dia(value) would find this method and call
// itself without end.
template <class I> QString TDataHoraEscrita<I>::dia(const QString &value) { return ::dia(value); }
template <class I> QString TDataHoraEscrita<I>::mes(const QString &value) { return ::mes(value); }
template <class I> QString TDataHoraEscrita<I>::ano(const QString &value) { return ::ano(value); }

template <class I> QString TDataHoraEscrita<I>::dataPorExtenso(const QDate &value)
{
    if (!value.isValid())
        return QString(); // no date: nothing to write
    const DataEscrita d = escrever(*FValorExtenso, value);
    const QString diaEscrito = FDiaEntreParenteses ? QStringLiteral("(") + d.dia + QStringLiteral(")") : d.dia;
    return diaEscrito + QStringLiteral(" de ") + d.mes + QStringLiteral(" de ") + d.ano;
}

template <class I> QString TDataHoraEscrita<I>::dataTexto(const QDate &value) { return ::dataTexto(value); }
template <class I> QString TDataHoraEscrita<I>::horaTexto(const QTime &value) { return ::horaTexto(value); }

// The template's bodies are visible only here, so both instantiations that the header declares
// extern must be generated here, or their users fail to link.
template class TDataHoraEscrita<iObterDataHoraPorExtenso>;
template class TDataHoraEscrita<iExtrairDiaData>;

TObterDataHoraPorExtenso::TObterDataHoraPorExtenso() : TDataHoraEscrita(false) { }

std::shared_ptr<iObterDataHoraPorExtenso> TObterDataHoraPorExtenso::New()
{
    return std::make_shared<TObterDataHoraPorExtenso>();
}

TExtrairDiaData::TExtrairDiaData() : TDataHoraEscrita(true) { }

std::shared_ptr<iExtrairDiaData> TExtrairDiaData::New() { return std::make_shared<TExtrairDiaData>(); }
