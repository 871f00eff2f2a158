/*
 * Lists the students, staff and teachers whose birthday falls in the month of a given date. The
 * three report classes share one month clause and one helper that turns a date into its parameter,
 * and each constructor selects the current month, so a new object already has rows. The staff
 * statements are composed from a list of columns that leaves the password digest out, and the same
 * list defines the staff view. Staff exports run a statement of their own, using the date last
 * selected.
 */
#include "Classe.Relatorio.Aniversariantes.h"
#include "Datas.h"
#include "Clock.h"

namespace {
// Compares the month alone, so day and year do not count, and a person without a birth date never
// matches. The constants below are built from this one in the order they are written; moved after
// them, it would not yet be constructed when they copy it.
const QString kMes = QStringLiteral("WHERE EXTRACT(MONTH from DATA_NASCIMENTO) =:mes");
const QString kAlunos = QStringLiteral("SELECT * from VISUALIZAR_CONTATOS_ALUNOS \n") + kMes;
// Can go on with "and" because kAlunos already ends in its WHERE clause.
const QString kAlunosSituacao = kAlunos + QStringLiteral(" and SITUACAO =:s");
const QString kProfessores = QStringLiteral("SELECT * from CADASTRO_PROFESSORES \n") + kMes;
// Reads a database view instead of the staff table; exportar alone uses it.
const QString kExportarFuncionarios = QStringLiteral("SELECT * from VISUALIZAR_FUNCIONARIOS \n") + kMes;

// 15 March 1990 gives mes = 3, the same as any other March day. An invalid QDate has month 0,
// which matches nobody.
QVariantHash mes(const QDate &data) { return {{QStringLiteral("mes"), data.month()}}; }

// Shared by the hand-written definition below; a size of 0 stands for columns that give none.
Colunas::Coluna coluna(const char *nome, FieldType tipo, int tamanho = 0)
{
    return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
}

// The staff register's columns but the password digest.
const Colunas::Tabela &funcionariosSemSenha()
{
    // The lambda is called on the spot and runs once, at first use, so the copy keeps the
    // register's order of columns. The name is compared exactly: renaming SENHA in the register
    // would let the column back in unless this line follows.
    static const Colunas::Tabela t(QStringLiteral("CADASTRO_FUNCIONARIOS"), [] {
        QList<Colunas::Coluna> l;
        for (const Colunas::Coluna &c : ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_FUNCIONARIOS")).colunas())
            if (c.nome != QLatin1String("SENHA"))
                l << c;
        return l;
    }());
    return t;
}

// Joins the names as "A, B, C" from the same filtered table the view uses, so the select and the
// view cannot drift apart when the register gains a column.
QString colunasFuncionarios()
{
    QStringList nomes;
    for (const Colunas::Coluna &c : funcionariosSemSenha().colunas())
        nomes << c.nome;
    return nomes.join(QStringLiteral(", "));
}

// Names its columns where the other reports use an asterisk, which would bring the password digest
// along. The space at the end lets a caller append a clause directly.
QString sqlFuncionarios()
{
    return QStringLiteral("SELECT ") + colunasFuncionarios() + QStringLiteral(" from CADASTRO_FUNCIONARIOS ");
}
} // namespace

// Passes on the shared list of month names, so that callers of this report need not include Datas.
const QStringList &Aniversarios::meses() { return Datas::meses(); }

// --- students

const Colunas::Tabela &TEntityRelatorioAniversariantes::fonte()
{
    // Two types cover all but the birth date.
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_CONTATOS_ALUNOS"),
        {coluna("ID", I), coluna("MATRICULAS", I), coluna("NOME", T, 100), coluna("DATA_NASCIMENTO", FieldType::Date),
            coluna("CPF", T, 20), coluna("RG", T, 20), coluna("TELEFONE_ALUNO", T, 20), coluna("CELULAR_ALUNO", T, 20),
            coluna("WHATSAPP_ALUNO", T, 20), coluna("EMAIL_ALUNO", T, 150), coluna("RESPONSAVEL", T, 100),
            coluna("TELEFONE_RESPONSAVEL", T, 20), coluna("CELULAR_RESPONSAVEL", T, 20),
            coluna("WHATSAPP_RESPONSAVEL", T, 20), coluna("EMAIL_RESPONSAVEL", T, 150), coluna("SITUACAO", T, 20)});
    return t;
}

