// The enrolment page of the student window: the enrolment's fields and
// buttons, the values of its instalments, and the save of the whole
// enrolment (row, modules, materials, instalments) in one operation.
#include "Pagina.Aluno.Matricula.h"
#include "Colunas.Banco.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Registros.Vinculados.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.h"
#include "Interface.Mensalidades.h"
#include "Linha.Botoes.h"
#include "Operacoes.Matricula.h"
#include "Pagina.Aluno.Matricula.Listas.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Shared by the two checks in edtDataDeInicioExit: a duration left blank, and a date or duration
// that can't be read.
const QString kPacoteAntes = QStringLiteral("ATENÇÃO! Selecione um pacote antes de informar a data de início");

// Returns whether the text reads as an amount; the amount itself comes back through the pointer,
// so callers must test the result before using it.
bool lerMoeda(const QString &texto, Money *valor) { return TEditMoeda::lerValor(texto, valor); }

// A masked date box with nothing typed shows only its separators.
bool semData(const QLineEdit *e) { return !e->text().contains(QRegularExpression(QStringLiteral("\\d"))); }

// A date box as the enrolment operation takes it.
Digitado<QDate> lerData(QLineEdit *e)
{
    // The result has three forms: empty for an untouched box, a value for a real date, and invalid
    // for text that gives no date. Blank has to be tested first, or an empty masked box would
    // count as a mistyped date.
    if (Cadastro::vazio(e))
        return {};
    const QDate d = Datas::deTexto(e->text());
    // The invalid form carries the text as typed, so it can still be told apart from a box left
    // empty.
    return d.isValid() ? Digitado<QDate>(d) : Digitado<QDate>::invalido(e->text());
}

// Same three outcomes as lerData: empty, a value, or invalid with the typed text. Nothing is
// refused here; the caller gets the outcome and passes it on.
Digitado<Money> lerValor(TEditMoeda *e)
{
    if (e->text().trimmed().isEmpty())
        return {};
    Money m;
    // The parse into m serves as the validity check; the amount returned is the one the box itself
    // reports.
    return TEditMoeda::lerValor(e->text(), &m) ? Digitado<Money>(e->valor()) : Digitado<Money>::invalido(e->text());
}

// Blank gives the empty form. Text such as "12,5" or a number too large for an int fails toInt and
// comes back as invalid with the untrimmed text.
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
    // Accepts "1,5", "10" and ",5"; refuses "1.234,5", because one separator at most is allowed.
    // Static, so the expression is built once and reused.
    static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = e->text().trimmed();
    // A blank box doesn't match the expression, so here it comes back as invalid, where lerInteiro
    // would give the empty form.
    bool ok = numero.match(t).hasMatch();
    const double v = ok ? QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : 0.0;
    return ok ? Digitado<double>(v) : Digitado<double>::invalido(e->text());
}

} // namespace

// The enrolment entity is created in the initializer list because montarCampos hands its data set
// to the lists. The body then builds the controls, registers the buttons and connects the signals,
// in that order, since the later steps use the widgets made by the first.
TPaginaMatricula::TPaginaMatricula(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("tsMatriculas")),
      FEntityMatricula(TClasseEntityCadastroMatricula::New())
{
    montarCampos();
    conectar(FListas, &TListasMatricula::incluirNasParcelas, this, [this] { rbIncluirMensalidadeClick(); });
    conectar(FListas, &TListasMatricula::cobrancaMudou, this, [this] { recalcularValorParcela(); });

    // Every button of the enrolment group goes through the button control.
    contexto().botoes().btMatriculaNovo(sbNovoMatricula);
    contexto().botoes().btMatriculaSalvar(sbSalvarMatricula);
    contexto().botoes().btMatriculaEditar(sbEditarMatricula);
    contexto().botoes().btMatriculaExluir(sbExcluirMatricula);
    contexto().botoes().btMatriculaCancelar(sbCancelarMatricula);

    // A change of the current row refills the fields. The handler ignores the signal while the row
    // is being inserted or edited, so typed values aren't overwritten.
    conectar(&FEntityMatricula->dados(), &DataSet::currentChanged, this, [this] { ds_MatriculaDataChange(); });
    contexto().definirMatriculaMostrada(&FEntityMatricula->dados());
    // The additional information is saved under the enrolment number shown.
    conectar(edtMatricula, &QLineEdit::textChanged, this,
        [this](const QString &numero) { contexto().mostrarNumeroMatricula(numero); });
    // Another student selected reloads the page from the context's enrolment, while starting a new
    // student just blanks it.
    conectar(&contexto(), &ContextoAluno::alunoMudou, this, [this] { mostrarSelecao(); });
    conectar(&contexto(), &TContextoAlunoMatricula::alunoNovoIniciado, this, [this] { esvaziar(); });
}

