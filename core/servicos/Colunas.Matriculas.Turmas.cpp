/*
 * Describes the columns of MATRICULAS_TURMAS in one table object that all callers share.
 */
#include "Colunas.Matriculas.Turmas.h"

#include "Colunas.h"
#include "FieldType.h"

const Colunas::Tabela &colunasMatriculasTurmas()
{
    auto inteiro = [](const char *nome) { return Colunas::Coluna{QString::fromLatin1(nome), FieldType::Integer}; };
    auto texto = [](const char *nome, int tamanho) {
        return Colunas::Coluna{QString::fromLatin1(nome), FieldType::String, tamanho};
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; simultaneous first calls still build it once.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULAS_TURMAS"),
        {inteiro("ID"), inteiro("ID_ALUNO"), texto("NOME_ALUNO", 100).emMaiusculas(), inteiro("ID_MATRICULA"),
            inteiro("ID_DIA"), texto("DIAS", 100), inteiro("ID_HORARIO"), texto("HORARIOS", 30), inteiro("ID_SALA"),
            texto("SALA", 100), inteiro("ID_TURMA"), texto("TURMA", 100)});
    return tabela;
}
