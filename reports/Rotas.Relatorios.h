/*
 * Gives the report routes one shared spelling, so a mistyped name fails to compile instead of
 * failing at run time. A caller passes one of these as the rota of TRoutes::abrir, which looks the
 * text up among the registered screens and throws when it finds no record. Being inline, each
 * constant is a single object shared by all the sources that include the header.
 */
#pragma once
// The route names of the report screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasRelatorios {
// The text repeats the identifier letter for letter, here and down to rel_alunos, so a name seen
// in an error message can be searched for directly. An ordinary global defined below the include
// can be built from these names, because they are initialised before it.
inline const QString rel_Compromissos = QStringLiteral("rel_Compromissos");
inline const QString rel_ContasAPagar = QStringLiteral("rel_ContasAPagar");
// QString compares case-sensitively, so the small c belongs to the key: "rel_ControleCaixa" would
// be a different text.
inline const QString rel_controleCaixa = QStringLiteral("rel_controleCaixa");
inline const QString rel_SaidaDeValores = QStringLiteral("rel_SaidaDeValores");
inline const QString rel_ListaMatriculas = QStringLiteral("rel_ListaMatriculas");
inline const QString rel_AlunosPorPacote = QStringLiteral("rel_AlunosPorPacote");
inline const QString rel_AlunosSemMatricula = QStringLiteral("rel_AlunosSemMatricula");
inline const QString rel_Aniversariantes = QStringLiteral("rel_Aniversariantes");
inline const QString rel_ListaContatosMatriculas = QStringLiteral("rel_ListaContatosMatriculas");
inline const QString rel_EntradaProdutos = QStringLiteral("rel_EntradaProdutos");
inline const QString rel_produtos = QStringLiteral("rel_produtos");
inline const QString rel_fichaAlunomatriculas = QStringLiteral("rel_fichaAlunomatriculas");
inline const QString rel_FrequenciaAluno = QStringLiteral("rel_FrequenciaAluno");
inline const QString rel_FuncionariosAniversariantes = QStringLiteral("rel_FuncionariosAniversariantes");
inline const QString rel_HistoricoAlunosTurmas = QStringLiteral("rel_HistoricoAlunosTurmas");
inline const QString rel_HistoricoMatriculas = QStringLiteral("rel_HistoricoMatriculas");
inline const QString rel_MatriculasCanceladas = QStringLiteral("rel_MatriculasCanceladas");
inline const QString rel_MatriculasCanceladasMes = QStringLiteral("rel_MatriculasCanceladasMes");
inline const QString rel_MatriculasFinalizadas = QStringLiteral("rel_MatriculasFinalizadas");
// This text is also the beginning of longer names, such as rel_MatriculasMes and
// rel_MatriculasTrancadas. Compare whole names, since a startsWith test on this one would match
// those too.
inline const QString rel_Matriculas = QStringLiteral("rel_Matriculas");
inline const QString rel_MatriculasFinalizadasMes = QStringLiteral("rel_MatriculasFinalizadasMes");
inline const QString rel_MatriculasMes = QStringLiteral("rel_MatriculasMes");
inline const QString rel_MatriculasModulos = QStringLiteral("rel_MatriculasModulos");
inline const QString rel_MatriculasPorConsultores = QStringLiteral("rel_MatriculasPorConsultores");
inline const QString rel_MatriculasPorFuncionarios = QStringLiteral("rel_MatriculasPorFuncionarios");
inline const QString rel_MatriculasTrancadas = QStringLiteral("rel_MatriculasTrancadas");
inline const QString rel_MatriculasTrancadasMes = QStringLiteral("rel_MatriculasTrancadasMes");
// Differs from lbl_MensalidadesAtrasadas only in its first three letters, so the prefix must stay
// part of the name wherever it is stored or compared.
inline const QString rel_MensalidadesAtrasadas = QStringLiteral("rel_MensalidadesAtrasadas");
inline const QString rel_MensalidadesCanceladas = QStringLiteral("rel_MensalidadesCanceladas");
inline const QString rel_Mensalidades = QStringLiteral("rel_Mensalidades");
inline const QString rel_MensalidadesAtrasadasPorResponsavel =
    QStringLiteral("rel_MensalidadesAtrasadasPorResponsavel");
inline const QString rel_PacotesMaisVendidos = QStringLiteral("rel_PacotesMaisVendidos");
inline const QString rel_PedidoCompra = QStringLiteral("rel_PedidoCompra");
inline const QString rel_ProfessoresAniversariantes = QStringLiteral("rel_ProfessoresAniversariantes");
inline const QString rel_Recados = QStringLiteral("rel_Recados");
// The spelling is the key itself. Changing the literal changes the route, so anything that holds
// the old text has to change with it.
inline const QString rel_HistoricoNegocicoes = QStringLiteral("rel_HistoricoNegocicoes");
inline const QString rel_Reposicoes = QStringLiteral("rel_Reposicoes");
inline const QString rel_ResponsaveisAlunos = QStringLiteral("rel_ResponsaveisAlunos");
inline const QString rel_SaidaProdutos = QStringLiteral("rel_SaidaProdutos");
inline const QString rel_TipoMatriculas = QStringLiteral("rel_TipoMatriculas");
inline const QString rel_TotaisAlunos = QStringLiteral("rel_TotaisAlunos");
inline const QString rel_TotalmatriculaMes = QStringLiteral("rel_TotalmatriculaMes");
inline const QString rel_VendasEstornadas = QStringLiteral("rel_VendasEstornadas");
inline const QString rel_Vendas = QStringLiteral("rel_Vendas");
// From here to lbl_Compromisso the names start with lbl_ instead of rel_, yet they are plain
// QString constants like the others and can go to abrir in the same way.
inline const QString lbl_MensalidadesAtrasadas = QStringLiteral("lbl_MensalidadesAtrasadas");
inline const QString lbl_MensalidadesHoje = QStringLiteral("lbl_MensalidadesHoje");
inline const QString lbl_TotalMatriculas = QStringLiteral("lbl_TotalMatriculas");
inline const QString lbl_TotalRecados = QStringLiteral("lbl_TotalRecados");
inline const QString lbl_Compromisso = QStringLiteral("lbl_Compromisso");
inline const QString rel_ParcelasVenas = QStringLiteral("rel_ParcelasVenas");
inline const QString rel_AlunosPorProfessor = QStringLiteral("rel_AlunosPorProfessor");
// A new constant only supplies a name: abrir still throws until a screen is registered under the
// same text.
inline const QString rel_alunos = QStringLiteral("rel_alunos");
// The record sheet opened on an enrolment (ArgumentoMatricula), no right read.
inline const QString rel_fichaAlunomatriculasMatricula = QStringLiteral("rel_fichaAlunomatriculas:matricula");
} // namespace RotasRelatorios
