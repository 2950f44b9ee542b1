#include "CycleReport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

namespace rundal {

namespace {

constexpr std::string_view CyclePrefix = "(";
constexpr std::string_view CycleSuffix = ")";
constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";
constexpr std::string_view Separator = ", ";

// The decimal texts of the residues 0 … 255, the only numbers a walk meets,
// so that measuring and writing one is a look-up and one fixed copy of the
// whole entry, with no branch on its number of digits.
struct TResidueText {
    char Digits[3];
    std::uint8_t Length;
};

constexpr auto ResidueTexts = [] {
    std::array<TResidueText, 256> texts{};
    for (int value = 0; auto &text : texts) {
        if (value >= 100)
            text.Digits[text.Length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.Digits[text.Length++] = static_cast<char>('0' + value / 10 % 10);
        text.Digits[text.Length++] = static_cast<char>('0' + value % 10);
        ++value;
    }
    return texts;
}();

// A residue's copy writes up to three bytes past its digits; what follows in
// the line overwrites them, and the line has room for them at its end.
constexpr std::size_t SpareBytes = sizeof(TResidueText) - 1;

bool IsResidue(std::int32_t value)
{
    return value >= 0 && static_cast<std::size_t>(value) < ResidueTexts.size();
}

std::uint32_t Magnitude(std::int32_t value)
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

// A run handed in from elsewhere may hold any 32-bit value.
std::size_t NumberLength(std::int32_t value)
{
    if (IsResidue(value))
        return ResidueTexts[static_cast<std::size_t>(value)].Length;
    std::size_t length = value < 0 ? 2 : 1;
    for (std::uint32_t magnitude = Magnitude(value); magnitude >= 10; magnitude /= 10)
        ++length;
    return length;
}

char *WriteNumber(char *out, std::int32_t value)
{
    if (IsResidue(value)) {
        const TResidueText &text = ResidueTexts[static_cast<std::size_t>(value)];
        std::memcpy(out, &text, sizeof text);
        return out + text.Length;
    }
    // The digits from the last one back, into the place measured for them.
    char *const end = out + NumberLength(value);
    char *digit = end;
    std::uint32_t magnitude = Magnitude(value);
    do {
        *--digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--digit = '-';
    return end;
}

char *WriteText(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

void AppendNumber(std::string &text, std::int32_t value)
{
    const std::size_t start = text.size();
    text.resize(start + NumberLength(value) + SpareBytes);
    text.resize(static_cast<std::size_t>(WriteNumber(text.data() + start, value) - text.data()));
}

// The numbers of a run's line: its powers, and for a loop the power met again.
std::size_t NumbersLength(const TPowerRun &run)
{
    std::size_t length = 0;
    for (const std::int32_t power : run.Powers)
        length += NumberLength(power);
    if (run.Kind == TRunKind::rkLoop)
        length += NumberLength(run.RepeatedValue);
    return length;
}

// The decimal text of `value`, padded with spaces in front to four characters.
std::string RightAlign4(int value)
{
    std::string digits;
    AppendNumber(digits, value);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), ' ');
    return digits;
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    const std::string_view prefix = isCycle ? CyclePrefix : LoopPrefix;
    const std::string_view suffix = isCycle ? CycleSuffix : LoopSuffix;
    // Between the powers, and for a loop one more before the power met again,
    // written even after no powers at all.
    const std::size_t between = run.Powers.empty() ? 0 : run.Powers.size() - 1;
    const std::size_t separators = isCycle ? between : between + 1;
    // Measured first, so that the line is allocated once, at its length.
    const std::size_t length = prefix.size() + NumbersLength(run) + separators * Separator.size() + suffix.size();
    std::string line(length + SpareBytes, ' ');
    char *out = WriteText(line.data(), prefix);
    // The powers are walked with a span taken once: every byte written may
    // alias the run's list, which would otherwise be read anew for each power.
    const std::span<const std::int32_t> powers(run.Powers);
    if (!powers.empty()) {
        out = WriteNumber(out, powers.front());
        for (const std::int32_t power : powers.subspan(1))
            out = WriteNumber(WriteText(out, Separator), power);
    }
    if (!isCycle) {
        out = WriteText(out, Separator);
        out = WriteNumber(out, run.RepeatedValue);
    }
    WriteText(out, suffix);
    line.resize(length);
    return line;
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
