// The PIX payment code: the text a banking app reads, built field by field,
// read back, and refused when altered; the kinds of key a school may set.
#include "Aplicacao.h"
#include "Errors.h"
#include "Pix.Codigo.h"
#include "TestSupport.h"
#include <QTest>
#include <array>

namespace {

// CRC16/CCITT-FALSE by a byte table, apart from the code under test, so a
// fault in the product's bitwise loop cannot hide in the expected texts.
quint16 crcReferencia(const QByteArray &dados)
{
    // Built on the first call and kept. Entry i is the remainder of byte i after eight shifts: for
    // i = 1, 0x0100 reaches 0x8000 after seven shifts, and the eighth drops the top bit and
    // applies the polynomial, giving 0x1021.
    static const std::array<quint16, 256> tabela = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint16 r = quint16(i << 8);
            for (int b = 0; b < 8; ++b)
                r = (r & 0x8000) ? quint16((r << 1) ^ 0x1021) : quint16(r << 1);
            t[std::size_t(i)] = r;
        }
        return t;
    }();
    // The register starts at 0xFFFF, as this CRC variant demands. For a first byte '1' (0x31) the
    // table index is 0xFF ^ 0x31 = 0xCE. The cast to quint8 keeps bytes above 0x7F from turning
    // negative where char is signed.
    quint16 crc = 0xFFFF;
    for (const char c : dados)
        crc = quint16((crc << 8) ^ tabela[std::size_t(((crc >> 8) ^ quint8(c)) & 0xFF)]);
    return crc;
}

