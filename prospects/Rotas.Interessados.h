#pragma once
// The route names of the prospects and agenda screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasInteressados {
inline const QString CadastroConsultores = QStringLiteral("CadastroConsultores");
inline const QString cadastroInteressados = QStringLiteral("cadastroInteressados");
inline const QString cadastroMarketing = QStringLiteral("cadastroMarketing");
inline const QString compromissos = QStringLiteral("compromissos");
inline const QString contatos = QStringLiteral("contatos");
inline const QString situacao_interessados = QStringLiteral("situacao_interessados");
inline const QString divulgacao_Promocao = QStringLiteral("divulgacao_Promocao");
inline const QString form_AgendaFeriados = QStringLiteral("form_AgendaFeriados");
} // namespace RotasInteressados
