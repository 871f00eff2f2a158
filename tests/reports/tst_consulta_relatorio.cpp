// The report query classes: the marks that set a class apart from the
// model, the searches (values bound, numbers by their start), the sort
// toggle, the CSV export and the column map checked against the source.
#include "Aplicacao.h"
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Classe.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Classe.Relatorio.Tipo.Matriculas.h"
#include "DataSet.h"
#include "Errors.h"
#include "FieldType.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A class of the family with the marks given, over MATRICULA.
class iTeste : public iRelatorio<iTeste>
{ };
// Opens the base class to the tests: any set of marks can be given, and the protected dates and
// column can be read back to see what a setter kept. Without a map it uses the enrolments' own.
class TTeste final : public TEntityRelatorio<iTeste>
{
public:
    explicit TTeste(OpcoesRelatorio opcoes, const Colunas::Vista &colunas = TEntityRelatorioMatriculas::tabela())
        : TEntityRelatorio(colunas, opcoes)
    { }
    QDate inicio() const { return FDataInicial; }
    QDate fim() const { return FDataFinal; }
    QString campo() const { return FCampo; }
};

// The date follows from the ID: 1 March 2025 plus id % 20 days. So 9 falls on the 10th and 12 on
// the 13th, while 120 and 1200 fall on the 1st, 1 and 21 on the 2nd, 5 and 125 on the 6th. The
// period search depends on this spread, so a new ID may change its result.
void matricula(int id, const QString &nome, const QString &obs = QString())
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA, OBS) "
                                       "values (:id, :a, :n, :d, :o)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), id % 7}, {QStringLiteral("n"), nome},
            {QStringLiteral("d"), QDate(2025, 3, 1).addDays(id % 20)}, {QStringLiteral("o"), obs}});
}

// Reads a column in the dataset's current order, so a caller that does not care about order must
// sort. The cursor is left at the end.
QStringList coluna(DataSet &ds, const QString &nome)
{
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.fieldByName(nome).asString();
    return l;
}

