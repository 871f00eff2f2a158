#pragma once
#include <QDialog>

class QLabel;

// The about window: the product's name, contact and version.
class TformSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TformSobre(QWidget *parent = nullptr);
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Image2; // close

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
