/*
 * Shows the averages of one enrolment and lets the user calculate, store, edit, delete, export or
 * print them. A student is found by dialog or by typed number, and both routes end in
 * mostrarMatricula, which lists the modules and averages and empties the marks. A click on a
 * module and a chosen bimester then select the marks, from which calcularMedia opens a new or
 * existing row that gravar stores. FEntityMedia holds the datasets behind the grids, and its
 * cursor and state signals refill the edit fields, so code that sets those fields has to do so
 * after changing the dataset's state. FMatricula, FCodAluno and FCurso carry the current choice
 * between the steps, with 0 meaning nothing chosen.
 */
#include "Form.Media.Alunos.h"
#include "Botoes.Rodape.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Media.Alunos.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Leitura.Linha.h"
#include "Numero.Notas.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHash>
#include <array>
#include <limits>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Resting text of lblMedias: the constructor sets it and cancelar puts it back after another step
// has replaced it.
const QString kStatus = QStringLiteral("Médias");

QTableView *grade(QWidget *pai, const char *nome, GridModel *modelo, QObject *filtro)
{
    return Controles::grade(pai, QString::fromLatin1(nome), modelo, filtro);
}

QLineEdit *campo(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}
} // namespace

TFormMediaAluno::TFormMediaAluno(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormMediaAluno"));
    setWindowTitle(QStringLiteral("Médias do aluno"));
    resize(1200, 660);
    auto *layout = new QVBoxLayout(corpo());

    // The student.
    auto *topo = new QHBoxLayout;
    // An enrolment number typed and Enter finds its student, as "Selecionar
    // aluno" does.
    edtMatricula = campo(corpo(), "edtMatricula");
    // QLineEdit emits returnPressed only for text its validator accepts, so Enter on an empty box
    // or on 0 starts no search. The upper bound is the largest int, so the toInt calls on an
    // accepted number cannot overflow.
    edtMatricula->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), edtMatricula));
    edtMatricula->setMaximumWidth(120);
    edtAluno = campo(corpo(), "edtAluno");
    edtAluno->setReadOnly(true);
    sbSelecionarAluno =
        Controles::botao(corpo(), QStringLiteral("sbSelecionarAluno"), QStringLiteral("Selecionar aluno"));
    lblMedias = new QLabel(kStatus, corpo());
    lblMedias->setObjectName(QStringLiteral("lblMedias"));
    auto *rotuloMatricula = new QLabel(QStringLiteral("Matrícula"), corpo());
    rotuloMatricula->setBuddy(edtMatricula);
    auto *rotuloAluno = new QLabel(QStringLiteral("Nome do aluno"), corpo());
    rotuloAluno->setBuddy(edtAluno);
    topo->addWidget(rotuloMatricula);
    topo->addWidget(edtMatricula);
    topo->addWidget(rotuloAluno);
    topo->addWidget(edtAluno, 1);
    topo->addWidget(sbSelecionarAluno);
    topo->addWidget(lblMedias, 1);
    layout->addLayout(topo);

    auto *meio = new QHBoxLayout;
    // The enrolment's modules.
    auto *grupoModulos = new QGroupBox(QStringLiteral("Curso / Modulo"), corpo());
    auto *lm = new QVBoxLayout(grupoModulos);
    // The grid models start without a dataset; the entity attaches the data when a list is first
    // asked for, in FormShow or later.
    dsModulos = new GridModel(nullptr, this);
    dsModulos->setObjectName(QStringLiteral("dsModulos"));
    DBGrid1 = grade(grupoModulos, "DBGrid1", dsModulos, this);
    lm->addWidget(DBGrid1);
    meio->addWidget(grupoModulos, 1);

    // The averages and the one being calculated.
    auto *grupoMedias = new QGroupBox(QStringLiteral("Media dos alunos"), corpo());
    auto *lmd = new QVBoxLayout(grupoMedias);
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid2 = grade(grupoMedias, "DBGrid2", DataSource1, this);
    lmd->addWidget(DBGrid2, 1);
    auto *campos = new QGridLayout;
    edtMedia = campo(grupoMedias, "edtMedia");
    edtRecuperacao = campo(grupoMedias, "edtRecuperacao");
    edtSegundaChance = campo(grupoMedias, "edtSegundaChance");
    edtMediaFinal = campo(grupoMedias, "edtMediaFinal");
    edtBimestre = campo(grupoMedias, "edtBimestre");
    // The limits of the typed texts come from the entity's own column descriptions, so form and
    // table share one definition.
    Colunas::limitar(edtBimestre, TClasseEntityMediaAluno::colunas()[QStringLiteral("BIMESTRE")]);
    edtProfessor = campo(grupoMedias, "edtProfessor");
    Colunas::limitar(edtProfessor, TClasseEntityMediaAluno::colunas()[QStringLiteral("PROFESSOR")]);
    edtSituacao = new QComboBox(grupoMedias);
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->setEditable(true);
    // Any text may be typed as the situation, but NoInsert keeps it out of the list of three.
    // Index -1 below starts the box empty instead of on "Aprovado".
    edtSituacao->setInsertPolicy(QComboBox::NoInsert);
    edtSituacao->addItems({QStringLiteral("Aprovado"), QStringLiteral("Reprovado"), QStringLiteral("Repetiu")});
    edtSituacao->setCurrentIndex(-1);
    Colunas::limitar(edtSituacao->lineEdit(), TClasseEntityMediaAluno::colunas()[QStringLiteral("SITUACAO")]);
    const QList<QPair<QString, QWidget *>> rotulos{{QStringLiteral("Media"), edtMedia},
        {QStringLiteral("Recuperação"), edtRecuperacao}, {QStringLiteral("Segunda chance"), edtSegundaChance},
        {QStringLiteral("Média final"), edtMediaFinal}, {QStringLiteral("Bimestre"), edtBimestre},
        {QStringLiteral("Professor(a)"), edtProfessor}, {QStringLiteral("Situação"), edtSituacao}};
    // Four pairs to a band, the label one grid row above its field. Index 5, "Professor(a)", gives
    // 5 / 4 = 1 and 5 % 4 = 1: label in row 2, field in row 3, both in column 1.
    for (int i = 0; i < rotulos.size(); ++i) {
        auto *r = new QLabel(rotulos[i].first, grupoMedias);
        r->setBuddy(rotulos[i].second);
        campos->addWidget(r, (i / 4) * 2, i % 4);
        campos->addWidget(rotulos[i].second, (i / 4) * 2 + 1, i % 4);
    }
    lmd->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    sbCalcular = Controles::botao(grupoMedias, QStringLiteral("sbCalcular"), QStringLiteral("Calcular média"));
    sbGravar = Controles::botao(grupoMedias, QStringLiteral("sbGravar"), QStringLiteral("Gravar"));
    sbEditar = Controles::botao(grupoMedias, QStringLiteral("sbEditar"), QStringLiteral("Editar"));
    sbExcluir = Controles::botao(grupoMedias, QStringLiteral("sbExcluir"), QStringLiteral("Excluir"));
    sbCancelar = Controles::botao(grupoMedias, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    for (QPushButton *b : {sbCalcular, sbGravar, sbEditar, sbExcluir, sbCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    lmd->addLayout(botoes);
    meio->addWidget(grupoMedias, 3);
    layout->addLayout(meio, 3);

    // The marks of the module and bimester.
    auto *grupoAvaliacoes = new QGroupBox(QStringLiteral("Avaliações"), corpo());
    auto *la = new QVBoxLayout(grupoAvaliacoes);
    auto *busca = new QHBoxLayout;
    // Left empty here; FormShow has the entity fill the choices. It is editable, so
    // pesquisarAvaliacoes works with the current text and not with an index.
    cbBimestre = new QComboBox(grupoAvaliacoes);
    cbBimestre->setObjectName(QStringLiteral("cbBimestre"));
    cbBimestre->setEditable(true);
    cbBimestre->setInsertPolicy(QComboBox::NoInsert);
    cbBimestre->setMinimumWidth(200);
    auto *rotuloBimestre = new QLabel(QStringLiteral("Selecione o bimestre"), grupoAvaliacoes);
    rotuloBimestre->setBuddy(cbBimestre);
    sbPesquisarAvaliacoes =
        Controles::botao(grupoAvaliacoes, QStringLiteral("sbPesquisarAvaliacoes"), QStringLiteral("Pesquisar"));
    sbPesquisarAvaliacoes->setToolTip(QStringLiteral("Pesquisar as avaliações do bimestre"));
    busca->addWidget(rotuloBimestre);
    busca->addWidget(cbBimestre);
    busca->addWidget(sbPesquisarAvaliacoes);
    busca->addStretch();
    la->addLayout(busca);
    dsAvaliacoes = new GridModel(nullptr, this);
    dsAvaliacoes->setObjectName(QStringLiteral("dsAvaliacoes"));
    DBGrid3 = grade(grupoAvaliacoes, "DBGrid3", dsAvaliacoes, this);
    la->addWidget(DBGrid3);
    layout->addWidget(grupoAvaliacoes, 2);

    const BotoesRodape botao(Panel2, layoutBotoes());
    SpeedButton1 =
        botao(QStringLiteral("Exportar"), "SpeedButton1", QStringLiteral("Exporta os registros para o Excel"));
    SpeedButton2 = botao(QStringLiteral("Imprimir"), "SpeedButton2", QStringLiteral("Imprimir os dados selecionados"));
    // This model has no grid on the form. FormShow uses it to load the company data that imprimir
    // later hands to the report.
    dsEmpresa = new GridModel(nullptr, this);

    conectar(sbSelecionarAluno, &QPushButton::clicked, this, [this] { selecionarAluno(); });
    conectar(edtMatricula, &QLineEdit::returnPressed, this, [this] { pesquisarMatricula(); });

    conectar(sbPesquisarAvaliacoes, &QPushButton::clicked, this, [this] { pesquisarAvaliacoes(); });
    conectar(sbCalcular, &QPushButton::clicked, this, [this] { calcularMedia(); });
    conectar(sbGravar, &QPushButton::clicked, this, [this] { gravar(); });
    conectar(sbEditar, &QPushButton::clicked, this, [this] { editar(); });
    conectar(sbExcluir, &QPushButton::clicked, this, [this] { excluir(); });
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { FEntityMedia->exportar(); });
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] { imprimir(); });

    // The entity is created after the widgets because the handlers connected below call
    // preencherCampos, which writes to the edit fields. The click handlers above reach it through
    // this, so they see it once it is set.
    FEntityMedia = TClasseEntityMediaAluno::New();
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    DataSet &ds = FEntityMedia->dados();
    // Both signals are needed: one follows the cursor from row to row, the other the start and end
    // of an insert or edit. Each refill overwrites whatever the fields held.
    conectar(&ds, &DataSet::currentChanged, this, [this] { preencherCampos(); });
    conectar(&ds, &DataSet::stateChanged, this, [this] { preencherCampos(); });
    estado(QStringLiteral("cancelar"));
}

