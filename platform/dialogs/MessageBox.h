// The box in which the program shows a message.
#pragma once

#include "kernel/UserAlerts.h"

#include <QMessageBox>
#include <QString>

class QLabel;
class TMessageText;

// A fixed-size message box, at most half the screen wide, its text
// word-wrapped to fit, and never taller than the screen: a text that does not
// fit so, or has a word wider than the box, shows in a text that breaks the
// word and scrolls, while OK stays in view. Ctrl+C copies caption, text and
// button as plain text on every platform, so that a message can be pasted
// into a question to a colleague.
class TMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit TMessageBox(const TMessage &message);
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Caption, text and button as Ctrl+C copies them.
    QString PlainTextCopy() const;
    // Qt caps the text at 500 pixels, less than half of a wide screen.
    void FitToHalfTheScreen();
    // False where the box's layout holds no label to stand in for.
    bool ShowTextInsteadOf(QLabel *label);
    int TitleBarHeight() const;
    bool ScrollLongText(int key);

    TMessageText *FLongText = nullptr;
};
