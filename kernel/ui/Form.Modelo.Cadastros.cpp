/*
 * Builds the two-page register window and moves it between browsing, inserting and editing. Rows
 * reach the grid through the entity's opListarGrid, and reach the edits through preencherCampos,
 * which runs on the dataset's row and state signals; saving goes back through gravarRegistro
 * inside a transaction. Each button handler sets the label, the five buttons, the read-only state
 * of the edits and the visible page together. The enabled state of Salvar doubles as the mark that
 * a row is being typed, so definirBotoes must stay in step with the entity's state. The entity,
 * fields and search items have to be in place before FormShow, which opens and lists the table.
 */
#include "Form.Modelo.Cadastros.h"
#include "Botoes.Rodape.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Cadastro.h"
#include "Controles.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Only builds and connects: no entity is bound yet, so nothing here reads data, and the button
// states are first set by FormShow.
TFormModeloBaseCadastros::TFormModeloBaseCadastros(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormModeloBaseCadastros"));
    setWindowTitle(QStringLiteral("Formulário base de cadastros"));
    setWindowOpacity(252.0 / 255.0);
    resize(760, 520);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(8, 8, 8, 8);

    Panel5 = new QWidget(corpo());
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto *topo = new QHBoxLayout(Panel5);
    topo->setContentsMargins(0, 0, 0, 0);
    lblOperacao = new QLabel(QStringLiteral("Operação >"), Panel5);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    pnlTabCadastro = new QPushButton(QStringLiteral("Aba Cadastro"), Panel5);
    pnlTabCadastro->setObjectName(QStringLiteral("pnlTabCadastro"));
    pnlTabConsultar = new QPushButton(QStringLiteral("Aba Consultar"), Panel5);
    pnlTabConsultar->setObjectName(QStringLiteral("pnlTabConsultar"));
    // Without focus of their own, the page buttons leave the keyboard where it was when they are
    // clicked.
    for (QPushButton *b : {pnlTabCadastro, pnlTabConsultar})
        b->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(lblOperacao, 1);
    topo->addWidget(pnlTabCadastro);
    topo->addWidget(pnlTabConsultar);
    layout->addWidget(Panel5);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Both pages are made without a parent because addTab takes them over and deletes them with
    // the tab widget.
    tsCadastro = new QWidget;
    tsCadastro->setObjectName(QStringLiteral("tsCadastro"));
    tsConsultar = new QWidget;
    tsConsultar->setObjectName(QStringLiteral("tsConsultar"));
    PageControl1->addTab(tsCadastro, QStringLiteral("Cadastro"));
    PageControl1->addTab(tsConsultar, QStringLiteral("Consultar"));
    // The two buttons of Panel5 stand in for the tab bar, so a page change has to recolour them
    // too; mostrarPagina does both.
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1, 1);

    auto *cadastro = new QVBoxLayout(tsCadastro);
    // Starts empty and grows by one row per adicionarControle call. The stretch below it takes the
    // spare height, which keeps the rows packed at the top.
    m_campos = new QGridLayout;
    cadastro->addLayout(m_campos);
    cadastro->addStretch();

    auto *consultar = new QVBoxLayout(tsConsultar);
    pnlPequisar = new QWidget(tsConsultar);
    pnlPequisar->setObjectName(QStringLiteral("pnlPequisar"));
    auto *pesquisa = new QHBoxLayout(pnlPequisar);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    cbPesquisar = new QComboBox(pnlPequisar);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    SearchBox2 = new QLineEdit(pnlPequisar);
    SearchBox2->setObjectName(QStringLiteral("SearchBox2"));
    SearchBox2->setToolTip(QStringLiteral("Digite a informação que deseja buscar"));
    SearchBox2->setClearButtonEnabled(true);
    pesquisa->addWidget(cbPesquisar);
    pesquisa->addWidget(SearchBox2, 1);
    consultar->addWidget(pnlPequisar);

    DBGrid2 = criarGrade(tsConsultar, QStringLiteral("DBGrid2"));
    consultar->addWidget(DBGrid2, 1);
    // Starts with no source; FormShow and pesquisar pass it to opListarGrid to be filled.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    GridModel::bindSelection(DBGrid2, DataSource1);
    // An item view gets its mouse events on the viewport, so a filter on DBGrid2 itself would miss
    // the clicks that eventFilter waits for.
    DBGrid2->viewport()->installEventFilter(this);

    // Pressed with the mouse or the function keys only.
    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::SemEnter | BotoesRodape::SemFoco);
    sbNovo = botao(QStringLiteral("Novo"), "sbNovo", QStringLiteral("Insere um novo registro (F2)"));
    sbSalvar = botao(QStringLiteral("Salvar"), "sbSalvar", QStringLiteral("Salva as alterações em andamento (F3)"));
    sbEditar = botao(QStringLiteral("Editar"), "sbEditar", QStringLiteral("Edita o registro selecionado (F4)"));
    sbExcluir = botao(QStringLiteral("Excluir"), "sbExcluir", QStringLiteral("Deleta o registro selecionado (F5)"));
    sbCancelar =
        botao(QStringLiteral("Cancelar"), "sbCancelar", QStringLiteral("Cancela a operação em andamento (F6)"));
    layoutBotoes()->addStretch();
    SpeedButton1 =
        botao(QStringLiteral("Exportar"), "SpeedButton1", QStringLiteral("Exporta os registros para o Excel"));
    sbExportarExcel = botao.planilha(SpeedButton1, "sbExportarExcel");
    SpeedButton2 = botao(QStringLiteral("Imprimir"), "SpeedButton2", QStringLiteral("Imprimir os dados selecionados"));

    // These handlers are virtual, so a derived window's override runs for the click and for the
    // function key alike, without connecting again.
    conectar(sbNovo, &QPushButton::clicked, this, [this] { sbNovoClick(); });
    conectar(sbSalvar, &QPushButton::clicked, this, [this] { sbSalvarClick(); });
    conectar(sbEditar, &QPushButton::clicked, this, [this] { sbEditarClick(); });
    conectar(sbExcluir, &QPushButton::clicked, this, [this] { sbExcluirClick(); });
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { sbCancelarClick(); });
    // The entity is looked up at the click and not captured here, since the derived window binds
    // it after this constructor has run.
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] {
        if (m_entidade)
            m_entidade->opExportar();
    });
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] { imprimir(); });
    conectar(pnlTabCadastro, &QPushButton::clicked, this, &TFormModeloBaseCadastros::pnlTabCadastroClick);
    conectar(pnlTabConsultar, &QPushButton::clicked, this, &TFormModeloBaseCadastros::pnlTabConsultarClick);
    // The limit is renewed before the focus moves, so the box already follows the new column when
    // typing starts. definirPesquisa blocks this signal, otherwise filling the chooser would pull
    // the focus to the box.
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, [this](const QString &texto) {
        limitarPesquisa();
        if (!texto.isEmpty())
            SearchBox2->setFocus();
    });
    conectar(SearchBox2, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(
        DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormModeloBaseCadastros::DBGrid2TitleClick);
    Controles::larguras(DBGrid2, DataSource1);

    // F2 to F6 act on their buttons only while they are enabled and shown:
    // a window hides Editar or Excluir where its rows are never edited or
    // deleted, and the key must not do behind the user's back what the bar
    // does not offer (ocultarMantendoTecla for the windows whose hidden
    // button keeps its key). The window sees the keys before its controls.
    const QList<QPair<Qt::Key, QPushButton *>> teclas{{Qt::Key_F2, sbNovo}, {Qt::Key_F3, sbSalvar},
        {Qt::Key_F4, sbEditar}, {Qt::Key_F5, sbExcluir}, {Qt::Key_F6, sbCancelar}};
    for (const auto &[tecla, b] : teclas) {
        auto *atalho = new QShortcut(QKeySequence(tecla), this);
        atalho->setContext(Qt::WindowShortcut);
        // A plain copy, because a structured binding such as b cannot be captured by a lambda in
        // C++17.
        QPushButton *alvo = b;
        // Going through click() gives the key the same path as the mouse. After Novo, for example,
        // F2 finds sbNovo disabled and does nothing, while F3 finds sbSalvar enabled and saves.
        // isVisibleTo asks whether the button would show within this window, so a button hidden by
        // the window fails the test unless it is listed in m_teclasOcultas.
        conectar(atalho, &QShortcut::activated, this, [this, alvo] {
            if (alvo->isEnabled() && (alvo->isVisibleTo(this) || m_teclasOcultas.contains(alvo)))
                alvo->click();
        });
    }

    arredondarPanel(pnlTabCadastro);
    arredondarPanel(pnlTabConsultar);
    mostrarPagina(false);
}

