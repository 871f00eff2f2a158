/*
 * Binds a one-text registration window to its entity: the constructor builds the boxes and hands
 * the entity to the base form, preencherCampos() copies the dataset's current row into them, and
 * gravarRegistro() passes the typed text back and saves it.
 */
#include "Form.Cadastro.Marketing.h"
#include "Classe.Entity.Cadastro.Marketing.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QLineEdit>

TFormCadastroMarketing::TFormCadastroMarketing(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroMarketing"));
    setWindowTitle(QStringLiteral("Cadastro de Marketing"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMarketing = adicionarCampo(QStringLiteral("Marketing"), QStringLiteral("edtMarketing"),
        TClasseEntityCadastroMarketing::colunas()[QStringLiteral("MARKETING")], true);
    definirPrimeiroCampo(edtMarketing);
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadastroMarketing::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroMarketing::~TFormCadastroMarketing() = default;

void TFormCadastroMarketing::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    // Fields are read only from an open dataset that has a row; otherwise both boxes go blank, so
    // no text of an earlier row stays on screen.
    const bool linha = ds.active() && !ds.isEmpty();
    edtCodigo->setText(linha ? ds.fieldByName(Tab::MARKETING::ID).asString() : QString());
    edtMarketing->setText(linha ? ds.fieldByName(Tab::MARKETING::MARKETING).asString() : QString());
}

void TFormCadastroMarketing::gravarRegistro() { FEntity->getMARKETING(edtMarketing).gravar(); }
