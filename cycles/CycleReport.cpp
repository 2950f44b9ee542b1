#include "CycleReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace rundal {

namespace {

constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";
constexpr std::string_view Separator = ", ";
// The longest decimal text of a 32-bit value: a sign and ten digits.
constexpr std::size_t MaxNumberLength = 11;

// The digits of 0 … 255, the residues a walk meets, ready to be copied.
struct TResidueDigits {
    char Text[3];
    std::uint8_t Length;
};

constexpr auto ResidueDigits = [] {
    std::array<TResidueDigits, 256> table{};
    for (int value = 0; auto &digits : table) {
        if (value >= 100)
            digits.Text[digits.Length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            digits.Text[digits.Length++] = static_cast<char>('0' + value / 10 % 10);
        digits.Text[digits.Length++] = static_cast<char>('0' + value % 10);
        ++value;
    }
    return table;
}();

// A walk meets only the residues 0 … 255: their digits come from the table.
char *WriteNumber(char *out, std::int32_t value)
{
    if (value >= 0 && static_cast<std::size_t>(value) < ResidueDigits.size()) {
        const TResidueDigits &digits = ResidueDigits[static_cast<std::size_t>(value)];
        return std::copy_n(digits.Text, digits.Length, out);
    }
    return std::to_chars(out, out + MaxNumberLength, value).ptr;
}

char *WriteText(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[MaxNumberLength];
    text.append(digits, WriteNumber(digits, value));
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    // Sized for the longest numbers and cut to what was written: the digits
    // go straight into the line, with no check of its size at every number.
    std::string line(LoopPrefix.size() + (run.Powers.size() + 1) * (MaxNumberLength + Separator.size())
                         + LoopSuffix.size(),
                     '\0');
    char *out = WriteText(line.data(), isCycle ? std::string_view("(") : LoopPrefix);
    for (std::size_t i = 0; i < run.Powers.size(); ++i) {
        if (i > 0)
            out = WriteText(out, Separator);
        out = WriteNumber(out, run.Powers[i]);
    }
    if (isCycle) {
        out = WriteText(out, ")");
    } else {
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
