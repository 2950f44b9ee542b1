#include "platform/Memo.h"

#include "platform/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

TMemo::TMemo(QWidget *owner)
    : QPlainTextEdit(owner)
{
    // Tab moves the focus on, as in every other control of a form.
    setTabChangesFocus(true);
}

void TMemo::ClearLines()
{
    FPendingLines.clear();
    clear();
    FHoldsOneEmptyLine = false;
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
    QTextDocument *text = document();
    const bool startsDocument = text->isEmpty() && !FHoldsOneEmptyLine;
    // Inserting at the document's end keeps the user's caret and scroll position.
    QTextCursor cursor(text);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!startsDocument)
        cursor.insertBlock();
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
    FHoldsOneEmptyLine = startsDocument && lines.size() == 1 && lines.front().isEmpty();
}

QStringList TMemo::Lines() const
{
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
