// The additional information page ("Inf. Adicionais") of the student
// window: the financial and pedagogical guardian, one more contact and the
// medical restrictions of the shown enrolment.
#include "Pagina.Aluno.Informacoes.h"
#include "Classe.Cadastro.Responsavel.Financeiro.h"
#include "Classe.Cadastro.Responsavel.Pedagogico.h"
#include "Classe.Contato.Adicional.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Restricoes.Medicas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Pagina.Aluno.Campos.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Sinais.h"
#include "UClasse.UF.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace CamposPessoa;

// One sub-page with all that the shared handlers need: its widgets, its entity, its texts, and the
// calls that differ per entity wrapped as functions. The handlers take a GrupoInformacao and
// hardly ever ask which of the four it is, so a new difference between groups belongs here rather
// than in a handler.
struct GrupoInformacao
{
    // Place in kTextos, in the arrays of montarGrupo and among the tabs, all in the same order.
    // salvarInformacao also tests it against 3, the medical restrictions.
    int indice = 0;
    QWidget *pagina = nullptr;
    QPushButton *painel = nullptr;
    // Widget and column pairs in the order they were added to the form. The first one gets the
    // focus when a row is started or edited, so the order matters.
    Campos campos;
    // reutilizar and cep stay null for the contact and the medical restrictions; montarGrupo tests
    // both before connecting them.
    QPushButton *novo = nullptr, *salvar = nullptr, *editar = nullptr, *excluir = nullptr, *cancelar = nullptr,
                *imprimir = nullptr, *csv = nullptr, *reutilizar = nullptr, *cep = nullptr;
    QLabel *rotuloCpf = nullptr; // over the CPF box, for the groups that have one
    // The same object that the functions below hold under its own type; this common interface
    // serves insert, edit, cancel, delete, export and access to the rows.
    std::shared_ptr<iOperacoesCadastro> entidade;
    std::function<void(int aluno)> verificar; // the one-row check
    // Searches the entity's rows by enrolment number. The number "0" stands for no enrolment and
    // is used to show an empty group.
    std::function<void(const QString &matricula)> carregar;
    // The setters and gravar, under the student's code and enrolment's number.
    std::function<void(QLineEdit *aluno, QLineEdit *matricula)> gravar;
    std::function<void(const QString &)> controle; // the button-control word
    // Where the row keeps its enrolment number, read for the deletion's log line: ID_MATRICULA for
    // the medical restrictions, MATRICULA for the other three.
    QString colunaMatricula;
    QString modelo, dadosRelatorio;
    QString recusa, legendaNovo, logNovo, legendaEditar, legendaSalvar, legendaCancelar, legendaExcluir;
    QString logSalvar, logExcluir;
    QLineEdit *nome = nullptr; // the name box; none for the medical restrictions
};

