/*
 * Describes the student-notes report as data in kRecados and leaves the window work to the frame,
 * TFormRelatorioQuadro. TRelatorioRecados sits between the two: the frame's calls to search, open,
 * sort and export are passed on to one notes entity. The filter handlers reach that same entity
 * through the frame they receive. A search is a chain of calls that sets the field and its values
 * first and ends in sqlPesquisa or sqlPesquisaData.
 */
#include "Form.Relatorio.Recado.Alunos.h"
#include "Classe.Relatorio.h"
#include "Errors.h"
#include "GridModel.h"
#include "Interface.Cadastro.Recado.Aluno.h"
#include "Periodo.Relatorio.h"
#include "Servicos.h"
#include <QComboBox>

namespace {
using T = ControleFiltro::Tipo;

// The report's operations over the notes class: the same searches, the
// class's own selections, the report's column view.
class TRelatorioRecados final : public iOperacoesRelatorio
{
public:
    TRelatorioRecados() : FEntity(Servicos::criar<iCadastroRecadoAluno>()) { }

    // Gives the handlers below the selections that the overridden operations do not offer, such as
    // selecionarRecadosVistos.
    iCadastroRecadoAluno &recados() { return *FEntity; }

    SqlDataSet &dados() override { return FEntity->dados(); }
    const Colunas::Vista &colunas() const override { return TFormRelatorioRecadoAlunos::colunas(); }
    qint64 totalRegistros() override { return ConsultaRelatorio::contar(dados()); }
    void opPesquisar(const QString &campo, const QString &valor) override
    {
        FEntity->getCampo(campo).getValor(valor).sqlPesquisa();
    }
    void opPesquisarData(const QString &campo, QLineEdit *inicio, QLineEdit *fim) override
    {
        // Both boxes go through validarData before either one is used as a bound, so an exception
        // there leaves before the query runs.
        FEntity->validarData(inicio).validarData(fim).getCampo(campo);
        FEntity->getDataInicial(inicio).getDataFinal(fim).sqlPesquisaData();
    }
    void opPesquisarPeriodo(const QString &campo, const QString &inicio, const QString &fim) override
    {
        // The period arrives here as text, not as edit boxes, so there is no box to validate.
        FEntity->getCampo(campo).getDataInicial(inicio).getDataFinal(fim).sqlPesquisaData();
    }
    void opAbrir() override { FEntity->abrir(); }
    void opListarGrid(GridModel *dataSource) override
    {
        // Labelling comes first, so the model receives fields that already carry their captions.
        ConsultaRelatorio::rotular(dados(), colunas());
        dataSource->setDataSet(&dados());
    }
    void opOrdenarGrid(const QString &campo) override { FEntity->ordenarGrid(campo); }
    void opExportar() override { FEntity->exportar(); }
    void opSelecionar(const QString &, const QVariantHash &) override
    {
        // Refuses whatever the arguments are, so a caller asking for another query gets an error
        // instead of an unchanged list.
        throw Exception(QStringLiteral("ERRO! Os recados não aceitam outra consulta."));
    }
    // Names the same table that colunas() is built on; a change of table has to be made in both
    // places.
    QStringList sentencas() const override { return {QStringLiteral("SELECT * FROM RECADOS_ALUNOS")}; }

private:
    // The references returned by recados() and dados() come from this entity, so they must not be
    // used after the adapter is gone.
    std::shared_ptr<iCadastroRecadoAluno> FEntity;
};

// Works for a frame whose query object is a TRelatorioRecados, which is what the consulta factory
// in kRecados creates.
iCadastroRecadoAluno &recados(TFormRelatorioQuadro &j) { return j.consultaComo<TRelatorioRecados>().recados(); }

// Handlers find their controls by the names given in .controles, and .gatilho refers to them in
// the same way. Renaming cbVisto, for example, means changing the handler's text too.
const RegistroRelatorio kRecados{
    .nome = "FormRelatorioRecadoAlunos",
    .titulo = "Recado alunos",
    .consulta = [] { return std::make_shared<TRelatorioRecados>(); },
    .pesquisa = {{"Código", "ID"}, {"Código do aluno", "ID_ALUNO"}, {"Matrícula", "ID_MATRICULA"},
        {"Nome", "NOME_ALUNO"}},
    .escolhido = 2,
    .modelo = "relatorio_recados",
    .conjunto = "frxDB_RelatorioRecados",
    .chaves = {"ID", "NOME_ALUNO", "RECADO", "DATA", "DATA_AVISO"},
    .filtros =
        {
            {.grupo = "Visto",
                .controles = {{.tipo = T::Lista, .nome = "cbVisto", .texto = "Visto", .itens = {"Sim", "Nao"}},
                    {.tipo = T::Botao, .nome = "sbVisto", .texto = "Pesquisar"}},
                .gatilho = "sbVisto",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // With nothing chosen the handler returns false before touching the query;
                        // the path that searches returns true.
                        const QString visto = j.valor("cbVisto");
                        if (visto.isEmpty())
                            return false;
                        // As typed: the flag is stored "Sim" and "Nao".
                        recados(j).getCampo(QStringLiteral("VISTO")).selecionarRecadosVistos(visto).sqlPesquisa();
                        return true;
                    }},
            {.grupo = "Entre data de aviso",
                .controles = PeriodoRelatorio::periodo("edtDataInicial", "edtDataFinal", "sbPesquisarData"),
                .gatilho = "sbPesquisarData",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // Hands over the boxes themselves, because opPesquisarData validates them
                        // before reading the dates. The period applies to DATA_AVISO, not to DATA.
                        j.consulta().opPesquisarData(QStringLiteral("DATA_AVISO"),
                            j.controle<QLineEdit>("edtDataInicial"), j.controle<QLineEdit>("edtDataFinal"));
                        return true;
                    }},
        },
    .preselecao = [](TFormRelatorioQuadro &j) { recados(j).selecionarRecadosDataAtual(); },
};
} // namespace

const Colunas::Vista &TFormRelatorioRecadoAlunos::colunas()
{
    // Built on the first call and kept until the program ends, which is why a reference to it can
    // be returned.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioRecados"),
        ConsultaRelatorio::fonte(QStringLiteral("RECADOS_ALUNOS")),
        {{"ID", "Código"}, {"ID_ALUNO", "Cód. Aluno"}, {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matricula"}, {"RECADO", "Recado", 40}, {"QUEM_DEIXOU_RECADO", "Recado de quem", 40},
            {"DATA", "Data"}, {"HORA", "Hora"}, {"DATA_AVISO", "Data de aviso"}, {"HORA_AVISO", "Horário de aviso"},
            {"VISTO", "Visto"}, {"OBS", "OBS", 40}});
    return t;
}

const RegistroRelatorio &TFormRelatorioRecadoAlunos::definicao() { return kRecados; }

TFormRelatorioRecadoAlunos::TFormRelatorioRecadoAlunos(QWidget *parent) : TFormRelatorioQuadro(kRecados, parent) { }

void TFormRelatorioRecadoAlunos::selecionarRecadosDataAtual()
{
    // The selection has to come before listar(), so that the list is filled from today's notes.
    preselecionar();
    listar();
}
