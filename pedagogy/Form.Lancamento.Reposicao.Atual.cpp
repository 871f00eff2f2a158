/*
 * Keeps bookings of make-up lessons on top of the base registration window, which supplies the
 * grid, the search and the usual new, edit, save, delete and cancel steps. The boxes show the
 * entity's current row; during an insert or edit two lookup windows fill the student and class
 * boxes, and gravarRegistro hands the result to the entity. An enabled sbSalvar is the sign that
 * an insert or edit is running, and the lookups work only then. The status buttons take another
 * path: they ask the entity to change the booking directly, without opening an edit.
 */
#include "Form.Lancamento.Reposicao.Atual.h"
#include "Botoes.Rodape.h"
#include "Classe.Entity.Lancamento.Reposicao.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Form.Localizar.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// Matches the 00:00:00 masks of the two time boxes, so half past two in the afternoon reads
// 14:30:00.
const QString kHora = QStringLiteral("HH:mm:ss");

} // namespace

TFormLancarReposicao::TFormLancarReposicao(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormLancarReposicao"));
    setWindowTitle(QStringLiteral("Reposições"));
    // A static table, so it can be read here although the entity is created only at the end of the
    // constructor.
    const Colunas::Tabela &tabela = TClasseEntityReposicao::colunas();
    edtNomeAluno = adicionarCampo(QStringLiteral("Nome do aluno"), QStringLiteral("edtNomeAluno"), true);
    sbPesquisarAluno = Controles::botao(this, QStringLiteral("sbPesquisarAluno"), QStringLiteral("Pesquisar aluno"));
    adicionarControle(QString(), sbPesquisarAluno);
    edtCodigoDoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoDoAluno"));
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"));
    edtTurma = adicionarCampo(QStringLiteral("Turma"), QStringLiteral("edtTurma"), true);
    sbPesquisarTurma = Controles::botao(this, QStringLiteral("sbPesquisarTurma"), QStringLiteral("Pesquisar turma"));
    adicionarControle(QString(), sbPesquisarTurma);
    edtDiaTurma = adicionarCampo(QStringLiteral("Dias da turma"), QStringLiteral("edtDiaTurma"), true);
    // Filled only by the two lookups and the booking shown.
    for (QLineEdit *e : {edtNomeAluno, edtCodigoDoAluno, edtMatricula, edtTurma, edtDiaTurma})
        somenteLeitura(e);
    edtDataReposicao = adicionarCampo(QStringLiteral("Data de reposição"), QStringLiteral("edtDataReposicao"));
    TEditData::preparar(edtDataReposicao);
    edtHorarioDeReposicao =
        adicionarCampo(QStringLiteral("Horário de reposição"), QStringLiteral("edtHorarioDeReposicao"));
    edtHorarioDeReposicao->setInputMask(QStringLiteral("00:00:00; "));
    edtDataDemarcacao = adicionarCampo(QStringLiteral("Data da marcação"), QStringLiteral("edtDataDemarcacao"));
    TEditData::preparar(edtDataDemarcacao);
    edtHorarioDemarcacao =
        adicionarCampo(QStringLiteral("Horário da marcação"), QStringLiteral("edtHorarioDemarcacao"));
    edtHorarioDemarcacao->setInputMask(QStringLiteral("00:00:00; "));
    edtSituacao = new QComboBox;
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->addItems({QStringLiteral("Marcada"), QStringLiteral("Presente"), QStringLiteral("Ausente"),
        QStringLiteral("Cancelada")});
    // Adding items makes the combo select the first one by itself; -1 clears that, so no booking
    // looks like "Marcada" before a row is shown.
    edtSituacao->setCurrentIndex(-1);
    adicionarControle(QStringLiteral("Situação"), edtSituacao);
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matrícula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome do aluno"), QStringLiteral("NOME_ALUNO")}});
    // Searches start on the second entry, "Matrícula". limitarPesquisa comes after the choice so
    // that it works on this entry and not on the first.
    cbPesquisar->setCurrentIndex(1);
    limitarPesquisa();
    ocultarImprimir();
    sbNovo->setText(QStringLiteral("Nova reposição"));
    // Editar is off the bar, yet F4 still edits the selected booking.
    ocultarMantendoTecla(sbEditar);

    const BotoesRodape botao(Panel2, layoutBotoes());
    btCancelarReposicao = botao(QStringLiteral("Cancelar reposição"), "btCancelarReposicao");
    btCancelarReposicao->setEnabled(false);
    btStatus =
        botao(QStringLiteral("Status da reposição"), "btStatus", QStringLiteral("Alterar o status da reposição"));
    pnlMenuSatus = new QWidget(Panel2);
    pnlMenuSatus->setObjectName(QStringLiteral("pnlMenuSatus"));
    auto *status = new QHBoxLayout(pnlMenuSatus);
    status->setContentsMargins(0, 0, 0, 0);
    btPresente = Controles::botao(pnlMenuSatus, QStringLiteral("btPresente"), QStringLiteral("Presente"));
    btAusente = Controles::botao(pnlMenuSatus, QStringLiteral("btAusente"), QStringLiteral("Ausente"));
    btCencelada = Controles::botao(pnlMenuSatus, QStringLiteral("btCencelada"), QStringLiteral("Cencelada"));
    btFecharStatus = Controles::botao(pnlMenuSatus, QStringLiteral("btFecharStatus"), QStringLiteral("Fechar"));
    for (QPushButton *b : {btPresente, btAusente, btCencelada, btFecharStatus})
        status->addWidget(b);
    layoutBotoes()->addWidget(pnlMenuSatus);
    // Hidden until Status da reposição is pressed; that button toggles the panel, and Fechar only
    // hides it.
    pnlMenuSatus->hide();

    conectar(sbPesquisarAluno, &QPushButton::clicked, this, [this] { pesquisarAluno(); });
    conectar(sbPesquisarTurma, &QPushButton::clicked, this, [this] { pesquisarTurma(); });
    conectar(btStatus, &QPushButton::clicked, this, [this] { pnlMenuSatus->setVisible(!pnlMenuSatus->isVisible()); });
    conectar(btFecharStatus, &QPushButton::clicked, this, [this] { pnlMenuSatus->hide(); });
    conectar(btPresente, &QPushButton::clicked, this, [this] { marcarPresenca(); });
    conectar(btAusente, &QPushButton::clicked, this, [this] { marcarAusencia(); });
    conectar(btCencelada, &QPushButton::clicked, this, [this] { cancelarReposicao(); });
    conectar(btCancelarReposicao, &QPushButton::clicked, this, [this] { cancelarReposicao(); });
    // A click on a booking offers its cancellation, except during an insert or edit, when the
    // boxes hold unsaved values that may differ from the row.
    conectar(DBGrid2, &QTableView::clicked, this, [this] {
        if (sbSalvar->isEnabled())
            return;
        DataSet &ds = FEntityReposicao->dados();
        btCancelarReposicao->setEnabled(ds.active() && !ds.isEmpty());
    });

    FEntityReposicao = TClasseEntityReposicao::New();
    // The base class receives a plain pointer while FEntityReposicao holds the ownership, so the
    // member must not be replaced or reset while the window is in use.
    vincularEntidade(FEntityReposicao.get());
}

