/*
 * Replaces a student's unpaid instalments with a new series. A change of row in the student list
 * copies the student, lists the enrolment's instalments and, through the radio buttons, totals and
 * counts them. From there the text fields drive each other: sum or count gives the value per
 * instalment, and that gives the new total. FValorCalculado keeps the last value worked out, which
 * is how one typed by hand is told apart. Saving checks the fields, then passes the listed
 * instalments and the figures to OperacoesMensalidades::renegociar.
 */
#include "Form.Renegociar.Mensalidade.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Operacoes.Mensalidades.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Renegociacao.Mensalidade.h"
#include "Classe.Carne.Mensalidades.h"
#include "Clock.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Form.Mensalidades.Comum.h"
#include "GridModel.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interface.Mensalidades.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// kQuantidade, kMaximo and kSoma are used in two ways: calcularValorParcela throws them while the
// fields are being edited, and sbSalvarClick gives them to Recusa::aviso along with the field at
// fault.
const QString kQuantidade = QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no mínimo 1)");
// The limit in the text comes from the constant that the checks compare with, so message and rule
// change together.
const QString kMaximo = QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no máximo %1)")
                            .arg(OperacoesMensalidades::kMaximoParcelas);
const QString kValorParcela =
    QStringLiteral("ATENÇÃO! Informe o valor de cada nova parcela no campo \"Total por parcela\"");
const QString kSoma =
    QStringLiteral("ATENÇÃO! Informe um valor válido no campo \"Soma de todas as parcelas não pagas\"");

// Unpaid rows in green (due today or later) or red (overdue); the selected
// row grey with black text.
class CoresParcelas : public QStyledItemDelegate
{
public:
    // The window is kept as a plain pointer. That holds because the delegate becomes a child of
    // DBGrid1, which lives inside that window.
    explicit CoresParcelas(const TFormRenegociarMensalidade *janela)
        : QStyledItemDelegate(nullptr), m_janela(janela) { }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option first, text colour included; colours set before this
        // call could be overwritten. An invalid colour from corDaLinha leaves the row as the base
        // class drew it.
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor cor = m_janela->corDaLinha(index.row());
        if (cor.isValid())
            option->palette.setColor(QPalette::Text, cor);
        option->palette.setColor(QPalette::Highlight, QColor(0xC3, 0xC3, 0xC3));
        option->palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    const TFormRenegociarMensalidade *m_janela;
};

