// The .xlsx writer read back by openpyxl: each kind of column as the
// spreadsheet takes it, and the sheet's name as a spreadsheet allows it.
#include "Aplicacao.h"
#include "Errors.h"
#include "Planilha.h"
#include "Planilha.Teste.h"
#include "TestSupport.h"
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

class TestPlanilha : public QObject
{
    Q_OBJECT
private slots:
    // At most 31 characters, none of []:*?/\, no apostrophe at either end,
    // never empty.
    void nomeDaFolha_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("folha");
        QTest::newRow("simples") << "Cadastro de professores" << "Cadastro de professores";
        QTest::newRow("longo") << "Relatório de matrículas trancadas por mês e ano"
                               << "Relatório de matrículas trancad";
        QTest::newRow("proibidos") << "Entradas / saídas [2025]: *?\\" << "Entradas saídas 2025";
        QTest::newRow("apóstrofos") << "'Turma'" << "Turma";
        QTest::newRow("vazio") << "" << "Planilha";
        QTest::newRow("só proibidos") << "[]:*?/\\" << "Planilha";
    }
    void nomeDaFolha()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, folha);
        QCOMPARE(Planilha::nomeFolha(titulo), folha);
        QVERIFY(Planilha::nomeFolha(titulo).size() <= 31);
    }

    // Every kind of column, as openpyxl reads its cells: value, type and
    // number format; a text of digits stays text with its zeros.
    void cadaTipoDeColuna()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("tipos.xlsx"));
        using T = Planilha::Tipo;
        Planilha::Conteudo c;
        c.titulo = QStringLiteral("Relatório de matrículas trancadas por mês e ano");
        c.cabecalho = {"Texto", "Número", "Dinheiro", "Valor", "Data", "Data e hora", "Hora", "Automático"};
        c.tipos = {T::Texto, T::Numero, T::Dinheiro, T::Valor, T::Data, T::DataHora, T::Hora, T::Automatico};
        c.linhas << QVariantList{QStringLiteral("007"), 42, 1234.5, 0.25, QDate(2024, 2, 29),
            QDateTime(QDate(2025, 3, 10), QTime(14, 30, 15)), QTime(9, 5, 0), 3};
        c.linhas << QVariantList{QStringLiteral("AÇÃO É"), QVariant(), -10.0, QVariant(), QVariant(), QVariant(),
            QVariant(), QStringLiteral("texto")};
        Planilha::gravar(arquivo, c);

        const PlanilhaLida::Planilha p = PlanilhaLida::ler(arquivo);
        QVERIFY2(p.erro.isEmpty(), qPrintable(p.erro));
        QCOMPARE(p.folhas, QStringList{QStringLiteral("Relatório de matrículas trancad")});
        QCOMPARE(PlanilhaLida::cabecalho(p), c.cabecalho);
        QCOMPARE(p.linhas.size(), 3);
        struct Caso
        {
            int linha, coluna;
            QVariant valor;
            const char *tipo;
            const char *formato;
        };
        const Caso casos[] = {
            {1, 0, QStringLiteral("007"), "str", "@"},
            {1, 1, 42, "int", "General"},
            {1, 2, 1234.5, "float", "\"R$\" #,##0.00"},
            {1, 3, 0.25, "float", "#,##0.00"},
            {1, 4, QStringLiteral("2024-02-29T00:00:00"), "datetime", "dd/mm/yyyy"},
            {1, 5, QStringLiteral("2025-03-10T14:30:15"), "datetime", "dd/mm/yyyy hh:mm:ss"},
            {1, 6, QStringLiteral("09:05:00"), "time", "hh:mm:ss"},
            {1, 7, 3, "int", "General"},
            {2, 0, QStringLiteral("AÇÃO É"), "str", "@"},
            {2, 1, QVariant(), "NoneType", "General"},
            {2, 2, -10, "int", "\"R$\" #,##0.00"},
            {2, 7, QStringLiteral("texto"), "str", "General"},
        };
        for (const Caso &caso : casos) {
            const PlanilhaLida::Celula &celula = p.linhas.at(caso.linha).at(caso.coluna);
            const QString onde = QStringLiteral("%1,%2: %3").arg(caso.linha).arg(caso.coluna).arg(celula.valor.toString());
            QVERIFY2(caso.valor.isValid() ? celula.valor == caso.valor : celula.valor.isNull(), qPrintable(onde));
            QVERIFY2(celula.tipo == QLatin1String(caso.tipo), qPrintable(onde + QStringLiteral(" ") + celula.tipo));
            QVERIFY2(celula.formato == QLatin1String(caso.formato), qPrintable(onde + QStringLiteral(" ") + celula.formato));
        }
        // As wide as what each column shows: "R$ 1.234,50", a date and time.
        QVERIFY(p.larguras.value(2) >= 11);
        QVERIFY(p.larguras.value(5) >= 19);
    }

    // A file that cannot be written is a Portuguese error, nothing left.
    void arquivoQueNaoSeGrava()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("nao/existe/x.xlsx"));
        try {
            Planilha::gravar(arquivo, Planilha::Conteudo{.titulo = QStringLiteral("X"), .cabecalho = {"A"}});
            QFAIL("no error");
        } catch (const Exception &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("ERRO! Não foi possível gravar a planilha ") + arquivo),
                qPrintable(e.message()));
        }
        QVERIFY(!QFile::exists(arquivo));
    }
};

BRV_TEST_MAIN(TestPlanilha)
#include "tst_planilha.moc"
