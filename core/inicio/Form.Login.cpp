#include "Form.Login.h"
#include "Recusa.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Auxiliar.Lembrar.Senha.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Login.h"
#include "Colunas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Classe.Criar.Janela.h"
#include "Form.Configurar.Conexao.h"
#include "Shell.h"
#include "Sinais.h"
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QCloseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Alt+F4 never closes a window of the program.
class FiltroAltF4 : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
            || event->type() == QEvent::KeyRelease) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_F4 && (k->modifiers() & Qt::AltModifier)) {
                event->accept();
                return true;
            }
        }
        return false;
    }
};

QToolButton *botaoImagem(QWidget *parent, const char *nome, const QString &texto, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setIcon(parent->style()->standardIcon(icone));
    b->setIconSize(QSize(28, 28));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

void TFormLogin::instalarFiltroAltF4()
{
    static FiltroAltF4 *filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroAltF4(qApp);
    qApp->installEventFilter(filtro);
}

TFormLogin::TFormLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(251.0 / 255.0);
    setModal(true);
    setFixedSize(640, 380);
    setStyleSheet(QStringLiteral(
        "TFormLogin { background: #ffffff; border: 1px solid #c8c8c8; }"
        "#pnlLado { background: #1f3a5f; }"
        "#pnlLado QLabel { color: white; }"
        "QLineEdit { border: 1px solid #b4b4b4; border-radius: 3px; padding: 6px; font-size: 11pt; }"
        "QLineEdit:focus { border-color: #00a050; }"
        "#pnlLogin { background: rgb(0,159,80); color: white; border: none; font-weight: bold; font-size: 11pt;"
        " padding: 10px; border-radius: 3px; }"
        "#pnlLogin:hover { background: rgb(0,187,94); }"));

    // Left: picture and welcome.
    auto *lado = new QWidget(this);
    lado->setObjectName(QStringLiteral("pnlLado"));
    lado->setAttribute(Qt::WA_StyledBackground);
    lado->setFixedWidth(260);
    auto *ladoLayout = new QVBoxLayout(lado);
    ladoLayout->addStretch();
    auto *imagem = new QLabel(lado);
    imagem->setObjectName(QStringLiteral("Image1"));
    imagem->setAlignment(Qt::AlignCenter);
    const QPixmap logo(AppPaths::file(QStringLiteral("logo.png")));
    if (!logo.isNull())
        imagem->setPixmap(logo.scaled(200, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        imagem->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(64, 64));
    ladoLayout->addWidget(imagem);
    auto *bemVindo = new QLabel(QStringLiteral("Bem vindo ao Brenvaldor"), lado);
    bemVindo->setObjectName(QStringLiteral("lblBemVindo"));
    bemVindo->setAlignment(Qt::AlignCenter);
    bemVindo->setWordWrap(true);
    QFont fb = bemVindo->font();
    fb.setPointSize(15);
    fb.setBold(true);
    bemVindo->setFont(fb);
    ladoLayout->addWidget(bemVindo);
    ladoLayout->addStretch();

    // Right: the fields.
    auto *campos = new QVBoxLayout;
    campos->setContentsMargins(30, 14, 30, 20);
    auto *topo = new QHBoxLayout;
    topo->addStretch();
    img_btn_config =
        botaoImagem(this, "img_btn_config", QStringLiteral("CONFIGURAÇÕES"), QStyle::SP_FileDialogDetailedView);
    img_btn_sair = botaoImagem(this, "img_btn_sair", QStringLiteral("SAIR"), QStyle::SP_DialogCloseButton);
    topo->addWidget(img_btn_config);
    topo->addWidget(img_btn_sair);
    campos->addLayout(topo);
    campos->addStretch();

    auto *lblUsuario = new QLabel(QStringLiteral("Usuário"), this);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    campos->addWidget(lblUsuario);
    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    Colunas::limitar(edtUsuario, TClasseEntityCadastroFuncinarios::colunas()[QStringLiteral("USUARIO")]);
    campos->addWidget(edtUsuario);
    campos->addSpacing(8);
    auto *lblSenha = new QLabel(QStringLiteral("Senha"), this);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    campos->addWidget(lblSenha);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    // "*" for each character: the edit reads its mask character from the
    // style when told that the style changed.
    edtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    edtSenha->ensurePolished();
    QEvent mudouEstilo(QEvent::StyleChange);
    QCoreApplication::sendEvent(edtSenha, &mudouEstilo);
    campos->addWidget(edtSenha);

    auto *lembrar = new QHBoxLayout;
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    lblLembrarSenha = new QLabel(QStringLiteral("Lembrar senha?"), this);
    lblLembrarSenha->setObjectName(QStringLiteral("lblLembrarSenha"));
    lblLembrarSenha->setCursor(Qt::PointingHandCursor);
    lblLembrarSenha->installEventFilter(this);
    lembrar->addWidget(CheckBox1);
    lembrar->addWidget(lblLembrarSenha);
    lembrar->addStretch();
    campos->addLayout(lembrar);
    campos->addSpacing(8);

    pnlLogin = new QPushButton(QStringLiteral("ENTRAR"), this);
    pnlLogin->setObjectName(QStringLiteral("pnlLogin"));
    pnlLogin->setAutoDefault(false);
    pnlLogin->setDefault(false);
    pnlLogin->setCursor(Qt::PointingHandCursor);
    pnlLogin->setFocusPolicy(Qt::NoFocus);
    campos->addWidget(pnlLogin);
    campos->addStretch();

    auto *principal = new QHBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    principal->addWidget(lado);
    principal->addLayout(campos);

    conectar(pnlLogin, &QPushButton::clicked, this, &TFormLogin::entrar);
    conectar(edtSenha, &QLineEdit::returnPressed, this, &TFormLogin::entrar);
    conectar(edtUsuario, &QLineEdit::returnPressed, this, &TFormLogin::edtUsuarioReturn);
    conectar(img_btn_config, &QToolButton::clicked, this, &TFormLogin::configuracoes);
    conectar(img_btn_sair, &QToolButton::clicked, this, &TFormLogin::sair);

    FLogin = TEntityLogin::New();
    try {
        FLembrarSenha = TEntityLempbrarSenha::New();
    } catch (const std::exception &e) {
        // Without its settings table the window still signs in; it only
        // cannot remember the login. The error is logged and shown.
        Aplicacao::report(this, e);
    }
    instalarFiltroAltF4();
}

TFormLogin::~TFormLogin() = default;

void TFormLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (FMostrado)
        return;
    FMostrado = true;
    if (FLembrarSenha && FLembrarSenha->lembrarSenha()) {
        CheckBox1->setChecked(true);
        FLembrarSenha->returnUser(*edtUsuario).returnPassword(*edtSenha);
    } else {
        CheckBox1->setChecked(false);
    }
}