TFormMediaAluno::~TFormMediaAluno() = default;

// Enables the five buttons according to the step just taken. The flags in the table are
// positional, in the order of the comment below. "novo" and "editar" are the two steps that enable
// "Gravar", and edicaoPendente and eventFilter read that button as the sign of an open edit, so a
// new step must set its flag accordingly.
void TFormMediaAluno::estado(const QString &chave)
{
    // "Calcular média", "Gravar", "Editar", "Excluir", "Cancelar".
    static const QHash<QString, std::array<bool, 5>> estados{
        {QStringLiteral("novo"), {false, true, false, false, true}},
        {QStringLiteral("salvar"), {true, false, true, true, false}},
        {QStringLiteral("editar"), {false, true, false, false, true}},
        {QStringLiteral("excluir"), {true, false, false, false, false}},
        {QStringLiteral("cancelar"), {true, false, false, false, false}},
    };
    // A key that is not in the table yields an array of five false values, which would disable all
    // the buttons without any error.
    const auto e = estados.value(chave);
    // Must keep the order of the flags in the table above, since the two are matched by index.
    QPushButton *const botoes[] = {sbCalcular, sbGravar, sbEditar, sbExcluir, sbCancelar};
    for (size_t i = 0; i < 5; ++i)
        botoes[i]->setEnabled(e[i]);
}

