/*
 * Lays a banded report template over its datasets, page by page, and paints the pages on screen
 * images, printers or PDF. passo() advances the layout in small steps, and colocar() records each
 * band's position, the current row of every dataset and the totals at that moment. Painting
 * rebuilds the texts from that record, so a finished page can be drawn while later ones are still
 * being laid out. Field values are not recorded, only row numbers, so the datasets must keep their
 * rows as long as pages are painted. The accumulators are shared by all the steps, which makes the
 * order of resetting, adding and placing matter.
 */
#include "Relatorio.Documento.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Relatorio.Barras.h"
#include <QChart>
#include <QGraphicsScene>
#include <QPieSeries>
#include <QPieSlice>
#include "Relatorio.Modelo.h"
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace relatorio;

namespace {

// The wrap flags of a text object; `semQuebra` when it does not wrap.
int quebra(const Objeto &o, int semQuebra)
{
    if (!o.quebrar)
        return semQuebra;
    return o.quebrarPalavra ? int(Qt::TextWrapAnywhere) : int(Qt::TextWordWrap);
}

// A device to measure texts on, the same whatever device paints them later.
QPaintDevice *dispositivoReferencia()
{
    // Only the resolution of this one-pixel image matters: font metrics depend on it, and a fixed
    // one makes lines break at the same words for every output.
    static QImage imagem = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(DpiReferencia / 0.0254));
        i.setDotsPerMeterY(qRound(DpiReferencia / 0.0254));
        return i;
    }();
    return &imagem;
}

QString agruparMilhar(QString digitos)
{
    // Works from the right so that earlier insertions do not shift later positions: "1234567"
    // becomes "1234.567", then "1.234.567". Stopping above 0 keeps "123" from getting a leading
    // dot. The text must carry no sign.
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return digitos;
}

// "#,##0.00"-style formatting with "," for decimals and "." for thousands;
// money and integers are formatted exactly, rounding half away from zero.
QString formatarNumero(const QVariant &v, const Formato &f)
{
    // Both branches below reduce the value to a sign, integer digits and fraction digits; the tail
    // of the function pads, groups and joins them.
    QString inteira, fracao;
    bool negativo = false;
    const int id = v.metaType().id();
    const bool dinheiro = v.metaType() == QMetaType::fromType<Money>();
    if (dinheiro || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
        || id == QMetaType::ULongLong || id == QMetaType::Short) {
        // Integers are brought to Money's scale so that one path serves both. The 128-bit type
        // leaves room for that multiplication and for the extra decimals added further down.
        __int128 unidades = dinheiro ? __int128(v.value<Money>().units()) : __int128(v.toLongLong()) * Money::Scale;
        negativo = unidades < 0;
        if (negativo)
            unidades = -unidades;
        __int128 escala = 1;
        int casas = f.casas;
        // The scaled value has four decimals. With two places wanted, div is 100: 1.2350 is 12350,
        // plus 50, divided by 100, gives 124, printed as 1,24. Beyond four places there is nothing
        // to round, only zeros to add.
        if (casas <= 4) {
            __int128 div = 1;
            for (int i = casas; i < 4; ++i)
                div *= 10;
            unidades = (unidades + div / 2) / div;
        } else {
            for (int i = 4; i < casas; ++i)
                unidades *= 10;
        }
        for (int i = 0; i < casas; ++i)
            escala *= 10;
        const __int128 parteInteira = unidades / escala;
        const __int128 parteFracao = unidades % escala;
        inteira = QString::number(qint64(parteInteira));
        if (casas > 0)
            fracao = QString::number(qint64(parteFracao)).rightJustified(casas, QLatin1Char('0'));
        // A small negative that rounds to zero loses its sign, so -0.001 with two places does not
        // print as "-0,00".
        if (unidades == 0)
            negativo = false;
    } else {
        bool ok = false;
        double d = v.toDouble(&ok);
        // A value that is not a number prints as its own text, without prefix or suffix.
        if (!ok)
            return v.toString();
        negativo = d < 0;
        const QString t = QString::number(std::fabs(d), 'f', f.casas);
        const int ponto = int(t.indexOf(QLatin1Char('.')));
        inteira = ponto < 0 ? t : t.left(ponto);
        fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
        // Digits that are all zeros mean the value rounded to zero, so the sign goes here too.
        if (QString(inteira + fracao).count(QLatin1Char('0')) == inteira.size() + fracao.size())
            negativo = false;
    }
    // Padding comes before grouping, so the added zeros are grouped as well: 7 with four minimum
    // digits and thousands gives "0.007".
    inteira = inteira.rightJustified(f.digitosMinimos, QLatin1Char('0'));
    if (f.milhar)
        inteira = agruparMilhar(inteira);
    QString s = f.prefixo;
    if (negativo)
        s += QLatin1Char('-');
    s += inteira;
    if (!fracao.isEmpty())
        s += QLatin1Char(',') + fracao;
    return s + f.sufixo;
}

// Only the text branch can report failure through ok, which must not be null. Types not listed in
// the switch, unsigned integers among them, are converted through their text.
Money comoDinheiro(const QVariant &v, bool *ok)
{
    *ok = true;
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return Money::fromInt(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Money::fromDouble(v.toDouble());
    default:
        return Money::fromString(v.toString(), ok);
    }
}

int comparar(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == QMetaType::fromType<Money>() && b.metaType() == QMetaType::fromType<Money>()) {
        const Money x = a.value<Money>(), y = b.value<Money>();
        return x < y ? -1 : (x > y);
    }
    // Values with no order between them, such as different types that cannot be compared, count as
    // equal. Callers that care about null against non-null must test it themselves.
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    return 0;
}

} // namespace

// ---------------------------------------------------------------- set-up

