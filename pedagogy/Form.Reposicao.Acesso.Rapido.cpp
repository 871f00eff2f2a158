/*
 * Adds the lesson's own controls to the inherited enrolment fields and books a make-up lesson from
 * them. pesquisarTurma fills in the class and keeps its code in FCod_Turma, which salvar later
 * passes on with the date and time. The entity's lancar receives those values with two callbacks,
 * one filling the record and one logging the event. The student comes from the enrolment row
 * loaded by the base class.
 */
#include "Form.Reposicao.Acesso.Rapido.h"
#include "Classe.Entity.Lancamento.Reposicao.h"
#include "Clock.h"
#include "Colunas.h"
#include "Controles.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Form.Localizar.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormResposicaoAcessoRapido::TFormResposicaoAcessoRapido(QWidget *parent)
    : TFormRapidoMatricula(QStringLiteral("Lançar reposição"), parent)
{
    setObjectName(QStringLiteral("FormResposicaoAcessoRapido"));
    setWindowTitle(QStringLiteral("Marcar Resposição de Aula"));
    edtSituacao = new QComboBox;
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    // Editable, so the four situations are suggestions and other text can be typed; "Marcada" is
    // preselected.
    edtSituacao->setEditable(true);
    edtSituacao->addItems({QStringLiteral("Marcada"), QStringLiteral("Presente"), QStringLiteral("Ausente"),
        QStringLiteral("Cancelada")});
    edtSituacao->setCurrentIndex(0);
    adicionarControle(QStringLiteral("Situação"), edtSituacao);
    edtTurma = adicionarCampo(QStringLiteral("Turma"), QStringLiteral("edtTurma"), true);
    sbPesquisarTurma = Controles::botao(corpo(), QStringLiteral("sbPesquisarTurma"), QStringLiteral("Pesquisar turma"));
    sbPesquisarTurma->setAutoDefault(false);
    adicionarControle(QString(), sbPesquisarTurma);
    edtDiaTurma = adicionarCampo(QStringLiteral("Dias da turma"), QStringLiteral("edtDiaTurma"), true);
    edtDataReposicao = new TEditData;
    edtDataReposicao->setObjectName(QStringLiteral("edtDataReposicao"));
    adicionarControle(QStringLiteral("Data de reposição"), edtDataReposicao);
    edtHorarioDeReposicao =
        adicionarCampo(QStringLiteral("Horário de reposição"), QStringLiteral("edtHorarioDeReposicao"));
    // In a Qt mask 0 is an optional digit and the part after the semicolon is the blank character.
    // A time may thus be left incomplete, and an untouched edit reads "::" rather than an empty
    // text.
    edtHorarioDeReposicao->setInputMask(QStringLiteral("00:00:00; "));
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    // The limit is taken from the entity's own OBS column, so the edit follows any change made to
    // that definition.
    Colunas::limitar(edtObservacao, TClasseEntityReposicao::colunas()[QStringLiteral("OBS")]);
    conectar(sbPesquisarTurma, &QPushButton::clicked, this, [this] { pesquisarTurma(); });
    FEntityReposicao = TClasseEntityReposicao::New();
}

TFormResposicaoAcessoRapido::~TFormResposicaoAcessoRapido() = default;

void TFormResposicaoAcessoRapido::pesquisarTurma()
{
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("TURMAS"));
    janela.exec();
    // Code 0 means no class was chosen; a class picked earlier then stays as it was, code and
    // edits alike.
    if (janela.retornarCdigo() == 0)
        return;
    edtTurma->setText(Colunas::maiusculas(janela.retornarNome()));
    // The edits hold only the class's name, days and time, so the code is kept apart for salvar.
    FCod_Turma = janela.retornarCdigo();
    edtHorarioDeReposicao->setText(janela.retornarHorarioTurma());
    edtDiaTurma->setText(Colunas::maiusculas(janela.retornarDiaTurma()));
    // A full class is told at once; what was filled stays.
    FEntityReposicao->verificarDisponibilidadeTurma(FCod_Turma, janela.retornarCodigoSala());
}

void TFormResposicaoAcessoRapido::salvar()
{
    // Converted once, so the date handed to lancar and the one written to the record are the same.
    const QDate dia = Datas::deTexto(edtDataReposicao->text());
    // An attempt that did not complete may leave the data set inserting; pressing save again then
    // continues with that record instead of starting a second one.
    if (FEntityReposicao->dados().state() != DataSet::State::Insert)
        FEntityReposicao->inserir();
    // The callbacks capture by reference and the first uses the local `dia`, so lancar must run
    // them before it returns and must not keep them.
    FEntityReposicao->lancar(
        edtMatricula->text().toInt(), FCod_Turma, dia, edtHorarioDeReposicao,
        [&] {
            // Despite their names, these get methods set the record's fields, each returning the
            // entity for the next call. The student's id and name come from the enrolment row, not
            // from the edits.
            FEntityReposicao->getID_ALUNO(idAluno())
                .getID_MATRICULA(edtMatricula)
                .getNOME_ALUNO(nomeAluno())
                .getDATA_REPOSICAO(dia)
                .getHORARIO_REPOISCAO(edtHorarioDeReposicao)
                .getID_TURMA(FCod_Turma)
                .getTURMA(edtTurma)
                .getDIA_TURMA(edtDiaTurma)
                .getDATA_MARCACAO(Clock::today())
                .getHORARIO_MARCACAO(Clock::time())
                .getSITUACAO(edtSituacao)
                .getOBS(edtObservacao);
        },
        [&] {
            registrarEvento(QStringLiteral("Lançou / Editou uma reposição para a Matrícula: ") + edtMatricula->text()
                + QLatin1Char(' ') + edtAluno->text());
        });
}
