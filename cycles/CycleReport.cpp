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
// The longest decimal text of a 32-bit value: a sign and ten digits.
constexpr std::size_t MaxNumberLength = 11;

// The texts of the residues 0 … 255, the only numbers a walk meets, each with
// the separator in front, in eight bytes: one fixed copy of the entry writes
// a power with the separator before it, and the pen moves on by their length
// alone, so that what follows overwrites the rest.
struct TResidueText {
    char Text[7];
    std::uint8_t Length;
};

constexpr auto ResidueTexts = [] {
    std::array<TResidueText, 256> texts{};
    for (int value = 0; auto &text : texts) {
        for (const char c : Separator)
            text.Text[text.Length++] = c;
        if (value >= 100)
            text.Text[text.Length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.Text[text.Length++] = static_cast<char>('0' + value / 10 % 10);
        text.Text[text.Length++] = static_cast<char>('0' + value % 10);
        ++value;
    }
    return texts;
}();

bool IsResidue(std::int32_t value)
{
    return value >= 0 && static_cast<std::size_t>(value) < ResidueTexts.size();
}

std::uint32_t Magnitude(std::int32_t value)
{
    return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

// A run handed in from elsewhere may hold any 32-bit value.
char *WriteAnyNumber(char *out, std::int32_t value)
{
    std::size_t length = value < 0 ? 2 : 1;
    for (std::uint32_t magnitude = Magnitude(value); magnitude >= 10; magnitude /= 10)
        ++length;
    // The digits from the last one back, into the place measured for them.
    char *const end = out + length;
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

char *WriteNumber(char *out, std::int32_t value)
{
    if (!IsResidue(value))
        return WriteAnyNumber(out, value);
    // The entry without its separator, as one four-byte copy: the digits, and
    // after them a byte that what follows overwrites.
    const TResidueText &text = ResidueTexts[static_cast<std::size_t>(value)];
    std::memcpy(out, text.Text + Separator.size(), 4);
    return out + (text.Length - Separator.size());
}

char *WriteSeparatorAndNumber(char *out, std::int32_t value)
{
    if (IsResidue(value)) [[likely]] {
        const TResidueText &text = ResidueTexts[static_cast<std::size_t>(value)];
        std::memcpy(out, &text, sizeof text);
        return out + text.Length;
    }
    return WriteAnyNumber(WriteText(out, Separator), value);
}

// The room a line of `powers` powers takes at most, with the widest numbers;
// a residue's fixed copy stays inside the room of its number.
constexpr std::size_t LineRoom(std::size_t powers)
{
    return LoopPrefix.size() + (powers + 1) * (Separator.size() + MaxNumberLength) + LoopSuffix.size();
}

// A walk meets every residue below its modulus at most once.
constexpr std::size_t WalkLineRoom = LineRoom(MaxModulus);

char *WriteRunLine(char *out, const TPowerRun &run)
{
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    out = WriteText(out, isCycle ? CyclePrefix : LoopPrefix);
    // The powers are walked with a span taken once: every byte written may
    // alias the run's list, which would otherwise be read anew for each power.
    const std::span<const std::int32_t> powers(run.Powers);
    if (!powers.empty()) {
        out = WriteNumber(out, powers.front());
        for (const std::int32_t power : powers.subspan(1))
            out = WriteSeparatorAndNumber(out, power);
    }
    if (isCycle)
        return WriteText(out, CycleSuffix);
    out = WriteSeparatorAndNumber(out, run.RepeatedValue);
    return WriteText(out, LoopSuffix);
}

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[MaxNumberLength];
    text.append(digits, WriteNumber(digits, value));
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
    // A walk's line is written on the stack and copied into the string once,
    // which costs less than filling the string first; a longer run's line is
    // written into a string of its own.
    const std::size_t room = LineRoom(run.Powers.size());
    if (room > WalkLineRoom) {
        std::string line(room, ' ');
        line.resize(static_cast<std::size_t>(WriteRunLine(line.data(), run) - line.data()));
        return line;
    }
    char buffer[WalkLineRoom];
    return std::string(buffer, WriteRunLine(buffer, run));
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