// The button itself is the record of a pending edit; no separate flag is kept, so "Gravar" should
// be enabled only through estado.
bool TFormMediaAluno::edicaoPendente() const { return sbGravar->isEnabled(); }

void TFormMediaAluno::FormShow()
{
    TFormModeloBase::FormShow();
    // Empty until a student is chosen: no other student's average in sight.
    FEntityMedia->getCampo(QStringLiteral("MATRICULA")).getValor(QStringLiteral("0")).sqlPesquisaEstatica().listarGrid(
        DataSource1);
    // The bimester choices and the marks grid are prepared once the averages list is open. The
    // last two calls then bring fields and buttons to the state of a form with no student.
    FEntityMedia->selecionarBimestre(cbBimestre);
    FEntityMedia->listarAvaliacoes(dsAvaliacoes);
    FEntityEmpresa->listarGrid(dsEmpresa);
    preencherCampos();
    estado(QStringLiteral("cancelar"));
}

// Copies the current row into the fields. It runs from the dataset's signals and is also called
// directly after a new list is opened. It only reads the dataset, so it can run in any state.
void TFormMediaAluno::preencherCampos()
{
    DataSet &ds = FEntityMedia->dados();
    // True for a stored row and also for one still being typed, so a fresh insert shows its own
    // values too. Without a row the numeric fields show the text for 0 and the others are emptied.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto numero = [&](const QString &coluna) {
        return NumeroNotas::texto(linha ? ds.fieldByName(coluna).asFloat() : 0.0);
    };
    auto texto = [&](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    edtMedia->setText(numero(Tab::MEDIA_ALUNO::MEDIA));
    edtRecuperacao->setText(numero(Tab::MEDIA_ALUNO::RECUPERACAO));
    edtSegundaChance->setText(numero(Tab::MEDIA_ALUNO::SEGUNDA_CHANCE));
    edtMediaFinal->setText(numero(Tab::MEDIA_ALUNO::MEDIA_FINAL));
    edtBimestre->setText(texto(Tab::MEDIA_ALUNO::BIMESTRE));
    edtSituacao->setCurrentText(texto(Tab::MEDIA_ALUNO::SITUACAO));
    edtProfessor->setText(texto(Tab::MEDIA_ALUNO::PROFESSOR));
}

