#include "desktop/AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit *edit)
    : TAccessibleTextControl(edit)
{
}

QLineEdit *TAccessibleLineEdit::Edit() const
{
    return static_cast<QLineEdit *>(widget());
}

bool TAccessibleLineEdit::IsReadOnly() const
{
    return Edit()->isReadOnly();
}

QString TAccessibleLineEdit::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value && !Edit()->text().isEmpty())
        return Edit()->text();
    return QAccessibleWidget::text(kind);
}

int TAccessibleLineEdit::characterCount() const
{
    return int(Edit()->text().size());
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

std::pair<int, int> TAccessibleLineEdit::SelectedRange() const
{
    // Both -1 where nothing is selected.
    return {Edit()->selectionStart(), Edit()->selectionEnd()};
}

void TAccessibleLineEdit::Select(int start, int end)
{
    Edit()->setSelection(start, end - start);
}

void TAccessibleLineEdit::Deselect()
{
    Edit()->deselect();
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

void TAccessibleLineEdit::ReplaceRange(int start, int end, const QString &text)
{
    Edit()->setText(Edit()->text().replace(start, end - start, text));
}

void TAccessibleLineEdit::SetWholeText(const QString &text)
{
    Edit()->setText(text);
}
