// The text of a message box that a label cannot show whole: a word wider than
// the box, or more lines than the screen holds. It reads like the label it
// stands in for, breaks a word that is too long inside the word, and scrolls
// where the text is taller than the room.
#pragma once

#include <QTextEdit>

class TMessageText : public QTextEdit {
    Q_OBJECT
public:
    TMessageText(const QString &text, Qt::TextInteractionFlags interaction, QWidget *parent);

    // Takes the size of the text wrapped at `maxWidth` pixels, at most
    // `maxHeight` pixels tall, with a scroll bar where it is taller.
    void FitInto(int maxWidth, int maxHeight);

private:
    QSize TextSize(int width) const;
};
