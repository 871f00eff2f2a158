#include "Factory.h"
#include "Classe.Criar.Janela.h"
#include "Errors.h"
#include "Interfaces.Routes.h"
#include "UClasse.Calcular.Juros.h"
#include "UClasse.Data.Por.Extenso.h"
#include "UClasse.Formatar.Valores.h"
#include "UClasse.Gerar.Codigo.Barras.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include "UClasse.Valor.Por.Extenso.h"

std::shared_ptr<iFactory> TFactory::New() { return std::make_shared<TFactory>(); }

std::shared_ptr<iFormatarValores> TFactory::formatarValores() { return TClasseFormatarValroesRS::New(); }
std::shared_ptr<iValidarDocumento> TFactory::validarDocumento() { return TValidarDocumento::New(); }
std::shared_ptr<iObterDataHoraPorExtenso> TFactory::obterDataHoraPorExtenso() { return TObterDataHoraPorExtenso::New(); }
std::shared_ptr<iGerarCodigoBarras> TFactory::gerarCodigoDeBarras() { return TClasseGerarCodigoBarras::New(); }
std::shared_ptr<iObterValorPorExtenso> TFactory::obterValorPorExtenso() { return TObertValorPorExtenco::New(); }
std::shared_ptr<iExtrairDiaData> TFactory::ExtrairDiaData() { return TExtrairDiaData::New(); }
std::shared_ptr<iCalcularJuros> TFactory::calcularJuros() { return TCalcularJuros::New(); }
std::shared_ptr<iCriarForm> TFactory::criarForm() { return TClasseCriarJanela::New(); }
std::shared_ptr<iRetornarUF> TFactory::retornarUF() { return TClasseUF::New(); }
std::shared_ptr<iRoutes> TFactory::Routes() { return Rotas::criar(); }

namespace {
std::function<std::shared_ptr<iRoutes>()> &criador()
{
    static std::function<std::shared_ptr<iRoutes>()> c;
    return c;
}
} // namespace

void Rotas::registrar(std::function<std::shared_ptr<iRoutes>()> criar) { criador() = std::move(criar); }

std::shared_ptr<iRoutes> Rotas::criar()
{
    if (!criador())
        throw Exception(QStringLiteral("As rotas do sistema não foram registradas"));
    return criador()();
}
