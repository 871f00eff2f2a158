/*
 * Supplies the enrolment queries over MATRICULA and the pieces other enrolment reports reuse: SQL
 * texts, column labels and the reading of a typed period. A period search turns the two texts into
 * dates, binds them with the status and only then runs the statement; the search for active
 * enrolments binds a fixed status. The SQL and its parameters come from separate functions, so the
 * names :D1, :D2 and :S have to agree between them.
 */
#include "Classe.Relatorio.Matriculas.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FieldType.h"

const Colunas::Tabela &RelatorioMatricula::fonte() { return ConsultaRelatorio::fonte(QStringLiteral("MATRICULA")); }

// Relies on Recusa::erro not returning: nothing after either call stops an invalid date from going
// on. The days are checked in order, so when both are unreadable only the first is reported.
QPair<QDate, QDate> RelatorioMatricula::periodo(const QString &data1, const QString &data2)
{
    const QDate d1 = ConsultaRelatorio::lerData(data1);
    if (!d1.isValid()) {
        Recusa::erro(QStringLiteral("ERRO! Informe um data de início valida"));
    }
    const QDate d2 = ConsultaRelatorio::lerData(data2);
    if (!d2.isValid()) {
        Recusa::erro(QStringLiteral("ERRO! Informe um data de término valida"));
    }
    return {d1, d2};
}

QString RelatorioMatricula::sqlAtivas()
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE SITAUCAO_MATRICULA =:S");
}

// BETWEEN includes both days, and matches no row when :D1 is later than :D2. The status is
// compared for equality, so one search covers a single status.
QString RelatorioMatricula::sqlPeriodo()
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE DATA_MATRICULA BETWEEN :D1 AND :D2 "
                          "AND SITAUCAO_MATRICULA =:S");
}

// Callers name just the columns to show; OBS, for instance, is missing from resumo and so stays
// hidden in a view built from it.
Colunas::Vista RelatorioMatricula::vista(const QString &nome, const QList<ConsultaRelatorio::Rotulo> &mostradas)
{
    return ConsultaRelatorio::comRotulos(nome, fonte(), mostradas, true);
}

// Returned by value, so a report can append to its own copy: the month report adds a second
// ID_ALUNO entry that hides the column shown here.
QList<ConsultaRelatorio::Rotulo> RelatorioMatricula::resumo()
{
    return {
        {"ID", "Matrícula"},
        {"ID_ALUNO", "Cód. Aluno"},
        {"NOME_ALUNO", "Nome do aluno", 40},
        {"TIPO_MATRICULA", "Tipo da matrícula", 20},
        {"PACOTE", "Pacote", 30},
        {"DATA_MATRICULA", "Data de matrícula"},
        {"SITAUCAO_MATRICULA", "Situação"},
        {"CARNE_ENTREGUE", "Carnê entregue?"},
    };
}

QVariantHash RelatorioMatricula::parametrosPeriodo(const QString &data1, const QString &data2, const QString &situacao)
{
    const auto [d1, d2] = periodo(data1, data2);
    return {{QStringLiteral("D1"), d1}, {QStringLiteral("D2"), d2}, {QStringLiteral("S"), situacao}};
}

QList<ConsultaRelatorio::Rotulo> TEntityRelatorioMatriculas::rotulos()
{
    return {
        {"ID", "Matrícula"},
        {"ID_ALUNO", "Cód. Aluno"},
        {"NOME_ALUNO", "Nome do aluno", 40},
        {"TIPO_MATRICULA", "Tipo de matricula", 30},
        {"ID_PACOTE", "Cód. Pacote"},
        {"PACOTE", "Pacote", 30},
        {"DATA_MATRICULA", "Data de matrícula"},
        {"VALOR_TOTAL_PARCELADO", "Valor do pacote"},
        {"VALOR_POR_PARCELA", "Valor da parcela"},
        {"QUANTIDADE_PARCELAS", "QTDE. Parceças"},
        {"VALOR_MATRICULA", "Valor da matrícula"},
        {"DATA_VENCIMENTO_MATRICULA", "Vencimento da matrícula"},
        {"DATA_INICIO_CURSO", "Início do curso"},
        {"DATA_TERMINO_CURSO", "Término do curso"},
        {"VENCIMENTO_A_PARTIR", "Vencimento a partir"},
        {"DURACAO_MEDIA_CURSO", "Duração média"},
        {"QTDE_DIAS_SEMANA", "QTDE dias"},
        {"QTDE_HORAS_SEMANA", "QTDE horas"},
        {"SITAUCAO_MATRICULA", "Sitação da matricula"},
        {"CONSULTOR", "Consultor", 40},
        {"NUMERO_CONTRATO", "Número do contrato", 30},
        {"PEDIDO_CERTIFICADO", "Pedido de certificado"},
        {"NUMERO_CERTIFICADO", "Número do certificado", 30},
        {"NOME_FUNCIONARIO", "Funcionário", 40},
        {"OBS", "Observação", 50},
        {"CARNE_ENTREGUE", "Carnê entregue?"},
    };
}

const Colunas::Vista &TEntityRelatorioMatriculas::tabela()
{
    static const Colunas::Vista t = RelatorioMatricula::vista(QStringLiteral("relatorioMatriculas"), rotulos());
    return t;
}

TEntityRelatorioMatriculas::TEntityRelatorioMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioMatriculas> TEntityRelatorioMatriculas::New()
{
    return std::make_shared<TEntityRelatorioMatriculas>();
}

iRelatorioMatriculas &TEntityRelatorioMatriculas::selecionarRegistrosData(
    const QString &data1, const QString &data2, const QString &situacao)
{
    // The parameters are evaluated before selecionar is entered, so an unreadable day ends the
    // search with the previous selection untouched.
    selecionar(RelatorioMatricula::sqlPeriodo(), RelatorioMatricula::parametrosPeriodo(data1, data2, situacao));
    return *this;
}

iRelatorioMatriculas &TEntityRelatorioMatriculas::selecionarRegistrosativos()
{
    selecionar(RelatorioMatricula::sqlAtivas(), {{QStringLiteral("S"), QStringLiteral("ATIVA")}});
    return *this;
}

// The texts come from the same functions the searches call, so this list follows any change made
// to them.
QStringList TEntityRelatorioMatriculas::sentencas() const
{
    return TEntityRelatorio::sentencas() << RelatorioMatricula::sqlPeriodo() << RelatorioMatricula::sqlAtivas();
}
