// The modules and materials of the enrolment page: two sub-pages chosen by
// their panels, edited in memory while the enrolment is inserted or edited
// and written by the enrolment's save.
#include "Pagina.Aluno.Matricula.Listas.h"
#include "Colunas.Banco.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "Contexto.Aluno.Matricula.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include "Numero.Inteiro.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Holds the modules and the school materials of one enrolment in two pairs of in-memory datasets:
// the list the grid shows and the rows still to be stored. novaMatricula and carregar set the
// starting point, additions go to both lists of a pair, and removals leave both and, while
// editing, also note the id to remove. The caller collects the pending rows through modulosIncluir
// and materiaisIncluir and then calls gravadas, which empties them and reads the materials again.
// Material quantities are checked against the stock less what this enrolment already took, so
// lerMateriais must have run before a stored enrolment is edited.
QString CamposMatricula::textoMoeda(Money valor)
{
    QString s = valor.toDecimalString();
    // The check for a point keeps whole numbers intact: without it, stripping zeros would turn
    // "100" into "1". With a point, "12.50" becomes "12,5" and "12.00" becomes "12".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        // Once every decimal was a zero the point is left bare at the end, so it goes too.
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

int CamposMatricula::inteiro(const QString &texto) { return Inteiro::exigir(texto); }

// Builds both pages in code, then the datasets, then the grids over them, and connects the signals
// last. The enrolment's dataset is kept to ask for its state: it decides whether the lists may
// change, and nothing here writes to it.
TListasMatricula::TListasMatricula(QWidget *pai, TContextoAlunoMatricula &contexto, const DataSet &matricula)
    : QWidget(pai),
      FContexto(contexto),
      FMatricula(matricula),
      FEntitySalvarModulosMatriculas(TClasseEntityModulosMatriculas::New()),
      FEntityMateriasEscolares(TClasseEntityMatriculaMateriais::New()),
      FentityLocalizarModulos(TEntityPesquisarModulosPacotes::New())
{
    setObjectName(QStringLiteral("ListasMatricula"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto *modulos = new QWidget(PageControl2);
    auto *turmas = new QWidget(PageControl2);
    auto *materiais = new QWidget(PageControl2);
    PageControl2->addTab(modulos, QStringLiteral("Módulos do pacote"));
    PageControl2->addTab(turmas, QStringLiteral("Turma e dias de aula"));
    PageControl2->addTab(materiais, QStringLiteral("Materiais escolares"));
    // With the tab bar hidden, the pages change through exibirSubAba alone, which the panels below
    // call.
    PageControl2->tabBar()->hide();
    auto *seletor = new QWidget(this);
    auto *ls = new QHBoxLayout(seletor);
    ls->setContentsMargins(0, 0, 0, 0);
    // The index given to a panel must match the order of the addTab calls above and of the array
    // in exibirSubAba. The click handler copies the index because it outlives this constructor's
    // locals.
    auto painel = [&](QPushButton *&b, const char *nome, const char *texto, int indice) {
        b = Controles::botao(seletor, QString::fromLatin1(nome), QString::fromUtf8(texto));
        // A flat button normally leaves its background unpainted; filling it lets the palette
        // colour set by exibirSubAba show.
        b->setAutoFillBackground(true);
        b->setFlat(true);
        ls->addWidget(b);
        conectar(b, &QPushButton::clicked, this, [this, indice] { exibirSubAba(indice); });
    };
    painel(pnlModulosPacote, "pnlModulosPacote", "Módulos do pacote", 0);
    painel(pnlTurmaAluno, "pnlTurmaAluno", "Turma e dias de aula", 1);
    painel(pnlMateriaisEscolares, "pnlMateriaisEscolares", "Materiais escolares", 2);
    // Only the panel is hidden. Its page stays in the tab widget, so the materials keep index 2.
    pnlTurmaAluno->hide();
    ls->addStretch();
    layout->addWidget(seletor);
    layout->addWidget(PageControl2, 1);

    // Makes one empty dataset of either kind. Both datasets of a pair come from the same branch,
    // so they have the same fields and a row can be written to each with the same code. The widget
    // is the Qt parent and deletes them.
    auto memoria = [this](const char *nome, bool materiaisEscolares) {
        auto *m = new MemDataSet(this);
        m->setObjectName(QString::fromLatin1(nome));
        if (materiaisEscolares) {
            m->addField(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO, FieldType::Integer);
            m->addField(Tab::MATERIAIS_ESC_ALUNO::PRODUTO, FieldType::String, 100);
            m->addField(Tab::MATERIAIS_ESC_ALUNO::VALOR, FieldType::Money);
            m->addField(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE, FieldType::Integer);
            m->addField(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL, FieldType::Money);
        } else {
            m->addField(Tab::MATRICULA_MODULO::ID_MODULO, FieldType::Integer);
            m->addField(Tab::MATRICULA_MODULO::MODULO, FieldType::String, 100);
        }
        m->createDataSet();
        if (materiaisEscolares) {
            // The id column is hidden from the grid but still needed: rows are located, changed
            // and removed by it.
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).setVisible(false);
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).setDisplayLabel(QStringLiteral("Produto"));
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).setDisplayWidth(30);
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).setDisplayLabel(QStringLiteral("Valor"));
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).setDisplayLabel(QStringLiteral("Quantidade"));
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).setDisplayLabel(QStringLiteral("Valor total"));
        } else {
            m->fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).setVisible(false);
            m->fieldByName(Tab::MATRICULA_MODULO::MODULO).setDisplayLabel(QStringLiteral("Modulo"));
        }
        return m;
    };
    // In each pair the first dataset feeds the grid and holds the whole list, while the one ending
    // in Insert holds only what the next save has to write. A change to one that skips the other
    // makes the screen and the save disagree.
    FClientDataSetModulosMatriculas = memoria("FClientDataSetModulosMatriculas", false);
    FClientDataSetModulosMatriculasInsert = memoria("FClientDataSetModulosMatriculasInsert", false);
    FClientDataSetMateriaisMatricula = memoria("FClientDataSetMateriaisMatricula", true);
    FClientDataSetMateriaisMatriculaInsert = memoria("FClientDataSetMateriaisMatriculaInsert", true);

    // Modules.
    auto *lm = new QVBoxLayout(modulos);
    auto *bm = new QHBoxLayout;
    SpeedButton4 =
        Controles::botao(modulos, QStringLiteral("SpeedButton4"), QStringLiteral("Incluir mais Modulos / Cursos"));
    SpeedButton14 =
        Controles::botao(modulos, QStringLiteral("SpeedButton14"), QStringLiteral("Remover Modulo / Curso"));
    bm->addWidget(SpeedButton4);
    bm->addWidget(SpeedButton14);
    bm->addStretch();
    lm->addLayout(bm);
    DBGridModulosPacote = TFormModeloBase::criarGrade(modulos, QStringLiteral("DBGridModulosPacote"));
    F_DataSourceModulosMatricula = new GridModel(FClientDataSetModulosMatriculas, this);
    F_DataSourceModulosMatricula->setObjectName(QStringLiteral("F_DataSourceModulosMatricula"));
    DBGridModulosPacote->setModel(F_DataSourceModulosMatricula);
    Controles::larguras(DBGridModulosPacote, F_DataSourceModulosMatricula);
    // removerModulo works on the current record of the dataset and does not ask the grid what is
    // selected, so the two have to be kept together.
    GridModel::bindSelection(DBGridModulosPacote, F_DataSourceModulosMatricula);
    lm->addWidget(DBGridModulosPacote, 1);
    auto *menuModulos = new QMenu(DBGridModulosPacote);
    Inserir1 = menuModulos->addAction(QStringLiteral("Inserir"));
    Inserir1->setObjectName(QStringLiteral("Inserir1"));
    Excluir1 = menuModulos->addAction(QStringLiteral("Excluir"));
    Excluir1->setObjectName(QStringLiteral("Excluir1"));
    DBGridModulosPacote->setContextMenuPolicy(Qt::CustomContextMenu);
    // A table view reports this point in the coordinates of its viewport. Mapping it through the
    // grid itself would shift the menu by the size of the headers.
    conectar(DBGridModulosPacote, &QWidget::customContextMenuRequested, this,
        [this, menuModulos](const QPoint &p) { menuModulos->popup(DBGridModulosPacote->viewport()->mapToGlobal(p)); });

    // Materials.
    auto *lt = new QVBoxLayout(materiais);
    auto *campos = new QHBoxLayout;
    auto rotulado = [&](const char *rotulo, QWidget *w) {
        auto *c = new QVBoxLayout;
        c->addWidget(new QLabel(QString::fromUtf8(rotulo), materiais));
        c->addWidget(w);
        campos->addLayout(c);
    };
    edtProdutoMaterial = new QLineEdit(materiais);
    edtProdutoMaterial->setObjectName(QStringLiteral("edtProdutoMaterial"));
    edtProdutoMaterial->setReadOnly(true);
    edtValorMaterial = new TEditMoeda(materiais);
    edtValorMaterial->setObjectName(QStringLiteral("edtValorMaterial"));
    edtValorMaterial->setReadOnly(true);
    edtQuantidadeMaterial = new QLineEdit(materiais);
    edtQuantidadeMaterial->setObjectName(QStringLiteral("edtQuantidadeMaterial"));
    edtTotalMaterial = new TEditMoeda(materiais);
    edtTotalMaterial->setObjectName(QStringLiteral("edtTotalMaterial"));
    edtTotalMaterial->setReadOnly(true);
    rotulado("Produto / Material", edtProdutoMaterial);
    rotulado("Valor unitário", edtValorMaterial);
    rotulado("Quantidade", edtQuantidadeMaterial);
    rotulado("Total", edtTotalMaterial);
    sbAdicionarmaterial =
        Controles::botao(materiais, QStringLiteral("sbAdicionarmaterial"), QStringLiteral("Adicionar"));
    sbExcluirMaterial = Controles::botao(materiais, QStringLiteral("sbExcluirMaterial"), QStringLiteral("Remover"));
    campos->addWidget(sbAdicionarmaterial, 0, Qt::AlignBottom);
    campos->addWidget(sbExcluirMaterial, 0, Qt::AlignBottom);
    lt->addLayout(campos);
    auto *opcoes = new QHBoxLayout;
    // The three choices exclude one another because they share the same parent widget. None is
    // checked at the start.
    rbIncluirMensalidade = new QRadioButton(QStringLiteral("Incluir valor nas parcelas"), materiais);
    rbIncluirMensalidade->setObjectName(QStringLiteral("rbIncluirMensalidade"));
    rbNaoGerarCobranca = new QRadioButton(QStringLiteral("Não gerar cobrança"), materiais);
    rbNaoGerarCobranca->setObjectName(QStringLiteral("rbNaoGerarCobranca"));
    rbGerarParcelaExtra = new QRadioButton(QStringLiteral("Gerar parcela extra"), materiais);
    rbGerarParcelaExtra->setObjectName(QStringLiteral("rbGerarParcelaExtra"));
    lblTotalMateriais = new QLabel(QStringLiteral("R$ 00,00"), materiais);
    lblTotalMateriais->setObjectName(QStringLiteral("lblTotalMateriais"));
    opcoes->addWidget(rbIncluirMensalidade);
    opcoes->addWidget(rbNaoGerarCobranca);
    opcoes->addWidget(rbGerarParcelaExtra);
    opcoes->addStretch();
    opcoes->addWidget(lblTotalMateriais);
    lt->addLayout(opcoes);
    DBGridMateriaisEscolares = TFormModeloBase::criarGrade(materiais, QStringLiteral("DBGridMateriaisEscolares"));
    F_DataSourceMateriaisMatricula = new GridModel(FClientDataSetMateriaisMatricula, this);
    F_DataSourceMateriaisMatricula->setObjectName(QStringLiteral("F_DataSourceMateriaisMatricula"));
    DBGridMateriaisEscolares->setModel(F_DataSourceMateriaisMatricula);
    Controles::larguras(DBGridMateriaisEscolares, F_DataSourceMateriaisMatricula);
    GridModel::bindSelection(DBGridMateriaisEscolares, F_DataSourceMateriaisMatricula);
    lt->addWidget(DBGridMateriaisEscolares, 1);
    auto *menuMateriais = new QMenu(DBGridMateriaisEscolares);
    Adicionar1 = menuMateriais->addAction(QStringLiteral("Adicionar"));
    Adicionar1->setObjectName(QStringLiteral("Adicionar1"));
    Remover1 = menuMateriais->addAction(QStringLiteral("Remover"));
    Remover1->setObjectName(QStringLiteral("Remover1"));
    DBGridMateriaisEscolares->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(
        DBGridMateriaisEscolares, &QWidget::customContextMenuRequested, this, [this, menuMateriais](const QPoint &p) {
            menuMateriais->popup(DBGridMateriaisEscolares->viewport()->mapToGlobal(p));
        });

    // Each button and its menu entry lead to the same method, so the checks on the enrolment's
    // state live in the methods and hold for both ways in.
    conectar(SpeedButton4, &QPushButton::clicked, this, [this] { adicionarModulo(); });
    conectar(Inserir1, &QAction::triggered, this, [this] { adicionarModulo(); });
    conectar(SpeedButton14, &QPushButton::clicked, this, [this] { removerModulo(); });
    conectar(Excluir1, &QAction::triggered, this, [this] { removerModulo(); });
    conectar(sbAdicionarmaterial, &QPushButton::clicked, this, [this] { adicionarMaterial(); });
    conectar(Adicionar1, &QAction::triggered, this, [this] { adicionarMaterial(); });
    conectar(sbExcluirMaterial, &QPushButton::clicked, this, [this] { removerMaterial(); });
    conectar(Remover1, &QAction::triggered, this, [this] { removerMaterial(); });
    // A typed quantity is applied on Enter or when the box loses the focus; eventFilter handles
    // the second case.
    edtQuantidadeMaterial->installEventFilter(this);
    conectar(edtQuantidadeMaterial, &QLineEdit::returnPressed, this, [this] {
        alterarQuantidade();
        // Moving the focus away makes the box lose it, so alterarQuantidade runs a second time
        // through eventFilter. By then the row already has the typed quantity and that call
        // returns early.
        edtProdutoMaterial->setFocus();
    });
    conectar(DBGridMateriaisEscolares, &QTableView::clicked, this, [this] { materialClicado(); });
    // The handlers use clicked, which Qt does not emit for setChecked. That is why
    // esquecerParcelaExtra can uncheck its button without announcing a change of charge.
    conectar(rbIncluirMensalidade, &QRadioButton::clicked, this, [this] {
        FParcelaExtra = false;
        edtProdutoMaterial->setFocus();
        emit incluirNasParcelas();
    });
    conectar(rbNaoGerarCobranca, &QRadioButton::clicked, this, [this] {
        FParcelaExtra = false;
        emit cobrancaMudou();
    });
    conectar(rbGerarParcelaExtra, &QRadioButton::clicked, this, [this] {
        FParcelaExtra = true;
        emit cobrancaMudou();
    });
}

