// The search page of "Alunos e Matrículas": students with their
// enrolments; a chosen row shows that student and enrolment on every page.
// The quick actions open their screens on the selected enrolment.
#include "Colunas.Banco.h"
#include "Pagina.Aluno.Consulta.h"
#include "Mensagem.WhatsApp.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Caixa.Pesquisa.h"
#include "Controles.h"
#include "DataSet.h"
#include "Factory.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Interfaces.Routes.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interfaces.h"
#include "Recusa.h"
#include "Registro.Telas.h"
#include "Servicos.h"
#include "Shell.h"
#include "Sinais.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The quick actions of the search page: button caption, the pop-up item
// (its screen record's), and whether the action wants an active enrolment.
struct Acao
{
    // UTF-8 text, to be read with QString::fromUtf8; fromLatin1 would garble the accents.
    const char *botao;
    // Doubles as the lookup key: telaDaAcao compares the whole string, accents included, with the
    // item of each registered screen. Changing the text here alone finds no screen, and the button
    // and the pop-up item come up disabled.
    const char *item;
    // False does not mean "either": acaoRapida compares it for equality with the row's situation,
    // so false asks for an enrolment that is not active.
    bool exigeAtiva;
};
// The position is the action's identity. The constructor's button array follows the same order,
// and the click handlers pass the index on to acaoRapida. An action added or moved here must be
// added or moved there too, and both loops that count to 6 adjusted.
const Acao kAcoes[] = {
    {"Finalizar Matrícula Selecionada", "Finalizar Matrícula", true},
    {"Reativar Matrícula Selecionada", "Reativar Matrícula", false},
    {"Cancelar Matrícula Selecionada", "Cancelar Matrícula", true},
    {"Trancar Martícula Selecionada", "Trancar Matrícula", true},
    {"Frequência do alunos(a)", "Frequência do aluno(a)", true},
    {"Reposição", "Reposição", true},
};

// Walks the registered screens and returns the first match, or nullptr when none has that item.
// The constructor turns nullptr into a disabled button, and acaoRapida returns without doing
// anything.
const Tela *telaDaAcao(const QString &item)
{
    for (const Tela &t : RegistroTelas::telas())
        if (t.acao.item == item)
            return &t;
    return nullptr;
}

// Works on a copy, so the caller's text keeps its punctuation: "(11)91234-5678" gives
// "11912345678", and a text without digits gives an empty string.
QString digitos(const QString &numero) { return QString(numero).remove(QRegularExpression(QStringLiteral("\\D"))); }

} // namespace

