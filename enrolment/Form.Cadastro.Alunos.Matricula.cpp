#include "Form.Cadastro.Alunos.Matricula.h"
#include "Contexto.Aluno.Matricula.h"
#include "Pagina.Aluno.h"
#include "Registro.Paginas.Aluno.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Localizar.Aluno.Matricula.h"
#include "Form.Localizar.h"
#include "Operacoes.Matricula.h"
#include "Recusa.h"
#include "Classe.Registros.Vinculados.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Interface.Mensalidades.h"
#include "Interfaces.Routes.h"
#include "Interfaces.h"
#include "Registro.Telas.h"
#include "Servicos.h"
#include "Shell.h"
#include "Sinais.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Alunos e Matrículas");
const QString kPacoteAntes = QStringLiteral("ATENÇÃO! Selecione um pacote antes de informar a data de início");

// The pages the window itself still builds, and the slots other subsystems
// fill (the contract, the record sheet): key word, the sheet's object name,
// its tab, its place among the registered pages, the caption it sets, and
// whether it is built. A registered page of the same key takes the slot.
struct Aba
{
    const char *palavra;
    const char *nome;
    const char *aba;
    int ordem;
    const char *legenda;
    bool construida;
};
const Aba kAbas[] = {
    {"aluno", "tsAlunos", "Dados do aluno", 0, "Alunos e Matrículas  -> Alunos", true},
    {"responsavel", "tsResponsavel", "Dados do responsável", 10, "Alunos e Matrículas -> Responsável", true},
    {"matricula", "tsMatriculas", "Dados da matrícula", 20, "Alunos e Matrículas -> Matrícula", true},
    {"contrato", "tsContrato", "Contrato", 40, "Alunos e Matrículas -> Contratos", false},
    {"recados", "ts_Recados", "Recados", 60, "", false},
    {"ficha_aluno", "ts_FichaDoAluno", "Ficha do Aluno", 80, "Alunos e Matrículas -> Ficha do aluno", false},
    {"inf_adicionais", "ts_InformacoesAdicionais", "Inf. Adicionais", 90,
        "Alunos e Matrículas -> Informações adicionais", true},
};

// The group of buttons F2 to F6 go to on a page the window builds.
QString grupoDaPagina(const QString &palavra)
{
    if (palavra == QLatin1String("aluno") || palavra == QLatin1String("responsavel")
        || palavra == QLatin1String("matricula") || palavra == QLatin1String("contrato"))
        return palavra;
    if (palavra == QLatin1String("parcela"))
        return QStringLiteral("mensalidade");
    if (palavra == QLatin1String("recados"))
        return QStringLiteral("recado");
    return QString();
}

// An amount as plain text: no grouping, only the decimals it needs.
QString textoMoeda(Money valor)
{
    QString s = valor.toDecimalString();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool lerMoeda(const QString &texto, Money *valor) { return TEditMoeda::lerValor(texto, valor); }

// A masked date box with nothing typed shows only its separators.
bool semData(const QLineEdit *e) { return !e->text().contains(QRegularExpression(QStringLiteral("\\d"))); }

int inteiro(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

// A date box as the enrolment operation takes it.
Digitado<QDate> lerData(QLineEdit *e)
{
    if (Cadastro::vazio(e))
        return {};
    const QDate d = Datas::deTexto(e->text());
    return d.isValid() ? Digitado<QDate>(d) : Digitado<QDate>::invalido(e->text());
}

Digitado<Money> lerValor(TEditMoeda *e)
{
    if (e->text().trimmed().isEmpty())
        return {};
    Money m;
    return TEditMoeda::lerValor(e->text(), &m) ? Digitado<Money>(e->valor()) : Digitado<Money>::invalido(e->text());
}

Digitado<int> lerInteiro(QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? Digitado<int>(n) : Digitado<int>::invalido(e->text());
}

// A real number as typed here: one decimal comma (or point), no grouping.
Digitado<double> lerReal(QLineEdit *e)
{
    static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = e->text().trimmed();
    bool ok = numero.match(t).hasMatch();
    const double v = ok ? QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : 0.0;
    return ok ? Digitado<double>(v) : Digitado<double>::invalido(e->text());
}

} // namespace

TFormCadastroAlunos::TFormCadastroAlunos(QWidget *parent)
    : TFormModeloBase(parent),
      FEntityMatricula(TClasseEntityCadastroMatricula::New()),
      FEntitySalvarModulosMatriculas(TClasseEntityModulosMatriculas::New()),
      FEntityMateriasEscolares(TClasseEntityMatriculaMateriais::New()),
      FentityLocalizarModulos(TEntityPesquisarModulosPacotes::New()),
      FContexto(new TContextoAlunoMatricula(this))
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

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    montarPaginas();
    PageControl1->tabBar()->hide();
    layout->addWidget(PageControl1, 1);
    montarMatricula(FPaginas.value(QStringLiteral("matricula")));
    // Student page.
    montarAluno(FPaginas.value(QStringLiteral("aluno")));

    // Guardian page and additional information.
    montarResponsavel(FPaginas.value(QStringLiteral("responsavel")));
    montarInformacoes(FPaginas.value(QStringLiteral("inf_adicionais")));

    // Every button of the enrolment group goes through the button control;
    // the groups of pages not part of the program have no buttons here.
    FContexto->botoes().btMatriculaNovo(sbNovoMatricula);
    FContexto->botoes().btMatriculaSalvar(sbSalvarMatricula);
    FContexto->botoes().btMatriculaEditar(sbEditarMatricula);
    FContexto->botoes().btMatriculaExluir(sbExcluirMatricula);
    FContexto->botoes().btMatriculaCancelar(sbCancelarMatricula);

    conectar(&FEntityMatricula->dados(), &DataSet::currentChanged, this, [this] { ds_MatriculaDataChange(); });
    FContexto->definirMatriculaMostrada(&FEntityMatricula->dados());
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
    const QList<PaginaAluno> registradas = RegistroPaginasAluno::paginas();
    QList<Folha> folhas;
    for (const PaginaAluno &p : registradas)
        folhas.append({p.ordem, p.chave, &p, nullptr});
    for (const Aba &a : kAbas)
        if (!RegistroPaginasAluno::pagina(QLatin1String(a.palavra)))
            folhas.append({a.ordem, QString::fromLatin1(a.palavra), nullptr, &a});
    std::stable_sort(folhas.begin(), folhas.end(), [](const Folha &a, const Folha &b) { return a.ordem < b.ordem; });
    for (const Folha &f : folhas) {
        QWidget *pagina = nullptr;
        QString titulo;
        if (f.pagina) {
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
        const QString aba = b->property("aba").toString();
        if (!aba.isEmpty())
            b->setEnabled(FLegendas.contains(aba));
    }
}

TFormCadastroAlunos::~TFormCadastroAlunos() = default;

int TFormCadastroAlunos::codigoAluno() const { return FContexto->aluno(); }

int TFormCadastroAlunos::matricula() const { return FContexto->matricula(); }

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
    pnlMenuGlobal->setAutoFillBackground(true);
    QPalette fundo = pnlMenuGlobal->palette();
    fundo.setColor(QPalette::Window, corWindows(0x6E6E6E));
    pnlMenuGlobal->setPalette(fundo);
    pnlMenuGlobal->setFixedWidth(210);
    auto *l = new QVBoxLayout(pnlMenuGlobal);
    auto entrada = [this, l](const char *nome, const char *texto, const char *aba) {
        auto *b = Controles::botao(pnlMenuGlobal, QString::fromLatin1(nome), QString::fromUtf8(texto));
        b->setFlat(true);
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
    // The enrolment form report is not part of the program yet.
    pnlMenuFichaAluno = entrada("pnlMenuFichaAluno", "Ficha do aluno", "ficha_aluno");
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
        if (localizar.retornarCodigo() == 0)
            return;
        FContexto->definir(localizar.retornarCodigo(), localizar.retornarMatricula(), localizar.retornarNome());
        carregarSelecao(false);
    });
}

