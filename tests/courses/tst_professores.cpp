// The teachers window, driven as a user would on a 1366x768 screen: what
// each field stores, the CPF verdict, the postal-code lookup, the photo, the
// list after a save and a delete, the print; and the routes and menu
// entries of the teachers, modules and teacher subjects windows.
#include "Servidor.Cep.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Professores.h"
#include "Form.Principal.Quentara.h"
#include "GridModel.h"
#include "InstallationSettings.h"
#include "Interfaces.Routes.h"
#include "Painel.Foto.h"
#include "Planilha.Teste.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Reads a single value. Queries without a where clause rely on the test having put just one row in
// the table.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// A NULL result also counts as 0, because toInt() on a null QVariant gives 0.
int contar(const QString &sql) { return valor(sql).toInt(); }

// Besides showing the window, checks that it fits on the screen with its frame and title bar
// included. The wait comes first, since the frame is not known until the window has been exposed.
// On failure the message gives the window's actual size.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// Clicks the centre of the row's first cell, in the coordinates of the viewport, as a user
// selecting that row would.
void clicarLinha(QTableView *grade, int linha)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// Reads the names by row number and finds the column by field name, so neither the selected row
// nor the order of the grid's columns matters.
QStringList nomesNaGrade(TFormCadastroProfessores &j)
{
    QStringList nomes;
    DataSet *ds = j.DataSource1->dataSet();
    for (int r = 0; r < j.DataSource1->rowCount(); ++r)
        nomes << ds->rowValue(r, ds->fieldByName(QStringLiteral("NOME")).index()).toString();
    return nomes;
}

// A teacher with the id given; the window's ids start at 500.
void professor(int id, const char *nome)
{
    // Call this before the window saves anything: each call sets the sequence back to its start,
    // so a call after a save could hand out an ID that is already taken.
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, NUMERO) values (:i, :n, 1)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
    TestDatabase::exec(QStringLiteral("alter sequence GEN_CADASTRO_PROFESSORES_ID restart with 500"));
}

// The first luminance quantizer of a JPEG: 40 for quality 20.
int quantizadorDc(const QByteArray &jpeg)
{
    // The marker FF DB is followed by two length bytes and one byte for precision and table
    // number, so the first table value lies five bytes after the marker's start. The usual
    // luminance table begins with 16, and quality 20 scales it by 250 percent: (16 * 250 + 50) /
    // 100 gives 40 in whole numbers. Returns -1 when there is no marker or the data ends too
    // early.
    const int dqt = int(jpeg.indexOf("\xFF\xDB"));
    return dqt < 0 || dqt + 5 >= jpeg.size() ? -1 : quint8(jpeg.at(dqt + 5));
}

// The name goes straight into the SQL text, so it must not contain a quote. A teacher without a
// photo gives an empty array.
QByteArray fotoDe(const QString &nome)
{
    return valor(QStringLiteral("select FOTO from CADASTRO_PROFESSORES where NOME = '%1'").arg(nome)).toByteArray();
}

// Employee 50 signed in with the three rights given.
void funcionario(const QString &professores, const QString &modulos, const QString &disciplinas)
{
    // Removes earlier rights first, so that employee 50 has a single row. The new row takes its ID
    // from the stored procedure that it selects from.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_PROFESSOR, CAD_MODULOS, "
                       "CAD_DISCIPLINA_PROFESSOR) select ID, 50, 'TESTE', :p, :m, :d from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("p"), professores}, {QStringLiteral("m"), modulos}, {QStringLiteral("d"), disciplinas}});
    // Signs in after the rights are stored, so they are there from the start of the session.
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

using Preencher = std::function<void(TFormCadastroProfessores &)>;

} // namespace

// Lets QTest carry the functions in a data column. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Preencher)

class TestProfessores : public QObject
{
    Q_OBJECT
private slots:
    // The clock is fixed at 10 May 2024, which is the registration date expected when the user
    // leaves that field as proposed.
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        Clock::pin(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    }
    // Runs after failed tests too, so the date set in init() does not stay behind once a test is
    // over.
    void cleanup() { Clock::pin(QDateTime()); }

