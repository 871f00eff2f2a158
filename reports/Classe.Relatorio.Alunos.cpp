/*
 * Supplies three lists drawn from the student register: students, students without enrolment, and
 * guardians. The common base runs the queries and holds the search state; each class gives it a
 * static view of columns and asks for newest first. The students add a filter by registration date
 * and marketing source, and those without enrolment replace the setters and the search with
 * gentler rules for an empty value. The guardians add nothing beyond their view.
 */
#include "Classe.Relatorio.Alunos.h"
#include "Recusa.h"

namespace {
// BETWEEN includes both ends: from 1 to 31 March takes in students registered on either day. The
// source is compared whole, not by its beginning, and the statement sets no order.
const QString kFiltrar =
    QStringLiteral("SELECT * FROM CADASTRO_ALUNO WHERE DATA_CADASTRO BETWEEN :d1 AND :d2 AND MARKETING =:m");
} // namespace

// --- students

const Colunas::Vista &TClasseEntityRelAlunos::tabela()
{
    // The filter selects every column, so the photo and the codes not meant for reading are
    // declared too, marked hidden, rather than left out.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunos"),
        ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_ALUNO")),
        {{"ID", "Código"}, {"NOME", "Nome", 20}, {"DATA_NASCIMENTO", "Data de nascimento"},
            {"DATA_CADASTRO", "Data de cadatro"}, {.nome = "HORA_CADASTRO", .oculta = true}, {"CPF", "CPF"},
            {"RG", "RG"}, {"ORGAO_EXPEDIDOR", "Órg. Expedidor"}, {"NACIONALIDADE", "Nacionalidade", 15},
            {"PROFISSAO", "Profissão", 15}, {"ESTADO_CIVIL", "Estado civil", 10}, {"ENDERECO", "Endereço", 20},
            {"BAIRRO", "Bairro", 20}, {"NUMERO", "Número"}, {"COMPLEMENTO", "Complemento", 20}, {"CEP", "CEP"},
            {"CIDADE", "Cidade", 20}, {"ESTADO", "Estado"}, {"TELEFONE", "Telefone"}, {"CELULAR", "Celular"},
            {"WHATSAPP", "WhatsApp"}, {"EMAIL", "E-mail", 20}, {.nome = "ID_MARKETING", .oculta = true},
            {"MARKETING", "Maketing", 10}, {"NOME_MAE", "Nome da mãe", 20}, {"RG_MAE", "RG mãe"},
            {"CPF_MAE", "CPF mãe"}, {"NOME_PAI", "Nome do pai", 20}, {"RG_PAI", "RG pai"}, {"CPF_PAI", "CPF pai"},
            {"ALERGIAS", "Alergias", 20}, {"FOBIAS", "Fobias", 20}, {.nome = "FOTO", .oculta = true},
            {.nome = "ID_FUNCIONARIO", .oculta = true}, {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {"OBS", "Observação", 50}, {"OPTANTE_NFE", "Optante NFE"}});
    return t;
}

// Newest first applies to the list the base builds; kFiltrar carries its own text and no order.
TClasseEntityRelAlunos::TClasseEntityRelAlunos()
    : TEntityRelatorio(tabela(), {.mensagensB = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioAlunos> TClasseEntityRelAlunos::New() { return std::make_shared<TClasseEntityRelAlunos>(); }

// Replaces the rows shown by those that meet all three conditions. The days are bound as given: if
// inicio falls after fim, no row matches.
iRelatorioAlunos &TClasseEntityRelAlunos::filtrar(const QString &marketing, const QDate &inicio, const QDate &fim)
{
    // The names in the list must match :d1, :d2 and :m in kFiltrar. Values are bound as
    // parameters, so a quote in a source's name needs no escaping.
    selecionar(
        kFiltrar, {{QStringLiteral("d1"), inicio}, {QStringLiteral("d2"), fim}, {QStringLiteral("m"), marketing}});
    return *this;
}

// Lists the filter next to the base's statements; a new statement that fills this view belongs
// here too.
QStringList TClasseEntityRelAlunos::sentencas() const { return TEntityRelatorio::sentencas() << kFiltrar; }

// --- students without enrolment

const Colunas::Tabela &TClasseEntityAlunosSemMatriculas::fonte()
{
    // Short names for the two types that fill the list below; FOTO alone spells out its own.
    const FieldType T = FieldType::String, I = FieldType::Integer;
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    // Gives the database view's columns in code, because the labels in tabela() are laid over a
    // definition and this one is written by hand rather than taken from ConsultaRelatorio::fonte.
    // A change in the database view has to be repeated here.
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_ALUNOS_SEM_MAT"),
        {c("ID", I), c("NOME", T, 100), c("CPF", T, 20), c("RG", T, 20), c("ORGAO_EXPEDIDOR", T, 20),
            c("NACIONALIDADE", T, 50), c("ENDERECO", T, 150), c("BAIRRO", T, 100), c("NUMERO", I),
            c("COMPLEMENTO", T, 100), c("CEP", T, 10), c("CIDADE", T, 100), c("ESTADO", T, 30), c("TELEFONE", T, 20),
            c("CELULAR", T, 20), c("WHATSAPP", T, 20), c("EMAIL", T, 150), c("FOTO", FieldType::Blob),
            c("ID_FUNCIONARIO", I), c("NOME_FUNCIONARIO", T, 100), c("OBS", T, 500)});
    return t;
}

const Colunas::Vista &TClasseEntityAlunosSemMatriculas::tabela()
{
    // Calls fonte() rather than using a global, so the definition is sure to exist before the
    // labels are laid over it, whichever function is called first.
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosSemMatriculas"), fonte(),
            {{"ID", "Código"}, {"NOME", "Nome", 30}, {"CPF", "CPF"}, {"RG", "RG"},
                {.nome = "ORGAO_EXPEDIDOR", .oculta = true}, {.nome = "NACIONALIDADE", .oculta = true},
                {"ENDERECO", "Endereço", 20}, {"BAIRRO", "Bairro", 20}, {"NUMERO", "Número"},
                {"COMPLEMENTO", "Complemento", 20}, {"CEP", "CEP"}, {"CIDADE", "Cidade", 20}, {"ESTADO", "Estado"},
                {"TELEFONE", "Telefone"}, {"CELULAR", "Celular"}, {"WHATSAPP", "WhatsApp"}, {"EMAIL", "E-Mail", 30},
                {.nome = "FOTO", .oculta = true}, {"ID_FUNCIONARIO", "Cód. Funcionário"},
                {"NOME_FUNCIONARIO", "Funcionário", 30}, {"OBS", "Observação", 50}});
    return t;
}

