/*
 * Supplies what is particular to the reasons table: its two columns, the texts used to report a
 * failed save and a deletion, and the check on the reason itself. The shared behaviour comes from
 * TEntidadeCadastro, which receives the column table on construction. A window passes its edit to
 * getMOTIVO before saving.
 */
#include "Classe.Entity.Cadastro.Config.Desistencia.h"
#include "Numero.Inteiro.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Recusa.h"

const Colunas::Tabela &TClasseEntityCadatroConfifDesistencia::colunas()
{
    // Built on the first call and kept for the life of the program, so the reference given to the
    // base constructor stays valid.
    static const Colunas::Tabela tabela(QStringLiteral("MOTIVOS_CANC_DESIST"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("MOTIVO"),
                .tipo = FieldType::String,
                .tamanho = 200,
                .rotulo = QStringLiteral("Motivo"),
                .largura = 60},
        });
    return tabela;
}

TClasseEntityCadatroConfifDesistencia::TClasseEntityCadatroConfifDesistencia() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FTextoExcluido = QStringLiteral("Registro deletado com sucesso!");
    FExporta = false;
}

std::shared_ptr<iCadastroConfigDeistenciaCanceladosAlunos> TClasseEntityCadatroConfifDesistencia::New()
{
    return std::make_shared<TClasseEntityCadatroConfifDesistencia>();
}

iCadastroConfigDeistenciaCanceladosAlunos &TClasseEntityCadatroConfifDesistencia::getID(QLineEdit *value)
{
    // Kept only; nothing reads it.
    FID = Inteiro::ler(Cadastro::texto(value));
    return *this;
}

iCadastroConfigDeistenciaCanceladosAlunos &TClasseEntityCadatroConfifDesistencia::getMOTIVO(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty()) {
        // The focus moves before the refusal, and value may be null here.
        if (value)
            value->setFocus();
        Recusa::erro(QStringLiteral("ERRO! Você deve informar um valor para o campo MOtivo"));
    }
    return definir(QStringLiteral("MOTIVO"), Cadastro::texto(value));
}