// NoFocus keeps Tab and clicks from entering the field, so the user passes over it; its text is
// changed by code, in copiarAluno.
QLineEdit *campoLeitura(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setProperty("somenteLeitura", true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString brl(Money m) { return m.toBrl(); }

// A zero amount shows as an empty field.
void mostrarValor(TEditMoeda *edit, Money valor)
{
    if (valor.isZero())
        edit->clear();
    else
        edit->setValor(valor);
}

} // namespace

TFormRenegociarMensalidade::TFormRenegociarMensalidade(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormRenegociarMensalidade"));
    setWindowTitle(QStringLiteral("Renegociação de mensalidades"));
    resize(1040, 660);

    // The entities and models come before the widgets and connections, because DBGrid1 takes
    // DataSource2 as its model and FEntity->alunos() is the sender of a signal connected below.
    FEntity = TClasseEntityRenegociacaoMensalidade::New();
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    FEntityMatricula = Servicos::criar<iCadastroMatricula>();
    FDataSource_Empresa = new GridModel(nullptr, this);
    FDataSource_Matricula = new GridModel(nullptr, this);
    FDatasource_Renegociacao = new GridModel(nullptr, this);
    DataSource2 = new GridModel(nullptr, this);

    // The pages and the buttons of this window.
    pnlTabCadastro->setText(QStringLiteral("Renegociar"));
    pnlTabConsultar->setText(QStringLiteral("Selecionar"));
    PageControl1->setTabText(PageControl1->indexOf(tsCadastro), QStringLiteral("Renegociar"));
    PageControl1->setTabText(PageControl1->indexOf(tsConsultar), QStringLiteral("Selecionar"));
    sbNovo->setText(QStringLiteral("Nova renegociação"));
    sbSalvar->setText(QStringLiteral("Confirmar renegociação"));
    // A renegotiation is written once: never edited nor deleted, so no
    // buttons and no F4 nor F5.
    sbEditar->hide();
    sbExcluir->hide();
    // The order of these four entries must match the list colunas in pesquisar, which finds the
    // column by the position chosen in cbPesquisar. Position 2, chosen next, is the name.
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID")},
        {QStringLiteral("Matricula"), QStringLiteral("MATRICULAS")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
        {QStringLiteral("CPF"), QStringLiteral("CPF")}});
    cbPesquisar->setCurrentIndex(2);

    // The Renegociar page: the student, the choice, the instalments, the figures.
    auto *pagina = qobject_cast<QVBoxLayout *>(tsCadastro->layout());
    auto *aluno = new QWidget(tsCadastro);
    auto *linhaAluno = new QHBoxLayout(aluno);
    linhaAluno->setContentsMargins(0, 0, 0, 0);
    edtCodigoAluno = campoLeitura(aluno, QStringLiteral("edtCodigoAluno"));
    edtMatricula = campoLeitura(aluno, QStringLiteral("edtMatricula"));
    edtNomeAluno = campoLeitura(aluno, QStringLiteral("edtNomeAluno"));
    edtCPF = campoLeitura(aluno, QStringLiteral("edtCPF"));
    // The number is the stretch: of the spare width the name takes three parts and the CPF one,
    // while the code and the enrolment take none.
    for (const auto &[rotulo, edit, esticar] : {std::tuple{"Código do aluno", edtCodigoAluno, 0},
             {"Matrícula", edtMatricula, 0}, {"Nome do aluno", edtNomeAluno, 3}, {"CPF", edtCPF, 1}}) {
        linhaAluno->addWidget(new QLabel(QString::fromUtf8(rotulo), aluno));
        linhaAluno->addWidget(edit, esticar);
    }
    // The indexes 0 to 4 put these rows at the top of the page, ahead of what its layout already
    // holds. Each index counts on the rows before it having been inserted.
    pagina->insertWidget(0, aluno);

    auto *escolha = new QWidget(tsCadastro);
    auto *linhaEscolha = new QHBoxLayout(escolha);
    linhaEscolha->setContentsMargins(0, 0, 0, 0);
    // Radio buttons with the same parent exclude each other, so checking one unchecks the other.
    // Neither is checked here; escolherMatricula checks rbTodas.
    rbAtrasadas = new QRadioButton(QStringLiteral("Selecionar apensas as mensalidades atrasadas"), escolha);
    rbAtrasadas->setObjectName(QStringLiteral("rbAtrasadas"));
    rbTodas = new QRadioButton(QStringLiteral("Selecionar todas as parcelas não pagas"), escolha);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    linhaEscolha->addWidget(rbAtrasadas);
    linhaEscolha->addWidget(rbTodas);
    linhaEscolha->addStretch();
    pagina->insertWidget(1, escolha);

    pagina->insertWidget(2, new QLabel(QStringLiteral("Parcelas"), tsCadastro));
    DBGrid1 = criarGrade(tsCadastro, QStringLiteral("DBGrid1"));
    DBGrid1->setModel(DataSource2);
    GridModel::bindSelection(DBGrid1, DataSource2);
    // A view does not take ownership of its delegate, so the next line makes the grid its parent
    // and the delegate is deleted with it.
    DBGrid1->setItemDelegate(new CoresParcelas(this));
    DBGrid1->itemDelegate()->setParent(DBGrid1);
    pagina->insertWidget(3, DBGrid1, 1);

    auto *baixo = new QWidget(tsCadastro);
    auto *linhaBaixo = new QHBoxLayout(baixo);
    linhaBaixo->setContentsMargins(0, 0, 0, 0);
    auto *figuras = new QWidget(baixo);
    auto *grade = new QGridLayout(figuras);
    grade->setContentsMargins(0, 0, 0, 0);
    edtSomaParcelas = new TEditMoeda(figuras);
    edtSomaParcelas->setObjectName(QStringLiteral("edtSomaParcelas"));
    edtQtdeParcelas = new QLineEdit(figuras);
    edtQtdeParcelas->setObjectName(QStringLiteral("edtQtdeParcelas"));
    edtTotalPorParcela = new TEditMoeda(figuras);
    edtTotalPorParcela->setObjectName(QStringLiteral("edtTotalPorParcela"));
    edtDataBase = new TEditData(figuras);
    edtDataBase->setObjectName(QStringLiteral("edtDataBase"));
    edtDataBase->setCalendarPopup(true);
    edtMotivo = new QLineEdit(figuras);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    Colunas::limitar(edtMotivo, TClasseEntityRenegociacaoMensalidade::colunas()[QStringLiteral("MOTIVO")]);
    grade->addWidget(new QLabel(QStringLiteral("Soma de todas as parcelas não pagas"), figuras), 0, 0);
    grade->addWidget(edtSomaParcelas, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("em quantas parcelas deseja renegociar?"), figuras), 0, 1);
    grade->addWidget(edtQtdeParcelas, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Total por parcela"), figuras), 0, 2);
    grade->addWidget(edtTotalPorParcela, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Data base de vencimento"), figuras), 0, 3);
    grade->addWidget(edtDataBase, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Motivo"), figuras), 2, 0, 1, 4);
    grade->addWidget(edtMotivo, 3, 0, 1, 4);
    linhaBaixo->addWidget(figuras, 3);

    // The first three figures describe the instalments listed, the ones to be replaced, and are
    // written by exibirResumo. The fourth is the total of the new series and follows the fields
    // through exibirNovoTotal.
    gbInformacoes = new QGroupBox(QStringLiteral("Informações das parcelas"), baixo);
    gbInformacoes->setObjectName(QStringLiteral("gbInformacoes"));
    auto *resumo = new QGridLayout(gbInformacoes);
    lblQtdeParcelas = new QLabel(gbInformacoes);
    lblQtdeParcelas->setObjectName(QStringLiteral("lblQtdeParcelas"));
    lblValorParcela = new QLabel(gbInformacoes);
    lblValorParcela->setObjectName(QStringLiteral("lblValorParcela"));
    lblTotal = new QLabel(gbInformacoes);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotalNovo = new QLabel(gbInformacoes);
    lblTotalNovo->setObjectName(QStringLiteral("lblTotalNovo"));
    resumo->addWidget(new QLabel(QStringLiteral("Qtde de parcelas"), gbInformacoes), 0, 0);
    resumo->addWidget(lblQtdeParcelas, 0, 1);
    resumo->addWidget(new QLabel(QStringLiteral("Valor por parcela"), gbInformacoes), 1, 0);
    resumo->addWidget(lblValorParcela, 1, 1);
    resumo->addWidget(new QLabel(QStringLiteral("Total "), gbInformacoes), 2, 0);
    resumo->addWidget(lblTotal, 2, 1);
    resumo->addWidget(new QLabel(QStringLiteral("Total renegociado"), gbInformacoes), 3, 0);
    resumo->addWidget(lblTotalNovo, 3, 1);
    linhaBaixo->addWidget(gbInformacoes, 1);
    pagina->insertWidget(4, baixo);

    // The student list (Selecionar) moves the four fields and the grid of
    // instalments along, however its current row changes (click, keys, a
    // new search).
    conectar(&FEntity->alunos(), &DataSet::currentChanged, this, [this] {
        copiarAluno();
        escolherMatricula();
    });
    // When the choice changes, both buttons emit toggled, one with true and one with false. Only
    // the checked one lists; without the test the instalments would also be listed by the choice
    // just left.
    conectar(rbAtrasadas, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            selecionarParcelas(true);
    });
    conectar(rbTodas, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            selecionarParcelas(false);
    });
    // The new value is worked out as the count is typed, left and confirmed.
    conectar(edtQtdeParcelas, &QLineEdit::textChanged, this, [this] { calcularValorParcela(); });
    // Leaving the field runs the check even if its text did not change, so an unusable count is
    // reported again at that point.
    conectar(edtQtdeParcelas, &QLineEdit::editingFinished, this, [this] { calcularValorParcela(); });
    // And again whenever the sum changes.
    conectar(edtSomaParcelas, &QLineEdit::textChanged, this, [this] { recalcularSeLegivel(); });
    conectar(edtTotalPorParcela, &QLineEdit::textChanged, this, [this] { exibirNovoTotal(); });
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { FEntity->exportar(); });
}

