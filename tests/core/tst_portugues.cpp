// The program speaks Portuguese on a machine set up in another language:
// every screen's window, Qt's own texts (file dialog, calendar pop-up,
// context menu) and the grids' headers.
#include "Aplicacao.h"
#include "Form.Log.Eventos.h"
#include "Registro.Telas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include "Edit.Data.h"
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include "Dialogs.h"
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

// English a user would meet in Qt's untranslated texts (dialogs, calendar,
// menus, standard buttons) or in a caption left untranslated. Words that
// are Portuguese as well (Total, Nov, Jun, Mar) are not listed.
const QRegularExpression &ingles()
{
    static const QRegularExpression re(
        QStringLiteral("\\b(Cancel|Close|Apply|Help|Discard|Abort|Retry|Ignore|Open|Save|Delete|Search|Print|"
                       "Previous|Next|Month|Year|Today|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|"
                       "Mon|Tue|Wed|Thu|Fri|Sat|Sun|January|February|March|April|May|June|July|August|September|"
                       "October|November|December|Undo|Redo|Cut|Copy|Paste|Select|All|File|Files|Folder|Name|Size|"
                       "Type|Modified|Look|Back|Forward|Parent|Directory|New|Detail|View|List|Nothing|Insert|Error|"
                       "Warning|Question|Loading|Filter|Choose|Yes|Show|Find|Clear|Exit|Quit|Add|Date|Settings|"
                       "Unknown|Recent|Places|Computer)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Every text a user reads in a window: its title, labels, buttons, tooltips,
// actions and menus, group boxes, tabs, placeholders, list items and the
// headers of its grids (hidden columns left out). Each text is prefixed by
// the control's object name, so a failure says where it is.
QStringList textosVisiveis(QWidget *janela)
{
    QStringList textos{QStringLiteral("[título] ") + janela->windowTitle()};
    auto anotar = [&](const QObject *o, const QString &t) {
        if (!t.trimmed().isEmpty())
            textos << QStringLiteral("[%1] %2").arg(o->objectName(), t);
    };
    auto acoes = [&](const QWidget *w) {
        for (const QAction *a : w->actions()) {
            anotar(a, a->text());
            anotar(a, a->toolTip());
        }
    };
    acoes(janela);
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        anotar(w, w->toolTip());
        acoes(w);
        if (auto *l = qobject_cast<QLabel *>(w))
            anotar(l, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            anotar(b, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            anotar(g, g->title());
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            anotar(e, e->placeholderText());
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                anotar(c, c->itemText(i));
        } else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                anotar(t, t->tabText(i));
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            if (!h->model())
                continue;
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    anotar(h->parentWidget(), h->model()->headerData(i, h->orientation()).toString());
        }
    }
    return textos;
}

// Captions the screens have always shown as they stand, English words and all.
bool legendaMantida(const QString &texto)
{
    static const QStringList mantidas{QStringLiteral("IP (Host Name)"), QStringLiteral("Error level")};
    const QString semControle = texto.mid(texto.indexOf(QLatin1Char(']')) + 1).trimmed();
    return mantidas.contains(semControle);
}

QStringList emIngles(const QStringList &textos)
{
    QStringList achados;
    for (const QString &t : textos)
        if (ingles().match(t).hasMatch() && !legendaMantida(t))
            achados << t;
    return achados;
}

// The grids' column captions that are a column's raw name (capitals with an
// underscore), hidden columns left out.
QStringList cabecalhosCrus(QWidget *janela)
{
    static const QRegularExpression cru(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
    QStringList achados;
    for (const QTableView *v : janela->findChildren<QTableView *>()) {
        const QHeaderView *h = v->horizontalHeader();
        if (!v->model())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            const QString t = v->model()->headerData(i, Qt::Horizontal).toString();
            if (!h->isSectionHidden(i) && cru.match(t).hasMatch())
                achados << QStringLiteral("%1: %2").arg(v->objectName(), t);
        }
    }
    return achados;
}

} // namespace

class TestPortugues : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgramDir> m_programa; // the program's folder, for the windows that read its settings

private slots:
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh(true));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
    }
    void cleanup() { m_programa.reset(); }

    void theMachinesLanguageIsNotPortuguese()
    {
        // The checks below mean something only when the system would not
        // have given Portuguese by itself.
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
    }

    void noWindowShowsEnglish()
    {
        ScriptedDialogs dialogs;
        QStringList achados;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            for (const QString &texto : emIngles(textosVisiveis(&janela)))
                achados << t.rota + QStringLiteral(" ") + texto;
        });
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
    }

    void gridHeadersShowLabelsNotColumnNames()
    {
        ScriptedDialogs dialogs;
        QStringList achados;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            for (const QString &c : cabecalhosCrus(&janela))
                achados << t.rota + QStringLiteral(" ") + c;
        });
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
    }

    // Every search choice starts on an item, so the first search runs; its
    // box then takes no more than the chosen column holds.
    void searchChoicesStartChosenAndBoxesFitTheirColumn()
    {
        ScriptedDialogs dialogs;
        QStringList vazias, livres;
        TestSupport::cadaJanela([&](const Tela &t, QDialog &janela) {
            for (const QComboBox *c : janela.findChildren<QComboBox *>()) {
                if (c->objectName() != QLatin1String("cbPesquisar") || c->count() == 0)
                    continue;
                if (c->currentIndex() < 0)
                    vazias << t.rota + QStringLiteral(" ") + c->objectName();
            }
            for (const QLineEdit *e : janela.findChildren<QLineEdit *>())
                if (e->objectName().startsWith(QLatin1String("SearchBox")) && e->isVisibleTo(&janela)
                    && e->maxLength() == 32767 && !e->validator())
                    livres << t.rota + QStringLiteral(" ") + e->objectName();
        });
        QVERIFY2(vazias.isEmpty(), qPrintable(vazias.join(QLatin1Char('\n'))));
        QVERIFY2(livres.isEmpty(), qPrintable(livres.join(QLatin1Char('\n'))));
    }

    // Qt's own texts: a text box's context menu, an export's file dialog and
    // a date field's calendar pop-up.
    void qtsOwnTextsArePortuguese()
    {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList itens;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                itens << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        QVERIFY(itens.size() >= 6);
        QCOMPARE(emIngles(itens), QStringList());
        QVERIFY2(itens.contains(QStringLiteral("Copiar")), qPrintable(itens.join(QLatin1Char(','))));
    }

    void theExportsFileDialogIsPortuguese()
    {
        TFormLogeventos janela;
        janela.show();
        QPointer<QFileDialog> dialogo;
        QStringList textos;
        QTimer::singleShot(0, [&] {
            dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            textos = textosVisiveis(dialogo);
            dialogo->reject();
        });
        QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("sbExportar")), Qt::LeftButton);
        QVERIFY2(!textos.isEmpty(), "no file dialog of Qt's own");
        QCOMPARE(emIngles(textos), QStringList());
        QVERIFY2(textos.filter(QStringLiteral("Salvar")).size() > 0, qPrintable(textos.join(QLatin1Char('\n'))));
        QVERIFY2(textos.filter(QStringLiteral("Cancelar")).size() > 0, qPrintable(textos.join(QLatin1Char('\n'))));
    }

    // The file list itself: a folder's kind, a file's size and the dates
    // follow the program's language, not the machine's (Qt's file model
    // would write "Folder" and "24 Dec 2026" under LANG=C).
    void theFileListSpeaksPortuguese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("relatorios")));
        QFile arquivo(dir.filePath(QStringLiteral("alunos.csv")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(2048, 'x'));
        arquivo.close();
        QStringList linhas;
        QTimer::singleShot(0, [&] {
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            auto *vista = dialogo->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (vista) {
                QAbstractItemModel *m = vista->model();
                (void)QTest::qWaitFor([&] { return m->rowCount(vista->rootIndex()) >= 2; }, 10000);
                for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
                    QStringList celulas;
                    for (int c = 0; c < 4; ++c)
                        celulas << m->index(r, c, vista->rootIndex()).data().toString();
                    linhas << celulas.join(QLatin1Char('|'));
                }
            }
            dialogo->reject();
        });
        Dialogs::instance().saveFileName(QStringLiteral("Exportar"), QStringLiteral("Arquivos CSV (*.csv)"),
            dir.filePath(QStringLiteral("novo.csv")));
        linhas.sort();
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(emIngles(linhas), QStringList());
        static const QRegularExpression data(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"));
        const QStringList pasta = linhas.at(1).split(QLatin1Char('|'));
        const QStringList csv = linhas.at(0).split(QLatin1Char('|'));
        QCOMPARE(pasta.mid(0, 3), (QStringList{QStringLiteral("relatorios"), QString(), QStringLiteral("Pasta")}));
        QCOMPARE(csv.mid(0, 3),
            (QStringList{QStringLiteral("alunos.csv"), QStringLiteral("2,00 kB"), QStringLiteral("Arquivo csv")}));
        QVERIFY2(data.match(pasta.at(3)).hasMatch(), qPrintable(pasta.at(3)));
        QCOMPARE(csv.at(3), QFileInfo(arquivo).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    }

    void theCalendarPopUpIsPortuguese()
    {
        ScriptedDialogs dialogs;
        TEditData *campo = nullptr;
        std::unique_ptr<QDialog> dona;
        for (const Tela &t : RegistroTelas::telas()) {
            if (!t.construida())
                continue;
            dona.reset(t.criar({}));
            dona->show();
            for (TEditData *d : dona->findChildren<TEditData *>())
                if (d->calendarPopup() && d->isVisible() && d->isEnabled())
                    campo = d;
            if (campo)
                break;
        }
        QVERIFY(campo);
        QVERIFY(QTest::qWaitForWindowExposed(dona.get()));
        campo->setDate(QDate(2026, 12, 18));
        // A click on its button, as a user opens it.
        auto *botao = campo->findChild<QToolButton *>();
        QVERIFY(botao);
        QTest::mouseClick(botao, Qt::LeftButton);
        QCalendarWidget *calendario = campo->calendarWidget();
        QVERIFY(QTest::qWaitFor([&] { return calendario->isVisible(); }));
        QStringList textos = textosVisiveis(calendario);
        const QAbstractItemModel *dias = calendario->findChild<QTableView *>()->model();
        for (int coluna = 0; coluna < dias->columnCount(); ++coluna)
            textos << dias->index(0, coluna).data().toString();
        QCOMPARE(emIngles(textos), QStringList());
        const QString todos = textos.join(QLatin1Char('\n'));
        QVERIFY2(todos.contains(QStringLiteral("dezembro")), qPrintable(todos));
        QVERIFY2(todos.contains(QStringLiteral("seg.")), qPrintable(todos));
        QTest::keyClick(calendario, Qt::Key_Escape);
    }
};

// As on a desk whose machine speaks no Portuguese.
int main(int argc, char **argv)
{
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "");
    TestSupport::telaOffscreen(1366, 768);
    Aplicacao app(argc, argv);
    TestSupport::registrarServicos();
    TestPortugues tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_portugues.moc"
