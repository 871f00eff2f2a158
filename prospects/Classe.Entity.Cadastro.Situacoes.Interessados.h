#pragma once
#include "Classe.Entity.Cadastro.h"

// The situations of a prospect's follow-up (table SITUACAO_INTERESSADOS),
// texts the school types, kept in upper case. The prospects copy the id and
// the text of theirs; removing a situation leaves those copies as they are.
class iCadastroSituacaoInteressados : public iEntidadeCadastro<iCadastroSituacaoInteressados>
{
public:
    virtual iCadastroSituacaoInteressados &getID(int value) = 0;
    // An empty text is refused (focus, message, the save ends silently).
    virtual iCadastroSituacaoInteressados &getSITUACAO(QLineEdit *value) = 0;
};

class TClasseEntityCadSituacoesInteressado final : public TEntidadeCadastro<iCadastroSituacaoInteressados>
{
public:
    TClasseEntityCadSituacoesInteressado();
    static std::shared_ptr<iCadastroSituacaoInteressados> New();
    static const Colunas::Tabela &colunas();

    iCadastroSituacaoInteressados &getID(int value) override
    {
        FID = value; // kept, never written: ids come from the procedure
        return *this;
    }
    iCadastroSituacaoInteressados &getSITUACAO(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_SITUACAO_INTERESSADOS_ID"); }

private:
    int FID = 0;
};
