/*
 * Builds and runs the window shared by the movements of stock, with captions, object names and
 * columns taken from a MovimentoProdutos description. The dataset row fills the controls through
 * preencherCampos; on a new movement, prepararNovo puts in the date and time and the lookup
 * supplies the product. Derived windows hook in at two points: produtoLocalizado after a product
 * is chosen, and quantidadeInformada when the quantity loses the focus. FCodProduto holds the code
 * behind the product name on screen, and the two are set together.
 */
#include "Form.Movimento.Produtos.h"
#include "Classe.Entity.Cadastro.h"
#include "Clock.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.Produtos.h"
#include "Registrar.Evento.h"
#include "Leitura.Linha.h"
#include "Sinais.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

// The three column names are copied because preencherCampos needs them for the life of the window.
// The rest of the description, including its reference to the table, is used during construction
// and not kept.
TFormMovimentoProdutos::TFormMovimentoProdutos(const MovimentoProdutos &movimento, QWidget *parent)
    : TFormModeloBaseCadastros(parent),
      FColunaTexto(movimento.colunaTexto),
      FColunaUnitario(movimento.colunaUnitario),
      FColunaTotal(movimento.colunaTotal)
{
    resize(900, 560);
    const Colunas::Tabela &tabela = movimento.tabela;

    FCodigo = adicionarCodigo(movimento.rotuloCodigo, movimento.objetoCodigo);
    // The product comes from the lookup, with its code.
    edtProduto = new QLineEdit;
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    Colunas::limitar(edtProduto, tabela[QStringLiteral("PRODUTO")]);
    // The name can't be typed, so it can't drift from the code in FCodProduto: both change in
    // pesquisarProduto or preencherCampos.
    somenteLeitura(edtProduto);
    sbPesquisarProduto = Controles::botao(nullptr, QStringLiteral("sbPesquisarProduto"), QStringLiteral("Buscar"));
    sbPesquisarProduto->setToolTip(QStringLiteral("Localizar o produto"));
    // Clicking the button leaves the keyboard focus where it was, and Tab passes over it.
    sbPesquisarProduto->setFocusPolicy(Qt::NoFocus);
    auto *produto = new QWidget;
    auto *linha = new QHBoxLayout(produto);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(edtProduto, 1);
    linha->addWidget(sbPesquisarProduto);
    adicionarControle(QStringLiteral("Produto"), produto);
    edtData = Controles::mascarado(nullptr, QStringLiteral("00/00/0000"));
    edtData->setObjectName(QStringLiteral("edtData"));
    adicionarControle(QStringLiteral("Data"), edtData);
    FHora = Controles::mascarado(nullptr, QStringLiteral("00:00:00"));
    FHora->setObjectName(movimento.objetoHora);
    adicionarControle(movimento.rotuloHora, FHora);
    FTexto = adicionarCampo(movimento.rotuloTexto, movimento.objetoTexto, tabela[movimento.colunaTexto], true);
    edtValorUnitario = new TEditMoeda;
    edtValorUnitario->setObjectName(QStringLiteral("edtValorUnitario"));
    adicionarControle(QStringLiteral("Valor unitário"), edtValorUnitario);
    edtQuantidade = adicionarCampo(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"));
    // The upper limit of 999999999 fits a 32-bit int, whose largest value is 2147483647.
    edtQuantidade->setValidator(new QIntValidator(0, 999999999, edtQuantidade));
    FTotal = new TEditMoeda;
    FTotal->setObjectName(movimento.objetoTotal);
    adicionarControle(movimento.rotuloTotal, FTotal);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")], true);

    sbNovo->setText(movimento.textoNovo);
    sbEditar->hide();
    definirPesquisa({{movimento.rotuloCodigo, QStringLiteral("ID")},
        {QStringLiteral("Código do produto"), QStringLiteral("ID_PRODUTO")},
        {QStringLiteral("Produto"), QStringLiteral("PRODUTO")}});
    // Index 2 is the third item above, the search by product name.
    cbPesquisar->setCurrentIndex(2);

    conectar(sbPesquisarProduto, &QPushButton::clicked, this, &TFormMovimentoProdutos::pesquisarProduto);
    edtQuantidade->installEventFilter(this);
}

void TFormMovimentoProdutos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    preencherCampos();
}

void TFormMovimentoProdutos::preencherCampos()
{
    DataSet &ds = entidade()->dados();
    // While inserting: the new, empty row.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // Gives a null pointer both when there is no row to read and when the column is null, so the
    // helpers below need one test to fall back to an empty text or a zero amount.
    auto campo = [&ds, linha](const QString &coluna) -> Field * {
        Field *f = linha ? &ds.fieldByName(coluna) : nullptr;
        return f && !f->isNull() ? f : nullptr;
    };
    auto texto = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f ? f->asString() : QString();
    };
    auto dinheiro = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f ? f->asMoney() : Money();
    };
    FCodigo->setText(texto(QStringLiteral("ID")));
    edtProduto->setText(texto(QStringLiteral("PRODUTO")));
    FTexto->setText(texto(FColunaTexto));
    edtValorUnitario->setValor(dinheiro(FColunaUnitario));
    edtQuantidade->setText(texto(QStringLiteral("QUANTIDADE")));
    FTotal->setValor(dinheiro(FColunaTotal));
    edtObservacao->setText(texto(QStringLiteral("OBS")));
    Field *produto = campo(QStringLiteral("ID_PRODUTO"));
    // Code 0 stands for no product chosen.
    FCodProduto = produto ? produto->asInteger() : 0;
    // A row without a date leaves its date and time boxes empty.
    Field *fData = campo(QStringLiteral("DATA"));
    const QDate dia = fData ? fData->asDate() : QDate();
    edtData->setText(Datas::paraTexto(dia));
    Field *hora = campo(QStringLiteral("HORA"));
    const QTime horario = hora ? hora->asTime() : QTime();
    // The time depends on the date: a row holding 10:30:00 but no date shows an empty time box.
    FHora->setText(dia.isValid() && horario.isValid() ? horario.toString(QStringLiteral("HH:mm:ss")) : QString());
}

void TFormMovimentoProdutos::pesquisarProduto()
{
    // An enabled sbNovo means that no insertion is under way, so the product of a saved movement
    // can't be replaced from here.
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarProdutos localizar(this);
    localizar.exec();
    if (localizar.retornarCodigo() == 0)
        return;
    FCodProduto = localizar.retornarCodigo();
    edtProduto->setText(localizar.retonarProduto());
    // Called last, so the derived window finds FCodProduto and the product name already set when
    // it copies prices or stock.
    produtoLocalizado(localizar);
}

void TFormMovimentoProdutos::prepararNovo(const QString &evento)
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtProduto->setFocus();
    edtData->setText(Datas::paraTexto(Clock::today()));
    FHora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(evento);
}

bool TFormMovimentoProdutos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtQuantidade && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { quantidadeInformada(); });
    // The filter watches without consuming: the base gets the event too, and the box finishes
    // losing its focus.
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
