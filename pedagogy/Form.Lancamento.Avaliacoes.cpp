/*
 * Registers students' evaluations: who, which course, the mark, when, by which teacher, in which
 * period and with what result. Lookups fill visible boxes and also codes held in members
 * (FCodAluno, FCodCurso, FCodProfessor, FCodPacote), and gravarRegistro writes both, so each pair
 * must change together. Leaving the mark box derives the result from the pass mark. A completed
 * save is remembered so that its data can start the next evaluation. A second entity holds one
 * enrolment's history for printing, refreshed when a student is chosen, a search runs or a grid
 * row is clicked.
 */
#include "Form.Lancamento.Avaliacoes.h"
#include "Botoes.Rodape.h"
#include "Campo.Com.Botao.h"
#include "Classe.Configurar.Notas.h"
#include "Classe.Entity.Cadastrar.Avaliacaoes.Aluno.h"
#include "Classe.Relatorio.Visualizar.Dados.Alunos.Historico.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Form.Localizar.h"
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "Leitura.Linha.h"
#include "Money.h"
#include "Numero.Notas.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAprovado = QStringLiteral("APROVADO");
const QString kReprovado = QStringLiteral("REPROVADO");
} // namespace

TformLancamentoDeAvaliacoes::TformLancamentoDeAvaliacoes(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("formLancamentoDeAvaliacoes"));
    setWindowTitle(QStringLiteral("Lançamento de avaliações"));
    resize(860, 640);
    const Colunas::Tabela &tabela = TClasseEntityAvaliacoesAluno::colunas();
    // The explicit return type keeps this a reference to the table's own column; a plain lambda
    // would deduce a value and copy it.
    auto coluna = [&tabela](const char *nome) -> const Colunas::Coluna & { return tabela[QString::fromLatin1(nome)]; };

    edtNomeAluno =
        campoComBotao(QStringLiteral("Aluno"), QStringLiteral("edtNomeAluno"), QStringLiteral("sbPesquisarAluno"),
            QStringLiteral("Pesquisar aluno"), &sbPesquisarAluno, coluna("ALUNO"), false);
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"));
    edtCurso = campoComBotao(QStringLiteral("Curso"), QStringLiteral("edtCurso"), QStringLiteral("sbPesquisarCurso"),
        QStringLiteral("Selecionar o curso / módulo da matrícula"), &sbPesquisarCurso, coluna("CURSO"), true);
    edtAvaliacao =
        adicionarCampo(QStringLiteral("Avaliação"), QStringLiteral("edtAvaliacao"), coluna("AVALIACAO"), true);
    edtNota = adicionarCampo(QStringLiteral("Nota"), QStringLiteral("edtNota"));
    // eventFilter needs to see these two boxes: the mark's keys and focus lead to conferirNota,
    // and the evaluation's focus selects its text.
    edtNota->installEventFilter(this);
    edtAvaliacao->installEventFilter(this);
    edtDataAvaliacao = new TEditData;
    edtDataAvaliacao->setObjectName(QStringLiteral("edtDataAvaliacao"));
    edtDataAvaliacao->setCalendarPopup(true);
    adicionarControle(QStringLiteral("Data de avaliação"), edtDataAvaliacao);
    edtHoraAvaliacao = adicionarCampo(QStringLiteral("Horário de avaliação"), QStringLiteral("edtHoraAvaliacao"));
    edtHoraAvaliacao->setInputMask(QStringLiteral("00:00:00; "));
    edtProfessor = campoComBotao(QStringLiteral("Professor(a)"), QStringLiteral("edtProfessor"),
        QStringLiteral("sbPesquisarProfessor"), QStringLiteral("Pesquisar professor(a)"), &sbPesquisarProfessor,
        coluna("PROFESSOR"), false);
    edtBimestre = new QComboBox;
    edtBimestre->setObjectName(QStringLiteral("edtBimestre"));
    edtBimestre->setEditable(true);
    edtBimestre->setInsertPolicy(QComboBox::NoInsert);
    Colunas::limitar(edtBimestre->lineEdit(), coluna("BIMESTRE"));
    adicionarControle(QStringLiteral("Período"), edtBimestre);
    edtPacote = adicionarCampo(QStringLiteral("Pacote"), QStringLiteral("edtPacote"), coluna("PACOTE"));
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), coluna("OBSERVACAO"));
    edtSituacao = new QComboBox;
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->setEditable(true);
    edtSituacao->setInsertPolicy(QComboBox::NoInsert);
    // conferirNota picks by position, so APROVADO must stay at index 0 and REPROVADO at 1. Further
    // results belong after them.
    edtSituacao->addItems({kAprovado, kReprovado, QStringLiteral("RECUPERAÇÃO"), QStringLiteral("REPETIU"),
        QStringLiteral("SEGUNDA CHANCE")});
    edtSituacao->setCurrentIndex(-1);
    Colunas::limitar(edtSituacao->lineEdit(), coluna("SITUACAO"));
    Colunas::emMaiusculas(edtSituacao->lineEdit());
    adicionarControle(QStringLiteral("Situação"), edtSituacao);
    definirPrimeiroCampo(edtNomeAluno);

    // pesquisar maps the chosen position to a column through its own array, in this same order; a
    // change here must be made there too.
    definirPesquisa({{QStringLiteral("Cód. Aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matrícula"), QStringLiteral("MATRICULA")}, {QStringLiteral("Nome"), QStringLiteral("ALUNO")}});
    // Index 2 is the name, so a search goes by ALUNO until another item is chosen.
    cbPesquisar->setCurrentIndex(2);
    ocultarImprimir(); // the window prints through its own panel

    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::SemEnter | BotoesRodape::SemFoco);
    sbRepetir = botao(
        QStringLiteral("Repetir dados do aluno "), "sbRepetir", QStringLiteral("Repitir os dados da última avaliação"));
    sbImpressoes = botao(QStringLiteral("Impressões"), "sbImpressoes");

    pnlImpressoes = new QWidget(corpo());
    pnlImpressoes->setObjectName(QStringLiteral("pnlImpressoes"));
    auto *impressoes = new QHBoxLayout(pnlImpressoes);
    impressoes->setContentsMargins(0, 0, 0, 0);
    sbImprimirHistorico =
        Controles::botao(pnlImpressoes, QStringLiteral("sbImprimirHistorico"), QStringLiteral("Imprimir histórico"));
    sbImprimirAvaliacao =
        Controles::botao(pnlImpressoes, QStringLiteral("sbImprimirAvaliacao"), QStringLiteral("Imprimir avaliação"));
    sbOcultarImpressoes =
        Controles::botao(pnlImpressoes, QStringLiteral("sbOcultarImpressoes"), QStringLiteral("Ocultar"));
    sbOcultarImpressoes->setToolTip(QStringLiteral("Ocultar as impressões"));
    impressoes->addStretch();
    impressoes->addWidget(sbImprimirHistorico);
    impressoes->addWidget(sbImprimirAvaliacao);
    impressoes->addWidget(sbOcultarImpressoes);
    // The cast is unchecked and relies on the body's layout being a QBoxLayout. Added last, the
    // panel goes below what the body already holds, and it stays hidden until sbImpressoes shows
    // it.
    static_cast<QBoxLayout *>(corpo()->layout())->addWidget(pnlImpressoes);
    pnlImpressoes->hide();

    conectar(sbPesquisarAluno, &QToolButton::clicked, this, [this] { localizarAluno(); });
    conectar(sbPesquisarProfessor, &QToolButton::clicked, this, [this] { localizarProfessor(); });
    conectar(sbPesquisarCurso, &QToolButton::clicked, this, [this] { escolherCurso(); });
    conectar(sbRepetir, &QPushButton::clicked, this, [this] { repetirDados(); });
    conectar(
        sbImpressoes, &QPushButton::clicked, this, [this] { pnlImpressoes->setVisible(!pnlImpressoes->isVisible()); });
    conectar(sbOcultarImpressoes, &QPushButton::clicked, this, [this] { pnlImpressoes->hide(); });
    conectar(sbImprimirAvaliacao, &QPushButton::clicked, this, [this] { imprimirAvaliacoes(); });
    conectar(sbImprimirHistorico, &QPushButton::clicked, this, [this] { imprimirHistorico(); });

    FentityAvaliacoes = TClasseEntityAvaliacoesAluno::New();
    // The pass mark is the one in force when the window opens.
    FEntityNotas = TClasseEntityConfigurarNotas::New();
    // Holds the history of one enrolment at a time, apart from the evaluations list. lerHistorico
    // decides which, and imprimirHistorico prints it.
    FEntityDadosAlunos = TEntityVisualizarDadosAlunosHitorico::New();
    // Only the evaluations entity is bound to the base form; the other two are read by this
    // window's own methods.
    vincularEntidade(FentityAvaliacoes.get());
}

