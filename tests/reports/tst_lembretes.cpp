// Reminders of overdue fees sent from the overdue windows, driven as a user:
// the message a guardian receives for two instalments (tags, amounts due
// today, a PIX code that reads back), the record and its log line kept
// together, the right, the same instalment not offered twice a day, those
// without WhatsApp listed apart, the progress and the stop, each row's last
// reminder in the grid, and the PIX code of a row copied to the clipboard.
#include "Aplicacao.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "DataSet.h"
#include "Direitos.h"
#include "Form.Cadastro.Mensagem.Lembrete.h"
#include "Form.Enviar.Lembretes.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Form.Relatorio.Mensalidades.Responsavel.h"
#include "GridModel.h"
#include "Lembretes.Mensalidades.h"
#include "Lembretes.Quadro.h"
#include "Mensagem.Lembrete.h"
#include "Money.h"
#include "Pix.Codigo.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QDate kHoje(2025, 3, 10);
const QString kChave = QStringLiteral("financeiro@escola.com.br");

void executar(const QString &sql, const QVariantHash &p = {}) { SqlDataSet::execute(sql, p); }
QVariant valor(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p); }

void aluno(int id, const char *nome, const char *whatsapp = "")
{
    executar(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, WHATSAPP) values (:i, :n, :w)"),
        {{"i", id}, {"n", QString::fromUtf8(nome)}, {"w", QString::fromLatin1(whatsapp)}});
}

void responsavel(int id, int aluno, const char *nome, const char *whatsapp, const char *telefone = "")
{
    executar(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME, WHATSAPP, TELEFONE) "
                            "values (:i, :a, :n, :w, :t)"),
        {{"i", id}, {"a", aluno}, {"n", QString::fromUtf8(nome)}, {"w", QString::fromLatin1(whatsapp)},
            {"t", QString::fromLatin1(telefone)}});
}

void mensalidade(int id, int aluno, const char *nome, const QString &valorParcela, int numero, int diasAtraso)
{
    executar(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, "
                            "VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                            "values (:id, :a, :n, :a, 12, :v, :p, :d, 'Nao')"),
        {{"id", id}, {"a", aluno}, {"n", QString::fromUtf8(nome)},
            {"v", QVariant::fromValue(Money::fromString(valorParcela))}, {"p", numero},
            {"d", kHoje.addDays(-diasAtraso)}});
}

// The employee signed in with the overdue report and, unless told, the
// right to send reminders.
void entrar(const QVariant &lembretes = QStringLiteral("SIM"))
{
    executar(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    executar(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                            "REL_MENSALIDADES_ATRASADAS, FIN_ENVIAR_LEMBRETES) select ID, 3, 'ANA', 'SIM', :l "
                            "from SP_GEN_ACESSO_RECURSOS_ID"),
        {{"l", lembretes}});
    Sessao::entrar(3, QStringLiteral("ANA"));
    Sessao::definirDireitos(TAcessoFuncionario::carregar(3));
}

void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// Ctrl+click on the grid's rows holding those instalments.
void escolher(TFormRelatorioQuadro &j, const QList<int> &ids)
{
    DataSet *ds = j.DataSource1->dataSet();
    ds->fetchAll();
    const int coluna = ds->fieldByName(QStringLiteral("ID")).index();
    for (int r = 0; r < ds->fetchedCount(); ++r)
        if (ids.contains(ds->rowValue(r, coluna).toInt())) {
            const QRect ret = j.DBGrid1->visualRect(j.DBGrid1->model()->index(r, 0));
            QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, Qt::ControlModifier, ret.center());
        }
}

// Presses "Enviar lembretes" and, once the sending window is up, hands it to
// `usar` and closes it. False when no sending window came up.
bool enviar(TLembretesQuadro &l, const std::function<void(TFormEnviarLembretes &)> &usar)
{
    bool visto = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *w = qobject_cast<TFormEnviarLembretes *>(QApplication::activeModalWidget());
        if (!w || visto)
            return;
        visto = true;
        usar(*w);
        w->close();
    });
    espera.start(10);
    QTest::mouseClick(l.sbEnviarLembretes, Qt::LeftButton);
    return visto;
}

