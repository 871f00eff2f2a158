/*
 * Builds the window for one employee's access rights and saves them as a single row. The table in
 * secoes() drives the layout: each section becomes a button and a page, and each right a combo box
 * kept in m_combos under its column name. getFuncionario must be called before showing or saving;
 * it finds the row, or starts a new one, and DataSource1DataChange copies the stored texts into
 * the boxes. Saving goes the other way, from the boxes through one setter per right, inside a
 * transaction.
 */
#include "Form.Nivel.Acesso.Funcionarios.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "DataSet.h"
#include "Database.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// painel and pagina become object names and are read as Latin-1; legenda is the visible caption
// and is read as UTF-8. The struct keeps bare pointers, so the texts must be string literals or
// live as long.
struct Secao
{
    const char *painel;
    const char *legenda;
    const char *pagina;
    QStringList colunas; // in the page's tab order
};

// Where each right is shown: the sections in the strip's order, each with
// its rights. RELATORIOVENDAS has no combo box of its own.
const QList<Secao> &secoes()
{
    // The order counts twice: the constructor picks the buttons by position, and the rights of a
    // section fill the grid in the order given. Apart from RELATORIOVENDAS, a right that is saved
    // needs an entry here, because texto() uses its combo box without testing for null.
    static const QList<Secao> lista{
        {"pnlCadastros", "Cadastro", "TabSheet_Cadastro",
            {"CAD_DIAS", "CAD_HORARIOS", "CADO_SALA", "CAD_PROFESSOR", "CAD_TURMA", "CAD_MODULOS",
                "CAD_DISCIPLINA_PROFESSOR", "CAD_HORAS_PROFESSOR", "CAD_PACOTES", "CAD_FORMAS_PAGAMENTO",
                "CAD_SITUACAO_INTERESSADOS", "CAD_INTERESSADOS", "CAD_TIPO_MATRICULA", "CAD_MARKETING",
                "CAD_CONSULTORES", "CAD_CONFIG_MENSALIDADES", "CAD_FUNCIONARIOS", "CAD_NIVEL_ACESSO_FUNC",
                "CAD_CONFIG_DESISTENCIA", "CAD_MATERIAIS_ESCOLARES", "CAD_DADOS_EMPRESA", "CAD_CONFIG_NOTAS",
                "CAD_CONFIG_BIMESTRE", "CONFIGURARCARTEIRA"}},
        {"pnlMatricuals", "Matrículas", "TabSheet_Matriculas",
            {"MAT_MATRICULAS", "MAT_COMPORTAMENTO_ALUNO", "MAT_RECADO_ALUNOS", "MAT_CANCELAR_MATRICULA",
                "MAT_TRANCAR_MATRICULA", "MAT_FINALIZAR_MATRICULA", "MAT_LANCAMENTO_REPOSICAO", "MAT_GRADE_HORARIOS",
                "MAT_ALUNOS_POR_TURMA", "MAT_CERTIFICADOS", "MAT_LANCAMENTO_FREQUENCIA", "MAT_REATIVAR_MATRICULA",
                "MAT_LANC_ASPECTO_INTELECTUAL", "MAT_LANC_ASPECTOS_ATITUDINAL", "MAT_LANC_MEDIA_ALUNO",
                "MAT_LANC_AVALIACOES", "IMPRESSAOCARTEIRAS"}},
        {"pnlFinaceiro", "Financeiro", "TabSheet_Finaceiro",
            {"FIN_PEDIDO_COMPRA", "FIN_LANCAMENTO_DIVULGACAO", "FIN_QUITAR_MENSALIDADE", "FIN_PAGAR_MENSALIDADE",
                "FIN_MODELO_DOCUMENTOS", "FIN_GERAR_DOCUMENTO", "FIN_ABERTURA_CAIXA", "FIN_PREVISAO_RECEBIMENTOS",
                "FIN_HORAS_PROFESSOR", "FIN_SAIDA_VALORES", "FIN_ENCERRAMENTO_CAIXA", "FIN_CONTAS_A_PAGAR",
                "FIN_REL_CONTROLE_CAIXA", "FIN_FLUXO_CAIXA", "FIN_REL_CONTAS_A_PAGAR", "FIN_REL_SAIDA_VALORES",
                "ESTORNAR_MENSALIDADE", "ADICIONAR_MENSALIADE", "EDITAR_MENSALIDADE", "EXCLUIR_MENSALIDADE",
                "ESTORNAR_VENDA", "EXCLUIR_VENDA", "MENSAGEMCARNE", "FIN_ENVIAR_LEMBRETES"}},
        {"pnlEstoque", "Estoque", "TabSheet_Estoque",
            {"EST_CADASTRO_PRODUTO", "EST_ENTRADA_PRODUTOS", "EST_SAIDA_PRODUTOS", "EST_VENDAS", "EST_ESTORNAR_VENDA",
                "EST_REL_PRODUTOS", "EST_REL_ENTRADA_PRODUTOS", "EST_REL_SAIDA_PRODUTOS", "EST_REL_VENDAS",
                "EST_REL_VENDAS_ESTORNADAS", "MENSAGEMCARNEVENDAS", "PARCELAVENDAS", "REIMPRESSAORECIBOVENDAS",
                "RELPARCELASVENDAS"}},
        {"pnlRealtorio", "Relatórios", "TabSheet_Relatorio",
            {"REL_MENSALIDADES_ATRASADAS", "REL_MATRICULAS", "REL_TIPOS_MATRICULAS", "REL_FREQUENCIA",
                "REL_MATRICULA_MES", "REL_HISTORICO_MATRICULAS", "REL_CONTATO_ALUNO", "REL_ANIVERSARIANTES",
                "REL_REPOSICOES", "REL_MATRICULA_TRANCADAS", "REL_MATRICULA_CANCELADAS", "REL_MATRICULAS_CONCLUIDAS",
                "REL_MATRICULAS_FUNCIONARIOS", "REL_FUNC_ANIVERSARIANTES", "REL_CANCELADOS_MES", "REL_TRANCADOS_MES",
                "REL_FINALIZADOS_MES", "REL_TOTAL_MATRICULA_MES", "REL_MENSALIDADES_CANCELADAS", "REL_PEDIDO_COMPRA",
                "REL_FICHA_ALUNO", "REL_RESPONSAVEIS_ALUNOS", "REL_MENSALIDADES", "REL_RECADOS",
                "REL_PACOTES_MAIS_VENDIDOS", "RELATORIOHISTORICORENEGOCIACOES", "RELATORIOCONSULTORESMATRICULAS",
                "RELATORIOPROFNIVERSARIANTES", "RELATORIOMATRICULASMODULOS", "RELATORIOHISTORICOALUNOSTURMAS",
                "RELATORIOALUNOSPORPACOTE"}},
        {"pnlAgenda", "Agenda", "TabSheet_Agenda",
            {"AGENDA_CONTATOS", "AGENDA_FERIADOS", "AGENDA_COMPROMISSOS", "AGENDA_REL_COMPROMISSOS"}},
        {"pnlExtra", "Extra", "TabSheet_Extra",
            {"EXTRA_EDITOR_CONTRATO", "EXTRA_TAGS_CONTRATO", "EXTRA_CONFIG_CUPOM", "EXTRA_IMP_PADRAO", "LOG_EVENTOS"}},
        {"pnlConfiguracoes", "Configurações", "TabSheet_Configuracoes", {"CONF_CONEXAO", "CONF_LAYOUT"}},
    };
    return lista;
}

