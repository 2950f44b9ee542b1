/*
 * Scales pictures without smoothing, either at once into a pixmap or on demand through an icon
 * engine. The engine keeps the unscaled picture and derives each requested size from it, so errors
 * of repeated scaling do not add up.
 */
#include "desktop/PixelScaling.h"

#include <QIconEngine>
#include <QPainter>

QSize DevicePixelSize(QSize size, qreal pixelRatio)
{
    // Each side is rounded separately: 16 x 15 at 1.5 gives 24 x 23.
    return {qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio)};
}

QPixmap PixelScaled(const QPixmap &picture, qreal pixelRatio)
{
    if (picture.isNull())
        return picture;
    QPixmap scaled = picture.scaled(DevicePixelSize(picture.size(), pixelRatio),
                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Without the ratio, a 16-pixel picture scaled to 24 would also be laid out 24 units wide.
    scaled.setDevicePixelRatio(pixelRatio);
    return scaled;
}

namespace {

class TPixelIconEngine final : public QIconEngine {
public:
    explicit TPixelIconEngine(const QPixmap &picture)
        : FPicture(picture)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(rect, FPicture);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The result can be smaller than asked: a 16 x 16 picture asked for 32 x 24 gives 24 x 24.
        return FPicture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Must follow the same aspect rule as pixmap(), or the announced size would differ from
        // the delivered one.
        return FPicture.size().scaled(size, Qt::KeepAspectRatio);
    }

    // The picture's own size at the usual screen scales: window systems pick
    // one of these and get it drawn pixel by pixel, not smoothed.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const qreal factor : {1.0, 1.5, 2.0, 3.0, 4.0})
            sizes.append(DevicePixelSize(FPicture.size(), factor));
        return sizes;
    }

    QString key() const override { return QStringLiteral("TPixelIconEngine"); }
    QIconEngine *clone() const override { return new TPixelIconEngine(FPicture); }

private:
    QPixmap FPicture;
};

} // namespace

QIcon PixelIcon(const QPixmap &picture)
{
    // QIcon takes ownership of the engine.
    return QIcon(new TPixelIconEngine(picture));
}
