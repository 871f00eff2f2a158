/*
 * Keeps an exact amount beside its rounded text: setValor() stores both, and valor() parses the
 * box only when its text differs from the stored one. Leaving the box after a readable change
 * passes the parsed amount through setValor().
 */
#include "Edit.Moeda.h"
#include "Recusa.h"
#include "Errors.h"
#include <QRegularExpression>

TEditMoeda::TEditMoeda(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValor(Money());
    // An amount typed in any accepted form is shown in the usual form again.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        Money m;
        if (!isReadOnly() && text() != m_textoDoValor && lerValor(text(), &m))
            setValor(m);
    });
}

bool TEditMoeda::lerValor(const QString &texto, Money *valor)
{
    QString t = texto;
    t.remove(QStringLiteral("R$"), Qt::CaseInsensitive);
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.isEmpty())
        return false;
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
    } else {
        // "1.234" matches and becomes 1234; "10.5" and "1234.567" do not, so their point stays a
        // decimal one.
        static const QRegularExpression milhares(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
        if (milhares.match(t).hasMatch())
            t.remove(QLatin1Char('.'));
    }
    static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!numero.match(t).hasMatch())
        return false;
    bool ok = false;
    const Money m = Money::fromString(t, &ok);
    if (ok && valor)
        *valor = m;
    return ok;
}

Money TEditMoeda::exigir(TEditMoeda *controle, const QString &mensagem, Negativo negativo)
{
    Money lido;
    if (!controle || !lerValor(controle->text(), &lido) || (negativo == Negativo::Recusado && lido < Money()))
        Recusa::erro(mensagem, controle);
    // Relies on Recusa::erro not returning, since a null controle would be dereferenced here.
    return controle->valor();
}

Money TEditMoeda::valor() const
{
    if (text() == m_textoDoValor)
        return m_valor;
    Money m;
    if (!lerValor(text(), &m))
        throw Exception(QStringLiteral("'%1' não é um valor válido").arg(text()));
    return m;
}

void TEditMoeda::setValor(Money valor)
{
    m_valor = valor;
    // Stored before setText(), so a slot that calls valor() on the text change already finds the
    // two equal.
    m_textoDoValor = valor.toBrlNumber();
    setText(m_textoDoValor);
}
