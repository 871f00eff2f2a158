/*
 * Records goods leaving stock, on top of TFormMovimentoProdutos, which gets its captions, object
 * names and columns from a MovimentoProdutos description. Choosing a product calls
 * produtoLocalizado, which notes the stock and proposes one unit; conferirQuantidade then tests
 * the quantity and works out the total. gravarRegistro writes the exit, lowers the stock and logs
 * it. Saving and deleting both read the data set held by FEntitySaida.
 */
#include "Form.Saida.Produtos.h"
#include "Classe.Entity.Saida.Produtos.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Form.Localizar.Produtos.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QLabel>
#include <QLineEdit>

// The four public pointers are second names for widgets held by the base. Their values are copied
// in the initialiser list, so the base constructor must have created those widgets by then.
TFormSaidaProdutos::TFormSaidaProdutos(QWidget *parent)
    : TFormMovimentoProdutos(MovimentoProdutos{.tabela = TClasseEntitySaidaProdutos::colunas(),
                                 .rotuloCodigo = QStringLiteral("Código da saída"),
                                 .objetoCodigo = QStringLiteral("edtCodigoSaida"),
                                 .rotuloHora = QStringLiteral("Hora"),
                                 .objetoHora = QStringLiteral("edtHora"),
                                 .rotuloTexto = QStringLiteral("Motivo"),
                                 .objetoTexto = QStringLiteral("edtMotivo"),
                                 .colunaTexto = QStringLiteral("MOTIVO"),
                                 .rotuloTotal = QStringLiteral("Valor total"),
                                 .objetoTotal = QStringLiteral("edtValorTotal"),
                                 .colunaUnitario = QStringLiteral("VALOR_UNITARIO"),
                                 .colunaTotal = QStringLiteral("VALOR_TOTAL"),
                                 .textoNovo = QStringLiteral("Nova saída")},
        parent),
      edtCodigoSaida(FCodigo),
      edtHora(FHora),
      edtMotivo(FTexto),
      edtValorTotal(FTotal)
{
    setObjectName(QStringLiteral("FormSaidaProdutos"));
    setWindowTitle(QStringLiteral("Saída de produtos"));
    definirImpressao(QStringLiteral("saidas"), QStringLiteral("frxDB_Saidas"));
    conectar(edtQuantidade, &QLineEdit::returnPressed, this, &TFormSaidaProdutos::conferirQuantidade);

    // The base is handed a plain pointer; the shared_ptr kept here is what holds the entity alive
    // while the window is in use.
    FEntitySaida = TClasseEntitySaidaProdutos::New();
    vincularEntidade(FEntitySaida.get());
}

TFormSaidaProdutos::~TFormSaidaProdutos() = default;

void TFormSaidaProdutos::produtoLocalizado(const TFormLocalizarProdutos &localizar)
{
    // This figure is what conferirQuantidade compares with later; it is not read again while the
    // user types.
    FQuantidadeEstoque = localizar.retornarQuantidadeEstoque();
    edtValorUnitario->setValor(localizar.retornarValorTotal());
    // With a quantity of 1 the total equals the unit value, so both money boxes take the same
    // figure and no calculation is needed yet.
    edtQuantidade->setText(QStringLiteral("1"));
    edtValorTotal->setValor(localizar.retornarValorTotal());
}

void TFormSaidaProdutos::conferirQuantidade()
{
    // An enabled sbNovo means no exit is being entered, so Enter in the quantity does nothing
    // then.
    if (sbNovo->isEnabled())
        return;
    bool ok = false;
    const int quantidade = edtQuantidade->text().trimmed().toInt(&ok);
    // An empty box or a text such as "1,5" is not a whole number and ends here, before the stock
    // is compared.
    if (!ok) {
        edtQuantidade->setFocus();
        Msg::error(QStringLiteral("ERRO! Informe uma quantidade valida"));
        return;
    }
    // Against the stock as it was when the product was chosen.
    if (quantidade > FQuantidadeEstoque)
        Recusa::erro(QStringLiteral("ERRO! Não há produto suficiente para esta saída no estoque"), edtQuantidade);
    // The text is parsed just to reject a bad amount; the total below uses the box's own value.
    // Nothing returns after the Recusa calls, so the code counts on them not coming back.
    Money unitario;
    if (!TEditMoeda::lerValor(edtValorUnitario->text(), &unitario))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor unitário"), edtValorUnitario);
    // A unit value of 12,50 and a quantity of 3 give 37,50.
    edtValorTotal->setValor(edtValorUnitario->valor() * quantidade);
}

void TFormSaidaProdutos::sbNovoClick()
{
    prepararNovo(QStringLiteral("Preparando para lançar uma nova saída de produtos"));
}

void TFormSaidaProdutos::gravarRegistro()
{
    // The exit, the stock it takes and the event-log line are one operation
    // (the window's Salvar): all of it is kept or none. The exit saves what
    // its fields hold; the stock it takes is read again under the product's
    // lock, so units another desk took since the product was chosen are not
    // taken twice.
    FEntitySaida->getID_PRODUTO(FCodProduto)
        .getPRODUTO(edtProduto)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getMOTIVO(edtMotivo)
        .getVALOR_UNITARIO(edtValorUnitario)
        .getQUANTIDADE(edtQuantidade)
        .getVALOR_TOTAL(edtValorTotal)
        .getOBS(edtObservacao)
        .gravar();
    // Product and quantity are read back from the saved record, not from the boxes, so the stock
    // falls by what was recorded and the log names the same product.
    DataSet &ds = FEntitySaida->dados();
    const int produto = ds.fieldByName(Tab::SAIDA_PRODUTOS::ID_PRODUTO).asInteger();
    FEntitySaida->decrementarEstoque(produto, ds.fieldByName(Tab::SAIDA_PRODUTOS::QUANTIDADE).asInteger());
    registrarEvento(QStringLiteral("Salvou os dados da saida do produto: ") + QString::number(produto)
        + QLatin1Char(' ') + ds.fieldByName(Tab::SAIDA_PRODUTOS::PRODUTO).asString());
}

void TFormSaidaProdutos::sbExcluirClick()
{
    DataSet &ds = FEntitySaida->dados();
    // With no record there is no product to name in the log, so the base method is called without
    // a follow-up action.
    if (!ds.active() || ds.isEmpty()) {
        excluirRegistro();
        return;
    }
    // Built before the deletion, because afterwards the data set no longer stands on this record.
    // The lambda below holds this text by reference, so it has to run before the method returns.
    const QString produto = ds.fieldByName(Tab::SAIDA_PRODUTOS::ID_PRODUTO).asString() + QLatin1Char(' ')
        + ds.fieldByName(Tab::SAIDA_PRODUTOS::PRODUTO).asString();
    // The stock stays as it is: an exit deleted gives nothing back.
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu os dados da saida do produto: ") + produto); });
}
