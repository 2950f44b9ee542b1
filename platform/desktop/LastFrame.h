// Hiding a window on Wayland only after the compositor has answered its last
// frame.
#pragma once

class QWidget;

// Qt's Wayland client before 6.4.3 (Debian 12 has 6.4.2) drops a hidden
// window's pending frame callback on the main thread while its frame thread
// may be handling that very callback; the two clash and the program aborts.
// So before a window hides, it paints nothing more and waits, briefly, until
// its last frame has been answered. Qt 6.4.3 fixed the race ("Fix frame sync
// related to unprotected multithread access"); with that Qt or a later one,
// and elsewhere than on Wayland, this does nothing. Every window that hides on
// Wayland calls it: the forms, the message boxes and the context menus.
void AwaitLastFrame(QWidget &window);

// To be called before the application object starts Qt's Wayland client.
// That client takes a window whose frame goes unanswered for 100 ms as
// hidden, and when the answer comes late, as on a busy machine, it skips the
// update that AwaitLastFrame waits for, so that the wait runs out its bound
// and the window seems to hang before it goes. Where the race is, the client
// is told to wait longer than AwaitLastFrame does
// (QT_WAYLAND_FRAME_CALLBACK_TIMEOUT), unless the user has set that already.
void AllowLateFrameAnswers();
