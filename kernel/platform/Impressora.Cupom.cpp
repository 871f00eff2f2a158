/*
 * Turns a receipt written as lines of tagged text into printer bytes and delivers them to a
 * device, a plain file, a TCP printer or a CUPS queue. ativar() picks the channel from the port
 * string; imprimir() joins the buffered lines, has traduzir() parse, wrap and encode them, and
 * sends the result through that channel. Wrapping works on lists of pieces, so that commands
 * travel with the text around them without taking width. Settings, buffer and channel live
 * together in Dados, and the printer is active exactly while the channel pointer is set. When
 * sending fails, imprimir() closes the channel and keeps the buffer, so the same receipt can be
 * tried again.
 */
#include "Impressora.Cupom.h"
#include "AppPaths.h"
#include "Clock.h"
#include "Errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr char ESC = 0x1b;
constexpr char GS = 0x1d;
// Taken when a "TCP:" port string gives a host without a port number.
constexpr int kPortaTcpPadrao = 9100;
constexpr int kEsperaFila = 30000; // ms that lp may take to queue a receipt

// Each value is cut to its low eight bits, so a number that comes from a setting has to pass
// through byteLimitado() first.
QByteArray bytes(std::initializer_list<int> valores)
{
    QByteArray b;
    for (int v : valores)
        b.append(char(v));
    return b;
}

// A setting of 300 goes out as 255; without the clamp the cast to one byte would turn it into 44.
int byteLimitado(int valor) { return std::clamp(valor, 0, 255); }

// A file name without "/" lies in the program's folder.
QString caminhoLocal(const QString &nome) { return nome.contains(QLatin1Char('/')) ? nome : AppPaths::file(nome); }

// ---------------------------------------------------------------- code pages

struct Pagina
{
    const char *iconv; // nullptr: text goes as UTF-8
    int seletor; // ESC t n; -1: none
};

// A code with no case of its own gets neither a table nor an ESC t number, and codificar() then
// writes UTF-8.
Pagina pagina(int codigo)
{
    switch (codigo) {
    case TImpressoraCupom::pc437:
        return {"CP437", 0};
    case TImpressoraCupom::pc850:
        return {"CP850", 2};
    case TImpressoraCupom::pc852:
        return {"CP852", 18};
    case TImpressoraCupom::pc860:
        return {"CP860", 3};
    case TImpressoraCupom::pc1252:
        return {"CP1252", 16};
    default:
        return {nullptr, -1};
    }
}

// The upper half of a single-byte code page, as iconv reads it: code point
// to byte. Built once per page.
const QHash<char32_t, char> &tabela(const char *nome)
{
    // Held while a table is built, so two threads asking for the same page build it once. The
    // reference handed back stays valid after the lock is released, because no entry is ever
    // erased or changed.
    static QMutex trava;
    static std::map<std::string, QHash<char32_t, char>> tabelas; // nodes stay put
    QMutexLocker travada(&trava);
    auto it = tabelas.find(nome);
    if (it != tabelas.end())
        return it->second;
    QHash<char32_t, char> mapa;
    iconv_t cd = iconv_open("UTF-32LE", nome);
    // Nothing has been stored yet, so a page that failed to open is tried again on the next call.
    if (cd == iconv_t(-1))
        throw Exception(QStringLiteral("ERRO! A página de código %1 não está disponível neste computador.")
                            .arg(QLatin1String(nome)));
    // Bytes below 0x80 are left out because codificar() copies those characters through without a
    // look-up.
    for (int b = 0x80; b <= 0xff; ++b) {
        char entrada = char(b);
        char32_t saida = 0;
        char *in = &entrada;
        char *out = reinterpret_cast<char *>(&saida);
        size_t resta = 1, cabe = sizeof saida;
        // Puts the converter back in its initial state, so that a byte it rejected cannot affect
        // the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // `cabe` reaches 0 only when a whole four-byte code point was written. A byte the page
        // leaves unassigned fails here and stays out of the table.
        if (iconv(cd, &in, &resta, &out, &cabe) != size_t(-1) && cabe == 0)
            mapa.insert(saida, char(b));
    }
    iconv_close(cd);
    return tabelas.emplace(nome, std::move(mapa)).first->second;
}

QByteArray codificar(const QString &texto, int paginaDeCodigo)
{
    const Pagina p = pagina(paginaDeCodigo);
    if (!p.iconv)
        return texto.toUtf8();
    const QHash<char32_t, char> &mapa = tabela(p.iconv);
    QByteArray saida;
    saida.reserve(texto.size());
    // Going through code points makes a character held as two QChars, such as an emoji, come out
    // as one "?" instead of two.
    for (char32_t c : texto.toUcs4()) {
        if (c < 0x80)
            saida.append(char(c));
        else
            saida.append(mapa.value(c, '?'));
    }
    return saida;
}

// ---------------------------------------------------------------- layout

// The cut every ESC/POS model takes: GS V 66 0 feeds the paper until the
// last printed line has passed the cutter, then cuts (partially where the
// model leaves a point uncut, fully where its cutter only cuts fully).
QByteArray corteComAvanco() { return bytes({GS, 'V', 66, 0}); }

