// The document models: the register window driven as a user (its button
// states through every action, a new model from the text on screen, the
// search, deleting the last model, the description dialogs, the log lines)
// and the entity's refusals on a real database.
#include "Aplicacao.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "DataSet.h"
#include "Errors.h"
#include "Form.Menu.Editar.Descricao.Documento.h"
#include "Form.Menu.Novo.Documento.h"
#include "Form.Modelo.Documentos.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include "Painel.Texto.Rico.h"

using namespace Qt::StringLiterals;
using TestSupport::comJanela;

namespace {

// Drives the model register as a user would and checks each step twice, on the widgets and in the
// tables. Every test function and data row starts from a new database and session; most then open
// the window in w, act through clicks and keys, and compare the packed button states, the stored
// rows and the log lines. Dialogs that a click opens are handled by a callback given along with
// that click. The last two tests leave the register window out and use the description dialogs and
// the entity directly.
int contar(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p).toInt(); }
// Compares the whole log text, so one differing character gives 0, and an action logged twice
// gives 2.
int logs(const QString &texto)
{
    return contar(u"select count(*) from LOG_EVENTOS where OPERACAO = :o"_s, {{u"o"_s, texto}});
}

// One digit per button in the order of the list below, 1 for enabled. For example, "1011011" means
// that new, edit, delete, print and save-to are on while save and cancel are off.
QString estado(const TFormModeloDocumentos &j)
{
    QString s;
    for (const QPushButton *b :
        {j.btnNovoDocumento, j.btnSalvar, j.btnEditar, j.btnExcluir, j.btnCancelar, j.btnImprimir, j.btnSalvarPara})
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace

class TestModelosDocumentos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormModeloDocumentos> w;

    // A second call builds the new window before the old one is destroyed. A failed QVERIFY
    // returns from this helper alone, and the calling test goes on.
    void abrir()
    {
        w = std::make_unique<TFormModeloDocumentos>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Counts what the grid shows, which can differ from the table after a search or a change made
    // behind the window's back.
    int linhas() const { return w->DBGrid1->model()->rowCount(); }
    // The row must exist and be in view, because visualRect gives an empty rectangle for an
    // invalid index and the click would miss.
    void clicarLinha(int linha)
    {
        const QRect r = w->DBGrid1->visualRect(w->DBGrid1->model()->index(linha, 0));
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // With no current row the index is invalid and the result is an empty string.
    QString descricaoAtual() const
    {
        return w->DBGrid1->model()->index(w->DBGrid1->currentIndex().row(), 0).data().toString();
    }
    // "Novo documento" with this description typed and confirmed by Enter.
    void novo(const QString &descricao)
    {
        QVERIFY(comJanela<TFormMenuNovoDocumento>([this] { w->btnNovoDocumento->click(); },
            [descricao](TFormMenuNovoDocumento &d) {
                QTest::keyClicks(d.edtDescricao, descricao);
                QTest::keyClick(d.edtDescricao, Qt::Key_Return);
            }));
    }

private slots:
    void init()
    {
        TestDatabase::fresh(true);
        Sessao::entrar(1, u"ADMIN"_s);
    }
    // The window goes before the next init replaces the database beneath it, also when the test
    // failed halfway.
    void cleanup() { w.reset(); }

    // Every action once, the states the buttons take, the editor's access,
    // the status line and the four log lines.
    void estados()
    {
        ScriptedDialogs dialogos;
        abrir();
        QCOMPARE(estado(*w), u"1000000"_s);
        QVERIFY(w->RxRichEdit1->isReadOnly());
        QCOMPARE(w->lblCaption->text(), u"Modelo de documentos"_s);
        QVERIFY(linhas() >= 2);

        clicarLinha(0);
        QCOMPARE(estado(*w), u"1011011"_s);
        // Kept from before any change, since later steps compare the copied text, the proposed
        // description and the log line with these.
        const QString descricaoA = descricaoAtual();
        const QString textoA = w->RxRichEdit1->toPlainText();
        QVERIFY2(textoA.contains(u"<NOME_ALUNO>"_s), qPrintable(textoA));

        // a new model starts from the text on screen
        novo(u"recibo b"_s);
        // While inserting, save, cancel and print are on; there is no stored model yet to edit or
        // delete.
        QCOMPARE(estado(*w), u"0100110"_s);
        QVERIFY(!w->RxRichEdit1->isReadOnly());
        QCOMPARE(w->lblCaption->text(), u"Modelo de documentos - Inserindo um novo documento"_s);
        QCOMPARE(logs(u"Preparando para criar um novo documento"_s), 1);
        QTest::keyClick(w.get(), Qt::Key_Escape); // a model being written keeps the window open
        QVERIFY(w->isVisible());

        w->btnSalvar->click();
        QCOMPARE(estado(*w), u"1011011"_s);
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com sucesso!!!"_s});
        QCOMPARE(w->lblCaption->text(), u"Modelo de documentos - Novo documento cadastrato"_s);
        QCOMPARE(logs(u"Salvou o documento: RECIBO B"_s), 1);
        // Typed as "recibo b" and looked up in capitals, because the dialog's box turns the typing
        // into upper case.
        const int idB = contar(u"select ID from MODELOS_DOCUMENTOS where DESCRICAO = 'RECIBO B'"_s);
        QVERIFY(idB > 0);
        // Loading into a separate editor checks the stored row and not the text still on screen.
        QTextEdit copia;
        TClasseEntityModeloDocumento::carregar(idB, &copia);
        QCOMPARE(copia.toPlainText(), textoA);

        // "Editar" with its dialog cancelled keeps the description and edits
        clicarLinha(0);
        // The first row is expected to hold the same model as before the insert, so the dialog
        // must propose descricaoA. The text typed next has to be dropped by the cancel.
        QVERIFY(comJanela<TFormEditarDescricaoDocumento>([this] { w->btnEditar->click(); },
            [descricaoA](TFormEditarDescricaoDocumento &d) {
                QCOMPARE(d.edtDescricao->text(), descricaoA);
                d.edtDescricao->setText(u"OUTRA"_s);
                d.btnCancelar->click();
            }));
        // Differs from the inserting state "0100110" in the fourth digit alone: delete stays on
        // while an existing model is edited.
        QCOMPARE(estado(*w), u"0101110"_s);
        QCOMPARE(w->lblCaption->text(), u"Modelo de documentos - Editando documento"_s);
        QVERIFY(w->painel->barra()->findChild<QAction *>(u"actAbrir"_s)->isEnabled());
        dialogos.clear();
        w->btnSalvar->click();
        QCOMPARE(logs(u"Editou o documento: "_s + descricaoA), 1);
        // Exactly one row under the old description shows that the cancelled name was not stored
        // and that saving did not insert a copy.
        QCOMPARE(contar(u"select count(*) from MODELOS_DOCUMENTOS where DESCRICAO = :d"_s, {{u"d"_s, descricaoA}}), 1);

        clicarLinha(0);
        QVERIFY(comJanela<TFormEditarDescricaoDocumento>([this] { w->btnEditar->click(); }, [](auto &) {}));
        w->btnCancelar->click();
        // Cancelling leaves new and print on, unlike the freshly opened window, where print is off
        // as well.
        QCOMPARE(estado(*w), u"1000010"_s);
        QVERIFY(w->RxRichEdit1->isReadOnly());
        QVERIFY(!w->painel->barra()->findChild<QAction *>(u"actAbrir"_s)->isEnabled());
        QCOMPARE(w->lblCaption->text(), u"Modelo de documentos"_s);

        // deleting: the question, its title, the log line
        clicarLinha(0);
        // Read before the click, as the row is gone by the time the log line is checked.
        const QString apagado = descricaoAtual();
        const int antes = contar(u"select count(*) from MODELOS_DOCUMENTOS"_s);
        dialogos.clear();
        // The answer has to be queued before the click that raises the question. The list was
        // cleared just above, so shown.first() is that question and lastText() the result.
        dialogos.answers << true;
        w->btnExcluir->click();
        QCOMPARE(dialogos.shown.first().text, u"Deseja realmente excluir este registro?"_s);
        QCOMPARE(dialogos.shown.first().title, u"Pergunta do sistema!"_s);
        QCOMPARE(dialogos.lastText(), u"Registro excluido com sucesso"_s);
        QCOMPARE(contar(u"select count(*) from MODELOS_DOCUMENTOS"_s), antes - 1);
        QCOMPARE(logs(u"Excluiu o documento: "_s + apagado), 1);
        QCOMPARE(estado(*w), u"1000010"_s);
        QVERIFY(w->RxRichEdit1->toPlainText().isEmpty());
    }

    void pesquisa_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("prefixo") << u"decl"_s << QStringList{u"DECLARAÇÃO DE MATRÍCULA"_s};
        QTest::newRow("vazia: todas") << QString()
                                      << QStringList{u"DECLARAÇÃO DE MATRÍCULA"_s, u"AUTORIZAÇÃO DE SAÍDA"_s};
        QTest::newRow("sem acento") << u"autorizacao"_s << QStringList{u"AUTORIZAÇÃO DE SAÍDA"_s};
        // An apostrophe must reach the search as data: no match and no SQL error.
        QTest::newRow("aspas") << u"d'a"_s << QStringList{};
        // Taken as a wildcard, the percent sign would let "D%O" match DECLARAÇÃO; the empty result
        // shows that it is read literally.
        QTest::newRow("percentual no meio") << u"D%O"_s << QStringList{};
    }
    void pesquisa()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperadas);
        abrir();
        w->edtPesquisa->setText(texto);
        QTest::keyClick(w->edtPesquisa, Qt::Key_Return);
        QStringList vistas;
        for (int i = 0; i < linhas(); ++i)
            vistas << w->DBGrid1->model()->index(i, 0).data().toString();
        // Both lists are sorted because the order of the rows is not under test here.
        vistas.sort();
        esperadas.sort();
        QCOMPARE(vistas, esperadas);
    }

    // The only model deleted: an empty list, and a click there turns four
    // buttons off.
    void excluirOUnico()
    {
        ScriptedDialogs dialogos;
        // Leaves the model with the lowest ID, so that a single click on the first row and one
        // delete empty the table.
        TestDatabase::exec(u"delete from MODELOS_DOCUMENTOS where ID <> (select min(ID) from MODELOS_DOCUMENTOS)"_s);
        abrir();
        clicarLinha(0);
        dialogos.answers << true;
        w->btnExcluir->click();
        QCOMPARE(linhas(), 0);
        // Print survives the delete itself, as in the state "1000010"; it is the click in the
        // empty list that turns it off.
        QVERIFY(w->btnImprimir->isEnabled());
        // With no rows there is no cell to aim at, so a fixed point inside the viewport is
        // clicked.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        for (const QPushButton *b : {w->btnEditar, w->btnExcluir, w->btnImprimir, w->btnSalvarPara})
            QVERIFY(!b->isEnabled());
    }

    // A model deleted on another workstation: "Excluir" asks nothing and
    // logs nothing; a change is refused with the other desk's message.
    void excluidoEmOutraEstacao()
    {
        ScriptedDialogs dialogos;
        abrir();
        clicarLinha(0);
        // Relies on the first row of the list being the model with the lowest ID. If the list's
        // order changed, the row deleted here would not be the one selected.
        const int id = contar(u"select min(ID) from MODELOS_DOCUMENTOS"_s);
        // Goes straight to the table, so the grid still shows the row and the window learns of the
        // loss when it acts.
        TestDatabase::exec(u"delete from MODELOS_DOCUMENTOS where ID = "_s + QString::number(id));
        w->btnExcluir->click();
        QVERIFY(dialogos.shown.isEmpty());
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS where OPERACAO starting 'Excluiu'"_s), 0);

        // the model being changed is deleted there: the change is refused,
        // and the model the refreshed list stands on is never written over
        TestDatabase::exec(u"insert into MODELOS_DOCUMENTOS (ID, DESCRICAO, DOCUMENTO) values (900001, 'OUTRO', "
                           "'{\\rtf1 outro texto}')"_s);
        // A new window is needed for the list to load the inserted row. The first row is still a
        // demo model, as 900001 is far above their IDs.
        abrir();
        clicarLinha(0);
        QVERIFY(comJanela<TFormEditarDescricaoDocumento>([this] { w->btnEditar->click(); }, [](auto &) {}));
        // Removes the model being edited and leaves 900001 as the one row the refreshed list can
        // stand on.
        TestDatabase::exec(u"delete from MODELOS_DOCUMENTOS where ID <> 900001"_s);
        w->btnSalvar->click();
        QVERIFY2(dialogos.lastText().startsWith(u"ERRO! Não foi possível salvar as informaçõesATENÇÃO! Este registro "
                                                "foi alterado ou excluído em outro computador."_s),
            qPrintable(dialogos.lastText()));
        QCOMPARE(linhas(), 1);
        // A second save after the refusal must do nothing: click() has no effect on a disabled
        // button, and the button is checked as disabled below. Were it still active, it could
        // write the edited text over OUTRO.
        w->btnSalvar->click();
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS where OPERACAO starting 'Editou'"_s), 0);
        // Joins both columns so that one comparison covers them; a single row is left, so no
        // condition is needed.
        QCOMPARE(SqlDataSet::scalar(u"select DESCRICAO || '|' || DOCUMENTO from MODELOS_DOCUMENTOS"_s).toString(),
            u"OUTRO|{\\rtf1 outro texto}"_s);
        QVERIFY(!w->btnSalvar->isEnabled());
        QVERIFY(w->btnNovoDocumento->isEnabled()); // the text on screen can still start a new model
    }

    // The two dialogs refuse an empty description with their own texts and
    // return what their buttons say.
    void dialogos()
    {
        ScriptedDialogs dialogos;
        // Shown with show() and not run as modal, so the test can press the buttons directly and
        // read the dialog afterwards.
        TFormMenuNovoDocumento novo;
        novo.show();
        novo.btnConfirmar->click();
        QCOMPARE(dialogos.texts(), QStringList{u"ERRO! Informe a descrição do documento"_s});
        QVERIFY(novo.isVisible());
        QTest::keyClicks(novo.edtDescricao, u"ficha"_s);
        QCOMPARE(novo.edtDescricao->text(), u"FICHA"_s);
        novo.btnVoltar->click();
        // Going back yields an empty description although FICHA is still typed, which is how a
        // cancelled dialog is told from a confirmed one.
        QCOMPARE(novo.retornarDescricao(), QString());

        TFormEditarDescricaoDocumento editar;
        editar.Descricao(u"ANTIGA"_s);
        editar.show();
        editar.edtDescricao->clear();
        editar.btnConfirmar->click();
        QCOMPARE(dialogos.lastText(), u"ERRO! Informe uma Descrição para o documento!"_s);
        QVERIFY(editar.isVisible());
        editar.btnVoltar->click();
        // Here going back returns the description set beforehand, not the emptied box.
        QCOMPARE(editar.RetornarDescricao(), u"ANTIGA"_s);
    }

    // The entity's refusals, nothing written; stored texts that are not RTF
    // load as far as they read.
    void entidade()
    {
        ScriptedDialogs dialogos;
        auto e = TClasseEntityModeloDocumento::New();
        QTextEdit editor;
        editor.setPlainText(u"<NOME_ALUNO>"_s);
        const int antes = contar(u"select count(*) from MODELOS_DOCUMENTOS"_s);
        // Blanks alone count as no description. EAbort goes with a message already shown, which
        // the next line reads.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->salvarDocumento(u"  "_s, &editor));
        QCOMPARE(dialogos.lastText(), u"ATENÇÃO! Informe a descrição para o documento"_s);
        // Caught by hand because the message is checked too and the macro compares just the type.
        // The 101 characters are one more than the column takes.
        try {
            e->salvarDocumento(QString(101, u'X'), &editor);
            QFAIL("a description longer than its column was accepted");
        } catch (const Exception &x) {
            QCOMPARE(x.message(), u"ERRO! O campo Descrição aceita no máximo 100 caracteres."_s);
        }
        QCOMPARE(contar(u"select count(*) from MODELOS_DOCUMENTOS"_s), antes);
        QVERIFY_THROWS_EXCEPTION(Exception, e->getValor(QString()));

        // the record members: the model getID names, its description checked
        QLineEdit descricao;
        QVERIFY_THROWS_EXCEPTION(EAbort, e->getDESCRICAO(&descricao));
        QCOMPARE(dialogos.lastText(), u"ERRO! Informe uma descrição para o documento"_s);
        const int id = contar(u"select max(ID) from MODELOS_DOCUMENTOS"_s);
        descricao.setText(u"CARTA"_s);
        // getID picks the record, editar turns the save into a change, the two get calls take the
        // values from the widgets, and gravar writes them. The count checked below stays the same,
        // so no row was added.
        e->getID(id).editar().getDESCRICAO(&descricao).getDOCUMENTO(&editor).gravar();
        QCOMPARE(SqlDataSet::scalar(
                     u"select DESCRICAO || '|' || DOCUMENTO from MODELOS_DOCUMENTOS where ID = :id"_s, {{u"id"_s, id}})
                     .toString(),
            u"CARTA|<NOME_ALUNO>"_s);
        QCOMPARE(contar(u"select count(*) from MODELOS_DOCUMENTOS"_s), antes);

        // Plain text, nothing at all, and RTF cut off before its braces close. The empty one
        // follows a text that was loaded, so it also shows that the editor is cleared. The values
        // go into the SQL as they are and must not contain an apostrophe.
        for (const QString &guardado : {u"texto simples <NOME_ALUNO>"_s, QString(), u"{\\rtf1 {\\b quebrado"_s}) {
            TestDatabase::exec(u"update MODELOS_DOCUMENTOS set DOCUMENTO = '"_s + guardado
                + u"' where ID = (select min(ID) from MODELOS_DOCUMENTOS)"_s);
            e->selecionarDocumento(contar(u"select min(ID) from MODELOS_DOCUMENTOS"_s), &editor);
            if (!guardado.startsWith(u'{'))
                QCOMPARE(editor.toPlainText(), guardado);
            else
                QVERIFY2(editor.toPlainText().contains(u"quebrado"_s), qPrintable(editor.toPlainText()));
        }
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
BRV_TEST_MAIN(TestModelosDocumentos)
#include "tst_modelos_documentos.moc"
