/*
 * Runs the contract page of the selected enrolment: fills a template with values from the database
 * and prints, saves or exports the result. Both generators follow the same path: look for an
 * existing contract, call inserir() if there is none, load the values into FEntitycontrato, write
 * in a transaction, then produce the text in the editor or the Word document. Printing, PDF and
 * saving work on whatever the editor holds at the time. The enrolment comes from FContexto at each
 * action, and a number of 0 makes the action return at once. The window's title reports
 * generating, printing and saving.
 */
#include "Pagina.Contrato.h"
#include "Contexto.Aluno.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Factory.h"
#include "Form.Tags.Contrato.h"
#include "Interface.Armazenar.Contrato.h"
#include "Interface.Cadastro.Gerar.Contrato.h"
#include "Interfaces.Routes.h"
#include "Painel.Texto.Rico.h"
#include "Registrar.Evento.h"
#include "Servicos.h"
#include "Sinais.h"
#include "Tags.Contrato.h"
#include "Valores.Documento.h"
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString kLegenda = u"Alunos e Matrículas -> Contratos -> "_s;

QPushButton *botao(QWidget *pai, QLayout *layout, const char *nome, const QString &texto, const QString &dica = {})
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    // Auto-default off: in a dialogue, Enter in one of the search edits would otherwise also click
    // a button.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

// The rows of one statement, each as its columns by name.
QList<QVariantHash> linhas(const QString &sql, const QVariantHash &parametros)
{
    // The rows are copied out, so the caller keeps them after this data set is gone and can go on
    // to the next statement.
    SqlDataSet ds;
    ds.setSQL(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
    QList<QVariantHash> resultado;
    for (ds.first(); !ds.eof(); ds.next()) {
        QVariantHash linha;
        // Column names become the keys as the database reports them, and QHash compares case, so
        // the lookups on this page depend on the exact spelling, such as "ID_ALUNO".
        for (int i = 0; i < ds.fieldCount(); ++i)
            linha.insert(ds.field(i).fieldName(), ds.field(i).value());
        resultado << linha;
    }
    return resultado;
}

// No row gives an empty hash, whose lookups yield null values, so missing data ends up as empty
// text or 0 and not as an error. All rows are fetched, hence the "first 1" or the ID in the
// statements passed in.
QVariantHash primeira(const QString &sql, const QVariantHash &parametros)
{
    const QList<QVariantHash> l = linhas(sql, parametros);
    return l.isEmpty() ? QVariantHash() : l.first();
}

// A null or invalid date gives an empty string, as QDate::toString() does.
QString dataTexto(const QVariant &v) { return v.toDate().toString(u"dd/MM/yyyy"_s); }
Money dinheiro(const QVariant &v) { return v.value<Money>(); }

} // namespace

