#include "Factory.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.FDTable.h"
#include "Errors.h"
#include "Interface.Controle.Caixa.h"
#include <atomic>

namespace {
std::atomic<TFactory::CriarControleCaixa> g_criarControleCaixa{nullptr};
}

std::shared_ptr<iFactory> TFactory::New() { return std::make_shared<TFactory>(); }

std::shared_ptr<iCriarForm> TFactory::criarForm() { return TClasseCriarJanela::New(); }

std::shared_ptr<iRWTable> TFactory::Table() { return TClasseFDTable::New(); }

std::shared_ptr<iControleCaixa> TFactory::controleCaixa()
{
    const CriarControleCaixa criar = g_criarControleCaixa.load();
    if (!criar)
        throw Exception(QStringLiteral("ERRO! O controle de caixa não faz parte deste programa."));
    return criar();
}

std::shared_ptr<iLogEventos> TFactory::logEventos() { return TClasseEntityLogEventos::New(); }

void TFactory::registrarControleCaixa(CriarControleCaixa criar) { g_criarControleCaixa.store(criar); }
