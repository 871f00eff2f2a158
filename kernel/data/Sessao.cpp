/*
 * Keeps the signed-in employee's data in one process-wide state that the static functions read and
 * replace. entrar() comes first, since it rebuilds the whole state; the rights and the cash desk
 * status are set after it. exigir() goes through the stored rights to Recusa, which throws when
 * the right is missing.
 */
#include "Sessao.h"
#include "Recusa.h"

namespace {
struct Estado
{
    int idFuncionario = 0;
    QString usuario;
    QImage foto;
    DireitosAcesso direitos;
    QString statusCaixa;
};

Estado &estado()
{
    static Estado e;
    return e;
}
} // namespace

void Sessao::entrar(int idFuncionario, const QString &usuario, const QImage &foto)
{
    // The two empty values drop the rights and the cash desk status of the previous employee.
    estado() = Estado{idFuncionario, usuario, foto, {}, {}};
}

void Sessao::definirDireitos(const DireitosAcesso &direitos) { estado().direitos = direitos; }

void Sessao::definirStatusCaixa(const QString &status) { estado().statusCaixa = status; }

void Sessao::encerrar() { estado() = Estado{}; }

int Sessao::idFuncionario() { return estado().idFuncionario; }

QString Sessao::usuario() { return estado().usuario; }

QImage Sessao::foto() { return estado().foto; }

// A reference to the live state: entrar(), definirDireitos() and encerrar() change what it shows.
const DireitosAcesso &Sessao::direitos() { return estado().direitos; }

bool Sessao::concede(const QString &direito) { return estado().direitos.concede(direito); }

void Sessao::exigir(const QString &direito, const QString &aviso) { estado().direitos.exigir(direito, aviso); }

QString Sessao::statusCaixa() { return estado().statusCaixa; }

const QStringList &Direito::todos()
{
    static const QStringList colunas{
#define X(coluna, rotulo) QStringLiteral(#coluna),
        BRV_DIREITOS_ACESSO(X)
#undef X
    };
    return colunas;
}

void DireitosAcesso::exigir(const QString &coluna, const QString &aviso) const
{
    if (!concede(coluna))
        Recusa::aviso(aviso);
}
