// The grade settings and the periods, driven as a user: the one settings
// row and its rules (a divisor the averages can divide by, the decimal
// comma), and periods that are copied, never referenced.
#include "Notas.Teste.h"
#include "Aplicacao.h"
#include "Form.Config.Bimestre.h"
#include "Form.Configurar.Notas.h"
#include "Sessao.h"

using CursosTeste::selecionar;
using NotasTeste::escolherItem;
using NotasTeste::linhas;
using TestSupport::filho;

// Drives the settings window and the periods window through real clicks and keys, and checks what
// the user sees against what the tables hold. Each test starts from a fresh database with user 1
// logged in, opens its window and goes through Novo, typing and Salvar. It then compares the
// dialog texts, the enabled buttons and the rows read back by SQL. A ScriptedDialogs stands ready
// before the first click that can raise a dialog, since it gathers the texts and hands out the
// queued answers. OutraEstacao writes behind an open window's back, so the checks have to hold on
// data the window has not read yet.
class TestConfiguracoes : public QObject
{
    Q_OBJECT

    template <class J> std::unique_ptr<J> abrir()
    {
        // The caller owns the window. Assigning a second one to the same pointer destroys the
        // first, which is how a test reopens it.
        auto w = std::make_unique<J>();
        w->show();
        // qFatal and not QVERIFY: QVERIFY leaves by a plain return, which a function that returns
        // a pointer cannot do.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("window not shown");
        return w;
    }

    static QStringList habilitados(TFormModeloBaseCadastros &w)
    {
        // Captions come out in the fixed order Novo, Salvar, Editar, Excluir, Cancelar. A result
        // of Editar, Excluir therefore also says that the other three are off.
        QStringList r;
        for (QPushButton *b : {w.sbNovo, w.sbSalvar, w.sbEditar, w.sbExcluir, w.sbCancelar})
            if (b->isEnabled())
                r << b->text();
        return r;
    }

private slots:
    void init()
    {
        // init runs before each data row too, so a row saved by one case is not there to block the
        // next.
        TestDatabase::fresh();
        Sessao::entrar(1, QStringLiteral("ADMIN"));
    }

