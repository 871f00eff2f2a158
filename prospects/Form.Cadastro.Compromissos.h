#pragma once
#include "Form.Calendario.Marcado.h"
#include <memory>

class iCompromissos;

// "Compromissos": the staff's agenda on a month calendar, the days that
// still hold a pending appointment in green, and beside it the list of the
// appointments loaded (a year, a month). Appointments are created, edited
// and consulted in TFormCriarCompromissos, which works on this window's own
// appointments object.
class TFormCadastroCompromissos : public TFormCalendarioMarcado
{
    Q_OBJECT
public:
    explicit TFormCadastroCompromissos(QWidget *parent = nullptr);
    ~TFormCadastroCompromissos() override;

    // The list's pop-up menu, beyond editing, deleting and consulting.
    QAction *acNovoLista;
    QAction *acVerAno;
    QAction *acVerMes;

    // The list as loaded (ID, COMPROMISSO, DATA, HORA, REALIZADO) is lista().
    const QSet<QDate> &diasPendentes() const { return diasMarcados(); }
    iCompromissos &compromissos() const { return *FCompromissos; }

    void novoCompromisso();
    void editarCompromissoSelecionado();
    void excluirCompromissoSelecionado();
    void consultarCompromissosMes();

protected:
    void FormShow() override;

private:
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

    std::shared_ptr<iCompromissos> FCompromissos;
};
