#include "Classe.Impressao.Carteira.h"
#include "Classe.Query.h"
#include "Colunas.Banco.h"
#include "Errors.h"
#include "GridModel.h"
#include "Pedacos.Nomes.h"
#include <QDate>
#include <algorithm>

namespace {
using namespace Qt::StringLiterals;

// The view's columns in their order, the photo left out: a search reads
// only what the list shows.
// The key columns (student, enrolment, name, status) come first, in sight.
const QString kColunasLista = u"ID, MATRICULA, NOME, SITUACAO, DATA_NASCIMENTO, DATA_CADASTRO, CPF, RG, TELEFONE, "
                              u"CELULAR, WHATSAPP, EMAIL, ALERGIAS, FOBIAS, PACOTE, DATA_MATRICULA"_s;

struct CampoCartao
{
    const char *nome;
    FieldType tipo;
    int tamanho;
    const char *rotulo; // empty: hidden
    int largura;
};

const CampoCartao kCampos[] = {
    {"ID", FieldType::Integer, 0, "Cód. Aluno", 0},
    {"MATRICULA", FieldType::Integer, 0, "Matrícula", 0},
    {"NOME", FieldType::String, 100, "Nome", 30},
    {"DATA_NASCIMENTO", FieldType::Date, 0, "Data de nascimento", 0},
    {"DATA_CADASTRO", FieldType::Date, 0, "Data de cadastro", 0},
    {"CPF", FieldType::String, 20, "CPF", 0},
    {"RG", FieldType::String, 20, "RG", 0},
    {"TELEFONE", FieldType::String, 15, "Telefone", 0},
    {"CELULAR", FieldType::String, 15, "Celular", 0},
    {"WHATSAPP", FieldType::String, 15, "WhatsApp", 0},
    {"EMAIL", FieldType::String, 15, "E-mail", 30},
    {"ALERGIAS", FieldType::String, 20, "Alergias", 20},
    {"FOBIAS", FieldType::String, 100, "Fobias", 20},
    {"FOTO", FieldType::Blob, 0, "", 0},
    {"PACOTE", FieldType::String, 100, "Pacote", 30},
    {"DATA_MATRICULA", FieldType::Date, 0, "Data de matrícula", 0},
    {"NOME_EMPRESA", FieldType::String, 100, "", 0},
    {"CNPJ_EMPRESA", FieldType::String, 100, "", 0},
    {"TELEFONE_EMPRESA", FieldType::String, 100, "", 0},
    {"CELULAR_EMPRESA", FieldType::String, 100, "", 0},
    {"WHATSAPP_EMPRESA", FieldType::String, 100, "", 0},
    {"EMAIL_EMPRESA", FieldType::String, 100, "", 0},
    {"ENDERECO_EMPRESA", FieldType::String, 100, "", 0},
    {"BAIRRO_EMPRESA", FieldType::String, 100, "", 0},
    {"NUMERO_EMPRESA", FieldType::Integer, 0, "", 0},
    {"COMPLEMENTO_EMPRESA", FieldType::String, 100, "", 0},
    {"CEP_EMPRESA", FieldType::String, 100, "", 0},
    {"CIDADE_EMPRESA", FieldType::String, 100, "", 0},
    {"ESTADO_EMPRESA", FieldType::String, 100, "", 0},
    {"LOGO_EMPRESA", FieldType::Blob, 0, "", 0},
    {"DATA_VALIDADE", FieldType::Date, 0, "Validade", 0},
    {"MENSAGEM", FieldType::String, 255, "", 0},
};
} // namespace

std::shared_ptr<iImpressaoCarteira> TEntityImpressaoCarteira::New()
{
    return std::make_shared<TEntityImpressaoCarteira>();
}

