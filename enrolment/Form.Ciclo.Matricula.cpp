/*
 * Implements what the enrolment lifecycle registers have in common. A derived window builds its
 * boxes with the criar methods, then sbNovoClick starts a row and lets the student lookup fill it,
 * provided the enrolment's state suits the window. From there pedido packs the boxes into a
 * request, and mostrarGravado swaps the pending row for the stored one. Listed rows take the other
 * way, through preencherLinha into the boxes. FIDMotivo accompanies the reason text throughout, as
 * the box holds no id.
 */
#include "Form.Ciclo.Matricula.h"
#include "Edit.Data.h"
#include "Classe.Ciclo.Matricula.h"
#include "Clock.h"
#include "Colunas.h"
#include "Database.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Form.Localizar.h"
#include "Interface.Cadastro.Matricula.h"
#include "Pedido.Mudanca.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QLineEdit>
#include <QPushButton>

// Null and 30/12/1899, the day zero of Delphi-style dates, both count as no date. Callers rely on
// the empty result to tell that a row has none.
QString CicloMatricula::textoData(const Field &campo)
{
    if (campo.isNull() || campo.asDate() == QDate(1899, 12, 30))
        return QString();
    return Datas::paraTexto(campo.asDate());
}

// Only null gives an empty text; midnight is a real time and shows as 00:00:00.
QString CicloMatricula::textoHora(const Field &campo)
{
    return campo.isNull() ? QString() : campo.asTime().toString(QStringLiteral("HH:mm:ss"));
}

bool CicloMatricula::temLinha(DataSet &ds) { return ds.active() && !ds.isEmpty(); }

// The row is tested before the column is read, so an inactive or empty dataset never reaches
// fieldByName.
QString CicloMatricula::textoLinha(DataSet &ds, const char *coluna)
{
    return temLinha(ds) ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
}

TFormCicloMatricula::TFormCicloMatricula(Escolha escolha, const QString &preparando, QWidget *parent)
    : TFormModeloBaseCadastros(parent), m_escolha(escolha), m_preparando(preparando)
{
    resize(900, 560);
    // The base's "new" button is relabelled because here a new row starts with the student lookup,
    // in sbNovoClick.
    sbNovo->setText(QStringLiteral("Localizar aluno"));
}

void TFormCicloMatricula::criarCampos(const Rotulos &rotulos)
{
    edtNomeAluno = adicionarCampo(rotulos.nome, QStringLiteral("edtNomeAluno"), rotulos.maiusculas);
    edtCodigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"));
    edtMatricula = adicionarCampo(rotulos.matricula, QStringLiteral("edtMatricula"));
    // Filled only by the lookup: what is saved is the enrolment it checked.
    for (QLineEdit *e : {edtNomeAluno, edtCodigoAluno, edtMatricula})
        somenteLeitura(e);
    // The labels and object names come from Rotulos, so a window can rename these two boxes while
    // the shared code still reaches them through edtData and edtHora.
    edtData = adicionarCampo(rotulos.data, rotulos.nomeData);
    edtHora = adicionarCampo(rotulos.hora, rotulos.nomeHora);
    if (rotulos.mascaras) {
        TEditData::preparar(edtData);
        edtHora->setInputMask(QStringLiteral("00:00:00; "));
    }
}

void TFormCicloMatricula::criarMotivo()
{
    edtMotivo = adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"));
    somenteLeitura(edtMotivo);
    SpeedButton4 = new QPushButton(QStringLiteral("Localizar motivo"));
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setAutoDefault(false);
    adicionarControle(QString(), SpeedButton4);
    conectar(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
}

// Needed in each window that calls preencherLinha, which writes to edtFuncionario without a null
// check; the same goes for criarObservacao and edtObservacao.
void TFormCicloMatricula::criarFuncionario(bool maiusculas)
{
    edtFuncionario = adicionarCampo(QStringLiteral("Funcionário"), QStringLiteral("edtFuncionario"), maiusculas);
    somenteLeitura(edtFuncionario);
}

void TFormCicloMatricula::criarObservacao(const Colunas::Tabela &tabela)
{
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);
}

// The name column is a parameter because it may differ between listings; the other two search
// columns are fixed.
void TFormCicloMatricula::definirPesquisaAluno(const QString &rotuloMatricula, const QString &colunaNome)
{
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {rotuloMatricula, QStringLiteral("ID_MATRICULA")}, {QStringLiteral("Nome do aluno"), colunaNome}});
}

