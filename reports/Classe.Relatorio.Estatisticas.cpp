/*
 * Supplies the enrolment statistics in three ways: typed descriptions of database views, report
 * classes that query a view or table, and counts written straight into labels. A month view is
 * chosen by name from kViewsMes, described by totaisMes, given headings by vista and passed to
 * New; its rows come only with a selecionarPorMes call. Locks and cancellations share one class
 * and differ in the view they are built on, and their search by reason uses the dates already held
 * by the object.
 */
#include "Classe.Relatorio.Estatisticas.h"
#include "Datas.h"
#include "DataSet.h"
#include <QLabel>
#include <memory>
#include <vector>

namespace {
Colunas::Coluna coluna(const char *nome, FieldType tipo, int tamanho = 0)
{
    return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
}

// The position in this list is the key: totaisMes and vista fill their own lists in this order and
// find a view by its index here. A name added here gets both, provided that view has the columns
// MES, ANO and QUANTIDADE.
const QStringList kViewsMes{QStringLiteral("VISUALIZAR_TOTAL_FINALIZADAS"),
    QStringLiteral("VISUALIZAR_TOTAL_CANCELADAS"), QStringLiteral("VISUALIZAR_TOTAL_TRANCADAS"),
    QStringLiteral("REL_QTDE_MATRICULAS_MES")};
} // namespace

const Colunas::Tabela &Estatisticas::totaisMes(const QString &view)
{
    // Owned here and freed at exit, so the leak checker sees no loss.
    static const std::vector<std::unique_ptr<Colunas::Tabela>> tabelas = [] {
        std::vector<std::unique_ptr<Colunas::Tabela>> l;
        for (const QString &v : kViewsMes)
            l.push_back(std::make_unique<Colunas::Tabela>(v,
                QList<Colunas::Coluna>{coluna("MES", FieldType::Integer), coluna("ANO", FieldType::Integer),
                    coluna("QUANTIDADE", FieldType::Integer)}));
        return l;
    }();
    // indexOf gives -1 for a name not in kViewsMes. The assertion stops that in debug builds;
    // where assertions are compiled out, the conversion turns -1 into a huge index and at() throws
    // std::out_of_range.
    const int i = kViewsMes.indexOf(view);
    Q_ASSERT(i >= 0);
    return *tabelas.at(std::size_t(i));
}

const Colunas::Tabela &Estatisticas::modulos()
{
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_MATRICULAS_MODULOS"),
        {coluna("ID", FieldType::Integer), coluna("ID_ALUNO", FieldType::Integer),
            coluna("NOME_ALUNO", FieldType::String, 100), coluna("ID_MODULO", FieldType::Integer),
            coluna("MODULO", FieldType::String, 100), coluna("ID_PACOTE", FieldType::Integer),
            coluna("PACOTES", FieldType::String, 100), coluna("SITUACAO", FieldType::String, 20)});
    return t;
}

const Colunas::Tabela &Estatisticas::consultores()
{
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_MATRICULAS_CONSULTOR"),
        {coluna("MATRICULA", FieldType::Integer), coluna("DATA_MATRICULA", FieldType::Date),
            coluna("ID_CONSULTOR", FieldType::Integer), coluna("NOME_CONSULTOR", FieldType::String, 100),
            coluna("STATUS_MATRICULA", FieldType::String, 20)});
    return t;
}

const Colunas::Tabela &Estatisticas::pacotesVendidos()
{
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_CURSOS_VENDIDOS"),
        {coluna("PACOTE", FieldType::String, 100), coluna("QTDE", FieldType::Integer)});
    return t;
}

const Colunas::Tabela &Estatisticas::funcionariosMes()
{
    static const Colunas::Tabela t(QStringLiteral("REL_QTDE_MATRICULAS_MES_FUNC"),
        {coluna("ID", FieldType::Integer), coluna("QTDE", FieldType::Integer), coluna("MES", FieldType::Integer),
            coluna("ANO", FieldType::Integer)});
    return t;
}

// Eight pointers, the four month views first. They point at the static descriptions, so the caller
// must not delete them.
QList<const Colunas::Tabela *> Estatisticas::tabelas()
{
    QList<const Colunas::Tabela *> l;
    for (const QString &v : kViewsMes)
        l << &totaisMes(v);
    l << &modulos() << &consultores() << &pacotesVendidos() << &funcionariosMes();
    return l;
}

