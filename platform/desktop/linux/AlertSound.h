// The alert that a refused key sounds, played the way the desktop plays its
// own alerts.
#pragma once

struct ca_context;

// Where a part of an X11 desktop has taken the X server's bell over (the
// window manager, the sound server, KDE's accessibility daemon: each switches
// the server's own audible bell off), the X bell is rung, and the desktop
// sounds or shows it as its user chose. On Wayland, and on an X server whose
// bell nobody answers, the bell of the desktop's sound theme is played through
// its sound server, unless the user has turned event sounds off. Other
// platforms get Qt's beep. One alert is one sound, never both.
class TAlertSound {
public:
    TAlertSound() = default;
    ~TAlertSound();
    TAlertSound(const TAlertSound &) = delete;
    TAlertSound &operator=(const TAlertSound &) = delete;

    void Play();

private:
    void PlayEventSound();
    bool OpenContext();

    // Opened at the first alert that needs it, so that start-up does not
    // wait for the sound server.
    ca_context *FContext = nullptr;
};
