/*
 * Tells Enter presses by key and held modifiers; the mask drops others, such as the keypad flag.
 */
#include "widgets/Keys.h"

#include <QKeyEvent>

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsPlainEnter(const QKeyEvent *event)
{
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return IsEnterKey(event) && held == Qt::NoModifier;
}
