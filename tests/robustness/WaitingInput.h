// Input that waits in the queue while the create-cycles command runs: posted
// to the main window's native window as the window system would deliver it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace robustness {

// A left click on `control`, waiting in the queue of its window.
inline void PostClick(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint centre = control->rect().center();
    const QPointF local = control->mapTo(window, centre);
    const QPointF global = control->mapToGlobal(centre);
    // The event queue owns posted events.
    QCoreApplication::postEvent(window->windowHandle(),
                                new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window->windowHandle(),
                                new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// A key stroke for the focused control of `window`, waiting in its queue.
inline void PostKey(QWidget *window, Qt::Key key, const QString &text = QString())
{
    QCoreApplication::postEvent(window->windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(window->windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

} // namespace robustness
