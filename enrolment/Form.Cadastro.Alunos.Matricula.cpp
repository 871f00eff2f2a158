/*
 * Builds the student window as a side menu beside a tab widget with hidden headers, and ties both
 * to one shared context. The constructor makes the menu, then connects the context's signals, then
 * creates the pages, so a page can already ask things of the window while it is being built. Pages
 * come from the registry or, for slots nobody registered, from a small table of plain sheets. Two
 * maps hold them by key word: one gives the widget, the other the caption and with it the right to
 * be opened. A selection is stored in the context first and loaded from there.
 */
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Contexto.Aluno.Matricula.h"
#include "Pagina.Aluno.h"
#include "Pagina.Aluno.Matricula.h"
#include "Registro.Paginas.Aluno.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Form.Localizar.Aluno.Matricula.h"
#include "InstallationSettings.h"
#include "Interfaces.Routes.h"
#include "Interfaces.h"
#include "Registro.Telas.h"
#include "Servicos.h"
#include "Shell.h"
#include "Sinais.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Alunos e Matrículas");

// The pages the window itself still builds, and the slots other subsystems
// fill (the contract): key word, the sheet's object name,
// its tab, its place among the registered pages, the caption it sets, and
// whether it is built. A registered page of the same key takes the slot.
struct Aba
{
    // The menu entry carries the same word in its "aba" property; a mismatch would leave that
    // entry disabled.
    const char *palavra;
    const char *nome;
    const char *aba;
    // Sorted together with the numbers of the registered pages, lowest first.
    int ordem;
    const char *legenda;
    // False keeps the caption out of FLegendas: the sheet still gets a tab and an FPaginas entry,
    // but exibirAba refuses it and its menu entry is disabled.
    bool construida;
};
const Aba kAbas[] = {
    {"contrato", "tsContrato", "Contrato", 40, "Alunos e Matrículas -> Contratos", false},
    {"recados", "ts_Recados", "Recados", 60, "", false},
};

// The group of buttons F2 to F6 go to on a page the window builds.
QString grupoDaPagina(const QString &palavra)
{
    if (palavra == QLatin1String("contrato"))
        return palavra;
    // The group's word can differ from the page's: keys pressed on "parcela" go to the group
    // "mensalidade".
    if (palavra == QLatin1String("parcela"))
        return QStringLiteral("mensalidade");
    if (palavra == QLatin1String("recados"))
        return QStringLiteral("recado");
    // An empty group makes keyPressEvent take the key and do nothing with it.
    return QString();
}

} // namespace

TFormCadastroAlunos::TFormCadastroAlunos(QWidget *parent)
    : TFormModeloBase(parent), FContexto(new TContextoAlunoMatricula(this))
{
    setObjectName(QStringLiteral("FormCadastroAlunos"));
    setWindowTitle(kTitulo);
    resize(1300, 700);

    auto *layout = new QHBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    montarMenu();
    layout->addWidget(pnlMenuGlobal);

    // The labels of the side menu follow the shown student and enrolment;
    // the pages the window still builds load before the registered ones.
    conectar(FContexto, &ContextoAluno::alunoMudou, this, [this] { mostrarSelecao(); });
    // A change of enrolment alone rewrites the number and leaves the student's name as it stands.
    conectar(FContexto, &ContextoAluno::matriculaMudou, this, [this](int matricula) {
        lblMatriculaSelecionada->setText(QStringLiteral("Matrícula: ") + QString::number(matricula));
    });
    // What the pages ask of the window: another page in front, the student's
    // new name on the side menu, a control of theirs at the menu's top.
    conectar(
        FContexto, &TContextoAlunoMatricula::paginaPedida, this, [this](const QString &chave) { exibirAba(chave); });
    conectar(FContexto, &TContextoAlunoMatricula::alunoRenomeado, this,
        [this](const QString &nome) { lblAluno_Selecionado->setText(QStringLiteral("Aluno(a): ") + nome); });
    conectar(FContexto, &TContextoAlunoMatricula::controleDoMenu, this, [this](QWidget *controle) {
        // The cast holds because montarMenu gives the menu a QVBoxLayout. Index 0 puts a later
        // control above an earlier one, and the layout makes the menu the control's parent.
        static_cast<QVBoxLayout *>(pnlMenuGlobal->layout())->insertWidget(0, controle, 0, Qt::AlignHCenter);
    });

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    montarPaginas();
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1, 1);
}

