/*
 * Records one attendance mark for an enrolment already chosen elsewhere. The constructor adds the
 * attendance fields to the quick-entry base form, FormShow proposes the current date and time, and
 * salvar hands the boxes to the entity and writes the row. The student's code comes from the base
 * through idAluno, while the enrolment and name are read from its boxes.
 */
#include "Form.Frequencia.Acesso.Rapido.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "GridModel.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The mask takes digits only and shows blanks as spaces. Since Qt drops the blanks from text(), an
// untouched box reads "::" and not an empty string, which matters to whoever parses it.
QLineEdit *mascaraHora(QLineEdit *e)
{
    e->setInputMask(QStringLiteral("00:00:00; "));
    return e;
}
} // namespace

TFormFrequenciaAcessoRapido::TFormFrequenciaAcessoRapido(QWidget *parent)
    : TFormRapidoMatricula(QStringLiteral("Marcar frequência"), parent)
{
    setObjectName(QStringLiteral("FormFrequenciaAcessoRapido"));
    setWindowTitle(QStringLiteral("Lançar Frequência do Aluno Selecionado"));
    edtDataFrequencia = new TEditData;
    edtDataFrequencia->setObjectName(QStringLiteral("edtDataFrequencia"));
    adicionarControle(QStringLiteral("Data da frequência"), edtDataFrequencia);
    edtHorarioFrequencia =
        mascaraHora(adicionarCampo(QStringLiteral("Horário de frequência"), QStringLiteral("edtHorarioFrequencia")));
    edtHorarioEntrada =
        mascaraHora(adicionarCampo(QStringLiteral("Horário de entrada"), QStringLiteral("edtHorarioEntrada")));
    edtHorarioSaida =
        mascaraHora(adicionarCampo(QStringLiteral("Horário de saída"), QStringLiteral("edtHorarioSaida")));
    edtSituacao = new QComboBox;
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->addItems({QStringLiteral("Presente"), QStringLiteral("Ausente")});
    // Starts with nothing chosen; otherwise the combo would open on "Presente" and an unanswered
    // mark would look like a presence.
    edtSituacao->setCurrentIndex(-1);
    adicionarControle(QStringLiteral("Situação"), edtSituacao);
    edtJustificativa = adicionarCampo(QStringLiteral("Justificativa"), QStringLiteral("edtJustificativa"));
    Colunas::limitar(edtJustificativa, TClasseEntityLancamentoFrequencia::colunas()[QStringLiteral("JUSTIFICATIVA")]);
    edtConteudoAula = new QPlainTextEdit;
    edtConteudoAula->setObjectName(QStringLiteral("edtConteudoAula"));
    edtConteudoAula->setTabChangesFocus(true);
    edtConteudoAula->setMaximumHeight(90);
    adicionarControle(QStringLiteral("Conteúdo da aula"), edtConteudoAula);
    FEntityFrequencia = TClasseEntityLancamentoFrequencia::New();
}

TFormFrequenciaAcessoRapido::~TFormFrequenciaAcessoRapido() = default;

void TFormFrequenciaAcessoRapido::FormShow()
{
    // The base's opening runs first, so the date and time proposed below are not overwritten by
    // it. Entry and exit times are not proposed.
    TFormRapidoMatricula::FormShow();
    edtDataFrequencia->setText(Datas::paraTexto(Clock::today()));
    edtHorarioFrequencia->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
}

void TFormFrequenciaAcessoRapido::salvar()
{
    // A dataset still in Insert, as after a save that did not go through, keeps its pending row
    // and takes the new values; starting another insert is needed only from the other states.
    if (FEntityFrequencia->dados().state() != DataSet::State::Insert)
        FEntityFrequencia->inserir();
    FEntityFrequencia->getID_ALUNO(idAluno())
        .getID_MATRICULA(edtMatricula)
        .getNOME_ALUNO(edtAluno)
        .getDATA_FREQUENCIA(edtDataFrequencia)
        .getHORARIO_LANCAMENTO(edtHorarioFrequencia)
        .getHORARIO_ENTRADA(edtHorarioEntrada)
        .getHORARIO_SAIDA(edtHorarioSaida)
        .getSITUACAO(edtSituacao)
        .getJUSTIFICATIVA(edtJustificativa)
        .getCONTEUDO_AULA(edtConteudoAula)
        .gravar();
}
