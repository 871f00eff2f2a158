// The kernel's date and phone boxes, typed into as a user types: every
// date box of every window and every phone box of every register is one of
// these, so what is typed here is what each window reads. The real numbers
// the registers take (durations, rates, margins) are read by one reader too.
#include "Aplicacao.h"
#include "Botoes.Rodape.h"
#include "Controles.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Edit.Telefone.h"
#include "Numero.Decimal.h"
#include "Numero.Inteiro.h"
#include "Errors.h"
#include "TestSupport.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// A window with a box to leave from and the box under test.
struct Janela
{
    QWidget janela;
    QLineEdit *antes;
    QLineEdit *campo;

    explicit Janela(QLineEdit *c) : antes(new QLineEdit(&janela)), campo(c)
    {
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(antes);
        c->setParent(&janela);
        layout->addWidget(c);
        janela.resize(300, 100);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
    }
};

// The kinds of date box a window has.
QLineEdit *caixaData(const QString &tipo)
{
    if (tipo == QLatin1String("calendario")) {
        auto *d = new TEditData;
        d->setCalendarPopup(true);
        return d;
    }
    if (tipo == QLatin1String("mascara da janela")) // a window's helper: Controles::mascarado
        return Controles::mascarado(nullptr, QStringLiteral("00/00/0000; "));
    auto *e = new QLineEdit; // a window that masks its own edit
    TEditData::preparar(e);
    return e;
}

} // namespace

