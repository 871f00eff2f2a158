/*
 * Holds one ordered list of contract values and answers lookups over it, so that a value's tag,
 * its word processor search text, its setter, its kept column and its source column are described
 * in a single row. Small helpers build a row and then adjust it, and valores() assembles the rows
 * once, on first use. The other lookups index that list by setter, search text or table and return
 * pointers into it, so it must stay unchanged after it is built. Row order matters: the first row
 * wins a lookup, and the results follow the list. lido() then turns a database value into the type
 * that the row asks for.
 */
#include "Tags.Contrato.h"
#include "Money.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using TagsContrato::Escrita;
using TagsContrato::Tag;

// A value under its own name: the tag <NOME> in both generations, kept in
// the column NOME, given by getNOME.
Tag proprio(const QString &nome, Escrita escrita, const QString &descricao)
{
    // For CPF this gives the tag and search text <CPF>, the column CPF and the setter getCPF. The
    // members are filled by position, so a change to the order in Tag must be repeated here and in
    // the rows written out by hand below.
    const QString tag = u'<' + nome + u'>';
    return {tag, nome, escrita, tag, nome, u"get"_s + nome, descricao};
}

// The same under a tag spelt otherwise.
Tag comTag(const QString &tag, const QString &nome, Escrita escrita, const QString &descricao)
{
    // Only the two tag texts follow `tag`; column and setter still follow the name. <COD_ALUNO> is
    // thus kept in ID_ALUNO and set by getID_ALUNO.
    return {tag, nome, escrita, tag, nome, u"get"_s + nome, descricao};
}

// The school's values: read again for each contract, kept in no column.
Tag daEscola(const QString &nome, Escrita escrita, const QString &descricao)
{
    Tag t = proprio(nome, escrita, descricao);
    // An empty column is what marks a value as not kept. The setter and the search text remain, so
    // doSetter("getCNPJ") still finds its row.
    t.coluna.clear();
    return t;
}

// The tag list window opens a group with it.
Tag grupo(Tag t)
{
    t.grupo = true;
    return t;
}

// Read from that column of the enrolment's row of that table. Without a
// column given: the value's name without the table's mark ("CPF_RESPONSAVEL"
// from RESPONSAVEL_ALUNO: CPF; "CPF_RESP_FINANCEIRO": CPF), or the name itself.
Tag de(const QString &tabela, Tag t, const QString &campo = QString())
{
    // Tables that aren't listed here, such as the student's and the enrolment's, have no mark, and
    // their values fall back to their full name.
    static const QHash<QString, QString> marcas{{TagsContrato::kResponsavel, u"_RESPONSAVEL"_s},
        {TagsContrato::kFinanceiro, u"_RESP_FINANCEIRO"_s}, {TagsContrato::kPedagogico, u"_RESP_PEDAGOGICO"_s},
        {TagsContrato::kContato, u"_CONTATO_ADICIONAL"_s}, {TagsContrato::kRestricoes, u"_RESTRICOES_MEDICAS"_s},
        {TagsContrato::kEmpresa, u"_EMPRESA"_s}};
    t.tabela = tabela;
    t.campo = campo;
    // An explicit column is needed whenever the name and the source column differ by more than the
    // mark: ESTADO_RESPONSAVEL would give ESTADO, but its row names ESTATO.
    if (t.campo.isEmpty()) {
        const QString marca = marcas.value(tabela);
        // The match is case-sensitive and at the end only. With the company's table, CEP_EMPRESA
        // loses eight characters and becomes CEP, while CNPJ has no mark to lose and stays CNPJ.
        t.campo = !marca.isEmpty() && t.valor.endsWith(marca) ? t.valor.chopped(marca.size()) : t.valor;
    }
    return t;
}

// Kept in words, made from its column's value.
Tag emPalavras(TagsContrato::PorExtenso extenso, Tag t)
{
    // This only records which kind of wording is wanted; the source column still comes from de().
    // Such rows need their column named, since the default for VALOR_PARCELA_EXTENSO would be that
    // very name and not VALOR_POR_PARCELA.
    t.extenso = extenso;
    return t;
}

