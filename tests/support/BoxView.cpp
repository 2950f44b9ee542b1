/*
 * Reads a message box through its child widgets and accessibility interface, and judges whether a
 * person could see and press its OK button. ViewOfBox gathers the findings into a TBoxView, and
 * BoxFaults takes the OK button from such a view to compare its place with the box and the screen.
 * The pointers in a view still belong to the box, so they must not be used after it is destroyed.
 */
#include "BoxView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

bool CloseBoxOnly(Qt::WindowFlags flags)
{
    // Qt's window types share bits, so the type is compared whole under the mask.
    return (flags & Qt::WindowType_Mask) == Qt::Dialog && flags.testFlag(Qt::WindowTitleHint)
        && flags.testFlag(Qt::WindowCloseButtonHint) && !flags.testFlag(Qt::WindowMinimizeButtonHint)
        && !flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// A rectangle of 300 by 150 at x 10, y 20 gives "300 x 150 at 10, 20".
QString Printed(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace

TBoxView ViewOfBox(const QWidget *box)
{
    TBoxView view;
    QAccessibleInterface *accessible = box ? QAccessible::queryAccessibleInterface(const_cast<QWidget *>(box)) : nullptr;
    // A null box ends here too, with Ok still null.
    if (!accessible || accessible->role() != QAccessible::AlertMessage)
        return view;
    view.Caption = box->windowTitle();
    view.Text = accessible->text(QAccessible::Value);
    const auto labels = box->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Tested relative to the box, so a box not yet shown can be read as well.
        if (!label->isVisibleTo(box))
            continue;
        if (!label->pixmap().isNull())
            view.HasIcon = true;
        else if (label->text() == view.Text)
            view.TextLabel = label;
    }
    const auto buttons = box->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (!button->isVisibleTo(box))
            continue;
        view.ButtonTexts.append(button->text());
        if (button->text() == QLatin1String("OK")) {
            view.Ok = button;
            const auto *push = qobject_cast<QPushButton *>(button);
            view.OkIsDefault = push && push->isDefault();
        }
    }
    view.ApplicationModal = box->windowModality() == Qt::ApplicationModal;
    // The flags must hold on the native window too; before that exists, the result is false.
    view.FixedSizeWithCloseBoxOnly = CloseBoxOnly(box->windowFlags()) && box->windowHandle()
                                  && CloseBoxOnly(box->windowHandle()->flags())
                                  && box->minimumSize() == box->maximumSize();
    return view;
}

QStringList BoxFaults(const QWidget *box)
{
    QStringList faults;
    const QScreen *screen = box->screen();
    if (!screen)
        return faults;
    const QRect available = screen->availableGeometry();
    // The frame includes the title bar, which must also fit.
    if (!available.contains(box->frameGeometry()))
        faults.append(QStringLiteral("the box lies partly off the screen: %1 on %2")
                          .arg(Printed(box->frameGeometry()), Printed(available)));
    const QAbstractButton *ok = ViewOfBox(box).Ok;
    if (!ok || !ok->isVisible()) {
        faults.append(QStringLiteral("the box shows no OK button"));
        return faults;
    }
    const QRect onScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    const QRect inBox(ok->mapTo(box, QPoint(0, 0)), ok->size());
    if (!available.contains(onScreen) || !box->rect().contains(inBox) || ok->visibleRegion().isEmpty())
        faults.append(QStringLiteral("the box's OK button cannot be reached: %1 on %2")
                          .arg(Printed(onScreen), Printed(available)));
    return faults;
}
