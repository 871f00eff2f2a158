/*
 * Works out a student's average for a period and fills the record that holds it. The path is
 * selecionarAvaliacoes, which opens the marks of one enrolment, period and course, then
 * calcularMedia, which averages them by the settings read at construction, then arpovado, which
 * turns the average into a situation. These steps share the open marks, FConfiguracao and
 * FMediaObtida, so their order matters. verificarMedia tells whether such a record already exists,
 * and the setters fill the columns, refusing a value that does not fit where they check it.
 */
#include "Classe.Media.Alunos.h"
#include "Classe.Entity.Cadastrar.Avaliacaoes.Aluno.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "GridModel.h"
#include "Money.h"
#include "Numero.Notas.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

// Columns made through oculta stay out of the grid; the ones written out in full are those it
// shows. NOME_ALUNO names the type Colunas::Coluna because a member function is called on it,
// which a bare brace list does not allow.
const Colunas::Tabela &TClasseEntityMediaAluno::colunas()
{
    using FT = FieldType;
    auto oculta = [](const char *nome, FT tipo, const char *rotulo, int tamanho = 0) {
        // Column names are plain ASCII, but the labels have accents and must be read as UTF-8:
        // read as Latin-1, the two bytes of the "í" in Matrícula would show as two characters.
        return Colunas::Coluna{.nome = QString::fromLatin1(nome),
            .tipo = tipo,
            .tamanho = tamanho,
            .rotulo = QString::fromUtf8(rotulo),
            .visivel = false};
    };
    static const Colunas::Tabela tabela(QStringLiteral("MEDIA_ALUNO"),
        {
            oculta("ID", FT::Integer, "Código"),
            oculta("ID_ALUNO", FT::Integer, "Cód. Aluno"),
            oculta("MATRICULA", FT::Integer, "Matrícula"),
            Colunas::Coluna{.nome = QStringLiteral("NOME_ALUNO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Nome do aluno"),
                .largura = 30}
                .emMaiusculas(),
            oculta("ID_CURSO", FT::Integer, "Cód. Curso"),
            {.nome = QStringLiteral("CURSO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Curso"),
                .largura = 20},
            oculta("ID_PACOTE", FT::Integer, "Cód. Pacote"),
            oculta("PACOTE", FT::String, "Pacote", 100),
            oculta("BIMESTRE", FT::String, "Bimestre", 50),
            {.nome = QStringLiteral("MEDIA"), .tipo = FT::Float, .rotulo = QStringLiteral("Média")},
            {.nome = QStringLiteral("RECUPERACAO"), .tipo = FT::Float, .rotulo = QStringLiteral("Recuperação")},
            {.nome = QStringLiteral("SEGUNDA_CHANCE"), .tipo = FT::Float, .rotulo = QStringLiteral("Segunda chance")},
            {.nome = QStringLiteral("MEDIA_FINAL"), .tipo = FT::Float, .rotulo = QStringLiteral("Média final")},
            {.nome = QStringLiteral("SITUACAO"),
                .tipo = FT::String,
                .tamanho = 30,
                .rotulo = QStringLiteral("Situação")},
            oculta("ID_PROFESSOR", FT::Integer, "Cód. Professor"),
            oculta("PROFESSOR", FT::String, "Professor(a)", 100),
            oculta("ID_FUNCIONARIO", FT::Integer, "Cód. Funcionário"),
            oculta("FUNCIONARIO", FT::String, "Funcionário", 100),
            oculta("OBS", FT::String, "Observação", 200),
        },
        {QStringLiteral("NOME_ALUNO"), QStringLiteral("CURSO"), QStringLiteral("MEDIA"), QStringLiteral("MEDIA_FINAL"),
            QStringLiteral("SITUACAO")});
    return tabela;
}

// One column is listed, although selecionarModulos fetches whole rows: the other fields stay in
// the data set for code that reads them.
const Colunas::Vista &TClasseEntityMediaAluno::vistaModulos()
{
    static const Colunas::Vista v(QStringLiteral("mediaModulos"), QStringLiteral("MATRICULA_MODULO"),
        {{.coluna = QStringLiteral("MODULO"), .rotulo = QStringLiteral("Curso / Modulo")}});
    return v;
}

