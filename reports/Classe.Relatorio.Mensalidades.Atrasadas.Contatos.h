#pragma once
#include "Classe.Relatorio.h"

class MemDataSet;

// The contacts behind the overdue fees or the fees due today
// (REL_MENSALIDADES_CONTATO001) and the contact list made from them: one
// line per enrolment, saved as CSV.
class iListaContatosMensalidadesAtrasadas : public iRelatorio<iListaContatosMensalidadesAtrasadas>
{
public:
    // The view's rows of the window's fees (overdue, or due today).
    virtual iListaContatosMensalidadesAtrasadas &mensalidadesAtrasadas() = 0;
    // Fills the contact list from the rows of a data source bound to this
    // object's query.
    virtual iListaContatosMensalidadesAtrasadas &listaDeContatos(GridModel *fonte) = 0;
    virtual MemDataSet &listaContatos() = 0;
};

// One class for both windows: they differ only in the date comparison of
// their selections and two labels of the list.
class TClasseEntityContatosMensalidadesAtrasada final : public TEntityRelatorio<iListaContatosMensalidadesAtrasadas>
{
public:
    enum class Vencimento { Atrasadas, Hoje };
    explicit TClasseEntityContatosMensalidadesAtrasada(Vencimento vencimento);
    ~TClasseEntityContatosMensalidadesAtrasada() override;
    static std::shared_ptr<iListaContatosMensalidadesAtrasadas> New(Vencimento vencimento);
    static const Colunas::Vista &tabela();

    iListaContatosMensalidadesAtrasadas &mensalidadesAtrasadas() override;
    iListaContatosMensalidadesAtrasadas &sqlPesquisa() override;
    iListaContatosMensalidadesAtrasadas &sqlPesquisaData() override;
    iListaContatosMensalidadesAtrasadas &listarGrid(GridModel *value) override;
    iListaContatosMensalidadesAtrasadas &listaDeContatos(GridModel *fonte) override;
    iListaContatosMensalidadesAtrasadas &exportar() override;
    MemDataSet &listaContatos() override { return *FClientDataSet; }

private:
    QString FComparacao; // "<" overdue, "=" due today
    std::unique_ptr<MemDataSet> FClientDataSet;
};
