#pragma once
// The route names of the documents screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasDocumentos {
inline const QString certificados = QStringLiteral("certificados");
inline const QString editor_Contratos = QStringLiteral("editor_Contratos");
inline const QString gerarDocumentos = QStringLiteral("gerarDocumentos");
inline const QString listaTagsContrato = QStringLiteral("listaTagsContrato");
inline const QString modeloDocumento = QStringLiteral("modeloDocumento");
inline const QString form_configurarCarteira = QStringLiteral("form_configurarCarteira");
inline const QString form_ImpressaoCarteira = QStringLiteral("form_ImpressaoCarteira");
} // namespace RotasDocumentos
