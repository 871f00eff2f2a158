// The tag vocabulary: 155 distinct tags in replacement order, each value
// and writing rule where it departs from the tag's own name, and what the
// word processor searches instead.
#include "Aplicacao.h"
#include "Classe.Entity.Contratos.Alunos.h"
#include "DataSet.h"
#include "Errors.h"
#include "Tags.Contrato.h"
#include "TestSupport.h"
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

using TagsContrato::Escrita;

// The tag table is checked from several sides: its own order and rows, the setters found in the
// program's source text, the columns the database really has, and the text a contract object
// writes for each tag. These agree only through names, which the compiler cannot compare, so a
// slip in one of them would otherwise surface as an empty value or a refused call at run time.
class TestTags : public QObject
{
    Q_OBJECT

    static const TagsContrato::Tag *achar(const QString &tag)
    {
        // The comparison is case-sensitive: <data_contrato> is found only in lower case.
        for (const TagsContrato::Tag &t : TagsContrato::todas())
            if (t.tag == tag)
                return &t;
        // A tag missing from the table gives null, so the caller must check before reading the
        // row.
        return nullptr;
    }

private slots:
    void vocabulario()
    {
        const QList<TagsContrato::Tag> &tags = TagsContrato::todas();
        QCOMPARE(tags.size(), 155);
        QSet<QString> vistas;
        for (const TagsContrato::Tag &t : tags) {
            QVERIFY2(t.tag.startsWith(u'<') && t.tag.endsWith(u'>'), qPrintable(t.tag));
            // Compared in upper case, so two tags that differ only in case count as a repeat.
            QVERIFY2(!vistas.contains(t.tag.toUpper()), qPrintable(t.tag));
            vistas.insert(t.tag.toUpper());
        }
        // the order generation replaces them in: a group's first and last
        QCOMPARE(tags.first().tag, QStringLiteral("<NUMERO_CONTRATO>"));
        // Positions count from 0, so this is the 27th tag. A tag added or moved ahead of a checked
        // position shifts it, and the number here has to follow.
        QCOMPARE(tags[26].tag, QStringLiteral("<NOME_RESPONSAVEL>"));
        QCOMPARE(tags[99].tag, QStringLiteral("<data_contrato>"));
        QCOMPARE(tags.last().tag, QStringLiteral("<ESTADO_CIVIL_RESPONSAVEL>"));
    }

