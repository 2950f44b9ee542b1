// The text of a plain text control as screen readers read and edit it.
// Qt's own interface for these controls hands an offset from before a refill
// to QTextCursor, which warns and answers with whatever its cursor held; here
// every offset is checked against the text as it is now
// (AccessibleTextControl.h). Otherwise it answers as Qt's does, but that
// places on screen come from the control's own caret geometry (Qt's plain text
// layout finds no offset at a point), the attributes name the font the text is
// shown in, and a read-only control takes no edits (Qt's interface edits its
// document all the same). For an offset outside the text, as for no unit
// before the first, the unit at, before or after it is nothing, with offsets
// of -1 (as Qt's interface of the single-line edit answers).
#pragma once

#include "desktop/AccessibleTextControl.h"

class QPlainTextEdit;

// The text of `edit`, which refuses edits while its window refuses input.
QAccessibleInterface *AccessibleText(QPlainTextEdit *edit, TRefusesInput refusesInput);
