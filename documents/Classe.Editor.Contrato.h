/*
 * Declares the entity that loads and saves the contract template through a rich-text editor.
 */
#pragma once
#include "Interface.Armazenar.Contrato.h"
#include <memory>

namespace Colunas {
class Tabela;
}

class TClasseEntityModeloContrato : public iArmazenarContrato
{
public:
    static std::shared_ptr<iArmazenarContrato> New();
    // MODELO_CONTRATO: one row, the template as RTF.
    static const Colunas::Tabela &colunas();

    iArmazenarContrato &getModeloContrato(QTextEdit *editor) override;
    void gravar() override;
    iArmazenarContrato &retornarModeloContrato(QTextEdit *editor) override;

private:
    // Not owned; set by getModeloContrato() and null until then, which makes gravar() do nothing.
    QTextEdit *m_editor = nullptr;
};