// The fonts the tags select: condensed is the printer's font B, expanded
// doubles the width of either font.
struct Estado
{
    bool expandido = false;
    bool condensado = false;
    // Follows only the tags that change a character's width; bold, underline and inverse leave the
    // state as it is. "</zera>" clears both flags because the ESC @ it sends resets the printer's
    // font as well.
    void aplicar(QStringView tag)
    {
        if (tag == QLatin1String("<e>"))
            expandido = true;
        else if (tag == QLatin1String("</e>"))
            expandido = false;
        else if (tag == QLatin1String("<c>"))
            condensado = true;
        else if (tag == QLatin1String("</c>"))
            condensado = false;
        else if (tag == QLatin1String("</zera>"))
            *this = Estado();
    }
};

// Widths in units where a line holds `linha()`: the normal font's columns
// are the setting; font B (9 dots against font A's 12) holds a third more,
// expanded half as many. No columns (0): lines are never wrapped.
class Medida
{
public:
    // Integer division rounds the condensed columns down: 48 gives 64, 40 gives 53.
    explicit Medida(int colunas) : m_normal(colunas), m_condensada(colunas * 4 / 3) { }
    int linha() const { return m_normal * m_condensada; }
    // The two counts look swapped but are not: a line is their product, so a normal letter takes
    // the condensed count as its width. With 48 columns a line is 3072 units; a normal letter
    // takes 64 (48 fit), a condensed one 48 (64 fit), an expanded one 128 (24 fit) and a condensed
    // expanded one 96 (32 fit). Whole units let one line mix fonts without fractions.
    int largura(const Estado &e) const { return (e.condensado ? m_normal : m_condensada) * (e.expandido ? 2 : 1); }

private:
    int m_normal;
    int m_condensada;
};

// A piece of a receipt: a character with the width it prints at, a
// command (no width), a line end or a full cut. `passo` is the width a
// character printed right after the piece would take.
struct Peca
{
    enum Tipo { Letra, Comando, Quebra, Corte } tipo = Letra;
    QChar letra;
    QByteArray comando;
    int largura = 0;
    int passo = 0;
};

// False for commands, breaks and cuts, which is why trimming leaves them in place.
bool espaco(const Peca &p) { return p.tipo == Peca::Letra && p.letra.isSpace(); }

// The sum is in Medida's units, not in columns.
int largura(const QList<Peca> &pecas)
{
    int total = 0;
    for (const Peca &p : pecas)
        total += p.largura;
    return total;
}

// The pieces without the blanks before the first character (when asked)
// and after the last one; commands among the blanks stay.
QList<Peca> aparar(const QList<Peca> &pecas, bool inicio)
{
    // Both stay -1 when there is no visible character. Then every blank is dropped and only the
    // commands remain, whatever `inicio` says.
    qsizetype primeira = -1, ultima = -1;
    for (qsizetype i = 0; i < pecas.size(); ++i)
        if (pecas.at(i).tipo == Peca::Letra && !espaco(pecas.at(i))) {
            if (primeira < 0)
                primeira = i;
            ultima = i;
        }
    QList<Peca> r;
    // A blank survives between the first and last visible characters, or before the first one when
    // the caller wants the indentation kept.
    for (qsizetype i = 0; i < pecas.size(); ++i)
        if (!espaco(pecas.at(i)) || (i >= primeira && i <= ultima && primeira >= 0)
            || (!inicio && i < primeira && primeira >= 0))
            r << pecas.at(i);
    return r;
}

// Words to lines of at most `limite`: a line breaks at its last blank that
// fits, a word longer than a line is cut where the line ends.
QList<QList<Peca>> quebrarTexto(const QList<Peca> &pecas, int limite)
{
    QList<QList<Peca>> linhas;
    qsizetype inicio = 0;
    while (true) {
        // The width is counted afresh from `inicio` for each printed line, up to the first piece
        // that goes over the limit.
        int soma = 0;
        qsizetype excede = -1;
        for (qsizetype i = inicio; i < pecas.size(); ++i) {
            soma += pecas.at(i).largura;
            if (soma > limite) {
                excede = i;
                break;
            }
        }
        // The rest fits, so it is the last line. Empty input ends here too, so the result holds at
        // least one line, and quebrarLinha() relies on that when it calls last().
        if (excede < 0) {
            linhas << aparar(pecas.mid(inicio), !linhas.isEmpty());
            return linhas;
        }
        // Looks back from the piece that went over, which may itself be the blank: with a limit of
        // 5 and letters of width 1, "abcde fg" breaks at index 5 into "abcde" and "fg". Blanks of
        // the indentation are passed over, since breaking there would print a line without a word.
        qsizetype quebra = -1;
        for (qsizetype i = excede; i > inicio; --i)
            if (espaco(pecas.at(i))) {
                // Only where a word ends before it.
                for (qsizetype j = i - 1; j >= inicio && quebra < 0; --j)
                    if (pecas.at(j).tipo == Peca::Letra && !espaco(pecas.at(j)))
                        quebra = i;
                if (quebra >= 0)
                    break;
            }
        // With no blank to break at, the line is cut before the piece that went over. The + 1
        // keeps the loop moving when one letter is wider than the line, as with one column and
        // expanded letters (width 2, limit 1).
        if (quebra < 0)
            quebra = std::max(excede, inicio + 1);
        // Only the first line keeps its indentation; later ones lose the blank they were broken
        // at.
        linhas << aparar(pecas.mid(inicio, quebra - inicio), !linhas.isEmpty());
        inicio = quebra;
    }
}

// "1.234,50", "0,00", "-3,00": an amount as the receipts print it.
bool dinheiro(const QString &palavra)
{
    // Thousands need their dots: "1.234,50" matches, while "1234,50" and "R$10,00" do not and wrap
    // like any other word.
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    return valor.match(palavra).hasMatch();
}