TFormRenegociarMensalidade::~TFormRenegociarMensalidade() = default;

void TFormRenegociarMensalidade::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // Comes after the base class's FormShow, so the two hidden buttons end up disabled whatever
    // state it gave them.
    sbEditar->setEnabled(false);
    sbExcluir->setEnabled(false);
    // The list starts empty: no student has the code 0.
    FEntity->selecionarAlunosMatriculas(QStringLiteral("ID"), QStringLiteral("0"), DataSource1);
    // With no student in the list these two calls empty the four fields and ask for the
    // instalments of enrolment 0.
    copiarAluno();
    escolherMatricula();
    edtDataBase->setDate(Clock::today());
    // Loads the company's data that imprimir later puts on the booklet.
    FEntityEmpresa->listarGrid(FDataSource_Empresa);
    FEntity->listarGrid(FDatasource_Renegociacao);
}

// ------------------------------------------------------------ choosing

bool TFormRenegociarMensalidade::haAlunos()
{
    // active() is asked first, so isEmpty is only put to an open data set. Methods that read
    // fields of the current student check this beforehand.
    SqlDataSet &ds = FEntity->alunos();
    return ds.active() && !ds.isEmpty();
}

bool TFormRenegociarMensalidade::haParcelas()
{
    // The same test for the instalments. When it is false there is nothing to divide, and the
    // calculations leave the value per instalment alone.
    SqlDataSet &ds = FEntity->mensalidades();
    return ds.active() && !ds.isEmpty();
}

