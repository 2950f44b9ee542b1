// A multi-line text control holding a list of lines. Its frame takes the
// focus colour while it has the keyboard focus. An edit can come without
// input (an accessibility client's text edits): a read-only memo, and a memo
// in a window that a modal window blocks, undo it as soon as the edit is over.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // The lines written are the program's output: they leave no undo history,
    // so undo and redo neither take them away nor bring them back.
    void ClearLines();
    // Appends one line at the end. Lines appended in one go reach the
    // document together, before the memo handles its next event and before
    // control returns to the event loop; Lines() sees them at once.
    void AppendLine(const QString &line);
    QStringList Lines() const;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Writes the gathered lines into the document with one insertion: laying
    // out each long line as it arrives costs several times the whole text.
    void WritePendingLines() const;
    // Takes a change of the text, or, where the memo takes no edits now,
    // has it undone (UndoRefusedEdit) once the edit is over.
    void AcceptOrUndoChange();
    void UndoRefusedEdit() const;

    mutable QStringList FPendingLines;
    // An empty document shows no line at all, or one empty line appended
    // with AppendLine; the document alone cannot tell the two apart.
    mutable bool FHoldsOneEmptyLine = false;
    // The text after the last change that was let through, and whether
    // ClearLines or AppendLine are changing it.
    mutable QString FAcceptedText;
    mutable bool FWritingLines = false;
    mutable bool FUndoPending = false;
};
