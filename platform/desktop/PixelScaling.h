// Small pictures on scaled screens: every device pixel takes the colour of the
// nearest picture pixel, so pictures drawn pixel by pixel stay sharp and keep
// their own colours at 150 % and 200 % instead of being smoothed into a blur.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// `size` in device pixels of a screen of `pixelRatio`, rounded to whole pixels.
QSize DevicePixelSize(QSize size, qreal pixelRatio);

// `picture` enlarged to `pixelRatio` by nearest neighbour, marked with that
// ratio so that it is drawn at the picture's own size in device-independent pixels.
QPixmap PixelScaled(const QPixmap &picture, qreal pixelRatio);

// An icon that draws `picture` by nearest neighbour at every size asked of it.
QIcon PixelIcon(const QPixmap &picture);
