#include "Texto.Rtf.h"
#include <QColor>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <array>
#include <cmath>
#include <iconv.h>
#include <map>
#include <vector>

namespace {

using Tabela = std::array<char16_t, 256>;

// Windows-1252 is the usual page and is built in; the bytes 0x80 to 0x9f are
// its own, the rest is Latin-1. An unassigned byte reads as U+FFFD.
const Tabela &tabela1252()
{
    static const Tabela t = [] {
        static constexpr char16_t alto[32] = {0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6,
            0x2030, 0x0160, 0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd, 0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
            0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178};
        Tabela r{};
        for (int b = 0; b < 256; ++b)
            r[b] = char16_t(b);
        for (int b = 0; b < 32; ++b)
            r[0x80 + b] = alto[b];
        return r;
    }();
    return t;
}

// Another single-byte page, as iconv reads it; a page iconv does not know
// reads as 1252.
const Tabela &tabelaDaPagina(int pagina)
{
    if (pagina == 1252 || pagina <= 0 || pagina > 99999)
        return tabela1252();
    static QMutex trava;
    static std::map<int, Tabela> tabelas; // nodes stay put
    QMutexLocker travada(&trava);
    auto it = tabelas.find(pagina);
    if (it != tabelas.end())
        return it->second;
    const QByteArray nome = "CP" + QByteArray::number(pagina);
    iconv_t cd = iconv_open("UTF-32LE", nome.constData());
    if (cd == iconv_t(-1))
        return tabela1252();
    Tabela t = tabela1252();
    for (int b = 0x80; b <= 0xff; ++b) {
        char entrada = char(b);
        char32_t saida = 0;
        char *in = &entrada;
        char *out = reinterpret_cast<char *>(&saida);
        size_t resta = 1, cabe = sizeof saida;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        t[b] = iconv(cd, &in, &resta, &out, &cabe) != size_t(-1) && cabe == 0 && saida < 0x10000 ? char16_t(saida)
                                                                                                 : u'\ufffd';
    }
    iconv_close(cd);
    return tabelas.emplace(pagina, t).first->second;
}

enum class Destino { Texto, Pular, Fontes, Cores };

struct Estado
{
    Destino destino = Destino::Texto;
    // character
    bool negrito = false, italico = false, sublinhado = false;
    int meiosPontos = 24, fonte = -1, cor = 0, realce = 0;
    // paragraph
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int primeiraLinha = 0, esquerda = 0, direita = 0, entrelinhas = 0;
    bool entrelinhasMultiplo = false;
    int uc = 1;
};

// Destinations whose text is not the document's.
bool destinoIgnorado(QByteArrayView p)
{
    static const QByteArrayView lista[] = {"pict", "stylesheet", "info", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "object", "objdata", "themedata", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "latentstyles", "datastore", "colorschememapping",
        "revtbl", "filetbl", "annotation", "atnid", "atnauthor", "private", "pn", "pntext", "bkmkstart", "bkmkend",
        "falt", "panose", "nonshppict", "shppict", "shp", "template", "userprops", "docvar", "mmathPr", "pgdsctbl",
        "wgrffmtfilter", "txfieldtext"};
    for (QByteArrayView d : lista)
        if (p == d)
            return true;
    return false;
}

class Leitor
{
public:
    Leitor(const QByteArray &dados, QTextDocument &doc) : m_dados(dados), m_cursor(&doc)
    {
        m_pilha.reserve(64);
        m_pilha.push_back(Estado{});
    }