void TFormCadastroAlunos::montarMatricula(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    auto *botoes = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const char *texto, const char *dica) {
        b = Controles::botao(pagina, QString::fromLatin1(nome), QString::fromUtf8(texto));
        b->setToolTip(QString::fromLatin1(dica));
        botoes->addWidget(b);
    };
    botao(sbNovoMatricula, "sbNovoMatricula", "Nova matricula", "F2");
    botao(sbSalvarMatricula, "sbSalvarMatricula", "Salvar", "F3");
    botao(sbEditarMatricula, "sbEditarMatricula", "Editar", "F4");
    botao(sbExcluirMatricula, "sbExcluirMatricula", "Excluir", "F5");
    botao(sbCancelarMatricula, "sbCancelarMatricula", "Cancelar", "F6");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    int posicao = 0;
    auto colocar = [&](const char *rotulo, QWidget *controle, int largura = 1) {
        auto *caixa = new QVBoxLayout;
        caixa->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        caixa->addWidget(controle);
        grade->addLayout(caixa, posicao / 6, posicao % 6, 1, largura);
        posicao += largura;
    };
    auto texto = [&](QLineEdit *&e, const char *nome, const char *mascara = nullptr) {
        e = new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        if (mascara)
            e->setInputMask(QString::fromLatin1(mascara));
        e->setProperty("campoDaPagina", true);
        return e;
    };
    auto moeda = [&](TEditMoeda *&e, const char *nome) {
        e = new TEditMoeda(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        e->setText(QStringLiteral("0"));
        e->setProperty("campoDaPagina", true);
        return e;
    };
    colocar("Matricula", texto(edtMatricula, "edtMatricula"));
    edtMatricula->setProperty("campoDaPagina", false);
    edtMatricula->setReadOnly(true);
    edtTipoMatricula = new QComboBox(pagina);
    edtTipoMatricula->setObjectName(QStringLiteral("edtTipoMatricula"));
    colocar("Tipo de matricula", edtTipoMatricula);
    auto *pacote = new QWidget(pagina);
    auto *lp = new QHBoxLayout(pacote);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(texto(edtPacote, "edtPacote"));
    edtPacote->setProperty("campoDaPagina", false);
    edtPacote->setReadOnly(true);
    sbPacote = Controles::botao(pacote, QStringLiteral("sbPacote"), QStringLiteral("..."));
    lp->addWidget(sbPacote);
    colocar("Pacote", pacote, 2);
    colocar("Valor do pacote", moeda(edtValorDoPacote, "edtValorDoPacote"));
    colocar("Pacote com desconto", moeda(edtValorDoPacoteComDesconto, "edtValorDoPacoteComDesconto"));
    colocar("Valor parcelado (Total)", moeda(edtValorParceladoTotal, "edtValorParceladoTotal"));
    colocar("Valor por parcela", moeda(edtValorPorParcela, "edtValorPorParcela"));
    colocar("Qtde. Parcelas", texto(edtQuantidadeParcelas, "edtQuantidadeParcelas"));
    colocar("Data de matricula", texto(edtDataDeMatricula, "edtDataDeMatricula", "00/00/0000; "));
    colocar("Data de início", texto(edtDataDeInicio, "edtDataDeInicio", "00/00/0000; "));
    colocar("Data de término", texto(edtDataDeTermino, "edtDataDeTermino", "00/00/0000; "));
    edtDiaDeVencimento = new QDateEdit(pagina);
    edtDiaDeVencimento->setObjectName(QStringLiteral("edtDiaDeVencimento"));
    edtDiaDeVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDiaDeVencimento->setCalendarPopup(true);
    colocar("Dia para o vencimento", edtDiaDeVencimento);
    colocar("Duração (Meses)", texto(edtDuracaoMediaCurso, "edtDuracaoMediaCurso"));
    colocar("Valor da matricula", moeda(edtValorMatricula, "edtValorMatricula"));
    colocar("Vencimento da matricula", texto(edtVencimentoMatricula, "edtVencimentoMatricula", "00/00/0000; "));
    colocar("Qtde. Dias por semana", texto(edtQtdeDiasPorSemana, "edtQtdeDiasPorSemana"));
    colocar("Qtde Horas por semana", texto(edtQtdeDiasHorasPorSemana, "edtQtdeDiasHorasPorSemana"));
    colocar("Situação da matricula", texto(edtSituacaMatricula, "edtSituacaMatricula"));
    edtSituacaMatricula->setProperty("campoDaPagina", false);
    edtSituacaMatricula->setReadOnly(true);
    auto *consultor = new QWidget(pagina);
    auto *lc = new QHBoxLayout(consultor);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(texto(edtConsultor, "edtConsultor"));
    edtConsultor->setProperty("campoDaPagina", false);
    edtConsultor->setReadOnly(true);
    SpeedButton23 = Controles::botao(consultor, QStringLiteral("SpeedButton23"), QStringLiteral("..."));
    lc->addWidget(SpeedButton23);
    colocar("Consultor", consultor, 2);
    EdtCarneEntregue = new QComboBox(pagina);
    EdtCarneEntregue->setObjectName(QStringLiteral("EdtCarneEntregue"));
    EdtCarneEntregue->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    colocar("Carnê entregue?", EdtCarneEntregue);
    colocar("Observação", texto(edtMatriculaObservacao, "edtMatriculaObservacao"), 3);
    l->addLayout(grade);
    montarListas(pagina);
    l->addWidget(PageControl2, 1);

    conectar(sbNovoMatricula, &QPushButton::clicked, this, [this] { sbNovoMatriculaClick(); });
    conectar(sbEditarMatricula, &QPushButton::clicked, this, [this] { sbEditarMatriculaClick(); });
    conectar(sbCancelarMatricula, &QPushButton::clicked, this, [this] { sbCancelarMatriculaClick(); });
    conectar(sbExcluirMatricula, &QPushButton::clicked, this, [this] { sbExcluirMatriculaClick(); });
    conectar(sbSalvarMatricula, &QPushButton::clicked, this, [this] { sbSalvarMatriculaClick(); });
    conectar(sbPacote, &QPushButton::clicked, this, [this] { sbPacoteClick(); });
    conectar(SpeedButton23, &QPushButton::clicked, this, [this] { SpeedButton23Click(); });
    aoSair(edtDataDeInicio, [this] { edtDataDeInicioExit(); });
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{
             edtQuantidadeParcelas, edtValorDoPacote, edtValorDoPacoteComDesconto, edtValorParceladoTotal})
        aoSair(e, [this] { recalcularValorParcela(); });
}

