/*
 * Makes the edits and buttons that the cash-desk windows share, and turns typed text into dates
 * and times. The field factories create and name a control, leaving its place in a layout to the
 * caller. The readers either return a valid value or end in an error, so callers need no validity
 * test of their own.
 */
#include "Form.Caixa.Comum.h"
#include "Controles.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include <QLineEdit>
#include <QPushButton>

namespace {
// Fields that only show a value: out of the tab order and shaded.
void somenteMostrar(QLineEdit *e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    // The edit area takes the window's background colour. p is a copy, so nothing changes on
    // screen until setPalette().
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    e->setPalette(p);
}
} // namespace

QLineEdit *CaixaUi::campo(QWidget *pai, const QString &nome, bool somenteLeitura, const QString &mascara)
{
    QLineEdit *e = mascara.isEmpty() ? new QLineEdit(pai) : Controles::mascarado(pai, mascara);
    e->setObjectName(nome);
    if (somenteLeitura)
        somenteMostrar(e);
    return e;
}

TEditMoeda *CaixaUi::campoMoeda(QWidget *pai, const QString &nome, bool somenteLeitura)
{
    auto *e = new TEditMoeda(pai);
    e->setObjectName(nome);
    if (somenteLeitura)
        somenteMostrar(e);
    return e;
}

BotoesDialogo CaixaUi::botoes(QDialog *dialogo, QWidget *painel, QBoxLayout *barra)
{
    return {dialogo, painel, barra, BotoesDialogo::Enter::PressionaFocado, 120};
}

QPushButton *CaixaUi::botao(QWidget *pai, const QString &nome, const QString &texto)
{
    // The Latin-1 copy is a temporary that lives to the end of this full expression, so its
    // pointer is valid for the whole call.
    return botoes(nullptr, pai, nullptr)(texto, nome.toLatin1().constData());
}

QDate CaixaUi::lerData(QLineEdit *campo)
{
    const QDate data = Datas::deTexto(campo->text());
    // The message uses displayText() because text() drops the blanks of a mask: with only 12 typed
    // under 00/00/0000, text() gives "12//", while the user sees the gaps.
    if (!data.isValid())
        throw Exception(QStringLiteral("'%1' não é uma data válida").arg(campo->displayText()));
    return data;
}

QTime CaixaUi::lerHora(QLineEdit *campo)
{
    // The range is checked too: 08:30:00 is read, 24:00:00 comes back invalid.
    const QTime hora = QTime::fromString(campo->text(), QStringLiteral("hh:mm:ss"));
    if (!hora.isValid())
        throw Exception(QStringLiteral("'%1' não é um horário válido").arg(campo->displayText()));
    return hora;
}

QDate CaixaUi::lerDataPeriodo(QLineEdit *campo)
{
    const QDate d = Datas::deTexto(Cadastro::texto(campo));
    // Recusa::erro() must not return here: if it did, the invalid d would go on to the caller.
    if (Cadastro::vazio(campo) || !d.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"), campo);
    return d;
}
