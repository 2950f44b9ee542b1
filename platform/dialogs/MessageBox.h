// The box in which the program shows a message.
#pragma once

#include "kernel/UserAlerts.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScreen;
class TMessageText;

// A dialog of fixed size: the error icon where the message tells of an error,
// the text word-wrapped at most half the screen wide, and one button "OK",
// which Enter and Escape press as well. It is never wider or taller than the
// screen: a text that a label cannot show so, or one with a word wider than
// the box, shows in a text that breaks the word and scrolls, while OK stays
// in view. Ctrl+C copies caption, text and button as plain text on every
// platform, so that a message can be pasted into a question to a colleague.
class TMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit TMessageBox(const TMessage &message);

    // The message, whole, as screen readers read it.
    const QString &Text() const { return FText; }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Sizes the box for the screen it shows on.
    void FitTo(const QScreen &screen);
    void ShowLongText(int maxWidth, int maxHeight);
    int TitleBarHeight() const;
    // Caption, text and button as Ctrl+C copies them.
    QString PlainTextCopy() const;
    bool ScrollLongText(int key);

    QString FText;
    QLabel *FIcon = nullptr;
    QLabel *FLabel = nullptr;
    TMessageText *FLongText = nullptr;
    QDialogButtonBox *FButtons = nullptr;
    QPushButton *FOk = nullptr;
};