void TFormCadastroAlunos::montarListas(QWidget *pai)
{
    PageControl2 = new QTabWidget(pai);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto *modulos = new QWidget(PageControl2);
    auto *turmas = new QWidget(PageControl2);
    auto *materiais = new QWidget(PageControl2);
    PageControl2->addTab(modulos, QStringLiteral("Módulos do pacote"));
    PageControl2->addTab(turmas, QStringLiteral("Turma e dias de aula"));
    PageControl2->addTab(materiais, QStringLiteral("Materiais escolares"));
    PageControl2->tabBar()->hide();
    auto *seletor = new QWidget(pai);
    auto *ls = new QHBoxLayout(seletor);
    ls->setContentsMargins(0, 0, 0, 0);
    auto painel = [&](QPushButton *&b, const char *nome, const char *texto, int indice) {
        b = Controles::botao(seletor, QString::fromLatin1(nome), QString::fromUtf8(texto));
        b->setAutoFillBackground(true);
        b->setFlat(true);
        ls->addWidget(b);
        conectar(b, &QPushButton::clicked, this, [this, indice] { exibirSubAba(indice); });
    };
    painel(pnlModulosPacote, "pnlModulosPacote", "Módulos do pacote", 0);
    painel(pnlTurmaAluno, "pnlTurmaAluno", "Turma e dias de aula", 1);
    painel(pnlMateriaisEscolares, "pnlMateriaisEscolares", "Materiais escolares", 2);
    pnlTurmaAluno->hide();
    ls->addStretch();
    pai->layout()->addWidget(seletor);

    auto memoria = [this](const char *nome, bool materiaisEscolares) {
        auto *m = new MemDataSet(this);
        m->setObjectName(QString::fromLatin1(nome));
        if (materiaisEscolares) {
            m->addField(QStringLiteral("ID_PRODUTO"), FieldType::Integer);
            m->addField(QStringLiteral("PRODUTO"), FieldType::String, 100);
            m->addField(QStringLiteral("VALOR"), FieldType::Money);
            m->addField(QStringLiteral("QUANTIDADE"), FieldType::Integer);
            m->addField(QStringLiteral("VALOR_TOTAL"), FieldType::Money);
        } else {
            m->addField(QStringLiteral("id_modulo"), FieldType::Integer);
            m->addField(QStringLiteral("modulo"), FieldType::String, 100);
        }
        m->createDataSet();
        if (materiaisEscolares) {
            m->fieldByName(QStringLiteral("ID_PRODUTO")).setVisible(false);
            m->fieldByName(QStringLiteral("PRODUTO")).setDisplayLabel(QStringLiteral("Produto"));
            m->fieldByName(QStringLiteral("PRODUTO")).setDisplayWidth(30);
            m->fieldByName(QStringLiteral("VALOR")).setDisplayLabel(QStringLiteral("Valor"));
            m->fieldByName(QStringLiteral("QUANTIDADE")).setDisplayLabel(QStringLiteral("Quantidade"));
            m->fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayLabel(QStringLiteral("Valor total"));
        } else {
            m->fieldByName(QStringLiteral("id_modulo")).setVisible(false);
            m->fieldByName(QStringLiteral("modulo")).setDisplayLabel(QStringLiteral("Modulo"));
        }
        return m;
    };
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
    DBGridModulosPacote = criarGrade(modulos, QStringLiteral("DBGridModulosPacote"));
    F_DataSourceModulosMatricula = new GridModel(FClientDataSetModulosMatriculas, this);
    F_DataSourceModulosMatricula->setObjectName(QStringLiteral("F_DataSourceModulosMatricula"));
    DBGridModulosPacote->setModel(F_DataSourceModulosMatricula);
    Controles::larguras(DBGridModulosPacote, F_DataSourceModulosMatricula);
    GridModel::bindSelection(DBGridModulosPacote, F_DataSourceModulosMatricula);
    lm->addWidget(DBGridModulosPacote, 1);
    auto *menuModulos = new QMenu(DBGridModulosPacote);
    Inserir1 = menuModulos->addAction(QStringLiteral("Inserir"));
    Inserir1->setObjectName(QStringLiteral("Inserir1"));
    Excluir1 = menuModulos->addAction(QStringLiteral("Excluir"));
    Excluir1->setObjectName(QStringLiteral("Excluir1"));
    DBGridModulosPacote->setContextMenuPolicy(Qt::CustomContextMenu);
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
    DBGridMateriaisEscolares = criarGrade(materiais, QStringLiteral("DBGridMateriaisEscolares"));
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

    conectar(SpeedButton4, &QPushButton::clicked, this, [this] { adicionarModulo(); });
    conectar(Inserir1, &QAction::triggered, this, [this] { adicionarModulo(); });
    conectar(SpeedButton14, &QPushButton::clicked, this, [this] { removerModulo(); });
    conectar(Excluir1, &QAction::triggered, this, [this] { removerModulo(); });
    conectar(sbAdicionarmaterial, &QPushButton::clicked, this, [this] { adicionarMaterial(); });
    conectar(Adicionar1, &QAction::triggered, this, [this] { adicionarMaterial(); });
    conectar(sbExcluirMaterial, &QPushButton::clicked, this, [this] { removerMaterial(); });
    conectar(Remover1, &QAction::triggered, this, [this] { removerMaterial(); });
    aoSair(edtQuantidadeMaterial, [this] { alterarQuantidade(); });
    conectar(edtQuantidadeMaterial, &QLineEdit::returnPressed, this, [this] {
        alterarQuantidade();
        edtProdutoMaterial->setFocus();
    });
    conectar(DBGridMateriaisEscolares, &QTableView::clicked, this, [this] { materialClicado(); });
    conectar(rbIncluirMensalidade, &QRadioButton::clicked, this, [this] { rbIncluirMensalidadeClick(); });
    conectar(rbNaoGerarCobranca, &QRadioButton::clicked, this, [this] {
        FParcelaExtra = false;
        recalcularValorParcela();
    });
    conectar(rbGerarParcelaExtra, &QRadioButton::clicked, this, [this] {
        FParcelaExtra = true;
        recalcularValorParcela();
    });
}

