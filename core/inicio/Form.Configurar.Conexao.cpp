#include "Form.Configurar.Conexao.h"
#include "Botoes.Rodape.h"
#include "Recusa.h"
#include "AppPaths.h"
#include "Classe.Configurar.Conexao.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Sinais.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormConfigurarConexao::TFormConfigurarConexao(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormConfigurarConexao"));
    setWindowTitle(QStringLiteral("Configurar conexão como banco de dados"));
    resize(460, 190);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(16, 16, 16, 16);
    auto *lblHost = new QLabel(QStringLiteral("IP (Host Name)"), corpo());
    lblHost->setObjectName(QStringLiteral("lblHostName"));
    layout->addWidget(lblHost);
    edtHostName = new QLineEdit(QStringLiteral("localhost"), corpo());
    edtHostName->setObjectName(QStringLiteral("edtHostName"));
    layout->addWidget(edtHostName);

    // The database location belongs to the installation: shown nowhere here.
    lblLocalBancoDados = new QLabel(QStringLiteral("Local do banco de dados"), corpo());
    lblLocalBancoDados->setObjectName(QStringLiteral("lblLocalBancoDados"));
    edtLocalBancoDados = new QLineEdit(corpo());
    edtLocalBancoDados->setObjectName(QStringLiteral("edtLocalBancoDados"));
    btnLocalizarBancoDados = new QPushButton(QStringLiteral("Localizar banco de dados"), corpo());
    btnLocalizarBancoDados->setObjectName(QStringLiteral("btnLocalizarBancoDados"));
    for (QWidget *w : {static_cast<QWidget *>(lblLocalBancoDados), static_cast<QWidget *>(edtLocalBancoDados),
             static_cast<QWidget *>(btnLocalizarBancoDados)}) {
        layout->addWidget(w);
        w->hide();
    }
    layout->addStretch();

    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::ComoNoDialogo);
    sbSalvar = botao(QStringLiteral("Confirmar configurações"), "sbSalvar");
    SpeedButton1 = botao(QStringLiteral("Restaurar conexão "), "SpeedButton1");
    layoutBotoes()->addStretch();
    sbCancelar = botao(QStringLiteral("Cancelar"), "sbCancelar");

    conectar(sbSalvar, &QPushButton::clicked, this, &TFormConfigurarConexao::sbSalvarClick);
    conectar(SpeedButton1, &QPushButton::clicked, this, &TFormConfigurarConexao::SpeedButton1Click);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::close);

    FConexao = std::make_unique<TClasseConfigurarConexao>(TClasseConfigurarConexao::Variante::Programa);
}

TFormConfigurarConexao::~TFormConfigurarConexao() = default;

void TFormConfigurarConexao::FormShow()
{
    TFormModeloBase::FormShow();
    FConexao->abrirTabela();
    edtLocalBancoDados->setText(FConexao->localBancoDados());
    edtHostName->setText(FConexao->hostName());
}

void TFormConfigurarConexao::sbSalvarClick()
{
    // The location cannot be typed here, so an empty stored one refuses.
    if (edtLocalBancoDados->text().isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe a localização do banco de dados. "));
    }
    if (edtHostName->text().isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe o IP de conexão da maquina servidora. "));
    }
    FConexao->salvarDados(edtLocalBancoDados->text(), edtHostName->text());
}

void TFormConfigurarConexao::SpeedButton1Click()
{
    // The same defaults as Fenwarel's; this variant leaves local_bd as stored.
    FConexao->setHostName(QStringLiteral("localhost"));
    FConexao->setPort(QStringLiteral("3050"));
    FConexao->setLocalBancoDados(AppPaths::file(QStringLiteral("bd/BASE_DADOS.FDB")));
    FConexao->salvar();
}
