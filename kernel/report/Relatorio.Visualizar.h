#pragma once
#include <QDialog>

class DocumentoRelatorio;
class QAction;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTimer;

// The preview of a report: one page at a time, with page navigation, zoom,
// printing (printer chooser) and PDF export. It shows the first page as soon
// as that page is laid out and lays out the rest while the user looks.
class RelatorioVisualizacao : public QDialog
{
    Q_OBJECT
public:
    RelatorioVisualizacao(DocumentoRelatorio &documento, const QString &titulo, QWidget *pai = nullptr);
    ~RelatorioVisualizacao() override;

    int paginaAtual() const { return m_pagina; }
    void irParaPagina(int indice);
    // Saves the PDF to a file chosen in the save dialog.
    void exportarPdf();
    void imprimir();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    bool teclaDeNavegacao(QKeyEvent *event);
    void continuarPaginacao();
    void atualizarNavegacao();
    void desenhar();
    void zoom(qreal fator);
    int dpi() const;

    DocumentoRelatorio &m_documento;
    QString m_titulo;
    int m_pagina = 0;
    qreal m_zoom = 0; // 0: fit the page's width
    QScrollArea *m_area;
    QLabel *m_imagem;
    QSpinBox *m_numero;
    QLabel *m_total;
    QAction *m_anterior, *m_proxima, *m_primeira, *m_ultima;
    QTimer *m_paginacao;
    bool m_mostrada = false;
};