int TFormRenegociarMensalidade::matriculaAtual()
{
    // Reads the current row, so it needs one: both callers, escolherMatricula and
    // selecionarParcelas, return early when haAlunos is false.
    return FEntity->alunos().fieldByName(Tab::VISUALIZAR_ALUNOS_MATRIC_001::MATRICULAS).asInteger();
}

const Colunas::Coluna *TFormRenegociarMensalidade::colunaPesquisada(const QString &campo) const
{
    // The students with their enrolments are searched, not the renegotiations.
    return TClasseEntityRenegociacaoMensalidade::colunasAlunos().procurar(campo);
}

void TFormRenegociarMensalidade::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    static const QStringList colunas{
        QStringLiteral("ID"), QStringLiteral("MATRICULAS"), QStringLiteral("NOME"), QStringLiteral("CPF")};
    // An empty search text leaves the present list untouched. The range test also covers -1, the
    // index of a combo box with nothing chosen.
    if (SearchBox2->text().isEmpty() || item < 0 || item >= colunas.size())
        return;
    FEntity->selecionarAlunosMatriculas(colunas.at(item), SearchBox2->text(), DataSource1);
    // Called here as well as by currentChanged: when the search finds nobody, they clear the
    // student's fields and the grid of instalments.
    copiarAluno();
    escolherMatricula();
}