namespace {

// What the four sub-pages say: captions, refusals and log lines.
struct TextosGrupo
{
    const char *nome; // the sub-page's panel
    const char *recusa;
    const char *legendaNovo;
    const char *logNovo;
    const char *legendaEditar;
    const char *legendaSalvar;
    const char *legendaCancelar;
    const char *legendaExcluir;
    const char *logSalvar;
    const char *logExcluir;
};

// Indexed by GrupoInformacao::indice, so the order of the entries must match the arrays in
// montarGrupo. The log texts are beginnings that the handlers complete: the ones for saving and
// deleting end in a blank because an id, or for the medical restrictions' save an enrolment
// number, is appended directly.
const TextosGrupo kTextos[] = {
    {"Responsável Financeiro", "ERRO! Você não pode inserir um responsável financeiro sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> INSERINDO UM NOVO RESPONSÁVEL FINANCEIRO**",
        "Iniciou o processor para inseir um novo responsável financeiro",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> EDITANDO RESPONSÁVEL FINANCEIRO**",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO FINANCEIRO", "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO",
        "Alunos e Matrículas -> RESPONSÁVEL FINANCEIRO -> RESPONSÁVEL FINANCEIRO DELETADO**",
        "Salvou as alterações / edições nos dados do responsável financeiro: ", "Deletou o responsavel fiananceiro : "},
    {"Responsável Pedagógico", "ERRO! Você não pode inserir um responsável pedagógico sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> INSERINDO UM NOVO RESPONSÁVEL PEDAGÓGICO**",
        "Iniciou o processor para inseir um novo responsável pedagógico",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> EDITANDO RESPONSÁVEL PEDAGÓGICO**",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO", "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO",
        "Alunos e Matrículas -> RESPONSÁVEL PEDAGÓGICO -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados do responsável pedagógicos: ", "Deletou o responsavel pedagógico : "},
    {"Contato Adicional", "ERRO! Você não pode inserir um contato adicional sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> INSERINDO UM NOVO CONTATO ADICIONAL**",
        "Iniciou o processor para inseir um novo contato adicional",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> EDITANDO O CONTADO ADICIONAL**",
        "Alunos e Matrículas -> CONTATO ADICIONAL", "Alunos e Matrículas -> CONTATO ADICIONAL",
        "Alunos e Matrículas -> CONTATO ADICIONAL -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados do contato adicional: ", "Deletou o Contato Adicional : "},
    {"Informações Medicas", "ERRO! Você não pode inserir uma restrição médica sem antes Matricular o aluno(a)",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> INSERINDO NOVAS RESTRIÇÕES MÉDICAS**",
        "Iniciou o processor para inseir um nova restrição médica",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> EDITANDO OS DADOS DAS RESTRIÇÕES MÉDICAS**",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS", "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS",
        "Alunos e Matrículas -> INFORMAÇÕES MÉDICAS -> REGISTRO EXCLUIDO**",
        "Salvou as alterações / edições nos dados das restrições médicas: Matrícula: ",
        "Deletou as restrições médicas : "},
};

// Finds the text box bound to a column by walking the pairs; the first match decides. The result
// is null when the group has no such column, and also when the column's widget is not a QLineEdit,
// as with UF.
QLineEdit *campo(const GrupoInformacao &g, const QString &coluna)
{
    for (const auto &[controle, c] : g.campos)
        if (c == coluna)
            return qobject_cast<QLineEdit *>(controle);
    return nullptr;
}

// The counterpart of campo for combo boxes: null for an unknown column or for one that is shown in
// a text box.
QComboBox *escolhaDe(const GrupoInformacao &g, const QString &coluna)
{
    for (const auto &[controle, c] : g.campos)
        if (c == coluna)
            return qobject_cast<QComboBox *>(controle);
    return nullptr;
}

// Shorthand for column names written as literals. Callers use the result unchecked, so the name
// must be a text column of that very group.
QLineEdit *L(const GrupoInformacao &g, const char *coluna) { return campo(g, QString::fromLatin1(coluna)); }

// The financial and the pedagogical guardian save the same way.
template <class E>
void gravarResponsavelMatricula(E &e, const GrupoInformacao &g, QLineEdit *aluno, QLineEdit *matricula)
{
    // Despite their names the get calls hand the boxes to the entity, and gravar comes last
    // because it stores what they were given. UF goes through escolhaDe, since L would return null
    // for a combo box. A column added to the guardians' form must be added here too, or it is
    // shown but not saved.
    e.getID_ALUNO(aluno)
        .getMATRICULA(matricula)
        .getNOME(L(g, "NOME"))
        .getCPF(L(g, "CPF"))
        .getRG(L(g, "RG"))
        .getORGAO_EXPEDIDOR(L(g, "ORGAO_EXPEDIDOR"))
        .getPARENTESCO(L(g, "PARENTESCO"))
        .getTELEFONE(L(g, "TELEFONE"))
        .getCELULAR(L(g, "CELULAR"))
        .getWHATSAPP(L(g, "WHATSAPP"))
        .getEMAIL(L(g, "EMAIL"))
        .getCEP(L(g, "CEP"))
        .getENDERECO(L(g, "ENDERECO"))
        .getBAIRRO(L(g, "BAIRRO"))
        .getNUMERO(L(g, "NUMERO"))
        .getCOMPLEMENTO(L(g, "COMPLEMENTO"))
        .getCIDADE(L(g, "CIDADE"))
        .getUF(escolhaDe(g, QStringLiteral("UF")))
        .getOBS(L(g, "OBS"))
        .gravar();
}

// A template because getCampo and getValor are called on the concrete entity, not on the common
// interface. Column and value must be set before the search runs, as it takes no arguments of its
// own.
template <class E> void pesquisarPor(E &e, const QString &coluna, const QString &valor)
{
    e.getCampo(coluna).getValor(valor).sqlPesquisaEstatica();
}

} // namespace

// Builds the four groups and ties them to the window's context. The tab bar is hidden, so pages
// change only through exibirInformacao, which the buttons in the row above call. The tab widget
// has to exist before montarGrupo, which adds its page to it.
TPaginaInformacoes::TPaginaInformacoes(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("ts_InformacoesAdicionais"))
{
    auto *l = new QVBoxLayout(this);
    auto *seletor = new QHBoxLayout;
    l->addLayout(seletor);
    PageControlInformcacoes = new QTabWidget(this);
    PageControlInformcacoes->setObjectName(QStringLiteral("PageControlInformcacoes"));
    PageControlInformcacoes->tabBar()->hide();
    l->addWidget(PageControlInformcacoes, 1);
    for (int i = 0; i < 4; ++i)
        montarGrupo(i, seletor);
    // Only after the loop: it colours the buttons of the groups already in the list.
    exibirInformacao(0);
    conectar(&contexto(), &ContextoAluno::alunoMudou, this, [this] { carregarInformacoes(); });
    // A new student has no enrolment: its groups show none.
    conectar(&contexto(), &TContextoAlunoMatricula::alunoNovoIniciado, this, [this] {
        // This reloads the rows only; buttons and locks are set by carregarInformacoes when the
        // shown student changes.
        for (const auto &g : FGruposInformacao)
            g->carregar(QStringLiteral("0"));
    });
}

