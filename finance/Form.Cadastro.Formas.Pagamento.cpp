/*
 * Keeps the payment methods through one entity: the constructor builds two fields and binds it,
 * preencherCampos() copies the record to the screen, and gravarRegistro() hands the typed name
 * back to be stored.
 */
#include "Form.Cadastro.Formas.Pagamento.h"
#include "Classe.Entity.Cadastro.Forma.Pagamento.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Leitura.Linha.h"
#include <QLineEdit>

TFormCadastroFormasPagamento::TFormCadastroFormasPagamento(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroFormasPagamento"));
    setWindowTitle(QStringLiteral("Cadastro de Formas de pagamento"));
    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    // The code is shown but not typed, and gravarRegistro() does not send it to the entity.
    somenteLeitura(edtCodigo);
    edtFormaPagamento = adicionarCampo(QStringLiteral("Forma de pagamento"), QStringLiteral("edtFormaPagamento"),
        TClasseEntityCadastroFormaPagamento::colunas()[QStringLiteral("FORMA_PAGAMENTO")], true);
    definirPrimeiroCampo(edtFormaPagamento);
    definirPesquisa({});
    ocultarExportar();
    ocultarImprimir();
    FEntity = TClasseEntityCadastroFormaPagamento::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroFormasPagamento::~TFormCadastroFormasPagamento() = default;

void TFormCadastroFormasPagamento::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // fieldByName() is called only when there is a row to read. Otherwise both fields are emptied,
    // so no text of an earlier record stays behind.
    edtCodigo->setText(linha ? ds.fieldByName(Tab::FORMAS_PAGAMENTOS::ID).asString() : QString());
    edtFormaPagamento->setText(linha ? ds.fieldByName(Tab::FORMAS_PAGAMENTOS::FORMA_PAGAMENTO).asString() : QString());
}

void TFormCadastroFormasPagamento::gravarRegistro() { FEntity->getFORMA_PAGAMENTO(edtFormaPagamento).gravar(); }
