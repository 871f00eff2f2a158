/*
 * Defines the two-column record for grading periods, where the name is the one value a form can
 * set.
 */
#include "Classe.Entity.Config.Bimestre.h"
#include "Recusa.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityConfigBimestre::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("BIMESTRE"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("BIMESTRE"),
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = QStringLiteral("Périodo"),
                .largura = 50,
                .campo = QStringLiteral("Período")},
        });
    return tabela;
}

// FExporta belongs to the base class, so it can't go in the initialiser list and is set once the
// base is built.
TClasseEntityConfigBimestre::TClasseEntityConfigBimestre() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iConfigurarBimestre> TClasseEntityConfigBimestre::New()
{
    return std::make_shared<TClasseEntityConfigBimestre>();
}

// The id passed in is dropped; returning the object still lets callers chain getBIMESTRE after it.
iConfigurarBimestre &TClasseEntityConfigBimestre::getID(int) { return *this; }

iConfigurarBimestre &TClasseEntityConfigBimestre::getBIMESTRE(QLineEdit *value)
{
    return exigirTexto(
        QStringLiteral("BIMESTRE"), value, QStringLiteral("ERRO! Informe um valor para o campo Bimestre"));
}