    void configuracao_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("somar"); // chosen from the list; empty: none
        QTest::addColumn<QString>("divisor"); // typed after the choice; null: left as it shows
        // Columns joined by a bar, in the order of the select in configuracao(); empty means no
        // row may be stored.
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("recusa");
        // The comma typed in 7,5 must reach the table as 7.5. The divisor is null here, so nothing
        // is typed over what the choice of Sim put in the box.
        QTest::newRow("Sim puts 0 in the divisor") << "7,5"
                                                   << "Sim" << QString() << "7.5|Sim|0"
                                                   << "";
        // Nothing is picked from the list, yet the row must hold the word Nao and not an empty
        // text.
        QTest::newRow("no choice is Nao") << "7"
                                          << ""
                                          << "3"
                                          << "7|Nao|3"
                                          << "";
        QTest::newRow("Nao with 0 refused") << "7"
                                            << "Nao"
                                            << "0"
                                            << ""
                                            << "ERRO! Informe um valor de divisão valido";
        QTest::newRow("Nao with -1 refused") << "7"
                                             << "Nao"
                                             << "-1"
                                             << ""
                                             << "ERRO! Informe um valor de divisão valido";
        // Same digits as the accepted 7,5 of the first case: the point alone gets it refused.
        QTest::newRow("decimal point refused") << "7.5"
                                               << "Nao"
                                               << "3"
                                               << ""
                                               << "ERRO! Informe uma Média de aprovação valida";
        QTest::newRow("text refused") << "abc"
                                      << "Nao"
                                      << "3"
                                      << ""
                                      << "ERRO! Informe uma Média de aprovação valida";
    }
    void configuracao()
    {
        QFETCH(QString, media);
        QFETCH(QString, somar);
        QFETCH(QString, divisor);
        QFETCH(QString, gravado);
        QFETCH(QString, recusa);
        auto w = abrir<TFormConfigurarNotas>();
        ScriptedDialogs d;
        QTest::mouseClick(w->sbNovo, Qt::LeftButton);
        QTest::keyClicks(w->edtMedia, media);
        // A known 5 goes in first, so that the 0 expected with Sim can come only from the choice:
        // 5 in the box, Sim picked, 0 saved. Without it, a box that already showed 0 would pass.
        w->edtDividirPor->setText(QStringLiteral("5"));
        if (!somar.isEmpty())
            escolherItem(w->edtSomarNotas, somar);
        // Typed after the choice, because choosing may rewrite the box. The test is for null, not
        // empty: an empty text would still clear the divisor.
        if (!divisor.isNull()) {
            w->edtDividirPor->clear();
            QTest::keyClicks(w->edtDividirPor, divisor);
        }
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        // Read on refusal as well: an empty gravado asks for an empty list, so a save that warned
        // and still wrote would fail here.
        QCOMPARE(linhas(QStringLiteral("select MEDIA_APROVACAO, SOMAR, DIVIDIR_POR from CONFIG_NOTAS")),
            gravado.isEmpty() ? QStringList() : QStringList{gravado});
        if (recusa.isEmpty()) {
            // The whole list is compared, so a second dialog after the success message fails too.
            QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
            QCOMPARE(habilitados(*w), (QStringList{QStringLiteral("Editar"), QStringLiteral("Excluir")}));
        } else {
            QCOMPARE(d.texts(), QStringList{recusa});
            QVERIFY(w->sbSalvar->isEnabled()); // still typing: the user corrects and saves again
        }
    }

    // One row of settings: Novo while there is none, Editar and Excluir once
    // there is, on opening, on a click and against another desk.
    void umaSoConfiguracao()
    {
        auto w = abrir<TFormConfigurarNotas>();
        QCOMPARE(habilitados(*w), QStringList{QStringLiteral("Novo")});
        // Another desk saves the settings while this window is open.
        OutraEstacao outra;
        // The open window still offers Novo after this insert, so the refusal below must come from
        // looking at the table at the click, not from the state of the buttons.
        outra.executar(QStringLiteral(
            "insert into CONFIG_NOTAS (ID, MEDIA_APROVACAO, SOMAR, DIVIDIR_POR) values (1, 6, 'Sim', 0)"));
        ScriptedDialogs d;
        QTest::mouseClick(w->sbNovo, Qt::LeftButton);
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ERRO! Você não pode inserir duas configurações de notas no sistema")});
        // The refused Novo must not open an entry, or the user could type a second row.
        QVERIFY(!w->sbSalvar->isEnabled());
        // A click near the top left of the grid's viewport lands on its first row, the one the
        // other desk saved.
        QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(habilitados(*w), (QStringList{QStringLiteral("Editar"), QStringLiteral("Excluir")}));

        // Reopened, the window shows the row and offers its edit only.
        w = abrir<TFormConfigurarNotas>();
        QCOMPARE(habilitados(*w), (QStringList{QStringLiteral("Editar"), QStringLiteral("Excluir")}));
        QCOMPARE(w->edtMedia->text(), QStringLiteral("6"));
        QCOMPARE(w->edtSomarNotas->currentText(), QStringLiteral("Sim"));

        // Deleted, the row frees Novo; a row saved meanwhile elsewhere
        // still refuses the second one at the save.
        d.clear();
        // Queued before the click, because the delete asks for confirmation while the click is
        // still running.
        d.answers.enqueue(true);
        QTest::mouseClick(w->sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select count(*) from CONFIG_NOTAS")), QStringList{QStringLiteral("0")});
        QCOMPARE(habilitados(*w), QStringList{QStringLiteral("Novo")});
        // The order matters: Novo is accepted while the table is empty, and the other desk's row
        // arrives between Novo and Salvar. This leaves the check at the save as the one that has
        // to stop it.
        QTest::mouseClick(w->sbNovo, Qt::LeftButton);
        QTest::keyClicks(w->edtMedia, QStringLiteral("7"));
        QTest::keyClicks(w->edtDividirPor, QStringLiteral("2"));
        outra.executar(QStringLiteral(
            "insert into CONFIG_NOTAS (ID, MEDIA_APROVACAO, SOMAR, DIVIDIR_POR) values (2, 6, 'Sim', 0)"));
        // Drops the texts of the delete, so the comparison sees the save's dialog alone.
        d.clear();
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ERRO! Você não pode inserir duas configurações de notas no sistema")});
        // ID 2 is the other desk's row; the 7 and 2 typed here must have left no trace.
        QCOMPARE(linhas(QStringLiteral("select ID from CONFIG_NOTAS")), QStringList{QStringLiteral("2")});
    }

    void bimestres()
    {
        // A mark with its own copy of a period's text, stored while BIMESTRE has no rows at all.
        TestDatabase::exec(QStringLiteral("insert into AVALIACOES (ID, MATRICULA, ALUNO, BIMESTRE, NOTA) "
                                          "values (1, 10, 'ANA SOUZA', '1º BIMESTRE', 8)"));
        auto w = abrir<TFormConfigBimestre>();
        ScriptedDialogs d;
        // Empty: refused, nothing written.
        QTest::mouseClick(w->sbNovo, Qt::LeftButton);
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("ERRO! Informe um valor para o campo Bimestre")});
        // No row.
        QCOMPARE(linhas(QStringLiteral("select count(*) from BIMESTRE")), QStringList{QStringLiteral("0")});
        // The same period twice is two rows, as typed.
        QTest::keyClicks(w->edtBimestre, QStringLiteral("1º Bimestre"));
        // The refused save left the entry open, so the text typed above goes into it without
        // another click on Novo.
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        QTest::mouseClick(w->sbNovo, Qt::LeftButton);
        QTest::keyClicks(w->edtBimestre, QStringLiteral("1º Bimestre"));
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        // Ordered by ID, so the rename below can be seen to touch the first row alone.
        QCOMPARE(linhas(QStringLiteral("select BIMESTRE from BIMESTRE order by ID")),
            (QStringList{QStringLiteral("1º Bimestre"), QStringLiteral("1º Bimestre")}));
        QCOMPARE(w->DataSource1->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Périodo"));
        // Renamed, a period leaves the marks that copied its text.
        QVERIFY(selecionar(*w, QStringLiteral("Código"), QStringLiteral("1")));
        // The row was picked by its code, 1. Its twin has the same text, so an update that went by
        // the text would rename both.
        QTest::mouseClick(w->sbEditar, Qt::LeftButton);
        w->edtBimestre->clear();
        QTest::keyClicks(w->edtBimestre, QStringLiteral("PRIMEIRO"));
        QTest::mouseClick(w->sbSalvar, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select BIMESTRE from BIMESTRE order by ID")),
            (QStringList{QStringLiteral("PRIMEIRO"), QStringLiteral("1º Bimestre")}));
        // Besides the rename, this pins the capitals: the mark keeps 1º BIMESTRE although the
        // period was typed as 1º Bimestre.
        QCOMPARE(linhas(QStringLiteral("select BIMESTRE from AVALIACOES")), QStringList{QStringLiteral("1º BIMESTRE")});
    }
};

// The moc include after this line is needed because a Q_OBJECT class is defined in a .cpp; without
// it the class has no meta-object code to link.
BRV_TEST_MAIN(TestConfiguracoes)
#include "tst_configuracoes.moc"
