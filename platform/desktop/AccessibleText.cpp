#include "desktop/AccessibleText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

TAccessibleText::TAccessibleText(QPlainTextEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QPlainTextEdit *TAccessibleText::Edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

bool TAccessibleText::TakesEdits() const
{
    return !Edit()->isReadOnly();
}

QAccessible::State TAccessibleText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (Edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString TAccessibleText::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return Edit()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void TAccessibleText::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    if (TakesEdits())
        Edit()->setPlainText(text);
}

void *TAccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TAccessibleText::characterCount() const
{
    // The document counts the separator after its last line as well.
    return Edit()->document()->characterCount() - 1;
}

int TAccessibleText::InText(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

bool TAccessibleText::IsInText(int offset) const
{
    return offset >= 0 && offset <= characterCount();
}

QTextCursor TAccessibleText::CursorFor(int startOffset, int endOffset) const
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(InText(startOffset));
    cursor.setPosition(InText(endOffset), QTextCursor::KeepAnchor);
    return cursor;
}

QString TAccessibleText::text(int startOffset, int endOffset) const
{
    return CursorFor(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

QString TAccessibleText::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                int *endOffset) const
{
    const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(CursorFor(offset, offset), boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString TAccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (!IsInText(offset))
        return QString();
    return UnitAt(offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (!IsInText(offset))
        return QString();
    int start = 0;
    int end = 0;
    UnitAt(offset, boundaryType, &start, &end);
    if (start == 0)
        return QString();
    return UnitAt(start - 1, boundaryType, startOffset, endOffset);
}

QString TAccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (!IsInText(offset))
        return QString();
    int start = 0;
    int end = 0;
    UnitAt(offset, boundaryType, &start, &end);
    return UnitAt(end, boundaryType, startOffset, endOffset);
}

QString TAccessibleText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    // As in IAccessible2: -2 asks at the caret; -1 and the end itself ask at
    // the last character, as a caret at the end has none after it.
    if (offset == -2)
        offset = cursorPosition();
    if (offset == -1 || offset == characterCount())
        offset = characterCount() - 1;
    if (offset < 0 || offset >= characterCount())
        return QString();

    // The run of one format around the offset, within its line; a line's
    // separator is a run of its own.
    const QTextBlock block = Edit()->document()->findBlock(offset);
    const int blockEnd = block.position() + block.length();
    QTextCharFormat format = block.charFormat();
    *startOffset = block.position();
    *endOffset = blockEnd;
    for (QTextBlock::iterator fragments = block.begin(); !fragments.atEnd(); ++fragments) {
        const QTextFragment fragment = fragments.fragment();
        if (fragment.contains(offset)) {
            format = fragment.charFormat();
            *startOffset = std::max(fragment.position(), block.position());
            *endOffset = std::min(fragment.position() + fragment.length(), blockEnd);
            break;
        }
        *startOffset = fragment.position() + fragment.length();
    }

    const QFont font = format.font().resolve(Edit()->document()->defaultFont());
    QString family = font.family();
    for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
        family.replace(special, QStringLiteral("\\") + special);
    QString found = QStringLiteral("font-family:\"%1\";").arg(family);
    if (font.pointSize() > 0)
        found += QStringLiteral("font-size:%1pt;").arg(font.pointSize());
    const char *weight = font.weight() > QFont::Normal ? "bold" : "normal";
    found += QStringLiteral("font-weight:%1;").arg(QLatin1String(weight));
    const char *style = font.style() == QFont::StyleItalic    ? "italic"
                        : font.style() == QFont::StyleOblique ? "oblique"
                                                              : "normal";
    found += QStringLiteral("font-style:%1;").arg(QLatin1String(style));
    return found;
}

int TAccessibleText::cursorPosition() const
{
    return Edit()->textCursor().position();
}

void TAccessibleText::setCursorPosition(int position)
{
    Edit()->setTextCursor(CursorFor(position, position));
}

int TAccessibleText::selectionCount() const
{
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void TAccessibleText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Edit()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

void TAccessibleText::addSelection(int startOffset, int endOffset)
{
    // A plain text control holds one selection.
    setSelection(0, startOffset, endOffset);
}

void TAccessibleText::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void TAccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Edit()->setTextCursor(CursorFor(startOffset, endOffset));
}

QRect TAccessibleText::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const QRect caret = Edit()->cursorRect(CursorFor(offset, offset));
    const int width = Edit()->fontMetrics().horizontalAdvance(text(offset, offset + 1));
    return QRect(Edit()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
}

int TAccessibleText::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = Edit()->viewport()->mapFromGlobal(point);
    if (!Edit()->viewport()->rect().contains(inView))
        return -1;
    return Edit()->cursorForPosition(inView).position();
}

void TAccessibleText::scrollToSubstring(int, int)
{
    // As with Qt's interface: a plain text control shows a range only by
    // moving its caret there, which is not the reader's to move.
}

void TAccessibleText::deleteText(int startOffset, int endOffset)
{
    if (TakesEdits())
        CursorFor(startOffset, endOffset).removeSelectedText();
}

void TAccessibleText::insertText(int offset, const QString &text)
{
    if (TakesEdits())
        CursorFor(offset, offset).insertText(text);
}

void TAccessibleText::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (!TakesEdits())
        return;
    QTextCursor cursor = CursorFor(startOffset, endOffset);
    cursor.removeSelectedText();
    cursor.insertText(text);
}
