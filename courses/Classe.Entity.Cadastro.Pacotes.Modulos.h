#pragma once
#include "Classe.Entity.Cadastro.h"

class GridModel;
class MemDataSet;

// The modules of each package (table MODULOS_PACOTES, one row per module of
// a package), written for the packages window; its second query lists the
// modules (MODULOS) the window offers.
class iCadastroPacoteModulo : public iEntidadeCadastro<iCadastroPacoteModulo>
{
public:
    virtual iCadastroPacoteModulo &getID(int value) = 0;
    virtual iCadastroPacoteModulo &getID(QLineEdit *value) = 0;
    virtual iCadastroPacoteModulo &getID_PACOTE(QLineEdit *value) = 0;
    virtual iCadastroPacoteModulo &getID_PACOTE(int value) = 0;
    virtual iCadastroPacoteModulo &getPACOTE(QLineEdit *value) = 0;
    virtual iCadastroPacoteModulo &getPACOTE(const QString &value) = 0;
    virtual iCadastroPacoteModulo &getID_MODULO(QLineEdit *value) = 0;
    virtual iCadastroPacoteModulo &getID_MODULO(int value) = 0;
    virtual iCadastroPacoteModulo &getMODULO(QLineEdit *value) = 0;
    virtual iCadastroPacoteModulo &getMODULO(const QString &value) = 0;
    // The available modules, labelled, into the grid.
    virtual iCadastroPacoteModulo &listarModulosDataSet(GridModel *dataSource) = 0;
    // The modules whose name starts with the text (used as given: "%" is all).
    virtual iCadastroPacoteModulo &selecionarModuloDataSet(const QString &value) = 0;
    // Empties the table and fills it (id_modulo, modulo) with the package's
    // rows; the query then holds those rows.
    virtual iCadastroPacoteModulo &retornarModulos(MemDataSet &tabela, int idPacote) = 0;
    // Deletes the query's current row, without a question or a message.
    virtual iCadastroPacoteModulo &removerModulo() = 0;
    // The query on one package's row for one module (for removerModulo).
    virtual iCadastroPacoteModulo &selecionarModuloPacote(int idPacote, int idModulo) = 0;
    // The available modules (MODULOS).
    virtual SqlDataSet &modulos() = 0;
};

class TClasseEntityPacoteModulo final : public TEntidadeCadastro<iCadastroPacoteModulo>
{
public:
    TClasseEntityPacoteModulo();
    static std::shared_ptr<iCadastroPacoteModulo> New();
    static const Colunas::Tabela &colunas();

    iCadastroPacoteModulo &getID(int value) override;
    iCadastroPacoteModulo &getID(QLineEdit *value) override;
    iCadastroPacoteModulo &getID_PACOTE(QLineEdit *value) override;
    iCadastroPacoteModulo &getID_PACOTE(int value) override;
    iCadastroPacoteModulo &getPACOTE(QLineEdit *value) override;
    iCadastroPacoteModulo &getPACOTE(const QString &value) override;
    iCadastroPacoteModulo &getID_MODULO(QLineEdit *value) override;
    iCadastroPacoteModulo &getID_MODULO(int value) override;
    iCadastroPacoteModulo &getMODULO(QLineEdit *value) override;
    iCadastroPacoteModulo &getMODULO(const QString &value) override;
    iCadastroPacoteModulo &listarModulosDataSet(GridModel *dataSource) override;
    iCadastroPacoteModulo &selecionarModuloDataSet(const QString &value) override;
    iCadastroPacoteModulo &retornarModulos(MemDataSet &tabela, int idPacote) override;
    iCadastroPacoteModulo &removerModulo() override;
    iCadastroPacoteModulo &selecionarModuloPacote(int idPacote, int idModulo) override;
    SqlDataSet &modulos() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MODULOS_PACOTES_ID"); }

private:
    std::shared_ptr<iQueryFireDac> FQuerViewModulos;
    int FID = 0; // kept, never written
    int FID_MODULO = 0;
};