bool TFormLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLembrarSenha && event->type() == QEvent::MouseButtonRelease) {
        CheckBox1->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLogin::reject() { }

void TFormLogin::closeEvent(QCloseEvent *event)
{
    // Only the window manager's close (the title bar's X) leaves the
    // program; a close the program itself sends is handled as a dialog
    // does (and, as Esc, does not get past the login). Leaving is queued so
    // that it never runs inside the close being delivered.
    if (!event->spontaneous()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    QMetaObject::invokeMethod(this, &TFormLogin::sair, Qt::QueuedConnection);
}

void TFormLogin::edtUsuarioReturn()
{
    if (!edtUsuario->text().isEmpty() && !edtSenha->text().isEmpty())
        entrar();
    else
        edtSenha->setFocus();
}

void TFormLogin::entrar()
{
    if (edtUsuario->text().isEmpty()) {
        edtUsuario->setFocus();
        Recusa::erro(QStringLiteral("ATENÇÃO! Informe o usuário"));
    }
    if (edtSenha->text().isEmpty()) {
        edtSenha->setFocus();
        Recusa::erro(QStringLiteral("ATENÇÃO! Informe a senha"));
    }
    FLogin->login(*edtUsuario, *edtSenha);
    if (FLembrarSenha)
        FLembrarSenha->user(edtUsuario->text()).password(edtSenha->text()).lembrar(CheckBox1->isChecked()).confirmar();
    accept();
}

void TFormLogin::configuracoes()
{
    // Reachable before anyone signs in, so that a wrong server can be fixed.
    TFactory::New()->criarForm()->showForm(new TFormConfigurarConexao(this));
    if (!Dialogs::instance().question(QStringLiteral("Pergunta do sistema"),
            QStringLiteral(
                "O Quentara precisar ser reiniciado após as configurações de conexão Deseja Reiniciar agora?")))
        return;
    Shell::instance().startProgram(QCoreApplication::applicationFilePath());
    Aplicacao::terminate();
    done(QDialog::Rejected);
}

void TFormLogin::sair()
{
    Aplicacao::terminate();
    done(QDialog::Rejected);
}