// Kept in the row, changed here only by the grant-all choice.
bool oculto(const QString &coluna)
{
    return coluna == QLatin1String("ESTORNAR_VENDA") || coluna == QLatin1String("EXCLUIR_VENDA")
        || coluna == QLatin1String("MENSAGEMCARNE");
}

const QHash<QString, QString> &rotulos()
{
    // #coluna turns the macro argument into text, so X(CAD_DIAS, ...) gives an entry with the key
    // "CAD_DIAS" and its caption as value.
    static const QHash<QString, QString> mapa{
#define X(coluna, rotulo) {QStringLiteral(#coluna), QStringLiteral(rotulo)},
        BRV_DIREITOS_ACESSO(X)
#undef X
    };
    return mapa;
}

// Makes an empty yes/no box. It is editable so that setCurrentText can show a stored text outside
// the list; a box that is not editable ignores such a text.
QComboBox *novoSimNao(QWidget *pai, const QString &nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setEditable(true);
    c->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    // The first item added to an empty combo box becomes the current one, so the choice is taken
    // away again; otherwise a right would read "SIM" before any row is loaded.
    c->setCurrentIndex(-1);
    c->setMinimumWidth(120);
    return c;
}

// How many rights stand side by side on a page.
constexpr int ColunasPorPagina = 5;

} // namespace