TformLancamentoDeAvaliacoes::~TformLancamentoDeAvaliacoes() = default;

// Builds a box and its search button inside one row widget, returns the box and hands the button
// back through the pointer argument. The column supplies the limit on what may be typed.
QLineEdit *TformLancamentoDeAvaliacoes::campoComBotao(const QString &rotulo, const QString &nome,
    const QString &nomeBotao, const QString &dica, QToolButton **botao, const Colunas::Coluna &coluna,
    bool emMaiusculas)
{
    auto *linha = new QWidget;
    QLineEdit *edit = Pedagogia::campoComBotao(linha, nome, nomeBotao, dica, botao);
    Colunas::limitar(edit, coluna);
    if (emMaiusculas)
        maiusculas(edit);
    // The control added is the row, which is only a container, so the label's buddy is set to the
    // box for its shortcut to reach something that can be typed in.
    adicionarControle(rotulo, linha)->setBuddy(edit);
    return edit;
}

void TformLancamentoDeAvaliacoes::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // The periods the school set, newest first; any other may be typed.
    SqlDataSet periodos;
    periodos.setSQL(QStringLiteral("select BIMESTRE from BIMESTRE order by ID desc"));
    periodos.open();
    for (periodos.first(); !periodos.eof(); periodos.next())
        edtBimestre->addItem(periodos.fieldByName(Tab::BIMESTRE::BIMESTRE).asString());
    periodos.close();
    // The first item added became the current one; clearing it keeps the newest period from
    // looking like part of an evaluation. This comes before preencherCampos, which then puts in
    // the row's own period.
    edtBimestre->setCurrentIndex(-1);
    FentityAvaliacoes->listarGrid(DataSource1);
    preencherCampos();
    SearchBox2->setFocus();
}