const QStringList &Estatisticas::meses() { return Datas::meses(); }

// --- the month views

const Colunas::Vista &TEntityRelatorioTotaisMes::vista(const QString &view)
{
    static const QList<Colunas::Vista *> vistas = [] {
        QList<Colunas::Vista *> l;
        // The prefix gives each view a name of its own, such as totaisMes_REL_QTDE_MATRICULAS_MES.
        for (const QString &v : kViewsMes)
            l << new Colunas::Vista(ConsultaRelatorio::comRotulos(QStringLiteral("totaisMes_") + v,
                Estatisticas::totaisMes(v), {{"MES", "Mês"}, {"ANO", "Ano"}, {"QUANTIDADE", "Quantidade"}}));
        return l;
    }();
    // The name must be one of kViewsMes: for another, indexOf gives -1, which is no valid index.
    return *vistas.at(kViewsMes.indexOf(view));
}

TEntityRelatorioTotaisMes::TEntityRelatorioTotaisMes(const Colunas::Vista &vista)
    : TEntityRelatorio(vista, OpcoesRelatorio{.datasSemValor = true}, false)
{
    // Set before a selection can run, so both month statements are read this way.
    dados().setInstantaneo(true);
}

// A dataset that is not open counts as 0 rows.
qint64 TEntityRelatorioTotaisMes::totalRegistros() { return dados().active() ? dados().recordCount() : 0; }

std::shared_ptr<iRelatorioTotaisMes> TEntityRelatorioTotaisMes::New(const Colunas::Vista &vista)
{
    return std::make_shared<TEntityRelatorioTotaisMes>(vista);
}

QString TEntityRelatorioTotaisMes::sqlMes() const
{
    // A view's name cannot be a bound parameter, so it is inserted as text, while month and year
    // are bound as :M and :A.
    return QStringLiteral("SELECT * FROM %1 WHERE MES =:M AND ANO =:A").arg(FTabela);
}

QString TEntityRelatorioTotaisMes::sqlAno() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE ANO =:A").arg(FTabela);
}

