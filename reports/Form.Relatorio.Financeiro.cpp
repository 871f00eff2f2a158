/*
 * Defines six fee and cash reports as constant records and gives each out through an accessor, so
 * no window class is needed here. A record names its query factory, its search columns and, where
 * it has them, its filters. When a filter runs, its callback gets the query object or the frame
 * and starts the search from there. datasDaColuna builds the date filter for the two reports where
 * the user also chooses which date column is meant.
 */
#include "Form.Relatorio.Financeiro.h"
#include "Classe.Relatorio.Contas.APagar.h"
#include "Classe.Relatorio.Controle.Caixa.h"
#include "Classe.Relatorio.Matriculas.Atrasadas.Responsavel.h"
#include "Classe.Relatorio.Mensalidades.Cancelados.h"
#include "Classe.Relatorio.Renegociacoes.h"
#include "Classe.Relatorio.Saida.Valores.h"
#include "Periodo.Relatorio.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

using PeriodoRelatorio::datas;
using PeriodoRelatorio::filtroPeriodo;
using PeriodoRelatorio::filtroSituacao;

// The column a date-kind list's text names; empty for a text that is no item.
QString colunaDe(const QString &texto, const QList<QPair<QString, QString>> &itens)
{
    // The match is exact and the first one wins, so captions in a list must differ. With
    // kDatasContas, "Vencimento" gives VENCIMENTO, and an empty text falls through to the empty
    // result.
    for (const auto &[item, coluna] : itens)
        if (item == texto)
            return coluna;
    return {};
}

// A period over the date column a list names, in the group "Pesquisar entre
// datas": the list, the two dates and their button. The button checks both
// dates, then searches the column of the item chosen; with `semColuna`, an
// empty list is refused with that text, else its column is none. Its
// selection is marked "data".
template <class I>
FiltroRelatorio datasDaColuna(const char *lista, const char *texto, const QList<QPair<QString, QString>> &itens,
    int escolhido, const char *semColuna = "")
{
    QStringList nomes;
    for (const auto &item : itens)
        nomes << item.first;
    QList<ControleFiltro> controles{
        {.tipo = T::Lista, .nome = lista, .texto = texto, .itens = nomes, .escolhido = escolhido}};
    // These three names are repeated in gatilho and in the datas call below; a change to one must
    // be made in all places.
    controles += PeriodoRelatorio::periodo("edtData1", "edtData2", "SpeedButton1");
    // The handler runs after this call has returned, so it holds its own copy of itens. lista and
    // semColuna are copied only as pointers and must point to text that lasts, such as the string
    // literals passed in this file.
    return {.grupo = "Pesquisar entre datas",
        .controles = controles,
        .gatilho = "SpeedButton1",
        .selecionar =
            [lista, itens, semColuna](TFormRelatorioQuadro &j) {
                I &c = datas<I>(j, "edtData1", "edtData2");
                const QString item = j.valor(lista);
                if (item.isEmpty() && *semColuna)
                    Recusa::erro(QString::fromUtf8(semColuna), j.controle<QComboBox>(lista));
                c.getCampo(colunaDe(item, itens)).sqlPesquisaData();
                return true;
            },
        .marca = "data"};
}

// The callback passes neither column nor dates to selecionarParcelasData, so the query object must
// already hold what it needs by then.
const RegistroRelatorio kCanceladas{
    .nome = "FormRelatorioMensalidadesCanceladas",
    .titulo = "Mensalidades canceladas",
    .consulta = [] { return TEntityRelatorioMensalidadesCanceladas::New(); },
    .pesquisa = {{"Cód. Aluno", "ID_ALUNO"}, {"Matrícula", "ID"}, {"Nome", "NOME"}, {"Parcela", "ID_PARCELA"}},
    .escolhido = 1,
    .marcaPesquisa = "personalizada",
    .modelo = "relatorio_mensalidades_canceladas",
    .conjunto = "frxDB_MensalidadesCanceladas",
    .chaves = {"ID", "NOME", "ID_PARCELA", "VALOR_PARCELA", "DATA_VENCIMENTO", "PGTO"},
    .filtros = {filtroPeriodo<iRelatorioMensalidadesMatriculasCanceladas>("Pesquisar entre data de vencimento",
        "edtDataInicial", "edtDataFinal", "sbPesquisarData",
        [](iRelatorioMensalidadesMatriculasCanceladas &c) { c.selecionarParcelasData(); })},
    .primeiraLinhaAoOrdenar = true,
};

