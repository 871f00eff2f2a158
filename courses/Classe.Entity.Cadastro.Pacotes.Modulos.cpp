/*
 * Keeps the rows that tie modules to a package and feeds the list of modules the user picks from.
 * Two queries work side by side: the inherited FQuery holds MODULOS_PACOTES rows, while
 * FQuerViewModulos holds MODULOS. The setters check a value and hand it to definir, returning the
 * object so that calls can be chained. removerModulo deletes whatever row FQuery stands on, so
 * selecionarModuloPacote or retornarModulos has to run before it.
 */
#include "Classe.Entity.Cadastro.Pacotes.Modulos.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Database.h"
#include "Dialogs.h"
#include "GridModel.h"
#include "Numero.Inteiro.h"
#include <QLineEdit>

namespace {
const QString SemModulo = QStringLiteral("Você precisa informar o modulo para o pacote");
} // namespace

const Colunas::Tabela &TClasseEntityPacoteModulo::colunas()
{
    // Labels are read as UTF-8 because they carry accents ("Código"); column names are plain
    // ASCII, so Latin-1 is enough.
    auto coluna = [](const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, bool visivel = true) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .visivel = visivel};
    };
    // Built on the first call and kept for the life of the program, so the returned reference can
    // be held.
    static const Colunas::Tabela tabela(QStringLiteral("MODULOS_PACOTES"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_PACOTE", FieldType::Integer, "", 0, false),
            coluna("PACOTE", FieldType::String, "", 100, false),
            coluna("ID_MODULO", FieldType::Integer, "Cód. Modulo"),
            coluna("MODULO", FieldType::String, "Modulo", 100),
        });
    return tabela;
}

TClasseEntityPacoteModulo::TClasseEntityPacoteModulo()
    : TEntidadeCadastro(colunas()), FQuerViewModulos(TclasseQuery::New())
{
    FTextoSucesso.clear(); // the packages window reports the whole save
    // Opened at construction, so listarModulosDataSet has rows to show before any search is made.
    FQuerViewModulos->openQuery(QStringLiteral("MODULOS"));
}

