// The students' cards, driven as a user would on a 1366x768 screen: the card
// settings window (one row, its logo and back message), the student picker
// (only active enrolments, the validity, the values copied onto the card)
// and the print window with both card models.
#include "Aplicacao.h"
#include "AppPaths.h"
#include "DataSet.h"
#include "Form.Configurar.Carteira.h"
#include "Form.Impressao.Carteiras.h"
#include "Form.Localizar.Alunos.Carteira.h"
#include "Classe.Impressao.Carteira.h"
#include "Edit.Data.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
using namespace Qt::StringLiterals;

// Encodes a one-colour picture in memory. The default size is upright like a photo; the logos ask
// for 160x80. The same arguments give the same bytes, so a test can compare a stored picture with
// a second call.
QByteArray jpeg(const QColor &cor, int largura = 90, int altura = 120)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return buffer.data();
}

// A null result counts as 0, since toInt() of an empty variant is 0.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// The window is activated too, because the tests type into its fields. Unlike a size check, this
// only waits for it to appear; the tests about size measure the frame themselves.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

// Students and enrolments of the fixture: Maria has a locked and an active
// enrolment, a photo and an e-mail longer than a card holds; João has no
// photo.
void preparar()
{
    // The codes are fixed here and not generated, so the tests can name them. The names are chosen
    // for the searches: "silva" occurs in MARIA DA SILVA SOUZA, SILVANA COSTA and PEDRO SILVA,
    // JOÃO tests accents, and JOANA D'ARC holds a quote, doubled inside the SQL literal.
    const QStringList sqls = {
        u"insert into CADASTRO_ALUNO (ID, NOME, CPF, EMAIL, DATA_NASCIMENTO) values (1, 'MARIA DA SILVA SOUZA', "
        u"'111.111.111-11', 'maria.souza@mail.br', '2005-03-04')"_s,
        u"insert into CADASTRO_ALUNO (ID, NOME, CPF) values (2, 'JOÃO PEREIRA', '222.222.222-22')"_s,
        u"insert into CADASTRO_ALUNO (ID, NOME) values (3, 'SILVANA COSTA')"_s,
        u"insert into CADASTRO_ALUNO (ID, NOME) values (4, 'PEDRO SILVA')"_s,
        u"insert into CADASTRO_ALUNO (ID, NOME) values (5, 'JOANA D''ARC')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE, SITAUCAO_MATRICULA, DATA_MATRICULA) "
        u"values (310, 1, 'MARIA DA SILVA SOUZA', 'INGLÊS KIDS', 'Trancada', '2024-01-10')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE, SITAUCAO_MATRICULA, DATA_MATRICULA) "
        u"values (311, 1, 'MARIA DA SILVA SOUZA', 'INFORMÁTICA', 'ATIVA', '2025-02-11')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE, SITAUCAO_MATRICULA, DATA_MATRICULA) "
        u"values (412, 2, 'JOÃO PEREIRA', 'EXCEL', 'ATIVA', '2025-03-12')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (513, 3, 'SILVANA COSTA', "
        u"'ATIVA')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (514, 4, 'PEDRO SILVA', "
        u"'ATIVA')"_s,
        u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (515, 5, 'JOANA D''ARC', "
        u"'ATIVA')"_s,
        u"insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, CIDADE, ESTADO, CEP, TELEFONE, WHATSAPP, NUMERO) "
        u"values (1, 'ESCOLA MODELO', '12.345.678/0001-90', 'CAMPINAS', 'SP', '13000-000', '(19)3333-4444', "
        u"'(19)99999-8888', 42)"_s,
    };
    for (const QString &sql : sqls)
        SqlDataSet::execute(sql);
    // The photo is bound as a parameter because raw bytes cannot be written into the statement's
    // text.
    SqlDataSet::execute(u"update CADASTRO_ALUNO set FOTO = :FOTO where ID = 1"_s, {{u"FOTO"_s, jpeg(Qt::darkRed)}});
}

// Writes the settings row straight to the table, without the window. Its ID is fixed at 1, so a
// test calls it once at most.
void configurar(const QString &mensagem, const QByteArray &logo)
{
    SqlDataSet::execute(
        u"insert into CONFIG_CARTEIRA (ID, MENSAGEM, LOGO) values (1, :M, :L)"_s, {{u"M"_s, mensagem}, {u"L"_s, logo}});
}

// Makes the row current in the grid, which is what the picker's button acts on.
void selecionarLinha(QTableView *grade, int linha)
{
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(linha, 0));
}

