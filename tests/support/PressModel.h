// What one press of "Zyklen erstellen" shows: the one model of the command
// that the soak and the monkey share. It reads the field's text on its own
// (IntegerTextOracle, which shares no code with the field) and decides on its
// own which boxes show; it takes the modulus range, the boxes' captions and
// texts from the product's constants, and the lists from the product's
// formatters (ReportFor). A field text that is no integer shows the field's
// error box first, and the command goes on with the field's last valid
// value; a modulus outside the range shows a notice; any other fills both
// lists.
#pragma once

#include "kernel/UserAlerts.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The field's text read independently of the program; nothing for a text
// that is no integer.
std::optional<std::int32_t> ReadFieldText(const QString &text);

// The field's last valid value once its text has changed to `text`: every
// change to a valid text moves it.
std::int32_t LastValidValueAfter(const QString &text, std::int32_t lastValidValue);

// The field's error box for `text`, which is no integer.
TMessage FieldErrorFor(const QString &text);

// The notice for `modulus`, captioned with the program's title; nothing for a
// modulus whose lists the command fills.
std::optional<TMessage> NoticeFor(std::int32_t modulus, const QString &programTitle);

// A whole press, every box answered at once.
struct TPressOutcome {
    QList<TMessage> Boxes; // in the order in which they show
    std::int32_t Modulus = 0; // the value the command went on with
    bool FillsLists = false;  // the lists are those for Modulus; otherwise they stay
};
TPressOutcome PressWith(const QString &fieldText, std::int32_t lastValidValue, const QString &programTitle);

} // namespace kit
