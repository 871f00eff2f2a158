#include "Form.Rapido.Matricula.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Interface.Cadastro.Matricula.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRapidoMatricula::TFormRapidoMatricula(const QString &botao, QWidget *parent) : TFormModeloBase(parent)
{
    // No frame: the title picture drags it, "Voltar" closes it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(620, 420);
    Panel1->show();
    SpeedButton1 = Controles::botao(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Voltar"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    static_cast<QHBoxLayout *>(Panel1->layout())->insertWidget(0, SpeedButton1);

    auto *corpoLayout = new QVBoxLayout(corpo());
    m_campos = new QGridLayout;
    corpoLayout->addLayout(m_campos);
    corpoLayout->addStretch();
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"), true);
    edtAluno = adicionarCampo(QStringLiteral("Aluno"), QStringLiteral("edtAluno"), true);

    sbSalvar = Controles::botao(Panel2, QStringLiteral("sbSalvar"), botao);
    sbCancelar = Controles::botao(Panel2, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    for (QPushButton *b : {sbSalvar, sbCancelar}) {
        b->setAutoDefault(false);
        layoutBotoes()->addWidget(b);
    }
    layoutBotoes()->addStretch();

    conectar(sbSalvar, &QPushButton::clicked, this, [this] {
        salvar();
        accept();
    });
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { reject(); });
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { reject(); });

    FEntityLocalizarMatricula = Servicos::criar<iCadastroMatricula>();
}

TFormRapidoMatricula::~TFormRapidoMatricula() = default;

QLineEdit *TFormRapidoMatricula::adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(nome);
    edit->setReadOnly(somenteLeitura);
    adicionarControle(rotulo, edit);
    return edit;
}

void TFormRapidoMatricula::adicionarControle(const QString &rotulo, QWidget *controle)
{
    const int linha = m_campos->rowCount();
    controle->setParent(corpo());
    auto *label = new QLabel(rotulo, corpo());
    label->setBuddy(controle);
    m_campos->addWidget(label, linha, 0);
    m_campos->addWidget(controle, linha, 1);
}

void TFormRapidoMatricula::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    FEntityLocalizarMatricula->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica();
    // A number that matches no enrolment shows 0 and no student; the save is
    // then refused at its first check.
    edtMatricula->setText(QString::number(FMatricula != 0 && idAluno() != 0 ? FMatricula : 0));
    edtAluno->setText(nomeAluno());
}

int TFormRapidoMatricula::idAluno() const
{
    DataSet &ds = FEntityLocalizarMatricula->dados();
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MATRICULA::ID_ALUNO).asInteger() : 0;
}

QString TFormRapidoMatricula::nomeAluno() const
{
    DataSet &ds = FEntityLocalizarMatricula->dados();
    return ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MATRICULA::NOME_ALUNO).asString() : QString();
}
