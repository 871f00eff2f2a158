/*
 * Lists the bills to pay and lets the user enter, edit, delete and settle them, on top of the base
 * register window. The constructor builds the fields and binds one entity to the base;
 * preencherCampos carries the entity's row to the fields, and gravarRegistro carries the fields
 * back and saves them. The button overrides add two pieces of state to the base's own: whether the
 * paid/unpaid combo is enabled, and whether the monthly repetition is offered, which happens for a
 * new bill alone. The list's colours come from a delegate that asks corDaLinha about each row it
 * paints.
 */
#include "Form.Contas.APagar.h"
#include "Edit.Data.h"
#include "Colunas.Banco.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Contas.APagar.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Form.Quitar.Conta.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These two words are the combo's items and also the values compared with the SITUACAO column. The
// spelling must match in both places, or findText in preencherCampos finds nothing and corDaLinha
// falls back to black.
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NAO");

// Draws each row's text in the colour its bill's state gives it, selected
// or not (the selection keeps its light grey background).
class CoresContas : public QStyledItemDelegate
{
public:
    // The window is borrowed, not owned. The delegate starts without a parent; the constructor
    // below gives it to the grid.
    explicit CoresContas(const TFormContasAPagar *janela) : QStyledItemDelegate(nullptr), m_janela(janela) { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call goes first because it fills the option from the model, text colour
        // included, and could replace a colour set earlier.
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor cor = m_janela->corDaLinha(index.row());
        option->palette.setColor(QPalette::Text, cor);
        option->palette.setColor(QPalette::HighlightedText, cor);
    }

private:
    const TFormContasAPagar *m_janela;
};

// The edit is created without a parent; each caller passes it straight to adicionarControle.
QLineEdit *campoData(const QString &nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(nome);
    TEditData::preparar(e);
    e->setMaximumWidth(110);
    return e;
}

TEditMoeda *campoMoeda(const QString &nome)
{
    auto *e = new TEditMoeda;
    e->setObjectName(nome);
    e->setMaximumWidth(160);
    return e;
}

} // namespace

