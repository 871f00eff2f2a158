#pragma once
#include "Form.Modelo.Cadastros.h"

class QPushButton;
class TEditMoeda;
class TFormLocalizarProdutos;
namespace Colunas {
class Tabela;
}

// What tells one movement of stock (an entry, an exit) from another in its
// window: the captions and object names of the controls that differ, and
// the columns they show.
struct MovimentoProdutos
{
    const Colunas::Tabela &tabela;
    QString rotuloCodigo, objetoCodigo;
    QString rotuloHora, objetoHora;
    // The movement's own text (the entry's note, the exit's reason).
    QString rotuloTexto, objetoTexto, colunaTexto;
    QString rotuloTotal, objetoTotal;
    QString colunaUnitario, colunaTotal;
    QString textoNovo;
};

// The window of a movement of stock: the movement's code, the product from
// its lookup, date and time, its text, unit value, quantity, total and
// observation, in that order, a search by code, product code or product,
// and no Editar (a movement is never edited: its stock moved when it was
// saved, and a second save would move it again). A derived window adds what
// its movement does to the stock, its checks and its event-log lines.
class TFormMovimentoProdutos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    QLineEdit *edtProduto, *edtData, *edtQuantidade, *edtObservacao;
    TEditMoeda *edtValorUnitario;
    QPushButton *sbPesquisarProduto;

    // The product lookup, only while a movement is being inserted.
    void pesquisarProduto();
    int produtoEscolhido() const { return FCodProduto; }

protected:
    TFormMovimentoProdutos(const MovimentoProdutos &movimento, QWidget *parent);

    // The controls that differ by name, for the derived window's members.
    QLineEdit *FCodigo, *FHora, *FTexto;
    TEditMoeda *FTotal;
    int FCodProduto = 0;

    // The product just chosen in the lookup, for what the movement copies
    // of it (its price, its stock).
    virtual void produtoLocalizado(const TFormLocalizarProdutos &localizar) = 0;
    // The quantity left by the user (Enter, or focus leaving it).
    virtual void quantidadeInformada() = 0;
    // A new movement: the product first, today's date and the time now.
    void prepararNovo(const QString &evento);

    void FormShow() override;
    void preencherCampos() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString FColunaTexto, FColunaUnitario, FColunaTotal;
};