// Appends to the sheet the widget already has, so that sheet must be empty or made of bare
// declarations ending in a semicolon. A later setStyleSheet, as in mostrarPagina, replaces the
// whole text, radius included.
void TFormModeloBaseCadastros::arredondarPanel(QWidget *panel)
{
    panel->setStyleSheet(panel->styleSheet() + QStringLiteral("border-radius: 3px;"));
}

// The edit comes back typable; its read-only state is set by the next definirEdicao, which is why
// fields are added before FormShow.
QLineEdit *TFormModeloBaseCadastros::adicionarCampo(const QString &rotulo, const QString &nome, bool emMaiusculas)
{
    auto *edit = new QLineEdit(tsCadastro);
    edit->setObjectName(nome);
    adicionarControle(rotulo, edit);
    if (emMaiusculas)
        maiusculas(edit);
    return edit;
}

QLineEdit *TFormModeloBaseCadastros::adicionarCampo(
    const QString &rotulo, const QString &nome, const Colunas::Coluna &coluna, bool emMaiusculas)
{
    QLineEdit *edit = adicionarCampo(rotulo, nome, emMaiusculas);
    Colunas::limitar(edit, coluna);
    return edit;
}

// Places the pair on the row after the last one. An empty QGridLayout already counts one row, so
// the first control lands on row 1, the next on row 2, and row 0 stays empty.
QLabel *TFormModeloBaseCadastros::adicionarControle(const QString &rotulo, QWidget *controle)
{
    const int linha = m_campos->rowCount();
    // Accepts controls made without a parent, as adicionarMoeda does. Living under tsCadastro is
    // also what lets definirEdicao find the edits.
    controle->setParent(tsCadastro);
    auto *label = new QLabel(rotulo, tsCadastro);
    // A label with an ampersand in its text then gives the control a keyboard mnemonic.
    label->setBuddy(controle);
    m_campos->addWidget(label, linha, 0);
    m_campos->addWidget(controle, linha, 1);
    return label;
}

