/*
 * Keeps a file-local pointer to the most recently created holder, which atual() hands out, and
 * carries a picture from one label to another as a QImage.
 */
#include "Classe.Dados.Responsavel.Temporario.h"
#include <QLabel>
#include <QPixmap>

namespace {
TClasseDadosResponsavelTemporario *g_atual = nullptr;
}

TClasseDadosResponsavelTemporario::TClasseDadosResponsavelTemporario() { g_atual = this; }

TClasseDadosResponsavelTemporario::~TClasseDadosResponsavelTemporario()
{
    // A later holder may have replaced this one, and its registration must survive.
    if (g_atual == this)
        g_atual = nullptr;
}

TClasseDadosResponsavelTemporario *TClasseDadosResponsavelTemporario::atual() { return g_atual; }

void TClasseDadosResponsavelTemporario::getFoto(const QLabel *imagem)
{
    // A null label empties the stored picture.
    FImage = imagem ? imagem->pixmap().toImage() : QImage();
}

void TClasseDadosResponsavelTemporario::returnFoto(QLabel *imagem) const
{
    if (imagem)
        imagem->setPixmap(QPixmap::fromImage(FImage));
}
