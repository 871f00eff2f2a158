/*
 * Describes the DIAS table and fills its record from plain values or edit controls. Each accepted
 * value goes through definir, which returns the interface so that calls can be chained.
 */
#include "Classe.Entity.Cadastro.Dias.h"

const Colunas::Tabela &TClasseEntityCadastroDias::colunas()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every entity.
    static const Colunas::Tabela tabela(QStringLiteral("DIAS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("DIAS"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Dias"),
                .largura = 150},
        },
        // the name keeps the width it has always had: its text starts in sight
        {QStringLiteral("ID")});
    return tabela;
}

TClasseEntityCadastroDias::TClasseEntityCadastroDias() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FExporta = false;
}

std::shared_ptr<iCadastroDias> TClasseEntityCadastroDias::New()
{
    return std::make_shared<TClasseEntityCadastroDias>();
}

iCadastroDias &TClasseEntityCadastroDias::getID(int value) { return definir(QStringLiteral("ID"), value); }

iCadastroDias &TClasseEntityCadastroDias::getDias(const QString &value)
{
    // Only empty text is refused; the exception leaves the DIAS value unset by this call.
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe um valor para os campos dias"));
    return definir(QStringLiteral("DIAS"), value);
}

// The control is ignored: an id enters the record only through the int overload.
iCadastroDias &TClasseEntityCadastroDias::getID(QLineEdit *) { return *this; }

iCadastroDias &TClasseEntityCadastroDias::getDias(QLineEdit *value)
{
    // The definir below relies on falharNoControle not returning.
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value, QStringLiteral("Informe um valor para os campos dias"));
    return definir(QStringLiteral("DIAS"), Cadastro::texto(value));
}
