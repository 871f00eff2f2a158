/*
 * Builds and drives the form that registers prospects: registration data on one inner page, course
 * interest and prices on a second, within the search, grid and buttons of the base form. One
 * entity object, also bound to the base form, holds the rows; preencherCampos copies its current
 * row into the controls, and gravarRegistro hands the controls back to it and saves. The ids of
 * marketing and situation have no box of their own: they travel in members beside their texts and
 * must change together with them. The combos have to be filled before a row can show in them.
 */
#include "Form.Cadastro.Interessados.h"
#include "Bloco.Pessoa.h"
#include "Grade.Campos.h"
#include "Leitura.Linha.h"
#include "Classe.Entity.Cadastro.Interessados.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Edit.Telefone.h"
#include "Factory.h"
#include "Form.Localizar.h"
#include "Formas.Pagamento.h"
#include "Mensagem.WhatsApp.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "UClasse.UF.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QWidget *comBotao(QWidget *campo, QPushButton *botao) { return GradeCampos::comBotao(campo, botao); }

} // namespace

// Creates the controls first, because the layout, the tab order and the signals below all use
// them. Most are made without a parent and get one when a layout takes them. The entity is created
// and bound at the end, when every control that shows its row exists.
TFormCadastroInteressados::TFormCadastroInteressados(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroInteressados"));
    setWindowTitle(QStringLiteral("Cadastro de interessados"));
    resize(1040, 640);
    const Colunas::Tabela &tabela = TClasseEntityCadastroInteressados::colunas();

    // The second argument of edit names a column of the table. The fields that get nullptr are the
    // ones preencherCampos fills from integer columns: the code, the house number, the package
    // code and the number of instalments.
    const BlocoPessoa::Campos edit{tabela};
    auto combo = [](const char *nome, bool editavel) {
        auto *c = new QComboBox;
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(editavel);
        return c;
    };
    auto moeda = [](const char *nome) {
        auto *m = new TEditMoeda;
        m->setObjectName(QString::fromLatin1(nome));
        // The same value that preencherCampos shows when there is no row.
        m->setValor(Money());
        return m;
    };
    auto botao = [](const char *nome, const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        // Tab skips the button, and a click on it leaves the focus in the field where the user was
        // typing.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    using BlocoPessoa::telefone;

    // --- page 0
    edtCodigo = edit("edtCodigo", nullptr, false);
    caixaCodigo(edtCodigo);
    edtNome = edit("edtNome", "NOME", true);
    edtDataNascimento = new TEditData;
    edtDataNascimento->setObjectName(QStringLiteral("edtDataNascimento"));
    edtDataCadastro = new TEditData;
    edtDataCadastro->setObjectName(QStringLiteral("edtDataCadastro"));
    // In a Qt input mask 0 is an optional digit, and the character after the semicolon, here a
    // space, stands in the positions still blank.
    edtHorarioCadastro = Controles::mascarado(nullptr, QStringLiteral("00:00:00; "));
    edtHorarioCadastro->setObjectName(QStringLiteral("edtHorarioCadastro"));
    edtCEP = edit("edtCEP", "CEP", true);
    sbBuscarCep = BlocoPessoa::botaoCep("sbBuscarCep");
    edtEndereco = edit("edtEndereco", "ENDERECO", true);
    edtBairro = edit("edtBairro", "BAIRRO", true);
    edtComplemento = edit("edtComplemento", "COMPLEMENTO", true);
    edtNumero = edit("edtNumero", nullptr, true);
    edtCidade = edit("edtCidade", "CIDADE", true);
    edtEstado = combo("edtEstado", false);
    edtCPF = edit("edtCPF", "CPF", true);
    lblCPF = new QLabel(QStringLiteral("CPF"));
    lblCPF->setObjectName(QStringLiteral("lblCPF"));
    edtRG = edit("edtRG", "RG", true);
    edtTelefone = telefone("edtTelefone", TEditTelefone::Tipo::Fixo);
    edtCelular = telefone("edtCelular", TEditTelefone::Tipo::Celular);
    edtWhatsApp = telefone("edtWhatsApp", TEditTelefone::Tipo::Celular);
    sbWhatsApp = botao("sbWhatsApp", QStringLiteral("WhatsApp"),
        QStringLiteral("Enviar mensagem via WhatsApp Desktop ao interessado selecionado"));
    edtEmail = edit("edtEmail", "EMAIL", false);
    edtResponsavel = edit("edtResponsavel", "RESPONSAVEL", true);

    // --- page 1
    edtCodPacote = edit("edtCodPacote", nullptr, false);
    // The package code cannot be typed: it comes from the current row or from the pick in
    // localizarPacote, and gravarRegistro saves it from this box.
    somenteLeitura(edtCodPacote);
    edtPacote = edit("edtPacote", "PACOTE", true);
    sbPacote = botao("sbPacote", QStringLiteral("Localizar"), QStringLiteral("Localizar o pacote de interesse"));
    edtMarketing = edit("edtMarketing", "MARKETING", false);
    somenteLeitura(edtMarketing);
    sbMarketing =
        botao("sbMarketing", QStringLiteral("Localizar"), QStringLiteral("Localizar o marketing de captação"));
    // The only editable combo of the form. It can show and save a situation that is not in the
    // registered list, which the others cannot do.
    edtSituacao = combo("edtSituacao", true);
    Colunas::limitar(edtSituacao->lineEdit(), tabela[QStringLiteral("SITUACAO")]);
    maiusculas(edtSituacao->lineEdit());
    edtGrauDeInteresse = combo("edtGrauDeInteresse", false);
    // These texts are what gets saved, and preencherCampos finds them again by exact text. If one
    // is renamed here, rows saved with the old text show an empty combo.
    edtGrauDeInteresse->addItems(
        {QStringLiteral("ALTO"), QStringLiteral("BAIXO"), QStringLiteral("MODERADO"), QStringLiteral("SEM INTERESSE")});
    edtTurnoPreferencia = combo("edtTurnoPreferencia", false);
    edtTurnoPreferencia->addItems(
        {QStringLiteral("MATUTINO"), QStringLiteral("VESPERTINO"), QStringLiteral("NOTURNO")});
    edtTurmaInteresse1 = edit("edtTurmaInteresse1", "TURMAR_INTERESSE1", false);
    somenteLeitura(edtTurmaInteresse1);
    sbTurma1 = botao("sbTurma1", QStringLiteral("Localizar"), QStringLiteral("Localizar a 1ª turma de interesse"));
    edtTurmaInteresse2 = edit("edtTurmaInteresse2", "TURMAR_INTERESSE2", false);
    sbTurma2 = botao("sbTurma2", QStringLiteral("Localizar"), QStringLiteral("Localizar a 2ª turma de interesse"));
    edtFormaDePagamento = combo("edtFormaDePagamento", false);
    edtValorOrcamento = moeda("edtValorOrcamento");
    edtValorComDesconto = moeda("edtValorComDesconto");
    edtValorParcelado = moeda("edtValorParcelado");
    edtQuantidadeParcelas = edit("edtQuantidadeParcelas", nullptr, false);
    edtObservacao = edit("edtObservacao", "OBS", true);

    // --- the two inner pages under their header panels
    auto *corpo = new QWidget;
    auto *vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *cabecalhos = new QHBoxLayout;
    pnlInformacoes = new QPushButton(QStringLiteral("Informações de cadastro"));
    pnlInformacoes->setObjectName(QStringLiteral("pnlInformacoes"));
    pnlCursos = new QPushButton(QStringLiteral("Cursos e turmas de preferência "));
    pnlCursos->setObjectName(QStringLiteral("pnlCursos"));
    for (QPushButton *p : {pnlInformacoes, pnlCursos}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setFlat(true);
        cabecalhos->addWidget(p);
    }
    cabecalhos->addStretch(1);
    vertical->addLayout(cabecalhos);
    pcCadastro = new QStackedWidget;
    pcCadastro->setObjectName(QStringLiteral("pcCadastro"));
    vertical->addWidget(pcCadastro, 1);

    // Makes one inner page with a grid on top and free space under it, and returns the outer
    // layout so that the navigation button can go below the fields. The page's index in pcCadastro
    // follows the order of the calls: the first makes page 0, the second page 1, as
    // mostrarPaginaInterna expects.
    auto pagina = [this](QGridLayout *&grade) {
        auto *p = new QWidget;
        auto *v = new QVBoxLayout(p);
        grade = new QGridLayout;
        v->addLayout(grade);
        v->addStretch(1);
        pcCadastro->addWidget(p);
        return v;
    };
    // Each logical column takes two grid columns, one for the label and one for the control:
    // coluna 1 puts the label in grid column 2 and the control in 3. largura counts grid columns,
    // so a control at coluna 0 with largura 3 covers 1 to 3, the rest of the row.
    auto colocar = [](QGridLayout *grade, const QString &texto, QWidget *controle, int linha, int coluna,
                       int largura = 1, QLabel *rotulo = nullptr) {
        // Only the CPF field brings its own label, because conferirAoSair needs that same label
        // later.
        if (!rotulo)
            rotulo = new QLabel(texto);
        rotulo->setBuddy(controle);
        grade->addWidget(rotulo, linha, coluna * 2);
        grade->addWidget(controle, linha, coluna * 2 + 1, 1, largura);
    };

    QGridLayout *g0 = nullptr;
    QVBoxLayout *v0 = pagina(g0);
    colocar(g0, QStringLiteral("Código"), edtCodigo, 0, 0);
    colocar(g0, QStringLiteral("Nome"), edtNome, 1, 0, 3);
    colocar(g0, QStringLiteral("Data nascimento"), edtDataNascimento, 2, 0);
    colocar(g0, QStringLiteral("Data de Cadastro"), edtDataCadastro, 2, 1);
    colocar(g0, QStringLiteral("Horário de cadastro"), edtHorarioCadastro, 3, 0);
    colocar(g0, QStringLiteral("CEP"), comBotao(edtCEP, sbBuscarCep), 3, 1);
    colocar(g0, QStringLiteral("Endereço"), edtEndereco, 4, 0, 3);
    colocar(g0, QStringLiteral("Bairro"), edtBairro, 5, 0);
    colocar(g0, QStringLiteral("Complemento"), edtComplemento, 5, 1);
    colocar(g0, QStringLiteral("Número"), edtNumero, 6, 0);
    colocar(g0, QStringLiteral("Cidade"), edtCidade, 6, 1);
    colocar(g0, QStringLiteral("Estado"), edtEstado, 7, 0);
    colocar(g0, QString(), edtCPF, 7, 1, 1, lblCPF);
    colocar(g0, QStringLiteral("RG"), edtRG, 8, 0);
    colocar(g0, QStringLiteral("Telefone"), edtTelefone, 8, 1);
    colocar(g0, QStringLiteral("Celular"), edtCelular, 9, 0);
    colocar(g0, QStringLiteral("WhatsApp"), comBotao(edtWhatsApp, sbWhatsApp), 9, 1);
    colocar(g0, QStringLiteral("E-mail"), edtEmail, 10, 0, 3);
    colocar(g0, QStringLiteral("Responsável"), edtResponsavel, 11, 0, 3);
    sbProximo = new QPushButton(QStringLiteral("Próximo >>"));
    sbProximo->setObjectName(QStringLiteral("sbProximo"));
    sbProximo->setFocusPolicy(Qt::NoFocus);
    v0->addWidget(sbProximo, 0, Qt::AlignRight);

    QGridLayout *g1 = nullptr;
    QVBoxLayout *v1 = pagina(g1);
    colocar(g1, QStringLiteral("Cód. Pacote"), edtCodPacote, 0, 0);
    colocar(g1, QStringLiteral("Pacote"), comBotao(edtPacote, sbPacote), 0, 1);
    colocar(g1, QStringLiteral("Marketing de captação"), comBotao(edtMarketing, sbMarketing), 1, 0);
    colocar(g1, QStringLiteral("Situação"), edtSituacao, 1, 1);
    colocar(g1, QStringLiteral("Grau de interesse"), edtGrauDeInteresse, 2, 0);
    colocar(g1, QStringLiteral("Turno de preferência "), edtTurnoPreferencia, 2, 1);
    colocar(g1, QStringLiteral("Turma de interesse 1"), comBotao(edtTurmaInteresse1, sbTurma1), 3, 0);
    colocar(g1, QStringLiteral("Turma de interesse 2"), comBotao(edtTurmaInteresse2, sbTurma2), 3, 1);
    colocar(g1, QStringLiteral("Forma de pagamento"), edtFormaDePagamento, 4, 0);
    colocar(g1, QStringLiteral("Quantidade de parcelas"), edtQuantidadeParcelas, 4, 1);
    colocar(g1, QStringLiteral("Valor do orçamento"), edtValorOrcamento, 5, 0);
    colocar(g1, QStringLiteral("Valor com desconto"), edtValorComDesconto, 5, 1);
    colocar(g1, QStringLiteral("Valor parcelado"), edtValorParcelado, 6, 0);
    colocar(g1, QStringLiteral("Observação"), edtObservacao, 7, 0, 3);
    sbVoltar = new QPushButton(QStringLiteral("<< Voltar"));
    sbVoltar->setObjectName(QStringLiteral("sbVoltar"));
    sbVoltar->setFocusPolicy(Qt::NoFocus);
    v1->addWidget(sbVoltar, 0, Qt::AlignRight);
    // The headers and both pages enter the base form as a single control without a caption.
    adicionarControle(QString(), corpo);

    // The order follows the grids row by row, through page 0 and then page 1. The read-only fields
    // edtCodPacote, edtMarketing and edtTurmaInteresse1 are left out, as they are filled by a
    // search and not by typing.
    BlocoPessoa::ordemTab({edtNome, edtDataNascimento, edtDataCadastro, edtHorarioCadastro, edtCEP, edtEndereco,
        edtBairro, edtComplemento, edtNumero, edtCidade, edtEstado, edtCPF, edtRG, edtTelefone, edtCelular, edtWhatsApp,
        edtEmail, edtResponsavel, edtPacote, edtSituacao, edtGrauDeInteresse, edtTurnoPreferencia, edtTurmaInteresse2,
        edtFormaDePagamento, edtQuantidadeParcelas, edtValorOrcamento, edtValorComDesconto, edtValorParcelado,
        edtObservacao});

    definirPrimeiroCampo(edtNome);
    definirPesquisa({{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
        {QStringLiteral("CPF"), QStringLiteral("CPF")}});
    // Index 1 is Nome in the list just defined, so searches go by name until the user picks
    // another column. A change in the order of that list has to be matched here.
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("interessados"), QStringLiteral("frxDB_Interessados"));

    EnviarWhatsApp1 = new QAction(QStringLiteral("Enviar mensagem via WhatsApp Desktop"), this);
    EnviarWhatsApp1->setObjectName(QStringLiteral("EnviarWhatsApp1"));
    // With this policy the grid builds its right-click menu from its own actions, so adding the
    // action to it is enough.
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid2->addAction(EnviarWhatsApp1);

    conectar(pnlInformacoes, &QPushButton::clicked, this, [this] { mostrarPaginaInterna(0); });
    conectar(sbVoltar, &QPushButton::clicked, this, [this] { mostrarPaginaInterna(0); });
    conectar(pnlCursos, &QPushButton::clicked, this, [this] { mostrarPaginaInterna(1); });
    conectar(sbProximo, &QPushButton::clicked, this, [this] { mostrarPaginaInterna(1); });
    conectar(sbBuscarCep, &QPushButton::clicked, this, &TFormCadastroInteressados::buscarCep);
    conectar(sbWhatsApp, &QPushButton::clicked, this, &TFormCadastroInteressados::enviarWhatsApp);
    conectar(EnviarWhatsApp1, &QAction::triggered, this, &TFormCadastroInteressados::enviarWhatsApp);
    conectar(sbMarketing, &QPushButton::clicked, this, &TFormCadastroInteressados::localizarMarketing);
    conectar(sbPacote, &QPushButton::clicked, this, &TFormCadastroInteressados::localizarPacote);
    conectar(sbTurma1, &QPushButton::clicked, this, [this] { localizarTurma(edtTurmaInteresse1); });
    conectar(sbTurma2, &QPushButton::clicked, this, [this] { localizarTurma(edtTurmaInteresse2); });
    // This signal comes for typed text, for a pick from the list and for setCurrentText alike, so
    // showing a row passes through situacaoEscolhida too.
    conectar(edtSituacao, &QComboBox::currentTextChanged, this, &TFormCadastroInteressados::situacaoEscolhida);
    BlocoPessoa::conferirAoSair(this, edtCPF, lblCPF, QStringLiteral("CPF"));

    FEntityInteressados = TClasseEntityCadastroInteressados::New();
    // The base form gets a plain pointer while FEntityInteressados keeps the object alive. If the
    // member ever takes another object, that one has to be bound again.
    vincularEntidade(FEntityInteressados.get());
    mostrarPaginaInterna(0);
}

TFormCadastroInteressados::~TFormCadastroInteressados() = default;

// Shows one inner page and colours the two headers to match, blue for the page on view and silver
// for the other. Page 0 holds the registration data and page 1 the courses, in the order the
// constructor added them.
void TFormCadastroInteressados::mostrarPaginaInterna(int pagina)
{
    pcCadastro->setCurrentIndex(pagina);
    const QString ativa = QStringLiteral("background-color: #6fa8dc; border-radius: 6px; padding: 4px 12px;");
    const QString inativa = QStringLiteral("background-color: silver; border-radius: 6px; padding: 4px 12px;");
    pnlInformacoes->setStyleSheet(pagina == 0 ? ativa : inativa);
    pnlCursos->setStyleSheet(pagina == 1 ? ativa : inativa);
}

// A combo that is not editable, such as edtFormaDePagamento, cannot show a text missing from its
// list: while the list is empty, findText gives -1 and nothing is selected. So the lists are
// filled first and the row is shown last.
void TFormCadastroInteressados::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    mostrarPaginaInterna(0);
    preencherSituacoes();
    TFactory::New()->retornarUF()->preencherCombox(edtEstado);
    FormasPagamento::preencher(edtFormaDePagamento);
    // The combos are filled now: the current row shows in them too.
    preencherCampos();
}

