// The school's contract template in the database: the first save inserts,
// later saves replace it (one row), it reads back with its formats, and an
// empty table gives an empty editor.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Interface.Armazenar.Contrato.h"
#include "Servicos.h"
#include "TestSupport.h"
#include "Texto.Rtf.h"
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

// Takes the contract template through the storage service and back, with a QTextEdit as the
// carrier on both sides. Each test first rebuilds the database, since they count on different
// contents: no template, one inserted by hand, or the demo one that fresh(true) brings. Results
// are checked both in the table and in what a newly created service loads.
class TestModeloContrato : public QObject
{
    Q_OBJECT

    static int linhas() { return SqlDataSet::scalar(QStringLiteral("select count(*) from MODELO_CONTRATO")).toInt(); }

private slots:
    void gravarERetornar()
    {
        TestDatabase::fresh();
        ScriptedDialogs dialogos;
        auto modelo = Servicos::criar<iArmazenarContrato>();
        QTextEdit editor;
        // Text left over beforehand proves that loading from an empty table clears the editor; one
        // that began empty would pass even if nothing happened.
        editor.setPlainText(QStringLiteral("sobra de antes"));
        modelo->retornarModeloContrato(&editor);
        QCOMPARE(editor.toPlainText(), QString());

        QTextCursor c(editor.document());
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        negrito.setFontPointSize(14);
        // The Ω lies outside Latin-1, so the round trip also covers characters that a single-byte
        // text would lose.
        c.insertText(QStringLiteral("Contrato de <NOME_ALUNO>, nº <MATRICULA> — cláusula Ω"), negrito);
        modelo->getModeloContrato(&editor).gravar();
        QCOMPARE(linhas(), 1);
        QCOMPARE(dialogos.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        const int id = SqlDataSet::scalar(QStringLiteral("select ID from MODELO_CONTRATO")).toInt();

        c.movePosition(QTextCursor::End);
        c.insertBlock();
        c.insertText(QStringLiteral("segunda cláusula"));
        // The editor is not handed over again, yet the paragraph just added must be stored, so the
        // service has to read the editor when it saves.
        modelo->gravar();
        QCOMPARE(linhas(), 1);
        // The same ID rules out a delete followed by an insert under a new number.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select ID from MODELO_CONTRATO")).toInt(), id);

        // A second service and a second editor, so nothing kept by the first pair can stand in for
        // the stored row.
        QTextEdit outro;
        Servicos::criar<iArmazenarContrato>()->retornarModeloContrato(&outro);
        QCOMPARE(outro.toPlainText(), editor.toPlainText());
        // Both documents go through the same RTF writer, which brings in the formats that the
        // plain text comparison above cannot see.
        QCOMPARE(Rtf::escrever(*outro.document()), Rtf::escrever(*editor.document()));
    }

    // A template stored as plain text reads as plain text.
    void textoSimples()
    {
        TestDatabase::fresh();
        TestDatabase::exec(QStringLiteral("insert into MODELO_CONTRATO (ID, CONTRATO) values (7, 'Olá <NOME_ALUNO>')"));
        QTextEdit editor;
        Servicos::criar<iArmazenarContrato>()->retornarModeloContrato(&editor);
        QCOMPARE(editor.toPlainText(), QStringLiteral("Olá <NOME_ALUNO>"));
    }

    // The demo template: its tags and formats as written.
    void modeloDeDemonstracao()
    {
        TestDatabase::fresh(true);
        QTextEdit editor;
        Servicos::criar<iArmazenarContrato>()->retornarModeloContrato(&editor);
        const QString texto = editor.toPlainText();
        QVERIFY2(
            texto.startsWith(QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇOS EDUCACIONAIS Nº <NUMERO_CONTRATO>")),
            qPrintable(texto));
        // Each tag found adds one, so 13 means the whole list. The comparison is case-sensitive,
        // and <data_contrato> is expected in lower case.
        int tags = 0;
        for (const char *tag : {"<NOME_ALUNO>", "<MATRICULA>", "<NOME_RESPONSAVEL>", "<CPF_RESPONSAVEL>",
                 "<RAZAO_SOCIAL>", "<CNPJ>", "<PACOTE_ESCOLHIDO>", "<DATA_INICIO>", "<VALOR_TOTAL_PACOTE>",
                 "<QUANTIDADE_PARCELAS>", "<VALOR_PARCELA>", "<DIA_VENCIMENTO>", "<data_contrato>"})
            tags += texto.contains(QLatin1String(tag)) ? 1 : 0;
        QCOMPARE(tags, 13);
        QTextCursor achado = editor.document()->find(QStringLiteral("<NOME_ALUNO>"));
        // The cursor ends after the tag, so the format read is that of its last character. A tag
        // not found gives a null cursor, whose default format is not bold, and fails here too.
        QVERIFY(achado.charFormat().font().bold());
    }
};

BRV_TEST_MAIN(TestModeloContrato)
#include "tst_modelo_contrato.moc"
