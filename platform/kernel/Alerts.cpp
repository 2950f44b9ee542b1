/*
 * Forwards boxes and beeps to the running application's alerts object, so a TApplication must
 * already exist.
 */
#include "kernel/Alerts.h"

#include "kernel/Application.h"
#include "kernel/BoxCaptions.h"

void ShowMessage(const QString &text)
{
    Application()->Alerts().ShowMessage({TMessageKind::mkNotice, Application()->Title(), text});
}

void ShowErrorBox(const QString &text)
{
    // The caption constant holds UTF-8 bytes, hence the conversion.
    Application()->Alerts().ShowMessage({TMessageKind::mkError, QString::fromUtf8(ErrorBoxCaption), text});
}

void MessageBeep(unsigned /*type*/)
{
    Application()->Alerts().Beep();
}
