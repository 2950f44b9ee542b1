#include "kernel/Modality.h"

#include "kernel/InputHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The window that `window` belongs to: its parent's window, for dialogs and popups.
const QWidget *ParentWindowOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

} // namespace

bool IsBlockedByModalWindow(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    for (const QWidget *window = widget->window(); window; window = ParentWindowOf(window)) {
        // Menus and tool tips belong to whoever opened them; Qt lets them act.
        if (window == modal || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
    }
    return true;
}

bool IsInputForBlockedWindow(const QObject *receiver, const QEvent *event)
{
    if (!receiver->isWidgetType())
        return false;
    if (!IsActingInput(event) && event->type() != QEvent::ContextMenu && event->type() != QEvent::InputMethod)
        return false;
    return IsBlockedByModalWindow(static_cast<const QWidget *>(receiver));
}
