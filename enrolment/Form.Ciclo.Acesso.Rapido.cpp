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
#include "Factory.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCicloAcessoRapido::TFormCicloAcessoRapido(const QString &botao, QWidget *parent) : TFormModeloBase(parent)
{
    // No frame: the title picture drags it, the close picture closes it
    // as "Voltar" does.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(620, 380);
    Panel1->show();
    SpeedButton1 = Controles::botao(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Voltar"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    static_cast<QHBoxLayout *>(Panel1->layout())->insertWidget(0, SpeedButton1);

    auto *corpoLayout = new QVBoxLayout(corpo());
    m_campos = new QGridLayout;
    corpoLayout->addLayout(m_campos);
    corpoLayout->addStretch();

    sbSalvar = Controles::botao(Panel2, QStringLiteral("sbSalvar"), botao);
    sbSalvar->setToolTip(QStringLiteral("Salva as alterações em andamento (F3)"));
    sbCancelar = Controles::botao(Panel2, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    sbCancelar->setToolTip(QStringLiteral("Cancela a operação em andamento (F6)"));
    for (QPushButton *b : {sbSalvar, sbCancelar}) {
        b->setAutoDefault(false);
        layoutBotoes()->addWidget(b);
    }
    layoutBotoes()->addStretch();

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource2 = new GridModel(nullptr, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));

    conectar(sbSalvar, &QPushButton::clicked, this, [this] { sbSalvarClick(); });
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { reject(); });
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { reject(); });

    FEntityLocalizarMatricula = TClasseEntityCadastroMatricula::New();
}

QLineEdit *TFormCicloAcessoRapido::adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(nome);
    edit->setReadOnly(somenteLeitura);
    adicionarControle(rotulo, edit);
    return edit;
}

void TFormCicloAcessoRapido::adicionarControle(const QString &rotulo, QWidget *controle)
{
    const int linha = m_campos->rowCount();
    controle->setParent(corpo());
    auto *label = new QLabel(rotulo, corpo());
    label->setBuddy(controle);
    m_campos->addWidget(label, linha, 0);
    m_campos->addWidget(controle, linha, 1);
}

void TFormCicloAcessoRapido::criarMotivo()
{
    edtMotivo = adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"), true);
    SpeedButton4 = Controles::botao(corpo(), QStringLiteral("SpeedButton4"), QStringLiteral("Localizar motivo"));
    SpeedButton4->setAutoDefault(false);
    adicionarControle(QString(), SpeedButton4);
    conectar(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
}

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
    m_data->setText(Datas::paraTexto(Clock::today()));
    m_hora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    if (m_entidade)
        m_entidade->opInserir();
}

void TFormCicloAcessoRapido::sbSalvarClick()
{
    // A refusal leaves the dialog open.
    salvar();
    accept();
}

OperacoesMatricula::PedidoMudanca TFormCicloAcessoRapido::pedido(OperacoesMatricula::Mudanca mudanca) const
{
    OperacoesMatricula::PedidoMudanca p;
    p.mudanca = mudanca;
    p.idAluno = CicloMatricula::numero(m_codigoAluno);
    p.idMatricula = CicloMatricula::numero(m_matricula);
    p.nomeAluno = m_nome->text();
    p.data = CicloMatricula::dataDigitada(m_data);
    p.hora = CicloMatricula::horaDigitada(m_hora);
    p.idMotivo = FIDMotivo;
    if (edtMotivo)
        p.motivo = edtMotivo->text();
    return p;
}

void TFormCicloAcessoRapido::SpeedButton4Click()
{
    TFormLocalizarRegistro janela(this);
    janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Motivo"), QStringLiteral("MOTIVOS_CANC_DESIST"));
    janela.exec();
    FIDMotivo = janela.retornarCdigo();
    edtMotivo->setText(janela.retornarMotivo());
}