// Built on the marks entity's own column set and not on a table name, so a change to those columns
// reaches this view as well. SITUACAO is given no label or width here.
const Colunas::Vista &TClasseEntityMediaAluno::vistaAvaliacoes()
{
    static const Colunas::Vista v(QStringLiteral("mediaAvaliacoes"), TClasseEntityAvaliacoesAluno::colunas(),
        {{.coluna = QStringLiteral("CURSO"), .rotulo = QStringLiteral("Curso"), .largura = 25},
            {.coluna = QStringLiteral("AVALIACAO"), .rotulo = QStringLiteral("Avaliação"), .largura = 20},
            {.coluna = QStringLiteral("NOTA"), .rotulo = QStringLiteral("Nota"), .largura = 15},
            {.coluna = QStringLiteral("BIMESTRE"), .rotulo = QStringLiteral("Bimestre"), .largura = 30},
            {.coluna = QStringLiteral("SITUACAO")}});
    return v;
}

TClasseEntityMediaAluno::TClasseEntityMediaAluno()
    : TEntidadeCadastro(colunas()),
      FQueryModulos(std::make_unique<SqlDataSet>()),
      FQueryAvaliacoes(std::make_unique<SqlDataSet>())
{
    // The observation has no setter: every row keeps it empty.
    definirPadrao(QStringLiteral("OBS"), QString());
    // The settings in force when the window opened: the newest row.
    SqlDataSet config;
    // Read once for the life of the object: a change to the settings while the window is open does
    // not alter its averages.
    config.setSQL(
        QStringLiteral("select first 1 MEDIA_APROVACAO, SOMAR, DIVIDIR_POR from CONFIG_NOTAS order by ID desc"));
    config.open();
    // With no settings row FConfiguracao stays empty, a case that calcularMedia hands on to the
    // rule and arpovado handles with a pass mark of 0.
    if (!config.isEmpty())
        FConfiguracao = RegraMedia::Configuracao{config.fieldByName(Tab::CONFIG_NOTAS::MEDIA_APROVACAO).asFloat(),
            config.fieldByName(Tab::CONFIG_NOTAS::SOMAR).asString(),
            config.fieldByName(Tab::CONFIG_NOTAS::DIVIDIR_POR).asFloat()};
    config.close();
    // Opens both lists with 0 as the enrolment before one is chosen, so the data sets are open and
    // labelled from the start. There is no grid yet, hence the null.
    selecionarModulos(nullptr, 0);
    selecionarAvaliacoes(0, QString(), 0);
}

// Defaulted here, where SqlDataSet is a complete type, which the unique_ptr members need in order
// to delete it.
TClasseEntityMediaAluno::~TClasseEntityMediaAluno() = default;

std::shared_ptr<iMediaAlunos> TClasseEntityMediaAluno::New() { return std::make_shared<TClasseEntityMediaAluno>(); }

iMediaAlunos &TClasseEntityMediaAluno::getID(int value)
{
    FID = value;
    return *this;
}

// Two refusals with two messages: a box that is empty or holds blanks asks for a student, while a
// text such as "abc" gets past this test and is refused as an invalid code by exigirInteiro.
iMediaAlunos &TClasseEntityMediaAluno::getID_ALUNO(QLineEdit *value)
{
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um aluno para as médias"), value);
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe um código do aluno valido"));
}

iMediaAlunos &TClasseEntityMediaAluno::getID_ALUNO(int value)
{
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe  o aluno para a média"));
}

iMediaAlunos &TClasseEntityMediaAluno::getMATRICULA(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"));
}

iMediaAlunos &TClasseEntityMediaAluno::getNOME_ALUNO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Informe o Nome do aluno"));
}

iMediaAlunos &TClasseEntityMediaAluno::getID_CURSO(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o código do curso"));
}

iMediaAlunos &TClasseEntityMediaAluno::getID_CURSO(int value)
{
    return exigirCodigo(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o cursos"));
}

iMediaAlunos &TClasseEntityMediaAluno::getCURSO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("CURSO"), value, QStringLiteral("ERRO! Informe o Curso / Modulo do aluno"));
}

iMediaAlunos &TClasseEntityMediaAluno::getCURSO(const QString &value)
{
    return exigirTexto(QStringLiteral("CURSO"), value, QStringLiteral("ERRO! Informe o Curso / Modulo do aluno"));
}

iMediaAlunos &TClasseEntityMediaAluno::getID_PACOTE(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("ID_PACOTE"), value, QStringLiteral("ERRO! Informe um código do pacote valido"));
}

// The number form has no check and passes on even 0, while the text form insists on an integer.
iMediaAlunos &TClasseEntityMediaAluno::getID_PACOTE(int value) { return definir(QStringLiteral("ID_PACOTE"), value); }

iMediaAlunos &TClasseEntityMediaAluno::getPACOTE(QLineEdit *value)
{
    return definir(QStringLiteral("PACOTE"), Cadastro::texto(value));
}

