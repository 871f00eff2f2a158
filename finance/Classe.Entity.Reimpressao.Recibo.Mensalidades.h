#pragma once
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;
class iQueryFireDac;
namespace Colunas {
class Tabela;
class Vista;
} // namespace Colunas

// The paid instalments whose receipt may be printed again.
class iReimpressaoReciboMensalidades
{
public:
    virtual ~iReimpressaoReciboMensalidades() = default;
    // The column searched, one of the window's; empty: error box, silent abort.
    virtual iReimpressaoReciboMensalidades &getCampo(const QString &value) = 0;
    // The start of what is looked for, kept in upper case; empty: error box,
    // silent abort.
    virtual iReimpressaoReciboMensalidades &getValor(const QString &value) = 0;
    // The paid instalments whose column starts with the value.
    virtual iReimpressaoReciboMensalidades &pesquisar() = 0;
    // Every paid instalment.
    virtual iReimpressaoReciboMensalidades &pesquisarTodas() = 0;
    virtual iReimpressaoReciboMensalidades &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityReimpressaoReciboMensalidade final : public iReimpressaoReciboMensalidades
{
public:
    TEntityReimpressaoReciboMensalidade();
    ~TEntityReimpressaoReciboMensalidade() override;
    static std::shared_ptr<iReimpressaoReciboMensalidades> New();
    // The list's captions over the columns of MENSALIDADES.
    static const Colunas::Vista &colunas();

    iReimpressaoReciboMensalidades &getCampo(const QString &value) override;
    iReimpressaoReciboMensalidades &getValor(const QString &value) override;
    iReimpressaoReciboMensalidades &pesquisar() override;
    iReimpressaoReciboMensalidades &pesquisarTodas() override;
    iReimpressaoReciboMensalidades &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FTabela;
    QString FCampo;
    QString FValor;
};
