#include "kernel/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

TSessionEndSignalsBlocked::TSessionEndSignalsBlocked() = default;

// The session's end, read from the window messages that Qt receives.
class TSessionEndWatch::TSystemWatch final : public QAbstractNativeEventFilter {
public:
    explicit TSystemWatch(std::function<void()> ended)
        : FEnded(std::move(ended))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~TSystemWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        // Every top-level window, Qt's hidden ones too, gets the message:
        // the session ends once. The program's loops are told to end at
        // once; Windows may end the process as soon as the last window has
        // answered, which costs nothing, since the program keeps no data.
        if (msg->message == WM_ENDSESSION && msg->wParam && !FDone) {
            FDone = true;
            FEnded();
        }
        // Qt still sees the message and answers it.
        return false;
    }

private:
    std::function<void()> FEnded;
    bool FDone = false;
};

TSessionEndWatch::TSessionEndWatch(std::function<void()> ended)
    : FWatch(std::make_unique<TSystemWatch>(std::move(ended)))
{
}

TSessionEndWatch::~TSessionEndWatch() = default;