TListasMatricula::~TListasMatricula() = default;

// Applies the typed quantity when its box loses the focus. The event is then passed on as usual,
// because a filter that returned true would keep the line edit from seeing its own focus change.
bool TListasMatricula::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == edtQuantidadeMaterial)
        Sinais::executar(this, [this] { alterarQuantidade(); });
    return QWidget::eventFilter(watched, event);
}

// Asked of the dataset at each call instead of being remembered, so the answer follows the
// enrolment as it goes into and out of editing.
bool TListasMatricula::inserindo() const { return FMatricula.state() == DataSet::State::Insert; }

bool TListasMatricula::editando() const { return FMatricula.state() == DataSet::State::Edit; }

// The two module buttons are not in these lists. They stay clickable, and outside an insert or
// edit adicionarModulo and removerModulo answer with a warning, while the material methods just
// return.
void TListasMatricula::habilitar(bool ativo)
{
    for (QPushButton *b : {sbAdicionarmaterial, sbExcluirMaterial})
        b->setEnabled(ativo);
    for (QAction *a : {Inserir1, Excluir1, Adicionar1, Remover1})
        a->setEnabled(ativo);
}

// Drops the choice of an extra instalment and leaves the other two choices as they are.
void TListasMatricula::esquecerParcelaExtra()
{
    FParcelaExtra = false;
    // Qt does not let the checked button of an exclusive group be unchecked by code, so the
    // exclusivity is lifted for the moment of the change and then put back.
    rbGerarParcelaExtra->setAutoExclusive(false);
    rbGerarParcelaExtra->setChecked(false);
    rbGerarParcelaExtra->setAutoExclusive(true);
}

