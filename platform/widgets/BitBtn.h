// A push button showing a picture of two images side by side: the left one
// while enabled, the right one while disabled.
#pragma once

#include "desktop/XpmPictures.h"
#include "widgets/Controls.h"

#include <QPixmap>

class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap glyph READ Glyph WRITE SetGlyph)

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QPixmap Glyph() const { return FGlyph; }
    // Pixels of the colour of the picture's bottom-left pixel are transparent.
    void SetGlyph(const QPixmap &picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int NumGlyphs = 2;

    // The image drawn in the current state, transparency applied, for a
    // screen of `pixelRatio` device pixels per pixel: every device pixel
    // takes the colour of one picture pixel, so the picture stays sharp and
    // keeps its own colours at any scale.
    QPixmap CurrentImage(qreal pixelRatio) const;
    // Where the image's top-left corner is drawn, in device pixels: centred
    // on a whole device pixel, and moved right and down while the button is
    // held down, by one picture pixel as it shows.
    QPoint ImagePosition(qreal pixelRatio) const;

    QPixmap FGlyph;
    QPixmap FEnabledImage;
    QPixmap FDisabledImage;
};