    void executar()
    {
        const qsizetype fim = qMin(m_dados.size(), Rtf::kTamanhoMaximo);
        const char *d = m_dados.constData();
        qsizetype i = 0;
        while (i < fim) {
            const char c = d[i];
            if (c == '{') {
                descarregar();
                ++i;
                m_aPular = 0;
                if (m_excedente > 0 || int(m_pilha.size()) >= Rtf::kProfundidadeMaxima) {
                    ++m_excedente;
                    continue;
                }
                m_pilha.push_back(m_pilha.back());
                m_grupoNovo = true;
                continue;
            }
            if (c == '}') {
                descarregar();
                ++i;
                m_aPular = 0;
                if (m_excedente > 0) {
                    --m_excedente;
                    continue;
                }
                fecharGrupo();
                continue;
            }
            if (m_excedente > 0) {
                if (c == '\\' && i + 1 < fim)
                    ++i; // an escaped brace does not count
                ++i;
                continue;
            }
            const bool inicioDeGrupo = m_grupoNovo;
            m_grupoNovo = false;
            if (c == '\\') {
                i = controle(d, i + 1, fim, inicioDeGrupo);
                continue;
            }
            ++i;
            if (c == '\r' || c == '\n' || c == '\0' || m_pilha.size() == 1)
                continue; // line ends are no text, nor is anything outside the document's group
            caractere(QChar(tabela()[uchar(c)]));
        }
        descarregar();
        // "\par}" ends the last paragraph, it does not open an empty one
        if (m_parFinal && m_cursor.block().length() <= 1 && m_cursor.block().previous().isValid()) {
            m_cursor.deletePreviousChar();
            return;
        }
        // the last paragraph takes the properties in force at the end
        m_cursor.setBlockFormat(formatoParagrafo(m_pilha.size() > 1 ? estado() : m_final));
    }

private:
    Estado &estado() { return m_pilha.back(); }
    const Tabela &tabela() const { return *m_tabela; }

    void fecharGrupo()
    {
        if (m_pilha.size() <= 1)
            return; // an unbalanced brace closes nothing
        const Estado saindo = m_pilha.back();
        m_pilha.pop_back();
        if (saindo.destino == Destino::Fontes && m_pilha.back().destino == Destino::Fontes)
            concluirFonte();
        if (m_pilha.size() == 1)
            m_final = saindo; // the document's own group ends
    }

    // A character of the current destination (after \uN, the replacements
    // that follow are dropped).
    void caractere(QChar ch)
    {
        if (m_aPular > 0) {
            --m_aPular;
            return;
        }
        switch (estado().destino) {
        case Destino::Texto:
            m_texto.append(ch);
            break;
        case Destino::Fontes:
            if (ch == u';')
                concluirFonte();
            else if (m_nomeFonte.size() < 256)
                m_nomeFonte.append(ch);
            break;
        case Destino::Cores:
            if (ch == u';') {
                m_cores.append(m_corParcial ? QColor(m_rgb[0], m_rgb[1], m_rgb[2]) : QColor());
                m_rgb = {0, 0, 0};
                m_corParcial = false;
            }
            break;
        case Destino::Pular:
            break;
        }
    }

    void concluirFonte()
    {
        const QString nome = m_nomeFonte.trimmed();
        if (m_fonteAtual >= 0 && !nome.isEmpty() && m_fontes.size() < 4096)
            m_fontes.insert(m_fonteAtual, nome);
        m_nomeFonte.clear();
    }