// Builds the search line, the hidden panel of quick actions, the grid and its pop-up menu, then
// connects them. No search runs here; the list is filled by aoAbrir, or by a later search or
// refresh.
TPaginaConsulta::TPaginaConsulta(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("TabSheet_Consultar")),
      FEntityPesquisarAluno(Servicos::criar<iPesquisarAlunos>())
{
    auto *l = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setAccessibleName(QStringLiteral("Pesquisar por")); // the field the search box searches
    // Caption shown to the user, then the column name kept as the item's data. pesquisar and
    // limitarBusca read the data, so captions can change freely while the second strings must stay
    // real column names.
    const char *campos[][2] = {{"Código do aluno", "ID"}, {"Matrícula", "MATRICULA"}, {"Nome", "NOME_ALUNO"},
        {"CPF do aluno", "CPF_ALUNO"}, {"Código do responsavel", "ID_RESPONSAVEL"},
        {"Nome do responsável", "NOME_RESPONSAVEL"}, {"CPF do responsável", "CPF_RESPONSAVEL"}};
    for (const auto &c : campos)
        ComboBox1->addItem(QString::fromUtf8(c[0]), QString::fromLatin1(c[1]));
    SearchBox1 = new QLineEdit(this);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Pesquisar"));
    cbExibirApenasMatriculasAtivas = new QCheckBox(QStringLiteral("Exibir apenas as matrículas ativas"), this);
    cbExibirApenasMatriculasAtivas->setObjectName(QStringLiteral("cbExibirApenasMatriculasAtivas"));
    SpeedButton13 = Controles::botao(this, QStringLiteral("SpeedButton13"), QStringLiteral("Novo"));
    SpeedButton18 = Controles::botao(this, QStringLiteral("SpeedButton18"), QStringLiteral("Editar"));
    SpeedButton21 = Controles::botao(this, QStringLiteral("SpeedButton21"), QStringLiteral("Mais opções"));
    linha->addWidget(ComboBox1);
    linha->addWidget(SearchBox1, 1);
    linha->addWidget(cbExibirApenasMatriculasAtivas);
    linha->addWidget(SpeedButton13);
    linha->addWidget(SpeedButton18);
    linha->addWidget(SpeedButton21);
    l->addLayout(linha);

    pnlMenuOpcoesConsultar = new QWidget(this);
    pnlMenuOpcoesConsultar->setObjectName(QStringLiteral("pnlMenuOpcoesConsultar"));
    auto *opcoes = new QGridLayout(pnlMenuOpcoesConsultar);
    // Addresses of the members, in the order of kAcoes, so that one loop can create each button
    // and store it in its own field. The pop-up loop below reads the same array.
    QPushButton **botoes[] = {&btFinalizar, &btReativar, &btCancelar, &btTrancar, &btFrequencia, &btReposicao};
    // Three buttons to a row: i = 4 makes btAcaoRapida5 at row 1, column 1, stored in
    // btFrequencia. Row 2 is taken by the WhatsApp and close buttons, so a seventh action would
    // land on btWhatsappAluno's cell.
    for (int i = 0; i < 6; ++i) {
        QPushButton *b = Controles::botao(
            pnlMenuOpcoesConsultar, QStringLiteral("btAcaoRapida%1").arg(i + 1), QString::fromUtf8(kAcoes[i].botao));
        const Tela *t = telaDaAcao(QString::fromUtf8(kAcoes[i].item));
        // Decided once, while the page is built: an action with no registered screen, or with a
        // screen not yet built, stays disabled.
        b->setEnabled(t && t->construida());
        conectar(b, &QPushButton::clicked, this, [this, i] { acaoRapida(i); });
        opcoes->addWidget(b, i / 3, i % 3);
        *botoes[i] = b;
    }
    btWhatsappAluno = Controles::botao(
        pnlMenuOpcoesConsultar, QStringLiteral("btWhatsappAluno"), QStringLiteral("Mensagem whatsapp aluno"));
    btWhatsappAlunoDesktop = Controles::botao(pnlMenuOpcoesConsultar, QStringLiteral("btWhatsappAlunoDesktop"),
        QStringLiteral("Mensagem whatsapp aluno (Desktop)"));
    SpeedButton35 = Controles::botao(pnlMenuOpcoesConsultar, QStringLiteral("SpeedButton35"), QStringLiteral("Fechar"));
    opcoes->addWidget(btWhatsappAluno, 2, 0);
    opcoes->addWidget(btWhatsappAlunoDesktop, 2, 1);
    opcoes->addWidget(SpeedButton35, 2, 2);
    pnlMenuOpcoesConsultar->hide();
    l->addWidget(pnlMenuOpcoesConsultar);

    DBGrid_PesquiarAluno = TFormModeloBase::criarGrade(this, QStringLiteral("DBGrid_PesquiarAluno"));
    // The model starts without a data set; listarDataSource supplies one later. Until then
    // dataSet() can be null, which is why the edit button tests it before isEmpty().
    F_DataSourcePesquisarAluno = new GridModel(nullptr, this);
    F_DataSourcePesquisarAluno->setObjectName(QStringLiteral("F_DataSourcePesquisarAluno"));
    DBGrid_PesquiarAluno->setModel(F_DataSourcePesquisarAluno);
    Controles::larguras(DBGrid_PesquiarAluno, F_DataSourcePesquisarAluno);
    GridModel::bindSelection(DBGrid_PesquiarAluno, F_DataSourcePesquisarAluno);
    // Mouse events of a table view go to its viewport, so a filter on the view itself would miss
    // the clicks on rows.
    DBGrid_PesquiarAluno->viewport()->installEventFilter(this);
    l->addWidget(DBGrid_PesquiarAluno, 1);

    PopupMenuPesquisa = new QMenu(DBGrid_PesquiarAluno);
    for (int i = 0; i < 6; ++i) {
        QAction *a = PopupMenuPesquisa->addAction(QString::fromUtf8(kAcoes[i].item));
        // Copies the state of the matching button, so the button loop has to run first.
        a->setEnabled((*botoes[i])->isEnabled());
        conectar(a, &QAction::triggered, this, [this, i] { acaoRapida(i); });
    }
    PopupMenuPesquisa->addSeparator();
    EnviarWhatsApp1 = PopupMenuPesquisa->addAction(QStringLiteral("Enviar mensagem Via WhatsApp"));
    EnviarWhatsApp1->setObjectName(QStringLiteral("EnviarWhatsApp1"));
    EnviarWhatsAppApp1 = PopupMenuPesquisa->addAction(QStringLiteral("Enviar mensagem Via WhatsApp (App)"));
    EnviarWhatsAppApp1->setObjectName(QStringLiteral("EnviarWhatsAppApp1"));
    EnviarResponsavelApp1 = PopupMenuPesquisa->addAction(QStringLiteral("Enviar mensagem para o responsável (App)"));
    EnviarResponsavelApp1->setObjectName(QStringLiteral("EnviarResponsavelApp1"));
    DBGrid_PesquiarAluno->setContextMenuPolicy(Qt::CustomContextMenu);

    // A scroll area gives this position in viewport coordinates, so it is the viewport that maps
    // it to the screen; mapping from the grid would shift the menu by the height of the header.
    conectar(DBGrid_PesquiarAluno, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenuPesquisa->popup(DBGrid_PesquiarAluno->viewport()->mapToGlobal(p)); });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    // The box takes no more than the chosen column holds (digits only for
    // a code), so the first search runs and never reaches the engine's limit.
    auto limitarBusca = [this] {
        if (const Colunas::Coluna *c = FEntityPesquisarAluno->colunas().procurar(ComboBox1->currentData().toString()))
            CaixaPesquisa::limitar(SearchBox1, *c);
    };
    // The combo already stands on its first item and its signal fires only on a change, so the
    // first limit has to be set by hand.
    limitarBusca();
    conectar(ComboBox1, &QComboBox::currentIndexChanged, this, [this, limitarBusca] {
        limitarBusca();
        if (!ComboBox1->currentText().isEmpty())
            SearchBox1->setFocus();
    });
    // Reacts to clicked, which only a user's click raises, so a setChecked from code starts no
    // search. Unchecking searches with "%", the SQL wildcard, so that the situation no longer
    // narrows the list.
    conectar(cbExibirApenasMatriculasAtivas, &QCheckBox::clicked, this, [this] {
        FEntityPesquisarAluno->getCampo(QStringLiteral("SITUACAO_MATRICULA"))
            .getValor(cbExibirApenasMatriculasAtivas->isChecked() ? QStringLiteral("ATIVA") : QStringLiteral("%"))
            .sqlPesquiar();
        FEntityPesquisarAluno->listarDataSource(F_DataSourcePesquisarAluno);
    });
    conectar(DBGrid_PesquiarAluno->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // Translates the grid column into a field of the data set; a negative answer means no
        // field stands behind the header, and there is nothing to sort by. After sorting, the list
        // goes back to its first row.
        const int campo = F_DataSourcePesquisarAluno->fieldIndex(c);
        if (campo < 0)
            return;
        FEntityPesquisarAluno->ordenarGrid(FEntityPesquisarAluno->dados().field(campo).fieldName());
        FEntityPesquisarAluno->dados().first();
    });
    conectar(SpeedButton21, &QPushButton::clicked, this,
        [this] { pnlMenuOpcoesConsultar->setVisible(!pnlMenuOpcoesConsultar->isVisible()); });
    conectar(SpeedButton35, &QPushButton::clicked, this, [this] { pnlMenuOpcoesConsultar->hide(); });
    // The student is read from the context at the moment of the click, so these four connections
    // follow whatever student is then shown.
    conectar(btWhatsappAluno, &QPushButton::clicked, this, [this] { whatsappAluno(contexto().aluno(), false); });
    conectar(EnviarWhatsApp1, &QAction::triggered, this, [this] { whatsappAluno(contexto().aluno(), false); });
    conectar(btWhatsappAlunoDesktop, &QPushButton::clicked, this, [this] { whatsappAluno(contexto().aluno(), true); });
    conectar(EnviarWhatsAppApp1, &QAction::triggered, this, [this] { whatsappAluno(contexto().aluno(), true); });
    // "Novo" and "Editar" are the student page's.
    conectar(EnviarResponsavelApp1, &QAction::triggered, this, [this] { emit contexto().mensagemResponsavelPedida(); });
    conectar(SpeedButton13, &QPushButton::clicked, this, [this] { emit contexto().alunoNovoPedido(); });
    conectar(SpeedButton18, &QPushButton::clicked, this, [this] {
        if (!F_DataSourcePesquisarAluno->dataSet() || F_DataSourcePesquisarAluno->dataSet()->isEmpty())
            return;
        emit contexto().edicaoAlunoPedida();
    });
    conectar(&contextoAluno, &TContextoAlunoMatricula::pesquisaDesatualizada, this, [this](bool todos) {
        if (todos)
            FEntityPesquisarAluno->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("%")).sqlPesquiar();
        else
            FEntityPesquisarAluno->atualizar();
        FEntityPesquisarAluno->listarDataSource(F_DataSourcePesquisarAluno);
    });
}