DocumentoRelatorio::DocumentoRelatorio(std::shared_ptr<const Modelo> modelo, const QVector<DataSet *> &conjuntos)
    : m_modelo(std::move(modelo)), m_agora(Clock::now())
{
    const Modelo &m = *m_modelo;
    // The template may name more datasets than were given; the rest stay null. QPointer also turns
    // a dataset destroyed later into null, which the readers check for.
    for (int i = 0; i < m.conjuntos.size(); ++i)
        m_conjuntos << QPointer<DataSet>(i < conjuntos.size() ? conjuntos.at(i) : nullptr);

    // A field the template names must exist in the dataset bound to it.
    const auto coluna = [&](int conjunto, const QString &campo) -> int {
        // value() gives null for an index out of range, so a template reference with no dataset
        // yields -1, as an inactive dataset does. Only a wrong field name in an open dataset
        // throws.
        DataSet *ds = m_conjuntos.value(conjunto);
        if (!ds || !ds->active())
            return -1;
        const Field *f = ds->findField(campo);
        if (!f)
            throw Exception(QStringLiteral("O campo \"%1\" não existe no conjunto de dados \"%2\" (modelo \"%3\")")
                                .arg(campo, m.conjuntos.at(conjunto), m.arquivo));
        return f->index();
    };
    // The resolved column indexes are stored in the template's own objects, not in this document,
    // so documents that hold the same Modelo share them. Later code reads the indexes and does not
    // look names up again.
    for (const Banda &b : m.bandas) {
        if (!b.campoGrupo.isEmpty())
            b.colunaGrupo = coluna(b.conjunto, b.campoGrupo);
        for (const Objeto &o : b.objetos) {
            for (const Segmento &s : o.conteudo.segmentos)
                if (s.tipo == Segmento::Tipo::Campo)
                    s.coluna = coluna(s.conjunto, s.campo);
            if (o.conjuntoImagem >= 0)
                o.colunaImagem = coluna(o.conjuntoImagem, o.campoImagem);
            if (o.conjuntoPizza >= 0) {
                o.colunaRotulo = coluna(o.conjuntoPizza, o.campoRotulo);
                o.colunaValor = coluna(o.conjuntoPizza, o.campoValor);
            }
        }
    }
    m_tiposAgregado.resize(m.agregados.size());
    for (int id = 0; id < m.agregados.size(); ++id) {
        const Agregado &a = m.agregados.at(id);
        // An aggregate with no resolved column, such as a plain count, keeps the integer type.
        TipoValor tipo = TipoValor::Inteiro;
        a.coluna = a.campo.isEmpty() ? -1 : coluna(a.conjunto, a.campo);
        if (a.coluna >= 0) {
            switch (m_conjuntos.at(a.conjunto)->field(a.coluna).dataType()) {
            case FieldType::Money:
                tipo = TipoValor::Dinheiro;
                break;
            case FieldType::Integer:
            case FieldType::LargeInt:
                tipo = TipoValor::Inteiro;
                break;
            case FieldType::Float:
                tipo = TipoValor::Real;
                break;
            default:
                tipo = TipoValor::Outro;
                break;
            }
            // Minimum, maximum and count work on a field of another type because they need no sum.
            if (tipo == TipoValor::Outro && (a.funcao == Funcao::Soma || a.funcao == Funcao::Media))
                throw Exception(QStringLiteral("%1 precisa de um campo numérico: \"%2.%3\" (modelo \"%4\")")
                                    .arg(a.funcao == Funcao::Soma ? QStringLiteral("SOMA") : QStringLiteral("MEDIA"),
                                        m.conjuntos.at(a.conjunto), a.campo, m.arquivo));
        }
        m_tiposAgregado[id] = tipo;
    }
    m_acumuladores.resize(size_t(m.agregados.size()));
    m_agregadosPorSecao.resize(m.secoes.size());
    for (int s = 0; s < m.secoes.size(); ++s)
        for (int id = 0; id < m.agregados.size(); ++id) {
            const Agregado &a = m.agregados.at(id);
            // An aggregate with a negative secao belongs to every section over its dataset. The
            // lists are built once, so each row later visits just the aggregates of its section.
            if (a.conjunto == m.secoes.at(s).conjunto && (a.secao < 0 || a.secao == s))
                m_agregadosPorSecao[s] << id;
        }

    // Outside its own master band a dataset reads its current row.
    m_linhas.resize(m.conjuntos.size());
    for (int i = 0; i < m_conjuntos.size(); ++i) {
        DataSet *ds = m_conjuntos.at(i);
        // recNo() counts from 1 and rows here from 0; -1 means there is no row, and fields of that
        // dataset then print as nothing.
        m_linhas[i] = (ds && ds->active() && ds->recNo() > 0) ? ds->recNo() - 1 : -1;
    }
}

DocumentoRelatorio::~DocumentoRelatorio() = default;

