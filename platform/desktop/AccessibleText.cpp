#include "desktop/AccessibleText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <tuple>

TAccessibleText::TAccessibleText(QPlainTextEdit *edit)
    : TAccessibleTextControl(edit)
{
}

QPlainTextEdit *TAccessibleText::Edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

bool TAccessibleText::IsReadOnly() const
{
    return Edit()->isReadOnly();
}

QAccessible::State TAccessibleText::state() const
{
    QAccessible::State state = TAccessibleTextControl::state();
    state.multiLine = true;
    return state;
}

QString TAccessibleText::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return Edit()->toPlainText();
    return QAccessibleWidget::text(kind);
}

int TAccessibleText::characterCount() const
{
    // The document counts the separator after its last line as well.
    return Edit()->document()->characterCount() - 1;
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

std::pair<int, int> TAccessibleText::BoundsAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    return QAccessible::qAccessibleTextBoundaryHelper(CursorFor(offset, offset), boundaryType);
}

QString TAccessibleText::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (!IsInText(offset))
        return QString();
    std::tie(*startOffset, *endOffset) = BoundsAt(offset, boundaryType);
    return text(*startOffset, *endOffset);
}

QString TAccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    return UnitAt(offset, boundaryType, startOffset, endOffset);
}

QString TAccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    // Before the first unit lies -1, outside the text.
    const int unitStart = IsInText(offset) ? BoundsAt(offset, boundaryType).first : 0;
    return UnitAt(unitStart - 1, boundaryType, startOffset, endOffset);
}

QString TAccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    const int unitEnd = IsInText(offset) ? BoundsAt(offset, boundaryType).second : -1;
    return UnitAt(unitEnd, boundaryType, startOffset, endOffset);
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

std::pair<int, int> TAccessibleText::SelectedRange() const
{
    const QTextCursor cursor = Edit()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void TAccessibleText::Select(int start, int end)
{
    Edit()->setTextCursor(CursorFor(start, end));
}

void TAccessibleText::Deselect()
{
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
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

void TAccessibleText::ReplaceRange(int start, int end, const QString &text)
{
    QTextCursor cursor = CursorFor(start, end);
    cursor.removeSelectedText();
    cursor.insertText(text);
}

void TAccessibleText::SetWholeText(const QString &text)
{
    Edit()->setPlainText(text);
}
