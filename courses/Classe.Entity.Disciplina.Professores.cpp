/*
 * Links teachers to modules and feeds the three grids this takes: the teachers and the modules,
 * read by two queries of its own, and the links, which are the base register's data. To add a
 * link, the caller first passes the rows on show to verificarDisciplinaExistente, then sets codes
 * and names, then saves through the base. Each link stores the teacher's and the module's names
 * beside their codes, so both must come from the same picked row.
 */
#include "Classe.Entity.Disciplina.Professores.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Classe.Entity.Cadastro.Professores.h"
#include "Database.h"
#include "Dialogs.h"
#include "GridModel.h"

namespace {
// A refusal: the box once the running operation has ended, then a silent end.

} // namespace

const Colunas::Tabela &TClasseEntityDisciplinaProfessores::colunas()
{
    // The teacher's columns are hidden, so the links grid shows only the module's code and name.
    static const Colunas::Tabela tabela(QStringLiteral("DISCIPLINAS_PROFESSOR"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            {.nome = QStringLiteral("ID_PROFESSOR"), .tipo = FieldType::Integer, .visivel = false},
            {.nome = QStringLiteral("PROFESSOR"), .tipo = FieldType::String, .tamanho = 75, .visivel = false},
            {.nome = QStringLiteral("ID_MODULO"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Cód. Modulo")},
            {.nome = QStringLiteral("MODULO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Modulo / Disciplina")},
        });
    return tabela;
}

const Colunas::Vista &TClasseEntityDisciplinaProfessores::colunasProfessores()
{
    // Starts from the teachers register's own column table and gives captions to ID and NOME, the
    // two columns the constructor's select reads.
    static const Colunas::Vista vista =
        Colunas::Vista::completa(QStringLiteral("disciplinasProfessores"), TClasseEntityCadastroProfessores::colunas(),
            {{.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
                {.coluna = QStringLiteral("NOME"), .rotulo = QStringLiteral("Nome do professor")}});
    return vista;
}

const Colunas::Vista &TClasseEntityDisciplinaProfessores::colunasDisciplinas()
{
    // Same arrangement over the modules register, with a width of 40 for the name.
    static const Colunas::Vista vista =
        Colunas::Vista::completa(QStringLiteral("disciplinasModulos"), TClasseEntityCadastroModuloas::colunas(),
            {{.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
                {.coluna = QStringLiteral("MODULO"), .rotulo = QStringLiteral("Modulo / Disciplina"), .largura = 40}});
    return vista;
}

TClasseEntityDisciplinaProfessores::TClasseEntityDisciplinaProfessores()
    : TEntidadeCadastro(colunas()), FQueryView(TclasseQuery::New()), FQueryViewDisciplinas(TclasseQuery::New())
{
    // Both lists are read once, at construction. The grid methods below only label and attach
    // these results, so they do not bring in rows added later.
    FQueryView->executeSQL(QStringLiteral("select ID, NOME from CADASTRO_PROFESSORES"));
    FQueryViewDisciplinas->executeSQL(QStringLiteral("select ID, MODULO FROM MODULOS"));
}

std::shared_ptr<iDisciplinasProfessores> TClasseEntityDisciplinaProfessores::New()
{
    return std::make_shared<TClasseEntityDisciplinaProfessores>();
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::listarGrid(GridModel *dataSource)
{
    // Here the register's usual grid call shows the teachers, not the links; those go through
    // listarGridDisciplinaProfessores. The model receives the address of the data set held through
    // FQueryView, not a copy of its rows.
    colunasProfessores().rotular(professores());
    dataSource->setDataSet(&professores());
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::sqlPesquisarProfessor()
{
    Msg::plain(QStringLiteral("Ver esta parte para pesquisa pelo professor"));
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::listaGridDisciplinas(GridModel *dataSource)
{
    colunasDisciplinas().rotular(disciplinas());
    dataSource->setDataSet(&disciplinas());
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::listarGridDisciplinaProfessores(GridModel *dataSource)
{
    rotularGrid(dados());
    dataSource->setDataSet(&dados());
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::verificarDisciplinaExistente(DataSet *ds, int idModulo)
{
    // With no data set, or a closed one, there is nothing to compare and the module is accepted.
    if (!ds || !ds->active())
        return *this;
    // The check sees just the rows it is given, so they must be the links of the teacher being
    // edited. It moves the data set's current row: with modules 3 and 7, looking for 7 refuses on
    // the second row, while looking for 5 runs to the end and leaves the data set there.
    for (ds->first(); !ds->eof(); ds->next())
        if (ds->fieldByName(Tab::DISCIPLINAS_PROFESSOR::ID_MODULO).asInteger() == idModulo)
            Recusa::erro(
                QStringLiteral("Esta disciplina / modulo já esta na grade do(a) professor(a) e não pode ser inserida"));
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getID(int value)
{
    FID = value;
    return *this;
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getID(QLineEdit *) { return *this; }

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getID_PROFESSOR(const QString &value)
{
    // An empty code means that no teacher was picked; the chain ends here, before anything is
    // stored.
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("Você deve informar o professor"));
    return definir(QStringLiteral("ID_PROFESSOR"), value.toInt());
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getPROFESSOR(const QString &value)
{
    return exigirTexto(QStringLiteral("PROFESSOR"), value, QStringLiteral("Você deve informar o professor"));
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getID_MODULO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("Você deve informar a disciplina / modulo para o professor"));
    return definir(QStringLiteral("ID_MODULO"), value.toInt());
}

iDisciplinasProfessores &TClasseEntityDisciplinaProfessores::getMODULO(const QString &value)
{
    // The name is required as well as the code, with the same message, since the user picks both
    // in one step.
    return exigirTexto(
        QStringLiteral("MODULO"), value, QStringLiteral("Você deve informar a disciplina / modulo para o professor"));
}