void TFormRenegociarMensalidade::copiarAluno()
{
    if (!haAlunos()) {
        for (QLineEdit *e : {edtCodigoAluno, edtMatricula, edtNomeAluno, edtCPF})
            e->clear();
        return;
    }
    SqlDataSet &ds = FEntity->alunos();
    edtCodigoAluno->setText(ds.fieldByName(Tab::MATRICULA::ID).asString());
    edtMatricula->setText(ds.fieldByName(Tab::VISUALIZAR_ALUNOS_MATRIC_001::MATRICULAS).asString());
    edtNomeAluno->setText(ds.fieldByName(Tab::VISUALIZAR_ALUNOS_MATRIC_001::NOME).asString());
    edtCPF->setText(ds.fieldByName(Tab::VISUALIZAR_ALUNOS_MATRIC_001::CPF).asString());
}

void TFormRenegociarMensalidade::escolherMatricula()
{
    if (!haAlunos()) {
        // No student: no instalments either.
        FMatriculaListada = 0;
        FEntity->selecionarMensalidadesNaoPagas(0, DataSource2);
        return;
    }
    const int matricula = matriculaAtual();
    // FMatriculaListada, FAlunoListado and FNomeListado record whose instalments are in the grid.
    // gravarRegistro builds its request from them, so they must be set wherever another student's
    // instalments are listed.
    FMatriculaListada = matricula;
    // In the student list ID is the student's code and MATRICULAS the enrolment number; the
    // request carries both, and they must not be exchanged.
    FAlunoListado = FEntity->alunos().fieldByName(QStringLiteral("ID")).asInteger();
    FNomeListado = FEntity->alunos().fieldByName(QStringLiteral("NOME")).asString();
    FEntity->selecionarMensalidadesNaoPagas(matricula, DataSource2);
    // Checking the choice lists again and works the figures out; when it was
    // already checked, the figures wait for "Nova renegociação".
    rbTodas->setChecked(true);
    const QString numero = QString::number(matricula);
    // In FEntityMatricula the column ID holds the enrolment number, unlike the ID of the student
    // list. The row found is the one imprimir passes to the booklet.
    FEntityMatricula->getCampo(QStringLiteral("ID")).getValor(numero).sqlPesquisaEstatica();
    FEntityMatricula->listarGrid(FDataSource_Matricula);
    // "Exportar" then writes this enrolment's renegotiations.
    FEntity->getCampo(QStringLiteral("MATRICULA")).getValor(numero).sqlPesquisaEstatica();
    FEntity->listarGrid(FDatasource_Renegociacao);
}

void TFormRenegociarMensalidade::selecionarParcelas(bool soAtrasadas)
{
    if (!haAlunos())
        return;
    FMatriculaListada = matriculaAtual();
    FAlunoListado = FEntity->alunos().fieldByName(QStringLiteral("ID")).asInteger();
    FNomeListado = FEntity->alunos().fieldByName(QStringLiteral("NOME")).asString();
    // The enrolment number goes in beforehand, because the two calls below receive only the model
    // to fill.
    FEntity->getValor(QString::number(FMatriculaListada));
    if (soAtrasadas)
        FEntity->selecionarMensalidadesAtrasadas(DataSource2);
    else
        FEntity->selecionarMensalidadesNaoPagas(DataSource2);
    // The sum is written while the count field may still hold the number of the previous list, so
    // the value worked out at that moment can be provisional. contarParcelas then sets the new
    // count, which works it out again. exibirResumo comes last, since it prints what the other two
    // stored.
    totalizarParcelas();
    contarParcelas();
    exibirResumo();
}

// ------------------------------------------------------------ figures

