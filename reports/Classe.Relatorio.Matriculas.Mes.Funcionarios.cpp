/*
 * Builds a table in memory of the enrolments each employee made in one month, by matching two
 * reads in code: the month's rows of REL_QTDE_MATRICULAS_MES_FUNC and the employee register.
 * ordenarPesquisar does the whole build and leaves the result in FClientDataSet, and sorting and
 * exporting then work on that table, not on the query's rows. Before the first build the table
 * does not exist, so both do nothing. The grid shows the same table object, which is why it is
 * detached before the table is replaced.
 */
#include "Classe.Relatorio.Matriculas.Mes.Funcionarios.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Classe.Entity.Cadastro.h"
#include "GridModel.h"
#include <QHash>

namespace {
const QString kMes = QStringLiteral("SELECT * FROM REL_QTDE_MATRICULAS_MES_FUNC WHERE MES =:M AND ANO =:A");
const QString kFuncionarios = QStringLiteral("select ID, NOME from CADASTRO_FUNCIONARIOS order by ID");
} // namespace

const Colunas::Vista &TEntityRelatorioMatriculasFuncionarios::tabela()
{
    static const Colunas::Vista v =
        Colunas::Vista::completa(QStringLiteral("relatorioMatriculasFuncionarios"), Estatisticas::funcionariosMes());
    return v;
}

// The view groups every enrolment: it is read only for the month asked.
TEntityRelatorioMatriculasFuncionarios::TEntityRelatorioMatriculasFuncionarios()
    : TEntityRelatorio(tabela(), OpcoesRelatorio{}, false)
{ }

// Defined here because the header only forward-declares MemDataSet, and unique_ptr needs the full
// type to delete it.
TEntityRelatorioMatriculasFuncionarios::~TEntityRelatorioMatriculasFuncionarios() = default;

std::shared_ptr<iRelatorioMatriculasPorFuncionarios> TEntityRelatorioMatriculasFuncionarios::New()
{
    return std::make_shared<TEntityRelatorioMatriculasFuncionarios>();
}

void TEntityRelatorioMatriculasFuncionarios::criarCamposRelatorio()
{
    // An existing table is kept as it is; ordenarPesquisar resets the pointer first, so each build
    // starts with no rows.
    if (FClientDataSet)
        return;
    FClientDataSet = std::make_unique<MemDataSet>();
    FClientDataSet->addField(QStringLiteral("id_funcionario"), FieldType::Integer);
    FClientDataSet->addField(QStringLiteral("funcionario"), FieldType::String, 75);
    FClientDataSet->addField(QStringLiteral("qtde"), FieldType::Integer);
    FClientDataSet->addField(QStringLiteral("mes"), FieldType::String, 20);
    FClientDataSet->addField(QStringLiteral("ano"), FieldType::String, 20);
    FClientDataSet->createDataSet();
    FClientDataSet->fieldByName(QStringLiteral("id_funcionario")).setDisplayLabel(QStringLiteral("Cód. Funcionário"));
    FClientDataSet->fieldByName(QStringLiteral("funcionario")).setDisplayLabel(QStringLiteral("Funcionário"));
    FClientDataSet->fieldByName(QStringLiteral("funcionario")).setDisplayWidth(40);
    FClientDataSet->fieldByName(QStringLiteral("qtde")).setDisplayLabel(QStringLiteral("Qtde"));
    FClientDataSet->fieldByName(QStringLiteral("mes")).setDisplayLabel(QStringLiteral("Mês"));
    FClientDataSet->fieldByName(QStringLiteral("ano")).setDisplayLabel(QStringLiteral("Ano"));
}

iRelatorioMatriculasPorFuncionarios &TEntityRelatorioMatriculasFuncionarios::ordenarPesquisar(
    const QString &mes, const QString &ano, GridModel *dataSource)
{
    // The grid must let go of the old table before reset destroys it, or it would be left pointing
    // at freed memory.
    if (dataSource)
        dataSource->setDataSet(nullptr);
    FClientDataSet.reset();
    criarCamposRelatorio();
    // Month "3" looks up position 2; a text that is not a number converts to 0, looks up -1 and
    // gives an empty name.
    const QString nomeMes = Estatisticas::meses().value(mes.toInt() - 1);

    // The month's rows are read once and summed per employee.
    selecionar(kMes, {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    // Keyed by employee ID. A new key starts at 0, so two rows of employee 4 with 2 and 3 add up
    // to 5.
    QHash<int, int> quantidades;
    SqlDataSet &ds = dados();
    for (ds.first(); !ds.eof(); ds.next())
        quantidades[ds.fieldByName(QStringLiteral("ID")).asInteger()] +=
            ds.fieldByName(QStringLiteral("QTDE")).asInteger();

    SqlDataSet funcionarios;
    funcionarios.setSQL(kFuncionarios);
    funcionarios.open();
    // The register decides who gets a line, in ID order; a count whose ID is not registered is not
    // shown.
    for (; !funcionarios.eof(); funcionarios.next()) {
        const int id = funcionarios.fieldByName(QStringLiteral("ID")).asInteger();
        FClientDataSet->append();
        FClientDataSet->fieldByName(QStringLiteral("id_funcionario")).setAsInteger(id);
        FClientDataSet->fieldByName(QStringLiteral("funcionario"))
            .setAsString(funcionarios.fieldByName(QStringLiteral("NOME")).asString());
        // An ID without rows in the month is absent from the hash, and value then returns 0.
        FClientDataSet->fieldByName(QStringLiteral("qtde")).setAsInteger(quantidades.value(id));
        FClientDataSet->fieldByName(QStringLiteral("mes")).setAsString(nomeMes);
        FClientDataSet->fieldByName(QStringLiteral("ano")).setAsString(ano);
        FClientDataSet->post();
    }
    FClientDataSet->first();
    if (dataSource)
        dataSource->setDataSet(FClientDataSet.get());
    return *this;
}

iRelatorioMatriculasPorFuncionarios &TEntityRelatorioMatriculasFuncionarios::ordenarGrid2(const QString &campo)
{
    if (FClientDataSet)
        Cadastro::ordenar(*FClientDataSet, campo);
    return *this;
}

iRelatorioMatriculasPorFuncionarios &TEntityRelatorioMatriculasFuncionarios::exportar()
{
    if (FClientDataSet)
        Cadastro::exportar(*FClientDataSet);
    return *this;
}

QStringList TEntityRelatorioMatriculasFuncionarios::sentencas() const { return {kMes}; }
