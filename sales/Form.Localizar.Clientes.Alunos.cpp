#include "Form.Localizar.Clientes.Alunos.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Localizar.Cliente.Venda.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Factory.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include "Tela.h"
#include "UClasse.Validar.Documento.h"
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

namespace V = Tab::VISUALIZAR_ALUNOS_MATRIC_001;

// The field list's items and the column each searches.
const QList<QPair<QString, QString>> &itens()
{
    static const QList<QPair<QString, QString>> lista{{QStringLiteral("Código"), V::ID},
        {QStringLiteral("Matrícula"), V::MATRICULAS}, {QStringLiteral("Aluno"), V::NOME},
        {QStringLiteral("CPF"), V::CPF}};
    return lista;
}

const QString kAtiva = QStringLiteral("background-color: #30AEEB; padding: 6px;");
const QString kInativa = QStringLiteral("background-color: #C0C0C0; padding: 6px;");

} // namespace

TFormLocalizarClientesAlunos::TFormLocalizarClientesAlunos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLocalizarClientesAlunos"));
    setWindowTitle(QStringLiteral("Localizar Clientes / Alunos"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto *layout = new QVBoxLayout(this);

    pnlTitulo = new QFrame(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->installEventFilter(this);
    auto *titulo = new QHBoxLayout(pnlTitulo);
    titulo->setContentsMargins(0, 0, 0, 0);
    lblCaption = new QLabel(pnlTitulo);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont fonte = lblCaption->font();
    fonte.setPixelSize(16);
    fonte.setBold(true);
    lblCaption->setFont(fonte);
    sbVoltar = Controles::botao(pnlTitulo, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    titulo->addWidget(lblCaption, 1);
    titulo->addWidget(sbVoltar);
    layout->addWidget(pnlTitulo);

    // The two panels act as the pages' tabs.
    auto *abas = new QHBoxLayout;
    pnlLocalizarAluno = new QLabel(QStringLiteral("Localizar Aluno"), this);
    pnlLocalizarAluno->setObjectName(QStringLiteral("pnlLocalizarAluno"));
    pnlInformarCliente = new QLabel(QStringLiteral("Informar cliente"), this);
    pnlInformarCliente->setObjectName(QStringLiteral("pnlInformarCliente"));
    for (QLabel *aba : {pnlLocalizarAluno, pnlInformarCliente}) {
        aba->setAlignment(Qt::AlignCenter);
        aba->setCursor(Qt::PointingHandCursor);
        aba->installEventFilter(this);
        abas->addWidget(aba);
    }
    layout->addLayout(abas);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Page "Localizar Aluno".
    auto *paginaAluno = new QWidget(PageControl1);
    auto *la = new QVBoxLayout(paginaAluno);
    la->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    cbPesquisar = new QComboBox(paginaAluno);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    for (const auto &item : itens())
        cbPesquisar->addItem(item.first);
    cbPesquisar->setCurrentIndex(1);
    SearchBox1 = new QLineEdit(paginaAluno);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja retornar"));
    SearchBox1->setClearButtonEnabled(true);
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    la->addLayout(barra);
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(paginaAluno, QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    DBGrid1->installEventFilter(this);
    la->addWidget(DBGrid1, 1);
    PageControl1->addWidget(paginaAluno);
    // Page "Informar cliente".
    auto *paginaCliente = new QWidget(PageControl1);
    auto *lc = new QFormLayout(paginaCliente);
    edtNome = new QLineEdit(paginaCliente);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->setMaxLength(100); // VENDAS_PRODUTOS.ALUNO_CLIENTE
    edtCPF = new QLineEdit(paginaCliente);
    edtCPF->setObjectName(QStringLiteral("edtCPF"));
    edtCPF->setMaxLength(20); // VENDAS_PRODUTOS.CPF
    lblCPF = new QLabel(QStringLiteral("CPF"), paginaCliente);
    lblCPF->setObjectName(QStringLiteral("lblCPF"));
    lblCPF->setBuddy(edtCPF);
    lc->addRow(QStringLiteral("Nome do cliente"), edtNome);
    lc->addRow(lblCPF, edtCPF);
    PageControl1->addWidget(paginaCliente);
    layout->addWidget(PageControl1, 1);

    auto *botoes = new QHBoxLayout;
    sbConfirmar = Controles::botao(this, QStringLiteral("sbConfirmar"), QStringLiteral("Confirmar"));
    sbCancelar = Controles::botao(this, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    for (QPushButton *b : {sbVoltar, sbConfirmar, sbCancelar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(sbConfirmar);
    botoes->addWidget(sbCancelar);
    layout->addLayout(botoes);

    auto limitar = [this] {
        const int item = cbPesquisar->currentIndex();
        if (item >= 0 && item < itens().size())
            CaixaPesquisa::limitar(SearchBox1, TEntityLocalizarClienteVenda::vista()[itens().at(item).second]);
        else
            CaixaPesquisa::liberar(SearchBox1);
    };
    limitar();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this, limitar] {
        limitar();
        if (!cbPesquisar->currentText().isEmpty())
            SearchBox1->setFocus();
    });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { escolherAluno(); });
    conectar(edtNome, &QLineEdit::returnPressed, this, [this] { edtCPF->setFocus(); });
    conectar(edtCPF, &QLineEdit::editingFinished, this, [this] { validarCPF(); });
    conectar(edtCPF, &QLineEdit::returnPressed, this, [this] { sbConfirmar->click(); });
    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    // Leaves without a customer, as "Voltar" does.
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    FEntity = TEntityLocalizarClienteVenda::New();
    Tela::encaixar(this, QSize(760, 480));
}

TFormLocalizarClientesAlunos::~TFormLocalizarClientesAlunos()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormLocalizarClientesAlunos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    lblCaption->setText(windowTitle());
    FEntity->listarGrid(DataSource1);
    mostrarPagina(0);
    Controles::nomear(this);
    Sinais::executar(this, [this] { Tela::manterNaArea(this); });
}

bool TFormLocalizarClientesAlunos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The window has no frame: its title bar drags it.
        if (watched == pnlTitulo && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
        if (watched == pnlLocalizarAluno || watched == pnlInformarCliente) {
            mostrarPagina(watched == pnlLocalizarAluno ? 0 : 1);
            return true;
        }
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            escolherAluno();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLocalizarClientesAlunos::mostrarPagina(int pagina)
{
    PageControl1->setCurrentIndex(pagina);
    pnlLocalizarAluno->setStyleSheet(pagina == 0 ? kAtiva : kInativa);
    pnlInformarCliente->setStyleSheet(pagina == 1 ? kAtiva : kInativa);
    if (pagina == 0)
        SearchBox1->setFocus();
    else
        edtNome->setFocus();
}

void TFormLocalizarClientesAlunos::pesquisar()
{
    if (SearchBox1->text().isEmpty())
        return;
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < itens().size() ? itens().at(item).second : QString();
    FEntity->getCampo(campo).getValor(SearchBox1->text()).pesquisar().listarGrid(DataSource1);
    if (!FEntity->dados().isEmpty())
        DBGrid1->setFocus();
}

void TFormLocalizarClientesAlunos::escolherAluno()
{
    if (!FEntity->dados().active() || FEntity->dados().isEmpty())
        return;
    FCPF = FEntity->retornarCPF();
    FNome = FEntity->retornarNome();
    FCodigo = FEntity->retornarCodigo();
    accept();
}

void TFormLocalizarClientesAlunos::validarCPF()
{
    // Only a mark: the customer is taken whatever the CPF.
    if (TFactory::New()->validarDocumento()->getDocumento(edtCPF->text())) {
        lblCPF->setText(QStringLiteral("CPF"));
        lblCPF->setStyleSheet(QStringLiteral("color: black;"));
    } else {
        lblCPF->setText(QStringLiteral("CPF invalido"));
        lblCPF->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void TFormLocalizarClientesAlunos::confirmar()
{
    if (PageControl1->currentIndex() == 0) {
        escolherAluno();
        return;
    }
    if (edtNome->text().trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do cliente"), edtNome);
    FCPF = edtCPF->text();
    FNome = edtNome->text();
    FCodigo = 0;
    accept();
}