// Reacts to the mouse release on the grids' viewports, because an item view receives its mouse
// events there and not on the view itself. The event is still passed on to the base class, so the
// grids keep their normal behaviour.
bool TFormMediaAluno::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == DBGrid1->viewport())
            Sinais::executar(this, [this] { clicarModulo(); });
        else if (watched == DBGrid2->viewport() && !sbGravar->isEnabled()) {
            // "Editar" and "Excluir" need a row to act on, so a click in an empty grid disables
            // them. The test of "Gravar" above keeps a click from enabling them in the middle of
            // an edit.
            const bool linhas = !FEntityMedia->dados().isEmpty();
            sbEditar->setEnabled(linhas);
            sbExcluir->setEnabled(linhas);
        }
    }
    return TFormModeloBase::eventFilter(watched, event);
}

// Reads a column of the current mark. With the list closed or empty it returns an empty string, so
// the callers that convert an id with toInt get 0 instead of an error.
QString TFormMediaAluno::avaliacao(const QString &coluna) const
{
    SqlDataSet &ds = FEntityMedia->avaliacoes();
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(coluna).asString() : QString();
}

// Joins number and name for the event log: enrolment 15 of "Ana" gives "15 Ana". It reads the
// fields and not the members, which is why gravar first restores the number of the student shown.
QString TFormMediaAluno::alunoDaMedia() const { return edtMatricula->text() + QLatin1Char(' ') + edtAluno->text(); }

int TFormMediaAluno::cursoDaMedia() const
{
    // The average belongs to the marks it averages, whatever was clicked since.
    return FEntityMedia->avaliacoes().isEmpty() ? FCurso : FEntityMedia->buscaAvaliacoes().curso;
}

QString TFormMediaAluno::nomeCursoDaMedia() const
{
    // Makes the same choice as cursoDaMedia, by the same test, so that the id and the name stored
    // together come from the same source.
    return FEntityMedia->avaliacoes().isEmpty() ? FNomeCurso : avaliacao(Tab::AVALIACOES::CURSO);
}

// Lets the user pick a student in the search dialog. An open edit is dropped before the dialog
// appears, so it is lost even if the dialog is closed without a choice. In that case the student
// stays as he was and only the marks list is emptied.
void TFormMediaAluno::selecionarAluno()
{
    DataSet &ds = FEntityMedia->dados();
    if (ds.state() != DataSet::State::Browse) {
        FEntityMedia->cancelar();
        estado(QStringLiteral("cancelar"));
    }
    {
        TFormLocalizarRegistro janela(this);
        janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
            QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
        janela.exec();
        // 0 is the dialog's answer for no choice; any other code is the student's id.
        if (janela.retornarCdigo() != 0) {
            mostrarMatricula(janela.retornarCdigo(), janela.retornarMatricula(), janela.retornarNome());
            return;
        }
    }
    FEntityMedia->selecionarAvaliacoes(0, QString(), 0).listarAvaliacoes(dsAvaliacoes);
}

