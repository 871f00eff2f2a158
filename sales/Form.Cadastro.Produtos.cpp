/*
 * Runs the product register: a grid model that colours rows by stock, and a form that edits one
 * product with its prices, barcode and photo. The entity owns the dataset; preencherCampos copies
 * its row into the boxes, gravarRegistro sends the boxes and the pending photo back, and pesquisar
 * refills the grid from it. The photo follows its own path through the panel's service, with
 * m_idMostrado remembering which product's picture is on show. Handlers call the base form first
 * where its step changes the mode, then set focus, photo and log.
 */
#include "Form.Cadastro.Produtos.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Leitura.Linha.h"
#include "Painel.Foto.h"
#include "Registrar.Evento.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include "UClasse.Calcular.Juros.h"
#include "UClasse.Gerar.Codigo.Barras.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Column names by position in the search list: entry n has to match pair n given to
// definirPesquisa in the constructor, because pesquisar picks from here by the combo's index. A
// new search choice needs an entry in both, and the bound checked in pesquisar raised.
const char *const ColunasPesquisa[] = {"ID", "PRODUTO", "COD_BARRAS"};

} // namespace

// With a minimum of 5, a stock of 3 gives red, 5 gives purple, and 6 gives an invalid QColor,
// which data turns into "no colour of its own".
QColor TGradeProdutos::corDoEstoque(int atual, int minima)
{
    if (atual < minima)
        return QColor(255, 0, 0);
    if (atual == minima)
        return QColor(87, 0, 174);
    return {};
}

// Answers the text colour only; every other role goes to GridModel. The colour is worked out on
// each request from the row's two quantities, so nothing has to be refreshed when the stock in the
// dataset changes.
QVariant TGradeProdutos::data(const QModelIndex &index, int role) const
{
    if (role != Qt::ForegroundRole)
        return GridModel::data(index, role);
    DataSet *ds = dataSet();
    if (!ds || !index.isValid())
        return {};
    // Looked up by name on each call and allowed to be absent: a dataset without either column
    // leaves the rows in their usual colour.
    const Field *atual = ds->findField(Tab::PRODUTOS::QUANTIDADE_ATUAL);
    const Field *minima = ds->findField(Tab::PRODUTOS::QUANTIDADE_MINIMA);
    if (!atual || !minima)
        return {};
    const QVariant a = ds->rowValue(index.row(), atual->index());
    const QVariant m = ds->rowValue(index.row(), minima->index());
    // A null would turn into 0 through toInt, so a product with neither quantity filled in would
    // compare 0 with 0 and come out purple.
    if (a.isNull() || m.isNull())
        return {};
    const QColor cor = corDoEstoque(a.toInt(), m.toInt());
    // An invalid QColor wrapped in a QVariant is still a valid variant, so an empty one is
    // returned to let the view use its own colour.
    return cor.isValid() ? QVariant(cor) : QVariant();
}

