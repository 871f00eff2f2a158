#pragma once
// The route names of the pedagogy screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasPedagogico {
inline const QString aspectos_Atitudinal = QStringLiteral("aspectos_Atitudinal");
inline const QString aspectos_Intelectual = QStringLiteral("aspectos_Intelectual");
inline const QString configurar_Notas = QStringLiteral("configurar_Notas");
inline const QString configurarBimestre = QStringLiteral("configurarBimestre");
inline const QString lancamentoDeAvaliacoes = QStringLiteral("lancamentoDeAvaliacoes");
inline const QString lancamentoFrequencia = QStringLiteral("lancamentoFrequencia");
inline const QString lancamentoReposicoes = QStringLiteral("lancamentoReposicoes");
inline const QString mediaAlunos = QStringLiteral("mediaAlunos");
inline const QString lbl_Reposicao = QStringLiteral("lbl_Reposicao");
inline const QString form_FrequenciaAcessoRapdio = QStringLiteral("form_FrequenciaAcessoRapdio");
inline const QString form_ReposicaoAcessoRapido = QStringLiteral("form_ReposicaoAcessoRapido");
} // namespace RotasPedagogico
