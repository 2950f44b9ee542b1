// The text of a plain text control as screen readers read and edit it.
// Qt's own interface for these controls hands an offset from before a refill
// to QTextCursor, which warns and answers with whatever its cursor held; here
// every offset is checked against the text as it is now
// (TAccessibleTextControl). Otherwise it answers as Qt's does, but that places
// on screen come from the control's own caret geometry (Qt's plain text layout
// finds no offset at a point), the attributes name the font the text is shown
// in, and a read-only control takes no edits (Qt's interface edits its
// document all the same).
#pragma once

#include "desktop/AccessibleTextControl.h"

#include <QTextCursor>

class QPlainTextEdit;

class TAccessibleText : public TAccessibleTextControl {
public:
    explicit TAccessibleText(QPlainTextEdit *edit);

    // Multi-line besides.
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    // The unit at, before or after an offset: for an offset outside the
    // text, as for no unit before the first, nothing, with offsets of -1
    // (as Qt's interface of the single-line edit answers).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    // Where a character lies on the screen, and which lies at a point.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

protected:
    QPlainTextEdit *Edit() const;
    bool IsReadOnly() const override;
    std::pair<int, int> SelectedRange() const override;
    void Select(int start, int end) override;
    void Deselect() override;
    // A range through the document, the whole text as the control sets it.
    void ReplaceRange(int start, int end, const QString &text) override;
    void SetWholeText(const QString &text) override;

private:
    bool IsInText(int offset) const;
    QTextCursor CursorFor(int startOffset, int endOffset) const;
    // The start and end of the unit at an offset in the text.
    std::pair<int, int> BoundsAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
    // The unit at an offset; for one outside the text, nothing.
    QString UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                   int *endOffset) const;
};
