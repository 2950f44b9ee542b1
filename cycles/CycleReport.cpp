#include "cycles/CycleReport.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace rundal {

namespace {

constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";
constexpr std::string_view Separator = ", ";
// The longest decimal text of a 32-bit value: a sign and ten digits.
constexpr std::size_t MaxNumberLength = 11;

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[MaxNumberLength];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
}

// The run line is written through a raw pointer into a buffer that is large
// enough for any run: appending the many short pieces one by one to a string
// costs a length check and a copy call each, more than the arithmetic.
char *WriteText(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

char *WriteNumber(char *out, std::int32_t value)
{
    return std::to_chars(out, out + MaxNumberLength, value).ptr;
}

char *WritePowers(char *out, const std::vector<std::int32_t> &powers)
{
    bool first = true;
    for (const auto power : powers) {
        if (!first)
            out = WriteText(out, Separator);
        out = WriteNumber(out, power);
        first = false;
    }
    return out;
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    // Room for every power and the repeated value, each with a separator, and
    // for the frame; cut back to what was written.
    std::string line((run.Powers.size() + 1) * (MaxNumberLength + Separator.size()) + LoopPrefix.size()
                         + LoopSuffix.size(),
                     '\0');
    char *out = line.data();
    if (run.Kind == TRunKind::rkCycle) {
        *out++ = '(';
        out = WritePowers(out, run.Powers);
        *out++ = ')';
    } else {
        out = WriteText(out, LoopPrefix);
        out = WritePowers(out, run.Powers);
        out = WriteText(out, Separator);
        out = WriteNumber(out, run.RepeatedValue);
        out = WriteText(out, LoopSuffix);
    }
    line.resize(static_cast<std::size_t>(out - line.data()));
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

TCycleReport CycleReportFor(std::int32_t modulus)
{
    TCycleReport report;
    const TCycleLengthCounts counts = AnalyseModulus(
        modulus, [&report](const TPowerRun &run) { report.CycleLines.push_back(FormatRunLine(run)); });
    report.StatisticsLines = FormatStatisticsLines(counts);
    return report;
}

} // namespace rundal
