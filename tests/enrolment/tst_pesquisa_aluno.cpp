// The student quick search and the student-and-enrolment lookup window.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Database.h"
#include "DataSet.h"
#include "Errors.h"
#include "Firebird.h"
#include "Form.Localizar.Aluno.Matricula.h"
#include "GridModel.h"
#include "Pedacos.Nomes.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <algorithm>
#include <limits>

namespace {

// Names as the school keeps them, some alike but for accents or signs.
const QStringList kTodos{
    "50% OFF", "A_B", "ÁÉÍ LIMA", "AEIOU COSTA", "ANA JOÃO", "AXB", "JOAO PEDRO", "JOÃO SILVA", "O'BRIEN"};

int aluno(const QString &nome, const QString &cpf = QString())
{
    TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, CPF) values "
                                      "(next value for GEN_CADASTRO_ALUNO_ID, '%1', '%2')")
                           .arg(QString(nome).replace(QLatin1Char('\''), QStringLiteral("''")), cpf));
    return SqlDataSet::scalar(QStringLiteral("select max(ID) from CADASTRO_ALUNO")).toInt();
}

int matricula(int idAluno, const QString &situacao = QStringLiteral("ATIVA"))
{
    TestDatabase::exec(
        QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                       "select next value for GEN_MATRICULA_ID, ID, NOME, '%2' from CADASTRO_ALUNO where ID = %1")
            .arg(idAluno)
            .arg(situacao));
    return SqlDataSet::scalar(QStringLiteral("select max(ID) from MATRICULA")).toInt();
}

void responsavel(int idAluno, const QString &nome)
{
    TestDatabase::exec(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME) values "
                                      "(next value for GEN_RESPONSAVEL_ALUNO_ID, %1, '%2')")
                           .arg(idAluno)
                           .arg(QString(nome).replace(QLatin1Char('\''), QStringLiteral("''"))));
}

QStringList coluna(DataSet &ds, const QString &campo)
{
    QStringList valores;
    for (ds.first(); !ds.eof(); ds.next())
        valores << ds.fieldByName(campo).asString();
    return valores;
}

QStringList buscar(const QString &campo, const QString &texto)
{
    auto pesquisa = TEntityPesquisarAluno::New();
    pesquisa->getCampo(campo).getValor(texto).sqlPesquiar();
    return coluna(pesquisa->dados(), campo);
}

void pesquisarNaJanela(TFormLocalizarAlunoMatricula &janela, const QString &item, const QString &texto)
{
    janela.cbPesquisar->setCurrentText(item);
    janela.SearchBox1->setText(texto);
    QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
}

void clicarLinha(QTableView *grade, int linha, bool duplo = false)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    if (duplo)
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// Types the text a character at a time, as a keyboard does (accented
// letters included, which QTest::keyClicks cannot send).
void teclar(QWidget *campo, const QString &texto)
{
    campo->setFocus();
    for (const QChar c : texto) {
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &solta);
    }
}

// The distinct values of a column, sorted: a search's rows repeat a
// student once per enrolment or guardian.
QStringList nomes(DataSet &ds, const QString &campo)
{
    QStringList r = coluna(ds, campo);
    r.removeDuplicates();
    r.sort();
    return r;
}

// The engine's plan for the statement a list last ran.
QString planoDe(DataSet *ds)
{
    auto *sql = dynamic_cast<SqlDataSet *>(ds);
    if (!sql)
        return {};
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    Fb::Comando c(t, sql->sql(), sql->params());
    return c.plano();
}

// Today's search written plainly: every row of the quick search's view whose
// column holds the text anywhere, as "student|enrolment|guardian", sorted.
QStringList pelaLike(const QString &campo, const QString &texto)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("SELECT ID, MATRICULA, ID_RESPONSAVEL FROM V_ALUNO_MATR_RESP3 WHERE ") + campo
        + QStringLiteral(" LIKE :V ESCAPE '\\'"));
    ds.setParam(QStringLiteral("V"), TclasseQuery::padraoContem(Colunas::maiusculas(texto)));
    ds.open();
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.field(0).asString() + u'|' + ds.field(1).asString() + u'|' + ds.field(2).asString();
    linhas.sort();
    return linhas;
}

// The quick search's rows the same way, checked newest student first; and
// whether it reached them by the students' key (the candidates the pieces
// gave) instead of walking every student newest first.
QStringList pelaPesquisa(const QString &campo, const QString &texto, bool *porPedacos)
{
    auto pesquisa = TEntityPesquisarAluno::New();
    pesquisa->getCampo(campo).getValor(texto).sqlPesquiar();
    const QString plano = planoDe(&pesquisa->dados());
    *porPedacos = !plano.contains(QStringLiteral("ORDER DESC_CADASTRO_ALUNO"));
    if (*porPedacos && plano.contains(QStringLiteral("NATURAL")))
        return {plano};
    DataSet &ds = pesquisa->dados();
    QStringList linhas;
    int anteriorId = std::numeric_limits<int>::max();
    for (ds.first(); !ds.eof(); ds.next()) {
        const int id = ds.fieldByName(QStringLiteral("ID")).asInteger();
        if (id > anteriorId)
            return {QStringLiteral("not newest first")};
        anteriorId = id;
        linhas << QString::number(id) + u'|' + ds.fieldByName(QStringLiteral("MATRICULA")).asString() + u'|'
                + ds.fieldByName(QStringLiteral("ID_RESPONSAVEL")).asString();
    }
    linhas.sort();
    return linhas;
}

