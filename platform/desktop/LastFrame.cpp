#include "LastFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A compositor answers a shown window's frame within a refresh or two, and
// within much less than this even when the machine is busy; one that keeps
// its answer back (a hidden output, a locked screen) is not waited for longer.
constexpr int LongestWait = 1000; // ms

// Qt delivers a requested update only once the window's pending frame has been
// answered, so its arrival tells that no frame callback is left.
class TUpdateWatch : public QObject {
public:
    bool Arrived = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Arrived = true;
        return false;
    }
};

} // namespace

void AwaitLastFrame(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !handle || !window.isVisible())
        return;
    TUpdateWatch watch;
    handle->installEventFilter(&watch);
    // A paint now would ask for one more frame.
    window.setUpdatesEnabled(false);
    handle->requestUpdate();
    // The timer wakes the wait when no answer comes.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(LongestWait);
    while (!watch.Arrived && giveUp.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers
                                        | QEventLoop::WaitForMoreEvents);
    }
    handle->removeEventFilter(&watch);
    window.setUpdatesEnabled(true);
}
