#pragma once
#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

// A camera as the photo windows use it: the video inputs present, one of
// them started, its live frames and one still taken on demand. The program
// uses the computer's camera (Qt Multimedia); tests install one that feeds
// frames of their own.
class iCamera : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~iCamera() override = default;

    // Names of the video inputs present now (empty: no camera).
    virtual QStringList dispositivos() const = 0;
    // Starts the default input. A camera that will not start says why
    // through erro(), at once or a moment later.
    virtual void iniciar() = 0;
    virtual void parar() = 0;
    virtual bool ativa() const = 0;
    // Takes a still; it arrives through capturada() (an empty image when the
    // camera gave none).
    virtual void capturar() = 0;

signals:
    void quadro(const QImage &imagem); // a live frame, for the preview
    void capturada(const QImage &imagem);
    void erro(const QString &texto); // the camera stopped or would not start
};

namespace Cameras {
// A new camera: the one a test installed, or the computer's.
std::unique_ptr<iCamera> criar();
// Replaces the cameras made from now on (tests); an empty function restores
// the computer's.
void instalar(std::function<std::unique_ptr<iCamera>()> fabrica);
} // namespace Cameras
