/*
 * Builds a sale on screen: a customer, a current product and a list of lines kept in memory until
 * the sale is finished. Products reach the F fields by barcode or by the lookup window,
 * adicionarItem turns them into lines of FItens, and atualizarContadores recomputes the figures
 * under the grid after a change. finalizarVenda hands a copy of the lines to TFormTipoVenda, and
 * novaVenda clears everything once the sale is stored. A product code of 0 means no product is
 * chosen, and a student code of 0 means the sale has no student.
 */
#include "Form.Venda.h"
#include "Classe.Localizar.Cliente.Venda.h"
#include "Classe.Localizar.Produtos.Venda.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.Clientes.Alunos.h"
#include "Form.Localizar.Produtos.Venda.h"
#include "Form.Tipo.Venda.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// These texts name the columns of FItens and are used again to read them, so a rename belongs
// here. VENDER holds a line's permission to sell beyond the stock.
const QString ID_PRODUTO = QStringLiteral("ID_PRODUTO");
const QString PRODUTO = QStringLiteral("PRODUTO");
const QString VALOR_UNITARIO = QStringLiteral("VALOR_UNITARIO");
const QString QUANTIDADE = QStringLiteral("QUANTIDADE");
const QString TOTAL = QStringLiteral("TOTAL");
const QString VENDER = QStringLiteral("Vender_estoqueBaixo");
const QString kEstoqueInsuficiente =
    QStringLiteral("ATENÇÃO! Não há produtos no estoque suficientes para a quantidade informada");

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QLineEdit *caixa(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}
} // namespace

