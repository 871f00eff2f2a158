/*
 * Puts a toolbar over a scroll area whose label holds the current page as an image. Page moves
 * from the toolbar, the spin box and the keys go through irParaPagina, which has the document lay
 * out the wanted page, then redraws and refreshes the navigation. Meanwhile a timer lays out the
 * remaining pages in slices until the document is complete. The current page is kept as an index
 * from 0, while the spin box counts from 1.
 */
#include "Relatorio.Visualizar.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Relatorio.Documento.h"
#include "Relatorio.Modelo.h"
#include "Sinais.h"
#include "Tela.h"
#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// The document is held by reference, so it must outlive the dialog.
RelatorioVisualizacao::RelatorioVisualizacao(DocumentoRelatorio &documento, const QString &titulo, QWidget *pai)
    : QDialog(pai), m_documento(documento), m_titulo(titulo)
{
    setObjectName(QStringLiteral("RelatorioVisualizacao"));
    setWindowTitle(QStringLiteral("Visualizar: ") + titulo);
    resize(900, 1000);

    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tbVisualizar"));
    // The action is returned so that the four page buttons can be kept in members, which
    // atualizarNavegacao enables and disables.
    const auto acao = [&](const QString &nome, const QString &texto, const QString &dica, auto slot) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(nome);
        a->setToolTip(dica);
        conectar(a, &QAction::triggered, this, slot);
        return a;
    };
    acao(QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir o relatório (Ctrl+P)"),
        [this] { imprimir(); });
    acao(QStringLiteral("acExportarPdf"), QStringLiteral("Exportar PDF"),
        QStringLiteral("Salvar o relatório em um arquivo PDF"), [this] { exportarPdf(); });
    barra->addSeparator();
    m_primeira = acao(QStringLiteral("acPrimeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"),
        [this] { irParaPagina(0); });
    m_anterior = acao(QStringLiteral("acAnterior"), QStringLiteral("<"), QStringLiteral("Página anterior (Page Up)"),
        [this] { irParaPagina(m_pagina - 1); });
    m_numero = new QSpinBox(barra);
    m_numero->setObjectName(QStringLiteral("spPagina"));
    m_numero->setRange(1, 1);
    // Without this the box reports each digit typed, so entering 12 would first jump to page 1.
    m_numero->setKeyboardTracking(false);
    m_numero->setAccessibleName(QStringLiteral("Página"));
    barra->addWidget(m_numero);
    m_total = new QLabel(barra);
    m_total->setObjectName(QStringLiteral("lblTotalPaginas"));
    barra->addWidget(m_total);
    m_proxima = acao(QStringLiteral("acProxima"), QStringLiteral(">"), QStringLiteral("Próxima página (Page Down)"),
        [this] { irParaPagina(m_pagina + 1); });
    m_ultima = acao(QStringLiteral("acUltima"), QStringLiteral(">|"), QStringLiteral("Última página"), [this] {
        // The last page is known only once everything is laid out, so this comes before the count
        // is read.
        m_documento.completar();
        irParaPagina(m_documento.paginasProntas() - 1);
    });
    barra->addSeparator();
    acao(QStringLiteral("acAjustar"), QStringLiteral("Largura"), QStringLiteral("Ajustar à largura da janela"), [this] {
        m_zoom = 0;
        desenhar();
    });
    // The two factors are reciprocal: one step up and one down return to the same scale, unless a
    // limit cut one of them.
    acao(QStringLiteral("acAumentar"), QStringLiteral("+"), QStringLiteral("Aumentar"), [this] { zoom(1.25); });
    acao(QStringLiteral("acDiminuir"), QStringLiteral("-"), QStringLiteral("Diminuir"), [this] { zoom(0.8); });
    barra->addSeparator();
    acao(QStringLiteral("acFechar"), QStringLiteral("Fechar"), QStringLiteral("Fechar a visualização"),
        [this] { reject(); });
    conectar(m_numero, &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_pagina)
            irParaPagina(v - 1);
    });

    m_imagem = new QLabel;
    m_imagem->setObjectName(QStringLiteral("lblPagina"));
    m_imagem->setAlignment(Qt::AlignCenter);
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scPagina"));
    m_area->setAccessibleName(QStringLiteral("Página do relatório"));
    m_area->setWidget(m_imagem);
    // The label fills the viewport, which keeps a small page centred; a page larger than the
    // viewport still gets scroll bars.
    m_area->setWidgetResizable(true);
    m_area->setAlignment(Qt::AlignCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    // The viewport is watched rather than the dialog because its size also changes when scroll
    // bars come and go.
    m_area->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_area, 1);

    // The rest of the pages are laid out a little at a time while the window is idle.
    m_paginacao = new QTimer(this);
    m_paginacao->setInterval(0);
    conectar(m_paginacao, &QTimer::timeout, this, [this] {
        // A page that cannot be laid out stops the rest (one report, not a
        // box on every tick); the pages ready stay, and paging on retries.
        try {
            continuarPaginacao();
        } catch (...) {
            m_paginacao->stop();
            throw;
        }
    });

    // Page 0 has to be laid out before desenhar asks for its image; the timer then starts only if
    // pages remain.
    m_documento.garantirPagina(0);
    desenhar();
    atualizarNavegacao();
    if (!m_documento.completo())
        m_paginacao->start();
}

