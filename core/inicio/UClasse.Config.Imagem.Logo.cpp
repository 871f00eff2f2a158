/*
 * Keeps a picture in a settings table and shows it in a label. Saving encodes it in memory and
 * writes the first row; showing reads that row again and decodes it. Both use the one connection
 * the object owns.
 */
#include "UClasse.Config.Imagem.Logo.h"
#include "AppPaths.h"
#include "DataSet.h"
#include "Errors.h"
#include "UClasse.Fenwarel.h"
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {
const QString kTabela = QStringLiteral("config_img");
}

TConfigImagemLogo::TConfigImagemLogo() : FConexao(std::make_unique<TClasseConexaoConfig>())
{
    FConexao->Query(kTabela);
}

TConfigImagemLogo::~TConfigImagemLogo() = default;

std::shared_ptr<iConfigImagemLogo> TConfigImagemLogo::New() { return std::make_shared<TConfigImagemLogo>(); }

iConfigImagemLogo &TConfigImagemLogo::getImagemBD(QLabel &value)
{
    QImage imagem;
    try {
        FConexao->Query(kTabela);
        SqlDataSet &q = FConexao->retornarQuery();
        if (!q.isEmpty())
            imagem.loadFromData(q.fieldByName(QStringLiteral("img")).asBytes());
    } catch (const Exception &) {
        imagem = QImage(); // an unreadable row falls back to the file
    }
    // Null after an empty table, undecodable bytes or an Exception. If the file fails too, the
    // label gets a null pixmap.
    if (imagem.isNull())
        imagem.load(AppPaths::file(QStringLiteral("logo.png")));
    value.setPixmap(QPixmap::fromImage(imagem));
    return *this;
}

iConfigImagemLogo &TConfigImagemLogo::salvarImagemBd(const QImage &value)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    try {
        // A null picture makes save return false; thrown inside the try, this gets the same prefix
        // as a write error.
        if (!value.save(&buffer, "JPEG"))
            throw Exception(QStringLiteral("invalid picture"));
        FConexao->gravarPrimeiraLinha(kTabela, {{QStringLiteral("id"), 1}, {QStringLiteral("img"), jpeg}});
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("ERRO!. Não foi possível definir a logomarca. ") + e.message());
    }
    return *this;
}
