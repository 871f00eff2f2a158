#pragma once
#include "Form.Selecionar.Tipo.Impressao.h"
#include <memory>

class GridModel;
class iSelecionarTipoImpressao;

// Prints one sale's receipt (see TFormSelecionarTipoImpressao). A sale id
// that matches no sale prints empty values.
class TFormSelecionarTipoImpressaoVenda : public TFormSelecionarTipoImpressao
{
    Q_OBJECT
public:
    explicit TFormSelecionarTipoImpressaoVenda(QWidget *parent = nullptr);
    ~TFormSelecionarTipoImpressaoVenda() override;

    // The sale to print; set before the window is shown.
    void getCodigoVenda(int value);

    // Opens the window modally over the sale.
    static void imprimir(int idVenda, QWidget *pai);

    // The thermal receipt's lines for the loaded sale, tags included.
    QStringList linhasCupom() const override;

    GridModel *FDataSource_Empresa;
    GridModel *FDataSource_Venda;
    GridModel *FDataSource_ItensVenda;

protected:
    void FormShow() override;
    void imprimirLaser() override;

private:
    int FCodigoVenda = 0;
    std::shared_ptr<iSelecionarTipoImpressao> FEntity;
};
