#pragma once
// The route names of the core's own screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasNucleo {
inline const QString CadastroEmpresa = QStringLiteral("CadastroEmpresa");
inline const QString CadastroFuncionarios = QStringLiteral("CadastroFuncionarios");
inline const QString configurar_conexao = QStringLiteral("configurar_conexao");
inline const QString logEventos = QStringLiteral("logEventos");
inline const QString layoutDoSistema = QStringLiteral("layoutDoSistema");
inline const QString backup = QStringLiteral("backup");
} // namespace RotasNucleo
