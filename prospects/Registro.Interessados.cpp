/*
 * Plugs the prospects, contacts and agenda subsystem into the program's shared registries. One
 * call hands over the list of screens first, then the column definitions of the entities behind
 * them, with factories for two service interfaces in between. The screens are described as plain
 * data, so a route, the right it needs, its place in the menu and the window it creates stay
 * together in one entry. The list is built anew by the call that registers it, and no copy is kept
 * here.
 */
#include "Rotas.Interessados.h"
#include "Registro.Interessados.h"
#include "Direitos.h"
#include "Registro.Telas.h"
#include "Classe.Entity.Cadastro.Interessados.h"
#include "Classe.Entity.Cadastro.Marketing.h"
#include "Classe.Entity.Cadastro.Situacoes.Interessados.h"
#include "Form.Cadastro.Interessados.h"
#include "Form.Cadastro.Marketing.h"
#include "Form.Cadastro.Situacoes.Interessados.h"
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Colunas.h"
#include "Form.Cadastro.Compromissos.h"
#include "Servicos.h"
#include "Classe.Entity.Agenda.Feriados.h"
#include "Classe.Entity.Cadastro.Consultores.h"
#include "Classe.Entity.Cadastro.Contatos.h"
#include "Classe.Entity.Cadastro.Promocao.Divulgacao.h"
#include "Form.Cadastro.Consultores.h"
#include "Form.Cadastro.Contatos.h"
#include "Form.Cadastro.Feriado.h"
#include "Form.Cadastro.Promocao.Divulgacao.h"

namespace {

// The screens of prospects, contacts and agenda.
QList<Tela> telas()
{
    // Designated initializers must follow the order in which Tela declares its members, so a new
    // entry keeps the sequence rota, coluna, menu, abertura, criar. A member left out takes its
    // default: Compromissos alone sets abertura.
    return {
        {.rota = RotasInteressados::CadastroConsultores,
            .coluna = Direito::CAD_CONSULTORES,
            .menu = {"Cadastros", "Consultores", 4, 3},
            .criar = janela<TFormCadastroConsultores>()},
        {.rota = RotasInteressados::cadastroInteressados,
            .coluna = Direito::CAD_INTERESSADOS,
            .menu = {"Cadastros", "Interessados", 4, 2},
            .criar = janela<TFormCadastroInteressados>()},
        {.rota = RotasInteressados::cadastroMarketing,
            .coluna = Direito::CAD_MARKETING,
            .menu = {"Cadastros", "Tipos de marketing", 3, 4},
            .criar = janela<TFormCadastroMarketing>()},
        {.rota = RotasInteressados::compromissos,
            .coluna = Direito::AGENDA_COMPROMISSOS,
            .menu = {"Agenda", "Compromissos", 1, 3},
            .abertura = Abertura::DireitosDoLogin,
            .criar = janela<TFormCadastroCompromissos>()},
        {.rota = RotasInteressados::contatos,
            .coluna = Direito::AGENDA_CONTATOS,
            .menu = {"Agenda", "Contatos", 1, 1},
            .criar = janela<TFormCadastroContatos>()},
        {.rota = RotasInteressados::situacao_interessados,
            .coluna = Direito::CAD_SITUACAO_INTERESSADOS,
            .menu = {"Cadastros", "Situações interessados", 3, 3},
            .criar = janela<TFormCadastroSituacoesInteressados>()},
        {.rota = RotasInteressados::divulgacao_Promocao,
            .coluna = Direito::FIN_LANCAMENTO_DIVULGACAO,
            .menu = {"Financeiro", "Divulgação e Promoção", 1, 2},
            .criar = janela<TFormCadastroDivulgacaoPromocao>()},
        {.rota = RotasInteressados::form_AgendaFeriados,
            .coluna = Direito::AGENDA_FERIADOS,
            .menu = {"Agenda", "Feriados", 1, 2},
            .criar = janela<TformCadastroFeriados>()},
    };
}

} // namespace

// Needs no arguments and returns nothing; a new screen goes into telas(), while an entity with
// columns of its own also needs a line here.
void Interessados::registrar()
{
    RegistroTelas::registrar(telas());
    Colunas::registrar(TClasseEntityCadastroInteressados::colunas());
    Colunas::registrar(TClasseEntityCadSituacoesInteressado::colunas());
    Colunas::registrar(TClasseEntityCadastroMarketing::colunas());
    // Passes the address of New without calling it, so no marketing entity is created at
    // registration; one is made when a caller asks Servicos for the interface.
    Servicos::registrar<iCadastroMarketing>(&TClasseEntityCadastroMarketing::New);
    // The agenda's appointments: the calendar keeps them, the report lists them.
    Colunas::registrar(TClasseEntityCompromissos::colunas());
    // The factory is registered under the interface type, so callers can ask for iCompromissos
    // without including the entity's class.
    Servicos::registrar<iCompromissos>(&TClasseEntityCompromissos::New);
    // The agenda's small registers.
    Colunas::registrar(TClasseEntityCadastroConsultores::colunas());
    Colunas::registrar(TClasseEntityCadatroPromocaoDivulgacao::colunas());
    Colunas::registrar(TClasseEntityCadastroContatos::colunas());
    Colunas::registrar(TClasseEntityAgendaFeriados::colunas());
}