// The one record here with a count and a total. soma names VALOR_PARCELA, which is also listed in
// chaves, so renaming that column means changing both.
const RegistroRelatorio kPorResponsavel{
    .nome = "FormRelatorioMensaslidadesAtrasadasPorResponsavel",
    .titulo = "Mensalidades atrasadas por responsável",
    .consulta = [] { return TEntityRelMensalidadesAtrasadasResp::New(); },
    .pesquisa = {{"Cód. Responsável", "ID_RESPONSAVEL"}, {"Responsável", "RESPONSAVEL"}, {"CPF Responsável", "CPF"},
        {"Cód. Aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"}, {"Nome do aluno", "NOME_ALUNO"}},
    .escolhido = 1,
    .marcaPesquisa = "personalizada",
    .modelo = "mensalidade_responsavel",
    .conjunto = "frxDB_MensalidadesResponsavel",
    .chaves = {"ID", "NOME_ALUNO", "VALOR_PARCELA", "DATA_VENCIMENTO", "RESPONSAVEL", "CPF", "ULTIMO_LEMBRETE"},
    .filtros = {filtroPeriodo<iRelMensalidadesAtrasadasPorResponsavel>("Pesquisa entre data de vencimento",
        "edtDataInicial", "edtDataFinal", "sbPesquisarData",
        [](iRelMensalidadesAtrasadasPorResponsavel &c) { c.sqlPesquisaersonalizadaData(); })},
    .contagem = "lblQuantidadeParcelas",
    .soma = "VALOR_PARCELA",
    .totaisAoMostrar = true,
    .rotuloContagem = "Quantidade de parcelas",
    .rotuloSoma = "Total de parcelas",
};

// There are no filters here, so pesquisa is the only search this record describes. escolhido is a
// position in that list and has to move when pairs are added ahead of it.
const RegistroRelatorio kRenegociacoes{
    .nome = "FormRelatorioHistoricoRenegociacoes",
    .titulo = "Histórico de renegociações",
    .consulta = [] { return TEntityRelatorioRenegociacoes::New(); },
    .pesquisa = {{"Renegociacao", "ID"}, {"Código do aluno", "ID_ALUNO"}, {"Matrícula", "MATRICULAS"}, {"Nome", "NOME"},
        {"CPF", "CPF"}},
    .escolhido = 3,
    .modelo = "relatorio_historico_regociacoes",
    .conjunto = "frxDB_HistoricoRenegociacoes",
    .chaves = {"ID", "NOME", "MATRICULAS", "VALOR_TOTAL_ANTERIOR", "VALOR_TOTAL_ATUAL", "DATA"},
};

// Unlike the period callbacks of the two fee records above, this one names its column, DATA,
// before sqlPesquisaData runs, since that method takes no column itself.
const RegistroRelatorio kSaidaValores{
    .nome = "FormRelatorioSaidaValores",
    .titulo = "Relatório Saída de valores",
    .consulta = [] { return TEntityRelatorioSaidaValores::New(); },
    .pesquisa = {{"Código", "ID"}, {"Motivo", "MOTIVO"}},
    .escolhido = 1,
    .modelo = "relatorio_saida_valores",
    .conjunto = "frxDB_RelatorioSaidaValroes",
    .chaves = {"ID", "VALOR", "MOTIVO", "DATA", "HORA"},
    .filtros = {filtroPeriodo<iRelatorioSaidaValores>("Pesquisar entre datas", "MaskEdit1", "MaskEdit2",
        "SpeedButton1", [](iRelatorioSaidaValores &c) { c.getCampo(QStringLiteral("DATA")).sqlPesquisaData(); })},
};

// The left text is both the caption shown and the key looked up, the right one the column. This
// list must stay above kContasAPagar, which reads it while being initialised; such objects in one
// source file are initialised in order of definition.
const QList<QPair<QString, QString>> kDatasContas{{QStringLiteral("Cadastro"), QStringLiteral("DATA_CADASTRO")},
    {QStringLiteral("Vencimento"), QStringLiteral("VENCIMENTO")},
    {QStringLiteral("Pagamento"), QStringLiteral("DATA_PAGAMENTO")}};

