// The event log (writer and viewer) and the table reader for pick lists.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.FDTable.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Log.Eventos.h"
#include "GridModel.h"
#include "Planilha.Teste.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>

namespace {

// Follows the event log from writing to viewing and exporting, and also checks the error log file,
// the table reader and the factory. Rows come either from the log writer, which takes employee and
// moment from the session and the clock, or from evento, which sets them freely. init pins the
// clock to this day, so rows dated HOJE are what the viewer opens on. Rows have to exist before
// the viewer is shown, and results are read back from the grid, from SQL or from the files
// written.
const QDate HOJE(2025, 3, 12);

// Inserts straight by SQL, past the log writer, so that a test can pick an employee and a day
// other than the session's and the clock's.
void evento(int idFuncionario, const char *nome, const QDate &data, const char *operacao)
{
    // The ID comes from the generator procedure within the same statement, so callers give none.
    // The hour is fixed, because no test here tells these rows apart by it.
    SqlDataSet::execute(
        QStringLiteral("insert into LOG_EVENTOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, DATA, HORA, OPERACAO) "
                       "select ID, :f, :n, :d, '10:00:00', :o from SP_GEN_LOG_EVENTOS_ID"),
        {{QStringLiteral("f"), idFuncionario}, {QStringLiteral("n"), QString::fromUtf8(nome)},
            {QStringLiteral("d"), data}, {QStringLiteral("o"), QString::fromUtf8(operacao)}});
}

// The grid's column of texts, top to bottom.
QStringList coluna(GridModel *grade, const QString &campo, bool ordenar = false)
{
    // Grid columns and data set fields do not share positions once a field is hidden, so the
    // column is looked up through fieldIndex. With ID hidden, grid column 0 is already the
    // employee code.
    int c = -1;
    for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->dataSet()->field(grade->fieldIndex(i)).fieldName() == campo)
            c = i;
    QStringList l;
    for (int r = 0; r < grade->rowCount(); ++r)
        l << grade->index(r, c).data().toString();
    if (ordenar) // searches list rows in no particular order
        l.sort();
    return l;
}

