/*
 * Puts the fee and cash screens, services and column lists on record with the rest of the
 * application. telas() builds the table of routes, each with a function that makes its window and,
 * where they apply, an access right, a menu place and a message for a closed cash desk.
 * Financeiro::registrar() hands over that table, then registers factories under their interface
 * types, and the column lists of the entities. What is stored for windows and services is how to
 * make them, not the objects themselves.
 */
#include "Rotas.Financeiro.h"
#include "Registro.Financeiro.h"
#include "Direitos.h"
#include "Operacoes.Mensalidades.h"
#include "Classe.Carne.Mensalidades.h"
#include "Pix.Mensalidade.h"
#include "Classe.Contas.APagar.h"
#include "Classe.Contas.Tipo.Saida.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Forma.Pagamento.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include "Classe.Entity.Cadastro.Mensagem.Lembrete.h"
#include "Classe.Fluxo.Caixa.h"
#include "Classe.Previsao.Recebimento.h"
#include "Classe.Saida.Valores.h"
#include "Classe.Entity.Reimpressao.Recibo.Mensalidades.h"
#include "Classe.Entity.Renegociacao.Mensalidade.h"
#include "Colunas.h"
#include "Factory.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Ajuste.Mensalidade.Responsavel.h"
#include "Form.Adicionar.Mensalidade.h"
#include "Form.Cadastro.Config.Mensalidades.h"
#include "Form.Cadastro.Formas.Pagamento.h"
#include "Form.Cadastro.Mensagem.Carne.h"
#include "Form.Cadastro.Mensagem.Lembrete.h"
#include "Form.Caixa.Abertura.Manual.h"
#include "Form.Caixa.Fechamento.Manual.h"
#include "Form.Contas.APagar.h"
#include "Form.Editar.Mensalidade.h"
#include "Form.Previsao.Recebimentos.h"
#include "Form.Relatorio.Fluxo.Caixa.h"
#include "Form.Saida.Valores.h"
#include "Form.Tipo.Saida.h"
#include "Form.Pagamento.Mensalidades.Acesso.Rapido.h"
#include "Form.Pagar.Mensalidade.h"
#include "Form.Quitar.Mensalidades.h"
#include "Form.Reimpressao.Recibos.Mensalidades.h"
#include "Form.Renegociar.Mensalidade.h"
#include "Interface.Controle.Caixa.h"
#include "Interface.Janelas.Mensalidades.h"
#include "Interfaces.Routes.h"
#include "Registro.Telas.h"
#include "Servicos.h"