const QColor &TFormNiveisAcessoFuncionarios::corSelecionada()
{
    static const QColor cor(49, 63, 232);
    return cor;
}

const QColor &TFormNiveisAcessoFuncionarios::corNormal()
{
    static const QColor cor(125, 125, 125);
    return cor;
}

TFormNiveisAcessoFuncionarios::TFormNiveisAcessoFuncionarios(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormNiveisAcessoFuncionarios"));
    setWindowTitle(QStringLiteral("Definição dos níveis de acesso do funcionário"));
    resize(1000, 560);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QWidget(corpo());
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto *linhaTopo = new QHBoxLayout(topo);
    linhaTopo->setContentsMargins(0, 0, 0, 0);
    SpeedButton1 = new QPushButton(QStringLiteral("Salvar"), topo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton3 = new QPushButton(QStringLiteral("Cancelar"), topo);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    // A click on either button leaves the focus where it was, and Enter does not press them in a
    // dialog.
    for (QPushButton *b : {SpeedButton1, SpeedButton3}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    auto *rotuloTodos = new QLabel(QStringLiteral("Conceder acesso a todos os recursos"), topo);
    ComboBox1 = novoSimNao(topo, QStringLiteral("ComboBox1"));
    rotuloTodos->setBuddy(ComboBox1);
    linhaTopo->addWidget(SpeedButton1);
    linhaTopo->addWidget(SpeedButton3);
    linhaTopo->addStretch();
    linhaTopo->addWidget(rotuloTodos);
    linhaTopo->addWidget(ComboBox1);
    layout->addWidget(topo);

    auto *faixa = new QWidget(corpo());
    faixa->setObjectName(QStringLiteral("pnlSecoes"));
    auto *linhaFaixa = new QHBoxLayout(faixa);
    linhaFaixa->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(faixa);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // Start of the tab chain: from the grant-all box it goes through the visible combo boxes,
    // section by section.
    QWidget *anterior = ComboBox1;
    for (const Secao &secao : secoes()) {
        auto *painel = new QPushButton(QString::fromUtf8(secao.legenda), faixa);
        painel->setObjectName(QString::fromLatin1(secao.painel));
        painel->setFocusPolicy(Qt::NoFocus);
        painel->setAutoDefault(false);
        painel->setCursor(Qt::PointingHandCursor);
        linhaFaixa->addWidget(painel);
        paineis << painel;
        // One button and one tab are added per pass, so the button's position is also the page
        // index. The lambda takes it by value, since the variable ends with the pass.
        const int indice = int(paineis.size()) - 1;
        conectar(painel, &QPushButton::clicked, this, [this, indice] { selecionarPainel(indice); });

        auto *pagina = new QWidget;
        pagina->setObjectName(QString::fromLatin1(secao.pagina));
        // The page joins the tab widget before its boxes are chained, because setTabOrder needs
        // both widgets in the same window.
        PageControl1->addTab(pagina, QString::fromUtf8(secao.legenda));
        auto *grade = new QGridLayout(pagina);
        int n = 0;
        for (const QString &coluna : secao.colunas) {
            auto *rotulo = new QLabel(rotulos().value(coluna), pagina);
            rotulo->setObjectName(QStringLiteral("lbl") + coluna);
            QComboBox *c = novoSimNao(pagina, coluna);
            rotulo->setBuddy(c);
            // Entered in the map before the test for hidden ones, so hidden boxes are loaded,
            // saved and reached by the grant-all choice like the others.
            m_combos.insert(coluna, c);
            if (oculto(coluna)) {
                rotulo->hide();
                c->hide();
                continue; // they take no place on the page
            }
            // Every right takes two grid rows, the label above its box. For n = 7: 7 / 5 = 1, so
            // the label goes to row 2 and the box to row 3, in column 7 % 5 = 2.
            const int linha = (n / ColunasPorPagina) * 2, col = n % ColunasPorPagina;
            grade->addWidget(rotulo, linha, col);
            grade->addWidget(c, linha + 1, col);
            setTabOrder(anterior, c);
            anterior = c;
            ++n;
        }
        // The row after the last one takes the spare height. "Extra" has five rights, which fill
        // rows 0 and 1; rowCount() is then 2 and row 2 stretches.
        grade->setRowStretch(grade->rowCount(), 1);
    }
    // Bound by position to the sections in secoes(): a section inserted or moved there needs these
    // indices changed as well.
    pnlCadastros = paineis.at(0);
    pnlMatricuals = paineis.at(1);
    pnlFinaceiro = paineis.at(2);
    pnlEstoque = paineis.at(3);
    pnlRealtorio = paineis.at(4);
    pnlAgenda = paineis.at(5);
    pnlExtra = paineis.at(6);
    pnlConfiguracoes = paineis.at(7);

    // Connected after the box was filled and emptied, so its setup does not count as a grant-all
    // choice.
    conectar(ComboBox1, &QComboBox::currentTextChanged, this, &TFormNiveisAcessoFuncionarios::ComboBox1Change);
    conectar(SpeedButton1, &QPushButton::clicked, this, &TFormNiveisAcessoFuncionarios::SpeedButton1Click);
    conectar(SpeedButton3, &QPushButton::clicked, this, [this] { close(); });

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    FEntityNivelFuncionario = TClasseEntityNivelAcessoFuncionarios::New();
    SqlDataSet &ds = FEntityNivelFuncionario->dados();
    // Both signals reload the boxes, so putting the row into editing also overwrites what was
    // chosen but not saved. SpeedButton1Click copies the texts first for this reason. The
    // connections come after m_combos is filled, as the handler walks that map.
    conectar(&ds, &DataSet::currentChanged, this, &TFormNiveisAcessoFuncionarios::DataSource1DataChange);
    conectar(&ds, &DataSet::stateChanged, this, &TFormNiveisAcessoFuncionarios::DataSource1DataChange);
    selecionarPainel(0);
}

TFormNiveisAcessoFuncionarios::~TFormNiveisAcessoFuncionarios() = default;

void TFormNiveisAcessoFuncionarios::getFuncionario(int codigo, const QString &nome)
{
    // Kept for the save, which writes both into the row.
    FCodigoFuncionario = codigo;
    FNomeFuncionario = nome;
    // Only this employee's row, never another's.
    FEntityNivelFuncionario->getCampo(QStringLiteral("ID_FUNCIONARIO"))
        .getValor(QString::number(codigo))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource1);
    // An employee without a row gets a new one, otherwise the existing row is edited, so saving
    // does not add a second row for the same employee.
    if (FEntityNivelFuncionario->dados().isEmpty())
        FEntityNivelFuncionario->inserir();
    else
        FEntityNivelFuncionario->editar();
    // Called directly, so the boxes match the row whatever signals the calls above sent.
    DataSource1DataChange();
    // The name is added to the title as it stands, so a second call on the same window would
    // append a second name.
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + nome);
}

