/*
 * Ties the documents and contracts screens to the rest of the program: Documentos::registrar()
 * hands over the window table built by telas(), the column lists of the entity classes, the
 * factories behind two interfaces and the student window's contract page. Nothing is opened here.
 * Windows and the page are passed on as creators to be run later, and the two contract services as
 * the addresses of their New functions.
 */
#include "Rotas.Documentos.h"
#include "Registro.Documentos.h"
#include "Direitos.h"
#include "Registro.Telas.h"
#include "Classe.Configurar.Carteira.h"
#include "Classe.Impressao.Carteira.h"
#include "Form.Configurar.Carteira.h"
#include "Form.Impressao.Carteiras.h"
#include "Classe.Editor.Contrato.h"
#include "Servicos.h"
#include "Form.Editor.Contrato.h"
#include "Form.Tags.Contrato.h"
#include "Classe.Entity.Contratos.Alunos.h"
#include "Pagina.Contrato.h"
#include "Registro.Paginas.Aluno.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "Form.Gerar.Documento.Aluno.h"
#include "Form.Modelo.Documentos.h"
#include "Classe.Entity.Certificado.h"
#include "Form.Certificados.h"

namespace {

// The screens of documents and contracts.
QList<Tela> telas()
{
    // One entry ties a route name to the right that governs it, its place in the menu and the
    // creator of its window, so a new screen needs all four. The designated fields must stay in
    // the order in which Tela declares them, or the list won't compile.
    return {
        {.rota = RotasDocumentos::certificados,
            .coluna = Direito::MAT_CERTIFICADOS,
            .menu = {"Matriculas", "Certificado", 1, 8},
            .criar = janela<TFormCertificados>()},
        {.rota = RotasDocumentos::editor_Contratos,
            .coluna = Direito::EXTRA_EDITOR_CONTRATO,
            .menu = {"Extras", "Editor de contratos", 1, 1},
            .criar = janela<TFormEditorContrato>()},
        {.rota = RotasDocumentos::gerarDocumentos,
            .coluna = Direito::FIN_GERAR_DOCUMENTO,
            .menu = {"Financeiro", "Gerar documento", 2, 2},
            .criar = janela<TFormGerarDocumento>()},
        {.rota = RotasDocumentos::listaTagsContrato,
            .coluna = Direito::EXTRA_TAGS_CONTRATO,
            .menu = {"Extras", "Tags contrato", 1, 2},
            .criar = janela<TFormTagsDoContrato>()},
        {.rota = RotasDocumentos::modeloDocumento,
            .coluna = Direito::FIN_MODELO_DOCUMENTOS,
            .menu = {"Financeiro", "Modelo de documentos", 2, 1},
            .criar = janela<TFormModeloDocumentos>()},
        {.rota = RotasDocumentos::form_configurarCarteira,
            .coluna = Direito::CONFIGURARCARTEIRA,
            .menu = {"Cadastros", "Config. Carteira", 3, 9},
            .criar = janela<TFormConfigurarCarteira>()},
        {.rota = RotasDocumentos::form_ImpressaoCarteira,
            .coluna = Direito::IMPRESSAOCARTEIRAS,
            .menu = {"Matriculas", "Impressão carteira", 1, 9},
            .criar = janela<TFormImpressaoCarteiras>()},
    };
}

} // namespace

void Documentos::registrar()
{
    RegistroTelas::registrar(telas());
    // Unlike the creators and the New functions, colunas() runs right here, and its result is what
    // gets registered.
    Colunas::registrar(TEntityConfigurarCarteira::colunas());
    Colunas::registrar(TEntityImpressaoCarteira::colunas());
    // The interface is the key: code that asks for iArmazenarContrato needn't name the class that
    // New builds.
    Servicos::registrar<iArmazenarContrato>(&TClasseEntityModeloContrato::New);
    Colunas::registrar(TClasseEntityModeloContrato::colunas());
    Servicos::registrar<iCadastroGerarContrado>(&TClasseContratoAlunos::New);
    Colunas::registrar(TClasseContratoAlunos::colunas());
    // The lambda makes a new page on each call, bound to the context it is given. TPaginaContrato
    // keeps that context by reference, so the context must outlive the page.
    RegistroPaginasAluno::registrar(
        {QStringLiteral("contrato"), QStringLiteral("Contrato"), QStringLiteral("Alunos e Matrículas -> Contratos"), 40,
            [](QWidget *pai, ContextoAluno &contexto) { return new TPaginaContrato(pai, contexto); }});
    Colunas::registrar(TClasseEntityModeloDocumento::colunas());
    Colunas::registrar(TClasseEntityCertificado::colunas());
}