void TFormRenegociarMensalidade::totalizarParcelas()
{
    SqlDataSet &ds = FEntity->mensalidades();
    Money soma;
    Money ultima;
    if (ds.active()) {
        // The loop runs up to fetchedCount, so rows not yet fetched would be missing from the sum.
        ds.fetchAll();
        const int coluna = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).index();
        for (int r = 0; r < ds.fetchedCount(); ++r) {
            const QVariant v = ds.rowValue(r, coluna);
            // A null amount counts as zero. After the loop ultima holds the last row's amount, not
            // an average: rows of 100,00, 100,00 and 80,00 give a sum of 280,00 and a previous
            // value of 80,00.
            ultima = v.isNull() ? Money() : v.value<Money>();
            soma += ultima;
        }
    }
    FValorTotalParcelasAnteriores = soma;
    FValorParcelaAnterior = ultima;
    // The sum's change works the value out (recalcularSeLegivel); with no
    // row there is nothing to split and the field stays empty.
    edtSomaParcelas->setValor(soma);
    if (!haParcelas()) {
        mostrarValor(edtTotalPorParcela, Money());
        // The emptied text is stored as the calculated one, so valorDigitadoAposCalculo does not
        // take the cleared field for a value typed by hand.
        FValorCalculado = edtTotalPorParcela->text();
    }
}

void TFormRenegociarMensalidade::contarParcelas()
{
    SqlDataSet &ds = FEntity->mensalidades();
    const int n = ds.active() ? ds.recordCount() : 0;
    // A changed text works the new value out again (calcularValorParcela).
    edtQtdeParcelas->setText(QString::number(n));
    FQtdeParcelasAnteriores = n;
}

void TFormRenegociarMensalidade::exibirResumo()
{
    // Shows the stored figures without reading the data set, so totalizarParcelas and
    // contarParcelas must have run for the present list.
    lblQtdeParcelas->setText(QString::number(FQtdeParcelasAnteriores));
    lblValorParcela->setText(brl(FValorParcelaAnterior));
    lblTotal->setText(brl(FValorTotalParcelasAnteriores));
    exibirNovoTotal();
}

void TFormRenegociarMensalidade::calcularValorParcela()
{
    // Must stay ahead of the checks below: with no instalments contarParcelas writes 0 in the
    // count field, which would otherwise raise kQuantidade.
    if (!haParcelas())
        return;
    Money total;
    if (!TEditMoeda::lerValor(edtSomaParcelas->text(), &total))
        throw Exception(kSoma);
    bool ok = false;
    // toInt reports failure for empty text as well as for letters, so a field cleared while typing
    // also ends in kQuantidade.
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    if (!ok || n < 1)
        throw Exception(kQuantidade);
    if (n > OperacoesMensalidades::kMaximoParcelas)
        throw Exception(kMaximo);
    // Whole cents each; the cents left over go on the last instalment
    // (100,00 in three: 33,33, 33,33 and 33,34), shown in the new total.
    const QList<Money> serie = OperacoesMensalidades::dividir(total, n);
    edtTotalPorParcela->setValor(serie.first());
    // setValor already triggers exibirNovoTotal through textChanged, but at that moment
    // FValorCalculado is still the old text and the value passes for a typed one: 100,00 in three
    // would show 99,99. Storing the text and calling exibirNovoTotal again brings the total to
    // 100,00. A value typed by hand before is replaced here.
    FValorCalculado = edtTotalPorParcela->text();
    exibirNovoTotal();
}

void TFormRenegociarMensalidade::recalcularSeLegivel()
{
    // The quiet way into calcularValorParcela: it tests the same conditions beforehand and gives
    // up without a message, so a half-typed sum raises nothing. A condition added there has to be
    // added here too.
    bool ok = false;
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    if (!haParcelas() || !ok || n < 1 || n > OperacoesMensalidades::kMaximoParcelas
        || !TEditMoeda::lerValor(edtSomaParcelas->text(), nullptr))
        return;
    calcularValorParcela();
}

bool TFormRenegociarMensalidade::valorDigitadoAposCalculo() const
{
    // Compares texts, not amounts. If 33,33 was worked out and 35,00 is typed, the answer is true;
    // typing 33,33 back makes it false again.
    return edtTotalPorParcela->text() != FValorCalculado;
}