// caixaCodigo marks the edit after it is created, and that mark keeps it read-only when Novo or
// Editar unlocks the others.
QLineEdit *TFormModeloBaseCadastros::adicionarCodigo(const QString &rotulo, const QString &nome)
{
    QLineEdit *codigo = adicionarCampo(rotulo, nome);
    caixaCodigo(codigo);
    return codigo;
}

TEditMoeda *TFormModeloBaseCadastros::adicionarMoeda(const QString &rotulo, const QString &nome)
{
    auto *e = new TEditMoeda;
    e->setObjectName(nome);
    adicionarControle(rotulo, e);
    return e;
}

void TFormModeloBaseCadastros::maiusculas(QLineEdit *edit) { Colunas::emMaiusculas(edit); }

// The chooser and m_pesquisa are filled in the same order, since the chooser's index is used
// directly as the index into m_pesquisa. May be called again: the old items are dropped first.
void TFormModeloBaseCadastros::definirPesquisa(const QList<QPair<QString, QString>> &itens)
{
    m_pesquisa = itens;
    // clear and the first addItem would otherwise emit currentTextChanged and move the focus. The
    // blocked signal is made up for by calling limitarPesquisa by hand below.
    cbPesquisar->blockSignals(true);
    cbPesquisar->clear();
    for (const auto &item : itens)
        cbPesquisar->addItem(item.first);
    // A search is possible at once: the first field is chosen until the
    // window or the user picks another.
    cbPesquisar->setCurrentIndex(itens.isEmpty() ? -1 : 0);
    cbPesquisar->blockSignals(false);
    limitarPesquisa();
    cbPesquisar->setVisible(!itens.isEmpty());
    SearchBox2->setVisible(!itens.isEmpty());
}

