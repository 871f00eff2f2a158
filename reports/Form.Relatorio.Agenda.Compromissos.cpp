/*
 * Describes the appointments report as a record of data and small functions that the report frame
 * works from. An adapter gives the frame its generic query operations and forwards them to the
 * agenda's appointments object. The filter functions go past those operations: they fetch the
 * appointments object out of the adapter and call its own selections by day, month or year. Both
 * routes act on the same object, so each selection replaces what the rows were before.
 */
#include "Form.Relatorio.Agenda.Compromissos.h"
#include "Datas.h"
#include "Classe.Relatorio.h"
#include "Clock.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Filtro.Mes.h"
#include "Interface.Compromissos.h"
#include "Recusa.h"
#include "Servicos.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;
// The report's rows are the agenda's appointments object, which the agenda
// lends through Servicos; this gives the frame what it asks of a query class.
class TConsultaCompromissos final : public iOperacoesRelatorio
{
public:
    // The adapter shares ownership of the appointments object. References handed out by
    // compromissos() and dados() hold good while the adapter lives.
    TConsultaCompromissos() : m_compromissos(Servicos::criar<iCompromissos>()) { }

    // Built on the first call and then shared, so the adapter and the form's static colunas() give
    // the same view, even when no form exists.
    static const Colunas::Vista &vista()
    {
        static const Colunas::Vista v =
            Colunas::Vista::completa(QStringLiteral("relatorioCompromissos"), QStringLiteral("AGENDA_COMPROMISSOS"));
        return v;
    }

    iCompromissos &compromissos() const { return *m_compromissos; }

    SqlDataSet &dados() override { return m_compromissos->dados(); }
    const Colunas::Vista &colunas() const override { return vista(); }
    qint64 totalRegistros() override { return m_compromissos->retornarTotalCompromissos(); }
    // Column and value are set first because sqlPesquisa() takes no arguments and works from what
    // the object holds.
    void opPesquisar(const QString &campo, const QString &valor) override
    {
        // No column chosen: the query object refuses the search.
        m_compromissos->getCampo(campo).getValor(valor).sqlPesquisa();
    }
    // Both boxes pass through validarData, start before end, before their texts are read. The
    // search itself is the one opPesquisarPeriodo makes.
    void opPesquisarData(const QString &campo, QLineEdit *inicio, QLineEdit *fim) override
    {
        m_compromissos->validarData(inicio).validarData(fim);
        opPesquisarPeriodo(campo, inicio->text(), fim->text());
    }
    void opPesquisarPeriodo(const QString &campo, const QString &inicio, const QString &fim) override
    {
        m_compromissos->getCampo(campo).getDataInicial(inicio).getDataFinal(fim).sqlPesquisaData();
    }
    void opAbrir() override { m_compromissos->abrir(); }
    void opListarGrid(GridModel *dataSource) override { m_compromissos->listarGrid(dataSource); }
    void opOrdenarGrid(const QString &campo) override { m_compromissos->ordenarGrid(campo); }
    void opExportar() override { m_compromissos->exportar(); }
    // The dataset is closed before its SQL changes, and the parameters of the previous statement
    // are cleared so that none carries over to the new one. With an empty hash the statement opens
    // without parameters.
    void opSelecionar(const QString &sql, const QVariantHash &params) override
    {
        SqlDataSet &ds = dados();
        ds.close();
        ds.setSQL(sql);
        ds.clearParams();
        for (auto p = params.cbegin(); p != params.cend(); ++p)
            ds.setParam(p.key(), p.value());
        ds.open();
    }
    QStringList sentencas() const override { return m_compromissos->sentencas(); }

private:
    std::shared_ptr<iCompromissos> m_compromissos;
};

// The frame knows its query by the general interface. Asking for TConsultaCompromissos holds for
// frames made from the record below, whose `consulta` creates exactly that class.
iCompromissos &compromissos(TFormRelatorioQuadro &j) { return j.consultaComo<TConsultaCompromissos>().compromissos(); }

// Day and month are stored in two digits.
QString doisDigitos(const QString &texto) { return texto.size() == 1 ? QLatin1Char('0') + texto : texto; }

// A date box of the filters; a text that is no date is refused.
QDate dataDoFiltro(TFormRelatorioQuadro &j, const char *nome)
{
    // The callers use just part of the date, its month and year or its year, but the box must
    // still hold a whole valid date.
    const QDate dia = ConsultaRelatorio::lerData(j.valor(nome));
    if (!dia.isValid())
        Recusa::erro(QStringLiteral("Digite uma data valida."), j.controle<QLineEdit>(nome));
    return dia;
}

