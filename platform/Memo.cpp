#include "platform/Memo.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TMemo::TMemo(QWidget *owner)
    : QPlainTextEdit(owner)
{
    // Tab moves the focus on, as in every other control of a form.
    setTabChangesFocus(true);
}

void TMemo::ClearLines()
{
    clear();
}

void TMemo::AppendLine(const QString &line)
{
    // Appending at the document's end keeps the user's scroll position and
    // costs no more than the line itself.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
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
