/*
 * Keeps a phone box in the form that fits its digit count. Typed changes pass through the
 * validator, which rebuilds the text and places the cursor; arrumar() does the same for text that
 * changes in other ways. Partial numbers are accepted while typing, so the count is checked only
 * in paraGravar(), when the value is about to be kept.
 */
#include "Edit.Telefone.h"
#include "Recusa.h"
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace {
QString digitos(const QString &texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

bool caractereDoTelefone(QChar c) { return c.isDigit() || QStringLiteral("()- ").contains(c); }

// Digits, the form's literals and blanks; no more than 11 digits.
class Validador : public QValidator
{
public:
    Validador(TEditTelefone::Tipo tipo, QObject *pai) : QValidator(pai), m_tipo(tipo) { }

    State validate(QString &texto, int &pos) const override
    {
        if (!std::all_of(texto.begin(), texto.end(), caractereDoTelefone))
            return Invalid;
        const QString d = digitos(texto);
        if (d.size() > 11)
            return Invalid;
        // Counted before the text is rebuilt: the literals may shift, but the number of digits
        // left of the cursor still marks the same place.
        const auto antes = digitos(texto.left(pos)).size();
        texto = TEditTelefone::formatar(d, m_tipo);
        pos = posicaoApos(texto, int(antes));
        return Acceptable;
    }

    // Just after the n-th digit and the literals that follow it.
    static int posicaoApos(const QString &texto, int n)
    {
        // For "(11)    -    " and n = 2 the loop stops at 3, after the second digit, then the ")"
        // is skipped and 4 is returned, where the next digit goes.
        int pos = 0;
        for (int vistos = 0; pos < texto.size() && vistos < n; ++pos)
            if (texto.at(pos).isDigit())
                ++vistos;
        while (pos < texto.size() && !texto.at(pos).isDigit() && texto.at(pos) != QLatin1Char(' '))
            ++pos;
        return pos;
    }

private:
    TEditTelefone::Tipo m_tipo;
};
} // namespace

TEditTelefone::TEditTelefone(Tipo tipo, QWidget *pai) : QLineEdit(pai), m_tipo(tipo)
{
    // A line edit does not own its validator, so the box is made its parent.
    setValidator(new Validador(tipo, this));
    setText(vazio(tipo));
    // A number set by the window (a row shown) takes its form too, so the
    // box always shows what a save keeps.
    connect(this, &QLineEdit::textChanged, this, [this] { arrumar(); });
}

QString TEditTelefone::vazio(Tipo tipo)
{
    return tipo == Tipo::Fixo ? QStringLiteral("(  )    -    ") : QStringLiteral("(  )     -    ");
}

QString TEditTelefone::formatar(const QString &d, Tipo tipo)
{
    // The digit count outranks the kind: 11 digits take the mobile form even in a landline box. A
    // partial "119" in a landline box gives "(11)9   -    ".
    QString forma;
    if (d.size() == 10)
        forma = QStringLiteral("(  )    -    ");
    else if (d.size() == 11)
        forma = QStringLiteral("(  )     -    ");
    else
        forma = vazio(tipo);
    int i = 0;
    for (QChar &c : forma)
        if (c == QLatin1Char(' ') && i < d.size())
            c = d.at(i++);
    return forma;
}

void TEditTelefone::arrumar()
{
    if (m_arrumando)
        return;
    const QString texto = text();
    const QString d = digitos(texto);
    // A stored text that is no phone is shown as it is.
    if (d.size() > 11 || std::any_of(texto.begin(), texto.end(), [](QChar c) { return !caractereDoTelefone(c); }))
        return;
    const QString forma = formatar(d, m_tipo);
    if (forma == text())
        return;
    // setText() emits textChanged, which calls this method again; the flag makes that inner call
    // return at once.
    m_arrumando = true;
    setText(forma);
    m_arrumando = false;
}

void TEditTelefone::keyPressEvent(QKeyEvent *evento)
{
    // Erasing over a literal erases the digit before (or after) it.
    const QString texto = text();
    // In "(11)" with the cursor after ")", it first steps back to 3, so the second 1 is erased.
    // Erasing the ")" alone would change nothing, as the validator puts it back.
    if (!hasSelectedText() && evento->key() == Qt::Key_Backspace) {
        int pos = cursorPosition();
        while (pos > 0 && !texto.at(pos - 1).isDigit())
            --pos;
        setCursorPosition(pos);
    } else if (!hasSelectedText() && evento->key() == Qt::Key_Delete) {
        int pos = cursorPosition();
        while (pos < texto.size() && !texto.at(pos).isDigit())
            ++pos;
        setCursorPosition(pos);
    }
    QLineEdit::keyPressEvent(evento);
}

QString TEditTelefone::paraGravar(QLineEdit *controle, const QString &campo)
{
    // With no control the result is an empty text, not a refusal.
    return controle ? paraGravar(controle->displayText(), campo, controle) : QString();
}

QString TEditTelefone::paraGravar(const QString &texto, const QString &campo, QWidget *controle)
{
    const QString d = digitos(texto);
    if (d.isEmpty())
        return texto;
    if (d.size() != 10 && d.size() != 11)
        Recusa::erro(QStringLiteral("ERRO! Informe um telefone valido para o campo %1: o DDD e o número, com 10 "
                                    "dígitos (fixo) ou 11 (celular).")
                         .arg(campo),
            controle);
    // Only 10 or 11 digits get here, and for these formatar() ignores the kind.
    return formatar(d, Tipo::Fixo);
}