    // Reads a control word or symbol from just after its backslash; returns
    // the position after it.
    qsizetype controle(const char *d, qsizetype i, qsizetype fim, bool inicioDeGrupo)
    {
        if (i >= fim)
            return i;
        const char c = d[i];
        if (!isalpha(uchar(c))) {
            ++i;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                caractere(QChar::fromLatin1(c));
                return i;
            case '\'': {
                int valor = 0, digitos = 0;
                while (digitos < 2 && i < fim && isxdigit(uchar(d[i]))) {
                    const char h = char(tolower(uchar(d[i])));
                    valor = valor * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
                    ++i;
                    ++digitos;
                }
                if (digitos == 2)
                    caractere(QChar(tabela()[valor]));
                return i;
            }
            case '*':
                descarregar();
                estado().destino = Destino::Pular;
                return i;
            case '~':
                caractere(QChar(0x00a0));
                return i;
            case '_':
                caractere(QChar(0x2011));
                return i;
            case '\r':
            case '\n':
                descarregar();
                paragrafo();
                return i;
            case '\t':
                caractere(u'\t');
                return i;
            default:
                return i; // \- and unknown symbols
            }
        }
        const qsizetype inicio = i;
        while (i < fim && isalpha(uchar(d[i])))
            ++i;
        const QByteArrayView palavra(d + inicio, qMin<qsizetype>(i - inicio, 32));
        bool temParametro = false;
        bool negativo = false;
        qint64 parametro = 0;
        if (i < fim && d[i] == '-' && i + 1 < fim && isdigit(uchar(d[i + 1]))) {
            negativo = true;
            ++i;
        }
        while (i < fim && isdigit(uchar(d[i]))) {
            temParametro = true;
            if (parametro < 100000000000LL)
                parametro = parametro * 10 + (d[i] - '0');
            ++i;
        }
        if (i < fim && d[i] == ' ')
            ++i; // the delimiting blank belongs to the word
        parametro = qBound<qint64>(-2147483648LL, negativo ? -parametro : parametro, 2147483647LL);
        palavraDeControle(palavra, temParametro, int(parametro), inicioDeGrupo);
        if (palavra == "bin" && temParametro && parametro > 0)
            i = qMin(fim, i + qsizetype(parametro)); // binary data, never text
        return i;
    }

    void palavraDeControle(QByteArrayView p, bool temParametro, int n, bool inicioDeGrupo)
    {
        Estado &e = estado();
        const bool liga = !temParametro || n != 0;
        // destinations
        if (p == "fonttbl") {
            descarregar();
            e.destino = Destino::Fontes;
            return;
        }
        if (p == "colortbl") {
            descarregar();
            e.destino = Destino::Cores;
            m_cores.clear();
            m_rgb = {0, 0, 0};
            m_corParcial = false;
            return;
        }
        if (destinoIgnorado(p)) {
            descarregar();
            if (inicioDeGrupo || p == "pict" || p == "fldinst")
                e.destino = Destino::Pular;
            return;
        }
        if (e.destino == Destino::Fontes) {
            if (p == "f" && temParametro) {
                concluirFonte();
                m_fonteAtual = n;
            }
            return;
        }
        if (e.destino == Destino::Cores) {
            const int v = qBound(0, n, 255);
            if (p == "red")
                m_rgb[0] = v;
            else if (p == "green")
                m_rgb[1] = v;
            else if (p == "blue")
                m_rgb[2] = v;
            else
                return;
            m_corParcial = true;
            return;
        }
        if (e.destino == Destino::Pular)
            return;

        if (p == "u" && temParametro) {
            const int codigo = n < 0 ? n + 65536 : n;
            if (codigo >= 0 && codigo < 65536)
                caractere(QChar(char16_t(codigo)));
            m_aPular = e.uc;
            return;
        }
        if (p == "par" || p == "row") {
            descarregar();
            paragrafo();
            return;
        }
        if (p == "line") {
            caractere(QChar::LineSeparator);
            return;
        }
        if (p == "tab" || p == "cell") {
            caractere(u'\t');
            return;
        }
        static const std::pair<QByteArrayView, char16_t> simbolos[] = {{"emdash", 0x2014}, {"endash", 0x2013},
            {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201c}, {"rdblquote", 0x201d},
            {"emspace", 0x2003}, {"enspace", 0x2002}};
        for (const auto &[nome, ch] : simbolos)
            if (p == nome) {
                caractere(QChar(ch));
                return;
            }

        // every other word changes a property: the text before it keeps its own
        descarregar();
        if (p == "uc")
            e.uc = qBound(0, n, 10);
        else if (p == "ansicpg")
            m_tabela = &tabelaDaPagina(n);
        else if (p == "deff")
            m_fontePadrao = n;
        else if (p == "plain") {
            e.negrito = e.italico = e.sublinhado = false;
            e.meiosPontos = 24;
            e.fonte = -1;
            e.cor = e.realce = 0;
        } else if (p == "pard") {
            m_parFinal = false;
            e.alinhamento = Qt::AlignLeft;
            e.primeiraLinha = e.esquerda = e.direita = e.entrelinhas = 0;
            e.entrelinhasMultiplo = false;
        } else if (p == "b")
            e.negrito = liga;
        else if (p == "i")
            e.italico = liga;
        else if (p == "ulnone")
            e.sublinhado = false;
        else if (p == "ul" || p == "uld" || p == "uldb" || p == "ulw" || p == "uldash" || p == "ulth" || p == "ulwave")
            e.sublinhado = liga;
        else if (p == "fs" && temParametro)
            e.meiosPontos = qBound(2, n, 3276);
        else if (p == "f" && temParametro)
            e.fonte = n;
        else if (p == "cf" && temParametro)
            e.cor = n;
        else if ((p == "highlight" || p == "cb") && temParametro)
            e.realce = n;
        else if (p == "ql")
            e.alinhamento = Qt::AlignLeft;
        else if (p == "qc")
            e.alinhamento = Qt::AlignHCenter;
        else if (p == "qr")
            e.alinhamento = Qt::AlignRight;
        else if (p == "qj")
            e.alinhamento = Qt::AlignJustify;
        else if (p == "fi" && temParametro)
            e.primeiraLinha = qBound(-31680, n, 31680);
        else if (p == "li" && temParametro)
            e.esquerda = qBound(-31680, n, 31680);
        else if (p == "ri" && temParametro)
            e.direita = qBound(-31680, n, 31680);
        else if (p == "sl" && temParametro)
            e.entrelinhas = qBound(-31680, n, 31680);
        else if (p == "slmult")
            e.entrelinhasMultiplo = liga;
    }

