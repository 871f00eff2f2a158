/*
 * Feeds the column catalogue from the lookup classes, so that each table's columns are described
 * in its own class and only collected here. A new lookup has to be added to this list by hand for
 * its columns to be registered.
 */
#include "Registro.Localizar.h"
#include "Classe.Entity.Localizar.Venda.h"
#include "Classe.Localizar.Alunos.h"
#include "Classe.Localizar.Consultor.h"
#include "Classe.Localizar.Dias.h"
#include "Classe.Localizar.Horarios.h"
#include "Classe.Localizar.Interessados.h"
#include "Classe.Localizar.Marketing.h"
#include "Classe.Localizar.Materias.Escolares.h"
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "Classe.Localizar.Modulos.h"
#include "Classe.Localizar.Motivos.h"
#include "Classe.Localizar.Pacote.h"
#include "Classe.Localizar.Professor.h"
#include "Classe.Localizar.Responsavel.h"
#include "Classe.Localizar.Sala.h"
#include "Classe.Localizar.Turmas.h"

void Localizar::registrar()
{
    // The loop keeps addresses, since a braced list cannot hold references; definicao() must
    // therefore return an object that outlives the call.
    for (const Definicao *d :
        {&TEntityPesquisarDias::definicao(), &TEntityPesquisarHorarios::definicao(), &TEntityPesquisarSala::definicao(),
            &TEntityPesquisarProfessor::definicao(), &TClasseEntityLocalizarPacote::definicao(),
            &TClasseEntityLocalizarMarketing::definicao(), &TClasseEntityLocalizarTurmas::definicao(),
            &TEntityPesquisarAlunos::definicao(), &TEntityPesquisarInteressados::definicao(),
            &TEntityPesquisarResponsavel::definicao(), &TEntityPesquisarConsultor::definicao(),
            &TEntityPesquisarModulos::definicao(), &TEntityPesquisarMateriais::definicao(),
            &TEntityPesquisarMotivos::definicao(), &TEntityPesquisarModulosPacotes::definicao()}) {
        Colunas::registrar(d->colunas);
        // The second set of columns is optional, and a null pointer means the lookup has none.
        if (d->descricao)
            Colunas::registrar(*d->descricao);
    }
    // The sale lookup hands over its columns directly, without a Definicao, so it stays outside
    // the loop.
    Colunas::registrar(TEntityLocalizarVenda::colunas());
}
