/*
 * Builds a two-box register window and connects it to the enrolment type entity. The constructor
 * creates the boxes before it links the entity, since preencherCampos writes into them without
 * checking. Rows then travel from the entity's dataset to the boxes, and back through
 * gravarRegistro.
 */
#include "Form.Cadastro.Tipo.Matriculas.h"
#include "Classe.Entity.Cadastro.Tipo.h"
#include "Colunas.Banco.h"
#include <QLineEdit>

TFormCadastroTipoMatriculas::TFormCadastroTipoMatriculas(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroTipoMatriculas"));
    setWindowTitle(QStringLiteral("Cadastro tipos de matricula"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtTipo = adicionarCampo(QStringLiteral("Tipo"), QStringLiteral("edtTipo"),
        TClasseEntityCadastroTipo::colunas()[QStringLiteral("TIPO")]);
    definirPrimeiroCampo(edtTipo);
    definirPesquisa({}); // no search, export or print on this register
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadastroTipo::New();
    // The base receives a bare pointer; FEntity is what keeps the entity alive for this window.
    vincularEntidade(FEntity.get());
}

TFormCadastroTipoMatriculas::~TFormCadastroTipoMatriculas() = default;

void TFormCadastroTipoMatriculas::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    // Without a current row both boxes are emptied, so no earlier type stays on screen.
    const bool linha = ds.active() && !ds.isEmpty();
    edtCodigo->setText(linha ? ds.fieldByName(Tab::HISTORICO_ALUNOS_TURMAS::ID).asString() : QString());
    edtTipo->setText(linha ? ds.fieldByName(Tab::HISTORICO_ALUNOS_TURMAS::TIPO).asString() : QString());
}

void TFormCadastroTipoMatriculas::gravarRegistro() { FEntity->getTIPO(edtTipo).gravar(); }
