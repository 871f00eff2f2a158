#pragma once
#include <QList>
#include <QString>
#include <functional>

class ContextoAluno;
class QWidget;

// The pages of the student window. Each subsystem registers the pages it
// brings from its registrar() (enrolment its own, documents the contract,
// reports the record sheet); the window builds every registered page, in
// order, and its side menu entry of that key is enabled. Nothing of the
// enrolment subsystem is edited to add a page.
struct PaginaAluno
{
    QString chave; // the key word the window's menu shows it by ("contrato"); unique
    QString aba; // its tab's title
    QString legenda; // the window's caption while it is shown
    int ordem = 0; // its place among the pages
    // The page, a child of `pai`, reading and changing the shown student
    // through the context (which lives as long as the page).
    std::function<QWidget *(QWidget *pai, ContextoAluno &contexto)> criar;
};

namespace RegistroPaginasAluno {
// Adds a page; a key registered before is refused with an error naming it.
void registrar(const PaginaAluno &pagina);
// Every page, by order (then by the order registered).
QList<PaginaAluno> paginas();
// The page of a key; null when there is none.
const PaginaAluno *pagina(const QString &chave);
} // namespace RegistroPaginasAluno
