// Keys that several controls treat alike.
#pragma once

#include <QChar>

class QKeyEvent;

// Return on the main keyboard or Enter on the keypad.
bool IsEnterKey(const QKeyEvent *event);

// Enter or Return with neither Shift, Ctrl nor Alt held: what presses a
// window's default button.
bool IsPlainEnter(const QKeyEvent *event);

// The character that a control's KeyPress hook sees for Backspace.
inline constexpr QChar BackspaceCharacter{u'\b'};
