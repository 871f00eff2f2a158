/*
 * Searches students' enrolments by one field and feeds the pages of a student's record sheet, each
 * page read from one table by one key column. A search builds its statement in sqlVisao and leaves
 * rows carrying the student's ID and the enrolment's number as MATRICULAS. The selecionar methods
 * take one of those two numbers and rerun a page's query; the listar methods then label its rows
 * and hand them to a grid model. The column maps are function statics built on first call, and the
 * sources hold them by reference. The student's and guardians' maps come in two versions, for this
 * sheet and for the enrolment list.
 */
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Errors.h"
#include "GridModel.h"
#include <QRegularExpression>

// The initialiser list sets FColunas and FColuna before the body runs, which the select on 0
// needs: sql() reads both.
FonteFicha::FonteFicha(const Colunas::Vista &colunas, const QString &coluna, bool abrir)
    : FQuery(TclasseQuery::New()), FColunas(colunas), FColuna(coluna)
{
    if (abrir)
        selecionar(0);
}

// A table or column name cannot be a bound parameter, so both names go through identificador and
// only the value is bound. For the guardians' page the names are RESPONSAVEL_ALUNO and ID_ALUNO.
QString FonteFicha::sql() const
{
    return QStringLiteral("select * from ") + TclasseQuery::identificador(FColunas.nomeTabela())
        + QStringLiteral(" where ") + TclasseQuery::identificador(FColuna) + QStringLiteral(" = :valor");
}

// The text is the same for every value; only the parameter changes. A source opens empty by
// selecting 0, which relies on no row having 0 in the key column.
void FonteFicha::selecionar(int valor) { FQuery->executeSQL(sql(), {{QStringLiteral("valor"), valor}}); }

void FonteFicha::listar(GridModel *dataSource)
{
    // A source made with abrir false has run no query yet; the select on 0 gives rotular a dataset
    // to label. One already selected keeps its rows, so the last selection made before the listing
    // is what shows.
    if (!dados().active())
        selecionar(0);
    // Labels go on before the model receives the dataset. With a null dataSource the call stops
    // after labelling.
    ConsultaRelatorio::rotular(dados(), FColunas);
    if (dataSource)
        dataSource->setDataSet(&dados());
}

// The number to pass to selecionar differs by page: aluno and responsaveis take the student's
// code, the other three the enrolment's number. With abrir true the pages open in the order the
// struct declares them, whatever order is written here.
PaginasMatricula::PaginasMatricula(const Colunas::Vista &deAlunos, const Colunas::Vista &deResponsaveis, bool abrir)
    : aluno(deAlunos, QStringLiteral("ID"), abrir),
      responsaveis(deResponsaveis, QStringLiteral("ID_ALUNO"), abrir),
      turmas(ColunasFicha::turmas(), QStringLiteral("ID_MATRICULA"), abrir),
      modulos(ColunasFicha::modulos(), QStringLiteral("ID_MATRICULA"), abrir),
      materiais(ColunasFicha::materiais(), QStringLiteral("ID_MATRICULA"), abrir)
{ }

