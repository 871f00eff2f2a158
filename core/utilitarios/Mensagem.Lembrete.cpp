/*
 * Turns a reminder template into the message for one person and a list of instalments. compor
 * works in two passes: it first repeats the marked block, with preencher filling each copy from
 * its own instalment, and then fills the tags left in the whole text with joined lists and the
 * total. The order matters, since the second pass would otherwise put the lists inside the block
 * as well.
 */
#include "Mensagem.Lembrete.h"
#include <QStringList>

namespace {
using namespace MensagemLembrete;

// "ANA", "ANA e JOÃO", "ANA, JOÃO e LIA", in order; a name once however
// many of its instalments there are.
QString enumerar(const QStringList &valores, bool semRepetir = false)
{
    QStringList unicos;
    for (const QString &v : valores)
        if (!v.isEmpty() && (!semRepetir || !unicos.contains(v)))
            unicos << v;
    // One value stands alone, and an empty list gives an empty text. With semRepetir, ANA, JOÃO,
    // ANA leaves two names and gives "ANA e JOÃO".
    if (unicos.size() < 2)
        return unicos.value(0);
    const QString ultimo = unicos.takeLast();
    return unicos.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

QString numero(const Parcela &p)
{
    // Instalment 3 of 12 reads "3/12"; with a quantity of zero it reads "3".
    return p.quantidade > 0 ? QStringLiteral("%1/%2").arg(p.numero).arg(p.quantidade) : QString::number(p.numero);
}

// The text with one instalment's tags filled; a line that holds the code
// and nothing else goes when there is no code.
QString preencher(QString texto, const Parcela &p)
{
    if (p.pix.isEmpty()) {
        QStringList linhas = texto.split(QLatin1Char('\n'));
        // Goes from the last line to the first, so that removing one does not shift those still to
        // be looked at.
        for (qsizetype i = linhas.size() - 1; i >= 0; --i)
            if (linhas.at(i).contains(tagPix)) {
                // A line holding another tag stays, and its code tag becomes empty text below.
                QString resto = linhas.at(i);
                resto.remove(tagPix);
                // Only a caption around the code ("PIX copia e cola:") is left.
                if (!resto.contains(QLatin1Char('[')))
                    linhas.removeAt(i);
            }
        texto = linhas.join(QLatin1Char('\n'));
    }
    return texto.replace(tagAluno, p.aluno)
        .replace(tagParcela, numero(p))
        .replace(tagVencimento, p.vencimento.toString(QStringLiteral("dd/MM/yyyy")))
        .replace(tagValor, p.valorHoje.toBrl())
        .replace(tagPix, p.pix);
}
} // namespace

QString MensagemLembrete::legenda()
{
    return QStringLiteral("[RESPONSAVEL] nome do responsável; [ALUNO] nome do aluno; [PARCELA] número da parcela; "
                          "[VENCIMENTO] data de vencimento; [VALOR] valor a pagar hoje, com juros e multa; "
                          "[PIX] código PIX copia e cola; [TOTAL] soma das parcelas a pagar hoje. "
                          "O trecho entre [PARCELAS] e [/PARCELAS] se repete para cada parcela.");
}

QString MensagemLembrete::padrao()
{
    return QStringLiteral("Olá, [RESPONSAVEL]! Consta em aberto no sistema da escola a(s) mensalidade(s) de "
                          "[ALUNO]:\n"
                          "[PARCELAS]\n"
                          "Parcela [PARCELA], vencida em [VENCIMENTO], valor para pagamento hoje: [VALOR]\n"
                          "PIX copia e cola: [PIX]\n"
                          "[/PARCELAS]\n"
                          "Total para hoje: [TOTAL]. Caso o pagamento já tenha sido feito, por favor desconsidere "
                          "esta mensagem.");
}

QString MensagemLembrete::compor(const QString &modelo, const QString &responsavel, const QList<Parcela> &parcelas)
{
    QString texto = modelo;
    // The block, once per instalment; the lines that open and close it go.
    const qsizetype inicio = texto.indexOf(inicioParcelas);
    // The closing tag is sought after the opening one. Without such a pair the block step is
    // skipped.
    const qsizetype fim = inicio < 0 ? -1 : texto.indexOf(fimParcelas, inicio);
    if (inicio >= 0 && fim > inicio) {
        QString bloco = texto.mid(inicio + inicioParcelas.size(), fim - inicio - inicioParcelas.size());
        if (bloco.startsWith(QLatin1Char('\n')))
            bloco.remove(0, 1);
        // The line break after the closing tag goes when the block ends with one of its own: a
        // block "x\n" for two instalments gives two lines, with no blank line after them.
        qsizetype depois = fim + fimParcelas.size();
        if (depois < texto.size() && texto.at(depois) == QLatin1Char('\n') && bloco.endsWith(QLatin1Char('\n')))
            ++depois;
        QString linhas;
        for (const Parcela &p : parcelas)
            linhas += preencher(bloco, p);
        // With no instalments the block vanishes from the message.
        texto = texto.left(inicio) + linhas + texto.mid(depois);
    }
    QStringList alunos, numeros, vencimentos, valores, codigos;
    Money total;
    for (const Parcela &p : parcelas) {
        alunos << p.aluno;
        numeros << numero(p);
        vencimentos << p.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        valores << p.valorHoje.toBrl();
        if (!p.pix.isEmpty())
            codigos << p.pix;
        total = total + p.valorHoje;
    }
    // The name of the person addressed and the total are filled here even inside the block, since
    // preencher leaves those two tags alone.
    return texto.replace(tagResponsavel, responsavel)
        .replace(tagAluno, enumerar(alunos, true))
        .replace(tagParcela, enumerar(numeros))
        .replace(tagVencimento, enumerar(vencimentos))
        .replace(tagValor, enumerar(valores))
        .replace(tagPix, codigos.join(QLatin1Char('\n')))
        .replace(tagTotal, total.toBrl())
        .trimmed();
}