// Finds the student by enrolment number. A pending edit is cancelled only after the number has
// been found, so a failed search leaves it as it was. The checks have no return after
// Recusa::aviso: the code relies on that call not coming back.
void TFormMediaAluno::pesquisarMatricula()
{
    const QString texto = edtMatricula->text().trimmed();
    if (texto.isEmpty())
        Recusa::aviso(QStringLiteral("ERRO! Informe o número da matrícula"), edtMatricula);
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ID_ALUNO, NOME_ALUNO from MATRICULA where ID = :ID"));
    ds.setParam(QStringLiteral("ID"), texto.toInt());
    ds.open();
    if (ds.isEmpty()) {
        // Selected before the message, since nothing after the refusal runs; the next number typed
        // then replaces the wrong one.
        edtMatricula->selectAll();
        Recusa::aviso(QStringLiteral("ATENÇÃO! Nenhuma matrícula encontrada com o número %1").arg(texto), edtMatricula);
    }
    // Both values are taken into local variables before the query is closed.
    const int aluno = ds.fieldByName(Tab::MATRICULA::ID_ALUNO).asInteger();
    const QString nome = ds.fieldByName(Tab::MATRICULA::NOME_ALUNO).asString();
    ds.close();
    DataSet &medias = FEntityMedia->dados();
    if (medias.state() != DataSet::State::Browse) {
        FEntityMedia->cancelar();
        estado(QStringLiteral("cancelar"));
    }
    mostrarMatricula(aluno, texto.toInt(), nome);
}

// Common end of both searches: stores the choice in the members and reloads everything that
// depends on it. Callers bring the averages dataset back to browsing first, because the list is
// reopened here.
void TFormMediaAluno::mostrarMatricula(int aluno, int matricula, const QString &nome)
{
    // The enrolment's status is not asked: averages of any enrolment.
    FCodAluno = aluno;
    FMatricula = matricula;
    Faluno = nome;
    edtMatricula->setText(QString::number(FMatricula));
    edtAluno->setText(Faluno);
    FEntityMedia->selecionarModulos(dsModulos, FMatricula);
    FEntityMedia->getCampo(QStringLiteral("MATRICULA"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource1);
    preencherCampos();
    // Selecting with zeros empties the marks. Otherwise avaliacao and cursoDaMedia would go on
    // answering with the marks of the student shown before.
    FEntityMedia->selecionarAvaliacoes(0, QString(), 0).listarAvaliacoes(dsAvaliacoes);
}

// Remembers id and name of the module under the cursor. They serve as the filter in
// pesquisarAvaliacoes and as the fallback whenever no marks are listed; the marks grid itself does
// not change until the next search.
void TFormMediaAluno::clicarModulo()
{
    SqlDataSet &modulos = FEntityMedia->modulos();
    if (!modulos.active() || modulos.isEmpty())
        Recusa::aviso(QStringLiteral("AVISO! Não há modulos / cursos para serem selecionados"));
    FCurso = modulos.fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).asInteger();
    FNomeCurso = modulos.fieldByName(Tab::MATRICULA_MODULO::MODULO).asString();
}

// Needs three choices, checked in the order in which the user makes them: student, module,
// bimester. The search made here is also what buscaAvaliacoes returns afterwards, so it fixes
// which average calcularMedia and gravar work on.
void TFormMediaAluno::pesquisarAvaliacoes()
{
    if (FMatricula == 0)
        Recusa::aviso(QStringLiteral("ERRO! Selecione um aluno antes"));
    if (FCurso == 0)
        Recusa::aviso(QStringLiteral("ERRO! Selecione um modulo / curso antes"));
    if (cbBimestre->currentText().isEmpty())
        Recusa::aviso(QStringLiteral("ERRO! Selecione um Bimestre"), cbBimestre);
    FEntityMedia->selecionarAvaliacoes(FMatricula, cbBimestre->currentText(), FCurso).listarAvaliacoes(dsAvaliacoes);
}

