/*
 * Supplies the column layout for the history of renegotiations and leaves the searching to the
 * base class. Names, types and sizes of the columns are spelt out here, and a second list then
 * puts captions on them. The two lists are tied by column name, so a column renamed in one has to
 * be renamed in the other.
 */
#include "Classe.Relatorio.Renegociacoes.h"

const Colunas::Vista &TEntityRelatorioRenegociacoes::tabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer, M = FieldType::Money;
    // Shortens the list below; a column given without a size gets 0.
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    // Declared before `t`, which is built from it. Being static too, it is destroyed after `t`, so
    // it stays valid however the view refers to it.
    static const Colunas::Tabela descricao(QStringLiteral("VISUALIZAR_HIST_RENEGOCIACAO"),
        {c("ID", I), c("ID_ALUNO", I), c("MATRICULAS", I), c("NOME", T, 100), c("CPF", T, 20), c("MOTIVO", T, 500),
            c("QTDE_PARCELAS_ANTERIOR", I), c("QTDE_PARCELAS_ATUAL", I), c("VALOR_PARCELA_ANTERIOR", M),
            c("VALOR_PARCELA_ATUAL", M), c("VALOR_TOTAL_ANTERIOR", M), c("VALOR_TOTAL_ATUAL", M),
            c("DATA", FieldType::Date), c("HORA", FieldType::Time), c("ID_FUNCIONARIO", I), c("OBS", T, 500)});
    // The figure after a caption is separate from the size above: NOME is described with 100 and
    // captioned with 30.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioRenegociacoes"), descricao,
        {
            {"ID", "Renegociação"},
            {"ID_ALUNO", "Cód. Aluno"},
            {"MATRICULAS", "Matrículas"},
            {"NOME", "Nome", 30},
            {"CPF", "CPF"},
            {"MOTIVO", "Motivo", 30},
            {"QTDE_PARCELAS_ANTERIOR", "Qtde. Parcelas anteriores"},
            {"QTDE_PARCELAS_ATUAL", "Qtde. Parcelas atual"},
            {"VALOR_PARCELA_ANTERIOR", "Vlr parc anteriores"},
            {"VALOR_PARCELA_ATUAL", "Vlr parc atual"},
            {"VALOR_TOTAL_ANTERIOR", "Vlr total anterior"},
            {"VALOR_TOTAL_ATUAL", "Vlr total atual"},
            {"DATA", "Data"},
            {"HORA", "Hora"},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {"OBS", "Observação"},
        });
    return t;
}

TEntityRelatorioRenegociacoes::TEntityRelatorioRenegociacoes() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioRenegociacoes> TEntityRelatorioRenegociacoes::New()
{
    return std::make_shared<TEntityRelatorioRenegociacoes>();
}