// The picker's search: the combo's choice, the text, Enter.
void pesquisar(TFormLocalizarAlunosCarteira &p, const QString &escolha, const QString &texto)
{
    p.cbPesquisa->setCurrentIndex(p.cbPesquisa->findText(escolha));
    // The box is emptied first, so a second search in the same window does not add to the previous
    // text.
    p.edtPesquisa->clear();
    QTest::keyClicks(p.edtPesquisa, texto);
    QTest::keyClick(p.edtPesquisa, Qt::Key_Return);
}

// The enrolments the picker lists, in its order.
QStringList matriculas(TFormLocalizarAlunosCarteira &p)
{
    QStringList l;
    auto *modelo = qobject_cast<GridModel *>(p.DBGrid1->model());
    if (!modelo)
        return l;
    // The walk uses the window's own dataset and leaves it past the last row, so a caller that
    // needs a current row has to select it afterwards, as escolher() does.
    DataSet &ds = *modelo->dataSet();
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.fieldByName(u"MATRICULA"_s).asString();
    return l;
}

// Picks the enrolment (searched by its number) with the validity typed.
void escolher(TFormLocalizarAlunosCarteira &p, int matricula, const QString &validade = {})
{
    // A search by number is not assumed to give a single row, so the enrolment is then looked up
    // in the list. Its place there is its row in the grid, since both follow the dataset.
    pesquisar(p, u"Matrícula"_s, QString::number(matricula));
    const QStringList lista = matriculas(p);
    const int linha = int(lista.indexOf(QString::number(matricula)));
    // Stops before the click when the enrolment is not listed, and shows the numbers that were.
    QVERIFY2(linha >= 0, qPrintable(lista.join(u',')));
    selecionarLinha(p.DBGrid1, linha);
    // The validity is typed as bare digits and the field supplies the separators: 31122027 becomes
    // 31/12/2027. An empty argument leaves the field blank, which is a card without validity.
    p.edtDataValidade->clear();
    if (!validade.isEmpty())
        QTest::keyClicks(p.edtDataValidade, validade);
    p.btnSelecionar->click();
}

// Runs once the next modal window is up (the picker opened from the print
// window), then lets the caller's click return.
void quandoModal(const std::function<void(QWidget *)> &acao)
{
    // The timer lives on the heap because this function returns before the window exists. It looks
    // every 10 ms and frees itself once it has acted.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao] {
        // The object name is checked so that another modal window, such as a print dialog, is not
        // taken for the picker and cast to the wrong type by the caller.
        if (QWidget *w = QApplication::activeModalWidget(); w && w->objectName() == u"FormLocalizarAlunosCarteira"_s) {
            // Stopped before the action runs: the action types and clicks, which can process
            // events, and another tick would act on the same window twice.
            timer->stop();
            timer->deleteLater();
            acao(w);
        }
    });
    timer->start();
}

// Reads the barcodes from the first page of a PDF: pdftoppm draws it as a grey picture at 300 dpi
// and zbarimg decodes that into text such as "CODE-128:311". Both programs must be installed. The
// result is empty when no page could be drawn.
QString codigosDeBarras(const QString &pdf)
{
    QTemporaryDir dir;
    // Limits the drawing to page 1, so the cards a test looks for have to be on that page.
    QProcess::execute(u"pdftoppm"_s,
        {u"-r"_s, u"300"_s, u"-gray"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, pdf, dir.filePath(u"p"_s)});
    const QStringList paginas = QDir(dir.path()).entryList({u"*.png"_s});
    if (paginas.isEmpty())
        return {};
    QProcess z;
    z.start(u"zbarimg"_s, {u"--quiet"_s, dir.filePath(paginas.first())});
    // Waits up to 60000 ms, one minute, for the decoder to end before its output is read.
    z.waitForFinished(60000);
    return QString::fromUtf8(z.readAllStandardOutput());
}

} // namespace