// Empties the four lists and the count of units already taken from the stock. The ids noted for
// removal are not touched here, so novaMatricula and carregar clear them separately.
void TListasMatricula::esvaziar()
{
    for (MemDataSet *m : {FClientDataSetModulosMatriculas, FClientDataSetModulosMatriculasInsert,
             FClientDataSetMateriaisMatricula, FClientDataSetMateriaisMatriculaInsert})
        m->emptyDataSet();
    FMateriaisGravados.clear();
}

// Starts from nothing for an enrolment not yet stored. With FMateriaisGravados empty, the full
// quantity of each material is later compared with the stock.
void TListasMatricula::novaMatricula()
{
    esvaziar();
    // The braces need a single pointer type, hence the casts of the two money boxes to their base
    // class.
    for (QLineEdit *e : {edtProdutoMaterial, edtQuantidadeMaterial, static_cast<QLineEdit *>(edtValorMaterial),
             static_cast<QLineEdit *>(edtTotalMaterial)})
        e->clear();
    lblTotalMateriais->setText(QStringLiteral("R$ 0,00"));
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    esquecerParcelaExtra();
}

// Shows the lists of a stored enrolment. Only the displayed datasets are filled; the pending ones
// stay empty, since these rows are in the database already and would otherwise be written again.
void TListasMatricula::carregar(int matricula)
{
    esvaziar();
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    FEntitySalvarModulosMatriculas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(matricula))
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetModulosMatriculas);
    lerMateriais(matricula);
    exibirTotalMateriais();
}

