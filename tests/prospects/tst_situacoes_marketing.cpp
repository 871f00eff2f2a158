// The two small registers of the prospects, the follow-up situations and
// the marketing sources, driven as a user would: a name typed in lower case
// is kept in upper case and listed first, an empty one is refused, a "no" to
// the delete question keeps the row quietly, and neither writes the event
// log. The student reports reach the sources through the service.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "Form.Cadastro.Marketing.h"
#include "Form.Cadastro.Situacoes.Interessados.h"
#include "GridModel.h"
#include "Interface.Cadastro.Marketing.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using CursosTeste::linhas;

namespace {

using Janela = std::function<TFormModeloBaseCadastros *()>;

} // namespace

// QVariant carries the data-table cells, so Janela has to be a known metatype before addColumn and
// QFETCH can use it. The table holds a factory and not a window, because registers() builds two
// windows one after the other in each run.
Q_DECLARE_METATYPE(Janela)

class TestSituacoesMarketing : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls init() before every test function and every data row, so "marketing" does
        // not see what "situations" saved or deleted.
        TestDatabase::fresh();
        TestDatabase::exec(
            QStringLiteral("insert into SITUACAO_INTERESSADOS (ID, SITUACAO) values (1, 'AGUARDANDO RETORNO')"));
        TestDatabase::exec(
            QStringLiteral("insert into SITUACAO_INTERESSADOS (ID, SITUACAO) values (2, 'VISITOU A ESCOLA')"));
        TestDatabase::exec(QStringLiteral("insert into MARKETING (ID, MARKETING) values (1, 'INDICAÇÃO')"));
        TestDatabase::exec(QStringLiteral("insert into MARKETING (ID, MARKETING) values (2, 'INSTAGRAM')"));
        // Both generators are moved past the seeded IDs 1 and 2, so a generated key cannot collide
        // with them. registers() relies on this and expects its saved row under ID 10.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_SITUACAO_INTERESSADOS_ID restart with 9"));
        TestDatabase::exec(QStringLiteral("alter sequence GEN_MARKETING_ID restart with 9"));
        Sessao::entrar(7, QStringLiteral("MARIA"));
    }

    void registers_data()
    {
        // The columns are the factory, the object name of the edit box, the table behind it, the
        // refusal text and the window title. Both texts are compared letter by letter with what
        // the window shows.
        QTest::addColumn<Janela>("janela");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("situations") << Janela([] { return new TFormCadastroSituacoesInteressados; })
                                    << QStringLiteral("edtSituacao") << QStringLiteral("SITUACAO_INTERESSADOS")
                                    << QStringLiteral("Infome um valor para o campo Situação")
                                    << QStringLiteral("Cadastro de situações dos interessados");
        QTest::newRow("marketing") << Janela([] { return new TFormCadastroMarketing; })
                                   << QStringLiteral("edtMarketing") << QStringLiteral("MARKETING")
                                   << QStringLiteral("ERRO! Você deve informar um valor valido para o campo Marketing")
                                   << QStringLiteral("Cadastro de Marketing");
    }
    void registers()
    {
        QFETCH(Janela, janela);
        QFETCH(QString, campo);
        QFETCH(QString, tabela);
        QFETCH(QString, recusa);
        QFETCH(QString, titulo);
        // The MARKETING table's text column has the table's own name; the other table's is
        // SITUACAO. The second row of data therefore reads "select ID, MARKETING from MARKETING
        // order by ID".
        const QString coluna = tabela == QLatin1String("MARKETING") ? tabela : QStringLiteral("SITUACAO");
        const QString todas = QStringLiteral("select ID, %1 from %2 order by ID").arg(coluna, tabela);
        // It is declared before the window, so it is destroyed after it and can still answer
        // whatever the window asks until the end.
        ScriptedDialogs dialogs;
        std::unique_ptr<TFormModeloBaseCadastros> j(janela());
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        QCOMPARE(j->windowTitle(), titulo);
        QVERIFY(j->SearchBox2->isHidden() && j->SpeedButton1->isHidden() && j->SpeedButton2->isHidden());
        // The box belongs to the first window. The pointer is dead once j.reset() replaces that
        // window, so it must not be used below that point.
        auto *edit = TestSupport::filho<QLineEdit>(j.get(), qPrintable(campo));

        // Nothing typed: refused, nothing written, still inserting.
        QTest::mouseClick(j->sbNovo, Qt::LeftButton);
        QTest::mouseClick(j->sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{recusa});
        // A save button still enabled means the insertion is still open, which is why the next
        // step types straight away without pressing sbNovo again.
        QVERIFY(j->sbSalvar->isEnabled());
        QCOMPARE(linhas(todas).size(), 2);

        // Lower case typed: shown and kept in upper case.
        dialogs.clear();
        QTest::keyClicks(edit, QStringLiteral("visita agendada"));
        QCOMPARE(edit->text(), QStringLiteral("VISITA AGENDADA"));
        QTest::mouseClick(j->sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // linhas gives one text per row with the columns joined by "|". Ordered by ID, the new row
        // comes last, after 1 and 2.
        QCOMPARE(linhas(todas).last(), QStringLiteral("10|VISITA AGENDADA"));

        // Opened again, the list starts with the newest.
        j.reset(janela());
        // The argument of reset() is evaluated first, so the second window is built while the
        // first still exists; only then is the first deleted.
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        // Column 1 is the text and row 0 the first listed: ID 10 comes ahead of 2 and 1.
        QCOMPARE(j->DataSource1->index(0, 1).data().toString(), QStringLiteral("VISITA AGENDADA"));
        QCOMPARE(j->DataSource1->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));

        // "No" keeps the row without a word; "yes" deletes it.
        dialogs.clear();
        QVERIFY(CursosTeste::selecionar(*j, QStringLiteral("Código"), QStringLiteral("2")));
        // The answer has to be queued before the click, since the question is asked while the
        // click is being handled.
        dialogs.answers.enqueue(false);
        QTest::mouseClick(j->sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja realmente excluir este registro?")});
        QCOMPARE(linhas(todas).size(), 3);
        dialogs.clear();
        QVERIFY(CursosTeste::selecionar(*j, QStringLiteral("Código"), QStringLiteral("2")));
        dialogs.answers.enqueue(true);
        QTest::mouseClick(j->sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            QStringList({QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Registro excluido com sucesso")}));
        // Of 1, 2 and 10 only the selected 2 may go; a delete that hit the first listed row would
        // leave 1 and 2.
        QCOMPARE(linhas(QStringLiteral("select ID from %1 order by ID").arg(tabela)),
            QStringList({QStringLiteral("1"), QStringLiteral("10")}));
        // By now the run has inserted, refused, kept and deleted, so one empty log covers all of
        // these steps.
        QVERIFY(linhas(QStringLiteral("select ID from LOG_EVENTOS")).isEmpty());
    }

    // What the student reports read: the sources, newest first.
    void marketingThroughTheService()
    {
        auto marketing = Servicos::criar<iCadastroMarketing>();
        // The dataset is a reference obtained from the service object, so marketing must stay
        // alive while the loop reads it.
        SqlDataSet &ds = marketing->dados();
        QStringList nomes;
        for (ds.first(); !ds.eof(); ds.next())
            nomes << ds.fieldByName(QStringLiteral("MARKETING")).asString();
        QCOMPARE(nomes, QStringList({QStringLiteral("INSTAGRAM"), QStringLiteral("INDICAÇÃO")}));
    }
};

BRV_TEST_MAIN(TestSituacoesMarketing)
#include "tst_situacoes_marketing.moc"
