/*
 * Builds the rows that tie a module to a student's enrolment, lists them and removes them by
 * module. The setters check a value and hand it to definir under its column name, for the
 * inherited save to write, and return the object so that calls can be chained. Removal and copying
 * to a window's data set don't use those values: they pass the work to the RegistrosMatricula
 * helpers.
 */
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Lista.Vazia.h"
#include "Database.h"
#include "Dialogs.h"
#include "Recusa.h"
#include "Registros.Matricula.h"

const Colunas::Tabela &TClasseEntityModulosMatriculas::colunas()
{
    using RegistrosMatricula::inteiro;
    using RegistrosMatricula::texto;
    // Built on the first call and returned by reference after that, so the objects of this class
    // share one column list.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULA_MODULO"),
        {inteiro("ID"), inteiro("ID_ALUNO"), texto("NOME_ALUNO", 100), inteiro("ID_MATRICULA"), inteiro("ID_MODULO"),
            texto("MODULO", 100)});
    return tabela;
}

TClasseEntityModulosMatriculas::TClasseEntityModulosMatriculas() : TClasseEntityModulosMatriculas(Cadastro::SemLista{})
{
    // The delegated constructor has already set up an empty list and the texts. Opening the table
    // comes on top of that, a cost that SemLista spares a caller which only writes rows.
    FQuery->openQuery(FTabela);
}

TClasseEntityModulosMatriculas::TClasseEntityModulosMatriculas(Cadastro::SemLista)
    : TEntidadeCadastro(colunas(), Cadastro::SemLista{})
{
    Cadastro::listaVazia(*FQuery, FTabela);
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FTextoSucesso.clear();
    FRotularGrid = false;
    FExporta = false;
}

std::shared_ptr<iCadastrarMatriculasModulos> TClasseEntityModulosMatriculas::New()
{
    return std::make_shared<TClasseEntityModulosMatriculas>();
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getID(QLineEdit *) { return *this; }

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getID_ALUNO(int value)
{
    // Zero means no student was chosen. The code relies on Recusa::erro not returning, or the zero
    // would go on to definir. The setters below work the same way, with an empty text in place of
    // zero for names.
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Nenhum aluno foi encontrado"));
    return definir(QStringLiteral("ID_ALUNO"), value);
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getNOME_ALUNO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Nenhum aluno foi encontrado"));
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getID_MATRICULA(int value)
{
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Nenhum matricula foi encontrado"));
    return definir(QStringLiteral("ID_MATRICULA"), value);
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getID_MODULO(int value)
{
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Nenhum modulo / curso foi encontrado"));
    return definir(QStringLiteral("ID_MODULO"), value);
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::getMODULO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Nenhum modulo / curso foi encontrado"));
    return definir(QStringLiteral("MODULO"), value);
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::removerModulo(const QList<int> &value, int Matricula)
{
    // The enrolment number goes along with the module ids because the same module can appear in
    // the rows of other enrolments.
    RegistrosMatricula::removerPorChave(QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MODULO"), value,
        Matricula, QStringLiteral("ERRO! Não foi possível remover o modulo selecionado. "));
    return *this;
}

iCadastrarMatriculasModulos &TClasseEntityModulosMatriculas::preencherDataSet(MemDataSet *aValue)
{
    // The source is this object's current list, so what reaches aValue depends on the last search.
    // Each pair gives the column here, then the field in the target.
    RegistrosMatricula::copiarLinhas(dados(), aValue,
        {{QStringLiteral("ID_MODULO"), QStringLiteral("id_modulo")},
            {QStringLiteral("MODULO"), QStringLiteral("modulo")}},
        false);
    return *this;
}
