#pragma once
#include "Interface.Mensalidades.h"

// The fee settings row (table CONFIGURAR_MENSALIDADES).
class TClasseEntityCadastroConfMensalidade final : public TEntidadeCadastro<iCadastroConfigurarMensalidades>
{
public:
    // Opens the settings newest first: the current row is the one in force.
    TClasseEntityCadastroConfMensalidade();
    static std::shared_ptr<iCadastroConfigurarMensalidades> New();
    static const Colunas::Tabela &colunas();

    iCadastroConfigurarMensalidades &getID(QLineEdit *value) override;
    iCadastroConfigurarMensalidades &getJUROS_ATRASO(QLineEdit *value) override;
    iCadastroConfigurarMensalidades &getMULTA_ATRASO(TEditMoeda *value) override;
    iCadastroConfigurarMensalidades &getPIX_PAGAMENTO(QLineEdit *value) override;
    double returnJurosAtraso() override;
    Money returMultaAtraso() override;

    // The rate as typed here: one decimal comma (or point), nothing else.
    static bool lerTaxa(const QString &texto, double *taxa);
    // The rate as the settings window shows it: shortest form, decimal comma.
    static QString textoTaxa(double taxa);

protected:
    // The table's name cut to the 31 characters a procedure's name may have.
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONFIGURAR_MENSALIDADES_"); }
};
