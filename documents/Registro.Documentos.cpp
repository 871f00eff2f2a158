#include "Registro.Documentos.h"
#include "Direitos.h"
#include "Registro.Telas.h"

namespace {

// The screens of documents and contracts.
QList<Tela> telas()
{
    return {
        {.rota = "certificados", .coluna = Direito::MAT_CERTIFICADOS, .menu = {"Matriculas", "Certificado", 1, 8}},
        {.rota = "editor_Contratos",
            .coluna = Direito::EXTRA_EDITOR_CONTRATO,
            .menu = {"Extras", "Editor de contratos", 1, 1}},
        {.rota = "gerarDocumentos",
            .coluna = Direito::FIN_GERAR_DOCUMENTO,
            .menu = {"Financeiro", "Gerar documento", 2, 2}},
        {.rota = "listaTagsContrato",
            .coluna = Direito::EXTRA_TAGS_CONTRATO,
            .menu = {"Extras", "Tags contrato", 1, 2}},
        {.rota = "modeloDocumento",
            .coluna = Direito::FIN_MODELO_DOCUMENTOS,
            .menu = {"Financeiro", "Modelo de documentos", 2, 1}},
        {.rota = "form_configurarCarteira",
            .coluna = Direito::CONFIGURARCARTEIRA,
            .menu = {"Cadastros", "Config. Carteira", 3, 9}},
        {.rota = "form_ImpressaoCarteira",
            .coluna = Direito::IMPRESSAOCARTEIRAS,
            .menu = {"Matriculas", "Impressão carteira", 1, 9}},
    };
}

} // namespace

void Documentos::registrar() { RegistroTelas::registrar(telas()); }
