#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QHash>

// The 121 access rights of table ACESSO_RECURSOS, in the order the writer
// assigns them (also the order of their setters). "SIM" grants a right;
// every other text refuses it.
#define BRV_DIREITOS_ACESSO(X) \
    X(CAD_DIAS) X(CAD_HORARIOS) X(CADO_SALA) X(CAD_PROFESSOR) \
    X(CAD_TURMA) X(CAD_MODULOS) X(CAD_DISCIPLINA_PROFESSOR) X(CAD_HORAS_PROFESSOR) \
    X(CAD_PACOTES) X(CAD_FORMAS_PAGAMENTO) X(CAD_SITUACAO_INTERESSADOS) X(CAD_INTERESSADOS) \
    X(CAD_TIPO_MATRICULA) X(CAD_MARKETING) X(CAD_CONSULTORES) X(CAD_CONFIG_MENSALIDADES) \
    X(CAD_FUNCIONARIOS) X(CAD_NIVEL_ACESSO_FUNC) X(CAD_CONFIG_DESISTENCIA) X(CAD_MATERIAIS_ESCOLARES) \
    X(CAD_DADOS_EMPRESA) X(CAD_CONFIG_NOTAS) X(CAD_CONFIG_BIMESTRE) X(MAT_MATRICULAS) \
    X(MAT_COMPORTAMENTO_ALUNO) X(MAT_RECADO_ALUNOS) X(MAT_CANCELAR_MATRICULA) X(MAT_TRANCAR_MATRICULA) \
    X(MAT_FINALIZAR_MATRICULA) X(MAT_REATIVAR_MATRICULA) X(MAT_LANCAMENTO_FREQUENCIA) X(MAT_LANCAMENTO_REPOSICAO) \
    X(MAT_CERTIFICADOS) X(MAT_GRADE_HORARIOS) X(MAT_ALUNOS_POR_TURMA) X(MAT_LANC_AVALIACOES) \
    X(MAT_LANC_MEDIA_ALUNO) X(MAT_LANC_ASPECTO_INTELECTUAL) X(MAT_LANC_ASPECTOS_ATITUDINAL) X(FIN_PEDIDO_COMPRA) \
    X(FIN_LANCAMENTO_DIVULGACAO) X(FIN_QUITAR_MENSALIDADE) X(FIN_PAGAR_MENSALIDADE) X(FIN_MODELO_DOCUMENTOS) \
    X(FIN_GERAR_DOCUMENTO) X(FIN_CONTAS_A_PAGAR) X(FIN_ENCERRAMENTO_CAIXA) X(FIN_ABERTURA_CAIXA) \
    X(FIN_SAIDA_VALORES) X(FIN_PREVISAO_RECEBIMENTOS) X(FIN_HORAS_PROFESSOR) X(FIN_REL_SAIDA_VALORES) \
    X(FIN_REL_CONTAS_A_PAGAR) X(FIN_REL_CONTROLE_CAIXA) X(FIN_FLUXO_CAIXA) X(EST_CADASTRO_PRODUTO) \
    X(EST_ENTRADA_PRODUTOS) X(EST_SAIDA_PRODUTOS) X(EST_VENDAS) X(EST_ESTORNAR_VENDA) \
    X(EST_REL_PRODUTOS) X(EST_REL_ENTRADA_PRODUTOS) X(EST_REL_SAIDA_PRODUTOS) X(EST_REL_VENDAS) \
    X(EST_REL_VENDAS_ESTORNADAS) X(REL_MENSALIDADES_ATRASADAS) X(REL_MATRICULAS) X(REL_TIPOS_MATRICULAS) \
    X(REL_FREQUENCIA) X(REL_MATRICULA_MES) X(REL_HISTORICO_MATRICULAS) X(REL_CONTATO_ALUNO) \
    X(REL_ANIVERSARIANTES) X(REL_REPOSICOES) X(REL_MATRICULA_TRANCADAS) X(REL_MATRICULA_CANCELADAS) \
    X(REL_MATRICULAS_CONCLUIDAS) X(REL_MATRICULAS_FUNCIONARIOS) X(REL_FUNC_ANIVERSARIANTES) X(REL_CANCELADOS_MES) \
    X(REL_TRANCADOS_MES) X(REL_FINALIZADOS_MES) X(REL_TOTAL_MATRICULA_MES) X(REL_MENSALIDADES_CANCELADAS) \
    X(REL_PEDIDO_COMPRA) X(REL_FICHA_ALUNO) X(REL_RESPONSAVEIS_ALUNOS) X(REL_MENSALIDADES) \
    X(REL_RECADOS) X(REL_PACOTES_MAIS_VENDIDOS) X(AGENDA_CONTATOS) X(AGENDA_FERIADOS) \
    X(AGENDA_COMPROMISSOS) X(AGENDA_REL_COMPROMISSOS) X(EXTRA_EDITOR_CONTRATO) X(EXTRA_TAGS_CONTRATO) \
    X(EXTRA_CONFIG_CUPOM) X(EXTRA_IMP_PADRAO) X(CONF_CONEXAO) X(CONF_LAYOUT) \
    X(ESTORNAR_MENSALIDADE) X(ADICIONAR_MENSALIADE) X(EDITAR_MENSALIDADE) X(EXCLUIR_MENSALIDADE) \
    X(ESTORNAR_VENDA) X(EXCLUIR_VENDA) X(LOG_EVENTOS) X(CONFIGURARCARTEIRA) \
    X(IMPRESSAOCARTEIRAS) X(MENSAGEMCARNEVENDAS) X(PARCELAVENDAS) X(MENSAGEMCARNE) \
    X(REIMPRESSAORECIBOVENDAS) X(RELATORIOALUNOSPORPACOTE) X(RELATORIOHISTORICOALUNOSTURMAS) X(RELATORIOHISTORICORENEGOCIACOES) \
    X(RELATORIOMATRICULASMODULOS) X(RELATORIOCONSULTORESMATRICULAS) X(RELPARCELASVENDAS) X(RELATORIOPROFNIVERSARIANTES) \
    X(RELATORIOVENDAS)