// The one FEntitycontrato made here serves both generators for the life of the page.
TPaginaContrato::TPaginaContrato(QWidget *pai, ContextoAluno &contexto)
    : QWidget(pai), FContexto(contexto), FEntitycontrato(Servicos::criar<iCadastroGerarContrado>())
{
    setObjectName(u"tsContrato"_s);
    auto *layout = new QVBoxLayout(this);

    auto *formatos = new QHBoxLayout;
    auto *sbCorDaFonte = botao(this, formatos, "sbCorDaFonte", u"Cor da fonte"_s);
    auto *sbTipoDaFonte = botao(this, formatos, "sbTipoDaFonte", u"Fonte"_s);
    auto *esquerda = botao(this, formatos, "sbAlinhaTextoEsquerda", u"Esquerda"_s, u"Alinhar à esquerda"_s);
    auto *centro = botao(this, formatos, "sbAlinharTextoCentro", u"Centro"_s, u"Centralizar"_s);
    auto *direita = botao(this, formatos, "sbAlinhaTextoDireita", u"Direita"_s, u"Alinhar à direita"_s);
    auto *justificar = botao(this, formatos, "SpeedButton22", u"Justificar"_s, u"Justificar"_s);
    auto *negrito = botao(this, formatos, "sbNegrito", u"N"_s, u"Negrito"_s);
    auto *italico = botao(this, formatos, "sbItalico", u"I"_s, u"Itálico"_s);
    auto *sublinhado = botao(this, formatos, "sbUnderline", u"S"_s, u"Sublinhado"_s);
    auto *desfazer = botao(this, formatos, "SpeedButton28", u"Desfazer"_s, u"Desfazer"_s);
    auto *refazer = botao(this, formatos, "SpeedButton29", u"Refazer"_s, u"Refazer"_s);
    formatos->addStretch();
    layout->addLayout(formatos);
    // the search and the two windows, on a row of their own so the page fits a small screen
    formatos = new QHBoxLayout;
    edtLocalizar = new QLineEdit(this);
    edtLocalizar->setObjectName(u"edtLocalizar"_s);
    edtLocalizar->setAccessibleName(u"Texto a localizar"_s);
    formatos->addWidget(edtLocalizar);
    auto *localizar = botao(this, formatos, "SpeedButton30", u"Localizar"_s);
    edtSubstituir = new QLineEdit(this);
    edtSubstituir->setObjectName(u"edtSubstituir"_s);
    edtSubstituir->setAccessibleName(u"Substituir por"_s);
    formatos->addWidget(edtSubstituir);
    auto *substituirTudo = botao(this, formatos, "SpeedButton31", u"Substituir tudo"_s);
    SpeedButton12 = botao(this, formatos, "SpeedButton12", u"Editor"_s, u"Abrir Editor de contratos"_s);
    SpeedButton20 = botao(this, formatos, "SpeedButton20", u"Tags"_s, u"Lista de tags do contrato"_s);
    formatos->addStretch();
    layout->addLayout(formatos);

    FPainel = new TPainelTextoRico(this);
    FPainel->barra()->hide();
    RxRichEdit1 = FPainel->editor();
    RxRichEdit1->setObjectName(u"RxRichEdit1"_s);
    RxRichEdit1->setAccessibleName(u"Contrato"_s);
    layout->addWidget(FPainel, 1);

    auto *acoes = new QHBoxLayout;
    sbGerarContrato = botao(this, acoes, "sbGerarContrato", u"Gerar contrato"_s);
    sbImprimirContrato = botao(this, acoes, "sbImprimirContrato", u"Imprimir"_s);
    sbSalvarContrato =
        botao(this, acoes, "sbSalvarContrato", u"Salvar contrato"_s, u"Salvar o  contrato no formato *RTF"_s);
    sbGerarPDF = botao(this, acoes, "sbGerarPDF", u"Gerar PDF"_s);
    sbGerarContratoWord = botao(this, acoes, "sbGerarContratoWord", u"Gerar para o Word"_s);
    acoes->addStretch();
    layout->addLayout(acoes);

    conectar(sbGerarContrato, &QPushButton::clicked, this, [this] { gerarContrato(); });
    conectar(sbImprimirContrato, &QPushButton::clicked, this, [this] { imprimir(); });
    conectar(sbGerarPDF, &QPushButton::clicked, this, [this] { gerarPdf(); });
    conectar(sbSalvarContrato, &QPushButton::clicked, this, [this] { salvarContrato(); });
    conectar(sbGerarContratoWord, &QPushButton::clicked, this, [this] { gerarContratoWord(); });
    conectar(SpeedButton12, &QPushButton::clicked, this, [] { TFactory::New()->Routes()->editor_Contratos(); });
    conectar(SpeedButton20, &QPushButton::clicked, this, [this] {
        // a read-only list: no right is asked, as in the template editor
        TFormTagsDoContrato tags(this);
        tags.exec();
    });

    conectar(sbCorDaFonte, &QPushButton::clicked, this, [this] {
        const QColor cor = QColorDialog::getColor(RxRichEdit1->textColor(), this, u"Cor da fonte"_s);
        // Cancelling the colour dialogue returns an invalid colour, which leaves the text as it
        // is.
        if (cor.isValid())
            RxRichEdit1->setTextColor(cor);
    });
    conectar(sbTipoDaFonte, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, RxRichEdit1->currentFont(), this, u"Fonte"_s);
        if (!ok)
            return;
        // With a selection the font goes to that text alone. Without one it becomes the document's
        // default, which shows only where the text has no font of its own.
        if (RxRichEdit1->textCursor().hasSelection())
            RxRichEdit1->setCurrentFont(f);
        else
            RxRichEdit1->document()->setDefaultFont(f);
        RxRichEdit1->setFocus();
    });
    conectar(esquerda, &QPushButton::clicked, this, [this] { RxRichEdit1->setAlignment(Qt::AlignLeft); });
    conectar(centro, &QPushButton::clicked, this, [this] { RxRichEdit1->setAlignment(Qt::AlignHCenter); });
    conectar(direita, &QPushButton::clicked, this, [this] { RxRichEdit1->setAlignment(Qt::AlignRight); });
    conectar(justificar, &QPushButton::clicked, this, [this] { RxRichEdit1->setAlignment(Qt::AlignJustify); });
    conectar(
        negrito, &QPushButton::clicked, this, [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Negrito); });
    conectar(
        italico, &QPushButton::clicked, this, [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Italico); });
    conectar(sublinhado, &QPushButton::clicked, this,
        [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Sublinhado); });
    conectar(desfazer, &QPushButton::clicked, this, [this] { RxRichEdit1->undo(); });
    conectar(refazer, &QPushButton::clicked, this, [this] { RxRichEdit1->redo(); });
    // Offset 0: each click searches from the start again, so it finds the first match and does not
    // step to the next.
    conectar(localizar, &QPushButton::clicked, this, [this] {
        if (TextoRico::localizar(RxRichEdit1, edtLocalizar->text(), 0))
            RxRichEdit1->setFocus();
    });
    conectar(edtLocalizar, &QLineEdit::returnPressed, this, [this] {
        if (TextoRico::localizar(RxRichEdit1, edtLocalizar->text(), 0))
            RxRichEdit1->setFocus();
    });
    conectar(substituirTudo, &QPushButton::clicked, this,
        [this] { TextoRico::substituirTudo(RxRichEdit1, edtLocalizar->text(), edtSubstituir->text()); });
}

