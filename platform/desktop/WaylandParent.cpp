#include "desktop/WaylandParent.h"

#include "desktop/WindowSystem.h"

#include <QWidget>
#include <QWindow>

void NameMainWindowAsParent(QWidget &dialog, QWidget *mainWindow)
{
    if (!IsWayland())
        return;
    if (!mainWindow || mainWindow == &dialog)
        return;
    // The native windows must exist to hold the link; it reaches the
    // compositor when the dialog is shown.
    mainWindow->winId();
    dialog.winId();
    dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
}
