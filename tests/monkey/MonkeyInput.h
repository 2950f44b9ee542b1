// The input events of an action, as a keyboard and a mouse send them: sent to
// a control now, or put in a window's queue to arrive later.
#pragma once

#include "MonkeyAction.h"

class QWidget;

namespace monkey {

// Press and release of the action's key (a Type or Key action) at `receiver`.
void SendKey(QWidget *receiver, const TMonkeyAction &action);

// An input method's commit of the action's text at `receiver`.
void SendCommit(QWidget *receiver, const TMonkeyAction &action);

// The key strokes of a Type or Key action, or the left click on `control` of
// a Click action, waiting in the queue of `control`'s window.
void PostInput(const TMonkeyAction &action, QWidget *window, QWidget *control);

} // namespace monkey
