// How fast the text of both lists comes about, for every modulus 1 … 255 and
// for n = 251 alone: the create-cycles command as the main window runs it
// (AnalyseModulus with FormatRunLine per run, then FormatStatisticsLines),
// handing its lines to lists that only take note of them, against the same
// text written as a C programmer would write it, into one reused buffer.
//
// Before timing, both must write byte for byte the same text for every modulus.
//
//   rundal_cycles_bench [rounds]    (default 21)

#include "FigureLine.h"
#include "SideBySide.h"

#include "CycleAnalysis.h"
#include "CycleCommand.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace rundal;

constexpr std::int32_t LargestCycleModulus = 251;

// ---------------------------------------------------------------------------
// Rundal's way: the command itself, against a host with no window.

// Takes each line as a list control would be handed it, and keeps nothing.
class TNotingList final : public TLineList {
public:
    void ClearLines() override {}
    void AppendLine(const std::string &line) override
    {
        KeepResult(line.data());
        Characters += line.size() + 1;
    }
    std::size_t Characters = 0;
};

// Keeps the whole text, one line break after each line, for the comparison.
class TTextList final : public TLineList {
public:
    void ClearLines() override { Text.clear(); }
    void AppendLine(const std::string &line) override
    {
        Text += line;
        Text += '\n';
    }
    std::string Text;
};

template <class TList>
class TWindowlessHost final : public TCycleCommandHost {
public:
    explicit TWindowlessHost(std::int32_t fieldValue)
        : FFieldValue(fieldValue)
    {
    }

    std::int32_t ReadModulus() override { return FFieldValue; }
    void SetModulus(std::int32_t value) override { FModulus = value; }
    void ShowNotice(const std::string &text) override
    {
        std::fprintf(stderr, "unexpected notice: %s\n", text.c_str());
        std::abort();
    }
    TLineList &CycleList() override { return Cycles; }
    TLineList &StatisticsList() override { return Statistics; }
    void HandlePendingEvents() override {}
    void SelectModulusText() override {}
    void FocusModulusField() override {}

    TList Cycles;
    TList Statistics;

private:
    std::int32_t FFieldValue;
    std::int32_t FModulus = 0;
};

std::size_t RundalReport(std::int32_t modulus)
{
    TWindowlessHost<TNotingList> host(modulus);
    CreateCycles(host);
    return host.Cycles.Characters + host.Statistics.Characters;
}

std::string RundalText(std::int32_t modulus)
{
    TWindowlessHost<TTextList> host(modulus);
    CreateCycles(host);
    return host.Cycles.Text + host.Statistics.Text;
}

// ---------------------------------------------------------------------------
// The baseline: one buffer, allocated once and written through a pointer; the
// decimal texts of 0 … 255 from a table; the visited set as four 64-bit words.

constexpr std::string_view LoopPrefix = "  --- Kein Zyklus: [";
constexpr std::string_view LoopSuffix = "....] ---";

// Digits padded to four bytes, so that one fixed four-byte copy writes any of
// them; the buffer has room behind the last line for the spare bytes.
struct TDigits {
    char Text[4];
    std::size_t Length;
};

constexpr std::array<TDigits, 256> DecimalTexts = [] {
    std::array<TDigits, 256> table{};
    for (int value = 0; value < 256; ++value) {
        TDigits &digits = table[static_cast<std::size_t>(value)];
        char *d = digits.Text;
        if (value >= 100)
            *d++ = static_cast<char>('0' + value / 100);
        if (value >= 10)
            *d++ = static_cast<char>('0' + value / 10 % 10);
        *d++ = static_cast<char>('0' + value % 10);
        digits.Length = static_cast<std::size_t>(d - digits.Text);
    }
    return table;
}();

inline char *PutNumber(char *out, std::uint32_t value)
{
    const TDigits &digits = DecimalTexts[value];
    std::memcpy(out, digits.Text, 4);
    return out + digits.Length;
}

inline char *PutText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

class TBaselineReport {
public:
    // 254 lines of at most 255 numbers of five characters with the frame,
    // and at most 256 statistics lines, fit easily.
    static constexpr std::size_t Capacity = 512 * 1024;

    const char *Text() const { return FBuffer.get(); }

