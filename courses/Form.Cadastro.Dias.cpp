/*
 * Shows one class day in two edits and saves it through the entity, with the base form driving the
 * hooks overridden here. Saving an edited day has a second step: the new text is passed on to the
 * classes that hold a copy of it.
 */
#include "Form.Cadastro.Dias.h"
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Classe.Entity.Cadastro.Dias.h"
#include "Colunas.Banco.h"
#include <QLineEdit>

TFormCadastroDias::TFormCadastroDias(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroDias"));
    setWindowTitle(QStringLiteral("Cadastrando os dias de aula"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtDias = adicionarCampo(QStringLiteral("Digite o(s) dia(s) "), QStringLiteral("edtDias"),
        TClasseEntityCadastroDias::colunas()[QStringLiteral("DIAS")], true);
    edtDias->setToolTip(QStringLiteral("Digite os dias de aulas"));
    definirPrimeiroCampo(edtDias);
    definirPesquisa({}); // no search, export or print on this register
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadastroDias::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroDias::~TFormCadastroDias() = default;

// With no open data set both edits are cleared, so no text of an earlier row stays behind.
void TFormCadastroDias::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    edtCodigo->setText(ds.active() ? ds.fieldByName(Tab::DIAS::ID).asString() : QString());
    edtDias->setText(ds.active() ? ds.fieldByName(Tab::DIAS::DIAS).asString() : QString());
}

void TFormCadastroDias::gravarRegistro() { FEntity->getDias(edtDias->text()).gravar(); }

void TFormCadastroDias::sbSalvarClick()
{
    // Read before the base class saves, because the save ends the edit and the state would no
    // longer tell a changed day from a new one.
    const bool edicao = FEntity->dados().state() == DataSet::State::Edit;
    TFormModeloBaseCadastros::sbSalvarClick();
    // The day is saved whatever happens next: a failed rewrite of its
    // copies is reported on its own.
    if (!edicao)
        return;
    // Read back after the save, so the copies get the text as stored.
    DataSet &ds = FEntity->dados();
    TEntityAtualizarDadosTurmas::New()->atualizarDiasTurmas(
        ds.fieldByName(Tab::DIAS::DIAS).asString(), ds.fieldByName(Tab::DIAS::ID).asInteger());
}