QString texto(const QString &url)
{
    return QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
}

int lembretes() { return valor(QStringLiteral("select count(*) from LEMBRETES_MENSALIDADES")).toInt(); }

const QString kUltimoLembrete = QStringLiteral("Último lembrete");

// The grid's column of that caption (-1: none).
int colunaDaGrade(const QTableView &g, const QString &legenda)
{
    for (int c = 0; c < g.model()->columnCount(); ++c)
        if (g.model()->headerData(c, Qt::Horizontal).toString() == legenda)
            return c;
    return -1;
}

// What the grid shows in the "Último lembrete" column, by instalment.
QMap<int, QString> ultimosNaGrade(TFormRelatorioQuadro &j)
{
    QMap<int, QString> vistos;
    auto *modelo = qobject_cast<GridModel *>(j.DBGrid1->model());
    const int coluna = colunaDaGrade(*j.DBGrid1, kUltimoLembrete);
    if (!modelo || coluna < 0)
        return vistos;
    DataSet *ds = modelo->dataSet();
    const int id = ds->fieldByName(QStringLiteral("ID")).index();
    for (int r = 0; r < modelo->rowCount(); ++r)
        vistos.insert(ds->rowValue(r, id).toInt(), modelo->index(r, coluna).data().toString());
    return vistos;
}

} // namespace