// Replaces the modules with those of another package and leaves the materials alone. Both module
// lists are handed over to be filled, so the package's modules are shown and also wait for the
// save. Package 0 means none and leaves the two lists empty.
void TListasMatricula::trocarPacote(int pacote)
{
    FClientDataSetModulosMatriculas->emptyDataSet();
    FClientDataSetModulosMatriculasInsert->emptyDataSet();
    if (pacote != 0)
        FentityLocalizarModulos->preencherDataSource(
            FClientDataSetModulosMatriculas, FClientDataSetModulosMatriculasInsert, pacote);
}

// To be called once the save has succeeded: it drops the pending rows and removal ids, which a
// second save would otherwise repeat. The displayed modules stay as they are, but the materials
// are read again so that the units just saved count as held by this enrolment in the next stock
// check.
void TListasMatricula::gravadas(int matricula)
{
    FClientDataSetModulosMatriculasInsert->emptyDataSet();
    FClientDataSetMateriaisMatriculaInsert->emptyDataSet();
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    lerMateriais(matricula);
    exibirTotalMateriais();
    // The materials charged as an extra instalment are charged once.
    esquecerParcelaExtra();
}

// Hands over the pending modules only. Although const, it walks the dataset with its own cursor
// and leaves it at the end; the displayed list, whose current record the user works on, is not
// moved.
QList<OperacoesMatricula::Modulo> TListasMatricula::modulosIncluir() const
{
    QList<OperacoesMatricula::Modulo> modulos;
    MemDataSet &m = *FClientDataSetModulosMatriculasInsert;
    for (m.first(); !m.eof(); m.next())
        modulos.append({m.fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).asInteger(),
            m.fieldByName(Tab::MATRICULA_MODULO::MODULO).asString()});
    return modulos;
}

