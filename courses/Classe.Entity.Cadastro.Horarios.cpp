/*
 * Describes the HORARIOS_AULAS table and fills its record, one text per time slot, from a plain
 * value or an edit control. The setters check only that the text is not empty; its start and end
 * times are not parsed here.
 */
#include "Classe.Entity.Cadastro.Horarios.h"

const Colunas::Tabela &TClasseEntityCadastroHorarios::colunas()
{
    // A single shared description, created on first use; the constructor passes this same object
    // to the base class.
    static const Colunas::Tabela tabela(QStringLiteral("HORARIOS_AULAS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("HORARIOS"),
                .tipo = FieldType::String,
                .tamanho = 30,
                .rotulo = QStringLiteral("Horários"),
                .largura = 150},
        },
        // the name keeps the width it has always had: its text starts in sight
        {QStringLiteral("ID")});
    return tabela;
}

TClasseEntityCadastroHorarios::TClasseEntityCadastroHorarios() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
}

std::shared_ptr<iCadastroHorarios> TClasseEntityCadastroHorarios::New()
{
    return std::make_shared<TClasseEntityCadastroHorarios>();
}

iCadastroHorarios &TClasseEntityCadastroHorarios::getID(int value) { return definir(QStringLiteral("ID"), value); }

iCadastroHorarios &TClasseEntityCadastroHorarios::getHorario(const QString &value)
{
    // This overload throws a plain Exception because it has no control to point at; the QLineEdit
    // one passes its control along with the message.
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! informe um valor para o campo Horário"));
    return definir(QStringLiteral("HORARIOS"), value);
}

// Leaves the record as it is; the id is set by the int overload.
iCadastroHorarios &TClasseEntityCadastroHorarios::getID(QLineEdit *) { return *this; }

iCadastroHorarios &TClasseEntityCadastroHorarios::getHorario(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value, QStringLiteral("Informe valor para o campo Horario"));
    return definir(QStringLiteral("HORARIOS"), Cadastro::texto(value));
}
