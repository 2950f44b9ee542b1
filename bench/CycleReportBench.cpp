// How fast the whole report text comes about: the library (CycleReportFor, which
// formats each run as it is followed, then the statistics) against a hand-written
// baseline that does the same work in one loop into one reused buffer.
//
// Before measuring, the program checks that both produce the same text for
// every modulus. At the end it prints nanoseconds per modulus and the ratio
// library / baseline.

#include "cycles/CycleAnalysis.h"
#include "cycles/CycleReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace rundal;

constexpr std::int32_t LargestCycleModulus = 251;
constexpr double ModuliPerPass = MaxModulus - MinModulus + 1;

// ---------------------------------------------------------------------------
// The library's way: the report in one piece, each line a string of its own,
// as the command hands them on.

std::size_t LibraryReport(std::int32_t modulus)
{
    const TCycleReport report = CycleReportFor(modulus);
    benchmark::DoNotOptimize(report.CycleLines.data());
    std::size_t characters = 0;
    for (const auto *lines : {&report.CycleLines, &report.StatisticsLines})
        for (const auto &line : *lines)
            characters += line.size() + 1;
    return characters;
}

std::string LibraryText(std::int32_t modulus)
{
    const TCycleReport report = CycleReportFor(modulus);
    std::string text;
    for (const auto *lines : {&report.CycleLines, &report.StatisticsLines}) {
        for (const auto &line : *lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

// ---------------------------------------------------------------------------
// The baseline: one tight loop, one buffer, no allocation once it has grown.

class TBaselineReport {
public:
    TBaselineReport() { FText.reserve(256 * 1024); }

    const std::string &Write(std::int32_t modulus)
    {
        FText.clear();
        std::array<std::uint8_t, 256> counts{};
        for (std::int32_t element = 1; element < modulus; ++element) {
            std::array<std::uint64_t, 4> met{};
            Mark(met, element);
            const std::size_t lineStart = FText.size();
            FText += '(';
            AppendSmall(element);
            std::int32_t length = 1;
            std::int32_t power = element;
            for (;;) {
                power = power * element % modulus;
                if (IsMarked(met, power))
                    break;
                Mark(met, power);
                FText += ", ";
                AppendSmall(power);
                ++length;
            }
            if (power == element) {
                FText += ')';
                ++counts[static_cast<std::size_t>(length)];
            } else {
                FText.replace(lineStart, 1, "  --- Kein Zyklus: [");
                FText += ", ";
                AppendSmall(power);
                FText += "....] ---";
                ++counts[0];
            }
            FText += '\n';
        }
        for (std::int32_t length = 255; length >= 1; --length) {
            if (const std::int32_t count = counts[static_cast<std::size_t>(length)]; count != 0) {
                AppendAligned(length);
                FText += " (";
                AppendSmall(count);
                FText += ")\n";
            }
        }
        if (counts[0] != 0) {
            AppendAligned(counts[0]);
            FText += " Schleifen\n";
        }
        return FText;
    }

private:
    static void Mark(std::array<std::uint64_t, 4> &set, std::int32_t value)
    {
        set[static_cast<std::size_t>(value) / 64] |= std::uint64_t{1} << (value % 64);
    }
    static bool IsMarked(const std::array<std::uint64_t, 4> &set, std::int32_t value)
    {
        return (set[static_cast<std::size_t>(value) / 64] >> (value % 64) & 1) != 0;
    }

    // For 0 … 255 only.
    void AppendSmall(std::int32_t value)
    {
        if (value >= 100)
            FText += static_cast<char>('0' + value / 100);
        if (value >= 10)
            FText += static_cast<char>('0' + value / 10 % 10);
        FText += static_cast<char>('0' + value % 10);
    }
    void AppendAligned(std::int32_t value)
    {
        FText.append(value < 10 ? 3 : value < 100 ? 2 : 1, ' ');
        AppendSmall(value);
    }

    std::string FText;
};

bool BothWriteTheSameText()
{
    TBaselineReport baseline;
    for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus) {
        if (LibraryText(modulus) != baseline.Write(modulus)) {
            std::fprintf(stderr, "The library and the baseline disagree for n = %d.\n", modulus);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------

void SetPerModulusFigures(benchmark::State &state, double moduli, std::size_t characters)
{
    state.counters["per_modulus"] =
        benchmark::Counter(moduli, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(characters));
}

void BM_LibraryAllModuli(benchmark::State &state)
{
    std::size_t characters = 0;
    for (auto _ : state) {
        characters = 0;
        for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus)
            characters += LibraryReport(modulus);
    }
    SetPerModulusFigures(state, ModuliPerPass, characters);
}

void BM_BaselineAllModuli(benchmark::State &state)
{
    TBaselineReport baseline;
    std::size_t characters = 0;
    for (auto _ : state) {
        characters = 0;
        for (std::int32_t modulus = MinModulus; modulus <= MaxModulus; ++modulus) {
            const auto &text = baseline.Write(modulus);
            benchmark::DoNotOptimize(text.data());
            characters += text.size();
        }
    }
    SetPerModulusFigures(state, ModuliPerPass, characters);
}

void BM_Library251(benchmark::State &state)
{
    std::size_t characters = 0;
    for (auto _ : state)
        characters = LibraryReport(LargestCycleModulus);
    SetPerModulusFigures(state, 1, characters);
}

void BM_Baseline251(benchmark::State &state)
{
    TBaselineReport baseline;
    std::size_t characters = 0;
    for (auto _ : state) {
        const auto &text = baseline.Write(LargestCycleModulus);
        benchmark::DoNotOptimize(text.data());
        characters = text.size();
    }
    SetPerModulusFigures(state, 1, characters);
}

BENCHMARK(BM_LibraryAllModuli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineAllModuli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Library251)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline251)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// The usual console output, plus for the summary at the end the fastest CPU
// time seen per benchmark over its repetitions, or their median when only
// aggregates are reported.

class TSummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &run : runs) {
            if (run.error_occurred)
                continue;
            const double nanoseconds = run.GetAdjustedCPUTime() * NanosecondsPer(run.time_unit);
            auto &figures = FFigures[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration)
                figures.Fastest = std::min(figures.Fastest, nanoseconds);
            else if (run.aggregate_name == "median")
                figures.Median = nanoseconds;
        }
    }

    void PrintSummary() const
    {
        std::printf("\nReport text, library / hand-written baseline (CPU time, target ratio <= 1.5):\n");
        PrintComparison("all moduli 1 ... 255", "BM_LibraryAllModuli", "BM_BaselineAllModuli", ModuliPerPass);
        PrintComparison("n = 251 alone", "BM_Library251", "BM_Baseline251", 1);
    }

private:
    static double NanosecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kNanosecond: return 1;
        }
        return 1;
    }

    struct TFigures {
        double Fastest = std::numeric_limits<double>::infinity();
        double Median = std::numeric_limits<double>::quiet_NaN();

        double Nanoseconds() const { return std::isfinite(Fastest) ? Fastest : Median; }
    };

    void PrintComparison(std::string_view what, const std::string &library, const std::string &baseline,
                         double moduli) const
    {
        const auto ours = FFigures.find(library);
        const auto theirs = FFigures.find(baseline);
        if (ours == FFigures.end() || theirs == FFigures.end())
            return; // filtered out
        const double oursNs = ours->second.Nanoseconds();
        const double theirsNs = theirs->second.Nanoseconds();
        std::printf("  %-22.*s library %10.0f ns/modulus   baseline %10.0f ns/modulus   ratio %.2f\n",
                    static_cast<int>(what.size()), what.data(), oursNs / moduli, theirsNs / moduli, oursNs / theirsNs);
    }

    std::map<std::string, TFigures> FFigures;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!BothWriteTheSameText())
        return 1;
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
