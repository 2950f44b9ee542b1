/*
 * Turns one double picture into two transparent images and paints the one for the button's state
 * on an otherwise empty push button. SetGlyph cuts both images ahead of time, and paintEvent then
 * only picks, scales and places one. Size hint and position are both taken from the enabled image,
 * which works because the two halves are equally large.
 */
#include "widgets/BitBtn.h"

#include "desktop/PixelScaling.h"

#include <QBitmap>
#include <QImage>
#include <QStyleOptionButton>
#include <QStylePainter>

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
}

void TBitBtn::SetGlyph(const QPixmap &picture)
{
    // Both images are emptied first, so a null picture leaves only the bare bevel and the plain
    // button's size hint.
    FGlyph = picture;
    FEnabledImage = QPixmap();
    FDisabledImage = QPixmap();
    if (!picture.isNull()) {
        QPixmap transparent = picture;
        const QImage image = picture.toImage();
        const QRgb background = image.pixel(0, image.height() - 1);
        transparent.setMask(picture.createMaskFromColor(background, Qt::MaskInColor));

        // A 36 by 18 picture gives two 18 by 18 images; with an odd width the last column is
        // dropped.
        const int imageWidth = picture.width() / NumGlyphs;
        FEnabledImage = transparent.copy(0, 0, imageWidth, picture.height());
        FDisabledImage = transparent.copy(imageWidth, 0, imageWidth, picture.height());
    }
    updateGeometry();
    update();
}

QPixmap TBitBtn::CurrentImage(qreal pixelRatio) const
{
    return PixelScaled(isEnabled() ? FEnabledImage : FDisabledImage, pixelRatio);
}

QPoint TBitBtn::ImagePosition(qreal pixelRatio) const
{
    const QSize image = DevicePixelSize(FEnabledImage.size(), pixelRatio);
    const QSize button = DevicePixelSize(size(), pixelRatio);
    QPoint position((button.width() - image.width()) / 2, (button.height() - image.height()) / 2);
    if (isDown()) {
        const int offset = DevicePixelSize(QSize(1, 1), pixelRatio).width();
        position += QPoint(offset, offset);
    }
    return position;
}

QSize TBitBtn::sizeHint() const
{
    return FEnabledImage.isNull() ? TButton::sizeHint() : FEnabledImage.size() + QSize(17, 17);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without text and icon the style draws just the bevel, leaving the middle free for the image.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    PaintFocus(painter);
    // Drawn in device pixels, so that no picture pixel is blended with its neighbours.
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const QPixmap image = CurrentImage(pixelRatio);
    if (!image.isNull())
        painter.drawPixmap(QPointF(ImagePosition(pixelRatio)) / pixelRatio, image);
}
