#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// The receipt printer: turns tagged text into ESC/POS bytes (or plain text)
// and sends them where `Porta` says:
//   "/dev/..."            a device file, written as it is (never created);
//   "TCP:host[:port]"     a network printer, port 9100 when omitted;
//   "RAW:queue"           a CUPS queue, through `lp -d queue -o raw`;
//   anything else         a file, appended to; a name without "/" lies in
//                         the program's folder.
// Settings take effect at the next activation. Every failure is an
// Exception with a Portuguese text naming the port.
//
// Tags (when `TraduzirTags`): "</zera>" resets the printer and selects the
// code page and line spacing again; "<e>" double width, "<n>" bold, "<s>"
// underline, "<c>" condensed, "<in>" inverted, each closed by its "</...>";
// "</corte_total>" feeds the last line past the cutter and cuts (GS V 66 0):
// with only blank lines after it, it is the receipt's one cut, at its end.
// Any other text between "<" and ">" prints as it is.
//
// Lines wider than the paper are wrapped at their words, in the columns of
// the font each character prints in: `ColunasFonteNormal`, a third more in
// condensed, half in expanded; an amount ending a wrapped line stays whole
// at its right edge. An ESC/POS printer on "pcNone" or "pcUTF8" gets its
// text in page 850 (selected with ESC t 2). Every ESC/POS model gets the
// same bytes: Epson's ESC/POS commands, which they all take.
class TImpressoraCupom
{
public:
    // The printer's command language, by position.
    enum ModeloImpressora {
        ppTexto, // plain text: tags dropped, no commands
        ppEscPosEpson,
        ppEscBematech,
        ppEscDaruma,
        ppEscVox,
        ppEscDiebold,
        ppEscEpsonP2,
        ppCustomPos,
        ppEscPosStar,
        ppEscZJiang,
        ppEscGPrinter,
        ppEscDatecs,
        ppEscSunmi,
        ppExterno
    };
    // The character set text is sent in, by position.
    enum PaginaDeCodigoImpressora { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

    static QStringList nomesModelos(); // 14 names, in position order
    static QStringList nomesPaginasDeCodigo(); // 7 names, in position order
    // Printer devices of this machine and its CUPS queues ("RAW:<queue>").
    static QStringList portasEncontradas();

    TImpressoraCupom();
    ~TImpressoraCupom();
    TImpressoraCupom(const TImpressoraCupom &) = delete;
    TImpressoraCupom &operator=(const TImpressoraCupom &) = delete;

    void Porta(const QString &value);
    QString Porta() const;
    // A position outside the list is refused.
    void Modelo(int value);
    int Modelo() const;
    // One line per print (date, time, port, bytes); empty writes none.
    void ArqLog(const QString &value);
    QString ArqLog() const;
    // Lines sent to the port at a time (0: the whole receipt at once).
    void LinhasBuffer(int value);
    int LinhasBuffer() const;
    // Lines fed after each receipt.
    void LinhasEntreCupons(int value);
    int LinhasEntreCupons() const;
    void EspacoEntreLinhas(int value);
    int EspacoEntreLinhas() const;
    void ColunasFonteNormal(int value);
    int ColunasFonteNormal() const;
    // The port is open only while printing; otherwise from activation on.
    void ControlePorta(bool value);
    bool ControlePorta() const;
    void CortaPapel(bool value);
    bool CortaPapel() const;
    void TraduzirTags(bool value);
    bool TraduzirTags() const;
    void IgnorarTags(bool value);
    bool IgnorarTags() const;
    // A position outside the list is refused.
    void PaginaDeCodigo(int value);
    int PaginaDeCodigo() const;
    // How long a network printer may take to answer, in milliseconds.
    void tempoLimite(int ms);

    // Checks the port and, without port control, opens it; stays inactive
    // when that fails.
    void ativar();
    void desativar();
    bool ativo() const;
    // Where an active printer sends the receipts, in the user's words: "a
    // impressora /dev/usb/lp0", "a impressora de rede 10.0.0.5:9100", "a
    // impressora \"Termica\"", "o arquivo <full path>"; empty when inactive.
    QString destino() const;

    // The text to print, one line per entry.
    QStringList &buffer();
    // Sends the buffer as one receipt (feed and cut included) and empties it.
    void imprimir();

    // The bytes one receipt of this text becomes under the current settings:
    // a reset (code page, line spacing), the text, the lines between
    // receipts and, when cut, one cut.
    QByteArray traduzir(const QString &texto) const;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};
