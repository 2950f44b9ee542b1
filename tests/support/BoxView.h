// What a person sees of a message box, read from its widgets and from what it
// tells screen readers: the kit's one way to look at a box.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QWidget;

struct TBoxView {
    QString Caption;
    // The message as the box tells screen readers: its accessible value.
    QString Text;
    // A picture beside the text, as the error icon is.
    bool HasIcon = false;
    // The buttons shown, in order.
    QStringList ButtonTexts;
    QAbstractButton *Ok = nullptr;
    bool OkIsDefault = false;
    // The label that shows the text; none where the text scrolls instead.
    const QLabel *TextLabel = nullptr;
    bool ApplicationModal = false;
    // A dialog of fixed size whose title bar holds the close box only.
    bool FixedSizeWithCloseBoxOnly = false;
};

// The view of `box`; empty for a widget that is no message box.
TBoxView ViewOfBox(const QWidget *box);

// What keeps a person from reading the box or pressing OK: the box or its OK
// button partly off the screen, or OK covered or missing. Empty when none.
QStringList BoxFaults(const QWidget *box);
