#pragma once
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <memory>
#include <optional>

class iCamera;

// The photo of a person being registered (staff, teachers, students,
// guardians): taken with the camera or loaded from a file, it waits here as
// a JPEG of quality 20 until the window saves it. The service also keeps
// whether the photo changed (taken, loaded or cleared) since it was last
// dropped, which decides whether the save writes the photo column at all:
// an untouched photo leaves the stored one as it is.
//
// What the window shows goes through signals: the picture (mostrar) and
// whether the live camera view is in front of it (cameraNaFrente, with the
// frames in quadro).
class TServicoFoto : public QObject
{
    Q_OBJECT
public:
    static constexpr int QualidadeJpeg = 20;

    explicit TServicoFoto(QObject *parent = nullptr);
    ~TServicoFoto() override;

    // Starts the camera and brings its view to the front. Without a camera,
    // or with one that will not start, a warning says so and nothing else
    // changes.
    void iniciarCamera();
    // Only while the camera runs: a still, shown in the picture; the camera
    // stops and its view goes behind; a still that is not empty becomes
    // the pending photo.
    void capturar();
    // Stops the camera (if it runs) and puts its view behind the picture.
    void enviarCameraParaTras();
    bool cameraAtiva() const;

    // The camera view goes behind; the user picks a picture file, which is
    // shown and becomes the pending photo (nothing when the dialog is
    // cancelled).
    void buscarArquivo();
    // Loads a picture file of any kind the program reads as the pending
    // photo. A file that is no picture raises an error naming it, and the
    // pending photo stays as it was.
    void carregarArquivo(const QString &arquivo);
    // A picture taken from elsewhere (another record's photo) becomes the
    // pending photo and is shown; an empty picture changes nothing.
    void usar(const QImage &imagem);
    // Empties the pending photo and the picture; the next save removes the
    // stored photo.
    void limpar();
    // Forgets the pending photo and the change (after a save, on a new or
    // another record): the next save keeps the stored photo.
    void descartar();

    // The pending photo's JPEG bytes (empty: none).
    const QByteArray &jpeg() const { return m_jpeg; }
    bool alterada() const { return m_alterada; }
    // What a save writes: the pending photo when it changed (empty bytes
    // remove the stored one), nothing otherwise.
    std::optional<QByteArray> paraGravar() const;

    // A picture as a JPEG of the photos' quality (transparent parts white).
    static QByteArray comoJpeg(const QImage &imagem);

signals:
    void mostrar(const QImage &imagem); // the picture to show (empty: none)
    void cameraNaFrente(bool frente);
    void quadro(const QImage &imagem); // a live frame while the camera runs

private:
    iCamera &camera();
    void capturada(const QImage &imagem);
    void falhou(const QString &texto);
    void definir(const QImage &imagem);

    std::unique_ptr<iCamera> m_camera;
    QByteArray m_jpeg;
    bool m_alterada = false;
    bool m_capturando = false;
    bool m_recusou = false; // the camera said it would not start
};
