#include "Memo.h"

#include "FocusFrame.h"
#include "Modality.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab moves the focus on, as in every other control of a form.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::AcceptOrUndoChange);
}

void TMemo::AcceptOrUndoChange()
{
    if (FWritingLines)
        return;
    // The raw text keeps what the plain text would change, such as no-break spaces.
    if (!isReadOnly() && !IsBlockedByModalWindow(this)) {
        FAcceptedText = document()->toRawText();
        return;
    }
    // Undone once the edit is over: replacing the text while the edit still
    // works on the document would pull the document from under it.
    if (!FUndoPending) {
        FUndoPending = true;
        QMetaObject::invokeMethod(this, [this] { UndoRefusedEdit(); }, Qt::QueuedConnection);
    }
}

void TMemo::UndoRefusedEdit() const
{
    if (!FUndoPending)
        return;
    FUndoPending = false;
    const QScopedValueRollback writing(FWritingLines, true);
    if (document()->toRawText() != FAcceptedText)
        document()->setPlainText(FAcceptedText);
}

void TMemo::ClearLines()
{
    const QScopedValueRollback writing(FWritingLines, true);
    FPendingLines.clear();
    clear();
    FHoldsOneEmptyLine = false;
    FAcceptedText.clear();
}

void TMemo::AppendLine(const QString &line)
{
    if (FPendingLines.isEmpty())
        QMetaObject::invokeMethod(this, [this] { WritePendingLines(); }, Qt::QueuedConnection);
    FPendingLines.append(line);
}

void TMemo::WritePendingLines() const
{
    if (FPendingLines.isEmpty())
        return;
    // Taken out first: inserting sends the memo events of its own.
    const QStringList lines = std::exchange(FPendingLines, {});
    UndoRefusedEdit();
    const QScopedValueRollback writing(FWritingLines, true);
    QTextDocument *text = document();
    const bool startsDocument = text->isEmpty() && !FHoldsOneEmptyLine;
    // Inserting at the document's end keeps the user's caret and scroll position.
    QTextCursor cursor(text);
    cursor.movePosition(QTextCursor::End);
    // The lines are the program's output, no edit of the user's: undo must
    // not take them away. Unrecorded, and the undo history before them goes.
    text->setUndoRedoEnabled(false);
    cursor.beginEditBlock();
    if (!startsDocument)
        cursor.insertBlock();
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
    text->setUndoRedoEnabled(true);
    FAcceptedText = text->toRawText();
    FHoldsOneEmptyLine = startsDocument && lines.size() == 1 && lines.front().isEmpty();
}

QStringList TMemo::Lines() const
{
    UndoRefusedEdit();
    WritePendingLines();
    QStringList lines;
    if (document()->isEmpty()) {
        if (FHoldsOneEmptyLine)
            lines.append(QString());
        return lines;
    }
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

bool TMemo::event(QEvent *event)
{
    WritePendingLines();
    const bool handled = QPlainTextEdit::event(event);
    // The frame is painted here, around the text area; the focus shows on it.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        DrawFrameFocus(painter, *this, frameWidth());
    }
    return handled;
}

bool TMemo::viewportEvent(QEvent *event)
{
    WritePendingLines();
    return QPlainTextEdit::viewportEvent(event);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // A memo takes Enter itself: it never reaches the window's default button,
    // and in a read-only memo it changes nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isReadOnly()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
