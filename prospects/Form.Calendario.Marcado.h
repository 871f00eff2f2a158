#pragma once
#include "Form.Modelo.Base.h"
#include "FieldType.h"
#include <QDate>
#include <QSet>
#include <functional>

class GridModel;
class MemDataSet;
class QAction;
class QDialog;
class QMenu;
class QPushButton;
class QTableView;
class SqlDataSet;
class TCalendarioAgenda;

// A month calendar with its days marked and, beside it, the list of the
// rows loaded, with four commands (new, edit, delete, consult) on buttons
// and on the calendar's pop-up menu, and edit, delete and consult on the
// list's. A derived window states its texts and the list's fields, fills
// each list row from its entity's row, and says what its commands do.
class TFormCalendarioMarcado : public TFormModeloBase
{
    Q_OBJECT
public:
    ~TFormCalendarioMarcado() override;

    TCalendarioAgenda *MonthCalendar1;
    QTableView *DBGrid1;
    QPushButton *sbNovo;
    QPushButton *sbEditar;
    QPushButton *sbExcluir;
    QPushButton *sbConsultar;
    // The calendar's pop-up menu.
    QMenu *PopupCalendario;
    QAction *acNovoCalendario;
    QAction *acEditarCalendario;
    QAction *acExcluirCalendario;
    QAction *acConsultarCalendario;
    // The list's pop-up menu.
    QMenu *PopupLista;
    QAction *acEditarLista;
    QAction *acExcluirLista;
    QAction *acConsultarLista;

    // The list as loaded.
    MemDataSet &lista() const { return *FClientDataSet; }
    // The days marked on the calendar.
    const QSet<QDate> &diasMarcados() const { return FMarcados; }

protected:
    // The texts of the buttons and of the menus' entries: new, edit,
    // delete, consult.
    struct Textos
    {
        QStringList botoes, calendario, lista;
    };
    // A field of the list; a width of 0 keeps the grid's.
    struct CampoLista
    {
        QString nome;
        FieldType tipo;
        int tamanho = 0;
        QString rotulo;
        int largura = 0;
        bool visivel = true;
    };
    TFormCalendarioMarcado(const Textos &textos, QList<CampoLista> campos, QWidget *parent);

    // What the buttons and the menus do.
    struct Comandos
    {
        std::function<void()> novo, editar, excluir, consultar, editarDaLista, excluirDaLista, consultarDaLista;
    };
    void ligarComandos(const Comandos &comandos);

    // The model the entity's rows are listed in, and the list's.
    GridModel *modeloEntidade() const { return FModeloEntidade; }
    GridModel *modeloLista() const { return FDataSource; }
    // The list made afresh with its fields, shown in the grid.
    void criarLista();
    // The list filled from the entity's rows: `linha` fills the list's row
    // appended for the entity's current row and gives the day to mark
    // (none: invalid). The calendar then marks those days.
    void carregarLista(SqlDataSet &dados, const std::function<QDate(const SqlDataSet &, MemDataSet &)> &linha);
    // The code of the list's current row; 0 when the list is empty.
    int idDaLista() const;
    QString dataDoCalendario() const;
    // Shows a dialog over the window's entity; `encerrar` runs however it
    // was closed (the entity leaves no insert or edit pending).
    void mostrarSobre(QDialog *dialogo, const std::function<void()> &encerrar);

private:
    QList<CampoLista> FCampos;
    GridModel *FModeloEntidade;
    MemDataSet *FClientDataSet;
    GridModel *FDataSource;
    QSet<QDate> FMarcados;
};
