// The user's choice of event sounds, as the desktop keeps it.
#pragma once

#include <string>

struct TEventSoundSettings {
    bool Enabled = true;
    std::string ThemeName; // empty: the sound library's default theme
};

// Read anew at every call, so that a change in the desktop's settings counts
// from the next alert on. Without the desktop's settings schema, or without
// GIO, sounds are on in the default theme.
TEventSoundSettings DesktopEventSoundSettings();
