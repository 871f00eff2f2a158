// The receipt printer's settings window and the default printer kind window,
// driven as a user would on a 1366x768 screen, over a real settings file;
// their routes and menu entries.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Conf.Impressao.Cupom.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Configurar.Impressao.Cupom.h"
#include "Form.Configurar.Impressora.Padrao.h"
#include "Form.Principal.Quentara.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "TestSupport.h"
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

// A failing check in here returns from this helper only; the test is marked as failed but its body
// goes on. The window must be exposed before it is measured, because the frame has no reliable
// size until then.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    // Makes sure the next check really measures against the small screen: on a larger one a window
    // that is too big would pass unnoticed.
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// The texts in list order. The order matters because the settings store the position in the list,
// not the text.
QStringList itens(const QComboBox *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->itemText(i);
    return t;
}

// The page selectors are labels used as buttons, and their background colour is what tells which
// page is chosen.
QColor cor(const QLabel *painel) { return painel->palette().color(QPalette::Window); }

const QColor kSelecionado(48, 174, 235);
const QColor kPrata(192, 192, 192);

// The settings row, column by column in the table's order.
QString linhaConf(const TestProgramDir &programa)
{
    // Anything but exactly one row gives a text such as "2 rows", so a save that adds a row
    // instead of updating it fails the comparison and shows the count.
    const QStringList linhas = programa.config({QStringLiteral("select * from conf_impressao")});
    return linhas.size() == 1 ? linhas.first() : QStringLiteral("%1 rows").arg(linhas.size());
}

// Closes each modal window that shows; the captions of those seen.
std::shared_ptr<QStringList> fecharAoMostrar(QObject *dono)
{
    // Shared between the caller and the timer's handler, so the list stays valid whichever of them
    // goes first. The timer belongs to dono and stops when that is destroyed.
    auto vistas = std::make_shared<QStringList>();
    auto *timer = new QTimer(dono);
    // A modal window blocks the call that opened it but runs its own event loop, where this timer
    // still fires. Ending the dialog from here is what lets that call return.
    QObject::connect(timer, &QTimer::timeout, [vistas] {
        if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            *vistas << j->windowTitle();
            j->done(QDialog::Rejected);
        }
    });
    timer->start(10);
    return vistas;
}

} // namespace

