#include "Texto.Rtf.h"
#include <QColor>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QBuffer>
#include <QPixmap>
#include <functional>
#include <algorithm>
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

enum class Destino { Texto, Pular, Fontes, Cores, Imagem, Listas, Substituicoes, Numeracao };

struct Estado
{
    Destino destino = Destino::Texto;
    // character
    bool negrito = false, italico = false, sublinhado = false;
    int meiosPontos = 24, fonte = -1, cor = 0, realce = 0;
    // paragraph
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int primeiraLinha = 0, esquerda = 0, direita = 0, entrelinhas = 0;
    int antes = 0, depois = 0;
    bool entrelinhasMultiplo = false;
    bool naTabela = false;
    int lista = 0, nivel = 0; // \ls and \ilvl; 0: no list
    int numeracao = 0;        // an old \pn paragraph: its list style (Qt's styles are below 0), 0 when none
    bool envoltorioImagem = false; // inside {\*\shppict}: its picture is ours
    int uc = 1;
};

// Destinations whose text is not the document's.
bool destinoIgnorado(QByteArrayView p)
{
    static const QByteArrayView lista[] = {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "fldinst", "object", "objdata", "themedata", "rsidtbl",
        "generator", "xmlnstbl", "latentstyles", "datastore", "colorschememapping", "revtbl", "filetbl", "annotation",
        "atnid", "atnauthor", "private", "pntext", "listtext", "bkmkstart", "bkmkend", "falt", "panose", "nonshppict",
        "shp", "template", "userprops", "docvar", "mmathPr", "pgdsctbl", "wgrffmtfilter", "txfieldtext", "pntxtb",
        "pntxta", "leveltext", "levelnumbers", "listname", "nesttableprops", "listpicture"};
    for (QByteArrayView d : lista)
        if (p == d)
            return true;
    return false;
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A list level's numbering (\levelnfc, \pndec ...) as Qt's list style.
QTextListFormat::Style estiloDaNumeracao(int nfc)
{
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

// One cell as its row defines it: right edge, borders, merging, shading.
struct DefCelula
{
    int direita = 0;
    std::array<int, 4> bordas{-1, -1, -1, -1}; // top, left, bottom, right in twips; -1: none
    bool mesclaH = false, continuaH = false, mesclaV = false, continuaV = false;
    int fundo = 0;
    int vertical = 0; // 0 top, 1 centre, 2 bottom
};

struct DefLinha
{
    std::vector<DefCelula> celulas;
    int espaco = -1; // \trgaph
    int esquerda = 0; // \trleft
};

enum class TipoImagem { Nenhum, Png, Jpeg, Outro };

struct Imagem
{
    TipoImagem tipo = TipoImagem::Nenhum;
    int picw = 0, pich = 0, largura = 0, altura = 0, escalaX = 100, escalaY = 100;
    QByteArray dados;
    int meioByte = -1;
    bool demais = false;
    qsizetype inicio = 0;
};

class Leitor
{
public:
    Leitor(const QByteArray &dados, QTextDocument &doc) : m_dados(dados), m_doc(doc), m_cursor(&doc)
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
                m_aPular = 0;
                if (m_excedente > 0) {
                    --m_excedente;
                    ++i;
                    continue;
                }
                fecharGrupo(i);
                ++i;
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
            if (estado().destino == Destino::Imagem) {
                i = hexadecimal(d, i, fim);
                continue;
            }
            ++i;
            if (c == '\r' || c == '\n' || c == '\0' || m_pilha.size() == 1)
                continue; // line ends are no text, nor is anything outside the document's group
            caractere(QChar(tabela()[uchar(c)]));
        }
        descarregar();
        const Estado ultimo = m_pilha.size() > 1 ? estado() : m_final;
        if (m_tabela && ultimo.naTabela) {
            // the file ends inside a cell: the cell keeps its paragraph
            concluirParagrafo(ultimo);
            sairDaTabela();
            return;
        }
        sairDaTabela();
        // "\par}" ends the last paragraph, it does not open an empty one
        if (m_parFinal && m_cursor.block().length() <= 1 && m_cursor.block().previous().isValid()
            && !antesEhTabela()) {
            m_cursor.deletePreviousChar();
            return;
        }
        // the last paragraph takes the properties in force at the end
        concluirParagrafo(ultimo);
    }

private:
    Estado &estado() { return m_pilha.back(); }
    // The group that holds the current one is the document's text.
    bool paiEhTexto() const { return m_pilha.size() >= 2 && m_pilha[m_pilha.size() - 2].destino == Destino::Texto; }
    const Tabela &tabela() const { return *m_pagina; }

    // The cursor's block is the one after a table: its separator is the
    // table's end and is not removed. (Within the reader's edit block Qt
    // does not yet say which table a block is in: the reader remembers.)
    bool antesEhTabela() const { return m_cursor.block().blockNumber() == m_blocoDepoisDaTabela; }

    void fecharGrupo(qsizetype posicao)
    {
        if (m_pilha.size() <= 1)
            return; // an unbalanced brace closes nothing
        const Estado saindo = m_pilha.back();
        m_pilha.pop_back();
        Estado &volta = m_pilha.back();
        if (saindo.destino == Destino::Fontes && volta.destino == Destino::Fontes)
            concluirFonte();
        if (saindo.destino == Destino::Imagem && volta.destino != Destino::Imagem)
            concluirImagem(posicao);
        if (saindo.destino == Destino::Numeracao && volta.destino != Destino::Numeracao
            && volta.destino != Destino::Listas) {
            volta.numeracao = m_pnEstilo;
            volta.nivel = m_pnNivel;
        }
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
        default:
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

    // The picture's data as hex digits, read in one run; blanks between them
    // are no data. The data is decoded in place, into room made once for
    // the run, as a picture is most of a template's bytes.
    qsizetype hexadecimal(const char *d, qsizetype i, qsizetype fim)
    {
        static const std::array<signed char, 256> valores = [] {
            std::array<signed char, 256> v{};
            v.fill(-1);
            for (int c = 0; c < 256; ++c)
                v[size_t(c)] = static_cast<signed char>(valorHex(char(c)));
            for (char c : {' ', '\r', '\n', '\t'})
                v[uchar(c)] = -2;
            return v;
        }();
        Imagem &im = m_imagem;
        qsizetype ate = i;
        while (ate < fim && d[ate] != '{' && d[ate] != '}' && d[ate] != '\\')
            ++ate;
        const qsizetype antes = im.dados.size();
        const qsizetype cabe = im.demais ? 0 : qMin<qsizetype>((ate - i) / 2 + 1, Rtf::kImagemMaxima + 1 - antes);
        im.dados.resize(antes + qMax<qsizetype>(0, cabe));
        char *saida = im.dados.data() + antes;
        char *const limite = saida + qMax<qsizetype>(0, cabe);
        int meio = im.meioByte;
        while (i < ate) {
            const int v = valores[uchar(d[i])];
            if (v < 0) {
                ++i; // a blank, or anything else that is no data
                continue;
            }
            ++i;
            if (meio < 0) {
                meio = v;
                continue;
            }
            if (saida < limite)
                *saida++ = char(meio * 16 + v);
            else
                im.demais = true;
            meio = -1;
        }
        im.meioByte = meio;
        im.dados.resize(saida - im.dados.constData());
        if (im.dados.size() > Rtf::kImagemMaxima)
            im.demais = true;
        if (im.demais)
            im.dados.clear();
        return i;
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
                    valor = valor * 16 + valorHex(d[i]);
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
                m_grupoNovo = inicioDeGrupo; // "{\*\word": the word still opens its group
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
        m_posicao = inicio - 1;
        palavraDeControle(palavra, temParametro, int(parametro), inicioDeGrupo);
        if (palavra == "bin" && temParametro && parametro > 0) {
            // binary data, never text; a picture's own bytes
            const qsizetype ate = qMin(fim, i + qsizetype(parametro));
            Imagem &im = m_imagem;
            if (estado().destino == Destino::Imagem && !im.demais) {
                if (im.dados.size() + (ate - i) > Rtf::kImagemMaxima)
                    im.demais = true;
                else
                    im.dados.append(d + i, ate - i);
            }
            i = ate;
        }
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
        if (p == "pict") {
            descarregar();
            // a picture of the text, or the one {\*\shppict} holds; a shape's
            // own picture is not the text's
            if (e.destino == Destino::Texto || e.envoltorioImagem) {
                e.destino = Destino::Imagem;
                m_imagem = Imagem{};
                m_imagem.inicio = m_posicao;
            } else {
                e.destino = Destino::Pular;
            }
            return;
        }
        if (p == "shppict") {
            e.envoltorioImagem = paiEhTexto();
            return;
        }
        if (p == "listtable") {
            descarregar();
            e.destino = Destino::Listas;
            return;
        }
        if (p == "listoverridetable") {
            descarregar();
            e.destino = Destino::Substituicoes;
            return;
        }
        if (p == "pn" && inicioDeGrupo && paiEhTexto()) {
            descarregar();
            e.destino = Destino::Numeracao;
            m_pnEstilo = int(QTextListFormat::ListDisc);
            m_pnNivel = 0;
            return;
        }
        if (destinoIgnorado(p)) {
            descarregar();
            if (inicioDeGrupo || p == "fldinst")
                e.destino = Destino::Pular;
            return;
        }
        switch (e.destino) {
        case Destino::Fontes:
            if (p == "f" && temParametro) {
                concluirFonte();
                m_fonteAtual = n;
            }
            return;
        case Destino::Cores: {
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
        case Destino::Imagem:
            propriedadeDaImagem(p, n);
            return;
        case Destino::Listas:
            if (p == "list") {
                m_niveis.fill(int(QTextListFormat::ListDisc));
                m_nivelLido = -1;
            } else if (p == "listlevel") {
                m_nivelLido = qMin(m_nivelLido + 1, 8);
            } else if ((p == "levelnfc" || p == "levelnfcn") && m_nivelLido >= 0) {
                m_niveis[m_nivelLido] = int(estiloDaNumeracao(n));
            } else if (p == "listid" && m_listasDefinidas.size() < 4096) {
                m_listasDefinidas[n] = m_niveis;
            }
            return;
        case Destino::Substituicoes:
            if (p == "listid")
                m_idSubstituido = n;
            else if (p == "ls" && m_substituicoes.size() < 4096)
                m_substituicoes[n] = m_idSubstituido;
            return;
        case Destino::Numeracao:
            if (p == "pnlvlblt")
                m_pnEstilo = int(QTextListFormat::ListDisc);
            else if (p == "pnlvl" && temParametro)
                m_pnNivel = qBound(1, n, 9) - 1;
            else if (p == "pndec")
                m_pnEstilo = int(QTextListFormat::ListDecimal);
            else if (p == "pnucltr")
                m_pnEstilo = int(QTextListFormat::ListUpperAlpha);
            else if (p == "pnlcltr")
                m_pnEstilo = int(QTextListFormat::ListLowerAlpha);
            else if (p == "pnucrm")
                m_pnEstilo = int(QTextListFormat::ListUpperRoman);
            else if (p == "pnlcrm")
                m_pnEstilo = int(QTextListFormat::ListLowerRoman);
            return;
        case Destino::Pular:
            return;
        case Destino::Texto:
            break;
        }

        if (p == "u" && temParametro) {
            const int codigo = n < 0 ? n + 65536 : n;
            if (codigo >= 0 && codigo < 65536)
                caractere(QChar(char16_t(codigo)));
            m_aPular = e.uc;
            return;
        }
        if (p == "par") {
            descarregar();
            paragrafo();
            return;
        }
        if (p == "nestcell") {
            caractere(u'\t'); // a nested table's cells stay in the outer cell
            return;
        }
        if (p == "cell") {
            descarregar();
            celula();
            return;
        }
        if (p == "row") {
            descarregar();
            linha();
            return;
        }
        if (p == "nestrow") {
            descarregar();
            paragrafo();
            return;
        }
        if (p == "line") {
            caractere(QChar::LineSeparator);
            return;
        }
        if (p == "tab") {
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
        if (p.startsWith("cl") || p.startsWith("brdr") || p.startsWith("tr") || p == "cellx") {
            propriedadeDaLinha(p, temParametro, n);
            return;
        }
        if (p == "uc")
            e.uc = qBound(0, n, 10);
        else if (p == "ansicpg")
            m_pagina = &tabelaDaPagina(n);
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
            e.primeiraLinha = e.esquerda = e.direita = e.entrelinhas = e.antes = e.depois = 0;
            e.entrelinhasMultiplo = false;
            e.naTabela = false;
            e.lista = e.nivel = 0;
            e.numeracao = 0;
        } else if (p == "intbl")
            e.naTabela = true;
        else if (p == "itap" && temParametro)
            e.naTabela = n > 0;
        else if (p == "b")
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
        else if (p == "sb" && temParametro)
            e.antes = qBound(0, n, 31680);
        else if (p == "sa" && temParametro)
            e.depois = qBound(0, n, 31680);
        else if (p == "sl" && temParametro)
            e.entrelinhas = qBound(-31680, n, 31680);
        else if (p == "slmult")
            e.entrelinhasMultiplo = liga;
        else if (p == "ls" && temParametro)
            e.lista = qMax(0, n);
        else if (p == "ilvl" && temParametro)
            e.nivel = qBound(0, n, 8);
    }

    void propriedadeDaImagem(QByteArrayView p, int n)
    {
        Imagem &im = m_imagem;
        if (p == "pngblip")
            im.tipo = TipoImagem::Png;
        else if (p == "jpegblip")
            im.tipo = TipoImagem::Jpeg;
        else if (p == "emfblip" || p == "wmetafile" || p == "macpict" || p == "pmmetafile" || p == "dibitmap"
            || p == "wbitmap")
            im.tipo = TipoImagem::Outro;
        else if (p == "picw")
            im.picw = qBound(0, n, 1 << 20);
        else if (p == "pich")
            im.pich = qBound(0, n, 1 << 20);
        else if (p == "picwgoal")
            im.largura = qBound(0, n, 31680 * 4);
        else if (p == "pichgoal")
            im.altura = qBound(0, n, 31680 * 4);
        else if (p == "picscalex")
            im.escalaX = qBound(1, n, 10000);
        else if (p == "picscaley")
            im.escalaY = qBound(1, n, 10000);
    }

    // Row and cell definitions: they hold from \trowd until the next one.
    void propriedadeDaLinha(QByteArrayView p, bool temParametro, int n)
    {
        DefCelula &c = m_celulaNova;
        if (p == "trowd") {
            m_linhaDef = DefLinha{};
            m_celulaNova = DefCelula{};
            m_borda = -1;
        } else if (p == "trgaph" && temParametro) {
            m_linhaDef.espaco = qBound(0, n, 31680);
        } else if (p == "trleft" && temParametro) {
            m_linhaDef.esquerda = qBound(-31680, n, 31680);
        } else if (p == "cellx" && temParametro) {
            c.direita = qBound(-31680, n, 31680 * 4);
            if (m_linhaDef.celulas.size() < size_t(Rtf::kColunasMaximas))
                m_linhaDef.celulas.push_back(c);
            m_celulaNova = DefCelula{};
            m_borda = -1;
        } else if (p == "clmgf") {
            c.mesclaH = true;
        } else if (p == "clmrg") {
            c.continuaH = true;
        } else if (p == "clvmgf") {
            c.mesclaV = true;
        } else if (p == "clvmrg") {
            c.continuaV = true;
        } else if (p == "clbrdrt") {
            m_borda = 0;
        } else if (p == "clbrdrl") {
            m_borda = 1;
        } else if (p == "clbrdrb") {
            m_borda = 2;
        } else if (p == "clbrdrr") {
            m_borda = 3;
        } else if (p == "clcbpat" && temParametro) {
            c.fundo = n;
        } else if (p == "clvertalt") {
            c.vertical = 0;
        } else if (p == "clvertalc") {
            c.vertical = 1;
        } else if (p == "clvertalb") {
            c.vertical = 2;
        } else if (p.startsWith("trbrdr")) {
            m_borda = -1; // the row's borders: the cells state their own
        } else if (p == "brdrnone" || p == "brdrnil") {
            if (m_borda >= 0)
                c.bordas[m_borda] = -1;
        } else if (p == "brdrw" && temParametro) {
            if (m_borda >= 0)
                c.bordas[m_borda] = qBound(0, n, 255);
        } else if (p.startsWith("brdr") && p != "brdrcf" && p != "brdrart" && p != "brdrbar") {
            if (m_borda >= 0 && c.bordas[m_borda] < 0)
                c.bordas[m_borda] = 10; // a style without a width: a thin line
        }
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

    static bool emLista(const Estado &e) { return e.lista > 0 || e.numeracao != 0; }

    static QTextBlockFormat formatoParagrafo(const Estado &e)
    {
        QTextBlockFormat f;
        f.setAlignment(e.alinhamento);
        int esquerda = e.esquerda, primeiraLinha = e.primeiraLinha;
        if (emLista(e)) {
            // the list brings its own indent and its marker's hanging space
            esquerda = qMax(0, esquerda - Rtf::kRecuoLista * (e.nivel + 1));
            primeiraLinha = primeiraLinha == 0 ? 0 : primeiraLinha + Rtf::kRecuoMarcador;
        }
        f.setTextIndent(primeiraLinha / 20.0);
        f.setLeftMargin(esquerda / 20.0);
        f.setRightMargin(e.direita / 20.0);
        if (e.antes)
            f.setTopMargin(e.antes / 20.0);
        if (e.depois)
            f.setBottomMargin(e.depois / 20.0);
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

    // Puts the cursor where a paragraph of this state goes: into the table's
    // current cell, or after the table that just ended.
    void posicionar(const Estado &e)
    {
        if (e.naTabela)
            entrarNaTabela();
        else if (m_tabela)
            sairDaTabela();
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
        posicionar(estado());
        m_cursor.insertText(m_texto, formatoCaractere(estado()));
        m_parFinal = false;
        m_texto.clear();
    }

    // The paragraph the cursor is in takes its properties and its place in a list.
    void concluirParagrafo(const Estado &e)
    {
        m_cursor.setBlockFormat(formatoParagrafo(e));
        if (!emLista(e))
            return;
        const int nivel = e.nivel;
        // the old \pn lists by level below zero, the list table's by \ls and level;
        // a level begins anew after a higher one: deeper levels of the same list end
        const qint64 chave = e.numeracao != 0 ? -1 - nivel : qint64(e.lista) * 16 + nivel;
        if (e.numeracao != 0)
            m_listas.erase(m_listas.lower_bound(-9), m_listas.lower_bound(chave));
        else
            m_listas.erase(m_listas.upper_bound(chave), m_listas.lower_bound(qint64(e.lista) * 16 + 16));
        QPointer<QTextList> &lista = m_listas[chave];
        // an old \pn paragraph of another kind begins another list
        if (lista && lista->count() > 0 && (e.numeracao == 0 || lista->format().style() == e.numeracao)) {
            lista->add(m_cursor.block());
            return;
        }
        QTextListFormat formato;
        if (e.numeracao != 0) {
            formato.setStyle(QTextListFormat::Style(e.numeracao));
        } else {
            const auto id = m_substituicoes.constFind(e.lista);
            const auto def = m_listasDefinidas.constFind(id == m_substituicoes.constEnd() ? e.lista : *id);
            formato.setStyle(def == m_listasDefinidas.constEnd() ? QTextListFormat::ListDisc
                                                                 : QTextListFormat::Style((*def)[nivel]));
        }
        formato.setIndent(nivel + 1);
        lista = m_cursor.createList(formato);
    }

    void paragrafo()
    {
        if (estado().destino != Destino::Texto)
            return;
        posicionar(estado());
        concluirParagrafo(estado());
        m_cursor.insertBlock(formatoParagrafo(estado()), formatoCaractere(estado()));
        m_parFinal = true;
    }

    // --- tables: built as their cells come; rows are added in growing
    // batches (Qt's table grows in time proportional to its size) and the
    // unused ones removed when the table ends. Removing rows costs their
    // number times the table's size, so a table is bounded in cells.

    // The grid's column a row's cell begins in: after every edge of the grid
    // up to its left edge (the cell before's right one). A cell the row does
    // not define follows the one before.
    int colunaDaCelula(int k) const
    {
        const std::vector<DefCelula> &defs = m_linhaDef.celulas;
        if (k == 0)
            return 0;
        if (size_t(k) > defs.size())
            return qMin(colunaDaCelula(int(defs.size())) + k - int(defs.size()), Rtf::kColunasMaximas - 1);
        const int esquerda = defs[size_t(k - 1)].direita;
        return int(std::upper_bound(m_bordas.begin(), m_bordas.end(), esquerda) - m_bordas.begin());
    }

    // The row's right edges join the grid's; a new edge splits a column in
    // two, the right half new and empty in the rows before. Returns whether
    // columns were added.
    bool ajustarGrade()
    {
        bool mudou = false;
        for (const DefCelula &c : m_linhaDef.celulas) {
            const auto it = std::lower_bound(m_bordas.begin(), m_bordas.end(), c.direita);
            if (it != m_bordas.end() && *it == c.direita)
                continue;
            if (int(m_bordas.size()) >= Rtf::kColunasMaximas)
                break;
            const int j = int(it - m_bordas.begin());
            m_bordas.insert(it, c.direita);
            if (int(m_bordas.size()) > m_colunas) {
                if (m_tabela) {
                    if (j + 1 >= m_colunas)
                        m_tabela->appendColumns(1);
                    else
                        m_tabela->insertColumns(j + 1, 1);
                }
                ++m_colunas;
                mudou = true;
            }
        }
        if (m_linhaDef.celulas.empty())
            return mudou;
        // cells beyond the defined ones, one column each
        const int precisa = qMin(Rtf::kColunasMaximas, colunaDaCelula(int(m_linhaDef.celulas.size()) - 1) + 1);
        if (precisa > m_colunas) {
            if (m_tabela)
                m_tabela->appendColumns(precisa - m_colunas);
            m_colunas = precisa;
            mudou = true;
        }
        return mudou;
    }

    // The grid's columns once the row joins it.
    int colunasCom(const DefLinha &linha) const
    {
        int novas = 0;
        for (const DefCelula &c : linha.celulas)
            if (!std::binary_search(m_bordas.begin(), m_bordas.end(), c.direita))
                ++novas;
        return qBound(m_colunas, int(m_bordas.size()) + novas, Rtf::kColunasMaximas);
    }

    void entrarNaTabela()
    {
        if (!m_tabela) {
            QTextTableFormat formato;
            formato.setBorder(0);
            formato.setBorderCollapse(true);
            formato.setCellSpacing(0);
            formato.setCellPadding(m_linhaDef.espaco >= 0 ? m_linhaDef.espaco / 20.0 : 0);
            formato.setAlignment(Qt::AlignLeft);
            m_bordas.clear();
            m_colunas = 0;
            ajustarGrade();
            m_colunas = qMax(1, m_colunas);
            m_filas = 1;
            // between two tables Qt keeps one paragraph, which the first one's
            // end and the empty paragraph written to part them both make
            const QTextBlock aqui = m_cursor.block(), antes = aqui.previous();
            if (aqui.length() <= 1 && antes.isValid() && antes.length() <= 1
                && antes.blockNumber() == m_blocoDepoisDaTabela)
                m_cursor.deletePreviousChar();
            m_tabela = m_cursor.insertTable(1, m_colunas, formato);
            m_linhas.clear();
            m_linhas.push_back(m_linhaDef);
            m_linhaTab = 0;
            m_celulaNaLinha = 0;
            m_colTab = 0;
            m_linhaAberta = true;
            m_celulaFechada = false;
            return;
        }
        if (!m_linhaAberta) {
            if ((m_linhaTab + 2) * colunasCom(m_linhaDef) > Rtf::kCelulasMaximas) {
                // a table this big goes on as another
                sairDaTabela();
                entrarNaTabela();
                return;
            }
            // new cells move the cursor past them: after adding, the cell is
            // looked up; otherwise it is the next row's first, after the rest
            // of this row's cells
            bool acrescentou = false;
            if (m_linhaTab + 1 >= m_filas) {
                const int mais = qMax(1, qMin(m_filas, Rtf::kCelulasMaximas / m_colunas - m_filas));
                m_tabela->appendRows(mais);
                m_filas += mais;
                acrescentou = true;
            }
            acrescentou = ajustarGrade() || acrescentou;
            ++m_linhaTab;
            if (acrescentou)
                m_cursor = m_tabela->cellAt(m_linhaTab, 0).firstCursorPosition();
            else
                irParaCelula(m_colunas - m_colTab);
            m_colTab = 0;
            m_celulaNaLinha = 0;
            m_linhas.push_back(m_linhaDef);
            m_linhaAberta = true;
            m_celulaFechada = false;
            return;
        }
        if (!m_celulaFechada)
            return;
        m_celulaFechada = false;
        ++m_celulaNaLinha;
        int coluna = colunaDaCelula(m_celulaNaLinha);
        if (coluna >= m_colunas && m_colunas < Rtf::kColunasMaximas) {
            m_tabela->appendColumns(coluna + 1 - m_colunas);
            m_colunas = coluna + 1;
            m_colTab = coluna;
            m_cursor = m_tabela->cellAt(m_linhaTab, m_colTab).firstCursorPosition();
            return;
        }
        coluna = qMin(coluna, m_colunas - 1);
        if (coluna > m_colTab) {
            irParaCelula(coluna - m_colTab);
            m_colTab = coluna;
        } // else no room: what follows joins the cell the cursor is in
    }

    // The cursor is at the end of a cell's last paragraph, every cell after
    // it is untouched: the cell so many places ahead.
    void irParaCelula(int adiante)
    {
        for (int k = 0; k < adiante; ++k)
            m_cursor.movePosition(QTextCursor::NextBlock);
    }

    void celula()
    {
        if (estado().destino != Destino::Texto)
            return;
        entrarNaTabela();
        concluirParagrafo(estado());
        m_celulaFechada = true;
    }

    void linha()
    {
        if (!m_tabela || !m_linhaAberta)
            return;
        // the definition may come again just before \row: the last one counts
        m_linhas.back() = m_linhaDef;
        m_linhaAberta = false;
        m_celulaFechada = false;
    }

    void sairDaTabela()
    {
        if (!m_tabela)
            return;
        QTextTable *t = m_tabela;
        m_tabela = nullptr;
        if (m_linhaAberta)
            m_linhas.back() = m_linhaDef;
        m_linhaAberta = false;
        const int usadas = m_linhaTab + 1;
        if (t->rows() > usadas)
            t->removeRows(usadas, t->rows() - usadas);
        formatarTabela(t);
        m_cursor.setPosition(t->lastPosition() + 1);
        m_blocoDepoisDaTabela = m_cursor.block().blockNumber();
    }

    // Widths, borders, shading and merged cells, once the table is whole: a
    // cell spans the grid's columns between its edges, or those its old-style
    // merge marks (\clmgf, \clmrg) join; \clvmgf and \clvmrg join rows.
    void formatarTabela(QTextTable *t)
    {
        const int colunas = t->columns();
        const int linhas = qMin(t->rows(), int(m_linhas.size()));
        QTextTableFormat formato = t->format();
        if (int(m_bordas.size()) == colunas) {
            QList<QTextLength> larguras;
            int esquerda = m_linhas.empty() ? 0 : qMin(m_linhas.front().esquerda, m_bordas.front());
            for (int borda : m_bordas) {
                larguras.append(QTextLength(QTextLength::FixedLength, qMax(0, borda - esquerda) / 20.0));
                esquerda = borda;
            }
            formato.setColumnWidthConstraints(larguras);
        }
        t->setFormat(formato);
        struct Lugar
        {
            int inicio, fim; // grid columns, the end inclusive
            const DefCelula *def;
        };
        std::vector<std::vector<Lugar>> lugares(static_cast<size_t>(linhas));
        for (int r = 0; r < linhas; ++r) {
            const std::vector<DefCelula> &defs = m_linhas[size_t(r)].celulas;
            int inicio = 0;
            for (size_t k = 0; k < defs.size() && inicio < colunas; ++k) {
                const int fim = qBound(inicio,
                    int(std::lower_bound(m_bordas.begin(), m_bordas.end(), defs[k].direita) - m_bordas.begin()),
                    colunas - 1);
                lugares[size_t(r)].push_back({inicio, fim, &defs[k]});
                inicio = fim + 1;
            }
        }
        for (int r = 0; r < linhas; ++r) {
            for (const Lugar &l : lugares[size_t(r)]) {
                const DefCelula &d = *l.def;
                QTextTableCell celula = t->cellAt(r, l.inicio);
                QTextTableCellFormat f = celula.format().toTableCellFormat();
                f.setTopBorder(qMax(0, d.bordas[0]) / 20.0);
                f.setLeftBorder(qMax(0, d.bordas[1]) / 20.0);
                f.setBottomBorder(qMax(0, d.bordas[2]) / 20.0);
                f.setRightBorder(qMax(0, d.bordas[3]) / 20.0);
                f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                f.setBorderBrush(QColor(Qt::black));
                if (const QColor fundo = cor(d.fundo); fundo.isValid())
                    f.setBackground(fundo);
                if (d.vertical == 1)
                    f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (d.vertical == 2)
                    f.setVerticalAlignment(QTextCharFormat::AlignBottom);
                celula.setFormat(f);
            }
        }
        // merging last: the cells' places stay put until then; each merge
        // costs the table's size, so their number is bounded by it
        int mesclas = 0;
        const int maximo = qMax(16, Rtf::kCustoMesclas / qMax(1, t->rows() * colunas));
        for (int r = linhas - 1; r >= 0 && mesclas < maximo; --r) {
            const std::vector<Lugar> &linha = lugares[size_t(r)];
            for (size_t k = linha.size(); k-- > 0 && mesclas < maximo;) {
                const Lugar &l = linha[k];
                if (l.def->continuaH || l.def->continuaV)
                    continue;
                int fim = l.fim;
                if (l.def->mesclaH)
                    for (size_t m = k + 1; m < linha.size() && linha[m].def->continuaH; ++m)
                        fim = linha[m].fim;
                int altura = 1;
                if (l.def->mesclaV)
                    for (int abaixo = r + 1; abaixo < linhas; ++abaixo) {
                        const std::vector<Lugar> &outra = lugares[size_t(abaixo)];
                        const auto it = std::find_if(
                            outra.begin(), outra.end(), [&](const Lugar &o) { return o.inicio == l.inicio; });
                        if (it == outra.end() || !it->def->continuaV)
                            break;
                        ++altura;
                    }
                if (fim > l.inicio || altura > 1) {
                    t->mergeCells(r, l.inicio, altura, fim - l.inicio + 1);
                    ++mesclas;
                }
            }
        }
    }

    // A picture: PNG and JPEG are shown; a kind Qt cannot show, or data it
    // cannot read, is kept as it came and written back the same.
    void concluirImagem(qsizetype fimDoGrupo)
    {
        Imagem im = std::move(m_imagem);
        m_imagem = Imagem{};
        if (im.demais)
            return; // beyond the bound: not kept
        posicionar(estado());
        QTextImageFormat f;
        QImage imagem;
        if (im.tipo == TipoImagem::Png || im.tipo == TipoImagem::Jpeg)
            imagem.loadFromData(im.dados, im.tipo == TipoImagem::Png ? "PNG" : "JPG");
        double largura = 0, altura = 0;
        if (im.largura > 0 && im.altura > 0) {
            largura = im.largura * im.escalaX / 100.0 / 20.0;
            altura = im.altura * im.escalaY / 100.0 / 20.0;
        } else if (!imagem.isNull()) {
            // no size of its own: its pixels, scaled if so stated
            if (im.escalaX != 100 || im.escalaY != 100) {
                largura = imagem.width() * im.escalaX / 100.0;
                altura = imagem.height() * im.escalaY / 100.0;
            }
        } else if (im.tipo == TipoImagem::Outro) {
            // a metafile's extent is in hundredths of a millimetre
            largura = im.picw * 72.0 / 2540.0 * im.escalaX / 100.0;
            altura = im.pich * 72.0 / 2540.0 * im.escalaY / 100.0;
        }
        const QString nome = QStringLiteral("rtf-imagem-%1").arg(++m_imagens);
        f.setName(nome);
        if (largura > 0 && altura > 0) {
            f.setWidth(largura);
            f.setHeight(altura);
        }
        if (!imagem.isNull()) {
            m_doc.addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
            f.setProperty(Rtf::kPropriedadeDados, im.dados);
            f.setProperty(Rtf::kPropriedadeTipo, im.tipo == TipoImagem::Png ? QStringLiteral("png")
                                                                             : QStringLiteral("jpeg"));
        } else {
            const qsizetype inicio = qBound<qsizetype>(0, im.inicio, m_dados.size());
            const qsizetype fim = qBound<qsizetype>(inicio, fimDoGrupo + 1, m_dados.size());
            f.setProperty(Rtf::kPropriedadeBruto, "{" + m_dados.mid(inicio, fim - inicio));
        }
        m_cursor.insertImage(f);
        m_parFinal = false;
    }

    const QByteArray &m_dados;
    QTextDocument &m_doc;
    QTextCursor m_cursor;
    std::vector<Estado> m_pilha;
    Estado m_final;
    int m_excedente = 0; // groups open beyond the depth, skipped
    bool m_grupoNovo = false;
    bool m_parFinal = false; // a \par and nothing after it
    int m_aPular = 0;
    qsizetype m_posicao = 0; // where the control word being read begins
    const Tabela *m_pagina = &tabela1252();
    int m_fontePadrao = 0;
    QHash<int, QString> m_fontes;
    int m_fonteAtual = -1;
    QString m_nomeFonte;
    QList<QColor> m_cores;
    std::array<int, 3> m_rgb{0, 0, 0};
    bool m_corParcial = false;
    QString m_texto;
    // pictures
    Imagem m_imagem;
    int m_imagens = 0;
    // lists: the list table's levels by \listid, the overrides' \ls to \listid,
    // the old \pn paragraph's style and level, the lists open by list and level
    std::array<int, 9> m_niveis{};
    int m_nivelLido = -1;
    QHash<int, std::array<int, 9>> m_listasDefinidas;
    int m_idSubstituido = 0;
    QHash<int, int> m_substituicoes;
    int m_pnEstilo = 0, m_pnNivel = 0;
    std::map<qint64, QPointer<QTextList>> m_listas;
    // tables
    DefLinha m_linhaDef;
    DefCelula m_celulaNova;
    int m_borda = -1;
    QTextTable *m_tabela = nullptr;
    std::vector<DefLinha> m_linhas;
    std::vector<int> m_bordas; // the grid's right edges, every row's together
    int m_linhaTab = 0, m_colTab = 0; // the cell the cursor is in: row and grid column
    int m_celulaNaLinha = 0;          // and which of its row's cells
    int m_filas = 0, m_colunas = 0;   // the table's rows (some still unused) and columns
    bool m_linhaAberta = false;
    bool m_celulaFechada = false;
    int m_blocoDepoisDaTabela = -1; // a \cell ended it: what follows goes to the next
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

// Writes a document: its paragraphs, tables, pictures and lists in the body,
// the fonts, colours and lists they use in the tables before it.
class Escritor
{
public:
    explicit Escritor(const QTextDocument &documento) : m_doc(documento) {}

    QByteArray executar()
    {
        escreverQuadro(m_doc.rootFrame());

        if (m_fontes.isEmpty())
            m_fontes.append(m_doc.defaultFont().family());
        QByteArray saida("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (qsizetype k = 0; k < m_fontes.size(); ++k) {
            saida.append("{\\f").append(numero(int(k))).append("\\fnil ");
            escreverTexto(saida, m_fontes[k], true);
            saida.append(";}");
        }
        saida.append("}\n{\\colortbl;");
        for (const QColor &c : m_cores)
            saida.append("\\red")
                .append(numero(c.red()))
                .append("\\green")
                .append(numero(c.green()))
                .append("\\blue")
                .append(numero(c.blue()))
                .append(';');
        saida.append("}\n");
        escreverListas(saida);
        saida.append(m_corpo);
        saida.append("}\n");
        return saida;
    }

private:
    int indiceCor(const QBrush &b)
    {
        if (b.style() == Qt::NoBrush)
            return 0;
        const QColor c = b.color().toRgb();
        const QColor opaca(c.red(), c.green(), c.blue());
        qsizetype k = m_cores.indexOf(opaca);
        if (k < 0) {
            m_cores.append(opaca);
            k = m_cores.size() - 1;
        }
        return int(k) + 1;
    }

    int indiceFonte(const QString &familia)
    {
        qsizetype k = m_fontes.indexOf(familia);
        if (k < 0) {
            m_fontes.append(familia);
            k = m_fontes.size() - 1;
        }
        return int(k);
    }

    // The paragraphs and tables of a frame in their order. Qt keeps a
    // paragraph before every table; when it is empty it is the table's own
    // and not written (the reader makes it again), unless it stands between
    // two tables, where it keeps them apart.
    void escreverQuadro(const QTextFrame *quadro)
    {
        struct Item
        {
            QTextBlock bloco;
            QTextTable *tabela = nullptr;
            QTextFrame *outro = nullptr;
        };
        std::vector<Item> itens;
        for (auto it = quadro->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *f = it.currentFrame()) {
                if (auto *t = qobject_cast<QTextTable *>(f))
                    itens.push_back({QTextBlock(), t, nullptr});
                else
                    itens.push_back({QTextBlock(), nullptr, f});
            } else if (it.currentBlock().isValid()) {
                itens.push_back({it.currentBlock(), nullptr, nullptr});
            }
        }
        bool anteriorEhTabela = false;
        for (size_t k = 0; k < itens.size(); ++k) {
            const Item &item = itens[k];
            if (item.tabela) {
                if (m_paragrafoAberto)
                    m_corpo.append("\\par\n");
                m_paragrafoAberto = false;
                escreverTabela(item.tabela);
                anteriorEhTabela = true;
                continue;
            }
            if (item.outro) {
                escreverQuadro(item.outro); // a frame of its own: its paragraphs in line
                continue;
            }
            const bool antesDeTabela = k + 1 < itens.size() && itens[k + 1].tabela;
            if (antesDeTabela && !anteriorEhTabela && item.bloco.length() <= 1 && !item.bloco.textList())
                continue;
            if (m_paragrafoAberto)
                m_corpo.append("\\par\n");
            escreverParagrafo(item.bloco, false);
            m_paragrafoAberto = true;
            anteriorEhTabela = false;
        }
    }

    void escreverParagrafo(const QTextBlock &bloco, bool naTabela)
    {
        const QTextBlockFormat p = bloco.blockFormat();
        m_corpo.append("\\pard");
        if (naTabela)
            m_corpo.append("\\intbl");
        const Qt::Alignment a = p.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            m_corpo.append("\\qc");
        else if (a & Qt::AlignJustify)
            m_corpo.append("\\qj");
        else if ((a & Qt::AlignRight) && !(a & Qt::AlignLeft))
            m_corpo.append("\\qr");
        else
            m_corpo.append("\\ql");
        int fi = twips(p.textIndent()), li = twips(p.leftMargin());
        QTextList *lista = bloco.textList();
        int nivel = 0;
        if (lista) {
            nivel = qBound(0, lista->format().indent() - 1, 8);
            fi -= Rtf::kRecuoMarcador;
            li += Rtf::kRecuoLista * (nivel + 1);
        }
        if (fi)
            m_corpo.append("\\fi").append(numero(fi));
        if (li)
            m_corpo.append("\\li").append(numero(li));
        if (const int ri = twips(p.rightMargin()))
            m_corpo.append("\\ri").append(numero(ri));
        if (const int sb = twips(p.topMargin()); sb > 0)
            m_corpo.append("\\sb").append(numero(sb));
        if (const int sa = twips(p.bottomMargin()); sa > 0)
            m_corpo.append("\\sa").append(numero(sa));
        switch (p.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            if (const int sl = int(std::lround(p.lineHeight() * 240.0 / 100.0)); sl > 0 && sl != 240)
                m_corpo.append("\\sl").append(numero(sl)).append("\\slmult1");
            break;
        case QTextBlockFormat::MinimumHeight:
            if (const int sl = twips(p.lineHeight()); sl > 0)
                m_corpo.append("\\sl").append(numero(sl)).append("\\slmult0");
            break;
        case QTextBlockFormat::FixedHeight:
            if (const int sl = twips(p.lineHeight()); sl > 0)
                m_corpo.append("\\sl-").append(numero(sl)).append("\\slmult0");
            break;
        default:
            break;
        }
        if (lista) {
            const int ls = indiceLista(lista, nivel);
            // the level before the list, the order a word processor reads them in
            m_corpo.append("\\ilvl").append(numero(nivel)).append("\\ls").append(numero(ls));
            // the marker as text, for a reader that knows no list table
            m_corpo.append("{\\listtext\\pard\\plain ");
            if (numeracaoDe(lista->format().style()) == 23)
                m_corpo.append("\\u8226 ?");
            else
                escreverTexto(m_corpo, lista->itemText(bloco), false);
            m_corpo.append("\\tab}");
        } else {
            m_corpo.append(' ');
        }
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                for (qsizetype k = 0; k < frag.length(); ++k)
                    escreverImagem(f.toImageFormat());
                continue;
            }
            m_corpo.append("{\\f").append(numero(indiceFonte(familiaDe(f, m_doc))));
            m_corpo.append("\\fs").append(numero(int(std::lround(pontosDe(f, m_doc) * 2.0))));
            if (f.font().bold())
                m_corpo.append("\\b");
            if (f.fontItalic())
                m_corpo.append("\\i");
            if (f.fontUnderline())
                m_corpo.append("\\ul");
            if (const int c = indiceCor(f.foreground()))
                m_corpo.append("\\cf").append(numero(c));
            if (const int c = indiceCor(f.background()))
                m_corpo.append("\\highlight").append(numero(c));
            m_corpo.append(' ');
            escreverTexto(m_corpo, frag.text(), false);
            m_corpo.append('}');
        }
    }

    // A picture as PNG or JPEG data in hex: the bytes it was read from, else
    // the image encoded as PNG; a picture kept as it came goes back the same.
    void escreverImagem(const QTextImageFormat &f)
    {
        if (const QVariant bruto = f.property(Rtf::kPropriedadeBruto); bruto.typeId() == QMetaType::QByteArray) {
            m_corpo.append(bruto.toByteArray());
            return;
        }
        QByteArray dados = f.property(Rtf::kPropriedadeDados).toByteArray();
        bool jpeg = f.property(Rtf::kPropriedadeTipo).toString() == QLatin1String("jpeg");
        const QVariant recurso = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage imagem;
        if (recurso.typeId() == QMetaType::QImage)
            imagem = recurso.value<QImage>();
        else if (recurso.typeId() == QMetaType::QPixmap)
            imagem = recurso.value<QPixmap>().toImage();
        else if (recurso.typeId() == QMetaType::QByteArray)
            imagem.loadFromData(recurso.toByteArray());
        if (imagem.isNull() && dados.isEmpty())
            return; // nothing to show: no picture
        if (dados.isEmpty()) {
            QBuffer buffer(&dados);
            buffer.open(QIODevice::WriteOnly);
            imagem.save(&buffer, "PNG");
            jpeg = false;
        } else if (imagem.isNull()) {
            imagem.loadFromData(dados, jpeg ? "JPG" : "PNG");
        }
        const int picw = imagem.isNull() ? 0 : imagem.width(), pich = imagem.isNull() ? 0 : imagem.height();
        m_corpo.append("{\\pict").append(jpeg ? "\\jpegblip" : "\\pngblip");
        m_corpo.append("\\picw").append(numero(picw)).append("\\pich").append(numero(pich));
        if (f.width() > 0 && f.height() > 0)
            m_corpo.append("\\picwgoal")
                .append(numero(twips(f.width())))
                .append("\\pichgoal")
                .append(numero(twips(f.height())));
        m_corpo.append('\n');
        static const char hex[] = "0123456789abcdef";
        const qsizetype inicio = m_corpo.size();
        m_corpo.resize(inicio + dados.size() * 2 + dados.size() / 64 + 1);
        char *saida = m_corpo.data() + inicio;
        for (qsizetype k = 0; k < dados.size(); ++k) {
            const uchar b = uchar(dados[k]);
            *saida++ = hex[b >> 4];
            *saida++ = hex[b & 15];
            if (k % 64 == 63)
                *saida++ = '\n';
        }
        m_corpo.resize(saida - m_corpo.data());
        m_corpo.append('}');
    }

    // A list nested in another (a deeper indent, begun while the other's
    // items go on) is the other's next level: one list of the table holds
    // them, as a word processor keeps a list's levels.
    int indiceLista(QTextList *lista, int nivel)
    {
        if (const auto it = m_grupoDaLista.constFind(lista); it != m_grupoDaLista.constEnd())
            return *it;
        const QTextListFormat::Style estilo = lista->format().style();
        if (nivel > 0 && m_ultimoGrupo > 0) {
            Grupo &g = m_grupos[m_ultimoGrupo - 1];
            if (!g.definido[size_t(nivel)] && g.nivelMaisAlto < nivel) {
                g.estilos[size_t(nivel)] = estilo;
                g.definido[size_t(nivel)] = true;
                g.nivelMaisAlto = nivel;
                m_grupoDaLista.insert(lista, m_ultimoGrupo);
                return m_ultimoGrupo;
            }
        }
        Grupo g;
        g.estilos.fill(estilo);
        g.definido[size_t(nivel)] = true;
        g.nivelMaisAlto = nivel;
        m_grupos.push_back(g);
        m_ultimoGrupo = int(m_grupos.size());
        m_grupoDaLista.insert(lista, m_ultimoGrupo);
        return m_ultimoGrupo;
    }

    static int numeracaoDe(QTextListFormat::Style estilo)
    {
        switch (estilo) {
        case QTextListFormat::ListDecimal:
            return 0;
        case QTextListFormat::ListUpperRoman:
            return 1;
        case QTextListFormat::ListLowerRoman:
            return 2;
        case QTextListFormat::ListUpperAlpha:
            return 3;
        case QTextListFormat::ListLowerAlpha:
            return 4;
        default:
            return 23; // a bullet
        }
    }

    // The list table: one list per list of the document with those nested in
    // it, each level numbered as its list.
    void escreverListas(QByteArray &saida) const
    {
        if (m_grupos.empty())
            return;
        saida.append("{\\*\\listtable\n");
        for (size_t k = 0; k < m_grupos.size(); ++k) {
            const Grupo &g = m_grupos[k];
            saida.append("{\\list\\listtemplateid").append(numero(int(k) + 1)).append("\\listsimple0");
            for (int nivel = 0; nivel < 9; ++nivel) {
                const QTextListFormat::Style estilo = g.estilos[size_t(nivel)];
                const int nfc = numeracaoDe(estilo);
                saida.append("{\\listlevel\\levelnfc").append(numero(nfc)).append("\\levelnfcn").append(numero(nfc));
                saida.append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1");
                if (nfc == 23) {
                    const char *marcador = estilo == QTextListFormat::ListCircle ? "\\u9702 ?"
                        : estilo == QTextListFormat::ListSquare                  ? "\\u9642 ?"
                                                                                 : "\\u8226 ?";
                    saida.append("{\\leveltext\\'01").append(marcador).append(";}{\\levelnumbers;}");
                } else {
                    saida.append("{\\leveltext\\'02\\'0").append(numero(nivel)).append(".;}{\\levelnumbers\\'01;}");
                }
                saida.append("\\fi-").append(numero(Rtf::kRecuoMarcador));
                saida.append("\\li").append(numero(Rtf::kRecuoLista * (nivel + 1))).append("}");
            }
            saida.append("{\\listname ;}\\listid").append(numero(int(k) + 1)).append("}\n");
        }
        saida.append("}\n{\\*\\listoverridetable");
        for (size_t k = 0; k < m_grupos.size(); ++k)
            saida.append("{\\listoverride\\listid")
                .append(numero(int(k) + 1))
                .append("\\listoverridecount0\\ls")
                .append(numero(int(k) + 1))
                .append('}');
        saida.append("}\n");
    }

    // A border as the cell states it, else the table's.
    static int borda(const QTextTableCellFormat &c, int propriedade, const QTextTableFormat &t)
    {
        if (c.hasProperty(propriedade)) {
            const int estilo = propriedade == QTextFormat::TableCellTopBorder ? QTextFormat::TableCellTopBorderStyle
                : propriedade == QTextFormat::TableCellLeftBorder             ? QTextFormat::TableCellLeftBorderStyle
                : propriedade == QTextFormat::TableCellBottomBorder ? QTextFormat::TableCellBottomBorderStyle
                                                                    : QTextFormat::TableCellRightBorderStyle;
            if (c.hasProperty(estilo) && c.intProperty(estilo) == QTextFrameFormat::BorderStyle_None)
                return 0;
            return twips(c.doubleProperty(propriedade));
        }
        return t.borderStyle() == QTextFrameFormat::BorderStyle_None ? 0 : twips(t.border());
    }

    void escreverTabela(QTextTable *t)
    {
        const QTextTableFormat ft = t->format();
        const int linhas = t->rows(), colunas = t->columns();
        // the cells' right edges from the widths Qt holds; a width not
        // fixed takes its share of the text's width (A4 within 2 cm margins)
        constexpr int kLarguraTexto = 9638;
        const QList<QTextLength> restricoes = ft.columnWidthConstraints();
        std::vector<int> direita(static_cast<size_t>(colunas));
        int x = 0;
        for (int c = 0; c < colunas; ++c) {
            int w = kLarguraTexto / qMax(1, colunas);
            if (c < restricoes.size()) {
                const QTextLength &l = restricoes[c];
                if (l.type() == QTextLength::FixedLength)
                    w = twips(l.rawValue());
                else if (l.type() == QTextLength::PercentageLength)
                    w = int(std::lround(kLarguraTexto * l.rawValue() / 100.0));
            }
            x += qMax(1, w);
            direita[size_t(c)] = x;
        }
        const int espaco = twips(ft.cellPadding());
        // a cell merged across columns is one cell as wide as they are; one
        // merged down rows is a cell in each (\\clvmgf, then \\clvmrg)
        for (int r = 0; r < linhas; ++r) {
            m_corpo.append("\\trowd\\trgaph").append(numero(espaco)).append("\\trleft0");
            std::vector<QTextTableCell> escritas;
            for (int c = 0; c < colunas; ++c) {
                const QTextTableCell cel = t->cellAt(r, c);
                if (cel.column() != c)
                    continue; // within the cell before
                if (cel.row() < r)
                    m_corpo.append("\\clvmrg");
                else if (cel.rowSpan() > 1)
                    m_corpo.append("\\clvmgf");
                const QTextTableCellFormat f = cel.format().toTableCellFormat();
                static const std::pair<int, const char *> lados[] = {{QTextFormat::TableCellTopBorder, "\\clbrdrt"},
                    {QTextFormat::TableCellLeftBorder, "\\clbrdrl"}, {QTextFormat::TableCellBottomBorder, "\\clbrdrb"},
                    {QTextFormat::TableCellRightBorder, "\\clbrdrr"}};
                for (const auto &[propriedade, palavra] : lados)
                    if (const int w = borda(f, propriedade, ft); w > 0)
                        m_corpo.append(palavra).append("\\brdrs\\brdrw").append(numero(w));
                if (f.hasProperty(QTextFormat::BackgroundBrush))
                    if (const int k = indiceCor(f.background()))
                        m_corpo.append("\\clcbpat").append(numero(k));
                if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
                    m_corpo.append("\\clvertalc");
                else if (f.verticalAlignment() == QTextCharFormat::AlignBottom)
                    m_corpo.append("\\clvertalb");
                const int ultima = qMin(colunas, c + qMax(1, cel.columnSpan())) - 1;
                m_corpo.append("\\cellx").append(numero(direita[size_t(ultima)]));
                escritas.push_back(cel);
            }
            m_corpo.append('\n');
            for (const QTextTableCell &cel : escritas) {
                if (cel.row() == r)
                    escreverCelula(cel);
                else
                    m_corpo.append("\\pard\\intbl ");
                m_corpo.append("\\cell\n");
            }
            m_corpo.append("\\row\n");
        }
    }

    // A cell's paragraphs (a table within it gives its paragraphs in line).
    void escreverCelula(const QTextTableCell &cel)
    {
        bool primeiro = true;
        std::function<void(QTextFrame::iterator)> percorrer = [&](QTextFrame::iterator it) {
            for (; !it.atEnd(); ++it) {
                if (QTextFrame *f = it.currentFrame()) {
                    percorrer(f->begin());
                    continue;
                }
                if (!primeiro)
                    m_corpo.append("\\par\n");
                primeiro = false;
                escreverParagrafo(it.currentBlock(), true);
            }
        };
        percorrer(cel.begin());
        if (primeiro)
            m_corpo.append("\\pard\\intbl ");
    }

    const QTextDocument &m_doc;
    QStringList m_fontes;
    QList<QColor> m_cores;
    struct Grupo
    {
        std::array<QTextListFormat::Style, 9> estilos{};
        std::array<bool, 9> definido{};
        int nivelMaisAlto = 0;
    };
    std::vector<Grupo> m_grupos;
    QHash<QTextList *, int> m_grupoDaLista;
    int m_ultimoGrupo = 0;
    QByteArray m_corpo;
    bool m_paragrafoAberto = false;
};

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

QByteArray Rtf::escrever(const QTextDocument &documento) { return Escritor(documento).executar(); }
