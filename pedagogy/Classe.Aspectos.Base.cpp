/*
 * Turns a short description of an assessment into its full column table. The columns common to
 * both assessments are written out here, while the description supplies names, captions, widths,
 * the questions and the order of a few groups. Groups are built first and then appended, so a
 * change of order never changes a column's own settings.
 */
#include "Classe.Aspectos.Base.h"
#include "FieldType.h"

Colunas::Tabela Aspectos::tabela(const Descricao &d)
{
    using FT = FieldType;
    using C = Colunas::Coluna;
    // Names are plain ASCII, but captions carry accents and so must be read as UTF-8.
    auto inteiro = [](const char *nome, const char *rotulo, bool visivel = true) {
        return C{.nome = QString::fromLatin1(nome),
            .tipo = FT::Integer,
            .rotulo = QString::fromUtf8(rotulo),
            .visivel = visivel};
    };
    auto texto = [](const QString &nome, int tamanho, const QString &rotulo, int largura) {
        return C{.nome = nome, .tipo = FT::String, .tamanho = tamanho, .rotulo = rotulo, .largura = largura};
    };
    // The key goes first. The name column alone is marked with emMaiusculas().
    QList<C> colunas{inteiro("ID", "Código", false), inteiro("ID_ALUNO", "Cód. Aluno"),
        inteiro("MATRICULA", "Matrícula"), texto(d.colunaNome, 100, d.rotuloNome, 40).emMaiusculas(),
        inteiro("ID_CURSO", "Cód. Curso", false), texto(QStringLiteral("CURSO"), 100, d.rotuloCurso, 30)};
    const C bimestre = texto(QStringLiteral("BIMESTRE"), 50, QStringLiteral("Bimestre"), d.larguraBimestre);
    const QList<C> pacote{
        inteiro("ID_PACOTE", "Cód. Pacote", false), texto(QStringLiteral("PACOTE"), 100, QStringLiteral("Pacote"), 30)};
    // With the flag set the order is ID_PACOTE, PACOTE, BIMESTRE; without it, BIMESTRE, ID_PACOTE,
    // PACOTE.
    if (d.pacoteAntesDoBimestre)
        colunas << pacote << bimestre;
    else
        colunas << bimestre << pacote;
    for (const Resposta &r : d.respostas)
        colunas << texto(r.coluna, 30, r.rotuloGrade, r.largura);
    const QList<C> quando{C{.nome = QStringLiteral("DATA"), .tipo = FT::Date, .rotulo = QStringLiteral("Data")},
        C{.nome = QStringLiteral("HORA"), .tipo = FT::Time, .rotulo = QStringLiteral("Hora")}};
    // The size picks the type: 2500 gives a String of 2500 characters, 0 gives a Memo.
    const C anotacoes{.nome = QStringLiteral("ANOTACOES"),
        .tipo = d.tamanhoAnotacoes > 0 ? FT::String : FT::Memo,
        .tamanho = d.tamanhoAnotacoes,
        .rotulo = QStringLiteral("Anotações"),
        .largura = d.larguraAnotacoes};
    const QList<C> funcionario{inteiro("ID_FUNCIONARIO", "Cód. Funcionário", false),
        C{.nome = QStringLiteral("FUNCIONARIO"),
            .tipo = FT::String,
            .tamanho = 100,
            .rotulo = QStringLiteral("Funcionário"),
            .largura = 40,
            .visivel = d.funcionarioVisivel}};
    const C obs = texto(QStringLiteral("OBS"), 200, QStringLiteral("Observação"), 40);
    // The flag moves more than the date: when set, the employee comes before the notes and OBS
    // ends the table; otherwise the notes lead and HORA ends it.
    if (d.dataAntesDasAnotacoes)
        colunas << quando << funcionario << anotacoes << obs;
    else
        colunas << anotacoes << funcionario << obs << quando;
    // whose assessment, of which course and bimester
    return Colunas::Tabela(d.tabela, colunas,
        {d.colunaNome, QStringLiteral("MATRICULA"), QStringLiteral("CURSO"), QStringLiteral("BIMESTRE")});
}