// Calculates first, then opens the row that will receive the result: the stored one if enrolment,
// module and bimester already have an average, otherwise a new one. Nothing is saved here; the
// result waits in the fields for "Gravar" or "Cancelar".
void TFormMediaAluno::calcularMedia()
{
    if (FCurso == 0)
        Recusa::aviso(QStringLiteral("ERRO! Selecione o Curso / Modulo com atividades para o cálculo das medias"));
    // Refused without usable settings before any row is touched.
    FEntityMedia->calcularMedia();
    // The stored average of the marks listed (of their enrolment, module and
    // bimester), else of the module clicked and the bimester chosen.
    const bool listadas = !FEntityMedia->avaliacoes().isEmpty();
    // Example: marks of module 3 are listed and the user then clicks module 7. FCurso is now 7,
    // but the search still says 3, and the average is looked up under 3.
    const iMediaAlunos::Busca busca = FEntityMedia->buscaAvaliacoes();
    const int matricula = listadas ? busca.matricula : FMatricula;
    const int curso = listadas ? busca.curso : FCurso;
    const QString bimestre = listadas ? busca.bimestre : cbBimestre->currentText();
    DataSet &ds = FEntityMedia->dados();
    // A row still open is abandoned first, so that the locate and the new edit or insert below
    // start from a browsing dataset.
    if (ds.state() != DataSet::State::Browse)
        FEntityMedia->cancelar();
    if (FEntityMedia->verificarMedia(matricula, curso, bimestre)) {
        // idMedia refers to the row found by the verificarMedia call just made, so it has to be
        // read before another lookup.
        const int id = FEntityMedia->idMedia();
        if (!ds.locate(QStringLiteral("ID"), id)) {
            // Stored since the list was read (or outside it): list the enrolment again.
            FEntityMedia->getCampo(QStringLiteral("MATRICULA"))
                .getValor(QString::number(matricula))
                .sqlPesquisaEstatica()
                .listarGrid(DataSource1);
            if (!ds.locate(QStringLiteral("ID"), id))
                throw Exception(QStringLiteral("ATENÇÃO! A média deste aluno foi excluída em outro computador. "
                                               "Calcule a média novamente."));
        }
        // Edits the current row, which is why the locate above must have succeeded: otherwise the
        // result would go into whichever row the cursor was on.
        FEntityMedia->editar();
    } else {
        FEntityMedia->inserir();
    }
    registrarEvento(QStringLiteral("Preparando para editar média da Matrícula: ") + alunoDaMedia()
        + QStringLiteral(" Modulo / Curso: ") + avaliacao(Tab::AVALIACOES::CURSO));
    // The fields are set only now because editar and inserir change the dataset's state, and that
    // signal makes preencherCampos overwrite them. The final average starts out equal to the
    // calculated one; recovery and second chance keep what the row holds.
    const QString media = NumeroNotas::texto(FEntityMedia->mediarObtida());
    edtMedia->setText(media);
    edtMediaFinal->setText(media);
    edtSituacao->setCurrentText(FEntityMedia->arpovado());
    edtBimestre->setText(avaliacao(Tab::AVALIACOES::BIMESTRE));
    edtProfessor->setText(avaliacao(Tab::AVALIACOES::PROFESSOR));
    estado(QStringLiteral("novo"));
    lblMedias->setText(QStringLiteral("Médias -> Calcular a média do aluno"));
}

