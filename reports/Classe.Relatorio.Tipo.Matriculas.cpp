/*
 * Lists enrolments by type, by type within a period and status, or by active status alone. The
 * column view, the period parameters and the statement for active enrolments are shared with the
 * general enrolment report, so a change there reaches this one too. Each selector ends in the
 * inherited selecionar and returns the object for chaining.
 */
#include "Classe.Relatorio.Tipo.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"

namespace {
// The parameter names D1, D2 and S have to agree with the keys that
// RelatorioMatricula::parametrosPeriodo fills in.
const QString kPeriodoETipo = QStringLiteral("SELECT * FROM MATRICULA WHERE DATA_MATRICULA BETWEEN :D1 AND :D2 "
                                             "AND SITAUCAO_MATRICULA =:S AND TIPO_MATRICULA =:T");
const QString kTipo = QStringLiteral("SELECT * FROM MATRICULA WHERE TIPO_MATRICULA =:T");
} // namespace

const Colunas::Vista &TEntityRelatorioTipoMatriculas::tabela()
{
    // The enrolment report's columns, with two captions spelt right and the
    // contract and certificate numbers at the grid's own width.
    static const Colunas::Vista t = RelatorioMatricula::vista(QStringLiteral("relatorioTipoMatriculas"),
        TEntityRelatorioMatriculas::rotulos()
            << ConsultaRelatorio::Rotulo{"QUANTIDADE_PARCELAS", "QTDE. Parcelas"}
            << ConsultaRelatorio::Rotulo{"SITAUCAO_MATRICULA", "Situação da matricula"}
            << ConsultaRelatorio::Rotulo{"NUMERO_CONTRATO", "Número do contrato"}
            << ConsultaRelatorio::Rotulo{"NUMERO_CERTIFICADO", "Número do certificado"});
    return t;
}

TEntityRelatorioTipoMatriculas::TEntityRelatorioTipoMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioTipoMatriculas> TEntityRelatorioTipoMatriculas::New()
{
    return std::make_shared<TEntityRelatorioTipoMatriculas>();
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarRegistrosData(
    const QString &data1, const QString &data2, const QString &situacao, const QString &tipo)
{
    QVariantHash parametros = RelatorioMatricula::parametrosPeriodo(data1, data2, situacao);
    // T is the one value the shared period parameters do not cover; without it the last
    // placeholder of kPeriodoETipo would have no value.
    parametros.insert(QStringLiteral("T"), tipo);
    selecionar(kPeriodoETipo, parametros);
    return *this;
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarRegistrosativos()
{
    selecionar(RelatorioMatricula::sqlAtivas(), {{QStringLiteral("S"), QStringLiteral("ATIVA")}});
    return *this;
}

iRelatorioTipoMatriculas &TEntityRelatorioTipoMatriculas::selecionarTipoMatriculas(const QString &tipo)
{
    // The result of this check is not used, so it can stop the search only by throwing, and it
    // must therefore come before selecionar.
    TclasseQuery::conferirPesquisa(QStringLiteral("MATRICULA"), QStringLiteral("TIPO_MATRICULA"), tipo);
    selecionar(kTipo, {{QStringLiteral("T"), tipo}});
    return *this;
}

QStringList TEntityRelatorioTipoMatriculas::sentencas() const
{
    // The shared statement is listed as well, because selecionarRegistrosativos runs it from this
    // class.
    return TEntityRelatorio::sentencas() << kPeriodoETipo << kTipo << RelatorioMatricula::sqlAtivas();
}
