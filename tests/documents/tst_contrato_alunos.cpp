// A student's contract: the tags of the template replaced with the
// enrolment's values in their formats and the tag's own character format,
// and the first contract of an enrolment kept in DADOS_CONTRATOS.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Classe.Entity.Contratos.Alunos.h"
#include "Colunas.h"
#include "Interface.Cadastro.Gerar.Contrato.h"
#include "GridModel.h"
#include "Tags.Contrato.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Texto.Rtf.h"
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Carries one enrolment from matriculaDemo to preencher. Tests blank or lengthen a field of their
// own copy to provoke an error, and the row in the database stays as it was.
struct Matricula
{
    int id = 0;
    int aluno = 0;
    QString nome;
    QString pacote;
};

// A demo enrolment, read from the database.
Matricula matriculaDemo()
{
    SqlDataSet ds;
    // The order by makes the choice repeatable: the enrolment with the lowest ID whose student
    // exists, since the join drops the others.
    ds.setSQL(u"select first 1 M.ID, M.ID_ALUNO, A.NOME, M.PACOTE from MATRICULA M "
              "join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO order by M.ID"_s);
    ds.open();
    // The braces fill Matricula by position, so this order must follow the struct. id and aluno
    // are both int, and swapping them would still compile.
    return {ds.fieldByName(u"ID"_s).asInteger(), ds.fieldByName(u"ID_ALUNO"_s).asInteger(),
        ds.fieldByName(u"NOME"_s).asString(), ds.fieldByName(u"PACOTE"_s).asString()};
}

// The required values and a few of each kind, as the contract page sets them.
void preencher(iCadastroGerarContrado &c, const Matricula &m)
{
    // Each setter returns the object, which allows the chain. The number is built from the
    // enrolment, so id 7 gives 2024/7, and stays filled even when a test sets the id to 0. QDate()
    // stands for a date nobody gave; setters left out here leave the entity's own defaults, which
    // some rows of formatos_data rely on.
    c.getNUMERO_CONTRATO(u"2024/"_s + QString::number(m.id))
        .getID_ALUNO(m.aluno)
        .getNOME_ALUNO(m.nome)
        .getID_MATRICULA(m.id)
        .getPACOTE_ESCOLHIDO(m.pacote)
        .getDATA_NASCIMENTO(QDate())
        .getDATA_MATRICULA(QDate(2024, 2, 20))
        .getVENCIMENTO_A_PARTIR(QDate(2024, 3, 5))
        .getVALOR_TOTAL_PACOTE(Money::fromString(u"1234.5"_s))
        .getVALOR_PARCELA_EXTENSO(Money::fromString(u"101.5"_s))
        .getVALOR_PARCELA_DESCONTO(Money::fromInt(90))
        .getDURACAO_MEDIA_CURSO(1.5)
        .getDATA_NASCIMENTO_RESPONSAVEL(QDate())
        .getVALOR_MATERIAIS(Money::fromString(u"80.5"_s))
        .getQUANTIDADE_MATERIAIS(3);
}

// Counts the rows kept for one enrolment, so a test can tell a first save (0 to 1) from a later
// one that adds nothing.
int snapshots(int matricula)
{
    return SqlDataSet::scalar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}})
        .toInt();
}

// Puts the template in an editor of its own, lets gerarContrato replace the tags in place and
// returns the plain text. The same object can therefore be asked for several templates in turn;
// character formats are lost here, and formatoDaTag looks at the editor itself.
QString gerar(iCadastroGerarContrado &c, const QString &modelo)
{
    QTextEdit editor;
    editor.setPlainText(modelo);
    c.gerarContrato(&editor);
    return editor.toPlainText();
}

} // namespace