// Each entry carries the full quantity the row should have, not the difference: a stored material
// raised from 2 to 5 units comes out with 5. The values are placed by position, with the total
// before the quantity, so the order has to match the fields of Material.
QList<OperacoesMatricula::Material> TListasMatricula::materiaisIncluir() const
{
    QList<OperacoesMatricula::Material> materiais;
    MemDataSet &m = *FClientDataSetMateriaisMatriculaInsert;
    for (m.first(); !m.eof(); m.next())
        materiais.append({m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).asInteger(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).asMoney(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).asMoney(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asInteger()});
    return materiais;
}

// Shows the page and repaints all three panels, so that the one chosen earlier loses its
// highlight. The hidden panel is painted too, which keeps the loop index equal to the page index.
void TListasMatricula::exibirSubAba(int indice)
{
    PageControl2->setCurrentIndex(indice);
    const QPushButton *paineis[] = {pnlModulosPacote, pnlTurmaAluno, pnlMateriaisEscolares};
    for (int i = 0; i < 3; ++i) {
        auto *b = const_cast<QPushButton *>(paineis[i]);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, TFormModeloBase::corWindows(i == indice ? 0xEBAE30 : 0xC0C0C0));
        b->setPalette(p);
    }
}

void TListasMatricula::adicionarModulo()
{
    // No return follows the warning: the rest of the method is kept from running only by
    // Recusa::aviso leaving it.
    if (!inserindo() && !editando()) {
        Recusa::aviso(QStringLiteral(
            "ATENÇÃO! Clique no botão \"Editar\" na aba de matriculas antes de inserir um novo modulo / curso"));
    }
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Módulo"), QStringLiteral("MODULOS"));
    localizar.exec();
    const int codigo = localizar.retornarCdigo();
    // A code of 0 means that nothing was chosen, and neither list changes. Otherwise the module
    // goes to both, to be seen in the grid and to be written by the save.
    if (codigo != 0) {
        for (MemDataSet *m : {FClientDataSetModulosMatriculas, FClientDataSetModulosMatriculasInsert}) {
            m->append();
            m->fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).setAsInteger(codigo);
            m->fieldByName(Tab::MATRICULA_MODULO::MODULO).setAsString(localizar.retornarNome());
            m->post();
        }
    }
    registrarEvento(QStringLiteral("Inseriu um novo modulo: Modulo / Curso: ") + localizar.retornarNome()
        + QStringLiteral(" Código do aluno: ") + QString::number(FContexto.aluno()) + QStringLiteral(" ")
        + FContexto.nomeAluno());
}

