/*
 * Supplies the report on the classes students have left with its column definitions and labels;
 * the searching itself is inherited from TEntityRelatorio. fonte() describes the view's columns,
 * tabela() puts labels, widths and hidden flags over them, and the constructor hands the result to
 * the base class.
 */
#include "Classe.Relatorio.Historico.Alunos.Turmas.h"

// The columns are declared by hand here, with type and size, instead of being looked up by name
// through ConsultaRelatorio::fonte.
const Colunas::Tabela &TEntityRelatorioAlunosHistoricoTurmas::fonte()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    // Integers and dates leave tamanho at 0; only the text columns pass a length.
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    static const Colunas::Tabela t(QStringLiteral("VIS_HIST_ALUNO_TURMA"),
        {c("ID", I), c("ID_ALUNO", I), c("ID_MATRICULA", I), c("NOME_ALUNO", T, 100), c("ID_TURMA", I),
            c("TURMA", T, 100), c("ID_DIA", I), c("DIA", T, 100), c("ID_HORARIO", I), c("HORARIO", T, 30),
            c("ID_SALA", I), c("SALA", T, 100), c("DATA_REMOCAO", FieldType::Date), c("TIPO", T, 20)});
    return t;
}

// Names the same fourteen columns as fonte(), in the same order; a column renamed there must be
// renamed here too.
const Colunas::Vista &TEntityRelatorioAlunosHistoricoTurmas::tabela()
{
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioHistoricoAlunosTurmas"), fonte(),
            {
                {.nome = "ID", .oculta = true},
                {"ID_ALUNO", "Cód. Aluno"},
                {"ID_MATRICULA", "Matrícula"},
                {"NOME_ALUNO", "Nome do aluno", 30},
                {.nome = "ID_TURMA", .oculta = true},
                {"TURMA", "Turma", 30},
                {.nome = "ID_DIA", .oculta = true},
                {"DIA", "Dias", 30},
                {.nome = "ID_HORARIO", .oculta = true},
                {"HORARIO", "Horários", 30},
                {.nome = "ID_SALA", .oculta = true},
                {"SALA", "Sala", 30},
                {"DATA_REMOCAO", "Data de remoção"},
                {"TIPO", "Tipo", 30},
            });
    return t;
}

TEntityRelatorioAlunosHistoricoTurmas::TEntityRelatorioAlunosHistoricoTurmas()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioHistoricoAlunosTurmas> TEntityRelatorioAlunosHistoricoTurmas::New()
{
    return std::make_shared<TEntityRelatorioAlunosHistoricoTurmas>();
}
