/*
 * Creates service objects on request. Most come straight from their class's New(), while the cash
 * control, the opening check of the cash desk and the routes come from functions that other parts
 * of the program register here at run time. Registration must therefore come before the first
 * request; until then a request throws an Exception instead of returning null.
 */
#include "Factory.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.FDTable.h"
#include "Errors.h"
#include "Interface.Controle.Caixa.h"
#include "Interfaces.Routes.h"
#include "UClasse.Calcular.Juros.h"
#include "UClasse.Cript.password.h"
#include "UClasse.Data.Por.Extenso.h"
#include "UClasse.Formatar.Valores.h"
#include "UClasse.Gerar.Codigo.Barras.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include "UClasse.Valor.Por.Extenso.h"
#include <atomic>

namespace {
// Null until registered. The constant initialiser sets it before any dynamic initialisation, so a
// registration made by another file's static object is not overwritten.
std::atomic<TFactory::CriarControleCaixa> g_criarControleCaixa{nullptr};

// A local static is constructed on first use, so registering works even while other files' static
// objects are still being initialised.
std::function<std::shared_ptr<iRoutes>()> &criadorRotas()
{
    static std::function<std::shared_ptr<iRoutes>()> c;
    return c;
}
} // namespace

std::shared_ptr<iFactory> TFactory::New() { return std::make_shared<TFactory>(); }

std::shared_ptr<iFormatarValores> TFactory::formatarValores() { return TClasseFormatarValroesRS::New(); }
std::shared_ptr<iValidarDocumento> TFactory::validarDocumento() { return TValidarDocumento::New(); }
std::shared_ptr<iObterDataHoraPorExtenso> TFactory::obterDataHoraPorExtenso()
{
    return TObterDataHoraPorExtenso::New();
}
std::shared_ptr<iGerarCodigoBarras> TFactory::gerarCodigoDeBarras() { return TClasseGerarCodigoBarras::New(); }
std::shared_ptr<iObterValorPorExtenso> TFactory::obterValorPorExtenso() { return TObertValorPorExtenco::New(); }
std::shared_ptr<iExtrairDiaData> TFactory::ExtrairDiaData() { return TExtrairDiaData::New(); }
std::shared_ptr<iCalcularJuros> TFactory::calcularJuros() { return TCalcularJuros::New(); }
std::shared_ptr<iCriarForm> TFactory::criarForm() { return TClasseCriarJanela::New(); }
std::shared_ptr<iRWTable> TFactory::Table() { return TClasseFDTable::New(); }
std::shared_ptr<iRetornarUF> TFactory::retornarUF() { return TClasseUF::New(); }
std::shared_ptr<iCriptPasss> TFactory::cript() { return TCriptPass::New(); }
// Every caller but the viewer writes one line: no list of the log is read.
std::shared_ptr<iLogEventos> TFactory::logEventos()
{
    return std::make_shared<TClasseEntityLogEventos>(Cadastro::SemLista{});
}

std::shared_ptr<iControleCaixa> TFactory::controleCaixa()
{
    // Loaded once, so the null test and the call below use the same pointer even if another thread
    // registers in between.
    const CriarControleCaixa criar = g_criarControleCaixa.load();
    if (!criar)
        throw Exception(QStringLiteral("ERRO! O controle de caixa não faz parte deste programa."));
    return criar();
}

void TFactory::registrarControleCaixa(CriarControleCaixa criar) { g_criarControleCaixa.store(criar); }

namespace {
std::atomic<AberturaCaixaInicio::Verificar> g_verificarCaixa{nullptr};
}

void AberturaCaixaInicio::registrar(Verificar verificar) { g_verificarCaixa.store(verificar); }

QString AberturaCaixaInicio::verificar(QWidget *principal, const std::shared_ptr<iControleCaixa> &controleCaixa)
{
    const Verificar v = g_verificarCaixa.load();
    if (!v)
        throw Exception(QStringLiteral("ERRO! A abertura de caixa não faz parte deste programa."));
    return v(principal, controleCaixa);
}

std::shared_ptr<iRoutes> TFactory::Routes() { return Rotas::criar(); }

// A later registration replaces the earlier one. Unlike the two atomic pointers, this
// std::function has no synchronisation, so it must not be set while another thread may be in
// criar().
void Rotas::registrar(std::function<std::shared_ptr<iRoutes>()> criar) { criadorRotas() = std::move(criar); }

std::shared_ptr<iRoutes> Rotas::criar()
{
    // An empty std::function tests false; calling it would throw std::bad_function_call, without
    // this message.
    if (!criadorRotas())
        throw Exception(QStringLiteral("As rotas do sistema não foram registradas"));
    return criadorRotas()();
}