void TListasMatricula::removerModulo()
{
    if (!inserindo() && !editando()) {
        Recusa::aviso(QStringLiteral(
            "ATENÇÃO! Clique no botão \"Editar\" na aba de matriculas antes de remover um novo modulo / curso"));
    }
    MemDataSet &m = *FClientDataSetModulosMatriculas;
    // With no rows or no current record there is nothing to remove, and nothing is logged.
    if (m.isEmpty() || m.recNo() == 0)
        return;
    // The id has to be read before the deletion, after which the current record is no longer this
    // module.
    const int modulo = m.fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).asInteger();
    m.deleteRecord();
    // An enrolment being inserted has no stored modules, so ids are noted only while editing. The
    // id is noted whether the module was stored or added in this same edit.
    if (editando())
        FListaModulosRemover.append(modulo);
    MemDataSet &p = *FClientDataSetModulosMatriculasInsert;
    // A module that was waiting to be written must not be saved after its removal. locate finds
    // one row at a time, so this repeats until no pending row has the id.
    while (p.locate(QStringLiteral("id_modulo"), modulo))
        p.deleteRecord();
    registrarEvento(QStringLiteral("Removeu o modulo: ") + QString::number(modulo)
        + QStringLiteral(" Código do aluno: ") + QString::number(FContexto.aluno()) + QStringLiteral(" ")
        + FContexto.nomeAluno());
}

// Adds up the displayed rows, so totals of 20.00 and 15.50 give 35.50. Rows are read by number
// instead of with first and next, which would move the current record that removals and quantity
// changes rely on.
Money TListasMatricula::totalMateriais() const
{
    Money total;
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    for (int r = 0; r < m.recordCount(); ++r)
        total += m.rowValue(r, m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).index()).value<Money>();
    return total;
}

void TListasMatricula::exibirTotalMateriais() { lblTotalMateriais->setText(totalMateriais().toBrl()); }

