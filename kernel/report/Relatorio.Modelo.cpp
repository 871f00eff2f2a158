/*
 * Turns the text of a report template into a Modelo. lerModelo checks and decodes the file and
 * hands its text to interpretarModelo, which runs a Leitor. Leitor::ler cuts each line into tokens
 * and passes them to the method for a report, band or object line, which fills the shared
 * m_modelo. When the lines are done, montarSecoes groups the bands into sections,
 * resolverAgregados gives each total its scope using those sections, and validar checks that the
 * bands fit the page, so these three must run in that order. m_linha follows the work so that an
 * error can name its line.
 */
#include "Relatorio.Modelo.h"
#include "Errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace relatorio {

// The paper size is kept as the template gave it, and the orientation is applied only here. A4 is
// 210 x 297 mm, so in landscape this returns 297 x 210. Code that reads pagina directly gets the
// size before it is turned.
QSizeF Modelo::tamanhoMm() const
{
    const QSizeF s = pagina.size(QPageSize::Millimeter);
    return orientacao == QPageLayout::Landscape ? s.transposed() : s;
}

// The space left between the margins, in mm. The margins belong to the page after it is turned: A4
// landscape with margins of 10 gives 297 - 20 = 277 by 210 - 20 = 190. Nothing here stops a
// negative result when the margins exceed the paper; validar refuses such a template.
QSizeF Modelo::areaMm() const
{
    const QSizeF s = tamanhoMm();
    return {s.width() - margens.left() - margens.right(), s.height() - margens.top() - margens.bottom()};
}

namespace {

    // In bytes, 4 MiB. lerModelo compares it with the file size before it reads the contents into
    // memory.
    constexpr qint64 TamanhoMaximo = 4 * 1024 * 1024;
    constexpr qreal MedidaMaxima = 2000; // mm: larger than any paper

    // One piece of a template line, in one of three shapes: a bare word, a quoted text, or an
    // option written chave=valor whose value may be quoted too. For the first two only valor is
    // filled. The two flags are needed because a quoted "linha" is text to print while a bare one
    // is a keyword, and because a quoted value may be empty.
    struct Token
    {
        QString chave;
        QString valor;
        bool temChave = false;
        bool citado = false;
    };

    // Reads a template line by line and builds the model; every error names the
    // file and the line.
    class Leitor
    {
    public:
        // origem is moved into m_origem by the initializer and is spent after that, so arquivo
        // must be copied from the member and not from the parameter.
        Leitor(QString origem, QString pasta) : m_origem(std::move(origem))
        {
            m_modelo.arquivo = m_origem;
            m_modelo.pasta = std::move(pasta);
        }

        Modelo ler(const QString &texto);

    private:
        // Does not return, so callers go on as if the condition they tested holds, and functions
        // with a result may end in a call to it. With m_linha at 0 the message speaks of the whole
        // file instead of one line, so a check that concerns one band must set m_linha first.
        [[noreturn]] void erro(const QString &motivo) const
        {
            if (m_linha > 0)
                throw Exception(QStringLiteral("Modelo de relatório inválido \"%1\", linha %2: %3")
                                    .arg(m_origem)
                                    .arg(m_linha)
                                    .arg(motivo));
            throw Exception(QStringLiteral("Modelo de relatório inválido \"%1\": %2").arg(m_origem, motivo));
        }

        QVector<Token> tokens(const QString &linha);
        QString lerCitado(const QString &linha, int &i);
        qreal numero(
            const QString &texto, const QString &oque, qreal minimo = -MedidaMaxima, qreal maximo = MedidaMaxima);
        bool booleano(const Token &t);
        QColor cor(const Token &t);
        // Applies a comma-separated list to a copy of base, so whatever the list leaves out is
        // inherited.
        QFont fonte(const QString &texto, const QFont &base);
        int conjunto(const QString &nome);
        static bool identificador(const QString &s);
        QPair<QString, QString> refCampo(const QString &texto);

        void linhaRelatorio(const QVector<Token> &t);
        void linhaBanda(const QVector<Token> &t);
        void linhaObjeto(const QVector<Token> &t);
        Expressao expressao(const QString &texto, Banda &banda);
        Segmento item(const QString &dentro, Banda &banda);
        Formato formato(const QString &texto);

        void montarSecoes();
        void resolverAgregados();
        void validar();

        QString m_origem;
        Modelo m_modelo;
        // Line being read, counted from 1. The passes after the reading point it back at the band
        // or total they examine, and 0 means that no single line is to blame.
        int m_linha = 0;
        // Dataset name to its index in m_modelo.conjuntos. Both are filled together by conjunto(),
        // and the index is what bands, objects, segments and totals store.
        QHash<QString, int> m_conjuntos;
        // Aggregates as written, resolved once the sections are known.
        struct Pedido
        {
            int banda;
            int linha;
            bool explicito;
        };
        // Runs parallel to m_modelo.agregados: the entry at an index describes the total with that
        // id. Anything that adds, drops or reorders one list must do the same to the other, since
        // resolverAgregados pairs them by index.
        QVector<Pedido> m_pedidos;
        bool m_temRelatorio = false;
    };

    bool ehEspaco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

    // Returns the text between the quotes and leaves i just past the closing one, where tokens()
    // goes on. A backslash followed by n becomes a line break, and before any other character it
    // is dropped and that character kept, which is how a quote or a backslash gets into a text. A
    // backslash that ends the line is taken literally, and the missing closing quote is then
    // reported.
    QString Leitor::lerCitado(const QString &linha, int &i)
    {
        // i is on the opening quote.
        QString s;
        ++i;
        while (i < linha.size()) {
            const QChar c = linha.at(i);
            if (c == QLatin1Char('\\') && i + 1 < linha.size()) {
                const QChar n = linha.at(i + 1);
                if (n == QLatin1Char('n'))
                    s += QLatin1Char('\n');
                else
                    s += n;
                i += 2;
                continue;
            }
            if (c == QLatin1Char('"')) {
                ++i;
                return s;
            }
            s += c;
            ++i;
        }
        erro(QStringLiteral("aspas não fechadas"));
    }

    // Splits a line on spaces and tabs. For example, texto 0 0 50 5 "Nome: x" cor=#FF0000 gives
    // seven tokens: five bare words, one quoted text and one option with chave cor. An empty or
    // comment-only line gives an empty list, which ler() skips.
    QVector<Token> Leitor::tokens(const QString &linha)
    {
        QVector<Token> out;
        int i = 0;
        const int n = int(linha.size());
        while (i < n) {
            while (i < n && ehEspaco(linha.at(i)))
                ++i;
            // A # starts a comment only where a token would begin. Inside a word or after an
            // equals sign it is an ordinary character, which is what lets a colour such as
            // cor=#FF0000 go unquoted.
            if (i >= n || linha.at(i) == QLatin1Char('#'))
                break;
            Token t;
            if (linha.at(i) == QLatin1Char('"')) {
                t.valor = lerCitado(linha, i);
                t.citado = true;
            } else {
                const int inicio = i;
                while (i < n && !ehEspaco(linha.at(i)) && linha.at(i) != QLatin1Char('=')
                    && linha.at(i) != QLatin1Char('"'))
                    ++i;
                const QString palavra = linha.mid(inicio, i - inicio);
                if (i < n && linha.at(i) == QLatin1Char('=')) {
                    if (palavra.isEmpty())
                        erro(QStringLiteral("\"=\" sem nome de opção"));
                    ++i;
                    // Option names are lowered here, once, so later comparisons use lower case.
                    // The value keeps its case because it may be a title, a field name or a file
                    // name.
                    t.chave = palavra.toLower();
                    t.temChave = true;
                    if (i < n && linha.at(i) == QLatin1Char('"')) {
                        t.valor = lerCitado(linha, i);
                        t.citado = true;
                    } else {
                        // An unquoted value runs up to the next space or tab, so a list such as
                        // margens=10,15,10,15 needs quotes if there are spaces after the commas.
                        // An empty value is accepted only when it is written as a pair of quotes.
                        const int v = i;
                        while (i < n && !ehEspaco(linha.at(i)))
                            ++i;
                        t.valor = linha.mid(v, i - v);
                        if (t.valor.isEmpty())
                            erro(QStringLiteral("a opção \"%1\" está sem valor").arg(palavra));
                    }
                } else if (i < n && linha.at(i) == QLatin1Char('"')) {
                    erro(QStringLiteral("aspas inesperadas depois de \"%1\"").arg(palavra));
                } else {
                    t.valor = palavra;
                }
            }
            // Only a closing quote can leave i on something other than a space. Without this test
            // two texts written back to back, or a word glued to the end of a text, would silently
            // become separate tokens.
            if (i < n && !ehEspaco(linha.at(i)))
                erro(QStringLiteral("falta um espaço depois de \"%1\"").arg(t.valor));
            out << t;
        }
        return out;
    }