namespace {
using R = ConsultaRelatorio::Rotulo;

// A column of the student's or the guardians' page as both enrolment
// readers show it: its label and width on the record sheet, and on the
// enrolment list where that differs (-1, null: the sheet's).
struct RotuloPessoa
{
    const char *nome;
    const char *rotulo = "";
    int largura = 0;
    // Only a negative value falls back to the sheet's width; 0 is a value of its own. PROFISSAO
    // with 30, 0 gets 30 on the sheet and 0 on the list, while COMPLEMENTO of the student, with 30
    // alone, gets 30 on both.
    int larguraLista = -1;
    // In a positional entry larguraLista has to be written before this, as -1 when the width stays
    // the same: the guardians' OBS has 50, -1, so the list keeps 50 and changes only the label.
    const char *rotuloLista = nullptr;
    bool oculta = false;
};

// Drops the two fields meant for the list and keeps the entries' order.
QList<R> naFicha(const QList<RotuloPessoa> &pessoa)
{
    QList<R> mapa;
    for (const RotuloPessoa &p : pessoa)
        mapa << R{p.nome, p.rotulo, p.largura, p.oculta};
    return mapa;
}

// Label and width fall back separately. The student's EMAIL (40, 0, with its own list label)
// becomes "E-mail" at 0 here, where naFicha gives "E-Mail" at 40.
QList<R> naLista(const QList<RotuloPessoa> &pessoa)
{
    QList<R> mapa;
    for (const RotuloPessoa &p : pessoa)
        mapa << R{p.nome, p.rotuloLista ? p.rotuloLista : p.rotulo, p.larguraLista < 0 ? p.largura : p.larguraLista,
            p.oculta};
    return mapa;
}

// This list and kResponsavel are filled during static initialisation, so the map functions that
// read them must not be called from another file's static initialiser, which may run earlier. An
// entry added here goes into both readers' maps.
const QList<RotuloPessoa> kAluno{
    {"ID", "Código"},
    {"NOME", "Nome", 40},
    {"DATA_NASCIMENTO", "Data de nascimento"},
    {"DATA_CADASTRO", "Data de cadastro"},
    {"HORA_CADASTRO", "Horário de cadastro"},
    {"CPF", "CPF"},
    {"RG", "RG"},
    {"ORGAO_EXPEDIDOR", "Órgão expedidor"},
    {"PROFISSAO", "Profissão", 30, 0},
    {"ESTADO_CIVIL", "Estado civil", 30, 0},
    {"NACIONALIDADE", "Nacionaliade", 30, 0, "Nacionalidade"},
    {"ENDERECO", "Endereço", 40, 30},
    {"BAIRRO", "Bairro", 40, 30},
    {"NUMERO", "Número"},
    {"COMPLEMENTO", "Complemento", 30},
    {"CEP", "CEP"},
    {"CIDADE", "Cidade", 30},
    {"ESTADO", "Estado"},
    {"TELEFONE", "Telefone"},
    {"CELULAR", "Celular"},
    {"WHATSAPP", "WhatsApp"},
    {"EMAIL", "E-Mail", 40, 0, "E-mail"},
    {"MARKETING", "Marketing", 20, 30},
    {"NOME_MAE", "Nome da mãe", 40},
    {"NOME_PAI", "Nome do pai", 40},
    {"ALERGIAS", "Alergias", 30, 0},
    {"FOBIAS", "Fobias", 30, 0},
    {"OBS", "Observação", 50, 0},
    {"RG_MAE", "RG da mãe"},
    {"CPF_MAE", "CPF da mãe"},
    {"RG_PAI", "RG do pai"},
    {"CPF_PAI", "CPF do pai"},
    {"OPTANTE_NFE", "Optante NF-e"},
    {.nome = "ID_MARKETING", .oculta = true},
    {.nome = "FOTO", .oculta = true},
    {.nome = "ID_FUNCIONARIO", .oculta = true},
    {.nome = "NOME_FUNCIONARIO", .oculta = true},
};

// ID is the guardian's own code, while the page is selected by ID_ALUNO, so one student can bring
// several rows.
const QList<RotuloPessoa> kResponsavel{
    {"ID", "Código"},
    {"NOME", "Nome", 40, 30},
    {"ID_ALUNO", "Cód. Aluno"},
    {"NOME_ALUNO", "Nome do aluno", 40, 0},
    {"DATA_NASCIMENTO", "Data de nascimento"},
    {"DATA_CADASTRO", "Data de cadastro"},
    {"HORA_CADASTRO", "Horário do cadastro", 0, -1, "Horário de cadastro"},
    {"CPF", "CPF"},
    {"RG", "RG"},
    {"ORGAO_EXPEDIDOR", "Órgão expedidor", 0, -1, "Órgão Expedidor"},
    {"NACIONALIDADE", "Nacionalidade", 30, 0},
    {"PROFISSAO", "Profissão", 30, 0},
    {"ESTADO_CIVIL", "Estado civil", 30, 0},
    {"ENDERECO", "Endereço", 30, 20},
    {"BAIRRO", "Bairro", 30, 20},
    {"NUMERO", "Número"},
    {"COMPLEMENTO", "Complemento", 20},
    {"CEP", "CEP"},
    {"CIDADE", "Cidade", 30, 20},
    {"ESTATO", "Estado"},
    {"TELEFONE", "Telefone"},
    {"CELULAR", "Celular"},
    {"WHATSAPP", "WhatsApp"},
    {"EMAIL", "E-mail", 40, 50},
    {"OBS", "Observações", 50, -1, "Observação"},
    {"PARENTESCO", "Parentesco"},
    {.nome = "FOTO", .oculta = true},
};
} // namespace

