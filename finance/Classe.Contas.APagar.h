#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"

class QComboBox;
class TEditMoeda;

// The school's bills (table CONTAS_A_PAGAR): one row per bill and due date,
// "SIM" once paid. A bill may be repeated monthly up to a chosen month, and
// an open one settled with the amount actually paid.
class iContasAPagar : public iEntidadeCadastro<iContasAPagar>
{
public:
    virtual iContasAPagar &getID(int value) = 0;
    virtual iContasAPagar &getCONTA(QLineEdit *value) = 0;
    virtual iContasAPagar &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iContasAPagar &getVENCIMENTO(QLineEdit *value) = 0;
    virtual iContasAPagar &getVALOR(TEditMoeda *value) = 0;
    virtual iContasAPagar &getJUROS(QLineEdit *value) = 0;
    virtual iContasAPagar &getMULTA(TEditMoeda *value) = 0;
    virtual iContasAPagar &getDESCONTO(TEditMoeda *value) = 0;
    virtual iContasAPagar &getACRESCIMO(TEditMoeda *value) = 0;
    virtual iContasAPagar &getVALOR_TOTAL(TEditMoeda *value) = 0;
    virtual iContasAPagar &getDATA_PAGAMENTO(QLineEdit *value) = 0;
    virtual iContasAPagar &getSITUACAO(QComboBox *value) = 0;
    virtual iContasAPagar &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iContasAPagar &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iContasAPagar &getOBS(QLineEdit *value) = 0;
    // Marks the current bill paid ("SIM") with the amount and the day paid.
    virtual iContasAPagar &quitarConta(Money valor, const QDate &Pagamento) = 0;
    // Writes the bill once a month from its due date up to data2, whole or
    // not at all (see the class).
    virtual iContasAPagar &gerarContasMultiplasContas(const QDate &data2) = 0;
};

class TClasseEntityContasAPagar final : public TEntidadeCadastro<iContasAPagar>
{
public:
    TClasseEntityContasAPagar();
    static std::shared_ptr<iContasAPagar> New();
    static const Colunas::Tabela &colunas();

    iContasAPagar &getID(int value) override;
    iContasAPagar &getCONTA(QLineEdit *value) override;
    iContasAPagar &getDATA_CADASTRO(QLineEdit *value) override;
    iContasAPagar &getVENCIMENTO(QLineEdit *value) override;
    iContasAPagar &getVALOR(TEditMoeda *value) override;
    iContasAPagar &getJUROS(QLineEdit *value) override;
    iContasAPagar &getMULTA(TEditMoeda *value) override;
    iContasAPagar &getDESCONTO(TEditMoeda *value) override;
    iContasAPagar &getACRESCIMO(TEditMoeda *value) override;
    iContasAPagar &getVALOR_TOTAL(TEditMoeda *value) override;
    iContasAPagar &getDATA_PAGAMENTO(QLineEdit *value) override;
    iContasAPagar &getSITUACAO(QComboBox *value) override;
    iContasAPagar &getID_FUNCIONARIO(QLineEdit *value) override;
    iContasAPagar &getNOME_FUNCIONARIO(QLineEdit *value) override;
    iContasAPagar &getOBS(QLineEdit *value) override;
    iContasAPagar &quitarConta(Money valor, const QDate &Pagamento) override;
    // m = the whole 30-day spans from the first due date to data2 (an
    // earlier data2 is refused before anything is written), 0 taken as 1;
    // m + 1 rows, each due one calendar month after the one before.
    iContasAPagar &gerarContasMultiplasContas(const QDate &data2) override;

    // The interest as typed: a plain number with a decimal comma or point.
    static bool lerJuros(const QString &texto, double *juros);
    // The due dates of a series of `quantidade` rows from `primeiro`.
    static QList<QDate> vencimentos(const QDate &primeiro, int quantidade);

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONTAS_A_PAGAR_ID"); }

private:
    int FID = 0; // kept, never written: ids come from the procedure
    QDate FVENCIMENTO;
};