void TformLancamentoDeAvaliacoes::preencherCampos()
{
    DataSet &ds = FentityAvaliacoes->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto texto = [&](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    // Without a row the texts become empty and the numbers 0, so the enrolment box shows "0" and
    // the four hidden codes are reset along with their boxes. A code left over here would be saved
    // beside another name.
    auto inteiro = [&](const QString &coluna) { return linha ? ds.fieldByName(coluna).asInteger() : 0; };
    edtNomeAluno->setText(texto(Tab::AVALIACOES::ALUNO));
    edtMatricula->setText(QString::number(inteiro(Tab::AVALIACOES::MATRICULA)));
    edtCurso->setText(texto(Tab::AVALIACOES::CURSO));
    edtAvaliacao->setText(texto(Tab::AVALIACOES::AVALIACAO));
    edtNota->setText(NumeroNotas::texto(linha ? ds.fieldByName(Tab::AVALIACOES::NOTA).asMoney().toDouble() : 0.0));
    edtProfessor->setText(texto(Tab::AVALIACOES::PROFESSOR));
    edtBimestre->setCurrentText(texto(Tab::AVALIACOES::BIMESTRE));
    edtPacote->setText(texto(Tab::AVALIACOES::PACOTE));
    edtSituacao->setCurrentText(texto(Tab::AVALIACOES::SITUACAO));
    edtObservacao->setText(texto(Tab::AVALIACOES::OBSERVACAO));
    FCodAluno = inteiro(Tab::AVALIACOES::ID_ALUNO);
    FCodCurso = inteiro(Tab::AVALIACOES::ID_CURSO);
    FCodProfessor = inteiro(Tab::AVALIACOES::ID_PROFESSOR);
    FCodPacote = inteiro(Tab::AVALIACOES::ID_PACOTE);
    // A row without a date leaves the date and time boxes as they are.
    if (!linha)
        return;
    // Two values count as no date: null and 30/12/1899. Either one returns early, and the time is
    // skipped with it, even if the row has one.
    const Field &dia = ds.fieldByName(Tab::AVALIACOES::DATA_AVALIACAO);
    if (dia.isNull() || dia.asDate() == QDate(1899, 12, 30))
        return;
    edtDataAvaliacao->setDate(dia.asDate());
    edtHoraAvaliacao->setText(
        ds.fieldByName(Tab::AVALIACOES::HORA_AVALIACAO).asTime().toString(QStringLiteral("HH:mm:ss")));
}

QString TformLancamentoDeAvaliacoes::alunoDaAvaliacao() const
{
    // Names the evaluation in the event log: enrolment 15 and name ANA give "15 ANA". It reads the
    // boxes, so it reflects what they show at the moment of the call.
    return edtMatricula->text() + QLatin1Char(' ') + edtNomeAluno->text();
}

void TformLancamentoDeAvaliacoes::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtNomeAluno->setFocus();
    // preencherCampos leaves date and time alone when there is none to show, so they are emptied
    // here; otherwise a new evaluation would begin with those of the row last viewed.
    edtDataAvaliacao->clear();
    edtHoraAvaliacao->clear();
    registrarEvento(QStringLiteral("Preparando para inseir um nova avaliação"));
}