TFormLancarReposicao::~TFormLancarReposicao() = default;

void TFormLancarReposicao::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntityReposicao->listarGrid(DataSource1);
    edtDataReposicao->setText(Datas::paraTexto(Clock::today()));
}

// Names the booking for the event log from the boxes, not from the data set, for example "120
// MARIA". Callers that change or delete the booking take this text first, since a refill of the
// boxes would change it.
QString TFormLancarReposicao::reposicaoAtual() const
{
    return edtMatricula->text() + QLatin1Char(' ') + edtNomeAluno->text();
}

// Copies the current row into the boxes. Without a row the three helpers return empty text and
// read no field.
void TFormLancarReposicao::preencherCampos()
{
    DataSet &ds = FEntityReposicao->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto texto = [&ds, linha](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    auto hora = [&ds, linha](const QString &coluna) {
        // A null time is tested first, so it shows as blank and not as a time.
        return linha && !ds.fieldByName(coluna).isNull() ? ds.fieldByName(coluna).asTime().toString(kHora) : QString();
    };
    auto dia = [&ds, linha](const QString &coluna) {
        return linha ? Datas::paraTexto(ds.fieldByName(coluna).asDate()) : QString();
    };
    edtNomeAluno->setText(texto(Tab::LANCAMENTO_REPOSICAO::NOME_ALUNO));
    edtTurma->setText(texto(Tab::LANCAMENTO_REPOSICAO::TURMA));
    // The class code has no box of its own, so it must change together with edtTurma. A code left
    // over from another row would be saved under the name shown here; 0 stands for no row.
    FCod_Turma = linha ? ds.fieldByName(Tab::LANCAMENTO_REPOSICAO::ID_TURMA).asInteger() : 0;
    edtDiaTurma->setText(texto(Tab::LANCAMENTO_REPOSICAO::DIA_TURMA));
    edtCodigoDoAluno->setText(texto(Tab::LANCAMENTO_REPOSICAO::ID_ALUNO));
    edtMatricula->setText(texto(Tab::LANCAMENTO_REPOSICAO::ID_MATRICULA));
    edtDataReposicao->setText(dia(Tab::LANCAMENTO_REPOSICAO::DATA_REPOSICAO));
    edtHorarioDeReposicao->setText(hora(Tab::LANCAMENTO_REPOSICAO::HORARIO_REPOISCAO));
    edtHorarioDemarcacao->setText(hora(Tab::LANCAMENTO_REPOSICAO::HORARIO_MARCACAO));
    // The list is fixed, so a stored text that matches none of the four items gives -1 and the
    // combo shows blank.
    edtSituacao->setCurrentIndex(edtSituacao->findText(texto(Tab::LANCAMENTO_REPOSICAO::SITUACAO)));
    edtObservacao->setText(texto(Tab::LANCAMENTO_REPOSICAO::OBS));
    edtDataDemarcacao->setText(dia(Tab::LANCAMENTO_REPOSICAO::DATA_MARCACAO));
}

// The marking date and time are stamped after the base step, because that step can refill the
// boxes and would overwrite them.
void TFormLancarReposicao::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtNomeAluno->setFocus();
    btCancelarReposicao->setEnabled(false);
    edtDataDemarcacao->setText(Datas::paraTexto(Clock::today()));
    edtHorarioDemarcacao->setText(Clock::time().toString(kHora));
    registrarEvento(QStringLiteral("Iniciando o processo para lançar um nova reposição"));
}

