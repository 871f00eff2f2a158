/*
 * Implements what the student window's pages share: locking their edits, setting the window's
 * texts and running actions when a control loses focus. The texts go through window(), so they
 * reach the real window only once the page sits inside it.
 */
#include "Pagina.Aluno.h"
#include "Form.Modelo.Base.h"
#include "Sinais.h"
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

TPaginaAluno::TPaginaAluno(QWidget *pai, TContextoAlunoMatricula &contexto, const QString &nome)
    : QWidget(pai), FContexto(contexto)
{
    setObjectName(nome);
}

void TPaginaAluno::bloquearCampos(bool somenteLeitura)
{
    // The search covers nested children too. An edit without the property yields an invalid
    // QVariant, which reads as false, so it keeps its state.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e->property("campoDaPagina").toBool())
            e->setReadOnly(somenteLeitura);
}

void TPaginaAluno::definirLegenda(const QString &texto) { window()->setWindowTitle(texto); }

QString TPaginaAluno::legenda() const { return window()->windowTitle(); }

void TPaginaAluno::definirCabecalho(const QString &texto)
{
    // The cast gives null when the window is of another type, and the text is then dropped.
    if (auto *moldura = qobject_cast<TFormModeloBase *>(window()))
        moldura->lblCaption->setText(texto);
}

void TPaginaAluno::aoSair(QWidget *controle, std::function<void()> acao)
{
    controle->installEventFilter(this);
    FSaidas.append({controle, std::move(acao)});
}

bool TPaginaAluno::eventFilter(QObject *watched, QEvent *event)
{
    // One control may have several actions, run in the order they were added. The event still goes
    // on to QWidget, so the control handles its own focus loss. An action must not call aoSair,
    // which would grow the list being walked.
    if (event->type() == QEvent::FocusOut)
        for (const auto &[controle, acao] : FSaidas)
            if (controle == watched)
                Sinais::executar(this, acao);
    return QWidget::eventFilter(watched, event);
}
