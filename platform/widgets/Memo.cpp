#include "widgets/Memo.h"

#include "desktop/FocusFrame.h"
#include "kernel/Modality.h"
#include "widgets/ContextMenu.h"
#include "widgets/Keys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab moves the focus on, as in every other control of a form.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::AcceptOrUndoChange);
}

void TMemo::AcceptOrUndoChange()
{
    // The program's own lines are let through as they are written.
    if (FWriting)
        return;
    // The raw text keeps what the plain text would change, such as no-break spaces.
    if (!isReadOnly() && !IsBlockedByModalWindow(this)) {
        FAcceptedText = document()->toRawText();
        return;
    }
    // Undone once the edit is over: replacing the text while the edit still
    // works on the document would pull the document from under it.
    QMetaObject::invokeMethod(this, [this] { UndoRefusedEdit(); }, Qt::QueuedConnection);
}

void TMemo::UndoRefusedEdit()
{
    if (document()->toRawText() == FAcceptedText)
        return;
    ReplaceText(FAcceptedText);
    // As after the text was set anew: the caret at the start.
    moveCursor(QTextCursor::Start);
}

void TMemo::ClearLines()
{
    // Keeps its memory: the next lines are about as long as the last.
    FAcceptedText.truncate(0);
    ReplaceText(QString());
}

void TMemo::ReplaceText(const QString &text)
{
    // Through a cursor, not clear() or setPlainText(): the change that
    // screen readers are told of is then the text that was there, where
    // clearing the document tells of one character more than the text
    // holds (the separator after its last line). Out of the undo history,
    // as with those.
    const QScopedValueRollback<bool> writing(FWriting, true);
    const bool undoRedo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.insertText(text);
    document()->setUndoRedoEnabled(undoRedo);
}

void TMemo::BeginUpdate()
{
    Q_ASSERT(FWriter.isNull());
    // A refused edit still waiting to be undone goes before the lines come.
    UndoRefusedEdit();
    // The lines are the program's output, no edit of the user's: undo must
    // not take them away. Unrecorded, and the undo history before them goes.
    document()->setUndoRedoEnabled(false);
    // Inserting at the document's end keeps the user's caret and scroll position.
    FWriter = QTextCursor(document());
    FWriter.movePosition(QTextCursor::End);
    FWriting = true;
    FWriter.beginEditBlock();
}

void TMemo::EndUpdate()
{
    FWriter.endEditBlock();
    FWriting = false;
    FWriter = QTextCursor();
    document()->setUndoRedoEnabled(true);
}

void TMemo::AppendLine(const QString &line)
{
    const bool ownUpdate = FWriter.isNull();
    if (ownUpdate)
        BeginUpdate();
    // The accepted text grows with the document, in its raw form: copying
    // the whole text at each update would cost more than writing it.
    if (!document()->isEmpty()) {
        FWriter.insertBlock();
        FAcceptedText += QChar::ParagraphSeparator;
    }
    FWriter.insertText(line);
    FAcceptedText += line;
    if (ownUpdate)
        EndUpdate();
}

QStringList TMemo::Lines() const
{
    QStringList lines;
    if (document()->isEmpty())
        return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

bool TMemo::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    // The frame is painted here, around the text area; the focus shows on it.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        DrawFrameFocus(painter, *this, frameWidth());
    }
    return handled;
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // A memo takes Enter itself: it never reaches the window's default button,
    // and in a read-only memo it changes nothing.
    if (IsEnterKey(event) && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::contextMenuEvent(QContextMenuEvent *event)
{
    TContextMenu::Popup(createStandardContextMenu(), event->globalPos());
}