// Lists the items from top to bottom, blank ones included, so order and repeats can be compared in
// one go.
QStringList itens(QComboBox &combo)
{
    QStringList l;
    for (int i = 0; i < combo.count(); ++i)
        l << combo.itemText(i);
    return l;
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        // The half second is there on purpose: the stored hour is expected to be 14:05:09, without
        // the fraction.
        Clock::pin(QDateTime(HOJE, QTime(14, 5, 9, 500)));
        // Employee 7, MARIA, is whom gravarLog must record, since its callers pass nothing but a
        // sentence.
        Sessao::entrar(7, QStringLiteral("MARIA"));
    }
    // Qt Test runs this after a failed test too, so the pinned moment does not outlast its test.
    void cleanup() { Clock::pin({}); }

    void gravarLogStampsTheEmployeeAndTheMoment()
    {
        ScriptedDialogs dialogs;
        TFactory::New()->logEventos()->gravarLog(QStringLiteral("Estornou a venda Nº: 15"));
        TFactory::New()->logEventos()->gravarLog(QString()); // an empty sentence still writes its row
        QVERIFY(dialogs.shown.isEmpty());
        SqlDataSet ds;
        // Ordering by ID puts the rows in the order they were written, which the checks below rely
        // on.
        ds.setSQL(QStringLiteral("select * from LOG_EVENTOS order by ID"));
        ds.open();
        QCOMPARE(ds.recordCount(), 2);
        ds.first();
        // The caller gives no ID; the writer has to obtain one by itself.
        QVERIFY(ds.fieldByName(QStringLiteral("ID")).asInteger() > 0);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID_FUNCIONARIO")).asInteger(), 7);
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_FUNCIONARIO")).asString(), QStringLiteral("MARIA"));
        QCOMPARE(ds.fieldByName(QStringLiteral("DATA")).asDate(), HOJE);
        QCOMPARE(ds.fieldByName(QStringLiteral("HORA")).asTime(), QTime(14, 5, 9));
        QCOMPARE(ds.fieldByName(QStringLiteral("OPERACAO")).asString(), QStringLiteral("Estornou a venda Nº: 15"));
        ds.next();
        QCOMPARE(ds.fieldByName(QStringLiteral("OPERACAO")).asString(), QString());
    }

    void aFailedWriteSaysSoAndEndsTheCallerSilently()
    {
        ScriptedDialogs dialogs;
        auto log = TFactory::New()->logEventos();
        // A sentence of 1001 characters makes the write fail. The user is told once, by the
        // writer, and EAbort then stops the caller without a second message.
        QVERIFY_THROWS_EXCEPTION(EAbort, log->gravarLog(QString(1001, QLatin1Char('x'))));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The text goes on after this sentence, so just its beginning is compared.
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")));
        // The failed write must leave no row behind.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from LOG_EVENTOS")).toInt(), 0);
        // The same writer still works afterwards.
        log->gravarLog(QStringLiteral("Depois da falha"));
        // The count is 1 because the failed sentence was not kept pending and written along with
        // the new one.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from LOG_EVENTOS")).toInt(), 1);
    }

    void gravarWritesThePendingValues()
    {
        ScriptedDialogs dialogs;
        auto log = TClasseEntityLogEventos::New();
        // Despite their names, the get calls set values: each one returns the writer for the next,
        // and gravar sends the row. The hour travels as a date-time whose day, 30/12/1899, plays
        // no part in what is checked: the HORA column must hold 08:09:10.
        log->inserir()
            .getID_FUNCIONARIO(12)
            .getNOME_FUNCIONARIO(QStringLiteral("JOAO"))
            .getDATA(QDateTime(QDate(2024, 1, 2), QTime()))
            .getHORA(QDateTime(QDate(1899, 12, 30), QTime(8, 9, 10)))
            .getOPERACAO(QStringLiteral("Importado"))
            .gravar();
        QVERIFY(dialogs.shown.isEmpty()); // quietly
        // One condition covers all the values set above, so a count of 1 means that they reached
        // the same row, each in its own column.
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select count(*) from LOG_EVENTOS where ID_FUNCIONARIO = 12 and "
                                              "NOME_FUNCIONARIO = 'JOAO' and DATA = '2024-01-02' and HORA = '08:09:10' "
                                              "and OPERACAO = 'Importado'"))
                .toInt(),
            1);
    }

    void viewerListsTodayThenSearchesByEmployeeAndPeriod()
    {
        ScriptedDialogs dialogs;
        // Codes 1, 10 and 100 share their first digit and three names begin with MAR, while ANA
        // and BRUNO match neither search. Two rows are older than today, to show which lists look
        // beyond the current day.
        evento(1, "MARIA", HOJE, "Hoje 1");
        evento(10, "MARCOS", HOJE, "Hoje 10");
        evento(2, "ANA", HOJE, "Hoje 2");
        evento(100, "MARTA", HOJE.addDays(-1), "Ontem 100");
        evento(3, "BRUNO", HOJE.addDays(-40), "Antigo");
        TFormLogeventos janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Log do eventos no sistema"));
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Funcionário"));
        QCOMPARE(janela.DataSource1->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cód. Funcionário"));
        QCOMPARE(janela.DataSource1->columnCount(), 5); // ID hidden
        // The two older events are absent. The sort is by text, which is why "Hoje 10" comes
        // before "Hoje 2".
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("OPERACAO"), true),
            (QStringList{QStringLiteral("Hoje 1"), QStringLiteral("Hoje 10"), QStringLiteral("Hoje 2")}));

        // By login name, typed in lower case, as a prefix.
        QTest::keyClicks(janela.SearchBox1, QStringLiteral("mar"));
        // MARTA's event is from yesterday, so a search by name is not held to the day the viewer
        // opened on.
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("NOME_FUNCIONARIO"), true),
            (QStringList{QStringLiteral("MARCOS"), QStringLiteral("MARIA"), QStringLiteral("MARTA")}));

        // By code: a prefix of the number's digits.
        janela.cbPesquisar->setCurrentIndex(0);
        janela.SearchBox1->setText(QStringLiteral("1"));
        // Fires the action inside the search box, a second way to start the search besides the
        // Return key.
        janela.SearchBox1->actions().first()->trigger();
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("ID_FUNCIONARIO"), true),
            (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")}));

        // An empty search leaves the list as it was.
        janela.SearchBox1->clear();
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        // These are still the three rows found by code.
        QCOMPARE(janela.DataSource1->rowCount(), 3);

        // Title clicks: ascending, then descending.
        const int colunaNome = 1;
        // Emits the header's signal directly, which spares the test from finding the title on
        // screen. Column 1 is the name, as the hidden ID takes no column.
        janela.DBGrid1->horizontalHeader()->sectionClicked(colunaNome);
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("NOME_FUNCIONARIO")).first(), QStringLiteral("MARCOS"));
        janela.DBGrid1->horizontalHeader()->sectionClicked(colunaNome);
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("NOME_FUNCIONARIO")).first(), QStringLiteral("MARTA"));

        // A period, both ends included; a start after the end lists nothing.
        janela.edtDataInicial->setText(QStringLiteral("01/01/2025"));
        janela.edtDataFinal->setText(QStringLiteral("11/03/2025"));
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        // Yesterday, 11/03, is the last day of the period and is included; "Antigo", 40 days
        // before 12/03, falls on 31/01 and is inside too. Today's three events stay out.
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("OPERACAO"), true),
            (QStringList{QStringLiteral("Antigo"), QStringLiteral("Ontem 100")}));
        janela.edtDataInicial->setText(QStringLiteral("12/03/2025"));
        janela.edtDataFinal->setText(QStringLiteral("11/03/2025"));
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        QCOMPARE(janela.DataSource1->rowCount(), 0);

        // A date that is not one is cleared and refused.
        janela.edtDataInicial->setText(QStringLiteral("31/02/2025"));
        // Setting the text raises nothing; the date is judged when the button is pressed.
        QVERIFY(dialogs.shown.isEmpty());
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        // A cleared box still reads as its two separators, so it does not compare equal to an
        // empty text.
        QCOMPARE(janela.edtDataInicial->text(), QStringLiteral("//"));

        // Export: every column, hidden ones too.
        QTemporaryDir dir;
        // Queues the path that the export's file dialog will be answered with, so it must be added
        // before the button is clicked.
        dialogs.files << dir.filePath(QStringLiteral("log.csv"));
        // Puts valid dates back and lists today's three events again; the period before this had
        // left the grid empty, and the export needs rows.
        janela.edtDataInicial->setText(QStringLiteral("12/03/2025"));
        janela.edtDataFinal->setText(QStringLiteral("12/03/2025"));
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        QTest::mouseClick(janela.sbExportar, Qt::LeftButton);
        QFile f(dir.filePath(QStringLiteral("log.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // UTF-8 with its byte order mark.
        const QByteArray cabecalho = f.readLine();
        // ID is present although the grid hides it, and the last title is followed by a semicolon
        // as well.
        QVERIFY(cabecalho.startsWith("\xEF\xBB\xBF" "ID;Cód. Funcionário;Funcionário;Data;Hora;Operação;"));

        // The same rows as a spreadsheet: the CSV's header, the dates as dates.
        dialogs.files << dir.filePath(QStringLiteral("log.xlsx"));
        QTest::mouseClick(janela.sbExportarExcel, Qt::LeftButton);
        const PlanilhaLida::Planilha p = PlanilhaLida::ler(dir.filePath(QStringLiteral("log.xlsx")));
        // Shows the reader's own error when the spreadsheet cannot be read, before its content is
        // compared.
        QVERIFY2(p.erro.isEmpty(), qPrintable(p.erro));
        // Decoding drops the byte order mark and trimming drops the line end. The closing
        // semicolon leaves an empty last piece, which is removed next so that the titles can match
        // the spreadsheet's.
        QStringList campos = QString::fromUtf8(cabecalho).trimmed().split(QLatin1Char(';'));
        campos.removeLast();
        QCOMPARE(PlanilhaLida::cabecalho(p), campos);
        // The header line has already been read from the file, so what remains has one line end
        // per event. The spreadsheet counts its header among its lines, hence the minus one.
        QCOMPARE(p.linhas.size() - 1, int(f.readAll().count("\r\n")));
        const int data = int(campos.indexOf(QStringLiteral("Data")));
        QVERIFY(p.linhas.size() > 1);
        QCOMPARE(p.linhas.at(1).at(data).tipo, QStringLiteral("datetime"));
        QCOMPARE(p.folhas.size(), 1);
    }

    void viewerErrorIsLoggedAndTheWindowGoesOn()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        // Has to be alive while the button is clicked, as it is what writes the error to this
        // file.
        TException erros(dir.filePath(QStringLiteral("brenvaldor.log")));
        evento(1, "MARIA", HOJE.addDays(-1), "Ontem");
        TFormLogeventos janela;
        janela.show();
        // Neither 99 is a possible day or month, so the click below must fail on the date.
        janela.edtDataFinal->setText(QStringLiteral("99/99/2025"));
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Digite uma data valida.")});
        QFile log(erros.logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the piece after the last line end, so the count below is of
        // lines with text.
        const QStringList linhas =
            QString::fromLocal8Bit(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One error takes five lines. Those checked name the window's class, its caption and the
        // message, which is the same text the user saw.
        QCOMPARE(linhas.size(), 5);
        QVERIFY(linhas.at(1).endsWith(QStringLiteral(" - Form: FormLogeventos")));
        QVERIFY(linhas.at(2).endsWith(QStringLiteral(" - Caption: Log do eventos no sistema")));
        QVERIFY(linhas.at(4).endsWith(QStringLiteral(" - Erro:Digite uma data valida.")));

        // The same button works once the date is right.
        dialogs.clear();
        // Both dates are filled in, since the search needs a valid start as well as a valid end.
        janela.edtDataInicial->setText(QStringLiteral("01/03/2025"));
        janela.edtDataFinal->setText(QStringLiteral("12/03/2025"));
        QTest::mouseClick(janela.sbPesquisar, Qt::LeftButton);
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("OPERACAO")), QStringList{QStringLiteral("Ontem")});
        // The list was cleared after the first error, so a message here would come from the second
        // search.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void viewerSearchBoxTakesWhatTheColumnHolds()
    {
        ScriptedDialogs dialogs;
        evento(1, "MARIA", HOJE, "Hoje");
        TFormLogeventos janela;
        janela.show();
        // By name: the column's 100 characters, and a full box is searched.
        QTest::keyClicks(janela.SearchBox1, QString(110, QLatin1Char('M')));
        // Of the 110 letters typed, the last 10 are not taken.
        QCOMPARE(janela.SearchBox1->text(), QString(100, QLatin1Char('M')));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        // No name begins with a hundred letters M, so the search finds nothing but must still run
        // without an error.
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        // By code: digits only, as many as a code has.
        janela.cbPesquisar->setCurrentIndex(0);
        janela.SearchBox1->clear();
        QTest::keyClicks(janela.SearchBox1, QStringLiteral("1a2"));
        // The letter is dropped while typing, and the digits on either side of it join up.
        QCOMPARE(janela.SearchBox1->text(), QStringLiteral("12"));
        janela.SearchBox1->clear();
        // Eleven nines are far above what a 32-bit integer holds (2147483647). The test does not
        // fix how many of them the box keeps, just that searching with the result raises no
        // message.
        QTest::keyClicks(janela.SearchBox1, QStringLiteral("99999999999"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // Back to the name, the box takes letters again.
        janela.cbPesquisar->setCurrentIndex(1);
        // The digits left from the search by code have to go first, or "mar" would be typed after
        // them.
        janela.SearchBox1->clear();
        QTest::keyClicks(janela.SearchBox1, QStringLiteral("mar"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(coluna(janela.DataSource1, QStringLiteral("OPERACAO")), QStringList{QStringLiteral("Hoje")});
    }

    void errorLogIsTheOwnersOnly()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        // Gives the permission bits alone, without the file type, or -1 when the file cannot be
        // examined, so that a missing file is not taken for one with no permissions.
        auto modo = [](const QString &arquivo) {
            struct stat st
            { };
            return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
        };
        // With this mask a plainly created file would come out as 0644. A stricter one, such as
        // 077, would give 0600 by itself and the check would prove nothing. The former mask is
        // kept to be put back, as it belongs to the whole process.
        const mode_t mascara = ::umask(022); // the usual: new files readable by all
        const QString novo = dir.filePath(QStringLiteral("novo.log"));
        {
            // The block ends the object's life before the file is examined.
            TException erros(novo);
            Aplicacao::report(nullptr, Exception(QStringLiteral("ERRO! Primeiro")));
        }
        QCOMPARE(modo(novo), 0600);
        // One left readable by an earlier version is closed, and kept.
        const QString antigo = dir.filePath(QStringLiteral("antigo.log"));
        {
            QFile f(antigo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("linha antiga\r\n");
        }
        // Sets 0644 outright, so the starting point does not depend on how the file was created.
        QFile::setPermissions(
            antigo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QCOMPARE(modo(antigo), 0644);
        {
            TException erros(antigo);
            // The file is already closed to others on construction, before any error is written to
            // it.
            QCOMPARE(modo(antigo), 0600);
            Aplicacao::report(nullptr, Exception(QStringLiteral("ERRO! Segundo")));
        }
        ::umask(mascara);
        QFile f(antigo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLocal8Bit(f.readAll());
        // The old line must still come first: new errors are added after it and do not replace the
        // file.
        QVERIFY(texto.startsWith(QStringLiteral("linha antiga")));
        QVERIFY(texto.contains(QStringLiteral("Erro:ERRO! Segundo")));
    }

    void viewerOnADayWithoutEventsIsEmpty()
    {
        ScriptedDialogs dialogs;
        evento(1, "MARIA", HOJE.addDays(-1), "Ontem");
        TFormLogeventos janela;
        janela.show();
        // The viewer does not fall back to earlier days: yesterday's event exists and is not
        // listed.
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void tableReaderFillsCombosNewestFirst()
    {
        ScriptedDialogs dialogs;
        // IDs come from the generator in the order of insertion, so TERÇA is newer than SEGUNDA
        // and the nameless row is the newest.
        for (const char *d : {"SEGUNDA", "TERÇA"})
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) select ID, :d from SP_GEN_DIAS_ID"),
                {{QStringLiteral("d"), QString::fromUtf8(d)}});
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID) select ID from SP_GEN_DIAS_ID")); // no name
        QComboBox a, b;
        a.addItem(QStringLiteral("já estava"));
        auto leitor = TFactory::New()->Table();
        // The reader remembers the table and the column, which is why the later calls on it name
        // neither.
        leitor->getTabela(QStringLiteral("DIAS")).getCampo(QStringLiteral("DIAS")).getComponenteParaPopular(&a);
        // What the combo already held stays on top. The nameless row is not skipped: it becomes a
        // blank item.
        QCOMPARE(itens(a),
            (QStringList{QStringLiteral("já estava"), QString(), QStringLiteral("TERÇA"), QStringLiteral("SEGUNDA")}));
        // Filling again repeats every value; two combos get the same list.
        leitor->getComponenteParaPopular(&a, &b);
        // Four items from before plus the same three again make seven.
        QCOMPARE(a.count(), 7);
        QCOMPARE(itens(b), (QStringList{QString(), QStringLiteral("TERÇA"), QStringLiteral("SEGUNDA")}));

        // A grid over the whole table, live while the reader is held.
        GridModel grade(nullptr);
        leitor->preencherDataSet(&grade);
        QCOMPARE(grade.rowCount(), 3);
        // Row 0 is the nameless one, so row 1 holds TERÇA: the grid is newest first as well.
        // Column 1 is the name, after ID.
        QCOMPARE(grade.index(1, 1).data().toString(), QStringLiteral("TERÇA"));
        // No result is compared; the check below is that the call shows no message.
        leitor->retonarUF();
        QVERIFY(dialogs.shown.isEmpty());
    }

    void tableReaderEdgeCases()
    {
        ScriptedDialogs dialogs;
        // An empty table leaves the combo as it was.
        QComboBox c;
        c.addItem(QStringLiteral("X"));
        // The reader made here lives until the end of the statement, so the whole chain has to
        // stay in one expression.
        TClasseFDTable::New()
            ->getTabela(QStringLiteral("DIAS"))
            .getCampo(QStringLiteral("DIAS"))
            .getComponenteParaPopular(&c);
        QCOMPARE(itens(c), QStringList{QStringLiteral("X")});

        // No table name: an error box and a silent abort.
        QVERIFY_THROWS_EXCEPTION(EAbort, TClasseFDTable::New()->getTabela(QString()));
        // The abort comes from getTabela itself, before a column is named or a combo is touched.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Você precisa informar qual tabela deseja abrir."));

        // A table or column that does not exist raises an error to the caller.
        QVERIFY_THROWS_EXCEPTION(Exception,
            TClasseFDTable::New()
                ->getTabela(QStringLiteral("NAO_EXISTE"))
                .getCampo(QStringLiteral("X"))
                .getComponenteParaPopular(&c));
        // Gives the table a row, so the failure below is about the column NOME and not about an
        // empty table.
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'A')"));
        QVERIFY_THROWS_EXCEPTION(Exception,
            TClasseFDTable::New()
                ->getTabela(QStringLiteral("DIAS"))
                .getCampo(QStringLiteral("NOME"))
                .getComponenteParaPopular(&c));
        // Still just X: neither failed call added an item before raising its error.
        QCOMPARE(c.count(), 1);
    }

    void factoryGivesNewObjectsEachCall()
    {
        auto fabrica = TFactory::New();
        auto t1 = fabrica->Table(), t2 = fabrica->Table();
        auto l1 = fabrica->logEventos(), l2 = fabrica->logEventos();
        // Both objects of a pair are held at once, so different pointers do mean different
        // objects.
        QVERIFY(t1 && t2 && t1 != t2);
        QVERIFY(l1 && l2 && l1 != l2);
        // The factory is let go before the writer is used, to show that what it made does not
        // depend on it.
        fabrica.reset();
        l1->gravarLog(QStringLiteral("ainda vivo"));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from LOG_EVENTOS")).toInt(), 1);
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is defined in a source
// file and not in a header.
BRV_TEST_MAIN(TestLog)
#include "tst_log.moc"
