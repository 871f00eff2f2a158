// The lookup window over its fourteen tables, the lookup classes it lists
// through, and the guardian and prospect holders a pick fills.
#include "Aplicacao.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Classe.Localizar.Dias.h"
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "Classe.Localizar.Pacote.h"
#include "Classe.Localizar.Turmas.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "Form.Localizar.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {
// Where a window's native window was made (what a screen reader's bridge is
// told first) and where the window stands once shown.
class LugarAoCriar : public QObject
{
public:
    // Has to be built after the window but before its show(), because the native window is
    // normally made there and the filter can only record events that arrive after it is installed.
    explicit LugarAoCriar(QWidget *janela) : m_janela(janela) { janela->installEventFilter(this); }
    // Stays at the null point until the event arrives, so it means something only once criada is
    // true.
    QPoint aoCriar;
    bool criada = false;

protected:
    // Records the window's position at the first WinIdChange and returns false, so that the window
    // still handles the event itself. Watching does not alter what is being measured.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Qt sends WinIdChange whenever the window identifier changes, which can happen more than
        // once in a window's life. The flag keeps the first position, and later changes leave
        // aoCriar alone.
        if (o == m_janela && e->type() == QEvent::WinIdChange && !criada) {
            criada = true;
            aoCriar = m_janela->geometry().topLeft();
        }
        return false;
    }

private:
    QWidget *m_janela;
};
} // namespace

