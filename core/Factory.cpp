/*
 * Hands out the window-creating and password services as interfaces, so callers need not name the
 * concrete classes.
 */
#include "Factory.h"
#include "Classe.Criar.Janela.h"
#include "UClasse.Cript.password.h"

std::shared_ptr<iFactory> TFactory::New() { return std::make_shared<TFactory>(); }

std::shared_ptr<iCriarForm> TFactory::criarForm() { return TClasseCriarJanela::New(); }

std::shared_ptr<iCriptPasss> TFactory::cript() { return TCriptPass::New(); }