// The first screen of a sorted list of "student|enrolment|guardian" rows:
// the newest 100 students' rows, sorted again.
QStringList primeiraTela(QStringList linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(),
        [](const QString &a, const QString &b) { return a.section(u'|', 0, 0).toInt() > b.section(u'|', 0, 0).toInt(); });
    linhas = linhas.mid(0, 100);
    linhas.sort();
    return linhas;
}

QSet<int> idsDe(const QString &sql, const QVariantHash &params = {})
{
    SqlDataSet ds;
    ds.setSQL(sql);
    for (auto i = params.begin(); i != params.end(); ++i)
        ds.setParam(i.key(), i.value());
    ds.open();
    QSet<int> ids;
    for (ds.first(); !ds.eof(); ds.next())
        ids << ds.field(0).asInteger();
    return ids;
}

QString tabelaDe(PedacosNomes::Origem origem)
{
    return origem == PedacosNomes::Origem::Aluno ? QStringLiteral("CADASTRO_ALUNO") : QStringLiteral("RESPONSAVEL_ALUNO");
}

// The rows whose name holds the text, by the plain LIKE.
QSet<int> idsPelaLike(PedacosNomes::Origem origem, const QString &texto)
{
    return idsDe(QStringLiteral("select ID from %1 where NOME like :V escape '\\'").arg(tabelaDe(origem)),
        {{QStringLiteral("V"), TclasseQuery::padraoContem(Colunas::maiusculas(texto))}});
}

// The rows whose name holds every three letters of the text, each looked
// for in the name itself.
QSet<int> idsComOsPedacos(PedacosNomes::Origem origem, const QString &texto)
{
    QString sql = QStringLiteral("select ID from %1 where 1 = 1").arg(tabelaDe(origem));
    QVariantHash params;
    const QStringList pedacos = PedacosNomes::pedacos(Colunas::maiusculas(texto));
    for (qsizetype i = 0; i < pedacos.size(); ++i) {
        sql += QStringLiteral(" and position(cast(:p%1 as varchar(3)) in NOME) > 0").arg(i);
        params.insert(QStringLiteral("p%1").arg(i), pedacos.at(i));
    }
    return idsDe(sql, params);
}

// Every junction the tables hold, as "origin|row|JUNCTION", and the same
// worked out again from the names themselves.
QStringList juncoesGuardadas()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ORIGEM, ID_LINHA, JUNCAO from JUNCOES_NOMES"));
    ds.open();
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.field(0).asString() + u'|' + ds.field(1).asString() + u'|' + ds.field(2).asString().toUpper();
    r.sort();
    return r;
}
QStringList juncoesDosNomes()
{
    QStringList r;
    for (const auto &[origem, tabela] : {std::pair{"A", "CADASTRO_ALUNO"}, std::pair{"R", "RESPONSAVEL_ALUNO"}}) {
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select ID, NOME from %1").arg(QLatin1String(tabela)));
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            for (const QString &j : PedacosNomes::juncoes(ds.field(1).asString()))
                r << QLatin1String(origem) + u'|' + ds.field(0).asString() + u'|' + j.toUpper();
    }
    r.sort();
    return r;
}

// 2 400 students, each word of their names in 1 000 of them or more (more
// than the pieces are counted to), some words together in fewer:
// "VIEIRA DIAS" in 200 (more than a first screen, and none of them among
// the newest 2 000 names), "COSTA LIMA" in none, "DIAS VIEIRA" in one. Each has a guardian of the
// same name.
void fazerMultidao();
void multidaoDeNomes()
{
    // Made once per test program (its triggers take most of a case's time)
    // and copied for every case that needs it, as the template is.
    static QTemporaryDir pasta;
    static int copias = 0;
    const QString modelo = pasta.filePath(QStringLiteral("multidao.fdb"));
    Database::Params params = Database::params();
    if (!QFile::exists(modelo)) {
        fazerMultidao();
        Database::closeThreadConnection();
        if (!QFile::copy(params.database, modelo))
            qFatal("could not keep the crowd's database");
    } else {
        Database::closeThreadConnection();
        params.database = pasta.filePath(QStringLiteral("caso-%1.fdb").arg(++copias));
        if (!QFile::copy(modelo, params.database))
            qFatal("could not copy the crowd's database");
        QFile::setPermissions(params.database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Database::configure(params);
    }
    Database::open();
}
void fazerMultidao()
{
    TestDatabase::exec(QStringLiteral(
        "execute block as declare i integer = 1; declare a integer; declare nome varchar(100); "
        "begin while (i <= 2400) do begin "
        "nome = trim(iif(mod(i, 2) = 0, 'ANA', 'JOÃO')) || iif(mod(i, 4) < 2, ' VIEIRA ' || "
        "trim(iif(i <= 400, 'DIAS', 'LIMA')), ' COSTA DIAS'); "
        "insert into CADASTRO_ALUNO (ID, NOME) values (next value for GEN_CADASTRO_ALUNO_ID, :nome) "
        "returning ID into :a; "
        "insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME) values (next value for GEN_RESPONSAVEL_ALUNO_ID, :a, "
        ":nome); "
        "i = i + 1; end "
        "insert into CADASTRO_ALUNO (ID, NOME) values (next value for GEN_CADASTRO_ALUNO_ID, 'PAULA DIAS VIEIRA'); "
        "end"));
}

} // namespace

