// What the program's texts answer alike as screen readers read and edit them:
// the lists and the help text (AccessibleText.h) and the field
// (AccessibleLineEdit.h). A screen reader asks in several calls, say the
// length and then the text up to it, and the program may refill a control in
// between; so an offset past either end of the text stands for that end
// (InText) in the text read, the caret, the selection and the edits, where
// Qt's interfaces warn or pad the text. And a control refuses every edit,
// whichever call brings it, while it is read-only or its window refuses
// input, where Qt's interfaces edit a read-only control all the same. How a
// control reads its text, its units, caret and places on screen, how it
// selects, and how an edit reaches it, is its own.
#pragma once

#include <QAccessibleWidget>

#include <utility>

// Whether the window of `control` refuses input now, as one that a modal
// window blocks does.
using TRefusesInput = bool (*)(const QWidget *control);

class TAccessibleTextControl : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    TAccessibleTextControl(QWidget *control, TRefusesInput refusesInput);

    // Selectable text, read-only or editable.
    QAccessible::State state() const override;
    // The value, set anew where the control takes edits.
    void setText(QAccessible::Text kind, const QString &text) override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // A control holds one selection, the first; offsets are brought into the
    // text.
    int selectionCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    // A control shows a range only by moving its caret there, which is not
    // the reader's to move.
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Edits, at offsets brought into the text, where the control takes them;
    // a refused edit leaves the control as it was.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    // The offset brought into the text.
    int InText(int offset) const;

    virtual bool IsReadOnly() const = 0;

    // The selected range, from its start to its end; an empty one where
    // nothing is selected.
    virtual std::pair<int, int> SelectedRange() const = 0;
    // Selects from `start` to `end`, both in the text.
    virtual void Select(int start, int end) = 0;
    // Leaves the caret where it is, with nothing selected.
    virtual void Deselect() = 0;

    // Replaces the text from `start` to `end`, both in the text and in that
    // order, with `text`.
    virtual void ReplaceRange(int start, int end, const QString &text) = 0;
    // Replaces the whole text with `text`.
    virtual void SetWholeText(const QString &text) = 0;

private:
    // Whether an edit from a screen reader reaches the text now.
    bool TakesEdits() const;

    TRefusesInput FRefusesInput;
};
