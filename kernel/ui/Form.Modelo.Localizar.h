#pragma once
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class GridModel;
class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;
namespace Colunas {
class Vista;
}

// The frame of the borderless lookup windows (a product, a customer, a
// sale): a title panel with the caption and "Voltar" that drags the window,
// the field chooser with its search box, the list, and "Confirmar" and
// "Cancelar". The window builds its parts top to bottom with the helpers
// below, in its own order and with its own parts between them; "Voltar" and
// "Cancelar" leave without a choice. The window's destructor detaches the
// list (DataSource1->setDataSet(nullptr)) while its lookup, which owns the
// rows, still lives.
class TFormModeloLocalizar : public QDialog
{
    Q_OBJECT
public:
    QFrame *pnlTitulo;
    QLabel *lblCaption;
    QPushButton *sbVoltar;
    QComboBox *cbPesquisar = nullptr;
    QLineEdit *SearchBox1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPushButton *sbConfirmar = nullptr;
    QPushButton *sbCancelar = nullptr;
    GridModel *DataSource1 = nullptr;

    // A field the chooser offers: its caption and the column it searches.
    using Item = QPair<QString, QString>;

protected:
    // Builds the window's layout and its title panel.
    TFormModeloLocalizar(const QString &nome, const QString &titulo, QWidget *parent);

    QVBoxLayout *layoutJanela() const { return FLayout; }

    // The field chooser, starting on `inicial`, and the search box, in a row
    // added to `destino`. The box takes what the chosen field's column holds
    // in `vista` (which outlives the window), and choosing a field takes the
    // user on to the box.
    void criarPesquisa(QWidget *pai, QBoxLayout *destino, const QList<Item> &itens, int inicial,
        const Colunas::Vista &vista, const QString &dica);
    // The column of the field chosen; empty when none is.
    QString colunaPesquisada() const;
    // The list fed by DataSource1, in its order (a title click sorts nothing),
    // added to `destino`. A double click chooses the row, and Enter on the
    // list too where `comEnter`.
    void criarLista(QWidget *pai, QBoxLayout *destino, const std::function<void()> &escolher, bool comEnter);
    // "Confirmar" and "Cancelar", at the bottom on the right.
    void criarBotoes(const std::function<void()> &confirmar);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *FLayout;
    QList<Item> FItens;
    std::function<void()> FEscolherComEnter;
};