// One line of the receipt as the printer's lines: unchanged when it fits;
// otherwise wrapped at its words, an amount that ends it kept whole at the
// right edge of its last line.
QList<QList<Peca>> quebrarLinha(const QList<Peca> &linha, int limite)
{
    // A line that fits keeps its blanks exactly as written, so columns aligned by the caller stay
    // aligned.
    if (limite <= 0 || largura(linha) <= limite)
        return {linha};
    // Stays -1 on a line of blanks; `inicio` is then below 1 as well, and the line is wrapped as
    // plain text.
    qsizetype ultima = -1;
    for (qsizetype i = linha.size() - 1; i >= 0 && ultima < 0; --i)
        if (linha.at(i).tipo == Peca::Letra && !espaco(linha.at(i)))
            ultima = i;
    // Walks back to the blank before the last word. Commands do not stop it, so a tag glued to the
    // front of an amount moves with the amount.
    qsizetype inicio = ultima;
    while (inicio > 0 && !espaco(linha.at(inicio - 1)))
        --inicio;
    // Only the letters are collected, so tags inside or around an amount do not keep dinheiro()
    // from recognising it.
    QString palavra;
    for (qsizetype i = inicio; i <= ultima && i >= 0; ++i)
        if (linha.at(i).tipo == Peca::Letra)
            palavra += linha.at(i).letra;
    // Reaches to the end of the line, so a closing tag after the amount stays behind it.
    const QList<Peca> valor = linha.mid(inicio);
    const int larguraValor = largura(valor);
    // An amount with nothing before it, or one wider than the paper, cannot be set at the right
    // edge and is wrapped as text.
    if (inicio <= 0 || !dinheiro(palavra) || larguraValor > limite)
        return quebrarTexto(linha, limite);

    // The blanks between text and amount are dropped here, as the padding is worked out again
    // below for the last printed line.
    QList<QList<Peca>> linhas = quebrarTexto(aparar(linha.mid(0, inicio), false), limite);
    // Refers into `linhas`, so it must not be used once another line has been appended there.
    QList<Peca> &ultimaLinha = linhas.last();
    // Width of one padding blank in the font left selected after the text. The last piece may be a
    // command, which has no width of its own but carries this one. The list is empty when only
    // blanks stood before the amount.
    const int passo = ultimaLinha.isEmpty() ? linha.first().passo : ultimaLinha.last().passo;
    Peca branco;
    branco.letra = QLatin1Char(' ');
    branco.largura = passo;
    branco.passo = passo;
    const int ocupado = largura(ultimaLinha);
    // At least one blank must fit between text and amount. With 48 columns in the normal font, a
    // last line of 30 letters (1920 units) and "1.234,50" (512) leave (3072 - 1920 - 512) / 64 =
    // 10 blanks, which makes 48 characters.
    if (passo > 0 && ocupado + passo + larguraValor <= limite) {
        ultimaLinha << QList<Peca>((limite - ocupado - larguraValor) / passo, branco) << valor;
    } else {
        // The amount gets a line of its own; the same "1.234,50" is then preceded by (3072 - 512)
        // / 64 = 40 blanks.
        linhas << (QList<Peca>(passo > 0 ? (limite - larguraValor) / passo : 0, branco) + valor);
    }
    return linhas;
}

// ---------------------------------------------------------------- ports

class Canal
{
public:
    virtual ~Canal() = default;
    // Comes before the first enviar(), and again after a fechar(): imprimir() asks aberto() for
    // each receipt and calls this when it is false.
    virtual void abrir() = 0;
    virtual bool aberto() const = 0;
    virtual void enviar(const QByteArray &dados) = 0;
    // The end of one receipt: everything sent has left.
    virtual void concluir() { }
    // imprimir() calls this while handling an error, and an exception raised here would replace
    // the one the user should see, so the channels report nothing from it.
    virtual void fechar() = 0;
    // Where the receipts go, as the user is told ("a impressora ...", "o arquivo ...").
    virtual QString destino() const = 0;
};