// Access rights of one employee (table ACESSO_RECURSOS, one row per
// employee). Rows are written only by the access levels window.
class iCadatroNivelAcessoFuncionários : public iEntidadeCadastro<iCadatroNivelAcessoFuncionários>
{
public:
    virtual iCadatroNivelAcessoFuncionários &getID(int value) = 0;
    // 0: error box "ERRO! Informe o Código do Funcionário" and a silent abort.
    virtual iCadatroNivelAcessoFuncionários &getID_FUNCIONARIO(int value) = 0;
    // Empty: error box "ERRO! Informe o nome do Funcionário" and a silent abort.
    virtual iCadatroNivelAcessoFuncionários &getNOME_FUNCIONARIO(const QString &value) = 0;
    // One setter per right, storing the text unchanged.
#define X(coluna) virtual iCadatroNivelAcessoFuncionários &get##coluna(const QString &value) = 0;
    BRV_DIREITOS_ACESSO(X)
#undef X
};

class TClasseEntityNivelAcessoFuncionarios final : public TEntidadeCadastro<iCadatroNivelAcessoFuncionários>
{
public:
    TClasseEntityNivelAcessoFuncionarios();
    static std::shared_ptr<iCadatroNivelAcessoFuncionários> New();

    // The right columns in writer order.
    static const QStringList &colunasDireitos();

    iCadatroNivelAcessoFuncionários &getID(int value) override;
    iCadatroNivelAcessoFuncionários &getID_FUNCIONARIO(int value) override;
    iCadatroNivelAcessoFuncionários &getNOME_FUNCIONARIO(const QString &value) override;
#define X(coluna) \
    iCadatroNivelAcessoFuncionários &get##coluna(const QString &value) override \
    { \
        F##coluna = value; \
        return *this; \
    }
    BRV_DIREITOS_ACESSO(X)
#undef X

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_ACESSO_RECURSOS_ID"); }
    void escreverCampos(DataSet &ds) override;
    void rotularGrid(DataSet &) override {}

private:
    int FID = 0;
    int FID_FUNCIONARIO = 0;
    QString FNOME_FUNCIONARIO;
#define X(coluna) QString F##coluna;
    BRV_DIREITOS_ACESSO(X)
#undef X
};

// One employee's rights as read at one moment (the sign-in copy that the
// operation rights are checked against). Only the exact text "SIM" grants:
// an employee without a row, an empty value, "NAO", "sim" or " SIM" refuse.
class TAcessoFuncionario
{
public:
    // The first row the database returns for the employee; none refuses all.
    static TAcessoFuncionario carregar(int idFuncionario);

    bool possuiRegistro() const { return !FValores.isEmpty(); }
    QString valor(const QString &coluna) const { return FValores.value(coluna); }
    bool concede(const QString &coluna) const { return valorConcede(valor(coluna)); }
    static bool valorConcede(const QString &valor) { return valor == QLatin1String("SIM"); }
    // An operation right: refused, shows the window's own warning and ends
    // the action silently.
    void exigir(const QString &coluna, const QString &aviso) const;

private:
    QHash<QString, QString> FValores;
};

// Warnings with which windows refuse an operation right.
namespace AvisosAcesso {
inline const QString recursoDoSistema = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso do sistema!");
inline const QString recurso = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso");
inline const QString adicionarMensalidades = QStringLiteral("ATENÇÃO! Você não tem autorização para adicionar mensalidades");
inline const QString editarMensalidade = QStringLiteral("ATENÇÃO! Você não tem autorização para editar esta mensalidade");
inline const QString estornarMensalidade = QStringLiteral("ATENÇÃO! Você não tem autorização para estornar esta mensalidade");
inline const QString excluirMensalidade = QStringLiteral("ATENÇÃO! Você não tem autorização para excluir esta mensalidade");
inline const QString quitarMensalidade = QStringLiteral("ATENÇÃO! Você não tem autorização para quitar esta mensalidade");
}