// Only fills the list: it does not call carregarLinhaPesquisa, so the student and enrolment in the
// context remain until a row is clicked or a search is run.
void TPaginaConsulta::aoAbrir()
{
    SearchBox1->setFocus();
    // Opened on a student: the list shows the enrolment it was given (that
    // enrolment only, not every number that contains its digits).
    if (contexto().aluno() != 0)
        FEntityPesquisarAluno->sqlAluno(contexto().aluno(), contexto().matricula());
    else
        FEntityPesquisarAluno->getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("%")).sqlPesquiar();
    FEntityPesquisarAluno->listarDataSource(F_DataSourcePesquisarAluno);
}

bool TPaginaConsulta::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button counts, so a right click also loads the row before an action is picked from
    // the pop-up. The event still goes on to the base class and is not swallowed here.
    if (watched == DBGrid_PesquiarAluno->viewport() && event->type() == QEvent::MouseButtonRelease)
        Sinais::executar(this, [this] { carregarLinhaPesquisa(); });
    return TPaginaAluno::eventFilter(watched, event);
}

// An empty box starts no search: Enter then just takes the row the list stands on. Otherwise the
// field comes from the combo's data, and the first row found becomes the shown student at once,
// without a click.
void TPaginaConsulta::pesquisar()
{
    if (SearchBox1->text().isEmpty()) {
        carregarLinhaPesquisa();
        return;
    }
    FEntityPesquisarAluno->getCampo(ComboBox1->currentData().toString()).getValor(SearchBox1->text()).sqlPesquiar();
    FEntityPesquisarAluno->listarDataSource(F_DataSourcePesquisarAluno);
    FEntityPesquisarAluno->dados().first();
    carregarLinhaPesquisa();
}