void TformLancamentoDeAvaliacoes::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomeAluno->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar a avaliação do aluno: ") + alunoDaAvaliacao());
}

void TformLancamentoDeAvaliacoes::gravarRegistro()
{
    // Despite their names, the get methods pass values to the entity, and gravar at the end of the
    // chain writes them. Codes come from the members and texts from the boxes.
    FentityAvaliacoes->getID_ALUNO(FCodAluno)
        .getMATRICULA(edtMatricula)
        .getALUNO(edtNomeAluno)
        .getID_CURSO(FCodCurso)
        .getCURSO(edtCurso)
        .getAVALIACAO(edtAvaliacao)
        .getNOTA(edtNota)
        .getDATA_AVALIACAO(edtDataAvaliacao)
        .getHORA_AVALIACAO(edtHoraAvaliacao)
        .getID_PROFESSOR(FCodProfessor)
        .getPROFESSOR(edtProfessor)
        .getBIMESTRE(edtBimestre)
        .getID_PACOTE(FCodPacote)
        .getPACOTE(edtPacote)
        .getOBSERVACAO(edtObservacao)
        .getSITUACAO(edtSituacao)
        .gravar();
    // What the next evaluation may repeat, as the window held it; kept once
    // the save is committed.
    TReutilizarDadosAvaliacaoAluno &r = m_salvando;
    // Filled in m_salvando, a staging copy, and not yet in FEntityReutilizar, because the base's
    // save is still under way here. The result (SITUACAO) is not among the values kept.
    r.ID_ALUNO = FCodAluno;
    r.MATRICULA = edtMatricula->text().trimmed().toInt();
    r.ALUNO = edtNomeAluno->text();
    r.ID_CURSO = FCodCurso;
    r.CURSO = edtCurso->text();
    r.AVALIACAO = edtAvaliacao->text();
    NumeroNotas::ler(edtNota->text(), &r.NOTA);
    r.DATA_AVALIACAO = edtDataAvaliacao->date();
    // An incomplete time, such as "14:3:", does not match the format and gives an invalid QTime.
    // Turned back into text by repetirDados, that is an empty string, so the box comes back blank.
    r.HORA_AVALIACAO = QTime::fromString(edtHoraAvaliacao->text(), QStringLiteral("HH:mm:ss"));
    r.ID_PROFESSOR = FCodProfessor;
    r.PROFESSOR = edtProfessor->text();
    r.BIMESTRE = edtBimestre->currentText();
    r.ID_PACOTE = FCodPacote;
    r.PACOTE = edtPacote->text();
    r.OBSERVACAO = edtObservacao->text();
    registrarEvento(QStringLiteral("Salvou / Editou uma avaliação para o aluno: ") + QString::number(r.MATRICULA)
        + QLatin1Char(' ') + r.ALUNO);
}

void TformLancamentoDeAvaliacoes::sbSalvarClick()
{
    // A refused or failed save ends inside: the holder keeps what it had.
    TFormModeloBaseCadastros::sbSalvarClick();
    // Reached only when the base's save returns normally, which is what makes the staged copy fit
    // to repeat.
    FEntityReutilizar = m_salvando;
}

void TformLancamentoDeAvaliacoes::sbExcluirClick()
{
    // Taken before the deletion, since the boxes may show another row by the time the event is
    // written.
    const QString aluno = alunoDaAvaliacao();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu a avaliação do aluno: ") + aluno); });
}

void TformLancamentoDeAvaliacoes::lerHistorico(int matricula)
{
    // Reloads the history entity for this enrolment. Its two datasets, the student's data and the
    // subjects, are the ones imprimirHistorico binds.
    FEntityDadosAlunos->getValor(matricula).sqlPesquisar();
}

