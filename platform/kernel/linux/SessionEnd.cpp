#include "kernel/SessionEnd.h"

#include <QSocketNotifier>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

namespace {

sigset_t SessionEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    sigaddset(&endSignals, SIGINT);
    return endSignals;
}

} // namespace

TSessionEndSignalsBlocked::TSessionEndSignalsBlocked()
{
    const sigset_t endSignals = SessionEndSignals();
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
}

// The blocked signals, read from a descriptor that the event loop watches.
class TSessionEndWatch::TSystemWatch {
public:
    explicit TSystemWatch(std::function<void()> ended)
        : FEnded(std::move(ended))
    {
        const sigset_t endSignals = SessionEndSignals();
        FDescriptor = signalfd(-1, &endSignals, SFD_NONBLOCK | SFD_CLOEXEC);
        if (FDescriptor < 0) {
            // No watch (no descriptor left, or a sandbox forbids it): blocked,
            // the signals would never end the program. Unblocked in this
            // thread, they come to it and end the program by their default
            // action.
            pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
            return;
        }
        FNotifier = std::make_unique<QSocketNotifier>(FDescriptor, QSocketNotifier::Read);
        QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] {
            ReadPendingSignals();
            FEnded();
        });
    }

    ~TSystemWatch()
    {
        FNotifier.reset();
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }

    TSystemWatch(const TSystemWatch &) = delete;
    TSystemWatch &operator=(const TSystemWatch &) = delete;

private:
    void ReadPendingSignals() const
    {
        signalfd_siginfo received{};
        while (::read(FDescriptor, &received, sizeof received) == sizeof received) {
        }
    }

    std::function<void()> FEnded;
    int FDescriptor = -1;
    std::unique_ptr<QSocketNotifier> FNotifier;
};

TSessionEndWatch::TSessionEndWatch(std::function<void()> ended)
    : FWatch(std::make_unique<TSystemWatch>(std::move(ended)))
{
}

TSessionEndWatch::~TSessionEndWatch() = default;
