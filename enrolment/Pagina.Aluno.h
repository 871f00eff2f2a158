#pragma once
#include "Contexto.Aluno.Matricula.h"
#include <QList>
#include <QWidget>
#include <functional>

// A page of the student window from this subsystem: its own widgets and
// entities, the shared context, and the few things every page does alike.
class TPaginaAluno : public QWidget
{
    Q_OBJECT
public:
    TPaginaAluno(QWidget *pai, TContextoAlunoMatricula &contexto, const QString &nome);

    // The group of buttons F2 to F6 press while the page is shown; empty:
    // none.
    virtual QString grupoTeclas() const { return QString(); }
    // Read-only on or off for the page's edits marked "campoDaPagina".
    virtual void bloquearCampos(bool somenteLeitura);
    // The window is being shown for the first time.
    virtual void aoAbrir() { }
    // A message to the student's WhatsApp number (the desktop program's
    // link, or the web page's); nothing when the student has none.
    static void whatsappAluno(int aluno, bool aplicativo);

protected:
    TContextoAlunoMatricula &contexto() const { return FContexto; }
    // The window's caption (the page's caption shows the page's state).
    void definirLegenda(const QString &texto);
    QString legenda() const;
    // The line under the window's title (the frame's caption).
    void definirCabecalho(const QString &texto);
    // `acao` runs when `controle` loses the focus.
    void aoSair(QWidget *controle, std::function<void()> acao);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TContextoAlunoMatricula &FContexto;
    QList<std::pair<QWidget *, std::function<void()>>> FSaidas;
};