RelatorioVisualizacao::~RelatorioVisualizacao() = default;

// Runs one slice of layout, and a true result from avancar ends the timer. The navigation is
// refreshed after each slice, so the total and the spin box limit grow as pages arrive.
void RelatorioVisualizacao::continuarPaginacao()
{
    if (m_documento.avancar(30))
        m_paginacao->stop();
    atualizarNavegacao();
}

void RelatorioVisualizacao::atualizarNavegacao()
{
    const int prontas = std::max(1, m_documento.paginasProntas());
    const bool completo = m_documento.completo();
    // Changing the maximum or the value can emit valueChanged, which would lead back into
    // irParaPagina; the signals stay blocked for both.
    m_numero->blockSignals(true);
    // While layout is unfinished the box accepts one page beyond those ready: with 5 ready it goes
    // up to 6, and choosing 6 has that page laid out.
    m_numero->setMaximum(completo ? prontas : prontas + 1);
    m_numero->setValue(m_pagina + 1);
    m_numero->blockSignals(false);
    m_total->setText(completo ? QStringLiteral(" de %1 ").arg(prontas) : QStringLiteral(" de %1… ").arg(prontas));
    m_primeira->setEnabled(m_pagina > 0);
    m_anterior->setEnabled(m_pagina > 0);
    // Until the count is final there may be another page, so both stay enabled. In a complete
    // report of 5 pages they go off at index 4, since 4 + 1 < 5 is false.
    m_proxima->setEnabled(!completo || m_pagina + 1 < prontas);
    m_ultima->setEnabled(!completo || m_pagina + 1 < prontas);
}

// Takes any index, so callers can pass m_pagina - 1 or + 1 unchecked. A negative one becomes 0,
// and when garantirPagina returns false the last page ready is shown instead: Page Down on the
// last of 5 pages asks for index 5 and ends at 4 again.
void RelatorioVisualizacao::irParaPagina(int indice)
{
    if (indice < 0)
        indice = 0;
    if (!m_documento.garantirPagina(indice))
        indice = std::max(0, m_documento.paginasProntas() - 1);
    // Set before the two calls below, which both read it.
    m_pagina = indice;
    desenhar();
    atualizarNavegacao();
    m_area->verticalScrollBar()->setValue(0);
}

// Gives the resolution in logical pixels. A fixed zoom is relative to 96 dpi, so 1.25 gives 120.
// In width fit, an A4 portrait page (210 mm, about 8.27 inches) in a viewport 851 pixels wide
// gives (851 - 24) / 8.27, so 100. The clamp also covers a viewport narrower than the 24 pixels
// set aside.
int RelatorioVisualizacao::dpi() const
{
    if (m_zoom > 0)
        return std::max(10, qRound(96 * m_zoom));
    const qreal larguraPol = m_documento.modelo().tamanhoMm().width() / 25.4;
    const int disponivel = m_area->viewport()->width() - 24;
    return std::clamp(int(disponivel / larguraPol), 20, 400);
}

// Renders in device pixels and then marks the image with the same ratio, so the page keeps its
// logical size but stays sharp: 100 dpi on a screen with ratio 1.5 is drawn at 150.
void RelatorioVisualizacao::desenhar()
{
    const qreal razao = devicePixelRatioF();
    QImage img = m_documento.imagemPagina(m_pagina, qRound(dpi() * razao));
    img.setDevicePixelRatio(razao);
    m_imagem->setPixmap(QPixmap::fromImage(img));
}

