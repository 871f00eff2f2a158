/*
 * Keeps the student window's pages in one process-wide list, refusing repeated keys and sorting
 * only on reading.
 */
#include "Registro.Paginas.Aluno.h"
#include "Errors.h"
#include <algorithm>

namespace {
QList<PaginaAluno> &todas()
{
    static QList<PaginaAluno> p;
    return p;
}
} // namespace

void RegistroPaginasAluno::registrar(const PaginaAluno &pagina)
{
    // Qualified because the parameter hides the function of the same name.
    if (RegistroPaginasAluno::pagina(pagina.chave))
        throw Exception(
            QStringLiteral("ERRO! A página \"%1\" da janela de alunos já foi registrada.").arg(pagina.chave));
    todas() << pagina;
}

QList<PaginaAluno> RegistroPaginasAluno::paginas()
{
    QList<PaginaAluno> p = todas();
    // Sorts a copy; orders 2, 1, 1 come out as second, third, first registered.
    std::stable_sort(p.begin(), p.end(), [](const PaginaAluno &a, const PaginaAluno &b) { return a.ordem < b.ordem; });
    return p;
}

const PaginaAluno *RegistroPaginasAluno::pagina(const QString &chave)
{
    for (const PaginaAluno &p : todas())
        if (p.chave == chave)
            return &p;
    return nullptr;
}
