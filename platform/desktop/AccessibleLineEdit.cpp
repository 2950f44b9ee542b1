#include "desktop/AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *TAccessibleLineEdit::Edit() const
{
    return static_cast<QLineEdit *>(widget());
}

bool TAccessibleLineEdit::TakesEdits() const
{
    return !Edit()->isReadOnly();
}

QAccessible::State TAccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    if (Edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString TAccessibleLineEdit::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value && !Edit()->text().isEmpty())
        return Edit()->text();
    return QAccessibleWidget::text(kind);
}

void TAccessibleLineEdit::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    if (TakesEdits())
        Edit()->setText(text);
}

void *TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TAccessibleLineEdit::characterCount() const
{
    return int(Edit()->text().size());
}

int TAccessibleLineEdit::InText(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

int TAccessibleLineEdit::AtCaret(int offset) const
{
    return offset == -2 ? cursorPosition() : offset;
}

QString TAccessibleLineEdit::text(int startOffset, int endOffset) const
{
    const int start = InText(startOffset);
    const int end = InText(endOffset);
    return start < end ? Edit()->text().mid(start, end - start) : QString();
}

QString TAccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

QString TAccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

QString TAccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
}

QString TAccessibleLineEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

int TAccessibleLineEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TAccessibleLineEdit::setCursorPosition(int position)
{
    Edit()->setCursorPosition(InText(position));
}

int TAccessibleLineEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TAccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

void TAccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection.
    setSelection(0, startOffset, endOffset);
}

void TAccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void TAccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = InText(startOffset);
    Edit()->setSelection(start, InText(endOffset) - start);
}

QRect TAccessibleLineEdit::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (offset < 0 || character.isEmpty())
        return QRect();
    // The caret's place, the one the edit tells input methods, moved by the
    // width of the text between the caret and the offset.
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = Edit()->fontMetrics();
    const QString all = Edit()->text();
    const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(cursorPosition()));
    return QRect(Edit()->mapToGlobal(QPoint(x, caret.top())), QSize(metrics.horizontalAdvance(character), caret.height()));
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint inEdit = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(inEdit))
        return -1;
    return Edit()->cursorPositionAt(inEdit);
}

void TAccessibleLineEdit::scrollToSubstring(int, int)
{
    // A line edit shows a range only by moving its caret there, which is not
    // the reader's to move.
}

void TAccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TAccessibleLineEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TAccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!TakesEdits())
        return;
    const int start = InText(std::min(startOffset, endOffset));
    const int end = InText(std::max(startOffset, endOffset));
    Edit()->setText(Edit()->text().replace(start, end - start, text));
}