TPaginaInformacoes::~TPaginaInformacoes() = default;

// Builds group i, from 0 to 3: texts, buttons, form, entity and connections, in that order, since
// each step uses the one before. The local arrays are parallel to kTextos, so a fifth group needs
// an entry in each of them, a branch for its form, a case in the switch and a higher limit in the
// constructor's loop.
void TPaginaInformacoes::montarGrupo(int i, QHBoxLayout *seletor)
{
    const char *paineis[] = {
        "pnlInfAdicionalFiananceiro", "pnlInfAdicionalPedagogico", "pnlInfAdicionalContato", "pnlInfAdicionalMedicas"};
    const char *prefixos[] = {"RespFinanceiro", "RespPedagogico", "ContatoAdicional", "RestricoesMedicas"};
    const char *modelos[][2] = {{"responsavel_financeiro", "frxDB_RespFinanceiro"},
        {"responsavel_pedagogico", "frxDB_RespPedagogico"}, {"contato_adicional", "frxDB_ContatoAdicional"},
        {"restricoes_medicas", "frxDB_RestricoesMedicas"}};
    // Object names of the print button and then the CSV button. The numbers do not rise evenly:
    // group 0 prints with SpeedButton42 and exports with 41, while group 1 prints with 43 and
    // exports with 44.
    const char *impressoes[][2] = {{"SpeedButton42", "SpeedButton41"}, {"SpeedButton43", "SpeedButton44"},
        {"SpeedButton45", "SpeedButton46"}, {"SpeedButton47", "SpeedButton48"}};

    // The column descriptions of each entity, which the form receives together with the column
    // names used below.
    const Colunas::Tabela *tabelas[] = {&TEntityResponsavelFinanceiro::colunas(), &TEntityRespPedagogico::colunas(),
        &TEntityContatoAdicional::colunas(), &TEntityRestricoesMedicas::colunas()};

    auto g = std::make_shared<GrupoInformacao>();
    const TextosGrupo &t = kTextos[i];
    g->indice = i;
    g->recusa = QString::fromUtf8(t.recusa);
    g->legendaNovo = QString::fromUtf8(t.legendaNovo);
    g->logNovo = QString::fromUtf8(t.logNovo);
    g->legendaEditar = QString::fromUtf8(t.legendaEditar);
    g->legendaSalvar = QString::fromUtf8(t.legendaSalvar);
    g->legendaCancelar = QString::fromUtf8(t.legendaCancelar);
    g->legendaExcluir = QString::fromUtf8(t.legendaExcluir);
    g->logSalvar = QString::fromUtf8(t.logSalvar);
    g->logExcluir = QString::fromUtf8(t.logExcluir);
    g->modelo = QString::fromLatin1(modelos[i][0]);
    g->dadosRelatorio = QString::fromLatin1(modelos[i][1]);

    g->painel = Controles::botao(this, QString::fromLatin1(paineis[i]), QString::fromUtf8(t.nome));
    g->painel->setAutoFillBackground(true);
    g->painel->setFlat(true);
    seletor->addWidget(g->painel);

    g->pagina = new QWidget(PageControlInformcacoes);
    g->pagina->setObjectName(QStringLiteral("tsInformacao%1").arg(i));
    PageControlInformcacoes->addTab(g->pagina, QString::fromUtf8(t.nome));
    auto *lp = new QVBoxLayout(g->pagina);
    auto *botoes = new QHBoxLayout;
    // Object names are put together from this prefix: for i = 2, sbNovo gives
    // sbNovoContatoAdicional and, further down, edt with Nome gives edtContatoAdicionalNome.
    // Changing a prefix renames every widget built from it.
    const QString p = QString::fromLatin1(prefixos[i]);
    // The converted name is a temporary that lives until the call to botao returns, so the pointer
    // is valid just for that call.
    auto bt = [&](const QString &nome, const char *texto, const char *dica) {
        return botao(g->pagina, botoes, nome.toLatin1().constData(), texto, dica);
    };
    // Only the financial guardian's buttons carry key hints, in step with grupoTeclas, which names
    // a key group for the first page alone.
    g->novo = bt(QStringLiteral("sbNovo") + p, "Novo", i == 0 ? "F2" : nullptr);
    g->salvar = bt(QStringLiteral("sbSalvar") + p, "Salvar", i == 0 ? "F3" : nullptr);
    g->editar = bt(QStringLiteral("sbEditar") + p, "Editar", i == 0 ? "F4" : nullptr);
    g->excluir = bt(QStringLiteral("sbExcluir") + p, "Excluir", i == 0 ? "F5" : nullptr);
    g->cancelar = bt(QStringLiteral("sbCancelar") + p, "Cancelar", i == 0 ? "F6" : nullptr);
    // Only the two guardian groups have the columns that reutilizarDadosResponsavel fills.
    if (i < 2)
        g->reutilizar = bt(QString::fromLatin1(i == 0 ? "SpeedButton39" : "SpeedButton40"),
            "Reutilizar os dados do responsável?", nullptr);
    g->imprimir = bt(QString::fromLatin1(impressoes[i][0]), "Imprimir", "Imprimir os dados");
    g->csv = bt(QString::fromLatin1(impressoes[i][1]), "CSV", "Exportar Para CSV");
    botoes->addStretch();
    lp->addLayout(botoes);

    auto *grade = new QGridLayout;
    // The form is local to this method; what outlives it is the list of widget and column pairs,
    // copied into the group once all fields are added.
    Formulario f(g->pagina, grade, tabelas[i]);
    // Reused for each field and overwritten by the next one. Later code finds a box by its column
    // through the group's pairs, not through these variables.
    QLineEdit *e = nullptr;
    QComboBox *c = nullptr;
    // Returns the bytes by value, so constData may be used within the same statement but must not
    // be kept in a variable.
    auto nome = [&](const char *sufixo) { return (QStringLiteral("edt") + p + QLatin1String(sufixo)).toLatin1(); };
    if (i < 2) {
        f.texto(e, nome("Nome").constData(), "Nome", "NOME", nullptr, 3);
        f.texto(e, nome("CPF").constData(), "CPF", "CPF", nullptr, 1, &g->rotuloCpf);
        g->rotuloCpf->setObjectName(QString::fromLatin1(i == 0 ? "Label81" : "Label116"));
        f.texto(e, nome("RG").constData(), "RG", "RG");
        f.texto(e, nome("OrgaoExpedidor").constData(), "Órgão expedidor", "ORGAO_EXPEDIDOR");
        f.texto(e, nome("Parentesco").constData(), "Parentesco", "PARENTESCO");
        // The landline mask has four digits before the dash, the mobile and WhatsApp masks five.
        // The part after the semicolon makes a blank stand for the empty positions.
        f.texto(e, nome("Telefone").constData(), "Telefone", "TELEFONE", "(00)0000-0000; ");
        f.texto(e, nome("Celular").constData(), "Celular", "CELULAR", "(00)00000-0000; ");
        f.texto(e, nome("WhatsApp").constData(), "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
        // The two guardians' object names differ in spelling here: edtRespFinanceiroEMail against
        // edtRespPedagogicoEmail. The notes box below differs in the same way, with OBS against
        // Observacao.
        f.texto(e, nome(i == 0 ? "EMail" : "Email").constData(), "E-mail", "EMAIL", nullptr, 2);
        // A container without margins for the lookup button, so that it lines up like a field. It
        // is placed after the CEP box has been added, to follow it in the form.
        auto *cep = new QWidget(g->pagina);
        auto *lc = new QHBoxLayout(cep);
        lc->setContentsMargins(0, 0, 0, 0);
        f.texto(e, nome("CEP").constData(), "CEP", "CEP");
        g->cep = Controles::botao(
            cep, QString::fromLatin1(i == 0 ? "SpeedButton37" : "SpeedButton38"), QStringLiteral("..."));
        g->cep->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
        lc->addWidget(g->cep);
        f.colocar(QString(), cep);
        f.texto(e, nome("Endereco").constData(), "Endereço", "ENDERECO", nullptr, 2);
        f.texto(e, nome("Bairro").constData(), "Bairro", "BAIRRO");
        f.texto(e, nome("Numero").constData(), "Número", "NUMERO");
        f.texto(e, nome("Complemento").constData(), "Complemento", "COMPLEMENTO");
        f.texto(e, nome("Cidade").constData(), "Cidade", "CIDADE");
        f.escolha(c, nome("UF").constData(), "UF", "UF");
        TFactory::New()->retornarUF()->preencherCombox(c);
        // A combo box filled from empty selects its first item by itself; without this line an
        // untouched form would seem to have a state chosen.
        c->setCurrentIndex(-1);
        f.texto(e, nome(i == 0 ? "OBS" : "Observacao").constData(), "Observação", "OBS", nullptr, 6);
    } else if (i == 2) {
        f.texto(e, nome("Nome").constData(), "Nome", "NOME", nullptr, 3);
        f.texto(e, nome("Parentesco").constData(), "Parentesco", "PARENTESCO");
        f.texto(e, nome("Email").constData(), "E-mail", "EMAIL", nullptr, 2);
        f.texto(e, nome("Telefone").constData(), "Telefone", "TELEFONE", "(00)0000-0000; ");
        f.texto(e, nome("Celular").constData(), "Celular", "CELULAR", "(00)00000-0000; ");
        f.texto(e, nome("WhatsApp").constData(), "WhatsApp", "WHATSAPP", "(00)00000-0000; ");
        f.texto(e, nome("Observacao").constData(), "Observação", "OBS", nullptr, 6);
    } else {
        f.texto(e, nome("Alimentar").constData(), "Alimentar", "ALIMENTAR", nullptr, 6);
        f.texto(e, nome("Fisica").constData(), "Física", "FISICA", nullptr, 6);
        f.texto(e, nome("Mental").constData(), "Mental", "MENTAL", nullptr, 6);
        f.texto(e, nome("Outros").constData(), "Outros", "OUTROS", nullptr, 6);
    }
    // Must come before any use of L or escolhaDe on this group, starting with the next line,
    // because both search this list.
    g->campos = f.campos;
    g->nome = i < 3 ? L(*g, "NOME") : nullptr;
    lp->addLayout(grade);
    lp->addStretch();

    // The group's own functions and the button handlers capture this plain pointer. Capturing the
    // shared pointer in functions stored inside the group would make it own itself and never be
    // freed. The pointer stays valid because FGruposInformacao holds the group.
    GrupoInformacao *gi = g.get();
    switch (i) {
    case 0: {
        // Kept under its concrete type for the captures below, because the search, the one-row
        // check and the setters are called on that type. The captured shared pointers and entidade
        // all share this one entity, so they work on the same rows.
        auto financeiro = TEntityResponsavelFinanceiro::New();
        g->entidade = financeiro;
        g->colunaMatricula = QStringLiteral("MATRICULA");
        g->verificar = [financeiro](int aluno) { financeiro->verificarResponsavel(aluno); };
        g->carregar = [financeiro](const QString &m) { pesquisarPor(*financeiro, QStringLiteral("MATRICULA"), m); };
        g->gravar = [financeiro, gi](QLineEdit *aluno, QLineEdit *matricula) {
            gravarResponsavelMatricula(*financeiro, *gi, aluno, matricula);
        };
        g->controle = [this](const QString &a) { contexto().botoes().controleBotoesRespFinanceiro(a); };
        // The buttons are handed over before the first call of controle near the end of this
        // method, which sets their state.
        contexto().botoes().btRespFinanceiroNovo(g->novo);
        contexto().botoes().btRespFinanceiroSalvar(g->salvar);
        contexto().botoes().btRespFinanceiroEditar(g->editar);
        contexto().botoes().btRespFinanceiroExcluir(g->excluir);
        contexto().botoes().btRespFinanceiroCancelar(g->cancelar);
        break;
    }
    case 1: {
        auto pedagogico = TEntityRespPedagogico::New();
        g->entidade = pedagogico;
        g->colunaMatricula = QStringLiteral("MATRICULA");
        g->verificar = [pedagogico](int aluno) { pedagogico->verificarResponsavel(aluno); };
        g->carregar = [pedagogico](const QString &m) { pesquisarPor(*pedagogico, QStringLiteral("MATRICULA"), m); };
        g->gravar = [pedagogico, gi](QLineEdit *aluno, QLineEdit *matricula) {
            gravarResponsavelMatricula(*pedagogico, *gi, aluno, matricula);
        };
        g->controle = [this](const QString &a) { contexto().botoes().controleBotoesRespPedagogico(a); };
        contexto().botoes().btRespPedagogicoNovo(g->novo);
        contexto().botoes().btRespPedagogicoSalvar(g->salvar);
        contexto().botoes().btRespPedagogicoEditar(g->editar);
        contexto().botoes().btRespPedagogicoExcluir(g->excluir);
        contexto().botoes().btRespPedagogicoCancelar(g->cancelar);
        break;
    }
    case 2: {
        auto contato = TEntityContatoAdicional::New();
        g->entidade = contato;
        g->colunaMatricula = QStringLiteral("MATRICULA");
        g->verificar = [contato](int aluno) { contato->verificarContato(aluno); };
        g->carregar = [contato](const QString &m) { pesquisarPor(*contato, QStringLiteral("MATRICULA"), m); };
        // The contact has no documents or address, so it spells out its own shorter chain instead
        // of using gravarResponsavelMatricula.
        g->gravar = [contato, gi](QLineEdit *aluno, QLineEdit *matricula) {
            contato->getID_ALUNO(aluno)
                .getMATRICULA(matricula)
                .getNOME(L(*gi, "NOME"))
                .getPARENTESCO(L(*gi, "PARENTESCO"))
                .getEMAIL(L(*gi, "EMAIL"))
                .getTELEFONE(L(*gi, "TELEFONE"))
                .getCELULAR(L(*gi, "CELULAR"))
                .getWHATSAPP(L(*gi, "WHATSAPP"))
                .getOBS(L(*gi, "OBS"))
                .gravar();
        };
        g->controle = [this](const QString &a) { contexto().botoes().controleBotoesContatoAdicionais(a); };
        contexto().botoes().btContatoAdicionalNovo(g->novo);
        contexto().botoes().btContatoAdicionalSalvar(g->salvar);
        contexto().botoes().btContatoAdicionalEditar(g->editar);
        contexto().botoes().btContatoAdicionalExcluir(g->excluir);
        contexto().botoes().btContatoAdicionalCancelar(g->cancelar);
        break;
    }
    default: {
        auto restricoes = TEntityRestricoesMedicas::New();
        g->entidade = restricoes;
        // This entity names its enrolment column differently, so the search, the setter and the
        // deletion's log line all have to use ID_MATRICULA.
        g->colunaMatricula = QStringLiteral("ID_MATRICULA");
        g->verificar = [restricoes](int aluno) { restricoes->verificarRestricoes(aluno); };
        g->carregar = [restricoes](const QString &m) { pesquisarPor(*restricoes, QStringLiteral("ID_MATRICULA"), m); };
        g->gravar = [restricoes, gi](QLineEdit *aluno, QLineEdit *matricula) {
            restricoes->getID_ALUNO(aluno)
                .getID_MATRICULA(matricula)
                .getALIMENTAR(L(*gi, "ALIMENTAR"))
                .getFISICA(L(*gi, "FISICA"))
                .getMENTAL(L(*gi, "MENTAL"))
                .getOUTROS(L(*gi, "OUTROS"))
                .gravar();
        };
        g->controle = [this](const QString &a) { contexto().botoes().controleBotoesRestricoesMedicas(a); };
        contexto().botoes().btRestricoesMedicasNovo(g->novo);
        contexto().botoes().btRestricoesMedicasSalvar(g->salvar);
        contexto().botoes().btRestricoesMedicasEditar(g->editar);
        contexto().botoes().btRestricoesMedicasExcluir(g->excluir);
        contexto().botoes().bbtRestricoesMedicasCancelar(g->cancelar);
        break;
    }
    }

    conectar(g->painel, &QPushButton::clicked, this, [this, i] { exibirInformacao(i); });
    conectar(g->novo, &QPushButton::clicked, this, [this, gi] { novoInformacao(*gi); });
    conectar(g->salvar, &QPushButton::clicked, this, [this, gi] { salvarInformacao(*gi); });
    conectar(g->editar, &QPushButton::clicked, this, [this, gi] { editarInformacao(*gi); });
    conectar(g->cancelar, &QPushButton::clicked, this, [this, gi] { cancelarInformacao(*gi); });
    conectar(g->excluir, &QPushButton::clicked, this, [this, gi] { excluirInformacao(*gi); });
    conectar(g->imprimir, &QPushButton::clicked, this, [this, gi] { imprimirInformacao(*gi); });
    conectar(g->csv, &QPushButton::clicked, this, [gi] { gi->entidade->opExportar(); });
    if (g->reutilizar)
        conectar(g->reutilizar, &QPushButton::clicked, this, [this, gi] { reutilizarDadosResponsavel(*gi); });
    // The groups with a CEP button are also the ones with a CPF box and its label, so the CPF
    // check is connected in the same branch.
    if (g->cep) {
        conectar(g->cep, &QPushButton::clicked, this, [this, gi] {
            // The order is the one this call is given, not that of the form: here the complement
            // follows the address and the district comes last.
            buscarCep(gi->novo,
                {L(*gi, "CEP"), L(*gi, "ENDERECO"), L(*gi, "COMPLEMENTO"), L(*gi, "CIDADE"),
                    escolhaDe(*gi, QStringLiteral("UF")), L(*gi, "BAIRRO")});
        });
        aoSair(L(*g, "CPF"), [gi] { verificarCpf(L(*gi, "CPF"), gi->rotuloCpf, QStringLiteral("CPF")); });
    }
    // Connected before the first load below, so that moving to another row, from here on,
    // refreshes the boxes.
    conectar(&g->entidade->dados(), &DataSet::currentChanged, this, [this, gi] { mostrarInformacao(*gi); });

    // Starts with no enrolment; the real rows come with the first alunoMudou.
    g->carregar(QStringLiteral("0"));
    g->controle(QStringLiteral("cancelar"));
    // After controle, whose word "cancelar" says nothing about whether there is a row to edit.
    g->editar->setEnabled(false);
    travar(g->pagina, true);
    // From here on the list keeps the group alive for the captured pointers, so entries must not
    // be removed while the page exists.
    FGruposInformacao.append(g);
}

// Keys belong to the financial guardian's page only; on the other three an empty name is returned.
// It follows the current tab, so the answer changes with exibirInformacao.
QString TPaginaInformacoes::grupoTeclas() const
{
    return PageControlInformcacoes->currentIndex() == 0 ? QStringLiteral("resp_financeiro") : QString();
}

void TPaginaInformacoes::exibirInformacao(int indice)
{
    PageControlInformcacoes->setCurrentIndex(indice);
    // Repaints all the buttons each time, so the one shown before loses its highlight without
    // having to be remembered.
    for (const auto &g : FGruposInformacao)
        pintar(g->painel, g->indice == indice ? 0xEBAE30 : 0x9B9B9B);
}

// Brings all four groups, not just the visible one, to the context's current enrolment, and leaves
// them locked and out of editing.
void TPaginaInformacoes::carregarInformacoes()
{
    for (const auto &g : FGruposInformacao) {
        // A pending insert or edit belongs to the former student and is dropped first. Were it
        // left open, mostrarInformacao would return early and the old text would stay in the
        // boxes.
        if (g->entidade->dados().state() != DataSet::State::Browse)
            g->entidade->opCancelar();
        g->carregar(QString::number(contexto().matricula()));
        mostrarInformacao(*g);
        g->controle(QStringLiteral("cancelar"));
        // Set after controle so that these two override it: with no row for the enrolment, both
        // Editar and Excluir end up disabled.
        const bool tem = !g->entidade->dados().isEmpty();
        g->editar->setEnabled(tem);
        g->excluir->setEnabled(tem);
        travar(g->pagina, true);
    }
}

void TPaginaInformacoes::mostrarInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    // While a row is inserted or edited the boxes hold the user's typing, and a currentChanged
    // from the dataset must not overwrite it. This is why callers that want a refresh must leave
    // editing first.
    if (ds.active() && ds.state() != DataSet::State::Browse)
        return;
    preencher(g.campos, ds);
}

