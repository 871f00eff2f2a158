#pragma once
#include "Colunas.h"
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class DataSet;
class QComboBox;
class QDate;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTime;
class QWidget;
class TClasseDadosResponsavelTemporario;

// What the pages about a person (the student, the guardian, the additional
// information) do alike: their edits with the columns they show, the form
// laid out in rows of six, filling and emptying it from a row, the CPF label,
// the address by the CEP, the guardian holder's photo.
namespace CamposPessoa {

// The controls of a form, each with the column it shows.
using Campos = QList<std::pair<QWidget *, QString>>;

// Lays out labelled controls in rows of six columns; an edit limited by its
// column's length where the table describes it, marked as a field of the
// page (read-only with the page).
class Formulario
{
public:
    Formulario(QWidget *pai, QGridLayout *grade, const Colunas::Tabela *tabela);

    QLabel *colocar(const QString &rotulo, QWidget *controle, int largura = 1);
    QLineEdit *texto(QLineEdit *&e, const char *nome, const char *rotulo, const char *coluna,
        const char *mascara = nullptr, int largura = 1, QLabel **legenda = nullptr);
    QComboBox *escolha(QComboBox *&c, const char *nome, const char *rotulo, const char *coluna,
        const QStringList &itens = {}, int largura = 1);

    Campos campos;

private:
    QWidget *m_pai;
    QGridLayout *m_grade;
    const Colunas::Tabela *m_tabela;
    int m_posicao = 0;
};

QPushButton *botao(QWidget *pai, QHBoxLayout *linha, const char *nome, const char *texto, const char *dica = nullptr);
const QStringList &estadosCivis();
void escolher(QComboBox *c, const QString &texto);
// A date as its box shows it: day zero shows empty.
QString textoData(const QDate &d);
// A typed date; day zero when the box holds none.
QDate dataDe(const QLineEdit *e);
QTime horaDe(const QLineEdit *e);

// Fills the controls from the dataset's current row (empties them without
// one). Dates of day zero show empty; a registration date of day zero
// empties its time too.
void preencher(const Campos &campos, DataSet &ds);
void limpar(const Campos &campos);
// Read-only on or off for the fields of the page (combos enabled or not).
void travar(QWidget *pagina, bool somenteLeitura);

QImage imagemDe(const QByteArray &bytes);
// The photo column of the current row, when the list carries it.
QImage fotoDaLinha(DataSet &ds);
void guardarNoResponsavel(TClasseDadosResponsavelTemporario &h, const QImage &foto);
QImage doResponsavel(const TClasseDadosResponsavelTemporario &h);
void pintar(QPushButton *b, int cor);

// The label over a CPF box says whether the number is valid.
void verificarCpf(QLineEdit *campo, QLabel *rotulo, const QString &legenda);
// The address of the CEP typed in `campos` (CEP, street, complement, city,
// state, district), only while the group inserts or edits (its "Novo" is
// then disabled).
void buscarCep(QPushButton *novo, const QList<QWidget *> &campos);
} // namespace CamposPessoa