// Gives the message of the Exception that f raises, or an empty text when it raises none. Other
// kinds of exception pass through and fail the test.
QString erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestConsultaRelatorio : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs again before each data row too, so a search or update in one row cannot reach the
        // next.
        TestDatabase::fresh();
        // Stored in this order: 5, 1, 9, 12, 21, 120, 125, 1200.
        for (int id : {5, 1, 9, 12, 21, 120, 125, 1200})
            matricula(id, QStringLiteral("ALUNO %1").arg(id));
    }

    // Each mark against the model: the texts of the setters, what the period
    // search needs, how the source is opened and how a value is kept.
    void theMarksChangeOnlyWhatTheySay_data()
    {
        // "marca" chooses which single option is switched on, 0 being none. The date texts come in
        // two pairs because the setters taking a text and those taking a box may word their
        // messages differently.
        QTest::addColumn<int>("marca");
        QTest::addColumn<QString>("valorVazio");
        QTest::addColumn<bool>("campoVazioLevanta");
        QTest::addColumn<QString>("campoVazio");
        QTest::addColumn<QString>("dataTexto");
        QTest::addColumn<QString>("dataFinalTexto");
        QTest::addColumn<QString>("dataControle");
        QTest::addColumn<QString>("dataFinalControle");
        QTest::addColumn<bool>("periodoSemValor");
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("valorGuardado");
        const QString dig = QStringLiteral("Digite a informação que deseja pesquisar");
        const QString b = QStringLiteral("ERRO! Digite qual informação deseja buscar");
        const QString ini = QStringLiteral("Informe uma data inicial válida");
        const QString fianl = QStringLiteral("Informe uma data fianl válida");
        const QString valida = QStringLiteral("Informe uma data valida.");
        // This row is the baseline. Each row after it repeats these cells except those its own
        // mark governs, so a mark that changes something else fails here.
        QTest::newRow("model") << 0 << dig << true << "Informe por qual campo deseja pesquisar" << ini << fianl << ini
                               << fianl << false << "5"
                               << "MARIA";
        // The only row whose empty column box does not raise: the message is shown in a dialog and
        // the run goes on.
        QTest::newRow("messages B") << 1 << b << false << "Digite qual informação deseja buscar" << valida << valida
                                    << "Digite una data inicial valida"
                                    << "Digite uma data final valida" << false << "5"
                                    << "MARIA";
        QTest::newRow("dates without value") << 2 << dig << true << "Informe por qual campo deseja pesquisar" << ini
                                             << fianl << ini << fianl << true << "5"
                                             << "MARIA";
        // 1200 is both the last row stored and the highest ID, so it has to come first when the
        // newest is listed first.
        QTest::newRow("opened newest first") << 3 << dig << true << "Informe por qual campo deseja pesquisar" << ini
                                             << fianl << ini << fianl << false << "1200"
                                             << "MARIA";
        QTest::newRow("final date spelt right")
            << 4 << dig << true << "Informe por qual campo deseja pesquisar" << ini << "Informe uma data final válida"
            << ini << "Informe uma data final válida" << false << "5"
            << "MARIA";
        QTest::newRow("value in lower case") << 5 << dig << true << "Informe por qual campo deseja pesquisar" << ini
                                             << fianl << ini << fianl << false << "5"
                                             << "maria";
    }
    void theMarksChangeOnlyWhatTheySay()
    {
        QFETCH(int, marca);
        QFETCH(QString, valorVazio);
        QFETCH(bool, campoVazioLevanta);
        QFETCH(QString, campoVazio);
        QFETCH(QString, dataTexto);
        QFETCH(QString, dataFinalTexto);
        QFETCH(QString, dataControle);
        QFETCH(QString, dataFinalControle);
        QFETCH(bool, periodoSemValor);
        QFETCH(QString, primeira);
        QFETCH(QString, valorGuardado);
        OpcoesRelatorio o;
        // Each mark is set by comparison with the row's number, so at most one is on, and row 0
        // switches all five off.
        o.mensagensB = marca == 1;
        o.datasSemValor = marca == 2;
        o.recentesPrimeiro = marca == 3;
        o.dataFinalCorrigida = marca == 4;
        o.valorMinusculo = marca == 5;
        ScriptedDialogs dialogs;
        TTeste t(o);
        // 30 December 1899 is the zero of Delphi's date type; here it is the start date before any
        // is set.
        QCOMPARE(t.inicio(), QDate(1899, 12, 30));
        // No search has been made yet, so this is the first row of the source as the class itself
        // opens it.
        QCOMPARE(t.dados().fieldByName(QStringLiteral("ID")).asString(), primeira);

        // Empty values, text and box alike; the box is focused.
        QWidget janela;
        // Both boxes are children of the window and are deleted with it. The second exists only to
        // take the focus away.
        auto *caixa = new QLineEdit(&janela);
        auto *outra = new QLineEdit(&janela);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(erro([&] { t.getValor(QString()); }), valorVazio);
        // With the focus moved to the other box first, the check below proves that getValor itself
        // brought it back.
        outra->setFocus();
        QCOMPARE(erro([&] { t.getValor(caixa); }), valorVazio);
        QVERIFY(caixa->hasFocus());

        // An empty column box: raised, or a box with the column kept.
        t.getCampo(QStringLiteral("NOME_ALUNO"));
        outra->setFocus();
        // The text stays empty when nothing is raised, so the same call serves both kinds of class
        // and the branch below decides which outcome is right.
        const QString levantado = erro([&] { t.getCampo(caixa); });
        QVERIFY(caixa->hasFocus());
        if (campoVazioLevanta) {
            QCOMPARE(levantado, campoVazio);
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            QVERIFY(levantado.isEmpty());
            QCOMPARE(dialogs.texts(), QStringList{campoVazio});
            // The column set before the empty box was read must survive it, or the next search
            // would run without a column.
            QCOMPARE(t.campo(), QStringLiteral("NOME_ALUNO"));
        }
        // The dialogs are emptied so that the list compared further down holds the date messages
        // alone.
        dialogs.clear();

        // Dates that do not read: the box, the previous date kept.
        t.getDataInicial(QStringLiteral("10/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
        // 31 February has the right form but is no date. The line before stored two good dates, so
        // there is something to keep.
        t.getDataInicial(QStringLiteral("31/02/2025")).getDataFinal(QStringLiteral("31/02/2025"));
        // The mask is set only now; the checks above needed a box whose text is really empty.
        caixa->setInputMask(QStringLiteral("00/00/0000"));
        caixa->setText(QStringLiteral("32/01/2025"));
        // One box serves both setters. The four messages then come in call order: start and end
        // given as text, then start and end given as a box.
        t.getDataInicial(caixa).getDataFinal(caixa);
        QCOMPARE(dialogs.texts(), (QStringList{dataTexto, dataFinalTexto, dataControle, dataFinalControle}));
        QCOMPARE(t.inicio(), QDate(2025, 3, 10));
        QCOMPARE(t.fim(), QDate(2025, 3, 31));

        // A period search: the model's kind needs a value first.
        auto periodo = [&] { t.getCampo(QStringLiteral("DATA_MATRICULA")).sqlPesquisaData(); };
        if (periodoSemValor) {
            periodo();
        } else {
            // A new object is used to show the refusal, so that it certainly holds no value from
            // an earlier call.
            TTeste novo(o);
            QCOMPARE(erro([&] { novo.getCampo(QStringLiteral("DATA_MATRICULA")).sqlPesquisaData(); }),
                QStringLiteral("ERRO! Informe um valor para a pesquisa"));
            // The value only has to be present here: with "%" the search still returns just the
            // rows inside the two dates.
            t.getValor(QStringLiteral("%"));
            periodo();
        }
        // From 10/03 to 31/03, both included: the 10th and the 13th.
        QStringList ids = coluna(t.dados(), QStringLiteral("ID"));
        // The IDs are texts, so "12" sorts before "9"; the expected list follows that order.
        ids.sort();
        QCOMPARE(ids, (QStringList{"12", "9"}));

        // The value as kept, bound after the column's text.
        t.getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("Maria")).sqlPesquisa();
        // No row is called MARIA, so the bound parameter is read instead of the rows: upper case
        // by default, lower case with the last mark.
        QCOMPARE(t.dados().params().value(QStringLiteral("prefixo")).toString(), valorGuardado);
    }

    // A number searched by its start: 12 finds 12, 120 to 129 and 1200,
    // never 21; a name's quotes and wildcards are bound, not read as SQL.
    void searchesBindTheirValues()
    {
        // The ninth row of this test. Its quote would end an SQL literal and its "%" would act as
        // a wildcard if the value were pasted into the statement.
        matricula(7, QStringLiteral("D'ÁVILA 100%"));
        TEntityRelatorioMatriculas t;
        t.getCampo(QStringLiteral("ID")).getValor(QStringLiteral("12")).sqlPesquisa();
        QStringList ids = coluna(t.dados(), QStringLiteral("ID"));
        ids.sort();
        // Text order again: "1200" comes before "125" because the third characters are equal up to
        // "12" and then "0" is less than "5".
        QCOMPARE(ids, (QStringList{"12", "120", "1200", "125"}));
        QCOMPARE(t.totalRegistros(), 4);
        // Typed in lower case, the value still finds the stored upper-case name, since the model
        // keeps values in upper case.
        t.getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("d'ávila 100%")).sqlPesquisa();
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), QStringList{"7"});
        t.getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("aluno 1")).sqlPesquisaEstatica();
        // The static search takes the whole value: "ALUNO 1" alone. A search by the start would
        // also bring 12, 120, 125 and 1200.
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), QStringList{"1"});
        // The whole source again; then a row another desk adds, refreshed.
        t.executeSQL();
        // Eight rows from init() and the one added above: executeSQL drops the search that was in
        // force.
        QCOMPARE(t.totalRegistros(), 9);
        t.getCampo(QStringLiteral("ID")).getValor(QStringLiteral("3")).sqlPesquisa();
        QCOMPARE(t.totalRegistros(), 0);
        OutraEstacao().executar(QStringLiteral("insert into MATRICULA (ID, NOME_ALUNO) values (3, 'NOVO')"));
        // Refreshing runs the last search again and does not return to the whole source, so only
        // the new ID 3 appears and not all ten rows.
        t.atualizar();
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), QStringList{"3"});
    }

    // Only a column of the source reaches the statement from a box.
    void aColumnBoxTakesOnlyTheSourcesColumns()
    {
        TEntityRelatorioMatriculas t;
        QLineEdit caixa(QStringLiteral("ID_ALUNO; delete from MATRICULA"));
        // A text that is no column of the source gets the same refusal as an empty box.
        QCOMPARE(erro([&] { t.getCampo(&caixa); }), QStringLiteral("Informe por qual campo deseja pesquisar"));
        // The column's name is accepted in lower case, so the check against the source ignores
        // case.
        caixa.setText(QStringLiteral("nome_aluno"));
        QLineEdit valor(QStringLiteral("aluno 12"));
        t.getCampo(&caixa).getValor(&valor).sqlPesquisa();
        QStringList ids = coluna(t.dados(), QStringLiteral("ID"));
        ids.sort();
        // All four rows starting with "ALUNO 12" are found, which also shows that the refused text
        // deleted none of them.
        QCOMPARE(ids, (QStringList{"12", "120", "1200", "125"}));
    }

    // Three clicks on one title: ascending, descending, ascending; another
    // column starts ascending.
    void theSortToggles()
    {
        TEntityRelatorioMatriculas t;
        // This is numeric order. Sorted as texts, "12" would come before "5", so the list also
        // checks that ID is compared as a number.
        const QStringList asc{"1", "5", "9", "12", "21", "120", "125", "1200"};
        QStringList desc = asc;
        std::reverse(desc.begin(), desc.end());
        t.ordenarGrid(QStringLiteral("ID"));
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), asc);
        t.ordenarGrid(QStringLiteral("ID"));
        // In the index text ":D" after the column means descending; a bare name, as for NOME_ALUNO
        // below, means ascending.
        QCOMPARE(t.dados().indexFieldNames(), QStringLiteral("ID:D"));
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), desc);
        t.ordenarGrid(QStringLiteral("ID"));
        QCOMPARE(coluna(t.dados(), QStringLiteral("ID")), asc);
        t.ordenarGrid(QStringLiteral("NOME_ALUNO"));
        QCOMPARE(t.dados().indexFieldNames(), QStringLiteral("NOME_ALUNO"));
    }

    // The export writes every field, hidden ones included, under their
    // labels; a value holding ";" is quoted; no rows: the header alone.
    void exportWritesEveryField()
    {
        // Only row 12 gets a note, and it holds the separator, so the quoting can be looked for in
        // one known line.
        SqlDataSet::execute(QStringLiteral("update MATRICULA set OBS = 'PAGA; EM DIA' where ID = 12"));
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TEntityRelatorioMatriculas t;
        GridModel grade(nullptr);
        t.getCampo(QStringLiteral("ID")).getValor(QStringLiteral("12")).sqlPesquisa().listarGrid(&grade);
        const QString arquivo = dir.filePath(QStringLiteral("m.csv"));
        // The file names are handed out in the order of the exports. The second has no extension,
        // yet the result is opened as vazio.csv, so exportar() must add it.
        dialogs.files << arquivo << dir.filePath(QStringLiteral("vazio"));
        t.exportar();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Every line ends in a line break, and skipping empty parts drops the empty piece after
        // the last one. That leaves the header and the rows 12, 120, 125 and 1200: five lines.
        const QStringList linhas =
            QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 5);
        const QStringList cabecalho = linhas.first().split(QLatin1Char(';'));
        QCOMPARE(cabecalho.size(), 31); // 30 columns, each followed by ";"
        for (const char *c :
            {"Matrícula", "VALOR_TOTAL_PACOTE", "ID_CONSULTOR", "QTDE. Parceças", "Sitação da matricula"})
            QVERIFY2(cabecalho.contains(QString::fromUtf8(c)), c);
        // Row 12 was stored before the other three found, so it is the first line after the
        // header.
        QVERIFY(linhas.at(1).contains(QStringLiteral(";\"PAGA; EM DIA\";")));
        // 30 columns less the four hidden ones. The grid leaves them out while the file keeps
        // them.
        QCOMPARE(grade.columnCount(), 26); // four hidden

        // No ID starts with 4, so this export has no rows to write.
        t.getCampo(QStringLiteral("ID")).getValor(QStringLiteral("4")).sqlPesquisa();
        t.exportar();
        QFile vazio(dir.filePath(QStringLiteral("vazio.csv")));
        QVERIFY(vazio.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(vazio.readAll()), linhas.first() + QStringLiteral("\r\n"));
    }

    // A column the map names that the source lacks is a database error.
    void aMapNamingAMissingColumnFails()
    {
        // A copy of the real columns with one more added, under the same table name: the map
        // promises a column that the query cannot deliver.
        QList<Colunas::Coluna> colunas = RelatorioMatricula::fonte().colunas();
        colunas << Colunas::Coluna{.nome = QStringLiteral("NAO_EXISTE"), .tipo = FieldType::String, .tamanho = 10};
        const Colunas::Tabela maior(QStringLiteral("MATRICULA"), colunas);
        const Colunas::Vista mapa = Colunas::Vista::completa(QStringLiteral("maior"), maior);
        // The table and the map are declared before t, so they outlive it.
        TTeste t({}, mapa);
        GridModel grade(nullptr);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, t.listarGrid(&grade));
        QCOMPARE(erro([&] { t.listarGrid(&grade); }),
            QStringLiteral("ERRO! A consulta de MATRICULA não tem a coluna NAO_EXISTE."));
        // Here the failure comes earlier, while the map is being built: a caption for a column
        // that its source lacks is refused before any query runs.
        QVERIFY_THROWS_EXCEPTION(Exception,
            ConsultaRelatorio::comRotulos(
                QStringLiteral("teste"), RelatorioMatricula::fonte(), {{"NAO_EXISTE", "Não"}}));
    }

    // An unreadable box is cleared, focused and refused.
    void validarDataRefusesAnEmptyBox()
    {
        TEntityRelatorioMatriculas t;
        QWidget janela;
        auto *caixa = new QLineEdit(&janela);
        // With this mask an empty box still holds its slashes, so its text is not empty and
        // validarData has to recognise a blank date.
        caixa->setInputMask(QStringLiteral("00/00/0000"));
        auto *outra = new QLineEdit(&janela);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        outra->setFocus();
        QCOMPARE(erro([&] { t.validarData(caixa); }), QStringLiteral("Digite uma data valida."));
        QVERIFY(caixa->hasFocus());
        caixa->setText(QStringLiteral("31/02/2025"));
        QCOMPARE(erro([&] { t.validarData(caixa); }), QStringLiteral("Digite uma data valida."));
        // A second untouched box with the same mask gives the text of a blank date, so the test
        // need not spell it out.
        QLineEdit vazia;
        vazia.setInputMask(QStringLiteral("00/00/0000"));
        QCOMPARE(caixa->text(), vazia.text());
        caixa->setText(QStringLiteral("28/02/2025"));
        // A date that reads passes without an exception and stays in the box as typed.
        t.validarData(caixa);
        QCOMPARE(caixa->text(), QStringLiteral("28/02/2025"));
    }

    // The enrolment readers build their maps from shared ones: a column the
    // map does not name is hidden, and a later line for a column replaces
    // an earlier one. Each row is a caption one report gives otherwise than
    // the report it starts from, read from the grid a window fills.
    void sharedMapsKeepEachReportsCaptions_data()
    {
        // "vista" is a position in the list of maps built in the test function. A width of 0 means
        // that the map gives none, and a hidden column keeps its own name as its label.
        QTest::addColumn<int>("vista");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<int>("largura");
        QTest::addColumn<bool>("visivel");
        // 0 enrolments, 1 by type, 2 history, 3 month, 4 list, 5 sheet's
        // student, 6 list's student, 7 sheet's guardians, 8 list's guardians,
        // 9 sheet's enrolments.
        QTest::newRow("enrolments: its own misspelling") << 0 << "QUANTIDADE_PARCELAS" << "QTDE. Parceças" << 0 << true;
        QTest::newRow("by type: spelt right") << 1 << "QUANTIDADE_PARCELAS" << "QTDE. Parcelas" << 0 << true;
        QTest::newRow("enrolments: contract at 30") << 0 << "NUMERO_CONTRATO" << "Número do contrato" << 30 << true;
        QTest::newRow("by type: contract at the grid's width")
            << 1 << "NUMERO_CONTRATO" << "Número do contrato" << 0 << true;
        QTest::newRow("by type: a hidden one stays hidden")
            << 1 << "VALOR_TOTAL_PACOTE" << "VALOR_TOTAL_PACOTE" << 0 << false;
        QTest::newRow("history: the student's code") << 2 << "ID_ALUNO" << "Cód. Aluno" << 0 << true;
        QTest::newRow("history: a column it does not name") << 2 << "OBS" << "OBS" << 0 << false;
        QTest::newRow("month: no student's code") << 3 << "ID_ALUNO" << "ID_ALUNO" << 0 << false;
        QTest::newRow("month: the history's name") << 3 << "NOME_ALUNO" << "Nome do aluno" << 40 << true;
        QTest::newRow("list: its own caption") << 4 << "ID" << "Matricula" << 0 << true;
        QTest::newRow("list: a column it does not name") << 4 << "CONSULTOR" << "CONSULTOR" << 0 << false;
        QTest::newRow("sheet's student") << 5 << "NACIONALIDADE" << "Nacionaliade" << 30 << true;
        QTest::newRow("list's student") << 6 << "NACIONALIDADE" << "Nacionalidade" << 0 << true;
        // The list's student map changes the caption of NACIONALIDADE but says nothing new about
        // NOME_MAE, whose width of 40 comes from the sheet's map.
        QTest::newRow("list's student: the sheet's width") << 6 << "NOME_MAE" << "Nome da mãe" << 40 << true;
        QTest::newRow("sheet's guardians") << 7 << "HORA_CADASTRO" << "Horário do cadastro" << 0 << true;
        QTest::newRow("list's guardians") << 8 << "HORA_CADASTRO" << "Horário de cadastro" << 0 << true;
        QTest::newRow("list's guardians: hidden alike") << 8 << "FOTO" << "FOTO" << 0 << false;
        QTest::newRow("sheet's enrolments: the history's line") << 9 << "TIPO_MATRICULA" << "Tipo da matrícula" << 20
                                                                << true;
        QTest::newRow("sheet's enrolments: its figures") << 9 << "VALOR_TOTAL_PARCELADO" << "Valor parcelado" << 0
                                                         << true;
    }
    void sharedMapsKeepEachReportsCaptions()
    {
        QFETCH(int, vista);
        QFETCH(QString, coluna);
        QFETCH(QString, rotulo);
        QFETCH(int, largura);
        QFETCH(bool, visivel);
        // The order here must match the numbers used by the data rows. A map put in the middle
        // would shift all later ones, so a new one belongs at the end.
        const QList<const Colunas::Vista *> vistas{&TEntityRelatorioMatriculas::tabela(),
            &TEntityRelatorioTipoMatriculas::tabela(), &TEntityRelatorioHistoricoMatriculas::tabela(),
            &TEntityRelatorioMatriculaMes::tabela(), &TEntityRelatorioListaMatricula::tabela(),
            &ColunasFicha::alunos(), &TEntityRelatorioListaMatricula::alunos(), &ColunasFicha::responsaveis(),
            &TEntityRelatorioListaMatricula::responsaveis(), &ColunasFicha::matriculas()};
        // Read as a window reads them: the labels set on an open dataset.
        SqlDataSet ds;
        // The condition is never true, so no row is read and the tables may be empty; the dataset
        // still gets its fields, which is all the labels need.
        ds.setSQL(QStringLiteral("select * from %1 where 1 = 0").arg(vistas.at(vista)->nomeTabela()));
        ds.open();
        ConsultaRelatorio::rotular(ds, *vistas.at(vista));
        // Hidden columns are found by name as well: they are fields of the dataset with visible()
        // false, not missing ones.
        const Field &f = ds.fieldByName(coluna);
        QCOMPARE(f.displayLabel(), rotulo);
        QCOMPARE(f.displayWidth(), largura);
        QCOMPARE(f.visible(), visivel);
    }
};

BRV_TEST_MAIN(TestConsultaRelatorio)
#include "tst_consulta_relatorio.moc"