void TFormCadastroAlunos::aoSair(QWidget *controle, std::function<void()> acao)
{
    controle->installEventFilter(this);
    FSaidas.append({controle, std::move(acao)});
}

bool TFormCadastroAlunos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (const auto &[controle, acao] : FSaidas)
            if (controle == watched)
                Sinais::executar(this, acao);
    }
    return TFormModeloBase::eventFilter(watched, event);
}

// ------------------------------------------------------------------ frame

void TFormCadastroAlunos::FormShow()
{
    TFormModeloBase::FormShow();
    PageControl1->setCurrentWidget(FPaginas.value(QStringLiteral("consultar")));
    exibirSubAba(0);
    exibirAba(QStringLiteral("consultar"));
    // The enrolment types.
    SqlDataSet tipos;
    tipos.setSQL(QStringLiteral("select TIPO from TIPO_CADASTRO order by ID desc"));
    tipos.open();
    for (tipos.first(); !tipos.eof(); tipos.next())
        edtTipoMatricula->addItem(tipos.field(0).asString());
    tipos.close();
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto *pagina = qobject_cast<TPaginaAluno *>(PageControl1->widget(i)))
            pagina->aoAbrir();
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    FContexto->botoes().controleBotoesParcela(QStringLiteral("cancelar"));
    sbEditarMatricula->setEnabled(false);
    habilitarItensMatricula(QStringLiteral("desativar"));
    edtDiaDeVencimento->setDate(Clock::today());
    FParcelaExtra = false;
    lblCaption->setText(windowTitle() + QStringLiteral(" -> Consultando"));
    if (FAbrirComAluno && FContexto->aluno() != 0)
        carregarSelecao(true);
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), true);
}

void TFormCadastroAlunos::exibirAba(const QString &aba)
{
    if (!FLegendas.contains(aba))
        return; // unknown, or its page is not part of the program yet
    for (QPushButton *b : pnlMenuGlobal->findChildren<QPushButton *>()) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, corWindows(b->property("aba").toString() == aba ? 0x5D5D5D : 0x6E6E6E));
        p.setColor(QPalette::ButtonText, Qt::white);
        b->setPalette(p);
    }
    PageControl1->setCurrentWidget(FPaginas.value(aba));
    setWindowTitle(FLegendas.value(aba));
}

void TFormCadastroAlunos::bloquearCampos(int pagina, bool somenteLeitura)
{
    QWidget *p = PageControl1->widget(pagina);
    if (!p)
        return;
    if (auto *registrada = qobject_cast<TPaginaAluno *>(p)) {
        registrada->bloquearCampos(somenteLeitura);
        return;
    }
    for (QLineEdit *e : p->findChildren<QLineEdit *>())
        if (e->property("campoDaPagina").toBool())
            e->setReadOnly(somenteLeitura);
    if (p == FPaginas.value(QStringLiteral("matricula"))) {
        edtTipoMatricula->setEnabled(!somenteLeitura);
        EdtCarneEntregue->setEnabled(!somenteLeitura);
        edtDiaDeVencimento->setReadOnly(somenteLeitura);
    }
}

void TFormCadastroAlunos::habilitarItensMatricula(const QString &acao)
{
    if (acao != QLatin1String("ativar") && acao != QLatin1String("desativar"))
        return;
    const bool ativo = acao == QLatin1String("ativar");
    // The class buttons come with the classes page.
    for (QPushButton *b : {sbAdicionarmaterial, sbExcluirMaterial})
        b->setEnabled(ativo);
    for (QAction *a : {Inserir1, Excluir1, Adicionar1, Remover1})
        a->setEnabled(ativo);
}

void TFormCadastroAlunos::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_F2 && k <= Qt::Key_F6) {
        QWidget *atual = PageControl1->currentWidget();
        const QString palavra = FPaginas.key(atual);
        QString grupo;
        if (auto *registrada = qobject_cast<TPaginaAluno *>(atual))
            grupo = registrada->grupoTeclas();
        else if (palavra == QLatin1String("inf_adicionais"))
            grupo = grupoInformacoes();
        else
            grupo = grupoDaPagina(palavra);
        if (!grupo.isEmpty()) {
            const auto tecla = static_cast<quint16>(113 + (k - Qt::Key_F2));
            Sinais::executar(this, [this, tecla, grupo] { FContexto->botoes().TeclaDeAtalho(tecla, grupo); });
        }
        return;
    }
    TFormModeloBase::keyPressEvent(event);
}

void TFormCadastroAlunos::registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }

// ------------------------------------------------------------------ search

void TFormCadastroAlunos::carregarSelecao(bool)
{
    FContexto->selecionar(FContexto->aluno(), FContexto->matricula(), FContexto->nomeAluno());
}

void TFormCadastroAlunos::mostrarSelecao()
{
    lblMatriculaSelecionada->setText(QStringLiteral("Matrícula: ") + QString::number(FContexto->matricula()));
    lblAluno_Selecionado->setText(QStringLiteral("Aluno(a): ") + FContexto->nomeAluno());
    // Whatever was being typed belongs to the enrolment shown before.
    if (inserindo() || editando())
        FEntityMatricula->cancelar();
    esquecerParcelaExtra();
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    FEntityMatricula->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FContexto->matricula()))
        .sqlPesquisaEstatica();
    ds_MatriculaDataChange();
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    sbEditarMatricula->setEnabled(false);
    if (!FEntityMatricula->dados().isEmpty()) {
        FContexto->botoes().controleBotoesMatricula(QStringLiteral("editar"));
        sbEditarMatricula->setEnabled(true);
        sbNovoMatricula->setEnabled(true);
        sbSalvarMatricula->setEnabled(false);
        sbCancelarMatricula->setEnabled(false);
    }
    habilitarItensMatricula(QStringLiteral("desativar"));
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), true);
    esvaziarListas();
    const QString id = QString::number(FContexto->matricula());
    FEntitySalvarModulosMatriculas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(id)
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetModulosMatriculas);
    lerMateriais();
    exibirTotalMateriais();
    // Student page.
    carregarAluno();

    // Guardian page and additional information.
    carregarInformacoes();
}

