// The end of the desktop session, as each system announces it. On Linux the
// session asks its programs to end with signals (SIGTERM, SIGHUP, SIGINT),
// read here as events of the event loop. Windows announces log-off and
// shut-down to every top-level window with WM_QUERYENDSESSION and then
// WM_ENDSESSION.
#pragma once

#include <functional>
#include <memory>

// Blocks the session-end signals for the constructing thread and every thread
// it starts later, so that they arrive only through TSessionEndWatch. Windows
// sends window messages instead, which need nothing set up before Qt starts
// its threads.
struct TSessionEndSignalsBlocked {
    TSessionEndSignalsBlocked();
};

// Calls `ended` from the event loop, in whatever loop runs, once the session
// ends. On Linux, where the signals cannot be watched, they are unblocked
// again, and end the program as they would without the watch. On Windows the
// end is the confirmed one (WM_ENDSESSION with wParam TRUE); the question
// before it is left to Qt, which agrees: the program keeps nothing that would
// be lost.
class TSessionEndWatch {
public:
    explicit TSessionEndWatch(std::function<void()> ended);
    ~TSessionEndWatch();

private:
    // What the system's announcement is read with.
    class TSystemWatch;
    std::unique_ptr<TSystemWatch> FWatch;
};
