// Message boxes and the alert beep, routed through one replaceable seam so
// that tests can watch every box and every beep without a person at the screen.
#pragma once

#include <QString>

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