QPageLayout DocumentoRelatorio::layoutPagina() const
{
    // Margins are zero for the device because desenharBanda() adds the template's margins itself;
    // setting them here as well would shift the page twice.
    return QPageLayout(m_modelo->pagina, m_modelo->orientacao, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// ---------------------------------------------------------------- layout

int DocumentoRelatorio::paginasProntas() const { return m_prontas; }

bool DocumentoRelatorio::garantirPagina(int indice)
{
    // A template that prints the page count needs the whole layout before its first page is drawn.
    // Otherwise only as many pages as asked for are laid out, and m_prontas counts just those
    // already closed with their footer.
    if (m_modelo->usaTotalPaginas)
        completar();
    while (m_prontas <= indice && passo()) { }
    return indice >= 0 && indice < m_prontas;
}

bool DocumentoRelatorio::avancar(int ms)
{
    QElapsedTimer t;
    t.start();
    // The clock is read once per batch of up to 64 steps, so a call may run somewhat past ms. The
    // result tells whether the layout has ended; call again while it is false.
    while (!m_fim && t.elapsed() < ms)
        for (int i = 0; i < 64 && passo(); ++i) { }
    return m_fim;
}

void DocumentoRelatorio::completar()
{
    while (passo()) { }
}

int DocumentoRelatorio::totalPaginas()
{
    completar();
    return m_prontas;
}

bool DocumentoRelatorio::existeLinha(int conjunto, int linha) const
{
    DataSet *ds = m_conjuntos.value(conjunto);
    if (!ds || !ds->active() || linha < 0)
        return false;
    // Rows are fetched in blocks of at least 256, or more when the wanted row lies further ahead.
    // A fetch that adds no rows ends the loop, which would otherwise never stop.
    while (linha >= ds->fetchedCount()) {
        if (ds->allFetched())
            return false;
        const int antes = ds->fetchedCount();
        ds->fetchMore(std::max(256, linha + 1 - antes));
        if (ds->fetchedCount() == antes)
            return false;
    }
    return true;
}

// Does one unit of layout: opens the first page, places one data row with the headers and footers
// due before it, or closes a section. m_fase, m_secao and m_linhaSecao keep the place between
// calls. The step that places the summary already returns false, after setting m_fim.
bool DocumentoRelatorio::passo()
{
    const Modelo &m = *m_modelo;
    switch (m_fase) {
    case Fase::Inicio:
        abrirPagina();
        m_fase = Fase::Secoes;
        return true;
    case Fase::Secoes: {
        if (m_secao >= m.secoes.size()) {
            m_fase = Fase::Resumo;
            return true;
        }
        const Secao &s = m.secoes.at(m_secao);
        const int r = m_linhaSecao;
        const int grupos = int(s.cabecalhosGrupo.size());
        if (!existeLinha(s.conjunto, r)) {
            // A section that had no rows prints neither header nor footers. For the others
            // m_linhas still points at the last row, so the footers read that row.
            if (m_secaoIniciada) {
                for (int g = grupos - 1; g >= 0; --g)
                    if (s.rodapesGrupo.at(g) >= 0)
                        colocar(s.rodapesGrupo.at(g));
                if (s.rodape >= 0)
                    colocar(s.rodape);
            }
            ++m_secao;
            m_linhaSecao = 0;
            m_secaoIniciada = false;
            return true;
        }
        const qreal alturaDados = m.bandas.at(s.dados).altura;
        DataSet *ds = m_conjuntos.at(s.conjunto);
        // The keys of the coming row are read before m_linhas moves, since the footers of the
        // groups that end must still see the previous row. A group without a column gets an empty
        // key, which never changes, so it spans the whole section.
        QVector<QVariant> chaves(grupos);
        for (int g = 0; g < grupos; ++g) {
            const int col = m.bandas.at(s.cabecalhosGrupo.at(g)).colunaGrupo;
            chaves[g] = col >= 0 ? ds->rowValue(r, col) : QVariant();
        }
        int primeiroGrupo = 0;
        if (!m_secaoIniciada) {
            // The totals of the section start from zero and the first row becomes current before
            // the section header is placed, so the header can show that row's fields.
            m_secaoIniciada = true;
            for (const int id : m_agregadosPorSecao.at(m_secao))
                if (m.agregados.at(id).escopo == Escopo::Dados)
                    m_acumuladores[size_t(id)].zerar();
            m_linhas[s.conjunto] = r;
            m_numeroLinha = r + 1;
            // The header asks for room for the first group header and one data row below it, so
            // that it is not left alone at the foot of a page.
            if (s.cabecalho >= 0)
                colocar(s.cabecalho, alturaDados + (grupos > 0 ? m.bandas.at(s.cabecalhosGrupo.first()).altura : 0));
        } else {
            // primeiroGrupo is the outermost level whose key changed, and grupos when none did.
            // With two levels, going from (A, 1) to (A, 2) gives 1 and restarts just the inner
            // group; going to (B, 2) gives 0 and restarts both, even though the inner key is the
            // same.
            primeiroGrupo = grupos;
            for (int g = 0; g < grupos; ++g)
                if (comparar(chaves.at(g), m_chaves.at(g)) != 0 || chaves.at(g).isNull() != m_chaves.at(g).isNull()) {
                    primeiroGrupo = g;
                    break;
                }
            // Footers of the groups that end, innermost first, over the last row.
            for (int g = grupos - 1; g >= primeiroGrupo; --g)
                if (s.rodapesGrupo.at(g) >= 0)
                    colocar(s.rodapesGrupo.at(g));
        }
        // The row moves on only now, after the footers that needed the old one and before the
        // headers that show the new one.
        m_linhas[s.conjunto] = r;
        m_numeroLinha = r + 1;
        m_chaves = chaves;
        for (int g = primeiroGrupo; g < grupos; ++g) {
            for (const int id : m_agregadosPorSecao.at(m_secao)) {
                const Agregado &a = m.agregados.at(id);
                // Opening a group at level g also clears the totals of the levels inside it. This
                // must come after the footers, which print those totals.
                if (a.escopo == Escopo::Grupo && a.nivel >= g)
                    m_acumuladores[size_t(id)].zerar();
            }
            colocar(s.cabecalhosGrupo.at(g), alturaDados);
        }
        // The row number is passed along so that colocar() adds it to the totals itself, once it
        // knows which page the row lands on.
        colocar(s.dados, 0, r);
        ++m_linhaSecao;
        return true;
    }
    case Fase::Resumo:
        if (m.resumo >= 0)
            colocar(m.resumo);
        // The last page is closed here, not by a break. As the first step always opens a page, a
        // report without data still has one.
        fecharPagina();
        m_fase = Fase::Fim;
        m_fim = true;
        return false;
    case Fase::Fim:
        return false;
    }
    return false;
}

void DocumentoRelatorio::abrirPagina()
{
    const Modelo &m = *m_modelo;
    m_paginas.emplace_back();
    const bool primeira = m_paginas.size() == 1;
    m_y = 0;
    m_temCorpo = false;
    // Page totals restart before any band is placed, so the headers of the new page do not carry
    // values from the previous one.
    for (int id = 0; id < m.agregados.size(); ++id)
        if (m.agregados.at(id).escopo == Escopo::Pagina)
            m_acumuladores[size_t(id)].zerar();
    if (primeira && m.titulo_ >= 0) {
        colocar(m.titulo_);
        m_temCorpo = true;
    }
    if (m.cabecalhoPagina >= 0 && (!primeira || m.bandas.at(m.cabecalhoPagina).primeiraPagina))
        colocar(m.cabecalhoPagina);
    if (m.cabecalhoColunas >= 0)
        colocar(m.cabecalhoColunas);
    // A section running across the break repeats its headers where asked.
    if (!primeira && m_fase == Fase::Secoes && m_secaoIniciada && m_secao < m.secoes.size()) {
        const Secao &s = m.secoes.at(m_secao);
        // Repeated headers do not count as content. With the flag restored, a band that starts a
        // new page and does not fit below them is still placed there, not pushed on to yet another
        // page.
        const bool corpo = m_temCorpo;
        if (s.cabecalho >= 0 && m.bandas.at(s.cabecalho).repetir)
            colocar(s.cabecalho);
        for (const int g : s.cabecalhosGrupo)
            if (m.bandas.at(g).repetir)
                colocar(g);
        m_temCorpo = corpo;
    }
}

void DocumentoRelatorio::fecharPagina()
{
    const Modelo &m = *m_modelo;
    if (m.rodapePagina >= 0) {
        const Banda &b = m.bandas.at(m.rodapePagina);
        if (m_paginas.size() > 1 || b.primeiraPagina) {
            // The footer is placed at a fixed position from the bottom, whatever the body's
            // height. colocar() neither breaks the page nor advances m_y for it.
            m_y = m.areaMm().height() - b.altura;
            const bool corpo = m_temCorpo;
            colocar(m.rodapePagina);
            m_temCorpo = corpo;
        }
    }
    // Counted only after the footer is in place, because garantirPagina() treats a counted page as
    // ready to paint.
    ++m_prontas;
}

void DocumentoRelatorio::quebrar()
{
    // Closing comes first so that the page footer records its totals before abrirPagina() clears
    // them.
    fecharPagina();
    abrirPagina();
}

void DocumentoRelatorio::gravarValores(const Banda &b, QVector<QVariant> &destino) const
{
    // Appends without clearing, in the order of b.agregados; avaliar() relies on that order when
    // it looks a value up by agregadoLocal.
    for (const int id : b.agregados)
        destino << valorAgregado(id);
}

DocumentoRelatorio::Contexto DocumentoRelatorio::contextoAtual(const QVector<QVariant> &valores) const
{
    // The context holds pointers, not copies: valores must outlive it, and it follows m_linhas as
    // that changes. Use it at once; placed bands keep their own copy of the rows.
    return Contexto{m_linhas.constData(), m_numeroLinha, valores.constData(), int(m_paginas.size()) - 1};
}

// Places a band at m_y on the current page, breaking the page first when needed. manterComProxima
// is extra height that must also fit below the band, and acumularLinha, when not negative, is the
// row to add to the section's totals. Page headers, column headers and page footers never cause a
// break.
void DocumentoRelatorio::colocar(int indiceBanda, qreal manterComProxima, int acumularLinha)
{
    const Modelo &m = *m_modelo;
    const Banda &b = m.bandas.at(indiceBanda);
    const bool rodape = b.tipo == TipoBanda::RodapePagina;
    const bool corpo = !(rodape || b.tipo == TipoBanda::CabecalhoPagina || b.tipo == TipoBanda::CabecalhoColunas);
    if (corpo && b.novaPagina && m_temCorpo)
        quebrar();

    qreal altura = b.altura;
    if (b.esticar) {
        QVector<QVariant> valores;
        gravarValores(b, valores);
        altura = alturaBanda(b, contextoAtual(valores));
    }
    if (corpo) {
        // The usable height leaves out the footer when this page prints one. With 277 mm of area
        // and a 10 mm footer the limit is 267: at 260, a 6 mm header that wants 5 mm below it
        // reaches 271 and moves on, though it would fit alone. The tiny tolerance absorbs rounding
        // in the summed heights.
        qreal limite = m.areaMm().height();
        if (m.rodapePagina >= 0 && (m_paginas.size() > 1 || m.bandas.at(m.rodapePagina).primeiraPagina))
            limite -= m.bandas.at(m.rodapePagina).altura;
        // A band that does not fit goes to the next page, unless the page
        // holds nothing else yet: then it is cut at the page's foot.
        if (m_y + altura + manterComProxima > limite + 1e-6 && m_temCorpo)
            quebrar();
        m_temCorpo = true;
    }
    // Adding the row after any break counts it in the page where it is printed. Adding it before
    // the values are recorded makes a running total in the data band include its own row.
    if (acumularLinha >= 0)
        acumular(m_secao, acumularLinha);

    Pagina &pg = m_paginas.back();
    // Positions in ctx and valores are kept as offsets because both arrays go on growing. Each
    // band adds one row number per dataset followed by the line number; desenharBanda() reads them
    // back in that layout.
    Colocada c{indiceBanda, float(m_y), float(altura), int(pg.ctx.size()), int(pg.valores.size())};
    pg.ctx.insert(pg.ctx.end(), m_linhas.cbegin(), m_linhas.cend());
    pg.ctx.push_back(m_numeroLinha);
    gravarValores(b, pg.valores);
    if (b.esticar && !b.agregados.isEmpty()) {
        // Measured before a page break may have reset page totals: measure again.
        const QVector<QVariant> valores = pg.valores.mid(c.val);
        c.altura = float(alturaBanda(b, contextoAtual(valores)));
    }
    pg.bandas.push_back(c);
    if (!rodape)
        m_y += c.altura;
}

void DocumentoRelatorio::acumular(int secao, int linha)
{
    const Modelo &m = *m_modelo;
    for (const int id : m_agregadosPorSecao.at(secao)) {
        const Agregado &a = m.agregados.at(id);
        Acumulador &ac = m_acumuladores[size_t(id)];
        // A count takes every row, even when its field is null. The other functions skip nulls, so
        // n is the number of values and an average is not pulled down by empty fields.
        if (a.funcao == Funcao::Contagem) {
            ++ac.n;
            continue;
        }
        const QVariant v = m_conjuntos.at(a.conjunto)->rowValue(linha, a.coluna);
        if (v.isNull() || !v.isValid())
            continue;
        ++ac.n;
        switch (m_tiposAgregado.at(id)) {
        case TipoValor::Dinheiro:
            ac.soma += v.value<Money>();
            break;
        case TipoValor::Inteiro:
            ac.somaInteira += v.toLongLong();
            break;
        case TipoValor::Real:
            ac.somaReal += v.toDouble();
            break;
        case TipoValor::Outro:
            break;
        }
        // A null minimum or maximum means no value has been seen yet, so the first one is taken as
        // it is.
        if (a.funcao == Funcao::Minimo && (ac.minimo.isNull() || comparar(v, ac.minimo) < 0))
            ac.minimo = v;
        if (a.funcao == Funcao::Maximo && (ac.maximo.isNull() || comparar(v, ac.maximo) > 0))
            ac.maximo = v;
    }
}

QVariant DocumentoRelatorio::valorAgregado(int id) const
{
    const Agregado &a = m_modelo->agregados.at(id);
    const Acumulador &ac = m_acumuladores.at(size_t(id));
    const TipoValor tipo = m_tiposAgregado.at(id);
    switch (a.funcao) {
    case Funcao::Contagem:
        return ac.n;
    case Funcao::Soma:
        if (tipo == TipoValor::Dinheiro)
            return QVariant::fromValue(ac.soma);
        if (tipo == TipoValor::Real)
            return ac.somaReal;
        return ac.somaInteira;
    case Funcao::Media:
        // An average over no values is null and prints as nothing, as minimum and maximum do; a
        // sum over no values is zero.
        if (ac.n == 0)
            return {};
        if (tipo == TipoValor::Dinheiro)
            return QVariant::fromValue(ac.soma / ac.n);
        return (tipo == TipoValor::Real ? ac.somaReal : double(ac.somaInteira)) / double(ac.n);
    case Funcao::Minimo:
        return ac.minimo;
    case Funcao::Maximo:
        return ac.maximo;
    }
    return {};
}

qreal DocumentoRelatorio::medirTexto(const Objeto &o, const QString &texto) const
{
    if (texto.isEmpty())
        return 0;
    const QFontMetricsF fm(o.fontePx, dispositivoReferencia());
    const qreal mmParaPx = DpiReferencia / 25.4;
    // The width is what remains inside the padding on both sides, at least one pixel, converted
    // from millimetres. The rectangle is practically endless in height so that the text is
    // measured whole, and the padding is added back to the result.
    const qreal largura = std::max<qreal>(1, (o.ret.width() - 2 * o.recuo) * mmParaPx);
    const int flags = int(o.alinhamento) | quebra(o, 0);
    const QRectF r = fm.boundingRect(QRectF(0, 0, largura, 1e7), flags, texto);
    return r.height() / mmParaPx + 2 * o.recuo;
}

// Gives each object's rectangle in millimetres relative to the band, and the band's height when
// altura is not null. Layout and painting both call it; since painting passes the recorded
// context, it arrives at the same growth.
QVector<QRectF> DocumentoRelatorio::geometria(const Banda &b, const Contexto &c, qreal *altura) const
{
    QVector<QRectF> rets;
    rets.reserve(b.objetos.size());
    for (const Objeto &o : b.objetos)
        rets << o.ret;
    if (!b.esticar || !b.temEsticavel) {
        if (altura)
            *altura = b.altura;
        return rets;
    }
    // Stretching texts grow to fit; objects below them move down as much.
    QVector<qreal> cresce(b.objetos.size(), 0);
    for (int i = 0; i < b.objetos.size(); ++i) {
        const Objeto &o = b.objetos.at(i);
        if (o.tipo == Objeto::Tipo::Texto && o.esticar)
            cresce[i] = std::max<qreal>(0, medirTexto(o, avaliar(b, o.conteudo, c)) - o.ret.height());
    }
    qreal fundoOriginal = 0, fundoNovo = 0;
    for (int j = 0; j < b.objetos.size(); ++j) {
        const QRectF &rj = b.objetos.at(j).ret;
        qreal desce = 0;
        // An object moves down by the largest growth above it, not by the sum: under two texts
        // side by side that grow 5 and 8 mm it moves 8. Only objects that end at or above its top
        // count, with 0.01 mm of tolerance.
        for (int i = 0; i < b.objetos.size(); ++i)
            if (i != j && cresce.at(i) > 0 && b.objetos.at(i).ret.bottom() <= rj.top() + 0.01)
                desce = std::max(desce, cresce.at(i));
        QRectF r = rj.normalized().translated(0, desce);
        // A line keeps its two end points as drawn, because normalizing a rectangle of negative
        // height would flip the slope.
        if (b.objetos.at(j).tipo == Objeto::Tipo::Linha)
            r = QRectF(rj.topLeft() + QPointF(0, desce), rj.bottomRight() + QPointF(0, desce));
        r.setHeight(r.height() + cresce.at(j));
        rets[j] = r;
        fundoOriginal = std::max(fundoOriginal, rj.normalized().bottom());
        fundoNovo = std::max(fundoNovo, r.normalized().bottom());
    }
    if (altura)
        *altura = b.altura + std::max<qreal>(0, fundoNovo - fundoOriginal);
    return rets;
}

qreal DocumentoRelatorio::alturaBanda(const Banda &b, const Contexto &c) const
{
    qreal h = b.altura;
    geometria(b, c, &h);
    // A stretched band never outgrows the page.
    return std::min(h, m_modelo->areaMm().height());
}

// ---------------------------------------------------------------- values

QString DocumentoRelatorio::formatar(const QVariant &v, const Formato &f) const
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (f.tipo) {
    case Formato::Tipo::Nenhum:
        break;
    case Formato::Tipo::Moeda: {
        bool ok = false;
        const Money d = comoDinheiro(v, &ok);
        // Text that cannot be read as an amount is shown unchanged.
        return ok ? d.toBrl() : v.toString();
    }
    case Formato::Tipo::Numero: {
        if (v.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const Money d = Money::fromString(v.toString(), &ok);
            return ok ? formatarNumero(QVariant::fromValue(d), f) : v.toString();
        }
        return formatarNumero(v, f);
    }
    case Formato::Tipo::Data: {
        // Month and day names come out in Brazilian Portuguese whatever the language of the
        // machine.
        static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        switch (v.metaType().id()) {
        case QMetaType::QDate:
            return brasil.toString(v.toDate(), f.padrao);
        case QMetaType::QDateTime:
            return brasil.toString(v.toDateTime(), f.padrao);
        case QMetaType::QTime:
            return brasil.toString(v.toTime(), f.padrao);
        default:
            return v.toString();
        }
    }
    }
    // Only values without a format of their own get here, and their type decides how they look.
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toBrl();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double: {
        Formato duasCasas;
        duasCasas.casas = 2;
        duasCasas.milhar = true;
        return formatarNumero(v, duasCasas);
    }
    default:
        return v.toString();
    }
}

