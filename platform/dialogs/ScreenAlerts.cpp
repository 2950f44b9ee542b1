#include "dialogs/ScreenAlerts.h"

#include "desktop/WaylandParent.h"
#include "dialogs/MessageBox.h"
#include "kernel/Application.h"

void TScreenAlerts::ShowMessage(const TMessage &message)
{
    TMessageBox box(message);
    // A failure at start-up has no parent window; every other box belongs to the main window.
    if (message.Kind != TMessageKind::mkStartupFailure)
        NameMainWindowAsParent(box, Application()->MainForm());
    Application()->RunModalLoop([&box] { box.exec(); });
}

void TScreenAlerts::Beep()
{
    FSound.Play();
}