// The static is built once, on the first call, even when threads arrive together. This map and the
// list's describe the same table under different names, fichaAlunoDados and listaMatriculasAluno;
// only this one adds comChaves.
const Colunas::Vista &ColunasFicha::alunos()
{
    static const Colunas::Vista v =
        ConsultaRelatorio::comRotulos(
            QStringLiteral("fichaAlunoDados"), ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_ALUNO")), naFicha(kAluno))
            .comChaves({QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DATA_NASCIMENTO"),
                QStringLiteral("CPF"), QStringLiteral("TELEFONE"), QStringLiteral("CELULAR")});
    return v;
}

const Colunas::Vista &ColunasFicha::alunosDaLista()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("listaMatriculasAluno"),
        ConsultaRelatorio::fonte(QStringLiteral("CADASTRO_ALUNO")), naLista(kAluno));
    return v;
}

// The labels of RelatorioMatricula::resumo() come first and are shared with the enrolment history,
// so a change there reaches both; the entries added here belong to this page alone.
const Colunas::Vista &ColunasFicha::matriculas()
{
    // The history's line of the enrolment and every figure of it.
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoMatriculas"),
        RelatorioMatricula::fonte(),
        RelatorioMatricula::resumo() + QList<R>{
            {"VALOR_TOTAL_PACOTE", "Valor do pacote"},
            {"VALOR_TOTAL_PACOTE_DESCONTO", "Valor do pacote com desconto"},
            {"VALOR_TOTAL_PARCELADO", "Valor parcelado"},
            {"VALOR_POR_PARCELA", "Valor por parcela"},
            {"QUANTIDADE_PARCELAS", "Qtde. Parcelas"},
            {"VALOR_MATRICULA", "Valor do matrícula"},
            {"DATA_VENCIMENTO_MATRICULA", "Vencimento da matrícula"},
            {"DATA_INICIO_CURSO", "Data de início"},
            {"DATA_TERMINO_CURSO", "Data término"},
            {"VENCIMENTO_A_PARTIR", "Vencimento a partir"},
            {"DURACAO_MEDIA_CURSO", "Duração do curso"},
            {"QTDE_DIAS_SEMANA", "Qtde dias"},
            {"QTDE_HORAS_SEMANA", "Qtde horas"},
            {"CONSULTOR", "Consultor", 40},
            {"NUMERO_CONTRATO", "Número do contrato"},
            {"PEDIDO_CERTIFICADO", "Pedido do certificado"},
            {"NUMERO_CERTIFICADO", "Número do certificado"},
            {"OBS", "Observação", 50},
            {.nome = "ID_PACOTE", .oculta = true},
            {.nome = "ID_CONSULTOR", .oculta = true},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .oculta = true},
        });
    return v;
}

const Colunas::Vista &ColunasFicha::responsaveis()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoResponsaveis"),
        ConsultaRelatorio::fonte(QStringLiteral("RESPONSAVEL_ALUNO")), naFicha(kResponsavel));
    return v;
}

const Colunas::Vista &ColunasFicha::responsaveisDaLista()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("listaMatriculasResponsavel"),
        ConsultaRelatorio::fonte(QStringLiteral("RESPONSAVEL_ALUNO")), naLista(kResponsavel));
    return v;
}

// PaginasMatricula uses this map for both readers, so a label or width changed here changes both.
// ID_MATRICULA is hidden from the grid but is still the column the page is selected by.
const Colunas::Vista &ColunasFicha::turmas()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoTurmas"),
        ConsultaRelatorio::fonte(QStringLiteral("MATRICULAS_TURMAS")),
        {
            {"DIAS", "Dias", 40},
            {"HORARIOS", "Horários", 30},
            {"SALA", "Sala", 30},
            {"TURMA", "Turma", 30},
            {.nome = "ID", .oculta = true},
            {.nome = "ID_ALUNO", .oculta = true},
            {.nome = "NOME_ALUNO", .oculta = true},
            {.nome = "ID_MATRICULA", .oculta = true},
            {.nome = "ID_DIA", .oculta = true},
            {.nome = "ID_HORARIO", .oculta = true},
            {.nome = "ID_SALA", .oculta = true},
            {.nome = "ID_TURMA", .oculta = true},
        });
    return v;
}