TPaginaMatricula::~TPaginaMatricula()
{
    // The lists read this page's enrolment row (a focus leaving their
    // quantity asks whether it is being edited): they go while it is here.
    delete FListas;
}

// Puts the page in its resting state: types loaded, buttons as after a cancel, fields locked, no
// extra instalment asked.
void TPaginaMatricula::aoAbrir()
{
    FListas->exibirSubAba(0);
    // The enrolment types.
    SqlDataSet tipos;
    // Newest type first. sbNovoMatriculaClick preselects index 0, so this order decides the
    // default type of a new enrolment.
    tipos.setSQL(QStringLiteral("select TIPO from TIPO_CADASTRO order by ID desc"));
    tipos.open();
    for (tipos.first(); !tipos.eof(); tipos.next())
        edtTipoMatricula->addItem(tipos.field(0).asString());
    tipos.close();
    contexto().botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    // Set after the button control has run, so that this line has the last word: with no enrolment
    // shown there is nothing to edit.
    sbEditarMatricula->setEnabled(false);
    habilitarItensMatricula(QStringLiteral("desativar"));
    edtDiaDeVencimento->setDate(Clock::today());
    FListas->definirParcelaExtra(false);
    bloquearCampos(true);
}

// Adds to the base class's locking the controls that need their own call. QComboBox has no
// read-only mode, so the two combo boxes are disabled instead; the date box can be made read-only
// and is.
void TPaginaMatricula::bloquearCampos(bool somenteLeitura)
{
    TPaginaAluno::bloquearCampos(somenteLeitura);
    edtTipoMatricula->setEnabled(!somenteLeitura);
    EdtCarneEntregue->setEnabled(!somenteLeitura);
    edtDiaDeVencimento->setReadOnly(somenteLeitura);
}

void TPaginaMatricula::habilitarItensMatricula(const QString &acao)
{
    // Any word other than these two leaves the lists as they are.
    if (acao != QLatin1String("ativar") && acao != QLatin1String("desativar"))
        return;
    // The class buttons come with the classes page.
    FListas->habilitar(acao == QLatin1String("ativar"));
}

// Brings the page in line with the enrolment selected in the context: ends a pending edit, reads
// the row, fills the fields, sets the buttons, locks the fields and loads the lists.
void TPaginaMatricula::mostrarSelecao()
{
    // Whatever was being typed belongs to the enrolment shown before.
    if (inserindo() || editando())
        FEntityMatricula->cancelar();
    // The extra instalment was asked for the enrolment shown before and must not carry over to
    // this one's save.
    FListas->esquecerParcelaExtra();
    FEntityMatricula->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(contexto().matricula()))
        .sqlPesquisaEstatica();
    // Called directly, so the fields are refilled, or blanked when no row was found, without
    // depending on a signal from the data set.
    ds_MatriculaDataChange();
    // The state for no enrolment is set first; the block below replaces it when a row was found.
    contexto().botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    sbEditarMatricula->setEnabled(false);
    if (!FEntityMatricula->dados().isEmpty()) {
        // The same "editar" state is also used when editing really begins, in
        // sbEditarMatriculaClick. Here the row is merely shown, so the next lines open Edit and
        // New and close Save and Cancel. They have to follow this call.
        contexto().botoes().controleBotoesMatricula(QStringLiteral("editar"));
        sbEditarMatricula->setEnabled(true);
        sbNovoMatricula->setEnabled(true);
        sbSalvarMatricula->setEnabled(false);
        sbCancelarMatricula->setEnabled(false);
    }
    habilitarItensMatricula(QStringLiteral("desativar"));
    bloquearCampos(true);
    FListas->carregar(contexto().matricula());
}

