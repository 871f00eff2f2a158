/*
 * Builds the form for rooms: a read-only code, a name and a number of seats. One entity stands
 * behind it: preencherCampos copies its current row into the fields, and gravarRegistro hands name
 * and seats back to it to be stored. When an existing room is saved, sbSalvarClick goes on to pass
 * its name and code to the class updater.
 */
#include "Form.Cadastro.Salas.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Sala.h"
#include "Colunas.Banco.h"
#include <QLineEdit>
#include <QRegularExpressionValidator>

TFormCadastroSalas::TFormCadastroSalas(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroSalas"));
    setWindowTitle(QStringLiteral("Cadastrando as salas de aulas"));
    const Colunas::Tabela &colunas = TClasseEntityCadastroSala::colunas();
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtSala = adicionarCampo(QStringLiteral("Sala"), QStringLiteral("edtSala"), colunas[QStringLiteral("SALA")], true);
    edtVagas = adicionarCampo(QStringLiteral("Vagas"), QStringLiteral("edtVagas"));
    // Digits or nothing: the pattern also accepts an empty box, so a blank seat count passes here.
    edtVagas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtVagas));
    definirPrimeiroCampo(edtSala);
    definirPesquisa({}); // the list only: no search, export or print
    ocultarExportar();
    ocultarImprimir();
    FEntitySala = TClasseEntityCadastroSala::New();
    vincularEntidade(FEntitySala.get());
}

TFormCadastroSalas::~TFormCadastroSalas() = default;

void TFormCadastroSalas::preencherCampos()
{
    DataSet &ds = FEntitySala->dados();
    auto texto = [&](const char *coluna) {
        // With no open data set the text is empty, which blanks the fields.
        return ds.active() ? ds.fieldByName(QString::fromLatin1(coluna)).asString() : QString();
    };
    edtCodigo->setText(texto("ID"));
    edtSala->setText(texto("SALA"));
    edtVagas->setText(texto("VAGAS"));
}

void TFormCadastroSalas::gravarRegistro() { FEntitySala->getSala(edtSala).getVagas(edtVagas).gravar(); }

void TFormCadastroSalas::sbSalvarClick()
{
    // Read before the base class saves, since afterwards the state may no longer tell an edit from
    // an insert.
    const bool edicao = FEntitySala->dados().state() == DataSet::State::Edit;
    TFormModeloBaseCadastros::sbSalvarClick();
    // The room is saved whatever happens next: a failed rewrite of its
    // copies is reported on its own.
    if (!edicao)
        return;
    DataSet &ds = FEntitySala->dados();
    TEntityAtualizarDadosTurmas::New()->atualizarSalaTurmas(
        ds.fieldByName(Tab::SALA::SALA).asString(), ds.fieldByName(Tab::SALA::ID).asInteger());
}
