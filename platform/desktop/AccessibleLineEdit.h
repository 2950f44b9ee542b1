// The text of a single-line edit as screen readers read and edit it. Qt's own
// interface for it is private and cannot be built on; this one answers as
// Qt's does, but that offsets are brought into the text (Qt's pads an insertion
// past the end with spaces, and warns at a selection past it) and a read-only
// edit takes no edits. For edits that show their text as it is typed.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLineEdit(QLineEdit *edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text. An offset past the end stands for the end, one before the
    // start for the start; -2 asks at the caret.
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

    // Edits, at offsets brought into the text, where the edit takes them. As
    // with Qt's interface, an edit sets the whole text anew.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QLineEdit *Edit() const;
    // Whether an edit from a screen reader reaches the text now: unless read-only.
    virtual bool TakesEdits() const;

private:
    int InText(int offset) const;
    int AtCaret(int offset) const;
};