TFormVenda::TFormVenda(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormVenda"));
    setWindowTitle(QStringLiteral("Venda"));
    resize(1000, 640);

    FEntityLocalizarCliente = TEntityLocalizarClienteVenda::New();
    FEntityLocalizarProduto = TEntityLocalizarProdutosVenda::New();

    // The lines live in this memory data set, so removing an item or starting over touches no
    // stored record.
    FItens = new MemDataSet(this);
    FItens->addField(ID_PRODUTO, FieldType::Integer);
    FItens->addField(PRODUTO, FieldType::String, 100);
    FItens->addField(VALOR_UNITARIO, FieldType::Money);
    FItens->addField(QUANTIDADE, FieldType::Integer);
    FItens->addField(TOTAL, FieldType::Money);
    FItens->addField(VENDER, FieldType::Boolean);
    FItens->createDataSet();
    // The two hidden columns are for the code: the product id lets adicionarItem find an existing
    // line, and the permission travels with the line to the finishing window.
    FItens->fieldByName(ID_PRODUTO).setVisible(false);
    FItens->fieldByName(VENDER).setVisible(false);
    FItens->fieldByName(PRODUTO).setDisplayLabel(QStringLiteral("Produto"));
    FItens->fieldByName(PRODUTO).setDisplayWidth(30);
    FItens->fieldByName(VALOR_UNITARIO).setDisplayLabel(QStringLiteral("Valor UN"));
    FItens->fieldByName(VALOR_UNITARIO).setDisplayWidth(15);
    FItens->fieldByName(QUANTIDADE).setDisplayLabel(QStringLiteral("Qtde"));
    FItens->fieldByName(TOTAL).setDisplayLabel(QStringLiteral("Total"));
    FItens->fieldByName(TOTAL).setDisplayWidth(15);

    auto *coluna = new QVBoxLayout(corpo());
    // The customer.
    auto *gbCliente = new QGroupBox(corpo());
    auto *lc = new QGridLayout(gbCliente);
    lblCliente = rotulo(gbCliente, "lblCliente", QStringLiteral("Cliente:"));
    lc->addWidget(lblCliente, 0, 0, 1, 2);
    lc->addWidget(new QLabel(QStringLiteral("Digite o CPF ou pressione F2 para localizar"), gbCliente), 1, 0);
    SearchBox1 = caixa(gbCliente, "SearchBox1");
    SearchBox1->setPlaceholderText(QStringLiteral("Digite AA para cliente anônimo"));
    SearchBox1->setMaxLength(20); // CADASTRO_ALUNO.CPF
    lc->addWidget(SearchBox1, 2, 0);
    sbPesquisarCliente = Controles::botao(gbCliente, QStringLiteral("sbPesquisarCliente"), QStringLiteral("Localizar"));
    sbPesquisarCliente->setToolTip(QStringLiteral("Localizar cliente"));
    lc->addWidget(sbPesquisarCliente, 2, 1);
    lblStatusVenda = rotulo(gbCliente, "lblStatusVenda", QStringLiteral("Venda em andamento"));
    lc->addWidget(lblStatusVenda, 2, 2);
    coluna->addWidget(gbCliente);

    // The product.
    auto *gbProduto = new QGroupBox(corpo());
    auto *lp = new QGridLayout(gbProduto);
    lp->addWidget(new QLabel(QStringLiteral("Localizar produto / F2 para pesquisar"), gbProduto), 0, 0, 1, 3);
    SearchBox2 = caixa(gbProduto, "SearchBox2");
    SearchBox2->setPlaceholderText(QStringLiteral("Informe o código de barras"));
    SearchBox2->setMaxLength(20); // PRODUTOS.COD_BARRAS
    lp->addWidget(SearchBox2, 1, 0, 1, 2);
    sbLocalizarProduto = Controles::botao(gbProduto, QStringLiteral("sbLocalizarProduto"), QStringLiteral("Localizar"));
    sbLocalizarProduto->setToolTip(QStringLiteral("Localizar produto"));
    lp->addWidget(sbLocalizarProduto, 1, 2);
    lblProduto = rotulo(gbProduto, "lblProduto", QStringLiteral("Produto"));
    lblCodBarras = rotulo(gbProduto, "lblCodBarras", QStringLiteral("Código de barras"));
    lp->addWidget(lblProduto, 2, 0, 1, 3);
    lp->addWidget(lblCodBarras, 3, 0, 1, 3);
    edtValorUnitario = new TEditMoeda(gbProduto);
    edtValorUnitario->setObjectName(QStringLiteral("edtValorUnitario"));
    edtQuantidade = caixa(gbProduto, "edtQuantidade");
    // The second alternative lets letters and longer numbers through, so "-5", "abc" and an empty
    // box can all be entered while "1,5" cannot. The real test of the quantity is in
    // calcularTotal.
    edtQuantidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,6}|\\w*")), edtQuantidade));
    edtTotal = new TEditMoeda(gbProduto);
    edtTotal->setObjectName(QStringLiteral("edtTotal"));
    // The total is derived from price and quantity, so the user cannot type over it.
    edtTotal->setReadOnly(true);
    lp->addWidget(new QLabel(QStringLiteral("Valor unitário"), gbProduto), 4, 0);
    lp->addWidget(new QLabel(QStringLiteral("Quantidade"), gbProduto), 4, 1);
    lp->addWidget(new QLabel(QStringLiteral("Total"), gbProduto), 4, 2);
    lp->addWidget(edtValorUnitario, 5, 0);
    lp->addWidget(edtQuantidade, 5, 1);
    lp->addWidget(edtTotal, 5, 2);
    sbAdicionar = Controles::botao(gbProduto, QStringLiteral("sbAdicionar"), QStringLiteral("Adicionar item"));
    lp->addWidget(sbAdicionar, 6, 2);
    auto *gbFoto = new QGroupBox(QStringLiteral("Foto"), gbProduto);
    gbFoto->setObjectName(QStringLiteral("gbFoto"));
    auto *lf = new QVBoxLayout(gbFoto);
    imgFoto = new QLabel(gbFoto);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(140, 140);
    imgFoto->setAlignment(Qt::AlignCenter);
    lf->addWidget(imgFoto);
    lp->addWidget(gbFoto, 0, 3, 7, 1);
    coluna->addWidget(gbProduto);

    // The lines and their counters.
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    // The model shows FItens directly, so posted changes to a line need no separate copy into the
    // grid.
    FDataSource = new GridModel(nullptr, this);
    GridModel::bindSelection(DBGrid1, FDataSource);
    FDataSource->setDataSet(FItens);
    Controles::larguras(DBGrid1, FDataSource);
    Controles::chaves(
        DBGrid1, {PRODUTO, QStringLiteral("VALOR_UNITARIO"), QStringLiteral("QUANTIDADE"), QStringLiteral("TOTAL")});
    // The product's name is what the operator reads back: it takes the room
    // the amounts leave, so a long name shows whole.
    for (int c = 0; c < FDataSource->columnCount(); ++c)
        if (FItens->field(FDataSource->fieldIndex(c)).fieldName() == PRODUTO)
            DBGrid1->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    coluna->addWidget(DBGrid1, 1);
    auto *contadores = new QHBoxLayout;
    contadores->addWidget(new QLabel(QStringLiteral("Total de itens:"), corpo()));
    // The two counters differ by one letter in their names: this one shows the number of lines,
    // and lblQuanidadeItens below shows the sum of their quantities.
    lblQuantidadeItens = rotulo(corpo(), "lblQuantidadeItens", QStringLiteral("0"));
    contadores->addWidget(lblQuantidadeItens);
    contadores->addWidget(new QLabel(QStringLiteral("Qtde. Itens: "), corpo()));
    lblQuanidadeItens = rotulo(corpo(), "lblQuanidadeItens", QStringLiteral("0"));
    contadores->addWidget(lblQuanidadeItens);
    contadores->addWidget(new QLabel(QStringLiteral("Total do pedido:"), corpo()));
    lblTotalPedido = rotulo(corpo(), "lblTotalPedido", QStringLiteral("R$ 0,00"));
    // Room for a six-digit total is reserved at the start, so the controls beside it do not shift
    // as the amount grows.
    lblTotalPedido->setMinimumWidth(lblTotalPedido->fontMetrics().horizontalAdvance(QStringLiteral("R$ 000.000,00")));
    contadores->addWidget(lblTotalPedido);
    contadores->addStretch();
    sbExcluir = Controles::botao(corpo(), QStringLiteral("sbExcluir"), QStringLiteral("Excluir item"));
    sbFinalizar = Controles::botao(corpo(), QStringLiteral("sbFinalizar"), QStringLiteral("Finalizar venda"));
    contadores->addWidget(sbExcluir);
    contadores->addWidget(sbFinalizar);
    coluna->addLayout(contadores);

    sbNovaVenda = Controles::botao(Panel2, QStringLiteral("sbNovaVenda"), QStringLiteral("Nova venda"));
    sbCancelarVenda =
        Controles::botao(Panel2, QStringLiteral("sbCancelarVenda"), QStringLiteral("Cancelar operação de venda"));
    layoutBotoes()->addWidget(sbNovaVenda);
    layoutBotoes()->addWidget(sbCancelarVenda);
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(new QLabel(QStringLiteral("Operador:"), Panel2));
    layoutBotoes()->addWidget(new QLabel(QStringLiteral("ADM"), Panel2));

    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisarCliente(); });
    conectar(SearchBox2, &QLineEdit::returnPressed, this, [this] { pesquisarProduto(); });
    // The button starts over: novaVenda empties the lines before the lookup opens. F2 in the box
    // calls localizarCliente alone and keeps them.
    conectar(sbPesquisarCliente, &QPushButton::clicked, this, [this] {
        novaVenda(QStringLiteral("Venda em andamento"));
        localizarCliente();
    });
    conectar(sbLocalizarProduto, &QPushButton::clicked, this, [this] { localizarProduto(); });
    // This fires on Enter and when the box loses the focus. Without the test for a product,
    // leaving the box on the "0" set by limparProduto would raise a refusal.
    conectar(edtQuantidade, &QLineEdit::editingFinished, this, [this] {
        if (FCodigoProduto != 0)
            calcularTotal();
    });
    // Enter in the quantity adds the line, as "Adicionar item" does.
    conectar(edtQuantidade, &QLineEdit::returnPressed, this, [this] {
        if (FCodigoProduto != 0)
            adicionarItem();
    });
    conectar(sbAdicionar, &QPushButton::clicked, this, [this] { adicionarItem(); });
    conectar(sbExcluir, &QPushButton::clicked, this, [this] { excluirItem(); });
    conectar(sbFinalizar, &QPushButton::clicked, this, [this] { finalizarVenda(); });
    conectar(sbNovaVenda, &QPushButton::clicked, this, [this] { novaVenda(QStringLiteral("Venda em andamento")); });
    conectar(sbCancelarVenda, &QPushButton::clicked, this, [this] { novaVenda(QStringLiteral("Venda cancelada")); });
    // F2 and Escape reach the focused box before the window, so they have to be caught by a filter
    // on the boxes.
    SearchBox1->installEventFilter(this);
    SearchBox2->installEventFilter(this);
    // Puts the product fields in their "none chosen" state. It also blanks the two labels, which
    // is why their texts are set again after it.
    limparProduto();
    // Until a product is chosen the two labels name what they will show.
    lblProduto->setText(QStringLiteral("Produto"));
    lblCodBarras->setText(QStringLiteral("Código de barras"));
}