TPaginaContrato::~TPaginaContrato() = default;

void TPaginaContrato::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    // F2 to F6 have consecutive key codes, so this range check also keeps the index below within 0
    // to 4.
    if (k < Qt::Key_F2 || k > Qt::Key_F6) {
        QWidget::keyPressEvent(event);
        return;
    }
    // the page's keys are its own: the window's key control never sees them
    const std::array<QPushButton *, 5> botoes{
        sbGerarContrato, sbSalvarContrato, sbImprimirContrato, sbGerarContratoWord, sbGerarPDF};
    // The order of the array is the key order, not the order on screen: F4 gives index 2, which is
    // sbImprimirContrato.
    QPushButton *botao = botoes[size_t(k - Qt::Key_F2)];
    if (botao->isEnabled())
        Sinais::executar(this, [botao] { botao->click(); });
    // Accepted even when the button is disabled, so the key goes no further.
    event->accept();
}

void TPaginaContrato::legenda(const QString &estado) { window()->setWindowTitle(kLegenda + estado); }

// Replaces whatever is in the editor, edits included, with the template; gerarContrato() calls it
// before the values are merged in.
void TPaginaContrato::carregarModelo()
{
    Servicos::criar<iArmazenarContrato>()->retornarModeloContrato(RxRichEdit1);
    QTextCursor tudo(RxRichEdit1->document());
    tudo.select(QTextCursor::Document);
    QTextBlockFormat recuo;
    recuo.setLeftMargin(25);
    recuo.setRightMargin(25);
    recuo.setTextIndent(15);
    // Merging sets these three properties on each paragraph and leaves others, such as its
    // alignment, as the template has them.
    tudo.mergeBlockFormat(recuo);
    QTextCursor inicio(RxRichEdit1->document());
    RxRichEdit1->setTextCursor(inicio);
}