const Colunas::Vista &ColunasFicha::modulos()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoModulos"),
        ConsultaRelatorio::fonte(QStringLiteral("MATRICULA_MODULO")),
        {
            {"ID_MATRICULA", "Matrícula"},
            {"MODULO", "Modulo"},
            {.nome = "ID", .oculta = true},
            {.nome = "ID_ALUNO", .oculta = true},
            {.nome = "NOME_ALUNO", .oculta = true},
            {.nome = "ID_MODULO", .oculta = true},
        });
    return v;
}

const Colunas::Vista &ColunasFicha::materiais()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoMateriais"),
        ConsultaRelatorio::fonte(QStringLiteral("MATERIAIS_ESC_ALUNO")),
        {
            {"ID_PRODUTO", "Cód. Produto"},
            {"PRODUTO", "Produtos", 30},
            {"VALOR", "Valor"},
            {"QUANTIDADE", "Quantidade"},
            {"VALOR_TOTAL", "Valor total"},
            {"OBS", "Observação", 50},
            {.nome = "ID", .oculta = true},
            {.nome = "ID_ALUNO", .oculta = true},
            {.nome = "NOME_ALUNO", .oculta = true},
            {.nome = "ID_MATRICULA", .oculta = true},
        });
    return v;
}

// The label list is empty because the search rows are not meant for display. The map gives the
// base class the view, while the searches of this class take their rows from sqlVisao.
const Colunas::Vista &ColunasFicha::visao()
{
    static const Colunas::Vista v = ConsultaRelatorio::comRotulos(QStringLiteral("fichaAlunoVisao"),
        ConsultaRelatorio::fonte(QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001")), {});
    return v;
}

// The sources are made unopened so that the loop decides the order. Opened by their own
// constructors they would follow member order, with all of FPaginas, guardians included, before
// FQueryMatricula.
TEntityRelatorioFichaCadastrAlunos::TEntityRelatorioFichaCadastrAlunos()
    : TEntityRelatorio(ColunasFicha::visao(), {}, false),
      FPaginas(ColunasFicha::alunos(), ColunasFicha::responsaveis(), false),
      FQueryMatricula(ColunasFicha::matriculas(), QStringLiteral("ID_ALUNO"), false)
{
    // In the sheet's order of pages.
    for (FonteFicha *fonte : {&FPaginas.aluno, &FQueryMatricula, &FPaginas.responsaveis, &FPaginas.turmas,
             &FPaginas.modulos, &FPaginas.materiais})
        fonte->selecionar(0);
    // The search dataset opens on enrolment 0 through the same join the later searches use, so it
    // has their columns, MATRICULAS included, before the first search.
    selecionar(sqlVisao(QStringLiteral("MATRICULAS = :valor"), true, false), {{QStringLiteral("valor"), 0}});
}

std::shared_ptr<iRelatorioFichaCadastroAluno> TEntityRelatorioFichaCadastrAlunos::New()
{
    return std::make_shared<TEntityRelatorioFichaCadastrAlunos>();
}

// The condition applies outside the derived table V, so it can name only V's columns: there ID is
// the student's and the enrolment's number is MATRICULAS. It enters the text as it stands, so
// callers must quote names and bind values. naMatricula has to match the table the condition's
// column comes from, or the "+ 0" blocks the very lookup the join needs. For "MATRICULAS =
// :valor", true, false the join is A.ID = M.ID_ALUNO + 0 and no order by follows.
QString TEntityRelatorioFichaCadastrAlunos::sqlVisao(const QString &condicao, bool naMatricula, bool ordenar)
{
    // The view's rows through an inner join (its outer join walks every
    // student first). The table the condition names leads through its own
    // index: the join's other side is written so no index of the leading
    // table serves it ("+ 0"), whatever statistics the engine has or lacks.
    const QString juncao =
        naMatricula ? QStringLiteral("A.ID = M.ID_ALUNO + 0") : QStringLiteral("M.ID_ALUNO = A.ID + 0");
    // In enrolment order (sorting only the rows found: the expression keeps
    // the engine from walking the enrolments' key to find them), so the
    // first row of a student with several is the oldest enrolment; one
    // enrolment by its number needs no order.
    return QStringLiteral("select * from (select A.ID, A.NOME, A.CPF, A.RG, M.ID as MATRICULAS, "
                          "M.SITAUCAO_MATRICULA, M.ID_PACOTE from MATRICULA M join CADASTRO_ALUNO A on ")
        + juncao + QStringLiteral(") V where ") + condicao
        + (ordenar ? QStringLiteral(" order by MATRICULAS + 0") : QString());
}

// FCampo must be set beforehand. An empty one throws before any query runs, so the rows of the
// previous search stay.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::sqlPesquisa()
{
    if (FCampo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params;
    // MATRICULAS is only an alias made in sqlVisao; condicaoPrefixo is given the real table and
    // column behind it, MATRICULA and ID. Any other field is taken as a column of CADASTRO_ALUNO
    // under its own name.
    const QString tabela =
        FCampo == QLatin1String("MATRICULAS") ? QStringLiteral("MATRICULA") : QStringLiteral("CADASTRO_ALUNO");
    const QString coluna = FCampo == QLatin1String("MATRICULAS") ? QStringLiteral("ID") : FCampo;
    QString condicao = TclasseQuery::condicaoPrefixo(tabela, coluna, FValor, params);
    // The condition came back naming ID, which in V is the student's code, so it is renamed to
    // MATRICULAS; otherwise a search by enrolment number would match students. The word boundaries
    // leave longer names such as ID_ALUNO alone, since an underscore counts as part of a word.
    if (coluna != FCampo)
        condicao.replace(QRegularExpression(QStringLiteral("\\bID\\b")), FCampo);
    // coluna differs from FCampo only for MATRICULAS, so the comparison doubles as the naMatricula
    // flag. params was filled by condicaoPrefixo and must be passed with the condition it belongs
    // to.
    selecionar(sqlVisao(condicao, coluna != FCampo, true), params);
    return *this;
}

// Matches the whole value by equality, where sqlPesquisa matches by prefix. A search by enrolment
// number goes unsorted; one by a student's field can find several enrolments and is sorted.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::sqlPesquisaEstatica()
{
    if (FCampo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    const bool naMatricula = FCampo == QLatin1String("MATRICULAS");
    selecionar(sqlVisao(TclasseQuery::identificador(FCampo) + QStringLiteral(" = :valor"), naMatricula, !naMatricula),
        {{QStringLiteral("valor"), FValor}});
    return *this;
}

// value must not be null here, unlike the models given to the page listings, which
// FonteFicha::listar checks.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarGrid(GridModel *value)
{
    // The search's rows feed the pages; no grid shows them.
    value->setDataSet(&dados());
    return *this;
}

// codigo is the ID of a search row. Each selector reruns one page's query and leaves the others as
// they were, so after moving to another row the caller has to select every page again.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarAlunos(int codigo)
{
    FPaginas.aluno.selecionar(codigo);
    return *this;
}

// Despite its name, matricula is compared with ID_ALUNO: pass the student's code, and the page
// gets all of that student's enrolments.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarMatriculas(int matricula)
{
    FQueryMatricula.selecionar(matricula);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarResponsaveis(int codigo)
{
    FPaginas.responsaveis.selecionar(codigo);
    return *this;
}

// Takes the enrolment's number (MATRICULAS in the search row), as do the modules and the
// materials; the student's code would select by the wrong key.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarTurmas(int matricula)
{
    FPaginas.turmas.selecionar(matricula);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarModulos(int matriculas)
{
    FPaginas.modulos.selecionar(matriculas);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::selecionarMateriais(int matricula)
{
    FPaginas.materiais.selecionar(matricula);
    return *this;
}

// The constructor has already run a select on 0 for every page, so listing before selecting shows
// a page without rows. Listing never changes which record is selected.
iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarAlunos(GridModel *DataSource)
{
    FPaginas.aluno.listar(DataSource);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarMatriculas(GridModel *DataSource)
{
    FQueryMatricula.listar(DataSource);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarResponsaveis(GridModel *DataSource)
{
    FPaginas.responsaveis.listar(DataSource);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listaTurmas(GridModel *DataSource)
{
    FPaginas.turmas.listar(DataSource);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarModulos(GridModel *DataSource)
{
    FPaginas.modulos.listar(DataSource);
    return *this;
}

iRelatorioFichaCadastroAluno &TEntityRelatorioFichaCadastrAlunos::listarMateriais(GridModel *DataSource)
{
    FPaginas.materiais.listar(DataSource);
    return *this;
}

// One statement for each direction of the join, the first unsorted and the second sorted. The base
// class's list is replaced here, not extended, since these searches do not use its statements.
QStringList TEntityRelatorioFichaCadastrAlunos::sentencas() const
{
    return {sqlVisao(QStringLiteral("MATRICULAS = :valor"), true, false),
        sqlVisao(QStringLiteral("NOME starting with :p"), false, true)};
}
