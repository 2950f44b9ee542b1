// The alert that a refused key sounds, played the way Windows plays its own.
#pragma once

// The sound Windows gives a plain message box (MessageBeep(MB_OK)): the
// "Default Beep" of the user's sound scheme, or nothing when the user has
// switched sounds off.
class TAlertSound {
public:
    void Play();
};
