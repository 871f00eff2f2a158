#pragma once
#include <QString>
#include <QVariantHash>
#include <functional>
#include <memory>

// A route that opens its window on a given record (the student window on a
// student, a quick-access window on an enrolment, the quick payment on an
// instalment) takes named values: its subsystem's Rotas header states the
// keys and the small struct that reads and writes them, and the route
// refuses a key it does not take. Routes another subsystem opens have a
// forward below; a test holds each forward to its subsystem's name and keys.

// Opens the program's screens: each route creates its window, checks the
// signed-in employee's right for it (read afresh for every navigation) and
// shows it modally. Every screen is a record of the screen registry
// (Registro.Telas.h); a screen gets an operation of its own here when its
// window is built.
// The enrolment a quick action (and every quick-access dialog on an
// enrolment) is opened on: the one key those routes share.
inline const QString ArgumentoMatricula = QStringLiteral("matricula");
// The instalment the settle window opens on (the overdue-fee reports hand it one).
inline const QString ArgumentoParcela = QStringLiteral("parcela");

class iRoutes
{
public:
    virtual ~iRoutes() = default;
    // The route of a registered screen, by its name. Raises an error for a
    // name that is no route or a screen not built yet.
    virtual void abrir(const QString &rota, const QVariantHash &argumentos) = 0;
    void abrir(const QString &rota) { abrir(rota, QVariantHash()); }
    // Whether the route's window is part of this program (what a caller
    // checks before offering it).
    virtual bool construida(const QString &rota) const;

