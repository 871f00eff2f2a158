/*
 * Keeps the register of notes on a student's behaviour. The base form supplies the student boxes
 * and lookup, and this window adds the note, its date and time, the employee and a remark.
 * preencherCampos copies the current row into the boxes, while gravarRegistro sends them to the
 * entity in one chain. New, edit, save and delete each run the shared step and write a line to the
 * event log.
 */
#include "Form.Informacoes.Comportamento.Aluno.h"
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Localizar.Aluno.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TFormInformacoesComportamentoAluno::TFormInformacoesComportamentoAluno(QWidget *parent) : TFormNotaAluno(parent)
{
    setObjectName(QStringLiteral("FormInformacoesComportamentoAluno"));
    setWindowTitle(QStringLiteral("Informações do comportamento do aluno"));
    // The table's column definitions are passed on to the name and remark boxes when these are
    // created.
    const Colunas::Tabela &tabela = TClasseEntityComportamentoAluno::colunas();
    criarAluno(tabela[QStringLiteral("NOME_ALUNO")]);
    edtAnotacao = new QPlainTextEdit;
    edtAnotacao->setObjectName(QStringLiteral("edtAnotacao"));
    edtAnotacao->setMaximumHeight(90);
    adicionarControle(QStringLiteral("Anotação sobre o comportamento"), edtAnotacao);
    // Unlike the text boxes, this is a date editor with a calendar, so it always holds some date
    // and cannot be blanked.
    edtDataDaAnotacao = new TEditData;
    edtDataDaAnotacao->setObjectName(QStringLiteral("edtDataDaAnotacao"));
    edtDataDaAnotacao->setCalendarPopup(true);
    adicionarControle(QStringLiteral("Data da anotação"), edtDataDaAnotacao);
    edtHorarioDaAnotacao = adicionarCampo(QStringLiteral("Hora da anotação"), QStringLiteral("edtHorarioDaAnotacao"));
    edtHorarioDaAnotacao->setInputMask(QStringLiteral("00:00:00; "));
    edtCodigoFuncionario = adicionarCampo(
        QStringLiteral("Cód. Funcionário / Nome do funcionário"), QStringLiteral("edtCodigoFuncionario"));
    somenteLeitura(edtCodigoFuncionario);
    edtNomeDoFuncionario = adicionarCampo(QString(), QStringLiteral("edtNomeDoFuncionario"));
    somenteLeitura(edtNomeDoFuncionario);
    edtNomeDoFuncionario->setAccessibleName(QStringLiteral("Nome do funcionário")); // its label is the code's
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    // edtAluno is created by criarAluno above, so this has to come after that call.
    definirPrimeiroCampo(edtAluno);
    definirPesquisaAluno(QStringLiteral("Código do aluno"), QStringLiteral("Nome"));
    definirImpressao(QStringLiteral("comportamento_aluno"), QStringLiteral("frxDB_ComportamentoAluno"));

    FEntity = TClasseEntityComportamentoAluno::New();
    vincularEntidade(FEntity.get());
}

TFormInformacoesComportamentoAluno::~TFormInformacoesComportamentoAluno() = default;

void TFormInformacoesComportamentoAluno::FormShow()
{
    TFormNotaAluno::FormShow();
    // Set after the base's FormShow, so today replaces whatever date that step left in the box.
    edtDataDaAnotacao->setDate(Clock::today());
}

void TFormInformacoesComportamentoAluno::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = temLinha(ds);
    auto texto = [&ds](const char *coluna) { return textoLinha(ds, coluna); };
    preencherAluno(ds);
    edtAnotacao->setPlainText(texto("ANOTACAO"));
    edtCodigoFuncionario->setText(texto("ID_FUNCIONARIO"));
    edtNomeDoFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtObservacao->setText(texto("OBS"));
    // Without a row the texts above are already emptied, but the date and time boxes keep what
    // they show.
    if (!linha)
        return;
    const Field &dia = ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::DATA_ANOTACAO);
    // A null date or the zero date 30/12/1899 is not shown. The time is skipped with it, so both
    // boxes keep their earlier values instead of mixing two rows.
    if (!dia.isNull() && dia.asDate() != QDate(1899, 12, 30)) {
        edtDataDaAnotacao->setDate(dia.asDate());
        edtHorarioDaAnotacao->setText(ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::HORA_ANOTACAO)
                                          .asTime()
                                          .toString(QStringLiteral("HH:mm:ss")));
    }
}

void TFormInformacoesComportamentoAluno::sbNovoClick()
{
    // The base opens the new row first; today and the current time are then proposed over anything
    // that step put in the boxes.
    TFormNotaAluno::sbNovoClick();
    edtAluno->setFocus();
    edtDataDaAnotacao->setDate(Clock::today());
    edtHorarioDaAnotacao->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para inserir um novo registro: Comportamento do Aluno"));
}

void TFormInformacoesComportamentoAluno::sbEditarClick()
{
    TFormNotaAluno::sbEditarClick();
    edtAluno->setFocus();
    registrarEvento(
        QStringLiteral("Preparando para editar as informações do comportamento do aluno: ") + alunoDaLinha());
}

void TFormInformacoesComportamentoAluno::gravarRegistro()
{
    // The setters, named get, each take a box or value and return the entity, so gravar ends the
    // chain. The date alone is read through dataValida, with the box's label. The employee boxes
    // are display only and are not sent.
    FEntity->getID_ALUNO(edtCodigoDoAluno)
        .getNOME_ALUNO(edtAluno)
        .getID_MATRICULA(edtMatricula)
        .getANOTACAO(edtAnotacao)
        .getDATA_ANOTACAO(edtDataDaAnotacao->dataValida(QStringLiteral("Data da anotação")))
        .getHORA_ANOTACAO(edtHorarioDaAnotacao)
        .getOBS(edtObservacao)
        .gravar();
    // Logged after gravar: if saving throws, no line claims that it was done.
    registrarEvento(QStringLiteral("Salvou / Editou as informações do commportamento do aluno: ") + alunoDaLinha());
}

void TFormInformacoesComportamentoAluno::sbExcluirClick()
{
    // The student is read before the deletion, because afterwards the current row is no longer the
    // one deleted. The callback holds this text by reference, so it has to run before this method
    // returns.
    const QString aluno = alunoDaLinha();
    excluirRegistro(
        [&] { registrarEvento(QStringLiteral("Excluiu as informações do comportamento do aluno: ") + aluno); });
}
