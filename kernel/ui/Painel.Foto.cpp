/*
 * Shows a photo panel: two labels stacked in one fixed-size place, the still picture and the live
 * view, with four buttons under them. The buttons only call the service, which answers through
 * signals: mostrar paints Image1, quadro paints CameraView and cameraNaFrente picks which of the
 * two is in front. The panel keeps no copy of the photo or the camera state.
 */
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int Largura = 150;
constexpr int Altura = 180;
} // namespace

TPainelFoto::TPainelFoto(QWidget *parent) : TPainelFoto(Nomes(), parent) { }

TPainelFoto::TPainelFoto(const Nomes &nomes, QWidget *parent) : QWidget(parent), m_servico(new TServicoFoto(this))
{
    setObjectName(nomes.painel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pilha = new QStackedWidget(this);
    m_pilha->setFixedSize(Largura, Altura);
    m_pilha->setFrameShape(QFrame::StyledPanel);
    Image1 = new QLabel(m_pilha);
    Image1->setObjectName(nomes.imagem);
    Image1->setAlignment(Qt::AlignCenter);
    CameraView = new QLabel(m_pilha);
    CameraView->setObjectName(nomes.camera);
    CameraView->setAlignment(Qt::AlignCenter);
    CameraView->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
    m_pilha->addWidget(Image1);
    m_pilha->addWidget(CameraView);
    layout->addWidget(m_pilha, 0, Qt::AlignHCenter);

    auto *botoes = new QGridLayout;
    auto botao = [this](const QString &nome, const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setToolTip(dica);
        // A click leaves the keyboard focus in the field being edited, and Tab passes the buttons
        // by.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    sbAtivarCamera = botao(nomes.ativar, QStringLiteral("Câmera"), QStringLiteral("Ativar a câmera"));
    sbCapturar = botao(nomes.capturar, QStringLiteral("Capturar"), QStringLiteral("Capturar a imagem da câmera"));
    sbBuscarFoto = botao(nomes.buscar, QStringLiteral("Arquivo"), QStringLiteral("Buscar uma foto no computador"));
    sbLimparImagem = botao(nomes.limpar, QStringLiteral("Limpar"), QStringLiteral("Limpar a foto"));
    botoes->addWidget(sbAtivarCamera, 0, 0);
    botoes->addWidget(sbCapturar, 0, 1);
    botoes->addWidget(sbBuscarFoto, 1, 0);
    botoes->addWidget(sbLimparImagem, 1, 1);
    layout->addLayout(botoes);
    layout->addStretch();

    conectar(sbAtivarCamera, &QPushButton::clicked, this, [this] { m_servico->iniciarCamera(); });
    conectar(sbCapturar, &QPushButton::clicked, this, [this] { m_servico->capturar(); });
    conectar(sbBuscarFoto, &QPushButton::clicked, this, [this] { m_servico->buscarArquivo(); });
    conectar(sbLimparImagem, &QPushButton::clicked, this, [this] { m_servico->limpar(); });
    conectar(m_servico, &TServicoFoto::mostrar, this, [this](const QImage &imagem) { mostrarEm(Image1, imagem); });
    conectar(m_servico, &TServicoFoto::quadro, this, [this](const QImage &imagem) { mostrarEm(CameraView, imagem); });
    // The live view is emptied as it goes behind, so the last frame does not show when the camera
    // next comes to the front.
    conectar(m_servico, &TServicoFoto::cameraNaFrente, this, [this](bool frente) {
        if (!frente)
            CameraView->clear();
        m_pilha->setCurrentWidget(frente ? CameraView : Image1);
    });
}

// Read from the stack itself, so there is no separate flag to keep in step with it.
bool TPainelFoto::cameraNaFrente() const { return m_pilha->currentWidget() == CameraView; }

void TPainelFoto::limparImagem() { Image1->clear(); }

void TPainelFoto::largarFoto()
{
    m_servico->enviarCameraParaTras();
    m_servico->descartar();
}

void TPainelFoto::recomecar()
{
    // The picture is emptied last, so whatever mostrar may paint during largarFoto is wiped as
    // well.
    largarFoto();
    limparImagem();
}

void TPainelFoto::mostrarEm(QLabel *caixa, const QImage &imagem)
{
    if (!caixa)
        return;
    if (imagem.isNull()) {
        caixa->clear();
        return;
    }
    // A label without a size yet falls back to 150 by 180. The proportions are kept: a 640 by 480
    // picture is limited by the width and becomes 150 by 112. Smaller pictures are enlarged in the
    // same way.
    const QSize area = caixa->size().isEmpty() ? QSize(Largura, Altura) : caixa->size();
    caixa->setPixmap(QPixmap::fromImage(imagem.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
