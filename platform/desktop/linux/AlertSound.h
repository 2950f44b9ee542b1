// The alert that a refused key sounds, played the way the desktop plays its
// own alerts.
#pragma once

#include <memory>

struct ca_context;
struct TCanberraCalls;

// Where a part of an X11 desktop has taken the X server's bell over (the
// window manager, the sound server, KDE's accessibility daemon: each switches
// the server's own audible bell off), the X bell is rung, and the desktop
// sounds or shows it as its user chose. On Wayland, and on an X server whose
// bell nobody answers, the bell of the desktop's sound theme is played through
// its sound server, unless the user has turned event sounds off. Other
// platforms get Qt's beep. One alert is one sound, never both.
class TAlertSound {
public:
    TAlertSound();
    ~TAlertSound();
    TAlertSound(const TAlertSound &) = delete;
    TAlertSound &operator=(const TAlertSound &) = delete;

    void Play();

private:
    void PlayEventSound();
    bool OpenContext();

    // Loaded and opened at the first alert that needs them, so that start-up
    // neither loads the sound library nor waits for the sound server.
    std::unique_ptr<TCanberraCalls> FCanberra;
    ca_context *FContext = nullptr;
};