void TFormCadastroInteressados::preencherSituacoes()
{
    // Newest first: a text registered twice is offered once, with the
    // newest row's id.
    FListaSituacao.clear();
    // Without the block, the first item added would become the current one, and situacaoEscolhida
    // would put its id in FCodSituacao although nobody chose it.
    edtSituacao->blockSignals(true);
    edtSituacao->clear();
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ID, SITUACAO from SITUACAO_INTERESSADOS order by ID desc"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString texto = ds.fieldByName(Tab::SITUACAO_INTERESSADOS::SITUACAO).asString();
        // With the rows 9 NOVO, 7 ATIVO and 4 NOVO, in this order, the third is skipped and NOVO
        // keeps id 9.
        if (FListaSituacao.contains(texto))
            continue;
        FListaSituacao.insert(texto, {ds.fieldByName(Tab::SITUACAO_INTERESSADOS::ID).asInteger(), texto});
        edtSituacao->addItem(texto);
    }
    ds.close();
    // Leaves the combo empty while signals are still blocked; FormShow then calls preencherCampos,
    // which puts in the situation of the current row.
    edtSituacao->setCurrentIndex(-1);
    edtSituacao->blockSignals(false);
}

void TFormCadastroInteressados::situacaoEscolhida(const QString &texto)
{
    // A text that is no registered situation leaves the id as it was.
    const auto s = FListaSituacao.constFind(texto);
    // While the user types, the text matches only once it equals a registered situation in full,
    // and the id changes at that moment. An empty text, as after clearing the combo, does not
    // touch the id either.
    if (!texto.isEmpty() && s != FListaSituacao.constEnd())
        FCodSituacao = s->codigo;
}