TFormContasAPagar::TFormContasAPagar(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormContasAPagar"));
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    resize(900, 600);
    const Colunas::Tabela &colunas = TClasseEntityContasAPagar::colunas();

    edtCodigo = adicionarCampo(QStringLiteral("Código"), QStringLiteral("edtCodigo"));
    somenteLeitura(edtCodigo);
    edtConta =
        adicionarCampo(QStringLiteral("Conta"), QStringLiteral("edtConta"), colunas[QStringLiteral("CONTA")], true);
    edtVencimento = campoData(QStringLiteral("edtVencimento"));
    adicionarControle(QStringLiteral("Vencimento"), edtVencimento);
    edtValor = campoMoeda(QStringLiteral("edtValor"));
    adicionarControle(QStringLiteral("Valor"), edtValor);
    edtJuros = adicionarCampo(QStringLiteral("Juros"), QStringLiteral("edtJuros"));
    edtJuros->setMaximumWidth(160);
    edtMulta = campoMoeda(QStringLiteral("edtMulta"));
    adicionarControle(QStringLiteral("Multa"), edtMulta);
    edtDesconto = campoMoeda(QStringLiteral("edtDesconto"));
    adicionarControle(QStringLiteral("Desconto"), edtDesconto);
    edtAcrescimo = campoMoeda(QStringLiteral("edtAcrescimo"));
    adicionarControle(QStringLiteral("Acréscimo"), edtAcrescimo);
    edtValorTotal = campoMoeda(QStringLiteral("edtValorTotal"));
    adicionarControle(QStringLiteral("Valor total"), edtValorTotal);
    edtDataPagamento = campoData(QStringLiteral("edtDataPagamento"));
    adicionarControle(QStringLiteral("Data de pagamento"), edtDataPagamento);
    edtSituacao = new QComboBox;
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->addItems({kSim, kNao});
    // Index -1 shows a blank combo, so a window with no bill loaded claims neither SIM nor NAO.
    edtSituacao->setCurrentIndex(-1);
    edtSituacao->setMaximumWidth(110);
    adicionarControle(QStringLiteral("Pago"), edtSituacao);
    edtObservacao = adicionarCampo(
        QStringLiteral("Observação"), QStringLiteral("edtObservacao"), colunas[QStringLiteral("OBS")], true);
    edtDataCadastro = campoData(QStringLiteral("edtDataCadastro"));
    adicionarControle(QStringLiteral("Data de cadastro"), edtDataCadastro);

    GroupBox1 = new QGroupBox;
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *repetir = new QVBoxLayout(GroupBox1);
    repetir->addWidget(new QLabel(QStringLiteral("Repetir esta conta até:"), GroupBox1));
    DatePicker2 = new QDateEdit(GroupBox1);
    DatePicker2->setObjectName(QStringLiteral("DatePicker2"));
    DatePicker2->setDisplayFormat(QStringLiteral("MM/yyyy"));
    DatePicker2->setCalendarPopup(true);
    DatePicker2->setMaximumWidth(140);
    repetir->addWidget(DatePicker2);
    CheckBox1 = new QCheckBox(QStringLiteral("Incluir esta contas em um determinado período"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    repetir->addWidget(CheckBox1);
    adicionarControle(QString(), GroupBox1);
    // Stays disabled until sbNovoClick, the one place that enables it.
    GroupBox1->setEnabled(false);
    definirPrimeiroCampo(edtConta);

    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Conta"), QStringLiteral("CONTA")}});
    // The box takes what the column searched holds.
    auto limitarPesquisa = [this] {
        // Index 0 means ID because definirPesquisa lists "Código" first. Reordering that list
        // without changing this test would apply one column's limit to the other's search.
        CaixaPesquisa::limitar(SearchBox2,
            TClasseEntityContasAPagar::colunas()[cbPesquisar->currentIndex() == 0 ? QStringLiteral("ID")
                                                                                  : QStringLiteral("CONTA")]);
    };
    // Connected before the index is set below, so the change to index 1 already runs
    // limitarPesquisa and the box starts with CONTA's limit.
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, limitarPesquisa);
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("contas_a_pagar"), QStringLiteral("frxDB_ContasAPagar"));

    SpeedButton3 = new QPushButton(QStringLiteral("Quitar conta"), Panel2);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(QStringLiteral("Quitar a conta selecionada"));
    SpeedButton3->setFocusPolicy(Qt::NoFocus);
    layoutBotoes()->addWidget(SpeedButton3);
    conectar(SpeedButton3, &QPushButton::clicked, this, &TFormContasAPagar::quitarConta);

    // Leaving "Valor" (Enter included) proposes it as the total to pay.
    conectar(edtValor, &QLineEdit::editingFinished, this, [this] {
        // editingFinished can also come from a field that is just being viewed, and setText works
        // on read-only edits, so without this test passing through "Valor" would replace the total
        // shown. The total is a plain copy: interest, fine and discount are not added here.
        if (!edtValor->isReadOnly())
            edtValorTotal->setText(edtValor->text());
    });

    DBGrid2->setItemDelegate(new CoresContas(this));
    // setItemDelegate does not take ownership, so the grid is made the parent and deletes the
    // delegate with itself.
    DBGrid2->itemDelegate()->setParent(DBGrid2);

    FEntity = TClasseEntityContasAPagar::New();
    // The base receives a plain pointer while FEntity keeps the object alive. Putting another
    // entity in FEntity would need a new call to vincularEntidade.
    vincularEntidade(FEntity.get());
}

TFormContasAPagar::~TFormContasAPagar() = default;

