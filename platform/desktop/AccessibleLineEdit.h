// The text of a single-line edit as screen readers read and edit it. Qt's own
// interface for it is private and cannot be built on; this one answers as
// Qt's does (-2 asks at the caret, the units are Qt's), but that offsets are
// brought into the text (Qt's pads an insertion past the end with spaces, and
// warns at a selection past it) and a read-only edit takes no edits
// (AccessibleTextControl.h). As with Qt's interface, an edit sets the whole
// text anew. For edits that show their text as it is typed.
#pragma once

#include "desktop/AccessibleTextControl.h"

class QLineEdit;

// The text of `edit`, which refuses edits while its window refuses input.
QAccessibleInterface *AccessibleLineEdit(QLineEdit *edit, TRefusesInput refusesInput);
