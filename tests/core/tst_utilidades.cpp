// The utility services: documents, money texts, numbers and dates in
// words, bar codes, interest, states and day differences.
#include "Factory.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "Errors.h"
#include "TestSupport.h"
#include "UClasse.Calcular.Juros.h"
#include "UClasse.Data.Por.Extenso.h"
#include "UClasse.DiasMeses.h"
#include "UClasse.Formatar.Valores.h"
#include "UClasse.Gerar.Codigo.Barras.h"
#include "UClasse.UF.h"
#include "UClasse.Validar.Documento.h"
#include "UClasse.Valor.Por.Extenso.h"
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimeZone>
#include <functional>

namespace {

// Turns test data into Money, with a point as the decimal sign. Interest rates go through it too.
// A typing error in the data stops the run instead of passing as a zero amount.
Money dinheiro(const QString &texto)
{
    bool ok = false;
    const Money m = Money::fromString(texto, &ok);
    if (!ok)
        qFatal("bad amount in test data: %s", qPrintable(texto));
    return m;
}

// The message of the error the call raises; empty when it raises none.
QString erroDe(const std::function<void()> &chamada)
{
    // Only Exception is caught; an error of another type leaves through here and fails the case. A
    // raised error with an empty message would look the same as none, so the callers compare with
    // a text or ask for one that is not empty.
    try {
        chamada();
    } catch (const Exception &e) {
        return e.message();
    }
    return QString();
}

// This text comes back as the result of the conversion and is not raised, so it is compared
// directly and not through erroDe.
const QString Limite = QStringLiteral("Erro: valor superior a 999 trilhões.");
// Compared letter by letter, doubled word included. DifDiasMeses raises it, while DifDias and
// DiaEmMes return it as their result.
const QString DataInvalida = QStringLiteral("A data data atual não pode ser menor que a data inicial");

// The reference 95 modules of 5901234123457, from the standard's tables.
const QString Modulos5901234123457 =
    QStringLiteral("10100010110100111011001100100110111101001110101010110011011011001000010101110010011101000100101");

} // namespace

// Checks the utility services one by one, mostly as tables: a _data slot lists inputs with their
// expected results and the slot of the same name runs once for each row. The services are created
// through New() or the factory, and the results are compared as whole texts, so spacing, accents
// and rounding all count. Errors are turned into text by erroDe, and several tables use an empty
// expected value to mean that the call must fail.
class TestUtilidades : public QObject
{
    Q_OBJECT
private slots:
    // Some cases pin the date; this releases it after each case and each row.
    void cleanup() { Clock::pin({}); }