// Called while the list is painted, so it must cope with any row number and with no data set at
// all: whatever it cannot judge is black.
QColor TFormContasAPagar::corDaLinha(int linha) const
{
    DataSet *ds = DataSource1->dataSet();
    if (!ds || linha < 0 || linha >= ds->fetchedCount())
        return Qt::black;
    const Field *situacao = ds->findField(QStringLiteral("SITUACAO"));
    const Field *vencimento = ds->findField(QStringLiteral("VENCIMENTO"));
    if (!situacao || !vencimento)
        return Qt::black;
    // The row is read by its number and not through the current record, because painting asks
    // about many rows while the user stays on one.
    const QString s = ds->rowValue(linha, situacao->index()).toString();
    // Paid is decided before the dates, so a paid bill is blue even when its due date has passed.
    if (s == kSim)
        return QColor(0, 0, 255);
    const QDate v = ds->rowValue(linha, vencimento->index()).toDate();
    // With today at 10 March, an open bill due on the 11th is green, one due on the 9th is red,
    // and one due on the 10th passes both tests and stays black, as does an open bill without a
    // due date.
    if (s == kNao && !ZeroDate::isNoDate(v)) {
        if (v > Clock::today())
            return QColor(0, 128, 0);
        if (v < Clock::today())
            return QColor(255, 0, 0);
    }
    return Qt::black;
}

// Each showing starts in viewing state: the combo locked, the repetition cleared and disabled.
void TFormContasAPagar::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    edtSituacao->setEnabled(false);
    limparRepeticao();
}

// Fills the fields from the entity's row. When LeituraLinha reports no row, campo returns null and
// the helpers blank their fields, so nothing of the previous bill remains on screen.
void TFormContasAPagar::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto campo = [&](const char *nome) -> Field * {
        return linha ? &ds.fieldByName(QString::fromLatin1(nome)) : nullptr;
    };
    auto texto = [&](const char *nome) {
        Field *f = campo(nome);
        return f ? f->asString() : QString();
    };
    auto valor = [&](TEditMoeda *edit, const char *nome) {
        Field *f = campo(nome);
        edit->setValor(f ? f->asMoney() : Money());
    };
    auto dataCampo = [&](QLineEdit *edit, const char *nome) {
        Field *f = campo(nome);
        edit->setText(f ? Datas::paraTexto(f->asDate()) : QString());
    };
    edtCodigo->setText(texto("ID"));
    edtConta->setText(texto("CONTA"));
    dataCampo(edtVencimento, "VENCIMENTO");
    valor(edtValor, "VALOR");
    Field *juros = campo("JUROS");
    // Interest is a plain number, not money: up to 15 significant digits with a decimal comma, so
    // 2.5 shows as "2,5" and a null column as "0". The test on linha also guards juros, which is
    // null when there is no row.
    edtJuros->setText(linha ? QString::number(juros->isNull() ? 0.0 : juros->asFloat(), 'g', 15)
                                  .replace(QLatin1Char('.'), QLatin1Char(','))
                            : QString());
    valor(edtMulta, "MULTA");
    valor(edtDesconto, "DESCONTO");
    valor(edtAcrescimo, "ACRESCIMO");
    valor(edtValorTotal, "VALOR_TOTAL");
    dataCampo(edtDataPagamento, "DATA_PAGAMENTO");
    // A text that is neither SIM nor NAO gives -1 from findText, which leaves the combo blank.
    edtSituacao->setCurrentIndex(edtSituacao->findText(texto("SITUACAO")));
    edtObservacao->setText(texto("OBS"));
    dataCampo(edtDataCadastro, "DATA_CADASTRO");
}