namespace {

// The add and edit windows of an enrolment's instalments, for the student window.
class JanelasMensalidades final : public iJanelasMensalidades
{
public:
    // The window is created without a parent and handed back as a plain pointer. Nothing here
    // keeps or deletes it, so its lifetime is up to the caller. The entity is shared with the
    // caller, so both work on the same object.
    QDialog *adicionar(const std::shared_ptr<iCadastroMatriculaParcelas> &entidade, int codigo, int matricula,
        int quantidadeParcelas, const QString &nome, Money valorParcela) override
    {
        auto *janela = new TFormAdicionarMensalidades(entidade);
        janela->dadosAluno(codigo, matricula, quantidadeParcelas, nome, valorParcela);
        return janela;
    }
    QDialog *editar(const std::shared_ptr<iCadastroMatriculaParcelas> &entidade, GridModel *lista, int codigo,
        int matricula, const QString &nome) override
    {
        // The local name janela hides the janela<T>() helper that telas() uses, which is harmless
        // as long as the helper is not needed in this body. The grid's list is passed straight on,
        // with no test for null.
        auto *janela = new TFormEditarMensalidade(entidade);
        janela->GetDataSource(lista);
        janela->dadosAluno(codigo, matricula, nome);
        return janela;
    }
};

// The screens of fees and cash.
QList<Tela> telas()
{
    // Designated initialisers must follow the order in which Tela declares its fields, and a field
    // left out keeps its default. The entries without a coluna are those with Forma::Livre; when
    // adding a screen, set one or the other. Some entries are tied together: fluxoCaixa and
    // lbl_FluxoCaixa open the same window under the same right, one from a menu and one with a
    // contador, and the quick payment shares its right with pagarMensalidade. A change to one of a
    // pair usually concerns the other.
    return {
        {.rota = RotasFinanceiro::FormasPagamento,
            .coluna = Direito::CAD_FORMAS_PAGAMENTO,
            .menu = {"Cadastros", "Formas de pagamentos", 3, 1},
            .criar = janela<TFormCadastroFormasPagamento>()},
        {.rota = RotasFinanceiro::abeturaCaixa,
            .coluna = Direito::FIN_ABERTURA_CAIXA,
            .menu = {"Financeiro", "Abertura de caixa", 3, 3},
            .criar = janela<TFormAberturaCaixaManual>()},
        {.rota = RotasFinanceiro::configurar_mensalidade,
            .coluna = Direito::CAD_CONFIG_MENSALIDADES,
            .menu = {"Cadastros", "Config. Mensalidades", 3, 5},
            .criar = janela<TFormConfiguracoesMensalidades>()},
        {.rota = RotasFinanceiro::fluxoCaixa,
            .coluna = Direito::FIN_FLUXO_CAIXA,
            .menu = {"Financeiro", "Fluxo Caixa", 4, 4},
            .criar = janela<TFormRelatorioFluxoCaixa>()},
        {.rota = RotasFinanceiro::contasAPagar,
            .coluna = Direito::FIN_CONTAS_A_PAGAR,
            .menu = {"Financeiro", "Contas a pagar", 3, 1},
            .criar = janela<TFormContasAPagar>()},
        {.rota = RotasFinanceiro::encerramentoCaixa,
            .coluna = Direito::FIN_ENCERRAMENTO_CAIXA,
            .menu = {"Financeiro", "Encerramento do caixa", 3, 2},
            .criar = janela<TFormEncerramentoDoCaixa>()},
        {.rota = RotasFinanceiro::pagarMensalidade,
            .coluna = Direito::FIN_PAGAR_MENSALIDADE,
            .menu = {"Financeiro", "Quitar mensalidade", 1, 3},
            .atalho = {"Quitar mensalidades", 6},
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades"},
            .criar = janela<TFormPagarMensalidade>()},
        {.rota = RotasFinanceiro::previsaoRecebimentos,
            .coluna = Direito::FIN_PREVISAO_RECEBIMENTOS,
            .menu = {"Financeiro", "Previsão de recebimentos", 3, 5},
            .criar = janela<TFormPrevisaoRecebimentos>()},
        {.rota = RotasFinanceiro::saidaDeValores,
            .coluna = Direito::FIN_SAIDA_VALORES,
            .menu = {"Financeiro", "Saída de valores", 3, 4},
            .caixa = {Dialogs::Kind::Warning,
                "ATENÇÃO! Não é possível realizar retirada de valores enquanto o caixa estiver fechado"},
            .criar = janela<TFormSaidaValores>()},
        {.rota = RotasFinanceiro::ajusteMensalidadeResponsavel,
            .forma = Forma::Livre,
            .criar = janela<TFormAjusteMensalidadeResponsavel>()},
        {.rota = RotasFinanceiro::renegociarMensalidade,
            .forma = Forma::Livre,
            .menu = {"Financeiro", "Renegociar", 1, 6},
            .apos = AposRota::AtualizarMensalidades,
            .criar = janela<TFormRenegociarMensalidade>()},
        {.rota = RotasFinanceiro::mensagemCarne,
            .coluna = Direito::MENSAGEMCARNE,
            .menu = {"Financeiro", "Mensagem carnê", 1, 5},
            .criar = janela<TFormMensagemCarne>()},
        {.rota = RotasFinanceiro::mensagemLembrete,
            .coluna = Direito::FIN_ENVIAR_LEMBRETES,
            .menu = {"Financeiro", "Mensagem de lembrete", 1, 7},
            .criar = janela<TFormMensagemLembrete>()},
        {.rota = RotasFinanceiro::quitarMensalidade,
            .coluna = Direito::FIN_QUITAR_MENSALIDADE,
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades"},
            .criar = [](const QVariantHash &a) -> QDialog * {
                // The arguments are checked before the window is created, so a call refused here
                // leaves no window behind. ArgumentoParcela is the one name listed as accepted.
                conferirArgumentos(RotasFinanceiro::quitarMensalidade, a, {ArgumentoParcela});
                auto *j = new TFormQuitarMensalidade;
                // The argument is optional. Without this test a missing one would read as an
                // invalid QVariant, toInt() would give 0, and the window would be asked to select
                // instalment "0" instead of opening with nothing chosen.
                if (a.contains(ArgumentoParcela))
                    j->SelecionarMensalidade(QString::number(a.value(ArgumentoParcela).toInt()));
                return j;
            }},
        {.rota = RotasFinanceiro::reimpressaoRecidoMensalidade,
            .coluna = Direito::FIN_QUITAR_MENSALIDADE,
            .menu = {"Financeiro", "Recibo mensalidades", 1, 4},
            .caixa = {Dialogs::Kind::Error,
                "ATENÇÃO! O caixa se encontra fechado. Não é possível imprimir o recido da mensalidade"},
            .criar = janela<TFormReimpressaoRecibosMensalidades>()},
        {.rota = RotasFinanceiro::lbl_FluxoCaixa,
            .coluna = Direito::FIN_FLUXO_CAIXA,
            .contador = "Label12",
            .criar = janela<TFormRelatorioFluxoCaixa>()},
        {.rota = RotasFinanceiro::form_TipoSaida, .forma = Forma::Livre, .criar = janela<TFormTipoSaidas>()},
        {.rota = RotasFinanceiro::form_QuitarMensalidadeAcessoRapido,
            .coluna = Direito::FIN_PAGAR_MENSALIDADE,
            .forma = Forma::Rapida,
            .criar = [](const QVariantHash &a) -> QDialog * {
                // The raw hash is turned into named fields first; the window is created only after
                // that has worked, and then receives the instalment and the package name.
                const auto argumentos = RotasFinanceiro::ArgumentosPagamentoRapido::de(a);
                auto *janela = new TFormPagamentoMensalidadeAcessoRapido;
                janela->Parcela(argumentos.parcela);
                janela->NomePacote(argumentos.nomePacote);
                return janela;
            }},
    };
}

} // namespace

