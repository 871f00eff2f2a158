/*
 * Lets the user look up an instalment and leaves its id for the caller. Showing the window lists
 * the rows; a search hands the column and text to the entity, and listar then dresses the result
 * and binds it to the grid. The outcome travels in FCodigoParcela, which a double click sets and
 * "Voltar" zeroes, and which the caller reads after the window closes.
 */
#include "Form.Localizar.Mensalidades.h"
#include "Pesquisa.Por.Campo.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Form.Caixa.Comum.h"
#include "Form.Mensalidades.Comum.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

TFormLocalizarMensalidade::TFormLocalizarMensalidade(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormLocalizarMensalidade"));
    setWindowTitle(QStringLiteral("Localizar mensalidade"));
    resize(860, 520);

    auto *layout = new QVBoxLayout(corpo());
    auto *pesquisa = new QHBoxLayout;
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    PesquisaPorCampo::preencher(cbPesquisar, MensalidadesUi::itensPesquisa(QStringLiteral("aluno")));
    // caixaPesquisa creates the box and assigns SearchBox1 by reference, so the lines that use the
    // box must come after it. The action returned is the search icon inside it.
    QAction *buscar = MensalidadesUi::caixaPesquisa(corpo(), SearchBox1);
    SearchBox1->setToolTip(QStringLiteral("Digite o que deseja buscar"));
    pesquisa->addWidget(cbPesquisar);
    pesquisa->addWidget(SearchBox1, 1);
    layout->addLayout(pesquisa);

    DataSource1 = MensalidadesUi::gradeMensalidades(this, corpo(), DBGrid1);
    layout->addWidget(DBGrid1, 1);

    sbVoltar = CaixaUi::botao(Panel2, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbVoltar);

    // The combo was filled before the connection below existed, so the first limit has to be
    // applied by hand.
    limitarPesquisa();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this] {
        limitarPesquisa();
        SearchBox1->setFocus();
    });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormLocalizarMensalidade::pesquisar);
    conectar(buscar, &QAction::triggered, this, &TFormLocalizarMensalidade::pesquisar);
    conectar(DBGrid1, &QTableView::doubleClicked, this, &TFormLocalizarMensalidade::DBGrid1DblClick);
    connect(sbVoltar, &QPushButton::clicked, this, [this] {
        // Drops a choice left from an earlier showing, so that going back reads as "none chosen".
        FCodigoParcela = 0;
        close();
    });

    FEntity = TClasseEntityMensalidadeMatriculas::New();
}

// The destructor's body runs before the members are destroyed, so the model lets go of the data
// set while FEntity still holds it.
TFormLocalizarMensalidade::~TFormLocalizarMensalidade() { DataSource1->setDataSet(nullptr); }

void TFormLocalizarMensalidade::FormShow()
{
    TFormModeloBase::FormShow();
    listar();
    SearchBox1->setFocus();
}

void TFormLocalizarMensalidade::limitarPesquisa()
{
    PesquisaPorCampo::limitar(cbPesquisar, SearchBox1, TClasseEntityMensalidadeMatriculas::colunas());
}

void TFormLocalizarMensalidade::listar()
{
    FEntity->listarGridQuitar(DataSource1);
    // The lookup shows what tells instalments apart, nothing of a payment.
    static const QHash<QString, QPair<QString, int>> mostradas{{QStringLiteral("ID"), {QStringLiteral("Parcela"), 0}},
        {QStringLiteral("NOME_ALUNO"), {QStringLiteral("Nome"), 30}},
        {QStringLiteral("ID_MATRICULA"), {QStringLiteral("Matricula"), 0}},
        {QStringLiteral("QUANTIDADE_PARCELAS"), {QStringLiteral("Qtde de parcelas"), 0}},
        {QStringLiteral("VALOR_PARCELA"), {QStringLiteral("Valor da parcela"), 0}},
        {QStringLiteral("NUMERO_PARCELA"), {QStringLiteral("Parcelas"), 0}},
        {QStringLiteral("DATA_VENCIMENTO"), {QStringLiteral("Vencimento"), 0}},
        {QStringLiteral("SITUACAO"), {QStringLiteral("Situação"), 0}}};
    SqlDataSet &ds = FEntity->dados();
    // Fields missing from the table are hidden, DATA_PAGAMENTO for example; the others get their
    // label and width. The lookup is case-sensitive, so the names above must match the query's
    // exactly.
    for (int i = 0; i < ds.fieldCount(); ++i) {
        Field &f = ds.field(i);
        const auto it = mostradas.constFind(f.fieldName());
        f.setVisible(it != mostradas.constEnd());
        if (it == mostradas.constEnd())
            continue;
        f.setDisplayLabel(it->first);
        f.setDisplayWidth(it->second);
    }
    // The data set is handed over after visibility, labels and widths are in place, so the grid is
    // bound to the finished columns.
    DataSource1->setDataSet(&ds);
}

// An empty box leaves the present list as it is. Otherwise column and text are set before
// sqlPesquisa runs, and listar goes over the result's columns again.
void TFormLocalizarMensalidade::pesquisar()
{
    const QString texto = SearchBox1->text();
    if (texto.isEmpty())
        return;
    FEntity->getCampo(PesquisaPorCampo::coluna(cbPesquisar)).getValor(texto).sqlPesquisa();
    listar();
}

void TFormLocalizarMensalidade::DBGrid1DblClick()
{
    DataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // Stored before close() because the caller reads it afterwards. A double click while the list
    // is empty has already returned above, leaving the earlier value.
    FCodigoParcela = ds.fieldByName(Tab::MENSALIDADES::ID).asInteger();
    close();
}