// Model and data set are both children of the window and are deleted one after the other.
// Detaching first keeps the model from referring to a data set that is already gone.
TFormVenda::~TFormVenda() { FDataSource->setDataSet(nullptr); }

void TFormVenda::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    SearchBox1->setFocus();
}

void TFormVenda::keyPressEvent(QKeyEvent *event)
{
    // F4 to F6 act whichever control has the focus (the boxes pass them on).
    QPushButton *botao = event->key() == Qt::Key_F4 ? sbAdicionar
        : event->key() == Qt::Key_F5                ? sbFinalizar
        : event->key() == Qt::Key_F6                ? sbExcluir
                                                    : nullptr;
    if (botao) {
        // Going through click runs the handler connected to the button, and a disabled button
        // ignores the key just as it ignores the mouse.
        botao->click();
        return;
    }
    TFormModeloBase::keyPressEvent(event);
}

bool TFormVenda::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested first because the cast below is valid for key events alone.
    if ((watched == SearchBox1 || watched == SearchBox2) && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // F2: the box's lookup (the sale so far stays).
        if (tecla == Qt::Key_F2) {
            Sinais::executar(this, [this, watched] {
                if (watched == SearchBox1)
                    localizarCliente();
                else
                    localizarProduto();
            });
            // Returning true consumes the key, so the box does not receive it as well.
            return true;
        }
        // Escape in the barcode box clears it (the window stays).
        if (watched == SearchBox2 && tecla == Qt::Key_Escape) {
            SearchBox2->clear();
            return true;
        }
    }
    return TFormModeloBase::eventFilter(watched, event);
}