// ------------------------------------------------------------------ enrolment tab

bool TFormCadastroAlunos::inserindo() const { return FEntityMatricula->dados().state() == DataSet::State::Insert; }

bool TFormCadastroAlunos::editando() const { return FEntityMatricula->dados().state() == DataSet::State::Edit; }

void TFormCadastroAlunos::esquecerParcelaExtra()
{
    FParcelaExtra = false;
    rbGerarParcelaExtra->setAutoExclusive(false);
    rbGerarParcelaExtra->setChecked(false);
    rbGerarParcelaExtra->setAutoExclusive(true);
}

void TFormCadastroAlunos::esvaziarListas()
{
    FClientDataSetModulosMatriculas->emptyDataSet();
    FClientDataSetModulosMatriculasInsert->emptyDataSet();
    FClientDataSetMateriaisMatricula->emptyDataSet();
    FClientDataSetMateriaisMatriculaInsert->emptyDataSet();
}

void TFormCadastroAlunos::sbNovoMatriculaClick()
{
    if (FContexto->aluno() == 0) {
        edtSituacaMatricula->setReadOnly(true);
        Recusa::aviso(QStringLiteral("ERRO! Você deve cadastrar ou localizar um aluno antes de realizar a matricula"));
    }
    habilitarItensMatricula(QStringLiteral("ativar"));
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), false);
    esvaziarListas();
    for (QLineEdit *e : {edtProdutoMaterial, edtQuantidadeMaterial, static_cast<QLineEdit *>(edtValorMaterial),
             static_cast<QLineEdit *>(edtTotalMaterial)})
        e->clear();
    lblTotalMateriais->setText(QStringLiteral("R$ 0,00"));
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    esquecerParcelaExtra();
    edtTipoMatricula->setFocus();
    edtTipoMatricula->setCurrentIndex(edtTipoMatricula->count() > 0 ? 0 : -1);
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("novo"));
    FEntityMatricula->inserir();
    edtSituacaMatricula->setText(SituacaoMatricula::ativa());
    edtDataDeMatricula->setText(Datas::paraTexto(Clock::today()));
    edtDataDeInicio->setText(Datas::paraTexto(Clock::today()));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula -> INSERINDO UM NOVA MATRÍCULA**"));
    registrarEvento(QStringLiteral("Iniciou o processo de matricula"));
    edtSituacaMatricula->setReadOnly(true);
}

void TFormCadastroAlunos::sbEditarMatriculaClick()
{
    if (FEntityMatricula->dados().isEmpty()
        || FEntityMatricula->dados().fieldByName(QStringLiteral("SITAUCAO_MATRICULA")).asString()
            != SituacaoMatricula::ativa()) {
        Recusa::aviso(QStringLiteral("ERRO! Não é possível editar um aluno que não esteja ativo"));
    }
    edtSituacaMatricula->setReadOnly(true);
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("editar"));
    habilitarItensMatricula(QStringLiteral("ativar"));
    edtTipoMatricula->setFocus();
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), false);
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula -> EDITANDO A MATRÍCULA SELECIONADA**"));
    FEntityMatricula->editar();
    registrarEvento(QStringLiteral("Iniciou o processo de edição da matrícula: ") + edtMatricula->text()
        + QStringLiteral(" ") + FContexto->nomeAluno());
}

void TFormCadastroAlunos::sbCancelarMatriculaClick()
{
    FEntityMatricula->cancelar();
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), true);
    // What was added or taken out since the edit began is dropped: the
    // lists show the enrolment as saved.
    carregarSelecao(true);
}

void TFormCadastroAlunos::sbExcluirMatriculaClick()
{
    DataSet &ds = FEntityMatricula->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const int id = ds.fieldByName(QStringLiteral("ID")).asInteger();
    // The refusal names what actually holds the enrolment.
    const QString vinculada = RegistrosVinculados::recusaExclusaoMatricula(id);
    if (!vinculada.isEmpty())
        Recusa::aviso(vinculada);
    // Asked before the operation: no lock waits on the answer.
    if (!Dialogs::instance().question(
            QStringLiteral("Pergunta do sistema!"), QStringLiteral("Deseja realmente excluir este registro?")))
        return;
    OperacoesMatricula::excluir(id, FContexto->nomeAluno());
    FEntityMatricula->atualizar();
    ds_MatriculaDataChange();
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("excluir"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula -> MATRÍCULA SELECIONADA DELETADA**"));
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), true);
}

void TFormCadastroAlunos::sbPacoteClick()
{
    if (!inserindo() && !editando())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Pacote"), QStringLiteral("PACOTE"));
    localizar.exec();
    FCodPacoteMatricula = localizar.retornarCdigo();
    edtPacote->setText(localizar.retornarNome());
    FClientDataSetModulosMatriculas->emptyDataSet();
    FClientDataSetModulosMatriculasInsert->emptyDataSet();
    if (FCodPacoteMatricula == 0)
        return;
    edtQuantidadeParcelas->setText(QString::number(localizar.retornarQuantidadeparcela()));
    edtValorDoPacote->setText(textoMoeda(localizar.retonarValorDoPacote()));
    edtValorDoPacoteComDesconto->setText(textoMoeda(localizar.retonarValorDoPacoteComDesconto()));
    edtValorParceladoTotal->setText(textoMoeda(localizar.retonarValorTotaParcelado()));
    edtValorPorParcela->setText(textoMoeda(localizar.retonarValorPorParcela()));
    const int meses = localizar.retornarDuracaoMeses();
    edtDuracaoMediaCurso->setText(QString::number(meses));
    const QDate inicio = Datas::deTexto(edtDataDeInicio->text());
    if (inicio.isValid())
        edtDataDeTermino->setText(Datas::paraTexto(inicio.addMonths(meses)));
    FentityLocalizarModulos->preencherDataSource(
        FClientDataSetModulosMatriculas, FClientDataSetModulosMatriculasInsert, FCodPacoteMatricula);
}

void TFormCadastroAlunos::SpeedButton23Click()
{
    if (!inserindo() && !editando())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CONSULTORES"));
    localizar.exec();
    FCodConsultorMatricula = localizar.retornarCdigo();
    edtConsultor->setText(FCodConsultorMatricula == 0 ? QString() : localizar.retornarNome());
}

