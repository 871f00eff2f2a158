#pragma once
#include <QImage>
#include <QString>

// The sign-in state: set by the login, never cleared while the program runs.
// Rows that record who acted are stamped with it.
extern int idFuncionarioLogado;
extern QString usuarioLogado;
extern QImage fotoUsuarioLogado;