void TFormNiveisAcessoFuncionarios::FormShow()
{
    TFormModeloBase::FormShow();
    // The section buttons take the place of the tabs; the tab widget only holds the pages.
    PageControl1->tabBar()->hide();
    for (QPushButton *p : paineis)
        p->setMinimumHeight(32);
    FEntityNivelFuncionario->listarGrid(DataSource1); // it already is
    selecionarPainel(0);
}

// Repaints all the buttons on each call, so the one selected before loses its colour without being
// remembered. With pagina = 2, "Financeiro" gets rgb(49, 63, 232) and the other seven rgb(125,
// 125, 125).
void TFormNiveisAcessoFuncionarios::selecionarPainel(int pagina)
{
    for (int i = 0; i < paineis.size(); ++i) {
        const QColor &cor = i == pagina ? corSelecionada() : corNormal();
        paineis.at(i)->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); color: white; "
                                                    "font-family: \"Segoe UI\"; font-size: 16px; border: none; "
                                                    "border-radius: 3px; padding: 4px 10px; }")
                                         .arg(cor.red())
                                         .arg(cor.green())
                                         .arg(cor.blue()));
        // Keeps the colour readable as a QColor, without taking the style sheet apart.
        paineis.at(i)->setProperty("cor", cor);
    }
    PageControl1->setCurrentIndex(pagina);
}