void TPaginaMatricula::esvaziar()
{
    // The page shows nobody's enrolment while a student is new (amounts
    // read zero).
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // Amount boxes are line edits too, so they are tested first and set to zero rather than
        // cleared. The inner editors of combo boxes and spin boxes, recognised by their parent,
        // are skipped because those controls manage their own text.
        if (auto *moeda = qobject_cast<TEditMoeda *>(e))
            moeda->setValor(Money());
        else if (!qobject_cast<QComboBox *>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            e->clear();
    }
    FListas->esvaziar();
}

// Builds the button row, the grid of labelled fields and the lists below it, then connects the
// clicks and the focus-leaving handlers. The helper lambdas create a control, store it in its
// member and place it.
void TPaginaMatricula::montarCampos()
{
    QWidget *pagina = this;
    auto *l = new QVBoxLayout(pagina);
    auto *botoes = new QHBoxLayout;
    const LinhaBotoes botao(pagina, botoes);
    sbNovoMatricula = botao("sbNovoMatricula", "Nova matricula", "F2");
    sbSalvarMatricula = botao("sbSalvarMatricula", "Salvar", "F3");
    sbEditarMatricula = botao("sbEditarMatricula", "Editar", "F4");
    sbExcluirMatricula = botao("sbExcluirMatricula", "Excluir", "F5");
    sbCancelarMatricula = botao("sbCancelarMatricula", "Cancelar", "F6");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    // Next free cell, counted left to right over rows of six columns. The order of the colocar
    // calls below is therefore the order on screen.
    int posicao = 0;
    auto colocar = [&](const char *rotulo, QWidget *controle, int largura = 1) {
        auto *caixa = new QVBoxLayout;
        caixa->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        caixa->addWidget(controle);
        // Division gives the row and the remainder the column. "Pacote" at position 2 is two wide,
        // so the next control goes to 4; "Valor parcelado (Total)" lands on 6, which is row 1,
        // column 0.
        grade->addLayout(caixa, posicao / 6, posicao % 6, 1, largura);
        posicao += largura;
    };
    // Takes the member pointer by reference, creates the box into it and returns it, so that the
    // call can sit inside colocar. Boxes start marked campoDaPagina; the four filled by the code
    // rather than typed (number, package, situation, consultant) have the mark removed and are
    // read-only.
    auto texto = [&](QLineEdit *&e, const char *nome, const char *mascara = nullptr) {
        e = mascara ? Controles::mascarado(pagina, QString::fromLatin1(mascara)) : new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        e->setProperty("campoDaPagina", true);
        return e;
    };
    // Counterpart of texto for amounts. The box starts at "0", so it reads as an amount before
    // anything is typed.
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
    // Shows the name of the package; its code is kept in FCodPacoteMatricula. Both are set
    // together from the search window, and typing here would let them drift apart.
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
    edtDiaDeVencimento = new TEditData(pagina);
    edtDiaDeVencimento->setObjectName(QStringLiteral("edtDiaDeVencimento"));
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
    // The lists keep a reference to this data set, so the entity must outlive them; the destructor
    // deletes them first for that reason.
    FListas = new TListasMatricula(pagina, contexto(), FEntityMatricula->dados());
    l->addWidget(FListas, 1);

    conectar(sbNovoMatricula, &QPushButton::clicked, this, [this] { sbNovoMatriculaClick(); });
    conectar(sbEditarMatricula, &QPushButton::clicked, this, [this] { sbEditarMatriculaClick(); });
    conectar(sbCancelarMatricula, &QPushButton::clicked, this, [this] { sbCancelarMatriculaClick(); });
    conectar(sbExcluirMatricula, &QPushButton::clicked, this, [this] { sbExcluirMatriculaClick(); });
    conectar(sbSalvarMatricula, &QPushButton::clicked, this, [this] { sbSalvarMatriculaClick(); });
    conectar(sbPacote, &QPushButton::clicked, this, [this] { sbPacoteClick(); });
    conectar(SpeedButton23, &QPushButton::clicked, this, [this] { SpeedButton23Click(); });
    // Leaving the start date works out the end date; leaving one of the four boxes in the list
    // below works out the instalment again.
    aoSair(edtDataDeInicio, [this] { edtDataDeInicioExit(); });
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{
             edtQuantidadeParcelas, edtValorDoPacote, edtValorDoPacoteComDesconto, edtValorParceladoTotal})
        aoSair(e, [this] { recalcularValorParcela(); });
}

