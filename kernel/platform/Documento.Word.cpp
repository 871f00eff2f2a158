#include "Documento.Word.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Shell.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <zip.h>

namespace {

// One <w:t> element: where its text lies in the part and the text itself.
struct NoTexto
{
    qsizetype abre = 0; // the "<" of its opening tag
    qsizetype inicio = 0; // its text, after the opening tag
    qsizetype fim = 0; // the "<" of "</w:t>"
    QString texto;
    bool mudou = false;
};

QString decodificar(const QByteArray &bruto)
{
    const QString s = QString::fromUtf8(bruto);
    if (!s.contains(QLatin1Char('&')))
        return s;
    QString saida;
    saida.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype fim = s[i] == QLatin1Char('&') ? s.indexOf(QLatin1Char(';'), i) : -1;
        if (fim < 0) {
            saida += s[i];
            continue;
        }
        const QStringView nome = QStringView(s).mid(i + 1, fim - i - 1);
        if (nome == u"amp")
            saida += QLatin1Char('&');
        else if (nome == u"lt")
            saida += QLatin1Char('<');
        else if (nome == u"gt")
            saida += QLatin1Char('>');
        else if (nome == u"quot")
            saida += QLatin1Char('"');
        else if (nome == u"apos")
            saida += QLatin1Char('\'');
        else if (nome.startsWith(u'#')) {
            bool ok = false;
            const uint codigo = nome.startsWith(u"#x") ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
            if (!ok) {
                saida += s[i];
                continue;
            }
            const char32_t c = codigo;
            saida += QString::fromUcs4(&c, 1);
        } else {
            saida += s[i];
            continue;
        }
        i = fim;
    }
    return saida;
}

QByteArray escapar(const QString &texto)
{
    QString s;
    s.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            s += QStringLiteral("&amp;");
            break;
        case '<':
            s += QStringLiteral("&lt;");
            break;
        case '>':
            s += QStringLiteral("&gt;");
            break;
        case '"':
            s += QStringLiteral("&quot;");
            break;
        case '\'':
            s += QStringLiteral("&apos;");
            break;
        default:
            // Control characters other than tab and line breaks are not
            // allowed in XML and would make the document unreadable.
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                s += c;
        }
    }
    return s.toUtf8();
}

QByteArray nomeDoElemento(const QByteArray &xml, qsizetype abre)
{
    qsizetype i = abre + 1;
    while (i < xml.size() && xml[i] != ' ' && xml[i] != '>' && xml[i] != '/' && xml[i] != '\t' && xml[i] != '\n'
        && xml[i] != '\r')
        ++i;
    if (i < xml.size() && xml[i] == '/' && i == abre + 1) { // a closing tag
        ++i;
        while (i < xml.size() && xml[i] != '>' && xml[i] != ' ')
            ++i;
    }
    return xml.mid(abre + 1, i - abre - 1);
}

// One paragraph: its nodes (places in the part's list) and their text
// joined, kept while no tag changes it.
struct Paragrafo
{
    QList<int> nos;
    QString texto;
};

