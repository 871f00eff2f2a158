// The sale receipt and the instalment booklet: the chooser preselects the
// machine's default printer kind, the thermal receipt follows its line table
// to the character and reaches the printer, the laser receipt and the
// booklet are previewed; the finishing windows offer both once the sale is
// stored, and only then.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Data.h"
#include "EscPos.Teste.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Finalizar.Venda.h"
#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "Impressora.Cupom.h"
#include "Interface.Controle.Caixa.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);

// Sale 57: a price of 1.234,50 in three units, and a product whose id and
// price are wider than the receipt's columns; its stored total is not the
// sum of its lines.
void gravarVenda57()
{
    TestDatabase::exec(QStringLiteral(
        "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO, "
        "VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values (57, 12, "
        "'ANA SOUZA', '123.456.789-09', 1851854203.5, 10, 2.5, 999.99, 1, 'PIX', 'Pago', '2025-01-18', '09:15:00')"));
    TestDatabase::exec(
        QStringLiteral("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, "
                       "VALOR_UN, QUANTIDADE, VALOR_TOTAL) values (101, 57, 12, 'ANA SOUZA', 7, 'CANETA AZUL', 1234.5, "
                       "3, 3703.5)"));
    TestDatabase::exec(
        QStringLiteral("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, "
                       "VALOR_UN, QUANTIDADE, VALOR_TOTAL) values (102, 57, 12, 'ANA SOUZA', 1234567, 'LIVRO "
                       "DIDÁTICO', 1234567, 1500, 1851850500)"));
}

const QString kIgual(32, QLatin1Char('='));
const QString kTraco(32, QLatin1Char('-'));

// Sale 57's receipt, line by line.
QStringList cupom57()
{
    return {
        "</zera>",
        "<e>ESCOLA AURORA</e>",
        "11.222.333/0001-81",
        "RUA DAS FLORES CENTRO",
        "<n>TEL (11)3333-4444",
        "CEL (11)98888-7777",
        "WhatsApp(11)97777-6666</n>",
        "<in>CUPOM SEM VALOR FISCAL</in>",
        kIgual,
        "<c>Venda Nº: 57",
        "Cliente: ANA SOUZA",
        "Situação venda: Pago",
        "Forma pgto: PIX</c>",
        kIgual,
        "<n><c>000007 CANETA AZUL",
        "  1.234,50 x        3,000 =     3.703,50</c></n>",
        "<n><c>123456 LIVRO DIDÁTICO",
        "1.234.567, x    1.500,000 = 1.851.850.50</c></n>",
        kTraco,
        "<n> Desconto R$: 10,00",
        " Acréscimo R$: 2,50</n>",
        kTraco,
        "<e>Total R$: 999,99</e>",
        "</corte_total>",
        "",
        "",
        "",
    };
}

QString lerTexto(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// Runs `acao` on each receipt window once it shows, then closes it.
class AoAbrirRecibo
{
public:
    explicit AoAbrirRecibo(std::function<void(TFormSelecionarTipoImpressaoVenda *)> acao)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, acao] {
            auto *r = qobject_cast<TFormSelecionarTipoImpressaoVenda *>(QApplication::activeModalWidget());
            if (!r || r == m_ultimo)
                return;
            m_ultimo = r;
            ++vezes;
            acao(r);
            r->close();
        });
        m_timer.start(10);
    }
    int vezes = 0;

private:
    QTimer m_timer;
    QPointer<TFormSelecionarTipoImpressaoVenda> m_ultimo;
};

QList<OperacoesVendas::Item> itens()
{
    return {OperacoesVendas::Item{7, QStringLiteral("CANETA"), R("3"), 2, R("6"), false},
        OperacoesVendas::Item{8, QStringLiteral("LIVRO"), R("94"), 1, R("94"), false}};
}

} // namespace

