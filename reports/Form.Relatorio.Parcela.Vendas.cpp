/*
 * Holds one constant record from which the report frame builds the window for sale instalments,
 * and hands it out by reference. The frame calls the record's lambdas: consulta makes the query
 * class, a filter's selecionar runs when its trigger control fires, and cor is asked for the
 * colour of a row. Selectors change the query of the window passed to them and return whether a
 * selection ran; only on true does the frame list the grid again and store the filter's mark.
 */
#include "Form.Relatorio.Parcela.Vendas.h"
#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "DataSet.h"
#include "Form.Filtrar.Parcelas.Vendas.h"
#include "GradeSituacao.h"

namespace {
using T = ControleFiltro::Tipo;

// With pesquisaVaziaRecusada set, Enter on an empty search box still reaches opPesquisar instead
// of being skipped by the frame.
const RegistroRelatorio kParcelas{
    .nome = "FormRelParcelasVendas",
    .titulo = "Relatório das parcelas (VENDAS)",
    .consulta = [] { return TEntityRelatorioParcelasVendas::New(); },
    .pesquisa = {{"Parcela", "ID"}, {"Venda", "ID_VENDA"}, {"Cód. Cliente / Aluno", "ID_CLIENTE"},
        {"Nome", "NOME_CLIENTE"}},
    .escolhido = 3,
    .modelo = "relatorio_parcelas_vendas",
    .conjunto = "frxDB_ParcelasVendas",
    .chaves = {"ID", "NOME_CLIENTE", "VALOR_PARCELA", "DATA_VENCIMENTO", "SITUACAO", "DATA_PAGAMENTO"},
    .filtros =
        {
            {.grupo = "Slecionar apenas: ",
                .controles = {{.tipo = T::Lista,
                    .nome = "cbSelecionar",
                    .texto = "Slecionar apenas",
                    .itens = {"Atrasadas", "Pagas", "A receber"},
                    .caracteres = 10}},
                .gatilho = "cbSelecionar",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The cast goes through a reference, so it throws std::bad_cast unless the
                        // class made by consulta implements this interface.
                        iRelatorioParcelasVendas &c = j.consultaComo<iRelatorioParcelasVendas>();
                        const QString texto = j.valor("cbSelecionar");
                        // These texts must match itens letter for letter. The list is editable and
                        // fires on every change of text, so a half-typed "Pag" ends in the false
                        // branch and leaves rows and mark as they were.
                        if (texto == QLatin1String("Atrasadas"))
                            c.parcelasAtrasadas();
                        else if (texto == QLatin1String("Pagas"))
                            c.parcelasPagas();
                        else if (texto == QLatin1String("A receber"))
                            c.parcelaAVencer();
                        else
                            return false;
                        return true;
                    },
                .marca = "situacao"},
            {.naPesquisa = true,
                .controles = {{.tipo = T::Botao, .nome = "sbFiltrar", .texto = "Filtrar"}},
                .gatilho = "sbFiltrar",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The dialog selects on the window's own query class;
                        // what it left is what the grid lists.
                        TFormFiltrarParcelasVendas filtro(j.consultaComo<iRelatorioParcelasVendas>(), &j);
                        filtro.exec();
                        // True even when the dialog was cancelled, so the mark becomes "filtro"
                        // either way.
                        return true;
                    },
                .marca = "filtro"},
        },
    // The desk's colours: one model of the states for fees and sale
    // instalments alike.
    .cor =
        [](const DataSet &ds, int linha) {
            // Built on the first call and then shared by all rows and windows.
            static const GradeSituacao estados(QStringLiteral("Pago"), QStringLiteral("A receber"));
            const Field *situacao = ds.findField(QStringLiteral("SITUACAO"));
            const Field *vencimento = ds.findField(QStringLiteral("DATA_VENCIMENTO"));
            // Without both columns the invalid colour tells the delegate to keep the grid's own
            // colours.
            if (!situacao || !vencimento)
                return QColor();
            return estados.corDaSituacao(
                ds.rowValue(linha, situacao->index()).toString(), ds.rowValue(linha, vencimento->index()).toDate());
        },
    .tamanho = {911, 577},
    .pesquisaVaziaRecusada = true,
};
} // namespace

const RegistroRelatorio &RelatoriosVendas::parcelas() { return kParcelas; }