// Values of one of the enrolment's rows, each tagged <COLUNA_sufixo>, named
// COLUNA_SUFIXO and read from the column of that name, but for those in
// `semLeitura` (each window sets them as it writes them). The tag list
// window opens a group with the first.
QList<Tag> daLinha(const QString &tabela, const QString &sufixo, const QList<std::pair<QString, QString>> &campos,
    const QStringList &semLeitura = {})
{
    QList<Tag> l;
    for (const auto &[coluna, descricao] : campos) {
        // The suffix stays in lower case in the tag but goes to upper case in the name, because
        // de() looks for an upper-case mark. CPF with resp_financeiro gives the tag
        // <CPF_resp_financeiro>, the name CPF_RESP_FINANCEIRO and, once de() has cut the mark, the
        // source column CPF.
        const Tag t =
            comTag(u'<' + coluna + u'_' + sufixo + u'>', coluna + u'_' + sufixo.toUpper(), Escrita::Texto, descricao);
        // A value in `semLeitura` gets no table, so daTabela() leaves it out, though its tag and
        // setter can still be found.
        l << (semLeitura.contains(coluna) ? t : de(tabela, t));
    }
    // `campos` must hold at least one entry, as first() needs an element to mark.
    l.first().grupo = true;
    return l;
}

// A person of the enrolment: the financial or pedagogical guardian (every
// value, the house number set by each window), or the additional contact
// (only the values in `so`, in the same order).
QList<Tag> pessoaDaMatricula(
    const QString &tabela, const QString &sufixo, const QString &quem, const QStringList &so = {})
{
    // The order here is the order of the finished rows. %1 stands for the person, so "CPF do %1"
    // becomes "CPF do responsável financeiro".
    static const QList<std::pair<QString, QString>> campos{{u"NOME"_s, u"Nome do %1"_s}, {u"CPF"_s, u"CPF do %1"_s},
        {u"RG"_s, u"RG do %1"_s}, {u"ORGAO_EXPEDIDOR"_s, u"Órgão expedidor do RG do %1"_s},
        {u"PARENTESCO"_s, u"Parentesco do %1 com o aluno"_s}, {u"ENDERECO"_s, u"Endereço (rua) do %1"_s},
        {u"BAIRRO"_s, u"Bairro do %1"_s}, {u"NUMERO"_s, u"Número da casa do %1"_s},
        {u"COMPLEMENTO"_s, u"Complemento do endereço do %1"_s}, {u"CEP"_s, u"CEP do %1"_s},
        {u"CIDADE"_s, u"Cidade do %1"_s}, {u"UF"_s, u"Estado (UF) do %1"_s}, {u"EMAIL"_s, u"E-mail do %1"_s},
        {u"TELEFONE"_s, u"Telefone fixo do %1"_s}, {u"CELULAR"_s, u"Celular do %1"_s},
        {u"WHATSAPP"_s, u"WhatsApp do %1"_s}};
    QList<std::pair<QString, QString>> escolhidos;
    // An empty `so` means every value. Otherwise it acts as a filter only: its own order has no
    // effect, and a name that isn't in `campos` is silently ignored.
    for (const auto &[coluna, descricao] : campos)
        if (so.isEmpty() || so.contains(coluna))
            escolhidos.append({coluna, descricao.arg(quem)});
    // NUMERO can be passed for the additional contact too: it was filtered out above, so the
    // exclusion finds nothing to act on.
    return daLinha(tabela, sufixo, escolhidos, {u"NUMERO"_s});
}

// The school's values read from its row, in that order.
QList<Tag> daEmpresa(const QList<std::tuple<QString, Escrita, QString>> &valores)
{
    QList<Tag> l;
    // daEscola() goes first because de() works out the source column from the name that it sets.
    for (const auto &[nome, escrita, descricao] : valores)
        l << de(TagsContrato::kEmpresa, daEscola(nome, escrita, descricao));
    return l;
}

// The word processor replaces those right after it, in that order.
Tag seguidas(Tag t, const QStringList &tags)
{
    // These texts must match the `processador` of the rows they move, character for character,
    // because movidaNoProcessador() compares the two.
    t.seguidasNoProcessador = tags;
    return t;
}

// Listed with another mark between the tag and its meaning.
Tag comSeta(Tag t, const QString &seta)
{
    t.seta = seta;
    return t;
}

// The first row of each text of that member (an empty text names no row).
QHash<QString, const Tag *> primeiraPor(QString Tag::*membro)
{
    // The member is chosen by the caller, so the same loop serves both the setter and the search
    // text indexes. The map holds addresses of rows in the static list, which stay valid because
    // that list is const and lives until the program ends.
    QHash<QString, const Tag *> h;
    // Keeping the first row matters where a text repeats. getVENCIMENTO_A_PARTIR belongs to the
    // due date's row and to the later Dia_Vencimento row, and it resolves to the due date; plain
    // insertion would let the later row replace it.
    for (const Tag &t : TagsContrato::valores())
        if (!(t.*membro).isEmpty() && !h.contains(t.*membro))
            h.insert(t.*membro, &t);
    return h;
}

} // namespace

