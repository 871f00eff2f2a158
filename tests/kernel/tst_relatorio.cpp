// The report engine: templates rendered to PDF over real datasets, read back
// with pdftotext and, for barcodes, decoded from the page pictures.
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Relatorio.Barras.h"
#include "Relatorio.Documento.h"
#include "Relatorio.Visualizar.h"
#include "Relatorio.h"
#include "TestSupport.h"
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString modeloTeste(const QString &nome)
{
    return QStringLiteral(BRENVALDOR_SOURCE_DIR "/tests/kernel/relatorios/") + nome;
}

QString lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(caminho));
    return QString::fromUtf8(f.readAll());
}

QString executar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        qFatal("%s failed", qPrintable(programa));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text, pages separated by form feeds, laid out as on the page.
QString textoPdf(const QString &pdf)
{
    return executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int paginasPdf(const QString &pdf)
{
    const QString info = executar(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every barcode zbarimg reads on one page, as "TYPE:data".
QStringList codigosNaPagina(const QString &pdf, int pagina, const QString &pasta)
{
    const QString prefixo = pasta + QStringLiteral("/pagina");
    executar(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), pdf,
            prefixo});
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), prefixo + QStringLiteral(".png")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Money dinheiroDoTexto(QString t)
{
    t.remove(QStringLiteral("R$ ")).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Money::fromString(t);
}

QByteArray logotipoPng()
{
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(QColor(20, 90, 200));
    QPainter p(&img);
    p.fillRect(40, 30, 160, 60, Qt::yellow);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

void linhaMem(MemDataSet &ds, const QVariantList &valores)
{
    ds.append();
    for (int i = 0; i < valores.size(); ++i)
        ds.field(i).setValue(valores.at(i));
    ds.post();
}

} // namespace

class TestRelatorio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Instalments of a few rooms in a real database table.
    struct Parcela
    {
        int id;
        QString aluno;
        QString sala;
        Money valor;
        QDate vencimento;
    };
    QList<Parcela> criarParcelas(int quantidade)
    {
        TestDatabase::exec(QStringLiteral("create table PARCELAS_TESTE (ID integer not null primary key, ID_MATRICULA "
                                          "integer, NOME_ALUNO varchar(60), "
                                          "SALA varchar(30), VALOR_PARCELA numeric(18,4), DATA_VENCIMENTO date, "
                                          "QUANTIDADE_PARCELAS integer, NUMERO_PARCELA integer)"));
        QList<Parcela> parcelas;
        const QStringList salas{QStringLiteral("AZUL"), QStringLiteral("VERDE"), QStringLiteral("ROXA")};
        for (int id = 1; id <= quantidade; ++id) {
            const Parcela p{id, QStringLiteral("ALUNO %1").arg(id, 3, 10, QLatin1Char('0')), salas.at(id % 3),
                Money::fromUnits(9500000 + qint64(id) * 73155), QDate(2024, 1, 10).addMonths(id % 12)};
            SqlDataSet::execute(QStringLiteral("insert into PARCELAS_TESTE values (:id, :m, :n, :s, :v, :d, 12, :np)"),
                {{QStringLiteral("id"), p.id}, {QStringLiteral("m"), 40 + id % 2}, {QStringLiteral("n"), p.aluno},
                    {QStringLiteral("s"), p.sala}, {QStringLiteral("v"), QVariant::fromValue(p.valor)},
                    {QStringLiteral("d"), p.vencimento}, {QStringLiteral("np"), (id - 1) % 12 + 1}});
            parcelas << p;
        }
        return parcelas;
    }

private slots:
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))); }

    // Every template the program ships states A4 and is laid out on it, and
    // so are the word-processor templates; a template that names no paper
    // gets A4 too, in the PDF as well.
    void a4EmTodoModelo()
    {
        const QDir pasta(QStringLiteral(BRENVALDOR_SOURCE_DIR "/relatorios"));
        const QStringList modelos = pasta.entryList({QStringLiteral("*.rel")}, QDir::Files);
        QVERIFY(modelos.size() > 50);
        static const QRegularExpression papel(QStringLiteral("^relatorio\\b.*\\bpapel=A4\\b"),
            QRegularExpression::MultilineOption);
        for (const QString &nome : modelos) {
            QVERIFY2(lerArquivo(pasta.filePath(nome)).contains(papel), qPrintable(nome + QStringLiteral(": no papel=A4")));
            const QPageLayout pagina = Relatorio::doArquivo(pasta.filePath(nome)).preparar()->layoutPagina();
            QVERIFY2(pagina.pageSize().id() == QPageSize::A4, qPrintable(nome));
        }
        for (const char *docx : {"certificado", "contrato"}) {
            const QString xml = lerArquivo(
                QStringLiteral(BRENVALDOR_SOURCE_DIR "/modelos/%1/word/document.xml").arg(QLatin1String(docx)));
            // 210 x 297 mm in twentieths of a point.
            QVERIFY2(xml.contains(QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>")), docx);
        }

        Relatorio semPapel = Relatorio::doTexto(QStringLiteral("relatorio titulo=\"Sem papel\"\n"
                                                               "banda titulo altura=10\n"
                                                               "    texto 0 0 100 10 \"Sem papel\"\n"),
            QStringLiteral("sem_papel.rel"));
        QCOMPARE(semPapel.preparar()->layoutPagina().pageSize().id(), QPageSize::A4);
        const QString pdf = m_tmp.filePath(QStringLiteral("sem_papel.pdf"));
        semPapel.exportarPdf(pdf);
        const QString info = executar(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
            qPrintable(info));
    }
    void cleanup()
    {
        Clock::pin(QDateTime());
        AppPaths::setProgramDir(QString());
    }

    // Groups, group totals, page totals across page breaks, the summary, page
    // numbers, the dataset's order and a title reading another dataset's
    // current row, over a real Firebird table.
    void listaComGruposETotaisPorPagina()
    {
        TestDatabase::fresh();
        const QList<Parcela> parcelas = criarParcelas(130);
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from PARCELAS_TESTE"));
        ds.open();
        ds.setIndexFieldNames(QStringLiteral("SALA;NOME_ALUNO:D"));
        ds.setRecNo(7);
        const QVariant idAtual = ds.fieldByName(QStringLiteral("ID")).value();
        MemDataSet empresa;
        empresa.addField(QStringLiteral("NOME_FANTASIA"), FieldType::String, 60);
        empresa.createDataSet();
        linhaMem(empresa, {QStringLiteral("ESCOLA PRIMEIRA")});
        linhaMem(empresa, {QStringLiteral("ESCOLA SEGUNDA")});
        empresa.setRecNo(2);

        Relatorio r = Relatorio::doArquivo(modeloTeste(QStringLiteral("lista_parcelas.rel")));
        r.vincular(QStringLiteral("frxDB_Parcelas"), &ds).vincular(QStringLiteral("frxDB_Empresa"), &empresa);
        const QString pdf = m_tmp.filePath(QStringLiteral("lista.pdf"));
        r.exportarPdf(pdf);

        // The caller's rows stay where they were.
        QCOMPARE(ds.recNo(), 7);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).value(), idAtual);
        QCOMPARE(empresa.recNo(), 2);

        const int total = paginasPdf(pdf);
        QVERIFY2(total >= 3, "the list must span several pages");
        const QStringList paginas = textoPdf(pdf).split(QLatin1Char('\f'));
        QVERIFY(paginas.first().contains(QStringLiteral("Escola: ESCOLA SEGUNDA")));
        QVERIFY(!paginas.first().contains(QStringLiteral("ESCOLA PRIMEIRA")));
        QVERIFY(paginas.first().contains(QStringLiteral("Emitido em 05/03/2024 às 14:30")));

        static const QRegularExpression linha(
            QStringLiteral("^\\s*(\\d+)\\s+(ALUNO \\d+)\\s+(\\d\\d/\\d\\d/\\d{4})\\s+(R\\$ [\\d.]+,\\d\\d)\\s*$"),
            QRegularExpression::MultilineOption);
        static const QRegularExpression totalPagina(QStringLiteral("Total da página: (R\\$ [\\d.]+,\\d\\d)"));
        QList<int> idsImpressos;
        for (int i = 0; i < total; ++i) {
            const QString &pg = paginas.at(i);
            QVERIFY2(pg.contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(total)), qPrintable(pg));
            Money soma;
            for (auto it = linha.globalMatch(pg); it.hasNext();) {
                const auto m = it.next();
                const Parcela &p = parcelas.at(m.captured(1).toInt() - 1);
                QCOMPARE(m.captured(2), p.aluno);
                QCOMPARE(m.captured(3), p.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
                QCOMPARE(m.captured(4), p.valor.toBrl());
                soma += p.valor;
                idsImpressos << p.id;
            }
            const auto t = totalPagina.match(pg);
            QVERIFY2(t.hasMatch(), qPrintable(pg));
            QCOMPARE(dinheiroDoTexto(t.captured(1)), soma.roundedToCents());
            // A page that continues a room repeats its header first.
            if (i > 0) {
                const int sala = int(pg.indexOf(QStringLiteral("Sala: ")));
                const int primeira = int(linha.match(pg).capturedStart());
                QVERIFY2(sala >= 0 && (primeira < 0 || sala < primeira), qPrintable(pg));
            }
        }

        // Every row once, in the dataset's own order.
        QList<int> ordem;
        for (int i = 0; i < ds.recordCount(); ++i)
            ordem << ds.rowValue(i, ds.fieldByName(QStringLiteral("ID")).index()).toInt();
        QCOMPARE(idsImpressos, ordem);

        const QString tudo = paginas.join(QLatin1Char('\n'));
        static const QRegularExpression totalSala(
            QStringLiteral("Total da sala (\\S+): (\\d+) parcelas, (R\\$ [\\d.]+,\\d\\d)"));
        int salas = 0;
        Money geral;
        for (auto it = totalSala.globalMatch(tudo); it.hasNext(); ++salas) {
            const auto m = it.next();
            Money soma;
            int n = 0;
            for (const Parcela &p : parcelas)
                if (p.sala == m.captured(1)) {
                    soma += p.valor;
                    ++n;
                }
            QCOMPARE(m.captured(2).toInt(), n);
            QCOMPARE(m.captured(3), soma.toBrl());
            geral += soma;
        }
        QCOMPARE(salas, 3);
        QVERIFY2(
            tudo.contains(QStringLiteral("Total geral: 130 parcelas, ") + geral.toBrl()), qPrintable(paginas.last()));
    }

    // How values are written: field defaults and the named and pattern formats.
    void formatosDeValores()
    {
        MemDataSet v;
        v.addField(QStringLiteral("DINHEIRO"), FieldType::Money);
        v.addField(QStringLiteral("NEGATIVO"), FieldType::Money);
        v.addField(QStringLiteral("INTEIRO"), FieldType::Integer);
        v.addField(QStringLiteral("REAL"), FieldType::Float);
        v.addField(QStringLiteral("DATA"), FieldType::Date);
        v.addField(QStringLiteral("MOMENTO"), FieldType::DateTime);
        v.addField(QStringLiteral("TEXTO"), FieldType::String, 60);
        v.addField(QStringLiteral("NULO"), FieldType::Money);
        v.createDataSet();
        linhaMem(v,
            {QVariant::fromValue(Money::fromString(QStringLiteral("1234567.8951"))),
                QVariant::fromValue(Money::fromString(QStringLiteral("-1500.255"))), 42, 3.14159, QDate(2024, 3, 5),
                QDateTime(QDate(2024, 3, 5), QTime(9, 7, 0)), QStringLiteral("Ação & Cia"), QVariant()});

        const QList<QPair<QString, QString>> casos{
            {QStringLiteral("[frxDB_V.DINHEIRO]"), QStringLiteral("R$ 1.234.567,90")},
            {QStringLiteral("[frxDB_V.DINHEIRO:valor]"), QStringLiteral("1.234.567,90")},
            {QStringLiteral("[frxDB_V.DINHEIRO:#,##0.000]"), QStringLiteral("1.234.567,895")},
            {QStringLiteral("[frxDB_V.DINHEIRO:0]"), QStringLiteral("1234568")},
            {QStringLiteral("[frxDB_V.NEGATIVO]"), QStringLiteral("-R$ 1.500,26")},
            {QStringLiteral("[frxDB_V.NEGATIVO:#,##0.00]"), QStringLiteral("-1.500,26")},
            {QStringLiteral("[frxDB_V.INTEIRO:000000]"), QStringLiteral("000042")},
            {QStringLiteral("[frxDB_V.INTEIRO:moeda]"), QStringLiteral("R$ 42,00")},
            {QStringLiteral("[frxDB_V.REAL:0.00 %]"), QStringLiteral("3,14 %")},
            {QStringLiteral("[frxDB_V.DATA]"), QStringLiteral("05/03/2024")},
            {QStringLiteral("[frxDB_V.DATA:dd 'de' MMMM 'de' yyyy]"), QStringLiteral("05 de março de 2024")},
            {QStringLiteral("[frxDB_V.MOMENTO:hh:mm]"), QStringLiteral("09:07")},
            {QStringLiteral("[frxDB_V.MOMENTO]"), QStringLiteral("05/03/2024 09:07:00")},
            {QStringLiteral("<[frxDB_V.TEXTO]> [[sic]]"), QStringLiteral("<Ação & Cia> [sic]")},
            {QStringLiteral("X[frxDB_V.NULO]Y"), QStringLiteral("XY")},
            {QStringLiteral("[DATA:dd/MM/yy] [HORA]"), QStringLiteral("05/03/24 14:30:15")},
        };
        QString modelo = QStringLiteral("relatorio fonte=\"Arial,9\"\nbanda titulo altura=%1\n").arg(casos.size() * 7);
        for (int i = 0; i < casos.size(); ++i)
            modelo += QStringLiteral("    texto 0 %1 190 6 \"C%2=%3\"\n")
                          .arg(i * 7)
                          .arg(i)
                          .arg(QString(casos.at(i).first).replace(QLatin1Char('"'), QStringLiteral("\\\"")));
        Relatorio r = Relatorio::doTexto(modelo, QStringLiteral("formatos.rel"));
        r.vincular(QStringLiteral("frxDB_V"), &v);
        const QString pdf = m_tmp.filePath(QStringLiteral("formatos.pdf"));
        r.exportarPdf(pdf);
        const QStringList linhas = textoPdf(pdf).split(QLatin1Char('\n'));
        for (int i = 0; i < casos.size(); ++i) {
            const QString esperado = QStringLiteral("C%1=%2").arg(i).arg(casos.at(i).second);
            bool achou = false;
            for (const QString &l : linhas)
                achou = achou || l.trimmed() == esperado;
            QVERIFY2(achou, qPrintable(casos.at(i).first + QStringLiteral(" should print ") + esperado));
        }
    }

    // A stretching band grows with its wrapped text and pushes the next rows down.
    void textoLongoEsticaABanda()
    {
        MemDataSet obs;
        obs.addField(QStringLiteral("ID"), FieldType::Integer);
        obs.addField(QStringLiteral("OBS"), FieldType::Memo);
        obs.createDataSet();
        const QString longo =
            QStringLiteral("Observação longa que não cabe numa linha só e precisa quebrar em várias linhas. ")
                .repeated(8);
        for (int i = 1; i <= 30; ++i)
            linhaMem(obs, {i, longo + QStringLiteral("FIM%1").arg(i)});
        const QString modelo = QStringLiteral("banda dados altura=11 dados=frxDB_Obs esticar\n"
                                              "    texto 0 0 20 6 \"[frxDB_Obs.ID]\"\n"
                                              "    texto 20 0 170 6 \"[frxDB_Obs.OBS]\" esticar moldura=todas\n"
                                              "    texto 20 6 170 5 \"depois [frxDB_Obs.ID]\"\n");
        Relatorio r = Relatorio::doTexto(modelo, QStringLiteral("esticar.rel"));
        r.vincular(QStringLiteral("frxDB_Obs"), &obs);
        auto doc = r.preparar();
        QVERIFY2(doc->totalPaginas() >= 4, "30 rows of seven lines need four pages (two if they did not grow)");
        const QString pdf = m_tmp.filePath(QStringLiteral("esticar.pdf"));
        r.exportarPdf(pdf);
        const QString texto = textoPdf(pdf);
        // The line under each text comes after all of its text.
        int anterior = -1;
        for (int i = 1; i <= 30; ++i) {
            const int fim = int(texto.indexOf(QStringLiteral("FIM%1").arg(i)));
            const int depois = int(texto.indexOf(QRegularExpression(QStringLiteral("depois %1\\b").arg(i))));
            QVERIFY2(fim > anterior && depois > fim, qPrintable(QStringLiteral("row %1").arg(i)));
            anterior = depois;
        }
    }

    // A word longer than its box (a payment code) stays inside it whole with
    // quebrar=qualquer: broken across lines, every character on the page.
    // Word wrap alone leaves it running off the page's edge.
    void palavraLongaQuebraEmQualquerPonto()
    {
        MemDataSet codigos;
        codigos.addField(QStringLiteral("CODIGO"), FieldType::Memo);
        codigos.createDataSet();
        QString palavra;
        for (int i = 0; i < 160; ++i)
            palavra += QChar(u'A' + i % 26);
        palavra += QStringLiteral("FIM");
        linhaMem(codigos, {palavra});
        for (const auto &[quebra, inteira] : {std::pair{"qualquer", true}, std::pair{"sim", false}}) {
            const QString modelo = QStringLiteral("banda dados altura=40 dados=frxDB_Codigos\n"
                                                  "    texto 150 0 40 40 \"[frxDB_Codigos.CODIGO]\" valinhar=topo "
                                                  "quebrar=%1\n")
                                       .arg(QString::fromLatin1(quebra));
            Relatorio r = Relatorio::doTexto(modelo, QStringLiteral("quebra.rel"));
            r.vincular(QStringLiteral("frxDB_Codigos"), &codigos);
            const QString pdf = m_tmp.filePath(QStringLiteral("quebra-%1.pdf").arg(QString::fromLatin1(quebra)));
            r.exportarPdf(pdf);
            const QString texto = textoPdf(pdf).remove(QRegularExpression(QStringLiteral("\\s")));
            QCOMPARE(texto.contains(palavra), inteira);
        }
    }

    // The booklet: several master bands, a picture from a field, Code 128,
    // EAN-13 and QR codes that a reader decodes back.
    void carneComCodigosImagemEVariasBandas()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg (Debian package zbar-tools) is needed to read the barcodes back");
        TestDatabase::fresh();
        criarParcelas(6);
        SqlDataSet parcelas;
        parcelas.setSQL(QStringLiteral("select * from PARCELAS_TESTE order by ID"));
        parcelas.open();

        MemDataSet empresa;
        empresa.addField(QStringLiteral("NOME_FANTASIA"), FieldType::String, 60);
        empresa.addField(QStringLiteral("CNPJ"), FieldType::String, 20);
        empresa.addField(QStringLiteral("TELEFONE"), FieldType::String, 20);
        empresa.addField(QStringLiteral("CELULAR"), FieldType::String, 20);
        empresa.addField(QStringLiteral("LOGO"), FieldType::Blob);
        empresa.createDataSet();
        linhaMem(empresa,
            {QStringLiteral("ESCOLA MODELO"), QStringLiteral("12.345.678/0001-90"), QStringLiteral("(11)3333-4444"),
                QStringLiteral("(11)98888-7777"), logotipoPng()});
        MemDataSet juros;
        juros.addField(QStringLiteral("MENSAGEM"), FieldType::String, 255);
        juros.createDataSet();
        linhaMem(juros, {QStringLiteral("Multa por atraso de R$2, Juros por atraso de 1%")});
        MemDataSet pix;
        pix.addField(QStringLiteral("PIX_PAGAMENTO"), FieldType::String, 100);
        pix.createDataSet();
        linhaMem(pix, {QStringLiteral("pix@escolamodelo.com.br")});
        MemDataSet matricula;
        matricula.addField(QStringLiteral("ID"), FieldType::Integer);
        matricula.addField(QStringLiteral("PACOTE"), FieldType::String, 100);
        matricula.addField(QStringLiteral("VALOR_TOTAL"), FieldType::Money);
        matricula.addField(QStringLiteral("CODIGO_PRODUTO"), FieldType::String, 13);
        matricula.createDataSet();
        linhaMem(matricula,
            {41, QStringLiteral("INGLÊS COMPLETO"), QVariant::fromValue(Money::fromInt(1890)),
                QStringLiteral("789123456789")});

        Relatorio r = Relatorio::doArquivo(modeloTeste(QStringLiteral("carne.rel")));
        r.vincular(QStringLiteral("frxDB_ImprimirMensalidades"), &parcelas)
            .vincular(QStringLiteral("frxDB_Empresa"), &empresa)
            .vincular(QStringLiteral("frxDB_ConfigJuros"), &juros)
            .vincular(QStringLiteral("frxDB_PIX"), &pix)
            .vincular(QStringLiteral("frxDB_Matricula"), &matricula);
        const QString pdf = m_tmp.filePath(QStringLiteral("carne.pdf"));
        r.exportarPdf(pdf);

        QCOMPARE(paginasPdf(pdf), 2); // four instalments a page, then the summary
        const QString texto = textoPdf(pdf);
        for (int id = 1; id <= 6; ++id)
            QVERIFY(texto.contains(QStringLiteral("Aluno: ALUNO %1").arg(id, 3, 10, QLatin1Char('0'))));
        QVERIFY(texto.contains(QStringLiteral("Curso / Pacote: INGLÊS COMPLETO")));
        QVERIFY(texto.contains(QStringLiteral("Multa por atraso de R$2, Juros por atraso de 1%")));
        QVERIFY(texto.contains(QStringLiteral("Valor total: R$ 1.890,00")));
        QVERIFY(texto.indexOf(QStringLiteral("Resumo da matrícula")) > texto.indexOf(QStringLiteral("ALUNO 006")));
        const QString imagens = executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY2(imagens.count(QStringLiteral("image")) >= 1, qPrintable(imagens));

        QStringList primeira = codigosNaPagina(pdf, 1, m_tmp.path());
        primeira.sort();
        QCOMPARE(primeira,
            (QStringList{QStringLiteral("CODE-128:000001"), QStringLiteral("CODE-128:000002"),
                QStringLiteral("CODE-128:000003"), QStringLiteral("CODE-128:000004"),
                QStringLiteral("QR-Code:pix@escolamodelo.com.br"), QStringLiteral("QR-Code:pix@escolamodelo.com.br"),
                QStringLiteral("QR-Code:pix@escolamodelo.com.br"), QStringLiteral("QR-Code:pix@escolamodelo.com.br")}));
        QStringList segunda = codigosNaPagina(pdf, 2, m_tmp.path());
        segunda.sort();
        QCOMPARE(segunda,
            (QStringList{QStringLiteral("CODE-128:000005"), QStringLiteral("CODE-128:000006"),
                QStringLiteral("CODE-128:MAT-000041/2024"), QStringLiteral("EAN-13:7891234567895"),
                QStringLiteral("QR-Code:pix@escolamodelo.com.br"), QStringLiteral("QR-Code:pix@escolamodelo.com.br")}));

        // Without the PIX dataset (the renegotiation's booklet) there is no QR.
        r.vincular(QStringLiteral("frxDB_PIX"), nullptr);
        r.exportarPdf(pdf);
        for (const QString &codigo : codigosNaPagina(pdf, 1, m_tmp.path()))
            QVERIFY2(codigo.startsWith(QStringLiteral("CODE-128:")), qPrintable(codigo));
    }

    void ean13()
    {
        const QList<QPair<QString, QString>> casos{{QStringLiteral("400638133393"), QStringLiteral("4006381333931")},
            {QStringLiteral("978020137962"), QStringLiteral("9780201379624")},
            {QStringLiteral("5901234123457"), QStringLiteral("5901234123457")},
            {QStringLiteral("5901234123458"), QString()}, // wrong check digit
            {QStringLiteral("59012341234"), QString()}, {QStringLiteral("59012341234A"), QString()}};
        for (const auto &[entrada, esperado] : casos) {
            QCOMPARE(relatorio::barras::ean13Texto(entrada), esperado);
            QCOMPARE(relatorio::barras::ean13(entrada).size(), esperado.isEmpty() ? size_t(0) : size_t(95));
        }
        QVERIFY(relatorio::barras::code128(QStringLiteral("ação")).empty());
    }

    void modeloAusenteOuIlegivel()
    {
        QTemporaryDir programa;
        AppPaths::setProgramDir(programa.path());
        const QString esperado = programa.path() + QStringLiteral("/relatorios/turmas.rel");
        try {
            Relatorio r(QStringLiteral("turmas"));
            QFAIL("a missing template must raise an error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Modelo de relatório não encontrado: \"%1\"").arg(esperado));
        }
        QDir().mkpath(programa.filePath(QStringLiteral("relatorios/pasta.rel")));
        QVERIFY_THROWS_EXCEPTION(Exception, Relatorio(QStringLiteral("pasta")));
        QFile latin(programa.filePath(QStringLiteral("relatorios/latin1.rel")));
        QVERIFY(latin.open(QIODevice::WriteOnly));
        latin.write("banda titulo altura=10\n    texto 0 0 10 10 \"Relat\xf3rio\"\n");
        latin.close();
        try {
            Relatorio r(QStringLiteral("latin1"));
            QFAIL("a template not in UTF-8 must raise an error");
        } catch (const Exception &e) {
            QVERIFY2(
                e.message().contains(QStringLiteral("latin1.rel")) && e.message().contains(QStringLiteral("UTF-8")),
                qPrintable(e.message()));
        }
        // A field the template names must be in the bound dataset.
        MemDataSet ds;
        ds.addField(QStringLiteral("NOME"), FieldType::String, 10);
        ds.createDataSet();
        Relatorio r = Relatorio::doTexto(
            QStringLiteral("banda dados altura=5 dados=frxDB_X\n    texto 0 0 50 5 \"[frxDB_X.NOEM]\"\n"),
            QStringLiteral("campo.rel"));
        r.vincular(QStringLiteral("frxDB_X"), &ds);
        try {
            r.exportarPdf(m_tmp.filePath(QStringLiteral("campo.pdf")));
            QFAIL("an unknown field must raise an error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(),
                QStringLiteral("O campo \"NOEM\" não existe no conjunto de dados \"frxDB_X\" (modelo \"campo.rel\")"));
        }
        const QString semPasta = programa.filePath(QStringLiteral("nao/existe/saida.pdf"));
        try {
            Relatorio::doTexto(QStringLiteral("banda titulo altura=5\n"), QStringLiteral("titulo.rel"))
                .exportarPdf(semPasta);
            QFAIL("a PDF that cannot be written must raise an error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! Não foi possível gravar o arquivo PDF \"%1\".").arg(semPasta));
        }
    }

    void modelosMalFormados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        const QString b = QStringLiteral("banda titulo altura=10\n");
        QTest::newRow("vazio") << QString() << QStringLiteral("não tem nenhuma banda");
        QTest::newRow("aspas") << b + QStringLiteral("    texto 0 0 10 5 \"sem fim\n")
                               << QStringLiteral("linha 2: aspas não fechadas");
        QTest::newRow("banda") << QStringLiteral("banda rodape altura=5\n")
                               << QStringLiteral("linha 1: tipo de banda desconhecido");
        QTest::newRow("altura") << QStringLiteral("banda titulo\n") << QStringLiteral("precisa de altura");
        QTest::newRow("colchete") << b + QStringLiteral("    texto 0 0 10 5 \"[frxDB_X.NOME\"\n")
                                  << QStringLiteral("\"[\" sem \"]\"");
        QTest::newRow("expressao") << b + QStringLiteral("    texto 0 0 10 5 \"[AGORA]\"\n")
                                   << QStringLiteral("expressão desconhecida: [AGORA]");
        QTest::newRow("formato") << b + QStringLiteral("    texto 0 0 10 5 \"[DATA:abc]\"\n")
                                 << QStringLiteral("formato desconhecido");
        QTest::newRow("medidas") << b + QStringLiteral("    texto 0 0 10\n") << QStringLiteral("quatro medidas");
        QTest::newRow("numero") << b + QStringLiteral("    texto 0 0 abc 5\n") << QStringLiteral("deve ser um número");
        QTest::newRow("objeto solto") << QStringLiteral("texto 0 0 10 5\n")
                                      << QStringLiteral("esperava \"relatorio\" ou \"banda\"");
        QTest::newRow("opcao") << b + QStringLiteral("    linha 0 0 10 0 fonte=Arial\n")
                               << QStringLiteral("opção desconhecida para linha");
        QTest::newRow("alta demais") << QStringLiteral("banda titulo altura=500\n") << QStringLiteral("a página só");
        QTest::newRow("duas vezes") << b + b << QStringLiteral("banda titulo repetida");
        QTest::newRow("grupo sem dados") << QStringLiteral(
            "banda cabecalho_grupo altura=5 grupo=frxDB_X.A\nbanda resumo altura=5\n")
                                         << QStringLiteral("cabeçalho sem a sua banda de dados");
        QTest::newRow("rodape sem grupo")
            << QStringLiteral("banda dados altura=5 dados=frxDB_X\nbanda rodape_grupo altura=5\n")
            << QStringLiteral("rodape_grupo sem cabecalho_grupo");
        QTest::newRow("total sem dados") << b + QStringLiteral("    texto 0 0 10 5 \"[SOMA(frxDB_Y.VALOR)]\"\n")
                                         << QStringLiteral("\"frxDB_Y\", que não tem banda de dados");
        QTest::newRow("imagem") << b + QStringLiteral("    imagem 0 0 10 5 arquivo=nada.png\n")
                                << QStringLiteral("imagem não encontrada");
        QTest::newRow("controle") << b + QStringLiteral("    texto 0 0 10 5 \"a\x01b\"\n")
                                  << QStringLiteral("caractere de controle");
    }

    void modelosMalFormados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        try {
            Relatorio::doTexto(texto, QStringLiteral("quebrado.rel"), m_tmp.path());
            QFAIL("a malformed template must raise an error");
        } catch (const Exception &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Modelo de relatório inválido \"quebrado.rel\"")),
                qPrintable(e.message()));
            QVERIFY2(e.message().contains(mensagem), qPrintable(e.message()));
        }
    }

    // Random damage to real templates gives either a template that renders or
    // an Exception naming the file: never a crash or another kind of error.
    void modelosDanificadosNuncaDerrubam()
    {
        MemDataSet ds;
        for (const char *nome : {"ID", "QUANTIDADE_PARCELAS", "NUMERO_PARCELA", "ID_MATRICULA"})
            ds.addField(QString::fromLatin1(nome), FieldType::Integer);
        for (const char *nome : {"NOME_ALUNO", "SALA", "NOME_FANTASIA", "CNPJ", "TELEFONE", "CELULAR", "MENSAGEM",
                 "PIX_PAGAMENTO", "PACOTE", "CODIGO_PRODUTO"})
            ds.addField(QString::fromLatin1(nome), FieldType::String, 60);
        ds.addField(QStringLiteral("VALOR_PARCELA"), FieldType::Money);
        ds.addField(QStringLiteral("VALOR_TOTAL"), FieldType::Money);
        ds.addField(QStringLiteral("DATA_VENCIMENTO"), FieldType::Date);
        ds.addField(QStringLiteral("LOGO"), FieldType::Blob);
        ds.createDataSet();
        for (int i = 0; i < 40; ++i)
            linhaMem(ds,
                {i, 12, i % 12, 7, QStringLiteral("ALUNO %1").arg(i), QStringLiteral("SALA %1").arg(i / 10),
                    QStringLiteral("ESCOLA"), QString(), QString(), QString(), QStringLiteral("msg"),
                    QStringLiteral("pix"), QStringLiteral("P"), QStringLiteral("789123456789"),
                    QVariant::fromValue(Money::fromInt(i)), QVariant::fromValue(Money::fromInt(10)),
                    QDate(2024, 1, 1).addDays(i), logotipoPng()});
        const QStringList originais{lerArquivo(modeloTeste(QStringLiteral("lista_parcelas.rel"))),
            lerArquivo(modeloTeste(QStringLiteral("carne.rel")))};
        const QString especiais = QStringLiteral("[]\"=#,.:()\t\n-09xX ç\x01");
        QRandomGenerator aleatorio(20240305);
        int validos = 0, recusados = 0;
        for (int caso = 0; caso < 400; ++caso) {
            QString t = originais.at(caso % 2);
            const int danos = 1 + int(aleatorio.bounded(3));
            for (int d = 0; d < danos && !t.isEmpty(); ++d) {
                const int pos = int(aleatorio.bounded(int(t.size())));
                switch (aleatorio.bounded(5)) {
                case 0:
                    t.remove(pos, 1 + int(aleatorio.bounded(12)));
                    break;
                case 1:
                    t.insert(pos, especiais.at(int(aleatorio.bounded(int(especiais.size())))));
                    break;
                case 2:
                    t.truncate(pos);
                    break;
                case 3: {
                    QStringList linhas = t.split(QLatin1Char('\n'));
                    const int l = int(aleatorio.bounded(int(linhas.size())));
                    linhas.insert(int(aleatorio.bounded(int(linhas.size()))), linhas.at(l));
                    t = linhas.join(QLatin1Char('\n'));
                    break;
                }
                default:
                    t[pos] = QChar(ushort(aleatorio.bounded(0x20, 0x250)));
                    break;
                }
            }
            try {
                Relatorio r = Relatorio::doTexto(t, QStringLiteral("danificado.rel"), m_tmp.path());
                for (const char *nome : {"frxDB_Parcelas", "frxDB_Empresa", "frxDB_ImprimirMensalidades",
                         "frxDB_ConfigJuros", "frxDB_PIX", "frxDB_Matricula"})
                    r.vincular(QString::fromLatin1(nome), &ds);
                auto doc = r.preparar();
                doc->imagemPagina(0, 20);
                QVERIFY(doc->totalPaginas() >= 1);
                ++validos;
            } catch (const Exception &e) {
                QVERIFY2(e.message().contains(QStringLiteral("danificado.rel")), qPrintable(e.message()));
                ++recusados;
            }
        }
        QVERIFY(validos > 20 && recusados > 20);
    }

    // The preview shows the first page of a long report before the rest is
    // laid out, pages through it and saves the PDF chosen in the dialog.
    void visualizacaoPaginaSobDemanda()
    {
        ScriptedDialogs dialogs;
        MemDataSet lista;
        lista.addField(QStringLiteral("ID"), FieldType::Integer);
        lista.addField(QStringLiteral("NOME"), FieldType::String, 40);
        lista.createDataSet();
        for (int i = 1; i <= 20000; ++i)
            linhaMem(lista, {i, QStringLiteral("NOME %1").arg(i)});
        Relatorio r = Relatorio::doTexto(QStringLiteral("relatorio titulo=\"Lista longa\"\n"
                                                        "banda dados altura=5 dados=frxDB_Lista\n"
                                                        "    texto 0 0 30 5 \"[frxDB_Lista.ID]\"\n"
                                                        "    texto 30 0 100 5 \"[frxDB_Lista.NOME]\"\n"
                                                        "banda rodape_pagina altura=6\n"
                                                        "    texto 0 0 190 6 \"Página [PAGINA]\" alinhar=direita\n"),
            QStringLiteral("lista.rel"));
        r.vincular(QStringLiteral("frxDB_Lista"), &lista);
        auto doc = r.preparar();
        RelatorioVisualizacao janela(*doc, r.titulo());
        QVERIFY(!doc->completo());
        QVERIFY(doc->paginasProntas() < 5);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Visualizar: Lista longa"));
        const auto *total = janela.findChild<QLabel *>(QStringLiteral("lblTotalPaginas"));
        QVERIFY(total->text().contains(QStringLiteral("…")));
        QVERIFY(!janela.findChild<QLabel *>(QStringLiteral("lblPagina"))->pixmap().isNull());
        janela.show();
        QTRY_VERIFY_WITH_TIMEOUT(doc->completo(), 60000);
        const int paginas = doc->totalPaginas();
        QCOMPARE(paginas, (20000 + 53) / 54);
        QCOMPARE(total->text(), QStringLiteral(" de %1 ").arg(paginas));
        janela.findChild<QAction *>(QStringLiteral("acUltima"))->trigger();
        QCOMPARE(janela.findChild<QSpinBox *>(QStringLiteral("spPagina"))->value(), paginas);
        QVERIFY(!janela.findChild<QAction *>(QStringLiteral("acProxima"))->isEnabled());

        dialogs.files.enqueue(m_tmp.filePath(QStringLiteral("visualizada")));
        janela.findChild<QAction *>(QStringLiteral("acExportarPdf"))->trigger();
        QCOMPARE(dialogs.fileFilters, QStringList{QStringLiteral("Arquivo PDF (*.pdf)")});
        const QString pdf = m_tmp.filePath(QStringLiteral("visualizada.pdf"));
        QCOMPARE(paginasPdf(pdf), paginas);
        QVERIFY(textoPdf(pdf).contains(QStringLiteral("NOME 20000")));
    }

    void imprimirSemImpressoraPadrao()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        Relatorio r = Relatorio::doTexto(
            QStringLiteral("relatorio titulo=\"Turmas\"\nbanda titulo altura=10\n"), QStringLiteral("turmas.rel"));
        try {
            r.imprimir();
            QFAIL("printing without a printer must raise an error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(),
                QStringLiteral(
                    "ERRO! Nenhuma impressora padrão está configurada para imprimir o relatório \"Turmas\"."));
        }
    }
};

BRV_TEST_MAIN(TestRelatorio)
#include "tst_relatorio.moc"