iMediaAlunos &TClasseEntityMediaAluno::getPACOTE(const QString &value)
{
    return definir(QStringLiteral("PACOTE"), value);
}

iMediaAlunos &TClasseEntityMediaAluno::getBIMESTRE(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("BIMESTRE"), value, QStringLiteral("ERRO! Informe o Bimstre do aluno"));
}

// Shared by the four mark and average setters. It asks that the text be a number and no more; the
// range is left to naFaixa, which the averages skip.
iMediaAlunos &TClasseEntityMediaAluno::nota(QLineEdit *value, const QString &coluna, const QString &mensagem)
{
    // An empty box is no number: the operator types 0 for no mark.
    double v = 0;
    if (!NumeroNotas::ler(Cadastro::texto(value), &v))
        Recusa::erro(mensagem, value);
    return definir(coluna, v);
}

iMediaAlunos &TClasseEntityMediaAluno::getMEDIA(QLineEdit *value)
{
    return nota(value, QStringLiteral("MEDIA"), QStringLiteral("ERRO! Informe um valor valido para média do aluno"));
}

// The order counts: nota refuses a text that is no number, and naFaixa relies on that. For "-1"
// nota accepts the number and naFaixa then refuses it.
iMediaAlunos &TClasseEntityMediaAluno::getRECUPERACAO(QLineEdit *value)
{
    nota(value, QStringLiteral("RECUPERACAO"), QStringLiteral("ERRO! Informe um valor de Recuperação valido"));
    return naFaixa(value, QStringLiteral("Recuperação"));
}

iMediaAlunos &TClasseEntityMediaAluno::getSEGUNDA_CHANCE(QLineEdit *value)
{
    nota(value, QStringLiteral("SEGUNDA_CHANCE"), QStringLiteral("ERRO! Informe um valor da Segunda chance valido"));
    return naFaixa(value, QStringLiteral("Segunda chance"));
}

// The make-up and second-chance marks are marks: between 0 and the highest.
// (The averages are worked out from the marks and, when the settings add a
// period's marks, may lie above it.)
iMediaAlunos &TClasseEntityMediaAluno::naFaixa(QLineEdit *value, const QString &campo)
{
    double v = 0;
    // The result of ler is not looked at, because nota has already read the same text with
    // success. Called without nota first, this method could let an unreadable text through as the
    // initial 0.
    NumeroNotas::ler(Cadastro::texto(value), &v);
    if (!NumeroNotas::notaValida(v))
        Recusa::erro(NumeroNotas::foraDaFaixa(campo), value);
    return *this;
}

iMediaAlunos &TClasseEntityMediaAluno::getMEDIA_FINAL(QLineEdit *value)
{
    return nota(value, QStringLiteral("MEDIA_FINAL"), QStringLiteral("ERRO! Informe um Média final valida"));
}

// A null box counts as an empty text and is refused. The text is stored as the box shows it,
// without trimming.
iMediaAlunos &TClasseEntityMediaAluno::getSITUACAO(QComboBox *value)
{
    const QString texto = value ? value->currentText() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a Situação do aluno"), value);
    return definir(QStringLiteral("SITUACAO"), texto);
}

iMediaAlunos &TClasseEntityMediaAluno::getID_PROFESSOR(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("ID_PROFESSOR"), value, QStringLiteral("ERRO! Informe um código para o professor valido"));
}

// No check here either: a 0 goes through to definir, whereas the text form requires an integer.
iMediaAlunos &TClasseEntityMediaAluno::getID_PROFESSOR(int value)
{
    return definir(QStringLiteral("ID_PROFESSOR"), value);
}

iMediaAlunos &TClasseEntityMediaAluno::getPROFESSOR(QLineEdit *value)
{
    return definir(QStringLiteral("PROFESSOR"), Cadastro::texto(value));
}

// The box is not read and the record is left alone; returning itself lets a chain of setters pass
// through.
iMediaAlunos &TClasseEntityMediaAluno::getID_FUNCIONARIO(QLineEdit *) { return *this; }

iMediaAlunos &TClasseEntityMediaAluno::getFUNCIONARIO(QLineEdit *) { return *this; }