// Replaces one tag in one paragraph in one pass from left to right: each
// node's new text is built as the paragraph is read, so a paragraph full of
// tags costs its length, never its length times its tags.
void trocarNoParagrafo(QList<NoTexto> &nos, Paragrafo &paragrafo, const DocumentoWord::Troca &troca)
{
    const QString &tag = troca.tag;
    const QString &texto = paragrafo.texto;
    qsizetype inicio = texto.indexOf(tag, 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return;
    const qsizetype quantos = paragrafo.nos.size();
    QList<qsizetype> inicios; // where each node's text starts in the paragraph's, and its end
    inicios.reserve(quantos + 1);
    qsizetype soma = 0;
    for (const int i : std::as_const(paragrafo.nos)) {
        inicios << soma;
        soma += nos[i].texto.size();
    }
    inicios << soma;

    QList<QString> novos(quantos); // each node's text as rewritten so far
    qsizetype copiado = 0; // the paragraph's text up to here is in novos
    qsizetype no = 0; // the node `copiado` lies in
    QChar ultimo; // the last character written so far (none yet: null)
    const auto escrever = [&](qsizetype k, QStringView parte) {
        novos[k] += parte;
        if (!parte.isEmpty())
            ultimo = parte.back();
    };
    const auto noDe = [&](qsizetype posicao) {
        while (inicios[no + 1] <= posicao)
            ++no;
        return no;
    };
    const auto copiar = [&](qsizetype ate) {
        while (copiado < ate) {
            const qsizetype k = noDe(copiado);
            const qsizetype fim = std::min(ate, inicios[k + 1]);
            escrever(k, QStringView(texto).sliced(copiado, fim - copiado));
            copiado = fim;
        }
    };

    bool trocou = false;
    for (; inicio >= 0; inicio = texto.indexOf(tag, inicio, Qt::CaseInsensitive)) {
        const qsizetype depois = inicio + tag.size();
        // What stands before the occurrence is the text as rewritten: a value
        // written just before it counts, as the word processor sees it.
        const QChar antes = inicio > copiado ? texto[inicio - 1] : ultimo;
        const bool livreAntes = antes.isNull() || tag.front().isSpace() || !antes.isLetterOrNumber();
        const bool livreDepois = depois >= texto.size() || tag.back().isSpace() || !texto[depois].isLetterOrNumber();
        if (!livreAntes || !livreDepois) {
            ++inicio;
            continue;
        }
        copiar(inicio);
        const qsizetype a = noDe(inicio);
        escrever(a, troca.valor);
        nos[paragrafo.nos[a]].mudou = true;
        qsizetype b = a;
        while (inicios[b + 1] < depois) {
            ++b;
            if (inicios[b + 1] > inicios[b])
                nos[paragrafo.nos[b]].mudou = true;
        }
        copiado = depois;
        trocou = true;
        // The search goes on after the value written.
        inicio = depois;
    }
    if (!trocou)
        return;
    copiar(texto.size());
    QString junto;
    junto.reserve(texto.size());
    for (qsizetype k = 0; k < quantos; ++k) {
        nos[paragrafo.nos[k]].texto = novos[k];
        junto += novos[k];
    }
    paragrafo.texto = junto;
}

// Whether the empty element is a run's tab or line break. A paragraph's tab
// stops are "w:tab" elements too, told apart by their "w:val".
bool separa(const QByteArray &xml, qsizetype abre, qsizetype fecha, const QByteArray &nome)
{
    if (nome == "w:br" || nome == "w:cr" || nome == "w:ptab")
        return true;
    return nome == "w:tab" && !QByteArrayView(xml).sliced(abre, fecha - abre).contains("w:val=");
}

bool parteComTags(const QString &nome)
{
    static const QRegularExpression partes(QStringLiteral("^word/(document|header[0-9]*|footer[0-9]*)\\.xml$"));
    return partes.match(nome).hasMatch();
}

QString naoEDocx(const QString &modelo)
{
    return QStringLiteral("ERRO! O arquivo %1 não é um documento do Word (.docx) que se possa preencher.")
        .arg(QDir::toNativeSeparators(modelo));
}

QString naoGravou(const QString &destino)
{
    return QStringLiteral("ERRO! Não foi possível gravar o arquivo %1. Verifique se a pasta existe e se há permissão "
                          "de escrita nela.")
        .arg(QDir::toNativeSeparators(destino));
}

// What a template may hold, far above any real contract (a few hundred
// kilobytes, its pictures included) and low enough that a hostile file
// takes neither the machine's memory nor minutes of work: what one entry
// holds, what all of them hold together, and how many there are.
constexpr qint64 kMaximoEntrada = 20 * 1024 * 1024;
constexpr qint64 kMaximoDocumento = 50 * 1024 * 1024;
constexpr zip_int64_t kMaximoEntradas = 10000;

struct Entrada
{
    QByteArray nome;
    QByteArray dados;
};

// An entry's name the copy may carry: a path inside the document, never
// one that climbs out of it ("..") or starts at a root ("/x", "\\x", "C:x").
bool nomeDeEntradaValido(const QByteArray &nome)
{
    if (nome.isEmpty() || nome.startsWith('/') || nome.startsWith('\\'))
        return false;
    if (nome.size() >= 2 && nome[1] == ':' && std::isalpha(static_cast<unsigned char>(nome[0])))
        return false;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= nome.size(); ++i) {
        if (i == nome.size() || nome[i] == '/' || nome[i] == '\\') {
            if (QByteArrayView(nome).sliced(inicio, i - inicio) == "..")
                return false;
            inicio = i + 1;
        }
    }
    return true;
}

// Reads one entry in bounded blocks, whatever size it declares, and gives up
// as soon as it holds more than `limite`.
bool lerEntrada(zip_file_t *f, qint64 limite, QByteArray &dados)
{
    char bloco[64 * 1024];
    for (;;) {
        const zip_int64_t lidos = zip_fread(f, bloco, sizeof bloco);
        if (lidos < 0)
            return false;
        if (lidos == 0)
            return true;
        if (dados.size() + lidos > limite)
            return false;
        dados.append(bloco, qsizetype(lidos));
    }
}

// Every entry of the template, or false when it is no zip, holds no body,
// carries a name it may not, or holds more than a template may.
bool lerModelo(const QString &modelo, QList<Entrada> &entradas)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(modelo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return false;
    const zip_int64_t total = zip_get_num_entries(z, 0);
    bool lido = total > 0 && total <= kMaximoEntradas;
    qint64 soma = 0;
    for (zip_int64_t i = 0; lido && i < total; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !st.name) {
            lido = false;
            break;
        }
        Entrada e{QByteArray(st.name), QByteArray()};
        const qint64 limite = std::min(kMaximoEntrada, kMaximoDocumento - soma);
        // A declared size above what is left is refused before anything is
        // inflated; a smaller one is not believed: the reading stops at the
        // limit whatever the entry said.
        if (!nomeDeEntradaValido(e.nome) || ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(limite))) {
            lido = false;
            break;
        }
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        lido = f && lerEntrada(f, limite, e.dados);
        if (f)
            zip_fclose(f);
        // An entry that inflates to another size than it declared is damaged.
        if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(e.dados.size()) != st.size)
            lido = false;
        soma += e.dados.size();
        entradas.append(std::move(e));
    }
    zip_discard(z);
    return lido && std::any_of(entradas.cbegin(), entradas.cend(), [](const Entrada &e) {
        return e.nome == "word/document.xml";
    });
}

} // namespace

