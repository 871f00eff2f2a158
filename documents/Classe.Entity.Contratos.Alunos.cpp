/*
 * Gathers the values of a student's contract by name and uses them twice: gravar() stores them as
 * a snapshot row in DADOS_CONTRATOS, and gerarContrato() writes them over the tags of a rich-text
 * document. The TagsContrato table ties it together, linking each setter to the name its value is
 * held under, its column, its tag and the form it is written in. Values arrive through the setters
 * or, for a whole database row, through preencherDe(). A snapshot is written only if inserir() was
 * called after the last verificarContrato(). Searches and deletes of saved rows go to a separate
 * Registros object.
 */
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
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A date never given is written as the old zero date.
const QDate kDataZero(1899, 12, 30);
// Shared by reading and writing. The guardian's dates are held as text in this format and read
// back by gravar() through lerData(), so both sides have to change together.
const QString kFormatoData = u"dd/MM/yyyy"_s;

// Returns an invalid date for empty text or an impossible day such as 31/02/2024 and raises
// nothing; the callers decide whether that is an error.
QDate lerData(const QString &texto) { return QDate::fromString(texto.trimmed(), kFormatoData); }

// A date typed as text, in words; a text that is no date is the conversion error.
QDate dataDoTexto(const QString &texto)
{
    const QDate d = lerData(texto);
    // Empty text is refused too. The message quotes the text as it was typed, before lerData()
    // trims it.
    if (!d.isValid())
        throw Exception(u"'"_s + texto + u"' não é uma data válida"_s);
    return d;
}

// Shows the message itself and then aborts, so callers need no return after it. The attribute
// depends on Abort() not coming back; if it did, the behaviour would be undefined.
[[noreturn]] void recusar(const QString &texto)
{
    Msg::error(texto);
    Abort();
}

// The value a snapshot column keeps, from the one list of values and tags.
QString origem(const QString &coluna)
{
    // Turns the list round once, from column to value name, for gravar() to look up. A column that
    // no row names gives an empty string, and if two rows named the same column the later one
    // would win.
    static const QHash<QString, QString> valores = [] {
        QHash<QString, QString> h;
        for (const TagsContrato::Tag &t : TagsContrato::valores())
            if (!t.coluna.isEmpty())
                h.insert(t.coluna, t.valor);
        return h;
    }();
    return valores.value(coluna);
}

// A snapshot column, labelled with its name in words ("NOME_ALUNO": "Nome aluno").
Colunas::Coluna coluna(const QString &nome, FieldType tipo, int tamanho = 0)
{
    // The name must not be empty, because the first character of the label is written in place.
    QString rotulo = nome.toLower().replace(u'_', u' ');
    rotulo[0] = rotulo[0].toUpper();
    return {.nome = nome, .tipo = tipo, .tamanho = tamanho, .rotulo = rotulo};
}

// The student's or the guardian's documents, address, phones and e-mail,
// each column named with the person's mark.
QList<Colunas::Coluna> documentoEEndereco(const QString &marca)
{
    // An empty mark gives the student's columns ("CPF") and "_RESPONSAVEL" the guardian's
    // ("CPF_RESPONSAVEL"). A field added here therefore appears in both groups, and the table
    // needs both columns. NUMERO is an integer, so gravar() stores a house number such as "12A" as
    // 0.
    static const QList<std::tuple<QString, FieldType, int>> campos{{u"CPF"_s, FieldType::String, 20},
        {u"RG"_s, FieldType::String, 20}, {u"ORGAO_EXPEDIDOR"_s, FieldType::String, 20},
        {u"ENDERECO"_s, FieldType::String, 150}, {u"BAIRRO"_s, FieldType::String, 100},
        {u"NUMERO"_s, FieldType::Integer, 0}, {u"COMPLEMENTO"_s, FieldType::String, 100},
        {u"CEP"_s, FieldType::String, 10}, {u"CIDADE"_s, FieldType::String, 100}, {u"ESTADO"_s, FieldType::String, 30},
        {u"TELEFONE"_s, FieldType::String, 20}, {u"CELULAR"_s, FieldType::String, 20},
        {u"WHATSAPP"_s, FieldType::String, 20}, {u"EMAIL"_s, FieldType::String, 150}};
    QList<Colunas::Coluna> l;
    for (const auto &[nome, tipo, tamanho] : campos)
        l << coluna(nome + marca, tipo, tamanho);
    return l;
}

