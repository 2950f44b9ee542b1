// The German text of the two result lists: one line per element for the cycle
// list, and the cycle-length statistics, longest first, loops last.
#pragma once

#include "CycleAnalysis.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rundal {

// "(12, 18, 6, 9, 3, 15)" for a cycle,
// "  --- Kein Zyklus: [2, 4, 8, 4....] ---" for a loop.
std::string FormatRunLine(const TPowerRun &run);

// One line "   6 (8)" per non-zero cycle length from 255 down to 1, then
// "   3 Schleifen" when there were loops. Empty when every counter is 0.
std::vector<std::string> FormatStatisticsLines(const TCycleLengthCounts &counts);

} // namespace rundal
