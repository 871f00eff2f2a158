#pragma once
#include "Form.Modelo.Base.h"
#include <QDate>
#include <QSet>
#include <memory>

class GridModel;
class MemDataSet;
class QAction;
class QMenu;
class QPushButton;
class QTableView;
class TCalendarioAgenda;
class iFeriados;

// "Feriados": the school's holidays on a month calendar, their days green,
// and beside it the list of the holidays loaded (the current year). A
// holiday is created, edited and consulted in TFormCadastrarEditarFeriado,
// which works on this window's own holidays object. A click on the calendar
// only chooses the day.
class TformCadastroFeriados : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TformCadastroFeriados(QWidget *parent = nullptr);
    ~TformCadastroFeriados() override;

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
    // The list's pop-up menu: each acts on the list's current row.
    QMenu *PopupLista;
    QAction *acEditarLista;
    QAction *acExcluirLista;
    QAction *acConsultarLista;

    // The list as loaded (ID, FERIADO, DATA, TIPO).
    MemDataSet &lista() const { return *FClientDataSet; }
    const QSet<QDate> &datasFeriados() const { return FListaDatasFeriados; }
    iFeriados &feriados() const { return *FFeriados; }

    void novoFeriado();
    void editarFeriadoSelecionado();
    void excluirFeriadoSelecionado();
    void consultarFeriadoSelecionado();
    void editarDaLista();
    void excluirDaLista();
    void consultarDaLista();

protected:
    void FormShow() override;

private:
    void criarCamposListaFeriados();
    void carregarFeriados();
    void recarregar();
    void selecionarAno();
    // The holidays of the calendar's date; false when it has none.
    bool selecionarData();
    // The list's current holiday alone; false when the list is empty.
    bool selecionarPorId();
    // The dialog over the object's state; `dia` is the date it shows.
    void mostrarDialogo(const QDate &dia, bool comInformacoes);
    QString dataDoCalendario() const;

    std::shared_ptr<iFeriados> FFeriados;
    GridModel *DataSource_Feriados;
    MemDataSet *FClientDataSet;
    GridModel *FDataSource;
    QSet<QDate> FListaDatasFeriados;
};
