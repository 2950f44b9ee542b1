#include "ScreenAlerts.h"

#include "MessageBox.h"
#include "WaylandParent.h"

#include <utility>

TScreenAlerts::TScreenAlerts(std::function<QWidget *()> mainWindow, TModalLoopRunner runModalLoop)
    : FMainWindow(std::move(mainWindow))
    , FRunModalLoop(std::move(runModalLoop))
{
}

void TScreenAlerts::ShowMessage(const TMessage &message)
{
    TMessageBox box(message);
    // A failure at start-up has no parent window; every other box belongs to the main window.
    if (message.Kind != TMessageKind::mkStartupFailure)
        NameMainWindowAsParent(box, FMainWindow());
    FRunModalLoop([&box] { box.exec(); });
}

void TScreenAlerts::Beep()
{
    FSound.Play();
}
