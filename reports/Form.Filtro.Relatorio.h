#pragma once
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <utility>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame of the borderless filter dialogs a report opens before it
// narrows its list: a dark title bar with the caption and one button, which
// closes the dialog (reject), and below it the dialog's groups of labelled
// rows. The bar drags the dialog; the dialog opens centred on its report,
// at the size it was given or else at what its contents ask for.
class TFormFiltroRelatorio : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblTitulo = nullptr;

protected:
    // The title bar's button takes the given object name and caption.
    TFormFiltroRelatorio(const QString &nome, const QString &titulo, const QString &nomeBotao,
        const QString &textoBotao, QWidget *parent);

    QPushButton *botaoTitulo() const { return FBotaoTitulo; }
    QVBoxLayout *corpo() const { return FCorpo; }
    // A group box (untitled when `titulo` is empty) added below the others,
    // with its form layout.
    std::pair<QGroupBox *, QFormLayout *> grupo(const QString &titulo = {});
    void tamanhoAoAbrir(const QSize &tamanho) { FTamanho = tamanho; }

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    QVBoxLayout *FCorpo;
    QPushButton *FBotaoTitulo;
    QSize FTamanho;
    QPoint m_arrasto;
};
