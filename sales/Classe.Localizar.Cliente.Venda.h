#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;
namespace Colunas {
class Vista;
}

// Finds the customer of a sale among the students and their enrolments
// (VISUALIZAR_ALUNOS_MATRIC_001): by the beginning of a column or by
// equality. The results read the current row (empty texts and 0 without one).
class iLocalizarClienteVendas
{
public:
    virtual ~iLocalizarClienteVendas() = default;
    virtual iLocalizarClienteVendas &getCampo(const QString &value) = 0;
    // Kept in upper case, so a name is found however it was typed.
    virtual iLocalizarClienteVendas &getValor(const QString &value) = 0;
    virtual iLocalizarClienteVendas &pesquisar() = 0;
    virtual iLocalizarClienteVendas &pesquisarEstatica() = 0;
    virtual QString retornarNome() = 0;
    virtual QString retornarCPF() = 0;
    virtual int retornarCodigo() = 0;
    virtual iLocalizarClienteVendas &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityLocalizarClienteVenda final : public iLocalizarClienteVendas
{
public:
    TEntityLocalizarClienteVenda();
    static std::shared_ptr<iLocalizarClienteVendas> New();
    // The grid's view: code, name, CPF and enrolment; the rest hidden.
    static const Colunas::Vista &vista();

    iLocalizarClienteVendas &getCampo(const QString &value) override;
    iLocalizarClienteVendas &getValor(const QString &value) override;
    iLocalizarClienteVendas &pesquisar() override;
    iLocalizarClienteVendas &pesquisarEstatica() override;
    QString retornarNome() override;
    QString retornarCPF() override;
    int retornarCodigo() override;
    iLocalizarClienteVendas &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    QString FTabela;
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
};
