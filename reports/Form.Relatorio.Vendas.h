#pragma once
#include "Form.Relatorio.Quadro.h"

class iRelatorioVendas;
class QGroupBox;
class QModelIndex;
class QPushButton;
class QTableView;

// "Relatório de Vendas": the frame's sales grid and, below it, the items of
// the sale last clicked. The items are read on that click only; a search or
// filter that finds sales empties them, one that finds none keeps them.
class TFormRelatorioVendas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioVendas(QWidget *parent = nullptr);
    ~TFormRelatorioVendas() override;

    QGroupBox *GroupBox1 = nullptr; // "Vendas"
    QGroupBox *GroupBox2 = nullptr; // "Itens venda"
    QTableView *DBGrid2 = nullptr;
    GridModel *DataSourceItens = nullptr;
    QPushButton *SpeedButton2 = nullptr; // "Exportar itens"

    iRelatorioVendas &entityVendas() const;

protected:
    void FormShow() override;
    void listar() override;
    void sbImprimirClick() override;

private:
    void DBGrid1CellClick(const QModelIndex &indice);
    void DBGrid2TitleClick(int coluna);
    void esvaziarItensSeHouverVendas();
};

namespace RelatoriosVendas {
const RegistroRelatorio &vendas(); // "Relatório de Vendas"
} // namespace RelatoriosVendas