void TFormLancarReposicao::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomeAluno->setFocus();
    btCancelarReposicao->setEnabled(false);
}

// Checks the enrolment number, then lets the entity run the save through two callbacks: one passes
// the field values, the other records the event.
void TFormLancarReposicao::gravarRegistro()
{
    bool numero = false;
    const int matricula = edtMatricula->text().trimmed().toInt(&numero);
    // Empty text and text such as "12a" both fail the conversion. No return follows, so the code
    // counts on the refusal to leave the method; otherwise it would go on with enrolment 0.
    if (!numero)
        Recusa::erro(QStringLiteral("ERRO! Informe uma Matrícula valida para o aluno"), edtMatricula);
    const QDate dia = Datas::deTexto(edtDataReposicao->text());
    // Both callbacks capture by reference, including the local dia, so they are valid only during
    // this call and must not be stored. The date and class code given to lancar are the same ones
    // the setters receive, so what is checked is what is written.
    FEntityReposicao->lancar(
        matricula, FCod_Turma, dia, edtHorarioDeReposicao,
        [&] {
            FEntityReposicao->getID_ALUNO(edtCodigoDoAluno)
                .getID_MATRICULA(edtMatricula)
                .getNOME_ALUNO(edtNomeAluno)
                .getDATA_REPOSICAO(dia)
                .getHORARIO_REPOISCAO(edtHorarioDeReposicao)
                .getID_TURMA(FCod_Turma)
                .getTURMA(edtTurma)
                .getDIA_TURMA(edtDiaTurma)
                .getDATA_MARCACAO(edtDataDemarcacao)
                .getHORARIO_MARCACAO(edtHorarioDemarcacao)
                .getSITUACAO(edtSituacao)
                .getOBS(edtObservacao);
        },
        [&] {
            registrarEvento(QStringLiteral("Lançou / Editou uma reposição para a Matrícula: ") + reposicaoAtual());
        });
}