// Copies the entity's current row into the controls and into the id members. When the dataset is
// closed or has no rows, the lambdas below return empty values, so the same path also clears the
// form, and the numeric boxes then show 0.
void TFormCadastroInteressados::preencherCampos()
{
    DataSet &ds = FEntityInteressados->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    auto inteiro = [&ds, linha](
                       const char *coluna) { return linha ? ds.fieldByName(QLatin1String(coluna)).asInteger() : 0; };
    auto dinheiro = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asMoney() : Money();
    };
    auto dia = [&ds, linha](
                   const char *coluna) { return linha ? ds.fieldByName(QLatin1String(coluna)).asDate() : QDate(); };
    // The editable combo takes the text as it is. In the others a text missing from the list gives
    // index -1, which shows no choice instead of keeping the one of the previous row.
    auto escolher = [](QComboBox *c, const QString &t) {
        if (c->isEditable())
            c->setCurrentText(t);
        else
            c->setCurrentIndex(c->findText(t));
    };
    edtCodigo->setText(QString::number(inteiro("ID")));
    edtNome->setText(texto("NOME"));
    const QDate nascimento = dia("DATA_NASCIMENTO");
    if (ZeroDate::isNoDate(nascimento))
        edtDataNascimento->clear();
    else
        edtDataNascimento->setText(Datas::paraTexto(nascimento));
    const QDate cadastro = dia("DATA_CADASTRO");
    // The time goes with the date: without a registration date both boxes are cleared and
    // HORA_CADASTRO is not read.
    if (ZeroDate::isNoDate(cadastro)) {
        edtDataCadastro->clear();
        edtHorarioCadastro->clear();
    } else {
        edtDataCadastro->setText(Datas::paraTexto(cadastro));
        const QTime hora = linha ? ds.fieldByName(Tab::INTERESSADOS::HORA_CADASTRO).asTime() : QTime();
        // A row with a date but no valid time shows an empty time box.
        edtHorarioCadastro->setText(hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString());
    }
    const LeituraLinha leitura(ds);
    endereco().mostrar(leitura);
    edtNumero->setText(QString::number(inteiro("NUMERO")));
    edtCPF->setText(texto("CPF"));
    edtRG->setText(texto("RG"));
    BlocoPessoa::mostrarTelefones(leitura, edtTelefone, edtCelular, edtWhatsApp);
    edtEmail->setText(texto("EMAIL"));
    edtResponsavel->setText(texto("RESPONSAVEL"));
    edtCodPacote->setText(QString::number(inteiro("ID_PACOTE")));
    edtPacote->setText(texto("PACOTE"));
    edtMarketing->setText(texto("MARKETING"));
    escolher(edtSituacao, texto("SITUACAO"));
    escolher(edtGrauDeInteresse, texto("GRAU_INTERESSE"));
    escolher(edtTurnoPreferencia, texto("TURNO_PREFERENCIAL"));
    edtTurmaInteresse1->setText(texto("TURMAR_INTERESSE1"));
    edtTurmaInteresse2->setText(texto("TURMAR_INTERESSE2"));
    escolher(edtFormaDePagamento, texto("MEIO_PAGAMENTO"));
    edtValorOrcamento->setValor(dinheiro("VALOR_DO_ORCAMENTO"));
    edtValorComDesconto->setValor(dinheiro("VALOR_DO_ORCAMENTO_DESCONTO"));
    edtQuantidadeParcelas->setText(QString::number(inteiro("QUANTIDADE_PARCELAS")));
    edtValorParcelado->setValor(dinheiro("VALOR_PARCELADO"));
    edtObservacao->setText(texto("OBS"));
    // The ids are set after the controls. Showing the situation above fires situacaoEscolhida,
    // which may store the newest id registered for that text; the row's own ID_SITUACAO has to be
    // written over it, or saving an unchanged row could alter its id.
    FCodPacote = inteiro("ID_PACOTE");
    FCodMarketing = inteiro("ID_MARKETING");
    FCodSituacao = inteiro("ID_SITUACAO");
}

