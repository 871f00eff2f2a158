#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;

// The start-up window shown while the program loads.
class TformSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TformSplash(QWidget *parent = nullptr);
    QProgressBar *ProgressBar1;
    QLabel *Image3; // close image
    QLabel *lblVersao;
    // Milliseconds slept at each pause (tests shorten them).
    static void setEscalaPausas(double escala);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    bool FAtivado = false;
};
