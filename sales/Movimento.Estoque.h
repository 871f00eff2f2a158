#pragma once
// What the entities of a movement of stock (an entry, an exit) check alike
// in the values typed for them. Each takes the refusal's text, which the
// movements word differently; a refused value focuses its control, shows
// its error box and ends the save silently.
#include "Colunas.h"
#include "Money.h"
#include <QDate>
#include <QList>

class QLineEdit;
class TEditMoeda;

namespace MovimentoEstoque {

// A column of a movement's table described for its grid.
Colunas::Coluna coluna(const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0);
// The employee who saved the row, kept but not shown.
QList<Colunas::Coluna> colunasDoFuncionario();

// The product chosen: its code and its name, both required.
int idProduto(int valor);
QString produto(QLineEdit *controle);
// The movement's date; nothing typed is today.
QDate data(QLineEdit *controle, const QString &mensagem);
// An amount typed in a currency edit; refused when it is none or below zero.
Money valor(TEditMoeda *controle, const QString &mensagem);
// The units moved: at least one, at most the ceiling on a movement.
int quantidade(QLineEdit *controle, const QString &mensagem);

} // namespace MovimentoEstoque
