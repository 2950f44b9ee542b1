#include "cycles/CycleReport.h"

#include <charconv>

namespace rundal {

namespace {

constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";
constexpr std::string_view Separator = ", ";

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[12];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

void AppendPowers(std::string &text, const std::vector<std::int32_t> &powers)
{
    bool first = true;
    for (const auto power : powers) {
        if (!first)
            text += Separator;
        AppendNumber(text, power);
        first = false;
    }
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    std::string line;
    // Up to three digits and a separator per power, plus the frame.
    line.reserve(run.Powers.size() * 5 + LoopPrefix.size() + LoopSuffix.size() + 8);
    if (run.Kind == TRunKind::rkCycle) {
        line += '(';
        AppendPowers(line, run.Powers);
        line += ')';
    } else {
        line += LoopPrefix;
        AppendPowers(line, run.Powers);
        line += Separator;
        AppendNumber(line, run.RepeatedValue);
        line += LoopSuffix;
    }
    return line;
}

std::string RightAlign4(int value)
{
    std::string digits;
    AppendNumber(digits, value);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), ' ');
    return digits;
}

std::vector<std::string> FormatStatisticsLines(const TCycleLengthCounts &counts)
{
    std::vector<std::string> lines;
    for (int length = TCycleLengthCounts::Size - 1; length >= 1; --length) {
        const int count = counts.Count(length);
        if (count == 0)
            continue;
        std::string line = RightAlign4(length);
        line += " (";
        AppendNumber(line, count);
        line += ')';
        lines.push_back(std::move(line));
    }
    // The loop counter is written last, and only when there were loops.
    if (const int loops = counts.Count(0); loops != 0)
        lines.push_back(RightAlign4(loops) + " Schleifen");
    return lines;
}

} // namespace rundal
