/*
 * Sets up the window that lists enrolments by consultant, which opens empty and fills on a search
 * by column or by enrolment date. A local query class selects a statement without rows as soon as
 * it is constructed; the record creates that class and its date filter later replaces the
 * selection. The window class itself only passes the record to the frame and sets a label.
 */
#include "Form.Relatorio.Consultores.Matriculas.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Clock.h"
#include <QLabel>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

// Yields nothing as long as no enrolment has number 0, yet still goes through the same view as the
// real searches.
const QString kNenhuma = QStringLiteral("SELECT * FROM visualizar_matriculas_consultor WHERE MATRICULA =0");

// Built on the first call and shared by later query objects, so its sources are not touched while
// the program's globals are being initialised.
const Colunas::Vista &vista()
{
    static const Colunas::Vista v =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioConsultoresMatriculas"), Estatisticas::consultores(),
            {{"MATRICULA", "Matrícula"}, {"DATA_MATRICULA", "Data da matrícula"}, {"ID_CONSULTOR", "Cód. Consultor"},
                {"NOME_CONSULTOR", "Consultor", 50}, {"STATUS_MATRICULA", "Situação da matrícula"}});
    return v;
}

// Opens on a statement that yields no row: the window starts empty.
class TEntityRelConsultoresMatriculas final : public TEntityRelatorio<iRelatorioSimples>
{
public:
    TEntityRelConsultoresMatriculas() : TEntityRelatorio(vista(), OpcoesRelatorio{.datasSemValor = true}, false)
    {
        // Runs in the constructor body, after the base has received its view and options.
        selecionar(kNenhuma, {});
    }
    // Extends the base's list with the extra statement this class runs, so the list covers the
    // opening selection too.
    QStringList sentencas() const override { return TEntityRelatorio::sentencas() << kNenhuma; }
};

// A function, so the date boxes get the current day when they ask for it and not the day the
// program started.
QString hoje() { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }

const RegistroRelatorio kConsultores{
    .nome = "FormRelatorioConsultoresMatriculas",
    .titulo = "Relatório de consultores por matrículas",
    .consulta = [] { return std::make_shared<TEntityRelConsultoresMatriculas>(); },
    .pesquisa = {{"Matrícula", "MATRICULA"}, {"Cód. Consultor", "ID_CONSULTOR"}, {"Consultor", "NOME_CONSULTOR"}},
    .escolhido = 2,
    .marcaPesquisa = "pesquisa",
    .modelo = "matriculas_por_consultor",
    .conjunto = "frxDB_MatriculasPorconsultor",
    .filtros = {{.grupo = "Pesquisar entre data de matrículas",
        .controles = {{.tipo = T::Data, .nome = "DateTimePicker1", .texto = "Data inicial", .aoMostrar = hoje},
            {.tipo = T::Data, .nome = "DateTimePicker2", .texto = "Data final", .aoMostrar = hoje},
            {.tipo = T::Botao, .nome = "sbPesquisarData", .texto = "Pesquisar"}},
        .gatilho = "sbPesquisarData",
        .selecionar =
            [](TFormRelatorioQuadro &j) {
                // The two edits themselves are passed, not their texts, along with the column the
                // interval applies to.
                j.consulta().opPesquisarData(QStringLiteral("DATA_MATRICULA"), j.controle<QLineEdit>("DateTimePicker1"),
                    j.controle<QLineEdit>("DateTimePicker2"));
                return true;
            },
        .marca = "data"}},
    .contagem = "lblTotalRegistros",
};
} // namespace

const RegistroRelatorio &TFormRelatorioConsultoresMatriculas::definicao() { return kConsultores; }

TFormRelatorioConsultoresMatriculas::TFormRelatorioConsultoresMatriculas(QWidget *parent)
    : TFormRelatorioQuadro(kConsultores, parent)
{
    // Has to follow the base constructor, since the label belongs to the frame.
    Label1->setText(QStringLiteral("Total de regsitros:"));
}
