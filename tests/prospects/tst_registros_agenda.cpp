// The agenda's small registers driven as a user would on a 1366x768 screen:
// the consultants, the promotions and publicity actions and the contacts.
// What a save stores, the refusals, the event-log lines, the search and the
// postal-code lookup.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Cadastro.Consultores.h"
#include "Form.Cadastro.Contatos.h"
#include "Form.Cadastro.Promocao.Divulgacao.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using CursosTeste::linhas;

namespace {

// Besides being the expected text, this marks the successful rows: promotionSave looks for a
// stored record just when the expected message equals it.
const QString kOk = QStringLiteral("Operação realizada com sucesso!!!");

// Sorted by ID, the lines come in writing order, so the tests can compare the complete log and
// notice an extra line as well as a missing one.
QStringList eventos() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// It checks the test screen and that the whole window fits on it. A failed check returns from this
// helper and not from the calling test, which goes on although it is already marked as failed.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// A postal-code service on this machine: one canned answer per request.
class ServidorCep : public QObject
{
public:
    // The server lives in the test's own thread, so it answers while that thread's event loop
    // runs. The window's lookup therefore has to process events while it waits for the reply.
    ServidorCep()
    {
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so they are
            // taken until none is left.
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request can arrive in pieces, so the bytes are collected until the empty
                    // line that ends the HTTP headers. The buffer is shared by all connections,
                    // which works as long as requests come one after another.
                    m_pedido += s->readAll();
                    if (!m_pedido.contains("\r\n\r\n"))
                        return;
                    // The request line is kept, without the headers, and serves as the record that
                    // a request was made.
                    pedidos << QString::fromLatin1(m_pedido.left(m_pedido.indexOf("\r\n")));
                    m_pedido.clear();
                    // Content-Length has to count bytes, and corpo is already UTF-8: "Sé" counts
                    // as 3. The body is read at this moment, so a test sets it before triggering
                    // the lookup.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                        + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                    // disconnectFromHost waits until the written data has been sent, so the answer
                    // is not cut off.
                    s->disconnectFromHost();
                });
                // The socket is deleted through the event loop, because it is still in use while
                // its own signal is being delivered.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Without a port number the system picks a free one, so parallel runs do not collide.
        // Failure ends the program, as no postal-code check could mean anything without the
        // server.
        if (!m_servidor.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on localhost");
    }
    // The port is known once the constructor has started listening, so the address is put together
    // on demand.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ws").arg(m_servidor.serverPort()); }
    QByteArray corpo;
    QStringList pedidos;

private:
    QTcpServer m_servidor;
    QByteArray m_pedido;
};

using Consultor = std::function<void(TFormCadastroConsultores &)>;
using Promocao = std::function<void(TFormCadastroDivulgacaoPromocao &)>;

} // namespace

// Declared at global scope, as the macro requires, so that the fill steps can be stored in test
// data columns and fetched again.
Q_DECLARE_METATYPE(Consultor)
Q_DECLARE_METATYPE(Promocao)

