/*
 * Describes the window of fees due today. Its static record has no search columns and no filters,
 * so the rows come from the preselection callback, and the constructor ties the contacts object to
 * the same due day.
 */
#include "Form.Relatorio.Mensalidades.Vencimento.Hoje.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"

namespace {
const RegistroRelatorio kVencimentoHoje{
    .nome = "FormMensalidadesVencimentoHoje",
    .titulo = "Mensalidades com vencimento para hoje",
    .consulta = [] { return TEntityRelatorioMensalidadesAtrasadas::New(); },
    .modelo = "relatorio_menalidades_vencimento_data_atual",
    .conjunto = "frxDB_MensalidadesVencimentoHoje",
    .chaves = {"ID", "NOME_ALUNO", "VALOR_PARCELA", "DATA_VENCIMENTO", "SITUACAO"},
    .preselecao =
        [](TFormRelatorioQuadro &j) {
            j.consultaComo<iRelatorioMensalidadesAtrasadas>().selecionarMenalidadesAtrasadaHoje();
        },
    .ordenar = false,
};
} // namespace

const RegistroRelatorio &TFormMensalidadesVencimentoHoje::definicao() { return kVencimentoHoje; }

TFormMensalidadesVencimentoHoje::TFormMensalidadesVencimentoHoje(QWidget *parent)
    : TFormRelatorioMensalidadesQuadro(kVencimentoHoje, TClasseEntityContatosMensalidadesAtrasada::Vencimento::Hoje,
        QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado"), parent)
{ }

bool TFormMensalidadesVencimentoHoje::selecionarContatos()
{
    // The contacts object was created with Vencimento::Hoje, the value the constructor hands to
    // the base. No typed value has to be read here, so there is nothing to refuse and the result
    // is true.
    FEntityListaContatos->mensalidadesAtrasadas();
    return true;
}
