#include "cycles/CycleReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace rundal {

namespace {

constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";
constexpr std::string_view Separator = ", ";
// The longest decimal text of a 32-bit value: a sign and ten digits.
constexpr std::size_t MaxNumberLength = 11;

// The decimal texts of the residues 0 … 255, the only numbers a walk meets,
// so that writing one is a short copy instead of a conversion. Each text is
// followed by the separator and padded to eight bytes: one fixed eight-byte
// copy writes a power with its separator, where copies of the exact lengths
// would cost a call per number.
struct TResidueText {
    char Text[8];
    std::uint8_t Digits;
};

constexpr std::uint32_t LargestResidue = 255;

constexpr std::array<TResidueText, LargestResidue + 1> ResidueTexts = [] {
    std::array<TResidueText, LargestResidue + 1> texts{};
    for (std::uint32_t value = 0; value <= LargestResidue; ++value) {
        auto &text = texts[value];
        char *out = text.Text;
        if (value >= 100)
            *out++ = static_cast<char>('0' + value / 100);
        if (value >= 10)
            *out++ = static_cast<char>('0' + value / 10 % 10);
        *out++ = static_cast<char>('0' + value % 10);
        text.Digits = static_cast<std::uint8_t>(out - text.Text);
        for (const char c : Separator)
            *out++ = c;
    }
    return texts;
}();

bool IsResidue(std::int32_t value)
{
    return value >= 0 && static_cast<std::uint32_t>(value) <= LargestResidue;
}

// Writes all eight bytes: whatever follows must overwrite the spare ones.
char *WriteResidueAndSeparator(char *out, std::int32_t residue)
{
    const auto &text = ResidueTexts[static_cast<std::uint32_t>(residue)];
    std::memcpy(out, text.Text, sizeof text.Text);
    return out + text.Digits + Separator.size();
}

// Any 32-bit value, exactly: a run handed in from elsewhere may hold any.
char *WriteNumber(char *out, std::int32_t value)
{
    if (IsResidue(value)) {
        const auto &text = ResidueTexts[static_cast<std::uint32_t>(value)];
        return std::copy_n(text.Text, text.Digits, out);
    }
    return std::to_chars(out, out + MaxNumberLength, value).ptr;
}

std::size_t NumberLength(std::int32_t value)
{
    char digits[MaxNumberLength];
    return static_cast<std::size_t>(WriteNumber(digits, value) - digits);
}

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[MaxNumberLength];
    text.append(digits, WriteNumber(digits, value));
}

char *WriteText(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

// The powers with their separators, measured before they are written.
struct TPowersText {
    std::size_t Length = 0;
    bool AllResidues = true;
};

TPowersText MeasurePowers(const std::vector<std::int32_t> &powers)
{
    if (powers.empty())
        return {};
    // Without branches, so that the compiler measures several powers at once:
    // any bit above the lowest eight marks a power outside 0 … 255, and for
    // the residues each comparison adds one digit.
    std::uint32_t outside = 0;
    std::uint32_t extraDigits = 0;
    for (const auto power : powers) {
        outside |= static_cast<std::uint32_t>(power) & ~LargestResidue;
        extraDigits += static_cast<std::uint32_t>(power >= 10) + static_cast<std::uint32_t>(power >= 100);
    }
    TPowersText text;
    text.Length = (powers.size() - 1) * Separator.size();
    if (outside == 0 && powers.size() <= LargestResidue + 1) {
        text.Length += powers.size() + extraDigits;
    } else {
        text.AllResidues = false;
        for (const auto power : powers)
            text.Length += NumberLength(power);
    }
    return text;
}

char *WritePowers(char *out, const std::vector<std::int32_t> &powers, bool allResidues)
{
    if (powers.empty())
        return out;
    auto power = powers.begin();
    // What follows any power but the last two (two more powers, a separator
    // and a bracket at the least) covers the spare bytes of its copy.
    if (allResidues && powers.size() > 2) {
        for (const auto fastEnd = powers.end() - 2; power != fastEnd; ++power)
            out = WriteResidueAndSeparator(out, *power);
    }
    for (const auto last = powers.end() - 1; power != last; ++power)
        out = WriteText(WriteNumber(out, *power), Separator);
    return WriteNumber(out, *power);
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    // The line is measured first and then written through a raw pointer:
    // appending the many short pieces one by one would cost a length check
    // and a copy call each, more than the arithmetic.
    const TPowersText powers = MeasurePowers(run.Powers);
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    std::string line(isCycle ? 1 + powers.Length + 1
                             : LoopPrefix.size() + powers.Length + Separator.size()
                                   + NumberLength(run.RepeatedValue) + LoopSuffix.size(),
                     '\0');
    char *out = line.data();
    if (isCycle) {
        *out++ = '(';
        out = WritePowers(out, run.Powers, powers.AllResidues);
        *out = ')';
    } else {
        out = WriteText(out, LoopPrefix);
        out = WritePowers(out, run.Powers, powers.AllResidues);
        out = WriteText(out, Separator);
        out = WriteNumber(out, run.RepeatedValue);
        WriteText(out, LoopSuffix);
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

TCycleReport CycleReportFor(std::int32_t modulus)
{
    TCycleReport report;
    const TCycleLengthCounts counts = AnalyseModulus(
        modulus, [&report](const TPowerRun &run) { report.CycleLines.push_back(FormatRunLine(run)); });
    report.StatisticsLines = FormatStatisticsLines(counts);
    return report;
}

} // namespace rundal