// A file, appended to; a device file is written as it is and never created.
class CanalArquivo final : public Canal
{
public:
    CanalArquivo(QString caminho, bool dispositivo)
        : m_caminho(std::move(caminho)), m_arquivo(m_caminho), m_dispositivo(dispositivo)
    { }
    void abrir() override
    {
        bool aberto;
        QString erro;
        // O_NOCTTY below keeps a serial port from becoming the program's controlling terminal, and
        // O_CLOEXEC keeps the descriptor out of child processes such as lp.
        if (m_dispositivo) {
            // Opened as it is: never created, never truncated.
            const int fd =
                ::open(QFile::encodeName(m_arquivo.fileName()).constData(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
            // Read at once, before another call can change errno. The QFile takes no part in this
            // open, so its own errorString() would not know the reason.
            erro = QString::fromLocal8Bit(std::strerror(errno));
            // The QFile now owns the descriptor and closes it with itself. Without buffering, a
            // failed write shows in the enviar() that made it.
            aberto = fd >= 0
                && m_arquivo.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        } else {
            aberto = m_arquivo.open(QIODevice::WriteOnly | QIODevice::Append);
            erro = m_arquivo.errorString();
        }
        if (!aberto)
            throw Exception(QStringLiteral("ERRO! Não foi possível abrir a porta da impressora \"%1\": %2")
                                .arg(m_arquivo.fileName(), erro));
    }
    bool aberto() const override { return m_arquivo.isOpen(); }
    void enviar(const QByteArray &dados) override
    {
        if (m_arquivo.write(dados) != dados.size())
            falhar();
    }
    void concluir() override
    {
        // An ordinary file is buffered by QFile, so an error such as a full disk may show only at
        // this point.
        if (!m_arquivo.flush())
            falhar();
    }
    void fechar() override { m_arquivo.close(); }
    QString destino() const override
    {
        // The path as set: a device opened by its descriptor forgets its name.
        return m_dispositivo ? QStringLiteral("a impressora %1").arg(m_caminho)
                             : QStringLiteral("o arquivo %1").arg(QFileInfo(m_caminho).absoluteFilePath());
    }

private:
    [[noreturn]] void falhar()
    {
        // Taken before close(), which resets the error text.
        const QString erro = m_arquivo.errorString();
        m_arquivo.close();
        throw Exception(
            QStringLiteral("ERRO! Não foi possível enviar o cupom para \"%1\": %2").arg(m_caminho, erro));
    }
    // Declared before m_arquivo, whose initialiser reads it; swapping the two would build the
    // QFile from a string not yet constructed.
    QString m_caminho;
    QFile m_arquivo;
    bool m_dispositivo;
};

// Uses the socket in blocking fashion: each operation waits for its result up to `m_espera`
// milliseconds, so no event loop has to run.
class CanalTcp final : public Canal
{
public:
    CanalTcp(QString host, quint16 porta, int espera) : m_host(std::move(host)), m_porta(porta), m_espera(espera) { }
    void abrir() override
    {
        // Drops whatever an earlier connection left, since connectToHost() needs an unconnected
        // socket.
        m_socket.abort();
        m_socket.connectToHost(m_host, m_porta);
        if (!m_socket.waitForConnected(m_espera))
            falhar(QStringLiteral("Não foi possível conectar à impressora em %1"));
    }
    bool aberto() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void enviar(const QByteArray &dados) override
    {
        if (m_socket.write(dados) != dados.size())
            falhar(QStringLiteral("Não foi possível enviar o cupom para a impressora em %1"));
        // write() only queues the data in Qt. Waiting here hands each block to the system before
        // the next is sent, instead of piling up the whole receipt.
        concluir();
    }
    void concluir() override
    {
        // The time limit applies to each wait, not to the receipt: a slow printer that keeps
        // taking data is not cut off.
        while (m_socket.bytesToWrite() > 0)
            if (!m_socket.waitForBytesWritten(m_espera))
                falhar(QStringLiteral("Não foi possível enviar o cupom para a impressora em %1"));
    }
    void fechar() override
    {
        // After a failure falhar() has already aborted the socket, so the close that imprimir()
        // then makes ends here without waiting.
        if (m_socket.state() == QAbstractSocket::UnconnectedState)
            return;
        m_socket.disconnectFromHost();
        // disconnectFromHost() may finish at once when nothing is pending; only an unfinished
        // goodbye is waited for.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(m_espera);
        // Releases the socket even when the printer did not answer the goodbye in time.
        m_socket.abort();
    }
    QString destino() const override { return QStringLiteral("a impressora de rede %1:%2").arg(m_host).arg(m_porta); }

private:
    // `oQue` must contain a "%1", which receives host and port; the reason and a full stop are
    // added after it.
    [[noreturn]] void falhar(const QString &oQue)
    {
        QString motivo;
        switch (m_socket.error()) {
        case QAbstractSocket::SocketTimeoutError:
            // Rounded up, so 5000 ms reads as 5 seconds and a limit below one second reads as 1,
            // not 0.
            motivo = QStringLiteral("a impressora não respondeu em %1 segundos").arg((m_espera + 999) / 1000);
            break;
        case QAbstractSocket::ConnectionRefusedError:
            motivo = QStringLiteral("a conexão foi recusada");
            break;
        case QAbstractSocket::HostNotFoundError:
            motivo = QStringLiteral("endereço não encontrado");
            break;
        case QAbstractSocket::RemoteHostClosedError:
            motivo = QStringLiteral("a impressora encerrou a conexão");
            break;
        case QAbstractSocket::NetworkError:
            motivo = QStringLiteral("a rede não alcança a impressora (%1)").arg(m_socket.errorString());
            break;
        default:
            motivo = m_socket.errorString();
        }
        m_socket.abort();
        throw Exception(QStringLiteral("ERRO! ") + oQue.arg(QStringLiteral("%1:%2").arg(m_host).arg(m_porta))
            + QStringLiteral(": ") + motivo + QLatin1Char('.'));
    }
    QString m_host;
    quint16 m_porta;
    int m_espera;
    QTcpSocket m_socket;
};

// A CUPS queue: each receipt is one raw job handed to lp. The queue name is
// one argument of lp's; no shell ever sees it.
class CanalFila final : public Canal
{
public:
    explicit CanalFila(QString fila) : m_fila(std::move(fila)) { }
    // Contacts nothing. A queue name that does not exist shows only in concluir(), when lp refuses
    // the job.
    void abrir() override { m_aberto = true; }
    bool aberto() const override { return m_aberto; }
    // Only gathers the bytes, so a receipt sent in several blocks still becomes a single job.
    void enviar(const QByteArray &dados) override { m_trabalho += dados; }
    void concluir() override
    {
        // Empties the pending job before anything can fail, so a refused receipt is not sent again
        // in front of the next one.
        const QByteArray trabalho = std::exchange(m_trabalho, QByteArray());
        QProcess lp;
        lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), m_fila, QStringLiteral("-o"), QStringLiteral("raw")});
        if (!lp.waitForStarted(kEsperaFila))
            throw Exception(QStringLiteral("ERRO! Não foi possível executar o programa lp para a fila \"%1\": %2")
                                .arg(m_fila, lp.errorString()));
        lp.write(trabalho);
        // lp reads its input to the end; without this it would wait for more until the time limit
        // ran out.
        lp.closeWriteChannel();
        if (!lp.waitForFinished(kEsperaFila)) {
            // Ends the stuck process and gives it a second to go before the QProcess is destroyed.
            lp.kill();
            lp.waitForFinished(1000);
            throw Exception(QStringLiteral("ERRO! A fila de impressão \"%1\" não respondeu em %2 segundos.")
                                .arg(m_fila)
                                .arg(kEsperaFila / 1000));
        }
        if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
            // What lp wrote to its error output is the reason shown; its exit code stands in when
            // it wrote nothing.
            const QString motivo = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
            throw Exception(
                QStringLiteral("ERRO! A fila de impressão \"%1\" recusou o cupom: %2")
                    .arg(m_fila, motivo.isEmpty() ? QStringLiteral("código %1").arg(lp.exitCode()) : motivo));
        }
    }
    void fechar() override
    {
        m_aberto = false;
        m_trabalho.clear();
    }
    QString destino() const override { return QStringLiteral("a impressora \"%1\"").arg(m_fila); }

