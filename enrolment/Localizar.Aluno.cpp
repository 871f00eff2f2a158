/*
 * Runs the student search as a modal window and copies the chosen student into the caller's boxes.
 */
#include "Localizar.Aluno.h"
#include "Form.Localizar.h"
#include <QLineEdit>

void LocalizarAluno::preencher(QWidget *pai, QLineEdit *nome, QLineEdit *codigo, QLineEdit *matricula)
{
    TFormLocalizarRegistro janela(pai);
    janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
        QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
    janela.exec();
    // The result of exec() is not used: a student id of 0 is what marks no choice.
    if (janela.retornarCdigo() == 0)
        return;
    nome->setText(janela.retornarNome());
    codigo->setText(QString::number(janela.retornarCdigo()));
    matricula->setText(QString::number(janela.retornarMatricula()));
}
