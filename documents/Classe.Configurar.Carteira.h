#pragma once
#include "Classe.Entity.Cadastro.Empresa.h"

class QPlainTextEdit;

// The settings of the students' cards: the one row of CONFIG_CARTEIRA, with
// the logo printed on the cards and the message printed on their back.
class iConfigurarCarteira : public iEntidadeCadastro<iConfigurarCarteira>
{
public:
    virtual iConfigurarCarteira &getID(int value) = 0;
    virtual iConfigurarCarteira &getMENSAGEM(QPlainTextEdit *value) = 0;
    // No picture (or an empty one) keeps the stored logo.
    virtual iConfigurarCarteira &getLOGO(const ImagemJpeg *value) = 0;
};

class TEntityConfigurarCarteira final : public TEntidadeCadastro<iConfigurarCarteira>
{
public:
    TEntityConfigurarCarteira();
    static std::shared_ptr<iConfigurarCarteira> New();
    static const Colunas::Tabela &colunas();

    iConfigurarCarteira &getID(int value) override;
    iConfigurarCarteira &getMENSAGEM(QPlainTextEdit *value) override;
    iConfigurarCarteira &getLOGO(const ImagemJpeg *value) override;
    iConfigurarCarteira &listarGrid(GridModel *dataSource) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONFIG_CARTEIRA_ID"); }
};