void TFormCadastroAlunos::montarPaginas()
{
    // The registered pages and the window's own sheets, by order.
    struct Folha
    {
        int ordem;
        QString chave;
        const PaginaAluno *pagina; // null: a sheet of the window
        const Aba *aba;
    };
    // The sheets below keep pointers into this list, so it has to stay alive and unchanged until
    // the last page is created.
    const QList<PaginaAluno> registradas = RegistroPaginasAluno::paginas();
    QList<Folha> folhas;
    for (const PaginaAluno &p : registradas)
        folhas.append({p.ordem, p.chave, &p, nullptr});
    for (const Aba &a : kAbas)
        if (!RegistroPaginasAluno::pagina(QLatin1String(a.palavra)))
            folhas.append({a.ordem, QString::fromLatin1(a.palavra), nullptr, &a});
    // Equal numbers keep the order of insertion, registered pages first: one registered with 40
    // would stand before the window's own "contrato", also 40. The resulting tab index is what
    // bloquearCampos takes.
    std::stable_sort(folhas.begin(), folhas.end(), [](const Folha &a, const Folha &b) { return a.ordem < b.ordem; });
    for (const Folha &f : folhas) {
        QWidget *pagina = nullptr;
        QString titulo;
        if (f.pagina) {
            // Each registered page gets the same context by reference, which is how a selection
            // made on one page reaches the others.
            pagina = f.pagina->criar(PageControl1, *FContexto);
            titulo = f.pagina->aba;
            FLegendas.insert(f.chave, f.pagina->legenda);
        } else {
            pagina = new QWidget(PageControl1);
            pagina->setObjectName(QString::fromLatin1(f.aba->nome));
            titulo = QString::fromUtf8(f.aba->aba);
            if (f.aba->construida)
                FLegendas.insert(f.chave, QString::fromUtf8(f.aba->legenda));
        }
        PageControl1->addTab(pagina, titulo);
        FPaginas.insert(f.chave, pagina);
    }
    // A side menu entry opens its page once there is one.
    for (QPushButton *b : pnlMenuGlobal->findChildren<QPushButton *>()) {
        // Entries with an empty word, such as the record sheet and the advanced lookup, open
        // windows instead of pages and stay enabled.
        const QString aba = b->property("aba").toString();
        if (!aba.isEmpty())
            b->setEnabled(FLegendas.contains(aba));
    }
}

TFormCadastroAlunos::~TFormCadastroAlunos()
{
    // The pages go before the window hides: hiding takes the focus from the
    // edit that had it, which is no user leaving the edit for its page to
    // act on.
    FSaidas.clear();
    // Deleting a child also takes it off its parent's list, so the base destructor does not delete
    // it again. The context is left alone here, so pages can still reach it while they are
    // destroyed.
    delete PageControl1;
}

int TFormCadastroAlunos::codigoAluno() const { return FContexto->aluno(); }

int TFormCadastroAlunos::matricula() const { return FContexto->matricula(); }

// Only stores the choice, so it has to be called before the window is shown; FormShow does the
// loading. The flag is not cleared afterwards, and a student code of 0 loads nothing.
void TFormCadastroAlunos::GetMatricula(int codigoAluno, int matricula, const QString &nomeAluno)
{
    FContexto->definir(codigoAluno, matricula, nomeAluno);
    FAbrirComAluno = true;
}

// ------------------------------------------------------------------ layout

