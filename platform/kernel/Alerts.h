// Message boxes and the alert beep as the program's windows ask for them; each
// goes through the application's seam (TApplication::Alerts).
#pragma once

#include <QString>

// The plain message box, captioned with the program title.
void ShowMessage(const QString &text);
// The error box, captioned ErrorBoxCaption.
void ShowErrorBox(const QString &text);
// The system's default alert; the type is accepted for the familiar call
// MessageBeep(0), and every type sounds the same.
void MessageBeep(unsigned type);