const QList<TagsContrato::Tag> &TagsContrato::valores()
{
    using E = Escrita;
    using P = PorExtenso;
    // The lambda runs once, on the first call, and later calls return the same list. None of the
    // lookups may be called from inside it, since they would come back to valores() before the
    // list exists.
    static const QList<Tag> lista = [] {
        // Rows not wrapped in de(), such as PACOTE_ESCOLHIDO or DIAS_AULAS, belong to no table and
        // have to be given through their setters. Names such as DATA_TEMINO and SITAUCAO_MATRICULA
        // are lookup keys: respelling one changes which setter or column it refers to. The
        // <NACIONALIDADE> row has only a tag, so todas() lists it while the setter and search text
        // lookups can't reach it.
        QList<Tag> l{
            proprio(u"NUMERO_CONTRATO"_s, E::Texto, u"Número de série do contrato do aluno"_s),
            proprio(u"NOME_ALUNO"_s, E::Texto, u"Nome completo do aluno"_s),
            comTag(u"<COD_ALUNO>"_s, u"ID_ALUNO"_s, E::Inteiro, u"Código de cadastro do aluno"_s),
            comTag(u"<MATRICULA>"_s, u"ID_MATRICULA"_s, E::Inteiro, u"Número da matrícula do aluno"_s),
            de(kAluno, proprio(u"DATA_NASCIMENTO"_s, E::Data, u"Data de nascimento do aluno"_s)),
            de(kAluno, proprio(u"DATA_CADASTRO"_s, E::Data, u"Data de cadastro do aluno"_s)),
            de(kMatricula, proprio(u"DATA_MATRICULA"_s, E::Data, u"Data da matrícula do aluno"_s)),
            de(kAluno, proprio(u"CPF"_s, E::Texto, u"CPF do aluno"_s)),
            de(kAluno, proprio(u"RG"_s, E::Texto, u"RG do aluno"_s)),
            de(kAluno, proprio(u"ORGAO_EXPEDIDOR"_s, E::Texto, u"Órgão expedidor do RG do aluno"_s)),
            de(kAluno, proprio(u"NACIONALIDADE_ALUNO"_s, E::Texto, u"Nacionalidade do aluno"_s), u"NACIONALIDADE"_s),
            {u"<NACIONALIDADE>"_s, u"NACIONALIDADE"_s, E::Vazio, u""_s, u""_s, u""_s},
            de(kAluno, proprio(u"ENDERECO"_s, E::Texto, u"Endereço (rua) do aluno"_s)),
            de(kAluno, proprio(u"BAIRRO"_s, E::Texto, u"Bairro do aluno"_s)),
            de(kAluno, proprio(u"NUMERO"_s, E::Inteiro, u"Número da casa do aluno"_s)),
            de(kAluno, proprio(u"COMPLEMENTO"_s, E::Texto, u"Complemento do endereço do aluno"_s)),
            de(kAluno, proprio(u"CEP"_s, E::Texto, u"CEP do aluno"_s)),
            de(kAluno, proprio(u"CIDADE"_s, E::Texto, u"Cidade do aluno"_s)),
            de(kAluno, proprio(u"ESTADO"_s, E::Texto, u"Estado do aluno"_s)),
            de(kAluno, proprio(u"TELEFONE"_s, E::Texto, u"Telefone fixo do aluno"_s)),
            de(kAluno, proprio(u"CELULAR"_s, E::Texto, u"Celular do aluno"_s)),
            de(kAluno, proprio(u"WHATSAPP"_s, E::Texto, u"WhatsApp do aluno"_s)),
            de(kAluno, proprio(u"EMAIL"_s, E::Texto, u"E-mail do aluno"_s)),
            de(kAluno, proprio(u"TIPO_MARKETING"_s, E::Texto, u"Como o aluno conheceu a escola"_s), u"MARKETING"_s),
            de(kAluno, comSeta(proprio(u"NOME_MAE"_s, E::Texto, u"Nome da mãe do aluno"_s), u" - "_s)),
            de(kAluno, proprio(u"NOME_PAI"_s, E::Texto, u"Nome do pai do aluno"_s)),
            de(kResponsavel, proprio(u"NOME_RESPONSAVEL"_s, E::Texto, u"Nome completo do responsável pelo aluno"_s)),
            de(kResponsavel,
                proprio(u"DATA_NASCIMENTO_RESPONSAVEL"_s, E::Texto, u"Data de nascimento do responsável"_s)),
            de(kResponsavel, proprio(u"DATA_CADASTRO_RESPONSAVEL"_s, E::Texto, u"Data de cadastro do responsável"_s)),
            de(kResponsavel, proprio(u"CPF_RESPONSAVEL"_s, E::Texto, u"CPF do responsável"_s)),
            de(kResponsavel, proprio(u"RG_RESPONSAVEL"_s, E::Texto, u"RG do responsável"_s)),
            de(kResponsavel,
                proprio(u"ORGAO_EXPEDIDOR_RESPONSAVEL"_s, E::Texto, u"Órgão expedidor do RG do responsável"_s)),
            de(kResponsavel, proprio(u"NACIONALIDADE_RESPONSAVEL"_s, E::Texto, u"Nacionalidade do responsável"_s)),
            de(kResponsavel, proprio(u"ENDERECO_RESPONSAVEL"_s, E::Texto, u"Endereço (rua) do responsável"_s)),
            de(kResponsavel, proprio(u"BAIRRO_RESPONSAVEL"_s, E::Texto, u"Bairro do responsável"_s)),
            de(kResponsavel, proprio(u"NUMERO_RESPONSAVEL"_s, E::Inteiro, u"Número da casa do responsável"_s)),
            de(kResponsavel,
                proprio(u"COMPLEMENTO_RESPONSAVEL"_s, E::Texto, u"Complemento do endereço do responsável"_s)),
            de(kResponsavel, proprio(u"CEP_RESPONSAVEL"_s, E::Texto, u"CEP do responsável"_s)),
            de(kResponsavel,
                seguidas(proprio(u"CIDADE_RESPONSAVEL"_s, E::Texto, u"Cidade do responsável"_s),
                    {u"<PROFISSAO_RESPONSAVEL>"_s, u"<NACIONALIDADE_RESPONSAVEL>"_s})),
            de(kResponsavel, proprio(u"ESTADO_RESPONSAVEL"_s, E::Texto, u"Estado do responsável"_s), u"ESTATO"_s),
            de(kResponsavel, proprio(u"TELEFONE_RESPONSAVEL"_s, E::Texto, u"Telefone fixo do responsável"_s)),
            de(kResponsavel, proprio(u"CELULAR_RESPONSAVEL"_s, E::Texto, u"Celular do responsável"_s)),
            de(kResponsavel, proprio(u"WHATSAPP_RESPONSAVEL"_s, E::Texto, u"WhatsApp do responsável"_s)),
            de(kResponsavel, proprio(u"EMAIL_RESPONSAVEL"_s, E::Texto, u"E-mail do responsável"_s)),
            proprio(u"PACOTE_ESCOLHIDO"_s, E::Texto, u"Pacote escolhido pelo aluno"_s),
            de(kMatricula, proprio(u"VALOR_TOTAL_PACOTE"_s, E::Dinheiro, u"Valor total do pacote em R$"_s)),
            de(kMatricula,
                emPalavras(P::Valor,
                    proprio(u"VALOR_TOTAL_PACOTE_EXTENSO"_s, E::Texto, u"Valor total do pacote por extenso"_s)),
                u"VALOR_TOTAL_PACOTE"_s),
            de(kMatricula,
                proprio(u"VALOR_PACOTE_DESCONTO"_s, E::Dinheiro, u"Valor total do pacote com desconto em R$"_s),
                u"VALOR_TOTAL_PACOTE_DESCONTO"_s),
            de(kMatricula,
                emPalavras(P::Valor,
                    proprio(u"VALOR_PACOTE_DESCONTO_EXTENSO"_s, E::Texto,
                        u"Valor total do pacote com desconto por extenso"_s)),
                u"VALOR_TOTAL_PACOTE_DESCONTO"_s),
            de(kMatricula, proprio(u"VALOR_PARCELA"_s, E::Dinheiro, u"Valor da parcela em R$"_s),
                u"VALOR_POR_PARCELA"_s),
            de(kMatricula,
                emPalavras(P::Valor, proprio(u"VALOR_PARCELA_EXTENSO"_s, E::Texto, u"Valor da parcela por extenso"_s)),
                u"VALOR_POR_PARCELA"_s),
            de(kMatricula, proprio(u"VALOR_PARCELA_DESCONTO"_s, E::Dinheiro, u"Valor da parcela com desconto em R$"_s),
                u"VALOR_POR_PARCELA"_s),
            de(kMatricula,
                emPalavras(P::Valor,
                    proprio(
                        u"VALOR_PARCELA_DESCONTO_EXTENSO"_s, E::Texto, u"Valor da parcela com desconto por extenso"_s)),
                u"VALOR_POR_PARCELA"_s),
            de(kMatricula, proprio(u"QUANTIDADE_PARCELAS"_s, E::Inteiro, u"Quantidade de parcelas"_s)),
            de(kMatricula,
                emPalavras(P::Numero,
                    proprio(u"QUANTIDADE_PARCELAS_EXTENSO"_s, E::Texto, u"Quantidade de parcelas por extenso"_s)),
                u"QUANTIDADE_PARCELAS"_s),
            de(kMatricula, proprio(u"DATA_INICIO"_s, E::Data, u"Data de início do curso"_s), u"DATA_INICIO_CURSO"_s),
            proprio(u"DATA_INICIO_EXTENSO"_s, E::Texto, u"Data de início do curso por extenso"_s),
            de(kMatricula,
                comTag(u"<DATA_TERMINO>"_s, u"DATA_TEMINO"_s, E::Data, u"Data prevista para o término do curso"_s),
                u"DATA_TERMINO_CURSO"_s),
            comTag(u"<DATA_TERMINO_EXTENSO>"_s, u"DATA_TEMINO_EXTENSO"_s, E::Texto,
                u"Data prevista para o término do curso por extenso"_s),
            de(kMatricula, proprio(u"VENCIMENTO_A_PARTIR"_s, E::Data, u"Data de vencimento da primeira parcela"_s)),
            seguidas(proprio(u"VENCIMENTO_A_PARTIR_EXTENSO"_s, E::Texto,
                         u"Data de vencimento da primeira parcela por extenso"_s),
                {u"<DIA_VENCIMENTO>"_s}),
            de(kMatricula, proprio(u"DURACAO_MEDIA_CURSO"_s, E::Real, u"Duração média do curso"_s)),
            de(kMatricula,
                emPalavras(P::Numero,
                    proprio(u"DURACAO_MEDIA_CURSO_EXTENSO"_s, E::Texto, u"Duração média do curso por extenso"_s)),
                u"DURACAO_MEDIA_CURSO"_s),
            de(kMatricula, proprio(u"SITUACAO_MATRICULA"_s, E::Texto, u"Situação da matrícula"_s),
                u"SITAUCAO_MATRICULA"_s),
            de(kMatricula, proprio(u"ID_CONSULTOR"_s, E::Inteiro, u"Código do consultor responsável pela matrícula"_s)),
            de(kMatricula, proprio(u"CONSULTOR"_s, E::Texto, u"Nome do consultor responsável pela matrícula"_s)),
            proprio(u"ID_FUNCIONARIO"_s, E::Funcionario, u"Código do funcionário que realizou a matrícula"_s),
            proprio(u"NOME_FUNCIONARIO"_s, E::Funcionario, u"Nome do funcionário que realizou a matrícula"_s),
            proprio(u"DIAS_AULAS"_s, E::Texto, u"Dias das aulas"_s),
            proprio(u"HORARIOS_AULAS"_s, E::Texto, u"Horários das aulas"_s),
            proprio(u"SALA"_s, E::Texto, u"Sala das aulas"_s),
            proprio(u"VALOR_MATRICULA"_s, E::Dinheiro, u"Valor da matrícula em R$"_s),
            proprio(u"VALOR_MATRICULA_EXTENSO"_s, E::Texto, u"Valor da matrícula por extenso"_s),
            proprio(u"VENCIMENTO_MATRICULA"_s, E::Data, u"Data de vencimento da matrícula"_s),
            proprio(u"VENCIMENTO_MATRICULA_EXTENSO"_s, E::Texto, u"Data de vencimento da matrícula por extenso"_s),
            proprio(u"MODULOS"_s, E::Texto, u"Módulos ou cursos da matrícula"_s),
            proprio(u"DIA_HORARIO"_s, E::Texto, u"Dias e horários das aulas numa só frase"_s),
            proprio(u"DIA_HORARIO_TURMA"_s, E::Texto, u"Dias, horários e turmas numa só frase"_s),
            proprio(u"DIA_HORARIO_TURMA_SALA"_s, E::Texto, u"Dias, horários, turmas e salas numa só frase"_s),
            de(kMatricula,
                {u"<DIA_VENCIMENTO>"_s, u"Dia_Vencimento"_s, E::DiaDoVencimento, u"<DIA_VENCIMENTO>"_s,
                    u"DIA_VENCIMENTO"_s, u"getVENCIMENTO_A_PARTIR"_s, u"Dia de vencimento das parcelas"_s},
                u"VENCIMENTO_A_PARTIR"_s),
            de(kMatricula,
                {u"<QTDEDIASAULAS>"_s, u"QtdeDiasAulas"_s, E::Inteiro, u"<QTDEDIASAULAS>"_s, u"QTDEDIASAULAS"_s,
                    u"getQTDEDIASAULAS"_s, u"Quantidade de dias em que o aluno frequenta a escola"_s},
                u"QTDE_DIAS_SEMANA"_s),
            de(kMatricula,
                {u"<QTDEHORASAULAS>"_s, u"QtdeHorasAulas"_s, E::Inteiro, u"<QTDEHORASAULAS>"_s, u"QTDEHORASAULAS"_s,
                    u"getQTDEHORASAULAS"_s, u"Quantidade de horas que o aluno passa em aula"_s},
                u"QTDE_HORAS_SEMANA"_s),
        };
        l << daEmpresa({{u"NOME_FANTASIA"_s, E::Texto, u"Nome fantasia da empresa"_s},
            {u"RAZAO_SOCIAL"_s, E::Texto, u"Razão social da empresa"_s}, {u"CNPJ"_s, E::Texto, u"CNPJ da empresa"_s},
            {u"INSCRICAO_ESTADUAL"_s, E::Texto, u"Inscrição estadual da empresa"_s}});
        // Written out by hand because its search text ends in a space, which daEmpresa() can't
        // produce. doProcessador() therefore finds it by "<DATA_ABERTURA> " and not by the bare
        // tag. It stands between the two daEmpresa() calls to keep its place in the list.
        l << de(kEmpresa,
            {u"<DATA_ABERTURA>"_s, u"DATA_ABERTURA"_s, E::Texto, u"<DATA_ABERTURA> "_s, u""_s, u"getDATA_ABERTURA"_s,
                u"Data de abertura da empresa"_s});
        l << daEmpresa({{u"SOCIOS"_s, E::Texto, u"Sócios da empresa"_s},
            {u"ENDERECO_EMPRESA"_s, E::Texto, u"Endereço (rua) da empresa"_s},
            {u"BAIRRO_EMPRESA"_s, E::Texto, u"Bairro da empresa"_s},
            {u"NUMERO_EMPRESA"_s, E::Inteiro, u"Número do endereço da empresa"_s},
            {u"COMPLEMENTO_EMPRESA"_s, E::Texto, u"Complemento do endereço da empresa"_s},
            {u"CEP_EMPRESA"_s, E::Texto, u"CEP da empresa"_s}, {u"CIDADE_EMPRESA"_s, E::Texto, u"Cidade da empresa"_s},
            {u"ESTADO_EMPRESA"_s, E::Texto, u"Estado da empresa"_s},
            {u"TELEFONE_EMPRESA"_s, E::Texto, u"Telefone fixo da empresa"_s},
            {u"CELULAR_EMPRESA"_s, E::Texto, u"Celular da empresa"_s},
            {u"WHATSAPP_EMPRESA"_s, E::Texto, u"WhatsApp da empresa"_s},
            {u"EMAIL_EMPRESA"_s, E::Texto, u"E-mail da empresa"_s}});
        // Here the tag and the search text can differ: the contract date is <data_contrato> in one
        // and <DATA_CONTRATO> in the other, and it has no setter or column. The PROFISSAO row has
        // no tag, so todas() drops it, and PROFISSAO_ALUNO, the next row, is the one that opens
        // the group there. Both read the student's PROFISSAO column. The parents' documents name
        // their source column outright, because names like RGMAE differ from it.
        l << QList<Tag>{
            {u"<data_contrato>"_s, u""_s, E::DataPorExtenso, u"<DATA_CONTRATO>"_s, u""_s, u""_s,
                u"Data de geração do contrato"_s},
            comSeta(proprio(u"MATERIAIS"_s, E::Texto, u"Inclui os materias escolares no contrato"_s), u"  -> "_s),
            proprio(u"VALOR_MATERIAIS"_s, E::Texto, u"Valor dos materiais escolares"_s),
            // the student's occupation, marital status and health, then the
            // guardian's occupation and marital status
            seguidas(proprio(u"QUANTIDADE_MATERIAIS"_s, E::Texto, u"Quantidade de materiais escolares"_s),
                {kProfissao, u"<ESTADO_CIVIL>"_s, u"<ALERGIAS>"_s, u"<FOBIAS>"_s, u"<PROFISSAO_RESPONSAVEL>"_s,
                    u"<ESTADO_CIVIL_RESPONSAVEL>"_s}),
            // written by the word processor only, among the student's values after the materials
            de(kAluno,
                grupo({u""_s, u"PROFISSAO"_s, E::Texto, u"<PROFISSAO>"_s, u""_s, u"getPROFISSAO"_s,
                    u"Profissão do aluno"_s})),
            de(kAluno,
                grupo({u"<PROFISSAO_ALUNO>"_s, u"PROFISSAO_ALUNO"_s, E::Texto, u"<PROFISSAO_ALUNO>"_s,
                    u"PROFISSAO_ALUNO"_s, u"getProfissaoAluno"_s, u"Profissão do aluno"_s}),
                u"PROFISSAO"_s),
            de(kAluno, daEscola(u"ESTADO_CIVIL"_s, E::Texto, u"Estado civil do aluno"_s)),
            de(kAluno, proprio(u"ALERGIAS"_s, E::Texto, u"Alergias do aluno"_s)),
            de(kAluno, proprio(u"FOBIAS"_s, E::Texto, u"Fobias do aluno"_s)),
            de(kAluno,
                {u"<RG_MAE>"_s, u"RGMAE"_s, E::Texto, u"<RG_MAE>"_s, u"RG_MAE"_s, u"getRgMaeAluno"_s,
                    u"RG da mãe do aluno"_s},
                u"RG_MAE"_s),
            de(kAluno,
                {u"<CPF_MAE>"_s, u"CPFMAE"_s, E::Texto, u"<CPF_MAE>"_s, u"CPF_MAE"_s, u"getCpfMaeAluno"_s,
                    u"CPF da mãe do aluno"_s},
                u"CPF_MAE"_s),
            de(kAluno,
                {u"<RG_PAI>"_s, u"RGPAI"_s, E::Texto, u"<RG_PAI>"_s, u"RG_PAI"_s, u"getRgPaiAluno"_s,
                    u"RG do pai do aluno"_s},
                u"RG_PAI"_s),
            de(kAluno,
                {u"<CPF_PAI>"_s, u"CPFPAI"_s, E::Texto, u"<CPF_PAI>"_s, u"CFP_PAI"_s, u"getCpfPaiAluno"_s,
                    u"CPF do pai do aluno"_s},
                u"CPF_PAI"_s),
        };
        // These suffixes, once in upper case, must equal the marks in de(). If one changes alone,
        // the mark is no longer cut and the value is read from a column named like
        // NOME_RESP_FINANCEIRO instead of NOME.
        l << pessoaDaMatricula(kFinanceiro, u"resp_financeiro"_s, u"responsável financeiro"_s)
          << pessoaDaMatricula(kPedagogico, u"resp_pedagogico"_s, u"responsável pedagógico"_s)
          << pessoaDaMatricula(kContato, u"contato_adicional"_s, u"contato adicional"_s,
                 {u"NOME"_s, u"PARENTESCO"_s, u"EMAIL"_s, u"TELEFONE"_s, u"CELULAR"_s, u"WHATSAPP"_s})
          << daLinha(kRestricoes, u"restricoes_medicas"_s,
                 {{u"ALIMENTAR"_s, u"Restrições médicas alimentares do aluno"_s},
                     {u"FISICA"_s, u"Restrições médicas físicas do aluno"_s},
                     {u"MENTAL"_s, u"Restrições médicas mentais do aluno"_s},
                     {u"OUTROS"_s, u"Outras restrições médicas do aluno"_s}});
        // An empty text keeps a row out of the matching lookup. PARENTESCO_RESPONSAVEL has a
        // table, so daTabela() returns it, with PARENTESCO as its source column. The last four
        // rows have neither tag nor table and are reached through doSetter() or by walking the
        // list.
        l << QList<Tag>{
            de(kResponsavel, grupo(proprio(u"PROFISSAO_RESPONSAVEL"_s, E::Texto, u"Profissão do responsável"_s))),
            de(kResponsavel, proprio(u"ESTADO_CIVIL_RESPONSAVEL"_s, E::Texto, u"Estado civil do responsável"_s)),
            // kept in the snapshot, written by no tag
            de(kResponsavel,
                {u""_s, u"PARENTESCO_RESPONSAVEL"_s, E::Texto, u""_s, u"PARENTESCO_RESPONSAVEL"_s,
                    u"getPARENTESCO_RESPONSAVEL"_s}),
            // set, but neither kept nor written; the father's CPF has a second setter
            {u""_s, u"ID"_s, E::Inteiro, u""_s, u""_s, u"getID"_s},
            {u""_s, u"TURMA"_s, E::Texto, u""_s, u""_s, u"getTURMA"_s},
            {u""_s, u"OBS"_s, E::Texto, u""_s, u""_s, u"getOBS"_s},
            {u""_s, u"CPFPAI"_s, E::Texto, u""_s, u""_s, u"getCFP_PAI"_s},
        };
        return l;
    }();
    return lista;
}