    QColor cor(int indice) const { return indice > 0 && indice < m_cores.size() ? m_cores[indice] : QColor(); }

    QTextCharFormat formatoCaractere(const Estado &e) const
    {
        QTextCharFormat f;
        const QString familia = m_fontes.value(e.fonte >= 0 ? e.fonte : m_fontePadrao);
        if (!familia.isEmpty())
            f.setFontFamilies(QStringList{familia});
        f.setFontPointSize(e.meiosPontos / 2.0);
        f.setFontWeight(e.negrito ? QFont::Bold : QFont::Normal);
        f.setFontItalic(e.italico);
        f.setFontUnderline(e.sublinhado);
        if (const QColor c = cor(e.cor); c.isValid())
            f.setForeground(c);
        if (const QColor c = cor(e.realce); c.isValid())
            f.setBackground(c);
        return f;
    }

    static QTextBlockFormat formatoParagrafo(const Estado &e)
    {
        QTextBlockFormat f;
        f.setAlignment(e.alinhamento);
        f.setTextIndent(e.primeiraLinha / 20.0);
        f.setLeftMargin(e.esquerda / 20.0);
        f.setRightMargin(e.direita / 20.0);
        if (e.entrelinhas != 0) {
            if (e.entrelinhasMultiplo && e.entrelinhas > 0)
                f.setLineHeight(e.entrelinhas * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
            else if (e.entrelinhas > 0)
                f.setLineHeight(e.entrelinhas / 20.0, QTextBlockFormat::MinimumHeight);
            else
                f.setLineHeight(-e.entrelinhas / 20.0, QTextBlockFormat::FixedHeight);
        }
        return f;
    }

    // Sends the pending text to the document with the format it was read under.
    void descarregar()
    {
        if (m_texto.isEmpty())
            return;
        // a lone half of a surrogate pair is no character
        for (qsizetype k = 0; k < m_texto.size(); ++k) {
            const QChar ch = m_texto.at(k);
            if (ch.isHighSurrogate() && k + 1 < m_texto.size() && m_texto.at(k + 1).isLowSurrogate())
                ++k;
            else if (ch.isSurrogate())
                m_texto[k] = QChar::ReplacementCharacter;
        }
        m_cursor.insertText(m_texto, formatoCaractere(estado()));
        m_parFinal = false;
        m_texto.clear();
    }

    void paragrafo()
    {
        if (estado().destino != Destino::Texto)
            return;
        m_cursor.setBlockFormat(formatoParagrafo(estado()));
        m_cursor.insertBlock(formatoParagrafo(estado()), formatoCaractere(estado()));
        m_parFinal = true;
    }

    const QByteArray &m_dados;
    QTextCursor m_cursor;
    std::vector<Estado> m_pilha;
    Estado m_final;
    int m_excedente = 0; // groups open beyond the depth, skipped
    bool m_grupoNovo = false;
    bool m_parFinal = false; // a \par and nothing after it
    int m_aPular = 0;
    const Tabela *m_tabela = &tabela1252();
    int m_fontePadrao = 0;
    QHash<int, QString> m_fontes;
    int m_fonteAtual = -1;
    QString m_nomeFonte;
    QList<QColor> m_cores;
    std::array<int, 3> m_rgb{0, 0, 0};
    bool m_corParcial = false;
    QString m_texto;
};

// --- writing

QString familiaDe(const QTextCharFormat &f, const QTextDocument &doc)
{
    const QStringList familias = f.fontFamilies().toStringList();
    return familias.isEmpty() || familias.first().isEmpty() ? doc.defaultFont().family() : familias.first();
}

double pontosDe(const QTextCharFormat &f, const QTextDocument &doc)
{
    const double p = f.fontPointSize();
    if (p > 0)
        return p;
    return doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
}

QByteArray numero(int n) { return QByteArray::number(n); }

int twips(double pontos) { return int(std::lround(pontos * 20.0)); }

// Font names and colours are written plainly; only the characters RTF
// reserves are escaped.
void escreverTexto(QByteArray &saida, QStringView texto, bool nome)
{
    static const QHash<char16_t, uchar> de1252 = [] {
        QHash<char16_t, uchar> m;
        const Tabela &t = tabela1252();
        for (int b = 0x80; b < 256; ++b)
            if (t[b] != u'\ufffd')
                m.insert(t[b], uchar(b));
        return m;
    }();
    for (qsizetype k = 0; k < texto.size(); ++k) {
        const char16_t c = texto[k].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            saida.append('\\').append(char(c));
        } else if (c == u'\t' && !nome) {
            saida.append("\\tab ");
        } else if (c == 0x2028 && !nome) {
            saida.append("\\line ");
        } else if (c >= 0x20 && c < 0x7f) {
            saida.append(char(c));
        } else if (c < 0x20 || c == 0x7f || c == QChar::ObjectReplacementCharacter) {
            continue; // no character of text
        } else if (const auto it = de1252.constFind(c); it != de1252.constEnd()) {
            saida.append("\\'").append(QByteArray::number(*it, 16).rightJustified(2, '0'));
        } else {
            saida.append("\\u").append(numero(c > 32767 ? int(c) - 65536 : int(c))).append('?');
        }
    }
}

} // namespace

