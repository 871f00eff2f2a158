#include "Classe.Pesquisar.Aluno.h"
#include "Colunas.Montar.h"
#include "Colunas.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Pedacos.Nomes.h"
#include "Recusa.h"

namespace {

// The lines a search shows: its first screen.
constexpr int kPrimeiraTela = 100;

} // namespace

const Colunas::Tabela &TEntityPesquisarAluno::tabela()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela t(QStringLiteral("V_ALUNO_MATR_RESP3"),
        {
            coluna("ID", I, "Código"),
            coluna("MATRICULA", I, "Matrícula"),
            coluna("NOME_ALUNO", T, "Aluno", 100, 30),
            coluna("CPF_ALUNO", T, "CPF do aluno", 20),
            coluna("ID_RESPONSAVEL", I, "Cód. Resp"),
            coluna("NOME_RESPONSAVEL", T, "Responsável", 100, 30),
            coluna("CPF_RESPONSAVEL", T, "CPF do responsável", 20),
            coluna("SITUACAO_MATRICULA", T, "Situação", 20),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("MATRICULA"),
            QStringLiteral("SITUACAO_MATRICULA"), QStringLiteral("NOME_RESPONSAVEL")});
    return t;
}

TEntityPesquisarAluno::TEntityPesquisarAluno(std::shared_ptr<iQueryFireDac> query) : FQuery(std::move(query))
{
    FQuery->executeSQL(
        QStringLiteral("SELECT first 100 * FROM ") + tabela().nome() + QStringLiteral(" order by id desc"));
}

std::shared_ptr<iPesquisarAlunos> TEntityPesquisarAluno::New() { return std::make_shared<TEntityPesquisarAluno>(); }

iPesquisarAlunos &TEntityPesquisarAluno::getCampo(const QString &value)
{
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja pesquiar"));
    }
    FCampo = TclasseQuery::identificador(value);
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::getValor(const QString &value)
{
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe o valor que deseja pesquisar"));
    }
    FValor = Colunas::maiusculas(value);
    return *this;
}

iPesquisarAlunos &TEntityPesquisarAluno::sqlPesquiar()
{
    // The text is a value, never a pattern: a name with "%" or "_" is found
    // as typed. The view is read through the students' descending ID index,
    // so the search stops at the 100th match instead of sorting every match.
    // The pattern is longer than the text (and may be longer than the
    // column): the parameter takes its own length, never the column's.
    // "%" alone is how the window asks for every row (its opening list and
    // the list after a save).
    const QString padrao =
        FValor == QLatin1String("%") ? FValor : TclasseQuery::padraoContem(tabela()[FCampo], FValor);
    // A name searched by three letters or more: only the students whose
    // name (or whose guardian's) holds every three-letter piece of the text
    // can match, and they are found through the pieces' index; the LIKE
    // still decides, on them alone.
    const QString soEstes = FValor == QLatin1String("%") ? QString() : alunosCandidatos();
    FQuery->executeSQL(QStringLiteral("SELECT FIRST %1 * FROM ").arg(kPrimeiraTela) + tabela().nome()
            + QStringLiteral(" WHERE ")
            + TclasseQuery::identificador(FCampo)
            + QStringLiteral(" LIKE CAST(:V AS VARCHAR(%1)) ESCAPE '\\'").arg(Colunas::caracteres(padrao))
            // The few candidates are reached by their key and sorted: walking
            // the key in order would pass every student on the way.
            + (soEstes.isEmpty() ? QStringLiteral(" ORDER BY ID DESC")
                                 : QStringLiteral(" AND ") + soEstes + QStringLiteral(" ORDER BY ID + 0 DESC")),
        {{QStringLiteral("V"), padrao}});
    return *this;
}

QString TEntityPesquisarAluno::alunosCandidatos() const
{
    const bool aluno = FCampo == QLatin1String("NOME_ALUNO");
    if (!aluno && FCampo != QLatin1String("NOME_RESPONSAVEL"))
        return {};
    // The view has a line for every student (its joins are outer), so the
    // newest students holding the text, as many as its lines, fill the
    // first screen.
    const auto ids = aluno ? PedacosNomes::candidatos(PedacosNomes::Origem::Aluno, FValor, kPrimeiraTela)
                           : PedacosNomes::candidatos(PedacosNomes::Origem::Responsavel, FValor);
    if (!ids)
        return {}; // too short or too common: the plain search, first screen only
    if (aluno || ids->isEmpty())
        return PedacosNomes::condicaoIds(QStringLiteral("ID"), *ids);
    // The guardians' students: the view is read through the students' key.
    QList<int> alunos;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("SELECT DISTINCT ID_ALUNO FROM RESPONSAVEL_ALUNO WHERE ")
        + PedacosNomes::condicaoIds(QStringLiteral("ID"), *ids) + QStringLiteral(" AND ID_ALUNO IS NOT NULL"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        alunos << ds.field(0).asInteger();
    ds.close();
    return PedacosNomes::condicaoIds(QStringLiteral("ID"), alunos);
}

iPesquisarAlunos &TEntityPesquisarAluno::sqlAluno(int aluno, int matricula)
{
    // By the student's key, so the view is read through its primary key:
    // a search on the enrolment column alone walks every student.
    QString sql = QStringLiteral("SELECT * FROM ") + tabela().nome() + QStringLiteral(" WHERE ID = :A");
    QVariantHash params{{QStringLiteral("A"), aluno}};
    if (matricula != 0) {
        sql += QStringLiteral(" AND MATRICULA = :M");
        params.insert(QStringLiteral("M"), matricula);
    }
    FQuery->executeSQL(sql + QStringLiteral(" ORDER BY MATRICULA DESC"), params);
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
    tabela().rotular(ds);
    dataSource->setDataSet(&ds);
    return *this;
}

SqlDataSet &TEntityPesquisarAluno::dados() { return FQuery->TQuery(); }