TClasseEntityAlunosSemMatriculas::TClasseEntityAlunosSemMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioAlunosSemMatriculas> TClasseEntityAlunosSemMatriculas::New()
{
    return std::make_shared<TClasseEntityAlunosSemMatriculas>();
}

iRelatorioAlunosSemMatriculas &TClasseEntityAlunosSemMatriculas::getCampo(const QString &value)
{
    // Checked when the column is set, not when the search runs, so the message appears at the call
    // that gave the empty name. The check stands before the field is stored.
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja pesquisar"));
    FCampo = value;
    return *this;
}

iRelatorioAlunosSemMatriculas &TClasseEntityAlunosSemMatriculas::getValor(const QString &value)
{
    // Uppercased as it is stored: "maria" searches as "MARIA". An empty text is accepted and stays
    // empty until sqlPesquisa deals with it.
    FValor = value.toUpper();
    return *this;
}

// Reads the column and value stored by the two setters, so they come first. "JO" is passed on as
// it is, and "" is passed as "%" while FValor itself stays empty. The interface's sqlPesquisar
// forwards here, so both names share this rule.
iRelatorioAlunosSemMatriculas &TClasseEntityAlunosSemMatriculas::sqlPesquisa()
{
    // An empty value starts every text: the whole view.
    FQuery->getCampo(FCampo).getValor(FValor.isEmpty() ? QStringLiteral("%") : FValor).sqlPesquisar(FTabela);
    return *this;
}

// --- guardians

const Colunas::Vista &TEntityRelatorioResponsaveis::tabela()
{
    // The first text of an entry names the column and the second is its heading, which is why
    // ESTATO keeps its spelling while the reader sees Estado.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioResponsaveis"),
        ConsultaRelatorio::fonte(QStringLiteral("RESPONSAVEL_ALUNO")),
        {{"ID", "Código"}, {"NOME", "Nome do responsável", 40}, {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40}, {"DATA_NASCIMENTO", "Data de nascimento"},
            {"DATA_CADASTRO", "Data de cadastro"}, {"HORA_CADASTRO", "Hora do cadastro"}, {"CPF", "CPF"}, {"RG", "RG"},
            {"ORGAO_EXPEDIDOR", "Órgão expedidor"}, {"NACIONALIDADE", "Nacionalidade"}, {"ENDERECO", "Endereço", 30},
            {"BAIRRO", "Bairro", 30}, {"NUMERO", "Número"}, {"COMPLEMENTO", "Complemento", 30}, {"CEP", "CEP"},
            {"CIDADE", "Cidade", 30}, {"ESTATO", "Estado"}, {"TELEFONE", "Telefone"}, {"CELULAR", "Celular"},
            {"WHATSAPP", "WhatsApp"}, {"EMAIL", "E-mail", 40}, {.nome = "FOTO", .oculta = true},
            {"OBS", "Observação", 50}, {"PROFISSAO", "Profissão"}, {"ESTADO_CIVIL", "Estado civil"},
            {"PARENTESCO", "Parentesco"}});
    return t;
}

// Gives the base its view and the order; searching, sorting and exporting stay as the base does
// them.
TEntityRelatorioResponsaveis::TEntityRelatorioResponsaveis() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

// Returns the object behind its interface, so callers depend on the interface alone and the object
// lives while one of them holds the pointer.
std::shared_ptr<iRelatorioresponsaveis> TEntityRelatorioResponsaveis::New()
{
    return std::make_shared<TEntityRelatorioResponsaveis>();
}