QString DocumentoRelatorio::textoAgregado(int id, const QVariant &v, const Formato &f) const
{
    const Agregado &a = m_modelo->agregados.at(id);
    // A format written in the template takes precedence. Counts never use the field's format,
    // since they are numbers of rows and not values of the field.
    if (f.tipo == Formato::Tipo::Nenhum && a.funcao != Funcao::Contagem && a.coluna >= 0 && !v.isNull()) {
        // Totals of money and dates read like their field (its display format).
        DataSet *ds = m_conjuntos.at(a.conjunto);
        if (ds && a.coluna < ds->fieldCount()) {
            const Field &campo = ds->field(a.coluna);
            const FieldType t = campo.dataType();
            if (t == FieldType::Money
                || ((t == FieldType::Date || t == FieldType::DateTime || t == FieldType::Time)
                    && a.funcao != Funcao::Media))
                return campo.displayText(campo.coerce(v));
        }
    }
    return formatar(v, f);
}

QString DocumentoRelatorio::avaliar(const Banda &b, const Expressao &e, const Contexto &c) const
{
    QString s;
    for (const Segmento &g : e.segmentos) {
        switch (g.tipo) {
        case Segmento::Tipo::Literal:
            s += g.texto;
            break;
        case Segmento::Tipo::Campo: {
            DataSet *ds = m_conjuntos.at(g.conjunto);
            // Rows come from the context, not from m_linhas, so a page painted after the layout
            // has moved on still shows its own rows. A missing dataset, column or row adds
            // nothing, and the literals around it stay.
            const int linha = c.linhas[g.conjunto];
            if (!ds || g.coluna < 0 || linha < 0 || linha >= ds->fetchedCount())
                break;
            const QVariant v = ds->rowValue(linha, g.coluna);
            if (v.isNull())
                break;
            s += g.formato.tipo == Formato::Tipo::Nenhum ? ds->field(g.coluna).displayText(v) : formatar(v, g.formato);
            break;
        }
        case Segmento::Tipo::Sistema:
            switch (g.sistema) {
            // The moment was taken once in the constructor, so every page shows the same date and
            // time.
            case Sistema::Data:
                s += formatar(m_agora.date(), g.formato);
                break;
            case Sistema::Hora:
                // With a format the full date and time is passed, so the pattern may include the
                // date too.
                s += formatar(
                    g.formato.tipo == Formato::Tipo::Nenhum ? QVariant(m_agora.time()) : QVariant(m_agora), g.formato);
                break;
            case Sistema::Pagina:
                s += formatar(c.pagina + 1, g.formato);
                break;
            case Sistema::Paginas:
                // Until the layout ends this is the number of pages opened so far, not the final
                // total.
                s += formatar(m_fim ? m_prontas : int(m_paginas.size()), g.formato);
                break;
            case Sistema::Linha:
                s += formatar(c.linha, g.formato);
                break;
            }
            break;
        case Segmento::Tipo::Agregado:
            // The values the band held when it was placed.
            if (c.valores && g.agregadoLocal < b.agregados.size())
                s += textoAgregado(b.agregados.at(g.agregadoLocal), c.valores[g.agregadoLocal], g.formato);
            break;
        }
    }
    return s;
}

