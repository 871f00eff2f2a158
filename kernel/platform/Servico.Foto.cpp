#include "Servico.Foto.h"
#include "Camera.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Sinais.h"
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

TServicoFoto::TServicoFoto(QObject *parent) : QObject(parent) { }

TServicoFoto::~TServicoFoto()
{
    if (m_camera)
        m_camera->parar();
}

iCamera &TServicoFoto::camera()
{
    if (!m_camera) {
        m_camera = Cameras::criar();
        conectar(m_camera.get(), &iCamera::quadro, this, [this](const QImage &q) { emit quadro(q); });
        conectar(m_camera.get(), &iCamera::capturada, this, &TServicoFoto::capturada);
        conectar(m_camera.get(), &iCamera::erro, this, &TServicoFoto::falhou);
    }
    return *m_camera;
}

void TServicoFoto::iniciarCamera()
{
    iCamera &c = camera();
    if (c.dispositivos().isEmpty()) {
        Msg::warning(QStringLiteral("ATENÇÃO! Nenhuma câmera foi encontrada neste computador."));
        return;
    }
    // The view comes to the front at once, while the camera warms up; a
    // camera that refuses at once has said so already and stays behind.
    m_recusou = false;
    c.iniciar();
    if (!m_recusou)
        emit cameraNaFrente(true);
}

void TServicoFoto::falhou(const QString &texto)
{
    m_recusou = true;
    m_capturando = false;
    if (m_camera)
        m_camera->parar();
    emit cameraNaFrente(false);
    Msg::warning(QStringLiteral("ATENÇÃO! Não foi possível iniciar a câmera. ") + texto);
}

bool TServicoFoto::cameraAtiva() const { return m_camera && m_camera->ativa(); }

void TServicoFoto::capturar()
{
    if (!cameraAtiva() || m_capturando)
        return;
    m_capturando = true;
    m_camera->capturar();
}

void TServicoFoto::capturada(const QImage &imagem)
{
    if (!m_capturando)
        return;
    m_capturando = false;
    emit mostrar(imagem);
    enviarCameraParaTras();
    if (!imagem.isNull())
        definir(imagem);
}

void TServicoFoto::enviarCameraParaTras()
{
    m_capturando = false;
    if (m_camera)
        m_camera->parar();
    emit cameraNaFrente(false);
}

void TServicoFoto::buscarArquivo()
{
    enviarCameraParaTras();
    const QString arquivo = Dialogs::instance().openFileName(QStringLiteral("Selecionar foto"),
        QStringLiteral("Imagens JPEG (*.jpg *.jpeg);;Todas as imagens (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff)"));
    if (!arquivo.isEmpty())
        carregarArquivo(arquivo);
}

void TServicoFoto::carregarArquivo(const QString &arquivo)
{
    QImageReader leitor(arquivo);
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        throw Exception(QStringLiteral("ERRO! O arquivo \"%1\" não é uma imagem que o sistema consiga abrir: %2")
                            .arg(arquivo, leitor.errorString()));
    emit mostrar(imagem);
    definir(imagem);
}

void TServicoFoto::usar(const QImage &imagem)
{
    if (imagem.isNull())
        return;
    definir(imagem);
    emit mostrar(imagem);
}

void TServicoFoto::limpar()
{
    m_jpeg.clear();
    m_alterada = true;
    emit mostrar(QImage());
}

void TServicoFoto::descartar()
{
    m_jpeg.clear();
    m_alterada = false;
}

std::optional<QByteArray> TServicoFoto::paraGravar() const
{
    if (!m_alterada)
        return std::nullopt;
    return m_jpeg;
}

void TServicoFoto::definir(const QImage &imagem)
{
    m_jpeg = comoJpeg(imagem);
    m_alterada = true;
}

QByteArray TServicoFoto::comoJpeg(const QImage &imagem)
{
    QImage rgb = imagem;
    if (imagem.hasAlphaChannel()) {
        rgb = QImage(imagem.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        QPainter pintor(&rgb);
        pintor.drawImage(0, 0, imagem);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!rgb.save(&buffer, "JPG", QualidadeJpeg))
        throw Exception(QStringLiteral("ERRO! Não foi possível converter a imagem em JPEG."));
    return bytes;
}
