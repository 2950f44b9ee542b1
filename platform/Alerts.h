// Message boxes and the alert beep, routed through one replaceable seam so
// that tests can watch every box and every beep without a person at the screen.
#pragma once

#include "platform/AlertSound.h"

#include <QMessageBox>
#include <QString>

class QLabel;
class TMessageText;

enum class TMessageKind {
    mkNotice,          // plain box: program title, no icon
    mkError,           // "Fehler" with the error icon
    mkHandlerError,    // an error that escaped an event handler
    mkStartupFailure,  // an error that escaped start-up
};

struct TMessage {
    TMessageKind Kind = TMessageKind::mkNotice;
    QString Caption;
    QString Text;
};

// Where boxes and beeps go. Showing a message is modal: it returns once the
// user has closed the box.
class TUserAlerts {
public:
    virtual ~TUserAlerts() = default;
    virtual void ShowMessage(const TMessage &message) = 0;
    virtual void Beep() = 0;
};

// The real thing: Qt message boxes and the desktop's alert sound.
class TScreenAlerts final : public TUserAlerts {
public:
    void ShowMessage(const TMessage &message) override;
    void Beep() override;

private:
    TAlertSound FSound;
};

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
    QString PlainTextCopy() const;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Qt caps the text at 500 pixels, less than half of a wide screen.
    void FitToHalfTheScreen();
    // False where the box's layout holds no label to stand in for.
    bool ShowTextInsteadOf(QLabel *label);
    int TitleBarHeight() const;
    bool ScrollLongText(int key);

    TMessageText *FLongText = nullptr;
};

// The plain message box, captioned with the program title.
void ShowMessage(const QString &text);
// The error box, captioned "Fehler".
void ShowErrorBox(const QString &text);
// The system's default alert; the type is accepted for the familiar call
// MessageBeep(0), and every type sounds the same.
void MessageBeep(unsigned type);
