// A push button showing a picture of two images side by side: the left one
// while enabled, the right one while disabled.
#pragma once

#include "platform/Controls.h"

#include <QPixmap>

class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap glyph READ Glyph WRITE SetGlyph)

public:
    explicit TBitBtn(QWidget *owner = nullptr);

    QPixmap Glyph() const { return FGlyph; }
    // Pixels of the colour of the picture's bottom-left pixel are transparent.
    void SetGlyph(const QPixmap &picture);
    // The image drawn in the current state, transparency applied.
    QPixmap CurrentImage() const;
    // Where the image's top-left corner is drawn: centred, and one pixel right
    // and down while the button is held down.
    QPoint ImagePosition() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int NumGlyphs = 2;

    QPixmap FGlyph;
    QPixmap FEnabledImage;
    QPixmap FDisabledImage;
};