std::shared_ptr<iCadastroPacoteModulo> TClasseEntityPacoteModulo::New()
{
    return std::make_shared<TClasseEntityPacoteModulo>();
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID(int value)
{
    FID = value;
    return *this;
}

// The control is ignored and FID keeps its value; only the int overload sets it.
iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID(QLineEdit *) { return *this; }

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID_PACOTE(QLineEdit *value)
{
    return definir(QStringLiteral("ID_PACOTE"), Inteiro::exigir(Cadastro::texto(value)));
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID_PACOTE(int value)
{
    return definir(QStringLiteral("ID_PACOTE"), value);
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getPACOTE(QLineEdit *value)
{
    return definir(QStringLiteral("PACOTE"), Cadastro::texto(value));
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getPACOTE(const QString &value)
{
    return definir(QStringLiteral("PACOTE"), value);
}

// Three outcomes: an empty control is refused and ends the save, text that is no integer is only
// reported, and a number such as "12" is stored as 12 in both FID_MODULO and the column.
iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID_MODULO(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(SemModulo, value);
    const std::optional<int> id = Inteiro::ler(Cadastro::texto(value));
    if (!id) {
        // Told, not stopped: the module id set before stays.
        value->setFocus();
        // The box waits for the running transaction to end, so no transaction stays open while the
        // user reads it.
        Database::Transaction::afterEnd([] { Msg::error(QStringLiteral("ERRO!, Informe o modulo para o pacote")); });
        return *this;
    }
    FID_MODULO = *id;
    return definir(QStringLiteral("ID_MODULO"), *id);
}

// Zero is refused before the field or the column changes. There is no control to focus here, as
// the caller passes a bare number.
iCadastroPacoteModulo &TClasseEntityPacoteModulo::getID_MODULO(int value)
{
    if (value == 0)
        Recusa::erro(SemModulo);
    FID_MODULO = value;
    return definir(QStringLiteral("ID_MODULO"), value);
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getMODULO(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(SemModulo, value);
    return definir(QStringLiteral("MODULO"), Cadastro::texto(value));
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::getMODULO(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(SemModulo);
    return definir(QStringLiteral("MODULO"), value);
}

SqlDataSet &TClasseEntityPacoteModulo::modulos() { return FQuerViewModulos->TQuery(); }

iCadastroPacoteModulo &TClasseEntityPacoteModulo::listarModulosDataSet(GridModel *dataSource)
{
    SqlDataSet &ds = modulos();
    // Must come before the changes below: it labels the columns from the module table's own
    // definition, and the labels for ID and MODULO then replace two of them.
    TClasseEntityCadastroModuloas::colunas().rotular(ds);
    // Hidden columns stay readable: adding a module copies its prices.
    for (const char *oculta : {"DURACAO_MEDIA_MESES", "DURACAO_MEDIA_HORAS", "VALOR_MODULO_AVISTA",
             "VALOR_MODULO_DESCONTO", "VALOR_PARCELADO", "VALOR_POR_PARCELA", "OBS"})
        if (Field *f = ds.findField(QLatin1String(oculta)))
            f->setVisible(false);
    // findField gives null for a column the result lacks, so a missing column is skipped and
    // raises nothing.
    if (Field *f = ds.findField(QStringLiteral("ID")))
        f->setDisplayLabel(QStringLiteral("Código"));
    if (Field *f = ds.findField(QStringLiteral("MODULO"))) {
        f->setDisplayLabel(QStringLiteral("Módulo"));
        f->setDisplayWidth(40);
    }
    // The model gets the address of the query's own dataset, the same one selecionarModuloDataSet
    // searches on later.
    dataSource->setDataSet(&ds);
    return *this;
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::selecionarModuloDataSet(const QString &value)
{
    // Runs on the module query, so the package rows held by FQuery are left alone.
    FQuerViewModulos->getCampo(QStringLiteral("MODULO")).getValor(value).sqlPesquisar(QStringLiteral("MODULOS"));
    return *this;
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::retornarModulos(MemDataSet &tabela, int idPacote)
{
    tabela.emptyDataSet();
    FQuery->getCampo(QStringLiteral("ID_PACOTE")).getValor(QString::number(idPacote)).sqlPesquisaEstatica(FTabela);
    SqlDataSet &ds = dados();
    for (ds.first(); !ds.eof(); ds.next()) {
        tabela.append();
        // The caller's table must already have the fields id_modulo and modulo. A package without
        // rows never enters the loop and leaves the table empty.
        tabela.fieldByName(QStringLiteral("id_modulo"))
            .setAsInteger(ds.fieldByName(Tab::MODULOS_PACOTES::ID_MODULO).asInteger());
        tabela.fieldByName(QStringLiteral("modulo"))
            .setAsString(ds.fieldByName(Tab::MODULOS_PACOTES::MODULO).asString());
        tabela.post();
    }
    // The loop ends past the last row. Going back to the first puts the query on a real row again,
    // the one removerModulo would delete.
    ds.first();
    tabela.first();
    return *this;
}

iCadastroPacoteModulo &TClasseEntityPacoteModulo::selecionarModuloPacote(int idPacote, int idModulo)
{
    FQuery->executeSQL(QStringLiteral("select * from MODULOS_PACOTES where ID_PACOTE = :P and ID_MODULO = :M"),
        {{QStringLiteral("P"), idPacote}, {QStringLiteral("M"), idModulo}});
    // The rows come from a handwritten select, so the table that changes go to is named here,
    // before removerModulo deletes through this query.
    dados().setUpdateTable(FTabela);
    return *this;
}

// Both a missing row and a database error end in the same catch, which reports the reason and then
// aborts, so calls chained after a failed removal do not run. The transaction object is destroyed
// on leaving the try block, before the report is made.
iCadastroPacoteModulo &TClasseEntityPacoteModulo::removerModulo()
{
    try {
        Database::Transaction transacao;
        SqlDataSet &ds = dados();
        // A closed query is tested first, then an empty one; either way there is no current row to
        // delete.
        if (!ds.active() || ds.isEmpty())
            throw Exception(QStringLiteral("Não há registro para remover."));
        ds.deleteRecord();
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível remover o modulo. "), e);
        Abort();
    }
    return *this;
}
