#include "Classe.Entity.Log.Eventos.h"
#include "Database.h"
#include "Clock.h"
#include "Data.Module.h"
#include "Dialogs.h"

namespace {
const QString falhaGravar() { return QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "); }
// Times are kept to the second, as the viewer shows them.
QTime semMilissegundos(const QTime &t) { return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t; }
}

TClasseEntityLogEventos::TClasseEntityLogEventos() : TEntidadeCadastro(QStringLiteral("LOG_EVENTOS"))
{
    FTextoFalhaGravar = falhaGravar();
}

std::shared_ptr<iLogEventos> TClasseEntityLogEventos::New() { return std::make_shared<TClasseEntityLogEventos>(); }

iLogEventos &TClasseEntityLogEventos::getID(QLineEdit *) { return *this; }
iLogEventos &TClasseEntityLogEventos::getID_FUNCIONARIO(int value) { FID_FUNCIONARIO = value; return *this; }
iLogEventos &TClasseEntityLogEventos::getNOME_FUNCIONARIO(const QString &value) { FNOME_FUNCIONARIO = value; return *this; }
iLogEventos &TClasseEntityLogEventos::getDATA(const QDateTime &value) { FDATA = value; return *this; }
iLogEventos &TClasseEntityLogEventos::getHORA(const QDateTime &value) { FHORA = value; return *this; }
iLogEventos &TClasseEntityLogEventos::getOPERACAO(const QString &value) { FOPERACAO = value; return *this; }

iLogEventos &TClasseEntityLogEventos::gravarLog(const QString &value)
{
    // Inside a user operation the line joins its transaction: the action and
    // its line are kept together or not at all.
    Database::Transaction operacao;
    SqlDataSet &ds = dados();
    ds.append();
    try {
        // A failure to draw the id is not this write's message: it goes to
        // the error log like any unexpected error.
        if (ds.state() == DataSet::State::Insert)
            ds.fieldByName(QStringLiteral("ID")).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
    } catch (...) {
        ds.cancel();
        throw;
    }
    try {
        const QDateTime agora = Clock::now();
        ds.fieldByName(QStringLiteral("ID_FUNCIONARIO")).setAsInteger(idFuncionarioLogado);
        ds.fieldByName(QStringLiteral("NOME_FUNCIONARIO")).setAsString(usuarioLogado);
        ds.fieldByName(QStringLiteral("DATA")).setAsDate(agora.date());
        ds.fieldByName(QStringLiteral("HORA")).setAsTime(semMilissegundos(agora.time()));
        ds.fieldByName(QStringLiteral("OPERACAO")).setAsString(value);
        ds.post();
        operacao.commit();
    } catch (const Exception &e) {
        ds.cancel();
        const QString texto = falhaGravar() + e.message();
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        Abort();
    }
    return *this;
}

iLogEventos &TClasseEntityLogEventos::gravar()
{
    SqlDataSet &ds = dados();
    try {
        Database::Transaction operacao;
        if (ds.state() == DataSet::State::Insert)
            ds.fieldByName(QStringLiteral("ID")).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
        escreverCampos(ds);
        ds.post();
        operacao.commit();
    } catch (const Exception &e) {
        Msg::error(falhaGravar() + e.message());
        Abort();
    }
    return *this;
}

void TClasseEntityLogEventos::escreverCampos(DataSet &ds)
{
    ds.fieldByName(QStringLiteral("ID_FUNCIONARIO")).setAsInteger(FID_FUNCIONARIO);
    ds.fieldByName(QStringLiteral("NOME_FUNCIONARIO")).setAsString(FNOME_FUNCIONARIO);
    Cadastro::escreverData(ds, QStringLiteral("DATA"), FDATA.date());
    if (FHORA.isValid())
        ds.fieldByName(QStringLiteral("HORA")).setAsTime(semMilissegundos(FHORA.time()));
    ds.fieldByName(QStringLiteral("OPERACAO")).setAsString(FOPERACAO);
}

void TClasseEntityLogEventos::rotularGrid(DataSet &ds)
{
    ds.fieldByName(QStringLiteral("ID")).setVisible(false);
    ds.fieldByName(QStringLiteral("ID_FUNCIONARIO")).setDisplayLabel(QStringLiteral("Cód. Funcionário"));
    Field &nome = ds.fieldByName(QStringLiteral("NOME_FUNCIONARIO"));
    nome.setDisplayLabel(QStringLiteral("Funcionário"));
    nome.setDisplayWidth(30);
    ds.fieldByName(QStringLiteral("DATA")).setDisplayLabel(QStringLiteral("Data"));
    ds.fieldByName(QStringLiteral("HORA")).setDisplayLabel(QStringLiteral("Hora"));
    Field &operacao = ds.fieldByName(QStringLiteral("OPERACAO"));
    operacao.setDisplayLabel(QStringLiteral("Operação"));
    operacao.setDisplayWidth(100);
}
