/*
 * Looks up classes in the TURMAS table, adding to the shared operations a second grid layout and a
 * search over several columns. Both work on the one dataset in FQuery, so listarGridMatricula
 * shows whatever the last search left there.
 */
#include "Classe.Localizar.Turmas.h"
#include "DataSet.h"

const Localizar::Definicao &TClasseEntityLocalizarTurmas::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarTurmas"), QStringLiteral("TURMAS"),
        {
            ver("ID", "Código"),
            ver("DIAS", "Dias", 30),
            ver("HORARIOS", "Horários", 30),
            ver("SALA", "Sala", 30),
            ver("TURNO", "Turno", 30),
            ver("NOME_TURMA", "Turma", 40),
            ver("ATIVA"),
        });
    static const Definicao definicao{.tabela = QStringLiteral("TURMAS"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Turma"), QStringLiteral("NOME_TURMA")}},
        .colunaNome = QStringLiteral("NOME_TURMA"),
        .mensagens = Mensagens::Cadastro};
    return definicao;
}

TClasseEntityLocalizarTurmas::TClasseEntityLocalizarTurmas() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarTurmas> TClasseEntityLocalizarTurmas::New()
{
    return std::make_shared<TClasseEntityLocalizarTurmas>();
}

iLocalizarTurmas &TClasseEntityLocalizarTurmas::listarGridMatricula(GridModel *dataSource)
{
    using Localizar::ver;
    // Narrower columns than the general view, and ATIVA gets a title; only the labelling changes,
    // no query is run.
    static const Colunas::Vista colunas(QStringLiteral("localizarTurmasMatricula"), QStringLiteral("TURMAS"),
        {ver("DIAS", "Dias", 20), ver("HORARIOS", "Horários", 20), ver("SALA", "Sala", 20), ver("TURNO", "Turno", 20),
            ver("NOME_TURMA", "Turma", 20), ver("ATIVA", "Ativa")});
    Localizar::listar(dados(), colunas, dataSource);
    return *this;
}

iLocalizarTurmas &TClasseEntityLocalizarTurmas::pesquisarTurmas(const QString &value)
{
    // The order decides the result: the first column with a match ends the search, so a text found
    // in both NOME_TURMA and DIAS lists only the name matches. FCampo and FValor are neither used
    // nor changed.
    for (const QString &coluna : {QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"), QStringLiteral("HORARIOS")}) {
        FQuery->getCampo(coluna).getValor(value).sqlPesquisar(FTabela);
        if (!dados().isEmpty())
            return *this;
    }
    // The last attempt stands whatever it finds, so the list may end up empty.
    FQuery->getCampo(QStringLiteral("TURNO")).getValor(palavrasCapitalizadas(value)).sqlPesquisar(FTabela);
    return *this;
}

QString TClasseEntityLocalizarTurmas::palavrasCapitalizadas(const QString &texto)
{
    QString r = texto.trimmed();
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        // Only a space starts a new word: "tARDE-noite" becomes "Tarde-noite". Looking back at r
        // is sound although it is being rewritten, since changing case leaves spaces alone.
        const bool inicio = i == 0 || r.at(i - 1) == QLatin1Char(' ');
        r[i] = inicio ? c.toUpper() : c.toLower();
    }
    return r;
}
