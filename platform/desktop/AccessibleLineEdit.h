// The text of a single-line edit as screen readers read and edit it. Qt's own
// interface for it is private and cannot be built on; this one answers as
// Qt's does, but that offsets are brought into the text (Qt's pads an insertion
// past the end with spaces, and warns at a selection past it) and a read-only
// edit takes no edits (TAccessibleTextControl). For edits that show their text
// as it is typed.
#pragma once

#include "desktop/AccessibleTextControl.h"

class QLineEdit;

class TAccessibleLineEdit : public TAccessibleTextControl {
public:
    explicit TAccessibleLineEdit(QLineEdit *edit);

    QString text(QAccessible::Text kind) const override;

    // The text; -2 asks at the caret.
    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    // A line edit's text has one format throughout, and names none.
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    // Where a character lies on the screen, and which lies at a point.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

protected:
    QLineEdit *Edit() const;
    bool IsReadOnly() const override;
    std::pair<int, int> SelectedRange() const override;
    void Select(int start, int end) override;
    void Deselect() override;
    // As with Qt's interface, an edit sets the whole text anew.
    void ReplaceRange(int start, int end, const QString &text) override;
    void SetWholeText(const QString &text) override;

private:
    int AtCaret(int offset) const;
};