    qreal Leitor::numero(const QString &texto, const QString &oque, qreal minimo, qreal maximo)
    {
        bool ok = false;
        const double v = texto.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            erro(QStringLiteral("%1 deve ser um número, não \"%2\"").arg(oque, texto));
        if (v < minimo || v > maximo)
            erro(QStringLiteral("%1 fora do limite (%2 a %3): %4").arg(oque).arg(minimo).arg(maximo).arg(texto));
        return v;
    }

    bool Leitor::booleano(const Token &t)
    {
        const QString v = t.valor.toLower();
        if (v == QLatin1String("sim"))
            return true;
        if (v == QLatin1String("nao") || v == QStringLiteral("não"))
            return false;
        erro(QStringLiteral("a opção \"%1\" aceita sim ou nao, não \"%2\"").arg(t.chave, t.valor));
    }

    QColor Leitor::cor(const Token &t)
    {
        const QColor c = QColor::fromString(t.valor);
        if (!c.isValid())
            erro(QStringLiteral("cor inválida em \"%1\": %2").arg(t.chave, t.valor));
        return c;
    }

    QFont Leitor::fonte(const QString &texto, const QFont &base)
    {
        // Parts are applied from left to right and may come in any order. On a base of Arial 9,
        // "Courier New, 12, negrito" gives Courier New 12 bold. A part that reads as a number is
        // the size, a known word sets a style, and the first other part is the family; a second
        // unknown part is an error, which also catches a misspelt style written after the family.
        QFont f = base;
        const QStringList partes = texto.split(QLatin1Char(','));
        bool familiaDada = false;
        for (QString p : partes) {
            p = p.trimmed();
            const QString l = p.toLower();
            bool ok = false;
            const double tamanho = p.toDouble(&ok);
            if (p.isEmpty())
                erro(QStringLiteral("fonte inválida: \"%1\"").arg(texto));
            if (ok) {
                if (!std::isfinite(tamanho) || tamanho < 1 || tamanho > 200)
                    erro(QStringLiteral("tamanho de fonte fora do limite (1 a 200): %1").arg(p));
                f.setPointSizeF(tamanho);
            } else if (l == QLatin1String("negrito")) {
                f.setBold(true);
            } else if (l == QLatin1String("normal")) {
                // Clears the styles inherited from base as well as those set earlier in the list,
                // so "normal, negrito" ends up bold and "negrito, normal" does not. Size and
                // family stay as they are.
                f.setBold(false);
                f.setItalic(false);
                f.setUnderline(false);
            } else if (l == QStringLiteral("italico") || l == QStringLiteral("itálico")) {
                f.setItalic(true);
            } else if (l == QLatin1String("sublinhado")) {
                f.setUnderline(true);
            } else if (!familiaDada) {
                f.setFamilies({p});
                familiaDada = true;
            } else {
                erro(QStringLiteral("fonte inválida: \"%1\"").arg(texto));
            }
        }
        return f;
    }

    bool Leitor::identificador(const QString &s)
    {
        static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        return re.match(s).hasMatch();
    }

    // Returns the slot of a dataset, creating it the first time the name is seen. Slots are
    // therefore numbered by first mention in the template: if clientes comes up before itens they
    // get 0 and 1. Names are compared exactly, so a different case makes a different slot.
    int Leitor::conjunto(const QString &nome)
    {
        if (!identificador(nome))
            erro(QStringLiteral("nome de conjunto de dados inválido: \"%1\"").arg(nome));
        const auto it = m_conjuntos.constFind(nome);
        if (it != m_conjuntos.constEnd())
            return *it;
        const int i = int(m_modelo.conjuntos.size());
        m_modelo.conjuntos << nome;
        m_conjuntos.insert(nome, i);
        return i;
    }

    // Splits conjunto.CAMPO at the first dot. A second dot ends up in the field part, which
    // identificador then refuses. The dataset gets no slot here; callers pass the first half to
    // conjunto() when they need one.
    QPair<QString, QString> Leitor::refCampo(const QString &texto)
    {
        const int ponto = int(texto.indexOf(QLatin1Char('.')));
        const QString ds = texto.left(ponto).trimmed();
        const QString campo = texto.mid(ponto + 1).trimmed();
        if (ponto < 0 || !identificador(ds) || !identificador(campo))
            erro(QStringLiteral("campo deve ser escrito conjunto.CAMPO, não \"%1\"").arg(texto));
        return {ds, campo};
    }

    // Works once per Leitor, because the finished model is moved out at the end.
    Modelo Leitor::ler(const QString &texto)
    {
        QString fonte = texto;
        // A byte order mark at the start would otherwise become part of the first word, and the
        // first keyword would not be recognised.
        if (fonte.startsWith(QChar(0xFEFF)))
            fonte.remove(0, 1);
        const QStringList linhas = fonte.split(QLatin1Char('\n'));
        m_modelo.fontePadrao = QFont(QStringLiteral("Arial"));
        m_modelo.fontePadrao.setPointSizeF(9);
        for (int i = 0; i < linhas.size(); ++i) {
            m_linha = i + 1;
            QString linha = linhas.at(i);
            // The text is split on line feeds alone, so files with Windows line ends leave a
            // carriage return here. It has to go before the control character test, which would
            // refuse it.
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            for (const QChar c : linha)
                if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                    erro(QStringLiteral("caractere de controle no texto"));
            const QVector<Token> t = tokens(linha);
            if (t.isEmpty())
                continue;
            // Indentation carries meaning: an indented line is an object of the last band, and any
            // other line must open the report or a band. Reading the first character is possible
            // because a line that produced tokens is not empty.
            const bool recuado = ehEspaco(linha.at(0));
            if (t.first().temChave || t.first().citado)
                erro(QStringLiteral("a linha deve começar por uma palavra-chave"));
            if (recuado) {
                linhaObjeto(t);
                continue;
            }
            const QString chave = t.first().valor.toLower();
            if (chave == QLatin1String("relatorio") || chave == QStringLiteral("relatório"))
                linhaRelatorio(t);
            else if (chave == QLatin1String("banda"))
                linhaBanda(t);
            else
                erro(QStringLiteral(
                    "esperava \"relatorio\" ou \"banda\" e encontrou \"%1\" (objetos vão recuados sob a sua banda)")
                         .arg(t.first().valor));
        }
        // From here on the messages are about the file as a whole, until one of the passes below
        // sets a line again.
        m_linha = 0;
        if (m_modelo.bandas.isEmpty())
            erro(QStringLiteral("o modelo não tem nenhuma banda"));
        montarSecoes();
        resolverAgregados();
        validar();
        return std::move(m_modelo);
    }

    void Leitor::linhaRelatorio(const QVector<Token> &t)
    {
        if (m_temRelatorio)
            erro(QStringLiteral("a linha \"relatorio\" aparece mais de uma vez"));
        // Each object copies fontePadrao at the moment it is read, so a report line after the
        // bands would change the font of some objects and not of others.
        if (!m_modelo.bandas.isEmpty())
            erro(QStringLiteral("a linha \"relatorio\" deve vir antes das bandas"));
        m_temRelatorio = true;
        for (int i = 1; i < t.size(); ++i) {
            const Token &o = t.at(i);
            if (!o.temChave)
                erro(QStringLiteral("opção sem nome: \"%1\"").arg(o.valor));
            if (o.chave == QLatin1String("titulo")) {
                m_modelo.titulo = o.valor;
            } else if (o.chave == QLatin1String("papel")) {
                const QString p = o.valor.toLower();
                static const QHash<QString, QPageSize::PageSizeId> nomes{{QStringLiteral("a3"), QPageSize::A3},
                    {QStringLiteral("a4"), QPageSize::A4}, {QStringLiteral("a5"), QPageSize::A5},
                    {QStringLiteral("a6"), QPageSize::A6}, {QStringLiteral("carta"), QPageSize::Letter},
                    {QStringLiteral("oficio"), QPageSize::Legal}};
                if (nomes.contains(p)) {
                    m_modelo.pagina = QPageSize(nomes.value(p));
                } else {
                    // The value was lowered above, so 100x150 and 100X150 both give two parts,
                    // width first. Each side must be between 20 and 2000 mm. A word that is
                    // neither a known name nor two such parts ends in an error.
                    const QStringList lxa = p.split(QLatin1Char('x'));
                    if (lxa.size() != 2)
                        erro(QStringLiteral(
                            "papel desconhecido: \"%1\" (A3, A4, A5, A6, Carta, Oficio ou LARGURAxALTURA em mm)")
                                 .arg(o.valor));
                    const qreal l = numero(lxa.at(0), QStringLiteral("largura do papel"), 20, MedidaMaxima);
                    const qreal a = numero(lxa.at(1), QStringLiteral("altura do papel"), 20, MedidaMaxima);
                    // ExactMatch keeps the measures as written; a looser policy would let Qt
                    // replace them with a standard paper of nearly the same size.
                    m_modelo.pagina = QPageSize(QSizeF(l, a), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
                }
            } else if (o.chave == QLatin1String("orientacao")) {
                const QString v = o.valor.toLower();
                if (v == QLatin1String("retrato"))
                    m_modelo.orientacao = QPageLayout::Portrait;
                else if (v == QLatin1String("paisagem"))
                    m_modelo.orientacao = QPageLayout::Landscape;
                else
                    erro(QStringLiteral("orientação deve ser retrato ou paisagem, não \"%1\"").arg(o.valor));
            } else if (o.chave == QLatin1String("margens")) {
                // One number serves all four sides. Four numbers are left, top, right and bottom,
                // the order QMarginsF takes. Two or three are refused.
                const QStringList m = o.valor.split(QLatin1Char(','));
                QVector<qreal> v;
                for (const QString &s : m)
                    v << numero(s.trimmed(), QStringLiteral("margem"), 0, 200);
                if (v.size() == 1)
                    m_modelo.margens = QMarginsF(v[0], v[0], v[0], v[0]);
                else if (v.size() == 4)
                    m_modelo.margens = QMarginsF(v[0], v[1], v[2], v[3]);
                else
                    erro(QStringLiteral("margens: um número ou quatro (esquerda,topo,direita,base)"));
            } else if (o.chave == QLatin1String("fonte")) {
                m_modelo.fontePadrao = fonte(o.valor, m_modelo.fontePadrao);
            } else {
                erro(QStringLiteral("opção desconhecida para relatorio: \"%1\"").arg(o.chave));
            }
        }
    }

    void Leitor::linhaBanda(const QVector<Token> &t)
    {
        static const QHash<QString, TipoBanda> tipos{{QStringLiteral("titulo"), TipoBanda::Titulo},
            {QStringLiteral("cabecalho_pagina"), TipoBanda::CabecalhoPagina},
            {QStringLiteral("cabecalho_colunas"), TipoBanda::CabecalhoColunas},
            {QStringLiteral("cabecalho_dados"), TipoBanda::CabecalhoDados},
            {QStringLiteral("cabecalho_grupo"), TipoBanda::CabecalhoGrupo}, {QStringLiteral("dados"), TipoBanda::Dados},
            {QStringLiteral("rodape_grupo"), TipoBanda::RodapeGrupo},
            {QStringLiteral("rodape_dados"), TipoBanda::RodapeDados}, {QStringLiteral("resumo"), TipoBanda::Resumo},
            {QStringLiteral("rodape_pagina"), TipoBanda::RodapePagina}};
        // The size is tested first because the later conditions read the second token. The type
        // must be a bare word: neither quoted text nor an option can stand for it.
        if (t.size() < 2 || t.at(1).temChave || t.at(1).citado || !tipos.contains(t.at(1).valor.toLower()))
            erro(QStringLiteral(
                "tipo de banda desconhecido: \"%1\" (titulo, cabecalho_pagina, cabecalho_colunas, "
                "cabecalho_dados, cabecalho_grupo, dados, rodape_grupo, rodape_dados, resumo, rodape_pagina)")
                     .arg(t.size() < 2 ? QString() : t.at(1).valor));
        Banda b;
        b.tipo = tipos.value(t.at(1).valor.toLower());
        b.linhaArquivo = m_linha;
        bool temAltura = false;
        for (int i = 2; i < t.size(); ++i) {
            const Token &o = t.at(i);
            // Flags such as esticar may be written alone, meaning sim, or with =sim or =nao. The
            // tests below that also ask for temChave are for options that need a value, so a bare
            // altura falls through to the unknown option error. The tests on b.tipo restrict an
            // option to the bands where it has a meaning.
            const QString chave = o.temChave ? o.chave : o.valor.toLower();
            if (o.citado && !o.temChave)
                erro(QStringLiteral("texto solto na linha da banda: \"%1\"").arg(o.valor));
            if (chave == QLatin1String("altura") && o.temChave) {
                b.altura = numero(o.valor, QStringLiteral("altura"), 0.1, MedidaMaxima);
                temAltura = true;
            } else if (chave == QLatin1String("dados") && o.temChave && b.tipo == TipoBanda::Dados) {
                b.conjunto = conjunto(o.valor);
            } else if (chave == QLatin1String("grupo") && o.temChave && b.tipo == TipoBanda::CabecalhoGrupo) {
                // The dataset is kept on the group header so that montarSecoes can compare it with
                // the one of the data band, which is not known until that later line.
                const auto [ds, campo] = refCampo(o.valor);
                b.conjunto = conjunto(ds);
                b.campoGrupo = campo;
            } else if (chave == QLatin1String("esticar")) {
                b.esticar = o.temChave ? booleano(o) : true;
            } else if (chave == QLatin1String("nova_pagina")
                && (b.tipo == TipoBanda::Dados || b.tipo == TipoBanda::CabecalhoGrupo
                    || b.tipo == TipoBanda::CabecalhoDados || b.tipo == TipoBanda::Resumo)) {
                b.novaPagina = o.temChave ? booleano(o) : true;
            } else if (chave == QLatin1String("repetir")
                && (b.tipo == TipoBanda::CabecalhoDados || b.tipo == TipoBanda::CabecalhoGrupo)) {
                b.repetir = o.temChave ? booleano(o) : true;
            } else if (chave == QLatin1String("primeira_pagina") && o.temChave
                && (b.tipo == TipoBanda::CabecalhoPagina || b.tipo == TipoBanda::RodapePagina)) {
                b.primeiraPagina = booleano(o);
            } else {
                erro(QStringLiteral("opção desconhecida para banda %1: \"%2\"")
                         .arg(t.at(1).valor, o.temChave ? o.chave : o.valor));
            }
        }
        if (!temAltura)
            erro(QStringLiteral("a banda precisa de altura=..."));
        if (b.tipo == TipoBanda::Dados && b.conjunto < 0)
            erro(QStringLiteral("a banda de dados precisa de dados=conjunto"));
        if (b.tipo == TipoBanda::CabecalhoGrupo && b.campoGrupo.isEmpty())
            erro(QStringLiteral("o cabeçalho de grupo precisa de grupo=conjunto.CAMPO"));
        // Points at the model's index for the band types that may appear once, and stays null for
        // those that may repeat. An index of zero or more means the place is taken. Note that
        // titulo_ is the index of the title band while titulo is the report's title text.
        int *unica = nullptr;
        switch (b.tipo) {
        case TipoBanda::Titulo:
            unica = &m_modelo.titulo_;
            break;
        case TipoBanda::CabecalhoPagina:
            unica = &m_modelo.cabecalhoPagina;
            break;
        case TipoBanda::CabecalhoColunas:
            unica = &m_modelo.cabecalhoColunas;
            break;
        case TipoBanda::Resumo:
            unica = &m_modelo.resumo;
            break;
        case TipoBanda::RodapePagina:
            unica = &m_modelo.rodapePagina;
            break;
        default:
            break;
        }
        if (unica) {
            if (*unica >= 0)
                erro(QStringLiteral("banda %1 repetida (a primeira está na linha %2)")
                         .arg(t.at(1).valor)
                         .arg(m_modelo.bandas.at(*unica).linhaArquivo));
            *unica = int(m_modelo.bandas.size());
        }
        // The band is appended only after its line has passed the checks, so the size used as its
        // index just above is its final position. Objects and totals read next find it as the last
        // band.
        m_modelo.bandas << b;
    }

    void Leitor::linhaObjeto(const QVector<Token> &t)
    {
        if (m_modelo.bandas.isEmpty())
            erro(QStringLiteral("objeto fora de uma banda (declare \"banda ...\" antes)"));
        // The reference stays valid for the whole method because reading an object adds datasets
        // and totals to the model but no bands.
        Banda &banda = m_modelo.bandas.last();
        const QString tipo = t.first().valor.toLower();
        Objeto o;
        o.linhaArquivo = m_linha;
        o.fonte = m_modelo.fontePadrao;
        if (tipo == QLatin1String("texto"))
            o.tipo = Objeto::Tipo::Texto;
        else if (tipo == QLatin1String("linha"))
            o.tipo = Objeto::Tipo::Linha;
        else if (tipo == QStringLiteral("retangulo") || tipo == QStringLiteral("retângulo"))
            o.tipo = Objeto::Tipo::Retangulo;
        else if (tipo == QLatin1String("imagem")) {
            o.tipo = Objeto::Tipo::Imagem;
            // Images start out centred both ways. The options alinhar and valinhar can then change
            // one direction and leave the other centred.
            o.alinhamento = Qt::AlignCenter;
        } else if (tipo == QLatin1String("codigo_barras"))
            o.tipo = Objeto::Tipo::Barras;
        else if (tipo == QLatin1String("grafico_pizza"))
            o.tipo = Objeto::Tipo::Pizza;
        else
            erro(QStringLiteral(
                "objeto desconhecido: \"%1\" (texto, linha, retangulo, imagem, codigo_barras, grafico_pizza)")
                     .arg(t.first().valor));

        // Four measures: x y width height, or x1 y1 x2 y2 for a line.
        if (t.size() < 5)
            erro(QStringLiteral("%1 precisa de quatro medidas em mm").arg(tipo));
        qreal m[4];
        for (int i = 0; i < 4; ++i) {
            if (t.at(i + 1).temChave || t.at(i + 1).citado)
                erro(QStringLiteral("%1 precisa de quatro medidas em mm").arg(tipo));
            m[i] = numero(t.at(i + 1).valor, QStringLiteral("medida"), 0, MedidaMaxima);
        }
        // The two ends are stored as given: QRectF does not sort the corners, so a line drawn from
        // right to left or upwards has a negative width or height, and a horizontal one has height
        // 0. The test for a positive size therefore applies only to the other shapes.
        if (o.tipo == Objeto::Tipo::Linha) {
            o.ret = QRectF(QPointF(m[0], m[1]), QPointF(m[2], m[3]));
        } else {
            if (m[2] <= 0 || m[3] <= 0)
                erro(QStringLiteral("largura e altura devem ser maiores que zero"));
            o.ret = QRectF(m[0], m[1], m[2], m[3]);
        }

        // A separate flag, because an empty quoted text produces no segments and still counts as
        // the object's one text.
        bool temConteudo = false;
        bool temFonteImagem = false;
        const bool texto = o.tipo == Objeto::Tipo::Texto;
        const bool barras = o.tipo == Objeto::Tipo::Barras;
        for (int i = 5; i < t.size(); ++i) {
            const Token &op = t.at(i);
            if (op.citado && !op.temChave) {
                if (!(texto || barras))
                    erro(QStringLiteral("%1 não tem texto").arg(tipo));
                if (temConteudo)
                    erro(QStringLiteral("mais de um texto no mesmo objeto"));
                o.conteudo = expressao(op.valor, banda);
                temConteudo = true;
                continue;
            }
            const QString chave = op.temChave ? op.chave : op.valor.toLower();
            // Lets the branches below treat a bare option as if =sim had been written. Options
            // that want something else, such as cor or alinhar, then refuse the word sim by their
            // own checks.
            const Token flag{chave, QStringLiteral("sim"), true, false};
            const Token &v = op.temChave ? op : flag;
            const auto desconhecida = [&] {
                erro(QStringLiteral("opção desconhecida para %1: \"%2\"").arg(tipo, chave));
            };
            if (chave == QLatin1String("fonte") && op.temChave && (texto || barras)) {
                o.fonte = fonte(v.valor, o.fonte);
            } else if (chave == QLatin1String("cor")) {
                o.cor = cor(v);
            } else if (chave == QLatin1String("fundo") && (texto || o.tipo == Objeto::Tipo::Retangulo)) {
                o.fundo = cor(v);
            } else if (chave == QLatin1String("cor_moldura") && texto) {
                o.corMoldura = cor(v);
            } else if (chave == QLatin1String("alinhar") && (texto || o.tipo == Objeto::Tipo::Imagem)) {
                const QString a = v.valor.toLower();
                // Keeps the bits of the other axis, so alinhar and valinhar may come in either
                // order without undoing each other.
                const int vertical = o.alinhamento & Qt::AlignVertical_Mask;
                if (a == QLatin1String("esquerda"))
                    o.alinhamento = Qt::AlignLeft | vertical;
                else if (a == QLatin1String("centro"))
                    o.alinhamento = Qt::AlignHCenter | vertical;
                else if (a == QLatin1String("direita"))
                    o.alinhamento = Qt::AlignRight | vertical;
                else if (a == QLatin1String("justificado"))
                    o.alinhamento = Qt::AlignJustify | vertical;
                else
                    erro(QStringLiteral("alinhar: esquerda, centro, direita ou justificado, não \"%1\"").arg(v.valor));
            } else if (chave == QLatin1String("valinhar") && (texto || o.tipo == Objeto::Tipo::Imagem)) {
                const QString a = v.valor.toLower();
                const int horizontal = o.alinhamento & Qt::AlignHorizontal_Mask;
                if (a == QLatin1String("topo"))
                    o.alinhamento = Qt::AlignTop | horizontal;
                else if (a == QLatin1String("meio"))
                    o.alinhamento = Qt::AlignVCenter | horizontal;
                else if (a == QLatin1String("base"))
                    o.alinhamento = Qt::AlignBottom | horizontal;
                else
                    erro(QStringLiteral("valinhar: topo, meio ou base, não \"%1\"").arg(v.valor));
            } else if (chave == QLatin1String("quebrar") && texto) {
                // Besides sim and nao this option takes the word qualquer, which turns on both
                // flags. The short circuit matters: booleano() would refuse that word.
                o.quebrarPalavra = v.valor == QLatin1String("qualquer");
                o.quebrar = o.quebrarPalavra || booleano(v);
            } else if (chave == QLatin1String("esticar") && texto) {
                o.esticar = booleano(v);
            } else if (chave == QLatin1String("moldura") && texto) {
                // The list starts from no borders and is applied from left to right, so nenhuma
                // also clears what came before it: "esquerda,nenhuma,topo" leaves only the top.
                // The word sim is accepted here because a bare moldura arrives with that value.
                o.bordas = 0;
                for (const QString &p : v.valor.toLower().split(QLatin1Char(','))) {
                    const QString b = p.trimmed();
                    if (b == QLatin1String("todas") || b == QLatin1String("sim"))
                        o.bordas |= Objeto::Todas;
                    else if (b == QLatin1String("nenhuma") || b == QLatin1String("nao"))
                        o.bordas = 0;
                    else if (b == QLatin1String("esquerda"))
                        o.bordas |= Objeto::Esquerda;
                    else if (b == QLatin1String("topo"))
                        o.bordas |= Objeto::Topo;
                    else if (b == QLatin1String("direita"))
                        o.bordas |= Objeto::Direita;
                    else if (b == QLatin1String("base"))
                        o.bordas |= Objeto::Base;
                    else
                        erro(QStringLiteral("moldura: todas, nenhuma ou esquerda,topo,direita,base, não \"%1\"")
                                 .arg(v.valor));
                }
            } else if (chave == QLatin1String("espessura") && op.temChave && !barras
                && o.tipo != Objeto::Tipo::Imagem) {
                o.espessura = numero(v.valor, QStringLiteral("espessura"), 0, 20);
            } else if (chave == QLatin1String("estilo") && op.temChave
                && (o.tipo == Objeto::Tipo::Linha || o.tipo == Objeto::Tipo::Retangulo)) {
                const QString e = v.valor.toLower();
                if (e == QLatin1String("solida"))
                    o.estilo = Qt::SolidLine;
                else if (e == QLatin1String("tracejada"))
                    o.estilo = Qt::DashLine;
                else if (e == QLatin1String("pontilhada"))
                    o.estilo = Qt::DotLine;
                else
                    erro(QStringLiteral("estilo: solida, tracejada ou pontilhada, não \"%1\"").arg(v.valor));
            } else if (chave == QLatin1String("recuo") && op.temChave && texto) {
                o.recuo = numero(v.valor, QStringLiteral("recuo"), 0, 50);
            } else if (chave == QLatin1String("campo") && op.temChave && o.tipo == Objeto::Tipo::Imagem) {
                const auto [ds, campo] = refCampo(v.valor);
                o.conjuntoImagem = conjunto(ds);
                o.campoImagem = campo;
                temFonteImagem = true;
            } else if ((chave == QLatin1String("rotulo") || chave == QLatin1String("valor")) && op.temChave
                && o.tipo == Objeto::Tipo::Pizza) {
                const auto [ds, campo] = refCampo(v.valor);
                const int c = conjunto(ds);
                // Either option may come first; it fixes the dataset, and the other must name the
                // same one, since the object has a single conjuntoPizza for both fields.
                if (o.conjuntoPizza >= 0 && o.conjuntoPizza != c)
                    erro(QStringLiteral("grafico_pizza: rotulo e valor devem ser do mesmo conjunto"));
                o.conjuntoPizza = c;
                (chave == QLatin1String("rotulo") ? o.campoRotulo : o.campoValor) = campo;
            } else if (chave == QLatin1String("arquivo") && op.temChave && o.tipo == Objeto::Tipo::Imagem) {
                // A relative name is taken from the template's folder and not from the working
                // directory; an absolute one is used as it is. The picture is loaded now, so a
                // missing or unreadable file is reported with its line while the template is read.
                const QString caminho = QDir(m_modelo.pasta).filePath(v.valor);
                if (!QFileInfo(caminho).isFile())
                    erro(QStringLiteral("imagem não encontrada: \"%1\"").arg(QDir::cleanPath(caminho)));
                o.imagemArquivo = QImage(caminho);
                if (o.imagemArquivo.isNull())
                    erro(QStringLiteral("não foi possível ler a imagem \"%1\"").arg(QDir::cleanPath(caminho)));
                temFonteImagem = true;
            } else if (chave == QLatin1String("ajustar") && op.temChave && o.tipo == Objeto::Tipo::Imagem) {
                const QString a = v.valor.toLower();
                if (a == QLatin1String("proporcional"))
                    o.ajuste = Objeto::Ajuste::Proporcional;
                else if (a == QLatin1String("esticar"))
                    o.ajuste = Objeto::Ajuste::Esticar;
                else if (a == QLatin1String("original"))
                    o.ajuste = Objeto::Ajuste::Original;
                else
                    erro(QStringLiteral("ajustar: proporcional, esticar ou original, não \"%1\"").arg(v.valor));
            } else if (chave == QLatin1String("tipo") && op.temChave && barras) {
                const QString b = v.valor.toLower();
                if (b == QLatin1String("ean13"))
                    o.barras = Objeto::Barras::Ean13;
                else if (b == QLatin1String("code128"))
                    o.barras = Objeto::Barras::Code128;
                else if (b == QLatin1String("qr"))
                    o.barras = Objeto::Barras::Qr;
                else
                    erro(QStringLiteral("tipo de código de barras: ean13, code128 ou qr, não \"%1\"").arg(v.valor));
            } else if (chave == QLatin1String("legenda") && barras) {
                o.mostrarTexto = booleano(v);
            } else if (chave == QLatin1String("nivel") && op.temChave && barras) {
                static const QString niveis = QStringLiteral("LMQH");
                // nivelQr is the position in LMQH, so L is 0 and H is 3. The length test is needed
                // because indexOf finds an empty string at 0 and would also accept pairs such as
                // LM.
                const int n = v.valor.size() == 1 ? int(niveis.indexOf(v.valor.toUpper())) : -1;
                if (n < 0)
                    erro(QStringLiteral("nivel do QR: L, M, Q ou H, não \"%1\"").arg(v.valor));
                o.nivelQr = n;
            } else {
                desconhecida();
            }
        }
        if (barras && !temConteudo)
            erro(QStringLiteral("codigo_barras precisa do texto a codificar"));
        if (o.tipo == Objeto::Tipo::Pizza && (o.campoRotulo.isEmpty() || o.campoValor.isEmpty()))
            erro(QStringLiteral("grafico_pizza precisa de rotulo=conjunto.CAMPO e valor=conjunto.CAMPO"));
        if (o.tipo == Objeto::Tipo::Imagem && !temFonteImagem)
            erro(QStringLiteral("imagem precisa de campo=conjunto.CAMPO ou arquivo=..."));
        // Summarises on the band whether one of its texts may grow, so that this can be known
        // without going through the objects.
        if (o.esticar)
            banda.temEsticavel = true;
        // A copy of the font sized in pixels at DpiReferencia. A point is 1/72 inch, so a 9 point
        // font becomes an eighth of DpiReferencia, rounded. Setting a pixel size discards the
        // point size in a QFont, which is why fonte is kept beside it, and Qt does not accept a
        // pixel size of 0, hence the minimum of 1.
        o.fontePx = o.fonte;
        o.fontePx.setPixelSize(std::max(1, qRound(o.fonte.pointSizeF() * DpiReferencia / 72.0)));
        banda.objetos << o;
    }

    // Cuts a text into literal and bracketed segments, in order. "Total:
    // [SOMA(itens.VALOR):moeda]" becomes the literal "Total: " and one total with the moeda
    // format. Adjacent literal characters are gathered into one segment, and an empty text gives
    // no segments.
    Expressao Leitor::expressao(const QString &texto, Banda &banda)
    {
        Expressao e;
        QString literal;
        const auto fecharLiteral = [&] {
            if (!literal.isEmpty()) {
                Segmento s;
                s.texto = literal;
                e.segmentos << s;
                literal.clear();
            }
        };
        int i = 0;
        const int n = int(texto.size());
        while (i < n) {
            const QChar c = texto.at(i);
            if (c == QLatin1Char('[')) {
                // A doubled bracket stands for one printed bracket, so [[DATA]] prints as [DATA]
                // and is not replaced by the date. This must be tested before the search for an
                // item.
                if (i + 1 < n && texto.at(i + 1) == QLatin1Char('[')) {
                    literal += c;
                    i += 2;
                    continue;
                }
                // The item ends at the first closing bracket, so neither a format nor an argument
                // can contain one.
                const int fim = int(texto.indexOf(QLatin1Char(']'), i + 1));
                if (fim < 0)
                    erro(QStringLiteral("\"[\" sem \"]\" em \"%1\" (escreva [[ para um colchete)").arg(texto));
                // The literal gathered so far must be stored before the item, or the text in front
                // of it would come out after it.
                fecharLiteral();
                e.segmentos << item(texto.mid(i + 1, fim - i - 1).trimmed(), banda);
                i = fim + 1;
            } else if (c == QLatin1Char(']') && i + 1 < n && texto.at(i + 1) == QLatin1Char(']')) {
                literal += c;
                i += 2;
            } else {
                // A single closing bracket outside an item also lands here and is kept as text.
                literal += c;
                ++i;
            }
        }
        fecharLiteral();
        return e;
    }

    // Reads what stands between the brackets, already trimmed. It tries a function first, then a
    // field, recognised by its dot, and last a system word. The function must come first because
    // its argument contains a dot too.
    Segmento Leitor::item(const QString &dentro, Banda &banda)
    {
        Segmento s;
        QString nome = dentro;
        // Splitting at the first colon lets the format contain colons: in pedido.INICIO:hh:mm the
        // name is pedido.INICIO and the format is hh:mm.
        const int doisPontos = int(dentro.indexOf(QLatin1Char(':')));
        if (doisPontos >= 0) {
            nome = dentro.left(doisPontos).trimmed();
            s.formato = formato(dentro.mid(doisPontos + 1).trimmed());
        }
        if (nome.isEmpty())
            erro(QStringLiteral("expressão vazia entre colchetes"));

        static const QRegularExpression funcao(QStringLiteral("^([A-Za-z_]+)\\s*\\((.*)\\)$"));
        const auto mf = funcao.match(nome);
        if (mf.hasMatch()) {
            static const QHash<QString, Funcao> funcoes{{QStringLiteral("SOMA"), Funcao::Soma},
                {QStringLiteral("CONTAGEM"), Funcao::Contagem}, {QStringLiteral("MEDIA"), Funcao::Media},
                {QStringLiteral("MINIMO"), Funcao::Minimo}, {QStringLiteral("MAXIMO"), Funcao::Maximo}};
            const QString f = mf.captured(1).toUpper();
            if (!funcoes.contains(f))
                erro(QStringLiteral("função desconhecida: %1 (SOMA, CONTAGEM, MEDIA, MINIMO, MAXIMO)")
                         .arg(mf.captured(1)));
            Agregado a;
            a.funcao = funcoes.value(f);
            QStringList args = mf.captured(2).split(QLatin1Char(','));
            for (QString &arg : args)
                arg = arg.trimmed();
            // Splitting an empty string gives one empty part, so CONTAGEM() would otherwise seem
            // to have an argument.
            if (args.size() == 1 && args.first().isEmpty())
                args.clear();
            if (args.size() > 2)
                erro(QStringLiteral("%1 aceita no máximo dois argumentos").arg(f));
            bool explicito = false;
            if (args.size() == 2) {
                static const QHash<QString, Escopo> escopos{{QStringLiteral("grupo"), Escopo::Grupo},
                    {QStringLiteral("pagina"), Escopo::Pagina}, {QStringLiteral("dados"), Escopo::Dados},
                    {QStringLiteral("relatorio"), Escopo::Relatorio}};
                const QString esc = args.at(1).toLower();
                if (!escopos.contains(esc))
                    erro(QStringLiteral("escopo desconhecido: \"%1\" (grupo, pagina, dados, relatorio)")
                             .arg(args.at(1)));
                a.escopo = escopos.value(esc);
                explicito = true;
            }
            // CONTAGEM takes a dataset or a field, and of a field only the dataset is kept, so
            // CONTAGEM(itens.VALOR) and CONTAGEM(itens) are the same total. Without a first
            // argument the dataset stays open until resolverAgregados. A single argument is read
            // as a dataset, so a scope alone is written CONTAGEM(, grupo).
            if (a.funcao == Funcao::Contagem) {
                if (!args.isEmpty() && !args.first().isEmpty()) {
                    const QString alvo = args.first();
                    a.conjunto = conjunto(alvo.contains(QLatin1Char('.')) ? refCampo(alvo).first : alvo);
                }
            } else {
                if (args.isEmpty() || args.first().isEmpty())
                    erro(QStringLiteral("%1 precisa de um campo: %1(conjunto.CAMPO)").arg(f));
                const auto [ds, campo] = refCampo(args.first());
                a.conjunto = conjunto(ds);
                a.campo = campo;
            }
            // Two numbers are handed out. The id is the position among all totals of the report,
            // and agregadoLocal the position in this band's own list, which leads back to the id.
            // With five totals in the report and one of them in this band, the next gets id 5 and
            // local position 1. A total written twice gets two ids.
            const int id = int(m_modelo.agregados.size());
            m_modelo.agregados << a;
            m_pedidos << Pedido{int(m_modelo.bandas.size()) - 1, m_linha, explicito};
            s.tipo = Segmento::Tipo::Agregado;
            s.agregadoLocal = int(banda.agregados.size());
            banda.agregados << id;
            return s;
        }
        if (nome.contains(QLatin1Char('.'))) {
            const auto [ds, campo] = refCampo(nome);
            s.tipo = Segmento::Tipo::Campo;
            s.conjunto = conjunto(ds);
            s.campo = campo;
            return s;
        }
        static const QHash<QString, Sistema> sistema{{QStringLiteral("DATA"), Sistema::Data},
            {QStringLiteral("HORA"), Sistema::Hora}, {QStringLiteral("PAGINA"), Sistema::Pagina},
            {QStringLiteral("PAGINAS"), Sistema::Paginas}, {QStringLiteral("LINHA"), Sistema::Linha}};
        const QString up = nome.toUpper();
        if (!sistema.contains(up))
            erro(QStringLiteral(
                "expressão desconhecida: [%1] (use conjunto.CAMPO, DATA, HORA, PAGINA, PAGINAS, LINHA ou uma função)")
                     .arg(nome));
        s.tipo = Segmento::Tipo::Sistema;
        s.sistema = sistema.value(up);
        // Recorded on the model because the total number of pages, unlike the other system words,
        // is not known until the whole report has been laid out.
        if (s.sistema == Sistema::Paginas)
            m_modelo.usaTotalPaginas = true;
        return s;
    }

    // Tries the named formats first, then a number pattern, then a date pattern. The number
    // pattern must precede the date one: "0 dias" has letters that are also date letters, but its
    // digit makes it a number with the suffix " dias". Names ignore case, while date patterns keep
    // theirs because MM and mm differ.
    Formato Leitor::formato(const QString &texto)
    {
        Formato f;
        const QString l = texto.toLower();
        if (texto.isEmpty())
            erro(QStringLiteral("formato vazio depois de \":\""));
        if (l == QLatin1String("moeda")) {
            f.tipo = Formato::Tipo::Moeda;
            return f;
        }
        if (l == QLatin1String("valor") || l == QLatin1String("inteiro")) {
            f.tipo = Formato::Tipo::Numero;
            f.milhar = true;
            f.casas = l == QLatin1String("valor") ? 2 : 0;
            return f;
        }
        if (l == QLatin1String("data") || l == QLatin1String("hora") || l == QLatin1String("datahora")) {
            f.tipo = Formato::Tipo::Data;
            f.padrao = l == QLatin1String("data") ? QStringLiteral("dd/MM/yyyy")
                : l == QLatin1String("hora")      ? QStringLiteral("hh:mm:ss")
                                                  : QStringLiteral("dd/MM/yyyy hh:mm:ss");
            return f;
        }
        // A number pattern: optional text around "#,##0.00".
        static const QRegularExpression numero(QStringLiteral("^([^#0]*)([#0][#0,]*(?:\\.[#0]+)?)([^#0]*)$"));
        const auto m = numero.match(texto);
        if (m.hasMatch()) {
            f.tipo = Formato::Tipo::Numero;
            f.prefixo = m.captured(1);
            f.sufixo = m.captured(3);
            const QString corpo = m.captured(2);
            // For #,##0.00 the dot is at 5 of 8 characters, so casas is 8 - 5 - 1 = 2. The integer
            // part #,##0 holds a comma, which turns on milhar wherever the comma stands, and one
            // zero, which makes digitosMinimos 1. A pattern of 000 gives at least three digits and
            // no decimals.
            const int ponto = int(corpo.indexOf(QLatin1Char('.')));
            const QString inteira = ponto < 0 ? corpo : corpo.left(ponto);
            f.casas = ponto < 0 ? 0 : int(corpo.size()) - ponto - 1;
            f.milhar = inteira.contains(QLatin1Char(','));
            // A pattern with no zero in its integer part, such as #, still asks for one digit.
            f.digitosMinimos = std::max<int>(1, int(inteira.count(QLatin1Char('0'))));
            if (f.digitosMinimos > 30 || f.casas > 10)
                erro(QStringLiteral("formato numérico grande demais: \"%1\"").arg(texto));
            return f;
        }
        // The search is not anchored: one of these letters anywhere in the text makes it a date
        // pattern, and the rest is kept as it was written.
        static const QRegularExpression data(QStringLiteral("[dMyhHmsz]"));
        if (data.match(texto).hasMatch()) {
            f.tipo = Formato::Tipo::Data;
            f.padrao = texto;
            return f;
        }
        erro(QStringLiteral("formato desconhecido: \"%1\" (moeda, valor, inteiro, data, hora, datahora, um padrão como "
                            "#,##0.00 ou dd/MM/yyyy)")
                 .arg(texto));
    }

    // Walks the bands once with two pieces of state. pendente collects headers until their data
    // band arrives and completes the section; atual is the section that may still receive footers,
    // or -1. Every band inside a section gets its index in secao, and group bands also get nivel,
    // with 0 for the outermost group.
    void Leitor::montarSecoes()
    {
        // Body bands in file order: [cabecalho_dados] cabecalho_grupo* dados rodape_grupo* [rodape_dados].
        Secao pendente;
        bool temPendente = false;
        int atual = -1; // section whose footers may follow
        for (int i = 0; i < m_modelo.bandas.size(); ++i) {
            Banda &b = m_modelo.bandas[i];
            m_linha = b.linhaArquivo;
            switch (b.tipo) {
            case TipoBanda::CabecalhoDados:
                if (temPendente)
                    erro(QStringLiteral(
                        "cabecalho_dados depois de outro cabeçalho: coloque-o antes dos cabeçalhos de grupo"));
                pendente = Secao();
                pendente.cabecalho = i;
                temPendente = true;
                // A header opens the next section, so a footer after it can no longer belong to
                // the previous one.
                atual = -1;
                break;
            case TipoBanda::CabecalhoGrupo:
                if (!temPendente) {
                    pendente = Secao();
                    temPendente = true;
                }
                // The level is the number of group headers already waiting, so the order in the
                // file is the nesting order from outside to inside.
                b.nivel = int(pendente.cabecalhosGrupo.size());
                pendente.cabecalhosGrupo << i;
                atual = -1;
                break;
            case TipoBanda::Dados: {
                if (!temPendente)
                    pendente = Secao();
                pendente.dados = i;
                pendente.conjunto = b.conjunto;
                // One place for each group header, at the same level, with -1 for a group without
                // a footer. The group bands were read before this one, so only now can their
                // dataset be compared and their section index filled in.
                pendente.rodapesGrupo = QVector<int>(pendente.cabecalhosGrupo.size(), -1);
                atual = int(m_modelo.secoes.size());
                for (int g : std::as_const(pendente.cabecalhosGrupo)) {
                    Banda &cg = m_modelo.bandas[g];
                    if (cg.conjunto != b.conjunto) {
                        // Moves the error to the line of the group header, since m_linha points at
                        // the data band at this moment.
                        m_linha = cg.linhaArquivo;
                        erro(QStringLiteral("o grupo deve ser um campo de \"%1\", o conjunto da sua banda de dados")
                                 .arg(m_modelo.conjuntos.at(b.conjunto)));
                    }
                    cg.secao = atual;
                }
                if (pendente.cabecalho >= 0)
                    m_modelo.bandas[pendente.cabecalho].secao = atual;
                b.secao = atual;
                m_modelo.secoes << pendente;
                temPendente = false;
                break;
            }
            case TipoBanda::RodapeGrupo: {
                if (atual < 0)
                    erro(QStringLiteral("rodape_grupo deve vir logo depois da banda de dados do seu grupo"));
                Secao &s = m_modelo.secoes[atual];
                if (s.rodape >= 0)
                    erro(QStringLiteral("rodape_grupo depois do rodape_dados"));
                // Footers close the innermost group still without one first.
                int nivel = -1;
                // With groups at levels 0 and 1 the list starts as -1, -1. The first footer goes
                // to level 1, the second to level 0, and a third finds no place and is refused. A
                // group that needs no footer can therefore be left out only if it is one of the
                // outermost.
                for (int g = int(s.rodapesGrupo.size()) - 1; g >= 0; --g)
                    if (s.rodapesGrupo.at(g) < 0) {
                        nivel = g;
                        break;
                    }
                if (nivel < 0)
                    erro(QStringLiteral("rodape_grupo sem cabecalho_grupo correspondente"));
                s.rodapesGrupo[nivel] = i;
                b.secao = atual;
                b.nivel = nivel;
                break;
            }
            case TipoBanda::RodapeDados: {
                if (atual < 0 || m_modelo.secoes[atual].rodape >= 0)
                    erro(QStringLiteral("rodape_dados deve vir depois da banda de dados (e dos rodapés de grupo)"));
                m_modelo.secoes[atual].rodape = i;
                b.secao = atual;
                b.conjunto = m_modelo.secoes[atual].conjunto;
                // The section's footer ends it, so no further footer can join.
                atual = -1;
                break;
            }
            default:
                // Title, page, column header and summary bands do not belong to a section. They
                // may stand between two sections, but not between a header and its data band.
                if (temPendente)
                    erro(QStringLiteral("cabeçalho sem a sua banda de dados"));
                atual = -1;
                break;
            }
        }
        if (temPendente) {
            m_linha = m_modelo.bandas.last().linhaArquivo;
            erro(QStringLiteral("cabeçalho sem a sua banda de dados"));
        }
        // The header band was read before its dataset was known, so it takes it from the finished
        // section here.
        for (const Secao &s : std::as_const(m_modelo.secoes))
            if (s.cabecalho >= 0)
                m_modelo.bandas[s.cabecalho].conjunto = s.conjunto;
        m_linha = 0;
    }

    // Settles scope, section, level and dataset of each total. It cannot be done while the lines
    // are read, because the section and level of a band are known only after montarSecoes. For
    // example, SOMA(itens.VALOR) without a scope means the group in a rodape_grupo, the page in a
    // rodape_pagina and the whole report in the resumo.
    void Leitor::resolverAgregados()
    {
        for (int id = 0; id < m_modelo.agregados.size(); ++id) {
            Agregado &a = m_modelo.agregados[id];
            const Pedido &p = m_pedidos.at(id);
            const Banda &b = m_modelo.bandas.at(p.banda);
            m_linha = p.linha;
            // A scope given in the template is kept; otherwise the kind of band decides. The
            // default case covers the title, the column header and the summary.
            if (!p.explicito) {
                switch (b.tipo) {
                case TipoBanda::CabecalhoGrupo:
                case TipoBanda::RodapeGrupo:
                    a.escopo = Escopo::Grupo;
                    break;
                case TipoBanda::CabecalhoPagina:
                case TipoBanda::RodapePagina:
                    a.escopo = Escopo::Pagina;
                    break;
                case TipoBanda::CabecalhoDados:
                case TipoBanda::Dados:
                case TipoBanda::RodapeDados:
                    a.escopo = Escopo::Dados;
                    break;
                default:
                    a.escopo = Escopo::Relatorio;
                    break;
                }
            }
            if (a.escopo == Escopo::Grupo) {
                if (b.tipo == TipoBanda::CabecalhoGrupo || b.tipo == TipoBanda::RodapeGrupo) {
                    a.secao = b.secao;
                    a.nivel = b.nivel;
                } else if (b.tipo == TipoBanda::Dados && !m_modelo.secoes.at(b.secao).cabecalhosGrupo.isEmpty()) {
                    // A data band may ask for the group total and gets the innermost group around
                    // it: with two group headers that is level 1. Section header and footer bands
                    // stand outside the groups and are refused.
                    a.secao = b.secao;
                    a.nivel = int(m_modelo.secoes.at(b.secao).cabecalhosGrupo.size()) - 1;
                } else {
                    erro(QStringLiteral("escopo grupo só vale em bandas de grupo"));
                }
            } else if (a.escopo == Escopo::Dados) {
                if (b.secao < 0)
                    erro(QStringLiteral("escopo dados só vale nas bandas de uma banda de dados"));
                // Only the group and data scopes tie a total to a section. Page and report totals
                // keep no section, so they are not bound by the dataset check further down and may
                // cover any dataset that has a data band.
                a.secao = b.secao;
            }
            if (a.conjunto < 0) {
                // A bare CONTAGEM() counts the rows of its own section, or of the
                // only master band there is.
                if (b.secao >= 0)
                    a.conjunto = m_modelo.secoes.at(b.secao).conjunto;
                else if (m_modelo.secoes.size() == 1)
                    a.conjunto = m_modelo.secoes.first().conjunto;
                else
                    erro(QStringLiteral("CONTAGEM() precisa do conjunto de dados aqui: CONTAGEM(conjunto)"));
            }
            // A total tied to a section must be over the dataset whose rows that section prints.
            // This also covers a dataset named explicitly in the template.
            if (a.secao >= 0 && m_modelo.secoes.at(a.secao).conjunto != a.conjunto)
                erro(QStringLiteral("o total deve ser sobre \"%1\", o conjunto desta banda de dados")
                         .arg(m_modelo.conjuntos.at(m_modelo.secoes.at(a.secao).conjunto)));
            // A dataset may have a slot merely because a field or an image names it. A total needs
            // a section that goes through its rows, so one over such a dataset is refused.
            bool temBanda = false;
            for (const Secao &s : std::as_const(m_modelo.secoes))
                temBanda = temBanda || s.conjunto == a.conjunto;
            if (!temBanda)
                erro(QStringLiteral("o total é sobre \"%1\", que não tem banda de dados")
                         .arg(m_modelo.conjuntos.at(a.conjunto)));
        }
        m_linha = 0;
    }

    // Checks the sizes in mm as written in the template. It comes last, when m_linha is 0, so that
    // only the test on a single band names a line.
    void Leitor::validar()
    {
        const QSizeF area = m_modelo.areaMm();
        if (area.width() < 10 || area.height() < 10)
            erro(QStringLiteral("as margens não deixam espaço na página"));
        // The bands that can share the first page with the start of the body. Their heights are
        // added up because each may fit alone and still leave no room together: 100, 100 and 80 mm
        // do not fit in the 277 mm of an A4 page with margins of 10.
        qreal fixas = 0;
        for (int b : {m_modelo.titulo_, m_modelo.cabecalhoPagina, m_modelo.cabecalhoColunas, m_modelo.rodapePagina})
            if (b >= 0)
                fixas += m_modelo.bandas.at(b).altura;
        for (const Banda &b : std::as_const(m_modelo.bandas)) {
            if (b.altura > area.height()) {
                m_linha = b.linhaArquivo;
                erro(QStringLiteral("a banda tem %1 mm de altura e a página só %2 mm entre as margens")
                         .arg(b.altura)
                         .arg(area.height()));
            }
        }
        // Equality is refused here, since some height must remain for the body, while a single
        // body band may be exactly as high as the area.
        if (fixas >= area.height())
            erro(QStringLiteral("título, cabeçalhos e rodapé de página ocupam a página inteira"));
    }

} // namespace

// Reads a template already in memory and throws Exception when it is invalid. origem is the name
// shown in messages and stored as arquivo; nothing is opened under it. pasta is where relative
// image names are looked up.
Modelo interpretarModelo(const QString &texto, const QString &origem, const QString &pasta)
{
    return Leitor(origem, pasta).ler(texto);
}

// Reads a template from disk, with its own folder as the base for images. The checks go from
// existence to readability, size and encoding, so each failure gets its own message instead of a
// confusing error about the first line.
Modelo lerModelo(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists())
        throw Exception(QStringLiteral("Modelo de relatório não encontrado: \"%1\"").arg(arquivo));
    QFile f(arquivo);
    // isFile() is tested first so that a folder is not opened. The message repeats the test
    // because in that case there is no error text from QFile to show.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o modelo de relatório \"%1\": %2")
                            .arg(arquivo, info.isFile() ? f.errorString() : QStringLiteral("não é um arquivo")));
    if (f.size() > TamanhoMaximo)
        throw Exception(QStringLiteral("Modelo de relatório grande demais: \"%1\"").arg(arquivo));
    const QByteArray bytes = f.readAll();
    QString texto = QString::fromUtf8(bytes);
    // fromUtf8 does not fail on bad bytes; it puts the replacement character in their place.
    // Finding that character in the text but not its own three bytes in the file means the file
    // was saved in another encoding, often a Latin one with accented letters. A file that really
    // contains the character is accepted.
    if (texto.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD"))
        throw Exception(
            QStringLiteral("Modelo de relatório inválido \"%1\": o arquivo deve estar em UTF-8").arg(arquivo));
    return interpretarModelo(texto, arquivo, info.absolutePath());
}

} // namespace relatorio