void TFormContasAPagar::gravarRegistro()
{
    // A paid bill needs the day it was paid, before anything else is read.
    if (edtSituacao->currentText() == kSim && !Datas::deTexto(edtDataPagamento->text()).isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de pagamento valida"), edtDataPagamento);
    // Despite their names, these calls hand the edits to the entity. Nothing is stored until one
    // of the two calls below.
    FEntity->getCONTA(edtConta)
        .getDATA_CADASTRO(edtDataCadastro)
        .getVENCIMENTO(edtVencimento)
        .getVALOR(edtValor)
        .getJUROS(edtJuros)
        .getMULTA(edtMulta)
        .getDESCONTO(edtDesconto)
        .getACRESCIMO(edtAcrescimo)
        .getVALOR_TOTAL(edtValorTotal)
        .getDATA_PAGAMENTO(edtDataPagamento)
        .getSITUACAO(edtSituacao)
        .getOBS(edtObservacao);
    // The date passed on carries a day too, although the picker displays just month and year;
    // limparRepeticao starts it at today's date.
    if (CheckBox1->isChecked())
        FEntity->gerarContasMultiplasContas(DatePicker2->date());
    else
        FEntity->gravar();
    // The fields now show the row saved (a series' last).
    registrarEvento(QStringLiteral("Salvou / Editou os dados da conta: ") + contaAtual());
}

// A new bill is the one case that may be repeated, so the repetition box opens here and the edit
// path clears it.
void TFormContasAPagar::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtSituacao->setEnabled(true);
    GroupBox1->setEnabled(true);
    registrarEvento(QStringLiteral("Iniciou o processo para cadastrar uma nova conta"));
}

// The repetition is cleared after the base has done its part, because gravarRegistro still needs
// CheckBox1 and DatePicker2 to choose between one bill and a series.
void TFormContasAPagar::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    edtSituacao->setEnabled(false);
    limparRepeticao();
}

void TFormContasAPagar::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtSituacao->setEnabled(true);
    // An existing bill must be saved as a single row; a box left checked would send it down the
    // series path in gravarRegistro.
    limparRepeticao();
    registrarEvento(QStringLiteral("Preparando para editar os dados da conta: ") + contaAtual());
}

void TFormContasAPagar::sbExcluirClick()
{
    // Taken before the delete, since afterwards the fields may show another row and the log would
    // name the wrong bill.
    const QString conta = contaAtual();
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    edtSituacao->setEnabled(false);
    mostrarPagina(false);
    limparRepeticao();
    // The question comes before the operation opens; the row and its log
    // line go together; a "no" deletes and logs nothing.
    if (!FEntity->opConfirmarExclusao())
        return;
    // Declared outside the block so that the success label is written after the commit, and just
    // when a row was really deleted.
    bool excluiu = false;
    {
        Database::Transaction operacao;
        excluiu = FEntity->opExcluir();
        if (excluiu)
            registrarEvento(QStringLiteral("Excluiu os dados da conta: ") + conta);
        operacao.commit();
    }
    if (excluiu)
        lblOperacao->setText(QStringLiteral("Operação > Registro excluído com sucesso"));
}

void TFormContasAPagar::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    edtSituacao->setEnabled(false);
    limparRepeticao();
}

// Returns the repetition to its idle state: an unchecked box makes gravarRegistro save one bill,
// and the date starts again from today.
void TFormContasAPagar::limparRepeticao()
{
    CheckBox1->setChecked(false);
    DatePicker2->setDate(Clock::today());
    GroupBox1->setEnabled(false);
}

// Opens the settlement window for the current row. With the list closed or empty there is nothing
// to settle, and the click is ignored.
void TFormContasAPagar::quitarConta()
{
    SqlDataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // The test is "not NAO" rather than "is SIM", so a blank state is also treated as not open.
    if (ds.fieldByName(Tab::CONTAS_A_PAGAR::SITUACAO).asString() != kNao)
        Recusa::aviso(QStringLiteral("ATENÇÃO! A Conta selecionada já esta conta já esta quitada"));
    TFormQuitarConta janela(this);
    // The dialog works on this same entity, not on a copy. Entity and amount are both set before
    // exec, which blocks until the dialog closes.
    janela.getEntidade(FEntity);
    janela.ValorConta(ds.fieldByName(Tab::CONTAS_A_PAGAR::VALOR_TOTAL).asMoney());
    janela.exec();
}

// Built from the fields, not from the data set, as in "12 ALUGUEL"; call it while the fields still
// show the bill meant.
QString TFormContasAPagar::contaAtual() const { return edtCodigo->text() + QLatin1Char(' ') + edtConta->text(); }