// The enrolment's materials as stored, one row per product (rows of one
// product that an older save left apart show as one), and the units each
// product already took from the stock.
void TListasMatricula::lerMateriais(int matricula)
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    m.emptyDataSet();
    FMateriaisGravados.clear();
    FEntityMateriasEscolares->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(matricula))
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetMateriaisMatricula);
    // The rows are copied out because the same dataset is both the source and the target: it is
    // emptied and then rebuilt with equal products joined.
    QList<OperacoesMatricula::Material> linhas;
    for (m.first(); !m.eof(); m.next())
        linhas.append({m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).asInteger(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).asMoney(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).asMoney(),
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asInteger()});
    m.emptyDataSet();
    for (const OperacoesMatricula::Material &l : linhas) {
        // locate also moves to the row it finds, so the edit below falls on the product's own row.
        // Two stored rows of product 7, with 2 units for 20.00 and 3 units for 30.00, become one
        // row with 5 units for 50.00, keeping the unit value of the first.
        if (m.locate(QStringLiteral("ID_PRODUTO"), l.idProduto)) {
            m.edit();
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE)
                .setAsInteger(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asInteger() + l.quantidade);
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL)
                .setAsMoney(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).asMoney() + l.total);
        } else {
            m.append();
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).setAsInteger(l.idProduto);
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).setAsString(l.produto);
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).setAsMoney(l.valor);
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).setAsInteger(l.quantidade);
            m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).setAsMoney(l.total);
        }
        m.post();
        // A product not seen before starts at 0, so the sum covers all its stored rows: 5 units in
        // the example above.
        FMateriaisGravados[l.idProduto] += l.quantidade;
    }
    m.first();
}

// Refuses a quantity only for the units it needs beyond those saved. With 4 units saved and 3 in
// stock, 7 passes because 7 - 4 = 3, and 8 is refused. A product not saved before counts in full,
// and lowering a saved quantity passes even with a stock of 0.
void TListasMatricula::conferirEstoque(int produto, const QString &nome, int quantidade, int estoque)
{
    // The units the enrolment already holds left the stock when they were saved.
    if (quantidade - FMateriaisGravados.value(produto) > estoque)
        Recusa::aviso(OperacoesMatricula::estoqueInsuficiente(nome, estoque));
}

// Sets the row of a product in both lists, adding it where it is absent. The quantity replaces the
// old one, so a caller that adds units must pass the sum. The stock is not checked here; callers
// run conferirEstoque first. A stored material that changes gets a pending row this way, which is
// how its new quantity reaches the save.
void TListasMatricula::definirMaterial(int produto, const QString &nome, Money valor, int quantidade)
{
    for (MemDataSet *m : {FClientDataSetMateriaisMatriculaInsert, FClientDataSetMateriaisMatricula}) {
        if (m->locate(QStringLiteral("ID_PRODUTO"), produto)) {
            m->edit();
        } else {
            m->append();
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).setAsInteger(produto);
            m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).setAsString(nome);
        }
        m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).setAsMoney(valor);
        m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).setAsInteger(quantidade);
        // The total is always worked out again from the unit value: 3 units at 12.50 store 37.50,
        // shown in the box as "37,5".
        m->fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).setAsMoney(valor * quantidade);
        m->post();
    }
    edtProdutoMaterial->setText(nome);
    edtValorMaterial->setText(CamposMatricula::textoMoeda(valor));
    edtQuantidadeMaterial->setText(QString::number(quantidade));
    edtTotalMaterial->setText(CamposMatricula::textoMoeda(valor * quantidade));
    exibirTotalMateriais();
}

// Adds units of a material picked in the search window, as a new row or on top of the row the
// product already has. Both stock checks come before definirMaterial, so that a refused quantity
// changes neither list.
void TListasMatricula::adicionarMaterial()
{
    if (!inserindo() && !editando())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(
        QStringLiteral("Código"), QStringLiteral("Material"), QStringLiteral("MATERIAIS_ESCOLARES"));
    localizar.exec();
    const int codigo = localizar.retornarCdigo();
    if (codigo == 0)
        return;
    const int estoque = localizar.retornarQuantidadeEstoqueMaterial();
    // Tested before looking at the list, so more units of a product already listed are also
    // refused when the stock is empty.
    if (estoque < 1) {
        Recusa::erro(QStringLiteral("ERRO! O estoque deste produto parece esta zerado"));
    }
    // A product already listed takes the units on its own row.
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    const bool listado = m.locate(QStringLiteral("ID_PRODUTO"), codigo);
    // locate has placed the dataset on the product's row, so these reads are of that row. A listed
    // product keeps its name and unit value even if the search window now returns others, which
    // leaves one price for the whole row.
    const QString nome =
        listado ? m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString() : localizar.retornarNome();
    const Money valor =
        listado ? m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).asMoney() : localizar.retornarValorMaterial();
    // The quantity is the new total of the row: 3 units picked for a product listed with 2 give 5,
    // and it is 5 that the stock check and definirMaterial receive.
    const int quantidade = localizar.retornarQuantidadeMaterial()
        + (listado ? m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asInteger() : 0);
    FEstoqueMaterialEscolar = estoque;
    conferirEstoque(codigo, nome, quantidade, estoque);
    definirMaterial(codigo, nome, valor, quantidade);
    registrarEvento(QStringLiteral("Inseriu um material escolar: ") + nome + QStringLiteral(" Quantidade: ")
        + QString::number(quantidade) + QStringLiteral(" Valor total: ")
        + CamposMatricula::textoMoeda(valor * quantidade) + QStringLiteral(" Código aluno: ")
        + QString::number(FContexto.aluno()) + QStringLiteral(" ") + FContexto.nomeAluno());
}