void TFormRenegociarMensalidade::exibirNovoTotal()
{
    bool ok = false;
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    Money total, valor;
    // An unusable count only blanks the total. This runs on each change of the value, where an
    // exception would interrupt the typing.
    if (!ok || n < 1 || n > OperacoesMensalidades::kMaximoParcelas) {
        lblTotalNovo->clear();
        return;
    }
    // A typed value is multiplied by the count: 35,00 in three gives 105,00. A calculated one is
    // not, as 3 x 33,33 would lose a cent of 100,00; the sum itself is shown instead.
    if (valorDigitadoAposCalculo()) {
        if (!TEditMoeda::lerValor(edtTotalPorParcela->text(), &valor)) {
            lblTotalNovo->clear();
            return;
        }
        total = valor.roundedToCents() * n;
    } else {
        if (!TEditMoeda::lerValor(edtSomaParcelas->text(), &total)) {
            lblTotalNovo->clear();
            return;
        }
        total = total.roundedToCents();
    }
    lblTotalNovo->setText(brl(total));
}

QColor TFormRenegociarMensalidade::corDaLinha(int linha) const
{
    DataSet *ds = DataSource2->dataSet();
    // The delegate asks for a colour whenever it prepares a cell, so a missing or closed data set
    // and a row not yet fetched must be answered too. The empty QColor is invalid, which the
    // delegate reads as no colour of its own.
    if (!ds || !ds->active() || linha >= ds->fetchedCount())
        return {};
    const QString situacao = ds->rowValue(linha, ds->fieldByName(Tab::MENSALIDADES::SITUACAO).index()).toString();
    if (situacao != SituacaoParcela::aberta())
        return {};
    const QDate vencimento = ds->rowValue(linha, ds->fieldByName(Tab::MENSALIDADES::DATA_VENCIMENTO).index()).toDate();
    // The comparison is strict, so an instalment due today is still green and turns red tomorrow.
    return vencimento < Clock::today() ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x80, 0x00);
}

// ------------------------------------------------------------ buttons

void TFormRenegociarMensalidade::sbNovoClick()
{
    // Without a student the click does nothing at all; the base class is not called, so no new
    // record is begun.
    if (!haAlunos())
        return;
    TFormModeloBaseCadastros::sbNovoClick();
    totalizarParcelas();
    contarParcelas();
    // Asked for explicitly because QLineEdit emits no textChanged when the text set equals the one
    // already there; with the same sum and count nothing else would work the value out.
    recalcularSeLegivel();
    exibirResumo();
}

void TFormRenegociarMensalidade::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    FEntity->cancelar();
}

void TFormRenegociarMensalidade::sbSalvarClick()
{
    // Refused before anything is written: no series of fewer than one
    // instalment, none of no value, no record without its sum.
    bool ok = false;
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    // None of these checks is followed by a return: they rely on Recusa::aviso not coming back,
    // and the lines below take the fields as valid.
    if (!ok || n < 1)
        Recusa::aviso(kQuantidade, edtQtdeParcelas);
    if (n > OperacoesMensalidades::kMaximoParcelas)
        Recusa::aviso(kMaximo, edtQtdeParcelas);
    Money soma;
    // A negative sum is refused here but zero is let through. The value worked out from zero is
    // itself zero, so it is refused further down unless another was typed.
    if (!TEditMoeda::lerValor(edtSomaParcelas->text(), &soma) || soma < Money())
        Recusa::aviso(kSoma, edtSomaParcelas);
    // Worked out once more from what the fields hold now, unless the value
    // was typed by hand since the last working out.
    if (!valorDigitadoAposCalculo())
        recalcularSeLegivel();
    // Read only after the recalculation above, so that the value tested is the one gravarRegistro
    // will send. A sum too small for the count also stops here: 0,01 in three leaves 0,00 for the
    // first instalment.
    Money valor;
    if (!TEditMoeda::lerValor(edtTotalPorParcela->text(), &valor) || valor <= Money())
        Recusa::aviso(kValorParcela, edtTotalPorParcela);
    // The record, the deletions and the series: the renegotiation's own
    // operation, opened only once its values are read. The window's pending
    // record gives way to the list as stored.
    gravarRegistro();
    FEntity->cancelar();
    FEntity->atualizar();
    // Reached only if gravarRegistro did not throw; after a failure the message, the buttons and
    // the page stay as they were.
    lblOperacao->setText(QStringLiteral("Operação > Operação realizada com sucesso!"));
    definirBotoes(true, false, true, true, false);
    definirEdicao(false);
    mostrarPagina(false);
    // Repeated after definirBotoes, for the same reason as in FormShow.
    sbEditar->setEnabled(false);
    sbExcluir->setEnabled(false);
    // The grid and "Informações das parcelas" show the enrolment's open
    // rows as they are now: the new series.
    if (haAlunos()) {
        // Lists all unpaid instalments even if rbAtrasadas is checked, so those not yet overdue
        // appear as well. The figures are then taken from this new list and replace the ones just
        // saved.
        FEntity->selecionarMensalidadesNaoPagas(FMatriculaListada, DataSource2);
        totalizarParcelas();
        contarParcelas();
        exibirResumo();
    }
}