// Looks for a saved average of the same enrolment, module and period, and remembers its ID. The
// module is compared with ID_CURSO, the column the course setters fill.
bool TClasseEntityMediaAluno::verificarMedia(int matricula, int modulo, const QString &bimestre)
{
    const QVariant id = Database::scalar(
        QStringLiteral("select first 1 ID from MEDIA_ALUNO where MATRICULA = :m and ID_CURSO = :c and BIMESTRE = :b"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("c"), modulo}, {QStringLiteral("b"), bimestre}});
    // Overwritten at each call, so a miss also clears an earlier find: a row with ID 57 gives 57
    // and true, no row gives 0 and false.
    FIdMedia = id.isNull() ? 0 : id.toInt();
    return FIdMedia != 0;
}

// Reuses one data set for each enrolment. It is closed before the SQL changes, and the parameter
// is set between setSQL and open because the query runs with the value it has then. A null grid is
// allowed.
iMediaAlunos &TClasseEntityMediaAluno::selecionarModulos(GridModel *dataSource, int matricula)
{
    SqlDataSet &ds = *FQueryModulos;
    ds.close();
    ds.setSQL(QStringLiteral("select * from MATRICULA_MODULO where ID_MATRICULA = :m order by ID"));
    ds.setParam(QStringLiteral("m"), matricula);
    ds.open();
    vistaModulos().rotular(ds);
    if (dataSource)
        dataSource->setDataSet(&ds);
    return *this;
}

// Adds to the box without clearing it, so a second call repeats the periods. The box must not be
// null.
iMediaAlunos &TClasseEntityMediaAluno::selecionarBimestre(QComboBox *value)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select BIMESTRE from BIMESTRE order by ID desc"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        value->addItem(ds.fieldByName(Tab::BIMESTRE::BIMESTRE).asString());
    ds.close();
    // Selects the first item of the whole box: the period with the highest ID if the box came in
    // empty, otherwise the item that was already first. With no items, -1 means no selection.
    value->setCurrentIndex(value->count() > 0 ? 0 : -1);
    return *this;
}

// The three values together pick the marks that calcularMedia will average, so it has to run again
// when one of them changes. It takes no grid; listarAvaliacoes does that part.
iMediaAlunos &TClasseEntityMediaAluno::selecionarAvaliacoes(int matricula, const QString &bimestre, int curso)
{
    SqlDataSet &ds = *FQueryAvaliacoes;
    ds.close();
    ds.setSQL(QStringLiteral(
        "select * from AVALIACOES where MATRICULA = :m and BIMESTRE = :b and ID_CURSO = :c order by ID"));
    ds.setParam(QStringLiteral("m"), matricula);
    ds.setParam(QStringLiteral("b"), bimestre);
    ds.setParam(QStringLiteral("c"), curso);
    ds.open();
    vistaAvaliacoes().rotular(ds);
    // Set after open, so FBusca describes the marks that are loaded and not a search that failed
    // by throwing.
    FBusca = {matricula, bimestre, curso};
    return *this;
}

// Runs no query: it shows what selecionarAvaliacoes last opened. The grid gets a raw pointer to a
// data set this object owns, so the object has to outlive the grid's use of it. The grid must not
// be null.
iMediaAlunos &TClasseEntityMediaAluno::listarAvaliacoes(GridModel *dataSource)
{
    dataSource->setDataSet(FQueryAvaliacoes.get());
    return *this;
}

// Needs the marks opened by selecionarAvaliacoes. It walks the list and leaves its result in
// FMediaObtida for arpovado; nothing is written to the record here.
iMediaAlunos &TClasseEntityMediaAluno::calcularMedia()
{
    SqlDataSet &ds = *FQueryAvaliacoes;
    QList<double> notas;
    for (ds.first(); !ds.eof(); ds.next())
        notas << ds.fieldByName(Tab::AVALIACOES::NOTA).asMoney().toDouble();
    // The list stays on its last mark, whose period and teacher the window shows.
    ds.last();
    // The rule gets the bare marks, for example 7, 8 and 9 as a list of three, and the settings,
    // which may be missing. An empty result means that no average could be made, and is refused.
    const std::optional<double> media = RegraMedia::media(notas, FConfiguracao);
    if (!media)
        Recusa::erro(QStringLiteral("ERRO! Informe as configurações de notas antes de calcular a média"));
    // Reached with a real average alone, so a refused calculation keeps the previous value.
    FMediaObtida = *media;
    return *this;
}

// Judges the average left by the last calcularMedia, so that has to run first; after a new choice
// of marks the answer is still about the old ones until it does.
QString TClasseEntityMediaAluno::arpovado()
{
    // The pass mark is also kept in FMediaAprovacao, so the member matches the situation returned.
    FMediaAprovacao = FConfiguracao ? FConfiguracao->mediaAprovacao : 0;
    return RegraMedia::situacao(FMediaObtida, FMediaAprovacao);
}
