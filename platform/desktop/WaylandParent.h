// Dialogs and message boxes name the main window as their parent on Wayland,
// where the compositor places every window itself: it keeps them above the
// main window and near it, instead of anywhere on the screen.
#pragma once

class QWidget;

// Call before `dialog` is shown. On X11 this does nothing: there the help
// window opens where its layout says and boxes stay centred on the screen.
void NameMainWindowAsParent(QWidget &dialog, QWidget *mainWindow);