// Given to the record as a function and not as a value: the record is built once, so a stored text
// would stay at that day while the program runs on past midnight.
QString hoje() { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }

// Controls are tied together by text: each `gatilho` repeats the `nome` of a control in its group,
// and the functions read boxes by `nome`. The compiler can't check these, so a renamed control
// must be changed in each place. The fields must also stay in the order the structure declares
// them, as designated initialisers require.
const RegistroRelatorio kCompromissos{
    .nome = "FormRelatorioCompromissos",
    .titulo = "Relatório de compromissos",
    .consulta = [] { return std::make_shared<TConsultaCompromissos>(); },
    .pesquisa = {{"Código", "ID"}, {"Compromisso", "COMPROMISSOS"}},
    .marcaPesquisa = "pesquisa",
    .modelo = "relatorio_compromissos",
    .conjunto = "frxDB_RelatorioCompromissos",
    .chaves = {"COMPROMISSOS", "DIA", "MES", "ANO", "HORA", "REALIZADO"},
    .filtros =
        {
            {.grupo = "Dia, Mês, Ano",
                .controles = {{.tipo = T::Texto,
                                  .nome = "edtDia",
                                  .texto = "Dia",
                                  .caracteres = 2,
                                  .aoMostrar = [] { return Clock::today().toString(QStringLiteral("dd")); }},
                    FiltroMes::mes("edtMes"), FiltroMes::ano("edtAno"),
                    {.tipo = T::Botao, .nome = "sbPesquisarDia", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarDia",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // A text that is no number is compared as it is, and finds nothing.
                        const QString mes = doisDigitos(QString::number(Datas::meses().indexOf(j.valor("edtMes")) + 1));
                        // The position in the month list plus one is the month: a name at index 2
                        // gives 3, then "03". A text not in the list has index -1, which gives
                        // "00". A day typed as "5" is sent as "05".
                        compromissos(j).selecionarCompromissoMesAno(
                            doisDigitos(j.valor("edtDia")), mes, j.valor("edtAno"));
                        return true;
                    },
                .marca = "dia"},
            {.grupo = "Mês e ano",
                .controles = {{.tipo = T::Data, .nome = "DatePicker1", .texto = "Mês e ano", .aoMostrar = hoje},
                    {.tipo = T::Botao, .nome = "sbPesquisarMes", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarMes",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The 2nd and the 17th of one month select the same rows, since the day is
                        // dropped.
                        const DiaAgenda d = DiaAgenda::de(dataDoFiltro(j, "DatePicker1"));
                        compromissos(j).selecionarCompromissoMesAno(d.mes, d.ano);
                        return true;
                    },
                .marca = "mes"},
            {.grupo = "Ano",
                .controles = {{.tipo = T::Data, .nome = "DatePicker2", .texto = "Ano", .aoMostrar = hoje},
                    {.tipo = T::Botao, .nome = "sbPesquisarAno", .texto = "Pesquisar"}},
                .gatilho = "sbPesquisarAno",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The number of arguments sets the scope: day, month and year above, month
                        // and year next, and the year alone here.
                        compromissos(j).selecionarCompromissoMesAno(DiaAgenda::de(dataDoFiltro(j, "DatePicker2")).ano);
                        return true;
                    },
                .marca = "ano"},
        },
    .preselecao =
        [](TFormRelatorioQuadro &j) { static_cast<TFormRelatorioCompromissos &>(j).selecionarCompromissosDiaAtual(); },
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

const RegistroRelatorio &TFormRelatorioCompromissos::definicao() { return kCompromissos; }

const Colunas::Vista &TFormRelatorioCompromissos::colunas() { return TConsultaCompromissos::vista(); }

// The record's `preselecao` casts the frame down to this class without a check, so the record
// belongs with this constructor and not with a plain TFormRelatorioQuadro.
TFormRelatorioCompromissos::TFormRelatorioCompromissos(QWidget *parent)
    : TFormRelatorioQuadro(kCompromissos, parent) { }

iCompromissos &TFormRelatorioCompromissos::compromissos() const
{
    return consultaComo<TConsultaCompromissos>().compromissos();
}

void TFormRelatorioCompromissos::selecionarCompromissosDiaAtual()
{
    // Takes the day from the same clock that fills the filter boxes, so rows and boxes agree on
    // what today is.
    compromissos().selecionarDia(DiaAgenda::de(Clock::today()));
}
