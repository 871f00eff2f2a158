#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Classe.Relatorio.Matriculas.h"

namespace {
// The year written as the index on it is (MATRICULA_ANO): the month's
// enrolments are read from that year's, never from every enrolment.
const QString kPorMes = QStringLiteral("SELECT * from matricula \n"
                                       "WHERE CAST(EXTRACT(YEAR FROM DATA_MATRICULA) AS INTEGER) =:ano \n"
                                       "AND EXTRACT(MONTH from DATA_MATRICULA) =:mes");
} // namespace

const Colunas::Vista &TEntityRelatorioMatriculaMes::tabela()
{
    // The history's line of an enrolment, without the student's code.
    static const Colunas::Vista t = RelatorioMatricula::vista(QStringLiteral("relatorioMatriculasMes"),
        RelatorioMatricula::resumo() << ConsultaRelatorio::Rotulo{.nome = "ID_ALUNO", .oculta = true});
    return t;
}

TEntityRelatorioMatriculaMes::TEntityRelatorioMatriculaMes()
    : TEntityRelatorio(tabela(), OpcoesRelatorio{.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioMatriculasMes> TEntityRelatorioMatriculaMes::New()
{
    return std::make_shared<TEntityRelatorioMatriculaMes>();
}

iRelatorioMatriculasMes &TEntityRelatorioMatriculaMes::selecionarPorMes(const QDate &data)
{
    selecionar(kPorMes,
        {{QStringLiteral("mes"), data.month()}, {QStringLiteral("ano"), QString::number(data.year())}});
    return *this;
}

QStringList TEntityRelatorioMatriculaMes::sentencas() const { return TEntityRelatorio::sentencas() << kPorMes; }