void TformLancamentoDeAvaliacoes::pesquisar()
{
    if (SearchBox2->text().isEmpty())
        return;
    static const QString colunas[] = {QStringLiteral("ID_ALUNO"), QStringLiteral("MATRICULA"), QStringLiteral("ALUNO")};
    // With no item chosen there is no column, and the query refuses the search.
    const int item = cbPesquisar->currentIndex();
    // The range test covers both -1, when nothing is chosen, and a position beyond the array. Item
    // 1, for example, gives MATRICULA.
    const QString campo = item >= 0 && item < 3 ? colunas[item] : QString();
    FentityAvaliacoes->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisa().listarGrid(DataSource1);
    DataSet &ds = FentityAvaliacoes->dados();
    // A search also moves the history, to the first enrolment found. When nothing is found 0 is
    // passed, so the history does not stay on the student of the search before.
    lerHistorico(ds.isEmpty() ? 0 : ds.fieldByName(Tab::AVALIACOES::MATRICULA).asInteger());
}

bool TformLancamentoDeAvaliacoes::eventFilter(QObject *watched, QEvent *event)
{
    // The base handles the event first and its answer is what gets returned, so the steps below
    // add to its behaviour without swallowing keys, clicks or focus changes.
    const bool resultado = TFormModeloBaseCadastros::eventFilter(watched, event);
    // A click on an evaluation makes its enrolment the history's.
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonRelease && !sbSalvar->isEnabled()) {
        // This happens only while no save is pending, which the disabled sbSalvar shows. During an
        // insert or edit a click in the grid leaves the history where localizarAluno put it.
        DataSet &ds = FentityAvaliacoes->dados();
        if (ds.active() && !ds.isEmpty())
            Sinais::executar(
                this, [this, &ds] { lerHistorico(ds.fieldByName(Tab::AVALIACOES::MATRICULA).asInteger()); });
    }
    // The evaluation starts as the course's name: entering the box selects
    // it, so what is typed replaces it (a click would otherwise put the
    // cursor in it and the typing would be added to the name). Deferred: a
    // click places the cursor after the focus arrives.
    if (watched == edtAvaliacao && event->type() == QEvent::FocusIn && !edtAvaliacao->isReadOnly())
        QTimer::singleShot(0, edtAvaliacao, [e = edtAvaliacao] { e->selectAll(); });
    if (watched == edtNota) {
        const bool enter = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
        // Leaving the mark for another control, not for a box or another window.
        const bool saiu = event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
        // The mark is checked only while it can be saved, so moving through the box when just
        // viewing does not touch the result. The flag stops a second check from starting inside
        // the first, for instance when the warning's box or the setFocus after it moves the focus
        // again.
        if ((enter || saiu) && sbSalvar->isEnabled() && !m_conferindoNota)
            Sinais::executar(this, [this] { conferirNota(); });
    }
    return resultado;
}

void TformLancamentoDeAvaliacoes::conferirNota()
{
    m_conferindoNota = true;
    // Clears the flag on each way out, the early return and an exception included. Left set, it
    // would turn the check off for as long as the window lives.
    struct Fim
    {
        bool &b;
        ~Fim() { b = false; }
    } fim{m_conferindoNota};
    double nota = 0;
    if (!NumeroNotas::ler(edtNota->text(), &nota)) {
        Msg::warning(QStringLiteral("ATENÇÃO! Inseria um nota valida"));
        edtNota->setFocus();
        return;
    }
    // The pass mark itself passes: with 7 in force, 7 selects index 0 (APROVADO) and 6.9 index 1
    // (REPROVADO). A result chosen by hand before this is replaced, so one such as RECUPERAÇÃO has
    // to be picked after leaving the mark.
    edtSituacao->setCurrentIndex(nota >= FEntityNotas->RetornarNotaAprovacao() ? 0 : 1);
}

void TformLancamentoDeAvaliacoes::localizarAluno()
{
    // Only while inserting or editing.
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
        QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
    janela.exec();
    // Marks go to active enrolments only; no choice is no active enrolment.
    if (janela.retornarstatusMatricula() != QLatin1String("ATIVA")) {
        Msg::warning(QStringLiteral("Aviso! A matrícula selecionada não esta ativa"));
        return;
    }
    // Nothing is changed before the status check, so a refused choice leaves the previous student
    // whole. From here name, enrolment, code and package are replaced as a set, and the history
    // follows.
    edtNomeAluno->setText(janela.retornarNome());
    edtMatricula->setText(QString::number(janela.retornarMatricula()));
    FCodAluno = janela.retornarCdigo();
    FCodPacote = FentityAvaliacoes->retornarPacote(janela.retornarMatricula(), edtPacote);
    lerHistorico(janela.retornarMatricula());
}