bool TFormCicloMatricula::preencherLinha(DataSet &ds, const char *colunaData, const char *colunaHora)
{
    using namespace CicloMatricula;
    // In insert or edit state, refilling from the dataset would overwrite what the user has typed.
    // The false result lets the caller leave its own boxes alone too.
    if (ds.state() != DataSet::State::Browse)
        return false;
    edtNomeAluno->setText(textoLinha(ds, "NOME_ALUNO"));
    edtCodigoAluno->setText(textoLinha(ds, "ID_ALUNO"));
    edtMatricula->setText(textoLinha(ds, "ID_MATRICULA"));
    // The reason is optional, so its box is tested. Without a row the id returns to 0, in step
    // with the emptied text.
    if (edtMotivo) {
        FIDMotivo = temLinha(ds) ? ds.fieldByName(QStringLiteral("ID_MOTIVO")).asInteger() : 0;
        edtMotivo->setText(textoLinha(ds, "MOTIVO"));
    }
    edtFuncionario->setText(textoLinha(ds, "NOME_FUNCIONARIO"));
    edtObservacao->setText(textoLinha(ds, "OBS"));
    // A row without a date (or with the zero date) keeps the boxes as they were.
    if (temLinha(ds) && !textoData(ds.fieldByName(QLatin1String(colunaData))).isEmpty()) {
        // Date and time move as a pair: when the date is missing, the time is not copied either,
        // even if the row has one.
        edtData->setText(textoData(ds.fieldByName(QLatin1String(colunaData))));
        edtHora->setText(textoHora(ds.fieldByName(QLatin1String(colunaHora))));
    }
    return true;
}

void TFormCicloMatricula::prepararEdicao(const QString &texto)
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomeAluno->setFocus();
    // The log line ends with the enrolment and the name, as in "57 Ana", read from the boxes after
    // the base has entered editing.
    registrarEvento(texto + matriculaDoAluno());
}

QString TFormCicloMatricula::matriculaDoAluno() const
{
    return edtMatricula->text() + QLatin1Char(' ') + edtNomeAluno->text();
}

OperacoesMatricula::PedidoMudanca TFormCicloMatricula::pedido(OperacoesMatricula::Mudanca mudanca) const
{
    return CicloMatricula::pedido(
        mudanca, {edtCodigoAluno, edtMatricula, edtNomeAluno, edtData, edtHora, edtMotivo, edtObservacao}, FIDMotivo);
}

// The pending row is cancelled at once, but the refresh waits for the commit, when the stored row
// is there to be listed. The callback holds the entity by reference, so the entity must still
// exist at that moment; the id is copied.
void TFormCicloMatricula::mostrarGravado(iOperacoesCadastro &entidade, int id)
{
    entidade.opCancelar();
    Database::Transaction::afterCommit([&entidade, id] {
        entidade.dados().refresh();
        entidade.dados().locate(QStringLiteral("ID"), id);
    });
}

void TFormCicloMatricula::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    // This clears all line edits on the tab, including those a derived window added, so the date
    // and time have to be filled after it.
    for (QLineEdit *e : tsCadastro->findChildren<QLineEdit *>())
        e->clear();
    FIDMotivo = 0;
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));

    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("Matricula"),
        QStringLiteral("CPF"), QStringLiteral("CADASTRO_ALUNO"));
    janela.exec();
    // Code 0 means the lookup closed without a student. The row is then cancelled or left open,
    // according to cancelarSemEscolha.
    if (janela.retornarCdigo() == 0) {
        if (m_cancelarSemEscolha)
            sbCancelarClick();
        return;
    }
    const bool ativa = janela.retornarstatusMatricula() == SituacaoMatricula::ativa();
    // Refuses when the state found differs from the one wanted. A window that ends enrolments
    // (Ativa) given an inactive one compares false with true and warns that it is not active; a
    // reactivation window given an active one compares true with false and warns that it already
    // is.
    if (ativa != (m_escolha == Escolha::Ativa)) {
        Msg::warning(ativa ? QStringLiteral("ERRO! A matrícula já esta ativa.")
                           : QStringLiteral("ERRO! Esta matricula não esta ativa."));
        for (QLineEdit *e : {edtNomeAluno, edtCodigoAluno, edtMatricula})
            e->clear();
        // A refused enrolment drops the new row whatever cancelarSemEscolha says, and returns
        // before anything is logged.
        sbCancelarClick();
        return;
    }
    edtNomeAluno->setText(janela.retornarNome());
    edtCodigoAluno->setText(QString::number(janela.retornarCdigo()));
    edtMatricula->setText(QString::number(janela.retornarMatricula()));
    registrarEvento(m_preparando);
}

void TFormCicloMatricula::SpeedButton4Click()
{
    // The state of sbNovo serves as the sign of editing: while it is enabled no row is open, and a
    // new reason would have nowhere to go.
    if (sbNovo->isEnabled())
        return; // only while a row is inserted or edited
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Motivo"), QStringLiteral("MOTIVOS_CANC_DESIST"));
    janela.exec();
    FIDMotivo = janela.retornarCdigo();
    edtMotivo->setText(janela.retornarMotivo());
}