void TPaginaInformacoes::novoInformacao(GrupoInformacao &g)
{
    // Both checks come before opInserir so that a refusal leaves no half-started row. Their
    // outcome is not tested here: they stop the method by not returning.
    exigirMatricula(g);
    g.verificar(contexto().aluno());
    g.campos.first().first->setFocus();
    g.entidade->opInserir();
    // Needed because mostrarInformacao does nothing during an insert, so the boxes would still
    // show the former row.
    limpar(g.campos);
    g.controle(QStringLiteral("novo"));
    definirLegenda(g.legendaNovo);
    registrarEvento(g.logNovo);
    travar(g.pagina, false);
}

void TPaginaInformacoes::editarInformacao(GrupoInformacao &g)
{
    if (g.entidade->dados().isEmpty())
        return;
    // The boxes already show the row, so unlike a new row nothing is cleared or filled; an empty
    // group has been turned away above.
    g.campos.first().first->setFocus();
    g.entidade->opEditar();
    definirLegenda(g.legendaEditar);
    g.controle(QStringLiteral("editar"));
    travar(g.pagina, false);
}

void TPaginaInformacoes::cancelarInformacao(GrupoInformacao &g)
{
    // First, so that the dataset is browsing again when the last line refills the boxes with the
    // stored values; in the other order the typed text would remain.
    g.entidade->opCancelar();
    definirLegenda(g.legendaCancelar);
    g.controle(QStringLiteral("cancelar"));
    travar(g.pagina, true);
    mostrarInformacao(g);
}