const TagsContrato::Tag *TagsContrato::doSetter(const QString &setter)
{
    // Built on the first call and then reused. An unknown setter gives a null pointer, so the
    // result must be checked before use.
    static const QHash<QString, const Tag *> porSetter = primeiraPor(&Tag::setter);
    return porSetter.value(setter);
}

const QList<TagsContrato::Tag> &TagsContrato::todas()
{
    // These are copies of the rows, unlike the pointers that the other lookups return. Compare a
    // row from here with one of theirs by its texts, not by its address.
    static const QList<Tag> tags = [] {
        QList<Tag> l;
        for (const Tag &t : valores())
            if (!t.tag.isEmpty())
                l << t;
        return l;
    }();
    return tags;
}

const TagsContrato::Tag *TagsContrato::doProcessador(const QString &processador)
{
    // The key is the exact search text, including case and spaces, and an unknown one gives null.
    static const QHash<QString, const Tag *> porBusca = primeiraPor(&Tag::processador);
    return porBusca.value(processador);
}

bool TagsContrato::movidaNoProcessador(const Tag &valor)
{
    // Gathers what seguidas() attached to other rows. <DIA_VENCIMENTO>, for one, is attached to
    // VENCIMENTO_A_PARTIR_EXTENSO, so its own row counts as moved, and code that walks the list
    // can tell that it is replaced elsewhere. A text attached twice, like <PROFISSAO_RESPONSAVEL>,
    // is stored once.
    static const QSet<QString> movidas = [] {
        QSet<QString> m;
        for (const Tag &t : valores())
            for (const QString &seguida : t.seguidasNoProcessador)
                m.insert(seguida);
        return m;
    }();
    return movidas.contains(valor.processador);
}

