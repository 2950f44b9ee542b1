// A soak of the real main window: many runs of the create-cycles command, each
// with a new modulus text entered by key strokes or the clipboard and pressed
// with Enter, each checked against a model of the field and a fresh
// computation of the lists. Shared by the soak test and the soak benchmark.
#pragma once

#include "ProgramKit.h"
#include "TestSupport.h"

#include <QStringList>

#include <cstdint>
#include <random>

namespace kit {

struct TSoakFigures {
    int Runs = 0;
    int AcceptedRuns = 0;   // the lists were refilled
    int RefusedModuli = 0;  // the modulus was out of range: a notice
    int InvalidTexts = 0;   // the field showed its error box first
    int Failures = 0;
    QStringList FirstFailures; // described, at most ten
};

class TMainWindowSoak {
public:
    // Works on Form1. Puts "21" into the field, so that the model starts from
    // a known last valid value.
    explicit TMainWindowSoak(std::uint32_t seed);

    // One run: a new text, Enter, and the check of boxes, lists and field.
    void RunOnce();
    const TSoakFigures &Figures() const { return FFigures; }

private:
    enum class TEntry { Typed, Pasted };
    struct TInput {
        QString Text;
        TEntry Entry = TEntry::Typed;
    };

    unsigned Below(unsigned bound) { return unsigned(FRandom() % bound); }
    TInput NextInput();
    void Enter(const TInput &input);
    void Fail(const QString &what, const QString &text);

    std::mt19937 FRandom;
    TRecordingAlerts FAlerts;
    std::int32_t FLastValidValue = 21; // what the field falls back on, by the model
    TLists FExpectedLists;
    TSoakFigures FFigures;
};

} // namespace kit