void TFormRenegociarMensalidade::gravarRegistro()
{
    // Exactly the instalments listed now are replaced.
    FListaParcelas.clear();
    SqlDataSet &ds = FEntity->mensalidades();
    if (ds.active()) {
        // An instalment not fetched would be missing from the request, although it belongs to the
        // list being replaced. The IDs go into FListaParcelas, emptied above so that none remain
        // from an earlier save.
        ds.fetchAll();
        const int coluna = ds.fieldByName(Tab::MATRICULA::ID).index();
        for (int r = 0; r < ds.fetchedCount(); ++r)
            FListaParcelas << ds.rowValue(r, coluna).toInt();
    }
    OperacaoMensalidade::Renegociacao pedido;
    pedido.idAluno = FAlunoListado;
    pedido.nomeAluno = FNomeListado;
    pedido.idMatricula = FMatriculaListada;
    pedido.motivo = edtMotivo->text();
    pedido.parcelas = FListaParcelas;
    // The three previous figures are those stored by totalizarParcelas and contarParcelas when the
    // instalments were listed; they are not computed again here.
    pedido.quantidadeAnterior = FQtdeParcelasAnteriores;
    pedido.valorParcelaAnterior = FValorParcelaAnterior;
    pedido.valorTotalAnterior = FValorTotalParcelasAnteriores;
    // Converted without a test, because sbSalvarClick has already refused a count that is
    // unreadable or out of range. A new caller would have to check it first.
    pedido.quantidade = edtQtdeParcelas->text().trimmed().toInt();
    pedido.valorParcela = MensalidadesUi::valorDigitado(edtTotalPorParcela);
    pedido.valorTotal = MensalidadesUi::valorDigitado(edtSomaParcelas);
    // Tells renegociar whether valorParcela was typed over. The amounts alone can disagree: for
    // 100,00 in three, valorParcela is 33,33 and valorTotal 100,00, though three times the first
    // is 99,99.
    pedido.valorDigitado = valorDigitadoAposCalculo();
    pedido.vencimento = edtDataBase->date();
    OperacoesMensalidades::renegociar(pedido);
}

void TFormRenegociarMensalidade::imprimir()
{
    // The booklet of the instalments listed, without the PIX key's QR code.
    auto ativo = [](DataSet &ds) { return ds.active() ? &ds : nullptr; };
    // dados holds plain pointers to data sets that stay with the entities. ativo turns a closed
    // one into a null pointer, so the booklet is handed only open data sets.
    DadosCarne dados;
    dados.parcelas = ativo(FEntity->mensalidades());
    dados.empresa = ativo(FEntityEmpresa->dados());
    dados.matricula = ativo(FEntityMatricula->dados());
    dados.comPix = false;
    TCarneMensalidades::New()->visualizar(this, dados);
}
