// The photo panel and its service, driven through the panel's buttons with
// picture files and a camera fed by the test.
#include "Aplicacao.h"
#include "Painel.Foto.h"
#include "Servico.Foto.h"
#include "TestSupport.h"
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first luminance quantizer of a JPEG: 40 for quality 20 and 2 for
// quality 95 with the standard tables; -1 when there is none.
int quantizadorDc(const QByteArray &jpeg)
{
    // The table starts with the two marker bytes, two length bytes and one byte for precision and
    // table number, so its first entry lies five bytes after the marker. The standard entry is 16:
    // quality 20 scales it by 250 percent, (16 * 250 + 50) / 100 = 40, and quality 95 by 10
    // percent, giving 2.
    const int dqt = int(jpeg.indexOf("\xFF\xDB"));
    return dqt < 0 || dqt + 5 >= jpeg.size() ? -1 : quint8(jpeg.at(dqt + 5));
}

// Only the outer ten pixels keep the given colour, since the dark blue block covers x 10 to 29 and
// y 10 to 39. Checks that sample a pixel to recognise the picture must therefore stay near a
// corner.
QImage retrato(QColor cor, QImage::Format formato = QImage::Format_RGB32)
{
    QImage img(40, 50, formato);
    img.fill(cor);
    QPainter p(&img);
    p.fillRect(10, 10, 20, 30, Qt::darkBlue);
    return img;
}

// Ends the whole run when the picture can't be written, because QVERIFY returns without a value
// and so can't be used in a function that returns a path.
QString gravar(const QTemporaryDir &dir, const QString &nome, const QImage &img, const char *formato, int q = -1)
{
    const QString caminho = dir.filePath(nome);
    if (!img.save(caminho, formato, q))
        qFatal("could not write %s", qPrintable(caminho));
    return caminho;
}

} // namespace