class TestReciboVenda : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(QStringLiteral(
            "insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, ESTADO, TELEFONE, "
            "CELULAR, WHATSAPP) values (1, 'ESCOLA AURORA', '11.222.333/0001-81', 'RUA DAS FLORES', 120, 'CENTRO', "
            "'CAMPINAS', 'SP', '(11)3333-4444', '(11)98888-7777', '(11)97777-6666')"));
        gravarVenda57();
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The receipt's lines follow the table: widths 10, 12 and 12 cut what is
    // longer, the product id in 6 digits, the total as stored.
    void linhasDoCupom()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        QCOMPARE(janela.linhasCupom(), cupom57());
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Finalizar venda"));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Selecionar tipo impressão"));

        // No such sale: empty values and 0,00, no item lines.
        TFormSelecionarTipoImpressaoVenda vazia;
        vazia.getCodigoVenda(999);
        mostrar(vazia);
        const QStringList l = vazia.linhasCupom();
        QCOMPARE(l.mid(9, 4), (QStringList{"<c>Venda Nº: ", "Cliente: ", "Situação venda: ", "Forma pgto: </c>"}));
        QCOMPARE(l.mid(14, 4), (QStringList{kTraco, "<n> Desconto R$: 0,00", " Acréscimo R$: 0,00</n>", kTraco}));
        QCOMPARE(l.at(18), QStringLiteral("<e>Total R$: 0,00</e>"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // "Imprimir" sends the receipt to the printer of the settings (here a
    // plain-text printer writing to a file): each line as the table says,
    // twice for two presses; the window stays open.
    void cupomNoArquivo()
    {
        TestProgramDir programa(m_banco);
        // 48 columns: every line of the table fits, none is wrapped.
        programa.config({QStringLiteral(
            "update conf_impressao set Modelo = 0, PaginaDeCodigo = 5, Porta = 'cupom.txt', Colunas = '48'")});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        QVERIFY(janela.rbImpressoraTermica->isChecked());
        janela.btnImprimir->click();
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(janela.isVisible());
        // A plain-text printer drops the tags.
        static const QRegularExpression tag(QStringLiteral("</?(zera|e|n|c|in|corte_total)>"));
        QStringList esperado;
        for (QString linha : cupom57())
            esperado << linha.remove(tag);
        const QStringList impresso = lerTexto(programa.file(QStringLiteral("cupom.txt"))).split(QLatin1Char('\n'));
        QVERIFY2(impresso.size() >= esperado.size(), qPrintable(impresso.join(QLatin1Char('\n'))));
        QCOMPARE(impresso.mid(0, esperado.size()), esperado);
        janela.btnImprimir->click();
        QCOMPARE(lerTexto(programa.file(QStringLiteral("cupom.txt"))).count(QStringLiteral("Venda Nº: 57")), 2);
    }

    // The bytes of an ESC/POS printer read back by a decoder of the public
    // command table: the receipt's own full cut is its one cut, fed to the
    // cutter, after the last line; a long customer name and product wrap
    // within the condensed columns; the accents go in page 850.
    void cupomComoAImpressoraLe_data()
    {
        QTest::addColumn<int>("colunas");
        QTest::newRow("58 mm") << 32;
        QTest::newRow("80 mm") << 48;
    }
    void cupomComoAImpressoraLe()
    {
        QFETCH(int, colunas);
        TestProgramDir programa(m_banco);
        programa.config({QStringLiteral("update conf_impressao set Modelo = 1, PaginaDeCodigo = 5, "
                                        "Porta = 'cupom.txt', Colunas = '%1', LinhasPular = '3', CortarPapel = 1")
                .arg(colunas)});
        TestDatabase::exec(QStringLiteral(
            "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO, "
            "VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values (58, 12, "
            "'MARIA DA CONCEIÇÃO ALBUQUERQUE DE SOUZA E SILVA', '', 12.5, 0, 0, 12.5, 1, 'Cartão de crédito', "
            "'Pago', '2025-01-18', '09:15:00')"));
        TestDatabase::exec(QStringLiteral(
            "insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
            "QUANTIDADE, VALOR_TOTAL) values (103, 58, 12, 'MARIA', 9, 'CADERNO UNIVERSITÁRIO CAPA DURA COM DIVISÓRIAS "
            "COLORIDAS', 12.5, 1, 12.5)"));
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(58);
        mostrar(janela);
        janela.btnImprimir->click();
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.lastText()));

        QFile arquivo(programa.file(QStringLiteral("cupom.txt")));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const EscPos::Cupom cupom = EscPos::ler(arquivo.readAll());
        QVERIFY2(cupom.erro.isEmpty(), qPrintable(cupom.erro));
        QCOMPARE(cupom.cortes, 1);
        QVERIFY(cupom.corteComAvanco);
        QVERIFY(cupom.corteNoInicioDaLinha);
        QVERIFY(!cupom.textoAposCorte);
        QVERIFY(!cupom.paginas.isEmpty());
        for (int p : cupom.paginas)
            QCOMPARE(p, 2);
        for (const EscPos::Linha &l : cupom.linhas)
            QVERIFY2(l.pontos <= colunas * 12, qPrintable(QStringLiteral("%1 pontos: %2").arg(l.pontos).arg(l.texto)));
        const QStringList linhas = EscPos::textos(cupom);
        const QString texto = linhas.join(QLatin1Char(' ')).simplified();
        for (const char *trecho : {"Cliente: MARIA DA CONCEIÇÃO ALBUQUERQUE DE SOUZA E SILVA",
                 "Forma pgto: Cartão de crédito", "Situação venda: Pago",
                 "000009 CADERNO UNIVERSITÁRIO CAPA DURA COM DIVISÓRIAS COLORIDAS", "12,50 x 1,000 = 12,50",
                 "Total R$: 12,50"})
            QVERIFY2(texto.contains(QString::fromUtf8(trecho)), qPrintable(QString::fromUtf8(trecho) + QStringLiteral(" in ") + texto));
        // The line's total stays at the right edge.
        const auto total = std::find_if(
            linhas.begin(), linhas.end(), [](const QString &l) { return l.contains(QStringLiteral(" = ")); });
        QVERIFY(total != linhas.end());
        QVERIFY2(total->endsWith(QStringLiteral("12,50")), qPrintable(*total));
    }

    // Only the exact laser text preselects the laser printer.
    void preSelecao_data()
    {
        QTest::addColumn<QString>("guardado"); // "-": no row
        QTest::addColumn<bool>("laser");
        QTest::newRow("laser") << "Laser Jato de tinta" << true;
        QTest::newRow("lower case") << "laser jato de tinta" << false;
        QTest::newRow("first word") << "Laser" << false;
        QTest::newRow("thermal") << "Térmica" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no row") << "-" << false;
    }
    void preSelecao()
    {
        QFETCH(QString, guardado);
        QFETCH(bool, laser);
        TestProgramDir programa(m_banco);
        if (guardado != QLatin1String("-"))
            programa.config({QStringLiteral("insert into impressora_padrao values ('%1')").arg(guardado)});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        QCOMPARE(janela.rbImpressoraLaser->isChecked(), laser);
        QCOMPARE(janela.rbImpressoraTermica->isChecked(), !laser);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A printer that cannot be reached: the error names it, nothing is
    // printed and the window stays, ready to try again.
    void impressoraInalcancavel_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem"); // its beginning
        QTest::newRow("device") << "/dev/usb/lp9"
                                << "ERRO! Não foi possível abrir a porta da impressora \"/dev/usb/lp9\"";
        QTest::newRow("network") << "TCP:127.0.0.1:1"
                                 << "ERRO! ";
    }
    void impressoraInalcancavel()
    {
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        TestProgramDir programa(m_banco);
        programa.config({QStringLiteral("update conf_impressao set Porta = '%1', ControlePorta = 0").arg(porta)});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        QVERIFY(dialogs.shown.isEmpty());
        janela.btnImprimir->click();
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(mensagem), qPrintable(dialogs.lastText()));
        QVERIFY(dialogs.lastText().contains(porta.section(QLatin1Char(':'), -1)));
        QVERIFY(janela.isVisible());
    }

    // The laser receipt previews the company, the sale and its items.
    void reciboLaser()
    {
        TestProgramDir programa(m_banco);
        programa.config({QStringLiteral("insert into impressora_padrao values ('Laser Jato de tinta')")});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        const QString texto =
            TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, programa.file(QStringLiteral("recibo.pdf")));
        QVERIFY2(!texto.isEmpty(), "no preview");
        for (const char *esperado : {"Recibo de venda", "ESCOLA AURORA", "11.222.333/0001-81",
                 "Telefone: (11)3333-4444 | Celular: (11)98888-7777 | WhatsApp: (11)97777-6666",
                 "Endereço: RUA DAS FLORES, 120, Bairro: CENTRO - CAMPINAS-SP", "Dados da venda", "Venda:", "57",
                 "Cód. Aluno / Cliente:", "ANA SOUZA", "CPF: 123.456.789-09", "18/01/2025", "09:15:00",
                 "R$ 1.851.854.203,50", "R$ 10,00", "R$ 2,50", "R$ 999,99", "PIX", "Pago", "Quantidade de parcelas: 1",
                 "Itens da venda", "Valor unitário", "CANETA AZUL", "R$ 1.234,50", "R$ 3.703,50", "LIVRO DIDÁTICO",
                 "1500", "R$ 1.851.850.500,00", "Página 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        QVERIFY(janela.isVisible());
        QVERIFY(dialogs.texts().isEmpty());
    }

    // Without its template the print is an error naming the file.
    void modeloAusente()
    {
        TestProgramDir programa(m_banco);
        QVERIFY(QFile::remove(programa.file(QStringLiteral("relatorios"))));
        programa.config({QStringLiteral("insert into impressora_padrao values ('Laser Jato de tinta')")});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoVenda janela;
        janela.getCodigoVenda(57);
        mostrar(janela);
        QCOMPARE(
            TestSupport::imprimirEmPdf(janela.btnImprimir, dialogs, programa.file(QStringLiteral("r.pdf"))), QString());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("recibo_venda.rel")), qPrintable(dialogs.lastText()));
        QVERIFY(janela.isVisible());
    }

    // The cash window: F4 does nothing before the sale is stored; once it
    // is, the question offers the receipt (after the commit) and F4 prints
    // it again, each time of the new sale.
    void comprovanteAoFinalizar()
    {
        TestProgramDir programa(m_banco);
        abrirCaixa();
        ScriptedDialogs dialogs;
        QStringList vistos;
        AoAbrirRecibo recibo([&vistos](TFormSelecionarTipoImpressaoVenda *r) { vistos << r->linhasCupom().at(9); });
        TFormFinalizarVenda j;
        j.nomeCliente(QString()).itens(itens()).valorVenda(R("100"));
        mostrar(j);
        QCOMPARE(j.sbImprimirComprovante->text(), QStringLiteral("Imprimir comprovante"));
        QTest::keyClick(&j, Qt::Key_F4);
        QTest::qWait(50);
        QCOMPARE(recibo.vezes, 0);

        // The question comes after the commit: asked inside the transaction,
        // it would fail the test.
        dialogs.answers.enqueue(true);
        QTest::keyClick(&j, Qt::Key_F2);
        QCOMPARE(
            dialogs.texts(), (QStringList{"Operação realizada com sucesso!!!", "Deseja imprimir o recibo da venda?"}));
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(recibo.vezes, 1);
        QTest::keyClick(&j, Qt::Key_F4);
        QTRY_COMPARE(recibo.vezes, 2);
        QCOMPARE(vistos, (QStringList{"<c>Venda Nº: 58", "<c>Venda Nº: 58"}));
        QCOMPARE(j.codigoVenda(), 58);
    }

    // The instalment window's booklet: nothing before the sale is stored,
    // then one slip per instalment with the company and the message.
    void carneAoFinalizar()
    {
        TestProgramDir programa(m_banco);
        abrirCaixa();
        TestDatabase::exec(QStringLiteral(
            "insert into MENSGEM_CARNE_VENDAS (ID, MENSAGEM) values (1, 'PAGUE EM DIA E GANHE BRINDES')"));
        ScriptedDialogs dialogs;
        TFormFinalizarVendaParcelada j;
        j.nomeCliente(QStringLiteral("ANA SOUZA")).codigoAluno(12).itens(itens()).valorVenda(R("100"));
        mostrar(j);
        const QString pdf = programa.file(QStringLiteral("carne.pdf"));
        QCOMPARE(j.sbImprimirCarne->text(), QStringLiteral("Imprimir carnê"));
        QCOMPARE(TestSupport::imprimirEmPdf(j.sbImprimirCarne, dialogs, pdf), QString());

        j.edtQtdeParcelas->setText(QStringLiteral("3"));
        j.edtTotalParcelas->setText(QStringLiteral("33,3333"));
        j.edtVencimento->setText(QStringLiteral("31/01/2025"));
        dialogs.answers.enqueue(false);
        j.sbFinalizar->click();
        QCOMPARE(j.StatusVendas(), QStringLiteral("finalizada"));
        const QString texto = TestSupport::imprimirEmPdf(j.sbImprimirCarne, dialogs, pdf);
        QVERIFY2(!texto.isEmpty(), "no preview");
        for (const char *esperado : {"ESCOLA AURORA", "CNPJ: 11.222.333/0001-81", "Cliente: ANA SOUZA", "Venda: 58",
                 "31/01/2025", "28/02/2025", "28/03/2025", "R$ 33,33", "PAGUE EM DIA E GANHE BRINDES", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // Three slips, each in its two parts.
        QCOMPARE(texto.count(QStringLiteral("Vencimento: ")), 6);
        for (const char *parcela : {"Parcela: 1", "Parcela: 2", "Parcela: 3"})
            QCOMPARE(texto.count(QString::fromLatin1(parcela)), 2);
        QVERIFY(!texto.contains(QStringLiteral("Venda: 57")));

        // Without its template: an error naming the file.
        QVERIFY(QFile::remove(programa.file(QStringLiteral("relatorios"))));
        dialogs.clear();
        QCOMPARE(TestSupport::imprimirEmPdf(j.sbImprimirCarne, dialogs, pdf), QString());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("carne_vendas.rel")), qPrintable(dialogs.lastText()));
        QVERIFY(j.isVisible());
    }

private:
    void abrirCaixa()
    {
        TestDatabase::exec(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, "
                                          "QUANTIDADE_MINIMA, VENDER_COM_EST_BAIXO) values (7, 'CANETA', 3, 100, 1, "
                                          "'Nao')"));
        TestDatabase::exec(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, "
                                          "QUANTIDADE_MINIMA, VENDER_COM_EST_BAIXO) values (8, 'LIVRO', 94, 10, 0, "
                                          "'Nao')"));
        TestDatabase::exec(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'PIX')"));
        // Sale ids continue after the fixture's sale 57.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_VENDAS_PRODUTOS_ID restart with 57"));
        TesteVendas::abrirCaixa(HOJE);
    }

    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestReciboVenda, 1366, 768)
#include "tst_recibo_venda.moc"
