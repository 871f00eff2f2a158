/*
 * Keeps a list of short texts through a form bound to its entity: the constructor builds the boxes
 * and binds the entity, preencherCampos() shows the dataset's current row, and gravarRegistro()
 * sends the text back to be saved.
 */
#include "Form.Cadastro.Situacoes.Interessados.h"
#include "Classe.Entity.Cadastro.Situacoes.Interessados.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QLineEdit>

TFormCadastroSituacoesInteressados::TFormCadastroSituacoesInteressados(QWidget *parent)
    : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroSituacoesInteressados"));
    setWindowTitle(QStringLiteral("Cadastro de situações dos interessados"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtSituacao = adicionarCampo(QStringLiteral("Situação"), QStringLiteral("edtSituacao"),
        TClasseEntityCadSituacoesInteressado::colunas()[QStringLiteral("SITUACAO")], true);
    definirPrimeiroCampo(edtSituacao);
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadSituacoesInteressado::New();
    // The base gets a bare pointer while FEntity holds the ownership, so the binding comes after
    // FEntity is set.
    vincularEntidade(FEntity.get());
}

TFormCadastroSituacoesInteressados::~TFormCadastroSituacoesInteressados() = default;

void TFormCadastroSituacoesInteressados::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    edtCodigo->setText(linha ? ds.fieldByName(Tab::SITUACAO_INTERESSADOS::ID).asString() : QString());
    edtSituacao->setText(linha ? ds.fieldByName(Tab::SITUACAO_INTERESSADOS::SITUACAO).asString() : QString());
}

// Only the text is handed over; the code box is read-only and takes no part in the save.
void TFormCadastroSituacoesInteressados::gravarRegistro() { FEntity->getSITUACAO(edtSituacao).gravar(); }
