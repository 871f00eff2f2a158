/*
 * Finds the customer of a sale on one of two pages: a searchable list of students, or a form for a
 * name and CPF. Two labels work as tabs through the event filter, and mostrarPagina keeps page,
 * colours and focus in step. Searches run on FEntity, which fills the inherited grid model and
 * later supplies the chosen row. confirmar looks at the visible page to decide which source
 * counts, and the result fields are set just before the dialog accepts.
 */
#include "Form.Localizar.Clientes.Alunos.h"
#include "Classe.Localizar.Cliente.Venda.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Factory.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include "Tela.h"
#include "UClasse.Validar.Documento.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

namespace V = Tab::VISUALIZAR_ALUNOS_MATRIC_001;

// The field list's items and the column each searches.
const QList<TFormModeloLocalizar::Item> &itens()
{
    // Each entry pairs the caption with its column, so the order can change without the search
    // going to a wrong column.
    static const QList<TFormModeloLocalizar::Item> lista{{QStringLiteral("Código"), V::ID},
        {QStringLiteral("Matrícula"), V::MATRICULAS}, {QStringLiteral("Aluno"), V::NOME},
        {QStringLiteral("CPF"), V::CPF}};
    return lista;
}

const QString kAtiva = QStringLiteral("background-color: #30AEEB; padding: 6px;");
const QString kInativa = QStringLiteral("background-color: #C0C0C0; padding: 6px;");

} // namespace

TFormLocalizarClientesAlunos::TFormLocalizarClientesAlunos(QWidget *parent)
    : TFormModeloLocalizar(
        QStringLiteral("FormLocalizarClientesAlunos"), QStringLiteral("Localizar Clientes / Alunos"), parent)
{
    // The two panels act as the pages' tabs.
    auto *abas = new QHBoxLayout;
    pnlLocalizarAluno = new QLabel(QStringLiteral("Localizar Aluno"), this);
    pnlLocalizarAluno->setObjectName(QStringLiteral("pnlLocalizarAluno"));
    pnlInformarCliente = new QLabel(QStringLiteral("Informar cliente"), this);
    pnlInformarCliente->setObjectName(QStringLiteral("pnlInformarCliente"));
    for (QLabel *aba : {pnlLocalizarAluno, pnlInformarCliente}) {
        aba->setAlignment(Qt::AlignCenter);
        aba->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so mouse presses on the tabs are caught in eventFilter.
        aba->installEventFilter(this);
        abas->addWidget(aba);
    }
    layoutJanela()->addLayout(abas);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Page "Localizar Aluno".
    auto *paginaAluno = new QWidget(PageControl1);
    auto *la = new QVBoxLayout(paginaAluno);
    la->setContentsMargins(0, 0, 0, 0);
    criarPesquisa(paginaAluno, la, itens(), 1, TEntityLocalizarClienteVenda::vista(),
        QStringLiteral("Digite a informação que deseja retornar"));
    criarLista(
        paginaAluno, la, [this] { escolherAluno(); }, true);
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
    layoutJanela()->addWidget(PageControl1, 1);

    criarBotoes([this] { confirmar(); });

    // SearchBox1 and sbConfirmar are inherited and not assigned here, so these connections stay
    // after the base's criar calls. Return leads from the name to the CPF, and from there to the
    // same path as a click on the confirm button.
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(edtNome, &QLineEdit::returnPressed, this, [this] { edtCPF->setFocus(); });
    // editingFinished comes on Return as well as when the focus leaves after an edit, so the mark
    // is refreshed either way.
    conectar(edtCPF, &QLineEdit::editingFinished, this, [this] { validarCPF(); });
    conectar(edtCPF, &QLineEdit::returnPressed, this, [this] { sbConfirmar->click(); });

    FEntity = TEntityLocalizarClienteVenda::New();
    Tela::encaixar(this, QSize(760, 480));
}

// The body runs while FEntity is still held. DataSource1 is inherited and goes later than this
// class's members, so it must let go of the dataset here.
TFormLocalizarClientesAlunos::~TFormLocalizarClientesAlunos()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormLocalizarClientesAlunos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Going on would switch the user back to page 0.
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
    // The two panels act as the pages' tabs.
    if ((watched == pnlLocalizarAluno || watched == pnlInformarCliente) && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The event type is tested before the cast to QMouseEvent, so the cast is reached only for
        // a mouse press. Returning true ends the handling of that press; other events go on to the
        // base filter.
        mostrarPagina(watched == pnlLocalizarAluno ? 0 : 1);
        return true;
    }
    return TFormModeloLocalizar::eventFilter(watched, event);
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
    FEntity->getCampo(colunaPesquisada()).getValor(SearchBox1->text()).pesquisar().listarGrid(DataSource1);
    // Hits move the focus to the list so a student can be picked from the keyboard; with none it
    // stays in the search box for another try.
    if (!FEntity->dados().isEmpty())
        DBGrid1->setFocus();
}

void TFormLocalizarClientesAlunos::escolherAluno()
{
    // Without a row the method returns and the dialog stays open, whether it was called from the
    // list or from confirmar.
    if (!FEntity->dados().active() || FEntity->dados().isEmpty())
        return;
    FCPF = FEntity->retornarCPF();
    FNome = FEntity->retornarNome();
    FCodigo = FEntity->retornarCodigo();
    accept();
}

// Both branches set text and colour, so correcting the number removes an earlier mark.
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
    // Page 0 takes the list's current row, even if something was typed on the other page.
    if (PageControl1->currentIndex() == 0) {
        escolherAluno();
        return;
    }
    // Trimming serves only this test: a name of blanks is refused, but an accepted one is stored
    // below exactly as typed, outer spaces included.
    if (edtNome->text().trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do cliente"), edtNome);
    FCPF = edtCPF->text();
    FNome = edtNome->text();
    FCodigo = 0;
    accept();
}
