/*
 * Lets the user pick a student and a document model, then fills the model in the editor with that
 * student's data. Showing the window lists the models; clicking one loads its text into
 * RxRichEdit1, and the student lookup leaves the code, enrolment number and name in the form.
 * Generating runs in a fixed order: the rows about the student are read and handed as values to
 * FEntityDocumento, that object then works on the editor's text, and a log event is written last.
 * The same FEntityDocumento serves all these steps, and its list of models also feeds the grid.
 */
#include "Form.Gerar.Documento.Aluno.h"
#include "Botoes.Rodape.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "Classe.Gerar.Documento.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Lista.Modelos.Documento.h"
#include "Painel.Texto.Rico.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include "Tags.Contrato.h"
#include "Valores.Documento.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The current row of a reader, by column name; no row: nothing.
QVariantHash linha(DataSet &ds)
{
    // Stays empty for a reader without rows, so later lookups fall back to empty values. Keys are
    // spelled as the reader names its fields and lookups are case-sensitive; if two columns share
    // a name, the later one replaces the earlier.
    QVariantHash h;
    if (ds.isEmpty())
        return h;
    for (int i = 0; i < ds.fieldCount(); ++i)
        h.insert(ds.field(i).fieldName(), ds.field(i).value());
    return h;
}

// Every row of a reader, first to last.
QList<QVariantHash> linhas(DataSet &ds)
{
    QList<QVariantHash> l;
    for (ds.first(); !ds.eof(); ds.next())
        l << linha(ds);
    // The loop ends past the last row, so the reader is put back on its first one.
    ds.first();
    return l;
}

// A date as the short date text; no date is the zero date.
QString dataTexto(const QVariant &v)
{
    // A null or unreadable value gives an invalid QDate and so the text 30/12/1899; 5 March 2024
    // gives 05/03/2024.
    const QDate d = v.toDate();
    return (d.isValid() ? d : QDate(1899, 12, 30)).toString(u"dd/MM/yyyy"_s);
}

// A null variant, or one that cannot convert to Money, gives a default-constructed Money.
Money dinheiro(const QVariant &v) { return v.value<Money>(); }

// The shortest decimal text with the decimal comma and no grouping: 12,5 and 30.
QString decimal(double valor)
{
    // Fifteen significant digits in 'g' format drop trailing zeros and rounding noise, so 0.1 +
    // 0.2 prints as 0,3. Without OmitGroupSeparator, 1234.5 would come out as 1.234,5 instead of
    // 1234,5.
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'g', 15);
}

} // namespace

