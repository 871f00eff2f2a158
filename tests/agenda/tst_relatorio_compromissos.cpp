// The appointments report: its day, month and year selections, its search,
// its print, and the dashboard's route to today's appointments.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Relatorio.Agenda.Compromissos.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The day is stored as the text passed, so "7" and "07" make different rows; the day search below
// depends on that difference.
void inserir(const QString &texto, const QString &dia, const QString &mes, const QString &ano,
    const QString &realizado = QStringLiteral("Nao"))
{
    TestDatabase::exec(QStringLiteral("insert into AGENDA_COMPROMISSOS (ID, COMPROMISSOS, DIA, MES, ANO, HORA, "
                                      "REALIZADO) values (next value for GEN_AGENDA_COMPROMISSOS_ID, '%1', '%2', "
                                      "'%3', '%4', '09:00:00', '%5')")
                           .arg(texto, dia, mes, ano, realizado));
}

// The texts of the listed appointments, sorted.
QStringList listados(QTableView *grade)
{
    // The grid's model must be a GridModel, as the result of the cast is used without a test.
    auto *modelo = qobject_cast<GridModel *>(grade->model());
    DataSet *ds = modelo->dataSet();
    // fetchedCount covers only the rows already read, so all of them are fetched before the loop.
    ds->fetchAll();
    const int campo = ds->fieldByName(QStringLiteral("COMPROMISSOS")).index();
    QStringList r;
    for (int i = 0; i < ds->fetchedCount(); ++i)
        r << ds->rowValue(i, campo).toString();
    // QString sorts by character code, so the expected lists must be written in that order, as in
    // "FIM DE JUNHO" before "INÍCIO DE JUNHO".
    r.sort();
    return r;
}

void mostrar(QWidget &j)
{
    j.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
}

// Deleting first leaves employee 3 with a single rights row however often this runs. The row is
// written before the session is entered, so it is there whenever the rights are read.
void direito(const QString &valor)
{
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    // The new ID is selected from the procedure within the insert itself, so one statement both
    // draws and uses it.
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                       "AGENDA_REL_COMPROMISSOS) select ID, 3, 'ANA', '%1' "
                                       "from SP_GEN_ACESSO_RECURSOS_ID")
                            .arg(valor));
    Sessao::entrar(3, QStringLiteral("ANA"));
}

} // namespace