    // ---- CPF and CNPJ -------------------------------------------------
    void validarDocumento_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<bool>("valido");
        // First digit: 1, 1, 1, 4, 4, 4, 7, 7, 7 times 10 down to 2 add up to 162, which leaves 8
        // when divided by 11, and 11 - 8 = 3. Second: weights 11 down to 2, now with the 3, give
        // 204, remainder 6, and 11 - 6 = 5.
        QTest::newRow("CPF pontuado") << "111.444.777-35" << true;
        QTest::newRow("CPF só dígitos") << "11144477735" << true;
        QTest::newRow("CPF primeiro dígito errado") << "111.444.777-45" << false;
        QTest::newRow("CPF segundo dígito errado") << "111.444.777-36" << false;
        // The comma and the backslash count as punctuation too and are dropped before the digits
        // are counted.
        QTest::newRow("CPF com vírgula e barra invertida") << "111,444,777\\35" << true;
        QTest::newRow("CPF resto 0 ou 1 dá 0") << "529.982.247-25" << true;
        QTest::newRow("CPF zeros") << "000.000.000-00" << false;
        // The arithmetic alone would accept this: the sums are 54 and 65, both leave 10, and both
        // digits come out as 1. Numbers made of one repeated digit need a rule of their own, and
        // so do the zeros above.
        QTest::newRow("CPF onze iguais") << "11111111111" << false;
        QTest::newRow("CPF com letra") << "111.444.77a-35" << false;
        QTest::newRow("CPF com letra no dígito") << "111.444.777-3x" << false;
        // Blanks are not dropped, so the text keeps its 14 characters, has the length of a CNPJ
        // and fails as one.
        QTest::newRow("CPF com blancos vira 14") << "111 444 777 35" << false;
        // Weights 5 4 3 2 9 8 7 6 5 4 3 2 give 102, remainder 3, digit 8. With a 6 put in front of
        // the weights and the 8 included, the sum is 120, remainder 10, digit 1.
        QTest::newRow("CNPJ pontuado") << "11.222.333/0001-81" << true;
        QTest::newRow("CNPJ só dígitos") << "11222333000181" << true;
        QTest::newRow("CNPJ dígito errado") << "11.222.333/0001-80" << false;
        QTest::newRow("CNPJ zeros") << "00.000.000/0000-00" << false;
        // X is worth 88 - 48 = 40, which takes the first sum to 324, remainder 5, digit 6. The 8
        // that was right for the number without the letter is now wrong.
        QTest::newRow("CNPJ com letra e dígitos do numérico") << "11.222.33X/0001-81" << false;
        // CNPJs issued since July 2026: letters A to Z in the first twelve
        // positions, each worth its character code minus 48.
        QTest::newRow("CNPJ alfanumérico pontuado") << "12.ABC.345/01DE-35" << true;
        QTest::newRow("CNPJ alfanumérico sem pontuação") << "12ABC34501DE35" << true;
        QTest::newRow("CNPJ alfanumérico alternado") << "A1.B2C.3D4/E5F6-68" << true;
        QTest::newRow("CNPJ alfanumérico só letras na raiz") << "ZZ.ZZZ.ZZZ/0001-91" << true;
        QTest::newRow("CNPJ letra na última posição da base") << "11.222.333/000X-77" << true;
        // Small letters must be read as capitals before the arithmetic: a has the code 97 and
        // would be worth 49 instead of 17.
        QTest::newRow("CNPJ alfanumérico em minúsculas") << "12.abc.345/01de-35" << true;
        QTest::newRow("CNPJ alfanumérico primeiro dígito errado") << "12.ABC.345/01DE-45" << false;
        QTest::newRow("CNPJ alfanumérico segundo dígito errado") << "12.ABC.345/01DE-36" << false;
        // Letters are for the first twelve positions only; the two check digits stay numeric.
        QTest::newRow("CNPJ letra no segundo dígito") << "12.ABC.345/01DE-3A" << false;
        // The sign @ comes just before A and would be worth 16. The digits 63 are exactly what the
        // arithmetic gives for it, so only a check of the characters themselves can refuse this
        // row.
        QTest::newRow("CNPJ sinal onde iria letra") << "12@BC34501DE63" << false;
        // Built the same way: with Á taken as 193 - 48 = 145, the digits 4 and 8 would match.
        // Being a letter is not enough; it must be A to Z.
        QTest::newRow("CNPJ letra acentuada") << "12.ÁBC.345/01DE-48" << false;
        // With the letters worth 17, 18 and 19 the sums are 619 and 722 and the digits 8 and 4
        // match, so this row fails only because a CPF takes no letters.
        QTest::newRow("CPF com letras segue numérico") << "ABC.444.777-84" << false;
        QTest::newRow("vazio") << "" << false;
        // After the punctuation is gone, only 11 and 14 characters are accepted lengths. These
        // rows stand on either side of 11 and just below 14.
        QTest::newRow("10 dígitos") << "1114447773" << false;
        QTest::newRow("12 dígitos") << "111444777351" << false;
        QTest::newRow("13 dígitos") << "1122233300018" << false;
    }
    void validarDocumento()
    {
        QFETCH(QString, documento);
        QFETCH(bool, valido);
        QCOMPARE(TFactory::New()->validarDocumento()->getDocumento(documento), valido);
    }

    // ---- Money texts ---------------------------------------------------
    void formatarValorRS_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado"); // empty: the error
        // The result has two blanks after R$, a point between thousands and a comma before the
        // cents.
        QTest::newRow("inteiro") << "10"
                                 << "R$  10,00";
        QTest::newRow("milhar") << "1234,5"
                                << "R$  1.234,50";
        QTest::newRow("milhões") << "1234567,891"
                                 << "R$  1.234.567,89";
        // Half a cent goes up here. The conversion to words further down sends the same amount to
        // the even cent, which is zero, so the two services cannot share one rounding step.
        QTest::newRow("meio centavo sobe") << "0,005"
                                           << "R$  0,01";
        QTest::newRow("negativo") << "-5"
                                  << "-R$  5,00";
        // The sign is decided after rounding; otherwise this would read as minus zero.
        QTest::newRow("negativo que arredonda a zero") << "-0,001"
                                                       << "R$  0,00";
        QTest::newRow("blancos em volta") << " 7,5 "
                                          << "R$  7,50";
        QTest::newRow("letras") << "abc"
                                << "";
        QTest::newRow("vazio") << ""
                               << "";
        // Points are refused in the input, both as a decimal sign and between thousands, so no
        // text can be read in two ways.
        QTest::newRow("ponto decimal") << "1.5"
                                       << "";
        QTest::newRow("separador de milhar") << "1.234,56"
                                             << "";
        // The service does not accept its own output. A field that was already formatted has to go
        // through limparValorRS first.
        QTest::newRow("já formatado") << "R$ 10,00"
                                      << "";
        QTest::newRow("além do limite") << "99999999999999999999"
                                        << "";
        QTest::newRow("expoente além do limite") << "1e30"
                                                 << "";
    }
    void formatarValorRS()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        auto f = TClasseFormatarValroesRS::New();
        if (esperado.isEmpty()) {
            QCOMPARE(erroDe([&] { f->formatarValorRS(texto); }), QStringLiteral("ERRO! Informe um valor válido"));
        } else {
            QCOMPARE(f->formatarValorRS(texto), esperado);
        }
    }

    void formatarELimparNaEdicao()
    {
        auto f = TClasseFormatarValroesRS::New();
        // On a text, the characters R and $ are removed one by one, wherever they are, and nothing
        // is trimmed. So "Real R$ 5" loses its first letter and keeps two blanks, and a small r
        // stays.
        QCOMPARE(f->limparValorRS(QStringLiteral("R$ 10,00")), QStringLiteral(" 10,00"));
        QCOMPARE(f->limparValorRS(QStringLiteral("Real R$ 5")), QStringLiteral("eal  5"));
        QCOMPARE(f->limparValorRS(QStringLiteral("r$ 5")), QStringLiteral("r 5"));

        QLineEdit edit;
        edit.setText(QStringLiteral("  r$ 10,00 R$"));
        // On a field the rule is wider: the small r goes too, and so do the blanks at the ends.
        f->limparValorRS(&edit);
        QCOMPARE(edit.text(), QStringLiteral("10,00"));
        // The two calls undo each other, so a user can enter and leave a field again and again
        // without changing the amount.
        f->formatarValorRS(&edit).limparValorRS(&edit);
        QCOMPARE(edit.text(), QStringLiteral("10,00"));
        edit.setText(QStringLiteral("1234,5"));
        f->formatarValorRS(&edit);
        QCOMPARE(edit.text(), QStringLiteral("R$  1.234,50"));
        edit.setText(QStringLiteral("abc"));
        // The error is raised before the field is written, so the user still sees what was typed.
        QCOMPARE(erroDe([&] { f->formatarValorRS(&edit); }), QStringLiteral("ERRO! Informe um valor válido"));
        QCOMPARE(edit.text(), QStringLiteral("abc"));
    }

    // ---- Amounts and numbers in words ----------------------------------
    void valorPorExtenso_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // A plain zero is the one amount written without a currency.
        QTest::newRow("zero") << "0"
                              << "zero";
        QTest::newRow("um real") << "1"
                                 << "um real";
        QTest::newRow("dois") << "2"
                              << "dois reais";
        QTest::newRow("vinte e um") << "21"
                                    << "vinte e um reais";
        QTest::newRow("cem") << "100"
                             << "cem reais";
        QTest::newRow("cento e dez") << "110"
                                     << "cento e dez reais";
        QTest::newRow("cento e vinte") << "120"
                                       << "cento e vinte reais";
        QTest::newRow("duzentos") << "200"
                                  << "duzentos reais";
        QTest::newRow("com centavos") << "101.50"
                                      << "cento e um reais e cinquenta centavos";
        // The number before "mil" is written even when it is one.
        QTest::newRow("mil") << "1000"
                             << "um mil reais";
        // Groups of three digits are joined by a comma, with "e" used inside a group. The last
        // group decides the currency's number: here it is 1, hence "real", although the amount is
        // 1001.
        QTest::newRow("mil e um") << "1001"
                                  << "um mil, um real";
        QTest::newRow("dois mil e quinhentos") << "2500"
                                               << "dois mil, quinhentos reais";
        QTest::newRow("cem mil") << "100000"
                                 << "cem mil reais";
        // "de" comes in only when nothing follows the millions or billions. With 1500000 the
        // thousands follow, and the word is left out.
        QTest::newRow("um milhão") << "1000000"
                                   << "um milhão de reais";
        QTest::newRow("dois milhões") << "2000000"
                                      << "dois milhões de reais";
        QTest::newRow("milhão e meio") << "1500000"
                                       << "um milhão, quinhentos mil reais";
        QTest::newRow("milhão e um") << "1000001"
                                     << "um milhão, um real";
        QTest::newRow("bilhão") << "1000000000"
                                << "um bilhão de reais";
        QTest::newRow("grupos") << "123456789.12"
                                << "cento e vinte e três milhões, quatrocentos e cinquenta e seis mil, setecentos e "
                                   "oitenta e nove reais e doze centavos";
        // The largest 64-bit integer read with four decimals. The fraction 0.5807 rounds to 58
        // cents, and this must not overflow on the way.
        QTest::newRow("maior valor") << "922337203685477.5807"
                                     << "novecentos e vinte e dois trilhões, trezentos e trinta e sete bilhões, "
                                        "duzentos e três milhões, seiscentos e oitenta e cinco mil, quatrocentos e "
                                        "setenta e sete reais e cinquenta e oito centavos";
        QTest::newRow("um centavo") << "0.01"
                                    << "um centavo";
        QTest::newRow("trinta centavos") << "0.30"
                                         << "trinta centavos";
        QTest::newRow("noventa e nove centavos") << "0.99"
                                                 << "noventa e nove centavos";
        QTest::newRow("quinze e quinze") << "15.15"
                                         << "quinze reais e quinze centavos";
        // An amount that is not zero but rounds to no cents gives an empty text, not "zero".
        QTest::newRow("menos de meio centavo") << "0.004"
                                               << "";
        QTest::newRow("meio centavo, empate ao par 0") << "0.005"
                                                       << "";
        // A half goes to the even cent: 1.5 cents become 2, while the 0.5 in the row above becomes
        // 0. In the same way 112.5 goes down to 112 and 113.5 up to 114.
        QTest::newRow("empate ao par 2") << "0.015"
                                         << "dois centavos";
        QTest::newRow("empate ao par 12") << "1.125"
                                          << "um real e doze centavos";
        QTest::newRow("empate ao par 14") << "1.135"
                                          << "um real e quatorze centavos";
        // 199.5 cents round to 200, so rounding must come before the amount is split into reais
        // and cents; otherwise the cents would reach one hundred.
        QTest::newRow("cem centavos viram real") << "1.995"
                                                 << "dois reais";
        QTest::newRow("negativo") << "-5.01"
                                  << "menos cinco reais e um centavo";
    }
    void valorPorExtenso()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(TFactory::New()->obterValorPorExtenso()->ValorPorExtenso(dinheiro(valor)), esperado);
    }

    void valorPorExtensoSimples_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        // This table passes a double, which selects the masculine version without currency. The
        // fraction is cut and not rounded: 21.9 is read as 21, and 0.5 gives an empty text, unlike
        // a true zero.
        QTest::newRow("zero") << 0.0 << "zero";
        QTest::newRow("fração só") << 0.5 << "";
        QTest::newRow("um") << 1.0 << "um";
        QTest::newRow("fração descartada") << 21.9 << "vinte e um";
        QTest::newRow("dois masculino") << 2.0 << "dois";
        QTest::newRow("milhão e um") << 1000001.0 << "um milhão, um";
        // Fifteen digits still fit a double exactly, so no digit is lost before the conversion.
        // The next row is one more than this and already gets the limit text.
        QTest::newRow("quinze dígitos") << 999999999999999.0
                                        << "novecentos e noventa e nove trilhões, novecentos e noventa e nove "
                                           "bilhões, novecentos e noventa e nove milhões, novecentos e noventa e "
                                           "nove mil, novecentos e noventa e nove";
        QTest::newRow("dezesseis dígitos") << 1000000000000000.0 << Limite;
        QTest::newRow("negativo") << -21.0 << "menos vinte e um";
    }
    void valorPorExtensoSimples()
    {
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        QCOMPARE(TObertValorPorExtenco::New()->valorPorExtensoSimples(valor), esperado);
    }

    void valorPorExtensoFeminino_data()
    {
        // The type int matters: it selects the overload with feminine forms. The same call with
        // 2.0 gives "dois" and with 2 gives "duas", so changing the type of a variable changes the
        // gender of the text.
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zero") << 0 << "zero";
        QTest::newRow("uma") << 1 << "uma";
        QTest::newRow("duas") << 2 << "duas";
        QTest::newRow("doze") << 12 << "doze";
        QTest::newRow("vinte e duas") << 22 << "vinte e duas";
        // Only one and two change. The hundreds keep the masculine form, so 201 mixes both.
        QTest::newRow("centenas não flexionam") << 201 << "duzentos e uma";
        QTest::newRow("duas mil") << 2000 << "duas mil";
        QTest::newRow("negativo") << -2 << "menos duas";
    }
    void valorPorExtensoFeminino()
    {
        QFETCH(int, valor);
        QFETCH(QString, esperado);
        QCOMPARE(TObertValorPorExtenco::New()->valorPorExtensoSimples(valor), esperado);
    }

    // ---- Dates ---------------------------------------------------------
    void dataPorExtenso_data()
    {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("resto");
        // One row for each month, so that a swapped or misspelt name shows. The first day is "um",
        // not an ordinal.
        QTest::newRow("janeiro") << QDate(2025, 1, 1) << "um"
                                 << " de Janeiro de 2025";
        QTest::newRow("fevereiro") << QDate(2024, 2, 2) << "dois"
                                   << " de Fevereiro de 2024";
        QTest::newRow("março") << QDate(2024, 3, 5) << "cinco"
                               << " de Março de 2024";
        QTest::newRow("abril") << QDate(2023, 4, 10) << "dez"
                               << " de Abril de 2023";
        QTest::newRow("maio") << QDate(2022, 5, 11) << "onze"
                              << " de Maio de 2022";
        QTest::newRow("junho") << QDate(2021, 6, 15) << "quinze"
                               << " de Junho de 2021";
        QTest::newRow("julho") << QDate(2020, 7, 16) << "dezesseis"
                               << " de Julho de 2020";
        QTest::newRow("agosto") << QDate(2019, 8, 20) << "vinte"
                                << " de Agosto de 2019";
        QTest::newRow("setembro") << QDate(2018, 9, 21) << "vinte e um"
                                  << " de Setembro de 2018";
        QTest::newRow("outubro") << QDate(2017, 10, 22) << "vinte e dois"
                                 << " de Outubro de 2017";
        QTest::newRow("novembro") << QDate(2016, 11, 30) << "trinta"
                                  << " de Novembro de 2016";
        QTest::newRow("dezembro") << QDate(1999, 12, 31) << "trinta e um"
                                  << " de Dezembro de 1999";
    }
    void dataPorExtenso()
    {
        QFETCH(QDate, data);
        QFETCH(QString, dia);
        QFETCH(QString, resto);
        QCOMPARE(TObterDataHoraPorExtenso::New()->dataPorExtenso(data), dia + resto);
        // The second service writes the same date with the day in words between parentheses, so
        // one table serves both.
        QCOMPARE(TExtrairDiaData::New()->dataPorExtenso(data), QLatin1Char('(') + dia + QLatin1Char(')') + resto);
    }

    void partesDaData_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::newRow("completa") << "05/03/2024"
                                  << "05"
                                  << "03"
                                  << "2024";
        // Day and month come back with two digits even when typed with one, and the time is
        // accepted but left out.
        QTest::newRow("sem zeros e com hora") << "5/3/2024 10:30:15"
                                              << "05"
                                              << "03"
                                              << "2024";
        // Two-digit years can land in either century: 99 is 1999 here and 24 in the next row is
        // 2024.
        QTest::newRow("ano de dois dígitos") << "31/12/99"
                                             << "31"
                                             << "12"
                                             << "1999";
        QTest::newRow("ano de dois dígitos recente") << "01/02/24"
                                                     << "01"
                                                     << "02"
                                                     << "2024";
        // The absent year is taken from the clock, which the test pins to 2026; without the pin
        // this row would fail in another year.
        QTest::newRow("sem ano") << "7/8"
                                 << "07"
                                 << "08"
                                 << "2026";
        // An empty day marks the rows that must fail. The date must exist, and so must the time in
        // the next row, although the time is not part of any result.
        QTest::newRow("dia inexistente") << "31/02/2024"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("hora inexistente") << "01/02/2024 25:00"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("ordem americana") << "2024-03-05"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("texto") << "abc"
                               << ""
                               << ""
                               << "";
    }
    void partesDaData()
    {
        QFETCH(QString, texto);
        QFETCH(QString, dia);
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        Clock::pin(QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
        auto d = TObterDataHoraPorExtenso::New();
        auto e = TExtrairDiaData::New();
        if (dia.isEmpty()) {
            // The message quotes the text as it was typed. One service is asked for the day and
            // the other for the year, so a bad date must stop either part.
            const QString erro = QStringLiteral("'%1' não é uma data e hora válida").arg(texto);
            QCOMPARE(erroDe([&] { d->dia(texto); }), erro);
            QCOMPARE(erroDe([&] { e->ano(texto); }), erro);
            return;
        }
        QCOMPARE((QStringList{d->dia(texto), d->mes(texto), d->ano(texto)}), (QStringList{dia, mes, ano}));
        QCOMPARE((QStringList{e->dia(texto), e->mes(texto), e->ano(texto)}), (QStringList{dia, mes, ano}));
    }

    void dataEHoraTexto()
    {
        auto d = TObterDataHoraPorExtenso::New();
        QCOMPARE(d->dataTexto(QDate(1999, 12, 31)), QStringLiteral("31121999"));
        QCOMPARE(d->dataTexto(QDate(2024, 3, 5)), QStringLiteral("05032024"));
        QCOMPARE(d->horaTexto(QTime(7, 5, 9)), QStringLiteral("070509"));
        // Milliseconds are cut, not rounded, so 58.999 seconds stay 58.
        QCOMPARE(d->horaTexto(QTime(23, 59, 58, 999)), QStringLiteral("235958"));
        QCOMPARE(TExtrairDiaData::New()->horaTexto(QTime(7, 5, 9)), QStringLiteral("070509"));
        // "No date" writes nothing rather than a date of 1899.
        QCOMPARE(d->dataPorExtenso(QDate()), QString());
        QCOMPARE(d->dataTexto(QDate()), QString());
    }

    // ---- Bar codes -----------------------------------------------------
    void ean13_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("digito"); // empty: conversion error
        // The digits in odd positions add up to 17, those in even positions to 22, and 17 + 3 * 22
        // = 83. The check digit fills this up to the next ten, 90, so it is 7.
        QTest::newRow("5901234123457") << "590123412345"
                                       << "7";
        QTest::newRow("4006381333931") << "400638133393"
                                       << "1";
        QTest::newRow("1234567890128") << "123456789012"
                                       << "8";
        // The sum is 1 + 3 * 3 = 10, already a multiple of ten, so the digit must be 0 and not 10.
        QTest::newRow("soma múltipla de 10 dá 0") << "100000000003"
                                                  << "0";
        // A thirteenth digit may be passed and is ignored, even when it is wrong. codigosGerados
        // relies on this when it checks complete codes.
        QTest::newRow("só os doze primeiros contam") << "5901234123450"
                                                     << "7";
        QTest::newRow("letra") << "59012341234X"
                               << "";
        QTest::newRow("curto") << "12345"
                               << "";
    }
    void ean13()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, digito);
        auto b = TClasseGerarCodigoBarras::New();
        if (digito.isEmpty())
            QVERIFY(!erroDe([&] { b->EAN13(codigo); }).isEmpty());
        else
            QCOMPARE(b->EAN13(codigo), digito);
    }

    void codigosGerados()
    {
        auto b = TClasseGerarCodigoBarras::New();
        QSet<QString> vistos;
        for (int i = 0; i < 300; ++i) {
            const QString codigo = b->exibirCodigo();
            QCOMPARE(codigo.size(), 13);
            for (const QChar c : codigo)
                QVERIFY2(c >= u'0' && c <= u'9', qPrintable(codigo));
            // The digit 9 is not expected among the first twelve. The check digit is calculated,
            // so it may be 9 and is left out of this test.
            QVERIFY2(!codigo.left(12).contains(u'9'), qPrintable(codigo));
            QCOMPARE(codigo.right(1), b->EAN13(codigo));
            vistos.insert(codigo);
        }
        // The codes are random, so up to nine repeats in the 300 are allowed.
        QVERIFY(vistos.size() > 290);
    }

    void desenhoDasBarras()
    {
        // Red is neither bar nor space, so a pixel that was not drawn shows up as "?" and cannot
        // pass for a white module.
        const QRgb fundo = qRgb(255, 0, 0);
        QImage img(120, 80, QImage::Format_RGB32);
        img.fill(fundo);
        auto b = TClasseGerarCodigoBarras::New();
        b->GeraBarrasEAN13(QStringLiteral("5901234123457"), img);

        auto modulo = [&](int x, int y) {
            const QRgb p = img.pixel(x, y);
            return p == qRgb(0, 0, 0)      ? QLatin1Char('1')
                : p == qRgb(255, 255, 255) ? QLatin1Char('0')
                                           : QLatin1Char('?');
        };
        // Reads the first, a middle and the last row that all bars share. One module is one pixel
        // wide, and the 95 modules go from x = 10 to x = 104.
        for (int y : {0, 25, 49}) {
            QString lidos;
            for (int x = 10; x <= 104; ++x)
                lidos += modulo(x, y);
            QCOMPARE(lidos, Modulos5901234123457);
        }
        // The pixels just outside the code keep the background, so no bar is drawn beyond the 95
        // modules.
        QCOMPARE(img.pixel(9, 0), fundo);
        QCOMPARE(img.pixel(105, 0), fundo);
        // Only the guards reach below y = 50, into the digit row.
        for (int n = 1; n <= 95; ++n) {
            // Modules 1 to 3, 46 to 50 and 93 to 95 are the left, centre and right guards. Module
            // n is at x = 9 + n and at index n - 1 of the reference text.
            const bool guarda = n <= 3 || (n >= 46 && n <= 50) || n >= 93;
            if (guarda) {
                for (int y = 50; y < 55; ++y)
                    QCOMPARE(modulo(9 + n, y), Modulos5901234123457.at(n - 1));
            } else {
                QCOMPARE(img.pixel(9 + n, 50), fundo);
            }
        }
        // The digits are written below the bars, on a white cell.
        bool tinta = false;
        for (int x = 13; x < 58 && !tinta; ++x)
            for (int y = 56; y < 78 && !tinta; ++y)
                tinta = qGray(img.pixel(x, y)) < 128;
        QVERIFY(tinta);

        // A bad digit raises before anything is drawn.
        QImage limpa(120, 80, QImage::Format_RGB32);
        // One image serves both bad codes, one with a letter and one too short, and the pixel
        // where the first bar would go is checked after both.
        limpa.fill(fundo);
        QVERIFY(!erroDe([&] { b->GeraBarrasEAN13(QStringLiteral("590123412X457"), limpa); }).isEmpty());
        QVERIFY(!erroDe([&] { b->GeraBarrasEAN13(QStringLiteral("590123"), limpa); }).isEmpty());
        QCOMPARE(limpa.pixel(10, 0), fundo);

        // Any character but "0" is a bar.
        b->DesenhaBarras(QStringLiteral("1x0"), limpa).DesenhaBarras(QStringLiteral("0"), limpa);
        // Each call starts again at x = 10, so the second one, with "0", painted white over the
        // first bar of "1x0". The black at x = 11 comes from the x.
        QCOMPARE(limpa.pixel(10, 54), qRgb(255, 255, 255));
        QCOMPARE(limpa.pixel(11, 54), qRgb(0, 0, 0));
        QCOMPARE(limpa.pixel(12, 54), qRgb(255, 255, 255));
        // A bar covers y = 0 to 54, so row 55 is the first one left alone.
        QCOMPARE(limpa.pixel(11, 55), fundo);
    }

    // ---- Interest ------------------------------------------------------
    void juros_data()
    {
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<int>("periodos");
        QTest::addColumn<QString>("simples");
        QTest::addColumn<QString>("umPeriodo");
        // The simple total is 100 * (1 + 3 * 2 / 100) = 106. The last column is the total for one
        // period and does not look at the number of periods, which is why it stays 102 in the next
        // row, where there are none.
        QTest::newRow("100 a 2% por 3") << "100"
                                        << "2" << 3 << "106.0000"
                                        << "102.0000";
        QTest::newRow("sem períodos") << "100"
                                      << "2" << 0 << "100.0000"
                                      << "102.0000";
        QTest::newRow("centavos") << "1234.56"
                                  << "1.5" << 2 << "1271.5968"
                                  << "1253.0784";
        // 350.75 * 1.025 = 359.51875, exactly between two values with four decimals; the even one,
        // 359.5188, is taken.
        QTest::newRow("empate ao par acima") << "350.75"
                                             << "2.5" << 4 << "385.8250"
                                             << "359.5188";
        // 0.0003 * 1.5 = 0.00045 goes to the even 0.0004. Rounding the interest first would make
        // 0.00015 into 0.0002 and the total 0.0005, so the total must be rounded only once, at the
        // end.
        QTest::newRow("um só arredondamento") << "0.0003"
                                              << "50" << 1 << "0.0004"
                                              << "0.0004";
        // The opposite case: 0.00015 goes up to 0.0002, while interest rounded on its own would
        // vanish and leave 0.0001.
        QTest::newRow("um só arredondamento, ímpar") << "0.0001"
                                                     << "50" << 1 << "0.0002"
                                                     << "0.0002";
    }
    void juros()
    {
        QFETCH(QString, capital);
        QFETCH(QString, taxa);
        QFETCH(int, periodos);
        QFETCH(QString, simples);
        QFETCH(QString, umPeriodo);
        auto j = TCalcularJuros::New();
        // The methods named get store their argument and return the object, so they can be chained
        // in any order before a calculation.
        j->getPeriodo(periodos).getJuros(dinheiro(taxa)).getCapital(dinheiro(capital));
        QCOMPARE(j->calcularJurosSimplesPorPeriodo().toDecimalString(), simples);
        QCOMPARE(j->CalcularJuros().toDecimalString(), umPeriodo);
    }

    void jurosCompostosEPercentuais()
    {
        auto j = TCalcularJuros::New();
        j->getCapital(Money::fromInt(1000)).getJuros(Money::fromInt(1)).getPeriodo(12);
        // The result is the equal instalment that pays off 1000 in 12 periods at 1%: 1000 * 0.01 /
        // (1 - 1.01^-12) = 88.8488. It is neither the interest nor the final total.
        QCOMPARE(j->calcularJurosCompostos().toDecimalString(), QStringLiteral("88.8488"));
        QCOMPARE(j->calcularJurosCompostos().toBrl(), QStringLiteral("R$ 88,85"));
        // A zero rate would make that formula divide zero by zero, so the capital is simply shared
        // out: 1000 / 12 = 83.3333. The object keeps its capital and periods between calls.
        j->getJuros(Money());
        QCOMPARE(j->calcularJurosCompostos().toDecimalString(), QStringLiteral("83.3333"));
        j->getPeriodo(0).getJuros(Money::fromInt(1));
        QCOMPARE(erroDe([&] { j->calcularJurosCompostos(); }), QStringLiteral("Divisão por zero"));

        // The second argument is the discount and the first the full price: 50 / 200 = 25%. A full
        // price of zero is refused below.
        QCOMPARE(j->percentualDeDesconto(Money::fromInt(200), Money::fromInt(50)).toDecimalString(),
            QStringLiteral("25.0000"));
        QCOMPARE(
            j->percentualDeDesconto(Money::fromInt(3), Money::fromInt(1)).toDecimalString(), QStringLiteral("33.3333"));
        QCOMPARE(
            erroDe([&] { j->percentualDeDesconto(Money(), Money::fromInt(5)); }), QStringLiteral("Divisão por zero"));
        // The second argument is the base: (150 - 120) / 120 = 25%. When the value fell, the
        // result is negative: (1 - 3) / 3 = -66.6667.
        QCOMPARE(j->calcularDiferencaPercentual(Money::fromInt(150), Money::fromInt(120)).toDecimalString(),
            QStringLiteral("25.0000"));
        QCOMPARE(j->calcularDiferencaPercentual(Money::fromInt(1), Money::fromInt(3)).toDecimalString(),
            QStringLiteral("-66.6667"));
        QCOMPARE(erroDe([&] { j->calcularDiferencaPercentual(Money::fromInt(1), Money()); }),
            QStringLiteral("Divisão por zero"));
    }

    // ---- States --------------------------------------------------------
    void estados()
    {
        QComboBox combo;
        combo.addItem(QStringLiteral("Selecione"));
        auto uf = TClasseUF::New();
        uf->preencherCombox(&combo);
        QStringList itens;
        for (int i = 0; i < combo.count(); ++i)
            itens << combo.itemText(i);
        // The order is by the name of the state and not by its code, which puts AP, Amapá, before
        // AM, Amazonas. The entry that was already in the list stays first.
        const QStringList esperados = QStringLiteral("Selecione AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI "
                                                     "RJ RN RS RO RR SC SP SE TO")
                                          .split(u' ');
        QCOMPARE(itens, esperados);
        // Filling adds to the list without clearing it, so three fillings leave 1 + 81 entries. A
        // form that fills twice would show each state twice.
        uf->preencherCombox(&combo).preencherCombox(&combo);
        QCOMPARE(combo.count(), 1 + 3 * 27);
        QCOMPARE(combo.itemText(combo.count() - 1), QStringLiteral("TO"));
        // The result is empty even for a code that is in the list, so callers cannot use it to
        // look up a state.
        QCOMPARE(uf->retornarUF(QStringLiteral("SP")), QString());
    }

    // ---- Days and 30-day months -----------------------------------------
    void diasEMeses_data()
    {
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("meses");
        QTest::addColumn<QString>("dias");
        const QDate hoje(2024, 6, 30);
        // A month here is 30 days and only whole ones count: 59 days make 1 and 60 make 2. The
        // rows stand on both sides of each step.
        QTest::newRow("hoje") << hoje << hoje << 0 << "0";
        QTest::newRow("29 dias") << hoje.addDays(-29) << hoje << 0 << "29";
        QTest::newRow("30 dias") << hoje.addDays(-30) << hoje << 1 << "30";
        QTest::newRow("31 dias") << hoje.addDays(-31) << hoje << 1 << "31";
        QTest::newRow("59 dias") << hoje.addDays(-59) << hoje << 1 << "59";
        QTest::newRow("60 dias") << hoje.addDays(-60) << hoje << 2 << "60";
        QTest::newRow("89 dias") << hoje.addDays(-89) << hoje << 2 << "89";
        QTest::newRow("90 dias") << hoje.addDays(-90) << hoje << 3 << "90";
        // The length of the calendar month plays no part: with the leap day, 1 February to 2 March
        // is 30 days and counts as one month. In the same way a year of 365 days gives 12.
        QTest::newRow("fevereiro bissexto") << QDate(2024, 2, 1) << QDate(2024, 3, 2) << 1 << "30";
        QTest::newRow("um ano") << QDate(2023, 1, 1) << QDate(2024, 1, 1) << 12 << "365";
    }
    void diasEMeses()
    {
        QFETCH(QDate, vencimento);
        QFETCH(QDate, hoje);
        QFETCH(int, meses);
        QFETCH(QString, dias);
        TCalcularDiaMeses calc;
        QCOMPARE(calc.DifDiasMeses(vencimento, hoje), meses);
        QCOMPARE(calc.DifDias(vencimento, hoje), dias);
        // DiaEmMes is expected to give the number of months as text, the same figure as
        // DifDiasMeses.
        QCOMPARE(calc.DiaEmMes(vencimento, hoje), QString::number(meses));
        // The version that takes date and time must agree with the one for dates when both times
        // are the start of the day.
        QCOMPARE(calc.DifDiasMeses(vencimento.startOfDay(), hoje.startOfDay()), meses);
    }

    void fracaoDeDiaEDataInicialPosterior()
    {
        TCalcularDiaMeses calc;
        const QDateTime manha(QDate(2024, 1, 1), QTime(0, 0));
        // Part of a day is kept, with a decimal comma: 43200 seconds are half a day. The count of
        // months drops it.
        QCOMPARE(calc.DifDias(manha, manha.addSecs(12 * 3600)), QStringLiteral("0,5"));
        QCOMPARE(calc.DifDiasMeses(manha, manha.addSecs(12 * 3600)), 0);

        Clock::pin(QDateTime(QDate(2024, 6, 30), QTime(10, 0)));
        const QDate amanha = Clock::today().addDays(1);
        QCOMPARE(erroDe([&] { calc.DifDiasMeses(amanha, Clock::today()); }), DataInvalida);
        // With the clock pinned, both calls to now() give the same instant, so the start is later
        // by exactly one second, and that is already refused.
        QCOMPARE(erroDe([&] { calc.DifDiasMeses(Clock::now().addSecs(1), Clock::now()); }), DataInvalida);
        // The two methods that return text hand the message back as their result instead of
        // raising it, so a caller must not take whatever comes back for a number.
        QCOMPARE(calc.DifDias(amanha, Clock::today()), DataInvalida);
        QCOMPARE(calc.DiaEmMes(amanha, Clock::today()), DataInvalida);
    }

    // A due date before the start of summer time is still 30 days before.
    void mesesAtravessamHorarioDeVerao()
    {
        // Needs the system's time zone data. Where there is none, the case is skipped and does not
        // count as a failure.
        const QTimeZone saoPaulo("America/Sao_Paulo");
        if (!saoPaulo.isValid())
            QSKIP("no time zone data on this machine");
        const QDateTime vencimento(QDate(2018, 10, 15), QTime(0, 0), saoPaulo);
        const QDateTime hoje(QDate(2018, 11, 14), QTime(0, 0), saoPaulo); // summer time began on 4 November
        // Confirms that the dates really cross the change: the 30 calendar days last one hour
        // less, 2588400 seconds instead of 2592000. Dividing the elapsed seconds by 86400 would
        // give less than 30 days and therefore no month, so the difference must be taken from the
        // local date and time.
        QVERIFY(vencimento.secsTo(hoje) < 30 * 86400);
        TCalcularDiaMeses calc;
        QCOMPARE(calc.DifDiasMeses(vencimento, hoje), 1);
        QCOMPARE(calc.DifDias(vencimento, hoje), QStringLiteral("30"));
    }
};

BRV_TEST_MAIN(TestUtilidades)
#include "tst_utilidades.moc"
