#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TGradeMensalidades;
class iCadastroMatriculaParcelas;

// "Quitar uma mensalidade": lists instalments by id, student, enrolment or
// student name, pays the chosen open one through the quick payment window
// and reverses a paid one. The main window opens it only while the cash
// desk is open.
class TFormPagarMensalidade : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormPagarMensalidade(QWidget *parent = nullptr);
    ~TFormPagarMensalidade() override;

    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1;
    TGradeMensalidades *DataSource1;
    QWidget *DBNavigator1;
    QPushButton *sbQuitar;
    QPushButton *sbEstornar;
    QPushButton *sbCancelar;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisar();
    void limitarPesquisa();
    void DBGrid1CellClick(const QModelIndex &indice);
    void sbQuitarClick();
    void sbEstornarClick();
    void botoes(bool quitar, bool estornar, bool cancelar);

    std::shared_ptr<iCadastroMatriculaParcelas> FEntity;
    // While the payment window opened from here is up: its payment's notice
    // reads the list again at once, before the receipt is offered.
    bool m_pagando = false;
};
