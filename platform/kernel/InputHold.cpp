/*
 * Scoped TInputHold objects switch one shared flag, HoldBack collects input while it is on, and
 * the destructor that leaves it off posts the collected events in their order of arrival. Holds
 * nest because each one restores the state it found.
 */
#include "kernel/InputHold.h"

#include <QCoreApplication>

#include <utility>

bool IsActingInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

bool THeldInput::HoldBack(QObject *receiver, QEvent *event)
{
    if (!FHolding || !IsActingInput(event))
        return false;
    // Asks whether the focused control takes a key before any shortcut may;
    // answered "yes", so that no shortcut acts now. The key itself is held.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // The sender still owns the event and may destroy it after this call, so a clone is kept.
    FEvents.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void THeldInput::PostAll()
{
    // postEvent takes ownership, hence the release; an event whose receiver has been destroyed
    // meanwhile is dropped with the list.
    for (THeldEvent &held : std::exchange(FEvents, {}))
        if (held.Receiver)
            QCoreApplication::postEvent(held.Receiver, held.Event.release());
}

TInputHold::TInputHold(THeldInput &input, TMode mode)
    : FInput(input)
    , FWasHolding(std::exchange(input.FHolding, mode == Hold))
{
}

TInputHold::~TInputHold()
{
    // With a Pass inside a Hold, leaving the Pass turns the flag on again and posts nothing;
    // leaving the Hold posts everything.
    FInput.FHolding = FWasHolding;
    if (!FInput.FHolding)
        FInput.PostAll();
}
