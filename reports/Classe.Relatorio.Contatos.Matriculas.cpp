/*
 * Describes the class contact list in two layers, the typed columns of the database view and the
 * headings laid over them, and hands the second to the inherited report code.
 */
#include "Classe.Relatorio.Contatos.Matriculas.h"

const Colunas::Tabela &TEntityRelatorioContatoMatricula::fonte()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    // A size is given for the text columns alone; integer columns such as ID leave tamanho at 0.
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    // The locals above matter only while this static is built, on the first call; later calls
    // return the same object.
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_CONTATOS_ALUNO_001"),
        {c("ID", I), c("MATRICULAS", I), c("TIPO_MATRICULA", T, 100), c("NOME", T, 100), c("CPF", T, 20),
            c("RG", T, 20), c("TELEFONE_ALUNO", T, 20), c("CELULAR_ALUNO", T, 20), c("WHATSAPP_ALUNO", T, 20),
            c("EMAIL_ALUNO", T, 150), c("RESPONSAVEL", T, 100), c("TELEFONE_RESPONSAVEL", T, 20),
            c("CELULAR_RESPONSAVEL", T, 20), c("WHATSAPP_RESPONSAVEL", T, 20), c("EMAIL_RESPONSAVEL", T, 150),
            c("SITUACAO", T, 20), c("ID_TURMA", I), c("TURMA", T, 100), c("DIA", T, 100), c("HORARIO", T, 30),
            c("SALA", T, 100)});
    return t;
}

const Colunas::Vista &TEntityRelatorioContatoMatricula::tabela()
{
    // Student and guardian have the same four contact columns, so the guardian's headings start
    // with "Res." to tell them apart. ID_TURMA is marked oculta and so needs no heading.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioContatosTurma"), fonte(),
        {{"ID", "Código"}, {"MATRICULAS", "Matrícula", 10}, {"TIPO_MATRICULA", "Tipo matrícula", 15},
            {"NOME", "Nome", 40}, {"CPF", "CPF"}, {"RG", "RG"}, {"TELEFONE_ALUNO", "Telefone"},
            {"CELULAR_ALUNO", "Celular"}, {"WHATSAPP_ALUNO", "WhatsApp"}, {"EMAIL_ALUNO", "E-mail", 40},
            {"RESPONSAVEL", "Responsável", 40}, {"TELEFONE_RESPONSAVEL", "Res. Telefone"},
            {"CELULAR_RESPONSAVEL", "Res. Celular"}, {"WHATSAPP_RESPONSAVEL", "Res. WhastApp"},
            {"EMAIL_RESPONSAVEL", "Res. E-mail", 40}, {"SITUACAO", "Situação", 20}, {"DIA", "Dias", 20},
            {"HORARIO", "Horários", 20}, {"SALA", "Sala", 20}, {"TURMA", "Turma", 20},
            {.nome = "ID_TURMA", .oculta = true}});
    return t;
}

// Only recentesPrimeiro is set; the other options keep the defaults of their struct.
TEntityRelatorioContatoMatricula::TEntityRelatorioContatoMatricula() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioContatosAlunos> TEntityRelatorioContatoMatricula::New()
{
    return std::make_shared<TEntityRelatorioContatoMatricula>();
}