// Cancelar reposição stays off after a save until a booking is clicked in the grid again. Deleting
// and cancelling end the same way.
void TFormLancarReposicao::sbSalvarClick()
{
    TFormModeloBaseCadastros::sbSalvarClick();
    btCancelarReposicao->setEnabled(false);
}

void TFormLancarReposicao::sbExcluirClick()
{
    // Taken before the deletion, after which the boxes may show a different booking.
    const QString reposicao = reposicaoAtual();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu a Reposição da Matrícula: ") + reposicao); });
    btCancelarReposicao->setEnabled(false);
}

void TFormLancarReposicao::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    btCancelarReposicao->setEnabled(false);
}

// Fills the name, code and enrolment boxes from one choice, so the three belong to the same
// student.
void TFormLancarReposicao::pesquisarAluno()
{
    // Only while inserting or editing.
    if (!sbSalvar->isEnabled())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("Matricula"),
        QStringLiteral("CPF"), QStringLiteral("CADASTRO_ALUNO"));
    janela.exec();
    // Code 0 is taken as a window closed without a choice, and the boxes keep what they had.
    if (janela.retornarCdigo() == 0)
        return;
    // The comparison is exact, so only "ATIVA" in capitals passes. Any other status abandons the
    // whole insert or edit through the cancel button, and the return keeps the refused student out
    // of the boxes.
    if (janela.retornarstatusMatricula() != QLatin1String("ATIVA")) {
        Msg::error(QStringLiteral("ERRO! Esta matrícula não esta ativa"));
        sbCancelar->click();
        return;
    }
    edtNomeAluno->setText(janela.retornarNome());
    edtCodigoDoAluno->setText(QString::number(janela.retornarCdigo()));
    edtMatricula->setText(QString::number(janela.retornarMatricula()));
}

// Fills the class boxes and proposes the class's own time for the make-up lesson, replacing a time
// already typed. The availability check comes last, after the boxes and FCod_Turma agree.
void TFormLancarReposicao::pesquisarTurma()
{
    if (!sbSalvar->isEnabled())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("TURMAS"));
    janela.exec();
    if (janela.retornarCdigo() == 0)
        return;
    edtTurma->setText(janela.retornarNome());
    FCod_Turma = janela.retornarCdigo();
    edtHorarioDeReposicao->setText(janela.retornarHorarioTurma());
    edtDiaTurma->setText(janela.retornarDiaTurma());
    // A full class is told at once; what was filled stays.
    FEntityReposicao->verificarDisponibilidadeTurma(FCod_Turma, janela.retornarCodigoSala());
}

// Sets the booking to present through the entity, which receives the event as a callback. The
// button changes only when the entity answers true. marcarAusencia follows the same pattern.
void TFormLancarReposicao::marcarPresenca()
{
    const QString reposicao = reposicaoAtual();
    if (FEntityReposicao->MarcarPresenca([&] {
            registrarEvento(
                QStringLiteral("Alterou a situação para (PRESNTE) da Reposição da Matrícula: ") + reposicao);
        }))
        btPresente->setEnabled(false);
}

void TFormLancarReposicao::marcarAusencia()
{
    const QString reposicao = reposicaoAtual();
    if (FEntityReposicao->MarcarAusencia([&] {
            registrarEvento(
                QStringLiteral("Alterou a situação para (AUSENTE) da Reposição da Matrícula: ") + reposicao);
        }))
        btAusente->setEnabled(false);
}

// Serves both the footer button and the one in the status panel. After a cancellation the footer
// button goes off, and the next click on a booking turns it on again.
void TFormLancarReposicao::cancelarReposicao()
{
    const QString reposicao = reposicaoAtual();
    if (FEntityReposicao->cancelarReposicao(
            [&] { registrarEvento(QStringLiteral("Cancelou a Reposição da Matrícula: ") + reposicao); }))
        btCancelarReposicao->setEnabled(false);
}
