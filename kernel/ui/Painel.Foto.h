#pragma once
#include <QString>
#include <QWidget>

class QImage;
class QLabel;
class QPushButton;
class QStackedWidget;
class TServicoFoto;

// A person's photo on a register window: the picture, the live camera view
// behind it (in front only while the camera runs) and the buttons to start
// the camera, take a still, load a picture file and clear the photo. The
// pending photo and whether it changed are kept by the panel's service.
class TPainelFoto : public QWidget
{
    Q_OBJECT
public:
    // The object names of the panel's parts, as each window calls them.
    struct Nomes
    {
        QString painel = QStringLiteral("pnlFoto");
        QString imagem = QStringLiteral("Image1");
        QString camera = QStringLiteral("dxCameraControl1");
        QString ativar = QStringLiteral("sbAtivarCamera");
        QString capturar = QStringLiteral("sbCapturarFoto");
        QString buscar = QStringLiteral("sbBuscarFoto");
        QString limpar = QStringLiteral("sbLimparImagem");
    };

    explicit TPainelFoto(QWidget *parent = nullptr);
    TPainelFoto(const Nomes &nomes, QWidget *parent = nullptr);

    TServicoFoto &servico() const { return *m_servico; }
    // Whether the live camera view is in front of the picture.
    bool cameraNaFrente() const;
    // Empties the picture (the pending photo is the service's).
    void limparImagem();
    // The camera goes back behind the picture and the pending photo is
    // dropped, so it never reaches another person: after a save, on
    // Cancelar, when the shown row changes.
    void largarFoto();
    // As largarFoto, the picture emptied too: a new person starts blank.
    void recomecar();
    // Shows a picture in a photo box, whole, as large as the box allows
    // (an empty picture empties it).
    static void mostrarEm(QLabel *caixa, const QImage &imagem);

    QLabel *Image1;
    QLabel *CameraView;
    QPushButton *sbAtivarCamera;
    QPushButton *sbCapturar;
    QPushButton *sbBuscarFoto;
    QPushButton *sbLimparImagem;

private:
    QStackedWidget *m_pilha;
    TServicoFoto *m_servico;
};