const Colunas::Vista &TEntityRelatorioAniversariantes::tabela()
{
    // CPF and RG come with the select but are not for this list, so they are declared hidden at
    // the end.
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosAniversariantes"), fonte(),
            {{"ID", "Cód. Aluno"}, {"MATRICULAS", "Matrícula"}, {"NOME", "Nome", 40},
                {"DATA_NASCIMENTO", "Data de nascimento"}, {"TELEFONE_ALUNO", "Tel. Aluno"},
                {"CELULAR_ALUNO", "Cel. Aluno"}, {"WHATSAPP_ALUNO", "WhastApp Aluno"},
                {"EMAIL_ALUNO", "E-mail aluno", 40}, {"RESPONSAVEL", "Responsável", 40},
                {"TELEFONE_RESPONSAVEL", "Tel. Responsável"}, {"CELULAR_RESPONSAVEL", "Cel. Responsável"},
                {"WHATSAPP_RESPONSAVEL", "WhastApp responsável"}, {"EMAIL_RESPONSAVEL", "E-mail responsável", 40},
                {"SITUACAO", "Situação"}, {.nome = "CPF", .oculta = true}, {.nome = "RG", .oculta = true}});
    return t;
}

TEntityRelatorioAniversariantes::TEntityRelatorioAniversariantes() : TEntityRelatorio(tabela(), {}, false)
{
    // Uses the program's own clock rather than the system date, so the starting month follows
    // whatever Clock reports as today.
    selecionarAniversariantes(Clock::today());
}

std::shared_ptr<iRelatorioAniversariantes> TEntityRelatorioAniversariantes::New()
{
    return std::make_shared<TEntityRelatorioAniversariantes>();
}

// Takes students of every status; the overload with a second argument narrows them.
iRelatorioAniversariantes &TEntityRelatorioAniversariantes::selecionarAniversariantes(const QDate &data)
{
    selecionar(kAlunos, mes(data));
    return *this;
}

iRelatorioAniversariantes &TEntityRelatorioAniversariantes::selecionarAniversariantes(
    const QDate &data, const QString &situacao)
{
    // Starts from the month parameter and adds :s to it, so both conditions of kAlunosSituacao are
    // bound. The status has to match whole.
    QVariantHash p = mes(data);
    p.insert(QStringLiteral("s"), situacao);
    selecionar(kAlunosSituacao, p);
    return *this;
}

QStringList TEntityRelatorioAniversariantes::sentencas() const
{
    // Both forms of the student statement are listed, with and without the status, since both fill
    // the same view.
    return TEntityRelatorio::sentencas() << kAlunos << kAlunosSituacao;
}

// --- staff

const Colunas::Vista &TEntityRelatorioFuncionariosAniversariantes::tabela()
{
    // Laid over the filtered table, so SENHA has no entry here, not even a hidden one.
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioFuncionariosAniversariantes"), funcionariosSemSenha(),
            {{"NOME", "Nome do funcionário", 40}, {"DATA_NASCIMENTO", "Data de nascimento"},
                {"DATA_CADASTRO", "Data de cadastro"}, {"ENDERECO", "Endereço", 30}, {"BAIRRO", "Bairro", 30},
                {"NUMERO", "Número"}, {"COMPLEMENTO", "Complemento", 30}, {"CEP", "CEP"}, {"CIDADE", "Cidade", 30},
                {"ESTADO", "Estado"}, {"TELEFONE", "Telefone"}, {"CELULAR", "Celular"}, {"WHATSAPP", "WhatsApp"},
                {"EMAIL", "E-mail", 40}, {"ATIVO", "Ativo"}, {.nome = "ID", .oculta = true},
                {.nome = "CPF", .oculta = true}, {.nome = "USUARIO", .oculta = true},
                {.nome = "DATA_ADMISSAO", .oculta = true}, {.nome = "DATA_DEMISSAO", .oculta = true},
                {.nome = "FOTO", .oculta = true}, {.nome = "OBS", .oculta = true}});
    return t;
}

TEntityRelatorioFuncionariosAniversariantes::TEntityRelatorioFuncionariosAniversariantes()
    : TEntityRelatorio(tabela(), {}, false)
{
    // Also sets FDataAniversario, which gives exportar a month to work with from the start.
    selecionarAniversariantes(Clock::today());
}

std::shared_ptr<iRelatorioFuncionariosAniversariantes> TEntityRelatorioFuncionariosAniversariantes::New()
{
    return std::make_shared<TEntityRelatorioFuncionariosAniversariantes>();
}