void TFormCadastroAlunos::edtDataDeInicioExit()
{
    if (semData(edtDataDeInicio))
        return;
    if (edtDuracaoMediaCurso->text().trimmed().isEmpty()) {
        Msg::warning(kPacoteAntes);
        return;
    }
    const QDate inicio = Datas::deTexto(edtDataDeInicio->text());
    bool ok = false;
    const int meses = edtDuracaoMediaCurso->text().trimmed().toInt(&ok);
    if (!inicio.isValid() || !ok)
        Recusa::aviso(kPacoteAntes, edtPacote);
    edtDataDeTermino->setText(Datas::paraTexto(inicio.addMonths(meses)));
}

void TFormCadastroAlunos::recalcularValorParcela()
{
    if (!inserindo() && !editando())
        return;
    if (edtQuantidadeParcelas->text().trimmed().isEmpty())
        return;
    // Amounts are compared as amounts: "0", "0,00" and "0.0" are all zero.
    Money base;
    const bool baseOk = lerMoeda(edtValorParceladoTotal->text(), &base);
    if (baseOk && base.isZero() && !lerMoeda(edtValorDoPacote->text(), &base))
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    if (!baseOk)
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    bool ok = false;
    const int quantidade = edtQuantidadeParcelas->text().trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"), edtQuantidadeParcelas);
    if (quantidade == 0)
        return;
    edtValorPorParcela->setText(textoMoeda(base / quantidade));
}