    // What each field stores, and the boxes a save shows.
    void whatASaveStores_data()
    {
        // Each row brings a function that fills the window, the boxes expected in order, and the
        // columns to read back by name.
        QTest::addColumn<Preencher>("preencher");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QVariantHash>("gravado"); // empty: nothing saved
        const QString ok = QStringLiteral("Operação realizada com sucesso!!!");
        // The rows below capture this lambda by value. They are run after this function has
        // returned, so a reference to it would no longer be valid.
        const auto nome = [](TFormCadastroProfessores &j) { j.edtNome->setText(QStringLiteral("ANA")); };
        // Shows what the untouched fields leave behind: the phones store their empty masks with
        // the blanks, numbers and amounts store 0, and the birth date and photo stay NULL. The
        // registration date is the fixed clock's day, and the signed-in user is recorded as the
        // employee.
        QTest::newRow("only a name") << Preencher(nome) << QStringList{ok}
                                     << QVariantHash{{"DATA_CADASTRO", QDate(2024, 5, 10)},
                                            {"DATA_NASCIMENTO", QVariant()}, {"TELEFONE", "(  )    -    "},
                                            {"CELULAR", "(  )     -    "}, {"WHATSAPP", "(  )     -    "},
                                            {"NUMERO", 0}, {"VALOR_POR_HORA_AULA", 0.0}, {"VALOR_POR_ALUNO", 0.0},
                                            {"CPF", ""}, {"ESTADO", ""}, {"ID_FUNCIONARIO", 7},
                                            {"NOME_FUNCIONARIO", "MARIA"}, {"FOTO", QVariant()}};
        // Dates and phones are entered as bare digits and the field masks add the separators:
        // 12041985 becomes 12 April 1985, and 1933334444 becomes (19)3333-4444. In amounts the
        // comma is the decimal sign and the point groups thousands, so "1.200" is stored as 1200.
        QTest::newRow("every field") << Preencher([](TFormCadastroProfessores &j) {
            j.edtNome->setText(QStringLiteral("ANA LIMA"));
            j.edtDataNascimento->setText(QStringLiteral("12041985"));
            j.edtDataCadastro->setText(QStringLiteral("01022020"));
            j.edtCPF->setText(QStringLiteral("529.982.247-25"));
            j.edtCEP->setText(QStringLiteral("13010-000"));
            j.edtEndereco->setText(QStringLiteral("RUA A"));
            j.edtBairro->setText(QStringLiteral("CENTRO"));
            j.edtComplemento->setText(QStringLiteral("FUNDOS"));
            j.edtNumero->setText(QStringLiteral("120"));
            j.edtCidade->setText(QStringLiteral("CAMPINAS"));
            j.edtEstado->setCurrentText(QStringLiteral("SP"));
            j.edtTelefone->setText(QStringLiteral("1933334444"));
            j.edtCelular->setText(QStringLiteral("19988887777"));
            j.edtWhatsApp->setText(QStringLiteral("19977776666"));
            j.edtEmail->setText(QStringLiteral("ana@escola.com.br"));
            j.edtValorHoraAula->setText(QStringLiteral("45,50"));
            j.edtValorPorAluno->setText(QStringLiteral("1.200"));
            j.edtObservacao->setText(QStringLiteral("MANHÃS"));
        }) << QStringList{ok}
                                     << QVariantHash{{"NOME", "ANA LIMA"}, {"DATA_NASCIMENTO", QDate(1985, 4, 12)},
                                            {"DATA_CADASTRO", QDate(2020, 2, 1)}, {"CPF", "529.982.247-25"},
                                            {"CEP", "13010-000"}, {"ENDERECO", "RUA A"}, {"BAIRRO", "CENTRO"},
                                            {"COMPLEMENTO", "FUNDOS"}, {"NUMERO", 120}, {"CIDADE", "CAMPINAS"},
                                            {"ESTADO", "SP"}, {"TELEFONE", "(19)3333-4444"},
                                            {"CELULAR", "(19)98888-7777"}, {"WHATSAPP", "(19)97777-6666"},
                                            {"EMAIL", "ana@escola.com.br"}, {"VALOR_POR_HORA_AULA", 45.5},
                                            {"VALOR_POR_ALUNO", 1200.0}, {"OBS", "MANHÃS"}};
        // This message does not stop the save: the warning is followed by the success box, and the
        // number is stored as 0.
        QTest::newRow("a house number that is no number")
            << Preencher([nome](TFormCadastroProfessores &j) {
                   nome(j);
                   j.edtNumero->setText(QStringLiteral("12A"));
               })
            << QStringList{QStringLiteral(
                               "ERRO! Informe o número da residência valido. '12A' não é um número inteiro válido"),
                   ok}
            << QVariantHash{{"NUMERO", 0}};
        // An empty pay per hour counts as 0 without any message. The pay per student, in the last
        // row, is refused when empty.
        QTest::newRow("an empty pay per hour") << Preencher([nome](TFormCadastroProfessores &j) {
            nome(j);
            j.edtValorHoraAula->clear();
        }) << QStringList{ok} << QVariantHash{{"VALOR_POR_HORA_AULA", 0.0}};
        QTest::newRow("no name") << Preencher([](TFormCadastroProfessores &) {})
                                 << QStringList{QStringLiteral("ERRO! Informe o nome do(a) Professor(a)")}
                                 << QVariantHash();
        // All eight digits are there, but February has no day 31, so the check has to go beyond
        // the mask.
        QTest::newRow("a birth date that is no date")
            << Preencher([nome](TFormCadastroProfessores &j) {
                   nome(j);
                   j.edtDataNascimento->setText(QStringLiteral("31021990"));
               })
            << QStringList{QStringLiteral(
                   "ERRO! Informe um data de nascimento valida valida. '31/02/1990' não é uma data válida")}
            << QVariantHash();
        // Four digits fill day and month and leave the year blank, so the text quoted in the
        // message ends at the second slash.
        QTest::newRow("a registration date half typed") << Preencher([nome](TFormCadastroProfessores &j) {
            nome(j);
            j.edtDataCadastro->setText(QStringLiteral("1202"));
        }) << QStringList{QStringLiteral("ERRO! Informe uma data de cadastro valida. '12/02/' não é uma data válida")}
                                                        << QVariantHash();
        QTest::newRow("a pay per hour that is no amount") << Preencher([nome](TFormCadastroProfessores &j) {
            nome(j);
            j.edtValorHoraAula->setText(QStringLiteral("abc"));
        }) << QStringList{QStringLiteral("ERRO! Informe um valor para hora válido. 'abc' não é um valor válido")}
                                                          << QVariantHash();
        // The message has no "ERRO!" in front and does not name the field, unlike the one for the
        // pay per hour.
        QTest::newRow("a pay per student that is no amount") << Preencher([nome](TFormCadastroProfessores &j) {
            nome(j);
            j.edtValorPorAluno->clear();
        }) << QStringList{QStringLiteral("'' não é um valor válido")}
                                                             << QVariantHash();
    }
    // Runs one data row through "Novo", the row's function and "Salvar", then compares the boxes
    // and what the table holds.
    void whatASaveStores()
    {
        QFETCH(Preencher, preencher);
        QFETCH(QStringList, mensagens);
        QFETCH(QVariantHash, gravado);
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // Filled after "Novo", which empties the fields, and before the save.
        preencher(janela);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), mensagens);
        // An empty hash marks a refused save: no row may exist, and the window has to stay on the
        // entry page with "Salvar" usable, so that the user can correct the field.
        if (gravado.isEmpty()) {
            QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_PROFESSORES")), 0);
            QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro); // still inserting
            QVERIFY(!janela.sbSalvar->isHidden() && janela.sbSalvar->isEnabled());
            return;
        }
        for (auto it = gravado.constBegin(); it != gravado.constEnd(); ++it) {
            // No where clause is needed, since the database is new and this save wrote its only
            // teacher.
            const QVariant v = valor(QStringLiteral("select %1 from CADASTRO_PROFESSORES").arg(it.key()));
            // NULL is tested first, because an expected null QVariant has no type to choose a
            // comparison by. Amounts are compared as Money to keep binary rounding out of it, and
            // the rest as text, which makes the integer type returned by the database irrelevant.
            if (it.value().isNull())
                QVERIFY2(v.isNull(), qPrintable(it.key()));
            else if (it.value().metaType().id() == QMetaType::Double)
                QCOMPARE(v.value<Money>(), Money::fromDouble(it.value().toDouble()));
            else
                QCOMPARE(v.toString(), it.value().toString());
        }
    }

    // Each save writes its own values: no birth date after a teacher with
    // one; an edit that empties the date leaves the stored one.
    void everyValueBelongsToItsSave()
    {
        // Three saves through one window, because a value left over from an earlier save can show
        // up only when the window is used again.
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNome->setText(QStringLiteral("COM DATA"));
        janela.edtDataNascimento->setText(QStringLiteral("03091990"));
        janela.edtNumero->setText(QStringLiteral("9"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The second teacher follows directly on the first in the same window. Were the date or
        // the number 9 kept from the save before, they would end up in this row.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNome->setText(QStringLiteral("SEM DATA"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QVERIFY(
            valor(QStringLiteral("select DATA_NASCIMENTO from CADASTRO_PROFESSORES where NOME = 'SEM DATA'")).isNull());
        QCOMPARE(valor(QStringLiteral("select NUMERO from CADASTRO_PROFESSORES where NOME = 'SEM DATA'")).toInt(), 0);

        janela.cbPesquisar->setCurrentIndex(1); // Novo emptied the chooser too
        // "COM" matches the first teacher's name and not "SEM DATA", so row 0 is the right one to
        // click.
        janela.SearchBox2->setText(QStringLiteral("COM"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        clicarLinha(janela.DBGrid2, 0);
        // Selecting the row loads the stored date into the edit, so the clear() below really
        // empties something.
        QCOMPARE(janela.edtDataNascimento->text(), QStringLiteral("03/09/1990"));
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtDataNascimento->clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Emptying the field is not a way to remove a birth date: the stored value survives the
        // save.
        QCOMPARE(
            valor(QStringLiteral("select DATA_NASCIMENTO from CADASTRO_PROFESSORES where NOME = 'COM DATA'")).toDate(),
            QDate(1990, 9, 3));
        // Both checks together mean three saves, three success boxes and no other message.
        QCOMPARE(dialogs.texts().count(QStringLiteral("Operação realizada com sucesso!!!")), 3);
        QCOMPARE(dialogs.texts().size(), 3);
    }

    // After a save the list holds the saved teacher alone; after a delete
    // the search runs again; the chooser searches its column by prefix.
    void theListAfterASaveAndADelete()
    {
        // The IDs 1, 10 and 2 are for the search by code, where "1" has to find two of them. Two
        // of the names begin with B for the search by name.
        professor(1, "BRUNO");
        professor(10, "BEATRIZ");
        professor(2, "CARLA");
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        // On opening, the chooser already stands on the name and the list shows all three
        // teachers, before any search.
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Nome"));
        QCOMPARE(janela.DataSource1->rowCount(), 3);
        QCOMPARE(janela.DataSource1->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));

        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // Typed key by key in lower case; the list and the edit then both hold the name in upper
        // case.
        QTest::keyClicks(janela.edtNome, QStringLiteral("davi"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(nomesNaGrade(janela), QStringList{QStringLiteral("DAVI")});
        QCOMPARE(janela.edtNome->text(), QStringLiteral("DAVI"));
        // A successful save goes back to the search page, whereas a refused one stays on the entry
        // page.
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsConsultar);

        janela.cbPesquisar->setCurrentIndex(0); // Código
        janela.SearchBox2->setText(QStringLiteral("1"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        // CARLA's code 2 does not match, nor does DAVI's, which comes from the sequence restarted
        // at 500.
        QCOMPARE(janela.DataSource1->rowCount(), 2); // 1 and 10
        janela.cbPesquisar->setCurrentIndex(1);
        janela.SearchBox2->setText(QStringLiteral("b"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 2);

        // Answers for the next two confirmation questions, in order: the first delete is declined
        // and the second one accepted.
        dialogs.answers << false << true;
        clicarLinha(janela.DBGrid2, 0);
        // The name is read from the window rather than assumed, so the test does not depend on
        // whether BRUNO or BEATRIZ comes first.
        const QString escolhido = janela.edtNome->text();
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(janela.DataSource1->rowCount(), 2); // answered no
        // Selected again, so the second attempt targets the same teacher after the declined one.
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        // Had the whole table been listed after the delete, there would be three rows here.
        QCOMPARE(janela.DataSource1->rowCount(), 1); // the "B" search again
        QVERIFY(!nomesNaGrade(janela).contains(escolhido));
        // Three teachers at the start, plus DAVI, minus the one deleted.
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_PROFESSORES")), 3);
    }

    void cpfVerdict()
    {
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNome->setText(QStringLiteral("ANA"));
        // The order is invalid, valid, invalid, so the label has to change in both directions.
        // 111.111.111-11 would pass the check-digit sum and has to be refused as a run of one
        // digit, 529.982.247-25 has correct check digits, and 12345 is too short.
        for (const auto &[cpf, rotulo, cor] : {std::tuple{"111.111.111-11", "CPF invalido", "red"},
                 std::tuple{"529.982.247-25", "CPF", "black"}, std::tuple{"12345", "CPF invalido", "red"}}) {
            // The verdict is expected once the focus has left the CPF field, so the text is set
            // while the field has the focus and the focus then moves on to the postal code.
            janela.edtCPF->setFocus();
            janela.edtCPF->setText(QString::fromLatin1(cpf));
            janela.edtCEP->setFocus();
            QCOMPARE(janela.Label5->text(), QString::fromLatin1(rotulo));
            QVERIFY(janela.Label5->styleSheet().contains(QLatin1String(cor)));
        }
        // An invalid CPF does not stop the save.
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The last value tried is stored exactly as typed.
        QCOMPARE(valor(QStringLiteral("select CPF from CADASTRO_PROFESSORES")).toString(), QStringLiteral("12345"));
        // After the save the caption is back to its neutral text and colour, although the last CPF
        // was invalid.
        QCOMPARE(janela.Label5->text(), QStringLiteral("CPF"));
        QVERIFY(janela.Label5->styleSheet().contains(QLatin1String("black")));
    }

    void postalCodeLookup()
    {
        // The order matters: the settings file lives in the program directory, and the address
        // written to it is known once the local server exists. Both come before the window, so no
        // request leaves the machine.
        TestProgramDir programa(m_banco);
        ServidorCep servidor;
        InstallationSettings::Values v;
        v.postalCodeServiceUrl = servidor.url();
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), v);
        ScriptedDialogs dialogs;
        professor(1, "BRUNO");
        TFormCadastroProfessores janela;
        mostrar(janela);

        // Browsing: no lookup.
        janela.edtCEP->setText(QStringLiteral("01001000"));
        QTest::mouseClick(janela.sbBuscarCep, Qt::LeftButton);
        QVERIFY(servidor.pedidos.isEmpty());

        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNome->setText(QStringLiteral("ANA"));
        // The reply has no house number, so the one typed here must still be there after the
        // lookup.
        janela.edtNumero->setText(QStringLiteral("77"));
        janela.edtCEP->setText(QStringLiteral("01001000"));
        // Two addresses in one reply. They differ in postal code, street, complement, district and
        // state, which shows which entry each field was taken from.
        servidor.corpo = QStringLiteral(
            R"([{"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar", "bairro": "Sé",
                 "localidade": "São Paulo", "uf": "SP"},
                {"cep": "01001-001", "logradouro": "Avenida Paulista", "complemento": "", "bairro": "Bela Vista",
                 "localidade": "São Paulo", "uf": "RJ"}])")
                             .toUtf8();
        QTest::mouseClick(janela.sbBuscarCep, Qt::LeftButton);
        // A single request in total, which also confirms that the click while browsing sent none.
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("GET /ws/01001000/json/ HTTP/1.1")});
        // The last entry wins for each field: its empty complement replaces "lado ímpar", and its
        // RJ replaces SP. "Rua " is put in front of the street name as it comes, so "Avenida
        // Paulista" becomes "Rua Avenida Paulista".
        QCOMPARE(janela.edtCEP->text(), QStringLiteral("01001-001"));
        QCOMPARE(janela.edtEndereco->text(), QStringLiteral("Rua Avenida Paulista"));
        QCOMPARE(janela.edtComplemento->text(), QString());
        QCOMPARE(janela.edtBairro->text(), QStringLiteral("Bela Vista"));
        QCOMPARE(janela.edtCidade->text(), QStringLiteral("São Paulo"));
        QCOMPARE(janela.edtEstado->currentText(), QStringLiteral("RJ"));
        QCOMPARE(janela.edtNumero->text(), QStringLiteral("77"));

        // An unknown CEP: its message, no field changed.
        servidor.corpo = R"({"erro": true})";
        janela.edtCEP->setText(QStringLiteral("99999-999"));
        QTest::mouseClick(janela.sbBuscarCep, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! CEP 99999-999 não encontrado.")});
        QCOMPARE(janela.edtEndereco->text(), QStringLiteral("Rua Avenida Paulista"));
        QCOMPARE(janela.edtCEP->text(), QStringLiteral("99999-999"));

        // The address found earlier is what gets stored, even though the last lookup failed.
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(valor(QStringLiteral("select ENDERECO from CADASTRO_PROFESSORES where NOME = 'ANA'")).toString(),
            QStringLiteral("Rua Avenida Paulista"));
    }

    // The photo: written when taken, loaded or cleared; kept otherwise;
    // never carried to another teacher.
    void thePhoto()
    {
        QTemporaryDir dir;
        // The file is 30x40 and green while the camera still below is 60x80 and red, so size and
        // colour tell which of the two was stored.
        QImage verde(30, 40, QImage::Format_RGB32);
        verde.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("verde.png"));
        QVERIFY(verde.save(png));
        // Set up before the window, and kept as a variable because the stored size is compared
        // with its still later on.
        CamerasDeTeste cameras;
        cameras.still = QImage(60, 80, QImage::Format_RGB32);
        cameras.still.fill(Qt::red);
        ScriptedDialogs dialogs;
        professor(1, "BRUNO");
        TFormCadastroProfessores janela;
        mostrar(janela);

        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtNome->setText(QStringLiteral("ANA"));
        // Queues the answer for the next file dialog, so it has to come before the click that
        // opens the dialog.
        dialogs.files << png;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        const QByteArray doArquivo = fotoDe(QStringLiteral("ANA"));
        QImage lida;
        // A PNG was chosen, but the column holds a JPEG with the picture's own size, compressed at
        // quality 20.
        QVERIFY(lida.loadFromData(doArquivo, "JPG"));
        QCOMPARE(lida.size(), verde.size());
        QCOMPARE(quantizadorDc(doArquivo), 40);

        // An edit of the phone keeps the photo.
        clicarLinha(janela.DBGrid2, 0);
        QVERIFY(!janela.pnlFoto->Image1->pixmap().isNull());
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtTelefone->setText(QStringLiteral("1133334444"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Compared byte by byte: decoding and compressing the photo again would normally change
        // it, even if it looked the same.
        QCOMPARE(fotoDe(QStringLiteral("ANA")), doArquivo);

        // A still from the camera replaces it.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.pnlFoto->sbAtivarCamera, Qt::LeftButton);
        QVERIFY(janela.pnlFoto->cameraNaFrente());
        QTest::mouseClick(janela.pnlFoto->sbCapturar, Qt::LeftButton);
        // Capturing ends the live picture and brings the photo back to the front before the save.
        QVERIFY(!janela.pnlFoto->cameraNaFrente());
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QVERIFY(lida.loadFromData(fotoDe(QStringLiteral("ANA")), "JPG"));
        QCOMPARE(lida.size(), cameras.still.size());
        // JPEG does not keep colours exactly, so a pixel counts as red within limits instead of
        // being compared with pure red.
        QVERIFY(qRed(lida.pixel(5, 5)) > 200 && qGreen(lida.pixel(5, 5)) < 80);

        // Clearing removes it.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.pnlFoto->sbLimparImagem, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Cleared means NULL in the column, not an empty picture.
        QVERIFY(valor(QStringLiteral("select FOTO from CADASTRO_PROFESSORES where NOME = 'ANA'")).isNull());

        // A photo loaded with one teacher selected, then another teacher
        // edited: the other keeps none.
        janela.cbPesquisar->setCurrentIndex(1);
        // An empty search lists every teacher again, here BRUNO and ANA.
        janela.SearchBox2->clear();
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 2);
        clicarLinha(janela.DBGrid2, 0);
        // This photo is loaded while browsing and never saved, so it must be dropped when the
        // other row is selected.
        dialogs.files << png;
        QTest::mouseClick(janela.pnlFoto->sbBuscarFoto, Qt::LeftButton);
        clicarLinha(janela.DBGrid2, 1);
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // count(FOTO) skips NULLs, and ANA's photo was cleared above, so 0 means that neither
        // teacher received the green picture.
        QCOMPARE(contar(QStringLiteral("select count(FOTO) from CADASTRO_PROFESSORES")), 0);
        // The two numbers are equal when each box shown was a success message.
        QCOMPARE(dialogs.texts().count(QStringLiteral("Operação realizada com sucesso!!!")), dialogs.texts().size());
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0); // this window writes none
    }

    void printsTheGridsTeachers()
    {
        TestProgramDir programa(m_banco);
        professor(1, "BRUNO");
        professor(2, "CARLA");
        // Values that have to be formatted for the print: 12.5 becomes "R$ 12,50", and the date
        // appears with the day first.
        SqlDataSet::execute(QStringLiteral("update CADASTRO_PROFESSORES set VALOR_POR_ALUNO = 12.5, "
                                           "DATA_NASCIMENTO = '1985-04-12' where ID = 1"));
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        // The chooser is left as it opens, on the name, so "BR" finds BRUNO and leaves CARLA out.
        janela.SearchBox2->setText(QStringLiteral("BR"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("p.pdf")));
        // "Página 1 de 1" also checks the page total. On failure the whole printed text is shown.
        for (const char *esperado : {"Cadastro de professores", "BRUNO", "12/04/1985",
                 "Valor por aluno(a):", "R$ 12,50", "Observação:", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("CARLA"))); // the grid's search only
    }

    // "Exportar Excel" writes what "Exportar" writes, as a spreadsheet
    // openpyxl reads right: the CSV's captions in its order as the header,
    // money as numbers shown "R$ #.##0,00", dates as dates, the CPF, postal
    // code and phones as text that keeps its zeros, the accents as typed;
    // the sheet named after the window.
    void exportsASpreadsheet()
    {
        TestProgramDir programa(m_banco);
        professor(1, "JOÃO DA CONCEIÇÃO");
        professor(2, "CARLA");
        // The CPF, the postal code and the WhatsApp number begin with 0, which a cell stored as a
        // number would lose. CARLA keeps her empty fields for the check of the blank date.
        SqlDataSet::execute(QStringLiteral(
            "update CADASTRO_PROFESSORES set CPF = '012.345.678-90', CEP = '01310-100', TELEFONE = '(11)3333-4444', "
            "WHATSAPP = '011987654321', VALOR_POR_HORA_AULA = 1234.5, DATA_NASCIMENTO = '1985-04-12', NUMERO = 42, "
            "OBS = 'Inglês e espanhol' where ID = 1"));
        ScriptedDialogs dialogs;
        TFormCadastroProfessores janela;
        mostrar(janela);
        QCOMPARE(janela.sbExportarExcel->text(), QStringLiteral("Exportar Excel"));
        QVERIFY(janela.sbExportarExcel->isVisible());
        QTemporaryDir dir;
        // The name is given without an extension, while the file read further down is
        // professores.xlsx, so the export has to add it.
        dialogs.files << dir.filePath(QStringLiteral("professores"));
        QTest::mouseClick(janela.sbExportarExcel, Qt::LeftButton);
        QCOMPARE(dialogs.fileFilters.last(), QStringLiteral("Pasta de trabalho do Excel (*.xlsx)"));
        dialogs.files << dir.filePath(QStringLiteral("professores.csv"));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // Neither export may show a box, whether an error or a confirmation.
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.lastText()));

        QFile csv(dir.filePath(QStringLiteral("professores.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // The CSV begins with the UTF-8 byte order mark. fromUtf8() below drops it, so it does not
        // become part of the first caption.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The header is the first line up to CR LF. It ends with a semicolon, so split() leaves an
        // empty last piece, which is removed.
        QStringList cabecalhoCsv = QString::fromUtf8(bytes).split(QStringLiteral("\r\n")).first().split(QLatin1Char(';'));
        cabecalhoCsv.removeLast(); // after the last ";"
        const PlanilhaLida::Planilha p = PlanilhaLida::ler(dir.filePath(QStringLiteral("professores.xlsx")));
        QVERIFY2(p.erro.isEmpty(), qPrintable(p.erro));
        QCOMPARE(p.folhas, QStringList{QStringLiteral("Cadastro de professores")});
        QCOMPARE(PlanilhaLida::cabecalho(p), cabecalhoCsv);
        // The header row and the two teachers.
        QCOMPARE(p.linhas.size(), 3);

        DataSet *ds = janela.DataSource1->dataSet();
        // Goes from field name to caption to position in the header, so the cases below do not
        // depend on the order of the columns. A caption that is not there gives -1.
        auto coluna = [&](const char *campo) {
            return int(cabecalhoCsv.indexOf(ds->fieldByName(QLatin1String(campo)).displayLabel()));
        };
        const int nome = coluna("NOME");
        // Skips the header row and searches by name, as no row order is assumed. value() tolerates
        // a row that is too short, where at() would stop the program.
        const auto joao = std::find_if(p.linhas.begin() + 1, p.linhas.end(),
            [&](const QList<PlanilhaLida::Celula> &l) { return l.value(nome).valor == QStringLiteral("JOÃO DA CONCEIÇÃO"); });
        QVERIFY(joao != p.linhas.end());
        // Expected content of one cell: its value, the Python type openpyxl reads it as, and its
        // number format.
        struct Caso
        {
            const char *campo;
            QVariant valor;
            const char *tipo;
            const char *formato;
        };
        // "@" is the spreadsheet's text format, which keeps 011987654321 from turning into a
        // number. The money format is stored with a comma for thousands and a point for decimals;
        // the spreadsheet program shows it with the separators of the user's region.
        const Caso casos[] = {
            {"NOME", QStringLiteral("JOÃO DA CONCEIÇÃO"), "str", "@"},
            {"CPF", QStringLiteral("012.345.678-90"), "str", "@"},
            {"CEP", QStringLiteral("01310-100"), "str", "@"},
            {"TELEFONE", QStringLiteral("(11)3333-4444"), "str", "@"},
            {"WHATSAPP", QStringLiteral("011987654321"), "str", "@"},
            {"OBS", QStringLiteral("Inglês e espanhol"), "str", "@"},
            {"VALOR_POR_HORA_AULA", 1234.5, "float", "\"R$\" #,##0.00"},
            {"DATA_NASCIMENTO", QStringLiteral("1985-04-12T00:00:00"), "datetime", "dd/mm/yyyy"},
            {"NUMERO", 42, "int", "General"},
            {"ID", 1, "int", "General"},
        };
        for (const Caso &c : casos) {
            const int i = coluna(c.campo);
            // Checked before joao->at(i), which needs a valid index.
            QVERIFY2(i >= 0, c.campo);
            const PlanilhaLida::Celula &celula = joao->at(i);
            QVERIFY2(celula.valor == c.valor,
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.campo), celula.valor.toString())));
            QCOMPARE(celula.tipo, QLatin1String(c.tipo));
            QCOMPARE(celula.formato, QLatin1String(c.formato));
        }
        // Columns as wide as what they show; a date left empty is an empty cell.
        QVERIFY(p.larguras.value(nome) >= QStringLiteral("JOÃO DA CONCEIÇÃO").size());
        const auto carla = std::find_if(p.linhas.begin() + 1, p.linhas.end(),
            [&](const QList<PlanilhaLida::Celula> &l) { return l.value(nome).valor == QStringLiteral("CARLA"); });
        QVERIFY(carla != p.linhas.end());
        // NoneType is what Python reports for a cell without a value, so the missing date was not
        // written as text or as a zero date.
        QCOMPARE(carla->at(coluna("DATA_NASCIMENTO")).tipo, QStringLiteral("NoneType"));

        // Nothing is written when the dialog is cancelled.
        dialogs.files << QString();
        QTest::mouseClick(janela.sbExportarExcel, Qt::LeftButton);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // Each window from its menu entry and its route, after the right.
    void routesAndMenuEntries_data()
    {
        QTest::addColumn<QString>("direito");
        QTest::newRow("granted") << "SIM";
        QTest::newRow("refused") << "NAO";
    }
    void routesAndMenuEntries()
    {
        QFETCH(QString, direito);
        // All three rights get the same value, so one data row covers the three windows.
        funcionario(direito, direito, direito);
        ScriptedDialogs dialogs;
        QStringList vistas;
        QTimer fechar;
        // Each route opens a modal window that blocks the caller until it is closed. The timer
        // keeps firing inside that window's event loop, notes the title and closes the window, so
        // the call can return. A window that does not fit on the screen gets " (cut)" added to its
        // title, and the comparison below then fails.
        connect(&fechar, &QTimer::timeout, [&] {
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                const QRect tela = j->screen()->availableGeometry();
                vistas << j->windowTitle() + (tela.contains(j->frameGeometry()) ? QString() : QStringLiteral(" (cut)"));
                j->done(QDialog::Rejected);
            }
        });
        fechar.start(10);
        // Each entry holds the menu caption, the expected window title and the route that opens
        // the same window.
        const QList<std::tuple<QString, QString, std::function<void(iRoutes &)>>> telas{
            {QStringLiteral("Professores"), QStringLiteral("Cadastro de professores"),
                [](iRoutes &r) { r.cadastro_Professores(); }},
            {QStringLiteral("Disciplinas ou modulos"), QStringLiteral("Disciplinas ou modulos"),
                [](iRoutes &r) { r.modulos(); }},
            {QStringLiteral("Disciplinas professores"), QStringLiteral("Inserir as disciplinas do professores"),
                [](iRoutes &r) { r.inserirDisciplinaProfessor(); }}};
        const QString recusa = QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!");
        const bool sim = direito == QLatin1String("SIM");
        for (const auto &[legenda, titulo, rota] : telas) {
            vistas.clear();
            dialogs.clear();
            // Without the right, the route has to raise EAbort after its message, so the caller's
            // remaining steps do not run. No window may have been seen by the timer.
            if (sim)
                rota(*TFactory::New()->Routes());
            else
                QVERIFY_THROWS_EXCEPTION(EAbort, rota(*TFactory::New()->Routes()));
            QCOMPARE(vistas, sim ? QStringList{titulo} : QStringList());
            QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{recusa});
        }
        // The same three windows again, now through the buttons of the main window.
        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        for (const auto &[legenda, titulo, rota] : telas) {
            QPushButton *entrada = principal.entrada(QStringLiteral("Cadastros"), legenda);
            // The entry is enabled whatever the right is: access is decided at the click, which
            // answers with the same box as the route.
            QVERIFY2(entrada && entrada->isEnabled(), qPrintable(legenda));
            vistas.clear();
            dialogs.clear();
            entrada->click();
            QCOMPARE(vistas, sim ? QStringList{titulo} : QStringList());
            QCOMPARE(dialogs.texts(), sim ? QStringList() : QStringList{recusa});
        }
    }

private:
    // The database of the current test, renewed by init() and passed to the tests that need a
    // program directory.
    QString m_banco;
};

// The size given here is the one mostrar() compares the screen with, so the two have to change
// together.
BRV_TEST_MAIN_TELA(TestProfessores, 1366, 768)
#include "tst_professores.moc"
