#include "kernel/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

namespace {

class TEndSessionFilter final : public QAbstractNativeEventFilter {
public:
    explicit TEndSessionFilter(std::function<void()> ended)
        : FEnded(std::move(ended))
    {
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

} // namespace

TSessionEndWatch::TSessionEndWatch(std::function<void()> ended)
    : FFilter(std::make_unique<TEndSessionFilter>(std::move(ended)))
{
    QCoreApplication::instance()->installNativeEventFilter(FFilter.get());
}

TSessionEndWatch::~TSessionEndWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(FFilter.get());
}
