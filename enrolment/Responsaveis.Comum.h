#pragma once
// What the guardian, contact and restriction records share: how a setter
// refuses a value, reads a whole number, a combo box and a masked phone
// box, and how a student's second row is refused.
#include "Colunas.h"
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace Responsaveis {

// A box's text as a whole number, with no message of its own: text that is
// none is a conversion error, which the handler logs and shows.
int inteiro(QLineEdit *controle);

// A phone box's text as it shows, its mask's literals and blanks included
// (an untouched box: "(  )    -    " or "(  )     -    ").
QString comoMostrado(QLineEdit *controle);

QString escolha(QComboBox *controle);

// Refuses a second row of a student's record: any row of the table for the
// student, whatever enrolment it was saved under, gives the error box and
// ends the caller's operation.
void umPorAluno(const QString &tabela, int idAluno, const QString &mensagem);

// The financial and pedagogical guardians' columns with their captions.
struct Rotulos
{
    const char *idAluno;
    const char *matricula;
    const char *orgao;
    QList<QPair<const char *, int>> larguras;
};
Colunas::Tabela tabelaDaMatricula(const QString &nome, const Rotulos &rotulos);

} // namespace Responsaveis
