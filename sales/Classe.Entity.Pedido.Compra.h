#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>

class QComboBox;
class TEditMoeda;

// Orders of school materials for an enrolled student (table PEDIDOS_COMPRAS):
// the student and enrolment, budget and value charged, instalments, approval
// and delivery. Its instalments are appended to the enrolment's fees.
class iPedidoCompra : public iEntidadeCadastro<iPedidoCompra>
{
public:
    virtual iPedidoCompra &getID(int value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iPedidoCompra &getID_ALUNO(QLineEdit *value) = 0;
    virtual iPedidoCompra &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual iPedidoCompra &getID_MATRICULA(QLineEdit *value) = 0;
    virtual iPedidoCompra &getVALOR_ORCAMENTO(TEditMoeda *value) = 0;
    virtual iPedidoCompra &getVALOR_PRATICADO(TEditMoeda *value) = 0;
    virtual iPedidoCompra &getPARCELADO(QComboBox *value) = 0;
    virtual iPedidoCompra &getQTDE_PARCELA(QLineEdit *value) = 0;
    virtual iPedidoCompra &getDATA_VENCIMENTO(QLineEdit *value) = 0;
    virtual iPedidoCompra &getVALOR_PARCELA(TEditMoeda *value) = 0;
    // A blank box: no date.
    virtual iPedidoCompra &getDATA_PEDIDO(QLineEdit *value) = 0;
    virtual iPedidoCompra &getHORA_PEDIDO(QLineEdit *value) = 0;
    virtual iPedidoCompra &getAPROVADO(QComboBox *value) = 0;
    virtual iPedidoCompra &getAPROVADO(QLineEdit *value) = 0;
    // A blank box: no date, no time.
    virtual iPedidoCompra &getDATA_ENTREGA(QLineEdit *value) = 0;
    virtual iPedidoCompra &getHORA_ENTREGA(QLineEdit *value) = 0;
    virtual iPedidoCompra &getENTREGUE(QLineEdit *value) = 0;
    // Empty: "Nao".
    virtual iPedidoCompra &getENTREGUE(QComboBox *value) = 0;
    virtual iPedidoCompra &getOBS(QLineEdit *value) = 0;

    // Appends the stored current order's instalments to its enrolment's
    // fees, once: the order is re-read under a lock, refused when its
    // instalments were generated already, and flagged with the fees. In the
    // caller's operation when there is one.
    virtual iPedidoCompra &gerarParcelas() = 0;
    // Records the current order's delivery by the signed-in employee; an
    // order not exactly "Nao" (another desk's delivery included) is refused.
    virtual iPedidoCompra &entregarPedido(const QTime &hora, const QDate &data) = 0;
    // The code and the enrolment of the current order (0 without one).
    virtual int pedidoAtual() = 0;
};

class TClasseEntityPedidoCompra final : public TEntidadeCadastro<iPedidoCompra>
{
public:
    TClasseEntityPedidoCompra();
    static std::shared_ptr<iPedidoCompra> New();
    static const Colunas::Tabela &colunas();
    // How the order list shows the table.
    static const Colunas::Vista &vista();
    // "Parcelas referentes ao pedido de compra: - <id>": how an order's
    // instalments are told among the enrolment's fees.
    static QString obsParcelas(int pedido);

    iPedidoCompra &getID(int value) override;
    iPedidoCompra &getID_ALUNO(QLineEdit *value) override;
    iPedidoCompra &getNOME_ALUNO(QLineEdit *value) override;
    iPedidoCompra &getID_MATRICULA(QLineEdit *value) override;
    iPedidoCompra &getVALOR_ORCAMENTO(TEditMoeda *value) override;
    iPedidoCompra &getVALOR_PRATICADO(TEditMoeda *value) override;
    iPedidoCompra &getPARCELADO(QComboBox *value) override;
    iPedidoCompra &getQTDE_PARCELA(QLineEdit *value) override;
    iPedidoCompra &getDATA_VENCIMENTO(QLineEdit *value) override;
    iPedidoCompra &getVALOR_PARCELA(TEditMoeda *value) override;
    iPedidoCompra &getDATA_PEDIDO(QLineEdit *value) override;
    iPedidoCompra &getHORA_PEDIDO(QLineEdit *value) override;
    iPedidoCompra &getAPROVADO(QComboBox *value) override;
    iPedidoCompra &getAPROVADO(QLineEdit *value) override;
    iPedidoCompra &getDATA_ENTREGA(QLineEdit *value) override;
    iPedidoCompra &getHORA_ENTREGA(QLineEdit *value) override;
    iPedidoCompra &getENTREGUE(QLineEdit *value) override;
    iPedidoCompra &getENTREGUE(QComboBox *value) override;
    iPedidoCompra &getOBS(QLineEdit *value) override;
    iPedidoCompra &gravar() override;
    iPedidoCompra &gerarParcelas() override;
    iPedidoCompra &entregarPedido(const QTime &hora, const QDate &data) override;
    int pedidoAtual() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_PEDIDOS_COMPRAS_ID"); }
    void validarExclusao() override;
    void excluir() override;

private:
    iPedidoCompra &inteiro(const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido);
    iPedidoCompra &dinheiro(const QString &coluna, TEditMoeda *controle, const QString &vazio, const QString &invalido);
    iPedidoCompra &texto(const QString &coluna, const QString &valor, QWidget *controle, const QString &vazio);
    iPedidoCompra &hora(const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido);
    // Refused when fees this order generated still stand.
    void conferirParcelas(int pedido, int matricula);

    int FID = 0; // kept, never written
};
