#include "Form.Principal.h"
#include <QLabel>

TformPrincialQuentara::TformPrincialQuentara(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("formPrincialQuentara"));
    setWindowTitle(QStringLiteral("Brenvaldor"));
    auto *nome = new QLabel(QStringLiteral("Brenvaldor"), this);
    nome->setAlignment(Qt::AlignCenter);
    QFont f = nome->font();
    f.setPointSize(32);
    nome->setFont(f);
    setCentralWidget(nome);
    resize(1024, 700);
}