const QList<const TagsContrato::Tag *> &TagsContrato::daTabela(const QString &tabela)
{
    // Within a table the rows keep the order of valores(). One source column can serve several of
    // them, as VALOR_TOTAL_PACOTE does for the amount and for its wording.
    static const QHash<QString, QList<const Tag *>> porTabela = [] {
        QHash<QString, QList<const Tag *>> h;
        for (const Tag &t : valores())
            if (!t.tabela.isEmpty())
                h[t.tabela] << &t;
        return h;
    }();
    // The function returns a reference, so an unknown table needs an empty list that outlives the
    // call; a temporary would leave the reference dangling.
    static const QList<const Tag *> nenhum;
    const auto it = porTabela.constFind(tabela);
    return it == porTabela.constEnd() ? nenhum : *it;
}

QVariant TagsContrato::lido(const Tag &valor, const QVariant &coluna)
{
    // The choice rests on `escrita` alone. `extenso` isn't looked at, so a row to be kept in words
    // comes out as the plain text of its column, and the wording is a separate step.
    switch (valor.escrita) {
    case Escrita::Inteiro:
        // A null or non-numeric value becomes 0, so the result can't tell a missing number from a
        // real zero.
        return coluna.toInt();
    case Escrita::Data:
        // A null column gives an invalid date, not an empty text, and the caller has to test for
        // it.
        return coluna.toDate();
    case Escrita::Dinheiro:
        // Wrapped again as Money so that the result keeps that type; a value that can't be
        // converted gives a default-built Money.
        return QVariant::fromValue(coluna.value<Money>());
    case Escrita::Real:
        return coluna.toDouble();
    case Escrita::DiaDoVencimento: {
        const QDate d = coluna.toDate();
        // Only the day is kept, with two digits: 5 March 2024 gives "05". A missing date gives an
        // empty text.
        return d.isValid() ? d.toString(QStringLiteral("dd")) : QString();
    }
    default:
        break;
    }
    // The remaining kinds are read as text, but some of their columns hold dates, so the type of
    // the value itself decides. Plain toString() would write a date in ISO form, 2010-03-05, where
    // this gives 05/03/2010 and drops any time of day.
    const QMetaType tipo = coluna.metaType();
    if (tipo == QMetaType::fromType<QDate>() || tipo == QMetaType::fromType<QDateTime>()) {
        const QDate d = coluna.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    // A null column ends here as an empty text, unless its type is a date, which the branch above
    // has already turned into one.
    return coluna.toString();
}