// The enrolment's financial or pedagogical guardian, each column named with
// its mark (the house number kept as text, the state as UF).
QList<Colunas::Coluna> responsavelDaMatricula(const QString &marca)
{
    // Serves two marks: "NOME" with "_RESP_FINANCEIRO" becomes "NOME_RESP_FINANCEIRO", and
    // likewise for "_RESP_PEDAGOGICO". With NUMERO as text, "12A" is kept here.
    static const QList<std::pair<QString, int>> campos{{u"NOME"_s, 100}, {u"CPF"_s, 20}, {u"RG"_s, 20},
        {u"ORGAO_EXPEDIDOR"_s, 20}, {u"PARENTESCO"_s, 50}, {u"ENDERECO"_s, 150}, {u"BAIRRO"_s, 100},
        {u"NUMERO"_s, 20}, {u"COMPLEMENTO"_s, 100}, {u"CEP"_s, 10}, {u"CIDADE"_s, 100}, {u"UF"_s, 30},
        {u"EMAIL"_s, 150}, {u"TELEFONE"_s, 20}, {u"CELULAR"_s, 20}, {u"WHATSAPP"_s, 20}};
    QList<Colunas::Coluna> l;
    for (const auto &[nome, tamanho] : campos)
        l << coluna(nome + marca, FieldType::String, tamanho);
    return l;
}

} // namespace