// With the items ("Nome", "nome") and ("Código", "id"), index 1 gives "id"; index -1, when nothing
// is chosen, gives an empty string.
QString TFormModeloBaseCadastros::campoPesquisado() const
{
    const int item = cbPesquisar->currentIndex();
    return item >= 0 && item < m_pesquisa.size() ? m_pesquisa.at(item).second : QString();
}

void TFormModeloBaseCadastros::definirImpressao(const QString &modelo, const QString &nomeDados)
{
    m_modelo = modelo;
    m_nomeDados = nomeDados;
}

// Does nothing until definirImpressao has named a template and an entity is bound. The report is
// bound to the entity's own dataset, not to a copy, and is destroyed when this method returns.
void TFormModeloBaseCadastros::imprimir()
{
    if (m_modelo.isEmpty() || !m_entidade)
        return;
    Relatorio relatorio(m_modelo);
    relatorio.vincular(m_nomeDados, &m_entidade->dados());
    relatorio.visualizar(this);
}

// Call before the base FormShow, which copies the hidden state of this button to sbExportarExcel.
void TFormModeloBaseCadastros::ocultarExportar() { SpeedButton1->hide(); }
void TFormModeloBaseCadastros::ocultarImprimir() { SpeedButton2->hide(); }

// Hiding does not change the enabled state, so definirBotoes still decides when the key acts. The
// list holds each button once, however often this is called.
void TFormModeloBaseCadastros::ocultarMantendoTecla(QPushButton *botao)
{
    botao->hide();
    if (!m_teclasOcultas.contains(botao))
        m_teclasOcultas.append(botao);
}

// Changes the page and the colours of its two buttons only; the label, the button states and the
// edits are left to the caller. Each sheet replaces the previous one entirely, which is why both
// repeat the radius.
void TFormModeloBaseCadastros::mostrarPagina(bool cadastro)
{
    PageControl1->setCurrentWidget(cadastro ? tsCadastro : tsConsultar);
    const QString ativa =
        QStringLiteral("background-color: %1; border-radius: 3px; padding: 4px 10px;").arg(corWindows(15445552).name());
    const QString inativa =
        QStringLiteral("background-color: %1; border-radius: 3px; padding: 4px 10px;").arg(corWindows(10197915).name());
    pnlTabCadastro->setStyleSheet(cadastro ? ativa : inativa);
    pnlTabConsultar->setStyleSheet(cadastro ? inativa : ativa);
}

// Three combinations are in use: browsing offers Novo alone, inserting or editing offers Salvar
// and Cancelar, and a finished save offers Novo, Editar and Excluir. Enabling Salvar also makes
// edicaoPendente true and stops DBGrid2CellClick from offering Editar and Excluir.
void TFormModeloBaseCadastros::definirBotoes(bool novo, bool salvar, bool editar, bool excluir, bool cancelar)
{
    sbNovo->setEnabled(novo);
    sbSalvar->setEnabled(salvar);
    sbEditar->setEnabled(editar);
    sbExcluir->setEnabled(excluir);
    sbCancelar->setEnabled(cancelar);
}

// The property is what lasts: with setReadOnly alone, the next definirEdicao(true) would open the
// edit for typing.
void TFormModeloBaseCadastros::somenteLeitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setProperty("somenteLeitura", true);
}

void TFormModeloBaseCadastros::caixaCodigo(QLineEdit *edit)
{
    somenteLeitura(edit);
    edit->setFocusPolicy(Qt::ClickFocus);
}

// Reaches the line edits at any depth under tsCadastro; other kinds of control keep their state,
// so a derived window handles those itself. With editavel true, a plain edit gets !true || false,
// so it can be typed in, and a marked one gets !true || true, so it stays read-only. SearchBox2 is
// on the other page and is not touched.
void TFormModeloBaseCadastros::definirEdicao(bool editavel)
{
    for (QLineEdit *e : tsCadastro->findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(e->parentWidget()))
            continue; // a combo box's own edit
        e->setReadOnly(!editavel || e->property("somenteLeitura").toBool());
    }
}

