#include "widgets/Memo.h"

#include "desktop/FocusFrame.h"
#include "widgets/ContextMenu.h"
#include "widgets/Keys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab moves the focus on, as in every other control of a form.
    setTabChangesFocus(true);
}

void TMemo::ClearLines()
{
    // Through a cursor, not clear() or setPlainText(): the change that
    // screen readers are told of is then the text that was there, where
    // clearing the document tells of one character more than the text
    // holds (the separator after its last line). Out of the undo history,
    // as with those.
    const bool undoRedo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    document()->setUndoRedoEnabled(undoRedo);
}

void TMemo::BeginUpdate()
{
    Q_ASSERT(FWriter.isNull());
    // The lines are the program's output, no edit of the user's: undo must
    // not take them away. Unrecorded, and the undo history before them goes.
    document()->setUndoRedoEnabled(false);
    // Inserting at the document's end keeps the user's caret and scroll position.
    FWriter = QTextCursor(document());
    FWriter.movePosition(QTextCursor::End);
    FWriter.beginEditBlock();
}

void TMemo::EndUpdate()
{
    FWriter.endEditBlock();
    FWriter = QTextCursor();
    document()->setUndoRedoEnabled(true);
}

void TMemo::AppendLine(const QString &line)
{
    const bool ownUpdate = FWriter.isNull();
    if (ownUpdate)
        BeginUpdate();
    if (!document()->isEmpty())
        FWriter.insertBlock();
    FWriter.insertText(line);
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