// The state of the enrolment row is the page's mode; no separate flag is kept. With the row in
// Browse both this and editando are false, and handlers that change values do nothing.
bool TPaginaMatricula::inserindo() const { return FEntityMatricula->dados().state() == DataSet::State::Insert; }

bool TPaginaMatricula::editando() const { return FEntityMatricula->dados().state() == DataSet::State::Edit; }

void TPaginaMatricula::sbNovoMatriculaClick()
{
    // The steps after this block assume that the refusal does not return: without a student they
    // must not run, or an enrolment would be opened for nobody.
    if (contexto().aluno() == 0) {
        edtSituacaMatricula->setReadOnly(true);
        Recusa::aviso(QStringLiteral("ERRO! Você deve cadastrar ou localizar um aluno antes de realizar a matricula"));
    }
    habilitarItensMatricula(QStringLiteral("ativar"));
    bloquearCampos(false);
    // Clears what the lists held for the enrolment shown before, pending rows and removals
    // included, so that none of it is saved with the new one.
    FListas->novaMatricula();
    edtTipoMatricula->setFocus();
    edtTipoMatricula->setCurrentIndex(edtTipoMatricula->count() > 0 ? 0 : -1);
    contexto().botoes().controleBotoesMatricula(QStringLiteral("novo"));
    // From here the row is in Insert state, which the save takes as a new enrolment. The default
    // texts are set afterwards, and ds_MatriculaDataChange leaves them alone because the row is no
    // longer in Browse.
    FEntityMatricula->inserir();
    edtSituacaMatricula->setText(SituacaoMatricula::ativa());
    edtDataDeMatricula->setText(Datas::paraTexto(Clock::today()));
    edtDataDeInicio->setText(Datas::paraTexto(Clock::today()));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula -> INSERINDO UM NOVA MATRÍCULA**"));
    registrarEvento(QStringLiteral("Iniciou o processo de matricula"));
    edtSituacaMatricula->setReadOnly(true);
}

void TPaginaMatricula::sbEditarMatriculaClick()
{
    // The situation tested is the one in the row, not the text in the box. The check for an empty
    // data set comes first, so the field is read only when there is a row.
    if (FEntityMatricula->dados().isEmpty()
        || FEntityMatricula->dados().fieldByName(Tab::MATRICULA::SITAUCAO_MATRICULA).asString()
            != SituacaoMatricula::ativa()) {
        Recusa::aviso(QStringLiteral("ERRO! Não é possível editar um aluno que não esteja ativo"));
    }
    edtSituacaMatricula->setReadOnly(true);
    contexto().botoes().controleBotoesMatricula(QStringLiteral("editar"));
    habilitarItensMatricula(QStringLiteral("ativar"));
    edtTipoMatricula->setFocus();
    bloquearCampos(false);
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula -> EDITANDO A MATRÍCULA SELECIONADA**"));
    FEntityMatricula->editar();
    registrarEvento(QStringLiteral("Iniciou o processo de edição da matrícula: ") + edtMatricula->text()
        + QStringLiteral(" ") + contexto().nomeAluno());
}