// Writes the fields into the open row, refuses a duplicate, then saves row and log line in one
// transaction. The commit is the last step in the block, so it is reached only when none of the
// earlier ones has raised an error.
void TFormMediaAluno::gravar()
{
    // A number typed without Enter is no choice: the average is the shown
    // student's enrolment's.
    if (FMatricula != 0)
        edtMatricula->setText(QString::number(FMatricula));
    DataSet &ds = FEntityMedia->dados();
    // Taken once, so that the module id stored and the one used in the duplicate check are the
    // same.
    const int curso = cursoDaMedia();
    {
        Database::Transaction operacao;
        FEntityMedia->getID_ALUNO(FCodAluno)
            .getMATRICULA(edtMatricula)
            .getNOME_ALUNO(edtAluno)
            .getID_CURSO(curso)
            .getCURSO(nomeCursoDaMedia())
            .getID_PACOTE(avaliacao(Tab::AVALIACOES::ID_PACOTE).toInt())
            .getPACOTE(avaliacao(Tab::AVALIACOES::PACOTE))
            .getBIMESTRE(edtBimestre)
            .getMEDIA(edtMedia)
            .getRECUPERACAO(edtRecuperacao)
            .getSEGUNDA_CHANCE(edtSegundaChance)
            .getMEDIA_FINAL(edtMediaFinal)
            .getSITUACAO(edtSituacao)
            .getID_PROFESSOR(avaliacao(Tab::AVALIACOES::ID_PROFESSOR).toInt())
            .getPROFESSOR(edtProfessor);
        // One average per enrolment, module and bimester: another row of the
        // same three (stored meanwhile at another desk, or a bimester typed)
        // is not overwritten nor doubled.
        const int atual = ds.state() == DataSet::State::Insert ? 0 : ds.fieldByName(Tab::MEDIA_ALUNO::ID).asInteger();
        // A new row has atual 0, so an average already stored for the three values blocks it. When
        // row 12 is edited, finding 12 is the row itself and passes, while finding 15 is refused.
        // The lookup must stay on the left of the && because idMedia reads its result.
        if (FEntityMedia->verificarMedia(edtMatricula->text().trimmed().toInt(), curso, edtBimestre->text())
            && FEntityMedia->idMedia() != atual)
            Recusa::aviso(QStringLiteral("ATENÇÃO! Já existe uma média desta matrícula para este modulo / curso e "
                                         "bimestre. Calcule a média novamente."));
        FEntityMedia->gravar();
        registrarEvento(QStringLiteral("Salvou / Editou a média da Matrícula: ") + alunoDaMedia()
            + QStringLiteral(" Modulo / Curso: ") + ds.fieldByName(Tab::MEDIA_ALUNO::CURSO).asString());
        operacao.commit();
    }
    // Buttons and label change only after the commit; if saving fails, "Gravar" stays enabled and
    // the edit can be tried again or cancelled.
    estado(QStringLiteral("salvar"));
    lblMedias->setText(QStringLiteral("Médias -> Média do aluno calculada"));
}

// Opens the current average for editing. The state change refills the fields from the row, so
// editing starts from the stored values, without a new calculation.
void TFormMediaAluno::editar()
{
    DataSet &ds = FEntityMedia->dados();
    FEntityMedia->editar();
    estado(QStringLiteral("editar"));
    lblMedias->setText(QStringLiteral("Médias -> Editando a média do aluno"));
    registrarEvento(QStringLiteral("Preparando para editar média da Matrícula: ") + alunoDaMedia()
        + QStringLiteral(" Modulo / Curso: ")
        + (ds.isEmpty() ? QString() : ds.fieldByName(Tab::MEDIA_ALUNO::CURSO).asString()));
}

void TFormMediaAluno::excluir()
{
    // The texts for the log are taken before the deletion, which moves the cursor and may refill
    // the fields.
    const QString aluno = alunoDaMedia();
    const QString curso = avaliacao(Tab::AVALIACOES::CURSO);
    // The question first, then one operation: the row and its log line.
    if (!FEntityMedia->opConfirmarExclusao())
        return;
    bool excluiu = false;
    {
        Database::Transaction operacao;
        // The log line is written only if a row was really deleted. If none was, the transaction
        // ends with nothing to store and the method leaves buttons and label as they are.
        excluiu = FEntityMedia->opExcluir();
        if (excluiu)
            registrarEvento(
                QStringLiteral("Excluiu a média da Matrícula: ") + aluno + QStringLiteral(" Modulo / Curso: ") + curso);
        operacao.commit();
    }
    if (!excluiu)
        return;
    estado(QStringLiteral("excluir"));
    lblMedias->setText(QStringLiteral("Médias -> Média excluída"));
}

// Drops the open insert or edit. The entity goes first: its state change restores the fields from
// the row, and then the buttons and the status text return to rest.
void TFormMediaAluno::cancelar()
{
    FEntityMedia->cancelar();
    estado(QStringLiteral("cancelar"));
    lblMedias->setText(kStatus);
}

void TFormMediaAluno::imprimir()
{
    Relatorio relatorio(QStringLiteral("medias"));
    // Binds the same averages dataset that the grid shows, so the report covers the enrolment
    // currently listed, together with the company data loaded in FormShow.
    relatorio.vincular(QStringLiteral("frxDB_Medias"), &FEntityMedia->dados())
        .vincular(QStringLiteral("frxDB_Empresa"), &FEntityEmpresa->dados());
    relatorio.visualizar(this);
}
