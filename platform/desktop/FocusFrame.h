// How a control shows that it has the keyboard focus, in the style's focus
// colour. Qt's default style draws the window's default button alike with and
// without the focus, and a list's frame not at all differently.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

// A dotted rectangle inside a button, around its caption or picture.
void DrawButtonFocus(QPainter &painter, const QWidget &button, const QRect &inside);
// A solid border over the outer `width` pixels of a list's frame.
void DrawFrameFocus(QPainter &painter, const QWidget &list, int width);
