/*
 * Lets a screen reader read, select and edit a multi-line plain text control by turning offsets
 * into cursors on its document. Ranges and units are read through temporary cursors, which leave
 * the user's caret and selection alone. To find a unit, its bounds are taken from Qt's boundary
 * helper and the text between them is then read. Edits come from the base class, already permitted
 * and with offsets in the text and in order.
 */
#include "desktop/AccessibleText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <tuple>

namespace {

class TAccessiblePlainText : public TAccessibleTextControl {
public:
    TAccessiblePlainText(QPlainTextEdit *edit, TRefusesInput refusesInput)
        : TAccessibleTextControl(edit, refusesInput)
    {
    }

    QAccessible::State state() const override
    {
        // The base class has already set read-only or editable; only the several lines are added.
        QAccessible::State state = TAccessibleTextControl::state();
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Edit()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    int characterCount() const override
    {
        // The document counts the separator after its last line as well.
        return Edit()->document()->characterCount() - 1;
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The cursor parts lines with U+2029, which becomes a newline one for one, so the length
        // still matches the offsets. A range given backwards reads the same as one in order.
        return CursorFor(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return UnitAt(offset, boundaryType, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        // Before the first unit lies -1, outside the text.
        const int unitStart = IsInText(offset) ? BoundsAt(offset, boundaryType).first : 0;
        // By characters, offset 3 starts its unit at 3, so the unit at 2 is the answer. An offset
        // outside the text ends at -1 too, and so yields nothing.
        return UnitAt(unitStart - 1, boundaryType, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        // The end of a unit is where the next one starts: by characters, offset 3 ends at 4 and
        // the unit at 4 is read. The -1 for an offset outside the text makes the answer empty.
        const int unitEnd = IsInText(offset) ? BoundsAt(offset, boundaryType).second : -1;
        return UnitAt(unitEnd, boundaryType, startOffset, endOffset);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    int cursorPosition() const override { return Edit()->textCursor().position(); }
    // Both ends of the cursor are the same, so moving the caret also drops the selection.
    void setCursorPosition(int position) override { Edit()->setTextCursor(CursorFor(position, position)); }

    // The place of the caret before the character, as wide as the character.
    QRect characterRect(int offset) const override
    {
        // Checked rather than brought into the text, as that would report the place of another
        // character. The end itself has no character after it.
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QRect caret = Edit()->cursorRect(CursorFor(offset, offset));
        const int width = Edit()->fontMetrics().horizontalAdvance(text(offset, offset + 1));
        // The caret's rectangle is in the viewport's coordinates; mapping it from the edit would
        // be off by the frame.
        return QRect(Edit()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // Tested first because the edit answers any point with the nearest caret position, even
        // one far outside the view.
        const QPoint inView = Edit()->viewport()->mapFromGlobal(point);
        if (!Edit()->viewport()->rect().contains(inView))
            return -1;
        return Edit()->cursorForPosition(inView).position();
    }

private:
    QPlainTextEdit *Edit() const { return static_cast<QPlainTextEdit *>(widget()); }
    bool IsReadOnly() const override { return Edit()->isReadOnly(); }

    std::pair<int, int> SelectedRange() const override
    {
        // Start and end are in order whichever way the user selected; with nothing selected both
        // are the caret, which the base class takes as no selection.
        const QTextCursor cursor = Edit()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    // The start becomes the anchor and the end the caret.
    void Select(int start, int end) override { Edit()->setTextCursor(CursorFor(start, end)); }

    void Deselect() override
    {
        // This is a copy of the edit's cursor, so the change shows only once it is set back.
        QTextCursor cursor = Edit()->textCursor();
        cursor.clearSelection();
        Edit()->setTextCursor(cursor);
    }

    void ReplaceRange(int start, int end, const QString &text) override
    {
        // A cursor edits the document even when the control is read-only, so this relies on the
        // base class having checked first. Removing the range leaves the cursor at its start,
        // where the new text goes in.
        QTextCursor cursor = CursorFor(start, end);
        cursor.removeSelectedText();
        cursor.insertText(text);
    }

    // Unlike an edit of a range, this also clears the undo history.
    void SetWholeText(const QString &text) override { Edit()->setPlainText(text); }

    // The end counts as inside, since a caret can stand there: "abc" takes 0 to 3.
    bool IsInText(int offset) const { return offset >= 0 && offset <= characterCount(); }

    QTextCursor CursorFor(int startOffset, int endOffset) const
    {
        QTextCursor cursor(Edit()->document());
        // The first call places anchor and caret together, the second moves the caret alone. Both
        // offsets are brought into the text because a cursor warns at a position outside the
        // document.
        cursor.setPosition(InText(startOffset));
        cursor.setPosition(InText(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The start and end of the unit at an offset in the text.
    std::pair<int, int> BoundsAt(int offset, QAccessible::TextBoundaryType boundaryType) const
    {
        return QAccessible::qAccessibleTextBoundaryHelper(CursorFor(offset, offset), boundaryType);
    }

    // The unit at an offset; for one outside the text, nothing.
    QString UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
    {
        *startOffset = *endOffset = -1;
        if (!IsInText(offset))
            return QString();
        std::tie(*startOffset, *endOffset) = BoundsAt(offset, boundaryType);
        return text(*startOffset, *endOffset);
    }
};

// Finds the run of equal format around the offset, then describes its font as "name:value;" pairs.
// Where there is no character to describe, the text is empty and both offsets stay -1.
QString TAccessiblePlainText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    // As in IAccessible2: -2 asks at the caret; -1 and the end itself ask at
    // the last character, as a caret at the end has none after it.
    if (offset == -2)
        offset = cursorPosition();
    // In a text of five characters both -1 and 5 become 4. In an empty text 0 becomes -1, which
    // the next check turns away.
    if (offset == -1 || offset == characterCount())
        offset = characterCount() - 1;
    if (offset < 0 || offset >= characterCount())
        return QString();

    // The run of one format around the offset, within its line; a line's
    // separator is a run of its own.
    const QTextBlock block = Edit()->document()->findBlock(offset);
    // A block's length includes its separator: "abc" starting at 10 has length 4 and ends at 14,
    // with the separator at 13.
    const int blockEnd = block.position() + block.length();
    // Kept when no fragment holds the offset, as on a separator or an empty line.
    QTextCharFormat format = block.charFormat();
    *startOffset = block.position();
    *endOffset = blockEnd;
    // Each fragment passed moves the start to its own end. If none holds the offset, the run left
    // over is the separator, 13 to 14 in the example above.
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

    // The format holds only what was set on the text itself; the rest comes from the document's
    // default font.
    const QFont font = format.font().resolve(Edit()->document()->defaultFont());
    QString family = font.family();
    // The backslash must come first, or those added for the other characters would be doubled.
    // "A:B" becomes "A\:B".
    for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
        family.replace(special, QStringLiteral("\\") + special);
    QString found = QStringLiteral("font-family:\"%1\";").arg(family);
    // A font sized in pixels has a point size of -1, and its size is left out.
    if (font.pointSize() > 0)
        found += QStringLiteral("font-size:%1pt;").arg(font.pointSize());
    // Any weight above normal is told as bold, medium included.
    const char *weight = font.weight() > QFont::Normal ? "bold" : "normal";
    found += QStringLiteral("font-weight:%1;").arg(QLatin1String(weight));
    const char *style = font.style() == QFont::StyleItalic    ? "italic"
                        : font.style() == QFont::StyleOblique ? "oblique"
                                                              : "normal";
    found += QStringLiteral("font-style:%1;").arg(QLatin1String(style));
    return found;
}

} // namespace

QAccessibleInterface *AccessibleText(QPlainTextEdit *edit, TRefusesInput refusesInput)
{
    // Nothing here keeps the new object; it belongs to whoever receives it.
    return new TAccessiblePlainText(edit, refusesInput);
}
