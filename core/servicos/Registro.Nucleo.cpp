/*
 * Hands the application core's column tables and screen records to the shared registries.
 * Nucleo::registrar() passes four entity tables to Colunas, runs Localizar's own registration,
 * then appends the records built by telas() to RegistroTelas. Each record carries a factory from
 * janela<>(), so registering makes no window; one is created when its factory is called.
 */
#include "Rotas.Nucleo.h"
#include "Registro.Nucleo.h"
#include "Direitos.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Cadastro.Funcionarios.h"
#include "Form.Config.Back.Restauracao.h"
#include "Form.Config.Inicio.Aplicacao.h"
#include "Form.Configurar.Conexao.h"
#include "Form.Log.Eventos.h"
#include "Registro.Localizar.h"
#include "Registro.Telas.h"

namespace {

// The screens of the application core.
QList<Tela> telas()
{
    // Designated initialisers must follow the field order of Tela, and fields left out keep their
    // defaults: the first five records are therefore Forma::Portao with Abertura::Rota. The layout
    // record names no menu category, so it gets no menu entry. The backup record has a factory but
    // is SemRota, so iRoutes::construida() answers false for it.
    return {
        {.rota = RotasNucleo::CadastroEmpresa,
            .coluna = Direito::CAD_DADOS_EMPRESA,
            .menu = {"Cadastros", "Informações da empresa", 4, 5},
            .criar = janela<TFormCadastroEmpresa>()},
        {.rota = RotasNucleo::CadastroFuncionarios,
            .coluna = Direito::CAD_FUNCIONARIOS,
            .menu = {"Cadastros", "Funcionários", 4, 1},
            .criar = janela<TFormCadastroFuncionarios>()},
        {.rota = RotasNucleo::configurar_conexao,
            .coluna = Direito::CONF_CONEXAO,
            .menu = {"Configurações", "Conexão", 1, 1},
            .criar = janela<TFormConfigurarConexao>()},
        {.rota = RotasNucleo::logEventos,
            .coluna = Direito::LOG_EVENTOS,
            .menu = {"Extras", "Log Eventos", 1, 5},
            .criar = janela<TFormLogeventos>()},
        {.rota = RotasNucleo::layoutDoSistema,
            .coluna = Direito::CONF_LAYOUT,
            .criar = janela<TFormConfLayoutAplicacao>()},
        {.rota = RotasNucleo::backup,
            .forma = Forma::Livre,
            .menu = {"Configurações", "Backup e restauração", 1, 2},
            .abertura = Abertura::SemRota,
            .criar = janela<TFormConfigBackRestauracao>()},
    };
}

} // namespace

// Call it once: RegistroTelas appends without looking for repeats.
void Nucleo::registrar()
{
    Colunas::registrar(TClasseEntityCadastroFuncinarios::colunas());
    Colunas::registrar(TClasseEntityNivelAcessoFuncionarios::colunas());
    Colunas::registrar(TClasseEntityCadastroEmpresa::colunas());
    Colunas::registrar(TClasseEntityLogEventos::colunas());
    Localizar::registrar();
    RegistroTelas::registrar(telas());
}
