#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QByteArray>
#include <optional>

class QComboBox;
class TEditMoeda;

// The products the counter sells (table PRODUTOS): prices, the stock in
// QUANTIDADE_ATUAL and its minimum, and a photo. The register writes the
// stock as typed; afterwards entries, exits and sales move it.
class iCadastroProdutos : public iEntidadeCadastro<iCadastroProdutos>
{
public:
    virtual iCadastroProdutos &getID(int value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iCadastroProdutos &getPRODUTO(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getDESCRICAO(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getCOD_BARRAS(QLineEdit *value) = 0;
    // Nothing typed: today.
    virtual iCadastroProdutos &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getVALOR_CUSTO(TEditMoeda *value) = 0;
    virtual iCadastroProdutos &getMARGE_LUCRO(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getVALOR_VENDA(TEditMoeda *value) = 0;
    virtual iCadastroProdutos &getQUNATIDADE_MINIMA(QLineEdit *value) = 0;
    // Any whole number, below zero included: the stock has no lower bound.
    virtual iCadastroProdutos &getQUANTIDADE_ATUAL(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getMARCA(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getFORNECEDOR(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getFABRICANTE(QLineEdit *value) = 0;
    // Nothing typed: the column keeps what the row holds.
    virtual iCadastroProdutos &getDATA_VALIDADE(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getDATA_ALTERACAO(QLineEdit *value) = 0;
    virtual iCadastroProdutos &getUNIDADE_MEDIDA(QLineEdit *value) = 0;
    // Nothing chosen: "Nao".
    virtual iCadastroProdutos &getVENDER_COM_EST_BAIXO(QComboBox *value) = 0;
    // The photo to write (empty bytes remove the stored one), or none to
    // keep the stored photo.
    virtual iCadastroProdutos &getFOTO(const std::optional<QByteArray> &value) = 0;
    virtual iCadastroProdutos &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadastroProdutos final : public TEntidadeCadastro<iCadastroProdutos>
{
public:
    TClasseEntityCadastroProdutos();
    static std::shared_ptr<iCadastroProdutos> New();
    static const Colunas::Tabela &colunas();

    // A margin as the user types it ("30", "12,5"); false when it is none.
    static bool lerMargem(const QString &texto, double *valor);
    static QString textoMargem(double valor);

    iCadastroProdutos &getID(int value) override;
    iCadastroProdutos &getPRODUTO(QLineEdit *value) override;
    iCadastroProdutos &getDESCRICAO(QLineEdit *value) override { return texto(QStringLiteral("DESCRICAO"), value); }
    iCadastroProdutos &getCOD_BARRAS(QLineEdit *value) override { return texto(QStringLiteral("COD_BARRAS"), value); }
    iCadastroProdutos &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroProdutos &getVALOR_CUSTO(TEditMoeda *value) override;
    iCadastroProdutos &getMARGE_LUCRO(QLineEdit *value) override;
    iCadastroProdutos &getVALOR_VENDA(TEditMoeda *value) override;
    iCadastroProdutos &getQUNATIDADE_MINIMA(QLineEdit *value) override;
    iCadastroProdutos &getQUANTIDADE_ATUAL(QLineEdit *value) override;
    iCadastroProdutos &getMARCA(QLineEdit *value) override { return texto(QStringLiteral("MARCA"), value); }
    iCadastroProdutos &getFORNECEDOR(QLineEdit *value) override { return texto(QStringLiteral("FORNECEDOR"), value); }
    iCadastroProdutos &getFABRICANTE(QLineEdit *value) override { return texto(QStringLiteral("FABRICANTE"), value); }
    iCadastroProdutos &getDATA_VALIDADE(QLineEdit *value) override;
    iCadastroProdutos &getDATA_ALTERACAO(QLineEdit *value) override;
    iCadastroProdutos &getUNIDADE_MEDIDA(QLineEdit *value) override
    {
        return texto(QStringLiteral("UNIDADE_MEDIDA"), value);
    }
    iCadastroProdutos &getVENDER_COM_EST_BAIXO(QComboBox *value) override;
    iCadastroProdutos &getFOTO(const std::optional<QByteArray> &value) override;
    iCadastroProdutos &getOBS(QLineEdit *value) override { return texto(QStringLiteral("OBS"), value); }

    int ultimoGravado() const { return FUltimoIdGravado; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_PRODUTOS_ID"); }

private:
    iCadastroProdutos &texto(const QString &coluna, QLineEdit *controle);
    iCadastroProdutos &dinheiro(const QString &coluna, TEditMoeda *controle, const QString &mensagem);
    iCadastroProdutos &dataOpcional(const QString &coluna, QLineEdit *controle, const QString &mensagem);

    int FID = 0; // kept, never written
};