// ---------------------------------------------------------------- painting

void DocumentoRelatorio::desenharPagina(QPainter &p, int indice)
{
    if (!garantirPagina(indice))
        return;
    // Painted at the reference resolution and scaled to the device.
    const qreal sx = DpiReferencia / 25.4;
    const qreal sy = DpiReferencia / 25.4;
    const Pagina &pg = m_paginas.at(size_t(indice));
    p.save();
    // Everything below is drawn in reference pixels and the scale takes it to the device, so text
    // set with a reference-size font keeps the proportions it was measured with.
    p.scale(p.device()->logicalDpiX() / qreal(DpiReferencia), p.device()->logicalDpiY() / qreal(DpiReferencia));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Colocada &c : pg.bandas)
        desenharBanda(p, c, pg, indice, sx, sy);
    p.restore();
}

void DocumentoRelatorio::desenharBanda(QPainter &p, const Colocada &c, const Pagina &pg, int indice, qreal sx, qreal sy)
{
    const Modelo &m = *m_modelo;
    const Banda &b = m.bandas.at(c.banda);
    const int n = int(m_linhas.size());
    // The line number sits right after the n row numbers, as colocar() stored them. This depends
    // on the number of datasets staying as the constructor set it.
    Contexto ctx{pg.ctx.data() + c.ctx, pg.ctx[size_t(c.ctx + n)], pg.valores.constData() + c.val, indice};
    const QVector<QRectF> rets = geometria(b, ctx, nullptr);
    const QPointF origem(m.margens.left(), m.margens.top() + c.y);
    for (int i = 0; i < b.objetos.size(); ++i) {
        QRectF r = rets.at(i).translated(origem);
        desenharObjeto(p, b, b.objetos.at(i), r, ctx, sx, sy);
    }
}