void TFormCadastroAlunos::montarMenu()
{
    pnlMenuGlobal = new QWidget(corpo());
    pnlMenuGlobal->setObjectName(QStringLiteral("pnlMenuGlobal"));
    // A plain child widget does not paint its palette's background unless this is on.
    pnlMenuGlobal->setAutoFillBackground(true);
    QPalette fundo = pnlMenuGlobal->palette();
    fundo.setColor(QPalette::Window, corWindows(0x6E6E6E));
    pnlMenuGlobal->setPalette(fundo);
    pnlMenuGlobal->setFixedWidth(210);
    auto *l = new QVBoxLayout(pnlMenuGlobal);
    // Makes one menu button and stores its page's key word as a property, which montarPaginas and
    // exibirAba read back later. An empty word connects no click, so the caller connects its own.
    auto entrada = [this, l](const char *nome, const char *texto, const char *aba) {
        auto *b = Controles::botao(pnlMenuGlobal, QString::fromLatin1(nome), QString::fromUtf8(texto));
        b->setFlat(true);
        // A flat button normally shows no background; filling it lets the colours set by exibirAba
        // be seen.
        b->setAutoFillBackground(true);
        b->setProperty("aba", QString::fromLatin1(aba));
        l->addWidget(b);
        if (*aba)
            conectar(b, &QPushButton::clicked, this, [this, aba = QString::fromLatin1(aba)] { exibirAba(aba); });
        return b;
    };
    pnlMenuConsultar = entrada("pnlMenuConsultar", "Consultar", "consultar");
    pnlMenuAluno = entrada("pnlMenuAluno", "Alunos", "aluno");
    pnlMenuResponsavel = entrada("pnlMenuResponsavel", "Responsável", "responsavel");
    pnlMenuMatricula = entrada("pnlMenuMatricula", "Matricula", "matricula");
    pnlMenuMensalidade = entrada("pnlMenuMensalidade", "Mensalidades", "parcela");
    // The record sheet is a window of the reports, opened on the shown
    // enrolment's row (0 when none is shown).
    pnlMenuFichaAluno = entrada("pnlMenuFichaAluno", "Ficha do aluno", "");
    conectar(pnlMenuFichaAluno, &QPushButton::clicked, this, [this] {
        DataSet *m = FContexto->matriculaMostrada();
        const int matricula = m && m->active() && !m->isEmpty() ? m->fieldByName(Tab::MATRICULA::ID).asInteger() : 0;
        TFactory::New()->Routes()->rel_fichaAlunomatriculas(matricula);
    });
    pnlMenuInfAdicionais = entrada("pnlMenuInfAdicionais", "Inf. Adicionais", "inf_adicionais");
    pnlMenuInfComportamento = entrada("pnlMenuInfComportamento", "Inf. Comportamento", "inf_comportamento");
    Panel32 = entrada("Panel32", " Pesquisa avançada", "");
    lblAluno_Selecionado = new QLabel(QStringLiteral("Aluno (a):(Selecione uma matrícula)"), pnlMenuGlobal);
    lblAluno_Selecionado->setObjectName(QStringLiteral("lblAluno_Selecionado"));
    lblAluno_Selecionado->setWordWrap(true);
    lblMatriculaSelecionada = new QLabel(QStringLiteral("Matrícula: 00"), pnlMenuGlobal);
    lblMatriculaSelecionada->setObjectName(QStringLiteral("lblMatriculaSelecionada"));
    for (QLabel *r : {lblAluno_Selecionado, lblMatriculaSelecionada}) {
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        r->setPalette(p);
        l->addWidget(r);
    }
    pnlMenuContrato = entrada("pnlMenuContrato", "Contrato", "contrato");
    PnlTurmasDias = entrada("PnlTurmasDias", "Turmas e Dias", "turmas");
    l->addStretch();

    conectar(Panel32, &QPushButton::clicked, this, [this] {
        // The advanced lookup (student and enrolment).
        TFormLocalizarAlunoMatricula localizar(this);
        localizar.exec();
        // Code 0 means that nothing was chosen, and the current selection stays.
        if (localizar.retornarCodigo() == 0)
            return;
        // The context must hold the new student before carregarSelecao, which reads its values
        // from there.
        FContexto->definir(localizar.retornarCodigo(), localizar.retornarMatricula(), localizar.retornarNome());
        carregarSelecao(false);
    });
}

// Registers an action for when a control loses the focus. One control may have several, run in the
// order they were added.
void TFormCadastroAlunos::aoSair(QWidget *controle, std::function<void()> acao)
{
    controle->installEventFilter(this);
    FSaidas.append({controle, std::move(acao)});
}

bool TFormCadastroAlunos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // An action must not call aoSair itself, because the list is being walked here.
        for (const auto &[controle, acao] : FSaidas)
            if (controle == watched)
                Sinais::executar(this, acao);
    }
    // The event goes on to the base class and its control whether or not an action ran.
    return TFormModeloBase::eventFilter(watched, event);
}

// ------------------------------------------------------------------ frame

