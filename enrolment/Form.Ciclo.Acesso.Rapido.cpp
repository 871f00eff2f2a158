/*
 * Carries the common part of the quick enrolment dialogs. A derived constructor creates the boxes,
 * registers them through definirCaixas and links its entity; the caller sets FMatricula before
 * showing. FormShow then loads that enrolment, proposes the current date and time and opens a new
 * row. On saving, pedido turns the same boxes and the chosen reason into a request that the
 * derived salvar may extend and send.
 */
#include "Form.Ciclo.Acesso.Rapido.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Ciclo.Matricula.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Factory.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Pedido.Mudanca.h"
#include "Sinais.h"
#include <QLineEdit>
#include <QPushButton>

TFormCicloAcessoRapido::TFormCicloAcessoRapido(const QString &botao, QWidget *parent) : TFormDialogoRapido(380, parent)
{
    criarBotoes(botao);
    sbSalvar->setToolTip(QStringLiteral("Salva as alterações em andamento (F3)"));
    sbCancelar->setToolTip(QStringLiteral("Cancela a operação em andamento (F6)"));

    // Both models start without a dataset and take this dialog as parent; FormShow has the
    // entities list into them.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource2 = new GridModel(nullptr, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));

    FEntityLocalizarMatricula = TClasseEntityCadastroMatricula::New();
}

// The line edits are returned through reference parameters, so a derived dialog's own pointers are
// set by this call. It also registers the boxes, which spares the caller a separate definirCaixas.
void TFormCicloAcessoRapido::criarCaixas(const QString &rotuloNome, bool mascaras, QLineEdit *&nome,
    QLineEdit *&codigoAluno, QLineEdit *&matricula, QLineEdit *&caixaData, QLineEdit *&caixaHora)
{
    nome = adicionarCampo(rotuloNome, QStringLiteral("edtNomeAluno"), true);
    codigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    matricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"), true);
    caixaData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    if (mascaras)
        TEditData::preparar(caixaData);
    caixaHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    if (mascaras)
        caixaHora->setInputMask(QStringLiteral("00:00:00; "));
    definirCaixas(codigoAluno, matricula, nome, caixaData, caixaHora);
}

// Optional: a dialog that skips this keeps edtMotivo null and FIDMotivo 0, and pedido passes them
// on like that.
void TFormCicloAcessoRapido::criarMotivo()
{
    edtMotivo = adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"), true);
    SpeedButton4 = Controles::botao(corpo(), QStringLiteral("SpeedButton4"), QStringLiteral("Localizar motivo"));
    // In a Qt dialog, Enter may press an auto-default button; this keeps it from opening the
    // lookup.
    SpeedButton4->setAutoDefault(false);
    adicionarControle(QString(), SpeedButton4);
    conectar(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
}

// The order here is code, enrolment, name, unlike criarCaixas, which starts with the name. All
// five are the same type, so the compiler will not notice a swap. They must be set before
// FormShow, which uses them without a null check.
void TFormCicloAcessoRapido::definirCaixas(
    QLineEdit *codigoAluno, QLineEdit *matricula, QLineEdit *nome, QLineEdit *caixaData, QLineEdit *caixaHora)
{
    m_codigoAluno = codigoAluno;
    m_matricula = matricula;
    m_nome = nome;
    m_data = caixaData;
    m_hora = caixaHora;
}

void TFormCicloAcessoRapido::FormShow()
{
    TFormModeloBase::FormShow();
    if (m_entidade)
        m_entidade->opListarGrid(DataSource1);
    // The search is on the enrolment's own ID, passed as text: FMatricula 57 is looked up as "57".
    FEntityLocalizarMatricula->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource2);
    DataSet &ds = FEntityLocalizarMatricula->dados();
    // An id that matches no enrolment leaves the boxes empty: the save is
    // then refused at its first check.
    if (ds.active() && !ds.isEmpty()) {
        m_codigoAluno->setText(ds.fieldByName(Tab::DADOS_CONTRATOS::ID_ALUNO).asString());
        m_matricula->setText(ds.fieldByName(Tab::MOTIVOS_CANC_DESIST::ID).asString());
        m_nome->setText(ds.fieldByName(Tab::DADOS_CONTRATOS::NOME_ALUNO).asString());
    }
    // Set even when no enrolment was found, from the application's Clock rather than from the row.
    m_data->setText(Datas::paraTexto(Clock::today()));
    m_hora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    // The new row is opened last, after the lifecycle table was listed through this same entity
    // above.
    if (m_entidade)
        m_entidade->opInserir();
}

OperacoesMatricula::PedidoMudanca TFormCicloAcessoRapido::pedido(OperacoesMatricula::Mudanca mudanca) const
{
    return CicloMatricula::pedido(mudanca, {m_codigoAluno, m_matricula, m_nome, m_data, m_hora, edtMotivo}, FIDMotivo);
}

void TFormCicloAcessoRapido::SpeedButton4Click()
{
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Motivo"), QStringLiteral("MOTIVOS_CANC_DESIST"));
    janela.exec();
    // The id and the text are replaced together from the same lookup, so the request cannot pair
    // the id of one reason with the text of another. This also happens when the lookup is closed
    // without a choice.
    FIDMotivo = janela.retornarCdigo();
    edtMotivo->setText(janela.retornarMotivo());
}