void RelatorioVisualizacao::zoom(qreal fator)
{
    // Coming from width fit, the step starts from the scale now on screen: a fit at 120 dpi counts
    // as 1.25, and one step up gives 1.5625. From then on the zoom is fixed and resizing no longer
    // redraws. The limits correspond to 24 and 384 dpi.
    m_zoom = std::clamp((m_zoom > 0 ? m_zoom : dpi() / 96.0) * fator, 0.25, 4.0);
    desenhar();
}

bool RelatorioVisualizacao::eventFilter(QObject *objeto, QEvent *event)
{
    // Fitting the page's width follows the visible area's size.
    if (objeto == m_area->viewport() && event->type() == QEvent::Resize && m_zoom == 0)
        desenhar();
    // The event is passed on, not consumed, so the scroll area still handles its own resize.
    return QDialog::eventFilter(objeto, event);
}

void RelatorioVisualizacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_mostrada)
        return;
    // A dialog can be shown again after being hidden; the flag limits the fitting to the first
    // time.
    m_mostrada = true;
    Tela::encaixar(this, size());
}

void RelatorioVisualizacao::keyPressEvent(QKeyEvent *event)
{
    // The keys do what the toolbar does, and their errors stop here as the
    // toolbar's do.
    bool tratada = true;
    // If the handler throws, the assignment never happens and tratada stays true, so a key that
    // failed is not also passed to QDialog.
    Sinais::executar(this, [&] { tratada = teclaDeNavegacao(event); });
    if (!tratada)
        QDialog::keyPressEvent(event);
}

// Returns whether the key was used. Home, End and P count only with Ctrl; without it they break
// out to the false below and reach QDialog.
bool RelatorioVisualizacao::teclaDeNavegacao(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        irParaPagina(m_pagina + 1);
        return true;
    case Qt::Key_PageUp:
        irParaPagina(m_pagina - 1);
        return true;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            irParaPagina(0);
            return true;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            m_documento.completar();
            irParaPagina(m_documento.paginasProntas() - 1);
            return true;
        }
        break;
    case Qt::Key_P:
        if (event->modifiers() & Qt::ControlModifier) {
            imprimir();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

namespace {
// A progress window for long reports; false once the user cancels.
std::function<bool(int, int)> progresso(QProgressDialog &janela)
{
    // The window is captured by reference and must outlive the returned function. With a modal
    // window setValue processes pending events, so a click on Cancel is seen by the wasCanceled
    // that follows.
    return [&janela](int feitas, int total) {
        janela.setMaximum(total);
        janela.setValue(feitas);
        return !janela.wasCanceled();
    };
}
} // namespace

void RelatorioVisualizacao::exportarPdf()
{
    QString arquivo = Dialogs::instance().saveFileName(
        QStringLiteral("Exportar para PDF"), QStringLiteral("Arquivo PDF (*.pdf)"), m_titulo + QStringLiteral(".pdf"));
    if (arquivo.isEmpty())
        return;
    // "turmas" becomes "turmas.pdf"; a name that already has an extension is left as typed.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".pdf");
    QProgressDialog janela(QStringLiteral("Gerando o arquivo PDF..."), QStringLiteral("Cancelar"), 0, 0, this);
    janela.setWindowModality(Qt::WindowModal);
    janela.setMinimumDuration(500);
    m_documento.gravarPdf(arquivo, m_titulo, progresso(janela));
    // Writing the file may have laid out more pages, so the total shown is brought up to date.
    atualizarNavegacao();
}

void RelatorioVisualizacao::imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(m_titulo);
    impressora.setFullPage(true);
    impressora.setPageLayout(m_documento.layoutPagina());
    // The print dialog needs the final page count for its range, so all layout is finished before
    // it opens.
    m_documento.completar();
    QPrintDialog escolha(&impressora, this);
    escolha.setMinMax(1, m_documento.paginasProntas());
    if (escolha.exec() != QDialog::Accepted)
        return;
    const bool faixa = impressora.printRange() == QPrinter::PageRange;
    QProgressDialog janela(QStringLiteral("Imprimindo..."), QStringLiteral("Cancelar"), 0, 0, this);
    janela.setWindowModality(Qt::WindowModal);
    janela.setMinimumDuration(500);
    // The dialog counts pages from 1 and the document from 0: a choice of 2 to 4 is passed as 1 to
    // 3. Without a range, 0 and -1 stand for the whole report.
    m_documento.desenharTudo(
        impressora, progresso(janela), faixa ? impressora.fromPage() - 1 : 0, faixa ? impressora.toPage() - 1 : -1);
    atualizarNavegacao();
}
