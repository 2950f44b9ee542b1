#include "platform/OwnerWindow.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void NameMainWindowAsParent(QWidget &dialog)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWidget *mainWindow = Application() ? Application()->MainForm() : nullptr;
    if (!mainWindow || mainWindow == &dialog)
        return;
    // The native windows must exist to hold the link; it reaches the
    // compositor when the dialog is shown.
    mainWindow->winId();
    dialog.winId();
    dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
}