// Only builds the window: the grid receives FGrade here, and listar() attaches the data set when
// the window is shown.
TFormGerarDocumento::TFormGerarDocumento(QWidget *parent)
    : TFormModeloBase(parent),
      FEntityDocumento(TClasseEntityGerarDucumento::New()),
      FGrade(std::make_unique<GridModel>(nullptr))
{
    setObjectName(u"FormGerarDocumento"_s);
    setWindowTitle(u"Gerar Documento"_s);
    Panel1->show();
    resize(1000, 650);

    auto *layout = new QHBoxLayout(corpo());
    auto *esquerda = new QVBoxLayout;
    auto *localizar = new QGroupBox(u"Localizar aluno"_s, corpo());
    auto *l1 = new QVBoxLayout(localizar);
    lblAluno = new QLabel(u"Aluno:"_s, localizar);
    lblAluno->setObjectName(u"lblAluno"_s);
    lblAluno->setWordWrap(true);
    btnSelecionarAluno = new QPushButton(u"Selecionar aluno"_s, localizar);
    btnSelecionarAluno->setObjectName(u"btnSelecionarAluno"_s);
    // Buttons in a dialog are auto-default, so Enter in the search box could also press this one.
    btnSelecionarAluno->setAutoDefault(false);
    l1->addWidget(lblAluno);
    l1->addWidget(btnSelecionarAluno);
    esquerda->addWidget(localizar);
    auto *lista = new QGroupBox(u"Lista de Documentos"_s, corpo());
    auto *l2 = new QVBoxLayout(lista);
    edtPesquisa = ListaModelosDocumento::pesquisa(lista, u"Localizar documento"_s);
    l2->addWidget(edtPesquisa);
    DBGrid1 = ListaModelosDocumento::grade(lista, FGrade.get());
    l2->addWidget(DBGrid1, 1);
    esquerda->addWidget(lista, 1);
    auto *colunaEsquerda = new QWidget(corpo());
    colunaEsquerda->setLayout(esquerda);
    colunaEsquerda->setFixedWidth(300);
    layout->addWidget(colunaEsquerda);

    auto *documentos = new QGroupBox(u"Documentos"_s, corpo());
    auto *l3 = new QVBoxLayout(documentos);
    painel = ListaModelosDocumento::painel(documentos, this);
    RxRichEdit1 = painel->editor();
    QFont fonte(u"Tahoma"_s);
    fonte.setPixelSize(11);
    RxRichEdit1->document()->setDefaultFont(fonte);
    l3->addWidget(painel);
    layout->addWidget(documentos, 1);

    const BotoesRodape botao(Panel2, layoutBotoes());
    btnGerarDocumento = botao(u"Gerar documento"_s, "btnGerarDocumento");
    layoutBotoes()->addStretch();
    btnImprimir = botao(u"Imprimir"_s, "btnImprimir");
    btnSalvar = botao(u"Salvar"_s, "btnSalvar");

    conectar(btnSelecionarAluno, &QPushButton::clicked, this, [this] { selecionarAluno(); });
    conectar(edtPesquisa, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    // clicked comes from the mouse, so moving through the grid with the arrow keys does not
    // replace the text in the editor.
    conectar(DBGrid1, &QTableView::clicked, this, [this] { selecionarModelo(); });
    conectar(btnGerarDocumento, &QPushButton::clicked, this, [this] { gerarDocumento(); });
    conectar(btnImprimir, &QPushButton::clicked, this, [this] { painel->ajustarMargensImpressao(); });
    conectar(btnSalvar, &QPushButton::clicked, this, [this] { painel->salvar(); });
}

// Defined here, where GridModel is a complete type, because the header only forward-declares it
// and unique_ptr needs the full type to delete it.
TFormGerarDocumento::~TFormGerarDocumento() = default;

void TFormGerarDocumento::FormShow()
{
    TFormModeloBase::FormShow();
    listar();
}

// Attaches the current list of models to the grid again, then adjusts the columns; called on show
// and after each search.
void TFormGerarDocumento::listar()
{
    FGrade->setDataSet(&FEntityDocumento->listarGridDocumentos());
    ListaModelosDocumento::ajustar(DBGrid1, FGrade.get());
}

void TFormGerarDocumento::pesquisar()
{
    // An empty box sends "%", which in SQL LIKE matches any text, rather than an empty filter.
    FEntityDocumento->selecionarDocumento(edtPesquisa->text().isEmpty() ? u"%"_s : edtPesquisa->text());
    listar();
}

void TFormGerarDocumento::selecionarModelo()
{
    // Cleared first, so an empty list leaves an empty editor. Edits made to the previous text are
    // lost.
    RxRichEdit1->clear();
    DataSet &ds = FEntityDocumento->listarGridDocumentos();
    if (!ds.isEmpty())
        FEntityDocumento->localizarDocumento(ds.fieldByName(u"ID"_s).asInteger(), RxRichEdit1);
}

void TFormGerarDocumento::selecionarAluno()
{
    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(u"Código"_s, u"Nome do aluno"_s, u"CPF"_s, u"Matricula"_s, u"CADASTRO_ALUNO"_s);
    janela.exec();
    // A code of 0 means that nothing was picked.
    if (janela.retornarCdigo() == 0) {
        lblAluno->setText(u"Aluno:"_s); // the student chosen before stays chosen
        return;
    }
    // The three fields change together, so the code, the enrolment and the name belong to the same
    // pick.
    FCodigoAluno = janela.retornarCdigo();
    FMatricula = janela.retornarMatricula();
    FNome = janela.retornarNome();
    lblAluno->setText(u"Matrícula: "_s + QString::number(FMatricula) + u" - Aluno: "_s + FNome);
}

void TFormGerarDocumento::gerarDocumento()
{
    // FCodigoAluno is 0 until a first student is picked. The steps below rely on Abort() not
    // returning.
    if (FCodigoAluno == 0) {
        Msg::warning(u"ATENÇÃO! Nenhum aluno foi selecionado"_s);
        Abort();
    }
    // The values must be in FEntityDocumento before it generates the text.
    carregarDadosDocumento();
    FEntityDocumento->gerarDocumento(RxRichEdit1);
    DataSet &modelos = FEntityDocumento->listarGridDocumentos();
    const QString modelo = modelos.isEmpty() ? QString() : modelos.fieldByName(u"DESCRICAO"_s).asString();
    registrarEvento(u"Gerou o documento de :"_s + modelo + u" para a Matrícula: "_s + QString::number(FMatricula)
        + u" Aluno: "_s + FNome);
}

// Reads the rows by student code or by enrolment number, copies them into hashes, and passes the
// values on to FEntityDocumento. The copies no longer depend on where a reader stands.
void TFormGerarDocumento::carregarDadosDocumento()
{
    iGerarDocumento &d = *FEntityDocumento;
    const QVariantHash aluno = linha(d.localizarDadosAluno(FCodigoAluno));
    const QVariantHash resp = linha(d.localizarDadosResponsavel(FCodigoAluno));
    const QVariantHash m = linha(d.localizarDadosMatricula(FMatricula));
    const QList<QVariantHash> materiaisLinhas = linhas(d.localizarDadosMateriaisEscolares(FMatricula));
    const QList<QVariantHash> turmasLinhas = linhas(d.localizarDadosTurmasAluno(FMatricula));
    const QList<QVariantHash> modulosLinhas = linhas(d.localizarDadosModulosAluno(FMatricula));
    const QVariantHash empresa = linha(d.localizarEmpresa());
    const QVariantHash fin = linha(d.localizarResponsavelFinanceiro(FMatricula));
    const QVariantHash ped = linha(d.localizarResponsavelPedagogico(FMatricula));
    const QVariantHash contato = linha(d.localizarContatoAdicional(FMatricula));
    const QVariantHash restricoes = linha(d.localizarRestricoesMedicas(FMatricula));

    // The materials' text: every piece followed by its separator, the last
    // one too.
    QString materiais;
    Money totalMateriais;
    int quantidadeMateriais = 0;
    for (const QVariantHash &r : materiaisLinhas) {
        // A quantity of 2, the product Livro and a VALOR of 12.5 add "2 Unidade(s) do(a) Livro
        // totalizando R$ 12,5, ". Without rows the text stays empty and the quantity 0.
        materiais += QString::number(r.value(u"QUANTIDADE"_s).toInt()) + u" Unidade(s) do(a) "_s
            + r.value(u"PRODUTO"_s).toString() + u" totalizando R$ "_s
            + decimal(dinheiro(r.value(u"VALOR"_s)).toDouble()) + u", "_s;
        totalMateriais += dinheiro(r.value(u"VALOR_TOTAL"_s));
        quantidadeMateriais += r.value(u"QUANTIDADE"_s).toInt();
    }
    // A missing row and a missing column look alike here: txt gives an empty text, and val an
    // invalid variant that toInt() turns into 0.
    auto txt = [](const QVariantHash &h, const char *c) { return h.value(QLatin1String(c)).toString(); };
    auto val = [](const QVariantHash &h, const char *c) { return h.value(QLatin1String(c)); };
    // Despite their names, these methods take a value, and their calls can be chained.
    d.getNUMERO_CONTRATO(txt(m, "NUMERO_CONTRATO"))
        .getID_ALUNO(val(m, "ID_ALUNO").toInt())
        .getNOME_ALUNO(txt(m, "NOME_ALUNO"))
        .getID_MATRICULA(val(m, "ID").toInt())
        .getPACOTE_ESCOLHIDO(txt(m, "PACOTE"));
    // The general fill, pairing each group of tags with its row, runs before the individual calls
    // below, so those have the last word on a value that both set.
    ValoresDocumento::preencherLinhas(d,
        {{TagsContrato::kMatricula, m}, {TagsContrato::kAluno, aluno}, {TagsContrato::kResponsavel, resp},
            {TagsContrato::kFinanceiro, fin}, {TagsContrato::kPedagogico, ped}, {TagsContrato::kContato, contato},
            {TagsContrato::kRestricoes, restricoes}, {TagsContrato::kEmpresa, empresa}});
    // the values with a rule of their own
    d.getDATA_INICIO_EXTENSO(dataTexto(val(m, "DATA_INICIO_CURSO")))
        .getDATA_TEMINO_EXTENSO(dataTexto(val(m, "DATA_TERMINO_CURSO")))
        .getVENCIMENTO_A_PARTIR_EXTENSO(dataTexto(val(m, "VENCIMENTO_A_PARTIR")))
        .getVALOR_MATRICULA(decimal(dinheiro(val(m, "VALOR_MATRICULA")).toDouble()))
        .getVALOR_MATRICULA_EXTENSO(decimal(dinheiro(val(m, "VALOR_MATRICULA")).toDouble()))
        .getVENCIMENTO_MATRICULA(dataTexto(val(m, "DATA_VENCIMENTO_MATRICULA")))
        .getVENCIMENTO_MATRICULA_EXTENSO(dataTexto(val(m, "DATA_VENCIMENTO_MATRICULA")));
    ValoresDocumento::preencherTurmas(
        d, ValoresDocumento::turmas(turmasLinhas), ValoresDocumento::modulos(modulosLinhas));
    d.getMATERIAIS(materiais).getVALOR_MATERIAIS(totalMateriais).getQUANTIDADE_MATERIAIS(quantidadeMateriais);
    // the guardians' house numbers: a missing row gives the number 0
    const auto numero = [&](const QVariantHash &g) { return QString::number(val(g, "NUMERO").toInt()); };
    d.getNUMERO_RESP_FINANCEIRO(numero(fin)).getNUMERO_RESP_PEDAGOGICO(numero(ped));
}
