#include "CycleReport.h"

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

void AppendNumber(std::string &text, std::int32_t value)
{
    char digits[MaxNumberLength];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

// ---------------------------------------------------------------------------
// The quick way, for the runs a walk gives: every number a residue 0 … 255,
// and at most 256 powers, so that the line fits a buffer on the stack.

constexpr std::uint32_t LargestResidue = 255;
constexpr std::size_t MaxQuickPowers = LargestResidue + 1;
using TChunk = std::array<char, 8>;

// Each residue's digits followed by the separator, padded to eight bytes: one
// fixed eight-byte copy writes a power with its separator, where copies of
// the exact lengths would cost a call per number. The pen then moves on by the
// digits and the separator only, so the next copy overwrites the padding.
struct TResidueTexts {
    std::array<TChunk, LargestResidue + 1> Chunks{};
    std::array<std::uint8_t, LargestResidue + 1> Lengths{};
};

constexpr TResidueTexts ResidueTexts = [] {
    TResidueTexts texts;
    for (std::uint32_t value = 0; value <= LargestResidue; ++value) {
        TChunk &chunk = texts.Chunks[value];
        std::size_t length = 0;
        if (value >= 100)
            chunk[length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            chunk[length++] = static_cast<char>('0' + value / 10 % 10);
        chunk[length++] = static_cast<char>('0' + value % 10);
        for (const char c : Separator)
            chunk[length++] = c;
        texts.Lengths[value] = static_cast<std::uint8_t>(length);
    }
    return texts;
}();

constexpr std::size_t MaxChunkLength = 3 + Separator.size();
// The prefix, every power and the repeated value each with a separator, the
// last copy's padding, and the suffix.
constexpr std::size_t QuickLineCapacity =
    LoopPrefix.size() + (MaxQuickPowers + 1) * MaxChunkLength + sizeof(TChunk) + LoopSuffix.size();

bool TakesTheQuickWay(const TPowerRun &run)
{
    // A walk meets at least its element; each power's separator comes with it.
    if (run.Powers.empty() || run.Powers.size() > MaxQuickPowers)
        return false;
    // Any bit above the lowest eight marks a number outside 0 … 255; without
    // a branch per power the compiler tests several at once.
    std::uint32_t outside = static_cast<std::uint32_t>(run.RepeatedValue) & ~LargestResidue;
    for (const auto power : run.Powers)
        outside |= static_cast<std::uint32_t>(power) & ~LargestResidue;
    return outside == 0;
}

char *WriteChunk(char *out, std::int32_t residue)
{
    const auto index = static_cast<std::uint32_t>(residue);
    std::memcpy(out, ResidueTexts.Chunks[index].data(), sizeof(TChunk));
    return out + ResidueTexts.Lengths[index];
}

char *WriteText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string QuickRunLine(const TPowerRun &run)
{
    char line[QuickLineCapacity];
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    char *out = isCycle ? WriteText(line, "(") : WriteText(line, LoopPrefix);
    const std::int32_t *power = run.Powers.data();
    const std::int32_t *const end = power + run.Powers.size();
    // Four at a time: the loop's own counting costs as much as a copy.
    for (; end - power >= 4; power += 4) {
        out = WriteChunk(out, power[0]);
        out = WriteChunk(out, power[1]);
        out = WriteChunk(out, power[2]);
        out = WriteChunk(out, power[3]);
    }
    for (; power != end; ++power)
        out = WriteChunk(out, *power);
    if (isCycle) {
        // The last power's separator gives way to the bracket.
        out = WriteText(out - Separator.size(), ")");
    } else {
        out = WriteChunk(out, run.RepeatedValue) - Separator.size();
        out = WriteText(out, LoopSuffix);
    }
    return std::string(line, out);
}

// ---------------------------------------------------------------------------
// Any other run, handed in from elsewhere, number by number.

std::string GeneralRunLine(const TPowerRun &run)
{
    const bool isCycle = run.Kind == TRunKind::rkCycle;
    std::string line(isCycle ? std::string_view("(") : LoopPrefix);
    bool first = true;
    for (const auto power : run.Powers) {
        if (!first)
            line += Separator;
        AppendNumber(line, power);
        first = false;
    }
    if (isCycle) {
        line += ')';
    } else {
        line += Separator;
        AppendNumber(line, run.RepeatedValue);
        line += LoopSuffix;
    }
    return line;
}

} // namespace

std::string FormatRunLine(const TPowerRun &run)
{
    return TakesTheQuickWay(run) ? QuickRunLine(run) : GeneralRunLine(run);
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