// These names go unchanged into the insert built by gravar(), so each one must exist in
// DADOS_CONTRATOS with exactly this spelling, including DATA_TEMINO and CFP_PAI. The type chooses
// the conversion gravar() applies, and the size is the limit it checks for text.
const Colunas::Tabela &TClasseContratoAlunos::colunas()
{
    // The lambda runs once, on the first call, because the list is put together from repeated
    // groups and cannot be written as a single initialiser.
    static const Colunas::Tabela tabela(u"DADOS_CONTRATOS"_s, [] {
        QList<Colunas::Coluna> l{
            coluna(u"ID"_s, FieldType::Integer),
            coluna(u"NUMERO_CONTRATO"_s, FieldType::String, 50),
            coluna(u"ID_ALUNO"_s, FieldType::Integer),
            coluna(u"NOME_ALUNO"_s, FieldType::String, 100),
            coluna(u"ID_MATRICULA"_s, FieldType::Integer),
        };
        // No mark: these are the student's own columns.
        l += documentoEEndereco(QString());
        l += {
            coluna(u"TIPO_MARKETING"_s, FieldType::String, 100),
            coluna(u"NOME_MAE"_s, FieldType::String, 100),
            coluna(u"NOME_PAI"_s, FieldType::String, 100),
            coluna(u"NOME_RESPONSAVEL"_s, FieldType::String, 100),
        };
        l += documentoEEndereco(u"_RESPONSAVEL"_s);
        l += {
            coluna(u"PACOTE_ESCOLHIDO"_s, FieldType::String, 100),
            coluna(u"VALOR_TOTAL_PACOTE"_s, FieldType::Money),
            coluna(u"VALOR_TOTAL_PACOTE_EXTENSO"_s, FieldType::String, 300),
            coluna(u"VALOR_PACOTE_DESCONTO"_s, FieldType::Money),
            coluna(u"VALOR_PACOTE_DESCONTO_EXTENSO"_s, FieldType::String, 300),
            coluna(u"VALOR_PARCELA"_s, FieldType::Money),
            coluna(u"VALOR_PARCELA_EXTENSO"_s, FieldType::String, 300),
            coluna(u"VALOR_PARCELA_DESCONTO"_s, FieldType::String, 20),
            coluna(u"VALOR_PARCELA_DESCONTO_EXTENSO"_s, FieldType::String, 300),
            coluna(u"QUANTIDADE_PARCELAS"_s, FieldType::Integer),
            coluna(u"QUANTIDADE_PARCELAS_EXTENSO"_s, FieldType::String, 300),
            coluna(u"DATA_INICIO_EXTENSO"_s, FieldType::String, 300),
            coluna(u"DATA_TEMINO_EXTENSO"_s, FieldType::String, 300),
            coluna(u"VENCIMENTO_A_PARTIR_EXTENSO"_s, FieldType::String, 300),
            coluna(u"DURACAO_MEDIA_CURSO"_s, FieldType::Float),
            coluna(u"DURACAO_MEDIA_CURSO_EXTENSO"_s, FieldType::String, 300),
            coluna(u"SITUACAO_MATRICULA"_s, FieldType::String, 50),
            coluna(u"ID_CONSULTOR"_s, FieldType::Integer),
            coluna(u"CONSULTOR"_s, FieldType::String, 100),
            coluna(u"ID_FUNCIONARIO"_s, FieldType::Integer),
            coluna(u"NOME_FUNCIONARIO"_s, FieldType::String, 100),
            coluna(u"DIAS_AULAS"_s, FieldType::String, 300),
            coluna(u"HORARIOS_AULAS"_s, FieldType::String, 300),
            coluna(u"SALA"_s, FieldType::String, 100),
            coluna(u"VALOR_MATRICULA"_s, FieldType::Money),
            coluna(u"VALOR_MATRICULA_EXTENSO"_s, FieldType::String, 300),
            coluna(u"VENCIMENTO_MATRICULA"_s, FieldType::Date),
            coluna(u"VENCIMENTO_MATRICULA_EXTENSO"_s, FieldType::String, 300),
            coluna(u"MODULOS"_s, FieldType::String, 300),
            coluna(u"DIA_HORARIO"_s, FieldType::String, 300),
            coluna(u"DIA_HORARIO_TURMA"_s, FieldType::String, 300),
            coluna(u"DIA_HORARIO_TURMA_SALA"_s, FieldType::String, 300),
            coluna(u"NACIONALIDADE_ALUNO"_s, FieldType::String, 50),
            coluna(u"NACIONALIDADE_RESPONSAVEL"_s, FieldType::String, 50),
            coluna(u"QTDEDIASAULAS"_s, FieldType::Integer),
            coluna(u"QTDEHORASAULAS"_s, FieldType::Integer),
            coluna(u"DIA_VENCIMENTO"_s, FieldType::String, 2),
            coluna(u"ALERGIAS"_s, FieldType::String, 300),
            coluna(u"FOBIAS"_s, FieldType::String, 300),
            coluna(u"PROFISSAO_RESPONSAVEL"_s, FieldType::String, 100),
            coluna(u"ESTADO_CIVIL_RESPONSAVEL"_s, FieldType::String, 30),
            coluna(u"PARENTESCO_RESPONSAVEL"_s, FieldType::String, 50),
            coluna(u"PROFISSAO_ALUNO"_s, FieldType::String, 100),
            coluna(u"RG_MAE"_s, FieldType::String, 20),
            coluna(u"CPF_MAE"_s, FieldType::String, 20),
            coluna(u"RG_PAI"_s, FieldType::String, 20),
            coluna(u"CFP_PAI"_s, FieldType::String, 20),
        };
        // The two enrolment guardians have the same fields, so they differ only in the mark. They
        // are separate from the "_RESPONSAVEL" columns above.
        l += responsavelDaMatricula(u"_RESP_FINANCEIRO"_s);
        l += responsavelDaMatricula(u"_RESP_PEDAGOGICO"_s);
        l += {
            coluna(u"NOME_CONTATO_ADICIONAL"_s, FieldType::String, 100),
            coluna(u"PARENTESCO_CONTATO_ADICIONAL"_s, FieldType::String, 50),
            coluna(u"EMAIL_CONTATO_ADICIONAL"_s, FieldType::String, 150),
            coluna(u"TELEFONE_CONTATO_ADICIONAL"_s, FieldType::String, 20),
            coluna(u"CELULAR_CONTATO_ADICIONAL"_s, FieldType::String, 20),
            coluna(u"WHATSAPP_CONTATO_ADICIONAL"_s, FieldType::String, 20),
            coluna(u"ALIMENTAR_RESTRICOES_MEDICAS"_s, FieldType::String, 300),
            coluna(u"FISICA_RESTRICOES_MEDICAS"_s, FieldType::String, 300),
            coluna(u"MENTAL_RESTRICOES_MEDICAS"_s, FieldType::String, 300),
            coluna(u"OUTROS_RESTRICOES_MEDICAS"_s, FieldType::String, 300),
            coluna(u"MATERIAIS"_s, FieldType::String, 300),
            coluna(u"VALOR_MATERIAIS"_s, FieldType::Money),
            coluna(u"QUANTIDADE_MATERIAIS"_s, FieldType::Integer),
            coluna(u"DATA_NASCIMENTO"_s, FieldType::Date),
            coluna(u"DATA_CADASTRO"_s, FieldType::Date),
            coluna(u"DATA_MATRICULA"_s, FieldType::Date),
            coluna(u"DATA_INICIO"_s, FieldType::Date),
            coluna(u"DATA_TEMINO"_s, FieldType::Date),
            coluna(u"VENCIMENTO_A_PARTIR"_s, FieldType::Date),
            coluna(u"DATA_NASCIMENTO_RESPONSAVEL"_s, FieldType::Date),
            coluna(u"DATA_CADASTRO_RESPONSAVEL"_s, FieldType::Date),
        };
        return l;
    }());
    return tabela;
}

