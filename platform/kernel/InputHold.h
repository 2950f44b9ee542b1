// The input hold at the one point where a handler lets the waiting events be
// handled (TApplication::ProcessMessages).
//
// The rule: while the hold is on, input that acts — keys, mouse buttons, the
// wheel, touch — reaches no window, so that a command never runs inside
// itself. Input from the window system stays in Qt's queue; input that
// arrives another way (a sent or posted event) is held here and posted again
// once no hold is on. A modal window that opens at that point lifts the hold
// for as long as it shows, or nobody could close it. Enter, leave, hover,
// mouse moves and context menus pass untouched: Qt sends them at once and
// expects an answer now, and they change no state of the program.
#pragma once

#include <QEvent>
#include <QPointer>

#include <memory>
#include <vector>

// Keys, mouse buttons, the wheel and touch.
bool IsActingInput(const QEvent *event);

// The held input, owned by the application.
class THeldInput {
public:
    // True when `event` for `receiver` is held back now; it is then answered
    // as handled and delivered later.
    bool HoldBack(QObject *receiver, QEvent *event);

private:
    friend class TInputHold;
    void PostAll();

    struct THeldEvent {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };
    bool FHolding = false;
    std::vector<THeldEvent> FEvents;
};

// Puts the hold on (Hold) or lifts it (Pass) for its own lifetime; the state
// before comes back afterwards, and the held input is posted once no hold is on.
class TInputHold {
public:
    enum TMode { Hold, Pass };

    TInputHold(THeldInput &input, TMode mode);
    ~TInputHold();
    TInputHold(const TInputHold &) = delete;
    TInputHold &operator=(const TInputHold &) = delete;

private:
    THeldInput &FInput;
    bool FWasHolding;
};