// Bundles the address controls themselves, not their texts, so one helper can show a row in them,
// read them for saving or fill them from the postal code. The values are matched by position, so
// their order must stay that of EnderecoPessoa. The house number is not part of it and is handled
// apart.
EnderecoPessoa TFormCadastroInteressados::endereco() const
{
    return {edtCEP, edtEndereco, edtBairro, edtComplemento, edtCidade, edtEstado};
}

// Joins code and name with a space to identify the prospect in the log. It reads the screen, not
// the dataset, so the moment of the call decides which row is named.
QString TFormCadastroInteressados::codigoENome() const
{
    return edtCodigo->text() + QLatin1Char(' ') + edtNome->text();
}

void TFormCadastroInteressados::sbNovoClick()
{
    // The base form's step and the log line lie inside one transaction, which is committed last.
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbNovoClick();
    edtDataNascimento->clear();
    mostrarPaginaInterna(0);
    edtNome->setFocus();
    // The new empty row cleared the fields: the registration is now.
    edtDataCadastro->setText(Datas::paraTexto(Clock::today()));
    edtHorarioCadastro->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Inserindo um novo cadastro de interessados"));
    operacao.commit();
}

void TFormCadastroInteressados::sbEditarClick()
{
    Database::Transaction operacao;
    TFormModeloBaseCadastros::sbEditarClick();
    mostrarPaginaInterna(0);
    edtNome->setFocus();
    // The fields still hold the stored values here, so the line names the prospect as it was
    // before the edit.
    registrarEvento(QStringLiteral("Iniciou o processo para editar os dados do interessado: ") + codigoENome());
    operacao.commit();
}