// The snapshot table as any register keeps it: its searches, with their
// messages, and the delete after the question.
class iRegistrosContratos : public iEntidadeCadastro<iRegistrosContratos>
{ };

// Gives the contract the ordinary register behaviour without making the contract itself a register
// entity. It is used for searching, listing and deleting; new rows are written by the contract's
// own gravar(), not by this class.
class TClasseContratoAlunos::Registros final : public TEntidadeCadastro<iRegistrosContratos>
{
public:
    Registros() : TEntidadeCadastro(TClasseContratoAlunos::colunas()) { }

protected:
    // The same procedure that gravar() names in its insert, so IDs from either way come from one
    // sequence.
    QString procedimentoId() const override { return u"SP_GEN_DADOS_CONTRATOS_ID"_s; }
};

// The two converters to words are made once and serve all the setters that store a value in words,
// as well as porExtenso().
TClasseContratoAlunos::TClasseContratoAlunos()
    : FEntityValorPorExtenso(TObertValorPorExtenco::New()), FEntityDataPorExtenso(TObterDataHoraPorExtenso::New())
{ }

// Defaulted here and not in the class, because destroying the owned Registros needs its full
// definition, which exists only in this file.
TClasseContratoAlunos::~TClasseContratoAlunos() = default;

// Created at first use, so a contract that is only filled and printed never builds it. Later calls
// get the same object, which lets a field and a value given in separate calls meet in one search.
TClasseContratoAlunos::Registros &TClasseContratoAlunos::registros()
{
    if (!FRegistros)
        FRegistros = std::make_unique<Registros>();
    return *FRegistros;
}

iCadastroGerarContrado &TClasseContratoAlunos::getCampo(const QString &campo)
{
    // This and the forwarding methods below return the contract, not the register's own reference,
    // so a chain of calls can go on to the contract's setters.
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
    // The question to the user is asked inside the register's delete.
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
    // A second value under the same name replaces the first. Nothing is checked here; checks
    // belong to the setters, conversions to gravar() and textoDaTag().
    FValores.insert(nome, valor);
    return *this;
}

// Setters pass __func__, which is their bare name: getCPF() looks up "getCPF" and stores under the
// name found in that row. Renaming a setter, or adding one without its row in the table, still
// compiles but throws here at the first call. For the same reason __func__ has to be used directly
// in the setter, not inside a lambda.
iCadastroGerarContrado &TClasseContratoAlunos::definir(const char *setter, const QVariant &valor)
{
    const TagsContrato::Tag *linha = TagsContrato::doSetter(QLatin1String(setter));
    if (!linha)
        throw Exception(u"ERRO! O valor de "_s + QLatin1String(setter) + u" não consta da tabela do contrato"_s);
    return guardar(linha->valor, valor);
}

