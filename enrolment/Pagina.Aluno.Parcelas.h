#pragma once
#include "Pagina.Aluno.h"
#include <memory>

class GridModel;
class QAction;
class QMenu;
class QPushButton;
class QTableView;
class iCadastroMatriculaParcelas;

// "Mensalidades": what the shown enrolment owes, paid, reversed, added,
// edited, deleted and printed as a booklet, within the signed-in employee's
// rights and the cash status; listed again whenever the shown enrolment
// changes.
class TPaginaParcelas : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaParcelas(QWidget *pai, TContextoAlunoMatricula &contexto);

    QString grupoTeclas() const override { return QStringLiteral("mensalidade"); }

private:
    // The shown enrolment's instalments, listed again.
    void listarParcelas();
    void ocultarMatriculaParcelas();
    bool matriculaAtiva();
    void DBGridParcelaCellClick();
    void seguirLinha(bool escolhida);
    void linhaDaGrade(int linha);
    void sbParcelaQuitarClick();
    void sbParcelaEstornarClick();
    void sbParcelaExcluirClick();
    void adicionarParcelas(bool pelobotao);
    void Editarparcelas1Click();
    void sbParcelaCancelarClick();
    void sbParcelaImprimirClick();

    QTableView *DBGridParcela;
    GridModel *ds_Parcelas;
    QWidget *DBNavigator1;
    QPushButton *sbParcelaQuitar, *sbParcelaEstornar, *sbParcelaAdicionar, *sbParcelaCancelar, *sbParcelaExcluir,
        *sbParcelaImprimir;
    QMenu *PopupMenuParcelas;
    QAction *AdicionarParcelas1, *Editarparcelas1;
    std::shared_ptr<iCadastroMatriculaParcelas> FEntityParcelas;
    // While the payment window opened from here is up: its payment's notice
    // reads the list again at once, before the receipt is offered.
    bool m_pagando = false;
};
