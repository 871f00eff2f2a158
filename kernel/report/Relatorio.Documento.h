#pragma once
// A report laid out into pages over its datasets. Pages are laid out on
// demand, so the first page of a long report is ready at once, and painted
// with QPainter on any device: a preview picture, a printer, a PDF file.
#include "Money.h"
#include <QDateTime>
#include <QHash>
#include <QPageLayout>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class DataSet;
class QImage;
class QPagedPaintDevice;
class QPainter;

namespace relatorio {
struct Modelo;
struct Banda;
struct Objeto;
struct Expressao;
struct Formato;
} // namespace relatorio

class DocumentoRelatorio
{
public:
    // Datasets by slot of the template's dataset names; a null slot (name
    // not bound) reads as an empty dataset. Throws Exception when a field the
    // template names is missing from its bound dataset.
    DocumentoRelatorio(std::shared_ptr<const relatorio::Modelo> modelo, const QVector<DataSet *> &conjuntos);
    ~DocumentoRelatorio();
    DocumentoRelatorio(const DocumentoRelatorio &) = delete;
    DocumentoRelatorio &operator=(const DocumentoRelatorio &) = delete;

    const relatorio::Modelo &modelo() const { return *m_modelo; }
    QPageLayout layoutPagina() const;

    // Lays out until page `indice` (0-based) is complete; false when the
    // report has fewer pages.
    bool garantirPagina(int indice);
    // Lays out for about `ms` milliseconds; true once every page is known.
    bool avancar(int ms);
    void completar();
    bool completo() const { return m_fim; }
    int paginasProntas() const;
    int totalPaginas();

    // Paints a page with the painter's device as it is (the page's top-left
    // corner at the device's origin, the device's own resolution).
    void desenharPagina(QPainter &painter, int indice);
    // A page as a picture at the given resolution, on white.
    QImage imagemPagina(int indice, int dpi);
    // The pages primeira..ultima (0-based; -1: the last) onto a printer or
    // PDF writer laid out as layoutPagina(); `progresso(feitas, total)` may
    // return false to stop.
    void desenharTudo(QPagedPaintDevice &dispositivo, const std::function<bool(int, int)> &progresso = {},
        int primeira = 0, int ultima = -1);
    // Every page to a PDF file (Exception when it cannot be written).
    void gravarPdf(const QString &arquivo, const QString &titulo, const std::function<bool(int, int)> &progresso = {});

private:
    struct Colocada
    {
        int banda;
        float y;
        float altura;
        int ctx; // offset into the page's contexts
        int val; // offset into the page's aggregate values
    };
    struct Pagina
    {
        std::vector<Colocada> bandas;
        std::vector<int> ctx;
        QVector<QVariant> valores;
    };
    struct Acumulador
    {
        Money soma;
        qint64 somaInteira = 0;
        double somaReal = 0;
        qint64 n = 0;
        QVariant minimo, maximo;
        void zerar() { *this = Acumulador(); }
    };
    enum class TipoValor { Dinheiro, Inteiro, Real, Outro };
    struct Contexto
    {
        const int *linhas;
        int linha;
        const QVariant *valores;
        int pagina;
    };
    enum class Fase { Inicio, Secoes, Resumo, Fim };

    bool passo();
    void abrirPagina();
    void fecharPagina();
    void quebrar();
    void colocar(int banda, qreal manterComProxima = 0, int acumularLinha = -1);
    void acumular(int secao, int linha);
    QVariant valorAgregado(int id) const;
    qreal alturaBanda(const relatorio::Banda &b, const Contexto &c) const;
    QVector<QRectF> geometria(const relatorio::Banda &b, const Contexto &c, qreal *altura) const;
    qreal medirTexto(const relatorio::Objeto &o, const QString &texto) const;
    Contexto contextoAtual(const QVector<QVariant> &valores) const;
    void gravarValores(const relatorio::Banda &b, QVector<QVariant> &destino) const;
    bool existeLinha(int conjunto, int linha) const;

    QString avaliar(const relatorio::Banda &b, const relatorio::Expressao &e, const Contexto &c) const;
    QString formatar(const QVariant &v, const relatorio::Formato &f) const;
    QString textoAgregado(int id, const QVariant &v, const relatorio::Formato &f) const;
    void desenharBanda(QPainter &p, const Colocada &c, const Pagina &pg, int indice, qreal sx, qreal sy);
    void desenharObjeto(QPainter &p, const relatorio::Banda &b, const relatorio::Objeto &o, const QRectF &r,
        const Contexto &c, qreal sx, qreal sy);
    const QImage *imagemDoCampo(const relatorio::Objeto &o, const Contexto &c);
    void desenharPizza(QPainter &p, const relatorio::Objeto &o, const QRectF &r);

    std::shared_ptr<const relatorio::Modelo> m_modelo;
    QVector<QPointer<DataSet>> m_conjuntos;
    QDateTime m_agora;
    std::vector<Pagina> m_paginas;
    int m_prontas = 0;

    // Layout state.
    Fase m_fase = Fase::Inicio;
    bool m_fim = false;
    qreal m_y = 0;
    bool m_temCorpo = false;
    int m_secao = 0;
    int m_linhaSecao = 0;
    bool m_secaoIniciada = false;
    QVector<int> m_linhas; // current row of each dataset slot
    int m_numeroLinha = 0; // [LINHA]
    QVector<QVariant> m_chaves; // group keys of the running section
    std::vector<Acumulador> m_acumuladores;
    QVector<TipoValor> m_tiposAgregado;
    QVector<QVector<int>> m_agregadosPorSecao;

    // Painting caches.
    QHash<const void *, QImage> m_imagens;
    QVector<QByteArray> m_imagensVivas;
};
