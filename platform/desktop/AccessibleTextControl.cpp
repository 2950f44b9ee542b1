/*
 * Holds the rules shared by the accessible text controls: which edits are let through, how offsets
 * are brought into the text, and that there is one selection at most. The public calls apply these
 * rules and then hand over to the virtual methods of the concrete control, which can therefore
 * count on valid offsets.
 */
#include "desktop/AccessibleTextControl.h"

#include <algorithm>

TAccessibleTextControl::TAccessibleTextControl(QWidget *control, TRefusesInput refusesInput)
    : QAccessibleWidget(control, QAccessible::EditableText), FRefusesInput(refusesInput)
{
}

bool TAccessibleTextControl::TakesEdits() const
{
    // Asked anew for each edit, since both answers can change while the control lives.
    return !IsReadOnly() && !FRefusesInput(widget());
}

int TAccessibleTextControl::InText(int offset) const
{
    // In "abc", -1 becomes 0 and 9 becomes 3.
    return std::clamp(offset, 0, characterCount());
}

QAccessible::State TAccessibleTextControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    if (IsReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

void TAccessibleTextControl::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    if (TakesEdits())
        SetWholeText(text);
}

void *TAccessibleTextControl::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a base with an address of its own, and the caller gets a bare void
    // pointer. Without the cast it would point at the wrong part of the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TAccessibleTextControl::selectionCount() const
{
    // Equal ends mean no selection, whether they are both -1 or both the caret.
    const auto [start, end] = SelectedRange();
    return start != end ? 1 : 0;
}

void TAccessibleTextControl::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const auto [start, end] = SelectedRange();
    if (selectionIndex != 0 || start == end)
        return;
    *startOffset = start;
    *endOffset = end;
}

void TAccessibleTextControl::addSelection(int startOffset, int endOffset)
{
    // With room for one selection, adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void TAccessibleTextControl::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Deselect();
}

void TAccessibleTextControl::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The order is kept, so a start after the end reaches the control as a backward selection.
    if (selectionIndex == 0)
        Select(InText(startOffset), InText(endOffset));
}

void TAccessibleTextControl::scrollToSubstring(int, int)
{
}

void TAccessibleTextControl::deleteText(int startOffset, int endOffset)
{
    // Deleting and inserting both go through replaceText, so one check covers them all.
    replaceText(startOffset, endOffset, QString());
}

void TAccessibleTextControl::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TAccessibleTextControl::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Put in order and then brought into the text: 7 and 2 in a text of five characters replace 2
    // to 5.
    if (TakesEdits())
        ReplaceRange(InText(std::min(startOffset, endOffset)), InText(std::max(startOffset, endOffset)), text);
}
