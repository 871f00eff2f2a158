#pragma once
#include "Classe.Entity.Cadastro.h"

class TEditMoeda;

// Packages (table PACOTE): named bundles of modules sold as one course, with
// their own prices and durations. Its module rows are MODULOS_PACOTES.
class iCadastroPacote : public iEntidadeCadastro<iCadastroPacote>
{
public:
    virtual iCadastroPacote &getID(int value) = 0;
    virtual iCadastroPacote &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iCadastroPacote &getNOME_PACOTE(QLineEdit *value) = 0;
    virtual iCadastroPacote &getVALOR_AVISTA(TEditMoeda *value) = 0;
    virtual iCadastroPacote &getVALOR_PARCELADO(TEditMoeda *value) = 0;
    virtual iCadastroPacote &getVALOR_COM_DESCONTO(TEditMoeda *value) = 0;
    virtual iCadastroPacote &getDURACAO_MESES(QLineEdit *value) = 0;
    virtual iCadastroPacote &getDURACAO_HORAS(QLineEdit *value) = 0;
    virtual iCadastroPacote &getVALOR_POR_PARCELA(TEditMoeda *value) = 0;
    virtual iCadastroPacote &getOBS(QLineEdit *value) = 0;
    // The ID of the query's current row.
    virtual int retonarIDPacote() = 0;
    // Whether the last deletar removed the row.
    virtual bool excluiu() const = 0;
};

class TClasseEntityCadastroPacotes final : public TEntidadeCadastro<iCadastroPacote>
{
public:
    TClasseEntityCadastroPacotes();
    static std::shared_ptr<iCadastroPacote> New();
    static const Colunas::Tabela &colunas();

    iCadastroPacote &getID(int value) override;
    iCadastroPacote &getID(QLineEdit *value) override;
    iCadastroPacote &getNOME_PACOTE(QLineEdit *value) override;
    iCadastroPacote &getVALOR_AVISTA(TEditMoeda *value) override;
    iCadastroPacote &getVALOR_PARCELADO(TEditMoeda *value) override;
    iCadastroPacote &getVALOR_COM_DESCONTO(TEditMoeda *value) override;
    iCadastroPacote &getDURACAO_MESES(QLineEdit *value) override;
    iCadastroPacote &getDURACAO_HORAS(QLineEdit *value) override;
    iCadastroPacote &getVALOR_POR_PARCELA(TEditMoeda *value) override;
    iCadastroPacote &getOBS(QLineEdit *value) override;
    int retonarIDPacote() override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_PACOTE_ID"); }

private:
    iCadastroPacote &valor(const QString &coluna, TEditMoeda *controle, const QString &mensagem);

    int FID = 0; // kept, never written
};