    std::size_t Write(std::int32_t modulus)
    {
        const auto n = static_cast<std::uint32_t>(modulus);
        char *out = FBuffer.get();
        std::uint8_t counts[256] = {};
        for (std::uint32_t element = 1; element < n; ++element) {
            std::uint64_t met[4] = {};
            met[element / 64] |= std::uint64_t{1} << (element % 64);
            char *const line = out;
            *out++ = '(';
            out = PutNumber(out, element);
            std::uint32_t length = 1;
            std::uint32_t power = element;
            for (;;) {
                power = power * element % n;
                const std::uint64_t bit = std::uint64_t{1} << (power % 64);
                if (met[power / 64] & bit)
                    break;
                met[power / 64] |= bit;
                *out++ = ',';
                *out++ = ' ';
                out = PutNumber(out, power);
                ++length;
            }
            if (power == element) {
                *out++ = ')';
                ++counts[length];
            } else {
                // The loop prefix takes the place of the "(": the numbers
                // move back to make room, and the prefix is written in front.
                const std::size_t numbers = static_cast<std::size_t>(out - line) - 1;
                std::memmove(line + LoopPrefix.size(), line + 1, numbers);
                PutText(line, LoopPrefix);
                out = line + LoopPrefix.size() + numbers;
                *out++ = ',';
                *out++ = ' ';
                out = PutNumber(out, power);
                out = PutText(out, LoopSuffix);
                ++counts[0];
            }
            *out++ = '\n';
        }
        for (std::uint32_t length = 255; length >= 1; --length) {
            if (counts[length] != 0) {
                out = PutAligned(out, length);
                *out++ = ' ';
                *out++ = '(';
                out = PutNumber(out, counts[length]);
                *out++ = ')';
                *out++ = '\n';
            }
        }
        if (counts[0] != 0) {
            out = PutAligned(out, counts[0]);
            out = PutText(out, " Schleifen\n");
        }
        return static_cast<std::size_t>(out - FBuffer.get());
    }

private:
    static char *PutAligned(char *out, std::uint32_t value)
    {
        std::memcpy(out, "   ", 3);
        return PutNumber(out + 4 - DecimalTexts[value].Length, value);
    }

    std::unique_ptr<char[]> FBuffer = std::make_unique<char[]>(Capacity);
};

// ---------------------------------------------------------------------------

std::size_t BothWriteTheSameText()
{
    TBaselineReport baseline;
    std::size_t total = 0;
    for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus) {
        const std::string rundal = RundalText(modulus);
        const std::size_t length = baseline.Write(modulus);
        if (std::string_view(baseline.Text(), length) != rundal) {
            std::fprintf(stderr, "Rundal and the baseline write different texts for n = %d.\n", modulus);
            return 0;
        }
        total += length;
    }
    return total;
}

// The report is a small part of a press, plain code against a C-style writer
// with a table of every residue's digits; above this it has grown slower.
constexpr const char *ReportAlarm = "1.50";

void Report(const char *what, const TSideBySide &figures)
{
    std::printf("  %-22s Rundal %9.3f ms   baseline %9.3f ms   ratio %.2f (alarm above %s)\n", what,
                figures.RundalMilliseconds, figures.BaselineMilliseconds, figures.Ratio(), ReportAlarm);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::size_t total = BothWriteTheSameText();
    if (total == 0)
        return 1;

    TBaselineReport baseline;
    const TSideBySide allModuli = MeasureSideBySide(
        rounds, 1,
        [] {
            std::size_t characters = 0;
            for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus)
                characters += RundalReport(modulus);
            KeepResult(characters);
        },
        [&baseline] {
            std::size_t characters = 0;
            for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus) {
                characters += baseline.Write(modulus);
                KeepResult(baseline.Text());
            }
            KeepResult(characters);
        });
    const TSideBySide alone251 = MeasureSideBySide(
        rounds, 20, [] { KeepResult(RundalReport(LargestCycleModulus)); },
        [&baseline] {
            KeepResult(baseline.Write(LargestCycleModulus));
            KeepResult(baseline.Text());
        });

    std::printf("Text of both lists, the same %zu bytes for n = 1 ... 255; median of %d rounds, turn about\n",
                total, rounds);
    Report("all moduli 1 ... 255", allModuli);
    Report("n = 251 alone", alone251);
    PrintFigureLine("whole report, n = 1 ... 255", FormatMilliseconds(allModuli.RundalMilliseconds),
                    FormatMilliseconds(allModuli.BaselineMilliseconds), allModuli.Ratio(), ReportAlarm,
                    TFigureKind::Alarm);
    PrintFigureLine("report for n = 251 alone", FormatMilliseconds(alone251.RundalMilliseconds),
                    FormatMilliseconds(alone251.BaselineMilliseconds), alone251.Ratio(), ReportAlarm,
                    TFigureKind::Alarm);
    return 0;
}
