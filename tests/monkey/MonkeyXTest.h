// Real key strokes through the X server's XTest extension, for the monkey's
// run on a real X server under a window manager: the keys reach the program
// as a keyboard's do, through the window manager's focus and the keymap.
#pragma once

#include "MonkeyAction.h"

namespace monkey {

// Gives every character that the generator types a key of its own on the
// X server's keymap. Runs before the application connects, so that the
// program reads the keymap with these keys in place. False without a server.
bool PrepareRealKeyboard();

// True when the action is a key stroke that a keyboard can send: one
// character or a named key. Several characters at once, and control
// characters, come from input methods and synthetic input instead.
bool IsRealKeyStroke(const TMonkeyAction &action);

// Presses and releases the action's key with its modifiers through XTest,
// then waits (with a deadline) until the program has seen the release.
void SendRealKey(const TMonkeyAction &action);

} // namespace monkey
