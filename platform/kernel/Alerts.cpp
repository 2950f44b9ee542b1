/*
 * Looks up the application's current alerts object on every call, so alerts swapped in by
 * SetAlerts take effect at once.
 */
#include "kernel/Alerts.h"

#include "kernel/Application.h"

void ShowMessage(const QString &text)
{
    Application()->Alerts().ShowMessage({TMessageKind::mkNotice, Application()->Title(), text});
}

void ShowErrorBox(const QString &text)
{
    Application()->Alerts().ShowMessage({TMessageKind::mkError, QStringLiteral("Fehler"), text});
}

void MessageBeep(unsigned /*type*/)
{
    Application()->Alerts().Beep();
}
