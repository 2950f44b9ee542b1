/*
 * Lets a screen reader read, select and edit a single-line edit through Qt's accessibility text
 * interfaces. Each read asks the edit afresh and nothing is cached, so a text changed between two
 * calls shows in the next answer. Selections and edits arrive in the base class, which brings
 * their offsets into the text and turns refused edits away, and come back through the private
 * overrides to reach the edit.
 */
#include "desktop/AccessibleLineEdit.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

class TAccessibleLineEdit : public TAccessibleTextControl {
public:
    TAccessibleLineEdit(QLineEdit *edit, TRefusesInput refusesInput)
        : TAccessibleTextControl(edit, refusesInput)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An empty edit falls through to the base class, as names and descriptions do.
        if (kind == QAccessible::Value && !Edit()->text().isEmpty())
            return Edit()->text();
        return QAccessibleWidget::text(kind);
    }

    // Counted in UTF-16 units like the edit's caret positions, so a character outside the basic
    // plane counts as two.
    int characterCount() const override { return int(Edit()->text().size()); }

    QString text(int startOffset, int endOffset) const override
    {
        // In "abc", 1 to 99 reads "bc"; 5 to 9 becomes 3 to 3 and reads nothing, as does a range
        // given backwards.
        const int start = InText(startOffset);
        const int end = InText(endOffset);
        return start < end ? Edit()->text().mid(start, end - start) : QString();
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        // Qt's own search finds the unit from text() and characterCount(), but it does not know
        // -2, which has to be turned into the caret's offset first.
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset, endOffset);
    }

    // A line edit's text has one format throughout, and names none.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(InText(position)); }

    QRect characterRect(int offset) const override
    {
        // At or past the end both offsets become the text's length, so the character is empty and
        // there is no rectangle.
        const QString character = text(offset, offset + 1);
        if (offset < 0 || character.isEmpty())
            return QRect();
        // The caret's place, the one the edit tells input methods, moved by the
        // width of the text between the caret and the offset.
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QString all = Edit()->text();
        // With the caret at 5 and the offset at 2, x moves left by the width of the first five
        // characters less that of the first two.
        const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursorPosition()));
        return QRect(Edit()->mapToGlobal(QPoint(x, caret.top())),
                     QSize(metrics.horizontalAdvance(character), caret.height()));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inEdit = Edit()->mapFromGlobal(point);
        if (!Edit()->rect().contains(inEdit))
            return -1;
        return Edit()->cursorPositionAt(inEdit);
    }

private:
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }
    bool IsReadOnly() const override { return Edit()->isReadOnly(); }

    // Other offsets pass unchanged, so one outside the text is left to Qt's search to answer.
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Both -1 where nothing is selected.
    std::pair<int, int> SelectedRange() const override { return {Edit()->selectionStart(), Edit()->selectionEnd()}; }
    // The edit wants a length, not an end: 2 to 5 becomes 2 and 3.
    void Select(int start, int end) override { Edit()->setSelection(start, end - start); }
    void Deselect() override { Edit()->deselect(); }

    void ReplaceRange(int start, int end, const QString &text) override
    {
        // The change is made in a copy: "abcdef" with 2 to 4 replaced by "X" is set as "abXef".
        // Setting it also moves the caret to the end and clears the undo history.
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

    void SetWholeText(const QString &text) override { Edit()->setText(text); }
};

} // namespace

QAccessibleInterface *AccessibleLineEdit(QLineEdit *edit, TRefusesInput refusesInput)
{
    return new TAccessibleLineEdit(edit, refusesInput);
}
