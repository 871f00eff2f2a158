#include "Classe.Localizar.Alunos.h"

const Localizar::Definicao &TEntityPesquisarAlunos::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela tabela(QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME", FieldType::String, 100, "Nome do aluno", 50),
            mostrar("CPF", FieldType::String, 20, "CPF", 30),
            ocultar("RG", FieldType::String, 20),
            mostrar("MATRICULAS", FieldType::Integer, 0, "Matricula"),
            mostrar("SITAUCAO_MATRICULA", FieldType::String, 20, "Situação"),
            ocultar("ID_PACOTE", FieldType::Integer),
        });
    static const Colunas::Vista colunas = Colunas::Vista::completa(QStringLiteral("localizarAlunos"), tabela);
    static const Definicao definicao{.tabela = QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001"),
        .colunas = colunas,
        .descricao = &tabela,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Nome do aluno"), QStringLiteral("NOME")}, {QStringLiteral("CPF"), QStringLiteral("CPF")},
            {QStringLiteral("Matricula"), QStringLiteral("MATRICULAS")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarAlunos::TEntityPesquisarAlunos() : TLocalizar(definicao()) { }

iLocalizarAluno &TEntityPesquisarAlunos::sqlPesquisa()
{
    // The view walks the students, through the index of the column searched
    // (code, name or CPF).
    if (FCampo != QLatin1String("MATRICULAS"))
        return TLocalizar::sqlPesquisa();
    abrirPorMatricula(*FQuery, FValor);
    return *this;
}

void TEntityPesquisarAlunos::abrirPorMatricula(iQueryFireDac &query, const QString &valor)
{
    // By enrolment the view would read every student first: the same rows
    // from the enrolments, their key's index, each student by its own key
    // (the "+ 0" keeps the engine from walking the students instead when the
    // tables have no statistics yet).
    const QString tabela = QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001");
    QVariantHash params;
    const QString condicao = TclasseQuery::condicaoPrefixo(tabela, QStringLiteral("MATRICULAS"), valor, params);
    query.abrirSql(QStringLiteral("select * from (select A.ID, A.NOME, A.CPF, A.RG, M.ID as MATRICULAS, "
                                  "M.SITAUCAO_MATRICULA, M.ID_PACOTE from MATRICULA M "
                                  "join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO + 0) V where ")
            + condicao,
        tabela, params);
}

std::shared_ptr<iLocalizarAluno> TEntityPesquisarAlunos::New() { return std::make_shared<TEntityPesquisarAlunos>(); }