QByteArray DocumentoWord::substituir(const QByteArray &xml, const QList<Troca> &trocas)
{
    QList<NoTexto> nos;
    QList<Paragrafo> paragrafos;
    QList<int> abertos; // the paragraphs open at this point (a text box nests one)
    qsizetype pos = 0;
    for (;;) {
        const qsizetype abre = xml.indexOf('<', pos);
        if (abre < 0)
            break;
        const qsizetype fecha = xml.indexOf('>', abre);
        if (fecha < 0)
            break;
        const QByteArray nome = nomeDoElemento(xml, abre);
        const bool vazio = xml[fecha - 1] == '/';
        if (nome == "w:p" && !vazio) {
            abertos << int(paragrafos.size());
            paragrafos.append(Paragrafo());
        } else if (nome == "/w:p") {
            if (!abertos.isEmpty())
                abertos.removeLast();
        } else if (vazio && !abertos.isEmpty() && separa(xml, abre, fecha, nome)) {
            // A character of the paragraph's text that separates words; as no
            // tag holds one, it is never part of a match nor rewritten.
            NoTexto no;
            no.abre = no.inicio = no.fim = abre;
            no.texto = nome == "w:br" || nome == "w:cr" ? QStringLiteral("\n") : QStringLiteral("\t");
            paragrafos[abertos.last()].nos << int(nos.size());
            nos.append(no);
        } else if (nome == "w:t" && !vazio) {
            const qsizetype fim = xml.indexOf("</w:t>", fecha + 1);
            if (fim < 0)
                break;
            if (!abertos.isEmpty()) {
                paragrafos[abertos.last()].nos << int(nos.size());
                nos.append({abre, fecha + 1, fim, decodificar(xml.mid(fecha + 1, fim - fecha - 1))});
            }
            pos = fim + 6;
            continue;
        }
        pos = fecha + 1;
    }

    for (Paragrafo &paragrafo : paragrafos) {
        for (const int i : std::as_const(paragrafo.nos))
            paragrafo.texto += nos[i].texto;
    }
    for (const Troca &troca : trocas) {
        if (troca.tag.isEmpty())
            continue;
        for (Paragrafo &paragrafo : paragrafos)
            trocarNoParagrafo(nos, paragrafo, troca);
    }

    QByteArray saida;
    saida.reserve(xml.size());
    qsizetype copiado = 0;
    for (const NoTexto &no : std::as_const(nos)) {
        if (!no.mudou)
            continue;
        saida += xml.mid(copiado, no.abre - copiado);
        // Kept blanks at either end of a value or of what remains of a run.
        saida += "<w:t xml:space=\"preserve\">";
        saida += escapar(no.texto);
        copiado = no.fim;
    }
    saida += xml.mid(copiado);
    return saida;
}

void DocumentoWord::preencher(const QString &modelo, const QString &destino, const QList<Troca> &trocas)
{
    QList<Entrada> entradas;
    if (!lerModelo(modelo, entradas))
        throw Exception(naoEDocx(modelo));

    for (Entrada &e : entradas) {
        if (parteComTags(QString::fromUtf8(e.nome)))
            e.dados = substituir(e.dados, trocas);
    }

    const QFileInfo alvo(destino);
    QTemporaryFile temporario(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporario.open())
        throw Exception(naoGravou(destino));
    temporario.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporario.close();
    const QByteArray caminho = QFile::encodeName(temporario.fileName());

    int erro = 0;
    zip_t *z = zip_open(caminho.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        throw Exception(naoGravou(destino));
    for (const Entrada &e : std::as_const(entradas)) {
        zip_source_t *fonte = zip_source_buffer(z, e.dados.constData(), zip_uint64_t(e.dados.size()), 0);
        if (!fonte || zip_file_add(z, e.nome.constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (fonte)
                zip_source_free(fonte);
            zip_discard(z);
            throw Exception(naoGravou(destino));
        }
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw Exception(naoGravou(destino));
    }
    // rename() replaces what stood at the destination in one step.
    if (std::rename(caminho.constData(), QFile::encodeName(alvo.absoluteFilePath()).constData()) != 0)
        throw Exception(naoGravou(destino));
    temporario.setAutoRemove(false);
}

void DocumentoWord::abrir(const QString &documento)
{
    if (Shell::instance().open(documento))
        return;
    const QString pasta = QFileInfo(documento).absolutePath();
    const bool pastaAberta = Shell::instance().open(pasta);
    Msg::info(QStringLiteral("O documento foi salvo em %1\n\nNenhum programa deste computador abriu o arquivo. %2")
                  .arg(QDir::toNativeSeparators(documento),
                      pastaAberta ? QStringLiteral("A pasta do documento foi aberta.")
                                  : QStringLiteral("Abra-o pela pasta %1.").arg(QDir::toNativeSeparators(pasta))));
}