void TformLancamentoDeAvaliacoes::localizarProfessor()
{
    if (sbNovo->isEnabled())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(
        QStringLiteral("Código"), QStringLiteral("Professor"), QStringLiteral("CADASTRO_PROFESSORES"));
    janela.exec();
    // A code of 0 means no teacher was chosen; the current one is kept, and no warning is given.
    if (janela.retornarCdigo() == 0)
        return;
    FCodProfessor = janela.retornarCdigo();
    edtProfessor->setText(janela.retornarNome());
}

void TformLancamentoDeAvaliacoes::escolherCurso()
{
    // The enrolment box goes in so the picker can work from that enrolment, and the code and
    // course box are handed over to be set. On a confirmed choice the course's name also replaces
    // the evaluation's text, whatever was typed there.
    if (TFormModulosAvaliacoesAluno::escolherCurso(this, edtMatricula, FCodCurso, edtCurso))
        edtAvaliacao->setText(edtCurso->text());
}

void TformLancamentoDeAvaliacoes::repetirDados()
{
    // A student code of 0 marks the holder as empty: it is filled by a save made in this window,
    // not from the rows listed.
    if (FEntityReutilizar.ID_ALUNO == 0) {
        Msg::warning(QStringLiteral("AVISO! Não há nenhum dado na memória"));
        return;
    }
    // A new evaluation, as Novo starts it; none while another is pending.
    if (!sbNovo->isEnabled())
        return;
    // Must come before the values are put in, because starting a new evaluation clears boxes such
    // as date and time. Calling it here also gives the same buttons and log entry as Novo.
    sbNovoClick();
    const TReutilizarDadosAvaliacaoAluno &r = FEntityReutilizar;
    edtMatricula->setText(QString::number(r.MATRICULA));
    edtNomeAluno->setText(r.ALUNO);
    FCodAluno = r.ID_ALUNO;
    FCodCurso = r.ID_CURSO;
    edtCurso->setText(r.CURSO);
    edtAvaliacao->setText(r.AVALIACAO);
    // Setting the text fires neither Enter nor a focus change, so the repeated mark is not
    // compared with the pass mark until the user enters and leaves the box.
    edtNota->setText(NumeroNotas::texto(r.NOTA));
    edtDataAvaliacao->setDate(r.DATA_AVALIACAO);
    edtHoraAvaliacao->setText(r.HORA_AVALIACAO.toString(QStringLiteral("HH:mm:ss")));
    FCodProfessor = r.ID_PROFESSOR;
    edtProfessor->setText(r.PROFESSOR);
    edtBimestre->setCurrentText(r.BIMESTRE);
    FCodPacote = r.ID_PACOTE;
    edtPacote->setText(r.PACOTE);
    edtObservacao->setText(r.OBSERVACAO);
}

void TformLancamentoDeAvaliacoes::imprimirAvaliacoes()
{
    Relatorio relatorio(QStringLiteral("avaliacoes"));
    // Binds the list's own dataset, so after a search the report covers the rows that search
    // returned. The binding name has to match the one used in the report's layout.
    relatorio.vincular(QStringLiteral("frxDBDataset1"), &FentityAvaliacoes->dados());
    relatorio.visualizar(this);
}

void TformLancamentoDeAvaliacoes::imprimirHistorico()
{
    DataSet &ds = FentityAvaliacoes->dados();
    // An empty or closed list prints nothing and shows no message. The test is on the evaluations,
    // while the report itself takes its data from the enrolment lerHistorico read last.
    if (!ds.active() || ds.isEmpty())
        return;
    Relatorio relatorio(QStringLiteral("historico_avaliacoes_alunos"));
    relatorio.vincular(QStringLiteral("frxDB_DadosAlunos"), &FEntityDadosAlunos->dados());
    relatorio.vincular(QStringLiteral("frxDB_Disciplinas"), &FEntityDadosAlunos->disciplinas());
    relatorio.visualizar(this);
}
