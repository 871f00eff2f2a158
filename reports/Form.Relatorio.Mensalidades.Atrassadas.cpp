/*
 * Sets up the window of overdue fees: a static record with its searches, row colour and totals,
 * and the choice of contacts for the contact list. The record gives the column search and the date
 * search a mark each, which FTipoPesquisar exposes. When the contact list is asked for,
 * selecionarContatos branches on that mark and runs the matching search on the contacts object.
 * Both date searches refuse to run unless the two boxes read as dates.
 */
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Lembretes.Quadro.h"
#include "Periodo.Relatorio.h"
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

iRelatorioMensalidadesAtrasadas &mensalidades(TFormRelatorioQuadro &j)
{
    return j.consultaComo<iRelatorioMensalidadesAtrasadas>();
}

const RegistroRelatorio kAtrasadas{
    .nome = "FormRelatorioMensalidadesAtrasadas",
    .titulo = "Mensalidades atrasadas",
    .consulta = [] { return TEntityRelatorioMensalidadesAtrasadas::New(); },
    .pesquisa = {{"Mensalidade", "ID"}, {"Código do aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"},
        {"Nome", "NOME_ALUNO"}},
    .marcaPesquisa = "personalizada",
    .modelo = "relatorio_mensalidades_atrasadas",
    .conjunto = "frxDB_MensalidadesAtrasada",
    .chaves = {"ID", "NOME_ALUNO", "VALOR_PARCELA", "DATA_VENCIMENTO", "SITUACAO", "ULTIMO_LEMBRETE"},
    .filtros = {{.grupo = "Pesquisar entre data de vencimento",
        .controles = PeriodoRelatorio::periodo("edtDataInicial", "edtDataFinal", "sbPesquisarData"),
        .gatilho = "sbPesquisarData",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // The setters receive the edit boxes themselves, not their text, and both are
                // called before the check below, even when one box holds no date.
                mensalidades(j)
                    .getDataInicial(j.controle<QLineEdit>("edtDataInicial"))
                    .getDataFinal(j.controle<QLineEdit>("edtDataFinal"));
                // A box that holds no date has been told; the search would run on the dates held before.
                if (!ConsultaRelatorio::lerData(j.valor("edtDataInicial")).isValid()
                    || !ConsultaRelatorio::lerData(j.valor("edtDataFinal")).isValid())
                    return false;
                // Takes no arguments: the range was set on the query object above, so the setters
                // must come first.
                mensalidades(j).sqlPesquisaData();
                return true;
            },
        .marca = "data"}},
    .contagem = "lblTotalRegistros",
    .soma = "VALOR_PARCELA",
    .totaisAoMostrar = true,
    // Pure red for an unpaid fee due before today.
    .cor =
        [](const DataSet &ds, int linha) {
            const Field *situacao = ds.findField(QStringLiteral("SITUACAO"));
            const Field *vencimento = ds.findField(QStringLiteral("DATA_VENCIMENTO"));
            // Without both fields there is nothing to judge the row by, and it gets the default
            // QColor, which is an invalid colour.
            if (!situacao || !vencimento)
                return QColor();
            // The comparison is strict: on 10 May a fee due 9 May with SITUACAO Nao turns red, one
            // due 10 May does not. A row whose date is empty or does not convert stays uncoloured.
            const QDate dia = ds.rowValue(linha, vencimento->index()).toDate();
            const bool atrasada = dia.isValid() && dia < Clock::today()
                && ds.rowValue(linha, situacao->index()).toString() == QLatin1String("Nao");
            return atrasada ? QColor(255, 0, 0) : QColor();
        },
    .preselecao = [](TFormRelatorioQuadro &j) { mensalidades(j).selecionarMensalidadesAtrasadas(); },
    .primeiraLinhaAoOrdenar = true,
    .tamanho = {1057, 590},
};
} // namespace

const RegistroRelatorio &TFormRelatorioMensalidadesAtrasadas::definicao() { return kAtrasadas; }

TFormRelatorioMensalidadesAtrasadas::TFormRelatorioMensalidadesAtrasadas(QWidget *parent)
    : TFormRelatorioMensalidadesQuadro(kAtrasadas, TClasseEntityContatosMensalidadesAtrasada::Vencimento::Atrasadas,
        QStringLiteral("ATENÇÃO! Não é possível quitar parcelas enquanto o caixa estiver fecahdo"), parent)
{
    // Made in the body because it takes the form by reference and the base window is complete by
    // then.
    lembretes = new TLembretesQuadro(*this);
}

bool TFormRelatorioMensalidadesAtrasadas::selecionarContatos()
{
    iListaContatosMensalidadesAtrasadas &contatos = *FEntityListaContatos;
    if (FTipoPesquisar == QLatin1String("personalizada")) {
        contatos.getCampo(campoPesquisado()).getValor(SearchBox1).sqlPesquisa();
    } else if (FTipoPesquisar == QLatin1String("data")) {
        contatos.getDataInicial(edtDataInicial).getDataFinal(edtDataFinal);
        // The boxes are read as they stand now, so a range edited after the last fee search counts
        // with its new dates. False makes the caller skip both listing and export.
        if (!ConsultaRelatorio::lerData(edtDataInicial->text()).isValid()
            || !ConsultaRelatorio::lerData(edtDataFinal->text()).isValid())
            return false;
        contatos.sqlPesquisaData();
    } else {
        // Reached with an empty mark, when no search has replaced the preselected overdue fees.
        contatos.mensalidadesAtrasadas();
    }
    return true;
}
