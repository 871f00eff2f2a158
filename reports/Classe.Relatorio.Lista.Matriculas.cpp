#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Errors.h"

const Colunas::Vista &TEntityRelatorioListaMatricula::tabela()
{
    static const Colunas::Vista v =
        ConsultaRelatorio::comRotulos(QStringLiteral("listaMatriculas"), RelatorioMatricula::fonte(),
            {
                {"ID", "Matricula"},
                {"ID_ALUNO", "Cód. Aluno"},
                {"NOME_ALUNO", "Nome do aluno", 30},
                {"ID_PACOTE", "Cód. Pacote"},
                {"PACOTE", "Pacote", 30},
                {"DATA_MATRICULA", "Data de matricula"},
                {"SITAUCAO_MATRICULA", "Situação"},
                {"CARNE_ENTREGUE", "Carnê entregue?"},
                {.nome = "TIPO_MATRICULA", .oculta = true},
                {.nome = "VALOR_TOTAL_PACOTE", .oculta = true},
                {.nome = "VALOR_TOTAL_PACOTE_DESCONTO", .oculta = true},
                {.nome = "VALOR_TOTAL_PARCELADO", .oculta = true},
                {.nome = "VALOR_POR_PARCELA", .oculta = true},
                {.nome = "QUANTIDADE_PARCELAS", .oculta = true},
                {.nome = "DATA_INICIO_CURSO", .oculta = true},
                {.nome = "DATA_TERMINO_CURSO", .oculta = true},
                {.nome = "VENCIMENTO_A_PARTIR", .oculta = true},
                {.nome = "DURACAO_MEDIA_CURSO", .oculta = true},
                {.nome = "ID_CONSULTOR", .oculta = true},
                {.nome = "CONSULTOR", .oculta = true},
                {.nome = "NUMERO_CONTRATO", .oculta = true},
                {.nome = "PEDIDO_CERTIFICADO", .oculta = true},
                {.nome = "NUMERO_CERTIFICADO", .oculta = true},
                {.nome = "ID_FUNCIONARIO", .oculta = true},
                {.nome = "NOME_FUNCIONARIO", .oculta = true},
                {.nome = "OBS", .oculta = true},
                {.nome = "QTDE_DIAS_SEMANA", .oculta = true},
                {.nome = "QTDE_HORAS_SEMANA", .oculta = true},
                {.nome = "VALOR_MATRICULA", .oculta = true},
                {.nome = "DATA_VENCIMENTO_MATRICULA", .oculta = true},
            });
    return v;
}

const Colunas::Vista &TEntityRelatorioListaMatricula::alunos()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("listaMatriculasAluno"),
        ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_ALUNO")),
        {
            {"ID", "Código"},
            {"NOME", "Nome", 40},
            {"DATA_NASCIMENTO", "Data de nascimento"},
            {"DATA_CADASTRO", "Data de cadastro"},
            {"HORA_CADASTRO", "Horário de cadastro"},
            {"CPF", "CPF"},
            {"RG", "RG"},
            {"ORGAO_EXPEDIDOR", "Órgão expedidor"},
            {"ENDERECO", "Endereço", 30},
            {"BAIRRO", "Bairro", 30},
            {"NUMERO", "Número"},
            {"COMPLEMENTO", "Complemento", 30},
            {"CEP", "CEP"},
            {"CIDADE", "Cidade", 30},
            {"ESTADO", "Estado"},
            {"TELEFONE", "Telefone"},
            {"CELULAR", "Celular"},
            {"WHATSAPP", "WhatsApp"},
            {"EMAIL", "E-mail"},
            {"MARKETING", "Marketing", 30},
            {"NOME_MAE", "Nome da mãe", 40},
            {"NOME_PAI", "Nome do pai", 40},
            {"OBS", "Observação"},
            {"NACIONALIDADE", "Nacionalidade"},
            {"RG_MAE", "RG da mãe"},
            {"CPF_MAE", "CPF da mãe"},
            {"RG_PAI", "RG do pai"},
            {"CPF_PAI", "CPF do pai"},
            {"OPTANTE_NFE", "Optante NF-e"},
            {"PROFISSAO", "Profissão"},
            {"ESTADO_CIVIL", "Estado civil"},
            {"ALERGIAS", "Alergias"},
            {"FOBIAS", "Fobias"},
            {.nome = "ID_MARKETING", .oculta = true},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {.nome = "FOTO", .oculta = true},
        });
    return v;
}