class TestLembretes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        executar(QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO, PIX_PAGAMENTO) "
                                "values (1, 2, 10, :k)"),
            {{"k", kChave}});
        executar(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CIDADE) "
                                "values (1, 'Escola São João', 'São Paulo')"));
        aluno(7, "MARIA DA SILVA");
        responsavel(1, 7, "JOANA DA SILVA", "(11)98888-7777");
        aluno(8, "PEDRO SOUZA");
        responsavel(2, 8, "CARLOS SOUZA", "", "(11)3333-4444");
        aluno(9, "LIA COSTA", "(21)95555-4444"); // no guardian: she answers herself
        // 9 days late: one period, 1210,35 x 1,02 + 10 = 1244,557; 65 days:
        // two periods, 150 x 1,04 + 10.
        mensalidade(1, 7, "MARIA DA SILVA", QStringLiteral("1210.35"), 3, 9);
        mensalidade(2, 7, "MARIA DA SILVA", QStringLiteral("150"), 4, 65);
        mensalidade(3, 8, "PEDRO SOUZA", QStringLiteral("100"), 1, 5);
        mensalidade(4, 9, "LIA COSTA", QStringLiteral("200"), 2, 3);
        entrar();
    }
    void cleanup()
    {
        SegundoPlano::aguardar();
        Clock::pin({});
        m_programa.reset();
    }

    // Two instalments of one guardian make one message: every tag filled,
    // the amounts due today as "R$ 1.244,56", and each PIX code reads back
    // with its instalment and its amount. The conversation opens on the
    // guardian's number with that text; both windows send alike.
    void mensagemDeDuasParcelasDeUmResponsavel_data()
    {
        QTest::addColumn<bool>("porResponsavel");
        QTest::newRow("Mensalidades atrasadas") << false;
        QTest::newRow("por responsável") << true;
    }
    void mensagemDeDuasParcelasDeUmResponsavel()
    {
        QFETCH(bool, porResponsavel);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        std::unique_ptr<TFormRelatorioQuadro> j;
        TLembretesQuadro *l = nullptr;
        if (porResponsavel) {
            auto *r = new TFormRelatorioMensalidadesResponsavel;
            l = r->lembretes;
            j.reset(r);
        } else {
            auto *a = new TFormRelatorioMensalidadesAtrasadas;
            a->selecionarMensalidadesHoje();
            l = a->lembretes;
            j.reset(a);
        }
        mostrar(*j);
        escolher(*j, {1, 2});
        QString mensagem, progresso;
        QVERIFY(enviar(*l, [&](TFormEnviarLembretes &e) {
            QCOMPARE(e.lblProgresso->text(), QStringLiteral("0 de 1"));
            mensagem = e.edtMensagem->toPlainText();
            QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton);
            progresso = e.lblProgresso->text();
            QVERIFY(!e.sbAbrirConversa->isEnabled());
        }));
        QCOMPARE(progresso, QStringLiteral("1 de 1"));
        QVERIFY2(mensagem.startsWith(QStringLiteral("Olá, JOANA DA SILVA! ")), qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QStringLiteral("mensalidade(s) de MARIA DA SILVA:")), qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QStringLiteral("Parcela 3/12, vencida em 01/03/2025, valor para pagamento hoje: "
                                                  "R$ 1.244,56")),
            qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QStringLiteral("Parcela 4/12, vencida em 04/01/2025, valor para pagamento hoje: "
                                                  "R$ 166,00")),
            qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QStringLiteral("Total para hoje: R$ 1.410,56.")), qPrintable(mensagem));
        QVERIFY2(!mensagem.contains(QLatin1Char('[')), qPrintable(mensagem));
        // The codes, one per instalment, in the order of the lines.
        static const QRegularExpression linhaPix(QStringLiteral("^PIX copia e cola: (.+)$"),
            QRegularExpression::MultilineOption);
        QStringList codigos;
        for (auto it = linhaPix.globalMatch(mensagem); it.hasNext();)
            codigos << it.next().captured(1);
        QCOMPARE(codigos.size(), 2);
        // Instalment 1 is "Parcela 3/12", instalment 2 "Parcela 4/12"; each
        // window lists them in its own order.
        QList<QPair<QString, QString>> esperados{{"1", "1244.56"}, {"2", "166.00"}};
        if (mensagem.indexOf(QStringLiteral("Parcela 4/12")) < mensagem.indexOf(QStringLiteral("Parcela 3/12")))
            std::swap(esperados[0], esperados[1]);
        for (int i = 0; i < 2; ++i) {
            QString erro;
            const std::optional<Pix::Cobranca> c = Pix::ler(codigos.at(i), &erro);
            QVERIFY2(c, qPrintable(erro));
            QCOMPARE(c->txid, esperados.at(i).first);
            QCOMPARE(c->valor.roundedToCents().toDecimalString().left(esperados.at(i).second.size()),
                esperados.at(i).second);
            QCOMPARE(c->chave, kChave);
            QCOMPARE(c->nome, QStringLiteral("ESCOLA SAO JOAO"));
            QCOMPARE(c->cidade, QStringLiteral("SAO PAULO"));
        }
        QCOMPARE(shell.opened.size(), 1);
        QVERIFY2(shell.opened.first().startsWith(QStringLiteral("whatsapp://send?phone=11988887777&text=")),
            qPrintable(shell.opened.first()));
        QCOMPARE(texto(shell.opened.first()), mensagem);
        QCOMPARE(lembretes(), 2);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The reminder's rows and its log line are written by one transaction;
    // when the log line cannot be written, no row stays and no
    // conversation opens.
    void registroELinhaDoLogNumaTransacao()
    {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        escolher(j, {1, 2});
        QVERIFY(enviar(*j.lembretes, [](TFormEnviarLembretes &e) { QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton); }));
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select ID_MENSALIDADE, ID_RESPONSAVEL, RESPONSAVEL, DATA_HORA, ID_FUNCIONARIO, "
                                 "NOME_FUNCIONARIO, CANAL, CONTATO, RDB$RECORD_VERSION as TRANSACAO "
                                 "from LEMBRETES_MENSALIDADES order by ID_MENSALIDADE"));
        ds.open();
        QStringList vistas;
        QSet<qint64> transacoes;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList l;
            for (const char *c : {"ID_MENSALIDADE", "ID_RESPONSAVEL", "RESPONSAVEL", "ID_FUNCIONARIO",
                     "NOME_FUNCIONARIO", "CANAL", "CONTATO"})
                l << ds.fieldByName(QString::fromLatin1(c)).asString();
            l << ds.fieldByName(QStringLiteral("DATA_HORA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
            vistas << l.join(QLatin1Char('|'));
            transacoes.insert(ds.fieldByName(QStringLiteral("TRANSACAO")).asString().toLongLong());
        }
        ds.close();
        QCOMPARE(vistas,
            (QStringList{"1|1|JOANA DA SILVA|3|ANA|WhatsApp|(11)98888-7777|10/03/2025 09:30",
                "2|1|JOANA DA SILVA|3|ANA|WhatsApp|(11)98888-7777|10/03/2025 09:30"}));
        QCOMPARE(valor(QStringLiteral("select count(*) from LOG_EVENTOS")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("select OPERACAO from LOG_EVENTOS")).toString(),
            QStringLiteral("Enviou lembrete por WhatsApp a JOANA DA SILVA das parcelas 1, 2"));
        transacoes.insert(valor(QStringLiteral("select RDB$RECORD_VERSION from LOG_EVENTOS")).toLongLong());
        QCOMPARE(transacoes.size(), 1);

        // The log refuses its line: the whole reminder goes back.
        executar(QStringLiteral("create exception E_SEM_LOG 'sem log'"));
        executar(QStringLiteral("create trigger T_SEM_LOG for LOG_EVENTOS before insert as begin "
                                "exception E_SEM_LOG; end"));
        escolher(j, {1, 2}); // unchosen
        escolher(j, {4});
        int enviados = -1;
        QVERIFY(enviar(*j.lembretes, [&](TFormEnviarLembretes &e) {
            QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton);
            enviados = e.enviados();
        }));
        QCOMPARE(enviados, 0);
        QCOMPARE(lembretes(), 2);
        QCOMPARE(shell.opened.size(), 1);
        QVERIFY(!dialogs.shown.isEmpty());
    }

    // Without the right, whatever the row holds, nothing is sent.
    void direitoRecusado_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("semColuna");
        QTest::newRow("sem a coluna") << QVariant() << true;
        QTest::newRow("vazio") << QVariant() << false;
        QTest::newRow("NAO") << QVariant(QStringLiteral("NAO")) << false;
        QTest::newRow("sim") << QVariant(QStringLiteral("sim")) << false;
    }
    void direitoRecusado()
    {
        QFETCH(QVariant, valor);
        QFETCH(bool, semColuna);
        entrar(valor);
        if (semColuna) {
            // Rights read from a database that does not have the column yet.
            DireitosAcesso d;
            d.definir(QStringLiteral("REL_MENSALIDADES_ATRASADAS"), QStringLiteral("SIM"));
            Sessao::definirDireitos(d);
        }
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        escolher(j, {1});
        QVERIFY(!enviar(*j.lembretes, [](TFormEnviarLembretes &) { }));
        QCOMPARE(dialogs.texts(), QStringList{AvisosAcesso::recursoDoSistema});
        QCOMPARE(lembretes(), 0);
        QVERIFY(shell.opened.isEmpty());
    }

    // An instalment reminded today is offered again only when asked; the
    // next day it is offered without a question.
    void mesmoDiaSoQuandoPedido()
    {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        escolher(j, {1});
        QVERIFY(enviar(*j.lembretes, [](TFormEnviarLembretes &e) { QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton); }));
        QCOMPARE(j.lembretes->lblUltimoLembrete->text(), QStringLiteral("Último lembrete: 10/03/2025 09:30"));
        // 1 again with 4: "no" leaves 1 out; only 4 is offered.
        escolher(j, {4});
        // In the grid's order: the oldest due date first.
        QCOMPARE(j.lembretes->parcelasEscolhidas(), (QList<int>{1, 4}));
        dialogs.answers.enqueue(false);
        QStringList nomes;
        QVERIFY(enviar(*j.lembretes, [&](TFormEnviarLembretes &e) {
            nomes << e.lblDestinatario->text();
            QCOMPARE(e.total(), 1);
        }));
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("1 parcela(s) já receberam lembrete hoje. Deseja enviar o lembrete novamente "
                                       "para elas?")});
        QCOMPARE(nomes, QStringList{QStringLiteral("Próximo: LIA COSTA ((21)95555-4444)")});
        QCOMPARE(lembretes(), 1); // nothing new: the window was closed before "Abrir conversa"
        // "yes": both guardians are offered.
        dialogs.clear();
        dialogs.answers.enqueue(true);
        int total = 0;
        QVERIFY(enviar(*j.lembretes, [&](TFormEnviarLembretes &e) { total = e.total(); }));
        QCOMPARE(total, 2);
        // Only 1 chosen and "no": nothing left to send.
        escolher(j, {4});
        dialogs.clear();
        dialogs.answers.enqueue(false);
        QVERIFY(!enviar(*j.lembretes, [](TFormEnviarLembretes &) { }));
        QCOMPARE(dialogs.texts().last(), QStringLiteral("ATENÇÃO! Todas as parcelas selecionadas já receberam lembrete hoje"));
        // The next day: no question.
        Clock::pin(QDateTime(kHoje.addDays(1), QTime(8, 0)));
        dialogs.clear();
        QVERIFY(enviar(*j.lembretes, [&](TFormEnviarLembretes &e) { total = e.total(); }));
        QCOMPARE(total, 1);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Every listed row at once: one conversation per guardian with a
    // number, one at a time with its progress, "Parar" keeps what was
    // sent; the guardian without WhatsApp is listed apart with the phone.
    void todasAsParcelasComProgressoEParada()
    {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        j.lembretes->cbTodasParcelas->setChecked(true);
        QStringList progresso, semWhatsApp;
        QVERIFY(enviar(*j.lembretes, [&](TFormEnviarLembretes &e) {
            QVERIFY(e.screen()->availableGeometry().contains(e.frameGeometry()));
            QCOMPARE(e.edtMensagem->accessibleName(), QStringLiteral("Mensagem"));
            QCOMPARE(e.grdSemWhatsApp->accessibleName(), QStringLiteral("Sem WhatsApp: ligar"));
            progresso << e.lblProgresso->text();
            QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton);
            progresso << e.lblProgresso->text();
            for (int r = 0; r < e.grdSemWhatsApp->rowCount(); ++r)
                semWhatsApp << QStringList{e.grdSemWhatsApp->item(r, 0)->text(), e.grdSemWhatsApp->item(r, 1)->text(),
                                   e.grdSemWhatsApp->item(r, 2)->text()}
                                   .join(QLatin1Char('|'));
            QTest::mouseClick(e.sbParar, Qt::LeftButton);
        }));
        QCOMPARE(progresso, (QStringList{"0 de 2", "1 de 2"}));
        QCOMPARE(semWhatsApp, QStringList{QStringLiteral("CARLOS SOUZA|(11)3333-4444|3 (PEDRO SOUZA)")});
        QCOMPARE(shell.opened.size(), 1);
        // The grid lists the oldest due date first: JOANA DA SILVA's two
        // instalments were sent; LIA COSTA, who answers for herself, waits.
        QCOMPARE(valor(QStringLiteral("select list(ID_MENSALIDADE || '|' || coalesce(ID_RESPONSAVEL, 0), ' ') from "
                                      "(select * from LEMBRETES_MENSALIDADES order by ID_MENSALIDADE)"))
                     .toString(),
            QStringLiteral("1|1 2|1"));
        QVERIFY2(shell.opened.first().startsWith(QStringLiteral("whatsapp://send?phone=11988887777&text=")),
            qPrintable(shell.opened.first()));
        // The one who answers for herself is reached on her own number.
        const QList<LembretesMensalidades::Destinatario> d = LembretesMensalidades::destinatarios({4});
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first().idResponsavel, 0);
        QCOMPARE(d.first().nome, QStringLiteral("LIA COSTA"));
        QVERIFY(d.first().temWhatsApp());
    }

    // Each overdue window's "Último lembrete" column: the latest reminder of
    // each row as "dd/MM/yyyy HH:mm", blank for a row never reminded; the
    // rows just sent show their new date as soon as the sending window
    // closes, still chosen; the caption and the dates are in sight, whole.
    void ultimoLembreteNaGrade_data()
    {
        QTest::addColumn<bool>("porResponsavel");
        QTest::newRow("Mensalidades atrasadas") << false;
        QTest::newRow("por responsável") << true;
    }
    void ultimoLembreteNaGrade()
    {
        QFETCH(bool, porResponsavel);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // Instalment 1 was reminded three days ago, in the afternoon.
        Clock::pin(QDateTime(kHoje.addDays(-3), QTime(16, 45)));
        LembretesMensalidades::registrar({.idResponsavel = 1, .responsavel = QStringLiteral("JOANA DA SILVA"),
            .contato = QStringLiteral("(11)98888-7777"), .parcelas = {1}});
        Clock::pin(QDateTime(kHoje, QTime(9, 30)));
        std::unique_ptr<TFormRelatorioQuadro> j;
        TLembretesQuadro *l = nullptr;
        if (porResponsavel) {
            auto *r = new TFormRelatorioMensalidadesResponsavel;
            l = r->lembretes;
            j.reset(r);
        } else {
            auto *a = new TFormRelatorioMensalidadesAtrasadas;
            a->selecionarMensalidadesHoje();
            l = a->lembretes;
            j.reset(a);
        }
        mostrar(*j);
        QCOMPARE(ultimosNaGrade(*j), (QMap<int, QString>{{1, "07/03/2025 16:45"}, {2, ""}, {3, ""}, {4, ""}}));

        // 1 again and 4, whose guardians have WhatsApp: two conversations.
        escolher(*j, {1, 4});
        int enviados = 0;
        QVERIFY(enviar(*l, [&](TFormEnviarLembretes &e) {
            QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton);
            QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton);
            enviados = e.enviados();
        }));
        QCOMPARE(enviados, 2);
        QCOMPARE(ultimosNaGrade(*j),
            (QMap<int, QString>{{1, "10/03/2025 09:30"}, {2, ""}, {3, ""}, {4, "10/03/2025 09:30"}}));
        QCOMPARE(l->parcelasEscolhidas(), (QList<int>{1, 4}));
        QVERIFY(dialogs.shown.isEmpty());
        // The label tells the current row's, as the column does.
        const QString atual = ultimosNaGrade(*j).value(j->DataSource1->dataSet()->fieldByName(QStringLiteral("ID")).asInteger());
        QCOMPARE(l->lblUltimoLembrete->text(),
            QStringLiteral("Último lembrete: ") + (atual.isEmpty() ? QStringLiteral("nenhum") : atual));

        // A key column: in sight without scrolling, caption and dates whole.
        QTableView *g = j->DBGrid1;
        const int coluna = colunaDaGrade(*g, kUltimoLembrete);
        QVERIFY(coluna >= 0);
        const QHeaderView *h = g->horizontalHeader();
        const int margem = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        const int largura = h->sectionSize(coluna);
        QVERIFY(h->sectionViewportPosition(coluna) >= 0);
        QVERIFY2(h->sectionViewportPosition(coluna) + largura <= g->viewport()->width(),
            qPrintable(QStringLiteral("%1+%2 > %3")
                           .arg(h->sectionViewportPosition(coluna))
                           .arg(largura)
                           .arg(g->viewport()->width())));
        QVERIFY(h->fontMetrics().horizontalAdvance(kUltimoLembrete) + 2 * margem <= largura);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            QVERIFY(g->sizeHintForIndex(g->model()->index(r, coluna)).width() <= largura);

        // Its title sorts by it: the rows never reminded first, then by date.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(coluna) + largura / 2, h->height() / 2));
        QList<QDateTime> ordem;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            ordem << QDateTime::fromString(g->model()->index(r, coluna).data().toString(), QStringLiteral("dd/MM/yyyy HH:mm"));
        QCOMPARE(ordem.size(), 4);
        QVERIFY(!ordem.at(0).isValid() && !ordem.at(1).isValid());
        QCOMPARE(ordem.at(2), QDateTime(kHoje, QTime(9, 30)));
        QCOMPARE(ordem.at(3), QDateTime(kHoje, QTime(9, 30)));
    }

    // "Copiar código PIX": the current row's code for the amount due today,
    // on the clipboard, and a notice; without a key, a warning and nothing.
    void copiarCodigoPix()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        QApplication::clipboard()->clear();
        escolher(j, {1});
        QTest::mouseClick(j.lembretes->sbCopiarPix, Qt::LeftButton);
        const std::optional<Pix::Cobranca> c = Pix::ler(QApplication::clipboard()->text());
        QVERIFY2(c, qPrintable(QApplication::clipboard()->text()));
        QCOMPARE(c->txid, QStringLiteral("1"));
        QCOMPARE(c->valor.toBrl(), QStringLiteral("R$ 1.244,56"));
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("Código PIX da parcela 1 copiado para a área de transferência, com o valor de "
                                       "hoje: R$ 1.244,56")});
        executar(QStringLiteral("update CONFIGURAR_MENSALIDADES set PIX_PAGAMENTO = null"));
        QApplication::clipboard()->clear();
        dialogs.clear();
        QTest::mouseClick(j.lembretes->sbCopiarPix, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Informe a chave PIX na configuração de mensalidades para gerar o código")});
    }

    // The school's text from its register: "Novo" starts from the
    // program's own, the saved text is what the guardian receives, "&" and
    // "#" included (they would end or cut the link were they not encoded).
    void textoDaEscola()
    {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        {
            TFormMensagemLembrete registro;
            mostrar(registro);
            QTest::keyClick(&registro, Qt::Key_F2);
            QCOMPARE(registro.edtMensagem->toPlainText(), MensagemLembrete::padrao());
            registro.edtMensagem->setPlainText(
                QStringLiteral("Caro(a) [RESPONSAVEL] & família:[PARCELAS] #[PARCELA] [VALOR];[/PARCELAS] total [TOTAL]"));
            QTest::keyClick(&registro, Qt::Key_F3);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        }
        dialogs.clear();
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        mostrar(j);
        escolher(j, {1, 2});
        QVERIFY(enviar(*j.lembretes, [](TFormEnviarLembretes &e) { QTest::mouseClick(e.sbAbrirConversa, Qt::LeftButton); }));
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(texto(shell.opened.first()),
            QStringLiteral("Caro(a) JOANA DA SILVA & família: #3/12 R$ 1.244,56; #4/12 R$ 166,00; total R$ 1.410,56"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The text's rules on their own: outside the block an instalment's tag
    // lists them all (a student's name once); without a PIX key the line of
    // the code goes, and a line that also holds other tags stays.
    void composicao_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("comPix");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem bloco") << "[RESPONSAVEL]: [ALUNO], parcelas [PARCELA] de [VENCIMENTO], [VALOR]; [TOTAL]"
                                   << true
                                   << "JOANA: ANA e JOÃO, parcelas 3/12, 4/12 e 1/6 de 01/03/2025, 04/01/2025 e "
                                      "05/03/2025, R$ 10,00, R$ 10,00 e R$ 0,01; R$ 20,01";
        QTest::newRow("sem chave") << "[PARCELAS]\n[PARCELA]\nPIX: [PIX]\n[/PARCELAS]\nfim" << false
                                   << "3/12\n4/12\n1/6\nfim";
        QTest::newRow("com chave") << "[PARCELAS]\nPIX: [PIX]\n[/PARCELAS]" << true << "PIX: c1\nPIX: c2\nPIX: c3";
        QTest::newRow("linha com outra tag") << "[PARCELAS]\n[PARCELA] [PIX]\n[/PARCELAS]" << false
                                             << "3/12 \n4/12 \n1/6";
    }
    void composicao()
    {
        QFETCH(QString, modelo);
        QFETCH(bool, comPix);
        QFETCH(QString, mensagem);
        QList<MensagemLembrete::Parcela> parcelas{
            {1, QStringLiteral("ANA"), 3, 12, QDate(2025, 3, 1), Money::fromInt(10), QStringLiteral("c1")},
            {2, QStringLiteral("ANA"), 4, 12, QDate(2025, 1, 4), Money::fromInt(10), QStringLiteral("c2")},
            {3, QStringLiteral("JOÃO"), 1, 6, QDate(2025, 3, 5), Money::fromUnits(100), QStringLiteral("c3")}};
        if (!comPix)
            for (MensagemLembrete::Parcela &p : parcelas)
                p.pix.clear();
        QCOMPARE(MensagemLembrete::compor(modelo, QStringLiteral("JOANA"), parcelas), mensagem);
    }

private:
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestLembretes, 1366, 768)
#include "tst_lembretes.moc"