// Loads FEntitycontrato for both generators and writes nothing to the database. The generic fill
// by table comes first, then the values that need a conversion or a condition. The entity's get...
// methods take the value here and return the object for the next call.
void TPaginaContrato::preencherDadosContrato()
{
    const QVariantHash p{{u"m"_s, FContexto.matricula()}};
    const QVariantHash m = primeira(u"select * from MATRICULA where ID = :m"_s, p);
    // The student comes from the enrolment's row. Without such a row the parameter is null, which
    // equals nothing in SQL, so the student and guardian are empty as well.
    const QVariantHash a{{u"a"_s, m.value(u"ID_ALUNO"_s)}};
    const QVariantHash aluno = primeira(u"select * from CADASTRO_ALUNO where ID = :a"_s, a);
    // Searched by student and not by enrolment; of several rows the one with the highest ID is
    // taken.
    const QVariantHash resp =
        primeira(u"select first 1 * from RESPONSAVEL_ALUNO where ID_ALUNO = :a order by ID desc"_s, a);
    // the guardians, the contact and the restrictions of this enrolment, not
    // of the student's other ones
    const QVariantHash fin =
        primeira(u"select first 1 * from RESPONSAVEL_FINANCEIRO where MATRICULA = :m order by ID desc"_s, p);
    const QVariantHash ped =
        primeira(u"select first 1 * from RESPONSAVEL_PEDAGOGICO where MATRICULA = :m order by ID desc"_s, p);
    const QVariantHash contato =
        primeira(u"select first 1 * from CONTATO_ADICIONAL where MATRICULA = :m order by ID desc"_s, p);
    const QVariantHash restricoes =
        primeira(u"select first 1 * from RESTRICOES_MEDICAS where ID_MATRICULA = :m order by ID desc"_s, p);
    const QVariantHash empresa = primeira(u"select first 1 * from DADOS_EMPRESA order by ID"_s, {});

    // The materials' text, each item followed by its separator.
    QString materiais;
    Money totalMateriais;
    int quantidadeMateriais = 0;
    QLocale local;
    // No thousands separators: in a locale with a decimal comma, 2 of "Livro" at a total of
    // 1234.50 read "2 Unidade(s) do(a) Livro totalizando R$ 1234,5, ", as the 'g' format drops
    // trailing zeros.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const QVariantHash &r :
        linhas(u"select * from MATERIAIS_ESC_ALUNO where ID_MATRICULA = :m order by ID"_s, p)) {
        materiais += r.value(u"QUANTIDADE"_s).toString() + u" Unidade(s) do(a) "_s + r.value(u"PRODUTO"_s).toString()
            + u" totalizando R$ "_s + local.toString(dinheiro(r.value(u"VALOR_TOTAL"_s)).toDouble(), 'g', 15) + u", "_s;
        totalMateriais += dinheiro(r.value(u"VALOR_TOTAL"_s));
        quantidadeMateriais += r.value(u"QUANTIDADE"_s).toInt();
    }
    auto txt = [](const QVariantHash &h, const char *c) { return h.value(QLatin1String(c)).toString(); };
    const QVariant taxa = m.value(u"VALOR_MATRICULA"_s);
    // A null fee becomes empty text and not an amount, and that empty text later keeps the fee in
    // words from being set.
    const QString valorMatricula = taxa.isNull() ? QString() : dinheiro(taxa).toDecimalString();
    iCadastroGerarContrado &c = *FEntitycontrato;
    c.getNUMERO_CONTRATO(txt(m, "NUMERO_CONTRATO"))
        .getID_ALUNO(m.value(u"ID_ALUNO"_s).toInt())
        .getNOME_ALUNO(txt(m, "NOME_ALUNO"))
        .getID_MATRICULA(m.value(u"ID"_s).toInt())
        .getPACOTE_ESCOLHIDO(txt(m, "PACOTE"));
    // Pairs each table's constant with the row read for it above; an absent row is passed as an
    // empty hash.
    ValoresDocumento::preencherLinhas(c,
        {{TagsContrato::kMatricula, m}, {TagsContrato::kAluno, aluno}, {TagsContrato::kResponsavel, resp},
            {TagsContrato::kFinanceiro, fin}, {TagsContrato::kPedagogico, ped}, {TagsContrato::kContato, contato},
            {TagsContrato::kRestricoes, restricoes}, {TagsContrato::kEmpresa, empresa}});
    // the values with a rule of their own
    c.getDATA_INICIO_EXTENSO(dataTexto(m.value(u"DATA_INICIO_CURSO"_s)))
        .getDATA_TEMINO_EXTENSO(dataTexto(m.value(u"DATA_TERMINO_CURSO"_s)))
        .getVENCIMENTO_A_PARTIR_EXTENSO(dataTexto(m.value(u"VENCIMENTO_A_PARTIR"_s)))
        .getVALOR_MATRICULA(valorMatricula)
        .getVENCIMENTO_MATRICULA(dataTexto(m.value(u"DATA_VENCIMENTO_MATRICULA"_s)))
        .getMATERIAIS(materiais)
        .getVALOR_MATERIAIS(totalMateriais)
        .getQUANTIDADE_MATERIAIS(quantidadeMateriais);
    // Classes and modules can have several rows per enrolment, so they are gathered from lists and
    // not through the single rows above; ID keeps them in a fixed order.
    ValoresDocumento::preencherTurmas(c,
        ValoresDocumento::turmas(linhas(
            u"select DIAS, HORARIOS, TURMA, SALA from MATRICULAS_TURMAS where ID_MATRICULA = :m order by ID"_s, p)),
        ValoresDocumento::modulos(
            linhas(u"select MODULO from MATRICULA_MODULO where ID_MATRICULA = :m order by ID"_s, p)));
    // an enrolment fee without a due date has no date to write in words
    if (m.value(u"DATA_VENCIMENTO_MATRICULA"_s).toDate().isValid())
        c.getVENCIMENTO_MATRICULA_EXTENSO(dataTexto(m.value(u"DATA_VENCIMENTO_MATRICULA"_s)));
    if (!valorMatricula.isEmpty())
        c.getVALOR_MATRICULA_EXTENSO(valorMatricula);
    // the guardians' house numbers as the enrolment's row holds them
    c.getNUMERO_RESP_FINANCEIRO(txt(fin, "NUMERO")).getNUMERO_RESP_PEDAGOGICO(txt(ped, "NUMERO"));
}

