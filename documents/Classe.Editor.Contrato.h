#pragma once
#include "Interface.Armazenar.Contrato.h"
#include <memory>

class TClasseEntityModeloContrato : public iArmazenarContrato
{
public:
    static std::shared_ptr<iArmazenarContrato> New();

    iArmazenarContrato &getModeloContrato(QTextEdit *editor) override;
    void gravar() override;
    iArmazenarContrato &retornarModeloContrato(QTextEdit *editor) override;

private:
    QTextEdit *m_editor = nullptr;
};