class TestCampos : public QObject
{
    Q_OBJECT

private slots:
    // How the user reaches the box (Tab from the box before, a click, a
    // click then Ctrl+A, or the box focused with its cursor at the end)
    // and what they type, for each kind of date box.
    void typedDates_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mostrada"); // the date shown before typing
        QTest::addColumn<QString>("chegada");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("lida"); // invalid: the window refuses it
        const QDate dia(2027, 1, 10);
        struct Caso
        {
            const char *nome, *mostrada, *chegada, *digitado;
            QDate lida;
        };
        const Caso casos[] = {
            {"digits, empty box, tab", "", "tab", "10012027", dia},
            {"slashes, empty box, tab", "", "tab", "10/01/2027", dia},
            {"digits, empty box, click in the middle", "", "clique", "10012027", dia},
            {"slashes, empty box, click in the middle", "", "clique", "10/01/2027", dia},
            {"digits over a date, tab", "18/12/2026", "tab", "10012027", dia},
            {"slashes over a date, tab", "18/12/2026", "tab", "10/01/2027", dia},
            {"slashes over a selected date", "18/12/2026", "selecionar", "10/01/2027", dia},
            {"digits over a selected date", "18/12/2026", "selecionar", "10012027", dia},
            {"at the end of a full box", "18/12/2026", "fim", "10012027", dia},
            {"day and month of one digit", "", "tab", "1/1/2027", QDate(2027, 1, 1)},
            {"day of one digit, month of two", "18/12/2026", "selecionar", "5/12/2026", QDate(2026, 12, 5)},
            {"31 February", "", "tab", "31/02/2026", QDate()},
            {"zeros", "", "tab", "00/00/0000", QDate()},
            {"1/1/1", "", "tab", "1/1/1", QDate()},
            {"letters", "", "tab", "abcdefgh", QDate()},
            {"half a date", "", "tab", "1001", QDate()},
        };
        for (const char *tipo : {"calendario", "mascara da janela", "mascara propria"})
            for (const Caso &c : casos)
                QTest::addRow("%s: %s", tipo, c.nome)
                    << QString::fromLatin1(tipo) << QString::fromLatin1(c.mostrada) << QString::fromLatin1(c.chegada)
                    << QString::fromLatin1(c.digitado) << c.lida;
    }
    void typedDates()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, mostrada);
        QFETCH(QString, chegada);
        QFETCH(QString, digitado);
        QFETCH(QDate, lida);
        Janela j(caixaData(tipo));
        QLineEdit *campo = j.campo;
        campo->setText(mostrada);
        if (chegada == QLatin1String("tab")) {
            j.antes->setFocus();
            QTest::keyClick(j.antes, Qt::Key_Tab);
            QVERIFY(campo->hasFocus());
        } else if (chegada == QLatin1String("fim")) {
            campo->setFocus();
            campo->end(false);
        } else {
            QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() / 2, campo->height() / 2));
            QVERIFY(campo->hasFocus());
            if (chegada == QLatin1String("selecionar"))
                QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(campo, digitado);
        QTest::keyClick(campo, Qt::Key_Tab);
        const QDate data = Datas::deTexto(campo->text());
        QCOMPARE(data, lida);
        if (auto *d = qobject_cast<TEditData *>(campo))
            QCOMPARE(d->date(), lida);
        if (lida.isValid())
            QCOMPARE(campo->text(), lida.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // The button opens a calendar on the date shown; a day chosen there
    // is the box's date. A box that holds no date is refused with the
    // window's caption for it, and a read-only box opens nothing.
    void theCalendarButton()
    {
        ScriptedDialogs dialogs;
        auto *caixa = new TEditData;
        caixa->setCalendarPopup(true);
        Janela j(caixa);
        caixa->setDate(QDate(2026, 12, 18));
        auto *botao = caixa->findChild<QToolButton *>();
        QVERIFY(botao);
        QTest::mouseClick(botao, Qt::LeftButton);
        QCalendarWidget *calendario = caixa->calendarWidget();
        QVERIFY(QTest::qWaitFor([&] { return calendario->isVisible(); }));
        QCOMPARE(calendario->selectedDate(), QDate(2026, 12, 18));
        auto *dias = calendario->findChild<QTableView *>();
        QTest::keyClick(dias, Qt::Key_Right);
        QTest::keyClick(dias, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !calendario->isVisible(); }));
        QCOMPARE(caixa->date(), QDate(2026, 12, 19));
        QCOMPARE(caixa->dataValida(QStringLiteral("Data base de vencimento")), QDate(2026, 12, 19));

        caixa->clear();
        QVERIFY_THROWS_EXCEPTION(EAbort, caixa->dataValida(QStringLiteral("Data base de vencimento")));
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ERRO! Informe uma data valida para o campo Data base de vencimento")});

        caixa->setReadOnly(true);
        QTest::mouseClick(botao, Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(!calendario->isVisible());
    }

    // Typed into a landline or a mobile box, then saved: what the column
    // keeps, or the refusal naming the field.
    void typedPhones_data()
    {
        QTest::addColumn<bool>("fixo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado"); // empty: refused
        const QString semNumeroFixo = QStringLiteral("(  )    -    ");
        const QString semNumeroCelular = QStringLiteral("(  )     -    ");
        for (bool fixo : {true, false}) {
            const char *caixa = fixo ? "landline box" : "mobile box";
            QTest::addRow("%s: 10 digits", caixa) << fixo << "1133334444"
                                                  << "(11)3333-4444";
            QTest::addRow("%s: 11 digits", caixa) << fixo << "11933334444"
                                                  << "(11)93333-4444";
            QTest::addRow("%s: typed with its literals", caixa) << fixo << "(11)93333-4444"
                                                                << "(11)93333-4444";
            QTest::addRow("%s: nothing typed", caixa) << fixo << "" << (fixo ? semNumeroFixo : semNumeroCelular);
            QTest::addRow("%s: letters cannot be typed", caixa) << fixo << "11a3333b4444x"
                                                                << "(11)3333-4444";
            QTest::addRow("%s: a 12th digit cannot be typed", caixa) << fixo << "119333344445"
                                                                     << "(11)93333-4444";
            QTest::addRow("%s: 9 digits", caixa) << fixo << "113333444"
                                                 << "";
            QTest::addRow("%s: 2 digits", caixa) << fixo << "11"
                                                 << "";
        }
    }
    void typedPhones()
    {
        QFETCH(bool, fixo);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        ScriptedDialogs dialogs;
        Janela j(new TEditTelefone(fixo ? TEditTelefone::Tipo::Fixo : TEditTelefone::Tipo::Celular));
        QTest::mouseClick(j.campo, Qt::LeftButton, {}, QPoint(j.campo->width() - 5, j.campo->height() / 2));
        QTest::keyClicks(j.campo, digitado);
        if (gravado.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(EAbort, TEditTelefone::paraGravar(j.campo, QStringLiteral("Telefone Fixo")));
            QCOMPARE(dialogs.texts(),
                QStringList{QStringLiteral("ERRO! Informe um telefone valido para o campo Telefone Fixo: o DDD e o "
                                           "número, com 10 dígitos (fixo) ou 11 (celular).")});
            return;
        }
        QCOMPARE(j.campo->displayText(), gravado);
        QCOMPARE(TEditTelefone::paraGravar(j.campo, QStringLiteral("Telefone Fixo")), gravado);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Erasing the 11th digit of a mobile gives back a landline; erasing a
    // literal erases the digit before it; a number set by the window shows
    // in its form, the wrong form the old mobile mask stored included.
    void editedAndShownPhones()
    {
        Janela j(new TEditTelefone(TEditTelefone::Tipo::Fixo));
        QLineEdit *c = j.campo;
        QTest::mouseClick(c, Qt::LeftButton);
        QTest::keyClicks(c, QStringLiteral("11933334444"));
        QCOMPARE(c->text(), QStringLiteral("(11)93333-4444"));
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->text(), QStringLiteral("(11)9333-3444"));
        c->setCursorPosition(4); // just after ")"
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->text(), QStringLiteral("(19)3333-444 "));
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_Delete);
        QCOMPARE(c->text(), QStringLiteral("(  )    -    "));

        const QStringList mostrados[] = {
            {"(11)33334-444 ", "(11)3333-4444"}, {"(11)93333-4444", "(11)93333-4444"},
            {"(  )     -    ", "(  )    -    "}, {"", "(  )    -    "},
            {"(11) 9 8765-4321;rm", "(11) 9 8765-4321;rm"}, // no phone: shown as stored
        };
        for (const QStringList &m : mostrados) {
            c->setText(m.first());
            QCOMPARE(c->text(), m.last());
        }
    }
    // What a register's box of a real number takes, and how it shows the
    // number back: a decimal comma or point, no grouping, blanks around.
    void typedDecimals_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<double>("lido");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("comma") << "2,5" << true << 2.5 << "2,5";
        QTest::newRow("point") << "2.5" << true << 2.5 << "2,5";
        QTest::newRow("whole") << "12" << true << 12.0 << "12";
        QTest::newRow("no whole part") << ",25" << true << 0.25 << "0,25";
        QTest::newRow("trailing comma") << "3," << true << 3.0 << "3";
        QTest::newRow("signs") << "-1,5" << true << -1.5 << "-1,5";
        QTest::newRow("blanks around") << " 7,75 " << true << 7.75 << "7,75";
        QTest::newRow("grouped thousands") << "1.000,5" << false << 0.0 << "";
        QTest::newRow("two commas") << "1,2,3" << false << 0.0 << "";
        QTest::newRow("letters") << "abc" << false << 0.0 << "";
        QTest::newRow("unit typed") << "2 meses" << false << 0.0 << "";
        QTest::newRow("empty") << "" << false << 0.0 << "";
        QTest::newRow("a comma alone") << "," << false << 0.0 << "";
    }
    void typedDecimals()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, aceito);
        QFETCH(double, lido);
        QFETCH(QString, mostrado);
        double valor = -99;
        QCOMPARE(Decimal::ler(digitado, &valor), aceito);
        // A refused text leaves the number as it was.
        QCOMPARE(valor, aceito ? lido : -99.0);
        if (aceito)
            QCOMPARE(Decimal::texto(valor), mostrado);
    }
    // What a box of a whole number takes; anything else is refused with the
    // text as typed, blanks included.
    void typedWholeNumbers_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<int>("lido");
        QTest::newRow("digits") << "42" << true << 42;
        QTest::newRow("blanks around") << "  7 " << true << 7;
        QTest::newRow("plus sign") << "+3" << true << 3;
        QTest::newRow("minus sign") << "-12" << true << -12;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("largest int") << "2147483647" << true << 2147483647;
        QTest::newRow("beyond an int") << "2147483648" << false << 0;
        QTest::newRow("far beyond an int") << "99999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("letters") << "doze" << false << 0;
        QTest::newRow("digits and letters") << "12a" << false << 0;
        QTest::newRow("blank inside") << "1 2" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
    }
    void typedWholeNumbers()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, aceito);
        QFETCH(int, lido);
        const std::optional<int> valor = Inteiro::ler(digitado);
        QCOMPARE(valor.has_value(), aceito);
        if (aceito) {
            QCOMPARE(*valor, lido);
            QCOMPARE(Inteiro::exigir(digitado), lido);
            return;
        }
        try {
            Inteiro::exigir(digitado);
            QFAIL("a text that is no whole number was taken");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("'%1' não é um valor inteiro válido").arg(digitado));
        }
    }
    // A row of buttons in a dialog: laid left to right in the order made,
    // each with its caption, name and tooltip, and taking the keyboard as
    // its row was asked. Only under the dialog's own rule does Enter in a
    // text box, or on a focused button, press one; a button kept out of
    // focus is skipped by Tab.
    void rowButtonsTakeTheKeyboardAsAsked_data()
    {
        QTest::addColumn<int>("teclado");
        QTest::addColumn<bool>("enterPressiona");
        QTest::addColumn<bool>("tab");
        QTest::newRow("no enter") << int(BotoesRodape::SemEnter) << false << true;
        QTest::newRow("as in the dialog") << int(BotoesRodape::ComoNoDialogo) << true << true;
        QTest::newRow("no focus") << int(BotoesRodape::SemFoco) << false << false;
        QTest::newRow("no focus, no enter") << int(BotoesRodape::SemEnter | BotoesRodape::SemFoco) << false << false;
    }
    void rowButtonsTakeTheKeyboardAsAsked()
    {
        QFETCH(int, teclado);
        QFETCH(bool, enterPressiona);
        QFETCH(bool, tab);
        QDialog janela;
        auto *linha = new QHBoxLayout(&janela);
        auto *caixa = new QLineEdit(&janela);
        linha->addWidget(caixa);
        const BotoesRodape botao(&janela, linha, teclado);
        QPushButton *primeiro = botao(QStringLiteral("Gravar ação"), "btnGravar", QStringLiteral("Grava o registro"));
        linha->addStretch();
        QPushButton *segundo = botao(QStringLiteral("Fechar"), QStringLiteral("btnFechar"));
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QCOMPARE(primeiro->text(), QStringLiteral("Gravar ação"));
        QCOMPARE(primeiro->objectName(), QStringLiteral("btnGravar"));
        QCOMPARE(primeiro->toolTip(), QStringLiteral("Grava o registro"));
        QCOMPARE(segundo->objectName(), QStringLiteral("btnFechar"));
        QVERIFY(segundo->toolTip().isEmpty());
        QVERIFY(primeiro->x() + primeiro->width() < segundo->x());

        QSignalSpy cliques(primeiro, &QPushButton::clicked);
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Return);
        QCOMPARE(cliques.count(), enterPressiona ? 1 : 0);
        QTest::keyClick(caixa, Qt::Key_Tab);
        QCOMPARE(janela.focusWidget() == primeiro, tab);
        if (!tab)
            return;
        cliques.clear();
        QTest::keyClick(primeiro, Qt::Key_Return);
        QCOMPARE(cliques.count(), enterPressiona ? 1 : 0);
    }

    // The amount a register keeps from a money box: a text that is no
    // amount, or one below zero where the register takes none, is refused
    // with the register's own text, the box taking the focus.
    void requiredAmounts_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("negativoAceito");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("grouped thousands") << "1.234,56" << false << true << "1234.56";
        QTest::newRow("currency sign") << "R$ 10" << false << true << "10";
        QTest::newRow("zero") << "0" << false << true << "0";
        QTest::newRow("below zero refused") << "-5,00" << false << false << "";
        QTest::newRow("below zero taken") << "-5,00" << true << true << "-5";
        QTest::newRow("letters") << "abc" << true << false << "";
        QTest::newRow("nothing typed") << "" << true << false << "";
        QTest::newRow("blanks") << "   " << false << false << "";
    }
    void requiredAmounts()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, negativoAceito);
        QFETCH(bool, aceito);
        QFETCH(QString, guardado);
        const QString mensagem = QStringLiteral("ERRO! Informe um valor valido para o campo Valor");
        const auto negativo = negativoAceito ? TEditMoeda::Negativo::Aceito : TEditMoeda::Negativo::Recusado;
        ScriptedDialogs dialogs;
        auto *moeda = new TEditMoeda;
        Janela j(moeda);
        moeda->setFocus();
        // The box starts at "0,00": the user selects it and types over it.
        QTest::keyClick(moeda, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(moeda, Qt::Key_Delete);
        QTest::keyClicks(moeda, digitado);
        j.antes->setFocus();
        if (!aceito) {
            QVERIFY_THROWS_EXCEPTION(EAbort, TEditMoeda::exigir(moeda, mensagem, negativo));
            QCOMPARE(dialogs.texts(), QStringList{mensagem});
            QTRY_VERIFY(moeda->hasFocus());
            return;
        }
        QCOMPARE(TEditMoeda::exigir(moeda, mensagem, negativo), Money::fromString(guardado));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An amount the window set keeps its four decimals though the box shows
    // cents; no box is refused, not a crash.
    void requiredAmountAsSet()
    {
        ScriptedDialogs dialogs;
        TEditMoeda moeda;
        moeda.setValor(Money::fromString(QStringLiteral("12.3456")));
        QCOMPARE(TEditMoeda::exigir(&moeda, QStringLiteral("x")), Money::fromString(QStringLiteral("12.3456")));
        QVERIFY_THROWS_EXCEPTION(EAbort, TEditMoeda::exigir(nullptr, QStringLiteral("ERRO! Sem valor")));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Sem valor")});
    }
};

BRV_TEST_MAIN(TestCampos)
#include "tst_campos.moc"
