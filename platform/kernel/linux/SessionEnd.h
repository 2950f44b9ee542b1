// The end of the desktop session: the signals with which a session asks its
// programs to end (SIGTERM, SIGHUP, SIGINT), read as events of the event loop.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// Blocks the session-end signals for the constructing thread and every thread
// it starts later, so that they arrive only through TSessionEndWatch.
struct TSessionEndSignalsBlocked {
    TSessionEndSignalsBlocked();
};

// Calls `ended` from the event loop, in whatever loop runs, once a
// session-end signal has come. Where the signals cannot be watched, they are
// unblocked again, and end the program as they would without the watch.
class TSessionEndWatch {
public:
    explicit TSessionEndWatch(std::function<void()> ended);
    ~TSessionEndWatch();
    TSessionEndWatch(const TSessionEndWatch &) = delete;
    TSessionEndWatch &operator=(const TSessionEndWatch &) = delete;

private:
    void ReadPendingSignals() const;

    std::function<void()> FEnded;
    int FDescriptor = -1;
    std::unique_ptr<QSocketNotifier> FNotifier;
};