void TFormCadastroAlunos::rbIncluirMensalidadeClick()
{
    FParcelaExtra = false;
    edtProdutoMaterial->setFocus();
    if (!inserindo() || edtQuantidadeParcelas->text().trimmed().isEmpty())
        return;
    Money base;
    Money desconto;
    if (!lerMoeda(edtValorParceladoTotal->text(), &base))
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    if (lerMoeda(edtValorDoPacoteComDesconto->text(), &desconto) && desconto.isZero()
        && !lerMoeda(edtValorDoPacote->text(), &base))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorDoPacote);
    const int quantidade = inteiro(edtQuantidadeParcelas->text());
    if (quantidade == 0)
        return;
    const double valor = (base.toDouble() + totalMateriais().toDouble()) / quantidade;
    edtValorPorParcela->setText(QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TFormCadastroAlunos::ds_MatriculaDataChange()
{
    DataSet &ds = FEntityMatricula->dados();
    if (!ds.active() || ds.state() != DataSet::State::Browse)
        return;
    const bool vazio = ds.isEmpty();
    auto texto = [&](const char *coluna) {
        return vazio ? QString() : ds.fieldByName(QString::fromLatin1(coluna)).asString();
    };
    auto moeda = [&](TEditMoeda *e, const char *coluna) {
        e->setValor(vazio ? Money() : ds.fieldByName(QString::fromLatin1(coluna)).asMoney());
    };
    auto dataDe = [&](const char *coluna) {
        return vazio ? QDate() : ds.fieldByName(QString::fromLatin1(coluna)).asDate();
    };
    edtMatricula->setText(texto("ID"));
    edtTipoMatricula->setCurrentIndex(edtTipoMatricula->findText(texto("TIPO_MATRICULA")));
    edtPacote->setText(texto("PACOTE"));
    FCodPacoteMatricula = texto("ID_PACOTE").toInt();
    moeda(edtValorDoPacote, "VALOR_TOTAL_PACOTE");
    moeda(edtValorDoPacoteComDesconto, "VALOR_TOTAL_PACOTE_DESCONTO");
    moeda(edtValorParceladoTotal, "VALOR_TOTAL_PARCELADO");
    moeda(edtValorPorParcela, "VALOR_POR_PARCELA");
    edtQuantidadeParcelas->setText(texto("QUANTIDADE_PARCELAS"));
    edtDuracaoMediaCurso->setText(texto("DURACAO_MEDIA_CURSO"));
    edtSituacaMatricula->setText(texto("SITAUCAO_MATRICULA"));
    FCodConsultorMatricula = texto("ID_CONSULTOR").toInt();
    edtMatriculaObservacao->setText(texto("OBS"));
    moeda(edtValorMatricula, "VALOR_MATRICULA");
    edtQtdeDiasPorSemana->setText(texto("QTDE_DIAS_SEMANA"));
    edtQtdeDiasHorasPorSemana->setText(texto("QTDE_HORAS_SEMANA"));
    edtConsultor->setText(texto("CONSULTOR"));
    EdtCarneEntregue->setCurrentIndex(EdtCarneEntregue->findText(texto("CARNE_ENTREGUE")));
    const QDate matricula = dataDe("DATA_MATRICULA");
    edtDataDeMatricula->setText(Datas::paraTexto(ZeroDate::isNoDate(matricula) ? Clock::today() : matricula));
    for (auto [e, coluna] :
        {std::pair{edtDataDeInicio, "DATA_INICIO_CURSO"}, std::pair{edtDataDeTermino, "DATA_TERMINO_CURSO"},
            std::pair{edtVencimentoMatricula, "DATA_VENCIMENTO_MATRICULA"}}) {
        const QDate d = dataDe(coluna);
        if (ZeroDate::isNoDate(d))
            e->clear();
        else
            e->setText(Datas::paraTexto(d));
    }
    const QDate vencimento = dataDe("VENCIMENTO_A_PARTIR");
    edtDiaDeVencimento->setDate(ZeroDate::isNoDate(vencimento) ? Clock::today() : vencimento);
}

void TFormCadastroAlunos::sbSalvarMatriculaClick()
{
    if (!inserindo() && !editando())
        return;
    OperacoesMatricula::PedidoMatricula p;
    p.idMatricula = inserindo() ? 0 : FEntityMatricula->dados().fieldByName(QStringLiteral("ID")).asInteger();
    if (!inserindo())
        p.lido = FEntityMatricula->dados().valoresLidos();
    p.idAluno = FContexto->aluno();
    p.nomeAluno = FContexto->nomeAluno();
    p.tipoMatricula = edtTipoMatricula->currentText();
    p.idPacote = FCodPacoteMatricula;
    p.pacote = edtPacote->text();
    p.dataMatricula = lerData(edtDataDeMatricula);
    p.valorTotalPacote = lerValor(edtValorDoPacote);
    p.valorTotalPacoteDesconto = lerValor(edtValorDoPacoteComDesconto);
    p.valorTotalParcelado = lerValor(edtValorParceladoTotal);
    p.valorPorParcela = lerValor(edtValorPorParcela);
    p.quantidadeParcelas = lerInteiro(edtQuantidadeParcelas);
    p.dataInicio = lerData(edtDataDeInicio);
    p.dataTermino = lerData(edtDataDeTermino);
    p.vencimentoAPartir = edtDiaDeVencimento->date();
    p.duracaoMediaCurso = lerReal(edtDuracaoMediaCurso);
    p.situacao = edtSituacaMatricula->text();
    p.idConsultor = FCodConsultorMatricula;
    p.consultor = edtConsultor->text();
    p.obs = edtMatriculaObservacao->text();
    p.valorMatricula = lerValor(edtValorMatricula);
    p.vencimentoMatricula = lerData(edtVencimentoMatricula);
    p.qtdeDiasSemana = lerInteiro(edtQtdeDiasPorSemana);
    p.qtdeHorasSemana = lerInteiro(edtQtdeDiasHorasPorSemana);
    p.carneEntregue = EdtCarneEntregue->currentText();
    p.modulosRemover = FListaModulosRemover;
    MemDataSet &modulos = *FClientDataSetModulosMatriculasInsert;
    for (modulos.first(); !modulos.eof(); modulos.next())
        p.modulosIncluir.append({modulos.fieldByName(QStringLiteral("id_modulo")).asInteger(),
            modulos.fieldByName(QStringLiteral("modulo")).asString()});
    p.materiaisRemover = FListaMateriaisRemover;
    MemDataSet &materiais = *FClientDataSetMateriaisMatriculaInsert;
    for (materiais.first(); !materiais.eof(); materiais.next())
        p.materiaisIncluir.append({materiais.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(),
            materiais.fieldByName(QStringLiteral("PRODUTO")).asString(),
            materiais.fieldByName(QStringLiteral("VALOR")).asMoney(),
            materiais.fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney(),
            materiais.fieldByName(QStringLiteral("QUANTIDADE")).asInteger()});
    // The materials as listed now, however late the option was chosen.
    if (FParcelaExtra)
        p.parcelaExtra = totalMateriais();

    const int id = OperacoesMatricula::gravar(p);
    // The page shows the enrolment as stored.
    FEntityMatricula->cancelar();
    FEntityMatricula->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    ds_MatriculaDataChange();
    FContexto->trocarMatricula(id); // a new enrolment has notes of its own (none yet)
    lblMatriculaSelecionada->setText(QStringLiteral("Matrícula: ") + QString::number(id));
    FClientDataSetModulosMatriculasInsert->emptyDataSet();
    FClientDataSetMateriaisMatriculaInsert->emptyDataSet();
    FListaModulosRemover.clear();
    FListaMateriaisRemover.clear();
    lerMateriais();
    exibirTotalMateriais();
    // The materials charged as an extra instalment are charged once.
    esquecerParcelaExtra();
    FContexto->botoes().controleBotoesMatricula(QStringLiteral("salvar"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    setWindowTitle(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    exibirAba(QStringLiteral("turmas"));
    bloquearCampos(PageControl1->indexOf(FPaginas.value(QStringLiteral("matricula"))), true);
    FContexto->atualizarPesquisa(true);
}

// ------------------------------------------------------------------ modules and materials

void TFormCadastroAlunos::exibirSubAba(int indice)
{
    PageControl2->setCurrentIndex(indice);
    const QPushButton *paineis[] = {pnlModulosPacote, pnlTurmaAluno, pnlMateriaisEscolares};
    for (int i = 0; i < 3; ++i) {
        auto *b = const_cast<QPushButton *>(paineis[i]);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, corWindows(i == indice ? 0xEBAE30 : 0xC0C0C0));
        b->setPalette(p);
    }
}

void TFormCadastroAlunos::adicionarModulo()
{
    if (!inserindo() && !editando()) {
        Recusa::aviso(QStringLiteral(
            "ATENÇÃO! Clique no botão \"Editar\" na aba de matriculas antes de inserir um novo modulo / curso"));
    }
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Módulo"), QStringLiteral("MODULOS"));
    localizar.exec();
    const int codigo = localizar.retornarCdigo();
    if (codigo != 0) {
        for (MemDataSet *m : {FClientDataSetModulosMatriculas, FClientDataSetModulosMatriculasInsert}) {
            m->append();
            m->fieldByName(QStringLiteral("id_modulo")).setAsInteger(codigo);
            m->fieldByName(QStringLiteral("modulo")).setAsString(localizar.retornarNome());
            m->post();
        }
    }
    registrarEvento(QStringLiteral("Inseriu um novo modulo: Modulo / Curso: ") + localizar.retornarNome()
        + QStringLiteral(" Código do aluno: ") + QString::number(FContexto->aluno()) + QStringLiteral(" ")
        + FContexto->nomeAluno());
}

void TFormCadastroAlunos::removerModulo()
{
    if (!inserindo() && !editando()) {
        Recusa::aviso(QStringLiteral(
            "ATENÇÃO! Clique no botão \"Editar\" na aba de matriculas antes de remover um novo modulo / curso"));
    }
    MemDataSet &m = *FClientDataSetModulosMatriculas;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    const int modulo = m.fieldByName(QStringLiteral("id_modulo")).asInteger();
    m.deleteRecord();
    if (editando())
        FListaModulosRemover.append(modulo);
    MemDataSet &p = *FClientDataSetModulosMatriculasInsert;
    while (p.locate(QStringLiteral("id_modulo"), modulo))
        p.deleteRecord();
    registrarEvento(QStringLiteral("Removeu o modulo: ") + QString::number(modulo)
        + QStringLiteral(" Código do aluno: ") + QString::number(FContexto->aluno()) + QStringLiteral(" ")
        + FContexto->nomeAluno());
}

Money TFormCadastroAlunos::totalMateriais()
{
    Money total;
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    for (int r = 0; r < m.recordCount(); ++r)
        total += m.rowValue(r, m.fieldByName(QStringLiteral("VALOR_TOTAL")).index()).value<Money>();
    return total;
}

void TFormCadastroAlunos::exibirTotalMateriais() { lblTotalMateriais->setText(totalMateriais().toBrl()); }

// The enrolment's materials as stored, one row per product (rows of one
// product that an older save left apart show as one), and the units each
// product already took from the stock.
void TFormCadastroAlunos::lerMateriais()
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    m.emptyDataSet();
    FMateriaisGravados.clear();
    FEntityMateriasEscolares->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(FContexto->matricula()))
        .sqlPesquisaEstatica()
        .preencherDataSet(FClientDataSetMateriaisMatricula);
    QList<OperacoesMatricula::Material> linhas;
    for (m.first(); !m.eof(); m.next())
        linhas.append({m.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(),
            m.fieldByName(QStringLiteral("PRODUTO")).asString(), m.fieldByName(QStringLiteral("VALOR")).asMoney(),
            m.fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney(),
            m.fieldByName(QStringLiteral("QUANTIDADE")).asInteger()});
    m.emptyDataSet();
    for (const OperacoesMatricula::Material &l : linhas) {
        if (m.locate(QStringLiteral("ID_PRODUTO"), l.idProduto)) {
            m.edit();
            m.fieldByName(QStringLiteral("QUANTIDADE"))
                .setAsInteger(m.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() + l.quantidade);
            m.fieldByName(QStringLiteral("VALOR_TOTAL"))
                .setAsMoney(m.fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney() + l.total);
        } else {
            m.append();
            m.fieldByName(QStringLiteral("ID_PRODUTO")).setAsInteger(l.idProduto);
            m.fieldByName(QStringLiteral("PRODUTO")).setAsString(l.produto);
            m.fieldByName(QStringLiteral("VALOR")).setAsMoney(l.valor);
            m.fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(l.quantidade);
            m.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsMoney(l.total);
        }
        m.post();
        FMateriaisGravados[l.idProduto] += l.quantidade;
    }
    m.first();
}

void TFormCadastroAlunos::conferirEstoque(int produto, const QString &nome, int quantidade, int estoque)
{
    // The units the enrolment already holds left the stock when they were saved.
    if (quantidade - FMateriaisGravados.value(produto) > estoque)
        Recusa::aviso(OperacoesMatricula::estoqueInsuficiente(nome, estoque));
}

void TFormCadastroAlunos::definirMaterial(int produto, const QString &nome, Money valor, int quantidade)
{
    for (MemDataSet *m : {FClientDataSetMateriaisMatriculaInsert, FClientDataSetMateriaisMatricula}) {
        if (m->locate(QStringLiteral("ID_PRODUTO"), produto)) {
            m->edit();
        } else {
            m->append();
            m->fieldByName(QStringLiteral("ID_PRODUTO")).setAsInteger(produto);
            m->fieldByName(QStringLiteral("PRODUTO")).setAsString(nome);
        }
        m->fieldByName(QStringLiteral("VALOR")).setAsMoney(valor);
        m->fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(quantidade);
        m->fieldByName(QStringLiteral("VALOR_TOTAL")).setAsMoney(valor * quantidade);
        m->post();
    }
    edtProdutoMaterial->setText(nome);
    edtValorMaterial->setText(textoMoeda(valor));
    edtQuantidadeMaterial->setText(QString::number(quantidade));
    edtTotalMaterial->setText(textoMoeda(valor * quantidade));
    exibirTotalMateriais();
}

void TFormCadastroAlunos::adicionarMaterial()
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
    if (estoque < 1) {
        Recusa::erro(QStringLiteral("ERRO! O estoque deste produto parece esta zerado"));
    }
    // A product already listed takes the units on its own row.
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    const bool listado = m.locate(QStringLiteral("ID_PRODUTO"), codigo);
    const QString nome = listado ? m.fieldByName(QStringLiteral("PRODUTO")).asString() : localizar.retornarNome();
    const Money valor = listado ? m.fieldByName(QStringLiteral("VALOR")).asMoney() : localizar.retornarValorMaterial();
    const int quantidade = localizar.retornarQuantidadeMaterial()
        + (listado ? m.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() : 0);
    FEstoqueMaterialEscolar = estoque;
    conferirEstoque(codigo, nome, quantidade, estoque);
    definirMaterial(codigo, nome, valor, quantidade);
    registrarEvento(QStringLiteral("Inseriu um material escolar: ") + nome + QStringLiteral(" Quantidade: ")
        + QString::number(quantidade) + QStringLiteral(" Valor total: ") + textoMoeda(valor * quantidade)
        + QStringLiteral(" Código aluno: ") + QString::number(FContexto->aluno()) + QStringLiteral(" ")
        + FContexto->nomeAluno());
}

