/*
 * Specialises the shared product-movement window for goods received: the constructor hands the
 * base its labels, object names and columns, and the overrides supply the unit cost, the total,
 * the save and the delete. A new entry runs from sbNovoClick through the product lookup and
 * calcularTotal to gravarRegistro. Saving and deleting both go through FEntityEntradas, the entity
 * that is also bound to the base window, and both move stock and write the event log.
 */
#include "Form.Entrada.Produtos.h"
#include "Classe.Entity.Entrada.Produtos.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.Produtos.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QLabel>
#include <QLineEdit>

// The four edits initialised after the base are second names for widgets the base holds, so they
// depend on the base being constructed first.
TFormEntradaProdutos::TFormEntradaProdutos(QWidget *parent)
    : TFormMovimentoProdutos(MovimentoProdutos{.tabela = TClasseEntityEntradaProdutos::colunas(),
                                 .rotuloCodigo = QStringLiteral("Código da entrada"),
                                 .objetoCodigo = QStringLiteral("edtCodigoEntrada"),
                                 .rotuloHora = QStringLiteral("Hórario"),
                                 .objetoHora = QStringLiteral("edtHorario"),
                                 .rotuloTexto = QStringLiteral("Nota"),
                                 .objetoTexto = QStringLiteral("edtNota"),
                                 .colunaTexto = QStringLiteral("NOTA"),
                                 .rotuloTotal = QStringLiteral("Total"),
                                 .objetoTotal = QStringLiteral("edtTotal"),
                                 .colunaUnitario = QStringLiteral("VALOR_UN"),
                                 .colunaTotal = QStringLiteral("VALOR_TOTAL_ENTREGA"),
                                 .textoNovo = QStringLiteral("Nova entrada")},
        parent),
      edtCodigoEntrada(FCodigo),
      edtHorario(FHora),
      edtNota(FTexto),
      edtTotal(FTotal)
{
    setObjectName(QStringLiteral("FormEntradaProdutos"));
    setWindowTitle(QStringLiteral("Entradas de Produtos"));
    definirImpressao(QStringLiteral("entradas"), QStringLiteral("frxDB_Enrtadas"));
    // The total typed over is what is saved: Enter in it keeps it.
    for (QLineEdit *e : {static_cast<QLineEdit *>(edtValorUnitario), edtQuantidade})
        conectar(e, &QLineEdit::returnPressed, this, &TFormEntradaProdutos::calcularTotal);

    FEntityEntradas = TClasseEntityEntradaProdutos::New();
    // Only the bare pointer is passed on; the shared_ptr member keeps the entity alive.
    vincularEntidade(FEntityEntradas.get());
}

TFormEntradaProdutos::~TFormEntradaProdutos() = default;

void TFormEntradaProdutos::produtoLocalizado(const TFormLocalizarProdutos &localizar)
{
    edtValorUnitario->setValor(localizar.retornarValorCusto());
}

void TFormEntradaProdutos::calcularTotal()
{
    // An enabled sbNovo means no insertion is under way, so browsing a stored entry never
    // recalculates its total. An empty quantity leaves the total as it is.
    if (sbNovo->isEnabled() || edtQuantidade->text().trimmed().isEmpty())
        return;
    bool ok = false;
    const int quantidade = edtQuantidade->text().trimmed().toInt(&ok);
    if (!ok)
        return; // the save names the quantity
    Money unitario;
    if (!TEditMoeda::lerValor(edtValorUnitario->text(), &unitario))
        Recusa::erro(QStringLiteral("ERRO! Informe um Valor unitário valido"), edtValorUnitario);
    // For example, a unit value of 12.50 and a quantity of 3 put 37.50 in the total.
    edtTotal->setValor(edtValorUnitario->valor() * quantidade);
}

void TFormEntradaProdutos::sbNovoClick() { prepararNovo(QStringLiteral("Preparando para inserir uma nova entrada")); }

// Despite their names, the get... calls pass the edits into the entity and return it for chaining;
// gravar() comes last, when every field has been handed over.
void TFormEntradaProdutos::gravarRegistro()
{
    // The entry, the stock it brings and the event-log line are one
    // operation (the window's Salvar): all of it is kept or none.
    FEntityEntradas->getID_PRODUTO(FCodProduto)
        .getPRODUTO(edtProduto)
        .getDATA(edtData)
        .getHORA(edtHorario)
        .getNOTA(edtNota)
        .getVALOR_UN(edtValorUnitario)
        .getQUANTIDADE(edtQuantidade)
        .getVALOR_TOTAL(edtTotal)
        .getOBS(edtObservacao)
        .gravar();
    // Product and quantity are read back from the dataset after gravar(), so the stock moves by
    // what the record holds and not by the text in the boxes.
    DataSet &ds = FEntityEntradas->dados();
    const int produto = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::ID_PRODUTO).asInteger();
    FEntityEntradas->incrementarEstoque(produto, ds.fieldByName(Tab::ENTRADAS_PRODUTOS::QUANTIDADE).asInteger());
    registrarEvento(QStringLiteral("Inseriu uma entrada do produto: ") + QString::number(produto) + QLatin1Char(' ')
        + ds.fieldByName(Tab::ENTRADAS_PRODUTOS::PRODUTO).asString());
}

void TFormEntradaProdutos::sbExcluirClick()
{
    // The buttons and the page are reset before any check, so the window ends in the same state
    // when there is no row or the user declines.
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    mostrarPagina(false);
    DataSet &ds = FEntityEntradas->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // These values are copied while the row still exists; the stock change and the log line need
    // them after opExcluir().
    const int produto = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::ID_PRODUTO).asInteger();
    const QString nome = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::PRODUTO).asString();
    const int quantidade = ds.fieldByName(Tab::ENTRADAS_PRODUTOS::QUANTIDADE).asInteger();
    // Both questions before the operation opens: nobody holds a lock while
    // they wait. Then the row, the stock (on "yes") and the line together.
    if (!FEntityEntradas->opConfirmarExclusao())
        return;
    const bool atualizarEstoque = FEntityEntradas->perguntarAtualizacaoEstoque();
    bool excluiu = false;
    {
        // The inner braces limit the transaction to the writes. If one of them throws, the block
        // is left before commit() is reached.
        Database::Transaction operacao;
        excluiu = FEntityEntradas->opExcluir();
        if (excluiu) {
            if (atualizarEstoque)
                FEntityEntradas->decrementarEstoque(produto, quantidade);
            registrarEvento(
                QStringLiteral("Exclui a entrada do produto: ") + QString::number(produto) + QLatin1Char(' ') + nome);
        }
        operacao.commit();
    }
    if (excluiu)
        lblOperacao->setText(QStringLiteral("Operação > Registro excluído com sucesso"));
}
