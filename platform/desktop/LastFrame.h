// Hiding a window on Wayland only after the compositor has answered its last
// frame.
#pragma once

class QWidget;

// Qt's Wayland client before 6.4.3 (Debian 12 has 6.4.2) drops a hidden
// window's pending frame callback on the main thread while its frame thread
// may be handling that very callback; the two clash and the program aborts.
// So before a window hides, it paints nothing more and waits, briefly, until
// its last frame has been answered. Qt 6.4.3 fixed the race; with that Qt or a
// later one, and elsewhere than on Wayland, this does nothing.
void AwaitLastFrame(QWidget &window);
