/*
 * Describes the two-column table of enrolment types and checks the one value typed for it, the
 * type's text, before the base class gets it for the row.
 */
#include "Classe.Entity.Cadastro.Tipo.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Recusa.h"

const Colunas::Tabela &TClasseEntityCadastroTipo::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("TIPO_CADASTRO"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("TIPO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Tipo de cadastro"),
                .largura = 60},
        });
    return tabela;
}

TClasseEntityCadastroTipo::TClasseEntityCadastroTipo() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iCadastroTipoMatricula> TClasseEntityCadastroTipo::New()
{
    return std::make_shared<TClasseEntityCadastroTipo>();
}

// The edit is ignored, so a code shown in the window never reaches the row from here.
iCadastroTipoMatricula &TClasseEntityCadastroTipo::getID(QLineEdit *) { return *this; }

iCadastroTipoMatricula &TClasseEntityCadastroTipo::getTIPO(QLineEdit *value)
{
    // The focus moves before the refusal because Recusa::erro ends the call; the null test only
    // protects setFocus, since the refusal itself needs no edit.
    if (Cadastro::texto(value).isEmpty()) {
        if (value)
            value->setFocus();
        Recusa::erro(QStringLiteral("ERRO! Você deve informar um valor valido para o campo Tipo"));
    }
    return definir(QStringLiteral("TIPO"), Cadastro::texto(value));
}
