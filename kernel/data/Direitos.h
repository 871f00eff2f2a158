/*
 * Keeps the access rights in one macro list, from which the constants and other per-right code can
 * be expanded, and answers whether an employee holds one of them. A rights object is a map from
 * column name to stored text: definir fills it, and concede looks the text up with valor and lets
 * valorConcede decide. A column that was not stored reads as empty text, so whatever was not
 * loaded is refused. The texts at the end are warnings that can be handed to exigir with the
 * column.
 */
#pragma once
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

// The 122 access rights of table ACESSO_RECURSOS, in the order the writer
// assigns them (also the order of their setters), each with the label the
// access levels window shows it under. "SIM" grants a right; every other
// text refuses it.
#define BRV_DIREITOS_ACESSO(X)                                                                                         \
    X(CAD_DIAS, "Cadastro de Dias")                                                                                    \
    X(CAD_HORARIOS, "Cadastro de horários")                                                                            \
    X(CADO_SALA, "Cadastro de salas")                                                                                  \
    X(CAD_PROFESSOR, "Cad. Professor(a)")                                                                              \
    X(CAD_TURMA, "Cadastro turmas")                                                                                    \
    X(CAD_MODULOS, "Cad. Modulo / Pacote")                                                                             \
    X(CAD_DISCIPLINA_PROFESSOR, "Disciplina professor(a)")                                                             \
    X(CAD_HORAS_PROFESSOR, "Horas professor(a)")                                                                       \
    X(CAD_PACOTES, "Cad. Pacotes")                                                                                     \
    X(CAD_FORMAS_PAGAMENTO, "Formas de pagamento")                                                                     \
    X(CAD_SITUACAO_INTERESSADOS, "Situação interessados")                                                              \
    X(CAD_INTERESSADOS, "Cad. Interessados")                                                                           \
    X(CAD_TIPO_MATRICULA, "Tipo de matrícula")                                                                         \
    X(CAD_MARKETING, "Cad. Marketing")                                                                                 \
    X(CAD_CONSULTORES, "Cad. Consultores")                                                                             \
    X(CAD_CONFIG_MENSALIDADES, "Config. Mensalidade")                                                                  \
    X(CAD_FUNCIONARIOS, "Cad. Funcionários")                                                                           \
    X(CAD_NIVEL_ACESSO_FUNC, "Nivel acesso Funcrionarios")                                                             \
    X(CAD_CONFIG_DESISTENCIA, "Config. Desistência")                                                                   \
    X(CAD_MATERIAIS_ESCOLARES, "Materiais escolares")                                                                  \
    X(CAD_DADOS_EMPRESA, "Cadastro empresa")                                                                           \
    X(CAD_CONFIG_NOTAS, "Configurar notas")                                                                            \
    X(CAD_CONFIG_BIMESTRE, "Config. Bimestre")                                                                         \
    X(MAT_MATRICULAS, "Matrículas")                                                                                    \
    X(MAT_COMPORTAMENTO_ALUNO, "Comportamento aluno")                                                                  \
    X(MAT_RECADO_ALUNOS, "Recados alunos")                                                                             \
    X(MAT_CANCELAR_MATRICULA, "Cancelar matrículas")                                                                   \
    X(MAT_TRANCAR_MATRICULA, "Trancar matrículas")                                                                     \
    X(MAT_FINALIZAR_MATRICULA, "Finalizar matrículas")                                                                 \
    X(MAT_REATIVAR_MATRICULA, "Reativar matrículas")                                                                   \
    X(MAT_LANCAMENTO_FREQUENCIA, "Frequência")                                                                         \
    X(MAT_LANCAMENTO_REPOSICAO, "Reposição")                                                                           \
    X(MAT_CERTIFICADOS, "Certificados")                                                                                \
    X(MAT_GRADE_HORARIOS, "Grade de horários")                                                                         \
    X(MAT_ALUNOS_POR_TURMA, "Alunos por turmas")                                                                       \
    X(MAT_LANC_AVALIACOES, "Avaliações")                                                                               \
    X(MAT_LANC_MEDIA_ALUNO, "Média dos alunos")                                                                        \
    X(MAT_LANC_ASPECTO_INTELECTUAL, "Aspectos intelectual")                                                            \
    X(MAT_LANC_ASPECTOS_ATITUDINAL, "Aspectos atitudinal")                                                             \
    X(FIN_PEDIDO_COMPRA, "Pedido compra")                                                                              \
    X(FIN_LANCAMENTO_DIVULGACAO, "Divulgação")                                                                         \
    X(FIN_QUITAR_MENSALIDADE, "Quitar mensalidade")                                                                    \
    X(FIN_PAGAR_MENSALIDADE, "Pagar mensalidade")                                                                      \
    X(FIN_MODELO_DOCUMENTOS, "Modelo documentos")                                                                      \
    X(FIN_GERAR_DOCUMENTO, "Gerar documentos")                                                                         \
    X(FIN_CONTAS_A_PAGAR, "Contas a pagar")                                                                            \
    X(FIN_ENCERRAMENTO_CAIXA, "Encerramento caixa")                                                                    \
    X(FIN_ABERTURA_CAIXA, "Abertura caixa")                                                                            \
    X(FIN_SAIDA_VALORES, "Saída valores")                                                                              \
    X(FIN_PREVISAO_RECEBIMENTOS, "Previsão recebimentos")                                                              \
    X(FIN_HORAS_PROFESSOR, "Calcular horas prof")                                                                      \
    X(FIN_REL_SAIDA_VALORES, "Rel. Saída valores")                                                                     \
    X(FIN_REL_CONTAS_A_PAGAR, "Rel. Contas a pagar")                                                                   \
    X(FIN_REL_CONTROLE_CAIXA, "Rel. Controle caixa")                                                                   \
    X(FIN_FLUXO_CAIXA, "Fluxo caixa")                                                                                  \
    X(FIN_ENVIAR_LEMBRETES, "Enviar lembretes")                                                                        \
    X(EST_CADASTRO_PRODUTO, "Cadastro de produtos")                                                                    \
    X(EST_ENTRADA_PRODUTOS, "Entrada de produtos")                                                                     \
    X(EST_SAIDA_PRODUTOS, "Saída de produtos")                                                                         \
    X(EST_VENDAS, "Vendas")                                                                                            \
    X(EST_ESTORNAR_VENDA, "Estornar venda")                                                                            \
    X(EST_REL_PRODUTOS, "Relatório produtos")                                                                          \
    X(EST_REL_ENTRADA_PRODUTOS, "Rel. Entradas produtos")                                                              \
    X(EST_REL_SAIDA_PRODUTOS, "Rel. Saída produtos")                                                                   \
    X(EST_REL_VENDAS, "Relatório de vendas")                                                                           \
    X(EST_REL_VENDAS_ESTORNADAS, "Rel. Vendas estornadas")                                                             \
    X(REL_MENSALIDADES_ATRASADAS, "Mensalidades atrasadas")                                                            \
    X(REL_MATRICULAS, "Relatório de matrículas")                                                                       \
    X(REL_TIPOS_MATRICULAS, "Rel. Tipos matrículas")                                                                   \
    X(REL_FREQUENCIA, "Relatório de frequência")                                                                       \
    X(REL_MATRICULA_MES, "Matrículas por mês")                                                                         \
    X(REL_HISTORICO_MATRICULAS, "Histórico de matrículas")                                                             \
    X(REL_CONTATO_ALUNO, "Rel.Contato aluno")                                                                          \
    X(REL_ANIVERSARIANTES, "Rel. Aniversariantes")                                                                     \
    X(REL_REPOSICOES, "Rel. Reposições")                                                                               \
    X(REL_MATRICULA_TRANCADAS, "Rel. Matrículas trancadas")                                                            \
    X(REL_MATRICULA_CANCELADAS, "Rel. Matrículas canceladas")                                                          \
    X(REL_MATRICULAS_CONCLUIDAS, "Rel. Matrículas concluídas ")                                                        \
    X(REL_MATRICULAS_FUNCIONARIOS, "Matrículas funcionário")                                                           \
    X(REL_FUNC_ANIVERSARIANTES, "Funcionário aniversariantes")                                                         \
    X(REL_CANCELADOS_MES, "Canceladas pro mês")                                                                        \
    X(REL_TRANCADOS_MES, "Trancados por mês")                                                                          \
    X(REL_FINALIZADOS_MES, "Finalizados por mês")                                                                      \
    X(REL_TOTAL_MATRICULA_MES, "Total de matrículas mês")                                                              \
    X(REL_MENSALIDADES_CANCELADAS, "Mensalidades canceladas")                                                          \
    X(REL_PEDIDO_COMPRA, "Pedido de compra")                                                                           \
    X(REL_FICHA_ALUNO, "Ficha do aluno")                                                                               \
    X(REL_RESPONSAVEIS_ALUNOS, "Responsável do aluno")                                                                 \
    X(REL_MENSALIDADES, "Relatório de mensalidades")                                                                   \
    X(REL_RECADOS, "Relatório de recados")                                                                             \
    X(REL_PACOTES_MAIS_VENDIDOS, "Rel. Pacotes mais vendidos")                                                         \
    X(AGENDA_CONTATOS, "Agenda de contatos")                                                                           \
    X(AGENDA_FERIADOS, "Agenda de feriados")                                                                           \
    X(AGENDA_COMPROMISSOS, "Agenda de compromissos")                                                                   \
    X(AGENDA_REL_COMPROMISSOS, "Rel. Compromissos")                                                                    \
    X(EXTRA_EDITOR_CONTRATO, "Editor de contratos")                                                                    \
    X(EXTRA_TAGS_CONTRATO, "Tags do contrato")                                                                         \
    X(EXTRA_CONFIG_CUPOM, "Configurar cupom")                                                                          \
    X(EXTRA_IMP_PADRAO, "Impressora padrão")                                                                           \
    X(CONF_CONEXAO, "Configurar conexão")                                                                              \
    X(CONF_LAYOUT, "Configurar layout")                                                                                \
    X(ESTORNAR_MENSALIDADE, "Estornar mensalidade")                                                                    \
    X(ADICIONAR_MENSALIADE, "Adicionar mensalidade")                                                                   \
    X(EDITAR_MENSALIDADE, "Editar mensalidade")                                                                        \
    X(EXCLUIR_MENSALIDADE, "Excluir mensalidade")                                                                      \
    X(ESTORNAR_VENDA, "Estornar venda")                                                                                \
    X(EXCLUIR_VENDA, "Excluir venda")                                                                                  \
    X(LOG_EVENTOS, "Log de eventos")                                                                                   \
    X(CONFIGURARCARTEIRA, "Config. Carteira")                                                                          \
    X(IMPRESSAOCARTEIRAS, "Imp. Carteiras")                                                                            \
    X(MENSAGEMCARNEVENDAS, "Mensagem carnê")                                                                           \
    X(PARCELAVENDAS, "Parcelas vendas")                                                                                \
    X(MENSAGEMCARNE, "Mensagem carnê")                                                                                 \
    X(REIMPRESSAORECIBOVENDAS, "Reimpressação Rec. Vendas")                                                            \
    X(RELATORIOALUNOSPORPACOTE, "Alunos por pacotes")                                                                  \
    X(RELATORIOHISTORICOALUNOSTURMAS, "Hitórico alunos turmas")                                                        \
    X(RELATORIOHISTORICORENEGOCIACOES, "Histórico renegociações")                                                      \
    X(RELATORIOMATRICULASMODULOS, "Matriculas por modulos")                                                            \
    X(RELATORIOCONSULTORESMATRICULAS, "Consultores matrículas")                                                        \
    X(RELPARCELASVENDAS, "Rel. Parcelas vendas")                                                                       \
    X(RELATORIOPROFNIVERSARIANTES, "Porf. Aniversáriantes")                                                            \
    X(RELATORIOVENDAS, "Relatório de vendas")

