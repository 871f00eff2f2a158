#pragma once
#include "Direitos.h"
#include <QImage>
#include <QString>

// The signed-in employee: set at sign-in, replaced at "Trocar de usuário",
// cleared when the main window closes. Rows that record who acted are
// stamped with idFuncionario(); operation rights are checked against the
// rights read at sign-in; the cash desk state is the one the main window
// last read (a hint for menus: money operations check the desk again inside
// their own transaction).
class Sessao
{
public:
    static void entrar(int idFuncionario, const QString &usuario, const QImage &foto = QImage());
    static void definirDireitos(const DireitosAcesso &direitos);
    static void definirStatusCaixa(const QString &status);
    static void encerrar();

    static int idFuncionario();
    static QString usuario();
    static QImage foto();
    static const DireitosAcesso &direitos();
    static bool concede(const QString &direito);
    // Refuses (Recusa::aviso) with the window's warning unless the right is granted.
    static void exigir(const QString &direito, const QString &aviso);
    static QString statusCaixa();
};
