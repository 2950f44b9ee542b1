#include "dialogs/MessageText.h"

#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

TMessageText::TMessageText(const QString &text, Qt::TextInteractionFlags interaction, QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("MessageText"));
    setReadOnly(true);
    // The keys stay with the box: Enter and Escape press OK, Ctrl+C copies the whole message.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The colours of a label on the dialog's background.
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, colours.brush(QPalette::Window));
    colours.setBrush(QPalette::Text, colours.brush(QPalette::WindowText));
    setPalette(colours);
    document()->setDocumentMargin(0);
    setPlainText(text);
    setTextInteractionFlags(interaction);
}

void TMessageText::FitInto(int maxWidth, int maxHeight)
{
    maxWidth = std::max(maxWidth, 1);
    QSize size = TextSize(maxWidth);
    const bool scrolls = size.height() > maxHeight;
    if (scrolls) {
        const int scrollBarWidth = verticalScrollBar()->sizeHint().width();
        size = TextSize(std::max(maxWidth - scrollBarWidth, 1)) + QSize(scrollBarWidth, 0);
        size.setHeight(std::max(maxHeight, fontMetrics().lineSpacing()));
    }
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(size);
}

// The widest line and the height of the text wrapped at `width` pixels.
QSize TMessageText::TextSize(int width) const
{
    document()->setTextWidth(width);
    return {int(std::ceil(document()->idealWidth())), int(std::ceil(document()->size().height()))};
}