// Puts the window in its browsing state, then opens and lists the table. The Excel button follows
// isHidden, which tells whether Exportar was hidden explicitly, not whether it is on screen yet.
// Without a bound entity the data part is skipped.
void TFormModeloBaseCadastros::FormShow()
{
    TFormModeloBase::FormShow();
    // A window without "Exportar" has no spreadsheet either.
    sbExportarExcel->setVisible(!SpeedButton1->isHidden());
    mostrarPagina(false);
    definirBotoes(true, false, false, false, false);
    lblOperacao->setText(QStringLiteral("Operação > Consultar"));
    definirEdicao(false);
    if (m_entidade) {
        DataSet &ds = m_entidade->dados();
        // Connected before the table is opened, so signals raised by the opening already fill the
        // fields.
        conectar(&ds, &DataSet::currentChanged, this, [this] { preencherCampos(); });
        conectar(&ds, &DataSet::stateChanged, this, [this] { preencherCampos(); });
        // The entity opened its table when it was made; it is not read twice.
        if (!ds.active())
            m_entidade->opAbrir();
        m_entidade->opListarGrid(DataSource1);
        // A table that was already open may have raised its signals before the connections
        // existed, so the fields are filled once by hand.
        preencherCampos();
        // The prefix search of "%" matches every row.
        if (m_listarTudo) {
            // The search is followed by a new opListarGrid, the same pair of steps as in
            // pesquisar.
            m_entidade->opPesquisar(QStringLiteral("id"), QStringLiteral("%"));
            m_entidade->opListarGrid(DataSource1);
        }
    }
}

// The window is made ready first and the entity goes into insert last, so a state change it
// signals refills the fields after the clear below.
void TFormModeloBaseCadastros::sbNovoClick()
{
    lblOperacao->setText(QStringLiteral("Operação > Inserindo novo registro"));
    definirBotoes(false, true, false, false, true);
    definirEdicao(true);
    mostrarPagina(true);
    // Only this edit is cleared here; the others depend on preencherCampos. The page is already
    // showing at this point, since an edit on a hidden page could not take the keyboard.
    if (m_primeiroCampo) {
        m_primeiroCampo->clear();
        m_primeiroCampo->setFocus();
    }
    if (m_entidade)
        m_entidade->opInserir();
}

// Same steps as Novo, except that the first field keeps its text, because the current row's values
// are what is being changed.
void TFormModeloBaseCadastros::sbEditarClick()
{
    lblOperacao->setText(QStringLiteral("Operação > Editando registro selecionado"));
    definirBotoes(false, true, false, false, true);
    definirEdicao(true);
    mostrarPagina(true);
    if (m_primeiroCampo)
        m_primeiroCampo->setFocus();
    if (m_entidade)
        m_entidade->opEditar();
}

void TFormModeloBaseCadastros::sbSalvarClick()
{
    // The derived window saves first, the whole save one operation: a failed
    // save stops here, nothing kept, and leaves the window in insert or edit
    // state.
    Database::Transaction operacao;
    // Must throw when the save fails: a normal return is taken as success, is committed and is
    // announced as such. On an exception the lines below are skipped, so Salvar stays enabled and
    // edicaoPendente stays true.
    gravarRegistro();
    operacao.commit();
    lblOperacao->setText(QStringLiteral("Operação > Operação realizada com sucesso!"));
    // Editar and Excluir are offered at once here, while after Cancelar they wait for a click on
    // the grid.
    definirBotoes(true, false, true, true, false);
    definirEdicao(false);
    mostrarPagina(false);
}

// Returns to the same browsing state as FormShow before the entity drops the pending row, so
// preencherCampos, if the cancel signals a change, runs with the edits already locked.
void TFormModeloBaseCadastros::sbCancelarClick()
{
    lblOperacao->setText(QStringLiteral("Operação > Consultar"));
    mostrarPagina(false);
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    if (m_entidade)
        m_entidade->opCancelar();
}

void TFormModeloBaseCadastros::sbExcluirClick() { excluirRegistro(); }