// Fills every value that the tag table says comes from this database table. Values go straight to
// guardar(), so the checks in the setters, such as the one for a blank student name, do not run
// here.
iCadastroGerarContrado &TClasseContratoAlunos::preencherDe(const QString &tabela, const QVariantHash &linha)
{
    const QList<const TagsContrato::Tag *> &valores = TagsContrato::daTabela(tabela);
    // A table name that the tag list does not know is an error in the call, so it throws instead
    // of quietly filling nothing.
    if (valores.isEmpty())
        throw Exception(u"ERRO! Nenhum valor do contrato é lido de "_s + tabela);
    for (const TagsContrato::Tag *t : valores) {
        // The key must match the field name exactly, letter case included. A missing column gives
        // an invalid QVariant that still goes through the conversion and is stored, so it
        // overwrites what an earlier row left under that name.
        const QVariant coluna = linha.value(t->campo);
        guardar(t->valor,
            t->extenso == TagsContrato::PorExtenso::Nao ? TagsContrato::lido(*t, coluna) : porExtenso(*t, coluna));
    }
    return *this;
}

// Puts a database value into words for preencherDe(), using the same converter as the setters, so
// both ways of filling a contract give the same wording.
QString TClasseContratoAlunos::porExtenso(const TagsContrato::Tag &valor, const QVariant &coluna) const
{
    switch (valor.extenso) {
    case TagsContrato::PorExtenso::Valor:
        return FEntityValorPorExtenso->ValorPorExtenso(coluna.value<Money>());
    case TagsContrato::PorExtenso::Numero: {
        // a whole number as it is; a decimal as the windows have always
        // handed it to its setter, as text with six significant digits
        const int tipo = coluna.metaType().id();
        // Only these three types take the exact path. Anything else is read as a double, written
        // and read back in the same locale: 12.3456789 becomes 12.3457 before it is put into
        // words. A missing column takes this second path as 0.
        const bool inteiro = tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short;
        const QLocale local;
        return FEntityValorPorExtenso->valorPorExtensoSimples(
            inteiro ? double(coluna.toLongLong()) : local.toDouble(local.toString(coluna.toDouble())));
    }
    // preencherDe() handles this case itself and does not call here for it; the value would come
    // back as plain text.
    case TagsContrato::PorExtenso::Nao:
        break;
    }
    return coluna.toString();
}

bool TClasseContratoAlunos::verificarContrato(int matricula)
{
    // Checking also cancels a pending insert, so inserir() has to be called after this method,
    // never before it.
    FInserir = false;
    // No matching row leaves the result invalid, which is the answer "no contract yet".
    return SqlDataSet::scalar(
        u"select first 1 ID from DADOS_CONTRATOS where ID_MATRICULA = :matricula"_s, {{u"matricula"_s, matricula}})
        .isValid();
}

iCadastroGerarContrado &TClasseContratoAlunos::inserir()
{
    // Allows one gravar(), which uses the permission up.
    FInserir = true;
    return *this;
}