TFormCadastroProdutos::TFormCadastroProdutos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroProdutos"));
    setWindowTitle(QStringLiteral("Cadastro de produtos"));
    resize(1080, 640);
    const Colunas::Tabela &tabela = TClasseEntityCadastroProdutos::colunas();

    // The grid colours its rows by stock.
    auto *grade = new TGradeProdutos(this);
    grade->setObjectName(QStringLiteral("DataSource1"));
    // The base form's grid source is replaced by the colouring model before the selection and the
    // column widths are tied to it; both calls below have to see the new model.
    DataSource1 = grade;
    GridModel::bindSelection(DBGrid2, DataSource1);
    Controles::larguras(DBGrid2, DataSource1);

    // Two columns of fields, the photo beside them.
    auto *pagina = new QWidget;
    auto *lado = new QHBoxLayout(pagina);
    lado->setContentsMargins(0, 0, 0, 0);
    auto *campos = new QGridLayout;
    lado->addLayout(campos, 1);
    // Each logical column takes two grid columns, label then control. Column 1 lands on grid
    // columns 2 and 3; a control in column 0 with largura 3 covers grid columns 1 to 3, the full
    // width beside its label.
    auto colocar = [pagina, campos](const QString &texto, QWidget *controle, int linha, int coluna, int largura = 1) {
        auto *rotulo = new QLabel(texto, pagina);
        controle->setParent(pagina);
        rotulo->setBuddy(controle);
        campos->addWidget(rotulo, linha, coluna * 2);
        campos->addWidget(controle, linha, coluna * 2 + 1, 1, largura);
    };
    // A null column means that no database column limits the box, as for the code, the dates and
    // the numbers. The box starts without a parent; colocar, or the layout that holds it, gives it
    // one.
    auto edit = [&tabela](const char *nome, const char *coluna) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(nome));
        if (coluna)
            Colunas::limitar(e, tabela[QString::fromLatin1(coluna)]);
        return e;
    };
    auto texto = [&edit](const char *nome, const char *coluna) {
        QLineEdit *e = edit(nome, coluna);
        maiusculas(e);
        return e;
    };
    auto caixaData = [&edit](const char *nome) {
        QLineEdit *e = edit(nome, nullptr);
        TEditData::preparar(e);
        return e;
    };
    auto moeda = [](const char *nome) {
        auto *e = new TEditMoeda;
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };

    edtCodigo = texto("edtCodigo", nullptr);
    caixaCodigo(edtCodigo);
    edtProduto = texto("edtProduto", "PRODUTO");
    edtDescricao = texto("edtDescricao", "DESCRICAO");
    edtCodigoDeBarras = texto("edtCodigoDeBarras", "COD_BARRAS");
    sbGerarCodigoBarras = Controles::botao(nullptr, QStringLiteral("sbGerarCodigoBarras"), QStringLiteral("Gerar"));
    sbGerarCodigoBarras->setToolTip(QStringLiteral("Gerar um código de barras"));
    // Clicking the button leaves the focus in the box being typed in, so it does not set off the
    // focus-out handling of the margin.
    sbGerarCodigoBarras->setFocusPolicy(Qt::NoFocus);
    auto *barras = new QWidget;
    auto *barrasLinha = new QHBoxLayout(barras);
    barrasLinha->setContentsMargins(0, 0, 0, 0);
    barrasLinha->addWidget(edtCodigoDeBarras, 1);
    barrasLinha->addWidget(sbGerarCodigoBarras);
    edtDataCadastro = caixaData("edtDataCadastro");
    edtValorDeCusto = moeda("edtValorDeCusto");
    edtMargemLucro = edit("edtMargemLucro", nullptr);
    edtValorDeVenda = moeda("edtValorDeVenda");
    edtQuantidadeMinima = edit("edtQuantidadeMinima", nullptr);
    edtQuantidadeMaxima = edit("edtQuantidadeMaxima", nullptr);
    edtMarca = texto("edtMarca", "MARCA");
    edtFornecedor = texto("edtFornecedor", "FORNECEDOR");
    edtFabricante = texto("edtFabricante", "FABRICANTE");
    edtDataValidade = caixaData("edtDataValidade");
    edtDataAlteracao = caixaData("edtDataAlteracao");
    edtUnidadeDeMedida = texto("edtUnidadeDeMedida", "UNIDADE_MEDIDA");
    edtVenderEstoqueBaixo = new QComboBox;
    edtVenderEstoqueBaixo->setObjectName(QStringLiteral("edtVenderEstoqueBaixo"));
    edtVenderEstoqueBaixo->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    // Item 1 is "Nao": a product may not be sold below its stock unless the user says so.
    // sbNovoClick relies on the same position.
    edtVenderEstoqueBaixo->setCurrentIndex(1);
    edtObervacao = texto("edtObervacao", "OBS");

    colocar(QStringLiteral("Código"), edtCodigo, 0, 0);
    colocar(QStringLiteral("Produto"), edtProduto, 1, 0, 3);
    colocar(QStringLiteral("Descrição"), edtDescricao, 2, 0, 3);
    colocar(QStringLiteral("Código de Barras"), barras, 3, 0);
    colocar(QStringLiteral("Data de cadastro"), edtDataCadastro, 3, 1);
    colocar(QStringLiteral("Valor de custo"), edtValorDeCusto, 4, 0);
    colocar(QStringLiteral("Margem de lucro (%)"), edtMargemLucro, 4, 1);
    colocar(QStringLiteral("Valor de Venda"), edtValorDeVenda, 5, 0);
    colocar(QStringLiteral("Quantidade mínima"), edtQuantidadeMinima, 6, 0);
    // Despite its name, edtQuantidadeMaxima carries the current stock: it is filled from
    // QUANTIDADE_ATUAL and saved to it. There is no maximum on this form.
    colocar(QStringLiteral("Quantidade atual"), edtQuantidadeMaxima, 6, 1);
    colocar(QStringLiteral("Marca"), edtMarca, 7, 0);
    colocar(QStringLiteral("Fornecedor"), edtFornecedor, 7, 1);
    colocar(QStringLiteral("Fabricante"), edtFabricante, 8, 0);
    colocar(QStringLiteral("Validade"), edtDataValidade, 9, 0);
    colocar(QStringLiteral("Alteração"), edtDataAlteracao, 9, 1);
    colocar(QStringLiteral("Unidade de medida"), edtUnidadeDeMedida, 10, 0);
    colocar(QStringLiteral("Vender sem estoque ?"), edtVenderEstoqueBaixo, 10, 1);
    colocar(QStringLiteral("Observação"), edtObervacao, 11, 0, 3);
    // Row 12 holds nothing and takes the spare height, which keeps the rows above together at the
    // top.
    campos->setRowStretch(12, 1);

    TPainelFoto::Nomes nomes;
    nomes.capturar = QStringLiteral("SpeedButton5");
    pnlFoto = new TPainelFoto(nomes, pagina);
    lado->addWidget(pnlFoto, 0, Qt::AlignTop);
    adicionarControle(QString(), pagina);

    // The tab key goes through the fields in the register's order.
    const QList<QWidget *> ordem{edtProduto, edtDescricao, edtCodigoDeBarras, edtDataCadastro, edtValorDeCusto,
        edtMargemLucro, edtValorDeVenda, edtQuantidadeMinima, edtQuantidadeMaxima, edtMarca, edtFornecedor,
        edtFabricante, edtDataValidade, edtDataAlteracao, edtUnidadeDeMedida, edtVenderEstoqueBaixo, edtObervacao};
    // Links each box to the one before it, 17 boxes in 16 pairs. The code box is left out of the
    // chain. A field added to the form has to be put in this list to get its place.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    definirPrimeiroCampo(edtProduto);
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Produto"), QStringLiteral("PRODUTO")},
            {QStringLiteral("Código de barras"), QStringLiteral("COD_BARRAS")}});
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("produtos"), QStringLiteral("frxDB_Produtos"));

    conectar(sbGerarCodigoBarras, &QPushButton::clicked, this, &TFormCadastroProdutos::gerarCodigoBarras);
    conectar(edtMargemLucro, &QLineEdit::returnPressed, this, &TFormCadastroProdutos::proporPreco);
    // Enter in the margin arrives through returnPressed and leaving the box through the event
    // filter; both end in proporPreco.
    edtMargemLucro->installEventFilter(this);

    FEntityProdutos = TClasseEntityCadastroProdutos::New();
    vincularEntidade(FEntityProdutos.get());
}

