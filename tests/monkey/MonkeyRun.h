// A run of generated actions from a seed, and what a finding prints: the seed,
// the differences, and the shrunk sequence as a row of the regression table.
#pragma once

#include "MonkeyDriver.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace monkey {

struct TSeedResult {
    TRunFigures Figures;
    std::optional<TFinding> Finding;
    std::vector<TMonkeyAction> Shrunk; // when there was a finding
};

// Sends `count` actions generated from `seed`; a finding is shrunk.
TSeedResult RunSeed(TMonkeyDriver &driver, std::uint32_t seed, int count);

// The report of a finding, ready for a terminal.
QString Describe(std::uint32_t seed, const TSeedResult &result);

} // namespace monkey
