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
class iCompromissos;

// "Compromissos": the staff's agenda on a month calendar, the days that
// still hold a pending appointment in green, and beside it the list of the
// appointments loaded (a year, a month). Appointments are created, edited
// and consulted in TFormCriarCompromissos, which works on this window's own
// appointments object.
class TFormCadastroCompromissos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormCadastroCompromissos(QWidget *parent = nullptr);
    ~TFormCadastroCompromissos() override;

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
    QAction *acNovoLista;
    QAction *acEditarLista;
    QAction *acExcluirLista;
    QAction *acConsultarLista;
    QAction *acVerAno;
    QAction *acVerMes;

    // The list as loaded (ID, COMPROMISSO, DATA, HORA, REALIZADO).
    MemDataSet &lista() const { return *FClientDataSet; }
    const QSet<QDate> &diasPendentes() const { return FLista; }
    iCompromissos &compromissos() const { return *FCompromissos; }

    void novoCompromisso();
    void editarCompromissoSelecionado();
    void excluirCompromissoSelecionado();
    void consultarCompromissosMes();

protected:
    void FormShow() override;

private:
    void criarCamposListaCompromissos();
    void carregarCompromissosMes();
    void recarregar();
    void selecionarDia();
    void selecionarMes();
    void selecionarAno();
    // The list's current appointment alone; false when the list is empty.
    bool selecionarPorId();
    void mostrarDialogo(bool comData);
    void editarDaLista();
    void excluirDaLista();
    void consultarDaLista();
    void registrarEvento(const QString &texto) const;
    QString dataDoCalendario() const;

    std::shared_ptr<iCompromissos> FCompromissos;
    GridModel *DataSource_Compromissos;
    MemDataSet *FClientDataSet;
    GridModel *FDataSource;
    QSet<QDate> FLista;
};