// Hands the controls to the entity one by one through calls that each return the entity, then
// saves. It runs in two chains, because the address and contact fields go through a shared helper
// in between.
void TFormCadastroInteressados::gravarRegistro()
{
    const BlocoPessoa::Controles contato =
        BlocoPessoa::contato(endereco(), edtNumero, edtTelefone, edtCelular, edtWhatsApp, edtEmail);
    iCadastroInteressados &pessoa = FEntityInteressados->getNOME(edtNome)
                                        .getRG(edtRG)
                                        .getCPF(edtCPF)
                                        .getDATA_NASCIMENTO(edtDataNascimento)
                                        .getDATA_CADASTRO(edtDataCadastro)
                                        .getHORA_CADASTRO(edtHorarioCadastro);
    // The helper returns the entity, so the chain goes on from its result. Marketing and situation
    // are passed as an id from a member and a text from the control, while the package id is read
    // from edtCodPacote. An id and its text must therefore be up to date together at this point.
    BlocoPessoa::entregarEndereco(pessoa, contato, BlocoPessoa::OrdemEndereco::CepPrimeiro)
        .getRESPONSAVEL(edtResponsavel)
        .getID_PACOTE(edtCodPacote)
        .getPACOTE(edtPacote)
        .getID_MARKETING(FCodMarketing)
        .getMARKETING(edtMarketing)
        .getID_SITUACAO(FCodSituacao)
        .getSITUACAO(edtSituacao)
        .getGRAU_INTERESSE(edtGrauDeInteresse->currentText())
        .getTURNO_PREFERENCIAL(edtTurnoPreferencia)
        .getTURMAR_INTERESSE1(edtTurmaInteresse1)
        .getTURMAR_INTERESSE2(edtTurmaInteresse2)
        .getMEIO_PAGAMENTO(edtFormaDePagamento)
        .getVALOR_DO_ORCAMENTO(edtValorOrcamento)
        .getVALOR_DO_ORCAMENTO_DESCONTO(edtValorComDesconto)
        .getQUANTIDADE_PARCELAS(edtQuantidadeParcelas)
        .getVALOR_PARCELADO(edtValorParcelado)
        .getOBS(edtObservacao);
    // The situation is checked before gravar. Its combo is on page 1, so that page is brought up
    // first; otherwise the message would point at a control the user cannot see.
    if (edtSituacao->currentText().isEmpty()) {
        mostrarPaginaInterna(1);
        Recusa::erro(QStringLiteral("Você deve infomar a situação do interessados"), edtSituacao);
    }
    FEntityInteressados->gravar();
    // The saved row shows now, with its code: the line names it.
    registrarEvento(QStringLiteral("Salvou / editou os dados do interessado: ") + codigoENome());
}