// The model is a child of the form, deleted by the QObject base after the members are gone.
// Without this detachment it would outlive FEntityProdutos, released just before, and still hold
// its dataset.
TFormCadastroProdutos::~TFormCadastroProdutos()
{
    // The grid's model points into the entity's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormCadastroProdutos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    pnlFoto->servico().enviarCameraParaTras();
    preencherCampos();
}

QString TFormCadastroProdutos::codigoENome() const { return edtCodigo->text() + QLatin1Char(' ') + edtProduto->text(); }

// Fills every box from the entity's row, or empties them when there is none. The photo is handled
// apart, at the end, because it must survive a refill of the same product.
void TFormCadastroProdutos::preencherCampos()
{
    DataSet &ds = FEntityProdutos->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // A null pointer stands for "no row", and each reader below checks it; this is the one place
    // that decides whether the dataset's fields are touched.
    auto campo = [&ds, linha](const char *coluna) -> Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    auto texto = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f ? f->asString() : QString();
    };
    // A null number shows as an empty box, not as 0, so a quantity not filled in can be told from
    // a stock of zero.
    auto inteiro = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f && !f->isNull() ? QString::number(f->asInteger()) : QString();
    };
    auto dinheiro = [&campo](const char *coluna) {
        Field *f = campo(coluna);
        return f ? f->asMoney() : Money();
    };
    // A date only when the row holds one; otherwise the box is emptied.
    auto mostrarData = [&campo](const char *coluna, QLineEdit *edit) {
        Field *f = campo(coluna);
        const QDate d = f && !f->isNull() ? f->asDate() : QDate();
        edit->setText(Datas::paraTexto(d));
    };
    edtCodigo->setText(inteiro("ID"));
    edtProduto->setText(texto("PRODUTO"));
    edtDescricao->setText(texto("DESCRICAO"));
    edtCodigoDeBarras->setText(texto("COD_BARRAS"));
    mostrarData("DATA_CADASTRO", edtDataCadastro);
    edtValorDeCusto->setValor(dinheiro("VALOR_CUSTO"));
    // A null margin leaves the box empty, which proporPreco takes as "propose nothing", so the
    // sale price stays as it is.
    Field *margem = campo("MARGE_LUCRO");
    edtMargemLucro->setText(
        margem && !margem->isNull() ? TClasseEntityCadastroProdutos::textoMargem(margem->asFloat()) : QString());
    edtValorDeVenda->setValor(dinheiro("VALOR_VENDA"));
    edtQuantidadeMinima->setText(inteiro("QUANTIDADE_MINIMA"));
    edtQuantidadeMaxima->setText(inteiro("QUANTIDADE_ATUAL"));
    edtMarca->setText(texto("MARCA"));
    edtFornecedor->setText(texto("FORNECEDOR"));
    edtFabricante->setText(texto("FABRICANTE"));
    mostrarData("DATA_VALIDADE", edtDataValidade);
    mostrarData("DATA_ALTERACAO", edtDataAlteracao);
    edtUnidadeDeMedida->setText(texto("UNIDADE_MEDIDA"));
    const QString vender = texto("VENDER_COM_EST_BAIXO");
    // A row with nothing stored counts as "Nao". The match is exact: a text that is not in the
    // list gives -1 and leaves the combo without a choice.
    edtVenderEstoqueBaixo->setCurrentIndex(
        edtVenderEstoqueBaixo->findText(vender.isEmpty() ? QStringLiteral("Nao") : vender));
    edtObervacao->setText(texto("OBS"));

    // A photo taken or loaded for one product is never saved with another,
    // however the row became current (a click, the keys, a search).
    Field *id = campo("ID");
    // No row, or a row still without a code, counts as 0. That differs from the initial -1, so the
    // first fill goes through the photo step even on an empty table.
    const int atual = id && !id->isNull() ? id->asInteger() : 0;
    // Refilling the boxes for the same product leaves a picture just taken alone; only a change of
    // id drops it and loads FOTO. With no stored picture the null image goes to the panel,
    // replacing the previous product's.
    if (atual != m_idMostrado) {
        pnlFoto->servico().descartar();
        Field *foto = campo("FOTO");
        QImage imagem;
        if (foto && !foto->isNull())
            imagem.loadFromData(foto->asBytes());
        TPainelFoto::mostrarEm(pnlFoto->Image1, imagem);
        pnlFoto->servico().enviarCameraParaTras();
    }
    m_idMostrado = atual;
}