class TestPesquisaAluno : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }

    void quickSearchFindsTheTextAnywhereNewestFirst_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        QTest::newRow("lower case, anywhere in the name") << "NOME_ALUNO"
                                                          << "mar" << QStringList{"ANA MARTINS", "MARIA SILVA"};
        QTest::newRow("a quote is a letter") << "NOME_ALUNO"
                                             << "d'á" << QStringList{"JOANA D'ÁVILA"};
        QTest::newRow("% is a percent sign") << "NOME_ALUNO"
                                             << "100%" << QStringList{"TURMA 100% NOITE"};
        QTest::newRow("_ is an underscore") << "NOME_ALUNO"
                                            << "O_P" << QStringList{"JOAO_PEDRO"};
        QTest::newRow("backslash is a backslash") << "NOME_ALUNO"
                                                  << "\\" << QStringList{"BARRA \\ INVERTIDA"};
        QTest::newRow("% alone lists everyone (the window's opening list)")
            << "NOME_ALUNO"
            << "%"
            << QStringList{"ANA MARTINS", "BARRA \\ INVERTIDA", "JOAO_PEDRO", "JOAOXPEDRO", "TURMA 100% NOITE",
                   "TURMA 100 NOITE", "JOANA D'ÁVILA", "MARIA SILVA"};
        QTest::newRow("nothing found") << "NOME_ALUNO"
                                       << "xyz" << QStringList{};
        QTest::newRow("digits inside the CPF") << "CPF_ALUNO"
                                               << "456" << QStringList{"123.456.789-00"};
    }
    void quickSearchFindsTheTextAnywhereNewestFirst()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        aluno(QStringLiteral("MARIA SILVA"), QStringLiteral("123.456.789-00"));
        aluno(QStringLiteral("JOANA D'ÁVILA"));
        aluno(QStringLiteral("TURMA 100 NOITE"));
        aluno(QStringLiteral("TURMA 100% NOITE"));
        aluno(QStringLiteral("JOAOXPEDRO"));
        aluno(QStringLiteral("JOAO_PEDRO"));
        aluno(QStringLiteral("BARRA \\ INVERTIDA"));
        aluno(QStringLiteral("ANA MARTINS"));
        QCOMPARE(buscar(campo, texto), achados);
    }

    void quickSearchListsEveryEnrolmentWithTheGuardian()
    {
        const int maria = aluno(QStringLiteral("MARIA"));
        responsavel(maria, QStringLiteral("JOSÉ"));
        const int m1 = matricula(maria);
        const int m2 = matricula(maria, QStringLiteral("Trancada"));
        aluno(QStringLiteral("MARCOS")); // no enrolment, no guardian
        auto pesquisa = TEntityPesquisarAluno::New();
        pesquisa->getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("MAR")).sqlPesquiar();
        DataSet &ds = pesquisa->dados();
        QCOMPARE(coluna(ds, QStringLiteral("NOME_ALUNO")), QStringList({"MARCOS", "MARIA", "MARIA"}));
        QStringList matriculas = coluna(ds, QStringLiteral("MATRICULA"));
        QCOMPARE(matriculas.first(), QString());
        QCOMPARE(QSet<QString>(matriculas.begin() + 1, matriculas.end()),
            QSet<QString>({QString::number(m1), QString::number(m2)}));
        QCOMPARE(coluna(ds, QStringLiteral("NOME_RESPONSAVEL")), QStringList({"", "JOSÉ", "JOSÉ"}));

        // The enrolment number is searched as text too.
        pesquisa->getCampo(QStringLiteral("MATRICULA")).getValor(QString::number(m2)).sqlPesquiar();
        QCOMPARE(coluna(ds, QStringLiteral("SITUACAO_MATRICULA")), QStringList({"Trancada"}));

        // Opened on one student: that enrolment only, though other numbers
        // hold its digits; without an enrolment, every one of the student's.
        const int marcos = SqlDataSet::scalar(QStringLiteral("select max(ID) from CADASTRO_ALUNO")).toInt();
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO) values (%1, %2, 'MARCOS')")
                               .arg(QString::number(m1) + QStringLiteral("0"))
                               .arg(marcos));
        pesquisa->sqlAluno(maria, m1);
        QCOMPARE(coluna(ds, QStringLiteral("MATRICULA")), QStringList{QString::number(m1)});
        pesquisa->sqlAluno(maria, 0);
        QCOMPARE(coluna(ds, QStringLiteral("MATRICULA")), (QStringList{QString::number(m2), QString::number(m1)}));
    }

    void quickSearchNeverListsMoreThan100()
    {
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < 150) do begin "
            "insert into CADASTRO_ALUNO (ID, NOME) values (next value for GEN_CADASTRO_ALUNO_ID, 'ALUNO ' || :i); "
            "i = i + 1; end end"));
        const int maior = SqlDataSet::scalar(QStringLiteral("select max(ID) from CADASTRO_ALUNO")).toInt();

        auto pesquisa = TEntityPesquisarAluno::New();
        DataSet &ds = pesquisa->dados();
        QCOMPARE(ds.recordCount(), 100); // on opening as well
        pesquisa->getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("ALUNO")).sqlPesquiar();
        QCOMPARE(ds.recordCount(), 100);
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), maior);
        ds.last();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), maior - 99);

        GridModel grade(nullptr);
        pesquisa->listarDataSource(&grade);
        QCOMPARE(grade.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Aluno"));
        QCOMPARE(grade.headerData(6, Qt::Horizontal).toString(), QStringLiteral("CPF do responsável"));
    }

    void quickSearchRefusesAnEmptyColumnOrValue_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("column") << ""
                                << "MAR"
                                << "ERRO! Informe por qual campo deseja pesquiar";
        QTest::newRow("value") << "NOME_ALUNO"
                               << ""
                               << "ERRO! Informe o valor que deseja pesquisar";
    }
    void quickSearchRefusesAnEmptyColumnOrValue()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        auto pesquisa = TEntityPesquisarAluno::New();
        QVERIFY_THROWS_EXCEPTION(EAbort, pesquisa->getCampo(campo).getValor(valor));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
    }

    void lookupPicksAStudentOrOneOfTheEnrolments()
    {
        const int maria = aluno(QStringLiteral("MARIA SILVA"));
        const int m1 = matricula(maria);
        const int m2 = matricula(maria);
        aluno(QStringLiteral("ANA MARTINS")); // MAR inside, not at the start
        responsavel(maria, QStringLiteral("JOSÉ SILVA"));

        {
            // By name: the names that begin with the text.
            TFormLocalizarAlunoMatricula janela;
            janela.show();
            QCOMPARE(janela.lblTitulo->text(), QStringLiteral("Localizar aluno"));
            QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Nome do aluno"));
            pesquisarNaJanela(janela, QStringLiteral("Nome do aluno"), QStringLiteral("mar"));
            QCOMPARE(coluna(*janela.DataSource1->dataSet(), QStringLiteral("NOME")), QStringList{"MARIA SILVA"});
            janela.sbSelecionar->click(); // no enrolment listed yet: nothing happens
            QVERIFY(janela.isVisible());

            clicarLinha(janela.DBGrid1, 0);
            QCOMPARE(coluna(*janela.DataSource2->dataSet(), QStringLiteral("ID")),
                QStringList({QString::number(m1), QString::number(m2)}));
            clicarLinha(janela.DBGrid2, 1);
            janela.sbSelecionar->click();
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.result(), int(QDialog::Accepted));
            QCOMPARE(janela.retornarCodigo(), maria);
            QCOMPARE(janela.retornarMatricula(), m2);
            QCOMPARE(janela.retornarNome(), QStringLiteral("MARIA SILVA"));
        }
        {
            // A double click on a student picks the student alone.
            TFormLocalizarAlunoMatricula janela;
            janela.show();
            pesquisarNaJanela(janela, QStringLiteral("Código do aluno"), QString::number(maria));
            clicarLinha(janela.DBGrid1, 0, true);
            QCOMPARE(janela.result(), int(QDialog::Accepted));
            QCOMPARE(janela.retornarCodigo(), maria);
            QCOMPARE(janela.retornarMatricula(), 0);
            QCOMPARE(janela.retornarNome(), QStringLiteral("MARIA SILVA"));
        }
        {
            // Found by the guardian: a double click picks nothing.
            TFormLocalizarAlunoMatricula janela;
            janela.show();
            pesquisarNaJanela(janela, QStringLiteral("Nome do responsável"), QStringLiteral("josé"));
            QCOMPARE(coluna(*janela.DataSource1->dataSet(), QStringLiteral("NOME")), QStringList{"MARIA SILVA"});
            clicarLinha(janela.DBGrid1, 0, true);
            QVERIFY(janela.isVisible());
            QCOMPARE(janela.retornarCodigo(), 0);
            janela.sbCancelar->click();
            QCOMPARE(janela.result(), int(QDialog::Rejected));
            QCOMPARE(janela.retornarCodigo(), 0);
            QCOMPARE(janela.retornarMatricula(), 0);
            QCOMPARE(janela.retornarNome(), QString());
        }
    }

    void lookupByEnrolmentNumber()
    {
        const int maria = aluno(QStringLiteral("MARIA SILVA"));
        matricula(maria);
        const int m2 = matricula(maria);
        ScriptedDialogs dialogs;
        TFormLocalizarAlunoMatricula janela;
        janela.show();

        pesquisarNaJanela(janela, QStringLiteral("Matrícula"), QString::number(m2 + 100));
        QVERIFY(janela.DataSource1->dataSet()->isEmpty());

        pesquisarNaJanela(janela, QStringLiteral("Matrícula"), QString::number(m2));
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        clicarLinha(janela.DBGrid1, 0); // lists no enrolments in this mode
        QCOMPARE(janela.DataSource2->dataSet(), nullptr);
        janela.sbSelecionar->click();
        QVERIFY(janela.isVisible());
        clicarLinha(janela.DBGrid1, 0, true);
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(janela.retornarCodigo(), maria);
        QCOMPARE(janela.retornarMatricula(), m2);
        QCOMPARE(janela.retornarNome(), QStringLiteral("MARIA SILVA"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void lookupBoxTakesWhatTheChosenColumnHolds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        const QString longo = QString(110, QLatin1Char('M'));
        QTest::newRow("student name") << "Nome do aluno" << longo << QString(100, QLatin1Char('M'));
        QTest::newRow("guardian name") << "Nome do responsável" << longo << QString(100, QLatin1Char('M'));
        QTest::newRow("CPF") << "CPF" << QString(30, QLatin1Char('1')) << QString(20, QLatin1Char('1'));
        QTest::newRow("student code") << "Código do aluno"
                                      << "12ab3"
                                      << "123";
        QTest::newRow("enrolment") << "Matrícula"
                                   << "x45"
                                   << "45";
    }
    void lookupBoxTakesWhatTheChosenColumnHolds()
    {
        QFETCH(QString, item);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        aluno(QStringLiteral("MARIA SILVA"), QStringLiteral("111"));
        ScriptedDialogs dialogs;
        TFormLocalizarAlunoMatricula janela;
        janela.show();
        janela.cbPesquisar->setCurrentText(item);
        janela.SearchBox1->setFocus();
        QTest::keyClicks(janela.SearchBox1, digitado);
        QCOMPARE(janela.SearchBox1->text(), fica);
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return); // a full box is searched, and finds nothing
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QVERIFY(janela.DataSource1->dataSet()->isEmpty());
    }

    void lookupWithoutAFieldChosen()
    {
        ScriptedDialogs dialogs;
        TFormLocalizarAlunoMatricula janela;
        janela.show();
        janela.cbPesquisar->setCurrentIndex(-1);
        janela.SearchBox1->setText(QStringLiteral("MARIA"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{"ERRO! Informe por qual campo deseja pesquisar"});
        QCOMPARE(janela.DataSource1->dataSet(), nullptr);
    }

    // However a name is typed (case, accents), every search finds it: the
    // value is upper-cased as the names are kept and the name columns
    // compare without regard to accents. Anything else is matched as typed.
    void namesAreFoundHoweverTyped_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("comecam"); // what a prefix search finds
        QTest::addColumn<QStringList>("contem"); // what the quick search finds
        // A text longer than the name column holds: the quick search and the
        // prefix search are refused naming the field; the box takes 100.
        QTest::addColumn<bool>("recusada");
        const QStringList joaos{"JOAO PEDRO", "JOÃO SILVA"};
        const QStringList comJoao{"ANA JOÃO", "JOAO PEDRO", "JOÃO SILVA"};
        QTest::newRow("joao") << "joao" << joaos << comJoao << false;
        QTest::newRow("JOAO") << "JOAO" << joaos << comJoao << false;
        QTest::newRow("João") << "João" << joaos << comJoao << false;
        QTest::newRow("JOÃO") << "JOÃO" << joaos << comJoao << false;
        QTest::newRow("accents only") << "ÁÉÍ" << QStringList{"AEIOU COSTA", "ÁÉÍ LIMA"}
                                      << QStringList{"AEIOU COSTA", "ÁÉÍ LIMA"} << false;
        QTest::newRow("% alone lists everyone") << "%" << kTodos << kTodos << false;
        QTest::newRow("% is a percent sign") << "50%" << QStringList{"50% OFF"} << QStringList{"50% OFF"} << false;
        QTest::newRow("_ alone is an underscore") << "_" << QStringList{} << QStringList{"A_B"} << false;
        QTest::newRow("_ is no wildcard") << "a_b" << QStringList{"A_B"} << QStringList{"A_B"} << false;
        QTest::newRow("a quote is a letter") << "o'b" << QStringList{"O'BRIEN"} << QStringList{"O'BRIEN"} << false;
        QTest::newRow("200 characters") << QString(200, QLatin1Char('j')) << QStringList{} << QStringList{} << true;
    }
    void namesAreFoundHoweverTyped()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, comecam);
        QFETCH(QStringList, contem);
        comecam.sort();
        contem.sort();
        for (const QString &nome : kTodos)
            matricula(aluno(nome));
        ScriptedDialogs dialogs;

        // The quick search (and the student window's search, the same
        // entity): the text anywhere in the name.
        QFETCH(bool, recusada);
        auto rapida = TEntityPesquisarAluno::New();
        auto cadastro = TClasseEntityCadastroAluno::New();
        if (recusada) {
            QVERIFY_THROWS_EXCEPTION(
                EAbort, rapida->getCampo(QStringLiteral("NOME_ALUNO")).getValor(texto).sqlPesquiar());
            QVERIFY_THROWS_EXCEPTION(EAbort, cadastro->getCampo(QStringLiteral("NOME")).getValor(texto).sqlPesquisa());
            QCOMPARE(dialogs.texts(),
                (QStringList{"ERRO! O texto pesquisado em Aluno tem mais de 100 caracteres.",
                    "ERRO! O texto pesquisado em Nome tem mais de 100 caracteres."}));
            dialogs.clear();
        } else {
            rapida->getCampo(QStringLiteral("NOME_ALUNO")).getValor(texto).sqlPesquiar();
            QCOMPARE(nomes(rapida->dados(), QStringLiteral("NOME_ALUNO")), contem);

            // A register's prefix search: the students' own.
            cadastro->getCampo(QStringLiteral("NOME")).getValor(texto).sqlPesquisa();
            QCOMPARE(nomes(cadastro->dados(), QStringLiteral("NOME")), comecam);
        }

        // The student lookup, typed into its box (which takes what the
        // name column holds).
        TFormLocalizarAlunoMatricula janela;
        janela.show();
        janela.cbPesquisar->setCurrentText(QStringLiteral("Nome do aluno"));
        teclar(janela.SearchBox1, texto);
        QCOMPARE(janela.SearchBox1->text().size(), std::min<qsizetype>(texto.size(), 100));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(nomes(*janela.DataSource1->dataSet(), QStringLiteral("NOME")), comecam);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A search by name reads the name's index, whatever the accents: the
    // column is never wrapped in a function.
    void theNameSearchReadsTheIndex_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("as stored") << "JOÃO";
        QTest::newRow("lower case, no accent") << "joao";
    }
    void theNameSearchReadsTheIndex()
    {
        QFETCH(QString, texto);
        for (const QString &nome : kTodos)
            matricula(aluno(nome));
        auto cadastro = TClasseEntityCadastroAluno::New();
        cadastro->getCampo(QStringLiteral("NOME")).getValor(texto).sqlPesquisa();
        const QString plano = planoDe(&cadastro->dados());
        QVERIFY2(plano.contains(QStringLiteral("CADASTRO_ALUNO_NOME")), qPrintable(plano));
        QVERIFY2(!plano.contains(QStringLiteral("NATURAL")), qPrintable(plano));

        TFormLocalizarAlunoMatricula janela;
        janela.show();
        pesquisarNaJanela(janela, QStringLiteral("Nome do aluno"), texto);
        QCOMPARE(janela.DataSource1->dataSet()->recordCount(), 2);
        const QString planoJanela = planoDe(janela.DataSource1->dataSet());
        QVERIFY2(planoJanela.contains(QStringLiteral("CADASTRO_ALUNO_NOME")), qPrintable(planoJanela));
    }

    // A text of three letters or more is looked for through the pieces of
    // the names, and finds exactly what the LIKE over every name finds: in
    // the students' names and the guardians', whatever the case and
    // accents typed, with pieces repeated, blanks and signs inside, and
    // still after names are changed and rows removed. One or two letters
    // are searched as they always were.
    void theSearchByPiecesFindsWhatTheLikeFinds_data()
    {
        QTest::addColumn<QString>("texto");
        // Whether the students' and the guardians' search go by the pieces.
        QTest::addColumn<bool>("porPedacos");
        QTest::addColumn<bool>("responsavelPorPedacos");
        // With the names of a crowd: every piece of the text in more names
        // than the pieces are counted to, while the words together are in
        // few names, in none, or in the other order.
        QTest::addColumn<bool>("multidao");
        for (const char *t : {"joão", "JOAO", "ana", "ANA ANA", "nan", "da s", "d'á", "-cl", "50%", "%_x", "xyz",
                 "silva ", " da ", "luiza", "JOSÉ", "ze z", "ÁLV", "eira dia", "EIRA DÍA", "lúcia oliveira dias",
                 "IRA VIE", "ia d'áv", "ana ana ana", "a d'ávila x"})
            QTest::newRow(t) << QString::fromUtf8(t) << true << true << false;
        for (const char *t : {"zé", "a", "xy"})
            QTest::newRow(t) << QString::fromUtf8(t) << false << false << false;
        // Common words, rare together; the same words but never together;
        // the other order; accents and case; repeated pieces; texts whose
        // words are together in many of the newest names (the plain search
        // then fills the first screen at once).
        for (const char *t : {"vieira dias", "VIEIRA DIAS", "costa lima", "ieira dia", "dias vieira", "ana ana",
                 "ANA VIEIRA DIAS", "joão costa lima", "joao vieira dias", "ana vieira lima"})
            QTest::newRow(t) << QString::fromUtf8(t) << true << true << true;
        for (const char *t : {"a d", "a vieira l"})
            QTest::newRow(t) << QString::fromUtf8(t) << false << false << true;
        // Two words side by side in 600 names, many of them the newest: the
        // students' first screen is their newest 100 matches, while the
        // guardians' search (which lists every match) goes the plain way.
        for (const char *t : {"joão costa", "COSTA DIAS"})
            QTest::newRow(t) << QString::fromUtf8(t) << true << false << true;
    }
    void theSearchByPiecesFindsWhatTheLikeFinds()
    {
        QFETCH(QString, texto);
        QFETCH(bool, porPedacos);
        QFETCH(bool, responsavelPorPedacos);
        QFETCH(bool, multidao);
        if (multidao)
            multidaoDeNomes();
        QMap<QString, int> ids;
        for (const char *nome : {"JOÃO DA SILVA", "joao pedro", "ANA ANA ANA", "ANANIAS", "Zé", "LÚCIA D'ÁVILA",
                 "MARIA-CLARA SOUZA", "ANDRÉ 50%_X", "SILVA", "  DA  ", "Lúcia Oliveira Dias", "SILVIA VIEIRA"})
            ids.insert(QString::fromUtf8(nome), aluno(QString::fromUtf8(nome)));
        matricula(ids.value(QStringLiteral("ANA ANA ANA")));
        matricula(ids.value(QStringLiteral("ANA ANA ANA")), QStringLiteral("Trancada"));
        matricula(ids.value(QStringLiteral("SILVA")));
        responsavel(ids.value(QStringLiteral("Zé")), QStringLiteral("MARIA JOSÉ"));
        responsavel(ids.value(QStringLiteral("Zé")), QStringLiteral("Ana Luíza"));
        responsavel(ids.value(QStringLiteral("ANANIAS")), QStringLiteral("JOSÉ DA SILVA"));
        responsavel(ids.value(QStringLiteral("SILVA")), QStringLiteral("Pedro Oliveira Días"));
        responsavel(ids.value(QStringLiteral("SILVA")), QStringLiteral("ANA LÚCIA D'ÁVILA X"));
        const auto conferir = [&](const char *quando) {
            for (const char *campo : {"NOME_ALUNO", "NOME_RESPONSAVEL"}) {
                bool lidos = false;
                const QString c = QString::fromLatin1(campo);
                const QStringList achados = pelaPesquisa(c, texto, &lidos);
                const QStringList esperados = primeiraTela(pelaLike(c, texto));
                QVERIFY2(achados == esperados,
                    qPrintable(QStringLiteral("%1, %2: %3 / %4")
                                   .arg(QLatin1String(quando), c, achados.join(u' '), esperados.join(u' '))));
                QCOMPARE(lidos, c == QLatin1String("NOME_ALUNO") ? porPedacos : responsavelPorPedacos);
                // The rows handed to the search's own statement: every row
                // the LIKE finds, and none whose name lacks a piece.
                const auto origem = c == QLatin1String("NOME_ALUNO") ? PedacosNomes::Origem::Aluno
                                                                     : PedacosNomes::Origem::Responsavel;
                if (const auto candidatos = PedacosNomes::candidatos(origem, Colunas::maiusculas(texto))) {
                    QSet<int> dados(candidatos->begin(), candidatos->end());
                    const QSet<int> casam = idsPelaLike(origem, texto), cabem = idsComOsPedacos(origem, texto);
                    QVERIFY2(dados.contains(casam), qPrintable(QStringLiteral("%1, %2: a match left out").arg(QLatin1String(quando), c)));
                    QVERIFY2(cabem.contains(dados), qPrintable(QStringLiteral("%1, %2: a row lacking a piece").arg(QLatin1String(quando), c)));
                }
            }
        };
        conferir("as made");
        if (QTest::currentTestFailed())
            return;
        TestDatabase::exec(QStringLiteral("update CADASTRO_ALUNO set NOME = 'PEDRO ÁLVARES' where NOME = 'JOÃO DA SILVA'"));
        TestDatabase::exec(QStringLiteral("update CADASTRO_ALUNO set NOME = 'JOSÉ ZÉ' where NOME = 'Zé'"));
        TestDatabase::exec(QStringLiteral("update CADASTRO_ALUNO set NOME = 'ANA LUIZA' where NOME = 'ANANIAS'"));
        TestDatabase::exec(QStringLiteral("delete from CADASTRO_ALUNO where NOME = 'joao pedro'"));
        TestDatabase::exec(QStringLiteral("update RESPONSAVEL_ALUNO set NOME = 'TERESA' where NOME = 'MARIA JOSÉ'"));
        TestDatabase::exec(QStringLiteral("delete from RESPONSAVEL_ALUNO where NOME = 'JOSÉ DA SILVA'"));
        // Junctions gone, moved and made: two words parted, a name removed,
        // a word added after another.
        TestDatabase::exec(QStringLiteral(
            "update RESPONSAVEL_ALUNO set NOME = 'PEDRO OLIVEIRADIAS' where NOME = 'Pedro Oliveira Días'"));
        TestDatabase::exec(QStringLiteral("delete from CADASTRO_ALUNO where NOME = 'Lúcia Oliveira Dias'"));
        TestDatabase::exec(
            QStringLiteral("update CADASTRO_ALUNO set NOME = 'SILVIA VIEIRA DIAS' where NOME = 'SILVIA VIEIRA'"));
        TestDatabase::exec(QStringLiteral(
            "update RESPONSAVEL_ALUNO set NOME = 'ANA LÚCIA D''ÁVILA' where NOME = 'ANA LÚCIA D''ÁVILA X'"));
        conferir("after renames and removals");
        // The junctions kept are exactly those of the names as they are now.
        QCOMPARE(juncoesGuardadas(), juncoesDosNomes());
        // Nothing of the old names is left behind: every piece kept is in
        // its row's name.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral(
                     "select count(*) from PEDACOS_NOMES P where not exists (select 1 from CADASTRO_ALUNO A "
                     "where P.ORIGEM = 'A' and A.ID = P.ID_LINHA and position(P.PEDACO in A.NOME) > 0) "
                     "and not exists (select 1 from RESPONSAVEL_ALUNO R where P.ORIGEM = 'R' and R.ID = P.ID_LINHA "
                     "and position(P.PEDACO in R.NOME) > 0)"))
                     .toInt(),
            0);
    }

    // Two common words side by side are found by reading only the names
    // holding their junction: no piece is read, and no name but those.
    void twoWordsAreFoundThroughTheirJunctionAlone()
    {
        multidaoDeNomes();
        struct Caso
        {
            const char *texto;
            const char *juncao;
            int linhas;
        };
        for (const Caso &c : {Caso{"vieira dias", "ira dia", 100}, Caso{"ieira dias", "ira dia", 100},
                 Caso{"dias vieira", "ias vie", 1}, Caso{"costa lima", "sta lim", 0}}) {
            const QString texto = QString::fromLatin1(c.texto);
            const qsizetype comAJuncao = idsPelaLike(PedacosNomes::Origem::Aluno, QString::fromLatin1(c.juncao)).size();
            const QHash<QString, qint64> antes = TestDatabase::lidosPorTabela();
            const auto candidatos =
                PedacosNomes::candidatos(PedacosNomes::Origem::Aluno, Colunas::maiusculas(texto), 100);
            const QHash<QString, qint64> depois = TestDatabase::lidosPorTabela();
            QVERIFY2(candidatos.has_value(), c.texto);
            QCOMPARE(candidatos->size(), c.linhas);
            const auto lidos = [&](const char *tabela) {
                const QString t = QString::fromLatin1(tabela);
                return depois.value(t) - antes.value(t);
            };
            QVERIFY2(lidos("PEDACOS_NOMES") == 0,
                qPrintable(QStringLiteral("%1: %2 pieces read").arg(texto).arg(lidos("PEDACOS_NOMES"))));
            QVERIFY2(lidos("JUNCOES_NOMES") <= comAJuncao,
                qPrintable(QStringLiteral("%1: %2 junctions read for %3 names")
                               .arg(texto)
                               .arg(lidos("JUNCOES_NOMES"))
                               .arg(comAJuncao)));
            QVERIFY2(lidos("CADASTRO_ALUNO") <= comAJuncao,
                qPrintable(QStringLiteral("%1: %2 names read for %3")
                               .arg(texto)
                               .arg(lidos("CADASTRO_ALUNO"))
                               .arg(comAJuncao)));
            // Every name here holding the junction holds the text, so the
            // first screen is read and no name beyond it: the same at any
            // size of school.
            QVERIFY2(lidos("JUNCOES_NOMES") <= c.linhas && lidos("CADASTRO_ALUNO") <= c.linhas,
                qPrintable(QStringLiteral("%1: %2 junctions and %3 names read for %4 shown")
                               .arg(texto)
                               .arg(lidos("JUNCOES_NOMES"))
                               .arg(lidos("CADASTRO_ALUNO"))
                               .arg(c.linhas)));
        }
    }

    // A text whose every piece is in very many names finds the first screen
    // as it always did (newest first, the first 100); one with a rarer
    // piece among them is read by its pieces, with the same answer.
    void aTextInManyNamesIsSearchedAsBefore()
    {
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < %1) do begin "
            "insert into CADASTRO_ALUNO (ID, NOME) values (next value for GEN_CADASTRO_ALUNO_ID, 'ANA ' || :i); "
            "i = i + 1; end end")
                               .arg(PedacosNomes::kMaximoCandidatos + 1));
        struct Caso
        {
            const char *texto;
            bool porPedacos;
            int linhas;
        };
        for (const Caso &c : {Caso{"ana", false, 100}, Caso{"ana 1", true, 100}, Caso{"na 499", true, 1},
                 Caso{"A 15", true, 11}, Caso{"ana 501", true, 0}}) {
            const QString texto = QString::fromLatin1(c.texto);
            bool lidos = false;
            const QStringList achados = pelaPesquisa(QStringLiteral("NOME_ALUNO"), texto, &lidos);
            QCOMPARE(lidos, c.porPedacos);
            QCOMPARE(achados.size(), c.linhas);
            QStringList esperados = pelaLike(QStringLiteral("NOME_ALUNO"), texto);
            // The first screen: the newest 100 of them.
            std::sort(esperados.begin(), esperados.end(),
                [](const QString &a, const QString &b) { return a.section(u'|', 0, 0).toInt() > b.section(u'|', 0, 0).toInt(); });
            esperados = esperados.mid(0, 100);
            esperados.sort();
            QCOMPARE(achados, esperados);
        }
    }
};

BRV_TEST_MAIN(TestPesquisaAluno)
#include "tst_pesquisa_aluno.moc"