void TFormCadastroInteressados::sbExcluirClick()
{
    // Taken while the row is still on screen. The log line uses this copy, whatever the fields
    // hold when excluirRegistro runs the callback.
    const QString interessado = codigoENome();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu os dados do interessado: ") + interessado); });
}

// Loads the rows for the grid. With text in the box, the search goes by the column chosen in the
// search list: ID, NOME or CPF.
void TFormCadastroInteressados::pesquisar()
{
    // An empty box lists every prospect, newest first.
    if (SearchBox2->text().isEmpty())
        FEntityInteressados->abrir();
    else
        FEntityInteressados->getCampo(campoPesquisado()).getValor(SearchBox2->text()).sqlPesquisa();
    // Both branches end here, so DataSource1 follows the rows just loaded in either case.
    FEntityInteressados->listarGrid(DataSource1);
}

void TFormCadastroInteressados::buscarCep()
{
    // sbNovo goes along as the sign of the form's mode, the same one the localizar methods read:
    // while it is enabled, no row is being inserted or edited.
    endereco().buscarEditando(sbNovo);
}

// Serves both the button beside the field and the right-click menu of the grid. The number comes
// from the entity's current row and not from edtWhatsApp, so a number just typed counts only after
// it has been handed to the entity. Without a row nothing happens.
void TFormCadastroInteressados::enviarWhatsApp()
{
    DataSet &ds = FEntityInteressados->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    MensagemWhatsApp::abrirConversa(ds.fieldByName(Tab::INTERESSADOS::WHATSAPP).asString().trimmed());
}