// Writes the snapshot row from the held values. It walks the column list once, building names,
// placeholders and bound values side by side, and then runs a single insert. It only ever adds a
// row; an existing snapshot is not updated.
void TClasseContratoAlunos::gravar()
{
    // Without a preceding inserir() the call ends silently, so a caller may always call gravar()
    // after the check.
    if (!FInserir)
        return;
    // Cleared before the work starts, so a second call cannot insert the contract twice. After a
    // failure, inserir() must be called again before another try.
    FInserir = false;
    try {
        // Every value is put in its column's form (and a text too long for
        // its column refused) before anything is written.
        QStringList nomes{u"ID"_s};
        // The ID comes from the database procedure, so a value given through getID() plays no part
        // in the insert. This first entry also makes the numbering of the parameters below begin
        // at 1.
        QStringList parametros{u"(select ID from SP_GEN_DADOS_CONTRATOS_ID)"_s};
        QVariantHash valores;
        for (const Colunas::Coluna &c : colunas().colunas()) {
            if (c.nome == QLatin1String("ID"))
                continue;
            // Goes from column to value name to held value, so a column is filled only if the tag
            // table links it to a value.
            const QVariant v = valor(origem(c.nome));
            QVariant escrito;
            // These four columns do not take the held values. The discounted instalment is written
            // as "0" with empty words whatever its setters received, and the employee is the one
            // logged in.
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
                // Leaving the column out of the statement lets the database apply its own default,
                // usually null, instead of recording 30/12/1899 as if it were a real date.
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
                // Runs before the transaction opens. An overlong text, for instance more than 300
                // characters in MODULOS, raises the error that the catch below turns into a
                // message, with nothing written.
                Colunas::conferirTamanho(c, v.toString());
                escrito = v.toString();
            }
            // Named by the current length of the list: with only ID present the first is p1, the
            // next p2. A skipped date adds neither name nor parameter, so the lists stay aligned
            // and the numbers have no gaps.
            const QString p = u"p"_s + QString::number(nomes.size());
            nomes << c.nome;
            parametros << u":"_s + p;
            valores.insert(p, escrito);
        }
        // Opened only now, when every value has been converted, so a conversion error never leaves
        // a transaction to undo.
        Database::Transaction operacao;
        // Only column names from colunas() and generated placeholders are joined into the
        // statement. The values are bound, so quotes in a name or address need no escaping.
        SqlDataSet::execute(u"insert into DADOS_CONTRATOS ("_s + nomes.join(u", "_s) + u") values ("_s
                + parametros.join(u", "_s) + u")"_s,
            valores);
        // Registered before commit() so the success message depends on the commit having gone
        // through.
        Database::Transaction::afterCommit([] { Msg::plain(u"Operação realizada com suesso!"_s); });
        operacao.commit();
    } catch (const Exception &e) {
        // Built here and captured by value, since the message may be shown after e no longer
        // exists.
        const QString texto = u"ERRO! Não foi possível salvar as informações no banco de dados. "_s + e.message();
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        // Stops the caller as well, so it does not carry on as though the contract had been saved.
        Abort();
    }
}

// Gives the text that replaces a tag, in the form its table row asks for. The search ignores
// letter case and the first matching row wins. gerarContrato() uses it for every tag and
// trocasWord() for most of them, so a change here shows in both kinds of contract.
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
            // Read through text, so numbers held as strings work too. A missing value or one that
            // is not a whole number prints "0".
            return QString::number(v.toString().toLongLong());
        case E::Data: {
            // QVariant reads only ISO text as a date. A value held as dd/MM/yyyy text, like the
            // guardian's dates, would come out here as 30/12/1899 and needs the plain text form
            // instead.
            const QDate d = v.toDate();
            return (d.isValid() ? d : kDataZero).toString(kFormatoData);
        }
        case E::Dinheiro:
            // Currency form, unlike trocasWord(), which writes the same amount as bare digits.
            return v.value<Money>().toBrl();
        case E::Real: {
            QLocale local;
            local.setNumberOptions(QLocale::OmitGroupSeparator);
            // Fifteen significant digits keep binary rounding noise out: 0.1 + 0.2 prints as 0,3
            // and 1234.5 as 1234,5 in a locale with a decimal comma.
            return local.toString(v.toDouble(), 'g', 15);
        }
        case E::DiaDoVencimento:
            return v.toString();
        case E::Funcionario:
            // Takes the logged-in employee, not the values given to getID_FUNCIONARIO() and
            // getNOME_FUNCIONARIO(). This matches what gravar() stores.
            return t.valor == QLatin1String("ID_FUNCIONARIO") ? QString::number(Sessao::idFuncionario())
                                                              : Sessao::usuario();
        case E::DataPorExtenso:
            // The day the contract is generated, not a held value, with the month spelled out in
            // the default locale, for example 05/março/2024. Generating again on another day gives
            // another date.
            return QLocale().toString(Clock::today(), u"dd/MMMM/yyyy"_s);
        case E::Vazio:
            // Removes the tag from the document and leaves nothing in its place.
            return QString();
        }
    }
    // A tag with no row in the table also becomes empty text, without an error.
    return QString();
}

