// The end of the Windows session: log-off or shut-down, which Windows announces
// to every top-level window with WM_QUERYENDSESSION and then WM_ENDSESSION.
#pragma once

#include <functional>
#include <memory>

class QAbstractNativeEventFilter;

// Windows delivers the session end as window messages, so nothing needs to be
// set up before Qt starts its threads; the application still derives from it
// as on Linux.
struct TSessionEndSignalsBlocked {
};

// Calls `ended` from the event loop, in whatever loop runs, once Windows has
// confirmed the end of the session (WM_ENDSESSION with wParam TRUE). The
// question before it (WM_QUERYENDSESSION) is left to Qt, which agrees: the
// program keeps nothing that would be lost.
class TSessionEndWatch {
public:
    explicit TSessionEndWatch(std::function<void()> ended);
    ~TSessionEndWatch();
    TSessionEndWatch(const TSessionEndWatch &) = delete;
    TSessionEndWatch &operator=(const TSessionEndWatch &) = delete;

private:
    std::unique_ptr<QAbstractNativeEventFilter> FFilter;
};
