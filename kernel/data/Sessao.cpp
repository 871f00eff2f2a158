#include "Sessao.h"

int idFuncionarioLogado = 0;
QString usuarioLogado;
QImage fotoUsuarioLogado;