    // The screens' own operations: each opens its route (a screen gets one
    // when its window is built).
    void CadastroDias() { abrir(QStringLiteral("CadastroDias")); }
    void cadastroHorarios() { abrir(QStringLiteral("cadastroHorarios")); }
    void CadastroSalas() { abrir(QStringLiteral("CadastroSalas")); }
    void cadastro_Turmas() { abrir(QStringLiteral("cadastro_Turmas")); }
    void CadastroEmpresa() { abrir(QStringLiteral("CadastroEmpresa")); }
    void CadastroFuncionarios() { abrir(QStringLiteral("CadastroFuncionarios")); }
    void abeturaCaixa() { abrir(QStringLiteral("abeturaCaixa")); }
    void logEventos() { abrir(QStringLiteral("logEventos")); }
    void encerramentoCaixa() { abrir(QStringLiteral("encerramentoCaixa")); }
    void configurar_conexao() { abrir(QStringLiteral("configurar_conexao")); }
    void layoutDoSistema() { abrir(QStringLiteral("layoutDoSistema")); }
    void FormasPagamento() { abrir(QStringLiteral("FormasPagamento")); }
    void configurar_mensalidade() { abrir(QStringLiteral("configurar_mensalidade")); }
    void configurar_Cupom() { abrir(QStringLiteral("configurar_Cupom")); }
    void impressoraPadrao() { abrir(QStringLiteral("impressoraPadrao")); }
    void cadastroMateriaisEscolares() { abrir(QStringLiteral("cadastroMateriaisEscolares")); }
    void pedidoCompra() { abrir(QStringLiteral("pedidoCompra")); }
    void cadastro_Professores() { abrir(QStringLiteral("cadastro_Professores")); }
    void modulos() { abrir(QStringLiteral("modulos")); }
    void inserirDisciplinaProfessor() { abrir(QStringLiteral("inserirDisciplinaProfessor")); }
    void cadastro_Pacote() { abrir(QStringLiteral("cadastro_Pacote")); }
    void horasTrabalhadasProfessor() { abrir(QStringLiteral("horasTrabalhadasProfessor")); }
    void horas_Trabalhadas() { abrir(QStringLiteral("horas_Trabalhadas")); }
    void gradeHorarios() { abrir(QStringLiteral("gradeHorarios")); }
    void alunos_PorTurma() { abrir(QStringLiteral("alunos_PorTurma")); }
    void contasAPagar() { abrir(QStringLiteral("contasAPagar")); }
    void saidaDeValores() { abrir(QStringLiteral("saidaDeValores")); }
    void form_TipoSaida() { abrir(QStringLiteral("form_TipoSaida")); }
    void renegociarMensalidade() { abrir(QStringLiteral("renegociarMensalidade")); }
    void ajusteMensalidadeResponsavel() { abrir(QStringLiteral("ajusteMensalidadeResponsavel")); }
    void fluxoCaixa() { abrir(QStringLiteral("fluxoCaixa")); }
    void lbl_FluxoCaixa() { abrir(QStringLiteral("lbl_FluxoCaixa")); }
    void previsaoRecebimentos() { abrir(QStringLiteral("previsaoRecebimentos")); }
    void tipo_Matricula() { abrir(QStringLiteral("tipo_Matricula")); }
    void cadastroMotivoDesistencia() { abrir(QStringLiteral("cadastroMotivoDesistencia")); }
    void recado_Alunos() { abrir(QStringLiteral("recado_Alunos")); }
    void comportamento_Aluno() { abrir(QStringLiteral("comportamento_Aluno")); }
    void finalizarMatricula() { abrir(QStringLiteral("finalizarMatricula")); }
    void cancelamento_Matricula() { abrir(QStringLiteral("cancelamento_Matricula")); }
    void form_TrancarMatricula() { abrir(QStringLiteral("form_TrancarMatricula")); }
    void reativarmatricula() { abrir(QStringLiteral("reativarmatricula")); }
    // The quick-access dialogs of an enrolment's ending and reactivation.
    void form_FinalizarAlunoAcessoRapido(int matricula)
    {
        abrirMatricula(QStringLiteral("form_FinalizarAlunoAcessoRapido"), matricula);
    }
    void form_CancelarMatriculaAcessoRapido(int matricula)
    {
        abrirMatricula(QStringLiteral("form_CancelarMatriculaAcessoRapido"), matricula);
    }
    void form_TrancarMatriculaAcessoRapido(int matricula)
    {
        abrirMatricula(QStringLiteral("form_TrancarMatriculaAcessoRapido"), matricula);
    }
    void form_ReativarAlunoAcessoRapido(int matricula)
    {
        abrirMatricula(QStringLiteral("form_ReativarAlunoAcessoRapido"), matricula);
    }
    void abrirMatricula(const QString &rota, int matricula) { abrir(rota, {{ArgumentoMatricula, matricula}}); }
    void quitarMensalidade() { abrir(QStringLiteral("quitarMensalidade")); }
    void quitarMensalidade(int parcela) { abrir(QStringLiteral("quitarMensalidade"), {{ArgumentoParcela, parcela}}); }
    void pagarMensalidade() { abrir(QStringLiteral("pagarMensalidade")); }
    void reimpressaoRecidoMensalidade() { abrir(QStringLiteral("reimpressaoRecidoMensalidade")); }
    void mensagemCarne() { abrir(QStringLiteral("mensagemCarne")); }
    void cadastroMatriculas() { abrir(QStringLiteral("cadastroMatriculas")); }
    // The student window on a student and enrolment; a refused right shows nothing.
    void cadastroMatriculas(int codigoAluno, int matricula, const QString &nome)
    {
        abrir(QStringLiteral("cadastroMatriculas:aluno"),
            {{QStringLiteral("codigoAluno"), codigoAluno}, {QStringLiteral("matricula"), matricula},
                {QStringLiteral("nome"), nome}});
    }
    // Whether the program has the student window on a student (what a list
    // checks before offering it).
    bool cadastroMatriculasConstruida() const { return construida(QStringLiteral("cadastroMatriculas:aluno")); }
    // Whether the program has the quick dialog that finalises an enrolment.
    bool form_FinalizarAlunoAcessoRapidoConstruida() const
    {
        return construida(QStringLiteral("form_FinalizarAlunoAcessoRapido"));
    }
    void rel_Matriculas() { abrir(QStringLiteral("rel_Matriculas")); }
    void lbl_TotalMatriculas() { abrir(QStringLiteral("lbl_TotalMatriculas")); }
    void rel_TipoMatriculas() { abrir(QStringLiteral("rel_TipoMatriculas")); }
    void rel_MatriculasMes() { abrir(QStringLiteral("rel_MatriculasMes")); }
    void rel_HistoricoMatriculas() { abrir(QStringLiteral("rel_HistoricoMatriculas")); }
    void rel_MatriculasFinalizadas() { abrir(QStringLiteral("rel_MatriculasFinalizadas")); }
    void rel_MatriculasModulos() { abrir(QStringLiteral("rel_MatriculasModulos")); }
    void rel_MatriculasPorConsultores() { abrir(QStringLiteral("rel_MatriculasPorConsultores")); }
    void rel_TotaisAlunos() { abrir(QStringLiteral("rel_TotaisAlunos")); }
    void rel_PacotesMaisVendidos() { abrir(QStringLiteral("rel_PacotesMaisVendidos")); }
    void rel_MatriculasFinalizadasMes() { abrir(QStringLiteral("rel_MatriculasFinalizadasMes")); }
    void rel_MatriculasCanceladasMes() { abrir(QStringLiteral("rel_MatriculasCanceladasMes")); }
    void rel_MatriculasTrancadasMes() { abrir(QStringLiteral("rel_MatriculasTrancadasMes")); }
    void rel_TotalmatriculaMes() { abrir(QStringLiteral("rel_TotalmatriculaMes")); }
    void rel_MatriculasTrancadas() { abrir(QStringLiteral("rel_MatriculasTrancadas")); }
    void rel_MatriculasCanceladas() { abrir(QStringLiteral("rel_MatriculasCanceladas")); }
    void rel_MatriculasPorFuncionarios() { abrir(QStringLiteral("rel_MatriculasPorFuncionarios")); }
    void rel_MensalidadesAtrasadas() { abrir(QStringLiteral("rel_MensalidadesAtrasadas")); }
    void lbl_MensalidadesAtrasadas() { abrir(QStringLiteral("lbl_MensalidadesAtrasadas")); }
    void lbl_MensalidadesHoje() { abrir(QStringLiteral("lbl_MensalidadesHoje")); }
    void produtos() { abrir(QStringLiteral("produtos")); }
    void entrada_produtos() { abrir(QStringLiteral("entrada_produtos")); }
    void saida_Produtos() { abrir(QStringLiteral("saida_Produtos")); }
    // The quick payment of one instalment, its package named on the receipt.
    void form_QuitarMensalidadeAcessoRapido(int parcela, const QString &nomePacote)
    {
        abrir(QStringLiteral("form_QuitarMensalidadeAcessoRapido"),
            {{QStringLiteral("parcela"), parcela}, {QStringLiteral("nomePacote"), nomePacote}});
    }
    void lancamentoFrequencia() { abrir(QStringLiteral("lancamentoFrequencia")); }
    void lancamentoReposicoes() { abrir(QStringLiteral("lancamentoReposicoes")); }
    void lbl_Reposicao() { abrir(QStringLiteral("lbl_Reposicao")); }
    // The quick-access attendance and make-up dialogs of an enrolment.
    void form_FrequenciaAcessoRapdio(int matricula)
    {
        abrirMatricula(QStringLiteral("form_FrequenciaAcessoRapdio"), matricula);
    }
    void form_ReposicaoAcessoRapido(int matricula)
    {
        abrirMatricula(QStringLiteral("form_ReposicaoAcessoRapido"), matricula);
    }
    void cadastroInteressados() { abrir(QStringLiteral("cadastroInteressados")); }
    void situacao_interessados() { abrir(QStringLiteral("situacao_interessados")); }
    void cadastroMarketing() { abrir(QStringLiteral("cadastroMarketing")); }
    void compromissos() { abrir(QStringLiteral("compromissos")); }
    void rel_Compromissos() { abrir(QStringLiteral("rel_Compromissos")); }
    void lbl_Compromisso() { abrir(QStringLiteral("lbl_Compromisso")); }
    void configurar_Notas() { abrir(QStringLiteral("configurar_Notas")); }
    void configurarBimestre() { abrir(QStringLiteral("configurarBimestre")); }
    void lancamentoDeAvaliacoes() { abrir(QStringLiteral("lancamentoDeAvaliacoes")); }
    void form_configurarCarteira() { abrir(QStringLiteral("form_configurarCarteira")); }
    void form_ImpressaoCarteira() { abrir(QStringLiteral("form_ImpressaoCarteira")); }
    void CadastroConsultores() { abrir(QStringLiteral("CadastroConsultores")); }
    void divulgacao_Promocao() { abrir(QStringLiteral("divulgacao_Promocao")); }
    void contatos() { abrir(QStringLiteral("contatos")); }
    void form_AgendaFeriados() { abrir(QStringLiteral("form_AgendaFeriados")); }
    void mediaAlunos() { abrir(QStringLiteral("mediaAlunos")); }
    void aspectos_Intelectual() { abrir(QStringLiteral("aspectos_Intelectual")); }
    void aspectos_Atitudinal() { abrir(QStringLiteral("aspectos_Atitudinal")); }
    void form_MensagemCarneVendas() { abrir(QStringLiteral("form_MensagemCarneVendas")); }
    // The contract template's editor: its right is read whoever opens it
    // (the student window's contract page too), since it changes the
    // contract of every later enrolment.
    void editor_Contratos() { abrir(QStringLiteral("editor_Contratos")); }
    void listaTagsContrato() { abrir(QStringLiteral("listaTagsContrato")); }
    void rel_fichaAlunomatriculas() { abrir(QStringLiteral("rel_fichaAlunomatriculas")); }
    void rel_ListaMatriculas() { abrir(QStringLiteral("rel_ListaMatriculas")); }
    // The record sheet on an enrolment (0: none), with no right read: the
    // student window's "Ficha do aluno".
    void rel_fichaAlunomatriculas(int matricula)
    {
        abrirMatricula(QStringLiteral("rel_fichaAlunomatriculas:matricula"), matricula);
    }
    void rel_Mensalidades() { abrir(QStringLiteral("rel_Mensalidades")); }
    void rel_MensalidadesCanceladas() { abrir(QStringLiteral("rel_MensalidadesCanceladas")); }
    void rel_MensalidadesAtrasadasPorResponsavel() { abrir(QStringLiteral("rel_MensalidadesAtrasadasPorResponsavel")); }
    void rel_HistoricoNegocicoes() { abrir(QStringLiteral("rel_HistoricoNegocicoes")); }
    void rel_SaidaDeValores() { abrir(QStringLiteral("rel_SaidaDeValores")); }
    void rel_ContasAPagar() { abrir(QStringLiteral("rel_ContasAPagar")); }
    void rel_controleCaixa() { abrir(QStringLiteral("rel_controleCaixa")); }
    void rel_alunos() { abrir(QStringLiteral("rel_alunos")); }
    void rel_AlunosSemMatricula() { abrir(QStringLiteral("rel_AlunosSemMatricula")); }
    void rel_ResponsaveisAlunos() { abrir(QStringLiteral("rel_ResponsaveisAlunos")); }
    void rel_Recados() { abrir(QStringLiteral("rel_Recados")); }
    void lbl_TotalRecados() { abrir(QStringLiteral("lbl_TotalRecados")); }
    void rel_ListaContatosMatriculas() { abrir(QStringLiteral("rel_ListaContatosMatriculas")); }
    void rel_Aniversariantes() { abrir(QStringLiteral("rel_Aniversariantes")); }
    void rel_FuncionariosAniversariantes() { abrir(QStringLiteral("rel_FuncionariosAniversariantes")); }
    void rel_ProfessoresAniversariantes() { abrir(QStringLiteral("rel_ProfessoresAniversariantes")); }
    void rel_FrequenciaAluno() { abrir(QStringLiteral("rel_FrequenciaAluno")); }
    void rel_Reposicoes() { abrir(QStringLiteral("rel_Reposicoes")); }
    void rel_HistoricoAlunosTurmas() { abrir(QStringLiteral("rel_HistoricoAlunosTurmas")); }
    void rel_AlunosPorPacote() { abrir(QStringLiteral("rel_AlunosPorPacote")); }
    void rel_AlunosPorProfessor() { abrir(QStringLiteral("rel_AlunosPorProfessor")); }
    void venda() { abrir(QStringLiteral("venda")); }
    void modeloDocumento() { abrir(QStringLiteral("modeloDocumento")); }
    void gerarDocumentos() { abrir(QStringLiteral("gerarDocumentos")); }
    void rel_produtos() { abrir(QStringLiteral("rel_produtos")); }
    void rel_EntradaProdutos() { abrir(QStringLiteral("rel_EntradaProdutos")); }
    void rel_SaidaProdutos() { abrir(QStringLiteral("rel_SaidaProdutos")); }
    void rel_VendasEstornadas() { abrir(QStringLiteral("rel_VendasEstornadas")); }
    void rel_PedidoCompra() { abrir(QStringLiteral("rel_PedidoCompra")); }
    void rel_ParcelasVenas() { abrir(QStringLiteral("rel_ParcelasVenas")); }
    void estornarVenda() { abrir(QStringLiteral("estornarVenda")); }
    void reimpressaoReciboVendas() { abrir(QStringLiteral("reimpressaoReciboVendas")); }
    void form_QuitarParcelaVendas() { abrir(QStringLiteral("form_QuitarParcelaVendas")); }
};

// The routes live where every subsystem's windows are visible; the program
// registers how to make them at start-up and the factory hands them out.
namespace Rotas {
void registrar(std::function<std::shared_ptr<iRoutes>()> criar);
std::shared_ptr<iRoutes> criar();
} // namespace Rotas