// Every test builds its own program folder over a fresh database. The tests go from the settings
// window to the picker that fills a table of cards, and on to the window that prints that table.
// The picker receives the table by reference, so the cards remain after it closes.
class TestCarteiras : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The fixture goes in after the new database is made; the reverse order would fill the one
        // being replaced.
        m_banco = TestDatabase::fresh();
        preparar();
    }

    // --- settings

    void configuracoesSemLinhaEditarEExcluirNadaFazem()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs; // a question asked here would fail the test
        TFormConfigurarCarteira janela;
        mostrar(janela);
        // With no row the label reads "00" with a blank before the colon; once a key is typed the
        // text takes the other form checked in the next test.
        QCOMPARE(janela.lblTotalCaracteres->text(), u"Total carcteres : 00"_s);
        // The buttons must be enabled for the clicks below to mean something, since click() on a
        // disabled button does nothing.
        for (QPushButton *b :
            {janela.btnNovo, janela.btnSalvar, janela.btnEditar, janela.btnExcluir, janela.btnCancelar})
            QVERIFY(b->isEnabled());
        janela.btnEditar->click();
        janela.btnExcluir->click();
        QVERIFY(dialogs.shown.isEmpty());
        // The caption gains "-> Editando*" while a row is being edited, so the plain text shows
        // that editing did not start.
        QCOMPARE(janela.lblCaption->text(), u"Configurar carteirinha"_s);
        // Saving while browsing writes nothing and says why.
        janela.btnSalvar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(u"ERRO! Não foi possível deletar salvar as informações. "_s),
            qPrintable(dialogs.lastText()));
        QCOMPARE(contar(u"select count(*) from CONFIG_CARTEIRA"_s), 0);
    }

    void configuracoesGravaMensagemELogo()
    {
        TestProgramDir programa(m_banco);
        QTemporaryDir dir;
        const QString arquivoLogo = dir.filePath(u"logo.jpg"_s);
        QFile f(arquivoLogo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg(Qt::blue, 160, 80));
        // Closed before the window opens the file, so that the buffered bytes are on disk.
        f.close();
        ScriptedDialogs dialogs;
        TFormConfigurarCarteira janela;
        mostrar(janela);

        janela.btnNovo->click();
        QCOMPARE(janela.lblCaption->text(), u"Configurar carteirinha -> Inserindo*"_s);
        // The counter tells what the memo held before the key.
        QTest::keyClick(janela.Memo1, Qt::Key_A);
        // Counted before the key takes effect: the first letter shows 0, the second shows 1.
        QCOMPARE(janela.lblTotalCaracteres->text(), u"Total carcteres: 0"_s);
        QTest::keyClick(janela.Memo1, Qt::Key_B);
        QCOMPARE(janela.lblTotalCaracteres->text(), u"Total carcteres: 1"_s);
        // Together with the two letters above this makes 262 typed, of which 255 stay: "ab" and
        // 253 times x, as the stored row confirms below.
        QTest::keyClicks(janela.Memo1, QString(260, u'x'));
        QCOMPARE(janela.Memo1->toPlainText().size(), 255);
        // The file is queued before the click because the file dialog is asked for while the click
        // runs.
        dialogs.files.enqueue(arquivoLogo);
        janela.btnLocalizar->click();
        QCOMPARE(dialogs.fileFilters.last().contains(u"*.jpg"_s), true);
        QVERIFY(dialogs.fileFilters.last().contains(u"*.jpeg"_s));
        janela.btnSalvar->click();
        QCOMPARE(dialogs.texts(), QStringList{u"Operação realizada com sucesso!!!"_s});
        QCOMPARE(janela.lblCaption->text(), u"Configurar carteirinha"_s);
        // The row's ID is read from the table and not assumed, since the window generated it.
        const QVariantHash linha =
            TestDatabase::linha(u"CONFIG_CARTEIRA"_s, SqlDataSet::scalar(u"select ID from CONFIG_CARTEIRA"_s).toInt());
        QCOMPARE(linha.value(u"MENSAGEM"_s).toString(), u"ab"_s + QString(253, u'x'));
        const QByteArray logo = linha.value(u"LOGO"_s).toByteArray();
        // Only asks that the stored logo can be decoded. Its bytes are kept as the reference for
        // the edit further down.
        QVERIFY(!QImage::fromData(logo).isNull());

        // One row for the whole school.
        dialogs.clear();
        // With a row already there "Novo" is refused with a box, and the count below shows that
        // nothing was added.
        janela.btnNovo->click();
        QCOMPARE(dialogs.texts(), QStringList{u"ATENÇÃO! Não é possível ter mais de uma configuração cadastradas"_s});
        QCOMPARE(contar(u"select count(*) from CONFIG_CARTEIRA"_s), 1);

        // A message-only change keeps the logo byte for byte, even after a
        // file that is no picture was offered.
        const QString falso = dir.filePath(u"falso.jpg"_s);
        // The name ends in .jpg, so the filter lets it through; the content has to be rejected
        // when it is loaded, with a box that names the file.
        QFile ff(falso);
        QVERIFY(ff.open(QIODevice::WriteOnly));
        ff.write("isto nao e uma imagem");
        ff.close();
        dialogs.clear();
        janela.btnEditar->click();
        QCOMPARE(janela.lblCaption->text(), u"Configurar carteirinha -> Editando*"_s);
        janela.Memo1->setPlainText(u"Nova mensagem"_s);
        dialogs.files.enqueue(falso);
        janela.btnLocalizar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(falso), qPrintable(dialogs.lastText()));
        // "Limpar" forgets the logo chosen: the stored one stays.
        janela.btnLimpar->click();
        janela.btnSalvar->click();
        const QVariantHash depois = TestDatabase::linha(u"CONFIG_CARTEIRA"_s, linha.value(u"ID"_s).toInt());
        QCOMPARE(depois.value(u"MENSAGEM"_s).toString(), u"Nova mensagem"_s);
        // Compared byte for byte: a logo encoded again from the picture on screen would not match,
        // since JPEG loses detail with each encoding.
        QCOMPARE(depois.value(u"LOGO"_s).toByteArray(), logo);
        // The stored logo is also the one on show again after "Limpar" had removed the picture.
        QVERIFY(!janela.Image1->pixmap().isNull());

        // Saving while browsing: the save error, nothing written.
        dialogs.clear();
        // The save above ended the editing, so this text is in the memo with no row open to
        // receive it.
        janela.Memo1->setPlainText(u"Não gravar"_s);
        janela.btnSalvar->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.lastText().startsWith(u"ERRO! Não foi possível deletar salvar as informações. "_s));
        QCOMPARE(SqlDataSet::scalar(u"select MENSAGEM from CONFIG_CARTEIRA"_s).toString(), u"Nova mensagem"_s);

        dialogs.clear();
        // The answer is queued before the click, as the deletion asks for confirmation first.
        dialogs.answers.enqueue(true);
        janela.btnExcluir->click();
        QCOMPARE(contar(u"select count(*) from CONFIG_CARTEIRA"_s), 0);
        QVERIFY(janela.Image1->pixmap().isNull());
        QVERIFY(janela.frameGeometry().height() <= 768 && janela.frameGeometry().width() <= 1366);
    }

    // --- picker

    void seletorSomenteMatriculaAtiva_data()
    {
        // Both rows belong to student 1, so what decides is the state of the enrolment picked and
        // not whether the student has an active one elsewhere.
        QTest::addColumn<int>("matricula");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("Trancada") << 310 << false;
        QTest::newRow("ATIVA do mesmo aluno") << 311 << true;
    }
    void seletorSomenteMatriculaAtiva()
    {
        QFETCH(int, matricula);
        QFETCH(bool, aceita);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        // The table belongs to the test and the picker appends to it, so recordCount() tells
        // whether a card was made.
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        TFormLocalizarAlunosCarteira p(*cartoes);
        mostrar(p);
        QCOMPARE(p.cbPesquisa->currentText(), u"Nome do aluno"_s);
        escolher(p, matricula);
        QCOMPARE(cartoes->recordCount(), aceita ? 1 : 0);
        // An accepted pick closes the window; a refused one leaves it open for another choice.
        QCOMPARE(p.isVisible(), !aceita);
        QCOMPARE(dialogs.texts(),
            aceita ? QStringList{}
                   : QStringList{u"ATENÇÃO! Não é possível gerar carteiras para alunos que não estejam ativos"_s});
    }

    void seletorBuscaPorParteDoNome_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        // Newest enrolment first. "silva" also matches inside SILVANA, and Maria comes up twice
        // because locked enrolments are listed too, although they cannot be picked.
        QTest::newRow("sobrenome em minúsculas")
            << u"Nome do aluno"_s << u"silva"_s << QStringList{u"514"_s, u"513"_s, u"311"_s, u"310"_s};
        QTest::newRow("sem acento") << u"Nome do aluno"_s << u"joao"_s << QStringList{u"412"_s};
        QTest::newRow("aspas") << u"Nome do aluno"_s << u"d'arc"_s << QStringList{u"515"_s};
        // The quotes belong to the name being sought. Read as SQL, the condition would be true for
        // all rows and list them.
        QTest::newRow("aspas que nada acham") << u"Nome do aluno"_s << u"x' or '1'='1"_s << QStringList{};
        // Taken as a wildcard the sign would match all the names, so the empty list shows that it
        // is sought literally.
        QTest::newRow("por cento é letra") << u"Nome do aluno"_s << u"%"_s << QStringList{};
        // as much as the box takes, every letter escaped: twice the column's length
        QTest::newRow("caixa cheia de por cento") << u"Nome do aluno"_s << QString(200, u'%') << QStringList{};
        // Searches by the student's code: student 2 is João, whose enrolment is 412.
        QTest::newRow("código do aluno") << u"Código do aluno"_s << u"2"_s << QStringList{u"412"_s};
        // A part of the CPF is enough, and it brings both of Maria's enrolments.
        QTest::newRow("CPF") << u"CPF"_s << u"111.111"_s << QStringList{u"311"_s, u"310"_s};
    }
    void seletorBuscaPorParteDoNome()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperadas);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        TFormLocalizarAlunosCarteira p(*cartoes);
        mostrar(p);
        pesquisar(p, escolha, texto);
        QCOMPARE(matriculas(p), esperadas);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Among many enrolments, a name held by few students is found through
    // the name pieces: only their enrolments are read, not every one on the
    // way along the key; a name held by many still lists newest first.
    void seletorPorParteDoNomeLeSoOsCandidatos()
    {
        // Adds 1500 students with codes 1000 to 2499 and one active enrolment for each, 2000 to
        // 3499. The i-th is named 'ANA COSTA i', so name and enrolment number can be worked out
        // from one another.
        SqlDataSet::execute(
            u"execute block as declare i integer = 0; declare a integer; begin while (i < 1500) do begin "
            u"insert into CADASTRO_ALUNO (ID, NOME) values (1000 + :i, 'ANA COSTA ' || :i) returning ID into :a; "
            u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (2000 + :i, :a, "
            u"'ANA COSTA ' || :i, 'ATIVA'); i = i + 1; end end"_s);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        TFormLocalizarAlunosCarteira p(*cartoes);
        mostrar(p);
        // The counters are read after the window is up and again before matriculas() walks the
        // list, so the difference covers the search alone.
        const QHash<QString, qint64> antes = TestDatabase::lidosPorTabela();
        pesquisar(p, u"Nome do aluno"_s, u"silva"_s);
        const QHash<QString, qint64> depois = TestDatabase::lidosPorTabela();
        QCOMPARE(matriculas(p), (QStringList{u"514"_s, u"513"_s, u"311"_s, u"310"_s}));
        for (const char *tabela : {"MATRICULA", "CADASTRO_ALUNO"}) {
            const qint64 lidos = depois.value(QLatin1String(tabela)) - antes.value(QLatin1String(tabela));
            // The search finds 4 enrolments of 3 students. The limit of 20 leaves some room for
            // that and is far below the 1500 rows a scan would read.
            QVERIFY2(lidos <= 20, qPrintable(u"%1 rows of %2 read"_s.arg(lidos).arg(QLatin1String(tabela))));
        }
        // "costa 149" fits the names ending in 149 and in 1490 to 1499, which makes 11. The newest
        // is 1499 with enrolment 2000 + 1499 = 3499.
        pesquisar(p, u"Nome do aluno"_s, u"costa 149"_s);
        QCOMPARE(matriculas(p).mid(0, 3), (QStringList{u"3499"_s, u"3498"_s, u"3497"_s}));
        QCOMPARE(matriculas(p).size(), 11);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A blank and a refused date both carry an invalid QDate; the third column tells them apart.
    // The last row has a day that February does not have.
    void seletorValidade_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<bool>("adiciona");
        QTest::newRow("em branco") << QString() << QDate() << true;
        QTest::newRow("válida") << u"31122027"_s << QDate(2027, 12, 31) << true;
        QTest::newRow("31/02/2025") << u"31022025"_s << QDate() << false;
    }
    void seletorValidade()
    {
        QFETCH(QString, digitado);
        QFETCH(QDate, validade);
        QFETCH(bool, adiciona);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        TFormLocalizarAlunosCarteira p(*cartoes);
        mostrar(p);
        escolher(p, 311, digitado);
        QCOMPARE(cartoes->recordCount(), adiciona ? 1 : 0);
        if (adiciona) {
            // A blank validity must be stored as null and not as some default date.
            QCOMPARE(cartoes->fieldByName(u"DATA_VALIDADE"_s).isNull(), !validade.isValid());
            if (validade.isValid())
                QCOMPARE(cartoes->fieldByName(u"DATA_VALIDADE"_s).asDate(), validade);
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            // The box shows the digits with their separators, and the window stays open so that
            // the date can be corrected.
            QCOMPARE(dialogs.texts(), QStringList{u"'31/02/2025' não é uma data válida"_s});
            QVERIFY(p.isVisible());
        }
    }

    void seletorCopiaAlunoEmpresaEConfiguracoes()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        // One table collects the cards of four pickers opened in turn. A successful pick closes
        // its window, so each card needs a new one.
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        {
            // No settings row: no logo, an empty message.
            TFormLocalizarAlunosCarteira p(*cartoes);
            mostrar(p);
            escolher(p, 412);
        }
        const QByteArray logo = jpeg(Qt::green, 160, 80);
        // The settings row is written after the first card was made, so the two cards that follow
        // carry the logo and message while the first keeps its empty ones.
        configurar(u"Devolva à secretaria"_s, logo);
        for (int i = 0; i < 2; ++i) { // the same student twice: two cards
            TFormLocalizarAlunosCarteira p(*cartoes);
            mostrar(p);
            escolher(p, 311);
        }
        {
            TFormLocalizarAlunosCarteira p(*cartoes);
            mostrar(p);
            // A row is found and selected before "Voltar", so the missing fourth card comes from
            // the button and not from the lack of a choice.
            pesquisar(p, u"Matrícula"_s, u"311"_s);
            selecionarLinha(p.DBGrid1, 0);
            p.btnVoltar->click();
            QVERIFY(!p.isVisible());
        }
        QVERIFY(dialogs.shown.isEmpty());
        // One card for 412 and two for 311; the picker left through "Voltar" added none.
        QCOMPARE(cartoes->recordCount(), 3);

        // Cards stay in the order they were picked, so João's comes first. He has no photo, and
        // the company's data is copied even without a settings row.
        cartoes->first();
        QCOMPARE(cartoes->fieldByName(u"MATRICULA"_s).asInteger(), 412);
        QVERIFY(cartoes->fieldByName(u"FOTO"_s).isNull());
        QVERIFY(cartoes->fieldByName(u"LOGO_EMPRESA"_s).isNull());
        QVERIFY(cartoes->fieldByName(u"MENSAGEM"_s).asString().isEmpty());
        QCOMPARE(cartoes->fieldByName(u"NOME_EMPRESA"_s).asString(), u"ESCOLA MODELO"_s);

        // Both cards of the same student are checked in full, so that a second pick cannot reuse
        // or change the first one.
        for (int i = 0; i < 2; ++i) {
            cartoes->next();
            QCOMPARE(cartoes->fieldByName(u"ID"_s).asInteger(), 1);
            QCOMPARE(cartoes->fieldByName(u"MATRICULA"_s).asInteger(), 311);
            QCOMPARE(cartoes->fieldByName(u"NOME"_s).asString(), u"MARIA DA SILVA SOUZA"_s);
            QCOMPARE(cartoes->fieldByName(u"PACOTE"_s).asString(), u"INFORMÁTICA"_s);
            // This date and the package come from enrolment 311, not from the locked 310 of the
            // same student.
            QCOMPARE(cartoes->fieldByName(u"DATA_MATRICULA"_s).asDate(), QDate(2025, 2, 11));
            QCOMPARE(cartoes->fieldByName(u"DATA_NASCIMENTO"_s).asDate(), QDate(2005, 3, 4));
            // The stored address has 19 characters; "maria.souza@" takes 12 and "mai" the other 3.
            QCOMPARE(cartoes->fieldByName(u"EMAIL"_s).asString(), u"maria.souza@mai"_s); // cut to 15
            QCOMPARE(cartoes->fieldByName(u"FOTO"_s).asBytes(), jpeg(Qt::darkRed));
            QCOMPARE(cartoes->fieldByName(u"CNPJ_EMPRESA"_s).asString(), u"12.345.678/0001-90"_s);
            QCOMPARE(cartoes->fieldByName(u"CIDADE_EMPRESA"_s).asString(), u"CAMPINAS"_s);
            QCOMPARE(cartoes->fieldByName(u"NUMERO_EMPRESA"_s).asInteger(), 42);
            // The logo and the photo must reach the card with the very bytes that were stored.
            QCOMPARE(cartoes->fieldByName(u"LOGO_EMPRESA"_s).asBytes(), logo);
            QCOMPARE(cartoes->fieldByName(u"MENSAGEM"_s).asString(), u"Devolva à secretaria"_s);
        }
    }

    // --- print window

    void imprimirListaVaziaNadaFaz_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::newRow("nenhum") << 0;
        QTest::newRow("simples") << 1;
        QTest::newRow("frente e verso") << 2;
    }
    void imprimirListaVaziaNadaFaz()
    {
        QFETCH(int, modelo);
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormImpressaoCarteiras janela;
        mostrar(janela);
        // Neither model is chosen when the window opens, so case 0 needs no further step.
        QVERIFY(!janela.rbModeloSimples->isChecked() && !janela.rbFrenteVerso->isChecked());
        if (modelo == 1)
            janela.rbModeloSimples->setChecked(true);
        if (modelo == 2)
            janela.rbFrenteVerso->setChecked(true);
        QTemporaryDir dir;
        // imprimirEmPdf gives back the text of the printed PDF, empty when nothing was printed. No
        // box appears even for "nenhum", so an empty list comes before the question of the model.
        QVERIFY(TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, dir.filePath(u"c.pdf"_s)).isEmpty());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void imprimirCartoes_data()
    {
        // The first column is the object name of the radio button, by which the test finds it. The
        // texts are compared as the template spells them.
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("simples") << u"rbModeloSimples"_s
                                 << QStringList{u"Aluno(a): MARIA DA SILVA SOUZA"_s, u"Aluno(a): JOÃO PEREIRA"_s,
                                        u"Matrícula: 311"_s, u"Validade: 31/12/2027"_s, u"ESCOLA MODELO"_s,
                                        u"WP: (19)99999-8888"_s, u"Tel: (19)3333-4444"_s};
        QTest::newRow("frente e verso") << u"rbFrenteVerso"_s
                                        << QStringList{u"Aluno(a): MARIA DA SILVA SOUZA"_s, u"Aluno(a): JOÃO PEREIRA"_s,
                                               u"Matrícula: 311"_s, u"Validade: 31/12/2027"_s,
                                               u"Pacote / Curso: INFORMÁTICA"_s, u"Data de matrícula: 11/02/2025"_s,
                                               u"CNPJ: 12.345.678/0001-90"_s, u"Cidade: CAMPINAS"_s, u"UF: SP"_s,
                                               u"Devolva à secretaria"_s, u"Ditetor:"_s};
    }
    void imprimirCartoes()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, textos);
        TestProgramDir programa(m_banco);
        configurar(u"Devolva à secretaria"_s, jpeg(Qt::green, 160, 80));
        ScriptedDialogs dialogs;
        TFormImpressaoCarteiras janela;
        mostrar(janela);
        // Maria's card gets a validity and João's none, so the two cards together cover a filled
        // and a blank date.
        for (const auto &[matricula, validade] : {std::pair{311, u"31122027"_s}, std::pair{412, QString()}}) {
            // Set up before the click, which opens the picker as a modal window and returns only
            // after it closes. The lambda copies its values because the timer holds on to it.
            quandoModal([matricula, validade](QWidget *w) {
                escolher(*static_cast<TFormLocalizarAlunosCarteira *>(w), matricula, validade);
            });
            janela.btnSelecionarAlunos->click();
        }
        QCOMPARE(janela.cartoes().recordCount(), 2);
        // The current card's photo is shown (João has none).
        janela.cartoes().first();
        // The window follows the table's current card, so moving the cursor from the test is
        // enough to change the photo.
        QVERIFY(!janela.imgFoto->pixmap().isNull());
        janela.cartoes().last();
        QVERIFY(janela.imgFoto->pixmap().isNull());

        // No model chosen: the warning, no preview.
        QTemporaryDir dir;
        // The list has cards now, so the missing model is what stops the print, with a warning and
        // no PDF.
        QVERIFY(TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, dir.filePath(u"n.pdf"_s)).isEmpty());
        QCOMPARE(dialogs.texts(), QStringList{u"AENÇÃO! Selecione o tipo de carteira que deseja"_s});
        dialogs.clear();

        janela.findChild<QRadioButton *>(modelo)->setChecked(true);
        const QString pdf = dir.filePath(u"c.pdf"_s);
        const QString texto = TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, pdf);
        for (const QString &t : textos)
            QVERIFY2(texto.contains(t), qPrintable(t + u"\n"_s + texto));
        // The barcode carries the enrolment number. It is decoded from the drawn page because the
        // bars are not text that could be found in the PDF.
        const QString barras = codigosDeBarras(pdf);
        QVERIFY2(barras.contains(u"CODE-128:311"_s), qPrintable(barras));
        QVERIFY2(barras.contains(u"CODE-128:412"_s), qPrintable(barras));

        // "Excluir" takes the current card away, "Limpar" every one.
        janela.cartoes().first();
        // The current card is Maria's, so the one left must be 412.
        janela.btnExcluir->click();
        QCOMPARE(janela.cartoes().recordCount(), 1);
        QCOMPARE(janela.cartoes().fieldByName(u"MATRICULA"_s).asInteger(), 412);
        janela.btnLimpar->click();
        QCOMPARE(janela.cartoes().recordCount(), 0);
        // On an empty list the button does nothing and shows no box; the dialogs were last cleared
        // before the printing.
        janela.btnExcluir->click();
        QVERIFY(dialogs.shown.isEmpty());
    }

    void modeloAusenteEhErroComONome()
    {
        TestProgramDir programa(m_banco);
        // A program folder whose templates are missing.
        QFile::remove(programa.file(u"relatorios"_s));
        // An empty folder takes the place of the one removed, so the folder exists and only the
        // template inside it is missing.
        QVERIFY(QDir().mkpath(programa.file(u"relatorios"_s)));
        ScriptedDialogs dialogs;
        TFormImpressaoCarteiras janela;
        mostrar(janela);
        // The card is picked as usual: without one in the list the print would end before it
        // looked for the template.
        quandoModal([](QWidget *w) { escolher(*static_cast<TFormLocalizarAlunosCarteira *>(w), 311); });
        janela.btnSelecionarAlunos->click();
        janela.rbFrenteVerso->setChecked(true);
        QTemporaryDir dir;
        QVERIFY(TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, dir.filePath(u"c.pdf"_s)).isEmpty());
        QCOMPARE(dialogs.shown.size(), 1);
        // The box has to name the template, so that the user can tell which file to restore.
        QVERIFY2(dialogs.lastText().contains(u"carteira_frente_verso.rel"_s), qPrintable(dialogs.lastText()));
    }

    void notaDeSugestoesSomenteComEndereco()
    {
        // The note depends on a setting of the installation, so the window is opened twice:
        // without the address and with it.
        TestProgramDir programa(m_banco);
        {
            TFormImpressaoCarteiras janela;
            mostrar(janela);
            QVERIFY(!janela.lblSugestao->isVisible());
        }
        {
            // The block ends the life of the QSettings, which writes the file before the second
            // window is built. The key is asked of the window's class, so the test does not repeat
            // its name.
            QSettings s(programa.file(u"Config/instalacao.conf"_s), QSettings::IniFormat);
            s.setValue(TFormImpressaoCarteiras::chaveEnderecoSugestoes(), u"suporte@escola.example"_s);
        }
        TFormImpressaoCarteiras janela;
        mostrar(janela);
        // Visibility is checked on a window that is showing, since isVisible() is false for a
        // child of a hidden one.
        QVERIFY(janela.lblSugestao->isVisible());
        QVERIFY(janela.lblSugestao->text().contains(u"suporte@escola.example"_s));
    }

    void seletorCabeNaTela()
    {
        TestProgramDir programa(m_banco);
        auto cartoes = CartoesAlunos::criarTabelaCarteiras();
        TFormLocalizarAlunosCarteira p(*cartoes);
        mostrar(p);
        // The picker has no system frame, so its frame geometry is the window itself and must fit
        // in the available area whole.
        QVERIFY(p.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect tela = p.screen()->availableGeometry();
        QVERIFY(tela.contains(p.frameGeometry()));
        // The cursor starts in the search box, ready for typing a name.
        QCOMPARE(p.focusWidget(), p.edtPesquisa);
    }

private:
    // The fresh database of the running test, which each test hands to its TestProgramDir.
    QString m_banco;
};

// Gives the tests the 1366x768 screen on which the window sizes are checked.
BRV_TEST_MAIN_TELA(TestCarteiras, 1366, 768)
#include "tst_carteiras.moc"
