/*
 * Builds a borderless dialog on the base window's panels and ties its main button to the derived
 * class's salvar(). The constructor makes only "Voltar" and the empty grid; the derived class adds
 * its boxes and then calls criarBotoes(), until which sbSalvar and sbCancelar are null.
 */
#include "Form.Dialogo.Rapido.h"
#include "Botoes.Dialogo.h"
#include "Controles.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogoRapido::TFormDialogoRapido(int altura, QWidget *parent) : TFormModeloBase(parent)
{
    // No frame: the title picture drags it, "Voltar" closes it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(620, altura);
    Panel1->show();
    SpeedButton1 = Controles::botao(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Voltar"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // The cast holds because the base constructor gives Panel1 a QHBoxLayout; index 0 puts the
    // button left of the title picture.
    static_cast<QHBoxLayout *>(Panel1->layout())->insertWidget(0, SpeedButton1);
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] { reject(); });

    auto *corpoLayout = new QVBoxLayout(corpo());
    m_campos = new QGridLayout;
    corpoLayout->addLayout(m_campos);
    // The stretch takes the spare height, so the rows stay together at the top.
    corpoLayout->addStretch();
}

void TFormDialogoRapido::criarBotoes(const QString &botao)
{
    const BotoesDialogo rodape(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::Nunca);
    std::tie(sbSalvar, sbCancelar) =
        rodape.par(botao, "sbSalvar", BotoesDialogo::Lado::Esquerda, BotoesDialogo::Cancelar::Rejeita);
    conectar(sbSalvar, &QPushButton::clicked, this, [this] { sbSalvarClick(); });
}

QLineEdit *TFormDialogoRapido::adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(nome);
    edit->setReadOnly(somenteLeitura);
    adicionarControle(rotulo, edit);
    return edit;
}

void TFormDialogoRapido::adicionarControle(const QString &rotulo, QWidget *controle)
{
    // Read once, before the label is added: that grows the grid, and a second read would put the
    // box one row lower.
    const int linha = m_campos->rowCount();
    // adicionarCampo() makes its edit without a parent; from here the body owns it.
    controle->setParent(corpo());
    auto *label = new QLabel(rotulo, corpo());
    label->setBuddy(controle);
    m_campos->addWidget(label, linha, 0);
    m_campos->addWidget(controle, linha, 1);
}

void TFormDialogoRapido::sbSalvarClick()
{
    salvar(); // a refusal aborts here and the dialog stays
    accept();
}