class TestRelatorioCompromissos : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row as well, so each selection starts from the same six appointments.
    // They are near misses of one another: same day in another month, same month in another year.
    void init()
    {
        TestDatabase::fresh();
        inserir(QStringLiteral("SETE DE MARÇO"), QStringLiteral("07"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("SETE SEM ZERO"), QStringLiteral("7"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("SETE DE ABRIL"), QStringLiteral("07"), QStringLiteral("04"), QStringLiteral("2024"));
        // The first and the last day of June, so a month selection that drops either end of its
        // range fails.
        inserir(QStringLiteral("INÍCIO DE JUNHO"), QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("2024"));
        inserir(QStringLiteral("FIM DE JUNHO"), QStringLiteral("30"), QStringLiteral("06"), QStringLiteral("2024"),
            QStringLiteral("Sim"));
        inserir(QStringLiteral("JUNHO PASSADO"), QStringLiteral("15"), QStringLiteral("06"), QStringLiteral("2023"));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Each row names the button to press, the controls to fill as name and text pairs, and the
    // sorted texts that must remain.
    void selecoes_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("valores"); // control name, text
        QTest::addColumn<QStringList>("esperado");
        // The typed 7 finds the row stored as "07"; the one stored as "7" is not listed, nor is 7
        // April.
        QTest::newRow("day 7 of Março 2024")
            << "sbPesquisarDia" << QStringList{"edtDia", "7", "edtMes", "Março", "edtAno", "2024"}
            << QStringList{"SETE DE MARÇO"};
        // The input is not refused with a message: the list just becomes empty, as selecoes also
        // checks that no dialog was shown.
        QTest::newRow("a day that is no number")
            << "sbPesquisarDia" << QStringList{"edtDia", "x", "edtMes", "Março", "edtAno", "2024"} << QStringList{};
        // Nothing is stored for the 17th, so only the month and year of the date can have picked
        // these rows; 15/06/2023 stays out.
        QTest::newRow("any day of June picks June") << "sbPesquisarMes" << QStringList{"DatePicker1", "17/06/2024"}
                                                    << QStringList{"FIM DE JUNHO", "INÍCIO DE JUNHO"};
        QTest::newRow("the year") << "sbPesquisarAno" << QStringList{"DatePicker2", "17/06/2023"}
                                  << QStringList{"JUNHO PASSADO"};
    }
    void selecoes()
    {
        QFETCH(QString, botao);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, esperado);
        ScriptedDialogs dialogs;
        TFormRelatorioCompromissos j;
        mostrar(j);
        QCOMPARE(listados(j.DBGrid1).size(), 6); // every appointment at first
        // Moves two at a time, as valores alternates name and text and so must have an even
        // length.
        for (int i = 0; i < valores.size(); i += 2) {
            // Kept in a variable so that the characters stay valid for both lookups.
            const QByteArray nome = valores[i].toLatin1();
            // Tried as a combo box first; a null result sends the name to the line edit branch,
            // which also fills the date pickers by their text.
            if (auto *lista = j.controle<QComboBox>(nome.constData()))
                lista->setCurrentText(valores[i + 1]);
            else
                j.controle<QLineEdit>(nome.constData())->setText(valores[i + 1]);
        }
        QTest::mouseClick(j.controle<QPushButton>(botao.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(listados(j.DBGrid1), esperado);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void pesquisaEImpressao()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir pasta;
        TestProgramDir programa; // the templates, as installed beside the program
        TFormRelatorioCompromissos j;
        mostrar(j);
        j.cbPesquisar->setCurrentText(QStringLiteral("Compromisso"));
        // Lower case finds the stored capitals, and the whole phrase counts: "SETE SEM ZERO" is
        // not matched.
        QTest::keyClicks(j.SearchBox1, QStringLiteral("sete de"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(listados(j.DBGrid1), (QStringList{"SETE DE ABRIL", "SETE DE MARÇO"}));

        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("c.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Lista de Compromissos")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Horário")));
        QVERIFY(texto.contains(QStringLiteral("SETE DE ABRIL")));
        QVERIFY(texto.contains(QStringLiteral("SETE DE MARÇO")));
        // The print holds the searched rows only; none of the three June appointments may appear.
        QVERIFY(!texto.contains(QStringLiteral("JUNHO")));
    }

    // The dashboard's shortcut opens on today's appointments, done ones
    // included, and only with the report's right.
    void atalhoDoPainel_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("granted") << "SIM";
        QTest::newRow("refused") << "NAO";
    }
    void atalhoDoPainel()
    {
        QFETCH(QString, valor);
        // 30 June 2024 is also the day of the done "FIM DE JUNHO", so the shortcut must list a
        // done and a pending appointment.
        Clock::pin(QDateTime(QDate(2024, 6, 30), QTime(10, 0)));
        inserir(QStringLiteral("HOJE TAMBÉM"), QStringLiteral("30"), QStringLiteral("06"), QStringLiteral("2024"));
        direito(valor);
        ScriptedDialogs dialogs;
        QStringList vistos;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto *w = qobject_cast<TFormRelatorioCompromissos *>(QApplication::activeModalWidget());
            // After the first reading the later ticks do nothing, so the texts are not read again.
            if (!w || !vistos.isEmpty())
                return;
            vistos = listados(w->DBGrid1);
            w->close();
        });
        // Started before the route is called, since an opened report blocks that call until the
        // timer closes it.
        espera.start(10);
        // A route that ends in EAbort must not end the test, as the checks below still have to
        // run; an exception of another type still gets through.
        try {
            TFactory::New()->Routes()->lbl_Compromisso();
        } catch (const EAbort &) { }
        if (valor == QLatin1String("SIM")) {
            QCOMPARE(vistos, (QStringList{"FIM DE JUNHO", "HOJE TAMBÉM"}));
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            // Nothing was read, so the report did not open, and the refusal is the one message
            // shown.
            QVERIFY(vistos.isEmpty());
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        }
    }
};

BRV_TEST_MAIN(TestRelatorioCompromissos)
#include "tst_relatorio_compromissos.moc"