// The rights as constants, so that a misspelt name fails to compile:
// Direito::FIN_QUITAR_MENSALIDADE is "FIN_QUITAR_MENSALIDADE".
namespace Direito {
// The constant's name and its text come from the same token: X(CAD_DIAS, "Cadastro de Dias")
// becomes a QLatin1String called CAD_DIAS that holds "CAD_DIAS". The label is dropped here, so
// code that needs it must expand the list with an X of its own. Being inline constexpr, the
// constants have one definition shared by the sources that include this header, and they need no
// work at program start.
#define X(coluna, rotulo) inline constexpr QLatin1String coluna{#coluna};
// The list calls whatever X means at this point, so X has to be defined just before and removed
// just after: a macro with so short a name would otherwise rewrite a later X in the sources that
// include this header. Changing the spelling of an entry changes the text that is looked up as
// well as the C++ name, so the two cannot drift apart, but the stored column must then carry the
// new name too.
BRV_DIREITOS_ACESSO(X)
#undef X
// Every right column, in writer order.
const QStringList &todos();
} // namespace Direito

// One employee's rights as read at one moment (the sign-in copy that the
// operation rights are checked against). Only the exact text "SIM" grants:
// an employee without a row, an empty value, "NAO", "sim" or " SIM" refuse.
class DireitosAcesso
{
public:
    // True once definir has stored at least one value, whatever that value is: with "NAO" in every
    // column there is a record and still no right. It separates "nothing was loaded" from
    // "everything is refused", which concede cannot do, since it answers false in both cases.
    bool possuiRegistro() const { return !FValores.isEmpty(); }
    // QHash::value returns an empty QString for a column that was not stored and, unlike
    // operator[], adds no entry, so asking about an unknown column does not change possuiRegistro.
    // An empty result therefore means either a missing column or one stored empty. The lookup is
    // case-sensitive: "cad_dias" does not find "CAD_DIAS", which is a reason to pass the Direito
    // constants instead of typed text.
    QString valor(const QString &coluna) const { return FValores.value(coluna); }
    // Refuses by default in two steps: a missing column gives empty text, and empty text is not
    // "SIM". With only CAD_DIAS stored as "SIM", concede(Direito::CAD_DIAS) is true and
    // concede(Direito::CAD_TURMA) is false, with no error for the missing one.
    bool concede(const QString &coluna) const { return valorConcede(valor(coluna)); }
    // Static, so that a text which is not in a rights object can be judged by the same rule. There
    // is no trimming or case folding on purpose of the rule above; loosening the comparison here
    // would loosen concede for the whole list of rights at once.
    static bool valorConcede(const QString &valor) { return valor == QLatin1String("SIM"); }
    // An operation right: refused, the warning shows (after the running
    // operation, if any) and the action ends silently.
    void exigir(const QString &coluna, const QString &aviso) const;
    // insert replaces what the column held, so the last call wins: "SIM" followed by "NAO" ends as
    // a refusal. The text is kept as given, neither trimmed nor upper-cased, which leaves the
    // decision to valorConcede. The column is not checked against the list: a misspelt name is
    // stored, counts for possuiRegistro and answers only to the same misspelling.
    void definir(const QString &coluna, const QString &valor) { FValores.insert(coluna, valor); }

private:
    QHash<QString, QString> FValores;
};