private:
    QString m_fila;
    QByteArray m_trabalho;
    bool m_aberto = false;
};

// Only chooses the channel and opens nothing. "/dev/" must match exactly, "TCP:" and "RAW:" may be
// in upper or lower case, and what remains is taken as the name of a file to append to.
std::unique_ptr<Canal> criarCanal(const QString &porta, int espera)
{
    if (porta.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe a porta da impressora de cupom."));
    if (porta.startsWith(QLatin1String("/dev/")))
        return std::make_unique<CanalArquivo>(porta, true);
    if (porta.startsWith(QLatin1String("TCP:"), Qt::CaseInsensitive)) {
        const QString endereco = porta.mid(4);
        QString host = endereco;
        int numero = kPortaTcpPadrao;
        bool ok = true;
        if (endereco.startsWith(QLatin1Char('['))) { // [IPv6]:port
            const int fim = endereco.indexOf(QLatin1Char(']'));
            // The text taken here is used only if a "]" was found and nothing but ":port" follows
            // it; otherwise `ok` is false and the address is refused below.
            host = endereco.mid(1, fim - 1);
            const QString resto = fim < 0 ? QString() : endereco.mid(fim + 1);
            ok = fim > 0 && (resto.isEmpty() || resto.startsWith(QLatin1Char(':')));
            if (ok && !resto.isEmpty())
                numero = resto.mid(1).toInt(&ok);
        } else if (const int dois = endereco.lastIndexOf(QLatin1Char(':')); dois >= 0) {
            // The last colon separates the port: "TCP:caixa:9101" gives "caixa" and 9101. An IPv6
            // address therefore needs its brackets, or its last group would be read as the port.
            host = endereco.left(dois);
            // "TCP:caixa:" is refused, because an empty text is no number and clears `ok`.
            numero = endereco.mid(dois + 1).toInt(&ok);
        }
        // The range check is also what lets the cast to quint16 below keep the number unchanged.
        if (!ok || host.isEmpty() || numero < 1 || numero > 65535)
            throw Exception(
                QStringLiteral("ERRO! Endereço de impressora de rede inválido: \"%1\". Use TCP:endereço:porta.")
                    .arg(porta));
        return std::make_unique<CanalTcp>(host, quint16(numero), espera);
    }
    if (porta.startsWith(QLatin1String("RAW:"), Qt::CaseInsensitive)) {
        const QString fila = porta.mid(4);
        if (fila.isEmpty())
            throw Exception(QStringLiteral("ERRO! Informe a fila de impressão depois de \"RAW:\"."));
        return std::make_unique<CanalFila>(fila);
    }
    return std::make_unique<CanalArquivo>(caminhoLocal(porta), false);
}

} // namespace

// ---------------------------------------------------------------- printer

struct TImpressoraCupom::Dados
{
    QString porta;
    int modelo = ppEscPosEpson;
    QString arqLog;
    // Lines handed to the channel at a time; 0 sends the receipt in one piece.
    int linhasBuffer = 0;
    int linhasEntreCupons = 0;
    int espacoEntreLinhas = 30;
    int colunas = 48;
    // When true the port is opened for each receipt and closed after it; when false it stays open
    // from ativar() to desativar().
    bool controlePorta = false;
    bool cortaPapel = true;
    bool traduzirTags = true;
    bool ignorarTags = false;
    int paginaDeCodigo = pc850;
    int espera = 5000;

    QStringList buffer;
    std::unique_ptr<Canal> canal; // while active
    // The port as it was at ativar(). The log uses this one, since `porta` may be changed while
    // the old channel is still in use.
    QString portaAtiva;