iRelatorioFuncionariosAniversariantes &TEntityRelatorioFuncionariosAniversariantes::selecionarAniversariantes(
    const QDate &value)
{
    // Kept because exportar runs a different statement later and needs the month again.
    FDataAniversario = value;
    selecionar(sqlFuncionarios() + QStringLiteral("\n") + kMes, mes(value));
    return *this;
}

iRelatorioFuncionariosAniversariantes &TEntityRelatorioFuncionariosAniversariantes::abrir()
{
    // Brings the whole staff, highest ID first, with no month condition. The stored date is left
    // as it was, so a later export still uses the month last selected.
    selecionar(sqlFuncionarios() + QStringLiteral("order by ID desc"), {});
    return *this;
}

iRelatorioFuncionariosAniversariantes &TEntityRelatorioFuncionariosAniversariantes::executeSQL()
{
    // The whole staff again, but with no order set; the trailing space of the statement does no
    // harm.
    selecionar(sqlFuncionarios(), {});
    return *this;
}

iRelatorioFuncionariosAniversariantes &TEntityRelatorioFuncionariosAniversariantes::exportar()
{
    // A dataset of its own, so the rows on the grid and their position stay as they are. It ends
    // with this function, after the export has read it. The parameter is set between the statement
    // and the opening, because the query needs it to run.
    SqlDataSet visao;
    visao.setSQL(kExportarFuncionarios);
    visao.setParam(QStringLiteral("mes"), FDataAniversario.month());
    visao.open();
    Cadastro::exportar(visao);
    return *this;
}

QStringList TEntityRelatorioFuncionariosAniversariantes::sentencas() const
{
    // Does not start from the base's list as the other two reports do: both entries name their
    // columns and leave SENHA out.
    return {sqlFuncionarios(), sqlFuncionarios() + QStringLiteral("\n") + kMes};
}

// --- teachers

const Colunas::Vista &TEntityRelatorioProfAniversariantes::tabela()
{
    // Of the two amounts in the register, the one per student is shown and the one per class hour
    // is hidden.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioProfessoresAniversariantes"),
        ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_PROFESSORES")),
        {{"ID", "Código"}, {"NOME", "Nome", 30}, {"DATA_NASCIMENTO", "Data de nascimento"},
            {"DATA_CADASTRO", "Data de cadastro"}, {"TELEFONE", "Telefone"}, {"CELULAR", "Celular"},
            {"WHATSAPP", "WhatsApp"}, {"EMAIL", "E-mail"}, {.nome = "CPF", .oculta = true},
            {.nome = "ENDERECO", .oculta = true}, {.nome = "BAIRRO", .oculta = true},
            {.nome = "COMPLEMENTO", .oculta = true}, {.nome = "NUMERO", .oculta = true},
            {.nome = "CEP", .oculta = true}, {.nome = "CIDADE", .oculta = true}, {.nome = "ESTADO", .oculta = true},
            {.nome = "VALOR_POR_HORA_AULA", .oculta = true}, {"VALOR_POR_ALUNO", "Valor por aluno"},
            {.nome = "ID_FUNCIONARIO", .oculta = true}, {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {.nome = "FOTO", .oculta = true}, {.nome = "OBS", .oculta = true}});
    return t;
}

TEntityRelatorioProfAniversariantes::TEntityRelatorioProfAniversariantes() : TEntityRelatorio(tabela(), {}, false)
{
    // The date has to be stored before the search, which reads it from FData.
    getData(Clock::today()).pesquisar();
}

std::shared_ptr<iRelatorioProfessoresAniversariantes> TEntityRelatorioProfAniversariantes::New()
{
    return std::make_shared<TEntityRelatorioProfAniversariantes>();
}

// Only stores the date; the rows change when pesquisar is called. The student and staff reports
// differ here, selecting as soon as they receive a date.
iRelatorioProfessoresAniversariantes &TEntityRelatorioProfAniversariantes::getData(const QDate &value)
{
    FData = value;
    return *this;
}

iRelatorioProfessoresAniversariantes &TEntityRelatorioProfAniversariantes::pesquisar()
{
    // Can be repeated without setting the date again: FData keeps the last one, at first today's.
    selecionar(kProfessores, mes(FData));
    return *this;
}

QStringList TEntityRelatorioProfAniversariantes::sentencas() const
{
    // Adds the month statement to the base's list, since its columns fill the view above.
    return TEntityRelatorio::sentencas() << kProfessores;
}
