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

TSessionEndWatch::TSessionEndWatch(std::function<void()> ended)
    : FEnded(std::move(ended))
{
    const sigset_t endSignals = SessionEndSignals();
    FDescriptor = signalfd(-1, &endSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (FDescriptor < 0) {
        // No watch (no descriptor left, or a sandbox forbids it): blocked, the
        // signals would never end the program. Unblocked in this thread, they
        // come to it and end the program by their default action.
        pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
        return;
    }
    FNotifier = std::make_unique<QSocketNotifier>(FDescriptor, QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] {
        ReadPendingSignals();
        FEnded();
    });
}

TSessionEndWatch::~TSessionEndWatch()
{
    FNotifier.reset();
    if (FDescriptor >= 0)
        ::close(FDescriptor);
}

void TSessionEndWatch::ReadPendingSignals() const
{
    signalfd_siginfo received{};
    while (::read(FDescriptor, &received, sizeof received) == sizeof received) {
    }
}