void TPaginaContrato::gerarContrato()
{
    const int matricula = FContexto.matricula();
    if (matricula == 0)
        return;
    // Loaded afresh each time, so that the values go into the template and not into the text of an
    // earlier result.
    carregarModelo();
    const bool existe = FEntitycontrato->verificarContrato(matricula);
    // the values are read and checked before anything is written
    if (!existe)
        FEntitycontrato->inserir();
    preencherDadosContrato();
    {
        // Covers the contract row and its log line, so that neither is kept without the other. The
        // braces end it before the editor is changed.
        Database::Transaction operacao;
        FEntitycontrato->gravar(); // only a first contract writes its row
        registrarEvento(
            u"Gerou o contrato da matrícula: "_s + QString::number(matricula) + u" Aluno: "_s + FContexto.nomeAluno());
        operacao.commit();
    }
    // After the commit: if the write throws, the editor still shows the bare template and the
    // title does not claim success.
    FEntitycontrato->gerarContrato(RxRichEdit1);
    legenda(u"CONTRATO GERADO COM SUCESSO**"_s);
}

void TPaginaContrato::imprimir()
{
    if (FContexto.matricula() == 0)
        return;
    // The title changes only if imprimirComMargens() returns true.
    if (TextoRico::imprimirComMargens(RxRichEdit1))
        legenda(u"CONTRATO IMPRESSO**"_s);
}

void TPaginaContrato::gerarPdf()
{
    if (FContexto.matricula() == 0)
        return;
    // the PDF printer's stand-in: the file is chosen in a save dialog
    TextoRico::exportarPdf(
        RxRichEdit1,
        [] {
            QString caminho =
                Dialogs::instance().saveFileName(u"Imprimindo com margens"_s, u"PDF (*.pdf)"_s, QString());
            // The path is tested first, since a cancelled dialogue gives an empty one with an
            // empty suffix, which would otherwise turn into ".pdf". A name such as "contrato"
            // becomes "contrato.pdf".
            if (!caminho.isEmpty() && QFileInfo(caminho).suffix().isEmpty())
                caminho += u".pdf"_s;
            return caminho;
        },
        u"Imprimindo com margens"_s);
}

void TPaginaContrato::salvarContrato()
{
    if (FContexto.matricula() == 0)
        return;
    QString caminho = Dialogs::instance().saveFileName(
        u"Salvar contrato"_s, u"Formato Rich Text (*.rtf);;Arquivo de texto (*.txt);;PDF (*.PDF)"_s, QString());
    // Must precede the suffix test, or cancelling would save to a file named ".rtf".
    if (caminho.isEmpty())
        return;
    // rich text whichever filter was chosen; a name without an extension takes ".rtf"
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += u".rtf"_s;
    TextoRico::salvarArquivo(RxRichEdit1, caminho);
    legenda(u"CONTRATO SALVO**"_s);
}

// Differs from gerarContrato() in leaving the editor alone, so edits there survive and do not
// reach the Word document, and in writing no log line.
void TPaginaContrato::gerarContratoWord()
{
    const int matricula = FContexto.matricula();
    if (matricula == 0)
        return;
    // the same values as the rich-text contract, kept for a first contract;
    // the template stays as it is in the editor
    const bool existe = FEntitycontrato->verificarContrato(matricula);
    if (!existe)
        FEntitycontrato->inserir();
    preencherDadosContrato();
    {
        // Committed before the document is made, so a failure in gerarContratoWord() leaves the
        // contract row in place.
        Database::Transaction operacao;
        FEntitycontrato->gravar();
        operacao.commit();
    }
    FEntitycontrato->gerarContratoWord(u"Modelo contrato.docx"_s);
    legenda(u"CONTRATO GERADO PARA O MICROSOFT WORD**"_s);
}