class TestRegistrosAgenda : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so no record or log line carries over from
    // one to the next.
    void init()
    {
        // The result is kept because the tests that set up a program directory pass it on to
        // TestProgramDir.
        m_banco = TestDatabase::fresh();
        // With this restart the first saved record of each register is expected under id 11, clear
        // of the ids 1 to 3 inserted by hand.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_CONSULTORES_ID restart with 10"));
        TestDatabase::exec(QStringLiteral("alter sequence GEN_DIVULGACAO_PROMOCAO_ID restart with 10"));
        TestDatabase::exec(QStringLiteral("alter sequence GEN_AGENDA_CONTATOS_ID restart with 10"));
        Sessao::entrar(7, QStringLiteral("MARIA"));
        // Novo takes its default dates from this day, so they can be expected literally as
        // 10/03/2025.
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    }
    // Called even when a test failed half-way, so the pinned day does not depend on the test
    // reaching its end.
    void cleanup() { Clock::pin(QDateTime()); }

    // A new consultant: what the save stores or the refusal it meets.
    void consultantSave_data()
    {
        // The step runs after Novo and after the name has been typed, so a row can also undo the
        // name.
        QTest::addColumn<Consultor>("preencher");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // empty: nothing stored
        // Nothing but the name is entered. The blank number is stored as 0, the commission as 0
        // with the choice Nao, and the two bars side by side stand for the missing birth date.
        QTest::newRow("commission and choice untouched, no number")
            << Consultor([](TFormCadastroConsultores &) {}) << kOk << QStringLiteral("11|ANA LIMA|0|Nao|0||10/03/2025");
        // The comma is the decimal sign, so 2,5 is stored as 2.5, and index 0 of the choice is
        // saved as Sim.
        QTest::newRow("commission typed with a comma, birth date typed") << Consultor([](TFormCadastroConsultores &j) {
            j.edtComissao->setText(QStringLiteral("2,5"));
            j.edtAplicarComissao->setCurrentIndex(0);
            QTest::keyClicks(j.edtNumero, QStringLiteral("45"));
            QTest::keyClicks(j.edtDataNascimento, QStringLiteral("15061990"));
        }) << kOk << QStringLiteral("11|ANA LIMA|45|Sim|2.5|15/06/1990|10/03/2025");
        // Emptying the box is not the same as leaving it alone: the default 0 is accepted and an
        // empty commission is refused.
        QTest::newRow("commission emptied")
            << Consultor([](TFormCadastroConsultores &j) { j.edtComissao->clear(); })
            << QStringLiteral("ERRO! Informe um valor válido para o campo Comissão por venda") << QString();
        QTest::newRow("negative commission")
            << Consultor([](TFormCadastroConsultores &j) { j.edtComissao->setText(QStringLiteral("-1")); })
            << QStringLiteral("ERRO! Informe um valor válido para o campo Comissão por venda") << QString();
        // A number may be blank, as the first row shows, but 12A is refused rather than cut down
        // to 12.
        QTest::newRow("letter in the number")
            << Consultor([](TFormCadastroConsultores &j) { QTest::keyClicks(j.edtNumero, QStringLiteral("12A")); })
            << QStringLiteral("ERRO! Informe um valor valido para o campo Número") << QString();
        // The digits fill the box completely, yet February has no 31st. The date is optional, but
        // once typed it has to exist.
        QTest::newRow("birth date that does not exist") << Consultor([](TFormCadastroConsultores &j) {
            QTest::keyClicks(j.edtDataNascimento, QStringLiteral("31022025"));
        }) << QStringLiteral("ERRO! Digite uma data de nascimento valida")
                                                        << QString();
        // The box already holds the pinned day from Novo, so setText replaces it in one go.
        QTest::newRow("registration date that does not exist")
            << Consultor([](TFormCadastroConsultores &j) { j.edtDataCadastro->setText(QStringLiteral("31/02/2025")); })
            << QStringLiteral("ERRO! Digite uma data valida para a data de cadastro") << QString();
        // This empties the name the test typed just before.
        QTest::newRow("no name") << Consultor([](TFormCadastroConsultores &j) { j.edtNome->clear(); })
                                 << QStringLiteral("ERRO! Infome o nome do do consultor") << QString();
    }
    void consultantSave()
    {
        QFETCH(Consultor, preencher);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        ScriptedDialogs dialogs;
        TFormCadastroConsultores j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Cadastro de Consultores"));
        // The fresh database has no consultants, so every row found later comes from this test.
        QCOMPARE(j.DataSource1->rowCount(), 0);
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        QCOMPARE(j.edtComissao->text(), QStringLiteral("0"));
        QCOMPARE(j.edtDataCadastro->text(), QStringLiteral("10/03/2025"));
        // The name is typed in lower case and expected in capitals, both in the table and in the
        // log.
        QTest::keyClicks(j.edtNome, QStringLiteral("ana lima"));
        preencher(j);
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // No order is needed, since at most one row can exist here. Columns are joined with bars,
        // and a NULL leaves its place empty.
        const QStringList linhasGravadas = linhas(QStringLiteral(
            "select ID, NOME, NUMERO, APLICAR_COMISSAO, COMISSAO_POR_VENDA, DATA_NASCIMENTO, DATA_CADASTRO "
            "from CONSULTORES"));
        // After a refusal the save button must still be enabled, so that the user can correct the
        // value, and the log holds just the line written by Novo.
        if (gravado.isEmpty()) {
            QVERIFY(linhasGravadas.isEmpty());
            QVERIFY(j.sbSalvar->isEnabled());
            QCOMPARE(eventos(), QStringList{QStringLiteral("Preparando para inserir um novo consultor")});
            return;
        }
        QCOMPARE(linhasGravadas, QStringList{gravado});
        QCOMPARE(eventos(),
            QStringList({QStringLiteral("Preparando para inserir um novo consultor"),
                QStringLiteral("Salvou / Editou os dados do Consultor: 11 ANA LIMA")}));
    }

    // The birth date of one consultant never reaches the next; editing with
    // the date erased keeps the stored one; the delete and its log line.
    void consultantAfterConsultant()
    {
        ScriptedDialogs dialogs;
        TFormCadastroConsultores j;
        mostrar(j);
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        QTest::keyClicks(j.edtNome, QStringLiteral("ana"));
        QTest::keyClicks(j.edtDataNascimento, QStringLiteral("15061990"));
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        // Novo is pressed right after a save, when the fields may still show ANA; her birth date
        // must not stay behind for BRUNO.
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        // An empty date box still contains the slashes of its mask, so these and the blanks are
        // removed before testing for emptiness.
        QVERIFY(j.edtDataNascimento->text().remove(QRegularExpression(QStringLiteral("[/ ]"))).isEmpty());
        QTest::keyClicks(j.edtNome, QStringLiteral("bruno"));
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList({kOk, kOk}));
        const QString datas = QStringLiteral("select ID, NOME, DATA_NASCIMENTO from CONSULTORES order by ID");
        // The line for BRUNO ends in a bar with nothing after it: no birth date was stored.
        QCOMPARE(linhas(datas), QStringList({QStringLiteral("11|ANA|15/06/1990"), QStringLiteral("12|BRUNO|")}));

        // Editing ANA with the date erased leaves hers as it was.
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("11")));
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        // For a consultant an erased date means no change, so the save succeeds with the old
        // value. In the promotions an erased date is refused instead.
        j.edtDataNascimento->clear();
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        QCOMPARE(linhas(datas).first(), QStringLiteral("11|ANA|15/06/1990"));

        // No keeps the row and writes nothing; yes deletes it with its line.
        dialogs.clear();
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("12")));
        // The count is taken before the question, so the check afterwards shows that answering no
        // adds nothing to the log.
        const int antes = eventos().size();
        dialogs.answers.enqueue(false);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(datas).size(), 2);
        QCOMPARE(eventos().size(), antes);
        // The row is selected anew, so the second delete does not depend on which row the list
        // shows after the first.
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("12")));
        dialogs.answers.enqueue(true);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(datas), QStringList{QStringLiteral("11|ANA|15/06/1990")});
        // The complete log in order. The delete answered with no has left no trace, and the second
        // save for id 11 follows the line that opened the edit.
        QCOMPARE(eventos(),
            QStringList({QStringLiteral("Preparando para inserir um novo consultor"),
                QStringLiteral("Salvou / Editou os dados do Consultor: 11 ANA"),
                QStringLiteral("Preparando para inserir um novo consultor"),
                QStringLiteral("Salvou / Editou os dados do Consultor: 12 BRUNO"),
                QStringLiteral("Preparando para editar os dados do Consultor: 11 ANA"),
                QStringLiteral("Salvou / Editou os dados do Consultor: 11 ANA"),
                QStringLiteral("Excluiu o Consultor: 12 BRUNO")}));
    }

    // The three dates are required; an end before the start is kept.
    void promotionSave_data()
    {
        QTest::addColumn<Promocao>("preencher");
        QTest::addColumn<QString>("mensagem");
        // Novo has already set the three dates to the pinned day, so each row spoils a single one
        // and the message has to name that one.
        QTest::newRow("registration date erased")
            << Promocao([](TFormCadastroDivulgacaoPromocao &j) { j.edtDataCadastro->clear(); })
            << QStringLiteral("ERRO! Informe uma data de cadastro valida");
        QTest::newRow("start erased") << Promocao([](TFormCadastroDivulgacaoPromocao &j) { j.edtDataInicio->clear(); })
                                      << QStringLiteral("ERRO! Informe uma data de inicio valida");
        QTest::newRow("end erased") << Promocao([](TFormCadastroDivulgacaoPromocao &j) { j.edtDataTermino->clear(); })
                                    << QStringLiteral("ERRO! Informe uma data de termino valida");
        // An impossible end date gets the same message as an erased one.
        QTest::newRow("end that does not exist") << Promocao([](TFormCadastroDivulgacaoPromocao &j) {
            j.edtDataTermino->setText(QStringLiteral("31/02/2025"));
        }) << QStringLiteral("ERRO! Informe uma data de termino valida");
        QTest::newRow("no responsible") << Promocao([](TFormCadastroDivulgacaoPromocao &j) {
            j.edtResponsavel->clear();
        }) << QStringLiteral("ERRO! Informe um nome para o Responsável");
        // The box holds 10/03/2025 and has to be emptied before typing. The new end, 01/01/2025,
        // lies before the start and is still accepted, because the two dates are not compared.
        QTest::newRow("end before the start") << Promocao([](TFormCadastroDivulgacaoPromocao &j) {
            j.edtDataTermino->clear();
            QTest::keyClicks(j.edtDataTermino, QStringLiteral("01012025"));
        }) << kOk;
    }
    void promotionSave()
    {
        QFETCH(Promocao, preencher);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormCadastroDivulgacaoPromocao j;
        mostrar(j);
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        // This confirms the starting point of the data rows: all three dates filled before one of
        // them is changed.
        for (QLineEdit *e : {j.edtDataCadastro, j.edtDataInicio, j.edtDataTermino})
            QCOMPARE(e->text(), QStringLiteral("10/03/2025"));
        QTest::keyClicks(j.edtDivulgacao, QStringLiteral("matricula gratis"));
        QTest::keyClicks(j.edtResponsavel, QStringLiteral("ana"));
        preencher(j);
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        const QStringList gravado = linhas(
            QStringLiteral("select ID, PROMOCAO_DIVULGACAO, RESPONSAVEL, DATA_CADASTRO, DATA_INICIO, DATA_TERMINO from "
                           "DIVULGACAO_PROMOCAO"));
        // Names typed in lower case are stored in capitals. The one accepted row is the end before
        // the start, so its dates can be written out here.
        if (mensagem == kOk)
            QCOMPARE(gravado, QStringList{QStringLiteral("11|MATRICULA GRATIS|ANA|10/03/2025|10/03/2025|01/01/2025")});
        else
            QVERIFY(gravado.isEmpty());
        // Unlike the consultants and the contacts, this register writes nothing to the event log,
        // whether the save succeeds or is refused.
        QVERIFY(eventos().isEmpty());
    }

    // A row without dates shows none, so the next save cannot copy another
    // row's dates into it; the search and its refusals.
    void promotionListAndSearch()
    {
        // One row with all its dates and one with none: the second would show the first one's
        // dates if the fields were not cleared between them.
        TestDatabase::exec(QStringLiteral(
            "insert into DIVULGACAO_PROMOCAO (ID, PROMOCAO_DIVULGACAO, RESPONSAVEL, DATA_CADASTRO, DATA_INICIO, "
            "DATA_TERMINO) values (1, 'PANFLETAGEM', 'JOÃO', '2025-01-02', '2025-01-05', '2025-01-20')"));
        TestDatabase::exec(QStringLiteral(
            "insert into DIVULGACAO_PROMOCAO (ID, PROMOCAO_DIVULGACAO, RESPONSAVEL) values (2, 'RÁDIO', 'MARIA')"));
        ScriptedDialogs dialogs;
        TFormCadastroDivulgacaoPromocao j;
        mostrar(j);
        QCOMPARE(j.DataSource1->rowCount(), 2);
        // Row 1 is shown first on purpose, so that its dates are in the boxes when row 2 is
        // selected.
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("1")));
        QCOMPARE(j.edtDataInicio->text(), QStringLiteral("05/01/2025"));
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("2")));
        for (QLineEdit *e : {j.edtDataCadastro, j.edtDataInicio, j.edtDataTermino})
            QVERIFY2(e->text().remove(QRegularExpression(QStringLiteral("[/ ]"))).isEmpty(), qPrintable(e->text()));
        // Editing it asks for its dates instead of keeping another row's.
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        // All three dates are missing, but the save stops at the first, so a single message
        // appears.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe uma data de cadastro valida")});
        // The refused edit is still open and has to be cancelled before the search.
        QTest::mouseClick(j.sbCancelar, Qt::LeftButton);

        // A name found however it is typed; an empty box leaves the list.
        dialogs.clear();
        // Index 2 is expected to search the responsible person: of the two rows, "joao" matches
        // nothing but JOÃO in that column.
        j.cbPesquisar->setCurrentIndex(2);
        QTest::keyClicks(j.SearchBox2, QStringLiteral("joao"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(j.DataSource1->rowCount(), 1);
        j.SearchBox2->clear();
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        // Still one row: here an empty search leaves the previous result in place and does not
        // list everything again.
        QCOMPARE(j.DataSource1->rowCount(), 1);
        // No field chosen: the query's own refusal.
        j.cbPesquisar->setCurrentIndex(-1);
        // A text is needed to reach the refusal, since an empty box does not start a search.
        QTest::keyClicks(j.SearchBox2, QStringLiteral("x"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o campo que deseja pesquisar")});
    }

    // Phones untouched keep their blanks, a mobile takes eleven digits, the
    // number is required; the log lines and the search.
    void contactSave()
    {
        ScriptedDialogs dialogs;
        TFormCadastroContatos j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Cadastro de contatos"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Nome"));
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        QTest::keyClicks(j.edtNome, QStringLiteral("grafica central"));
        // Eleven digits for a mobile and ten for a landline; the boxes add the punctuation:
        // (11)98765-4321 and (11)3333-4444.
        QTest::keyClicks(j.edtCelular1, QStringLiteral("11987654321"));
        QTest::keyClicks(j.edtTelefone1, QStringLiteral("1133334444"));
        // An empty number and 1A are refused with the same message. The other fields are not typed
        // again, so the save that follows also proves that a refusal keeps what was entered.
        for (const QString &numero : {QString(), QStringLiteral("1A")}) {
            j.edtNumero->setText(numero);
            // The record is emptied in each round, so each refused save must account for exactly
            // one message.
            dialogs.clear();
            QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe um número valido")});
        }
        QVERIFY(linhas(QStringLiteral("select ID from AGENDA_CONTATOS")).isEmpty());
        j.edtNumero->setText(QStringLiteral("120"));
        dialogs.clear();
        QTest::mouseClick(j.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{kOk});
        // The id is 11 although two saves failed before, so a refusal uses up no number. Phones
        // never typed are stored as their empty punctuation, with four blanks at the end for a
        // landline and five for a mobile.
        QCOMPARE(linhas(QStringLiteral("select ID, NOME, NUMERO, TELEFONE1, TELEFONE2, CELULAR1, CELULAR2 from "
                                       "AGENDA_CONTATOS")),
            QStringList{
                QStringLiteral("11|GRAFICA CENTRAL|120|(11)3333-4444|(  )    -    |(11)98765-4321|(  )     -    ")});

        // The row goes in while the window is open, so the search has to read the table again to
        // find it.
        TestDatabase::exec(
            QStringLiteral("insert into AGENDA_CONTATOS (ID, NOME, NUMERO) values (3, 'PAPELARIA SÃO JOSÉ', 1)"));
        // The beginning of the name, without accent or capitals, is enough to match PAPELARIA SÃO
        // JOSÉ.
        QTest::keyClicks(j.SearchBox2, QStringLiteral("papelaria sao"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(j.DataSource1->rowCount(), 1);
        QCOMPARE(j.edtNome->text(), QStringLiteral("PAPELARIA SÃO JOSÉ"));
        // Opening the edit writes a log line and cancelling writes none, as the list at the end
        // shows.
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        QTest::mouseClick(j.sbCancelar, Qt::LeftButton);
        dialogs.clear();
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("3")));
        dialogs.answers.enqueue(false);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select ID from AGENDA_CONTATOS")).size(), 2);
        QVERIFY(CursosTeste::selecionar(j, QStringLiteral("Código"), QStringLiteral("3")));
        dialogs.answers.enqueue(true);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select ID from AGENDA_CONTATOS")), QStringList{QStringLiteral("11")});
        // Contacts are logged by name without their id. The two refused saves and the delete
        // answered with no do not appear.
        QCOMPARE(eventos(),
            QStringList({QStringLiteral("Preparando para inserir um novo contato"),
                QStringLiteral("Salvou / Editou o cadastro do contato: GRAFICA CENTRAL"),
                QStringLiteral("Preparando para editar o cadastro do contato: PAPELARIA SÃO JOSÉ"),
                QStringLiteral("Excluiu o cadastro do contato: PAPELARIA SÃO JOSÉ")}));
    }

    // The postal-code button is inert while browsing; while inserting it
    // fills the address, the street after "Rua ".
    void contactPostalCode()
    {
        // The program directory must exist before the settings are written into it, and it has to
        // outlive the window that uses them.
        TestProgramDir programa(m_banco);
        ServidorCep servidor;
        InstallationSettings::Values v;
        // The address points at the local server, so the test needs no network and can count the
        // requests.
        v.postalCodeServiceUrl = servidor.url();
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), v);
        // The accents matter: the answer is sent as UTF-8 and has to arrive intact in the fields
        // checked below.
        servidor.corpo = QStringLiteral(
            R"({"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "bairro": "Sé",
                 "localidade": "São Paulo", "uf": "SP"})")
                             .toUtf8();
        ScriptedDialogs dialogs;
        TFormCadastroContatos j;
        mostrar(j);
        j.edtCEP->setText(QStringLiteral("01001000"));
        QTest::mouseClick(j.sbPesquisarCEP, Qt::LeftButton);
        // The absence of a request is checked as well as the empty street, so a lookup whose
        // answer was merely ignored would also fail.
        QVERIFY(servidor.pedidos.isEmpty());
        QVERIFY(j.edtEndereco->text().isEmpty());

        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        // The code is entered again because Novo has started a new record.
        j.edtCEP->setText(QStringLiteral("01001000"));
        QTest::mouseClick(j.sbPesquisarCEP, Qt::LeftButton);
        // The checks follow the click directly, so the lookup has to be complete when the click
        // returns.
        QCOMPARE(servidor.pedidos.size(), 1);
        // "Rua " is put in front whatever the service sends, even when the street already begins
        // with Praça.
        QCOMPARE(j.edtEndereco->text(), QStringLiteral("Rua Praça da Sé"));
        QCOMPARE(j.edtComplemento->text(), QStringLiteral("lado ímpar"));
        QCOMPARE(j.edtBairro->text(), QStringLiteral("Sé"));
        QCOMPARE(j.edtCidade->text(), QStringLiteral("São Paulo"));
        QCOMPARE(j.edtEstado->currentText(), QStringLiteral("SP"));
        QCOMPARE(j.edtCEP->text(), QStringLiteral("01001-000"));
    }

    // Each register prints the rows of its list through its template.
    void printing()
    {
        TestDatabase::exec(
            QStringLiteral("insert into CONSULTORES (ID, NOME, COMISSAO_POR_VENDA) values (1, 'ANA LIMA', 5)"));
        TestDatabase::exec(QStringLiteral("insert into DIVULGACAO_PROMOCAO (ID, PROMOCAO_DIVULGACAO, RESPONSAVEL, "
                                          "DATA_INICIO, DATA_TERMINO) values (1, 'PANFLETAGEM', 'JOÃO', '2025-01-05', "
                                          "'2025-01-20')"));
        // ESTATO is how the table spells its column, so the insert has to use the same spelling.
        TestDatabase::exec(QStringLiteral(
            "insert into AGENDA_CONTATOS (ID, NOME, NUMERO, ESTATO) values (1, 'GRÁFICA CENTRAL', 12, 'SP')"));
        TestProgramDir programa(m_banco);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        // Factories are listed instead of windows, so each window is built when its turn comes and
        // the previous one is already destroyed.
        const QList<std::pair<std::function<TFormModeloBaseCadastros *()>, QStringList>> casos{
            {[] { return new TFormCadastroConsultores; },
                {QStringLiteral("Cadastro de consultores"), QStringLiteral("ANA LIMA"),
                    QStringLiteral("Comissão por venda (%):")}},
            {[] { return new TFormCadastroDivulgacaoPromocao; },
                {QStringLiteral("Lista de Divulgações / Promoções"), QStringLiteral("PANFLETAGEM"),
                    QStringLiteral("05/01/2025"), QStringLiteral("20/01/2025")}},
            {[] { return new TFormCadastroContatos; },
                {QStringLiteral("Relatório de Contatos"), QStringLiteral("GRÁFICA CENTRAL"),
                    QStringLiteral("Estado:")}},
        };
        for (const auto &[criar, esperados] : casos) {
            // The window is owned through its base class, which works because QObject's destructor
            // is virtual; it is deleted at the end of each round.
            std::unique_ptr<TFormModeloBaseCadastros> j(criar());
            mostrar(*j);
            // Every round uses the same file name, so each text is fetched and checked before the
            // next register prints.
            const QString texto =
                TestSupport::imprimirEmPdf(j->SpeedButton2, dialogs, dir.filePath(QStringLiteral("r.pdf")));
            for (const QString &esperado : esperados)
                QVERIFY2(texto.contains(esperado), qPrintable(texto));
        }
    }

private:
    // Filled again by init before each test, so it belongs to the database in use.
    QString m_banco;
};

// The screen size repeats the one checked in mostrar; the two have to be changed together.
BRV_TEST_MAIN_TELA(TestRegistrosAgenda, 1366, 768)
#include "tst_registros_agenda.moc"
