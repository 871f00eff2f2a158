#pragma once
#include "Form.Calendario.Marcado.h"
#include <memory>

class iFeriados;

// "Feriados": the school's holidays on a month calendar, their days green,
// and beside it the list of the holidays loaded (the current year). A
// holiday is created, edited and consulted in TFormCadastrarEditarFeriado,
// which works on this window's own holidays object. A click on the calendar
// only chooses the day.
class TformCadastroFeriados : public TFormCalendarioMarcado
{
    Q_OBJECT
public:
    explicit TformCadastroFeriados(QWidget *parent = nullptr);
    ~TformCadastroFeriados() override;

    // The list as loaded (ID, FERIADO, DATA, TIPO) is lista().
    const QSet<QDate> &datasFeriados() const { return diasMarcados(); }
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
    void recarregar();
    void selecionarAno();
    // The holidays of the calendar's date; false when it has none.
    bool selecionarData();
    // The list's current holiday alone; false when the list is empty.
    bool selecionarPorId();
    // The dialog over the object's state; `dia` is the date it shows.
    void mostrarDialogo(const QDate &dia, bool comInformacoes);

    std::shared_ptr<iFeriados> FFeriados;
};
