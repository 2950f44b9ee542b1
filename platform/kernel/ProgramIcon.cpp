/*
 * Postpones setting the application icon: the watched window's first paint event queues the change
 * for a later turn of the event loop.
 */
#include "kernel/ProgramIcon.h"

#include "desktop/PixelScaling.h"
#include "desktop/XpmPictures.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void GiveProgramIcon()
{
    QApplication::setWindowIcon(PixelIcon(XpmPicture(":/MAINICON")));
}

void TIconAfterFirstPaint::Watch(QWidget &window)
{
    window.installEventFilter(this);
}

bool TIconAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Later repaints then queue no further icon change.
        watched->removeEventFilter(this);
        // Once the paint that is under way has reached the screen.
        QMetaObject::invokeMethod(this, &GiveProgramIcon, Qt::QueuedConnection);
    }
    // False passes every event on, so the window still paints.
    return false;
}
