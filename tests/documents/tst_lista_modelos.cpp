// What the document windows share, over each of them: the search over the
// models' descriptions and the document panel's tag button (the model
// register and the document generation), and the bottom panel's buttons,
// which Enter in the window's search box never presses.
#include "Aplicacao.h"
#include "Classe.Entity.Modelos.Documentos.h"
#include "Colunas.h"
#include "Form.Configurar.Carteira.h"
#include "Form.Gerar.Documento.Aluno.h"
#include "Form.Modelo.Documentos.h"
#include "Form.Tags.Contrato.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::comJanela;
using TestSupport::filho;

namespace {

// Runs two table-driven tests over the document windows, each reached through the common base
// type. A Janela value in a test row tells abrir which window to build, and the test then finds
// the widgets by object name, since the base pointer does not expose them. The database and the
// session are set up once and shared by all rows, so a test added here that writes data changes
// what later rows see.
enum class Janela { Modelos, Gerar, Tags, Carteira };

std::unique_ptr<TFormModeloBase> abrir(Janela j)
{
    switch (j) {
    case Janela::Modelos:
        return std::make_unique<TFormModeloDocumentos>();
    case Janela::Gerar:
        return std::make_unique<TFormGerarDocumento>();
    case Janela::Tags:
        return std::make_unique<TFormTagsDoContrato>();
    case Janela::Carteira:
        return std::make_unique<TFormConfigurarCarteira>();
    }
    // Reached just by a value outside the enumerators. The tests use the result without a null
    // check, so a new enumerator needs its own case above.
    return nullptr;
}

} // namespace

// Lets the test tables carry Janela as a column for addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Janela)

class TestListaModelos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestDatabase::fresh(true);
        Sessao::entrar(1, u"ADMIN"_s);
    }

    void pesquisaETags_data()
    {
        QTest::addColumn<Janela>("janela");
        QTest::addColumn<QString>("dica");
        QTest::newRow("modelos") << Janela::Modelos << u"Localizar documento pela descrição"_s;
        QTest::newRow("gerar") << Janela::Gerar << u"Localizar documento"_s;
    }
    // The search box says what it searches and takes no more than a
    // description holds; the editor is read as "Documento"; the tag button
    // lists the tags over the window.
    void pesquisaETags()
    {
        QFETCH(Janela, janela);
        QFETCH(QString, dica);
        const std::unique_ptr<TFormModeloBase> w = abrir(janela);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *pesquisa = filho<QLineEdit>(w, "edtPesquisa");
        QCOMPARE(pesquisa->placeholderText(), dica);
        QCOMPARE(pesquisa->accessibleName(), dica);
        // The expected limit comes from the entity's own column table, so a change of the column's
        // size there needs no new number here.
        QCOMPARE(pesquisa->maxLength(), TClasseEntityModeloDocumento::colunas()[u"DESCRICAO"_s].tamanho);
        QCOMPARE(filho<QTextEdit>(w, "RichEditDocumento")->accessibleName(), u"Documento"_s);
        // Filled while the tag window is open and compared after it closes. A null left here would
        // mean that the callback did not get that far.
        QWidget *pai = nullptr;
        QVERIFY(comJanela<TFormTagsDoContrato>([&] { filho<QAction>(w, "actTags")->trigger(); },
            [&](TFormTagsDoContrato &t) {
                pai = t.parentWidget();
                QCOMPARE(t.windowTitle(), u"Tags do contrato"_s);
            }));
        QCOMPARE(pai, w.get());
    }

    void botoes_data()
    {
        QTest::addColumn<Janela>("janela");
        QTest::addColumn<QString>("busca"); // the window's search box; empty: none
        QTest::addColumn<QStringList>("botoes"); // the bottom panel's, left to right
        QTest::newRow("modelos") << Janela::Modelos << u"edtPesquisa"_s
                                 << QStringList{u"btnNovoDocumento"_s, u"btnSalvar"_s, u"btnEditar"_s,
                                        u"btnExcluir"_s, u"btnCancelar"_s, u"btnImprimir"_s, u"btnSalvarPara"_s};
        QTest::newRow("gerar") << Janela::Gerar << u"edtPesquisa"_s
                               << QStringList{u"btnGerarDocumento"_s, u"btnImprimir"_s, u"btnSalvar"_s};
        QTest::newRow("tags") << Janela::Tags << u"edtPesquisar"_s
                              << QStringList{u"btnImprimir"_s, u"btnSalvar"_s, u"btnPesquisar"_s};
        // The empty search box name ends botoes early for this window, after its buttons' order
        // and default flags are checked.
        QTest::newRow("carteira") << Janela::Carteira << QString()
                                  << QStringList{u"btnNovo"_s, u"btnSalvar"_s, u"btnEditar"_s, u"btnExcluir"_s,
                                         u"btnCancelar"_s};
    }
    void botoes()
    {
        QFETCH(Janela, janela);
        QFETCH(QString, busca);
        QFETCH(QStringList, botoes);
        ScriptedDialogs dialogos;
        const std::unique_ptr<TFormModeloBase> w = abrir(janela);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QList<QPushButton *> noPainel;
        // Buttons nested deeper in the panel are not looked at, and a direct child that the row
        // does not name is passed over without failing.
        for (QPushButton *b : w->Panel2->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            if (botoes.contains(b->objectName()))
                noPainel << b;
        // findChildren does not promise the order on screen, so the buttons are sorted by x. The
        // positions count once the window is exposed and laid out.
        std::sort(noPainel.begin(), noPainel.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        QStringList nomes;
        std::vector<std::unique_ptr<QSignalSpy>> cliques;
        for (QPushButton *b : noPainel) {
            nomes << b->objectName();
            // In a Qt dialog, Enter in a line edit presses a default or autoDefault button, so
            // both flags must be off.
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
            // QSignalSpy cannot be copied or moved, hence the pointers. Spy i belongs to nomes[i],
            // which the last loop relies on.
            cliques.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        }
        // A button missing from the panel shortens nomes, so this checks presence as well as
        // order.
        QCOMPARE(nomes, botoes);
        if (busca.isEmpty())
            return;
        auto *caixa = filho<QLineEdit>(w, busca.toLatin1().constData());
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Return);
        // Enter must not close the window either.
        QVERIFY(w->isVisible());
        for (size_t i = 0; i < cliques.size(); ++i)
            QVERIFY2(cliques[i]->isEmpty(), qPrintable(nomes[qsizetype(i)]));
    }
};

BRV_TEST_MAIN(TestListaModelos)
#include "tst_lista_modelos.moc"
