#include "Documento.Word.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Shell.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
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

// Replaces one tag in one paragraph, whose text is the text of its nodes
// in order.
void trocarNoParagrafo(QList<NoTexto> &nos, const QList<int> &paragrafo, const DocumentoWord::Troca &troca)
{
    const QString &tag = troca.tag;
    qsizetype pos = 0;
    for (;;) {
        QString texto;
        QList<qsizetype> dono; // for each character: its node's place in the paragraph
        QList<qsizetype> deslocamento; // and its place in the node's text
        for (qsizetype i = 0; i < paragrafo.size(); ++i) {
            const QString &t = nos[paragrafo[i]].texto;
            for (qsizetype k = 0; k < t.size(); ++k) {
                dono << i;
                deslocamento << k;
            }
            texto += t;
        }
        const qsizetype inicio = texto.indexOf(tag, pos, Qt::CaseInsensitive);
        if (inicio < 0)
            return;
        const qsizetype depois = inicio + tag.size();
        const bool livreAntes = inicio == 0 || tag.front().isSpace() || !texto[inicio - 1].isLetterOrNumber();
        const bool livreDepois = depois >= texto.size() || tag.back().isSpace() || !texto[depois].isLetterOrNumber();
        if (!livreAntes || !livreDepois) {
            pos = inicio + 1;
            continue;
        }
        const qsizetype a = dono[inicio];
        const qsizetype b = dono[depois - 1];
        const qsizetype oa = deslocamento[inicio];
        const qsizetype ob = deslocamento[depois - 1] + 1;
        NoTexto &primeiro = nos[paragrafo[a]];
        if (a == b) {
            primeiro.texto = primeiro.texto.left(oa) + troca.valor + primeiro.texto.mid(ob);
        } else {
            primeiro.texto = primeiro.texto.left(oa) + troca.valor;
            for (qsizetype i = a + 1; i < b; ++i) {
                NoTexto &meio = nos[paragrafo[i]];
                if (!meio.texto.isEmpty()) {
                    meio.texto.clear();
                    meio.mudou = true;
                }
            }
            NoTexto &ultimo = nos[paragrafo[b]];
            ultimo.texto = ultimo.texto.mid(ob);
            ultimo.mudou = true;
        }
        primeiro.mudou = true;
        pos = inicio + troca.valor.size();
    }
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

} // namespace

QByteArray DocumentoWord::substituir(const QByteArray &xml, const QList<Troca> &trocas)
{
    QList<NoTexto> nos;
    QList<QList<int>> paragrafos;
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
            paragrafos.append(QList<int>());
        } else if (nome == "/w:p") {
            if (!abertos.isEmpty())
                abertos.removeLast();
        } else if (vazio && !abertos.isEmpty() && separa(xml, abre, fecha, nome)) {
            // A character of the paragraph's text that separates words; as no
            // tag holds one, it is never part of a match nor rewritten.
            NoTexto no;
            no.abre = no.inicio = no.fim = abre;
            no.texto = nome == "w:br" || nome == "w:cr" ? QStringLiteral("\n") : QStringLiteral("\t");
            paragrafos[abertos.last()] << int(nos.size());
            nos.append(no);
        } else if (nome == "w:t" && !vazio) {
            const qsizetype fim = xml.indexOf("</w:t>", fecha + 1);
            if (fim < 0)
                break;
            if (!abertos.isEmpty()) {
                paragrafos[abertos.last()] << int(nos.size());
                nos.append({abre, fecha + 1, fim, decodificar(xml.mid(fecha + 1, fim - fecha - 1))});
            }
            pos = fim + 6;
            continue;
        }
        pos = fecha + 1;
    }

    for (const Troca &troca : trocas) {
        if (troca.tag.isEmpty())
            continue;
        for (const QList<int> &paragrafo : std::as_const(paragrafos))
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
    struct Entrada
    {
        QByteArray nome;
        QByteArray dados;
    };
    QList<Entrada> entradas;
    {
        int erro = 0;
        zip_t *z = zip_open(QFile::encodeName(modelo).constData(), ZIP_RDONLY, &erro);
        if (!z)
            throw Exception(naoEDocx(modelo));
        const zip_int64_t total = zip_get_num_entries(z, 0);
        bool lido = total > 0;
        for (zip_int64_t i = 0; lido && i < total; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            zip_file_t *f = nullptr;
            if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(f = zip_fopen_index(z, zip_uint64_t(i), 0))) {
                lido = false;
                break;
            }
            Entrada e{QByteArray(st.name), QByteArray(qsizetype(st.size), Qt::Uninitialized)};
            lido = zip_fread(f, e.dados.data(), st.size) == zip_int64_t(st.size);
            zip_fclose(f);
            entradas.append(std::move(e));
        }
        zip_discard(z);
        const bool temCorpo = std::any_of(
            entradas.cbegin(), entradas.cend(), [](const Entrada &e) { return e.nome == "word/document.xml"; });
        if (!lido || !temCorpo)
            throw Exception(naoEDocx(modelo));
    }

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