bool Rtf::ehRtf(const QByteArray &dados)
{
    qsizetype i = 0;
    while (
        i < dados.size() && i < 4096 && (dados[i] == ' ' || dados[i] == '\t' || dados[i] == '\r' || dados[i] == '\n'))
        ++i;
    return QByteArrayView(dados).sliced(i).startsWith("{\\rtf");
}

void Rtf::ler(const QByteArray &dados, QTextDocument &documento)
{
    documento.clear();
    if (!ehRtf(dados)) {
        const QByteArray parte = dados.left(kTamanhoMaximo);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString texto = utf8(parte);
        if (utf8.hasError()) {
            const Tabela &t = tabela1252();
            texto.clear();
            texto.reserve(parte.size());
            for (char c : parte)
                texto.append(QChar(t[uchar(c)]));
        }
        texto.replace(QChar(0), QChar::ReplacementCharacter);
        documento.setPlainText(texto);
        return;
    }
    // one edit: an editor on the document lays it out once, not after every
    // run of text
    QTextCursor edicao(&documento);
    edicao.beginEditBlock();
    Leitor leitor(dados, documento);
    leitor.executar();
    edicao.endEditBlock();
}

QByteArray Rtf::escrever(const QTextDocument &documento)
{
    // Fonts and colours in the order the text first uses them.
    QStringList fontes;
    QList<QColor> cores;
    auto indiceCor = [&cores](const QBrush &b) -> int {
        if (b.style() == Qt::NoBrush)
            return 0;
        const QColor c = b.color().toRgb();
        const QColor opaca(c.red(), c.green(), c.blue());
        qsizetype k = cores.indexOf(opaca);
        if (k < 0) {
            cores.append(opaca);
            k = cores.size() - 1;
        }
        return int(k) + 1;
    };
    auto indiceFonte = [&fontes](const QString &familia) {
        qsizetype k = fontes.indexOf(familia);
        if (k < 0) {
            fontes.append(familia);
            k = fontes.size() - 1;
        }
        return int(k);
    };

    QByteArray corpo;
    bool primeiro = true;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (!primeiro)
            corpo.append("\\par\n");
        primeiro = false;
        const QTextBlockFormat p = bloco.blockFormat();
        corpo.append("\\pard");
        const Qt::Alignment a = p.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            corpo.append("\\qc");
        else if (a & Qt::AlignJustify)
            corpo.append("\\qj");
        else if ((a & Qt::AlignRight) && !(a & Qt::AlignLeft))
            corpo.append("\\qr");
        else
            corpo.append("\\ql");
        if (const int fi = twips(p.textIndent()))
            corpo.append("\\fi").append(numero(fi));
        if (const int li = twips(p.leftMargin()))
            corpo.append("\\li").append(numero(li));
        if (const int ri = twips(p.rightMargin()))
            corpo.append("\\ri").append(numero(ri));
        switch (p.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            if (const int sl = int(std::lround(p.lineHeight() * 240.0 / 100.0)); sl > 0 && sl != 240)
                corpo.append("\\sl").append(numero(sl)).append("\\slmult1");
            break;
        case QTextBlockFormat::MinimumHeight:
            if (const int sl = twips(p.lineHeight()); sl > 0)
                corpo.append("\\sl").append(numero(sl)).append("\\slmult0");
            break;
        case QTextBlockFormat::FixedHeight:
            if (const int sl = twips(p.lineHeight()); sl > 0)
                corpo.append("\\sl-").append(numero(sl)).append("\\slmult0");
            break;
        default:
            break;
        }
        corpo.append(' ');
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat f = frag.charFormat();
            corpo.append("{\\f").append(numero(indiceFonte(familiaDe(f, documento))));
            corpo.append("\\fs").append(numero(int(std::lround(pontosDe(f, documento) * 2.0))));
            if (f.font().bold())
                corpo.append("\\b");
            if (f.fontItalic())
                corpo.append("\\i");
            if (f.fontUnderline())
                corpo.append("\\ul");
            if (const int c = indiceCor(f.foreground()))
                corpo.append("\\cf").append(numero(c));
            if (const int c = indiceCor(f.background()))
                corpo.append("\\highlight").append(numero(c));
            corpo.append(' ');
            escreverTexto(corpo, frag.text(), false);
            corpo.append('}');
        }
    }

    if (fontes.isEmpty())
        fontes.append(documento.defaultFont().family());
    QByteArray saida("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (qsizetype k = 0; k < fontes.size(); ++k) {
        saida.append("{\\f").append(numero(int(k))).append("\\fnil ");
        escreverTexto(saida, fontes[k], true);
        saida.append(";}");
    }
    saida.append("}\n{\\colortbl;");
    for (const QColor &c : cores)
        saida.append("\\red")
            .append(numero(c.red()))
            .append("\\green")
            .append(numero(c.green()))
            .append("\\blue")
            .append(numero(c.blue()))
            .append(';');
    saida.append("}\n");
    saida.append(corpo);
    saida.append("}\n");
    return saida;
}
