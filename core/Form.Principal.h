#pragma once
#include <QMainWindow>

// The program's main window.
class TformPrincialQuentara : public QMainWindow
{
    Q_OBJECT
public:
    explicit TformPrincialQuentara(QWidget *parent = nullptr);
};