    // A row gives the tag, the name its value is kept under, how it is written, and the text the
    // word processor searches. The writing rule travels as an int, so the enum needs no
    // registration with Qt's type system.
    void valoresEEscritas_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("escrita");
        QTest::addColumn<QString>("processador");
        QTest::newRow("nome") << "<NOME_ALUNO>"
                              << "NOME_ALUNO" << int(Escrita::Texto) << "<NOME_ALUNO>";
        QTest::newRow("código") << "<COD_ALUNO>"
                                << "ID_ALUNO" << int(Escrita::Inteiro) << "<COD_ALUNO>";
        // The value's name is DATA_TEMINO, spelled as in the setter getDATA_TEMINO; the tag has
        // the full word. Correcting one side alone would part the value from its setter.
        QTest::newRow("término") << "<DATA_TERMINO>"
                                 << "DATA_TEMINO" << int(Escrita::Data) << "<DATA_TERMINO>";
        QTest::newRow("dinheiro") << "<VALOR_PARCELA>"
                                  << "VALOR_PARCELA" << int(Escrita::Dinheiro) << "<VALOR_PARCELA>";
        QTest::newRow("dias") << "<QTDEDIASAULAS>"
                              << "QtdeDiasAulas" << int(Escrita::Inteiro) << "<QTDEDIASAULAS>";
        QTest::newRow("dia") << "<DIA_VENCIMENTO>"
                             << "Dia_Vencimento" << int(Escrita::DiaDoVencimento) << "<DIA_VENCIMENTO>";
        // Written as empty, and with no search text for the word processor.
        QTest::newRow("nacionalidade") << "<NACIONALIDADE>"
                                       << "NACIONALIDADE" << int(Escrita::Vazio) << "";
        // It has no named value, since the date is written out in words, and the word processor
        // searches it in upper case although the tag is in lower case.
        QTest::newRow("geração") << "<data_contrato>"
                                 << "" << int(Escrita::DataPorExtenso) << "<DATA_CONTRATO>";
        // The search text ends in a space, which is part of what is compared.
        QTest::newRow("abertura") << "<DATA_ABERTURA>"
                                  << "DATA_ABERTURA" << int(Escrita::Texto) << "<DATA_ABERTURA> ";
        QTest::newRow("mãe") << "<RG_MAE>"
                             << "RGMAE" << int(Escrita::Texto) << "<RG_MAE>";
        QTest::newRow("financeiro") << "<NOME_resp_financeiro>"
                                    << "NOME_RESP_FINANCEIRO" << int(Escrita::Texto) << "<NOME_resp_financeiro>";
        QTest::newRow("restrição") << "<OUTROS_restricoes_medicas>"
                                   << "OUTROS_RESTRICOES_MEDICAS" << int(Escrita::Texto)
                                   << "<OUTROS_restricoes_medicas>";
    }
    void valoresEEscritas()
    {
        QFETCH(QString, tag);
        QFETCH(QString, valor);
        QFETCH(int, escrita);
        QFETCH(QString, processador);
        const TagsContrato::Tag *t = achar(tag);
        // Stops at a tag that is not in the table, before the row is read through the pointer.
        QVERIFY(t);
        QCOMPARE(t->valor, valor);
        QCOMPARE(int(t->escrita), escrita);
        QCOMPARE(t->processador, processador);
    }

    // A setter that keeps its value by its own name (definir(__func__, ...))
    // finds its row only if the table names it: a setter added or renamed
    // without its row would refuse at its first call, which few paths reach.
    void settersNaTabela_data()
    {
        QTest::addColumn<QString>("arquivo");
        // The fewest distinct setters the scan must find. Without this floor, a change of coding
        // style that the pattern no longer matches would let the test pass having checked nothing.
        QTest::addColumn<int>("minimo");
        QTest::newRow("contrato") << "documents/Classe.Entity.Contratos.Alunos.cpp" << 140;
        QTest::newRow("documento") << "documents/Classe.Gerar.Documento.cpp" << 130;
    }
    void settersNaTabela()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, minimo);
        // The sources are read from the source tree, whose path is built in as a string literal,
        // so the test needs that tree present when it runs.
        QFile f(QStringLiteral(BRENVALDOR_SOURCE_DIR "/") + arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString fonte = QString::fromUtf8(f.readAll());
        // each use of definir(__func__ belongs to the last member defined before it
        static const QRegularExpression marca(QStringLiteral(R"(::(get\w+)\(|definir\(__func__)"));
        QString membro;
        QSet<QString> vistos;
        for (auto it = marca.globalMatch(fonte); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Only the first alternative of the pattern fills the group. "::getNUMERO(" makes
            // getNUMERO the current member, and a later "definir(__func__" leaves the group empty
            // and is checked against that name.
            if (!m.captured(1).isEmpty()) {
                membro = m.captured(1);
                continue;
            }
            QVERIFY2(TagsContrato::doSetter(membro), qPrintable(membro));
            // A set, so a member that calls definir(__func__ more than once counts once towards
            // the minimum.
            vistos.insert(membro);
        }
        QVERIFY2(vistos.size() >= minimo, qPrintable(QString::number(vistos.size())));
        // The counter-check: an unknown name must be refused, or the checks in the loop would
        // prove nothing.
        QVERIFY(!TagsContrato::doSetter(QStringLiteral("getNADA")));
    }

    // Every value read from an enrolment's row names a column its table has
    // in the database, and a table the contract page and the document window
    // read: a misspelt column or table would leave the value empty in every
    // contract and document, without an error.
    void fontesNoBanco()
    {
        TestDatabase::fresh();
        int lidos = 0;
        for (const QString &tabela :
            {TagsContrato::kMatricula, TagsContrato::kAluno, TagsContrato::kResponsavel, TagsContrato::kFinanceiro,
                TagsContrato::kPedagogico, TagsContrato::kContato, TagsContrato::kRestricoes, TagsContrato::kEmpresa}) {
            SqlDataSet ds;
            // Firebird's own catalogue lists the columns. Its names are padded with spaces, hence
            // the trim, and stored in upper case unless quoted, so the table's field names must
            // match that case.
            ds.setSQL(QStringLiteral("select trim(RDB$FIELD_NAME) as NOME from RDB$RELATION_FIELDS "
                                     "where RDB$RELATION_NAME = :t"));
            ds.setParam(QStringLiteral("t"), tabela);
            ds.open();
            QSet<QString> colunas;
            for (ds.first(); !ds.eof(); ds.next())
                colunas.insert(ds.fieldByName(QStringLiteral("NOME")).asString());
            // The catalogue query gives no error for an unknown table, only no rows, so an empty
            // set means the table's name is wrong.
            QVERIFY2(!colunas.isEmpty(), qPrintable(tabela));
            const QList<const TagsContrato::Tag *> &valores = TagsContrato::daTabela(tabela);
            QVERIFY2(!valores.isEmpty(), qPrintable(tabela));
            for (const TagsContrato::Tag *t : valores)
                QVERIFY2(colunas.contains(t->campo),
                    qPrintable(t->valor + QStringLiteral(" <- ") + tabela + u'.' + t->campo));
            lidos += int(valores.size());
        }
        int comFonte = 0;
        for (const TagsContrato::Tag &t : TagsContrato::valores())
            comFonte += t.tabela.isEmpty() ? 0 : 1;
        // Closes the gap the loop leaves: a value whose source is a table outside the eight listed
        // would never be visited, and lidos would fall short of the number of values that name a
        // table.
        QCOMPARE(lidos, comFonte);
        // Asking for an unknown table gives an empty list here, while preencherDe throws for one,
        // as the last test checks.
        QVERIFY(TagsContrato::daTabela(QStringLiteral("NENHUMA")).isEmpty());
    }

    // A value read from its row is kept as its setter keeps it, so every tag
    // writes the same text either way: dates kept as text, numbers read from
    // a missing column, money, decimals, the due day and the values in words.
    void lidoComoOSetter()
    {
        using Setter = std::function<void(TClasseContratoAlunos &)>;
        // One table's row, given as column and value, and the setter calls that must lead to the
        // same texts.
        struct Caso
        {
            QString tabela;
            QVariantHash linha;
            Setter setter;
        };
        // Day and month differ, so a swap of the two would show: the text is 03/02/2001.
        const QDate d(2001, 2, 3);
        // The rows are deliberately partial. A column left out must act like the setter given its
        // empty value: the pupil's row has no NUMERO, and the matching call is getNUMERO(0).
        const QList<Caso> casos{
            {TagsContrato::kResponsavel, {{QStringLiteral("DATA_NASCIMENTO"), d}},
                [&](TClasseContratoAlunos &c) {
                    // The row has no registration date, which is matched by setting a null QDate.
                    c.getDATA_NASCIMENTO_RESPONSAVEL(d).getDATA_CADASTRO_RESPONSAVEL(QDate());
                }},
            {TagsContrato::kEmpresa, {{QStringLiteral("DATA_ABERTURA"), d}, {QStringLiteral("NUMERO"), 12}},
                [&](TClasseContratoAlunos &c) {
                    // The setters take both values as text, while the row holds a date and an
                    // integer, so reading the row has to make the same conversion.
                    c.getDATA_ABERTURA(QStringLiteral("03/02/2001")).getNUMERO_EMPRESA(QStringLiteral("12"));
                }},
            {TagsContrato::kAluno, {{QStringLiteral("NACIONALIDADE"), QStringLiteral("Brasileira")}},
                [](TClasseContratoAlunos &c) { c.getNACIONALIDADE_ALUNO(QStringLiteral("Brasileira")).getNUMERO(0); }},
            {TagsContrato::kMatricula,
                {{QStringLiteral("VALOR_POR_PARCELA"), QVariant::fromValue(Money::fromString(QStringLiteral("101.5")))},
                    {QStringLiteral("DURACAO_MEDIA_CURSO"), 1.5}, {QStringLiteral("QUANTIDADE_PARCELAS"), 12},
                    {QStringLiteral("DATA_INICIO_CURSO"), d}, {QStringLiteral("DATA_TERMINO_CURSO"), d.addYears(1)},
                    {QStringLiteral("VENCIMENTO_A_PARTIR"), d.addDays(6)}, {QStringLiteral("QTDE_DIAS_SEMANA"), 3}},
                [&](TClasseContratoAlunos &c) {
                    // The row's single instalment of 101.5 must fill four values: the instalment,
                    // the discounted one, and both in words. The two package totals have no column
                    // in the row and are matched by zero money.
                    const Money parcela = Money::fromString(QStringLiteral("101.5"));
                    c.getVALOR_PARCELA(parcela)
                        .getVALOR_PARCELA_EXTENSO(parcela)
                        .getVALOR_PARCELA_DESCONTO(parcela)
                        .getVALOR_PARCELA_DESCONTO_EXTENSO(parcela)
                        .getVALOR_TOTAL_PACOTE_EXTENSO(Money())
                        .getVALOR_PACOTE_DESCONTO_EXTENSO(Money())
                        .getDURACAO_MEDIA_CURSO(1.5)
                        .getDURACAO_MEDIA_CURSO_EXTENSO(QLocale().toString(1.5))
                        .getQUANTIDADE_PARCELAS(12)
                        .getQUANTIDADE_PARCELAS_EXTENSO(12)
                        .getDATA_INICIO(d)
                        .getDATA_TEMINO(d.addYears(1))
                        .getVENCIMENTO_A_PARTIR(d.addDays(6))
                        .getQTDEDIASAULAS(3);
                }},
        };
        for (const Caso &caso : casos) {
            TClasseContratoAlunos lido, dado;
            lido.preencherDe(caso.tabela, caso.linha);
            caso.setter(dado);
            // All tags are compared, not just those the row feeds, so a row that also changed an
            // unrelated value would fail as well.
            for (const TagsContrato::Tag &t : TagsContrato::todas())
                QVERIFY2(lido.textoDaTag(t.tag) == dado.textoDaTag(t.tag),
                    qPrintable(caso.tabela + QStringLiteral(": ") + t.tag + QStringLiteral(" = ")
                        + lido.textoDaTag(t.tag) + QStringLiteral(" / ") + dado.textoDaTag(t.tag)));
        }
        TClasseContratoAlunos c;
        // A misspelt table name is refused with an exception instead of leaving the contract
        // silently empty.
        QVERIFY_THROWS_EXCEPTION(Exception, c.preencherDe(QStringLiteral("NENHUMA"), {}));
    }
};

BRV_TEST_MAIN(TestTags)
#include "tst_tags.moc"