// Warnings with which windows refuse an operation right.
namespace AvisosAcesso {
// Two general warnings follow that differ in wording: this one says "recurso do sistema" and ends
// in an exclamation mark, the next does neither. Code that compares or searches for the shown text
// has to use the constant that was passed. As inline variables they exist once in the program,
// however many sources include the header.
inline const QString recursoDoSistema = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso do sistema!");
// The shorter general text. Like its neighbours it is a QStringLiteral, so its characters lie in
// the program's own data and passing or copying the string duplicates no text.
inline const QString recurso = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso");
// The one instalment warning in the plural: adding is not tied to an instalment that already
// exists, while the four below speak of "esta mensalidade", the one being acted on.
inline const QString adicionarMensalidades =
    QStringLiteral("ATENÇÃO! Você não tem autorização para adicionar mensalidades");
// exigir takes the column and the warning as two separate arguments and nothing ties them
// together. Passing this text with a column other than Direito::EDITAR_MENSALIDADE would compile,
// and the user would be told about editing while another right was the one refused.
inline const QString editarMensalidade =
    QStringLiteral("ATENÇÃO! Você não tem autorização para editar esta mensalidade");
// Speaks of an instalment only. The list also has reversal rights for sales, EST_ESTORNAR_VENDA
// and ESTORNAR_VENDA, and for those this text would name the wrong thing; the general warnings
// above fit them.
inline const QString estornarMensalidade =
    QStringLiteral("ATENÇÃO! Você não tem autorização para estornar esta mensalidade");
// Names the instalment as well, so it goes with EXCLUIR_MENSALIDADE and not with EXCLUIR_VENDA,
// which is a separate entry of the list and can be granted without the other.
inline const QString excluirMensalidade =
    QStringLiteral("ATENÇÃO! Você não tem autorização para excluir esta mensalidade");
// The matching column has a prefix that those of the four texts above lack:
// FIN_QUITAR_MENSALIDADE. The list also holds FIN_PAGAR_MENSALIDADE, a different right with its
// own label, so granting one says nothing about the other.
inline const QString quitarMensalidade =
    QStringLiteral("ATENÇÃO! Você não tem autorização para quitar esta mensalidade");
} // namespace AvisosAcesso
