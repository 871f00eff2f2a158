#pragma once
#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class iLogin;
class iLembrarSenha;

// The sign-in window: the only way past it is a successful sign-in; "SAIR"
// and the window manager's close end the program.
class TFormLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLogin(QWidget *parent = nullptr);
    ~TFormLogin() override;

    QLineEdit *edtUsuario;
    QLineEdit *edtSenha;
    QCheckBox *CheckBox1;
    QLabel *lblLembrarSenha;
    QPushButton *pnlLogin;
    QToolButton *img_btn_config;
    QToolButton *img_btn_sair;

    // Signs in with the typed name and password (ENTRAR, Enter).
    void entrar();

    // Swallows Alt+F4 in every window of the program from the first login
    // window on.
    static void instalarFiltroAltF4();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override; // Esc does not get past the login
    void closeEvent(QCloseEvent *event) override; // the title bar's close leaves as "SAIR" does

private:
    void edtUsuarioReturn();
    void configuracoes();
    void sair();

    std::shared_ptr<iLogin> FLogin;
    std::shared_ptr<iLembrarSenha> FLembrarSenha; // none when the settings table cannot be read
    bool FMostrado = false;
};