void TFormCadastroProdutos::proporPreco()
{
    // Only while the fields are being typed: a row looked at keeps its price.
    if (edtMargemLucro->isReadOnly() || edtMargemLucro->text().trimmed().isEmpty())
        return;
    double margem = 0;
    // The text is parsed before any box is changed, so a margin that is no number raises the error
    // with the old sale price still in place.
    if (!TClasseEntityCadastroProdutos::lerMargem(edtMargemLucro->text(), &margem))
        throw Exception(QStringLiteral("'%1' não é um número válido").arg(edtMargemLucro->text().trimmed()));
    const Money custo = edtValorDeCusto->valor();
    // The margin goes in as the rate and the cost as the capital of the interest calculation, and
    // its result replaces whatever price was in the box, typed by hand or not.
    edtValorDeVenda->setValor(
        TFactory::New()->calcularJuros()->getJuros(Money::fromDouble(margem)).getCapital(custo).CalcularJuros());
}

void TFormCadastroProdutos::gerarCodigoBarras()
{
    // The New button is enabled while rows are only being looked at, so its state tells whether
    // the boxes are open for a new code.
    if (sbNovo->isEnabled())
        return;
    edtCodigoDeBarras->setText(TFactory::New()->gerarCodigoDeBarras()->exibirCodigo());
}