void TClasseContratoAlunos::substituirTag(const QString &tag, const QString &valor, QTextDocument &documento)
{
    // Moves past each inserted value, so a value that contains the tag's own text is not searched
    // again and the loop ends. With the tag found at position 10 and the value "Ana", the next
    // search starts at 13.
    int posicao = 0;
    for (;;) {
        // The default search ignores letter case. It finds nothing for an empty tag, so table rows
        // that have no rich-text tag change nothing.
        QTextCursor achado = documento.find(tag, posicao);
        if (achado.isNull())
            return;
        // the value is written in the tag's own format (its first character's)
        QTextCursor primeiro(&documento);
        // A cursor's charFormat() describes the character before it, so it is placed one past the
        // start to read the tag's first character. At the start itself it would give the format of
        // the text before the tag.
        primeiro.setPosition(achado.selectionStart() + 1);
        const QTextCharFormat formato = primeiro.charFormat();
        // Saved before insertText(), which replaces the selection and moves the cursor.
        const int inicio = achado.selectionStart();
        achado.insertText(valor, formato);
        posicao = inicio + int(valor.size());
    }
}

// Replaces the tags in the editor's own document, so the template has to be loaded beforehand, and
// loaded again for the next student: after one run the tags are gone.
iCadastroGerarContrado &TClasseContratoAlunos::gerarContrato(QTextEdit *editor)
{
    if (!editor)
        return *this;
    QTextDocument &documento = *editor->document();
    QTextCursor operacao(&documento);
    operacao.beginEditBlock(); // one undo step, one layout at the end
    // Every tag scans the whole document from the beginning, including values already written. If
    // one tag's text were part of another's, the order of the table would decide which is replaced
    // first.
    for (const TagsContrato::Tag &t : TagsContrato::todas())
        substituirTag(t.tag, textoDaTag(t.tag), documento);
    // Has to match beginEditBlock(), or the document would stay in one unfinished edit.
    operacao.endEditBlock();
    editor->setFocus();
    return *this;
}