const QImage *DocumentoRelatorio::imagemDoCampo(const Objeto &o, const Contexto &c)
{
    DataSet *ds = m_conjuntos.value(o.conjuntoImagem);
    const int linha = c.linhas[o.conjuntoImagem];
    if (!ds || o.colunaImagem < 0 || linha < 0 || linha >= ds->fetchedCount())
        return nullptr;
    const QVariant v = ds->rowValue(linha, o.colunaImagem);
    const QByteArray bytes = v.metaType().id() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
    if (bytes.isEmpty())
        return nullptr;
    // The same picture (a logo on every row) is decoded once.
    const void *chave = bytes.constData();
    auto it = m_imagens.find(chave);
    if (it == m_imagens.end()) {
        if (m_imagens.size() >= 64) {
            // Photos of many rows: keep memory bounded.
            m_imagens.clear();
            m_imagensVivas.clear();
        }
        m_imagensVivas << bytes;
        it = m_imagens.insert(chave, QImage::fromData(bytes));
    }
    // Bytes that do not decode stay cached as a null image and give nullptr. The pointer leads
    // into the cache, so use it before the next call, which may clear or rearrange it.
    return it->isNull() ? nullptr : &*it;
}

void DocumentoRelatorio::desenharObjeto(
    QPainter &p, const Banda &b, const Objeto &o, const QRectF &mm, const Contexto &c, qreal sx, qreal sy)
{
    const auto px = [&](const QRectF &r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    const QRectF r = px(mm);
    const auto textoDe = [&](const Expressao &e) { return avaliar(b, e, c); };
    switch (o.tipo) {
    case Objeto::Tipo::Texto: {
        if (o.fundo.isValid())
            p.fillRect(r, o.fundo);
        const QString texto = textoDe(o.conteudo);
        if (!texto.isEmpty()) {
            p.setFont(o.fontePx);
            p.setPen(o.cor);
            const QRectF dentro = r.adjusted(o.recuo * sx, o.recuo * sy, -o.recuo * sx, -o.recuo * sy);
            p.drawText(dentro, int(o.alinhamento) | quebra(o, Qt::TextSingleLine), texto);
        }
        if (o.bordas) {
            // A pen of width 0 would be one device pixel at any scale; the small minimum keeps the
            // line's width tied to the page.
            QPen pen(o.corMoldura, std::max<qreal>(0.01, o.espessura * sx));
            // Square caps fill the corners where two sides of the frame meet.
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            if (o.bordas & Objeto::Esquerda)
                p.drawLine(r.topLeft(), r.bottomLeft());
            if (o.bordas & Objeto::Topo)
                p.drawLine(r.topLeft(), r.topRight());
            if (o.bordas & Objeto::Direita)
                p.drawLine(r.topRight(), r.bottomRight());
            if (o.bordas & Objeto::Base)
                p.drawLine(r.bottomLeft(), r.bottomRight());
        }
        break;
    }
    case Objeto::Tipo::Linha: {
        QPen pen(o.cor, std::max<qreal>(0.01, o.espessura * sx), o.estilo);
        p.setPen(pen);
        // Drawn from corner to corner, so a rectangle with negative height gives a line that rises
        // to the right.
        p.drawLine(QPointF(mm.left() * sx, mm.top() * sy), QPointF(mm.right() * sx, mm.bottom() * sy));
        break;
    }
    case Objeto::Tipo::Retangulo: {
        if (o.fundo.isValid())
            p.fillRect(r, o.fundo);
        // Unlike a line, a rectangle of zero thickness has no outline, just its fill.
        if (o.espessura > 0) {
            p.setPen(QPen(o.cor, o.espessura * sx, o.estilo));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        break;
    }
    case Objeto::Tipo::Imagem: {
        // A picture stored in the template takes precedence over the dataset's field.
        const QImage *img = o.imagemArquivo.isNull() ? imagemDoCampo(o, c) : &o.imagemArquivo;
        if (!img || img->isNull())
            break;
        QRectF alvo = r;
        if (o.ajuste != Objeto::Ajuste::Esticar) {
            // The original size follows the picture's own resolution: 300 pixels at 11811 dots per
            // metre are 25.4 mm. A picture without a resolution is fitted into the object with its
            // proportions kept.
            QSizeF tamanho;
            if (o.ajuste == Objeto::Ajuste::Original && img->dotsPerMeterX() > 0 && img->dotsPerMeterY() > 0)
                tamanho = QSizeF(img->width() * 1000.0 / img->dotsPerMeterX() * sx,
                    img->height() * 1000.0 / img->dotsPerMeterY() * sy);
            else
                tamanho = QSizeF(img->size()).scaled(r.size(), Qt::KeepAspectRatio);
            qreal x = r.left(), y = r.top();
            if (o.alinhamento & Qt::AlignHCenter)
                x += (r.width() - tamanho.width()) / 2;
            else if (o.alinhamento & Qt::AlignRight)
                x += r.width() - tamanho.width();
            if (o.alinhamento & Qt::AlignVCenter)
                y += (r.height() - tamanho.height()) / 2;
            else if (o.alinhamento & Qt::AlignBottom)
                y += r.height() - tamanho.height();
            alvo = QRectF(QPointF(x, y), tamanho);
        }
        p.save();
        // A picture at its original size may be larger than the object; clipping keeps it off its
        // neighbours.
        p.setClipRect(r);
        p.drawImage(alvo, *img);
        p.restore();
        break;
    }
    case Objeto::Tipo::Pizza:
        desenharPizza(p, o, r);
        break;
    case Objeto::Tipo::Barras: {
        const QString texto = textoDe(o.conteudo).trimmed();
        if (texto.isEmpty())
            break;
        if (o.barras == Objeto::Barras::Qr) {
            const barras::MatrizQr q = barras::qr(texto, o.nivelQr);
            if (q.largura == 0)
                break;
            // The symbol stays square and centred, with the shorter side of the object setting the
            // module size.
            const qreal lado = std::min(r.width(), r.height());
            const qreal modulo = lado / q.largura;
            const QPointF inicio(r.left() + (r.width() - lado) / 2, r.top() + (r.height() - lado) / 2);
            QPainterPath caminho;
            for (int y = 0; y < q.largura; ++y)
                for (int x = 0; x < q.largura;) {
                    if (!q.escuro(x, y)) {
                        ++x;
                        continue;
                    }
                    int fim = x;
                    // Adjacent dark modules in a row become one rectangle, which avoids fine gaps
                    // between them. Antialiasing is turned off below for the same reason, to keep
                    // the edges sharp.
                    while (fim < q.largura && q.escuro(fim, y))
                        ++fim;
                    caminho.addRect(
                        QRectF(inicio.x() + x * modulo, inicio.y() + y * modulo, (fim - x) * modulo, modulo));
                    x = fim;
                }
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(caminho, o.cor);
            p.restore();
            break;
        }
        const bool ean = o.barras == Objeto::Barras::Ean13;
        const std::vector<bool> modulos = ean ? barras::ean13(texto) : barras::code128(texto);
        // Text that the symbol cannot hold, such as an EAN-13 with a wrong check digit, draws
        // nothing, not even its caption.
        if (modulos.empty())
            break;
        qreal alturaBarras = r.height();
        const QString legenda = ean ? barras::ean13Texto(texto) : texto;
        const QFontMetricsF fm(o.fontePx, dispositivoReferencia());
        if (o.mostrarTexto)
            alturaBarras = std::max<qreal>(r.height() * 0.4, r.height() - fm.height());
        // The modules fill the object's whole width, so any quiet margin has to come from the
        // template around it: an EAN-13 that is 190 wide gets 2 per module.
        const qreal modulo = r.width() / qreal(modulos.size());
        QPainterPath caminho;
        for (size_t x = 0; x < modulos.size();) {
            if (!modulos[x]) {
                ++x;
                continue;
            }
            size_t fim = x;
            while (fim < modulos.size() && modulos[fim])
                ++fim;
            caminho.addRect(QRectF(r.left() + qreal(x) * modulo, r.top(), qreal(fim - x) * modulo, alturaBarras));
            x = fim;
        }
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(caminho, o.cor);
        p.restore();
        if (o.mostrarTexto) {
            p.setFont(o.fontePx);
            p.setPen(o.cor);
            p.drawText(QRectF(r.left(), r.top() + alturaBarras, r.width(), r.height() - alturaBarras),
                Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, legenda);
        }
        break;
    }
    }
}

QImage DocumentoRelatorio::imagemPagina(int indice, int dpi)
{
    const QSizeF mm = m_modelo->tamanhoMm();
    QImage img(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    // The resolution must be set before the painter starts, because desenharPagina() scales by it.
    // A page 210 mm wide at 96 dpi becomes 794 pixels. An index with no page gives a blank white
    // image.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    desenharPagina(p, indice);
    return img;
}

void DocumentoRelatorio::desenharTudo(
    QPagedPaintDevice &dispositivo, const std::function<bool(int, int)> &progresso, int primeira, int ultima)
{
    // The final page count is needed to limit the range. Pages count from 0, a negative ultima
    // means the last one, and progresso gets the pages done and the total of the range; returning
    // false stops after the current page.
    completar();
    primeira = std::max(0, primeira);
    ultima = ultima < 0 ? m_prontas - 1 : std::min(ultima, m_prontas - 1);
    QPainter p;
    if (!p.begin(&dispositivo))
        throw Exception(
            QStringLiteral("ERRO! Não foi possível iniciar a impressão do relatório \"%1\".").arg(m_modelo->arquivo));
    for (int i = primeira; i <= ultima; ++i) {
        if (i > primeira)
            dispositivo.newPage();
        desenharPagina(p, i);
        if (progresso && !progresso(i - primeira + 1, ultima - primeira + 1))
            break;
    }
    p.end();
}

void DocumentoRelatorio::gravarPdf(
    const QString &arquivo, const QString &titulo, const std::function<bool(int, int)> &progresso)
{
    QPdfWriter pdf(arquivo);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("Brenvaldor"));
    // With the writer at the reference resolution, the scale in desenharPagina() is 1.
    pdf.setResolution(DpiReferencia);
    // The page size has to be set before desenharTudo() begins painting, since that opens the
    // first page.
    pdf.setPageLayout(layoutPagina());
    completar(); // database errors while fetching rows keep their own message
    try {
        desenharTudo(pdf, progresso);
    } catch (const Exception &) {
        // Whatever fails while painting is reported as a failure to write the file, with the
        // file's name.
        throw Exception(QStringLiteral("ERRO! Não foi possível gravar o arquivo PDF \"%1\".").arg(arquivo));
    }
}

void DocumentoRelatorio::desenharPizza(QPainter &p, const Objeto &o, const QRectF &r)
{
    DataSet *ds = m_conjuntos.value(o.conjuntoPizza);
    if (!ds || o.colunaRotulo < 0 || o.colunaValor < 0)
        return;
    // Every row of the dataset, in its order: one slice each.
    auto *serie = new QPieSeries;
    // existeLinha() fetches further rows as the loop reaches them, so the chart covers the dataset
    // to its end, independent of the row being printed.
    for (int linha = 0; existeLinha(o.conjuntoPizza, linha); ++linha) {
        const QString rotulo = ds->rowValue(linha, o.colunaRotulo).toString();
        const qreal valor = ds->rowValue(linha, o.colunaValor).toDouble();
        QPieSlice *fatia = serie->append(QStringLiteral("%1 (%2)").arg(rotulo, QLocale().toString(valor)), valor);
        fatia->setLabelVisible(true);
    }
    // Drawn off-screen at a fixed size and scaled into the object's place,
    // so the chart looks the same in the preview, the PDF and on paper.
    QChart grafico;
    // The chart takes ownership of the series here, and the series owns its slices, so neither is
    // deleted by hand.
    grafico.addSeries(serie);
    grafico.legend()->setAlignment(Qt::AlignBottom);
    grafico.setBackgroundVisible(false);
    grafico.setAnimationOptions(QChart::NoAnimation);
    // The height follows the object's proportions so that scaling does not distort the chart: an
    // object of 300 by 200 gives 900 by 600. The minimum of 1 avoids dividing by zero.
    const QSizeF tamanho(900, 900 * r.height() / std::max<qreal>(1, r.width()));
    grafico.resize(tamanho);
    QGraphicsScene cena;
    cena.addItem(&grafico);
    cena.setSceneRect(QRectF(QPointF(0, 0), tamanho));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    cena.render(&p, r, cena.sceneRect());
    p.restore();
    // A scene deletes the items it still holds, and this chart lives on the stack, so it must be
    // taken out before the scene is destroyed.
    cena.removeItem(&grafico);
}
