/*
 * Loads a connection row into fields and writes it back, and keeps a layout mode in a second
 * table. The constructor reads the row, the setters replace single fields, and gravarAlteracoes
 * stores them when the data set has a pending edit. Each table has its own connection object, so
 * reopening one query leaves the other alone.
 */
#include "UClasse.Fenwarel.Client.RW.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "UClasse.Criptografia.h"
#include "UClasse.Fenwarel.h"

namespace {
const QString kTabela = QStringLiteral("fenwarel_Client_RW");
const QString kTabelaModo = QStringLiteral("mode_form");

// A missing column and an empty table both read as an empty text, so callers need no check of
// their own.
QString coluna(SqlDataSet &q, const char *nome)
{
    const Field *f = q.findField(QLatin1String(nome));
    return f && !q.isEmpty() ? f->asString() : QString();
}

// Throws before the caller assigns, so a refused value leaves the field as it was. Spaces alone
// pass.
QString exigir(const QString &value, const char *mensagem)
{
    if (value.isEmpty())
        throw Exception(QString::fromUtf8(mensagem));
    return value;
}
} // namespace

TConectionClientRW::TConectionClientRW()
    : FCriptogragia(TClasseCriptografia::New()),
      FConexao(std::make_unique<TClasseConexaoConfig>()),
      FConexaoModo(std::make_unique<TClasseConexaoConfig>())
{
    FConexao->Query(kTabela);
    SqlDataSet &q = FConexao->retornarQuery();
    Flogin = coluna(q, "login");
    // An empty stored password gives an empty field; a stored one raises out of the constructor
    // when no key is set or the text is not hexadecimal.
    Fpassword = FCriptogragia->Criptografia(QStringLiteral("D"), coluna(q, "password"));
    Fpoolername = coluna(q, "poolername");
    Fpoolerport = coluna(q, "poolerport");
    Fpoolerservice = coluna(q, "poolerservice");
}

TConectionClientRW::~TConectionClientRW() = default;

std::shared_ptr<iConnectionClientRW> TConectionClientRW::New() { return std::make_shared<TConectionClientRW>(); }

iConnectionClientRW &TConectionClientRW::getLogin(const QString &value)
{
    Flogin = exigir(value, "ERRO! Informe o login de conexão");
    return *this;
}

iConnectionClientRW &TConectionClientRW::getPassword(const QString &value)
{
    Fpassword = exigir(value, "ERRO! Informe a senha de conexão");
    return *this;
}

iConnectionClientRW &TConectionClientRW::getPoolerName(const QString &value)
{
    Fpoolername = exigir(value, "ERRO! Infome o poolername");
    return *this;
}

iConnectionClientRW &TConectionClientRW::getPoolerService(const QString &value)
{
    Fpoolerservice = exigir(value, "ERRO! Informe o poolerService");
    return *this;
}

iConnectionClientRW &TConectionClientRW::getPoolerPort(const QString &value)
{
    Fpoolerport = exigir(value, "ERRO! informe o poolerport");
    return *this;
}

iConnectionClientRW &TConectionClientRW::gravarAlteracoes()
{
    SqlDataSet &q = FConexao->retornarQuery();
    // Read before cancel, which ends the edit, because the message after the save depends on it.
    // Without a pending edit nothing is written, even if setters changed the fields.
    const DataSet::State estado = q.state();
    if (estado != DataSet::State::Edit && estado != DataSet::State::Insert)
        return *this;
    try {
        // Drops the row typed into the data set. If the write then fails, that typed row is
        // already gone.
        q.cancel();
        setAlteracoes();
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("ERRo! Não possível salvar os dados na tabela. ") + e.message());
    }
    if (estado == DataSet::State::Insert)
        Msg::plain(QStringLiteral("Operação realizada com sucesso!!!"));
    return *this;
}

// Of the fields only the three pooler ones are written; Flogin and Fpassword keep their values in
// this object.
iConnectionClientRW &TConectionClientRW::setAlteracoes()
{
    // The pooler account is the installation's, as for the data module's
    // pooler component; nothing of it is built into the program.
    FConexao->gravarPrimeiraLinha(kTabela,
        {{QStringLiteral("login"), InstallationSettings::value(QStringLiteral("pooler/usuario"))},
            {QStringLiteral("password"),
                FCriptogragia->Criptografia(
                    QStringLiteral("C"), InstallationSettings::value(QStringLiteral("pooler/senha")))},
            {QStringLiteral("poolername"), Fpoolername}, {QStringLiteral("poolerport"), Fpoolerport},
            {QStringLiteral("poolerservice"), Fpoolerservice}});
    return *this;
}

iConnectionClientRW &TConectionClientRW::listarDataSet(GridModel &value)
{
    // The data set belongs to this object, which must outlive the grid's use of it;
    // gravarAlteracoes tests the state of this same data set.
    value.setDataSet(&FConexao->retornarQuery());
    return *this;
}

iConnectionClientRW &TConectionClientRW::configModeForm(const QString &value)
{
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe como deseja iniciar a aplicação"));
    try {
        FConexaoModo->gravarPrimeiraLinha(kTabelaModo, {{QStringLiteral("mode"), value}});
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("ERRO!, Não foi possível salvar as alterações. ") + e.message());
    }
    return *this;
}

iConnectionClientRW &TConectionClientRW::configModeForm(GridModel &value)
{
    FConexaoModo->Query(kTabelaModo);
    value.setDataSet(&FConexaoModo->retornarQuery());
    return *this;
}

QString TConectionClientRW::ModeForm()
{
    // Reopens the same data set that configModeForm hands to a grid, so its rows are read again
    // there too.
    FConexaoModo->Query(kTabelaModo);
    return coluna(FConexaoModo->retornarQuery(), "mode");
}