QDate TClasseContratoAlunos::validarData(QLineEdit *edit)
{
    // A null edit is handled like an empty field: it throws, with no field to focus or clear.
    const QDate d = edit ? lerData(edit->text()) : QDate();
    if (!d.isValid()) {
        if (edit) {
            // The field is made ready for typing again before the exception leaves the method.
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
    // Blank text is refused and, since recusar() does not return, an earlier number stays held. A
    // number that passes is stored untrimmed.
    if (valor.trimmed().isEmpty())
        recusar(u"ERRO! Informe o número de contrato do aluno"_s);
    return definir(__func__, valor);
}

iCadastroGerarContrado &TClasseContratoAlunos::getID_ALUNO(int valor)
{
    // Zero stands for "no student chosen"; other numbers are not checked here.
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
    // Held as text, with an empty text for a missing date. gravar() reads it back with lerData(),
    // and the empty text leaves the column out of the insert.
    return definir(__func__, valor.isValid() ? valor.toString(kFormatoData) : QString());
}

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_CADASTRO_RESPONSAVEL(const QDate &valor)
{
    return definir(__func__, valor.isValid() ? valor.toString(kFormatoData) : QString());
}

iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_TOTAL_PACOTE_EXTENSO(Money valor)
{
    // Stores only the words. The amount has a setter of its own, and nothing compares the two, so
    // the caller must give both the same value.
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
    // These words can reach a document but not the saved row, where gravar() leaves the column
    // empty.
    return definir(__func__, FEntityValorPorExtenso->ValorPorExtenso(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getQUANTIDADE_PARCELAS_EXTENSO(int valor)
{
    return definir(__func__, FEntityValorPorExtenso->valorPorExtensoSimples(double(valor)));
}


iCadastroGerarContrado &TClasseContratoAlunos::getDATA_INICIO_EXTENSO(const QString &valor)
{
    // Takes the date as typed text and throws if it is blank or unreadable, so no words are stored
    // for a date that does not exist. The end date and both due dates in words follow the same
    // rule.
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getDATA_TEMINO_EXTENSO(const QString &valor)
{
    return definir(__func__, FEntityDataPorExtenso->dataPorExtenso(dataDoTexto(valor)));
}

iCadastroGerarContrado &TClasseContratoAlunos::getVENCIMENTO_A_PARTIR(const QDate &valor)
{
    // The day is kept beside the full date under a name of its own, as two digits: 05/03/2024
    // gives "05". A null date empties it, so the day of an earlier contract does not remain.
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
    // Read in the default locale, so the decimal sign is the user's: "12,5" is accepted where the
    // comma is used. Blank text is not a number and throws.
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
    // Shows the message and goes on with zero, so the rest of the contract can still be filled.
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
    // Stricter than the setter for the amount itself: the same unreadable text throws here, and no
    // words are stored.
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
        // Storing a null date clears the earlier one, and gravar() then leaves
        // VENCIMENTO_MATRICULA out of the row.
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
    // Held as text, not as Money. gravar() recognises the string and converts it back with
    // Money::fromString() for the money column.
    return definir(__func__, local.toString(valor.toDouble(), 'g', 15));
}

iCadastroGerarContrado &TClasseContratoAlunos::getQUANTIDADE_MATERIAIS(int valor)
{
    // Also held as text; gravar() turns it back into a number for the integer column.
    return definir(__func__, QString::number(valor));
}

iCadastroGerarContrado &TClasseContratoAlunos::getNUMERO_EMPRESA(const QString &valor)
{
    bool ok = false;
    // The whole text must be an integer, so "12A" and an empty field both throw instead of
    // becoming 0.
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(u"'"_s + valor + u"' não é um número inteiro válido"_s);
    return definir(__func__, n);
}

// Values held as given, under their row's name.

iCadastroGerarContrado &TClasseContratoAlunos::getID(int valor) { return definir(__func__, valor); }
// A null date is accepted here and in the other setters that take a QDate; gravar() then leaves
// its column out.
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_NASCIMENTO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_CADASTRO(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDATA_MATRICULA(const QDate &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCPF(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getRG(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getORGAO_EXPEDIDOR(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNACIONALIDADE_ALUNO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getENDERECO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getBAIRRO(const QString &valor) { return definir(__func__, valor); }
// The student's house number is an integer; for the two enrolment guardians it is text.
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
// Money is wrapped in a QVariant under its own type, which is what gravar() and textoDaTag()
// unpack. A plain number stored here would not be read back as Money.
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_TOTAL_PACOTE(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PACOTE_DESCONTO(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
iCadastroGerarContrado &TClasseContratoAlunos::getVALOR_PARCELA(Money valor) { return definir(__func__, QVariant::fromValue(valor)); }
// The held amount is for documents only, since gravar() writes "0" in this column.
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
// colunas() has no TURMA column, so this value can appear in a document but is not part of the
// snapshot.
iCadastroGerarContrado &TClasseContratoAlunos::getTURMA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMODULOS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMATERIAIS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getSITUACAO_MATRICULA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getID_CONSULTOR(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getCONSULTOR(const QString &valor) { return definir(__func__, valor); }
// Neither the saved row nor the rich-text contract uses this value or the name below; both take
// the session's employee. trocasWord() is what reads the held ones.
iCadastroGerarContrado &TClasseContratoAlunos::getID_FUNCIONARIO(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getNOME_FUNCIONARIO(const QString &valor) { return definir(__func__, valor); }
// There is no OBS column in colunas(), so the remark is not saved with the contract.
iCadastroGerarContrado &TClasseContratoAlunos::getOBS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO_TURMA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getDIA_HORARIO_TURMA_SALA(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getQTDEDIASAULAS(int valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getQTDEHORASAULAS(int valor) { return definir(__func__, valor); }
// The company's values, from here to its e-mail, have no columns in colunas(). They fill the
// documents, but the snapshot does not record them.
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
// Names in this style work like the others, because definir() looks the whole name up in the table
// and does not derive the column from it.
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
// Text, so a house number with a letter is kept as typed, up to the column's 20 characters.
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
// The four medical restrictions may each have 300 characters. A longer text is accepted here and
// refused only when gravar() checks the size.
iCadastroGerarContrado &TClasseContratoAlunos::getALIMENTAR_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getFISICA_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getMENTAL_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
iCadastroGerarContrado &TClasseContratoAlunos::getOUTROS_RESTRICOES_MEDICAS(const QString &valor) { return definir(__func__, valor); }
