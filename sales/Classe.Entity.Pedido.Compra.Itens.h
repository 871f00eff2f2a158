#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"

class MemDataSet;
class TEditMoeda;

// The items of a purchase order (table ITENS_PEDIDO_COMPRA): registered
// school materials or materials typed at the desk (product code 0).
class iItensPedidoCompra : public iEntidadeCadastro<iItensPedidoCompra>
{
public:
    virtual iItensPedidoCompra &getID(int value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iItensPedidoCompra &getID_PEDIDO(QLineEdit *value) = 0;
    virtual iItensPedidoCompra &getID_PRODUTO(QLineEdit *value) = 0;
    virtual iItensPedidoCompra &getPRODUTO(QLineEdit *value) = 0;
    virtual iItensPedidoCompra &getVALOR_PRODUTO(TEditMoeda *value) = 0;
    virtual iItensPedidoCompra &getQUANTIDADE(QLineEdit *value) = 0;
    virtual iItensPedidoCompra &getSUBTOTAL(TEditMoeda *value) = 0;
    // Empty: 0.
    virtual iItensPedidoCompra &getDESCONTO(TEditMoeda *value) = 0;
    virtual iItensPedidoCompra &getACRESCIMO(TEditMoeda *value) = 0;
    virtual iItensPedidoCompra &getTOTAL(TEditMoeda *value) = 0;
    // The order's stored items become exactly the list's rows, in its
    // order; in the caller's operation when there is one (the order's save).
    virtual iItensPedidoCompra &gravarItens(MemDataSet &lista, int pedido) = 0;
    // Appends the order's stored items to the list.
    virtual iItensPedidoCompra &recuperaritens(MemDataSet &lista, int pedido) = 0;
};

class TClasseEntityPedidoCompraItens final : public TEntidadeCadastro<iItensPedidoCompra>
{
public:
    TClasseEntityPedidoCompraItens();
    static std::shared_ptr<iItensPedidoCompra> New();
    static const Colunas::Tabela &colunas();

    iItensPedidoCompra &getID(int value) override;
    iItensPedidoCompra &getID_PEDIDO(QLineEdit *value) override;
    iItensPedidoCompra &getID_PRODUTO(QLineEdit *value) override;
    iItensPedidoCompra &getPRODUTO(QLineEdit *value) override;
    iItensPedidoCompra &getVALOR_PRODUTO(TEditMoeda *value) override;
    iItensPedidoCompra &getQUANTIDADE(QLineEdit *value) override;
    iItensPedidoCompra &getSUBTOTAL(TEditMoeda *value) override;
    iItensPedidoCompra &getDESCONTO(TEditMoeda *value) override;
    iItensPedidoCompra &getACRESCIMO(TEditMoeda *value) override;
    iItensPedidoCompra &getTOTAL(TEditMoeda *value) override;
    iItensPedidoCompra &gravarItens(MemDataSet &lista, int pedido) override;
    iItensPedidoCompra &recuperaritens(MemDataSet &lista, int pedido) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_ITENS_PEDIDO_COMPRA_ID"); }

private:
    iItensPedidoCompra &inteiro(const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido);
    iItensPedidoCompra &dinheiro(const QString &coluna, TEditMoeda *controle, const QString &mensagem, bool vazioZero);

    int FID = 0; // kept, never written
};

// The item list an order is put together in before it is saved: the
// fields the print reads as "frxDB_Itens", and the arithmetic of its rows.
class TListaItensPedido
{
public:
    TListaItensPedido();
    ~TListaItensPedido();
    MemDataSet &dados() { return *m_dados; }

    // A registered material (code other than 0) already listed adds 1 to its
    // row; anything else appends a row of 1 at the given value.
    void adicionar(int codigo, const QString &produto, Money valor);
    // The current row with the quantity, discount and surcharge given: the
    // subtotal and the total follow. A quantity below 1 is refused with
    // "ERRO! A quantidade não ser inferior a 1(um)" and the row stays.
    void recalcular(int quantidade, Money desconto, Money acrescimo, QWidget *controle = nullptr);
    void removerAtual();
    void esvaziar();
    // The sum of the rows' totals: the order's budget.
    Money total();

    // The budget over the count typed, to four places (halves to even). An
    // empty, zero or negative count is refused with "ERRO! O número de
    // parcelas deve ser superio a 0(zero)"; a count that is no number, too.
    static Money valorParcela(Money orcamento, const QString &quantidade, QWidget *controle = nullptr);

private:
    std::unique_ptr<MemDataSet> m_dados;
};

// The in-memory list's fields.
namespace ItensPedido {
inline const QString ID_PRODUTO = QStringLiteral("ID_PRODUTO");
inline const QString PRODUTO = QStringLiteral("PRODUTO");
inline const QString VLR_UN = QStringLiteral("VLR_UN");
inline const QString QTDE = QStringLiteral("QTDE");
inline const QString SUBTOTAL = QStringLiteral("SUBTOTAL");
inline const QString DESCONTO = QStringLiteral("DESCONTO");
inline const QString ACRESCIMO = QStringLiteral("ACRESCIMO");
inline const QString TOTAL = QStringLiteral("TOTAL");
} // namespace ItensPedido
