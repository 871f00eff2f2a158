#include "Registro.Documentos.h"
#include "Registro.Telas.h"

namespace {

// The screens of documents and contracts.
QList<Tela> telas()
{
    return {
        {.rota = "certificados", .coluna = "MAT_CERTIFICADOS", .menu = {"Matriculas", "Certificado", 1, 8}},
        {.rota = "editor_Contratos",
            .coluna = "EXTRA_EDITOR_CONTRATO",
            .menu = {"Extras", "Editor de contratos", 1, 1}},
        {.rota = "gerarDocumentos", .coluna = "FIN_GERAR_DOCUMENTO", .menu = {"Financeiro", "Gerar documento", 2, 2}},
        {.rota = "listaTagsContrato", .coluna = "EXTRA_TAGS_CONTRATO", .menu = {"Extras", "Tags contrato", 1, 2}},
        {.rota = "modeloDocumento",
            .coluna = "FIN_MODELO_DOCUMENTOS",
            .menu = {"Financeiro", "Modelo de documentos", 2, 1}},
        {.rota = "form_configurarCarteira",
            .coluna = "CONFIGURARCARTEIRA",
            .menu = {"Cadastros", "Config. Carteira", 3, 9}},
        {.rota = "form_ImpressaoCarteira",
            .coluna = "IMPRESSAOCARTEIRAS",
            .menu = {"Matriculas", "Impressão carteira", 1, 9}},
    };
}

} // namespace

void Documentos::registrar() { RegistroTelas::registrar(telas()); }