// Every test follows the same path: read a demo enrolment, create the interface through Servicos,
// fill it, then generate, save or search. The database, session and clock are set up again each
// time, so no test depends on rows left by another.
class TestContratoAlunos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init()
    {
        TestDatabase::fresh(true);
        // This employee is what the tags ID_FUNCIONARIO and NOME_FUNCIONARIO show and what the
        // saved row keeps; preencher never sets either.
        Sessao::entrar(1, u"ADMIN"_s);
        // The contract date comes from the clock, so it is fixed for the row that expects
        // 05/março/2024.
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    // Qt Test calls this after a failed test too, so the pinned moment is replaced by a null one
    // whatever the outcome.
    void cleanup() { Clock::pin(QDateTime()); }

    // Qt Test runs formatos once per row. The column names must match the QFETCH names there,
    // because the lookup is by text at run time.
    void formatos_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("esperado"); // %1: the student's name
        // Three spellings of one tag give the same name, so the search ignores case.
        QTest::newRow("nome, qualquer caixa") << u"<nome_aluno>|<Nome_Aluno>|<NOME_ALUNO>"_s << u"%1|%1|%1"_s;
        // The brackets make an empty result visible: the tag is taken out, not left standing.
        QTest::newRow("nacionalidade some") << u"[<NACIONALIDADE>]"_s << u"[]"_s;
        // preencher calls no setter for the day itself. The expected text is the day of the due
        // date it does give, 5 March 2024, with its leading zero.
        QTest::newRow("dia do vencimento") << u"dia <DIA_VENCIMENTO>"_s << u"dia 05"_s;
        // A null date is not printed as a blank but as 30/12/1899, day zero of OLE dates. The
        // saved row keeps NULL instead, as snapshot checks.
        QTest::newRow("data nunca dada") << u"<DATA_NASCIMENTO>"_s << u"30/12/1899"_s;
        QTest::newRow("data") << u"<DATA_MATRICULA>"_s << u"20/02/2024"_s;
        // 1234.5 gains the currency sign, a dot for the thousands, a decimal comma and two places.
        QTest::newRow("dinheiro") << u"<VALOR_TOTAL_PACOTE>"_s << u"R$ 1.234,50"_s;
        QTest::newRow("dinheiro não dado") << u"<VALOR_MATRICULA>"_s << u"R$ 0,00"_s;
        // The amount 101.5 is split into 101 reais and 50 centavos before it is put in words.
        QTest::newRow("por extenso") << u"<VALOR_PARCELA_EXTENSO>"_s << u"cento e um reais e cinquenta centavos"_s;
        QTest::newRow("duração") << u"<DURACAO_MEDIA_CURSO>"_s << u"1,5"_s;
        QTest::newRow("inteiro não dado") << u"<NUMERO_EMPRESA>/<QTDEDIASAULAS>"_s << u"0/0"_s;
        // The materials' value is Money like the package total, yet its tag prints it bare: no
        // currency sign, no padding to 80,50.
        QTest::newRow("materiais") << u"<VALOR_MATERIAIS> <QUANTIDADE_MATERIAIS>"_s << u"80,5 3"_s;
        QTest::newRow("data do contrato") << u"<data_contrato>"_s << u"05/março/2024"_s;
        QTest::newRow("funcionário da sessão") << u"<ID_FUNCIONARIO>-<NOME_FUNCIONARIO>"_s << u"1-ADMIN"_s;
        // Neither piece is a tag: the first has a blank where its closing bracket should be, the
        // second lacks the underscore. Both must come out untouched.
        QTest::newRow("sem tag") << u"<NOME_ALUNO <NOMEALUNO> > texto"_s << u"<NOME_ALUNO <NOMEALUNO> > texto"_s;
        QTest::newRow("modelo vazio") << QString() << QString();
    }
    void formatos()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, esperado);
        const Matricula m = matriculaDemo();
        // Stops here when the database holds no enrolment, before any format is compared with
        // empty values.
        QVERIFY(m.id > 0);
        auto c = Servicos::criar<iCadastroGerarContrado>();
        preencher(*c, m);
        // arg() is called only where %1 occurs, because QString warns when there is no place
        // marker to fill.
        QCOMPARE(gerar(*c, modelo), esperado.contains(u"%1"_s) ? esperado.arg(m.nome) : esperado);
    }

    // The value takes the tag's character format; the text around keeps its own.
    void formatoDaTag()
    {
        const Matricula m = matriculaDemo();
        auto c = Servicos::criar<iCadastroGerarContrado>();
        preencher(*c, m);
        QTextEdit editor;
        // The text is inserted in three runs so that only the tag is bold and red. The last run is
        // given a default format explicitly; otherwise it would go on with the tag's.
        QTextCursor cursor(editor.document());
        cursor.insertText(u"Aluno: "_s);
        QTextCharFormat destaque;
        destaque.setFontWeight(QFont::Bold);
        destaque.setForeground(Qt::red);
        cursor.insertText(u"<NOME_ALUNO>"_s, destaque);
        cursor.insertText(u" fim"_s, QTextCharFormat());
        c->gerarContrato(&editor);
        QCOMPARE(editor.toPlainText(), u"Aluno: "_s + m.nome + u" fim"_s);
        // find() returns a cursor with the match selected, and charFormat() then describes the
        // character just before its end, here the last letter of the name.
        QTextCursor valor = editor.document()->find(m.nome);
        QVERIFY(!valor.isNull());
        QVERIFY(valor.charFormat().font().bold());
        QCOMPARE(valor.charFormat().foreground().color(), QColor(Qt::red));
        // Here the character examined is the blank right before the value, so a format spreading
        // to the left would show.
        QVERIFY(!editor.document()->find(u"Aluno: "_s).charFormat().font().bold());
    }

    // A template's table, as a word processor writes it: the tags in its
    // cells take their values and the cells stay where they were, in the
    // editor and in the RTF written from it.
    void tagsNaTabela()
    {
        const Matricula m = matriculaDemo();
        auto c = Servicos::criar<iCadastroGerarContrado>();
        preencher(*c, m);
        QTextEdit editor;
        // A paragraph with a tag, then two rows of two cells. One cell has its tag in bold and
        // lower case, another has two tags with text between them, so replacing the first must not
        // upset the second.
        Rtf::ler("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Parcelas de <NOME_ALUNO>:\\par\n"
                 "\\trowd\\trgaph108\\clbrdrt\\brdrs\\brdrw10\\cellx3000\\cellx6000\\pard\\intbl Aluno\\cell "
                 "{\\b <nome_aluno>}\\cell\\row\n"
                 "\\trowd\\trgaph108\\cellx3000\\cellx6000\\pard\\intbl Total\\cell <VALOR_TOTAL_PACOTE> "
                 "em <DATA_MATRICULA>\\cell\\row\n\\pard fim\\par}",
            *editor.document());
        c->gerarContrato(&editor);
        // Reads the first frame below the document's root as a table and lists its cells row by
        // row. If the frame is missing or is no table, a marker text is returned, so the
        // comparison fails with a readable message instead of following a null pointer.
        auto celulas = [](QTextDocument &doc) {
            QStringList r;
            auto *t = qobject_cast<QTextTable *>(doc.rootFrame()->childFrames().value(0));
            if (!t)
                return QStringList{u"(no table)"_s};
            for (int l = 0; l < t->rows(); ++l)
                for (int k = 0; k < t->columns(); ++k) {
                    // Selects from the first to the last position inside the cell, which leaves
                    // out its borders and its neighbours.
                    const QTextTableCell cel = t->cellAt(l, k);
                    QTextCursor texto = cel.firstCursorPosition();
                    texto.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    r << texto.selectedText();
                }
            return r;
        };
        const QStringList esperado{u"Aluno"_s, m.nome, u"Total"_s, u"R$ 1.234,50 em 20/02/2024"_s};
        QCOMPARE(celulas(*editor.document()), esperado);
        // The name also stands in the opening paragraph, from position 12 on. Searching from 30
        // skips that copy and reaches the one in the cell, whose tag was bold.
        QVERIFY(editor.document()->find(m.nome, 30).charFormat().font().bold());
        QVERIFY(editor.toPlainText().startsWith(u"Parcelas de "_s + m.nome + u":"_s));
        QTextDocument salvo;
        // Writes the finished contract as RTF and reads it into a new document, so the table has
        // to survive saving too.
        Rtf::ler(Rtf::escrever(*editor.document()), salvo);
        QCOMPARE(celulas(salvo), esperado);
    }

    // A value holding its own tag is written once per tag and the search ends.
    void valorComSuaTag()
    {
        Matricula m = matriculaDemo();
        // After a replacement the search has to go on behind the inserted value. If it looked at
        // that value again, it would find the tag once more and never end.
        m.nome = u"<NOME_ALUNO> Jr"_s;
        auto c = Servicos::criar<iCadastroGerarContrado>();
        preencher(*c, m);
        QCOMPARE(gerar(*c, u"<nome_aluno> e <NOME_ALUNO>"_s), u"<NOME_ALUNO> Jr e <NOME_ALUNO> Jr"_s);
    }

    // The first contract keeps its values; a second adds no row and no box
    // while the contract shows the new values.
    // Tags, snapshot columns and setters come from one list: every column
    // but the key keeps exactly one value, and only columns of the table.
    void umaLista()
    {
        // Counts how often each column is filled, while the set keeps the setter names without
        // repeats. An entry may lack a setter or a column, and empty ones are skipped.
        QHash<QString, int> vezes;
        QSet<QString> setters;
        for (const TagsContrato::Tag &t : TagsContrato::valores()) {
            if (!t.setter.isEmpty()) {
                QVERIFY2(t.setter.startsWith(u"get"_s), qPrintable(t.setter));
                setters.insert(t.setter);
            }
            if (t.coluna.isEmpty())
                continue;
            QVERIFY2(TClasseContratoAlunos::colunas().procurar(t.coluna), qPrintable(t.coluna));
            ++vezes[t.coluna];
        }
        // A column nobody fills counts 0 and one filled twice counts 2; both fail. ID is the row's
        // key and must not be filled from the list at all.
        for (const Colunas::Coluna &c : TClasseContratoAlunos::colunas().colunas())
            QVERIFY2(c.nome == u"ID"_s ? !vezes.contains(c.nome) : vezes.value(c.nome) == 1, qPrintable(c.nome));
        // Adding or removing a tag changes this number, and the counts in the Word contract's test
        // ordem have to follow.
        QCOMPARE(TagsContrato::todas().size(), 155);
        QVERIFY(setters.size() > 140);
    }

    // Covers the order the calls need: verificarContrato tells whether a row exists, inserir
    // starts a new one, the setters fill it and gravar writes it.
    void snapshot()
    {
        ScriptedDialogs dialogos;
        const Matricula m = matriculaDemo();
        QCOMPARE(snapshots(m.id), 0);
        auto c = Servicos::criar<iCadastroGerarContrado>();
        QVERIFY(!c->verificarContrato(m.id));
        c->inserir();
        preencher(*c, m);
        c->getPARENTESCO_RESPONSAVEL(u"MÃE"_s); // kept, though no tag shows it
        c->gravar();
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com suesso!"_s});
        QCOMPARE(snapshots(m.id), 1);
        // The key is kept so that the checks after the second save read this very row.
        const int id =
            SqlDataSet::scalar(u"select ID from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, {{u"m"_s, m.id}}).toInt();
        const QVariantHash linha = TestDatabase::linha(u"DADOS_CONTRATOS"_s, id);
        QCOMPARE(linha.value(u"NOME_ALUNO"_s).toString(), m.nome);
        QCOMPARE(linha.value(u"ID_ALUNO"_s).toInt(), m.aluno);
        QCOMPARE(linha.value(u"DIA_VENCIMENTO"_s).toString(), u"05"_s);
        QCOMPARE(linha.value(u"PARENTESCO_RESPONSAVEL"_s).toString(), u"MÃE"_s);
        // preencher gives 90 for this value, but the row is expected to hold 0, with its text in
        // words empty.
        QCOMPARE(linha.value(u"VALOR_PARCELA_DESCONTO"_s).toString(), u"0"_s);
        QCOMPARE(linha.value(u"VALOR_PARCELA_DESCONTO_EXTENSO"_s).toString(), QString());
        QCOMPARE(linha.value(u"ID_FUNCIONARIO"_s).toInt(), 1);
        QCOMPARE(linha.value(u"NOME_FUNCIONARIO"_s).toString(), u"ADMIN"_s);
        // Compared as Money, so the number of decimals the column stores makes no difference.
        QCOMPARE(linha.value(u"VALOR_TOTAL_PACOTE"_s).value<Money>(), Money::fromString(u"1234.5"_s));
        QCOMPARE(linha.value(u"VALOR_MATERIAIS"_s).value<Money>(), Money::fromString(u"80.5"_s));
        QCOMPARE(linha.value(u"QUANTIDADE_MATERIAIS"_s).toInt(), 3);
        QCOMPARE(linha.value(u"DATA_MATRICULA"_s).toDate(), QDate(2024, 2, 20));
        // Two of these dates were given as null and DATA_INICIO was never given; each ends as NULL
        // in the row.
        QVERIFY(linha.value(u"DATA_NASCIMENTO"_s).isNull());
        QVERIFY(linha.value(u"DATA_NASCIMENTO_RESPONSAVEL"_s).isNull());
        QVERIFY(linha.value(u"DATA_INICIO"_s).isNull());

        // the same window, the same enrolment, new values
        dialogos.clear();
        // The answer is now true, so inserir is not called this time. gravar must then leave the
        // row alone and show no box.
        QVERIFY(c->verificarContrato(m.id));
        c->getVALOR_TOTAL_PACOTE(Money::fromInt(2000));
        c->gravar();
        QCOMPARE(gerar(*c, u"<VALOR_TOTAL_PACOTE>"_s), u"R$ 2.000,00"_s);
        QCOMPARE(snapshots(m.id), 1);
        QVERIFY(dialogos.shown.isEmpty());
        // The contract above already shows 2.000,00 while the row still holds the first total.
        QCOMPARE(TestDatabase::linha(u"DADOS_CONTRATOS"_s, id).value(u"VALOR_TOTAL_PACOTE"_s).value<Money>(),
            Money::fromString(u"1234.5"_s));
    }

    // The number in each row picks the case in obrigatorios that spoils one value; the text is the
    // only box expected.
    void obrigatorios_data()
    {
        QTest::addColumn<int>("qual");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("contrato") << 0 << u"ERRO! Informe o número de contrato do aluno"_s;
        QTest::newRow("código") << 1 << u"ERRO! Informe o código do aluno"_s;
        QTest::newRow("nome") << 2 << u"ERRO! Informe o nome do aluno"_s;
        QTest::newRow("matrícula") << 3 << u"ERRO! Informe a matricula do aluno"_s;
        QTest::newRow("pacote") << 4 << u"ERRO! Informe Pacote inserido na matricula do aluno"_s;
    }
    // A required value missing ends the generation: its box, nothing written.
    void obrigatorios()
    {
        QFETCH(int, qual);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogos;
        Matricula m = matriculaDemo();
        // Taken before the switch, because case 3 sets m.id to 0 and verificarContrato must still
        // ask about the real enrolment.
        const int matricula = m.id;
        switch (qual) {
        case 0:
            break;
        case 1:
            m.aluno = 0;
            break;
        case 2:
            // Blanks alone count as no name.
            m.nome = u"  "_s;
            break;
        case 3:
            m.id = 0;
            break;
        case 4:
            m.pacote.clear();
            break;
        }
        auto c = Servicos::criar<iCadastroGerarContrado>();
        QVERIFY(!c->verificarContrato(matricula));
        c->inserir();
        bool abortado = false;
        try {
            // Only the setter itself can raise this error: if it let the empty number pass,
            // preencher would overwrite it with a filled one on the next line.
            if (qual == 0)
                c->getNUMERO_CONTRATO(QString());
            preencher(*c, m);
            c->gravar();
        } catch (const EAbort &) {
            // The abort may come from a setter or from gravar, and the try holds both. An
            // exception that is not an EAbort is not caught here and fails the test.
            abortado = true;
        }
        QVERIFY(abortado);
        QCOMPARE(dialogos.texts(), QStringList{mensagem});
        // Counts the whole table, since a row written in case 3 would not carry the real
        // enrolment's key.
        QCOMPARE(SqlDataSet::scalar(u"select count(*) from DADOS_CONTRATOS"_s).toInt(), 0);
    }

    // An unreadable fee or due date is reported and cleared, never the value
    // an earlier enrolment left; their texts in words raise the conversion
    // error, as does a company number that is no whole number.
    void conversoes()
    {
        ScriptedDialogs dialogos;
        auto c = Servicos::criar<iCadastroGerarContrado>();
        c->getVALOR_MATRICULA(u"150,00"_s).getVENCIMENTO_MATRICULA(u"10/01/2024"_s);
        QCOMPARE(gerar(*c, u"<VALOR_MATRICULA> <VENCIMENTO_MATRICULA>"_s), u"R$ 150,00 10/01/2024"_s);
        for (const QString &texto : {u"abc"_s, QString()}) {
            dialogos.clear();
            // A good fee goes in first, so a fee still standing after the bad text would show as
            // R$ 150,00 below.
            c->getVALOR_MATRICULA(u"150,00"_s);
            // Bad text shows a box but raises nothing, so the chain goes on to the due date and
            // two boxes appear in the order of the calls.
            c->getVALOR_MATRICULA(texto).getVENCIMENTO_MATRICULA(texto);
            QCOMPARE(dialogos.shown.size(), 2);
            QCOMPARE(dialogos.shown.at(0).text, u"ERRO! Valor para a matricula invalido"_s);
            QVERIFY(
                dialogos.shown.at(1).text.startsWith(u"ERRO! Data de vencimento da matricula não foi informada. "_s));
            QCOMPARE(gerar(*c, u"<VALOR_MATRICULA> <VENCIMENTO_MATRICULA>"_s), u"R$ 0,00 30/12/1899"_s);
        }
        QVERIFY_THROWS_EXCEPTION(Exception, c->getNUMERO_EMPRESA(u"12A"_s));
        QVERIFY_THROWS_EXCEPTION(Exception, c->getVALOR_MATRICULA_EXTENSO(u"abc"_s));
        // Well formed, but February has no day 31, so it must be refused as a date.
        QVERIFY_THROWS_EXCEPTION(Exception, c->getDATA_INICIO_EXTENSO(u"31/02/2024"_s));
        // The object goes on working after the errors: good texts are taken and shown.
        c->getNUMERO_EMPRESA(u"120"_s).getDATA_INICIO_EXTENSO(u"05/03/2024"_s);
        QCOMPARE(gerar(*c, u"<NUMERO_EMPRESA>"_s), u"120"_s);
        QVERIFY2(gerar(*c, u"<DATA_INICIO_EXTENSO>"_s).endsWith(u"de 2024"_s), "data por extenso");
    }

    // The snapshot rows are searched as any register's, with its messages,
    // and one is deleted only once the question is answered yes.
    void pesquisarEExcluir()
    {
        ScriptedDialogs dialogos;
        const Matricula m = matriculaDemo();
        auto c = Servicos::criar<iCadastroGerarContrado>();
        c->inserir();
        preencher(*c, m);
        c->gravar();
        dialogos.clear();
        GridModel grade(nullptr);
        // Walks the grid's rows from the first and lists their enrolments, so each search is
        // judged by what the grid would show.
        const auto achados = [&] {
            DataSet *ds = grade.dataSet();
            QList<int> l;
            for (ds->first(); !ds->eof(); ds->next())
                l << ds->fieldByName(u"ID_MATRICULA"_s).asInteger();
            return l;
        };
        // Three letters in lower case are enough: this search takes part of a value and ignores
        // case.
        c->getCampo(u"NOME_ALUNO"_s).getValor(m.nome.left(3).toLower()).sqlPesquisa().listarGrid(&grade);
        QCOMPARE(achados(), QList<int>{m.id});
        c->getCampo(u"ID_MATRICULA"_s).getValor(QString::number(m.id + 1)).sqlPesquisaEstatica().listarGrid(&grade);
        QVERIFY(achados().isEmpty());
        // The same day at both ends finds the row, so both limits belong to the range.
        c->getCampo(u"DATA_MATRICULA"_s)
            .getDataInicial(u"20/02/2024"_s)
            .getDataFinal(u"20/02/2024"_s)
            .sqlPesquisaData()
            .listarGrid(&grade);
        QCOMPARE(achados(), QList<int>{m.id});
        QVERIFY(dialogos.shown.isEmpty());

        try {
            c->getValor(QString());
            QFAIL("an empty search value was taken");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), u"ERRO! Digite qual informação deseja buscar"_s);
        }
        QLineEdit vazio;
        // Each call complains with its own box and returns, so four mistakes in one chain give
        // four messages in this order.
        c->getDataInicial(u"31/02/2024"_s).getCampo(&vazio).getDataInicial(&vazio).getDataFinal(&vazio);
        QCOMPARE(dialogos.texts(),
            (QStringList{u"Informe uma data valida."_s, u"Digite qual informação deseja buscar"_s,
                u"Digite una data inicial valida"_s, u"Digite uma data final valida"_s}));

        dialogos.clear();
        c->getCampo(u"ID_MATRICULA"_s).getValor(QString::number(m.id)).sqlPesquisaEstatica();
        // Answers are used in the order queued: the first deletar gets no and keeps the row, the
        // second gets yes and removes it. The success box follows only the second.
        dialogos.answers << false << true;
        c->deletar();
        QCOMPARE(snapshots(m.id), 1);
        c->deletar();
        QCOMPARE(snapshots(m.id), 0);
        QCOMPARE(dialogos.texts(),
            (QStringList{u"Deseja realmente excluir este registro?"_s, u"Deseja realmente excluir este registro?"_s,
                u"Registro excluido com sucesso"_s}));
    }

    // A value longer than its column is refused by the column, nothing written.
    void valorLongo()
    {
        ScriptedDialogs dialogos;
        Matricula m = matriculaDemo();
        // One character more than the 100 that the refusal has to mention.
        m.nome = QString(101, u'X');
        auto c = Servicos::criar<iCadastroGerarContrado>();
        c->inserir();
        preencher(*c, m);
        QVERIFY_THROWS_EXCEPTION(EAbort, c->gravar());
        QCOMPARE(dialogos.shown.size(), 1);
        QVERIFY2(dialogos.lastText().contains(u"100"_s), qPrintable(dialogos.lastText()));
        QCOMPARE(SqlDataSet::scalar(u"select count(*) from DADOS_CONTRATOS"_s).toInt(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc file has to be included here, after
// it.
BRV_TEST_MAIN(TestContratoAlunos)
#include "tst_contrato_alunos.moc"
