// A modal window blocks the program's other windows on every path: input from
// the window system (Qt blocks that itself), input sent or posted to a control,
// and what the accessibility interface does (pressing a button, editing a text).
#pragma once

class QEvent;
class QObject;
class QWidget;

// True while a modal window shows and `widget` lies in another window, one
// that the modal window does not own.
bool IsBlockedByModalWindow(const QWidget *widget);

// True for input that acts (keys, mouse buttons, the wheel, touch), for
// context menus and for text that an input method commits, when they are meant
// for a control of a blocked window.
bool IsInputForBlockedWindow(const QObject *receiver, const QEvent *event);
