// Both lists for one modulus in one piece, for the tests and benchmarks that
// need the text without a window; written as a run of the command writes it,
// with the product's own formatters. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

struct TCycleReport {
    std::vector<std::string> CycleLines;
    std::vector<std::string> StatisticsLines;

    friend bool operator==(const TCycleReport &, const TCycleReport &) = default;
};

// Throws std::out_of_range unless 1 <= modulus <= 255.
TCycleReport CycleReportFor(std::int32_t modulus);

} // namespace kit