void Financeiro::registrar()
{
    RegistroTelas::registrar(telas());
    // A pointer to New is passed, not the result of calling it, so no cash desk entity is built
    // while the module registers. The service lines below do the same.
    TFactory::registrarControleCaixa(&TClasseEntityContrleCaixa::New);
    AberturaCaixaInicio::registrar(&TFormAberturaCaixa::verificarCaixaNaInicializacao);
    Colunas::registrar(TClasseEntityContrleCaixa::colunas());
    Servicos::registrar<iCadastroMatriculaParcelas>(&TClasseEntityMensalidadeMatriculas::New);
    Servicos::registrar<iCadastroConfigurarMensalidades>(&TClasseEntityCadastroConfMensalidade::New);
    Servicos::registrar<iMensagemCarne>(&TClasseMensagemCarne::New);
    Servicos::registrar<iCarneMensalidades>(&TCarneMensalidades::New);
    // Since a TPixMensalidade reads its settings in its constructor, registering New puts that
    // reading off until the service is made, instead of fixing the key and rates at this point.
    Servicos::registrar<iPixMensalidade>(&TPixMensalidade::New);
    // JanelasMensalidades has no New() of its own, so a lambda makes the object. The class is
    // local to this file and is reached from outside only through its interface.
    Servicos::registrar<iJanelasMensalidades>([] { return std::make_shared<JanelasMensalidades>(); });
    Servicos::registrar<iOperacoesMensalidades>(&OperacoesMensalidades::New);
    Colunas::registrar(TClasseEntityMensalidadeMatriculas::colunas());
    Colunas::registrar(TEntityReimpressaoReciboMensalidade::colunas());
    Colunas::registrar(TClasseEntityCadastroConfMensalidade::colunas());
    Colunas::registrar(TClasseEntityCadastroFormaPagamento::colunas());
    Colunas::registrar(TClasseMensagemCarne::colunas());
    Colunas::registrar(TClasseMensagemLembrete::colunas());
    Colunas::registrar(TClasseEntityContasAPagar::colunas());
    Colunas::registrar(TClasseEntitySaidasValores::colunas());
    Colunas::registrar(TClasseEntityTipoSaida::colunas());
    // The renegotiation works with three lists, and each has columns of its own to register: the
    // renegotiations, the instalments and the students.
    Colunas::registrar(TClasseEntityRenegociacaoMensalidade::colunas());
    Colunas::registrar(TClasseEntityRenegociacaoMensalidade::colunasMensalidades());
    Colunas::registrar(TClasseEntityRenegociacaoMensalidade::colunasAlunos());
    // std::cref makes the braced list hold references, so the views are not copied on the way to
    // registrar(). It also refuses temporaries, which means that each of these functions has to
    // return a reference to something that lives on; one returning by value would not compile
    // here. A further list of the cash flow or the forecast is added by one more entry.
    for (const Colunas::Vista &lista : {std::cref(TClasseEntityFluxoCaixa::colunasMensalidades()),
             std::cref(TClasseEntityFluxoCaixa::colunasVendas()), std::cref(TClasseEntityFluxoCaixa::colunasContas()),
             std::cref(TClasseEntityFluxoCaixa::colunasSaidas()), std::cref(TClasseEntityFluxoCaixa::colunasCaixa()),
             std::cref(TClasseEntityPrevisaoRecebimento::colunasAbertas()),
             std::cref(TClasseEntityPrevisaoRecebimento::colunasPagas())})
        Colunas::registrar(lista);
}