void TFormNiveisAcessoFuncionarios::DataSource1DataChange()
{
    // The stored texts as they are, also texts that are not in the list.
    SqlDataSet &ds = FEntityNivelFuncionario->dados();
    // A closed or empty query empties the boxes, so nothing from an earlier row stays visible.
    const bool linha = ds.active() && !ds.isEmpty();
    // The map's keys are the column names. RELATORIOVENDAS has no key, so its stored text is not
    // shown.
    for (auto it = m_combos.constBegin(); it != m_combos.constEnd(); ++it)
        it.value()->setCurrentText(linha ? ds.fieldByName(it.key()).asString() : QString());
}

void TFormNiveisAcessoFuncionarios::ComboBox1Change(const QString &texto)
{
    // An editable box also reports typing, so only the exact texts "SIM" and "NAO" act; "sim"
    // changes nothing. The flag stops the method from entering itself again through the signal of
    // its own box.
    if (m_concedendo || (texto != QLatin1String("SIM") && texto != QLatin1String("NAO")))
        return;
    m_concedendo = true;
    // Covers the boxes on all pages, hidden ones included. Only the boxes change; the row keeps
    // its texts until "Salvar".
    for (QComboBox *c : m_combos)
        c->setCurrentText(texto);
    ComboBox1->setCurrentText(texto);
    m_concedendo = false;
}

// Gives the text to save for a column. With "NAO" in the box of EST_REL_VENDAS, RELATORIOVENDAS is
// saved as "NAO" too, whatever the row held before.
QString TFormNiveisAcessoFuncionarios::texto(const QString &coluna) const
{
    // One choice governs both sales-report columns.
    if (coluna == QLatin1String("RELATORIOVENDAS"))
        return m_combos.value(QStringLiteral("EST_REL_VENDAS"))->currentText();
    return m_combos.value(coluna)->currentText();
}

void TFormNiveisAcessoFuncionarios::SpeedButton1Click()
{
    // The texts as they stand, taken before the row goes back into editing
    // (which shows the stored ones again).
    QHash<QString, QString> textos;
    // Covers the listed rights rather than m_combos, so RELATORIOVENDAS gets its text as well.
    for (const QString &coluna : TClasseEntityNivelAcessoFuncionarios::colunasDireitos())
        textos.insert(coluna, texto(coluna));
    // Opened before the first setter and committed after gravar, so the save counts as one
    // operation.
    Database::Transaction operacao;
    iCadatroNivelAcessoFuncionários &e = *FEntityNivelFuncionario;
    // These setters refuse code 0 and an empty name, so a save gets no further without a
    // getFuncionario call that supplied both.
    e.getID_FUNCIONARIO(FCodigoFuncionario).getNOME_FUNCIONARIO(FNomeFuncionario);
    // A second save in the same opening writes the texts as they stand again.
    SqlDataSet &ds = e.dados();
    // A row that is neither new nor being edited is put back into editing first. That may reload
    // the boxes, but textos already holds the choices.
    if (ds.state() != DataSet::State::Insert && ds.state() != DataSet::State::Edit)
        e.editar();
// Expands to one setter call per right, for example e.getCAD_DIAS with the text kept under
// "CAD_DIAS". A column missing from textos would be given an empty text without any warning.
#define X(coluna, rotulo) e.get##coluna(textos.value(QStringLiteral(#coluna)));
    BRV_DIREITOS_ACESSO(X)
#undef X
    e.gravar();
    // Last on purpose: a setter or gravar that leaves by an exception never reaches the commit.
    operacao.commit();
}
