// Seeded user actions: the same seed gives the same actions for the same
// states. The choice leans on what shows, as a user's does: a box on top is
// more often closed than not, but every action can come at any time.
#pragma once

#include "MonkeyAction.h"
#include "MonkeyModel.h"

#include <cstdint>
#include <random>

namespace monkey {

class TMonkeyGenerator {
public:
    explicit TMonkeyGenerator(std::uint32_t seed) : FRandom(seed) {}

    TMonkeyAction Next(const TMonkeyModel &model);

private:
    // Plain modulo arithmetic on mt19937 output, which the standard fixes.
    unsigned Below(unsigned bound) { return unsigned(FRandom() % bound); }
    bool Chance(unsigned percent) { return Below(100) < percent; }
    template <class T, std::size_t N>
    const T &OneOf(const T (&items)[N]) { return items[Below(unsigned(N))]; }

    TMonkeyAction Typed();
    TMonkeyAction NonCharacterKey();
    TMonkeyAction Paste();
    QString PasteText();
    QString LongText();
    QString SeveralCharacters();
    TMonkeyAction SeveralCharactersKey();
    TMonkeyAction Commit();
    TMonkeyAction ClickOnControl();
    TMonkeyAction ClosingOfTop(TObservedState::TTop top);
    TMonkeyAction AccessibleText();
    TMonkeyAction DuringRun();

    std::mt19937 FRandom;
};

} // namespace monkey
