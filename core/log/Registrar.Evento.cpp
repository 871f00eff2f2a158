/*
 * Passes the sentence to the event log obtained from the factory, in one chained call.
 */
#include "Registrar.Evento.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Factory.h"

void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }
