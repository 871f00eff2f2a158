/*
 * Announces the report screens to the rest of the program. The same reports appear in three
 * places: telas() ties a route to its right, its menu entry or dashboard counter and the way its
 * window is made; registros() lists the report definitions; registrar() hands over the screens,
 * one service and the column descriptions the reports read by. Nothing here opens a window or runs
 * a query itself. A new report usually needs a line in each of the three, and they are not derived
 * from one another, so a change in one has to be carried to the others by hand.
 */
#include "Rotas.Relatorios.h"
#include "Registro.Relatorios.h"
#include "Direitos.h"
#include "Classe.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.Contatos.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Classe.Relatorio.Tipo.Matriculas.h"
#include "Colunas.h"
#include "Form.Relatorio.Agenda.Compromissos.h"
#include "Form.Relatorio.Historico.Matriculas.h"
#include "Form.Relatorio.Matriculas.h"
#include "Form.Relatorio.Matriculas.Mes.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Form.Relatorio.Mensalidades.Vencimento.Hoje.h"
#include "Form.Relatorio.Tipo.Matriculas.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Form.Relatorio.Ficha.Matricula.Aluno.dois.h"
#include "Form.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Form.Relatorio.Estatisticas.h"
#include "Form.Relatorio.Totais.Mes.h"
#include "Form.Totais.Alunos.h"
#include "Form.Relatorio.Consultores.Matriculas.h"
#include "Form.Relatorio.Matriculas.Por.Funcionarios.h"
#include "Classe.Relatorio.Alunos.h"
#include "Classe.Relatorio.Aniversariantes.h"
#include "Classe.Relatorio.Contatos.Matriculas.h"
#include "Form.Relatorio.Alunos.h"
#include "Form.Relatorio.Aniversariantes.h"
#include "Form.Relatorio.Contatos.Matriculas.h"
#include "Form.Relatorio.Recado.Alunos.h"
#include "Registro.Telas.h"
#include "Servicos.h"
// fees and cash
#include "Classe.Relatorio.Contas.APagar.h"
#include "Classe.Relatorio.Controle.Caixa.h"
#include "Classe.Relatorio.Matriculas.Atrasadas.Responsavel.h"
#include "Classe.Relatorio.Mensalidades.Cancelados.h"
#include "Classe.Relatorio.Mensalidades.h"
#include "Classe.Relatorio.Renegociacoes.h"
#include "Classe.Relatorio.Saida.Valores.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Mensalidades.h"
#include "Form.Relatorio.Mensalidades.Responsavel.h"
#include "Lembretes.Mensalidades.h"
// attendance, make-up classes and class history
#include "Classe.Relatorio.Frequencia.h"
#include "Classe.Relatorio.Historico.Alunos.Turmas.h"
#include "Classe.Relatorio.Reposicao.h"
#include "Form.Relatorio.Pedagogico.h"
// students per package and per teacher's class
#include "Classe.Alunos.Por.Professor.h"
#include "Classe.Relatorio.Alunos.Por.Pacote.h"
#include "Form.Relatorio.Alunos.Por.Pacote.h"
#include "Form.Relatorio.Alunos.Por.Professor.h"
// stock, reversals and purchase orders
#include "Classe.Relatorio.Entrada.Produtos.h"
#include "Classe.Relatorio.Pedido.Compra.h"
#include "Classe.Relatorio.Produtos.h"
#include "Classe.Relatorio.Saida.Produtos.h"
#include "Classe.Relatorio.Venda.Estornada.h"
#include "Form.Relatorio.Estoque.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Form.Relatorio.Parcela.Vendas.h"
#include "Classe.Relatorio.Venda.h"
#include "Form.Relatorio.Vendas.h"

namespace {

// A dashboard route's window: the frame, its record's preselection made.
void preselecionar(QDialog &j) { static_cast<TFormRelatorioQuadro &>(j).preselecionar(); }

// The screens of the reports.
QList<Tela> telas()
{
    // Designated initialisers must follow the order of Tela's members: rota, coluna, forma, then
    // menu or contador, criar, preSelecao. An entry without coluna states its forma as Livre or
    // Direta. Dashboard routes (lbl_) carry a contador in place of a menu. An entry with
    // preselecionar must create a TFormRelatorioQuadro, because the cast there is unchecked. One
    // window may serve two routes: TFormRelatorioMatriculas opens plain from the menu and
    // preselected from the dashboard. The two numbers of a menu entry are not repeated together
    // within one menu, and the list is not sorted by them.
    return {
        {.rota = RotasRelatorios::rel_Compromissos,
            .coluna = Direito::AGENDA_REL_COMPROMISSOS,
            .menu = {"Agenda", "Relatório compromissos", 2, 1},
            .criar = janela<TFormRelatorioCompromissos>()},
        {.rota = RotasRelatorios::rel_ContasAPagar,
            .coluna = Direito::FIN_REL_CONTAS_A_PAGAR,
            .menu = {"Financeiro", "Relatório contas a pagar", 4, 2},
            .criar = quadro(RelatoriosFinanceiro::contasAPagar())},
        {.rota = RotasRelatorios::rel_controleCaixa,
            .coluna = Direito::FIN_REL_CONTROLE_CAIXA,
            .menu = {"Financeiro", "Relatório Controle Caixa", 4, 3},
            .criar = quadro(RelatoriosFinanceiro::controleCaixa())},
        {.rota = RotasRelatorios::rel_SaidaDeValores,
            .coluna = Direito::FIN_REL_SAIDA_VALORES,
            .menu = {"Financeiro", "Rel. Saída Valores", 4, 1},
            .criar = quadro(RelatoriosFinanceiro::saidaValores())},
        {.rota = RotasRelatorios::rel_ListaMatriculas,
            .forma = Forma::Livre,
            .menu = {"Relatórios", "Lista de matrículas", 2, 10},
            .criar = janela<TFormRelatorioListaMatriculas>()},
        {.rota = RotasRelatorios::rel_AlunosPorPacote,
            .coluna = Direito::RELATORIOALUNOSPORPACOTE,
            .menu = {"Relatórios", "Alunos por pacote", 2, 8},
            .criar = janela<TFormRelatorioAlunosPorPacote>()},
        {.rota = RotasRelatorios::rel_AlunosSemMatricula,
            .coluna = Direito::MAT_MATRICULAS,
            .menu = {"Relatórios", "Alunos sem matrículas", 2, 17},
            .criar = quadro(RelatoriosAlunos::semMatriculas())},
        {.rota = RotasRelatorios::rel_Aniversariantes,
            .coluna = Direito::REL_ANIVERSARIANTES,
            .menu = {"Relatórios", "Aniversariantes", 3, 9},
            .criar = quadro(RelatoriosAniversariantes::alunos())},
        {.rota = RotasRelatorios::rel_ListaContatosMatriculas,
            .coluna = Direito::REL_CONTATO_ALUNO,
            .menu = {"Relatórios", "Contato aluno", 3, 4},
            .criar = janela<TFormRelatorioListaContatosMatriculas>()},
        {.rota = RotasRelatorios::rel_EntradaProdutos,
            .coluna = Direito::EST_REL_ENTRADA_PRODUTOS,
            .menu = {"Estoque", "Rel. Entrada de produtos", 2, 2},
            .criar = quadro(RelatoriosEstoque::entradas())},
        {.rota = RotasRelatorios::rel_produtos,
            .coluna = Direito::EST_REL_PRODUTOS,
            .menu = {"Estoque", "Relatório produtos", 2, 1},
            .criar = quadro(RelatoriosEstoque::produtos())},
        {.rota = RotasRelatorios::rel_fichaAlunomatriculas,
            .coluna = Direito::REL_FICHA_ALUNO,
            .menu = {"Relatórios", "Ficha do aluno", 3, 3},
            .criar = janela<TFormRelatorioFichaMatriculaAluno2>()},
        {.rota = RotasRelatorios::rel_FrequenciaAluno,
            .coluna = Direito::REL_FREQUENCIA,
            .menu = {"Relatórios", "Relatório de Frequência", 3, 8},
            .criar = quadro(RelatoriosPedagogicos::frequencia())},
        {.rota = RotasRelatorios::rel_FuncionariosAniversariantes,
            .coluna = Direito::REL_FUNC_ANIVERSARIANTES,
            .menu = {"Relatórios", "Funcionarios Aniversariantes", 4, 3},
            .criar = quadro(RelatoriosAniversariantes::funcionarios())},
        {.rota = RotasRelatorios::rel_HistoricoAlunosTurmas,
            .coluna = Direito::RELATORIOHISTORICOALUNOSTURMAS,
            .menu = {"Relatórios", "Histórico turmas", 2, 18},
            .criar = quadro(RelatoriosPedagogicos::historicoTurmas())},
        {.rota = RotasRelatorios::rel_HistoricoMatriculas,
            .coluna = Direito::REL_HISTORICO_MATRICULAS,
            .menu = {"Relatórios", "Histórico de matrículas", 2, 5},
            .criar = janela<TFormRelatorioHistoricoMatriculas>()},
        {.rota = RotasRelatorios::rel_MatriculasCanceladas,
            .coluna = Direito::REL_MATRICULA_CANCELADAS,
            .menu = {"Relatórios", "Matrículas canceladas", 2, 3},
            .criar = quadro(RelatoriosEstatisticas::canceladas())},
        {.rota = RotasRelatorios::rel_MatriculasCanceladasMes,
            .coluna = Direito::REL_CANCELADOS_MES,
            .menu = {"Relatórios", "Canceladas no mês", 2, 13},
            .criar = TFormRelatorioTotaisMes::criar(TFormRelatorioTotaisMes::Canceladas)},
        {.rota = RotasRelatorios::rel_MatriculasFinalizadas,
            .coluna = Direito::REL_MATRICULAS_CONCLUIDAS,
            .menu = {"Relatórios", "Matrículas concluídas", 2, 4},
            .criar = quadro(RelatoriosEstatisticas::concluidas())},
        {.rota = RotasRelatorios::rel_Matriculas,
            .coluna = Direito::REL_MATRICULAS,
            .menu = {"Relatórios", "Relatório matrículas", 2, 1},
            .criar = janela<TFormRelatorioMatriculas>()},
        {.rota = RotasRelatorios::rel_MatriculasFinalizadasMes,
            .coluna = Direito::REL_FINALIZADOS_MES,
            .menu = {"Relatórios", "Finalizadas no mês", 2, 15},
            .criar = TFormRelatorioTotaisMes::criar(TFormRelatorioTotaisMes::Finalizadas)},
        {.rota = RotasRelatorios::rel_MatriculasMes,
            .coluna = Direito::REL_MATRICULA_MES,
            .menu = {"Relatórios", "Matrículas mês", 2, 12},
            .criar = janela<TFormRelatorioMatriculasMes>()},
        {.rota = RotasRelatorios::rel_MatriculasModulos,
            .coluna = Direito::RELATORIOMATRICULASMODULOS,
            .menu = {"Relatórios", "Matriculas por módulos", 2, 9},
            .criar = quadro(RelatoriosEstatisticas::modulos())},
        {.rota = RotasRelatorios::rel_MatriculasPorConsultores,
            .coluna = Direito::RELATORIOCONSULTORESMATRICULAS,
            .menu = {"Relatórios", "Matrículas consultores", 2, 7},
            .criar = janela<TFormRelatorioConsultoresMatriculas>()},
        {.rota = RotasRelatorios::rel_MatriculasPorFuncionarios,
            .coluna = Direito::REL_MATRICULAS_FUNCIONARIOS,
            .menu = {"Relatórios", "Matrículas funcionários", 2, 6},
            .criar = janela<TFormRelatorioMatriculasPorFuncionarios>()},
        {.rota = RotasRelatorios::rel_MatriculasTrancadas,
            .coluna = Direito::REL_MATRICULA_TRANCADAS,
            .menu = {"Relatórios", "Matrículas trancadas", 2, 2},
            .criar = quadro(RelatoriosEstatisticas::trancadas())},
        {.rota = RotasRelatorios::rel_MatriculasTrancadasMes,
            .coluna = Direito::REL_TRANCADOS_MES,
            .menu = {"Relatórios", "Trancados no mês", 2, 14},
            .criar = TFormRelatorioTotaisMes::criar(TFormRelatorioTotaisMes::Trancadas)},
        {.rota = RotasRelatorios::rel_MensalidadesAtrasadas,
            .coluna = Direito::REL_MENSALIDADES_ATRASADAS,
            .forma = Forma::PortaoHoje,
            .menu = {"Relatórios", "Mensalidades atrasadas", 1, 1},
            .criar = janela<TFormRelatorioMensalidadesAtrasadas>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::rel_MensalidadesCanceladas,
            .coluna = Direito::REL_MENSALIDADES_CANCELADAS,
            .menu = {"Relatórios", "Mensalidades canceladas", 1, 4},
            .criar = quadro(RelatoriosFinanceiro::mensalidadesCanceladas())},
        {.rota = RotasRelatorios::rel_Mensalidades,
            .coluna = Direito::REL_MENSALIDADES,
            .menu = {"Relatórios", "Mensalidades", 1, 2},
            .criar = janela<TFormRelatorioMensalidades>()},
        {.rota = RotasRelatorios::rel_MensalidadesAtrasadasPorResponsavel,
            .coluna = Direito::REL_MENSALIDADES_ATRASADAS,
            .menu = {"Relatórios", "Mensalidades Responsável", 1, 3},
            .criar = janela<TFormRelatorioMensalidadesResponsavel>()},
        {.rota = RotasRelatorios::rel_PacotesMaisVendidos,
            .coluna = Direito::REL_PACOTES_MAIS_VENDIDOS,
            .menu = {"Relatórios", "Pacotes mais vendidos", 4, 1},
            .criar = quadro(RelatoriosEstatisticas::pacotesMaisVendidos())},
        {.rota = RotasRelatorios::rel_PedidoCompra,
            .coluna = Direito::REL_PEDIDO_COMPRA,
            .menu = {"Relatórios", "Pedido de compras", 4, 4},
            .criar = quadro(RelatoriosEstoque::pedidosCompra())},
        {.rota = RotasRelatorios::rel_ProfessoresAniversariantes,
            .coluna = Direito::RELATORIOPROFNIVERSARIANTES,
            .menu = {"Relatórios", "Prof. Aniversariantes", 4, 2},
            .criar = janela<TFormRelatorioProfessoresAniversariantes>()},
        {.rota = RotasRelatorios::rel_Recados,
            .coluna = Direito::REL_RECADOS,
            .menu = {"Relatórios", "Recados", 3, 10},
            .criar = janela<TFormRelatorioRecadoAlunos>()},
        {.rota = RotasRelatorios::rel_HistoricoNegocicoes,
            .coluna = Direito::RELATORIOHISTORICORENEGOCIACOES,
            .menu = {"Financeiro", "Histórico renegociações", 4, 5},
            .criar = quadro(RelatoriosFinanceiro::renegociacoes())},
        {.rota = RotasRelatorios::rel_Reposicoes,
            .coluna = Direito::REL_REPOSICOES,
            .menu = {"Relatórios", "Relatório reposições ", 3, 6},
            .criar = quadro(RelatoriosPedagogicos::reposicoes())},
        {.rota = RotasRelatorios::rel_ResponsaveisAlunos,
            .coluna = Direito::REL_RESPONSAVEIS_ALUNOS,
            .menu = {"Relatórios", "Responsáveis alunos", 3, 5},
            .criar = quadro(RelatoriosAlunos::responsaveis())},
        {.rota = RotasRelatorios::rel_SaidaProdutos,
            .coluna = Direito::EST_REL_SAIDA_PRODUTOS,
            .menu = {"Estoque", "Rel. Saída de produtos", 2, 3},
            .criar = quadro(RelatoriosEstoque::saidas())},
        {.rota = RotasRelatorios::rel_TipoMatriculas,
            .coluna = Direito::REL_TIPOS_MATRICULAS,
            .menu = {"Relatórios", "Tipos de matrículas", 2, 11},
            .criar = janela<TFormRelatorioTipoMatriculas>()},
        {.rota = RotasRelatorios::rel_TotaisAlunos,
            .coluna = Direito::REL_TOTAL_MATRICULA_MES,
            .menu = {"Relatórios", "Totais de Alunos", 3, 7},
            .criar = janela<TFormTotaisAlunos>()},
        {.rota = RotasRelatorios::rel_TotalmatriculaMes,
            .coluna = Direito::REL_TOTAL_MATRICULA_MES,
            .menu = {"Relatórios", "Total matrícula mês", 2, 16},
            .criar = TFormRelatorioTotaisMes::criar(TFormRelatorioTotaisMes::Total)},
        {.rota = RotasRelatorios::rel_VendasEstornadas,
            .coluna = Direito::EST_REL_VENDAS_ESTORNADAS,
            .menu = {"Estoque", "Rel. Vendas estornadas", 2, 5},
            .criar = quadro(RelatoriosEstoque::vendasEstornadas())},
        {.rota = RotasRelatorios::rel_Vendas,
            .coluna = Direito::RELATORIOVENDAS,
            .menu = {"Estoque", "Relatório de vendas", 2, 4},
            .criar = janela<TFormRelatorioVendas>()},
        {.rota = RotasRelatorios::lbl_MensalidadesAtrasadas,
            .coluna = Direito::REL_MENSALIDADES_ATRASADAS,
            .forma = Forma::PortaoHoje,
            .contador = "lblMensalidadeAtrasada",
            .criar = janela<TFormRelatorioMensalidadesAtrasadas>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::lbl_MensalidadesHoje,
            .coluna = Direito::REL_MENSALIDADES_ATRASADAS,
            .forma = Forma::PortaoHoje,
            .contador = "lblMensalidadeHoje",
            .criar = janela<TFormMensalidadesVencimentoHoje>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::lbl_TotalMatriculas,
            .coluna = Direito::REL_MATRICULAS,
            .forma = Forma::PortaoHoje,
            .contador = "lblTotalMatricula",
            .criar = janela<TFormRelatorioMatriculas>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::lbl_TotalRecados,
            .coluna = Direito::REL_RECADOS,
            .forma = Forma::PortaoHoje,
            .contador = "lblTotalRecados",
            .criar = janela<TFormRelatorioRecadoAlunos>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::lbl_Compromisso,
            .coluna = Direito::AGENDA_REL_COMPROMISSOS,
            .forma = Forma::PortaoHoje,
            .contador = "lblCompromissos",
            .criar = janela<TFormRelatorioCompromissos>(),
            .preSelecao = preselecionar},
        {.rota = RotasRelatorios::rel_ParcelasVenas,
            .coluna = Direito::RELPARCELASVENDAS,
            .menu = {"Estoque", "Relatório parcelas", 2, 6},
            .criar = quadro(RelatoriosVendas::parcelas())},
        {.rota = RotasRelatorios::rel_AlunosPorProfessor,
            .coluna = Direito::FIN_HORAS_PROFESSOR,
            .menu = {"Relatórios", "Alunos por professores", 3, 2},
            .criar = janela<TFormAlunosPorProfessores>()},
        {.rota = RotasRelatorios::rel_alunos,
            .forma = Forma::Direta,
            .menu = {"Relatórios", "Relatório de alunos", 3, 1},
            .criar = janela<TFormRelatorioAlunos>()},
        {.rota = RotasRelatorios::rel_fichaAlunomatriculasMatricula,
            .forma = Forma::Direta,
            .criar = rapida<TFormRelatorioFichaMatriculaAluno2, &TFormRelatorioFichaMatriculaAluno2::getMatricula>(
                RotasRelatorios::rel_fichaAlunomatriculasMatricula)},
    };
}

} // namespace

// Gives the definitions as pointers, not copies, so the functions named here must return
// references to objects that outlive the list. A definition appears once even when several routes
// open its window: the enrolment report has a menu route and a dashboard route but one line here.
// The definitions that telas() passes to quadro() are found here too, so a report added that way
// needs its line in both lists.
QList<const RegistroRelatorio *> Relatorios::registros()
{
    // Definitions come from two kinds of source: a window class with its own definicao(), or a
    // function of a Relatorios namespace. A window class in telas() may still have its definition
    // in a namespace, as with the fees per guardian and the sales report, whose lines here name
    // mensalidadesPorResponsavel() and vendas(). The monthly totals are one class with four
    // definitions, chosen by the same values (Finalizadas, Canceladas, Trancadas, Total) that
    // telas() passes to criar().
    return {&TFormRelatorioMatriculas::definicao(), &TFormRelatorioHistoricoMatriculas::definicao(),
        &TFormRelatorioMatriculasMes::definicao(), &TFormRelatorioTipoMatriculas::definicao(),
        &TFormRelatorioMensalidadesAtrasadas::definicao(), &TFormMensalidadesVencimentoHoje::definicao(),
        &TFormRelatorioCompromissos::definicao(),
        // record sheet and enrolment list
        &TFormRelatorioFichaMatriculaAluno2::definicao(), &TFormRelatorioListaMatriculas::definicao(),
        // fees and cash
        &TFormRelatorioMensalidades::definicao(), &RelatoriosFinanceiro::mensalidadesCanceladas(),
        &RelatoriosFinanceiro::mensalidadesPorResponsavel(), &RelatoriosFinanceiro::renegociacoes(),
        &RelatoriosFinanceiro::saidaValores(), &RelatoriosFinanceiro::contasAPagar(),
        &RelatoriosFinanceiro::controleCaixa(),
        // enrolment statistics
        &RelatoriosEstatisticas::concluidas(), &RelatoriosEstatisticas::modulos(),
        &TFormRelatorioTotaisMes::definicao(TFormRelatorioTotaisMes::Finalizadas),
        &TFormRelatorioTotaisMes::definicao(TFormRelatorioTotaisMes::Canceladas),
        &TFormRelatorioTotaisMes::definicao(TFormRelatorioTotaisMes::Trancadas),
        &TFormRelatorioTotaisMes::definicao(TFormRelatorioTotaisMes::Total), &RelatoriosEstatisticas::trancadas(),
        &RelatoriosEstatisticas::canceladas(), &RelatoriosEstatisticas::pacotesMaisVendidos(),
        &TFormRelatorioConsultoresMatriculas::definicao(),
        // student lists
        &TFormRelatorioAlunos::definicao(), &RelatoriosAlunos::semMatriculas(), &RelatoriosAlunos::responsaveis(),
        &TFormRelatorioRecadoAlunos::definicao(), &TFormRelatorioListaContatosMatriculas::definicao(),
        &RelatoriosAniversariantes::alunos(), &RelatoriosAniversariantes::funcionarios(),
        &TFormRelatorioProfessoresAniversariantes::definicao(),
        // attendance, make-up classes and class history
        &RelatoriosPedagogicos::frequencia(), &RelatoriosPedagogicos::reposicoes(),
        &RelatoriosPedagogicos::historicoTurmas(),
        // stock, reversals and purchase orders
        &RelatoriosEstoque::produtos(), &RelatoriosEstoque::entradas(), &RelatoriosEstoque::saidas(),
        &RelatoriosEstoque::vendasEstornadas(), &RelatoriosEstoque::pedidosCompra(), &RelatoriosVendas::parcelas(),
        &RelatoriosVendas::vendas()};
}

// Hands over the screens first, then the service, then the column descriptions, grouped by subject
// in roughly the order of the includes. Colunas::registrar takes both a Tabela and a Vista, so the
// calls look alike whichever a class returns; a method named tabela() may well return a Vista. The
// method keeps no state of its own and has no guard against a second call.
void Relatorios::registrar()
{
    // The list is built for this call and passed as a temporary, so the screens exist here only
    // while they are handed over. Their criar members are ways to make a window, kept for later;
    // no report window is made at this point.
    RegistroTelas::registrar(telas());
    // Passes the address of NewContador, not its result, so no counter is created by this line.
    // Code that asks for iRelatorioMensalidadeAtrasada depends on the interface alone, and this is
    // the one place here that ties it to the overdue-fee entity.
    Servicos::registrar<iRelatorioMensalidadeAtrasada>(&TEntityRelatorioMensalidadesAtrasadas::NewContador);
    // This description stands on another one, which its own tabela() returns. Both are registered,
    // the outer here and the inner on the next line. The same pair of calls recurs below for the
    // cancelled fees, the overdue fees per guardian and the renegotiations; when such a class is
    // added, both calls are needed for both descriptions to be registered.
    Colunas::registrar(TEntityRelatorioMensalidadesAtrasadas::tabela());
    Colunas::registrar(TEntityRelatorioMensalidadesAtrasadas::tabela().tabela());
    // The contacts of the overdue fees have an entity of their own, with its own outer and inner
    // description, so the two calls above do not cover them.
    Colunas::registrar(TClasseEntityContatosMensalidadesAtrasada::tabela());
    Colunas::registrar(TClasseEntityContatosMensalidadesAtrasada::tabela().tabela());
    // From here to the enrolment types one call per entity is made, with no inner description
    // registered beside it.
    Colunas::registrar(TEntityRelatorioMatriculas::tabela());
    Colunas::registrar(TEntityRelatorioMatriculaMes::tabela());
    Colunas::registrar(TEntityRelatorioHistoricoMatriculas::tabela());
    Colunas::registrar(TEntityRelatorioTipoMatriculas::tabela());
    // Here the columns are described by the window class itself, not by an entity, which is why a
    // form is named among the entities. The messages report further down does the same.
    Colunas::registrar(TFormRelatorioCompromissos::colunas());
    // The braces make a list of pointers, which must all have one type, so what goes in here has
    // to be a Vista; a Tabela needs a call of its own or a loop like the one for the statistics.
    // Seven views belong to the student's record sheet and three to the enrolment list. Only
    // addresses are stored, so the functions must return references to lasting objects, and the
    // loop dereferences them without a check for null.
    for (const Colunas::Vista *v : {&ColunasFicha::alunos(), &ColunasFicha::matriculas(), &ColunasFicha::responsaveis(),
             &ColunasFicha::turmas(), &ColunasFicha::modulos(), &ColunasFicha::materiais(), &ColunasFicha::visao(),
             &TEntityRelatorioListaMatricula::tabela(), &TEntityRelatorioListaMatricula::alunos(),
             &TEntityRelatorioListaMatricula::responsaveis()})
        Colunas::registrar(*v);
    // fees and cash
    Colunas::registrar(TEntityRelatorioMensalidades::tabela());
    // Outer description, then the inner one it stands on, as for the overdue fees at the top.
    Colunas::registrar(TEntityRelatorioMensalidadesCanceladas::tabela());
    Colunas::registrar(TEntityRelatorioMensalidadesCanceladas::tabela().tabela());
    // The overdue fees per guardian have their own pair, separate from the pair of the plain
    // overdue-fee report, so a column added to one does not appear in the other by these calls.
    Colunas::registrar(TEntityRelMensalidadesAtrasadasResp::tabela());
    Colunas::registrar(TEntityRelMensalidadesAtrasadasResp::tabela().tabela());
    // Not a report's listing but the table where sent reminders are recorded,
    // LEMBRETES_MENSALIDADES. It is registered among the fees because the overdue-fee windows
    // write to it through LembretesMensalidades::registrar.
    Colunas::registrar(LembretesMensalidades::colunas());
    // The last of the outer and inner pairs; the three cash reports after it take one call each.
    Colunas::registrar(TEntityRelatorioRenegociacoes::tabela());
    Colunas::registrar(TEntityRelatorioRenegociacoes::tabela().tabela());
    Colunas::registrar(TEntityRelatorioSaidaValores::tabela());
    Colunas::registrar(TEntityRelatorioContasAPagar::tabela());
    Colunas::registrar(TEntityRelatorioControleCaixa::tabela());
    // The statistics keep their own list of tables, so one added to Estatisticas::tabelas() is
    // registered without a change here. The elements are pointers to Tabela, unlike the views of
    // the loop above, and are dereferenced without a check, so the list must hold no null.
    for (const Colunas::Tabela *t : Estatisticas::tabelas())
        Colunas::registrar(*t);
    Colunas::registrar(TClasseEntityRelAlunos::tabela());
    // Some classes offer two descriptions side by side, fonte() and tabela(), in place of one
    // nested in the other. Both are registered, fonte() first. The same pair follows for the
    // contacts, the birthdays, the class history, the students per package and the reversed sales.
    Colunas::registrar(TClasseEntityAlunosSemMatriculas::fonte());
    Colunas::registrar(TClasseEntityAlunosSemMatriculas::tabela());
    Colunas::registrar(TEntityRelatorioResponsaveis::tabela());
    // Columns taken from the window class again, as for the appointments.
    Colunas::registrar(TFormRelatorioRecadoAlunos::colunas());
    Colunas::registrar(TEntityRelatorioContatoMatricula::fonte());
    Colunas::registrar(TEntityRelatorioContatoMatricula::tabela());
    Colunas::registrar(TEntityRelatorioAniversariantes::fonte());
    Colunas::registrar(TEntityRelatorioAniversariantes::tabela());
    // The teachers' birthdays have an entity apart from the one registered just above, and it
    // takes a single call, without a fonte().
    Colunas::registrar(TEntityRelatorioProfAniversariantes::tabela());
    // attendance, make-up classes and class history
    Colunas::registrar(TEntityRelatorioFrequencia::tabela());
    Colunas::registrar(TEntityRelatorioReposicao::tabela());
    // Attendance and make-up classes take one call each, while the class history needs the pair of
    // fonte() and tabela().
    Colunas::registrar(TEntityRelatorioAlunosHistoricoTurmas::fonte());
    Colunas::registrar(TEntityRelatorioAlunosHistoricoTurmas::tabela());
    // students per package and per teacher's class
    Colunas::registrar(TEntityRelatorioAlunosPorTurma::fonte());
    Colunas::registrar(TEntityRelatorioAlunosPorTurma::tabela());
    // A third description from the same class, beside its pair: listaPacotes() is not reached
    // through the other two, so it has its own call.
    Colunas::registrar(TEntityRelatorioAlunosPorTurma::listaPacotes());
    // Two descriptions of one class again, but named tabela() and matriculas(): the second is
    // registered in its own right and is not the inner table of the first.
    Colunas::registrar(TClasseEntityAlunosPorProfessor::tabela());
    Colunas::registrar(TClasseEntityAlunosPorProfessor::matriculas());
    // stock, reversals and purchase orders
    Colunas::registrar(TClasseEntityRelatorioProdutos::tabela());
    Colunas::registrar(TClasseEntityRelatorioEntradaProdutos::tabela());
    Colunas::registrar(TClasseEntityRelatorioSaidaProdutos::tabela());
    // Among the stock reports the reversed sales alone have a fonte() to register; the others in
    // this group give their tabela() directly.
    Colunas::registrar(TClasseEntityRelatorioVendasEstornadas::fonte());
    Colunas::registrar(TClasseEntityRelatorioVendasEstornadas::tabela());
    Colunas::registrar(TEntityRelatorioPedidoCompra::tabela());
    Colunas::registrar(TEntityRelatorioParcelasVendas::tabela());
    // The sales report describes its sales and their items separately, so a column of the items
    // belongs to tabelaItens() on the next line and not to this description.
    Colunas::registrar(TClasseEntityRelatorioVendas::tabela());
    Colunas::registrar(TClasseEntityRelatorioVendas::tabelaItens());
}
