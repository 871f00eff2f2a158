/*
 * Describes the view of reversed sales and the captions its report shows, leaving the searches to
 * the base class. fonte gives the names, types and sizes of the columns, tabela builds the
 * captioned view on top of it, and the constructor hands that view to the base.
 */
#include "Classe.Relatorio.Venda.Estornada.h"
#include "FieldType.h"

const Colunas::Tabela &TClasseEntityRelatorioVendasEstornadas::fonte()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    // The column names, NOME_FUNCRIONARIO included, are used again letter for letter as keys in
    // tabela, so both lists must change together.
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_VENDAS_ESTORNADAS01"),
        {c("ID", I), c("ID_VENDA", I), c("COD_CLIENTE", I), c("NOME_CLIENTE", T, 150), c("CPF", T, 20),
            c("MOTIVO", T, 200), c("VALOR", FieldType::Money), c("DATA", FieldType::Date), c("HORA", FieldType::Time),
            c("ID_FUNCIONARIO", I), c("NOME_FUNCRIONARIO", T, 100), c("OBS", T, 500)});
    return t;
}

const Colunas::Vista &TClasseEntityRelatorioVendasEstornadas::tabela()
{
    // Calling fonte() here creates the description on demand, so it exists before the view is
    // built, whichever of the two functions is called first.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioVendasEstornadas"), fonte(),
        {
            {"ID", "Cód. Estorno"},
            {"ID_VENDA", "Venda"},
            {"COD_CLIENTE", "Cód. Cliente /  Aluno"},
            {"NOME_CLIENTE", "Nome do cliente / aluno", 30},
            {"CPF", "CPF"},
            {"MOTIVO", "Motivo", 40},
            {"VALOR", "Valor"},
            {"DATA", "Data"},
            {"HORA", "Hora"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCRIONARIO", "Funcionário", 30},
            {"OBS", "OBS", 50},
        });
    return t;
}

// The base receives a reference to a function's static object, which is ready before any member of
// this class exists.
TClasseEntityRelatorioVendasEstornadas::TClasseEntityRelatorioVendasEstornadas()
    : TEntityRelatorio(tabela(), {.mensagensB = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioVendasEstornadas> TClasseEntityRelatorioVendasEstornadas::New()
{
    return std::make_shared<TClasseEntityRelatorioVendasEstornadas>();
}