// Applies the quantity box to the current material. It runs on every loss of focus, not just after
// typing, so the cases with nothing to do return without a message.
void TListasMatricula::alterarQuantidade()
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (!inserindo() && !editando())
        return;
    if (edtQuantidadeMaterial->text().trimmed().isEmpty() || m.isEmpty() || m.recNo() == 0)
        return;
    const int quantidade = CamposMatricula::inteiro(edtQuantidadeMaterial->text());
    const int produto = m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).asInteger();
    // Leaving the box unchanged ends here, before the stock is queried and before the row is put
    // among the pending ones.
    if (quantidade == m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asInteger())
        return;
    if (quantidade < 1)
        Recusa::erro(OperacoesMatricula::quantidadeInvalida(), edtQuantidadeMaterial);
    // The stock of this row's own material, as it stands now.
    FEstoqueMaterialEscolar = SqlDataSet::scalar(
        QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = :id"),
        {{QStringLiteral("id"),
            produto}}).toInt();
    const QString nome = m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString();
    conferirEstoque(produto, nome, quantidade, FEstoqueMaterialEscolar);
    // The unit value comes from the row itself, so changing the quantity does not change the price
    // the material was listed with.
    definirMaterial(produto, nome, m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).asMoney(), quantidade);
}

void TListasMatricula::removerMaterial()
{
    if (!inserindo() && !editando())
        return;
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    // The texts for the event and the id are taken before the record is deleted, since they can't
    // be read from it afterwards.
    const QString produto = m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString();
    const QString quantidade = m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asString();
    const QString total = CamposMatricula::textoMoeda(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).asMoney());
    const int id = m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::ID_PRODUTO).asInteger();
    // As with the modules, an enrolment still being inserted has nothing stored to remove, so the
    // id is noted only while editing.
    if (editando())
        FListaMateriaisRemover.append(id);
    m.deleteRecord();
    MemDataSet &p = *FClientDataSetMateriaisMatriculaInsert;
    // Takes the material out of the pending rows as well, or the save would write back what was
    // just removed.
    while (p.locate(QStringLiteral("ID_PRODUTO"), id))
        p.deleteRecord();
    registrarEvento(QStringLiteral("Excluiu um material escolar: ") + produto + QStringLiteral(" Quantidade: ")
        + quantidade + QStringLiteral(" Valor total: ") + total + QStringLiteral(" Código do aluno: ")
        + QString::number(FContexto.aluno()) + QStringLiteral(" ") + FContexto.nomeAluno());
    exibirTotalMateriais();
}

// Copies the clicked row to the boxes, whatever the state of the enrolment. The quantity box then
// equals the row's own quantity, so leaving it untouched makes alterarQuantidade return without a
// change.
void TListasMatricula::materialClicado()
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    edtProdutoMaterial->setText(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::PRODUTO).asString());
    edtValorMaterial->setText(CamposMatricula::textoMoeda(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR).asMoney()));
    edtQuantidadeMaterial->setText(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::QUANTIDADE).asString());
    edtTotalMaterial->setText(
        CamposMatricula::textoMoeda(m.fieldByName(Tab::MATERIAIS_ESC_ALUNO::VALOR_TOTAL).asMoney()));
}