const RegistroRelatorio kContasAPagar{
    .nome = "FormFinaceiroRelatorioContasAPagar",
    .titulo = "Relatório de contas a pagar",
    .consulta = [] { return TEntityRelatorioContasAPagar::New(); },
    .pesquisa = {{"Código", "ID"}, {"Conta", "CONTA"}},
    .escolhido = 1,
    .modelo = "relatorio_contas_a_pagar",
    .conjunto = "frxDB_RelatoiroContasApagar",
    .chaves = {"ID", "CONTA", "VALOR_TOTAL", "VENCIMENTO", "SITUACAO", "DATA_PAGAMENTO"},
    .filtros =
        {
            datasDaColuna<iRelatorioContasAPagar>("cbPesquisarData", "Data", kDatasContas, 1),
            filtroSituacao("Situação", "Selecione a situação da conta", {"Pago", "Não pago"}, 10,
                [](TFormRelatorioQuadro &j, const QString &texto) {
                    // The caption is translated into the value searched for: "Pago" becomes SIM,
                    // "Não pago" becomes Nao, and another text a null string. QLatin1String would
                    // read the UTF-8 bytes of ã as two characters and not match, hence
                    // QStringLiteral for the second caption.
                    const QString valor = texto == QLatin1String("Pago") ? QStringLiteral("SIM")
                        : texto == QStringLiteral("Não pago")            ? QStringLiteral("Nao")
                                                                         : QString();
                    j.consultaComo<iRelatorioContasAPagar>()
                        .getCampo(QStringLiteral("SITUACAO"))
                        .getValor(valor)
                        .sqlPesquisa();
                }),
        },
};

// The date list opens with no item chosen, -1, which is why this filter passes a refusal text.
// Choosing "Encerramento" searches DATA_ENCERRAMENTO.
const RegistroRelatorio kControleCaixa{
    .nome = "FormFinaceiroRelatorioControleCaixa",
    .titulo = "Relatório Controle de Caixa",
    .consulta = [] { return TEntityRelatorioControleCaixa::New(); },
    .pesquisa = {{"Cód. Funcionario abertura", "ID_FUNCIONARIO_ABERTURA"},
        {"Funcionario abertura", "FUNCIONARIO_ABERTURA"},
        {"Cód. Funcionario encerramento", "ID_FUNCIONARIO_ENCERRAMENTO"},
        {"Funcionario encerramento", "FUNCIONARIO_ENCERRAMENTO"}},
    .escolhido = 1,
    .modelo = "relatorio_controle_caixa",
    .conjunto = "frxDB_RelatorioControleCaixa",
    .chaves = {"ID", "DATA_ABERTURA", "VALOR_CAIXA", "SITUACAO", "VALOR_CAIXA_ENCERRAMENTO"},
    .filtros =
        {
            datasDaColuna<iRelatorioControleCaixa>("cbPesquisarDatas", "Selecione o campo",
                {{QStringLiteral("Abertura"), QStringLiteral("DATA_ABERTURA")},
                    {QStringLiteral("Encerramento"), QStringLiteral("DATA_ENCERRAMENTO")}},
                -1, "ERRO! Informe por qual campo deseja realizar a pesquisa"),
            filtroSituacao("Situação", "Situação", {"Aberto", "Fechado"}, 10,
                [](TFormRelatorioQuadro &j, const QString &texto) {
                    // The caption goes into the search unchanged, so the items "Aberto" and
                    // "Fechado" must be spelled as SITUACAO holds them.
                    j.consultaComo<iRelatorioControleCaixa>()
                        .getCampo(QStringLiteral("SITUACAO"))
                        .getValor(texto)
                        .sqlPesquisaEstatica();
                }),
        },
};
} // namespace

// The references stay valid for the whole run, but the records are built during static
// initialisation, so initialisers in other source files must not rely on them.
const RegistroRelatorio &RelatoriosFinanceiro::mensalidadesCanceladas() { return kCanceladas; }
const RegistroRelatorio &RelatoriosFinanceiro::mensalidadesPorResponsavel() { return kPorResponsavel; }
const RegistroRelatorio &RelatoriosFinanceiro::renegociacoes() { return kRenegociacoes; }
const RegistroRelatorio &RelatoriosFinanceiro::saidaValores() { return kSaidaValores; }
const RegistroRelatorio &RelatoriosFinanceiro::contasAPagar() { return kContasAPagar; }
const RegistroRelatorio &RelatoriosFinanceiro::controleCaixa() { return kControleCaixa; }