const Colunas::Tabela &TEntityImpressaoCarteira::colunas()
{
    using T = FieldType;
    static const Colunas::Tabela tabela(u"VIS_ALUNOS_MATRICULAS"_s,
        {
            {.nome = u"ID"_s, .tipo = T::Integer, .rotulo = u"Cód. Aluno"_s},
            {.nome = u"NOME"_s, .tipo = T::String, .tamanho = 100, .rotulo = u"Nome"_s, .largura = 30},
            {.nome = u"DATA_NASCIMENTO"_s, .tipo = T::Date, .rotulo = u"Data de nascimento"_s},
            {.nome = u"DATA_CADASTRO"_s, .tipo = T::Date, .rotulo = u"Data de cadastro"_s},
            {.nome = u"CPF"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"CPF"_s},
            {.nome = u"RG"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"RG"_s},
            {.nome = u"TELEFONE"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Telefone"_s},
            {.nome = u"CELULAR"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Celular"_s},
            {.nome = u"WHATSAPP"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"WhatsApp"_s},
            {.nome = u"EMAIL"_s, .tipo = T::String, .tamanho = 150, .rotulo = u"E-mail"_s, .largura = 50},
            {.nome = u"ALERGIAS"_s, .tipo = T::String, .tamanho = 255, .rotulo = u"Alergias"_s, .largura = 30},
            {.nome = u"FOBIAS"_s, .tipo = T::String, .tamanho = 255, .rotulo = u"Fobias"_s, .largura = 30},
            {.nome = u"FOTO"_s, .tipo = T::Blob, .visivel = false},
            {.nome = u"MATRICULA"_s, .tipo = T::Integer, .rotulo = u"Matrícula"_s},
            {.nome = u"PACOTE"_s, .tipo = T::String, .tamanho = 100, .rotulo = u"Pacote"_s, .largura = 30},
            {.nome = u"DATA_MATRICULA"_s, .tipo = T::Date, .rotulo = u"Data de matrícula"_s},
            {.nome = u"SITUACAO"_s, .tipo = T::String, .tamanho = 20, .rotulo = u"Situação"_s},
        });
    return tabela;
}

bool TEntityImpressaoCarteira::campoPesquisavel(const QString &campo)
{
    return campo == u"ID"_s || campo == u"MATRICULA"_s || campo == u"NOME"_s || campo == u"CPF"_s;
}

QString TEntityImpressaoCarteira::sqlLocalizar(const QString &campo, const QString &padrao, const QString &soEstas)
{
    // The column comes from a fixed list; the text is always bound. Newest
    // enrolment first, along the enrolments' key: the first screen is read
    // without collecting every row that matches. The pattern is longer than
    // the text (and may be longer than the column): the parameter takes its
    // own length, never the column's.
    if (!campoPesquisavel(campo))
        throw Exception(u"ERRO! Não é possível pesquisar por %1"_s.arg(campo));
    return u"SELECT "_s + kColunasLista + u" FROM VIS_ALUNOS_MATRICULAS WHERE "_s + campo
        + u" LIKE CAST(:V AS VARCHAR(%1)) ESCAPE '\\'"_s.arg(Colunas::caracteres(padrao))
        // The few enrolments of the candidates are reached by their key and
        // sorted: walking the key in order would pass every enrolment.
        + (soEstas.isEmpty() ? u" ORDER BY MATRICULA DESC"_s : u" AND "_s + soEstas + u" ORDER BY MATRICULA + 0 DESC"_s);
}

// A name searched by three letters or more: only the enrolments of the
// students whose name holds every three-letter piece of the text can match,
// found through the pieces' index; the LIKE still decides, on them alone.
// Empty when the pieces cannot tell (too short, too common), or the
// candidates are too many to list by key: the plain search then fills its
// first screen along the key.
QString TEntityImpressaoCarteira::matriculasCandidatas(const QString &campo, const QString &valor)
{
    constexpr int kMaximoMatriculas = 200;
    if (campo != u"NOME"_s)
        return {};
    const auto alunos = PedacosNomes::candidatos(PedacosNomes::Origem::Aluno, valor);
    // Hundreds of students holding the text: listing their enrolments by key
    // costs about what the plain search's first screen does.
    if (!alunos || alunos->size() > kMaximoMatriculas)
        return {};
    if (alunos->isEmpty())
        return PedacosNomes::condicaoIds(u"MATRICULA"_s, {});
    SqlDataSet ds;
    ds.setSQL(u"SELECT FIRST %1 ID FROM MATRICULA WHERE "_s.arg(kMaximoMatriculas + 1)
        + PedacosNomes::condicaoIds(u"ID_ALUNO"_s, *alunos));
    ds.open();
    QList<int> matriculas;
    for (ds.first(); !ds.eof(); ds.next())
        matriculas << ds.field(0).asInteger();
    ds.close();
    if (matriculas.size() > kMaximoMatriculas)
        return {};
    return PedacosNomes::condicaoIds(u"MATRICULA"_s, matriculas);
}

iImpressaoCarteira &TEntityImpressaoCarteira::LocalizarAluno(
    const QString &campo, const QString &texto, GridModel *dataSource)
{
    FAlunos.close();
    // "%" and "_" typed are looked for as they are; a text longer than the
    // column is refused before the statement runs.
    const Colunas::Coluna *coluna = colunas().procurar(campo);
    const QString valor = Colunas::maiusculas(texto);
    const QString padrao = coluna ? TclasseQuery::padraoContem(*coluna, valor) : TclasseQuery::padraoContem(valor);
    FAlunos.setSQL(sqlLocalizar(campo, padrao, matriculasCandidatas(campo, valor)));
    FAlunos.clearParams();
    FAlunos.setParam(u"V"_s, padrao);
    FAlunos.open();
    colunas().rotular(FAlunos);
    if (dataSource)
        dataSource->setDataSet(&FAlunos);
    return *this;
}

iImpressaoCarteira &TEntityImpressaoCarteira::RetornarConfiguracoesCarteira(GridModel *dataSource)
{
    FConfiguracoes.close();
    FConfiguracoes.setSQL(u"SELECT FIRST 1 ID, MENSAGEM, LOGO FROM CONFIG_CARTEIRA ORDER BY ID"_s);
    FConfiguracoes.open();
    if (dataSource)
        dataSource->setDataSet(&FConfiguracoes);
    return *this;
}

QByteArray TEntityImpressaoCarteira::foto(int matricula)
{
    return SqlDataSet::scalar(
        u"SELECT FOTO FROM VIS_ALUNOS_MATRICULAS WHERE MATRICULA = :MATRICULA"_s, {{u"MATRICULA"_s, matricula}})
        .toByteArray();
}

std::unique_ptr<MemDataSet> CartoesAlunos::criarTabelaCarteiras()
{
    auto cartoes = std::make_unique<MemDataSet>();
    for (const CampoCartao &c : kCampos)
        cartoes->addField(QLatin1String(c.nome), c.tipo, c.tamanho);
    cartoes->createDataSet();
    for (const CampoCartao &c : kCampos) {
        Field &f = cartoes->fieldByName(QLatin1String(c.nome));
        const QString rotulo = QString::fromUtf8(c.rotulo);
        f.setVisible(!rotulo.isEmpty());
        if (!rotulo.isEmpty())
            f.setDisplayLabel(rotulo);
        if (c.largura > 0)
            f.setDisplayWidth(c.largura);
    }
    return cartoes;
}

void CartoesAlunos::adicionar(MemDataSet &cartoes, DataSet &aluno, const QByteArray &foto, DataSet &empresa,
    DataSet &configuracoes, const QDate &validade)
{
    // A text longer than its card field is cut to the field's size.
    auto copiar = [&cartoes](const QString &destino, const QVariant &valor) {
        Field &f = cartoes.fieldByName(destino);
        const auto c = std::find_if(std::begin(kCampos), std::end(kCampos),
            [&destino](const CampoCartao &k) { return destino == QLatin1String(k.nome); });
        if (c->tamanho > 0 && !valor.isNull())
            f.setValue(valor.toString().left(c->tamanho));
        else
            f.setValue(valor);
    };
    if (!cartoes.active())
        cartoes.open();
    cartoes.append();
    for (const char *campo : {"ID", "MATRICULA", "NOME", "DATA_NASCIMENTO", "DATA_CADASTRO", "CPF", "RG", "TELEFONE",
             "CELULAR", "WHATSAPP", "EMAIL", "ALERGIAS", "FOBIAS", "PACOTE", "DATA_MATRICULA"})
        copiar(QLatin1String(campo), aluno.fieldByName(QLatin1String(campo)).value());
    if (!foto.isEmpty())
        cartoes.fieldByName(u"FOTO"_s).setAsBytes(foto);
    if (empresa.active() && !empresa.isEmpty()) {
        copiar(u"NOME_EMPRESA"_s, empresa.fieldByName(u"NOME_FANTASIA"_s).value());
        copiar(u"CNPJ_EMPRESA"_s, empresa.fieldByName(u"CNPJ"_s).value());
        for (const char *campo : {"TELEFONE", "CELULAR", "WHATSAPP", "EMAIL", "ENDERECO", "BAIRRO", "NUMERO",
                 "COMPLEMENTO", "CEP", "CIDADE", "ESTADO"})
            copiar(QLatin1String(campo) + u"_EMPRESA"_s, empresa.fieldByName(QLatin1String(campo)).value());
    }
    if (configuracoes.active() && !configuracoes.isEmpty()) {
        const QByteArray logo = configuracoes.fieldByName(u"LOGO"_s).asBytes();
        if (!logo.isEmpty())
            cartoes.fieldByName(u"LOGO_EMPRESA"_s).setAsBytes(logo);
        copiar(u"MENSAGEM"_s, configuracoes.fieldByName(u"MENSAGEM"_s).value());
    }
    if (validade.isValid())
        cartoes.fieldByName(u"DATA_VALIDADE"_s).setValue(validade);
    cartoes.post();
}