// Most tests write the settings through TestProgramDir, open a window over them, save, and read
// the table back. The main database matters for the user's rights in rotasEMenu. In each test the
// settings are prepared before the window is built, since the window shows what it finds there.
class TestImpressao : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_banco = TestDatabase::fresh(); }

    // Every stored value shows; what the user changes is saved in the one
    // row, what the window does not offer goes back as it was read.
    void configuracoesMostradasESalvas()
    {
        TestProgramDir programa;
        // Nearly every value differs from its neighbours, so two fields swapped on reading or
        // saving would show. Some are odd on purpose: ' 49' with its leading space and the QR code
        // type 'x7' must come back unchanged, not trimmed or turned into numbers.
        programa.config({QStringLiteral(
            "update conf_impressao set Modelo = 3, Porta = 'TCP:10.1.1.5:9100', DeviceParams = 'baud=9600', "
            "Colunas = '42', EspacoEntreLinhas = '25', LinhasBuffer = '5', LinhasPular = '4', CortarPapel = 0, "
            "ControlePorta = 1, TraduzirTags = 0, IgnorarTags = 1, ArqLog = '/var/log/cupom.log', "
            "PaginaDeCodigo = 4, Barras_Largura = '3', Barras_Altura = '80', Barras_HRI = 'sim', "
            "QRCode_Tipo = 'x7', QRCode_LarguraModulo = '5', QRCode_ErrorLevel = '', Logo_KC1 = '48', "
            "Logo_KC2 = ' 49', Logo_FatorX = '2', Logo_FatorY = '3', Logo = ''")});
        ScriptedDialogs dialogs;
        TFormConfigurarImpressaoCupom janela;
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Configurações de impressão do cupom"));
        // The position is the stored number, counted from 0, so the stored 3 shows as ppEscDaruma.
        // A new entry anywhere but at the end would change the meaning of settings already saved.
        QCOMPARE(itens(janela.cbModelo),
            (QStringList{"ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscVox", "ppEscDiebold",
                "ppEscEpsonP2", "ppCustomPos", "ppEscPosStar", "ppEscZJiang", "ppEscGPrinter", "ppEscDatecs",
                "ppEscSunmi", "ppExterno"}));
        QCOMPARE(itens(janela.cbPaginaCodigo),
            (QStringList{"pcNone", "pc437", "pc850", "pc852", "pc860", "pcUTF8", "pc1252"}));
        // The help says what an ESC/POS printer gets for "none" and UTF-8.
        QVERIFY(janela.lblAjuda->isVisible());
        QVERIFY2(janela.lblAjuda->text().contains(QStringLiteral("pcNone ou pcUTF8, os acentos seguem pela página 850")),
            qPrintable(janela.lblAjuda->text()));
        // Only the last four entries are fixed here; what the list offers before them is left
        // open.
        QCOMPARE(itens(janela.cbPorta).mid(janela.cbPorta->count() - 4),
            (QStringList{"/dev/usb/lp0", "RAW:Termica", "ecf.txt", "TCP:192.168.0.31:9100"}));

        QCOMPARE(janela.cbModelo->currentText(), QStringLiteral("ppEscDaruma"));
        QCOMPARE(janela.cbPorta->currentText(), QStringLiteral("TCP:10.1.1.5:9100"));
        // Columns, spacing, buffer and the others were written as text such as '42' and must reach
        // the spin boxes as numbers.
        QCOMPARE((QList<int>{janela.seColunas->value(), janela.seEspacos->value(), janela.seBuffer->value(),
                     janela.seLinhasPular->value(), janela.seBarrasLargura->value(), janela.seBarrasAltura->value()}),
            (QList<int>{42, 25, 5, 4, 3, 80}));
        QVERIFY(!janela.chkCortarPapel->isChecked());
        QVERIFY(janela.chkControlarPorta->isChecked());
        QCOMPARE(janela.edtArqLog->text(), QStringLiteral("/var/log/cupom.log"));
        QCOMPARE(janela.cbPaginaCodigo->currentText(), QStringLiteral("pc860"));
        QVERIFY(janela.chkExibirNumeros->isChecked());
        // An empty logo path leaves the picture blank, and as the check on the dialogs shows,
        // without a message.
        QVERIFY(janela.imgLogo->pixmap().isNull());
        QVERIFY(dialogs.shown.isEmpty());

        // Two page selectors offered, the general page first.
        QVERIFY(!janela.pnlQRCode->isVisible());
        QVERIFY(!janela.pnlConfiguracoesLogo->isVisible());
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsConfiguracoesGerais);
        QCOMPARE(cor(janela.pnlConfiguracoesGerais), kSelecionado);
        QCOMPARE(cor(janela.pnlCodigoBarras), kPrata);
        QTest::mouseClick(janela.pnlCodigoBarras, Qt::LeftButton);
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCodigoBarras);
        QCOMPARE(cor(janela.pnlCodigoBarras), kSelecionado);
        QCOMPARE(cor(janela.pnlConfiguracoesGerais), kPrata);

        // Position 1, ppEscPosEpson, is stored as 1; further down position 2 of the code pages,
        // pc850, is stored as 2.
        janela.cbModelo->setCurrentIndex(1);
        // Typed rather than chosen: the port box also takes a name that is not in its list.
        janela.cbPorta->setEditText(QStringLiteral("/dev/usb/lp7"));
        janela.seBuffer->setValue(8);
        janela.chkCortarPapel->setChecked(true);
        janela.chkExibirNumeros->setChecked(false);
        janela.cbPaginaCodigo->setCurrentIndex(2);
        // Saved twice without a change in between: the second save must find the same row again
        // and leave it as it is, not append another.
        for (int vez = 0; vez < 2; ++vez) {
            dialogs.clear();
            janela.btnSalvar->click();
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Configurações gravadas com sucesso!!!")});
            // Changed here are the model, the port, the buffer (8), the paper cut (1), the code
            // page (2) and the bar code numbers (nao). The rest is as first written, including the
            // device parameters, the two tag settings and the QR code and logo values.
            QCOMPARE(linhaConf(programa),
                QStringLiteral("1|1|/dev/usb/lp7|baud=9600|42|25|8|4|1|1|0|1|/var/log/cupom.log|2|3|80|nao|x7|5||48|"
                               " 49|2|3|"));
        }
        QVERIFY(janela.isVisible());

        // The settings' own list of the row, captions in Portuguese.
        TClasseConfImpressaoCupom conf;
        GridModel grade(nullptr);
        conf.listarDataSet(grade);
        QStringList titulos;
        for (int c = 0; c < grade.columnCount(); ++c)
            titulos << grade.headerData(c, Qt::Horizontal).toString();
        // 23 captions for a row of 25 columns: the first column, ahead of the model, and the last,
        // the logo path, are not listed.
        QCOMPARE(titulos,
            (QStringList{"Modelo", "Porta", "Device params", "Colunas", "Espaço entre linhas", "Linha Buffer",
                "Pular linha", "Cortar papel", "Controle porta", "Traduzir tags", "Ignorar tags", "Arquivo log",
                "Página de código", "Largura da barras", "Altura da barras", "HRI barras", "Tipo QrCode",
                "QrCode largura modulo", "QrCode Erro Level", "Logo KC1", "Logo KC2", "Logo Fator X", "Logo Fator Y"}));
    }

    // "Exibir números" only for exactly "sim"; a model or code page outside
    // its list shows nothing chosen, and saving without choosing stores -1.
    void marcasEListasForaDoIntervalo_data()
    {
        QTest::addColumn<QString>("hri");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("salvo"); // Modelo|PaginaDeCodigo|Barras_HRI after a save
        // The last valid positions, as there are 14 models and 7 code pages counted from 0.
        QTest::newRow("sim") << "sim" << 13 << 6 << true << "13|6|sim";
        // One past the end of both lists. The capitals do not count as "sim", so the box is clear
        // and saving rewrites the value as "nao".
        QTest::newRow("SIM, além do fim") << "SIM" << 14 << 7 << false << "-1|-1|nao";
        QTest::newRow("vazio, negativos") << "" << -1 << -1 << false << "-1|-1|nao";
        // The lower end: 0 is a real choice in both lists and must not be taken for nothing
        // chosen.
        QTest::newRow("nao") << "nao" << 0 << 0 << false << "0|0|nao";
    }
    void marcasEListasForaDoIntervalo()
    {
        QFETCH(QString, hri);
        QFETCH(int, modelo);
        QFETCH(int, pagina);
        QFETCH(bool, marcado);
        QFETCH(QString, salvo);
        TestProgramDir programa;
        programa.config({QStringLiteral("update conf_impressao set Barras_HRI = '%1', Modelo = %2, PaginaDeCodigo = %3")
                             .arg(hri)
                             .arg(modelo)
                             .arg(pagina)});
        ScriptedDialogs dialogs;
        TFormConfigurarImpressaoCupom janela;
        mostrar(janela);
        QCOMPARE(janela.chkExibirNumeros->isChecked(), marcado);
        // The first two fields of the expected row serve here as well, because a save stores the
        // position shown: 14 shows as -1 and is then saved as -1.
        QCOMPARE(
            QStringLiteral("%1|%2").arg(janela.cbModelo->currentIndex()).arg(janela.cbPaginaCodigo->currentIndex()),
            salvo.section(QLatin1Char('|'), 0, 1));
        janela.btnSalvar->click();
        QCOMPARE(programa.config({QStringLiteral("select Modelo, PaginaDeCodigo, Barras_HRI from conf_impressao")}),
            QStringList{salvo});
    }

    // An empty table shows zeros, blanks and clear boxes; the first save
    // appends the row. A save that fails says why and keeps the window.
    void tabelaVaziaEFalhaAoSalvar()
    {
        TestProgramDir programa;
        programa.config({QStringLiteral("delete from conf_impressao")});
        ScriptedDialogs dialogs;
        TFormConfigurarImpressaoCupom janela;
        mostrar(janela);
        // With no row to read, the position is 0, so the first entry of the list shows instead of
        // an empty choice.
        QCOMPARE(janela.cbModelo->currentText(), QStringLiteral("ppTexto"));
        QCOMPARE(janela.cbPorta->currentText(), QString());
        QCOMPARE(janela.seColunas->value(), 0);
        QVERIFY(!janela.chkControlarPorta->isChecked());
        QCOMPARE(janela.cbPaginaCodigo->currentText(), QStringLiteral("pcNone"));
        janela.cbPorta->setEditText(QStringLiteral("cupom.txt"));
        janela.btnSalvar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Configurações gravadas com sucesso!!!")});
        // The row is appended with its first column blank. The spin boxes and check boxes give
        // zeros, the clear number box gives "nao", and the QR code and logo values, never read
        // from a row, stay blank.
        QCOMPARE(linhaConf(programa), QStringLiteral("|0|cupom.txt||0|0|0|0|0|0|0|0||0|0|0|nao||||||||"));

        // With the table gone while the window is open, the next save has to fail.
        programa.config({QStringLiteral("drop table conf_impressao")});
        dialogs.clear();
        janela.btnSalvar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The fixed text must be followed by the cause, recognised here by the table's name in it.
        QVERIFY2(
            dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível gravar os dados de configurações "))
                && dialogs.lastText().contains(QStringLiteral("conf_impressao")),
            qPrintable(dialogs.lastText()));
        QVERIFY(janela.isVisible());
        // What the user typed is still there after the failure, so the save can be tried again.
        QCOMPARE(janela.cbPorta->currentText(), QStringLiteral("cupom.txt"));
    }

    // A picture that cannot be read is reported once every value shows; an
    // empty path is no error; a picture is shown.
    void logo_data()
    {
        // The path as stored, except in the last row, where the test puts the bare name inside the
        // program's directory.
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("imagem");
        QTest::newRow("vazio") << ""
                               << "" << false;
        QTest::newRow("ilegível") << "/nao/existe/logo.png"
                                  << "ERRO! Não foi possível carregar a imagem do logo \"/nao/existe/logo.png\"."
                                  << false;
        QTest::newRow("imagem") << "logo.png"
                                << "" << true;
    }
    void logo()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        QFETCH(bool, imagem);
        TestProgramDir programa;
        // The picture is made before the window opens, because the window loads it while showing
        // its values. The changed variable is also what the path box is compared with later.
        if (arquivo == QLatin1String("logo.png")) {
            arquivo = programa.file(arquivo);
            QImage desenho(40, 20, QImage::Format_RGB32);
            desenho.fill(Qt::red);
            QVERIFY(desenho.save(arquivo));
        }
        programa.config({QStringLiteral("update conf_impressao set Logo = '%1'").arg(arquivo)});
        ScriptedDialogs dialogs;
        TFormConfigurarImpressaoCupom janela;
        mostrar(janela);
        // An empty expected text means that no dialog at all may appear, not a dialog without
        // text.
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(janela.edtLogo->text(), arquivo);
        // The port and the factor are values a new settings table already has. Seeing them beside
        // an unreadable logo shows that the failure did not stop the other boxes from being
        // filled.
        QCOMPARE(janela.cbPorta->currentText(), QStringLiteral("cupom.txt"));
        QCOMPARE(janela.seLogoFatorY->value(), 1);
        QCOMPARE(!janela.imgLogo->pixmap().isNull(), imagem);
    }

    // The log button reads the file and shows it; it never starts anything,
    // a script included. A missing file says so.
    void arquivoDeLog()
    {
        TestProgramDir programa;
        // Stands in while the button is pressed and records what would be started or opened, so
        // both lists must still be empty at the end.
        RecordingShell shell;
        ScriptedDialogs dialogs;
        // The script would create this file if it ran, which catches a start that bypasses the
        // recording shell.
        const QString marca = programa.file(QStringLiteral("executou"));
        const QString script = programa.file(QStringLiteral("log.sh"));
        const QByteArray conteudo = QStringLiteral("#!/bin/sh\ntouch %1\n").arg(marca).toUtf8();
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // Made executable so that running it would work; otherwise the missing mark would prove
        // nothing.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        TFormConfigurarImpressaoCupom janela;
        mostrar(janela);
        QString mostrado;
        bool somenteLeitura = false;
        // Arms a single reading and must be called right before each click that opens the log
        // window. The click blocks in that window's event loop, where the timer fires, copies the
        // text and presses the close button so that the click can return.
        auto lerJanela = [&] {
            QTimer::singleShot(0, [&] {
                auto *log = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                // With another window or none in front, nothing is read and mostrado keeps its
                // earlier value, so the comparison after the click fails.
                if (!log || log->objectName() != QLatin1String("FormArquivoLog"))
                    return;
                auto *memo = log->findChild<QPlainTextEdit *>(QStringLiteral("memoLog"));
                mostrado = memo->toPlainText();
                somenteLeitura = memo->isReadOnly();
                log->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
            });
        };
        janela.edtArqLog->setText(script);
        lerJanela();
        janela.btnArqLog->click();
        QCOMPARE(mostrado, QString::fromUtf8(conteudo));
        QVERIFY(somenteLeitura);
        QVERIFY(!QFile::exists(marca));
        QVERIFY(shell.started.isEmpty() && shell.opened.isEmpty());
        QVERIFY(dialogs.shown.isEmpty());

        // A name alone lies beside the program.
        janela.edtArqLog->setText(QStringLiteral("cupom.log"));
        QCOMPARE(janela.arquivoLog(), programa.file(QStringLiteral("cupom.log")));
        // The file is not there yet, so a warning comes instead of the window, and no reading is
        // armed for this click.
        janela.btnArqLog->click();
        QCOMPARE(dialogs.texts(),
            QStringList{
                QStringLiteral("ATENÇÃO! O arquivo de log \"%1\" não existe. Ele é criado na primeira impressão.")
                    .arg(programa.file(QStringLiteral("cupom.log")))});
        // Opening for writing is enough to create an empty file; the temporary QFile closes it at
        // the end of the statement.
        QVERIFY(QFile(programa.file(QStringLiteral("cupom.log"))).open(QIODevice::WriteOnly));
        // The expected text is empty, so a different value is set first. Otherwise a window that
        // never opened would look the same as one showing an empty file.
        mostrado = QStringLiteral("nada");
        lerJanela();
        janela.btnArqLog->click();
        QCOMPARE(mostrado, QString());
    }

    // The stored kind shows as it is; each save keeps one row, a kind typed
    // by hand stored as typed; a failed save says so.
    void impressoraPadrao()
    {
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        {
            // The block destroys this window before the next one is built, so the second can only
            // know the kind from the settings.
            TFormConfigurarImpressoraPadrao janela;
            mostrar(janela);
            QCOMPARE(janela.windowTitle(), QStringLiteral("Configurar impressora padrão"));
            QCOMPARE(janela.lblSelecionarImpressora->text(), QStringLiteral("Selecionar Impressora"));
            QCOMPARE(janela.btnSalvar->text(), QStringLiteral("Salvar alterações"));
            QCOMPARE(itens(janela.cbImpressora), (QStringList{"Térmica", "Laser Jato de tinta"}));
            // Nothing has been stored yet, so no kind is shown, although the list has two.
            QCOMPARE(janela.cbImpressora->currentText(), QString());
            // The second kind is not in the list. Reading exactly one row after each save shows
            // that the new kind replaces the old one instead of being added to it.
            for (const QString &tipo : {QStringLiteral("Laser Jato de tinta"), QStringLiteral("laser jato")}) {
                dialogs.clear();
                janela.cbImpressora->setEditText(tipo);
                janela.btnSalvar->click();
                QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso")});
                QCOMPARE(
                    programa.config({QStringLiteral("select impressora from impressora_padrao")}), QStringList{tipo});
            }
            QVERIFY(janela.isVisible());
        }
        TFormConfigurarImpressoraPadrao janela;
        mostrar(janela);
        QCOMPARE(janela.cbImpressora->currentText(), QStringLiteral("laser jato"));
        // Removes the table under the open window, so that the save fails while a valid kind is
        // showing.
        programa.config({QStringLiteral("drop table impressora_padrao")});
        dialogs.clear();
        janela.btnSalvar->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Não foi possível salvar as alterações")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
    }

    // Each window opens through its route and its menu entry only with its
    // own right.
    void rotasEMenu_data()
    {
        // Each column holds one right as it is stored, "SIM" or "NAO", and decides both the
        // database row and what the test expects.
        QTest::addColumn<QString>("cupom");
        QTest::addColumn<QString>("padrao");
        QTest::newRow("ambos") << "SIM"
                               << "SIM";
        QTest::newRow("só cupom") << "SIM"
                                  << "NAO";
        QTest::newRow("só padrão") << "NAO"
                                   << "SIM";
    }
    void rotasEMenu()
    {
        QFETCH(QString, cupom);
        QFETCH(QString, padrao);
        // The procedure in the select supplies the new row's ID. The row is for employee 50, the
        // one who enters next, and is written first so that the rights are there by the time the
        // session starts.
        SqlDataSet::execute(
            QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, EXTRA_CONFIG_CUPOM, "
                           "EXTRA_IMP_PADRAO) select ID, 50, 'TESTE', :c, :p from SP_GEN_ACESSO_RECURSOS_ID"),
            {{QStringLiteral("c"), cupom}, {QStringLiteral("p"), padrao}});
        Sessao::entrar(50, QStringLiteral("TESTE"));
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        QObject dono;
        // Must be running before the first route is called: an allowed route opens a modal window
        // and would otherwise wait for a user.
        const auto vistas = fecharAoMostrar(&dono);
        const QString recusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");
        // Each entry gives the route, the right it needs, the caption in the "Extras" menu and the
        // title of the window that should open. A new window with its own right needs one more
        // entry here.
        const QList<std::tuple<std::function<void(iRoutes &)>, QString, QString, QString>> telas{
            {[](iRoutes &r) { r.configurar_Cupom(); }, cupom, QStringLiteral("Config. Cupom"),
                QStringLiteral("Configurações de impressão do cupom")},
            {[](iRoutes &r) { r.impressoraPadrao(); }, padrao, QStringLiteral("Impressora padrão"),
                QStringLiteral("Configurar impressora padrão")}};
        TformPrincialQuentara principal;
        for (const auto &[rota, direito, legenda, titulo] : telas) {
            vistas->clear();
            dialogs.clear();
            if (direito == QLatin1String("SIM")) {
                rota(*TFactory::New()->Routes());
            } else {
                // Without the right the route shows the refusal and then throws EAbort, so a
                // caller never goes on as if the window had been shown.
                QVERIFY_THROWS_EXCEPTION(EAbort, rota(*TFactory::New()->Routes()));
            }
            const QStringList esperadas = direito == QLatin1String("SIM") ? QStringList{titulo} : QStringList();
            const QStringList mensagens = direito == QLatin1String("SIM") ? QStringList() : QStringList{recusa};
            QCOMPARE(*vistas, esperadas);
            QCOMPARE(dialogs.texts(), mensagens);

            // The entry is enabled even without the right; the refusal only comes when it is
            // pressed.
            QPushButton *entrada = principal.entrada(QStringLiteral("Extras"), legenda);
            QVERIFY2(entrada && entrada->isEnabled(), qPrintable(legenda));
            vistas->clear();
            dialogs.clear();
            // The same outcome as the direct call, but no exception is expected here: a refused
            // click shows the message and simply returns.
            entrada->click();
            QCOMPARE(*vistas, esperadas);
            QCOMPARE(dialogs.texts(), mensagens);
        }
    }

private:
    // What TestDatabase::fresh returned for the current test. It is renewed before each test and
    // data row, and rotasEMenu hands it to TestProgramDir so that the program's directory goes
    // with the database holding the rights.
    QString m_banco;
};

// The given size is the one mostrar insists on, so changing it here means changing the expected
// rectangle there too.
BRV_TEST_MAIN_TELA(TestImpressao, 1366, 768)
#include "tst_impressao.moc"