const Colunas::Vista &TEntityRelatorioListaMatricula::responsaveis()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("listaMatriculasResponsavel"),
        ConsultaRelatorio::fonte(QStringLiteral("RESPONSAVEL_ALUNO")),
        {
            {"ID", "Código"},
            {"NOME", "Nome", 30},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno"},
            {"DATA_NASCIMENTO", "Data de nascimento"},
            {"DATA_CADASTRO", "Data de cadastro"},
            {"HORA_CADASTRO", "Horário de cadastro"},
            {"CPF", "CPF"},
            {"RG", "RG"},
            {"ORGAO_EXPEDIDOR", "Órgão Expedidor"},
            {"ENDERECO", "Endereço", 20},
            {"BAIRRO", "Bairro", 20},
            {"NUMERO", "Número"},
            {"COMPLEMENTO", "Complemento", 20},
            {"CEP", "CEP"},
            {"CIDADE", "Cidade", 20},
            {"ESTATO", "Estado"},
            {"TELEFONE", "Telefone"},
            {"CELULAR", "Celular"},
            {"WHATSAPP", "WhatsApp"},
            {"EMAIL", "E-mail", 50},
            {"OBS", "Observação", 50},
            {"NACIONALIDADE", "Nacionalidade"},
            {"PROFISSAO", "Profissão"},
            {"ESTADO_CIVIL", "Estado civil"},
            {"PARENTESCO", "Parentesco"},
            {.nome = "FOTO", .oculta = true},
        });
    return v;
}

TEntityRelatorioListaMatricula::TEntityRelatorioListaMatricula()
    : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}),
      // The details are read when first listed: the enrolments' first screen
      // comes alone.
      FQueryAluno(alunos(), QStringLiteral("ID"), false),
      FQueryResponsavel(responsaveis(), QStringLiteral("ID_ALUNO"), false),
      FQueryTurmas(ColunasFicha::turmas(), QStringLiteral("ID_MATRICULA"), false),
      FQueryModulos(ColunasFicha::modulos(), QStringLiteral("ID_MATRICULA"), false),
      FQueryMateriais(ColunasFicha::materiais(), QStringLiteral("ID_MATRICULA"), false)
{ }

std::shared_ptr<iRelatorioListaMatriculas> TEntityRelatorioListaMatricula::New()
{
    return std::make_shared<TEntityRelatorioListaMatricula>();
}

QString TEntityRelatorioListaMatricula::sqlMatriculas(const QString &condicao)
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE ") + condicao
        + QStringLiteral(" AND SITAUCAO_MATRICULA || '' = :S");
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarMatricula(
    const QString &campo, const QString &situacao, const QString &valor)
{
    static const QStringList colunas{QStringLiteral("ID"), QStringLiteral("ID_ALUNO"), QStringLiteral("NOME_ALUNO"),
        QStringLiteral("ID_PACOTE"), QStringLiteral("PACOTE")};
    if (!colunas.contains(campo))
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params{{QStringLiteral("S"), situacao}};
    const QString condicao =
        TclasseQuery::condicaoPrefixo(QStringLiteral("MATRICULA"), campo, Colunas::maiusculas(valor), params);
    selecionar(sqlMatriculas(condicao), params);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisaEntreData(
    const QDate &data1, const QDate &data2, const QString &situacao)
{
    selecionar(sqlMatriculas(QStringLiteral("DATA_MATRICULA BETWEEN :D1 AND :D2")),
        {{QStringLiteral("D1"), data1}, {QStringLiteral("D2"), data2}, {QStringLiteral("S"), situacao}});
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarAluno(int value)
{
    FQueryAluno.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarAluno(GridModel *value)
{
    FQueryAluno.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarResponsavel(int value)
{
    FQueryResponsavel.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarResponsavel(GridModel *value)
{
    FQueryResponsavel.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarTurmas(int value)
{
    FQueryTurmas.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarTurmas(GridModel *value)
{
    FQueryTurmas.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarModulos(int value)
{
    FQueryModulos.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarModulos(GridModel *value)
{
    FQueryModulos.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarMateriais(int value)
{
    FQueryMateriais.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarMateriais(GridModel *value)
{
    FQueryMateriais.listar(value);
    return *this;
}

QStringList TEntityRelatorioListaMatricula::sentencas() const
{
    return TEntityRelatorio::sentencas() << sqlMatriculas(QStringLiteral("NOME_ALUNO starting with :p"))
                                         << sqlMatriculas(QStringLiteral("DATA_MATRICULA BETWEEN :D1 AND :D2"));
}
