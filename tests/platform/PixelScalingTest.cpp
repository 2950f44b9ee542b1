// Pictures on scaled screens: run once per screen scale (QT_SCALE_FACTOR).
// A bitmap button draws its picture pixel for pixel, every picture pixel a
// block of whole screen pixels, and its press offset scales with it; the
// program icon is enlarged the same way.
#include "TestSupport.h"

#include "desktop/PixelScaling.h"
#include "widgets/BitBtn.h"
#include "widgets/Form.h"

#include <QImage>
#include <QSet>

namespace {

const QColor Olive(128, 128, 0);

// A checkerboard of red and yellow: any smoothing blends them into orange.
QImage Checkerboard(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixelColor(x, y, (x + y) % 2 ? Qt::red : Qt::yellow);
    return picture;
}

// Two checkerboard images of 16 × 16 side by side, olive in the corners.
QPixmap TwoImagePicture()
{
    QImage picture(32, 16, QImage::Format_RGB32);
    const QImage image = Checkerboard(16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixelColor(x, y, image.pixelColor(x % 16, y));
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
        picture.setPixelColor(corner, Olive);
        picture.setPixelColor(corner + QPoint(16, 0), Olive);
    }
    return QPixmap::fromImage(picture);
}

// The left image of TwoImagePicture as a button shows it on a screen of
// `scale`: each picture pixel a block of screen pixels, the olive corners
// transparent.
QImage ShownImage(qreal scale)
{
    QImage image = TwoImagePicture().toImage().copy(0, 0, 16, 16).convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        image.setPixelColor(corner, Qt::transparent);
    return image.scaled(DevicePixelSize(image.size(), scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Where a button of `button` pixels draws a picture of `picture` pixels, in
// screen pixels: centred, on a whole screen pixel.
QPoint CentredCorner(QSize button, QSize picture, qreal scale)
{
    const QSize outer = DevicePixelSize(button, scale);
    const QSize inner = DevicePixelSize(picture, scale);
    return {(outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2};
}

QSet<QRgb> Colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

// Where the opaque pixels of `expected` lie at `corner` of `painted`, both hold
// the same colours; the transparent ones show no olive.
void VerifyDrawnPixelForPixel(const QImage &painted, const QImage &expected, QPoint corner)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor shown = painted.pixelColor(corner + QPoint(x, y));
            if (qAlpha(expected.pixel(x, y)) == 255)
                QVERIFY2(shown == expected.pixelColor(x, y),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(shown.name())));
            else
                QVERIFY(shown != Olive);
        }
}

} // namespace

class TPixelScalingTest : public TWidgetSuite {
    Q_OBJECT

    qreal FScale = 1;

protected:
    void InitSuite() override
    {
        TForm probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        FScale = probe.devicePixelRatioF();
        qInfo("screen scale %g", FScale);
    }

private slots:
    void bitBtnDrawsItsPicturePixelForPixel()
    {
        TForm form;
        auto *button = new TBitBtn(&form);
        button->SetGlyph(TwoImagePicture());
        button->setGeometry(8, 8, 33, 33);
        form.resize(60, 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QImage expected = ShownImage(FScale);
        const QPoint resting = CentredCorner(button->size(), QSize(16, 16), FScale);
        VerifyDrawnPixelForPixel(button->grab().toImage(), expected, resting);

        // Held down, the picture moves by one of its own pixels, in whole screen pixels.
        QTest::mousePress(button, Qt::LeftButton);
        const int offset = qRound(FScale);
        VerifyDrawnPixelForPixel(button->grab().toImage(), expected, resting + QPoint(offset, offset));
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    void iconIsEnlargedPixelForPixel_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {32, 48, 64, 128})
            QTest::addRow("%d", size) << size;
    }

    void iconIsEnlargedPixelForPixel()
    {
        QFETCH(int, size);
        const QIcon icon = PixelIcon(QPixmap::fromImage(Checkerboard(32)));
        const QImage drawn = icon.pixmap(QSize(size, size), FScale).toImage();
        QCOMPARE(drawn.size(), DevicePixelSize(QSize(size, size), FScale));
        QCOMPARE(Colours(drawn), (QSet<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::yellow).rgb()}));
    }
};

RUNDAL_TEST_MAIN(TPixelScalingTest)
#include "PixelScalingTest.moc"