    // The model decides nothing else: all the others share one set of commands.
    bool escPos() const { return modelo != ppTexto; }
    // The page text is sent in. An ESC/POS printer left on "none" or UTF-8
    // gets page 850 and its ESC t 2: most models start on page 437, which
    // has no "ã" or "õ", and would print UTF-8's two bytes as two letters
    // ("Ã‡" for "Ç"). A plain-text printer (a file) keeps UTF-8.
    int paginaTexto() const
    {
        if (escPos() && !pagina(paginaDeCodigo).iconv)
            return pc850;
        return paginaDeCodigo;
    }
    // ESC @, then the code page and line spacing again.
    QByteArray zera() const
    {
        // ESC @ puts the printer back to its defaults, so page and spacing have to follow it. With
        // the default settings the bytes are 1B 40, 1B 74 02, 1B 33 1E.
        QByteArray b = bytes({ESC, '@'});
        if (const int seletor = pagina(paginaTexto()).seletor; seletor >= 0)
            b += bytes({ESC, 't', seletor});
        return b + bytes({ESC, '3', byteLimitado(espacoEntreLinhas)});
    }
    // The command of a known tag; null for any other text.
    std::optional<QByteArray> comando(QStringView tag) const
    {
        static const QHash<QString, QByteArray> comandos{
            {QStringLiteral("<e>"), bytes({GS, '!', 0x10})},
            {QStringLiteral("</e>"), bytes({GS, '!', 0x00})},
            {QStringLiteral("<n>"), bytes({ESC, 'E', 1})},
            {QStringLiteral("</n>"), bytes({ESC, 'E', 0})},
            {QStringLiteral("<s>"), bytes({ESC, '-', 1})},
            {QStringLiteral("</s>"), bytes({ESC, '-', 0})},
            {QStringLiteral("<c>"), bytes({ESC, 'M', 1})},
            {QStringLiteral("</c>"), bytes({ESC, 'M', 0})},
            {QStringLiteral("<in>"), bytes({GS, 'B', 1})},
            {QStringLiteral("</in>"), bytes({GS, 'B', 0})},
            {QStringLiteral("</corte_total>"), corteComAvanco()},
        };
        // Kept out of the table, which all printers share, because its bytes depend on this
        // printer's settings. Matching is exact, so "<E>" is not a tag but text.
        if (tag == QLatin1String("</zera>"))
            return zera();
        auto it = comandos.constFind(tag.toString());
        if (it == comandos.constEnd())
            return std::nullopt;
        return *it;
    }
};

QStringList TImpressoraCupom::nomesModelos()
{
    return {QStringLiteral("ppTexto"), QStringLiteral("ppEscPosEpson"), QStringLiteral("ppEscBematech"),
        QStringLiteral("ppEscDaruma"), QStringLiteral("ppEscVox"), QStringLiteral("ppEscDiebold"),
        QStringLiteral("ppEscEpsonP2"), QStringLiteral("ppCustomPos"), QStringLiteral("ppEscPosStar"),
        QStringLiteral("ppEscZJiang"), QStringLiteral("ppEscGPrinter"), QStringLiteral("ppEscDatecs"),
        QStringLiteral("ppEscSunmi"), QStringLiteral("ppExterno")};
}

QStringList TImpressoraCupom::nomesPaginasDeCodigo()
{
    return {QStringLiteral("pcNone"), QStringLiteral("pc437"), QStringLiteral("pc850"), QStringLiteral("pc852"),
        QStringLiteral("pc860"), QStringLiteral("pcUTF8"), QStringLiteral("pc1252")};
}

// Each entry has the form criarCanal() reads, so it can be given to Porta() unchanged.
QStringList TImpressoraCupom::portasEncontradas()
{
    QStringList portas;
    for (const auto &[pasta, filtro] : {std::pair{QStringLiteral("/dev/usb"), QStringLiteral("lp*")},
             std::pair{QStringLiteral("/dev"), QStringLiteral("lp[0-9]*")}}) {
        const QDir dir(pasta);
        // Device nodes are neither regular files nor folders, and QDir::System is the filter that
        // lists them. A folder that does not exist adds nothing.
        for (const QString &nome : dir.entryList({filtro}, QDir::System, QDir::Name))
            portas << dir.filePath(nome);
    }
    for (const QString &fila : QPrinterInfo::availablePrinterNames())
        portas << QStringLiteral("RAW:") + fila;
    return portas;
}

TImpressoraCupom::TImpressoraCupom() : d(std::make_unique<Dados>()) { }

TImpressoraCupom::~TImpressoraCupom()
{
    // An exception leaving a destructor would end the program, so an error while closing is
    // dropped here.
    try {
        desativar();
    } catch (...) { }
}

void TImpressoraCupom::Porta(const QString &value) { d->porta = value.trimmed(); }
QString TImpressoraCupom::Porta() const { return d->porta; }

void TImpressoraCupom::Modelo(int value)
{
    if (value < ppTexto || value > ppExterno)
        throw Exception(QStringLiteral("ERRO! Modelo de impressora inválido: %1.").arg(value));
    d->modelo = value;
}
int TImpressoraCupom::Modelo() const { return d->modelo; }

void TImpressoraCupom::ArqLog(const QString &value) { d->arqLog = value.trimmed(); }
QString TImpressoraCupom::ArqLog() const { return d->arqLog; }

namespace {
// Refuses a negative value instead of correcting it. The exception comes before the assignment in
// the setters, so the earlier setting stays.
int naoNegativo(int value, const char *nome)
{
    if (value < 0)
        throw Exception(QStringLiteral("ERRO! %1 não aceita o valor negativo %2.").arg(QLatin1String(nome)).arg(value));
    return value;
}
} // namespace

