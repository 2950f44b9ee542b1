// The text of a plain text control as screen readers read and edit it.
// A screen reader asks in several calls, say the length and then the text up
// to it, and the program may refill the control in between. Qt's own
// interface for these controls hands such a stale offset to QTextCursor,
// which warns and answers with whatever its cursor held; here every offset
// is checked against the text as it is now. Otherwise it answers as Qt's
// does, but that places on screen come from the control's own caret
// geometry (Qt's plain text layout finds no offset at a point), the
// attributes name the font the text is shown in, and a read-only control
// takes no edits (Qt's interface edits its document all the same).
#pragma once

#include <QAccessibleWidget>
#include <QTextCursor>

class QPlainTextEdit;

class TAccessibleText : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleText(QPlainTextEdit *edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text. An offset past the end stands for the end, one before the
    // start for the start, as in QString::mid.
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

    // Caret and selection; offsets are brought into the text.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    // Where a character lies on the screen, and which lies at a point.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Edits, at offsets brought into the text, where the control takes them;
    // a refused edit leaves the text, the caret, the scroll position and the
    // undo history as they were.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QPlainTextEdit *Edit() const;
    // Whether an edit from a screen reader reaches the text now: unless read-only.
    virtual bool TakesEdits() const;

private:
    int InText(int offset) const;
    bool IsInText(int offset) const;
    QTextCursor CursorFor(int startOffset, int endOffset) const;
    QString UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                   int *endOffset) const;
};
