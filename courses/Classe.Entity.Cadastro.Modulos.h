#pragma once
#include "Classe.Entity.Cadastro.h"

class TEditMoeda;

// Modules (table MODULOS): the courses and subjects the school sells alone
// or inside packages, with their durations and prices.
class iCadastroModulos : public iEntidadeCadastro<iCadastroModulos>
{
public:
    virtual iCadastroModulos &getID(int value) = 0;
    virtual iCadastroModulos &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iCadastroModulos &getMODULO(QLineEdit *value) = 0;
    virtual iCadastroModulos &getDURACAO_MEDIA_MESES(QLineEdit *value) = 0;
    virtual iCadastroModulos &getDURACAO_MEDIA_HORAS(QLineEdit *value) = 0;
    virtual iCadastroModulos &getVALOR_MODULO_AVISTA(TEditMoeda *value) = 0;
    virtual iCadastroModulos &getVALOR_MODULO_DESCONTO(TEditMoeda *value) = 0;
    virtual iCadastroModulos &getVALOR_PARCELADO(TEditMoeda *value) = 0;
    virtual iCadastroModulos &getVALOR_POR_PARCELA(TEditMoeda *value) = 0;
    virtual iCadastroModulos &getOBS(QLineEdit *value) = 0;
    // Whether the last deletar removed the row.
    virtual bool excluiu() const = 0;
};

class TClasseEntityCadastroModuloas final : public TEntidadeCadastro<iCadastroModulos>
{
public:
    TClasseEntityCadastroModuloas();
    static std::shared_ptr<iCadastroModulos> New();
    static const Colunas::Tabela &colunas();

    iCadastroModulos &getID(int value) override;
    iCadastroModulos &getID(QLineEdit *value) override;
    iCadastroModulos &getMODULO(QLineEdit *value) override;
    iCadastroModulos &getDURACAO_MEDIA_MESES(QLineEdit *value) override;
    iCadastroModulos &getDURACAO_MEDIA_HORAS(QLineEdit *value) override;
    iCadastroModulos &getVALOR_MODULO_AVISTA(TEditMoeda *value) override;
    iCadastroModulos &getVALOR_MODULO_DESCONTO(TEditMoeda *value) override;
    iCadastroModulos &getVALOR_PARCELADO(TEditMoeda *value) override;
    iCadastroModulos &getVALOR_POR_PARCELA(TEditMoeda *value) override;
    iCadastroModulos &getOBS(QLineEdit *value) override;
    bool excluiu() const override { return FExcluiu; }

    // A duration as typed ("2,5" or "2.5"); false when the text is no number.
    static bool lerNumero(const QString &texto, double *valor);
    // A duration as the edits show it ("2,5", "12").
    static QString textoNumero(double valor);

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MODULOS_ID"); }
    void relatarFalhaExclusao(const Exception &erro) override;

private:
    iCadastroModulos &duracao(const QString &coluna, QLineEdit *controle, const QString &campo);
    iCadastroModulos &valor(const QString &coluna, TEditMoeda *controle, const QString &campo);

    int FID = 0; // kept, never written
};
