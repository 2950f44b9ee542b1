// The captions of the boxes that always bear the same one; the notice box
// bears the program title instead.
#pragma once

inline constexpr const char *ErrorBoxCaption = "Fehler";
inline constexpr const char *StartupFailureCaption = "Anwendungsfehler";