namespace {

// Runs the statements one by one in the order given, so a later one may rely on rows that an
// earlier one inserted.
void executar(const QStringList &comandos)
{
    for (const QString &c : comandos)
        TestDatabase::exec(c);
}

// Two rows in each looked-up table; the second of each is the one searched.
void cadastros()
{
    // The values are chosen for the checks that read them back. Enrolments are numbered 7 and 8
    // while their students are 1 and 2, so a mix-up of the two codes shows. The package and
    // teacher prices have fractions, so a lost decimal shows. Both classes carry 'Sim', since a
    // class marked 'Nao' is refused when picked.
    executar({
        "insert into DIAS (ID, DIAS) values (1, 'SEGUNDA E QUARTA')",
        "insert into DIAS (ID, DIAS) values (2, 'TERÇA E QUINTA')",
        "insert into HORARIOS_AULAS (ID, HORARIOS) values (1, '08:00:00 - 09:30:00')",
        "insert into HORARIOS_AULAS (ID, HORARIOS) values (2, '10:00:00 - 11:30:00')",
        "insert into SALA (ID, SALA, VAGAS) values (1, 'SALA 01', 12)",
        "insert into SALA (ID, SALA, VAGAS) values (2, 'LABORATÓRIO', 15)",
        "insert into CADASTRO_PROFESSORES (ID, NOME, CPF, VALOR_POR_HORA_AULA) values (1, 'HELENA DUARTE', '1', 45)",
        "insert into CADASTRO_PROFESSORES (ID, NOME, CPF, VALOR_POR_HORA_AULA) values (2, 'RICARDO NUNES', '2', 40.5)",
        "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
        "VALOR_POR_PARCELA) values (1, 'INGLÊS KIDS', 1800, 1900, 1620, 12, 158.3333)",
        "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
        "VALOR_POR_PARCELA) values (2, 'EXCEL AVANÇADO', 960, 990, 864, 6, 165)",
        "insert into MARKETING (ID, MARKETING) values (1, 'INSTAGRAM')",
        "insert into MARKETING (ID, MARKETING) values (2, 'PANFLETO')",
        "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, ID_SALA, ATIVA) "
        "values (1, 'INGLÊS KIDS A', 'SEGUNDA E QUARTA', '08:00:00 - 09:30:00', 1, 'Sim')",
        "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, ID_SALA, ATIVA) "
        "values (2, 'ESPANHOL NOITE', 'TERÇA E QUINTA', '19:00:00 - 20:30:00', 2, 'Sim')",
        "insert into CADASTRO_ALUNO (ID, NOME, CPF, RG) values (1, 'MARIA SILVA', '111.111.111-11', '11')",
        "insert into CADASTRO_ALUNO (ID, NOME, CPF, RG) values (2, 'JOÃO SOUZA', '222.222.222-22', '22')",
        "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, SITAUCAO_MATRICULA) "
        "values (7, 1, 'MARIA SILVA', 1, 'ATIVA')",
        "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, SITAUCAO_MATRICULA) "
        "values (8, 2, 'JOÃO SOUZA', 2, 'Trancada')",
        "insert into INTERESSADOS (ID, NOME, CPF) values (1, 'BEATRIZ MACHADO', '333')",
        "insert into INTERESSADOS (ID, NOME, CPF) values (2, 'LUCAS FONSECA', '444')",
        "insert into RESPONSAVEL_ALUNO (ID, NOME, CPF) values (1, 'JOSÉ SILVA', '555')",
        "insert into RESPONSAVEL_ALUNO (ID, NOME, CPF) values (2, 'CLÁUDIA MACHADO', '666')",
        "insert into CONSULTORES (ID, NOME) values (1, 'FERNANDA LOPES')",
        "insert into CONSULTORES (ID, NOME) values (2, 'GUSTAVO REIS')",
        "insert into MODULOS (ID, MODULO) values (1, 'EXCEL')",
        "insert into MODULOS (ID, MODULO) values (2, 'WORD')",
        "insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) values (1, 'APOSTILA', 40, 70)",
        "insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) values (2, 'PEN DRIVE', 15, 45.9)",
        "insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (1, 'DIFICULDADE FINANCEIRA')",
        "insert into MOTIVOS_CANC_DESIST (ID, MOTIVO) values (2, 'MUDANÇA DE CIDADE')",
    });
}

// The window prepared as its callers prepare it for the key.
void preparar(TFormLocalizarRegistro &janela, const QString &tabela, const QStringList &legendas)
{
    // The number of captions selects the call: four for students, three for prospects, and two for
    // the other tables. The list must hold at least two, as the last branch reads legendas[0] and
    // legendas[1] unchecked.
    if (legendas.size() == 4)
        janela.prepararTabelaAlunos(legendas[0], legendas[1], legendas[2], legendas[3], tabela);
    else if (legendas.size() == 3)
        janela.prepararTabelaInteressados(legendas[0], legendas[1], legendas[2], tabela, nullptr);
    else
        janela.prepararTabela(legendas[0], legendas[1], tabela);
}

// Reads the captions in the order the list shows them, so a comparison checks their order as well
// as their presence.
QStringList itens(const QComboBox *combo)
{
    QStringList r;
    for (int i = 0; i < combo->count(); ++i)
        r << combo->itemText(i);
    return r;
}

// Picks the caption from the list, types the text and presses Enter.
void pesquisar(TFormLocalizarRegistro &janela, const QString &legenda, const QString &texto)
{
    // The caption must be one of the list's own. findText gives -1 for an unknown one, and
    // setCurrentIndex(-1) leaves nothing selected, so a search under an unlisted caption has to be
    // typed by hand, as the refused-caption test does.
    janela.cbPesquisar->setCurrentIndex(janela.cbPesquisar->findText(legenda));
    // setText puts the whole text in at once and does not pass through key handling. A test of
    // which keys the box accepts must use keyClicks instead.
    janela.SearchBox2->setText(texto);
    QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
}

// Every value of a column of the list, the list left on its first row.
QStringList listados(TFormLocalizarRegistro &janela, const QString &coluna)
{
    // Walks the window's own data set, not a copy, so the current row moves while it runs. Any row
    // a test had clicked is lost, and clicks must come after this call.
    QStringList r;
    DataSet *ds = janela.DataSource1->dataSet();
    if (!ds)
        return r;
    for (ds->first(); !ds->eof(); ds->next())
        r << ds->fieldByName(coluna).asString();
    // Back to the first row, so that a pick made straight afterwards takes that row and not the
    // end of the list.
    ds->first();
    return r;
}

int linhas(TFormLocalizarRegistro &janela)
{
    // A window without a data set and one whose data set is closed both count as zero rows, so a
    // caller that must tell them apart has to look at DataSource1 itself.
    DataSet *ds = janela.DataSource1->dataSet();
    return ds && ds->active() ? ds->recordCount() : 0;
}

void clicarLinha(QTableView *grade, int linha, bool duplo = false)
{
    // Aims at the centre of the first column's cell. The grid must be shown and the row inside the
    // viewport, otherwise the click does not land on that row.
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    // The plain click comes first, as with a real mouse, so the row is already current when the
    // double click arrives.
    if (duplo)
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// Gives the bytes of a small one-colour picture. PNG loses nothing, so a pixel read back after a
// trip through the database can be compared for the exact colour.
QByteArray png(QColor cor)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// The holder hands its picture over only by drawing on a label, so a label that is never shown
// receives it. A holder without a picture gives a null image.
QImage fotoDo(const TClasseDadosResponsavelTemporario &h)
{
    QLabel rotulo;
    h.returnFoto(&rotulo);
    return rotulo.pixmap().toImage();
}

// The values an open lookup object lists for a caption and a text.
template <class T> QStringList buscar(const QString &legenda, const QString &texto, const QString &coluna)
{
    // The lookup object must stay alive for the whole walk, because ds is a reference obtained
    // from it. Caption and text are set first, and sqlPesquisa() then runs the search with both.
    auto l = T::New();
    l->getCampo(legenda).getValor(texto).sqlPesquisa();
    QStringList r;
    SqlDataSet &ds = l->dados();
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.fieldByName(coluna).asString();
    return r;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. A failed QCOMPARE or QVERIFY returns from the function it stands in, so the checks after
// it in that function do not run.
class TestLocalizar : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls init() before each test and before each data row, so rows inserted with fixed codes
    // do not meet those of the previous run.
    void init() { TestDatabase::fresh(); }

    void eachTableIsListedSearchedAndPicked_data()
    {
        // The columns are filled by position. A new column needs its value at the same place in
        // caso below, and a QFETCH with the same name and type in the test.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("legendas");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("aoAbrir"); // rows listed with the search box empty
        QTest::addColumn<QString>("texto"); // searched under the second caption
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        // Names the data row after its table, so a failure tells which of the tables broke. The
        // texts go through fromUtf8 because captions and names carry accents.
        auto caso = [](const char *tabela, QStringList legendas, const char *titulo, int aoAbrir, const char *texto,
                        int codigo, const char *nome) {
            QTest::newRow(tabela) << QString::fromUtf8(tabela) << legendas << QString::fromUtf8(titulo) << aoAbrir
                                  << QString::fromUtf8(texto) << codigo << QString::fromUtf8(nome);
        };
        caso("DIAS", {"Código", "Dia"}, "Localizar dias de aula", 2, "ter", 2, "TERÇA E QUINTA");
        // The text must match one row only. The slots begin with 08 and 10, so "10" finds the
        // second even though both contain other digits.
        caso("HORARIOS_AULAS", {"Código", "Horário"}, "Localizar horários aulas", 2, "10", 2, "10:00:00 - 11:30:00");
        caso("SALA", {"Código", "Sala"}, "Localizar Sala", 2, "lab", 2, "LABORATÓRIO");
        caso("CADASTRO_PROFESSORES", {"Código", "Professor"}, "Localizar professores", 2, "ric", 2, "RICARDO NUNES");
        caso("PACOTE", {"Código", "Pacote"}, "Localizar pacote", 2, "exc", 2, "EXCEL AVANÇADO");
        caso("MARKETING", {"Código", "Marketing"}, "Localizar marketing", 2, "pan", 2, "PANFLETO");
        caso("TURMAS", {"Código", "Turma"}, "Localizar turmas", 2, "esp", 2, "ESPANHOL NOITE");
        // Students open with two rows because each of the two has an enrolment. The list shows
        // enrolments, and a student with none would be missing.
        caso("CADASTRO_ALUNO", {"Código", "Nome do aluno", "CPF", "Matricula"}, "Localizar aluno", 2, "jo", 2,
            "JOÃO SOUZA");
        // Prospects list nothing until something is searched, hence 0 on opening. Code 0 and an
        // empty name are expected after the pick because the values go to the prospect holder and
        // not to the window's own getters.
        caso("INTERESSADOS", {"Código", "Nome", "CPF"}, "Localizar interessados", 0, "luc", 0, "");
        // The key is in lower case, unlike the others, and has to be passed exactly so. As with
        // prospects, the list opens empty and the pick leaves the window's code and name unset.
        caso("responsavel_aluno", {"CPF", "Nome do responsável"}, "Localizar responsável", 0, "cl", 0, "");
        caso("CONSULTORES", {"Código", "Nome"}, "Localizar Consultores", 2, "gus", 2, "GUSTAVO REIS");
        caso("MODULOS", {"Código", "Módulo"}, "Localizar Modulos / Cursos", 2, "wor", 2, "WORD");
        caso("MATERIAIS_ESCOLARES", {"Código", "Material"}, "Localizar Materiais Escolares", 2, "pen", 2, "PEN DRIVE");
        // The code comes back through the usual getter but the name stays empty. The reason's text
        // is read from retornarMotivo(), which the test checks separately.
        caso("MOTIVOS_CANC_DESIST", {"Código", "Motivo"}, "Localizar Motivos", 2, "mud", 2, "");
    }
    void eachTableIsListedSearchedAndPicked()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, legendas);
        QFETCH(QString, titulo);
        QFETCH(int, aoAbrir);
        QFETCH(QString, texto);
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        // The rows must be in place before the window is shown, because the list is already filled
        // when it appears.
        cadastros();
        ScriptedDialogs dialogs;
        // Neither holder is handed to the window, yet a pick fills the one that belongs to its
        // table. They have to exist before the pick and outlive the checks at the end.
        TClasseDadosResponsavelTemporario responsavel;
        TClasseDadosInteressados interessado;

        TFormLocalizarRegistro janela;
        preparar(janela, tabela, legendas);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // Compares the frame and not just the contents, so a title bar or border lying outside the
        // usable screen area would fail too.
        QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
        QCOMPARE(janela.lblCaption->text(), titulo);
        QCOMPARE(itens(janela.cbPesquisar), legendas);
        // The second caption, usually the name, is the one selected on opening, so a user can type
        // a name without touching the list.
        QCOMPARE(janela.cbPesquisar->currentText(), legendas[1]);
        // Checks the opening state before any search has run, which is where prospects and
        // guardians differ from the other tables.
        QCOMPARE(linhas(janela), aoAbrir);

        pesquisar(janela, legendas[1], texto);
        QCOMPARE(linhas(janela), 1);
        // An empty box lists everything again (prospects and guardians: nothing).
        pesquisar(janela, legendas[1], QString());
        QCOMPARE(linhas(janela), aoAbrir);

        // The empty search has just changed the list, so the text is searched again to make row 0
        // the one expected row before the double click.
        pesquisar(janela, legendas[1], texto);
        clicarLinha(janela.DBGrid1, 0, true);
        // The double click both picks and closes. The getters below are read from the closed
        // window, which is how a caller gets its answer.
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.retornarCdigo(), codigo);
        QCOMPARE(janela.retornarNome(), nome);
        QCOMPARE(dialogs.texts(), QStringList());
        // Checked for this one key only, since this is the table whose pick is read through a
        // getter of its own.
        if (tabela == QLatin1String("MOTIVOS_CANC_DESIST"))
            QCOMPARE(janela.retornarMotivo(), QStringLiteral("MUDANÇA DE CIDADE"));
        // Both holders are checked for each table. A pick in responsavel_aluno must leave the
        // prospect holder empty, the reverse must hold for INTERESSADOS, and the remaining tables
        // must leave both empty.
        QCOMPARE(
            responsavel.NOME, tabela == QLatin1String("responsavel_aluno") ? QStringLiteral("CLÁUDIA MACHADO") : "");
        QCOMPARE(interessado.NOME, tabela == QLatin1String("INTERESSADOS") ? QStringLiteral("LUCAS FONSECA") : "");
    }

    void choosingCopiesWhatEachTableGives()
    {
        cadastros();
        {
            // Each table gets a window of its own inside a block, so values copied by one pick
            // cannot satisfy the checks of the next.
            TFormLocalizarRegistro janela;
            janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Pacote"), QStringLiteral("PACOTE"));
            janela.show();
            pesquisar(janela, QStringLiteral("Pacote"), QStringLiteral("ing"));
            // The button picks the current row. No click on the grid is needed, because the search
            // leaves its single match current.
            janela.SpeedButton2->click();
            QCOMPARE(janela.retornarCdigo(), 1);
            QCOMPARE(janela.retornarQuantidadeparcela(), 12);
            QCOMPARE(janela.retonarValorDoPacote(), Money::fromInt(1800));
            QCOMPARE(janela.retonarValorDoPacoteComDesconto(), Money::fromInt(1620));
            QCOMPARE(janela.retonarValorTotaParcelado(), Money::fromInt(1900));
            // Money counts ten-thousandths: the stored 158.3333 is 1583333 units. The four
            // decimals are kept and not rounded to cents, which would give 1583300.
            QCOMPARE(janela.retonarValorPorParcela(), Money::fromUnits(1583333));
        }
        {
            TFormLocalizarRegistro janela;
            janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"),
                QStringLiteral("CPF"), QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
            janela.show();
            // Enrolment 8 belongs to student 2. The search is made by enrolment, and the code
            // returned below must still be the student's.
            pesquisar(janela, QStringLiteral("Matricula"), QStringLiteral("8"));
            janela.SpeedButton2->click();
            QCOMPARE(janela.retornarCdigo(), 2);
            QCOMPARE(janela.retornarNome(), QStringLiteral("JOÃO SOUZA"));
            QCOMPARE(janela.retornarCPF(), QStringLiteral("222.222.222-22"));
            QCOMPARE(janela.retornarRG(), QStringLiteral("22"));
            QCOMPARE(janela.retornarMatricula(), 8);
            // The status comes back with the letters as stored. The other enrolment holds 'ATIVA'
            // in capitals, so a change of case on the way would show here.
            QCOMPARE(janela.retornarstatusMatricula(), QStringLiteral("Trancada"));
            QCOMPARE(janela.retornarIdPacote(), 2);
        }
        {
            TFormLocalizarRegistro janela;
            janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("TURMAS"));
            janela.show();
            pesquisar(janela, QStringLiteral("Turma"), QStringLiteral("esp"));
            janela.SpeedButton2->click();
            QCOMPARE(janela.retornarCdigo(), 2);
            QCOMPARE(janela.retornarDiaTurma(), QStringLiteral("TERÇA E QUINTA"));
            QCOMPARE(janela.retornarHorarioTurma(), QStringLiteral("19:00:00 - 20:30:00"));
            // This is the room's code from ID_SALA and not its name, so a caller that wants the
            // name has to look it up.
            QCOMPARE(janela.retornarCodigoSala(), 2);
        }
        {
            TFormLocalizarRegistro janela;
            janela.prepararTabela(
                QStringLiteral("Código"), QStringLiteral("Material"), QStringLiteral("MATERIAIS_ESCOLARES"));
            janela.show();
            // Searches by code, which is not the caption selected on opening, so this also covers
            // changing the field before the search.
            pesquisar(janela, QStringLiteral("Código"), QStringLiteral("2"));
            janela.SpeedButton2->click();
            QCOMPARE(janela.retornarNome(), QStringLiteral("PEN DRIVE"));
            // 45.9 is 459000 in units of one ten-thousandth.
            QCOMPARE(janela.retornarValorMaterial(), Money::fromUnits(459000));
            QCOMPARE(janela.retornarQuantidadeEstoqueMaterial(), 15);
            // The quantity is 1 although the stock is 15. It does not come from the row: the
            // cancelled package window further down returns 1 as well.
            QCOMPARE(janela.retornarQuantidadeMaterial(), 1);
        }
    }

    // Rows for searchesMatchTheUpperCasedPrefix, which stands after the next test. Qt pairs the
    // two by name, so renaming one without the other breaks the link.
    void searchesMatchTheUpperCasedPrefix_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        // The codes inserted include 21, which contains a 1 but does not begin with it and must
        // stay out.
        QTest::newRow("a code finds the codes it begins") << "Código"
                                                          << "1" << QStringList{"11", "10", "1"};
        // A typed % works as the wildcard and matches any text. Six of the seven rows come back,
        // because a null column satisfies no LIKE.
        QTest::newRow("% lists every name that is not null")
            << "Dia"
            << "%" << QStringList{"O'BRIEN", "CABO", "ABC", "ABACO", "AçãO", "AÇÃO"};
        // "ab" is raised to "AB" and finds ABACO and ABC. CABO has the same letters in the middle
        // and must not be found.
        QTest::newRow("lower case, the beginning only") << "Dia"
                                                        << "ab" << QStringList{"ABC", "ABACO"};
        // The quote is typed once and needs no doubling, unlike in the insert below, because the
        // text is not pasted into the statement.
        QTest::newRow("a quote is bound as it is") << "Dia"
                                                   << "o'b" << QStringList{"O'BRIEN"};
        // The text becomes "AÇÃO" but the column is left as it is stored. The row 'AçãO' therefore
        // stays out, which shows that only the typed side is raised.
        QTest::newRow("accented letters are raised too") << "Dia"
                                                         << "ação" << QStringList{"AÇÃO"};
        QTest::newRow("nothing found") << "Dia"
                                       << "xyz" << QStringList{};
    }
    // The borderless dialogs are made where they stay, centred: a screen
    // reader reads their real place, not 0,0.
    void borderlessDialogsReportWhereTheyAre()
    {
        TestProgramDir programa; // the receipt's printer settings
        ScriptedDialogs dialogs;
        TFormLocalizarRegistro localizar;
        // The list is prepared before the watcher is attached in the loop. Preparing it must not
        // already create the native window, or the watcher would miss the event.
        localizar.prepararTabela(QStringLiteral("Código"), QStringLiteral("Dia"), QStringLiteral("DIAS"));
        TFormSelecionarTipoImpressaoMensalidade recibo;
        for (QDialog *janela : std::initializer_list<QDialog *>{&localizar, &recibo}) {
            // A new watcher for each dialog, attached before show(). Its life ends with the loop
            // pass, and Qt drops an event filter when the filter object is destroyed.
            LugarAoCriar lugar(janela);
            janela->show();
            QVERIFY(QTest::qWaitForWindowExposed(janela));
            const QRect area = janela->screen()->availableGeometry();
            // Without this check a missed event would leave the recorded position at its default,
            // and the comparison below would fail for a misleading reason.
            QVERIFY2(lugar.criada, qPrintable(janela->windowTitle()));
            QCOMPARE(lugar.aoCriar, janela->geometry().topLeft());
            // Two pixels of play absorb the rounding when a width does not divide evenly. Only the
            // horizontal centre is tested.
            QVERIFY2(qAbs(janela->geometry().center().x() - area.center().x()) <= 2, qPrintable(janela->windowTitle()));
            // Rules out the case where the recorded and final positions agree merely because both
            // are 0,0.
            QVERIFY(janela->geometry().topLeft() != QPoint(0, 0));
            // Asks Qt's accessibility layer for the dialog's object, the same source a screen
            // reader uses. Its rectangle is in screen coordinates, as is the geometry of a
            // top-level window, so the two corners can be compared directly.
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(janela);
            QVERIFY(acessivel);
            QCOMPARE(acessivel->rect().topLeft(), janela->geometry().topLeft());
            janela->close();
        }
    }

    void searchesMatchTheUpperCasedPrefix()
    {
        QFETCH(QString, legenda);
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        // Row 3 has a null name, and rows 21 and 22 differ only in the case of the accented
        // letters. 'O''BRIEN' is SQL's way of writing a single quote inside a text.
        executar({
            "insert into DIAS (ID, DIAS) values (1, 'ABACO')",
            "insert into DIAS (ID, DIAS) values (2, 'ABC')",
            "insert into DIAS (ID, DIAS) values (3, NULL)",
            "insert into DIAS (ID, DIAS) values (10, 'CABO')",
            "insert into DIAS (ID, DIAS) values (11, 'O''BRIEN')",
            "insert into DIAS (ID, DIAS) values (21, 'AçãO')",
            "insert into DIAS (ID, DIAS) values (22, 'AÇÃO')",
        });
        // Reads back the column that was searched, so the expected lists hold codes for the code
        // search and names for the others.
        const QString coluna = legenda == QStringLiteral("Código") ? QStringLiteral("ID") : QStringLiteral("DIAS");
        QStringList r = buscar<TEntityPesquisarDias>(legenda, texto, coluna);
        // The database returns the rows in its own order.
        r.sort();
        // Both sides are sorted as text, so the expected lists may be written in any order and
        // codes sort as "1", "10", "11".
        achados.sort();
        QCOMPARE(r, achados);
    }

    // The student lookup by code, CPF and enrolment reads the tables that
    // hold those keys and lists what the view lists: each enrolment of a
    // student whose key begins with the text, a student without one never.
    void studentsAreFoundByTheirKeys_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados"); // student/enrolment
        // An empty value switches the plan check off for that row.
        QTest::addColumn<QString>("indice"); // what the plan reads the key's table by
        // "1" begins the codes 1, 10, 11 and 12. Student 11 has no enrolment and drops out, which
        // leaves three students with two enrolments each, or six rows.
        QTest::newRow("code") << "Código"
                              << "1" << QStringList{"1/101", "1/201", "10/110", "10/210", "12/112", "12/212"}
                              << "A INDEX (RDB$PRIMARY";
        // The code exists but nothing is listed. The plan is still checked, while the pick at the
        // end of the test is skipped because there is no row to take.
        QTest::newRow("code, a student without enrolments") << "Código"
                                                            << "11" << QStringList{} << "A INDEX (RDB$PRIMARY";
        // The CPFs end in two digits, so "-1" matches 10, 11 and 12 but not student 1, whose CPF
        // ends in 01. Without student 11 that gives four rows.
        QTest::newRow("CPF") << "CPF"
                             << "000.000.000-1" << QStringList{"10/110", "10/210", "12/112", "12/212"}
                             << "A INDEX (CADASTRO_ALUNO_CPF";
        // Enrolments run from 101 to 112 and from 201 to 212. "21" begins 210 and 212, while 211
        // was never made. The plan must start from the table aliased M here and not from A.
        QTest::newRow("enrolment") << "Matricula"
                                   << "21" << QStringList{"10/210", "12/212"} << "M INDEX (RDB$PRIMARY";
        // The search is still by prefix. Only one row returns because no other enrolment number
        // begins with 103.
        QTest::newRow("enrolment, exact") << "Matricula"
                                          << "103" << QStringList{"3/103"} << "M INDEX (RDB$PRIMARY";
        // No enrolment begins with 9, so the list is empty, yet its plan must still use the index.
        QTest::newRow("enrolment, none") << "Matricula"
                                         << "9" << QStringList{} << "M INDEX (RDB$PRIMARY";
        // The name is searched in another way, so no index is expected. The lower-case text also
        // shows that names are raised to capitals before the search.
        QTest::newRow("name, through the view")
            << "Nome do aluno"
            << "aluno 1" << QStringList{"1/101", "1/201", "10/110", "10/210", "12/112", "12/212"} << QString();
    }
    // Searches through the window itself, compares student and enrolment pairs, then asks the
    // database for the plan of the statement the list used, and finally picks the first row.
    void studentsAreFoundByTheirKeys()
    {
        QFETCH(QString, legenda);
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        QFETCH(QString, indice);
        // Students 1 to 12, each with enrolments 100 + id and 200 + id, but
        // student 11, who has none.
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 12) do begin "
            "insert into CADASTRO_ALUNO (ID, NOME, CPF) values (:i, 'ALUNO ' || :i, '000.000.000-' || lpad(:i, 2, '0')); "
            "if (i <> 11) then begin "
            "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (100 + :i, :i, 'ALUNO ' || :i, "
            "'ATIVA'); "
            "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (200 + :i, :i, 'ALUNO ' || :i, "
            "'ATIVA'); end i = i + 1; end end"));
        TFormLocalizarRegistro janela;
        janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
            QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
        janela.show();
        pesquisar(janela, legenda, texto);
        // The list is walked twice, once for each column. The rows keep their order between the
        // two walks, so position i in both lists is the same row.
        const QStringList alunos = listados(janela, QStringLiteral("ID"));
        const QStringList matriculas = listados(janela, QStringLiteral("MATRICULAS"));
        QStringList r;
        // value(i) gives an empty text if the second list were shorter, so a mismatch shows up as
        // a failed comparison and not as a failed index.
        for (int i = 0; i < alunos.size(); ++i)
            r << alunos.at(i) + QLatin1Char('/') + matriculas.value(i);
        r.sort();
        achados.sort();
        QCOMPARE(r, achados);
        if (!indice.isEmpty()) {
            // The statement the list ran starts from the key's table by its
            // index and never walks the students.
            auto *ds = qobject_cast<SqlDataSet *>(janela.DataSource1->dataSet());
            // The cast gives null if the list's data set is of another kind, and the statement's
            // text and parameters could not be read from it.
            QVERIFY(ds);
            // A read transaction is enough, since only the plan is wanted. The command takes the
            // list's own SQL and parameters, so the plan belongs to what the window ran and not to
            // a copy kept in the test.
            Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
            Fb::Comando c(t, ds->sql(), ds->params());
            const QString plano = c.plano();
            QVERIFY2(plano.contains(indice), qPrintable(plano));
            // NATURAL is Firebird's word for reading a table from end to end. It may not appear
            // anywhere in the plan, so the joined tables have to be reached by an index as well.
            QVERIFY2(!plano.contains(QStringLiteral("NATURAL")), qPrintable(plano));
        }
        if (!achados.isEmpty()) {
            // The row chosen gives the view's columns.
            janela.SpeedButton2->click();
            DataSet *ds = janela.DataSource1->dataSet();
            QVERIFY(ds);
            // The order of the rows is not fixed, so the expected enrolment is read from the
            // current row. The data set is still readable after the pick.
            QCOMPARE(janela.retornarMatricula(), ds->fieldByName(QStringLiteral("MATRICULAS")).asInteger());
            QCOMPARE(janela.retornarstatusMatricula(), QStringLiteral("ATIVA"));
            // Rebuilds the CPF from the code, padded to two digits as in the insert: code 3 gives
            // 000.000.000-03. This ties the CPF returned to the student returned.
            QCOMPARE(janela.retornarCPF(),
                QStringLiteral("000.000.000-%1").arg(janela.retornarCdigo(), 2, 10, QLatin1Char('0')));
        }
    }

    void theLookupsOwnOpenReadsNoScreenfulAhead()
    {
        // 120 rows are well above the 50 fetched by a search, so reading one row, one screenful or
        // the whole table give three different counts.
        TestDatabase::exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 120) do begin "
                                          "insert into DIAS (ID, DIAS) values (:i, 'DIA ' || :i); i = i + 1; end end"));
        auto dias = TEntityPesquisarDias::New();
        SqlDataSet &ds = dias->dados();
        // New() already leaves the lookup open on its first row. Only that row may have been
        // fetched, so code that merely needs the object does not pay for a list.
        QCOMPARE(ds.fetchedCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 120); // newest first
        // A search brings its first screenful, as every list does.
        dias->getCampo(QStringLiteral("Dia")).getValor(QStringLiteral("%")).sqlPesquisa();
        // The number fetched is compared before recordCount() is called, so the count itself
        // cannot influence it. The total is 120 although only 50 rows had been fetched.
        QCOMPARE(ds.fetchedCount(), 50);
        QCOMPARE(ds.recordCount(), 120);
    }

    // The search box takes what the chosen field's column holds: a name's
    // length, a code's digits.
    void theSearchBoxFollowsTheChosenColumn()
    {
        cadastros();
        TFormLocalizarRegistro janela;
        janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
            QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
        janela.show();
        // The limit follows the selected caption, so the selection has to be changed before the
        // box is inspected.
        janela.cbPesquisar->setCurrentIndex(janela.cbPesquisar->findText(QStringLiteral("Nome do aluno")));
        QCOMPARE(janela.SearchBox2->maxLength(), 100);
        janela.cbPesquisar->setCurrentIndex(janela.cbPesquisar->findText(QStringLiteral("Código")));
        // The text is typed key by key, because only typing goes through the box's filter. The
        // letter is dropped and the digits around it stay, so "12a3" becomes "123".
        QTest::keyClicks(janela.SearchBox2, QStringLiteral("12a3"));
        QCOMPARE(janela.SearchBox2->text(), QStringLiteral("123"));
    }

    void aCaptionOfNoColumnIsRefusedAndTheWindowStaysOpen()
    {
        cadastros();
        ScriptedDialogs dialogs;
        TFormLocalizarRegistro janela;
        janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Dia"), QStringLiteral("DIAS"));
        janela.show();
        // Two rows are listed at first, which gives the later check of zero rows its meaning: the
        // refused search emptied the list.
        QCOMPARE(linhas(janela), 2);
        janela.cbPesquisar->lineEdit()->clear();
        // "Nome" is typed into the editable part of the list because it is not among this table's
        // captions and could not be selected.
        QTest::keyClicks(janela.cbPesquisar->lineEdit(), QStringLiteral("Nome"));
        janela.SearchBox2->setText(QStringLiteral("seg"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{"ERRO! Informe o campo que deseja pesquisar"});
        // A refused search does not keep the earlier rows, so no stale row is left to be picked by
        // mistake.
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        QVERIFY(janela.isVisible());
        // Choosing on an empty list does nothing.
        janela.SpeedButton2->click();
        QVERIFY(janela.isVisible());
        QCOMPARE(janela.retornarCdigo(), 0);

        // A key outside the fourteen: no title, no list, no choice.
        TFormLocalizarRegistro outra;
        // Same letters as the valid key but in lower case. Keys are compared exactly, so "dias" is
        // not taken for "DIAS".
        outra.prepararTabela(QStringLiteral("Código"), QStringLiteral("Dia"), QStringLiteral("dias"));
        outra.show();
        QCOMPARE(outra.lblCaption->text(), QString());
        // There is no data set at all here, which differs from an empty one. Code that reads the
        // list must check for null first.
        QCOMPARE(outra.DataSource1->dataSet(), nullptr);
        outra.SpeedButton2->click();
        QVERIFY(outra.isVisible());
        // The count is still one, from the first window. An unknown key neither shows a message on
        // opening nor when the pick button is pressed.
        QCOMPARE(dialogs.texts().size(), 1);
    }

    // The window has two sorts of getter. Some return values copied at the moment of a pick and
    // stay at their defaults after a cancel, while others read the list's current row whenever
    // they are called.
    void cancellingKeepsNothingButTheLiveValuesReadTheCurrentRow()
    {
        cadastros();
        {
            TFormLocalizarRegistro janela;
            janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Pacote"), QStringLiteral("PACOTE"));
            QCOMPARE(janela.retornarDuracaoMeses(), 0); // no list yet
            janela.show();
            // The position is looked up by code because the order of the rows is not assumed.
            // listados leaves the list on its first row, so the click below is what makes package
            // 2 current.
            const int linha = listados(janela, QStringLiteral("ID")).indexOf(QStringLiteral("2"));
            clicarLinha(janela.DBGrid1, linha);
            janela.SpeedButton3->click();
            QVERIFY(!janela.isVisible());
            // No pick took place, so the copied values keep their defaults although package 2 was
            // the current row.
            QCOMPARE(janela.retornarCdigo(), 0);
            QCOMPARE(janela.retornarNome(), QString());
            QCOMPARE(janela.retornarMatricula(), 0);
            QCOMPARE(janela.retonarValorDoPacote(), Money());
            QCOMPARE(janela.retornarQuantidadeMaterial(), 1);
            // Read live from the current row: package 2 lasts 6 months. A caller sees this value
            // even after a cancel, so it must not be taken as proof that something was chosen.
            QCOMPARE(janela.retornarDuracaoMeses(), 6);
            // A list of packages has no hourly rate, and the getter answers with zero instead of
            // failing.
            QCOMPARE(janela.retornarValorHora(), Money());
        }
        {
            TFormLocalizarRegistro janela;
            janela.prepararTabela(
                QStringLiteral("Código"), QStringLiteral("Professor"), QStringLiteral("CADASTRO_PROFESSORES"));
            janela.show();
            const int linha = listados(janela, QStringLiteral("ID")).indexOf(QStringLiteral("2"));
            clicarLinha(janela.DBGrid1, linha);
            janela.SpeedButton1->click(); // Voltar
            QCOMPARE(janela.retornarCdigo(), 0);
            // The hourly rate is live as well: 40.5 is 405000 units, although the code above is
            // still 0.
            QCOMPARE(janela.retornarValorHora(), Money::fromUnits(405000));
        }
    }

    // Only the exact text "Nao" blocks a class. Other spellings, an empty text and null all leave
    // it open to choice, so a change to this comparison would alter which existing classes can be
    // picked.
    void anInactiveClassCannotBeChosen_data()
    {
        QTest::addColumn<QVariant>("ativa");
        QTest::addColumn<bool>("escolhida");
        QTest::newRow("Nao") << QVariant(QStringLiteral("Nao")) << false;
        QTest::newRow("Sim") << QVariant(QStringLiteral("Sim")) << true;
        // Built to be empty without being null, as opposed to the next row, whose QVariant holds
        // no value at all.
        QTest::newRow("empty") << QVariant(QString(QLatin1String(""))) << true;
        QTest::newRow("null") << QVariant() << true;
        QTest::newRow("NAO") << QVariant(QStringLiteral("NAO")) << true;
        QTest::newRow("Não") << QVariant(QStringLiteral("Não")) << true;
    }
    void anInactiveClassCannotBeChosen()
    {
        QFETCH(QVariant, ativa);
        QFETCH(bool, escolhida);
        // The value is bound as a parameter, so null, empty and accented values can share one
        // statement.
        SqlDataSet::execute(QStringLiteral("insert into TURMAS (ID, NOME_TURMA, ATIVA) values (5, 'TURMA', :a)"),
            {{QStringLiteral("a"), ativa}});
        ScriptedDialogs dialogs;
        TFormLocalizarRegistro janela;
        janela.prepararTabela(QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("TURMAS"));
        janela.show();
        // No search is needed: classes are listed on opening and the only row is the current one.
        janela.SpeedButton2->click();
        // A refusal leaves the window open with nothing copied, so the user can choose another
        // class.
        QCOMPARE(janela.isVisible(), !escolhida);
        QCOMPARE(janela.retornarCdigo(), escolhida ? 5 : 0);
        QCOMPARE(janela.retornarNome(), escolhida ? QStringLiteral("TURMA") : QString());
        QCOMPARE(dialogs.texts(),
            escolhida ? QStringList() : QStringList{"ERRO! Esta turma não esta ativa. Por favor escolha outra turma"});
        // first() needs at least one dialog. The comparison of the texts above has already
        // established that, since it returns from the test on failure.
        if (!escolhida)
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
    }

    void aGuardianPickWritesItsPropertiesAndLeavesTheOthers()
    {
        // Three guardians: one with its fields filled, one with no photo, and one whose photo
        // holds bytes that are not a picture. Their names differ after "JOSÉ ", so each search
        // below finds a single row.
        executar({"insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF, RG, ORGAO_EXPEDIDOR, "
                  "NACIONALIDADE, PROFISSAO, ESTADO_CIVIL, ENDERECO, BAIRRO, NUMERO, COMPLEMENTO, CEP, CIDADE, ESTATO, "
                  "TELEFONE, CELULAR, WHATSAPP, EMAIL, OBS, DATA_NASCIMENTO, DATA_CADASTRO, HORA_CADASTRO) values "
                  "(1, 'JOSÉ SILVA', 9, 'ALUNO', '529.982.247-25', '123', 'SSP', 'PORTUGUESA', 'MÉDICO', 'CASADO', "
                  "'RUA A', 'CENTRO', 45, 'APTO 2', '01010-000', 'SÃO PAULO', 'SP', '(11)3333-4444', "
                  "'(11)98888-7777', '(11)97777-6666', 'jose@email.com', 'NOTA', '1980-05-17', '2020-01-02', "
                  "'09:30:00')",
            "insert into RESPONSAVEL_ALUNO (ID, NOME, CPF) values (2, 'JOSÉ SEM FOTO', '000')",
            "insert into RESPONSAVEL_ALUNO (ID, NOME, CPF, FOTO) values (3, 'JOSÉ FOTO QUEBRADA', '001', 'xyz')"});
        // The picture is added by an update with a parameter, because its binary bytes cannot be
        // written inside the text of the insert.
        SqlDataSet::execute(QStringLiteral("update RESPONSAVEL_ALUNO set FOTO = :f where ID = 1"),
            {{QStringLiteral("f"), png(Qt::red)}});

        TClasseDadosResponsavelTemporario h;
        // These five values are set beforehand and differ from those in the row, for example
        // BRASILEIRA against PORTUGUESA. If a pick overwrote one of them, the later checks would
        // show it.
        h.DATA_CADASTRO = QDate(2024, 3, 1);
        h.HORA_CADASTRO = QTime(14, 0);
        h.NACIONALIDADE = QStringLiteral("BRASILEIRA");
        h.profissao = QStringLiteral("PROFESSOR");
        h.estado_civil = QStringLiteral("SOLTEIRO");
        // The lambda captures nothing, so the holder h is reached by the pick alone. A failed
        // check inside returns only from the lambda: the test is marked as failed, but the lines
        // after the call still run.
        auto escolher = [](const QString &nome) {
            TFormLocalizarRegistro janela;
            janela.prepararTabela(
                QStringLiteral("CPF"), QStringLiteral("Nome do responsável"), QStringLiteral("responsavel_aluno"));
            janela.show();
            pesquisar(janela, QStringLiteral("Nome do responsável"), nome);
            QCOMPARE(linhas(janela), 1);
            janela.SpeedButton2->click();
            QVERIFY(!janela.isVisible());
            // The window's own code stays 0 for guardians even after a successful pick, so a
            // caller cannot use it to tell a pick from a cancel.
            QCOMPARE(janela.retornarCdigo(), 0);
        };
        escolher(QStringLiteral("JOSÉ SILVA"));
        QCOMPARE(h.NOME, QStringLiteral("JOSÉ SILVA"));
        QCOMPARE(h.DATA_NASCIMENTO, QDate(1980, 5, 17));
        QCOMPARE(QStringList({h.CPF, h.RG, h.ORGAO_EXPEDIDOR, h.ENDERECO, h.BAIRRO, h.COMPLEMENTO, h.CEP, h.CIDADE,
                     h.ESTATO, h.TELEFONE, h.CELULAR, h.WHATSAPP, h.EMAIL, h.OBS}),
            QStringList({"529.982.247-25", "123", "SSP", "RUA A", "CENTRO", "APTO 2", "01010-000", "SÃO PAULO", "SP",
                "(11)3333-4444", "(11)98888-7777", "(11)97777-6666", "jose@email.com", "NOTA"}));
        QCOMPARE(h.NUMERO, 45);
        // The stored picture is plain red, so one pixel is enough to show that the bytes were read
        // and decoded.
        QCOMPARE(fotoDo(h).pixelColor(0, 0), QColor(Qt::red));
        // Registration, nationality, profession and marital status stay.
        QCOMPARE(h.DATA_CADASTRO, QDate(2024, 3, 1));
        // The row says 09:30, so 14:00 can only be the value set before the pick.
        QCOMPARE(h.HORA_CADASTRO, QTime(14, 0));
        QCOMPARE(QStringList({h.NACIONALIDADE, h.profissao, h.estado_civil}),
            QStringList({"BRASILEIRA", "PROFESSOR", "SOLTEIRO"}));

        // No photo, or bytes that are no picture: an empty picture.
        escolher(QStringLiteral("JOSÉ FOTO"));
        QCOMPARE(h.NOME, QStringLiteral("JOSÉ FOTO QUEBRADA"));
        QVERIFY(fotoDo(h).isNull());
        // Passing null only has to return without harm. The picks and checks that follow run on
        // the same holder.
        h.getFoto(nullptr);
        escolher(QStringLiteral("JOSÉ SEM"));
        QCOMPARE(h.NOME, QStringLiteral("JOSÉ SEM FOTO"));
        QVERIFY(fotoDo(h).isNull());
        // A null date of birth is not skipped and does not become an invalid QDate. It is written
        // as 30 December 1899, so 1980-05-17 from the first pick does not survive.
        QCOMPARE(h.DATA_NASCIMENTO, QDate(1899, 12, 30));
        // A null number becomes 0 and replaces the 45 of the first guardian.
        QCOMPARE(h.NUMERO, 0);
    }

    void aProspectPickWritesItsPropertiesAndLeavesTheOthers()
    {
        // The values differ from one column to the next, so two columns swapped on the way into
        // the holder would show in the comparisons below.
        executar({"insert into INTERESSADOS (ID, NOME, DATA_NASCIMENTO, ENDERECO, BAIRRO, COMPLEMENTO, NUMERO, CEP, "
                  "CIDADE, ESTADO, CPF, RG, ID_PACOTE, PACOTE, ID_MARKETING, MARKETING, ID_SITUACAO, SITUACAO, "
                  "TELEFONE, CELULAR, WHATSAPP, EMAIL, DATA_CADASTRO, HORA_CADASTRO, GRAU_INTERESSE, "
                  "TURNO_PREFERENCIAL, TURMAR_INTERESSE1, TURMAR_INTERESSE2, TURMAR_INTERESSE3, MEIO_PAGAMENTO, "
                  "VALOR_DO_ORCAMENTO, VALOR_DO_ORCAMENTO_DESCONTO, QUANTIDADE_PARCELAS, VALOR_PARCELADO, "
                  "RESPONSAVEL, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS) values (31, 'LUCAS FONSECA', '2001-11-02', "
                  "'AV BRASIL', 'VILA NOVA', 'CASA', 45, '04040-100', 'SÃO PAULO', 'SP', '418', '778', 2, "
                  "'INFORMÁTICA', 3, 'INDICAÇÃO', 4, 'AGUARDANDO', '(11)3222-1100', '(11)98222-3344', "
                  "'(11)98222-3345', 'lucas@email.com', '2024-02-10', '16:45:00', 'ALTO', 'NOTURNO', 'TURMA 1', "
                  "'TURMA 2', 'TURMA 3', 'PIX', 1440, 1296.5, 12, 1500.25, 'MÃE', 77, 'OUTRO FUNCIONÁRIO', 'OBS')",
            "insert into INTERESSADOS (ID, NOME) values (32, 'SEM DATA')"});
        TClasseDadosInteressados h;
        // Set before the pick and different from the row's 77 and 'OUTRO FUNCIONÁRIO', so it shows
        // whether the pick touches the employee.
        h.ID_FUNCIONARIO = 5;
        h.NOME_FUNCIONARIO = QStringLiteral("ANTES");
        // Like the guardian's helper but picking by double click, so both ways of choosing are
        // seen to fill a holder.
        auto escolher = [](const QString &nome) {
            TFormLocalizarRegistro janela;
            janela.prepararTabelaInteressados(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF"),
                QStringLiteral("INTERESSADOS"), nullptr);
            janela.show();
            pesquisar(janela, QStringLiteral("Nome"), nome);
            clicarLinha(janela.DBGrid1, 0, true);
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.retornarCdigo(), 0);
        };
        escolher(QStringLiteral("lucas"));
        QCOMPARE(QStringList({h.NOME, h.ENDERECO, h.BAIRRO, h.COMPLEMENTO, h.CEP, h.CIDADE, h.ESTADO, h.CPF, h.RG,
                     h.PACOTE, h.MARKETING, h.SITUACAO, h.TELEFONE, h.CELULAR, h.WHATSAPP, h.EMAIL, h.GRAU_INTERESSE,
                     h.TURNO_PREFERENCIAL, h.TURMAR_INTERESSE1, h.TURMAR_INTERESSE2, h.TURMAR_INTERESSE3,
                     h.MEIO_PAGAMENTO, h.RESPONSAVEL, h.OBS}),
            QStringList({"LUCAS FONSECA", "AV BRASIL", "VILA NOVA", "CASA", "04040-100", "SÃO PAULO", "SP", "418",
                "778", "INFORMÁTICA", "INDICAÇÃO", "AGUARDANDO", "(11)3222-1100", "(11)98222-3344", "(11)98222-3345",
                "lucas@email.com", "ALTO", "NOTURNO", "TURMA 1", "TURMA 2", "TURMA 3", "PIX", "MÃE", "OBS"}));
        // Numbers are compared in one list, so their order here must match the expected list. The
        // codes 2, 3 and 4 tell package, marketing and situation apart.
        QCOMPARE(QList<int>({h.NUMERO, h.ID_PACOTE, h.ID_MARKETING, h.ID_SITUACAO, h.QUANTIDADE_PARCELAS}),
            QList<int>({45, 2, 3, 4, 12}));
        QCOMPARE(h.DATA_NASCIMENTO, QDate(2001, 11, 2));
        QCOMPARE(h.DATA_CADASTRO, QDate(2024, 2, 10));
        QCOMPARE(h.HORA_CADASTRO, QTime(16, 45));
        QCOMPARE(h.VALOR_DO_ORCAMENTO, Money::fromInt(1440));
        // 1296.5 is 12965000 units and 1500.25 is 15002500, so the cents of both amounts must
        // survive the copy.
        QCOMPARE(h.VALOR_DO_ORCAMENTO_DESCONTO, Money::fromUnits(12965000));
        QCOMPARE(h.VALOR_PARCELADO, Money::fromUnits(15002500));
        // The employee is not the prospect's.
        QCOMPARE(h.ID_FUNCIONARIO, 5);
        QCOMPARE(h.NOME_FUNCIONARIO, QStringLiteral("ANTES"));

        // The second prospect has only a code and a name. Its nulls must replace what the first
        // pick wrote, so that no value of one person stays on another.
        escolher(QStringLiteral("sem"));
        QCOMPARE(h.NOME, QStringLiteral("SEM DATA"));
        QCOMPARE(h.DATA_NASCIMENTO, QDate(1899, 12, 30));
        // The null time is written as midnight, not as an invalid QTime, and replaces 16:45.
        QCOMPARE(h.HORA_CADASTRO, QTime(0, 0));
        QCOMPARE(h.VALOR_PARCELADO, Money());
    }

    void withoutAHolderAPickWritesNothingAndCloses()
    {
        executar({"insert into INTERESSADOS (ID, NOME) values (1, 'LUCAS')",
            "insert into RESPONSAVEL_ALUNO (ID, NOME) values (1, 'JOSÉ')"});
        {
            // A holder that has gone with its window is not written.
            TClasseDadosInteressados antigo;
        }
        // The holder in the block above has been destroyed, and atual() must be null again.
        // Otherwise a pick would write through a pointer to an object that no longer exists.
        QCOMPARE(TClasseDadosInteressados::atual(), nullptr);
        QCOMPARE(TClasseDadosResponsavelTemporario::atual(), nullptr);
        ScriptedDialogs dialogs;
        // Each table with the caption of its name column. These are the two keys whose picks go to
        // a holder.
        const QList<QPair<QString, QString>> casos{{QStringLiteral("INTERESSADOS"), QStringLiteral("Nome")},
            {QStringLiteral("responsavel_aluno"), QStringLiteral("Nome do responsável")}};
        for (const auto &[tabela, legenda] : casos) {
            TFormLocalizarRegistro janela;
            // Two captions are enough here, even for prospects, because the search uses the name
            // alone.
            janela.prepararTabela(QStringLiteral("CPF"), legenda, tabela);
            janela.show();
            // An empty text would list nothing in these two tables, so the wildcard is used to
            // bring up the single row.
            pesquisar(janela, legenda, QStringLiteral("%"));
            QCOMPARE(linhas(janela), 1);
            janela.SpeedButton2->click();
            // The pick still counts as done: the window closes and no message appears, although
            // there was nowhere to put the values.
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.retornarCdigo(), 0);
        }
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // The search tries one column after another and stops at the first that finds something, so
    // results from two columns are not mixed.
    void classSearchFallsFromNameToDayToSlotToShift_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("turmas");
        QTest::newRow("name first, though a day also begins so") << "SE" << QStringList{"SEGUNDA TURMA"};
        // No class name begins with TER, so the search goes on to the days, where two classes
        // share 'TERÇA E QUINTA'.
        QTest::newRow("then the day") << "TER" << QStringList{"ESPANHOL NOITE", "INGLÊS A"};
        // Neither a name nor a day begins with 19. The slot '19:00:00 - 20:30:00' is the first to
        // match.
        QTest::newRow("then the time slot") << "19" << QStringList{"ESPANHOL NOITE"};
        // Shifts are stored as 'Noite', so the capitals typed have to be turned into that form.
        // ESPANHOL NOITE has the word in its name but not at the beginning, so the name step
        // passes it over.
        QTest::newRow("then the shift, capitalised") << "NOITE" << QStringList{"ESPANHOL NOITE"};
        // The spaces at both ends must go and each word be capitalised: " tarde noite " becomes
        // "Tarde Noite", the shift of class 4.
        QTest::newRow("two words") << " tarde noite " << QStringList{"INFORMÁTICA"};
        // The wildcard already matches at the first step, by name, and each class here has a name.
        QTest::newRow("every class") << "%"
                                     << QStringList{"ESPANHOL NOITE", "INFORMÁTICA", "INGLÊS A", "SEGUNDA TURMA"};
        QTest::newRow("nothing") << "XYZ" << QStringList{};
    }
    void classSearchFallsFromNameToDayToSlotToShift()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, turmas);
        executar({
            "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, TURNO) values "
            "(1, 'INGLÊS A', 'TERÇA E QUINTA', '08:00:00 - 09:30:00', 'Matutino')",
            "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, TURNO) values "
            "(2, 'ESPANHOL NOITE', 'TERÇA E QUINTA', '19:00:00 - 20:30:00', 'Noite')",
            "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, TURNO) values "
            "(3, 'SEGUNDA TURMA', 'SEXTA', '10:00:00 - 11:30:00', 'Matutino')",
            "insert into TURMAS (ID, NOME_TURMA, DIAS, HORARIOS, TURNO) values "
            "(4, 'INFORMÁTICA', 'SÁBADO', '14:00:00 - 15:30:00', 'Tarde Noite')",
        });
        auto turma = TClasseEntityLocalizarTurmas::New();
        // One call runs the whole chain of attempts. dados() afterwards holds the result of the
        // step that matched, or no rows if none did.
        turma->pesquisarTurmas(texto);
        QStringList achadas;
        SqlDataSet &ds = turma->dados();
        for (ds.first(); !ds.eof(); ds.next())
            achadas << ds.fieldByName(QStringLiteral("NOME_TURMA")).asString();
        // Only the result is sorted, so the expected lists in the data function must be written in
        // ascending order.
        achadas.sort();
        QCOMPARE(achadas, turmas);

        // The enrolment screen's list of the classes.
        GridModel grade(nullptr);
        // Fills the grid model with the columns of the enrolment screen. The titles are compared
        // in order, so moving a column breaks this check.
        turma->listarGridMatricula(&grade);
        QStringList titulos;
        for (int c = 0; c < grade.columnCount(); ++c)
            titulos << grade.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, QStringList({"Dias", "Horários", "Sala", "Turno", "Turma", "Ativa"}));
    }

    void packageModulesAreAddedToBothListsNewestModuleFirst()
    {
        // The rows of package 5 are numbered 1, 2, 3 but hold modules 2, 3, 1. An order by row
        // number would therefore differ from the expected order by module code. The fourth row
        // belongs to package 6 and must not appear.
        executar({
            "insert into MODULOS (ID, MODULO) values (1, 'WINDOWS')",
            "insert into MODULOS (ID, MODULO) values (2, 'WORD')",
            "insert into MODULOS (ID, MODULO) values (3, 'EXCEL')",
            "insert into MODULOS_PACOTES (ID, ID_PACOTE, ID_MODULO, MODULO) values (1, 5, 2, 'WORD')",
            "insert into MODULOS_PACOTES (ID, ID_PACOTE, ID_MODULO, MODULO) values (2, 5, 3, 'EXCEL')",
            "insert into MODULOS_PACOTES (ID, ID_PACOTE, ID_MODULO, MODULO) values (3, 5, 1, 'WINDOWS')",
            "insert into MODULOS_PACOTES (ID, ID_PACOTE, ID_MODULO, MODULO) values (4, 6, 3, 'EXCEL')",
        });
        // Makes an in-memory list with its fields defined but not yet opened. Both lists of the
        // test need the same two fields.
        auto lista = [] {
            auto ds = std::make_unique<MemDataSet>();
            ds->addField(QStringLiteral("id_modulo"), FieldType::Integer);
            ds->addField(QStringLiteral("Modulo"), FieldType::String, 100);
            return ds;
        };
        // Leaves the list at its end, so a caller that goes on working with it must position it
        // again.
        auto registros = [](MemDataSet &ds) {
            QStringList r;
            for (ds.first(); !ds.eof(); ds.next())
                r << ds.fieldByName(QStringLiteral("id_modulo")).asString() + QLatin1Char(' ')
                        + ds.fieldByName(QStringLiteral("Modulo")).asString();
            return r;
        };
        auto modulos = lista();
        auto inserir = lista();
        // Only this list is opened and given a row. The other stays closed, which lets the test
        // see whether the filling opens it.
        modulos->open();
        modulos->append();
        modulos->fieldByName(QStringLiteral("id_modulo")).setAsInteger(9);
        modulos->fieldByName(QStringLiteral("Modulo")).setAsString(QStringLiteral("JÁ NA LISTA"));
        modulos->post();

        auto pacotes = TEntityPesquisarModulosPacotes::New();
        // Package 7 has no modules: the existing row stays and the second list is not even opened,
        // so a caller may not assume that it is active afterwards.
        pacotes->preencherDataSource(modulos.get(), inserir.get(), 7); // no modules
        QCOMPARE(registros(*modulos), QStringList{"9 JÁ NA LISTA"});
        QVERIFY(!inserir->active());

        // The modules are added after what the first list holds, while the second list is opened
        // and receives only the new ones. The lists are passed as plain pointers and remain owned
        // by the test.
        pacotes->preencherDataSource(modulos.get(), inserir.get(), 5);
        QCOMPARE(registros(*modulos), QStringList({"9 JÁ NA LISTA", "3 EXCEL", "2 WORD", "1 WINDOWS"}));
        QCOMPARE(registros(*inserir), QStringList({"3 EXCEL", "2 WORD", "1 WINDOWS"}));
    }

    void eachMemberKeepsItsSetOfMessages_data()
    {
        QTest::addColumn<bool>("cadastro"); // the package lookup keeps the register entities' texts
        QTest::addColumn<QString>("valorVazio");
        QTest::addColumn<QString>("campoVazio");
        // Tells whether an empty field caption is reported by an exception or by a dialog. An
        // exception stops the caller, while after a dialog the call returns and the code goes on.
        QTest::addColumn<bool>("campoLevanta");
        QTest::addColumn<QString>("dataInicial");
        QTest::addColumn<QString>("dataFinal");
        // The texts are compared letter by letter as they stand here, so changing a message in the
        // program means changing this table too.
        QTest::newRow("lookup") << false << "Digite a informação que deseja pesquisar"
                                << "Informe por qual campo deseja pesquisar" << true
                                << "Informe uma data inicial válida"
                                << "Informe uma data fianl válida";
        // For an empty caption this set shows a dialog instead of raising, hence false. The
        // value's message is still raised as an exception.
        QTest::newRow("register") << true << "ERRO! Digite qual informação deseja buscar"
                                  << "Digite qual informação deseja buscar" << false << "Digite una data inicial valida"
                                  << "Digite uma data final valida";
    }
    void eachMemberKeepsItsSetOfMessages()
    {
        QFETCH(bool, cadastro);
        QFETCH(QString, valorVazio);
        QFETCH(QString, campoVazio);
        QFETCH(bool, campoLevanta);
        QFETCH(QString, dataInicial);
        QFETCH(QString, dataFinal);
        ScriptedDialogs dialogs;
        QLineEdit vazio;
        QLineEdit data;
        // The mask only fixes the shape of a date. 31/02/2024 satisfies it but is no real day, so
        // the value reaches the lookup's own date check.
        data.setInputMask(QStringLiteral("00/00/0000"));
        data.setText(QStringLiteral("31/02/2024"));
        // Turns an exception into its message so it can be compared, and gives an empty text when
        // nothing was raised. Only Exception is caught, and any other type would escape and fail
        // the test.
        auto mensagem = [](auto &&f) {
            try {
                f();
            } catch (const Exception &e) {
                return e.message();
            }
            return QString();
        };
        // Takes its argument as auto, so the same checks run on two different lookup classes that
        // merely offer the same calls.
        auto verificar = [&](auto &x) {
            // The value can be given as text or as an edit box. Both forms must refuse an empty
            // value with the same message.
            QCOMPARE(mensagem([&] { x.getValor(QString()); }), valorVazio);
            QCOMPARE(mensagem([&] { x.getValor(&vazio); }), valorVazio);
            QCOMPARE(mensagem([&] { x.getCampo(&vazio); }), campoLevanta ? campoVazio : QString());
            // An invalid date shows a dialog and does not raise, so the chain carries on and both
            // messages appear, the initial date's first.
            x.getDataInicial(&data).getDataFinal(&data);
            QStringList esperadas{dataInicial, dataFinal};
            // When the empty caption is reported by dialog, its message came before the two dates
            // and so goes to the front: three dialogs in all, against two when it is raised.
            if (!campoLevanta)
                esperadas.prepend(campoVazio);
            QCOMPARE(dialogs.texts(), esperadas);
        };
        if (cadastro) {
            auto p = TClasseEntityLocalizarPacote::New();
            verificar(*p);
        } else {
            auto d = TEntityPesquisarDias::New();
            verificar(*d);
        }
    }
};

BRV_TEST_MAIN_TELA(TestLocalizar, 1366, 768)
#include "tst_localizar.moc"