void TPaginaMatricula::sbCancelarMatriculaClick()
{
    FEntityMatricula->cancelar();
    contexto().botoes().controleBotoesMatricula(QStringLiteral("cancelar"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    bloquearCampos(true);
    // What was added or taken out since the edit began is dropped: the
    // lists show the enrolment as saved.
    contexto().selecionar(contexto().aluno(), contexto().matricula(), contexto().nomeAluno());
}

void TPaginaMatricula::sbExcluirMatriculaClick()
{
    DataSet &ds = FEntityMatricula->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // Taken before the deletion, since both the check for linked records and the operation need
    // it.
    const int id = ds.fieldByName(Tab::MATRICULA::ID).asInteger();
    // The refusal names what actually holds the enrolment.
    const QString vinculada = RegistrosVinculados::recusaExclusaoMatricula(id);
    // An empty text means nothing holds the enrolment; otherwise the text is the refusal shown,
    // and the question below must not be reached.
    if (!vinculada.isEmpty())
        Recusa::aviso(vinculada);
    // Asked before the operation: no lock waits on the answer.
    if (!Dialogs::instance().question(
            QStringLiteral("Pergunta do sistema!"), QStringLiteral("Deseja realmente excluir este registro?")))
        return;
    OperacoesMatricula::excluir(id, contexto().nomeAluno());
    // The data set is read again before the fields are refilled; with no row left they go blank,
    // the amounts to zero.
    FEntityMatricula->atualizar();
    ds_MatriculaDataChange();
    contexto().botoes().controleBotoesMatricula(QStringLiteral("excluir"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula -> MATRÍCULA SELECIONADA DELETADA**"));
    bloquearCampos(true);
}

// Picks a package and copies its values into the fields as a starting point; they can still be
// changed before the save.
void TPaginaMatricula::sbPacoteClick()
{
    if (!inserindo() && !editando())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Pacote"), QStringLiteral("PACOTE"));
    localizar.exec();
    // Zero stands for no package chosen, here and in the test below.
    FCodPacoteMatricula = localizar.retornarCdigo();
    edtPacote->setText(localizar.retornarNome());
    // Done before the early return: closing the search without a choice also takes away the
    // package, so its modules must not stay listed.
    FListas->trocarPacote(0);
    if (FCodPacoteMatricula == 0)
        return;
    edtQuantidadeParcelas->setText(QString::number(localizar.retornarQuantidadeparcela()));
    edtValorDoPacote->setText(CamposMatricula::textoMoeda(localizar.retonarValorDoPacote()));
    edtValorDoPacoteComDesconto->setText(CamposMatricula::textoMoeda(localizar.retonarValorDoPacoteComDesconto()));
    edtValorParceladoTotal->setText(CamposMatricula::textoMoeda(localizar.retonarValorTotaParcelado()));
    edtValorPorParcela->setText(CamposMatricula::textoMoeda(localizar.retonarValorPorParcela()));
    const int meses = localizar.retornarDuracaoMeses();
    edtDuracaoMediaCurso->setText(QString::number(meses));
    // The end date follows from the start plus the package's months. addMonths keeps to real
    // dates: 31/01 plus one month gives the last day of February. An unreadable start leaves the
    // end date as it was.
    const QDate inicio = Datas::deTexto(edtDataDeInicio->text());
    if (inicio.isValid())
        edtDataDeTermino->setText(Datas::paraTexto(inicio.addMonths(meses)));
    FListas->trocarPacote(FCodPacoteMatricula);
}

void TPaginaMatricula::SpeedButton23Click()
{
    if (!inserindo() && !editando())
        return;
    TFormLocalizarRegistro localizar(this);
    localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CONSULTORES"));
    localizar.exec();
    // Code and name change together; leaving the search without a choice clears both.
    FCodConsultorMatricula = localizar.retornarCdigo();
    edtConsultor->setText(FCodConsultorMatricula == 0 ? QString() : localizar.retornarNome());
}

void TPaginaMatricula::edtDataDeInicioExit()
{
    // An untouched date is no mistake, so the focus may leave without a message.
    if (semData(edtDataDeInicio))
        return;
    // A blank duration gets a plain warning and the handler ends. A date or duration that is
    // filled in but unreadable goes through the refusal below, which names the package box.
    if (edtDuracaoMediaCurso->text().trimmed().isEmpty()) {
        Msg::warning(kPacoteAntes);
        return;
    }
    const QDate inicio = Datas::deTexto(edtDataDeInicio->text());
    bool ok = false;
    const int meses = edtDuracaoMediaCurso->text().trimmed().toInt(&ok);
    if (!inicio.isValid() || !ok)
        Recusa::aviso(kPacoteAntes, edtPacote);
    // For example, a start of 15/03/2024 and a duration of 10 months give 15/01/2025.
    edtDataDeTermino->setText(Datas::paraTexto(inicio.addMonths(meses)));
}

// Divides the instalment total by the number of instalments. It runs when one of the watched boxes
// loses the focus and when the lists report another way of charging, so it also puts back the
// plain value after materials were included.
void TPaginaMatricula::recalcularValorParcela()
{
    if (!inserindo() && !editando())
        return;
    if (edtQuantidadeParcelas->text().trimmed().isEmpty())
        return;
    // Amounts are compared as amounts: "0", "0,00" and "0.0" are all zero.
    Money base;
    const bool baseOk = lerMoeda(edtValorParceladoTotal->text(), &base);
    // A total of zero means none was given, and the package price is read into base in its place:
    // total 0, package 1200 and 12 instalments give 100 each.
    if (baseOk && base.isZero() && !lerMoeda(edtValorDoPacote->text(), &base))
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    // baseOk tells about the first reading, the instalment total. Base can't be relied on when
    // that failed, so it must be refused before the division.
    if (!baseOk)
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    bool ok = false;
    const int quantidade = edtQuantidadeParcelas->text().trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Quantidade parcelado"), edtQuantidadeParcelas);
    // Zero instalments would divide by zero; the value per instalment is left as it was.
    if (quantidade == 0)
        return;
    edtValorPorParcela->setText(CamposMatricula::textoMoeda(base / quantidade));
}

// Spreads the listed materials over the instalments. Applies to a new enrolment only; while
// editing, the choice leaves the instalment value alone.
void TPaginaMatricula::rbIncluirMensalidadeClick()
{
    if (!inserindo() || edtQuantidadeParcelas->text().trimmed().isEmpty())
        return;
    Money base;
    Money desconto;
    if (!lerMoeda(edtValorParceladoTotal->text(), &base))
        Recusa::erro(
            QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorParceladoTotal);
    // A discounted price of zero switches the base from the instalment total to the package price.
    // With a discounted price other than zero the total read above stays.
    if (lerMoeda(edtValorDoPacoteComDesconto->text(), &desconto) && desconto.isZero()
        && !lerMoeda(edtValorDoPacote->text(), &base))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor parcelado"), edtValorDoPacote);
    // Text that isn't a whole number is refused inside this call, so only zero is left to check.
    const int quantidade = CamposMatricula::inteiro(edtQuantidadeParcelas->text());
    if (quantidade == 0)
        return;
    // Total 1206, materials 300 and 12 instalments give 125.5. The sum is done in double, not in
    // Money as in recalcularValorParcela.
    const double valor = (base.toDouble() + FListas->totalMateriais().toDouble()) / quantidade;
    // The 'g' format drops trailing zeros, and the point becomes the comma used in the box: 125.5
    // is written as "125,5".
    edtValorPorParcela->setText(QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TPaginaMatricula::ds_MatriculaDataChange()
{
    DataSet &ds = FEntityMatricula->dados();
    // The fields are filled from the row only while it is being browsed. During an insert or edit
    // they hold what the user typed, which must survive a change signal.
    if (!ds.active() || ds.state() != DataSet::State::Browse)
        return;
    // With no row the three readers below give blank text, a zero amount and a null date, so the
    // same lines that show an enrolment also empty the page.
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
    // findText gives -1 for a type that isn't in the list, which leaves the combo box with nothing
    // selected.
    edtTipoMatricula->setCurrentIndex(edtTipoMatricula->findText(texto("TIPO_MATRICULA")));
    edtPacote->setText(texto("PACOTE"));
    // Blank text converts to 0, the value used for no package; the consultant's code below works
    // the same way.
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
    // These three dates may be missing. They are cleared rather than given today's date, so that
    // the save reads them as empty through lerData.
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
    // A date box can't be blank, so today's date takes the place of a missing one.
    edtDiaDeVencimento->setDate(ZeroDate::isNoDate(vencimento) ? Clock::today() : vencimento);
}

// Gathers the fields and the pending list rows into one request, has it stored, then reloads the
// page from what was stored. The fields must be collected before the row is cancelled and read
// again.
void TPaginaMatricula::sbSalvarMatriculaClick()
{
    if (!inserindo() && !editando())
        return;
    OperacoesMatricula::PedidoMatricula p;
    // Zero marks a new enrolment; an edit passes the number of the row being edited.
    p.idMatricula = inserindo() ? 0 : FEntityMatricula->dados().fieldByName(Tab::MATRICULA::ID).asInteger();
    // An edit also sends the values the row was read with; a new enrolment has none to send.
    if (!inserindo())
        p.lido = FEntityMatricula->dados().valoresLidos();
    p.idAluno = contexto().aluno();
    p.nomeAluno = contexto().nomeAluno();
    p.tipoMatricula = edtTipoMatricula->currentText();
    p.idPacote = FCodPacoteMatricula;
    p.pacote = edtPacote->text();
    // The lerData, lerValor, lerInteiro and lerReal results go in as they are, invalid ones
    // included; the page makes no check of its own before handing over the request.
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
    // Modules and materials travel as differences, what to take out and what to add, not as the
    // full lists shown. The lists keep these pending rows until gravadas is called.
    p.modulosRemover = FListas->modulosRemover();
    p.modulosIncluir = FListas->modulosIncluir();
    p.materiaisRemover = FListas->materiaisRemover();
    p.materiaisIncluir = FListas->materiaisIncluir();
    // The materials as listed now, however late the option was chosen.
    if (FListas->parcelaExtra())
        p.parcelaExtra = FListas->totalMateriais();

    // For a new enrolment this is the first time its number is known; the reload, the context and
    // the lists below all depend on it.
    const int id = OperacoesMatricula::gravar(p);
    // The page shows the enrolment as stored.
    FEntityMatricula->cancelar();
    FEntityMatricula->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    // Needs the row back in Browse, hence the cancel and the new reading above; otherwise it would
    // return without filling the fields.
    ds_MatriculaDataChange();
    contexto().trocarMatricula(id); // a new enrolment has notes of its own (none yet)
    // Comes after the operation has returned, because from here the pending rows and removals
    // count as stored and must not be sent again by the next save.
    FListas->gravadas(id);
    contexto().botoes().controleBotoesMatricula(QStringLiteral("salvar"));
    habilitarItensMatricula(QStringLiteral("desativar"));
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Matrícula"));
    contexto().exibirPagina(QStringLiteral("turmas"));
    bloquearCampos(true);
    contexto().atualizarPesquisa(true);
}
