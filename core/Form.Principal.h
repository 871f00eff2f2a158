#pragma once
#include <QMainWindow>

// The program's main window.
class TformPrincialQuentara : public QMainWindow
{
    Q_OBJECT
public:
    explicit TformPrincialQuentara(QWidget *parent = nullptr);

    // Applies a layout mode at once: "Full" is borderless and shows the
    // close and restore images and the footer; "Normal" is a sizeable
    // window without them. Any other text changes nothing.
    void aplicarModoLayout(const QString &modo);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The sign-in, when the window is first shown; nothing gets past it.
    void entrar();

    bool FMostrada = false;
};
