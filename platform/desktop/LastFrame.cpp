#include "desktop/LastFrame.h"

#include "desktop/WindowSystem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

// Silent unless asked for (QT_LOGGING_RULES="rundal.lastframe.info=true"):
// tells when a window hid without its last frame answered.
Q_LOGGING_CATEGORY(lcLastFrame, "rundal.lastframe", QtWarningMsg)

namespace {

// A compositor answers a shown window's frame within a refresh or two, and
// within much less than this even when the machine is busy; one that keeps
// its answer back (a hidden output, a locked screen) is not waited for longer.
constexpr int LongestWait = 1000; // ms

// How long Qt's Wayland client waits for a frame's answer before it takes the
// window as hidden: longer than the wait, so that every answer that comes
// within the wait ends it.
constexpr int FrameAnswerTimeout = 2 * LongestWait; // ms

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

// Qt delivers a requested update once the window's pending frame has been
// answered, or at once when none is pending.
bool AwaitUpdate(QWindow &handle, const QDeadlineTimer &deadline)
{
    TUpdateWatch watch;
    handle.installEventFilter(&watch);
    handle.requestUpdate();
    // The timer wakes the wait when no answer comes.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(deadline.remainingTime());
    while (!watch.Arrived && giveUp.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers
                                        | QEventLoop::WaitForMoreEvents);
    }
    handle.removeEventFilter(&watch);
    return watch.Arrived;
}

// The Qt that runs the program, not the one it was built with: the Wayland
// client is a plugin of the installed Qt.
bool QtHasFrameRace()
{
    static const bool hasRace = QVersionNumber::fromString(QLatin1String(qVersion())) < QVersionNumber(6, 4, 3);
    return hasRace;
}

} // namespace

void AllowLateFrameAnswers()
{
    static const char *const timeout = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
    if (QtHasFrameRace() && !qEnvironmentVariableIsSet(timeout))
        qputenv(timeout, QByteArray::number(FrameAnswerTimeout));
}

void AwaitLastFrame(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!QtHasFrameRace() || !IsWayland() || !handle || !window.isVisible())
        return;
    // A paint now would ask for one more frame.
    window.setUpdatesEnabled(false);
    // The first update may still be the one Qt owed for an earlier frame, sent
    // on after the window had already asked for its next; the second comes
    // only once that next frame, the last one, has been answered.
    const QDeadlineTimer deadline(LongestWait);
    const bool answered = AwaitUpdate(*handle, deadline) && AwaitUpdate(*handle, deadline);
    if (!answered)
        qCInfo(lcLastFrame) << "hiding without an answer to the last frame within" << LongestWait << "ms";
    window.setUpdatesEnabled(true);
}