// Carries the list's current row into the shared context, which the other pages follow. A closed
// or empty list leaves the context as it was, so a search without results does not take away the
// student on show.
void TPaginaConsulta::carregarLinhaPesquisa()
{
    DataSet &ds = FEntityPesquisarAluno->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const int aluno = ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::ID).asInteger();
    // This first call hands over the row's student with the enrolment and name the context already
    // held. The row's own enrolment and name follow only in selecionar, which a student id of 0
    // never reaches.
    contexto().definir(aluno, contexto().matricula(), contexto().nomeAluno());
    if (aluno == 0)
        return;
    contexto().selecionar(aluno, ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::MATRICULA).asInteger(),
        ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::NOME_ALUNO).asString());
}

// Shared by the buttons and the pop-up items. It looks up the screen of the action, compares the
// enrolment's situation with what the action wants, and opens the screen by its route with the
// enrolment number as argument.
void TPaginaConsulta::acaoRapida(int indice)
{
    const Acao &acao = kAcoes[indice];
    DataSet &ds = FEntityPesquisarAluno->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const Tela *registro = telaDaAcao(QString::fromUtf8(acao.item));
    if (!registro)
        return;
    const Tela tela = *registro;
    const bool ativa =
        ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::SITUACAO_MATRICULA).asString() == SituacaoMatricula::ativa();
    // An active enrolment with "Reativar" gives true != false and raises the notice, as does a
    // cancelled one with "Trancar" (false != true). A cancelled one with "Reativar" matches. The
    // wording comes from the screen's own record.
    if (ativa != acao.exigeAtiva) {
        Recusa::aviso(tela.acao.recusa);
    }
    if (!tela.construida())
        return; // its window is not part of the program yet
    TFactory::New()->Routes()->abrir(tela.rota, {{ArgumentoMatricula, contexto().matricula()}});
    // Set for screens whose work changes what the list shows; the list is read again once abrir
    // has returned.
    if (tela.acao.atualizarLista) {
        FEntityPesquisarAluno->atualizar();
        FEntityPesquisarAluno->listarDataSource(F_DataSourcePesquisarAluno);
    }
}

// Belongs to the base page, so the student page's button uses it too. The number is read from the
// student's stored row, which means a number typed but not yet saved is not the one used. No
// student or no digits ends it silently.
void TPaginaAluno::whatsappAluno(int aluno, bool aplicativo)
{
    if (aluno == 0)
        return;
    const QString numero = digitos(SqlDataSet::scalar(
        QStringLiteral("select WHATSAPP from CADASTRO_ALUNO where ID = :id"),
        {{QStringLiteral("id"),
            aluno}}).toString());
    if (numero.isEmpty())
        return;
    if (aplicativo) {
        MensagemWhatsApp::abrirConversa(numero);
        return;
    }
    // The installation may name another base address; the public service is used when the setting
    // is empty.
    QString base = InstallationSettings::value(QStringLiteral("servicos/whatsapp_web"));
    if (base.isEmpty())
        base = QStringLiteral("https://api.whatsapp.com");
    QUrl url(base);
    // Appended to the base's own path instead of replacing it: a base with path "/x" gives
    // "/x/send". The number goes in as a query item, so QUrlQuery takes care of the separators.
    url.setPath(url.path() + QStringLiteral("/send"));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("phone"), numero);
    url.setQuery(consulta);
    Shell::instance().open(url.toString());
}
