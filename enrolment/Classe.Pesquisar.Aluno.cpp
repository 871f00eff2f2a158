#include "Classe.Pesquisar.Aluno.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"

TEntityPesquisarAluno::TEntityPesquisarAluno(std::shared_ptr<iQueryFireDac> query) : FQuery(std::move(query))
{
    FQuery->executeSQL(QStringLiteral("SELECT first 100 * FROM ") + FView + QStringLiteral(" order by id desc"));
}

std::shared_ptr<iPesquisarAlunos> TEntityPesquisarAluno::New() { return std::make_shared<TEntityPesquisarAluno>(); }

iPesquisarAlunos &TEntityPesquisarAluno::getCampo(const QString &value)
{
    if (value.isEmpty()) {
        Msg::error(QStringLiteral("ERRO! Informe por qual campo deseja pesquiar"));
        Abort();
    }
    FCampo = TclasseQuery::identificador(value);
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::getValor(const QString &value)
{
    if (value.isEmpty()) {
        Msg::error(QStringLiteral("ERRO! Informe o valor que deseja pesquisar"));
        Abort();
    }
    FValor = value.toUpper();
    return *this;
}

QString TEntityPesquisarAluno::padraoContem(const QString &texto)
{
    QString literal;
    literal.reserve(texto.size() + 2);
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            literal += QLatin1Char('\\');
        literal += c;
    }
    return QLatin1Char('%') + literal + QLatin1Char('%');
}

iPesquisarAlunos &TEntityPesquisarAluno::sqlPesquiar()
{
    // The text is a value, never a pattern: a name with "%" or "_" is found
    // as typed. The view is read through the students' descending ID index,
    // so the search stops at the 100th match instead of sorting every match.
    FQuery->executeSQL(QStringLiteral("SELECT FIRST 100 * FROM ") + FView + QStringLiteral(" WHERE ")
            + TclasseQuery::identificador(FCampo) + QStringLiteral(" LIKE :V ESCAPE '\\' ORDER BY ID DESC"),
        {{QStringLiteral("V"), padraoContem(FValor)}});
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::atualizar()
{
    dados().refresh();
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::ordenarGrid(const QString &campo)
{
    Cadastro::ordenar(dados(), campo);
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::listarDataSource(GridModel *dataSource)
{
    SqlDataSet &ds = dados();
    const QList<std::tuple<const char *, const char *, int>> rotulos{{"ID", "Código", 0}, {"MATRICULA", "Matrícula", 0},
        {"NOME_ALUNO", "Aluno", 30}, {"CPF_ALUNO", "CPF do aluno", 0}, {"ID_RESPONSAVEL", "Cód. Resp", 0},
        {"NOME_RESPONSAVEL", "Responsável", 30}, {"CPF_RESPONSAVEL", "CPF do responsável", 0},
        {"SITUACAO_MATRICULA", "Situação", 0}};
    for (const auto &[campo, rotulo, largura] : rotulos) {
        Field &f = ds.fieldByName(QString::fromLatin1(campo));
        f.setDisplayLabel(QString::fromUtf8(rotulo));
        if (largura > 0)
            f.setDisplayWidth(largura);
    }
    dataSource->setDataSet(&ds);
    return *this;
}

SqlDataSet &TEntityPesquisarAluno::dados() { return FQuery->TQuery(); }
