/*
 * Lists the document models, shows the chosen one in a rich-text editor and writes new, changed or
 * deleted models to the database. A click on the grid loads the row's text; novo() or editar()
 * then ask for a description, unlock the editor and set FStatus, which salvar() reads to choose
 * between insert and update. Writes run in a transaction together with their log line, and the
 * list is filled again afterwards. FStatus, FDescricaoDoc and the data set's current row are the
 * shared state, and botoes() turns the buttons on and off to match the last action.
 */
#include "Form.Modelo.Documentos.h"
#include "Botoes.Rodape.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Form.Menu.Editar.Descricao.Documento.h"
#include "Form.Menu.Novo.Documento.h"
#include "GridModel.h"
#include "Lista.Modelos.Documento.h"
#include "Painel.Texto.Rico.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

TFormModeloDocumentos::TFormModeloDocumentos(QWidget *parent)
    : TFormModeloBase(parent),
      FEntityModelo(TClasseEntityModeloDocumento::New()),
      FGrade(std::make_unique<GridModel>(nullptr))
{
    setObjectName(u"FormModeloDocumentos"_s);
    setWindowTitle(u"Modelo de documentos"_s);
    Panel1->show();
    resize(1016, 650);

    auto *layout = new QHBoxLayout(corpo());
    auto *lista = new QGroupBox(u"Documentos"_s, corpo());
    auto *colunaLista = new QVBoxLayout(lista);
    edtPesquisa = ListaModelosDocumento::pesquisa(lista, u"Localizar documento pela descrição"_s);
    colunaLista->addWidget(edtPesquisa);
    DBGrid1 = ListaModelosDocumento::grade(lista, FGrade.get());
    colunaLista->addWidget(DBGrid1, 1);
    lista->setFixedWidth(300);
    layout->addWidget(lista);

    painel = ListaModelosDocumento::painel(corpo(), this);
    RxRichEdit1 = painel->editor();
    RxRichEdit1->setReadOnly(true);
    layout->addWidget(painel, 1);

    const BotoesRodape botao(Panel2, layoutBotoes());
    btnNovoDocumento = botao(u"Novo documento"_s, "btnNovoDocumento");
    btnSalvar = botao(u"Salvar"_s, "btnSalvar");
    btnEditar = botao(u"Editar"_s, "btnEditar");
    btnExcluir = botao(u"Excluir"_s, "btnExcluir");
    btnCancelar = botao(u"Cancelar"_s, "btnCancelar");
    layoutBotoes()->addStretch();
    btnImprimir = botao(u"Imprimir"_s, "btnImprimir");
    btnSalvarPara = botao(u"Salvar para"_s, "btnSalvarPara");

    conectar(edtPesquisa, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    // Mouse events of a QTableView arrive at its viewport, so a filter on the grid itself would
    // not see the clicks.
    DBGrid1->viewport()->installEventFilter(this);
    conectar(btnNovoDocumento, &QPushButton::clicked, this, [this] { novo(); });
    conectar(btnEditar, &QPushButton::clicked, this, [this] { editar(); });
    conectar(btnSalvar, &QPushButton::clicked, this, [this] { salvar(); });
    conectar(btnExcluir, &QPushButton::clicked, this, [this] { excluir(); });
    conectar(btnCancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    conectar(btnImprimir, &QPushButton::clicked, this, [this] { painel->ajustarMargensImpressao(); });
    conectar(btnSalvarPara, &QPushButton::clicked, this, [this] { painel->salvar(); });
    // Comes last because botoes() uses all seven buttons and the panel's toolbar.
    botoes(u"abrir"_s);
}

TFormModeloDocumentos::~TFormModeloDocumentos() = default;

bool TFormModeloDocumentos::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on release, when the press has already moved the grid's current row, and the event
    // still goes on to the base class. DBGrid1 starts as null in the header, which the first test
    // covers.
    if (DBGrid1 && watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Sinais::executar(this, [this] { selecionar(); });
    return TFormModeloBase::eventFilter(watched, event);
}

void TFormModeloDocumentos::FormShow()
{
    TFormModeloBase::FormShow();
    listar();
    QTextCursor tudo(RxRichEdit1->document());
    tudo.select(QTextCursor::Document);
    QTextCharFormat letra;
    letra.setFontPointSize(12);
    tudo.mergeCharFormat(letra);
    TextoRico::recuarTudo(RxRichEdit1);
    status(QString());
}

void TFormModeloDocumentos::botoes(const QString &acao)
{
    // -1: unchanged; order: Novo, Salvar, Editar, Excluir, Cancelar, Imprimir, Salvar para
    static const QHash<QString, std::array<int, 7>> estados{
        {u"abrir"_s, {1, 0, 0, 0, 0, 0, 0}},
        {u"selecionar"_s, {-1, -1, 1, 1, -1, 1, 1}},
        {u"vazia"_s, {-1, -1, 0, 0, -1, 0, 0}},
        {u"novo"_s, {0, 1, 0, 0, 1, -1, 0}},
        {u"editar"_s, {0, 1, 0, 1, 1, -1, 0}},
        {u"salvar"_s, {1, 0, 1, 1, 0, -1, 1}},
        {u"excluir"_s, {1, 0, 0, 0, 0, -1, 0}},
        {u"cancelar"_s, {1, 0, 0, 0, 0, -1, 0}},
    };
    const std::array<QPushButton *, 7> b{
        btnNovoDocumento, btnSalvar, btnEditar, btnExcluir, btnCancelar, btnImprimir, btnSalvarPara};
    // A name that is not in the table yields an array of zeros, which disables all seven buttons.
    // For "selecionar", {-1, -1, 1, 1, -1, 1, 1} enables Editar, Excluir, Imprimir and Salvar para
    // and leaves the other three as they were.
    const std::array<int, 7> e = estados.value(acao);
    for (size_t i = 0; i < b.size(); ++i)
        if (e[i] >= 0)
            b[i]->setEnabled(e[i] == 1);
    // a file is opened into the editor only while a model is written
    if (QAction *abrir = painel->barra()->findChild<QAction *>(u"actAbrir"_s))
        abrir->setEnabled(!btnNovoDocumento->isEnabled());
}

void TFormModeloDocumentos::status(const QString &sufixo) { lblCaption->setText(windowTitle() + sufixo); }

void TFormModeloDocumentos::listar()
{
    FEntityModelo->listarGrid(FGrade.get());
    ListaModelosDocumento::ajustar(DBGrid1, FGrade.get());
}

void TFormModeloDocumentos::pesquisar()
{
    const QString texto = edtPesquisa->text();
    // An empty box searches with "%", the SQL wildcard for any text, so that it brings the full
    // list back.
    FEntityModelo->getCampo(u"DESCRICAO"_s).getValor(texto.isEmpty() ? u"%"_s : texto).sqlPesquisa();
    listar();
}

int TFormModeloDocumentos::idAtual() const
{
    DataSet &ds = FEntityModelo->dados();
    // 0 stands for no row; excluir() relies on it to skip the question and the deletion.
    return ds.isEmpty() ? 0 : ds.fieldByName(u"ID"_s).asInteger();
}

void TFormModeloDocumentos::selecionar()
{
    DataSet &ds = FEntityModelo->dados();
    if (ds.isEmpty()) {
        FDescricaoDoc.clear();
        botoes(u"vazia"_s);
        return;
    }
    FEntityModelo->selecionarDocumento(idAtual(), RxRichEdit1);
    FDescricaoDoc = ds.fieldByName(u"DESCRICAO"_s).asString();
    botoes(u"selecionar"_s);
}

void TFormModeloDocumentos::novo()
{
    TFormMenuNovoDocumento dialogo(this);
    dialogo.exec();
    const QString descricao = dialogo.retornarDescricao();
    if (descricao.isEmpty())
        return;
    FDescricaoDoc = descricao;
    RxRichEdit1->setFocus();
    RxRichEdit1->setReadOnly(false); // the text on screen starts the new model
    FStatus = u"insert"_s;
    botoes(u"novo"_s);
    status(u" - Inserindo um novo documento"_s);
    registrarEvento(u"Preparando para criar um novo documento"_s);
}

void TFormModeloDocumentos::editar()
{
    TFormEditarDescricaoDocumento dialogo(this);
    dialogo.Descricao(FDescricaoDoc);
    // The dialogue's result is not looked at: after a cancel RetornarDescricao() gives back
    // FDescricaoDoc unchanged, and the text is opened for editing all the same.
    dialogo.exec();
    FDescricaoDoc = dialogo.RetornarDescricao();
    RxRichEdit1->setReadOnly(false);
    FStatus = u"edit"_s;
    botoes(u"editar"_s);
    status(u" - Editando documento"_s);
}

void TFormModeloDocumentos::salvar()
{
    if (FStatus.isEmpty())
        return;
    FEntityModelo->conferirDescricao(FDescricaoDoc);
    const bool inserir = FStatus == QLatin1String("insert");
    // Taken before the write, because the refresh in the catch block may leave the list on a
    // different row, and the comparison there needs the model that was being edited.
    const int id = idAtual();
    try {
        // The object is local to the try block, so the transaction has ended before the catch
        // block reads the list again.
        Database::Transaction operacao;
        if (inserir)
            FEntityModelo->salvarDocumento(FDescricaoDoc, RxRichEdit1);
        else
            FEntityModelo->editarDocumento(id, FDescricaoDoc, RxRichEdit1);
        registrarEvento((inserir ? u"Salvou o documento: "_s : u"Editou o documento: "_s) + FDescricaoDoc);
        operacao.commit();
    } catch (const EAbort &) {
        // a model deleted on another workstation leaves the list; a change
        // whose model is gone ends there, so that a second "Salvar" cannot
        // write it over the model the list now stands on
        FEntityModelo->atualizar();
        listar();
        if (!inserir && idAtual() != id)
            cancelar();
        throw;
    }
    FEntityModelo->atualizar();
    listar();
    RxRichEdit1->setReadOnly(false);
    status(u" - Novo documento cadastrato"_s);
    FStatus.clear();
    botoes(u"salvar"_s);
}

void TFormModeloDocumentos::excluir()
{
    const int id = idAtual();
    // perguntarExclusao() is called only for a real row, and before the transaction opens, so that
    // none is held during the question.
    if (id != 0 && FEntityModelo->perguntarExclusao(id)) {
        Database::Transaction operacao;
        FEntityModelo->excluirDocumento(id);
        registrarEvento(u"Excluiu o documento: "_s + FDescricaoDoc);
        operacao.commit();
        RxRichEdit1->clear();
    }
    // Runs whether or not something was deleted. Afterwards Editar and Excluir are off until a row
    // is clicked.
    FEntityModelo->atualizar();
    listar();
    FStatus.clear();
    botoes(u"excluir"_s);
    status(QString());
}

// Leaves the text and the database as they are: it only ends the pending state and locks the
// editor. salvar() also calls it when the edited model is gone from the list.
void TFormModeloDocumentos::cancelar()
{
    FStatus.clear();
    RxRichEdit1->setReadOnly(true);
    botoes(u"cancelar"_s);
    status(QString());
}