void TImpressoraCupom::LinhasBuffer(int value) { d->linhasBuffer = naoNegativo(value, "LinhasBuffer"); }
int TImpressoraCupom::LinhasBuffer() const { return d->linhasBuffer; }
void TImpressoraCupom::LinhasEntreCupons(int value) { d->linhasEntreCupons = naoNegativo(value, "LinhasEntreCupons"); }
int TImpressoraCupom::LinhasEntreCupons() const { return d->linhasEntreCupons; }
void TImpressoraCupom::EspacoEntreLinhas(int value) { d->espacoEntreLinhas = naoNegativo(value, "EspacoEntreLinhas"); }
int TImpressoraCupom::EspacoEntreLinhas() const { return d->espacoEntreLinhas; }
void TImpressoraCupom::ColunasFonteNormal(int value) { d->colunas = naoNegativo(value, "ColunasFonteNormal"); }
int TImpressoraCupom::ColunasFonteNormal() const { return d->colunas; }
void TImpressoraCupom::ControlePorta(bool value) { d->controlePorta = value; }
bool TImpressoraCupom::ControlePorta() const { return d->controlePorta; }
void TImpressoraCupom::CortaPapel(bool value) { d->cortaPapel = value; }
bool TImpressoraCupom::CortaPapel() const { return d->cortaPapel; }
void TImpressoraCupom::TraduzirTags(bool value) { d->traduzirTags = value; }
bool TImpressoraCupom::TraduzirTags() const { return d->traduzirTags; }
void TImpressoraCupom::IgnorarTags(bool value) { d->ignorarTags = value; }
bool TImpressoraCupom::IgnorarTags() const { return d->ignorarTags; }

void TImpressoraCupom::PaginaDeCodigo(int value)
{
    if (value < pcNone || value > pc1252)
        throw Exception(QStringLiteral("ERRO! Página de código inválida: %1.").arg(value));
    d->paginaDeCodigo = value;
}
int TImpressoraCupom::PaginaDeCodigo() const { return d->paginaDeCodigo; }

// Qt's waiting calls take -1 as no limit, hence the floor of 1 ms. The value is handed to the
// channel in ativar(), so a change does not reach a channel already active.
void TImpressoraCupom::tempoLimite(int ms) { d->espera = std::max(ms, 1); }

void TImpressoraCupom::ativar()
{
    // A second call does nothing, even if the port was changed meanwhile; the new port takes
    // effect after desativar().
    if (d->canal)
        return;
    // Held in a local until it has opened, so a failed open leaves the printer inactive. With
    // ControlePorta on, opening waits for imprimir(), and so do its errors.
    auto canal = criarCanal(d->porta, d->espera);
    if (!d->controlePorta)
        canal->abrir();
    d->canal = std::move(canal);
    d->portaAtiva = d->porta;
}

void TImpressoraCupom::desativar()
{
    // Taken out of the shared state first, so the printer counts as inactive whatever happens
    // during the close.
    auto canal = std::move(d->canal);
    if (canal)
        canal->fechar();
}

bool TImpressoraCupom::ativo() const { return static_cast<bool>(d->canal); }

QString TImpressoraCupom::destino() const { return d->canal ? d->canal->destino() : QString(); }

QStringList &TImpressoraCupom::buffer() { return d->buffer; }