iRelatorioTotaisMes &TEntityRelatorioTotaisMes::selecionarPorMes(const QString &mes, const QString &ano)
{
    selecionar(sqlMes(), {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    return *this;
}

// The empty QVariant stands for NULL, and ANO = NULL is true for no row, not even one whose ANO is
// NULL.
iRelatorioTotaisMes &TEntityRelatorioTotaisMes::selecionarPorMes(const QString &ano)
{
    // An empty year is no year: nothing is listed.
    selecionar(sqlAno(), {{QStringLiteral("A"), ano.isEmpty() ? QVariant() : QVariant(ano)}});
    return *this;
}

// Uses the same builders as the selections, so the text listed is the text run. A statement added
// to this class belongs here as well.
QStringList TEntityRelatorioTotaisMes::sentencas() const
{
    return TEntityRelatorio::sentencas() << sqlMes() << sqlAno();
}

// --- locks and cancellations

const Colunas::Vista &TEntityRelatorioMatriculasTrancadas::vistaTrancadas()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMatriculasTrancadas"),
        ConsultaRelatorio::fonte(QStringLiteral("MATRICULAS_TRANCADAS")),
        {{.nome = "ID", .oculta = true}, {"ID_ALUNO", "Cód. Aluno"}, {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"}, {"DATA_TRANCADO", "Data"}, {"HORA_TRANCADO", "Horário"},
            {.nome = "ID_MOTIVO", .oculta = true}, {"MOTIVO", "Motivo", 40},
            {"PERIODO_PARA_RETORNO", "Período para retorno", 30}, {.nome = "ID_FUNCIONARIO", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .oculta = true}, {"OBS", "Observação", 50}});
    return v;
}

const Colunas::Vista &TEntityRelatorioMatriculasTrancadas::vistaCanceladas()
{
    // The date and time columns are called DATA_TRANCADO and HORA_TRANCADO here too. sqlDataMotivo
    // relies on the first, and on MOTIVO, to serve both tables.
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMatriculasCanceladas"),
        ConsultaRelatorio::fonte(QStringLiteral("MATRICULAS_CANCELADAS")),
        {{.nome = "ID", .oculta = true}, {"ID_ALUNO", "Cód. Aluno"}, {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"}, {"DATA_TRANCADO", "Data"}, {"HORA_TRANCADO", "Hora"},
            {.nome = "ID_MOTIVO", .oculta = true}, {"MOTIVO", "Motivo", 40}, {"STATUS", "Status"},
            {.nome = "ID_FUNCIONARIO", .oculta = true}, {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {"OBS", "Observação", 50}});
    return v;
}

TEntityRelatorioMatriculasTrancadas::TEntityRelatorioMatriculasTrancadas(const Colunas::Vista &vista)
    : TEntityRelatorio(vista, OpcoesRelatorio{.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioMatriculasTrancadas> TEntityRelatorioMatriculasTrancadas::trancadas()
{
    return std::make_shared<TEntityRelatorioMatriculasTrancadas>(vistaTrancadas());
}

std::shared_ptr<iRelatorioMatriculasTrancadas> TEntityRelatorioMatriculasTrancadas::canceladas()
{
    return std::make_shared<TEntityRelatorioMatriculasTrancadas>(vistaCanceladas());
}

QString TEntityRelatorioMatriculasTrancadas::sqlDataMotivo() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE DATA_TRANCADO BETWEEN :D1 AND :D2 AND MOTIVO =:M").arg(FTabela);
}

iRelatorioMatriculasTrancadas &TEntityRelatorioMatriculasTrancadas::selecionarDadosDataMotivo(const QString &motivo)
{
    // Both dates must be set beforehand. If the first is later than the second, BETWEEN matches
    // nothing.
    selecionar(sqlDataMotivo(),
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("M"), motivo}});
    return *this;
}

QStringList TEntityRelatorioMatriculasTrancadas::sentencas() const
{
    return TEntityRelatorio::sentencas() << sqlDataMotivo();
}

// --- the totals

std::shared_ptr<iTotaisAlunos> TEntityTotaisAlunos::New() { return std::make_shared<TEntityTotaisAlunos>(); }

iTotaisAlunos &TEntityTotaisAlunos::localizarAlunosPeriodo(const QDate &value)
{
    // For 15 February 2024 the start is 1 February; a month on is 1 March, and a day back gives 29
    // February. In December addMonths carries into the next year. An invalid date has year and
    // month 0, which leaves both ends invalid.
    FDataInicio = QDate(value.year(), value.month(), 1);
    FDataFim = FDataInicio.addMonths(1).addDays(-1);
    return *this;
}

// An empty situacao counts the whole table; any other is bound as :s and never becomes part of the
// statement's text. rotulo must not be null.
iTotaisAlunos &TEntityTotaisAlunos::contar(QLabel *rotulo, const QString &situacao)
{
    // Counted by the database (through the status index), never by fetching
    // the rows.
    const QVariant n = situacao.isEmpty()
        ? SqlDataSet::scalar(QStringLiteral("select count(*) from MATRICULA"))
        : SqlDataSet::scalar(QStringLiteral("select count(*) from MATRICULA where SITAUCAO_MATRICULA =:s"),
            {{QStringLiteral("s"), situacao}});
    // A QVariant that holds no number converts to 0, and the label then shows 0.
    rotulo->setText(QString::number(n.toLongLong()));
    return *this;
}

// The {} is an empty QString, which contar takes as no status filter.
iTotaisAlunos &TEntityTotaisAlunos::retornarTotalAlunos(QLabel *value) { return contar(value, {}); }
iTotaisAlunos &TEntityTotaisAlunos::retornarTotalAlunosAtivos(QLabel *value)
{
    return contar(value, QStringLiteral("ATIVA"));
}
iTotaisAlunos &TEntityTotaisAlunos::retornarTotalAlunosCanceladas(QLabel *value)
{
    return contar(value, QStringLiteral("Cancelada"));
}
iTotaisAlunos &TEntityTotaisAlunos::retornarTotalAlunosTrancadas(QLabel *value)
{
    return contar(value, QStringLiteral("Trancada"));
}
iTotaisAlunos &TEntityTotaisAlunos::retornarTotalAlunosFinalizados(QLabel *value)
{
    return contar(value, QStringLiteral("Finalizada"));
}