void TFormCadastroAlunos::alterarQuantidade()
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (!inserindo() && !editando())
        return;
    if (edtQuantidadeMaterial->text().trimmed().isEmpty() || m.isEmpty() || m.recNo() == 0)
        return;
    const int quantidade = inteiro(edtQuantidadeMaterial->text());
    const int produto = m.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    if (quantidade == m.fieldByName(QStringLiteral("QUANTIDADE")).asInteger())
        return;
    if (quantidade < 1)
        Recusa::erro(OperacoesMatricula::quantidadeInvalida(), edtQuantidadeMaterial);
    // The stock of this row's own material, as it stands now.
    FEstoqueMaterialEscolar = SqlDataSet::scalar(
        QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = :id"),
        {{QStringLiteral("id"),
            produto}}).toInt();
    const QString nome = m.fieldByName(QStringLiteral("PRODUTO")).asString();
    conferirEstoque(produto, nome, quantidade, FEstoqueMaterialEscolar);
    definirMaterial(produto, nome, m.fieldByName(QStringLiteral("VALOR")).asMoney(), quantidade);
}

void TFormCadastroAlunos::removerMaterial()
{
    if (!inserindo() && !editando())
        return;
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    const QString produto = m.fieldByName(QStringLiteral("PRODUTO")).asString();
    const QString quantidade = m.fieldByName(QStringLiteral("QUANTIDADE")).asString();
    const QString total = textoMoeda(m.fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney());
    const int id = m.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    if (editando())
        FListaMateriaisRemover.append(id);
    m.deleteRecord();
    MemDataSet &p = *FClientDataSetMateriaisMatriculaInsert;
    while (p.locate(QStringLiteral("ID_PRODUTO"), id))
        p.deleteRecord();
    registrarEvento(QStringLiteral("Excluiu um material escolar: ") + produto + QStringLiteral(" Quantidade: ")
        + quantidade + QStringLiteral(" Valor total: ") + total + QStringLiteral(" Código do aluno: ")
        + QString::number(FContexto->aluno()) + QStringLiteral(" ") + FContexto->nomeAluno());
    exibirTotalMateriais();
}

void TFormCadastroAlunos::materialClicado()
{
    MemDataSet &m = *FClientDataSetMateriaisMatricula;
    if (m.isEmpty() || m.recNo() == 0)
        return;
    edtProdutoMaterial->setText(m.fieldByName(QStringLiteral("PRODUTO")).asString());
    edtValorMaterial->setText(textoMoeda(m.fieldByName(QStringLiteral("VALOR")).asMoney()));
    edtQuantidadeMaterial->setText(m.fieldByName(QStringLiteral("QUANTIDADE")).asString());
    edtTotalMaterial->setText(textoMoeda(m.fieldByName(QStringLiteral("VALOR_TOTAL")).asMoney()));
}