// Works in three passes: text to pieces, one list per source line; each line wrapped to the paper;
// pieces to bytes. It reads only the settings, so it needs no active channel.
QByteArray TImpressoraCupom::traduzir(const QString &texto) const
{
    QString normal = texto;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const bool escPos = d->escPos();
    const bool comandos = escPos && d->traduzirTags;
    const int paginaTexto = d->paginaTexto();

    // The text as the printer takes it, one line per entry, each character
    // with the width it prints at in the font its commands leave selected.
    const Medida medida(d->colunas);
    QList<QList<Peca>> linhas(1);
    // Lives across line ends, as the printer's own font does: "<c>" holds until "</c>" or
    // "</zera>".
    Estado estado;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        if (normal.at(i) == QLatin1Char('<')) {
            // Pairs the "<" with the nearest ">". In "a < b <n>" that gives "< b <n>", which is no
            // tag, so only the "<" is taken as a letter and the scan goes on to find "<n>" at its
            // own "<".
            const qsizetype fim = normal.indexOf(QLatin1Char('>'), i + 1);
            if (fim > i) {
                const QStringView tag = QStringView(normal).mid(i, fim - i + 1);
                // A known tag becomes a command on an ESC/POS printer with TraduzirTags on. With
                // it off, the tag is dropped if IgnorarTags is set and printed as text if not. A
                // plain-text printer drops it in either case.
                if (const auto comando = d->comando(tag)) {
                    if (comandos) {
                        estado.aplicar(tag);
                        Peca p;
                        p.tipo = tag == QLatin1String("</corte_total>") ? Peca::Corte : Peca::Comando;
                        p.comando = *comando;
                        // Measured after the state has changed, so padding placed behind this
                        // command uses the new font.
                        p.passo = medida.largura(estado);
                        linhas.last() << p;
                        i = fim;
                        continue;
                    }
                    if (!escPos || d->ignorarTags) {
                        i = fim;
                        continue;
                    }
                }
            }
        }
        if (normal.at(i) == QLatin1Char('\n')) {
            linhas.append(QList<Peca>());
            continue;
        }
        Peca p;
        p.letra = normal.at(i);
        p.largura = medida.largura(estado);
        p.passo = p.largura;
        linhas.last() << p;
    }

    QList<Peca> pecas;
    for (qsizetype l = 0; l < linhas.size(); ++l) {
        // Breaks go between lines. A text that ends in a line feed, as imprimir() passes it, has
        // an empty last entry and so still ends in a break.
        if (l > 0)
            pecas << Peca{Peca::Quebra};
        const QList<QList<Peca>> partes = quebrarLinha(linhas.at(l), medida.linha());
        for (qsizetype p = 0; p < partes.size(); ++p) {
            if (p > 0)
                pecas << Peca{Peca::Quebra};
            pecas << partes.at(p);
        }
    }

    // A full cut with nothing but blank lines after it is the receipt's own
    // end: the paper goes once to the cutter and is cut once, below
    // everything printed. A cut with text after it cuts where it stands.
    qsizetype ultimaLetra = -1;
    for (qsizetype i = 0; i < pecas.size(); ++i)
        if (pecas.at(i).tipo == Peca::Letra && !pecas.at(i).letra.isSpace())
            ultimaLetra = i;
    bool corteNoFim = false;
    // True while letters have been written since the last line feed.
    bool noMeioDaLinha = false;
    // Starting from a reset keeps bold or a font left on by the previous receipt out of this one.
    QByteArray saida = escPos ? d->zera() : QByteArray();
    QString trecho; // text waiting to be encoded
    // Must run before other bytes are written, or a command would overtake the text that stands
    // before it.
    auto descarregar = [&] {
        saida += codificar(trecho, paginaTexto);
        trecho.clear();
    };
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const Peca &p = pecas.at(i);
        switch (p.tipo) {
        case Peca::Letra:
            trecho += p.letra;
            noMeioDaLinha = true;
            break;
        case Peca::Comando:
            descarregar();
            saida += p.comando;
            break;
        case Peca::Quebra:
            descarregar();
            saida += '\n';
            noMeioDaLinha = false;
            break;
        case Peca::Corte:
            descarregar();
            if (i > ultimaLetra) {
                corteNoFim = true;
                break;
            }
            // The cutter acts only at the start of a line.
            if (noMeioDaLinha)
                saida += '\n';
            noMeioDaLinha = false;
            saida += corteComAvanco();
            break;
        }
    }
    descarregar();
    if (escPos) {
        // A cut tag at the end cuts even with CortaPapel off; with both there is still one cut.
        const bool cortar = d->cortaPapel || corteNoFim;
        // ESC d prints the line still waiting and then feeds, so an unfinished line needs its own
        // line feed only when this command is not sent.
        if (d->linhasEntreCupons > 0)
            saida += bytes({ESC, 'd', byteLimitado(d->linhasEntreCupons)});
        else if (cortar && noMeioDaLinha)
            saida += '\n';
        if (cortar)
            saida += corteComAvanco();
    } else {
        saida += QByteArray(d->linhasEntreCupons, '\n');
    }
    return saida;
}

void TImpressoraCupom::imprimir()
{
    if (!d->canal)
        throw Exception(QStringLiteral("ERRO! A impressora de cupom não está ativa."));
    QString texto;
    for (const QString &linha : std::as_const(d->buffer))
        texto += linha + QLatin1Char('\n');
    const QByteArray cupom = traduzir(texto);

    Canal &canal = *d->canal;
    try {
        // Closed here when ControlePorta is on, after an earlier failure, or when the socket has
        // noticed a lost connection.
        if (!canal.aberto())
            canal.abrir();
        // A few lines at a time when the printer's buffer is small.
        qsizetype inicio = 0;
        while (inicio < cupom.size()) {
            qsizetype fim = cupom.size();
            if (d->linhasBuffer > 0) {
                qsizetype pos = inicio;
                // With LinhasBuffer at 2, five lines go out as 2, 2 and 1. The count is of bytes
                // equal to 10, so such a byte inside a command (a line spacing of 10) counts too;
                // that moves only where the blocks part, not what is sent.
                for (int n = 0; n < d->linhasBuffer && pos < cupom.size(); ++n) {
                    const qsizetype lf = cupom.indexOf('\n', pos);
                    pos = lf < 0 ? cupom.size() : lf + 1;
                }
                fim = pos;
            }
            canal.enviar(cupom.mid(inicio, fim - inicio));
            inicio = fim;
        }
        // For a print queue this is the step that hands over the job, so its errors must still be
        // caught below.
        canal.concluir();
        if (d->controlePorta)
            canal.fechar();
    } catch (...) {
        canal.fechar(); // the next receipt opens the port afresh
        throw;
    }
    // Reached only when everything was sent. After a failure the lines stay for another try,
    // though part of them may already be on paper.
    d->buffer.clear();

    // Comes after the buffer is cleared: if the log cannot be written, the exception does not
    // leave a printed receipt waiting to be printed twice.
    if (!d->arqLog.isEmpty()) {
        QFile log(caminhoLocal(d->arqLog));
        const QByteArray linha = QStringLiteral("%1 %2 %3 bytes\n")
                                     .arg(Clock::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), d->portaAtiva)
                                     .arg(cupom.size())
                                     .toUtf8();
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(linha) != linha.size())
            throw Exception(QStringLiteral("ERRO! O cupom foi impresso, mas não foi possível gravar o log \"%1\": %2")
                                .arg(log.fileName(), log.errorString()));
    }
}
