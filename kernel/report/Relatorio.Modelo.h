#pragma once
// A report template as the engine holds it once the file is read: page
// set-up, bands in file order with their objects, and the expressions of
// their texts already split into pieces. Internal to the report engine.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace relatorio {

// Every page is laid out and painted in units of this resolution and
// scaled to the device, so a preview wraps texts exactly as the printout.
constexpr int DpiReferencia = 600;

// How a value is written out. Nenhum keeps the dataset field's own display
// text (money "R$ 1.234,56", dates "dd/MM/yyyy").
struct Formato
{
    enum class Tipo { Nenhum, Moeda, Numero, Data };
    Tipo tipo = Tipo::Nenhum;
    // Numero: "#,##0.00", "000000", "0.0 %"...
    int casas = 0; // decimals
    int digitosMinimos = 1; // zero-padded integer part
    bool milhar = false; // "." between thousands
    QString prefixo, sufixo;
    // Data: a date/time pattern ("dd/MM/yyyy", "MMMM 'de' yyyy", "hh:mm").
    QString padrao;
};

enum class Sistema { Data, Hora, Pagina, Paginas, Linha };
enum class Funcao { Soma, Contagem, Media, Minimo, Maximo };
enum class Escopo { Grupo, Pagina, Dados, Relatorio };

// One piece of a text: literal text, a field of a dataset's row, a system
// value or an aggregate.
struct Segmento
{
    enum class Tipo { Literal, Campo, Sistema, Agregado };
    Tipo tipo = Tipo::Literal;
    QString texto; // Literal
    int conjunto = -1; // Campo: dataset slot
    QString campo; // Campo: field name
    mutable int coluna = -1; // Campo: column in the bound dataset (set per render)
    Sistema sistema = Sistema::Data;
    int agregadoLocal = -1; // Agregado: index among the band's aggregates
    Formato formato;
};

struct Expressao
{
    QVector<Segmento> segmentos;
    bool vazia() const { return segmentos.isEmpty(); }
    bool constante() const
    {
        return segmentos.size() <= 1 && (segmentos.isEmpty() || segmentos.first().tipo == Segmento::Tipo::Literal);
    }
};

struct Objeto
{
    enum class Tipo { Texto, Linha, Retangulo, Imagem, Barras, Pizza };
    enum class Barras { Ean13, Code128, Qr };
    enum class Ajuste { Proporcional, Esticar, Original };
    enum Borda { Esquerda = 1, Topo = 2, Direita = 4, Base = 8, Todas = 15 };

    Tipo tipo = Tipo::Texto;
    int linhaArquivo = 0;
    QRectF ret; // mm, relative to the band; a line runs from topLeft to bottomRight
    Expressao conteudo; // text, barcode contents
    QFont fonte;
    QFont fontePx; // the same at its pixel size at DpiReferencia
    QColor cor = Qt::black;
    QColor fundo; // invalid: transparent
    QColor corMoldura = Qt::black;
    int alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool quebrar = true;
    bool quebrarPalavra = false; // a word longer than the line breaks anywhere (codes)
    bool esticar = false;
    int bordas = 0;
    qreal espessura = 0.2; // mm
    Qt::PenStyle estilo = Qt::SolidLine;
    qreal recuo = 0.5; // mm of inner space on each side
    // Imagem
    int conjuntoImagem = -1;
    QString campoImagem;
    mutable int colunaImagem = -1;
    QImage imagemArquivo;
    Ajuste ajuste = Ajuste::Proporcional;
    // Barras
    Barras barras = Barras::Code128;
    bool mostrarTexto = false;
    int nivelQr = 1; // L, M, Q, H = 0..3
    // Pizza: one slice per row of the dataset, in its order
    int conjuntoPizza = -1;
    QString campoRotulo;
    QString campoValor;
    mutable int colunaRotulo = -1;
    mutable int colunaValor = -1;
};

enum class TipoBanda {
    Titulo,
    CabecalhoPagina,
    CabecalhoColunas,
    CabecalhoDados,
    CabecalhoGrupo,
    Dados,
    RodapeGrupo,
    RodapeDados,
    Resumo,
    RodapePagina
};

struct Agregado
{
    Funcao funcao = Funcao::Soma;
    int conjunto = -1; // dataset whose rows are counted
    QString campo; // empty for a count
    mutable int coluna = -1;
    Escopo escopo = Escopo::Relatorio;
    int secao = -1; // Grupo and Dados: the section
    int nivel = -1; // Grupo: group level in the section
};

struct Banda
{
    TipoBanda tipo = TipoBanda::Dados;
    int linhaArquivo = 0;
    qreal altura = 0; // mm
    bool esticar = false;
    bool novaPagina = false;
    bool repetir = false;
    bool primeiraPagina = true;
    int conjunto = -1; // Dados: the dataset it runs over
    QString campoGrupo; // CabecalhoGrupo: the field whose change starts a group
    mutable int colunaGrupo = -1;
    int secao = -1; // bands of a section
    int nivel = -1; // group bands: level, outermost 0
    QVector<Objeto> objetos;
    QVector<int> agregados; // aggregate ids, in the order the texts use them
    bool temEsticavel = false;
};

// One master band with its header, groups and footers.
struct Secao
{
    int conjunto = -1;
    int cabecalho = -1; // CabecalhoDados
    QVector<int> cabecalhosGrupo; // outermost first
    QVector<int> rodapesGrupo; // same levels; -1 when a level has no footer
    int dados = -1;
    int rodape = -1; // RodapeDados
};

struct Modelo
{
    QString arquivo; // where it came from, for messages
    QString pasta; // folder of relative image files
    QString titulo;
    QPageSize pagina = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{10, 10, 10, 10}; // mm
    QFont fontePadrao;
    QStringList conjuntos; // dataset names the template refers to
    QVector<Banda> bandas;
    QVector<Secao> secoes;
    QVector<Agregado> agregados;
    int titulo_ = -1, cabecalhoPagina = -1, cabecalhoColunas = -1, resumo = -1, rodapePagina = -1;
    bool usaTotalPaginas = false;

    QSizeF tamanhoMm() const; // paper in the chosen orientation
    QSizeF areaMm() const; // inside the margins
};

// Reads a template. Throws Exception naming the file (and line) when the
// file is missing, unreadable or malformed.
Modelo lerModelo(const QString &arquivo);
Modelo interpretarModelo(const QString &texto, const QString &origem, const QString &pasta);

} // namespace relatorio
