#include "Classe.Localizar.Turmas.h"
#include "DataSet.h"
#include <QSet>

const Localizar::Definicao &TClasseEntityLocalizarTurmas::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("TURMAS"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            ocultar("ID_DIAS", FieldType::Integer),
            mostrar("DIAS", FieldType::String, 100, "Dias", 30),
            ocultar("ID_HORARIO", FieldType::Integer),
            mostrar("HORARIOS", FieldType::String, 30, "Horários", 30),
            ocultar("ID_SALA", FieldType::Integer),
            mostrar("SALA", FieldType::String, 100, "Sala", 30),
            mostrar("TURNO", FieldType::String, 20, "Turno", 30),
            mostrar("NOME_TURMA", FieldType::String, 100, "Turma", 40),
            mostrar("ATIVA", FieldType::String, 3),
            ocultar("OBS", FieldType::String, 500),
            ocultar("ID_PROFESSOR", FieldType::Integer),
            ocultar("PROFESSOR", FieldType::String, 75),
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
    static const Colunas::Tabela colunas = [] {
        const QSet<QString> ocultas{QStringLiteral("ID"), QStringLiteral("ID_DIAS"), QStringLiteral("ID_HORARIO"),
            QStringLiteral("ID_SALA"), QStringLiteral("ID_PROFESSOR"), QStringLiteral("PROFESSOR"),
            QStringLiteral("OBS")};
        const QHash<QString, QString> titulos{{QStringLiteral("NOME_TURMA"), QStringLiteral("Turma")},
            {QStringLiteral("DIAS"), QStringLiteral("Dias")}, {QStringLiteral("HORARIOS"), QStringLiteral("Horários")},
            {QStringLiteral("SALA"), QStringLiteral("Sala")}, {QStringLiteral("TURNO"), QStringLiteral("Turno")}};
        QList<Colunas::Coluna> lista = definicao().colunas.colunas();
        for (Colunas::Coluna &c : lista) {
            c.visivel = !ocultas.contains(c.nome);
            if (titulos.contains(c.nome)) {
                c.rotulo = titulos.value(c.nome);
                c.largura = 20;
            } else if (c.nome == QLatin1String("ATIVA")) {
                c.rotulo = QStringLiteral("Ativa");
            }
        }
        return Colunas::Tabela(definicao().colunas.nome(), lista);
    }();
    Localizar::listar(dados(), colunas, dataSource);
    return *this;
}

iLocalizarTurmas &TClasseEntityLocalizarTurmas::pesquisarTurmas(const QString &value)
{
    for (const QString &coluna : {QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"), QStringLiteral("HORARIOS")}) {
        FQuery->getCampo(coluna).getValor(value).sqlPesquisar(FTabela);
        if (!dados().isEmpty())
            return *this;
    }
    FQuery->getCampo(QStringLiteral("TURNO")).getValor(palavrasCapitalizadas(value)).sqlPesquisar(FTabela);
    return *this;
}

QString TClasseEntityLocalizarTurmas::palavrasCapitalizadas(const QString &texto)
{
    QString r = texto.trimmed();
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        const bool inicio = i == 0 || r.at(i - 1) == QLatin1Char(' ');
        if (inicio && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            r[i] = QChar(c.unicode() - 'a' + 'A');
        else if (!inicio && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            r[i] = QChar(c.unicode() - 'A' + 'a');
    }
    return r;
}
