// The tag vocabulary: 155 distinct tags in replacement order, each value
// and writing rule where it departs from the tag's own name, and what the
// word processor searches instead.
#include "Aplicacao.h"
#include "Tags.Contrato.h"
#include "TestSupport.h"
#include <QSet>
#include <QTest>

using TagsContrato::Escrita;

class TestTags : public QObject
{
    Q_OBJECT

    static const TagsContrato::Tag *achar(const QString &tag)
    {
        for (const TagsContrato::Tag &t : TagsContrato::todas())
            if (t.tag == tag)
                return &t;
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
            QVERIFY2(!vistas.contains(t.tag.toUpper()), qPrintable(t.tag));
            vistas.insert(t.tag.toUpper());
        }
        // the order generation replaces them in: a group's first and last
        QCOMPARE(tags.first().tag, QStringLiteral("<NUMERO_CONTRATO>"));
        QCOMPARE(tags[26].tag, QStringLiteral("<NOME_RESPONSAVEL>"));
        QCOMPARE(tags[99].tag, QStringLiteral("<data_contrato>"));
        QCOMPARE(tags.last().tag, QStringLiteral("<ESTADO_CIVIL_RESPONSAVEL>"));
    }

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
        QTest::newRow("término") << "<DATA_TERMINO>"
                                 << "DATA_TEMINO" << int(Escrita::Data) << "<DATA_TERMINO>";
        QTest::newRow("dinheiro") << "<VALOR_PARCELA>"
                                  << "VALOR_PARCELA" << int(Escrita::Dinheiro) << "<VALOR_PARCELA>";
        QTest::newRow("dias") << "<QTDEDIASAULAS>"
                              << "QtdeDiasAulas" << int(Escrita::Inteiro) << "<QTDEDIASAULAS>";
        QTest::newRow("dia") << "<DIA_VENCIMENTO>"
                             << "Dia_Vencimento" << int(Escrita::DiaDoVencimento) << "<DIA_VENCIMENTO>";
        QTest::newRow("nacionalidade") << "<NACIONALIDADE>"
                                       << "NACIONALIDADE" << int(Escrita::Vazio) << "";
        QTest::newRow("geração") << "<data_contrato>"
                                 << "" << int(Escrita::DataPorExtenso) << "<DATA_CONTRATO>";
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
        QVERIFY(t);
        QCOMPARE(t->valor, valor);
        QCOMPARE(int(t->escrita), escrita);
        QCOMPARE(t->processador, processador);
    }
};

BRV_TEST_MAIN(TestTags)
#include "tst_tags.moc"
