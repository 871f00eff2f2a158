/*
 * Puts Qt Multimedia's default camera behind iCamera and hands out cameras through a replaceable
 * factory. iniciar() builds a camera and attaches it to the session, whose sink yields preview
 * frames and whose image capture yields stills, both passed on as signals. Failures take two
 * paths: a failed still does not stop the camera, while a camera error goes through parar() before
 * erro() is emitted.
 */
#include "Camera.h"
#include "Aplicacao.h"
#include "Errors.h"
#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The computer's default video input through Qt Multimedia: the session
// feeds a video sink (the preview's frames) and an image capture (stills).
class TCameraQt final : public iCamera
{
public:
    TCameraQt()
    {
        m_sessao.setImageCapture(&m_captura);
        m_sessao.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            if (frame.isValid())
                emit quadro(frame.toImage());
        });
        connect(&m_captura, &QImageCapture::imageCaptured, this,
            [this](int, const QImage &imagem) { emit capturada(imagem); });
        connect(&m_captura, &QImageCapture::errorOccurred, this, [this](int, QImageCapture::Error, const QString &t) {
            // The empty image goes out first, so whoever waits for the still has an answer before
            // the report, which may open a box.
            emit capturada(QImage());
            Aplicacao::report(
                this, Exception(QStringLiteral("ERRO! Não foi possível capturar a imagem da câmera. ") + t));
        });
    }
    ~TCameraQt() override { parar(); }

    QStringList dispositivos() const override
    {
        QStringList nomes;
        for (const QCameraDevice &d : QMediaDevices::videoInputs())
            nomes << d.description();
        return nomes;
    }

    void iniciar() override
    {
        if (m_camera && m_camera->isActive())
            return;
        // A camera that is held but inactive is replaced, not restarted, so the default input is
        // looked up again.
        m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
        // Connected before start(), so an error raised during it is heard too. parar() runs first
        // so that a listener of erro() finds ativa() false and can call iniciar() again.
        connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &texto) {
            parar();
            emit erro(texto);
        });
        m_sessao.setCamera(m_camera.get());
        m_camera->start();
    }

    void parar() override
    {
        // Already stopped: a second call, or the destructor's after a stop, does nothing.
        if (!m_camera)
            return;
        m_camera->stop();
        m_sessao.setCamera(nullptr);
        // Deleted later: parar() may run inside the camera's own signal.
        m_camera.release()->deleteLater();
    }

    bool ativa() const override { return m_camera && m_camera->isActive(); }

    void capturar() override
    {
        // A camera not ready for a still gives none, through errorOccurred.
        m_captura.capture();
    }

private:
    QMediaCaptureSession m_sessao;
    QImageCapture m_captura;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
};

std::function<std::unique_ptr<iCamera>()> &fabricaInstalada()
{
    static std::function<std::unique_ptr<iCamera>()> fabrica;
    return fabrica;
}

} // namespace

std::unique_ptr<iCamera> Cameras::criar()
{
    if (fabricaInstalada())
        return fabricaInstalada()();
    return std::make_unique<TCameraQt>();
}

void Cameras::instalar(std::function<std::unique_ptr<iCamera>()> fabrica) { fabricaInstalada() = std::move(fabrica); }
