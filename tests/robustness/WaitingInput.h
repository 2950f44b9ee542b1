// Input that waits in the queue while the create-cycles command runs: posted
// to the main window's native window as the window system would deliver it,
// and a call that runs at the point where the command lets events through.
#pragma once

#include "tests/support/WidgetSuite.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <functional>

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

// Runs `action` at the next handling of pending events: queued calls are not
// user input, so inside a command it runs where the command lets events through.
// The call belongs to the test's pending waits: should no event be handled
// before the test ends, it is dropped there instead of running in a later test.
inline void WhenEventsAreHandled(std::function<void()> action)
{
    auto *wait = new QObject(TWidgetSuite::PendingWaits());
    QMetaObject::invokeMethod(
        wait,
        [wait, action = std::move(action)] {
            TWidgetSuite::Acted(wait);
            action();
        },
        Qt::QueuedConnection);
}

} // namespace robustness