void TFormCadastroProdutos::sbNovoClick()
{
    // The base step comes first, as it opens the new record; the defaults set afterwards (today's
    // date, empty validity and change dates, "Nao") are then not overwritten by it.
    TFormModeloBaseCadastros::sbNovoClick();
    edtProduto->setFocus();
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtDataValidade->clear();
    edtDataAlteracao->clear();
    edtVenderEstoqueBaixo->setCurrentIndex(1);
    pnlFoto->limparImagem();
    pnlFoto->servico().descartar();
    pnlFoto->servico().enviarCameraParaTras();
    registrarEvento(QStringLiteral("Preprando para cadastrar um novo produto"));
}

void TFormCadastroProdutos::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtProduto->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar os dados do produto: ") + codigoENome());
}

void TFormCadastroProdutos::gravarRegistro()
{
    // Every box is handed to the entity before gravar closes the chain. The picture comes from the
    // photo service, not from the image on screen, so it has to be still pending there when this
    // runs.
    FEntityProdutos->getPRODUTO(edtProduto)
        .getDESCRICAO(edtDescricao)
        .getCOD_BARRAS(edtCodigoDeBarras)
        .getDATA_CADASTRO(edtDataCadastro)
        .getVALOR_CUSTO(edtValorDeCusto)
        .getMARGE_LUCRO(edtMargemLucro)
        .getVALOR_VENDA(edtValorDeVenda)
        .getQUNATIDADE_MINIMA(edtQuantidadeMinima)
        .getQUANTIDADE_ATUAL(edtQuantidadeMaxima)
        .getMARCA(edtMarca)
        .getFORNECEDOR(edtFornecedor)
        .getFABRICANTE(edtFabricante)
        .getDATA_VALIDADE(edtDataValidade)
        .getDATA_ALTERACAO(edtDataAlteracao)
        .getUNIDADE_MEDIDA(edtUnidadeDeMedida)
        .getVENDER_COM_EST_BAIXO(edtVenderEstoqueBaixo)
        .getFOTO(pnlFoto->servico().paraGravar())
        .getOBS(edtObervacao)
        .gravar();
    // The saved row shows now, with its code: the line names it.
    registrarEvento(QStringLiteral("Salvou / Editou os dados do produto: ") + codigoENome());
}

void TFormCadastroProdutos::sbSalvarClick()
{
    // The pending photo is dropped only once the base step has returned. If saving throws, the
    // lines below are skipped and the photo remains for another try.
    TFormModeloBaseCadastros::sbSalvarClick();
    pnlFoto->servico().descartar();
    pnlFoto->servico().enviarCameraParaTras();
}

void TFormCadastroProdutos::sbExcluirClick()
{
    // Read before the row goes, so the log line names the deleted product and not the one shown
    // after it.
    const QString produto = codigoENome();
    pnlFoto->servico().enviarCameraParaTras();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu os dados do produto: ") + produto); });
}

void TFormCadastroProdutos::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    pnlFoto->servico().enviarCameraParaTras();
    pnlFoto->servico().descartar();
    // The row looked at again: its own photo.
    m_idMostrado = -1;
    // With m_idMostrado at -1 the id differs again. Cancelling on product 7 would otherwise
    // compare 7 with 7, skip the photo step and leave the discarded picture on the panel.
    preencherCampos();
}

void TFormCadastroProdutos::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    // An index outside the three columns, such as -1 for no choice, gives an empty column name
    // rather than a read past the array.
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    // An empty search box becomes "%", the SQL LIKE pattern that matches any text, so searching
    // with nothing typed asks for the whole list.
    const QString valor = SearchBox2->text().isEmpty() ? QStringLiteral("%") : SearchBox2->text();
    FEntityProdutos->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}

bool TFormCadastroProdutos::eventFilter(QObject *watched, QEvent *event)
{
    // Focus also leaves when another window is activated, not just on Tab. proporPreco can throw,
    // and Qt does not support exceptions crossing its event dispatch, so it runs through
    // Sinais::executar. The event is passed on below, as the line edit still needs it.
    if (watched == edtMargemLucro && event->type() == QEvent::FocusOut)
        Sinais::executar(this, [this] { proporPreco(); });
    return TFormModeloBaseCadastros::eventFilter(watched, event);
}