QList<OperacoesVendas::Item> TFormVenda::itens() const
{
    // Read without moving the user's row: "Excluir item" acts on the row
    // still selected after the counters are refreshed.
    const int linha = FItens->recNo();
    // Item is filled by position, so the values below must stay in the order of its members. The
    // result is a copy, unaffected by later changes to the grid.
    QList<OperacoesVendas::Item> r;
    for (FItens->first(); !FItens->eof(); FItens->next())
        r << OperacoesVendas::Item{FItens->fieldByName(ID_PRODUTO).asInteger(), FItens->fieldByName(PRODUTO).asString(),
            FItens->fieldByName(VALOR_UNITARIO).asMoney(), FItens->fieldByName(QUANTIDADE).asInteger(),
            FItens->fieldByName(TOTAL).asMoney(), FItens->fieldByName(VENDER).value().toBool()};
    // An empty list has no current row to go back to.
    if (linha > 0)
        FItens->setRecNo(linha);
    return r;
}

bool TFormVenda::edicaoPendente() const
{
    // Lines put together are a sale in progress: Escape does not drop them
    // ("Nova venda", "Cancelar operação de venda" and the close button do).
    return !FItens->isEmpty();
}

// Turns "12345678901" into "123.456.789-01". Text that is not exactly eleven digits, such as a CPF
// already typed with its dots, comes back unchanged.
QString TFormVenda::cpfDigitado(const QString &texto)
{
    static const QRegularExpression onzeDigitos(QStringLiteral("^(\\d{3})(\\d{3})(\\d{3})(\\d{2})$"));
    const QRegularExpressionMatch m = onzeDigitos.match(texto);
    if (!m.hasMatch())
        return texto;
    return QStringLiteral("%1.%2.%3-%4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
}

// Tries the typed text in order as the anonymous mark, as a student's CPF and as a guardian's CPF,
// and refuses it if none fits. The lines already in the list are not touched.
void TFormVenda::pesquisarCliente()
{
    const QString texto = SearchBox1->text().trimmed();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para a pesquisa"), SearchBox1);
    // The comparison respects case, so "aa" goes on as a CPF search. The name left empty here is
    // what later makes TFormTipoVenda refuse instalments.
    if (texto == QLatin1String("AA")) {
        lblCliente->setText(QStringLiteral("Cliente: Não informado"));
        SearchBox1->clear();
        lblStatusVenda->setText(QStringLiteral("Venda"));
        FNome.clear();
        FCPF.clear();
        FCodigoAluno = 0;
        SearchBox2->setFocus();
        return;
    }
    // The school keeps a CPF as "000.000.000-00": eleven digits typed alone
    // are that CPF.
    const QString cpf = cpfDigitado(texto);
    FEntityLocalizarCliente->getCampo(QStringLiteral("CPF")).getValor(cpf).pesquisar();
    FCodigoAluno = FEntityLocalizarCliente->retornarCodigo();
    FNome = FEntityLocalizarCliente->retornarNome();
    FCPF = FEntityLocalizarCliente->retornarCPF();
    // A code of 0 means no student was found.
    if (FCodigoAluno == 0) {
        // Not a student's: a guardian's, who buys as a customer of her own
        // (no student code, as a customer typed in the lookup).
        SqlDataSet responsavel;
        // The same CPF may stand on several guardian records; the one with the lowest ID is taken.
        // FCodigoAluno stays 0 on this path.
        responsavel.setSQL(QStringLiteral("select first 1 NOME, CPF from RESPONSAVEL_ALUNO where CPF = :CPF order by ID"));
        responsavel.setParam(QStringLiteral("CPF"), cpf);
        responsavel.open();
        if (!responsavel.isEmpty()) {
            FNome = responsavel.fieldByName(Tab::RESPONSAVEL_ALUNO::NOME).asString();
            FCPF = responsavel.fieldByName(Tab::RESPONSAVEL_ALUNO::CPF).asString();
        }
        responsavel.close();
    }
    // An empty name means both searches failed. The customer fields are reset before the refusal
    // because nothing after it should run, and the text is selected so that new typing replaces
    // it.
    if (FNome.isEmpty()) {
        FCPF.clear();
        FCodigoAluno = 0;
        lblCliente->setText(QStringLiteral("Cliente:"));
        SearchBox1->selectAll();
        Recusa::aviso(QStringLiteral("ATENÇÃO! Nenhum aluno ou responsável encontrado com o CPF %1.").arg(texto),
            SearchBox1);
    }
    // Shows the CPF as stored, which may differ from what was typed.
    SearchBox1->setText(FCPF);
    lblCliente->setText(QStringLiteral("Cliente: ") + FNome);
    lblStatusVenda->setText(QStringLiteral("Venda em andamento"));
    SearchBox2->setFocus();
}

void TFormVenda::pesquisarProduto()
{
    const QString texto = SearchBox2->text().trimmed();
    if (texto.isEmpty())
        return;
    // The chain hands back a reference to the entity, so the results below are read from it
    // directly after the search.
    iLocalizarProdutoVenda &p =
        FEntityLocalizarProduto->getCampo(QStringLiteral("COD_BARRAS")).getValor(texto).pesquisar();
    // An unknown barcode also drops the product chosen before; otherwise "Adicionar item" would
    // add that earlier one.
    if (p.retornarCodigo() == 0) {
        limparProduto();
        return;
    }
    // Price, stock and permission are copied now, and the later checks use these copies until a
    // product is chosen again.
    FCodigoProduto = p.retornarCodigo();
    FProduto = p.retornarProduto();
    FCodigoBarras = p.retornarCodigoBarras();
    FQuantidadeEstoque = p.retornarQuatidadeEstoque();
    FValorItem = p.retornarValorItem();
    FVenderEstoqueBaixo = p.venderComEstoqueBaixo();
    p.retornarFoto(imgFoto);
    mostrarProduto();
}

// Closing the lookup without a name removes the customer, even one found earlier, but leaves the
// lines of the sale.
void TFormVenda::localizarCliente()
{
    TFormLocalizarClientesAlunos janela(this);
    janela.exec();
    FNome = janela.retornarNome();
    if (FNome.isEmpty()) {
        SearchBox1->setPlaceholderText(QStringLiteral("Digite AA para cliente anônimo"));
        lblCliente->setText(QStringLiteral("Cliente:"));
        lblStatusVenda->setText(QStringLiteral("Venda"));
        FCPF.clear();
        FCodigoAluno = 0;
        return;
    }
    FCPF = janela.retornarCPF();
    FCodigoAluno = janela.retornarCodigo();
    SearchBox1->setText(FCPF);
    lblCliente->setText(QStringLiteral("Cliente:") + FNome);
    lblStatusVenda->setText(QStringLiteral("Venda em andamento"));
    SearchBox2->setFocus();
}

void TFormVenda::localizarProduto()
{
    TFormLocalizarProdutosVenda janela(this);
    janela.exec();
    // Leaving the lookup with no choice gives code 0 and clears the current product, as an unknown
    // barcode does.
    if (janela.retornarCodigo() == 0) {
        limparProduto();
        return;
    }
    FCodigoProduto = janela.retornarCodigo();
    FProduto = janela.retornarProduto();
    FCodigoBarras = janela.retornarCodigoBarras();
    FQuantidadeEstoque = janela.retornarQuatidadeEstoque();
    FValorItem = janela.retornarValorUnitario();
    FVenderEstoqueBaixo = janela.venderComEstoqueBaixo();
    janela.retornarImagem(imgFoto);
    mostrarProduto();
}

// Shared by both ways of finding a product. One unit is proposed, so the total is simply the
// price; the stock is first checked when the quantity box is left or the item is added.
void TFormVenda::mostrarProduto()
{
    lblProduto->setText(FProduto);
    lblCodBarras->setText(FCodigoBarras);
    edtQuantidade->setText(QStringLiteral("1"));
    edtValorUnitario->setValor(FValorItem);
    edtTotal->setValor(FValorItem);
    edtQuantidade->setFocus();
}

void TFormVenda::limparProduto()
{
    // The handlers test this 0 to know that there is nothing to calculate or add.
    FCodigoProduto = 0;
    FProduto = FCodigoBarras = QStringLiteral("0");
    FQuantidadeEstoque = 0;
    FValorItem = Money();
    FVenderEstoqueBaixo = false;
    lblProduto->clear();
    lblCodBarras->clear();
    imgFoto->clear();
    edtQuantidade->setText(QStringLiteral("0"));
    edtValorUnitario->setText(QStringLiteral("0"));
    edtTotal->setText(QStringLiteral("0"));
}

// Validates quantity, price and stock, writes the total box and returns the quantity. The Recusa
// calls have no return after them, so callers rely on getting a result solely when the input
// passed.
int TFormVenda::calcularTotal()
{
    bool ok = false;
    const int quantidade = edtQuantidade->text().trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(QStringLiteral("ERRO! Informe um quantidade de produtos valida"), edtQuantidade);
    Money unitario;
    if (!TEditMoeda::lerValor(edtValorUnitario->text(), &unitario))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor por unidade valido"), edtValorUnitario);
    if (quantidade <= 0)
        Recusa::erro(QStringLiteral("ATENÇÃO! A Quantidade não pode ser igual ou menor que 0(Zero)"), edtQuantidade);
    // With 2 in stock a quantity of 3 is refused, unless the product may be sold beyond its stock.
    if (!FVenderEstoqueBaixo && FQuantidadeEstoque < quantidade)
        Recusa::erro(kEstoqueInsuficiente + QLatin1Char(' '), edtQuantidade);
    // A price of 12,50 and a quantity of 3 show 37,50.
    edtTotal->setValor(edtValorUnitario->valor() * quantidade);
    return quantidade;
}

void TFormVenda::adicionarItem()
{
    if (FCodigoProduto != 0) {
        // locate also makes the found line the current record, which the edit below needs. This
        // keeps one line per product.
        if (FItens->locate(ID_PRODUTO, FCodigoProduto)) {
            // Run before the record is opened for editing, so a refused quantity leaves the line
            // untouched.
            const int quantidade = calcularTotal();
            // With 10 in stock and 7 on the line, 4 more make 11 and are refused.
            const int naLista = FItens->fieldByName(QUANTIDADE).asInteger();
            // The merge checks the stock whatever the sell-beyond setting.
            if (FQuantidadeEstoque < quantidade + naLista)
                Recusa::aviso(kEstoqueInsuficiente, edtQuantidade);
            FItens->edit();
            FItens->fieldByName(VALOR_UNITARIO).setAsMoney(FValorItem);
            FItens->fieldByName(QUANTIDADE).setAsInteger(naLista + quantidade);
            // The new amount is added to the line's total: 25,00 already there and 12,50 more give
            // 37,50.
            FItens->fieldByName(TOTAL).setAsMoney(FItens->fieldByName(TOTAL).asMoney() + edtTotal->valor());
            FItens->post();
            atualizarContadores();
            return;
        }
        // As in the merge, the checks come before append, so a refusal leaves no half-filled line
        // behind.
        const int quantidade = calcularTotal();
        FItens->append();
        FItens->fieldByName(ID_PRODUTO).setAsInteger(FCodigoProduto);
        FItens->fieldByName(PRODUTO).setAsString(FProduto);
        FItens->fieldByName(VALOR_UNITARIO).setAsMoney(FValorItem);
        FItens->fieldByName(QUANTIDADE).setAsInteger(quantidade);
        FItens->fieldByName(TOTAL).setAsMoney(edtTotal->valor());
        FItens->fieldByName(VENDER).setValue(FVenderEstoqueBaixo);
        FItens->post();
    }
    // Reached after a new line, and also when no product is chosen, in which case the focus simply
    // goes back to the barcode. The current product is kept, so adding again merges into its line.
    atualizarContadores();
    SearchBox2->clear();
    SearchBox2->setFocus();
}

// Takes one unit off the current line, not the whole line. Three units at 12,50 go from 37,50 to
// 25,00, and the line disappears when its last unit is removed.
void TFormVenda::excluirItem()
{
    if (FItens->isEmpty())
        return;
    const int quantidade = FItens->fieldByName(QUANTIDADE).asInteger();
    if (quantidade >= 2) {
        FItens->edit();
        FItens->fieldByName(QUANTIDADE).setAsInteger(quantidade - 1);
        FItens->fieldByName(TOTAL).setAsMoney(
            FItens->fieldByName(TOTAL).asMoney() - FItens->fieldByName(VALOR_UNITARIO).asMoney());
        FItens->post();
    } else if (quantidade == 1) {
        FItens->deleteRecord();
    }
    atualizarContadores();
}

// Recounts from the lines instead of adjusting the old figures, so it suits adding, removing and
// clearing alike. Two lines of 3 and 2 units show "2" and "5".
void TFormVenda::atualizarContadores()
{
    int linhas = 0, quantidade = 0;
    Money total;
    const QList<OperacoesVendas::Item> lista = itens();
    for (const auto &item : lista) {
        ++linhas;
        quantidade += item.quantidade;
        total += item.total;
    }
    lblQuantidadeItens->setText(QString::number(linhas));
    lblQuanidadeItens->setText(QString::number(quantidade));
    lblTotalPedido->setText(total.toBrl());
}

void TFormVenda::finalizarVenda()
{
    // One copy of the lines serves both for the total and for the finishing window, so the two
    // agree.
    const QList<OperacoesVendas::Item> lista = itens();
    if (lista.isEmpty())
        return;
    Money total;
    for (const auto &item : lista)
        total += item.total;
    TFormTipoVenda tipo(this);
    tipo.NomeCliente(FNome).CPFCliente(FCPF).CodigoAluno(FCodigoAluno).Itens(lista).ValorVenda(total);
    tipo.exec();
    // With another status, such as after closing the window, the customer and the lines stay and
    // the user can try again.
    if (tipo.StatusVendas() == QLatin1String("finalizada")) {
        novaVenda(QStringLiteral("Venda Finalizada"));
        SearchBox1->setFocus();
    }
}

// Returns the window to an empty sale without asking. Starting, cancelling and finishing a sale
// all end here and differ just in the status text.
void TFormVenda::novaVenda(const QString &status)
{
    lblStatusVenda->setText(status);
    FNome.clear();
    FCPF.clear();
    FCodigoAluno = 0;
    limparProduto();
    lblCliente->setText(QStringLiteral("Cliente:"));
    // Emptied before the counters are refreshed, so that they fall back to zero.
    FItens->emptyDataSet();
    atualizarContadores();
    SearchBox1->clear();
    SearchBox1->setFocus();
}