// The browsing state is set before the question, so a "no" also leaves Editar and Excluir disabled
// until the grid is clicked again.
bool TFormModeloBaseCadastros::excluirRegistro(const std::function<void()> &registrar)
{
    definirBotoes(true, false, false, false, false);
    definirEdicao(false);
    mostrarPagina(false);
    // The question comes before the operation opens: nobody holds a lock
    // while it waits for an answer. The label tells of a deletion only once
    // the row is gone: a "no" to the question or a failed delete leaves it
    // as it was. The row and its event-log line are kept together or not at
    // all.
    if (!m_entidade || !m_entidade->opConfirmarExclusao())
        return false;
    bool excluiu = false;
    {
        Database::Transaction operacao;
        // False means no row was deleted: registrar is then skipped, while the commit below still
        // closes the operation. An exception from either call bypasses the commit and the label.
        excluiu = m_entidade->opExcluir();
        if (excluiu && registrar)
            registrar();
        operacao.commit();
    }
    if (excluiu)
        lblOperacao->setText(QStringLiteral("Operação > Registro excluído com sucesso"));
    return excluiu;
}

// Switches the view without touching the buttons or the edits, so the user can look at the list in
// the middle of an insert and come back with Salvar still enabled.
void TFormModeloBaseCadastros::pnlTabCadastroClick()
{
    mostrarPagina(true);
    lblOperacao->setText(QStringLiteral("Operação > Cadastro"));
}

void TFormModeloBaseCadastros::pnlTabConsultarClick()
{
    mostrarPagina(false);
    lblOperacao->setText(QStringLiteral("Operação > Consultar"));
}

// Null while no entity is bound, which leaves the search box unlimited.
const Colunas::Coluna *TFormModeloBaseCadastros::colunaPesquisada(const QString &campo) const
{
    return m_entidade ? m_entidade->opColuna(campo) : nullptr;
}

// Runs from definirPesquisa as well as from vincularEntidade, so a derived window may call those
// two in either order: the second call finds both the item and the entity.
void TFormModeloBaseCadastros::limitarPesquisa()
{
    const int item = cbPesquisar->currentIndex();
    const Colunas::Coluna *coluna =
        item >= 0 && item < m_pesquisa.size() ? colunaPesquisada(m_pesquisa.at(item).second) : nullptr;
    if (coluna)
        CaixaPesquisa::limitar(SearchBox2, *coluna);
    else
        CaixaPesquisa::liberar(SearchBox2);
}

// With "nome" chosen, the text "Ana" becomes opPesquisar("nome", "Ana"). An empty box becomes "%"
// under listarTudoSemPesquisa; otherwise it returns early and the grid keeps its rows.
void TFormModeloBaseCadastros::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    const QString valor = SearchBox2->text().isEmpty() && m_listarTudo ? QStringLiteral("%") : SearchBox2->text();
    if (!m_entidade || item < 0 || item >= m_pesquisa.size() || valor.isEmpty())
        return;
    m_entidade->opPesquisar(m_pesquisa.at(item).second, valor);
    m_entidade->opListarGrid(DataSource1);
}

// Decides by the dataset and not by the cell hit, so a click on the blank area below the rows
// enables the buttons too, provided the table has rows.
void TFormModeloBaseCadastros::DBGrid2CellClick()
{
    // While a row is being typed only Salvar and Cancelar are offered.
    if (sbSalvar->isEnabled())
        return;
    const bool comLinhas = m_entidade && m_entidade->dados().active() && !m_entidade->dados().isEmpty();
    sbEditar->setEnabled(comLinhas);
    sbExcluir->setEnabled(comLinhas);
}

// The header's column is translated by the model into a field index, and a negative result means
// there is no field to sort by. The direction of the sort is left to opOrdenarGrid.
void TFormModeloBaseCadastros::DBGrid2TitleClick(int coluna)
{
    const int campo = DataSource1->fieldIndex(coluna);
    if (m_entidade && campo >= 0)
        m_entidade->opOrdenarGrid(m_entidade->dados().field(campo).fieldName());
}

// Waits for the release because the grid has by then handled the press and moved its selection.
// The event is passed on, so the grid still gets it.
bool TFormModeloBaseCadastros::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease)
        DBGrid2CellClick();
    return TFormModeloBase::eventFilter(watched, event);
}
