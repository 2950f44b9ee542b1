/*
 * Draws focus marks as unfilled outlines, one pixel thick, and leaves the painter's state as it
 * was.
 */
#include "desktop/FocusFrame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace {

QColor FocusColour(const QWidget &control)
{
    return control.palette().color(QPalette::Active, QPalette::Highlight);
}

} // namespace

void DrawButtonFocus(QPainter &painter, const QWidget &button, const QRect &inside)
{
    painter.save();
    painter.setPen(QPen(FocusColour(button), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel beyond the given size, hence the -1.
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawFrameFocus(QPainter &painter, const QWidget &list, int width)
{
    painter.save();
    painter.setPen(QPen(FocusColour(list), 1));
    painter.setBrush(Qt::NoBrush);
    // Width 0 still draws one ring.
    for (int ring = 0; ring < qMax(width, 1); ++ring)
        painter.drawRect(list.rect().adjusted(ring, ring, -1 - ring, -1 - ring));
    painter.restore();
}
