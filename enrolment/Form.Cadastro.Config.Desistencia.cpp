/*
 * Edits a register with one text per row, the reason, beside its read-only code. The constructor
 * builds the two boxes and hands the entity to the base form; preencherCampos copies the current
 * row into the boxes and gravarRegistro sends the reason back.
 */
#include "Form.Cadastro.Config.Desistencia.h"
#include "Classe.Entity.Cadastro.Config.Desistencia.h"
#include "Colunas.Banco.h"
#include <QLineEdit>

TFormCadastroConfigDesistencia::TFormCadastroConfigDesistencia(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroConfigDesistencia"));
    setWindowTitle(QStringLiteral("Configurações motivos Desistência, Cancelados, Trancados"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtMotivo = adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"),
        TClasseEntityCadatroConfifDesistencia::colunas()[QStringLiteral("MOTIVO")]);
    definirPrimeiroCampo(edtMotivo);
    definirPesquisa({}); // no search, export or print on this register
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadatroConfifDesistencia::New();
    // The base form gets a plain pointer, so FEntity has to keep the entity alive while the form
    // uses it.
    vincularEntidade(FEntity.get());
}

TFormCadastroConfigDesistencia::~TFormCadastroConfigDesistencia() = default;

void TFormCadastroConfigDesistencia::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    // Without a current row both boxes are emptied, so no old reason stays in view.
    const bool linha = ds.active() && !ds.isEmpty();
    edtCodigo->setText(linha ? ds.fieldByName(Tab::MOTIVOS_CANC_DESIST::ID).asString() : QString());
    edtMotivo->setText(linha ? ds.fieldByName(Tab::MOTIVOS_CANC_DESIST::MOTIVO).asString() : QString());
}

void TFormCadastroConfigDesistencia::gravarRegistro() { FEntity->getMOTIVO(edtMotivo).gravar(); }