// Qt Test calls the private slots one by one, and a slot ending in _data fills the rows for the
// slot it is named after. The class has no fields, and each test builds its own panel and dialogs,
// so the order of the tests doesn't matter.
class TestFoto : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureFileBecomesAJpegOfQuality20_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<bool>("transparente");
        QTest::newRow("jpeg of quality 95") << "foto.jpg" << QByteArray("JPG") << false;
        // PNG carries the transparent row because the picture needs an alpha channel that survives
        // being written to disk.
        QTest::newRow("png with a transparent corner") << "foto.png" << QByteArray("PNG") << true;
        QTest::newRow("bmp") << "foto.bmp" << QByteArray("BMP") << false;
    }
    void everyPictureFileBecomesAJpegOfQuality20()
    {
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, formato);
        QFETCH(bool, transparente);
        QTemporaryDir dir;
        QImage origem = retrato(Qt::yellow, transparente ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // The pixel's colour channels are zero as well as its alpha, so merely dropping the alpha
        // would leave a black corner. It has to be blended with white.
        if (transparente)
            origem.setPixel(0, 0, qRgba(0, 0, 0, 0));
        // Saved at quality 95, the JPEG row starts with a quantizer of 2, so a file passed through
        // without being encoded again would fail the check for 40.
        const QString caminho = gravar(dir, arquivo, origem, formato.constData(), 95);
        ScriptedDialogs dialogs;
        dialogs.files << caminho;
        TPainelFoto painel;
        painel.resize(200, 300);

        QTest::mouseClick(painel.sbBuscarFoto, Qt::LeftButton);
        // value(0) gives an empty string when no dialog was opened, so the check fails with a
        // message instead of reading past the end of the list.
        QVERIFY2(dialogs.fileFilters.value(0).startsWith(QStringLiteral("Imagens JPEG (*.jpg *.jpeg)")),
            qPrintable(dialogs.fileFilters.value(0)));
        const QByteArray jpeg = painel.servico().jpeg();
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(quantizadorDc(jpeg), 40);
        QImage lida;
        QVERIFY(lida.loadFromData(jpeg, "JPG"));
        // The panel is 200 by 300 and the picture 40 by 50: the stored photo keeps the picture's
        // size, whatever size it is shown at.
        QCOMPARE(lida.size(), origem.size());
        // The bound leaves room for lossy compression: white has a gray of 255 and the yellow
        // around it 215, so smearing between the two stays above 200.
        if (transparente)
            QVERIFY2(qGray(lida.pixel(0, 0)) > 200, "a transparent corner turns white, not black");
        QVERIFY(painel.servico().alterada());
        QVERIFY(!painel.Image1->pixmap().isNull());
        QVERIFY(dialogs.shown.isEmpty());
        // The check itself tells qualities apart.
        QByteArray q95;
        QBuffer buffer(&q95);
        buffer.open(QIODevice::WriteOnly);
        origem.save(&buffer, "JPG", 95);
        QCOMPARE(quantizadorDc(q95), 2);
    }

    // A file that is no picture: an error naming it; the pending photo and
    // the picture stay as they were. A cancelled dialog changes nothing.
    void aFileThatIsNoPictureChangesNothing()
    {
        QTemporaryDir dir;
        // A good picture is loaded first, so that there is a pending photo for the refused file to
        // leave alone.
        const QString boa = gravar(dir, QStringLiteral("boa.png"), retrato(Qt::green), "PNG");
        // The name ends in .jpg, so the refusal has to come from the contents and not from the
        // extension.
        QFile lixo(dir.filePath(QStringLiteral("nada.jpg")));
        QVERIFY(lixo.open(QIODevice::WriteOnly));
        lixo.write("not a picture at all");
        // Closing flushes the bytes to disk before the panel reads the file by its name.
        lixo.close();
        ScriptedDialogs dialogs;
        // One answer for each of the three clicks, in order; the empty path is the cancelled
        // dialog.
        dialogs.files << boa << lixo.fileName() << QString();
        TPainelFoto painel;
        QTest::mouseClick(painel.sbBuscarFoto, Qt::LeftButton);
        const QByteArray antes = painel.servico().jpeg();
        // The key identifies the pixmap's contents in memory, so a pixmap built again from the
        // same bytes would have another key and be noticed.
        const qint64 imagem = painel.Image1->pixmap().cacheKey();

        QTest::mouseClick(painel.sbBuscarFoto, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! O arquivo \"%1\"").arg(lixo.fileName())),
            qPrintable(dialogs.lastText()));
        QTest::mouseClick(painel.sbBuscarFoto, Qt::LeftButton); // cancelled
        QCOMPARE(painel.servico().jpeg(), antes);
        QCOMPARE(painel.Image1->pixmap().cacheKey(), imagem);
        QCOMPARE(dialogs.shown.size(), 1);
    }

    void theCamera_data()
    {
        QTest::addColumn<QStringList>("dispositivos");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("aviso");
        // Counts attempts to start a camera, not successes: a camera in use is refused and still
        // counts 1, while with no device nothing is tried.
        QTest::addColumn<int>("iniciadas");
        QTest::newRow("no camera") << QStringList() << QString()
                                   << QStringLiteral("ATENÇÃO! Nenhuma câmera foi encontrada neste computador.") << 0;
        QTest::newRow("a camera in use")
            << QStringList{QStringLiteral("USB")} << QStringLiteral("Dispositivo ou recurso está ocupado")
            << QStringLiteral("ATENÇÃO! Não foi possível iniciar a câmera. Dispositivo ou recurso está ocupado") << 1;
        QTest::newRow("a camera") << QStringList{QStringLiteral("USB")} << QString() << QString() << 1;
    }
    void theCamera()
    {
        QFETCH(QStringList, dispositivos);
        QFETCH(QString, recusa);
        QFETCH(QString, aviso);
        QFETCH(int, iniciadas);
        // The cameras and the dialogs are declared before the panel, so they are destroyed after
        // it.
        CamerasDeTeste cameras;
        cameras.dispositivos = dispositivos;
        cameras.recusa = recusa;
        // The still is red and the live frame cyan, so the photo's colour tells which of the two
        // was captured.
        cameras.still = retrato(Qt::red);
        ScriptedDialogs dialogs;
        TPainelFoto painel;
        painel.resize(200, 300);
        painel.show();

        // Capturing before the camera runs does nothing.
        QTest::mouseClick(painel.sbCapturar, Qt::LeftButton);
        QVERIFY(!painel.servico().alterada());

        QTest::mouseClick(painel.sbAtivarCamera, Qt::LeftButton);
        QCOMPARE(cameras.iniciadas, iniciadas);
        // An expected warning means the camera must not have started: the panel stays on the
        // photo, and a further capture still produces nothing.
        if (!aviso.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList{aviso});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
            QVERIFY(!painel.cameraNaFrente());
            QVERIFY(!cameras.algumaAtiva());
            QTest::mouseClick(painel.sbCapturar, Qt::LeftButton);
            QVERIFY(!painel.servico().alterada());
            QVERIFY(painel.servico().jpeg().isEmpty());
            return;
        }
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(painel.cameraNaFrente());
        cameras.alimentar(retrato(Qt::cyan));
        QVERIFY(!painel.CameraView->pixmap().isNull()); // the live view

        QTest::mouseClick(painel.sbCapturar, Qt::LeftButton);
        QVERIFY(!painel.cameraNaFrente());
        QVERIFY(!cameras.algumaAtiva());
        QVERIFY(!painel.Image1->pixmap().isNull());
        QCOMPARE(quantizadorDc(painel.servico().jpeg()), 40);
        QImage foto;
        QVERIFY(foto.loadFromData(painel.servico().jpeg(), "JPG"));
        QCOMPARE(foto.size(), cameras.still.size());
        // Pixel (2, 2) lies in the border outside the blue block. The limits allow for
        // compression, and cyan, with no red and full green, fails both.
        QVERIFY(qRed(foto.pixel(2, 2)) > 200 && qGreen(foto.pixel(2, 2)) < 80); // the still, not the live frame

        // An empty still is shown as nothing and leaves the pending photo.
        const QByteArray antes = painel.servico().jpeg();
        cameras.still = QImage();
        QTest::mouseClick(painel.sbAtivarCamera, Qt::LeftButton);
        QTest::mouseClick(painel.sbCapturar, Qt::LeftButton);
        QVERIFY(painel.Image1->pixmap().isNull());
        QCOMPARE(painel.servico().jpeg(), antes);
    }

    // What a save is handed: nothing until the photo changes; the cleared
    // photo as empty bytes; nothing again once dropped.
    void whatASaveWrites()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        dialogs.files << gravar(dir, QStringLiteral("a.png"), retrato(Qt::blue), "PNG");
        TPainelFoto painel;
        QVERIFY(!painel.servico().paraGravar().has_value());
        QTest::mouseClick(painel.sbBuscarFoto, Qt::LeftButton);
        // value_or avoids reading an empty optional: with no value the comparison fails instead.
        QCOMPARE(painel.servico().paraGravar().value_or(QByteArray()), painel.servico().jpeg());
        QTest::mouseClick(painel.sbLimparImagem, Qt::LeftButton);
        QVERIFY(painel.Image1->pixmap().isNull());
        // The optional must be checked before the next line dereferences it. A value holding no
        // bytes means the photo was cleared, while no value at all means there is nothing to save.
        QVERIFY(painel.servico().paraGravar().has_value());
        QVERIFY(painel.servico().paraGravar()->isEmpty());
        painel.servico().descartar();
        QVERIFY(!painel.servico().paraGravar().has_value());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included below, after
// the definition.
BRV_TEST_MAIN(TestFoto)
#include "tst_foto.moc"
