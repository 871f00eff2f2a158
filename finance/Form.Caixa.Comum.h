#pragma once
#include "Botoes.Dialogo.h"
// Controls and conversions shared by the cash-desk windows.
#include <QDate>
#include <QString>
#include <QTime>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;
class TEditMoeda;

namespace CaixaUi {
QLineEdit *campo(QWidget *pai, const QString &nome, bool somenteLeitura, const QString &mascara = QString());
TEditMoeda *campoMoeda(QWidget *pai, const QString &nome, bool somenteLeitura);
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto);
// The cash-desk dialogs' foot buttons: at least 120 wide, Enter presses the
// focused one.
BotoesDialogo botoes(QDialog *dialogo, QWidget *painel, QBoxLayout *barra);
// The date or time typed in a masked edit; raises an error when it is not one.
QDate lerData(QLineEdit *campo);
QTime lerHora(QLineEdit *campo);
// A period's date typed in its box: an empty or impossible date says so,
// puts the cursor there and stops the operation.
QDate lerDataPeriodo(QLineEdit *campo);
} // namespace CaixaUi