void TFormCadastroAlunos::FormShow()
{
    TFormModeloBase::FormShow();
    PageControl1->setCurrentWidget(FPaginas.value(QStringLiteral("consultar")));
    exibirAba(QStringLiteral("consultar"));
    // The window's plain sheets fail the cast and are skipped.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto *pagina = qobject_cast<TPaginaAluno *>(PageControl1->widget(i)))
            pagina->aoAbrir();
    FContexto->botoes().controleBotoesParcela(QStringLiteral("cancelar"));
    // Has to follow exibirAba, which has just put the page's caption in the window title.
    lblCaption->setText(windowTitle() + QStringLiteral(" -> Consultando"));
    // Comes last, so that every registered page has run aoAbrir before a student is loaded into
    // it.
    if (FAbrirComAluno && FContexto->aluno() != 0)
        carregarSelecao(true);
}

// Having a caption in FLegendas is the test for a page that may be shown, since FPaginas also
// holds sheets that are not built.
void TFormCadastroAlunos::exibirAba(const QString &aba)
{
    if (!FLegendas.contains(aba))
        return; // unknown, or its page is not part of the program yet
    for (QPushButton *b : pnlMenuGlobal->findChildren<QPushButton *>()) {
        QPalette p = b->palette();
        // The open page's entry gets the darker 0x5D5D5D; the rest take 0x6E6E6E, the background
        // of the menu itself. All entries are repainted, so the previous one loses its mark.
        p.setColor(QPalette::Button, corWindows(b->property("aba").toString() == aba ? 0x5D5D5D : 0x6E6E6E));
        p.setColor(QPalette::ButtonText, Qt::white);
        b->setPalette(p);
    }
    PageControl1->setCurrentWidget(FPaginas.value(aba));
    setWindowTitle(FLegendas.value(aba));
}

// The number is a tab position after sorting, so it shifts when a page with a lower order is
// registered. A position outside the tabs finds no widget and changes nothing.
void TFormCadastroAlunos::bloquearCampos(int pagina, bool somenteLeitura)
{
    QWidget *p = PageControl1->widget(pagina);
    if (!p)
        return;
    // A registered page knows its own edits and does the locking itself.
    if (auto *registrada = qobject_cast<TPaginaAluno *>(p)) {
        registrada->bloquearCampos(somenteLeitura);
        return;
    }
    // On a plain sheet only edits marked with "campoDaPagina" follow the lock, which leaves
    // others, such as a search box, usable.
    for (QLineEdit *e : p->findChildren<QLineEdit *>())
        if (e->property("campoDaPagina").toBool())
            e->setReadOnly(somenteLeitura);
}

void TFormCadastroAlunos::habilitarItensMatricula(const QString &acao)
{
    // A missing page or one of another type gives null, and the request is dropped.
    if (auto *pagina = qobject_cast<TPaginaMatricula *>(FPaginas.value(QStringLiteral("matricula"))))
        pagina->habilitarItensMatricula(acao);
}

void TFormCadastroAlunos::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_F2 && k <= Qt::Key_F6) {
        QWidget *atual = PageControl1->currentWidget();
        // Looks the map up backwards, from the widget in front to its key word.
        const QString palavra = FPaginas.key(atual);
        QString grupo;
        if (auto *registrada = qobject_cast<TPaginaAluno *>(atual))
            grupo = registrada->grupoTeclas();
        else
            grupo = grupoDaPagina(palavra);
        if (!grupo.isEmpty()) {
            // The button controller expects key numbers that start at 113 for F2: F4 is 113 + 2 =
            // 115 and F6 is 117.
            const auto tecla = static_cast<quint16>(113 + (k - Qt::Key_F2));
            Sinais::executar(this, [this, tecla, grupo] { FContexto->botoes().TeclaDeAtalho(tecla, grupo); });
        }
        // F2 to F6 stop here even when the page has no group, so the base class does not see them.
        return;
    }
    TFormModeloBase::keyPressEvent(event);
}

bool TFormCadastroAlunos::edicaoPendente() const { return FContexto->botoes().edicaoPendente(); }

// ------------------------------------------------------------------ search

void TFormCadastroAlunos::carregarSelecao(bool)
{
    // Selects again what the context already holds, so definir has to come first when the student
    // changes.
    FContexto->selecionar(FContexto->aluno(), FContexto->matricula(), FContexto->nomeAluno());
}

void TFormCadastroAlunos::mostrarSelecao()
{
    // The number is not padded: enrolment 7 shows as "Matrícula: 7", while the label starts out as
    // "00".
    lblMatriculaSelecionada->setText(QStringLiteral("Matrícula: ") + QString::number(FContexto->matricula()));
    lblAluno_Selecionado->setText(QStringLiteral("Aluno(a): ") + FContexto->nomeAluno());
}