void TPaginaInformacoes::excluirInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    if (ds.isEmpty())
        return;
    // Read before the deletion, because afterwards the current row is another one or none, and the
    // log line needs the deleted row's values.
    const QString id = ds.fieldByName(QStringLiteral("ID")).asString();
    const QString nome = nomeMostrado(g);
    const QString matricula = ds.fieldByName(g.colunaMatricula).asString();
    if (!g.entidade->opConfirmarExclusao())
        return;
    // Declared outside the block so that the screen is updated only after the transaction has
    // ended, and only if a row was deleted.
    bool excluiu = false;
    {
        // The row and its log line, only when the row is gone.
        Database::Transaction operacao;
        excluiu = g.entidade->opExcluir();
        if (excluiu)
            registrarEvento(
                g.logExcluir + id + QStringLiteral(" ") + nome + QStringLiteral(" Matrícula: ") + matricula);
        // Reached also when nothing was deleted, in which case no log line was written. An
        // exception from either step leaves the block before the commit.
        operacao.commit();
    }
    if (!excluiu)
        return;
    mostrarInformacao(g);
    definirLegenda(g.legendaExcluir);
    g.controle(QStringLiteral("excluir"));
    travar(g.pagina, true);
}

void TPaginaInformacoes::salvarInformacao(GrupoInformacao &g)
{
    DataSet &ds = g.entidade->dados();
    // Without a row being inserted or edited there is nothing to store, and the button has no
    // effect.
    if (ds.state() != DataSet::State::Insert && ds.state() != DataSet::State::Edit)
        return;
    {
        // The row and its log line are committed together. The caption, buttons and lock change
        // after the block, so if saving throws, the page stays open with what was typed.
        Database::Transaction operacao;
        // The entities read the ids from boxes: those the window shows.
        QLineEdit aluno(contexto().codigoAlunoMostrado());
        // Like the box above it, this one has no parent and is destroyed at the end of the block,
        // so it serves only the gravar call below.
        QLineEdit matricula(contexto().numeroMatriculaMostrado());
        // Comes before the log line is built, because that line reads the ID from the saved row.
        // With ID 12 a contact's line ends in 12 and the name; for the medical restrictions of
        // enrolment 345 it ends in 345, Nome: and the student's name.
        g.gravar(&aluno, &matricula);
        // The medical restrictions name the enrolment and the student.
        const QString linha = g.indice == 3
            ? g.logSalvar + contexto().numeroMatriculaMostrado() + QStringLiteral(" Nome: ") + nomeMostrado(g)
            : g.logSalvar + ds.fieldByName(QStringLiteral("ID")).asString() + QStringLiteral(" ") + nomeMostrado(g);
        registrarEvento(linha);
        operacao.commit();
    }
    definirLegenda(g.legendaSalvar);
    g.controle(QStringLiteral("salvar"));
    travar(g.pagina, true);
    mostrarInformacao(g);
}