void TFormCadastroInteressados::localizarMarketing()
{
    // An enabled sbNovo means that no insert or edit is under way. A pick would then change fields
    // that have no pending row to be saved in, so the search window does not open.
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Marketing"), QStringLiteral("MARKETING"));
    // exec returns when the window closes. The id and the text are both read after it, from the
    // same pick, so they stay in step.
    localizar.exec();
    // Closed without a pick, the field is cleared.
    FCodMarketing = localizar.retornarCdigo();
    edtMarketing->setText(localizar.retornarNome());
}

void TFormCadastroInteressados::localizarPacote()
{
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Pacote"), QStringLiteral("PACOTE"));
    localizar.exec();
    FCodPacote = localizar.retornarCdigo();
    // gravarRegistro takes the package id from this box and not from FCodPacote, so the box has to
    // follow each pick.
    edtCodPacote->setText(QString::number(FCodPacote));
    edtPacote->setText(localizar.retornarNome());
}

// Fills either of the two class fields; the caller passes the one to change.
void TFormCadastroInteressados::localizarTurma(QLineEdit *turma)
{
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("TURMAS"));
    localizar.exec();
    // Only the name is kept, because the prospect's row stores its two classes of interest as
    // text, without an id.
    turma->setText(localizar.retornarNome());
}
