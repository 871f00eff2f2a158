#pragma once
#include <QDate>
#include <QString>
#include <memory>

class GridModel;
class QLineEdit;
class SqlDataSet;
class iQueryFireDac;
namespace Colunas {
class Vista;
} // namespace Colunas

// The sales whose receipt may be printed again, newest first, and the
// items of one of them. A reversed sale is listed like any other.
class iReimpressaoReciboVendas
{
public:
    virtual ~iReimpressaoReciboVendas() = default;
    // The column searched, one of the window's; empty: error box, silent abort.
    virtual iReimpressaoReciboVendas &getCampo(const QString &value) = 0;
    // The start of what is looked for, kept in upper case; empty: error box,
    // silent abort.
    virtual iReimpressaoReciboVendas &getValor(const QString &value) = 0;
    // The sales whose column starts with the value, newest first.
    virtual iReimpressaoReciboVendas &pesquisar() = 0;
    virtual iReimpressaoReciboVendas &listarGrid(GridModel *dataSource) = 0;
    // The period's limits; a text that is no date says so and keeps the
    // previous limit.
    virtual iReimpressaoReciboVendas &getDataInicial(const QString &value) = 0;
    virtual iReimpressaoReciboVendas &getDataFinal(const QString &value) = 0;
    // A box that holds no date: focused, its text selected, and the error
    // "Digite uma data valida.".
    virtual iReimpressaoReciboVendas &validarData(QLineEdit *data) = 0;
    // The sales made between the two limits, both days included.
    virtual iReimpressaoReciboVendas &pesquisarData() = 0;
    // The items of one sale.
    virtual iReimpressaoReciboVendas &retornarItensVendas(int idVenda) = 0;
    // Binds the items once a sale's items were asked for; before that, nothing.
    virtual iReimpressaoReciboVendas &listarGridItensVendas(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityReimpressaoReciboVendas final : public iReimpressaoReciboVendas
{
public:
    TEntityReimpressaoReciboVendas();
    ~TEntityReimpressaoReciboVendas() override;
    static std::shared_ptr<iReimpressaoReciboVendas> New();
    // The captions of the two lists.
    static const Colunas::Vista &colunas();
    static const Colunas::Vista &colunasItens();

    iReimpressaoReciboVendas &getCampo(const QString &value) override;
    iReimpressaoReciboVendas &getValor(const QString &value) override;
    iReimpressaoReciboVendas &pesquisar() override;
    iReimpressaoReciboVendas &listarGrid(GridModel *dataSource) override;
    iReimpressaoReciboVendas &getDataInicial(const QString &value) override;
    iReimpressaoReciboVendas &getDataFinal(const QString &value) override;
    iReimpressaoReciboVendas &validarData(QLineEdit *data) override;
    iReimpressaoReciboVendas &pesquisarData() override;
    iReimpressaoReciboVendas &retornarItensVendas(int idVenda) override;
    iReimpressaoReciboVendas &listarGridItensVendas(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    std::shared_ptr<iQueryFireDac> FQuery;
    std::shared_ptr<iQueryFireDac> FQueryItens;
    std::shared_ptr<iQueryFireDac> FQueryAnterior; // still shown until the new items are bound
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDate FDataInicial;
    QDate FDataFinal;
};