// Copies the guardian shown in the window into this group as a new row that is not yet saved; the
// user still has to press Salvar. It is connected for the two guardian groups only, and the
// copying below depends on that, since the other groups lack most of the columns.
void TPaginaInformacoes::reutilizarDadosResponsavel(GrupoInformacao &g)
{
    exigirMatricula(g);
    DataSet *responsavel = contexto().responsavelMostrado();
    if (!responsavel || !responsavel->active() || responsavel->isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Não há nenhum responsável listado"));
    }
    // This relies on Recusa::erro not returning, as the pointer may be null in the branch above.
    DataSet &r = *responsavel;
    // After "Novo" the new row is already there, checked: it is filled, not
    // started again (a second start would post the empty row). A row being
    // edited is left as it was, and a new one is started.
    DataSet &linha = g.entidade->dados();
    if (linha.state() == DataSet::State::Edit)
        g.entidade->opCancelar();
    // Read after the cancel above: a row that was being edited now counts as not inserting, so it
    // goes through the one-row check and a fresh insert, while one begun with Novo skips both.
    const bool jaInserindo = linha.state() == DataSet::State::Insert;
    if (!jaInserindo) {
        g.verificar(contexto().aluno());
        g.entidade->opInserir();
    }
    limpar(g.campos);
    // Each name is a column of the guardian's rows and of this group alike, so the box and the
    // value are found by the same word.
    for (const char *coluna : {"NOME", "CPF", "RG", "ORGAO_EXPEDIDOR", "PARENTESCO", "TELEFONE", "CELULAR", "WHATSAPP",
             "EMAIL", "CEP", "ENDERECO", "BAIRRO", "NUMERO", "COMPLEMENTO", "CIDADE", "OBS"})
        L(g, coluna)->setText(r.fieldByName(QString::fromLatin1(coluna)).asString());
    // The state is apart from the loop for two reasons: it is a combo box, and the guardian's rows
    // call the column ESTATO while this group calls it UF.
    escolher(escolhaDe(g, QStringLiteral("UF")), r.fieldByName(QStringLiteral("ESTATO")).asString());
    g.controle(QStringLiteral("novo"));
    definirLegenda(g.legendaNovo);
    if (!jaInserindo) // "Novo" logged it
        registrarEvento(g.logNovo);
    travar(g.pagina, false);
}

void TPaginaInformacoes::exigirMatricula(const GrupoInformacao &g) const
{
    // Takes the number as the window shows it. An empty text, blanks alone or 0 all mean that the
    // student is not enrolled, so " 0 " is refused as well.
    const QString matricula = contexto().numeroMatriculaMostrado().trimmed();
    if (matricula.isEmpty() || matricula == QLatin1String("0"))
        Recusa::erro(g.recusa);
}

QString TPaginaInformacoes::nomeMostrado(const GrupoInformacao &g) const
{
    // The medical restrictions have no name box, so the student's name stands in for it in their
    // log lines.
    return g.nome ? g.nome->text() : contexto().nomeAlunoMostrado();
}

void TPaginaInformacoes::imprimirInformacao(GrupoInformacao &g)
{
    Relatorio relatorio(g.modelo);
    // The report reads the entity's dataset under this name, not the boxes, so it must be bound
    // before the preview is opened.
    relatorio.vincular(g.dadosRelatorio, &g.entidade->dados());
    relatorio.visualizar(this);
}