// The fields written out by hand, closed with "6304" and their CRC.
QString comCrc(const QString &corpo)
{
    // The id and length of the CRC field are part of what is summed; only the four digits of the
    // result are not.
    const QString semCrc = corpo + QStringLiteral("6304");
    // Always four upper-case hexadecimal digits with leading zeros, so 0xA1 is written "00A1". A
    // shorter text would contradict the length 04 just written.
    return semCrc + QStringLiteral("%1").arg(crcReferencia(semCrc.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
}

Money dinheiro(const char *texto)
{
    // An amount that does not parse stops the whole program, because it is a mistake in the test
    // data and not a result of the code under test.
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    if (!ok)
        qFatal("bad amount in test data: %s", texto);
    return m;
}

} // namespace

class TestPix : public QObject
{
    Q_OBJECT

private slots:
    // The reference is checked along with the product's function, since the expected text of every
    // vector below depends on it.
    void crcDeReferencia()
    {
        // The published check value of CRC16/CCITT-FALSE.
        QCOMPARE(crcReferencia("123456789"), quint16(0x29B1));
        QCOMPARE(Pix::crc16("123456789"), quint16(0x29B1));
    }

    void codigoCampoACampo_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<Money>("valor");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QString>("txid");
        // The expected fields without the closing CRC, which comCrc adds. Each field is a
        // two-digit id, a two-digit length and the value, and fields 26 and 62 hold further fields
        // of the same form.
        QTest::addColumn<QString>("campos");

        // Field 26 has length 33: "0014" and the 14 characters of br.gov.bcb.pix make 18, "0111"
        // and the 11 digits of the CPF make 15. Punctuation is gone from the key, and accents and
        // lower case from the name and city.
        QTest::newRow("CPF formatado, 150,00") << QStringLiteral("123.456.789-09") << QString() << dinheiro("150.00")
                                              << QStringLiteral("Escola Árvore do Saber") << QStringLiteral("São Paulo")
                                              << QStringLiteral("1234")
                                              << QStringLiteral("000201"
                                                                "26330014br.gov.bcb.pix011112345678909"
                                                                "52040000"
                                                                "5303986"
                                                                "5406150.00"
                                                                "5802BR"
                                                                "5922ESCOLA ARVORE DO SABER"
                                                                "6009SAO PAULO"
                                                                "620805041234");
        // The name is cut at 25 characters, in the middle of a word: "ASSOCIACAO EDUCACIONAL CO".
        // The 14-digit CNPJ makes field 26 three longer than a CPF does, 36 and not 33.
        QTest::newRow("CNPJ, nome longo com acentos, 0,01")
            << QStringLiteral("11.222.333/0001-81") << QString() << dinheiro("0.01")
            << QStringLiteral("Associação Educacional Conceição Ltda") << QStringLiteral("Florianópolis")
            << QStringLiteral("987")
            << QStringLiteral("000201"
                              "26360014br.gov.bcb.pix011411222333000181"
                              "52040000"
                              "5303986"
                              "54040.01"
                              "5802BR"
                              "5925ASSOCIACAO EDUCACIONAL CO"
                              "6013FLORIANOPOLIS"
                              "62070503987");
        // The e-mail is trimmed and put in lower case, and the city is cut at 15 characters. The
        // amount has a point before the cents and no thousands separator, so 1.234,56 takes seven
        // characters.
        QTest::newRow("e-mail, cidade longa, 1.234,56")
            << QStringLiteral(" Financeiro@Escola.com.br ") << QString() << dinheiro("1234.56")
            << QStringLiteral("Colégio Pequeno Príncipe") << QStringLiteral("Ribeirão das Neves")
            << QStringLiteral("5501")
            << QStringLiteral("000201"
                              "26460014br.gov.bcb.pix0124financeiro@escola.com.br"
                              "52040000"
                              "5303986"
                              "54071234.56"
                              "5802BR"
                              "5924COLEGIO PEQUENO PRINCIPE"
                              "6015RIBEIRAO DAS NE"
                              "620805045501");
        // The description goes into field 26 as subfield 02 and keeps its lower case: 18 + 18 for
        // the phone + 20 = 56. The identifier loses its spaces, and "nº" becomes "NO", leaving the
        // 11 characters of PARCELANO42.
        QTest::newRow("telefone com descrição")
            << QStringLiteral("+55 (11) 98765-4321") << QStringLiteral("Mensalidade 3/12") << dinheiro("150.00")
            << QStringLiteral("Creche Sonho Meu") << QStringLiteral("Niterói") << QStringLiteral("Parcela nº 42")
            << QStringLiteral("000201"
                              "26560014br.gov.bcb.pix0114+55119876543210216Mensalidade 3/12"
                              "52040000"
                              "5303986"
                              "5406150.00"
                              "5802BR"
                              "5916CRECHE SONHO MEU"
                              "6007NITEROI"
                              "62150511PARCELANO42");
        // An empty amount leaves field 54 out entirely instead of writing zero, and an empty
        // identifier is written as "***".
        QTest::newRow("aleatória, sem valor nem identificador")
            << QStringLiteral("123E4567-E89B-12D3-A456-426614174000") << QString() << Money()
            << QStringLiteral("Escola Árvore do Saber") << QStringLiteral("São Paulo") << QString()
            << QStringLiteral("000201"
                              "26580014br.gov.bcb.pix0136123e4567-e89b-12d3-a456-426614174000"
                              "52040000"
                              "5303986"
                              "5802BR"
                              "5922ESCOLA ARVORE DO SABER"
                              "6009SAO PAULO"
                              "62070503***");
    }

    // Each vector is the text a banking app expects, written by hand, and
    // the reader gives back what the code carries, so that reading and
    // building again yields the same text.
    void codigoCampoACampo()
    {
        QFETCH(QString, chave);
        QFETCH(QString, descricao);
        QFETCH(Money, valor);
        QFETCH(QString, nome);
        QFETCH(QString, cidade);
        QFETCH(QString, txid);
        QFETCH(QString, campos);
        const QString esperado = comCrc(campos);
        const QString codigo = Pix::gerar({.chave = chave, .descricao = descricao, .valor = valor, .nome = nome,
            .cidade = cidade, .txid = txid});
        QCOMPARE(codigo, esperado);

        // The CRC is an ordinary field to this reader and must be the last one; because it is in
        // the list, montarCampos gives back the complete code.
        const std::optional<QList<Pix::Campo>> lidos = Pix::lerCampos(codigo);
        QVERIFY(lidos);
        QCOMPARE(lidos->back().id, QStringLiteral("63"));
        QCOMPARE(Pix::montarCampos(*lidos), codigo);

        QString erro;
        const std::optional<Pix::Cobranca> cobranca = Pix::ler(codigo, &erro);
        QVERIFY2(cobranca, qPrintable(erro));
        // What is read back is the normalised form, not what was typed. The helpers used for these
        // expected values belong to the product, but the handwritten fields above already fix what
        // they must yield.
        QCOMPARE(cobranca->chave, Pix::normalizarChave(chave));
        QCOMPARE(cobranca->valor, valor);
        QCOMPARE(cobranca->nome, Pix::textoDoCodigo(nome, 25));
        QCOMPARE(cobranca->cidade, Pix::textoDoCodigo(cidade, 15));
        QCOMPARE(cobranca->txid, Pix::identificador(txid));
        // Normalising a second time must change nothing: a name already cut to 25 characters, for
        // instance, has to come out the same.
        QCOMPARE(Pix::gerar(*cobranca), codigo);
    }

    // A code changed on the way (a digit of its CRC, or the amount with the
    // old CRC kept) or cut is refused; so is a length that is no number.
    void leituraRecusaCodigoAlterado()
    {
        const QString codigo = Pix::gerar({.chave = QStringLiteral("financeiro@escola.com.br"), .valor = dinheiro("150"),
            .nome = QStringLiteral("Escola"), .cidade = QStringLiteral("Recife"), .txid = QStringLiteral("7")});
        // The untouched code has to be accepted first; otherwise the refusals below would prove
        // nothing about the changes.
        QVERIFY(Pix::ler(codigo));

        QString crcTrocado = codigo;
        // The digit always changes: '0' becomes '1', and anything else becomes '0'.
        crcTrocado[crcTrocado.size() - 1] = crcTrocado.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QString valorTrocado = codigo;
        valorTrocado.replace(QStringLiteral("5406150.00"), QStringLiteral("5406160.00"));
        // replace() does nothing when the text is not found, so this makes sure that the amount
        // really was in the code as 150.00. Its length stays the same, and only the CRC can give
        // the change away.
        QVERIFY(valorTrocado != codigo);
        QString tamanhoTrocado = codigo;
        // With length 08 the amount swallows the next id and becomes "150.0058"; the reader then
        // meets id "02" with "BR" where a length should be.
        tamanhoTrocado.replace(QStringLiteral("5406150.00"), QStringLiteral("5408150.00"));
        QString tamanhoNaoNumerico = codigo;
        tamanhoNaoNumerico.replace(QStringLiteral("5802BR"), QStringLiteral("58X2BR"));

        const QList<std::pair<const char *, QString>> casos{{"CRC alterado", crcTrocado},
            {"valor alterado", valorTrocado}, {"cortado", codigo.left(codigo.size() - 2)},
            {"tamanho alterado", tamanhoTrocado}, {"tamanho não numérico", tamanhoNaoNumerico},
            {"CRC em minúsculas", codigo.left(codigo.size() - 4) + codigo.right(4).toLower()}};
        for (const auto &[nome, texto] : casos) {
            if (texto == codigo)
                continue; // a CRC of digits only has no lower case
            QString erro;
            QVERIFY2(!Pix::ler(texto, &erro), nome);
            QVERIFY2(!erro.isEmpty(), nome);
        }
        // A length past the end is refused by the field reader itself.
        QVERIFY(!Pix::lerCampos(QStringLiteral("000201" "5910ESCOLA")));
        // Id 00 promises two characters, but a single "0" is left.
        QVERIFY(!Pix::lerCampos(QStringLiteral("00020")));
    }

    void tipoDeChave_data()
    {
        QTest::addColumn<QString>("chave");
        // The enumerator travels as an int, so Pix::TipoChave needs no registration with Qt's
        // meta-type system to be a test column.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("normalizada");
        const auto linha = [](const char *nome, const char *chave, Pix::TipoChave tipo, const char *normalizada) {
            QTest::newRow(nome) << QString::fromUtf8(chave) << int(tipo) << QString::fromUtf8(normalizada);
        };
        using enum Pix::TipoChave;
        linha("CPF só dígitos", "12345678909", Cpf, "12345678909");
        linha("CPF formatado", "123.456.789-09", Cpf, "12345678909");
        // The right check digits for 123.456.789 are 09. A key that is refused comes back as
        // typed, with its dots and hyphen, not half normalised.
        linha("CPF dígito errado", "123.456.789-08", Invalida, "123.456.789-08");
        // The check digits are arithmetically right here, so repeated digits have to be refused by
        // a rule of their own.
        linha("CPF repetido", "111.111.111-11", Invalida, "111.111.111-11");
        linha("CNPJ formatado", "11.222.333/0001-81", Cnpj, "11222333000181");
        linha("CNPJ dígito errado", "11222333000182", Invalida, "11222333000182");
        // Letters count as their ASCII code less 48, so A is 17. The weighted sum of the first
        // twelve characters is 459, which leaves 8 modulo 11 and gives check digit 11 - 8 = 3; the
        // second comes out as 5 in the same way.
        linha("CNPJ com letras", "12.ABC.345/01DE-35", Cnpj, "12ABC34501DE35");
        linha("e-mail", "Financeiro@Escola.com.br", Email, "financeiro@escola.com.br");
        linha("e-mail sem domínio", "financeiro@escola", Invalida, "financeiro@escola");
        // Only spaces at the ends are removed; one inside an address makes it invalid.
        linha("e-mail com espaço", "finan ceiro@escola.com", Invalida, "finan ceiro@escola.com");
        linha("telefone", "+5511987654321", Telefone, "+5511987654321");
        // A landline has eight digits after the area code and a mobile nine, and both must be
        // accepted.
        linha("telefone fixo formatado", "+55 (81) 3456-7890", Telefone, "+558134567890");
        linha("telefone curto", "+55119876", Invalida, "+55119876");
        linha("telefone de outro país", "+1 555 123 4567", Invalida, "+1 555 123 4567");
        // Without the prefix these eleven digits have the length of a CPF, but the first check
        // digit would have to be 7 and not 2, so they are not valid as one either.
        linha("telefone sem +55", "11987654321", Invalida, "11987654321");
        linha("aleatória", "123E4567-E89B-12D3-A456-426614174000", Aleatoria,
            "123e4567-e89b-12d3-a456-426614174000");
        linha("aleatória sem hífens", "123e4567e89b12d3a456426614174000", Invalida,
            "123e4567e89b12d3a456426614174000");
        linha("aleatória com letra fora do hexa", "123g4567-e89b-12d3-a456-426614174000", Invalida,
            "123g4567-e89b-12d3-a456-426614174000");
        // A blank key is trimmed to nothing, so even an invalid key loses the spaces at its ends.
        linha("vazia", "  ", Invalida, "");
    }

    void tipoDeChave()
    {
        QFETCH(QString, chave);
        QFETCH(int, tipo);
        QFETCH(QString, normalizada);
        QCOMPARE(int(Pix::tipoChave(chave)), tipo);
        QCOMPARE(Pix::normalizarChave(chave), normalizada);
    }

    // What the code cannot carry is refused in Portuguese, before any text
    // reaches a QR.
    void recusaOQueNaoCabe()
    {
        // The base is valid in every field, and each case spoils just one of them in a copy, so a
        // refusal can only come from that field.
        const Pix::Cobranca base{.chave = QStringLiteral("12345678909"), .valor = dinheiro("10"),
            .nome = QStringLiteral("Escola"), .cidade = QStringLiteral("Recife"), .txid = QStringLiteral("1")};
        const QList<std::pair<const char *, Pix::Cobranca>> casos{
            {"chave inválida", [&] { auto c = base; c.chave = QStringLiteral("12345678900"); return c; }()},
            {"valor negativo", [&] { auto c = base; c.valor = dinheiro("-1"); return c; }()},
            {"sem nome", [&] { auto c = base; c.nome = QStringLiteral("  "); return c; }()},
            {"sem cidade", [&] { auto c = base; c.cidade = QString(); return c; }()}};
        for (const auto &[nome, cobranca] : casos) {
            // If gerar raises nothing, the message stays empty and the check on its opening fails,
            // so a missing refusal is caught too.
            QString mensagem;
            try {
                Pix::gerar(cobranca);
            } catch (const Exception &e) {
                mensagem = e.message();
            }
            QVERIFY2(mensagem.startsWith(QStringLiteral("ERRO! ")), nome);
        }
        // A description takes only what the account field leaves.
        auto longa = base;
        longa.descricao = QString(120, QLatin1Char('x'));
        const std::optional<Pix::Cobranca> lida = Pix::ler(Pix::gerar(longa));
        QVERIFY(lida);
        // A length has two digits, so field 26 holds at most 99 characters. The fixed part takes
        // 18, the CPF with its id and length 15, and the description's own id and length 4, which
        // leaves 62 of the 120. The rest is cut off without an error.
        QCOMPARE(lida->descricao.size(), 99 - 18 - 15 - 4);
    }
};

BRV_TEST_MAIN(TestPix)
#include "tst_pix.moc"
