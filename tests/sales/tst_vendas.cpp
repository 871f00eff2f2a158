// Sales, their lines and instalments: the setters' refusals and what they
// store, the stock decrement, the instalment series and their dates, the
// settlement and its reversal against other desks, a whole sale kept or
// dropped as one, and the booklet message's window driven as a user would.
#include "Aplicacao.h"
#include "Classe.Entity.Itens.Venda.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Classe.Entity.Vendas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Form.Mensagem.Carne.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace TesteVendas;

namespace {

// The clock is pinned to this day in init(), and data rows spell it out as text ("2025-01-20",
// "20/01/2025"). Changing it here means changing those rows as well.
const QDate HOJE(2025, 1, 20);
// Settlement and reversal share this wording whether the other desk changed the row's state or
// deleted the row, so one constant serves both.
const QString kAlterada =
    QStringLiteral("ATENÇÃO! Esta parcela foi alterada em outro computador. Atualize a pesquisa e tente novamente.");

// A column of a row as the database gives it in text.
QString coluna(const QString &tabela, int id, const QString &nome)
{
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the id is bound. The cast leaves the formatting to the database, which makes the stored
    // scale visible: an amount of 1234.56 comes back as 1234.5600 and a time of 14:30 as
    // 14:30:00.0000.
    const QVariant v = valor(QStringLiteral("select cast(%1 as varchar(300)) from %2 where ID = :id").arg(nome, tabela),
        {{QStringLiteral("id"), id}});
    // A null column and an empty one both come back as empty text, so callers cannot tell them
    // apart through this helper.
    return v.isNull() ? QString() : v.toString();
}

// A sale with valid values in every setter, then the one under test.
void venda(iVendas &v, const std::function<void()> &setter)
{
    QLineEdit cliente(QStringLiteral("MARIA"));
    v.inserir().getALUNO_CLIENTE(&cliente).getDATA_VENDA(HOJE).getHORA_VENDA(QTime(9, 0));
    // This runs after the valid values, so what it sets replaces the default of the same field. If
    // it throws, gravar() is not reached. A refusal that comes from gravar() itself leaves through
    // the same call, so the caller need not know which of the two refused.
    setter();
    v.gravar();
}

// An instalment of sale 50 stored in the given state, its id.
int parcela(const QString &situacao)
{
    // The id is drawn before the insert so that the caller can find the row again by it.
    const int id = valor(QStringLiteral("select ID from SP_GEN_PARCELAS_VENDAS_ID")).toInt();
    // This flag picks between two consistent rows. A paid one has interest 10 and a total of 110
    // (100 + 10), method 2 "PIX" and a payment on 15/01/2025. Any other state has interest 0, a
    // total of 100, method 0 with no name and a null payment date.
    const bool paga = situacao == QLatin1String("Pago");
    // The row goes in by plain SQL, so its state depends on none of the setters or operations
    // under test and no message is shown on the way. No row for sale 50 is created with it.
    SqlDataSet::execute(
        QStringLiteral("insert into PARCELAS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, "
                       "QUANTIDADE_PARCELAS, NUMERO_PARCELAS, VALOR_PARCELA, VALOR_TOTAL_PAGAMENTO, "
                       "ID_FORMA_PAGAMENTO, FORMA_PAGAMENTO, SITUACAO, DATA_VENCIMENTO, DATA_PAGAMENTO, "
                       "JUROS, OBS) values (:id, 50, 0, 'ANA', 2, 1, 100, :pago, :idf, :f, :s, "
                       "'2025-02-10', :dp, :j, 'DA VENDA')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("pago"), paga ? QVariant(110) : QVariant(100)},
            {QStringLiteral("idf"), paga ? QVariant(2) : QVariant(0)},
            {QStringLiteral("f"), paga ? QStringLiteral("PIX") : QString()}, {QStringLiteral("s"), situacao},
            {QStringLiteral("dp"), paga ? QVariant(QDate(2025, 1, 15)) : QVariant()},
            {QStringLiteral("j"), paga ? QVariant(10) : QVariant(0)}});
    return id;
}

// The entity's list on that instalment, as a window shows it.
std::shared_ptr<iParcelaVendas> naLinha(int id)
{
    // The list reads the row here, and quitarParcela() and estornarParcela() take no id, so they
    // depend on the row it is placed on. What another desk writes after this call is unknown to
    // the returned list, which is what the tests with two desks rely on.
    auto p = TEntityParcelaVenda::New();
    p->abrir();
    // QVERIFY returns without a value and cannot be used in a function that returns one. A missing
    // row therefore ends the whole run through qFatal instead of failing a single test.
    if (!p->dados().locate(QStringLiteral("ID"), id))
        qFatal("instalment %d not listed", id);
    return p;
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() before and cleanup() after each row.
// Rows therefore share no stored data and can be reordered or run alone.
class TestVendas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The fresh database comes first because the product below is inserted into it. The tests
        // count whole tables and expect exact totals, so rows left over from an earlier test would
        // break them.
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 0)));
        // Employee 1, ADMIN, is the stamp expected on stored sales and instalments. The product
        // below carries another name, BETO, so a stamp wrongly written to it would show.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // The stock figures in the tests start from the 5 held here: selling 3 leaves 2, selling 8
        // leaves -3, and a sale that is dropped leaves 5.
        TestDatabase::exec(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, "
                                          "QUANTIDADE_MINIMA, DATA_ALTERACAO, NOME_FUNCIONARIO) values "
                                          "(7, 'CANETA', 3, 5, 2, '2024-12-01', 'BETO')"));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Each setter of a sale, in its order: what it refuses and with which
    // words, and what it stores.
    void saleSetters_data()
    {
        // The field name serves twice: it selects the setter to call and names the column read
        // back. An empty "recusa" marks a row that must be stored and compared with "gravado".
        // When a refusal is expected, "gravado" is not looked at.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("gravado");
        const QString codigo = QStringLiteral("ERRO! Informe um código para o cliente valido");
        const QString parcelas = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");
        QTest::newRow("client code") << "ID_CLIENTE_ALUNO"
                                     << "12"
                                     << ""
                                     << "12";
        QTest::newRow("client code not a number") << "ID_CLIENTE_ALUNO"
                                                  << "x" << codigo << "";
        QTest::newRow("client code negative") << "ID_CLIENTE_ALUNO"
                                              << "-1" << codigo << "";
        QTest::newRow("client name") << "ALUNO_CLIENTE"
                                     << "José"
                                     << ""
                                     << "José";
        // The text is two spaces, so a name made of blanks has to count as no name.
        QTest::newRow("client name empty") << "ALUNO_CLIENTE"
                                           << "  "
                                           << "ERRO! Informe o nome do cliente"
                                           << "";
        // The text has 151 characters, one more than the limit named in the message.
        QTest::newRow("client name too long")
            << "ALUNO_CLIENTE" << QString(151, QLatin1Char('A'))
            << "ERRO! Não foi possível salvar as informações. ERRO! O campo Cliente aceita no máximo 150 caracteres."
            << "";
        QTest::newRow("cpf") << "CPF"
                             << "123.456.789-09"
                             << ""
                             << "123.456.789-09";
        // The blank form of a masked date is accepted and takes the day from the clock, unlike an
        // impossible date such as 31/02/2025, which is refused.
        QTest::newRow("date blank is today") << "DATA_VENDA"
                                             << "  /  /    "
                                             << ""
                                             << "2025-01-20";
        QTest::newRow("date typed") << "DATA_VENDA"
                                    << "15/01/2025"
                                    << ""
                                    << "2025-01-15";
        QTest::newRow("date impossible") << "DATA_VENDA"
                                         << "31/02/2025"
                                         << "ERRO! Informe uma data de Venda"
                                         << "";
        QTest::newRow("time") << "HORA_VENDA"
                              << "14:30"
                              << ""
                              << "14:30:00.0000";
        QTest::newRow("time impossible") << "HORA_VENDA"
                                         << "25:10"
                                         << "ERRO! Informe um horário de venda"
                                         << "";
        // The amount is typed in the Brazilian way, with a dot between thousands and a comma
        // before the decimals. It is read back as 1234.5600 because the column keeps four
        // decimals.
        QTest::newRow("value") << "VALOR_VENDA"
                               << "1.234,56"
                               << ""
                               << "1234.5600";
        QTest::newRow("value not an amount") << "VALOR_VENDA"
                                             << "12,3x"
                                             << "ERRO! Informe um valor valido para o Total"
                                             << "";
        QTest::newRow("value negative") << "VALOR_VENDA"
                                        << "-5"
                                        << "ERRO! Informe um valor valido para o Total"
                                        << "";
        QTest::newRow("discount") << "DESCONTO"
                                  << "2,50"
                                  << ""
                                  << "2.5000";
        // This refusal quotes the typed text, while the surcharge and the value have a sentence of
        // their own. The wording differs from setter to setter, and the rows hold each one as it
        // is.
        QTest::newRow("discount not an amount") << "DESCONTO"
                                                << "abc"
                                                << "'abc' não é um valor válido"
                                                << "";
        QTest::newRow("surcharge") << "ACRESCIMO"
                                   << "1"
                                   << ""
                                   << "1.0000";
        QTest::newRow("surcharge not an amount") << "ACRESCIMO"
                                                 << "x"
                                                 << "ERRO! Informe um valor valido para o campo Acréscimo"
                                                 << "";
        QTest::newRow("total") << "VALOR_TOTAL_VENDA"
                               << "99,99"
                               << ""
                               << "99.9900";
        // Empty text is refused here and is not taken as a total of zero.
        QTest::newRow("total not an amount") << "VALOR_TOTAL_VENDA"
                                             << ""
                                             << "ERRO! Informe um valor valido para o Total da venda"
                                             << "";
        QTest::newRow("count") << "QUANTIDADE_PARCELAS"
                               << "3"
                               << ""
                               << "3";
        QTest::newRow("count zero") << "QUANTIDADE_PARCELAS"
                                    << "0" << parcelas << "";
        QTest::newRow("count negative") << "QUANTIDADE_PARCELAS"
                                        << "-1" << parcelas << "";
        QTest::newRow("count not a number") << "QUANTIDADE_PARCELAS"
                                            << "x" << parcelas << "";
        // The suffix "(int)" tells the overload that takes a number from the one that reads an
        // edit. They treat zero differently: the text "0" is refused, while the number 0 is stored
        // as 1.
        QTest::newRow("count zero as a number is one") << "QUANTIDADE_PARCELAS(int)"
                                                       << "0"
                                                       << ""
                                                       << "1";
        QTest::newRow("payment method") << "FORMA_PAGAMENTO"
                                        << "PIX"
                                        << ""
                                        << "PIX";
        QTest::newRow("payment method empty") << "FORMA_PAGAMENTO"
                                              << ""
                                              << "ERRO! Informe a Forma de Pagamento da venda"
                                              << "";
        QTest::newRow("state") << "SITUACAO"
                               << "parcelada"
                               << ""
                               << "parcelada";
        QTest::newRow("remark") << "OBS"
                                << "ENTREGAR SEXTA"
                                << ""
                                << "ENTREGAR SEXTA";
    }
    void saleSetters()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, recusa);
        QFETCH(QString, gravado);
        ScriptedDialogs dialogs;
        // The row's text is put into an edit, a money edit and a combo alike, and the chosen
        // setter reads the one it takes. This lets a single body serve fields with different
        // widgets.
        QLineEdit edit(texto);
        // The sale date gets a date mask, and the other fields get an empty mask, which in Qt
        // means none.
        edit.setInputMask(campo == QLatin1String("DATA_VENDA") ? QStringLiteral("99/99/9999") : QString());
        // The mask supplies the slashes, so the text goes in without them: 15/01/2025 is set as
        // 15012025. The blank row becomes empty text, which leaves nothing but the mask's own
        // slashes in the edit.
        if (campo == QLatin1String("DATA_VENDA"))
            edit.setText(QString(texto).remove(QLatin1Char('/')).trimmed());
        TEditMoeda moeda;
        moeda.setText(texto);
        // A combo that was empty makes its first item the current one, so the text is selected
        // without a further call.
        QComboBox combo;
        combo.addItem(texto);
        auto v = TClasseEntityVendas::New();
        // The lambdas hold references to the local widgets and to v, so they may run only inside
        // this function. A data row whose field name has no entry here gets an empty std::function
        // from value(), and calling that throws std::bad_function_call.
        const QHash<QString, std::function<void()>> setters{
            {"ID_CLIENTE_ALUNO", [&] { v->getID_CLIENTE_ALUNO(&edit); }},
            {"ALUNO_CLIENTE", [&] { v->getALUNO_CLIENTE(&edit); }},
            {"CPF", [&] { v->getCPF(&edit); }},
            {"DATA_VENDA", [&] { v->getDATA_VENDA(&edit); }},
            {"HORA_VENDA", [&] { v->getHORA_VENDA(&edit); }},
            {"VALOR_VENDA", [&] { v->getVALOR_VENDA(&moeda); }},
            {"DESCONTO", [&] { v->getDESCONTO(&moeda); }},
            {"ACRESCIMO", [&] { v->getACRESCIMO(&moeda); }},
            {"VALOR_TOTAL_VENDA", [&] { v->getVALOR_TOTAL_VENDA(&moeda); }},
            {"QUANTIDADE_PARCELAS", [&] { v->getQUANTIDADE_PARCELAS(&edit); }},
            {"QUANTIDADE_PARCELAS(int)", [&] { v->getQUANTIDADE_PARCELAS(texto.toInt()); }},
            {"FORMA_PAGAMENTO", [&] { v->getFORMA_PAGAMENTO(&combo); }},
            {"SITUACAO", [&] { v->getSITUACAO(&combo); }},
            {"OBS", [&] { v->getOBS(&edit); }},
        };
        // Counted before the attempt, so that a refused sale can be shown to have added no row.
        const int antes = contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS"));
        // desfecho() gives the words of the refusal, or empty text when the action goes through.
        // One comparison thus covers accepted and refused rows, since an empty "recusa" equals a
        // null QString.
        QCOMPARE(desfecho(dialogs, [&] { venda(*v, setters.value(campo)); }), recusa);
        if (!recusa.isEmpty()) {
            QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS")), antes);
            return;
        }
        const int id = v->retornarCodigoVenda();
        QVERIFY(id > 0);
        // The column name is the part before a bracket, so "QUANTIDADE_PARCELAS(int)" is read from
        // QUANTIDADE_PARCELAS. Names without a bracket pass through unchanged.
        QCOMPARE(coluna(QStringLiteral("VENDAS_PRODUTOS"), id, campo.section(QLatin1Char('('), 0, 0)), gravado);
    }

    // A stored sale: its id from the procedure, the employee signed in, the
    // success message once; a sale without a day stores no day and no time.
    void saleStored()
    {
        ScriptedDialogs dialogs;
        auto v = TClasseEntityVendas::New();
        QLineEdit data(QStringLiteral("  /  /    "));
        // The lambda replaces both the day and the 09:00 that venda() gives by default. The blank
        // date becomes the pinned day, and 08:05 is the time expected in the row.
        QCOMPARE(desfecho(dialogs, [&] { venda(*v, [&] { v->getDATA_VENDA(&data).getHORA_VENDA(QTime(8, 5)); }); }),
            QString());
        const int id = v->retornarCodigoVenda();
        // gen_id with a step of 0 reads the generator without advancing it. The id that the entity
        // reports must therefore be the last one given out.
        QCOMPARE(id, valor(QStringLiteral("select gen_id(GEN_VENDAS_PRODUTOS_ID, 0) from RDB$DATABASE")).toInt());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // The last field reads 1 although no setter gave a count of instalments.
        QCOMPARE(linhas(QStringLiteral("select ID_FUNCIONARIO, NOME_FUNCIONARIO, DATA_VENDA, HORA_VENDA, "
                                       "QUANTIDADE_PARCELAS from VENDAS_PRODUTOS where ID = %1")
                            .arg(id)),
            QStringList{QStringLiteral("1|ADMIN|20/01/2025|08:05:00|1")});

        // 30/12/1899 is the value that stands for no day. Storing it leaves the time empty as
        // well, even though venda() had set 09:00, so the row reads "|": two empty fields and
        // their separator.
        QCOMPARE(desfecho(dialogs, [&] { venda(*v, [&] { v->getDATA_VENDA(QDate(1899, 12, 30)); }); }), QString());
        QCOMPARE(linhas(QStringLiteral("select DATA_VENDA, HORA_VENDA from VENDAS_PRODUTOS where ID = %1")
                            .arg(v->retornarCodigoVenda())),
            QStringList{QStringLiteral("|")});
    }

    // The stock goes down by the quantity, below zero too, and nothing else
    // of the product changes; an unknown product is an error and no write.
    void stockDecrement_data()
    {
        QTest::addColumn<int>("produto");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("erro");
        // This is the stock of product 7 after the attempt, also in the row that asks for product
        // 999. There it must still be the 5 that init() stored.
        QTest::addColumn<int>("estoque");
        QTest::newRow("within the stock") << 7 << 3 << "" << 2;
        // The sale is not stopped for lack of stock: 5 - 8 is stored as -3 and no message is
        // expected.
        QTest::newRow("beyond the stock") << 7 << 8 << "" << -3;
        QTest::newRow("unknown product")
            << 999 << 1
            << "ERRO! Não foi possível atualizar as informações. O produto de código 999 não está cadastrado." << 5;
    }
    void stockDecrement()
    {
        QFETCH(int, produto);
        QFETCH(int, quantidade);
        QFETCH(QString, erro);
        QFETCH(int, estoque);
        ScriptedDialogs dialogs;
        // The whole row is kept, not just the quantity, so that a change to any other column can
        // be noticed afterwards.
        QVariantHash antes = TestDatabase::linha(QStringLiteral("PRODUTOS"), 7);
        const int produtos = contar(QStringLiteral("select count(*) from PRODUTOS"));
        auto v = TClasseEntityVendas::New();
        QCOMPARE(desfecho(dialogs, [&] { v->decrementarEstoque(produto, quantidade); }), erro);
        QVariantHash depois = TestDatabase::linha(QStringLiteral("PRODUTOS"), 7);
        // take() checks the quantity and removes it from the second snapshot. Once it is gone from
        // the first as well, the two must be equal, so the change date 2024-12-01 and the name
        // BETO have to survive a decrement made by ADMIN.
        QCOMPARE(depois.take(QStringLiteral("QUANTIDADE_ATUAL")).toInt(), estoque);
        antes.remove(QStringLiteral("QUANTIDADE_ATUAL"));
        QCOMPARE(depois, antes);
        // An unknown code must not add a product either.
        QCOMPARE(contar(QStringLiteral("select count(*) from PRODUTOS")), produtos);
    }

    // Each setter of a sale line that checks, and a stored line: no box,
    // a customer who is no student stored as 0.
    void itemSetters_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("recusa");
        const QString quantidade = QStringLiteral("ERRO! Informe um quantidade valida de produtos");
        QTest::newRow("sale") << "ID_VENDA"
                              << "x"
                              << "ERRO! Informe o código da venda";
        QTest::newRow("client") << "ID_CLIENTE"
                                << "1a"
                                << "ERRO! Informe Código do cliente";
        QTest::newRow("product") << "ID_PRODUTO"
                                 << ""
                                 << "ERRO! Informe Código do produto";
        // The two refusals of this field differ: text that is no number is quoted back, while a
        // number below zero gets the field's own sentence.
        QTest::newRow("unit price") << "VALOR_UN"
                                    << "dez"
                                    << "'dez' não é um valor válido";
        QTest::newRow("unit price negative") << "VALOR_UN"
                                             << "-1"
                                             << "ERRO! Informe um valor valido para o campo Valor UN";
        QTest::newRow("quantity") << "QUANTIDADE"
                                  << "x" << quantidade;
        QTest::newRow("quantity zero") << "QUANTIDADE"
                                       << "0" << quantidade;
        QTest::newRow("total") << "VALOR_TOTAL"
                               << "1,2,3"
                               << "'1,2,3' não é um valor válido";
        // The empty field name maps to a setter that does nothing, so this row stores the valid
        // line as it stands.
        QTest::newRow("valid line") << ""
                                    << ""
                                    << "";
    }
    void itemSetters()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, recusa);
        ScriptedDialogs dialogs;
        QLineEdit edit(texto);
        TEditMoeda moeda;
        moeda.setText(texto);
        auto i = TClasseEntityItensVenda::New();
        const QHash<QString, std::function<void()>> setters{
            {"ID_VENDA", [&] { i->getID_VENDA(&edit); }},
            {"ID_CLIENTE", [&] { i->getID_CLIENTE(&edit); }},
            {"ID_PRODUTO", [&] { i->getID_PRODUTO(&edit); }},
            {"VALOR_UN", [&] { i->getVALOR_UN(&moeda); }},
            {"QUANTIDADE", [&] { i->getQUANTIDADE(&edit); }},
            {"VALOR_TOTAL", [&] { i->getVALOR_TOTAL(&moeda); }},
            {"", [] {}},
        };
        QCOMPARE(desfecho(dialogs,
                     [&] {
                         // A complete valid line is set first, through the overloads that take
                         // values. A refusal can then come only from the setter under test, not
                         // from a field left unset.
                         i->inserir()
                             .getID_VENDA(40)
                             .getID_CLIENTE(0)
                             .getNOME_CLIENTE(QStringLiteral("Não informado"))
                             .getID_PRODUTO(7)
                             .getPRODUTO(QStringLiteral("CANETA"))
                             .getVALOR_UN(R("3"))
                             .getQUANTIDADE(2)
                             .getVALOR_TOTAL(R("6"));
                         // The call sits between the valid line and gravar(). A refusal thrown
                         // here skips the save, and the table, empty at the start of the test,
                         // must still count 0.
                         setters.value(campo)();
                         i->gravar();
                     }),
            recusa);
        if (!recusa.isEmpty()) {
            QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_VENDAS")), 0);
            return;
        }
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(linhas(QStringLiteral("select ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
                                       "QUANTIDADE, VALOR_TOTAL from ITENS_VENDAS")),
            QStringList{QStringLiteral("40|0|Não informado|7|CANETA|3.0000|2|6.0000")});
    }

    // A series: numbered on, each due a calendar month after the one before
    // it (a day a short month lacks stays lost), with its count.
    void instalmentSeries_data()
    {
        QTest::addColumn<int>("existentes"); // -1: a new series
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QStringList>("esperado"); // number|count|due date
        QTest::newRow("four from the 15th")
            << -1 << 4 << QDate(2025, 1, 15)
            << QStringList{"1|4|15/01/2025", "2|4|15/02/2025", "3|4|15/03/2025", "4|4|15/04/2025"};
        // Each date is counted from the one before it and not from the first: 31/01 gives 28/02,
        // and 28/02 gives 28/03. Counting from the first date would give 31/03 for the third.
        QTest::newRow("three from the 31st")
            << -1 << 3 << QDate(2025, 1, 31) << QStringList{"1|3|31/01/2025", "2|3|28/02/2025", "3|3|28/03/2025"};
        QTest::newRow("three from the 31st, leap year")
            << -1 << 3 << QDate(2024, 1, 31) << QStringList{"1|3|31/01/2024", "2|3|29/02/2024", "3|3|29/03/2024"};
        // With three instalments already there, the new ones are numbered 4 and 5, and the first
        // of them falls on the given date itself. Their count column holds 3, the number passed as
        // existing, and neither the 2 added nor the total of 5.
        QTest::newRow("two added to three")
            << 3 << 2 << QDate(2025, 5, 10) << QStringList{"4|3|10/05/2025", "5|3|10/06/2025"};
        // With 30/12/1899 as the date held, both rows are stored with an empty due date. No month
        // is added to it for the second row.
        QTest::newRow("no due date held") << -1 << 2 << QDate(1899, 12, 30) << QStringList{"1|2|", "2|2|"};
    }
    void instalmentSeries()
    {
        QFETCH(int, existentes);
        QFETCH(int, quantidade);
        QFETCH(QDate, vencimento);
        QFETCH(QStringList, esperado);
        ScriptedDialogs dialogs;
        auto p = TEntityParcelaVenda::New();
        p->getID_VENDA(40)
            .getID_CLIENTE(3)
            .getNOME_CLIENTE(QStringLiteral("ANA"))
            .getQUANTIDADE_PARCELAS(quantidade)
            .getDATA_VENCIMENTO(vencimento)
            .getVALOR_PARCELA(R("33.3333"))
            .getVALOR_TOTAL_PAGAMENTO(R("33.3333"))
            .getSITUACAO(QStringLiteral("A receber"));
        // The sign chooses the method, and both work from the values set above. Only
        // adicionarParcelas() is told the number to continue from; gerarParcelas() starts at 1.
        if (existentes < 0)
            p->gerarParcelas();
        else
            p->adicionarParcelas(existentes, quantidade);
        QVERIFY(dialogs.texts().isEmpty());
        // Ordering by id gives the rows in the order they were written, so the numbers and dates
        // are checked as a sequence.
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELAS, QUANTIDADE_PARCELAS, DATA_VENCIMENTO from "
                                       "PARCELAS_VENDAS order by ID")),
            esperado);
        // Every row carries the sale, the amounts to the cent and the stamp.
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS where ID_VENDA = 40 and ID_CLIENTE = 3 "
                                       "and NOME_CLIENTE = 'ANA' and VALOR_PARCELA = 33.3333 and "
                                       "VALOR_TOTAL_PAGAMENTO = 33.3333 and SITUACAO = 'A receber' and "
                                       "ID_FUNCIONARIO = 1 and NOME_FUNCIONARIO = 'ADMIN' and DATA_PAGAMENTO is null")),
            esperado.size());
    }

    // A series refused at its third row keeps none of it, and the list is
    // left browsing with nothing of it (no row waits to be retyped).
    void aSeriesIsWrittenWholeOrNotAtAll()
    {
        ScriptedDialogs dialogs;
        TestDatabase::exec(QStringLiteral("create exception E_TERCEIRA 'Terceira parcela recusada'"));
        // The trigger lets numbers 1 and 2 in and stops number 3, so two rows have already been
        // inserted when the failure comes. A count of 0 afterwards means that they were undone.
        // The exception must be created first because the trigger names it.
        TestDatabase::exec(QStringLiteral("create trigger TR_TERCEIRA for PARCELAS_VENDAS before insert as "
                                          "begin if (new.NUMERO_PARCELAS = 3) then exception E_TERCEIRA; end"));
        auto p = TEntityParcelaVenda::New();
        p->getID_VENDA(40).getQUANTIDADE_PARCELAS(4).getDATA_VENCIMENTO(QDate(2025, 1, 15));
        // The error has already been shown when EAbort leaves gerarParcelas(). That is why exactly
        // one dialog is expected, and why a caller that catches EAbort need not show anything
        // more.
        QVERIFY_THROWS_EXCEPTION(EAbort, p->gerarParcelas());
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The fixed opening and the database's own text are checked separately, as the text around
        // the latter is not fixed here.
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível gerar as parcelas. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("Terceira parcela recusada")));
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS")), 0);
        QVERIFY(p->dados().isEmpty());
        // Browse means that no insert is left pending in the list, so it can be used again
        // straight after the failure.
        QCOMPARE(p->dados().state(), DataSet::State::Browse);
    }

    // A count of none is refused before anything is written.
    void instalmentCountRefused()
    {
        ScriptedDialogs dialogs;
        auto p = TEntityParcelaVenda::New();
        // The same object goes through all four refusals in this test, so a refused call must
        // leave it usable for the next one.
        QCOMPARE(desfecho(dialogs, [&] { p->getQUANTIDADE_PARCELAS(0).gerarParcelas(); }),
            QStringLiteral("ERRO! Informe quantidade maior que 0(zero)"));
        QCOMPARE(desfecho(dialogs, [&] { p->adicionarParcelas(2, -1); }),
            QStringLiteral("ERRO! Informe quantidade maior que 0(zero)"));
        QCOMPARE(desfecho(dialogs, [&] { p->getFORMA_PAGAMENTO(QString()); }),
            QStringLiteral("ATENÇÃO! Informe a situação do pagamento"));
        // One cent below zero is enough to be refused.
        QCOMPARE(desfecho(dialogs, [&] { p->getJUROS(R("-0.01")); }),
            QStringLiteral("ERRO! Informe um valor valido para o campo Juros"));
        // A single count at the end covers both attempts to create instalments above.
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS")), 0);
    }

    // Settled with its charges and a payment date, then reversed: open
    // again with nothing of the payment left; the amount and due date stay.
    void settleThenReverse()
    {
        ScriptedDialogs dialogs;
        const int id = parcela(QStringLiteral("A receber"));
        auto p = naLinha(id);
        QCOMPARE(desfecho(dialogs,
                     [&] {
                         // The figures balance: 100 + 2 + 1.5 + 0.5 - 4 = 100, the total passed
                         // in. The payment day, 18/01, differs from the pinned 20/01, so the
                         // stored date shows that the given day was used and not the clock's.
                         p->getJUROS(R("2"))
                             .getMULTA(R("1.5"))
                             .getACRESCIMO(R("0.5"))
                             .getDESCONTO(R("4"))
                             .getVALOR_TOTAL_PAGAMENTO(R("100"))
                             .getID_FORMA_PAGAMENTO(2)
                             .getFORMA_PAGAMENTO(QStringLiteral("PIX"))
                             .getDATA_PAGAMENTO(QDate(2025, 1, 18))
                             .getOBS(QStringLiteral("NO BALCÃO"))
                             .quitarParcela();
                     }),
            QString());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Parcela quitada com sucesso!!!")});
        // The same query is read after the settlement and again after the reversal, so the two
        // expected rows can be compared field by field.
        const QString colunas = QStringLiteral("select SITUACAO, VALOR_PARCELA, JUROS, MULTA, ACRESCIMO, DESCONTO, "
                                               "VALOR_TOTAL_PAGAMENTO, ID_FORMA_PAGAMENTO, FORMA_PAGAMENTO, "
                                               "DATA_PAGAMENTO, DATA_VENCIMENTO, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS "
                                               "from PARCELAS_VENDAS where ID = %1")
                                    .arg(id);
        QCOMPARE(linhas(colunas),
            QStringList{QStringLiteral(
                "Pago|100.0000|2.0000|1.5000|0.5000|4.0000|100.0000|2|PIX|18/01/2025|10/02/2025|1|ADMIN|NO BALCÃO")});
        // The cash desk's sum of the day counts it.
        QCOMPARE(valor(QStringLiteral("select cast(sum(VALOR_TOTAL_PAGAMENTO) as varchar(30)) from PARCELAS_VENDAS "
                                      "where DATA_PAGAMENTO = '2025-01-18' and SITUACAO = 'Pago'"))
                     .toString(),
            QStringLiteral("100.0000"));

        // The list is not reopened between the two operations. The reversal starts from the row as
        // the settlement left it in p.
        QCOMPARE(desfecho(dialogs, [&] { p->getOBS(QStringLiteral("ESTORNADA")).estornarParcela(); }), QString());
        // The settlement showed its message on the same dialogs object, yet only the reversal's is
        // expected: the texts are those of the latest desfecho() run.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Pagamento estornado com sucesso!!!")});
        // From the interest to the payment date the eight fields are empty, not zero, and so is
        // the employee who settled it. The remark is the one given with the reversal.
        QCOMPARE(linhas(colunas), QStringList{QStringLiteral("A receber|100.0000|||||||||10/02/2025|||ESTORNADA")});
    }

    // Another desk changed the instalment after the list read it: the
    // settlement or reversal is refused and the row stays as that desk left
    // it. A row that desk holds locked gives the concurrency warning.
    void otherDeskInBetween_data()
    {
        QTest::addColumn<QString>("lida"); // the state the list read
        QTest::addColumn<QString>("outra"); // what the other desk ran (:id)
        QTest::addColumn<QString>("mensagem");
        // The text is taken from the exception type itself, so the rows follow it if its wording
        // changes.
        const QString conflito = EConcorrencia().message();
        QTest::newRow("settle: the other desk settled it")
            << "A receber"
            << "update PARCELAS_VENDAS set SITUACAO = 'Pago', VALOR_TOTAL_PAGAMENTO = 90 where ID = :id" << kAlterada;
        QTest::newRow("settle: its sale was reversed")
            << "A receber"
            << "update PARCELAS_VENDAS set SITUACAO = 'Cancelada' where ID = :id" << kAlterada;
        // With the row gone, the final comparison of snapshots checks that the settlement has not
        // written it back.
        QTest::newRow("settle: deleted") << "A receber"
                                         << "delete from PARCELAS_VENDAS where ID = :id" << kAlterada;
        // The prefix "lock:" is not SQL. It tells the test to hold the update open instead of
        // completing it, and is cut off before the statement runs.
        QTest::newRow("settle: held locked")
            << "A receber"
            << "lock:update PARCELAS_VENDAS set OBS = 'EM USO' where ID = :id" << conflito;
        QTest::newRow("reverse: the other desk reversed it")
            << "Pago"
            << "update PARCELAS_VENDAS set SITUACAO = 'A receber', VALOR_TOTAL_PAGAMENTO = null where ID = :id"
            << kAlterada;
        QTest::newRow("reverse: its sale was reversed")
            << "Pago"
            << "update PARCELAS_VENDAS set SITUACAO = 'Cancelada' where ID = :id" << kAlterada;
        QTest::newRow("reverse: held locked")
            << "Pago"
            << "lock:update PARCELAS_VENDAS set OBS = 'EM USO' where ID = :id" << conflito;
    }
    void otherDeskInBetween()
    {
        QFETCH(QString, lida);
        QFETCH(QString, outra);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        const int id = parcela(lida);
        // The order matters: the row is stored, the list reads it, and only then does the other
        // desk act. If the list were opened after that, it would hold the new state and there
        // would be no conflict to detect.
        auto p = naLinha(id);
        OutraEstacao estacao;
        const bool segurar = outra.startsWith(QLatin1String("lock:"));
        // mid(5) drops the five characters of "lock:" and leaves the statement.
        if (segurar)
            estacao.segurar(outra.mid(5), {{QStringLiteral("id"), id}});
        else
            estacao.executar(outra, {{QStringLiteral("id"), id}});
        // This is taken after the other desk's write, because that desk's version is the one that
        // must survive. A held update is not committed, so in those rows the snapshot does not
        // show 'EM USO'.
        const QVariantHash antes = TestDatabase::linha(QStringLiteral("PARCELAS_VENDAS"), id);
        const QString resultado = desfecho(dialogs, [&] {
            // The state the list read decides the operation: a paid instalment is reversed, an
            // open one is settled.
            if (lida == QLatin1String("Pago"))
                p->estornarParcela();
            else
                p->getVALOR_TOTAL_PAGAMENTO(R("100")).getFORMA_PAGAMENTO(QStringLiteral("PIX")).quitarParcela();
        });
        // The hold ends before the comparisons because a failing QCOMPARE returns from the
        // function at once. The last comparison then reads the row with the lock gone.
        if (segurar)
            estacao.soltar();
        QCOMPARE(resultado, mensagem);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(TestDatabase::linha(QStringLiteral("PARCELAS_VENDAS"), id), antes);
    }

    // A whole sale (the row, a stock decrement, a line, its instalments) is
    // one operation: kept together, or, when an instalment fails, nothing
    // of it, not even the sale's own rows. A series of its own keeps no
    // instalment either.
    void wholeSaleOrNothing_data()
    {
        QTest::addColumn<bool>("naVenda");
        QTest::addColumn<bool>("falhar");
        QTest::newRow("a sale kept whole") << true << false;
        QTest::newRow("a series failing at its third") << false << true;
        QTest::newRow("a sale failing at its third instalment") << true << true;
    }
    void wholeSaleOrNothing()
    {
        QFETCH(bool, naVenda);
        QFETCH(bool, falhar);
        ScriptedDialogs dialogs;
        // With the generator at N, the replacement procedure gives out N + 1 and N + 2 and divides
        // by zero from N + 3 on. Starting at 0, ids 1 and 2 succeed and the third fails. The
        // generator is read with a step of 0 so that looking at it does not use up an id.
        if (falhar) {
            // The third id the procedure gives fails.
            const int proximo =
                valor(QStringLiteral("select gen_id(GEN_PARCELAS_VENDAS_ID, 0) from RDB$DATABASE")).toInt();
            TestDatabase::exec(
                QStringLiteral("create or alter procedure SP_GEN_PARCELAS_VENDAS_ID returns (ID integer) as "
                               "begin ID = next value for GEN_PARCELAS_VENDAS_ID; "
                               "if (ID >= %1) then ID = 1 / 0; suspend; end")
                    .arg(proximo + 3));
        }
        auto v = TClasseEntityVendas::New();
        auto i = TClasseEntityItensVenda::New();
        auto p = TEntityParcelaVenda::New();
        // The same series is used on its own and inside a sale, so the two failing rows differ
        // only in the operation around it. The parameter hides the helper function venda() inside
        // this lambda, as the local variable of that name does further down.
        auto parcelas = [&](int venda) {
            p->getID_VENDA(venda)
                .getNOME_CLIENTE(QStringLiteral("Não informado"))
                .getQUANTIDADE_PARCELAS(3)
                .getDATA_VENCIMENTO(QDate(2025, 2, 20))
                .getVALOR_PARCELA(R("2"))
                .getVALOR_TOTAL_PAGAMENTO(R("2"))
                .getSITUACAO(QStringLiteral("A receber"))
                .gerarParcelas();
        };
        const QString resultado = desfecho(dialogs, [&] {
            if (!naVenda) {
                parcelas(40);
                return;
            }
            // It is opened before the first write so that the sale, the stock, the line and the
            // instalments belong to it. If an exception leaves the lambda before commit(), the
            // object is destroyed uncommitted and the writes made so far are undone.
            Database::Transaction operacao;
            v->inserir()
                .getID_CLIENTE_ALUNO(0)
                .getALUNO_CLIENTE(QStringLiteral("Não informado"))
                .getDATA_VENDA(HOJE)
                .getHORA_VENDA(QTime(11, 0))
                .getQUANTIDADE_PARCELAS(3)
                .getSITUACAO(QStringLiteral("parcelada"))
                .gravar();
            // The line and the instalments need the id of the sale, which is available once
            // gravar() has run and before the operation is committed.
            const int venda = v->retornarCodigoVenda();
            v->decrementarEstoque(7, 2);
            i->inserir().getID_VENDA(venda).getID_PRODUTO(7).getPRODUTO(QStringLiteral("CANETA")).getQUANTIDADE(2);
            i->getVALOR_UN(R("3")).getVALOR_TOTAL(R("6")).gravar();
            parcelas(venda);
            operacao.commit();
        });
        // These are read after the lambda has ended, when the operation is either committed or
        // undone. The fourth value is not a count of rows but the stock of product 7.
        const QStringList contagens{QString::number(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS"))),
            QString::number(contar(QStringLiteral("select count(*) from ITENS_VENDAS"))),
            QString::number(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS"))),
            QString::number(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")))};
        if (!falhar) {
            QCOMPARE(resultado, QString());
            // One sale, one line, three instalments, and a stock of 5 - 2 = 3.
            QCOMPARE(contagens, (QStringList{"1", "1", "3", "3"}));
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
            // The join ties the three tables by the sale's id: 3 instalments x 1 line x 1 sale
            // gives 3. A line or instalment stored under another id would drop out of it.
            QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS p join ITENS_VENDAS i on "
                                           "i.ID_VENDA = p.ID_VENDA join VENDAS_PRODUTOS v on v.ID = p.ID_VENDA")),
                3);
            return;
        }
        QVERIFY2(
            resultado.startsWith(QStringLiteral("ERRO! Não foi possível gerar as parcelas. ")), qPrintable(resultado));
        // In the failing sale gravar() has already run by the time the third instalment fails, yet
        // its success message must not appear. The error is the one text shown.
        QCOMPARE(dialogs.texts(), QStringList{resultado});
        // The 5 shows that the decrement of 2, made before the failure, was undone too. For the
        // series on its own, the sale and line counts are 0 because none was written.
        QCOMPARE(contagens, (QStringList{"0", "0", "0", "5"}));
        QCOMPARE(p->dados().state(), DataSet::State::Browse);
    }

    // "Config. Mensagem carnê": one message, written in the memo that takes
    // 255 characters (a longer paste is cut there), counted as typed; a
    // second "Novo" and an empty message are refused.
    void bookletMessageWindow()
    {
        ScriptedDialogs dialogs;
        TFormMensagemCarneVendas j;
        j.show();
        // Simulated keys and the focus check below depend on the window being active, so the test
        // waits for that before sending any.
        QVERIFY(QTest::qWaitForWindowActive(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral("Mensagem do carnê das vendas"));
        // The window is driven by its keys: F2 starts a new message, F3 saves and F4 opens the
        // stored one for change.
        QTest::keyClick(&j, Qt::Key_F2);
        QVERIFY(j.edtMensagem->hasFocus());
        QTest::keyClicks(j.edtMensagem, QStringLiteral("Pague"));
        // The count is of the text before the key just pressed.
        QCOMPARE(j.lblTotalCaracteres->text(), QStringLiteral("Total de caracteres: 4"));
        // With the 5 characters of "Pague" this makes 256, one too many. The paste goes through
        // the clipboard and Ctrl+V so that it takes the path a user's paste takes. The memo keeps
        // 250 of the 251 characters.
        QApplication::clipboard()->setText(QString(251, QLatin1Char('x')));
        QTest::keyClick(j.edtMensagem, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(j.edtMensagem->toPlainText().size(), 255);
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        const QString esperado = QStringLiteral("Pague") + QString(250, QLatin1Char('x'));
        QCOMPARE(linhas(QStringLiteral("select MENSAGEM from MENSGEM_CARNE_VENDAS")), QStringList{esperado});
        // Its id from the fee booklet message's procedure.
        QCOMPARE(valor(QStringLiteral("select ID from MENSGEM_CARNE_VENDAS")),
            valor(QStringLiteral("select gen_id(GEN_MENSAGEM_CARNE_ID, 0) from RDB$DATABASE")));

        // The keys go straight to the window and not through desfecho(), so the earlier message
        // has to be cleared by hand before the next texts are compared.
        dialogs.clear();
        QTest::keyClick(&j, Qt::Key_F2);
        QCOMPARE(dialogs.texts(),
            QStringList{
                QStringLiteral("ATENÇÃO! Não é possível ter mais de duas configurações cadastradas no sistema")});
        // The refused F2 must not leave the window in an editing state, so saving stays
        // unavailable.
        QVERIFY(!j.sbSalvar->isEnabled());

        dialogs.clear();
        QTest::keyClick(&j, Qt::Key_F4);
        j.edtMensagem->clear();
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você deve digitar a mensagem que deseja cadastrar")});
        // The refused save leaves the stored message as it was, although the memo has been
        // emptied.
        QCOMPARE(linhas(QStringLiteral("select MENSAGEM from MENSGEM_CARNE_VENDAS")), QStringList{esperado});
        // Unlike after the refused F2, the edit is still open here, so the user can type a message
        // and save again.
        QVERIFY(j.sbSalvar->isEnabled());
    }
};

// The class with Q_OBJECT is declared in this source and not in a header, so the moc output has to
// be included here, after the class definition it refers to.
BRV_TEST_MAIN(TestVendas)
#include "tst_vendas.moc"
