/*
 * Builds the window in code and ties its buttons to one TClasseConfigurarConexao object that lives
 * as long as the window. The first show reads the stored row into that object and the two edits.
 * Confirming changes the host in the object and saves it; restoring sets location, host and port
 * to defaults and saves them.
 */
#include "Main.Form.h"
#include "AppPaths.h"
#include "Classe.Configurar.Conexao.h"
#include "Sinais.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Configurar conexão"));
    // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here
    // remain: no minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Segoe UI"));
    setFont(f);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("IP (Host Name)"), this));
    edtHostName = new QLineEdit(QStringLiteral("LocalHost"), this);
    edtHostName->setObjectName(QStringLiteral("edtHostName"));
    layout->addWidget(edtHostName);
    layout->addWidget(new QLabel(QStringLiteral("Localização do banco de dados"), this));
    edtLocalizacaoBanco = new QLineEdit(this);
    edtLocalizacaoBanco->setObjectName(QStringLiteral("edtLocalizacaoBanco"));
    layout->addWidget(edtLocalizacaoBanco);

    auto *buttons = new QHBoxLayout;
    btnConfirmarAlteracoes = new QPushButton(QStringLiteral("Confirmar Alterações"), this);
    btnConfirmarAlteracoes->setObjectName(QStringLiteral("btnConfirmarAlteracoes"));
    btnRestaurarConexao = new QPushButton(QStringLiteral("Restaurar Conexão"), this);
    btnRestaurarConexao->setObjectName(QStringLiteral("btnRestaurarConexao"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton *b : {btnConfirmarAlteracoes, btnRestaurarConexao, btnCancelar}) {
        b->setFlat(true);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    resize(420, 170);

    conectar(btnConfirmarAlteracoes, &QPushButton::clicked, this, &TForm1::confirmarAlteracoes);
    conectar(btnRestaurarConexao, &QPushButton::clicked, this, &TForm1::restaurarConexao);
    connect(btnCancelar, &QPushButton::clicked, this, &QWidget::close);

    // Throws when the settings file cannot be opened, so the window is then not created.
    FConexao = std::make_unique<TClasseConfigurarConexao>(TClasseConfigurarConexao::Variante::Fenwarel);
}

// Defined here because unique_ptr must see the whole class to delete it, and the header only
// declares it.
TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On a 1366x768 area at 0,0 the centre is (682, 383); a 420x170 window has its own at (209,
    // 84), so it moves to (473, 299).
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (FLido)
        return;
    // Later shows stop above, so they do not read the row again over text the user has typed.
    FLido = true;
    FConexao->abrirTabela();
    edtHostName->setText(FConexao->hostName());
    edtLocalizacaoBanco->setText(FConexao->localBancoDados());
}

void TForm1::confirmarAlteracoes()
{
    // Only the host changes; location and port are saved as abrirTabela read them or
    // restaurarConexao set them.
    FConexao->setHostName(edtHostName->text());
    FConexao->salvar();
}

void TForm1::restaurarConexao()
{
    // The installation's database file, under the program's folder.
    FConexao->setLocalBancoDados(AppPaths::file(QStringLiteral("bd/BASE_DADOS.FDB")));
    FConexao->setHostName(QStringLiteral("localhost"));
    FConexao->setPort(QStringLiteral("3050"));
    FConexao->salvar();
}
