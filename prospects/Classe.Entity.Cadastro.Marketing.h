#pragma once
#include "Interface.Cadastro.Marketing.h"

// Marketing sources: a name per row, kept in upper case. No export: the
// register offers none.
class TClasseEntityCadastroMarketing final : public TEntidadeCadastro<iCadastroMarketing>
{
public:
    TClasseEntityCadastroMarketing();
    static std::shared_ptr<iCadastroMarketing> New();
    static const Colunas::Tabela &colunas();

    iCadastroMarketing &getID(QLineEdit *) override { return *this; }
    iCadastroMarketing &getMARKETING(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MARKETING_ID"); }
};
