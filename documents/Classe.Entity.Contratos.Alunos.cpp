#include "Classe.Entity.Contratos.Alunos.h"
#include "Classe.Entity.Cadastro.h"
#include "Clock.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FieldType.h"
#include "Sessao.h"
#include "Tags.Contrato.h"
#include "UClasse.Data.Por.Extenso.h"
#include "UClasse.Valor.Por.Extenso.h"
#include <QLineEdit>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A date never given is written as the old zero date.
const QDate kDataZero(1899, 12, 30);
const QString kFormatoData = u"dd/MM/yyyy"_s;

QDate lerData(const QString &texto) { return QDate::fromString(texto.trimmed(), kFormatoData); }

[[noreturn]] void recusar(const QString &texto)
{
    Msg::error(texto);
    Abort();
}

// The value a snapshot column keeps, from the one list of values and tags.
QString origem(const QString &coluna)
{
    static const QHash<QString, QString> valores = [] {
        QHash<QString, QString> h;
        for (const TagsContrato::Tag &t : TagsContrato::valores())
            if (!t.coluna.isEmpty())
                h.insert(t.coluna, t.valor);
        return h;
    }();
    return valores.value(coluna);
}

} // namespace

const Colunas::Tabela &TClasseContratoAlunos::colunas()
{
    static const Colunas::Tabela tabela(u"DADOS_CONTRATOS"_s,
        {
            {.nome = u"ID"_s, .tipo = FieldType::Integer, .rotulo = u"Id"_s},
            {.nome = u"NUMERO_CONTRATO"_s, .tipo = FieldType::String, .tamanho = 50, .rotulo = u"Numero contrato"_s},
            {.nome = u"ID_ALUNO"_s, .tipo = FieldType::Integer, .rotulo = u"Id aluno"_s},
            {.nome = u"NOME_ALUNO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Nome aluno"_s},
            {.nome = u"ID_MATRICULA"_s, .tipo = FieldType::Integer, .rotulo = u"Id matricula"_s},
            {.nome = u"CPF"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Cpf"_s},
            {.nome = u"RG"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Rg"_s},
            {.nome = u"ORGAO_EXPEDIDOR"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Orgao expedidor"_s},
            {.nome = u"ENDERECO"_s, .tipo = FieldType::String, .tamanho = 150, .rotulo = u"Endereco"_s},
            {.nome = u"BAIRRO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Bairro"_s},
            {.nome = u"NUMERO"_s, .tipo = FieldType::Integer, .rotulo = u"Numero"_s},
            {.nome = u"COMPLEMENTO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Complemento"_s},
            {.nome = u"CEP"_s, .tipo = FieldType::String, .tamanho = 10, .rotulo = u"Cep"_s},
            {.nome = u"CIDADE"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Cidade"_s},
            {.nome = u"ESTADO"_s, .tipo = FieldType::String, .tamanho = 30, .rotulo = u"Estado"_s},
            {.nome = u"TELEFONE"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Telefone"_s},
            {.nome = u"CELULAR"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Celular"_s},
            {.nome = u"WHATSAPP"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Whatsapp"_s},
            {.nome = u"EMAIL"_s, .tipo = FieldType::String, .tamanho = 150, .rotulo = u"Email"_s},
            {.nome = u"TIPO_MARKETING"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Tipo marketing"_s},
            {.nome = u"NOME_MAE"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Nome mae"_s},
            {.nome = u"NOME_PAI"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Nome pai"_s},
            {.nome = u"NOME_RESPONSAVEL"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Nome responsavel"_s},
            {.nome = u"CPF_RESPONSAVEL"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Cpf responsavel"_s},
            {.nome = u"RG_RESPONSAVEL"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Rg responsavel"_s},
            {.nome = u"ORGAO_EXPEDIDOR_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Orgao expedidor responsavel"_s},
            {.nome = u"ENDERECO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Endereco responsavel"_s},
            {.nome = u"BAIRRO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Bairro responsavel"_s},
            {.nome = u"NUMERO_RESPONSAVEL"_s, .tipo = FieldType::Integer, .rotulo = u"Numero responsavel"_s},
            {.nome = u"COMPLEMENTO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Complemento responsavel"_s},
            {.nome = u"CEP_RESPONSAVEL"_s, .tipo = FieldType::String, .tamanho = 10, .rotulo = u"Cep responsavel"_s},
            {.nome = u"CIDADE_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Cidade responsavel"_s},
            {.nome = u"ESTADO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 30,
                .rotulo = u"Estado responsavel"_s},
            {.nome = u"TELEFONE_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Telefone responsavel"_s},
            {.nome = u"CELULAR_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Celular responsavel"_s},
            {.nome = u"WHATSAPP_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Whatsapp responsavel"_s},
            {.nome = u"EMAIL_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Email responsavel"_s},
            {.nome = u"PACOTE_ESCOLHIDO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Pacote escolhido"_s},
            {.nome = u"VALOR_TOTAL_PACOTE"_s, .tipo = FieldType::Money, .rotulo = u"Valor total pacote"_s},
            {.nome = u"VALOR_TOTAL_PACOTE_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Valor total pacote extenso"_s},
            {.nome = u"VALOR_PACOTE_DESCONTO"_s, .tipo = FieldType::Money, .rotulo = u"Valor pacote desconto"_s},
            {.nome = u"VALOR_PACOTE_DESCONTO_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Valor pacote desconto extenso"_s},
            {.nome = u"VALOR_PARCELA"_s, .tipo = FieldType::Money, .rotulo = u"Valor parcela"_s},
            {.nome = u"VALOR_PARCELA_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Valor parcela extenso"_s},
            {.nome = u"VALOR_PARCELA_DESCONTO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Valor parcela desconto"_s},
            {.nome = u"VALOR_PARCELA_DESCONTO_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Valor parcela desconto extenso"_s},
            {.nome = u"QUANTIDADE_PARCELAS"_s, .tipo = FieldType::Integer, .rotulo = u"Quantidade parcelas"_s},
            {.nome = u"QUANTIDADE_PARCELAS_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Quantidade parcelas extenso"_s},
            {.nome = u"DATA_INICIO_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Data inicio extenso"_s},
            {.nome = u"DATA_TEMINO_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Data temino extenso"_s},
            {.nome = u"VENCIMENTO_A_PARTIR_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Vencimento a partir extenso"_s},
            {.nome = u"DURACAO_MEDIA_CURSO"_s, .tipo = FieldType::Float, .rotulo = u"Duracao media curso"_s},
            {.nome = u"DURACAO_MEDIA_CURSO_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Duracao media curso extenso"_s},
            {.nome = u"SITUACAO_MATRICULA"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Situacao matricula"_s},
            {.nome = u"ID_CONSULTOR"_s, .tipo = FieldType::Integer, .rotulo = u"Id consultor"_s},
            {.nome = u"CONSULTOR"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Consultor"_s},
            {.nome = u"ID_FUNCIONARIO"_s, .tipo = FieldType::Integer, .rotulo = u"Id funcionario"_s},
            {.nome = u"NOME_FUNCIONARIO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Nome funcionario"_s},
            {.nome = u"DIAS_AULAS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Dias aulas"_s},
            {.nome = u"HORARIOS_AULAS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Horarios aulas"_s},
            {.nome = u"SALA"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Sala"_s},
            {.nome = u"VALOR_MATRICULA"_s, .tipo = FieldType::Money, .rotulo = u"Valor matricula"_s},
            {.nome = u"VALOR_MATRICULA_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Valor matricula extenso"_s},
            {.nome = u"VENCIMENTO_MATRICULA"_s, .tipo = FieldType::Date, .rotulo = u"Vencimento matricula"_s},
            {.nome = u"VENCIMENTO_MATRICULA_EXTENSO"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Vencimento matricula extenso"_s},
            {.nome = u"MODULOS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Modulos"_s},
            {.nome = u"DIA_HORARIO"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Dia horario"_s},
            {.nome = u"DIA_HORARIO_TURMA"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Dia horario turma"_s},
            {.nome = u"DIA_HORARIO_TURMA_SALA"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Dia horario turma sala"_s},
            {.nome = u"NACIONALIDADE_ALUNO"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Nacionalidade aluno"_s},
            {.nome = u"NACIONALIDADE_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Nacionalidade responsavel"_s},
            {.nome = u"QTDEDIASAULAS"_s, .tipo = FieldType::Integer, .rotulo = u"Qtdediasaulas"_s},
            {.nome = u"QTDEHORASAULAS"_s, .tipo = FieldType::Integer, .rotulo = u"Qtdehorasaulas"_s},
            {.nome = u"DIA_VENCIMENTO"_s, .tipo = FieldType::String, .tamanho = 2, .rotulo = u"Dia vencimento"_s},
            {.nome = u"ALERGIAS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Alergias"_s},
            {.nome = u"FOBIAS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Fobias"_s},
            {.nome = u"PROFISSAO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Profissao responsavel"_s},
            {.nome = u"ESTADO_CIVIL_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 30,
                .rotulo = u"Estado civil responsavel"_s},
            {.nome = u"PARENTESCO_RESPONSAVEL"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Parentesco responsavel"_s},
            {.nome = u"PROFISSAO_ALUNO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Profissao aluno"_s},
            {.nome = u"RG_MAE"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Rg mae"_s},
            {.nome = u"CPF_MAE"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Cpf mae"_s},
            {.nome = u"RG_PAI"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Rg pai"_s},
            {.nome = u"CFP_PAI"_s, .tipo = FieldType::String, .tamanho = 20, .rotulo = u"Cfp pai"_s},
            {.nome = u"NOME_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Nome resp financeiro"_s},
            {.nome = u"CPF_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Cpf resp financeiro"_s},
            {.nome = u"RG_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Rg resp financeiro"_s},
            {.nome = u"ORGAO_EXPEDIDOR_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Orgao expedidor resp financeiro"_s},
            {.nome = u"PARENTESCO_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Parentesco resp financeiro"_s},
            {.nome = u"ENDERECO_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Endereco resp financeiro"_s},
            {.nome = u"BAIRRO_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Bairro resp financeiro"_s},
            {.nome = u"NUMERO_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Numero resp financeiro"_s},
            {.nome = u"COMPLEMENTO_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Complemento resp financeiro"_s},
            {.nome = u"CEP_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 10,
                .rotulo = u"Cep resp financeiro"_s},
            {.nome = u"CIDADE_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Cidade resp financeiro"_s},
            {.nome = u"UF_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 30,
                .rotulo = u"Uf resp financeiro"_s},
            {.nome = u"EMAIL_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Email resp financeiro"_s},
            {.nome = u"TELEFONE_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Telefone resp financeiro"_s},
            {.nome = u"CELULAR_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Celular resp financeiro"_s},
            {.nome = u"WHATSAPP_RESP_FINANCEIRO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Whatsapp resp financeiro"_s},
            {.nome = u"NOME_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Nome resp pedagogico"_s},
            {.nome = u"CPF_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Cpf resp pedagogico"_s},
            {.nome = u"RG_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Rg resp pedagogico"_s},
            {.nome = u"ORGAO_EXPEDIDOR_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Orgao expedidor resp pedagogico"_s},
            {.nome = u"PARENTESCO_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Parentesco resp pedagogico"_s},
            {.nome = u"ENDERECO_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Endereco resp pedagogico"_s},
            {.nome = u"BAIRRO_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Bairro resp pedagogico"_s},
            {.nome = u"NUMERO_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Numero resp pedagogico"_s},
            {.nome = u"COMPLEMENTO_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Complemento resp pedagogico"_s},
            {.nome = u"CEP_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 10,
                .rotulo = u"Cep resp pedagogico"_s},
            {.nome = u"CIDADE_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Cidade resp pedagogico"_s},
            {.nome = u"UF_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 30,
                .rotulo = u"Uf resp pedagogico"_s},
            {.nome = u"EMAIL_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Email resp pedagogico"_s},
            {.nome = u"TELEFONE_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Telefone resp pedagogico"_s},
            {.nome = u"CELULAR_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Celular resp pedagogico"_s},
            {.nome = u"WHATSAPP_RESP_PEDAGOGICO"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Whatsapp resp pedagogico"_s},
            {.nome = u"NOME_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = u"Nome contato adicional"_s},
            {.nome = u"PARENTESCO_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = u"Parentesco contato adicional"_s},
            {.nome = u"EMAIL_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 150,
                .rotulo = u"Email contato adicional"_s},
            {.nome = u"TELEFONE_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Telefone contato adicional"_s},
            {.nome = u"CELULAR_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Celular contato adicional"_s},
            {.nome = u"WHATSAPP_CONTATO_ADICIONAL"_s,
                .tipo = FieldType::String,
                .tamanho = 20,
                .rotulo = u"Whatsapp contato adicional"_s},
            {.nome = u"ALIMENTAR_RESTRICOES_MEDICAS"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Alimentar restricoes medicas"_s},
            {.nome = u"FISICA_RESTRICOES_MEDICAS"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Fisica restricoes medicas"_s},
            {.nome = u"MENTAL_RESTRICOES_MEDICAS"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Mental restricoes medicas"_s},
            {.nome = u"OUTROS_RESTRICOES_MEDICAS"_s,
                .tipo = FieldType::String,
                .tamanho = 300,
                .rotulo = u"Outros restricoes medicas"_s},
            {.nome = u"MATERIAIS"_s, .tipo = FieldType::String, .tamanho = 300, .rotulo = u"Materiais"_s},
            {.nome = u"VALOR_MATERIAIS"_s, .tipo = FieldType::Money, .rotulo = u"Valor materiais"_s},
            {.nome = u"QUANTIDADE_MATERIAIS"_s, .tipo = FieldType::Integer, .rotulo = u"Quantidade materiais"_s},
            {.nome = u"DATA_NASCIMENTO"_s, .tipo = FieldType::Date, .rotulo = u"Data nascimento"_s},
            {.nome = u"DATA_CADASTRO"_s, .tipo = FieldType::Date, .rotulo = u"Data cadastro"_s},
            {.nome = u"DATA_MATRICULA"_s, .tipo = FieldType::Date, .rotulo = u"Data matricula"_s},
            {.nome = u"DATA_INICIO"_s, .tipo = FieldType::Date, .rotulo = u"Data inicio"_s},
            {.nome = u"DATA_TEMINO"_s, .tipo = FieldType::Date, .rotulo = u"Data temino"_s},
            {.nome = u"VENCIMENTO_A_PARTIR"_s, .tipo = FieldType::Date, .rotulo = u"Vencimento a partir"_s},
            {.nome = u"DATA_NASCIMENTO_RESPONSAVEL"_s,
                .tipo = FieldType::Date,
                .rotulo = u"Data nascimento responsavel"_s},
            {.nome = u"DATA_CADASTRO_RESPONSAVEL"_s, .tipo = FieldType::Date, .rotulo = u"Data cadastro responsavel"_s},
        });
    return tabela;
}

// The snapshot table as any register keeps it: its searches, with their
// messages, and the delete after the question.
class iRegistrosContratos : public iEntidadeCadastro<iRegistrosContratos>
{ };

class TClasseContratoAlunos::Registros final : public TEntidadeCadastro<iRegistrosContratos>
{
public:
    Registros() : TEntidadeCadastro(TClasseContratoAlunos::colunas()) { }

protected:
    QString procedimentoId() const override { return u"SP_GEN_DADOS_CONTRATOS_ID"_s; }
};

TClasseContratoAlunos::TClasseContratoAlunos()
    : FEntityValorPorExtenso(TObertValorPorExtenco::New()), FEntityDataPorExtenso(TObterDataHoraPorExtenso::New())
{ }

TClasseContratoAlunos::~TClasseContratoAlunos() = default;

TClasseContratoAlunos::Registros &TClasseContratoAlunos::registros()
{
    if (!FRegistros)
        FRegistros = std::make_unique<Registros>();
    return *FRegistros;
}

iCadastroGerarContrado &TClasseContratoAlunos::getCampo(const QString &campo)
{
    registros().getCampo(campo);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getValor(const QString &valor)
{
    registros().getValor(valor);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getCampo(QLineEdit *campo)
{
    registros().getCampo(campo);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getValor(QLineEdit *valor)
{
    registros().getValor(valor);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getDataInicial(const QString &data)
{
    registros().getDataInicial(data);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getDataFinal(const QString &data)
{
    registros().getDataFinal(data);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getDataInicial(QLineEdit *data)
{
    registros().getDataInicial(data);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::getDataFinal(QLineEdit *data)
{
    registros().getDataFinal(data);
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::ExecuteSql()
{
    registros().ExecuteSql();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::sqlPesquisa()
{
    registros().sqlPesquisa();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::sqlPesquisaData()
{
    registros().sqlPesquisaData();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::sqlPesquisaEstatica()
{
    registros().sqlPesquisaEstatica();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::abrir()
{
    registros().abrir();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::deletar()
{
    registros().deletar();
    return *this;
}
iCadastroGerarContrado &TClasseContratoAlunos::listarGrid(GridModel *dataSource)
{
    registros().listarGrid(dataSource);
    return *this;
}

std::shared_ptr<iCadastroGerarContrado> TClasseContratoAlunos::New()
{
    return std::make_shared<TClasseContratoAlunos>();
}

iCadastroGerarContrado &TClasseContratoAlunos::guardar(const QString &nome, const QVariant &valor)
{
    FValores.insert(nome, valor);
    return *this;
}

iCadastroGerarContrado &TClasseContratoAlunos::definir(const char *setter, const QVariant &valor)
{
    const TagsContrato::Tag *linha = TagsContrato::doSetter(QLatin1String(setter));
    if (!linha)
        throw Exception(u"ERRO! O valor de "_s + QLatin1String(setter) + u" não consta da tabela do contrato"_s);
    return guardar(linha->valor, valor);
}

bool TClasseContratoAlunos::verificarContrato(int matricula)
{
    FInserir = false;
    return SqlDataSet::scalar(
        u"select first 1 ID from DADOS_CONTRATOS where ID_MATRICULA = :matricula"_s, {{u"matricula"_s, matricula}})
        .isValid();
}

iCadastroGerarContrado &TClasseContratoAlunos::inserir()
{
    FInserir = true;
    return *this;
}

void TClasseContratoAlunos::gravar()
{
    if (!FInserir)
        return;
    FInserir = false;
    try {
        // Every value is put in its column's form (and a text too long for
        // its column refused) before anything is written.
        QStringList nomes{u"ID"_s};
        QStringList parametros{u"(select ID from SP_GEN_DADOS_CONTRATOS_ID)"_s};
        QVariantHash valores;
        for (const Colunas::Coluna &c : colunas().colunas()) {
            if (c.nome == QLatin1String("ID"))
                continue;
            const QVariant v = valor(origem(c.nome));
            QVariant escrito;
            if (c.nome == QLatin1String("VALOR_PARCELA_DESCONTO"))
                escrito = u"0"_s;
            else if (c.nome == QLatin1String("VALOR_PARCELA_DESCONTO_EXTENSO"))
                escrito = QString();
            else if (c.nome == QLatin1String("ID_FUNCIONARIO"))
                escrito = Sessao::idFuncionario();
            else if (c.nome == QLatin1String("NOME_FUNCIONARIO"))
                escrito = Sessao::usuario();
            else if (c.tipo == FieldType::Date) {
                // held as text (the guardian's dates) or as a date; absent when never set
                const QDate d = v.metaType() == QMetaType::fromType<QString>() ? lerData(v.toString()) : v.toDate();
                if (!d.isValid() || d == kDataZero)
                    continue;
                escrito = d;
            } else if (c.tipo == FieldType::Money)
                escrito =
                    QVariant::fromValue(v.metaType() == QMetaType::fromType<QString>() ? Money::fromString(v.toString())
                                                                                       : v.value<Money>());
            else if (c.tipo == FieldType::Integer)
                escrito = v.toString().toInt();
            else if (c.tipo == FieldType::Float)
                escrito = v.toDouble();
            else {
                Colunas::conferirTamanho(c, v.toString());
                escrito = v.toString();
            }
            const QString p = u"p"_s + QString::number(nomes.size());
            nomes << c.nome;
            parametros << u":"_s + p;
            valores.insert(p, escrito);
        }
        Database::Transaction operacao;
        SqlDataSet::execute(u"insert into DADOS_CONTRATOS ("_s + nomes.join(u", "_s) + u") values ("_s
                + parametros.join(u", "_s) + u")"_s,
            valores);
        Database::Transaction::afterCommit([] { Msg::plain(u"Operação realizada com suesso!"_s); });
        operacao.commit();
    } catch (const Exception &e) {
        const QString texto = u"ERRO! Não foi possível salvar as informações no banco de dados. "_s + e.message();
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        Abort();
    }
}

QString TClasseContratoAlunos::textoDaTag(const QString &tag) const
{
    using E = TagsContrato::Escrita;
    for (const TagsContrato::Tag &t : TagsContrato::todas()) {
        if (t.tag.compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        const QVariant v = valor(t.valor);
        switch (t.escrita) {
        case E::Texto:
            return v.toString();
        case E::Inteiro:
            return QString::number(v.toString().toLongLong());
        case E::Data: {
            const QDate d = v.toDate();
            return (d.isValid() ? d : kDataZero).toString(kFormatoData);
        }
        case E::Dinheiro:
            return v.value<Money>().toBrl();
        case E::Real: {
            QLocale local;
            local.setNumberOptions(QLocale::OmitGroupSeparator);
            return local.toString(v.toDouble(), 'g', 15);
        }
        case E::DiaDoVencimento:
            return v.toString();
        case E::Funcionario:
            return t.valor == QLatin1String("ID_FUNCIONARIO") ? QString::number(Sessao::idFuncionario())
                                                              : Sessao::usuario();
        case E::DataPorExtenso:
            return QLocale().toString(Clock::today(), u"dd/MMMM/yyyy"_s);
        case E::Vazio:
            return QString();
        }
    }
    return QString();
}

void TClasseContratoAlunos::substituirTag(const QString &tag, const QString &valor, QTextDocument &documento)
{
    int posicao = 0;
    for (;;) {
        QTextCursor achado = documento.find(tag, posicao);
        if (achado.isNull())
            return;
        // the value is written in the tag's own format (its first character's)
        QTextCursor primeiro(&documento);
        primeiro.setPosition(achado.selectionStart() + 1);
        const QTextCharFormat formato = primeiro.charFormat();
        const int inicio = achado.selectionStart();
        achado.insertText(valor, formato);
        posicao = inicio + int(valor.size());
    }
}

iCadastroGerarContrado &TClasseContratoAlunos::gerarContrato(QTextEdit *editor)
{
    if (!editor)
        return *this;
    QTextDocument &documento = *editor->document();
    QTextCursor operacao(&documento);
    operacao.beginEditBlock(); // one undo step, one layout at the end
    for (const TagsContrato::Tag &t : TagsContrato::todas())
        substituirTag(t.tag, textoDaTag(t.tag), documento);
    operacao.endEditBlock();
    editor->setFocus();
    return *this;
}

QDate TClasseContratoAlunos::validarData(QLineEdit *edit)
{
    const QDate d = edit ? lerData(edit->text()) : QDate();
    if (!d.isValid()) {
        if (edit) {
            edit->setFocus();
            edit->clear();
        }
        throw Exception(u"Digite uma data valida."_s);
    }
    return d;
}

// Values with a check or a conversion of their own.

iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_CONTRATO(const QString &valor)
{
    if (valor.trimmed().isEmpty())
        recusar(u"ERRO! Informe o número de contrato do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getID_ALUNO(int valor)
{
    if (valor == 0)
        recusar(u"ERRO! Informe o código do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getNOME_ALUNO(const QString &valor)
{
    if (valor.trimmed().isEmpty())
        recusar(u"ERRO! Informe o nome do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getID_MATRICULA(int valor)
{
    if (valor == 0)
        recusar(u"ERRO! Informe a matricula do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getPACOTE_ESCOLHIDO(const QString &valor)
{
    if (valor.trimmed().isEmpty())
        recusar(u"ERRO! Informe Pacote inserido na matricula do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_NASCIMENTO_RESPONSAVEL(const QDate &valor)
{
    return definir(__func__, valor.isValid() ? valor.toString(kFormatoData) : QString());
}

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_CADASTRO_RESPONSAVEL(const QDate &valor)
{
    return definir(__func__, valor.isValid() ? valor.toString(kFormatoData) : QString());
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_TOTAL_PACOTE_EXTENSO(Money valor)
{
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PACOTE_DESCONTO_EXTENSO(Money valor)
{
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PARCELA_EXTENSO(Money valor)
{
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PARCELA_DESCONTO_EXTENSO(Money valor)
{
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getQUANTIDADE_PARCELAS_EXTENSO(int valor)
{
    return definir(__func__, FEntityValorPorExtenso->valorPorExtensoSimples(double(valor)));
}

namespace {
// A date typed as text, in words; a text that is no date is the conversion error.
QDate dataDoTexto(const QString &texto)
{
    const QDate d = lerData(texto);
    if (!d.isValid())
        throw Exception(u"'"_s + texto + u"' não é uma data válida"_s);
    return d;
}
} // namespace

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_INICIO_EXTENSO(const QString &valor)
{
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_TEMINO_EXTENSO(const QString &valor)
{
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVENCIMENTO_A_PARTIR(const QDate &valor)
{
    guardar(u"Dia_Vencimento"_s, valor.isValid() ? valor.toString(u"dd"_s) : QString());
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getVENCIMENTO_A_PARTIR_EXTENSO(const QString &valor)
{
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getDURACAO_MEDIA_CURSO_EXTENSO(const QString &valor)
{
    bool ok = false;
    const double d = QLocale().toDouble(valor.trimmed(), &ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um número válido"_s);
    return definir(__func__, FEntityValorPorExtenso->valorPorExtensoSimples(d));
}

// The enrolment fee and its due date only report an unreadable text; the
// value is cleared, so no earlier enrolment's fee reaches this contract.
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_MATRICULA(const QString &valor)
{
    bool ok = false;
    const Money m = Money::fromString(valor.trimmed(), &ok);
    if (!ok) {
        Msg::error(u"ERRO! Valor para a matricula invalido"_s);
        return definir(__func__, QVariant::fromValue(Money()));
    }
    return definir(__func__, QVariant::fromValue(m));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_MATRICULA_EXTENSO(const QString &valor)
{
    bool ok = false;
    const Money m = Money::fromString(valor.trimmed(), &ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um valor válido"_s);
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(m));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVENCIMENTO_MATRICULA(const QString &valor)
{
    const QDate d = lerData(valor);
    if (!d.isValid()) {
        Msg::error(u"ERRO! Data de vencimento da matricula não foi informada. "_s + u"'"_s + valor
            + u"' não é uma data válida"_s);
        return definir(__func__, QDate());
    }
    return definir(__func__, d);
}

iCadastroGerarContrado &TClasseContratoAlunos::getVENCIMENTO_MATRICULA_EXTENSO(const QString &valor)
{
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_MATERIAIS(Money valor)
{
    // the shortest decimal text, without symbol or grouping ("1234,5")
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return definir(__func__, local.toString(valor.toDouble(), 'g', 15));
}

iCadastroGerarContrado &TClasseContratoAlunos::getQUANTIDADE_MATERIAIS(int valor)
{
    return definir(__func__, QString::number(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_EMPRESA(const QString &valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um número inteiro válido"_s);
    return definir(__func__, n);
}

// Values held as given, under their row's name.

iCadastroGerarContrado &TClasseContratoAlunos::getID(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_NASCIMENTO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_CADASTRO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_MATRICULA(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCPF(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRG(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getORGAO_EXPEDIDOR(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNACIONALIDADE_ALUNO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCOMPLEMENTO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCEP(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCIDADE(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getESTADO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTIPO_MARKETING(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_MAE(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_PAI(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCPF_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRG_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getORGAO_EXPEDIDOR_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNACIONALIDADE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_RESPONSAVEL(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCOMPLEMENTO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCEP_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCIDADE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getESTADO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_TOTAL_PACOTE(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PACOTE_DESCONTO(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PARCELA(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PARCELA_DESCONTO(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getQUANTIDADE_PARCELAS(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_INICIO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_TEMINO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDURACAO_MEDIA_CURSO(double valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPARENTESCO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getESTADO_CIVIL_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPROFISSAO_RESPONSAVEL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIAS_AULAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getHORARIOS_AULAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getSALA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTURMA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMODULOS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMATERIAIS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getSITUACAO_MATRICULA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getID_CONSULTOR(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCONSULTOR(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getID_FUNCIONARIO(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_FUNCIONARIO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getOBS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO_TURMA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO_TURMA_SALA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getQTDEDIASAULAS(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getQTDEHORASAULAS(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_FANTASIA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRAZAO_SOCIAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCNPJ(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getINSCRICAO_ESTADUAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_ABERTURA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getSOCIOS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCOMPLEMENTO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCEP_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCIDADE_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getESTADO_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL_EMPRESA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPROFISSAO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getESTADO_CIVIL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getALERGIAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getFOBIAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getProfissaoAluno(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRgMaeAluno(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCpfMaeAluno(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRgPaiAluno(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCpfPaiAluno(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCFP_PAI(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCPF_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRG_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getORGAO_EXPEDIDOR_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPARENTESCO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCOMPLEMENTO_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCEP_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCIDADE_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getUF_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP_RESP_FINANCEIRO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCPF_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRG_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getORGAO_EXPEDIDOR_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPARENTESCO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCOMPLEMENTO_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCEP_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCIDADE_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getUF_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP_RESP_PEDAGOGICO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getPARENTESCO_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getEMAIL_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getTELEFONE_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCELULAR_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getWHATSAPP_CONTATO_ADICIONAL(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getFISICA_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMENTAL_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getOUTROS_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }